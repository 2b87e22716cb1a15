#include "tests/support/drop_lists.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace testing_support {

namespace {

QHeaderView* drop_header(QComboBox* combo) {
  if (auto* tree = qobject_cast<QTreeView*>(combo->view())) return tree->header();
  if (auto* table = qobject_cast<QTableView*>(combo->view())) return table->horizontalHeader();
  return nullptr;
}

// The model columns the open list shows, in their shown order.
QList<int> shown_columns(QComboBox* combo) {
  QHeaderView* h = drop_header(combo);
  if (!h) return {combo->modelColumn()};
  QList<int> out;
  for (int v = 0; v < h->count(); ++v)
    if (!h->isSectionHidden(h->logicalIndex(v))) out << h->logicalIndex(v);
  return out;
}

}  // namespace

QStringList drop_headings(QComboBox* combo) {
  QStringList out;
  if (!drop_header(combo)) return out;
  for (int c : shown_columns(combo)) out << combo->model()->headerData(c, Qt::Horizontal).toString();
  return out;
}

QStringList drop_row(QComboBox* combo, int row) {
  QStringList out;
  for (int c : shown_columns(combo)) out << combo->model()->index(row, c).data().toString();
  return out;
}

}  // namespace testing_support
