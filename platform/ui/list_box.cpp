/*
 * Holds rows of values in a model, flat or as a tree, and shows them in a view that sorts, selects
 * and reports the chosen row. Rows live in one vector, and each model index carries its row's
 * place in that vector as internal id, so view and model translate between the two without
 * searching. Changes that reshape the list go through a model reset, after which the view sets its
 * column widths again and forgets the row it last reported. A header press notes the ids of the
 * selected rows, lets the model sort, and finds the rows again by id, because sorting invalidates
 * the indexes the view held.
 */
#include "platform/ui/list_box.h"

#include <QCollator>
#include <QContextMenuEvent>
#include <QDate>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "platform/text/pictures.h"
#include "platform/text/turkish.h"

namespace ui {

ListModel::ListModel(QObject* parent) : QAbstractItemModel(parent) {}

void ListModel::set_columns(std::vector<ListColumn> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  endResetModel();
}

void ListModel::set_rows(std::vector<QVariantList> rows, std::vector<int> levels) {
  beginResetModel();
  rows_.clear();
  rows_.reserve(rows.size());
  // Giving levels at all makes the list a tree; rows beyond the end of a shorter `levels` get 0
  // and become roots. Ids start again from 0, so an id kept from before this call may now name
  // another row.
  tree_ = !levels.empty();
  next_id_ = 0;
  for (size_t i = 0; i < rows.size(); ++i)
    rows_.push_back({std::move(rows[i]), i < levels.size() ? levels[i] : 0, next_id_++});
  // The shape must be ready before the reset ends, since the views ask for roots and children as
  // soon as it does.
  rebuild_tree();
  endResetModel();
}

void ListModel::append_row(const QVariantList& row, int level) {
  // In a tree the new row may land under any open node, so the shape is built anew and the whole
  // model reset, which drops the selection. A flat list only announces one inserted row at its
  // end, and the selection stays.
  if (tree_) {
    beginResetModel();
    rows_.push_back({row, level, next_id_++});
    rebuild_tree();
    endResetModel();
    return;
  }
  beginInsertRows({}, size(), size());
  rows_.push_back({row, level, next_id_++});
  endInsertRows();
}

void ListModel::replace_row(int row, const QVariantList& values) {
  if (row < 0 || row >= size()) return;
  rows_[size_t(row)].values = values;
  QModelIndex first = index_of_row(row);
  // The row keeps its id and its level; only its cells are announced as changed, so selection and
  // tree shape are untouched.
  emit dataChanged(first.siblingAtColumn(0), first.siblingAtColumn(columnCount() - 1));
}

void ListModel::remove_row(int row) {
  if (row < 0 || row >= size()) return;
  beginResetModel();
  rows_.erase(rows_.begin() + row);
  // Every row after the removed one moves up a place, and the tree arrays hold such places, so
  // they are built again. Children of a removed row go to the nearest earlier row of lesser depth.
  // The other rows keep their ids, and the freed id is not given out again until set_rows restarts
  // the count.
  rebuild_tree();
  endResetModel();
}

// With no levels passed, the list is flat again as well as empty: rows appended afterwards form a
// flat list whatever their level.
void ListModel::clear() { set_rows({}); }

// Searches from the front, because sorting and removal separate ids from positions. Gives -1 for
// an id whose row is gone.
int ListModel::row_of_id(int id) const {
  for (int i = 0; i < size(); ++i)
    if (rows_[size_t(i)].id == id) return i;
  return -1;
}

// One pass with a stack of open ancestors. Levels 1, 2, 3, 2 make row 0 a root, row 1 its child
// and row 2 a child of row 1; row 3 then pops rows 2 and 1 and becomes the second child of row 0,
// at position 1. A flat list leaves the roots empty, and the other methods do not consult these
// arrays for it.
void ListModel::rebuild_tree() {
  roots_.clear();
  parent_of_.assign(rows_.size(), -1);
  children_.assign(rows_.size(), {});
  position_.assign(rows_.size(), 0);
  if (!tree_) return;
  // A row hangs under the nearest row before it of a lesser depth; the sign of a
  // level only says whether the node opens contracted, so the depth is its size.
  std::vector<int> open;  // the path from a root to the row before
  auto depth = [&](int i) { return std::max(1, std::abs(rows_[size_t(i)].level)); };
  for (int i = 0; i < int(rows_.size()); ++i) {
    while (!open.empty() && depth(open.back()) >= depth(i)) open.pop_back();
    if (open.empty()) {
      position_[size_t(i)] = int(roots_.size());
      roots_.push_back(i);
    } else {
      const int node = open.back();
      parent_of_[size_t(i)] = node;
      position_[size_t(i)] = int(children_[size_t(node)].size());
      children_[size_t(node)].push_back(i);
    }
    open.push_back(i);
  }
}

// In a flat list `row` is the place in rows_ itself; in a tree it counts among the parent's
// children, and the roots or children lists translate it. Either way the internal id is the place
// in rows_, which parent, data and row_of_index rely on.
QModelIndex ListModel::index(int row, int column, const QModelIndex& parent) const {
  if (column < 0 || column >= columnCount()) return {};
  if (!tree_) {
    if (parent.isValid() || row < 0 || row >= size()) return {};
    return createIndex(row, column, quintptr(row));
  }
  if (!parent.isValid()) {
    if (row < 0 || row >= int(roots_.size())) return {};
    return createIndex(row, column, quintptr(roots_[size_t(row)]));
  }
  int p = int(parent.internalId());
  const auto& kids = children_[size_t(p)];
  if (row < 0 || row >= int(kids.size())) return {};
  return createIndex(row, column, quintptr(kids[size_t(row)]));
}

QModelIndex ListModel::parent(const QModelIndex& child) const {
  if (!tree_ || !child.isValid()) return {};
  int r = int(child.internalId());
  int p = parent_of_[size_t(r)];
  if (p < 0) return {};
  // A parent index lies in column 0 and carries the parent's own position among its siblings, not
  // its place in rows_.
  return createIndex(position_[size_t(p)], 0, quintptr(p));
}

int ListModel::rowCount(const QModelIndex& parent) const {
  if (!tree_) return parent.isValid() ? 0 : size();
  if (!parent.isValid()) return int(roots_.size());
  // By Qt's convention only the first column of a row has children.
  if (parent.column() > 0) return 0;
  return int(children_[size_t(parent.internalId())].size());
}

int ListModel::columnCount(const QModelIndex&) const { return int(columns_.size()); }

QModelIndex ListModel::index_of_row(int row) const {
  if (row < 0 || row >= size()) return {};
  if (!tree_) return index(row, 0);
  return createIndex(position_[size_t(row)], 0, quintptr(row));
}

int ListModel::row_of_index(const QModelIndex& idx) const { return idx.isValid() ? int(idx.internalId()) : -1; }

QString ListModel::display_text(int row, int column) const {
  if (row < 0 || row >= size() || column < 0 || column >= columnCount()) return {};
  // A row with fewer values than columns gives an empty value here instead of failing.
  const QVariant& v = rows_[size_t(row)].values.value(column);
  const QString& pic = columns_[size_t(column)].picture;
  return pic.isEmpty() ? v.toString() : text::format_picture(v, pic);
}

QVariant ListModel::data(const QModelIndex& idx, int role) const {
  if (!idx.isValid()) return {};
  int r = int(idx.internalId());
  int c = idx.column();
  switch (role) {
    case Qt::DisplayRole: return display_text(r, c);
    case Qt::TextAlignmentRole: return QVariant::fromValue(columns_[size_t(c)].align | Qt::AlignVCenter);
    case Qt::DecorationRole: {
      const int at = columns_[size_t(c)].icon_value;
      const QVariantList& values = rows_[size_t(r)].values;
      if (at < 0 || at >= values.size()) return {};
      const qint64 n = values[at].toLongLong();
      // Icon numbers count from 1: a value of 2 takes icons_[1], while 0, a negative number, a
      // text that is no number or one past the last icon shows no picture.
      if (n < 1 || n > qint64(icons_.size())) return {};
      return icons_[size_t(n - 1)];
    }
    case Qt::ForegroundRole:
      if (foreground) {
        // The callback gets the row's present place, which a sort changes, not its id. An invalid
        // colour leaves the cell to the view's own colours.
        QColor col = foreground(r, c);
        if (col.isValid()) return col;
      }
      return {};
    case Qt::BackgroundRole:
      if (background) {
        QColor col = background(r, c);
        if (col.isValid()) return col;
      }
      return {};
    default: return {};
  }
}

QVariant ListModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  if (role == Qt::DisplayRole) return columns_[size_t(section)].header;
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(columns_[size_t(section)].align | Qt::AlignVCenter);
  return {};
}

