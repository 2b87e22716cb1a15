#pragma once
// A workbook written to .xlsx and read back, with the model beside it for what
// a reader does not give (merges, borders, alignment).
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "platform/sheet/reader.h"
#include "platform/sheet/workbook.h"
#include "tests/support/office.h"

namespace testing_support {

struct BuiltSheet {
  sheet::Workbook book;
  sheet::Grid grid;
};

// Written, read back and, with an office at hand, laid out by it: the sheet prints on
// `pages` pages, as the department's spreadsheet program makes them; a list that runs as long
// as its rows (0) is not counted.
inline BuiltSheet written_and_read(sheet::Workbook book, int pages = 1) {
  BuiltSheet b{std::move(book), {}};
  QTemporaryDir dir;
  const QString path = dir.path() + "/k.xlsx";
  EXPECT_EQ(b.book.write_xlsx(path), "");
  sheet::ReadResult r = sheet::read_first_sheet(path);
  EXPECT_TRUE(r.ok());
  b.grid = r.grid;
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
  enum Kind { merge, width, height, bold, size, centre, right, left_edge, right_edge, bottom_edge, font } kind;
  const char* range;
  double value = 0;          // width, height, size
  const char* text = nullptr;  // font
};

inline void expect_laid_out(const sheet::Worksheet& ws, const std::vector<Laid>& laid, const std::string& what) {
  static const char* const kinds[] = {"merge", "width",    "height",     "bold",        "size", "centre",
                                      "right", "left edge", "right edge", "bottom edge", "font"};
  for (const Laid& l : laid) {
    const sheet::Range r{QString::fromUtf8(l.range)};
    const std::string where = what + ": " + kinds[l.kind] + " " + l.range;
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
          default: break;
        }
      }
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

// The model of a sheet as text, one line per cell of rows x columns that holds a
// value or a format, then the widths, merges, grid and page: a golden of a form
// laid out cell by cell.
inline QString model_text(const sheet::Worksheet& ws, int rows, int columns) {
  static const char* const aligns[] = {"", "left", "center", "right", "fill", "justify", "across", "distributed"};
  static const char* const sides = "LTBR";
  QStringList out;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      const sheet::CellValue& v = ws.value(r, c);
      const sheet::Style st = ws.style_at(r, c);
      QString edges;
      for (int e = 0; e < 4; ++e)
        if (st.edges[size_t(e)].style != sheet::LineStyle::None) edges += QLatin1Char(sides[e]);
      if (v.is_empty() && st == sheet::Style{}) continue;
      out << QStringLiteral("%1 %2%3 | %4 %5 | %6 | %7")
                 .arg(sheet::Range(r, c).address(), v.is_number() ? QStringLiteral("n:") : v.is_text() ? QStringLiteral("t:") : QString(),
                      v.text(), ws.font_name_at(r, c), QString::number(st.font_size),
                      QLatin1String(aligns[int(st.h_align)]), edges);
    }
  }
  QStringList widths;
  for (int c = 1; c <= columns; ++c) widths << QString::number(ws.width_of(c));
  out << QStringLiteral("widths ") + widths.join(QLatin1Char(' '));
  QStringList merges;
  for (const sheet::Range& m : ws.merges()) merges << m.address();
  out << QStringLiteral("merges ") + merges.join(QLatin1Char(' '));
  const sheet::PageSetup& p = ws.page();
  out << QStringLiteral("grid %1 landscape %2 margins %3 %4 %5 %6 centred %7 %8")
             .arg(ws.gridlines())
             .arg(p.orientation == sheet::Orientation::Landscape)
             .arg(p.top_margin.value_or(-1))
             .arg(p.bottom_margin.value_or(-1))
             .arg(p.left_margin.value_or(-1))
             .arg(p.right_margin.value_or(-1))
             .arg(p.center_horizontally)
             .arg(p.center_vertically);
  return out.join(QLatin1Char('\n'));
}

