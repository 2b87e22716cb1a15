/*
 * Builds and runs one UPDATE joined to a VALUES list that holds a block of rows. The constructor
 * fixes the columns, keys first and set columns after them, and the casts, placeholders and bound
 * values all follow that order. Statement texts are kept by row count, so blocks of equal size
 * share one. Callers split their rows by max_rows, since write does not check the limit.
 */
#include "platform/db/block_update.h"

#include "platform/db/ddl.h"

namespace db {

BlockUpdate::BlockUpdate(Database& db, const TableDef& table, QStringList keys, QStringList set)
    : db_(db), table_(table), keys_(std::move(keys)), set_(std::move(set)) {
  for (const QStringList* cols : {&keys_, &set_})
    for (const QString& name : *cols) {
      const int i = table_.column_index(name);
      // The server types a bound value by its use; a VALUES list gives it none, so the
      // first row names the columns' own types and the other rows follow it.
      casts_ << (i >= 0 && db_.engine() == Engine::Postgres ? column_sql_type(db_.engine(), table_.columns[size_t(i)])
                                                           : QString());
    }
}

// Two keys and three set columns give 30000 / 5 = 6000 rows.
size_t BlockUpdate::max_rows() const {
  // SQLite takes 32766 bound values in one statement, PostgreSQL 65535.
  return 30000 / size_t(keys_.size() + set_.size());
}

const QString& BlockUpdate::statement(size_t rows) {
  QString& sql = statements_[rows];
  if (!sql.isEmpty()) return sql;
  // Placeholders number on from row to row and serve every text: at width 3 the second row uses
  // :v3 to :v5.
  const int width = int(keys_.size() + set_.size());
  while (names_.size() < rows * size_t(width)) names_.push_back(QStringLiteral(":v%1").arg(names_.size()));
  QString list;
  list.reserve(int(rows) * width * 8);
  for (size_t r = 0; r < rows; ++r) {
    list += r == 0 ? QStringLiteral("(") : QStringLiteral(", (");
    for (int c = 0; c < width; ++c) {
      if (c > 0) list += QStringLiteral(", ");
      const QString& name = names_[r * size_t(width) + size_t(c)];
      if (r == 0 && !casts_[c].isEmpty()) list += QStringLiteral("CAST(%1 AS %2)").arg(name, casts_[c]);
      else list += name;
    }
    list += QLatin1Char(')');
  }
  // VALUES names its columns column1, column2, ... on both engines.
  QStringList assignments, conditions;
  // The keys come first in the list, so with two keys the first set column reads column3.
  for (int i = 0; i < set_.size(); ++i)
    assignments << QStringLiteral("%1 = v.column%2").arg(set_[i]).arg(keys_.size() + i + 1);
  for (int i = 0; i < keys_.size(); ++i) conditions << QStringLiteral("t.%1 = v.column%2").arg(keys_[i]).arg(i + 1);
  sql = QStringLiteral("UPDATE %1 AS t SET %2 FROM (VALUES %3) AS v WHERE %4")
            .arg(db_.table_ref(table_), assignments.join(QStringLiteral(", ")), list,
                 conditions.join(QStringLiteral(" AND ")));
  return sql;
}

int BlockUpdate::write(const std::vector<QVariant>& values, int* rows_affected) {
  const size_t width = size_t(keys_.size() + set_.size());
  // Whole rows only: 11 values at width 3 make 3 rows, and the last two values are not sent.
  const size_t rows = values.size() / width;
  if (rows_affected) *rows_affected = 0;
  if (rows == 0) return status::ok;
  // Comes before the binds because it grows names_ to cover this block.
  const QString& sql = statement(rows);
  Binds binds;
  binds.reserve(rows * width);
  for (size_t i = 0; i < rows * width; ++i) binds.emplace_back(names_[i], values[i]);
  return db_.exec(sql, binds, rows_affected);
}

}  // namespace db
