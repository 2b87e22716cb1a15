// The workbook model into an .xlsx file through libxlsxwriter.
#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cmath>

#include "platform/sheet/workbook.h"

namespace sheet {

namespace {

// Takes the writer's border code from the line's style and weight together. Only a continuous line
// has a code for each of its four weights. The dashed styles know light and heavy, so Dash gives
// LXW_BORDER_DASHED at Hairline or Thin and LXW_BORDER_MEDIUM_DASHED at Medium or Thick. Dot,
// Double and SlantDashDot ignore the weight. A value outside the enumerators ends up at the thin
// line below.
std::uint8_t lxw_border_of(const EdgeLine& e) {
  bool heavy = e.weight == Weight::Medium || e.weight == Weight::Thick;
  switch (e.style) {
    case LineStyle::None: return LXW_BORDER_NONE;
    case LineStyle::Continuous:
      switch (e.weight) {
        case Weight::Hairline: return LXW_BORDER_HAIR;
        case Weight::Thin: return LXW_BORDER_THIN;
        case Weight::Medium: return LXW_BORDER_MEDIUM;
        case Weight::Thick: return LXW_BORDER_THICK;
      }
      break;
    case LineStyle::Dash: return heavy ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_DASHED;
    case LineStyle::Dot: return LXW_BORDER_DOTTED;
    case LineStyle::DashDot: return heavy ? LXW_BORDER_MEDIUM_DASH_DOT : LXW_BORDER_DASH_DOT;
    case LineStyle::DashDotDot: return heavy ? LXW_BORDER_MEDIUM_DASH_DOT_DOT : LXW_BORDER_DASH_DOT_DOT;
    case LineStyle::Double: return LXW_BORDER_DOUBLE;
    case LineStyle::SlantDashDot: return LXW_BORDER_SLANT_DASH_DOT;
  }
  return LXW_BORDER_THIN;
}

std::uint8_t lxw_h_align(HAlign a) {
  switch (a) {
    case HAlign::General: return LXW_ALIGN_NONE;
    case HAlign::Left: return LXW_ALIGN_LEFT;
    case HAlign::Center: return LXW_ALIGN_CENTER;
    case HAlign::Right: return LXW_ALIGN_RIGHT;
    case HAlign::Fill: return LXW_ALIGN_FILL;
    case HAlign::Justify: return LXW_ALIGN_JUSTIFY;
    case HAlign::CenterAcross: return LXW_ALIGN_CENTER_ACROSS;
    case HAlign::Distributed: return LXW_ALIGN_DISTRIBUTED;
  }
  return LXW_ALIGN_NONE;
}

std::uint8_t lxw_v_align(VAlign a) {
  switch (a) {
    case VAlign::Bottom: return LXW_ALIGN_NONE;  // the default; not written
    case VAlign::Top: return LXW_ALIGN_VERTICAL_TOP;
    case VAlign::Center: return LXW_ALIGN_VERTICAL_CENTER;
    case VAlign::Justify: return LXW_ALIGN_VERTICAL_JUSTIFY;
    case VAlign::Distributed: return LXW_ALIGN_VERTICAL_DISTRIBUTED;
  }
  return LXW_ALIGN_NONE;
}

std::uint8_t lxw_underline(Underline u) {
  switch (u) {
    case Underline::None: return LXW_UNDERLINE_NONE;
    case Underline::Single: return LXW_UNDERLINE_SINGLE;
    case Underline::Double: return LXW_UNDERLINE_DOUBLE;
    case Underline::SingleAccounting: return LXW_UNDERLINE_SINGLE_ACCOUNTING;
    case Underline::DoubleAccounting: return LXW_UNDERLINE_DOUBLE_ACCOUNTING;
  }
  return LXW_UNDERLINE_NONE;
}

// The writer treats a colour of 0 as unset, so black, which is 0 as plain RGB, goes out as the
// writer's own non-zero constant. Colours bound for the writer pass through here, or black fonts,
// fills and borders would be lost.
lxw_color_t lxw_color(std::uint32_t rgb) { return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(rgb); }

// One writer format per distinct style, made when a cell first needs it.
class Formats {
 public:
  // The cache is indexed by style id, one empty slot for each style in the table. The formats
  // belong to the writer's workbook, which frees them on closing, so nothing is released here and
  // no pointer from get() may be used after workbook_close.
  Formats(lxw_workbook* wb, const StyleTable& table) : wb_(wb), table_(table), formats_(table.size(), nullptr) {}

