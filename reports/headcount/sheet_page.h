#pragma once
// The page of the headcount lists' sheets: the workbook's caption, the paper
// turned as given, no gridlines, no margins, centred across or not, never down.
#include <QString>

#include "platform/sheet/workbook.h"

namespace headcount {

inline sheet::Worksheet& sheet_page(sheet::Workbook& book, const QString& caption, sheet::Orientation orientation,
                                    bool centred) {
  sheet::Worksheet& ws = book.sheet(1);
  book.set_caption(caption);
  ws.page().orientation = orientation;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = centred;
  ws.page().center_vertically = false;
  return ws;
}

// The lists' font over the range the sheet fills (Tahoma 7).
inline void list_font(sheet::Worksheet& ws, const sheet::Range& range) {
  ws.font_name(range, QStringLiteral("Tahoma"));
  ws.font_size(range, 7);
}

}  // namespace headcount
