// The full lists of the languages, e-signature and courses registers over the
// whole university, each row with its display columns, beside the bare read of
// the same statement.
#include <QSqlQuery>

#include "bench/bench_support.h"
#include "registers/dil.h"
#include "registers/eimz.h"
#include "registers/kurs.h"
#include "schema/catalogue.h"

namespace {

qint64 bare(db::Database& db, const db::TableDef& t) {
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.exec(person::person_rows_statement(db, t, QStringLiteral("ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST")));
  return bench::drain(q);
}

qint64 dil_list(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<registers::DilInput>(db, state);
  // Every row: ranges wide open, leavers too.
  in->filter.unit_high = 1000000;
  in->filter.title_high = 1000000;
  in->filter.to = QDate(9999, 1, 1);
  in->filter.working_only = false;
  return bench::fill_register(registers::dil_decl(in), db, state);
}

qint64 eimz_list(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<registers::EimzInput>(db, state);
  in->filter.working_only = false;
  return bench::fill_register(registers::eimz_decl(in), db, state);
}

qint64 kurs_list(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<registers::KursInput>(db, state);
  in->filter.dates = false;
  in->filter.working_only = false;
  return bench::fill_register(registers::kurs_decl(in), db, state);
}

const bool dil_registered =
    bench::pair("dil/full_list", dil_list, [](db::Database& db) { return bare(db, schema::Fdil::def()); });
const bool eimz_registered =
    bench::pair("eimz/full_list", eimz_list, [](db::Database& db) { return bare(db, schema::Eimz::def()); });
const bool kurs_registered =
    bench::pair("kurs/full_list", kurs_list, [](db::Database& db) { return bare(db, schema::Fkurs::def()); });

}  // namespace
