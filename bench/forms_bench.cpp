// A person selection of the military deferment letter over 500 members of staff,
// beside the bare run of its one statement.
#include <QSqlQuery>
#include <algorithm>
#include <memory>

#include "bench/bench_support.h"
#include "forms/askbir.h"
#include "frame/lookups.h"

namespace {

constexpr size_t people = 500;

std::vector<qint64> chosen(db::Database& db) {
  const std::vector<qint64>& all = bench::active_staff(db);
  return {all.begin(), all.begin() + qint64(std::min(people, all.size()))};
}

qint64 selections(db::Database& db) {
  frame::Lookups lookups(db, bench::university_clerk(db).code_lists.get());
  qint64 rows = 0;
  for (qint64 n : chosen(db)) rows += forms::read_askbir_person(db, lookups, n).rows;
  return rows;
}

// The selection's one statement prepared once and run for each person, every value touched.
qint64 selections_bare(db::Database& db) {
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.prepare(forms::askbir_person_statement());
  qint64 rows = 0;
  for (qint64 n : chosen(db)) {
    for (const auto& [name, value] : forms::askbir_person_binds(n)) q.bindValue(name, value);
    q.exec();
    // The record count of the typed side: the anchor row's three key columns.
    while (q.next())
      for (int column : {0, 4, 13}) rows += q.value(column).isNull() ? 0 : 1;
  }
  return rows;
}

const bool registered = bench::pair("askbir/selection_500", selections, selections_bare);

}  // namespace
