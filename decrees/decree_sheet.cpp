/*
 * Describes two printed decree pages as tables of rows and writes filled rows into a workbook. The
 * builders return a SheetLayout whose cells are functions that read a DecreeSheetInput, and the
 * public accessors build each layout once and hand out a reference. `write_filled_sheet` takes
 * rows that already hold their values and a shown flag, closes the gaps left by absent rows
 * through RowMap, and then applies each shown row's formats. Format ranges use layout row numbers,
 * so they have to pass through `mapped` before they reach the sheet.
 */
#include "decrees/decree_sheet.h"

#include <QRegularExpression>

#include "platform/text/text_utils.h"
#include "platform/text/pictures.h"
#include "platform/sys/settings.h"

namespace decrees {

namespace {

// The sheet rows of the layout rows: absent ones give the row above.
class RowMap {
 public:
  // The rows must come in ascending layout order, because the running count of absent rows is what
  // shifts the later ones, and `sheet_row` stops at the first row past the one it seeks.
  explicit RowMap(const std::vector<FilledSheetRow>& rows) {
    // A present row moves up by the absent rows above it; blank layout rows keep their place.
    int absent = 0;
    for (const FilledSheetRow& r : rows) {
      if (!r.shown) ++absent;
      // With layout row 28 absent, row 27 stays at 27, row 28 is stored as 0 and row 29 moves to
      // 28. Sheet rows start at 1, so 0 is free to mark absence.
      rows_.push_back({r.row, r.shown ? r.row - absent : 0});
    }
  }
  // The rows the layout leaves out of the table (blank rows) keep their distance.
  int sheet_row(int layout_row) const {
    // These follow the nearest present row at or above the one asked for. Starting from 0 and 0
    // means that a row before the first entry maps to itself.
    int last_layout = 0, last_sheet = 0;
    for (auto [lr, sr] : rows_) {
      if (lr > layout_row) break;
      // Absent rows do not move the anchor, so a run of them leads back to the same present row
      // above.
      if (sr) {
        last_layout = lr;
        last_sheet = sr;
      } else if (lr == layout_row) {
        return last_sheet;  // absent: the last present row above it
      }
    }
    // For a present row the difference is 0 and its own sheet row results. An unlisted row keeps
    // its distance from the anchor: if layout row 44 sits at 44, the unlisted row 45 gives 45.
    return last_sheet + (layout_row - last_layout);
  }

