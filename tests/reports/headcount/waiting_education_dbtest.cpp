/*
 * Checks the report on administrative staff who are held up in their degree, listed with their
 * last education. waiting() writes a person with an earned degree and step, the test loads the
 * code lists, and rows() runs the query and returns the list. The tests cover who is listed, which
 * education row counts as the last, the order of the list, the pages in the window and the number
 * of statements.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "frame/lookups.h"
#include "platform/report/page_view.h"
#include "platform/text/pictures.h"
#include "reports/headcount/waiting_education.h"
#include "tests/support/cadre_records.h"
#include "tests/support/page_lines.h"
#include "tests/support/staff_rows.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class WaitingEducation : public CadreRecords {
 protected:
  // The code lists are not loaded here. Each test adds its own rows first and calls load_lists()
  // before it asks for the list.
  void SetUp() override {
    CadreRecords::SetUp();
    add_unit(1, 0, 0, "Rektörlük");
    add_unit(2, 0, 0, "Fen Fakültesi");
    add_title(150, "Okutman");
    add_title(2101, "Şef");
    add_code(2, 4, "Lise");
    add_code(2, 8, "Lisans (4 yıllık)");
    add_code(2, 14, "Yüksek Lisans");
  }
  // degree and step go to KAZ_DER and KAZ_KAD, the two values the selection tests. A person needs
  // an identity row and a cadre row, and this writes both.
  void waiting(qint64 sic, int title, int degree, int step, int unit = 2, int alt = 0) {
    add_person(sic, QString::number(10000000000 + sic), "Ad", QString("Soyad%1").arg(sic));
    schema::Fpkad c = working_cadre(sic, title, unit, alt);
    c.KAZ_DER = degree;
    c.KAZ_KAD = step;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  std::vector<headcount::WaitingRow> rows() {
    int code = -1;
    auto out = headcount::waiting_for_education(t.db(), state.code_lists.get(), &code);
    EXPECT_EQ(code, 0);
    return out;
  }
};

TEST_F(WaitingEducation, DegreesThreeFiveSevenWithAStepAboveThree) {
  struct Case {
    int title, degree, step;
    bool listed;
  };
  const Case cases[] = {
      {2101, 3, 3, false}, {2101, 3, 4, true},  {2101, 5, 4, true},  {2101, 7, 9, true},
      {2101, 4, 9, false}, {2101, 6, 9, false}, {2101, 5, 1, false}, {150, 3, 4, false},  // an academic title
  };
  // The numbers run from 101 in the order of the cases. The second loop starts again from 100 and
  // must step in the same way, or a result would be matched with the wrong case.
  qint64 sic = 100;
  for (const Case& c : cases) waiting(++sic, c.title, c.degree, c.step);
  load_lists();
  const auto listed = rows();
  sic = 100;
  for (const Case& c : cases) {
    ++sic;
    const bool found = std::any_of(listed.begin(), listed.end(), [&](const auto& r) { return r.sic_num == sic; });
    EXPECT_EQ(found, c.listed) << c.title << " " << c.degree << "/" << c.step;
  }
}

TEST_F(WaitingEducation, LastEducationAsThePersonsLastRow) {
  // Inserted out of order on purpose: the list has to come as 2 (unit 1), 1 and 123456 (unit 2,
  // sub-unit 0), then 3 (unit 2, sub-unit 1), so the sub-unit weighs more than the registry
  // number.
  waiting(3, 2101, 3, 5, 2, 1);
  waiting(1, 2101, 5, 4, 2, 0);
  waiting(2, 2101, 7, 4, 1, 0);
  waiting(123456, 2101, 3, 4, 2, 0);
  add_education(1, "Lise", "", "", QDate(1980, 6, 1), 4);
  add_education(1, "Üniversite", "", "", QDate(1990, 6, 1), 8);
  // The row that counts for person 3 is neither the last one inserted, code 4, nor the one with
  // the highest code, 14.
  add_education(3, "Üniversite", "", "", QDate(1990, 6, 1), 8);
  add_education(3, "Enstitü", "", "", QDate(), 14);  // without a date: day 0, before the others
  add_education(3, "Lise", "", "", QDate(1985, 6, 1), 4);
  load_lists();
  const auto listed = rows();
  ASSERT_EQ(listed.size(), 4u);
  // Cadre-unit order, then registry number.
  EXPECT_EQ(listed[0].sic_num, 2);
  EXPECT_EQ(listed[1].sic_num, 1);
  EXPECT_EQ(listed[2].sic_num, 123456);
  EXPECT_EQ(listed[3].sic_num, 3);
  frame::Lookups lookups(t.db(), state.code_lists.get());
  // The list finds the last education for all persons together and must agree with the lookup for
  // a single person.
  for (const auto& r : listed) EXPECT_EQ(r.education_code, lookups.last_education_code(r.sic_num)) << r.sic_num;
  EXPECT_EQ(listed[1].education_code, 8);
  EXPECT_EQ(listed[1].education, "Lisans (4 yıllık)");
  EXPECT_EQ(listed[3].education_code, 8) << "the latest dated row, not the unfinished one";
  EXPECT_EQ(listed[0].education_code, 0) << "no education";
  EXPECT_EQ(listed[0].education, "");
  EXPECT_EQ(listed[0].unit_name, "Rektörlük");
  EXPECT_EQ(listed[0].title_name, "Şef");
  EXPECT_EQ(listed[0].name, "Ad Soyad2");
}

TEST_F(WaitingEducation, TheWindowListsUnderTheHeadingOfEveryPage) {
  for (int k = 1; k <= 80; ++k) waiting(200 + k, 2101, 3, 4);
  // Sub-unit 9 puts this person after the 80 others, which makes the expected last line certain.
  waiting(123456, 2101, 5, 6, 2, 9);
  add_education(123456, "Üniversite", "", "", QDate(1990, 6, 1), 8);
  load_lists();
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, headcount::maho_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "---- İDARİ BEKLEMELİ PERSONELİN EĞİTİM DURUMLARI ( 44 - maho )----");
    EXPECT_EQ(child<QPushButton>(d, "YAZDIR")->text(), "Yaz");
    EXPECT_TRUE(child<QPushButton>(d, "BBUL")->text().isEmpty());
    EXPECT_FALSE(opens_a_dialog([&] { key(d, Qt::Key_Y, Qt::ControlModifier); })) << "no printer key";
    const QStringList heading{"T.C.  VELMORA  ÜNİVERSİTESİ", "İDARİ EĞİTİM SEBEBİYLE KADRO TIKANIKLIĞI",
                              text::day_month_year(QDate::currentDate())};
    for (int run = 0; run < 2; ++run) {
      press(d, "BBUL");
      EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "81") << "counted afresh by every run";
      screenshot(d, "maho.png");
      const report::Pages& pages = child<report::PageView>(d, "")->pages();
      // With a single page, the heading check in the loop would prove nothing about later pages.
      ASSERT_GE(pages.count(), 2);
      QStringList all;
      for (int p = 0; p < pages.count(); ++p) {
        const QStringList lines = page_lines(pages, p);
        EXPECT_EQ(lines.mid(0, 3), heading) << "page " << p + 1;
        all += lines.mid(3);
      }
      // Appended pages would give 162 lines after the second run.
      EXPECT_EQ(all.size(), 81) << "the second run's pages replace the first's";
      EXPECT_EQ(all.back(), "123456 | Şef | Ad Soyad123456 | 5 | 6 | Fen Fakültesi | 8 | Lisans (4 yıllık)");
      // Without an education row the code prints as 0 and the line ends there, with no name after
      // it.
      EXPECT_EQ(all.front(), "201 | Şef | Ad Soyad201 | 3 | 4 | Fen Fakültesi | 0");
    }
  });
}

TEST_F(WaitingEducation, TwoStatementsWhateverTheRows) {
  waiting(1, 2101, 3, 4);
  add_education(1, "Lise", "", "", QDate(1980, 6, 1), 4);
  load_lists();
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { rows(); }));
  // All 40 meet the selection: degree 5 and steps 4 to 8. With the first person that makes 41, and
  // the budget stays the one used for a single row, so a statement per person would break it.
  for (int k = 0; k < 40; ++k) {
    waiting(100 + k, 2101, 5, 4 + k % 5, 1 + k % 2);
    add_education(100 + k, "Lise", "", "", QDate(1980, 6, 1 + k % 28), 4);
  }
  load_lists();
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { EXPECT_EQ(rows().size(), 41u); }));
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, headcount::maho_decl()); },
              [&](QDialog* d) { EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { press(d, "BBUL"); })); });
}

}  // namespace
