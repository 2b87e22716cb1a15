/*
 * Builds the printable sheet of a contract staff decree from one filled-in input and compares its
 * cells, number formats, border lines, caption and file name with fixed expectations. Each test
 * starts from the same decree, changes only the fields its case is about, and sends it through a
 * step that writes the workbook and reads it back. The result has two sides: the grid gives the
 * texts, the book gives styles, widths and edges.
 */
#include <gtest/gtest.h>

#include "decrees/sozkar.h"
#include "tests/support/sheet_checks.h"

namespace {

using decrees::ContractSheetInput;
using namespace testing_support;

// The names end in blanks while the sheet has to show "Ali Kaya", so a lost trim appears as a
// failed cell. EMEGOS_Y is "0", which must come out as an empty cell.
ContractSheetInput decree() {
  ContractSheetInput in;
  schema::Fsokar& s = in.SCR;
  s.SIC_NUM = 1234;
  s.KNUM = 2;
  s.AD = "Ali  ";
  s.SOY_AD = "Kaya ";
  s.KAR_TAR = QDate(2013, 5, 6);
  s.YKD = "5";
  s.YGA = "5/3";
  s.YKH = "4/2";
  s.YEM = "6/1";
  s.KHAGOS_Y = "1500";
  s.EMEGOS_Y = "0";
  s.YGA_TAR = QDate(2011, 8, 1);
  s.B4_TAR1 = QDate(2007, 11, 15);
  s.B4_TAR2 = QDate(2011, 8, 1);
  s.B4_SUR = "3 Yıl 8 Ay 16 Gün";
  s.ASK_SUR = "1 Yıl";
  s.NOT5 = "beşinci not";
  in.GAD = "Veli Ak";
  in.GUNVAN = "Genel Sekreter";
  in.GENSEKA = "Genel Sekreter a.";
  in.OAD = "Ayşe Kara";
  in.OUNVAN = "Rektör Yardımcısı";
  in.REKTORA = "Rektör V.";
  return in;
}

using Built = BuiltSheet;
Built build(const ContractSheetInput& in) { return written_and_read(decrees::contract_decree_sheet(in)); }

TEST(ContractDecreeSheet, TheSignatureBlockFollowsItsBoxes) {
  struct Case {
    bool ga, ra;
    std::vector<std::tuple<int, int, const char*>> cells;  // row, column, text
  };
  // Ticking both boxes adds one line on each side, so the title below moves down a row: "Genel
  // Sekreter" stands in row 39 without GA and in row 40 with it, under GENSEKA. The second case
  // also checks that 40/7 and 44/4 are then empty.
  const Case cases[] = {
      {true, true,
       {{38, 7, "Veli Ak"}, {39, 7, "Genel Sekreter a."}, {40, 7, "Genel Sekreter"}, {40, 4, "Uygundur"},
        {41, 4, ".../.../2013"}, {42, 4, "Ayşe Kara"}, {43, 4, "Rektör V."}, {44, 4, "Rektör Yardımcısı"}}},
      {false, false,
       {{38, 7, "Veli Ak"}, {39, 7, "Genel Sekreter"}, {40, 7, ""}, {40, 4, "Uygundur"}, {42, 4, "Ayşe Kara"},
        {43, 4, "Rektör Yardımcısı"}, {44, 4, ""}}},
  };
  for (const Case& c : cases) {
    ContractSheetInput in = decree();
    in.GA = c.ga;
    in.RA = c.ra;
    const Built b = build(in);
    for (auto [row, column, text] : c.cells) EXPECT_EQ(b.grid.text(row, column), text) << c.ga << " " << row << "/" << column;
  }
}

TEST(ContractDecreeSheet, CellsFormatsAndLines) {
  const Built b = build(decree());
  const sheet::Worksheet& ws = b.book.sheet();
  const sheet::Grid& g = b.grid;
  const std::tuple<int, int, const char*> cells[] = {
      {1, 1, "T.C. VELMORA ÜNİVERSİTESİ"},
      {3, 1, "Sicil Numarası ..: 1234"},
      {3, 3, "Adı ve Soyadı ..: Ali Kaya"},
      {3, 6, "Karar Tarih ve No ..: .../.../2013"},
      {12, 8, "EM.Gös.Üstü "},
      {13, 2, "5"},
      {13, 4, "5/3"},
      {13, 5, "4/2"},
      {13, 6, "1500"},
      {13, 7, "6/1"},
      {13, 8, ""},  // an indicator of 0
      {14, 4, "1/8/2011"},
      {19, 8, "EM.Gös.Üstü"},
      {29, 5, "15/11/2007"},
      {29, 6, "01/08/2011"},
      {29, 7, "3 Yıl 8 Ay 16 Gün"},
      {30, 5, ""},  // no military dates
      {30, 7, "1 Yıl"},
      {35, 2, "beşinci not"},
  };
  for (auto [row, column, text] : cells) EXPECT_EQ(g.text(row, column), text) << row << "/" << column;
  // Rows 13 and 20 are text, the rows around them General.
  const auto text_format = ws.style_at(13, 2).number_format;
  // Format 0 is General, so this keeps the comparison below from passing when no cell got the text
  // format.
  EXPECT_NE(text_format, 0);
  for (int column : {2, 4, 5, 6, 7, 8})
    for (int row : {13, 20}) EXPECT_EQ(ws.style_at(row, column).number_format, text_format) << row << "/" << column;
  EXPECT_EQ(ws.style_at(14, 4).number_format, 0);
  EXPECT_EQ(ws.style_at(12, 4).number_format, 0);
  EXPECT_EQ(ws.style_at(41, 4).h_align, sheet::HAlign::Left);
  EXPECT_TRUE(has_edge(ws, 48, 1, left) && has_edge(ws, 48, 8, right) && has_edge(ws, 48, 5, bottom));
  EXPECT_FALSE(has_edge(ws, 49, 1, left));
  // A line between two rows may be stored as the bottom edge of the upper cell or the top edge of
  // the lower one, so either counts.
  EXPECT_TRUE(has_edge(ws, 12, 5, bottom) || has_edge(ws, 13, 5, top)) << "the inner lines of the new tracks";
  EXPECT_TRUE(has_edge(ws, 13, 5, bottom) || has_edge(ws, 14, 5, top));
  EXPECT_TRUE(has_edge(ws, 18, 5, bottom) || has_edge(ws, 19, 5, top)) << "and of the old ones";
  EXPECT_TRUE(has_edge(ws, 29, 5, left) && has_edge(ws, 30, 7, left));
  EXPECT_DOUBLE_EQ(ws.width_of(5), 14);
  EXPECT_EQ(b.book.caption(), "SÖZLEŞMELİ PERSONEL KARARNAME DÖKÜMÜ");
  EXPECT_EQ(decrees::contract_decree_sheet_file_name(decree().SCR), "sozkar-1234-2");
}

TEST(ContractDecreeSheet, EmptyIndicatorsAndTheYearWithoutADecreeDate) {
  // A cleared indicator gives the same empty cell as "0", and the loop over columns 2, 4, 5 and 7
  // shows that the neighbours keep their values. With a null decree date the year printed in both
  // places is the current one, not 2013.
  ContractSheetInput in = decree();
  in.SCR.KHAGOS_Y.clear();
  in.SCR.KAR_TAR = QDate();
  const Built b = build(in);
  EXPECT_EQ(b.grid.text(13, 6), "");
  EXPECT_EQ(b.grid.text(13, 8), "");
  for (int column : {2, 4, 5, 7}) EXPECT_FALSE(b.grid.text(13, column).isEmpty()) << column;
  const QString year = QString::number(QDate::currentDate().year());
  EXPECT_EQ(b.grid.text(3, 6), "Karar Tarih ve No ..: .../.../" + year);
  EXPECT_EQ(b.grid.text(41, 4), ".../.../" + year);
}

}  // namespace
