// Every screen the menu, the popup menus and other screens' buttons open goes through the
// screen registry, and the registry opens it only with its right: a flag that is not "1"
// never opens anything, and a refused open shows nothing.
#include <gtest/gtest.h>

#include <map>

#include "frame/screen_registry.h"
#include "platform/ui/prompt.h"
#include "app/every_screen.h"
#include "tests/support/test_db.h"

namespace {

frame::Rights rights_of(const QString& screen, const QString& programs) { return frame::Rights::from_strings(&screen, &programs); }

// Every screen as the program registers it, each standing in for by a recorder while the
// test runs, so a screen let through is seen without its window coming up.
class EveryScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    app::register_every_screen();
    screens = frame::registered_screens();
    for (const QString& p : screens) {
      real[p] = *frame::find_screen(p);
      frame::register_screen(p, [this, p](frame::ScreenContext&, qint64) { opened << p; });
    }
  }
  void TearDown() override {
    for (const auto& [p, run] : real) frame::register_screen(p, run);
  }
  QStringList opened_with(const frame::Rights& rights) {
    opened.clear();
    state.rights = rights;
    frame::ScreenContext c{t.db(), state, nullptr};
    for (const QString& p : screens) frame::open_screen(p, c, 11);
    return opened;
  }
  QStringList free_screens() const {
    QStringList out;
    for (const QString& p : screens)
      if (const frame::OpenRight* r = frame::open_right(p); r && r->free) out << p;
    return out;
  }

  testing_support::TestDb t;
  frame::LoginState state;
  QStringList screens, opened;
  std::map<QString, frame::ScreenProcedure> real;
};

TEST_F(EveryScreen, DeclaresItsOpenRight) {
  ASSERT_GT(screens.size(), 80);
  for (const QString& p : screens) EXPECT_TRUE(frame::open_right(p)) << p.toStdString() << " opens for nobody";
  // The finder and the directory lead to other screens and change nothing; perhak shows the user's own rights.
  for (const char* p : {"perbul", "fihrist", "perhak"}) EXPECT_TRUE(free_screens().contains(p)) << p;
  for (const char* p : {"pnk", "qpr", "egitek", "asker", "qterk", "izin", "psak", "fsenaid"})
    EXPECT_FALSE(free_screens().contains(p)) << p;
}

TEST_F(EveryScreen, OpensOnlyWithAFlagThatIsOne) {
  const int g = frame::Rights::groups, k = frame::Rights::programs;
  struct Case {
    const char* what;
    QString screen, programs;
  } cases[] = {
      {"every group 0000, every program flag 0", QString("0000").repeated(g), QString(k, '0')},
      {"no rights rows at all", QString(), QString()},
      {"strings that end early", QString("0"), QString("0")},
      {"every flag a character other than 1", QString("XXXX").repeated(g), QString(k, 'X')},
  };
  for (const Case& c : cases) {
    ui::ScriptedPrompts prompts;
    EXPECT_EQ(opened_with(rights_of(c.screen, c.programs)).join(' '), free_screens().join(' ')) << c.what;
    EXPECT_EQ(prompts.texts(), QStringList{}) << c.what << ": a refused open says nothing";
  }
  // Each screen opens with its right alone: one of its groups' open flag or one of its program flags.
  EXPECT_EQ(opened_with(rights_of(QString("1111").repeated(g), QString(k, '1'))).join(' '), screens.join(' '));
  for (const QString& p : screens) {
    const frame::OpenRight* r = frame::open_right(p);
    if (!r || r->free) continue;
    QString hak = QString("0111").repeated(g), programs(k, '0');
    if (!r->groups.empty()) hak[(r->groups.front() - 1) * 4] = '1';
    else programs[r->programs.front() - 1] = '1';
    EXPECT_TRUE(opened_with(rights_of(hak, programs)).contains(p)) << p.toStdString();
  }
}

// A screen that opens on a group's "1" may still write nothing: every write flag that is not
// "1" refuses, with the refusal texts of the rights model.
TEST_F(EveryScreen, AWriteFlagThatIsNotOneRefuses) {
  const int g = frame::Rights::groups;
  for (const QString& hak : {QString("1X00").repeated(g), QString("1"), QString("1   ").repeated(g)}) {
    state.rights = rights_of(hak, QString());
    ui::ScriptedPrompts prompts;
    for (int n = 1; n <= g; ++n) {
      EXPECT_FALSE(frame::check_add_right(state, n)) << n;
      EXPECT_FALSE(frame::check_change_right(state, n)) << n;
      EXPECT_FALSE(frame::check_delete_right(state, n)) << n;
    }
    EXPECT_EQ(prompts.texts().count("Kayıt ekleme hakkınız yok.."), g) << hak.left(4).toStdString();
    EXPECT_EQ(prompts.texts().count("Kayıt düzeltme hakkınız yok.."), g);
    EXPECT_EQ(prompts.texts().count("Kayıt silme hakkınız yok.."), g);
  }
}

}  // namespace
