/*
 * Writes decree sheets, reads them back and checks texts, borders, merges and formats by row and
 * column. `decree` and `approval` build the input, `build` writes it in the chosen layout, and
 * each test looks at the resulting workbook and its grid. The register layout moves its lower rows
 * with the reason code and the extra notes, while the approval tests use fixed row numbers and
 * include the letter below the cut line.
 */
#include <gtest/gtest.h>

#include "decrees/decree_sheet.h"
#include "tests/support/sheet_checks.h"

namespace {

using decrees::DecreeSheetInput;

// `NOT2` is left empty between two filled notes to show that its row stays. The blanks after the
// names must not reach the sheet, where they read "Ali Kaya".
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
// The checks run on what was read back, so a property that is set but lost in writing also fails.
// Without a layout argument the register sheet is built.
Built build(const DecreeSheetInput& in, const decrees::SheetLayout& layout = decrees::fkar_sheet_layout()) {
  return testing_support::written_and_read(decrees::write_decree_sheet(layout, in));
}

TEST(DecreeSheet, RowsMoveWithTheReasonCodeAndTheExtraNotes) {
  struct Case {
    const char* what;
    int hit_kod;
    const char *not4, *not5, *not6;
    // The three numbers hang together. The notes start on 28, or on 29 with a reason code; the
    // frame ends two rows later plus one for each extra note; the block starts three rows after
    // that. With a code and three notes: 29, then 29 + 2 + 3 = 34, then 37.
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
    // The reason text is set in every case, so the case without a code also shows that the text
    // alone does not add a row.
    in.HIT_ADI = "Naklen atama";
    in.SCR.NOT4 = c.not4;
    in.SCR.NOT5 = c.not5;
    in.SCR.NOT6 = c.not6;
    const Built b = build(in);
    const sheet::Worksheet& ws = b.book.sheet();
    const sheet::Grid& g = b.grid;
    EXPECT_EQ(g.text(c.notes_from, 1), "Not .....: ") << c.what;
    EXPECT_EQ(g.text(c.notes_from, 2), "not bir") << c.what;
    // The first three notes have fixed rows: `NOT3` stays two below `NOT1` even though `NOT2` is
    // empty.
    EXPECT_EQ(g.text(c.notes_from + 2, 2), "not üç") << c.what;
    if (c.hit_kod) EXPECT_EQ(g.text(28, 4), "7 - Naklen atama") << c.what;
    else EXPECT_EQ(g.text(28, 1), "Not .....: ") << c.what;
    // Extra notes close up instead. With `NOT4` empty, the fifth note takes the first row after
    // the fixed three, 28 + 3 = 31.
    if (QString(c.not5) == "beş" && QString(c.not4).isEmpty()) EXPECT_EQ(g.text(c.notes_from + 3, 2), "beş") << c.what;
    EXPECT_TRUE(has_edge(ws, c.frame_to, 1, left)) << c.what;
    // The row after the frame is checked as well, since a frame that runs too far would pass the
    // check above.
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
  // Dates are written as text of the sheet's own form, unlike the padded 02/04/2024 of the
  // approval sheet's decree date.
  EXPECT_EQ(g.text(15, 4), "5/3/2024") << "day, month and four-digit year without leading zeros";
  EXPECT_EQ(g.text(15, 5), "") << "an empty date leaves its cell empty";
  EXPECT_EQ(g.text(13, 8), "Emek. Ek Gösterge");
  EXPECT_EQ(g.text(23, 1), "  Kadronun Kimden Açıldığı ....");
  for (const char* m : {"A1:H1", "A2:H2", "A5:B5", "B14:C14", "A16:C16", "D16:H16", "A23:B23", "D23:H23"})
    EXPECT_TRUE(merged(ws, m)) << m;
  EXPECT_EQ(b.book.sheet().style_at(14, 4).number_format, ws.style_at(21, 8).number_format);
  // Spreadsheet programs tend to turn an entry like 3/2 into a date, so the track rows need the
  // text format. The row with the title serves as the contrast.
  EXPECT_NE(ws.style_at(14, 4).number_format, ws.style_at(10, 4).number_format) << "text format on the track rows only";
  EXPECT_TRUE(has_edge(ws, 2, 5, bottom));
  EXPECT_TRUE(has_edge(ws, 14, 6, left));
  // A line between two cells may be stored with the upper or the lower one, and either is
  // accepted.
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
  // The name is made of the person's number and the decree's number, 1234 and 3.
  EXPECT_EQ(decrees::decree_sheet_file_name(decree().SCR), "kararname-1234-3");
}

// The approval sheet: the decree above, the distribution letter below the cut line.
DecreeSheetInput approval() {
  // Starts from the register input, so both sheets are tested with the same person and tracks, and
  // adds what the letter needs.
  DecreeSheetInput in = decree();
  in.SCR.KAR_TAR = QDate(2024, 4, 2);
  in.SCR.KAR_NUM = "77";
  in.SCR.EGI_D1 = "Lise ";
  in.SCR.EGI_D4 = "Fakülte";
  // Filled on purpose, so that its absence from the sheet proves that the layout leaves it out and
  // not that there was nothing to print.
  in.SCR.EGI_D5 = "beşinci satır";
  in.SCR.YKH_TAR = QDate(2023, 1, 9);
  in.PON_ADI = "Can Öz";
  in.PON_UNV = "Rektör Yardımcısı";
  in.ESAYI = "Sayı  : 70-903.02-[1234]";
  in.EKONU = "Konu  : Atama";
  in.NER1 = "HUKUK FAKÜLTESİ DEKANLIĞINA  ";
  in.TXT1 = "Yukarıda adı, soyadı yazılı personele ilişkin karar örneği gösterilmiştir.";
  in.TXT2 = "Bilgilerinizi ve gereğini rica ederim.";
  in.TARIH = ".../.../2024";
  // Initials 1 and 3 are filled and 2 is left empty, which shows that a gap keeps its row: entry 1
  // prints on 56, entry 2 on 57 and entry 3 on 58.
  in.UN[1] = "Şef";
  in.AD[1] = "Ali Ak";
  in.UN[3] = "Müdür";
  in.AD[3] = "Ece Su";
  return in;
}

TEST(ApprovalSheet, RowsValuesAndFormats) {
  const Built b = build(approval(), decrees::approval_sheet_layout());
  const sheet::Worksheet& ws = b.book.sheet();
  const sheet::Grid& g = b.grid;
  // The lines of initials run from row 56 to 61 and print even when empty, so 62 must be blank.
  // The approver blocks put the name above the title, the reverse of the register sheet.
  const struct {
    int row, column;
    const char* text;
  } cells[] = {
      {1, 1, "T.C. VELMORA ÜNİVERSİTESİ"},
      {3, 1, "Sicil Numarası ..: 1234"},
      {3, 3, "Adı ve Soyadı ..: Ali Kaya"},
      {3, 6, "Karar Tarih ve No ..: 02/04/2024     77"},
      {5, 3, "Lise"},
      {8, 3, "Fakülte"},
      {9, 1, ""},  // the fifth education line is not printed
      {9, 3, ""},
      {9, 4, "Şef"},
      {12, 4, "Görev Aylığı "},
      {12, 8, "EM.Gös.Üstü"},
      {13, 4, "3/2"},
      {14, 4, "5/3/2024"},
      {14, 5, "9/1/2023"},
      {20, 4, "4/1"},
      {26, 1, "Not .....: "},
      {26, 2, "not bir"},
      {28, 2, "not üç"},
      {29, 1, "Olur"},
      {31, 7, "Veli Ak"},
      {32, 7, "Genel Sekreter"},
      {33, 4, "Uygundur"},
      {34, 4, "02/04/2024"},
      {37, 4, "Ayşe Kara"},
      {38, 4, "Rektör Yardımcısı"},
      {39, 4, ""},
      {41, 1, "T.C. VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ"},
      {43, 1, "Sayı  : 70-903.02-[1234]"},
      {44, 1, "Konu  : Atama"},
      {46, 1, "HUKUK FAKÜLTESİ DEKANLIĞINA"},
      {48, 2, "Yukarıda adı, soyadı yazılı personele ilişkin karar örneği gösterilmiştir."},
      {50, 2, "Bilgilerinizi ve gereğini rica ederim."},
      {53, 7, "Can Öz"},
      {54, 7, "Rektör Yardımcısı"},
      {56, 1, ".../.../2024 Şef"},
      {56, 3, ": Ali Ak"},
      {57, 1, ".../.../2024 "},  // empty initials still print the date and the colon
      {57, 3, ": "},
      {58, 1, ".../.../2024 Müdür"},
      {61, 3, ": "},
      {62, 1, ""},
  };
  for (const auto& c : cells) EXPECT_EQ(g.text(c.row, c.column), QString::fromUtf8(c.text)) << c.row << "," << c.column;
  for (const char* m : {"A1:H1", "A5:B5", "B9:C9", "A15:C15", "D15:H15", "A22:B22", "G31:H31", "D33:E33", "D38:E38",
                        "A41:H41", "A43:H43", "A46:H46", "B48:H48", "B50:H50", "G54:H54"})
    EXPECT_TRUE(merged(ws, m)) << m;
  // The frame does not move here and encloses the letter too, well past the last line of initials
  // on row 61.
  EXPECT_TRUE(has_edge(ws, 68, 1, left)) << "the frame runs to row 68";
  EXPECT_FALSE(has_edge(ws, 69, 1, left));
  EXPECT_TRUE(has_edge(ws, 68, 8, right));
  EXPECT_TRUE(has_edge(ws, 68, 5, bottom));
  // Row 40 is the last one above the letter, whose heading stands on row 41.
  EXPECT_TRUE(has_edge(ws, 40, 3, bottom)) << "the cut line";
  EXPECT_NE(ws.style_at(13, 4).number_format, ws.style_at(9, 4).number_format) << "the track values are text";
  EXPECT_EQ(ws.style_at(13, 4).number_format, ws.style_at(20, 8).number_format);
  EXPECT_EQ(ws.style_at(46, 1).h_align, sheet::HAlign::Center);
  EXPECT_EQ(ws.style_at(15, 1).h_align, sheet::HAlign::General);
  const double widths[] = {16, 4.5, 12, 10, 14, 13, 12, 12};
  for (int c = 1; c <= 8; ++c) EXPECT_DOUBLE_EQ(ws.width_of(c), widths[c - 1]) << c;
  EXPECT_EQ(ws.page().left_margin, 30.0);
  EXPECT_EQ(ws.page().top_margin, 0.0);
  EXPECT_EQ(decrees::approval_sheet_file_name(approval().SCR), "olurlu_kararname-1234-3");
}

// Only `RA` decides whether the approver signs for someone else. `P_RA` is filled in every case
// and must not appear while `RA` is false.
TEST(ApprovalSheet, TheApproverOnBehalfAndEmptyDecreeParts) {
  struct Case {
    const char* what;
    bool ra;
    QDate date;
    const char* number;
    const char *row3, *row34, *row38, *row39;
  };
  // On the rector's behalf "Rektör a." takes row 38 and pushes the title down to 39; otherwise the
  // title is on 38 and 39 stays empty. Missing parts keep their place in the heading: without a
  // date the five blanks before the number remain, and number 0 prints as blanks instead of a
  // digit.
  const Case cases[] = {
      {"on his own", false, QDate(2024, 4, 2), "77", "Karar Tarih ve No ..: 02/04/2024     77", "02/04/2024",
       "Rektör Yardımcısı", ""},
      {"on the rector's behalf", true, QDate(2024, 4, 2), "77", "Karar Tarih ve No ..: 02/04/2024     77", "02/04/2024",
       "Rektör a.", "Rektör Yardımcısı"},
      {"no decree date", false, QDate(), "77", "Karar Tarih ve No ..:      77", "", "Rektör Yardımcısı", ""},
      {"decree number 0", false, QDate(2024, 4, 2), "0", "Karar Tarih ve No ..: 02/04/2024       ", "02/04/2024",
       "Rektör Yardımcısı", ""},
  };
  for (const Case& c : cases) {
    DecreeSheetInput in = approval();
    in.RA = c.ra;
    in.SCR.KAR_TAR = c.date;
    in.SCR.KAR_NUM = c.number;
    const sheet::Grid g = build(in, decrees::approval_sheet_layout()).grid;
    EXPECT_EQ(g.text(3, 6), QString::fromUtf8(c.row3)) << c.what;
    EXPECT_EQ(g.text(34, 4), QString::fromUtf8(c.row34)) << c.what;
    EXPECT_EQ(g.text(38, 4), QString::fromUtf8(c.row38)) << c.what;
    EXPECT_EQ(g.text(39, 4), QString::fromUtf8(c.row39)) << c.what;
  }
}

}  // namespace
