#pragma once
// Reading the first worksheet of a workbook the user gives the program (the
// title and reason-code imports): .xls through freexl in a child process,
// .xlsx directly. The kind is told by the file's content, not its name. Dates
// come back as day serials, as the spreadsheet stores them; booleans as 1 and 0.
//
// The files come from outside: a sheet that claims or holds more than the
// limits allow, a package that unpacks far beyond its size, a cell that points
// at a shared string that is not there, a used range that its cells contradict,
// are refused with a message, and nothing of them is handed on.
#include <QString>
#include <utility>
#include <vector>

#include "platform/sheet/cell.h"

namespace sheet {

// A sheet's values by row and column, 1-based; cells outside are empty. Only
// the cells that hold a value take room, so a sheet with one cell far to the
// right in every row stays small.
class Grid {
 public:
  int row_count() const { return int(rows_.size()); }
  int column_count() const { return columns_; }
  qint64 cell_count() const { return cells_; }
  const CellValue& at(int row, int column) const;
  QString text(int row, int column) const { return at(row, column).text(); }
  double number(int row, int column) const { return at(row, column).number(); }
  void set(int row, int column, CellValue value);

 private:
  std::vector<std::vector<std::pair<int, CellValue>>> rows_;  // each row by column
  int columns_ = 0;
  qint64 cells_ = 0;
};

enum class ReadError { None, MissingFile, NotAWorkbook, Empty, TooLarge, Unreadable };

struct ReadResult {
  Grid grid;
  ReadError error = ReadError::None;
  QString message;  // for the user, empty on success
  bool ok() const { return error == ReadError::None; }
};

inline constexpr int default_row_limit = 100000;
inline constexpr qint64 default_cell_limit = 1'000'000;

struct ReadLimits {
  int rows = default_row_limit;       // a sheet whose cells or used range reach past it is refused
  int columns = max_columns;          // the highest column the caller reads; cells to its right are not kept
  qint64 cells = default_cell_limit;  // cells the sheet may hold, kept or not
};

// The values of the first worksheet.
ReadResult read_first_sheet(const QString& path, const ReadLimits& limits);
inline ReadResult read_first_sheet(const QString& path, int row_limit = default_row_limit) {
  ReadLimits limits;
  limits.rows = row_limit;
  return read_first_sheet(path, limits);
}

// The .xls reader's helper program, or empty when it cannot be found.
QString xls_helper_program();

}  // namespace sheet
