#pragma once
// A workbook written to .xlsx and read back, with the model beside it for what
// a reader does not give (merges, borders, alignment).
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "platform/sheet/reader.h"
#include "platform/sheet/workbook.h"

namespace testing_support {

struct BuiltSheet {
  sheet::Workbook book;
  sheet::Grid grid;
};

inline BuiltSheet written_and_read(sheet::Workbook book) {
  BuiltSheet b{std::move(book), {}};
  QTemporaryDir dir;
  const QString path = dir.path() + "/k.xlsx";
  EXPECT_EQ(b.book.write_xlsx(path), "");
  sheet::ReadResult r = sheet::read_first_sheet(path);
  EXPECT_TRUE(r.ok());
  b.grid = r.grid;
  return b;
}

enum Side { left = 0, top = 1, bottom = 2, right = 3 };

inline bool has_edge(const sheet::Worksheet& ws, int row, int column, int side) {
  return ws.style_at(row, column).edges[size_t(side)].style == sheet::LineStyle::Continuous;
}

inline bool merged(const sheet::Worksheet& ws, const QString& range) {
  const sheet::Range want(range);
  for (const sheet::Range& m : ws.merges())
    if (m.first_row() == want.first_row() && m.first_column() == want.first_column() &&
        m.last_row() == want.last_row() && m.last_column() == want.last_column())
      return true;
  return false;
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

}  // namespace testing_support
