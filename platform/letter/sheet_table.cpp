/*
 * Walks the range row by row and turns each cell, merge or spilled text into one table cell with a
 * span, so the spans of a row add up to the range's columns. Column widths are scaled to the
 * wanted text width first, then each row is cut into cells from left to right. The sheet is only
 * read.
 */
#include "platform/letter/sheet_table.h"

#include <cmath>

namespace letter {

namespace {
// The width of a column the program left at its default, in characters.
constexpr double default_width = 8.43;
}  // namespace

Table table_of_range(const sheet::Worksheet& ws, const sheet::Range& range, int text_width) {
  Table t;
  const int r1 = range.first_row(), c1 = range.first_column(), r2 = range.last_row(), c2 = range.last_column();
  std::vector<double> chars;
  double total = 0;
  for (int c = c1; c <= c2; ++c) {
    const double w = ws.width_of(c);
    chars.push_back(w >= 0 ? w : default_width);
    total += chars.back();
  }
  // Widths are shares of the total: columns of 10 and 30 characters in 9638 become 2410 and 7229.
  // Each is rounded alone, so the sum may differ slightly from `text_width`. If all widths are 0,
  // the columns share it equally, which avoids a division by zero.
  for (double w : chars) t.widths.push_back(total > 0 ? int(std::lround(text_width * w / total)) : text_width / int(chars.size()));
  t.font = ws.font_name_at(r1, c1);
  t.size = ws.style_at(r1, c1).font_size;

  // The merge a cell lies in, clipped to the range.
  auto merge_of = [&](int row, int column) -> std::optional<sheet::Range> {
    for (const sheet::Range& m : ws.merges())
      if (m.contains(row, column))
        return sheet::Range(std::max(m.first_row(), r1), std::max(m.first_column(), c1), std::min(m.last_row(), r2),
                            std::min(m.last_column(), c2));
    return std::nullopt;
  };
  for (int row = r1; row <= r2; ++row) {
    auto& out = t.rows.emplace_back();
    for (int column = c1; column <= c2;) {
      const std::optional<sheet::Range> m = merge_of(row, column);
      const int first_row = m ? m->first_row() : row, last_row = m ? m->last_row() : row;
      // For an unmerged cell this may still grow below; it then fixes the span, the right edge and
      // the next column to visit.
      int last_column = m ? m->last_column() : column;
      // A text spills over the empty cells on its right up to the next line, as the sheet shows it;
      // a table cell would wrap it instead.
      if (!m && !ws.value(row, column).is_empty() && ws.style_at(row, column).h_align <= sheet::HAlign::Left)
        while (last_column < c2 && ws.value(row, last_column + 1).is_empty() && !merge_of(row, last_column + 1) &&
               ws.style_at(row, last_column).edges[3].style == sheet::LineStyle::None &&
               ws.style_at(row, last_column + 1).edges[0].style == sheet::LineStyle::None)
          ++last_column;
      TableCell cell;
      cell.span = last_column - column + 1;
      // Covered rows of a merge still get a cell with the same span but no text, which keeps every
      // row on the same grid.
      if (last_row > first_row) cell.join = row == first_row ? TableCell::Join::first : TableCell::Join::below;
      const sheet::Style first = ws.style_at(first_row, column);
      if (row == first_row) cell.text = ws.value(row, column).text();
      cell.bold = first.bold;
      cell.align = first.h_align == sheet::HAlign::Center ? TableCell::Align::center
                   : first.h_align == sheet::HAlign::Right ? TableCell::Align::right
                                                           : TableCell::Align::left;
      auto line = [](const sheet::Style& s, int side) { return s.edges[size_t(side)].style != sheet::LineStyle::None; };
      enum { left, top, bottom, right };
      cell.left = line(ws.style_at(row, column), left);
      cell.right = line(ws.style_at(row, last_column), right);
      // A line under or over any one covered column counts for the whole cell.
      for (int c = column; c <= last_column; ++c) {
        cell.top = cell.top || line(ws.style_at(row, c), top);
        cell.bottom = cell.bottom || line(ws.style_at(row, c), bottom);
      }
      out.push_back(cell);
      column = last_column + 1;
    }
  }
  return t;
}

}  // namespace letter
