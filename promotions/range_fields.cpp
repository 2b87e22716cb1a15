/*
 * Ties a drop list and its code entry into one bound, so that a row chosen by the program shows in
 * both.
 */
#include "promotions/range_fields.h"

#include "promotions/list_fields.h"

namespace promotions {

void RangeBound::choose(int row) const {
  // A row outside the list, such as -1, leaves both widgets as they were.
  if (row < 0 || row >= drop->count()) return;
  drop->setCurrentIndex(row);
  code->setText(QString::number(drop->itemData(row).toLongLong()));
}

RangeBound range_bound(QWidget* parent, const char* drop_name, const char* code_name, const frame::CodeList* list,
                       const QString& name, const QString& code) {
  RangeBound b;
  b.drop = code_drop(parent, drop_name, list, name, code, false);
  // "n5b": up to five digits.
  b.code = code_entry(parent, code_name, b.drop, 5);
  b.code->setMaximumWidth(60);
  return b;
}

}  // namespace promotions
