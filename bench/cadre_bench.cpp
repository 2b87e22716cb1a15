// The cadre books on the synthetic university: the whole ledger as its list
// shows it, and the cadre-count check, each beside the same statement read bare.
#include "bench/bench_support.h"
#include "reference/cadre_checks.h"
#include "reference/pdef.h"

namespace {

const QString ledger_order = QStringLiteral("ORDER BY p.ANA_K, p.ALT_K, p.ABD_K, p.UNV_KOD, p.KAD_DER, p.SIR_NUM");

qint64 bare(db::Database& db, const QString& sql) {
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.exec(sql);
  return bench::drain(q);
}

// "Bul" without a unit: every position of both campuses with its names and pay
// tracks, up to the values the list shows.
qint64 ledger_list(db::Database& db) {
  const auto entries = reference::ledger_load(db, reference::LedgerSelection{});
  std::vector<QVariantList> shown;
  shown.reserve(entries->size());
  for (const auto& e : *entries) shown.push_back(reference::ledger_row_values(e));
  return qint64(shown.size());
}
qint64 ledger_list_bare(db::Database& db) { return bare(db, reference::ledger_statement(ledger_order)); }

// kadhata's "Kabul": every cadre read, each with its holders counted.
qint64 cadre_check(db::Database& db) { return reference::check_cadre_counts(db).PROSAY; }
qint64 cadre_check_bare(db::Database& db) { return bare(db, reference::cadre_count_statement()); }

const bool ledger = bench::pair("cadre_ledger/full_list", ledger_list, ledger_list_bare);
const bool checks = bench::pair("cadre_checks/kadhata", cadre_check, cadre_check_bare);

}  // namespace
