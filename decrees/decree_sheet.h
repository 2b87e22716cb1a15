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

enum class SheetFormat { merge, center, general, align_left, text, wrap, left, right, bottom, inside, height };

struct SheetFormatStep {
  SheetFormat kind;
  const char* range;  // in layout rows, "A3:A31"; an end row that is absent is the last present row above it
  double value = 0;   // the height
};

// A sheet's cells are read from its own input: each decree form has its record.
template <class In>
struct BasicSheetCell {
  int column;  // 1 = A
  std::function<QString(const In&)> value;
};

template <class In>
struct BasicSheetRow {
  int row;  // in the layout
  std::vector<BasicSheetCell<In>> cells;
  std::vector<SheetFormatStep> formats;
  std::function<bool(const In&)> present = {};  // always when not set
};

// What a sheet sets before its rows.
struct SheetStyle {
  QString caption;
  QString font = QStringLiteral("Tahoma");
  double font_size = 8;
  double row_height = 18;
  const char* font_area = "A1:H50";
  const char* height_area = "A1:G50";
  std::vector<std::pair<const char*, double>> widths;  // column letter, width
};

template <class In>
struct BasicSheetLayout : SheetStyle {
  std::vector<BasicSheetRow<In>> rows;
};

using SheetCell = BasicSheetCell<DecreeSheetInput>;
using SheetRow = BasicSheetRow<DecreeSheetInput>;
using SheetLayout = BasicSheetLayout<DecreeSheetInput>;

// One layout row as the input fills it: whether it is present, and its texts by column.
struct FilledSheetRow {
  int row;
  bool present;
  std::vector<std::pair<int, QString>> cells;
  const std::vector<SheetFormatStep>* formats;
};
sheet::Workbook write_filled_sheet(const SheetStyle& style, const std::vector<FilledSheetRow>& rows);

// The rows of the layout that are present for this input, numbered on the sheet.
template <class In>
sheet::Workbook write_decree_sheet(const BasicSheetLayout<In>& layout, const In& in) {
  std::vector<FilledSheetRow> filled;
  filled.reserve(layout.rows.size());
  for (const BasicSheetRow<In>& r : layout.rows) {
    FilledSheetRow f{r.row, !r.present || r.present(in), {}, &r.formats};
    if (f.present)
      for (const BasicSheetCell<In>& c : r.cells) f.cells.emplace_back(c.column, c.value(in));
    filled.push_back(std::move(f));
  }
  return write_filled_sheet(layout, filled);
}


// The decree register's sheet.
const SheetLayout& fkar_sheet_layout();
// "kararname-" + registry number + "-" + decree number.
QString decree_sheet_file_name(const schema::Fkar& scr);

}  // namespace decrees
