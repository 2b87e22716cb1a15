/*
 * Tests the matrix of counts behind the cadre reports, and its way onto pages, into a sheet and
 * into the page viewer, without a database. A matrix is reset with its unit rows, filled cell by
 * cell and then totalled; the pages and the sheet are made from that finished state. The tests
 * look at blanks for zero, page breaks near the totals row, reuse of one matrix, matching of
 * counts to rows, and the viewer's counters.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "platform/report/page_view.h"
#include "reports/cadre/count_matrix.h"
#include "reports/cadre/matrix_output.h"
#include "tests/support/page_texts.h"
#include "tests/support/sheet_checks.h"

using namespace testing_support;

namespace {

struct Cell {
  int row, group, position;
  qint64 n;
};

// The order is fixed: reset lays out the rows, set fills cells, and total comes last because it
// adds up what is there. Unit i gets the key {i + 1, 0, 0}, so row 0 is unit 1.
cadre::CountMatrix matrix_of(int units, const std::vector<Cell>& cells) {
  cadre::CountMatrix m;
  std::vector<cadre::MatrixRowHead> heads;
  for (int i = 0; i < units; ++i) heads.push_back({{i + 1, 0, 0}, QStringLiteral("BİRİM %1").arg(i + 1)});
  m.reset(heads);
  for (const Cell& c : cells) m.set(c.row, m.column(c.group, c.position), c.n);
  m.total();
  return m;
}

cadre::MatrixReportDecl report_decl(const cadre::CountMatrix& m) {
  cadre::MatrixReportDecl d;
  d.title = QStringLiteral("BAŞLIK");
  // Runs one step past the last group, as the row totals form a further group with its own label
  // and heading.
  for (int g = 0; g <= m.shape().groups; ++g) {
    d.group_labels << QStringLiteral("L%1").arg(g + 1);
    d.group_headers << QStringLiteral("D    B");
  }
  d.cell_chars = cadre::cell_widths(m, 5);
  return d;
}

cadre::HouseSheetDecl sheet_decl() {
  cadre::HouseSheetDecl d;
  d.title = QStringLiteral("BAŞLIK");
  for (int g = 0; g < 10; ++g) d.group_labels << QStringLiteral("L%1").arg(g + 1);
  d.position_labels = QStringList{QStringLiteral("D"), QStringLiteral("B")};
  return d;
}

TEST(CountMatrix, TotalsBlanksAndSheet) {
  struct Case {
    const char* what;
    int units;
    std::vector<Cell> cells;
    QStringList totals_row;  // texts printed beside "TOPLAM .:"
  };
  // In the second case the first title sums to 3 + 2 = 5 filled and 1 empty, the ninth to 40000
  // empty, and the row totals to 5 and 1 + 40000 = 40001. Titles without counts print nothing, so
  // five texts remain.
  const Case cases[] = {
      {"no unit rows: the totals row alone, all blank", 0, {}, {}},
      {"zeros blank, row and column totals",
       2,
       {{0, 0, 0, 3}, {0, 0, 1, 1}, {1, 0, 0, 2}, {1, 8, 1, 40000}},
       {"5", "1", "40000", "5", "40001"}},  // past 16 bits
  };
  for (const Case& c : cases) {
    const cadre::CountMatrix m = matrix_of(c.units, c.cells);
    const report::Pages pages = cadre::matrix_pages(m, report_decl(m));
    EXPECT_EQ(pages.count(), 1) << c.what;
    const auto texts = page_texts(pages);
    EXPECT_TRUE(find_text(texts, "T.C.  VELMORA  ÜNİVERSİTESİ")) << c.what;
    EXPECT_TRUE(find_text(texts, "AKADEMİK ÜNVANLAR............... :")) << c.what;
    EXPECT_EQ(row_texts(texts, "TOPLAM .:"), c.totals_row) << c.what;

    const BuiltSheet b = written_and_read(cadre::house_sheet(m, sheet_decl(), QDate(2024, 5, 6)));
    // Units start in sheet row 6, so the totals row is at units + 6. Matrix column k stands in
    // sheet column k + 2, after the names.
    const int last = c.units + 6;
    EXPECT_EQ(b.grid.text(last, 1), "TOPLAM .:") << c.what;
    EXPECT_EQ(b.grid.text(last + 1, 1), "") << c.what;
    EXPECT_EQ(b.grid.text(3, 1), "06/05/2024") << c.what;
    EXPECT_EQ(b.grid.text(4, 20), "L10") << c.what;
    EXPECT_EQ(b.grid.text(5, 21), "B") << c.what;
    EXPECT_TRUE(merged(b.book.sheet(), "T4:U4")) << c.what;
    for (int col = 2; col <= 21; ++col) {
      const qint64 n = m.at(m.totals_row(), col - 2);
      EXPECT_EQ(b.grid.text(last, col), n ? QString::number(n) : QString()) << c.what << " column " << col;
    }
  }
}

TEST(CountMatrix, TheTotalsRowNeverStandsAloneOnAPage) {
  // Over every count of units up to three pages, so some fill a page to its last line.
  int page_ends_crossed = 0, pages_before = 1;
  for (int units = 1; units <= 120; ++units) {
    // The one count is in the last unit row. When the units alone would fill a page, the totals
    // row must take a unit row with it to the next page instead of standing there by itself.
    const cadre::CountMatrix m = matrix_of(units, {{units - 1, 0, 0, 1}});
    const report::Pages pages = cadre::matrix_pages(m, report_decl(m));
    const auto last = page_texts(pages, pages.count() - 1);
    ASSERT_TRUE(find_text(last, "TOPLAM .:")) << units;
    EXPECT_TRUE(find_text(last, QStringLiteral("BİRİM %1").arg(units))) << units << " units: the last unit row goes with the totals";
    for (int p = 0; p + 1 < pages.count(); ++p) EXPECT_FALSE(find_text(page_texts(pages, p), "TOPLAM .:")) << units;
    if (pages.count() > pages_before) ++page_ends_crossed;
    pages_before = pages.count();
  }
  EXPECT_GE(page_ends_crossed, 2) << "the range crosses page ends";
}

TEST(CountMatrix, SecondComputationKeepsNothingOfTheFirst) {
  cadre::CountMatrix m = matrix_of(3, {{2, 1, 0, 7}});
  // The second run has fewer rows than the first: row 1 was a unit row and is now the totals row,
  // and the 7 that stood in row 2 must be gone from figures and pages alike.
  m.reset({{{9, 0, 0}, QStringLiteral("YENİ")}});
  m.set(0, m.column(0, 1), 2);
  m.total();
  EXPECT_EQ(m.rows(), 2);
  EXPECT_EQ(m.caption(0), "YENİ");
  EXPECT_EQ(m.at(1, m.column(9, 0)), 0);
  EXPECT_EQ(m.at(1, m.column(9, 1)), 2);
  const auto texts = page_texts(cadre::matrix_pages(m, report_decl(m)));
  EXPECT_FALSE(find_text(texts, "BİRİM 3"));
  EXPECT_FALSE(find_text(texts, "7"));
}

TEST(CountMatrix, CellsMatchGroupedCountsByUnitAndCode) {
  cadre::CountMatrix m = matrix_of(2, {});
  cadre::GroupedCounts counts;
  counts.add({2, 0, 0}, 103, {4, 1, 0});
  counts.add({2, 0, 0}, 103, {1, 0, 0});  // a second row of the same unit adds up
  counts.add({7, 0, 0}, 101, {9, 9, 9});  // no such unit row
  QStringList status;
  // Codes count up from 101 by group, so 103 lands in group 2. The status callback is called per
  // cell, 2 rows by 9 codes = 18 times. Unit 2 gets 4 + 1 = 5, and the 9 of unit 7 finds no row,
  // which is why the grand total stays 5.
  cadre::fill_cells(m, 101, [&](int row, int group, int code) {
    m.set(row, m.column(group, 0), counts.find(m.key(row), code)[0]);
  }, [&](const QString& s) { status << s; });
  EXPECT_EQ(status.size(), 18);
  EXPECT_EQ(status.front(), "BİRİM 1 -- 101");
  EXPECT_EQ(status.back(), "BİRİM 2 -- 109");
  EXPECT_EQ(m.at(1, m.column(2, 0)), 5);
  m.total();
  EXPECT_EQ(m.at(m.totals_row(), m.column(9, 0)), 5);
}

TEST(PageView, PagesWrapRoundAndTheCounterFollows) {
  const cadre::CountMatrix m = matrix_of(150, {});
  const report::Pages pages = cadre::matrix_pages(m, report_decl(m));
  ASSERT_GE(pages.count(), 3);
  // Declared before the view because locals are destroyed in reverse order: the view must leave
  // its parent before the parent deletes its remaining children.
  QWidget host;
  report::PageView view(QSize(200, 150), &host);
  QLineEdit* tosa = view.make_counter_text(&host);
  QLineEdit* sayfa = view.make_page_number(&host);
  QLineEdit* topsay = view.make_page_count(&host);
  // Opened and not run: the counters read 0, not blank.
  EXPECT_EQ(tosa->text(), "0 - 0");
  EXPECT_EQ(sayfa->text(), "0");
  EXPECT_EQ(topsay->text(), "0");
  view.set_pages(pages);
  const QString n = QString::number(pages.count());
  EXPECT_EQ(tosa->text(), n + " - 1");
  // From page 1 the previous page is the last one, and the next page from there is 1 again. The
  // counter shows the page count first, then the current page.
  view.previous_button()->click();
  EXPECT_EQ(view.page(), pages.count());
  EXPECT_EQ(tosa->text(), n + " - " + n);
  view.next_button()->click();
  EXPECT_EQ(view.page(), 1);
  view.next_button()->click();
  EXPECT_EQ(tosa->text(), n + " - 2");
  EXPECT_EQ(sayfa->text(), "2");
  EXPECT_EQ(topsay->text(), n);
  view.clear();
  EXPECT_EQ(tosa->text(), "0 - 0");
  EXPECT_EQ(sayfa->text(), "0");

  // Counters a window declares blank show nothing without pages, the counts with them.
  using Unpaged = report::PageView::Unpaged;
  QLineEdit* blank_tosa = view.make_counter_text(&host, "TOSA2", Unpaged::blank);
  QLineEdit* blank_sayfa = view.make_page_number(&host, "SAYFA2", Unpaged::blank);
  QLineEdit* blank_topsay = view.make_page_count(&host, "TOPSAY2", Unpaged::blank);
  for (QLineEdit* e : {blank_tosa, blank_sayfa, blank_topsay}) EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
  view.set_pages(pages);
  EXPECT_EQ(blank_tosa->text(), n + " - 1");
  EXPECT_EQ(blank_sayfa->text(), "1");
  EXPECT_EQ(blank_topsay->text(), n);
}

TEST(MatrixPages, ForcedBreaksCarryTheHeadingAndWideCountsStayWhole) {
  cadre::MatrixShape shape;
  shape.groups = 1;
  shape.group_size = 1;
  cadre::CountMatrix m(shape);
  std::vector<cadre::MatrixRowHead> rows;
  for (int i = 0; i < 5; ++i) rows.push_back({{i + 1, 0, 0}, "Birim " + QString::number(i)});
  m.reset(rows);
  m.set(0, 0, 1234567);
  m.total();
  cadre::MatrixReportDecl d;
  d.title = "BAŞLIK";
  // One group of one position plus its total makes two cells of three characters; the seven digits
  // set in the first are wider than that. Six rows at two a page leave Birim 4 and the totals row
  // on the third.
  d.cell_chars = {3, 3};
  d.rows_per_page = 2;
  const report::Pages pages = cadre::matrix_pages(m, d);
  ASSERT_EQ(pages.count(), 3) << "five rows and the totals row, two a page";
  for (int p = 0; p < 3; ++p) EXPECT_TRUE(find_text(page_texts(pages, p), "BAŞLIK")) << p;
  EXPECT_TRUE(find_text(page_texts(pages, 0), "1234567")) << "not cut to its cell";
  EXPECT_TRUE(find_text(page_texts(pages, 2), "Birim 4"));
}

}  // namespace
