/*
 * Tests the reports that spread filled and empty positions over titles and degrees: gen11, gen21,
 * gen60, gen35 and unvder2. The fixture seeds a few units, titles and counts whose sums are easy
 * to follow. A test has a report fill a count matrix from the database, checks its figures, and
 * passes the matrix on to the page and workbook builders, whose output is read back as texts and
 * cells. Further tests drive the windows by their buttons and limit the number of statements a run
 * may send. A matrix must be made with the shape of its own report before it is filled.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>

#include "platform/report/page_view.h"
#include "platform/sheet/reader.h"
#include "reports/cadre/degree_tables.h"
#include "reports/cadre/numbered_table.h"
#include "tests/support/office.h"
#include "tests/support/page_texts.h"
#include "tests/support/person_records.h"
#include "tests/support/session_printer.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

const QString filled_total = "TOPLAM ( DOLU ) ..... : ";
const QString empty_total = "TOPLAM ( BOS  ) ..... : ";

// The same seed serves reports that differ in what they take in: a closed faculty, a second
// campus, a title outside teaching, article 35 holders and a degree without a column are there to
// be counted by some and left out by others.
class DegreeTables : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_unit(1, 0, 0, "Fen Fakültesi", 2, 1);
    add_unit(1, 1, 0, "Fizik Bölümü", 2, 1);
    add_unit(1, 1, 1, "Fizik ABD", 2, 1);
    add_unit(2, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(3, 0, 0, "Kapalı Fakülte", 3, 1);
    ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Fhiz::def()) + " SET AKT = 0 WHERE ANA_H = 3"), 0);
    add_unit(5, 0, 0, "Dervin Fakültesi", 4, 2);
    add_title(101, "Profesör");
    add_title(104, "Öğretim Görevlisi");
    add_title(106, "Araştırma Görevlisi");
    add_title(3000, "Memur");  // not a teaching title
    // Title 104 in degree 2 is spread over the three levels of Fen: filled 3 + 2 + 1 = 6, empty 1
    // + 4 + 0 = 5. Less article 35 the filled sum is 4. Many of the figures expected below come
    // from these three rows.
    book({1, 0, 0}, 104, 2, 3, 1);
    book({1, 1, 0}, 104, 2, 2, 4);
    book({1, 1, 1}, 104, 2, 1, 0, 2);  // more article-35 holders than used positions
    book({2, 0, 0}, 101, 1, 5, 2);
    book({3, 0, 0}, 101, 1, 1234, 0);
    book({5, 0, 0}, 106, 4, 7, 1, 0, 2);
    book({1, 0, 0}, 104, 9, 8, 8);  // no column for degree 9
    load_lists();
  }
  // Keeps the stored total equal to used + empty, so a caller can't enter counts that disagree.
  // The department goes in late because add_fkad takes it after the counts.
  void book(cadre::UnitKey at, int title, int degree, int used, int empty, int md35 = 0, int uni = 1) {
    add_fkad(at.ana, at.alt, title, degree, used + empty, used, empty, md35, at.abd, uni);
  }
  void many_units(int n, int first = 200) {
    // Places from 10 put these units after the seeded ones in the lists. A second call within one
    // test needs another `first`, or it would enter the same unit keys again.
    for (int i = 0; i < n; ++i) add_unit(first + i, 0, 0, "Birim " + QString::number(i), 10 + i, 1);
  }
  // Goes through a real file, so the checks see the cells as a reader of the saved sheet does. A
  // second call overwrites the first file; the grid returned earlier is a value of its own.
  sheet::Grid written(const sheet::Workbook& book) {
    const QString file = dir.filePath("sheet.xlsx");
    EXPECT_EQ(book.write_xlsx(file), "");
    sheet::ReadResult r = sheet::read_first_sheet(file);
    EXPECT_TRUE(r.ok());
    return r.grid;
  }
  QTemporaryDir dir;
  ui::ScriptedPrompts prompts;
};

// The figure of a degree column: matrix column 2c-2 filled, 2c-1 empty (c from 1).
int column_of(int title, int degree) {
  // The index counts from 0: title 104 in degree 2 gives 10. In a matrix of pairs the filled
  // figure is then at 2 * 10 = 20 and the empty one at 21; in a matrix with one figure per degree
  // the index is the column itself. A pair without a column, such as 104 in degree 9, gives -1.
  const auto cols = cadre::degree_columns(cadre::academic_degree_titles());
  for (size_t i = 0; i < cols.size(); ++i)
    if (cols[i].title == title && cols[i].degree == degree) return int(i);
  return -1;
}

TEST(DegreeColumns, TitlesDegreesAndHeadings) {
  const auto cols = cadre::degree_columns(cadre::academic_degree_titles());
  // One degree for 101, three for 102, five for 103, seven each for 104 and 105, four for 106 and
  // six for 107. The degrees of 106 start at 4, not at 1.
  ASSERT_EQ(cols.size(), 33u);
  struct Case {
    int column, title, degree;
    const char *status, *printed, *printed_short, *sheet;
  };
  const Case cases[] = {
      {1, 101, 1, "PROFESÖR", "PROF.", "PROF", "PROF."},
      {2, 102, 1, "DOÇENT", "DOÇENT", "DOÇENT", "DOÇ."},
      {4, 102, 3, "DOÇENT", "DOÇENT", "DOÇENT", "DOÇ."},
      {5, 103, 1, "YRD.DOÇENT", "YRD. DOÇENT", "YRD. DOÇ", "YRD.DOÇ."},
      {9, 103, 5, "YRD.DOÇENT", "YRD. DOÇENT", "YRD. DOÇ", "YRD.DOÇ."},
      {10, 104, 1, "ÖĞRETİM GÖREVLİSİ", "ÖĞRETİM GÖREVLİSİ", "ÖĞRETİM GÖREVLİSİ", "ÖĞR.GÖR."},
      {16, 104, 7, "ÖĞRETİM GÖREVLİSİ", "ÖĞRETİM GÖREVLİSİ", "ÖĞRETİM GÖREVLİSİ", "ÖĞR.GÖR."},
      {17, 105, 1, "OKUTMAN", "OKUTMAN", "OKUTMAN", "OKUTMAN"},
      {23, 105, 7, "OKUTMAN", "OKUTMAN", "OKUTMAN", "OKUTMAN"},
      {24, 106, 4, "ARAŞTIRMA GÖREVLİSİ", "ARAŞTIRMA GÖREVLİSİ", "ARAŞ. GÖR.", "ARŞ.GÖR."},
      {27, 106, 7, "ARAŞTIRMA GÖREVLİSİ", "ARAŞTIRMA GÖREVLİSİ", "ARAŞ. GÖR.", "ARŞ.GÖR."},
      {28, 107, 1, "UZMAN", "UZMAN", "UZMAN", "UZMAN"},
      {33, 107, 6, "UZMAN", "UZMAN", "UZMAN", "UZMAN"},
  };
  for (const Case& c : cases) {
    const cadre::DegreeColumn& col = cols[size_t(c.column - 1)];
    EXPECT_EQ(col.title, c.title) << c.column;
    EXPECT_EQ(col.degree, c.degree) << c.column;
    EXPECT_EQ(col.of->status, c.status) << c.column;
    EXPECT_EQ(col.of->printed, c.printed) << c.column;
    EXPECT_EQ(col.of->printed_short, c.printed_short) << c.column;
    EXPECT_EQ(col.of->sheet, c.sheet) << c.column;
  }
}

struct Row {
  QString caption;
  qint64 filled, empty;  // the row's totals
};

TEST_F(DegreeTables, Gen11ScopesCampusAndArticle35) {
  using C = cadre::ReportChoices;
  struct Case {
    const char* what;
    // The first number is the scope: 1 for main units with their tree added up, 2 for one main
    // unit level by level, 3 for units one by one. The second is the chosen main unit, 0 for none,
    // the fourth the campus, and the flag after it subtracts article 35.
    C choice;
    std::vector<Row> rows;  // the totals row last
  };
  // Over the tree Fen shows 6 and 5, and with the 5 and 2 of Tıp the totals are 11 and 7; the 1234
  // of the closed faculty stay out. With article 35 subtracted Fizik ABD has 1 - 2 = -1, which is
  // not raised to 0, so the total is 3 + 2 - 1 = 4.
  const Case cases[] = {
      {"main units over their tree, active ones of the campus", C{1, 0, 1, 1},
       {{"Tıp Fakültesi", 5, 2}, {"Fen Fakültesi", 6, 5}, {filled_total, 11, 7}}},
      {"one main unit: its own triple first", C{2, 1, 1, 1},
       {{"Fen Fakültesi", 3, 1}, {"Fizik Bölümü", 2, 4}, {"Fizik ABD", 1, 0}, {filled_total, 6, 5}}},
      {"article 35 subtracted, a negative figure kept", C{2, 1, 1, 1, true},
       {{"Fen Fakültesi", 3, 1}, {"Fizik Bölümü", 2, 4}, {"Fizik ABD", -1, 0}, {filled_total, 4, 5}}},
      {"no main unit chosen: the totals only", C{2, 0, 1, 1}, {{filled_total, 0, 0}}},
      {"the other campus", C{3, 0, 1, 2}, {{"Dervin Fakültesi", 7, 1}, {filled_total, 7, 1}}},
  };
  for (const Case& c : cases) {
    cadre::CountMatrix m(cadre::gen11_shape());
    ASSERT_EQ(cadre::gen11_matrix(t.db(), c.choice, m), 0) << c.what;
    ASSERT_EQ(m.rows(), int(c.rows.size())) << c.what;
    for (int r = 0; r < m.rows(); ++r) {
      EXPECT_EQ(m.caption(r), c.rows[size_t(r)].caption) << c.what;
      // The 33 degree columns take two figures each, 0 to 65, so the row's own totals are at 66
      // and 67.
      EXPECT_EQ(m.at(r, 66), c.rows[size_t(r)].filled) << c.what << " " << r;
      EXPECT_EQ(m.at(r, 67), c.rows[size_t(r)].empty) << c.what << " " << r;
    }
  }
  // Figures 2c-1 and 2c of the degree's column.
  cadre::CountMatrix m(cadre::gen11_shape());
  ASSERT_EQ(cadre::gen11_matrix(t.db(), {1, 0, 1, 1}, m), 0);
  const int c = column_of(104, 2);
  // Row 1 is Fen, after Tıp, and its figure is the sum over the faculty, its sub-unit and its
  // department.
  EXPECT_EQ(m.at(1, 2 * c), 6);
  EXPECT_EQ(m.at(1, 2 * c + 1), 5);
  EXPECT_EQ(m.at(0, 2 * column_of(101, 1)), 5);
}

TEST_F(DegreeTables, Gen11PagesBreakAfterThirtyUnitsBeforeTheTotals) {
  // Tıp and Fen are the campus's active main units; 27 more make 29, one more 30.
  many_units(27);
  // The order of the two counts matters: the second pass adds one unit to those already there. It
  // starts at code 300 to keep clear of 200 to 226.
  for (int units : {29, 30}) {
    SCOPED_TRACE(units);
    if (units == 30) many_units(1, 300);
    cadre::CountMatrix m(cadre::gen11_shape());
    ASSERT_EQ(cadre::gen11_matrix(t.db(), {1, 0, 1, 1}, m), 0);
    ASSERT_EQ(m.unit_rows(), units);
    const report::Pages pages = cadre::gen11_pages(m);
    // With 30 units the first page is full, so the two total lines go to a page of their own,
    // which has to repeat the title band and the column headings to be readable.
    ASSERT_EQ(pages.count(), units == 29 ? 1 : 2);
    const auto last = page_texts(pages, pages.count() - 1);
    EXPECT_TRUE(find_text(last, filled_total));
    EXPECT_TRUE(find_text(last, empty_total));
    EXPECT_TRUE(find_text(last, "AKADEMİK PERSONELİN ÜNİVERSİTEDEKİ DOLU BOŞ SAYILARI")) << "the title band again";
    EXPECT_TRUE(find_text(last, "ÖĞRETİM GÖREVLİSİ"));
    if (units == 30) EXPECT_FALSE(find_text(last, "Birim 0")) << "no unit line on the totals' page";
  }
}

TEST_F(DegreeTables, Gen11TotalsSpanTheirPairsAndZerosAreBlank) {
  cadre::CountMatrix m(cadre::gen11_shape());
  ASSERT_EQ(cadre::gen11_matrix(t.db(), {2, 1, 1, 1, true}, m), 0);
  const auto texts = page_texts(cadre::gen11_pages(m));
  const PageText* abd = find_text(texts, "Fizik ABD");
  ASSERT_TRUE(abd);
  auto line = texts_on_line(texts, *abd);
  ASSERT_EQ(line.size(), 2u) << "-1 under D of 104/2, -1 under the row's D total";
  EXPECT_EQ(line[0].text, "-1");
  EXPECT_EQ(line[1].text, "-1");
  const PageText* filled = find_text(texts, filled_total);
  const PageText* empty = find_text(texts, empty_total);
  ASSERT_TRUE(filled && empty);
  line = texts_on_line(texts, *filled);
  // Two figures again: the total of 104 in degree 2 and the row's total. Columns whose sum is 0
  // print nothing, so a stray 0 would make the line longer.
  ASSERT_EQ(line.size(), 2u);
  EXPECT_EQ(line[0].text, "4");
  EXPECT_EQ(line[1].text, "4");
  const auto empties = texts_on_line(texts, *empty);
  ASSERT_EQ(empties.size(), 2u);
  EXPECT_EQ(empties[0].text, "5");
  // A filled and an empty total belong to one pair of columns and stand on lines of their own, so
  // they are compared by their horizontal place, with room for a difference in alignment.
  EXPECT_NEAR(empties[0].at.x(), line[0].at.x(), 60) << "both totals stand over the same pair";
  EXPECT_FALSE(find_text(texts, "0"));
}

TEST_F(DegreeTables, Gen11SheetOnA4AndA3) {
  cadre::CountMatrix m(cadre::gen11_shape());
  ASSERT_EQ(cadre::gen11_matrix(t.db(), {1, 0, 1, 1}, m), 0);
  // Choice 1 is A4 and choice 2 is A3, which sheet files number 9 and 8. The larger paper goes
  // with a larger zoom.
  for (int paper : {1, 2}) {
    const sheet::Workbook book = cadre::gen11_workbook(m, paper, QDate(2024, 3, 5));
    const sheet::Worksheet& ws = book.sheet();
    EXPECT_EQ(ws.page().zoom, paper == 1 ? 52 : 76);
    EXPECT_EQ(ws.page().paper_size, paper == 1 ? 9 : 8);
    EXPECT_EQ(ws.page().orientation, sheet::Orientation::Landscape);
  }
  const sheet::Workbook book = cadre::gen11_workbook(m, 1, QDate(2024, 3, 5));
  EXPECT_EQ(book.caption(), "AKADEMİK PERSONELİN DERECELİ DOLU - BOŞ DAĞILIMI");
  // A title's heading is joined over all its degrees: three degrees of two columns make D3:I3 for
  // DOÇ., six make BD3:BO3 for UZMAN. In the total rows 8 and 9 the pairs are joined as well, so
  // an empty total is read from the first column of its pair.
  QStringList merges;
  for (const sheet::Range& r : book.sheet().merges()) merges << r.address();
  for (const char* r : {"A1:BM1", "A2:BM2", "BN2:BQ2", "B3:C3", "D3:I3", "BD3:BO3", "BP3:BQ3", "B4:C4", "BP4:BQ4", "B8:C8", "BP9:BQ9"})
    EXPECT_TRUE(merges.contains(r)) << r;
  EXPECT_NEAR(book.sheet().width_of(34), 2.8, 1e-9) << "AH";
  EXPECT_EQ(book.sheet().width_of(68), 4) << "BP";
  const sheet::Grid g = written(book);
  const int c = column_of(104, 2);  // 1-based column c+1: sheet columns 2(c+1) and 2(c+1)+1
  struct Cell {
    int row, column;
    const char* text;
  };
  const Cell cells[] = {
      {1, 1, "T.C. VELMORA ÜNİVERSİTESİ"}, {2, 66, "05/03/2024"}, {3, 1, "ÜNVANLAR"}, {4, 1, "DERECELER"},
      {3, 2, "PROF."}, {3, 4, "DOÇ."}, {3, 68, "TOP."}, {4, 2, "1"}, {4, 20, "1"}, {4, 48, "4"}, {4, 68, ""},
      {5, 2, "D"}, {5, 3, "B"}, {5, 69, "B"},
      {6, 1, "Tıp Fakültesi"}, {6, 2, "5"}, {6, 3, "2"}, {6, 68, "5"}, {6, 69, "2"},
      {7, 1, "Fen Fakültesi"}, {7, 2 * (c + 1), "6"}, {7, 2 * (c + 1) + 1, "5"}, {7, 4, ""},
      {8, 1, filled_total.toUtf8().constData()}, {8, 2, "5"}, {8, 2 * (c + 1), "6"}, {8, 68, "11"},
      {9, 1, empty_total.toUtf8().constData()}, {9, 2, "2"}, {9, 2 * (c + 1), "5"}, {9, 68, "7"}, {9, 69, ""},
  };
  for (const Cell& cell : cells) EXPECT_EQ(g.text(cell.row, cell.column), QString::fromUtf8(cell.text)) << cell.row << "," << cell.column;
}

TEST_F(DegreeTables, Gen21ReadsInactiveUnitsCountsItsTotalRowAndGroupsThousands) {
  // The shape takes the kind of figure, 1 for filled and 2 for empty, and the choices carry the
  // same number in their third place. Both must agree, as they do in the two runs here.
  cadre::CountMatrix m(cadre::gen21_shape(1));
  ASSERT_EQ(cadre::gen21_matrix(t.db(), {1, 0, 1, 1}, m), 0);
  ASSERT_EQ(m.unit_rows(), 3) << "the closed faculty is read too";
  EXPECT_EQ(m.caption(2), "Kapalı Fakülte");
  // Here the index from column_of is used undoubled, as this report keeps a single figure per
  // degree.
  EXPECT_EQ(m.at(2, column_of(101, 1)), 1234);
  EXPECT_EQ(m.caption(3), "TOPLAM ( DOLU ) ... :");
  cadre::CountMatrix empties(cadre::gen21_shape(2));
  ASSERT_EQ(cadre::gen21_matrix(t.db(), {1, 0, 2, 1}, empties), 0);
  EXPECT_EQ(empties.at(1, column_of(104, 2)), 5);
  EXPECT_EQ(empties.caption(3), "TOPLAM ( BOŞ ) ... :");

  const sheet::Grid g = written(cadre::gen21_workbook(m, 1, QDate(2024, 3, 5)));
  EXPECT_EQ(g.text(2, 1).trimmed(), "AKADEMİK PERSONELİN DERECELİ DAĞILIMI ( DOLU )");
  EXPECT_EQ(g.text(2, 32), "05/03/2024");
  EXPECT_EQ(g.text(3, 2), "PROF.");
  EXPECT_EQ(g.text(3, 3), "DOÇ.");
  EXPECT_EQ(g.text(3, 35), "TOP.");
  EXPECT_EQ(g.text(4, 25), "4") << "106's first degree";
  EXPECT_EQ(g.text(7, 1), "Kapalı Fakülte");
  // Thousands are set apart by a dot. Units start in row 5, so the closed faculty, third in order,
  // is in row 7 and the totals in row 8, where 5 + 1234 gives 1.239. Column 35 is the row total
  // after the 33 degree columns.
  EXPECT_EQ(g.text(7, 2), "1.234");
  EXPECT_EQ(g.text(7, 35), "1.234");
  EXPECT_EQ(g.text(8, 2), "1.239");
  EXPECT_EQ(g.text(8, 3), "");

  // 31 units and the total row fill one page of 32; one more unit pushes the total over.
  for (int units : {28, 29}) {
    SCOPED_TRACE(units);
    // Units add up over the passes: 28 new ones with the three seeded make 31, and one more from
    // code 300 makes 32, which leaves no line for the total on the first page.
    many_units(units == 28 ? 28 : 1, units == 28 ? 200 : 300);
    cadre::CountMatrix big(cadre::gen21_shape(1));
    ASSERT_EQ(cadre::gen21_matrix(t.db(), {1, 0, 1, 1}, big), 0);
    ASSERT_EQ(big.unit_rows(), units + 3);
    const report::Pages pages = cadre::gen21_pages(big, 1);
    EXPECT_EQ(pages.count(), units == 28 ? 1 : 2);
    EXPECT_TRUE(find_text(page_texts(pages, pages.count() - 1), "TOPLAM ( DOLU ) ... :"));
  }
}

TEST_F(DegreeTables, Gen60OneTitleBothCampuses) {
  cadre::CountMatrix m(cadre::gen60_shape());
  // The title comes by its code, 106, and its name. The choices name campus 1, yet the unit of
  // campus 2 must be among the rows: Fen with its two lower levels, Tıp, the closed faculty and
  // Dervin make six.
  ASSERT_EQ(cadre::gen60_matrix(t.db(), {3, 0, 1, 1, false, 1, 106, "Araştırma Görevlisi"}, m), 0);
  ASSERT_EQ(m.unit_rows(), 6) << "every unit, active or not, of both campuses";
  // Row 5 is Dervin, last by its place in the lists. Columns are grouped by degree here, so degree
  // 4 is group 3, and group 14 after the fourteen degrees is the total.
  EXPECT_EQ(m.at(5, m.column(3, 0)), 7);
  EXPECT_EQ(m.at(5, m.column(3, 1)), 1);
  EXPECT_EQ(m.at(m.totals_row(), m.column(14, 0)), 7);
  const auto texts = page_texts(cadre::gen60_pages(m, "Araştırma Görevlisi"));
  EXPECT_TRUE(find_text(texts, "Araştırma Görevlisi"));
  EXPECT_TRUE(find_text(texts, "14"));
  EXPECT_TRUE(find_text(texts, "TOPLAM ..... : "));
}

TEST_F(DegreeTables, Gen35LinesTotalsUnderTheirTitlesAndTheInstitutionCode) {
  ASSERT_TRUE(sys::set_setting(sys::key::institution_code, "38.01"));
  // These two rows add titles 102 and 101 below the faculty, so that the total lines have several
  // titles to stand under. The 3 and 1 booked on the faculty itself must not appear in any figure.
  book({1, 1, 0}, 102, 1, 4, 1);
  book({1, 1, 1}, 101, 2, 2, 3);
  cadre::CountMatrix m(cadre::gen35_shape());
  ASSERT_EQ(cadre::gen35_matrix(t.db(), {2, 1}, m), 0);
  ASSERT_EQ(m.unit_rows(), 2) << "the faculty's own row gives no line";
  const report::Pages pages = cadre::gen35_pages(m, sys::setting(sys::key::institution_code));
  const auto texts = page_texts(pages);
  EXPECT_TRUE(find_text(texts, "2914 SAYILI YÜKSEKÖĞRETİM PERSONEL KANUNUNA  TABİ"));
  EXPECT_TRUE(find_text(texts, "ÜNİVERSİTE KODU ...................................................................... :  38.01"));
  const PageText* sub = find_text(texts, "Fizik Bölümü");
  const PageText* dept = find_text(texts, "Fizik ABD");
  const PageText* head = find_text(texts, "ANABİLİM ADI");
  ASSERT_TRUE(sub && dept && head);
  EXPECT_LT(sub->at.x(), head->at.x() - 100) << "a sub-unit in the first column, the second blank";
  EXPECT_NEAR(dept->at.x(), head->at.x(), 1) << "a department in the second column";
  // The department's own counts: 101 filled 2, empty 3; 104 filled 1.
  const auto dept_line = texts_on_line(texts, *dept);
  // The figures are 2 and 3 for title 101, 1 for title 104, whose empty count of 0 is blank, and 3
  // and 3 for the row. The two article 35 holders are not subtracted in this report.
  ASSERT_EQ(dept_line.size(), 5u);
  EXPECT_EQ(dept_line[0].text, "2");
  EXPECT_EQ(dept_line[1].text, "3");
  const PageText* filled = find_text(texts, "TOPLAM ( DOLU ) ..... : ");
  const PageText* empty = find_text(texts, "TOPLAM ( BOS  ) ..... : ");
  ASSERT_TRUE(filled && empty);
  const auto filled_line = texts_on_line(texts, *filled);
  const auto empty_line = texts_on_line(texts, *empty);
  // 101: 2/3; 102: 4/1; 104: 3/4 (2 + 1 and 4 + 0); totals 9/8.
  ASSERT_EQ(filled_line.size(), 4u);
  // Three titles have counts and the row total comes after them, so there are four figures on each
  // total line. The filled ones stand under D and the empty ones under B, as the positions
  // compared below show.
  ASSERT_EQ(empty_line.size(), 4u);
  const QStringList filled_texts{filled_line[0].text, filled_line[1].text, filled_line[2].text, filled_line[3].text};
  const QStringList empty_texts{empty_line[0].text, empty_line[1].text, empty_line[2].text, empty_line[3].text};
  EXPECT_EQ(filled_texts, QStringList({"2", "4", "3", "9"}));
  EXPECT_EQ(empty_texts, QStringList({"3", "1", "4", "8"}));
  EXPECT_NEAR(filled_line[0].at.x(), dept_line[0].at.x(), 1) << "a title's filled total under its D";
  EXPECT_NEAR(empty_line[0].at.x(), dept_line[1].at.x(), 1) << "its empty total under its B";
  EXPECT_GT(empty_line[0].at.x(), filled_line[0].at.x());

  cadre::CountMatrix alone(cadre::gen35_shape());
  // Main unit 2 has counts but no sub-units, so the matrix has no unit line and the pages show the
  // two total lines alone.
  ASSERT_EQ(cadre::gen35_matrix(t.db(), {2, 2}, alone), 0);
  const auto alone_texts = page_texts(cadre::gen35_pages(alone, {}));
  EXPECT_TRUE(find_text(alone_texts, "TOPLAM ( DOLU ) ..... : "));
  EXPECT_TRUE(find_text(alone_texts, "TOPLAM ( BOS  ) ..... : "));
  EXPECT_FALSE(find_text(alone_texts, "Tıp Fakültesi"));
  EXPECT_FALSE(find_text(alone_texts, "5")) << "the faculty's own positions give no line";
}

TEST_F(DegreeTables, Unvder2TitlesDegreesCampusAndSheet) {
  cadre::CountMatrix m(cadre::unvder2_shape());
  // The rows are titles and the groups are degrees 1 to 7, with group 7 for the row total. Degree
  // 2 is therefore group 1, and the 8 and 8 booked in degree 9 have no place to go.
  ASSERT_EQ(cadre::unvder2_matrix(t.db(), {1, 0, 1, 1}, m), 0);
  ASSERT_EQ(m.unit_rows(), 3) << "101, 104, 106; 3000 is no teaching title";
  EXPECT_EQ(m.caption(0), "Profesör");
  // 5 from Tıp and 1234 from the closed faculty, which this report counts too.
  EXPECT_EQ(m.at(0, m.column(0, 0)), 1239) << "every unit of the campus, active or not";
  EXPECT_EQ(m.at(1, m.column(1, 0)), 6);
  EXPECT_EQ(m.at(1, m.column(7, 1)), 5) << "degree 9 not counted";
  EXPECT_EQ(m.at(2, m.column(7, 0)), 0) << "the other campus's cadre rows";
  cadre::CountMatrix md35(cadre::unvder2_shape());
  // The flag at the end subtracts article 35, so 6 filled become 4.
  ASSERT_EQ(cadre::unvder2_matrix(t.db(), {1, 0, 1, 1, true}, md35), 0);
  EXPECT_EQ(md35.at(1, md35.column(1, 0)), 4);
  cadre::CountMatrix other(cadre::unvder2_shape());
  ASSERT_EQ(cadre::unvder2_matrix(t.db(), {1, 0, 1, 2}, other), 0);
  EXPECT_EQ(other.at(2, other.column(3, 0)), 7);
  EXPECT_EQ(other.at(other.totals_row(), other.column(7, 0)), 7);

  const auto texts = page_texts(cadre::unvder2_pages(m));
  EXPECT_TRUE(find_text(texts, "EK - 6"));
  EXPECT_TRUE(find_text(texts, "(*) Her ay sonu itibariyle düzenlenerek Bakanlığımıza gönderilecektir"));
  EXPECT_TRUE(find_text(texts, "Kayıtlarımıza uygundur."));
  EXPECT_TRUE(find_text(texts, "1239"));

  const sheet::Workbook book = cadre::unvder2_workbook(&m, "Adres   Tel   Faks", QDate(2024, 3, 5));
  EXPECT_EQ(book.caption(), "ÖĞRETİM ELEMANLARININ ÜNVAN VE DERECE BAZINDA DOLU-BOŞ DURUMLARINI GÖSTEREN TABLO(*)");
  EXPECT_EQ(book.sheet().page().left_footer, "Adres   Tel   Faks");
  const sheet::Grid g = written(book);
  EXPECT_EQ(g.text(1, 1), "EK-6");
  EXPECT_EQ(g.text(2, 16), "05/03/2024");
  EXPECT_EQ(g.text(3, 2), "1");
  EXPECT_EQ(g.text(3, 14), "7");
  EXPECT_EQ(g.text(3, 16), "TOPLAM");
  EXPECT_EQ(g.text(4, 2), "DOLU");
  EXPECT_EQ(g.text(4, 17), "BOŞ");
  EXPECT_EQ(g.text(5, 1), "Profesör");
  EXPECT_EQ(g.text(5, 2), "1239");
  EXPECT_EQ(g.text(5, 16), "1239");
  // Three titles fill rows 5 to 7, so the total is in row 8 and the footnote in row 9.
  EXPECT_EQ(g.text(8, 1), "TOPLAM ................ : ");
  EXPECT_EQ(g.text(9, 1), "(*) Her ay sonu itibariyle düzenlenerek Bakanlığımıza gönderilecektir") << "row m + 5";
  EXPECT_EQ(g.text(9, 14), "Kayıtlarımıza Uygundur");

  // Without a matrix the workbook is still built, with its headings and its footnote. The footnote
  // then moves up to row 5, where the first title would be.
  const sheet::Grid before = written(cadre::unvder2_workbook(nullptr, {}, QDate(2024, 3, 5)));
  EXPECT_EQ(before.text(5, 1), "(*) Her ay sonu itibariyle düzenlenerek Bakanlığımıza gönderilecektir");
  EXPECT_EQ(before.text(3, 16), "TOPLAM");
}

// Every text of `wanted` on the page; the ones missing named in the failure.
void expect_texts(const std::vector<PageText>& texts, const QStringList& wanted, const std::string& what) {
  for (const QString& w : wanted) EXPECT_TRUE(find_text(texts, w)) << what << ": " << w.toStdString();
}

TEST_F(DegreeTables, Gen35PagesReadBackTheirBands) {
  ASSERT_TRUE(sys::set_setting(sys::key::institution_code, "38.01"));
  // Sixty departments are enough to push the lines over one page. They are entered before their
  // faculty and sub-unit, yet the sub-unit's line is expected on the first page and department 60
  // on the last.
  for (int i = 1; i <= 60; ++i) add_unit(7, 1, i, "Bölüm ABD " + QString::number(i), 7, 1);
  add_unit(7, 0, 0, "Geniş Fakülte", 7, 1);
  add_unit(7, 1, 0, "Geniş Bölüm", 7, 1);
  book({7, 1, 60}, 109, 1, 2, 0);
  const QStringList title_band = {
      "2914 SAYILI YÜKSEKÖĞRETİM PERSONEL KANUNUNA  TABİ",
      "ÖĞRETİM ELEMANLARININ KADROLARINA İLİŞKİN (II) SAYILI CETVEL",
      "ÜNİVERSITE ADI .......................................................................... : T.C.  VELMORA  ÜNİVERSİTESİ",
      "ÜNİVERSİTE KODU ...................................................................... :  38.01",
      "BİRİMİ .......................................................................................... :",
      "BİRİMDEKİ ÖĞRETIM ELEMANLARI KADROLARI TOPLAM SAYISI . :",
      "BİRİMDEKİ ÖĞRENCİLERİN TOPLAM SAYISI ................................. :",
      "BİRİME BAĞLI", "BÖLÜM ADI", "BÖLÜMÜN ALTINDAKİ", "ANABİLİM ADI", "BÖLÜMDEKİ", "ÖĞRENCİ", "SAYISI",
      "AKADEMİK KADROLAR", "PROF", "DOÇ", "Y.DOÇ.", "ÖĞR.GÖR.", "OKUT.", "ARŞ.GÖR.", "UZMAN", "ÇEVİRİCİ", "EĞ.ÖĞ.PL.",
      "TOPLAM", "D", "B"};
  struct Line {
    const char* caption;
    QStringList figures;  // the line's other texts, left to right
  };
  struct Case {
    const char* what;
    int unit;
    int pages;
    std::vector<Line> first_page, last_page;
  };
  // Unit 1 has 2 and 4 on the sub-unit and 1 and 0 on the department, so the totals are 3 and 4,
  // printed under title 104 and again in the last pair. Figures repeat on a line because the row
  // total equals the single title's count. A line with no figures is expected as an empty list,
  // not as zeros.
  const Case cases[] = {
      {"a sub-unit and its department", 1, 1,
       {{"Fizik Bölümü", {"2", "4", "2", "4"}}, {"Fizik ABD", {"1", "1"}}},
       {{"TOPLAM ( DOLU ) ..... : ", {"3", "3"}}, {"TOPLAM ( BOS  ) ..... : ", {"4", "4"}}}},
      {"no sub-units: the two total lines, blank", 2, 1, {}, {{"TOPLAM ( DOLU ) ..... : ", {}}, {"TOPLAM ( BOS  ) ..... : ", {}}}},
      {"lines past a page", 7, 2, {{"Geniş Bölüm", {}}, {"Bölüm ABD 1", {}}},
       {{"Bölüm ABD 60", {"2", "2"}}, {"TOPLAM ( DOLU ) ..... : ", {"2", "2"}}, {"TOPLAM ( BOS  ) ..... : ", {}}}},
  };
  for (const Case& c : cases) {
    cadre::CountMatrix m(cadre::gen35_shape());
    ASSERT_EQ(cadre::gen35_matrix(t.db(), {2, c.unit}, m), 0) << c.what;
    const report::Pages pages = cadre::gen35_pages(m, sys::setting(sys::key::institution_code));
    ASSERT_EQ(pages.count(), c.pages) << c.what;
    EXPECT_EQ(pages.setup.orientation, QPageLayout::Landscape) << c.what;
    // With one page both names refer to the same page, so the two lists of a case can be read
    // against it.
    const auto first = page_texts(pages, 0), last = page_texts(pages, c.pages - 1);
    expect_texts(first, title_band, c.what);
    for (const Line& l : c.first_page) EXPECT_EQ(row_texts(first, l.caption), l.figures) << c.what << ": " << l.caption;
    for (const Line& l : c.last_page) EXPECT_EQ(row_texts(last, l.caption), l.figures) << c.what << ": " << l.caption;
    // Unlike gen11, this report prints its heading on the first page alone; later pages go on with
    // the lines.
    for (int p = 1; p < c.pages; ++p) {
      const auto later = page_texts(pages, p);
      EXPECT_FALSE(find_text(later, title_band[0]) || find_text(later, "BİRİME BAĞLI")) << c.what << ": no heading on page " << p + 1;
    }
  }
}

TEST_F(DegreeTables, Unvder2PagesAndSheetReadBack) {
  cadre::CountMatrix m(cadre::unvder2_shape());
  ASSERT_EQ(cadre::unvder2_matrix(t.db(), {1, 0, 1, 1}, m), 0);
  ASSERT_EQ(m.rows(), 4) << "three titles and the total line";

  const report::Pages pages = cadre::unvder2_pages(m);
  ASSERT_EQ(pages.count(), 1);
  EXPECT_EQ(pages.setup.orientation, QPageLayout::Portrait);
  const auto texts = page_texts(pages);
  expect_texts(texts,
               {"EK - 6", "ÖĞRETİM ELEMANI KADROLARININ ÜNVAN VE DERECE BAZINDA", "DOLU - BOŞ DURUMLARINI GÖSTERİR TABLO (*)",
                "KURUMU  :  VELMORA  ÜNİVERSİTESİ", "DERECELER ...................... :", "KADRO ÜNVANI", "1", "7", "TOPLAM",
                "D", "B"},
               "EK-6 pages");
  // The row totals repeat the figures, since each title has counts in one degree. The total line
  // adds up to 1239 + 6 = 1245 filled and 2 + 5 = 7 empty. Title 106 has positions on the other
  // campus only, so its line is there but blank.
  const std::pair<const char*, QStringList> lines[] = {
      {"Profesör", {"1239", "2", "1239", "2"}},
      {"Öğretim Görevlisi", {"6", "5", "6", "5"}},
      {"Araştırma Görevlisi", {}},
      {"TOPLAM ................ : ", {"1239", "2", "6", "5", "1245", "7"}},
  };
  for (const auto& [caption, figures] : lines) EXPECT_EQ(row_texts(texts, caption), figures) << caption;
  const PageText* note = find_text(texts, "(*) Her ay sonu itibariyle düzenlenerek Bakanlığımıza gönderilecektir");
  const PageText* approval = find_text(texts, "Kayıtlarımıza uygundur.");
  const PageText* total = find_text(texts, "TOPLAM ................ : ");
  ASSERT_TRUE(note && approval && total);
  EXPECT_GT(note->at.y(), total->at.y()) << "the footnote after the last line";
  EXPECT_GT(approval->at.x(), note->at.x()) << "the approval at the right";

  // The sheet of the same lines: sheet rows 5 to 8, the footnote in row 9.
  const BuiltSheet s = written_and_read(cadre::unvder2_workbook(&m, "Adres   Tel   Faks", QDate(2024, 3, 5)));
  RangeTexts at;
  std::vector<Laid> laid = {
      {Laid::font, "A1:Q9", 0, "Tahoma"}, {Laid::size, "A1:Q9", 8}, {Laid::boxed, "A3:Q8"}, {Laid::width, "A1", 18},
      {Laid::width, "B1:Q1", 4.1}, {Laid::merge, "D1:O1"}, {Laid::merge, "A2:C2"}, {Laid::merge, "D2:O2"},
      {Laid::merge, "P3:Q3"}, {Laid::general, "A2"}, {Laid::centre, "P3"}, {Laid::centre, "B4:Q4"}};
  // The seven degrees have a joined heading over two columns apiece, from B3:C3 to N3:O3.
  for (int c = 2; c <= 14; c += 2) {
    laid.push_back({Laid::merge, at(sheet::Range(3, c, 3, c + 1).address())});
    laid.push_back({Laid::centre, at(sheet::Range(3, c).address())});
  }
  expect_laid_out(s.file, laid, "EK-6 sheet");
  expect_fixed_cells(s.grid,
               {{"A1", "EK-6"}, {"D1", "ÖĞRETİM ELEMANLARININ ÜNVAN VE DERECE BAZINDA"}, {"A2", "KURUMU : VELMORA ÜNİVERSİTESİ"},
                {"D2", "DOLU-BOŞ DURUMLARINI GÖSTEREN TABLO(*)"}, {"P2", "05/03/2024"}, {"A3", "DERECELER ..........."},
                {"A4", "KADRO UNVANI"}, {"B3", "1"}, {"N3", "7"}, {"P3", "TOPLAM"}, {"B4", "DOLU"}, {"C4", "BOŞ"},
                {"P4", "DOLU"}, {"Q4", "BOŞ"}, {"A6", "Öğretim Görevlisi"}, {"D6", "6"}, {"E6", "5"}, {"Q6", "5"},
                {"A7", "Araştırma Görevlisi"}, {"B7", ""}, {"A8", "TOPLAM ................ : "}, {"P8", "1245"}, {"Q8", "7"},
                {"A9", "(*) Her ay sonu itibariyle düzenlenerek Bakanlığımıza gönderilecektir"}, {"N9", "Kayıtlarımıza Uygundur"}},
               "EK-6 sheet");
  // The cells are filled title by title with texts, not numbers, so what is read back matches the
  // printed form, sign included.
  for (const auto [row, column] : {std::pair{5, 2}, std::pair{6, 4}, std::pair{8, 16}})
    EXPECT_TRUE(s.grid.at(row, column).is_text()) << "figures as texts of their picture, " << row << "," << column;
  EXPECT_FALSE(s.file.format(9, 1).edge(bottom) || s.file.format(9, 1).edge(left)) << "the lines end with the total line";
  EXPECT_FALSE(s.file.page().gridlines);
  EXPECT_TRUE(s.file.page().centre_horizontally && s.file.page().centre_vertically);
  EXPECT_EQ(s.file.page().margins, (std::array<double, 4>{0, 0, 0, 0}));
  EXPECT_EQ(s.file.page().footer, "&LAdres   Tel   Faks");

  // Article 35 can leave a filled figure below 0: it goes out with its sign.
  cadre::CountMatrix negative = m;
  negative.set(0, negative.column(0, 0), -3);
  EXPECT_EQ(written_and_read(cadre::unvder2_workbook(&negative, {}, QDate(2024, 3, 5)), 0).grid.text(5, 2), "-3");
}

TEST_F(DegreeTables, WindowsOnTheirButtons) {
  many_units(40);
  // SetUp loaded the lists before these forty units existed, so they are loaded again before the
  // windows open.
  load_lists();
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::gen11_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(child<QPushButton>(d, "BKABUL")->text(), "Kabül");
    press(d, "PIPI_3");
    press(d, "BKABUL");
    // Every active unit of campus 1 is listed: Fen with two lower levels, Tıp and the forty new
    // ones make 44 lines, more than one page holds.
    const int many = child<report::PageView>(d, "")->count();
    EXPECT_EQ(many, 2);
    press(d, "SONRASAYFA");
    // The window is on its second page when the smaller run starts. The run has to bring it back
    // to page 1 and drop the old pages, which the counter 1 - 1 shows.
    press(d, "PIPI_2");
    pick_row(d, "ANA_ADI", 1);
    press(d, "BKABUL");
    EXPECT_EQ(child<report::PageView>(d, "")->count(), 1) << "a smaller run replaces every page";
    EXPECT_EQ(text_of(d, "TOSA"), "1 - 1");
    press(d, "EXC_2");
    press(d, "BEXCEL");
  });
  sheet::ReadResult gen11 = sheet::read_first_sheet(output_folder() + "gen11.xlsx");
  ASSERT_TRUE(gen11.ok());
  // The sheet follows the last run, not the first: Fen, Fizik Bölümü and Fizik ABD stand in rows
  // 6, 7 and 8.
  EXPECT_EQ(gen11.grid.text(8, 1), "Fizik ABD");

  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::gen60_decl()); }, [&](QDialog* d) {
    // Without a title the run stops at the prompt and leaves the viewer without pages; after a
    // pick the same button goes through.
    press(d, "BKABUL");
    EXPECT_EQ(prompts.last_text(), "Unvan seçiniz..");
    EXPECT_EQ(child<report::PageView>(d, "")->count(), 0);
    pick_row(d, "UNV_ADI", 104);
    press(d, "BKABUL");
    EXPECT_GE(child<report::PageView>(d, "")->count(), 1);
  });

  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::unvder2_decl()); }, [&](QDialog* d) {
    // The sheet can be written without a matrix, headings and footnote alone, so its button need
    // not wait for a run.
    EXPECT_TRUE(child<QWidget>(d, "BEXCEL")->isEnabled()) << "usable before a run";
    EXPECT_FALSE(child<QWidget>(d, "SONRASAYFA")->isVisible());
    press(d, "BKABUL");
    // The two fields are left at the last degree and the last title handled, 7 and 106.
    EXPECT_EQ(text_of(d, "DERSAY"), "7");
    EXPECT_TRUE(text_of(d, "UNVSAY").startsWith("106  "));
  });

  ASSERT_TRUE(sys::set_setting(sys::key::institution_code, "38.01"));
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::gen35_decl()); }, [&](QDialog* d) {
    pick_row(d, "ANA", 1);
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "TOPSAY"), "1");
    EXPECT_TRUE(find_text(page_texts(child<report::PageView>(d, "")->pages()), "Fizik ABD"));
  });
}

TEST_F(DegreeTables, Gen60PrintsMarkedPagesAtTheNextRun) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  SessionPrinter keep;
  keep.to_pdf(dir.filePath("printed.pdf"));
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::gen60_decl()); }, [&](QDialog* d) {
    pick_row(d, "UNV_ADI", 104);
    press(d, "BKABUL");
    // The button marks the pages and prints nothing yet, which is why the file must not exist
    // before the next BKABUL. The PDF then holds the page of the run before, as it is printed when
    // the new run starts.
    press(d, "YAZDIR");
    EXPECT_TRUE(d->isVisible()) << "the window stays open";
    EXPECT_FALSE(QFile::exists(dir.filePath("printed.pdf")));
    press(d, "BKABUL");
    EXPECT_EQ(pdf_page_count(dir.filePath("printed.pdf")), 1) << "printed as the next run starts";
  });
}

TEST_F(DegreeTables, TwoStatementsARunWhateverTheUnits) {
  // Builds the five runs as functions so that the same list can be measured before and after the
  // data grows. Each function makes its own matrix, so no figures or rows are carried from one
  // measurement to the next.
  auto runs = [&] {
    std::vector<std::function<void()>> out;
    out.push_back([&] {
      cadre::CountMatrix m(cadre::gen11_shape());
      cadre::gen11_matrix(t.db(), {3, 0, 1, 1}, m);
    });
    out.push_back([&] {
      cadre::CountMatrix m(cadre::gen21_shape(1));
      cadre::gen21_matrix(t.db(), {3, 0, 1, 1}, m);
    });
    out.push_back([&] {
      cadre::CountMatrix m(cadre::gen60_shape());
      cadre::gen60_matrix(t.db(), {3, 0, 1, 1, false, 1, 104}, m);
    });
    out.push_back([&] {
      cadre::CountMatrix m(cadre::gen35_shape());
      cadre::gen35_matrix(t.db(), {2, 1}, m);
    });
    out.push_back([&] {
      cadre::CountMatrix m(cadre::unvder2_shape());
      cadre::unvder2_matrix(t.db(), {1, 0, 1, 1}, m);
    });
    return out;
  };
  for (const auto& run : runs()) EXPECT_TRUE(sends_at_most(t.db(), 2, 4, run));
  // The limits below are the same as for the small data set. The rows grow in each direction a
  // report could loop over: 150 units, title 104 in degrees 1 to 7, and 120 titles.
  many_units(150);
  for (int i = 0; i < 150; ++i) book({200 + i, 0, 0}, 104, 1 + i % 7, 1, 1);
  for (int i = 0; i < 120; ++i) add_title(400 + i, "Ünvan " + QString::number(i));
  for (const auto& run : runs()) EXPECT_TRUE(sends_at_most(t.db(), 2, 4, run));
}

}  // namespace
