/*
 * Prints a filled count matrix as report pages laid out by a declaration. The horizontal places of
 * the name and count columns are fixed first, and both the heading and the rows are set on them.
 * The heading is built once and printed again whenever the declared number of rows fills a page.
 * Each row waits until the next one is ready, so that totals lines can be joined to the row before
 * them.
 */
#include "reports/cadre/matrix_output.h"

#include "platform/report/report.h"
#include "platform/text/pictures.h"

namespace cadre {

namespace {

// A line of the report's fixed-pitch font; a character's width and the room between columns
// are the declaration's own.
constexpr report::Mils line_height = 170;

}  // namespace

// Widths are in characters: 3 for a count, 4 in the totals group and in `wide_group`; a group out
// of range, such as -1, widens none. Three groups of two with wide group 1 give 3, 3, 4, 4, 3, 3,
// 4, 4.
std::vector<int> cell_widths(const CountMatrix& m, int wide_group) {
  std::vector<int> out(size_t(m.columns()), 3);
  for (int p = 0; p < m.shape().group_size; ++p) {
    if (wide_group >= 0 && wide_group < m.shape().groups) out[size_t(m.column(wide_group, p))] = 4;
    out[size_t(m.column(m.shape().groups, p))] = 4;
  }
  return out;
}

report::Pages matrix_pages(const CountMatrix& m, const MatrixReportDecl& decl) {
  using report::text_item;
  report::Report r;
  if (decl.paper) r.page.paper = *decl.paper;
  r.page.orientation = decl.orientation;
  r.font = decl.font;
  report::Font bold = decl.font;
  bold.bold = true;
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  const Qt::Alignment centre = Qt::AlignCenter;
  const report::Mils char_width = decl.char_mils, column_gap = decl.gap_mils;

  // The name columns, then the cells left to right.
  std::vector<MatrixReportDecl::NameColumn> names = decl.name_columns;
  // There is thus at least one name column, which the later uses of names.front() rely on.
  if (names.empty()) names.push_back({{decl.name_caption}, decl.name_chars});
  std::vector<report::Mils> name_x;
  report::Mils at = 0;
  for (const auto& n : names) {
    name_x.push_back(at);
    at += n.chars * char_width + column_gap;
  }
  // The gap after the last name column is not part of the names. Columns of 5 and 20 characters at
  // 60 mils with gaps of 30 start at 0 and 330, the names are 1530 wide and the first count starts
  // at 1560.
  const report::Mils name_width = at - column_gap;
  // The totals group's columns left out when the declaration says so.
  const int shown = decl.totals_group ? m.columns() : m.column(m.shape().groups, 0);
  // This is the last group to print and not a number of groups: the totals group has the index
  // m.shape().groups.
  const int shown_groups = decl.totals_group ? m.shape().groups : m.shape().groups - 1;
  // Columns that are not shown keep the place 0, so nothing may be drawn in them. The declaration
  // must give a width for every column that is shown.
  std::vector<report::Mils> x(size_t(m.columns()));
  for (int c = 0; c < shown; ++c) {
    x[size_t(c)] = at;
    at += decl.cell_chars.at(size_t(c)) * char_width + column_gap;
  }
  const report::Mils width = at;
  auto cell_rect = [&](int c, report::Mils top) { return QRect(x[size_t(c)], top, decl.cell_chars.at(size_t(c)) * char_width, line_height); };
  // The span reaches one gap beyond its last column, which gives a label more room than the counts
  // under it.
  auto group_span = [&](int first_group, int last_group, report::Mils top) {
    const int first = m.column(first_group, 0), last = m.column(last_group, m.shape().group_size - 1);
    return QRect(x[size_t(first)], top, x[size_t(last)] + decl.cell_chars.at(size_t(last)) * char_width - x[size_t(first)] + column_gap,
                 line_height);
  };

  report::Band heading;
  report::Mils y = 0;
  // Declared head lines replace the university, the title and the subtitle together, each with its
  // own alignment.
  if (decl.head_lines.empty()) {
    heading.items.push_back(text_item(QRect(0, 0, width, line_height), decl.university, bold, centre));
    heading.items.push_back(text_item(QRect(0, line_height, width, line_height), decl.title, bold, centre));
    y = 2 * line_height;
    if (!decl.subtitle.isEmpty()) {
      heading.items.push_back(text_item(QRect(0, y, width, line_height), decl.subtitle, bold, centre));
      y += line_height;
    }
    y += 60;
  } else {
    for (const auto& [text, align] : decl.head_lines) {
      heading.items.push_back(text_item(QRect(0, y, width, line_height), text, bold, align));
      y += line_height;
    }
    y += 60;
  }
  // Under the standard title block this line keeps its place even when the caption is empty; under
  // declared head lines an empty caption takes no room.
  if (!decl.axis_caption.isEmpty() || decl.head_lines.empty()) {
    heading.items.push_back(text_item(QRect(0, y, width, line_height), decl.axis_caption, bold));
    y += line_height;
  }
  y += 60;
  const report::Mils table_top = y;
  if (!decl.spans.empty()) {
    heading.items.push_back(text_item(QRect(0, y, name_width, line_height), decl.span_caption, bold));
    for (const auto& s : decl.spans)
      if (s.first_group >= 0 && s.first_group <= s.last_group && s.last_group <= shown_groups)
        heading.items.push_back(text_item(group_span(s.first_group, s.last_group, y), s.label, bold, centre));
    y += line_height;
  }
  const int g = m.shape().group_size;
  const report::Mils labels_row = y;
  if (!decl.spans.empty()) heading.items.push_back(text_item(QRect(0, y, name_width, line_height), decl.label_caption, bold));
  if (!decl.header_caption.isEmpty())
    heading.items.push_back(text_item(QRect(0, y + line_height, name_width, line_height), decl.header_caption, bold));
  for (int group = 0; group <= shown_groups; ++group) {
    const QRect span = group_span(group, group, y);
    heading.items.push_back(text_item(span, decl.group_labels.value(group), bold, centre));
    if (!decl.group_headers.isEmpty())
      heading.items.push_back(text_item(span.translated(0, line_height), decl.group_headers.value(group), r.font, centre));
  }
  // Group headers and the header caption share the second label line, so either of them is enough
  // to make room for it.
  y += decl.group_headers.isEmpty() && decl.header_caption.isEmpty() ? line_height : 2 * line_height;
  report::Mils names_top = labels_row;
  if (!decl.position_labels.isEmpty()) {
    names_top = y;
    for (int c = 0; c < shown; ++c)
      heading.items.push_back(text_item(cell_rect(c, y), decl.position_labels.value(c % g), r.font, centre));
    y += line_height;
  }
  // Declared name columns head the whole table; the one caption column stands by the last label row.
  if (!decl.name_columns.empty()) names_top = table_top;
  for (size_t n = 0; n < names.size(); ++n)
    for (int l = 0; l < names[n].header.size(); ++l)
      heading.items.push_back(text_item(QRect(name_x[n], names_top + l * line_height, names[n].chars * char_width, line_height),
                                        names[n].header[l], bold));
  // A name header taller than the label rows pushes the rule down. The first name column's header
  // is the one measured, so none of the others may have more lines.
  y = std::max(y, names_top + report::Mils(names.front().header.size()) * line_height);
  heading.items.push_back(report::line_item(QRect(0, y + 40, width, 0)));
  heading.height = y + line_height;

  report::Composer composer(r);
  composer.print(heading);
  report::Band band;
  band.height = line_height;
  int on_page = 0;
  // Adds to the shared band, so it is to be called only while a line is being filled. A count
  // whose text is empty adds no item.
  auto count_text = [&](qint64 n, QRect rect) {
    const QString text = cell_text(n);
    if (text.isEmpty()) return;
    // Printed whole: a wide count reaches left over the gap.
    if (text.size() * char_width > rect.width()) rect.setLeft(rect.right() - int(text.size()) * char_width);
    band.items.push_back(text_item(rect, text, {}, right));
  };
  // The last row's band is held until the next line comes: the totals lines join
  // it, so a page break never leaves them alone on a page of their own.
  report::Band held;
  bool holding = false;
  auto release = [&] {
    if (holding) composer.print(held);
    holding = false;
  };
  // `fill` writes one line into the band. `takes_line` says whether it counts towards the rows of
  // the page, `with_previous` whether it is joined to the held row.
  auto line = [&](bool takes_line, bool with_previous, const std::function<void()>& fill) {
    // With `rows_per_page` at 0 no page is ended here. With 30, the 31st counted line first lets
    // the held 30th row out, because that still belongs to the old page, and then starts a new
    // page under the same heading.
    if (decl.rows_per_page > 0 && on_page == decl.rows_per_page) {
      release();
      composer.end_page();
      composer.print(heading);
      on_page = 0;
    }
    if (takes_line) ++on_page;
    band.items.clear();
    fill();
    if (with_previous && holding) {
      // The items are moved down by the height already held, so several totals lines stack up: a
      // row with two of them becomes one band 510 high. That band stays held, ready for a further
      // line.
      for (report::Item item : band.items) {
        item.rect.translate(0, held.height);
        held.items.push_back(std::move(item));
      }
      held.height += band.height;
      return;
    }
    release();
    // The band is copied because the next call clears and fills it again.
    held = band;
    holding = true;
  };
  for (int row = 0; row < m.rows(); ++row) {
    // A row left out here uses up none of the page's lines. The totals row is put to the same
    // test.
    if (decl.prints_row && !decl.prints_row(m, row)) continue;
    const bool totals = row == m.totals_row();
    // Declared totals lines take the place of the one totals row. Each prints the same position of
    // every group, for instance one line for the filled counts and one for the empty, in its own
    // column or across the group's whole width.
    if (totals && !decl.totals_lines.empty()) {
      for (const auto& t : decl.totals_lines)
        line(decl.totals_take_lines, true, [&] {
          band.items.push_back(text_item(QRect(0, 0, names.front().chars * char_width, line_height), t.caption));
          for (int group = 0; group <= shown_groups; ++group) {
            const int c = m.column(group, t.position);
            count_text(m.at(row, c, decl.layer), t.spread ? group_span(group, group, 0).adjusted(0, 0, -column_gap, 0) : cell_rect(c, 0));
          }
        });
      continue;
    }
    line(!totals || decl.totals_take_lines, totals, [&] {
      for (size_t n = 0; n < names.size(); ++n) {
        // The totals caption stands in the first name column and the others stay blank; `name_of`
        // is asked only about unit rows.
        const QString name = totals ? (n == 0 ? m.caption(row) : QString())
                             : decl.name_of ? decl.name_of(m, row, int(n))
                                            : m.caption(row);
        band.items.push_back(text_item(QRect(name_x[n], 0, names[n].chars * char_width, line_height), name.left(names[n].chars)));
      }
      for (int c = 0; c < shown; ++c) count_text(m.at(row, c, decl.layer), cell_rect(c, 0));
    });
  }
  // The last row, with the totals joined to it, is still held when the loop ends and would not be
  // printed without this.
  release();
  // The texts stand on the second line of the band, which leaves a blank line under the table.
  // Both have the full width, one set to the left and one to the right, so long ones can meet.
  if (!decl.footnote_left.isEmpty() || !decl.footnote_right.isEmpty()) {
    report::Band foot;
    foot.height = 2 * line_height;
    foot.items.push_back(text_item(QRect(0, line_height, width, line_height), decl.footnote_left));
    foot.items.push_back(text_item(QRect(0, line_height, width, line_height), decl.footnote_right, {}, right));
    composer.print(foot);
  }
  return composer.finish();
}

}  // namespace cadre
