#pragma once
// A range of a worksheet as a table of a letter, in place of copying it
// through the clipboard: the cells' texts, their merges, the lines on the
// cells' edges, the columns' widths in proportion and the font of the range's
// first cell. A text with empty cells on its right and no line between takes
// them over, as the sheet shows it spilling into them.
#include "platform/letter/letter.h"
#include "platform/sheet/workbook.h"

namespace letter {

// `text_width`: the width the table fills, in twentieths of a point (17 cm).
Table table_of_range(const sheet::Worksheet& ws, const sheet::Range& range, int text_width = 9638);

}  // namespace letter
