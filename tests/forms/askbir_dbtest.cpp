/*
 * Checks the askbir screen, which writes a letter about a person's deferred military service,
 * together with the text helpers behind it. The helpers are tested on plain values; the screen
 * tests then select a person, let the selection fill the fields, lists and paragraph, and produce
 * a Word document or a printed page from them. Choosing a person reads the database, while the
 * outputs use what the window already holds. The fixture's state gives the user's number prefix,
 * signatories, rights and template folder, so it must be complete before a window opens.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

#include "forms/askbir.h"
#include "forms/form_window.h"
#include "forms/letter_block.h"
#include "forms/screens.h"
#include "frame/popup_menu.h"
#include "platform/letter/letter.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "tests/support/golden.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"
#include "tests/support/photos.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

// GoogleTest finds a PrintTo in the namespace of the printed type, so this one stands outside the
// unnamed namespace. With it a failed comparison shows the text itself.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;

namespace {

// The number line, the reference and the initials of the letter block, each a
// rule a later letter declares differently.
TEST(LetterBlock, NumberReferenceAndInitials) {
  // The default rule cuts a list entry to 23 characters, puts no dash before the bracket and is
  // the base for the two variants below. A prefix_chars of 0 means no cut.
  const frame::NumberRule plain;
  frame::NumberRule dashed;
  dashed.dash_before_bracket = true;
  frame::NumberRule whole;
  whole.prefix_chars = 0;
  const QString long_entry = "B.30.2.VLM.0.70.71.00/ABCD   ";
  letter::Fill no_reference, reference;
  // A blank reference must not add the field at all, which is why the case below looks at the
  // names in the fill and not at a value.
  forms::fill_reference(no_reference, "İlgi : ", "     ");
  forms::fill_reference(reference, "İlgi : ", "MSB 12.03.2026 gün 55  ");
  // Slot 1 has a name without a title and slot 2 a title without a name. The title decides: slot 1
  // stays empty, while slot 2 gets the trimmed date text, one blank and the title, with a bare ":
  // " for the name.
  frame::InitialsSlots initials;
  initials.name[1] = "Başlıksız";
  initials.title[2] = "Şef";
  letter::Fill block;
  frame::fill_initials(block, initials, "..../..../2026   ");
  struct Case {
    const char* what;
    QString got, want;
  } cases[] = {
      {"number 0 has no brackets", frame::letter_number(plain, "B.30  ", "903.45 ", 0), "B.30-903.45"},
      {"a person's whole number", frame::letter_number(plain, "B.30", "903.45", 100001), "B.30-903.45[100001]-"},
      {"dash before the bracket", frame::letter_number(dashed, "B.30", "903.45", 31), "B.30-903.45-[31]-"},
      {"23 characters of a long entry", frame::rule_prefix(plain, long_entry), "B.30.2.VLM.0.70.71.00/A"},
      {"the whole entry", frame::rule_prefix(whole, long_entry), "B.30.2.VLM.0.70.71.00/ABCD"},
      {"a blank reference leaves ilgi alone", no_reference.names().join(","), ""},
      {"a reference with its label", reference.value("ilgi"), "İlgi : MSB 12.03.2026 gün 55"},
      {"a name without title is left out", block.value("un1") + "|" + block.value("ad1"), "|"},
      {"a title without name", block.value("un2") + "|" + block.value("ad2"), "..../..../2026 Şef|: "},
  };
  // Compares the texts one by one under the name of the rule, so a broken rule does not hide the
  // others.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(Askbir, MinistryLettersAndBody) {
  // A record with a single sent letter still gives lists of full length: ten entries for the sent
  // side, with the row of stars at index 5, and five for the received side. Blank letters keep
  // their places, so an index means the same letter for every person.
  schema::Fask only_first;
  only_first.MSB_GD1 = "MSB 01.02.2026 gün 12";
  const forms::MinistryLetters m = forms::ministry_letters(&only_first);
  EXPECT_EQ(m.sent, (QStringList{"", "MSB 01.02.2026 gün 12", "", "", "", "*******", "", "", "", ""}));
  EXPECT_EQ(m.received, (QStringList{"", "", "", "", ""}));
  // No record at all gives empty lists, which sets it apart from a record whose letters are blank.
  const forms::MinistryLetters none = forms::ministry_letters(nullptr);
  EXPECT_TRUE(none.sent.isEmpty() && none.received.isEmpty());

  // A blank letter leaves the two blanks that stood around it, hence the double space before
  // "sayılı".
  const forms::AskbirBody empty = forms::askbir_body("   ");
  EXPECT_TRUE(empty.txt1.endsWith("Bakanlığının  sayılı yazısı ekte gönderilmiştir.")) << empty.txt1.toStdString();
  EXPECT_EQ(empty.txt2, "Bilgilerinizi ve gereğini rica ederim.");
  const forms::AskbirBody b = forms::askbir_body("MSB 05.03.2026 gün 77   ");
  EXPECT_TRUE(b.page.startsWith("     Aşağıda adı soyadı")) << b.page.toStdString();
  // The page joins both paragraphs with CR LF and indents each by five blanks. Its first paragraph
  // has no full stop at the end, unlike txt1.
  EXPECT_TRUE(b.page.endsWith("Bakanlığının MSB 05.03.2026 gün 77 sayılı yazısı ekte gönderilmiştir\r\n"
                              "     Bilgilerinizi ve gereğini rica ederim."))
      << b.page.toStdString();
  // The paragraph is cut to 254 characters, however long the letter text is.
  EXPECT_EQ(forms::askbir_body(QString(300, 'x')).txt1.size(), 254);
}

// Person 100001 has a full military record, a photo and a department. Persons 32 and 33 have blank
// records, 33 being a leaver, and 777 has no record and belongs to unit 8, outside the unit 5 of
// the others.
class AskbirScreen : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(95, 45, "903.45", "Askerlik Sevk Tehiri");
    // Longer than 23 characters on purpose, so that picking it shows the cut after "/A".
    add_code(94, 1, "B.30.2.VLM.0.70.71.00/ASKERLİK");
    for (int k = 1; k <= 4; ++k) add_code(70, k, QStringLiteral("Alt%1").arg(k));
    add_code(79, 1, "TIP FAKÜLTESİ DEKANLIĞINA");
    add_title(50, "Memur");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 1, 0, "Temel Bilimler");
    add_unit(5, 1, 2, "Anatomi");
    add_person(100001, "10000100010", "Ali", "Yılmaz");
    add_cadre(100001, 5, 5, 50);
    // The sub-unit and department are set on the cadre row just added, so that Anatomi can be
    // shown for this person.
    ASSERT_EQ(t->exec("UPDATE fpkad SET GOR_ALT = 1, GOR_ABD = 2 WHERE SIC_NUM = 100001"), 0);
    add_person(32, "32323232320", "Berk", "Can");
    add_cadre(32, 5, 5, 50);
    add_person(33, "33333333330", "Ayrılan", "Kişi");
    add_cadre(33, 5, 5, 50, false);
    add_person(777, "77777777770", "Başka", "Birim");
    add_cadre(777, 8, 8, 50);
    // One sent and one received letter are enough to tell the two lists apart; the other six
    // places stay blank.
    schema::Fask a;
    a.SIC_NUM = 100001;
    a.MSB_GD1 = "Rektörlük 02.01.2025 gün 5";
    a.MSB_GL1 = "MSB 20.01.2025 gün 88";
    ASSERT_EQ(t->add(a), 0) << t->driver_text().toStdString();
    for (qint64 s : {32, 33}) {
      schema::Fask r;
      r.SIC_NUM = s;
      ASSERT_EQ(t->add(r), 0);
    }
    ASSERT_TRUE(save_photo(100001));
    state.user_number_prefix = "B.30.2.VLM";
    state.PON_ADI = "Onay Veren";
    state.PON_UNV = "Genel Sekreter";
    state.PAD[1] = "Paraf Bir";
    state.PUN[1] = "Şube Müdürü";
    frame::build_popup_menu_texts(state);
    forms::register_screens();
    // The lists are read after the codes, titles and units are stored; a test that adds codes has
    // to load them again.
    load_lists();
  }
  // Queues the steps before the screen opens and closes the window after them, also when an ASSERT
  // inside the steps returns early. The cast is unchecked, so askbir has to open a FormWindow.
  void run(const std::function<void(forms::FormWindow*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<forms::FormWindow*>(d));
      d->reject();
    });
    ASSERT_TRUE(frame::open_screen("askbir", ctx));
  }
  // Blank entries are kept, because their number and places are part of what the tests compare.
  QStringList items(QWidget* w, const char* name) {
    QStringList out;
    auto* c = child<QComboBox>(w, name);
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
  }
  bool has_photo(QWidget* w) { return child<ui::PhotoControl>(w, "FOTO")->has_photo(); }
};

TEST_F(AskbirScreen, OpensWithItsDefaults) {
  run([&](forms::FormWindow* w) {
    EXPECT_EQ(w->windowTitle(), QString(19, ' ') + "ASKERLİK SEVK TEHİRİ (BİRİME)  (askbir)");
    // With no person chosen the number is the user's prefix and the code 903.45, without brackets.
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.45");
    EXPECT_EQ(text_of(w, "EKONU"), "Askerlik Sevk Tehiri");
    EXPECT_EQ(text_of(w, "NER2"), "NORVEST");
    EXPECT_EQ(text_of(w, "EK"), "Milli Savunma Bakanlığı Yazısı ( 1 Sayfa )");
    // Built from today's year, as a fixed year would fail after the next New Year.
    EXPECT_EQ(text_of(w, "TARIH"), "..../..../" + QString::number(QDate::currentDate().year()));
    EXPECT_EQ(text_of(w, "OAD"), "Onay Veren");
    EXPECT_EQ(text_of(w, "OUNVAN"), "Genel Sekreter");
    EXPECT_TRUE(text_of(w, "TXT1").contains("Bakanlığının  sayılı"));
    expect_fits_screen(w);
    screenshot(w, "askbir.png");
  });
}

// Selects one person and then another in the same window, so that what the first leaves behind
// would be seen. The person, the lists, the photo, the number and the paragraph must all follow
// the second number.
TEST_F(AskbirScreen, FindAfterAChangedNumberRunsTheWholeSelection) {
  ui::ScriptedPrompts prompts;
  run([&](forms::FormWindow* w) {
    type(w, "SIC_NUM", "100001");
    // The bound covers the whole selection, so the person, units and letters may not each bring a
    // statement of their own.
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(w, "BBUL"); }));
    EXPECT_EQ(text_of(w, "ADSOY"), "Ali Yılmaz");
    EXPECT_EQ(text_of(w, "TC_NUM"), "10000100010");
    EXPECT_EQ(text_of(w, "UNV_ADI"), "Memur");
    EXPECT_EQ(text_of(w, "ABD_ADI"), "Anatomi");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.45[100001]-");
    // The sent list goes on after the stars with the received letters, so the MSB letter stands at
    // index 6 here and at index 1 in GEL.
    EXPECT_EQ(items(w, "GID"), (QStringList{"", "Rektörlük 02.01.2025 gün 5", "", "", "", "*******",
                                            "MSB 20.01.2025 gün 88", "", "", ""}));
    EXPECT_EQ(items(w, "GEL"), (QStringList{"", "MSB 20.01.2025 gün 88", "", "", ""}));
    EXPECT_TRUE(has_photo(w));
    // Picking an entry and typing free text both rebuild the paragraph around the letter.
    pick_index(w, "GEL", 1);
    EXPECT_TRUE(text_of(w, "TXT1").contains("Bakanlığının MSB 20.01.2025 gün 88 sayılı")) << text_of(w, "TXT1").toStdString();
    enter(w, "GEL", "MSB elle yazılan");
    EXPECT_TRUE(text_of(w, "TXT1").contains("Bakanlığının MSB elle yazılan sayılı")) << text_of(w, "TXT1").toStdString();
    // A paragraph changed by hand does not outlive the next selection, which puts the blank-letter
    // text in its place.
    child<QPlainTextEdit>(w, "TXT1")->setPlainText("Elle yazılmış paragraf");

    type(w, "SIC_NUM", "32");
    press(w, "BBUL");
    EXPECT_EQ(text_of(w, "ADSOY"), "Berk Can");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.45[32]-");
    EXPECT_FALSE(has_photo(w)) << "the previous person's photo stays";
    EXPECT_TRUE(text_of(w, "TXT1").contains("Bakanlığının  sayılı")) << text_of(w, "TXT1").toStdString();
    // Person 32 has a record with blank letters, so five blank entries appear and not an empty
    // list.
    EXPECT_EQ(items(w, "GEL"), (QStringList{"", "", "", "", ""}));
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
}

TEST_F(AskbirScreen, TheNumberListAndTheProfile) {
  // Entry 1 of profile 101 holds 7, which leads to entry 7 of group 25 and so to the name and
  // title in AD1 and UN1.
  add_code(25, 7, "Daire Başkanı", "Yedi Kişi");
  add_code(101, 0, "Profil Sayılı");
  add_code(101, 1, "7");
  add_code(101, 10, "B.30-ÖZEL");
  add_code(102, 0, "Profil Numaralı");
  add_code(102, 10, "5555");
  // Needed again, because the set-up loaded the lists before these codes were stored.
  load_lists();
  run([&](forms::FormWindow* w) {
    pick_index(w, "ESAYI", 1);
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70.71.00/A-903.45") << "23 characters of the entry";
    enter(w, "SIC_NUM", "32");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70.71.00/A-903.45[32]-") << "the picked prefix stays";
    // The text put in by hand is not kept: Enter builds the number again from the picked prefix,
    // the code and the person.
    child<QComboBox>(w, "ESAYI")->setEditText("elle");
    enter(w, "ESAYI", "elle");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70.71.00/A-903.45[32]-") << "Enter rebuilds";
    // Entry 10 of a profile replaces the number when it is numeric. "B.30-ÖZEL" of profile 101 is
    // passed over, while 5555 of profile 102 takes the place of the whole text, brackets included.
    pick_row(w, "KULAD", 101);
    EXPECT_EQ(text_of(w, "AD1"), "Yedi Kişi");
    EXPECT_EQ(text_of(w, "UN1"), "Daire Başkanı");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70.71.00/A-903.45[32]-") << "a text is no number";
    pick_row(w, "KULAD", 102);
    EXPECT_EQ(text_of(w, "ESAYI"), "5555");
  });
}

// A missing military record brings one message and empties both letter lists, but the name is
// still filled. A leaver is found as well, with title and department left blank although the cadre
// row still has them.
TEST_F(AskbirScreen, NoMilitaryRecordAndALeaver) {
  ui::ScriptedPrompts prompts;
  run([&](forms::FormWindow* w) {
    type(w, "SIC_NUM", "777");
    press(w, "BBUL");
    EXPECT_EQ(prompts.texts(), QStringList{"Askerlik kaydı bulunamadı..."});
    EXPECT_TRUE(items(w, "GID").isEmpty() && items(w, "GEL").isEmpty());
    EXPECT_EQ(text_of(w, "ADSOY"), "Başka Birim") << "the selection goes on";
    type(w, "SIC_NUM", "33");
    press(w, "BBUL");
    EXPECT_EQ(text_of(w, "ADSOY"), "Ayrılan Kişi");
    EXPECT_EQ(text_of(w, "UNV_ADI"), "");
    EXPECT_EQ(text_of(w, "ABD_ADI"), "");
  });
}

// The first part runs as a user of unit 99/2, who may take any number, and the second as a user of
// unit 5. The inner block ends the first prompts object, so the messages of the two parts do not
// mix.
TEST_F(AskbirScreen, TheStaffRuleOfATypedNumber) {
  {
    ui::ScriptedPrompts prompts;
    run([&](forms::FormWindow* w) {
      type(w, "SIC_NUM", "777");
      press(w, "BBUL");
      EXPECT_EQ(text_of(w, "ADSOY"), "Başka Birim") << "unit 99/2 takes any number";
    });
    EXPECT_EQ(prompts.texts(), QStringList{"Askerlik kaydı bulunamadı..."});
  }
  unit_user(5, 0);
  ui::ScriptedPrompts prompts;
  run([&](forms::FormWindow* w) {
    enter(w, "SIC_NUM", "32");
    EXPECT_EQ(text_of(w, "ADSOY"), "Berk Can");
    type(w, "SIC_NUM", "777");
    // The refusal comes without a single statement, and the window keeps person 32 in both the
    // name and the number.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BBUL"); }));
    EXPECT_EQ(text_of(w, "ADSOY"), "Berk Can");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.45[32]-");
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Bu personel sizin bölümünüze kayıtlı değil.."});
}

TEST_F(AskbirScreen, ThePersonPopup) {
  std::vector<std::pair<QString, qint64>> opened;
  for (const frame::PersonEntry& e : frame::person_entries()) {
    const QString procedure = QString::fromUtf8(e.procedure);
    // Each person screen is replaced by one that notes its name and number. The procedure is
    // captured by value, because the loop variable is gone when the screen opens.
    frame::register_screen(procedure, [&opened, procedure](frame::ScreenContext&, qint64 n) { opened.push_back({procedure, n}); });
  }
  // Opens a new window on each call, so the number is empty every time. The menu choice is queued
  // before the press that shows the menu.
  auto choose = [&](const QString& caption) {
    run([&](forms::FormWindow* w) {
      choose_in_next_menu(caption);
      press(w, "BPOP");
    });
  };
  choose("Kadro");
  EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"qpr", 0}})) << "an empty number opens without a person";
  opened.clear();
  // With no number typed, these four open nothing, unlike Kadro, which opens with 0.
  for (const char* caption : {"Kadro defteri", "Görev", "Istifa", "Izin"}) choose(caption);
  EXPECT_TRUE(opened.empty());
  QString programs(frame::Rights::programs, '1');
  // Flags are counted from 1 and the string from 0, so flag 212 is index 211. With it off, Kadro
  // opens nothing and gives no message either.
  programs[211] = '0';  // flag 212
  QString hak(frame::Rights::groups * 4, '1');
  state.rights = frame::Rights::from_strings(&hak, &programs);
  ui::ScriptedPrompts prompts;
  choose("Kadro");
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(prompts.texts().isEmpty());
  run([&](forms::FormWindow* w) {
    enter(w, "SIC_NUM", "100001");
    // Leads to the same document as the BWORD button, under a name made of the number and the
    // person's name.
    choose_in_next_menu("Yaz");
    press(w, "BPOP");
  });
  EXPECT_TRUE(QFile::exists(output_folder() + "asksevk-100001-Ali Yılmaz.docx"));
}

TEST_F(AskbirScreen, TheDocument) {
  ui::ScriptedPrompts prompts;
  run([&](forms::FormWindow* w) {
    enter(w, "SIC_NUM", "100001");
    pick_index(w, "GEL", 1);
    pick_index(w, "NER1", 1);
    // Zero statements: the letter is filled from what the selection has already put in the window.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
  });
  const QString file = output_folder() + "asksevk-100001-Ali Yılmaz.docx";
  ASSERT_TRUE(QFile::exists(file)) << prompts.texts().join("|").toStdString();
  QString error;
  const QString fields =
      field_lines(letter::filled_fields(file, &error)).replace(QString::number(QDate::currentDate().year()), "YYYY");
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  EXPECT_EQ(fields, golden_text("tests/fixtures/forms/askbir/fields.txt"));
  const letter::Footer footer = letter::filled_footer(file);
  EXPECT_EQ(footer.text, golden_text("tests/fixtures/forms/askbir/footer.txt"));
  EXPECT_EQ(footer.size, 10);
  look_at(file, output_folder());

  // A letter of the same name is replaced only after a yes.
  auto ekbas = [&] {
    for (const auto& [name, value] : letter::filled_fields(file))
      if (name == "ekbas") return value;
    return QStringLiteral("none");
  };
  // No has to come first: it must leave the letter written above, whose ekbas is "EK :". Yes then
  // replaces it with a letter without an attachment, whose ekbas is blank. In the other order the
  // old value would be gone before No was tried.
  for (ui::Answer a : {ui::Answer::No, ui::Answer::Yes}) {
    ui::ScriptedPrompts again({a});
    run([&](forms::FormWindow* w) {
      enter(w, "SIC_NUM", "100001");
      type(w, "EK", "");
      press(w, "BWORD");
    });
    ASSERT_FALSE(again.texts().isEmpty());
    EXPECT_TRUE(again.texts()[0].endsWith(" zaten var. Yerine yenisi yazılsın mı?")) << again.texts()[0].toStdString();
    EXPECT_EQ(ekbas().trimmed(), a == ui::Answer::No ? "EK :" : "") << int(a);
  }
}

TEST_F(AskbirScreen, ThePrintedPage) {
  SessionPrinter printer;
  QTemporaryDir dir;
  const QString pdf = dir.path() + "/askbir.pdf";
  // The printer is pointed at a PDF file before the window opens, so BYAZ writes a file the test
  // can read.
  printer.to_pdf(pdf);
  ui::ScriptedPrompts prompts;
  run([&](forms::FormWindow* w) {
    enter(w, "SIC_NUM", "100001");
    pick_index(w, "GEL", 1);
    // BDOSYA draws the page into RESIM10 without asking the database again; BYAZ then prints.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BDOSYA"); }));
    EXPECT_FALSE(child<QLabel>(w, "RESIM10")->pixmap().isNull());
    press(w, "BYAZ");
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
  ASSERT_TRUE(QFile::exists(pdf));
  // Without the Poppler tools the text cannot be taken out of the PDF, so the test ends once the
  // file is known to exist.
  if (!have_poppler()) return;
  // Runs of blanks and line breaks become one blank, so a phrase is found even where the page
  // wraps it.
  const QString page = pdf_page_text(pdf, 1).simplified();
  for (const char* t : {"Sicil No", ": 100001", "Ad Soyad", ": Ali Yılmaz", "Birimi", ": Anatomi",
                        "gün 88 sayılı yazısı ekte gönderilmiştir", "Bilgilerinizi ve gereğini rica ederim.",
                        "B.30.2.VLM-903.45[100001]-", "Ek : Milli Savunma Bakanlığı Yazısı ( 1 Sayfa )"})
    EXPECT_TRUE(page.contains(QString::fromUtf8(t))) << t << "\n" << page.toStdString();
  QDir().mkpath("screenshots");
  QProcess::execute("pdftoppm", {"-png", "-r", "60", pdf, "screenshots/askbir-page"});
}

// Holds the form's declaration against the template in the state's folder; the checker's report is
// the failure message.
TEST_F(AskbirScreen, TheTemplatePassesTheChecker) {
  const letter::Check c = letter::check_form(forms::askbir_form(), state.template_folder);
  EXPECT_TRUE(c.ok()) << letter::check_report({c}).toStdString();
}

}  // namespace
