#pragma once
// The one-page decree sheets: a writer driven by a table of rows, so each sheet
// (the decree, its approval variant, the promotion sheet) is only its table.
// A table's rows are numbered by a fixed layout; rows that are absent for a
// decree (an optional line, an empty note) take no place, and every row below
// moves up, formats and ranges with it.
#include <QPointF>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/sheet/workbook.h"
#include "schema/catalogue.h"

namespace decrees {

// What a decree sheet is built from: the form's record and texts as they stand.
// `SCR` for the decree register, `decree` for the decrees with a before and an after state.
struct DecreeSheetInput {
  schema::Fkar SCR;
  schema::Ykar decree;
  // Main unit, sub-unit and department of the cadre unit, old then new.
  std::array<QString, 6> cadre_unit_texts;
  QString HIT_ADI, PGEN_ACI;
  QString PGEN_UNV, PGEN_ADI, POL_UNV, POL_ADI, P_RA;  // the login state's letter constants
  // The approval sheet's distribution letter: its signatory, whether P_RA is
  // printed above the approver's title, and the approval form's own fields.
  QString PON_ADI, PON_UNV;
  bool RA = false;
  QString ESAYI, EKONU, NER1, TXT1, TXT2, TARIH;
  std::array<QString, 7> AD, UN;  // initials block, slots 1..6
  QString RYD_UNV, RYD_ADI, PDB_UNV, PDB_ADI;
  int year = 0;  // the year of the blank signature dates
};

// left, right, bottom and inside are lines; align_left is the cell's alignment.
enum class SheetFormat { merge, center, general, align_left, text, wrap, left, right, bottom, inside, height, bold };

struct SheetFormatStep {
  SheetFormat kind;
  const char* range;  // in layout rows, "A3:A31"; an end row that is absent is the last present row above it
  double value = 0;   // the height
};

// A sheet's cells and rows over what it is built from (`In`).
template <class In>
struct SheetCellOf {
  int column;  // 1 = A
  // A text, or a number the sheet keeps as a number; an empty text writes nothing.
  std::function<sheet::CellValue(const In&)> value;
};

template <class In>
struct SheetRowOf {
  int row;  // in the layout
  std::vector<SheetCellOf<In>> cells;
  std::vector<SheetFormatStep> formats;
  std::function<bool(const In&)> present = {};  // always when not set
};

// What every decree sheet sets before its rows: font and row height over
// A1 to the last row, column widths.
struct SheetPage {
  QString caption;
  QString font = QStringLiteral("Tahoma");
  double font_size = 8;
  double row_height = 18;
  int last_row = 50;         // the font and the row height reach this row
  double left_margin = 0;    // in points; the other margins are 0
  // In place of A1:H and A1:G to the last row, where a sheet sets its own.
  const char* font_range = nullptr;
  const char* height_range = nullptr;
  std::optional<double> every_row_height;  // then rows 1 to 60 get this height
  std::vector<std::pair<const char*, double>> widths;  // column letter, width
  // A picture of the photo folder at a place and size in points; a file that
  // cannot be read leaves the sheet without it.
  QString logo;
  QPointF logo_at;
  double logo_width = 0, logo_height = 0;
};

template <class In>
struct SheetLayoutOf : SheetPage {
  std::vector<SheetRowOf<In>> rows;
};

using SheetCell = SheetCellOf<DecreeSheetInput>;
using SheetRow = SheetRowOf<DecreeSheetInput>;
using SheetLayout = SheetLayoutOf<DecreeSheetInput>;

// A layout row with its values for one input.
struct FilledSheetRow {
  int row;
  bool shown;
  std::vector<std::pair<int, sheet::CellValue>> cells;  // column, value
  const std::vector<SheetFormatStep>* formats;
};
sheet::Workbook write_filled_sheet(const SheetPage& page, const std::vector<FilledSheetRow>& rows);

// The rows of the layout that are present for this input, numbered on the sheet.
template <class In>
sheet::Workbook write_decree_sheet(const SheetLayoutOf<In>& layout, const In& in) {
  std::vector<FilledSheetRow> rows;
  rows.reserve(layout.rows.size());
  for (const SheetRowOf<In>& r : layout.rows) {
    FilledSheetRow f{r.row, !r.present || r.present(in), {}, &r.formats};
    if (f.shown)
      for (const SheetCellOf<In>& c : r.cells) f.cells.emplace_back(c.column, c.value(in));
    rows.push_back(std::move(f));
  }
  return write_filled_sheet(layout, rows);
}

// The decree register's sheet.
const SheetLayout& fkar_sheet_layout();
// "kararname-" + registry number + "-" + decree number.
QString decree_sheet_file_name(const schema::Fkar& scr);

// The approval register's sheet: the decree, its approval and, below a cut
// line, the distribution letter.
const SheetLayout& approval_sheet_layout();
// "olurlu_kararname-" + registry number + "-" + decree number.
QString approval_sheet_file_name(const schema::Fkar& scr);

// The approval sheets "PERSONEL HAREKETLERİ ONAYI" of the decrees with a
// before and an after state, the academic and the administrative one.
const SheetLayout& academic_approval_layout();
const SheetLayout& administrative_approval_layout();
sheet::Workbook approval_sheet(bool administrative, const DecreeSheetInput& in);
// prefix ("yakkar-", "yidkar-") + registry number + "-" + decree number.
QString approval_sheet_file_name(const QString& prefix, const schema::Ykar& decree);

}  // namespace decrees