  lxw_format* get(std::uint32_t id) {
    // Id 0 is the style a cell starts with. It gives no format at all, and the cell loop relies on
    // that null to leave out empty cells that carry no formatting.
    if (id == 0) return nullptr;
    if (id >= formats_.size()) formats_.resize(table_.size(), nullptr);
    if (!formats_[id]) formats_[id] = make(table_.at(id));
    return formats_[id];
  }

 private:
  // Sets only what differs from the defaults, so unset properties stay as the writer has them.
  // Font name and number format are ids of strings in the style table, with 0 for none. The UTF-8
  // temporaries last only for the call, which is enough because the writer copies the text.
  lxw_format* make(const Style& s) {
    lxw_format* f = workbook_add_format(wb_);
    if (s.font_name) format_set_font_name(f, table_.string(s.font_name).toUtf8().constData());
    if (s.font_size > 0) format_set_font_size(f, s.font_size);
    if (s.font_color != no_color) format_set_font_color(f, lxw_color(s.font_color));
    if (s.bold) format_set_bold(f);
    if (s.italic) format_set_italic(f);
    if (s.underline != Underline::None) format_set_underline(f, lxw_underline(s.underline));
    if (s.number_format) format_set_num_format(f, table_.string(s.number_format).toUtf8().constData());
    // Both alignments go through the same setter. The writer tells horizontal from vertical by the
    // code's value, so the second call does not undo the first.
    if (s.h_align != HAlign::General) format_set_align(f, lxw_h_align(s.h_align));
    if (s.v_align != VAlign::Bottom) format_set_align(f, lxw_v_align(s.v_align));
    if (s.wrap) format_set_text_wrap(f);
    // For a solid pattern the writer uses the background colour as the colour of the fill, so no
    // foreground colour is set.
    if (s.fill_color != no_color) {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, lxw_color(s.fill_color));
    }
    // The edges are indexed 0 left, 1 top, 2 bottom, 3 right. The colour of an edge without a line
    // style is not written, since there is no line to carry it.
    if (s.edges[0].style != LineStyle::None) {
      format_set_left(f, lxw_border_of(s.edges[0]));
      if (s.edges[0].color != no_color) format_set_left_color(f, lxw_color(s.edges[0].color));
    }
    if (s.edges[1].style != LineStyle::None) {
      format_set_top(f, lxw_border_of(s.edges[1]));
      if (s.edges[1].color != no_color) format_set_top_color(f, lxw_color(s.edges[1].color));
    }
    if (s.edges[2].style != LineStyle::None) {
      format_set_bottom(f, lxw_border_of(s.edges[2]));
      if (s.edges[2].color != no_color) format_set_bottom_color(f, lxw_color(s.edges[2].color));
    }
    if (s.edges[3].style != LineStyle::None) {
      format_set_right(f, lxw_border_of(s.edges[3]));
      if (s.edges[3].color != no_color) format_set_right_color(f, lxw_color(s.edges[3].color));
    }
    return f;
  }

  lxw_workbook* wb_;
  const StyleTable& table_;
  std::vector<lxw_format*> formats_;
};

// The file format reads "_x0041_" as an escaped character; a text that holds
// such a sequence itself gets its underscore escaped, as the writer does not.
QByteArray cell_text(const QString& t) {
  if (!t.contains(QLatin1String("_x"))) return t.toUtf8();
  // The lookahead matches only the underscore and leaves the rest of the sequence in place.
  // "_x0041_" becomes "_x005F_x0041_", which reads back as the original text. In "_x0041_x0042_"
  // the middle underscore closes one sequence and opens the next; it is still found, because the
  // first match did not consume it.
  static const QRegularExpression escape(QStringLiteral("_(?=x[0-9A-Fa-f]{4}_)"));
  QString s = t;
  s.replace(escape, QStringLiteral("_x005F_"));
  return s.toUtf8();
}

// Rows and columns count from 1. Rows 2 to 5 of columns 2 to 3 give "$B$2:$C$5", and a single cell
// gives just "$B$2". The sheet's name is added by the caller.
QString absolute_address(const Range& r) {
  auto cell = [](int row, int col) { return QStringLiteral("$%1$%2").arg(column_letters(col)).arg(row); };
  QString a = cell(r.first_row(), r.first_column());
  if (!r.single_cell()) a += QLatin1Char(':') + cell(r.last_row(), r.last_column());
  return a;
}

// Joins the sections behind the codes that open them: left "Rapor" and right "&P / &N" give
// "&LRapor&R&P / &N". The sections go in unescaped so their codes work; literal text has to pass
// through section_text beforehand. With all three empty the result is empty, and the caller then
// sets nothing.
QString header_footer_text(const QString& left, const QString& center, const QString& right) {
  QString s;
  if (!left.isEmpty()) s += QLatin1String("&L") + left;
  if (!center.isEmpty()) s += QLatin1String("&C") + center;
  if (!right.isEmpty()) s += QLatin1String("&R") + right;
  return s;
}

}  // namespace

