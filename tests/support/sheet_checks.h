#pragma once
// A workbook written to .xlsx and read back, with the model beside it for what
// a reader does not give (merges, borders, alignment).
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <string>

#include "platform/sheet/reader.h"
#include "platform/sheet/workbook.h"
#include "tests/support/office.h"
#include "tests/support/sheet_file.h"

namespace testing_support {

struct BuiltSheet {
  sheet::Workbook book;
  sheet::Grid grid;
  SheetFile file;  // the written file's formats, widths, merges and page
};

// Written, read back and, with an office at hand, laid out by it: the sheet prints on
// `pages` pages, as the department's spreadsheet program makes them; a list that runs as long
// as its rows (0) is not counted.
inline BuiltSheet written_and_read(sheet::Workbook book, int pages = 1) {
  BuiltSheet b{std::move(book), {}, {}};
  QTemporaryDir dir;
  const QString path = dir.path() + "/k.xlsx";
  EXPECT_EQ(b.book.write_xlsx(path), "");
  sheet::ReadResult r = sheet::read_first_sheet(path);
  EXPECT_TRUE(r.ok());
  b.grid = r.grid;
  b.file = SheetFile(path);
  EXPECT_TRUE(b.file.ok());
  if (pages > 0) expect_office_pages(path, pages, b.book.caption());
  return b;
}

enum Side { left = 0, top = 1, bottom = 2, right = 3 };

inline bool has_edge(const sheet::Worksheet& ws, int row, int column, int side) {
  return ws.style_at(row, column).edges[size_t(side)].style == sheet::LineStyle::Continuous;
}

// A line on the left of a cell, drawn as its own left edge or as the right edge of the cell before.
inline bool edge_before(const sheet::Worksheet& ws, int row, int column) {
  return has_edge(ws, row, column, left) || (column > 1 && has_edge(ws, row, column - 1, right));
}

inline bool merged(const sheet::Worksheet& ws, const QString& range) {
  const sheet::Range want(range);
  for (const sheet::Range& m : ws.merges())
    if (m.first_row() == want.first_row() && m.first_column() == want.first_column() &&
        m.last_row() == want.last_row() && m.last_column() == want.last_column())
      return true;
  return false;
}

// A property a report gives a range of its sheet: every cell (column, row) of
// the range is checked, and a failure names the property and the range.
struct Laid {
  enum Kind {
    merge, width, height, bold, size, centre, right, left_edge, right_edge, bottom_edge, font,
    top_edge, boxed /* a line on every side */, general /* no alignment of its own */, plain /* not bold */,
    text_format /* the format "@" */, flush_left, holds /* the text every cell holds */, bare /* no line round it */,
    hairline_bottom
  } kind;
  const char* range;
  double value = 0;          // width, height, size
  const char* text = nullptr;  // font; the text every cell of the range holds ("" none)

