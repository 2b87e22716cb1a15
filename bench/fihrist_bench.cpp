// The person directory over the whole university in its second mode (every
// person under the range of its number), beside the bare read of its statements.
// Both sides read the numbering ranges the university's own code table holds.
#include <algorithm>

#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "person/fihrist.h"
#include "schema/catalogue.h"

namespace {

const frame::CodeLists& lists(db::Database& db) { return *bench::university_clerk(db).code_lists; }

qint64 everybody(db::Database& db) {
  return qint64(person::fihrist_rows(db, &lists(db), person::fihrist_everybody).size());
}

qint64 everybody_bare(db::Database& db) {
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.exec(bench::select_all(db, schema::Kodlar::def(),
                           QStringLiteral("WHERE PKOD = 1 AND KOD1 = 92 AND KOD2 <> 0 ORDER BY KOD2")));
  const int deg2 = schema::Kodlar::def().column_index(QStringLiteral("DEG2"));
  qint64 top = 0;
  while (q.next()) top = std::max(top, qRound64(q.value(deg2).toDouble()));
  return bench::bare(db, person::fihrist_statement(db), {{QStringLiteral(":top"), top}});
}

const bool directory = bench::pair("fihrist/everybody", everybody, everybody_bare);

}  // namespace
