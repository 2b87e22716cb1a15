// A person selection of the military deferment letter over 500 members of staff,
// beside the bare run of its one statement; the retirement letter's find of the
// leaver with the most leavings and the EK-4 form's selection of the member of
// staff with the most education rows, beside the bare reads of their rows.
#include <QSqlQuery>
#include <algorithm>
#include <memory>

#include "bench/bench_support.h"
#include "forms/askbir.h"
#include "forms/ek4form.h"
#include "forms/emek.h"
#include "schema/catalogue.h"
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

qint64 most_educated(db::Database& db) {
  static const qint64 n = bench::first_number(db, QStringLiteral("SELECT e.SIC_NUM FROM fegi e JOIN fpkad p ON p.SIC_NUM = e.SIC_NUM "
                                                      "GROUP BY e.SIC_NUM ORDER BY COUNT(*) DESC, e.SIC_NUM LIMIT 1"));
  return n;
}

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
         bench::bare(db, bench::select_all(db, schema::Fayri::def(), by + QStringLiteral(" ORDER BY AYR_TAR DESC LIMIT 1")), b);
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
         bench::bare(db, bench::select_all(db, schema::Fegi::def(), by + QStringLiteral(" ORDER BY BIT_TAR DESC LIMIT 1")), b);
}

const bool emek_registered = bench::pair("emek/find_most_leavings", emek_find, emek_find_bare);
const bool ek4_registered = bench::pair("ek4form/selection_most_education", ek4_selection, ek4_selection_bare);

}  // namespace
