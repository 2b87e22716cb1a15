#include "platform/db/table_def.h"

#include <QDate>

namespace db {

int TableDef::column_index(const QString& c) const {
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

static QDate to_date(const QVariant& v) {
  if (v.isNull()) return {};
  if (v.metaType().id() == QMetaType::QDate) return v.toDate();
  if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
  QString s = v.toString().trimmed();
  if (s.isEmpty()) return {};
  QDate d = QDate::fromString(s.left(10), Qt::ISODate);
  if (!d.isValid()) d = QDate::fromString(s, "dd.MM.yyyy");
  return d;
}

QVariant normalized(ColType t, int length, const QVariant& v) {
  switch (t) {
    case ColType::Int:
      if (v.isNull()) return QVariant::fromValue<qint64>(0);
      switch (v.metaType().id()) {
        case QMetaType::LongLong: return v;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::ULongLong: return QVariant::fromValue<qint64>(v.toLongLong());
        default:
          // Whole numbers may arrive as doubles from older rows or as text from imports.
          return QVariant::fromValue<qint64>(qint64(qRound64(v.toDouble())));
      }
    case ColType::Real: return QVariant::fromValue<double>(v.isNull() ? 0.0 : v.toDouble());
    case ColType::Text: {
      // Fixed-length texts of the original compare without their trailing blanks.
      QString s = v.isNull() ? QString() : v.toString();
      if (length > 0 && s.size() > length) s.truncate(length);
      qsizetype n = s.size();
      while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
      s.truncate(n);
      return QVariant::fromValue(s);
    }
    case ColType::Date: return QVariant::fromValue(to_date(v));
    case ColType::Blob: return QVariant::fromValue(v.isNull() ? QByteArray() : v.toByteArray());
  }
  return v;
}

QStringList split_key_columns(const char* text) {
  QStringList out;
  for (const QString& part : QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts))
    out << part.trimmed();
  return out;
}

}  // namespace db
