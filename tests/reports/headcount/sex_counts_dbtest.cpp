/*
 * Checks four reports that count men and women by title: over main units, over one faculty's tree,
 * over a title list split in two, and over a title range. The same staff records go through the
 * row functions, then the workbooks built from those rows, then the windows that join both, so one
 * expected number often returns at all three levels. Sheets are written to a file and read back in
 * most checks. The later tests watch the progress calls and the number of statements sent.
 * Expected figures depend on the staff set up by the fixture, so a change there moves many of
 * them.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTableView>

#include "reports/headcount/sex_counts.h"
#include "tests/support/headcount_staff.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class SexCounts : public HeadcountStaff {};

// A row's counts that are not 0, named as the list's fields.
QString counted(const headcount::SexRow& r) {
  // The 20 counts lie in pairs, men at even places and women at odd ones, with the two totals at
  // 18 and 19. Place 11 is odd and 101 + 11 / 2 is 106, so it prints as BYN106. A row of zeros
  // leaves only its name and the bar.
  QStringList out;
  for (int i = 0; i < 20; ++i) {
    if (r.n[size_t(i)] == 0) continue;
    const QString field = i >= 18 ? (i == 18 ? "BYTOP" : "BYNTOP") : (i % 2 ? "BYN" : "BY") + QString::number(101 + i / 2);
    out << field + "=" + QString::number(r.n[size_t(i)]);
  }
  return r.HIZ_ADI + "|" + out.join(' ');
}
// One string for each row in the order given, so the comparisons below also fix the order of the
// units and the place of the total.
QStringList counted(const std::vector<headcount::SexRow>& rows) {
  QStringList out;
  for (const auto& r : rows) out << counted(r);
  return out;
}

// Some windows put the number of persons read on their run button, and the window test reads it
// here. A missing button gives an empty text instead of a null access.
QString button_text(QWidget* d, const QString& name) {
  auto* b = child<QAbstractButton>(d, name);
  return b ? b->text() : QString();
}

// Joins code, title, men and women, as in 101|Profesör|1|1. Total rows carry the code 0.
QString line(const headcount::TitleSexRow& r) {
  return QString("%1|%2|%3|%4").arg(r.UNV_KOD).arg(r.UNV_ADI).arg(r.ERKEK).arg(r.KADIN);
}
QStringList lines(const std::vector<headcount::TitleSexRow>& rows) {
  QStringList out;
  for (const auto& r : rows) out << line(r);
  return out;
}

TEST_F(SexCounts, FakcinCountsTheMainUnitsOfCampusOne) {
  struct Case {
    const char* what;
    headcount::FakcinChoice choice;
    QStringList rows;
  };
  // A choice is the status, then 1 or 2 for duty or cadre titles, 1 or 2 for duty or cadre units,
  // and the article 35 switch. Units without a match keep their row, and the last row sums the
  // ones above: BYNTOP 1 in each unit gives 2. Counting by cadre units moves the Rektörlük woman
  // to Fen Fakültesi, where BYN106 becomes 1.
  const Case cases[] = {
      {"duty titles and units; sex 3 and no identity row in neither column",
       {1, 1, 1, false},
       {"Rektörlük|BYN106=1 BYNTOP=1", "Fen Fakültesi|BY101=1 BYN101=1 BYTOP=1 BYNTOP=1",
        "   TOPLAM ....: |BY101=1 BYN101=1 BYN106=1 BYTOP=1 BYNTOP=2"}},
      {"article 35 left out", {1, 1, 1, true},
       {"Rektörlük|", "Fen Fakültesi|BY101=1 BYN101=1 BYTOP=1 BYNTOP=1", "   TOPLAM ....: |BY101=1 BYN101=1 BYTOP=1 BYNTOP=1"}},
      {"another status", {2, 1, 1, false},
       {"Rektörlük|", "Fen Fakültesi|BY104=1 BYTOP=1", "   TOPLAM ....: |BY104=1 BYTOP=1"}},
      {"a status no one has", {7, 1, 1, false}, {"Rektörlük|", "Fen Fakültesi|", "   TOPLAM ....: |"}},
      {"cadre titles", {1, 2, 1, false},
       {"Rektörlük|BYN106=1 BYNTOP=1", "Fen Fakültesi|BYN101=1 BY102=1 BYTOP=1 BYNTOP=1",
        "   TOPLAM ....: |BYN101=1 BY102=1 BYN106=1 BYTOP=1 BYNTOP=2"}},
      {"cadre units", {1, 1, 2, false},
       {"Rektörlük|", "Fen Fakültesi|BY101=2 BYN101=1 BYN106=1 BYTOP=2 BYNTOP=2",
        "   TOPLAM ....: |BY101=2 BYN101=1 BYN106=1 BYTOP=2 BYNTOP=2"}},
  };
  for (const Case& c : cases) {
    // Starts at -1 so that the 0 checked below must have been written by the call.
    int code = -1;
    EXPECT_EQ(counted(headcount::fakcin_rows(t.db(), state.code_lists.get(), c.choice, &code)), c.rows) << c.what;
    EXPECT_EQ(code, 0) << c.what;
  }
}

TEST_F(SexCounts, FbircinCountsEachUnitOverWhatLiesUnderIt) {
  // One person counts at each level above their place: the woman under BYN106 in Katıhal ABD is
  // also in Fizik Bölümü and in the faculty row. The leading spaces show the depth, three for a
  // section and six for a department.
  EXPECT_EQ(counted(headcount::fbircin_rows(t.db(), state.code_lists.get(), 2)),
            (QStringList{"Fen Fakültesi|BY101=1 BYN101=1 BY102=1 BY104=1 BYN106=1 BYTOP=3 BYNTOP=2",
                         "      Yetim ABD|", "   Fizik Bölümü|BY104=1 BYN106=1 BYTOP=1 BYNTOP=1",
                         "      Katıhal ABD|BYN106=1 BYNTOP=1"}))
      << "the department without a sub-unit stays a row of zeros";
  EXPECT_TRUE(headcount::fbircin_rows(t.db(), state.code_lists.get(), 0).empty()) << "before a pick";
}

TEST_F(SexCounts, CinbirSplitsAcademicAndAdministrativeTitles) {
  struct Case {
    const char* what;
    int unit;
    bool article35;
    QStringList rows;
    qint64 read;
  };
  // The split follows the order of the list, not the code alone: 109 stands after 110 and so adds
  // to the second total. The first total closes the four titles above it, 1+1+1+0 men and 1+0+0+1
  // women, giving 3 and 2.
  const QStringList all{"101|Profesör|1|1",       "102|Doçent|1|0",
                        "104|Öğretim Görevlisi|1|0", "106|Araştırma Görevlisi|0|1",
                        "0|AKADEMİK TOPLAM|3|2",  "110|Uzman Hekim|0|1",
                        "109|Eğitim Planlamacısı|0|0", "2101|Şef|1|0",
                        "0|İDARİ TOPLAM|1|1"};
  // Leaving out article 35 removes one woman with title 106, so just her row and the academic
  // total change. The places 3 and 4 are tied to the order of the list above.
  QStringList without35 = all;
  without35[3] = "106|Araştırma Görevlisi|0|0";
  without35[4] = "0|AKADEMİK TOPLAM|3|1";
  // The last number is the persons read, which can exceed the persons shown. The whole university
  // reads 9, while the two totals add up to 3+2+1+1, or 7.
  const Case cases[] = {
      {"the whole university; 109 after 110 counts as administrative", 0, false, all, 9},
      {"article 35 left out", 0, true, without35, 8},
      {"one main unit", 1, false,
       {"101|Profesör|0|0", "102|Doçent|0|0", "104|Öğretim Görevlisi|0|0", "106|Araştırma Görevlisi|0|0",
        "0|AKADEMİK TOPLAM|0|0", "110|Uzman Hekim|0|1", "109|Eğitim Planlamacısı|0|0", "2101|Şef|1|0", "0|İDARİ TOPLAM|1|1"},
       2},
  };
  for (const Case& c : cases) {
    const headcount::TitleSexList l = headcount::cinbir_rows(t.db(), c.unit, c.article35);
    EXPECT_EQ(lines(l.rows), c.rows) << c.what;
    EXPECT_EQ(l.read, c.read) << c.what;
  }
}

TEST_F(SexCounts, AkdyasCountsATitleRangeOverAUnitRange) {
  struct Case {
    const char* what;
    headcount::AkdyasChoice choice;
    int rows;  // the total row among them
    QString total;
  };
  // A choice is the first and last unit, the first and last title, the status, the article 35
  // switch and a unit to leave out, with 0 for none. The title bounds are not the codes in
  // UNV_KOD: 60 to 70 still finds three titles, though the lowest code listed is 101. A reversed
  // unit range keeps the titles with zeros, while a reversed title range leaves the total row
  // alone.
  const Case cases[] = {
      {"units 1 to 2, status 1", {1, 2, 10, 2101, 1, false, 0}, 8, "0|TOPLAM|3|3"},
      {"the unit left out inside the range", {1, 2, 10, 2101, 1, false, 2}, 8, "0|TOPLAM|1|1"},
      {"article 35 left out", {1, 2, 10, 2101, 1, true, 0}, 8, "0|TOPLAM|3|2"},
      {"another status", {1, 2, 10, 2101, 2, false, 0}, 8, "0|TOPLAM|1|0"},
      {"a first unit above the last", {2, 1, 10, 2101, 1, false, 0}, 8, "0|TOPLAM|0|0"},
      {"a first title above the last", {1, 2, 2101, 10, 1, false, 0}, 1, "0|TOPLAM|0|0"},
      {"a part of the list", {1, 3, 60, 70, 1, false, 0}, 4, "0|TOPLAM|0|2"},
  };
  for (const Case& c : cases) {
    const headcount::TitleSexList l = headcount::akdyas_rows(t.db(), c.choice);
    ASSERT_EQ(int(l.rows.size()), c.rows) << c.what;
    EXPECT_EQ(line(l.rows.back()), c.total) << c.what;
  }
  // The table above checks only row counts and totals, so the first title is looked at here with
  // its class.
  const auto l = headcount::akdyas_rows(t.db(), {1, 2, 10, 2101, 1, false, 0});
  EXPECT_EQ(line(l.rows[0]), "101|Profesör|1|1");
  EXPECT_EQ(l.rows[0].SIN_ADI, "ÖY");
}

TEST_F(SexCounts, SheetsReadBackCellByCell) {
  // A fixed day makes the date cell predictable; the workbook functions take the day as an
  // argument.
  const QDate today(2026, 3, 4);
  const BuiltSheet s = written_and_read(headcount::sex_rows_workbook(
      headcount::fakcin_rows(t.db(), state.code_lists.get(), {1, 1, 1, false}), today));
  const sheet::Worksheet& ws = s.book.sheet();
  EXPECT_EQ(s.book.caption(), "FAKÜLTELERDEKİ BAY-BAYAN SAYILARI");
  EXPECT_EQ(s.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(s.grid.text(2, 1), "FAKÜLTELERDEKİ BAY-BAYAN SAYILARI");
  EXPECT_EQ(s.grid.text(3, 1), "04/03/2026");
  const QStringList heads{"PROF.", "DOÇ.", "YRD.DOÇ.", "ÖĞR.GÖR.", "OKUTMAN", "ARŞ.GÖR.", "UZMAN", "ÇEVİRMEN", "EĞİ.ÖĞR.", "TOPLAM"};
  // Each heading spans two columns, men then women. Group g starts at column 2 + 2g, so TOPLAM,
  // the tenth, takes columns 20 and 21.
  for (int g = 0; g < 10; ++g) {
    EXPECT_EQ(s.grid.text(4, 2 + 2 * g), heads[g]);
    EXPECT_EQ(s.grid.text(5, 2 + 2 * g), "BAY");
    EXPECT_EQ(s.grid.text(5, 3 + 2 * g), "BYN");
  }
  // Pairs of column and text, from sheet row 6 on. A count of 0 is written as a blank, as in
  // column 20 of Rektörlük. Column 13 is the woman with title 106.
  const std::vector<std::vector<std::pair<int, QString>>> rows = {
      {{1, "Rektörlük"}, {13, "1"}, {20, ""}, {21, "1"}},  // the female total with no male
      {{1, "Fen Fakültesi"}, {2, "1"}, {3, "1"}, {4, ""}, {20, "1"}, {21, "1"}},
      {{1, "   TOPLAM ....: "}, {2, "1"}, {13, "1"}, {20, "1"}, {21, "2"}},
  };
  for (size_t r = 0; r < rows.size(); ++r)
    for (const auto& [c, text] : rows[r]) EXPECT_EQ(s.grid.text(int(r) + 6, c).toStdString(), text.toStdString()) << r + 6 << "," << c;
  EXPECT_TRUE(merged(ws, "A1:U1") && merged(ws, "A4:A5") && merged(ws, "T4:U4"));
  EXPECT_EQ(ws.width_of(1), 30);
  EXPECT_EQ(ws.width_of(19), 4);
  EXPECT_EQ(ws.width_of(21), 5);
  // The line that closes the table on the right is the left edge of column 22, one past the last.
  // Three units fill rows 6 to 8, so row 9 must have none.
  EXPECT_TRUE(has_edge(ws, 3, 21, bottom) && has_edge(ws, 8, 1, bottom) && has_edge(ws, 8, 22, left));
  EXPECT_FALSE(has_edge(ws, 9, 22, left));
  EXPECT_EQ(ws.page().orientation, sheet::Orientation::Landscape);

  // With no rows the headings and their frame must still be there, because the window lets a sheet
  // be written before any run.
  const BuiltSheet empty = written_and_read(headcount::sex_rows_workbook({}, today));
  EXPECT_EQ(empty.grid.text(5, 21), "BYN") << "the headings of an empty list";
  EXPECT_EQ(empty.grid.text(6, 1), "");
  EXPECT_TRUE(has_edge(empty.book.sheet(), 5, 22, left));

  const auto titles = headcount::cinbir_rows(t.db(), 0, false).rows;
  // The name goes into the heading with its trailing spaces cut. It only labels the sheet: the
  // rows passed in are those of the whole university.
  const BuiltSheet c = written_and_read(headcount::cinbir_workbook(titles, "Fen Fakültesi   ", today));
  EXPECT_EQ(c.book.caption(), "Fen Fakültesi CİNSİYET DAĞILIMI");
  EXPECT_EQ(c.grid.text(2, 1), "Fen Fakültesi CİNSİYET DAĞILIMI");
  EXPECT_EQ(c.grid.text(3, 7), "04/03/2026");
  // The headings are on row 4 and the titles follow. Zeros become blanks, the code 0 of a total
  // row is blank too, and the last column adds men and women, 3 + 2 = 5.
  const std::vector<QStringList> cells = {
      {"KOD", "GEN KOD", "SINIF", "UNVAN ADI", "BAY", "BAYAN", "TOPLAM"},
      {"101", "6101", "ÖY", "Profesör", "1", "1", "2"},
      {"102", "6102", "ÖY", "Doçent", "1", "", "1"},
      {"104", "6104", "ÖY", "Öğretim Görevlisi", "1", "", "1"},
      {"106", "", "ÖY", "Araştırma Görevlisi", "", "1", "1"},
      {"", "", "", "AKADEMİK TOPLAM", "3", "2", "5"},
  };
  for (size_t r = 0; r < cells.size(); ++r)
    for (int col = 0; col < 7; ++col) EXPECT_EQ(c.grid.text(int(r) + 4, col + 1), cells[r][col]) << r + 4 << "," << col + 1;
  EXPECT_EQ(c.grid.text(13, 4), "İDARİ TOPLAM");
  EXPECT_TRUE(has_edge(c.book.sheet(), 13, 7, bottom) && has_edge(c.book.sheet(), 13, 7, right));
  EXPECT_FALSE(has_edge(c.book.sheet(), 12, 7, bottom));
  // An empty name leaves the space that joins it to the rest of the heading, so the text begins
  // with a blank.
  const BuiltSheet c0 = written_and_read(headcount::cinbir_workbook({}, QString(), today));
  EXPECT_EQ(c0.grid.text(2, 1), " CİNSİYET DAĞILIMI");
  EXPECT_EQ(c0.grid.text(4, 4), "UNVAN ADI");
  EXPECT_EQ(c0.grid.text(5, 4), "");
  EXPECT_TRUE(has_edge(c0.book.sheet(), 4, 1, bottom)) << "the border under row 4 again";

  const auto ranged = headcount::akdyas_rows(t.db(), {1, 2, 10, 2101, 1, false, 0}).rows;
  const BuiltSheet a = written_and_read(headcount::akdyas_workbook(ranged, today));
  EXPECT_EQ(a.book.caption(), "YAŞLARIN UNVANLARA GÖRE DAĞILIMI");
  EXPECT_EQ(a.grid.text(2, 1), "YAŞLARIN UNVANLARA GÖRE DAĞILIMI");
  EXPECT_EQ(a.grid.text(4, 3), "CİNSİYETİ");
  EXPECT_EQ(a.grid.text(5, 5), "TOPLAM");
  // The third title has nobody in this range, so its sum is blank as well as its two counts.
  const std::vector<QStringList> arows = {{"ÖY", "Profesör", "1", "1", "2"},
                                          {"ÖY", "Doçent", "1", "", "1"},
                                          {"ÖY", "Öğretim Görevlisi", "", "", ""}};
  for (size_t r = 0; r < arows.size(); ++r)
    for (int col = 0; col < 5; ++col) EXPECT_EQ(a.grid.text(int(r) + 6, col + 1), arows[r][col]) << r + 6 << "," << col + 1;
  // Seven titles from row 6 put the total on row 13, and its last cell adds 3 men and 3 women.
  EXPECT_EQ(a.grid.text(13, 2), "TOPLAM");
  EXPECT_EQ(a.grid.text(13, 5), "6");
  // A reversed title range leaves only the total, on row 6. The cells are examined in the workbook
  // itself, without a file in between, to see what kind of value was stored.
  const sheet::Workbook none = headcount::akdyas_workbook(headcount::akdyas_rows(t.db(), {1, 2, 2101, 10, 1, false, 0}).rows, today);
  EXPECT_EQ(none.sheet().value(6, 2).text(), "TOPLAM");
  for (int col = 3; col <= 5; ++col) {
    EXPECT_TRUE(none.sheet().value(6, col).is_text()) << "an empty text, not a number";
    EXPECT_EQ(none.sheet().value(6, col).text(), "");
  }
  EXPECT_TRUE(has_edge(none.sheet(), 6, 5, bottom) && has_edge(none.sheet(), 6, 6, left));
}

// The sheets of the sex counts read back from their files: merges, widths, heights,
// bold, alignment, rules, fixed cells and the page, on the fixture's rows.
TEST_F(SexCounts, SheetsKeepTheirRangesAndPage) {
  const QDate today(2026, 3, 4);
  const auto units = headcount::fakcin_rows(t.db(), state.code_lists.get(), {1, 1, 1, false});
  const auto faculty = headcount::fbircin_rows(t.db(), state.code_lists.get(), 2);
  const auto titles = headcount::cinbir_rows(t.db(), 0, false).rows;
  const auto ranged = headcount::akdyas_rows(t.db(), {1, 2, 10, 2101, 1, false, 0}).rows;
  // The cell ranges below are written out for these sizes: three units end at row 8, four at row
  // 9, nine titles from row 5 at row 13, and eight title rows from row 6 also at row 13. A changed
  // fixture should stop here and not in a long run of edge failures.
  ASSERT_EQ(units.size(), 3u);
  ASSERT_EQ(faculty.size(), 4u);
  ASSERT_EQ(titles.size(), 9u);
  ASSERT_EQ(ranged.size(), 8u);
  // Both unit sheets: the title rows, the ten heading pairs, the rules from row 4 down to the last unit.
  auto unit_sheet = [](std::vector<Laid> rows) {
    std::vector<Laid> laid = {
        {Laid::merge, "A1:U1"}, {Laid::merge, "A2:U2"}, {Laid::merge, "A3:U3"}, {Laid::merge, "A4:A5"},
        {Laid::merge, "B4:C4"}, {Laid::merge, "D4:E4"}, {Laid::merge, "F4:G4"}, {Laid::merge, "H4:I4"},
        {Laid::merge, "J4:K4"}, {Laid::merge, "L4:M4"}, {Laid::merge, "N4:O4"}, {Laid::merge, "P4:Q4"},
        {Laid::merge, "R4:S4"}, {Laid::merge, "T4:U4"},
        {Laid::width, "A1", 30}, {Laid::width, "B1:S1", 4}, {Laid::width, "T1:U1", 5},
        {Laid::holds, "A1", 0, "T.C. VELMORA ÜNİVERSİTESİ"}, {Laid::holds, "A2", 0, "FAKÜLTELERDEKİ BAY-BAYAN SAYILARI"},
        {Laid::holds, "A3", 0, "04/03/2026"}, {Laid::holds, "B4", 0, "PROF."}, {Laid::holds, "D4", 0, "DOÇ."},
        {Laid::holds, "F4", 0, "YRD.DOÇ."}, {Laid::holds, "H4", 0, "ÖĞR.GÖR."}, {Laid::holds, "J4", 0, "OKUTMAN"},
        {Laid::holds, "L4", 0, "ARŞ.GÖR."}, {Laid::holds, "N4", 0, "UZMAN"}, {Laid::holds, "P4", 0, "ÇEVİRMEN"},
        {Laid::holds, "R4", 0, "EĞİ.ÖĞR."}, {Laid::holds, "T4", 0, "TOPLAM"}, {Laid::holds, "B5", 0, "BAY"},
        {Laid::holds, "C5", 0, "BYN"}, {Laid::holds, "T5", 0, "BAY"}, {Laid::holds, "U5", 0, "BYN"},
        {Laid::centre, "A1:A3"}, {Laid::centre, "B4"}, {Laid::centre, "D4"}, {Laid::centre, "R4"},
        {Laid::centre, "T4"}, {Laid::centre, "B5:U5"}, {Laid::bottom_edge, "A3:U5"}};
    // What depends on the number of rows, such as the lower edges, the fonts and the unit names,
    // comes from the caller and is added to the common part.
    laid.insert(laid.end(), rows.begin(), rows.end());
    return laid;
  };
  // The workbook is built by a function so that each one is made, written and read within its own
  // turn of the loop. The functions refer to the rows and the day above, which outlive them.
  struct Case {
    const char* name;
    std::function<sheet::Workbook()> build;
    PageLaid page;
    std::vector<Laid> laid;
  };
  // The bare ranges lie just below each table and prove that the lines stop there. The left edges
  // of the unit sheets run to column V and those of akdyas to F, one past the last column, as that
  // is where the closing line is kept. The cinbir sheet is checked by the right edge of G instead.
  const Case cases[] = {
      {"fakcin",
       [&] { return headcount::sex_rows_workbook(units, today); },
       {true, 0, 0, 0, 0, true, true, "FAKÜLTELERDEKİ BAY-BAYAN SAYILARI"},
       unit_sheet({{Laid::bottom_edge, "A6:U8"}, {Laid::left_edge, "A4:V8"}, {Laid::bare, "A9:V9"},
                   {Laid::font, "A1:U8", 0, "Tahoma"}, {Laid::size, "A1:U8", 7},
                   {Laid::holds, "A6", 0, "Rektörlük"}, {Laid::holds, "M6", 0, "1"}, {Laid::holds, "T6", 0, ""},
                   {Laid::holds, "U6", 0, "1"}, {Laid::holds, "A8", 0, "   TOPLAM ....: "}, {Laid::holds, "U8", 0, "2"}})},
      {"fbircin",
       [&] { return headcount::sex_rows_workbook(faculty, today); },
       {true, 0, 0, 0, 0, true, true, "FAKÜLTELERDEKİ BAY-BAYAN SAYILARI"},
       unit_sheet({{Laid::bottom_edge, "A6:U9"}, {Laid::left_edge, "A4:V9"}, {Laid::bare, "A10:V10"},
                   {Laid::font, "A1:U9", 0, "Tahoma"}, {Laid::size, "A1:U9", 7},
                   {Laid::holds, "A6", 0, "Fen Fakültesi"}, {Laid::holds, "T6", 0, "3"}, {Laid::holds, "U6", 0, "2"},
                   {Laid::holds, "A7", 0, "      Yetim ABD"}, {Laid::holds, "B7:U7", 0, ""},
                   {Laid::holds, "A9", 0, "      Katıhal ABD"}, {Laid::holds, "M9", 0, "1"}})},
      {"cinbir",
       [&] { return headcount::cinbir_workbook(titles, "Fen Fakültesi", today); },
       {false, 0, 0, 0, 0, true, true, "Fen Fakültesi CİNSİYET DAĞILIMI"},
       {{Laid::merge, "A1:G1"}, {Laid::merge, "A2:G2"}, {Laid::merge, "F3:G3"},
        {Laid::width, "A1:C1", 6}, {Laid::width, "D1", 22}, {Laid::width, "E1:G1", 6},
        {Laid::height, "A1:A2", 14}, {Laid::height, "A4", 14},
        {Laid::bold, "A1:G2"}, {Laid::size, "A1:G2", 8}, {Laid::size, "A3:G17", 7}, {Laid::font, "A1:G17", 0, "Tahoma"},
        {Laid::centre, "A1:A2"}, {Laid::right, "F3:G3"},
        {Laid::bottom_edge, "A3:G4"}, {Laid::left_edge, "A4:G13"}, {Laid::right_edge, "G4:G13"},
        {Laid::bottom_edge, "A13:G13"}, {Laid::bare, "A14:G14"}, {Laid::text_format, "G5:G13"},
        {Laid::holds, "A1", 0, "T.C. VELMORA ÜNİVERSİTESİ"}, {Laid::holds, "A2", 0, "Fen Fakültesi CİNSİYET DAĞILIMI"},
        {Laid::holds, "G3", 0, "04/03/2026"}, {Laid::holds, "A4", 0, "KOD"}, {Laid::holds, "B4", 0, "GEN KOD"},
        {Laid::holds, "C4", 0, "SINIF"}, {Laid::holds, "D4", 0, "UNVAN ADI"}, {Laid::holds, "E4", 0, "BAY"},
        {Laid::holds, "F4", 0, "BAYAN"}, {Laid::holds, "G4", 0, "TOPLAM"},
        {Laid::holds, "A9:C9", 0, ""}, {Laid::holds, "D9", 0, "AKADEMİK TOPLAM"}, {Laid::holds, "G9", 0, "5"},
        {Laid::holds, "D13", 0, "İDARİ TOPLAM"}, {Laid::holds, "E13", 0, "1"}}},
      {"akdyas",
       [&] { return headcount::akdyas_workbook(ranged, today); },
       {false, 0, 0, 0, 0, false, false, "YAŞLARIN UNVANLARA GÖRE DAĞILIMI"},
       {{Laid::merge, "A1:E1"}, {Laid::merge, "A2:E2"}, {Laid::merge, "C4:D4"},
        {Laid::width, "A1", 4}, {Laid::width, "B1", 25}, {Laid::width, "C1:E1", 8},
        {Laid::centre, "A1:A2"}, {Laid::centre, "A4:E5"},
        {Laid::bottom_edge, "A3:E3"}, {Laid::bottom_edge, "C4:D4"}, {Laid::bottom_edge, "A5:E5"},
        {Laid::left_edge, "A4:C5"}, {Laid::left_edge, "E4:F5"}, {Laid::left_edge, "A6:A13"},
        {Laid::left_edge, "F6:F13"}, {Laid::bottom_edge, "A6:E13"}, {Laid::bare, "A14:F14"},
        {Laid::font, "A1:H400", 0, "Tahoma"}, {Laid::size, "A1:H400", 8},
        {Laid::holds, "A1", 0, "T.C. VELMORA ÜNİVERSİTESİ"}, {Laid::holds, "A2", 0, "YAŞLARIN UNVANLARA GÖRE DAĞILIMI"},
        {Laid::holds, "E3", 0, "04/03/2026"}, {Laid::holds, "C4", 0, "CİNSİYETİ"}, {Laid::holds, "A5", 0, "SINIF"},
        {Laid::holds, "B5", 0, "UNVAN"}, {Laid::holds, "C5", 0, "BAY"}, {Laid::holds, "D5", 0, "BAYAN"},
        {Laid::holds, "E5", 0, "TOPLAM"}, {Laid::holds, "B13", 0, "TOPLAM"}, {Laid::holds, "C13:D13", 0, "3"}, {Laid::holds, "E13", 0, "6"}}},
  };
  for (const Case& c : cases) {
    const BuiltSheet b = written_and_read(c.build());
    expect_laid_out(b, c.laid, c.name);
    expect_page(b, c.page, c.name);
  }
}

// The unit windows' bar moves once per staff row a cell counts (of any sex, article 35
// left out when ticked); akdyas's run tells the persons read so far as it goes.
TEST_F(SexCounts, RunsStepAsTheyRead) {
  // Steps differ from the counts shown. Fakcin shows three people for the first case but steps
  // five times, since those in neither column still move the bar. In fbircin a person steps once
  // for each level that counts them, so 7 + 2 + 1 gives 10.
  const struct {
    const char* what;
    cadre::ReportDecl decl;
    int main_unit;
    bool article35;
    int steps;
  } cases[] = {
      {"fakcin: five academic duty titles in campus one's units", headcount::fakcin_decl(), 0, false, 5},
      {"fakcin without article 35", headcount::fakcin_decl(), 0, true, 4},
      {"fbircin: seven in the faculty, two in the section, one in its department", headcount::fbircin_decl(), 2, false, 10},
  };
  for (const auto& c : cases) {
    // The window's own controls, which the run reads (fakcin's status).
    auto ctx = context();
    // The host is made anew for each case, so no control carries over, and it lives until the run
    // has read them. A report without controls of its own leaves own_control empty, and calling
    // that would throw.
    QWidget host;
    if (c.decl.own_control) c.decl.own_control(ctx, &host);
    cadre::ReportChoices choice;
    // A borrowed pointer: the fixture keeps the lists, and they must stay loaded during the run.
    choice.lists = state.code_lists.get();
    choice.options = {1};
    choice.main_unit = c.main_unit;
    choice.article35 = c.article35;
    int steps = 0;
    const cadre::ReportRun r = c.decl.run(t.db(), choice, [&](const QString&) { ++steps; });
    EXPECT_EQ(r.code, 0) << c.what;
    EXPECT_EQ(steps, c.steps) << c.what;
  }
  // The messages are plain numbers, which is why they can be compared as integers. Neighbours may
  // be equal, since a title with nobody adds nothing, but the last must match the number returned
  // as read.
  QStringList said;
  const headcount::TitleSexList l =
      headcount::akdyas_rows(t.db(), {1, 2, 10, 2101, 1, false, 0}, [&](const QString& s) { said << s; });
  ASSERT_FALSE(said.isEmpty());
  EXPECT_EQ(said.back(), QString::number(l.read));
  for (int k = 1; k < said.size(); ++k) EXPECT_LE(said[k - 1].toInt(), said[k].toInt()) << said.join(' ').toStdString();
  EXPECT_GT(said.back().toInt(), said.front().toInt()) << "the count grows as titles are read";
}

TEST_F(SexCounts, WindowsFillTheirListsAndWriteTheRowsShown) {
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, headcount::fakcin_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "ÜNVANLARA GÖRE FAKÜLTELERDEKİ BAY-BAYAN SAYISI ( 205 - fakcin )");
    EXPECT_EQ(d->objectName(), "P1$EKRAN");
    EXPECT_EQ(text_of(d, "CAL_KOD"), "1");
    EXPECT_EQ(child<QLabel>(d, "STRING1")->text(), "Profesör");
    EXPECT_TRUE(child<QWidget>(d, "BEXCEL")->isEnabled()) << "the headings before a run";
    auto* list = child<QTableView>(d, "LST");
    // The second run must replace the rows and counts of the first. If they added up, the total of
    // women would be 4 instead of 2. In the list, column 0 is the name and count i stands in
    // column i + 1, so column 20 is the total of women.
    for (int run = 0; run < 2; ++run) {
      press(d, "BBUL");
      ASSERT_EQ(list->model()->rowCount(), 3);
      EXPECT_EQ(list->model()->index(2, 0).data().toString(), "   TOPLAM ....: ");
      EXPECT_EQ(list->model()->index(2, 20).data().toString(), "2") << "run " << run << ": totals start from zero";
      EXPECT_EQ(list->model()->index(0, 19).data().toString(), "") << "a count of 0 blank";
    }
    EXPECT_EQ(list->currentIndex().row(), 2);
    press(d, "BEXCEL");
    EXPECT_EQ(saved_sheet("fakcin").text(6, 21), "1");
    // Ticks and picks last from one run to the next, so the order of these presses matters.
    // Article 35 stays left out when the units change to cadre units, and both still hold when
    // status 7 is typed.
    press(d, "MD35");
    press(d, "BBUL");
    EXPECT_EQ(list->model()->index(2, 20).data().toString(), "1");
    press(d, "PIPI_2");
    press(d, "BBUL");
    EXPECT_EQ(list->model()->index(1, 1).data().toString(), "2") << "cadre units, article 35 still left out";
    enter(d, "CAL_KOD", "7");
    press(d, "BBUL");
    ASSERT_EQ(list->model()->rowCount(), 3);
    for (int c = 1; c <= 20; ++c) EXPECT_EQ(list->model()->index(2, c).data().toString(), "") << "a typed status no one has";
  });

  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, headcount::fbircin_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "ÜNVANLARA GÖRE FAKÜLTELERDEKİ BAY-BAYAN SAYISI ( 206 - fbircin )");
    auto* list = child<QTableView>(d, "LST");
    // Without a faculty the run gives an empty list and no error, and the sheet can still be
    // written with its headings alone.
    press(d, "BBUL");
    EXPECT_EQ(list->model()->rowCount(), 0) << "no unit picked";
    press(d, "BEXCEL");
    EXPECT_EQ(saved_sheet("fbircin").text(5, 2), "BAY");
    pick_row(d, "FAK_ADI", 2);
    press(d, "BBUL");
    ASSERT_EQ(list->model()->rowCount(), 4);
    EXPECT_EQ(list->model()->index(3, 0).data().toString(), "      Katıhal ABD");
    press(d, "BEXCEL");
    EXPECT_EQ(saved_sheet("fbircin").text(9, 1), "      Katıhal ABD");
  });

  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, headcount::cinbir_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "ÜNVANLARA GÖRE BİRİMLERDEKİ BAY-BAYAN SAYISI ( 53 - cinbir )");
    auto* list = child<QTableView>(d, "LST");
    press(d, "BBUL");
    // 9 is the number read, not the sum of the totals, which is 7. The list also has nine rows
    // here, but that is a coincidence.
    EXPECT_EQ(button_text(d, "BBUL"), "9") << "the persons read";
    ASSERT_EQ(list->model()->rowCount(), 9);
    EXPECT_EQ(list->model()->index(4, 3).data().toString(), "AKADEMİK TOPLAM");
    EXPECT_EQ(list->model()->index(4, 0).data().toString(), "");
    press(d, "MD35");
    press(d, "BBUL");
    EXPECT_EQ(button_text(d, "BBUL"), "8");
    // Article 35 is still ticked from the step before, so going back to the blank entry gives 8
    // and not the 9 of the first run. The sheet takes its heading from the unit picked.
    pick_row(d, "FAK_ADI", 1);
    press(d, "BBUL");
    EXPECT_EQ(button_text(d, "BBUL"), "2");
    press(d, "BEXCEL");
    EXPECT_EQ(saved_sheet("cinbir").text(2, 1), "Rektörlük CİNSİYET DAĞILIMI");
    pick_index(d, "FAK_ADI", 0);
    press(d, "BBUL");
    EXPECT_EQ(button_text(d, "BBUL"), "8") << "the blank entry is the whole university again";
  });

  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, headcount::akdyas_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "ÜNVAN CİNSİYET DAĞILIMI ( 92 - akdyas )");
    // This window has no separate sheet button: the run writes the file itself, and the label
    // EXCEL then gives way to the number of persons read.
    EXPECT_EQ(button_text(d, "BBUL"), "EXCEL");
    pick_row(d, "FAK_ADI1", 1);
    pick_row(d, "FAK_ADI2", 2);
    pick_row(d, "UNV_ADI1", 101);
    pick_row(d, "UNV_ADI2", 2101);
    enter(d, "CAL_KOD", "1");
    // Picking a unit to leave out fills in its code, and the run leaves that unit out of the range
    // 1 to 2. Only one man and one woman remain. Emptying the code field brings back all six.
    pick_row(d, "FAD", 2);
    EXPECT_EQ(text_of(d, "FAH"), "2");
    press(d, "BBUL");
    EXPECT_EQ(button_text(d, "BBUL"), "2");
    sheet::Grid g = saved_sheet("akdyas");
    EXPECT_EQ(g.text(6, 2), "Profesör");
    EXPECT_EQ(g.text(13, 2), "TOPLAM");
    EXPECT_EQ(g.text(13, 3), "1");
    EXPECT_EQ(g.text(13, 4), "1");
    type(d, "FAH", "");
    press(d, "BBUL");
    EXPECT_EQ(saved_sheet("akdyas").text(13, 5), "6") << "no unit left out";
  });
}

TEST_F(SexCounts, TwoStatementsARunWhateverTheUnitsAndTitles) {
  // The same four runs are needed before and after the staff grows. The last one has bounds wide
  // enough, units 1 to 90 and titles 0 to 4000, to take in the units and titles added below.
  auto runs = [&] {
    return std::vector<std::function<void()>>{
        [&] { (void)headcount::fakcin_rows(t.db(), state.code_lists.get(), {1, 1, 1, true}); },
        [&] { (void)headcount::fbircin_rows(t.db(), state.code_lists.get(), 2); },
        [&] { (void)headcount::cinbir_rows(t.db(), 0, true); },
        [&] { (void)headcount::akdyas_rows(t.db(), {1, 90, 0, 4000, 1, true, 2}); },
    };
  };
  std::vector<qint64> before;
  for (const auto& run : runs()) {
    // The first use may cost up to 4 statements because PostgreSQL also prepares them. The count
    // kept for comparison is taken on a second go, when that cost is already paid.
    EXPECT_TRUE(sends_at_most(t.db(), 2, 4, run));
    before.push_back(statements_of(t.db(), run));
  }
  // Thirty main units, thirty sub-units of unit 2, thirty titles and thirty people are added. A
  // query sent for each unit, title or person would raise the count, so it must equal the one
  // taken before.
  for (int u = 10; u < 40; ++u) {
    add_unit(u, 0, 0, "Birim " + QString::number(u), u, 1);
    add_unit(2, u, 0, "Alt " + QString::number(u), u, 1);
    titled(200 + u, 0, "Ek " + QString::number(u), "EK", 200 + u);
    member(100 + u, 1 + u % 2, u, 0, 0, u, 101 + u % 9, 200 + u);
  }
  const auto more = runs();
  for (size_t i = 0; i < more.size(); ++i) EXPECT_EQ(statements_of(t.db(), more[i]), before[i]) << i;
}

}  // namespace
