/*
 * Writes dates and numbers as display text by short picture codes, and reads typed dates back.
 * format_picture branches on the picture's first letter; its dates go to date_text, which the
 * named date functions share once they have checked validity, and its zero-filled numbers go to
 * zero_padded. read_typed_date stands apart and tries a fixed row of patterns.
 */
#include "platform/text/pictures.h"

#include <QDate>
#include <algorithm>

#include "platform/text/text_utils.h"

namespace text {

QString zero_padded(qint64 v, int width) {
  // The digits as text::decimal writes them, the zeros put in once after the sign.
  const QString digits = decimal(v);
  // The sign is not counted in `width`: -7 at width 3 gives "-007", four characters. A number with
  // more digits than `width` is returned uncut.
  const qsizetype sign = v < 0 ? 1 : 0;
  if (digits.size() - sign >= width) return digits;
  QString s(sign + width, QLatin1Char('0'));
  if (sign) s[0] = QLatin1Char('-');
  std::copy(digits.cbegin() + sign, digits.cend(), s.end() - (digits.size() - sign));
  return s;
}

static QDate as_date(const QVariant& v) {
  if (v.metaType().id() == QMetaType::QDate) return v.toDate();
  QString s = v.toString();
  // Ten characters hold an ISO date, so the time part of "2028-03-20T08:15" is ignored; other text
  // gives an invalid date.
  QDate d = QDate::fromString(s.left(10), Qt::ISODate);
  return d;
}

// A date as "dd/MM/yyyy", "d/M/yyyy", "dd.MM.yyyy" or "d.M.yyyy" written digit by digit: a format pattern
// is parsed again for every date, and lists format one or two dates a row. Years outside four
// digits go through the pattern.
static QString date_text(const QDate& d, bool padded, char16_t separator) {
  int y = 0, m = 0, day = 0;
  d.getDate(&y, &m, &day);
  if (y < 1000 || y > 9999) {
    const QString s(QChar{separator});
    return d.toString((padded ? QStringLiteral("dd") : QStringLiteral("d")) + s + (padded ? QStringLiteral("MM") : QStringLiteral("M")) +
                      s + QStringLiteral("yyyy"));
  }
  // Two digits, separator, two digits, separator and four digits fill exactly ten places; the year
  // check above keeps a longer year out.
  char16_t text[10];
  int n = 0;
  auto two = [&](int v) {
    if (padded || v >= 10) text[n++] = char16_t(u'0' + v / 10);
    text[n++] = char16_t(u'0' + v % 10);
  };
  two(day);
  text[n++] = separator;
  two(m);
  text[n++] = separator;
  for (int div : {1000, 100, 10, 1}) text[n++] = char16_t(u'0' + y / div % 10);
  return QString(reinterpret_cast<const QChar*>(text), n);
}

QString day_month_year(const QDate& d) { return d.isValid() ? date_text(d, true, u'/') : QString(); }

QString short_day_month_year(const QDate& d) { return d.isValid() ? date_text(d, false, u'/') : QString(); }

QString dotted_day_month_year(const QDate& d) { return d.isValid() ? date_text(d, true, u'.') : QString(); }

QString short_dotted_day_month_year(const QDate& d) { return d.isValid() ? date_text(d, false, u'.') : QString(); }

QString report_date(const QDate& d) { return day_month_year(d); }

QString format_picture(const QVariant& value, const QString& picture) {
  QString p = picture.trimmed().toLower();
  if (p.startsWith(QLatin1Char('@'))) p = p.mid(1);
  if (p.isEmpty()) return value.toString();
  const QChar kind = p.at(0);
  QString decl = p.mid(1);
  if (kind == QLatin1Char('d')) {
    QDate d = as_date(value);
    if (!d.isValid()) return {};
    // "d06" gives 05/03/2028, "d6" gives 5/3/2028, and any other date picture, a bare "d"
    // included, gives 05.03.2028.
    if (decl.startsWith(QLatin1Char('0'))) return date_text(d, true, u'/');
    if (decl == QLatin1String("6")) return date_text(d, false, u'/');
    return date_text(d, true, u'.');
  }
  if (kind == QLatin1Char('s')) {
    bool ok = false;
    int w = decl.toInt(&ok);
    QString s = value.toString();
    return ok && w > 0 ? s.left(w) : s;
  }
  if (kind == QLatin1Char('n')) {
    bool blank = decl.endsWith(QLatin1Char('b'));
    // The "b" has to go before the width is read, since toInt gives 0 for "6b".
    if (blank) decl.chop(1);
    bool zeros = decl.startsWith(QLatin1Char('0'));
    int decimals = 0;
    int dot = decl.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
      decimals = decl.mid(dot + 1).toInt();
      decl = decl.left(dot);
    }
    int width = decl.toInt();
    double v = value.toDouble();
    // Tested before rounding: 0.3 under "n6b" is not blank but shows "0".
    if (blank && v == 0) return {};
    // Width and leading zeros play no part once there are decimals: 3.5 under "n8.2" gives "3.50".
    if (decimals > 0) return QString::number(v, 'f', decimals);
    qint64 whole = qRound64(v);
    return zeros ? zero_padded(whole, width) : QString::number(whole);
  }
  return value.toString();
}

// `ok` must not be null, as it is written on every path.
QDate read_typed_date(const QString& typed, bool* ok) {
  const QString t = typed.trimmed();
  *ok = true;
  if (t.isEmpty() || t == QLatin1String("..") || t == QLatin1String("//")) return {};
  // The first pattern that yields a real date wins. 31.02.2026 fits the shape of the first two but
  // is no date, so it falls through them all.
  for (const char* f : {"dd.MM.yyyy", "d.M.yyyy", "dd/MM/yyyy", "d/M/yyyy", "dd-MM-yyyy", "d-M-yyyy", "ddMMyyyy", "yyyy-MM-dd"}) {
    const QDate d = QDate::fromString(t, QString::fromLatin1(f));
    if (d.isValid()) return d;
  }
  *ok = false;
  return {};
}

}  // namespace text
