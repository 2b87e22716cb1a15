/*
 * Opens a range of cadre and headcount report windows and compares their prompts, starting texts
 * and texts after a run with a table. A table entry holds how to open the window, what to pick in
 * it, which button runs it and what its controls should show. The loop reads the prompts and
 * starting texts first, then makes the choice, presses the button and reads the controls again. A
 * second test covers captions that belong to an option group and a list.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

#include "platform/ui/prompt.h"
#include "reports/cadre/cadre_moves.h"
#include "reports/cadre/degree_screens.h"
#include "reports/cadre/degree_tables.h"
#include "reports/cadre/filled_posts.h"
#include "reports/cadre/gen112.h"
#include "reports/cadre/gen112e.h"
#include "reports/cadre/gen113.h"
#include "reports/cadre/numbered_table.h"
#include "reports/cadre/numbered_tables.h"
#include "reports/cadre/quarterly_cadres.h"
#include "reports/cadre/service_classes.h"
#include "reports/cadre/title_tables.h"
#include "reports/cadre/unit_degrees.h"
#include "reports/cadre/unit_holders.h"
#include "reports/headcount/education_classes.h"
#include "reports/headcount/gen147.h"
#include "reports/headcount/graduates.h"
#include "reports/headcount/unvcin.h"
#include "reports/headcount/sex_counts.h"
#include "reports/headcount/staff_lists.h"
#include "reports/headcount/waiting_education.h"
#include "tests/support/headcount_staff.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class ReportWindows : public HeadcountStaff {};

using Open = std::function<void(frame::ScreenContext&)>;
// Wraps a declaration function as an opener. The declaration is made when the window opens, not
// when the table of cases is built.
Open decl(cadre::ReportDecl (*f)()) {
  return [f](frame::ScreenContext& c) { cadre::open_report(c, f()); };
}

// The prompt standing before a control, empty when none.
QString prompt_of(QDialog* d, const QString& control) {
  // A label belongs to the control it has as its buddy, so the match is made on the buddy's object
  // name and the first one found wins. Labels without a buddy are passed over.
  for (QLabel* l : d->findChildren<QLabel*>())
    if (l->buddy() && l->buddy()->objectName() == control) return l->text();
  // A null string equals "", so an expected prompt of "" means that the control has none.
  return {};
}

// What a window shows of a control: its prompt, its text before a run and after one.
struct Shown {
  const char* control;
  const char* prompt;  // nullptr: not looked at
  // As with the prompt, nullptr skips the check, while "" demands an empty text.
  const char* before;
  // Compared only when the case has a button to press.
  const char* after;
};

// The windows' own texts; a window whose report gives none keeps the frame's
// ("SUTUN TOPLAMI" after a run, "Kod .. :" before the main units).
TEST_F(ReportWindows, EachWindowShowsItsOwnTexts) {
  // Cadres for the quarterly table and the cadre moves: an administrative title in a department.
  add_book(book_row(2, 1, 1, 2101, 3, 0, 2, 1));
  struct Case {
    const char* name;
    // gen112, gen112e and gen113 take a ScreenContext themselves and are stored directly;
    // declaration functions go through decl().
    Open open;
    std::function<void(QDialog*)> choose;
    // nullptr: the window is opened and looked at but not run.
    const char* accept;
    std::vector<Shown> shown;
    // Compared only if the window has a YAZDIR button; "" then means no tip.
    const char* print_tip;
    bool bar_still = false;  // the bar is not advanced by the run
  };
  // The loop calls the choice without testing it, and an empty std::function would throw, so cases
  // with nothing to pick use this.
  const auto none = [](QDialog*) {};
  // Read a case like this: in gen11 the prompt of DURUM is "Birim ......"; its text is empty at
  // first and "SÜTUN TOPLAMI....." after BKABUL, while TOSA goes from "0 - 0" to "1 - 1".
  const Case cases[] = {
      {"gen11", decl(cadre::gen11_decl), none, "BKABUL",
       {{"DURUM", "Birim ......", "", "SÜTUN TOPLAMI....."}, {"TOSA", nullptr, "0 - 0", "1 - 1"}},
       "Geniş Form Kağıt. Printer ayarları ile oynamayın. Düzeltme yapılmaz..."},
      {"gen21", decl(cadre::gen21_decl), none, "BKABUL",
       {{"DURUM", "Kod ..", "", "SÜTUN TOPLAMI....."}, {"SAYFA", nullptr, "0", "1"}, {"TOPSAY", nullptr, "0", "1"}},
       ""},
      {"gen60", decl(cadre::gen60_decl), [](QDialog* d) { pick_row(d, "UNV_ADI", 101); }, "BKABUL",
       {{"DURUM", "Birim ......", "", "SÜTUN TOPLAMI....."}, {"UNV_ADI", "Unvan ........", nullptr, nullptr},
        {"TOSA", nullptr, "0 - 0", "1 - 1"}},
       ""},
      {"gen44b", decl(cadre::gen44b_decl), [](QDialog* d) { pick_row(d, "FAK_ADI", 2); }, "BHESAP",
       {{"PEPE", " Ünvan ..............", "", "Katıhal---2101---Şef-14"}, {"FAK_ADI", "Ana Birim ......", nullptr, nullptr},
        {"TOSA", "Sayfa  :", "", "1 - 1"}},
       "", true},
      {"kadharek", decl(cadre::kadharek_decl), [](QDialog* d) { pick_row(d, "UNV_KOD", 2101); }, "BKABUL",
       {{"KAD_DER", "Derece ......", "", "14"}, {"HIZ_ADI", " Birim Adı ....", "", "Kapalı Fakülte"},
        {"UNV_KOD", " Ünvan .............", nullptr, nullptr}, {"SAYFA", nullptr, "0", "1"}},
       ""},
      {"sayceta", decl(cadre::sayceta_decl), none, "BKABUL", {{"DURUM", "Birim ...", "", "SÜTUN TOPLAMI....."}}, ""},
      {"gen30", decl(cadre::gen30_decl), none, nullptr, {{"FAK_ADI1", "Fakülte Kod  .... :", nullptr, nullptr}}, ""},
      {"gen3", decl(cadre::gen3_decl), none, "BKABUL", {{"HIZO", nullptr, "", "SUTUN TOPLAMI BULUNUYOR"}}, ""},
      {"gen32", decl(cadre::gen32_decl), none, nullptr, {{"HIZO", "Birim .. :", "", nullptr}}, ""},
      {"gen145", decl(cadre::gen145_decl), none, "BKABUL",
       {{"DURUM", "", "", "SUTUN TOPLAMI"}, {"ANA", "Kod .. :", nullptr, nullptr}, {"SAYFA", nullptr, "0", "1"}}, ""},
      {"fbircin", decl(headcount::fbircin_decl), none, nullptr, {{"FAK_ADI", "Birim .....", nullptr, nullptr}}, ""},
      {"gen112", cadre::gen112, none, "BKABUL", {{"DURUM", nullptr, "", nullptr}, {"TOSA", nullptr, "", "1 - 1"}}, ""},
      {"gen112e", cadre::gen112e, none, "BKABUL", {{"DURUM", nullptr, "", nullptr}, {"TOSA", nullptr, "", "1 - 1"}}, ""},
      {"gen113", cadre::gen113, none, "BKABUL", {{"DURUM", nullptr, "", nullptr}, {"TOSA", nullptr, "", "1 - 1"}}, ""},
      {"cetvel1", decl(cadre::cetvel1_decl), [](QDialog* d) { pick_row(d, "ANA_ADI", 2); }, "BKABUL",
       {{"TOPSAY", nullptr, "", "1"}, {"SAYFA", " Sayfa .... :", "", "1"}}, ""},
      {"gen11z", decl(cadre::gen11z_decl), none, "BKABUL", {{"TOPSAY", nullptr, "0", "1"}}, ""},
      {"fakegi", decl(headcount::fakegi_decl), none, nullptr,
       {{"TOPSAY", "Top. Sayfa.. :", "0", nullptr}, {"SAYFA", " Sayfa .... :", "0", nullptr}}, ""},
      {"gen6", decl(cadre::gen6_decl), none, nullptr,
       {{"TOPSAY", "Toplam Sayfa .......", "0", nullptr}, {"SAYFA", " Sayfa ......................", "0", nullptr}}, ""},
  };
  for (const Case& c : cases) {
    // New for each case and created before the window opens, so that a prompt raised at any point
    // is recorded and shows up in the check after the window.
    ui::ScriptedPrompts prompts;
    with_screen(c.open, [&](QDialog* d) {
      for (const Shown& s : c.shown) {
        // A fatal failure inside this lambda leaves only the lambda, so the remaining windows are
        // still checked.
        ASSERT_TRUE(d->findChild<QWidget*>(s.control)) << c.name << " " << s.control;
        if (s.prompt) EXPECT_EQ(prompt_of(d, s.control), s.prompt) << c.name << " " << s.control;
        // Must be read before the button is pressed, because the run overwrites these texts.
        if (s.before) EXPECT_EQ(text_of(d, s.control), s.before) << c.name << " " << s.control << " before a run";
      }
      if (auto* print = d->findChild<QAbstractButton*>("YAZDIR")) EXPECT_EQ(print->toolTip(), c.print_tip) << c.name;
      if (!c.accept) return;
      // The choice comes before the run: the windows that need a title or unit are given one here.
      c.choose(d);
      press(d, c.accept);
      for (const Shown& s : c.shown)
        if (s.after) EXPECT_EQ(text_of(d, s.control), s.after) << c.name << " " << s.control << " after a run";
      // Set for gen44b alone; for other windows the bar is not looked at.
      if (c.bar_still) EXPECT_EQ(child<QProgressBar>(d, "PB")->value(), 0) << c.name;
      screenshot(d, QString(c.name) + "_run.png");
    });
    // A run must finish without showing any message.
    EXPECT_EQ(prompts.texts(), QStringList{}) << c.name;
  }
}

// The captions of an option group and of a list, where their windows give them.
TEST_F(ReportWindows, OptionAndListCaptions) {
  // The title is part of the group box itself, not a label beside it, so prompt_of() would not
  // find it.
  with_screen(decl(cadre::gen32_decl), [](QDialog* d) { EXPECT_EQ(child<QGroupBox>(d, "TM")->title(), "Kullanılan Sayı"); });
  // egicindu opens its window itself, so it is called directly and not through decl().
  with_screen([](frame::ScreenContext& c) { headcount::egicindu(c); },
              [](QDialog* d) { EXPECT_EQ(prompt_of(d, "LST"), " Eğitim ....."); });
}

}  // namespace
