/*
 * Checks the move letters ataaka, ataida, gayr, muvaf, sicdos and imame through their screens,
 * against staff and codes that Moves::SetUp puts in the database. Codes reach the drop lists by
 * load_lists(), a search by number fills the form and its sentences, and a letter button writes a
 * docx that is read back or compared with a golden text. Where statements are counted, a search
 * may send at most five and a letter button none. Letters of one kind for one person share a file
 * name, so a second one in the same test needs a Yes queued beforehand.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>

#include "letters/moves.h"
#include "letters/screens.h"
#include "platform/letter/letter.h"
#include "platform/ui/prompt.h"
#include "tests/support/letter_screens.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

// Static, so that each test source can have its own without a clash at link time; it stands in the
// global namespace, as QString does, for googletest to find it.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;

namespace {

// The screens write the current year into their default texts, so the expected strings are built
// with it as well.
const QString year = QString::number(QDate::currentDate().year());

// Staff of the move letters: 41 at work, 44 a leaver who left twice, 45 a leaver
// without a leaving record.
class Moves : public LetterScreens {
 protected:
  // The rows go in first, then the two updates that touch every record present, and load_lists()
  // comes last so that it sees all the codes. A test that changes a code afterwards has to call
  // load_lists() again.
  void SetUp() override {
    LetterScreens::SetUp();
    add_code(95, 10, "903.07", "Atama");
    add_code(95, 26, "903.26", "Görevden Ayrılma");
    add_code(95, 8, "903.08", "Sicil Dosyası");
    add_code(95, 93, "903.93", "İlgili Makama");
    add_code(94, 1, "B.30.2.VLM.0.70.71.00/ABCD", "Personel");
    add_code(79, 120, "STRATEJİ GELİŞTİRME DAİRE BAŞKANLIĞINA");
    add_code(79, 121, "MUHASEBE");
    add_code(85, 1, "Karar örneği", "1 adet");
    add_code(85, 2, "Dilekçe", "2 adet");
    add_code(26, 2, "Genel Sekreter Adı");
    add_code(25, 2, "Genel Sekreter");
    add_code(65, 3, "Üç");
    add_code(2, 5, "Lisans");
    add_code(2, 6, "Yüksek Lisans");
    add_code(50, 1, "ANKARA ÜNİV.");
    add_code(50, 2, "ORTA DOĞU TEKNİK ÜNİVERSİTESİ ÜNİV.");
    add_title(152, "Araştırma Görevlisi", "GİH", {}, "Arş.Gör.");
    add_title(50, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi");
    add_unit(5, 0, 0, "Fen Fakültesi");
    add_person(41, "41414141410", "Deniz", "Kaya");
    add_cadre(41, 3, 3, 152);
    ASSERT_EQ(t->exec("UPDATE pnk SET BAB_ADI = 'Ali', ANA_ADI = 'Ayşe', DOG_YER = 'İzmir', DOG_TAR = :d WHERE SIC_NUM = 41",
                      {{":d", t->to_engine(QDate(1990, 3, 4))}}),
              0);
    add_person(44, "44444444440", "Ayrılan", "Kişi");
    add_cadre(44, 5, 5, 50, false);
    // The later leaving is added first, so a search that took the last row added would show 2019
    // and fail the tests that expect 02/05/2024.
    add_leaving(44, QDate(2024, 5, 2), "Ankara Valiliği", "Naklen atama");
    add_leaving(44, QDate(2019, 1, 7), "Eski Yer", "İstifa");
    add_person(45, "45454545450", "Kayıtsız", "Ayrılan");
    add_cadre(45, 5, 5, 50, false);
    // Grade 3 is set in fpkad and fterk alike; with code 65/3 above it appears as "3 (Üç)" on the
    // imame screen. Records that a test adds later are not covered by these updates.
    ASSERT_EQ(t->exec("UPDATE fpkad SET KAD_DER = 3"), 0);
    ASSERT_EQ(t->exec("UPDATE fterk SET KAD_DER = 3"), 0);
    state.user_number_prefix = "B.30.2.VLM";
    state.PON_ADI = "Ad Soyad";
    state.PON_UNV = "Personel Daire Başkanı";
    state.PAD[1] = "Paraf Bir";
    state.PUN[1] = "Şube Müdürü";
    letters::register_screens();
    load_lists();
  }
  // The last digit of TC_NUM is knum, so the field shows which decree a search has picked: 7 gives
  // 11111111117. knum has to be a single digit to keep the number at eleven.
  void add_decree(qint64 sic, int knum, const QString& surname, const QString& title) {
    schema::Fkar k;
    k.SIC_NUM = sic;
    k.KNUM = knum;
    k.TC_NUM = "1111111111" + QString::number(knum);
    k.AD = "Deniz";
    k.SOY_AD = surname;
    k.YKAD = title;
    k.YGOR1 = "Tıp Fakültesi";
    k.YGOR2 = "Kardiyoloji";
    ASSERT_EQ(t->add(k), 0) << t->driver_text().toStdString();
  }
  // A click is used rather than setChecked(), so that the clicked signals are sent too. When the
  // group is missing, the ASSERT leaves only this helper; the calling test goes on.
  static void choose(QWidget* w, const char* group, int id) {
    auto* g = w->findChild<QButtonGroup*>(group);
    ASSERT_TRUE(g) << group;
    g->button(id)->click();
  }
  // Picks the entry of a drop list whose text is `text`, as a user does.
  static void pick_text(QWidget* w, const char* name, const QString& text) {
    auto* c = child<QComboBox>(w, name);
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << name << " " << text.toStdString();
    c->setCurrentIndex(i);
    // Qt emits activated() for a user's choice only, not for setCurrentIndex(), so it is sent
    // here. The index is checked first because findText() gives -1 for a missing text.
    emit c->activated(i);
  }
  // Reads back the document as it was last written. value() of a name that is not there gives an
  // empty string, so a missing field and an empty one look the same to the tests.
  QMap<QString, QString> fields_of(const QString& file_name) {
    QMap<QString, QString> v;
    for (const auto& [n, x] : letter::filled_fields(output_folder() + file_name)) v[n] = x;
    return v;
  }
};

// ---------------------------------------------------------------- ataaka, ataida

TEST_F(Moves, AtaakaInstitutionTextFollowsTheOptions) {
  // The institution's sentence has two parts: the TYUS choice gives the opening and the ATA choice
  // the wording of the appointment. The table holds the openings, and this tail is the one for ATA
  // 1.
  const QString naklen = "Üniversitemize naklen ataması yapılan aşağıda ad, soyad bilgileri verilen personele ait "
                         "karar örneği ekte gönderilmiştir.";
  struct Case {
    int tyus;
    QString lead;
  } cases[] = {{1, year + " Sonbahar dönemi TUS neticesinde "},
               {2, year + " Sonbahar dönemi YDUS neticesinde "},
               {3, "//" + year + " tarihinde .. gazetesinde yayınlanan akademik ilan neticesinde "},
               {4, "//" + year + " tarihinde Yüksek Öğretim Kurumu Başkanlığı nın internet sitesinde yayınlanan "
                                 "akademik ilan neticesinde "}};
  run_letter("ataaka", [&](letters::LetterWindow* w) {
    EXPECT_EQ(w->windowTitle(), "Naklen Atanma Hakkında ( AKADEMİK ) ( 153 - ataaka )");
    EXPECT_EQ(text_of(w, "TXTKUR1"), cases[0].lead + naklen);
    EXPECT_EQ(text_of(w, "BIRNER2"), "NORVEST");
    EXPECT_EQ(text_of(w, "ILGIKISI"), "İlgi : " + QDate::currentDate().toString("dd/MM/yyyy") + " tarihli dilekçeniz.");
    for (const Case& c : cases) {
      // ATA 2 first empties both institution texts, so what is read after ATA 1 has been built
      // anew and cannot be left from the round before.
      choose(w, "ATA", 2);
      EXPECT_EQ(text_of(w, "TXTKUR1"), "");
      EXPECT_EQ(text_of(w, "TXTKUR2"), "");
      EXPECT_TRUE(text_of(w, "TXTBIR1").startsWith("Üniversitemize açıktan ataması"));
      choose(w, "TYUS", c.tyus);
      choose(w, "ATA", 1);
      EXPECT_EQ(text_of(w, "TXTKUR1"), c.lead + naklen) << c.tyus;
      EXPECT_TRUE(text_of(w, "TXTKUR2").startsWith("Bilgilerinizi ve ilgiliye tebliğ")) << c.tyus;
    }
    // "Yeniden" keeps the institution's second text as edited.
    type(w, "TXTKUR2", "elle");
    choose(w, "ATA", 3);
    EXPECT_TRUE(text_of(w, "TXTKUR1").endsWith("Üniversitemize yeniden ataması yapılan aşağıda ad, soyad bilgileri "
                                               "verilen personele ait karar örneği ekte gönderilmiştir."));
    EXPECT_EQ(text_of(w, "TXTKUR2"), "elle");
    choose(w, "SHR", 2);
    EXPECT_TRUE(text_of(w, "TXTKIS2").endsWith(" tarihinden itibaren 15(onbeş) gün içerisinde görevinize başlamanızı rica ederim."));
  });
}

TEST_F(Moves, AtaakaSearchNamesThePersonOnce) {
  add_person(43, "43434343430", "Ece", "Tan");
  add_cadre(43, 5, 5, 50);
  load_lists();
  run_letter("ataaka", [&](letters::LetterWindow* w) {
    EXPECT_EQ(w->findChild<QPushButton*>("BBUL"), nullptr) << "accepting the number searches";
    // A first search goes uncounted, so that statements prepared on first use do not count against
    // the limit of five.
    enter(w, "SIC_NUM", "41");
    type(w, "SIC_NUM", "43");
    EXPECT_TRUE(sends_at_most(t.db(), 5, [&] { enter(w, "SIC_NUM", "43"); }));
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.07[43]-");
    EXPECT_EQ(text_of(w, "ADSOY"), "Ece Tan");
    EXPECT_EQ(text_of(w, "HIZ_ADI"), "Fen Fakültesi");
    EXPECT_EQ(text_of(w, "TXTKIS1"), "Üniversitemiz Fen Fakültesi " + text_of(w, "UNV_ADI") +
                                         " kadrosuna naklen atanmanız yapılmış olup, karar örneği kurumunuza gönderilmiştir.");
  });
}

TEST_F(Moves, AtaakaTakesTheLastDecreeWhenAsked) {
  // The decree with the highest KNUM counts as the last, not the one added last: 7 is taken
  // although 3 is added after it.
  add_decree(41, 1, "Eski", "Araştırma Görevlisi");
  add_decree(41, 7, "Kaya", "Doktor Öğretim Üyesi");
  add_decree(41, 3, "Orta", "Öğretim Görevlisi");
  add_person(43, "43434343430", "Ece", "Tan");
  add_cadre(43, 5, 5, 50);
  run_letter("ataaka", [&](letters::LetterWindow* w) {
    type(w, "SIC_NUM", "41");
    child<QCheckBox>(w, "FKAR_CHK")->click();  // repeats the search
    EXPECT_EQ(text_of(w, "ADSOY"), "Deniz Kaya");
    EXPECT_EQ(text_of(w, "TC_NUM"), "11111111117");
    EXPECT_EQ(text_of(w, "UNV_ADI"), "Doktor Öğretim Üyesi");
    EXPECT_EQ(text_of(w, "HIZ_ADI"), "Tıp Fakültesi Kardiyoloji");
    enter(w, "SIC_NUM", "43");  // no decree: the looked-up values stay
    EXPECT_EQ(text_of(w, "ADSOY"), "Ece Tan");
    EXPECT_EQ(text_of(w, "TC_NUM"), "43434343430");
    EXPECT_EQ(text_of(w, "HIZ_ADI"), "Fen Fakültesi");
  });
}

TEST_F(Moves, AtaakaCadreBookNeedsAWriteFlag) {
  int opened = 0;
  frame::register_screen("pdef", [&](frame::ScreenContext&, qint64) { ++opened; });
  // The flag strings differ in the third place only, so that place decides whether BPDEF opens the
  // book. The rights are set before the window opens.
  for (const auto& [flags, expected] : {std::pair{"1000", 0}, std::pair{"1010", 1}}) {
    opened = 0;
    set_rights(45, flags);
    run_letter("ataaka", [&](letters::LetterWindow* w) { press(w, "BPDEF"); });
    EXPECT_EQ(opened, expected) << flags;
  }
}

TEST_F(Moves, AtaakaLetterToThePerson) {
  ui::ScriptedPrompts prompts;
  run_letter("ataaka", [&](letters::LetterWindow* w) {
    EXPECT_FALSE(child<QPushButton>(w, "BFKAR")->isEnabled()) << "the decree register is not built here";
    enter(w, "SIC_NUM", "41");
    type(w, "KISNER2", "Kardiyoloji ABD");
    // The default reference line carries today's date; a fixed one is typed so that the golden
    // text holds on any day.
    type(w, "ILGIKISI", "İlgi : 02/01/2024 tarihli dilekçeniz.");
    child<QComboBox>(w, "EKKISI")->setEditText("Karar örneği");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORDKISI"); }));
  });
  expect_golden("ataaka-41-Deniz Kaya.docx", "tests/fixtures/letters/ataaka.txt", prompts);
}

TEST_F(Moves, AtaidaTextsFollowTheSearch) {
  // A text of 90 characters is stored so that the cut in the footer can be seen: the document
  // keeps 80 of them, followed by the other three parts.
  ASSERT_EQ(t->exec("UPDATE kodlar SET MANA = :m WHERE PKOD = 1 AND KOD1 = 70 AND KOD2 = 1", {{":m", QString(90, 'x')}}), 0);
  load_lists();
  ui::ScriptedPrompts prompts;
  run_letter("ataida", [&](letters::LetterWindow* w) {
    EXPECT_EQ(w->windowTitle(), "Naklen Atanma Hakkında (İdari) ( 152 - ataida )");
    EXPECT_EQ(text_of(w, "NER7"), "SAĞLIK ARAŞTIRMA VE UYGULAMA MERKEZİ(HASTANESİ) MÜDÜRLÜĞÜNE");
    enter(w, "SIC_NUM", "41");
    EXPECT_TRUE(sends_at_most(t.db(), 5, [&] { enter(w, "SIC_NUM", "41"); }));
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.07[41]-");
    EXPECT_EQ(text_of(w, "NER1"), "Sayın ");
    EXPECT_EQ(text_of(w, "TKUR1"), "Bakanlığınıza bağlı ..... olarak görev yapan Deniz Kaya'' in Üniversitemiz Tıp "
                                   "Fakültesi''ne Araştırma Görevlisi olarak naklen atanması yapılmış olup, karar örneği "
                                   "ekte gönderilmiştir.");
    type(w, "NER5", "MİLLİ EĞİTİM BAKANLIĞINA");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORDKURUM"); }));
  });
  const QString file = output_folder() + "ataida-41-Deniz Kaya.docx";
  ASSERT_TRUE(QFile::exists(file)) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(letter::filled_footer(file).text, QString(80, 'x') + " Alt2 Alt3 Alt4");
  EXPECT_EQ(with_year_written(field_lines(letter::filled_fields(file))), golden_text("tests/fixtures/letters/ataida.txt"));
}

// ---------------------------------------------------------------- gayr

TEST_F(Moves, GayrFillsFromTheActiveOrTheLeaversRecord) {
  ui::ScriptedPrompts prompts;
  run_letter("gayr", [&](letters::LetterWindow* w) {
    EXPECT_EQ(text_of(w, "NER1"), "STRATEJİ GELİŞTİRME DAİRE BAŞKANLIĞINA");
    EXPECT_EQ(text_of(w, "EK1C"), "1 adet");
    enter(w, "SIC_NUM", "45");  // the statements prepared, so the next search counts only what it sends
    EXPECT_TRUE(sends_at_most(t.db(), 5, [&] { enter(w, "SIC_NUM", "44"); }));
    EXPECT_EQ(text_of(w, "AYR_TAR"), "02/05/2024");  // the later of two
    EXPECT_EQ(text_of(w, "ADRES"), "Ankara Valiliği");
    EXPECT_EQ(text_of(w, "ACIK"), "Naklen atama");
    EXPECT_EQ(text_of(w, "UNV_ADI"), "Memur");
    // A leaver's record changes the addressees: the office that stood in NER1 when the screen
    // opened moves to DAG1, and another takes its place.
    EXPECT_EQ(text_of(w, "NER1"), "İDARİ VE MALİ İŞLER DAİRE BAŞKANLIĞINA");
    EXPECT_EQ(text_of(w, "DAG1"), "STRATEJİ GELİŞTİRME DAİRE BAŞKANLIĞINA");
    enter(w, "SIC_NUM", "45");  // no leaving record: nothing of 44's
    for (const char* f : {"AYR_TAR", "ADRES", "ACIK"}) EXPECT_EQ(text_of(w, f), "") << f;
    EXPECT_TRUE(text_of(w, "TXT1").contains("personel            tarihi itibariyle")) << text_of(w, "TXT1").toStdString();
    enter(w, "SIC_NUM", "41");
    EXPECT_EQ(text_of(w, "HIZ_ADI"), "Tıp Fakültesi");
    EXPECT_EQ(text_of(w, "KAD_DER"), "3");
    // Nobody has number 99: it still enters the letter number, while the unit found for 41 must be
    // gone.
    enter(w, "SIC_NUM", "99");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.26[99]-");
    EXPECT_EQ(text_of(w, "HIZ_ADI"), "");
  });
  // Five searches give two messages: 41 is still at work and 99 is not registered. The leavers 44
  // and 45 raise none, even though 45 has no leaving record.
  EXPECT_EQ(prompts.texts(), (QStringList{"Bu kişi halen çalışmaktadır..", "Kişi Kayıtlı değil.."}));
}

TEST_F(Moves, GayrLetterAndItsAttachments) {
  ui::ScriptedPrompts prompts;
  run_letter("gayr", [&](letters::LetterWindow* w) {
    enter(w, "SIC_NUM", "44");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
    // Only the first attachment is blanked, yet the second letter must leave out the second one as
    // well, since the first blank ends the list.
    type(w, "EK1B", "");
    // The first letter's file is still there, so the question about replacing it gets its Yes
    // before the button is pressed.
    prompts.answer_next(ui::Answer::Yes);
    press(w, "BWORD");
  });
  // The second letter, the first attachment blanked: none is written.
  const auto v = fields_of("gorayr-44-Ayrılan Kişi.docx");
  // A field left as the template has it holds blanks.
  for (const char* f : {"ek", "ek1a", "ek2a", "ek2b", "ek2c"}) EXPECT_EQ(v.value(f).trimmed(), "") << f;
}

TEST_F(Moves, GayrGolden) {
  ui::ScriptedPrompts prompts;
  run_letter("gayr", [&](letters::LetterWindow* w) {
    enter(w, "SIC_NUM", "44");
    press(w, "BWORD");
  });
  expect_golden("gorayr-44-Ayrılan Kişi.docx", "tests/fixtures/letters/gayr.txt", prompts);
}

// ---------------------------------------------------------------- muvaf

TEST(MuvafAddressee, TheRectoratesWords) {
  // The closing "ÜNİV." becomes "ÜNİVERSİTESİ REKTÖRLÜĞÜNE", with blanks after it ignored, and the
  // result is cut to 50 characters. KARADENİZ TEKNİK BİLİMLER and its blank take 26, ÜNİVERSİTESİ
  // and a blank 13 more, which leaves 11 for REKTÖRLÜĞÜNE, so its last letter falls off.
  struct Case {
    QString institution, expected;
  } cases[] = {
      {"ANKARA ÜNİV.", "ANKARA ÜNİVERSİTESİ REKTÖRLÜĞÜNE"},
      {"ANKARA ÜNİV.   ", "ANKARA ÜNİVERSİTESİ REKTÖRLÜĞÜNE"},
      // 31 characters and more: the appended words are cut at the 50th.
      {"KARADENİZ TEKNİK BİLİMLER ÜNİV.", "KARADENİZ TEKNİK BİLİMLER ÜNİVERSİTESİ REKTÖRLÜĞÜN"},
      {"ORTA DOĞU TEKNİK ÜNİVERSİTESİ ÜNİV.", "ORTA DOĞU TEKNİK ÜNİVERSİTESİ ÜNİVERSİTESİ REKTÖRL"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(letters::rectorate_addressee(c.institution), c.expected) << c.institution.toStdString();
    EXPECT_LE(letters::rectorate_addressee(c.institution).size(), 50);
  }
}

TEST_F(Moves, MuvafBothButtonsGiveTwoLetters) {
  ui::ScriptedPrompts prompts;
  run_letter("muvaf", [&](letters::LetterWindow* w) {
    EXPECT_EQ(w->windowTitle(), "MUVAFAKAT (muvaf)");
    // This screen works without a staff number: the controls of the person search must not exist
    // at all, not merely be hidden.
    for (const char* absent : {"SIC_NUM", "BBUL", "ADSOY", "RESIM", "TXT1", "BWORD"})
      EXPECT_EQ(w->findChild<QWidget*>(absent), nullptr) << absent;
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.07");
    pick_text(w, "NER1", "ANKARA ÜNİV.");
    EXPECT_EQ(text_of(w, "NER1"), "ANKARA ÜNİVERSİTESİ REKTÖRLÜĞÜNE");
    type(w, "TC_NUM", "12345678901");
    // The line break has to come out as two paragraphs in the letter's box.
    type(w, "TEXT1", "İdari birinci.\nİdari ikinci.");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORDIDA"); }));
    press(w, "BWORDAKA");
  });
  expect_golden("muvaf-12345678901-idari.docx", "tests/fixtures/letters/muvaf.txt", prompts);
  // TEXT1 was typed over for the first letter only; the second still shows the academic default
  // texts, so the two buttons must not read the same field.
  const std::pair<const char*, QStringList> letters_made[] = {
      {"muvaf-12345678901-idari.docx", {"İdari birinci.", "İdari ikinci."}},
      {"muvaf-12345678901-akademik.docx",
       {"      Üniversiteniz..... Fakültesi ..... Anabilim Dalı öğretim elemanı ..... , ..... tarihinde yayınlanan "
        "akademik ilan neticesinde Üniversitemiz ..... Fakültesi ..... Bölümü ..... Anabilim Dalı ..... kadrosuna "
        "naklen atanması düşünülmektedir.",
        "      Bilgilerinizi ve adı geçenin görevinden ayrılmasında sakınca görülmediği takdirde incelenmek üzere "
        "hizmet cetvelinin maaş ek göstergesi belirtilerek ve son iki yıla ait sicil raporlarının gönderilmesini ve "
        "hakkında adli idari ve inzibati soruşturmanın bulunup bulunmadığının Rektörlüğümüze bildirilmesini arz ederim."}}};
  for (const auto& [file, paragraphs] : letters_made) {
    QString error;
    const auto boxes = letter::filled_boxes(output_folder() + file, &error);
    ASSERT_EQ(boxes.size(), 1u) << file << " " << error.toStdString();
    const letter::FilledBox& b = boxes[0];
    EXPECT_EQ(b.paragraphs, paragraphs) << file;
    EXPECT_EQ(std::vector<double>({b.left, b.top, b.width, b.height}), std::vector<double>({72, 270, 440, 140}));
    EXPECT_FALSE(b.line);
    EXPECT_EQ(b.alignment, "both");
  }
}

// ---------------------------------------------------------------- sicdos

TEST_F(Moves, SicdosOldAndNewPlaces) {
  ui::ScriptedPrompts prompts;
  run_letter("sicdos", [&](letters::LetterWindow* w) {
    EXPECT_EQ(text_of(w, "OAD"), "Genel Sekreter Adı");
    EXPECT_EQ(text_of(w, "DOKT"), ".../.../" + year);
    enter(w, "SIC_NUM", "45");  // the statements prepared
    EXPECT_TRUE(sends_at_most(t.db(), 5, [&] { enter(w, "SIC_NUM", "44"); }));
    // For a leaver the university is the old place and the leaving record gives the new one. For
    // 41, at work, it is the other way round: the university is the new place and the old one is
    // typed by hand, so the search must leave it alone.
    EXPECT_EQ(text_of(w, "ESK_HIZ_ADI"), "Velmora Üniversitesi -Fen Fakültesi");
    EXPECT_EQ(text_of(w, "ESK_UNV_ADI"), "Memur");
    EXPECT_EQ(text_of(w, "YEN_HIZ_ADI"), "Ankara Valiliği");  // the later leaving
    enter(w, "SIC_NUM", "45");  // a leaver without a leaving record: no new place of 44's
    EXPECT_EQ(text_of(w, "YEN_HIZ_ADI"), "");
    type(w, "ESK_HIZ_ADI", "Sağlık Bakanlığı");
    type(w, "ESK_UNV_ADI", "Hemşire");
    enter(w, "SIC_NUM", "41");
    EXPECT_EQ(text_of(w, "ESK_HIZ_ADI"), "Sağlık Bakanlığı");
    EXPECT_EQ(text_of(w, "ESK_UNV_ADI"), "Hemşire");
    EXPECT_EQ(text_of(w, "YEN_HIZ_ADI"), "Velmora Üniversitesi -Tıp Fakültesi");
    EXPECT_EQ(text_of(w, "YEN_UNV_ADI"), "Araştırma Görevlisi");
    choose(w, "SSS", 2);
    EXPECT_EQ(text_of(w, "TXT2"), "Bilgilerinizi ve gereğini rica ederim.");
    // Entering 0 takes the bracketed person's number out of ESAYI again.
    enter(w, "SIC_NUM", "0");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.08");
  });
  // Five numbers are entered after the screen opens and the message comes four times; 41 has an
  // active cadre.
  EXPECT_EQ(prompts.texts(), (QStringList(4, "Kişi kadrosu kayıtlı değil")));
}

TEST_F(Moves, SicdosLetter) {
  ui::ScriptedPrompts prompts;
  run_letter("sicdos", [&](letters::LetterWindow* w) {
    enter(w, "SIC_NUM", "41");
    type(w, "ESK_HIZ_ADI", "Sağlık Bakanlığı");
    type(w, "ILGI", "01/02/2024 tarihli yazınız.");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
    type(w, "EK1", "");
    prompts.answer_next(ui::Answer::Yes);
    press(w, "BWORD");
  });
  // Read now, because the run below replaces this file with the complete letter.
  const auto v = fields_of("sicdos-41-Deniz Kaya.docx");
  for (const char* f : {"ekler", "ek1a", "ek2a", "ek2b"}) EXPECT_EQ(v.value(f).trimmed(), "") << f;
  prompts.answer_next(ui::Answer::Yes);
  run_letter("sicdos", [&](letters::LetterWindow* w) {
    enter(w, "SIC_NUM", "41");
    type(w, "ESK_HIZ_ADI", "Sağlık Bakanlığı");
    type(w, "ILGI", "01/02/2024 tarihli yazınız.");
    press(w, "BWORD");
  });
  expect_golden("sicdos-41-Deniz Kaya.docx", "tests/fixtures/letters/sicdos.txt", prompts);
}

// ---------------------------------------------------------------- imame

TEST_F(Moves, ImameCurrentOrFormerStaff) {
  // The last arguments, 5 and 6, are the levels that SetUp names "Lisans" and "Yüksek Lisans"
  // under code 2; the more recent education is to be the one selected.
  add_education(41, "Ege Üniversitesi", "Tıp", "Tıp", QDate(2010, 6, 30), 5);
  add_education(41, "Hacettepe Üniversitesi", "Sağlık", "Halk Sağlığı", QDate(2014, 6, 30), 6);
  ui::ScriptedPrompts prompts;
  run_letter("imame", [&](letters::LetterWindow* w) {
    EXPECT_EQ(text_of(w, "PARTAR"), "..../..../" + year);
    enter(w, "SIC_NUM", "41");  // the statements prepared
    EXPECT_TRUE(sends_at_most(t.db(), 5, [&] { enter(w, "SIC_NUM", "41"); }));
    EXPECT_EQ(text_of(w, "KD"), "3 (Üç)");
    EXPECT_EQ(text_of(w, "NER1"), "İLGİLİ MAKAMA");
    EXPECT_EQ(text_of(w, "TXT1"), "Aşağıda açık kimliği ve kadro bilgileri verilen personel Üniversitemizde görev yapmaktadır.");
    auto* list = child<QComboBox>(w, "EGI_D1");
    // Four lines for two records: a blank one stands at each end. Without records the two blanks
    // remain, as 44 shows below.
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(0), "");
    EXPECT_EQ(list->itemText(1), "Ege Üniversitesi Tıp Tıp - 30/06/2010 - Lisans");
    EXPECT_EQ(list->itemText(3), "");
    EXPECT_EQ(text_of(w, "EGI_D1"), "Hacettepe Üniversitesi Sağlık Halk Sağlığı - 30/06/2014 - Yüksek Lisans");
    EXPECT_EQ(text_of(w, "EGI_DUZ"), "Yüksek Lisans");
    choose(w, "MKM", 2);  // nothing changes until the next pick
    EXPECT_TRUE(text_of(w, "TXT1").endsWith("görev yapmaktadır."));
    EXPECT_EQ(text_of(w, "KAD_UNV"), "Araştırma Görevlisi");
    // With MKM at 2 the search looks among the leavers, so TXT1 takes the form with date and
    // reason.
    enter(w, "SIC_NUM", "44");
    EXPECT_EQ(text_of(w, "TARIH"), "02/05/2024");
    EXPECT_EQ(text_of(w, "ACIK"), "Naklen atama");
    EXPECT_EQ(text_of(w, "TXT1"), "Aşağıda açık kimliği ve kadro bilgileri verilen personel Üniversitemizde görev "
                                  "yapmakta iken, 02/05/2024 tarihinde Naklen atama sebebiyle görevinden ayrılmıştır");
    list = child<QComboBox>(w, "EGI_D1");
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(text_of(w, "EGI_D1"), "");
    enter(w, "SIC_NUM", "45");  // no leaving record: no date
    EXPECT_EQ(text_of(w, "TARIH"), "");
    EXPECT_TRUE(text_of(w, "TXT1").contains("iken,            tarihinde  sebebiyle")) << text_of(w, "TXT1").toStdString();
    enter(w, "SIC_NUM", "41");  // not in the leavers' table: stops, nothing of 45's left
    EXPECT_EQ(text_of(w, "KD"), "");
    EXPECT_EQ(text_of(w, "KAD_UNV"), "");
    EXPECT_EQ(text_of(w, "BAB_ADI"), "");
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Terk de kayıtlı değil"});
}

TEST_F(Moves, ImameNumberFromTheListAndFromAPick) {
  // 46 has a cadre but no identity record, so the search has to fill the number and TXT3 and still
  // report the missing part.
  add_cadre(46, 3, 3, 152);  // no identity record
  load_lists();
  ui::ScriptedPrompts prompts;
  run_letter("imame", [&](letters::LetterWindow* w) {
    type(w, "SIC_NUM", "41");
    auto* numbers = child<QComboBox>(w, "ESAYI");
    const int entry = numbers->findText("B.30.2.VLM.0.70.71.00/ABCD");
    ASSERT_GE(entry, 0);
    EXPECT_EQ(numbers->model()->index(entry, 1).data().toString(), "Personel");  // the entry's unit beside it
    pick_text(w, "ESAYI", "B.30.2.VLM.0.70.71.00/ABCD");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70.71.00/ABCD-903.93[41]-");
    enter(w, "SIC_NUM", "41");
    // A pick keeps the whole list entry before the hyphen, but a search keeps its first 23
    // characters, so ABCD shrinks to A. Searching 46 then changes the bracketed number alone.
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70.71.00/A-903.93[41]-");
    enter(w, "SIC_NUM", "46");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70.71.00/A-903.93[46]-");
    EXPECT_EQ(text_of(w, "TXT3"), "Bilgilerinizi ve gereğini rica ederim.");
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Nufus Bilgileri (pnk) kayıtlı değil"});
}

TEST_F(Moves, ImameLetter) {
  add_education(41, "Ege Üniversitesi", "Tıp", "Tıp", QDate(2010, 6, 30), 5);
  ui::ScriptedPrompts prompts;
  run_letter("imame", [&](letters::LetterWindow* w) {
    enter(w, "SIC_NUM", "41");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
    // The blank line is chosen after a letter with an education was written, so the replacement
    // must show egi_duz with just its colon and nothing of the earlier text.
    child<QComboBox>(w, "EGI_D1")->setCurrentIndex(0);  // a blank line of the list
    prompts.answer_next(ui::Answer::Yes);
    press(w, "BWORD");
  });
  EXPECT_EQ(fields_of("imame-41-Deniz Kaya.docx").value("egi_duz"), ": ");
  // The golden comparison needs the education again, so a fresh window writes the letter a third
  // time and replaces the blank one.
  prompts.answer_next(ui::Answer::Yes);
  run_letter("imame", [&](letters::LetterWindow* w) {
    enter(w, "SIC_NUM", "41");
    press(w, "BWORD");
  });
  expect_golden("imame-41-Deniz Kaya.docx", "tests/fixtures/letters/imame.txt", prompts);
}

TEST_F(Moves, TheTemplatesPassTheChecker) {
  for (const letters::LetterDecl& decl : letters::move_letters()) {
    const letter::Check c = letter::check_form(letters::letter_form(decl), state.template_folder);
    EXPECT_TRUE(c.ok()) << letter::check_report({c}).toStdString();
    // Stricter than ok() alone: each letter must also come back with an empty unused list, and the
    // procedure name tells which one failed.
    EXPECT_TRUE(c.unused.isEmpty()) << decl.procedure.toStdString() << ": " << c.unused.join(",").toStdString();
  }
}

}  // namespace
