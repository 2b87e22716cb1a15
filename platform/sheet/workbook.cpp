/*
 * Builds a workbook in memory, cell by cell and range by range, and saves it as an .xlsx file. A
 * cell holds a value and a style id; the format methods go through restyle, which changes a copy
 * of the Style and interns it in the table that the workbook's sheets share. Bad arguments do not
 * throw: the first message is kept in the sheet or the workbook, the call does nothing or falls
 * back, and save refuses to write while a message stands. Callers can therefore fill a whole sheet
 * and check once at the end.
 */
#include "platform/sheet/workbook.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "platform/sys/owner_only.h"
#include "platform/sys/settings.h"
#include "platform/ui/output.h"

namespace sheet {

namespace {

// A single operation may not make more cells than this; a slip such as
// "A1:XFD1048576" would otherwise take all memory.
constexpr qint64 max_cells_per_operation = 4'000'000;
constexpr int max_text_length = 32767;
constexpr double max_column_width = 255;
constexpr double max_row_height = 409;

// Returned by reference for cells outside the stored rows, so that reading does not make the sheet
// grow.
const CellValue empty_value;

// The resolution the writer reads from a picture's header (JFIF density of a
// JPEG, pHYs of a PNG, 96 otherwise), so that a size in points comes out exact.
struct PictureHeader {
  bool writable = false;  // a format the writer embeds as it is
  double x_dpi = 96, y_dpi = 96;
};

// Walks the chunks of a PNG or the segments of a JPEG up to the image data. Bounds are checked
// before each read, so a cut-off file ends the walk with the 96 dpi defaults or what was found so
// far.
PictureHeader picture_header(const QByteArray& d) {
  PictureHeader h;
  auto u8 = [&](qsizetype i) { return quint32(quint8(d[i])); };
  auto be16 = [&](qsizetype i) { return (u8(i) << 8) | u8(i + 1); };
  auto be32 = [&](qsizetype i) { return (be16(i) << 16) | be16(i + 2); };
  if (d.startsWith("\x89PNG\r\n\x1a\n")) {
    h.writable = true;
    for (qsizetype i = 8; i + 8 <= d.size();) {
      quint32 length = be32(i);
      QByteArray type = d.mid(i + 4, 4);
      // The chunk holds length, type, x and y as four bytes each, then the unit byte at i + 16.
      // Unit 1 is dots per metre, hence 0.0254: 2835 gives about 72 dpi.
      if (type == "pHYs" && i + 17 <= d.size() && u8(i + 16) == 1) {
        h.x_dpi = be32(i + 8) * 0.0254;
        h.y_dpi = be32(i + 12) * 0.0254;
      }
      // The resolution chunk has to come before the pixel data, so nothing useful follows.
      if (type == "IEND" || type == "IDAT") break;
      // Length, type and checksum take 12 bytes around the chunk's data.
      i += 12 + qsizetype(length);
    }
  } else if (d.size() > 4 && u8(0) == 0xFF && u8(1) == 0xD8) {
    h.writable = true;
    for (qsizetype i = 2; i + 4 <= d.size();) {
      quint32 marker = be16(i);
      // Stops at anything that is not a marker and at the start of the scan, after which come
      // compressed data instead of segments.
      if ((marker & 0xFF00) != 0xFF00 || marker == 0xFFDA) break;
      // The length 5 is given because the signature includes its closing zero byte, which a plain
      // literal would lose.
      if (marker == 0xFFE0 && i + 16 <= d.size() && d.mid(i + 4, 5) == QByteArray("JFIF\0", 5)) {
        quint32 units = u8(i + 11);
        double x = be16(i + 12), y = be16(i + 14);
        // Unit 1 is dots per inch, unit 2 dots per centimetre: 118 becomes 299.72 dpi. Unit 0
        // gives only the pixels' aspect ratio, so 96 stays.
        if (units == 1) h.x_dpi = x, h.y_dpi = y;
        if (units == 2) h.x_dpi = x * 2.54, h.y_dpi = y * 2.54;
      }
      // The segment's length counts its own two bytes but not the marker's two.
      i += 2 + qsizetype(be16(i + 2));
    }
  } else if (d.startsWith("GIF8") || d.startsWith("BM")) {
    h.writable = true;
  }
  // A density of 0 in the header would otherwise become a division by zero when the natural size
  // is worked out.
  if (h.x_dpi <= 0) h.x_dpi = 96;
  if (h.y_dpi <= 0) h.y_dpi = 96;
  return h;
}

bool valid_defined_name(const QString& name) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_\\\\][A-Za-z0-9_.]{0,254}$"));
  if (!re.match(name).hasMatch()) return false;
  // A name that reads as a cell address ("TAB1") or as R1C1 is refused by the spreadsheet program.
  static const QRegularExpression a1(QStringLiteral("^[A-Za-z]{1,3}[0-9]+$"));
  // Refuses row and column forms such as "R", "C12", "RC" and "R1C1", while "Rate" passes.
  static const QRegularExpression r1c1(QStringLiteral("^[RrCc]([0-9]*|[RrCc][0-9]*)$|^[Rr][0-9]*[Cc][0-9]*$"));
  // Both tests are needed: the pattern finds one to three letters followed by digits, and Range
  // tells whether that is a real cell. "TOTAL2024" has five letters and passes.
  if (a1.match(name).hasMatch() && Range(name).valid()) return false;
  return !r1c1.match(name).hasMatch();
}

