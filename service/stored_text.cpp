#include "service/stored_text.h"

#include "platform/text/pictures.h"

namespace service {

QString clip(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1].isSpace()) --n;
  return s.left(n);
}

QString dmy(const QDate& d) { return text::day_month_year(d); }

}  // namespace service
