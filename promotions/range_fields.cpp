#include "promotions/range_fields.h"

#include <QRegularExpressionValidator>

namespace promotions {

void RangeBound::choose(int row) const {
  if (row < 0 || row >= drop->count()) return;
  drop->setCurrentIndex(row);
  code->setText(QString::number(drop->itemData(row).toLongLong()));
}

RangeBound range_bound(QWidget* parent, const char* drop_name, const char* code_name, const frame::CodeList* list,
                       const QString& name, const QString& code) {
  RangeBound b;
  b.drop = new QComboBox(parent);
  b.drop->setObjectName(QString::fromLatin1(drop_name));
  if (list)
    for (int i = 0; i < list->size(); ++i) b.drop->addItem(list->text(i, name), qint64(list->number(i, code)));
  b.code = new QLineEdit(parent);
  b.code->setObjectName(QString::fromLatin1(code_name));
  b.code->setMaximumWidth(60);
  // "n5b": up to five digits.
  b.code->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), b.code));
  QLineEdit* entry = b.code;
  QComboBox* drop = b.drop;
  QObject::connect(drop, &QComboBox::currentIndexChanged, entry, [entry, drop](int i) {
    if (i >= 0) entry->setText(QString::number(drop->itemData(i).toLongLong()));
  });
  return b;
}

QSpinBox* spin_box(QWidget* parent, const char* name, int from, int to, int value) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(from, to);
  s->setValue(value);
  return s;
}

}  // namespace promotions
