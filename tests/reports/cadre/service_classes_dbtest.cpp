/*
 * Checks the gen3, gen4 and gen32 reports, which count cadres by service class, at three levels:
 * the count matrix against hand-summed figures, the workbook written and read back, and the
 * windows worked through their buttons. The fixture fills the database, loads the shared code
 * lists from it and then marks main units; a matrix is built from these and handed to a workbook
 * function. gen3 takes its class ranges from the shared lists, gen4 rereads them from the table
 * into those lists, and gen32 is passed no lists at all. So a test that changes the class table
 * must reload the lists or run gen4 before gen3 sees the change. The last test holds the number of
 * statements steady as units are added.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QProgressBar>
#include <QTableView>
#include <set>

#include "frame/lookups.h"
#include "reports/cadre/house_sheet.h"
#include "reports/cadre/service_classes.h"
#include "reports/cadre/unit_marks.h"
#include "tests/support/cadre_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/title_block.h"

using namespace testing_support;

namespace {

// Seven classes of the code table; cadres of four of them in three main units,
// a sub-unit, the second campus; staff whose cadre and duty places differ.
class ServiceClasses : public CadreRecords {
 protected:
  // The order matters: the rows go in first, load_lists() then builds the shared lists from them,
  // and the marks are set last because they live in a list that the load refills.
  void SetUp() override {
    CadreRecords::SetUp();
    add_unit(1, 0, 0, "Rektörlük", 1, 1);
    add_unit(1, 2, 0, "Daire", 1, 1);
    add_unit(2, 0, 0, "Fen Fakültesi", 2, 1);
    add_unit(3, 0, 0, "Tıp Fakültesi", 3, 1);
    // First and last title of each class, both ends included: 284 counts as AHS. The bands join
    // without gap or overlap from 200 to 309, so a title falls in one class at most, and 150 falls
    // in none.
    const std::tuple<const char*, int, int> classes[] = {{"GİH", 200, 249}, {"THS", 250, 269}, {"SHS", 270, 279},
                                                         {"AHS", 280, 284}, {"DHS", 285, 289}, {"YHS", 290, 299},
                                                         {"EÖH", 300, 309}};
    for (int k = 0; k < 7; ++k) add_class(k + 1, std::get<0>(classes[k]), std::get<1>(classes[k]), std::get<2>(classes[k]));
    add_code(1, 1, "Çalışıyor");
    add_code(1, 2, "Ücretsiz izinli");
    // The trailing blanks are deliberate test data. The footer is expected as "Adres   Telefon
    // Faks" with three blanks between the parts; were these two kept, the first gap would be five
    // wide.
    add_code(70, 1, "Adres  ");
    add_code(70, 2, "Telefon");
    add_code(70, 3, "Faks");
    //          ana alt title der ser kul bos md35 abd uni
    add_fkad(1, 0, 201, 1, 6, 4, 1, 0, 0, 1);
    add_fkad(1, 2, 210, 3, 2, 2, 0, 0, 0, 1);  // the sub-unit, summed into its main unit
    add_fkad(1, 0, 201, 2, 3, 1, 1, 0, 0, 2);  // the second campus
    add_fkad(2, 0, 255, 5, 4, 3, 2, 0, 0, 1);
    add_fkad(2, 0, 283, 2, 2, 1, 1, 0, 0, 1);  // AHS here, in no class of gen32
    add_fkad(2, 0, 284, 2, 5, 5, 0, 0, 0, 1);
    add_fkad(3, 0, 201, 1, 9, 7, 7, 0, 0, 1);  // left unmarked
    add_fkad(2, 0, 150, 1, 9, 9, 9, 0, 0, 1);  // below every class
    add_staff(11, 1, 2, 201, 201);             // cadre in the rectorate, on duty in Fen
    add_staff(12, 1, 1, 201, 201, {}, {}, 2);  // another status
    // Staff 13 and 14 have the same cadre and duty unit, so their counts stay in Fen whichever
    // place is used; staff 11 is the one who moves between units.
    add_staff(13, 2, 2, 255, 255);
    add_staff(14, 2, 2, 284, 284);
    add_staff(15, 2, 2, 150, 150);             // below every class
    load_lists();
    mark_only({1, 2});
  }
  // Adds one class row to the code table without touching the shared lists, so gen3 does not know
  // the class until load_lists() or gen4_table() has run. A failing ASSERT leaves this helper
  // alone, not its caller.
  void add_class(int k, const QString& code, int first, int last) {
    schema::Kodlar r;
    r.PKOD = 1;
    r.KOD1 = 98;
    r.KOD2 = k;
    r.MANA = code;
    r.DEG1 = first;
    r.DEG2 = last;
    ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString();
  }
  // Sets the flag on each row of the queue, so earlier marks are cleared as well and an empty set
  // unmarks everything. It needs loaded lists, and must be repeated after load_lists(), which
  // marks the units again. A number with no row in the queue is silently ignored.
  void mark_only(const std::set<int>& units) {
    frame::CodeList& q = state.code_lists->main_unit_flag_queue;
    for (int r = 0; r < q.size(); ++r) q.set_value(r, "FLG", units.count(int(q.number(r, "ANA_H"))) ? 1 : 0);
  }
  std::vector<cadre::MatrixRowHead> marked() { return cadre::marked_units(state.code_lists->main_unit_flag_queue, true); }
  // Builds the gen3 matrix for the units marked now. Source 1 is the book, 2 the cadre place and
  // any other number the duty place; the empties come from the book in all three cases. The return
  // code is tested with EXPECT because ASSERT cannot be used in a function that returns a value.
  cadre::CountMatrix gen3(int source, int status = 1) {
    cadre::ClassSource s;
    s.filled = source == 1 ? cadre::ClassSource::book : source == 2 ? cadre::ClassSource::cadre_place : cadre::ClassSource::duty_place;
    s.status = status;
    cadre::CountMatrix m;
    // The classes come from the shared lists, cut or padded to seven, and not from the database.
    // This is why a changed range shows up here only once something has refreshed those lists.
    EXPECT_EQ(cadre::gen3_table(t.db(), marked(), cadre::shared_classes(state.code_lists.get(), 7), s, m), 0);
    return m;
  }
  // The Lookups object lives just for this call; the letter footer is returned as a string of its
  // own.
  QString footer() {
    frame::Lookups lookups(t.db(), state.code_lists.get());
    return cadre::letter_footer(lookups);
  }
  // Collects the messages that the windows raise, so that a test can read their texts; it is
  // cleared between windows to keep the counts apart.
  ui::ScriptedPrompts prompts;
};

// A figure of a matrix row named by its caption: class k (from 1), position p (0 or 1).
qint64 figure(const cadre::CountMatrix& m, const QString& row, int k, int p) {
  for (int r = 0; r < m.rows(); ++r)
    if (m.caption(r) == row) return m.at(r, m.column(k - 1, p));
  ADD_FAILURE() << "no row " << row.toStdString();
  return -1;
}

// Runs gen3 over the choice of marks, source and status. Class k of a figure is counted from 1, as
// in KOD2.
TEST_F(ServiceClasses, Gen3CountsTheMarkedUnitsByClass) {
  struct Figure {
    const char* row;
    int k;
    qint64 filled, empty;
  };
  struct Case {
    const char* what;
    std::set<int> marks;
    int source, status;
    std::vector<Figure> figures;
    qint64 total_filled, total_empty;
  };
  // The book case by hand: Rektörlük GİH has 4 + 2 + 1 = 7 filled and 1 + 0 + 1 = 2 empty, from
  // its own row, the sub-unit and the second campus. Fen has 3 and 2 in THS, and in AHS 1 + 5 = 6
  // and 1 + 0 = 1 from titles 283 and 284. The totals are 7 + 3 + 6 = 16 and 2 + 2 + 1 = 5. Title
  // 150 adds nothing, though its row holds 9 and 9.
  const Case cases[] = {
      {"the book, both campuses, the sub-unit summed in",
       {1, 2}, 1, 1,
       {{"Rektörlük", 1, 7, 2}, {"Fen Fakültesi", 2, 3, 2}, {"Fen Fakültesi", 4, 6, 1}, {"Rektörlük", 2, 0, 0}},
       16, 5},
      {"head counts of status 1 by cadre place, the empties still from the book",
       {1, 2}, 2, 1,
       {{"Rektörlük", 1, 1, 2}, {"Fen Fakültesi", 2, 1, 2}, {"Fen Fakültesi", 4, 1, 1}},
       3, 5},
      {"status 2 only", {1, 2}, 2, 2, {{"Rektörlük", 1, 1, 2}, {"Fen Fakültesi", 2, 0, 2}}, 1, 5},
      {"by duty place", {1, 2}, 3, 1, {{"Rektörlük", 1, 0, 2}, {"Fen Fakültesi", 1, 1, 0}, {"Fen Fakültesi", 2, 1, 2}}, 3, 5},
      {"an unmarked unit has no row", {3}, 1, 1, {{"Tıp Fakültesi", 1, 7, 7}}, 7, 7},
      {"no unit marked: the totals row alone", {}, 2, 1, {}, 0, 0},
  };
  for (const Case& c : cases) {
    // Each case sets its own marks, so none depends on the case before it.
    mark_only(c.marks);
    const cadre::CountMatrix m = gen3(c.source, c.status);
    // unit_rows() leaves out the totals row, which is present even when no unit is marked.
    EXPECT_EQ(m.unit_rows(), int(c.marks.size())) << c.what;
    for (const Figure& f : c.figures) {
      EXPECT_EQ(figure(m, f.row, f.k, 0), f.filled) << c.what << ": " << f.row << " class " << f.k;
      EXPECT_EQ(figure(m, f.row, f.k, 1), f.empty) << c.what << ": " << f.row << " class " << f.k;
    }
    EXPECT_EQ(m.caption(m.totals_row()), "TOPLAM ..... : ") << c.what;
    // Seven classes of two columns take positions 0 to 13, so the row totals stand at 14 and 15.
    // In the totals row these are the grand totals.
    EXPECT_EQ(m.at(m.totals_row(), 14), c.total_filled) << c.what;
    EXPECT_EQ(m.at(m.totals_row(), 15), c.total_empty) << c.what;
  }
}

// Compares the gen3 sheet with the book figures of the previous test. The print date is passed in,
// so the expected text does not depend on the day of the run.
TEST_F(ServiceClasses, Gen3SheetCellByCell) {
  const cadre::CountMatrix m = gen3(1);
  const BuiltSheet s = written_and_read(
      cadre::gen3_workbook(&m, cadre::gen3_headers(state.code_lists.get()), footer(), QDate(2024, 3, 5)));
  const sheet::Worksheet& ws = s.book.sheet();
  const sheet::Grid& g = s.grid;
  // The last three arguments place the date: row 2, column 15 is cell O2, the start of the merged
  // range O2:Q2.
  expect_title_block(s, "HİZMET SINIFLARININ ANA BİRİMLERE GÖRE DOLU - BOŞ SAYILARI", 2, 15, "05/03/2024");
  EXPECT_EQ(g.text(4, 1), "ANA BİRİM ADI");
  const QStringList heads = {"GİH", "THS", "SHS", "AHS", "DHS", "YHS", "EÖH", "TOPLAM"};
  // Pair k starts at column 2k + 2: the first class at B, the seventh at N and the totals, with k
  // = 7, at P.
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(g.text(3, 2 * k + 2), heads[k]) << k;
    EXPECT_EQ(g.text(4, 2 * k + 2), "Dolu") << k;
    EXPECT_EQ(g.text(4, 2 * k + 3), "Boş") << k;
    EXPECT_TRUE(merged(ws, sheet::Range(3, 2 * k + 2, 3, 2 * k + 3).address())) << k;
  }
  // A zero figure is written as an empty cell. AHS is the fourth pair, so its 6 and 1 stand in the
  // eighth and ninth columns, and Fen closes with 3 + 6 = 9 and 2 + 1 = 3.
  const std::vector<std::vector<QString>> rows = {
      {"Rektörlük", "7", "2", "", "", "", "", "", "", "", "", "", "", "", "", "7", "2"},
      {"Fen Fakültesi", "", "", "3", "2", "", "", "6", "1", "", "", "", "", "", "", "9", "3"},
      {"TOPLAM ..... : ", "7", "2", "3", "2", "", "", "6", "1", "", "", "", "", "", "", "16", "5"},
  };
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) EXPECT_EQ(g.text(int(r) + 5, int(c) + 1), rows[r][c]) << r + 5 << "," << c + 1;
  EXPECT_TRUE(ws.value(5, 2).is_number()) << "figures as numbers";
  // Three matrix rows from sheet row 5 end at row 7, so row 8 has to be blank.
  EXPECT_EQ(g.text(8, 1), "");
  for (const char* r : {"A1:N1", "A2:N2", "O2:Q2"}) EXPECT_TRUE(merged(ws, r)) << r;
  EXPECT_EQ(ws.width_of(1), 18);
  EXPECT_EQ(ws.width_of(17), 4);
  EXPECT_EQ(ws.page().orientation, sheet::Orientation::Portrait);
  EXPECT_EQ(ws.page().left_footer, "Adres   Telefon   Faks");
  EXPECT_TRUE(ws.page().center_horizontally && ws.page().center_vertically);
  EXPECT_FALSE(ws.gridlines());
  EXPECT_TRUE(has_edge(ws, 7, 17, bottom) && has_edge(ws, 3, 1, top));
  EXPECT_FALSE(has_edge(ws, 8, 1, bottom)) << "the borders end with the totals row";
  EXPECT_EQ(ws.style_at(7, 17).font_size, 8);
  EXPECT_EQ(ws.style_at(2, 1).h_align, sheet::HAlign::Center);

  // No unit marked: the headers and one empty totals row.
  mark_only({});
  // The workbook function takes a pointer to the matrix, so the matrix needs a name and cannot be
  // passed straight from gen3().
  const cadre::CountMatrix none = gen3(1);
  const BuiltSheet e = written_and_read(cadre::gen3_workbook(&none, cadre::gen3_headers(state.code_lists.get()), "", QDate(2024, 3, 5)));
  EXPECT_EQ(e.grid.text(5, 1), "TOPLAM ..... : ");
  // With nothing counted the totals row keeps its caption, and its sixteen zero figures are blank
  // like other zeros.
  for (int c = 2; c <= 17; ++c) EXPECT_EQ(e.grid.text(5, c), "") << c;
  EXPECT_EQ(e.grid.text(3, 2), "GİH");
}

// The gen3 sheet has a fixed width of seven class pairs and one for the totals. More classes in
// the code table are cut off and fewer are padded, so the totals do not move.
TEST_F(ServiceClasses, Gen3KeepsSevenPairsWhateverTheCodeTableHolds) {
  struct Case {
    const char* what;
    std::vector<int> classes;  // the KOD2 rows kept of 1..9
    QString seventh, eighth;   // the headers of G and P
  };
  add_class(8, "KHS", 310, 319);
  add_class(9, "ÖHS", 320, 329);
  const Case cases[] = {
      {"eight classes: seven headers", {1, 2, 3, 4, 5, 6, 7, 8}, "EÖH", "TOPLAM"},
      {"six classes: the seventh pair without a header", {1, 2, 3, 4, 5, 6}, "", "TOPLAM"},
  };
  for (const Case& c : cases) {
    // Only the size of the list is used, so it has to name classes 1 to n without a gap. The
    // deletions add up: nine classes become eight, then six, which is why the larger case must
    // come first.
    ASSERT_EQ(t->exec("DELETE FROM kodlar WHERE PKOD = 1 AND KOD1 = 98 AND KOD2 > :n", {{":n", int(c.classes.size())}}), 0);
    // gen3 takes both the classes and the headers from the shared lists, so these are read again
    // after the deletion; the load marks units afresh, hence the marking that follows.
    load_lists();
    mark_only({1, 2});
    const std::vector<cadre::ServiceClass> classes = cadre::shared_classes(state.code_lists.get(), 7);
    ASSERT_EQ(classes.size(), 7u);
    const cadre::CountMatrix m = gen3(1);
    EXPECT_EQ(m.columns(), 16) << c.what;
    const BuiltSheet s = written_and_read(cadre::gen3_workbook(&m, cadre::gen3_headers(state.code_lists.get()), "", QDate(2024, 3, 5)));
    // Columns 14 and 16 begin the seventh and eighth pairs: 2 * 6 + 2 and 2 * 7 + 2.
    EXPECT_EQ(s.grid.text(3, 14), c.seventh) << c.what;
    EXPECT_EQ(s.grid.text(3, 16), c.eighth) << c.what;
    // Rektörlük has figures in GİH alone, so its total is 7 in both cases, and it must stay in
    // column 16 even where the seventh class is missing.
    EXPECT_EQ(s.grid.text(5, 16), "7") << c.what;
    // The padded seventh class has 0 as its last title, so no title of the test data can fall into
    // it.
    if (c.classes.size() == 6) EXPECT_EQ(classes[6].last, 0) << "no band";
  }
}

// gen4 turns the table round: the classes are its rows and the degrees 1 to 14 its column pairs.
// Unlike gen3 it takes one campus at a time and is not held to seven classes. The second half of
// the test shows that it also refreshes the ranges gen3 uses.
TEST_F(ServiceClasses, Gen4CountsEveryClassByDegreeOnOneCampus) {
  add_class(8, "KHS", 310, 319);
  add_class(9, "ÖHS", 320, 329);
  add_fkad(2, 0, 325, 14, 3, 2, 1, 0, 0, 1);  // class 9, degree 14
  add_fkad(1, 0, 312, 7, 1, 1, 0, 0, 0, 2);   // class 8 on the second campus
  struct Figure {
    int row, degree;
    qint64 filled, empty;
  };
  struct Case {
    const char* what;
    int uni;
    std::vector<Figure> figures;
    qint64 total_filled, total_empty;
  };
  // On campus 1 the marked units give GİH 4 in degree 1 and 2 in degree 3, THS 3 in degree 5, AHS
  // 1 + 5 = 6 in degree 2 and class 9 its 2 in degree 14, together 17. The empties are 1 + 0 + 2 +
  // 1 + 1 = 5. Campus 2 has just the rows with titles 201 and 312, so 1 + 1 = 2 filled and 1
  // empty.
  const Case cases[] = {
      {"campus 1", 1, {{0, 1, 4, 1}, {0, 3, 2, 0}, {1, 5, 3, 2}, {3, 2, 6, 1}, {8, 14, 2, 1}, {7, 7, 0, 0}}, 17, 5},
      {"campus 2 sums only uni 2", 2, {{0, 2, 1, 1}, {0, 1, 0, 0}, {7, 7, 1, 0}, {0, 3, 0, 0}}, 2, 1},
  };
  for (const Case& c : cases) {
    cadre::CountMatrix m;
    ASSERT_EQ(cadre::gen4_table(t.db(), state.code_lists.get(), marked(), c.uni, m), 0) << c.what;
    ASSERT_EQ(m.unit_rows(), 9) << "every class computed";
    EXPECT_EQ(m.caption(8), "ÖHS");
    EXPECT_EQ(m.caption(m.totals_row()), "TOPLAM..:");
    // The row counts from 0 but the degree from 1, so row 8 with degree 14 is the ninth class in
    // its last degree pair.
    for (const Figure& f : c.figures) {
      EXPECT_EQ(m.at(f.row, m.column(f.degree - 1, 0)), f.filled) << c.what << " row " << f.row << " degree " << f.degree;
      EXPECT_EQ(m.at(f.row, m.column(f.degree - 1, 1)), f.empty) << c.what << " row " << f.row << " degree " << f.degree;
    }
    // Fourteen degrees take columns 0 to 27, which puts the totals at 28 and 29.
    EXPECT_EQ(m.at(m.totals_row(), 28), c.total_filled) << c.what;
    EXPECT_EQ(m.at(m.totals_row(), 29), c.total_empty) << c.what;
  }
  // The ranges read are left for the next screen.
  EXPECT_EQ(state.code_lists->title_class_ranges[8].upper, 329);
  EXPECT_EQ(figure(gen3(1), "Fen Fakültesi", 2, 0), 3);
  // Lowering the end of THS from 269 to 254 leaves out title 255, the one THS title in Fen. Its
  // filled count in gen3 therefore drops from 3 to 0, but not before gen4 has read the new range.
  ASSERT_EQ(t->exec("UPDATE kodlar SET DEG2 = 254 WHERE PKOD = 1 AND KOD1 = 98 AND KOD2 = 2"), 0);
  cadre::CountMatrix m;
  ASSERT_EQ(cadre::gen4_table(t.db(), state.code_lists.get(), marked(), 1, m), 0);
  EXPECT_EQ(state.code_lists->title_class_ranges[1].upper, 254);
  EXPECT_EQ(figure(gen3(1), "Fen Fakültesi", 2, 0), 0) << "gen3 counts with the ranges gen4 read";

  // The same matrix is filled again, so a total of 0 also shows that nothing of the previous run
  // stays in it. The class rows do not depend on the marks.
  mark_only({});
  ASSERT_EQ(cadre::gen4_table(t.db(), state.code_lists.get(), marked(), 1, m), 0);
  EXPECT_EQ(m.unit_rows(), 9);
  EXPECT_EQ(m.at(m.totals_row(), 28), 0) << "no unit marked";
}

// Compares the gen4 sheet for campus 1 with the seven classes of SetUp: they take sheet rows 6 to
// 12 and the totals row 13.
TEST_F(ServiceClasses, Gen4SheetCellByCell) {
  cadre::CountMatrix m;
  ASSERT_EQ(cadre::gen4_table(t.db(), state.code_lists.get(), marked(), 1, m), 0);
  const BuiltSheet s = written_and_read(cadre::gen4_workbook(&m, QDate(2024, 3, 5)));
  const sheet::Worksheet& ws = s.book.sheet();
  const sheet::Grid& g = s.grid;
  expect_title_block(s, "HİZMET SINIFLARININ DERECELERE GÖRE DOLU - BOŞ DAĞILIMI", 2, 29, "05/03/2024");
  EXPECT_EQ(ws.style_at(2, 29).h_align, sheet::HAlign::Right);
  EXPECT_EQ(g.text(3, 2), "DERECELER");
  EXPECT_EQ(g.text(4, 1), "HZM");
  EXPECT_EQ(g.text(5, 1), "SNF");
  // Degree d starts at column 2d: degree 1 at B and degree 14 at column 28, AB. The totals follow
  // at column 30.
  for (int d = 1; d <= 14; ++d) {
    EXPECT_EQ(g.text(4, 2 * d), QString::number(d));
    EXPECT_EQ(g.text(5, 2 * d), "Dolu");
    EXPECT_EQ(g.text(5, 2 * d + 1), "Boş");
  }
  EXPECT_EQ(g.text(4, 30), "TOPLAM");
  EXPECT_EQ(g.text(5, 30), "Dolu");
  // Each row lists just the cells to compare, as column and text. GİH has 4 and 1 in degree 1 and
  // 2 in degree 3, so its totals are 6 and 1; the empty count of degree 3 is 0 and thus blank. The
  // whole campus gives 6 + 3 + 6 = 15.
  const std::vector<std::pair<QString, std::vector<std::pair<int, QString>>>> rows = {
      {"GİH", {{2, "4"}, {3, "1"}, {6, "2"}, {7, ""}, {30, "6"}, {31, "1"}}},
      {"THS", {{10, "3"}, {11, "2"}, {30, "3"}, {31, "2"}}},
      {"SHS", {{2, ""}, {30, ""}, {31, ""}}},
      {"AHS", {{4, "6"}, {5, "1"}}},
      {"DHS", {}}, {"YHS", {}}, {"EÖH", {}},
      {"TOPLAM..:", {{2, "4"}, {30, "15"}, {31, "4"}}},
  };
  for (size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(g.text(int(r) + 6, 1), rows[r].first) << r;
    for (const auto& [c, v] : rows[r].second) EXPECT_EQ(g.text(int(r) + 6, c), v) << r + 6 << "," << c;
  }
  EXPECT_EQ(g.text(14, 1), "");
  for (const char* r : {"A1:AE1", "A2:AB2", "AC2:AE2", "AD3:AE3", "B3:AC3", "B4:C4", "AD4:AE4"}) EXPECT_TRUE(merged(ws, r)) << r;
  EXPECT_DOUBLE_EQ(ws.width_of(1), 7.3);
  EXPECT_DOUBLE_EQ(ws.width_of(29), 3.9);
  EXPECT_DOUBLE_EQ(ws.width_of(31), 3.7);
  EXPECT_EQ(ws.page().orientation, sheet::Orientation::Landscape);
  EXPECT_FALSE(ws.page().center_horizontally || ws.page().center_vertically);
  EXPECT_TRUE(has_edge(ws, 13, 31, bottom) && has_edge(ws, 3, 1, top));
  EXPECT_FALSE(has_edge(ws, 14, 1, bottom));
  EXPECT_EQ(ws.style_at(13, 31).edges[size_t(bottom)].color, sheet::palette_color(48).value());
  // Row 20 lies below the table's last row, 13: the font is set for a fixed block, while the
  // borders follow the table.
  EXPECT_EQ(ws.style_at(20, 31).font_size, 8);
}

// gen32 counts with six classes of its own, whatever the code table holds. SER comes from the book
// for each source; KUL is the book figure or a head count of staff of every status. The scope
// chooses the rows: 1 the main units with their sub-units summed in, 2 the units of one main unit,
// 3 all units.
TEST_F(ServiceClasses, Gen32CountsTheFixedClassesOverTheScope) {
  // The sub-unit holds a member of staff on duty in Fen.
  add_staff(16, 1, 2, 250, 250, {}, {}, 1, 2);
  add_fkad(1, 2, 250, 4, 3, 1, 2, 0, 0, 1);
  struct Figure {
    const char* row;
    int k;
    qint64 ser, kul;
  };
  struct Case {
    const char* what;
    int scope, main_unit;
    cadre::ClassSource::Counted used;
    std::vector<QString> rows;
    std::vector<Figure> figures;
    qint64 total_ser, total_kul;
  };
  using S = cadre::ClassSource;
  // From the book, Rektörlük class 1 has SER 6 + 2 + 3 = 11 and KUL 4 + 2 + 1 = 7; in scope 2 the
  // sub-unit's 2 and 2 move to Daire, leaving 9 and 5. Fen class 4 has 5 and 5, because title 283
  // with its 2 and 1 is not counted. By cadre place class 1 counts staff 11 and 12; by duty place
  // staff 11 moves to Fen, where class 2 then holds staff 13 and 16.
  const Case cases[] = {
      {"main units from the book: 283 nowhere, 284 only under AHS", 1, 0, S::book,
       {"Rektörlük", "Fen Fakültesi", "Tıp Fakültesi"},
       {{"Rektörlük", 1, 11, 7}, {"Rektörlük", 2, 3, 1}, {"Fen Fakültesi", 4, 5, 5}, {"Fen Fakültesi", 2, 4, 3}},
       32, 23},
      {"by cadre place, every status", 1, 0, S::cadre_place, {"Rektörlük", "Fen Fakültesi", "Tıp Fakültesi"},
       {{"Rektörlük", 1, 11, 2}, {"Rektörlük", 2, 3, 1}, {"Fen Fakültesi", 1, 0, 0}, {"Fen Fakültesi", 4, 5, 1}},
       32, 5},
      {"by duty place, classed by the cadre title", 1, 0, S::duty_place, {"Rektörlük", "Fen Fakültesi", "Tıp Fakültesi"},
       {{"Rektörlük", 1, 11, 1}, {"Fen Fakültesi", 1, 0, 1}, {"Fen Fakültesi", 2, 4, 2}, {"Fen Fakültesi", 4, 5, 1}},
       32, 5},
      {"one main unit's units, each only its own", 2, 1, S::book, {"Rektörlük", "Daire"},
       {{"Rektörlük", 1, 9, 5}, {"Daire", 1, 2, 2}, {"Daire", 2, 3, 1}}, 14, 8},
      {"the sub-unit's staff by cadre place", 2, 1, S::cadre_place, {"Rektörlük", "Daire"},
       {{"Rektörlük", 1, 9, 2}, {"Daire", 2, 3, 1}, {"Daire", 1, 2, 0}}, 14, 3},
      {"every unit by duty place", 3, 0, S::duty_place, {"Rektörlük", "Daire", "Fen Fakültesi", "Tıp Fakültesi"},
       {{"Rektörlük", 1, 9, 1}, {"Daire", 2, 3, 0}, {"Fen Fakültesi", 1, 0, 1}, {"Fen Fakültesi", 2, 4, 2}}, 32, 5},
      {"one main unit, none chosen: the totals row alone", 2, 0, S::cadre_place, {}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    cadre::CountMatrix m;
    ASSERT_EQ(cadre::gen32_table(t.db(), c.scope, c.main_unit, c.used, m), 0) << c.what;
    // Comparing the whole list of captions checks the order and the number of rows too, which
    // figure() would not notice.
    std::vector<QString> rows;
    for (int r = 0; r < m.unit_rows(); ++r) rows.push_back(m.caption(r));
    EXPECT_EQ(rows, c.rows) << c.what;
    for (const Figure& f : c.figures) {
      EXPECT_EQ(figure(m, f.row, f.k, 0), f.ser) << c.what << ": " << f.row << " class " << f.k;
      EXPECT_EQ(figure(m, f.row, f.k, 1), f.kul) << c.what << ": " << f.row << " class " << f.k;
    }
    // Six classes take columns 0 to 11, so the totals are at 12 and 13.
    EXPECT_EQ(m.at(m.totals_row(), 12), c.total_ser) << c.what;
    EXPECT_EQ(m.at(m.totals_row(), 13), c.total_kul) << c.what;
  }
}

// Compares the gen32 sheet for the main units. The table starts at sheet row 6 and, with three
// units and the totals, ends at row 9; the staff and cadre added by the previous test are not
// there, so the total SER is 29 and not 32.
TEST_F(ServiceClasses, Gen32SheetCellByCell) {
  cadre::CountMatrix m;
  ASSERT_EQ(cadre::gen32_table(t.db(), 1, 0, cadre::ClassSource::book, m), 0);
  const BuiltSheet s = written_and_read(cadre::gen32_workbook(&m, footer(), QDate(2024, 3, 5)));
  const sheet::Worksheet& ws = s.book.sheet();
  const sheet::Grid& g = s.grid;
  expect_title_block(s, "Hizmet Sınıflarının Ana Birimlere Göre SER-KUL Dağılımı", 3, 14, "05/03/2024");
  const QStringList heads = {"GIH", "SHS", "THS", "AHS", "DHS", "YHS", "TOPLAM"};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(g.text(4, 2 * k + 2), heads[k]);
    EXPECT_EQ(g.text(5, 2 * k + 2), "SER");
    EXPECT_EQ(g.text(5, 2 * k + 3), "KUL");
    EXPECT_TRUE(merged(ws, sheet::Range(4, 2 * k + 2, 4, 2 * k + 3).address())) << k;
  }
  const std::vector<std::vector<QString>> rows = {
      {"Rektörlük", "11", "7", "", "", "", "", "", "", "", "", "", "", "11", "7"},
      {"Fen Fakültesi", "", "", "4", "3", "", "", "5", "5", "", "", "", "", "9", "8"},
      {"Tıp Fakültesi", "9", "7", "", "", "", "", "", "", "", "", "", "", "9", "7"},
      {"TOPLAM ..... : ", "20", "14", "4", "3", "", "", "5", "5", "", "", "", "", "29", "22"},
  };
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) EXPECT_EQ(g.text(int(r) + 6, int(c) + 1), rows[r][c]) << r + 6 << "," << c + 1;
  for (int c = 16; c <= 21; ++c) EXPECT_EQ(g.text(9, c), "") << "P to U stay empty";
  for (const char* r : {"A1:O1", "A2:O2", "N3:O3"}) EXPECT_TRUE(merged(ws, r)) << r;
  EXPECT_EQ(ws.width_of(1), 22);
  EXPECT_DOUBLE_EQ(ws.width_of(15), 3.5);
  EXPECT_TRUE(has_edge(ws, 9, 15, bottom) && has_edge(ws, 4, 1, top));
  EXPECT_FALSE(has_edge(ws, 10, 1, bottom));
  EXPECT_EQ(ws.style_at(3, 1).h_align, sheet::HAlign::Left);
  EXPECT_EQ(ws.page().left_footer, "Adres   Telefon   Faks");
  EXPECT_TRUE(ws.page().center_horizontally && ws.page().center_vertically);

  // A long table keeps the font to its last row.
  for (int i = 0; i < 70; ++i) add_unit(10 + i, 0, 0, "Birim " + QString::number(i), 10 + i, 1);
  ASSERT_EQ(cadre::gen32_table(t.db(), 1, 0, cadre::ClassSource::book, m), 0);
  const BuiltSheet long_one = written_and_read(cadre::gen32_workbook(&m, "", QDate(2024, 3, 5)), 0);  // as long as its rows
  // 73 main units and the totals make 74 rows, so the last one is sheet row 79, past the 60 rows
  // that have the font in a short sheet.
  EXPECT_EQ(long_one.book.sheet().font_name_at(m.rows() + 5, 1), "Tahoma");
  EXPECT_EQ(long_one.book.sheet().style_at(m.rows() + 5, 1).font_size, 7);
}


// Checks the gen3 and gen4 files by whole ranges: fonts, boxes, merges, widths and alignment, then
// a few fixed cells and the page setup.
TEST_F(ServiceClasses, ClassSheetsReadBackTheirRanges) {
  struct Member {
    const char* name;
    sheet::Workbook book;
    std::vector<Laid> laid;
    std::vector<Fixed> cells;
    bool landscape, centred;
    const char* footer;
    const char* first_figure;  // a figure, written as a number
  };
  RangeTexts at;
  const cadre::CountMatrix by_unit = gen3(1);  // two units and the totals: sheet rows 5 to 7
  std::vector<Laid> gen3_laid = {
      {Laid::font, "A1:Q7", 0, "Tahoma"}, {Laid::size, "A1:Q7", 8}, {Laid::boxed, "A3:Q7"}, {Laid::merge, "A1:N1"},
      {Laid::merge, "A2:N2"}, {Laid::merge, "O2:Q2"}, {Laid::width, "A1", 18}, {Laid::width, "B1:Q1", 4},
      {Laid::centre, "A1:A2"}, {Laid::centre, "B4:Q4"}};
  // Adds the merge and the centring for each of the eight header pairs, B3:C3 to P3:Q3.
  for (int c = 2; c <= 16; c += 2) {
    gen3_laid.push_back({Laid::merge, at(sheet::Range(3, c, 3, c + 1).address())});
    gen3_laid.push_back({Laid::centre, at(sheet::Range(3, c).address())});
  }
  cadre::CountMatrix by_degree;  // seven classes and the totals: sheet rows 6 to 13
  EXPECT_EQ(cadre::gen4_table(t.db(), state.code_lists.get(), marked(), 1, by_degree), 0);
  std::vector<Laid> gen4_laid = {
      {Laid::font, "A1:AE20", 0, "Tahoma"}, {Laid::size, "A1:AE20", 8}, {Laid::boxed, "A3:AE13"},
      {Laid::merge, "A1:AE1"}, {Laid::merge, "A2:AB2"}, {Laid::merge, "AC2:AE2"}, {Laid::merge, "AD3:AE3"},
      {Laid::merge, "B3:AC3"}, {Laid::width, "A1", 7.3}, {Laid::width, "B1:AC1", 3.9}, {Laid::width, "AD1:AE1", 3.7},
      {Laid::right, "AC2"}, {Laid::centre, "A1:A2"}, {Laid::centre, "B3"}, {Laid::centre, "B5:AE5"}};
  // Fifteen pairs, B4:C4 to AD4:AE4: the fourteen degrees and the totals.
  for (int c = 2; c <= 30; c += 2) {
    gen4_laid.push_back({Laid::merge, at(sheet::Range(4, c, 4, c + 1).address())});
    gen4_laid.push_back({Laid::centre, at(sheet::Range(4, c).address())});
  }
  Member members[] = {
      {"gen3", cadre::gen3_workbook(&by_unit, cadre::gen3_headers(state.code_lists.get()), footer(), QDate(2024, 3, 5)),
       gen3_laid,
       {{"A1", "T.C. VELMORA ÜNİVERSİTESİ"}, {"A2", "HİZMET SINIFLARININ ANA BİRİMLERE GÖRE DOLU - BOŞ SAYILARI"},
        {"O2", "05/03/2024"}, {"A4", "ANA BİRİM ADI"}, {"B3", "GİH"}, {"N3", "EÖH"}, {"P3", "TOPLAM"}, {"B4", "Dolu"},
        {"C4", "Boş"}, {"Q4", "Boş"}, {"A7", "TOPLAM ..... : "}, {"P7", "16"}, {"A8", ""}},
       false, true, "&LAdres   Telefon   Faks", "B5"},
      {"gen4", cadre::gen4_workbook(&by_degree, QDate(2024, 3, 5)), gen4_laid,
       {{"A1", "T.C. VELMORA ÜNİVERSİTESİ"}, {"A2", "HİZMET SINIFLARININ DERECELERE GÖRE DOLU - BOŞ DAĞILIMI"},
        {"AC2", "05/03/2024"}, {"B3", "DERECELER"}, {"A4", "HZM"}, {"A5", "SNF"}, {"B4", "1"}, {"AB4", "14"},
        {"AD4", "TOPLAM"}, {"B5", "Dolu"}, {"C5", "Boş"}, {"AE5", "Boş"}, {"A6", "GİH"}, {"A13", "TOPLAM..:"},
        {"AD13", "15"}, {"A14", ""}},
       true, false, "", "B6"},
  };
  // The reference is not const because the workbook is moved out of the member to be written; each
  // entry is good for one pass.
  for (Member& m : members) {
    const BuiltSheet s = written_and_read(std::move(m.book));
    expect_laid_out(s.file, m.laid, m.name);
    expect_fixed_cells(s.grid, m.cells, m.name);
    const sheet::Range first(m.first_figure);
    EXPECT_TRUE(s.grid.at(first.first_row(), first.first_column()).is_number()) << m.name << ": figures as numbers";
    // The row after the last one read back must have neither a bottom nor a left edge, so the box
    // closes with the table.
    const int below = s.grid.row_count() + 1;
    EXPECT_FALSE(s.file.format(below, 1).edge(bottom) || s.file.format(below, 1).edge(left)) << m.name;
    EXPECT_EQ(s.file.page().landscape, m.landscape) << m.name;
    EXPECT_EQ(s.file.page().centre_horizontally, m.centred) << m.name;
    EXPECT_EQ(s.file.page().centre_vertically, m.centred) << m.name;
    EXPECT_FALSE(s.file.page().gridlines) << m.name;
    EXPECT_EQ(s.file.page().margins, (std::array<double, 4>{0, 0, 0, 0})) << m.name;
    EXPECT_EQ(s.file.page().footer, QString::fromUtf8(m.footer)) << m.name;
  }
}

// Does the same for gen32, whose box grows with the number of rows, once with three main units and
// once with the totals row alone.
TEST_F(ServiceClasses, Gen32SheetReadsBackItsRanges) {
  struct Case {
    const char* what;
    int scope;
    std::vector<Laid> laid;  // the table's rows from sheet row 6
    std::vector<Fixed> cells;
  };
  std::vector<Laid> fixed = {
      {Laid::font, "A1:S60", 0, "Tahoma"}, {Laid::size, "A1:S60", 7}, {Laid::merge, "A1:O1"}, {Laid::merge, "A2:O2"},
      {Laid::merge, "N3:O3"}, {Laid::width, "A1", 22}, {Laid::width, "B1:O1", 3.5}, {Laid::centre, "A1:A2"},
      {Laid::flush_left, "A3"}, {Laid::centre, "B5:O5"}};
  RangeTexts at;
  for (int c = 2; c <= 14; c += 2) {
    fixed.push_back({Laid::merge, at(sheet::Range(4, c, 4, c + 1).address())});
    fixed.push_back({Laid::centre, at(sheet::Range(4, c).address())});
  }
  // Puts the layout shared by both cases before the lines of one case. It reads the common list by
  // reference when called, so the list must be complete first, with the merges added by the loop
  // above.
  auto with = [&fixed](std::vector<Laid> more) {
    more.insert(more.begin(), fixed.begin(), fixed.end());
    return more;
  };
  const std::vector<Fixed> heads = {{"A1", "T.C. VELMORA ÜNİVERSİTESİ"}, {"A2", "Hizmet Sınıflarının Ana Birimlere Göre SER-KUL Dağılımı"},
                                    {"N3", "05/03/2024"}, {"B4", "GIH"}, {"D4", "SHS"}, {"F4", "THS"}, {"H4", "AHS"},
                                    {"J4", "DHS"}, {"L4", "YHS"}, {"N4", "TOPLAM"}, {"B5", "SER"}, {"C5", "KUL"},
                                    {"N5", "SER"}, {"O5", "KUL"}};
  auto and_heads = [&heads](std::vector<Fixed> more) {
    more.insert(more.begin(), heads.begin(), heads.end());
    return more;
  };
  // Main unit 0 is passed in both cases: scope 1 still gives its three units, while scope 2 with
  // no unit chosen leaves the totals in row 6 and the box at A4:O6.
  const Case cases[] = {
      {"three main units", 1, with({{Laid::general, "B6:O9"}, {Laid::boxed, "A4:O9"}}),
       and_heads({{"A6", "Rektörlük"}, {"B6", "11"}, {"H7", "5"}, {"A9", "TOPLAM ..... : "}, {"N9", "29"}, {"O9", "22"}, {"A10", ""}})},
      {"no unit: the totals row alone", 2, with({{Laid::general, "B6:O6"}, {Laid::boxed, "A4:O6"}}),
       and_heads({{"A6", "TOPLAM ..... : "}, {"B6", ""}, {"N6", ""}})},
  };
  for (const Case& c : cases) {
    cadre::CountMatrix m;
    ASSERT_EQ(cadre::gen32_table(t.db(), c.scope, 0, cadre::ClassSource::book, m), 0) << c.what;
    const BuiltSheet s = written_and_read(cadre::gen32_workbook(&m, footer(), QDate(2024, 3, 5)));
    expect_laid_out(s.file, c.laid, c.what);
    expect_fixed_cells(s.grid, c.cells, c.what);
    // gen32 writes its figures as text where gen3 and gen4 write numbers. With the totals row
    // alone B6 is blank, so there is nothing to test.
    if (m.rows() > 1) EXPECT_TRUE(s.grid.at(6, 2).is_text()) << c.what << ": figures as texts of their picture";
    // The matrix rows fill sheet rows 6 to rows + 5, so this is the first row below them: 10 for
    // four rows.
    const int below = m.rows() + 6;
    EXPECT_FALSE(s.file.format(below, 1).edge(bottom) || s.file.format(below, 1).edge(left)) << c.what;
    EXPECT_FALSE(s.file.page().gridlines) << c.what;
    EXPECT_TRUE(s.file.page().centre_horizontally && s.file.page().centre_vertically) << c.what;
    EXPECT_EQ(s.file.page().margins, (std::array<double, 4>{0, 0, 0, 0})) << c.what;
    EXPECT_EQ(s.file.page().footer, "&LAdres   Telefon   Faks") << c.what;
  }
}

// Works the three windows in turn within one set of shared lists, so marks changed in one window
// carry over to the next unless they are set again.
TEST_F(ServiceClasses, WindowsPressTheirButtons) {
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::gen3_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "HİZMET SINIFLARININ DOLU - BOŞ DAĞILIMI ( 69 - gen3 )");
    EXPECT_EQ(text_of(d, "CAL_KOD"), "1") << "the second entry of QQ1";
    // Second row, second column of the class list: the first title of THS.
    EXPECT_EQ(child<QTableView>(d, "SDQ")->model()->index(1, 1).data().toString(), "250");
    press(d, "BEXCEL");
    EXPECT_EQ(saved_sheet("gen3").text(3, 2), "GİH") << "the headers before any run";
    EXPECT_EQ(saved_sheet("gen3").text(5, 1), "");
    // The third entry gives status 2. Staff 12 alone has it, which explains the 1 expected in the
    // sheet below.
    pick_index(d, "CAL_ADI", 2);
    EXPECT_EQ(text_of(d, "CAL_KOD"), "2");
    press(d, "TM_2");
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "HIZO"), "SUTUN TOPLAMI BULUNUYOR");
    // Remembers the bar after the first run; an equal second run must end at the same value, which
    // would not hold if it went on from there.
    const int bar = child<QProgressBar>(d, "PF")->value();
    press(d, "BKABUL");
    EXPECT_EQ(child<QProgressBar>(d, "PF")->value(), bar) << "set back to 0 by every run";
    click_row(child<QTableView>(d, "FCQLST"), 1);  // Fen unmarked
    // The unit was unmarked after the last run and no new run follows, so the sheet has to come
    // from the matrix that run left behind.
    press(d, "BEXCEL");
    const sheet::Grid g = saved_sheet("gen3");
    EXPECT_EQ(g.text(5, 1), "Rektörlük");
    EXPECT_EQ(g.text(5, 2), "1") << "the status-2 head count of the run";
    EXPECT_EQ(g.text(6, 1), "Fen Fakültesi") << "the sheet shows the run, not the marks since";
  });
  EXPECT_EQ(marked().size(), 1u) << "the marks outlast the window";
  // Fen is still unmarked from the gen3 window, and the status line expected from gen4 names it as
  // the last unit.
  mark_only({1, 2});

  prompts.clear();
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::gen4_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "HİZMET SINIFLARININ DERECELERE GÖRE DOLU - BOŞ DAĞILIMI ( 71 - gen4 )");
    press(d, "BKABUL");
    EXPECT_EQ(prompts.texts(), QStringList{"İşlemler bitti.."});
    // The status line keeps the last step of the run: degree 14, the seventh class and the last
    // marked unit.
    EXPECT_TRUE(text_of(d, "DURUM").startsWith("DERECE..:14..SINIF..:EÖH       ....BİRİM.:Fen Fakültesi"))
        << text_of(d, "DURUM").toStdString();
    const int bar = child<QProgressBar>(d, "PB")->value();
    press(d, "UNI_2");
    press(d, "BKABUL");
    EXPECT_EQ(prompts.texts().size(), 2);
    EXPECT_NE(child<QProgressBar>(d, "PB")->value(), bar) << "the bar goes on from the last run";
    press(d, "BEXCEL");
    const sheet::Grid g = saved_sheet("gen4");
    // Degree 2 starts at column 4. The blank in column 2 shows that the 4 of campus 1 in degree 1
    // is gone after the second run.
    EXPECT_EQ(g.text(6, 4), "1") << "GİH degree 2 on the second campus";
    EXPECT_EQ(g.text(6, 2), "");
    EXPECT_EQ(g.text(13, 1), "TOPLAM..:");
  });

  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::gen32_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "HİZMET SINIFLARININ SER - KUL DAĞILIMI ( 70 - gen32 )");
    EXPECT_EQ(child<QAbstractButton>(d, "PIPI_3")->text(), " Tüm Fakülte ve ABD leri");
    // Chooses the scope of one main unit while none is picked yet, so the run gives the totals row
    // alone, in sheet row 6.
    press(d, "PIPI_2");
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "HIZO"), "SUTUN TOPLAMI BULUNUYOR");
    press(d, "BEXCEL");
    EXPECT_EQ(saved_sheet("gen32").text(6, 1), "TOPLAM ..... : ") << "no main unit chosen";
    pick_row(d, "ANA", 2);
    press(d, "TM_3");
    press(d, "BKABUL");
    press(d, "BEXCEL");
    const sheet::Grid g = saved_sheet("gen32");
    EXPECT_EQ(g.text(6, 1), "Fen Fakültesi");
    // Column 3 is the KUL figure of the first class: staff 11, whose cadre is in unit 1.
    EXPECT_EQ(g.text(6, 3), "1") << "the rectorate's cadre on duty here";
  });
}

// Guards against reports that send a query for each unit or class. Each run has a fixed budget,
// and its count with one marked unit must equal the count with more than thirty.
TEST_F(ServiceClasses, AFewStatementsARunWhateverTheUnits) {
  using S = cadre::ClassSource;
  cadre::CountMatrix m;
  // The lambdas capture by reference and are called again after the units change, so each call
  // takes the marks of that moment.
  const std::tuple<const char*, qint64, std::function<void()>> runs[] = {
      {"gen3 from the book", 1, [&] { (void)gen3(1); }},
      {"gen3 by duty place", 2, [&] { (void)gen3(3); }},
      {"gen4", 2, [&] { (void)cadre::gen4_table(t.db(), state.code_lists.get(), marked(), 1, m); }},
      {"gen32 over every unit, head counts", 3, [&] { (void)cadre::gen32_table(t.db(), 3, 0, S::cadre_place, m); }},
  };
  for (const auto& [what, budget, run] : runs) {
    mark_only({1});
    // SQLite counts statements; PostgreSQL round trips, a new text prepared first.
    EXPECT_TRUE(sends_at_most(t.db(), budget, 2 * budget, run)) << what;
    // Measured after the budget check has already run the same report, so the statement texts are
    // not new on this count.
    const qint64 few = statements_of(t.db(), run);
    for (int i = 0; i < 30; ++i) add_unit(100 + i, 0, 0, "Birim " + QString::number(i), 100 + i, 1);
    load_lists();  // every unit marked
    EXPECT_GT(marked().size(), 30u);
    // An uncounted run with the larger set comes first, so that preparing a new text does not
    // weigh on the comparison.
    run();
    EXPECT_EQ(statements_of(t.db(), run), few) << what << ": more units, the same statements";
    // Takes the added units out again and reloads the lists, so the next report starts from the
    // three units of SetUp.
    ASSERT_EQ(t->exec("DELETE FROM fhiz WHERE ANA_H >= 100"), 0);
    load_lists();
  }
}

}  // namespace
