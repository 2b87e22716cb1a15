// The operations measured on the synthetic university, each beside its bare SQL.
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "frame/service_totals.h"
#include "schema/catalogue.h"

namespace {

using bench::drain;
using bench::select_all;

// ---------------------------------------------------------------- service periods
// Every table the combined service totals read, in the order the totals want them.

template <class R>
struct PeriodTable {
  using Row = R;
  const char* order;
};

template <class Row>
qint64 typed_all(db::Database& db, const char* order) {
  return qint64(db.rows<Row>(QStringLiteral("ORDER BY ") + QString::fromLatin1(order)).size());
}

template <class Row>
qint64 bare_all(db::Database& db, const char* order) {
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.exec(select_all(db, Row::def(), QStringLiteral("ORDER BY ") + QString::fromLatin1(order)));
  return drain(q);
}

template <class F>
qint64 each_period_table(F&& f) {
  return f(PeriodTable<schema::Fpkad>{"SIC_NUM"}) + f(PeriodTable<schema::Fsb>{"SIC_NUM, BAS_TAR"}) +
         f(PeriodTable<schema::Fborc>{"SIC_NUM, BOR_KOD, BAS_TAR"}) +
         f(PeriodTable<schema::Fizin>{"SIC_NUM, BAS_TAR"}) + f(PeriodTable<schema::Fist>{"SIC_NUM, BAS_TAR"}) +
         f(PeriodTable<schema::Fask>{"SIC_NUM"});
}

qint64 all_periods_typed(db::Database& db) {
  return each_period_table([&](auto t) { return typed_all<typename decltype(t)::Row>(db, t.order); });
}

qint64 all_periods_bare(db::Database& db) {
  return each_period_table([&](auto t) { return bare_all<typename decltype(t)::Row>(db, t.order); });
}

// One person at a time, as a per-person screen or total reads them: every tenth active person.
std::vector<qint64> sample(db::Database& db) {
  std::vector<qint64> out;
  const auto& staff = bench::active_staff(db);
  for (size_t i = 0; i < staff.size(); i += 10) out.push_back(staff[i]);
  return out;
}

qint64 person_periods_typed(db::Database& db) {
  qint64 rows = 0;
  for (qint64 sic : sample(db)) {
    const db::Binds b = {{QStringLiteral(":s"), sic}};
    rows += each_period_table([&](auto t) {
      using Row = typename decltype(t)::Row;
      return qint64(
          db.rows<Row>(QStringLiteral("WHERE SIC_NUM = :s ORDER BY ") + QString::fromLatin1(t.order), b).size());
    });
  }
  return rows;
}

qint64 person_periods_bare(db::Database& db) {
  // Prepared once per table and reused: the least a hand-written loop would do.
  std::vector<std::unique_ptr<QSqlQuery>> queries;
  each_period_table([&](auto t) {
    using Row = typename decltype(t)::Row;
    auto q = std::make_unique<QSqlQuery>(db.sql());
    q->setForwardOnly(true);
    q->prepare(select_all(db, Row::def(), QStringLiteral("WHERE SIC_NUM = :s ORDER BY ") + QString::fromLatin1(t.order)));
    queries.push_back(std::move(q));
    return qint64(0);
  });
  qint64 rows = 0;
  for (qint64 sic : sample(db)) {
    for (auto& q : queries) {
      q->bindValue(0, sic);
      q->exec();
      rows += drain(*q);
    }
  }
  return rows;
}

// The combined service totals of every person, against the bare reads of the same rows.
qint64 service_totals_typed(db::Database& db) {
  const QDate today(2025, 1, 15);
  auto all = frame::read_all_periods(db);
  const QString excluded = frame::excluded_military_codes(db);
  qint64 rows = 0;
  double guard = 0;
  for (const auto& [sic, p] : all) {
    guard += frame::combined_service_totals(p, excluded, today).XKHA_GTOP;
    rows += qint64(p.insurance.size() + p.debts.size() + p.leaves.size() + p.gaps.size()) + (p.cadre ? 1 : 0) +
            (p.military ? 1 : 0);
  }
  benchmark::DoNotOptimize(guard);
  return rows;
}

const bool totals = bench::pair("service_totals/all_staff", service_totals_typed, all_periods_bare);
const bool all_periods = bench::pair("service_periods/all_staff", all_periods_typed, all_periods_bare);
const bool person_periods = bench::pair("service_periods/by_person", person_periods_typed, person_periods_bare);

}  // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
