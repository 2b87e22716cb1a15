/*
 * Checks the degree table of administrative units at three levels: the counted matrix, the
 * workbook made from it and the window that saves it. The fixture seeds units and post rows,
 * sinhizde_table counts them into a CountMatrix, and sinhizde_workbook lays that matrix out as a
 * sheet, which is read back cell by cell. The seeded posts feed the expected numbers of several
 * tests, so changing one row moves the matrix, sheet and window expectations together. The window
 * also takes its title range from state.report and leaves its picks there.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProgressBar>

#include "frame/lookups.h"
#include "reports/cadre/house_sheet.h"
#include "reports/cadre/unit_degrees.h"
#include "tests/support/cadre_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/title_block.h"

using namespace testing_support;

namespace {

// Administrative units, ordinary and of the revolving fund, and a faculty that is not one.
class UnitDegrees : public CadreRecords {
 protected:
  void SetUp() override {
    CadreRecords::SetUp();
    // An ABD of 99 sets a revolving fund unit apart: kind 1 must list 10/0/0 and 10/1/0, kind 2
    // must list 10/1/99 and 12/0/99.
    administrative(10, 0, 0, "İdari ve Mali İşler", 5);
    administrative(10, 1, 0, "Muhasebe", 5);
    administrative(10, 1, 99, "Döner Sermaye Muhasebe", 5);
    administrative(12, 0, 99, "Hastane Döner Sermaye", 6);
    // Added without the IDR mark. Its 9 filled posts in title 250 would raise the filled total
    // from 7 to 16 if the table stopped filtering on administrative units.
    add_unit(11, 0, 0, "Fakülte", 1, 1);
    add_title(250, "Memur");
    add_title(260, "Şef");
    add_title(270, "Teknisyen");
    add_code(70, 1, "Adres");
    add_code(70, 2, "Telefon");
    add_code(70, 3, "Faks");
    //          ana alt title der ser kul bos md35 abd
    add_fkad(10, 1, 250, 3, 5, 2, 0, 0, 0);
    // Ser 1 less kul 4 gives -3 for degree 5, so the difference has to stay negative and not be
    // cut off at nought.
    add_fkad(10, 1, 260, 5, 1, 4, 0, 0, 0);   // more filled than free
    add_fkad(10, 1, 250, 14, 0, 1, 0, 0, 0);
    add_fkad(10, 1, 250, 1, 2, 1, 0, 0, 99);  // the revolving fund's
    // Title 270 enters with the range 200 to 300, where its 3 - 0 lifts the total of free less
    // filled from -1 to 2.
    add_fkad(10, 0, 270, 2, 3, 0, 0, 0, 0);   // outside the range
    add_fkad(11, 0, 250, 1, 9, 9, 0, 0, 0);   // not an administrative unit
    load_lists();
  }
  // The UPDATE names all three key parts, or marking 10/1/0 would mark 10/1/99 as well. A failed
  // ASSERT leaves this helper, not the test that called it.
  void administrative(int ana, int alt, int abd, const QString& name, int order) {
    add_unit(ana, alt, abd, name, order, 1);
    ASSERT_EQ(t->exec("UPDATE fhiz SET IDR = 1 WHERE ANA_H = :a AND ALT_H = :b AND ABD_H = :c",
                      {{":a", ana}, {":b", alt}, {":c", abd}}),
              0);
  }
  ui::ScriptedPrompts prompts;
};

// Worked for Muhasebe, row 1: degree 3 has ser 5 and kul 2, so column 4 holds 2 and column 5 holds
// 3. Degree 5 adds 4 and -3, degree 14 adds 1 and -1, which makes the totals 7 and -1. With two
// units the totals line is row 2.
TEST_F(UnitDegrees, CountsTheAdministrativeUnitsOfAKind) {
  struct Cell {
    int row, column;  // matrix column: 2(d-1) filled, 2(d-1)+1 free less filled; 28 and 29 the totals
    qint64 count;
  };
  struct Case {
    const char* what;
    int first, last, kind;
    QStringList rows;
    std::vector<Cell> cells;
  };
  const Case cases[] = {
      {"ordinary units, two titles", 250, 260, 1, {"İdari ve Mali İşler", "Muhasebe"},
       {{1, 4, 2}, {1, 5, 3}, {1, 8, 4}, {1, 9, -3}, {1, 26, 1}, {1, 27, -1}, {1, 28, 7}, {1, 29, -1}, {2, 29, -1},
        {0, 28, 0}, {0, 29, 0}}},
      {"a range of one title", 250, 250, 1, {"İdari ve Mali İşler", "Muhasebe"},
       {{1, 8, 0}, {1, 9, 0}, {1, 28, 3}, {1, 29, 2}, {2, 28, 3}}},
      {"two blank codes: every cell blank", 0, 0, 1, {"İdari ve Mali İşler", "Muhasebe"}, {{2, 28, 0}, {2, 29, 0}}},
      {"the revolving fund's units", 250, 260, 2, {"Döner Sermaye Muhasebe", "Hastane Döner Sermaye"},
       {{0, 0, 1}, {0, 1, 1}, {1, 28, 0}, {2, 28, 1}, {2, 29, 1}}},
      {"a wide range", 200, 300, 1, {"İdari ve Mali İşler", "Muhasebe"}, {{0, 2, 0}, {0, 3, 3}, {2, 29, 2}}},
  };
  for (const Case& c : cases) {
    cadre::CountMatrix m;
    ASSERT_EQ(cadre::sinhizde_table(t.db(), c.first, c.last, c.kind, m), 0) << c.what;
    QStringList rows;
    // The captions are compared as a whole list, so a missing, extra or misplaced unit fails here
    // even where its cells are all nought.
    for (int r = 0; r < m.unit_rows(); ++r) rows << m.caption(r);
    EXPECT_EQ(rows, c.rows) << c.what;
    EXPECT_EQ(m.caption(m.totals_row()), "TOPLAM ................ : ");
    for (const Cell& cell : c.cells) EXPECT_EQ(m.at(cell.row, cell.column), cell.count) << c.what << " " << cell.row << "," << cell.column;
  }
}

// Matrix row r lands on sheet row r + 5 and matrix column c on sheet column c + 2: the -3 at (1,
// 9) is read at (6, 11). Noughts become blank cells, and a unit without posts in the range keeps
// its empty row.
TEST_F(UnitDegrees, SheetCellByCell) {
  cadre::CountMatrix m;
  ASSERT_EQ(cadre::sinhizde_table(t.db(), 250, 260, 1, m), 0);
  frame::Lookups lookups(t.db(), state.code_lists.get());
  const BuiltSheet s = written_and_read(cadre::sinhizde_workbook(m, cadre::letter_footer(lookups), QDate(2024, 3, 5)));
  const sheet::Worksheet& ws = s.book.sheet();
  const sheet::Grid& g = s.grid;
  expect_title_block(s, "BİRİM - DERECE BAZINDA DOLU-BOŞ KADROLAR", 2, 30, "05/03/2024");
  EXPECT_EQ(g.text(3, 1), "DERECELER ...");
  EXPECT_EQ(g.text(4, 1), "BİRİMLER");
  for (int k = 1; k <= 14; ++k) {
    EXPECT_EQ(g.text(3, 2 * k), QString::number(k));
    EXPECT_TRUE(merged(ws, sheet::Range(3, 2 * k, 3, 2 * k + 1).address())) << k;
  }
  EXPECT_EQ(g.text(3, 30), "TOPLAM");
  // Fifteen pairs: fourteen degrees, then the totals in columns 30 and 31.
  for (int k = 1; k <= 15; ++k) {
    EXPECT_EQ(g.text(4, 2 * k), "D");
    EXPECT_EQ(g.text(4, 2 * k + 1), "B");
  }
  const std::vector<std::pair<int, std::vector<std::pair<int, QString>>>> rows = {
      {5, {{1, "İdari ve Mali İşler"}, {2, ""}, {4, ""}, {5, ""}, {30, ""}, {31, ""}}},
      {6, {{1, "Muhasebe"}, {6, "2"}, {7, "3"}, {10, "4"}, {11, "-3"}, {28, "1"}, {29, "-1"}, {30, "7"}, {31, "-1"}, {2, ""}}},
      {7, {{1, "TOPLAM ................ : "}, {6, "2"}, {11, "-3"}, {30, "7"}, {31, "-1"}}},
  };
  for (const auto& [r, cells] : rows)
    for (const auto& [c, v] : cells) EXPECT_EQ(g.text(r, c), v) << r << "," << c;
  // The text comparison above would also accept the string "-3", so the stored type is checked on
  // the cell itself.
  EXPECT_TRUE(ws.value(6, 11).is_number());
  EXPECT_EQ(g.text(8, 1), "");
  for (const char* r : {"A1:AC1", "A2:AC2", "AD2:AE2"}) EXPECT_TRUE(merged(ws, r)) << r;
  EXPECT_EQ(ws.width_of(1), 20);
  EXPECT_EQ(ws.width_of(31), 3);
  // The pairs' outer edges from row 3, the lines inside a pair from row 4, a line under every row.
  EXPECT_TRUE(has_edge(ws, 3, 2, left) && has_edge(ws, 7, 30, left) && has_edge(ws, 7, 32, left));
  EXPECT_TRUE(has_edge(ws, 4, 3, left) && has_edge(ws, 7, 29, left));
  EXPECT_FALSE(has_edge(ws, 3, 3, left)) << "the degree headings span the pair";
  EXPECT_FALSE(has_edge(ws, 8, 2, left)) << "the lines end with the totals line";
  EXPECT_TRUE(has_edge(ws, 4, 31, bottom) && has_edge(ws, 5, 31, bottom) && has_edge(ws, 7, 1, bottom));
  EXPECT_EQ(ws.style_at(4, 1).font_size, 7);
  EXPECT_EQ(ws.style_at(7, 1).font_size, 6);
  EXPECT_EQ(ws.font_name_at(7, 30), "Tahoma");
  EXPECT_EQ(ws.style_at(4, 2).h_align, sheet::HAlign::Center);
  EXPECT_EQ(ws.page().orientation, sheet::Orientation::Landscape);
  EXPECT_TRUE(ws.page().center_horizontally);
  EXPECT_FALSE(ws.page().center_vertically);
  EXPECT_EQ(ws.page().left_footer, "Adres   Telefon   Faks");
}

// The first press writes a good sheet and sets the status and bar. The three wrong ranges, one
// blank at either end and one reversed, must then change neither, write no file and still leave
// the picks in state.report.
TEST_F(UnitDegrees, WindowRefusesAWrongRangeAndLeavesEverythingAsItWas) {
  state.report.UNV1 = 250;
  state.report.UNV2 = 260;
  const QString file = output_folder() + "sinhizde.xlsx";
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::sinhizde_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "         İDARİ ÜNVAN SINIFLARINDA BİRİMLERE GÖRE DERECE DAĞILIMI ( 34 - sinhizde )");
    EXPECT_EQ(text_of(d, "UNV1"), "250") << "the range another window left";
    EXPECT_TRUE(text_of(d, "UNV_ADI2").contains("Şef"));
    press(d, "BEXCEL");
    EXPECT_EQ(saved_sheet("sinhizde").text(6, 1), "Muhasebe");
    EXPECT_EQ(text_of(d, "L"), "14");
    const QString status = text_of(d, "HIZ_ADI");
    const int bar = child<QProgressBar>(d, "PB")->value();
    struct Refused {
      int first, last;
    };
    for (const Refused r : {Refused{250, 0}, Refused{0, 260}, Refused{260, 250}}) {
      // The good press left its file behind; unless it is removed, the check for no sheet would
      // find the old one.
      QFile::remove(file);
      pick_row(d, "UNV_ADI1", r.first);
      pick_row(d, "UNV_ADI2", r.last);
      prompts.clear();
      press(d, "BEXCEL");
      EXPECT_EQ(prompts.texts(), QStringList{"Ünvan aralığı yanlış seçildi...."}) << r.first << "-" << r.last;
      EXPECT_FALSE(QFile::exists(file)) << "no sheet";
      EXPECT_EQ(text_of(d, "HIZ_ADI"), status);
      EXPECT_EQ(child<QProgressBar>(d, "PB")->value(), bar);
      EXPECT_EQ(text_of(d, "L"), "14");
      EXPECT_EQ(state.report.UNV1, r.first) << "the picks stand";
    }
    // The last refusal left 260 to 250 picked, so both ends are set again before the next press.
    pick_row(d, "UNV_ADI1", 250);
    pick_row(d, "UNV_ADI2", 260);
    press(d, "PP_2");
    press(d, "BEXCEL");
    const sheet::Grid g = saved_sheet("sinhizde");
    EXPECT_EQ(g.text(5, 1), "Döner Sermaye Muhasebe");
    EXPECT_EQ(g.text(5, 2), "1");
  });
  EXPECT_EQ(state.report.UNV2, 260) << "the range outlasts the window";
}

TEST_F(UnitDegrees, TwoStatementsWhateverTheUnits) {
  auto run = [&] {
    cadre::CountMatrix m;
    (void)cadre::sinhizde_table(t.db(), 250, 260, 1, m);
  };
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, run));
  // Thirty more units with posts spread over degrees 1 to 14 must cost the same number of
  // statements; a query per unit or per degree would break this.
  const qint64 few = statements_of(t.db(), run);
  for (int i = 0; i < 30; ++i) {
    administrative(20 + i, 1, 0, "Birim " + QString::number(i), 20 + i);
    add_fkad(20 + i, 1, 250, 1 + i % 14, 2, 1, 0, 0, 0);
  }
  EXPECT_EQ(statements_of(t.db(), run), few);
}

}  // namespace