// Builds one key per sort value, orders a list of row places by them, and then moves the rows into
// that order. Trees are left alone, since their shape depends on the order of the rows.
void ListModel::sort(int column, Qt::SortOrder order) {
  if (tree_ || column < 0 || column >= columnCount() || !columns_[size_t(column)].sortable) return;
  emit layoutAboutToBeChanged();
  // The texts are placed in Turkish order once, and the sort compares their places:
  // comparing through the collator in the sort itself would weigh the letters again
  // at every comparison, some 300,000 times for 20,000 rows. A row's own value decides
  // how it compares, as a text, a date or a number.
  const size_t n = rows_.size();
  enum Kind : unsigned char { text, date, number };
  struct Key {
    std::vector<Kind> kind;
    std::vector<double> numbers;
    std::vector<qint64> days;
    std::vector<int> places;
  };
  static const QVariant none;
  // A row too short for the key position yields the shared empty value, which is neither text nor
  // date and so is keyed as a number. It is static so that a reference to it can be returned.
  auto cell = [&](size_t i, int at) -> const QVariant& {
    const QVariantList& v = rows_[i].values;
    return at < v.size() ? v.at(at) : none;
  };
  auto key_of = [&](int at) {
    Key k;
    k.kind.resize(n);
    k.numbers.resize(n);
    k.days.resize(n);
    bool any_text = false;
    bool mixed = false;
    for (size_t i = 0; i < n; ++i) {
      const QVariant& v = cell(i, at);
      switch (v.metaType().id()) {
        case QMetaType::QString: k.kind[i] = text; any_text = true; break;
        case QMetaType::QDate: k.kind[i] = date; break;
        default: k.kind[i] = number;
      }
      mixed = mixed || k.kind[i] != k.kind[0];
    }
    // A column of one kind needs only that kind's key; converting every value to a date
    // and a number as well would parse each text twice.
    for (size_t i = 0; i < n; ++i) {
      const QVariant& v = cell(i, at);
      if (mixed || k.kind[i] == date) {
        const QDate d = k.kind[i] == date ? *static_cast<const QDate*>(v.constData()) : v.toDate();
        // An invalid date gets the smallest possible day, so in a column of dates it comes before
        // every real one in ascending order.
        k.days[i] = d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min();
      }
      if (mixed || k.kind[i] == number) k.numbers[i] = v.toDouble();
    }
    if (any_text) {
      std::vector<QString> texts;
      texts.reserve(n);
      for (size_t i = 0; i < n; ++i) texts.push_back(cell(i, at).toString());
      k.places = text::turkish_ranks(texts);
    }
    return k;
  };
  std::vector<Key> keys;
  const std::vector<int>& by_values = columns_[size_t(column)].sort_keys;
  // Without named values the column sorts by its own. Otherwise each named value counts only where
  // the ones before it are equal: with keys 3 and 4, value 4 orders the rows that share value 3.
  if (by_values.empty()) keys.push_back(key_of(column));
  for (int at : by_values) keys.push_back(key_of(at));
  auto compare = [](const Key& k, size_t a, size_t b) {
    switch (k.kind[a]) {
      case text: return k.places[a] < k.places[b] ? -1 : (k.places[b] < k.places[a] ? 1 : 0);
      case date: return k.days[a] < k.days[b] ? -1 : (k.days[b] < k.days[a] ? 1 : 0);
      default: return k.numbers[a] < k.numbers[b] ? -1 : (k.numbers[b] < k.numbers[a] ? 1 : 0);
    }
  };
  std::vector<size_t> by(n);
  std::iota(by.begin(), by.end(), size_t(0));
  // Rows equal in every key keep their present order in both directions, because the descending
  // test is a strict cmp > 0 and not the negation of the ascending one.
  std::stable_sort(by.begin(), by.end(), [&](size_t a, size_t b) {
    int cmp = 0;
    for (const Key& k : keys)
      if ((cmp = compare(k, a, b)) != 0) break;
    return order == Qt::AscendingOrder ? cmp < 0 : cmp > 0;
  });
  std::vector<Row> sorted;
  sorted.reserve(n);
  for (size_t i : by) sorted.push_back(std::move(rows_[i]));
  rows_ = std::move(sorted);
  QModelIndexList old = persistentIndexList();
  // The views' stored indexes still name the old places, so they are made invalid rather than left
  // pointing at other rows. Selection and current row go with them; header_pressed puts them back
  // by id.
  for (const QModelIndex& i : old) changePersistentIndex(i, QModelIndex());
  emit layoutChanged();
}

