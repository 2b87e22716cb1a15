/*
 * Writes a count matrix as a one-sheet workbook, with the texts, widths and alignments of a
 * declaration. Matrix column c lands in sheet column c + 2 and matrix row r in sheet row r + 6,
 * and the formatted ranges follow from the same offsets. Nothing is summed here, so the matrix
 * must have its totals before it comes in.
 */
#include "reports/cadre/house_sheet.h"

#include "frame/lookups.h"
#include "platform/text/pictures.h"
#include "platform/text/turkish.h"

namespace cadre {

namespace {

QString address(int row, int column) { return text::excel_columns(column) + QString::number(row); }
QString range_text(int r1, int c1, int r2, int c2) { return address(r1, c1) + QLatin1Char(':') + address(r2, c2); }

}  // namespace

QString picture_text(qint64 n, const QString& picture) {
  const QString shown = text::format_picture(n, picture).trimmed();
  if (n == 0) return shown;  // a blank-zero picture leaves it empty
  // Plain digits replace a formatted text that does not hold them in one run. A picture that shows
  // 1234 as "1.234" would thus lose its separator here.
  return shown.contains(QString::number(n)) ? shown : QString::number(n);
}

sheet::Workbook house_sheet(const CountMatrix& m, const HouseSheetDecl& decl, const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  // One caption column and five heading rows are added: 20 count columns and 10 matrix rows, the
  // totals row among them, fill A1 to U15.
  const int last_column = m.columns() + 1;
  const int last_row = m.rows() + 5;
  const auto range = range_text;
  auto align = [&](const QString& r, int code) {
    // A code without a matching alignment leaves the range as it was.
    if (auto a = sheet::h_align_from_code(code)) ws.h_align(r, *a);
  };

  book.set_caption(decl.caption.isEmpty() ? decl.title : decl.caption);
  if (decl.orientation) ws.page().orientation = *decl.orientation;
  for (int row = 1; row <= 3; ++row) ws.merge(range(row, 1, row, last_column));
  ws.merge("A4:A5");
  ws.column_width("A1", decl.name_width);
  if (decl.widths.empty()) ws.column_width(range(1, 2, 1, last_column), 3);
  for (const auto& [columns, width] : decl.widths) ws.column_width(columns, width);
  ws.set(1, 1, decl.university);
  ws.set(2, 1, decl.title);
  ws.set(3, 1, text::report_date(today));
  align("A1", decl.title_align);
  align("A2", decl.title_align);
  align("A3", decl.date_align);
  const int g = m.shape().group_size;
  // The loop runs one past the title groups to reach the totals group. With two columns a group,
  // group 3 starts at matrix column 6, sheet column 8, and merges H4:I4. A group without a
  // declared label gets an empty one.
  for (int group = 0; group <= m.shape().groups; ++group) {
    const int first = m.column(group, 0) + 2;
    if (g > 1) ws.merge(range(4, first, 4, first + g - 1));
    ws.set(4, first, decl.group_labels.value(group));
    align(address(4, first), decl.label_align);
  }
  align(range(6, 2, last_row, last_column), decl.data_align);
  ws.font_name(range(1, 1, last_row, last_column), QStringLiteral("Tahoma"));
  ws.font_size(range(1, 1, last_row, last_column), decl.font_size);
  ws.borders(range(4, 1, last_row, last_column));
  for (int c = 0; c < m.columns(); ++c) {
    if (!decl.position_labels.isEmpty()) ws.set(5, c + 2, decl.position_labels.value(c % g));
    align(address(5, c + 2), decl.position_align.value_or(decl.label_align));
  }
  for (int row = 0; row < m.rows(); ++row) {
    ws.set(row + 6, 1, m.caption(row).left(30));
    for (int c = 0; c < m.columns(); ++c) {
      const qint64 n = m.at(row, c, decl.layer);
      if (n == 0) continue;
      if (decl.picture.isEmpty())
        ws.set(row + 6, c + 2, n);
      else
        ws.set(row + 6, c + 2, picture_text(n, decl.picture));
    }
  }
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = ws.page().center_vertically = true;
  ws.page().left_footer = decl.left_footer;
  return book;
}

QString letter_footer(frame::Lookups& lookups) {
  // The first line keeps its leading blanks and loses only those at its end; the other two are
  // trimmed on both sides.
  QString first = lookups.code_text(1, 70, 1);
  while (first.endsWith(QLatin1Char(' '))) first.chop(1);
  return sheet::section_text(first + QStringLiteral("   ") + lookups.code_text(1, 70, 2).trimmed() + QStringLiteral("   ") +
                             lookups.code_text(1, 70, 3).trimmed());
}

}  // namespace cadre
