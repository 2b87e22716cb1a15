// A person selection of the military deferment letter over 500 members of staff,
// beside the bare run of its one statement; the retirement letter's find of the
// leaver with the most leavings and the EK-4 form's selection of the member of
// staff with the most education rows, beside the bare reads of their rows.
// A person selection of the military deferment letter and the find of the
// social-security letters over 500 members of staff, each beside the bare run
// of its one statement.
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <memory>

#include "bench/bench_support.h"
#include "forms/askbir.h"
#include "forms/ast.h"
#include "forms/ek4form.h"
#include "forms/emek.h"
#include "schema/catalogue.h"
#include "forms/passport.h"
#include "forms/social_security.h"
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

qint64 most_left(db::Database& db) {
  static const qint64 n = bench::first_number(db, QStringLiteral("SELECT a.SIC_NUM FROM fayri a JOIN fterk t ON t.SIC_NUM = a.SIC_NUM "
                                                      "GROUP BY a.SIC_NUM ORDER BY COUNT(*) DESC, a.SIC_NUM LIMIT 1"));
  return n;
}

// The working person with the most education rows (below, shared with the passport find).
qint64 most_educated(db::Database& db);

qint64 emek_find(db::Database& db) {
  const forms::EmekPerson p = forms::read_emek_person(db, most_left(db));
  return (p.has_identity ? 1 : 0) + (p.is_leaver ? 1 : 0) + (p.last_leaving.isValid() ? 1 : 0);
}

// Identity, leaver's record and the latest leaving row, each read plainly.
qint64 emek_find_bare(db::Database& db) {
  const db::Binds b{{QStringLiteral(":s"), most_left(db)}};
  const QString by = QStringLiteral("WHERE SIC_NUM = :s");
  return bench::bare(db, bench::select_all(db, schema::Pnk::def(), by), b) +
         bench::bare(db, bench::select_all(db, schema::Fterk::def(), by), b) +
         bench::bare(db, bench::select_all(db, schema::Fayri::def(), by + QStringLiteral(" ORDER BY AYR_TAR DESC NULLS LAST LIMIT 1")), b);
}

qint64 ek4_selection(db::Database& db) {
  const forms::Ek4Person p = forms::read_ek4_person(db, most_educated(db));
  return (p.has_identity ? 1 : 0) + (p.cadre != forms::Ek4Cadre::none ? 1 : 0) + (p.has_title_row ? 1 : 0) +
         (p.has_education ? 1 : 0);
}

// Identity, cadre record, title row and the latest education row, each read plainly.
qint64 ek4_selection_bare(db::Database& db) {
  const db::Binds b{{QStringLiteral(":s"), most_educated(db)}};
  const QString by = QStringLiteral("WHERE SIC_NUM = :s");
  return bench::bare(db, bench::select_all(db, schema::Pnk::def(), by), b) +
         bench::bare(db, bench::select_all(db, schema::Fpkad::def(), by), b) +
         bench::bare(db, bench::select_all(db, schema::Funv::def(), QStringLiteral("WHERE UNV_KOD = (SELECT KAD_UNV FROM fpkad WHERE SIC_NUM = :s)")), b) +
         bench::bare(db, bench::select_all(db, schema::Fegi::def(), by + QStringLiteral(" ORDER BY BIT_TAR DESC NULLS LAST LIMIT 1")), b);
}

const bool emek_registered = bench::pair("emek/find_most_leavings", emek_find, emek_find_bare);
const bool ek4_registered = bench::pair("ek4form/selection_most_education", ek4_selection, ek4_selection_bare);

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
          QStringLiteral(" WHERE SIC_NUM = :s ORDER BY BIT_TAR NULLS FIRST")};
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
  q.prepare(QStringLiteral("SELECT * FROM fegi WHERE SIC_NUM = :n ORDER BY SIC_NUM, BIT_TAR NULLS FIRST"));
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

qint64 social_finds(db::Database& db) {
  frame::Lookups lookups(db, bench::university_clerk(db).code_lists.get());
  qint64 rows = 0;
  for (qint64 n : chosen(db)) {
    const forms::SocialPerson p = forms::read_social_person(db, lookups, n);
    rows += int(p.has_identity) + int(p.has_cadre);
  }
  return rows;
}

qint64 social_finds_bare(db::Database& db) {
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.prepare(forms::social_person_statement());
  qint64 rows = 0;
  for (qint64 n : chosen(db)) {
    for (const auto& [name, value] : forms::social_person_binds(n)) q.bindValue(name, value);
    q.exec();
    // Every column read, as the find reads them; the record count from the two key columns.
    while (q.next()) {
      for (int column = 0; column < 15; ++column) (void)q.value(column);
      for (int column : {0, 7}) rows += q.value(column).isNull() ? 0 : 1;
    }
  }
  return rows;
}

const bool social_registered = bench::pair("social_security/find_500", social_finds, social_finds_bare);

}  // namespace
