/*
 * Turns a filled-in ListExport into a new workbook in one pass: fonts and page first, then column
 * widths, title lines, the header row with its edges and formats, and last the data rows. The
 * positions come from header_row() and first_data_row(), so two title lines put the header on row
 * 3 and the data from row 4 on. Later steps overlay earlier ones on the same cells, so the list's
 * font has to be set before the titles' size and bold.
 */
#include "platform/sheet/list_export.h"
#include "platform/text/pictures.h"

#include <algorithm>

namespace sheet {

Workbook ListExport::build() const {
  Workbook wb;
  Worksheet& ws = wb.sheet();
  // At least 1, so the ranges below stay valid for a list without columns.
  const int n = std::max(1, int(columns.size()));
  const int titles = int(title_lines.size());
  const int head = header_row();
  const int first = first_data_row();
  const int last = head + int(rows.size());  // the header row when there are no rows

  QString shown_caption = caption;
  // Goes backwards from the last title line to the first one with text, so an empty closing line
  // does not blank the caption.
  for (int t = titles - 1; t >= 0 && shown_caption.isEmpty(); --t) shown_caption = title_lines[t];
  wb.set_caption(shown_caption);
  // heads_font_only wins over font_rows_margin. With 10 data rows and a margin of 2 the font ends
  // at sheet row 12, counted from the top and not from the first data row.
  const int font_to = heads_font_only ? head : font_rows_margin >= 0 ? int(rows.size()) + font_rows_margin : last;
  const int font_across = font_columns > 0 ? font_columns : n;
  ws.font_name(Range(1, 1, std::max(1, font_to), font_across), font_name);
  ws.font_size(Range(1, 1, std::max(1, font_to), font_across), font_size);

  PageSetup& page = ws.page();
  page.orientation = orientation;
  page.top_margin = top_margin;
  page.bottom_margin = bottom_margin;
  page.left_margin = left_margin;
  page.right_margin = right_margin;
  page.center_horizontally = center_horizontally;
  page.center_vertically = center_vertically;
  // A list wider than the paper shrinks to its width, so no column runs past
  // the first page.
  page.fit_pages_wide = 1;
  page.center_footer = footer;
  ws.show_gridlines(false);

  for (int c = 0; c < int(columns.size()); ++c) ws.column_width(Range(1, c + 1), columns[c].width);

  const int boxed = bordered_width > 0 ? std::min(bordered_width, n) : n;
  const int data_boxed = data_outer_sides && data_box_width > 0 ? std::min(data_box_width, n) : boxed;
  const int merged = title_width > 0 ? title_width : n;
  const int title_font_to = title_font_columns > 0 ? title_font_columns : boxed;
  if (titles) {
    for (int t = 0; t < titles; ++t) {
      int row = t + 1;
      ws.row_height(row, title_row_height);
      const QString day = text::day_month_year(date);
      // The date gets its own cell only from column 2 on and inside the table; otherwise it is
      // appended to the last title line.
      const bool own_date_cell = row == titles && date.isValid() && date_column > 1 && date_column <= n;
      QString text = title_lines[t];
      if (!own_date_cell && row == titles && date.isValid()) text += QStringLiteral("  -  ") + day;
      if (own_date_cell) {
        // Done before the check for empty text, so a last line without text still shows its date.
        ws.h_align(Range(row, date_column), HAlign::Right);
        ws.set(row, date_column, day);
      }
      // A line that holds only the date is no title: nothing to merge or stress.
      if (text.isEmpty()) continue;
      if (title_bold) {
        ws.font_size(Range(row, 1, row, title_font_to), title_font_size);
        ws.bold(Range(row, 1, row, title_font_to));
      }
      // The merge stops left of the date's cell: with date_column 5 it covers columns 1 to 4 at
      // most.
      const int merged_to = own_date_cell ? std::min(merged, date_column - 1) : merged;
      if (merged_to > 1) ws.merge(Range(row, 1, row, merged_to));
      ws.h_align(Range(row, 1), HAlign::Center);
      ws.set(row, 1, text);
    }
    ws.border(Range(titles, 1, titles, title_rule_width > 0 ? std::min(title_rule_width, n) : boxed), Edge::Bottom);
  }

  ws.row_height(head, header_row_height);
  if (grid) {
    ws.borders(Range(head, 1, last, boxed));
  } else if (!side_edges) {
    ws.border(Range(head, 1, head, boxed), Edge::Bottom);
  } else {
    const int sides_to = header_sides_only || data_outer_sides ? head : last;
    const bool joined = std::any_of(columns.begin(), columns.end(), [](const ListColumn& c) { return c.joined; });
    ws.border(Range(head, 1, sides_to, boxed), Edge::Left);
    if (!joined) ws.border(Range(head, 1, sides_to, boxed), Edge::InsideVertical);
    // With joined columns the inner edges are drawn one by one, as left edges: of four columns
    // with the third joined, only 2 and 4 get one.
    for (int c = 2; joined && c <= boxed; ++c)
      if (c > int(columns.size()) || !columns[size_t(c - 1)].joined)
        ws.border(Range(head, c, sides_to, c), Edge::Left);
    ws.border(Range(head, 1, sides_to, boxed), Edge::Right);
    if (data_outer_sides && last > head) {
      ws.border(Range(first, 1, last, 1), Edge::Left);
      ws.border(Range(first, data_boxed, last, data_boxed), Edge::Right);
    }
    ws.border(Range(head, 1, head, boxed), Edge::Bottom);
  }
  for (int c = 0; c < int(columns.size()); ++c) {
    const ListColumn& col = columns[c];
    if (col.align != HAlign::General) ws.h_align(Range(head, c + 1, align_heads_only ? head : last, c + 1), col.align);
    // Without rows `last` is the header row, one above `first`, and there is no data range to
    // format.
    if (!col.number_format.isEmpty() && last >= first) ws.number_format(Range(first, c + 1, last, c + 1), col.number_format);
    ws.set(head, c + 1, col.header);
  }
  if (header_in_title_font) {
    ws.font_size(Range(head, 1, head, title_font_to), title_font_size);
    ws.bold(Range(head, 1, head, title_font_to));
  }
  // From here on the heading's alignment replaces the one its column gave it above.
  if (first_head_centred) ws.h_align(Range(head, 1), HAlign::Center);
  if (bold_centred_header) {
    ws.bold(Range(head, 1, head, n));
    ws.h_align(Range(head, 1, head, n), HAlign::Center);
  }

  if (rules_under_rows && last > first) ws.border(Range(first, 1, last, boxed), Edge::InsideHorizontal);
  if (data_row_height.value() && last >= first) ws.row_height(Range(first, 1, last, 1), data_row_height);
  for (int r = 0; r < int(rows.size()); ++r) {
    const auto& values = rows[r];
    for (int c = 0; c < int(values.size()); ++c)
      if (!values[c].is_empty()) ws.set(first + r, c + 1, values[c]);
  }
  // Closes the table under its last row; without rows that is the header row again.
  ws.border(Range(last, 1, last, data_boxed), Edge::Bottom);
  ws.select(Range(last + 1, 1));
  return wb;
}

}  // namespace sheet
