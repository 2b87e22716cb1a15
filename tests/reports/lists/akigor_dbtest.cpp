// The academic staff with their current duties, on both engines: which duties
// count at the day, person and continuation rows, the 40-row stop and the
// count, two statements a fill, the window's duty button and the sheet.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "frame/screen_registry.h"
#include "person/person_list_frame.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reports/lists/akigor.h"
#include "tests/support/person_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

// Each test inserts its rows, calls load_lists() and only then fill() or the window, so that the
// code lists behind the unit and title names already hold what SetUp added.
class AkigorList : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(110, "Profesör");
    add_title(250, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(3, 1, 0, "Temel Bilimler", 2, 1);
  }
  // The defaults make a person the list takes in: title 110, state 1 and an identity row. Both
  // name parts are stored with a trailing blank, so the expected "Kişi NO11" also checks that they
  // are trimmed when joined.
  void staff(qint64 sic, int title = 110, int cal_kod = 1, bool identity = true) {
    if (identity) add_person(sic, QString::number(10000000000 + sic), "Kişi ", "NO" + QString::number(sic) + " ");
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = cal_kod;
    c.KAD_ANA = 3;
    c.KAD_ALT = 1;
    c.KAD_UNV = title;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  void duty(qint64 sic, int code, const QString& name, const QDate& start, const QDate& end) {
    schema::Fidgor g;
    g.SIC_NUM = sic;
    g.UNV_KOD = code;
    g.UNV_ADI = name;
    g.BAS_TAR = start;
    g.BIT_TAR = end;
    ASSERT_EQ(t->add(g), 0) << t->driver_text().toStdString();
  }
  AkigorFill fill(bool at_most_40 = false) { return akigor_rows(t.db(), state.code_lists.get(), today, at_most_40); }
  // A fixed day keeps the expected rows free of the clock. The window test cannot pass a day in,
  // so it dates its duties with currentDate().
  const QDate today = QDate(2024, 5, 10);
};

TEST_F(AkigorList, CurrentDutiesPersonAndContinuationRows) {
  staff(11);
  staff(12);
  staff(13);
  staff(14, 250);                        // not academic
  staff(15, 110, 2);                     // not working
  staff(16, 130, 1, false);              // no identity row, a title without a funv row
  const QDate d = today;
  struct Duty {
    qint64 sic;
    int code;
    const char* name;
    QDate start, end;
    bool current;
  };
  // The limits are one day wider than today on both sides. With today 10 May 2024, an end on 9 May
  // still counts and one on 8 May does not; a start on 11 May counts and one on 12 May does not. A
  // duty without an end date is not counted.
  const Duty duties[] = {
      {11, 1, "Dekan", d.addYears(-1), d.addDays(-1), true},        // ended yesterday
      {11, 2, "Bölüm Başkanı", d.addDays(1), d.addYears(1), true},  // starts tomorrow
      {11, 3, "Senato Üyesi", d.addYears(-2), d.addYears(2), true},
      {12, 1, "Dekan", d.addYears(-1), d.addDays(-2), false},  // ended two days ago
      {12, 2, "Müdür", d.addDays(2), d.addYears(1), false},    // starts in two days
      {12, 3, "Kurul Üyesi", d.addYears(-1), QDate(), false},  // no end date
      {14, 1, "Şef", d.addYears(-1), d.addYears(1), false},
  };
  for (const Duty& x : duties) duty(x.sic, x.code, x.name, x.start, x.end);
  load_lists();
  const AkigorFill f = fill();
  // sic is 0 on a continuation row, while sic2 carries the person's number on every row.
  struct Row {
    qint64 sic, sic2;
    const char* tc;
    const char* name;
    const char* duty;
  };
  // Three duties of 11 give three rows; 12, 13 and 16 get one row each with an empty duty,
  // although 12 has duties outside the limits. Persons 14 and 15 are left out altogether, 14 even
  // with a running duty.
  const Row want[] = {{11, 11, "10000000011", "Kişi NO11", "Dekan"},
                      {0, 11, "", "", "Bölüm Başkanı"},
                      {0, 11, "", "", "Senato Üyesi"},
                      {12, 12, "10000000012", "Kişi NO12", ""},
                      {13, 13, "10000000013", "Kişi NO13", ""},
                      {16, 16, "", "", ""}};
  ASSERT_EQ(f.rows.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    const AkigorRow& r = f.rows[i];
    EXPECT_EQ(r.SIC_NUM, want[i].sic) << i;
    EXPECT_EQ(r.SIC_NUM2, want[i].sic2) << i;
    EXPECT_EQ(r.TC_NUM, want[i].tc) << i;
    EXPECT_EQ(r.AD_SOY, want[i].name) << i;
    EXPECT_EQ(r.GOR_ADI, want[i].duty) << i;
    EXPECT_EQ(r.ANA, 3) << "the codes on every row: " << i;
  }
  EXPECT_EQ(f.rows[0].UNV_ADI, "Profesör");
  EXPECT_EQ(f.rows[0].HIZ_ADI, "Tıp Fakültesi") << "the main unit's name";
  EXPECT_EQ(f.rows[1].UNV_ADI, "");
  // Person 16 has title code 130, which no title row names, hence the dashes; a continuation row
  // leaves the title empty instead.
  EXPECT_EQ(f.rows[5].UNV_ADI, "---");
  EXPECT_EQ(f.rows[0].BIT_TAR, d.addDays(-1));
  EXPECT_EQ(f.KISI, 3) << "the staff without a duty";

  // The staff, their duties and the one title the login's lists lack.
  EXPECT_TRUE(sends_at_most(t.db(), 3, [&] { fill(); }));

  // The sheet folds continuation rows into one row per person: 11, 12, 13 and 16 stand in rows 4
  // to 7 below three heading rows, so six list rows end at row 7.
  const BuiltSheet back = written_and_read(akigor_workbook(f.rows, today));
  EXPECT_EQ(back.grid.text(2, 1), "AKADEMİK PERSONEL VE İDARİ GÖREVLER LİSTESİ (10/05/2024)");
  EXPECT_EQ(back.grid.text(3, 5), "GÖREVLERİ");
  EXPECT_EQ(back.grid.text(4, 1).trimmed(), "10000000011");
  EXPECT_EQ(back.grid.text(4, 3).trimmed(), "Kişi NO11");
  EXPECT_EQ(back.grid.text(4, 5), "Dekan,Bölüm Başkanı,Senato Üyesi") << "the first person, all duties";
  EXPECT_EQ(back.grid.text(5, 3).trimmed(), "Kişi NO12");
  EXPECT_EQ(back.grid.text(5, 5), "");
  EXPECT_EQ(back.grid.text(7, 2).trimmed(), "---") << "the last person";
  EXPECT_EQ(back.grid.text(7, 4).trimmed(), "Tıp Fakültesi");
  EXPECT_EQ(back.grid.row_count(), 7);
  const sheet::Worksheet& ws = back.book.sheet();
  for (int c = 1; c <= 5; ++c)
    for (int r : {3, 7}) EXPECT_TRUE(has_edge(ws, r, c, bottom) && edge_before(ws, r, c)) << r << "," << c;
  EXPECT_TRUE(has_edge(ws, 7, 5, right));
  EXPECT_TRUE(merged(ws, "A2:E2"));
  EXPECT_DOUBLE_EQ(ws.width_of(5), 90);
}

