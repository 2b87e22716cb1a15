/*
 * Opens four list screens by procedure name and types dates into one field of each, first two
 * spellings of 31 February and then a real day. Each run of a bad date has to give one message
 * that names the field and leave the window open, and the real day has to pass without that
 * message.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>

#include "app/every_screen.h"
#include "platform/ui/prompt.h"
#include "tests/support/headcount_staff.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class ImpossibleDates : public HeadcountStaff {
 protected:
  void SetUp() override {
    HeadcountStaff::SetUp();
    app::register_every_screen();
    load_lists();
  }
};

// A date that does not exist, typed with dots or slashes into a screen's date
// field, is refused by the field's name as the screen is run, and a real one is not.
TEST_F(ImpossibleDates, AreRefusedByNameWhereTheyAreTyped) {
  // `run` is the object name of the button pressed, and `said` the whole message, with the field's
  // caption after the colon.
  struct Case {
    const char* procedure;
    const char* field;
    const char* run;
    const char* said;
  };
  const Case cases[] = {
      {"gordok", "BIT", "BKABUL", "Tarih hatalı : Görev Tarihleri"},
      {"gorbas", "TAR1", "BKABUL", "Tarih hatalı : Göreve Başlama Tarihi"},
      {"idater", "TR2", "BBUL", "Tarih hatalı : Tarih"},
      {"akdter", "TR1", "BBUL", "Tarih hatalı : Tarih"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.procedure);
    // Set inside the window's steps, so a screen that never comes up fails below instead of
    // skipping its checks.
    bool shown = false;
    with_screen([&](frame::ScreenContext& context) { ASSERT_TRUE(frame::open_screen(c.procedure, context)); },
                [&](QDialog* d) {
                  shown = true;
                  for (const char* typed : {"31.02.2026", "31/02/2026"}) {
                    // Comparing the whole list means exactly one message per press: a second one
                    // fails too.
                    ui::ScriptedPrompts prompts({ui::Answer::Yes});
                    auto* field = child<QLineEdit>(d, c.field);
                    field->clear();
                    type_keys(field, typed);
                    press(d, c.run);
                    EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(c.said)}) << typed;
                    EXPECT_TRUE(d->isVisible()) << typed;
                  }
                  // The real date may lead to other questions, so only the refusal's opening words
                  // are ruled out.
                  ui::ScriptedPrompts prompts({ui::Answer::Yes, ui::Answer::Yes});
                  auto* field = child<QLineEdit>(d, c.field);
                  field->clear();
                  type_keys(field, "28.02.2026");
                  press(d, c.run);
                  for (const QString& said : prompts.texts()) EXPECT_FALSE(said.startsWith("Tarih hatalı")) << said.toStdString();
                });
    EXPECT_TRUE(shown);
  }
}

}  // namespace
