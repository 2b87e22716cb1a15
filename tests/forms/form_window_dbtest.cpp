#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "forms/form_window.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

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
  void run(const forms::FormSpec& decl, const std::function<void(forms::FormWindow*)>& steps) {
    auto ctx = context();
    forms::FormWindow w(decl, ctx);
    w.on_select = [this](qint64 n) { selected.push_back(n); };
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
    if (!c.whole_university) unit_user(5, 0);
    EXPECT_EQ(forms::may_choose(state, c.sic_num), c.allowed) << c.whole_university << " " << c.sic_num;
  }
}

TEST_F(FormFrame, NumberEntryWithoutFindButton) {
  forms::FormSpec decl;
  decl.procedure = "senuye";
  decl.title = "Sendika Üyeliği";
  decl.chooser = forms::Chooser::number_entry;
  decl.find_button = false;
  unit_user(5, 0);
  ui::ScriptedPrompts prompts;
  run(decl, [&](forms::FormWindow* w) {
    EXPECT_EQ(w->findChild<QPushButton*>("BBUL"), nullptr);
    enter(w, "SIC_NUM", "31");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { enter(w, "SIC_NUM", "41"); }));
    enter(w, "SIC_NUM", "");  // the staff list's blank row
  });
  EXPECT_EQ(selected, (std::vector<qint64>{31, 0}));
  EXPECT_EQ(prompts.texts(), QStringList{"Bu personel sizin bölümünüze kayıtlı değil.."});
}

TEST_F(FormFrame, ArrowKeysMoveOnlyWhereTheScreenSaysSo) {
  for (bool arrows : {true, false}) {
    forms::FormSpec decl;
    decl.procedure = "ast";
    decl.title = "Askerlik Sevk Tehiri";
    decl.arrow_keys = arrows;
    run(decl, [&](forms::FormWindow* w) {
      QLineEdit* number = child<QLineEdit>(w, "SIC_NUM");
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