// The page as text for a golden file: caption, widths, heights, merges, pictures,
// then each cell with a value or a format beyond its font: the value read back
// from the file, font, size, bold, alignment, wrap and its lines (L T B R).
inline QString sheet_dump(const BuiltSheet& b, int rows, int columns) {
  const sheet::Worksheet& ws = b.book.sheet(1);
  QStringList out;
  out << "caption " + b.book.caption() << QString("gridlines %1").arg(ws.gridlines());
  const sheet::PageSetup& p = ws.page();
  out << QString("page portrait=%1 margins %2 %3 %4 %5 centred %6 %7")
             .arg(p.orientation == sheet::Orientation::Portrait)
             .arg(p.top_margin.value_or(-1))
             .arg(p.bottom_margin.value_or(-1))
             .arg(p.left_margin.value_or(-1))
             .arg(p.right_margin.value_or(-1))
             .arg(p.center_horizontally)
             .arg(p.center_vertically);
  for (int c = 1; c <= columns; ++c) out << QString("width %1 %2").arg(sheet::column_letters(c)).arg(ws.width_of(c));
  for (int r = 1; r <= rows; ++r)
    if (ws.height_of(r) != ws.height_of(1) || r == 1) out << QString("height %1 %2").arg(r).arg(ws.height_of(r));
  for (const sheet::Range& m : ws.merges()) out << "merge " + m.address();
  for (int i = 0; i < ws.picture_count(); ++i) {
    const auto pl = ws.picture_place(i);
    out << QString("picture %1 at %2 +%3,%4 %5x%6")
               .arg(pl.description, sheet::Range(pl.row, pl.column).address())
               .arg(pl.offset.x())
               .arg(pl.offset.y())
               .arg(pl.size.width)
               .arg(pl.size.height);
  }
  static const char* aligns[] = {"", "left", "centre", "right", "fill", "justify", "across", "distributed"};
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c) {
      const sheet::Style s = ws.style_at(r, c);
      QString lines;
      for (int e = 0; e < 4; ++e)
        if (s.edges[size_t(e)].style != sheet::LineStyle::None) lines += QString("LTBR").at(e);
      const QString value = b.grid.text(r, c);
      if (value.isEmpty() && lines.isEmpty() && !s.bold && s.h_align == sheet::HAlign::General && !s.wrap) continue;
      QString line = sheet::Range(r, c).address() + " \"" + value + "\" " + ws.font_name_at(r, c) + " " +
                     QString::number(s.font_size);
      if (s.bold) line += " bold";
      if (s.h_align != sheet::HAlign::General) line += QString(" ") + aligns[int(s.h_align)];
      if (s.wrap) line += " wrap";
      if (!lines.isEmpty()) line += " " + lines;
      out << line;
    }
  return out.join('\n') + '\n';
}

// A sheet as text for a golden: each cell of A1 to the last column and row that
// holds a value read back or a format of its own ("A3 = text | center text wrap
// L T B R"), then the merges, the set widths and heights (equal neighbours
// joined), the margins and the page's centring.
inline QString cell_format_dump(const BuiltSheet& b, int last_row, int last_column) {
  const sheet::Worksheet& ws = b.book.sheet();
  QStringList out;
  const char* aligns[] = {"general", "left", "center", "right", "fill", "justify", "center_across", "distributed"};
  for (int r = 1; r <= last_row; ++r)
    for (int c = 1; c <= last_column; ++c) {
      const QString ref = QString(QChar(u'A' + c - 1)) + QString::number(r);
      const sheet::Style st = ws.style_at(r, c);
      QStringList format;
      if (st.h_align != sheet::HAlign::General) format << aligns[size_t(st.h_align)];
      if (st.number_format != 0) format << "text";
      if (st.wrap) format << "wrap";
      const char* sides = "LTBR";
      for (int e = 0; e < 4; ++e)
        if (st.edges[size_t(e)].style != sheet::LineStyle::None) format << QString(QChar(sides[e]));
      const QString value = b.grid.text(r, c);
      if (value.isEmpty() && format.isEmpty()) continue;
      out << ref + " = " + value + (format.isEmpty() ? QString() : " | " + format.join(' '));
    }
  QStringList merges;
  for (const sheet::Range& m : ws.merges()) merges << m.address();
  out << "merges: " + merges.join(' ');
  QStringList widths;
  for (int c = 1; c <= last_column; ++c) widths << QString::number(ws.width_of(c));
  out << "widths: " + widths.join(' ');
  QStringList heights;
  for (int r = 1, from = 1; r <= last_row + 1; ++r)
    if (r == last_row + 1 || ws.height_of(r) != ws.height_of(from)) {
      heights << QString("%1-%2 %3").arg(from).arg(r - 1).arg(ws.height_of(from));
      from = r;
    }
  out << "heights: " + heights.join(' ');
  const sheet::PageSetup& p = ws.page();
  out << QString("margins: top %1 bottom %2 left %3 right %4, centred %5 %6")
             .arg(p.top_margin.value_or(-1)).arg(p.bottom_margin.value_or(-1)).arg(p.left_margin.value_or(-1))
             .arg(p.right_margin.value_or(-1)).arg(p.center_horizontally).arg(p.center_vertically);
  return out.join('\n');
}

}  // namespace testing_support
