/*
 * Checks four social security letter screens (hizcethk, sskhizhk, sighiz, ssktah) and the
 * functions that compose their paragraphs. The first test calls those functions directly; the
 * screen tests open a dialog on seeded people, find a person with BBUL, change fields, then press
 * BWORD for a letter or BYAZ for a printed page. A counted find may cost up to three database
 * statements, a counted BWORD or BYAZ none, so the output has to come from what the screen already
 * holds. Saved letters are read back once the dialog has closed, field by field or against golden
 * files.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "forms/form_window.h"
#include "forms/screens.h"
#include "forms/social_security.h"
#include "frame/popup_menu.h"
#include "platform/letter/letter.h"
#include "platform/ui/prompt.h"
#include "tests/support/golden.h"
#include "tests/support/letter_fields.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

// GoogleTest looks for PrintTo in the namespace of the printed type, so this stands outside the
// unnamed namespace below. With it a failed comparison shows readable text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;

namespace {

TEST(SocialSecurityTexts, ComposedParagraphs) {
  // With a 200-character unit the paragraph passes 254 characters, and the check on its last 46
  // characters shows that the end is not cut off. The trailing blanks of the insurance number have
  // to go before the word that follows it.
  const QString long_unit = QString(200, 'U');
  const QString whole = forms::premium_day_paragraph(long_unit, true, "Profesör", "Ali Yılmaz", "SSK1  ", "05.03.2024");
  const QString text = forms::insured_service_text("07.02.2024", "B.13.2.SGK/  ");
  // The text is three paragraphs parted by a blank line, each opening with ten blanks; mid(10) in
  // the cases below drops that indent before comparing or counting.
  const QStringList paragraphs = text.split("\r\n\r\n");
  struct Case {
    const char* what;
    QString got, want;
  } cases[] = {
      {"reference without number", forms::service_record_reference("        "),
       " tarih ve B.13.2.SGK.0.10.03.17/ sayılı yazı."},
      {"reference with number", forms::service_record_reference("12345   "),
       " tarih ve B.13.2.SGK.0.10.03.17/12345 sayılı yazı."},
      {"department suffix", forms::approval_duty_unit("Tıp Fakültesi Anatomi  ", 2), "Tıp Fakültesi Anatomi A.B.D."},
      {"no department, no suffix", forms::approval_duty_unit("Rektörlük  ", 0), "Rektörlük"},
      {"unit without department", forms::premium_day_paragraph("Rektörlük", false, "Memur", "Can Öz", "", "1.2.2024").left(40),
       "Üniversitemiz Rektörlük biriminde Memur "},
      {"a long path keeps the date and closing words", whole.right(46),
       "05/03/2024 tarihli dilekçesi ile bildirmiştir."},
      {"three paragraphs", QString::number(paragraphs.size()), "3"},
      {"date and number in the first", paragraphs.value(0).mid(10).section(" tarih ve ", 1),
       "B.13.2.SGK/ sayılı yazısı ile bildirilmiştir."},
      {"the article paragraph", QString::number(paragraphs.value(1).mid(10).size()), "328"},
      {"each indented ten blanks", paragraphs.value(2), QString(10, ' ') + "Bilgilerinizi ve gereğini rica ederim."},
      {"a date not read stays as typed", forms::slash_date("..../2024 "), "..../2024"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_TRUE(whole.contains(" Anabilim Dalında Profesör olarak görev yapan Ali Yılmaz, SSK1 sigorta")) << whole.toStdString();
  EXPECT_GT(whole.size(), 254);
  EXPECT_TRUE(paragraphs.value(0).contains("Merkezinin 07/02/2024 tarih ve")) << paragraphs.value(0).toStdString();
}

// Fixture for the four screens. The people differ in what is stored about them: 100001 has a
// sub-unit and a department, 32 has no department, 33 has left the cadre, and 44 has a cadre but
// no identity row. The helpers open a screen, find a person and read back the letter or page that
// was made.
class SocialScreens : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    for (int row : {16, 17, 19}) add_code(95, row, QStringLiteral("903.%1").arg(row), QStringLiteral("Konu %1").arg(row));
    add_code(94, 1, "B.30.2.VLM.0.70.71.00/SİGORTA");
    // Table 26 holds the names and table 25 the titles of the same row: row 3 signs hizcethk, row
    // 11 signs ssktah. Row 7 of table 25 carries title and name together and is picked from the AD
    // list.
    add_code(26, 3, "Daire Başkanı Adı");
    add_code(25, 3, "Personel Daire Başkanı");
    add_code(26, 11, "Genel Sekreter Adı");
    add_code(25, 11, "Genel Sekreter");
    add_code(25, 7, "Şube Müdürü", "Seçilen Kişi");
    form_letter_people();
    ASSERT_EQ(t->exec("UPDATE fpkad SET KAD_ALT = 1 WHERE SIC_NUM = 100001"), 0);
    ASSERT_EQ(t->exec("UPDATE pnk SET EME_NUM = '1234', BAG_NUM = 'BK9' WHERE SIC_NUM = 100001"), 0);
    ASSERT_EQ(t->exec("UPDATE fpkad SET GOR_ALT = 1 WHERE SIC_NUM = 32"), 0);
    add_person(33, "33333333330", "Ayrılan", "Kişi");
    // The false marks a cadre no longer held, so 33 has a name but is refused a letter. 44 is the
    // opposite case, a cadre without a person.
    add_cadre(33, 5, 5, 50, false);
    add_cadre(44, 5, 5, 50);  // no identity row
    ASSERT_TRUE(sys::set_setting(sys::key::sgk_number_prefix, "B.13.2.SGK.4.06.17.01/"));
    state.user_number_prefix = "B.30.2.VLM";
    state.POL_ADI = "Olur Veren";
    state.POL_UNV = "Rektör Yardımcısı";
    state.PAD[1] = "Paraf Bir";
    state.PUN[1] = "Şube Müdürü";
    frame::build_popup_menu_texts(state);
    forms::register_screens();
    // Comes after the rows are stored; PremiumDayRequest adds units of its own and therefore calls
    // it again.
    load_lists();
  }
  // The steps are registered before open_screen because they run while the screen is open; reject
  // then closes the dialog. The captured references stay valid because the steps run before this
  // function returns. The cast is unchecked, so procedure must name a screen whose dialog is a
  // FormWindow.
  void run(const char* procedure, const std::function<void(forms::FormWindow*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<forms::FormWindow*>(d));
      d->reject();
    });
    ASSERT_TRUE(frame::open_screen(procedure, ctx));
  }
  void find(forms::FormWindow* w, const QString& n) {
    type(w, "SIC_NUM", n);
    press(w, "BBUL");
  }
  // What the screens said, less the saved-file notes.
  static QStringList said(const ui::ScriptedPrompts& prompts) {
    QStringList out;
    for (const QString& t : prompts.texts())
      if (!t.startsWith("Dosya kaydedildi: ")) out << t;
    return out;
  }
  // Builds the path the screens save under, for example hizcethk-100001-Ali Yılmaz.docx. A letter
  // made before any find has number 0 and an empty name, which gives sighiz-0-.docx.
  QString letter_of(const QString& prefix, const QString& name, qint64 n = 100001) {
    return output_folder() + prefix + "-" + QString::number(n) + "-" + name + ".docx";
  }
  // Answers none for a field the letter does not have, which keeps a missing field apart from a
  // blank one; the blank one comes back as an empty string after trimming.
  QString field(const QString& file, const QString& name) {
    // An unfilled field shows the template's blanks.
    for (const auto& [n, v] : letter::filled_fields(file))
      if (n == name) return v.trimmed();
    return "none";
  }
  // The fields and footer against the goldens of `letter`.
  void expect_goldens(const QString& file, const QString& letter) {
    QString error;
    const QString fields = letter_field_text(file, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(fields, golden_text("tests/fixtures/forms/" + letter + "/fields.txt"));
    EXPECT_EQ(letter::filled_footer(file).text, golden_text("tests/fixtures/forms/askbir/footer.txt"));
    look_at(file, output_folder());
  }
  // Prints the page once at the press and returns its text.
  QString printed(const char* procedure, const std::function<void(forms::FormWindow*)>& steps) {
    // The PDF lives in a temporary folder that goes away when this function returns, so the
    // existence check, the screenshot and the text extraction have to happen before that.
    SessionPrinter printer;
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/" + procedure + ".pdf";
    printer.to_pdf(pdf);
    run(procedure, [&](forms::FormWindow* w) {
      steps(w);
      EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BYAZ"); }));
    });
    if (!QFile::exists(pdf)) {
      ADD_FAILURE() << "no page printed";
      return {};
    }
    // Without the Poppler tools the page cannot be read, and the empty string lets the caller skip
    // its text checks. A page that was not printed at all has already been reported as a failure.
    if (!have_poppler()) return {};
    QDir().mkpath("screenshots");
    QProcess::execute("pdftoppm", {"-png", "-r", "60", pdf, QStringLiteral("screenshots/%1-page").arg(procedure)});
    // simplified() turns line breaks and runs of blanks into single blanks, so a phrase that wraps
    // on the page is still found by contains.
    return pdf_page_text(pdf, 1).simplified();
  }
};

TEST_F(SocialScreens, ServiceRecordFindAndLetter) {
  ui::ScriptedPrompts prompts;
  run("hizcethk", [&](forms::FormWindow* w) {
    EXPECT_EQ(w->windowTitle(), QString(25, ' ') + "SOSYAL GÜVENLİK KURUMU BAŞKANLIĞINA ( 60 - hizcethk )");
    EXPECT_EQ(text_of(w, "AD"), "Daire Başkanı Adı");
    EXPECT_EQ(text_of(w, "UNVAN"), "Personel Daire Başkanı");
    EXPECT_EQ(text_of(w, "ILGI"), " tarih ve B.13.2.SGK.0.10.03.17/  sayılı yazı.") << "room for the number before a find";
    expect_fits_screen(w);
    screenshot(w, "hizcethk.png");
    type(w, "SIC_NUM", "100001");
    EXPECT_TRUE(sends_at_most(t.db(), 3, [&] { press(w, "BBUL"); }));
    EXPECT_EQ(text_of(w, "GOR_HIZ"), "Tıp Fakültesi Temel Bilimler Anatomi");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.19[100001]-");
    EXPECT_EQ(text_of(w, "ILGI"), " tarih ve B.13.2.SGK.0.10.03.17/1234 sayılı yazı.");
    // ILGI and TXT1 are altered by hand so that the next find can show that it composes both
    // again. 32 has no number to show, so nothing stands between the slash and the blank.
    type(w, "ILGI", "01.02.2024" + text_of(w, "ILGI"));
    type(w, "TXT1", "elle");
    find(w, "32");
    EXPECT_EQ(text_of(w, "ILGI"), " tarih ve B.13.2.SGK.0.10.03.17/ sayılı yazı.") << "the typed date goes too";
    EXPECT_TRUE(text_of(w, "TXT1").startsWith("Aşağıda adı, soyadı"));
    // 33 is a leaver: the find keeps the name, blanks the fields checked below and gives the first
    // of the two cadre messages. The BWORD press gives the second and saves nothing.
    find(w, "33");
    EXPECT_EQ(text_of(w, "ADSOY"), "Ayrılan Kişi");
    for (const char* f : {"TC_NUM", "SSK_NUM", "UNV_ADI", "GOR_HIZ", "TXT1"}) EXPECT_EQ(text_of(w, f), "") << f;
    press(w, "BWORD");
    find(w, "44");
    EXPECT_EQ(text_of(w, "GOR_HIZ"), "Tıp Fakültesi");
    EXPECT_EQ(text_of(w, "TC_NUM"), "");
    find(w, "100001");
    type(w, "ILGI", "05.01.2024" + text_of(w, "ILGI"));
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
  });
  EXPECT_EQ(said(prompts), (QStringList{"Kişi kadrosu kayıtlı değil", "Kişi kadrosu kayıtlı değil",
                                          "44 numaralı kişinin nüfus kaydı bulunamadı.."}));
  EXPECT_FALSE(QFile::exists(letter_of("hizcethk", "Ayrılan Kişi", 33))) << "a leaver gets no letter";
  expect_goldens(letter_of("hizcethk", "Ali Yılmaz"), "hizcethk");
}

TEST_F(SocialScreens, InsuredServiceNumberTextAndDistribution) {
  ui::ScriptedPrompts prompts;
  run("sskhizhk", [&](forms::FormWindow* w) {
    EXPECT_EQ(text_of(w, "SGK_SAYI"), "B.13.2.SGK.4.06.17.01/");
    EXPECT_EQ(w->windowTitle(), QString(27, ' ') + "SSK HİZMETİ HAKKINDA (sskhizhk)");
    EXPECT_EQ(text_of(w, "TEXTX"), "") << "no body at opening";
    expect_fits_screen(w);
    screenshot(w, "sskhizhk.png");
    type(w, "SGK_TAR", "07.02.2024");
    find(w, "32");
    EXPECT_EQ(text_of(w, "SGK_SAYI"), "B.13.2.SGK.4.06.17.01/SSK32");
    find(w, "100001");
    EXPECT_EQ(text_of(w, "SGK_SAYI"), "B.13.2.SGK.4.06.17.01/SSK100001") << "one number, the last person's";
    EXPECT_EQ(text_of(w, "AD"), "Olur Veren");
    type(w, "TEXTX", "elle");
    // A body typed by hand lasts until the date is entered again, which recomposes TEXTX from the
    // new date and the current number.
    enter(w, "SGK_TAR", "09.03.2024");
    EXPECT_TRUE(text_of(w, "TEXTX").contains("Merkezinin 09/03/2024 tarih ve B.13.2.SGK.4.06.17.01/SSK100001 sayılı"));
    type(w, "DAG2", "İKİNCİ DAĞITIM");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
    find(w, "44");
    EXPECT_EQ(text_of(w, "TC_NUM"), "10000100010") << "kept without an identity row";
    EXPECT_EQ(text_of(w, "SSK_NUM"), "");
  });
  EXPECT_EQ(said(prompts), QStringList{"44 numaralı kişinin nüfus kaydı bulunamadı.."});
  const QString file = letter_of("sskhizhk", "Ali Yılmaz");
  expect_goldens(file, "sskhizhk");
  const std::vector<letter::FilledBox> boxes = letter::filled_boxes(file);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(QString("%1 %2 %3 %4 %5 %6").arg(boxes[0].left).arg(boxes[0].top).arg(boxes[0].width).arg(boxes[0].height)
                .arg(boxes[0].line).arg(boxes[0].alignment),
            "72 230 470 170 0 both");
  EXPECT_EQ(boxes[0].paragraphs.join("|"), golden_text("tests/fixtures/forms/sskhizhk/textbox.txt"));

  run("sskhizhk", [&](forms::FormWindow* w) {
    find(w, "100001");
    type(w, "DAG1", "BİRİNCİ");
    // This run saves under the same path as the first letter. Yes is queued before the press, and
    // the fields read afterwards show the second letter's values, so the file was replaced.
    prompts.answer_next(ui::Answer::Yes);
    press(w, "BWORD");
  });
  EXPECT_EQ(field(file, "dagitim") + "|" + field(file, "dag1"), "DAĞITIM :|BİRİNCİ");
}

TEST_F(SocialScreens, ApprovalLetterBlocksAndNumber) {
  ui::ScriptedPrompts prompts;
  run("sighiz", [&](forms::FormWindow* w) {
    EXPECT_EQ(w->windowTitle(), QString(32, ' ') + "SİGORTALI HİZMETİ  (sighiz)");
    expect_fits_screen(w);
    screenshot(w, "sighiz.png");
    // Nobody has been found yet, but the letter is still saved, under number 0 and with txt1 and
    // txt2 blank; it is read back after the run.
    press(w, "BWORD");  // before any find
    pick_index(w, "ESAYI", 1);
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70.71.00/S-903.16");
    find(w, "32");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70.71.00/S-903.16[32]-");
    EXPECT_EQ(text_of(w, "GOR_HIZ"), "Tıp Fakültesi Temel Bilimler") << "no department, no suffix";
    // Picking the code again after a find puts a hyphen before the bracket, 903.16-[32]-, whereas
    // a find after the pick gives 903.16[32]-.
    pick_index(w, "ESAYI", 1);
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70.71.00/S-903.16-[32]-");
    find(w, "100001");
    EXPECT_TRUE(sends_at_most(t.db(), 3, [&] { find(w, "100001"); }));
    EXPECT_EQ(text_of(w, "GOR_HIZ"), "Tıp Fakültesi Temel Bilimler Anatomi A.B.D.");
    EXPECT_EQ(text_of(w, "KAD_HIZ"), "Tıp Fakültesi Temel Bilimler");
    pick_row(w, "AD", "Şube Müdürü");
    press(w, "RA");
    type(w, "DAG1", "BİRİNCİ");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
  });
  EXPECT_TRUE(said(prompts).isEmpty()) << said(prompts).join("|").toStdString();
  const QString before = letter_of("sighiz", "", 0);
  EXPECT_EQ(field(before, "txt1") + "|" + field(before, "txt2"), "|");
  EXPECT_EQ(letter::underlined_fields(before), QStringList{}) << "no distribution, underline off";
  const QString file = letter_of("sighiz", "Ali Yılmaz");
  expect_goldens(file, "sighiz");
  EXPECT_EQ(letter::underlined_fields(file), QStringList{"dagbas"});

  run("sighiz", [&](forms::FormWindow* w) {
    find(w, "100001");
    // RA is not pressed in this run, so the title goes into rektora and ounvan stays blank. With
    // RA pressed, the printed page in the next test carries both Rektör a. and the title.
    type(w, "AD", "Ad Verilen");
    type(w, "UNVAN", "Unvan Verilen");
    type(w, "DAG2", "İKİNCİ");
    prompts.answer_next(ui::Answer::Yes);
    press(w, "BWORD");
  });
  EXPECT_EQ(field(file, "oad") + "|" + field(file, "rektora") + "|" + field(file, "ounvan"), "Ad Verilen|Unvan Verilen|");
  EXPECT_EQ(field(file, "dagbas") + "|" + field(file, "dag2"), "|") << "a blank first line leaves the block out";
}

TEST_F(SocialScreens, ApprovalPagePrintedWithTicks) {
  ui::ScriptedPrompts prompts;
  const QString page = printed("sighiz", [&](forms::FormWindow* w) {
    find(w, "100001");
    type(w, "AD", "Ad Verilen");
    type(w, "UNVAN", "Unvan Verilen");
    press(w, "RA");
    type(w, "DAG1", "BİRİNCİ HAT");
    type(w, "DAG2", "İKİNCİ HAT");
    // D2 ticks the second line alone. Both lines have text, so the first line is missing from the
    // page because of its tick and not because it is empty.
    press(w, "D2");
  });
  if (page.isEmpty()) return;
  for (const char* s : {"Sigortalı hizmetinin değerlendirilmesi", "Bilgilerinizi ve gereğini rica ederim.",
                        "Rektör a.", "Unvan Verilen", ": 100001", "Anatomi A.B.D.", "İKİNCİ HAT", "EK :", "Olur", "Cetvel"})
    EXPECT_TRUE(page.contains(QString::fromUtf8(s), Qt::CaseInsensitive)) << s << "\n" << page.toStdString();
  EXPECT_FALSE(page.contains("BİRİNCİ HAT")) << "an unticked line stays off the page";
}

TEST_F(SocialScreens, PremiumDayRequest) {
  ui::ScriptedPrompts prompts;
  add_unit(6, 0, 0, "Çok Uzun Adlı Bir Araştırma ve Uygulama Merkezi Müdürlüğü Bünyesindeki Birim");
  add_unit(6, 3, 0, "Klinik Araştırmalar ve Deneysel Tıp Uygulamaları Koordinatörlüğü Alt Birimi");
  add_person(66, "66666666660", "Uzun", "Yollu");
  add_cadre(66, 6, 6, 50);
  ASSERT_EQ(t->exec("UPDATE fpkad SET GOR_ALT = 3 WHERE SIC_NUM = 66"), 0);
  // The value has five characters with an inner blank. The note shows the field at its full width
  // of eight, so three blanks follow 12 45.
  ASSERT_EQ(t->exec("UPDATE pnk SET EME_NUM = '12 45' WHERE SIC_NUM = 100001"), 0);
  load_lists();
  run("ssktah", [&](forms::FormWindow* w) {
    EXPECT_EQ(w->windowTitle(), QString(25, ' ') + "SİGORTA İŞLERİ TAHSİSLER DAİRESİ (ssktah)");
    expect_fits_screen(w);
    screenshot(w, "ssktah.png");
    type(w, "TARIH", "05.03.2024");
    find(w, "32");
    EXPECT_TRUE(text_of(w, "TXT1").contains("Temel Bilimler biriminde Memur olarak")) << text_of(w, "TXT1").toStdString();
    find(w, "66");
    EXPECT_TRUE(text_of(w, "TXT1").endsWith("05/03/2024 tarihli dilekçesi ile bildirmiştir.")) << "kept whole";
    type(w, "SIC_NUM", "100001");
    EXPECT_TRUE(sends_at_most(t.db(), 3, [&] { press(w, "BBUL"); }));
    EXPECT_TRUE(text_of(w, "TXT1").contains("Anatomi Anabilim Dalında Memur olarak"));
    EXPECT_EQ(text_of(w, "NOT2"), "Emekli sicil numarası : 12 45   ") << "all eight characters";
    EXPECT_EQ(text_of(w, "TXT3").left(5), " 228 ");
    // A picked row fills name and title together. Entering the date afterwards puts the signatory
    // of row 11 back, so the letter below is made with Genel Sekreter Adı and not with the picked
    // person.
    pick_row(w, "AD", "Şube Müdürü");
    EXPECT_EQ(text_of(w, "AD") + "|" + text_of(w, "UNVAN"), "Seçilen Kişi|Şube Müdürü");
    enter(w, "TARIH", "06.03.2024");
    EXPECT_EQ(text_of(w, "AD") + "|" + text_of(w, "UNVAN"), "Genel Sekreter Adı|Genel Sekreter") << "the signatory is reset";
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
    find(w, "66");
    type(w, "NOT1", " ");
    press(w, "BWORD");
  });
  EXPECT_TRUE(said(prompts).isEmpty()) << said(prompts).join("|").toStdString();
  expect_goldens(letter_of("ssktah", "Ali Yılmaz"), "ssktah");
  const QString without = letter_of("ssktah", "Uzun Yollu", 66);
  EXPECT_EQ(field(without, "notbas") + "|" + field(without, "not2"), "|") << "an emptied first note drops the block";
}

// The petition date is read however the clerk types it; one that is no date stops the letter
// and names its field.
TEST_F(SocialScreens, ThePetitionDateIsReadOrRefusedByName) {
  struct Case {
    const char* typed;
    const char* in_letter;  // empty: refused
  };
  // Eight digits are read as day, month and year, and a one-digit day or month gains a zero. 31
  // February does not exist and seven digits are not accepted, so both are refused.
  const Case cases[] = {{"20032028", "20/03/2028"}, {"20.03.2028", "20/03/2028"}, {"5.3.2024", "05/03/2024"},
                        {"31.02.2026", ""},         {"2003202", ""}};
  for (const Case& c : cases) {
    ui::ScriptedPrompts prompts;
    // The cases share one file name. Without the removal, a refused date would find the letter of
    // an earlier case and an accepted one could be checked against an old file.
    QFile::remove(letter_of("ssktah", "Ali Yılmaz"));
    run("ssktah", [&](forms::FormWindow* w) {
      type(w, "TARIH", c.typed);
      find(w, "100001");
      press(w, "BWORD");
    });
    if (*c.in_letter) {
      EXPECT_TRUE(said(prompts).isEmpty()) << c.typed << ": " << said(prompts).join("|").toStdString();
      EXPECT_TRUE(field(letter_of("ssktah", "Ali Yılmaz"), "txt1").contains(QString(c.in_letter) + " tarihli dilekçesi"))
          << c.typed;
    } else {
      EXPECT_TRUE(said(prompts).contains("Tarih hatalı : Dilekçe Tarih")) << c.typed << ": " << said(prompts).join("|").toStdString();
      EXPECT_FALSE(QFile::exists(letter_of("ssktah", "Ali Yılmaz"))) << c.typed << ": no letter with a date not meant";
    }
  }
}

TEST_F(SocialScreens, PremiumDayPagePrinted) {
  ui::ScriptedPrompts prompts;
  const QString page = printed("ssktah", [&](forms::FormWindow* w) {
    type(w, "TARIH", "05.03.2024");
    find(w, "100001");
    type(w, "NER5", "BEŞİNCİ SATIR");
  });
  if (page.isEmpty()) return;
  for (const char* s : {"BEŞİNCİ SATIR", "05/03/2024 tarihli dilekçesi ile bildirmiştir.", "prim ödeme gün sayısının",
                        "228 Sayılı Kanunun", "Genel Sekreter", "NOT:", "Emekli sicil numarası", "T.C. kimlik numarası : 10000100010"})
    EXPECT_TRUE(page.contains(QString::fromUtf8(s))) << s << "\n" << page.toStdString();
}

TEST_F(SocialScreens, TheTemplatesPassTheChecker) {
  // No screen is opened: each form definition is checked directly against the template folder that
  // the fixture's state points to.
  for (const letter::Form& f : {forms::hizcethk_form(), forms::sskhizhk_form(), forms::sighiz_form(), forms::ssktah_form()}) {
    const letter::Check c = letter::check_form(f, state.template_folder);
    EXPECT_TRUE(c.ok()) << letter::check_report({c}).toStdString();
  }
}

}  // namespace
