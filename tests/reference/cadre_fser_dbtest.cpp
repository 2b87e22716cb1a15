// The free cadres: the list and its options, the form, the dated list, and the
// text export compared byte for byte with a golden file.
#include "tests/support/rights.h"
#include "tests/support/source_path.h"
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>

#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "reference/fser.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace reference;

namespace {

// Checks the free cadre list end to end: the fixture stores titles and cadre rows, then a test
// opens the screen, drives it by control name and compares the visible list, the prompts shown,
// the stored rows and the exported file with what is expected. Screen tests go through run(),
// which queues its steps before the dialog opens and closes it afterwards. The export folder comes
// from a settings file inside a temporary directory, so a screen export needs that setting written
// first. The export functions are also called directly, where the outcome status can be read.
QByteArray read_bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString golden() {
  return testing_support::source_path(QStringLiteral("tests/fixtures/reference/cadre/free_cadres.txt"));
}

// Each test gets a fresh temporary directory, database and login state, so the counts below start
// from three cadre rows and four titles.
class FreeCadres : public ::testing::Test {
 protected:
  void SetUp() override {
    // The export folders are settings; these tests give them folders of their own.
    previous_settings = qgetenv("PERSONEL_SETTINGS");
    // The variable has to be set before a test calls set_setting or opens the screen, or the
    // export folder would be written to whatever settings file was in use before.
    qputenv("PERSONEL_SETTINGS", QFile::encodeName(dir.filePath("settings.ini")));
    state.UAD = "tester";
    state.rights = rights_with(free_cadre_rights_group, "1111");
    // Title 300 has group 0 and no cadre row. It is there to be left out when the dated list is
    // built from the titles.
    for (auto [code, name, group] : {std::tuple{101, "PROFESÖR", 1}, std::tuple{102, "DOÇENT", 2},
                                     std::tuple{1250, "ÖĞRETİM GÖREVLİSİ (İŞLETME)", 3}, std::tuple{300, "ESKİ", 0}}) {
      schema::Funv t;
      t.UNV_KOD = code;
      t.UNV_ADI = QString::fromUtf8(name);
      t.XYZ_KOD = group;
      ASSERT_EQ(t_->add(t), 0);
    }
    // Two rows share 15 January 2024 and the third has a different date, so a search by date gives
    // two rows out of three. Code 1250 becomes 1,250 with its comma, which is exactly five
    // characters.
    for (auto [code, name, der, count, date] :
         {std::tuple{101, "PROFESÖR", 1, 2, QDate(2024, 1, 15)}, std::tuple{102, "DOÇENT", 2, 0, QDate(2024, 1, 15)},
          std::tuple{1250, "ÖĞRETİM GÖREVLİSİ (İŞLETME)", 3, 12, QDate(2023, 9, 1)}}) {
      schema::Fser f;
      f.UNV_KOD = code;
      f.UNV_ADI = QString::fromUtf8(name);
      f.KAD_DER = der;
      f.SER_SAY = count;
      f.TARIH = date;
      ASSERT_EQ(t_->add(f), 0);
    }
  }
  void TearDown() override {
    // qgetenv gives an empty array for an unset variable, so empty is restored as unset. A
    // variable that was set to an empty value also ends up unset.
    if (previous_settings.isEmpty())
      qunsetenv("PERSONEL_SETTINGS");
    else
      qputenv("PERSONEL_SETTINGS", previous_settings);
  }

  void run(const std::function<void(frame::RegisterScreen*)>& steps) {
    frame::ScreenContext c{t_.db(), state, nullptr};
    // The steps are queued first because fser() does not hand control back until its dialog is
    // closed. A failed ASSERT inside steps returns from that lambda alone, so BCIKIS is still
    // pressed and the test does not hang on an open dialog.
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<frame::RegisterScreen*>(d));
      press(d, "BCIKIS");
    });
    fser(c);
  }

  QTemporaryDir dir;
  QByteArray previous_settings;
  TestDb t_;
  frame::LoginState state;
};

TEST_F(FreeCadres, ExportWritesTheListAsTheGoldenFile) {
  const QString out = dir.filePath("c");
  ASSERT_TRUE(sys::set_setting(sys::key::export_c, out));
  // The two answers go to the two overwrite questions; the completion messages use none. The first
  // export finds no file and asks nothing, the second is answered No and the third Yes.
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes});
  run([&](frame::RegisterScreen* s) {
    press(s, "BBUL");
    ASSERT_EQ(s->list()->list()->size(), 3);
    type(s, "DOS_ADI", "SERBEST");
    press(s, "BDISKET");
    // The file is there now: asked first, No keeps it, Yes replaces it with this list's lines only.
    press(s, "BDISKET");
    press(s, "BDISKET");
  });
  const QString asked = QString::fromUtf8("SERBEST dosyası mevcut. Üzerine yazılsın mı?");
  EXPECT_EQ(prompts.texts(), (QStringList{QString::fromUtf8("Kopyalama Tamamlandı"), asked, asked,
                                          QString::fromUtf8("Kopyalama Tamamlandı")}));
  const QByteArray expected = read_bytes(golden());
  // read_bytes returns an empty array when a file cannot be opened, so without this check a
  // missing golden file and a missing export would compare equal.
  ASSERT_FALSE(expected.isEmpty());
  // The comparison follows the replacing export, so lines appended to the old file instead of
  // replacing it would show up here as a doubled list.
  EXPECT_EQ(read_bytes(QDir(out).filePath("SERBEST")), expected);
}

