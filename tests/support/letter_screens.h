#pragma once
// The letters of the YAZI menu opened from a test: the person records, the
// letters' screens registered, a screen opened by its procedure with the test's
// steps, its printed page, and a filled document compared with a golden text
// (the current year written YYYY) and its footer.
#include <QDialog>
#include <QFile>
#include <QRadioButton>

#include "frame/popup_menu.h"
#include "frame/screen_registry.h"
#include "letters/letter_window.h"
#include "letters/printed_letter.h"
#include "letters/screens.h"
#include "platform/letter/letter.h"
#include "tests/support/golden.h"
#include "tests/support/letter_fields.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"
#include "tests/support/ui_driver.h"

namespace testing_support {

class LetterScreens : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    letters::register_screens();
    for (int k = 1; k <= 4; ++k) add_code(70, k, QStringLiteral("Alt%1").arg(k));
  }
  // Opens `procedure`, runs `steps` on its window and closes it.
  void run(const QString& procedure, const std::function<void(QDialog*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(d);
      d->reject();
    });
    ASSERT_TRUE(frame::open_screen(procedure, ctx));
  }
  void run_letter(const QString& procedure, const std::function<void(letters::LetterWindow*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<letters::LetterWindow*>(d));
      d->reject();
    });
    ASSERT_TRUE(frame::open_screen(procedure, ctx));
  }
  // The page a printed letter's window prepared last.
  static const report::Pages& printed_page(QDialog* w) { return dynamic_cast<letters::PrintedLetterWindow&>(*w).pages(); }
  // The fields of a letter in the output folder as "name=value" lines, this year as "YYYY".
  QString filled(const QString& file_name) {
    QString error;
    const QString text = letter_field_text(output_folder() + file_name, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return text;
  }
  // The produced letter's fields against its golden, the footer, and a look at it: on `pages`
  // pages (0: not counted).
  void expect_golden(const QString& file_name, const QString& golden, const ui::ScriptedPrompts& prompts,
                     int pages = 1) {
    const QString file = output_folder() + file_name;
    ASSERT_TRUE(QFile::exists(file)) << prompts.texts().join("|").toStdString();
    QString error;
    const QString text = letter_field_text(file, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(text, golden_text(golden));
    const letter::Footer footer = letter::filled_footer(file);
    EXPECT_EQ(footer.text, "Alt1 Alt2 Alt3 Alt4");
    EXPECT_EQ(footer.size, 10);
    look_at(file, output_folder(), pages);
  }
};

// The letter windows' small university: a few persons with identity and cadre
// records, the codes the letters read and the clerk's letter constants.
class LetterWindows : public LetterScreens {
 protected:
  void SetUp() override {
    LetterScreens::SetUp();
    add_code(95, 10, "903.07", "Göreve Başlama");
    add_code(94, 1, "B.30.2.VLM.0.70.71.00");
    add_code(56, 1, "naklen");
    add_code(73, 1, "SAĞLIK KÜLTÜR VE SPOR DAİRE BAŞKANLIĞINA");
    add_code(73, 2, "STRATEJİ GELİŞTİRME DAİRE BAŞKANLIĞINA");
    add_code(78, 4, "Başlama belgesi");
    add_code(80, 1, "REKTÖRLÜK MAKAMINA");
    add_title(152, "Araştırma Görevlisi");
    add_unit(3, 0, 0, "Tıp Fakültesi");
    add_person(41, "41414141410", "Deniz", "Kaya");
    add_cadre(41, 3, 3, 152);
    add_person(43, "43434343430", "Ece", "Tan");
    add_cadre(43, 3, 3, 152);
    add_person(44, "44444444440", "Ayrılan", "Kişi");
    set_dates(41, QDate(2020, 2, 3), QDate(2020, 2, 3));
    set_dates(43, QDate(2021, 5, 6), QDate(2015, 1, 2));
    state.user_number_prefix = "B.30.2.VLM";
    state.PON_ADI = "Ad Soyad";
    state.PON_UNV = "Personel Daire Başkanı";
    state.PAD[1] = "Paraf Bir";
    state.PUN[1] = "Şube Müdürü";
    frame::build_popup_menu_texts(state);
    load_lists();
  }
  void set_dates(qint64 sic, const QDate& cadre, const QDate& university) {
    ASSERT_EQ(t->exec("UPDATE fpkad SET KAD_TAR = :k, UNI_TAR = :u, KAD_DER = 3 WHERE SIC_NUM = :s",
                      {{":k", t->to_engine(cadre)}, {":u", t->to_engine(university)}, {":s", sic}}),
              0)
        << t->driver_text().toStdString();
  }
  void run_gby(const std::function<void(letters::LetterWindow*)>& steps) { run_letter("gby", steps); }
  static bool checked(QWidget* w, const char* name) { return child<QRadioButton>(w, name)->isChecked(); }
};

}  // namespace testing_support
