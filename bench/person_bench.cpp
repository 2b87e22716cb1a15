// Choosing persons on the identity screen: the row, the relatives and the
// cadre mark of 1,000 staff, beside the same three statements read bare.
#include "bench/bench_support.h"
#include "person/pnk.h"
#include "schema/catalogue.h"

namespace {

// Loads the identity view of up to 1,000 active staff and compares it with three prepared
// statements run per person. Both sides take their persons from chosen, which copies the front of
// the staff list and is capped by its size, so 640 staff give 640 persons.
constexpr size_t persons = 1000;

std::vector<qint64> chosen(db::Database& db) {
  const auto& all = bench::active_staff(db);
  return {all.begin(), all.begin() + qMin(all.size(), persons)};
}

qint64 choose_persons(db::Database& db) {
  qint64 rows = 0;
  for (qint64 sic : chosen(db)) {
    const person::IdentityView v = person::load_identity_view(db, sic);
    // Counts what the three bare statements return: a person with an identity row, three relatives
    // and a cadre record adds 1 + 3 + 1 = 5 on either side.
    rows += (v.status == 0 ? 1 : 0) + qint64(v.relatives.size()) + (v.active ? 1 : 0);
  }
  return rows;
}

qint64 choose_persons_bare(db::Database& db) {
  QSqlQuery row(db.sql()), relatives(db.sql()), cadre(db.sql());
  for (QSqlQuery* q : {&row, &relatives, &cadre}) q->setForwardOnly(true);
  // Prepared once outside the loop, so each person costs only a bind and an execution.
  row.prepare(bench::select_all(db, schema::Pnk::def(), QStringLiteral("WHERE SIC_NUM = ?")));
  relatives.prepare(bench::select_all(db, schema::Pakr::def(), QStringLiteral("WHERE SIC_NUM = ? ORDER BY TC_NUM, TC_NUM1")));
  cadre.prepare(QStringLiteral("SELECT 1 FROM fpkad WHERE SIC_NUM = ?"));
  qint64 rows = 0;
  for (qint64 sic : chosen(db)) {
    for (QSqlQuery* q : {&row, &relatives, &cadre}) {
      q->bindValue(0, sic);
      q->exec();
      rows += bench::drain(*q);
    }
  }
  return rows;
}

const bool registered = bench::pair("pnk/choose_1000_persons", choose_persons, choose_persons_bare);

}  // namespace
