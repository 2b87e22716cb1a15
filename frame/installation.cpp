/*
 * Sets up a database in a fixed order: tables and sequences, the version row, the code table rows,
 * then the registry function. The rows need their tables to exist first, and one report gathers
 * what each step created.
 */
#include "frame/installation.h"

#include "frame/code_table_seed.h"
#include "frame/identity_registry.h"
#include "frame/seed_data.h"
#include "frame/startup.h"
#include "schema/catalogue.h"

namespace frame {

db::SchemaReport install_database(db::Database& db) {
  db::SchemaReport rep = db::create_schema(db, schema::all_tables(), schema::sequence_names());
  if (rep.code != db::status::ok) return rep;
  // A new installation is at this program's version; an existing one keeps its rows.
  int st = 0;
  // HAVING turns an empty table into no row at all, which reads as not_found; a plain count would
  // give a row holding 0.
  db.value(QStringLiteral("SELECT COUNT(*) FROM VER HAVING COUNT(*) > 0"), {}, &st);
  if (st == db::status::not_found) {
    schema::Ver v;
    v.NUM = program_version;
    v.TARIH = QDate::currentDate();
    st = db.add(v);
    if (st != db::status::ok) {
      rep.code = st;
      rep.error = db.driver_text();
      return rep;
    }
    rep.created << QStringLiteral("VER %1").arg(shortest_number(program_version));
  }
  SeedResult seed = seed_code_table(db, code_table_seed_text());
  if (!seed.ok()) {
    // A seed can fail without a status of its own; the report must still not read as ok.
    rep.code = seed.code ? seed.code : db::status::driver_error;
    rep.error = QStringLiteral("code table seed, line %1: ").arg(seed.line) + seed.error;
    return rep;
  }
  if (seed.added > 0) rep.created << QStringLiteral("kodlar: %1 rows").arg(seed.added);
  if (int st = install_identity_registry(db, &rep.created); st != db::status::ok) {
    rep.code = st;
    rep.error = db.driver_text();
  }
  return rep;
}

}  // namespace frame