bool valid_sheet_name(const QString& name) {
  // These characters have a meaning in sheet references or are refused by the spreadsheet program,
  // as are an apostrophe at either end and names over 31 characters.
  static const QRegularExpression bad(QStringLiteral("[\\[\\]:*?/\\\\]"));
  return !name.isEmpty() && name.size() <= 31 && !bad.match(name).hasMatch() && !name.startsWith(QLatin1Char('\'')) &&
         !name.endsWith(QLatin1Char('\''));
}

}  // namespace

// "rapor" and "rapor.xls" both become "rapor.xlsx"; another ending is kept as part of the name, so
// "rapor.2024" becomes "rapor.2024.xlsx".
QString xlsx_file_name(const QString& name) {
  if (name.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) return name;
  if (name.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) return name + QLatin1Char('x');
  return name + QLatin1String(".xlsx");
}

// --- Worksheet --------------------------------------------------------------

void Worksheet::fail(const QString& message) {
  // Only the first failure is kept, since later ones often follow from it.
  if (error_.isEmpty()) error_ = name_ + QLatin1String(": ") + message;
}

// The gate for range arguments. Pass cells as false where the work does not grow with the cells of
// the range, as for a row height or a value that goes to the first cell; the size limit is then
// skipped.
bool Worksheet::usable(const Range& r, bool cells) {
  if (!r.valid()) {
    fail(QStringLiteral("Geçersiz hücre adresi \"%1\"").arg(r.address()));
    return false;
  }
  // Multiplied as qint64, because a whole sheet of 1,048,576 by 16,384 cells does not fit an int.
  if (cells && qint64(r.row_count()) * r.column_count() > max_cells_per_operation) {
    fail(QStringLiteral("Hücre aralığı çok büyük \"%1\"").arg(r.address()));
    return false;
  }
  return true;
}

// Makes the sheet large enough and returns the cell. Row and column must be at least 1 and already
// checked against the limits. The reference holds only until the rows or this row's cells grow
// again.
Worksheet::Cell& Worksheet::cell(int row, int column) {
  if (int(rows_.size()) < row) rows_.resize(row);
  auto& cells = rows_[row - 1].cells;
  if (int(cells.size()) < column) {
    // A row is filled from left to right: made as wide as the row above at once, it is
    // not moved to a larger place again and again as its cells come.
    if (int(cells.capacity()) < column && row > 1)
      cells.reserve(std::max(size_t(column), rows_[row - 2].cells.size()));
    cells.resize(column);
  }
  return cells[column - 1];
}

