#pragma once
// The display pictures of the screens and lists: "n6b" (number in six places,
// blank when zero), "n03" (zero-padded), "n8.2" (two decimals), "d6"/"d06"
// (day/month/year), "s30" (text of 30 characters).
#include <QDate>
#include <QString>
#include <QVariant>

namespace text {

QString format_picture(const QVariant& value, const QString& picture);

// A date as "dd/MM/yyyy", empty for none: the "d06" picture, what lists show of a
// date, and what an entry field of a date ("d6" or "d06") shows the clerk.
QString day_month_year(const QDate& d);
// The same without leading zeros, "d/M/yyyy": the "d6" picture of sheets and pages.
QString short_day_month_year(const QDate& d);

// "dd.MM.yyyy" and "d.M.yyyy": a date as the clerk types it into an entry, and as the
// letters and lists that write it with dots show it; empty for none.
QString dotted_day_month_year(const QDate& d);
QString short_dotted_day_month_year(const QDate& d);

// The date every sheet, page and file of the reports writes (their "d6"):
// "dd/MM/yyyy" with leading zeros, empty for none.
QString report_date(const QDate& d);
// A date as a clerk types it: "20.03.2028", "20/03/2028", "20032028", "20-03-2028", "2028-03-20"
// (day and month also without their leading zero where a separator stands). Blank text is
// no date and reads; anything else that is not a real date (31.02.2026) sets `ok` false.
QDate read_typed_date(const QString& typed, bool* ok);

// Digits only, padded with zeros to `width` (the six-digit registry number and codes).
QString zero_padded(qint64 v, int width);

}  // namespace text
