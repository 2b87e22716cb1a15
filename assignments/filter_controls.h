#pragma once
// The filter controls the assignment lists share: the four code drops, the
// start-date and record-date ranges, province and country prefixes, the duty
// title and duty main-unit ranges and the leavers' box, laid out in rows of a
// panel; and the filter they give.
#include <QDate>
#include <QString>
#include <initializer_list>
#include <utility>

#include "assignments/grv.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace frame {
class CodeLists;
}

namespace assignments {

struct FilterControls {
  // The ranges of dates open on today minus 30 days to today, the title range on the
  // first and the last title, the unit range on `first_unit` (or the first) and the last main unit.
  FilterControls(QWidget* parent, const frame::CodeLists* lists, const QDate& today, int first_unit);

  QLineEdit* line(const char* name, const QString& text = {});
  QCheckBox* check(const char* name, const QString& text);
  // One row of the panel: each control after its label (none for nullptr).
  void row(std::initializer_list<std::pair<const char*, QWidget*>> items);
  // The shared filters into `f`; the rest of it is left as it is.
  void read(GrvFilter& f) const;

  QWidget* panel;
  QVBoxLayout* rows;
  QComboBox *kind, *travel, *authority, *payment, *city, *country, *title_low, *title_high, *unit_low, *unit_high;
  QCheckBox *dates, *recorded, *titles, *units, *no_leavers;
  QLineEdit *from, *to, *recorded_from, *recorded_to;
};

}  // namespace assignments