template <class Change>
void Worksheet::restyle(const Range& r, Change change) {
  // Checked before the rows are resized, so a refused range leaves the sheet as it was.
  if (!usable(r)) return;
  // Most cells of a range share their format, so the result of the change is
  // remembered per original format instead of composed per cell.
  std::unordered_map<std::uint32_t, std::uint32_t> done;
  auto changed = [&](std::uint32_t from) {
    auto [it, fresh] = done.try_emplace(from, 0);
    if (fresh) {
      // A copy, not a reference: intern may add to the table's vector and move the styles it
      // holds.
      Style s = styles_->at(from);
      change(s);
      it->second = styles_->intern(s);
    }
    return it->second;
  };
  if (int(rows_.size()) < r.last_row()) rows_.resize(r.last_row());
  // Kept from row to row: a column of like cells is one lookup, not one per row.
  std::uint32_t last_from = UINT32_MAX, last_to = 0;
  for (int row = r.first_row(); row <= r.last_row(); ++row) {
    auto& cells = rows_[row - 1].cells;
    if (int(cells.size()) < r.last_column()) cells.resize(r.last_column());
    for (int c = r.first_column(); c <= r.last_column(); ++c) {
      std::uint32_t& id = cells[c - 1].style;
      // The starting value UINT32_MAX matches no id in use, so the first cell takes the lookup. In
      // a column of 1000 cells with the same id, changed runs once.
      if (id != last_from) {
        last_from = id;
        last_to = changed(id);
      }
      id = last_to;
    }
  }
}

template <class Change>
void Worksheet::restyle_edge(int r1, int c1, int r2, int c2, int side, Change change) {
  // Inside lines of a range one column wide or one row high end here: for A1:A5 the last column to
  // draw would be 0.
  if (r2 < r1 || c2 < c1) return;
  restyle(Range(r1, c1, r2, c2), [&](Style& s) { change(s.edges[side]); });
}

void Worksheet::apply_edge(const Range& r, Edge edge, const std::function<void(EdgeLine&)>& change) {
  // The whole range is checked here, so one that is too large is refused even when the edge itself
  // covers few cells.
  if (!usable(r)) return;
  int r1 = r.first_row(), c1 = r.first_column(), r2 = r.last_row(), c2 = r.last_column();
  // The order must match Style::edges, since the values are used as its index.
  enum { left, top, bottom, right };
  switch (edge) {
    case Edge::Left: restyle_edge(r1, c1, r2, c1, left, change); break;
    case Edge::Top: restyle_edge(r1, c1, r1, c2, top, change); break;
    case Edge::Bottom: restyle_edge(r2, c1, r2, c2, bottom, change); break;
    case Edge::Right: restyle_edge(r1, c2, r2, c2, right, change); break;
    // An inside line is stored once, on the cell to its left: for B2:D4 the right edges of columns
    // B and C are set. The horizontal ones likewise go to the bottom edges of rows 2 and 3.
    case Edge::InsideVertical: restyle_edge(r1, c1, r2, c2 - 1, right, change); break;
    case Edge::InsideHorizontal: restyle_edge(r1, c1, r2 - 1, c2, bottom, change); break;
  }
}

void Worksheet::set(int row, int column, CellValue value) {
  // A sheet is written cell by cell: a cell inside the sheet is written without the
  // range (and its address text) that only a failure needs.
  if (row < 1 || column < 1 || row > max_rows || column > max_columns) {
    usable(Range(row, column), false);  // the failure, with the address
    return;
  }
  // Infinity and NaN have no form as a number in a cell, so they are refused here with the address
  // and not at the time of writing.
  if (const double* n = value.number_ptr(); n && !std::isfinite(*n)) {
    fail(QStringLiteral("%1 hücresine geçersiz sayı").arg(Range(row, column).address()));
    return;
  }
  if (const QString* t = value.text_ptr(); t && t->size() > max_text_length) {
    fail(QStringLiteral("%1 hücresinin metni çok uzun").arg(Range(row, column).address()));
    return;
  }
  // Replaces the value alone; the style id stays, so formats may be set before or after the
  // values.
  cell(row, column).value = std::move(value);
}

void Worksheet::set(const Range& r, CellValue value) {
  // The value goes to the top left cell, which is the one that shows in a merged range; the others
  // are left alone. The size of the range therefore does not matter.
  if (!usable(r, false)) return;
  set(r.first_row(), r.first_column(), std::move(value));
}

const CellValue& Worksheet::value(int row, int column) const {
  if (row < 1 || row > int(rows_.size())) return empty_value;
  const auto& cells = rows_[row - 1].cells;
  if (column < 1 || column > int(cells.size())) return empty_value;
  return cells[column - 1].value;
}

