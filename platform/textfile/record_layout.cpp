#include "platform/textfile/record_layout.h"

#include "platform/text/pictures.h"

#include <cmath>

namespace textfile {

QString fit_left(const QString& text, int width) {
  if (text.size() >= width) return text.left(width);
  return text + QString(width - text.size(), u' ');
}

QString fit_right(const QString& text, int width, QChar fill) {
  // A number cut to its width would be a wrong number; the marks say it
  // did not fit without shifting the fields after it.
  if (text.size() > width) return QString(width, u'#');
  const QString padding(width - text.size(), fill);
  if (fill == u'0' && text.startsWith(u'-')) return u'-' + padding + text.mid(1);
  return padding + text;
}

QString Layout::format(const QStringList& values) const {
  QString line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += separator;
    const Field& f = fields[i];
    const QString v = qsizetype(i) < values.size() ? values[qsizetype(i)] : QString();
    switch (f.kind) {
      case Field::Kind::text:
        line += fit_left(v, f.width);
        break;
      case Field::Kind::number:
        line += fit_right(v, f.width, f.fill);
        break;
      case Field::Kind::as_is:
        line += v;
        break;
      case Field::Kind::trimmed: {
        qsizetype n = v.size();
        while (n > 0 && v.at(n - 1) == u' ') --n;
        line += v.left(n);
        break;
      }
    }
    line += terminator;
  }
  return line;
}

QString whole_number(qint64 n, bool thousands) {
  QString digits = QString::number(n < 0 ? -n : n);
  if (thousands)
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u',');
  return n < 0 ? u'-' + digits : digits;
}

QString plain_number(double n) {
  if (std::isfinite(n) && n == std::trunc(n) && std::fabs(n) < 1e15) return whole_number(qint64(n));
  return QString::number(n, 'g', 15);
}

QString date_dmy(const QDate& date) { return text::day_month_year(date); }

}  // namespace textfile