QString Workbook::write_xlsx(const QString& path) const {
  // A misuse recorded earlier ends the call before the writer is started, so a file already at
  // path stays untouched.
  if (QString e = error(); !e.isEmpty()) return e;
#ifdef Q_OS_WIN
  QByteArray native = path.toUtf8();
#else
  QByteArray native = QFile::encodeName(path);
#endif
  // A large workbook whose merges each lie within one row is written row by row,
  // each row leaving memory as the next begins (the writer's constant-memory mode),
  // so the cells are not held a second time by the writer. A merge over several
  // rows needs the whole sheet in the writer's memory.
  std::size_t cells = 0;
  bool rowwise = true;
  for (const auto& sheet_ptr : sheets_) {
    for (const auto& row : sheet_ptr->rows_) cells += row.cells.size();
    for (const Range& m : sheet_ptr->merges_) rowwise = rowwise && m.first_row() == m.last_row();
  }
  constexpr std::size_t large = 100000;
  lxw_workbook_options options{};
  // The option belongs to the whole workbook, so one merge over two rows on any sheet keeps all
  // sheets in memory. The count is of stored cells, filled or not: 10,000 rows of 10 cells reach
  // the limit exactly and switch the mode on.
  if (rowwise && cells >= large) options.constant_memory = LXW_TRUE;
  lxw_workbook* wb = workbook_new_opt(native.constData(), &options);
  if (!wb) return QStringLiteral("Dosya oluşturulamadı: %1").arg(QDir::toNativeSeparators(path));

  QString err;
  // Keeps the first failure only and lets the work go on. Leaving early would skip workbook_close,
  // which is what frees the writer's memory.
  auto check = [&](lxw_error rc, const QString& what) {
    if (rc != LXW_NO_ERROR && err.isEmpty()) err = what + QLatin1String(": ") + QString::fromUtf8(lxw_strerror(rc));
  };

  // The properties hold a bare pointer into these bytes, so they are kept in a variable that
  // outlives the call.
  QByteArray title = caption_.toUtf8();
  if (!caption_.isEmpty()) {
    lxw_doc_properties props{};
    props.title = title.data();
    check(workbook_set_properties(wb, &props), QStringLiteral("Başlık"));
  }

  // One cache serves all sheets, because their cells' style ids refer to the same table.
  Formats formats(wb, *styles_);
  for (const auto& sheet_ptr : sheets_) {
    const Worksheet& s = *sheet_ptr;
    QByteArray sheet_name = s.name().toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheet_name.constData());
    if (!ws) {
      if (err.isEmpty()) err = QStringLiteral("Sayfa eklenemedi: %1").arg(s.name());
      continue;
    }
    const QString where = s.name() + QLatin1Char(' ');

    // Columns of equal width go out as one span.
    for (int c = 0; c < int(s.column_widths_.size());) {
      // Widths 12, 12, -1, 8 give one call for columns A to B, none for C, which keeps the
      // default, and one for D. The writer's column numbers start at 0 and include both ends.
      int e = c;
      while (e + 1 < int(s.column_widths_.size()) && s.column_widths_[e + 1] == s.column_widths_[c]) ++e;
      if (s.column_widths_[c] >= 0)
        check(worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(e), s.column_widths_[c], nullptr), where + QStringLiteral("sütun genişliği"));
      c = e + 1;
    }
    auto set_row = [&](int r) {
      // The writer leaves out a height equal to its default, and the spreadsheet program then fits
      // the row to its font; the least step above it is still written as that height, and kept.
      const double h = s.rows_[r].height == LXW_DEF_ROW_HEIGHT ? std::nextafter(LXW_DEF_ROW_HEIGHT, 16.0) : s.rows_[r].height;
      if (h >= 0) check(worksheet_set_row(ws, lxw_row_t(r), h, nullptr), where + QStringLiteral("satır yüksekliği"));
    };
    // The writer fills a merged area with blanks in the first cell's format, and
    // the cells written after it then take their own formats.
    auto merge = [&](const Range& m) {
      // Stays 0, so no format, when the merge's first cell is not stored. The row is tested before
      // its cells, as a merge may start below the last stored row.
      std::uint32_t first = 0;
      if (m.first_row() <= int(s.rows_.size()) && m.first_column() <= int(s.rows_[m.first_row() - 1].cells.size()))
        first = s.rows_[m.first_row() - 1].cells[m.first_column() - 1].style;
      // The empty text puts a blank into the first cell, so a merge has to go out before that
      // cell's value. In the other order the blank would replace the value.
      check(worksheet_merge_range(ws, lxw_row_t(m.first_row() - 1), lxw_col_t(m.first_column() - 1),
                                  lxw_row_t(m.last_row() - 1), lxw_col_t(m.last_column() - 1), "", formats.get(first)),
            where + m.address() + QStringLiteral(" birleştirme"));
    };
    // Row by row, each row's height and merges before its cells; the merges of rows
    // without cells come after.
    std::vector<std::vector<const Range*>> merges_of_row(s.rows_.size());
    std::vector<const Range*> later;
    // Rows can't be revisited in constant-memory mode, so each merge is filed under its row and
    // sent when that row comes up. The first row is enough to file it by, since this mode is
    // chosen only when no merge spans rows. Otherwise all heights and merges go out at once and
    // the later list stays empty.
    if (options.constant_memory) {
      for (const Range& m : s.merges_) {
        if (m.first_row() >= 1 && m.first_row() <= int(s.rows_.size()))
          merges_of_row[size_t(m.first_row() - 1)].push_back(&m);
        else
          later.push_back(&m);
      }
    } else {
      for (int r = 0; r < int(s.rows_.size()); ++r) set_row(r);
      for (const Range& m : s.merges_) merge(m);
    }

    for (int r = 0; r < int(s.rows_.size()); ++r) {
      if (options.constant_memory) {
        // Height and merges go out while this row is the writer's current one; once a following
        // row begins, the row has left memory.
        set_row(r);
        for (const Range* m : merges_of_row[size_t(r)]) merge(*m);
      }
      const auto& cells = s.rows_[r].cells;
      for (int c = 0; c < int(cells.size()); ++c) {
        const auto& cell = cells[c];
        lxw_format* f = formats.get(cell.style);
        lxw_error rc = LXW_NO_ERROR;
        if (const QString* t = cell.value.text_ptr()) {
          // An empty text is treated like an empty cell: a blank is written only if there is a
          // format, so that borders and fills show on cells without a value.
          if (t->isEmpty()) {
            if (f) rc = worksheet_write_blank(ws, lxw_row_t(r), lxw_col_t(c), f);
          } else {
            // The writer refuses a text above the format's limit of 32,767 characters; that
            // becomes the save's error, with the cell's address.
            rc = worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), cell_text(*t).constData(), f);
          }
        } else if (const double* n = cell.value.number_ptr()) {
          rc = worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), *n, f);
        } else if (f) {
          rc = worksheet_write_blank(ws, lxw_row_t(r), lxw_col_t(c), f);
        }
        // Tested here as well as in check, so that the address text is built only for a cell that
        // failed and not for every cell of a large sheet.
        if (rc != LXW_NO_ERROR) check(rc, where + Range(r + 1, c + 1).address());
      }
    }
    for (const Range* m : later) merge(*m);

    for (const auto& p : s.pictures_) {
      lxw_image_options o{};
      // The writer takes whole pixels, so the offsets are rounded to the nearest one.
      o.x_offset = std::int32_t(std::lround(p.x_offset));
      o.y_offset = std::int32_t(std::lround(p.y_offset));
      o.x_scale = p.x_scale;
      o.y_scale = p.y_scale;
      QByteArray description = p.description.toUtf8();
      o.description = description.data();
      check(worksheet_insert_image_buffer_opt(ws, lxw_row_t(p.row - 1), lxw_col_t(p.column - 1),
                                              reinterpret_cast<const unsigned char*>(p.data.constData()),
                                              std::size_t(p.data.size()), &o),
            where + QStringLiteral("resim %1").arg(p.description));
    }

    const PageSetup& pg = s.page_;
    if (pg.orientation == Orientation::Landscape) worksheet_set_landscape(ws);
    else worksheet_set_portrait(ws);
    // The writer wants inches: 36 points become 0.5. A negative margin tells it to keep its
    // default, so -1 stands for unset.
    auto inches = [](const std::optional<double>& pt) { return pt ? *pt / 72.0 : -1.0; };
    worksheet_set_margins(ws, inches(pg.left_margin), inches(pg.right_margin), inches(pg.top_margin), inches(pg.bottom_margin));
    if (pg.center_horizontally) worksheet_center_horizontally(ws);
    if (pg.center_vertically) worksheet_center_vertically(ws);
    // The writer's setter returns no error, so a scale outside 10 to 400 is caught here and fails
    // the save. The scale must be set before the fit below: setting it switches fitting to pages
    // off, so the fit wins where both are given.
    if (pg.zoom != 100) {
      if (pg.zoom < 10 || pg.zoom > 400) {
        if (err.isEmpty()) err = where + QStringLiteral("geçersiz yakınlaştırma %1").arg(pg.zoom);
      } else {
        worksheet_set_print_scale(ws, std::uint16_t(pg.zoom));
      }
    }
    // A 0 leaves that direction free, and negatives count as 0: -1 wide and 2 tall means two pages
    // down and any number across. With -1 wide, 0 tall and zoom 100 neither branch runs, and the
    // sheet prints at full size.
    if (pg.fit_pages_wide > 0 || pg.fit_pages_tall > 0)
      worksheet_fit_to_pages(ws, std::uint16_t(qMax(0, pg.fit_pages_wide)), std::uint16_t(qMax(0, pg.fit_pages_tall)));
    // Without a scale of its own a sheet prints one page wide, as long as its rows take: the
    // office's stand-in for the sheets' font widens every column, and a column alone on a
    // page of its own helps no one.
    else if (pg.zoom == 100 && pg.fit_pages_wide == 0)
      worksheet_fit_to_pages(ws, 1, 0);
    // A paper code or first page number outside its range is passed over without an error, leaving
    // the writer's default.
    if (pg.paper_size > 0 && pg.paper_size < 256) worksheet_set_paper(ws, std::uint8_t(pg.paper_size));
    if (pg.first_page_number > 0 && pg.first_page_number < 65536)
      worksheet_set_start_page(ws, std::uint16_t(pg.first_page_number));
    QString header = header_footer_text(pg.left_header, pg.center_header, pg.right_header);
    QString footer = header_footer_text(pg.left_footer, pg.center_footer, pg.right_footer);
    // The writer's limit of 255 characters applies to the joined string with its codes, so
    // sections that would each fit alone can fail together.
    if (!header.isEmpty()) check(worksheet_set_header(ws, header.toUtf8().constData()), where + QStringLiteral("üst bilgi"));
    if (!footer.isEmpty()) check(worksheet_set_footer(ws, footer.toUtf8().constData()), where + QStringLiteral("alt bilgi"));

    // Neither choice prints gridlines; the setting only decides whether they show on screen.
    worksheet_gridlines(ws, s.gridlines_ ? LXW_SHOW_SCREEN_GRIDLINES : LXW_HIDE_ALL_GRIDLINES);

    if (!s.breaks_.empty()) {
      // The format holds at most 1023 manual breaks; later pages break by themselves.
      std::vector<lxw_row_t> breaks;
      for (int row : s.breaks_) {
        if (breaks.size() == LXW_BREAKS_MAX) break;
        // The writer names a break by the number of rows above it, so a break above row 21 goes
        // out as 20. The list ends with a 0, added after the loop.
        breaks.push_back(lxw_row_t(row - 1));
      }
      breaks.push_back(0);
      check(worksheet_set_h_pagebreaks(ws, breaks.data()), where + QStringLiteral("sayfa sonları"));
    }
    if (s.selection_) {
      const Range& r = *s.selection_;
      worksheet_set_selection(ws, lxw_row_t(r.first_row() - 1), lxw_col_t(r.first_column() - 1),
                              lxw_row_t(r.last_row() - 1), lxw_col_t(r.last_column() - 1));
    }
  }

  // Each chart on a chart sheet of its own after the worksheets; the last one is
  // shown when the file opens, as the chart the program made last was active.
  int chart_number = 0;
  for (const auto& sheet_ptr : sheets_) {
    const Worksheet& s = *sheet_ptr;
    const QByteArray source = s.name().toUtf8();
    for (const Chart& c : s.charts_) {
      // Counted through the whole workbook and before the type is tested, so an error names the
      // chart by its place among all charts.
      ++chart_number;
      const QString where = QStringLiteral("Grafik%1 ").arg(chart_number);
      if (c.type != 52) {
        if (err.isEmpty()) err = where + QStringLiteral("desteklenmeyen grafik türü %1").arg(c.type);
        continue;
      }
      lxw_chart* chart = workbook_add_chart(wb, LXW_CHART_COLUMN_STACKED);
      lxw_chartsheet* cs = workbook_add_chartsheet(wb, QStringLiteral("Grafik%1").arg(chart_number).toUtf8().constData());
      if (!chart || !cs) {
        if (err.isEmpty()) err = where + QStringLiteral("eklenemedi");
        continue;
      }
      for (const ChartSeries& cs_series : c.series) {
        // The series starts without ranges because the calls below take the sheet name and cell
        // numbers separately, which leaves quoting the name in the formula to the writer.
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        const Range& k = cs_series.categories;
        const Range& v = cs_series.values;
        chart_series_set_categories(series, source.constData(), lxw_row_t(k.first_row() - 1), lxw_col_t(k.first_column() - 1),
                                    lxw_row_t(k.last_row() - 1), lxw_col_t(k.last_column() - 1));
        chart_series_set_values(series, source.constData(), lxw_row_t(v.first_row() - 1), lxw_col_t(v.first_column() - 1),
                                lxw_row_t(v.last_row() - 1), lxw_col_t(v.last_column() - 1));
        chart_series_set_name_range(series, source.constData(), lxw_row_t(cs_series.name_cell.first_row() - 1),
                                    lxw_col_t(cs_series.name_cell.first_column() - 1));
        // An index without a palette colour, such as 0, sets no fill, and the series keeps the
        // chart's own colour.
        if (auto rgb = palette_color(cs_series.color_index)) {
          lxw_chart_fill fill{};
          fill.color = lxw_color(*rgb);
          chart_series_set_fill(series, &fill);
        }
        if (cs_series.value_labels) {
          chart_series_set_labels(series);
          if (cs_series.label_points > 0) {
            lxw_chart_font font{};
            font.size = cs_series.label_points;
            chart_series_set_labels_font(series, &font);
          }
        }
      }
      if (c.value_axis_max) chart_axis_set_max(chart->y_axis, *c.value_axis_max);
      if (c.value_axis_major_unit) chart_axis_set_major_unit(chart->y_axis, *c.value_axis_major_unit);
      if (auto rgb = palette_color(c.plot_area_color_index)) {
        lxw_chart_fill fill{};
        fill.color = lxw_color(*rgb);
        chart_plotarea_set_fill(chart, &fill);
      }
      check(chartsheet_set_chart(cs, chart), where);
      chartsheet_activate(cs);
    }
  }

  for (const auto& n : names_) {
    QString sheet_name = sheets_[n.sheet - 1]->name();
    sheet_name.replace(QLatin1Char('\''), QLatin1String("''"));
    // The name is always quoted, with quotes inside it doubled: cell B2 of a sheet called Yıl'24
    // becomes ='Yıl''24'!$B$2. Both parts go into one arg call, so a "%2" within a sheet name is
    // not taken for a placeholder.
    QString formula = QStringLiteral("='%1'!%2").arg(sheet_name, absolute_address(n.range));
    check(workbook_define_name(wb, n.name.toUtf8().constData(), formula.toUtf8().constData()),
          QStringLiteral("Ad %1").arg(n.name));
  }

  // The writer assembles the .xlsx only here, then frees the workbook with its sheets and formats,
  // so this has to be the last call on wb and runs even after an earlier error. The file is
  // removed afterwards if anything failed, including one that stood at path before.
  check(workbook_close(wb), QStringLiteral("Dosya yazılamadı %1").arg(QDir::toNativeSeparators(path)));
  if (!err.isEmpty()) QFile::remove(path);
  return err;
}

}  // namespace sheet
