/*
 * Tests a directory of persons listed by number. fihrist_rows cuts the numbers into ranges whose
 * bounds come from rows of the code table, lists each range from the highest number down and adds
 * names and a status from the cadre records; the person::fihrist window shows the result. The
 * fixture stores bounds, persons and two cadre records, and its helpers turn lists into plain
 * number vectors that can be compared whole.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "person/fihrist.h"
#include "platform/ui/list_box.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Three numbering ranges with bounds 100000, 200000 and 300000; persons 1 to 50
// and five numbered just above 100000.
class Fihrist : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(1, 1, "Kadrolu");
    add_title(50, "Memur");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 2, 0, "Dahiliye");
    // Each row gives the upper bound of one range in DEG2; KOD1 92 marks such rows, and KOD2
    // numbers them.
    for (int i = 1; i <= 3; ++i) {
      schema::Kodlar k;
      k.PKOD = 1;
      k.KOD1 = 92;
      k.KOD2 = i;
      k.DEG2 = 100000.0 * i;
      ASSERT_EQ(t->add(k), 0);
    }
    // The identity number is the person number filled up with zeros to eleven digits, so each
    // person has a different one.
    for (qint64 n = 1; n <= 50; ++n) add_person(n, QString::number(n).rightJustified(11, '0'), "Ad", "Soyad");
    for (qint64 n = 100001; n <= 100005; ++n) add_person(n, QString::number(n).rightJustified(11, '0'), "Ad", "Soyad");
    // Of all persons just 50 and 49 get a cadre record, and 49 is a leaver, so the first three
    // listed rows show the three status marks.
    add_cadre(50, 5, 5, 50);
    add_cadre(49, 5, 5, 50, false);
    load_lists();
  }
  // The numbers listed, 0 for a blank row.
  std::vector<qint64> listed(int mode) {
    std::vector<qint64> out;
    // Starts at -1, so the 0 expected below proves that fihrist_rows reported success itself.
    int code = -1;
    for (const auto& r : person::fihrist_rows(t.db(), state.code_lists.get(), mode, &code))
      out.push_back(r.blank ? 0 : r.SIC_NUM);
    EXPECT_EQ(code, 0);
    return out;
  }
  // Counts downward with both ends included: from 3 to 1 gives 3, 2, 1. It is empty when from is
  // below to.
  static std::vector<qint64> down(qint64 from, qint64 to) {
    std::vector<qint64> v;
    for (qint64 n = from; n >= to; --n) v.push_back(n);
    return v;
  }
  static std::vector<qint64> join(std::initializer_list<std::vector<qint64>> parts) {
    std::vector<qint64> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
  }
};

TEST_F(Fihrist, EachRangeStartsAtThePreviousBound) {
  // The eleven highest numbers of the first range and two blank rows; the five of
  // the second range, fewer than eleven, without blank rows; the third range is empty.
  EXPECT_EQ(listed(person::fihrist_last_ten), join({down(50, 40), {0, 0}, down(100005, 100001)}));
  // Everybody, once, under the range of the number.
  EXPECT_EQ(listed(person::fihrist_everybody), join({down(50, 1), down(100005, 100001)}));
}

TEST_F(Fihrist, StatusMarksAndNamesComeFromTheCadreRecords) {
  // The highest number comes first, so rows 0, 1 and 2 are persons 50, 49 and 48: working, a
  // leaver, and one without a cadre record.
  const auto rows = person::fihrist_rows(t.db(), state.code_lists.get(), person::fihrist_everybody);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0].STAT, "");
  EXPECT_EQ(rows[0].CAL, "Kadrolu");
  EXPECT_EQ(rows[0].UNV_ADI, "Memur");
  EXPECT_EQ(rows[0].HIZ_ADI, "Tıp Fakültesi");
  EXPECT_EQ(rows[0].BOL_ADI, "") << "sub-unit 0";
  EXPECT_EQ(rows[0].ANA, 5);
  EXPECT_EQ(rows[1].STAT, "X");
  EXPECT_EQ(rows[1].UNV_ADI, "Memur");
  EXPECT_EQ(rows[2].STAT, "-");
  EXPECT_EQ(rows[2].CAL, "");
  EXPECT_EQ(rows[2].UNV_ADI, "");
  EXPECT_EQ(rows[2].HIZ_ADI, "");
  EXPECT_EQ(rows[2].ANA, 0);
  EXPECT_EQ(rows[2].ALT, 0);
}

TEST_F(Fihrist, NoRangeRowsGiveAnEmptyList) {
  // The persons stay in their table, so the empty lists follow from the missing bounds.
  ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(schema::Kodlar::def()) + " WHERE KOD1 = 92"), 0);
  EXPECT_TRUE(listed(person::fihrist_everybody).empty());
  EXPECT_TRUE(listed(person::fihrist_last_ten).empty());
}

TEST_F(Fihrist, AFillIsTwoStatementsWhateverThePersons) {
  // With 55 persons stored, a query for each of them would go far past the limit.
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] {
    person::fihrist_rows(t.db(), state.code_lists.get(), person::fihrist_everybody);
  }));
}

}  // namespace

namespace {

TEST_F(Fihrist, TheWindowFillsForEveryCallerAndOnBul) {
  for (qint64 argument : {0, 1}) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      auto* list = child<ui::ListBox>(d, "FIHQ");
      // Eleven persons and two blank rows of the first range, then the five of the second.
      EXPECT_EQ(list->list()->size(), 18) << "filled at opening, argument " << argument;
      EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "18") << "the rows, the blank ones after a range included";
      EXPECT_EQ(list->list()->display_text(10, 0), "40") << "the eleventh person of the first range";
      EXPECT_EQ(list->list()->display_text(11, 0), "") << "a blank row after the first range";
      // Column 3 holds the status mark: empty for person 50, a dash for 48.
      EXPECT_EQ(list->list()->display_text(0, 3), "");
      EXPECT_EQ(list->list()->display_text(2, 3), "-");
      // Switches to listing everybody: 50 and 5 persons with no blank rows, so 55. The caption of
      // BBUL follows after the new fill.
      child<QRadioButton>(d, "MOD_2")->setChecked(true);
      press(d, "BBUL");
      EXPECT_EQ(list->list()->size(), 55);
      EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "55");
      click_row(list, 1);
      // Taken on the first pass alone, as both arguments lead to the same window.
      if (argument == 0) screenshot(d, "fihrist.png");
      d->reject();
    });
    person::fihrist(ctx, argument);
  }
}

}  // namespace
