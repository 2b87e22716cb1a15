/*
 * Tests the list of a unit's cadre rows with the persons who hold them: the query, the printed
 * pages and the window, and then the layout of single listing lines without a database. The
 * fixture seeds book rows and holders that lie just inside or outside the title, degree and unit
 * limits. Its run method drives the window and returns the pages as text lines, with the fields of
 * a line joined by " | ". What the window said is kept in the fixture, because the scripted
 * prompts end with the run.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>

#include "platform/report/page_view.h"
#include "platform/text/pictures.h"
#include "reports/cadre/listing.h"
#include "reports/cadre/unit_holders.h"
#include "platform/ui/prompt.h"
#include "tests/support/cadre_records.h"
#include "tests/support/page_lines.h"
#include "tests/support/staff_rows.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Shares its name with the result type, so a test must write cadre::UnitHolders when it means the
// result.
class UnitHolders : public CadreRecords {
 protected:
  void SetUp() override {
    CadreRecords::SetUp();
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 1, 0, "Temel Bilimler");
    add_unit(5, 1, 2, "Anatomi Ana Bilim Dalı");
    add_title(2100, "Müdür");
    add_title(2101, "Şef");
    add_title(2102, "Memur");
    add_title(2103, "Teknisyen");
    add_title(2104, "Hizmetli");
    add_book(book_row(5, 1, 2, 2100, 3, 1, 1, 0));   // below the title range
    // The sixth, seventh, eighth and last arguments come back as the printed counts: 4, 2, 1 and 1
    // read 04 | 02 | 01 | 01.
    add_book(book_row(5, 1, 2, 2101, 3, 4, 2, 1, 0, 1));
    add_book(book_row(5, 1, 2, 2101, 5, 2, 0, 2));   // no holder
    add_book(book_row(5, 1, 2, 2102, 2, 1, 1, 0));   // below the degree range
    // Degree 15 is the upper bound of the range, and 123 shows that a count wider than the two
    // padded digits is printed whole.
    add_book(book_row(5, 1, 2, 2103, 15, 123, 1, 0));
    add_book(book_row(5, 1, 2, 2104, 3, 1, 1, 0));   // above the title range
    add_book(book_row(5, 1, 0, 2101, 3, 1, 1, 0));   // the sub-unit's own cadre
    holder(123456, "Ali", "Yılmaz", {5, 1, 2}, 2101, 3);
    holder(7, "Can", "Öz", {5, 1, 2}, 2101, 4);    // same title, another degree
    holder(8, "Ece", "Ak", {5, 1, 0}, 2101, 3);    // same title and degree, another unit
    holder(9, "Efe", "Kır", {5, 1, 2}, 2103, 15);
    load_lists();
  }
  // Writes a person row and a working cadre row. The degree is set after working_cadre, since
  // unit, title and degree together decide which book row the holder stands under.
  void holder(qint64 sic, const QString& first, const QString& surname, cadre::UnitKey unit, int title, int degree) {
    add_person(sic, QString::number(10000000000 + sic), first, surname);
    schema::Fpkad c = working_cadre(sic, title, unit.ana, unit.alt, unit.abd);
    c.KAD_DER = degree;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // Runs the window with the unit at entry `unit` of HQUE (0 none), titles and degrees.
  QStringList run(int unit, int first, int last, int low, int high, QString* persons = nullptr) {
    QStringList lines;
    ui::ScriptedPrompts prompts;
    with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::gen6_decl()); }, [&](QDialog* d) {
      // HIZ_KOD is picked by position, as entry_of returns it, while the title lists are picked by
      // title code. With 0 the pick is skipped and the list stays on its opening entry.
      if (unit) pick_row(d, "HIZ_KOD", unit);
      pick_row(d, "UNV_ADI1", first);
      pick_row(d, "UNV_ADI2", last);
      child<QSpinBox>(d, "DER1")->setValue(low);
      child<QSpinBox>(d, "DER2")->setValue(high);
      press(d, "BKABUL");
      lines = all_page_lines(child<report::PageView>(d, "")->pages());
      if (persons) *persons = text_of(d, "KISI");
      if (persons) screenshot(d, "gen6.png");
    });
    // Copied before the local prompts object goes out of scope, so that a test can look at the
    // messages after the run.
    said = prompts.texts();
    return lines;
  }
  QStringList said;  // what the last run said
  // The entry of a unit in HQUE, as the window numbers it.
  int entry_of(int ana, int alt, int abd) {
    // The result counts from 1 because run takes 0 as no unit. A unit that is not found fails the
    // test and returns 0, so the run then goes on without a unit.
    const frame::CodeList& q = state.code_lists->HQUE;
    for (int i = 0; i < q.size(); ++i)
      if (q.number(i, "ANA_H") == ana && q.number(i, "ALT_H") == alt && q.number(i, "ABD_H") == abd) return i + 1;
    ADD_FAILURE() << "no unit";
    return 0;
  }
};

// The counts come already joined, as their width varies (04 but 123). The four-value arg fills all
// places in one pass, so a percent sign inside a value is not taken for a place.
QString cadre_line(const char* title, const char* name, const char* degree, const char* counts) {
  return QString("Ünvan ... : | %1 | %2 | Derece.. : | %3 | Ser - Kul - Boş - Bloke .... : | %4")
      .arg(title, name, degree, counts);
}

// Titles 2101 to 2103 and degrees 3 to 15 leave three book rows of this unit. Of the four seeded
// holders 123456 and 9 are printed, hence 2 persons; the row of degree 5 prints although nobody
// holds it.
TEST_F(UnitHolders, CadresOfTheUnitWithTheirHoldersInTheRanges) {
  QString persons;
  const QStringList lines = run(entry_of(5, 1, 2), 2101, 2103, 3, 15, &persons);
  const QStringList expected{
      "T.C.  VELMORA  ÜNİVERSİTESİ",
      "ANA BİLİM DALLARINDAKİ KADROLARDA BULUNAN PERSONELLER",
      text::day_month_year(QDate::currentDate()),
      "Ana Bilim Dalı ......... : | 05 | 01 | 02 | Anatomi Ana Bilim Dalı",
      cadre_line("2101", "Şef", "3", "04 | 02 | 01 | 01"),
      "123456 | Ali Yılmaz",
      // Bounds included; the holder in degree 4 has no row to stand under, 8 is of another unit.
      cadre_line("2101", "Şef", "5", "02 | 00 | 02 | 00"),
      cadre_line("2103", "Teknisyen", "15", "123 | 01 | 00 | 00"),
      "9 | Efe Kır",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(persons, "2") << "the person bands printed";
  EXPECT_TRUE(said.isEmpty()) << said.join("|").toStdString();
}

// The ranges are wide enough for every seeded title and degree, so the empty list can come only
// from the absent unit.
TEST_F(UnitHolders, WithoutAUnitTheCodesAreNoughts) {
  const QStringList lines = run(0, 2100, 2104, 1, 15);
  // An ASSERT, because the next check reads lines[3].
  ASSERT_EQ(lines.size(), 4) << lines.join("\n").toStdString();
  EXPECT_EQ(lines[3], "Ana Bilim Dalı ......... : | 00 | 00 | 00");
  EXPECT_EQ(said, QStringList{"Seçilen birimde bu ünvanlarda personel bulunamadı.."}) << "a run that finds no one says so";
}

// Builds the result by hand and calls gen6_pages directly, so page breaks are tested without
// database or window. Title 7 must print as 007 and free 3 as 03, while the counts left unset
// print as 00.
TEST_F(UnitHolders, PagesReadBackTheirBandsOverSeveralPages) {
  const QDate today(2024, 3, 5);
  const QStringList heading = {"T.C.  VELMORA  ÜNİVERSİTESİ", "ANA BİLİM DALLARINDAKİ KADROLARDA BULUNAN PERSONELLER",
                               "05/03/2024", "Ana Bilim Dalı ......... : | 05 | 01 | 02 | Anatomi"};
  struct Case {
    const char* what;
    int holders;  // of the one cadre row
    bool several_pages;
  };
  const Case cases[] = {{"a cadre row without holders", 0, false}, {"holders past a page", 120, true}};
  for (const Case& c : cases) {
    cadre::UnitHolders list;
    list.unit = {5, 1, 2};
    list.unit_name = "Anatomi";
    cadre::HeldCadre h;
    h.title = 7;
    h.title_name = "Uzman";
    h.degree = 4;
    h.free = 3;
    h.used = 120;
    for (int i = 1; i <= c.holders; ++i) h.holders.push_back({1000 + i, "Kişi " + QString::number(i)});
    list.cadres.push_back(h);
    const report::Pages pages = cadre::gen6_pages(list, today);
    EXPECT_EQ(pages.count() > 1, c.several_pages) << c.what;
    QStringList expected = heading;
    expected << cadre_line("007", "Uzman", "4", "03 | 120 | 00 | 00");
    for (int i = 1; i <= c.holders; ++i) expected << QString("%1 | Kişi %2").arg(1000 + i).arg(i);
    EXPECT_EQ(all_page_lines(pages), expected) << c.what << ": the heading once, then every band in order";
    // Page indexes start at 0, so the loop begins with the second page and the message adds 1.
    for (int p = 1; p < pages.count(); ++p)
      EXPECT_FALSE(page_lines(pages, p).contains(heading[0])) << c.what << ": no heading on page " << p + 1;
  }
}

TEST_F(UnitHolders, OpensOnEntries11And97OfTheTitleList) {
  // 39 titles and the list's blank entry: entry 11 is the tenth title, 97 falls on the last.
  for (int k = 1; k <= 34; ++k) add_title(2200 + k, QString("Ünvan %1").arg(k));
  // Loaded again because the lists from SetUp do not hold the 34 titles just added. The expected
  // codes are then read from the list itself, so the test does not depend on how it is sorted.
  load_lists();
  ASSERT_EQ(state.code_lists->UNVQ.size(), 40);
  const int eleventh = int(state.code_lists->UNVQ.number(10, "KOD"));
  const int last = int(state.code_lists->UNVQ.number(39, "KOD"));
  EXPECT_EQ(cadre::gen6_opening_titles(state.code_lists->UNVQ), std::make_pair(eleventh, last));
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::gen6_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), " İDARİ PERSONELİN, ANA BİLİM DALLARINA GÖRE KADRO DAĞILIMI ( 72 - gen6 )");
    EXPECT_EQ(child<QComboBox>(d, "UNV_ADI1")->currentData().toInt(), eleventh);
    EXPECT_EQ(child<QComboBox>(d, "UNV_ADI2")->currentData().toInt(), last);
    EXPECT_EQ(child<QComboBox>(d, "HIZ_KOD")->currentIndex(), 0) << "no unit at opening";
    EXPECT_EQ(child<QSpinBox>(d, "DER1")->value(), 1);
    EXPECT_EQ(child<QSpinBox>(d, "DER2")->value(), 15);
    EXPECT_EQ(child<QSpinBox>(d, "DER2")->maximum(), 15);
    EXPECT_FALSE(printer_choice_title(d).isEmpty()) << "Ctrl+Y";
  });
}

TEST_F(UnitHolders, TwoStatementsWhateverTheRows) {
  cadre::UnitHoldersChoice choice;
  choice.unit = {5, 1, 2};
  choice.first_title = 2100;
  choice.last_title = 2104;
  cadre::UnitHolders out;
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { ASSERT_EQ(cadre::unit_holders(t.db(), state.code_lists.get(), choice, out), 0); }));
  const qint64 few = out.persons;
  // Every new holder needs a book row to stand under: these rows cover degrees 6 to 14, the same
  // nine that 6 + k % 9 gives. Otherwise the persons would not grow by 30.
  for (int d = 6; d <= 14; ++d) add_book(book_row(5, 1, 2, 2102, d, 1, 1, 0));
  for (int k = 0; k < 30; ++k) holder(200 + k, "Ad", "Soyad", {5, 1, 2}, 2102, 6 + k % 9);
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { ASSERT_EQ(cadre::unit_holders(t.db(), state.code_lists.get(), choice, out), 0); }));
  // The same out served both calls, so the count must be set afresh by each call and not added to.
  EXPECT_EQ(out.persons, few + 30);
  ui::ScriptedPrompts prompts;  // the window's own titles may find no one
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::gen6_decl()); }, [&](QDialog* d) {
    pick_row(d, "HIZ_KOD", entry_of(5, 1, 2));
    // The press alone is counted; the statements sent while the window opens and the unit is
    // picked stay outside.
    EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { press(d, "BKABUL"); }));
  });
}

// The pages clip a text to its rectangle: numbers printed whole must fit theirs.
TEST(Listing, ALineHasRoomForItsNumbersWhole) {
  // One pixel is enough, since the image only lends its resolution to the font metrics: 39370 dots
  // a metre times 0.0254 is 1000 an inch. Text widths then come out in thousandths of an inch, to
  // be compared with the item rectangles.
  QImage mils(1, 1, QImage::Format_RGB32);
  mils.setDotsPerMeterX(39370);  // 1000 dots an inch
  mils.setDotsPerMeterY(39370);
  QFont font(cadre::listing_report().font.family);
  font.setPointSizeF(cadre::listing_report().font.points);
  const QFontMetricsF m(font, &mils);
  const report::Band b = cadre::listing_line({{0, 0, "1234567"}, {8, 0, "40000"}, {14, 0, "7"}});
  for (const report::Item& i : b.items) EXPECT_GE(i.rect.width(), m.horizontalAdvance(i.text)) << i.text.toStdString();
}

}  // namespace

// A list refills one band row by row: each refill must lay out what a new line would,
// whether the band was that line's before, another list's or empty.
TEST(Listing, ARefilledLineIsTheLineMadeAnew) {
  // The order matters, as one band goes through all four rows: filled from empty, refilled with
  // shorter texts, grown to three cells, then cut back to two with one text empty. Leftover items
  // or old rectangles would show in the later rows.
  const std::vector<std::vector<cadre::ListingCell>> rows = {
      {{0, 0, "1234567"}, {8, 3, "ABCDEF"}},
      {{0, 0, "7"}, {8, 3, "XY"}},
      {{0, 0, "42"}, {8, 0, "UZUN BİR AD"}, {30, 2, "Ü"}},
      {{0, 0, ""}, {8, 3, "ABC"}},
  };
  report::Band line;
  for (const auto& cells : rows) {
    cadre::refill_listing_line(line, cells);
    const report::Band made = cadre::listing_line(cells);
    EXPECT_EQ(line.height, made.height);
    // Sizes must agree before the loop indexes both item lists.
    ASSERT_EQ(line.items.size(), made.items.size());
    for (size_t i = 0; i < made.items.size(); ++i) {
      EXPECT_EQ(line.items[i].rect, made.items[i].rect) << i;
      EXPECT_EQ(line.items[i].text, made.items[i].text) << i;
      EXPECT_EQ(line.items[i].kind, made.items[i].kind) << i;
      EXPECT_EQ(line.items[i].align, made.items[i].align) << i;
    }
  }
}