// Returned by value, so the caller's copy survives later changes to the style table.
Style Worksheet::style_at(int row, int column) const {
  if (row < 1 || row > int(rows_.size())) return {};
  const auto& cells = rows_[row - 1].cells;
  if (column < 1 || column > int(cells.size())) return {};
  return styles_->at(cells[column - 1].style);
}

QString Worksheet::font_name_at(int row, int column) const {
  const Style s = style_at(row, column);
  return s.font_name ? styles_->string(s.font_name) : QString();
}

void Worksheet::font_name(const Range& r, const QString& name) {
  std::uint16_t id = styles_->intern_string(name);
  restyle(r, [id](Style& s) { s.font_name = id; });
}

void Worksheet::font_size(const Range& r, double points) {
  // Written as a negated range test so that NaN, for which both comparisons are false, is refused
  // too.
  if (!(points >= 1 && points <= 409)) {
    fail(QStringLiteral("Geçersiz yazı boyu %1").arg(points));
    return;
  }
  restyle(r, [points](Style& s) { s.font_size = float(points); });
}

void Worksheet::bold(const Range& r, bool on) {
  restyle(r, [on](Style& s) { s.bold = on; });
}

void Worksheet::italic(const Range& r, bool on) {
  restyle(r, [on](Style& s) { s.italic = on; });
}

void Worksheet::underline(const Range& r, Underline u) {
  restyle(r, [u](Style& s) { s.underline = u; });
}

void Worksheet::font_color(const Range& r, int color_index) {
  std::uint32_t rgb = no_color;
  // These codes skip the palette and leave no_color in place, which takes away a colour set
  // earlier. Other numbers must be 1 to 56.
  if (color_index != -4105 && color_index != -4142 && color_index != 0) {
    auto c = palette_color(color_index);
    if (!c) {
      fail(QStringLiteral("Geçersiz renk numarası %1").arg(color_index));
      return;
    }
    rgb = *c;
  }
  restyle(r, [rgb](Style& s) { s.font_color = rgb; });
}

void Worksheet::interior_color(const Range& r, int color_index) {
  std::uint32_t rgb = no_color;
  if (color_index != -4142 && color_index != -4105 && color_index != 0) {
    auto c = palette_color(color_index);
    if (!c) {
      fail(QStringLiteral("Geçersiz renk numarası %1").arg(color_index));
      return;
    }
    rgb = *c;
  }
  restyle(r, [rgb](Style& s) { s.fill_color = rgb; });
}

void Worksheet::h_align(const Range& r, HAlign a) {
  restyle(r, [a](Style& s) { s.h_align = a; });
}

void Worksheet::v_align(const Range& r, VAlign a) {
  restyle(r, [a](Style& s) { s.v_align = a; });
}

void Worksheet::wrap(const Range& r, bool on) {
  restyle(r, [on](Style& s) { s.wrap = on; });
}

void Worksheet::number_format(const Range& r, const QString& format) {
  // General is given id 0, the default. Interned as text it would get an id of its own, and cells
  // that look alike would have different styles.
  std::uint16_t id = format.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ? 0 : styles_->intern_string(format);
  restyle(r, [id](Style& s) { s.number_format = id; });
}

void Worksheet::border(const Range& r, Edge edge, LineStyle style) {
  apply_edge(r, edge, [style](EdgeLine& e) {
    e.style = style;
    // Goes back to the default weight, so that a line drawn here later does not take over the old
    // one's thickness.
    if (style == LineStyle::None) e.weight = Weight::Thin;
  });
}

void Worksheet::border_weight(const Range& r, Edge edge, Weight weight) {
  apply_edge(r, edge, [weight](EdgeLine& e) {
    // The order of calls counts: border with None after this removes the line, while this call
    // after a border with None brings one back.
    if (e.style == LineStyle::None) e.style = LineStyle::Continuous;
    e.weight = weight;
  });
}

// Draws the frame and the lines between the cells. For a single cell the two inside edges have
// nothing to cover and drop out in restyle_edge.
void Worksheet::borders(const Range& r, LineStyle style) {
  for (Edge e : {Edge::Left, Edge::Top, Edge::Bottom, Edge::Right, Edge::InsideVertical, Edge::InsideHorizontal})
    border(r, e, style);
}

