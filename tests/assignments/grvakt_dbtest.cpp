/*
 * Tests the transfer of old per-person assignment rows into the newer pair of tables, in three
 * steps that depend on each other. The first makes one assignment for each number, the second
 * copies the persons, and the third writes the person counts. The fixture stores the old rows and
 * the tests compare the tables after each step, on a repeat, after refused writes and without the
 * right to add. The last test presses the same steps in the window.
 */
#include <gtest/gtest.h>

#include <QSpinBox>

#include "assignments/grvakt.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using assignments::TransferOutcome;

namespace {

// Stores six old rows: persons 21 to 23 under number 5 and 24 to 25 under number 7 in 2019, and
// person 26 under year 0. They go in out of order, so the ordered lists expected in the tests
// prove that the search sorts.
class Grvakt : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    for (qint64 sic : {23, 21, 22}) old(2019, 5, sic);
    for (qint64 sic : {25, 24}) old(2019, 7, sic);
    old(0, 5, 26);
  }
  void old(int year, int number, qint64 sic) {
    schema::Fgor f;
    f.YIL = year;
    f.GRV_NUM = number;
    f.SIC_NUM = sic;
    f.GOR_KOD = number == 5 ? 1 : 2;
    // Each person gets different dates, so a test can tell which row an assignment was made from:
    // person 21 starts 21 days after 1 March, on 22 March.
    f.BAS_TAR = QDate(2019, 3, 1).addDays(int(sic));
    f.BIT_TAR = f.BAS_TAR.addDays(3);
    f.KAY_TAR = QDate(2019, 2, 1).addDays(int(sic));
    // Longer than what the new row keeps: the test expects three of the four words, 20 characters.
    f.IL = "Ankara Ankara Ankara Ankara";
    f.KONU = QStringLiteral("Konu %1").arg(sic);
    f.ILGI = QStringLiteral("İlgi %1").arg(sic);
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  }
  std::vector<assignments::TransferRow> found(int year) {
    int code = -1;
    auto rows = assignments::find_old_assignments(t.db(), year, &code);
    EXPECT_EQ(code, 0);
    return rows;
  }
  // Searches again on each call, so a repeated first step works on the old rows as they are then.
  TransferOutcome step1() { return assignments::transfer_assignments(t.db(), state, found(2019)); }
  TransferOutcome step2() { return assignments::transfer_persons(t.db(), state, 2019); }
  TransferOutcome step3() { return assignments::count_persons(t.db(), state, 2019); }
  std::vector<std::pair<qint64, qint64>> counts() {
    std::vector<std::pair<qint64, qint64>> out;
    for (const auto& g : committed<schema::Grv>("ORDER BY GRV_NUM")) out.push_back({g.GRV_NUM, g.KIS_SAY});
    return out;
  }
  std::vector<qint64> persons() {
    std::vector<qint64> out;
    for (const auto& k : committed<schema::Grvkis>("ORDER BY GRV_NUM, SIC_NUM")) out.push_back(k.SIC_NUM);
    return out;
  }
  static std::vector<qint64> numbers(const std::vector<assignments::TransferRow>& rows) {
    std::vector<qint64> out;
    for (const auto& r : rows) out.push_back(r.row.SIC_NUM);
    return out;
  }
};

TEST_F(Grvakt, ThreeStepsMakeAssignmentsPersonsAndCounts) {
  EXPECT_EQ(numbers(found(2019)), (std::vector<qint64>{21, 22, 23, 24, 25}));
  EXPECT_EQ(numbers(found(0)), std::vector<qint64>{26}) << "year 0 only for year 0";
  EXPECT_TRUE(found(2000).empty());

  const TransferOutcome one = step1();
  EXPECT_TRUE(one.ran);
  // The positions are where each assignment begins in the found list: number 5 at 0 and, after its
  // three persons, number 7 at 3.
  EXPECT_EQ(one.positions, (std::vector<int>{0, 3}));
  const auto grv = committed<schema::Grv>("ORDER BY GRV_NUM");
  ASSERT_EQ(grv.size(), 2u);
  EXPECT_EQ(grv[0].GRV_NUM, 5);
  EXPECT_EQ(grv[0].BAS_TAR, QDate(2019, 3, 22)) << "from the first row, registry number 21";
  EXPECT_EQ(grv[0].ILGI1, "İlgi 21");
  EXPECT_EQ(grv[0].IL, "Ankara Ankara Ankara");
  EXPECT_EQ(grv[0].KIS_SAY, 0);
  EXPECT_EQ(grv[1].GOR_KOD, 2);

  const TransferOutcome two = step2();
  EXPECT_EQ(two.stored, 5);
  EXPECT_EQ(persons(), (std::vector<qint64>{21, 22, 23, 24, 25}));
  ASSERT_EQ(two.rows.size(), 2u);
  // The result has one row for each assignment, not for each person; for number 5 it holds 23, the
  // last of 21, 22 and 23.
  EXPECT_EQ(two.rows[0].row.SIC_NUM, 23) << "the last person copied";
  EXPECT_TRUE(committed<schema::Grvkis>("WHERE KAT_SEK IS NOT NULL AND KAT_SEK <> ''").empty());

  const TransferOutcome three = step3();
  EXPECT_EQ(counts(), (std::vector<std::pair<qint64, qint64>>{{5, 3}, {7, 2}}));
  ASSERT_EQ(three.rows.size(), 2u);
  EXPECT_EQ(three.rows[1].count, 2);
}

