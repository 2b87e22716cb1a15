/*
 * Turns the table declarations into one run-time list of table definitions. Here every macro but
 * TABLE expands to nothing, so including all.def inside the initialiser leaves one pointer per
 * declared table.
 */
#include "schema/catalogue.h"

namespace schema {

#define TABLE(T, LABEL, NAME, SCHEMA) &T::def(),
#define INT(n)
#define REAL(n)
#define TEXT(n, len)
#define DATE(n)
#define BLOB(n)
#define KEY(...)
#define NOUN(text)
#define REFERS(n, table)
#define CODED(n, group)
#define NOT_NEGATIVE(...)
#define END_TABLE(T)
// The static vector is filled on the first call and the same reference is handed out afterwards.
const std::vector<const db::TableDef*>& all_tables() {
  static const std::vector<const db::TableDef*> tables = {
#include "schema/tables/all.def"
  };
  return tables;
}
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

const db::TableDef* find_table(const QString& name) {
  // A linear walk; the first name that matches wins.
  for (const auto* t : all_tables())
    if (t->name.compare(name, Qt::CaseInsensitive) == 0) return t;
  return nullptr;
}

const QStringList& sequence_names() {
  static const QStringList names = {"SICSATNUM", "POGSATNUM", "FEGISATNUM", "FASKSATNUM", "PCEZDISSATNUM"};
  return names;
}

}  // namespace schema
