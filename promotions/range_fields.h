#pragma once
// A bound of a code range chosen by name: a drop list over a login list and the
// code entry beside it; picking a name puts its code into the entry.
#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include "frame/code_lists.h"

namespace promotions {

struct RangeBound {
  QComboBox* drop = nullptr;
  QLineEdit* code = nullptr;

  int value() const { return code->text().toInt(); }
  // Picks the list's row `row` (names and code shown).
  void choose(int row) const;
};

// The drop `drop_name` over `list` (name field `name`, code field `code`) and
// the entry `code_name`, both children of `parent`.
RangeBound range_bound(QWidget* parent, const char* drop_name, const char* code_name, const frame::CodeList* list,
                       const QString& name, const QString& code);

}  // namespace promotions