TEST_F(Grvakt, ASecondRunAddsNothingAndNamesEachDuplicate) {
  step1();
  step2();
  step3();
  const TransferOutcome one = step1(), two = step2(), three = step3();
  // The 40 at the end is the code for a key that exists already. The step goes through its rows
  // and names each one instead of stopping at the first.
  EXPECT_EQ(one.failures, (QStringList{"5 nolu görev kaydı yapılamadı 40", "7 nolu görev kaydı yapılamadı 40"}));
  ASSERT_EQ(two.failures.size(), 5);
  EXPECT_EQ(two.failures[0], "2019---5---21    nolu görev kaydı yapılamadı 40");
  EXPECT_TRUE(three.failures.isEmpty());
  for (const TransferOutcome* o : {&one, &two}) {
    EXPECT_TRUE(o->ran);
    EXPECT_EQ(o->stored, 0);
  }
  EXPECT_EQ(persons().size(), 5u);
  EXPECT_EQ(counts(), (std::vector<std::pair<qint64, qint64>>{{5, 3}, {7, 2}}));
}

TEST_F(Grvakt, AFailedRowLeavesTheOthersOfItsStepStored) {
  // The condition refuses number 7 alone, so number 5 shows whether the step goes on storing
  // around a failure.
  refuse_writes("INSERT", "grv", "NEW.GRV_NUM = 7");
  const TransferOutcome one = step1();
  allow_writes("grv");
  ASSERT_EQ(one.failures.size(), 1);
  EXPECT_TRUE(one.failures[0].startsWith("7 nolu görev kaydı yapılamadı ")) << one.failures[0].toStdString();
  EXPECT_EQ(counts(), (std::vector<std::pair<qint64, qint64>>{{5, 0}}));
  // Stores the missing number 7; number 5 is refused as a duplicate and left as it was.
  step1();  // number 7 now

  refuse_writes("INSERT", "grvkis", "NEW.SIC_NUM = 22");
  const TransferOutcome two = step2();
  allow_writes("grvkis");
  ASSERT_EQ(two.failures.size(), 1);
  EXPECT_TRUE(two.failures[0].startsWith("2019---5---22    nolu görev kaydı yapılamadı "));
  EXPECT_EQ(persons(), (std::vector<qint64>{21, 23, 24, 25}));

  refuse_writes("UPDATE", "grv", "NEW.GRV_NUM = 7");
  const TransferOutcome three = step3();
  allow_writes("grv");
  ASSERT_EQ(three.failures.size(), 1);
  EXPECT_TRUE(three.failures[0].startsWith("2019...7   2 kişi put edilemedi..")) << three.failures[0].toStdString();
  // Person 22 was refused above, so number 5 counts 21 and 23. Number 7 keeps its 0 because its
  // update failed.
  EXPECT_EQ(counts(), (std::vector<std::pair<qint64, qint64>>{{5, 2}, {7, 0}}));
}

TEST_F(Grvakt, WithoutTheAddRightNothingIsStored) {
  // The second digit is the right to add. Each step checks it for itself, so all three report that
  // they did not run.
  set_rights(assignments::transfer_rights_group, "1011");
  for (const TransferOutcome& o : {step1(), step2(), step3()}) {
    EXPECT_FALSE(o.ran);
    EXPECT_EQ(o.stop, "Kayıt ekleme hakkınız yok..");
  }
  EXPECT_TRUE(counts().empty());
}

TEST_F(Grvakt, CountsOfManyAssignmentsInAFixedNumberOfStatements) {
  step1();
  // Measures the third step with two assignments and uses that as the limit for 500: the loop adds
  // 498, numbers 100 to 597.
  const qint64 two = statements_of(t.db(), [&] { step3(); });
  for (int n = 100; n < 598; ++n) {
    schema::Grv g;
    g.YIL = 2019;
    g.GRV_NUM = n;
    ASSERT_EQ(t->add(g), 0);
  }
  EXPECT_TRUE(sends_at_most(t.db(), two, [&] { EXPECT_EQ(step3().rows.size(), 500u); }));
}

TEST_F(Grvakt, TheWindowRunsTheStepsOnTheYearShown) {
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { assignments::grvakt(c); },
              [&](QDialog* d) {
                EXPECT_EQ(d->windowTitle(), "GÖREV  AKTARMA  (grvakt)");
                auto* list = child<ui::ListBox>(d, "LST");
                press(d, "BGRV");
                EXPECT_TRUE(prompts.texts().isEmpty()) << "step 1 without a list";
                child<QSpinBox>(d, "YIL")->setValue(2000);
                press(d, "BBUL");
                EXPECT_EQ(prompts.texts(), QStringList{"BULMA İŞLEMİ TAMAMLANDI !!!"});
                EXPECT_EQ(list->list()->size(), 0);
                child<QSpinBox>(d, "YIL")->setValue(2019);
                press(d, "BBUL");
                EXPECT_EQ(list->list()->size(), 5);
                EXPECT_EQ(text_of(d, "TOPSAY"), "5");
                prompts.clear();
                press(d, "BGRV");
                press(d, "BGRVKIS");
                EXPECT_EQ(list->list()->size(), 2);
                press(d, "BKISSAY");
                // The list of texts was cleared before the first step, so it holds one message
                // from each of the three steps and none from the search.
                EXPECT_EQ(prompts.texts(), QStringList(3, "KAYIT İŞLEMİ TAMAMLANDI !!!"));
                EXPECT_EQ(list->list()->display_text(0, 2), "3");
                EXPECT_EQ(text_of(d, "KISSAY"), "2");
                EXPECT_EQ(text_of(d, "TOPSAY"), "2");
              });
  EXPECT_EQ(counts(), (std::vector<std::pair<qint64, qint64>>{{5, 3}, {7, 2}}));
}

}  // namespace
