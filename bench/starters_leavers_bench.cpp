// The starters of a year and the leavers of all years over every unit and
// title, the monthly list of October 2024, and the entry-date and key-date pages
// over everything, each beside the same statements read bare.
#include "bench/bench_support.h"
#include "reports/headcount/education_rows.h"
#include "reports/lists/aylik.h"
#include "reports/lists/basayr.h"
#include "reports/lists/gen25.h"
#include "reports/lists/gorbas.h"
#include "schema/catalogue.h"

namespace {

// Lends a plain pointer: the clerk's login state goes on owning the code lists, so the result must
// not be deleted or kept longer than that state.
const frame::CodeLists* code_lists(db::Database& db) { return bench::university_clerk(db).code_lists.get(); }

// Opens the two number ranges to 0 to 999 and 0 to 9999, so that the dates and the date kind alone
// tell one choice from another.
lists::BasayrChoice everywhere(const QDate& from, const QDate& to, int kind) {
  lists::BasayrChoice c;
  c.fak1 = c.unv1 = 0;
  c.fak2 = 999;
  c.unv2 = 9999;
  c.tar1 = from;
  c.tar2 = to;
  c.date_kind = kind;
  return c;
}
// The generated university's "today" is 15 January 2025.
const int last_year = 2024;
const lists::BasayrChoice starters = everywhere(QDate(last_year, 1, 1), QDate(last_year, 12, 31), 1);
const lists::BasayrChoice leavers = everywhere(QDate(1900, 1, 1), QDate(2100, 1, 1), 3);

qint64 starters_list(db::Database& db) { return qint64(lists::basayr_starters(db, code_lists(db), starters).size()); }
qint64 starters_bare(db::Database& db) {
  return bench::bare(db, lists::basayr_starters_statement(db, starters), lists::basayr_starters_binds(starters));
}

// The leaving events and the leavers' education, as the list reads them.
QString education_of_leavers(db::Database& db) {
  // Both end dates count. The placeholders :from and :to take the same binds as the leaving-events
  // statement, so renaming one here breaks leavers_bare.
  return headcount::education_statement(
      db, QStringLiteral("SELECT a.SIC_NUM FROM %1 a WHERE a.AYR_TAR >= :from AND a.AYR_TAR <= :to")
              .arg(db.table_ref(schema::Fayri::def())));
}
qint64 leavers_list(db::Database& db) { return qint64(lists::basayr_leavers(db, code_lists(db), leavers).rows.size()); }
qint64 leavers_bare(db::Database& db) {
  const db::Binds b = lists::leaving_events_binds(leavers.tar1, leavers.tar2);
  const qint64 rows = bench::bare(db, lists::leaving_events_statement(db), b);
  // The education rows are fetched for their cost alone; the count of leaving events is the figure
  // returned.
  bench::bare(db, education_of_leavers(db), b);
  return rows;
}

lists::AylikChoice a_month() {
  lists::AylikChoice c;
  c.month = 10;
  c.year = 2024;
  return c;
}
qint64 aylik_list(db::Database& db) { return qint64(lists::aylik_rows(db, code_lists(db), a_month()).rows.size()); }
qint64 aylik_bare(db::Database& db) {
  const lists::AylikChoice c = a_month();
  const QDate from(c.year, c.month, 1);
  // The month's last day is found by stepping a month forward and a day back: 1 October gives 1
  // November, then 31 October. This also holds for February, and for December, which passes into
  // the next year.
  return bench::bare(db, lists::aylik_statement(db, c), lists::aylik_binds(c)) +
         bench::bare(db, lists::leaving_events_statement(db), lists::leaving_events_binds(from, from.addMonths(1).addDays(-1)));
}

lists::GorbasChoice every_entry() {
  lists::GorbasChoice c;
  c.tar1 = QDate(1900, 1, 1);
  c.tar2 = QDate(2100, 1, 1);
  c.unv1 = 0;
  c.unv2 = 9999;
  return c;
}
qint64 gorbas_pages(db::Database& db) {
  const auto rows = lists::gorbas_rows(db, code_lists(db), every_entry());
  // The pages are built and dropped so that their cost is part of the run, while the row count is
  // what gets returned.
  lists::gorbas_pages(rows, QDate::currentDate());
  return qint64(rows.size());
}
qint64 gorbas_bare(db::Database& db) {
  return bench::bare(db, lists::gorbas_statement(db, every_entry()), lists::gorbas_binds(every_entry()));
}

const lists::Gen25Choice every_place{0, 999, 0, 9999, 1};
qint64 gen25_pages(db::Database& db) {
  const auto rows = lists::gen25_rows(db, code_lists(db), every_place);
  // Here too the result counts rows, not pages.
  lists::gen25_pages(rows, QDate::currentDate());
  return qint64(rows.size());
}
qint64 gen25_bare(db::Database& db) {
  return bench::bare(db, lists::gen25_statement(db, every_place), lists::gen25_binds(every_place));
}

// Setting this constant runs the registrations. The && stops at the first false, so a pair that
// returns false keeps the later ones from being registered.
const bool registered = bench::pair("lists/basayr_starters", starters_list, starters_bare) &&
                        bench::pair("lists/basayr_leavers", leavers_list, leavers_bare) &&
                        bench::pair("lists/aylik", aylik_list, aylik_bare) &&
                        bench::pair("lists/gorbas_pages", gorbas_pages, gorbas_bare) &&
                        bench::pair("lists/gen25_pages", gen25_pages, gen25_bare);

}  // namespace
