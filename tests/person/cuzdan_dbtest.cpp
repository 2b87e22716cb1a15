/*
 * Exercises the person::cuzdan dialog and the search function card_copy_search on a test database,
 * with a fake identity registry that logs its questions. The fixture stores the persons and codes,
 * and run() opens the dialog and lets a test work its widgets. The checks after run() read what
 * outlives the dialog: the numbers asked, the prompts shown and the printed PDF. ScriptedPrompts
 * is created before run() so that it covers the dialog from opening to closing.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QRadioButton>

#include "frame/letter_rules.h"
#include "person/cuzdan.h"
#include "platform/report/pages.h"
#include "platform/sys/settings.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// The registry as the tests need it: one known identity number, every question counted.
class CountingRegistry : public frame::IdentityRegistry {
 public:
  // Logs the number before looking at it, so a question about an unknown person is counted too.
  // The answer is one string with its fields parted by &, and neighbouring & signs leave a field
  // empty; the first field comes out in XMR_AD.
  frame::RegistryAnswer fetch(const QString& tc, const QString&, const QString&, const QString&, const QString&) override {
    asked << tc;
    frame::RegistryAnswer a;
    if (tc == QStringLiteral("10000000146")) {
      a.code = db::status::ok;
      a.text = QStringLiteral("AYŞE&DEMİR&&&FATMA&&ALİ&&&ANKARA");
    } else {
      a.code = db::status::not_found;
    }
    return a;
  }
  QStringList asked;
};

class Cuzdan : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(9, 2, "Kadın");
    add_code(8, 1, "Evli");
    add_person(41, "10000000146", "Ayşe", "Demir");
    add_person(42, "123", "Eda", "Kaya");  // an identity number that is not 11 digits
    schema::Pnk p;
    p.SIC_NUM = 41;
    ASSERT_EQ(t->get(p), 0);
    // p keeps the row as it was read and c carries the changes, because put takes both the old and
    // the new row.
    schema::Pnk c = p;
    c.CIN_KOD = 2;
    c.MED_KOD = 1;
    c.DOG_YER = "Sivas";
    c.ADR_IL = "İzmir";  // a stored address: not the central register's
    c.INT_ADR = "ayse@velmora.edu.tr";
    ASSERT_EQ(t->put(p, c), 0);
    add_code(70, 1, "Velmora Üniversitesi Rektörlüğü");
    add_code(70, 4, "personel@velmora.edu.tr");
    load_lists();
  }
  // The steps are registered before person::cuzdan opens the dialog, and BCIKIS ends it so that
  // the call can return. An ASSERT that fails inside steps leaves just that function, so the
  // dialog is still closed.
  void run(const std::function<void(QDialog*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(d);
      press(d, "BCIKIS");
    });
    person::cuzdan(ctx, registry);
  }
  // A dialog without a RESIM label counts as having no page, the same as a label with an empty
  // image.
  static bool has_page(QDialog* d) {
    const QLabel* page = d->findChild<QLabel*>("RESIM");
    return page && !page->pixmap().isNull();
  }
  CountingRegistry registry;
};

TEST_F(Cuzdan, TheStoredRowFillsTheFormAndThePageWaitsForTheBuildButton) {
  ui::ScriptedPrompts prompts;
  run([&](QDialog* d) {
    type(d, "SIC_NUM", "41");
    press(d, "BBUL");
    EXPECT_EQ(text_of(d, "XMR_AD"), "Ayşe");
    EXPECT_EQ(text_of(d, "XMR_DOGYER"), "Sivas");
    EXPECT_EQ(text_of(d, "XCIN_ACI"), "Kadın");
    EXPECT_EQ(text_of(d, "XMED_ACI"), "Evli");
    EXPECT_EQ(text_of(d, "INT_ADR"), "ayse@velmora.edu.tr");
    EXPECT_EQ(text_of(d, "XMR_IL2"), "") << "no central address from the stored row";
    EXPECT_FALSE(has_page(d));
    press(d, "BDOKUM");
    EXPECT_TRUE(has_page(d));
    // A change of the photo choice builds it again.
    press(d, "BBUL");
    // The second search drops the page built before, so the image found after the next click must
    // come from the photo choice.
    EXPECT_FALSE(has_page(d));
    child<QRadioButton>(d, "FOTOX_2")->setChecked(true);
    EXPECT_TRUE(has_page(d));
    kept_screenshot(d, "cuzdan.png");
  });
  // A search by SIC_NUM with the source left as the dialog opens it is answered from the database.
  EXPECT_TRUE(registry.asked.isEmpty());
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
}

TEST_F(Cuzdan, ATypedIdentityNumberAlwaysAsksTheRegistry) {
  ui::ScriptedPrompts prompts;
  run([&](QDialog* d) {
    type(d, "TC_NUM", "10000000146");
    press(d, "BBUL");
    // The capitals tell the sources apart: the registry spells AYŞE, the stored row has Ayşe.
    EXPECT_EQ(text_of(d, "XMR_AD"), "AYŞE");
    EXPECT_TRUE(has_page(d)) << "a registry answer builds the sheet at once";
    // From a registry number with the registry chosen: the stored identity number is asked.
    type(d, "TC_NUM", "");
    type(d, "SIC_NUM", "41");
    // With TC_NUM emptied the search goes by SIC_NUM, and NRR_2 makes the registry the source, so
    // the number stored for person 41 becomes the question.
    child<QRadioButton>(d, "NRR_2")->setChecked(true);
    press(d, "BBUL");
    // One whose stored number is not 11 digits asks nothing.
    type(d, "SIC_NUM", "42");
    press(d, "BBUL");
    EXPECT_EQ(child<QLabel>(d, "DURUM")->text(), "TC nosunu kontrol ediniz...");
    EXPECT_FALSE(has_page(d));
  });
  // One entry comes from the typed number and one from person 41. Person 42's 123 is stopped
  // before fetch, otherwise a third entry would stand here.
  EXPECT_EQ(registry.asked, (QStringList{"10000000146", "10000000146"}));
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
}

TEST_F(Cuzdan, NoRegistryQuestionWithoutTheProgramRight) {
  // Everything is granted first, four characters for each group and one for each program, and then
  // a single right is taken away. registry_pull_right counts from 1 and the string from 0, hence
  // the minus 1.
  QString hak(frame::Rights::groups * 4, '1'), programs(frame::Rights::programs, '1');
  programs[person::registry_pull_right - 1] = '0';
  state.rights = frame::Rights::from_strings(&hak, &programs);
  ui::ScriptedPrompts prompts;
  run([&](QDialog* d) {
    EXPECT_FALSE(child<QRadioButton>(d, "NRR_2")->isEnabled());
    type(d, "TC_NUM", "10000000146");
    press(d, "BBUL");
    EXPECT_FALSE(has_page(d));
  });
  EXPECT_TRUE(registry.asked.isEmpty());
  EXPECT_EQ(prompts.shown().size(), 1u);
}

TEST_F(Cuzdan, WrongNumbersAreReported) {
  // 77 is a well-formed number that nobody has, so it gets its own message. The other three are
  // refused for their form, the eleven zeros included, although their length is right.
  struct Case {
    const char* sic;
    const char* tc;
    QString message;
  } cases[] = {{"77", "", "77 sicil nolu kişi kayıtlı değil..35"},
               {"", "1234", "Sicil Numarası veya TC numarası hatalı"},
               {"123456", "", "Sicil Numarası veya TC numarası hatalı"},  // six digits do not fit the field
               {"", "00000000000", "Sicil Numarası veya TC numarası hatalı"}};
  for (const auto& c : cases) {
    ui::ScriptedPrompts prompts;
    const person::CardSearch s =
        person::card_copy_search(t.db(), registry, state, c.sic, c.tc, person::CardSource::stored);
    EXPECT_FALSE(s.build()) << c.sic << c.tc;
    EXPECT_EQ(s.message, c.message) << c.sic << c.tc;
  }
  EXPECT_TRUE(registry.asked.isEmpty());
}

TEST_F(Cuzdan, TheSecondLogoIsThePersonnelDepartmentsOnly) {
  ASSERT_TRUE(sys::set_setting("personel/card_copy_second_logo", output_folder() + "iso.jpg"));
  EXPECT_EQ(frame::letter_logo(true, state), output_folder() + "iso.jpg");
  EXPECT_EQ(frame::letter_logo(false, state), QString()) << "no fixed path stands in for a logo not set";
  // The setting is still in place here, so the empty result comes from the user's sub unit alone.
  state.user_sub_unit = 3;
  EXPECT_EQ(frame::letter_logo(true, state), QString());
}

TEST_F(Cuzdan, YazSendsThePageToThePrinterWhenTheScreenCloses) {
  ASSERT_TRUE(QDir().mkpath(output_folder()));
  const QString pdf = output_folder() + "cuzdan.pdf";
  // This is a reference to the program's current printer, so the PDF settings made here would stay
  // in force for later printing if they were not put back.
  QPrinter& printer = ui::current_printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  ui::ScriptedPrompts prompts;
  run([&](QDialog* d) {
    type(d, "SIC_NUM", "41");
    press(d, "BBUL");
    press(d, "BYAZ");
    EXPECT_TRUE(has_page(d));
    // BYAZ builds the page at once, but the file appears after run() has pressed BCIKIS.
    EXPECT_FALSE(QFileInfo::exists(pdf));
  });
  // The printer is put back before the ASSERT below, because a failing ASSERT leaves the test at
  // once.
  printer.setOutputFileName(QString());
  printer.setOutputFormat(QPrinter::NativeFormat);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  // Kept beside the screenshots, for a person to look at the printed page.
  QDir().mkpath("screenshots");
  // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
  QFile::remove("screenshots/cuzdan.pdf");
  EXPECT_TRUE(QFile::copy(pdf, "screenshots/cuzdan.pdf"));
}

}  // namespace
