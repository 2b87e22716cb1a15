#pragma once
// Dates as the original stored them: a count of days where day 1 is
// 29 December 1800 (day 4 is 1 January 1801) and 0 means "no date".
#include <QDate>

namespace text {

// 1 January 1900: the empty-date placeholder of old records, which the
// period arithmetic treats like no date at all.
inline constexpr qint64 day_number_1900_01_01 = 36163;

// 0 for a null or invalid date. Dates before 29 December 1800 give 0 or less;
// the original could not hold them.
qint64 day_number(const QDate& date);

// A null QDate for 0.
QDate date_of_day_number(qint64 number);

}  // namespace text