// Changes the colour alone: an edge without a line stays without one. Unlike font_color, 0 is
// refused here, as there is no code for going back to automatic.
void Worksheet::border_color(const Range& r, int color_index) {
  const auto rgb = palette_color(color_index);
  if (!rgb) {
    fail(QStringLiteral("Geçersiz renk numarası %1").arg(color_index));
    return;
  }
  for (Edge e : {Edge::Left, Edge::Top, Edge::Bottom, Edge::Right, Edge::InsideVertical, Edge::InsideHorizontal})
    apply_edge(r, e, [c = *rgb](EdgeLine& line) { line.color = c; });
}

void Worksheet::merge(const Range& r, bool on) {
  if (!usable(r)) return;
  // Older merges that touch the range go first, whether merging or unmerging, so merges_ holds no
  // overlapping ranges. With A1:B2 merged, merging B2:C3 leaves only B2:C3.
  std::erase_if(merges_, [&](const Range& m) { return m.overlaps(r); });
  if (on && !r.single_cell()) merges_.push_back(r);
}

// The formats go to the whole range but the text only to its first cell, which the merge shows
// across all of it.
void Worksheet::text_box(const Range& r, const QString& text) {
  merge(r);
  wrap(r);
  h_align(r, HAlign::Left);
  v_align(r, VAlign::Top);
  set(r, text);
}

void Worksheet::row_height(int row, Measure points) { row_height(Range(row, 1), std::move(points)); }

void Worksheet::row_height(const Range& rows, Measure points) {
  if (!usable(rows, false)) return;
  // A Measure without a value came from text that gave no number; its text goes into the message.
  // The limit is 409 points.
  if (!points.value() || *points.value() > max_row_height) {
    fail(QStringLiteral("Geçersiz satır yüksekliği \"%1\"").arg(points.text()));
    return;
  }
  if (int(rows_.size()) < rows.last_row()) rows_.resize(rows.last_row());
  for (int r = rows.first_row(); r <= rows.last_row(); ++r) rows_[r - 1].height = *points.value();
}

void Worksheet::column_width(const Range& columns, Measure width) {
  if (!usable(columns, false)) return;
  if (!width.value() || *width.value() > max_column_width) {
    fail(QStringLiteral("Geçersiz sütun genişliği \"%1\"").arg(width.text()));
    return;
  }
  // Columns added on the way to the last one get -1, which marks them as having no width of their
  // own. Setting column D on a new sheet leaves A to C at -1.
  if (int(column_widths_.size()) < columns.last_column()) column_widths_.resize(columns.last_column(), -1);
  for (int c = columns.first_column(); c <= columns.last_column(); ++c) column_widths_[c - 1] = *width.value();
}

void Worksheet::page_break_before(int row) {
  if (row < 1 || row > max_rows) {
    fail(QStringLiteral("Geçersiz sayfa sonu satırı %1").arg(row));
    return;
  }
  if (row == 1) return;  // nothing lies above the first row
  // Keeps breaks_ sorted and free of duplicates: with 10 and 30 present, 20 goes between them and
  // a second 30 is ignored.
  auto it = std::lower_bound(breaks_.begin(), breaks_.end(), row);
  if (it == breaks_.end() || *it != row) breaks_.insert(it, row);
}

void Worksheet::select(const Range& r) {
  if (usable(r, false)) selection_ = r;
}

// Expects names in the first row and categories in the first column; each further column is a
// series. A1:C5 gives two: the first is named by B1, with categories A2:A5 and values B2:B5.
Chart& Worksheet::add_chart(const Range& source, int type) {
  Chart chart;
  chart.type = type;
  if (usable(source, false)) {
    if (source.column_count() < 2 || source.row_count() < 2)
      fail(QStringLiteral("Grafik için aralık küçük: %1").arg(source.address()));
    const int top = source.first_row(), bottom = source.last_row(), first = source.first_column();
    for (int c = first + 1; c <= source.last_column(); ++c) {
      ChartSeries s;
      // The name is read now, so the heading cells must be written before the chart is added.
      s.name = value(top, c).text();
      s.name_cell = Range(top, c);
      s.categories = Range(top + 1, first, bottom, first);
      s.values = Range(top + 1, c, bottom, c);
      chart.series.push_back(std::move(s));
    }
  }
  // A chart is added even after a failure, because the caller needs something to refer to; the
  // recorded message keeps it from being saved.
  charts_.push_back(std::move(chart));
  return charts_.back();
}

