// The paged sheets of the cadre registers, written and read back: title blocks
// on every page, breaks, the numbered rows that fill up the last page, and the
// per-department blocks of the main unit's register.
#include <gtest/gtest.h>

#include "reports/lists/bollst.h"
#include "reports/lists/cadre_registers.h"
#include "tests/support/sheet_checks.h"

using namespace lists;
using namespace testing_support;

namespace {

// Turns hand-made register rows into worksheets, reads them back and checks text, layout and
// paging without a database. A fill of rows goes through register_sheet and written_and_read, and
// the result offers the cell texts in its grid and the formatting in its book. Small fills of
// plain posts serve the paging and column tests, while the department test assembles its own
// blank, heading and post rows. The board page test stands apart and feeds each computed page into
// the next step.
RegisterFill posts(int count) {
  RegisterFill f;
  f.level1 = "Tıp Fakültesi";
  f.level2 = "Dahili Bilimler";
  f.level3 = "Kardiyoloji";
  for (int i = 1; i <= count; ++i) {
    RegisterRow r;
    r.kind = RegisterRow::Kind::holder;
    // Numbers start at 1001 so that a test can recognise the n-th post by its registry number,
    // apart from the running number beside it.
    r.SIC_NUM = 1000 + i;
    r.KAD_DER = 1;
    r.SIN_ADI = "GİH";
    r.UNV_ADI = "Profesör";
    r.AD_SOY = QString("Kişi %1").arg(i);
    r.EME = "3/2";
    r.EME_TAR = "05/03/1998";
    r.KIM_ACI = "Ali Can";
    f.rows.push_back(r);
  }
  return f;
}

// Sheet rows count from 1 and a title block takes four, so the first post stands in row 5. With
// large spacing a page is 24 rows, the block and 20 posts, which puts the next blocks in rows 25
// and 49.
struct PagedCase {
  Register kind;
  Spacing spacing;
  int rows;
  std::vector<int> breaks;        // sheet rows a break stands above
  std::vector<int> block_starts;  // sheet rows of each title block's first row
  int first_filler_row;           // sheet row of the first filler, 0 for none
  int first_filler, last_filler;  // their numbers
  double post_height, filler_height;
};

TEST(RegisterSheet, PagesCarryTheirTitleBlockAndTheLastPageIsFilledUp) {
  // In the first case posts 41 to 45 stand in rows 53 to 57 and fillers 46 to 60 in rows 58 to 72.
  // In the third, 20 posts fill page one exactly, and a second page follows with fillers 21 to 40
  // alone.
  const PagedCase cases[] = {
      {Register::akddef, Spacing::large, 45, {25, 49}, {1, 25, 49}, 58, 46, 60, 37.5, 35},
      {Register::akddef, Spacing::small, 45, {}, {1}, 0, 0, 0, 13, 13},
      {Register::idadef, Spacing::large, 20, {25}, {1, 25}, 29, 21, 40, 35, 35},
      {Register::idadef, Spacing::small, 7, {}, {1}, 12, 8, 20, 13, 13},
  };
  for (const PagedCase& c : cases) {
    const bool academic = c.kind == Register::akddef;
    SCOPED_TRACE(::testing::Message() << (academic ? "akddef " : "idadef ") << c.rows << " rows, spacing "
                                      << int(c.spacing));
    const BuiltSheet b = written_and_read(register_sheet(c.kind, posts(c.rows), c.spacing, "Kardiyoloji", QDate(2024, 3, 5)), 0);
    const sheet::Worksheet& ws = b.book.sheet();
    EXPECT_EQ(ws.page_breaks(), c.breaks);
    // A title block stands at each page's top and nowhere else.
    int blocks = 0;
    // The university's name marks a block's first row. It stands in column 6 of akddef and in
    // column 1 of idadef.
    for (int r = 1; r <= b.grid.row_count(); ++r)
      if (b.grid.text(r, academic ? 6 : 1) == "T.C. VELMORA ÜNİVERSİTESİ") {
        // A surplus block ends the test here, before the index below could run past the expected
        // list.
        ASSERT_LT(size_t(blocks), c.block_starts.size());
        EXPECT_EQ(r, c.block_starts[size_t(blocks++)]);
        // The column headings are the fourth and last row of a block, hence r + 3.
        EXPECT_EQ(b.grid.text(r + 3, 2), "SİCİL");
        EXPECT_DOUBLE_EQ(ws.height_of(r), 17.75);
        EXPECT_TRUE(has_edge(ws, r + 3, 13, bottom));
      }
    // The loop catches blocks that are misplaced or too many, and this count catches missing ones.
    EXPECT_EQ(size_t(blocks), c.block_starts.size());
    // Every list row in order, numbered and framed, past the blocks.
    int n = 0;
    // `n` is both the number of posts found and the offset of the next one expected. Rows that do
    // not match are skipped, so title blocks between pages leave the numbering unbroken.
    for (int r = 1; r <= b.grid.row_count() && n < c.rows; ++r) {
      if (b.grid.text(r, 2) != QString::number(1001 + n)) continue;
      ++n;
      EXPECT_EQ(b.grid.text(r, 1), QString::number(n));
      EXPECT_DOUBLE_EQ(ws.height_of(r), c.post_height);
      EXPECT_TRUE(has_edge(ws, r, 1, left) && has_edge(ws, r, 13, right) && has_edge(ws, r, 1, bottom));
      EXPECT_EQ(ws.style_at(r, 13).edges[bottom].weight, sheet::Weight::Hairline);
      EXPECT_TRUE(ws.style_at(r, 1).bold);
      EXPECT_DOUBLE_EQ(ws.style_at(r, 1).font_size, 8);
      EXPECT_EQ(ws.font_name_at(r, 5), "Tahoma");
    }
    EXPECT_EQ(n, c.rows);
    if (c.first_filler_row == 0) {
      // Posts end in row c.rows + 4, so for 45 posts row 50 has to be empty.
      EXPECT_EQ(b.grid.text(c.rows + 5, 1), "");
      continue;
    }
    for (int k = c.first_filler; k <= c.last_filler; ++k) {
      // Filler 60 of the first case is expected in row 58 + 60 - 46 = 72.
      const int r = c.first_filler_row + k - c.first_filler;
      EXPECT_EQ(b.grid.text(r, 1), QString::number(k));
      // A filler carries its running number but no registry number.
      EXPECT_EQ(b.grid.text(r, 2), "");
      EXPECT_DOUBLE_EQ(ws.height_of(r), c.filler_height);
      EXPECT_TRUE(has_edge(ws, r, 13, right) && has_edge(ws, r, 1, bottom));
    }
    // The row after the last filler, 73 in the first case, must be empty, so the filling stops on
    // time.
    EXPECT_EQ(b.grid.text(c.first_filler_row + c.last_filler - c.first_filler + 1, 1), "");
  }
}

TEST(RegisterSheet, EachRegisterKeepsItsColumnsAndPage) {
  struct Case {
    Register kind;
    const char* caption;
    std::vector<double> widths;
    double left_margin;
    bool centred;
    // Each letter stands for a sheet column, A being 1, so "HJL" means columns 8, 10 and 12.
    const char* text_columns;   // columns of the post rows in text format
    const char* right_columns;  // right-aligned ones
  };
  const Case cases[] = {
      {Register::akddef, "Kardiyoloji BİRİMİNDE ÇALIŞAN AKADEMİK PERSONELLER",
       {4, 3.6, 2, 11, 8, 13, 18, 2, 6.5, 2, 6.5, 2, 6.5}, 30, true, "HJL", "IKM"},
      {Register::akddeftu, "Kardiyoloji BİRİMİNDE ÇALIŞAN AKADEMİK PERSONELLER",
       {4, 3.6, 2, 11, 26, 16, 2, 7, 2, 7, 2, 7}, 1, true, "IK", "HJL"},
      {Register::idadef, "Kardiyoloji BİRİMİNDE ÇALIŞAN İDARİ PERSONELLER",
       {3, 4, 2, 3, 12, 16, 3, 7, 3, 7, 3, 7, 18}, 30, false, "GHIJKL", "IK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    RegisterFill fill = posts(2);
    // In akddeftu the title block comes from a heading row in the fill. With one put in front, the
    // first post stands in row 5 as in the other registers, where the style checks look.
    if (c.kind == Register::akddeftu) {
      RegisterRow heading;
      heading.kind = RegisterRow::Kind::heading;
      fill.rows.insert(fill.rows.begin(), heading);
    }
    // The blanks around the name are deliberate: the expected caption has none, so it must be
    // trimmed.
    const BuiltSheet b = written_and_read(register_sheet(c.kind, fill, Spacing::large, " Kardiyoloji ", QDate(2024, 3, 5)), 0);
    const sheet::Worksheet& ws = b.book.sheet();
    EXPECT_EQ(b.book.caption(), c.caption);
    for (size_t i = 0; i < c.widths.size(); ++i) EXPECT_DOUBLE_EQ(ws.width_of(int(i) + 1), c.widths[i]) << i + 1;
    // The column after the last listed one reads below zero, so it has no width of its own.
    EXPECT_LT(ws.width_of(int(c.widths.size()) + 1), 0);
    // -1 stands for a margin that was not set, which keeps that apart from a margin of 0.
    EXPECT_EQ(ws.page().left_margin.value_or(-1), c.left_margin);
    EXPECT_EQ(ws.page().right_margin.value_or(-1), 0);
    EXPECT_EQ(ws.page().top_margin.value_or(-1), 0);
    EXPECT_EQ(ws.page().center_vertically, c.centred);
    EXPECT_FALSE(ws.page().center_horizontally);
    EXPECT_FALSE(ws.gridlines());
    for (int col = 1; col <= int(c.widths.size()); ++col) {
      const QChar letter(u'A' + col - 1);
      const sheet::Style s = ws.style_at(5, col);
      // The comparison works both ways: a listed column must have a text format and an unlisted
      // one must not.
      EXPECT_EQ(s.number_format != 0, QString(c.text_columns).contains(letter)) << letter.toLatin1();
      EXPECT_EQ(s.h_align == sheet::HAlign::Right, QString(c.right_columns).contains(letter)) << letter.toLatin1();
    }
    EXPECT_EQ(b.grid.text(5, 1), "1");
  }
}

TEST(RegisterSheet, TheMainUnitsRegisterHasABlockPerDepartmentAndNumbersOn) {
  RegisterFill fill;
  fill.level1 = "Tıp Fakültesi";
  // Adds a department in the order blank row, heading, posts. On the sheet the blank and the
  // heading together become one four-row title block.
  auto department = [&](const char* sub, const char* name, std::vector<QString> numbers) {
    RegisterRow blank;
    blank.kind = RegisterRow::Kind::blank;
    RegisterRow heading;
    heading.kind = RegisterRow::Kind::heading;
    heading.UNV_ADI = sub;
    heading.AD_SOY = name;
    fill.rows.push_back(blank);
    fill.rows.push_back(heading);
    for (const QString& n : numbers) {
      RegisterRow r;
      // A number of a single blank makes the row a post without a holder, which still takes a
      // running number: row 6 shows 2 with an empty number cell.
      r.kind = n == " " ? RegisterRow::Kind::post : RegisterRow::Kind::holder;
      r.SIC = n;
      r.KAD_DER = 2;
      r.UNV_ADI = "Doçent";
      fill.rows.push_back(r);
    }
  };
  department("Dahili Bilimler", "Kardiyoloji", {"123456", " "});
  department("Cerrahi Bilimler", "Üroloji", {"77"});
  const BuiltSheet b = written_and_read(register_sheet(Register::akddeftu, fill, Spacing::small, "Tıp Fakültesi", {}), 0);
  const sheet::Worksheet& ws = b.book.sheet();
  // Block 1 in rows 1-4, posts 5-6, block 2 in 7-10, its post in 11; no break, no filler.
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"B1", "Tıp Fakültesi"}, {"F1", "T.C. VELMORA ÜNİVERSİTESİ"}, {"B2", "Dahili Bilimler"}, {"F2", "AKADEMİK DEFTER"},
      {"B3", "Kardiyoloji"},   {"E4", "KİMDEN AÇILDI"},             {"A5", "1"},               {"B5", "123456"},
      {"C5", "2"},             {"A6", "2"},                          {"B6", ""},                {"B7", "Tıp Fakültesi"},
      {"B8", "Cerrahi Bilimler"}, {"B9", "Üroloji"},                 {"A11", "3"},              {"B11", "77"},
      {"A12", ""}};
  for (const auto& [cell, text] : expected) {
    const sheet::Range at(cell);
    EXPECT_EQ(b.grid.text(at.first_row(), at.first_column()), text) << cell;
  }
  EXPECT_TRUE(ws.page_breaks().empty());
  // The merged cells are in the third row of each block, and block 2 starts in row 7, so its pair
  // is in row 9.
  EXPECT_TRUE(merged(ws, "K3:L3"));
  EXPECT_TRUE(merged(ws, "K9:L9"));
  EXPECT_DOUBLE_EQ(ws.height_of(5), 13);
  EXPECT_TRUE(has_edge(ws, 11, 12, right) && has_edge(ws, 11, 1, bottom));
}

