// The person directory over the whole university in its second mode (every
// person under the range of its number), beside the bare read of its statements.
#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "person/fihrist.h"
#include "schema/catalogue.h"

namespace {

constexpr qint64 bounds[] = {100000, 200000, 300000};

// The three numbering ranges, when the university has none.
void add_ranges(db::Database& db) {
  for (int i = 0; i < 3; ++i) {
    schema::Kodlar k;
    k.PKOD = 1;
    k.KOD1 = 92;
    k.KOD2 = i + 1;
    if (db.get(k) == db::status::ok) continue;
    k.MANA = QStringLiteral("Aralık %1").arg(i + 1);
    k.DEG2 = double(bounds[i]);
    db.add(k);
  }
}

const frame::CodeLists& lists(db::Database& db) { return *bench::university_clerk(db).code_lists; }

qint64 everybody(db::Database& db) {
  return qint64(person::fihrist_rows(db, &lists(db), person::fihrist_everybody).size());
}

qint64 everybody_bare(db::Database& db) {
  bench::bare(db, bench::select_all(db, schema::Kodlar::def(),
                                    QStringLiteral("WHERE PKOD = 1 AND KOD1 = 92 AND KOD2 <> 0 ORDER BY KOD2")));
  return bench::bare(db, person::fihrist_statement(db), {{QStringLiteral(":top"), bounds[2]}});
}

const bool ranges = bench::setup("fihrist/", add_ranges);
const bool directory = bench::pair("fihrist/everybody", everybody, everybody_bare);

}  // namespace
