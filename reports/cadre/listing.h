#pragma once
// The printed lists of the report screens: a heading (the university's line,
// the report's own lines, the date and a rule) and then one line of texts per
// row, each text at its column and cut to its width in characters.
#include <QDate>
#include <QStringList>
#include <vector>

#include "platform/report/report.h"
#include "reports/cadre/report_frame.h"

class QGridLayout;

namespace cadre {

// A4 portrait, "MS Sans Serif" 8.
report::Report listing_report();

// With `day` invalid no date is printed. `width`: the page body's, A4 portrait's when 0.
report::Band listing_heading(const QStringList& lines, const QDate& day, report::Mils width = 0);
// The same under a university line of the report's own ("T.C.  VELMORA  ÜNİVERSİTESİ" above).
report::Band listing_heading(const QString& university_line, const QStringList& lines, const QDate& day,
                             report::Mils width = 0);

struct ListingCell {
  int column = 0;  // characters from the left margin
  int chars = 0;   // the text is cut to this many; 0 leaves it whole
  QString text;
};
report::Band listing_line(const std::vector<ListingCell>& cells);
// Makes `line` (empty, or filled here before) that line again for the next row: a
// list of thousands of rows refills one band rather than building its items anew.
void refill_listing_line(report::Band& line, const std::vector<ListingCell>& cells);
// The same line of field items for report::paged_list: `text` names the row
// value a cell prints, `chars` the room it has.
report::Band listing_field_line(const std::vector<ListingCell>& cells);

// The window of a printed list: variant A without the frame's own choices
// and status line; the list declares its choices as its own control.
ReportDecl listing_decl(const QString& procedure, const QString& title);
// A row of such choices under the last one of `grid`: the caption, then one control or two side by side.
void add_choice_row(QGridLayout* grid, const QString& caption, QWidget* first, QWidget* second = nullptr);

// A count or code with leading zeros to two digits; longer ones whole.
QString two_digits(qint64 n);

}  // namespace cadre
