// The lists corrected by hand, each beside the bare fetch of its statements:
// the elapsed-time list over every unit and title with the leave marks, the
// change tables of teaching staff over ten years, and the academic staff with
// their current duties. Each side counts the rows it fetched.
#include "bench/bench_support.h"
#include "frame/login_state.h"
#include "reports/lists/akigor.h"
#include "reports/lists/change_tables.h"
#include "reports/lists/gen41.h"
#include "reports/lists/leaving_events.h"

namespace {

const frame::CodeLists* code_lists(db::Database& db) { return bench::university_clerk(db).code_lists.get(); }
const QDate today = QDate::currentDate();
const QDate ten_years_ago = today.addDays(-3650);

lists::Gen41Choice everything() {
  lists::Gen41Choice c;
  c.fak1 = c.unv1 = 0;
  c.fak2 = 999;
  c.unv2 = 9999;
  c.tar1 = ten_years_ago;
  c.tar2 = today;
  return c;
}
qint64 gen41_list(db::Database& db) {
  return qint64(lists::gen41_rows(db, code_lists(db), everything(), today).size());
}
qint64 gen41_bare(db::Database& db) {
  return bench::bare(db, lists::gen41_statement(db, everything()), lists::gen41_binds(everything()));
}

lists::AyrcetChoice ten_years() {
  lists::AyrcetChoice c;
  c.from = ten_years_ago;
  c.to = today;
  c.unv1 = c.fak1 = 0;
  c.unv2 = 9999;
  c.fak2 = 999;
  c.entirely_only = false;
  return c;
}
// Every event read: listed, or left out and told.
qint64 ayrcet_list(db::Database& db) {
  lists::ChangeTableFill fill;
  const qint64 rows = qint64(lists::ayrcet_rows(db, code_lists(db), ten_years(), &fill).size());
  return rows + fill.problems.size();
}
qint64 ayrcet_bare(db::Database& db) {
  return bench::bare(db, lists::leavings_with_cadres_statement(db),
                     lists::leavings_with_cadres_binds(ten_years_ago, today)) +
         bench::bare(db, lists::ayrcet_moves_statement(db), lists::ayrcet_moves_binds(ten_years()));
}

qint64 ogrcet_list(db::Database& db) {
  lists::ChangeTableFill fill;
  return qint64(lists::ogrcet_rows(db, code_lists(db), ten_years_ago, today, &fill).size()) + fill.problems.size();
}
qint64 ogrcet_bare(db::Database& db) {
  return bench::bare(db, lists::ogrcet_statement(db), lists::ogrcet_binds(ten_years_ago, today));
}

// The staff and the duties read: a person row with a duty stands for both.
qint64 akigor_list(db::Database& db) {
  const lists::AkigorFill f = lists::akigor_rows(db, code_lists(db), today, false);
  qint64 n = qint64(f.rows.size());
  for (const lists::AkigorRow& r : f.rows)
    if (r.SIC_NUM != 0 && !r.GOR_ADI.isEmpty()) ++n;
  return n;
}
qint64 akigor_bare(db::Database& db) {
  return bench::bare(db, lists::akigor_staff_statement(db)) +
         bench::bare(db, lists::akigor_duties_statement(db), lists::akigor_duty_binds(today));
}

const bool registered = bench::pair("lists/gen41_list", gen41_list, gen41_bare) &&
                        bench::pair("lists/ayrcet_list", ayrcet_list, ayrcet_bare) &&
                        bench::pair("lists/ogrcet_list", ogrcet_list, ogrcet_bare) &&
                        bench::pair("lists/akigor_list", akigor_list, akigor_bare);

}  // namespace
