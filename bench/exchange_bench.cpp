// The SGK dumps' lists 1, 2 and 6 over all active staff and the three diskette name lists
// (YÖK, military, e-mail) over titles 101 to 109, each beside the same statements read bare.
#include "bench/bench_support.h"
#include "exchange/diskette_lists.h"
#include "exchange/sgk.h"
#include "frame/service_totals.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

namespace {

const bool lists_loaded = bench::setup([](db::Database& db) { bench::university_clerk(db); });

const QDate today(2025, 1, 15);

qint64 sgk_typed(db::Database& db, int list) {
  return qint64(exchange::sgk_rows(db, list, {}, today).rows.size());
}

// The list's statement read bare; list 1 also reads every person's education and periods.
qint64 sgk_bare(db::Database& db, int list) {
  const exchange::SgkChoice all;
  qint64 rows = bench::bare(db, exchange::sgk_statement(db, list, all));
  if (list == 1) {
    bench::bare(db, exchange::sgk_education_statement(db, all));
    for (const db::TableDef* t : frame::period_reads()) bench::bare(db, bench::select_all(db, *t));
  }
  return rows;
}

// List 6 gives one row per person with education rows, however many it holds: the bare
// side counts those persons as it steps through the same statement.
qint64 education_bare(db::Database& db) {
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.exec(exchange::sgk_statement(db, 6, {}));
  qint64 persons = 0, last = 0, valid = 0;
  const int n = q.record().count();
  while (q.next()) {
    for (int i = 0; i < n; ++i) valid += q.value(i).isNull() ? 0 : 1;
    const qint64 sic = q.value(0).toLongLong();
    if (!q.value(2).isNull() && sic != last) ++persons;
    if (!q.value(2).isNull()) last = sic;
  }
  benchmark::DoNotOptimize(valid);
  return persons;
}

const bool sgk1 = bench::pair(
    "sgk/list1_all", [](db::Database& db) { return sgk_typed(db, 1); }, [](db::Database& db) { return sgk_bare(db, 1); });
const bool sgk2 = bench::pair(
    "sgk/list2_all", [](db::Database& db) { return sgk_typed(db, 2); }, [](db::Database& db) { return sgk_bare(db, 2); });
const bool sgk6 = bench::pair(
    "sgk/list6_all", [](db::Database& db) { return sgk_typed(db, 6); }, education_bare);

const exchange::DisketteChoice professors_to_experts{101, 109, 0, 999, 1, 1, 1};

qint64 diskette_typed(db::Database& db, exchange::DisketteKind kind) {
  return qint64(
      exchange::diskette_rows(db, bench::university_clerk(db).code_lists.get(), kind, professors_to_experts).size());
}

// The three lists share one statement; each builds its own columns from it.
qint64 diskette_bare(db::Database& db) {
  return bench::bare(db, exchange::diskette_statement(db, professors_to_experts),
                     exchange::diskette_binds(professors_to_experts));
}

const bool yok = bench::pair(
    "yok1/titles_101_109", [](db::Database& db) { return diskette_typed(db, exchange::DisketteKind::yok1); },
    diskette_bare);
const bool asklst = bench::pair(
    "asklst/titles_101_109", [](db::Database& db) { return diskette_typed(db, exchange::DisketteKind::asklst); },
    diskette_bare);
// "Tümü": every row, with an address or without.
const bool email = bench::pair(
    "email/titles_101_109", [](db::Database& db) { return diskette_typed(db, exchange::DisketteKind::email); },
    diskette_bare);

}  // namespace
