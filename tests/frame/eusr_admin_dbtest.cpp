/*
 * Runs the account functions and the dialogs opened by eusr and meusrst against a test database
 * holding five made-up staff numbers. The fixture stores the rows and an operator with full
 * rights. A test then either calls a function and rereads the account table, or registers dialog
 * steps with on_next_dialog before it opens the screen, because those steps run while the screen
 * call is still in progress. ScriptedPrompts collects the messages, so their texts and order can
 * be compared. The expected lists rest on small differences between the rows, so changing one
 * fixture row can shift several tests.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

#include "frame/code_lists.h"
#include "frame/eusr_screen.h"
#include "frame/rights_admin.h"
#include "frame/screen_registry.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

// GoogleTest finds this overload by argument-dependent lookup, so a failed comparison prints
// readable text. It has to stand outside the unnamed namespace, in the global one where QString
// lives.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;
using namespace frame;

namespace {

// Keeps the order of the entries, so comparing the result with a list of numbers checks the
// sorting as well as the selection.
std::vector<qint64> numbers(const std::vector<EusrEntry>& entries) {
  std::vector<qint64> out;
  for (const auto& e : entries) out.push_back(e.SIC_NUM);
  return out;
}

// The five numbers cover distinct cases: 100 and 101 work and have accounts, 102 has left, 103
// works without an account, and 104 has a post and an account but no identity record.
class InternetAccounts : public ::testing::Test {
 protected:
  void SetUp() override {
    op.UAD = "admin";
    op.user_level = 90;
    op.user_main_unit = 99;
    op.user_sub_unit = 2;
    // Four flags make one group, so 252 characters grant everything in 63 groups. A test that
    // needs a refusal clears a single flag.
    QString all = QString(252, '1');
    op.rights = Rights::from_strings(&all, nullptr);
    for (auto [code, name] : std::vector<std::pair<int, QString>>{{101, "Profesör"}, {302, "Şef"}}) {
      schema::Funv f;
      f.UNV_KOD = code;
      f.UNV_ADI = name;
      ASSERT_EQ(t->add(f), 0);
    }
    // The row with sub unit 0 names the faculty and the row with 3 the department under it. Both
    // are needed for the unit path that the search test expects.
    for (auto [a, b, name] : std::vector<std::tuple<int, int, QString>>{{12, 0, "MÜHENDİSLİK FAKÜLTESİ"},
                                                                         {12, 3, "BİLGİSAYAR MÜHENDİSLİĞİ"}}) {
      schema::Fhiz f;
      f.ANA_H = a;
      f.ALT_H = b;
      f.HIZ_ADI = name;
      ASSERT_EQ(t->add(f), 0);
    }
    // The row with KOD2 0 carries the heading of list 21; the statuses that can be chosen start at
    // 1.
    for (auto [kod2, mana] : std::vector<std::pair<int, QString>>{{0, "MAAŞ STATÜLERİ"}, {1, "Memur"}, {2, "İşçi"}}) {
      schema::Kodlar k;
      k.PKOD = 1;
      k.KOD1 = 21;
      k.KOD2 = kod2;
      k.MANA = mana;
      ASSERT_EQ(t->add(k), 0);
    }
    // The e-mail addresses are placed crosswise: 100 has one in the identity record and none in
    // the account, 101 the reverse. Copying must therefore fill the first and leave the second
    // alone.
    person(100, "AYŞE", "KAYA", "12345678901", "ayse.kaya@velmora.edu.tr");
    person(101, "BURAK", "DEMİR", "22222222222", "");
    person(102, "CEM", "ÖZ", "33333333333", "cem@velmora.edu.tr");
    person(103, "DENİZ", "AK", "44444444444", "");
    for (qint64 sic : {100, 101, 103, 104}) {
      schema::Fpkad f;
      f.SIC_NUM = sic;
      f.GOR_UNV = 101;
      f.KAD_ANA = 12;
      f.KAD_ALT = 3;
      f.TC_NUM = sic == 103 ? "44444444444" : "";
      ASSERT_EQ(t->add(f), 0);
    }
    // 102 gets a row here and none in the post table above, which is what makes it a leaver.
    schema::Fterk left;
    left.SIC_NUM = 102;
    left.GOR_UNV = 302;
    left.KAD_ANA = 12;
    ASSERT_EQ(t->add(left), 0);
    // An unchanged password is the first six digits of the account's identity number: 12345678901
    // gives 123456, so 100 counts as unchanged. 101 differs in its first character and 104 has an
    // empty password. 102 has the matching 333333, but its identity number ends in 0 where the
    // identity record has 3.
    account(100, "akaya", "123456", "12345678901", "", 1);
    account(101, "bdemir", "x22222", "22222222222", "burak@velmora.edu.tr", 2);
    account(102, "coz", "333333", "33333333330", "", 0);
    account(104, "dnopnk", "", "55555555555", "", 0);
  }
  void person(qint64 sic, const QString& first, const QString& last, const QString& tc, const QString& mail) {
    schema::Pnk p;
    p.SIC_NUM = sic;
    p.PER_ADI = first;
    p.SOY_ADI = last;
    p.TC_NUM = tc;
    p.INT_ADR = mail;
    // ASSERT_EQ leaves the enclosing function with a plain return, so a helper using it has to
    // stay void.
    ASSERT_EQ(t->add(p), 0);
  }
  void account(qint64 sic, const QString& ad, const QString& pas, const QString& tc, const QString& mail, qint64 st) {
    schema::Eusr e;
    e.SIC_NUM = sic;
    e.AD = ad;
    e.PAS = pas;
    e.TC_NUM = tc;
    e.EMAIL = mail;
    e.STATU = st;
    e.GOREV = 7;  // a column of the portal's
    ASSERT_EQ(t->add(e), 0);
  }
  // Reads the account afresh by its number, so a check sees what the database holds and not what
  // an entry in memory claims. A failed read gives nullopt, which also serves to show that no row
  // was written.
  std::optional<schema::Eusr> stored(qint64 sic) {
    schema::Eusr e;
    e.SIC_NUM = sic;
    if (t->get(e) != 0) return std::nullopt;
    return e;
  }
  TestDb t;
  LoginState op;
  // Built from t and op, so it must be declared after both. It refers to op rather than copying
  // it, which is why a test can still change units, rights or code lists before passing ctx to a
  // screen.
  ScreenContext ctx{t.db(), op, nullptr};
};

// The e-mail filter looks at the account's own address: 100 and 102 have one in the identity
// record and still count as being without. When both a name and a number are given the name
// decides, so 101 with "ak" finds 100.
TEST_F(InternetAccounts, SearchesByNumberNamePrefixAndFilters) {
  struct Case {
    const char* what;
    AccountSearch search;
    std::vector<qint64> expected;
  } cases[] = {
      {"all", {}, {100, 101, 102, 104}},
      {"working", {0, {}, StaffFilter::working, EmailFilter::all}, {100, 101, 104}},
      {"left", {0, {}, StaffFilter::not_working, EmailFilter::all}, {102}},
      {"with e-mail", {0, {}, StaffFilter::all, EmailFilter::with}, {101}},
      {"without e-mail, working", {0, {}, StaffFilter::working, EmailFilter::without}, {100, 104}},
      {"by number", {101, {}}, {101}},
      {"by name prefix", {0, "b"}, {101}},
      {"the name wins over the number", {101, "ak"}, {100}},
      {"a wildcard is a plain character", {0, "%"}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(numbers(find_accounts(t.db(), nullptr, c.search)), c.expected) << c.what;

  std::vector<EusrEntry> all = find_accounts(t.db(), nullptr, {});
  EXPECT_EQ(all[0].AD_SOY, "Ayşe KAYA");
  EXPECT_EQ(all[0].CAL, "");
  EXPECT_EQ(all[0].UNV_ADI, "Profesör");
  // The faculty name takes 21 characters and the blank one more, which leaves 8 of the department
  // name before the cut at 30.
  EXPECT_EQ(all[0].HIZ_ADI, "MÜHENDİSLİK FAKÜLTESİ BİLGİSAY") << "the unit path, 30 characters";
  EXPECT_EQ(all[0].STACI, "Memur");
  EXPECT_TRUE(all[0].has_password);
  EXPECT_EQ(all[2].CAL, "X") << "has left";
  EXPECT_EQ(all[2].HIZ_ADI, "");
  EXPECT_EQ(all[2].UNV_ADI, "Şef") << "the leaver's duty title";
  EXPECT_FALSE(all[3].has_password);
  EXPECT_EQ(all[3].AD_SOY, "---") << "no identity record";
}

// 103 is the one number with a post and no account. Storing the proposal writes a row of dashes as
// the user name and the first six digits of 44444444444 as the password, and marks the entry
// itself as stored.
TEST_F(InternetAccounts, StaffWithoutAccountAreProposedAndStoredOnce) {
  std::vector<EusrEntry> proposals = find_staff_without_account(t.db(), nullptr);
  ASSERT_EQ(numbers(proposals), std::vector<qint64>{103});
  EusrEntry& p = proposals[0];
  EXPECT_EQ(p.TC_NUM, "44444444444");
  EXPECT_EQ(p.AD_SOY, "Deniz AK");
  EXPECT_FALSE(p.stored);

  ui::ScriptedPrompts prompts;
  ASSERT_EQ(store_proposal(t.db(), op, p), 0);
  auto e = stored(103);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->AD, "--------");
  EXPECT_EQ(e->PAS, "444444");
  EXPECT_EQ(e->TC_NUM, "44444444444");
  EXPECT_TRUE(p.stored && p.has_password);
  EXPECT_TRUE(find_staff_without_account(t.db(), nullptr).empty());

  // The row exists by now, so the database refuses the second insert and its code 40 is returned.
  // The two later refusals return -1 instead.
  EXPECT_EQ(store_proposal(t.db(), op, p), 40);
  EusrEntry no_tc;
  no_tc.SIC_NUM = 555;
  EXPECT_EQ(store_proposal(t.db(), op, no_tc), -1);
  QString no_add = QString(252, '1');
  // The flag position counts from 1 and the string index from 0, hence the subtraction. Flag 2 of
  // a group is the right to add.
  no_add[screen_flag_position(eusr_rights_group, 2) - 1] = '0';
  op.rights = Rights::from_strings(&no_add, nullptr);
  // The entry is already stored, so reaching the database would give 40 again. The -1 shows that
  // the right is tested before the insert.
  EXPECT_EQ(store_proposal(t.db(), op, p), -1);
  EXPECT_EQ(prompts.texts(), (QStringList{"40 Kayıt Yapılamadı..", "TC kimlik numarası olmayan kişiye şifre verilemez..",
                                          "Kayıt ekleme hakkınız yok.."}));
  EXPECT_FALSE(stored(555));
}

TEST_F(InternetAccounts, ChangedPasswordsAndIdentityMismatchesAreFoundInTheDatabase) {
  EXPECT_EQ(numbers(list_changed_passwords(t.db(), nullptr)), (std::vector<qint64>{101, 104}));
  std::vector<EusrEntry> changed = list_changed_passwords(t.db(), nullptr);
  ui::ScriptedPrompts prompts;
  // The reset goes back to the first six digits of 22222222222, after which 101 drops out of the
  // list of changed passwords.
  ASSERT_EQ(reset_password(t.db(), op, changed[0]), 0);
  EXPECT_EQ(stored(101)->PAS, "222222");
  EXPECT_EQ(stored(101)->GOREV, 7) << "the portal's columns stay";
  EXPECT_EQ(numbers(list_changed_passwords(t.db(), nullptr)), std::vector<qint64>{104});

  // put takes the row as it was read and the row as it should become, so both start out as the
  // same copy.
  schema::Eusr a = *stored(100), b = a;
  b.PAS = "123457";
  ASSERT_EQ(t->put(a, b), 0);
  EXPECT_EQ(numbers(list_changed_passwords(t.db(), nullptr)), (std::vector<qint64>{100, 104}));

  std::vector<EusrEntry> mismatches = list_identity_mismatches(t.db(), nullptr);
  // 104 has a number in its account but no identity record to compare it with, and is not
  // reported.
  ASSERT_EQ(numbers(mismatches), std::vector<qint64>{102});
  EXPECT_EQ(mismatches[0].TC_NUM, "33333333333") << "the identity record's number";
  EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(InternetAccounts, EmailAddressesAreTakenFromTheIdentityRecords) {
  ui::ScriptedPrompts prompts;
  std::vector<EusrEntry> none;
  EXPECT_EQ(copy_email_from_identity(t.db(), op, none), 0);
  EXPECT_EQ(prompts.last_text(), "Liste boş iken bu işlem yapılmaz...");

  prompts.clear();
  // The working filter leaves 102 out although its identity record has an address, so the last
  // check can prove that accounts outside the list stay untouched.
  std::vector<EusrEntry> all = find_accounts(t.db(), nullptr, {0, {}, StaffFilter::working, EmailFilter::all});
  // Of the three entries 100 is filled, 101 keeps its own address and 104 is reported as having no
  // identity record, so the count is 1.
  EXPECT_EQ(copy_email_from_identity(t.db(), op, all), 1);
  EXPECT_EQ(prompts.texts(), (QStringList{"104 nolu personelin kimlik kaydı bulunamadı..",
                                          "İnternet adresi tamamlanan kişi sayısı...1"}));
  EXPECT_EQ(stored(100)->EMAIL, "ayse.kaya@velmora.edu.tr");
  EXPECT_EQ(all[0].EMAIL, "ayse.kaya@velmora.edu.tr");
  EXPECT_EQ(stored(101)->EMAIL, "burak@velmora.edu.tr");
  EXPECT_EQ(stored(102)->EMAIL, "") << "only the accounts of the list";
}

TEST_F(InternetAccounts, TheScreenSearchesStoresProposalsAndNeverShowsAPassword) {
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* d) {
    auto* list = child<ui::ListBox>(d, "LST");
    press(d, "BBUL");
    ASSERT_EQ(list->list()->size(), 4);
    EXPECT_EQ(list->list()->display_text(2, 1), "X");
    EXPECT_EQ(list->list()->display_text(0, 4), "Var");
    EXPECT_EQ(list->list()->display_text(3, 4), "Yok");
    // Compares every cell with the three stored passwords; column 4 tells just whether there is
    // one.
    for (int r = 0; r < 4; ++r)
      for (const char* pas : {"123456", "x22222", "333333"})
        for (int c = 0; c < list->list()->columnCount(); ++c) EXPECT_NE(list->list()->display_text(r, c), pas);
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "4");
    child<QRadioButton>(d, "PRS1")->setChecked(true);
    press(d, "BBUL");
    EXPECT_EQ(list->list()->size(), 3);
    screenshot(d, "eusr.png");

    // Switches the search to staff without an account, which leaves the single proposal for 103.
    child<QRadioButton>(d, "SC2")->setChecked(true);
    press(d, "BBUL");
    ASSERT_EQ(list->list()->size(), 1);
    EXPECT_EQ(prompts.last_text(), "İşlem Tamamlandı...");
    list->select_row(0);
    // F5 stores the selected proposal, so a row has to be selected first. The row then shows the
    // new user name and password state without another search.
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(list, &f5);
    EXPECT_EQ(list->list()->display_text(0, 3), "--------");
    EXPECT_EQ(list->list()->display_text(0, 4), "Var");
    press(d, "BCIKIS");
  });
  eusr(ctx);
  EXPECT_EQ(prompts.texts(), QStringList{"İşlem Tamamlandı..."});
  EXPECT_EQ(stored(103)->PAS, "444444");
}

TEST_F(InternetAccounts, TheFormKeepsTheStoredPasswordAndRefusesANumberOfZero) {
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* d) {
    auto* list = child<ui::ListBox>(d, "LST");
    type(d, "SIC_NUM", "100");
    press(d, "BBUL");
    ASSERT_EQ(list->list()->size(), 1);
    // Registered before the button is pressed, because the press opens the form and the steps run
    // inside that call.
    on_next_dialog([&](QDialog* form) {
      EXPECT_EQ(text_of(form, "PAS"), "");
      EXPECT_EQ(child<QLabel>(form, "PAS_NOT")->text(), "Şifre var; boş bırakılırsa değişmez.");
      EXPECT_EQ(child<QLabel>(form, "AD_SOY")->text(), "Ayşe KAYA");
      type(form, "AD", "aykaya");
      press(form, "BKABUL");
    });
    press(d, "BDUZELT");
    EXPECT_EQ(list->list()->display_text(0, 3), "aykaya");

    // The first accept has no registry number and is refused with the form still open. Typing 103
    // then completes the same entry, and the list grows from the one row found to two.
    on_next_dialog([&](QDialog* form) {
      type(form, "AD", "yeni");
      type(form, "PAS", "abc123");
      press(form, "BKABUL");
      EXPECT_TRUE(form->isVisible());
      type(form, "SIC_NUM", "103");
      press(form, "BKABUL");
    });
    press(d, "BEKLE");
    EXPECT_EQ(list->list()->size(), 2);
    press(d, "BCIKIS");
  });
  eusr(ctx);
  EXPECT_EQ(prompts.texts(), QStringList{"Sicil numarası sıfır olamaz.."});
  EXPECT_EQ(stored(100)->AD, "aykaya");
  EXPECT_EQ(stored(100)->PAS, "123456");
  EXPECT_EQ(stored(100)->GOREV, 7);
  EXPECT_EQ(stored(103)->PAS, "abc123") << "stored as the portal reads it";
}

TEST_F(InternetAccounts, TheSalaryStatusScreenReloadsTheCodeListsAndEditsOnlyForTheCentralUnit) {
  auto lists = std::make_shared<CodeLists>();
  op.code_lists = lists;
  // Unit 12/3 is not the central unit 99/2, so the three editing buttons are disabled while
  // searching still works.
  op.user_main_unit = 12;
  op.user_sub_unit = 3;
  EXPECT_EQ(lists->qq(21).find("MANA", "Memur"), -1);
  on_next_dialog([&](QDialog* d) {
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_FALSE(child<QPushButton>(d, b)->isEnabled()) << b;
    press(d, "BBUL");
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "4");
    press(d, "BCIKIS");
  });
  // The status text was absent from list 21 before this call and is present after it, so opening
  // the screen fills the lists the operator already shares.
  meusrst(ctx);
  EXPECT_GE(lists->qq(21).find("MANA", "Memur"), 0);
}

TEST_F(InternetAccounts, TheSalaryStatusScreenTakesTheNumberFromTheStaffList) {
  schema::Fpkad at_work;
  at_work.SIC_NUM = 4242;
  at_work.CAL_KOD = 1;
  ASSERT_EQ(t->add(at_work), 0);
  schema::Pnk name;
  name.SIC_NUM = 4242;
  name.PER_ADI = "SELİN";
  name.SOY_ADI = "TAŞ";
  ASSERT_EQ(t->add(name), 0);
  auto lists = std::make_shared<CodeLists>();
  op.code_lists = lists;
  load_staff_queue(*lists, t.db(), 0, 0, true);
  ASSERT_GT(lists->ADSOYQUE.size(), 1) << "staff of status 1 are listed";
  on_next_dialog([&](QDialog* d) {
    auto* staff = child<QComboBox>(d, "SIC_LISTE");
    ASSERT_EQ(staff->count(), lists->ADSOYQUE.size()) << "a blank entry, then one per person";
    staff->setCurrentIndex(1);
    // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the signal
    // is sent by hand.
    emit staff->activated(1);
    EXPECT_EQ(text_of(d, "SIC_NUM"), QString::number(staff->itemData(1).toLongLong()));
    EXPECT_TRUE(staff->itemText(1).startsWith(text_of(d, "SIC_NUM") + "  "));
    press(d, "BCIKIS");
  });
  meusrst(ctx);
}

TEST_F(InternetAccounts, TheSalaryStatusListShowsTextAndCodeUnderHeadingsAndSetsTheStatus) {
  op.code_lists = std::make_shared<CodeLists>();
  on_next_dialog([&](QDialog* d) {
    on_next_dialog([&](QDialog* form) {
      auto* st = child<QComboBox>(form, "STATU_LISTE");
      ASSERT_TRUE(st);
      EXPECT_EQ(st->model()->headerData(0, Qt::Horizontal).toString(), "MAAŞ STATÜSÜ");
      EXPECT_EQ(st->model()->headerData(1, Qt::Horizontal).toString(), "KOD");
      const int i = st->findText("İşçi");
      ASSERT_GE(i, 0);
      EXPECT_EQ(st->model()->index(i, 1).data().toString(), "2");
      // Here the change of index is enough to fill STATU with the code from column 1, with no
      // signal sent by hand.
      st->setCurrentIndex(i);
      EXPECT_EQ(text_of(form, "STATU"), "2");
      press(form, "BCIKIS");
    });
    press(d, "BEKLE");
    press(d, "BCIKIS");
  });
  meusrst(ctx);
}

}  // namespace