TEST_F(FreeCadres, ExportThatCannotBeWrittenSaysSo) {
  // A file where the folder should be: nothing can be written below it, root or not.
  const QString blocked = dir.filePath("blocked");
  QFile f(blocked);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  std::vector<schema::Fser> rows = load_free_cadres(t_.db(), FreeCadreFilter::all, 0, {});
  textfile::Outcome failed = export_free_cadres(rows, blocked, "SERBEST");
  EXPECT_FALSE(failed.ok());
  // The name would climb out of the export folder: c/../x is x beside c, which is the path checked
  // next. It is refused as a name, before any question of whether the folder can be written.
  textfile::Outcome outside = export_free_cadres(rows, dir.filePath("c"), "../x");
  EXPECT_EQ(outside.status, textfile::Outcome::Status::bad_name);
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("x")));
  // A code of five digits has no room for its comma: no file, the title and the code named.
  std::vector<schema::Fser> wide = rows;
  ASSERT_FALSE(wide.empty());
  // Just the last row is made too wide. 12,345 takes six characters where the field has five, and
  // the good rows before it must not leave a partial file behind.
  wide.back().UNV_KOD = 12345;
  textfile::Outcome refused = export_free_cadres(wide, dir.filePath("c"), "WIDE");
  EXPECT_EQ(refused.status, textfile::Outcome::Status::refused);
  EXPECT_EQ(refused.message(), "12345 kodlu ünvanın UNV_KOD alanına 12,345 değeri sığmıyor (5 karakter). Dosya yazılmadı.");
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("c/WIDE")));

  // The same blocked folder is now reached through the setting, to check that the screen passes
  // the failure on to the user.
  ASSERT_TRUE(sys::set_setting(sys::key::export_c, blocked));
  ui::ScriptedPrompts prompts;
  run([&](frame::RegisterScreen* s) {
    press(s, "BBUL");
    type(s, "DOS_ADI", "SERBEST");
    press(s, "BDISKET");
  });
  // One prompt in all: the failure message, naming the file, with no completion message before or
  // after it.
  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_NE(prompts.last_text(), QString::fromUtf8("Kopyalama Tamamlandı"));
  EXPECT_TRUE(prompts.last_text().contains("SERBEST")) << prompts.last_text().toStdString();
}

TEST_F(FreeCadres, OptionsDatedListAndForm) {
  ui::ScriptedPrompts prompts;
  run([&](frame::RegisterScreen* s) {
    child<QRadioButton>(s, "OPTX_2")->click();
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 0);  // no title chosen: no row has title 0
    auto* title = child<QComboBox>(s, "UNV_KOD");
    // findText returns -1 when the text does not match exactly, two spaces included. That would
    // clear the choice, and the one-row check after the search would fail.
    title->setCurrentIndex(title->findText(QString::fromUtf8("102  DOÇENT")));
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 1);
    child<QRadioButton>(s, "OPTX_3")->click();
    type(s, "TARIH2", "15.01.2024");
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 2);

    // The two dates pin the limit: 2 January 2050 is refused and leaves the two listed rows alone,
    // while 1 January 2050 is still accepted.
    type(s, "TARIH", "02.01.2050");
    press(s, "BYENKAD");
    EXPECT_EQ(prompts.last_text(), QString::fromUtf8("Lütfen Geçerli Tarih Giriniz...."));
    EXPECT_EQ(s->list()->list()->size(), 2);
    type(s, "TARIH", "01.01.2050");
    press(s, "BYENKAD");
    // Titles 101, 102 and 1250 have a nonzero XYZ_KOD and are listed; 300 has 0 and is not. The
    // stored row count at the end of the test shows that these rows stay in the list.
    ASSERT_EQ(s->list()->list()->size(), 3);  // titles with a list group, none written
    EXPECT_EQ(s->list()->list()->display_text(2, 1), QString::fromUtf8("ÖĞRETİM GÖREVLİSİ (İŞLETME)"));
    EXPECT_EQ(s->list()->list()->display_text(2, 4), "01/01/2050");

    // The handler for the form must be queued before BEKLE is pressed, because that press opens
    // the form and returns after it is closed.
    on_next_dialog([&](QDialog* form) {
      auto* t = child<QComboBox>(form, "SCR:UNV_KOD");
      EXPECT_EQ(text_of(form, "SCR:UNV_ADI"), "");
      t->setCurrentIndex(t->findText(QString::fromUtf8("101  PROFESÖR")));
      EXPECT_EQ(text_of(form, "SCR:UNV_ADI"), QString::fromUtf8("PROFESÖR")) << "the name shows before the row is written";
      type(form, "SCR:KAD_DER", "1");
      type(form, "SCR:SER_SAY", "4");
      type(form, "SCR:TARIH", "01.03.2025");
      press(form, "BKABUL");
      // The next row keeps the date.
      EXPECT_EQ(text_of(form, "SCR:TARIH"), "01.03.2025");
      EXPECT_EQ(text_of(form, "SCR:SER_SAY"), "");
      // Leaving with BIPTAL drops the half-filled second row, so the form has stored one row.
      press(form, "BIPTAL");
    });
    press(s, "BEKLE");
  });
  // Three rows from the fixture and one from the form make four; the three dated rows for 2050
  // would have made it seven.
  EXPECT_EQ(t_->rows<schema::Fser>().size(), 4u);
  // Title 101 in degree 1 already has a row dated 15 January 2024, so the date is needed to find
  // the new one. The name and count are then filled in by the read.
  schema::Fser added;
  added.UNV_KOD = 101;
  added.KAD_DER = 1;
  added.TARIH = QDate(2025, 3, 1);
  ASSERT_EQ(t_->get(added), 0);
  EXPECT_EQ(added.UNV_ADI, QString::fromUtf8("PROFESÖR"));
  EXPECT_EQ(added.SER_SAY, 4);
}

}  // namespace
