/*
 * Reads the two typed dates of a register's filter and tests a day against a range.
 */
#include "registers/common.h"

#include <QLineEdit>

#include "frame/register_frame.h"
#include "platform/ui/prompt.h"

namespace registers {

bool typed_date_range(const QLineEdit* from, const QLineEdit* to, bool checked, QDate* low, QDate* high) {
  bool ok1 = true, ok2 = true;
  *low = frame::parse_date(from->text(), &ok1);
  *high = frame::parse_date(to->text(), &ok2);
  // Unless the range is ticked, unreadable text passes. If both entries are bad, the message shows
  // the first.
  if (!checked || (ok1 && ok2)) return true;
  ui::message(QStringLiteral("Tarih hatalı : ") + (ok1 ? to : from)->text());
  return false;
}

bool date_within(const QDate& d, const QDate& low, const QDate& high) {
  auto day = [](const QDate& x) { return x.isValid() ? x.toJulianDay() : qint64(0); };
  return day(d) >= day(low) && day(d) <= day(high);
}

}  // namespace registers
