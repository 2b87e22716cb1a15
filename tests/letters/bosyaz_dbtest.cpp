/*
 * Checks the letter numbers and the letterhead first as plain functions, without a database, and
 * then the "bosyaz" screen as a whole. The Bosyaz fixture supplies a file-plan code, person 43 and
 * the signed-in user's prefix and initials. From these the screen builds number and subject once
 * the plan is picked and the person is found. Printing and the Word document then work from the
 * filled screen, and their output is checked as a PDF and against a stored text.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>

#include "letters/bosyaz.h"
#include "letters/letterhead.h"
#include "letters/screens.h"
#include "platform/letter/letter.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "tests/support/golden.h"
#include "tests/support/letter_screens.h"
#include "tests/support/office.h"
#include "tests/support/page_texts.h"
#include "tests/support/person_records.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;

namespace {

// "B.30.2.VLM" has 10 characters, so 13 blanks fill it up to the column width of 23.
const QString pad13(13, QLatin1Char(' '));

TEST(BosyazNumber, PicksAndRegistryNumbers) {
  struct Case {
    const char* what;
    QString got, want;
  };
  // The long prefix is cut right after the "A", its 23rd character. Registry number 0 adds no
  // bracket. A plan pick drops the prefix's trailing blanks instead of padding, and a second
  // person replaces [41] with [43] rather than adding another bracket.
  const Case cases[] = {
      {"short prefix padded to 23", letters::bosyaz_prefix_number("B.30.2.VLM", "903.07  ", 0),
       "B.30.2.VLM" + pad13 + "903.07"},
      {"long prefix cut at 23", letters::bosyaz_prefix_number("B.30.2.VLM.0.70.71.00/ABCD", "903", 41),
       "B.30.2.VLM.0.70.71.00/A903[41]-"},
      {"file-plan pick clips the prefix", letters::bosyaz_plan_number("B.30.2.VLM   ", "903.07", 43),
       "B.30.2.VLM903.07[43]-"},
      {"first registry number", letters::with_registry_number("B.30.2.VLM-", 41), "B.30.2.VLM-[41]-"},
      {"second replaces the first", letters::with_registry_number("B.30.2.VLM903.07[41]-", 43),
       "B.30.2.VLM903.07[43]-"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// Slots run from 1 to 6 and index 0 is never copied. Slot 3 has a name but no title on purpose,
// and slots 5 and 6 are empty.
letters::Letterhead sample_letterhead() {
  letters::Letterhead l;
  l.number = "B.30.2.VLM903.07";
  l.subject = "Bilgi";
  l.tc_num = "43434343430";
  l.initials_date = ".../.../2026  ";
  const char* titles[] = {"", "Memur", "Şef", "", "Şube Müdürü", "", ""};
  const char* names[] = {"", "Ali Bir", "Veli İki", "Başlıksız Kişi", "Ayşe Üç", "", ""};
  for (int k = 1; k <= 6; ++k) l.initials.title[k] = titles[k], l.initials.name[k] = names[k];
  l.footer_lines = "Alt1      Alt2      Alt3";
  l.footer_mail = "pdb@velmora.edu.tr";
  return l;
}

TEST(Letterhead, ValuesAndTextsOfThePage) {
  const letters::Letterhead l = sample_letterhead();
  const report::Values v = letters::letterhead_values(l);
  // The date ends in two blanks, yet exactly one stands before the title: ".../.../2026 Memur". A
  // slot without a title gives two empty fields, so neither its date nor the name in slot 3 shows
  // up.
  const std::pair<const char*, QString> want[] = {
      {"WESAYI", ": B.30.2.VLM903.07"}, {"WEKONU", ": Bilgi"}, {"WTC_NUM", ": 43434343430"},
      {"WUN1", ".../.../2026 Memur"},   {"WAD1", ": Ali Bir"}, {"WUN2", ".../.../2026 Şef"},
      {"WUN3", ""},                     {"WAD3", ""},         {"WUN4", ".../.../2026 Şube Müdürü"},
      {"WAD4", ": Ayşe Üç"},            {"WUN5", ""},         {"WALTB", "Alt1      Alt2      Alt3"},
      {"WEMAIL", "Email : pdb@velmora.edu.tr"}};
  for (const auto& [field, value] : want) EXPECT_EQ(v.value(field).toString(), value) << field;

  const report::Pages pages = letters::prepare_letterhead_page(l);
  ASSERT_EQ(pages.count(), 1);
  const auto texts = page_texts(pages);
  for (const char* t : {"T.C. ", "VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ", "Personel Daire Başkanlığı", "Sayı", "TC No", "Konu",
                        ": B.30.2.VLM903.07", ": Ayşe Üç", "Email : pdb@velmora.edu.tr"})
    EXPECT_NE(find_text(texts, QString::fromUtf8(t)), nullptr) << t;
  EXPECT_EQ(find_text(texts, ": Başlıksız Kişi"), nullptr) << "a name without a title is left out";
}

// One picture is a real file and the other path does not exist. The missing one must add no item
// to the band, and the page must still be prepared.
TEST(Letterhead, AMissingPictureLeavesItsPlaceEmpty) {
  QTemporaryDir dir;
  const QString present = dir.path() + "/logo.png";
  QImage img(20, 20, QImage::Format_RGB32);
  img.fill(Qt::red);
  ASSERT_TRUE(img.save(present));
  letters::Letterhead l = sample_letterhead();
  l.logo = present;
  l.second_logo = dir.path() + "/missing.jpg";
  const report::Band b = letters::letterhead_band(l);
  int pictures = 0;
  for (const report::Item& i : b.items)
    if (i.kind == report::ItemKind::picture) {
      ++pictures;
      EXPECT_EQ(i.text, present);
    }
  EXPECT_EQ(pictures, 1);
  EXPECT_EQ(letters::prepare_letterhead_page(l).count(), 1);
}

class Bosyaz : public LetterScreens {
 protected:
  // The user's prefix is longer than the one in code 94, so the number on the screen shows which
  // was used. Initials 2 have no title, as in the sample letterhead. The lists are loaded last so
  // that they contain the codes added here.
  void SetUp() override {
    LetterScreens::SetUp();
    add_code(95, 10, "903.07", "Göreve Başlama");
    add_code(94, 1, "B.30.2.VLM");
    add_title(152, "Araştırma Görevlisi");
    add_unit(3, 0, 0, "Tıp Fakültesi");
    add_person(43, "43434343430", "Ece", "Tan");
    add_cadre(43, 3, 3, 152);
    state.user_number_prefix = "B.30.2.VLM.0.70";
    state.PAD[1] = "Paraf Bir";
    state.PUN[1] = "Şube Müdürü";
    state.PAD[2] = "Unvansız Paraf";
    state.PAD[3] = "Paraf Üç";
    state.PUN[3] = "Memur";
    load_lists();
  }
  void run(const std::function<void(QDialog*)>& steps) { LetterScreens::run("bosyaz", steps); }
};

TEST_F(Bosyaz, PrintPressedFirstPreparesAndPrintsThePage) {
  SessionPrinter printer;
  QTemporaryDir dir;
  const QString pdf = dir.path() + "/bosyaz.pdf";
  printer.to_pdf(pdf);
  ui::ScriptedPrompts prompts;
  run([&](QDialog* w) {
    pick_row(w, "SDP", 10);
    type(w, "SIC_NUM", "43");
    press(w, "BBUL");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70903.07[43]-");
    EXPECT_EQ(text_of(w, "EKONU"), "Göreve Başlama");
    // Everything the page needs was read by BBUL, so preparing and printing may not send a single
    // statement.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BYAZ"); }));
    EXPECT_FALSE(child<QLabel>(w, "RESIM10")->pixmap().isNull());
    kept_screenshot(w, "bosyaz.png");
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
  // Looked for only after the screen has closed. The size check below rules out a file that was
  // created but left nearly empty.
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_GT(QFile(pdf).size(), 1000);
}

// The file name ends in the registry number, so the run without a person writes bosyaz-0.docx. Its
// identity number is empty and its letter number is the bare prefix followed by "-".
TEST_F(Bosyaz, TheDocumentOfAPersonAndWithout) {
  ui::ScriptedPrompts prompts;
  run([&](QDialog* w) {
    pick_row(w, "SDP", 10);
    type(w, "SIC_NUM", "43");
    press(w, "BBUL");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
  });
  EXPECT_EQ(filled("bosyaz-43.docx"), golden_text("tests/fixtures/letters/bosyaz.txt"));
  look_at(output_folder() + "bosyaz-43.docx", output_folder());
  run([&](QDialog* w) { press(w, "BWORD"); });
  const QString none = filled("bosyaz-0.docx");
  EXPECT_TRUE(none.contains("tc_num=: \n")) << none.toStdString();
  EXPECT_TRUE(none.contains("esayi=: B.30.2.VLM.0.70-\n")) << none.toStdString();
}

// Person 44 gets no add_cadre call. The identity number is filled in all the same, and the missing
// post is reported exactly once.
TEST_F(Bosyaz, APersonWithoutCadreIsReported) {
  add_person(44, "44444444440", "Ayrılan", "Kişi");
  ui::ScriptedPrompts prompts;
  run([&](QDialog* w) {
    type(w, "SIC_NUM", "44");
    press(w, "BBUL");
    EXPECT_EQ(text_of(w, "TC_NUM"), "44444444440");
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Kişi kadrosu kayıtlı değil"});
}

// Compares the form's description with the template in the folder the screens use, and prints the
// checker's report if they do not fit.
TEST_F(Bosyaz, TheTemplatePassesTheChecker) {
  const letter::Check c = letter::check_form(letters::bosyaz_form(), state.template_folder);
  EXPECT_TRUE(c.ok()) << letter::check_report({c}).toStdString();
}

}  // namespace