void Worksheet::chart_series_color(Chart& chart, int series, int color_index) {
  // Series count from 1, as the caller sees them, and become a 0-based index only when the colour
  // is stored.
  if (series < 1 || series > int(chart.series.size())) {
    fail(QStringLiteral("Grafikte %1. seri yok").arg(series));
    return;
  }
  if (!palette_color(color_index)) {
    fail(QStringLiteral("Geçersiz renk numarası %1").arg(color_index));
    return;
  }
  chart.series[size_t(series - 1)].color_index = color_index;
}

void Worksheet::chart_plot_area_color(Chart& chart, int color_index) {
  if (!palette_color(color_index)) {
    fail(QStringLiteral("Geçersiz renk numarası %1").arg(color_index));
    return;
  }
  chart.plot_area_color_index = color_index;
}

bool Worksheet::insert_picture(const Range& at, const QString& file, PictureSize size, QPointF offset) {
  if (!usable(at, false)) return false;
  QFile f(file);
  // A file that cannot be opened gives false but records no failure, so a missing picture does not
  // stop the workbook from being saved. A bad address does.
  if (!f.open(QIODevice::ReadOnly)) return false;
  return insert_picture_data(at, f.readAll(), QFileInfo(file).fileName(), size, offset);
}

bool Worksheet::insert_picture(const Range& at, const QImage& image, const QString& description, PictureSize size,
                               QPointF offset) {
  if (!usable(at, false) || image.isNull()) return false;
  QByteArray png;
  QBuffer out(&png);
  out.open(QIODevice::WriteOnly);
  if (!image.save(&out, "PNG")) return false;
  return insert_picture_data(at, png, description, size, offset);
}

Worksheet::PicturePlace Worksheet::picture_place(int index) const {
  PicturePlace p;
  if (index < 0 || index >= int(pictures_.size())) return p;
  const Picture& q = pictures_[size_t(index)];
  p.row = q.row;
  p.column = q.column;
  // Offsets are stored as pixels at 96 to the inch and handed back in points: 16 pixels are 12
  // points.
  p.offset = QPointF(q.x_offset * 72.0 / 96.0, q.y_offset * 72.0 / 96.0);
  p.size = {q.width, q.height};
  p.description = q.description;
  return p;
}

// Both insert_picture forms end here with a checked range. Works out the size in points and stores
// it as a scale against the picture's natural size; returns false for data that cannot be read as
// an image.
bool Worksheet::insert_picture_data(const Range& at, QByteArray data, const QString& description, PictureSize size,
                                    QPointF offset) {
  QBuffer buffer(&data);
  QImageReader reader(&buffer);
  QSize pixels = reader.size();
  if (!pixels.isValid() || pixels.isEmpty()) return false;
  PictureHeader header = picture_header(data);
  if (!header.writable) {
    // A format the writer does not embed goes in as PNG at a known resolution.
    QImage image;
    if (!image.loadFromData(data)) return false;
    // 3780 dots per metre are about 96 dpi. The header is read again from the new PNG below, so
    // size and scale rest on what is really embedded.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, "PNG")) return false;
    data = png;
    pixels = image.size();
    header = picture_header(data);
  }
  // Pixels to points: 300 pixels at 300 dpi are 72 points, at 96 dpi 225.
  double natural_w = pixels.width() * 72.0 / header.x_dpi;
  double natural_h = pixels.height() * 72.0 / header.y_dpi;
  double w = size.width, h = size.height;
  // When one side is given, the other follows from the natural proportions: for a natural 200 by
  // 100, a width of 100 gives a height of 50. With neither given, both stay at 0 and the scale
  // below is 1.
  if (w <= 0 && h > 0) w = h * natural_w / natural_h;
  if (h <= 0 && w > 0) h = w * natural_h / natural_w;
  Picture p;
  p.row = at.first_row();
  p.column = at.first_column();
  p.data = std::move(data);
  p.x_scale = w > 0 ? w / natural_w : 1.0;
  p.y_scale = h > 0 ? h / natural_h : 1.0;
  // Points to pixels at 96 to the inch; picture_place turns them back.
  p.x_offset = offset.x() * 96.0 / 72.0;
  p.y_offset = offset.y() * 96.0 / 72.0;
  p.width = w > 0 ? w : natural_w;
  p.height = h > 0 ? h : natural_h;
  p.description = description;
  pictures_.push_back(std::move(p));
  return true;
}

