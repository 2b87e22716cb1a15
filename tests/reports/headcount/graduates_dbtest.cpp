/*
 * Tests the search for staff by the school they graduated from, both as a direct query and through
 * its window. The fixture stores a few people whose cadre and duty posts differ and whose school
 * names are awkward to match, then loads the code lists that the query takes as an argument. Most
 * query checks go from every(), which builds a wide-open choice, to listed(), which runs it and
 * flattens the rows to text. The window tests press BBUL and read the pages and the button's
 * caption, which turns into the number of rows found.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/report/page_view.h"
#include "platform/text/pictures.h"
#include "reports/headcount/graduates.h"
#include "tests/support/cadre_records.h"
#include "tests/support/page_lines.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Graduates : public CadreRecords {
 protected:
  // Units run from 1 to 3 and titles from 2101 to 2103, the bounds every() uses. People whose
  // cadre and duty differ reveal which columns a range was applied to. The lists are loaded last,
  // after the units, titles and codes are stored.
  void SetUp() override {
    CadreRecords::SetUp();
    add_unit(1, 0, 0, "Rektörlük");
    add_unit(2, 0, 0, "Fen Fakültesi");
    add_unit(3, 0, 0, "Tıp Fakültesi");
    add_title(2101, "Şef");
    add_title(2102, "Memur");
    add_title(2103, "Teknisyen");
    // Cadre in unit 2 as Şef, duty in unit 3 as Memur.
    staff(1001, "Ada", "Can", 2, 3, 2101, 2102);
    // The apostrophe would end a quoted SQL text early if the school were pasted into the
    // statement.
    add_education(1001, "O'Brien Koleji", "", "", QDate(2000, 6, 1), 4);
    add_education(1001, "Fen Lisesi", "", "", QDate(1990, 6, 1), 4);
    staff(1002, "Bora", "Er", 2, 2, 2102, 2102);
    // Taken as a LIKE pattern, "50%_" would match all three of these schools; taken literally it
    // matches this one alone.
    add_education(1002, "Okul 50%_ A", "", "", QDate(1995, 6, 1), 4);
    add_education(1002, "Okul 50%X A", "", "", QDate(1996, 6, 1), 4);
    add_education(1002, "Okul 5000 A", "", "", QDate(1997, 6, 1), 4);
    staff(1003, "Cem", "Ak", 3, 3, 2103, 2103);
    // Stored before Fen Fakültesi but expected after it, so the result cannot simply follow the
    // order of insertion.
    add_education(1003, "Tıp Fakültesi", "", "", QDate(2003, 6, 1), 8);
    add_education(1003, "Fen Fakültesi", "", "", QDate(1999, 6, 1), 8);
    staff(1004, "Deniz", "Su", 1, 1, 2101, 2101);  // unit 1
    add_education(1004, "Hukuk Fakültesi", "", "", QDate(1998, 6, 1), 8);
    // The school of this person contains "Fakülte" and the unit and title lie within the open
    // ranges, so only having left keeps the row out of the results.
    add_person(1005, "10000001005", "Ece", "Gül");  // a leaver
    add_cadre(1005, 2, 2, 2101, false);
    add_education(1005, "Fen Fakültesi", "", "", QDate(1990, 6, 1), 8);
    staff(1006, "Efe", "Tan", 3, 2, 2102, 2101);
    add_education(1006, "Meslek Okulu", "", "", QDate(1990, 6, 1), 5);
    staff(1007, "Filiz", "Ay", 1, 2, 2101, 2102);
    add_education(1007, "Meslek Okulu", "", "", QDate(1990, 6, 1), 5);
    add_code(50, 1, "Orta Doğu Teknik Üniversitesi");  // 29 characters
    load_lists();
  }
  // Unit and title come as cadre then duty. add_staff is given the two titles the other way round,
  // duty first, so keep the swap in the call below. The identity number is derived from the
  // registry number: 1001 gives 10000001001.
  void staff(qint64 sic, const QString& first, const QString& surname, int kad_ana, int gor_ana, int kad_unv, int gor_unv) {
    add_person(sic, QString::number(10000000000 + sic), first, surname);
    add_staff(sic, kad_ana, gor_ana, gor_unv, kad_unv);
  }
  // The registry numbers and schools listed.
  QStringList listed(const headcount::GraduatesChoice& c) {
    // Starts at -1 so that a query which never sets the code fails the check below.
    int code = -1;
    QStringList out;
    for (const headcount::GraduateRow& r : headcount::graduates(t.db(), state.code_lists.get(), c, &code))
      out << QString::number(r.sic_num) + " " + r.school;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_EQ(code, 0);
    return out;
  }
  // Ranges that take in every unit and title of the fixture, so that the school text alone
  // decides. Kind 1 reads the cadre columns and kind 2 the duty columns, separately for units and
  // titles.
  static headcount::GraduatesChoice every(const QString& school, int units = 1, int titles = 1) {
    headcount::GraduatesChoice c;
    c.school = school;
    c.first_unit = 1;
    c.last_unit = 3;
    c.first_title = 2101;
    c.last_title = 2103;
    c.unit_kind = units;
    c.title_kind = titles;
    return c;
  }
};

TEST_F(Graduates, TheSchoolTextMatchesAsTyped) {
  struct Case {
    // Blanks typed at the end are ignored: "akült  " still finds "Fen Fakültesi". An empty text
    // puts no limit on the school.
    const char* text;
    QStringList rows;
  };
  const Case cases[] = {
      {"O'Brien", {"1001 O'Brien Koleji"}},
      {"50%_", {"1002 Okul 50%_ A"}},
      {"akült  ", {"1003 Fen Fakültesi", "1003 Tıp Fakültesi", "1004 Hukuk Fakültesi"}},  // inside a name, twice for 1003
      {"", {"1001 Fen Lisesi", "1001 O'Brien Koleji", "1002 Okul 50%_ A", "1002 Okul 50%X A", "1002 Okul 5000 A",
            "1003 Fen Fakültesi", "1003 Tıp Fakültesi", "1004 Hukuk Fakültesi", "1006 Meslek Okulu", "1007 Meslek Okulu"}},
      {"Yok", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(listed(every(c.text)), c.rows) << c.text;
}

TEST_F(Graduates, RangesOverCadreOrDutyInFourCombinations) {
  // Units 2 to 2 and titles 2102 to 2102: bounds included, each kind from its own columns.
  struct Case {
    int units, titles;
    QStringList persons;
  };
  // 1002 holds unit 2 and title 2102 in both cadre and duty and so appears in all four; the second
  // person, where there is one, shows which columns were read.
  const Case cases[] = {
      {1, 1, {"1002"}},          // cadre 2/2102
      {1, 2, {"1001", "1002"}},  // 1001: cadre unit 2, duty title 2102
      {2, 1, {"1002", "1006"}},  // 1006: duty unit 2, cadre title 2102
      {2, 2, {"1002", "1007"}},  // 1007: duty 2/2102
  };
  for (const Case& c : cases) {
    headcount::GraduatesChoice choice = every("", c.units, c.titles);
    choice.first_unit = choice.last_unit = 2;
    choice.first_title = choice.last_title = 2102;
    QStringList persons;
    // A person has one row per matching school, so the numbers are reduced to distinct ones: the
    // three schools of 1002 count once. The number is the text before the first space.
    for (const QString& r : listed(choice))
      if (!persons.contains(r.section(' ', 0, 0))) persons << r.section(' ', 0, 0);
    EXPECT_EQ(persons, c.persons) << c.units << c.titles;
  }
  // Open ranges: the unit and title printed are those of the chosen kind.
  for (auto [units, titles, unit, title] : {std::tuple{1, 1, "Fen Fakültesi", "Şef"}, std::tuple{1, 2, "Fen Fakültesi", "Memur"},
                                            std::tuple{2, 1, "Tıp Fakültesi", "Şef"}, std::tuple{2, 2, "Tıp Fakültesi", "Memur"}}) {
    const auto rows = headcount::graduates(t.db(), state.code_lists.get(), every("O'Brien", units, titles));
    // The school text leaves a single row, of 1001, whose cadre is 2/2101 and duty 3/2102. Fatal,
    // as rows[0] is read next.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].unit_name, unit) << units << titles;
    EXPECT_EQ(rows[0].title_name, title) << units << titles;
    EXPECT_EQ(rows[0].name, "Ada Can");
  }
}

TEST_F(Graduates, TheWindowPrintsARowPerMatchAndCountsOnBul) {
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, headcount::fakegi_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "* BELİRLİ FAKÜLTEDEN MEZUN OLAN PERSONELLER ( 75 - fakegi )*");
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), " Bul");
    // The ranges open on the lists' second and last entries.
    EXPECT_EQ(child<QComboBox>(d, "FAK_ADI1")->currentData().toInt(), 1);
    EXPECT_EQ(child<QComboBox>(d, "FAK_ADI2")->currentData().toInt(), 3);
    EXPECT_EQ(child<QComboBox>(d, "UNV_ADI1")->currentData().toInt(), 2101);
    EXPECT_EQ(child<QComboBox>(d, "UNV_ADI2")->currentData().toInt(), 2103);
    type(d, "OKU_ADI", "Fakülte");
    press(d, "BBUL");
    const QStringList lines = all_page_lines(child<report::PageView>(d, "")->pages());
    // Four heading lines, then the rows; the empty run below reuses the first four. In a row the
    // school stands before the unit.
    const QStringList expected{"T.C.  VELMORA  ÜNİVERSİTESİ",
                               "BİRİMLERE GÖRE EĞİTİM DÜZEYLERİ",
                               "V.Ü.BİLGİ İŞLEM MERKEZİ",
                               text::day_month_year(QDate::currentDate()),
                               "1003 | Teknisyen | Cem Ak | Fen Fakültesi | Tıp Fakültesi",
                               "1003 | Teknisyen | Cem Ak | Tıp Fakültesi | Tıp Fakültesi",
                               "1004 | Şef | Deniz Su | Hukuk Fakültesi | Rektörlük"};
    EXPECT_EQ(lines, expected) << "the leaver is skipped";
    // Rows are counted, not persons: 1003 matches with two schools and 1004 with one.
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "3");
    screenshot(d, "fakegi.png");

    // Nothing found: one page, its heading alone.
    type(d, "OKU_ADI", "Bulunmaz");
    // The button is found by its object name, since its caption is now a number.
    press(d, "BBUL");
    const report::Pages& pages = child<report::PageView>(d, "")->pages();
    EXPECT_EQ(pages.count(), 1);
    EXPECT_EQ(all_page_lines(pages), expected.mid(0, 4));
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "0");
  });
}

TEST_F(Graduates, APickedSchoolIsSearchedByItsFirst20Characters) {
  // Shares the first 20 characters with the listed name but not the whole of it, so this row is
  // found only if the search uses the shortened text.
  add_education(1004, "Orta Doğu Teknik Ünivers.", "", "", QDate(2005, 6, 1), 8);
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, headcount::fakegi_decl()); }, [&](QDialog* d) {
    pick_text(d, "OKU_ADI", "Orta Doğu Teknik Üniversitesi");
    EXPECT_EQ(child<QComboBox>(d, "OKU_ADI")->currentText(), "Orta Doğu Teknik Üni");
    press(d, "BBUL");
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "1");
  });
}

TEST_F(Graduates, OneStatementWhateverTheRows) {
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { listed(every("")); }));
  // The remainders keep units within 1 to 3, titles within 2101 to 2103 and days within 1 to 28,
  // so all 40 people fall inside the open ranges.
  for (int k = 0; k < 40; ++k) {
    staff(2000 + k, "Ad", "Soyad", 1 + k % 3, 1 + k % 3, 2101 + k % 3, 2101);
    add_education(2000 + k, "Fen Fakültesi", "", "", QDate(1990, 1, 1 + k % 28), 8);
  }
  load_lists();
  // The 40 new rows plus the three of 1003 and 1004 make 43, under the same limit as before the
  // inserts.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { EXPECT_EQ(listed(every("Fakülte")).size(), 43); }));
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, headcount::fakegi_decl()); },
              [&](QDialog* d) { EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BBUL"); })); });
}

}  // namespace
