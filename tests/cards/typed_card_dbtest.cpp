/*
 * Checks the cards whose fields are typed in by hand, both as prepared pages and through their
 * windows. A declaration looked up by procedure name drives it all: prepare_typed_card sets the
 * typed values on pages, typed_photo_file picks the photo, and the window is opened through the
 * screen registry or run_typed_card. The fixture points the photo folder at a temporary directory
 * and can send the session's printer into a PDF file. No person is stored, as the cards work from
 * typed values alone. In a window BHAZIRLA has to come before BYAZ, which prints only what has
 * been prepared.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cmath>

#include "cards/typed_card_pictures.h"
#include "cards/typed_cards.h"
#include "frame/screen_registry.h"
#include "platform/report/page_view.h"
#include "platform/sys/settings.h"
#include "platform/ui/photo.h"
#include "tests/support/office.h"
#include "tests/support/own_settings.h"
#include "tests/support/page_texts.h"
#include "tests/support/photos.h"
#include "tests/support/rights.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using cards::TypedValues;

namespace {

// An unknown name is recorded as a failure, yet the caller still gets a valid, empty declaration
// and need not test for null. It is static because a reference to it is returned.
const cards::TypedCardDecl& decl(const char* procedure) {
  const cards::TypedCardDecl* s = cards::typed_card(QString::fromLatin1(procedure));
  if (!s) ADD_FAILURE() << "no card " << procedure;
  static const cards::TypedCardDecl none;
  return s ? *s : none;
}

class TypedCards : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(photos.isValid());
    // Stored with its closing slash; the paths expected in the photo test are built in the same
    // form.
    ASSERT_TRUE(sys::set_setting(sys::key::photo_folder, photos.path() + "/"));
    whole_university_clerk(state);
    // SetUp runs before each test of the suite, but the flag lives as long as the process, so the
    // cards are registered only once.
    static bool registered = false;
    if (!registered) cards::register_typed_cards();
    registered = true;
  }
  frame::ScreenContext context() { return {t.db(), state, nullptr}; }
  // The session's printer writes into a PDF file, not there yet; its name.
  QString print_to_pdf() {
    printer.to_pdf(out.filePath("card.pdf"));
    return out.filePath("card.pdf");
  }
  // Opens a card's window as the menu does and runs `steps` in it.
  void run(const char* procedure, const std::function<void(QDialog*)>& steps) {
    auto ctx = context();
    // The steps have to be in place before open_screen brings the window up. The reject() after
    // them closes it, so a test need not press a cancel button itself.
    on_next_dialog([&](QDialog* d) {
      steps(d);
      d->reject();
    });
    ASSERT_TRUE(frame::open_screen(QString::fromLatin1(procedure), ctx));
  }
  // Members are built from top to bottom and destroyed in reverse, so the settings are there
  // before the folders, the database and the login state, and outlast them.
  OwnSettings settings;
  SessionPrinter printer;
  QTemporaryDir out;
  QTemporaryDir photos;
  TestDb t;
  frame::LoginState state;
};

// ---------------------------------------------------------------- the printed card

struct Placed {
  const char* procedure;
  const char* typed;  // use label of the typed field ("" for a fixed text)
  const char* value;  // as typed
  const char* text;   // as the card prints it
  int x, y, h;        // the place on the page, thousandths of an inch
};

// Places are the layout's, moved by their band's offset and, on the back, by the front's height.
const Placed placed[] = {
    {"kimbas3", "SIC_NUM", "VLM - 01234", "VLM - 01234", 2302, 1521, 167},
    {"kimbas3", "PER_ADI", "Ayşe Gül", "Ayşe Gül", 1969, 635, 177},
    {"kimbas3", "HIZ_ADI", "Fen Fakültesi", "Fen Fakültesi", 1750, 1344, 177},
    {"kimbas3", "SAYFAX", "123456", "12345", 1187, 3020, 146},
    {"kimbas3", "SER_NUM", "ABCDEFGHIJ", "ABCDEF", 1854, 3427, 146},
    {"kimbas3", "CUZ_NUM", "A01-123456", "A01-123456", 885, 3145, 146},
    {"kimbas4", "SIC_NUM", "1234", "1234", 2271, 1479, 167},
    {"kimbas4", "", "", "2001", 417, 1979, 200},
    {"kimbas4", "SAYFA", "123456", "12345", 1187, 3020, 146},
    {"kimbas4", "CUZ_NUM", "B12-987654", "B12-987654", 864, 3145, 146},
    {"kimbas4", "EME_NUM", "1234567890", "1234567890", 843, 3291, 146},
    {"kimbas4", "SER_NUM", "ZYXWVUTSRQ", "ZYXWVU", 1854, 3427, 146},
    {"okd", "OGRNO", "20251234567", "20251234567", 697, 1375, 177},
    {"okd", "DOG_TAR", "05/06/2001", "05/06/2001", 2322, 1375, 167},
    {"okd", "MAH_KOY", "Yenimahalle Köyü Üst", "Yenimahalle Köy", 2531, 2614, 146},
    {"mogbas", "PER_ADI", "Hans", "Hans", 1948, 781, 146},
    {"mogbas", "", "", "MİSAFİR ÖĞRETİM GÖREVLİSİ", 1177, 385, 167},
    {"mogbas", "", "", "2025-2026", 2614, 531, 135},
    {"gisbas", "DOG_YER_YIL", "Velmora 1980", "DOĞUM YERİ / YILI  : Velmora 1980", 146, 2843, 140},
    {"gisbas", "SAYFA", "12", "CİLT  : 7    SAYFA  : 12    KÜTÜK  : 34", 146, 3468, 140},
    {"gisbas", "NUF_NUM", "K12345", "NÜFUS CÜZDAN SERİ NO  : K12345", 146, 3625, 140},
    {"gisbas", "VER_NUM", "222", "VAT.NUM : 111VER.DAİ.NO. : 222", 146, 3937, 140},
    {"gisbas", "SIC_NUM", "1234567890123456", "1234567890123456", 2198, 1969, 146},
    {"gisbas", "", "", "GEÇİCİ İŞÇİ KİMLİK KARTI", 1156, 427, 167},
    {"iscibas", "KAY_NUM", "K-9", "VERİLİŞ TARİHİ  : 01.02.2003     KAYIT NO  : K-9", 146, 3781, 140},
    {"iscibas", "VAT_NUM", "12345678901", "NÜFUS CÜZDAN NO  : N77    VATANDAŞLIK NO  : 12345678901", 146, 3625, 140},
    {"iscibas", "KAN_GUR", "0 Rh+", "KAN GRUBU   : 0 Rh+", 146, 3937, 140},
    {"iscibas", "", "", "İŞÇİ KİMLİK KARTI", 1458, 427, 167},
    {"hasbas", "ALAN1", "Hemşire", "Hemşire", 1114, 1281, 188},
    {"hasbas", "", "", "HASTANESİ", 1552, 521, 229},
    {"tipbas", "ALAN2", "Başhekim Yardımcısı", "Başhekim Yardımcısı", 1114, 1635, 188},
    {"tipbas", "", "", "TIP FAKÜLTESİ", 573, 500, 229},
    {"tekno", "FIRMA", "Velmora Yazılım A.Ş.", "Velmora Yazılım A.Ş.", 1073, 1229, 146},
    {"erasmus", "PAS_NUM", "P1234567", "P1234567", 1021, 1031, 146},
    {"erasmus", "PER_ADI", "Anna Katharina Schmidt-Holzmannstalk", "Anna Katharina Schmidt-Holzmannstal", 1021, 760,
     146},
    {"erasmus", "", "", "ÖĞRENCİ NO / Student Number", 146, 1698, 167},
    {"arkabos", "", "", "BU KART KİMLİK ", 865, 812, 198},
    {"arkabos", "", "", "YERİNE GEÇMEZ", 854, 1104, 229},
};

// The rest of a card's fields, so the composed lines have their other parts.
TypedValues others(const QString& procedure) {
  // A printed line may join several fields. The line for SAYFA, for example, reads CİLT 7, SAYFA
  // 12, KÜTÜK 34, so the first and last values must be present when only SAYFA is under test.
  if (procedure == "gisbas") return {{"CILT", "7"}, {"KUTUK", "34"}, {"VAT_NUM", "111"}};
  if (procedure == "iscibas") return {{"VER_TAR", "01.02.2003"}, {"NUF_NUM", "N77"}};
  return {};
}

TEST_F(TypedCards, EveryFieldPrintsAtItsPlaceCutToItsField) {
  // The date goes in as an argument, so the expected texts, such as 2025-2026 on mogbas, hold on
  // whatever day the test runs.
  const QDate in_2025(2025, 3, 1);
  for (const QString& procedure : cards::typed_card_procedures()) {
    // The temporary byte array lasts until the end of this statement, which is long enough: decl
    // uses the name only for the lookup and returns a declaration that does not depend on it.
    const cards::TypedCardDecl& s = decl(procedure.toLatin1().constData());
    TypedValues typed = others(procedure);
    // All typed values of a card go in together, so one prepared page serves all its rows in the
    // table. Rows with an empty field name are fixed texts and add nothing. Several values are
    // longer than their field on purpose: 123456 in SAYFA of kimbas4 prints as 12345, and the 36
    // characters of the erasmus name are cut to 35.
    for (const Placed& p : placed)
      if (procedure == p.procedure && *p.typed) typed.insert(p.typed, QString::fromUtf8(p.value));
    const report::Pages pages = cards::prepare_typed_card(s, typed, in_2025);
    ASSERT_EQ(pages.count(), 1) << procedure.toStdString();  // front and back on one card page
    const auto texts = page_texts(pages);
    QString pdf_text;
    // Hides the fixture's member of the same name, so each card writes into a folder of its own.
    QTemporaryDir out;
    // If the PDF cannot be written, the text stays empty and the comparisons below fail. They are
    // skipped only when poppler is missing.
    if (have_poppler() && report::write_pdf(pages, out.filePath("card.pdf")))
      pdf_text = pdf_page_text(out.filePath("card.pdf"), 1).simplified();
    for (const Placed& p : placed) {
      if (procedure != p.procedure) continue;
      const QString want = QString::fromUtf8(p.text);
      const PageText* at = find_text(texts, want);
      // Stops the test here, because the lines below read through the pointer.
      ASSERT_TRUE(at) << p.procedure << " " << p.text;
      // The horizontal place may be off by 15 thousandths of an inch at most.
      EXPECT_NEAR(at->at.x(), p.x, 15) << p.procedure << " " << p.text;
      EXPECT_GE(at->at.y(), p.y) << p.procedure << " " << p.text;
      // The text may start anywhere within its field's height plus 60. With y 1521 and h 167 that
      // means from 1521 to 1748.
      EXPECT_LE(at->at.y(), p.y + p.h + 60) << p.procedure << " " << p.text;
      // Runs of spaces are reduced to one on both sides, because text taken out of a PDF need not
      // keep the spacing of the layout.
      if (have_poppler())
        EXPECT_TRUE(pdf_text.contains(want.simplified()))
            << p.procedure << " " << p.text << " in " << pdf_text.toStdString();
    }
  }
}

TEST_F(TypedCards, OkdPlacesNoFieldFillsPrintBlank) {
  // PER_ADI is the counter-check: as it prints, the absence of the other three values cannot come
  // from an empty page.
  const TypedValues typed{{"SIC_NUM", "12345"}, {"KAN_GUR", "A Rh+"}, {"EME_NUM", "E-55"}, {"PER_ADI", "Can"}};
  const auto texts = page_texts(cards::prepare_typed_card(decl("okd"), typed, QDate(2025, 1, 1)));
  EXPECT_TRUE(find_text(texts, "Can"));
  for (const char* unpaired : {"12345", "A Rh+", "E-55"}) EXPECT_FALSE(find_text(texts, unpaired)) << unpaired;
}

// ---------------------------------------------------------------- photos

TEST_F(TypedCards, PhotoFileFollowsEachMembersRule) {
  const QString folder = photos.path() + "/";
  struct Case {
    const char* procedure;
    const char* typed;
    QString file;  // empty: no photo
  };
  // The kimbas cards take the number after the prefix and pad it to six digits, so 1234 and 01234
  // lead to the same file. The hasbas and tipbas cards use the text as the file name: 01234 keeps
  // its five digits, spaces at the end are dropped and spaces in front are kept.
  const Case cases[] = {
      {"kimbas3", "VLM - 01234", folder + "001234.JPG"},
      {"kimbas3", "VLM - 1234", folder + "001234.JPG"},
      {"kimbas3", "VLM - abcde", ""},
      {"kimbas4", "1234", folder + "001234.JPG"},
      {"okd", "20251", folder + "020251.JPG"},
      {"mogbas", "7", folder + "000007.JPG"},
      {"erasmus", "abc", ""},  // not a number: nobody's photo rather than six zeros
      {"erasmus", "123456", folder + "123456.JPG"},
      {"hasbas", "123  ", folder + "123.JPG"},
      {"hasbas", "01234", folder + "01234.JPG"},
      {"tipbas", "  7", folder + "  7.JPG"},
      {"tekno", "../ab", ""},  // a typed name stays inside the photo folder
      {"tekno", "", ""},
  };
  for (const Case& c : cases) {
    const cards::TypedCardDecl& s = decl(c.procedure);
    // Each declaration names the field that decides the photo, so the same call serves cards with
    // a number and cards with a free file name.
    EXPECT_EQ(cards::typed_photo_file(s, {{s.photo_field, c.typed}}), c.file) << c.procedure << " '" << c.typed << "'";
  }
  EXPECT_EQ(cards::typed_photo_file(decl("arkabos"), {}), QString());
}

// The colour in the middle of the card's photo area.
QColor photo_colour(const report::Pages& pages, QPoint centre_mils) {
  // The page is drawn at one pixel for ten thousandths of an inch, 860 by 500 pixels, and the
  // point looked at is divided by the same ten. A centre of (567, 1301) is thus read at pixel (57,
  // 130).
  const QSize size(8604 / 10, 5000 / 10);
  return report::page_image(pages, 0, size).pixelColor(centre_mils / 10);
}

TEST_F(TypedCards, PhotoFillsItsAreaAndAMissingOneLeavesItEmpty) {
  ASSERT_TRUE(save_photo(1234, Qt::red));
  // Saved under its literal name, because hasbas looks for 123.JPG and not for a number padded to
  // six digits.
  ASSERT_TRUE(save_picture(photos.filePath("123.JPG"), Qt::blue));
  // The sums come to (567, 1301) and (583, 1437) in thousandths of an inch. If a layout moves its
  // photo area, these have to move with it.
  const QPoint kimbas_photo(63 + 504, 646 + 655), hasbas_photo(31 + 104 + 448, 854 + 583);
  EXPECT_GT(photo_colour(cards::prepare_typed_card(decl("kimbas4"), {{"SIC_NUM", "1234"}}, {}), kimbas_photo).red(),
            200);
  // No file exists for this number. The area must stay white, and the rest of the card is prepared
  // all the same.
  EXPECT_EQ(photo_colour(cards::prepare_typed_card(decl("kimbas4"), {{"SIC_NUM", "4321"}}, {}), kimbas_photo),
            QColor(Qt::white));
  EXPECT_GT(photo_colour(cards::prepare_typed_card(decl("hasbas"), {{"FOT_NUM", "123  "}}, {}), hasbas_photo).blue(),
            200);
  EXPECT_EQ(photo_colour(cards::prepare_typed_card(decl("hasbas"), {{"FOT_NUM", "124"}}, {}), hasbas_photo),
            QColor(Qt::white));
}

// Needs no fixture, since it reads only declarations and built-in pictures. The photo item is left
// out because its picture comes from a file that depends on what was typed. A layout naming a
// picture that cannot be drawn fails here, with the card and the name in the message.
TEST(TypedCardPictures, EveryPictureALayoutNamesIsDrawn) {
  for (const QString& procedure : cards::typed_card_procedures())
    for (const report::Band& b : cards::typed_card(procedure)->bands)
      for (const report::Item& i : b.items)
        if (i.kind == report::ItemKind::picture && i.field != cards::photo_item_field)
          EXPECT_FALSE(cards::typed_card_picture(i.field).isNull())
              << procedure.toStdString() << " " << i.field.toStdString();
}

// ---------------------------------------------------------------- the window

TEST_F(TypedCards, PrintBeforePrepareSendsNoPage) {
  const QString file = print_to_pdf();
  run("kimbas3", [&](QDialog* d) {
    // Nothing has been prepared yet, so this press must not create the file. The second press,
    // after BHAZIRLA, is the one that prints.
    press(d, "BYAZ");
    EXPECT_FALSE(QFileInfo::exists(file));
    type(d, "PER_ADI", "Ayşe");
    press(d, "BHAZIRLA");
    press(d, "BYAZ");
  });
  ASSERT_TRUE(QFileInfo::exists(file));
  if (have_poppler()) EXPECT_EQ(pdf_page_count(file), 1);
}

// One card's expectation for BTEKRAR: the labels whose text stays, the text that SIC_NUM goes back
// to if it has one, and the field that holds the focus afterwards. Fields that are not named must
// come out empty.
struct Repeat {
  const char* procedure;
  std::vector<const char*> kept;
  const char* reset_to;  // the registry-number field after the repeat, or null
  const char* focus;
};

TEST_F(TypedCards, RepeatKeepsExactlyItsFields) {
  const Repeat cases[] = {
      {"kimbas3", {"UNVAN", "GOREV", "HIZ_ADI"}, "VLM - ", "SIC_NUM"},
      {"okd", {"OGRNO", "BOLADI", "BIRADI", "DOG_TAR", "SIC_NUM", "OGRSNF"}, nullptr, "OGRNO"},
  };
  for (const Repeat& c : cases) {
    const cards::TypedCardDecl& s = decl(c.procedure);
    run(c.procedure, [&](QDialog* d) {
      // Text fields get an x and the first three letters of their label, so UNVAN becomes xUNV;
      // the other kinds get 12. No field is left empty, which makes a cleared one visible.
      for (const cards::TypedField& f : s.fields)
        type(d, f.label,
             f.kind == cards::TypedKind::text ? QStringLiteral("x") + f.label.left(3) : QStringLiteral("12"));
      press(d, "BHAZIRLA");
      // The repeat moves the focus, which is read back below, so the window is made the active one
      // first.
      d->activateWindow();
      press(d, "BTEKRAR");
      for (const cards::TypedField& f : s.fields) {
        const bool kept =
            std::find_if(c.kept.begin(), c.kept.end(), [&](const char* k) { return f.label == k; }) != c.kept.end();
        QString want =
            kept ? (f.kind == cards::TypedKind::text ? QStringLiteral("x") + f.label.left(3) : QStringLiteral("12"))
                 : QString();
        // Overrides the empty text expected for a field that is not kept: on kimbas3 the number
        // goes back to its prefix, ready for the next person. On okd reset_to is null and SIC_NUM
        // keeps what was typed.
        if (c.reset_to && f.label == "SIC_NUM") want = c.reset_to;
        EXPECT_EQ(text_of(d, f.label), want) << c.procedure << " " << f.label.toStdString();
      }
      // Checked before the pointer is used in the next line.
      ASSERT_TRUE(d->focusWidget());
      EXPECT_EQ(d->focusWidget()->objectName(), c.focus) << c.procedure;
      // The prepared card stays until the next prepare.
      EXPECT_EQ(child<report::PageView>(d, "SAYFA1")->count(), 1);
    });
  }
}

TEST_F(TypedCards, SteppingLeavesTheTypedRegisterPageAlone) {
  const QString file = print_to_pdf();
  run("gisbas", [&](QDialog* d) {
    type(d, "CILT", "3");
    // On this card SAYFA is a typed field. Stepping through the pages must not write the page
    // number into it, and the number has to reach the print unchanged.
    type(d, "SAYFA", "12");
    type(d, "KUTUK", "45");
    press(d, "BHAZIRLA");
    auto* view = child<report::PageView>(d, "SAYFA1");
    press(d, "BSS");  // from the last page round to the first
    press(d, "BOS");
    EXPECT_EQ(view->page(), 1);
    EXPECT_EQ(text_of(d, "SAYFA"), "12");
    press(d, "BYAZ");
  });
  ASSERT_TRUE(QFileInfo::exists(file));
  if (have_poppler()) EXPECT_TRUE(pdf_page_text(file, 1).simplified().contains("CİLT : 3 SAYFA : 12 KÜTÜK : 45"));
  // Parts left empty keep their labels and spacing, so the composed line still prints as a whole
  // when only one of its three fields is filled.
  const auto texts = page_texts(cards::prepare_typed_card(decl("gisbas"), {{"SAYFA", "12"}}, {}));
  EXPECT_TRUE(find_text(texts, "CİLT  :     SAYFA  : 12    KÜTÜK  : "));
}

TEST_F(TypedCards, TwoAreaCardsShowTheSecondPageBelow) {
  // The staff card's front and back share one page; a card whose bands need two
  // pages shows the second in the lower area.
  cards::TypedCardDecl tall = decl("kimbas3");
  // The declaration was copied, so the shared one keeps its heights. Two bands of 3000 come to
  // 6000, more than the page height of 5000 used in photo_colour, and the card runs on to a second
  // page.
  for (report::Band& b : tall.bands) b.height = 3000;
  frame::ScreenContext ctx = context();
  // The changed declaration is not in the registry, so run() cannot open it. The handler is set
  // here and closes the window itself.
  on_next_dialog([&](QDialog* d) {
    press(d, "BHAZIRLA");
    EXPECT_EQ(child<report::PageView>(d, "SAYFA1")->page(), 1);
    EXPECT_EQ(child<report::PageView>(d, "SAYFA2")->page(), 2);
    d->reject();
  });
  cards::run_typed_card(tall, ctx);
  run("kimbas3", [&](QDialog* d) {
    press(d, "BHAZIRLA");
    EXPECT_EQ(child<report::PageView>(d, "SAYFA1")->page(), 1);
    // The unchanged card fits on one page, so the lower area must hold no page at all rather than
    // a second copy of the first.
    EXPECT_EQ(child<report::PageView>(d, "SAYFA2")->count(), 0);
  });
}

TEST_F(TypedCards, MedicalCardShowsThePhotoInTheWindow) {
  ASSERT_TRUE(save_picture(photos.filePath("123.JPG"), Qt::blue));
  run("tipbas", [&](QDialog* d) {
    type(d, "FOT_NUM", "123");
    press(d, "BHAZIRLA");
    EXPECT_FALSE(child<QLabel>(d, "FOTO")->pixmap().isNull());
    // There is no file for 999. The photo of the previous person must be cleared, or it would
    // appear beside somebody else's data.
    type(d, "FOT_NUM", "999");
    press(d, "BHAZIRLA");
    EXPECT_TRUE(child<QLabel>(d, "FOTO")->pixmap().isNull());
  });
}

TEST_F(TypedCards, ExchangeCardHintsTheSixDigitNumber) {
  // The hint agrees with the photo rule for this card, where 123456 leads to 123456.JPG.
  run("erasmus", [&](QDialog* d) { EXPECT_EQ(child<QLineEdit>(d, "FOT_NUM")->placeholderText(), "6 haneli rakam"); });
}

TEST_F(TypedCards, PreparingAndPrintingReadsNoTable) {
  // Called for its effect only: BYAZ below then writes into a file and not to a real printer.
  print_to_pdf();
  for (const QString& procedure : cards::typed_card_procedures()) {
    // The limit of 0 covers the whole round of opening, preparing, printing and closing, so a
    // lookup added to any of these steps fails here.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] {
      run(procedure.toLatin1().constData(), [&](QDialog* d) {
        press(d, "BHAZIRLA");
        press(d, "BYAZ");
      });
    })) << procedure.toStdString();
  }
}

TEST_F(TypedCards, WindowsFitTheScreen) {
  for (const QString& procedure : cards::typed_card_procedures())
    run(procedure.toLatin1().constData(), [&](QDialog* d) {
      // Prepared first, so that the size is checked and the picture taken with the card showing in
      // the window.
      press(d, "BHAZIRLA");
      expect_fits_screen(d);
      screenshot(d, procedure + ".png");
    });
}

}  // namespace
