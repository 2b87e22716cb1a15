// The decree register over every decree of one year beside the bare read of the same rows.
#include "bench/bench_support.h"
#include "decrees/fkar.h"
#include "decrees/fkarolr.h"
#include "schema/catalogue.h"

namespace {

decrees::DecreeFilter a_year() {
  decrees::DecreeFilter f;
  f.one_person = false;
  f.year = 2024;
  return f;
}

qint64 fkar_year(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<decrees::FkarInput>(db, state);
  in->filter = a_year();
  return bench::fill_register(decrees::fkar_spec(in), db, state);
}

qint64 fkar_year_bare(db::Database& db) {
  return bench::bare(db, person::person_rows_statement(db, schema::Fkar::def(), QStringLiteral("WHERE r.YIL = :y ORDER BY r.SIC_NUM, r.KNUM")),
                     {{QStringLiteral(":y"), 2024}});
}

const bool fkar_registered = bench::pair("fkar/year_list", fkar_year, fkar_year_bare);

// The approval register with the kind box on and no kind: every kind of the year, the same rows.
qint64 fkarolr_year(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<decrees::FkarolrInput>(db, state);
  in->filter = a_year();
  in->filter.kind_on = true;
  in->filter.no_kind_lists_all = true;
  return bench::fill_register(decrees::fkarolr_spec(in), db, state);
}

const bool fkarolr_registered = bench::pair("fkarolr/year_list", fkarolr_year, fkar_year_bare);

}  // namespace
