/*
 * Checks the account screens and the functions behind them against a test database, then reads the
 * stored rows back. The fixture fills code, unit, account and rights tables and keeps an operator
 * in memory that the screens see through ctx. A window test queues its handler with on_next_dialog
 * before the call that opens the dialog, because that call returns only once the dialog is closed;
 * a handler nested in it serves the form opened from the list. ScriptedPrompts records the
 * messages and supplies the answers, so an unexpected question shows up in its texts.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTimer>

#include "frame/code_lists.h"
#include "frame/login.h"
#include "frame/passwords.h"
#include "frame/screen_registry.h"
#include "frame/user_admin.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "tests/support/rights.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;
using namespace frame;

namespace {

const QString admin_password = "Gizli-1";

// Selects by the item's data, not its text. A failed ASSERT leaves only this function, so the
// caller goes on with the old selection, though the test is already marked as failed.
void choose(QWidget* form, const QString& name, const QVariant& data) {
  auto* c = child<QComboBox>(form, name);
  int i = c->findData(data);
  ASSERT_GE(i, 0) << name.toStdString();
  c->setCurrentIndex(i);
}

class Accounts : public ::testing::Test {
 protected:
  // Hashed once for the suite and shared by the accounts that add_account writes, so each of them
  // opens with admin_password.
  static void SetUpTestSuite() { hash = hash_password(admin_password); }
  void SetUp() override {
    op.UAD = "admin";
    op.user_level = 90;
    op.user_main_unit = 99;
    op.user_sub_unit = 2;
    op.program_number = 1;
    lists = std::make_shared<CodeLists>();
    op.code_lists = lists;
    for (auto [kod1, kod2, mana] : std::vector<std::tuple<int, int, QString>>{
             {1, 1, "PERSONEL"}, {2, 50, "Kullanıcı"}, {2, 88, "Birim yöneticisi"}, {2, 90, "Yönetici"}}) {
      schema::Kodlar k;
      k.PKOD = 50;
      k.KOD1 = kod1;
      k.KOD2 = kod2;
      k.MANA = mana;
      ASSERT_EQ(t->add(k), 0);
      if (kod1 == 2) lists->USRSTQ.append({kod2, mana});
    }
    for (auto [a, b, name] : std::vector<std::tuple<int, int, QString>>{
             {12, 0, "MÜHENDİSLİK FAKÜLTESİ"}, {12, 3, "BİLGİSAYAR MÜHENDİSLİĞİ"}, {99, 0, "REKTÖRLÜK"},
             {99, 2, "PERSONEL DAİRE BAŞKANLIĞI"}}) {
      schema::Fhiz f;
      f.ANA_H = a;
      f.ALT_H = b;
      f.HIZ_ADI = name;
      ASSERT_EQ(t->add(f), 0);
      // A sub-unit is indented by three blanks and marked 2, a main unit is marked 1: 12/3 becomes
      // "   BİLGİSAYAR MÜHENDİSLİĞİ", 2, 12, 3, 0. The change test expects those blanks in the
      // form's combo box.
      lists->IDAQUE2.append({QString(b ? 3 : 0, ' ') + name, b ? 2 : 1, a, b, 0});
    }
    add_account("admin", 90, 99, 2);
    add_rights("admin");
    add_account("ali", 50, 12, 3);
    schema::Phak h;
    h.AD = "ali";
    h.HAK = QString(252, '1');
    ASSERT_EQ(t->add(h), 0);
    schema::Phprg g;
    g.AD = "ali";
    g.HAK = QString(254, '1');
    ASSERT_EQ(t->add(g), 0);
  }
  // Writes the row directly, past the checks and prompts of save_user, and adds no rights rows.
  // The fixed date of 2 January 2020 lets later tests see that a change leaves it alone.
  void add_account(const QString& name, qint64 level, qint64 ana, qint64 alt) {
    schema::Usr u;
    u.PKOD = 1;
    u.AD = name;
    u.PAS = hash;
    u.ST = level;
    u.UANA = ana;
    u.UALT = alt;
    u.CAL_DUR = "1";
    u.EMAIL = name + "@velmora.edu.tr";
    u.AD_SOY = name.toUpper() + " KULLANICI";
    u.TARTAR = QDate(2020, 1, 2);
    ASSERT_EQ(t->add(u), 0);
  }
  void add_rights(const QString& name) { store_rights(t.db(), name, QString(252, '1')); }
  // The account writes read the operator from the database, so both change.
  void set_operator(int level, qint64 ana, qint64 alt) {
    op.user_level = level;
    op.user_main_unit = ana;
    op.user_sub_unit = alt;
    // Stored under op.UAD, so a test that acts as someone else must set that name first; otherwise
    // the new level lands on the admin row.
    store_account(t.db(), op.UAD, level, ana, alt);
  }
  // Looks up by PKOD 1 and name. Any non-zero code gives an empty optional, so callers that
  // dereference the result at once depend on the row being there.
  std::optional<schema::Usr> account(const QString& name) {
    schema::Usr u;
    u.PKOD = 1;
    u.AD = name;
    if (t->get(u) != 0) return std::nullopt;
    return u;
  }
  // Reads both rights tables and fails the test if just one of them has the name, which would mean
  // a rename or delete reached only half of the rows. The return value is the Phak answer.
  bool has_rights_rows(const QString& name) {
    schema::Phak h;
    h.AD = name;
    schema::Phprg g;
    g.AD = name;
    bool screen = t->get(h) == 0, program = t->get(g) == 0;
    EXPECT_EQ(screen, program) << name.toStdString();
    return screen;
  }
  static QString hash;
  TestDb t;
  LoginState op;
  std::shared_ptr<CodeLists> lists;
  // Must stay below t and op: members are built in declaration order and this one is made from
  // both.
  ScreenContext ctx{t.db(), op, nullptr};
};
QString Accounts::hash;

TEST_F(Accounts, TheListAddsAnAccountWithAHashedPasswordAndShowsNoPassword) {
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* d) {
    auto* list = child<ui::ListBox>(d, "LST");
    ASSERT_EQ(list->list()->size(), 2);
    EXPECT_EQ(list->list()->row(1).value(2), "ali") << "name order, the last one selected";
    EXPECT_EQ(list->current_row(), 1);
    EXPECT_EQ(list->list()->display_text(1, 3), "Var");
    // Codes appear as names: status 50 as Kullanıcı, and unit 12/3 as the main unit's name
    // followed by the sub-unit's.
    EXPECT_EQ(list->list()->display_text(1, 6), "Kullanıcı");
    EXPECT_EQ(list->list()->display_text(1, 8), "PERSONEL");
    EXPECT_EQ(list->list()->display_text(1, 12), "MÜHENDİSLİK FAKÜLTESİ BİLGİSAYAR MÜHENDİSLİĞİ");
    on_next_dialog([&](QDialog* form) {
      EXPECT_EQ(text_of(form, "PKOD"), "1");
      EXPECT_EQ(text_of(form, "TARTAR"), QDate::currentDate().toString("dd/MM/yyyy"));
      type(form, "AD", "mehmet");
      type(form, "SIC_NUM", "4711");
      type(form, "PAS", "Yeni-Şifre1");
      choose(form, "BOLUM", QVariantList{12, 3});
      EXPECT_EQ(text_of(form, "UANA"), "12");
      EXPECT_EQ(text_of(form, "UALT"), "3");
      choose(form, "ST", 88);
      type(form, "EMAIL", "mehmet@velmora.edu.tr");
      type(form, "AD_SOY", "Mehmet Demir");
      press(form, "BKABUL");
    });
    press(d, "BEKLE");
    ASSERT_EQ(list->list()->size(), 3);
    EXPECT_EQ(list->list()->display_text(list->current_row(), 2), "mehmet");
    EXPECT_EQ(list->list()->display_text(list->current_row(), 3), "Var");
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "3");
    // An encoded Argon2 hash carries its algorithm name in the text, so finding "argon" in a cell
    // would mean the list shows the stored value. Column 3 says only Var.
    for (int c = 0; c < list->list()->columnCount(); ++c)
      EXPECT_FALSE(list->list()->display_text(list->current_row(), c).contains("argon")) << c;
    screenshot(d, "user.png");
    press(d, "BCIKIS");
  });
  user(ctx);
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
  auto m = account("mehmet");
  ASSERT_TRUE(m);
  EXPECT_TRUE(verify_password(m->PAS, "Yeni-Şifre1"));
  EXPECT_EQ(m->PKOD, 1);
  EXPECT_EQ(m->TARTAR, QDate::currentDate());
  EXPECT_EQ(m->ST, 88);
  EXPECT_EQ(m->UANA, 12);
  EXPECT_EQ(m->UALT, 3);
  EXPECT_EQ(m->CAL_DUR, "1");
  EXPECT_FALSE(has_rights_rows("mehmet"));
  // The new account must also pass the login check, with a state of its own so that the operator's
  // takes no part.
  LoginState session;
  session.program_number = 1;
  const LoginCheck login = check_login(t.db(), "mehmet", "Yeni-Şifre1", session);
  EXPECT_EQ(login.outcome, LoginOutcome::Accepted) << login.messages.join("|").toStdString();
}

TEST_F(Accounts, TheFormRefusesWhatItMustAndStaysOpen) {
  // Each case breaks one rule and keeps the others, so exactly one message is expected.
  struct Case {
    const char* name;
    const char* password;
    int level;
    const char* email;
    const char* message;
  } cases[] = {
      {"ali", "x", 50, "ali@velmora.edu.tr", "Hata-40 : Kayıt mevcut ..!"},
      {"yeni", "", 50, "yeni@velmora.edu.tr", "Yeni kullanıcının şifresi boş olamaz, bir şifre yazınız..."},
      {"yeni", "x", 90, "yeni@velmora.edu.tr", "90 statüsünü tanımlayamazsınız..."},
      // The login would turn the account away.
      {"yeni", "x", 50, " ", "Email adresi boş olamaz; adresi olmayan kullanıcı programa giremez..."},
  };
  // Level 88 in unit 99/2 may add accounts and hand out 50, but not 90, which the third case
  // tries.
  set_operator(88, 99, 2);
  for (const auto& c : cases) {
    ui::ScriptedPrompts prompts;
    on_next_dialog([&](QDialog* d) {
      on_next_dialog([&](QDialog* form) {
        type(form, "AD", c.name);
        type(form, "PAS", c.password);
        choose(form, "ST", c.level);
        type(form, "EMAIL", c.email);
        press(form, "BKABUL");
        EXPECT_TRUE(form->isVisible()) << c.name;
        // The refused form is still open, and the press on BEKLE returns only when it closes.
        press(form, "BIPTAL");
      });
      press(d, "BEKLE");
      EXPECT_EQ(child<ui::ListBox>(d, "LST")->list()->size(), 2);
      press(d, "BCIKIS");
    });
    user(ctx);
    EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(c.message)}) << c.name;
  }
  EXPECT_FALSE(account("yeni"));
  EXPECT_TRUE(verify_password(account("ali")->PAS, admin_password));
}

TEST_F(Accounts, AChangeKeepsThePasswordUnlessANewOneIsTyped) {
  ui::ScriptedPrompts prompts;
  schema::Usr ali = *account("ali");
  on_next_dialog([&](QDialog* d) {
    on_next_dialog([&](QDialog* form) {
      EXPECT_EQ(text_of(form, "PAS"), "") << "the form never holds the password";
      EXPECT_EQ(child<QLabel>(form, "PAS_NOT")->text(), "Boş bırakılırsa şifre değişmez.");
      EXPECT_EQ(child<QComboBox>(form, "BOLUM")->currentText(), "   BİLGİSAYAR MÜHENDİSLİĞİ");
      type(form, "EMAIL", "ali.yilmaz@velmora.edu.tr");
      press(form, "BKABUL");
    });
    press(d, "BDUZELT");
    EXPECT_EQ(child<ui::ListBox>(d, "LST")->list()->display_text(1, 13), "ali.yilmaz@velmora.edu.tr");
    press(d, "BCIKIS");
  });
  user(ctx);
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
  schema::Usr changed = *account("ali");
  EXPECT_EQ(changed.EMAIL, "ali.yilmaz@velmora.edu.tr");
  // The stored text itself is compared: a new hash of the same password would get a new salt and
  // differ.
  EXPECT_EQ(changed.PAS, ali.PAS);
  EXPECT_EQ(changed.TARTAR, ali.TARTAR) << "the account's date never changes";

  schema::Usr again = changed;
  ASSERT_EQ(save_user(t.db(), op, &changed, again, "Başka-2  "), 0);
  EXPECT_TRUE(verify_password(account("ali")->PAS, "Başka-2")) << "trailing blanks are not part of it";
  EXPECT_FALSE(verify_password(account("ali")->PAS, admin_password));
}

TEST_F(Accounts, RightsRowsFollowTheAccountsNameAndGoWithIt) {
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  schema::Usr ali = *account("ali");
  schema::Usr renamed = ali;
  renamed.AD = "aliy";
  ASSERT_EQ(save_user(t.db(), op, &ali, renamed, {}), 0);
  EXPECT_FALSE(has_rights_rows("ali"));
  EXPECT_TRUE(has_rights_rows("aliy"));
  EXPECT_EQ(load_user_rights(t.db(), "aliy").group(5), "1111");

  // A name whose old rights rows were left behind cannot be taken: nothing changes.
  schema::Phak orphan;
  orphan.AD = "eski";
  orphan.HAK = QString(252, '1');
  ASSERT_EQ(t->add(orphan), 0);
  schema::Usr aliy = *account("aliy");
  schema::Usr onto = aliy;
  onto.AD = "eski";
  // No account is called eski, so it is the orphan Phak row that stops the rename. The account and
  // its rights must then still stand under aliy, as a half-done rename would part them.
  EXPECT_NE(save_user(t.db(), op, &aliy, onto, {}), 0);
  EXPECT_EQ(prompts.last_text(), "Kullanıcının hakları (phak) yeni ada taşınamadı.. Hata-40 : Kayıt mevcut ..!");
  EXPECT_TRUE(account("aliy"));
  EXPECT_FALSE(account("eski"));
  EXPECT_TRUE(has_rights_rows("aliy"));

  ASSERT_EQ(delete_user(t.db(), op, aliy), 0);
  EXPECT_FALSE(account("aliy"));
  EXPECT_FALSE(has_rights_rows("aliy"));
  EXPECT_EQ(prompts.last_text(), "Eminmisiniz..!");

  // A later account of the same name starts without rights.
  add_account("aliy", 50, 12, 3);
  // add_account writes no rights, so 1111 here would mean the delete left the old rows behind.
  EXPECT_EQ(load_user_rights(t.db(), "aliy").group(5), "0000");
}

TEST_F(Accounts, WhoMayOpenAndWhoMayChange) {
  // The operator's own account, so that the administrator's stays as it is.
  add_account("mudur", 88, 12, 3);
  add_rights("mudur");
  op.UAD = "mudur";
  {
    // The unit is the central one and the level one short of 88, so the level alone causes the
    // refusal.
    set_operator(87, 99, 2);
    ui::ScriptedPrompts prompts;
    EXPECT_FALSE(opens_a_dialog([&] { user(ctx); }));
    EXPECT_EQ(prompts.texts(), QStringList{"Giriş Hakkınız Yok..."});
  }
  {
    // High enough in level but outside unit 99/2: the list opens for reading, and the writes below
    // return -1 without a message.
    set_operator(88, 12, 3);
    ui::ScriptedPrompts prompts;
    on_next_dialog([&](QDialog* d) {
      for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_FALSE(child<QPushButton>(d, b)->isEnabled()) << b;
      emit child<ui::ListBox>(d, "LST")->row_activated(0);
      EXPECT_EQ(QApplication::activeModalWidget(), d) << "a double click opens no form";
      press(d, "BCIKIS");
    });
    user(ctx);
    schema::Usr ali = *account("ali");
    schema::Usr changed = ali;
    changed.EMAIL = "x";
    // Called directly because the disabled buttons prove nothing about the functions themselves.
    EXPECT_EQ(save_user(t.db(), op, &ali, changed, {}), -1);
    EXPECT_EQ(delete_user(t.db(), op, ali), -1);
    EXPECT_TRUE(prompts.shown().empty());
  }
  {
    // Level 88 of the central unit: neither demotes nor deletes the administrator.
    set_operator(88, 99, 2);
    // The Yes would let a delete go through if its question were reached; the expected texts show
    // that the refusal comes first.
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    schema::Usr admin = *account("admin");
    schema::Usr demoted = admin;
    demoted.ST = 50;
    EXPECT_EQ(save_user(t.db(), op, &admin, demoted, "devraldım"), -1);
    EXPECT_EQ(delete_user(t.db(), op, admin), -1);
    EXPECT_EQ(prompts.texts(),
              (QStringList{"Yetki düzeyi sizinkinden yüksek olan bir kullanıcıyı değiştiremezsiniz...",
                           "Yetki düzeyi sizinkinden yüksek olan bir kullanıcıyı silemezsiniz..."}));
    EXPECT_EQ(account("admin")->ST, 90);
    EXPECT_TRUE(verify_password(account("admin")->PAS, admin_password));
  }
}

TEST_F(Accounts, OwnPasswordChange) {
  op.UAD = "ali";
  // The cases share one row, so the successful one must come last: it replaces the password the
  // others give as the old one. The name is compared with case, and trailing blanks are dropped
  // before the two entries are compared: "" and "  " count as empty, not as different, and "Yeni-1
  // " matches "Yeni-1".
  struct Case {
    const char* name;
    const char* old_password;
    const char* first;
    const char* second;
    PasswordChange result;
    const char* message;
  } cases[] = {
      {"ALI", "Gizli-1", "Yeni-1", "Yeni-1", PasswordChange::close, "Programa giriş adı ile yazılan ad farklı."},
      {"ali", "Gizli-1", "Yeni-1", "Yeni-2", PasswordChange::stay, "1. ve 2. şifre birbirinden farklı ..düzeltiniz!"},
      {"ali", "Gizli-1", "", "  ", PasswordChange::stay, "Yeni şifre boş olamaz ..düzeltiniz!"},
      {"ali", "gizli-1", "Yeni-1", "Yeni-1", PasswordChange::stay, "Eski şifre yanlış ..düzeltiniz!"},
      {"ali", "Gizli-1", "Yeni-1", "Yeni-1 ", PasswordChange::done, ""},
  };
  for (const auto& c : cases) {
    ui::ScriptedPrompts prompts;
    EXPECT_EQ(change_own_password(t.db(), op, c.name, c.old_password, c.first, c.second), c.result) << c.message;
    EXPECT_EQ(prompts.texts().join("|"), QString::fromUtf8(c.message));
    bool changed = c.result == PasswordChange::done;
    EXPECT_EQ(verify_password(account("ali")->PAS, "Yeni-1"), changed) << c.message;
    EXPECT_EQ(verify_password(account("ali")->PAS, admin_password), !changed) << c.message;
  }
  EXPECT_EQ(account("ali")->TARTAR, QDate(2020, 1, 2));

  // Through the window.
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* d) {
    type(d, "AD", "ali");
    type(d, "ESKI_PAS", "Yeni-1");
    type(d, "PAS", "Üçüncü-3");
    type(d, "PAS2", "Üçüncü-3");
    press(d, "BKABUL");
  });
  change_own_password(ctx);
  EXPECT_TRUE(prompts.shown().empty());
  EXPECT_TRUE(verify_password(account("ali")->PAS, "Üçüncü-3"));
}

}  // namespace
