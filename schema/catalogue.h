#pragma once
// The table catalogue: one typed row struct per table, generated from the
// declarations in schema/tables/*.def. Nothing about a table is written twice.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariantList>
#include <vector>

#include "platform/db/table_def.h"

namespace db {
class Cursor;
}

namespace schema {

#define TABLE(T, LABEL, NAME, SCHEMA) \
  struct T {                          \
    static const db::TableDef& def();
#define INT(n) qint64 n = 0;
#define REAL(n) double n = 0;
#define TEXT(n, len) QString n;
#define DATE(n) QDate n;
#define BLOB(n) QByteArray n;
#define KEY(...)
#define NOUN(text)
#define REFERS(n, table)
#define CODED(n, group)
#define NOT_NEGATIVE(...)
#define END_TABLE(T)                             \
  QVariantList values() const;                   \
  void set_values(const QVariantList& v);        \
  void read(const db::Cursor& c, int first = 0); \
  db::Record record() const;                     \
  static T from(const db::Record& r);            \
  bool operator==(const T&) const = default;     \
  };
#include "schema/tables/all.def"
#undef TABLE
#undef INT
#undef REAL
#undef TEXT
#undef DATE
#undef BLOB
#undef KEY
#undef NOUN
#undef REFERS
#undef CODED
#undef NOT_NEGATIVE
#undef END_TABLE

// Every table of the catalogue, in declaration order.
const std::vector<const db::TableDef*>& all_tables();
// A table by its name (case-insensitive), or nullptr.
const db::TableDef* find_table(const QString& name);

// The sequences every installation has.
const QStringList& sequence_names();

}  // namespace schema
