/*
 * Drives the tebrik window, which writes a congratulation letter to a .docx file and lays out the
 * same letter as a page. The fixture seeds four people whose titles differ, since the title picks
 * the paragraph and the warning. A test enters the meeting date, the decision and a registry
 * number through find, then presses BWORD for the file or BDOSYA for the page, and compares the
 * result with texts or golden files. ScriptedPrompts records the questions and warnings, and
 * answers where a test expects a question.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "letters/tebrik.h"
#include "platform/ui/prompt.h"
#include "tests/support/golden.h"
#include "tests/support/letter_screens.h"
#include "tests/support/page_texts.h"
#include "tests/support/statement_count.h"
#include "platform/ui/controls.h"
#include "tests/support/ui_driver.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;

namespace {

// The date and decision in this text are those that find types, so the two must be changed
// together. The paragraph for a title is this opening followed by one of the two endings below.
const QString opening = "Üniversitemiz Yönetim Kurulu nun 15/03/2009 tarihli toplantısında alınan 2009/12";
const QString professor = " sayılı kararı ile Profesörlüğe yükseltilerek atanmış bulunuyorsunuz. ";
const QString associate = " sayılı kararı ile Doçent kadrosuna atanmış bulunuyorsunuz. ";

class Tebrik : public LetterScreens {
 protected:
  void SetUp() override {
    LetterScreens::SetUp();
    add_code(95, letters::tebrik_file_plan_row, "903.07", "Tebrik");
    add_title(101, "Profesör");
    add_title(102, "Doçent");
    add_title(103, "Yardımcı Doçent");
    add_title(50, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi");
    // Registry number and title code: 43 is a Doçent, 44 a Yardımcı Doçent, 45 already a Profesör
    // and 46 a Memur.
    const std::pair<qint64, int> staff[] = {{43, 102}, {44, 103}, {45, 101}, {46, 50}};
    for (const auto& [sic, title] : staff) {
      // Five repeats of a two-digit number and a zero make eleven digits: 43 gives "43434343430".
      add_person(sic, QString::number(sic).repeated(5) + "0", "Ece", "Tan");
      add_cadre(sic, 3, 3, title);
    }
    // The letter number is built from this prefix, the file plan code and the person:
    // "B.30.2.VLM.0.70-903.07[43]-".
    state.user_number_prefix = "B.30.2.VLM.0.70";
    state.PAD[1] = "Paraf Bir";
    state.PUN[1] = "Şube Müdürü";
    state.PAD[2] = "Paraf İki";
    state.PUN[2] = "Memur";
    // PUN[3] is not set here, so this third name has no title and must get no initials line on the
    // page.
    state.PAD[3] = "Unvansız Paraf";
    load_lists();
  }
  // The meeting date and the decision, then the person found.
  static void find(QDialog* w, const QString& sic) {
    type(w, "TARIH", "15/03/2009");
    enter(w, "KRR", "2009/12");
    enter(w, "SIC_NUM", sic);
  }
  static QString txt1(QDialog* w) { return child<QPlainTextEdit>(w, "TXT1")->toPlainText(); }
};

// The present title decides the new one: a Doçent gets the professor text and a Yardımcı Doçent
// the associate text. The other two get the bare opening, and of these only the Profesör brings
// the warning.
TEST_F(Tebrik, TheTextOfEachTitle) {
  struct Case {
    const char* sic;
    QString text;
    bool warns;
  };
  const Case cases[] = {{"43", opening + professor, false},
                        {"44", opening + associate, false},
                        {"45", opening, true},
                        {"46", opening, false}};
  for (const Case& c : cases) {
    // A new recorder for each case, so the count of warnings below belongs to one person.
    ui::ScriptedPrompts prompts;
    run("tebrik", [&](QDialog* w) {
      find(w, c.sic);
      EXPECT_EQ(txt1(w), c.text) << c.sic;
      EXPECT_EQ(child<QPlainTextEdit>(w, "TXT2")->toPlainText(), "Tebrik eder, başarılarınızın devamını dilerim.");
      // Warned, and the letter is made all the same.
      press(w, "BWORD");
    });
    // filter keeps the prompts that contain the warning text, so other prompts do not disturb the
    // count.
    QStringList warned = prompts.texts().filter(letters::tebrik_wrong_title_text);
    EXPECT_EQ(warned.size(), c.warns ? 1 : 0) << c.sic;
    EXPECT_TRUE(QFile::exists(output_folder() + "tebrik-" + c.sic + ".docx")) << c.sic;
  }
}

// No person 77777 is seeded. The letter is written as well, because clearing the fields alone
// would not show that the file is also free of the earlier name.
TEST_F(Tebrik, AnotherNumberThatFindsNobodyLeavesNothingOfTheLastPerson) {
  ui::ScriptedPrompts prompts;
  run("tebrik", [&](QDialog* w) {
    find(w, "43");
    ASSERT_TRUE(text_of(w, "NER1").contains("Ece Tan"));
    enter(w, "SIC_NUM", "77777");
    for (const char* field : {"NER1", "NER2", "TXT1", "TC_NUM"}) EXPECT_EQ(text_of(w, field), "") << field;
    press(w, "BWORD");
  });
  EXPECT_FALSE(filled("tebrik-77777.docx").contains("Ece Tan"));
}

// Counts the initials lines by the blank day and month they start with; the year after them
// changes, so it is left out.
int initials_rows(const std::vector<PageText>& texts) {
  int n = 0;
  for (const PageText& t : texts) n += t.text.startsWith(".../.../") ? 1 : 0;
  return n;
}

TEST_F(Tebrik, TheLetterAndThePageWithLetterhead) {
  ui::ScriptedPrompts prompts;
  run("tebrik", [&](QDialog* w) {
    find(w, "43");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70-903.07[43]-");
    EXPECT_EQ(text_of(w, "EKONU"), "Tebrik");
    // A changed date rebuilds the paragraph over what was typed into it.
    child<QPlainTextEdit>(w, "TXT1")->setPlainText("elle yazılan");
    // The date goes away and comes back, which forces a rebuild while the expected paragraph can
    // still use the date in opening.
    type(w, "TARIH", "16/03/2009");
    type(w, "TARIH", "15/03/2009");
    EXPECT_EQ(txt1(w), opening + professor);
    type(w, "AD", "Prof. Dr. Kurul Başkanı");
    type(w, "UNVAN", "Rektör");
    press(w, "BWORD");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BDOSYA"); }));
    const auto texts = page_texts(printed_page(w));
    // YYYY is replaced by the current year before the search, so the expected initials line does
    // not go out of date.
    for (const char* s : {"VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ", ": B.30.2.VLM.0.70-903.07[43]-", "Sayın, Doçent Dr. Ece Tan",
                          "NORVEST", "Prof. Dr. Kurul Başkanı", "Rektör", ".../.../YYYY Memur", ": Paraf İki"})
      EXPECT_NE(find_text(texts, QString::fromUtf8(s).replace("YYYY", QString::number(QDate::currentDate().year()))),
                nullptr)
          << s;
    EXPECT_EQ(initials_rows(texts), 2) << "only the lines with a title";
    EXPECT_EQ(find_text(texts, ": Unvansız Paraf"), nullptr);
    kept_screenshot(w, "tebrik.png");
  });
  EXPECT_TRUE(prompts.texts().filter(letters::tebrik_wrong_title_text).isEmpty());
  EXPECT_EQ(filled("tebrik-43.docx"), golden_text("tests/fixtures/letters/tebrik.txt"));
  EXPECT_EQ(letter::filled_title(output_folder() + "tebrik-43.docx"), "TEBRİK YAZISI");
}

// Without letterhead the page also loses the number line, the foot line and the initials, while
// the addressee and the signer stay. The addressee is named by the present title, not the one
// being given.
TEST_F(Tebrik, WithoutLetterhead) {
  ui::ScriptedPrompts prompts;
  run("tebrik", [&](QDialog* w) {
    child<QRadioButton>(w, "OPTX2")->click();
    find(w, "44");
    type(w, "AD", "Prof. Dr. Kurul Başkanı");
    press(w, "BWORD");
    press(w, "BDOSYA");
    const auto texts = page_texts(printed_page(w));
    EXPECT_NE(find_text(texts, "Sayın, Yardımcı Doçent Dr. Ece Tan"), nullptr);
    EXPECT_NE(find_text(texts, "Prof. Dr. Kurul Başkanı"), nullptr);
    for (const char* s : {"VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ", "Sayı", "Email : Alt4"})
      EXPECT_EQ(find_text(texts, QString::fromUtf8(s)), nullptr) << s;
    EXPECT_EQ(initials_rows(texts), 0);
  });
  EXPECT_EQ(filled("tebrik-44.docx"), golden_text("tests/fixtures/letters/tebrik2.txt"));
}

// Three saves bring two questions: the first finds no file, No keeps the old content, and Yes
// writes the new title. The answers are used in the order given.
TEST_F(Tebrik, ALetterAgainReplacesTheFileOnlyWhenTold) {
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes});
  run("tebrik", [&](QDialog* w) {
    find(w, "43");
    press(w, "BWORD");
    type(w, "UNVAN", "Rektör Yardımcısı");
    press(w, "BWORD");
    EXPECT_FALSE(filled("tebrik-43.docx").contains("unvan=Rektör Yardımcısı"));
    press(w, "BWORD");
    EXPECT_TRUE(filled("tebrik-43.docx").contains("unvan=Rektör Yardımcısı"));
  });
  QStringList asked;
  for (const ui::Prompt& p : prompts.shown())
    if (p.kind == ui::PromptKind::YesNo) asked << p.text;
  ASSERT_EQ(asked.size(), 2);
  // Only the end is compared, so whatever stands before the file name does not matter.
  EXPECT_TRUE(asked[0].endsWith("tebrik-43.docx zaten var. Yerine yenisi yazılsın mı?")) << asked[0].toStdString();
}

TEST_F(Tebrik, TheTemplatesPassTheChecker) {
  for (bool letterhead : {true, false}) {
    const letter::Check c = letter::check_form(letters::tebrik_form(letterhead), state.template_folder);
    EXPECT_TRUE(c.ok()) << letter::check_report({c}).toStdString();
    // Checked apart from ok(), so that unused entries fail the test for either form.
    EXPECT_TRUE(c.unused.isEmpty()) << letter::check_report({c}).toStdString();
  }
}

}  // namespace
