// The performance-report notice's pick of the person with the most report grades,
// beside the bare read of those grades.
#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "letters/sicilbil.h"
#include "schema/catalogue.h"

namespace {

// The number is looked up once and kept; -1 means not yet looked up. Ties go to the lowest
// registry number.
qint64 most_graded(db::Database& db) {
  static qint64 sic = -1;
  if (sic < 0)
    sic = db.value(QStringLiteral("SELECT SIC_NUM FROM %1 GROUP BY SIC_NUM ORDER BY COUNT(*) DESC, SIC_NUM LIMIT 1")
                       .arg(db.table_ref(schema::Fsic::def())))
              .toLongLong();
  return sic;
}

qint64 pick(db::Database& db) {
  frame::Lookups lookups(db, bench::university_clerk(db).code_lists.get());
  const letters::GradeNoticePerson p = letters::read_grade_notice_person(db, lookups, most_graded(db));
  // A failed read gives -1, which keeps it apart from a person with no grades, who gives 0.
  return p.code == db::status::ok ? qint64(p.grades.size()) : -1;
}

qint64 pick_bare(db::Database& db) {
  return bench::bare(db, bench::select_all(db, schema::Fsic::def(), QStringLiteral("WHERE SIC_NUM = :s ORDER BY SIC_NUM, YIL")),
                     {{QStringLiteral(":s"), most_graded(db)}});
}

// Finds the person beforehand, so the grouping over the whole table is not part of the first pick.
const bool prepared = bench::setup("sicilbil", [](db::Database& db) { most_graded(db); });
const bool pick_registered = bench::pair("sicilbil/pick", pick, pick_bare);

}  // namespace
