/*
 * Drives six approval letter windows from lookup to saved document. The fixture adds codes,
 * titles, units and persons to those of LetterWindows; run_letter opens a window by procedure name
 * and passes it to a lambda that looks up a person, edits fields and presses BWORD. The document
 * is then compared with a golden text file or read back field by field, and the messages collected
 * in prompts are checked in order. sends_at_most limits the database statements of a step, which
 * is how the tests show that writing a letter works from what the window already holds.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QFile>
#include <QMap>
#include <QPushButton>

#include "platform/ui/controls.h"
#include "tests/support/ui_driver.h"
#include "letters/approvals.h"
#include "letters/leave_letters.h"
#include "letters/letterhead.h"
#include "tests/support/letter_screens.h"
#include "tests/support/page_texts.h"
#include "tests/support/statement_count.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;

namespace {

// If a field name occurs twice the last value wins, and reading a name the document lacks gives an
// empty string.
QMap<QString, QString> fields_of(const QString& file) {
  QMap<QString, QString> v;
  for (const auto& [n, x] : letter::filled_fields(file)) v[n] = x;
  return v;
}

class ApprovalLetters : public LetterWindows {
 protected:
  void SetUp() override {
    LetterWindows::SetUp();
    // The third value of the group 95 rows is the file number that turns up in the letter numbers:
    // 903.06 from row 33 gives B.30.2.VLM-903.06[43]-, with the person's number in brackets.
    add_code(95, 24, "934.01", "Ücretsiz izin");
    add_code(95, 25, "934.02", "Yurt dışı izin");
    add_code(95, 26, "903.99", "İlişik kesme");
    add_code(95, 32, "903.05", "Vekalet");
    add_code(95, 33, "903.06", "Görevlendirme");
    for (auto [code, text] : {std::pair{1, "Yıllık İzin"}, {3, "Aylıksız İzin"}, {6, "Ücretsiz İzin"}, {12, "Askerlik"}})
      add_code(13, code, text);
    add_code(74, 20, "Yurt dışında izin geçirecektir.", "Bilgilerinize arz ederim.");
    add_code(26, 2, "Onay Adı");
    add_code(25, 2, "Rektör Yardımcısı");
    add_code(12, 1, "Yedek Subay");
    add_code(84, 1, "BİLGİ İŞLEM DAİRE BAŞKANLIĞI");
    add_title(103, "Profesör", "GİH", "Prof. Dr.");
    add_title(104, "Doçent", "GİH", "Doç. Dr.");
    add_unit(3, 1, 0, "Dahiliye");
    add_unit(3, 1, 2, "Kardiyoloji");
    add_person(51, "51515151510", "Ali", "Bir");
    add_cadre(51, 3, 3, 103);
    add_person(52, "52525252520", "Bora", "İki");
    add_cadre(52, 3, 3, 104);
    add_cadre(54, 3, 3, 152);  // no identity record
    state.PGEN_ADI = "Genel Sekreter";
    state.PGEN_UNV = "Genel Sekreter V.";
    state.POL_ADI = "Onaylayan";
    state.POL_UNV = "Rektör";
    load_lists();
  }
  // The leave ends nine days after it starts, ten days with both ends counted: 1/7/2022 runs to
  // 10/7/2022. The used count is stored as given and does not follow from the dates.
  void add_leave(qint64 sic, const QDate& from, int kind, const QString& country, int used) {
    schema::Fizin z;
    z.SIC_NUM = sic;
    z.BAS_TAR = from;
    z.BIT_TAR = from.addDays(9);
    z.IZI_KOD = kind;
    z.ULKE = country;
    z.KUL_IZI = used;
    ASSERT_EQ(t->add(z), 0) << t->driver_text().toStdString();
  }
  // Updates an existing pnk row only, so the person must be added first. The tests use 1 for a man
  // and 2 for a woman.
  void set_sex(qint64 sic, int code) {
    ASSERT_EQ(t->exec("UPDATE pnk SET CIN_KOD = :c WHERE SIC_NUM = :s", {{":c", code}, {":s", sic}}), 0);
  }
  // Duty unit: the department 3/1/2.
  void in_department(qint64 sic) {
    // The main unit is left as it is; 1 and 2 select the rows Dahiliye and Kardiyoloji, so the
    // letter prints Tıp Fakültesi Dahiliye Kardiyoloji.
    ASSERT_EQ(t->exec("UPDATE fpkad SET GOR_ALT = 1, GOR_ABD = 2 WHERE SIC_NUM = :s", {{":s", sic}}), 0);
  }
  static QString year() { return QString::number(QDate::currentDate().year()); }
};

// The day stays as dots and the month loses its zero. A blank duration is trimmed to nothing,
// which leaves two spaces before süre; "6 ay  " is trimmed to "6 ay".
TEST(UcizolTexts, TheMonthWithoutZeroAndTheLengthAsTyped) {
  EXPECT_EQ(letters::approval_date_line(QDate(2024, 5, 31)), ".../5/2024");
  EXPECT_EQ(letters::approval_date_line(QDate(2024, 11, 1)), ".../11/2024");
  EXPECT_TRUE(letters::ucizol_proposal_text(QDate(2024, 3, 4), "   ")
                  .contains("4/3/2024 tarihinden itibaren  süre ile ücretsiz izinli"));
  EXPECT_TRUE(letters::ucizol_proposal_text(QDate(2024, 3, 4), "6 ay  ").contains("itibaren 6 ay süre ile"));
  for (int k : {3, 5, 6, 12, 18, 19}) EXPECT_TRUE(letters::unpaid_leave_kind(k)) << k;
  for (int k : {0, 1, 4, 13}) EXPECT_FALSE(letters::unpaid_leave_kind(k)) << k;
}

TEST_F(ApprovalLetters, UnpaidLeaveKindsDatesAndTheDocument) {
  ui::ScriptedPrompts prompts;
  run_letter("ucizol", [&](letters::LetterWindow* w) {
    EXPECT_EQ(w->windowTitle(), "ÜCRETSİZ İZİN  (ucizol)");
    EXPECT_EQ(text_of(w, "GEN_ADI"), "");  // the constants' Secretary General is not preset
    EXPECT_EQ(text_of(w, "GEN_UNV"), "");
    EXPECT_EQ(text_of(w, "TXT1"), "");
    EXPECT_EQ(text_of(w, "OTAR"), letters::approval_date_line(QDate::currentDate()));
    type(w, "DIL_TAR", "04/03/2024");
    pick_row(w, "IZI_ADI", 0);  // the blank entry
    EXPECT_EQ(text_of(w, "IZI_ADI"), "");
    EXPECT_TRUE(text_of(w, "TXT1").contains("personeli 4/3/2024 tarihli dilekçesi")) << text_of(w, "TXT1").toStdString();
    EXPECT_TRUE(text_of(w, "TXT2").contains("itibaren  süre ile"));
    for (int kind : {6, 12}) {
      pick_row(w, "IZI_ADI", kind);
      EXPECT_FALSE(text_of(w, "IZI_ADI").isEmpty()) << kind;
    }
    // Kind 1 is refused like the blank entry before it: the field is emptied and a message is
    // recorded, two in all.
    pick_row(w, "IZI_ADI", 1);
    EXPECT_EQ(text_of(w, "IZI_ADI"), "");
    pick_row(w, "IZI_ADI", 3);
    type(w, "TXT3", "elle");
    // A new date builds the texts again, so the words typed into TXT3 are lost. Anything written
    // by hand has to come after the dates.
    type(w, "DIL_TAR", "05/03/2024");
    EXPECT_EQ(text_of(w, "TXT3"), "Adı, soyadı yazılı Üniversitemiz personelinin ücretsiz izne ayrılması ile ilgili "
                                  "Rektörlük oluru yukarıdadır.");
    type(w, "IZI_TAR", "01/04/2024");
    enter(w, "IZI_SUR", "6 ay");
    EXPECT_TRUE(text_of(w, "TXT2").contains("1/4/2024 tarihinden itibaren 6 ay süre"));
    enter(w, "SIC_NUM", "43");
    // The line opens with the current month and year; a fixed one keeps the golden file valid on
    // other days.
    type(w, "OTAR", ".../5/2024");
    child<QComboBox>(w, "DAG1")->setEditText("TIP FAKÜLTESİ DEKANLIĞINA");
    child<QComboBox>(w, "DAG2")->setEditText("STRATEJİ GELİŞTİRME DAİRE BAŞKANLIĞINA");
    child<QCheckBox>(w, "D1")->click();
    child<QCheckBox>(w, "D2")->click();  // two boxes: no warning here
    // Zero statements: the letter is written from what the lookup has already put into the window.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
  });
  EXPECT_EQ(prompts.texts().mid(0, 2), (QStringList{"Ücretsiz izin türü geçerli değildir", "Ücretsiz izin türü geçerli değildir"}));
  EXPECT_EQ(prompts.texts().size(), 3);  // and the saved file's
  expect_golden("ücriziolu-43-Ece Tan.docx", "tests/fixtures/letters/ucizol.txt", prompts);

  // An emptied reference leaves the template's own line.
  prompts.answer_next(ui::Answer::Yes);
  run_letter("ucizol", [&](letters::LetterWindow* w) {
    enter(w, "SIC_NUM", "43");
    type(w, "OILGI", "  ");
    press(w, "BWORD");
  });
  EXPECT_EQ(fields_of(output_folder() + "ücriziolu-43-Ece Tan.docx")["ilgi"],
            "İlgi : tarihli ve B.30.2.VLM.0.01.00.00.71/... sayılı yazı.");
}

TEST_F(ApprovalLetters, LeaveAbroadListsEveryLeaveAndNamesTheTitle) {
  add_person(53, "53535353530", "Cem", "Üç");
  add_cadre(53, 3, 3, 152);
  add_leave(53, QDate(2022, 7, 1), 1, "Almanya", 10);
  add_leave(53, QDate(2020, 1, 6), 6, "Fransa", 0);
  add_leave(53, QDate(2021, 3, 2), 12, "", 5);
  add_leave(53, QDate(2023, 9, 4), 1, "İtalya", 3);
  add_leave(43, QDate(2019, 1, 1), 1, "Mısır", 2);
  ui::ScriptedPrompts prompts;
  run_letter("yiy", [&](letters::LetterWindow* w) {
    EXPECT_EQ(w->windowTitle(), "YURT DIŞI İZİN YAZISI (yiy)");
    EXPECT_TRUE(child<QCheckBox>(w, "RA")->isChecked());
    EXPECT_EQ(text_of(w, "OAD"), "");
    EXPECT_EQ(text_of(w, "ADTEL"), "Alt1Alt2Alt3Alt4");
    struct Case {
      const char* sic;
      const char* name;
    } cases[] = {{"51", "Prof. Dr. Ali Bir"}, {"52", "Bora İki"}};
    // Both titles have a short form, but of the two 103 alone puts it in front of the name; person
    // 52 with title 104 appears without Doç. Dr.
    for (const Case& c : cases) {
      enter(w, "SIC_NUM", c.sic);
      EXPECT_EQ(text_of(w, "ADSOY"), c.name);
    }
    auto* list = child<ui::ListBox>(w, "LST");
    type(w, "SIC_NUM", "53");
    // One statement for the leaves, whatever their number.
    EXPECT_TRUE(sends_at_most(t.db(), 4, [&] { press(w, "BBUL"); }));
    ASSERT_EQ(list->list()->size(), 4);
    QStringList shown;
    for (int r = 0; r < 4; ++r)
      shown << list->list()->display_text(r, 1) + " " + list->list()->display_text(r, 2) + " " + list->list()->display_text(r, 5);
    // Sorted by start date, although the 2022 leave was added first. The kind is cut to ten
    // characters (Yıllık İzin becomes Yıllık İzi), a used count of 0 shows as blank, and person
    // 43's leave is absent.
    EXPECT_EQ(shown, (QStringList{"Ücretsiz İ 6/1/2020 ", "Askerlik 2/3/2021 5", "Yıllık İzi 1/7/2022 10",
                                  "Yıllık İzi 4/9/2023 3"}));
    EXPECT_EQ(text_of(w, "TXT1"), "Yurt dışında izin geçirecektir.");
    EXPECT_EQ(text_of(w, "OAD"), "Onay Adı");
    EXPECT_EQ(text_of(w, "OUNVAN"), "Rektör Yardımcısı");
    click_row(list, 2);
    EXPECT_EQ(text_of(w, "BASBIT"), "1/7/2022 - 10/7/2022");
    EXPECT_EQ(text_of(w, "ULKE"), "Almanya");
    enter(w, "SIC_NUM", "41");  // no leaves: nothing of the previous person's leave stays
    EXPECT_EQ(list->list()->size(), 0);
    EXPECT_EQ(text_of(w, "BASBIT"), "");
    EXPECT_EQ(text_of(w, "ULKE"), "");
    EXPECT_TRUE(prompts.texts().isEmpty());
    // The missing identity record does not stop the lookup here: title and texts are filled and
    // the message comes as well. The assignment letters treat the same person differently and
    // leave the window alone.
    enter(w, "SIC_NUM", "54");  // a cadre record without an identity record
    EXPECT_EQ(text_of(w, "UNV_ADI"), "Araştırma Görevlisi");
    EXPECT_EQ(text_of(w, "TXT2"), "Bilgilerinize arz ederim.");
    EXPECT_EQ(prompts.texts(), QStringList{"Nufus Bilgileri (pnk) kayıtlı değil"});
    enter(w, "SIC_NUM", "44");
    EXPECT_EQ(prompts.texts().last(), "Kadroda kayıtlı değil");
    type(w, "SIC_NUM", "43");
    EXPECT_TRUE(sends_at_most(t.db(), 4, [&] { press(w, "BBUL"); }));
    click_row(list, 0);
    type(w, "ILGI", "12/03/2024 tarihli dilekçe. ");
    child<QComboBox>(w, "NER2")->setEditText("TIP FAKÜLTESİ");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
  });
  expect_golden("yudizin-43-Ece Tan.docx", "tests/fixtures/letters/yiy.txt", prompts);
}

TEST_F(ApprovalLetters, InHouseAssignmentTwins) {
  in_department(43);
  // The two procedures share one flow and one output file name, so the loop runs the same steps
  // and keeps just the differences here: title, addressee and closing sentence. GEN_ADI exists in
  // grv13bi alone.
  struct Case {
    const char* procedure;
    const char* title;
    const char* addressee;
    const char* closing;
  } cases[] = {{"grv13ba", "AKADEMİK KURUMİÇİ GÖREVLENDİRME ( 154 - grv13ba )", "REKTÖR KARARI",
                "Bilgilerinizi ve gereğini rica ederim."},
               {"grv13bi", "                                       İDARİ KURUMİÇİ GÖREVLENDİRME    (grv13bi)",
                "REKTÖRLÜK MAKAMINA",
                "Bilgilerinizi ve adı geçenin görevinden ayrılma/görevine başlama tarihinin bildirilmesini rica ederim."}};
  for (const Case& c : cases) {
    ui::ScriptedPrompts prompts;
    prompts.answer_next(ui::Answer::Yes);  // the second letter replaces the first
    const bool administrative = QString(c.procedure) == "grv13bi";
    run_letter(c.procedure, [&](letters::LetterWindow* w) {
      EXPECT_EQ(w->windowTitle(), c.title);
      EXPECT_EQ(text_of(w, "NER1"), c.addressee);
      EXPECT_EQ(w->findChild<QWidget*>("GEN_ADI") != nullptr, administrative);
      type(w, "TXT3", "elle");
      enter(w, "SIC_NUM", "54");  // no identity record: the window stays as it was
      EXPECT_EQ(text_of(w, "TXT3"), "elle");
      EXPECT_EQ(text_of(w, "ADSOY"), "");
      // A successful lookup puts the standard closing sentence back over typed text, unlike the
      // failed one above.
      enter(w, "SIC_NUM", "41");
      type(w, "TXT3", "elle");
      type(w, "SIC_NUM", "43");
      EXPECT_TRUE(sends_at_most(t.db(), 3, [&] { press(w, "BBUL"); }));
      EXPECT_EQ(text_of(w, "TXT3"), c.closing);
      EXPECT_EQ(text_of(w, "KAD_HIZ"), "Tıp Fakültesi");
      EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.06[43]-");
      auto* unit = child<QComboBox>(w, "YEN_GOR_HIZ");
      ASSERT_GE(unit->findText("BİLGİ İŞLEM DAİRE BAŞKANLIĞI"), 0);
      unit->setCurrentIndex(unit->findText("BİLGİ İŞLEM DAİRE BAŞKANLIĞI"));
      child<QComboBox>(w, "DAG1")->setEditText("TIP FAKÜLTESİ DEKANLIĞINA");
      child<QComboBox>(w, "DAG2")->setEditText("BİLGİ İŞLEM DAİRE BAŞKANLIĞINA");
      // Ticking the second box makes that distribution line the addressee, so ner2 in the document
      // carries the DAG2 text.
      child<QCheckBox>(w, "D2")->click();
      press(w, "BWORD");
    });
    EXPECT_EQ(prompts.texts().first(), "Personelin nüfus kaydı bulunamadı..") << c.procedure;
    const auto v = fields_of(output_folder() + "gorev13b-43-Ece Tan.docx");
    EXPECT_EQ(v["gor_hiz"], ": Tıp Fakültesi Dahiliye Kardiyoloji") << c.procedure;
    EXPECT_EQ(v["dag2"], "BİLGİ İŞLEM DAİRE BAŞKANLIĞINA") << "the addressee stays in the list";
    EXPECT_EQ(v["ner2"], "BİLGİ İŞLEM DAİRE BAŞKANLIĞINA");
    if (administrative) {
      EXPECT_EQ(v["otar"], ".../.../" + year());
      expect_golden("gorev13b-43-Ece Tan.docx", "tests/fixtures/letters/gorev13b.txt", prompts);
    }
  }
}

TEST(IlkesolTexts, TheProposalAndTheReminder) {
  const QString law = " \"Lisansüstü Öğretim Görenlerden Öğretim Yardımcısı Kadrolarına Atanacakların Hak ve Yükümlülükleri "
                      "ile Tıpta Uzmanlık Öğrencilerinin Giriş Sınavları Hakkındaki Yönetmeliğin 10.maddesi\" gereğince ";
  const QString head = "      Aşağıda adı, soyadı yazılı Üniversitemiz personelinin,";
  const QString tail = " tarihi itibari ile ilişiğinin kesilmesini olurlarınıza arz ve teklif ederim.";
  // Programme 3 has no reason clause, so the sentence goes straight from the opening to the
  // regulation. With no valid date the text between law and tail is empty, and their two blanks
  // meet; the window test looks for the same gap.
  struct Case {
    int programme;
    QDate date;
    QString expected;
  } cases[] = {
      {1, QDate(2024, 6, 3), head + " Yüksek Lisans öğrenimini tamamlaması nedeni ile" + law + "03/06/2024" + tail},
      {2, QDate(2024, 6, 3), head + " Doktora öğrenimini tamamlaması nedeni ile" + law + "03/06/2024" + tail},
      {3, QDate(2024, 6, 3), head + law + "03/06/2024" + tail},
      {3, QDate(), head + law + tail},
  };
  for (const Case& c : cases) EXPECT_EQ(letters::severance_proposal(c.programme, c.date), c.expected) << c.programme;
  EXPECT_EQ(letters::military_reminder(43, false, {}, {}),
            "43 sicil nolu kişinin askerlik kaydı yoktur, MSB askerlik sevkini unutma");
  // The military text is used untrimmed: its two trailing blanks and one separator make the three
  // spaces before the date.
  EXPECT_EQ(letters::military_reminder(43, true, "Yedek Subay  ", QDate(2010, 2, 1)),
            "43 sicil nolu kişinin askerlik kaydı : Yedek Subay   01/02/2010  MSB sevk yazısı ?");
}

TEST_F(ApprovalLetters, SeveranceReminderTextBoxAndPage) {
  // Sex decides about the reminder: 43 and 45 are men, 41 a woman. Person 45 gets an identity
  // record but no cadre, so the reminder can be seen apart from the rest of the lookup.
  set_sex(43, 1);
  set_sex(41, 2);
  add_person(45, "45454545450", "Kaan", "Beş");
  set_sex(45, 1);
  schema::Fask military;
  military.SIC_NUM = 41;  // a woman's record gives no reminder
  military.ASK_KOD = 1;
  ASSERT_EQ(t->add(military), 0);
  ui::ScriptedPrompts prompts;
  run_letter("ilkesol", [&](letters::LetterWindow* w) {
    EXPECT_EQ(w->windowTitle(), "İLİŞİK KESME  (ilkesol)");
    // The page before any pick: the opening values and empty person fields.
    auto* tab = w->findChild<letters::PagePrintTab*>();
    ASSERT_NE(tab, nullptr);
    press(w, "BDOSYA");
    ASSERT_EQ(tab->pages().count(), 1);
    const auto texts = page_texts(tab->pages());
    for (const char* fixed : {"Sicil Numarası", "İlişik Kesme Tarihi", "OLUR", "REKTÖRLÜK MAKAMINA"})
      EXPECT_NE(find_text(texts, QString::fromUtf8(fixed)), nullptr) << fixed;
    enter(w, "SIC_NUM", "41");
    EXPECT_EQ(text_of(w, "ASK_BIL"), "");
    // The reminder needs the identity record alone, so it appears even though the cadre lookup
    // then fails. The next person has no identity record, and the old reminder must go.
    enter(w, "SIC_NUM", "45");  // a man without a cadre record
    EXPECT_EQ(text_of(w, "ASK_BIL"), "45 sicil nolu kişinin askerlik kaydı yoktur, MSB askerlik sevkini unutma");
    EXPECT_EQ(prompts.texts().last(), "Kişi kadrosu kayıtlı değil");
    enter(w, "SIC_NUM", "54");
    EXPECT_EQ(text_of(w, "ASK_BIL"), "");
    EXPECT_EQ(prompts.texts().last(), "Personelin nüfus kaydı bulunamadı..");
    type(w, "SIC_NUM", "43");
    EXPECT_TRUE(sends_at_most(t.db(), 3, [&] { press(w, "BBUL"); }));
    EXPECT_TRUE(text_of(w, "TEXT1").contains("gereğince  tarihi itibari")) << text_of(w, "TEXT1").toStdString();
    type(w, "TEXT1", "elle");
    // Entering the date rebuilds TEXT1, which drops the typed word, and pads 3/6/2024 to
    // 03/06/2024.
    enter(w, "TT", "3/6/2024");
    EXPECT_TRUE(text_of(w, "TEXT1").contains("gereğince 03/06/2024 tarihi"));
    child<QRadioButton>(w, "IZZ_2")->click();
    EXPECT_TRUE(text_of(w, "TEXT1").contains(" Doktora öğrenimini"));
    child<QComboBox>(w, "DAG1")->setEditText("TIP FAKÜLTESİ DEKANLIĞINA");
    child<QCheckBox>(w, "D1")->click();
    press(w, "BWORD");
    press(w, "BDOSYA");
    EXPECT_NE(find_text(page_texts(tab->pages()), ": 03/06/2024"), nullptr);
  });
  const QString file = output_folder() + "ilikes-43-Ece Tan.docx";
  expect_golden("ilikes-43-Ece Tan.docx", "tests/fixtures/letters/ilkesol.txt", prompts);
  // The proposal sits in a text box and is read through filled_boxes. Its one paragraph must equal
  // the sentence for programme 2 and 3 June 2024, the choices made in the window.
  const auto boxes = letter::filled_boxes(file);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(std::vector<double>({boxes[0].left, boxes[0].top, boxes[0].width, boxes[0].height}),
            std::vector<double>({72, 175, 450, 78}));
  EXPECT_EQ(boxes[0].paragraphs, QStringList{letters::severance_proposal(2, QDate(2024, 6, 3))});
  EXPECT_EQ(fields_of(file)["dag1"], "TIP FAKÜLTESİ DEKANLIĞINA");
}

TEST_F(ApprovalLetters, ActingDutyNumberAcceptedIsBuiltAgainWithTheFirstPerson) {
  ui::ScriptedPrompts prompts;
  run_letter("vekgorol", [&](letters::LetterWindow* w) {
    enter(w, "SIC_NUM", "43");
    // The key goes to the combo box's inner editor, since that is where typing lands. Return
    // discards the typed number and builds it again, now with [43]; the next test shows that a
    // lookup alone leaves the brackets out.
    QLineEdit* number = child<QComboBox>(w, "ESAYI")->lineEdit();
    number->setText("elle yazılan");
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.05[43]-");
  });
}

TEST_F(ApprovalLetters, ActingDutyTwoPanelsAndTheDutyScreen) {
  ui::ScriptedPrompts prompts;
  run_letter("vekgorol", [&](letters::LetterWindow* w) {
    EXPECT_FALSE(child<QPushButton>(w, "BIDGOR")->isEnabled());  // no duty screen yet: typed
    EXPECT_TRUE(text_of(w, "TXT2").startsWith("Yukarda görevlendirilmesi"));
    enter(w, "SIC_NUM", "43");
    enter(w, "SIC_NUM2", "43");  // the same person in both panels is taken
    EXPECT_EQ(text_of(w, "ADSOY2"), "Ece Tan");
    EXPECT_EQ(text_of(w, "UNV_ADI2"), "Araştırma Görevlisi");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.05");  // a lookup does not renumber
    type(w, "GOR_HIZ_ADI", "Dekanlık");
    type(w, "BAS_TAR", "1/7/2024");
    press(w, "BBUL");  // no action of its own
    EXPECT_EQ(text_of(w, "GOR_HIZ_ADI"), "Dekanlık");
    press(w, "BWORD");
  });
  // The warning does not stop the letter: the saved message still follows as the last prompt.
  EXPECT_EQ(prompts.texts().first(), "Olur yazısı tek bir bölüme gitmelidir..");
  EXPECT_TRUE(prompts.texts().last().startsWith("Dosya kaydedildi"));
  expect_golden("vekgorol-43-Ece Tan.docx", "tests/fixtures/letters/vekgorol.txt", prompts);

  // A duty screen that selects nothing empties the person's duty fields.
  qint64 asked = -1;
  // Takes the place of the real duty screen, which is opened with the person's number. It selects
  // a duty for 41 and nothing for others.
  frame::register_screen("qidgor", [&](frame::ScreenContext& c, qint64 n) {
    asked = n;
    if (n == 41) c.state.selected_admin_duty = {"Rektörlük", "Rektör Yardımcısı"};
  });
  // This old selection must not reach the window: person 4 selects nothing, so the duty fields
  // have to end up empty and not show Eski.
  state.selected_admin_duty = {"Eski", "Eski"};
  run_letter("vekgorol", [&](letters::LetterWindow* w) {
    enter(w, "SIC_NUM", "4");  // nobody: empty and "---" texts, no message
    EXPECT_EQ(text_of(w, "UNV_ADI"), "---");
    type(w, "GOR_HIZ_ADI", "Dekanlık");
    type(w, "GOR_UNV", "Dekan");
    press(w, "BIDGOR");
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(text_of(w, "GOR_HIZ_ADI"), "");
    EXPECT_EQ(text_of(w, "GOR_UNV"), "");
    // The second button passes SIC_NUM2 and fills the fields ending in 2, independent of the first
    // panel.
    enter(w, "SIC_NUM2", "41");
    press(w, "BIDGOR2");
    EXPECT_EQ(text_of(w, "GOR_HIZ_ADI2"), "Rektörlük");
    EXPECT_EQ(text_of(w, "GOR_UNV2"), "Rektör Yardımcısı");
  });
  EXPECT_EQ(prompts.texts().size(), 2);
}

TEST_F(ApprovalLetters, TheTemplatesPassTheChecker) {
  // The letters' declarations are checked against the template folder, and the report is printed
  // when one fails, so a mismatch is noticed without opening a window.
  for (const letters::LetterDecl& decl : {letters::ucizol_decl(), letters::yiy_decl(), letters::grv13ba_decl(),
                                          letters::grv13bi_decl(), letters::ilkesol_decl(), letters::vekgorol_decl()}) {
    const letter::Check c = letter::check_form(letters::letter_form(decl), state.template_folder);
    EXPECT_TRUE(c.ok()) << letter::check_report({c}).toStdString();
  }
}

}  // namespace
