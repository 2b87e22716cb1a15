/*
 * Covers the administrative decree register, which uses the same form class as the academic one
 * with another variant: the kind filter set at opening, the signatories, the eight preset
 * explanation lines, the footer texts and the sheet printed from the form. The fixture stores one
 * person with two decrees of different kinds, plus the code rows these texts come from. One test
 * reaches the form through the register screen; the others construct it directly. The signatories
 * are held in the shared login state and so outlive a form.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "decrees/ykar_screens.h"
#include "platform/sheet/reader.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "tests/support/decree_registers.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

constexpr int group = frame::rights_group::yakkar_yidkar;
const QString long_title = QString(40, u'Ş');
const QString default_ata1 = "Yukarıda durumu açık olan adı geçenin....";
const QString default_ata2 =
    "Bilgilerinizi ve adı geçenin ... olarak görevine başlama tarihinin bildirilmesini rica ederim";

class Yidkar : public DecreeRegisterRecords {
 protected:
  Yidkar() : DecreeRegisterRecords(decrees::yidkar) {}
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(55, 2, "Naklen atama");
    add_code(55, 11, "Derece terfii");
    // Rows 1 to 8 of list 57 are the presets for the lines ACI1 to ACI8 of a new decree of kind 0.
    for (int i = 1; i <= 8; ++i) add_code(57, i, QStringLiteral("İdari açıklama %1").arg(i));
    // The login's reading: the title first, the name second.
    add_code(25, 1, "Rektör", "Prof. Dr. Onay Veren");
    add_code(25, 8, "Genel Sekreter", "Genel Sekreter Adı");
    // List 26 feeds the choices in the approver's name box, which therefore has exactly one entry.
    add_code(26, 1, "Başka Ad");
    add_title(60, long_title);
    add_unit(3, 0, 0, "Hukuk Fakültesi");
    add_person(10, "11111111110", "Ali", "Kaya");
    add_cadre(10, 3, 3, 50);
    decree(10, 1, 11);
    decree(10, 2, 2);
    load_lists();
  }
  // The stored lines differ from the presets, so a form that loads presets over an existing decree
  // would show it.
  void decree(qint64 sic, qint64 knum, int kind) {
    schema::Ykar k;
    k.SIC_NUM = sic;
    k.KNUM = knum;
    k.YIL = QDate::currentDate().year();
    k.KAR_TUR = kind;
    k.GOR_ANA = 3;
    k.YKADUNV = "Memur";
    k.ACI1 = "saklı açıklama";
    k.ATA1 = "saklı alt yazı";
    ASSERT_EQ(t->add(k), 0) << t->driver_text().toStdString();
  }
  static QString combo_text(QWidget* f, const char* name) { return child<QComboBox>(f, name)->currentText(); }
};

TEST_F(Yidkar, OpensOnKindElevenAndAChangeReloadsTheApproverAndTheSecretaryGeneral) {
  // These values stand for choices made earlier in the session. Opening the change form replaces
  // the approver and the secretary general with the rows of the code list but leaves RYD_ADI and
  // RYD_UNV alone. The checks after the run show that the login state was changed, not just the
  // boxes.
  state.POL_ADI = "Önceden seçilen", state.POL_UNV = "Dekan";
  state.PGEN_ADI = "Önceki GS", state.PGEN_UNV = "Vekil";
  state.RYD_ADI = "Seçilen Yardımcı", state.RYD_UNV = "Rektör Yardımcısı";
  ui::ScriptedPrompts prompts;
  run(10, [&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(s->windowTitle().left(45), "YENİ İDARİ KARARNAME LİSTESİ ( 200 - yidkar )");
    EXPECT_TRUE(child<QCheckBox>(s, "KT")->isChecked());
    EXPECT_EQ(child<QComboBox>(s, "KAR_TUR_ADI")->currentData().toInt(), 11);
    // Decree 2 is of kind 2 and stays out.
    ASSERT_EQ(listed(s), (std::vector<Key>{{10, 1}})) << "the kind filter is on";
    click_row(s->list(), 0);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      EXPECT_EQ(f->windowTitle(), "İDARİ PERSONEL KARARNAME KAYDI (yidkar)");
      expect_fits_screen(f);
      screenshot(f, "yidkar_form.png");
      EXPECT_EQ(combo_text(f, "POL_ADI"), "Prof. Dr. Onay Veren");
      EXPECT_EQ(combo_text(f, "POL_UNV"), "Rektör");
      EXPECT_EQ(combo_text(f, "PGEN_ADI"), "Genel Sekreter Adı");
      EXPECT_EQ(combo_text(f, "PGEN_UNV"), "Genel Sekreter");
      EXPECT_EQ(combo_text(f, "RYD_ADI"), "Seçilen Yardımcı");
      EXPECT_EQ(f->findChild<QWidget*>("KY1"), nullptr) << "no term of the cadre place";
      EXPECT_EQ(f->findChild<QWidget*>("PDB_ADI"), nullptr);
      EXPECT_TRUE(child<QPushButton>(f, "BEXCEL")->isEnabled());
      EXPECT_EQ(text_of(f, "ACI1"), "saklı açıklama") << "a changed decree keeps its lines";
      EXPECT_EQ(text_of(f, "ATA1"), "saklı alt yazı");
    });
  });
  EXPECT_EQ(state.POL_ADI, "Prof. Dr. Onay Veren") << "the login state itself";
  EXPECT_EQ(state.PGEN_UNV, "Genel Sekreter");
  EXPECT_EQ(state.RYD_UNV, "Rektör Yardımcısı");
}

TEST_F(Yidkar, ANewDecreeOfKindZeroShowsThePresetsAndTheNewTitleRewritesTheFollowUp) {
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  decrees::YkarDecreeForm form(decrees::yidkar_variant, ctx, 1, 0, 10, std::nullopt);
  for (int i = 1; i <= 8; ++i)
    EXPECT_EQ(text_of(&form, QStringLiteral("ACI%1").arg(i)), QStringLiteral("İdari açıklama %1").arg(i));
  EXPECT_EQ(text_of(&form, "ATA1"), default_ata1);
  EXPECT_EQ(text_of(&form, "ATA2"), default_ata2);
  EXPECT_EQ(form.findChild<QLabel*>("KAD_ANA_ADI")->text(), "Hukuk Fakültesi");
  // Typed first, to show that picking a title writes the whole sentence anew, even over the user's
  // own text.
  type(&form, "ATA2", "elle yazılan");
  pick(&form, "YKADUNV_LIST", 60);
  const QString ata2 = text_of(&form, "ATA2");
  // The sentence has 106 characters besides the title, and the title's 40 make 146, so the long
  // title goes in uncut.
  EXPECT_EQ(ata2.size(), 146) << ata2.toStdString();
  EXPECT_TRUE(ata2.contains(long_title + " olarak görevine başlama")) << ata2.toStdString();
  // A picked signatory name sets its own field only.
  auto* name = child<QComboBox>(&form, "POL_ADI");
  ASSERT_EQ(name->count(), 1);
  // Qt sends activated only for a choice made by the user, not for setCurrentIndex(), so the test
  // emits it itself.
  name->setCurrentIndex(0);
  emit name->activated(0);
  EXPECT_EQ(combo_text(&form, "POL_ADI"), "Başka Ad");
  EXPECT_EQ(combo_text(&form, "POL_UNV"), "Rektör");
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
}

TEST_F(Yidkar, TheFormRefusesAsTheAcademicOne) {
  struct Case {
    const char* what;
    const char* flags;
    const char* sic;
    QString message;
  };
  const Case cases[] = {
      {"no registry number", "1111", "", "Sicil No ve Kararname numarası sıfırdan farklı olması gerekir.."},
      {"no add right", "1011", "10", "Kayıt ekleme hakkınız yok.."},
  };
  for (const Case& c : cases) {
    set_rights(group, c.flags);
    ui::ScriptedPrompts prompts;
    auto ctx = context();
    decrees::YkarDecreeForm form(decrees::yidkar_variant, ctx, 1, 0, 10, std::nullopt);
    form.show();
    // The second case types the person's own number again, so only the missing right can cause its
    // refusal.
    type(&form, "SIC_NUM", c.sic);
    type(&form, "KIM_AC", "kalsın");
    press(&form, "BKABUL");
    EXPECT_TRUE(form.isVisible()) << c.what;
    EXPECT_EQ(text_of(&form, "KIM_AC"), "kalsın") << c.what;
    EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.what;
    EXPECT_FALSE(form.written()) << c.what;
  }
  EXPECT_EQ(committed<schema::Ykar>("WHERE KIM_AC = 'kalsın'").size(), 0u);
}

TEST_F(Yidkar, KararnameBeforeKabulPrintsTheUnsavedValuesAndSendsNoStatement) {
  struct Case {
    const decrees::YkarVariant* variant;
    const char* file;
    const char* signed_text;
    int signed_row;  // with no optional line
  };
  // The file is named after the number the form proposes, 3, one above the two decrees stored.
  const Case cases[] = {{&decrees::yidkar_variant, "yidkar-10-3.xlsx", "eimzalıdır", 31},
                        {&decrees::yakkar_variant, "yakkar-10-3.xlsx", "e-imzalıdır", 31}};
  for (const Case& c : cases) {
    ui::ScriptedPrompts prompts;
    auto ctx = context();
    decrees::YkarDecreeForm form(*c.variant, ctx, 1, 0, 10, std::nullopt);
    type(&form, "AD", "Yazılmadı");
    for (int i = 1; i <= 8; ++i) type(&form, QStringLiteral("ACI%1").arg(i), i == 1 ? "tek satır" : "");
    // Counts the statements of the button press only, not those sent while the form was built.
    // Zero means that the sheet is made from what the form already holds.
    const qint64 sent = statements_of(t.db(), [&] { press(&form, "BEXCEL"); });
    EXPECT_EQ(sent, 0) << c.file;
    const sheet::ReadResult r = sheet::read_first_sheet(output_folder() + c.file);
    ASSERT_TRUE(r.ok()) << c.file << " " << prompts.texts().join("|").toStdString();
    EXPECT_EQ(r.grid.text(7, 1), " Yazılmadı ") << c.file;
    EXPECT_EQ(r.grid.text(7, 5), " 10") << c.file;
    EXPECT_EQ(r.grid.text(c.signed_row, 10), c.signed_text) << c.file;
  }
  EXPECT_EQ(committed<schema::Ykar>().size(), 2u) << "nothing stored";
}

TEST_F(Yidkar, AFailedSaveOfTheSheetIsShown) {
  // A plain file will stand where the setting below expects a directory, so saving the sheet under
  // it has to fail. Its path is taken from the output folder before that setting changes.
  QFile blocker(output_folder() + "dosya");
  ASSERT_TRUE(QDir().mkpath(output_folder()));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ASSERT_TRUE(sys::set_setting(sys::key::output_folder, blocker.fileName() + "/"));
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  decrees::YkarDecreeForm form(decrees::yidkar_variant, ctx, 1, 0, 10, std::nullopt);
  press(&form, "BEXCEL");
  ASSERT_EQ(prompts.texts().size(), 1);
  EXPECT_FALSE(prompts.texts().front().isEmpty());
  EXPECT_FALSE(prompts.texts().front().startsWith("Dosya kaydedildi")) << prompts.texts().front().toStdString();
}

TEST_F(Yidkar, OpeningANewDecreeStaysWithinItsStatements) {
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  // The presets and the signatories come from the code lists in memory; on PostgreSQL
  // a first read by key is a round trip more than its statement.
  EXPECT_TRUE(sends_at_most(t.db(), 8, 15, [&] {
    decrees::YkarDecreeForm form(decrees::yidkar_variant, ctx, 1, 11, 10, std::nullopt);
  }));
}

}  // namespace
