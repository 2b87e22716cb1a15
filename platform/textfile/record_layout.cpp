/*
 * Builds one record of text from a list of values, and gives numbers and dates the form such
 * records take. Layout::format() pads through fit_left() and fit_right() and notes the first
 * number or whole value that is too wide in an Overflow, whose message() words the refusal. The
 * line is returned even then, so the caller must look at the Overflow before using it.
 */
#include "platform/textfile/record_layout.h"

#include "platform/text/pictures.h"

#include <cmath>

namespace textfile {

QString fit_left(const QString& text, int width) {
  if (text.size() >= width) return text.left(width);
  return text + QString(width - text.size(), u' ');
}

QString fit_right(const QString& text, int width, QChar fill) {
  if (text.size() >= width) return text;
  const QString padding(width - text.size(), fill);
  // "-5" at width 5 becomes "-0005"; plain padding would give "000-5".
  if (fill == u'0' && text.startsWith(u'-')) return u'-' + padding + text.mid(1);
  return padding + text;
}

QString Overflow::message(const QString& whose, const QString& name) const {
  return QStringLiteral("%1 %2 alanına %3 değeri sığmıyor (%4 karakter). Dosya yazılmadı.")
      .arg(whose, name, value)
      .arg(width);
}

QString Overflow::person_message(qint64 sic, const QString& name) const {
  return message(QStringLiteral("%1 nolu kişinin").arg(sic), name);
}

QString Layout::format(const QStringList& values, Overflow* overflow) const {
  QString line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += separator;
    const Field& f = fields[i];
    const QString v = qsizetype(i) < values.size() ? values[qsizetype(i)] : QString();
    // An Overflow already set is left alone, so one object can be passed through many records and
    // still hold the first misfit.
    if ((f.kind == Field::Kind::number || f.kind == Field::Kind::whole) && v.size() > f.width && overflow &&
        !*overflow)
      *overflow = {int(i), v, f.width};
    switch (f.kind) {
      case Field::Kind::text:
        line += fit_left(v, f.width);
        break;
      case Field::Kind::number:
        line += fit_right(v, f.width, f.fill);
        break;
      case Field::Kind::whole:
        // fit_left() would cut a long value, so the padding is done here: "12345" at width 3 stays
        // whole.
        line += v.size() >= f.width ? v : v + QString(f.width - v.size(), u' ');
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
  // Working from the right keeps the positions still to come valid: 1234567 gets commas at 4 and
  // then 1, giving 1,234,567.
  if (thousands)
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u',');
  return n < 0 ? u'-' + digits : digits;
}

QString plain_number(double n) {
  if (!std::isfinite(n)) return QString::number(n);
  // Zero leaves here as a whole number, so the logarithm below never meets it.
  if (n == std::trunc(n)) {
    // Larger values could lie outside the range of qint64, where the cast is undefined.
    if (std::fabs(n) < 9e18) return whole_number(qint64(n));
    return QString::number(n, 'f', 0);
  }
  // Fifteen significant digits, as the value holds them, in positional form.
  QString s = QString::number(n, 'f', qBound(0, 14 - int(std::floor(std::log10(std::fabs(n)))), 30));
  while (s.endsWith(u'0')) s.chop(1);
  // 5.000000000000001 prints as 5.00000000000000 and is down to "5." by now.
  if (s.endsWith(u'.')) s.chop(1);
  return s;
}

QString date_dmy(const QDate& date) { return text::day_month_year(date); }

}  // namespace textfile
