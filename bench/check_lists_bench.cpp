// The step-promotion check lists beside the cheapest fetch of the same cadre rows:
// the range list over every unit and title, the yearly list of the largest unit,
// the control list of this month with its promotion run.
#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "promotions/check_lists.h"

namespace {

// Pairs three list builders with a bare read of the statement that check_cadres_statement gives.
// Each build side hands its builder a counter and returns that count of rows read, not the length
// of the finished list, because a list may hold fewer rows than were fetched. Registration happens
// during static initialisation through a chain of &&, so a pair that gives false stops the later
// ones from being registered.
const promotions::CadreFilter every{0, 9999, 0, 999, false};

const frame::CodeLists* lists(db::Database& db) { return bench::university_clerk(db).code_lists.get(); }

int largest_unit(db::Database& db) {
  // Queried on the first call only and then kept for the process, so later rounds time the list
  // and not this lookup. Units with equal counts resolve to the lowest kad_ana.
  static const int unit = db.value(QStringLiteral(
                                       "SELECT kad_ana FROM fpkad WHERE trf_lst <> 0 GROUP BY kad_ana "
                                       "ORDER BY COUNT(*) DESC, kad_ana LIMIT 1"))
                              .toInt();
  return unit;
}

qint64 bare_rows(db::Database& db, bool active_only, const promotions::CadreFilter& f) {
  return bench::bare(db, promotions::check_cadres_statement(active_only),
                     {{":unv1", f.unv1}, {":unv2", f.unv2}, {":fak1", f.fak1}, {":fak2", f.fak2}});
}

qint64 itd_build(db::Database& db) {
  qint64 read = 0;
  const promotions::CheckChoice choice{promotions::check_period(QDate::currentDate()), true, true, false};
  promotions::itd_rows(db, lists(db), every, choice, nullptr, &read);
  return read;
}
qint64 itd_bare(db::Database& db) { return bare_rows(db, true, every); }

qint64 itdyil_build(db::Database& db) {
  qint64 read = 0;
  promotions::itdyil_rows(db, lists(db), largest_unit(db), 0, 9999, 1, 31, false, nullptr, &read);
  return read;
}
qint64 itdyil_bare(db::Database& db) {
  const int unit = largest_unit(db);
  // The unit stands at both ends of its range, which narrows the read to that one unit over all
  // titles 0 to 9999.
  return bare_rows(db, false, {0, 9999, unit, unit, false});
}

qint64 yenter_build_and_run(db::Database& db) {
  qint64 read = 0;
  const int month = QDate::currentDate().month();
  std::vector<person::PersonListRow> rows =
      promotions::yenter_rows(db, lists(db), every, {month, 1, 31, false}, nullptr, &read);
  // Its time is measured too, but it gets no counter, so the returned figure stays the builder's.
  promotions::run_promotions(rows, month);
  return read;
}
qint64 yenter_bare(db::Database& db) { return bare_rows(db, false, every); }

const bool registered = bench::pair("promotions/itd_build", itd_build, itd_bare) &&
                        bench::pair("promotions/itdyil_build", itdyil_build, itdyil_bare) &&
                        bench::pair("promotions/yenter_build_and_run", yenter_build_and_run, yenter_bare);

}  // namespace
