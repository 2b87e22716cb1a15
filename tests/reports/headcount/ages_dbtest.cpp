/*
 * Tests two age reports over one seeded staff: yasbul lists the persons within an age range,
 * yasmem counts women and men for each age. The fixture places births on and beside the age
 * bounds, and persons who differ in status, campus, identity row or article 35. The direct calls
 * are given the same day the births were reckoned from, so the expected ages hold whenever the
 * test runs. Sheets are checked from built rows and read back, and the windows are driven by their
 * buttons.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSpinBox>

#include "person/person_list_frame.h"
#include "reports/headcount/ages.h"
#include "tests/support/cadre_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Staff born relative to the day the test runs, so the ages on the bounds stay on them.
class Ages : public CadreRecords {
 protected:
  // Units 1 and 2 and titles 101 and 150 are also the ends of the ranges in every_unit, so each
  // listed person shows that a bound is included. A day decides at the age limits: sic 1 turns 17
  // today and is listed, sic 5 turns 17 tomorrow and is still 16.
  void SetUp() override {
    CadreRecords::SetUp();
    add_unit(1, 0, 0, "Rektörlük", 1, 1);
    add_unit(2, 0, 0, "Fen Fakültesi", 2, 1);
    add_code(1, 1, "Çalışıyor");
    add_code(1, 2, "Sözleşmeli");
    for (int code : {101, 150}) {
      schema::Funv u;
      u.UNV_KOD = code;
      u.UNV_ADI = code == 101 ? "Profesör" : "Şef";
      u.XYZ_KOD = code;
      ASSERT_EQ(t->add(u), 0);
    }
    // sic, sex, birth, kad_ana, kad_unv, status, campus
    member(1, 1, today.addYears(-17), 2, 101);                       // 17 today
    member(2, 2, today.addYears(-65), 1, 150);                       // 65 today
    member(3, 1, today.addYears(-66), 2, 101);                       // 66 today
    member(4, 2, today.addYears(-66).addDays(1), 2, 150);            // 65 until tomorrow
    member(5, 1, today.addYears(-17).addDays(1), 1, 101);            // 17 tomorrow
    member(6, 3, today.addYears(-40), 1, 101);                       // neither sex
    member(7, 2, today.addYears(-40), 2, 150, 2);                    // another status
    member(8, 1, today.addYears(-30), 2, 101, 1, 2);                 // the second campus
    member(9, 0, QDate(), 2, 101);                                   // no identity row
    member(10, 1, today.addYears(-30).addDays(-3), 2, 101);
    // The UPDATE must follow member: one that matches no row is no SQL error, and the mark would
    // be lost unnoticed. Yasbul lists sic 10 all the same; yasmem leaves it out until article35 is
    // set to false.
    ASSERT_EQ(t->exec("UPDATE fpkad SET MD35 = 1 WHERE SIC_NUM = 10"), 0);
    member(11, 2, QDate(), 2, 150);                                  // no birth date
    // The two dates lie on either side of the limit used by the title date case: 1 May 2020 is
    // listed, 30 April is not.
    ASSERT_EQ(t->exec("UPDATE fpkad SET UNV_TAR = :d WHERE SIC_NUM = 2", {{":d", QDate(2020, 5, 1)}}), 0);
    ASSERT_EQ(t->exec("UPDATE fpkad SET UNV_TAR = :d WHERE SIC_NUM = 4", {{":d", QDate(2020, 4, 30)}}), 0);
    load_lists();
  }
  // Sex 0 means that no identity row is written, while the staff row still is; this is how sic 9
  // becomes the person yasbul reports as missing. Status and campus default to 1, the values the
  // ordinary cases expect.
  void member(qint64 sic, int sex, QDate birth, int kad_ana, int kad_unv, int status = 1, int uni = 1) {
    if (sex != 0) {
      add_person(sic, QString::number(10000000000 + sic), "Ad" + QString::number(sic), "Soyad");
      ASSERT_EQ(t->exec("UPDATE pnk SET CIN_KOD = :s, DOG_TAR = :b WHERE SIC_NUM = :n",
                        {{":s", sex}, {":b", birth}, {":n", sic}}),
                0);
    }
    add_staff(sic, kad_ana, kad_ana, kad_unv, kad_unv, {}, {}, status);
    ASSERT_EQ(t->exec("UPDATE fpkad SET UNI = :u WHERE SIC_NUM = :n", {{":u", uni}, {":n", sic}}), 0);
  }
  // Returns "registry number:age" in the order of the report, so one comparison checks choice, age
  // and sorting. The code starts at -1, so a call that never set it would fail too.
  QStringList listed(const headcount::AgeListChoice& c, QStringList* messages = nullptr) {
    int code = -1;
    headcount::AgeList l = headcount::yasbul_rows(t.db(), state.code_lists.get(), c, today, &code);
    EXPECT_EQ(code, 0);
    if (messages) *messages = l.messages;
    QStringList out;
    for (const auto& r : l.rows) out << QStringLiteral("%1:%2").arg(r.SIC_NUM).arg(r.YAS);
    return out;
  }
  // Taken once for each test and used for the births as well as for the direct report calls, so
  // the two cannot fall on different days.
  const QDate today = QDate::currentDate();
  ui::ScriptedPrompts prompts;
};

// The age limits are left at their defaults, which the first case shows to take in 17 and 65 and
// to leave out 16 and 66.
headcount::AgeListChoice every_unit(int order = 1) {
  headcount::AgeListChoice c;
  c.first_unit = 1;
  c.last_unit = 2;
  c.first_title = 101;
  c.last_title = 150;
  c.order = order;
  return c;
}

TEST_F(Ages, YasbulListsTheAgesOfTheRange) {
  struct Case {
    const char* what;
    headcount::AgeListChoice choice;
    QStringList rows;
  };
  headcount::AgeListChoice since = every_unit(3);
  since.title_since = true;
  since.UATAR = QDate(2020, 5, 1);
  headcount::AgeListChoice status = every_unit(1);
  status.status = 2;
  // Nobody is seeded in unit 9, so finding sic 7 proves that the unit range was passed over.
  status.first_unit = status.last_unit = 9;  // ranges do not apply with a status
  headcount::AgeListChoice units = every_unit(1);
  units.first_unit = units.last_unit = 1;
  headcount::AgeListChoice wide = every_unit(3);
  wide.from_age = 15;
  wide.to_age = 99;
  // Order 1 sorts by unit, then title: 6 and 2 from unit 1, then 1, 10 and 4 from unit 2. Order 2
  // puts the title first, so 2 moves behind 1 and 10.
  const Case cases[] = {
      {"17 and 65 listed, 66 not, 16 not; by units", every_unit(1), {"6:40", "2:65", "1:17", "10:30", "4:65"}},
      {"by title", every_unit(2), {"6:40", "1:17", "10:30", "2:65", "4:65"}},
      {"by registry number", every_unit(3), {"1:17", "2:65", "4:65", "6:40", "10:30"}},
      {"a title date equal to the date listed, an earlier one not", since, {"2:65"}},
      {"a status lists all of it by registry number", status, {"7:40"}},
      {"one unit", units, {"6:40", "2:65"}},
      {"15 to 99", wide, {"1:17", "2:65", "3:66", "4:65", "5:16", "6:40", "10:30"}},
  };
  for (const Case& c : cases) EXPECT_EQ(listed(c.choice), c.rows) << c.what;
}

TEST_F(Ages, YasbulTellsThePersonsWithoutIdentityInOneStatement) {
  QStringList messages;
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { listed(every_unit(3), &messages); }));
  EXPECT_EQ(messages, QStringList{"9 nolu kişinin kimlik bilgisi yok"});
}

// The six persons are sic 1 to 6, but the rows add up to five, because sic 6 is in neither column.
// Age 65 has two women, sic 2 and 4.
TEST_F(Ages, YasmemCountsMenAndWomenByAge) {
  headcount::AgeCountChoice c;
  c.first_unit = 1;
  c.last_unit = 2;
  c.first_title = 101;
  c.last_title = 150;
  c.status = 1;
  headcount::AgeCounts counts;
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { counts = headcount::yasmem_counts(t.db(), c, today); }));
  QStringList rows;
  for (const auto& r : counts.rows) rows << QStringLiteral("%1:%2/%3").arg(r.age).arg(r.women).arg(r.men);
  // Sex code 3 (sic 6) counted among the persons only; no birth date, article 35 and campus 2 not at all.
  EXPECT_EQ(rows, QStringList({"16:0/1", "17:0/1", "65:2/0", "66:0/1"}));
  EXPECT_EQ(counts.persons, 6);
  c.article35 = false;
  // Leaving out unit 1 removes sic 2, 5 and 6, so age 16 disappears and 65 falls to one woman. The
  // man of 30 is sic 10, let in by article35 = false; sic 8 of the second campus stays out.
  c.left_out = 1;
  rows.clear();
  for (const auto& r : headcount::yasmem_counts(t.db(), c, today).rows)
    rows << QStringLiteral("%1:%2/%3").arg(r.age).arg(r.women).arg(r.men);
  EXPECT_EQ(rows, QStringList({"17:0/1", "30:0/1", "65:1/0", "66:0/1"}));
}

// Ages start on row 6, so n ages end on row 5 + n. The total stays on row 60 until the ages reach
// it: 54 end on row 59, 55 end on row 60 and push the total to 61.
TEST_F(Ages, YasmemSheetKeepsTheTotalOnRowSixty) {
  struct Case {
    const char* what;
    int ages;
    int total_row;
  };
  const Case cases[] = {{"a few ages", 3, 60}, {"54 ages end on row 59", 54, 60}, {"55 ages reach row 60", 55, 61}};
  for (const Case& c : cases) {
    headcount::AgeCounts counts;
    // The fields are age, women and men. With one man in every row, the men's total equals the
    // number of ages and a row's own total is i % 2 + 1.
    for (int a = 0; a < c.ages; ++a) counts.rows.push_back({a, a % 2, 1});
    const BuiltSheet b = written_and_read(headcount::yasmem_workbook(counts, QDate(2024, 3, 5)), 0);
    EXPECT_EQ(b.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ") << c.what;
    EXPECT_EQ(b.grid.text(2, 1), "YAŞLARA GÖRE DAĞILIM") << c.what;
    EXPECT_EQ(b.grid.text(3, 4), "05/03/2024") << c.what;
    EXPECT_EQ(b.grid.text(4, 2), "CİNSİYETİ") << c.what;
    EXPECT_EQ(QStringList({b.grid.text(5, 1), b.grid.text(5, 2), b.grid.text(5, 3), b.grid.text(5, 4)}),
              QStringList({"YAŞ", "BAYAN", "BAY", "TOPLAM"}));
    qint64 women = 0;
    for (int i = 0; i < c.ages; ++i) {
      EXPECT_EQ(b.grid.text(6 + i, 1), QString::number(i)) << c.what << " row " << 6 + i;
      EXPECT_EQ(b.grid.text(6 + i, 4), QString::number(i % 2 + 1)) << c.what;
      women += i % 2;
    }
    EXPECT_EQ(b.grid.text(c.total_row, 1), "TOPLAM") << c.what;
    EXPECT_EQ(b.grid.text(c.total_row, 2), QString::number(women)) << c.what;
    EXPECT_EQ(b.grid.text(c.total_row, 3), QString::number(c.ages)) << c.what;
    // The row after the last age must be blank, as row 9 is with three ages. With 54 ages that row
    // is 60 itself and holds the total.
    if (c.total_row == 60) EXPECT_TRUE(b.grid.at(6 + c.ages, 1).is_empty() || 6 + c.ages == 60) << c.what;
    EXPECT_TRUE(merged(b.book.sheet(1), "B4:C4") && merged(b.book.sheet(1), "A1:D1"));
    EXPECT_TRUE(has_edge(b.book.sheet(1), 4, 5, left));
  }
}

TEST_F(Ages, YasbulSheetCellByCell) {
  int code = 0;
  const auto rows = headcount::yasbul_rows(t.db(), state.code_lists.get(), every_unit(3), today, &code).rows;
  const BuiltSheet b = written_and_read(headcount::yasbul_workbook(rows, QDate(2024, 3, 5)));
  EXPECT_EQ(b.grid.text(2, 1), "BELİRLİ YAŞTAKİ PERSONELLER (05/03/2024)");
  EXPECT_TRUE(merged(b.book.sheet(1), "A1:F1") && merged(b.book.sheet(1), "A2:F2"));
  const QStringList heads{"SİCİL NO", "AD-SOYAD", "UNVAN", "BİRİM", "DOG TAR", "YAŞ", "UNV-TAR"};
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(b.grid.text(3, c), heads[c - 1]);
  // Headings are on row 3 and the list is sorted by registry number, so row 4 is sic 1 and row 5
  // is sic 2, who has a title date to print.
  EXPECT_EQ(b.grid.text(5, 1), "2");
  EXPECT_EQ(b.grid.text(5, 4), "Rektörlük");
  EXPECT_EQ(b.grid.text(5, 5), today.addYears(-65).toString("dd/MM/yyyy"));
  EXPECT_EQ(b.grid.text(5, 6), "65");
  EXPECT_EQ(b.grid.text(5, 7), "01/05/2020");
  EXPECT_TRUE(has_edge(b.book.sheet(1), 3 + int(rows.size()), 7, bottom));
}

TEST_F(Ages, YasbulWindowFillsWithTheFindButton) {
  with_screen([](frame::ScreenContext& c) { headcount::yasbul(c); },
              [&](QDialog* d) {
                auto* s = static_cast<person::PersonListScreen*>(d);
                EXPECT_EQ(child<QSpinBox>(d, "YAS1")->value(), 17);
                EXPECT_EQ(child<QSpinBox>(d, "YAS2")->value(), 65);
                child<QSpinBox>(d, "YAS2")->setValue(66);
                press(d, "BBUL");
                // Raising the upper age to 66 adds sic 3 to the five of the default range.
                EXPECT_EQ(s->size(), 6);
                EXPECT_EQ(s->find_button()->text(), "6");
                expect_fits_screen(d);
                screenshot(d, "yasbul.png");
              });
  EXPECT_EQ(prompts.last_text(), "9 nolu kişinin kimlik bilgisi yok");
}

TEST_F(Ages, YasmemWindowWritesANewSheetEachPress) {
  with_screen([](frame::ScreenContext& c) { headcount::yasmem(c); },
              [&](QDialog* d) {
                EXPECT_TRUE(child<QAbstractButton>(d, "MD35")->isChecked());
                press(d, "BEXCEL");
                EXPECT_EQ(text_of(d, "KISI"), "6");
                expect_fits_screen(d);
              });
  const sheet::Grid g = saved_sheet("yasmem");
  EXPECT_EQ(g.text(60, 1), "TOPLAM");
  // One less than the 6 in KISI: the total adds women and men, and sic 6 is neither.
  EXPECT_EQ(g.text(60, 4), "5");
}

}  // namespace
