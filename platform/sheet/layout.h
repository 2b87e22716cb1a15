#pragma once
// Workbook layouts shipped as text (templates/): the program builds a workbook
// from the lines, then fills its named cells. One command per line, its values
// separated by "|":
//   page | portrait|landscape      margins | points      center      gridlines | on|off
//   font | range | name | size     bold | range          align | range | left|center|right
//   width | columns | width        height | rows | points merge | range
//   box | range (a frame)          line | range (a line under it)
//   text | cell | text             name | NAME | cell (a text or number field)
//   amount | NAME | cell (money, two decimals)    rate | NAME | cell (six decimals)
// Blank lines and lines starting with # are skipped. The layout file itself is
// only ever read: every form is a new workbook.
#include <QString>
#include <optional>

#include "platform/sheet/workbook.h"

namespace sheet {

// The workbook of a layout text. `what` names the layout in errors
// ("Bordro şablonu, satır 12: ...").
std::optional<Workbook> workbook_from_layout(const QString& layout_text, const QString& what, QString* error);
// The same from a file; an unreadable file is "<what> okunamadı: <path>".
std::optional<Workbook> workbook_from_layout_file(const QString& path, const QString& what, QString* error);

}  // namespace sheet
