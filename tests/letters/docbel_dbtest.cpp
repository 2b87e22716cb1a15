/*
 * Opens the docbel and uzegi letter screens with scripted prompts, fills in their windows and
 * checks the documents they save, either against golden text or field by field. The fixture seeds
 * codes, titles, units and two persons, then loads the code lists into the state the screens
 * share. A test that adds codes of its own has to load the lists again before it opens a screen.
 * The marking of enclosed documents is also tested directly on a hand-built list, and both letter
 * declarations are checked against their templates.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QMap>

#include "frame/code_lists.h"
#include "letters/docbel.h"
#include "letters/screens.h"
#include "platform/letter/letter.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/golden.h"
#include "tests/support/office.h"
#include "tests/support/letter_screens.h"
#include "platform/ui/controls.h"
#include "tests/support/ui_driver.h"

// QString lives in the global namespace, so this overload has to stand there too for gtest to find
// it by argument lookup. Without it a failed comparison prints the string as a list of raw
// characters.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;

namespace {

// Person 43 has a post in one faculty and a duty in another, under different titles; person 44 has
// an identity record but no cadre, for the refusal path.
class DocentLetters : public LetterScreens {
 protected:
  void SetUp() override {
    LetterScreens::SetUp();
    add_code(95, 93, "903.05", "Doçentlik");
    add_title(152, "Doçent", "AKD");
    add_title(160, "Bölüm Başkanı", "AKD");
    add_unit(3, 0, 0, "Tıp Fakültesi");
    add_unit(4, 0, 0, "Hukuk Fakültesi");
    add_person(43, "43434343430", "Ece", "Tan");
    add_cadre(43, 3, 4, 160);  // a duty elsewhere, under another title
    // The cadre row was added with title 160. Setting KAD_UNV to 152 separates the post's title
    // from the duty's, so a letter that read the wrong one would show it.
    ASSERT_EQ(t->exec("UPDATE fpkad SET KAD_UNV = 152 WHERE SIC_NUM = 43"), 0);
    add_person(44, "44444444440", "Ayrılan", "Kişi");
    const char* documents[] = {"Diploma", "Sınav tutanağı", "Nüfus örneği", "Fotoğraf"};
    // The first text is the document's name and the second its count, such as "3 adet" for row 3;
    // they end up in the eka and ekb fields of the letter.
    for (int k = 1; k <= 4; ++k) add_code(150, k, documents[k - 1], QStringLiteral("%1 adet").arg(k));
    state.user_number_prefix = "B.30.2.VLM";
    state.PON_ADI = "Onay Veren";
    state.PON_UNV = "Personel Daire Başkanı";
    state.PAD[1] = "Paraf Bir";
    state.PUN[1] = "Şube Müdürü";
    load_lists();
  }
  // Reads a saved document back as a map from field name to text. A read error fails the test, but
  // whatever was read is still returned.
  QMap<QString, QString> fields_of(const QString& file_name) {
    QMap<QString, QString> v;
    QString error;
    for (const auto& [n, x] : letter::filled_fields(output_folder() + file_name, &error)) v[n] = x;
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return v;
  }
  // The tenth entry of the officials' list, after its blank first one.
  void nine_officials() {
    // The title goes in the first text and the name in the second. With the blank entry in front,
    // nine codes make ten entries, and the tenth is Yetkili9.
    for (int k = 1; k <= 9; ++k) add_code(25, k, QStringLiteral("Unvan%1").arg(k), QStringLiteral("Yetkili%1").arg(k));
    load_lists();
  }
};

TEST_F(DocentLetters, TheDocumentsLetterOfAPersonOnDutyElsewhere) {
  nine_officials();
  ui::ScriptedPrompts prompts;
  run("docbel", [&](QDialog* w) {
    EXPECT_EQ(w->windowTitle(), "DOÇENTLİK BELGESİ ( 157 - docbel )");
    EXPECT_EQ(text_of(w, "OAD"), "Yetkili9");
    EXPECT_EQ(text_of(w, "OUNVAN"), "Unvan9");
    EXPECT_EQ(text_of(w, "NER1"), "");
    enter(w, "SIC_NUM", "43");
    EXPECT_EQ(text_of(w, "GOR_UNV"), "Bölüm Başkanı");
    EXPECT_EQ(text_of(w, "GOR_HIZ"), "Hukuk Fakültesi");
    // Typed text must not survive a pick: entering the same number again puts the standard
    // paragraph and addressee back over "elle".
    type(w, "TXT1", "elle");
    type(w, "NER1", "elle");
    enter(w, "SIC_NUM", "43");
    EXPECT_TRUE(text_of(w, "TXT1").startsWith("Aşağıda adı geçen Üniversitemiz personelinin \"Doçent Unvanı\""));
    EXPECT_EQ(text_of(w, "NER1"), "İDARİ VE MALİ İŞLER DAİRE BAŞKANLIĞINA");
    press(w, "BWORD");
  });
  EXPECT_EQ(prompts.texts().size(), 1) << prompts.texts().join("|").toStdString();  // where it was saved
  expect_golden("docbel-43-Ece Tan.docx", "tests/fixtures/letters/docbel.txt", prompts);
}

TEST_F(DocentLetters, TheDocumentsLetterWithoutCadreOrTenOfficials) {
  ui::ScriptedPrompts prompts;
  run("docbel", [&](QDialog* w) {
    // No officials are seeded here, so the signer falls back to PON_ADI from the state.
    EXPECT_EQ(text_of(w, "OAD"), "Onay Veren") << "fewer than ten officials";
    // The name is still filled from the identity record, but the missing cadre stops the rest:
    // TXT2 stays empty and one message is shown.
    enter(w, "SIC_NUM", "44");
    EXPECT_EQ(text_of(w, "ADSOY"), "Ayrılan Kişi");
    EXPECT_EQ(text_of(w, "TXT2"), "");
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Kadroda kayıtlı değil"});
}

// Marked documents are left out without renumbering the others: with position 2 marked, eka3 and
// ekb3 keep their number and eka2 is simply absent.
TEST(SpecialtyDocuments, OnlyTheUnmarkedAtTheirOwnPositions) {
  struct Case {
    const char* what;
    std::vector<int> marked;  // positions 1..4
    QStringList names;
  } cases[] = {
      {"none marked", {}, {"ekbas", "eka1", "ekb1", "eka2", "ekb2", "eka3", "ekb3", "eka4", "ekb4"}},
      {"the second", {2}, {"ekbas", "eka1", "ekb1", "eka3", "ekb3", "eka4", "ekb4"}},
      {"all", {1, 2, 3, 4}, {"ekbas"}},
  };
  for (const Case& c : cases) {
    frame::CodeList list({{"AD1", frame::FieldType::Text, 60}, {"AD2", frame::FieldType::Text, 60},
                          {"KOD", frame::FieldType::Real, 0}, {"FLG", frame::FieldType::Byte, 0}});
    for (int k = 1; k <= 4; ++k) list.append({QStringLiteral("Belge%1").arg(k), QStringLiteral("%1 adet").arg(k), k, 0});
    // The marked positions count from 1 and the list's rows from 0.
    for (int k : c.marked) list.set_value(k - 1, "FLG", 1);
    letter::Fill f;
    letters::fill_documents(f, list);
    // The order of the names is compared as well as their presence; ekbas comes first and is
    // filled even when all four documents are marked.
    EXPECT_EQ(f.names(), c.names) << c.what;
    EXPECT_EQ(f.value("ekbas"), "EK : ");
    if (c.marked.empty()) EXPECT_EQ(f.value("ekb3"), "3 adet");
  }
}

TEST_F(DocentLetters, TheSpecialtyLetterWithItsDocuments) {
  ui::ScriptedPrompts prompts;
  run("uzegi", [&](QDialog* w) {
    EXPECT_EQ(w->windowTitle(), QString(40, ' ') + "UZMANLIK  EĞİTİMİ  (uzegi)");
    EXPECT_EQ(text_of(w, "EKONU"), "Uzmanlık");
    EXPECT_EQ(text_of(w, "NER2"), "( Sağlık Hizmetleri Genel Müdürlüğü )");
    enter(w, "SIC_NUM", "43");
    EXPECT_EQ(text_of(w, "TXT1"), letters::specialty_paragraph(QDate::currentDate()));
    // Typing a specialty date rebuilds all three paragraphs, so the hand-typed texts are there to
    // prove they are replaced.
    type(w, "TXT1", "elle");
    type(w, "TXT2", "elle");
    type(w, "TXT3", "elle");
    type(w, "UZM_TAR", "04/03/2024");
    EXPECT_TRUE(text_of(w, "TXT1").contains(" 04/03/2024 tarihinde uzmanlık sınavına")) << text_of(w, "TXT1").toStdString();
    EXPECT_EQ(text_of(w, "TXT2"), "Adı geçen hakkında adli ve idari bir soruşturma bulunmamaktadır.");
    EXPECT_EQ(text_of(w, "TXT3"), "Bilgilerinizi ve gereğini arz ederim.");
    auto* list = child<ui::ListBox>(w, "LST");
    ASSERT_EQ(list->list()->size(), 4);
    // The documents sort by name: "Fotoğraf" is the second row; a click marks it, Space marks the next.
    click_row(list, 1);
    // Two presses of Space on row 2 cancel out, which leaves row 1 as the only marked document in
    // the golden text.
    list->select_row(2);
    key(list, Qt::Key_Space);
    key(list, Qt::Key_Space);  // and takes it off again
    EXPECT_EQ(list->list()->row(1).value(3).toInt(), 1);
    press(w, "BWORD");
  });
  EXPECT_EQ(prompts.texts().size(), 1) << prompts.texts().join("|").toStdString();
  expect_golden("uzmegi-43-Ece Tan.docx", "tests/fixtures/letters/uzegi.txt", prompts);
  // The marks stay on the login's list for the next letter of the run.
  run("uzegi", [&](QDialog* w) {
    EXPECT_EQ(child<ui::ListBox>(w, "LST")->list()->row(1).value(3).toInt(), 1);
    EXPECT_EQ(child<ui::ListBox>(w, "LST")->list()->row(2).value(3).toInt(), 0);
  });
}

TEST_F(DocentLetters, TheSpecialtyApproverLines) {
  for (bool ra : {false, true}) {
    ui::ScriptedPrompts prompts;
    // The first pass has already saved the same file name, so the second pass is asked whether to
    // replace it.
    if (ra) prompts.answer_next(ui::Answer::Yes);
    run("uzegi", [&](QDialog* w) {
      enter(w, "SIC_NUM", "43");
      if (ra) child<QCheckBox>(w, "RA")->click();
      press(w, "BWORD");
    });
    QMap<QString, QString> v = fields_of("uzmegi-43-Ece Tan.docx");
    // Without the box the signer's title stands in rektora and ounvan is blank; with it "Rektör
    // a." takes that line and the title moves down to ounvan.
    EXPECT_EQ(v["rektora"], ra ? "Rektör a." : "Personel Daire Başkanı") << ra;
    EXPECT_EQ(v["ounvan"].trimmed(), ra ? "Personel Daire Başkanı" : "") << ra;
  }
}

TEST_F(DocentLetters, MoreDocumentsThanTheTemplateHoldsAreNamed) {
  // With the four seeded rows this makes 31 documents, so eka31 is needed and the template has no
  // place for it.
  for (int k = 5; k <= 31; ++k) add_code(150, k, QStringLiteral("Belge %1").arg(k));
  load_lists();
  ui::ScriptedPrompts prompts;
  run("uzegi", [&](QDialog* w) {
    enter(w, "SIC_NUM", "43");
    press(w, "BWORD");
  });
  ASSERT_EQ(prompts.texts().size(), 1);
  EXPECT_TRUE(prompts.texts()[0].contains("eka31")) << prompts.texts()[0].toStdString();
  // The letter is refused as a whole; no document with some of the names missing is left behind.
  EXPECT_FALSE(QFile::exists(output_folder() + "uzmegi-43-Ece Tan.docx"));
}

TEST_F(DocentLetters, TheTemplatesPassTheChecker) {
  for (const letters::LetterDecl& decl : {letters::docbel_decl(), letters::uzegi_decl()}) {
    const letter::Check c = letter::check_form(letters::letter_form(decl), state.template_folder);
    EXPECT_TRUE(c.ok()) << letter::check_report({c}).toStdString();
  }
}

}  // namespace
