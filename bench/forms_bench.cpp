// A person selection of the military deferment letter over 500 members of staff,
// beside the bare run of its one statement.
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <memory>

#include "bench/bench_support.h"
#include "forms/askbir.h"
#include "forms/ast.h"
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

// The passport find of the working person with the most education rows.
qint64 most_educated(db::Database& db) {
  static qint64 sic = 0;
  if (sic == 0)
    sic = db.value(QStringLiteral("SELECT e.SIC_NUM FROM ") + db.table_ref(schema::Fegi::def()) +
                   QStringLiteral(" e JOIN ") + db.table_ref(schema::Fpkad::def()) +
                   QStringLiteral(" c ON c.SIC_NUM = e.SIC_NUM GROUP BY e.SIC_NUM ORDER BY COUNT(*) DESC, e.SIC_NUM LIMIT 1"))
              .toLongLong();
  return sic;
}

constexpr int finds = 50;

qint64 passport_find(db::Database& db) {
  const frame::CodeLists* lists = bench::university_clerk(db).code_lists.get();
  qint64 rows = 0;
  for (int i = 0; i < finds; ++i) {
    const forms::PassportPerson p = forms::read_passport_person(db, lists, most_educated(db), forms::PassportKind::special);
    rows += (p.identity_status == 0 ? 1 : 0) + (p.cadre_status == 0 ? 1 : 0) + p.education.size();
  }
  return rows;
}

// The same three reads, each prepared once, every value touched.
qint64 passport_find_bare(db::Database& db) {
  const QString statements[] = {
      QStringLiteral("SELECT * FROM ") + db.table_ref(schema::Pnk::def()) + QStringLiteral(" WHERE SIC_NUM = :s"),
      QStringLiteral("SELECT * FROM ") + db.table_ref(schema::Fpkad::def()) + QStringLiteral(" WHERE SIC_NUM = :s"),
      QStringLiteral("SELECT OKU_ADI, FAK_ADI, BOL_ADI, BIT_TAR, EGI_KOD FROM ") + db.table_ref(schema::Fegi::def()) +
          QStringLiteral(" WHERE SIC_NUM = :s ORDER BY BIT_TAR")};
  std::vector<std::unique_ptr<QSqlQuery>> queries;
  for (const QString& s : statements) {
    queries.push_back(std::make_unique<QSqlQuery>(db.sql()));
    queries.back()->setForwardOnly(true);
    queries.back()->prepare(s);
  }
  const qint64 sic = most_educated(db);
  qint64 rows = 0;
  for (int i = 0; i < finds; ++i)
    for (auto& q : queries) {
      q->bindValue(QStringLiteral(":s"), sic);
      q->exec();
      const int columns = q->record().count();
      while (q->next()) {
        for (int c = 0; c < columns; ++c) q->value(c);
        ++rows;
      }
    }
  return rows;
}

const bool passport = bench::pair("passport/find_most_educated_50", passport_find, passport_find_bare);

// The deferment proposal picks the person with the most education rows, again and again.
constexpr int repeats = 200;

// Both sides count selections: the screen needs the last row only, the bare side fetches them all.
qint64 ast_selections(db::Database& db) {
  frame::Lookups lookups(db, bench::university_clerk(db).code_lists.get());
  const qint64 n = most_educated(db);
  qint64 done = 0;
  for (int i = 0; i < repeats; ++i) done += forms::ast_person_fields(forms::read_ast_person(db, n), lookups).empty() ? 0 : 1;
  return done;
}

// The person's education rows as the selection orders them, every value touched.
qint64 ast_selections_bare(db::Database& db) {
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT * FROM fegi WHERE SIC_NUM = :n ORDER BY SIC_NUM, BIT_TAR"));
  const qint64 n = most_educated(db);
  qint64 done = 0, touched = 0;
  for (int i = 0; i < repeats; ++i) {
    q.bindValue(QStringLiteral(":n"), n);
    q.exec();
    while (q.next())
      for (int c = 0; c < q.record().count(); ++c) touched += q.value(c).isNull() ? 0 : 1;
    done += touched >= 0 ? 1 : 0;
  }
  return done;
}

const bool ast_registered = bench::pair("ast/selection_most_education_200", ast_selections, ast_selections_bare);

}  // namespace
