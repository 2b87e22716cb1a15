/*
 * Drives the gen112 and gen113 cadre distribution screens through their buttons and compares the
 * saved sheet, the report pages and the printed PDF with hand-worked counts. Records go into the
 * test database first; then BKABUL computes, BEXCEL saves, and saved_sheet reads the result back
 * as a grid. The output buttons stay disabled until BKABUL has run, so that order matters. The
 * last test opens no screen: it calls the matrix functions directly and bounds the number of SQL
 * statements they send.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "platform/report/page_view.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "reports/cadre/gen112.h"
#include "reports/cadre/gen113.h"
#include "tests/support/office.h"
#include "tests/support/page_texts.h"
#include "tests/support/cadre_records.h"
#include "tests/support/photos.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Gives each test the same small set of units and titles on top of CadreRecords. Tests add only
// cadres, staff and leavers, so the expected rows and totals below depend on the units set up
// here.
class Distribution : public CadreRecords {
 protected:
  void SetUp() override {
    CadreRecords::SetUp();
    // Read once per test, so every entry and leaving date is an offset from the same day.
    today = QDate::currentDate();
    // The last argument sets the display order, not the unit number: Tıp has 1 and Fen 2, so unit
    // 2 stands on row 6 and unit 1 on row 7.
    add_unit(1, 0, 0, "Fen Fakültesi", 2);
    add_unit(1, 1, 0, "Fizik Bölümü", 2);
    add_unit(2, 0, 0, "Tıp Fakültesi", 1);
    add_unit(15, 0, 0, "Yüksekokul", 3);
    add_unit(15, 1, 0, "Yüksekokul Bölümü", 3);
    add_unit(17, 0, 0, "Enstitü", 4);
    add_unit(3, 0, 0, "Kapalı Fakülte", 5);
    // Titles 101 to 109 have their own column pairs, 2-3 up to 18-19. Title 110 appears in the
    // gen112 lists but in no pair, and 111 appears in neither.
    for (int title = 101; title <= 111; ++title) add_title(title, "Ünvan " + QString::number(title), "GİH");
    // Unit 3 becomes inactive, which drops it from gen112 while gen113 still lists it. A failure
    // here ends SetUp and the test body does not run.
    ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Fhiz::def()) + " SET AKT = 0 WHERE ANA_H = 3"), 0);
    load_lists();
  }
  QDate today;
  ui::ScriptedPrompts prompts;
};

// Main units in display order: Tıp (2), Fen (1), 15, 17, Kapalı (3, inactive, not in gen112).
constexpr int tip_row = 6, fen_row = 7, totals_row = 10;

// Runs one open screen through each source of the filled count: the cadre book with and without
// article 35, then the staff records by cadre place and by duty place.
TEST_F(Distribution, Gen112RawLayerFromTheBookOrTheRecords) {
  // The book gives 2 filled and 1 empty here, and 1 filled under article 35 in the sub-unit. Fen
  // is therefore 2 + 1 = 3 filled, or 3 - 1 = 2 less article 35, with 1 empty.
  add_fkad(1, 0, 101, 1, 5, 2, 1);
  add_fkad(1, 1, 101, 2, 5, 1, 0, 1);  // a sub-unit's cadre counts in its main unit
  // Cadre unit comes before duty unit. Person 41 belongs to Fen by cadre and to Tıp by duty, so
  // Tıp/Fen changes from 1/2 to 2/1 when the place changes.
  add_staff(41, 1, 2, 101, 101);
  add_staff(42, 1, 1, 101, 101);
  add_staff(43, 2, 2, 101, 101);
  add_staff(44, 2, 2, 101, 101, {}, {}, 2);  // not working: never counted
  with_screen([](frame::ScreenContext& c) { cadre::gen112(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "   DERECESİZ DOLU - BOŞ, DOLU, BOŞ DAĞILIM ( 96 - gen112 )");
    for (const char* out : {"BEXCEL", "BYAZ", "BSS", "BOS"}) EXPECT_FALSE(child<QWidget>(d, out)->isEnabled()) << out;
    struct Case {
      const char* what;
      std::vector<const char*> presses;
      int tip, fen;  // filled counts of title 101
    };
    // The cases are cumulative because the dialog stays open: each one starts from the buttons the
    // previous one left pressed. Reordering them changes the expected counts.
    const Case cases[] = {
        {"book less article 35", {}, 0, 2},
        {"book without article 35", {"MD35"}, 0, 3},
        {"records by cadre place", {"BOSS_2"}, 1, 2},
        {"records by duty place", {"OO_2"}, 2, 1},
        {"article 35 plays no part then", {"MD35"}, 2, 1},
    };
    for (const Case& c : cases) {
      for (const char* p : c.presses) press(d, p);
      press(d, "BKABUL");
      press(d, "BEXCEL");
      const sheet::Grid g = saved_sheet("gen112");
      EXPECT_EQ(g.text(tip_row, 1), "Tıp Fakültesi") << c.what;
      EXPECT_EQ(g.text(fen_row, 1), "Fen Fakültesi") << c.what;
      EXPECT_EQ(g.text(totals_row, 1), "TOPLAM .:") << c.what << ": the inactive unit is left out";
      EXPECT_EQ(g.number(tip_row, first(101)), c.tip) << c.what;
      EXPECT_EQ(g.number(fen_row, first(101)), c.fen) << c.what;
      EXPECT_EQ(g.text(fen_row, first(101) + 1), "1") << c.what << ": empty from the book";
      EXPECT_EQ(g.number(totals_row, 2), c.tip + c.fen) << c.what << ": the totals";
      EXPECT_EQ(g.text(5, 2), "D") << c.what;
    }
    EXPECT_TRUE(child<QWidget>(d, "BEXCEL")->isEnabled());
  });
}

// Checks the 28 days up to today, both ends included, by placing people on day 28 and day 29. It
// then follows the same people from the lists into the two other layers of the sheet.
TEST_F(Distribution, Gen112StartersLeaversAndTheResult) {
  add_fkad(2, 0, 102, 1, 9, 3, 1);
  for (qint64 sic : {51, 52, 53, 54, 55, 56, 57, 58}) add_person(sic, QString::number(sic) + "000000000", "Ad", "Soyad");
  add_staff(51, 2, 2, 102, 102, today, {});                           // entered today
  add_staff(52, 1, 1, 101, 103, today.addDays(-40), today.addDays(-28));  // cadre taken on the first day, counted under 103
  add_staff(53, 1, 1, 101, 101, today.addDays(-3), today.addDays(-2));   // both inside: listed once
  add_staff(54, 1, 1, 101, 101, today.addDays(-29), {});              // a day before the range
  add_staff(55, 1, 1, 111, 101, today, {});                           // not an academic duty title
  add_staff(56, 1, 1, 110, 110, today, {});                           // listed, in no pair
  add_leaver(61, today.addDays(-1), 102, 2);
  add_leaver(62, today.addDays(-28), 102, 2);
  add_leaver(63, today, 110, 1);                 // listed, in no pair
  add_leaver(64, today, 111, 1);                 // left out
  add_leaver(65, today, 0, 0, false);            // no leaver's record
  add_leaver(66, today.addDays(-29), 102, 2);    // outside
  with_screen([](frame::ScreenContext& c) { cadre::gen112(c); }, [&](QDialog* d) {
    press(d, "BKABUL");
    auto* starters = child<ui::ListBox>(d, "BASLISTE");
    auto* leavers = child<ui::ListBox>(d, "AYRLISTE");
    // Starters 51, 52, 53 and 56 remain; 54 is a day too early and 55 has duty title 111. Leavers
    // 61, 62, 63 and 65 remain; 64 has title 111 and 66 is a day too early.
    EXPECT_EQ(text_of(d, "KISI1"), "4");
    EXPECT_EQ(text_of(d, "KISI2"), "4");
    const auto* bar = child<QProgressBar>(d, "PB");
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(bar->value(), bar->maximum()) << "the finished run shows its bar at the end";
    std::vector<qint64> listed;
    for (int i = 0; i < starters->list()->size(); ++i) listed.push_back(starters->list()->row(i).value(0).toLongLong());
    // The list follows the unit number, not the display order: the people of unit 1 come before 51
    // of unit 2, although Tıp stands above Fen in the sheet.
    EXPECT_EQ(listed, (std::vector<qint64>{52, 53, 56, 51})) << "in main-unit order";
    std::vector<QString> leaver_titles, leaver_units;
    for (int i = 0; i < leavers->list()->size(); ++i) {
      leaver_titles.push_back(leavers->list()->display_text(i, 2));
      leaver_units.push_back(leavers->list()->display_text(i, 5));
    }
    // Person 65 has no leaver's record, so dashes stand in for title and unit, and the row sorts
    // to the front.
    EXPECT_EQ(leaver_titles.front(), "----");
    EXPECT_EQ(leaver_units.front(), "--------");
    EXPECT_EQ(starters->list()->display_text(0, 1), "") << "the same cadre title shows no earlier one";
    click_header(starters->header(), 0);
    EXPECT_EQ(starters->list()->row(0).value(0).toLongLong(), 51) << "sorted on the registry number";
    click_header(starters->header(), 11);
    EXPECT_EQ(starters->list()->row(0).value(0).toLongLong(), 51) << "the last columns sort nothing";
    click_header(starters->header(), 6);
    EXPECT_EQ(starters->list()->row(0).value(0).toLongLong(), 52) << "the main unit's column sorts too";
    ASSERT_TRUE(save_photo(53));
    // Row 1 is person 53 only because of the sort on column 6 just before. Clicking 52 afterwards
    // shows that the earlier photo is cleared.
    click_row(starters, 1);
    EXPECT_TRUE(child<ui::PhotoControl>(d, "FOTO")->has_photo());
    click_row(starters, 0);
    EXPECT_FALSE(child<ui::PhotoControl>(d, "FOTO")->has_photo());

    // BKABUL is not pressed again: switching the layer must refresh both the sheet and the report
    // from the figures already computed.
    press(d, "DOP_2");
    press(d, "BEXCEL");
    sheet::Grid g = saved_sheet("gen112");
    EXPECT_EQ(g.text(5, 2), "Ayr");
    EXPECT_EQ(g.text(5, 3), "Baş");
    EXPECT_EQ(g.number(tip_row, first(102)), 2) << "leavers";
    EXPECT_EQ(g.number(tip_row, first(102) + 1), 1) << "starters";
    EXPECT_EQ(g.number(fen_row, first(103) + 1), 1) << "under the cadre title";
    EXPECT_EQ(g.number(fen_row, first(101) + 1), 1);
    // Columns 20 and 21 add up the title pairs. Leavers 61 and 62 make 2; starters 51, 52 and 53
    // make 3, while 56 is listed but has no pair to count in.
    EXPECT_EQ(g.number(totals_row, 20), 2) << "title 110 and the leaver without a record in no pair";
    EXPECT_EQ(g.number(totals_row, 21), 3);
    const auto texts = page_texts(child<report::PageView>(d, "")->pages());
    EXPECT_TRUE(find_text(texts, "Ayr  Bas")) << "the report follows the layer at once";

    screenshot(d, "gen112_lists.png");
    press(d, "DOP_3");
    child<QTabWidget>(d, "SHEET1")->setCurrentIndex(1);
    screenshot(d, "gen112_result.png");
    press(d, "BEXCEL");
    g = saved_sheet("gen112");
    // The book has 3 filled and 1 empty, with 2 leavers and 1 starter. Filled becomes 3 + 2 - 1 =
    // 4 and empty 1 + 1 - 2 = 0, which the sheet leaves blank; the pair still sums to 4.
    EXPECT_EQ(g.number(tip_row, first(102)), 4);
    EXPECT_EQ(g.text(tip_row, first(102) + 1), "") << "1 + 1 - 2";
    EXPECT_TRUE(find_text(page_texts(child<report::PageView>(d, "")->pages()), "D    B"));
  });
}

// Units 15 and 17 get large figures of 7 so that any leak into a row or the totals would show at
// once.
TEST_F(Distribution, Gen113LevelsLeaveOutUnits15And17) {
  // SER and KUL are the fifth and sixth arguments. Fen has 4 + 2 = 6 and 1 + 2 = 3 as a main unit,
  // but 4 and 2 are separate SER rows when every unit is listed.
  add_fkad(1, 0, 101, 1, 4, 1, 0);
  add_fkad(1, 1, 101, 1, 2, 2, 0);
  add_fkad(15, 0, 101, 1, 7, 7, 0);
  add_fkad(15, 1, 102, 1, 7, 7, 0);
  add_fkad(17, 0, 101, 1, 7, 7, 0);
  add_staff(71, 1, 2, 101, 101, {}, {}, 2);  // every record counts, working or not
  add_staff(72, 1, 1, 101, 101, {}, {}, 1, 1);
  add_staff(73, 15, 15, 101, 101);
  struct Case {
    const char* what;
    const char* level;
    const char* source;
    std::vector<QString> names;  // the sheet's rows, totals last
    std::vector<int> ser, kul;   // title 101 of each row
  };
  // SER stays at 6 in total whatever the source, since only KUL switches to the staff records.
  // There 71 and 72 make 2, and 73 in unit 15 is left out.
  const Case cases[] = {
      {"main units, the book", "PIPI_1", "OO_1", {"Tıp Fakültesi", "Fen Fakültesi", "Kapalı Fakülte", "TOPLAM .:"}, {0, 6, 0, 6}, {0, 3, 0, 3}},
      {"main units, cadre place", "PIPI_1", "OO_2", {"Tıp Fakültesi", "Fen Fakültesi", "Kapalı Fakülte", "TOPLAM .:"}, {0, 6, 0, 6}, {0, 2, 0, 2}},
      {"main units, duty place", "PIPI_1", "OO_3", {"Tıp Fakültesi", "Fen Fakültesi", "Kapalı Fakülte", "TOPLAM .:"}, {0, 6, 0, 6}, {1, 1, 0, 2}},
      {"every unit, exact places", "PIPI_3", "OO_2", {"Tıp Fakültesi", "Fen Fakültesi", "Fizik Bölümü", "Kapalı Fakülte", "TOPLAM .:"},
       {0, 4, 2, 0, 6}, {0, 1, 1, 0, 2}},
  };
  for (const Case& c : cases) {
    // Each case opens a fresh screen, so no choice carries over from the case before.
    with_screen([](frame::ScreenContext& ctx) { cadre::gen113(ctx); }, [&](QDialog* d) {
      EXPECT_EQ(d->windowTitle(), "   DERECESİZ SER - KUL  DAĞILIM ( 97 - gen113 )");
      press(d, c.level);
      press(d, c.source);
      press(d, "BKABUL");
      press(d, "BEXCEL");
      const sheet::Grid g = saved_sheet("gen113");
      for (size_t i = 0; i < c.names.size(); ++i) {
        const int row = 6 + int(i);
        EXPECT_EQ(g.text(row, 1), c.names[i]) << c.what;
        EXPECT_EQ(g.number(row, 2), c.ser[i]) << c.what << " " << c.names[i].toStdString();
        EXPECT_EQ(g.number(row, 3), c.kul[i]) << c.what << " " << c.names[i].toStdString();
      }
      // A blank cell below the totals proves that no further unit was written.
      EXPECT_EQ(g.text(6 + int(c.names.size()), 1), "") << c.what;
      EXPECT_EQ(g.text(5, 2), "SER");
      // The zero rows are in the sheet but not in the report.
      const auto texts = page_texts(child<report::PageView>(d, "")->pages());
      EXPECT_FALSE(find_text(texts, "Kapalı Fakülte")) << c.what;
      // Tıp has no SER in any case, so its row is all zero unless KUL is 1, as by duty place. Only
      // the zero rows must be missing from the report.
      EXPECT_FALSE(find_text(texts, "Tıp Fakültesi") && c.kul[0] == 0) << c.what;
      EXPECT_TRUE(find_text(texts, "Fen Fakültesi")) << c.what;
      EXPECT_TRUE(find_text(texts, "TOPLAM .:")) << c.what;
      EXPECT_EQ(text_of(d, "DURUM"), "SUTUN TOPLAMI");
      screenshot(d, "gen113.png");
    });
  }
}

// Covers the one-faculty level with nothing chosen, with an excluded unit and with a real faculty,
// then checks the sheet's footer and layout directly.
TEST_F(Distribution, Gen113OneFacultyAndItsSheet) {
  add_fkad(1, 1, 105, 1, 3, 0, 0);
  add_code(70, 1, "Birinci & satır   ");
  add_code(70, 2, "  İkinci");
  add_code(70, 3, "Üçüncü ");
  with_screen([](frame::ScreenContext& ctx) { cadre::gen113(ctx); }, [&](QDialog* d) {
    press(d, "PIPI_2");
    press(d, "BKABUL");
    // The expected page count comes from an empty matrix, so the check holds however many pages
    // the heading takes.
    EXPECT_EQ(page_texts(child<report::PageView>(d, "")->pages()).size(),
              page_texts(cadre::gen113_pages(cadre::CountMatrix(cadre::academic_shape()))).size())
        << "no faculty chosen: the heading only";
    pick_row(d, "ANA", 15);
    press(d, "BKABUL");
    press(d, "BEXCEL");
    EXPECT_EQ(saved_sheet("gen113").text(6, 1), "TOPLAM .:") << "unit 15 is left out here too";
    pick_row(d, "ANA", 1);
    press(d, "BKABUL");
    press(d, "BEXCEL");
  });
  // Reads the sheet of the last BEXCEL, saved with unit 1 chosen.
  const sheet::Grid g = saved_sheet("gen113");
  EXPECT_EQ(g.text(6, 1), "Fen Fakültesi");
  EXPECT_EQ(g.text(7, 1), "Fizik Bölümü");
  EXPECT_EQ(g.number(7, first(105)), 3);
  EXPECT_EQ(g.text(6, first(105)), "") << "the faculty's own cadres only";
  EXPECT_EQ(g.text(8, 1), "TOPLAM .:");
  EXPECT_EQ(g.text(4, 10), "OKUTMAN");
  frame::Lookups lookups(t.db(), state.code_lists.get());
  // Each code line is trimmed and the three are joined with three spaces. The ampersand is doubled
  // because a single one starts a formatting code in a sheet footer.
  EXPECT_EQ(cadre::gen113_footer(lookups), "Birinci && satır   İkinci   Üçüncü") << "the section prints the & as itself";
  cadre::CountMatrix m(cadre::academic_shape());
  const sheet::Workbook book = cadre::gen113_workbook(m, "f", QDate(2024, 1, 2));
  EXPECT_EQ(book.sheet().width_of(1), 19);
  EXPECT_NEAR(book.sheet().width_of(19), 3.1, 1e-9);
  EXPECT_NEAR(book.sheet().width_of(21), 4.2, 1e-9);
  EXPECT_EQ(book.sheet().style_at(6, 1).font_size, 7);
  EXPECT_EQ(book.sheet().page().left_footer, "f");
}

// The two screens print at different moments: gen113 at once, closing itself, and gen112 only when
// it is left.
TEST_F(Distribution, PrintingOnTheChosenPrinter) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  for (int i = 0; i < 120; ++i) add_unit(20 + i, 0, 0, "Birim " + QString::number(i), 10 + i);
  // Every added unit needs a cadre, because zero rows are left out of the report and the pages
  // would stay too few.
  for (int i = 0; i < 120; ++i) add_fkad(20 + i, 0, 101, 1, 1, 1, 0);
  QTemporaryDir dir;
  SessionPrinter keep;
  keep.to_pdf(dir.filePath("gen113.pdf"));  // as a Ctrl+Y choice before "Kabul"
  int pages = 0;
  bool closed = false;
  with_screen([](frame::ScreenContext& ctx) { cadre::gen113(ctx); }, [&](QDialog* d) {
    EXPECT_EQ(printer_choice_title(child(d, "PIPI_1")), "Yazıcı Seçimi ( Kabul tuşundan önce yapılmalıdır..)");
    press(d, "BKABUL");
    pages = child<report::PageView>(d, "")->count();
    EXPECT_EQ(text_of(d, "TOSA"), QString::number(pages) + " - 1");
    press(d, "BYAZ");
    closed = !d->isVisible();
  });
  EXPECT_TRUE(closed) << "printing ends the screen";
  // With a single page, the comparison with the PDF could not show that all the pages were
  // printed.
  ASSERT_GE(pages, 2);
  EXPECT_EQ(pdf_page_count(dir.filePath("gen113.pdf")), pages);

  // gen112 prints when it is left, the pages shown then: the layer chosen after the mark.
  keep.to_pdf(dir.filePath("gen112.pdf"));
  with_screen([](frame::ScreenContext& ctx) { cadre::gen112(ctx); }, [&](QDialog* d) {
    press(d, "BKABUL");
    press(d, "BYAZ");
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(QFile::exists(dir.filePath("gen112.pdf")));
    press(d, "DOP_2");
    // Counted after the layer change and before leaving, since these are the pages that go to the
    // printer.
    pages = child<report::PageView>(d, "")->count();
    press(d, "BIPTAL");
  });
  EXPECT_EQ(pdf_page_count(dir.filePath("gen112.pdf")), pages);
}

// Guards against a query per unit or per person: the same work over 400 more units may not send
// more statements than over the few.
TEST_F(Distribution, SameStatementsForFewAndManyUnits) {
  add_fkad(1, 0, 101, 1, 1, 1, 0);
  cadre::CountMatrix m(cadre::academic_shape(3));
  auto all = [&] {
    // The lookups are built anew in each run, so the second run cannot profit from what the first
    // one's object had read.
    frame::Lookups lookups(t.db(), state.code_lists.get());
    const cadre::Gen112Choice c{today.addDays(-28), today, 2, 1, true};
    const auto s = cadre::fill_starters(t.db(), lookups, c.from, c.to);
    const auto l = cadre::fill_leavers(t.db(), lookups, c.from, c.to);
    cadre::gen112_matrix(t.db(), c, s, l, m);
    for (int source = 1; source <= 3; ++source) cadre::gen113_matrix(t.db(), {3, 0, source}, m);
  };
  const qint64 few = statements_of(t.db(), all);
  for (int i = 0; i < 400; ++i) {
    add_unit(200 + i, 0, 0, "Birim " + QString::number(i), 10 + i);
    add_fkad(200 + i, 0, 101 + i % 9, 1, 2, 1, 1);
    add_staff(1000 + i, 200 + i, 200 + i, 101 + i % 9, 101 + i % 9, today, {});
    add_leaver(5000 + i, today, 101 + i % 9, 200 + i);
  }
  load_lists();
  // This runs the lambda again over the larger data and refills m, which the next check relies on.
  EXPECT_TRUE(sends_at_most(t.db(), few, all));
  // The last fill lists every unit: Tıp, Fen, Fizik and Kapalı plus the 400 new ones, without 15
  // and 17. It proves that the added rows were really read.
  EXPECT_EQ(m.unit_rows(), 404);
}

}  // namespace
