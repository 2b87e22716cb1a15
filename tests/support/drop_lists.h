#pragma once
// What the open list of a drop list shows: its column headings, and the texts of
// one row, in the order the clerk sees them, hidden columns left out. A plain
// list has no headings and one text a row.
#include <QStringList>

class QComboBox;

namespace testing_support {

QStringList drop_headings(QComboBox* combo);
QStringList drop_row(QComboBox* combo, int row);

}  // namespace testing_support