  const char* name() const {
    static const char* const kinds[] = {"merge",  "width",   "height",      "bold",    "size",        "centre",
                                        "right",  "left edge", "right edge", "bottom edge", "font",   "top edge",
                                        "boxed",  "general", "plain",       "text format", "left", "holds",
                                        "bare",   "hairline bottom"};
    return kinds[kind];
  }
};

inline void expect_laid_out(const sheet::Worksheet& ws, const std::vector<Laid>& laid, const std::string& what) {
  for (const Laid& l : laid) {
    const sheet::Range r{QString::fromUtf8(l.range)};
    const std::string where = what + ": " + l.name() + " " + l.range;
    if (l.kind == Laid::merge) {
      EXPECT_TRUE(merged(ws, QString::fromUtf8(l.range))) << where;
      continue;
    }
    if (l.kind == Laid::width) {
      for (int c = r.first_column(); c <= r.last_column(); ++c) EXPECT_NEAR(ws.width_of(c), l.value, 1e-9) << where;
      continue;
    }
    if (l.kind == Laid::height) {
      for (int row = r.first_row(); row <= r.last_row(); ++row) EXPECT_NEAR(ws.height_of(row), l.value, 1e-9) << where;
      continue;
    }
    for (int row = r.first_row(); row <= r.last_row(); ++row)
      for (int c = r.first_column(); c <= r.last_column(); ++c) {
        const sheet::Style st = ws.style_at(row, c);
        const std::string cell = where + " at " + sheet::Range(row, c).address().toStdString();
        switch (l.kind) {
          case Laid::bold: EXPECT_TRUE(st.bold) << cell; break;
          case Laid::size: EXPECT_EQ(st.font_size, float(l.value)) << cell; break;
          case Laid::centre: EXPECT_EQ(st.h_align, sheet::HAlign::Center) << cell; break;
          case Laid::right: EXPECT_EQ(st.h_align, sheet::HAlign::Right) << cell; break;
          case Laid::left_edge: EXPECT_TRUE(has_edge(ws, row, c, left)) << cell; break;
          case Laid::right_edge: EXPECT_TRUE(has_edge(ws, row, c, right)) << cell; break;
          case Laid::bottom_edge: EXPECT_TRUE(has_edge(ws, row, c, bottom)) << cell; break;
          case Laid::font: EXPECT_EQ(ws.font_name_at(row, c), QString::fromUtf8(l.text)) << cell; break;
          case Laid::holds: EXPECT_EQ(ws.value(row, c).text().toStdString(), l.text) << cell; break;
          case Laid::bare:
            for (int e = 0; e < 4; ++e) EXPECT_FALSE(has_edge(ws, row, c, e)) << cell << " side " << e;
            break;
          case Laid::top_edge: EXPECT_TRUE(has_edge(ws, row, c, top)) << cell; break;
          case Laid::boxed:
            for (int side = 0; side < 4; ++side) EXPECT_TRUE(has_edge(ws, row, c, side)) << cell << " side " << side;
            break;
          case Laid::general: EXPECT_EQ(st.h_align, sheet::HAlign::General) << cell; break;
          case Laid::flush_left: EXPECT_EQ(st.h_align, sheet::HAlign::Left) << cell; break;
          case Laid::plain: EXPECT_FALSE(st.bold) << cell; break;
          case Laid::text_format: EXPECT_NE(st.number_format, 0) << cell; break;
          default: ADD_FAILURE() << cell << ": read from the written file only"; break;
        }
      }
  }
}

// The same properties as the written file holds them: widths as the file stores them, a line
// between two cells on either side (stored as the left edge of one or the right edge of the
// cell before it), `holds` from the values read back (`grid`), `bare` a cell without any line
// round it.
inline void expect_laid_out(const SheetFile& f, const sheet::Grid* grid, const std::vector<Laid>& laid,
                            const std::string& what) {
  auto line = [&f](int row, int c, int side) {
    if (f.format(row, c).edge(side)) return f.format(row, c).edges[size_t(side)];
    switch (side) {
      case left: return c > 1 ? f.format(row, c - 1).edges[right] : QString();
      case right: return f.format(row, c + 1).edges[left];
      case top: return row > 1 ? f.format(row - 1, c).edges[bottom] : QString();
      default: return f.format(row + 1, c).edges[top];
    }
  };
  for (const Laid& l : laid) {
    const sheet::Range r{QString::fromUtf8(l.range)};
    const std::string where = what + ": " + l.name() + " " + l.range;
    if (l.kind == Laid::merge) {
      EXPECT_TRUE(f.merged(r)) << where;
      continue;
    }
    if (l.kind == Laid::width) {
      for (int c = r.first_column(); c <= r.last_column(); ++c)  // 0: the program's default width
        EXPECT_NEAR(f.width(c), l.value == 0 ? 0 : SheetFile::stored_width(l.value), 1e-6) << where;
      continue;
    }
    if (l.kind == Laid::height) {
      for (int row = r.first_row(); row <= r.last_row(); ++row) EXPECT_NEAR(f.height(row), l.value, 1e-9) << where;
      continue;
    }
    for (int row = r.first_row(); row <= r.last_row(); ++row)
      for (int c = r.first_column(); c <= r.last_column(); ++c) {
        const FileFormat st = f.format(row, c);
        const std::string cell = where + " at " + sheet::Range(row, c).address().toStdString();
        switch (l.kind) {
          case Laid::bold: EXPECT_TRUE(st.bold) << cell; break;
          case Laid::plain: EXPECT_FALSE(st.bold) << cell; break;
          case Laid::size: EXPECT_EQ(st.size, l.value) << cell; break;
          case Laid::centre: EXPECT_EQ(st.h_align.toStdString(), "center") << cell; break;
          case Laid::right: EXPECT_EQ(st.h_align.toStdString(), "right") << cell; break;
          case Laid::general: EXPECT_EQ(st.h_align.toStdString(), "") << cell; break;
          case Laid::flush_left: EXPECT_EQ(st.h_align.toStdString(), "left") << cell; break;
          case Laid::left_edge: EXPECT_EQ(line(row, c, left).toStdString(), "thin") << cell; break;
          case Laid::right_edge: EXPECT_EQ(line(row, c, right).toStdString(), "thin") << cell; break;
          case Laid::top_edge: EXPECT_EQ(line(row, c, top).toStdString(), "thin") << cell; break;
          case Laid::bottom_edge: EXPECT_EQ(line(row, c, bottom).toStdString(), "thin") << cell; break;
          case Laid::hairline_bottom: EXPECT_EQ(line(row, c, bottom).toStdString(), "hair") << cell; break;
          case Laid::boxed:
            for (int side = 0; side < 4; ++side) EXPECT_EQ(line(row, c, side).toStdString(), "thin") << cell << " side " << side;
            break;
          case Laid::bare:
            for (int e = 0; e < 4; ++e) EXPECT_EQ(st.edges[size_t(e)].toStdString(), "") << cell << " side " << e;
            break;
          case Laid::font: EXPECT_EQ(st.font.toStdString(), l.text) << cell; break;
          case Laid::text_format: EXPECT_EQ(st.number_format.toStdString(), "@") << cell; break;
          case Laid::holds:
            if (grid) EXPECT_EQ(grid->text(row, c).toStdString(), l.text) << cell;
            else ADD_FAILURE() << cell << ": needs the values read back";
            break;
          default: break;
        }
      }
  }
}
inline void expect_laid_out(const BuiltSheet& b, const std::vector<Laid>& laid, const std::string& what) {
  expect_laid_out(b.file, &b.grid, laid, what);
}
inline void expect_laid_out(const SheetFile& f, const std::vector<Laid>& laid, const std::string& what) {
  expect_laid_out(f, nullptr, laid, what);
}

// The page a sheet asks for, as the written file holds it; margins in points.
struct PageLaid {
  bool landscape;
  double top, bottom, left, right;
  bool centre_horizontally, centre_vertically;
  const char* caption = nullptr;  // the spreadsheet window's caption, when given
};

inline void expect_page(const BuiltSheet& b, const PageLaid& want, const std::string& what) {
  const FilePage& p = b.file.page();
  EXPECT_EQ(p.landscape, want.landscape) << what << ": orientation";
  const double margins[] = {want.top, want.bottom, want.left, want.right};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(p.margins[i], margins[i], 1e-6) << what << ": margin " << i;
  EXPECT_EQ(p.centre_horizontally, want.centre_horizontally) << what << ": centred across";
  EXPECT_EQ(p.centre_vertically, want.centre_vertically) << what << ": centred down";
  EXPECT_FALSE(p.gridlines) << what << ": grid lines";
  if (want.caption) EXPECT_EQ(b.file.caption().toStdString(), want.caption) << what << ": caption";
}

// Range texts made while a table of expectations is built (`Laid::range` and
// `Fixed::cell` point into it), kept for as long as the table is read.
struct RangeTexts {
  std::deque<std::string> kept;
  const char* operator()(const QString& s) { return kept.emplace_back(s.toStdString()).c_str(); }
};

// Fixed cells of a sheet: every (address, text) as the file gives it back.
struct Fixed {
  const char* cell;
  const char* text;
};

inline void expect_fixed_cells(const sheet::Grid& grid, const std::vector<Fixed>& cells, const std::string& what) {
  for (const Fixed& f : cells) {
    const sheet::Range at{QString::fromUtf8(f.cell)};
    EXPECT_EQ(grid.text(at.first_row(), at.first_column()), QString::fromUtf8(f.text)) << what << ": " << f.cell;
  }
}

// The cells that hold a value, one "B15=\"text\"" line each in row order, for a golden text.
inline QString cell_lines(const sheet::Grid& grid) {
  QStringList lines;
  for (int r = 1; r <= grid.row_count(); ++r)
    for (int c = 1; c <= grid.column_count(); ++c)
      if (!grid.at(r, c).is_empty())
        lines << sheet::Range(r, c).address() + QStringLiteral("=\"") + grid.text(r, c) + QLatin1Char('"');
  return lines.join(QLatin1Char('\n'));
}

// One golden text of a sheet for every test: the caption, the page, the widths,
// heights, merges and pictures, then one line per cell of `rows` x `columns` that
// holds a value or a recorded format ("B3 \"text\" Arial 10 bold centre wrap text LTBR").
// What a golden records beyond the value, the alignment and the lines is chosen,
// so each golden keeps what it was written to catch and no more.
struct SheetDump {
  int rows = 0;
  int columns = 0;
  bool model_values = false;  // the values the model holds, with their kind (n: t:), not the ones read back
  bool caption = false;
  bool orientation = false;  // portrait or not, and the grid lines
  bool heights = false;
  bool pictures = false;
  bool font = false;  // name and size of every listed cell
  bool bold = false;
  bool wrap = false;
  bool text_format = false;
  bool styled_cells = false;  // a cell with any format of its own is listed, even one not recorded
};

inline QString sheet_dump(const sheet::Workbook& book, const sheet::Grid* read_back, const SheetDump& o) {
  const sheet::Worksheet& ws = book.sheet(1);
  QStringList out;
  if (o.caption) out << "caption " + book.caption();
  if (o.orientation) out << QString("gridlines %1").arg(ws.gridlines());
  const sheet::PageSetup& p = ws.page();
  out << QString("page%1 margins %2 %3 %4 %5 centred %6 %7")
             .arg(o.orientation ? QString(" portrait=%1").arg(p.orientation == sheet::Orientation::Portrait) : QString())
             .arg(p.top_margin.value_or(-1))
             .arg(p.bottom_margin.value_or(-1))
             .arg(p.left_margin.value_or(-1))
             .arg(p.right_margin.value_or(-1))
             .arg(p.center_horizontally)
             .arg(p.center_vertically);
  for (int c = 1; c <= o.columns; ++c) out << QString("width %1 %2").arg(sheet::column_letters(c)).arg(ws.width_of(c));
  if (o.heights)
    for (int r = 1, from = 1; r <= o.rows + 1; ++r)
      if (r == o.rows + 1 || ws.height_of(r) != ws.height_of(from)) {
        out << QString("height %1-%2 %3").arg(from).arg(r - 1).arg(ws.height_of(from));
        from = r;
      }
  for (const sheet::Range& m : ws.merges()) out << "merge " + m.address();
  if (o.pictures)
    for (int i = 0; i < ws.picture_count(); ++i) {
      const auto pl = ws.picture_place(i);
      out << QString("picture %1 at %2 +%3,%4 %5x%6")
                 .arg(pl.description, sheet::Range(pl.row, pl.column).address())
                 .arg(pl.offset.x())
                 .arg(pl.offset.y())
                 .arg(pl.size.width)
                 .arg(pl.size.height);
    }
  static const char* const aligns[] = {"", "left", "centre", "right", "fill", "justify", "across", "distributed"};
  for (int r = 1; r <= o.rows; ++r)
    for (int c = 1; c <= o.columns; ++c) {
      const sheet::Style s = ws.style_at(r, c);
      QString lines;
      for (int e = 0; e < 4; ++e)
        if (s.edges[size_t(e)].style != sheet::LineStyle::None) lines += QString("LTBR").at(e);
      QString value;
      bool has_value = false;
      if (o.model_values) {
        const sheet::CellValue& v = ws.value(r, c);
        has_value = !v.is_empty();
        value = (v.is_number() ? "n:\"" : v.is_text() ? "t:\"" : "\"") + v.text() + "\"";
      } else {
        value = read_back ? read_back->text(r, c) : QString();
        has_value = !value.isEmpty();
        value = "\"" + value + "\"";
      }
      const bool bold = o.bold && s.bold, wrap = o.wrap && s.wrap, text = o.text_format && s.number_format != 0;
      if (!has_value && lines.isEmpty() && s.h_align == sheet::HAlign::General && !bold && !wrap && !text &&
          !(o.styled_cells && s != sheet::Style{}))
        continue;
      QString line = sheet::Range(r, c).address() + " " + value;
      if (o.font) line += " " + ws.font_name_at(r, c) + " " + QString::number(s.font_size);
      if (bold) line += " bold";
      if (s.h_align != sheet::HAlign::General) line += QString(" ") + aligns[int(s.h_align)];
      if (wrap) line += " wrap";
      if (text) line += " text";
      if (!lines.isEmpty()) line += " " + lines;
      out << line;
    }
  return out.join('\n');
}

inline QString sheet_dump(const BuiltSheet& b, const SheetDump& o) { return sheet_dump(b.book, &b.grid, o); }

}  // namespace testing_support
