#include "platform/sheet/list_export.h"

namespace sheet {

Workbook ListExport::build() const {
  Workbook wb;
  Worksheet& ws = wb.sheet();
  const int n = std::max(1, int(columns.size()));
  const int titles = int(title_lines.size());
  const int head = header_row();
  const int first = first_data_row();
  const int last = head + int(rows.size());  // the header row when there are no rows

  wb.set_caption(!caption.isEmpty() ? caption : titles ? title_lines.back() : QString());
  ws.font_name(Range(1, 1, last, n), font_name);
  ws.font_size(Range(1, 1, last, n), font_size);

  PageSetup& page = ws.page();
  page.orientation = orientation;
  page.set_margins(0);
  page.center_horizontally = true;
  // A list wider than the paper shrinks to its width: the title is centred over
  // every column and would otherwise run past the first page.
  page.fit_pages_wide = 1;
  page.center_footer = footer;
  ws.show_gridlines(false);

  for (int c = 0; c < int(columns.size()); ++c) ws.column_width(Range(1, c + 1), columns[c].width);

  if (titles) {
    ws.font_size(Range(1, 1, titles, n), title_font_size);
    ws.bold(Range(1, 1, titles, n));
    for (int t = 0; t < titles; ++t) {
      int row = t + 1;
      ws.row_height(row, title_row_height);
      const bool own_date_cell = row == titles && date.isValid() && date_column > 1 && date_column <= n;
      const int merged_to = own_date_cell ? date_column - 1 : n;
      if (merged_to > 1) ws.merge(Range(row, 1, row, merged_to));
      ws.h_align(Range(row, 1), HAlign::Center);
      QString text = title_lines[t];
      const QString day = date.toString(QStringLiteral("dd/MM/yyyy"));
      if (own_date_cell) {
        ws.h_align(Range(row, date_column), HAlign::Right);
        ws.set(row, date_column, day);
      } else if (row == titles && date.isValid()) {
        text += QStringLiteral("  -  ") + day;
      }
      ws.set(row, 1, text);
    }
    ws.border(Range(titles, 1, titles, n), Edge::Bottom);
  }

  ws.row_height(head, header_row_height);
  ws.border(Range(head, 1, last, n), Edge::Left);
  ws.border(Range(head, 1, last, n), Edge::InsideVertical);
  ws.border(Range(head, 1, last, n), Edge::Right);
  ws.border(Range(head, 1, head, n), Edge::Bottom);
  for (int c = 0; c < int(columns.size()); ++c) {
    const ListColumn& col = columns[c];
    if (col.align != HAlign::General) ws.h_align(Range(head, c + 1, last, c + 1), col.align);
    if (!col.number_format.isEmpty() && last >= first) ws.number_format(Range(first, c + 1, last, c + 1), col.number_format);
    ws.set(head, c + 1, col.header);
  }

  for (int r = 0; r < int(rows.size()); ++r) {
    const auto& values = rows[r];
    for (int c = 0; c < int(values.size()); ++c)
      if (!values[c].is_empty()) ws.set(first + r, c + 1, values[c]);
  }
  ws.border(Range(last, 1, last, n), Edge::Bottom);
  ws.select(Range(last + 1, 1));
  return wb;
}

}  // namespace sheet
