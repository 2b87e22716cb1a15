#pragma once
// Cell values and cell addresses shared by the workbook model and the reader.
// Rows and columns are 1-based everywhere, as the screens count them.
#include <QString>
#include <concepts>
#include <optional>
#include <variant>

namespace sheet {

// Sheet limits of the .xlsx format.
inline constexpr int max_rows = 1048576;
inline constexpr int max_columns = 16384;

// A cell's value: empty, a text or a number. Dates are numbers (day serials).
class CellValue {
 public:
  CellValue() = default;
  CellValue(const QString& text) : v_(text) {}
  CellValue(QString&& text) : v_(std::move(text)) {}
  CellValue(const char* text) : v_(QString::fromUtf8(text)) {}
  CellValue(double number) : v_(number) {}
  template <std::integral T>
  CellValue(T number) : v_(static_cast<double>(number)) {}

  bool is_empty() const { return v_.index() == 0; }
  bool is_text() const { return v_.index() == 1; }
  bool is_number() const { return v_.index() == 2; }

  // A number as the spreadsheet shows it in a General cell ("12", "2.5").
  QString text() const;
  // A text that reads as a number ("12", "2,5", " 7 ") gives that number; anything else 0.
  double number() const;

  const QString* text_ptr() const { return std::get_if<QString>(&v_); }
  const double* number_ptr() const { return std::get_if<double>(&v_); }

  bool operator==(const CellValue&) const = default;

 private:
  std::variant<std::monostate, QString, double> v_;
};

// "A" for 1, "Z" for 26, "AA" for 27; empty outside 1..max_columns.
QString column_letters(int column);
// 1 for "A", 27 for "AA"; 0 when the text is not a column name.
int column_number(QStringView letters);

// A rectangle of cells, written "B3:F3", "A1", whole rows "1:80", whole columns
// "A:C", or given by numbers. A text that is not an address gives an invalid
// range that keeps the text for the message.
class Range {
 public:
  Range(int row, int column) : Range(row, column, row, column) {}
  Range(int first_row, int first_column, int last_row, int last_column);
  Range(const QString& address);
  Range(const char* address) : Range(QString::fromUtf8(address)) {}

  bool valid() const { return valid_; }
  int first_row() const { return r1_; }
  int first_column() const { return c1_; }
  int last_row() const { return r2_; }
  int last_column() const { return c2_; }
  int row_count() const { return r2_ - r1_ + 1; }
  int column_count() const { return c2_ - c1_ + 1; }
  bool single_cell() const { return r1_ == r2_ && c1_ == c2_; }
  bool overlaps(const Range& o) const {
    return r1_ <= o.r2_ && o.r1_ <= r2_ && c1_ <= o.c2_ && o.c1_ <= c2_;
  }
  bool contains(int row, int column) const { return row >= r1_ && row <= r2_ && column >= c1_ && column <= c2_; }
  // "B3:F3", or "B3" for one cell; the original text for an invalid range.
  QString address() const;

  bool operator==(const Range&) const = default;

 private:
  int r1_ = 0, c1_ = 0, r2_ = 0, c2_ = 0;
  bool valid_ = false;
  QString text_;
};

// Widths, heights and margins as the screens give them: "4,5", "17,75", "30" or "7.2".
std::optional<double> measure(QStringView text);

}  // namespace sheet
