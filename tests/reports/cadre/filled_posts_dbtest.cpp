/*
 * Checks the filled-post reports gen144 and gen145 from the database to what the user receives. A
 * fixture fills a small university in which the staff rows stand for different counting rules, and
 * the matrix builders turn it into rows of nine title columns and a total. The tests then follow
 * such a matrix into printed pages, a workbook and the two report windows. Most expected figures
 * rest on the same eight staff rows, so a change in SetUp moves them throughout. The last test
 * holds the number of statements down while units and staff grow.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <map>

#include "platform/report/page_view.h"
#include "platform/sheet/reader.h"
#include "reports/cadre/filled_posts.h"
#include "tests/support/office.h"
#include "tests/support/page_texts.h"
#include "tests/support/person_records.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

const QString totals = "TOPLAM ( DOLU ) ..... : ";

// Of the eight staff, gen145 counts 1, 2, 3, 4 and 6, which gives its total of 5; 5 and 8 drop out
// by their unit and 7 by its title. On campus 1 gen144 also loses 4, who is not working, and 6,
// who belongs to campus 2, and ends at 3.
class FilledPosts : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    // The last two arguments are the display order and the campus: Tıp with order 1 is listed
    // before Fen with order 2 although its code is higher, and Dervin alone is on campus 2.
    add_unit(1, 0, 0, "Fen Fakültesi", 2, 1);
    add_unit(1, 1, 0, "Fizik Bölümü", 2, 1);
    add_unit(1, 1, 1, "Fizik ABD", 2, 1);
    add_unit(2, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(86, 0, 0, "Vakıf", 3, 1);
    add_unit(87, 0, 0, "Döner", 3, 1);
    add_unit(89, 1, 0, "Kreş", 3, 1);
    add_unit(5, 0, 0, "Dervin Fakültesi", 4, 2);
    for (int title = 101; title <= 110; ++title) add_title(title, "Ünvan " + QString::number(title));
    // The one row whose duty title (101) and cadre title (102) differ, so it alone tells a count
    // by duty title from a count by cadre title.
    add_staff(1, {1, 0, 0}, 101, 102);
    add_staff(2, {1, 1, 0}, 101, 101);
    add_staff(3, {1, 1, 1}, 103, 103, 1, 1);  // article 35
    add_staff(4, {2, 0, 0}, 101, 101, 2);     // not working
    add_staff(5, {86, 0, 0}, 101, 101);
    add_staff(6, {5, 0, 0}, 101, 101);        // the other university's unit
    add_staff(7, {1, 0, 0}, 110, 110);        // outside the titles
    add_staff(8, {89, 1, 0}, 101, 101);
    load_lists();
  }
  // Places the cadre, not the duty, in the given unit triple. ASSERT_EQ needs a function that
  // returns void, so a failed insert is reported here and not through a status.
  void add_staff(qint64 sic, cadre::UnitKey at, int gor_unv, int kad_unv, int working = 1, int md35 = 0) {
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = working;
    c.KAD_ANA = at.ana;
    c.KAD_ALT = at.alt;
    c.KAD_ABD = at.abd;
    c.GOR_ANA = 2;  // the duty place never decides
    c.GOR_UNV = gor_unv;
    c.KAD_UNV = kad_unv;
    c.MD35 = md35;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // Codes start at 200 and display orders at 10, so these main units follow the fixture's own,
  // whose orders end at 4, and stay clear of the skipped codes 86, 87 and 89.
  void many_units(int n) {
    for (int i = 0; i < n; ++i) add_unit(200 + i, 0, 0, "Birim " + QString::number(i), 10 + i, 1);
  }
  sheet::Grid saved_sheet(const QString& name) {
    sheet::ReadResult r = sheet::read_first_sheet(output_folder() + name + ".xlsx");
    EXPECT_TRUE(r.ok()) << name.toStdString();
    return r.grid;
  }
  ui::ScriptedPrompts prompts;
};

struct Row {
  QString caption;
  qint64 total;
};

// Each case runs one builder over the same data and compares captions, order and totals. The
// choices read: scope (1 main units, 2 one main unit, 3 every unit), the main unit for scope 2,
// the title kind (1 duty, 2 cadre), then for gen144 the campus and whether article 35 is left out.
TEST_F(FilledPosts, ScopesUnitsAndConditions) {
  struct Case {
    const char* what;
    bool academic;
    cadre::ReportChoices choice;
    std::vector<Row> rows;  // the totals row last
    // 0 skips the cell check; otherwise the cell is column title - 101, so 101 looks at column 0.
    int title = 0;          // a title's cell of the first row
    qint64 count = 0;
  };
  using C = cadre::ReportChoices;
  // A main unit sums its tree: Fen's 3 are staff 1, 2 and 3 at three levels, which scopes 2 and 3
  // list as three rows of 1. A unit with nobody counted keeps its row with 0, as Tıp does in
  // gen144, but a skipped unit has no row, so asking for 86 leaves the totals row alone.
  const Case cases[] = {
      {"145 main units over their tree, every status", false, C{1, 0, 1}, {{"Tıp Fakültesi", 1}, {"Fen Fakültesi", 3}, {"Dervin Fakültesi", 1}, {totals, 5}}},
      {"145 by cadre title", false, C{1, 0, 2}, {{"Tıp Fakültesi", 1}, {"Fen Fakültesi", 3}, {"Dervin Fakültesi", 1}, {totals, 5}}, 101, 1},
      {"145 by duty title", false, C{1, 0, 1}, {{"Tıp Fakültesi", 1}, {"Fen Fakültesi", 3}, {"Dervin Fakültesi", 1}, {totals, 5}}, 101, 1},
      {"145 one main unit's own triple first", false, C{2, 1, 1}, {{"Fen Fakültesi", 1}, {"Fizik Bölümü", 1}, {"Fizik ABD", 1}, {totals, 3}}},
      {"145 a skipped main unit", false, C{2, 86, 1}, {{totals, 0}}},
      {"145 every unit", false, C{3, 0, 1}, {{"Tıp Fakültesi", 1}, {"Fen Fakültesi", 1}, {"Fizik Bölümü", 1}, {"Fizik ABD", 1}, {"Dervin Fakültesi", 1}, {totals, 5}}},
      {"144 working staff of the campus", true, C{1, 0, 1, 1}, {{"Tıp Fakültesi", 0}, {"Fen Fakültesi", 3}, {totals, 3}}},
      {"144 the other campus", true, C{1, 0, 1, 2}, {{"Dervin Fakültesi", 1}, {totals, 1}}, 101, 1},
      {"144 article 35 left out", true, C{1, 0, 1, 1, true}, {{"Tıp Fakültesi", 0}, {"Fen Fakültesi", 2}, {totals, 2}}},
      {"144 every unit", true, C{3, 0, 2, 1}, {{"Tıp Fakültesi", 0}, {"Fen Fakültesi", 1}, {"Fizik Bölümü", 1}, {"Fizik ABD", 1}, {totals, 3}}},
  };
  for (const Case& c : cases) {
    cadre::CountMatrix m(cadre::filled_posts_shape());
    const int st = c.academic ? cadre::gen144_matrix(t.db(), c.choice, m) : cadre::gen145_matrix(t.db(), c.choice, m);
    ASSERT_EQ(st, 0) << c.what;
    // Fatal, because the loop below indexes the expected rows by the matrix's row count.
    ASSERT_EQ(m.rows(), int(c.rows.size())) << c.what;
    for (int r = 0; r < m.rows(); ++r) {
      EXPECT_EQ(m.caption(r), c.rows[size_t(r)].caption) << c.what;
      EXPECT_EQ(m.at(r, 9), c.rows[size_t(r)].total) << c.what << " " << r;
    }
    if (c.title) EXPECT_EQ(m.at(0, c.title - 101), c.count) << c.what;
  }
  // Scope 1's Fen by cadre title: 102 and 101 and 103, one each.
  cadre::CountMatrix m(cadre::filled_posts_shape());
  ASSERT_EQ(cadre::gen145_matrix(t.db(), {1, 0, 2}, m), 0);
  // Row 1 is Fen, after Tıp; by duty title the same three cells would hold 2, 0 and 1.
  EXPECT_EQ(m.at(1, 0), 1);
  EXPECT_EQ(m.at(1, 1), 1);
  EXPECT_EQ(m.at(1, 2), 1);
}

// Reads the pages as texts with positions. A blank cell draws no text, so a line holds fewer texts
// than the matrix has columns, and position tells which cell a figure belongs to.
TEST_F(FilledPosts, Gen145PagesReadBack) {
  cadre::CountMatrix m(cadre::filled_posts_shape());
  ASSERT_EQ(cadre::gen145_matrix(t.db(), {1, 0, 1}, m), 0);
  const auto texts = page_texts(cadre::gen145_pages(m));
  EXPECT_TRUE(find_text(texts, "T.C.  VELMORA  ÜNİVERSİTESİ"));
  EXPECT_TRUE(find_text(texts, "İDARİ PERSONELİN ÜNİVERSİTEDEKİ DOLU SAYILARI"));
  for (const char* unit : {"Tıp Fakültesi", "Fen Fakültesi", "Dervin Fakültesi"}) EXPECT_TRUE(find_text(texts, unit)) << unit;
  EXPECT_FALSE(find_text(texts, "Vakıf"));
  EXPECT_FALSE(find_text(texts, "0")) << "zeros and zero totals are blank";
  const PageText* caption = find_text(texts, totals);
  ASSERT_TRUE(caption);
  std::vector<PageText> line;
  for (const PageText& p : texts)
    if (std::abs(p.at.y() - caption->at.y()) < 1 && p.text != totals) line.push_back(p);
  std::sort(line.begin(), line.end(), [](const PageText& a, const PageText& b) { return a.at.x() < b.at.x(); });
  ASSERT_EQ(line.size(), 3u) << "101: 4, 103: 1, the grand total";
  EXPECT_EQ(line[0].text, "4");
  EXPECT_EQ(line[1].text, "1");
  EXPECT_EQ(line[2].text, "5");
  // The tenth cell: 30 caption characters, then nine cells of 4 with their gaps.
  const double tenth = 30 * 90 + 50 + 9 * (4 * 90 + 50);
  // tenth comes to 2750 + 9 * 410 = 6440 and a cell is 360 wide, so the total must start between
  // 6440 and 6800 from the caption; the ninth cell ends at 6390 and cannot pass.
  EXPECT_GE(line[2].at.x() - caption->at.x(), tenth);
  EXPECT_LE(line[2].at.x() - caption->at.x(), tenth + 4 * 90);
}

// Compares the figures of each line by cell number: cell 1 is title 101 and cell 10 the total, so
// {3, "1"} on Fen's line is staff 3 with title 103.
TEST_F(FilledPosts, Gen145PagesReadBackEveryLine) {
  struct Line {
    const char* caption;
    std::vector<std::pair<int, const char*>> cells;  // (cell from 1, text), left to right; the others blank
  };
  struct Case {
    const char* what;
    cadre::ReportChoices choice;
    std::vector<Line> lines;  // the totals line last
  };
  using C = cadre::ReportChoices;
  const Case cases[] = {
      {"main units by duty title", C{1, 0, 1},
       {{"Tıp Fakültesi", {{1, "1"}, {10, "1"}}}, {"Fen Fakültesi", {{1, "2"}, {3, "1"}, {10, "3"}}},
        {"Dervin Fakültesi", {{1, "1"}, {10, "1"}}}, {"TOPLAM ( DOLU ) ..... : ", {{1, "4"}, {3, "1"}, {10, "5"}}}}},
      {"one main unit's units by cadre title", C{2, 1, 2},
       {{"Fen Fakültesi", {{2, "1"}, {10, "1"}}}, {"Fizik Bölümü", {{1, "1"}, {10, "1"}}}, {"Fizik ABD", {{3, "1"}, {10, "1"}}},
        {"TOPLAM ( DOLU ) ..... : ", {{1, "1"}, {2, "1"}, {3, "1"}, {10, "3"}}}}},
      {"a skipped main unit: the totals line alone, blank", C{2, 86, 1}, {{"TOPLAM ( DOLU ) ..... : ", {}}}},
  };
  for (const Case& c : cases) {
    cadre::CountMatrix m(cadre::filled_posts_shape());
    ASSERT_EQ(cadre::gen145_matrix(t.db(), c.choice, m), 0) << c.what;
    const report::Pages pages = cadre::gen145_pages(m);
    ASSERT_EQ(pages.count(), 1) << c.what;
    const auto texts = page_texts(pages);
    EXPECT_TRUE(find_text(texts, "T.C.  VELMORA  ÜNİVERSİTESİ")) << c.what;
    EXPECT_TRUE(find_text(texts, "İDARİ PERSONELİN ÜNİVERSİTEDEKİ DOLU SAYILARI")) << c.what;
    // A cell's figures stand at one place on every line, the cells in the order of their codes.
    std::map<int, double> x_of_cell;
    double last_y = -1;
    for (const Line& l : c.lines) {
      const PageText* caption = find_text(texts, l.caption);
      ASSERT_TRUE(caption) << c.what << ": " << l.caption;
      EXPECT_GT(caption->at.y(), last_y) << c.what << ": lines in order, " << l.caption;
      last_y = caption->at.y();
      const auto beside = texts_beside(texts, l.caption);
      // Fatal, since the loop pairs texts with expected cells by index; a zero that got printed
      // would show here as one text too many.
      ASSERT_EQ(beside.size(), l.cells.size()) << c.what << ": " << l.caption;
      for (size_t i = 0; i < beside.size(); ++i) {
        const auto [cell, text] = l.cells[i];
        EXPECT_EQ(beside[i].text, text) << c.what << ": " << l.caption << " cell " << cell;
        // emplace keeps the first x seen for a cell and tells whether it was new; a later line
        // with the same cell is held against that first x.
        const auto [at, fresh] = x_of_cell.emplace(cell, beside[i].at.x());
        if (!fresh) EXPECT_NEAR(beside[i].at.x(), at->second, 1) << c.what << ": " << l.caption << " cell " << cell;
      }
    }
    // The map runs by cell number, so neighbours in it are neighbours on the line. The test
    // against end comes first, because the blank totals line leaves the map empty and there is no
    // next to take.
    for (auto it = x_of_cell.begin(); it != x_of_cell.end() && std::next(it) != x_of_cell.end(); ++it)
      EXPECT_LT(it->second, std::next(it)->second) << c.what << ": cell " << it->first << " left of the next";
  }
}

// Checks merges, widths, fonts and borders on the workbook in memory, then the texts after writing
// and reading it. Rows 1 to 3 are the title block and 4 and 5 the headings, so the three matrix
// rows stand at 6 to 8; column A holds captions, B to J the titles, K the total.
TEST_F(FilledPosts, Gen144SheetCellByCell) {
  cadre::CountMatrix m(cadre::filled_posts_shape());
  ASSERT_EQ(cadre::gen144_matrix(t.db(), {1, 0, 1, 1}, m), 0);
  const sheet::Workbook book = cadre::gen144_workbook(m, QDate(2024, 3, 5));
  const sheet::Worksheet& ws = book.sheet();
  EXPECT_EQ(book.caption(), "AKADEMİK PERSONELİN ÜNİVERSİTEDEKİ DOLU DAĞILIMI");
  QStringList merges;
  for (const sheet::Range& r : ws.merges()) merges << r.address();
  EXPECT_EQ(merges, QStringList({"A1:K1", "A2:K2", "A3:K3", "A4:A5"}));
  EXPECT_EQ(ws.width_of(1), 19);
  for (int c = 2; c <= 11; ++c) EXPECT_NEAR(ws.width_of(c), 7.2, 1e-9) << c;
  EXPECT_EQ(ws.style_at(6, 2).h_align, sheet::HAlign::Center);
  EXPECT_EQ(ws.style_at(5, 2).h_align, sheet::HAlign::Right);
  EXPECT_EQ(ws.style_at(8, 1).font_size, 7);
  EXPECT_EQ(ws.style_at(9, 1).font_size, 0) << "fonts follow the rows written";
  const auto bordered = [&](int r, int c) { return ws.style_at(r, c).edges[2].style != sheet::LineStyle::None; };
  EXPECT_TRUE(bordered(4, 1));
  EXPECT_TRUE(bordered(8, 11)) << "the totals row, L = 8";
  EXPECT_FALSE(bordered(9, 1)) << "borders follow the rows written";
  EXPECT_FALSE(bordered(8, 12));

  QTemporaryDir dir;
  const QString file = dir.filePath("gen144.xlsx");
  ASSERT_EQ(book.write_xlsx(file), "");
  sheet::ReadResult read = sheet::read_first_sheet(file);
  ASSERT_TRUE(read.ok());
  const sheet::Grid& g = read.grid;
  EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(g.text(2, 1), "AKADEMİK PERSONELİN ÜNİVERSİTEDEKİ DOLU DAĞILIMI");
  EXPECT_EQ(g.text(3, 1), "05/03/2024");
  EXPECT_EQ(g.text(4, 2), "PROF.");
  EXPECT_EQ(g.text(4, 11), "TOPLAM");
  const std::vector<std::vector<QString>> rows = {
      {"Tıp Fakültesi", "", "", "", "", "", "", "", "", "", ""},
      {"Fen Fakültesi", "2", "", "1", "", "", "", "", "", "", "3"},
      {totals, "2", "", "1", "", "", "", "", "", "", "3"},
  };
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) EXPECT_EQ(g.text(int(r) + 6, int(c) + 1), rows[r][c]) << r << "," << c;

  // No rows: the title block, the headings and an empty totals row.
  cadre::CountMatrix none(cadre::filled_posts_shape());
  // Main unit 86 is skipped, so the matrix has its totals row alone; that row moves up to 6,
  // directly under the headings, and keeps its border out to column K.
  ASSERT_EQ(cadre::gen144_matrix(t.db(), {2, 86, 1, 1}, none), 0);
  const sheet::Workbook empty = cadre::gen144_workbook(none, QDate(2024, 3, 5));
  EXPECT_EQ(empty.sheet().value(6, 1).text(), totals);
  EXPECT_TRUE(empty.sheet().value(6, 2).text().isEmpty());
  EXPECT_EQ(empty.sheet().value(4, 11).text(), "TOPLAM");
  EXPECT_TRUE(empty.sheet().style_at(6, 11).edges[2].style != sheet::LineStyle::None);
}

// The first window pages, runs again and cancels; the second prints. Printing goes to a PDF, whose
// existence shows whether anything was printed and whose page count must equal the count seen on
// screen for the same scope.
TEST_F(FilledPosts, Gen145WindowPagesPrintAndCancel) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  many_units(90);
  QTemporaryDir dir;
  SessionPrinter keep;
  keep.to_pdf(dir.filePath("printed.pdf"));
  int pages = 0;
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::gen145_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "TÜM İDARİ PERSONELİN ÜNİVERSİTEDEKİ DOLU DAĞILIMI ( 58 - gen145 )");
    EXPECT_FALSE(child<QWidget>(d, "UNV1")->isEnabled());
    press(d, "SONRASAYFA");  // nothing to page before a run
    EXPECT_EQ(text_of(d, "SAYFA"), "0");
    press(d, "PIPI_3");
    press(d, "BKABUL");
    pages = child<report::PageView>(d, "")->count();
    ASSERT_GE(pages, 2);
    press(d, "SONRASAYFA");
    EXPECT_EQ(text_of(d, "SAYFA"), "2");
    press(d, "PIPI_1");
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "SAYFA"), "1") << "a second run shows its own first page";
    EXPECT_EQ(text_of(d, "TOPSAY"), QString::number(child<report::PageView>(d, "")->count()));
    press(d, "PIPI_3");
    press(d, "BKABUL");
    press(d, "BIPTAL");
  });
  EXPECT_FALSE(QFile::exists(dir.filePath("printed.pdf"))) << "İptal prints nothing";
  bool closed = false;
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::gen145_decl()); }, [&](QDialog* d) {
    press(d, "PIPI_3");
    press(d, "BKABUL");
    press(d, "YAZDIR");
    closed = !d->isVisible();
  });
  EXPECT_TRUE(closed) << "printing closes the window";
  EXPECT_EQ(pdf_page_count(dir.filePath("printed.pdf")), pages);
}

TEST_F(FilledPosts, Gen144WindowWritesItsSheetAndAFailedReadShowsItsText) {
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::gen144_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "AKADEMİK PERSONELİN ÜNİVERSİTEDEKİ DOLU DAĞILIMI ( 100 - gen144 )");
    press(d, "MD35");
    press(d, "BKABUL");
    const sheet::Grid g = saved_sheet("gen144");
    EXPECT_EQ(g.text(7, 1), "Fen Fakültesi");
    EXPECT_EQ(g.text(7, 11), "2") << "the box leaves article-35 staff out";
  });
  // Dropping the staff table makes the read behind BKABUL fail. The window opens after the drop,
  // so the failure must be told by the run and leave neither pages nor a usable print button.
  ASSERT_EQ(t->exec("DROP TABLE " + t->table_ref(schema::Fpkad::def())), 0);
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::gen145_decl()); }, [&](QDialog* d) {
    press(d, "BKABUL");
    EXPECT_FALSE(prompts.last_text().isEmpty()) << "the failed read's text";
    EXPECT_EQ(child<report::PageView>(d, "")->count(), 0);
    EXPECT_FALSE(child<QWidget>(d, "YAZDIR")->isEnabled());
  });
}

// Runs the same work before and after adding 300 units and 300 staff; equal limits mean no query
// per unit or per person. The pages and the workbook are built inside the measured part, so
// anything they read would count too.
TEST_F(FilledPosts, TwoStatementsWhateverTheUnits) {
  auto run = [&] {
    cadre::CountMatrix m(cadre::filled_posts_shape());
    cadre::gen145_matrix(t.db(), {3, 0, 1}, m);
    (void)cadre::gen145_pages(m);
    (void)cadre::gen144_workbook(m, QDate(2024, 1, 1));
  };
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, run)) << "two statements, each a prepare and a run on the server";
  many_units(300);
  for (int i = 0; i < 300; ++i) add_staff(1000 + i, {200 + i, 0, 0}, 101 + i % 9, 101);
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, run)) << "two statements, each a prepare and a run on the server";
}

}  // namespace
