/*
 * Exercises the editors for screen and program rights against a test database, both through their
 * dialogs and through the functions beneath them. Rights are strings of flags: four consecutive
 * characters per screen (view, add, change, delete) in phak, and one character per program in
 * phprg. The fixture stores users whose strings are full, short or missing, and an operator whose
 * account must agree in memory and in the database. Dialog tests register a handler first and then
 * call the function that opens the dialog; the handler drives the widgets and closes it. Results
 * are read back from the tables, and messages are collected by scripted prompts.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QTimer>

#include "frame/rights_admin.h"
#include "frame/screen_registry.h"
#include "frame/user_admin.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "tests/support/rights.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the global
// namespace beside QString and not in the anonymous one below. Without it a failed comparison
// would not print the text readably.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;
using namespace frame;

namespace {

QString repeated(const QString& group, int times) {
  QString s;
  for (int i = 0; i < times; ++i) s += group;
  return s;
}

// The position counts from 1, as flag positions do. Screen 5 starts at (5 - 1) * 4 + 1 = 17, so
// with_part(s, 17, "1100") replaces the characters at indexes 16 to 19.
QString with_part(QString base, int from, const QString& part) {
  base.replace(from - 1, part.size(), part);
  return base;
}

// The event is delivered directly and handled before the call returns, so the widget needs no
// focus and the effect can be checked on the next line.
void press_key(QWidget* w, int key) {
  QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A missing row is recorded as a failure but does not stop the test; the caller goes on with -1.
int row_with(ui::ListBox* l, int column, const QVariant& v) {
  for (int r = 0; r < l->list()->size(); ++r)
    if (l->list()->row(r).value(column) == v) return r;
  ADD_FAILURE() << "no row with " << v.toString().toStdString();
  return -1;
}

class RightsEditors : public ::testing::Test {
 protected:
  void SetUp() override {
    op.UAD = "admin";
    op.user_level = 90;
    op.user_main_unit = 99;
    op.user_sub_unit = 2;
    // Comes after the name, level and units are set, because it also stores the operator's account
    // from those fields.
    set_operator_rights(QString(252, '1'));
    // KOD1 90 holds the screens and 91 the programs, with KOD2 as the number. The rows with KOD2 0
    // are headings and do not appear among the rights a user is shown.
    auto code = [&](int kod1, int kod2, const QString& mana, const QString& mana2 = {}) {
      schema::Kodlar k;
      k.PKOD = 1;
      k.KOD1 = kod1;
      k.KOD2 = kod2;
      k.MANA = mana;
      k.MANA2 = mana2;
      ASSERT_EQ(t->add(k), 0);
    };
    code(90, 0, "EKRANLAR");
    code(90, 1, "Kadro", "fkad");
    code(90, 5, "Kimlik bilgileri", "pnk");
    code(90, 12, "Ayrılık", "ayri");
    code(90, 37, "Kullanıcı hakları", "phak");
    code(91, 0, "PROGRAMLAR");
    code(91, 3, "Kadro listesi", "katelist");
    code(91, 7, "Askerlik", "asker");
    add_phak("ali", repeated("1000", 63), 4711, 1);
    // Forty characters reach only as far as screen 10, so the flags of screen 12, at positions 45
    // to 48, are blank for veli. He also has neither an account nor a program row, which several
    // tests rely on.
    add_phak("veli", QString(40, '1'), 0, 0);
    add_phak("ayse", QString(252, '1'), 0, 0);
    // Program 3 is the one that is on, in a string of 200 characters. Programs 201 to 254
    // therefore have no stored flag, and 210 is used below as such a blank one.
    add_phprg("ali", QString(2, '0') + "1" + QString(197, '0'));
    add_usr("ali", 12, 3);
    add_usr("ayse", 99, 2);
    for (auto [a, b, name] : std::vector<std::tuple<int, int, QString>>{
             {12, 0, "MÜHENDİSLİK FAKÜLTESİ"}, {12, 3, "BİLGİSAYAR MÜHENDİSLİĞİ"}, {99, 0, "REKTÖRLÜK"},
             {99, 2, "PERSONEL DAİRE BAŞKANLIĞI"}}) {
      schema::Fhiz f;
      f.ANA_H = a;
      f.ALT_H = b;
      f.HIZ_ADI = name;
      ASSERT_EQ(t->add(f), 0);
    }
    // The personnel number matches the one in ali's phak row, which is how the lists arrive at a
    // full name for him.
    schema::Pnk p;
    p.SIC_NUM = 4711;
    p.PER_ADI = "ALİ";
    p.SOY_ADI = "YILMAZ";
    ASSERT_EQ(t->add(p), 0);
  }
  // The editors read the operator's account and rights from the database at each
  // write, so the operator is stored as well as set.
  // The editors read the operator's account and rights from the database at each
  // write, so the operator is stored as well as set.
  void set_operator_rights(const QString& screen, const QString& programs = QString(254, '1')) {
    op.rights = Rights::from_strings(&screen, &programs);
    store_rights(t.db(), op.UAD, screen, programs);
    store_operator_account();
  }
  // Changes the level in memory and in the stored account together, since a write judges the
  // operator by the stored one.
  void set_operator_level(int level) {
    op.user_level = level;
    store_operator_account();
  }
  void store_operator_account() { store_account(t.db(), op.UAD, op.user_level, op.user_main_unit, op.user_sub_unit); }
  void add_phak(const QString& name, const QString& hak, qint64 sic, qint64 aktif) {
    schema::Phak h;
    h.AD = name;
    h.HAK = hak;
    h.SIC_NUM = sic;
    h.AKTIF = aktif;
    ASSERT_EQ(t->add(h), 0);
  }
  void add_phprg(const QString& name, const QString& hak) {
    schema::Phprg g;
    g.AD = name;
    g.HAK = hak;
    ASSERT_EQ(t->add(g), 0);
  }
  void add_usr(const QString& name, qint64 ana, qint64 alt) {
    schema::Usr u;
    u.PKOD = 1;
    u.AD = name;
    u.UANA = ana;
    u.UALT = alt;
    u.ST = 50;
    u.CAL_DUR = "1";
    ASSERT_EQ(t->add(u), 0);
  }
  // Reads the table afresh, not an editor's copy. The "-" tells a missing row apart from a row
  // with an empty string.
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
  LoginState op;
  // Built from t and op, so it must be declared after them. It refers to op itself: what a dialog
  // reloads through ctx is visible in op afterwards, and changes a test makes to op reach the
  // dialog.
  ScreenContext ctx{t.db(), op, nullptr};
};

TEST_F(RightsEditors, VthakSwitchesTheChosenScreensFlagsWithF5ToF8) {
  ui::ScriptedPrompts prompts;
  const QString all1000 = repeated("1000", 63);
  on_next_dialog([&](QDialog* d) {
    auto* codes = child<ui::ListBox>(d, "KODLAR");
    auto* users = child<ui::ListBox>(d, "LST");
    EXPECT_EQ(users->list()->size(), 0) << "no screen is chosen yet";
    int five = row_with(codes, 1, 5);
    codes->select_row(five);
    // Activation, not mere selection, is what chooses the screen and fills the user list.
    emit codes->row_activated(five);
    EXPECT_EQ(text_of(d, "VTKOD"), "5");
    int ali = row_with(users, 0, "ali");
    users->select_row(ali);
    // Columns 7 to 10 carry the view, add, change and delete marks, so the add flag switched by F6
    // is checked in column 8 below.
    EXPECT_EQ(users->list()->row(ali).mid(7, 4), (QVariantList{"X", "", "", ""})) << "İZLE only";
    EXPECT_EQ(users->list()->row(ali).value(5), "***BİLGİSAYAR MÜHENDİSLİĞİ");
    press_key(users, Qt::Key_F6);
    // F6 switches the second flag of screen 5, position 18, and the row is written at once. The
    // second F6 takes the flag back and must restore the exact string.
    EXPECT_EQ(screen_rights("ali"), with_part(all1000, 17, "1100"));
    EXPECT_EQ(users->list()->row(users->current_row()).value(8), "X");
    EXPECT_EQ(text_of(d, "HAK1"), with_part(all1000, 17, "1100").left(127));
    press_key(users, Qt::Key_F6);
    EXPECT_EQ(screen_rights("ali"), all1000);
    // A blank flag of a short string becomes 1 at its own place.
    emit codes->row_activated(row_with(codes, 1, 12));
    users->select_row(row_with(users, 0, "veli"));
    press_key(users, Qt::Key_F7);
    // The change flag of screen 12 is at (12 - 1) * 4 + 3 = 47. The 40 stored characters are
    // filled up with 6 blanks and the 1 lands at 47; nothing is added behind it.
    EXPECT_EQ(screen_rights("veli"), QString(40, '1') + "      1");
    press(d, "BCIKIS");
  });
  vthak(ctx);
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
}

// The editor holds the flags in groups and writes them all as one string. A change that could not
// be stored stays in groups and therefore goes out with the next write that succeeds.
TEST_F(RightsEditors, AFailedFlagWriteKeepsTheChangedFlagInTheListForTheNextWrite) {
  ui::ScriptedPrompts prompts;
  UserRightsEditor e(t.db(), op);
  e.open_user("ali");
  ASSERT_EQ(e.groups[4], "1000");
  schema::Phak row;
  row.AD = "ali";
  ASSERT_EQ(t->get(row), 0);
  ASSERT_EQ(t->del(row), 0);  // another station takes the row away meanwhile
  EXPECT_FALSE(e.switch_screen_flag(5, 2));
  EXPECT_EQ(prompts.texts(), QStringList{"Hak bilgisine erişilemedi.."});
  EXPECT_EQ(e.groups[4], "1100") << "the list shows the flag as changed";
  add_phak("ali", repeated("1000", 63), 4711, 1);
  EXPECT_TRUE(e.switch_screen_flag(6, 1));
  // Indexes 16 to 23 cover screens 5 and 6: "1100" from the write that failed, then "0000" because
  // the second switch took away screen 6's view flag.
  EXPECT_EQ(screen_rights("ali").mid(16, 8), "11000000") << "both changes stored";
}

// give_first_rights refuses in a fixed order: no name, then groups already filled, then a row that
// exists in the table. The four expected texts follow the calls one by one, the second being the
// notice of success.
TEST_F(RightsEditors, TheFirstRightsRowOfANewUser) {
  add_usr("yeni", 12, 3);
  ui::ScriptedPrompts prompts;
  UserRightsEditor e(t.db(), op);
  EXPECT_FALSE(e.give_first_rights());
  // The trailing blanks must not reach the stored key, as the row is looked up as "yeni" below.
  e.name = "yeni  ";
  e.sic_num = 77;
  EXPECT_TRUE(e.give_first_rights());
  EXPECT_EQ(screen_rights("yeni"), repeated("1000", 63));
  EXPECT_EQ(e.groups, std::vector<QString>(63, "1000"));
  EXPECT_FALSE(e.give_first_rights()) << "the list is filled now";

  UserRightsEditor again(t.db(), op);
  // Only the name is set and open_user is not called, so groups is empty and the call gets as far
  // as the insert, which fails with 40 on the existing row.
  again.name = "ali";
  EXPECT_FALSE(again.give_first_rights()) << "ali has a row already";
  EXPECT_TRUE(again.groups.empty()) << "a row that was not made is not offered for F5 to F8";
  EXPECT_EQ(prompts.texts(), (QStringList{"KUllanıcı adını giriniz...",
                                          "yeni kullanıcısına 63 ekranda yalnız izleme hakkı verildi; ekleme, düzeltme "
                                          "ve silme hakları F6, F7 ve F8 ile verilir..",
                                          "Table hak dosyası boş olması gerekir..",
                                          "Kullanıcı hakları kayıt edilemedi.. Hata-40 : Kayıt mevcut ..!"}));
  schema::Phak h;
  h.AD = "yeni";
  ASSERT_EQ(t->get(h), 0);
  EXPECT_EQ(h.SIC_NUM, 77);
  EXPECT_EQ(h.AKTIF, 0);
}

TEST_F(RightsEditors, PreparedFlagsGoWithTheNextSwitchAndProgramRowsAreMadeOnce) {
  add_usr("veli", 12, 3);  // a program row is only made for an account
  ui::ScriptedPrompts prompts;
  UserRightsEditor e(t.db(), op);
  e.open_user("veli");
  EXPECT_EQ(prompts.texts(), QStringList{"phprg de kayıtlı değil.."});
  ASSERT_EQ(e.groups.size(), 63u);
  // The list has 63 groups however short the stored string is; places past its end are blanks, not
  // zeros.
  EXPECT_EQ(e.groups[11], "    ");
  // Here a blank flag is left alone, whereas F7 in vthak turns one into 1. In this editor a blank
  // group is filled through prepare.
  e.switch_screen_flag(12, 1);
  EXPECT_EQ(e.groups[11], "    ") << "a blank flag stays blank";
  e.prepare(12, true, true, true, true);
  EXPECT_EQ(screen_rights("veli"), QString(40, '1')) << "Kaydet writes nothing";
  EXPECT_TRUE(e.switch_screen_flag(1, 1));
  // One switch writes everything in groups: screen 1 loses its view flag, screen 11 stays four
  // blanks, and the prepared "1111" of screen 12 ends the string at 48 characters. The blanks
  // behind it are not stored.
  EXPECT_EQ(screen_rights("veli"), "0" + QString(39, '1') + "    1111");

  // The first program flag makes the row, the second changes it.
  EXPECT_TRUE(e.switch_program_flag(3));
  // A missing program row starts as 200 zeros, in which flag 3 is then switched on.
  EXPECT_EQ(program_rights("veli"), "001" + QString(197, '0'));
  EXPECT_TRUE(e.switch_program_flag(210));
  // Program 210 lies past the 200 characters, so 9 blanks fill 201 to 209. The blank flag itself
  // becomes 0 here, while the account list's switch makes it 1.
  EXPECT_EQ(program_rights("veli"), "001" + QString(197, '0') + QString(9, ' ') + "0");
  EXPECT_EQ(prompts.texts().size(), 1);
}

TEST_F(RightsEditors, PhakListFiltersAnywhereAndTheFormSwitchesWithF5) {
  add_phak("kalem", repeated("1000", 63), 0, 0);
  add_phak("o'neil", repeated("1000", 63), 0, 0);
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* d) {
    auto* list = child<ui::ListBox>(d, "LST");
    // The filter matches inside the name, not just at its start. The search button's caption shows
    // the number of rows found.
    ASSERT_EQ(list->list()->size(), 2) << "ali and kalem contain \"al\"";
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "2");
    // A quote typed by the user has to be matched as plain text and must not break the query; the
    // one name containing it is found.
    type(d, "AD", "'");
    press(d, "BBUL");
    ASSERT_EQ(list->list()->size(), 1);
    EXPECT_EQ(list->list()->row(0).value(0), "o'neil");
    type(d, "AD", "");
    press(d, "BBUL");
    // The six are admin, ali, ayse, kalem, o'neil and veli; an empty filter leaves nobody out.
    ASSERT_EQ(list->list()->size(), 6) << "the operator's own row too";
    int ali = row_with(list, 0, "ali");
    EXPECT_EQ(list->list()->row(ali).value(2), "Yok") << "an account without password";
    EXPECT_EQ(list->list()->row(ali).value(3), "Ali YILMAZ");
    EXPECT_EQ(list->list()->row(row_with(list, 0, "veli")).value(2), "") << "no account";
    list->select_row(ali);
    screenshot(d, "phak.png");
    // The handler for the form is registered inside the running one, before BDUZELT is pressed,
    // because the press returns only after the form is closed.
    on_next_dialog([&](QDialog* form) {
      auto* screens = child<ui::ListBox>(form, "TABLOLAR");
      ASSERT_EQ(screens->list()->size(), 63);
      EXPECT_EQ(text_of(form, "AD_SOY"), "Ali YILMAZ");
      // Rows count from 0, so row 4 is screen 5, whose flags start at position 17.
      screens->select_row(4);
      EXPECT_TRUE(child<QCheckBox>(form, "IZLEME")->isChecked());
      EXPECT_FALSE(child<QCheckBox>(form, "EKLEME")->isChecked());
      press_key(screens, Qt::Key_F6);
      EXPECT_EQ(screen_rights("ali"), with_part(repeated("1000", 63), 17, "1100"));
      EXPECT_TRUE(child<QCheckBox>(form, "EKLEME")->isChecked());
      screenshot(form, "phak_form.png");
      press(form, "BIPTAL");
    });
    press(d, "BDUZELT");
    press(d, "BCIKIS");
  });
  phak(ctx, "al");
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();

  // Deleting takes the screen rights only.
  ui::ScriptedPrompts yes({ui::Answer::Yes});
  EXPECT_EQ(remove_screen_rights(t.db(), op, "ali"), 0);
  EXPECT_EQ(screen_rights("ali"), "-");
  EXPECT_NE(program_rights("ali"), "-");
}

TEST_F(RightsEditors, ClickedRowsChooseTheUserAndTheScreenWhoseFlagsAreShownAndPrepared) {
  // Screens 1, 2 and 3 get different flags, so that a form showing the wrong row is noticed. With
  // 60 more groups the string has the full 252 characters.
  const QString hak = "1000" "1010" "1111" + repeated("1000", 60);
  add_phak("aaal", hak, 0, 0);
  add_phprg("aaal", QString(200, '0'));
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* d) {
    auto* list = child<ui::ListBox>(d, "LST");
    const int aaal = row_with(list, 0, "aaal");
    ASSERT_NE(list->current_row(), aaal) << "the list starts on another user";
    click_row(list, aaal);
    EXPECT_EQ(list->current_row(), aaal);
    on_next_dialog([&](QDialog* form) {
      EXPECT_EQ(child<QLineEdit>(form, "AD")->text(), "aaal") << "the form is the clicked user's";
      auto* screens = child<ui::ListBox>(form, "TABLOLAR");
      auto flags = [&] {
        QString f;
        for (const char* n : {"IZLEME", "EKLEME", "DUZELTME", "SILME"}) f += child<QCheckBox>(form, n)->isChecked() ? '1' : '0';
        return f;
      };
      // Screen row 2 is visited before and after row 0, so the check boxes must be both cleared
      // and set again. It is also the last one clicked, which makes it the row that Kaydet
      // prepares below.
      for (auto [row, shown] : {std::pair{1, "1010"}, std::pair{2, "1111"}, std::pair{0, "1000"}, std::pair{2, "1111"}}) {
        click_row(screens, row);
        EXPECT_EQ(flags(), shown) << "screen row " << row;
      }
      // "Kaydet" prepares the clicked screen's flags, and only those.
      child<QCheckBox>(form, "SILME")->setChecked(false);
      press(form, "BKAYDET");
      // Clearing the delete box turns "1111" into "1110" in the list. Row 1 is compared as well,
      // to show that its flags were not overwritten.
      EXPECT_EQ(screens->list()->display_text(2, 2), " 1  1  1  0 ");
      EXPECT_EQ(screens->list()->display_text(1, 2), " 1  0  1  0 ");
      EXPECT_EQ(screen_rights("aaal"), hak) << "Kaydet writes nothing";
      press(form, "BIPTAL");
    });
    press(d, "BDUZELT");
    press(d, "BCIKIS");
  });
  phak(ctx, "al");
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
}

TEST_F(RightsEditors, ProgramRightsAreCopiedWholeToAnAccount) {
  ui::ScriptedPrompts prompts;
  // veli has screen rights but no account: no program rights row waits for a later account of that name.
  EXPECT_FALSE(copy_program_rights(t.db(), op, "ali", "veli"));
  EXPECT_EQ(prompts.last_text(), "veli adında bir kullanıcı hesabı yok; önce kullanıcıyı tanımlayınız..");
  EXPECT_EQ(program_rights("veli"), "-");
  // A name of blanks counts as empty and is refused before accounts are looked up.
  EXPECT_FALSE(copy_program_rights(t.db(), op, "ali", " "));
  EXPECT_EQ(prompts.last_text(), "Kullanıcı adları boş geçilemez...");
  // ayse's account has no program rights yet: the copy gives them.
  EXPECT_TRUE(copy_program_rights(t.db(), op, "ali", "ayse"));
  EXPECT_EQ(program_rights("ayse"), program_rights("ali"));

  add_phprg("veli", QString(254, '1'));
  EXPECT_TRUE(copy_program_rights(t.db(), op, "ali", "veli"));
  EXPECT_EQ(program_rights("veli"), program_rights("ali"));

  // A blank flag (past a 200-character string) is not switched, and nothing is written.
  prompts.clear();
  EXPECT_FALSE(switch_user_program_flag(t.db(), op, "ali", 210));
  EXPECT_TRUE(prompts.shown().empty());
  // The result holds the whole new string, not the single flag. Program 3 was ali's only 1, so
  // switching it leaves 200 zeros.
  EXPECT_EQ(*switch_user_program_flag(t.db(), op, "ali", 3), QString(200, '0'));
  EXPECT_EQ(program_rights("ali"), QString(200, '0'));

  // Program numbers past the 254 flags of the string have no flag to switch.
  for (int p : {0, 255, 300}) {
    EXPECT_FALSE(switch_user_program_flag(t.db(), op, "ali", p)) << p;
    EXPECT_FALSE(switch_account_program_flag(t.db(), op, "ali", p)) << p;
  }
  EXPECT_EQ(program_rights("ali"), QString(200, '0'));

  on_next_dialog([&](QDialog* d) {
    // No row of the program list has been chosen when the copy button is pressed, so a message is
    // due instead of a copy.
    press(d, "BKOPYA");
    press(d, "BCIKIS");
  });
  prghak(ctx);
  EXPECT_EQ(prompts.last_text(), "Listeden bir program seçiniz...");
}

TEST_F(RightsEditors, PrghakFitsALaptopScreen) {
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* d) {
    auto* codes = child<ui::ListBox>(d, "KODLAR");
    click_row(codes, row_with(codes, 1, 3));  // the piece fields and the copy row filled
    // Measured after the click, so that the size is judged with the fields filled and not on an
    // empty dialog.
    expect_fits_screen(d);
    kept_screenshot(d, "prghak_1366x768.png");
    press(d, "BCIKIS");
  });
  prghak(ctx);
}

TEST_F(RightsEditors, AProgramNumberedPastTheStringListsItsUsersWithoutAFlag) {
  schema::Kodlar k;
  k.PKOD = 1;
  k.KOD1 = 91;
  k.KOD2 = 300;
  k.MANA = "Uzak program";
  ASSERT_EQ(t->add(k), 0);
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* d) {
    auto* codes = child<ui::ListBox>(d, "KODLAR");
    int row = -1;
    for (int i = 0; i < codes->list()->size(); ++i)
      if (codes->list()->row(i).value(1).toInt() == 300) row = i;
    ASSERT_GE(row, 0);
    codes->select_row(row);
    emit codes->row_activated(row);  // as Enter on the row
    auto* users = child<ui::ListBox>(d, "LST");
    ASSERT_GT(users->list()->size(), 0);
    // The users are listed even though the string ends at 254; column 7, where the flag is shown,
    // stays empty instead of showing a 0 that could be switched.
    EXPECT_EQ(users->list()->row(0).value(7).toString(), "") << "no flag 300";
    press(d, "BCIKIS");
  });
  prghak(ctx);
}

TEST_F(RightsEditors, UserListsStopAtAUserWithoutUnitAndShowTheUnitByTheOperatorsSubUnit) {
  // The operator "admin" comes first in every list.
  RightsUserList l = load_screen_rights_users(t.db(), op, nullptr);
  ASSERT_EQ(l.users.size(), 4u);
  EXPECT_EQ(l.users[0].AD, "admin");
  EXPECT_EQ(l.users[1].AD, "ali");
  EXPECT_EQ(l.users[1].AD_SOY, "Ali YILMAZ");
  EXPECT_TRUE(l.users[1].active);
  EXPECT_EQ(l.users[1].HIZ_ADI, "***BİLGİSAYAR MÜHENDİSLİĞİ");
  EXPECT_EQ(l.users[3].AD, "veli");
  EXPECT_EQ(l.users[3].UANA, 0) << "no usr row";
  EXPECT_EQ(l.users[3].HIZ_ADI, "");
  // The operator's own sub-unit decides which name is shown: with 2 the user's sub-unit marked by
  // "***", with 0 the name of the main unit.
  op.user_sub_unit = 0;
  EXPECT_EQ(load_screen_rights_users(t.db(), op, nullptr).users[1].HIZ_ADI, "MÜHENDİSLİK FAKÜLTESİ");

  // Having no account is tolerated, as the list above shows veli with unit 0. An account whose
  // unit is 0 ends the list at that user, leaving admin, ali and ayse and a message for the
  // caller.
  add_usr("veli", 0, 0);
  l = load_screen_rights_users(t.db(), op, nullptr);
  EXPECT_EQ(l.users.size(), 3u);
  EXPECT_EQ(l.stop_message, "veli isimli kullanıcının birimi sıfırdır..hata..");

  std::vector<AccountRights> accounts = load_account_program_rights(t.db(), nullptr);
  ASSERT_EQ(accounts.size(), 4u);
  EXPECT_EQ(accounts[2].AD, "ayse");
  EXPECT_EQ(accounts[2].HAK, "?????");
  EXPECT_EQ(accounts[1].HIZ_ADI, "MÜHENDİSLİK FAKÜLTESİ BİLGİSAYAR MÜHENDİSLİĞİ");

  ui::ScriptedPrompts prompts;
  // Unlike the editor's switch, this one does not create a missing program row; it reports it and
  // returns nothing.
  EXPECT_FALSE(switch_account_program_flag(t.db(), op, "ayse", 3));
  EXPECT_EQ(prompts.last_text(), "ayse kullanıcısının program haklarına erişilemedi..");
  const QString ali = program_rights("ali");
  // The 200 stored characters, 9 blanks and the new flag put the 1 at position 210.
  EXPECT_EQ(*switch_account_program_flag(t.db(), op, "ali", 210), ali + QString(9, ' ') + "1");
  EXPECT_EQ(program_rights("ali"), ali + QString(9, ' ') + "1");
}

TEST_F(RightsEditors, NobodyGivesHimselfAFlagHeLacks) {
  // ayse may edit rights but lacks the add flag of screen 5 and program 7.
  op.UAD = "ayse";
  // Position 18 is the add flag of screen 5: 17 for the screen's first flag, plus 1.
  const QString own = with_part(QString(252, '1'), 18, "0");
  set_operator_rights(own, QString(254, '0'));
  struct Case {
    int level;
    const char* user;
    bool written;
  } cases[] = {{88, "ali", false}, {88, "ayse", false}, {90, "ayse", false}, {90, "ali", true}};
  // At level 88 a flag the operator lacks can be given to nobody, at level 90 to others but not to
  // himself. A refused case expects the same message twice, once for the screen flag and once for
  // the program flag.
  for (const auto& c : cases) {
    set_operator_level(c.level);
    ui::ScriptedPrompts prompts;
    const QString before = screen_rights(c.user);
    const bool screen = bool(switch_user_screen_flag(t.db(), op, c.user, 5, 2));
    const QString before_program = program_rights(c.user);
    const bool program = bool(switch_account_program_flag(t.db(), op, c.user, 7));
    EXPECT_EQ(screen, c.written) << c.level << " " << c.user;
    EXPECT_EQ(program, c.written) << c.level << " " << c.user;
    if (!c.written) {
      EXPECT_EQ(screen_rights(c.user), before);
      EXPECT_EQ(program_rights(c.user), before_program);
      EXPECT_EQ(prompts.texts(), QStringList(2, "Sahip olmadığınız bir hakkı veremezsiniz.."));
    }
  }
  // Taking a flag away from oneself is always allowed.
  set_operator_level(88);
  // Flag 1 of screen 5 is on in ayse's own string, so this switch removes it, and even the lower
  // level may do that.
  EXPECT_TRUE(switch_user_screen_flag(t.db(), op, "ayse", 5, 1));
}

TEST_F(RightsEditors, PerhakShowsTheOwnFlagsAndReloadsThem) {
  op.UAD = "veli";
  std::vector<OwnRight> own = load_own_rights(t.db(), "veli");
  ASSERT_EQ(own.size(), 4u);
  EXPECT_EQ(own[1].number, 5);
  EXPECT_EQ(own[1].flags, "1111");
  EXPECT_EQ(own[2].flags, "    ") << "screen 12 is past a 40-character string";
  EXPECT_EQ(load_own_rights(t.db(), "nobody")[0].flags, "????");

  // The rights in memory are cleared first, so that may_add(5) can become true only through the
  // reload. The dialog still shows four marks for screen 5, since its list comes from the
  // database.
  const QString none(252, '0');
  op.rights = Rights::from_strings(&none, nullptr);
  on_next_dialog([&](QDialog* d) {
    auto* list = child<ui::ListBox>(d, "LST");
    EXPECT_EQ(list->list()->row(1).mid(2, 4), (QVariantList{"X", "X", "X", "X"}));
    EXPECT_EQ(list->list()->row(2).mid(2, 4), (QVariantList{"", "", "", ""}));
    press(d, "BYENILE");
    press(d, "BIPTAL");
  });
  perhak(ctx);
  EXPECT_TRUE(op.rights.may_add(5)) << "the reload took the stored string";
  EXPECT_FALSE(op.rights.may_add(12));
}

// An operator without the flags of the rights group opens no editor and changes nothing.
class WithoutRightsGroup : public RightsEditors {
 protected:
  void SetUp() override {
    RightsEditors::SetUp();
    // Blanks out all four flags of screen 37, the rights group. At four flags per screen they
    // start at (37 - 1) * 4 + 1 = 145. The base set-up has to run first, because it stores a full
    // string for the operator.
    set_operator_rights(with_part(QString(252, '1'), screen_flag_position(37, 1), "0000"));
    before_screen = screen_rights("ali");
    before_program = program_rights("ali");
  }
  void expect_nothing_changed() {
    EXPECT_EQ(screen_rights("ali"), before_screen);
    EXPECT_EQ(program_rights("ali"), before_program);
    EXPECT_EQ(program_rights("veli"), "-");
    EXPECT_EQ(screen_rights("yeni"), "-");
  }
  QString before_screen, before_program;
  // A Yes is held ready, so a deletion that got as far as asking would go through; the tests
  // expect the refusal without any question.
  ui::ScriptedPrompts prompts{{ui::Answer::Yes}};
};

const char* const no_open = "Kullanıcı hakları ekranlarını açma hakkınız yok..";

TEST_F(WithoutRightsGroup, Phak) {
  EXPECT_FALSE(opens_a_dialog([&] { phak(ctx, "ali"); }));
  EXPECT_EQ(remove_screen_rights(t.db(), op, "ali"), -1);
  EXPECT_EQ(prompts.texts(), (QStringList{no_open, "Kayıt silme hakkınız yok.."}));
  expect_nothing_changed();
}

TEST_F(WithoutRightsGroup, UserRightsForm) {
  UserRightsEditor first(t.db(), op);
  first.name = "yeni";
  EXPECT_FALSE(first.give_first_rights());
  UserRightsEditor e(t.db(), op);
  e.open_user("ali");
  EXPECT_FALSE(e.switch_screen_flag(5, 2));
  EXPECT_FALSE(e.switch_program_flag(3));
  UserRightsEditor v(t.db(), op);
  // Opening a user is not refused, so the notice about veli's missing program row comes before the
  // refusal of the write. That write must not create the row either.
  v.open_user("veli");
  EXPECT_FALSE(v.switch_program_flag(3));
  EXPECT_EQ(prompts.texts(), (QStringList{"Kayıt ekleme hakkınız yok..", "Kayıt düzeltme hakkınız yok..",
                                          "Kayıt düzeltme hakkınız yok..", "phprg de kayıtlı değil..",
                                          "Kayıt düzeltme hakkınız yok.."}));
  expect_nothing_changed();
}

TEST_F(WithoutRightsGroup, Vthak) {
  EXPECT_FALSE(opens_a_dialog([&] { vthak(ctx); }));
  EXPECT_FALSE(switch_user_screen_flag(t.db(), op, "ali", 5, 2));
  EXPECT_EQ(prompts.texts(), (QStringList{no_open, "Kayıt düzeltme hakkınız yok.."}));
  expect_nothing_changed();
}

TEST_F(WithoutRightsGroup, Prghak) {
  EXPECT_FALSE(opens_a_dialog([&] { prghak(ctx); }));
  EXPECT_FALSE(switch_user_program_flag(t.db(), op, "ali", 3));
  // Here ayse has an account, so the missing right alone accounts for the refusal.
  EXPECT_FALSE(copy_program_rights(t.db(), op, "ali", "ayse"));
  EXPECT_EQ(prompts.texts(),
            (QStringList{no_open, "Kayıt düzeltme hakkınız yok..", "Kayıt düzeltme hakkınız yok.."}));
  expect_nothing_changed();
}

TEST_F(WithoutRightsGroup, Perprghk) {
  EXPECT_FALSE(opens_a_dialog([&] { perprghk(ctx); }));
  EXPECT_FALSE(switch_account_program_flag(t.db(), op, "ali", 3));
  EXPECT_EQ(prompts.texts(), (QStringList{no_open, "Kayıt düzeltme hakkınız yok.."}));
  expect_nothing_changed();
}

}  // namespace