void ListModel::sort_on(int column, SortClick press) {
  if (column < 0 || column >= columnCount() || columns_[size_t(column)].sort_click != press) return;
  // A header press sorts in ascending order each time; pressing again does not turn the order
  // round. sort itself refuses a column that is not sortable.
  sort(column, Qt::AscendingOrder);
}

// ---------------------------------------------------------------- ListBox

namespace {

// Rows as tall as their font needs: a style's hint may be the bare line
// height, which cuts the dots and breves of Turkish capitals.
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setHeight(std::max(s.height(), ListBox::row_height_for(option.font)));
    return s;
  }
};

}  // namespace

// An example: with ascent 12, descent 3, height 15 and ink reaching 14 above and 3 below the
// baseline, the overhang is 2 above and 0 below, so the row is 15 + 2 * 2 + 6 = 25 pixels. The + 1
// is there because QRect's bottom is its last pixel row, not the edge after it.
int ListBox::row_height_for(const QFont& font) {
  const QFontMetrics fm(font);
  // Ink of the tallest capitals and the deepest descenders, measured, not assumed.
  const QRect ink = fm.tightBoundingRect(QStringLiteral("ÖÜĞİŞÇÂjgy|"));
  const int above = std::max(0, -ink.top() - fm.ascent());
  const int below = std::max(0, ink.bottom() + 1 - fm.descent());
  // The text is centred in its row, so the larger overhang is needed on both sides.
  return fm.height() + 2 * std::max(above, below) + 6;
}

