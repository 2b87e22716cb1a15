#include "platform/text/pictures.h"

#include <QDate>

namespace text {

QString zero_padded(qint64 v, int width) {
  QString s = QString::number(v < 0 ? -v : v);
  if (s.size() < width) s = QString(width - s.size(), QLatin1Char('0')) + s;
  return v < 0 ? QLatin1Char('-') + s : s;
}

static QDate as_date(const QVariant& v) {
  if (v.metaType().id() == QMetaType::QDate) return v.toDate();
  QString s = v.toString();
  QDate d = QDate::fromString(s.left(10), Qt::ISODate);
  return d;
}

QString format_picture(const QVariant& value, const QString& picture) {
  QString p = picture.trimmed().toLower();
  if (p.startsWith(QLatin1Char('@'))) p = p.mid(1);
  if (p.isEmpty()) return value.toString();
  const QChar kind = p.at(0);
  QString decl = p.mid(1);
  if (kind == QLatin1Char('d')) {
    QDate d = as_date(value);
    if (!d.isValid()) return {};
    if (decl.startsWith(QLatin1Char('0'))) return d.toString(QStringLiteral("dd/MM/yyyy"));
    if (decl == QLatin1String("6")) return d.toString(QStringLiteral("d/M/yyyy"));
    return d.toString(QStringLiteral("dd.MM.yyyy"));
  }
  if (kind == QLatin1Char('s')) {
    bool ok = false;
    int w = decl.toInt(&ok);
    QString s = value.toString();
    return ok && w > 0 ? s.left(w) : s;
  }
  if (kind == QLatin1Char('n')) {
    bool blank = decl.endsWith(QLatin1Char('b'));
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
    if (blank && v == 0) return {};
    if (decimals > 0) return QString::number(v, 'f', decimals);
    qint64 whole = qRound64(v);
    return zeros ? zero_padded(whole, width) : QString::number(whole);
  }
  return value.toString();
}

}  // namespace text
