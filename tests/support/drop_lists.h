#pragma once
// What the open list of a drop list shows: its column headings, and the texts of
// one row, in the order the clerk sees them, hidden columns left out. A plain
// list has no headings and one text a row.
#include <QStringList>
#include <vector>

class QComboBox;
class QWidget;

namespace testing_support {

QStringList drop_headings(QComboBox* combo);
QStringList drop_row(QComboBox* combo, int row);

// A drop list of a screen as the clerk opens it: its headings, and what the row of
// one entry's text shows.
struct DropShown {
  const char* field;
  QStringList headings;
  QString text;
  QStringList shown;
};
void expect_drops_show(QWidget* screen, const std::vector<DropShown>& drops);

}  // namespace testing_support
