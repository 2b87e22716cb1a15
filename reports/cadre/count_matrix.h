#pragma once
// The count matrix of the cross-tab reports: one row per unit of a unit query,
// groups of count columns (a pair per title: filled and empty, free and used
// ...), a totals group summing each position of the groups, and a totals row
// under the units. A cell may hold several layers (raw counts, movements,
// result). The counts come from grouped statements, one per source, matched to
// the unit rows in memory (GroupedCounts), never from a statement per cell.
#include <QString>
#include <array>
#include <compare>
#include <functional>
#include <unordered_map>
#include <vector>

namespace cadre {

// A unit as fhiz keys it; a main unit is {ana, 0, 0}.
struct UnitKey {
  int ana = 0, alt = 0, abd = 0;
  friend auto operator<=>(const UnitKey&, const UnitKey&) = default;
};

struct MatrixRowHead {
  UnitKey key;
  QString caption;
  QString name;  // the unit's whole name where the caption is cut, for the status line
};

struct MatrixShape {
  int groups = 9;      // the count groups, left to right
  int group_size = 2;  // columns of each group (and of the totals group)
  int layers = 1;
  QString totals_caption = QStringLiteral("TOPLAM .:");
};

class CountMatrix {
 public:
  explicit CountMatrix(MatrixShape shape = {});

  // Every count back to zero, one row per head in the order given, then the totals row.
  void reset(std::vector<MatrixRowHead> rows);

  const MatrixShape& shape() const { return shape_; }
  int unit_rows() const { return int(heads_.size()); }
  int rows() const { return unit_rows() + 1; }  // the totals row last
  int totals_row() const { return unit_rows(); }
  // The groups' columns, then the totals group's.
  int columns() const { return (shape_.groups + 1) * shape_.group_size; }
  int column(int group, int position) const { return group * shape_.group_size + position; }

  const QString& caption(int row) const;
  // The unit's whole name as it was read; the caption when none was kept.
  const QString& name(int row) const;
  const UnitKey& key(int row) const { return heads_[size_t(row)].key; }

  qint64 at(int row, int column, int layer = 0) const { return cells_[index(row, column, layer)]; }
  void set(int row, int column, qint64 value, int layer = 0) { cells_[index(row, column, layer)] = value; }
  // The totals group of a row and the totals row, in every layer.
  void total();
  // The row's totals group all zero (a row without counts).
  bool zero_row(int row, int layer = 0) const;

 private:
  size_t index(int row, int column, int layer) const {
    return (size_t(layer) * size_t(rows()) + size_t(row)) * size_t(columns()) + size_t(column);
  }
  MatrixShape shape_;
  std::vector<MatrixRowHead> heads_;
  std::vector<qint64> cells_;
};

// The rows of one grouped statement, by unit and code (title), up to three sums each.
class GroupedCounts {
 public:
  using Values = std::array<qint64, 3>;
  void add(const UnitKey& key, int code, const Values& values);
  // Zeros for a unit and code the statement gave no row for.
  const Values& find(const UnitKey& key, int code) const;
  size_t size() const { return map_.size(); }

 private:
  struct Hash {
    size_t operator()(const std::pair<UnitKey, int>& k) const {
      return size_t(k.first.ana) * 1000003u ^ size_t(k.first.alt) * 10007u ^ size_t(k.first.abd) * 101u ^ size_t(k.second);
    }
  };
  std::unordered_map<std::pair<UnitKey, int>, Values, Hash> map_;
};

// Walks every unit row and every group, in the order the report reads them:
// `status` gets the unit's caption + " -- " + the group's code before `cell`
// fills it. Codes run from `first_code` up, one per group.
void fill_cells(CountMatrix& m, int first_code, const std::function<void(int row, int group, int code)>& cell,
                const std::function<void(const QString&)>& status = {});

// Cell text of the report and the sheet: blank for 0.
QString cell_text(qint64 count);

}  // namespace cadre
