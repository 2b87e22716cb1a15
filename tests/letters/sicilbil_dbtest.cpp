/*
 * Drives the sicilbil window through its widgets and checks the printed page, the grade queue and
 * the number of statements sent. The fixture seeds codes, a title, a unit and person 43; a test
 * then adds its own grade rows and calls load_lists before it opens the window. Entering a
 * registry number fills the person and the year list, clicks or Space set the marks, and a print
 * button lays out the page that years_on reads back. The last test calls read_grade_notice_person
 * without a window.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <QPlainTextEdit>

#include "letters/sicilbil.h"
#include "platform/ui/prompt.h"
#include "registers/qfsic.h"
#include "tests/support/letter_screens.h"
#include "tests/support/page_texts.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

// GoogleTest finds this overload by argument-dependent lookup, so it stands in the global
// namespace with QString and not in the anonymous one.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;

namespace {

class Sicilbil : public LetterScreens {
 protected:
  void SetUp() override {
    LetterScreens::SetUp();
    add_code(26, 11, "Ayşe Onaylı");
    add_code(25, 11, "Daire Başkanı");
    add_code(25, 12, "Genel Sekreter", "Başka Onaylı");
    // Words for the two grades that add_grades writes: the page shows 85 as "85 ( Seksen Beş )".
    add_code(86, 90, "Doksan");
    add_code(86, 85, "Seksen Beş");
    add_title(50, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi");
    add_person(43, "43434343430", "Ece", "Tan");
    add_cadre(43, 3, 3, 50);
    state.PAD[1] = "Paraf Bir";
    state.PUN[1] = "Şube Müdürü";
  }
  // Adds one row per year, the last being first_year + years - 1. Odd years get 85 and even years
  // 90, so 2001 with two years gives 85, then 90. A failed ASSERT_EQ leaves only this helper; the
  // calling test runs on.
  void add_grades(qint64 sic, int first_year, int years) {
    for (int y = first_year; y < first_year + years; ++y) {
      schema::Fsic f;
      f.SIC_NUM = sic;
      f.YIL = y;
      f.NOTT = y % 2 ? 85 : 90;
      f.ORT_NOT = 87.5;
      ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
    }
  }
  static ui::ListBox* list(QDialog* w) { return child<ui::ListBox>(w, "FSICLISTE"); }
  // The year table's texts on the page, line by line as laid out: left then right.
  static QStringList years_on(const report::Pages& pages) {
    // A year is a four-character text that reads as 1980 or more; toInt gives 0 for words, so
    // four-letter words drop out.
    std::vector<PageText> years;
    for (const PageText& t : page_texts(pages))
      if (t.text.size() == 4 && t.text.toInt() >= 1980) years.push_back(t);
    // Height decides first and x only between equal heights, so two columns come out row by row.
    std::sort(years.begin(), years.end(),
              [](const PageText& a, const PageText& b) { return std::pair(a.at.y(), a.at.x()) < std::pair(b.at.y(), b.at.x()); });
    QStringList out;
    for (const PageText& t : years) out << t.text;
    return out;
  }
};

TEST_F(Sicilbil, OnlyMarkedYearsReachThePageInListOrder) {
  add_grades(43, 2001, 6);
  load_lists();
  SessionPrinter printer;
  QTemporaryDir dir;
  printer.to_pdf(dir.path() + "/sicilbil.pdf");
  ui::ScriptedPrompts prompts;
  run("sicilbil", [&](QDialog* w) {
    EXPECT_EQ(text_of(w, "OAD"), "Ayşe Onaylı");
    EXPECT_EQ(text_of(w, "OUNVAN"), "Daire Başkanı");
    enter(w, "SIC_NUM", "43");
    EXPECT_EQ(text_of(w, "ADSOY"), "Ece Tan");
    EXPECT_EQ(text_of(w, "UNV_ADI"), "Memur");
    EXPECT_EQ(text_of(w, "HIZ_ADI"), "Tıp Fakültesi");
    ASSERT_EQ(list(w)->list()->size(), 6);
    EXPECT_EQ(list(w)->list()->display_text(0, 0), "0") << "a new row is not marked";
    // Marked by the mouse and by Space; a second click takes a mark away.
    for (int row : {5, 1, 2, 2, 4}) click_row(list(w), row);
    // The clicks leave rows 1, 4 and 5 marked, as row 2 was clicked twice. Space adds row 0, so
    // the page must show 2001, 2002, 2005 and 2006.
    list(w)->select_row(0);
    key(list(w), Qt::Key_Space);
    EXPECT_EQ(registers::grade_queue()[0].FLG, 1);
    // A limit of 0 means the page is made from rows already loaded, without a statement to the
    // database.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BYAZ"); }));
    EXPECT_EQ(years_on(printed_page(w)), (QStringList{"2001", "2002", "2005", "2006"}));
    const auto texts = page_texts(printed_page(w));
    for (const char* s : {"PERSONEL SİCİL FORMU", "Adı Soyadı", "Birimi", ": 43", ": Ece Tan", ": Tıp Fakültesi",
                          "85 ( Seksen Beş )", "90 ( Doksan )", "Ayşe Onaylı", "Email : Alt4"})
      EXPECT_NE(find_text(texts, QString::fromUtf8(s)), nullptr) << s;
    kept_screenshot(w, "sicilbil.png");
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
  EXPECT_GT(QFile(dir.path() + "/sicilbil.pdf").size(), 1000);
  EXPECT_EQ(registers::grade_queue().size(), 6u) << "the list outlives the window";
}

// Years 1990 to 2012 are all marked, one more than the page takes; it keeps the first 22 and ends
// at 2011.
TEST_F(Sicilbil, TwentyThreeMarkedYearsPrintTwentyTwo) {
  add_grades(43, 1990, 23);
  load_lists();
  run("sicilbil", [&](QDialog* w) {
    enter(w, "SIC_NUM", "43");
    for (int row = 0; row < 23; ++row) click_row(list(w), row);
    press(w, "BDOSYA");
    QStringList want;
    for (int y = 1990; y < 2012; ++y) want << QString::number(y);
    EXPECT_EQ(years_on(printed_page(w)), want);
  });
}

TEST_F(Sicilbil, TheParagraphApproverAndNumberZero) {
  add_grades(43, 2001, 2);
  load_lists();
  run("sicilbil", [&](QDialog* w) {
    EXPECT_EQ(child<QPlainTextEdit>(w, "TEXT1")->toPlainText(), "");
    enter(w, "SIC_NUM", "43");
    auto* body = child<QPlainTextEdit>(w, "TEXT1");
    EXPECT_EQ(body->toPlainText(), letters::sicilbil_paragraph);
    // The other checks compare with the constant itself, so only this length notices an edit to
    // its text.
    EXPECT_EQ(letters::sicilbil_paragraph.size(), 220);
    body->setPlainText("değişti");
    enter(w, "SIC_NUM", "43");
    EXPECT_EQ(body->toPlainText(), letters::sicilbil_paragraph);
    body->setPlainText("değişti");
    enter(w, "SIC_NUM", "0");
    EXPECT_EQ(body->toPlainText(), letters::sicilbil_paragraph);
    EXPECT_EQ(text_of(w, "ADSOY"), "Ece Tan") << "0 leaves the person as it was";
    EXPECT_EQ(list(w)->list()->size(), 2);
    pick_row(w, "OAD", "Genel Sekreter");
    EXPECT_EQ(text_of(w, "OUNVAN"), "Genel Sekreter");
  });
}

TEST_F(Sicilbil, ALeaverShowsTheLeaversTitleAndUnit) {
  add_person(44, "44444444440", "Ayrılan", "Kişi");
  // The false makes 44 a leaver; title and unit must still be found, both in the field and in the
  // list row.
  add_cadre(44, 3, 3, 50, false);
  add_grades(44, 2001, 1);
  load_lists();
  run("sicilbil", [&](QDialog* w) {
    enter(w, "SIC_NUM", "44");
    EXPECT_EQ(text_of(w, "UNV_ADI"), "Memur");
    ASSERT_EQ(list(w)->list()->size(), 1);
    EXPECT_EQ(list(w)->list()->display_text(0, 2), "Memur");
    EXPECT_EQ(list(w)->list()->display_text(0, 4), "Tıp Fakültesi");
  });
}

TEST_F(Sicilbil, ThePickSendsOneStatementWhateverTheYears) {
  add_grades(43, 1990, 30);
  add_person(47, "47474747470", "Notsuz", "Kişi");
  add_cadre(47, 3, 3, 50);
  load_lists();
  frame::Lookups lookups(t.db(), state.code_lists.get());
  letters::GradeNoticePerson p;
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { p = letters::read_grade_notice_person(t.db(), lookups, 43); }));
  ASSERT_EQ(p.grades.size(), 30u);
  EXPECT_EQ(p.grades.front().YIL, 1990);
  EXPECT_EQ(p.grades.back().YIL, 2019);
  EXPECT_EQ(p.grades.back().person().AD_SOY, "Ece Tan");
  EXPECT_EQ(p.grades.front().person().HIZ_ADI, "Tıp Fakültesi");
  // Person 47 has no grade rows, so the name and title must arrive without any grade to carry
  // them.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { p = letters::read_grade_notice_person(t.db(), lookups, 47); }));
  EXPECT_TRUE(p.grades.empty());
  EXPECT_EQ(p.full_name, "Notsuz Kişi");
  EXPECT_EQ(p.duty_title, "Memur");
}

}  // namespace
