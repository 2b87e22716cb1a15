/*
 * Keeps the cells of a cross-tab in one flat vector and derives its totals, and holds grouped sums
 * by unit and code for lookup in memory. The order of calls matters: reset() sizes the cells for
 * the given heads, set() fills the groups, and total() then computes what zero_row() reads.
 */
#include "reports/cadre/count_matrix.h"

namespace cadre {

// Even without heads there is a totals row, so a matrix that was never filled can be read at row
// 0.
CountMatrix::CountMatrix(MatrixShape shape) : shape_(std::move(shape)) { reset({}); }

void CountMatrix::reset(std::vector<MatrixRowHead> rows) {
  heads_ = std::move(rows);
  // heads_ has to be replaced first, since rows() counts it. The default shape with 3 heads gives
  // 1 layer * 4 rows * 20 columns = 80 cells.
  cells_.assign(size_t(shape_.layers) * size_t(this->rows()) * size_t(columns()), 0);
}

const QString& CountMatrix::caption(int row) const {
  return row == totals_row() ? shape_.totals_caption : heads_[size_t(row)].caption;
}

const QString& CountMatrix::name(int row) const {
  if (row == totals_row() || heads_[size_t(row)].name.isEmpty()) return caption(row);
  return heads_[size_t(row)].name;
}

void CountMatrix::total() {
  const int g = shape_.group_size;
  for (int layer = 0; layer < shape_.layers; ++layer) {
    for (int r = 0; r < unit_rows(); ++r) {
      for (int p = 0; p < g; ++p) {
        qint64 sum = 0;
        for (int group = 0; group < shape_.groups; ++group) sum += at(r, column(group, p), layer);
        set(r, column(shape_.groups, p), sum, layer);
      }
    }
    // Runs after the totals groups of the unit rows are set: columns() includes that group, so
    // this loop also forms the grand total.
    for (int c = 0; c < columns(); ++c) {
      qint64 sum = 0;
      for (int r = 0; r < unit_rows(); ++r) sum += at(r, c, layer);
      set(totals_row(), c, sum, layer);
    }
  }
}

bool CountMatrix::zero_row(int row, int layer) const {
  for (int p = 0; p < shape_.group_size; ++p)
    if (at(row, column(shape_.groups, p), layer) != 0) return false;
  return true;
}

void GroupedCounts::add(const UnitKey& key, int code, const Values& values) {
  // A new key starts at zeros, so several rows for one unit and code add up.
  Values& v = map_[{key, code}];
  for (size_t i = 0; i < v.size(); ++i) v[i] += values[i];
}

const GroupedCounts::Values& GroupedCounts::find(const UnitKey& key, int code) const {
  static const Values none{};
  const auto it = map_.find({key, code});
  return it == map_.end() ? none : it->second;
}

void fill_cells(CountMatrix& m, int first_code, const std::function<void(int, int, int)>& cell,
                const std::function<void(const QString&)>& status) {
  for (int r = 0; r < m.unit_rows(); ++r) {
    const QString name = m.caption(r).trimmed();
    for (int group = 0; group < m.shape().groups; ++group) {
      const int code = first_code + group;
      if (status) status(name + QStringLiteral(" -- ") + QString::number(code));
      cell(r, group, code);
    }
  }
}

QString cell_text(qint64 count) { return count == 0 ? QString() : QString::number(count); }

}  // namespace cadre
