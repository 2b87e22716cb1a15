#include "reports/cadre/matrix_output.h"

#include "platform/report/report.h"
#include "platform/text/pictures.h"

namespace cadre {

namespace {

// A character of the report's fixed-pitch font, with room between columns.
constexpr report::Mils char_width = 90;
constexpr report::Mils column_gap = 50;
constexpr report::Mils line_height = 170;

}  // namespace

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
  r.page.orientation = QPageLayout::Landscape;
  r.font = report::Font{QStringLiteral("Courier New"), 8};
  const report::Font bold{QStringLiteral("Courier New"), 8, true};
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  const Qt::Alignment centre = Qt::AlignCenter;

  // Where each column stands: the name, then the cells left to right.
  std::vector<report::Mils> x(size_t(m.columns()));
  const report::Mils name_width = decl.name_chars * char_width;
  report::Mils at = name_width + column_gap;
  for (int c = 0; c < m.columns(); ++c) {
    x[size_t(c)] = at;
    at += decl.cell_chars.at(size_t(c)) * char_width + column_gap;
  }
  const report::Mils width = at;
  auto cell_rect = [&](int c, report::Mils top) { return QRect(x[size_t(c)], top, decl.cell_chars.at(size_t(c)) * char_width, line_height); };

  report::Band heading;
  heading.height = 6 * line_height + 120;
  heading.items.push_back(text_item(QRect(0, 0, width, line_height), decl.university, bold, centre));
  heading.items.push_back(text_item(QRect(0, line_height, width, line_height), decl.title, bold, centre));
  heading.items.push_back(text_item(QRect(0, 2 * line_height + 60, width, line_height), decl.axis_caption, bold));
  const report::Mils labels = 3 * line_height + 120;
  heading.items.push_back(text_item(QRect(0, labels, name_width, line_height), decl.name_caption, bold));
  const int g = m.shape().group_size;
  for (int group = 0; group <= m.shape().groups; ++group) {
    const int first = m.column(group, 0), last = m.column(group, g - 1);
    const QRect span(x[size_t(first)], labels, x[size_t(last)] + decl.cell_chars.at(size_t(last)) * char_width - x[size_t(first)] + column_gap,
                     line_height);
    heading.items.push_back(text_item(span, decl.group_labels.value(group), bold, centre));
    heading.items.push_back(text_item(span.translated(0, line_height), decl.group_headers.value(group), r.font, centre));
  }
  heading.items.push_back(report::line_item(QRect(0, labels + 2 * line_height + 40, width, 0)));

  report::Composer composer(r);
  composer.print(heading);
  report::Band band;
  band.height = line_height;
  int on_page = 0;
  for (int row = 0; row < m.rows(); ++row) {
    if (decl.prints_row && !decl.prints_row(m, row)) continue;
    if (decl.rows_per_page > 0 && on_page == decl.rows_per_page) {
      composer.end_page();
      composer.print(heading);
      on_page = 0;
    }
    ++on_page;
    band.items.clear();
    band.items.push_back(text_item(QRect(0, 0, name_width, line_height), m.caption(row).left(decl.name_chars)));
    for (int c = 0; c < m.columns(); ++c) {
      const QString text = cell_text(m.at(row, c, decl.layer));
      if (text.isEmpty()) continue;
      QRect rect = cell_rect(c, 0);
      if (text.size() > decl.cell_chars.at(size_t(c))) rect.setLeft(rect.right() - int(text.size()) * char_width);
      band.items.push_back(text_item(rect, text, {}, right));
    }
    composer.print(band);
  }
  return composer.finish();
}


}  // namespace cadre
