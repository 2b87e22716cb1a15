#include "platform/db/block_insert.h"

#include <cmath>

#include <QLocale>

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

// A text as a JSON string, written where it goes: a file of twenty thousand rows
// would otherwise build a document of a quarter of a million values to print it.
void append_json_text(QString& out, QStringView text) {
  out += QLatin1Char('"');
  qsizetype plain = 0;  // start of the run not yet copied
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c >= 0x20 && c != u'"' && c != u'\\') continue;
    out += text.sliced(plain, i - plain);
    plain = i + 1;
    switch (c) {
      case u'"': out += QLatin1String("\\\""); break;
      case u'\\': out += QLatin1String("\\\\"); break;
      case u'\n': out += QLatin1String("\\n"); break;
      case u'\r': out += QLatin1String("\\r"); break;
      case u'\t': out += QLatin1String("\\t"); break;
      default: out += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
    }
  }
  out += text.sliced(plain);
  out += QLatin1Char('"');
}

void append_json(QString& out, const Database& db, const ColumnDef& c, const QVariant& v) {
  switch (c.type) {
    case ColType::Int: out += QString::number(int_value(v)); return;
    case ColType::Real: {
      const double d = v.toDouble();
      if (std::isfinite(d)) out += QString::number(d, 'g', QLocale::FloatingPointShortest);
      else out += QLatin1String("null");
      return;
    }
    case ColType::Text: append_json_text(out, db.to_engine(QVariant(text_value(v, c.length))).toString()); return;
    case ColType::Date: {
      const QDate d = date_value(v);
      if (d.isValid()) append_json_text(out, d.toString(Qt::ISODate));
      else out += QLatin1String("null");
      return;
    }
    case ColType::Blob: break;
  }
  out += QLatin1String("null");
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
  QString all;
  all.reserve(qsizetype(rows.size()) * (qsizetype(sent.size()) * 6 + 3) + 2);
  all += QLatin1Char('[');
  for (size_t i = 0; i < rows.size(); ++i) {
    all += i ? QLatin1String(",[") : QLatin1String("[");
    for (size_t k = 0; k < sent.size(); ++k) {
      if (k) all += QLatin1Char(',');
      append_json(all, db, t.columns[size_t(sent[k])], rows[i].values[sent[k]]);
    }
    all += QLatin1Char(']');
  }
  all += QLatin1Char(']');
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
  // SQLite hands out a row's array as text each time a column names it: read once into
  // a table of its own, a row costs one array's text rather than one for each column.
  const QString source = pg ? QStringLiteral("jsonb_array_elements(CAST(:rows AS jsonb)) AS e")
                            : QStringLiteral("e");
  const QString rows_table =
      pg ? QString() : QStringLiteral("WITH e(value) AS MATERIALIZED (SELECT value FROM json_each(:rows)) ");
  const QString sql = QStringLiteral("INSERT INTO %1 (%2) %3SELECT %4 FROM %5")
                          .arg(db.table_ref(t), names.join(QStringLiteral(", ")), rows_table,
                               values.join(QStringLiteral(", ")), source);
  return db.exec(sql, {{QStringLiteral(":rows"), all}},
                 rows_added);
}

}  // namespace db
