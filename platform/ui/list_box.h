#pragma once
// Lists of the screens: a model over rows of values and a view with the house
// behaviour (pictures, blank for zero, header-click sort in Turkish order,
// double click and right click, optional tree levels).
#include <QAbstractItemModel>
#include <QColor>
#include <QIcon>
#include <QTreeView>
#include <QVariantList>
#include <functional>
#include <vector>

#include "platform/ui/progress.h"

namespace ui {

// Which press on a column's header sorts the list by it.
enum class SortClick { click, double_or_right };

struct ListColumn {
  QString header;
  int width = 10;  // in characters
  Qt::Alignment align = Qt::AlignLeft;
  QString picture;  // "n6b", "d06", "s30"; empty shows the value as it is
  // The column's sort, declared once: whether its header sorts at all, on which
  // press, and by which values of the row (by position, hidden ones past the
  // columns too), in turn; none named: by the column's own value ("BİRİM": main
  // unit, sub-unit, department; "PER-ADI": first name, then surname).
  bool sortable = true;
  SortClick sort_click = SortClick::click;
  std::vector<int> sort_keys = {};
  // The row's value at this position (hidden ones past the columns too) picks the
  // picture before the cell's text: 1 the list's first icon, 2 its second ...; -1 none.
  int icon_value = -1;
};

inline ListColumn column(const QString& header, int width, Qt::Alignment align = Qt::AlignLeft,
                         const QString& picture = {}) {
  ListColumn c;
  c.header = header;
  c.width = width;
  c.align = align;
  c.picture = picture;
  return c;
}

// The column as it is, but a click on its header does nothing.
inline ListColumn unsorted(ListColumn c) {
  c.sortable = false;
  return c;
}

// The column sorted by the given values of the row, in turn, on the given press.
inline ListColumn sorted_by(ListColumn c, std::vector<int> keys, SortClick on = SortClick::click) {
  c.sortable = true;
  c.sort_click = on;
  c.sort_keys = std::move(keys);
  return c;
}

class ListModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  explicit ListModel(QObject* parent = nullptr);

  void set_columns(std::vector<ListColumn> columns);
  const std::vector<ListColumn>& columns() const { return columns_; }

  // Replaces every row at once. `levels` (optional) makes a tree as deep as the
  // levels go: a row hangs under the nearest row before it of a lesser depth
  // (the level's size; 0 and 1 are roots).
  void set_rows(std::vector<QVariantList> rows, std::vector<int> levels = {});
  void append_row(const QVariantList& row, int level = 0);
  void replace_row(int row, const QVariantList& values);
  void remove_row(int row);
  void clear();

  int size() const { return int(rows_.size()); }
  const QVariantList& row(int i) const { return rows_[size_t(i)].values; }
  // The row's position when it was added; survives sorting.
  int row_id(int i) const { return rows_[size_t(i)].id; }
  int row_of_id(int id) const;
  QString display_text(int row, int column) const;

  // The row pictures the columns' icon_value picks from, in order.
  void set_icons(std::vector<QIcon> icons) { icons_ = std::move(icons); }

  std::function<QColor(int row, int column)> foreground;
  std::function<QColor(int row, int column)> background;

  // Model interface.
  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
  // The sort a press on a header asks for: the column's own when it sorts on that press.
  void sort_on(int column, SortClick press);

  bool is_tree() const { return tree_; }
  QModelIndex index_of_row(int row) const;
  int row_of_index(const QModelIndex& index) const;

 private:
  struct Row {
    QVariantList values;
    int level = 0;
    int id = 0;
  };
  void rebuild_tree();
  std::vector<ListColumn> columns_;
  std::vector<QIcon> icons_;
  std::vector<Row> rows_;
  bool tree_ = false;
  int next_id_ = 0;
  // Tree shape: the roots and, per row, its children (row indexes into rows_).
  std::vector<int> roots_;
  std::vector<int> parent_of_;  // -1 for a root
  std::vector<std::vector<int>> children_;
  std::vector<int> position_;   // position of a row under its parent
};

class ListBox : public QTreeView {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);
  ListModel* list() const { return model_; }

  // The selected row, or -1. A click, the keyboard and select_row() all make
  // the row they reach current.
  int current_row() const;
  // Selects a row and scrolls to it.
  void select_row(int row);
  // Puts the keyboard's highlight on a row and scrolls to it, selecting nothing.
  void move_highlight(int row);
  // Lets the user mark several rows at once (Ctrl and Shift with the mouse or
  // the keyboard); the current row stays the one reached last.
  void set_multi_select(bool on);
  bool multi_select() const;
  // The marked rows, in list order; the current row alone in a single-choice list.
  std::vector<int> marked_rows() const;
  // Marks (or unmarks) a row without touching the others.
  void mark_row(int row, bool on = true);
  // The height of a row: room for the marks of Turkish capitals (Ö, İ, Ğ) above
  // the font's ascent and for descenders below it.
  static int row_height_for(const QFont& font);

 signals:
  void row_activated(int row);              // double click or Enter
  void row_menu(int row, const QPoint& at);  // right click
  // Once per change of the selected row, however it was chosen; -1 when none is.
  void current_row_changed(int row);
  // The marked rows changed (a multi-select list).
  void marks_changed();

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void header_pressed(int section, SortClick press);
  void apply_widths();
  void selection_moved();
  ListModel* model_;
  int reported_row_ = -1;  // the row current_row_changed last gave
};

// Fills a list in one go from entries, the progress bar stepping while the rows
// are built, and selects the last row as the lists of the house do.
template <class Entry, class Values>
void fill_list(ListBox* list, QProgressBar* bar, const std::vector<Entry>& entries, Values values_of) {
  std::vector<QVariantList> rows;
  rows.reserve(entries.size());
  RowProgress progress(bar);
  for (const auto& e : entries) {
    rows.push_back(values_of(e));
    progress.step();
  }
  progress.finish();
  list->list()->set_rows(std::move(rows));
  if (!entries.empty()) list->select_row(list->list()->size() - 1);
}

}  // namespace ui
