// Who may change accounts and rights: levels, the rights group's flags as stored
// at the time of the write, rows left behind by a name, one's own account and the
// last account that can still administer the others; and the flags that guard the
// version register and the outbox browser.
#include <gtest/gtest.h>

#include <functional>

#include "frame/outbox.h"
#include "frame/passwords.h"
#include "frame/rights_admin.h"
#include "frame/startup.h"
#include "frame/user_admin.h"
#include "frame/ver_screen.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "tests/support/rights.h"
#include "tests/support/test_db.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;
using namespace frame;

namespace {

// Builds a rights string in which group n has the four given flags and the other groups repeat
// rest. The flags stand for open, add, change and delete, in that order, starting at (n - 1) * 4:
// with_group(5, "1011") sets characters 16 to 19 and takes away add.
QString with_group(int n, const QString& flags, QChar rest = QLatin1Char('1')) {
  QString s(screen_rights_length, rest);
  s.replace((n - 1) * 4, 4, flags);
  return s;
}

const QString all_screens(screen_rights_length, QLatin1Char('1'));

// Fixture with two accounts, admin at level 90 and ali at level 50, both holding every screen
// flag. Its helpers set a scene by writing rows directly and read them back afterwards, so the
// checks do not lean on the guarded functions under test.
class AccountGuards : public ::testing::Test {
 protected:
  void SetUp() override {
    account("admin", 90, 99, 2, all_screens);
    account("ali", 50, 12, 3, all_screens);
  }
  // An account with a password and its rights rows.
  void account(const QString& name, int level, qint64 ana, qint64 alt, const QString& screen) {
    store_account(t.db(), name, level, ana, alt);
    // Reads the stored row back first, because put takes the old row and the new one; just the
    // password differs between them.
    schema::Usr u = usr(name);
    schema::Usr with_password = u;
    with_password.PAS = hash_password("Eski-1");
    ASSERT_EQ(t->put(u, with_password), 0);
    store_rights(t.db(), name, screen);
  }
  // The operator as the login left him: his rights copied from the database now.
  LoginState login(const QString& name) {
    LoginState s;
    s.UAD = name;
    s.program_number = 1;
    schema::Usr u;
    u.PKOD = 1;
    u.AD = name;
    EXPECT_EQ(t->get(u), 0);
    s.user_level = int(u.ST);
    s.user_main_unit = u.UANA;
    s.user_sub_unit = u.UALT;
    // This is a copy taken now. Later changes to the tables do not reach it, which the test on
    // revoked flags uses to give an operator outdated rights.
    s.rights = load_user_rights(t.db(), name);
    return s;
  }
  // Writes the row directly, past the checks on who may grant what, to play a change made by
  // somebody else during the operator's session.
  void set_screen_rights(const QString& name, const QString& hak) {
    schema::Phak h;
    h.AD = name;
    ASSERT_EQ(t->get(h), 0);
    schema::Phak now = h;
    now.HAK = hak;
    ASSERT_EQ(t->put(h, now), 0);
  }
  schema::Usr usr(const QString& name) {
    schema::Usr u;
    u.PKOD = 1;
    u.AD = name;
    EXPECT_EQ(t->get(u), 0) << name.toStdString();
    return u;
  }
  // A dash means that there is no rights row at all, which keeps that case apart from a row whose
  // flags are zero.
  QString screen_rights(const QString& name) {
    schema::Phak h;
    h.AD = name;
    return t->get(h) == 0 ? h.HAK : QStringLiteral("-");
  }
  QString program_rights(const QString& name) {
    schema::Phprg g;
    g.AD = name;
    return t->get(g) == 0 ? g.HAK : QStringLiteral("-");
  }
  TestDb t;
};

const QString higher_rights = "Yetki düzeyi sizinkinden yüksek olan bir kullanıcının haklarını değiştiremezsiniz...";
const QString last_one = "Kullanıcıları ve haklarını yönetebilen son hesap budur; bu değişiklik yapılamaz..";

// Each write is refused with its text and leaves the accounts and rights as they were.
TEST_F(AccountGuards, RightsAndAccountWritesThatAreRefused) {
  account("memur", 50, 99, 2, all_screens);                                 // group 37 held, level 50
  account("sef", 88, 99, 2, with_group(rights_screen_group, "1000"));       // level 88, the group only opened
  // Level 90 alone does not make denetci an administrator of the others, since the open and add
  // flags are missing. memur holds every flag but at level 50, and does not count either, so admin
  // is the last such account until ikinci is added.
  account("denetci", 90, 99, 2, with_group(rights_screen_group, "0011"));   // may change and delete, not add
  // write brings differing results down to one answer, true when something was stored: the switch
  // functions convert to bool, while saving and deleting return 0 on success.
  struct Case {
    const char* what;
    const char* op;
    std::function<bool(const LoginState&)> write;  // true when it was written
    QString refusal;
  } cases[] = {
      {"a level-50 editor zeroes a level-90 account's screen flags", "memur",
       [&](const LoginState& op) { return bool(switch_user_screen_flag(t.db(), op, "admin", 1, 1)); }, higher_rights},
      {"... its program flags", "memur",
       [&](const LoginState& op) { return bool(switch_account_program_flag(t.db(), op, "admin", 3)); },
       higher_rights},
      {"... copies his own program flags over them", "memur",
       [&](const LoginState& op) { return copy_program_rights(t.db(), op, "ali", "admin"); }, higher_rights},
      {"... deletes its rights row", "memur",
       [&](const LoginState& op) { return remove_screen_rights(t.db(), op, "admin", false) == 0; }, higher_rights},
      {"... through the rights form", "memur",
       [&](const LoginState& op) {
         UserRightsEditor e(t.db(), op);
         e.open_user("admin");
         return e.switch_screen_flag(37, 3);
       },
       higher_rights},
      {"a level-88 clerk without the group's change flag resets a peer's password", "sef",
       [&](const LoginState& op) {
         // The stored row goes in as both the old and the new one, so the password is all that
         // would change. sef outranks ali, 88 to 50, so the refusal comes from the missing change
         // flag and not from the level.
         schema::Usr ali = usr("ali");
         return save_user(t.db(), op, &ali, ali, "Yeni-1") == 0;
       },
       "Kayıt düzeltme hakkınız yok.."},
      {"... makes an account", "sef",
       [&](const LoginState& op) {
         schema::Usr u;
         u.AD = "yeni";
         u.ST = 50;
         u.UANA = 12;
         u.UALT = 3;
         u.CAL_DUR = "1";
         return save_user(t.db(), op, nullptr, u, "Yeni-1") == 0;
       },
       "Kayıt ekleme hakkınız yok.."},
      {"... deletes one", "sef", [&](const LoginState& op) { return delete_user(t.db(), op, usr("ali"), false) == 0; },
       "Kayıt silme hakkınız yok.."},
      {"nobody deletes the account he is logged in with", "admin",
       [&](const LoginState& op) { return delete_user(t.db(), op, usr("admin"), false) == 0; },
       "Giriş yaptığınız kendi hesabınızı silemezsiniz.."},
      {"nor the last account that administers the others", "denetci",
       [&](const LoginState& op) { return delete_user(t.db(), op, usr("admin"), false) == 0; }, last_one},
      {"nor makes it passive", "denetci",
       [&](const LoginState& op) {
         schema::Usr admin = usr("admin");
         schema::Usr passive = admin;
         passive.CAL_DUR = "0";
         return save_user(t.db(), op, &admin, passive, {}) == 0;
       },
       last_one},
      {"nor switches off its rights group", "denetci",
       [&](const LoginState& op) { return bool(switch_user_screen_flag(t.db(), op, "admin", rights_screen_group, 4)); },
       last_one},
      {"nor deletes its rights row", "denetci",
       [&](const LoginState& op) { return remove_screen_rights(t.db(), op, "admin", false) == 0; }, last_one},
  };
  for (const Case& c : cases) {
    const LoginState op = login(QString::fromLatin1(c.op));
    // Taken before the write, so the comparisons after it catch a change that went through in
    // spite of the refusal text. Each case checks admin, ali and yeni, whichever account it aimed
    // at.
    const QString admin_screen = screen_rights("admin"), admin_program = program_rights("admin");
    const QString ali_hash = usr("ali").PAS;
    // Yes is ready for a question, so a write that does not happen was refused and not cancelled
    // by the operator.
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    EXPECT_FALSE(c.write(op)) << c.what;
    EXPECT_EQ(prompts.last_text(), c.refusal) << c.what;
    EXPECT_EQ(screen_rights("admin"), admin_screen) << c.what;
    EXPECT_EQ(program_rights("admin"), admin_program) << c.what;
    EXPECT_EQ(usr("admin").CAL_DUR, "1") << c.what;
    EXPECT_EQ(usr("ali").PAS, ali_hash) << c.what;
    schema::Usr yeni;
    yeni.PKOD = 1;
    yeni.AD = "yeni";
    EXPECT_EQ(t->get(yeni), db::status::not_found) << c.what;
  }
  // With a second administrator the first may go.
  account("ikinci", 90, 99, 2, all_screens);
  ui::ScriptedPrompts prompts;
  // The same call by denetci was refused above; ikinci, at level 90 with every flag, is what
  // changes the outcome.
  EXPECT_EQ(delete_user(t.db(), login("denetci"), usr("admin"), false), 0) << prompts.texts().join("|").toStdString();
}

TEST_F(AccountGuards, AFlagRevokedAfterLoginCannotBeGrantedBack) {
  account("sef", 88, 99, 2, all_screens);
  const LoginState op = login("sef");  // holds every flag at login
  // Meanwhile the administrator takes the add flag of screen 5 and the rights group's change flag away.
  set_screen_rights("sef", with_group(5, "1011"));
  ui::ScriptedPrompts prompts;
  // The copy from the login still holds the add flag of group 5 while the stored row has 1011, so
  // this refusal shows that the stored row decides. The rights group's own flags are still
  // complete at this point.
  EXPECT_FALSE(switch_user_screen_flag(t.db(), op, "sef", 5, 2)) << "back to himself";
  set_screen_rights("ali", with_group(5, "1000"));
  EXPECT_FALSE(switch_user_screen_flag(t.db(), op, "ali", 5, 2)) << "to a peer";
  EXPECT_EQ(prompts.texts(), QStringList(2, "Sahip olmadığınız bir hakkı veremezsiniz.."));
  EXPECT_EQ(screen_group_of(screen_rights("ali"), 5), "1000");

  // with_group fills the other groups with ones, so group 5 is whole again in the row of sef. What
  // is missing now is the change flag of the rights group, hence the different refusal.
  set_screen_rights("sef", with_group(rights_screen_group, "1101"));
  prompts.clear();
  EXPECT_FALSE(switch_user_screen_flag(t.db(), op, "ali", 5, 2));
  EXPECT_EQ(prompts.texts(), QStringList{"Kayıt düzeltme hakkınız yok.."});
}

TEST_F(AccountGuards, RowsLeftUnderANameReachNoNewAccountOfThatName) {
  // Rows of a name whose account went away outside the program.
  schema::Usr gone = usr("ali");
  // Deleting the account row directly leaves its screen rights behind; the next line makes sure of
  // that, since the test would prove nothing without them.
  ASSERT_EQ(t->del(gone), 0);
  ASSERT_EQ(screen_rights("ali"), all_screens);
  const LoginState op = login("admin");
  ui::ScriptedPrompts prompts;

  // Without an account no first rights row and no program row are made.
  UserRightsEditor first(t.db(), op);
  first.name = "kimse";
  EXPECT_FALSE(first.give_first_rights());
  UserRightsEditor program(t.db(), op);
  program.name = program.program_user = "kimse";
  // Loading the list gives the second of the three messages, because kimse has no program row; the
  // switch then gives the third.
  program.load_program_list();
  EXPECT_FALSE(program.switch_program_flag(3));
  EXPECT_EQ(screen_rights("kimse"), "-");
  EXPECT_EQ(program_rights("kimse"), "-");
  EXPECT_EQ(prompts.texts(), (QStringList{"kimse adında bir kullanıcı hesabı yok; önce kullanıcıyı tanımlayınız..",
                                          "phprg de kayıtlı değil..",
                                          "kimse adında bir kullanıcı hesabı yok; önce kullanıcıyı tanımlayınız.."}));

  schema::Usr u;
  // The name comes with trailing blanks, and still the rows left under ali have to go when the
  // account is saved.
  u.AD = "ali  ";
  u.ST = 50;
  u.UANA = 12;
  u.UALT = 3;
  u.CAL_DUR = "1";
  u.EMAIL = "ali@velmora.edu.tr";
  prompts.clear();
  ASSERT_EQ(save_user(t.db(), op, nullptr, u, "Yeni-1"), 0) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(screen_rights("ali"), "-");
  EXPECT_EQ(program_rights("ali"), "-");
  EXPECT_EQ(load_user_rights(t.db(), "ali").group(5), "0000");
  // The new account gets its first rights the usual way.
  UserRightsEditor again(t.db(), op);
  again.name = "ali";
  EXPECT_TRUE(again.give_first_rights());
}

// The version register and the outbox browser write only with their group's flags.
TEST_F(AccountGuards, VersionAndOutboxWritesNeedTheirGroupsFlags) {
  schema::Ver v;
  v.NUM = program_version;
  v.TARIH = QDate(2024, 1, 1);
  ASSERT_EQ(t->add(v), 0);
  schema::Pog p;
  // This is the one outbox row the test adds, and it is numbered 7 and not 1, so finding it under
  // 7 afterwards shows that no renumbering took place.
  p.SATNUM = 7;
  p.KONTROL = outbox::passive;
  ASSERT_EQ(t->add(p), 0);
  // Each case lacks one flag of its group: 1011 has no add, 1101 no change and 1110 no delete, and
  // the refusal names that action.
  struct Case {
    int group;
    const char* flags;
    std::function<int(const LoginState&)> write;
    const char* refusal;
  } cases[] = {
      {version_rights_group, "1011",
       [&](const LoginState& op) {
         schema::Ver low = v;
         low.NUM = 1;
         return save_version(t.db(), op, nullptr, low);
       },
       "Kayıt ekleme hakkınız yok.."},
      {version_rights_group, "1101",
       [&](const LoginState& op) {
         schema::Ver dated = v;
         dated.TARIH = QDate(2025, 1, 1);
         return save_version(t.db(), op, &v, dated);
       },
       "Kayıt düzeltme hakkınız yok.."},
      {version_rights_group, "1110", [&](const LoginState& op) { return delete_version(t.db(), op, v, false); },
       "Kayıt silme hakkınız yok.."},
      {outbox_rights_group, "1101", [&](const LoginState& op) { return resend_outbox_row(t.db(), op, 7); },
       "Kayıt düzeltme hakkınız yok.."},
      {outbox_rights_group, "1101", [&](const LoginState& op) { return retire_outbox_row(t.db(), op, 7); },
       "Kayıt düzeltme hakkınız yok.."},
      {outbox_rights_group, "1101", [&](const LoginState& op) { return renumber_outbox(t.db(), op).code; },
       "Kayıt düzeltme hakkınız yok.."},
  };
  for (const Case& c : cases) {
    // This operator is put together by hand and not read from the database. The stored row of
    // admin holds every flag, so the refusal comes from the flags carried in op.
    LoginState op;
    op.UAD = "admin";
    op.rights = rights_with(c.group, QString::fromLatin1(c.flags));
    ui::ScriptedPrompts prompts;
    EXPECT_EQ(c.write(op), -1) << c.refusal;
    EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(c.refusal)});
    // The copy of v supplies the key and get loads the stored row into it. An unchanged date and a
    // list of one row rule out an edit, an addition and a deletion.
    schema::Ver now = v;
    EXPECT_EQ(t->get(now), 0);
    EXPECT_EQ(now.TARIH, v.TARIH);
    EXPECT_EQ(load_version_list(t.db()).size(), 1u);
    schema::Pog row;
    row.SATNUM = 7;
    EXPECT_EQ(t->get(row), 0) << "not renumbered";
    EXPECT_EQ(row.KONTROL, outbox::passive);
  }
}

}  // namespace