// --- Workbook ---------------------------------------------------------------

Workbook::Workbook() : styles_(std::make_unique<StyleTable>()) {
  // A workbook starts with one sheet, and none is ever removed here, which sheet() relies on when
  // it clamps the number.
  sheets_.push_back(std::unique_ptr<Worksheet>(new Worksheet(QStringLiteral("Sayfa1"), styles_.get())));
}

// The sheets keep a plain pointer to the style table. It stays valid through a move because the
// table is on the heap and only its owner changes.
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;
Workbook::~Workbook() = default;

Worksheet& Workbook::sheet(int number) {
  // A wrong number still gives a usable sheet, the nearest one: sheet(5) of two returns the
  // second. The recorded error then prevents the save. The const form clamps in the same way but
  // records nothing.
  if ((number < 1 || number > int(sheets_.size())) && error_.isEmpty())
    error_ = QStringLiteral("Çalışma kitabında %1. sayfa yok").arg(number);
  return *sheets_.at(std::clamp(number, 1, int(sheets_.size())) - 1);
}

const Worksheet& Workbook::sheet(int number) const {
  return *sheets_.at(std::clamp(number, 1, int(sheets_.size())) - 1);
}

Worksheet& Workbook::add_sheet(const QString& name) {
  QString n = name;
  auto taken = [&](const QString& s) {
    // Sheet names are compared without regard to case, as the spreadsheet program does.
    return std::any_of(sheets_.begin(), sheets_.end(),
                       [&](const auto& w) { return w->name().compare(s, Qt::CaseInsensitive) == 0; });
  };
  if (!valid_sheet_name(n) || taken(n)) {
    if (error_.isEmpty()) error_ = QStringLiteral("Geçersiz sayfa adı \"%1\"").arg(name);
    // The condition itself assigns the next candidate to n, so the body is empty. With two sheets
    // it tries "Sayfa3", then "Sayfa4", until one is free.
    for (int i = int(sheets_.size()) + 1; taken(n = QStringLiteral("Sayfa%1").arg(i)); ++i) {
    }
  }
  sheets_.push_back(std::unique_ptr<Worksheet>(new Worksheet(n, styles_.get())));
  return *sheets_.back();
}

void Workbook::define_name(const QString& name, const Range& range, int sheet_number) {
  if (!valid_defined_name(name)) {
    if (error_.isEmpty()) error_ = QStringLiteral("Geçersiz ad \"%1\"").arg(name);
    return;
  }
  if (!range.valid() || sheet_number < 1 || sheet_number > int(sheets_.size())) {
    if (error_.isEmpty()) error_ = QStringLiteral("\"%1\" adının aralığı geçersiz \"%2\"").arg(name, range.address());
    return;
  }
  // Defining a name again replaces the earlier one, so set_named can stop at its first match.
  std::erase_if(names_, [&](const Name& n) { return n.name.compare(name, Qt::CaseInsensitive) == 0; });
  names_.push_back({name, sheet_number, range});
}

bool Workbook::set_named(const QString& name, CellValue value) {
  for (const auto& n : names_) {
    if (n.name.compare(name, Qt::CaseInsensitive) == 0) {
      // True means that the name was found. A value the sheet refuses shows up in error() instead.
      sheet(n.sheet).set(n.range, std::move(value));
      return true;
    }
  }
  return false;
}

// The workbook's own message comes before those of the sheets, which are asked in their order.
QString Workbook::error() const {
  if (!error_.isEmpty()) return error_;
  for (const auto& s : sheets_)
    if (!s->error().isEmpty()) return s->error();
  return {};
}

SaveResult Workbook::save(const QString& file_name) const {
  return save(file_name, sys::folder_setting(sys::key::output_folder));
}

