#include <gtest/gtest.h>

#include "decrees/decree_sheet.h"
#include "tests/support/sheet_checks.h"

namespace {

using decrees::DecreeSheetInput;

DecreeSheetInput decree() {
  DecreeSheetInput in;
  schema::Fkar& s = in.SCR;
  s.SIC_NUM = 1234;
  s.KNUM = 3;
  s.AD = "Ali  ";
  s.SOY_AD = "Kaya ";
  s.TC_NUM = "12345678901";
  s.YKAD = "Şef";
  s.YGA = "3/2";
  s.EGA = "4/1";
  s.YGA_TAR = QDate(2024, 3, 5);
  s.NOT1 = "not bir";
  s.NOT3 = "not üç";
  s.ATA1 = "Olur";
  in.PGEN_UNV = "Genel Sekreter";
  in.PGEN_ADI = "Veli Ak";
  in.POL_UNV = "Rektör Yardımcısı";
  in.POL_ADI = "Ayşe Kara";
  in.P_RA = "Rektör a.";
  return in;
}

using testing_support::bottom;
using testing_support::has_edge;
using testing_support::left;
using testing_support::merged;
using testing_support::right;
using testing_support::top;
using Built = testing_support::BuiltSheet;
Built build(const DecreeSheetInput& in) {
  return testing_support::written_and_read(decrees::write_decree_sheet(decrees::fkar_sheet_layout(), in));
}

TEST(DecreeSheet, RowsMoveWithTheReasonCodeAndTheExtraNotes) {
  struct Case {
    const char* what;
    int hit_kod;
    const char *not4, *not5, *not6;
    int notes_from, frame_to, block_from;  // NOT1's row, the frame's last row, "Uygundur"'s row - 2
  };
  const Case cases[] = {
      {"no code, no extra notes", 0, "", "", "", 28, 30, 33},
      {"code 7", 7, "", "", "", 29, 31, 34},
      {"only the fifth note", 0, "", "beş", "", 28, 31, 34},
      {"code and three notes", 7, "dört", "beş", "altı", 29, 34, 37},
  };
  for (const Case& c : cases) {
    DecreeSheetInput in = decree();
    in.SCR.HIT_KOD = c.hit_kod;
    in.HIT_ADI = "Naklen atama";
    in.SCR.NOT4 = c.not4;
    in.SCR.NOT5 = c.not5;
    in.SCR.NOT6 = c.not6;
    const Built b = build(in);
    const sheet::Worksheet& ws = b.book.sheet();
    const sheet::Grid& g = b.grid;
    EXPECT_EQ(g.text(c.notes_from, 1), "Not .....: ") << c.what;
    EXPECT_EQ(g.text(c.notes_from, 2), "not bir") << c.what;
    EXPECT_EQ(g.text(c.notes_from + 2, 2), "not üç") << c.what;
    if (c.hit_kod) EXPECT_EQ(g.text(28, 4), "7 - Naklen atama") << c.what;
    else EXPECT_EQ(g.text(28, 1), "Not .....: ") << c.what;
    if (QString(c.not5) == "beş" && QString(c.not4).isEmpty()) EXPECT_EQ(g.text(c.notes_from + 3, 2), "beş") << c.what;
    EXPECT_TRUE(has_edge(ws, c.frame_to, 1, left)) << c.what;
    EXPECT_FALSE(has_edge(ws, c.frame_to + 1, 1, left)) << c.what;
    EXPECT_TRUE(has_edge(ws, c.frame_to, 8, right)) << c.what;
    EXPECT_FALSE(has_edge(ws, c.frame_to + 1, 8, right)) << c.what;
    EXPECT_TRUE(has_edge(ws, c.frame_to, 4, bottom)) << c.what << ": the last note row closes the frame";
    EXPECT_EQ(g.text(c.frame_to + 1, 1), "Olur") << c.what;
    const int d = c.block_from;
    EXPECT_EQ(g.text(d, 6), "Genel Sekreter") << c.what;
    EXPECT_EQ(g.text(d + 1, 6), "Veli Ak") << c.what;
    EXPECT_EQ(g.text(d + 2, 4), "Uygundur") << c.what;
    EXPECT_EQ(g.text(d + 3, 4), "Rektör Yardımcısı") << c.what;
    EXPECT_EQ(g.text(d + 4, 4), "Ayşe Kara") << c.what;
    EXPECT_EQ(g.text(d + 5, 4), "Rektör a.") << c.what;
    EXPECT_TRUE(merged(ws, QString("F%1:G%1").arg(d))) << c.what;
    EXPECT_EQ(ws.style_at(d + 5, 4).h_align, sheet::HAlign::Center) << c.what;
    // Rows above the code never move: the law article stays on 27, its left line runs to 27 + h.
    EXPECT_EQ(g.text(27, 2), "Kanun Maddesi ") << c.what;
    EXPECT_EQ(has_edge(ws, 28, 4, left), c.hit_kod != 0) << c.what;
  }
}

TEST(DecreeSheet, TheFixedPartValuesFormatsAndPage) {
  const Built b = build(decree());
  const sheet::Worksheet& ws = b.book.sheet();
  const sheet::Grid& g = b.grid;
  EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(g.text(3, 1), "Sicil Numarası ..: 1234");
  EXPECT_EQ(g.text(3, 3), "Adı ve Soyadı ..: Ali Kaya");
  EXPECT_EQ(g.text(4, 6), "TC Kimlik No ..: 12345678901");
  EXPECT_EQ(g.text(10, 4), "Şef");
  EXPECT_EQ(g.text(14, 4), "3/2") << "a degree and step stays text";
  EXPECT_EQ(g.text(21, 4), "4/1");
  EXPECT_EQ(g.text(15, 4), "05/03/2024");
  EXPECT_EQ(g.text(15, 5), "") << "an empty date leaves its cell empty";
  EXPECT_EQ(g.text(13, 8), "Emek. Ek Gösterge");
  EXPECT_EQ(g.text(23, 1), "  Kadronun Kimden Açıldığı ....");
  for (const char* m : {"A1:H1", "A2:H2", "A5:B5", "B14:C14", "A16:C16", "D16:H16", "A23:B23", "D23:H23"})
    EXPECT_TRUE(merged(ws, m)) << m;
  EXPECT_EQ(b.book.sheet().style_at(14, 4).number_format, ws.style_at(21, 8).number_format);
  EXPECT_NE(ws.style_at(14, 4).number_format, ws.style_at(10, 4).number_format) << "text format on the track rows only";
  EXPECT_TRUE(has_edge(ws, 2, 5, bottom));
  EXPECT_TRUE(has_edge(ws, 14, 6, left));
  EXPECT_TRUE(has_edge(ws, 13, 6, bottom) || has_edge(ws, 14, 6, top)) << "the inside lines of the track block";
  EXPECT_EQ(ws.style_at(13, 5).h_align, sheet::HAlign::Center);
  EXPECT_EQ(ws.style_at(16, 4).h_align, sheet::HAlign::General);
  EXPECT_TRUE(ws.style_at(23, 4).wrap);
  EXPECT_FALSE(ws.gridlines());
  EXPECT_DOUBLE_EQ(ws.width_of(4), 14);
  EXPECT_DOUBLE_EQ(ws.width_of(8), 13);
  EXPECT_EQ(ws.page().left_margin, 0.0);
  EXPECT_TRUE(ws.page().center_horizontally);
  EXPECT_EQ(b.book.caption(), "İDARİ PERSONEL DERECE TERFİSİ DÖKÜMÜ");
  EXPECT_EQ(decrees::decree_sheet_file_name(decree().SCR), "kararname-1234-3");
}

}  // namespace
