/*
 * Reads what an open drop list displays by asking the header of its popup view which columns are
 * visible and in what order. Headings and row texts both go through shown_columns, so their
 * positions match.
 */
#include "tests/support/drop_lists.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace testing_support {

namespace {

// Null means that the view is neither a tree nor a table, which the callers treat as a plain list.
QHeaderView* drop_header(QComboBox* combo) {
  if (auto* tree = qobject_cast<QTreeView*>(combo->view())) return tree->header();
  if (auto* table = qobject_cast<QTableView*>(combo->view())) return table->horizontalHeader();
  return nullptr;
}

// The model columns the open list shows, in their shown order.
QList<int> shown_columns(QComboBox* combo) {
  // A plain list shows just the combo's model column.
  QHeaderView* h = drop_header(combo);
  if (!h) return {combo->modelColumn()};
  QList<int> out;
  // Here v is a position on screen; logicalIndex turns it into the model column, so moved sections
  // come out in their displayed order.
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

// A missing control or entry ends the whole check, leaving later drops untested; the trace names
// the field concerned.
void expect_drops_show(QWidget* screen, const std::vector<DropShown>& drops) {
  for (const DropShown& d : drops) {
    SCOPED_TRACE(d.field);
    auto* drop = screen->findChild<QComboBox*>(QString::fromLatin1(d.field));
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop_headings(drop), d.headings);
    const int row = drop->findText(d.text);
    ASSERT_GE(row, 0) << d.text.toStdString();
    EXPECT_EQ(drop_row(drop, row), d.shown);
  }
}

}  // namespace testing_support
