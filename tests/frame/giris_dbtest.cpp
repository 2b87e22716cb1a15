/*
 * Drives the login window and the functions behind it against a test database. The window opened
 * by giris checks the name and password, fills the LoginState it was given and then calls the
 * main-window callback with a context that refers to that same state; a refusal or a cancel
 * returns without the callback. Dialog steps are registered before giris is called, since they run
 * while it is still open. Further tests call check_login and complete_login directly, in that
 * order, compare password hashes, and build the window with different settings to see how it looks
 * for the logo on the photo share.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

#include "frame/code_lists.h"
#include "frame/giris.h"
#include "frame/login.h"
#include "frame/passwords.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "platform/ui/sound.h"
#include "schema/catalogue.h"
#include "tests/support/own_settings.h"
#include "tests/support/statement_count.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

const char* password = "Gizli-1";

// Three users share one password, so a refusal depends on the other columns: ali can log in, veli
// is inactive and ayse has no e-mail address. The remaining rows supply what an accepted login
// reads for ali.
class Login : public ::testing::Test {
 protected:
  // Hashed once for the whole suite, because Argon2 is slow by design and the fixture is set up
  // again for each test.
  static void SetUpTestSuite() { hash = frame::hash_password(password); }
  void SetUp() override {
    add_user("ali", "1", "ali@velmora.edu.tr", 12, 3, 55);
    add_user("veli", "0", "veli@velmora.edu.tr", 99, 2, 90);
    add_user("ayse", "1", "", 99, 2, 90);
    schema::Phak phak;
    phak.AD = "ali";
    // 24 flags make six groups of four. Group 1 is open, add and delete without change, and group
    // 7 lies beyond the end.
    phak.HAK = "1101" + QString(20, '1');
    ASSERT_EQ(t->add(phak), 0);
    schema::Phprg prg;
    prg.AD = "ali";
    // 211 zeros put the single 1 at position 212, counted from 1, so a mistake of one place in
    // either direction shows up.
    prg.HAK = QString(211, '0') + "1";
    ASSERT_EQ(t->add(prg), 0);
    // The codes reappear in the accepted state: 1 fills the POL field, 4 the RYD field, 8 the PGEN
    // fields and 12 the PDB field. 20 and 12 also serve as the initialling officials of 4711.
    for (auto [kod2, title, name] : std::vector<std::tuple<int, QString, QString>>{
             {1, "Rektör", "Prof. Dr. Ahmet Yılmaz"},
             {4, "Rektör Yardımcısı", "Prof. Dr. Ayşe Kaya"},
             {8, "Genel Sekreter", "Mehmet Demir"},
             {12, "Personel Daire Başkanı", "Fatma Çelik"},
             {20, "Şube Müdürü", "Hasan Öztürk"}}) {
      schema::Kodlar k;
      k.PKOD = 1;
      k.KOD1 = 25;
      k.KOD2 = kod2;
      k.MANA = title;
      k.MANA2 = name;
      ASSERT_EQ(t->add(k), 0);
    }
    schema::Pprf pprf;
    pprf.SIC_NUM = 4711;
    pprf.PRF1 = 20;
    pprf.PRF2 = 12;
    // Zero means no third official, so the third title has to come out empty.
    pprf.PRF3 = 0;
    pprf.SAYI = "B.30.2.VLM.0.70";
    ASSERT_EQ(t->add(pprf), 0);
    schema::Pnk pnk;
    pnk.SIC_NUM = 4711;
    pnk.TC_NUM = "10000000146";
    ASSERT_EQ(t->add(pnk), 0);
  }
  void add_user(const QString& name, const QString& active, const QString& email, int ana, int alt, int level) {
    schema::Usr u;
    u.PKOD = 1;
    u.AD = name;
    u.PAS = hash;
    u.CAL_DUR = active;
    u.EMAIL = email;
    u.AD_SOY = name.toUpper() + " KULLANICI";
    u.UANA = ana;
    u.UALT = alt;
    u.ST = level;
    // The registry number links the user to the initials and identity rows stored under 4711. The
    // other users have 0 and no such rows.
    u.SIC_NUM = name == "ali" ? 4711 : 0;
    ASSERT_EQ(t->add(u), 0);
  }
  static QString hash;
  TestDb t;
};
QString Login::hash;

// stays tells whether the window is still open after the button was pressed. Missing input and a
// missing e-mail address keep it open; the other refusals close it.
struct Case {
  const char* name;
  QString typed;
  const char* message;
  bool stays;
};

// Names and passwords are compared with their case: "ALI" is an unknown user, while "gizli-1" is a
// wrong password for a known one. The single expected message also fixes which rule answers when
// several could apply.
TEST_F(Login, RefusesAsTheRulesSay) {
  const Case cases[] = {
      {"", "", "Ad veya Şifre eksikliği var ..", true},
      {"ali", "", "Ad veya Şifre eksikliği var ..", true},
      {"nobody", password, "Bu isimde bir kullanıcı bulunamadı...", false},
      {"ali", "yanlis", "Şifreniz Yanlış  !", false},
      {"ali", "gizli-1", "Şifreniz Yanlış  !", false},
      {"ALI", password, "Bu isimde bir kullanıcı bulunamadı...", false},
      {"ali", hash, "Şifreniz Yanlış  !", false},  // the stored hash is no password
      {"veli", password, "Bu kullanıcı pasif durumdadır..", false},
      {"ayse", password,
       "En kısa sürede ...@velmora.edu.tr uzantılı email adresi alıp Personel Daire Başkanlığına bildirin..", true},
  };
  for (const auto& c : cases) {
    frame::LoginState state;
    ui::ScriptedPrompts prompts;
    bool main_opened = false;
    bool stayed = false;
    on_next_dialog([&](QDialog* w) {
      type(w, "AD", c.name);
      type(w, "PAS", c.typed);
      press(w, "BKABUL");
      stayed = w->isVisible();
      EXPECT_FALSE(w->findChild<QProgressBar*>("PB")->isVisible());
      // A window that stays open has to be cancelled here, otherwise giris would not return.
      if (stayed) press(w, "BIPTAL");
    });
    frame::giris(t.db(), state, [&](frame::ScreenContext&) { main_opened = true; });
    EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(c.message)}) << c.name << "/" << c.typed.toStdString();
    EXPECT_EQ(stayed, c.stays) << c.name;
    EXPECT_FALSE(main_opened);
    // A refused login must leave the rights empty, including the cases where the name was found.
    EXPECT_TRUE(state.rights.group(1).trimmed().isEmpty()) << "no rights before acceptance";
  }
}

TEST_F(Login, TheWindowHidesItsProgressUntilAccepted) {
  frame::LoginState state;
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* w) {
    EXPECT_TRUE(w->windowTitle().startsWith("      VELMORA ÜNİVERSİTESİ PERSONEL SİSTEMİ"));
    type(w, "AD", "ali");
    screenshot(w, "giris.png");
    EXPECT_FALSE(w->findChild<QProgressBar*>("PB")->isVisible());
    press(w, "BIPTAL");
  });
  // The window is cancelled, so the callback is not needed and an empty one will do.
  frame::giris(t.db(), state, {});
}

// What decides is whether the logo file is found in the check folder, not whether a share path is
// set: a local folder with the logo counts as connected. A configured path without the logo gives
// the message and shows the logo box without a picture.
TEST_F(Login, ReportsTheShareOnlyWhenOneIsConfigured) {
  struct Case {
    const char* share_path;
    bool logo_in_folder;
    const char* message;
    bool logo_shown, connected;
  };
  const Case cases[] = {
      {"", false, "", false, false},  // no share at all: nothing to say, no empty box
      {"", true, "", true, true},     // a local folder with the logo
      {"//sunucu/vesika", false, "Hata..Ağa bağlanılamadı.", true, false},
      {"//sunucu/vesika", true, "", true, true},
  };
  for (const Case& c : cases) {
    OwnSettings settings;
    ASSERT_TRUE(sys::set_setting(sys::key::share_check_folder, settings.folder()));
    // The connect script and the mapping command are emptied so that the result depends on the
    // folder alone and no outside command runs.
    ASSERT_TRUE(sys::set_setting(sys::key::share_connect_script, ""));
    ASSERT_TRUE(sys::set_setting(sys::key::drive_mapping_command, ""));
    ASSERT_TRUE(sys::set_setting(sys::key::share_path, c.share_path));
    if (c.logo_in_folder) {
      QImage logo(90, 90, QImage::Format_RGB32);
      logo.fill(Qt::darkBlue);
      ASSERT_TRUE(logo.save(settings.folder() + "/Velmora44.jpg"));
    }
    frame::LoginState state;
    ui::ScriptedPrompts prompts;
    QString message;
    bool logo_shown = false, has_picture = false;
    on_next_dialog([&](QDialog* w) {
      // These values are read while the window is up, since a closed window would report its
      // labels as not visible.
      message = child<QLabel>(w, "MSJ")->text();
      auto* logo = child<QLabel>(w, "RESO");
      logo_shown = logo->isVisible();
      has_picture = !logo->pixmap().isNull();
      press(w, "BIPTAL");
    });
    frame::giris(t.db(), state, {});
    const std::string label = std::string(c.share_path) + (c.logo_in_folder ? " with logo" : " without logo");
    EXPECT_EQ(message, QString::fromUtf8(c.message)) << label;
    EXPECT_EQ(logo_shown, c.logo_shown) << label;
    EXPECT_EQ(has_picture, c.logo_in_folder) << label;
    EXPECT_EQ(state.photo_share_connected, c.connected) << label;
  }
}

TEST_F(Login, AnEmptyEntryCanBeCompletedInTheSameWindow) {
  OwnSettings settings;
  sys::set_setting(sys::key::sound_file, "/usr/share/sounds/personel-kabul");
  frame::LoginState state;
  ui::ScriptedPrompts prompts;
  // Each press plays the sound to its end before anything is checked.
  QStringList heard;
  // Notes how many messages had been shown when the sound was played. The first press has to give
  // 0, which proves that the sound comes before the check that reports the missing password; the 1
  // after the path is the wait flag.
  ui::set_sound_player([&](const QString& path, bool wait) {
    heard << QStringLiteral("%1 %2 after %3 messages").arg(path).arg(wait).arg(prompts.texts().size());
  });
  bool main_opened = false;
  on_next_dialog([&](QDialog* w) {
    type(w, "AD", "ali");
    press(w, "BKABUL");
    type(w, "PAS", password);
    press(w, "BKABUL");
  });
  frame::giris(t.db(), state, [&](frame::ScreenContext&) { main_opened = true; });
  // The player refers to heard and prompts, which are local to this test, so it is taken out
  // before they go.
  ui::set_sound_player({});
  EXPECT_TRUE(main_opened);
  EXPECT_EQ(prompts.texts(), QStringList{"Ad veya Şifre eksikliği var .."});
  EXPECT_EQ(heard, (QStringList{"/usr/share/sounds/personel-kabul 1 after 0 messages",
                                "/usr/share/sounds/personel-kabul 1 after 1 messages"}));
}

TEST_F(Login, AcceptedUserGetsTheWholeLoginState) {
  frame::LoginState state;
  ui::ScriptedPrompts prompts;
  bool progress_shown = false;
  on_next_dialog([&](QDialog* w) {
    type(w, "AD", "ali");
    type(w, "PAS", password);
    press(w, "BKABUL");
  });
  frame::giris(t.db(), state, [&](frame::ScreenContext& c) {
    // The callback runs while the login window is still open as the parent, and this is the moment
    // at which the progress bar may be seen.
    progress_shown = c.parent->findChild<QProgressBar*>("PB")->isVisible();
    EXPECT_EQ(&c.state, &state);
  });
  EXPECT_TRUE(progress_shown);
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(state.UAD, "ali");
  EXPECT_EQ(state.UAD_SOY, "ALI KULLANICI");
  EXPECT_EQ(state.user_main_unit, 12);
  EXPECT_EQ(state.user_sub_unit, 3);
  EXPECT_EQ(state.user_level, 55);
  EXPECT_EQ(state.USIC_NUM, 4711);
  EXPECT_EQ(state.DOK_TAR, QDate::currentDate());
  EXPECT_EQ(state.rights.group(1), "1101");
  EXPECT_TRUE(state.rights.may_add(1));
  EXPECT_FALSE(state.rights.may_change(1));  // open, add, change, delete: the third flag is 0
  EXPECT_TRUE(state.rights.may_delete(1));
  EXPECT_TRUE(state.rights.group(7).trimmed().isEmpty());  // past the end of the stored string
  // Programs are counted from 1, so the last character of the 212 stored answers for program 212.
  EXPECT_TRUE(state.rights.program(212));
  EXPECT_FALSE(state.rights.program(211));
  EXPECT_EQ(state.PGEN_UNV, "Genel Sekreter");
  EXPECT_EQ(state.PGEN_ADI, "Mehmet Demir");
  EXPECT_EQ(state.RYD_ADI, "Prof. Dr. Ayşe Kaya");
  EXPECT_EQ(state.POL_UNV, "Rektör");
  EXPECT_EQ(state.PDB_ADI, "Fatma Çelik");
  // The index follows the number of the PRF column: PRF1 holds 20 and gives title 1, PRF2 holds 12
  // and gives name 2.
  EXPECT_EQ(state.PUN[1], "Şube Müdürü");
  EXPECT_EQ(state.PAD[2], "Fatma Çelik");
  EXPECT_TRUE(state.PUN[3].isEmpty());
  EXPECT_EQ(state.user_number_prefix, "B.30.2.VLM.0.70");
  EXPECT_EQ(state.client_ip, "127.0.0.1");
  EXPECT_EQ(state.user_tc_number, "10000000146");
  EXPECT_TRUE(state.popup_menu_short.startsWith("[31848(c:\\windows\\system32\\ekle.jpg)] Ekle"));
  // Stops the test on a missing list object, since the next line reads through the pointer.
  ASSERT_TRUE(state.code_lists);
  EXPECT_TRUE(state.code_lists->load_errors.empty());
}

// Counts the statements sent after acceptance, so a change that asks the database once per person
// or per list would exceed the limit. The results are checked as well, because fewer statements
// must not mean less data.
TEST_F(Login, TheSuccessSequenceStaysWithinItsStatementBudget) {
  // A unit's staff list, every table checked, every list loaded, the rights, initials and identity number.
  for (auto [a, b, name] : {std::tuple{12, 0, "Fen Fak."}, std::tuple{12, 3, "Fizik Böl."}}) {
    schema::Fhiz u;
    u.ANA_H = a;
    u.ALT_H = b;
    u.HIZ_ADI = QString::fromUtf8(name);
    u.AKT = 1;
    ASSERT_EQ(t->add(u), 0);
  }
  for (qint64 sic : {4711, 4712, 4713}) {
    schema::Fpkad f;
    f.SIC_NUM = sic;
    f.CAL_KOD = 1;
    f.GOR_ANA = f.KAD_ANA = 12;
    f.GOR_ALT = f.KAD_ALT = 3;
    ASSERT_EQ(t->add(f), 0);
  }
  frame::LoginState state;
  ui::ScriptedPrompts prompts;
  // Must come first: it puts the user into the state, and complete_login reads the units and
  // numbers from there.
  ASSERT_EQ(frame::check_login(t.db(), "ali", password, state).outcome, frame::LoginOutcome::Accepted);
  EXPECT_TRUE(sends_at_most(t.db(), 15, 25, [&] { frame::complete_login(t.db(), state, {}); }));
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(state.PGEN_ADI, "Mehmet Demir");
  EXPECT_EQ(state.PUN[1], "Şube Müdürü");
  EXPECT_EQ(state.user_tc_number, "10000000146");
  // One blank entry and three people. Just 4711 has an identity record, so staff without one are
  // listed too.
  EXPECT_EQ(state.code_lists->ADSOYQUE.size(), 1 + 3);
  EXPECT_EQ(state.code_lists->FAKQ.size(), 1 + 1);

  // The personnel department's name drop lists hold the whole staff from the login on.
  state.user_main_unit = 99;
  state.user_sub_unit = 2;
  // Dropped so that the size checked below comes from the second call and not from the lists
  // loaded for unit 12/3.
  state.code_lists.reset();
  EXPECT_TRUE(sends_at_most(t.db(), 15, 25, [&] { frame::complete_login(t.db(), state, {}); }));
  EXPECT_EQ(state.code_lists->ADSOYQUE.size(), 1 + 3);
}

// A changed capital or a trailing blank must fail, so the typed text is not trimmed or folded
// before it is compared. Hashing the same text twice gives different strings because of the random
// salt, so a check has to go through verify_password and cannot compare hashes.
TEST(Passwords, StoreOnlyHashesAndCompareExactly) {
  QString h = frame::hash_password("Şifre 9");
  EXPECT_TRUE(h.startsWith("$argon2id$"));
  EXPECT_FALSE(h.contains("Şifre"));
  struct Case {
    const char* typed;
    bool ok;
  } cases[] = {{"Şifre 9", true}, {"şifre 9", false}, {"Şifre 9 ", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(frame::verify_password(h, c.typed), c.ok) << c.typed;
  EXPECT_FALSE(frame::verify_password("Şifre 9", "Şifre 9")) << "a plain stored password never matches";
  EXPECT_NE(frame::hash_password("Şifre 9"), h) << "salted";
}

// The login looks for the department's logo on the photo share and, when it is
// not there, runs the connect script and looks again.
TEST(PhotoShare, FoundAtOnceOrAfterTheConnectScriptOrNotAtAll) {
  struct Case {
    bool logo_there;
    bool script_brings_it;
    QString message;
    bool connected;
  } cases[] = {
      {true, false, "", true},
      {false, true, QString::fromUtf8("Ağ bağlantısı kuruldu."), true},
      {false, false, QString::fromUtf8("Hata..Ağa bağlanılamadı."), false},
  };
  TestDb t;
  for (const auto& c : cases) {
    QTemporaryDir dir;
    const QString share = dir.filePath("share");
    ASSERT_TRUE(QDir().mkpath(share));
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    // The master copy lies beside the share folder and not in it, so the script has something to
    // copy in the case where the logo arrives late.
    const QString made = dir.filePath("Velmora44.jpg");
    ASSERT_TRUE(logo.save(made, "JPG"));
    if (c.logo_there) {
      ASSERT_TRUE(QFile::copy(made, share + "/Velmora44.jpg"));
    }
    const QString script = dir.filePath("connect.sh");
    {
      // The inner block closes the file before the script is run. Its content would otherwise
      // possibly still be in the buffer, and Linux refuses to execute a file that is open for
      // writing.
      QFile f(script);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      // Either copies the logo into the share or does nothing, which separates a script that helps
      // from one that runs in vain.
      f.write(c.script_brings_it ? ("#!/bin/sh\ncp '" + made + "' '" + share + "/'\n").toUtf8() : QByteArray("#!/bin/sh\n"));
    }
    ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Has to be set before the settings are written, so that they go into this case's own folder.
    qputenv("PERSONEL_SETTINGS", dir.filePath("settings.ini").toUtf8());
    ASSERT_TRUE(sys::set_setting(sys::key::share_check_folder, share));
    ASSERT_TRUE(sys::set_setting(sys::key::share_connect_script, script));
    frame::LoginState state;
    // Building the window is enough: the share is checked in the constructor, so the labels can be
    // read without showing it.
    frame::Giris g(t.db(), state, [](frame::ScreenContext&) {});
    EXPECT_EQ(child<QLabel>(&g, "MSJ")->text(), c.message) << c.logo_there << c.script_brings_it;
    EXPECT_EQ(state.photo_share_connected, c.connected) << c.logo_there << c.script_brings_it;
    EXPECT_EQ(child<QLabel>(&g, "RESO")->pixmap().isNull(), !c.connected);
    // The folder disappears with the loop pass, so the variable must not go on pointing into it.
    qunsetenv("PERSONEL_SETTINGS");
  }
}

}  // namespace
