/*
 * Checks the cadre reports over one small set of units, titles and cadre rows: the numbered tables
 * (sayceta, saycetb, saycetc), the quarterly table gen44b and the cadre movements kadharek. For
 * each kind, rows are first counted into a matrix whose cells are compared with hand-worked sums,
 * and the matrix is then turned into pages or a workbook that is read back as text. Other tests
 * drive the windows that chain these steps. The code lists are loaded after the seeding and are
 * shared with the windows, so a test that refills or marks a list changes what the next window
 * shows. Column indexes are 0-based in a matrix, while sheet cells count from 1 and start with
 * label columns.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "platform/report/page_view.h"
#include "platform/sheet/reader.h"
#include "reports/cadre/cadre_moves.h"
#include "reports/cadre/numbered_tables.h"
#include "reports/cadre/quarterly_cadres.h"
#include "reports/cadre/unit_marks.h"
#include "tests/support/office.h"
#include "tests/support/page_texts.h"
#include "tests/support/person_records.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

using cadre::CountMatrix;

// The seed rows are chosen so that a wrongly included row changes a sum visibly: Kimya's 9 and 9
// and department 91's 6 and 6 are larger than the figures around them.
class CadreTables : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    // The last three figures are the order, the campus and ST1. Kimya and the laboratory have ST1
    // at 0, which keeps them out of the unit rows of sayceta.
    unit(1, 0, 0, "Fen Fakültesi", 1, 1, 1);
    unit(1, 1, 0, "Fizik Bölümü", 1, 1, 1);
    unit(1, 2, 0, "Kimya Bölümü", 1, 1, 0);  // ST1 not set
    unit(1, 1, 91, "Fizik Lab", 1, 1, 0);    // a department above 90
    unit(2, 0, 0, "Tıp Fakültesi", 2, 1, 1);
    add_title(101, "PROFESÖR");
    add_title(103, "YRD.DOÇENT");
    add_title(109, "EOP");
    add_title(2050, "ŞEF");
    add_title(2010, "MEMUR");
    // ana alt abd title degree ser kul bos blo md35 uni
    cadre(1, 0, 0, 101, 1, 2, 3, 1, 1, 0, 1);
    // Free 1 and blocked 2 make 3; with article 35 taken off the cell becomes 3 - 5 = -2, so
    // negative results must survive.
    cadre(1, 1, 0, 101, 1, 1, 0, 0, 2, 5, 1);  // article 35 above free + blocked
    cadre(1, 1, 0, 103, 1, 4, 0, 0, 0, 0, 1);  // degree 1 of 103: not in table B
    cadre(1, 1, 0, 103, 4, 1, 0, 0, 1, 0, 1);
    cadre(1, 1, 0, 109, 1, 3, 0, 0, 0, 0, 1);
    cadre(1, 2, 0, 101, 1, 9, 0, 0, 9, 0, 1);  // the unit without ST1
    cadre(2, 0, 0, 101, 1, 7, 0, 0, 0, 0, 2);  // the other campus
    // Administrative cadres of main unit 1.
    cadre(1, 0, 0, 2010, 2, 0, 3, 1, 0, 0, 1);
    cadre(1, 0, 0, 2010, 14, 0, 1, 0, 0, 0, 1);
    cadre(1, 0, 0, 2050, 15, 0, 4, 4, 0, 0, 1);  // degree 15: never read
    cadre(1, 1, 0, 2050, 5, 0, 0, 2, 0, 0, 1);   // empty cadres only
    cadre(1, 1, 0, 2010, 3, 0, 5, 0, 0, 0, 1);   // filled cadres only
    cadre(1, 1, 91, 2010, 1, 0, 6, 6, 0, 0, 1);  // the department 91
    // Comes last, so that the lists see the units and titles added above.
    load_lists();
  }
  void unit(int ana, int alt, int abd, const QString& name, int order, int uni, int st1) {
    add_unit(ana, alt, abd, name, order, uni, st1);
  }
  // Argument order follows the column heading in SetUp: free, filled, empty, blocked, article 35,
  // then campus.
  void cadre(int ana, int alt, int abd, int title, int degree, int ser, int kul, int bos, int blo, int md35, int uni) {
    add_book_row({ana, alt, abd, title, degree, ser, kul, bos, blo, md35, uni});
  }
  // Column of a title and degree in a numbered table.
  static int column_of(bool table_b, int title, int degree) {
    // Matches the first title of a column alone, and gives -1 when the table has no such column.
    // Check for that before using the result as an index.
    const cadre::ColumnSet cols = cadre::numbered_columns(table_b);
    for (size_t i = 0; i < cols.size(); ++i)
      if (cols[i].first_title == title && cols[i].degree == degree) return int(i);
    return -1;
  }
  // Within this class the name hides the page helper row_texts of testing_support, which therefore
  // has to be called with its namespace.
  std::vector<QString> row_texts(const CountMatrix& m, int row, int columns) {
    std::vector<QString> out;
    for (int c = 0; c < columns; ++c) out.push_back(cadre::cell_text(m.at(row, c)));
    return out;
  }
  // Lives as long as the test, so prompts raised by any window are caught and do not wait for a
  // user.
  ui::ScriptedPrompts prompts;
};

TEST_F(CadreTables, NumberedColumnSets) {
  // Table B lacks degrees 1 and 2 of title 103, which makes 35 - 2 = 33 columns and moves title
  // 109 from index 34 to index 32.
  EXPECT_EQ(cadre::numbered_columns(false).size(), 35u);
  EXPECT_EQ(cadre::numbered_columns(true).size(), 33u);
  for (int d = 1; d <= 5; ++d) {
    EXPECT_GE(column_of(false, 103, d), 0) << d;
    // The column must exist exactly when the degree is 3 or more.
    EXPECT_EQ(column_of(true, 103, d) >= 0, d >= 3) << d;
  }
  EXPECT_EQ(column_of(false, 108, 3), 33);
  EXPECT_EQ(column_of(false, 109, 1), 34);
  EXPECT_EQ(column_of(true, 109, 1), 32);
  EXPECT_EQ(column_of(false, 106, 3), -1);
}

TEST_F(CadreTables, SaycetaRowsAndCells) {
  struct Case {
    const char* what;
    cadre::NumberedChoice choice;
    std::vector<QString> captions;  // the totals row last
    // Expected cells for degree 1 of titles 101 and 103 and for title 109, followed by the total
    // of 101.
    qint64 fen_101, fizik_101, fizik_103_1, eop, total_101;
  };
  // The choice holds the count (1 is free plus blocked, 2 is blocked), whether article 35 is taken
  // off, and the campus. Fen has 2 + 1 = 3 and Fizik 1 + 2 = 3, total 6; with article 35 Fizik
  // falls to -2 and the total to 1; blocked alone gives 1 + 2 = 3.
  const Case cases[] = {
      {"no campus: the totals line only", {1, false, 0}, {"TOPLAM....."}, 0, 0, 0, 0, 0},
      {"free + blocked", {1, false, 1}, {"Fen Fakültesi", "Fizik Bölümü", "TOPLAM....."}, 3, 3, 4, 3, 6},
      {"article 35 off the free ones", {1, true, 1}, {"Fen Fakültesi", "Fizik Bölümü", "TOPLAM....."}, 3, -2, 4, 3, 1},
      {"blocked only", {2, false, 1}, {"Fen Fakültesi", "Fizik Bölümü", "TOPLAM....."}, 1, 2, 0, 0, 3},
  };
  for (const Case& c : cases) {
    CountMatrix m(cadre::numbered_shape(false));
    ASSERT_EQ(cadre::sayceta_matrix(t.db(), 1, c.choice, m), 0) << c.what;
    std::vector<QString> captions;
    for (int r = 0; r < m.rows(); ++r) captions.push_back(m.caption(r));
    EXPECT_EQ(captions, c.captions) << c.what;
    const int p = column_of(false, 101, 1);
    // The case without a campus has no unit rows, so the rows by number below would not exist.
    if (m.unit_rows() == 2) {
      EXPECT_EQ(m.at(0, p), c.fen_101) << c.what;
      EXPECT_EQ(m.at(1, p), c.fizik_101) << c.what;
      EXPECT_EQ(m.at(1, column_of(false, 103, 1)), c.fizik_103_1) << c.what;
      // Row 2 is the totals line. Fizik alone has cadres of title 109, so its 3 is also the total.
      EXPECT_EQ(m.at(2, column_of(false, 109, 1)), c.eop) << c.what << ": the totals reach the last column";
    }
    EXPECT_EQ(m.at(m.totals_row(), p), c.total_101) << c.what;
    if (m.unit_rows() == 0)
      EXPECT_EQ(row_texts(m, 0, 35), std::vector<QString>(35)) << "a blank totals line";
  }
}

TEST_F(CadreTables, ListTablesCountWholeMainUnits) {
  // A reference into the shared lists: clearing and refilling it replaces what the report reads.
  // The last figure of an entry is its mark.
  frame::CodeList& myo = state.code_lists->MYOQ;
  myo.clear();
  myo.append({1, 1, 0, "Fizik Bölümü", 1});
  myo.append({1, 2, 0, "Kimya Bölümü", 1});
  myo.append({2, 0, 0, "Tıp Fakültesi", 0});  // not marked
  CountMatrix m(cadre::numbered_shape(true));
  // Tıp is unmarked and drops out, leaving two entries that both belong to main unit 1.
  ASSERT_EQ(cadre::numbered_list_matrix(t.db(), cadre::marked_units(myo, true), true, {1, false, 1}, m), 0);
  ASSERT_EQ(m.unit_rows(), 2);
  for (int c = 0; c < 33; ++c) EXPECT_EQ(m.at(0, c), m.at(1, c)) << "one main unit's entries count alike, " << c;
  // Fen gives 3, Fizik 3 and Kimya 9 + 9 = 18. Kimya counts here although its ST1 is 0, unlike in
  // sayceta.
  EXPECT_EQ(m.at(0, column_of(true, 101, 1)), 3 + 3 + 18);
  EXPECT_EQ(m.at(0, column_of(true, 103, 4)), 2);
  // The totals add the rows as they stand, so a main unit listed twice counts twice: 2 + 2 = 4.
  EXPECT_EQ(m.at(2, column_of(true, 103, 4)), 4);
  // Table C with the campus on the cadre rows: Tıp's cadres lie on campus 2.
  frame::load_main_unit_flag_queue(*state.code_lists, t.db());
  frame::CodeList& mains = state.code_lists->main_unit_flag_queue;
  CountMatrix c(cadre::numbered_shape(false));
  // Campus 2 keeps Tıp's 7 free cadres and leaves Fen's row in place with 0, since its cadres are
  // on campus 1.
  ASSERT_EQ(cadre::numbered_list_matrix(t.db(), cadre::marked_units(mains, true), false, {1, true, 2}, c), 0);
  ASSERT_EQ(c.unit_rows(), 2);
  EXPECT_EQ(c.caption(1), "Tıp Fakültesi");
  EXPECT_EQ(c.at(1, column_of(false, 101, 1)), 7);
  EXPECT_EQ(c.at(0, column_of(false, 101, 1)), 0);
}

TEST_F(CadreTables, NumberedPagesBreakWithTheTitleBand) {
  // Enough units to overflow one page in both tables: 42 unit rows for sayceta with Fen and Fizik,
  // 40 for the list table, each with a totals line.
  for (int i = 0; i < 40; ++i) unit(1, 10 + i, 0, "Birim " + QString::number(i), 1, 1, 1);
  for (bool b : {false, true}) {
    CountMatrix m(cadre::numbered_shape(b));
    // The list table takes its rows and captions from these heads, while sayceta finds its units
    // in the database.
    std::vector<cadre::MatrixRowHead> heads;
    for (int i = 0; i < 40; ++i) heads.push_back({{1, 10 + i, 0}, "Birim " + QString::number(i)});
    if (b)
      ASSERT_EQ(cadre::numbered_list_matrix(t.db(), heads, true, {1, false, 1}, m), 0);
    else
      ASSERT_EQ(cadre::sayceta_matrix(t.db(), 1, {1, false, 1}, m), 0);
    // The 2 asks for the blocked heading although the matrix was counted with choice 1: the
    // heading follows this argument, not the contents.
    const report::Pages pages = cadre::numbered_pages(m, 2, b);
    // Table B fits 33 rows on a page and the other table 32.
    const int per_page = b ? 33 : 32;
    ASSERT_EQ(pages.count(), 2) << b;
    for (int p = 0; p < 2; ++p) {
      const auto texts = page_texts(pages, p);
      EXPECT_TRUE(find_text(texts, "2.Sayılı Cetvel(Bloke)")) << b << p;
      EXPECT_TRUE(find_text(texts, "ÖĞRETİM GÖREVLİSİ")) << b << p;
    }
    const auto first = page_texts(pages, 0), second = page_texts(pages, 1);
    // Rows per_page - 1 and per_page lie on either side of the break, so a lost or repeated row
    // shows up here.
    EXPECT_TRUE(find_text(first, m.caption(per_page - 1))) << b;
    EXPECT_FALSE(find_text(first, m.caption(per_page))) << b;
    EXPECT_TRUE(find_text(second, m.caption(per_page))) << b;
  }
}

TEST_F(CadreTables, SaycetaSheetCellByCell) {
  CountMatrix m(cadre::numbered_shape(false));
  ASSERT_EQ(cadre::sayceta_matrix(t.db(), 1, {1, true, 1}, m), 0);
  // The matrix was counted with article 35 taken off, so the sheet must be able to carry a
  // negative figure.
  const sheet::Workbook book =
      cadre::numbered_workbook(m, 1, "AKADEMİK PERSONELİN DERECELİ DAĞILIMI", true, QDate(2024, 3, 5));
  EXPECT_EQ(book.caption(), "AKADEMİK PERSONELİN DERECELİ DAĞILIMI1.Sayılı Cetvel(Serbest + Bloke)        ");
  const sheet::Worksheet& ws = book.sheet();
  EXPECT_EQ(ws.page().zoom, 90);
  // Matrix column c stands in sheet column c + 2, behind the unit names: column 2 is index 0, and
  // column 36 is index 34, the last one.
  EXPECT_NEAR(ws.width_of(3), 2.8, 1e-9);
  EXPECT_NEAR(ws.width_of(2), 3, 1e-9);
  EXPECT_NEAR(ws.width_of(36), 3, 1e-9);
  QTemporaryDir dir;
  ASSERT_EQ(book.write_xlsx(dir.filePath("a.xlsx")), "");
  const sheet::ReadResult read = sheet::read_first_sheet(dir.filePath("a.xlsx"));
  ASSERT_TRUE(read.ok());
  const sheet::Grid& g = read.grid;
  // Unlike in the workbook caption, a blank separates the two parts of the heading here.
  EXPECT_EQ(g.text(2, 1), "AKADEMİK PERSONELİN DERECELİ DAĞILIMI 1.Sayılı Cetvel(Serbest + Bloke)");
  EXPECT_EQ(g.text(2, 34), "05/03/2024");
  EXPECT_EQ(g.text(3, 2), "PROF.");
  EXPECT_EQ(g.text(3, 3), "DOÇ.");
  EXPECT_EQ(g.text(3, 36), "EOP");
  // Title 103 starts at index 4, so its fifth degree is index 8 and sheet column 10.
  EXPECT_EQ(g.text(4, 10), "5") << "the fifth degree of 103";
  // Cells not set below must be blank in the sheet, as a zero count is not printed. Fizik is sheet
  // row 6 and the totals line row 7.
  std::vector<QString> fizik(35), total(35);
  fizik[0] = "-2";
  fizik[size_t(column_of(false, 103, 1))] = "4";
  fizik[size_t(column_of(false, 103, 4))] = "2";
  fizik[34] = "3";
  // Fen has cadres in the first column alone, so the totals equal Fizik's row except there: 3 - 2
  // = 1.
  total = fizik;
  total[0] = "1";
  for (int c = 0; c < 35; ++c) {
    EXPECT_EQ(g.text(6, c + 2), fizik[size_t(c)]) << c;
    EXPECT_EQ(g.text(7, c + 2), total[size_t(c)]) << c;
  }
  EXPECT_EQ(g.text(7, 1), "TOPLAM.....");
}

TEST_F(CadreTables, SaycetcMarksOutliveItsWindowAndItsSheet) {
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::saycetc_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), QString(17, ' ') + "TÜM BİRİMLER...SERBEST-BLOKE SAYILARI ( 103 - saycetc )");
    EXPECT_TRUE(child<QWidget>(d, "BEXCEL")->isEnabled()) << "usable from the start";
    auto* list = child<QAbstractItemView>(d, "LST");
    ASSERT_EQ(list->model()->rowCount(), 2);
    // Tıp unmarked by a click.
    click_row(list, 1);
    // Campus 2 is where Tıp's cadres lie, yet Tıp must stay away because it is no longer marked;
    // the sheet goes from Fen straight to the totals.
    press(d, "UNI_2");
    press(d, "BKABUL");
    press(d, "BEXCEL");
    const sheet::ReadResult r = sheet::read_first_sheet(output_folder() + "saycetc.xlsx");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.grid.text(5, 1), "Fen Fakültesi");
    EXPECT_EQ(r.grid.text(6, 1), "TOPLAM.....");
    EXPECT_EQ(r.grid.text(2, 1), "AKADEMİK PERSONELİN BİRİMLERDEKİ SAYILARI 1.Sayılı Cetvel(Serbest + Bloke)");
  });
  // Read after the window has closed: the click changed the shared list itself, and the next
  // screen starts from that mark.
  const frame::CodeList& mains = state.code_lists->main_unit_flag_queue;
  EXPECT_EQ(mains.value(1, "FLG").toInt(), 0) << "the mark kept in the shared list";
  EXPECT_EQ(mains.value(0, "FLG").toInt(), 1);
  // A second view built over the same list. A valid background is how an entry shows that it is
  // marked.
  cadre::UnitMarks other(state.code_lists->main_unit_flag_queue, {{"HIZ_ADI", "AD"}}, "LST", nullptr);
  EXPECT_FALSE(other.model()->index(1, 0).data(Qt::BackgroundRole).isValid()) << "another list shows it unmarked";
  EXPECT_TRUE(other.model()->index(0, 0).data(Qt::BackgroundRole).isValid());
}

TEST_F(CadreTables, SaycetaAndSaycetbWindows) {
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::sayceta_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "   BELİRLİ FAKÜLTEDE SERBEST - BLOKE SAYILARI ( 101 - sayceta )");
    auto* ana = child<QComboBox>(d, "ANA");
    ana->setCurrentIndex(ana->findData(1));
    // A run without a campus still yields one page, holding a totals line and no unit.
    press(d, "BKABUL");
    EXPECT_EQ(child<report::PageView>(d, "")->count(), 1);
    EXPECT_FALSE(find_text(page_texts(child<report::PageView>(d, "")->pages()), "Fen Fakültesi")) << "no campus yet";
    press(d, "UNI_1");
    press(d, "BKABUL");
    EXPECT_TRUE(find_text(page_texts(child<report::PageView>(d, "")->pages()), "Fizik Bölümü"));
    EXPECT_TRUE(child<QWidget>(d, "BEXCEL")->isEnabled());
  });
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::saycetb_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), QString(17, ' ') + "NYO, YO, ENST...SERBEST-BLOKE SAYILARI ( 102 - saycetb )");
    EXPECT_EQ(child<QAbstractButton>(d, "YAZDIR")->text(), "HP");
    press(d, "BKABUL");
    EXPECT_EQ(child<report::PageView>(d, "")->count(), 1);
  });
}

TEST_F(CadreTables, NumberedRunsStepPerCellThenPerSum) {
  frame::CodeList& myo = state.code_lists->MYOQ;
  myo.clear();
  myo.append({1, 1, 0, "Fizik Bölümü", 1});
  myo.append({2, 0, 0, "Tıp Fakültesi", 1});
  struct Case {
    const char* what;
    cadre::ReportDecl decl;
    int uni;
    // Two units of 35 columns make 70 cells placed and 70 added into the totals, 140 steps in all;
    // table B has 2 * 33 * 2 = 132.
    int steps;  // cells placed, then cells added into the totals
    // Pairs of a 0-based step and its text. Step 35 is the first cell of the second unit, 69 its
    // last, and 70 the first addition into the totals.
    std::vector<std::pair<int, QString>> statuses;
  };
  const QString sums = "SÜTUN TOPLAMI.....";
  const Case cases[] = {
      {"A: two flagged units",
       cadre::sayceta_decl(),
       1,
       2 * 35 * 2,
       {{0, "1 - Fen Fakültesi--PROFESÖR--1"},
        {4, "1 - Fen Fakültesi--YRD.DOÇENT--1"},
        {35, "1 - Fizik Bölümü--PROFESÖR--1"},
        {69, "1 - Fizik Bölümü--EOP--1"},
        {70, sums},
        {139, sums}}},
      {"A without a campus: no unit, no step", cadre::sayceta_decl(), 0, 0, {}},
      {"B: two marked entries, 33 columns, no status", cadre::saycetb_decl(), 1, 2 * 33 * 2, {{0, ""}, {131, ""}}},
  };
  for (const Case& c : cases) {
    cadre::ReportChoices choice;
    choice.main_unit = 1;
    choice.uni = c.uni;
    choice.options = {1};
    choice.lists = state.code_lists.get();
    std::vector<QString> seen;
    // The callback is called once per step, also where the status is empty, so the number of texts
    // collected is the number of steps.
    const cadre::ReportRun r = c.decl.run(t.db(), choice, [&](const QString& s) { seen.push_back(s); });
    ASSERT_EQ(r.code, 0) << c.what;
    // Stops on a wrong count before the steps are looked up by index.
    ASSERT_EQ(int(seen.size()), c.steps) << c.what;
    for (const auto& [at, text] : c.statuses) EXPECT_EQ(seen[size_t(at)], text) << c.what << " step " << at;
  }
}

TEST_F(CadreTables, SaycetaAndSaycetbPageThroughAndPrint) {
  // The page count of the printed file is read with poppler, so the test is skipped where that is
  // missing.
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  frame::CodeList& myo = state.code_lists->MYOQ;
  myo.clear();
  // The units serve sayceta and the list entries serve saycetb; both come to two pages.
  for (int i = 0; i < 40; ++i) {
    unit(1, 10 + i, 0, "Birim " + QString::number(i), 1, 1, 1);
    myo.append({1, 10 + i, 0, "Birim " + QString::number(i), 1});
  }
  QTemporaryDir dir;
  SessionPrinter keep;
  struct Case {
    const char* procedure;
    std::function<void(frame::ScreenContext&)> open;
    bool status_shown;
  };
  const Case cases[] = {
      {"sayceta", [](frame::ScreenContext& c) { cadre::open_report(c, cadre::sayceta_decl()); }, true},
      {"saycetb", [](frame::ScreenContext& c) { cadre::open_report(c, cadre::saycetb_decl()); }, false},
  };
  for (const Case& c : cases) {
    const QString pdf = dir.filePath(QString(c.procedure) + ".pdf");
    // Each window prints into its own file, so the counts cannot mix.
    keep.to_pdf(pdf);
    bool left = false;
    with_screen(c.open, [&](QDialog* d) {
      // A null result here means the window has no main unit to choose, and the campus is then
      // left as it opens.
      if (auto* ana = d->findChild<QComboBox*>("ANA")) {
        ana->setCurrentIndex(ana->findData(1));
        press(d, "UNI_1");
      }
      press(d, "BKABUL");
      EXPECT_EQ(text_of(d, "TOPSAY"), "2") << c.procedure;
      EXPECT_EQ(text_of(d, "SAYFA"), "1") << c.procedure;
      press(d, "SONRASAYFA");
      EXPECT_EQ(text_of(d, "SAYFA"), "2") << c.procedure;
      press(d, "SONRASAYFA");
      // With two pages, next from page 2 leads to page 1 and previous from page 1 to page 2.
      EXPECT_EQ(text_of(d, "SAYFA"), "1") << c.procedure << ": round to the first";
      press(d, "ONCESAYFA");
      EXPECT_EQ(text_of(d, "SAYFA"), "2") << c.procedure << ": back round to the last";
      auto* status = child<QLineEdit>(d, "DURUM");
      EXPECT_EQ(status->isVisibleTo(d), c.status_shown) << c.procedure;
      if (c.status_shown) EXPECT_EQ(status->text(), "SÜTUN TOPLAMI.....");
      press(d, "YAZDIR");
      // Taken inside the steps, while the dialog still exists, and checked after it has gone.
      left = !d->isVisible();
    });
    EXPECT_TRUE(left) << c.procedure << ": printing ends the window";
    EXPECT_EQ(pdf_page_count(pdf), 2) << c.procedure;
  }
}

TEST_F(CadreTables, Gen44bModes) {
  struct Row {
    QString unit, title;
    std::vector<qint64> cells;  // columns 1 to 30
  };
  // Column numbers are given from 1 as in the printed table and stored from 0; columns not named
  // stay 0.
  auto cells = [](std::initializer_list<std::pair<int, qint64>> set) {
    std::vector<qint64> v(30);
    for (auto [c, n] : set) v[size_t(c - 1)] = n;
    return v;
  };
  struct Case {
    int mode;
    std::vector<Row> rows;
  };
  const QString totals = "TOPLAM ................ : ";
  // Degree d fills columns 2d - 1 (filled) and 2d (empty), and 29 and 30 are the row sums: Fen's
  // degree 2 with 3 and 1 lands in columns 3 and 4. Modes 2 and 3 put filled or empty figures
  // alone in column 2d and sum them in 30. A row whose figures are all 0 in a mode still stays, as
  // Fizik's ŞEF does in mode 2. Fen's ŞEF of degree 15 gives no row.
  const Case cases[] = {
      {1,
       {{"Fen Fakültesi", "MEMUR", cells({{3, 3}, {4, 1}, {27, 1}, {29, 4}, {30, 1}})},
        {"Fizik Bölümü", "MEMUR", cells({{5, 5}, {29, 5}})},
        {"Fizik Bölümü", "ŞEF", cells({{10, 2}, {30, 2}})},
        {totals, "", cells({{3, 3}, {4, 1}, {5, 5}, {10, 2}, {27, 1}, {29, 9}, {30, 3}})}}},
      {2,
       {{"Fen Fakültesi", "MEMUR", cells({{4, 3}, {28, 1}, {30, 4}})},
        {"Fizik Bölümü", "MEMUR", cells({{6, 5}, {30, 5}})},
        {"Fizik Bölümü", "ŞEF", cells({})},
        {totals, "", cells({{4, 3}, {6, 5}, {28, 1}, {30, 9}})}}},
      {3,
       {{"Fen Fakültesi", "MEMUR", cells({{4, 1}, {30, 1}})},
        {"Fizik Bölümü", "MEMUR", cells({})},
        {"Fizik Bölümü", "ŞEF", cells({{10, 2}, {30, 2}})},
        {totals, "", cells({{4, 1}, {10, 2}, {30, 3}})}}},
  };
  for (const Case& c : cases) {
    cadre::QuarterlyTable q;
    ASSERT_EQ(cadre::gen44b_table(t.db(), 1, c.mode, q), 0);
    // The row count must be right before rows are fetched by number.
    ASSERT_EQ(q.m.rows(), int(c.rows.size())) << c.mode;
    for (int r = 0; r < q.m.rows(); ++r) {
      const Row& want = c.rows[size_t(r)];
      EXPECT_EQ(cadre::quarterly_unit(q.m, r), want.unit) << c.mode << " " << r;
      EXPECT_EQ(cadre::quarterly_title(q.m, r), want.title) << c.mode << " " << r;
      std::vector<qint64> got(30);
      for (int k = 0; k < 30; ++k) got[size_t(k)] = q.m.at(r, k);
      EXPECT_EQ(got, want.cells) << c.mode << " " << r;
    }
  }
  cadre::QuarterlyTable none;
  ASSERT_EQ(cadre::gen44b_table(t.db(), 0, 1, none), 0);
  EXPECT_EQ(none.m.rows(), 1) << "no main unit: the totals line alone";
}

TEST_F(CadreTables, Gen44bSheetsCellByCell) {
  for (int mode : {1, 3}) {
    cadre::QuarterlyTable q;
    ASSERT_EQ(cadre::gen44b_table(t.db(), 1, mode, q), 0);
    const sheet::Workbook book = cadre::gen44b_workbook(q, "ALT   BILGI", QDate(2024, 3, 5));
    const sheet::Worksheet& ws = book.sheet();
    const bool pairs = mode == 1;
    // Two label columns come first: 2 + 30 figures make 32, and with a single figure per degree 2
    // + 14 + 1 make 17.
    const int last = pairs ? 32 : 17;
    EXPECT_EQ(ws.page().left_footer, "ALT   BILGI");
    EXPECT_EQ(ws.style_at(3, 1).edges[1].color, *sheet::palette_color(48));
    // Row 9 closes the frame and row 10 has no edge, so the border ends with the totals.
    EXPECT_EQ(ws.style_at(9, last).edges[2].color, *sheet::palette_color(48)) << "the totals row";
    EXPECT_EQ(ws.style_at(10, last).edges[3].style, sheet::LineStyle::None);
    QTemporaryDir dir;
    ASSERT_EQ(book.write_xlsx(dir.filePath("q.xlsx")), "");
    const sheet::ReadResult read = sheet::read_first_sheet(dir.filePath("q.xlsx"));
    ASSERT_TRUE(read.ok());
    const sheet::Grid& g = read.grid;
    EXPECT_EQ(g.text(2, 1), pairs ? "3 AYLIK DOLU - BOŞ KADROLAR" : "3 AYLIK BOŞ KADROLAR");
    // The date stands one column before the last in both layouts.
    EXPECT_EQ(g.text(2, pairs ? 31 : 16), "05/03/2024");
    EXPECT_EQ(g.text(3, 3), "DERECELER");
    EXPECT_EQ(g.text(4, 3), "1");
    EXPECT_EQ(g.text(4, pairs ? 31 : 17), "TOPLAM");
    EXPECT_EQ(g.text(5, 3), pairs ? "Dolu" : "Boş");
    if (pairs) EXPECT_EQ(g.text(5, 4), "Boş");
    // Sheet rows 6 to 9 from the tables above.
    const std::vector<std::vector<QString>> rows =
        pairs ? std::vector<std::vector<QString>>{{"Fen Fakültesi", "MEMUR", "", "", "3", "1"},
                                                  {"Fizik Bölümü", "MEMUR", "", "", "", "", "5"},
                                                  {"Fizik Bölümü", "ŞEF"},
                                                  {"TOPLAM ................ : ", "", "", "", "3", "1", "5"}}
              : std::vector<std::vector<QString>>{{"Fen Fakültesi", "MEMUR", "", "1"},
                                                  {"Fizik Bölümü", "MEMUR", "", ""},
                                                  {"Fizik Bölümü", "ŞEF", "", "", "", "", "2"},
                                                  {"TOPLAM ................ : ", "", "", "1", "", "", "2"}};
    // Just the listed cells are compared, so figures further right than a list reaches are not
    // covered; the grand totals are therefore checked on their own. In mode 3 degree 5 stands in
    // column 2 + 5 = 7.
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c) EXPECT_EQ(g.text(int(r) + 6, int(c) + 1), rows[r][c]) << mode << " " << r << "," << c;
    EXPECT_EQ(g.text(9, pairs ? 31 : 17), pairs ? "9" : "3") << "the grand total";
    if (pairs) EXPECT_EQ(g.text(9, 32), "3");
  }
}

TEST_F(CadreTables, Gen44bWindowPagesAndPrintsWithoutClosing) {
  QTemporaryDir dir;
  SessionPrinter keep;
  keep.to_pdf(dir.filePath("printed.pdf"));
  // One filled cadre for each of 40 more units gives enough rows for a second page.
  for (int i = 0; i < 40; ++i) {
    unit(1, 20 + i, 0, "Birim " + QString::number(i), 1, 1, 1);
    cadre(1, 20 + i, 0, 2010, 1, 0, 1, 0, 0, 0, 1);
  }
  with_screen([](frame::ScreenContext& c) { cadre::gen44b(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), " 3 AYLIK DOLU - BOŞ KADROLAR ( 62 - gen44b )");
    auto* ana = child<QComboBox>(d, "FAK_ADI");
    ana->setCurrentIndex(ana->findData(1));
    press(d, "SECO_2");
    press(d, "BHESAP");
    // Number of pages first, then the current page.
    EXPECT_EQ(text_of(d, "TOSA"), "2 - 1");
    // The pages are read from the shared print queue, which this window fills; index 1 is the
    // second page.
    EXPECT_TRUE(find_text(page_texts(report::print_page_queue(), 1), "3 AYLIK Dolu      KADROLAR")) << "the band on page 2";
    press(d, "SONRASAYFA");
    press(d, "SONRASAYFA");
    EXPECT_EQ(text_of(d, "TOSA"), "2 - 1") << "round to the first";
    press(d, "SECO_1");  // the sheet keeps the run's mode
    press(d, "BEXCEL");
    const sheet::ReadResult r = sheet::read_first_sheet(output_folder() + "gen44b.xlsx");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.grid.text(2, 1), "3 AYLIK DOLU KADROLAR");
    // Queued before YAZDIR is pressed, because the page range dialog opens during that press. From
    // 2 to 2 prints the second page alone.
    on_next_dialog([](QDialog* yzd) {
      press(yzd, "SECE:2");
      child<QSpinBox>(yzd, "SYF1")->setValue(2);
      child<QSpinBox>(yzd, "SYF2")->setValue(2);
      press(yzd, "BKABUL");
    });
    press(d, "YAZDIR");
    EXPECT_TRUE(d->isVisible()) << "the window stays open";
  });
  // One page out of two proves that the chosen range reached the printer.
  if (have_poppler()) EXPECT_EQ(pdf_page_count(dir.filePath("printed.pdf")), 1);
  EXPECT_TRUE(report::print_page_queue().empty()) << "the pages go with the window";
}

TEST_F(CadreTables, KadharekRowsAndPages) {
  {
    // A title without cadres still gives two lines, which every run of this report ends with.
    CountMatrix m;
    ASSERT_EQ(cadre::kadharek_matrix(t.db(), 105, m), 0);
    ASSERT_EQ(m.rows(), 2) << "the empty line and the totals";
    EXPECT_EQ(m.caption(0), "");
    EXPECT_EQ(m.caption(1), "TOPLAM ................ : ");
    EXPECT_TRUE(m.zero_row(1));
  }
  {
    CountMatrix m;
    ASSERT_EQ(cadre::kadharek_matrix(t.db(), 2050, m), 0);
    // One unit line, the empty line and the totals. The cadre itself belongs to Fizik but is shown
    // under its main unit, Fen.
    ASSERT_EQ(m.rows(), 3);
    EXPECT_EQ(m.caption(0), "Fen Fakültesi");
    // Columns 0 to 7 are degrees 1 to 4 in pairs, so degree 5 has its filled figure in 8 and its
    // empty one in 9; 29 is the sum of the empty ones.
    for (int c = 0; c < 8; ++c) EXPECT_EQ(m.at(0, c), 0) << c;
    EXPECT_EQ(m.at(0, 8), 0);
    EXPECT_EQ(m.at(0, 9), 2) << "degree 5's empty cadres";
    EXPECT_EQ(m.at(0, 29), 2);
    EXPECT_EQ(m.at(2, 29), 2) << "degree 15 left out of the grand total";
  }
  // The order 10 + i keeps the units in the sequence of their numbers, on which the page break
  // checks depend.
  for (int i = 0; i < 31; ++i) {
    unit(100 + i, 0, 0, "Ana " + QString::number(i), 10 + i, 1, 1);
    cadre(100 + i, 0, 0, 107, 2, 0, 1, 1, 0, 0, 1);
  }
  CountMatrix m;
  ASSERT_EQ(cadre::kadharek_matrix(t.db(), 107, m), 0);
  // The empty line counts as a unit row: 31 + 1 = 32.
  ASSERT_EQ(m.unit_rows(), 32);
  const report::Pages pages = cadre::kadharek_pages(m, "UZMAN");
  ASSERT_EQ(pages.count(), 2);
  // A page holds 30 units, Ana 0 to Ana 29, and Ana 30 opens the second.
  EXPECT_TRUE(find_text(page_texts(pages, 0), "Ana 29"));
  EXPECT_FALSE(find_text(page_texts(pages, 0), "Ana 30"));
  EXPECT_TRUE(find_text(page_texts(pages, 1), "Ana 30"));
  EXPECT_TRUE(find_text(page_texts(pages, 1), "BİRİMLER BAZINDA DOLU - BOŞ KADROLAR"));
  EXPECT_TRUE(find_text(page_texts(pages, 1), "ÜNVAN ... : UZMAN"));
  const QSizeF inches = pages.setup.paper.size(QPageSize::Inch);
  // Longer and shorter side are compared, so this holds whichever way round the paper size is
  // stored.
  EXPECT_NEAR(std::max(inches.width(), inches.height()), 15, 0.01);
  EXPECT_NEAR(std::min(inches.width(), inches.height()), 11, 0.01);
  EXPECT_EQ(pages.setup.orientation, QPageLayout::Landscape);
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::kadharek_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "KADRO HAREKETLERİ ( 85 - kadharek )");
    auto* title = child<QComboBox>(d, "UNV_KOD");
    title->setCurrentIndex(title->findData(2050));
    press(d, "BKABUL");
    EXPECT_TRUE(find_text(page_texts(child<report::PageView>(d, "")->pages()), "Fen Fakültesi"));
  });
}

TEST_F(CadreTables, KadharekPagesReadBackTheirBands) {
  for (int i = 0; i < 31; ++i) {
    unit(100 + i, 0, 0, "Ana " + QString::number(i), 10 + i, 1, 1);
    cadre(100 + i, 0, 0, 107, 2, 0, 1, 1, 0, 0, 1);
  }
  const QString totals = "TOPLAM ................ : ";
  // Since blanks are left out, figures show values and their sequence but not the column; the
  // position is checked at the end of the test.
  struct Line {
    QString caption;
    QStringList figures;  // left to right, blanks left out
  };
  struct Case {
    const char* what;
    int title;
    const char* title_name;
    int pages;
    std::vector<Line> last_page;  // the totals line last
  };
  // ŞEF has 2 empty cadres in degree 5 and the same 2 in the sum. Each UZMAN unit has 1 filled and
  // 1 empty in degree 2, repeated in the sums, and 31 units make 31 in all four places.
  const Case cases[] = {
      {"a unit with cadres from degree 5", 2050, "ŞEF", 1, {{"Fen Fakültesi", {"2", "2"}}, {totals, {"2", "2"}}}},
      {"a title without cadres", 105, "OKUTMAN", 1, {{totals, {}}}},
      {"31 units", 107, "UZMAN", 2, {{"Ana 30", {"1", "1", "1", "1"}}, {totals, {"31", "31", "31", "31"}}}},
  };
  for (const Case& c : cases) {
    CountMatrix m;
    ASSERT_EQ(cadre::kadharek_matrix(t.db(), c.title, m), 0) << c.what;
    const report::Pages pages = cadre::kadharek_pages(m, c.title_name);
    ASSERT_EQ(pages.count(), c.pages) << c.what;
    // The size is kept upright and the orientation turns it, so here the two sides are compared in
    // order.
    const QSizeF inches = pages.setup.paper.size(QPageSize::Inch);
    EXPECT_NEAR(inches.width(), 11, 0.01) << c.what << ": 11 inches across the sheet as it stands";
    EXPECT_NEAR(inches.height(), 15, 0.01) << c.what;
    EXPECT_EQ(pages.setup.orientation, QPageLayout::Landscape) << c.what << ": turned, 15 inches wide";
    for (int p = 0; p < c.pages; ++p) {
      const auto texts = page_texts(pages, p);
      for (const QString& head : {QString("T.C.  VELMORA  ÜNİVERSİTESİ"), QString("BİRİMLER BAZINDA DOLU - BOŞ KADROLAR"),
                                  "ÜNVAN ... : " + QString(c.title_name), QString("HİZMET BİRİMİ"), QString("1"), QString("14"),
                                  QString("TOPLAM"), QString("D         B")})
        EXPECT_TRUE(find_text(texts, head)) << c.what << ": page " << p + 1 << " " << head.toStdString();
    }
    const auto last = page_texts(pages, c.pages - 1);
    for (const Line& l : c.last_page) EXPECT_EQ(testing_support::row_texts(last, l.caption), l.figures) << c.what << ": " << l.caption.toStdString();
    // The empty ruled line: the totals line stands two lines below the last unit's.
    if (c.pages > 1) {
      const auto first = page_texts(pages, 0);
      // Two neighbouring unit lines on the first page give the height of one line; the totals must
      // stand two such heights below the last unit, with one unit of tolerance.
      const PageText *a = find_text(first, "Ana 28"), *b = find_text(first, "Ana 29");
      const PageText *unit_line = find_text(last, c.last_page[0].caption), *total_line = find_text(last, totals);
      // All four texts must have been found before their positions are read.
      ASSERT_TRUE(a && b && unit_line && total_line) << c.what;
      EXPECT_NEAR(total_line->at.y() - unit_line->at.y(), 2 * (b->at.y() - a->at.y()), 1) << c.what;
    }
  }
  // Degree 5's empty figure under the heading of degree 5.
  CountMatrix m;
  ASSERT_EQ(cadre::kadharek_matrix(t.db(), 2050, m), 0);
  const auto texts = page_texts(cadre::kadharek_pages(m, "ŞEF"));
  const PageText* five = find_text(texts, "5");
  const PageText* six = find_text(texts, "6");
  // The filled figure of degree 5 is 0 and prints blank, so the first text beside the unit is the
  // empty figure. It must lie right of heading 5 and still left of heading 6.
  const auto figures = texts_beside(texts, "Fen Fakültesi");
  ASSERT_TRUE(five && six && !figures.empty());
  EXPECT_GT(figures[0].at.x(), five->at.x());
  EXPECT_LT(figures[0].at.x(), six->at.x());
}

TEST_F(CadreTables, TwoStatementsARun) {
  // With 50 units of each kind, a query per unit would far exceed the bound. The degrees run
  // through 1 to 14 and 1 to 7, so many cells are filled as well.
  for (int i = 0; i < 50; ++i) {
    unit(1, 30 + i, 0, "Birim " + QString::number(i), 1, 1, 1);
    unit(200 + i, 0, 0, "Ana " + QString::number(i), 20 + i, 1, 1);
    cadre(1, 30 + i, 0, 2010, 1 + i % 14, 1, 1, 1, 1, 0, 1);
    cadre(200 + i, 0, 0, 104, 1 + i % 7, 1, 1, 1, 1, 0, 1);
  }
  std::vector<cadre::MatrixRowHead> heads;
  for (int i = 0; i < 50; ++i) heads.push_back({{200 + i, 0, 0}, "Ana"});
  // Each entry runs one count from start to end with a fresh matrix; the figures are not looked at
  // here, just the statements sent.
  const std::vector<std::pair<const char*, std::function<void()>>> runs = {
      {"sayceta", [&] { CountMatrix m(cadre::numbered_shape(false)); cadre::sayceta_matrix(t.db(), 1, {1, true, 1}, m); }},
      {"saycetc", [&] { CountMatrix m(cadre::numbered_shape(false)); cadre::numbered_list_matrix(t.db(), heads, false, {1, true, 1}, m); }},
      {"gen44b", [&] { cadre::QuarterlyTable q; cadre::gen44b_table(t.db(), 1, 1, q); }},
      {"kadharek", [&] { CountMatrix m; cadre::kadharek_matrix(t.db(), 104, m); }},
  };
  for (const auto& [name, run] : runs) EXPECT_TRUE(sends_at_most(t.db(), 2, 4, run)) << name;
}

}  // namespace
