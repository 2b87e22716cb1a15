#pragma once
// Creates the tables, keys, sequences and the Turkish collation of a catalogue
// in a database; safe to run again (adds only what is missing).
#include <QStringList>
#include <vector>

#include "platform/db/database.h"

namespace db {

struct SchemaReport {
  int code = 0;
  QString error;
  QStringList created;  // what this run added: tables, columns, indexes, sequences
};

SchemaReport create_schema(Database& db, const std::vector<const TableDef*>& tables, const QStringList& sequences);

// The statements for one table, for one engine (used by create_schema, shown by the admin tool).
QStringList table_ddl(const Database& db, const TableDef& t);

// A column's type in the engine's DDL ("BIGINT", "VARCHAR(30)", ...).
QString column_sql_type(Engine e, const ColumnDef& c);

// True when the table exists in the database.
bool table_exists(Database& db, const TableDef& t);

}  // namespace db
