// The leavers register over every leaving event of the university and the
// disabled-staff list over all its rows, each beside the bare read of the same
// statement.
#include "bench/bench_support.h"
#include "registers/ayri.h"
#include "registers/psak.h"
#include "schema/catalogue.h"

namespace {

qint64 ayri_list(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<registers::AyriInput>(db, state);
  return bench::fill_register(registers::ayri_decl(in), db, state);
}

qint64 ayri_list_bare(db::Database& db) {
  db::Binds binds;
  const QString sql = registers::leaver_rows_statement(db, bench::university_clerk(db), {}, binds);
  return bench::bare(db, sql, binds);
}

registers::PsakFilter every_row() {
  registers::PsakFilter f;
  f.working_only = false;
  return f;
}

qint64 psak_list(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<registers::PsakInput>(db, state);
  in->filter = every_row();
  return bench::fill_register(registers::psak_decl(in), db, state);
}

qint64 psak_list_bare(db::Database& db) {
  return bench::bare(db, person::person_rows_statement(db, schema::Psak::def(), QStringLiteral(" ORDER BY r.SIC_NUM, r.AD_SOY")));
}

const bool ayri_registered = bench::pair("ayri/full_list", ayri_list, ayri_list_bare);
const bool psak_registered = bench::pair("psak/full_list", psak_list, psak_list_bare);

}  // namespace
