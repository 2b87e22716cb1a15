#include "platform/db/table_def.h"

#include <QDate>

namespace db {

int TableDef::column_index(const QString& c) const {
  // Callers nearly always write the name as the catalogue does, and lists ask for
  // every cell of thousands of rows: the exact comparison first, it is the cheap one.
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i].name == c) return int(i);
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i].name.compare(c, Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

const ColumnDef* TableDef::column(const QString& c) const {
  int i = column_index(c);
  return i < 0 ? nullptr : &columns[size_t(i)];
}

const KeyDef* TableDef::key(const QString& k) const {
  for (const auto& key : keys)
    if (key.name.compare(k, Qt::CaseInsensitive) == 0) return &key;
  return nullptr;
}

const KeyDef* TableDef::primary_key() const {
  for (const auto& key : keys)
    if (key.unique) return &key;
  return nullptr;
}

QStringList TableDef::column_names() const {
  QStringList out;
  for (const auto& c : columns) out << c.name;
  return out;
}

Record::Record(const TableDef& d) : def(&d) {
  values.reserve(qsizetype(d.columns.size()));
  for (const auto& c : d.columns) values.push_back(empty_value(c.type));
}

QVariant Record::value(const QString& column) const {
  int i = def ? def->column_index(column) : -1;
  return i < 0 ? QVariant() : values.value(i);
}

void Record::set(const QString& column, const QVariant& v) {
  int i = def ? def->column_index(column) : -1;
  if (i < 0) return;
  const auto& c = def->columns[size_t(i)];
  values[i] = normalized(c.type, c.length, v);
}

bool Record::operator==(const Record& o) const { return def == o.def && values == o.values; }

QVariant empty_value(ColType t) {
  switch (t) {
    case ColType::Int: return QVariant::fromValue<qint64>(0);
    case ColType::Real: return QVariant::fromValue<double>(0.0);
    case ColType::Text: return QVariant::fromValue(QString());
    case ColType::Date: return QVariant::fromValue(QDate());
    case ColType::Blob: return QVariant::fromValue(QByteArray());
  }
  return {};
}

namespace {

int digits(const QChar* p, int n) {
  int v = 0;
  for (int i = 0; i < n; ++i) {
    const char16_t c = p[i].unicode();
    if (c < u'0' || c > u'9') return -1;
    v = v * 10 + (c - u'0');
  }
  return v;
}

}  // namespace

QDate date_of_text(QStringView s) {
  // SQLite keeps dates as ISO text and a packed list column sends them so: the common
  // form is read by hand, the rest as before.
  if (s.size() >= 10 && s[4] == u'-' && s[7] == u'-' && (s.size() == 10 || !s[10].isDigit())) {
    const int y = digits(s.data(), 4), m = digits(s.data() + 5, 2), d = digits(s.data() + 8, 2);
    if (y >= 0 && m >= 0 && d >= 0) return QDate(y, m, d);
  }
  const QString t = s.trimmed().toString();
  if (t.isEmpty()) return {};
  QDate d = QDate::fromString(t.left(10), Qt::ISODate);
  if (!d.isValid()) d = QDate::fromString(t, "dd.MM.yyyy");
  return d;
}

QDate date_value(const QVariant& v) {
  if (v.isNull()) return {};
  const int type = v.metaType().id();
  if (type == QMetaType::QDate) return *static_cast<const QDate*>(v.constData());
  if (type == QMetaType::QDateTime) return v.toDateTime().date();
  if (type == QMetaType::QString) return date_of_text(*static_cast<const QString*>(v.constData()));
  return date_of_text(v.toString());
}

qint64 int_value(const QVariant& v) {
  // A whole number is read before the null test: a typed null holds 0 as well, and
  // lists read some hundred thousand of them.
  switch (v.metaType().id()) {
    case QMetaType::LongLong: return *static_cast<const qlonglong*>(v.constData());
    case QMetaType::Int: return *static_cast<const int*>(v.constData());
    // PostgreSQL's driver hands out positive BIGINTs as unsigned.
    case QMetaType::ULongLong: return qint64(*static_cast<const qulonglong*>(v.constData()));
    default: break;
  }
  if (v.isNull()) return 0;
  switch (v.metaType().id()) {
    case QMetaType::UInt: return v.toLongLong();
    default:
      // Whole numbers may arrive as doubles from older rows or as text from imports.
      return qint64(qRound64(v.toDouble()));
  }
}

namespace {

// Fixed-length texts of the original compare without their trailing blanks.
void cut_text(QString& s, int length) {
  qsizetype n = length > 0 ? qMin(s.size(), qsizetype(length)) : s.size();
  while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
  if (n < s.size()) s.truncate(n);
}

}  // namespace

QString text_value(const QVariant& v, int length) {
  if (v.isNull()) return {};
  QString s = v.toString();
  cut_text(s, length);
  return s;
}

void normalize(ColType t, int length, QVariant& v) {
  // Values that already have their canonical form stay where they are: lists read every
  // column of thousands of rows through here.
  const int type = v.isNull() ? QMetaType::UnknownType : v.metaType().id();
  switch (t) {
    case ColType::Int:
      if (type != QMetaType::LongLong) v = QVariant(qlonglong(int_value(v)));
      return;
    case ColType::Real:
      if (type != QMetaType::Double) v = QVariant(v.isNull() ? 0.0 : v.toDouble());
      return;
    case ColType::Text: {
      if (type != QMetaType::QString) {
        v = QVariant(text_value(v, length));
        return;
      }
      // Only a text that must be cut is written to: data() would copy a shared value.
      const QString& s = *static_cast<const QString*>(v.constData());
      if ((length <= 0 || s.size() <= length) && (s.isEmpty() || s.back() != QLatin1Char(' '))) return;
      cut_text(*static_cast<QString*>(v.data()), length);
      return;
    }
    case ColType::Date:
      if (type != QMetaType::QDate) v = QVariant(date_value(v));
      return;
    case ColType::Blob:
      if (type != QMetaType::QByteArray) v = QVariant::fromValue(v.isNull() ? QByteArray() : v.toByteArray());
      return;
  }
}

QVariant normalized(ColType t, int length, QVariant v) {
  normalize(t, length, v);
  return v;
}

QStringList split_key_columns(const char* text) {
  QStringList out;
  for (const QString& part : QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts))
    out << part.trimmed();
  return out;
}

}  // namespace db
