/*
 * Checks the form window's common behaviour against a test database: whose number a user may
 * choose, what an entered number selects, and when arrow keys move the focus. Dialogs run modally,
 * so their steps are queued with on_next_dialog before the window opens and end by rejecting it.
 * One test walks through the newly registered form and letter screens and records what they open
 * for a refused person.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "forms/form_window.h"
#include "forms/screens.h"
#include "frame/popup_menu.h"
#include "frame/screen_registry.h"
#include "letters/letter_window.h"
#include "letters/printed_letter.h"
#include "letters/screens.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Person 31 has a cadre in unit 5 and person 41 in unit 8, so a user limited to unit 5 may choose
// the first and not the second. The lists are loaded last, once the rows exist.
class FormFrame : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_unit(5, 0, 0, "Fakülte");
    add_person(31, "31313131310", "Can", "Öz");
    add_cadre(31, 5, 5, 50);
    add_person(41, "41414141410", "Deniz", "Kaya");
    add_cadre(41, 8, 8, 50);
    load_lists();
  }
  // A bare window of the frame: what it selects is recorded.
  void run(const forms::FormDecl& decl, const std::function<void(forms::FormWindow*)>& steps) {
    auto ctx = context();
    forms::FormWindow w(decl, ctx);
    w.on_select = [this](qint64 n) { selected.push_back(n); };
    // Must be queued before exec(), which blocks until the dialog closes; the reject() after the
    // steps lets it return.
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<forms::FormWindow*>(d));
      d->reject();
    });
    w.exec();
  }
  std::vector<qint64> selected;
};

TEST_F(FormFrame, TheStaffRuleOfATypedNumber) {
  struct Case {
    bool whole_university;
    qint64 sic_num;
    bool allowed;
  } cases[] = {{true, 41, true}, {true, 999, true}, {false, 31, true}, {false, 41, false}, {false, 0, true}};
  for (const Case& c : cases) {
    // The state is narrowed from the third row on and not widened again, so the whole-university
    // rows have to stay first. Number 0 is allowed even to a unit user.
    if (!c.whole_university) unit_user(5, 0);
    EXPECT_EQ(forms::may_choose(state, c.sic_num), c.allowed) << c.whole_university << " " << c.sic_num;
  }
}

// A clerk of main unit 5 types the number of a person of another unit into a form or
// letter window: it is refused, and then no popup entry, person button or output of the
// window acts on that person.
TEST_F(FormFrame, ARefusedNumberIsActedOnByNoPopupEntryOrButtonOfAnyFormOrLetterWindow) {
  add_person(777, "77777777770", "Başka", "Birim");
  add_cadre(777, 8, 8, 50);
  frame::build_popup_menu_texts(state);
  // Names registered up to here are taken out below, which leaves the screens that the two calls
  // add.
  const QStringList before = frame::registered_screens();
  forms::register_screens();
  letters::register_screens();
  QStringList windows = frame::registered_screens();
  for (const QString& p : before) windows.removeAll(p);
  ASSERT_GE(windows.size(), 20);
  std::vector<std::pair<QString, qint64>> opened;
  QStringList targets{"ayri", "fkar", "perbul", "pdef"};
  for (const frame::PersonEntry& e : frame::person_entries()) targets << QString::fromUtf8(e.procedure);
  // Recorders stand in for the screens that a popup entry or person button could open. They are
  // registered after the window list is taken, so they do not widen it.
  for (const QString& procedure : targets)
    frame::register_screen(procedure, [&opened, procedure](frame::ScreenContext&, qint64 n) { opened.push_back({procedure, n}); });
  const char* buttons[] = {"BBUL", "BNUFUS", "BEGITIM", "BKADRO", "BASKER", "BAYRI", "BFSEN", "BKOY", "BFKAR",
                           "BWORD", "BEXCEL", "BEXCEL1", "BEXCEL2", "BHPASPORT1", "BHPASPORT2"};
  unit_user(5, 0);
  const QString refusal = "Bu personel sizin bölümünüze kayıtlı değil..";
  int frames = 0, popups = 0;
  for (const QString& procedure : windows) {
    ui::ScriptedPrompts prompts;
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      QWidget* field = d->findChild<QWidget*>("SIC_NUM");
      auto* pop = d->findChild<QPushButton*>("BPOP");
      // Windows without a number field or an enabled popup button have nothing to try and are
      // closed at once.
      if (!field || !pop || !pop->isEnabled()) return d->reject();
      const bool frame = dynamic_cast<forms::FormWindow*>(d) || dynamic_cast<letters::LetterWindow*>(d) ||
                         dynamic_cast<letters::PrintedLetterWindow*>(d);
      if (frame) {
        ++frames;
        enter(d, "SIC_NUM", "777");
        EXPECT_TRUE(prompts.texts().contains(refusal)) << procedure.toStdString();
      }
      type(d, "SIC_NUM", "777");
      ++popups;
      for (const frame::PersonEntry& e : frame::person_entries()) {
        // The choice is queued before the press because the menu opens during it.
        choose_in_next_menu(QString::fromUtf8(e.caption));
        press(d, "BPOP");
      }
      if (frame)
        for (const char* name : buttons)
          if (auto* b = d->findChild<QPushButton*>(name); b && b->isEnabled()) press(d, name);
      QApplication::processEvents();
      d->reject();
    });
    frame::open_screen(procedure, ctx);
    for (const auto& [screen, n] : opened) EXPECT_NE(n, 777) << procedure.toStdString() << " opened " << screen.toStdString();
    opened.clear();
    const QStringList written = QDir(output_folder()).entryList(QDir::Files).filter("777");
    EXPECT_TRUE(written.isEmpty()) << procedure.toStdString() << ": " << written.join(" ").toStdString();
  }
  // These lower bounds keep the test from passing when the early return above skipped the windows.
  EXPECT_GE(frames, 21) << "the form, letter and printed-letter windows were reached";
  EXPECT_GE(popups, frames);
}

TEST_F(FormFrame, NumberEntryWithoutFindButton) {
  forms::FormDecl decl;
  decl.procedure = "senuye";
  decl.title = "Sendika Üyeliği";
  decl.chooser = forms::Chooser::number_entry;
  decl.find_button = false;
  unit_user(5, 0);
  ui::ScriptedPrompts prompts;
  run(decl, [&](forms::FormWindow* w) {
    EXPECT_EQ(w->findChild<QPushButton*>("BBUL"), nullptr);
    enter(w, "SIC_NUM", "31");
    // The refusal is decided without a statement to the database. 41 is missing from the selected
    // numbers below, while the empty entry arrives there as 0.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { enter(w, "SIC_NUM", "41"); }));
    enter(w, "SIC_NUM", "");  // the staff list's blank row
  });
  EXPECT_EQ(selected, (std::vector<qint64>{31, 0}));
  EXPECT_EQ(prompts.texts(), QStringList{"Bu personel sizin bölümünüze kayıtlı değil.."});
}

TEST_F(FormFrame, ArrowKeysMoveOnlyWhereTheScreenSaysSo) {
  for (bool arrows : {true, false}) {
    forms::FormDecl decl;
    decl.procedure = "ast";
    decl.title = "Askerlik Sevk Tehiri";
    decl.arrow_keys = arrows;
    run(decl, [&](forms::FormWindow* w) {
      QLineEdit* number = child<QLineEdit>(w, "SIC_NUM");
      // A widget has focus only in the active window, so the window is activated and events are
      // processed before the key is sent.
      QApplication::setActiveWindow(w);
      number->setFocus();
      QApplication::processEvents();
      ASSERT_TRUE(number->hasFocus());
      key(number, Qt::Key_Down);
      EXPECT_EQ(number->hasFocus(), !arrows) << arrows;
    });
  }
}

}  // namespace
