#pragma once
// A workbook written to .xlsx and read back, with the model beside it for what
// a reader does not give (merges, borders, alignment).
#include <gtest/gtest.h>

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

// The cells that hold a value, one "B15=\"text\"" line each in row order, for a golden text.
inline QString cell_lines(const sheet::Grid& grid) {
  QStringList lines;
  for (int r = 1; r <= grid.row_count(); ++r)
    for (int c = 1; c <= grid.column_count(); ++c)
      if (!grid.at(r, c).is_empty())
        lines << sheet::Range(r, c).address() + QStringLiteral("=\"") + grid.text(r, c) + QLatin1Char('"');
  return lines.join(QLatin1Char('\n'));
}

}  // namespace testing_support
