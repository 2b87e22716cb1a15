/*
 * Finds the text of the label that stands just before a named control. It climbs from the
 * control's parent towards the screen, searches each widget's layout tree for the control, and
 * then looks at the neighbouring item.
 */
#include "tests/support/captions.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace testing_support {

namespace {

// Goes depth first, because indexOf sees only a layout's direct items. Items that are widgets or
// spacers have no layout, so the null check ends the recursion there.
QLayout* layout_holding(QLayout* layout, QWidget* w) {
  if (!layout) return nullptr;
  if (layout->indexOf(w) >= 0) return layout;
  for (int i = 0; i < layout->count(); ++i)
    if (QLayout* found = layout_holding(layout->itemAt(i)->layout(), w)) return found;
  return nullptr;
}

}  // namespace

QString caption_of(QWidget* screen, const QString& name) {
  auto* w = screen->findChild<QWidget*>(name);
  if (!w) {
    ADD_FAILURE() << "no control " << name.toStdString();
    return {};
  }
  QLayout* layout = nullptr;
  // The screen's own layout is still searched before the climb ends.
  for (QWidget* p = w->parentWidget(); p && !layout; p = p == screen ? nullptr : p->parentWidget())
    layout = layout_holding(p->layout(), w);
  if (!layout) return {};
  const int at = layout->indexOf(w);
  QLayoutItem* before = nullptr;
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    // Column 0 has no left neighbour, and an unoccupied cell gives null; both lead to an empty
    // caption.
    before = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
  } else if (at > 0) {
    before = layout->itemAt(at - 1);
  }
  auto* label = before ? qobject_cast<QLabel*>(before->widget()) : nullptr;
  return label ? label->text() : QString();
}

}  // namespace testing_support
