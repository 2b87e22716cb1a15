// The relatives, their repeat finder and the workers' office over the whole university: each list
// as its screen fills it, beside the bare read of the same statement.
#include <QSqlQuery>

#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "person/akrakt.h"
#include "person/fisci.h"
#include "person/pakr.h"
#include "schema/catalogue.h"

namespace {

qint64 bare(db::Database& db, const QString& sql) {
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.exec(sql);
  return bench::drain(q);
}

qint64 fisci_list(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<person::FisciInput>(db, state);
  in->filter.working_only = false;
  return bench::fill_register(person::fisci_decl(in), db, state);
}

qint64 fisci_list_bare(db::Database& db) { return bare(db, person::fisci_statement(db, {})); }

qint64 pakr_list(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<person::PakrInput>(db, state);
  in->filter.search = person::PakrSearch::all;
  return bench::fill_register(person::pakr_decl(in), db, state);
}

qint64 pakr_list_bare(db::Database& db) {
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  // The screen's limit, kept by the server.
  q.exec(person::relatives_statement(db, false, QStringLiteral("ORDER BY r.TC_NUM, r.TC_NUM1 LIMIT %1").arg(person::pakr_list_limit)));
  return bench::drain(q);
}

// The repeat finder reads every relative row with its staff member and marks the repeats.
qint64 akrakt_list(db::Database& db) { return qint64(person::repeat_rows(db).size()); }

// The same rows and values, each in a column of its own.
qint64 akrakt_list_bare(db::Database& db) {
  QStringList cols;
  for (const auto& c : schema::Pakr::def().columns) cols << QStringLiteral("r.") + c.name;
  return bare(db, QStringLiteral("SELECT %1, n.SIC_NUM, n.PER_ADI, n.SOY_ADI FROM %2 r LEFT JOIN %3 n ON n.SIC_NUM = r.SIC_NUM "
                                 "ORDER BY r.TC_NUM, r.TC_NUM1")
                      .arg(cols.join(QStringLiteral(", ")), db.table_ref(schema::Pakr::def()), db.table_ref(schema::Pnk::def())));
}

const bool akrakt_registered = bench::pair("akrakt/all_relatives", akrakt_list, akrakt_list_bare);
const bool fisci_registered = bench::pair("fisci/full_list", fisci_list, fisci_list_bare);
const bool pakr_registered = bench::pair("pakr/all", pakr_list, pakr_list_bare);

}  // namespace
