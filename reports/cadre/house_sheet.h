#pragma once
// The house spreadsheet of the count-matrix reports: a title block (the
// university, the title, today's date as "d6") merged over the table's width,
// the group labels in row 4 and their positions in row 5 (the caption column
// merged over both), one row per matrix row from row 6 with the totals row
// last, then the fonts and borders over the rows written and the page setup.
// Ranges are lettered by text::excel_columns, so a sheet holds at most 90
// columns. The screens declare their texts, widths, pictures and alignments;
// the house order is the same for all.
#include <QDate>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "platform/sheet/workbook.h"
#include "reports/cadre/count_matrix.h"

namespace frame {
class Lookups;
}

namespace cadre {

struct HouseSheetDecl {
  QString university = QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ");
  QString title;
  QString caption;              // the workbook's caption; the title when empty
  QStringList group_labels;     // row 4, over each group's columns, the totals group's last
  QStringList position_labels;  // row 5, under them, one per column of a group
  // Column widths: the caption column, then ranges of row 1 with their widths
  // as the report gives them ("7,2"); every count column 3 when empty.
  sheet::Measure name_width = 15;
  std::vector<std::pair<QString, sheet::Measure>> widths;
  // The number picture of the count cells ("n5b": a text, blank for 0); when
  // empty the counts are numbers and zero cells are skipped.
  QString picture;
  // The program's alignment codes.
  int title_align = 3;                 // rows 1 and 2
  int date_align = 1;                  // row 3
  int label_align = -4108;             // row 4 (and row 5 unless set below)
  std::optional<int> position_align;   // row 5
  int data_align = 1;                  // the count cells
  double font_size = 6;
  std::optional<sheet::Orientation> orientation;
  QString left_footer;
  int layer = 0;
};

// Rows 1 to 3 the title block, 4 and 5 the labels, from row 6 one row per
// matrix row; a matrix without unit rows still gives the title block, the
// labels and the totals row.
sheet::Workbook house_sheet(const CountMatrix& m, const HouseSheetDecl& decl, const QDate& today);

// A count in a number picture ("n5b": blank for 0); a count wider than the
// picture is written whole.
QString picture_text(qint64 n, const QString& picture);

// The left footer of the sheets that carry it: the first three lines of the
// letter footer (code list 70), joined by three blanks, as the section's
// text: an "&" of the lines prints as itself.
QString letter_footer(frame::Lookups& lookups);

}  // namespace cadre