TEST_F(AkigorList, JoinedDutiesAreCutAt150) {
  staff(11);
  // Six names of 30 characters, from B to G, joined with five commas make 185 characters. The cut
  // at 150 falls inside the fifth name, 26 characters after the fourth comma (4 x 31 = 124).
  for (int k = 1; k <= 6; ++k) duty(11, k, QString(30, QChar('A' + k)), today, today);
  load_lists();
  const BuiltSheet back = written_and_read(akigor_workbook(fill().rows, today));
  EXPECT_EQ(back.grid.text(4, 5).size(), 150);
  EXPECT_TRUE(back.grid.text(4, 5).startsWith(QString(30, 'B') + ","));
}

TEST_F(AkigorList, FortyRowStopAtAPersonWithoutADuty) {
  // Persons 1..38 without a duty, 39 with three (rows 39 to 41), then 40 and 41 without.
  for (qint64 sic = 1; sic <= 41; ++sic) staff(sic);
  for (int k = 1; k <= 3; ++k) duty(39, k, "Görev", today, today);
  load_lists();
  const AkigorFill all = fill();
  EXPECT_EQ(all.rows.size(), 43u);
  EXPECT_EQ(all.KISI, 40);
  const AkigorFill some = fill(true);
  // Person 39 takes the table from 38 rows to 41 without stopping the fill, because the limit is
  // acted on at a row of a person without a duty. Row 42, person 40, is such a row. It stays in
  // the list but the count ends at 38, so the stop comes before that person is counted.
  ASSERT_EQ(some.rows.size(), 42u) << "the row of person 40 brings the table above 40, and ends the fill";
  EXPECT_EQ(some.rows.back().SIC_NUM, 40);
  EXPECT_EQ(some.KISI, 38);
}

TEST_F(AkigorList, WindowOpensTheDutiesOfTheRowsNumber) {
  staff(11);
  duty(11, 1, "Dekan", QDate::currentDate(), QDate::currentDate());
  duty(11, 2, "Müdür", QDate::currentDate(), QDate::currentDate());
  load_lists();
  std::vector<qint64> opened;
  ui::ScriptedPrompts prompts;
  frame::register_screen("qidgor", [&](frame::ScreenContext&, qint64 sic) { opened.push_back(sic); });
  with_screen([](frame::ScreenContext& c) { akigor(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), QString(19, ' ') + "AKADEMİK PERSONELLER VE İDARİ GÖREVLER ( 117 - akigor )");
    EXPECT_FALSE(child<QPushButton>(d, "BEXCEL")->isEnabled());
    press(d, "BIDG");
    EXPECT_TRUE(opened.empty()) << "nothing without a row";
    EXPECT_TRUE(sends_at_most(t.db(), 2, 3, [&] { press(d, "BBUL"); }));
    EXPECT_TRUE(child<QPushButton>(d, "BEXCEL")->isEnabled());
    auto* list = child<ui::ListBox>(d, "IGLST");
    ASSERT_EQ(list->list()->size(), 2);
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "0") << "every listed person holds a duty";
    // The double click opens the screen as the button does, here with the SIC_NUM of 0 from row 1;
    // the button after the click on row 0 passes 11.
    double_click_row(list, 1);
    click_row(list, 0);
    press(d, "BIDG");
    EXPECT_EQ(opened, (std::vector<qint64>{0, 11})) << "a continuation row opens the screen without a person";
    expect_fits_screen(d);
    screenshot(d, "akigor.png");
  });
  // The recorder holds a reference to opened, which ends with this test, so a screen that does
  // nothing takes its place.
  frame::register_screen("qidgor", [](frame::ScreenContext&, qint64) {});
}

}  // namespace
