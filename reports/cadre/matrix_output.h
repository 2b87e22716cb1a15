#pragma once
// The count matrix printed (a heading band once, a band per row) and copied to
// a spreadsheet (a title block, the group labels over their columns, one sheet
// row per matrix row). The screens declare their texts, widths and the rows
// they print; the layout is the same for all.
#include <QDate>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/report/pages.h"
#include "platform/sheet/workbook.h"
#include "reports/cadre/count_matrix.h"

namespace cadre {

struct MatrixReportDecl {
  QString university = QStringLiteral("T.C.  VELMORA  ÜNİVERSİTESİ");
  QString title;
  QString axis_caption = QStringLiteral("AKADEMİK ÜNVANLAR............... :");
  QString name_caption = QStringLiteral("ANA BİRİM ADI ");
  QStringList group_labels;   // one per group, the totals group's last
  QStringList group_headers;  // under each label
  int name_chars = 30;
  std::vector<int> cell_chars;  // the width of each column in characters
  int layer = 0;
  // The rows printed, the totals row among them; every row when unset.
  std::function<bool(const CountMatrix&, int row)> prints_row;
};

// The pages: the heading band on page 1, then one band per row printed;
// landscape A4.
report::Pages matrix_pages(const CountMatrix& m, const MatrixReportDecl& decl);

// Widths 3 for every column but `wide_group`'s and the totals group's, which take 4.
std::vector<int> cell_widths(const CountMatrix& m, int wide_group);

struct MatrixSheetDecl {
  QString university = QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ");
  QString title;
  QStringList group_labels;    // row 4, over each group's columns
  QStringList position_labels; // row 5, under them, one per column of a group
  // Column widths: the name column, then ranges of row 1 with their widths.
  sheet::Measure name_width = 15;
  std::vector<std::pair<QString, sheet::Measure>> widths;  // {"B1:U1", 3} when empty
  // The program's alignment codes.
  int title_align = 3;     // rows 1 and 2
  int date_align = 1;      // row 3
  int label_align = -4108; // rows 4 and 5
  double font_size = 6;
  QString left_footer;
  int layer = 0;
};

// Row 1 the university, 2 the title, 3 the date; rows 4 and 5 the labels; from
// row 6 one row per matrix row, the totals row last; 0 leaves a cell empty.
sheet::Workbook matrix_workbook(const CountMatrix& m, const MatrixSheetDecl& decl, const QDate& today);

}  // namespace cadre
