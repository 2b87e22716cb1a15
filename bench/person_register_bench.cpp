// The full lists of the military-service and the SSK and Bağ-Kur screens over
// the whole university, each row with its display columns, beside the bare
// read of the same statement.
#include <QSqlQuery>

#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "person/asker.h"
#include "schema/catalogue.h"
#include "service/fsb.h"

namespace {

qint64 bare(db::Database& db, const db::TableDef& t, const QString& tail) {
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.exec(person::person_rows_statement(db, t, tail));
  return bench::drain(q);
}

qint64 asker_list(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<person::AskerInput>(db, state);
  return bench::fill_register(person::asker_decl(in), db, state);
}

qint64 asker_list_bare(db::Database& db) {
  return bare(db, schema::Fask::def(), QStringLiteral("ORDER BY r.SIC_NUM"));
}

qint64 fsb_list(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<service::FsbInput>(db, state);
  in->filter.working_only = false;
  return bench::fill_register(service::fsb_decl(in), db, state);
}

qint64 fsb_list_bare(db::Database& db) {
  return bare(db, schema::Fsb::def(), QStringLiteral("ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST"));
}

const bool asker_registered = bench::pair("asker/full_list", asker_list, asker_list_bare);
const bool fsb_registered = bench::pair("fsb/full_list", fsb_list, fsb_list_bare);

}  // namespace
