#include "platform/db/block_insert.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "platform/db/ddl.h"

namespace db {

namespace {

// The empty value of a column as a constant of the statement (the column's own type,
// never text from a row).
QString empty_constant(const Database& db, const ColumnDef& c) {
  switch (c.type) {
    case ColType::Int:
    case ColType::Real: return QStringLiteral("0");
    case ColType::Text: return QStringLiteral("''");
    case ColType::Date:
    case ColType::Blob: break;
  }
  if (db.engine() == Engine::Postgres) return QStringLiteral("CAST(NULL AS %1)").arg(column_sql_type(db.engine(), c));
  return QStringLiteral("NULL");
}

bool is_empty(const QVariant& v, ColType t) {
  switch (t) {
    case ColType::Int: return int_value(v) == 0;
    case ColType::Real: return v.toDouble() == 0;
    case ColType::Text: return v.toString().isEmpty();
    case ColType::Date: return !date_value(v).isValid();
    case ColType::Blob: return v.toByteArray().isEmpty();
  }
  return false;
}

QJsonValue json_of(const Database& db, const ColumnDef& c, const QVariant& v) {
  switch (c.type) {
    case ColType::Int: return QJsonValue(int_value(v));
    case ColType::Real: return QJsonValue(v.toDouble());
    case ColType::Text: return QJsonValue(db.to_engine(QVariant(text_value(v, c.length))).toString());
    case ColType::Date: {
      const QDate d = date_value(v);
      return d.isValid() ? QJsonValue(d.toString(Qt::ISODate)) : QJsonValue(QJsonValue::Null);
    }
    case ColType::Blob: break;
  }
  return QJsonValue(QJsonValue::Null);
}

}  // namespace

int add_rows(Database& db, const TableDef& t, const std::vector<Record>& rows, int* rows_added) {
  if (rows_added) *rows_added = 0;
  if (rows.empty()) return status::ok;
  std::vector<int> sent;  // the columns that travel, by index
  for (size_t c = 0; c < t.columns.size(); ++c) {
    for (const Record& r : rows)
      if (!is_empty(r.values[qsizetype(c)], t.columns[c].type)) {
        sent.push_back(int(c));
        break;
      }
  }
  QJsonArray all;
  for (const Record& r : rows) {
    QJsonArray row;
    for (int c : sent) row.append(json_of(db, t.columns[size_t(c)], r.values[c]));
    all.append(row);
  }
  const bool pg = db.engine() == Engine::Postgres;
  QStringList names, values;
  int at = 0;
  for (size_t c = 0; c < t.columns.size(); ++c) {
    const ColumnDef& col = t.columns[c];
    names << col.name;
    if (std::find(sent.begin(), sent.end(), int(c)) == sent.end()) {
      values << empty_constant(db, col);
      continue;
    }
    if (pg) values << QStringLiteral("CAST(e ->> %1 AS %2)").arg(at).arg(column_sql_type(db.engine(), col));
    else values << QStringLiteral("json_extract(e.value, '$[%1]')").arg(at);
    ++at;
  }
  const QString source = pg ? QStringLiteral("jsonb_array_elements(CAST(:rows AS jsonb)) AS e")
                            : QStringLiteral("json_each(:rows) AS e");
  const QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                          .arg(db.table_ref(t), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), source);
  return db.exec(sql, {{QStringLiteral(":rows"), QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact))}},
                 rows_added);
}

}  // namespace db
