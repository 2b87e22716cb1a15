/*
 * Checks how an education list is marked and cleared, and how four list workbooks come out, with
 * no database involved. Small helpers build rows in memory, the headcount functions turn them into
 * a shorter list or a workbook, and the outcome is compared as staff numbers, cell texts, edges
 * and widths. Apart from the font test, which looks at the workbook in memory, the sheet tests
 * pass it through written_and_read first and so compare what came back from a file. The marking
 * functions change the vector they are given, so a case that needs the starting rows works on a
 * copy.
 */
#include <gtest/gtest.h>

#include "reports/headcount/education_lists.h"
#include "reports/headcount/ogrhiz.h"
#include "tests/support/sheet_checks.h"

using namespace testing_support;

namespace {

// Fills in the number, the two names and the flag; SS and the dates keep the defaults of Gen7Row.
// The flag defaults to 0, an unmarked row, so a case passes 1 only where it needs a mark from an
// earlier run.
headcount::Gen7Row gen7_row(qint64 sic, const char* faculty, const char* department, int flag = 0) {
  headcount::Gen7Row r;
  r.SIC_NUM = sic;
  r.FAK_ADI = QString::fromUtf8(faculty);
  r.BOL_ADI = QString::fromUtf8(department);
  r.FLG = flag;
  return r;
}

// Reduces a list to its SIC_NUM values in list order, so one comparison shows both which rows
// stayed and that their order held.
std::vector<qint64> numbers(const std::vector<headcount::Gen7Row>& rows) {
  std::vector<qint64> out;
  for (const auto& r : rows) out.push_back(r.SIC_NUM);
  return out;
}

// Marking acts as a filter: a row stays when a ticked field is blank or when its FLG was already
// 1, and the others leave the list. Row 3 has a single space as department and still counts as
// nameless. Row 5 has both names and stays in each case through its old flag alone.
TEST(Gen7Marks, KeepTheRowsWithoutANameAndMarksStaySet) {
  // 1 has both names, 2 no faculty, 3 no department, 4 neither, 5 was marked before.
  const std::vector<headcount::Gen7Row> rows = {gen7_row(1, "Fen", "Fizik"), gen7_row(2, "", "Kimya"),
                                                gen7_row(3, "Fen", " "), gen7_row(4, "", ""),
                                                gen7_row(5, "Fen", "Fizik", 1)};
  struct Case {
    const char* what;
    bool faculty, department;
    // The SIC_NUM values that must remain, in the order of the starting rows.
    std::vector<qint64> kept;
  } cases[] = {{"no faculty", true, false, {2, 4, 5}},
               {"no department", false, true, {3, 4, 5}},
               {"either", true, true, {2, 3, 4, 5}},
               {"both boxes off keep only the marks of before", false, false, {5}}};
  for (const Case& c : cases) {
    // A fresh copy for each case, because gen7_mark drops rows and sets flags in the vector
    // itself.
    std::vector<headcount::Gen7Row> list = rows;
    headcount::gen7_mark(list, c.faculty, c.department);
    EXPECT_EQ(numbers(list), c.kept) << c.what;
    for (size_t i = 0; i < list.size(); ++i) {
      // Numbering follows the rows that are left, not their old places: in the first case 2, 4 and
      // 5 get SS 1, 2 and 3.
      EXPECT_EQ(list[i].SS, int(i) + 1) << c.what << ": numbered from 1";
      EXPECT_EQ(list[i].FLG, 1) << c.what;
    }
  }
  // The first run leaves 2, 4 and 5, all with FLG 1. In the second, 2 has a department and 5 has
  // both names, but their flags hold them. Row 3 would match the department box, yet it left the
  // list in the first run.
  std::vector<headcount::Gen7Row> twice = rows;
  headcount::gen7_mark(twice, true, false);
  headcount::gen7_mark(twice, false, true);
  EXPECT_EQ(numbers(twice), (std::vector<qint64>{2, 4, 5})) << "a second run with the other box adds no row back";
  headcount::gen7_remove_marked(twice);
  EXPECT_TRUE(twice.empty()) << "after İŞARETLE every row is marked, so Sil empties the list";
}

// Removal goes by FLG alone: all three rows have blank names, and still only the flagged one goes.
TEST(Gen7Marks, SilTakesTheMarkedRowsOutWithoutRenumbering) {
  std::vector<headcount::Gen7Row> rows = {gen7_row(1, "", "", 0), gen7_row(2, "", "", 1), gen7_row(3, "", "", 0)};
  // The rows carry SS 0, 1 and 2, so number 3 must still show its 2 after moving up to index 1.
  for (size_t i = 0; i < rows.size(); ++i) rows[i].SS = int(i);
  headcount::gen7_remove_marked(rows);
  // An ASSERT, because the next line reads rows[1] and must not run on a shorter list.
  ASSERT_EQ(numbers(rows), (std::vector<qint64>{1, 3}));
  EXPECT_EQ(rows[1].SS, 2);
}

// The arguments run days, months, years, in the order of the text. A part that is zero is still
// written, so three zeros give a full phrase and not an empty string.
TEST(ServiceLength, IsDaysMonthsAndYearsWithoutLeadingZeros) {
  EXPECT_EQ(headcount::service_length_text(5, 1, 11), "5 Gün 1 AY 11 Yıl");
  EXPECT_EQ(headcount::service_length_text(0, 0, 0), "0 Gün 0 AY 0 Yıl");
}

// The unit names contain their codes, so a heading such as "Birim 5" shows which code produced it.
// The personal values are the same in each row, which is why the tests can check them on a single
// one.
headcount::Gen15Row gen15_row(qint64 sic, int ana, int alt, int abd) {
  headcount::Gen15Row r;
  r.SIC_NUM = sic;
  r.ANA = ana;
  r.ALT = alt;
  r.ABD = abd;
  r.ANA_ADI = QStringLiteral("Birim %1").arg(ana);
  r.ALT_ADI = QStringLiteral("Bölüm %1").arg(alt);
  r.ABD_ADI = QStringLiteral("Dal %1").arg(abd);
  r.UNV_ADI = QStringLiteral("Profesör");
  r.KAD_DER = 2;
  r.AD_SOY = QStringLiteral("Ali Yılmaz");
  r.EGI_ADI = QStringLiteral("Doktora");
  r.DOG_TAR = QDate(1970, 5, 4);
  r.YAN_ADI = QStringLiteral("Optik (01/02/2009 - 01/03/2012)");
  return r;
}

// Headings stand in columns A, B and C by level, data in D to J. A new main unit writes its own
// heading and does not repeat the levels below it, while a new sub-unit also writes the department
// heading again: row 3 keeps department 2 and still gets one.
TEST(Gen15Sheet, HeadingsFollowTheChangesOfUnitSubUnitAndDepartment) {
  // 2 changes the main unit alone, 3 the sub-unit, 4 the department alone.
  const std::vector<headcount::Gen15Row> rows = {gen15_row(1, 5, 1, 2), gen15_row(2, 6, 1, 2), gen15_row(3, 6, 2, 2),
                                                 gen15_row(4, 6, 2, 3)};
  const BuiltSheet s = written_and_read(headcount::gen15_sheet(rows, QDate(2024, 3, 5)));
  const sheet::Grid& g = s.grid;
  EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(g.text(2, 1), "PERSONEL EĞİTİM DÜZEYLERİ");
  EXPECT_EQ(g.text(2, 12), "05/03/2024");
  // The first row has nothing before it to compare with, so it brings all three headings, each one
  // row lower and one column further right.
  EXPECT_EQ(g.text(3, 1), "BİRİMİ : Birim 5");
  EXPECT_EQ(g.text(4, 2), "BÖLÜMÜ : Bölüm 1");
  EXPECT_EQ(g.text(5, 3), "ANA BİLİM DALI : Dal 2");
  // The first data row is 6; every row's cells D to J.
  EXPECT_EQ(g.number(6, 4), 1);
  EXPECT_EQ(g.text(6, 5), "Profesör");
  EXPECT_EQ(g.number(6, 6), 2);
  EXPECT_EQ(g.text(6, 7), "Ali Yılmaz");
  EXPECT_EQ(g.text(6, 8), "Doktora");
  EXPECT_EQ(g.text(6, 9), "04/05/1970");
  EXPECT_EQ(g.text(6, 10), "Optik (01/02/2009 - 01/03/2012)");
  EXPECT_EQ(g.text(7, 1), "BİRİMİ : Birim 6") << "the main unit alone: one heading";
  EXPECT_EQ(g.number(8, 4), 2);
  EXPECT_EQ(g.text(9, 2), "BÖLÜMÜ : Bölüm 2") << "the sub-unit: two headings";
  EXPECT_EQ(g.text(10, 3), "ANA BİLİM DALI : Dal 2");
  EXPECT_EQ(g.number(11, 4), 3);
  EXPECT_EQ(g.text(12, 3), "ANA BİLİM DALI : Dal 3") << "the department alone: one heading";
  EXPECT_EQ(g.number(13, 4), 4);
  // Two title rows, seven headings (3 + 1 + 2 + 1) and four data rows.
  EXPECT_EQ(g.row_count(), 13);
  for (int r : {7, 9, 12})
    for (int c = 4; c <= 10; ++c) EXPECT_TRUE(g.at(r, c).is_empty()) << r << "/" << c << ": a heading row holds no data";
  const sheet::Worksheet& ws = s.book.sheet();
  // Both title merges stop at K, so the date in L2 remains a cell of its own, with its own
  // alignment and bottom line.
  EXPECT_TRUE(merged(ws, "A1:K1"));
  EXPECT_TRUE(merged(ws, "A2:K2"));
  EXPECT_TRUE(ws.style_at(2, 12).bold);
  EXPECT_EQ(ws.style_at(2, 12).h_align, sheet::HAlign::Right);
  EXPECT_TRUE(has_edge(ws, 2, 12, bottom));
  EXPECT_FALSE(has_edge(ws, 6, 4, left)) << "no borders";
  EXPECT_EQ(ws.width_of(6), 2.0);
  EXPECT_EQ(ws.page().orientation, sheet::Orientation::Portrait);
  EXPECT_EQ(s.book.caption(), "PERSONEL EĞİTİM DÜZEYLERİ");
}

// The sheet is made long on purpose: a font laid over a fixed, shorter range would miss the last
// rows.
TEST(Gen15Sheet, TheFontReachesEveryRowWritten) {
  std::vector<headcount::Gen15Row> rows;
  // Integer division moves ANA on after each hundred rows: 0 to 99 give 5, 1100 to 1199 give 16.
  // ALT and ABD stay at 1, so each change adds one heading.
  for (int i = 0; i < 1200; ++i) rows.push_back(gen15_row(1000 + i, 5 + i / 100, 1, 1));
  const sheet::Workbook book = headcount::gen15_sheet(rows, QDate(2024, 3, 5));
  const sheet::Worksheet& ws = book.sheet();
  // 12 main units: 1200 data rows, 11 heading rows of a change, 3 headings of the first.
  const int last = 2 + 3 + 11 + 1200;
  // The last row has SIC_NUM 1000 + 1199 = 2199. Finding it in row 1216 confirms the sum above
  // before the fonts of that row are checked.
  EXPECT_EQ(ws.value(last, 4).number(), 2199);
  // Rows 1000 and 1001 lie on either side of the thousandth row, and column 12 lies to the right
  // of the data cells, so the font has to cover more than the filled cells.
  for (int r : {1, 6, 1000, 1001, last})
    for (int c : {1, 4, 10, 12}) {
      EXPECT_EQ(ws.font_name_at(r, c), "Tahoma") << r << "/" << c;
      EXPECT_EQ(ws.style_at(r, c).font_size, 7) << r << "/" << c;
    }
}

// The four list sheets read back from their files, two rows each: the ranges of the
// title, header and data rows, the rules that stop at the last row, and the page.
TEST(ListSheets, ReadBackTheirRangesAndPage) {
  const QDate day(2024, 3, 5);
  // Two rows are the fewest that tell an inner data row from the closing one: here B4:N4 must be
  // bare while A5:O5 has the bottom line.
  std::vector<headcount::Gen7Row> g7(2);
  for (int i = 0; i < 2; ++i) {
    g7[size_t(i)] = gen7_row(1001 + i, "Fen Fakültesi", "Fizik");
    g7[size_t(i)].UNV_ADI = "Profesör";
    g7[size_t(i)].EGI_KOD = 8;
    g7[size_t(i)].MEZ_TAR = QDate(2001, 6, 30);
    g7[size_t(i)].MEM_TAR = QDate(2002, 1, 2);
    g7[size_t(i)].UNI_TAR = QDate(2003, 1, 2);
  }
  // Gen8 rows take the graduation date and the level code as ready text, where gen7 rows hold a
  // QDate and a number that the sheet has to format.
  std::vector<headcount::Gen8Row> g8(2);
  for (int i = 0; i < 2; ++i) {
    g8[size_t(i)].SIC_NUM = 2001 + i;
    g8[size_t(i)].ABD_ADI = "Katıhal ABD";
    g8[size_t(i)].MEZ_TAR = "30/06/2004";
    g8[size_t(i)].EGI_KOD = "8";
    g8[size_t(i)].OKU_ADI = "Ege - Fen - Fizik";
  }
  // Both rows share unit, sub-unit and department, so the second adds no heading and the data
  // stand in rows 6 and 7.
  const std::vector<headcount::Gen15Row> g15 = {gen15_row(1, 5, 1, 2), gen15_row(2, 5, 1, 2)};
  std::vector<headcount::OgrhizRow> og(2);
  for (int i = 0; i < 2; ++i) {
    og[size_t(i)].SIC_NUM = 3001 + i;
    og[size_t(i)].OGR_DUR = "Doktora";
    og[size_t(i)].TARIH = QDate(2013, 7, 10);
    og[size_t(i)].HIZ_SUR = "5 Gün 1 AY 11 Yıl";
    og[size_t(i)].SIG_SUR = "0/1/15";
  }
  struct Case {
    const char* name;
    sheet::Workbook book;
    PageLaid page;
    std::vector<Laid> laid;
  };
  // In a Laid entry the number is a size, width or height and the text a font name or a cell's
  // content, so a holds entry has 0 in the number's place. Entries just below the data, such as
  // the bare A6:O6 and the empty A6, fix where a table stops. Gen8 writes the education level in
  // row 3, which puts its header in row 4 and its data from row 5, one lower than in gen7 and
  // ogrhiz.
  Case cases[] = {
      {"gen7",
       headcount::gen7_sheet(g7, day),
       {true, 0, 0, 0, 0, true, false, "EĞİTİM LİSTESİ"},
       {{Laid::font, "A1:P5", 0, "Tahoma"}, {Laid::size, "A3:P5", 7}, {Laid::size, "A1:O2", 8}, {Laid::bold, "A1:O2"},
        {Laid::width, "A1", 4}, {Laid::width, "B1", 8}, {Laid::width, "C1", 10}, {Laid::width, "D1", 17},
        {Laid::width, "E1", 2}, {Laid::width, "F1:H1", 14}, {Laid::width, "I1", 3}, {Laid::width, "J1", 8},
        {Laid::width, "K1:M1", 14}, {Laid::width, "N1:O1", 8}, {Laid::height, "A1", 14}, {Laid::height, "A3", 14},
        {Laid::merge, "A1:O1"}, {Laid::merge, "A2:O2"}, {Laid::centre, "A1:A2"}, {Laid::bottom_edge, "A2:O3"},
        {Laid::left_edge, "A3:O3"}, {Laid::right_edge, "O3:O5"}, {Laid::left_edge, "A4:A5"}, {Laid::bare, "B4:N4"},
        {Laid::bottom_edge, "A5:O5"}, {Laid::bare, "A6:O6"}, {Laid::right, "J4:J5"}, {Laid::right, "N4:O5"},
        {Laid::holds, "A1", 0, "T.C. VELMORA ÜNİVERSİTESİ"}, {Laid::holds, "A2", 0, "EĞİTİM LİSTESİ (05/03/2024)"},
        {Laid::holds, "A3", 0, "SİCİL"}, {Laid::holds, "E3", 0, "KD"}, {Laid::holds, "I3", 0, "EĞİ"},
        {Laid::holds, "O3", 0, "UNİ-TAR"}, {Laid::holds, "A4", 0, "1001"}, {Laid::holds, "C4", 0, "Profesör"},
        {Laid::holds, "I4", 0, "8"}, {Laid::holds, "J4", 0, "30/06/2001"}, {Laid::holds, "L4", 0, "Fen Fakültesi"},
        {Laid::holds, "M4", 0, "Fizik"}, {Laid::holds, "N4", 0, "02/01/2002"}, {Laid::holds, "O5", 0, "02/01/2003"},
        {Laid::holds, "A5", 0, "1002"}, {Laid::holds, "A6", 0, ""}}},
      {"gen8",
       headcount::gen8_sheet(g8, "Lisans", day),
       {true, 0, 0, 0, 0, true, false, "EĞİTİM DÜZEYİNDE BULUNAN PERSONEL LİSTESİ"},
       {{Laid::font, "A1:I4", 0, "Tahoma"}, {Laid::size, "A1:I4", 8}, {Laid::bold, "A1:I4"},
        {Laid::font, "A5:H6", 0, "Tahoma"}, {Laid::size, "A5:H6", 7},
        {Laid::width, "A1", 5}, {Laid::width, "B1", 8}, {Laid::width, "C1", 13}, {Laid::width, "D1:E1", 18},
        {Laid::width, "F1", 13}, {Laid::width, "G1", 21}, {Laid::width, "H1", 8}, {Laid::width, "I1", 50},
        {Laid::merge, "A1:I1"}, {Laid::merge, "A2:I2"}, {Laid::centre, "A1:A2"}, {Laid::bottom_edge, "A3:I4"},
        {Laid::left_edge, "A4"}, {Laid::right_edge, "G4"}, {Laid::left_edge, "A5:A6"}, {Laid::right_edge, "H5:H6"},
        {Laid::right, "G5:G6"}, {Laid::bottom_edge, "A6:I6"}, {Laid::bare, "B5:G5"}, {Laid::bare, "A7:I7"},
        {Laid::holds, "A1", 0, "T.C. VELMORA ÜNİVERSİTESİ"},
        {Laid::holds, "A2", 0, "EĞİTİM DÜZEYİNDE BULUNAN PERSONEL LİSTESİ (05/03/2024)"},
        {Laid::holds, "A3", 0, "Eğitim Düzeyi ...: Lisans"}, {Laid::holds, "A4", 0, "SİCİL"}, {Laid::holds, "B4", 0, "TC"},
        {Laid::holds, "H4", 0, "MEZ_TAR"}, {Laid::holds, "I4", 0, "OKUL ADI"}, {Laid::holds, "A5", 0, "2001"},
        {Laid::holds, "G5", 0, "Katıhal ABD"}, {Laid::holds, "H5", 0, "30/06/2004"}, {Laid::holds, "I5", 0, "Ege - Fen - Fizik"},
        {Laid::holds, "J5", 0, ""}, {Laid::holds, "A6", 0, "2002"}}},
      {"gen15",
       headcount::gen15_sheet(g15, day),
       {false, 0, 0, 0, 0, true, false, "PERSONEL EĞİTİM DÜZEYLERİ"},
       {{Laid::font, "A1:L8", 0, "Tahoma"}, {Laid::size, "A1:L8", 7}, {Laid::bold, "A1:K1"}, {Laid::bold, "A2:L2"},
        {Laid::width, "A1:C1", 3}, {Laid::width, "D1", 4}, {Laid::width, "E1", 12}, {Laid::width, "F1", 2},
        {Laid::width, "G1", 20}, {Laid::width, "H1", 9}, {Laid::width, "I1", 7}, {Laid::width, "J1:K1", 0},
        {Laid::width, "L1", 9}, {Laid::height, "A1:A2", 15}, {Laid::merge, "A1:K1"}, {Laid::merge, "A2:K2"},
        {Laid::centre, "A1:A2"}, {Laid::right, "L2"}, {Laid::bottom_edge, "A2:L2"}, {Laid::bare, "A3:L8"},
        {Laid::holds, "A1", 0, "T.C. VELMORA ÜNİVERSİTESİ"}, {Laid::holds, "A2", 0, "PERSONEL EĞİTİM DÜZEYLERİ"},
        {Laid::holds, "L2", 0, "05/03/2024"}, {Laid::holds, "A3", 0, "BİRİMİ : Birim 5"},
        {Laid::holds, "B4", 0, "BÖLÜMÜ : Bölüm 1"}, {Laid::holds, "C5", 0, "ANA BİLİM DALI : Dal 2"},
        {Laid::holds, "D6", 0, "1"}, {Laid::holds, "F6", 0, "2"}, {Laid::holds, "I6", 0, "04/05/1970"},
        {Laid::holds, "D7", 0, "2"}, {Laid::holds, "A8:L8", 0, ""}}},
      {"ogrhiz",
       headcount::ogrhiz_sheet(og, day),
       {true, 0, 0, 0, 0, true, false, "Öğr.Dur-Gör.Baş.Tar - Hiz.Sür"},
       {{Laid::font, "A1:J5", 0, "Tahoma"}, {Laid::size, "A3:J5", 7}, {Laid::size, "A1:F2", 8}, {Laid::bold, "A1:F2"},
        {Laid::width, "A1", 4.5}, {Laid::width, "B1", 10}, {Laid::width, "C1", 17}, {Laid::width, "D1", 20},
        {Laid::width, "E1", 8}, {Laid::width, "F1:G1", 20}, {Laid::height, "A1", 14}, {Laid::height, "A3", 14},
        {Laid::merge, "A1:F1"}, {Laid::merge, "A2:F2"}, {Laid::centre, "A1:A2"}, {Laid::right, "G2"},
        {Laid::bottom_edge, "A2:G3"}, {Laid::left_edge, "A3:G3"}, {Laid::right_edge, "G3:G5"}, {Laid::right, "A3:A5"},
        {Laid::left_edge, "A4:A5"}, {Laid::right, "E4:E5"}, {Laid::bare, "B4:F4"}, {Laid::bottom_edge, "A5:G5"},
        {Laid::bare, "A6:G6"},
        {Laid::holds, "A1", 0, "T.C. VELMORA ÜNİVERSİTESİ"}, {Laid::holds, "A2", 0, "Öğr.Dur-Gör.Baş.Tar - Hiz.Sür"},
        {Laid::holds, "G2", 0, "05/03/2024"}, {Laid::holds, "A3", 0, "SİCİL"}, {Laid::holds, "D3", 0, "ÖĞRENİM"},
        {Laid::holds, "G3", 0, "SİG"}, {Laid::holds, "A4", 0, "3001"}, {Laid::holds, "D4", 0, "Doktora"},
        {Laid::holds, "E4", 0, "10/07/2013"}, {Laid::holds, "F4", 0, "5 Gün 1 AY 11 Yıl"}, {Laid::holds, "G5", 0, "0/1/15"}}},
  };
  for (Case& c : cases) {
    // The workbook is moved out of the table, so neither the array nor the loop variable can be
    // const, and c.book must not be read after this.
    const BuiltSheet b = written_and_read(std::move(c.book));
    expect_laid_out(b, c.laid, c.name);
    expect_page(b, c.page, c.name);
  }
}

// Gen15 is the exception: it has no header row, and its headings come only with data, so an empty
// list leaves just its two title rows.
TEST(ListSheets, AnEmptyListGivesTheTitleAndHeaderRowsOnly) {
  const QDate day(2024, 3, 5);
  struct Case {
    const char* what;
    sheet::Workbook book;
    int rows;
    QString last_title;
  };
  Case cases[] = {{"gen7", headcount::gen7_sheet({}, day), 3, "EĞİTİM LİSTESİ (05/03/2024)"},
                  {"gen8", headcount::gen8_sheet({}, "Lisans", day), 4, "Eğitim Düzeyi ...: Lisans"},
                  {"gen15", headcount::gen15_sheet({}, day), 2, "PERSONEL EĞİTİM DÜZEYLERİ"},
                  {"ogrhiz", headcount::ogrhiz_sheet({}, day), 3, "Öğr.Dur-Gör.Baş.Tar - Hiz.Sür"}};
  for (Case& c : cases) {
    // Held as std::string so that comparing it with "gen15" compares characters; two const char
    // pointers would compare addresses.
    const std::string what = c.what;
    // The header, where there is one, is the last row, and the last title stands just above it:
    // for gen8 4 - 1 = 3, the line with the education level. For gen15 the last title is row 2
    // itself.
    const int title_rows = c.rows - (what == "gen15" ? 0 : 1);
    const BuiltSheet s = written_and_read(std::move(c.book));
    EXPECT_EQ(s.grid.row_count(), c.rows) << c.what;
    EXPECT_EQ(s.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ") << c.what;
    EXPECT_EQ(s.grid.text(title_rows, 1), c.last_title) << c.what;
    if (what != "gen15") {
      EXPECT_EQ(s.grid.text(c.rows, 1), "SİCİL") << c.what << ": the header row";
      EXPECT_TRUE(has_edge(s.book.sheet(), c.rows, 1, bottom)) << c.what << ": the line under the last row written";
    }
  }
}

}  // namespace
