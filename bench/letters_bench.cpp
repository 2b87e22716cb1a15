// The leave list of the leave-abroad letter for the person with the most leaves,
// with the kind texts, beside the bare read of the same rows.
#include "bench/bench_support.h"
#include "frame/lookups.h"
#include "letters/leave_letters.h"
#include "schema/catalogue.h"

namespace {

// The person with the most leave rows, found once.
qint64 most_leaves(db::Database& db) {
  static qint64 sic = -1;
  if (sic < 0) {
    db::Cursor c = db.query(QStringLiteral("SELECT SIC_NUM, COUNT(*) FROM %1 GROUP BY SIC_NUM ORDER BY 2 DESC, 1")
                                .arg(db.table_ref(schema::Fizin::def())));
    sic = c.next() == db::status::ok ? c.value(0).toLongLong() : 0;
  }
  return sic;
}

qint64 leave_list(db::Database& db) {
  frame::Lookups lookups(db, bench::university_clerk(db).code_lists.get());
  return qint64(letters::person_leaves(db, lookups, most_leaves(db)).size());
}

qint64 leave_list_bare(db::Database& db) {
  return bench::bare(db,
                     QStringLiteral("SELECT IZI_KOD, BAS_TAR, BIT_TAR, ULKE, KUL_IZI FROM %1 WHERE SIC_NUM = :s "
                                    "ORDER BY SIC_NUM, BAS_TAR NULLS FIRST")
                         .arg(db.table_ref(schema::Fizin::def())),
                     {{QStringLiteral(":s"), most_leaves(db)}});
}

const bool prepared = bench::setup("yiy/", [](db::Database& db) {
  most_leaves(db);
  bench::university_clerk(db);
});
const bool registered = bench::pair("yiy/leave_list", leave_list, leave_list_bare);

}  // namespace
