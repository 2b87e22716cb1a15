/*
 * Checks the history of cadre snapshots: which cells are marked as changed, how a stamp turns into
 * a day and a time, and how the screen shows both. Tests store snapshots that differ in chosen
 * fields and compare the marks of each row with a full expected pattern. A row is judged against
 * the one before it for the same person, so time order and the change of person both matter. The
 * screen test then follows the same marks into background colours.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "person/ptpkad.h"
#include "platform/ui/list_box.h"
#include "platform/text/day_numbers.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Ptpkad : public PersonRecords {
 protected:
  // A snapshot at minute `minute` of 9 March 2024; `change` alters it before it is stored.
  void snapshot(qint64 sic, int minute, const std::function<void(schema::Ptpkad&)>& change = {}) {
    // These defaults are equal for all snapshots, so two of them differ only in the time and in
    // what the caller changes.
    schema::Ptpkad p;
    p.SIC_NUM = sic;
    p.KAD_DER = 3;
    p.KAD_UNV = 50;
    p.GOR_UNV = 50;
    p.ODE_DER = 3;
    p.ODE_KAD = 1;
    p.ODE_TAR = QDate(2020, 1, 1);
    p.KAD_ANA = 3;
    p.USERX = "aktarım";
    // The stamp is the day number followed by seven digits that count hundredths of a second, plus
    // one. Minute 10 gives 10 * 6000 + 1, written as 0060001. The padding keeps the length fixed,
    // so stamps of one day sort as text in time order.
    p.KTS = QString::number(text::day_number(QDate(2024, 3, 9))) + QString::number(minute * 6000 + 1).rightJustified(7, '0');
    // Comes after all defaults, so a caller may override any field, the stamp included.
    if (change) change(p);
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  }
  // Copies the marks into plain vectors, so that whole tables can be compared and printed by one
  // EXPECT_EQ.
  static std::vector<std::vector<int>> styles(const std::vector<person::PtpkadRow>& rows) {
    std::vector<std::vector<int>> out;
    for (const auto& r : rows) out.emplace_back(r.style.begin(), r.style.end());
    return out;
  }
};

// A row has 14 marks: 0 throughout for a first snapshot with nothing to compare, 1 for cells equal
// to the previous one.
const std::vector<int> unmarked(14, 0), unchanged(14, 1);

TEST_F(Ptpkad, OnlyTheChangedCellIsMarked) {
  snapshot(7, 30, [](auto& p) { p.KAD_ANA = 9; });  // a unit change is not marked
  // Stored after the snapshot of minute 30 but earlier in time, so the rows are right only if they
  // are sorted by stamp.
  snapshot(7, 10);
  snapshot(7, 50, [](auto& p) { p.ODE_KAD = 2; p.KAD_ANA = 9; });
  const auto rows = person::ptpkad_rows(t.db(), state, 7);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0].row.value("KTS").toString().endsWith(QString::number(10 * 6000 + 1))) << "in time order";
  std::vector<int> third = unchanged;
  third[12] = person::changed;  // ODE_KAD, "OK"
  EXPECT_EQ(styles(rows), (std::vector<std::vector<int>>{unmarked, unchanged, third}));
}

TEST_F(Ptpkad, EachPersonsFirstSnapshotStandsUnmarked) {
  snapshot(7, 10);
  // Changes KAD_DER and fills SON_TAR, which are the marks 0 and 3 expected for the second row.
  snapshot(7, 20, [](auto& p) { p.KAD_DER = 2; p.SON_TAR = QDate(2025, 1, 1); });
  // Title 120 differs from person 7's 50, yet the row must stay unmarked: snapshots of two persons
  // are not compared.
  snapshot(8, 5, [](auto& p) { p.KAD_UNV = 120; p.ODE_TAR = {}; });
  snapshot(8, 15, [](auto& p) { p.KAD_UNV = 120; });
  snapshot(9, 1);
  std::vector<person::PtpkadRow> rows;
  // Number 0 asks for the snapshots of all persons, here three persons and five rows in one
  // reading.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { rows = person::ptpkad_rows(t.db(), state, 0); }));
  ASSERT_EQ(rows.size(), 5u);
  std::vector<int> second = unchanged, fourth = unchanged;
  second[0] = second[3] = person::changed;
  fourth[13] = person::changed;  // an empty date against a date
  EXPECT_EQ(styles(rows), (std::vector<std::vector<int>>{unmarked, second, unmarked, fourth, unmarked}));
  EXPECT_EQ(rows[2].row.value("SIC_NUM").toLongLong(), 8);
}

TEST_F(Ptpkad, TheMomentOfAChangeFromItsStamp) {
  struct Case {
    QString kts;
    QDate day;
    QTime time;
  };
  const Case cases[] = {
      {QString::number(text::day_number(QDate(2024, 3, 9))) + "3240001", QDate(2024, 3, 9), QTime(9, 0)},
      {QString::number(text::day_number(QDate(2001, 12, 31))) + "0000001", QDate(2001, 12, 31), QTime(0, 0)},
      {QString::number(text::day_number(QDate(2010, 1, 2))) + "8639901", QDate(2010, 1, 2), QTime(23, 59, 59)},
      {"", {}, {}},
      {"abcde", {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(person::ptpkad_day(c.kts), c.day) << c.kts.toStdString();
    EXPECT_EQ(person::ptpkad_time(c.kts), c.time) << c.kts.toStdString();
  }
}

TEST_F(Ptpkad, TheScreenShowsTheMarksAndTheSelectedSnapshot) {
  add_title(50, "Memur");
  add_unit(3, 0, 0, "Hukuk Fakültesi");
  add_person(7, "7", "Ece", "Kaya");
  load_lists();
  snapshot(7, 10);
  snapshot(7, 30);
  snapshot(7, 50, [](auto& p) { p.ODE_KAD = 2; });
  auto ctx = context();
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "PERSONEL KADRO HAREKETİ  ( 213 - ptpkad )");
    EXPECT_EQ(child<QLabel>(d, "ADSOY")->text(), "Ece Kaya");
    auto* list = child<ui::ListBox>(d, "LST");
    ASSERT_EQ(list->list()->size(), 3);
    auto colour = [&](int row, int column) {
      return list->model()->data(list->model()->index(row, column), Qt::BackgroundRole).value<QColor>();
    };
    // Screen columns run one ahead of the marks, because column 0 has none: mark 12 is column 13
    // and mark 0 is column 1. Column 15 lies past the last of the 14 marks.
    const int ok_column = 13, kd_column = 1, unit_column = 15;
    EXPECT_EQ(list->list()->columns()[ok_column].header, "OK");
    EXPECT_EQ(colour(2, ok_column), QColor(255, 134, 134));
    EXPECT_EQ(colour(2, kd_column), QColor(Qt::white));
    EXPECT_FALSE(colour(2, unit_column).isValid()) << "the units are not marked";
    EXPECT_FALSE(colour(0, ok_column).isValid()) << "the first snapshot is unmarked";
    // An unchanged cell gets an explicit white, while a cell without a mark has no colour at all.
    EXPECT_EQ(colour(1, ok_column), QColor(Qt::white));
    // The last row is selected and told about.
    EXPECT_EQ(child<QLabel>(d, "V_USERX")->text(), "aktarım");
    EXPECT_EQ(child<QLabel>(d, "V_TARIH")->text(), "09/03/2024");
    EXPECT_EQ(child<QLabel>(d, "V_SAAT")->text(), "00:50:00");
    EXPECT_EQ(child<QLabel>(d, "V_KAD_UNV")->text(), "Memur");
    EXPECT_TRUE(child<QLabel>(d, "V_KAD_BIRIM")->text().contains("Hukuk Fakültesi"));
    // Going from the last row to the first must refresh the labels, here from minute 50 to minute
    // 10.
    click_row(list, 0);
    EXPECT_EQ(child<QLabel>(d, "V_SAAT")->text(), "00:10:00");
    EXPECT_EQ(child<QPushButton>(d, "BKIMGOS")->isEnabled(), frame::screen_exists("kimgos"));
    screenshot(d, "ptpkad.png");
    d->reject();
  });
  person::ptpkad(ctx, 7);
}

TEST_F(Ptpkad, OutsideMainUnit99OnlyThePersonsOfTheUnit) {
  add_cadre(7, 3, 3, 50);
  add_cadre(8, 5, 5, 50);
  snapshot(7, 10);
  snapshot(8, 10);
  state.user_main_unit = 5;
  state.user_sub_unit = 0;
  // Number 0 would list everyone, but the user's main unit 5 leaves only person 8; person 7
  // belongs to unit 3 for both cadre and duty.
  const auto rows = person::ptpkad_rows(t.db(), state, 0);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].row.value("SIC_NUM").toLongLong(), 8);
}

}  // namespace
