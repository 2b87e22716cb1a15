#pragma once
// The page set-up each list screen's sheet gives itself: caption, orientation,
// margins, centring and the columns the list's font covers, as data by the
// screen's procedure name, applied to the house list export.
#include <QString>

#include "platform/sheet/list_export.h"

namespace person {

struct ListSheetSetup {
  const char* procedure;
  const char* caption;  // "%1" stands for the unit's name; empty: the sheet's own title
  sheet::Orientation orientation;
  double left_margin = 0, right_margin = 0;
  bool center_horizontally = false, center_vertically = false;
  int font_columns = 0;     // the list's font from column A to this one; 0: over the list's columns
  int fixed_font_rows = 0;  // the font over this many rows whatever the list holds; 0: the list's rows
};

// The set-up of a procedure's sheet, or nullptr when it has none.
const ListSheetSetup* list_sheet_setup(const QString& procedure);

// `list`, its rows given, set up as `setup` says; `unit_name` fills a caption that names the unit.
void apply_sheet_setup(sheet::ListExport& list, const ListSheetSetup& setup, const QString& unit_name = {});

}  // namespace person
