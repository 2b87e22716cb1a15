/*
 * Hands the service layer's date text to the platform's day-month-year formatter.
 */
#include "service/stored_text.h"

#include "platform/text/text_utils.h"
#include "platform/text/pictures.h"

namespace service {

QString dmy(const QDate& d) { return text::day_month_year(d); }

}  // namespace service
