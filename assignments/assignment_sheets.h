#pragma once
// The assignment lists as sheets: one sheet row per person (single-line) or two
// (double-line), each layout a table of columns, under the common heading of
// the assignment lists. Other lists of assignments give their own column table.
#include <QDate>
#include <functional>
#include <vector>

#include "assignments/grv.h"
#include "platform/sheet/workbook.h"

namespace assignments {

using PersonCell = std::function<sheet::CellValue(const AssignmentPerson&)>;

struct SheetColumn {
  sheet::Measure width;
  QString head1, head2;
  PersonCell line1, line2;  // line2 only in a double-line layout
  sheet::HAlign align1 = sheet::HAlign::Left, align2 = sheet::HAlign::Left;
};

struct SheetLayout {
  std::vector<SheetColumn> columns;  // the last one is the closing narrow column
  bool double_line = false;
  int merged = 0;  // columns merged by the heading rows
  // The last column framed on both sides (no closing narrow column): the font,
  // the first heading row's centring and the second's left edges reach the
  // column past it, the font ends on the last person row, the date stands right.
  bool closed_last = false;
  // Of an open layout: the font's last column (0: every column) and the last column
  // the first heading row centres (0: all but the closing one).
  int font_columns = 0;
  int centred_heading = 0;
  int font_rows_past = 1;  // rows past the last person row the font covers
};

SheetLayout single_line_layout();
SheetLayout double_line_layout();
// The persons of one assignment: two rows a person, the full name on the first.
SheetLayout person_list_layout();

// The list of the rows in the layout, headed "GÖREVLENDİRME LİSTESİ" or `caption`.
sheet::Workbook assignment_sheet(const SheetLayout& layout, const std::vector<AssignmentPerson>& rows,
                                 const QDate& today, const QString& caption = QStringLiteral("GÖREVLENDİRME LİSTESİ"));

// The opening of every assignment list: landscape, no margins, no grid, the caption,
// the university's line and the caption over the first `merged` columns, centred.
sheet::Worksheet& open_list_sheet(sheet::Workbook& wb, const QString& caption, int merged);

// "grv_liste1" or "grv_liste2".
QString assignment_sheet_name(bool double_line);

}  // namespace assignments