TEST(BoardPages, TenPersonsAPageBothWays) {
  struct Step {
    char press;  // 'f' first page, 'n' next, 'p' previous
    int first, last;
    bool previous, next;
  };
  struct Case {
    int persons;
    std::vector<Step> steps;
  };
  // 23 persons give 1-10, 11-20 and 21-23. Pressing next on the last page leaves it unchanged, as
  // the case of 10 shows, and with nobody both bounds are 0.
  const Case cases[] = {
      {23, {{'f', 1, 10, false, true}, {'n', 11, 20, true, true}, {'n', 21, 23, true, false},
            {'p', 11, 20, true, true}, {'p', 1, 10, false, true}}},
      {10, {{'f', 1, 10, false, false}, {'n', 1, 10, false, false}}},
      {20, {{'f', 1, 10, false, true}, {'n', 11, 20, true, false}}},
      {0, {{'f', 0, 0, false, false}}},
  };
  for (const Case& c : cases) {
    // Every sequence begins with 'f', so next and previous always receive a page that has been
    // computed.
    BoardPage p;
    for (const Step& s : c.steps) {
      p = s.press == 'f' ? first_board_page(c.persons)
          : s.press == 'n' ? next_board_page(p, c.persons)
                           : previous_board_page(p, c.persons);
      EXPECT_EQ(p.first, s.first) << c.persons << " " << s.press;
      EXPECT_EQ(p.last, s.last) << c.persons << " " << s.press;
      EXPECT_EQ(p.previous, s.previous) << c.persons << " " << s.press;
      EXPECT_EQ(p.next, s.next) << c.persons << " " << s.press;
    }
  }
}

}  // namespace
