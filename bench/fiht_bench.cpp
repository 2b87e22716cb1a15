// The specialisation periods of all staff and the periods ending in one month,
// with every display column, beside the bare read of the same statement.
#include "bench/bench_support.h"
#include "person/person_register.h"
#include "registers/fiht.h"
#include "schema/catalogue.h"

namespace {

bench::Screen<registers::FihtInput>& screen(db::Database& db) { return bench::screen(db, &registers::fiht_decl); }

qint64 all_staff(db::Database& db) {
  auto& s = screen(db);
  s.in->filter = {};
  return bench::shown(s.decl, s.reg->load(nullptr));
}

// The month search reads every period, computes its end and keeps those ending
// this month: its rows are those it reads, the same as the bare read's.
qint64 this_month(db::Database& db) {
  auto& s = screen(db);
  const QDate today = QDate::currentDate();
  s.in->filter = {0, true, today.year(), today.month()};
  bench::shown(s.decl, s.reg->load(nullptr));
  return s.in->fetched;
}

qint64 all_bare(db::Database& db) {
  return bench::bare(db, person::person_rows_statement(db, schema::Fiht::def(), QStringLiteral("ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST")));
}

const bool prepared = bench::setup("fiht/", [](db::Database& db) { screen(db); });
const bool all_registered = bench::pair("fiht/all_staff", all_staff, all_bare);
const bool month_registered = bench::pair("fiht/this_month", this_month, all_bare);

}  // namespace
