/*
 * Converts cadre records between the two tables by rebuilding each under the target's definition.
 */
#include "person/cadre_rows.h"

namespace person {

namespace {

// Walks the target's columns; one the source lacks keeps the new record's initial value.
db::Record copied_by_name(const db::Record& from, const db::TableDef& to) {
  db::Record out(to);
  for (const db::ColumnDef& c : to.columns)
    if (from.def->column(c.name)) out.set(c.name, from.value(c.name));
  return out;
}

}  // namespace

schema::Fterk leaver_row(const schema::Fpkad& active) {
  return schema::Fterk::from(copied_by_name(active.record(), schema::Fterk::def()));
}

schema::Fpkad active_row(const schema::Fterk& leaver) {
  return schema::Fpkad::from(copied_by_name(leaver.record(), schema::Fpkad::def()));
}

}  // namespace person
