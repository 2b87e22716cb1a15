#pragma once
// The count matrix printed (a heading band once, a band per row) and copied to
// a spreadsheet (a title block, the group labels over their columns, one sheet
// row per matrix row). The screens declare their texts, widths and the rows
// they print; the layout is the same for all.
#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/report/pages.h"
#include "platform/report/report.h"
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
  // Whether the totals lines count among a page's rows; when they do not, a
  // page filled by unit rows still breaks before them.
  bool totals_take_lines = true;

  // Lines of their own replacing the university and the title at the top.
  std::vector<std::pair<QString, Qt::Alignment>> head_lines;
  // A row above the group labels: a label over a run of groups (a title over its degrees).
  struct Span {
    QString label;
    int first_group = 0, last_group = 0;
  };
  std::vector<Span> spans;
  QString span_caption;     // left of the spans row
  QString label_caption;    // left of the group labels when there are spans
  // A row under the headers: a label over every column ("D", "B").
  QStringList position_labels;
  // Name columns in place of the one caption column: their header lines and
  // widths, and the text of each row; the totals captions stand in the first.
  struct NameColumn {
    QStringList header;
    int chars = 30;
  };
  std::vector<NameColumn> name_columns;
  std::function<QString(const CountMatrix&, int row, int name_column)> name_of;
  // The totals row printed as one line per position of the groups, each line
  // giving the group's total at that position: under its own column, or over
  // the group's whole width when `spread`.
  struct TotalsLine {
    QString caption;
    int position = 0;
    bool spread = false;
  };
  std::vector<TotalsLine> totals_lines;
  // A band after the last row: a text at the left and one at the right.
  QString footnote_left, footnote_right;

  report::Font font{QStringLiteral("Courier New"), 8};
  report::Mils char_mils = 90, gap_mils = 50;
  std::optional<QPageSize> paper;  // landscape A4 when unset
  QPageLayout::Orientation orientation = QPageLayout::Landscape;
};

// The pages: the heading band on page 1 (and after each forced break), then
// one band per row printed; landscape A4. A count wider than its cell is
// printed whole, reaching left over the gap.
report::Pages matrix_pages(const CountMatrix& m, const MatrixReportDecl& decl);

// Widths 3 for every column but `wide_group`'s and the totals group's, which take 4.
std::vector<int> cell_widths(const CountMatrix& m, int wide_group);

}  // namespace cadre
