// The maintenance tools over the service record: the date markers of every
// row against one UPDATE of the same rows, and the reason conversion of a
// thousand persons. Both write, so each run is rolled back and the university
// stays as generated; the unit around a run sends no savepoint per statement, as the
// screen, which opens none, does not.
#include "bench/bench_support.h"
#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "platform/ui/prompt.h"
#include "service/sicopr.h"

namespace {

// The generated record has no old reasons (SEB_KOD 0): a reason 0 dating the
// end, added inside the run, gives every row still marked 1 a write.
void reason_0_dates_the_end(db::Database& db) {
  db.exec(QStringLiteral("INSERT INTO hickod (KOD, MANA, AKD, IDA, BAS, BIT, NEV, ISL) "
                         "VALUES (0, 'bench', 0, 0, 0, 1, 0, 0)"));
}

qint64 markers(db::Database& db) {
  db::Transaction run(db, 1, db::Transaction::all_or_nothing);
  reason_0_dates_the_end(db);
  frame::Lookups lookups(db);
  qint64 written = 0;
  service::fill_date_markers(db, [&](qint64 k) { return lookups.load_service_reason_code(double(k)); }, 0,
                             [&](int) { ++written; });
  run.rollback();
  return written;
}

qint64 markers_bare(db::Database& db) {
  db::Transaction run(db, 1, db::Transaction::all_or_nothing);
  reason_0_dates_the_end(db);
  int rows = 0;
  db.exec(QStringLiteral("UPDATE sicoz SET TTAR = 2 WHERE TTAR <> 2 AND SEB_KOD IN "
                         "(SELECT KOD FROM hickod WHERE BIT = 1)"),
          {}, &rows);
  run.rollback();
  return rows;
}

// The registry numbers of the first thousand persons of `pnk`, read once.
std::pair<qint64, qint64> first_thousand(db::Database& db) {
  static std::pair<qint64, qint64> range{0, -1};
  if (range.second < 0) {
    db::Cursor c = db.query(QStringLiteral("SELECT SIC_NUM FROM pnk ORDER BY SIC_NUM"));
    for (int n = 0; n < 1000 && c.next() == db::status::ok; ++n) {
      if (n == 0) range.first = c.int_at(0);
      range.second = c.int_at(0);
    }
  }
  return range;
}

qint64 convert_1000(db::Database& db) {
  const auto [from, to] = first_thousand(db);
  db::Transaction run(db, 1, db::Transaction::all_or_nothing);
  frame::Lookups lookups(db, bench::university_clerk(db).code_lists.get());
  const int persons = service::convert_all_reasons(
      db, {}, [&](qint64 k) { return lookups.load_service_reason_code(double(k)); }, {}, from, to);
  run.rollback();
  return persons;
}

// A failure would show a box: the benchmark answers them all.
ui::ScriptedPrompts& quiet() {
  static ui::ScriptedPrompts p;
  return p;
}

const bool prepared = bench::setup("sicopr/", [](db::Database& db) {
  quiet();
  first_thousand(db);
  bench::university_clerk(db);
});
const bool markers_registered = bench::pair("sicopr/ttar_every_row", markers, markers_bare);
const bool convert_registered = bench::single("sicopr/convert_1000_persons", convert_1000);

}  // namespace
