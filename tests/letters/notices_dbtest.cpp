/*
 * Opens the marriage, surname, information, receipt and change-list letter screens on a seeded
 * test database and checks what they show, write and ask. The fixture fills tables and shared
 * state first. A test then creates its scripted prompts and calls run, whose steps act on the open
 * window: a number is typed, a find fills the fields, BWORD writes the letter. The saved file is
 * compared with a golden text after run returns, so what counts is the screen at the moment BWORD
 * was pressed. Statement limits around presses keep the finds cheap and the writing free of
 * database work.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "frame/code_table_seed.h"
#include "frame/seed_data.h"
#include "letters/biled.h"
#include "letters/degcet.h"
#include "letters/evlilik.h"
#include "letters/letter_window.h"
#include "letters/screens.h"
#include "platform/letter/letter.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "tests/support/golden.h"
#include "tests/support/letter_screens.h"
#include "tests/support/office.h"
#include "tests/support/page_texts.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

// GoogleTest finds this by argument-dependent lookup, so it stands in the global namespace beside
// QString. Inside the unnamed namespace below it would not be found, and failures would not show
// the text as a quoted string.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;
using letters::LetterWindow;

namespace {

// Read once at program start. Expected dates and references are built from it, so no test is tied
// to a fixed year.
const QString year = QString::number(QDate::currentDate().year());

// The seeded code table (the letters' file-plan rows among it), and staff in a unit with a
// sub-unit: 41 without an earlier surname, 42 with one, 45 with a cadre record and no
// identity record, 44 a leaver.
class Notices : public LetterScreens {
 protected:
  // The base set-up comes first because it provides the database and the state used here. The
  // lists are loaded last, once the rows they are read from are in place.
  void SetUp() override {
    LetterScreens::SetUp();
    // The change-list letter shows the department's footer lines of the seeded code
    // table, not the shared fixture's stand-ins, which the seed would leave in place.
    ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(schema::Kodlar::def()) + " WHERE PKOD = 1 AND KOD1 = 70"), 0)
        << t->driver_text().toStdString();
    ASSERT_TRUE(frame::seed_code_table(t.db(), frame::code_table_seed_text()).ok());
    add_title(152, "Araştırma Görevlisi");
    add_title(60, "Bilgisayar İşletmeni Uzman");
    add_unit(3, 0, 0, "Tıp Fakültesi");
    add_unit(3, 1, 0, "Dahili Tıp Bilimleri");
    add_unit(7, 0, 0, "Rektörlük");
    // Stored in capitals: the marriage letter's file name keeps DENİZ, while the information and
    // receipt letters show Deniz KAYA.
    add_person(41, "41414141410", "DENİZ", "KAYA");
    add_cadre(41, 3, 7, 152);
    add_person(42, "42424242420", "Ayşe", "YILMAZ");
    ASSERT_EQ(t->exec("UPDATE pnk SET SOY_AD1 = :e WHERE SIC_NUM = 42", {{":e", "DEMİR"}}), 0);
    add_cadre(42, 3, 3, 60);
    // Puts 41 and 42 into sub-unit 1 of unit 3. This lets the surname test tell the full unit name
    // from the main unit alone; 43 and 45 get no such update.
    ASSERT_EQ(t->exec("UPDATE fpkad SET KAD_ALT = 1 WHERE SIC_NUM IN (41, 42)"), 0);
    add_person(43, "43434343430", "Ece", "Tan");
    add_cadre(43, 7, 7, 152);
    add_cadre(45, 3, 3, 152);
    add_person(44, "44444444440", "Ayrılan", "Kişi");
    add_cadre(44, 3, 3, 60, false);
    state.user_number_prefix = "B.30.2.VLM";
    // Differs from the signers the tests expect in OAD, which come from the seed, so a letter that
    // fell back to this name would fail.
    state.PON_ADI = "İmza Sahibi";
    state.PON_UNV = "Daire Başkanı";
    // Initials run from 1 to 6, but titles are given for the first two alone. The surname test
    // later expects all six pairs to be emptied together.
    for (int k = 1; k <= 6; ++k) state.PAD[k] = QStringLiteral("Paraf %1").arg(k);
    state.PUN[1] = "Şube Müdürü";
    state.PUN[2] = "Şef";
    load_lists();
  }
  // Gives the steps a LetterWindow instead of a plain dialog. The cast is unchecked, so the
  // procedure must be one that opens a LetterWindow. The base call must stay qualified: this
  // member hides the base's, and an unqualified call would recurse.
  void run(const QString& procedure, const std::function<void(LetterWindow*)>& steps) {
    LetterScreens::run(procedure, [&](QDialog* d) { steps(static_cast<LetterWindow*>(d)); });
  }
  // Uses EXPECT because ASSERT cannot stand in a function that returns a value. After a read error
  // the test goes on with whatever was read. A field that is absent gives the same empty string
  // from value() as a blank one.
  QMap<QString, QString> fields_of(const QString& file_name) {
    QString error;
    QMap<QString, QString> v;
    for (const auto& [n, x] : letter::filled_fields(output_folder() + file_name, &error)) v[n] = x;
    EXPECT_TRUE(error.isEmpty()) << file_name.toStdString() << ": " << error.toStdString();
    return v;
  }
  // The letter's fields against its golden (the year as YYYY), and a look at it.
  void expect_golden(const QString& file_name, const char* golden) {
    const QString file = output_folder() + file_name;
    // A failed ASSERT leaves this helper, not the calling test, so the caller's later checks still
    // run.
    ASSERT_TRUE(QFile::exists(file)) << file_name.toStdString();
    QString error;
    const QString text = letter_field_text(file, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The qualification is needed because the member of the same name hides the support function.
    testing_support::expect_golden(QStringLiteral("tests/fixtures/letters/") + golden, text);
    look_at(file, output_folder());
  }
  // What the letter told besides the saved-file notices of a headless run.
  static QStringList told(const ui::ScriptedPrompts& p) {
    // Filters a copy, so the prompts keep their full list and a failing test can still print it.
    QStringList t = p.texts();
    t.removeIf([](const QString& s) { return s.startsWith("Dosya kaydedildi"); });
    return t;
  }
  // Asks that the names are absent from the fill, which is stricter than a blank value: a fill can
  // hold a name with an empty value, as txt2 does in the change-list test.
  static void expect_none_of(const letter::Fill& f, const QStringList& names) {
    for (const QString& n : names) EXPECT_FALSE(f.names().contains(n)) << n.toStdString();
  }
};

TEST_F(Notices, MarriageLetterNamesFirstNameAndBothSurnames) {
  ui::ScriptedPrompts prompts;
  run("evlilik", [&](LetterWindow* w) {
    EXPECT_EQ(w->windowTitle(), "E V L İ L İ K  (evlilik)");
    EXPECT_FALSE(child<QPushButton>(w, "BPOP")->isEnabled());
    // Official 11 of the seed, name and title of the same person, over the signer of the constants.
    EXPECT_EQ(text_of(w, "OAD"), "Fatma ERDOĞDU");
    EXPECT_EQ(text_of(w, "OUNVAN"), "Şube Müdürü (Akademik Pers.)");
    EXPECT_EQ(text_of(w, "EK1"), "Evlenme cüzdanı örneği");
    EXPECT_EQ(text_of(w, "EK3"), "Tebliğ belgesi");
    EXPECT_EQ(text_of(w, "TARIH"), ".../.../" + year);
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.49");
    enter(w, "SIC_NUM", "43");  // the statements prepared, so the count is a find's own
    // Typing alone starts no find, whereas enter does. The press inside the count is therefore the
    // one find measured.
    type(w, "SIC_NUM", "42");
    EXPECT_TRUE(sends_at_most(t.db(), 3, [&] { press(w, "BBUL"); }));
    EXPECT_EQ(text_of(w, "HIZ_ADI"), "Tıp Fakültesi") << "the main unit alone";
    EXPECT_EQ(text_of(w, "ADSOY"), "Ayşe");
    EXPECT_EQ(text_of(w, "SOYAD_Y"), "YILMAZ");
    EXPECT_EQ(text_of(w, "SOYAD_E"), "DEMİR");
    EXPECT_EQ(text_of(w, "TXT1").size(), 119);
    // The find adds the person to the number: B.30.2.VLM-903.49 becomes B.30.2.VLM-903.49[42]-.
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.49[42]-");
    // 41 follows 42 on the same window, so an empty field here proves that the earlier surname
    // DEMİR was cleared and not carried over to the next person.
    enter(w, "SIC_NUM", "41");
    EXPECT_EQ(text_of(w, "SOYAD_E"), "");
    // A limit of zero means the letter is made from what the window already holds, without reading
    // the person again.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
  });
  EXPECT_EQ(told(prompts), QStringList());
  expect_golden("evlilik-41-DENİZ.docx", "evlilik.txt");
}

// Finding 42 first fills the names, so the blanks after 45 show that a find clears them. The unit
// still appears because it comes from the cadre record, and the missing identity raises no
// message.
TEST_F(Notices, MarriageLetterWithoutIdentityRecordLeavesTheNamesBlank) {
  ui::ScriptedPrompts prompts;
  run("evlilik", [&](LetterWindow* w) {
    enter(w, "SIC_NUM", "42");
    enter(w, "SIC_NUM", "45");
    for (const char* f : {"ADSOY", "SOYAD_Y", "SOYAD_E"}) EXPECT_EQ(text_of(w, f), "") << f;
    EXPECT_EQ(text_of(w, "HIZ_ADI"), "Tıp Fakültesi");
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
}

TEST_F(Notices, SurnameLetterWritesItsPresetsOnEveryFind) {
  ui::ScriptedPrompts prompts;
  run("soydeg", [&](LetterWindow* w) {
    EXPECT_EQ(w->windowTitle(), "SOYADI DEĞİŞİKLİĞİ (soydeg)");
    for (const char* f : {"AD", "UNVAN", "TXT1", "TXT2"}) EXPECT_EQ(text_of(w, f), "") << f;
    EXPECT_EQ(text_of(w, "TARIH"), "..../..../" + year);
    enter(w, "SIC_NUM", "43");
    type(w, "SIC_NUM", "42");
    EXPECT_TRUE(sends_at_most(t.db(), 3, [&] { press(w, "BBUL"); }));
    EXPECT_EQ(text_of(w, "KAD_HIZ"), "Tıp Fakültesi Dahili Tıp Bilimleri");
    EXPECT_EQ(text_of(w, "GOR_HIZ"), "Tıp Fakültesi");
    EXPECT_EQ(text_of(w, "AD"), "Fatma ERDOĞDU");
    EXPECT_EQ(text_of(w, "TXT2"), "Bilgilerinizi ve gereğini arz ederim");
    // The first find's texts are kept for comparison with the second. TXT1 has no literal
    // expectation, so mid(1) skips it in the check below.
    const QStringList presets{text_of(w, "TXT1"), text_of(w, "NER1"), text_of(w, "EK1"), text_of(w, "EK3")};
    EXPECT_EQ(presets.mid(1), (QStringList{"TIP FAKÜLTESİ DEKANLIĞINA", "Sosyal Güvenlik Kurumu Başkanlığı",
                                           "Devlet Personel Başkanlığı"}));
    // Hand-written text in these four fields is lost on the next find, so edits meant for the
    // letter must come after it.
    for (const char* f : {"TXT1", "NER1", "EK1", "EK3"}) w->set_text(f, "elle");
    press(w, "BBUL");
    EXPECT_EQ((QStringList{text_of(w, "TXT1"), text_of(w, "NER1"), text_of(w, "EK1"), text_of(w, "EK3")}), presets);
    w->set_text("EK2", "");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));

    // With the first attachment empty, even the heading is left out, although EK2 and EK3 hold
    // text. This runs after BWORD, so the saved letter is not affected.
    w->set_text("EK1", "");
    w->set_text("EK2", "Nüfus kayıt örneği");
    expect_none_of(w->fill(), {"ekbas", "ek1", "ek2", "ek3"});

    EXPECT_EQ(text_of(w, "AD1"), "Paraf 1");
    // Row 0 stands for no profile here: choosing it empties the initials and titles that the
    // window took from the state.
    pick_row(w, "KULAD", 0);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(text_of(w, QStringLiteral("AD%1").arg(k)), "") << k;
      EXPECT_EQ(text_of(w, QStringLiteral("UN%1").arg(k)), "") << k;
    }
  });
  expect_golden("soydeg-42-Ayşe YILMAZ.docx", "soydeg.txt");
}

// Needs no fixture, as the function works on four lines and a fill alone. An empty first line
// drops all references, even a filled second one. Otherwise all four names are written: the first
// gets the label and loses its trailing spaces, the rest are indented by ten spaces, and an empty
// line becomes just those ten.
TEST(BiledReferences, NoneWithoutTheFirstLine) {
  const QString ten(10, ' ');
  struct Case {
    std::array<QString, 4> lines;
    QStringList written;  // name=value
  } cases[] = {
      {{"", "b) yazı", "", ""}, {}},
      {{"a) yazı  ", "", "c) yazı", ""}, {"ilgi1=İlgi  : a) yazı", "ilgi2=" + ten, "ilgi3=" + ten + "c) yazı", "ilgi4=" + ten}},
  };
  for (const Case& c : cases) {
    letter::Fill f;
    letters::fill_references(f, c.lines);
    QStringList written;
    for (const QString& n : f.names()) written << n + "=" + f.value(n);
    EXPECT_EQ(written, c.written) << c.lines[0].toStdString();
  }
}

TEST_F(Notices, InformationLetterLooksUpTheFilledSlots) {
  ui::ScriptedPrompts prompts;
  run("biled", [&](LetterWindow* w) {
    EXPECT_EQ(w->windowTitle(), "BİLGi EDİNME (biled)");
    EXPECT_EQ(w->findChild<QWidget*>("SIC_NUM"), nullptr) << "no single person";
    EXPECT_EQ(w->findChild<QWidget*>("BBUL"), nullptr);
    EXPECT_EQ(text_of(w, "NER1"), "BASIN VE HALKLA İLİŞKİLER MÜDÜRLÜĞÜNE");
    EXPECT_EQ(text_of(w, "OAD"), "Fatma ERDOĞDU");
    EXPECT_EQ(text_of(w, "ILGI1"), "a) ." + year + " gün ve B.30.2.VLM.00.63.00.00/  sayılı yazı");
    EXPECT_EQ(text_of(w, "ILGI4"), "d) ." + year + " gün ve B.30.2.VLM.00.63.00.00/  sayılı yazı");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.93");
    // There is no find button on this screen, so entering a number is what starts the lookup.
    enter(w, "SIC_NUM2", "43");
    EXPECT_EQ(text_of(w, "HIZ_ADI2"), "Rektörlük");
    EXPECT_TRUE(text_of(w, "TXT1").startsWith("İlgili yazılarınız ekinde"));
    // A leaver has no cadre unit: the previous person's does not stay.
    enter(w, "SIC_NUM2", "44");
    EXPECT_EQ(text_of(w, "ADSOY2"), "Ayrılan Kişi");
    EXPECT_EQ(text_of(w, "UNV_ADI2"), "Bilgisayar İşletmeni Uzman");
    EXPECT_EQ(text_of(w, "HIZ_ADI2"), "");
    type(w, "SIC_NUM1", "42");
    type(w, "SIC_NUM3", "41");
    type(w, "SIC_NUM4", "43");
    // Three slots are typed without a lookup and 44 is still in slot 2, so this one entry covers
    // four persons. Eight statements allow two for each.
    EXPECT_TRUE(sends_at_most(t.db(), 8, [&] { enter(w, "SIC_NUM4", "43"); }));
    EXPECT_EQ(text_of(w, "HIZ_ADI1"), "Tıp Fakültesi");
    EXPECT_EQ(text_of(w, "ADSOY3"), "Deniz KAYA");
    // Set back to 0: still shown, left out of the letter.
    enter(w, "SIC_NUM2", "0");
    EXPECT_EQ(text_of(w, "ADSOY2"), "Ayrılan Kişi");
    w->set_text("ILGI1", "a) 12.03." + year + " gün ve B.30.2.VLM.00.63.00.00/45 sayılı yazı");
    w->set_text("ILGI3", "");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
    expect_none_of(w->fill(), {"sic_num2", "tc_num2", "adsoy2", "unv_adi2", "hiz_adi2", "tc_num", "adsoy"});
    // Lines two and four are still filled, but an empty first line removes them all. The first
    // letter is already saved and keeps its references.
    w->set_text("ILGI1", "");
    expect_none_of(w->fill(), {"ilgi1", "ilgi2", "ilgi3", "ilgi4"});
    // The same persons in another order make another letter.
    type(w, "SIC_NUM1", "43");
    // The file name lists the four numbers in slot order, with 0 for the cleared one. The swap
    // therefore gives biled-43-0-41-42 beside biled-42-0-41-43, and no question about replacing a
    // file is expected.
    type(w, "SIC_NUM4", "42");
    press(w, "BWORD");
  });
  EXPECT_EQ(told(prompts), QStringList());
  EXPECT_TRUE(QFile::exists(output_folder() + "biled-43-0-41-42.docx"));
  expect_golden("biled-42-0-41-43.docx", "biled.txt");
}

TEST_F(Notices, ReceiptLetterFindAndPrintedPage) {
  ui::ScriptedPrompts prompts;
  run("teblig", [&](LetterWindow* w) {
    EXPECT_EQ(w->windowTitle(), "TEBELLÜĞ (teblig)");
    auto* tabs = w->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), "BİLGİ");
    EXPECT_EQ(tabs->tabText(1), "DÖKÜM");
    EXPECT_EQ(text_of(w, "EK1"), "Dilekçe");
    EXPECT_EQ(text_of(w, "OAD"), "Prof. Dr. Nermin YALÇINER");
    EXPECT_EQ(text_of(w, "OUNVAN"), "Rektör Yardımcısı");
    EXPECT_EQ(text_of(w, "NER1"), "");
    EXPECT_EQ(text_of(w, "NER2"), "NORVEST");
    enter(w, "SIC_NUM1", "41");
    type(w, "SIC_NUM2", "42");
    type(w, "SIC_NUM3", "43");
    type(w, "SIC_NUM4", "45");
    EXPECT_TRUE(sends_at_most(t.db(), 8, [&] { press(w, "BBUL"); }));
    // Four persons are found at once, but the letter's number carries the one in slot 1 alone.
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.95[41]-");
    EXPECT_EQ(text_of(w, "UNV_ADI2"), "Bilgisayar İşletmeni Uzman");
    // 45 has no identity record; this letter shows dashes where the marriage letter leaves the
    // name blank.
    EXPECT_EQ(text_of(w, "ADSOY4"), "---");
    EXPECT_TRUE(text_of(w, "TXT2").startsWith("Bilgilerinizi ve bahse konu yazının"));
    w->set_text("NER1", "TIP FAKÜLTESİ DEKANLIĞINA");
    w->set_text("EK2", "Kapalı zarf");

    press(w, "BDOSYA");
    // The slot is cleared without a new find, and the second press must still drop 45 from the
    // page. The page count of one shows that a press replaces the earlier page and does not add to
    // it.
    type(w, "SIC_NUM4", "0");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BDOSYA"); }));
    EXPECT_FALSE(child<QLabel>(w, "RESIM10")->pixmap().isNull());
    const report::Pages& pages = w->findChild<letters::PagePrintTab*>()->pages();
    ASSERT_EQ(pages.count(), 1);
    const auto texts = page_texts(pages);
    for (const char* s : {"41", "42", "43", "Deniz KAYA", "Bilgisayar İşletmeni", "Sicil No", "Kadro Unvanı", "Ek :",
                          "Dilekçe", "Kapalı zarf", "TIP FAKÜLTESİ DEKANLIĞINA", "NORVEST", "Rektör Yardımcısı"})
      EXPECT_NE(find_text(texts, QString::fromUtf8(s)), nullptr) << s;
    EXPECT_EQ(find_text(texts, "45"), nullptr) << "slot 4 cleared";
    // The first 20 characters of the title are exactly "Bilgisayar İşletmeni", which is the text
    // found above.
    EXPECT_EQ(find_text(texts, "Bilgisayar İşletmeni Uzman"), nullptr) << "titles cut to 20";
    QDir().mkpath("screenshots");
    EXPECT_TRUE(report::page_image(pages, 0, QSize(850, 1200)).save("screenshots/teblig-page.png"));

    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
    // Clearing slot 1 takes [41]- off the number again. It happens after BWORD, so the saved file
    // is still named after 41.
    type(w, "SIC_NUM1", "0");
    press(w, "BBUL");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.95");
    EXPECT_EQ(text_of(w, "ADSOY1"), "---");
    kept_screenshot(w, "teblig.png");
    tabs->setCurrentIndex(1);
    screenshot(w, "teblig-dokum.png");
  });
  EXPECT_EQ(told(prompts), QStringList());
  expect_golden("teblig-41-42-43-0.docx", "teblig.txt");
}

// The last argument chains the first three attachments: a gap among them ends the list, so with
// the second empty even 4, 5 and 6 are dropped. Once all three are filled, later gaps are merely
// skipped, as in the third case, where 6 follows 3. A written attachment gives a pair of names, a
// and b.
TEST(LetterAttachments, PastTheChainedOnesEachStandsAlone) {
  struct Case {
    QStringList attachments;
    QStringList names;
  } cases[] = {
      {{"1", "2", "3", "", "5", ""}, {"ekler", "ek1a", "ek1b", "ek2a", "ek2b", "ek3a", "ek3b", "ek5a", "ek5b"}},
      {{"1", "", "3", "4", "5", "6"}, {"ekler", "ek1a", "ek1b"}},
      {{"1", "2", "3", "", "", "6"}, {"ekler", "ek1a", "ek1b", "ek2a", "ek2b", "ek3a", "ek3b", "ek6a", "ek6b"}},
  };
  for (const Case& c : cases) {
    letter::Fill f;
    letters::fill_attachments(f, c.attachments, QStringLiteral("ekler"), {}, 3);
    EXPECT_EQ(f.names(), c.names) << c.attachments.join("|").toStdString();
  }
}

TEST_F(Notices, ChangeListLetterMonthNumberAndAttachments) {
  ASSERT_EQ(t->exec("UPDATE kodlar SET MANA = :a, MANA2 = :b, MANA3 = :c WHERE PKOD = 1 AND KOD1 = 74 AND KOD2 = 30",
                    {{":a", "Üniversitemizde"}, {":b", "ayında yapılan değişiklikler ekte gönderilmiştir."},
                     {":c", "Bilgilerinizi arz ederim."}}),
            0);
  // The set-up loaded the lists before this update, so they are loaded again for the window to see
  // the new sentences.
  load_lists();
  ui::ScriptedPrompts prompts;
  // Queued before the window opens, because the question comes up while the steps are running. It
  // is used by the second BWORD.
  prompts.answer_next(ui::Answer::Yes);
  run("degcet", [&](LetterWindow* w) {
    EXPECT_EQ(w->windowTitle(), QString(29, ' ') + "YÖK değişiklik  (degcet)");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM/299-");
    EXPECT_EQ(text_of(w, "EKONU"), "Değişiklik");
    EXPECT_EQ(text_of(w, "NER2"), "ANKARA");
    EXPECT_EQ(text_of(w, "OAD"), "Prof. Dr. Selim ARIKAN");
    EXPECT_EQ(text_of(w, "EK6"), "Bilim dalı listesi");
    EXPECT_TRUE(text_of(w, "ADTEL").startsWith("VELMORA ÜNİVERSİTESİ Rektörlüğü Personel Daire Başkanlığı Kuzeytepe Kampüsü 10120 VELMORATel:"));
    EXPECT_FALSE(child<QPushButton>(w, "BWORDPROG")->isEnabled()) << "no word processor set";
    EXPECT_EQ(child<QComboBox>(w, "AY_YIL")->count(), 12);
    const letter::Fill before = w->fill();
    // value() alone cannot tell a blank field from an absent one, hence the separate look at the
    // names for txt2.
    EXPECT_EQ(before.value("txt1"), "");
    EXPECT_TRUE(before.names().contains("txt2"));
    EXPECT_EQ(before.value("txt2"), "");

    pick_text(w, "AY_YIL", "ŞUBAT/" + year);
    // The sentence is MANA, the chosen month and MANA2 joined by spaces; MANA3 becomes the second
    // text.
    EXPECT_EQ(text_of(w, "TXT1"), "Üniversitemizde ŞUBAT/" + year + " ayında yapılan değişiklikler ekte gönderilmiştir.");
    EXPECT_EQ(text_of(w, "TXT2"), "Bilgilerinizi arz ederim.");
    w->set_text("EK4", "");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
    // Writes the blank form to a file of its own, degcet-bos.docx. Its number and first attachment
    // are empty although the window holds both.
    press(w, "BWORDDOS");
    pick_text(w, "ESAYI", "E-10215801");
    EXPECT_EQ(text_of(w, "ESAYI"), "E-10215801");
    // A fixed name: the second letter replaces the first only when the user agrees.
    press(w, "BWORD");
  });
  // Exactly one question is expected: the first save and the blank form ask nothing. Since the
  // answer was yes, the golden text describes the second letter.
  ASSERT_EQ(told(prompts).size(), 1) << prompts.texts().join("|").toStdString();
  EXPECT_TRUE(told(prompts)[0].contains("degcet.docx"));
  expect_golden("degcet.docx", "degcet.txt");
  const auto blank = fields_of("degcet-bos.docx");
  EXPECT_EQ(blank.value("esayi").trimmed(), "");
  EXPECT_EQ(blank.value("ek1b").trimmed(), "");
}

TEST_F(Notices, ChangeListLetterStartsTheWordProcessorOfTheSetting) {
  // Set before the window opens, since the button is disabled when no word processor is set. The
  // path does not exist, so the start fails and the message must name it.
  ASSERT_TRUE(sys::set_setting(sys::key::word_processor, "/nonexistent/word"));
  ui::ScriptedPrompts prompts;
  run("degcet", [&](LetterWindow* w) { press(w, "BWORDPROG"); });
  EXPECT_EQ(prompts.texts(), QStringList{"Kelime işlemci başlatılamadı: /nonexistent/word"});
}

TEST_F(Notices, TheTemplatesPassTheChecker) {
  for (const letters::LetterDecl& decl : {letters::evlilik_decl(), letters::soydeg_decl(), letters::biled_decl(),
                                          letters::teblig_decl(), letters::degcet_decl()}) {
    const letter::Check c = letter::check_form(letters::letter_form(decl), state.template_folder);
    EXPECT_TRUE(c.ok()) << letter::check_report({c}).toStdString();
    // Unused names are checked apart from ok(), so a letter and its template must also match
    // without leftovers.
    EXPECT_TRUE(c.unused.isEmpty()) << decl.procedure.toStdString() << ": " << c.unused.join(",").toStdString();
  }
}

}  // namespace
