#pragma once
// Many rows of one table changed by one statement: the key and the new values of
// every row are one row of a VALUES list that the UPDATE is joined to. A batch pass
// sends one statement per block of rows instead of one per row, which is what
// counts when the server is a network's round trip away.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <unordered_map>
#include <vector>

#include "platform/db/database.h"

namespace db {

class BlockUpdate {
 public:
  // `keys` find the row (none of them may be empty: NULL equals nothing), `set` are written.
  BlockUpdate(Database& db, const TableDef& table, QStringList keys, QStringList set);

  // The most rows one statement carries: what both engines take as bound values.
  size_t max_rows() const;

  // `values` holds, row after row, the key columns' values and then the set columns', in
  // the order given; every row whose key is found is changed. The status of the statement;
  // `rows_affected` gets the rows it changed.
  int write(const std::vector<QVariant>& values, int* rows_affected = nullptr);

 private:
  const QString& statement(size_t rows);

  Database& db_;
  const TableDef& table_;
  QStringList keys_, set_;
  QStringList casts_;  // PostgreSQL: the type of each value, given in the list's first row
  std::vector<QString> names_;
  std::unordered_map<size_t, QString> statements_;
};

}  // namespace db
