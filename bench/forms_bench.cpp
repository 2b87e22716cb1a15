// A person selection of the military deferment letter over 500 members of staff,
// beside the bare reads of the same identity, military and cadre rows.
#include <algorithm>

#include "bench/bench_support.h"
#include "forms/askbir.h"
#include "frame/lookups.h"
#include "schema/catalogue.h"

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

qint64 selections_bare(db::Database& db) {
  const QString where = QStringLiteral("WHERE SIC_NUM = :s");
  const QString reads[] = {bench::select_all(db, schema::Pnk::def(), where),
                           bench::select_all(db, schema::Fask::def(), where),
                           bench::select_all(db, schema::Fpkad::def(), where)};
  qint64 rows = 0;
  for (qint64 n : chosen(db))
    for (const QString& sql : reads) rows += bench::bare(db, sql, {{QStringLiteral(":s"), n}});
  return rows;
}

const bool registered = bench::pair("askbir/selection_500", selections, selections_bare);

}  // namespace
