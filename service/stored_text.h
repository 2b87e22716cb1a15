#pragma once
// Texts as the tables store them (padded with blanks to the column's length)
// and dates as the lists and sheets write them.
#include <QDate>
#include <QString>

namespace service {

// Day/month/four-digit year; empty for no date.
QString dmy(const QDate& d);

}  // namespace service
