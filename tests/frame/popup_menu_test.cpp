/*
 * Exercises the popup menus of the list screens, from the menu text with its captions and picture
 * markers to the action an entry sets off. parse_popup_text numbers the entries, run_popup_entry
 * acts on a number, and build_popup_menu makes a QMenu of the same text. Entries such as "Ekle" go
 * to the callbacks of the PopupHost, while those about a person open a registered screen for the
 * selected row if the rights allow it. The fixture records button presses and opened screens, so a
 * test can see what acted.
 */
#include "frame/popup_menu.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTemporaryDir>

#include "frame/screen_registry.h"
#include "platform/ui/prompt.h"

namespace {

using namespace frame;

QString programs(std::initializer_list<int> on) {
  // Flags are numbered from 1 and the string from 0, so each number has to lie between 1 and
  // Rights::programs.
  QString s(Rights::programs, QLatin1Char(' '));
  for (int k : on) s[k - 1] = QLatin1Char('1');
  return s;
}

// The first entry with exactly this caption counts, and blanks matter: "Görev " with its trailing
// blank is not "Görev". Without a match the result is -1.
int index_of(const QString& text, const QString& caption) {
  for (const PopupEntry& e : parse_popup_text(text))
    if (e.caption == caption) return e.index;
  return -1;
}

class PopupMenu : public ::testing::Test {
 protected:
  // Registering just pnk and qpr here leaves an entry such as "Egitim" without a screen, which the
  // tests rely on.
  void SetUp() override {
    int code = 0;
    db_ = db::Database::open("sqlite:" + dir_.path() + "/p.db", db::OpenMode::MayCreate, &code, nullptr);
    ASSERT_TRUE(db_);
    give({211, 212, 235});
    // Screens of later subsystems, as they would register themselves.
    for (const char* p : {"pnk", "qpr"})
      register_screen(p, [this, p](ScreenContext&, qint64 sic) { opened.push_back({p, sic}); });
    host.add = [this] { pressed << "add"; };
    host.change = [this] { pressed << "change"; };
    host.remove = [this] { pressed << "delete"; };
    host.print = [this] { pressed << "print"; };
    // Reads the member at the time of the call, so a test can change the selection after the host
    // is set up.
    host.selected_sic_num = [this] { return selected; };
  }
  void give(std::initializer_list<int> flags) {
    const QString p = programs(flags);
    state.rights = Rights::from_strings(nullptr, &p);
  }
  ScreenContext context() { return {*db_, state, nullptr}; }

