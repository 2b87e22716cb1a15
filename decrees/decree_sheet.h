#pragma once
// The one-page decree sheets: a writer driven by a table of rows, so each sheet
// (the decree, its approval variant, the promotion sheet) is only its table.
// A table's rows are numbered by a fixed layout; rows that are absent for a
// decree (an optional line, an empty note) take no place, and every row below
// moves up, formats and ranges with it.
#include <QString>
#include <functional>
#include <vector>

#include "platform/sheet/workbook.h"
#include "schema/catalogue.h"

namespace decrees {

// What a decree sheet is built from: the form's record and texts as they stand.
struct DecreeSheetInput {
  schema::Fkar SCR;
  QString HIT_ADI, PGEN_ACI;
  QString PGEN_UNV, PGEN_ADI, POL_UNV, POL_ADI, P_RA;  // the login state's letter constants
};

// left, right, bottom and inside are lines; align_left is the cell's alignment.
enum class SheetFormat { merge, center, general, align_left, text, wrap, left, right, bottom, inside, height };

struct SheetFormatStep {
  SheetFormat kind;
  const char* range;  // in layout rows, "A3:A31"; an end row that is absent is the last present row above it
  double value = 0;   // the height
};

// A sheet's cells and rows over what it is built from (`In`).
template <class In>
struct SheetCellOf {
  int column;  // 1 = A
  std::function<QString(const In&)> value;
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
  int last_row = 50;
  std::vector<std::pair<const char*, double>> widths;  // column letter, width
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
  std::vector<std::pair<int, QString>> cells;  // column, value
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

}  // namespace decrees
