/*
 * Makes the named selection fields of the promotion list screens and links a drop list to the code
 * entry beside it. The drop is filled first, then the entry connects to it, and only then can a
 * preset choice reach the entry. The link runs one way: typing a code does not move the drop.
 */
#include "promotions/list_fields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace promotions {

QComboBox* code_drop(QWidget* parent, const char* name, const frame::CodeList* list, const QString& text_field,
                     const QString& code_field, bool code_first) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  if (list)
    for (int i = 0; i < list->size(); ++i) {
      const qint64 code = qint64(list->number(i, code_field));
      const QString text = list->text(i, text_field);
      c->addItem(code_first ? QString::number(code) + QLatin1Char(' ') + text : text, code);
    }
  return c;
}

QLineEdit* code_entry(QWidget* parent, const char* name, QComboBox* drop, int digits) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setMaximumWidth(50);
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), e));
  // The entry is the connection's context, so the link ends with it. An index of -1 has no data
  // and writes 0.
  QObject::connect(drop, &QComboBox::currentIndexChanged, e,
                   [e, drop](int i) { e->setText(QString::number(drop->itemData(i).toLongLong())); });
  return e;
}

void choose(QComboBox* c, int row) {
  if (row >= 0 && row < c->count()) {
    c->setCurrentIndex(row);
    // Qt signals only a real change of index, and a freshly filled drop already stands on row 0.
    // Emitting by hand makes the entry take the code in that case too; after a real change the
    // slot runs twice with the same text.
    emit c->currentIndexChanged(row);
  }
}

bool choose_code(QComboBox* c, qint64 code) {
  for (int i = 0; i < c->count(); ++i)
    if (c->itemData(i).toLongLong() == code) {
      choose(c, i);
      return true;
    }
  return false;
}

QSpinBox* spin_field(QWidget* parent, const char* name, int from, int to, int value) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(from, to);
  s->setValue(value);
  return s;
}

}  // namespace promotions