  // Declared before db_ because members are destroyed in reverse order: the database is released
  // first and its folder removed afterwards.
  QTemporaryDir dir_;
  std::unique_ptr<db::Database> db_;
  LoginState state;
  PopupHost host;
  std::optional<qint64> selected = 4711;
  QStringList pressed;
  std::vector<std::pair<QString, qint64>> opened;
};

TEST_F(PopupMenu, TheThreeTextsAreBuiltAsTheListScreensExpectThem) {
  build_popup_menu_texts(state);
  EXPECT_EQ(state.popup_menu_short,
            "[31848(c:\\windows\\system32\\ekle.jpg)] Ekle|[31848(c:\\windows\\system32\\duzelt.jpg)] Düzelt|"
            "[31848(c:\\windows\\system32\\sil.jpg)] Sil|[31848(c:\\windows\\system32\\yaz.jpg)] Yaz|-|");
  EXPECT_TRUE(state.popup_menu_long.startsWith(state.popup_menu_short + "[31848(c:\\windows\\system32\\kadro.jpg)] Kadro|"));
  EXPECT_TRUE(state.popup_menu_long.endsWith("[31848(c:\\windows\\system32\\grv1.jpg)] Görev"));
  EXPECT_TRUE(state.popup_menu_records.startsWith("[31848(c:\\windows\\system32\\yaz.jpg)] Yaz|-|"));
  EXPECT_TRUE(state.popup_menu_records.contains("[31848(c:\\windows\\system32\\grv1.jpg)] Görev |"));
  EXPECT_TRUE(state.popup_menu_records.endsWith("[31848(c:\\windows\\system32\\izin.jpg)] Izin"));

  struct Case {
    const QString* text;
    const char* caption;
    int index;
  };
  // Separators take no number: in the long text "Yaz" is 4 and "Kadro", after the "-", is 5. In
  // the records text "Kadro" is 2, so an index is good only together with the text it came from.
  const Case cases[] = {
      {&state.popup_menu_short, "Yaz", 4},        {&state.popup_menu_long, "Kadro", 5},
      {&state.popup_menu_long, "13b4 Görevlendirme", 15}, {&state.popup_menu_long, "Görev", 19},
      {&state.popup_menu_records, "Kadro", 2},   {&state.popup_menu_records, "Görev ", 16},
      {&state.popup_menu_records, "Izin", 18},
  };
  for (const Case& c : cases) EXPECT_EQ(index_of(*c.text, QString::fromUtf8(c.caption)), c.index) << c.caption;
  EXPECT_EQ(parse_popup_text(state.popup_menu_long).size(), 19u);
  EXPECT_EQ(parse_popup_text(state.popup_menu_records).size(), 18u);
}

TEST_F(PopupMenu, ScreenEntriesActAsTheHostsButtons) {
  ScreenContext ctx = context();
  const QString text = popup_menu_short_text();
  // Starts at 0, which belongs to no entry: five calls make four presses.
  for (int i = 0; i <= 4; ++i) run_popup_entry(text, i, host, state, &ctx);
  EXPECT_EQ(pressed, (QStringList{"add", "change", "delete", "print"}));

  // A host without a print leaves "Yaz" disabled and doing nothing.
  pressed.clear();
  host.print = nullptr;
  EXPECT_FALSE(run_popup_entry(popup_menu_records_text(), 1, host, state, &ctx));
  EXPECT_TRUE(pressed.isEmpty());
}

TEST_F(PopupMenu, PersonEntriesNeedASelectedRowTheirFlagAndABuiltScreen) {
  ui::ScriptedPrompts prompts;
  ScreenContext ctx = context();
  const QString text = popup_menu_long_text();
  struct Case {
    const char* caption;
    std::optional<qint64> row;
    std::initializer_list<int> flags;
    bool opens;
  };
  const Case cases[] = {
      {"Nufus", 4711, {211}, true},
      {"Nufus", std::nullopt, {211}, false},  // empty list
      {"Nufus", 4711, {212}, false},          // flag 211 blank
      {"Kadro", 4711, {212}, true},
      {"Kadro", std::nullopt, {212}, false},
      {"Egitim", 4711, {220}, false},  // its screen is not built
  };
  for (const Case& c : cases) {
    opened.clear();
    selected = c.row;
    give(c.flags);
    const int index = index_of(text, QString::fromUtf8(c.caption));
    PopupEntry e{index, QString::fromUtf8(c.caption)};
    // The question and the action have to agree in each case, or a menu could offer an entry that
    // then does nothing.
    EXPECT_EQ(popup_entry_allowed(e, host, state, &ctx), c.opens) << c.caption;
    EXPECT_EQ(run_popup_entry(text, index, host, state, &ctx), c.opens) << c.caption;
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.caption;
    if (c.opens && !opened.empty()) {
      EXPECT_EQ(opened[0].second, 4711) << c.caption;
    }
  }
  // Refused entries stay silent: no message is shown for a missing row, right or screen.
  EXPECT_TRUE(prompts.shown().empty());

  // Without a context (a register screen's short menu) no person entry acts.
  give({211});
  selected = 4711;
  EXPECT_FALSE(run_popup_entry(text, index_of(text, "Nufus"), host, state, nullptr));
  // A screen may leave an entry unmapped.
  host.ignored = QStringList{"Nufus"};
  EXPECT_FALSE(run_popup_entry(text, index_of(text, "Nufus"), host, state, &ctx));
}

TEST_F(PopupMenu, TheCadreLedgerEntryActsOnlyWhereTheScreenMapsIt) {
  ScreenContext ctx = context();
  const QString text = popup_menu_records_text();
  const int ledger = index_of(text, "Kadro defteri");
  // The fixture has given flag 235, so it is the absent callback that stops the entry here.
  EXPECT_FALSE(run_popup_entry(text, ledger, host, state, &ctx));
  int ledgers = 0;
  host.cadre_ledger = [&ledgers] { ++ledgers; };
  EXPECT_TRUE(run_popup_entry(text, ledger, host, state, &ctx));
  give({211});  // 235 taken away
  EXPECT_FALSE(run_popup_entry(text, ledger, host, state, &ctx));
  EXPECT_EQ(ledgers, 1);
  // The ledger runs through the host's callback and not through the screen registry.
  EXPECT_TRUE(opened.empty());
}

TEST_F(PopupMenu, TheBuiltMenuShowsWhatWouldActAndRunsItsEntry) {
  ScreenContext ctx = context();
  selected = 321;
  // The menu is built without a parent, so the unique_ptr is its owner.
  std::unique_ptr<QMenu> menu(build_popup_menu(popup_menu_long_text(), host, state, &ctx, nullptr));
  QStringList enabled, not_built;
  QAction* nufus = nullptr;
  int separators = 0;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) {
      ++separators;
      continue;
    }
    if (a->isEnabled()) enabled << a->text();
    if (a->toolTip() == "Henüz yok") not_built << a->text();
    if (a->text() == "Nufus") nufus = a;
  }
  EXPECT_EQ(separators, 1);
  // Kadro goes by flag 212 and Nufus by 211, both given in SetUp, and a row is selected; the first
  // four have their callbacks in the host.
  EXPECT_EQ(enabled, (QStringList{"Ekle", "Düzelt", "Sil", "Yaz", "Kadro", "Nufus"}));
  EXPECT_TRUE(not_built.contains("Egitim"));
  EXPECT_FALSE(not_built.contains("Kadro"));
  ASSERT_NE(nufus, nullptr);
  nufus->trigger();
  EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"pnk", 321}}));
}

}  // namespace