ListBox::ListBox(QWidget* parent) : QTreeView(parent), model_(new ListModel(this)) {
  // Comes before the connections below, because setModel creates the selection model they listen
  // to. Setting another model later would leave them attached to the old one.
  setModel(model_);
  setItemDelegate(new RowDelegate(this));
  // The view measures one row and uses its height for the others, so RowDelegate's minimum reaches
  // the whole list.
  setUniformRowHeights(true);
  setAlternatingRowColors(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setRootIsDecorated(false);
  setAllColumnsShowFocus(true);
  header()->setSectionsClickable(true);
  header()->setStretchLastSection(true);
  header()->setSortIndicatorShown(false);
  // Each press is passed on with its kind, and sort_on compares it with the column's. A double
  // click on a column that sorts on a click therefore sorts once, at its first click, and the
  // second signal is ignored.
  connect(header(), &QHeaderView::sectionClicked, this,
          [this](int section) { header_pressed(section, SortClick::click); });
  connect(header(), &QHeaderView::sectionDoubleClicked, this,
          [this](int section) { header_pressed(section, SortClick::double_or_right); });
  header()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(header(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const int section = header()->logicalIndexAt(at);
    // The section is -1 when the right click falls beside the last column.
    if (section >= 0) header_pressed(section, SortClick::double_or_right);
  });
  connect(this, &QTreeView::activated, this, [this](const QModelIndex& i) {
    int r = model_->row_of_index(i);
    if (r >= 0) emit row_activated(r);
  });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    setRootIsDecorated(model_->is_tree());
    apply_widths();
    // The selection went with the old rows without a signal.
    reported_row_ = -1;
  });
  // Makes the row selected after a sort count as new, so it is reported again even if its number
  // is the same as before.
  connect(model_, &QAbstractItemModel::layoutChanged, this, [this] { reported_row_ = -1; });
  // A mouse press makes the row current before it selects it, the keyboard
  // selects first: listening to both and reporting only a change gives every
  // way of choosing a row the same single notification.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ListBox::selection_moved);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListBox::selection_moved);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (multi_select()) emit marks_changed();
  });
}

