/*
 * Drives the letter screens gby, gbyh, istifa and istolur as a user would and checks the texts
 * they build, the prompts they raise and the documents they write. A screen is opened with run_gby
 * or run_letter, fields are filled by name and buttons pressed inside the callback, and the
 * written document is read once the callback has ended. Prompts are collected by a ScriptedPrompts
 * object created before the screen opens. The plain TEST cases need no window and feed tables of
 * input to the functions that compose the letters.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>

#include "frame/popup_menu.h"
#include "frame/service_totals.h"
#include "letters/gby.h"
#include "letters/istifa.h"
#include "letters/screens.h"
#include "platform/letter/letter.h"
#include "platform/ui/prompt.h"
#include "tests/support/letter_screens.h"
#include "tests/support/statement_count.h"
#include "platform/ui/controls.h"
#include "tests/support/ui_driver.h"

// googletest finds PrintTo by argument-dependent lookup, so it has to stand outside the unnamed
// namespace below, in the global one where QString is declared. A failed comparison then shows
// readable text in quotes.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;

namespace {

using Letters = LetterWindows;

// Person 41 has equal dates and person 43 different ones, so the two searches take both branches
// of the default. A later click on TRH2 swaps the date in TXT1 from 06/05/2021 to 02/01/2015
// without a new search.
TEST_F(Letters, TheStartDateFollowsTheChoice) {
  const QString tail = " tarihi itibariyle görevine başlamış olup, aşağıdaki belgeler ekte gönderilmiştir.";
  run_gby([&](letters::LetterWindow* w) {
    EXPECT_EQ(w->windowTitle(), "GÖREVE BAŞLAMA YAZISI (gby)");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.07");
    EXPECT_EQ(text_of(w, "TXT1"), "");
    enter(w, "SIC_NUM", "41");  // equal dates: the university entry
    EXPECT_TRUE(checked(w, "TRH2"));
    EXPECT_TRUE(text_of(w, "TXT1").endsWith("personel 03/02/2020" + tail));
    type(w, "SIC_NUM", "43");  // different dates: the cadre date
    press(w, "BBUL");
    EXPECT_TRUE(checked(w, "TRH1"));
    EXPECT_EQ(text_of(w, "KAD_TAR"), "06/05/2021");
    EXPECT_EQ(text_of(w, "UNI_TAR"), "02/01/2015");
    EXPECT_TRUE(text_of(w, "TXT1").endsWith("personel 06/05/2021" + tail));
    child<QRadioButton>(w, "TRH2")->click();
    EXPECT_TRUE(text_of(w, "TXT1").endsWith("personel 02/01/2015" + tail));
    auto* reason = child<QComboBox>(w, "BASNED");
    const int i = reason->findText("naklen");
    ASSERT_GE(i, 0);
    reason->setCurrentIndex(i);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the signal is sent by hand for the screen to react.
    emit reason->activated(i);
    EXPECT_TRUE(text_of(w, "TXT1").startsWith("Üniversitemize naklen atanan aşağıda adı")) << text_of(w, "TXT1").toStdString();
    EXPECT_EQ(text_of(w, "NER1"), "SAĞLIK KÜLTÜR VE SPOR DAİRE BAŞKANLIĞINA");
    EXPECT_EQ(text_of(w, "DAG2"), "STRATEJİ GELİŞTİRME DAİRE BAŞKANLIĞINA");
    EXPECT_EQ(text_of(w, "EK1"), "Başlama belgesi");
    EXPECT_GE(child<QComboBox>(w, "NER2")->findText("REKTÖRLÜK MAKAMINA"), 0);  // the second addressees
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.07[43]-");
  });
}

// 41 is searched first so that the cadre fields hold something to lose. 44 then fills the name,
// empties the four cadre fields and leaves the hand-written TXT2 alone.
TEST_F(Letters, ASearchWithoutCadreClearsThePreviousPerson) {
  ui::ScriptedPrompts prompts;
  run_gby([&](letters::LetterWindow* w) {
    enter(w, "SIC_NUM", "41");
    EXPECT_EQ(text_of(w, "UNV_ADI"), "Araştırma Görevlisi");
    EXPECT_EQ(text_of(w, "KAD_DER"), "3");
    type(w, "TXT2", "elle yazılan");
    enter(w, "SIC_NUM", "44");
    EXPECT_EQ(text_of(w, "ADSOY"), "Ayrılan Kişi");
    for (const char* f : {"UNV_ADI", "HIZ_ADI", "KAD_DER", "KAD_TAR"}) EXPECT_EQ(text_of(w, f), "") << f;
    EXPECT_EQ(text_of(w, "TXT2"), "elle yazılan");
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Kişi kadrosu kayıtlı değil"});
}

// Parts come in the order day, month, year, and a zero part is left out with its unit: 5, 0, 2
// gives " 5 Gün 2 Yıl" after the caption. With all three zero the result is empty, without even
// the caption.
TEST(GbyTotalService, OnlyTheNonZeroParts) {
  const QString caption = "Göreve Başlama Tarihi İle Toplam Hizmet :";
  struct Case {
    int d, m, y;
    QString expected;
  } cases[] = {{0, 0, 0, ""}, {0, 3, 0, caption + " 3 Ay"}, {5, 0, 2, caption + " 5 Gün 2 Yıl"}, {1, 2, 3, caption + " 1 Gün 2 Ay 3 Yıl"}};
  for (const Case& c : cases) EXPECT_EQ(letters::total_service_line(c.d, c.m, c.y), c.expected) << c.d << c.m << c.y;
}

// Each attachment up to the first blank gives two fields, ek1a and ek1b for the first, and ekler
// is written when there is at least one. In the second case "Üç" is dropped because it follows a
// blank; a blank in first place leaves the fill empty.
TEST(LetterAttachments, TheFirstBlankEndsTheList) {
  struct Case {
    QStringList attachments;
    QStringList names;
  } cases[] = {
      {{"", "İkinci"}, {}},
      {{"Bir", "", "Üç"}, {"ekler", "ek1a", "ek1b"}},
      {{"Bir", "İki"}, {"ekler", "ek1a", "ek1b", "ek2a", "ek2b"}},
  };
  for (const Case& c : cases) {
    letter::Fill f;
    letters::fill_attachments(f, c.attachments);
    EXPECT_EQ(f.names(), c.names) << c.attachments.join("|").toStdString();
  }
}

TEST_F(Letters, ThePopupOpensTheCadreWithTheNumber) {
  qint64 opened = -1;
  frame::register_screen("qpr", [&](frame::ScreenContext&, qint64 n) { opened = n; });
  auto pick_cadre = [&] {
    // The timer is armed before BPOP is pressed and acts on the popup active when it fires, so it
    // can reach the menu while the press has not yet returned. The menu is closed even when no
    // entry matched.
    QTimer::singleShot(50, [] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* a : menu->actions())
          if (a->text().trimmed() == "Kadro") a->trigger();
        menu->close();
      }
    });
  };
  run_gby([&](letters::LetterWindow* w) {
    type(w, "SIC_NUM", "41");
    pick_cadre();
    press(w, "BPOP");
  });
  EXPECT_EQ(opened, 41);
  opened = -1;
  set_rights(0, {});
  QString programs(frame::Rights::programs, '1');
  // The string is indexed from 0, so flag 212 is at 211. All other program and group flags are
  // '1', which leaves this one flag as the reason why the cadre screen stays shut.
  programs[211] = '0';  // flag 212
  QString hak(frame::Rights::groups * 4, '1');
  state.rights = frame::Rights::from_strings(&hak, &programs);
  run_gby([&](letters::LetterWindow* w) {
    pick_cadre();
    press(w, "BPOP");
  });
  EXPECT_EQ(opened, -1);
}

TEST_F(Letters, TheDocumentOfASearchedPerson) {
  frame::ServiceTotals sums;
  // The statements the service totals need are counted on their own first, because the search
  // shows the same totals; the limit below is that count plus three for the rest of the search.
  const qint64 totals = statements_of(t.db(), [&] { sums = frame::service_totals(t.db(), 43, QDate::currentDate()); });
  ui::ScriptedPrompts prompts;
  run_gby([&](letters::LetterWindow* w) {
    type(w, "SIC_NUM", "43");
    EXPECT_TRUE(sends_at_most(t.db(), 3 + totals, [&] { press(w, "BBUL"); }));
    // The searched person's own total, as the service summary shows it.
    EXPECT_EQ(text_of(w, "TP_GUN"), QString::number(int(sums.QSIG_GUN)));
    EXPECT_EQ(text_of(w, "TP_YIL"), QString::number(int(sums.QSIG_YIL)));
    // The total is worked out up to the current date and would differ from day to day, so fixed
    // values are typed over it before the letter is compared with its golden text.
    type(w, "TP_GUN", "0");
    type(w, "TP_YIL", "0");
    type(w, "TP_AY", "3");
    child<QComboBox>(w, "EK2")->setEditText("Diploma örneği");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
  });
  expect_golden("gorbasyaz-43-Ece Tan.docx", "tests/fixtures/letters/gby.txt", prompts);
}

TEST_F(Letters, TheChangeLetterWithNeitherBox) {
  add_code(79, 98, "İDARİ VE MALİ İŞLER DAİRE BAŞKANLIĞINA");
  add_code(78, 1, "Karar örneği");
  add_code(78, 9, "Başlama yazısı");
  load_lists();
  ui::ScriptedPrompts prompts;
  run_letter("gbyh", [&](letters::LetterWindow* w) {
    EXPECT_EQ(text_of(w, "EKONU"), "Göreve başlama yazısı hakkında");
    // A date field, written dd/mm/yyyy whatever way it was typed.
    for (const char* typed : {"1.9.2026", "01092026"}) {
      enter(w, "BAS_TAR", typed);
      EXPECT_EQ(text_of(w, "BAS_TAR"), "01/09/2026") << typed;
      EXPECT_TRUE(text_of(w, "TXT1").contains("olup; 01/09/2026 tarihinde")) << typed << text_of(w, "TXT1").toStdString();
    }
    type(w, "BAS_TAR", "01/03/2024");
    enter(w, "SIC_NUM", "43");
    EXPECT_EQ(text_of(w, "GOR_UNV_ADI"), "Araştırma Görevlisi");
    EXPECT_TRUE(text_of(w, "TXT1").contains("personelin değiştirilmiş olup; 01/03/2024 tarihinde")) << text_of(w, "TXT1").toStdString();
    // With neither box ticked the sentence has nothing between "personelin" and "değiştirilmiş";
    // GYD puts "görev yeri" there. The box must take effect at once, without another search.
    child<QCheckBox>(w, "GYD")->click();
    EXPECT_TRUE(text_of(w, "TXT1").contains("personelin görev yeri değiştirilmiş olup; "));
    type(w, "GOR_HIZ_ADI2", "Kardiyoloji ABD");
    press(w, "BWORD");
  });
  expect_golden("gbyhak-43-Ece Tan.docx", "tests/fixtures/letters/gbyh.txt", prompts);
}

// Each row has a label in a and a value, led by ": ", in b. An empty new value shrinks the old and
// new rows to one, whose label loses "Eski", and the rows below move up: with only a new unit, the
// title takes row 1 and the units rows 2 and 3.
TEST(GbyhComparison, TheRowsFollowTheNewValues) {
  using Rows = std::vector<std::pair<QString, QString>>;
  struct Case {
    QString new_title, new_unit;
    Rows expected;
  } cases[] = {
      {"Doçent", "Yeni Birim",
       {{"a1", "Eski görev unvanı"}, {"b1", ": Eski"}, {"a2", "Yeni görev unvanı"}, {"b2", ": Doçent"},
        {"a3", "Eski görev yeri"}, {"b3", ": Eski Birim"}, {"a4", "Yeni görev yeri"}, {"b4", ": Yeni Birim"}}},
      {"Doçent", "",
       {{"a1", "Eski görev unvanı"}, {"b1", ": Eski"}, {"a2", "Yeni görev unvanı"}, {"b2", ": Doçent"},
        {"a3", "Görev yeri"}, {"b3", ": Eski Birim"}}},
      {"", "Yeni Birim",
       {{"a1", "Görev unvanı"}, {"b1", ": Eski"}, {"a2", "Eski görev yeri"}, {"b2", ": Eski Birim"},
        {"a3", "Yeni görev yeri"}, {"b3", ": Yeni Birim"}}},
      {"", "", {{"a1", "Görev unvanı"}, {"b1", ": Eski"}, {"a2", "Görev yeri"}, {"b2", ": Eski Birim"}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(letters::comparison_block("Eski", c.new_title, "Eski Birim", c.new_unit), c.expected)
        << c.new_title.toStdString() << "/" << c.new_unit.toStdString();
}

// A ticked unit goes to ner2 and leaves the list, while the others keep their own numbers: with B
// ticked, dag1 and dag3 remain. With A and C ticked, ner2 ends up as C, the last one. An empty
// first unit drops the whole list, heading included, even though C has a text.
TEST(ApprovalDistribution, TheTickedUnitIsTheAddressee) {
  struct Case {
    std::array<QString, 3> units;
    std::array<bool, 3> ticked;
    bool one;
    QStringList fields;  // name=value of what is written
  } cases[] = {
      {{"A", "B", "C"}, {false, false, false}, false, {"ner3=NORVEST", "dag=DAĞITIM  :", "dag1=A", "dag2=B", "dag3=C"}},
      {{"A", "B", "C"}, {false, true, false}, true, {"ner2=B", "ner3=NORVEST", "dag=DAĞITIM  :", "dag1=A", "dag3=C"}},
      {{"A", "B", "C"}, {true, false, true}, false, {"ner2=C", "ner3=NORVEST", "dag=DAĞITIM  :", "dag2=B"}},
      {{"", "B", "C"}, {false, true, false}, true, {"ner2=B", "ner3=NORVEST"}},
  };
  for (const Case& c : cases) {
    letters::Distribution d{c.units, c.ticked, "DAĞITIM  :", "NORVEST"};
    letter::Fill f;
    letters::fill_distribution(f, d);
    QStringList written;
    for (const QString& n : f.names()) written << n + "=" + f.value(n);
    EXPECT_EQ(written, c.fields) << c.units[0].toStdString() << c.ticked[0] << c.ticked[1] << c.ticked[2];
    EXPECT_EQ(letters::one_unit_ticked(d), c.one);
  }
}

TEST_F(Letters, ResignationApproverBlock) {
  state.POL_ADI = "Onay Veren";
  state.POL_UNV = "Rektör Yardımcısı";
  for (bool ra : {false, true}) {
    ui::ScriptedPrompts prompts;
    // The second letter of the same name replaces the first only when the user agrees.
    if (ra) prompts.answer_next(ui::Answer::Yes);
    run_letter("istifa", [&](letters::LetterWindow* w) {
      EXPECT_EQ(w->windowTitle(), "İSTİFA  (istifa)");
      EXPECT_EQ(text_of(w, "NER1"), "REKTÖRLÜK MAKAMINA");
      EXPECT_EQ(text_of(w, "OAD"), "Onay Veren");
      EXPECT_EQ(child<ui::DateField>(w, "DIL_TAR")->date(), QDate::currentDate());
      type(w, "DIL_TAR", "04/03/2024");
      type(w, "IST_TAR", "01/04/2024");
      enter(w, "SIC_NUM", "43");
      if (ra) child<QCheckBox>(w, "RA")->click();
      press(w, "BWORD");
    });
    const auto fields = letter::filled_fields(output_folder() + "istifa-43-Ece Tan.docx");
    QMap<QString, QString> v;
    for (const auto& [n, x] : fields) v[n] = x;
    // Without RA the approver's title stands in rektora itself and ounvan is blank. With RA
    // rektora becomes "Rektör a." and the title moves to ounvan.
    EXPECT_EQ(v["rektora"], ra ? "Rektör a." : "Rektör Yardımcısı") << ra;
    EXPECT_EQ(v["ounvan"].trimmed(), ra ? "Rektör Yardımcısı" : "") << ra;
    EXPECT_EQ(v["dil_tar"], ": 04/03/2024");
    if (ra) expect_golden("istifa-43-Ece Tan.docx", "tests/fixtures/letters/istifa.txt", prompts);
  }
}

TEST_F(Letters, ApprovalLetterDatesBuildTheTextsBeforeAnySearch) {
  // Four initials under the letter: the approval stays on one page all the same.
  const char* more[][2] = {{"Memur", "Paraf İki"}, {"Şef", "Paraf Üç"}, {"Uzman", "Paraf Dört"}};
  for (int n = 2; n <= 4; ++n) {
    state.PUN[n] = QString::fromUtf8(more[n - 2][0]);
    state.PAD[n] = QString::fromUtf8(more[n - 2][1]);
  }
  ui::ScriptedPrompts prompts;
  run_letter("istolur", [&](letters::LetterWindow* w) {
    EXPECT_EQ(text_of(w, "TXT1"), "");
    type(w, "DIL_TAR", "04/03/2024");
    type(w, "IST_TAR", "01/04/2024");
    EXPECT_EQ(text_of(w, "TXT1"), "Aşağıda adı, soyadı yazılı Üniversitemiz personeli 04/03/2024 tarihli dilekçesi ile "
                                  "01/04/2024 tarihi itibari ile istifa isteğinde bulunmuştur.");
    EXPECT_EQ(text_of(w, "OILGI"), "İlgi : 04/03/2024 tarihli ve B.30.2.VLM.0.01.00.00.71/... sayılı yazı.");
    // A change of date builds TXT1 anew and overwrites what was typed by hand.
    type(w, "TXT1", "elle");
    type(w, "IST_TAR", "02/04/2024");
    EXPECT_TRUE(text_of(w, "TXT1").contains("02/04/2024 tarihi itibari"));
    child<QComboBox>(w, "DAG1")->setEditText("TIP FAKÜLTESİ DEKANLIĞINA");
    child<QComboBox>(w, "DAG2")->setEditText("STRATEJİ GELİŞTİRME DAİRE BAŞKANLIĞINA");
    child<QCheckBox>(w, "D1")->click();
    enter(w, "SIC_NUM", "43");
    press(w, "BWORD");
  });
  expect_golden("istolur-43-Ece Tan.docx", "tests/fixtures/letters/istolur.txt", prompts);
}

TEST_F(Letters, ApprovalLetterWarnsAndStillMakesTheDocument) {
  ui::ScriptedPrompts prompts;
  run_letter("istolur", [&](letters::LetterWindow* w) {
    enter(w, "SIC_NUM", "44");  // a leaver: no texts
    EXPECT_EQ(text_of(w, "TXT1"), "");
    enter(w, "SIC_NUM", "43");
    press(w, "BWORD");
  });
  // Only the first two prompts are compared. One comes from searching the leaver, the other from
  // making the letter with no unit ticked; neither stops the document.
  EXPECT_EQ(prompts.texts().mid(0, 2), (QStringList{"Kişi kadrosu kayıtlı değil", "Olur yazısı tek bir bölüme gitmelidir.."}));
  EXPECT_TRUE(QFile::exists(output_folder() + "istolur-43-Ece Tan.docx"));
}

TEST_F(Letters, TheTemplatesPassTheChecker) {
  for (const letters::LetterDecl& decl :
       {letters::gby_decl(), letters::gbyh_decl(), letters::istifa_decl(), letters::istolur_decl()}) {
    const letter::Check c = letter::check_form(letters::letter_form(decl), state.template_folder);
    EXPECT_TRUE(c.ok()) << letter::check_report({c}).toStdString();
  }
}

}  // namespace
