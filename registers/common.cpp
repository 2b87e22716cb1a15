#include "registers/common.h"

#include <QComboBox>
#include <QDateEdit>

#include "frame/code_lists.h"

namespace registers {

int list_code(const frame::CodeList& list, int row, const QString& field) {
  if (row < 0) row += list.size();
  if (row < 0 || row >= list.size()) return 0;
  return int(list.number(row, field));
}

QComboBox* bound_drop(QWidget* parent, const QString& use_label, const frame::CodeList& list, int code) {
  QComboBox* drop = person::code_filter(parent, use_label, list);
  int at = drop->findData(code);
  if (at < 0) {
    // A default from another list than the one shown.
    drop->addItem(QString::number(code), code);
    at = drop->count() - 1;
  }
  drop->setCurrentIndex(at);
  return drop;
}

QDateEdit* date_entry(QWidget* parent, const QString& use_label, const QDate& d) {
  auto* e = new QDateEdit(parent);
  e->setObjectName(use_label);
  e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  e->setMinimumDate(QDate(1800, 12, 29));
  e->setSpecialValueText(QStringLiteral(" "));
  e->setDate(d.isValid() ? d : e->minimumDate());
  return e;
}

QDate entered_date(const QDateEdit* e) {
  if (!e || e->date() == e->minimumDate()) return {};
  return e->date();
}

bool date_within(const QDate& d, const QDate& low, const QDate& high) {
  auto day = [](const QDate& x) { return x.isValid() ? x.toJulianDay() : qint64(0); };
  return day(d) >= day(low) && day(d) <= day(high);
}

QString clip(const QString& s, int width) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1].isSpace()) --n;
  QString out = s.left(n);
  return width >= 0 ? out.left(width) : out;
}

}  // namespace registers
