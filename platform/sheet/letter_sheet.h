#pragma once
// A letter laid out on a sheet rather than in a document template.
#include <QString>

#include "platform/sheet/workbook.h"

namespace sheet {

// The opening of a letter laid out on a sheet: portrait, no margins, centred across,
// no grid, column A `column_a` wide, `fonts` in Times New Roman of `points`, the caption.
Worksheet& open_letter_sheet(Workbook& wb, const QString& caption, double points, double column_a = 11,
                             const char* fonts = "A1:O14");

}  // namespace sheet