void ListBox::header_pressed(int section, SortClick press) {
  // A sort keeps the current row current and, in a list that marks several, the marked rows marked.
  const int keep = current_row() >= 0 ? model_->row_id(current_row()) : -1;
  // Ids are collected before the sort, because row places and model indexes no longer name the
  // same rows after it.
  std::vector<int> marked;
  for (const QModelIndex& i : selectionModel()->selectedRows()) marked.push_back(model_->row_id(model_->row_of_index(i)));
  model_->sort_on(section, press);
  if (marked.size() <= 1) {
    if (keep >= 0) select_row(model_->row_of_id(keep));
    return;
  }
  QItemSelection rows;
  for (int id : marked) {
    const QModelIndex i = model_->index_of_row(model_->row_of_id(id));
    rows.select(i, i);
  }
  // All marks are set in one call, replacing whatever is selected. The current index is then moved
  // with NoUpdate, since an ordinary move could clear the marks just restored.
  selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (keep >= 0) selectionModel()->setCurrentIndex(model_->index_of_row(model_->row_of_id(keep)), QItemSelectionModel::NoUpdate);
}

void ListBox::selection_moved() {
  const int row = current_row();
  if (row == reported_row_) return;
  // Stored before the signal goes out, so a listener that selects another row from within its
  // handler is compared with the right value.
  reported_row_ = row;
  emit current_row_changed(row);
}

// Runs after every model reset, so widths the user dragged return to the declared ones. With a
// digit 7 pixels wide, width 10 gives 10 * 7 + 8 = 78 pixels, and widths below 3 count as 3.
void ListBox::apply_widths() {
  QFontMetrics fm(font());
  int w = fm.horizontalAdvance(QLatin1Char('0'));
  const auto& cols = model_->columns();
  for (int i = 0; i < int(cols.size()); ++i) {
    int extra = i == 0 && model_->is_tree() ? 2 * indentation() : 0;  // room for the tree's indent
    setColumnWidth(i, qMax(3, cols[size_t(i)].width) * w + 8 + extra);
  }
}

// The current index counts only while its row is selected. After move_highlight it may rest on an
// unselected row, and the selected one is still the answer.
int ListBox::current_row() const {
  // The selected row counts, whether or not the current index has reached it yet;
  // of several marked rows, the one the user reached last.
  const QModelIndex current = currentIndex();
  if (current.isValid() && selectionModel()->isRowSelected(current.row(), current.parent()))
    return model_->row_of_index(current);
  const QModelIndexList rows = selectionModel()->selectedRows();
  if (rows.isEmpty()) return -1;
  return model_->row_of_index(rows.front());
}

// A row out of range, -1 included, clears the selection, after which current_row gives -1.
void ListBox::select_row(int row) {
  QModelIndex i = model_->index_of_row(row);
  if (!i.isValid()) {
    clearSelection();
    return;
  }
  setCurrentIndex(i);
  // Setting the current index follows the selection mode's own rules; this makes the row the only
  // one selected in a multi-select list too.
  selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(i);
}

void ListBox::move_highlight(int row) {
  const QModelIndex i = model_->index_of_row(row);
  if (!i.isValid()) return;
  selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
  scrollTo(i);
}

void ListBox::set_multi_select(bool on) {
  setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool ListBox::multi_select() const { return selectionMode() == QAbstractItemView::ExtendedSelection; }

std::vector<int> ListBox::marked_rows() const {
  std::vector<int> out;
  for (const QModelIndex& i : selectionModel()->selectedRows()) out.push_back(model_->row_of_index(i));
  // The selection model gives the rows in no promised order. The results are places in the list,
  // so they hold only until it is sorted or its rows change.
  std::sort(out.begin(), out.end());
  return out;
}

void ListBox::mark_row(int row, bool on) {
  const QModelIndex i = model_->index_of_row(row);
  if (!i.isValid()) return;
  selectionModel()->select(i, (on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                  QItemSelectionModel::Rows);
}

// Settles the row first and then asks for the menu, so the row sent is the one clicked. A click
// below the last row changes nothing and sends the row selected before, or -1.
void ListBox::contextMenuEvent(QContextMenuEvent* e) {
  QModelIndex i = indexAt(viewport()->mapFromGlobal(e->globalPos()));
  // A right click on a marked row of a multi-select list keeps the other marks.
  if (i.isValid() && multi_select() && selectionModel()->isRowSelected(i.row(), i.parent()))
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
  else if (i.isValid())
    select_row(model_->row_of_index(i));
  emit row_menu(current_row(), e->globalPos());
}

}  // namespace ui
