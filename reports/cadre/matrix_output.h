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
#include "reports/cadre/house_sheet.h"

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
  // A ruled table's page break: after this many rows the page ends and the
  // heading band comes again on the next; 0 leaves the breaks to the pages.
  int rows_per_page = 0;
};

// The pages: the heading band on page 1 (and after each forced break), then
// one band per row printed; landscape A4. A count wider than its cell is
// printed whole, reaching left over the gap.
report::Pages matrix_pages(const CountMatrix& m, const MatrixReportDecl& decl);

// Widths 3 for every column but `wide_group`'s and the totals group's, which take 4.
std::vector<int> cell_widths(const CountMatrix& m, int wide_group);

}  // namespace cadre
