/*
 * Checks the identity card window opened by kimidabo and the list of printed cards kept inside it.
 * People found by find_card_people become rows through card_rows; card_pages turns rows into
 * cards, while printed_entry and printed_card_sheet turn them into a worksheet. In the window a
 * find comes first, then BAS1 and BHAZIR for the pages, or a chosen row and BELST for the list.
 * That list is separate from the result of the find and outlives it. The three people of the
 * fixture differ in unit depth and in being active, so that the rules can be told apart.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSpinBox>

#include "cards/identity_cards.h"
#include "cards/printed_card_sheet.h"
#include "platform/report/page_view.h"
#include "tests/support/card_records.h"
#include "tests/support/page_texts.h"
#include "tests/support/photos.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace cards;

namespace {

class PrintedCards : public CardRecords {
 protected:
  void SetUp() override {
    CardRecords::SetUp();
    add_unit(6, 0, 0, "Rektörlük", 1, 1);
    add_unit(6, 1, 0, "Personel Daire Başkanlığı", 2, 1);
    add_unit(7, 0, 0, "Genel Sekreterlik", 3, 1);
    add_title(250, "Memur");
    add_title(255, "Bilgisayar İşletmeni");
    add_title(260, "Şef");
    // The login's title range takes in the three titles added above, so a find in the window is
    // limited by unit and activity rather than by title.
    state.report.UNV1 = 200;
    state.report.UNV2 = 299;
  }
  // A person with a cadre record: cadre title, duty title and duty unit.
  void staff(qint64 sic, const QString& first, const QString& surname, int kad_unv, int gor_unv,
             std::array<int, 2> duty, bool active = true) {
    // The record is filled field by field because the cards also print the identity document
    // number and the place and date of birth.
    schema::Pnk p;
    p.SIC_NUM = sic;
    p.PER_ADI = first;
    p.SOY_ADI = surname;
    p.TC_NUM = QString::number(30000000000 + sic);
    p.SER_NUM = "A12B345678";
    p.NUF_NUM = "4567";
    p.DOG_YER = "Sivas";
    p.DOG_TAR = QDate(1975, 4, 9);
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
    // The first triple holds the main unit alone and the second adds the sub-unit. A 0 means none,
    // as for person 124 with {7, 0}.
    add_card_cadre({sic, kad_unv, gor_unv, {duty[0], 0, 0}, {duty[0], duty[1], 0}}, active);
  }
  // 123 with a sub-unit, 124 without one, 125 a leaver.
  void three_people() {
    // Cadre title and duty title differ for each person, so swapping the two columns would show in
    // every expected row.
    staff(123, "Ayşe", "Kaya", 250, 260, {6, 1});
    staff(124, "Bora", "Tan", 255, 250, {7, 0});
    staff(125, "Cengiz", "Öz", 260, 255, {6, 1}, false);
    load_lists();
  }
  // With a number the search finds that person even after they have left, as with 125. With 0 the
  // unit and title ranges decide, and only active staff come back.
  CardFound find(qint64 sic) {
    CardSearch s;
    s.sic_num = sic;
    s.FAK1 = 1;
    s.FAK2 = 99;
    s.UNV1 = 200;
    s.UNV2 = 299;
    s.titles_allowed = kimidabo_decl().titles_allowed;
    CardFound f;
    // The result is assigned inside the counted call, so the statement limit covers exactly this
    // search and the rows can still be used afterwards.
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { f = find_card_people(t.db(), s); })) << sic;
    EXPECT_EQ(f.code, 0);
    return f;
  }
  std::vector<CardRow> rows_of(const CardFound& f) {
    return card_rows(f.people, CardNames(state.code_lists.get()), kimidabo_row);
  }
  // Joins the six fields under test into one string, so that a mismatch shows the whole row at
  // once.
  static QString line(const CardRow& r) {
    return QStringList{r[F::SIC_NUM], r[F::KAD_UNV], r[F::GOR_UNV], r[F::HIZ_ADI], r[F::BOL_ADI], r[F::SER_NUM]}.join("|");
  }
  static ui::ListBox* card_list(QDialog* d) { return child<ui::ListBox>(d, "KIMLIKLISTE"); }
  static ui::ListBox* printed_list(QDialog* d) { return child<ui::ListBox>(d, "LST"); }
  // Reads the eight columns as the user sees them. Two entries for the same card give equal
  // strings, which lets the tests check duplicates and order together.
  static QStringList entries(QDialog* d) {
    QStringList out;
    ui::ListModel* m = printed_list(d)->list();
    for (int i = 0; i < m->size(); ++i) {
      QStringList cells;
      for (int c = 0; c < 8; ++c) cells << m->display_text(i, c);
      out << cells.join("|");
    }
    return out;
  }
};

TEST_F(PrintedCards, TheRowsTakeTitlesWithoutDrAndTheUnitTwiceWithoutASubUnit) {
  three_people();
  struct Case {
    qint64 sic;
    const char* line;
  };
  // Numbers are padded to six digits behind the prefix, so 123 becomes VLM - 000123. Person 124
  // has no sub-unit, and the main unit fills both unit columns.
  const Case cases[] = {
      {123, "VLM - 000123|Memur|Şef|Rektörlük|Personel Daire Başkanlığı|A12B345678"},
      {124, "VLM - 000124|Bilgisayar İşletmeni|Memur|Genel Sekreterlik|Genel Sekreterlik|A12B345678"},
      {125, "VLM - 000125|Şef|Bilgisayar İşletmeni|Rektörlük|Personel Daire Başkanlığı|A12B345678"},  // a leaver
  };
  for (const Case& c : cases) {
    const std::vector<CardRow> rows = rows_of(find(c.sic));
    ASSERT_EQ(rows.size(), 1u) << c.sic;
    EXPECT_EQ(line(rows[0]), c.line) << c.sic;
  }
  EXPECT_EQ(rows_of(find(123))[0][F::NUF_NUM], "4567");
  // Titles above 200 are searched: the range finds the active staff in unit order.
  QStringList found;
  // Person 125 has a title inside the range but is no longer active and so is missing. Unit 6
  // comes before unit 7.
  for (const CardRow& r : rows_of(find(0))) found << r[F::SIC_NUM];
  EXPECT_EQ(found, QStringList({"VLM - 000123", "VLM - 000124"}));
}

TEST_F(PrintedCards, TheFontSizeTakesTheSixFrontLinesOnlyAndTheyAreCutAt50) {
  three_people();
  with_screen([](frame::ScreenContext& c) { kimidabo(c); }, [&](QDialog* d) {
    auto* size = child<QSpinBox>(d, "FOSI");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->value(), 8);
    EXPECT_EQ(QString("%1-%2").arg(size->minimum()).arg(size->maximum()), "6-20");
    // Set to a value that no other line uses, as the rest are printed at 8 or 12 points. It has to
    // be set before BHAZIR, which makes the pages measured below.
    size->setValue(10);
    press(d, "BBUL");
    ASSERT_EQ(card_list(d)->list()->size(), 2);
    press(d, "BAS1");
    press(d, "BHAZIR");
    auto* view = d->findChild<report::PageView*>();
    // Two people found, one page each; the texts are then read from the first page, which is the
    // card of person 123.
    ASSERT_EQ(view->count(), 2);
    const std::vector<PageText> texts = page_texts(view->pages(), 0);
    const QStringList front = {"ÜN.SİC.NO / OFF.REG.NO : VLM - 000123", "ADI / NAME : Ayşe", "SOYADI / SURNAME : Kaya",
                               "UNVANI / TITLE : Memur", "GÖREVİ / POSITION : Şef", "BİRİMİ / DEPT. : Rektörlük"};
    const QStringList eight = {"VELMORA ÜNİVERSİTESİ", "İDARİ PERSONEL KİMLİK KARTI", "ADMINISTRATIVE STAFF IDENTIFICATION",
                               "DOĞUM YERİ / YILI : Sivas  - 09/04/1975", "NÜFUS CÜZDAN SERİ - NO : A12B345678"};
    // A text that is not on the page gives -1, which fails each size check instead of passing
    // unnoticed.
    auto points_of = [&](const QString& s) {
      for (const PageText& p : texts)
        if (p.text.trimmed() == s) return p.points;
      return -1.0;
    };
    for (const QString& s : front) EXPECT_NEAR(points_of(s), 10, 0.05) << s.toStdString();
    // The heading is the one fixed line at 12 points, so it is checked alone and mid(1) leaves it
    // out of the lines expected at 8.
    EXPECT_NEAR(points_of("VELMORA ÜNİVERSİTESİ"), 12, 0.05);
    for (const QString& s : eight.mid(1)) EXPECT_NEAR(points_of(s), 8, 0.05) << s.toStdString();
  });
  // A position edited past its width prints its first 50 characters with the label.
  CardRow row = rows_of(find(123)).at(0);
  // The label with its separator takes 20 characters, so 40 more make 60. The cut at 50 leaves 30
  // of them.
  row[F::GOR_UNV] = QString(40, u'Ş');
  const std::vector<PageText> texts = page_texts(card_pages(kimidabo_decl().layout, {row}, {0}));
  const QString want = "GÖREVİ / POSITION : " + QString(30, u'Ş');
  EXPECT_NE(find_text(texts, want), nullptr);
  EXPECT_EQ(want.size(), 50);
}

TEST_F(PrintedCards, TheListOfPrintedCardsGrowsByTheButtonAndShrinksByF5) {
  three_people();
  // The two photos have different colours, so the image shown can be matched to the entry chosen
  // and not only to its file name.
  ASSERT_TRUE(save_photo(123, Qt::darkGreen));
  ASSERT_TRUE(save_photo(124, Qt::darkRed));
  // Kept for comparison at the end: loading a photo must not change the process's working folder.
  const QString folder = QDir::currentPath();
  with_screen([](frame::ScreenContext& c) { kimidabo(c); }, [&](QDialog* d) {
    EXPECT_EQ(child<QLabel>(d, "LSTHINT")->text(), "Silmek için listeden satır seçip F5 tuşuna basınız..");
    press(d, "BBUL");
    ASSERT_EQ(card_list(d)->list()->size(), 2);
    press(d, "BELST");
    EXPECT_TRUE(entries(d).isEmpty()) << "no card row chosen";
    click_row(card_list(d), 0);
    // Pressed twice on purpose. The list records printings, so the same card may stand in it more
    // than once.
    press(d, "BELST");
    press(d, "BELST");
    click_row(card_list(d), 1);
    press(d, "BELST");
    const QString ayse = "VLM - 000123|30000000123|Memur|Şef|Ayşe|Kaya|Rektörlük|Personel Daire Başkanlığı";
    const QString bora = "VLM - 000124|30000000124|Bilgisayar İşletmeni|Memur|Bora|Tan|Genel Sekreterlik|Genel Sekreterlik";
    EXPECT_EQ(entries(d), QStringList({ayse, ayse, bora}));

    // The delete goes by position, not by content: of ayse, ayse, bora only the second row is
    // removed.
    click_row(printed_list(d), 1);
    key(printed_list(d), Qt::Key_F5);
    EXPECT_EQ(entries(d), QStringList({ayse, bora})) << "F5 on one of two equal entries leaves the other";

    // Choosing an entry shows its photo in the page image, by the photo setting.
    auto* image = child<QLabel>(d, "RESIM");
    click_row(printed_list(d), 0);
    EXPECT_EQ(QFileInfo(image->property("photo").toString()).fileName(), "000123.JPG");
    const QImage shown = image->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    // Dark green has a green value of 128, and the limit of 80 leaves room for what JPEG storage
    // and scaling change. The same limit serves for dark red below.
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2).green() > 80, true);
    click_row(printed_list(d), 1);
    EXPECT_EQ(QFileInfo(image->property("photo").toString()).fileName(), "000124.JPG");
    const QImage other = image->pixmap().toImage();
    EXPECT_GT(other.pixelColor(other.width() / 2, other.height() / 2).red(), 80);
    EXPECT_EQ(QDir::currentPath(), folder) << "the photo folder is not made current";

    // The list survives a new find and a preparation; the page comes back with the next page step.
    press(d, "BBUL");
    press(d, "BAS1");
    press(d, "BHAZIR");
    EXPECT_EQ(entries(d).size(), 2);
    click_row(printed_list(d), 0);
    // A page step puts the page back into the image, and the photo property is emptied with it, so
    // the property tells which of the two is showing.
    press(d, "BSONRASAYFA");
    EXPECT_EQ(image->property("photo").toString(), "");
    // An empty index takes the current row away, so that F5 has nothing to act on and both entries
    // must remain.
    printed_list(d)->setCurrentIndex({});
    key(printed_list(d), Qt::Key_F5);
    EXPECT_EQ(entries(d).size(), 2) << "F5 without a chosen entry";
  });
}

TEST_F(PrintedCards, TheSheetOfPrintedCardsCellByCell) {
  three_people();
  // The columns come from the screen's own declaration, so the entries built below have the same
  // fields in the same order as those added with BELST.
  const std::vector<CardColumn>& columns = kimidabo_decl().printed_card_list->columns;
  const QString headings = "A1=\"Sicil No\"\nB1=\"TC No\"\nC1=\"Kadro Unvanı\"\nD1=\"Görev Unvanı\"\nE1=\"Adı \"\n"
                           "F1=\"Soyadı\"\nG1=\"Birimi\"\nH1=\"Bölümü\"";
  {
    // An empty list still gives a sheet with headings, caption and page setup, but no data row.
    const BuiltSheet empty = written_and_read(printed_card_sheet({}));
    EXPECT_EQ(cell_lines(empty.grid), headings);
    EXPECT_EQ(empty.book.caption(), "KİMLİK BASIM LİSTESİ");
    const sheet::Worksheet& ws = empty.book.sheet(1);
    EXPECT_FALSE(ws.gridlines());
    // Columns A to G have set widths, while H reads -1 here; the font checks below also stop at G.
    EXPECT_EQ(sheet_dump(empty.book, nullptr, SheetDump{0, 8, false, false, true}),
              "gridlines 0\npage portrait=0 margins 0 0 0 0 centred 1 0\nwidth A 6\nwidth B 8\nwidth C 20\n"
              "width D 14\nwidth E 14\nwidth F 20\nwidth G 20\nwidth H -1");
    expect_laid_out(ws, {{Laid::font, "A1:G1", 0, "Tahoma"}, {Laid::size, "A1:G1", 7}}, "empty list");
    EXPECT_EQ(ws.font_name_at(2, 1), "") << "only the heading row is formatted";
    EXPECT_EQ(ws.font_name_at(1, 8), "") << "column H keeps the default font";
  }
  std::vector<CardRow> printed;
  // Each person is searched for by number, so exactly one row is expected and at(0) takes it.
  for (qint64 sic : {123, 124}) printed.push_back(printed_entry(rows_of(find(sic)).at(0), columns));
  const BuiltSheet two = written_and_read(printed_card_sheet(printed));
  EXPECT_EQ(cell_lines(two.grid),
            headings +
                "\nA2=\"VLM - 000123\"\nB2=\"30000000123\"\nC2=\"Memur\"\nD2=\"Şef\"\nE2=\"Ayşe\"\nF2=\"Kaya\"\n"
                "G2=\"Rektörlük\"\nH2=\"Personel Daire Başkanlığı\"\n"
                "A3=\"VLM - 000124\"\nB3=\"30000000124\"\nC3=\"Bilgisayar İşletmeni\"\nD3=\"Memur\"\nE3=\"Bora\"\n"
                "F3=\"Tan\"\nG3=\"Genel Sekreterlik\"\nH3=\"Genel Sekreterlik\"");
  EXPECT_TRUE(two.book.sheet(1).value(3, 2).is_text()) << "the TC number keeps its digits as a text";
  // The formatted block grows with the list: row 1 alone when empty, rows 1 to 3 with two entries.
  // Column H stays outside it in both cases.
  expect_laid_out(two.book.sheet(1), {{Laid::font, "A1:G3", 0, "Tahoma"}, {Laid::size, "A1:G3", 7}}, "two entries");
  EXPECT_EQ(two.book.sheet(1).font_name_at(3, 8), "");
}

TEST_F(PrintedCards, TheWindowFitsTheScreen) {
  three_people();
  with_screen([](frame::ScreenContext& c) { kimidabo(c); }, [&](QDialog* d) {
    expect_fits_screen(d);
    EXPECT_LE(d->height(), 690);
    // Fills both lists and prepares the pages, so that the picture shows the window with content
    // in its parts.
    press(d, "BBUL");
    click_row(card_list(d), 0);
    press(d, "BELST");
    click_row(card_list(d), 1);
    press(d, "BELST");
    press(d, "BAS1");
    press(d, "BHAZIR");
    screenshot(d, "kimidabo.png");
  });
}

}  // namespace
