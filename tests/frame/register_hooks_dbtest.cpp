/*
 * Runs a register over fborc against a test database and checks when its declaration's hooks are
 * called. The fixture builds one declaration whose write hook adds an fsb row in the register's
 * transaction and whose after-write hook counts finished writes. The tests adjust that declaration
 * first and then build a Register or RegisterScreen from it. Scripted prompts stand in for the
 * user, so the messages shown, the return codes and the stored rows can be compared.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>

#include "frame/register_frame.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "tests/support/rights.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// A register over fborc whose hook writes a companion row in fsb.
class RegisterHooks : public ::testing::Test {
 protected:
  void SetUp() override {
    state.UAD = "memur";
    state.user_main_unit = 99;
    state.user_sub_unit = 2;
    state.rights = all_rights();
    decl.table = &schema::Fborc::def();
    decl.title = "DENEME";
    decl.rights_group = 13;
    decl.columns = {{ui::column("SICIL", 6), "SIC_NUM", {}}};
    // The kind is recorded before the failure switch is looked at, so a refused write is still
    // listed in kinds. A non-zero return makes the register give up the row as well, and that code
    // becomes the result of the caller's write.
    decl.write_hook = [this](db::Database& d, frame::WriteKind kind, const db::Record& as_read,
                             const db::Record& row) {
      kinds.push_back(kind);
      EXPECT_TRUE(d.in_transaction());
      EXPECT_EQ(as_read.value("SIC_NUM"), row.value("SIC_NUM"));
      if (fail_hook) {
        ui::message("companion failed");
        return 40;
      }
      schema::Fsb companion;
      companion.SIC_NUM = row.value("SIC_NUM").toLongLong();
      // The call count serves as the day, so an add, a change and a remove leave companions dated
      // 1, 2 and 3 January 2000 for the same SIC_NUM instead of three equal rows.
      companion.BAS_TAR = QDate(2000, 1, int(kinds.size()));
      return d.add(companion);
    };
    decl.after_write = [this](frame::Register&, frame::WriteKind, const db::Record&) { ++committed; };
  }
  db::Record row_of(qint64 sic) {
    schema::Fborc b;
    b.SIC_NUM = sic;
    b.BOR_KOD = 1;
    b.BAS_TAR = QDate(2001, 2, 3);
    return b.record();
  }

  TestDb t;
  frame::LoginState state;
  frame::RegisterDecl decl;
  std::vector<frame::WriteKind> kinds;
  bool fail_hook = false;
  int committed = 0;
};

TEST_F(RegisterHooks, TheCompanionIsWrittenWithTheRowOrNeither) {
  frame::Register reg(decl, t.db(), state);
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  db::Record r = row_of(7);
  ASSERT_EQ(reg.add(r), 0);
  db::Record changed = r;
  changed.set("GUN", 3);
  ASSERT_EQ(reg.change(r, changed), 0);
  ASSERT_EQ(reg.remove(changed), 0);
  EXPECT_EQ(kinds, (std::vector<frame::WriteKind>{frame::WriteKind::add, frame::WriteKind::change,
                                                  frame::WriteKind::remove}));
  EXPECT_EQ(committed, 3);
  // Counted over a second connection, so that the rows are seen from outside the session that
  // wrote them. The remove leaves a companion too, hence three.
  EXPECT_EQ(t.connect_again()->rows<schema::Fsb>().size(), 3u);
  EXPECT_EQ(prompts.texts(), QStringList{"Silinmesinden Eminmisiniz..!"});

  // A failing companion takes the row back and is reported once, by itself.
  fail_hook = true;
  prompts.clear();
  db::Record other = row_of(8);
  // The hook's 40 comes back unchanged. The earlier row was already removed, so an empty fborc
  // proves that this insert was undone, and after_write is not reached.
  EXPECT_EQ(reg.add(other), 40);
  EXPECT_EQ(prompts.texts(), QStringList{"companion failed"});
  EXPECT_TRUE(t->rows<schema::Fborc>().empty());
  EXPECT_EQ(committed, 3);
}

TEST_F(RegisterHooks, BeforeLoadCanKeepTheListAndTheFormIsDecorated) {
  schema::Fborc stored;
  stored.SIC_NUM = 5;
  ASSERT_EQ(t->add(stored), 0);
  bool allow = false;
  decl.before_load = [&](frame::RegisterScreen&) { return allow; };
  std::vector<bool> decorated;
  decl.decorate_form = [&](frame::RegisterForm& f) {
    decorated.push_back(f.adding());
    f.layout()->addWidget(new QLabel("own", &f));
  };
  frame::RegisterScreen s(decl, t.db(), state);
  EXPECT_EQ(s.list()->list()->size(), 0) << "the hook refused the fill on opening";
  allow = true;
  s.reload();
  EXPECT_EQ(s.list()->list()->size(), 1);
  allow = false;
  // With the table emptied, a fill that went ahead would show 0 rows; the 1 that remains can only
  // be the old content.
  ASSERT_EQ(t->exec("DELETE FROM fborc"), 0);
  s.reload();
  EXPECT_EQ(s.list()->list()->size(), 1) << "a refused fill leaves the list as it was";

  on_next_dialog([](QDialog* d) { d->reject(); });
  s.on_add();
  s.list()->select_row(0);
  // The list still shows the row deleted above, so it is stored again before the change form is
  // opened on it.
  ASSERT_EQ(t->add(stored), 0);
  on_next_dialog([](QDialog* d) { d->reject(); });
  s.on_change();
  EXPECT_EQ(decorated, (std::vector<bool>{true, false}));
}

// Without the add and change rights: an incomplete row is refused before the
// rights are asked only where the register tests them after the entries.
TEST_F(RegisterHooks, AQuietRefusalComesBeforeOrAfterTheRights) {
  decl.refuse_quietly = [](const db::Record& r, bool) { return r.value("SIC_NUM").toLongLong() == 0; };
  // The group matches decl.rights_group. The flags stand for view, add, change and delete, so
  // "1001" withholds just the two rights under test.
  state.rights = rights_with(13, "1001");
  const struct {
    frame::RightCheck at;
    qint64 sic;
    QStringList add, change;
  } cases[] = {
      {frame::RightCheck::at_accept, 0, {"Kayıt ekleme hakkınız yok.."}, {"Kayıt düzeltme hakkınız yok.."}},
      {frame::RightCheck::after_entries, 0, {}, {}},
      {frame::RightCheck::after_entries, 7, {"Kayıt ekleme hakkınız yok.."}, {"Kayıt düzeltme hakkınız yok.."}},
      {frame::RightCheck::after_checks, 0, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.at) * 1000 + c.sic);
    decl.add_right = decl.change_right = c.at;
    frame::Register reg(decl, t.db(), state);
    ui::ScriptedPrompts prompts;
    db::Record r = row_of(c.sic);
    EXPECT_NE(reg.add(r), 0);
    EXPECT_EQ(prompts.texts(), c.add);
    prompts.clear();
    db::Record changed = r;
    EXPECT_NE(reg.change(r, changed), 0);
    EXPECT_EQ(prompts.texts(), c.change);
  }
  EXPECT_TRUE(t->rows<schema::Fborc>().empty());
}

}  // namespace
