// The person finder's empty search over the whole identity table, and the
// seniority list's "Bul" and "Hesap" over all active staff, each beside the
// same statements read bare.
#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "frame/login_state.h"
#include "person/perbul.h"
#include "schema/catalogue.h"
#include "frame/service_totals.h"
#include "service/kidsrhs.h"

namespace {

// Compares the person finder and the seniority computation with bare reads of the tables behind
// them. A setup step asks for the clerk's login state, which both typed sides use. The finder pair
// counts display rows against joined identity rows. The seniority pair adds staff entries and
// register rows on both sides, and its filter limits appear once in everybody and again in the
// bare binds.
const bool lists_loaded = bench::setup([](db::Database& db) { bench::university_clerk(db); });

qint64 finder_typed(db::Database& db) {
  person::PerbulSearch s;
  s.status = 0;
  s.active_only = false;
  const person::PerbulResult r = person::find_persons(db, bench::university_clerk(db).code_lists.get(), s);
  // Goes on to build the display rows, so their cost is measured along with the search.
  return qint64(person::perbul_rows(r).size());
}

qint64 finder_bare(db::Database& db) {
  // The second left join applies only where no fpkad row was found, so a person present in both
  // fpkad and fterk still gives one row, with the fpkad values. COALESCE falls back to the fterk
  // value whenever the fpkad one is NULL.
  return bench::bare(
      db,
      QStringLiteral("SELECT n.SIC_NUM, n.TC_NUM, n.EME_NUM, n.PER_ADI, n.SOY_ADI, n.SOY_AD1, n.ANA_ADI, p.SIC_NUM, "
                     "t.SIC_NUM, COALESCE(p.CAL_KOD, t.CAL_KOD), COALESCE(p.GOR_UNV, t.GOR_UNV), "
                     "COALESCE(p.KAD_UNV, t.KAD_UNV), COALESCE(p.GOR_ANA, t.GOR_ANA), COALESCE(p.GOR_ALT, t.GOR_ALT), "
                     "COALESCE(p.GOR_ABD, t.GOR_ABD), COALESCE(p.KAD_ANA, t.KAD_ANA), COALESCE(p.KAD_ALT, t.KAD_ALT), "
                     "COALESCE(p.KAD_ABD, t.KAD_ABD) FROM %1 n LEFT JOIN %2 p ON p.SIC_NUM = n.SIC_NUM "
                     "LEFT JOIN %3 t ON t.SIC_NUM = n.SIC_NUM AND p.SIC_NUM IS NULL "
                     "WHERE n.PER_ADI <> '' AND n.PER_ADI LIKE :adi ESCAPE '!'")
          .arg(db.table_ref(schema::Pnk::def()), db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Fterk::def())),
      {{QStringLiteral(":adi"), QStringLiteral("%%")}});
}

const bool finder = bench::pair("perbul/empty_search", finder_typed, finder_bare);

service::SeniorityFilter everybody() {
  // These limits must stay equal to u1, u2, t1 and t2 in seniority_bare, or the two sides select
  // different staff.
  service::SeniorityFilter f;
  f.unit_low = 0;
  f.unit_high = 999;
  f.title_low = 0;
  f.title_high = 9999;
  return f;
}

// Rows of both sides: the entries found and the register rows read.
qint64 seniority_typed(db::Database& db) {
  std::vector<service::SeniorityEntry> entries = service::find_seniority_staff(db, bench::university_clerk(db), everybody());
  qint64 registers = 0;
  // A fixed date keeps the computed periods from changing with the day of the run. The call works
  // on the entries found just before and reports the register rows through the pointer.
  service::compute_seniority_periods(db, entries, QDate(2025, 1, 15), &registers);
  // With 100 entries and 900 register rows the result is 1,000; seniority_bare reaches its sum the
  // same way.
  return qint64(entries.size()) + registers;
}

qint64 seniority_bare(db::Database& db) {
  qint64 rows = bench::bare(db,
                            QStringLiteral("SELECT p.SIC_NUM, p.KAD_UNV, p.MEM_TAR, n.PER_ADI, n.SOY_ADI, n.TC_NUM, "
                                           "n.DOG_TAR FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE "
                                           "p.CAL_KOD = :st AND p.KAD_ANA >= :u1 AND p.KAD_ANA <= :u2 AND "
                                           "p.KAD_UNV >= :t1 AND p.KAD_UNV <= :t2 ORDER BY p.SIC_NUM")
                                .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def())),
                            {{QStringLiteral(":st"), 1}, {QStringLiteral(":u1"), 0}, {QStringLiteral(":u2"), 999},
                             {QStringLiteral(":t1"), 0}, {QStringLiteral(":t2"), 9999}});
  // Read for its cost only: the typed total holds entries and register rows, so these code rows
  // stay out of the sum.
  bench::bare(db, bench::select_all(db, schema::Kodlar::def(), QStringLiteral("WHERE PKOD = 1 AND KOD1 = 96 AND KOD2 = 7")));
  // The registers' fields the totals read.
  for (const db::TableDef* t : frame::period_reads()) rows += bench::bare(db, bench::select_all(db, *t));
  return rows;
}

const bool seniority = bench::pair("kidsrhs/find_and_compute_all", seniority_typed, seniority_bare);

}  // namespace
