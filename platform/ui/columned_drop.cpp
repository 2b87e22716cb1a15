/*
 * Gives a QComboBox a list of several columns by setting a QStandardItemModel and a QTreeView on
 * it. make_columned() must come first, since add_columned_row() casts the model without a test. A
 * press on a heading reorders the rows in the model itself, so row numbers held elsewhere no
 * longer fit afterwards.
 */
#include "platform/ui/columned_drop.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTreeView>
#include <algorithm>
#include <vector>

#include "platform/text/turkish.h"

namespace ui {

void make_columned(QComboBox* combo, const QStringList& headers) {
  auto* model = new QStandardItemModel(0, int(headers.size()), combo);
  model->setHorizontalHeaderLabels(headers);
  auto* view = new QTreeView(combo);
  view->setRootIsDecorated(false);
  view->setAllColumnsShowFocus(true);
  view->setUniformRowHeights(true);
  combo->setModel(model);
  combo->setView(view);
  combo->setModelColumn(0);
}

void add_columned_row(QComboBox* combo, const QStringList& texts, const QVariant& data) {
  auto* model = static_cast<QStandardItemModel*>(combo->model());
  QList<QStandardItem*> items;
  // Short rows are filled with empty items; a text beyond the last column widens the model.
  for (int c = 0; c < std::max(model->columnCount(), int(texts.size())); ++c) {
    items << new QStandardItem(c < texts.size() ? texts[c] : QString());
    items.back()->setData(data, Qt::UserRole);  // whichever column the field shows
  }
  model->appendRow(items);
}

QStringList columned_headings(const QComboBox* combo) {
  QStringList out;
  const auto* model = qobject_cast<const QStandardItemModel*>(combo->model());
  // A plain QComboBox has a QStandardItemModel too, so it is the view that tells them apart.
  if (!model || !qobject_cast<const QTreeView*>(combo->view())) return out;
  for (int c = 0; c < model->columnCount(); ++c) out << model->headerData(c, Qt::Horizontal).toString();
  return out;
}

void sort_columned_by_header(QComboBox* combo, const QList<int>& numeric) {
  auto* view = qobject_cast<QTreeView*>(combo->view());
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  if (!view || !model) return;
  view->header()->setSectionsClickable(true);
  // The lambda holds on to this model, so the list must keep it. The connection ends with the
  // combo.
  QObject::connect(view->header(), &QHeaderView::sectionClicked, combo, [combo, model, numeric](int column) {
    const int rows = model->rowCount();
    std::vector<QString> keys(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) keys[size_t(r)] = model->item(r, column) ? model->item(r, column)->text() : QString();
    std::vector<int> order(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) order[size_t(r)] = r;
    if (numeric.contains(column)) {
      std::stable_sort(order.begin(), order.end(),
                       [&keys](int a, int b) { return keys[size_t(a)].toDouble() < keys[size_t(b)].toDouble(); });
    } else {
      const std::vector<int> rank = text::turkish_ranks(keys);
      std::stable_sort(order.begin(), order.end(), [&rank](int a, int b) { return rank[size_t(a)] < rank[size_t(b)]; });
    }
    // Read before the rows are taken out, which changes the current index.
    const int chosen = combo->currentIndex();
    const QSignalBlocker quiet(combo);  // the same row stays chosen: nothing to tell
    std::vector<QList<QStandardItem*>> taken(static_cast<size_t>(rows));
    // Going from the last row up keeps the numbers of the remaining rows valid. takeRow() hands
    // the items over and appendRow() gives them back to the model.
    for (int r = rows - 1; r >= 0; --r) taken[size_t(r)] = model->takeRow(r);
    int now = -1;
    for (int r : order) {
      // The row count before the append is the row's new position. With no row chosen, now stays
      // -1.
      if (r == chosen) now = model->rowCount();
      model->appendRow(taken[size_t(r)]);
    }
    combo->setCurrentIndex(now);
  });
}

}  // namespace ui
