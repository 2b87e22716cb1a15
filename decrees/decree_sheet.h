#pragma once
// The one-page decree sheets: a writer driven by a table of rows, so each sheet
// (the decree, its approval variant, the promotion sheet) is only its table.
// A table's rows are numbered by a fixed layout; rows that are absent for a
// decree (an optional line, an empty note) take no place, and every row below
// moves up, formats and ranges with it.
#include <QString>
#include <array>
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
  // The approval sheet's distribution letter: its signatory, whether P_RA is
  // printed above the approver's title, and the approval form's own fields.
  QString PON_ADI, PON_UNV;
  bool RA = false;
  QString ESAYI, EKONU, NER1, TXT1, TXT2, TARIH;
  std::array<QString, 7> AD, UN;  // initials block, slots 1..6
};

enum class SheetFormat { merge, center, general, text, wrap, left, right, bottom, inside, height };

struct SheetFormatStep {
  SheetFormat kind;
  const char* range;  // in layout rows, "A3:A31"; an end row that is absent is the last present row above it
  double value = 0;   // the height
};

struct SheetCell {
  int column;  // 1 = A
  std::function<QString(const DecreeSheetInput&)> value;
};

struct SheetRow {
  int row;  // in the layout
  std::vector<SheetCell> cells;
  std::vector<SheetFormatStep> formats;
  std::function<bool(const DecreeSheetInput&)> present = {};  // always when not set
};

struct SheetLayout {
  QString caption;
  QString font = QStringLiteral("Tahoma");
  double font_size = 8;
  double row_height = 18;
  int last_row = 50;         // the font and the row height reach this row
  double left_margin = 0;    // in points; the other margins are 0
  std::vector<std::pair<const char*, double>> widths;  // column letter, width
  std::vector<SheetRow> rows;
};

// The rows of the layout that are present for this input, numbered on the sheet.
sheet::Workbook write_decree_sheet(const SheetLayout& layout, const DecreeSheetInput& in);

// The decree register's sheet.
const SheetLayout& fkar_sheet_layout();
// "kararname-" + registry number + "-" + decree number.
QString decree_sheet_file_name(const schema::Fkar& scr);

// The approval register's sheet: the decree, its approval and, below a cut
// line, the distribution letter.
const SheetLayout& approval_sheet_layout();
// "olurlu_kararname-" + registry number + "-" + decree number.
QString approval_sheet_file_name(const schema::Fkar& scr);

}  // namespace decrees
