/*
 * Checks three staff lists with education data, gen7, gen8 and gen15, first as rows read from the
 * database, then as sheets and through their windows. They draw on the same six persons but differ
 * in the education row they show: gen7 takes the latest or all of them, gen8 the last one of a
 * chosen level, gen15 the latest or that of a chosen level. Small helpers build a choice, run the
 * query and check its return code, and the tests then compare the staff numbers. The order of
 * those numbers is part of what is tested.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "platform/ui/controls.h"
#include "tests/support/ui_driver.h"
#include "person/person_list_frame.h"
#include "person/screens.h"
#include "reports/headcount/education_lists.h"
#include "tests/support/education_list_staff.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"

using namespace testing_support;

namespace {

using headcount::StaffChoice;

// Six persons, most of them with something missing or out of line. 1001 has a cadre unit and title
// that differ from the duty ones, so a list that mixes up the two gives itself away in its order
// or in the title shown.
class EducationLists : public EducationListStaff {
 protected:
  void SetUp() override {
    // Below, only the fields that matter are given to add_member. The results show what the others
    // fall back to: cadre unit 5, campus 1 and status 1.
    EducationListStaff::SetUp();
    // 1001: cadre in Katıhal ABD, on duty in the Tıp Fakültesi as Doçent, three schools.
    add_member({.sic = 1001, .kad_alt = 1, .kad_abd = 2, .gor_ana = 6, .gor_unv = 102, .ode_tar = {2001, 3, 15}});
    add_identity(1001, "Ali", "Yılmaz", 1, QDate(1970, 5, 4));
    // Two rows of level 8 and a later one of level 15. Gen7 and gen15 show the 15 from 2008, while
    // gen8 asked for level 8 has to take 2004 over 2000.
    add_education(1001, "Velmora Üniversitesi", "Fen Fakültesi", "Fizik", QDate(2000, 6, 30), 8);
    add_education(1001, "Ege Üniversitesi", "Fen Fakültesi", "Fizik", QDate(2004, 6, 30), 8);
    add_education(1001, "Velmora Üniversitesi", "Fen Fakültesi", "", QDate(2008, 6, 30), 15);
    // 1002: Tıp Fakültesi, one school without a date.
    add_member({.sic = 1002, .kad_ana = 6, .kad_unv = 250, .gor_ana = 6, .gor_unv = 250, .ode_tar = {2001, 3, 16}});
    add_identity(1002, "Ayşe", "Kaya", 2);
    // Without a date this row can still be the latest one, but it falls into no graduation period.
    add_education(1002, "Hacettepe Üniversitesi", "", "", QDate(), 14);
    // 1003: on duty in the rectorate; a dated and an undated row of one level.
    add_member({.sic = 1003, .kad_unv = 102, .gor_ana = 40, .gor_unv = 102});
    add_identity(1003, "Can", "Demir", 1);
    add_education(1003, "Ege Üniversitesi", "", "Kimya", QDate(2010, 1, 10), 14);
    // The undated row is added second, so a query that simply took the last one entered would show
    // Ankara instead of Ege.
    add_education(1003, "Ankara Üniversitesi", "Fen", "Kimya", QDate(), 14);
    // 1004: no identity row, a long school name.
    add_member({.sic = 1004, .kad_unv = 250, .gor_unv = 250});
    // The name is longer than both widths gen7 cuts it to, 30 characters for the latest row and 40
    // for the full list.
    add_education(1004, "Gazi Üniversitesi İktisadi ve İdari Bilimler", "İİBF", "İktisat", QDate(2015, 5, 5), 8);
    // 1005 of the second campus, 1006 of status 2 without education.
    add_member({.sic = 1005, .campus = 2});
    add_identity(1005, "Eda", "Ak", 2);
    add_member({.sic = 1006, .kad_ana = 6, .gor_ana = 6, .status = 2});
    add_identity(1006, "Ece", "Su", 2);
    // Science branches of 1001 (the later one counts) and one of 1003 that fbd lacks.
    add_branch_name(5, 1, 2, 1, "Yarıiletkenler");
    add_branch_name(5, 1, 2, 2, "Optik");
    // The later branch is entered first, so the order of entry cannot give the right answer by
    // chance.
    add_branch(1001, QDate(2009, 2, 1), QDate(2012, 3, 1), 5, 1, 2, 2);
    add_branch(1001, QDate(2005, 1, 1), QDate(2007, 1, 1), 5, 1, 2, 1);
    add_branch(1003, QDate(2011, 1, 1), QDate(), 5, 0, 0, 9);
    load_lists();
  }
  // The ranges take in all units (5, 6, 40) and titles (101 to 250) used here, so of these fields
  // only the campus narrows the list. Tests start from this and change one thing at a time.
  static StaffChoice all(int campus = 1) {
    StaffChoice c;
    c.unit_low = 1;
    c.unit_high = 99;
    c.title_low = 1;
    c.title_high = 999;
    c.campus = campus;
    return c;
  }
  // Both bounds are inclusive. With duty set, the range is held against the duty unit instead of
  // the cadre unit.
  static StaffChoice units(int low, int high, bool duty = false) {
    StaffChoice c = all();
    c.unit_low = low;
    c.unit_high = high;
    c.duty_units = duty;
    return c;
  }
  // The code starts at -1, so the query itself must set it to 0 for the check to pass. The gen8
  // and gen15 helpers do the same.
  std::vector<headcount::Gen7Row> gen7(const StaffChoice& c, bool every) {
    int code = -1;
    auto rows = headcount::gen7_rows(t.db(), state.code_lists.get(), c, every, &code);
    EXPECT_EQ(code, 0);
    return rows;
  }
  // Starts with no filter on sex, promotion day or graduation period, so a test sees the effect of
  // the one it sets.
  headcount::Gen8Choice gen8_choice(int level) {
    headcount::Gen8Choice c;
    c.staff = all();
    c.level = level;
    return c;
  }
  std::vector<headcount::Gen8Row> gen8(const headcount::Gen8Choice& c) {
    int code = -1;
    auto rows = headcount::gen8_rows(t.db(), state.code_lists.get(), c, &code);
    EXPECT_EQ(code, 0);
    return rows;
  }
  // Takes the choice by value because the status is written into it. Level 0 stands for no
  // restriction on the level.
  std::vector<headcount::Gen15Row> gen15(StaffChoice c, int level = 0, int status = 1) {
    c.status = status;
    int code = -1;
    auto rows = headcount::gen15_rows(t.db(), state.code_lists.get(), c, level, &code);
    EXPECT_EQ(code, 0);
    return rows;
  }
  // More staff in every unit, for the budgets.
  void more_staff() {
    // Numbers from 2000 up do not clash with 1001 to 1006. Even ones get level 8 and odd ones 8 +
    // 6 = 14, so gen8 asked for level 8 finds 15 more persons, and the other two lists grow by all
    // 30.
    for (int i = 0; i < 30; ++i) {
      const qint64 sic = 2000 + i;
      add_member({.sic = sic, .kad_ana = i % 2 ? 5 : 6, .gor_ana = i % 2 ? 6 : 40});
      add_identity(sic, "Ad", "Soyad", 1 + i % 2);
      add_education(sic, "Okul", "Fakülte", "Bölüm", QDate(2000 + i, 1, 1), 8 + i % 2 * 6);
      add_branch(sic, QDate(2010, 1, 1), QDate(), 5, 1, 2, 1);
    }
  }
};

TEST_F(EducationLists, Gen7ListsByTheChosenUnitWithTheLatestOrEveryEducation) {
  // Title 102 is the cadre title of 1003 but the duty title of both 1003 and 1001. Finding two
  // persons shows that the duty title was compared.
  StaffChoice duty_titles = all();
  duty_titles.duty_titles = true;
  duty_titles.title_low = duty_titles.title_high = 102;
  struct Case {
    const char* what;
    StaffChoice choice;
    bool every;
    std::vector<qint64> listed;
  } cases[] = {
      {" Son: a row per person, in cadre-unit order", all(), false, {1003, 1004, 1001, 1006, 1002}},
      {" Tüm: a row per education row, none without", all(), true, {1003, 1003, 1004, 1001, 1001, 1001, 1002}},
      {"5 to 5 is unit 5 alone", units(5, 5), false, {1003, 1004, 1001}},
      {"duty units select and order by the duty unit", units(6, 6, true), false, {1001, 1006, 1002}},
      {"duty titles", duty_titles, false, {1003, 1001}},
      {"an inverted range", units(6, 5), false, {}},
      {"the second campus", all(2), false, {1005}},
  };
  // Comparing whole vectors checks selection and order together. With all units, unit 5 gives
  // 1003, 1004 and 1001, then unit 6 gives 1006 and 1002. 1006 is listed in spite of status 2, as
  // no status is set in these choices.
  for (const Case& c : cases) {
    const auto rows = gen7(c.choice, c.every);
    EXPECT_EQ(numbers_of(rows), c.listed) << c.what;
    // SS counts rows and not persons, so in the list of seven education rows it runs from 0 to 6.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].SS, int(i)) << c.what << ": numbered from 0";
  }
  // On duty units the columns still show the cadre unit and the cadre title.
  const auto on_duty = gen7(units(6, 6, true), false);
  // The first row is 1001, whose duty is in unit 6 while the cadre is in unit 5.
  EXPECT_EQ(on_duty[0].ANA_ADI, "Fen Fakültesi");
  EXPECT_EQ(on_duty[0].ALT_ADI, "Fizik Bölümü");
  EXPECT_EQ(on_duty[0].ABD_ADI, "Katıhal ABD");
  EXPECT_EQ(on_duty[0].UNV_ADI, "Profesör");
  // The first row here is 1003, whose cadre and duty titles are both 102.
  EXPECT_EQ(gen7(duty_titles, false)[0].UNV_ADI, "Doçent");
}

TEST_F(EducationLists, Gen7RowValuesUnderSonAndTum) {
  // Rows are picked by position, in the order proved in the test before: 1003 at 0, 1004 at 1,
  // 1001 at 2 and 1006 at 3. A change to that order breaks the checks below.
  const auto latest = gen7(all(), false);
  const headcount::Gen7Row& ali = latest[2];
  EXPECT_EQ(ali.EGI_KOD, 15);
  EXPECT_EQ(ali.MEZ_TAR, QDate(2008, 6, 30));
  EXPECT_EQ(ali.OKU_ADI, "Velmora Üniversitesi");
  // The row of 2008 is taken as a whole. Its department is empty and must not be filled with Fizik
  // from an older row.
  EXPECT_EQ(ali.BOL_ADI, "");
  EXPECT_EQ(ali.AD_SOY, "Ali Yılmaz");
  EXPECT_EQ(ali.TC_NUM, "11111111001");
  EXPECT_EQ(ali.KAD_DER, "1");
  EXPECT_EQ(ali.MEM_TAR, QDate(2000, 1, 1));
  EXPECT_EQ(ali.UNI_TAR, QDate(2001, 1, 1));
  EXPECT_EQ(latest[0].OKU_ADI, "Ege Üniversitesi") << "the dated row is the latest, not the undated one";
  const headcount::Gen7Row& without = latest[3];
  EXPECT_EQ(without.SIC_NUM, 1006);
  // A person without education keeps a row in this mode, with level 0, an invalid date and empty
  // names.
  EXPECT_EQ(without.EGI_KOD, 0);
  EXPECT_FALSE(without.MEZ_TAR.isValid());
  EXPECT_EQ(without.OKU_ADI + without.FAK_ADI + without.BOL_ADI, "");
  EXPECT_EQ(latest[1].AD_SOY, "---") << "no identity row";
  EXPECT_EQ(latest[1].TC_NUM, "");
  // The 30th character is the space after "ve". The expected value is without it and so has 29.
  EXPECT_EQ(latest[1].OKU_ADI, "Gazi Üniversitesi İktisadi ve") << "30 characters under Son";
  const auto every = gen7(all(), true);
  // Here the 40th character falls inside "Bilimler", and the cut is made in the middle of the
  // word.
  EXPECT_EQ(every[2].OKU_ADI, "Gazi Üniversitesi İktisadi ve İdari Bili") << "40 under Tüm";
  // Positions 3 to 5 are the three rows of 1001, oldest first.
  EXPECT_EQ(every[3].MEZ_TAR, QDate(2000, 6, 30));
  EXPECT_EQ(every[5].MEZ_TAR, QDate(2008, 6, 30));
}

// What counts is having a row of the level, not having it as the latest: 1001 is listed under
// level 8 despite the later level 15.
TEST_F(EducationLists, Gen8ListsTheLastRowOfTheLevelUnderItsFilters) {
  // The filter's numbers are one above the sex codes of the identity row: 2 finds the men, stored
  // as 1, and 3 the women, stored as 2.
  auto sex = [&](int level, int s) {
    auto c = gen8_choice(level);
    c.sex = s;
    return c;
  };
  // Only day and month are compared with the promotion date, which is why the cases pass years
  // other than 2001.
  auto day = [&](int level, QDate d) {
    auto c = gen8_choice(level);
    c.promotion_day = d;
    return c;
  };
  // The period is held against the last dated row of the level. 1003 passes on the row of 2010,
  // its undated row notwithstanding.
  auto period = [&](int level, QDate from, QDate to) {
    auto c = gen8_choice(level);
    c.graduation_period = std::make_pair(from, to);
    return c;
  };
  struct Case {
    const char* what;
    headcount::Gen8Choice choice;
    std::vector<qint64> listed;
  } cases[] = {
      {"level 8, once each", gen8_choice(8), {1004, 1001}},
      {"level 14, undated rows too", gen8_choice(14), {1003, 1002}},
      {"men", sex(8, 2), {1001}},
      {"women", sex(14, 3), {1002}},
      {"no identity row passes Tümü only", sex(8, 3), {}},
      {"15/03 of any year matches 15/03/2001", day(8, QDate(2020, 3, 15)), {1001}},
      {"16/03 matches 16/03/2001 only", day(14, QDate(1999, 3, 16)), {1002}},
      {"no promotion date never matches", day(14, QDate(2020, 3, 15)), {}},
      {"the last dated row's date counts", period(14, QDate(2009, 1, 1), QDate(2011, 1, 1)), {1003}},
      {"undated rows alone are left out", period(14, QDate(1900, 1, 1), QDate(2100, 1, 1)), {1003}},
      {"the period's bounds are inclusive", period(8, QDate(2004, 6, 30), QDate(2015, 5, 5)), {1004, 1001}},
      {"a period before the rows", period(8, QDate(2001, 1, 1), QDate(2003, 1, 1)), {}},
  };
  // For the inclusive bounds, 1001 graduated on the first day of the period, 30/06/2004, and 1004
  // on the last, 05/05/2015.
  for (const Case& c : cases) EXPECT_EQ(numbers_of(gen8(c.choice)), c.listed) << c.what;
  const auto level8 = gen8(gen8_choice(8));
  EXPECT_EQ(level8[1].OKU_ADI, "Ege Üniversitesi - Fen Fakültesi - Fizik") << "the later of two rows of the level";
  // Dates and the level are ready-made text in gen8, whereas gen7 hands out a QDate and a number.
  EXPECT_EQ(level8[1].MEZ_TAR, "30/06/2004");
  EXPECT_EQ(level8[1].EGI_KOD, "8");
  EXPECT_EQ(level8[1].HIZ_ADI, "Fen Fakültesi");
  EXPECT_EQ(level8[1].ABD_ADI, "Katıhal ABD");
  // 1004 has no identity row, and each list shows that in its own way: "---" in gen7, "?" here and
  // an empty name in gen15.
  EXPECT_EQ(level8[0].PER_ADI, "?");
  const auto level14 = gen8(gen8_choice(14));
  EXPECT_EQ(level14[0].MEZ_TAR, "10/01/2010") << "the dated row ended after the undated one";
  // The separators stay when a part is empty, here the faculty, so the text always has three
  // places.
  EXPECT_EQ(level14[0].OKU_ADI, "Ege Üniversitesi -  - Kimya");
  EXPECT_EQ(level14[1].OKU_ADI, "Hacettepe Üniversitesi -  - ");
}

TEST_F(EducationLists, Gen15ListsOneStatusWithTheLatestLevelAndBranch) {
  // Unit and title are both switched to the duty side here. The cadre choice leaves both switches
  // off.
  StaffChoice duty = units(1, 99, true);
  duty.duty_titles = true;
  StaffChoice cadre = all();
  // The cases hold finished rows and not choices, so the six queries run while the array is built.
  // A bad return code is reported before any list is compared.
  struct Case {
    const char* what;
    std::vector<headcount::Gen15Row> rows;
    std::vector<qint64> listed;
  } cases[] = {
      {"duty units, ordered by them and the duty title", gen15(duty), {1004, 1001, 1002, 1003}},
      {"cadre units", gen15(cadre), {1003, 1004, 1001, 1002}},
      {"status 2", gen15(duty, 0, 2), {1006}},
      {"a status no one has", gen15(duty, 0, 3), {}},
      {"a level: those with a row of it, once", gen15(duty, 8), {1004, 1001}},
      {"another level", gen15(duty, 15), {1001}},
  };
  // By duty, 1004 in unit 5 comes first, then 1001 and 1002 in unit 6 with titles 102 and 250,
  // then 1003 in unit 40. 1006 appears only when status 2 is asked for.
  for (const Case& c : cases) EXPECT_EQ(numbers_of(c.rows), c.listed) << c.what;
  const auto rows = gen15(duty);
  const headcount::Gen15Row& ali = rows[1];
  EXPECT_EQ(ali.ANA_ADI, "Tıp Fakültesi") << "the duty unit";
  EXPECT_EQ(ali.UNV_KOD, 102);
  EXPECT_EQ(ali.UNV_ADI, "Doçent");
  EXPECT_EQ(ali.EGI_KOD, 15);
  EXPECT_EQ(ali.EGI_ADI, "Doktora");
  EXPECT_EQ(ali.AD_SOY, "Ali Yılmaz");
  EXPECT_EQ(ali.DOG_TAR, QDate(1970, 5, 4));
  EXPECT_EQ(ali.YAN_ADI, "Optik (01/02/2009 - 01/03/2012)") << "the later of two branch rows";
  EXPECT_EQ(rows[3].YAN_ADI, "") << "a branch fbd lacks";
  EXPECT_EQ(rows[3].EGI_KOD, 14);
  EXPECT_EQ(rows[0].AD_SOY, "") << "no identity row";
  // The latest level of 1001 is 15, but once a level is chosen the row has to show that one.
  EXPECT_EQ(gen15(duty, 8)[1].EGI_KOD, 8) << "the chosen level";
  EXPECT_EQ(gen15(cadre)[2].UNV_ADI, "Profesör") << "the cadre title";
}

TEST_F(EducationLists, ARunSendsAFewStatementsWhateverThePersons) {
  // Runs the three lists once and returns how many statements each of them sent.
  auto budgets = [&] {
    const StaffChoice c = all();
    std::vector<qint64> n;
    n.push_back(statements_of(t.db(), [&] { gen7(c, true); }));
    n.push_back(statements_of(t.db(), [&] { gen8(gen8_choice(8)); }));
    n.push_back(statements_of(t.db(), [&] { gen15(c); }));
    return n;
  };
  budgets();  // the statements prepared once
  const std::vector<qint64> before = budgets();
  for (qint64 n : before) EXPECT_LE(n, 3);
  more_staff();
  load_lists();
  // The lists have just been loaded anew, so this run is not measured either; the next one is.
  budgets();
  // Equality is stricter than the limit of 3: with 30 more persons, a single extra query per
  // person would show at once.
  EXPECT_EQ(budgets(), before);
}

TEST_F(EducationLists, TheSheetsOfGen7AndGen8CellByCell) {
  // Unit 5 gives three persons. Two title rows and the column heads come first, so 1003 is in row
  // 4, 1004 in row 5 and 1001 in row 6.
  const BuiltSheet s7 = written_and_read(headcount::gen7_sheet(gen7(units(5, 5), false), QDate(2024, 3, 5)));
  const sheet::Grid& g = s7.grid;
  EXPECT_EQ(g.text(2, 1), "EĞİTİM LİSTESİ (05/03/2024)");
  const QStringList header = {"SİCİL", "TC NUM", "UNVANI", "AD-SOYAD", "KD", "KADRO BİRİM", "KADRO BOLUM", "KADRO ABD",
                              "EĞİ", "MEZ-TAR", "OKUL ADI", "FAK.ADI", "BOLUM ADI", "MEM-TAR", "UNİ-TAR"};
  for (int c = 1; c <= 15; ++c) EXPECT_EQ(g.text(3, c), header[c - 1]) << c;
  const QStringList ali = {"1001", "11111111001", "Profesör", "Ali Yılmaz", "1", "Fen Fakültesi", "Fizik Bölümü",
                           "Katıhal ABD", "15", "30/06/2008", "Velmora Üniversitesi", "Fen Fakültesi", "",
                           "01/01/2000", "01/01/2001"};
  for (int c = 1; c <= 15; ++c) EXPECT_EQ(g.text(6, c), ali[c - 1]) << c;
  // The staff number must be a numeric cell, not just text that looks like one.
  EXPECT_EQ(g.number(6, 1), 1001);
  EXPECT_EQ(g.row_count(), 6);
  const sheet::Worksheet& w7 = s7.book.sheet();
  EXPECT_TRUE(merged(w7, "A1:O1"));
  EXPECT_TRUE(merged(w7, "A2:O2"));
  EXPECT_TRUE(has_edge(w7, 3, 8, left));
  EXPECT_TRUE(has_edge(w7, 3, 15, right));
  EXPECT_TRUE(has_edge(w7, 5, 1, left));
  EXPECT_TRUE(has_edge(w7, 5, 15, right));
  // In gen7 the heads have lines between the columns, while this body row has them only at its
  // outer sides. The bottom edge belongs to row 6, the last.
  EXPECT_FALSE(has_edge(w7, 5, 8, left));
  EXPECT_TRUE(has_edge(w7, 6, 9, bottom));
  EXPECT_FALSE(has_edge(w7, 5, 9, bottom));
  EXPECT_EQ(w7.style_at(6, 10).h_align, sheet::HAlign::Right);
  // Column 16 is just past the fifteen of the table, so the font reaches beyond the filled cells.
  EXPECT_EQ(w7.font_name_at(6, 16), "Tahoma");
  EXPECT_EQ(w7.style_at(1, 1).font_size, 8);
  EXPECT_EQ(w7.style_at(4, 1).font_size, 7);
  EXPECT_EQ(w7.width_of(4), 17);
  EXPECT_EQ(w7.page().orientation, sheet::Orientation::Landscape);

  // The line naming the level pushes the heads down to row 4. 1004 then stands in row 5 and 1001
  // in row 6.
  const BuiltSheet s8 = written_and_read(headcount::gen8_sheet(gen8(gen8_choice(8)), "Lisans", QDate(2024, 3, 5)));
  const sheet::Grid& h = s8.grid;
  EXPECT_EQ(h.text(2, 1), "EĞİTİM DÜZEYİNDE BULUNAN PERSONEL LİSTESİ (05/03/2024)");
  EXPECT_EQ(h.text(3, 1), "Eğitim Düzeyi ...: Lisans");
  const QStringList heads = {"SİCİL", "TC", "UNVAN", "AD", "SOYAD", "BİRİM", "ABD", "MEZ_TAR", "OKUL ADI"};
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(h.text(4, c), heads[c - 1]) << c;
  // The name is split over two columns here, while gen7 keeps it in one.
  const QStringList row = {"1001", "11111111001", "Profesör", "Ali", "Yılmaz", "Fen Fakültesi", "Katıhal ABD",
                           "30/06/2004", "Ege Üniversitesi - Fen Fakültesi - Fizik"};
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(h.text(6, c), row[c - 1]) << c;
  EXPECT_EQ(h.row_count(), 6);
  const sheet::Worksheet& w8 = s8.book.sheet();
  EXPECT_TRUE(has_edge(w8, 4, 7, right));
  // Unlike gen7, the body of this sheet has lines between its columns too.
  EXPECT_TRUE(has_edge(w8, 5, 8, right));
  EXPECT_EQ(w8.style_at(5, 7).h_align, sheet::HAlign::Right);
  EXPECT_EQ(w8.style_at(5, 8).font_size, 7);
  EXPECT_TRUE(w8.style_at(4, 9).bold);
  EXPECT_TRUE(has_edge(w8, 6, 9, bottom));
}

// ---------------------------------------------------------------- the windows

using person::PersonListScreen;

// Reads the staff numbers the window shows at that moment, in its order, so it also reflects what
// marking or deleting has left.
std::vector<qint64> listed(PersonListScreen* s) {
  std::vector<qint64> out;
  for (const auto& r : s->shown_rows()) out.push_back(r.sic_num);
  return out;
}

TEST_F(EducationLists, Gen7KeepsAUnitUserToHisUnitAndGen8DoesNot) {
  unit_user(5, 0);
  with_screen([](frame::ScreenContext& c) { headcount::gen7(c); },
              [&](QDialog* d) {
                auto* s = static_cast<PersonListScreen*>(d);
                pick_row(d, "FAKADI1", 6);
                pick_row(d, "FAKADI2", 6);
                press(d, "BBUL");
                // The picks of unit 6 are overruled: after BBUL both boxes are back at 5 and the
                // list is that of unit 5.
                EXPECT_EQ(listed(s), (std::vector<qint64>{1003, 1004, 1001}));
                EXPECT_EQ(child<QComboBox>(d, "FAKADI1")->currentData().toInt(), 5);
                EXPECT_EQ(child<QComboBox>(d, "FAKADI2")->currentText(), "5 Fen Fakültesi");
                EXPECT_EQ(s->find_button()->text(), "3");
              });
  with_screen([](frame::ScreenContext& c) { headcount::gen8(c); },
              [&](QDialog* d) {
                auto* s = static_cast<PersonListScreen*>(d);
                pick_row(d, "FAKADI1", 6);
                pick_row(d, "FAKADI2", 6);
                pick_row(d, "EGI_ADI", 14);
                press(d, "BBUL");
                // Unit 6 is honoured for the same user. 1003 has level 14 as well but belongs to
                // cadre unit 5.
                EXPECT_EQ(listed(s), (std::vector<qint64>{1002}));
                EXPECT_EQ(text_of(d, "KOD"), "14");
                EXPECT_EQ(s->find_button()->text(), "1");
                // No level: told, and the list stays.
                ui::ScriptedPrompts prompts;
                pick_row(d, "EGI_ADI", 0);
                press(d, "BBUL");
                EXPECT_EQ(prompts.texts(), QStringList{"Lütfen Eğitim Düzeyi Seçiniz..."});
                EXPECT_EQ(listed(s), (std::vector<qint64>{1002}));
                // A graduation period that ends before it starts: refused, the list stays.
                prompts.clear();
                pick_row(d, "EGI_ADI", 14);
                // Brings the graduation period into the search. The level is picked again first,
                // or the message about the missing level would come up instead.
                press(d, "EGG");
                type(d, "MT1", "01/01/2011");
                type(d, "MT2", "01/01/2009");
                press(d, "BBUL");
                EXPECT_EQ(prompts.texts(), QStringList{"Bitiş tarihi başlama tarihinden önce olamaz.."});
                EXPECT_EQ(listed(s), (std::vector<qint64>{1002}));
                // Only the start changes, so the period now runs from 1999 to 2009. It is
                // accepted, and the new result replaces the list that the refusals had left alone.
                type(d, "MT1", "01/01/1999");
                press(d, "BBUL");
                EXPECT_TRUE(listed(s).empty()) << "1002's only row has no date";
              });
}

TEST_F(EducationLists, Gen7MarksThenDeletesAndWritesTheSheetOfTheList) {
  with_screen([](frame::ScreenContext& c) { headcount::gen7(c); },
              [&](QDialog* d) {
                auto* s = static_cast<PersonListScreen*>(d);
                EXPECT_EQ(child<QComboBox>(d, "FAKADI1")->currentData().toInt(), 5) << "FAKQ's second entry";
                EXPECT_EQ(child<QComboBox>(d, "FAKADI2")->currentData().toInt(), 40) << "and its last";
                EXPECT_EQ(child<QComboBox>(d, "UNV_ADI1")->currentData().toInt(), 101);
                EXPECT_EQ(child<QComboBox>(d, "UNV_ADI2")->currentData().toInt(), 250);
                // Switches to a row per education row: 2 of 1003, 1 of 1004, 3 of 1001 and 1 of
                // 1002 make 7.
                press(d, "EG_2");
                press(d, "BBUL");
                ASSERT_EQ(s->size(), 7);
                EXPECT_EQ(s->find_button()->text(), "7");
                // Two of the seven rows have an empty faculty name, the dated one of 1003 and that
                // of 1002. These are the rows left after BISARET.
                press(d, "FAO");
                press(d, "BISARET");
                EXPECT_EQ(listed(s), (std::vector<qint64>{1003, 1002}));
                EXPECT_EQ(s->list()->list()->display_text(1, 1).trimmed(), "2") << "numbered from 1";
                EXPECT_EQ(s->find_button()->text(), "7") << "the build's count stays";
                ui::ScriptedPrompts told;  // where the sheet went
                press(d, "BEXCEL");
                // The sheet follows the list as it stands, so two persons are expected in rows 4
                // and 5 and not the seven of the build.
                const sheet::Grid g = saved_sheet("gen7");
                EXPECT_EQ(g.number(4, 1), 1003);
                EXPECT_EQ(g.text(4, 11), "Ege Üniversitesi");
                EXPECT_EQ(g.number(5, 1), 1002);
                EXPECT_EQ(g.row_count(), 5);
                press(d, "BSIL");
                EXPECT_EQ(s->size(), 0) << "every row left is marked";
                expect_fits_screen(d);
              });
}

TEST_F(EducationLists, Gen15ButtonsOpenTheirScreensEmptyUnderTheProgramFlags) {
  // Makes the person screens known before the buttons are pressed to open them.
  person::register_screens();
  with_screen([](frame::ScreenContext& c) { headcount::gen15(c); },
              [&](QDialog* d) {
                auto* s = static_cast<PersonListScreen*>(d);
                EXPECT_EQ(child<QComboBox>(d, "CAL_ADI")->currentData().toInt(), 1);
                EXPECT_EQ(text_of(d, "CAL_KOD"), "1");
                press(d, "BBUL");
                // With nothing changed, the window gives the same order as the duty case above, so
                // it starts from duty units and titles with status 1.
                EXPECT_EQ(listed(s), (std::vector<qint64>{1004, 1001, 1002, 1003}));
                s->list()->select_row(1);
                // A row is selected, yet the screens open without a person.
                const std::pair<const char*, const char*> buttons[] = {{"BEGITEK", "egitek"}, {"BQPR", "QPR"}};
                for (const auto& [button, screen] : buttons) {
                  QString title;
                  // Must be set before the press, because the press is what opens the dialog. The
                  // title is copied out, since it is checked after the dialog has closed.
                  on_next_dialog([&](QDialog* opened) {
                    title = opened->windowTitle();
                    opened->reject();
                  });
                  press(d, button);
                  EXPECT_TRUE(title.contains(screen, Qt::CaseInsensitive)) << button << ": " << title.toStdString();
                }
                // Picking another status has no effect on the list until BBUL runs the search
                // again.
                pick_row(d, "CAL_ADI", 2);
                press(d, "BBUL");
                EXPECT_EQ(listed(s), (std::vector<qint64>{1006}));
              });
  // All rights are granted and then just two programs are taken away, so a dialog that stays
  // closed is down to these flags. The positions count from 0.
  QString hak(frame::Rights::groups * 4, '1'), programs(frame::Rights::programs, '1');
  programs[219] = '0';
  programs[211] = '0';
  // Set before gen15 is opened a second time, so that this screen runs under the reduced rights.
  state.rights = frame::Rights::from_strings(&hak, &programs);
  with_screen([](frame::ScreenContext& c) { headcount::gen15(c); },
              [&](QDialog* d) {
                for (const char* button : {"BEGITEK", "BQPR"})
                  EXPECT_FALSE(opens_a_dialog([&] { press(d, button); })) << button << ": without its program flag";
              });
}

}  // namespace
