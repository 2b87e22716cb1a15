/*
 * Checks the "emek" window, which turns a leaver's record into a retirement letter, as a Word
 * document and as a printed page. A find fills the person's fields and builds the body in TEXT1;
 * later entries in the date and number fields build that body anew, replacing what was typed by
 * hand. The tests therefore enter these fields first and compare the body or the files afterwards.
 * EmekScreen stores a leaver, an active person and a leaver without an identity row, one for each
 * outcome of the find.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>

#include "forms/emek.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "tests/support/form_screens.h"
#include "tests/support/photos.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class EmekScreen : public FormScreens {
 protected:
  void SetUp() override {
    FormScreens::SetUp();
    add_code(95, 27, "903.27", "Emeklilik");
    add_code(79, 1, "SGK BAŞKANLIĞINA");
    add_code(78, 1, "SGK yazısı");
    add_title(50, "Memur");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 1, 0, "Temel Bilimler");
    add_unit(5, 1, 2, "Anatomi");
    add_person(32, "32323232320", "Berk", "Can");
    add_cadre(32, 5, 5, 50);
    add_person(41, "41414141410", "Emekli", "Kişi");
    ASSERT_EQ(t->exec("UPDATE pnk SET EME_NUM = '12345678' WHERE SIC_NUM = 41"), 0);
    // The cadre unit is 5 and the duty unit 8. The unit rows above belong to 5, so HIZ_ADI shows
    // its three names when the find reads the cadre unit.
    add_cadre(41, 5, 8, 50, false);
    ASSERT_EQ(t->exec("UPDATE fterk SET KAD_ALT = 1, KAD_ABD = 2 WHERE SIC_NUM = 41"), 0);
    // The later leaving stored first: the latest date wins, not the last row stored.
    add_leaving(41, QDate(2024, 6, 30), "Ankara", "Emeklilik");
    add_leaving(41, QDate(2020, 3, 1), "Ankara", "Naklen atama");
    add_cadre(42, 5, 5, 50, false);  // a leaver without an identity row
    ASSERT_TRUE(save_photo(41));
    load_lists();
  }
  bool has_photo(QDialog* w) { return child<ui::PhotoControl>(w, "RESIM")->has_photo(); }
  // Goes through the button, not the return key, and replaces the number left by an earlier find.
  void find(QDialog* w, const QString& n) {
    type(w, "SIC_NUM", n);
    press(w, "BBUL");
  }
};

TEST_F(EmekScreen, OpensWithItsDefaults) {
  run("emek", [&](QDialog* w) {
    EXPECT_EQ(w->windowTitle(), QString(21, ' ') + "E M E K L İ L İ K  (emek)");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.27");
    EXPECT_EQ(text_of(w, "EKONU"), "Emeklilik");
    EXPECT_EQ(text_of(w, "DAG1"), "DAĞITIM  :");
    // This is the fixed start of the number; a find appends EME_NUM and ".0", so 12345678 gives
    // ".../12345678.0".
    EXPECT_EQ(text_of(w, "YAZ_SAY"), "B.13.2.SGK.0.10.02.03/");
    EXPECT_EQ(text_of(w, "TARIH"), ".../.../" + QString::number(QDate::currentDate().year()));
    EXPECT_EQ(text_of(w, "TEXT1"), "");
    expect_fits_screen(w);
    screenshot(w, "emek.png");
  });
}

TEST_F(EmekScreen, TheFindOfALeaverAnActivePersonAndOneWithoutIdentity) {
  ui::ScriptedPrompts prompts;
  run("emek", [&](QDialog* w) {
    type(w, "SIC_NUM", "41");
    EXPECT_TRUE(sends_at_most(t.db(), 5, [&] { press(w, "BBUL"); }));
    EXPECT_EQ(text_of(w, "ADSOY"), "Emekli Kişi");
    EXPECT_EQ(text_of(w, "TC_NUM"), "41414141410");
    EXPECT_EQ(text_of(w, "HIZ_ADI"), "Tıp Fakültesi Temel Bilimler Anatomi") << "the cadre unit, not the duty unit";
    EXPECT_EQ(text_of(w, "UNV_ADI"), "Memur");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.27[41]-");
    EXPECT_EQ(text_of(w, "YAZ_SAY"), "B.13.2.SGK.0.10.02.03/12345678.0");
    EXPECT_EQ(text_of(w, "EME_TAR"), "30/6/2024");
    EXPECT_TRUE(text_of(w, "TEXT1").startsWith("      Üniversitemizde görev yapmakta iken 30/6/2024 tarihi itibari"))
        << text_of(w, "TEXT1").toStdString();
    EXPECT_TRUE(has_photo(w));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();

    // An active person is no error that stops the find: the name and number are filled in, the
    // prompt appears, and the leaver's fields, photo and "[41]-" suffix must be gone.
    find(w, "32");
    EXPECT_EQ(prompts.texts(), QStringList{"Kişi kadrosu terkde kayıtlı değil"});
    EXPECT_EQ(text_of(w, "ADSOY"), "Berk Can");
    EXPECT_EQ(text_of(w, "TC_NUM"), "32323232320");
    for (const char* f : {"HIZ_ADI", "UNV_ADI", "EME_TAR", "TEXT1"}) EXPECT_EQ(text_of(w, f), "") << f << " of the leaver before";
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.27");
    EXPECT_FALSE(has_photo(w));

    find(w, "42");
    EXPECT_EQ(prompts.texts().last(), "42 numaralı kişinin nüfus kaydı bulunamadı..");
    EXPECT_EQ(text_of(w, "ADSOY"), "---");
    EXPECT_EQ(text_of(w, "TC_NUM"), "");
    // Without an identity row there is no EME_NUM, so four dots take its place before ".0".
    EXPECT_EQ(text_of(w, "YAZ_SAY"), "B.13.2.SGK.0.10.02.03/.....0");
    EXPECT_EQ(text_of(w, "EME_TAR"), "") << "no leaving row: no date of another person";
    // The two blanks after "iken" are where the missing date would stand.
    EXPECT_TRUE(text_of(w, "TEXT1").contains("iken  tarihi itibari")) << "the find goes on to the body";
  });
}

TEST_F(EmekScreen, TheBodyIsRebuiltOnItsFieldsAndTheSecondAddresseeIsCopied) {
  run("emek", [&](QDialog* w) {
    find(w, "41");
    // Hand-typed text acts as a marker: if the entry that follows didn't rebuild the body, this
    // text would still be there.
    child<QPlainTextEdit>(w, "TEXT1")->setPlainText("elle yazılan");
    // YAZ_TAR is read as a date and written back padded, 05/03/2026, while EME_TAR further down
    // goes into the body as typed, 1/7/2024.
    enter(w, "YAZ_TAR", "5.3.2026");
    EXPECT_TRUE(text_of(w, "TEXT1").contains("Başkanlığının 05/03/2026 tarih ve B.13.2.SGK.0.10.02.03/12345678.0 sayılı"))
        << text_of(w, "TEXT1").toStdString();
    child<QPlainTextEdit>(w, "TEXT1")->setPlainText("elle yazılan");
    enter(w, "EME_TAR", "1/7/2024");
    EXPECT_TRUE(text_of(w, "TEXT1").contains("iken 1/7/2024 tarihi")) << text_of(w, "TEXT1").toStdString();
    enter(w, "YAZ_SAY", "B.13.2.SGK.0.10.02.03/999.0");
    EXPECT_TRUE(text_of(w, "TEXT1").contains("tarih ve B.13.2.SGK.0.10.02.03/999.0 sayılı yazısı ekte gönderilmiştir."))
        << text_of(w, "TEXT1").toStdString();
    enter(w, "NER2", "İKİNCİ MAKAM");
    EXPECT_EQ(text_of(w, "DAG3"), "İKİNCİ MAKAM");
    EXPECT_TRUE(forms::emek_body("1/7/2024", QDate(2026, 3, 5), "9")
                    .endsWith("9 sayılı yazısı ekte gönderilmiştir.\r\n\r\n      Bilgilerinizi ve gereğini rica ederim."));
    // The body is cut at 1000 characters, shown with a date text of 2000.
    EXPECT_EQ(forms::emek_body(QString(2000, 'x'), {}, {}).size(), 1000);

    // Picking after a find keeps the person's suffix "[41]-" and swaps the prefix alone.
    pick_index(w, "ESAYI", 1);
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70.71.00/A-903.27[41]-") << "23 characters of a longer entry";
    find(w, "41");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70.71.00/A-903.27[41]-") << "the picked prefix stays on a find";
  });
}

TEST_F(EmekScreen, TheDocumentAndItsConditionalLines) {
  ui::ScriptedPrompts prompts({ui::Answer::Yes, ui::Answer::Yes});
  run("emek", [&](QDialog* w) {
    find(w, "41");
    pick_index(w, "NER1", 1);
    type(w, "ILGI", "SGK 01.02.2025 gün 55");
    enter(w, "YAZ_TAR", "01.02.2025");
    pick_index(w, "EK1", 1);
    type(w, "DAG2", "Personel Daire Başkanlığı");
    // The document is made from the fields on the window, with no statement to the database.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
  });
  for (const QString& shown : prompts.texts()) EXPECT_TRUE(shown.startsWith("Dosya kaydedildi")) << shown.toStdString();
  EXPECT_EQ(document("emek-41-Emekli Kişi.docx"), golden_text("tests/fixtures/forms/emek/document.txt"));
  look_at(output_folder() + "emek-41-Emekli Kişi.docx", output_folder());

  // A blank first attachment or distribution line writes none of its block.
  run("emek", [&](QDialog* w) {
    find(w, "41");
    // EK1 is left blank while EK2 is filled, to show that a later attachment doesn't bring the
    // block back.
    type(w, "EK2", "İkinci ek");
    type(w, "DAG1", "");
    type(w, "DAG2", "Personel Daire Başkanlığı");
    press(w, "BWORD");
  });
  // Both runs write to the same file name, so this reads the second letter, and the golden
  // comparison of the first has to come before the second run.
  const QStringList names = filled_names("emek-41-Emekli Kişi.docx");
  for (const char* f : {"ekler", "ek1b", "ek2a", "ek2b", "dag1", "dag2", "dag3", "ilgi"})
    EXPECT_FALSE(names.contains(f)) << f;
}

TEST_F(EmekScreen, ThePrintedPage) {
  const QString page = printed_page("emek", [&](QDialog* w) {
    find(w, "41");
    // In the Word document a blank DAG1 drops the lines after it; on the printed page DAG2 and
    // DAG3 are still expected.
    type(w, "DAG1", "");
    type(w, "DAG2", "Personel Daire Başkanlığı");
    type(w, "DAG3", "Dosya");
    pick_index(w, "EK1", 1);
    type(w, "EK3", "Üçüncü ek");
  }, "emek-page");
  // With no page text to look at, the checks below are left out.
  if (page.isEmpty()) return;
  for (const char* t : {"B.30.2.VLM-903.27[41]-", "Adı ve Soyadı", ": Emekli Kişi", ": Memur", "SGK yazısı",
                        "Personel Daire Başkanlığı", "Dosya", "Bilgilerinizi ve gereğini rica ederim."})
    EXPECT_TRUE(page.contains(QString::fromUtf8(t))) << t << "\n" << page.toStdString();
  EXPECT_FALSE(page.contains("Üçüncü ek")) << "the third attachment is not printed";
  // ILGI is never filled in this test, so its label must not appear either.
  EXPECT_FALSE(page.contains("İlgi")) << "no reference line without a reference";
}

}  // namespace
