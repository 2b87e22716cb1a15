#include "platform/text/day_numbers.h"

namespace text {

namespace {
// Julian day of 28 December 1800, day 0 of the count; a constant so that
// static initialisers elsewhere may convert dates safely.
constexpr qint64 epoch_julian_day = 2378858;
}  // namespace

qint64 day_number(const QDate& date) { return date.isValid() ? date.toJulianDay() - epoch_julian_day : 0; }

QDate date_of_day_number(qint64 number) {
  return number == 0 ? QDate() : QDate::fromJulianDay(epoch_julian_day + number);
}

}  // namespace text