SaveResult Workbook::save(const QString& file_name, const QString& folder) const {
  // The name is checked before it is joined to the folder: a separator in it could lead to a place
  // outside.
  if (QString e = check_file_name(file_name); !e.isEmpty()) return {{}, e};
  if (folder.trimmed().isEmpty()) return {{}, QStringLiteral("Çıktı klasörü belirtilmemiş")};
  QDir dir(folder);
  if (!sys::make_owner_only_folder(dir.absolutePath()))
    return {{}, QStringLiteral("Klasör oluşturulamadı: %1").arg(QDir::toNativeSeparators(dir.absolutePath()))};
  QString name = xlsx_file_name(file_name);
  QString target = dir.absoluteFilePath(name);
  if (QFileInfo(target).isDir()) return {{}, QStringLiteral("Bu adda bir klasör var: %1").arg(QDir::toNativeSeparators(target))};
  // A workbook with a recorded failure is not written at all, so an incomplete sheet does not
  // replace a good file.
  if (QString e = error(); !e.isEmpty()) return {{}, e};

  // Written beside the target and moved over it only when complete, so a
  // failed save never leaves half a file in place of the old one.
  QString temp = dir.absoluteFilePath(
      QStringLiteral(".~%1.%2").arg(QString::number(QRandomGenerator::global()->generate(), 36), name));
  QString written;
  {
    // Lives only for this block, so that it covers the writing of the file and nothing after it.
    sys::OwnerOnlyCreation owner_only;
    written = write_xlsx(temp);
  }
  // The temporary file is removed on either failure. An empty message here means that the writing
  // succeeded but the access rights could not be set.
  if (!written.isEmpty() || !sys::keep_to_owner(temp)) {
    QFile::remove(temp);
    return {{}, written.isEmpty() ? QStringLiteral("Dosya yazılamadı: %1").arg(QDir::toNativeSeparators(target)) : written};
  }
  std::error_code ec;
  // Replaces an existing target, which QFile::rename would refuse to do. Both paths are in the
  // same folder, so this is a change of name and not a copy. With ec given, a failure is reported
  // and not thrown.
  std::filesystem::rename(std::filesystem::path(temp.toStdU16String()), std::filesystem::path(target.toStdU16String()), ec);
  if (ec) {
    QFile::remove(temp);
    return {{}, QStringLiteral("Dosya yazılamadı (başka bir programda açık olabilir): %1").arg(QDir::toNativeSeparators(target))};
  }
  return {target, {}};
}

// Returns the message for the user, or an empty string when the name can be used. The extension is
// not yet added at this point.
QString check_file_name(const QString& file_name) {
  const QString shown = QStringLiteral("Geçersiz dosya adı \"%1\"").arg(file_name);
  QString n = file_name;
  if (n.trimmed().isEmpty()) return QStringLiteral("Dosya adı boş");
  if (n.size() > 200) return shown;
  if (n == QLatin1String(".") || n == QLatin1String("..")) return shown;
  for (QChar ch : n) {
    if (ch.unicode() < 32 || QStringView(u"/\\:<>\"|?*").contains(ch)) return shown;
  }
  // Windows drops trailing spaces and dots from a name, so the file would end up under another one
  // than was asked for.
  if (n.startsWith(QLatin1Char(' ')) || n.endsWith(QLatin1Char(' ')) || n.endsWith(QLatin1Char('.'))) return shown;
  // Device names of Windows, which no folder can hold as files.
  static const QRegularExpression device(QStringLiteral("^(con|prn|aux|nul|com[0-9]|lpt[0-9])(\\..*)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
  // The extension makes no difference: "con" and "NUL.xlsx" are refused, "console" passes.
  if (device.match(n).hasMatch()) return shown;
  return {};
}

bool open_with_desktop(const QString& path) { return ui::open_output(path); }

SaveResult save_and_open(const Workbook& workbook, const QString& file_name) {
  SaveResult r = workbook.save(file_name);
  // Opened only after a successful save; the result returned speaks of the save alone.
  if (r.ok()) open_with_desktop(r.path);
  return r;
}

QString section_text(const QString& plain) {
  QString s = plain;
  // In the page headers and footers of the spreadsheet program an ampersand starts a code and a
  // doubled one prints itself: "A & B" becomes "A && B". Apply it once, to plain text only.
  return s.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace sheet
