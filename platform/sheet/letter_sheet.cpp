/*
 * Prepares the workbook's sheet as a letter page and returns the reference wb.sheet() gave, so the
 * caller goes on to fill that same sheet of `wb`.
 */
#include "platform/sheet/letter_sheet.h"

namespace sheet {

Worksheet& open_letter_sheet(Workbook& wb, const QString& caption, double points, double column_a, const char* fonts) {
  Worksheet& s = wb.sheet();
  s.page().orientation = Orientation::Portrait;
  s.show_gridlines(false);
  s.page().set_margins(0);
  s.page().center_horizontally = true;
  s.page().center_vertically = false;
  s.column_width("A1", column_a);
  wb.set_caption(caption);
  s.font_name(fonts, QStringLiteral("Times New Roman"));
  s.font_size(fonts, points);
  return s;
}

}  // namespace sheet