 private:
  std::vector<std::pair<int, int>> rows_;  // layout row, sheet row (0 absent)
};

// Translates the row numbers inside a range text and copies column letters and separators as they
// are. When layout rows 28 and 32 to 34 are absent, "A34:H34" becomes "A30:H30", the row where
// layout row 31 ended up.
sheet::Range mapped(const RowMap& map, const QString& range) {
  // Compiled once and shared by all calls. It matches one cell reference, capital letters followed
  // by digits, so both corners of a range are found in turn.
  static const QRegularExpression part(QStringLiteral("([A-Z]+)(\\d+)"));
  QString out;
  int from = 0;
  for (auto it = part.globalMatch(range); it.hasNext();) {
    const auto m = it.next();
    // The text between the previous match and this one, such as the colon, is carried over before
    // the translated reference.
    out += range.mid(from, m.capturedStart() - from) + m.captured(1) + QString::number(map.sheet_row(m.captured(2).toInt()));
    from = m.capturedEnd();
  }
  // Adds whatever follows the last match; a text without any cell reference comes through
  // unchanged.
  return sheet::Range(out + range.mid(from));
}


using I = const DecreeSheetInput&;
using F = SheetFormat;

// The labels are UTF-8 literals with Turkish letters, hence fromUtf8. The converted string is
// captured by value, so the cell does not depend on the pointer and gives the same text for any
// input.
SheetCell text(int column, const char* t) {
  const QString s = QString::fromUtf8(t);
  return {column, [s](I) { return s; }};
}
// Adapts a function that needs only the decree record to the general cell signature, which
// receives the whole input.
SheetCell value(int column, std::function<QString(const schema::Fkar&)> f) {
  return {column, [f](I in) { return f(in.SCR); }};
}
// Takes a pointer to a member, so the layout can be built before any input exists; the field is
// read when the cell function runs. The text is passed on untrimmed.
SheetCell login(int column, QString DecreeSheetInput::*field) {
  return {column, [field](I in) { return in.*field; }};
}

// The layout holds no person's data. It fixes where each field goes, and the record is read later
// through the cell functions, so one layout serves every decree. Rows 28 and 32 to 34 carry a
// presence condition and may drop out; the remaining rows close up behind them.
SheetLayout build_fkar_layout() {
  SheetLayout l;
  l.caption = QStringLiteral("İDARİ PERSONEL DERECE TERFİSİ DÖKÜMÜ");
  // Column A is not listed, so no width is set for it.
  l.widths = {{"B", 10}, {"C", 10}, {"D", 14}, {"E", 11}, {"F", 11}, {"G", 12}, {"H", 13}};
  // The parameter is a plain function pointer, so the lambdas passed to it must not capture. A
  // cell that needs more than the record, like the one of row 28, is written out as a full
  // SheetCell.
  auto f = [](int c, QString (*get)(const schema::Fkar&)) { return value(c, get); };
  // Shared by the new post's block (row 13) and the old post's block (row 20), so the two tables
  // keep the same columns. Column 3 is missing because B and C are merged in both rows.
  const std::vector<SheetCell> track_heads = {text(2, "Kadro Derecesi "), text(4, "Görev Ayl. Esas D/K"),
                                              text(5, "KHA Esas D/K"),   text(6, "KHA/GA Ek Gös"),
                                              text(7, "Emek. Esas D/K"), text(8, "Emek. Ek Gösterge")};
  // Both lists are taken by value, so the shared headings stay intact for their second use.
  auto with = [](std::vector<SheetCell> a, std::vector<SheetCell> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Makes the presence test of an optional note row from the member that holds the note. A note of
  // nothing but white space counts as absent, and its row then disappears with its borders.
  auto note_present = [](QString schema::Fkar::*n) {
    return [n](I in) { return !text::clip_white(in.SCR.*n).isEmpty(); };
  };
  // Each entry gives the layout row, its cells, its formats and, for some, a presence test. Ranges
  // may reach past the entry's own row: row 3 draws the side borders down to row 31. Entries are
  // applied in order and a later step wins, so row 16 can set A16 back to general alignment after
  // row 10 centred A10:A16. Rows 32 to 34 bring their own side borders because they may be absent.
  l.rows = {
      {1, {text(1, "T.C. VELMORA ÜNİVERSİTESİ")}, {{F::merge, "A1:H1"}, {F::center, "A1:H1"}}},
      {2, {text(1, "PERSONEL DAİRE BAŞKANLIĞI")}, {{F::merge, "A2:H2"}, {F::center, "A2:H2"}, {F::bottom, "A2:H2"}}},
      {3,
       {f(1, [](const schema::Fkar& s) { return QStringLiteral("Sicil Numarası ..: ") + QString::number(s.SIC_NUM); }),
        f(3, [](const schema::Fkar& s) { return QStringLiteral("Adı ve Soyadı ..: ") + text::clip_white(s.AD) + u' ' + text::clip_white(s.SOY_AD); })},
       {{F::bottom, "A3:H3"}, {F::left, "A3:A31"}, {F::right, "H3:H31"}}},
      {4,
       {f(1, [](const schema::Fkar& s) { return QStringLiteral("Doğum Yeri ve Tarihi ..: ") + text::clip_white(s.DOG_YY); }),
        f(6, [](const schema::Fkar& s) { return QStringLiteral("TC Kimlik No ..: ") + s.TC_NUM; })},
       {{F::bottom, "A4:H4"}}},
      {5, {text(1, "Mezun Olduğu Okul ..:"), f(3, [](const schema::Fkar& s) { return s.EGI_D1; })}, {{F::merge, "A5:B5"}}},
      {6, {f(3, [](const schema::Fkar& s) { return text::clip_white(s.EGI_D2); })}},
      {7, {f(3, [](const schema::Fkar& s) { return text::clip_white(s.EGI_D3); })}},
      {8, {f(3, [](const schema::Fkar& s) { return text::clip_white(s.EGI_D4); })}},
      {9, {f(3, [](const schema::Fkar& s) { return text::clip_white(s.EGI_D5); })}, {{F::bottom, "A9:H9"}}},
      {10, {text(2, "Kadro Unvanı "), f(4, [](const schema::Fkar& s) { return s.YKAD; })},
       {{F::merge, "B10:C10"}, {F::bottom, "B10:H10"}, {F::left, "B10:B15"}, {F::left, "D10:D28"},
        {F::center, "A10:A16"}, {F::center, "B10:B13"}}},
      {11, {text(2, "Yaptığı "), f(4, [](const schema::Fkar& s) { return s.YGOR1; })}, {{F::merge, "B11:C11"}}},
      {12, {text(1, "Atandığı"), text(2, "Görev"), f(4, [](const schema::Fkar& s) { return text::clip_white(s.YGOR2); })},
       {{F::merge, "B12:C12"}, {F::bottom, "B12:H12"}}},
      {13, with({text(1, "Görev")}, track_heads),
       {{F::merge, "B13:C13"}, {F::left, "D13:D15"}, {F::left, "E13:E15"}, {F::left, "F13:F15"}, {F::left, "G13:G15"},
        {F::left, "H13:H15"}, {F::left, "B13:H15"}, {F::bottom, "B13:H14"}, {F::inside, "B13:H15"}, {F::center, "B13:H16"}}},
      {14,
       {f(2, [](const schema::Fkar& s) { return s.YKD; }), f(4, [](const schema::Fkar& s) { return s.YGA; }),
        f(5, [](const schema::Fkar& s) { return s.YKH; }), f(6, [](const schema::Fkar& s) { return s.KHAGOS_Y; }),
        f(7, [](const schema::Fkar& s) { return s.YEM; }), f(8, [](const schema::Fkar& s) { return s.EMEGOS_Y; })},
       {{F::merge, "B14:C14"}, {F::text, "B14:H14"}}},
      {15,
       {f(2, [](const schema::Fkar& s) { return s.AC1; }), f(4, [](const schema::Fkar& s) { return text::short_day_month_year(s.YGA_TAR); }),
        f(5, [](const schema::Fkar& s) { return text::short_day_month_year(s.YKH_TAR); }), f(7, [](const schema::Fkar& s) { return text::short_day_month_year(s.YEM_TAR); })},
       {{F::merge, "B15:C15"}, {F::bottom, "A15:H15"}}},
      {16, {text(1, "  Ne Suretle Atandığı ...."), f(4, [](const schema::Fkar& s) { return s.SUR_ATA; })},
       {{F::merge, "A16:C16"}, {F::merge, "D16:H16"}, {F::bottom, "A16:H16"}, {F::general, "A16"}, {F::general, "D16"}}},
      {17, {text(2, "Kadro Unvanı "), f(4, [](const schema::Fkar& s) { return s.EKAD; })},
       {{F::merge, "B17:C17"}, {F::center, "B17"}, {F::bottom, "B17:H17"}, {F::left, "B17:B22"}}},
      {18, {text(2, "Yaptığı "), f(4, [](const schema::Fkar& s) { return text::clip_white(s.EGOR1); })},
       {{F::merge, "B18:C18"}, {F::center, "B18"}}},
      {19, {text(1, "Eski"), text(2, "Görev "), f(4, [](const schema::Fkar& s) { return text::clip_white(s.EGOR2); })},
       {{F::merge, "B19:C19"}, {F::center, "A19:B19"}, {F::left, "B19:H22"}, {F::bottom, "B19:H21"}, {F::inside, "B19:H22"}}},
      {20, with({text(1, "Görevi")}, track_heads), {{F::merge, "B20:C20"}, {F::center, "A20"}, {F::left, "D20:D22"}, {F::left, "E20:E22"}, {F::left, "F20:F22"},
        {F::left, "G20:G22"}, {F::left, "H20:H22"}, {F::center, "B20:H22"}}},
      {21,
       {f(2, [](const schema::Fkar& s) { return s.EKD; }), f(4, [](const schema::Fkar& s) { return s.EGA; }),
        f(5, [](const schema::Fkar& s) { return s.EKH; }), f(6, [](const schema::Fkar& s) { return s.KHAGOS_E; }),
        f(7, [](const schema::Fkar& s) { return s.EEM; }), f(8, [](const schema::Fkar& s) { return s.EMEGOS_E; })},
       {{F::merge, "B21:C21"}, {F::text, "B21:H21"}}},
      {22,
       {f(2, [](const schema::Fkar& s) { return s.AC2; }), f(4, [](const schema::Fkar& s) { return text::short_day_month_year(s.EGA_TAR); }),
        f(5, [](const schema::Fkar& s) { return text::short_day_month_year(s.EKH_TAR); }), f(7, [](const schema::Fkar& s) { return text::short_day_month_year(s.EEM_TAR); })},
       {{F::merge, "B22:C22"}, {F::bottom, "A22:H22"}}},
      {23, {text(1, "  Kadronun Kimden Açıldığı ...."), f(4, [](const schema::Fkar& s) { return s.KIM_AC; })},
       {{F::height, "A23", 25}, {F::merge, "A23:B23"}, {F::merge, "D23:H23"}, {F::wrap, "D23"}, {F::general, "A23"},
        {F::bottom, "A23:H23"}}},
      {24, {text(2, "Dekanlık Teklifi "), f(4, [](const schema::Fkar& s) { return s.DEK_TEK; })},
       {{F::bottom, "B24:H24"}, {F::left, "B24:B28"}}},
      {25, {text(1, "Atanmasına"), text(2, "Birim Teklifi "), f(4, [](const schema::Fkar& s) { return s.BIR_TEK; })},
       {{F::bottom, "B25:H25"}}},
      {26, {text(1, "Esas Olan"), text(2, "Yön. Kur. Kararı "), f(4, [](const schema::Fkar& s) { return s.YON_KUR; })},
       {{F::bottom, "B26:H26"}}},
      {27, {text(2, "Kanun Maddesi "), f(4, [](const schema::Fkar& s) { return s.KAN_MAD; })}, {{F::bottom, "A27:H27"}}},
      {28,
       {text(1, "  Hitap Sebep Kodu... "),
        {4, [](I in) { return QString::number(in.SCR.HIT_KOD) + QStringLiteral(" - ") + in.HIT_ADI; }}},
       {{F::bottom, "A28:H28"}},
       [](I in) { return in.SCR.HIT_KOD != 0; }},
      {29, {text(1, "Not .....: "), f(2, [](const schema::Fkar& s) { return s.NOT1; })}},
      {30, {f(2, [](const schema::Fkar& s) { return s.NOT2; })}},
      {31, {f(2, [](const schema::Fkar& s) { return s.NOT3; })}},
      {32, {f(2, [](const schema::Fkar& s) { return s.NOT4; })}, {{F::left, "A32:B32"}, {F::right, "H32"}},
       note_present(&schema::Fkar::NOT4)},
      {33, {f(2, [](const schema::Fkar& s) { return s.NOT5; })}, {{F::left, "A33:B33"}, {F::right, "H33"}},
       note_present(&schema::Fkar::NOT5)},
      {34, {f(2, [](const schema::Fkar& s) { return s.NOT6; })}, {{F::left, "A34:B34"}, {F::right, "H34"}},
       note_present(&schema::Fkar::NOT6)},
      // The bottom line under the last note row, whichever note that is.
      {35, {f(1, [](const schema::Fkar& s) { return s.ATA1; })}, {{F::bottom, "A34:H34"}}},
      {36, {f(1, [](const schema::Fkar& s) { return s.ATA2; })}},
      {37, {login(6, &DecreeSheetInput::PGEN_UNV)}, {{F::merge, "F37:G37"}, {F::center, "F37:G37"}}},
      {38, {login(6, &DecreeSheetInput::PGEN_ADI)}, {{F::merge, "F38:G38"}, {F::center, "F38:G38"}}},
      {39, {text(4, "Uygundur"), login(6, &DecreeSheetInput::PGEN_ACI)},
       {{F::center, "D39"}, {F::merge, "F39:G39"}, {F::center, "F39:G39"}}},
      {40, {login(4, &DecreeSheetInput::POL_UNV)}, {{F::center, "D40"}}},
      {41, {login(4, &DecreeSheetInput::POL_ADI)}, {{F::center, "D41"}}},
      {42, {login(4, &DecreeSheetInput::P_RA)}, {{F::center, "D42"}}},
  };
  return l;
}

// Unlike the other layout, this one carries no presence tests on its rows. It also sets its own
// row height, last row and left margin. Rows 1 to 39 hold the decree with its approval, the line
// under row 40 closes that part, and the letter about it starts at row 41 on the same page.
SheetLayout build_approval_layout() {
  SheetLayout l;
  l.caption = QStringLiteral("İDARİ PERSONEL DERECE TERFİSİ DÖKÜMÜ");
  l.row_height = 12;
  // Reaches past the last filled row, 61. With the default ranges, the font and height settings
  // cover the sheet down to this row.
  l.last_row = 80;
  l.left_margin = 30;
  l.widths = {{"A", 16}, {"B", 4.5}, {"C", 12}, {"D", 10}, {"E", 14}, {"F", 13}, {"G", 12}, {"H", 12}};
  auto f = [](int c, QString (*get)(const schema::Fkar&)) { return value(c, get); };
  // Like `login`, but strips surrounding white space; used for the addressee and the two letter
  // paragraphs, which come from the form.
  auto in_form = [](int c, QString DecreeSheetInput::*field) {
    return SheetCell{c, [field](I in) { return text::clip_white(in.*field); }};
  };
  // The heading of column 2 is not in this list, so rows 12 and 19 add it themselves next to their
  // side label. Leaving it out there would give a track table without its first heading.
  const std::vector<SheetCell> track_heads = {text(4, "Görev Aylığı "), text(5, "Kazanılmış Hak Aylığı "),
                                              text(6, "KHA/GA Gös.Üstü"), text(7, "Emekli Muktesebi "),
                                              text(8, "EM.Gös.Üstü")};
  auto with = [](std::vector<SheetCell> a, std::vector<SheetCell> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Numbers missing from the list, such as 35, 36, 45 and 47, are blank lines on the page and keep
  // their space. Rows 38 and 39 depend on RA: when it is set they show P_RA and then POL_UNV;
  // otherwise POL_UNV moves up to row 38 and row 39 is empty.
  l.rows = {
      {1, {text(1, "T.C. VELMORA ÜNİVERSİTESİ")},
       {{F::merge, "A1:H1"}, {F::center, "A1"}, {F::left, "A3:A68"}, {F::right, "H3:H68"}, {F::bottom, "A64:H68"}}},
      {2, {text(1, "PERSONEL DAİRE BAŞKANLIĞI")}, {{F::merge, "A2:H2"}, {F::center, "A2"}, {F::bottom, "A2:H2"}}},
      {3,
       {f(1, [](const schema::Fkar& s) { return QStringLiteral("Sicil Numarası ..: ") + QString::number(s.SIC_NUM); }),
        f(3, [](const schema::Fkar& s) { return QStringLiteral("Adı ve Soyadı ..: ") + text::clip_white(s.AD) + u' ' + text::clip_white(s.SOY_AD); }),
        f(6, [](const schema::Fkar& s) {
          // KAR_NUM is text, so it is converted first; text that is not a number counts as 0. The
          // result is padded on the left to six characters, and a longer one is not cut.
          return QStringLiteral("Karar Tarih ve No ..: ") + text::day_month_year(s.KAR_TAR) + u' ' +
                 text::format_picture(s.KAR_NUM.trimmed().toDouble(), QStringLiteral("n6b")).rightJustified(6);
        })},
       {{F::bottom, "A3:H3"}}},
      {4,
       {f(1, [](const schema::Fkar& s) { return QStringLiteral("Doğum Yeri ve Tarihi ..: ") + text::clip_white(s.DOG_YY); }),
        f(6, [](const schema::Fkar& s) { return QStringLiteral("TC Kimlik No ..: ") + s.TC_NUM; })},
       {{F::bottom, "A4:H4"}}},
      {5, {text(1, "Mezun Olduğu Okul ..:"), f(3, [](const schema::Fkar& s) { return text::clip_white(s.EGI_D1); })}, {{F::merge, "A5:B5"}}},
      {6, {f(3, [](const schema::Fkar& s) { return text::clip_white(s.EGI_D2); })}},
      {7, {f(3, [](const schema::Fkar& s) { return text::clip_white(s.EGI_D3); })}},
      {8, {f(3, [](const schema::Fkar& s) { return text::clip_white(s.EGI_D4); })}, {{F::bottom, "A8:H8"}}},
      {9, {text(2, "Kadro Unvanı "), f(4, [](const schema::Fkar& s) { return s.YKAD; })},
       {{F::merge, "B9:C9"}, {F::bottom, "B9:H9"}, {F::left, "B9:B14"}, {F::left, "D9:D25"}, {F::center, "A9:A15"},
        {F::center, "B9:B12"}}},
      {10, {text(2, "Yaptığı "), f(4, [](const schema::Fkar& s) { return s.YGOR1; })}, {{F::merge, "B10:C10"}}},
      {11, {text(1, "Atandığı"), text(2, "Görev"), f(4, [](const schema::Fkar& s) { return text::clip_white(s.YGOR2); })},
       {{F::merge, "B11:C11"}, {F::bottom, "B11:H11"}}},
      {12, with({text(1, "Görev"), text(2, "Kadro Derecesi ")}, track_heads),
       {{F::merge, "B12:C12"}, {F::left, "D12:D14"}, {F::left, "E12:E14"}, {F::left, "F12:F14"}, {F::left, "G12:G14"},
        {F::left, "H12:H14"}, {F::center, "B12:H15"}, {F::left, "B12:H14"}, {F::bottom, "B12:H13"}, {F::inside, "B12:H14"}}},
      {13,
       {f(2, [](const schema::Fkar& s) { return s.YKD; }), f(4, [](const schema::Fkar& s) { return s.YGA; }),
        f(5, [](const schema::Fkar& s) { return s.YKH; }), f(6, [](const schema::Fkar& s) { return s.KHAGOS_Y; }),
        f(7, [](const schema::Fkar& s) { return s.YEM; }), f(8, [](const schema::Fkar& s) { return s.EMEGOS_Y; })},
       {{F::merge, "B13:C13"}, {F::text, "B13:H13"}}},
      {14,
       {f(2, [](const schema::Fkar& s) { return s.AC1; }),
        f(4, [](const schema::Fkar& s) { return text::short_day_month_year(s.YGA_TAR); }),
        f(5, [](const schema::Fkar& s) { return text::short_day_month_year(s.YKH_TAR); }),
        f(7, [](const schema::Fkar& s) { return text::short_day_month_year(s.YEM_TAR); })},
       {{F::merge, "B14:C14"}, {F::bottom, "A14:H14"}}},
      {15, {text(1, "Ne Suretle Atandığı ...."), f(4, [](const schema::Fkar& s) { return s.SUR_ATA; })},
       {{F::merge, "A15:C15"}, {F::merge, "D15:H15"}, {F::bottom, "A15:H15"}, {F::general, "A15"}, {F::general, "D15"}}},
      {16, {text(2, "Kadro Unvanı "), f(4, [](const schema::Fkar& s) { return s.EKAD; })},
       {{F::merge, "B16:C16"}, {F::center, "B16"}, {F::bottom, "B16:H16"}, {F::left, "B16:B21"}}},
      {17, {text(2, "Yaptığı "), f(4, [](const schema::Fkar& s) { return text::clip_white(s.EGOR1); })},
       {{F::merge, "B17:C17"}, {F::center, "B17"}}},
      {18, {text(1, "Eski"), text(2, "Görev "), f(4, [](const schema::Fkar& s) { return text::clip_white(s.EGOR2); })},
       {{F::merge, "B18:C18"}, {F::center, "A18"}, {F::center, "B18"}, {F::left, "B18:H21"}, {F::bottom, "B18:H20"},
        {F::inside, "B18:H21"}}},
      {19, with({text(1, "Görevi"), text(2, "Kadro Derecesi ")}, track_heads),
       {{F::merge, "B19:C19"}, {F::center, "A19"}, {F::left, "D19:D21"}, {F::left, "E19:E21"}, {F::left, "F19:F21"},
        {F::left, "G19:G21"}, {F::left, "H19:H21"}, {F::center, "B19:H21"}}},
      {20,
       {f(2, [](const schema::Fkar& s) { return s.EKD; }), f(4, [](const schema::Fkar& s) { return s.EGA; }),
        f(5, [](const schema::Fkar& s) { return s.EKH; }), f(6, [](const schema::Fkar& s) { return s.KHAGOS_E; }),
        f(7, [](const schema::Fkar& s) { return s.EEM; }), f(8, [](const schema::Fkar& s) { return s.EMEGOS_E; })},
       {{F::merge, "B20:C20"}, {F::text, "B20:H20"}}},
      {21,
       {f(2, [](const schema::Fkar& s) { return s.AC2; }),
        f(4, [](const schema::Fkar& s) { return text::short_day_month_year(s.EGA_TAR); }),
        f(5, [](const schema::Fkar& s) { return text::short_day_month_year(s.EKH_TAR); }),
        f(7, [](const schema::Fkar& s) { return text::short_day_month_year(s.EEM_TAR); })},
       {{F::merge, "B21:C21"}, {F::bottom, "A21:H21"}}},
      {22, {text(1, "Kadronun Kimden Açıldığı ...."), f(4, [](const schema::Fkar& s) { return s.KIM_AC; })},
       {{F::general, "A22"}, {F::merge, "A22:B22"}, {F::bottom, "A22:H22"}}},
      {23, {text(2, "Birim Teklifi "), f(4, [](const schema::Fkar& s) { return s.BIR_TEK; })},
       {{F::left, "B23:B28"}, {F::bottom, "B23:H23"}}},
      {24, {text(1, "Esas Olan"), text(2, "Yön. Kur. Kararı "), f(4, [](const schema::Fkar& s) { return s.YON_KUR; })},
       {{F::bottom, "B24:H24"}}},
      {25, {text(2, "Kanun Maddesi "), f(4, [](const schema::Fkar& s) { return s.KAN_MAD; })}, {{F::bottom, "A25:H25"}}},
      {26, {text(1, "Not .....: "), f(2, [](const schema::Fkar& s) { return s.NOT1; })}},
      {27, {f(2, [](const schema::Fkar& s) { return s.NOT2; })}},
      {28, {f(2, [](const schema::Fkar& s) { return s.NOT3; })}, {{F::bottom, "A28:H28"}}},
      {29, {f(1, [](const schema::Fkar& s) { return s.ATA1; })}},
      {30, {f(1, [](const schema::Fkar& s) { return s.ATA2; })}},
      {31, {login(7, &DecreeSheetInput::PGEN_ADI)}, {{F::merge, "G31:H31"}, {F::center, "G31"}}},
      {32, {login(7, &DecreeSheetInput::PGEN_UNV)}, {{F::merge, "G32:H32"}, {F::center, "G32"}}},
      {33, {text(4, "Uygundur")}, {{F::merge, "D33:E33"}, {F::center, "D33"}}},
      {34, {f(4, [](const schema::Fkar& s) { return text::day_month_year(s.KAR_TAR); })}, {{F::merge, "D34:E34"}, {F::center, "D34"}}},
      {37, {login(4, &DecreeSheetInput::POL_ADI)}, {{F::merge, "D37:E37"}, {F::center, "D37"}}},
      {38, {{4, [](I in) { return in.RA ? in.P_RA : in.POL_UNV; }}}, {{F::merge, "D38:E38"}, {F::center, "D38"}}},
      {39, {{4, [](I in) { return in.RA ? in.POL_UNV : QString(); }}}, {{F::merge, "D39:E39"}, {F::center, "D39"}}},
      {40, {}, {{F::bottom, "A40:H40"}}},
      {41, {text(1, "T.C. VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ")}, {{F::merge, "A41:H41"}, {F::center, "A41"}}},
      {42, {text(1, "Personel Daire Başkanlığı")}, {{F::merge, "A42:H42"}, {F::center, "A42"}}},
      {43, {login(1, &DecreeSheetInput::ESAYI)}, {{F::merge, "A43:H43"}}},
      {44, {login(1, &DecreeSheetInput::EKONU)}, {{F::merge, "A44:H44"}}},
      {46, {in_form(1, &DecreeSheetInput::NER1)}, {{F::merge, "A46:H46"}, {F::center, "A46"}}},
      {48, {in_form(2, &DecreeSheetInput::TXT1)}, {{F::merge, "B48:H48"}}},
      {50, {in_form(2, &DecreeSheetInput::TXT2)}, {{F::merge, "B50:H50"}}},
      {53, {login(7, &DecreeSheetInput::PON_ADI)}, {{F::merge, "G53:H53"}, {F::center, "G53"}}},
      {54, {login(7, &DecreeSheetInput::PON_UNV)}, {{F::merge, "G54:H54"}, {F::center, "G54"}}},
  };
  // Adds layout rows 56 to 61 for entries 1 to 6, so UN and AD must be indexable up to 6; entry 0
  // is not used here. The row number can be computed because the entries run upwards, as RowMap
  // needs. TARIH is repeated in front of each UN text, and the colon is written even when the AD
  // entry is blank.
  for (int n = 1; n <= 6; ++n)
    l.rows.push_back({55 + n,
                      {{1, [n](I in) { return text::clip_white(in.TARIH) + u' ' + text::clip_white(in.UN[n]); }},
                       {3, [n](I in) { return QStringLiteral(": ") + text::clip_white(in.AD[n]); }}},
                      {}});
  return l;
}

}  // namespace

// The page settings come first, then the rows in order, each with its cells before its formats.
// Later settings override earlier ones for the same cells, so the order of the steps below is part
// of the result.
sheet::Workbook write_filled_sheet(const SheetPage& page, const std::vector<FilledSheetRow>& rows) {
  sheet::Workbook book;
  book.set_caption(page.caption);
  sheet::Worksheet& ws = book.sheet();
  ws.page().orientation = sheet::Orientation::Portrait;
  ws.page().set_margins(0);
  // Must follow set_margins, which would otherwise put the left margin back to 0.
  ws.page().left_margin = page.left_margin;
  ws.page().center_horizontally = true;
  // An official sheet is one A4 page with its signatures on it, whatever the spreadsheet
  // program's own font makes of the column widths.
  ws.page().paper_size = 9;
  ws.page().fit_pages_wide = 1;
  ws.page().fit_pages_tall = 1;
  ws.show_gridlines(false);
  const QString last = QString::number(page.last_row);
  // The page may name its own range; otherwise columns A to H down to the last row are used,
  // "A1:H80" for a last row of 80. Page ranges are sheet coordinates and do not go through RowMap.
  const sheet::Range fonts(page.font_range ? QString::fromLatin1(page.font_range) : QStringLiteral("A1:H") + last);
  ws.font_name(fonts, page.font);
  ws.font_size(fonts, page.font_size);
  ws.row_height(sheet::Range(page.height_range ? QString::fromLatin1(page.height_range) : QStringLiteral("A1:G") + last),
                page.row_height);
  // A width belongs to the whole column, so row 1 is added just to make a complete reference: "B"
  // becomes "B1".
  for (auto [column, width] : page.widths) ws.column_width(sheet::Range(QString::fromLatin1(column) + u'1'), width);
  if (!page.logo.isEmpty())
    ws.insert_picture(sheet::Range("A1"), sys::folder_setting(sys::key::photo_folder) + page.logo,
                      {page.logo_width, page.logo_height}, page.logo_at);
  // Comes after the general height and so replaces it for sheet rows 1 to 60. A height step of a
  // single row runs later still and overrides both.
  if (page.every_row_height) ws.row_height(sheet::Range("1:60"), *page.every_row_height);
  // Built from all rows, absent ones included, since those are what shifts the others up.
  const RowMap map(rows);
  for (const FilledSheetRow& r : rows) {
    // An absent row loses its formats along with its cells. A border that must survive has to hang
    // on a row that stays: row 35 of the first layout draws the line under row 34 for this reason.
    if (!r.shown) continue;
    const int at = map.sheet_row(r.row);
    // Numbers are written even when 0, but empty text is skipped, which leaves the cell without a
    // value.
    for (const auto& [column, v] : r.cells)
      if (v.is_number() || (v.is_text() && !v.text_ptr()->isEmpty())) ws.set(at, column, v);
    // `formats` is dereferenced without a test, so a shown row must come with its formats, even if
    // the list is empty.
    for (const SheetFormatStep& f : *r.formats) {
      // Translated for each step, because one row's steps may cover rows above or below it that
      // have moved.
      const sheet::Range range = mapped(map, QString::fromLatin1(f.range));
      switch (f.kind) {
        case F::merge: ws.merge(range); break;
        case F::center: ws.h_align(range, sheet::HAlign::Center); break;
        case F::general: ws.h_align(range, sheet::HAlign::General); break;
        case F::align_left: ws.h_align(range, sheet::HAlign::Left); break;
        // "@" is the spreadsheet's text format. It keeps an entry such as 3/1 from being turned
        // into a date when someone edits the cell.
        case F::text: ws.number_format(range, QStringLiteral("@")); break;
        case F::wrap: ws.wrap(range); break;
        case F::left: ws.border(range, sheet::Edge::Left); break;
        case F::right: ws.border(range, sheet::Edge::Right); break;
        case F::bottom: ws.border(range, sheet::Edge::Bottom); break;
        // Draws the lines between the rows of the range, so a range of a single row gets none.
        case F::inside: ws.border(range, sheet::Edge::InsideHorizontal); break;
        // Sets the first row of the range alone; `value` is the height, as in the 25 given for row
        // 23 of the first layout.
        case F::height: ws.row_height(range.first_row(), f.value); break;
        case F::bold: ws.bold(range); break;
      }
    }
  }
  return book;
}

const SheetLayout& fkar_sheet_layout() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference. C++ runs this initialisation once even if several threads arrive together.
  static const SheetLayout layout = build_fkar_layout();
  return layout;
}

// Registry number 1234 with decree number 5 gives "kararname-1234-5". No extension is added, and
// the same decree gives the same name each time.
QString decree_sheet_file_name(const schema::Fkar& scr) {
  return QStringLiteral("kararname-") + QString::number(scr.SIC_NUM) + u'-' + QString::number(scr.KNUM);
}

const SheetLayout& approval_sheet_layout() {
  // Kept apart from the other layout's static, so using one page does not build the other.
  static const SheetLayout layout = build_approval_layout();
  return layout;
}

QString approval_sheet_file_name(const schema::Fkar& scr) {
  // The different prefix keeps this page's name distinct from the plain decree sheet of the same
  // person and number.
  return QStringLiteral("olurlu_kararname-") + QString::number(scr.SIC_NUM) + u'-' + QString::number(scr.KNUM);
}

}  // namespace decrees
