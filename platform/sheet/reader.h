#pragma once
// Reading the first worksheet of a workbook the user gives the program (the
// title and reason-code imports): .xls through freexl, .xlsx directly. The kind
// is told by the file's content, not its name. Dates come back as day serials,
// as the spreadsheet stores them; booleans as 1 and 0.
#include <QString>
#include <vector>

#include "platform/sheet/cell.h"

namespace sheet {

// A sheet's values by row and column, 1-based; cells outside are empty.
class Grid {
 public:
  int row_count() const { return int(rows_.size()); }
  int column_count() const { return columns_; }
  const CellValue& at(int row, int column) const;
  QString text(int row, int column) const { return at(row, column).text(); }
  double number(int row, int column) const { return at(row, column).number(); }
  void set(int row, int column, CellValue value);

 private:
  std::vector<std::vector<CellValue>> rows_;
  int columns_ = 0;
};

enum class ReadError { None, MissingFile, NotAWorkbook, Empty, TooLarge, Unreadable };

struct ReadResult {
  Grid grid;
  ReadError error = ReadError::None;
  QString message;  // for the user, empty on success
  bool ok() const { return error == ReadError::None; }
};

inline constexpr int default_row_limit = 100000;

// The values of the first worksheet. A sheet whose used range reaches past
// row_limit is refused, where the file says so before its cells are read.
ReadResult read_first_sheet(const QString& path, int row_limit = default_row_limit);

}  // namespace sheet
