// A person selection of the military deferment letter over 500 members of staff,
// beside the bare run of its one statement.
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <memory>

#include "bench/bench_support.h"
#include "forms/askbir.h"
#include "forms/passport.h"
#include "frame/code_lists.h"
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

// The passport find of the person with the most education rows.
qint64 most_educated(db::Database& db) {
  static qint64 sic = 0;
  if (sic == 0)
    sic = db.value(QStringLiteral("SELECT SIC_NUM FROM ") + db.table_ref(schema::Fegi::def()) +
                   QStringLiteral(" GROUP BY SIC_NUM ORDER BY COUNT(*) DESC, SIC_NUM LIMIT 1"))
              .toLongLong();
  return sic;
}

qint64 passport_find(db::Database& db) {
  const frame::CodeLists* lists = bench::university_clerk(db).code_lists.get();
  const forms::PassportPerson p = forms::read_passport_person(db, lists, most_educated(db), forms::PassportKind::special);
  return (p.identity_status == 0 ? 1 : 0) + (p.cadre_status == 0 ? 1 : 0) + p.education.size();
}

// The same three reads, each prepared once, every value touched.
qint64 passport_find_bare(db::Database& db) {
  const QString tables[] = {db.table_ref(schema::Pnk::def()), db.table_ref(schema::Fpkad::def())};
  qint64 rows = 0;
  for (const QString& table : tables) {
    QSqlQuery q(db.sql());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE SIC_NUM = :s"));
    q.bindValue(QStringLiteral(":s"), most_educated(db));
    q.exec();
    while (q.next()) {
      for (int i = 0; i < q.record().count(); ++i) q.value(i);
      ++rows;
    }
  }
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT OKU_ADI, FAK_ADI, BOL_ADI, BIT_TAR, EGI_KOD FROM ") +
            db.table_ref(schema::Fegi::def()) + QStringLiteral(" WHERE SIC_NUM = :s ORDER BY BIT_TAR"));
  q.bindValue(QStringLiteral(":s"), most_educated(db));
  q.exec();
  while (q.next()) {
    for (int i = 0; i < 5; ++i) q.value(i);
    ++rows;
  }
  return rows;
}

const bool passport = bench::pair("passport/find_most_educated", passport_find, passport_find_bare);

}  // namespace
