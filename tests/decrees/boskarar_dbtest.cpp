/*
 * Drives the Boskarar dialog through its widgets and checks the page it composes, previews and
 * prints. The fixture fills the code lists, each case sets some fields and presses BKABUL, and the
 * composed page lands in the shared preview queue. The tests read the texts of that queue by
 * position on the form. BGORUNTU and BYAZDIR work from the same queue, which is emptied when the
 * dialog closes, so its content must be checked while the dialog is still open.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "decrees/boskarar.h"
#include "platform/report/pages.h"
#include "platform/report/preview.h"
#include "platform/ui/printer.h"
#include "tests/support/page_texts.h"
#include "tests/support/person_records.h"
#include "tests/support/session_printer.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Boskarar : public PersonRecords {
 protected:
  // The codes must be in the database before load_lists() runs, so a new code belongs above that
  // call. Lists 25 and 26 pair up by code, one holding the signatory's title and the other the
  // name.
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(28, 3, "Üç Yıl");
    add_code(29, 2, "Terfi Tarihi");
    add_code(30, 3, "Naklen Atama");
    add_code(31, 1, "Kendi Kadrosu");
    add_code(32, 5, "2547 Sayılı Kanun");
    add_code(25, 1, "Rektör");
    add_code(26, 1, "Prof. Dr. Rektör Adı");
    add_code(25, 2, "Genel Sekreter");
    add_code(26, 2, "Genel Sekreter Adı");
    add_title(105, "Doçent", "ÖYS");
    load_lists();
  }
  void run(const std::function<void(QDialog*)>& steps) {
    with_screen([](frame::ScreenContext& c) { decrees::boskarar(c, 0); }, steps);
  }

  // A combo box takes the text in its edit field without a row being picked, which is how the
  // cases enter free text or an unlisted code. Any other widget is typed into.
  static void edit(QWidget* s, const char* name, const QString& text) {
    if (auto* d = s->findChild<QComboBox*>(QString::fromLatin1(name))) d->setEditText(text);
    else type(s, QString::fromLatin1(name), text);
  }
  static QString page_text_at(const std::vector<PageText>& texts, int left, int top) {
    // The form band follows the empty band of 50 inside the page's margins.
    const QRect body = [] {
      report::PageSetup p;
      p.margins = QMarginsF(3, 8, 3, 8);
      return p.body();
    }();
    // Accepts a text within 3 units of the left edge and up to 170 units below the top. For the
    // item at 4563, 2052 the vertical range is body top + 2102 to body top + 2272. The first match
    // wins, and an empty string means that nothing was printed there, which some cases expect.
    for (const PageText& t : texts)
      if (std::abs(t.at.x() - (body.left() + left)) <= 3 && t.at.y() >= body.top() + 50 + top &&
          t.at.y() <= body.top() + 50 + top + 170)
        return t.text;
    return {};
  }
};

struct Case {
  const char* what;
  std::function<void(QWidget*)> steps;
  std::vector<std::tuple<int, int, QString>> printed;  // left, top, text ("" nothing there)
  QString olur = {};                                   // the approval sentence, when the case sets it
};

TEST_F(Boskarar, TheFormPrintsCodesAsTheirListsTextsAndTypedTextForZero) {
  // The backquotes belong to the printed sentence. The cases replace %1 with the text of list 30,
  // or with dots when SURET holds free text.
  const QString approval = QStringLiteral("Yukarıda durumu açık olan Ali Kaya `in %1 `ni olurlarınıza arz ederim.");
  const Case cases[] = {
      {"SURE 0 prints the text beside it",
       [](QWidget* s) { edit(s, "SURE_STR", "İki Yıl"); },
       {{4563, 2052, "İki Yıl"}}},
      {"SURE 3 prints list 28's text whatever is typed beside it",
       [](QWidget* s) {
         pick_row(s, "SURE", 3);
         edit(s, "SURE_STR", "İki Yıl");
       },
       {{4563, 2052, "Üç Yıl"}}},
      {"ESKI picked from its list prints the list-28 text it offered",
       [](QWidget* s) {
         auto* drop = child<QComboBox>(s, "ESKI");
         EXPECT_GE(drop->findText("Üç Yıl", Qt::MatchContains), 0) << "the list offered is list 28";
         pick_row(s, "ESKI", 3);
       },
       {{5490, 3927, "Üç Yıl"}}},
      {"ESKI holding a text prints ESKI_STR",
       [](QWidget* s) {
         edit(s, "ESKI", "serbest");
         edit(s, "ESKI_STR", "Açık metin");
       },
       {{5490, 3927, "Açık metin"}}},
      {"SURET 3 chosen: the sentence and the manner line carry list 30's text",
       [](QWidget* s) {
         // The name goes in first and SURET is picked last, while the next case does it the other
         // way round. Both orders must end in a complete sentence.
         type(s, "ADSOY", "Ali Kaya");
         pick_row(s, "SURET", 3);
       },
       {{2469, 3010, "Naklen Atama"}},
       approval.arg("Naklen Atama")},
      {"SURET a text, name accepted: dots in the sentence, the text on the manner line",
       [](QWidget* s) {
         edit(s, "SURET", "Görevlendirme");
         enter(s, "ADSOY", "Ali Kaya");
       },
       {{2469, 3010, "Görevlendirme"}, {3531, 583, "Ali Kaya"}},
       approval.arg(".......")},
      {"KISI1 0 leaves the first signatory blank",
       [](QWidget* s) { pick_row(s, "KISI2", 2); },
       {{5448, 7450 + 21, "Genel Sekreter"}, {5448, 7450 + 177, "Genel Sekreter Adı"}, {1594, 7450 + 719, ""},
        {1594, 7450 + 885, ""}}},
      {"a title code prints its name and class, an unknown one nothing; code 0 the typed title",
       [](QWidget* s) {
         // Three outcomes of one rule: 105 is in the title table and prints with its class, 999 is
         // not and prints nothing, and 0 falls back to the text typed beside it.
         edit(s, "UNV111", "105");
         edit(s, "UNV222", "999");
         edit(s, "KADUNV222", "0");
         edit(s, "KADUNV222_STR", "Öğretim Görevlisi");
       },
       {{2458, 1448, "Doçent ( ÖYS )"}, {2438, 2052, ""}, {2479, 3292, "Öğretim Görevlisi"}}},
      {"the registry number whole past its twelve characters, law article and cadre source by code",
       [](QWidget* s) {
         // "VLM - " and seven digits make 13 characters, one more than the twelve named above, so
         // a cut would lose the last digit.
         type(s, "SIC_NUM", "1234567");
         pick_row(s, "KANUN", 5);
         pick_row(s, "KIM", 1);
       },
       {{1073, 583, "VLM - 1234567"}, {2500, 6198, "2547 Sayılı Kanun"}, {2500, 5083, "Kendi Kadrosu"}}},
  };
  for (const Case& c : cases) {
    run([&](QDialog* s) {
      EXPECT_EQ(s->windowTitle(), decrees::boskarar_title);
      c.steps(s);
      if (!c.olur.isEmpty()) EXPECT_EQ(text_of(s, "OLUR"), c.olur) << c.what;
      press(s, "BKABUL");
      // Exactly one page is expected although the queue is shared by all the cases, so nothing may
      // be left over from the case before. A failed ASSERT leaves only this lambda, and the loop
      // goes on with the next case.
      ASSERT_EQ(report::preview_page_queue().count(), 1) << c.what;
      const auto texts = page_texts(report::preview_page_queue());
      for (const auto& [left, top, text] : c.printed)
        EXPECT_EQ(page_text_at(texts, left, top), text) << c.what << " at " << left << "," << top;
    });
  }
}

TEST_F(Boskarar, ThePreviewShowsTheLastCompositionOnlyAndNothingBeforeOne) {
  run([&](QDialog* s) {
    EXPECT_FALSE(opens_a_dialog([&] { press(s, "BGORUNTU"); })) << "nothing composed yet";
    type(s, "ADSOY", "Birinci");
    press(s, "BKABUL");
    // Held as an object of its own, because the second BKABUL replaces what the queue holds.
    const report::Pages first = report::preview_page_queue();
    type(s, "ADSOY", "İkinci");
    press(s, "BKABUL");
    QImage shown;
    QString title;
    // The handler has to be in place before BGORUNTU is pressed, as the press returns only after
    // the preview has closed. If no preview opened, title and shown would stay empty and the
    // checks below would fail.
    on_next_dialog([&](QDialog* d) {
      title = d->windowTitle();
      shown = child<QLabel>(d, "RESIM")->pixmap().toImage();
      EXPECT_EQ(child<QLineEdit>(d, "TOSA")->text(), "1 -1");
      d->reject();
    });
    press(s, "BGORUNTU");
    EXPECT_EQ(title, decrees::boskarar_preview_title);
    ASSERT_FALSE(shown.isNull());
    // The expected page is rendered at the size of the shown picture, so the two images can be
    // compared pixel by pixel.
    EXPECT_EQ(shown, report::page_image(report::preview_page_queue(), 0, shown.size()));
    EXPECT_NE(shown, report::page_image(first, 0, shown.size()));
    EXPECT_TRUE(find_text(page_texts(report::preview_page_queue()), "İkinci"));
  });
}

TEST_F(Boskarar, PrintSendsTheLastPageAndCloses) {
  SessionPrinter printer;
  QDir().mkpath(output_folder());
  const QString pdf = output_folder() + "boskarar.pdf";
  printer.to_pdf(pdf);
  // Starts as true so that the test also fails if the steps never run.
  bool open_after = true;
  run([&](QDialog* s) {
    EXPECT_EQ(printer_choice_title(child<QWidget>(s, "NOT1")), QString::fromUtf8(ui::printer_choice_caption));
    type(s, "ADSOY", "Ali Kaya");
    kept_screenshot(s, "boskarar.png");
    press(s, "BKABUL");
    press(s, "BYAZDIR");
    open_after = s->isVisible();
  });
  EXPECT_FALSE(open_after);
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "nothing printed";
  // The line feed after "/Page" keeps the "/Type /Pages" node of the PDF's page tree out of the
  // count.
  EXPECT_EQ(f.readAll().count("/Type /Page\n"), 1);
  EXPECT_TRUE(report::preview_page_queue().empty()) << "closing empties the queue";
}

}  // namespace
