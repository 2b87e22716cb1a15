// The headcounts by sex over the synthetic university, each beside the bare
// fetch of the same rows: the units or titles, then one grouped count of fpkad
// (joined to pnk for the sexes) with the same conditions.
#include "bench/bench_support.h"
#include "reports/headcount/gen147.h"
#include "reports/headcount/sex_counts.h"

namespace {

// Times four headcounts, each against a read of the units or titles followed by one grouped count.
// This fragment holds the tail of the column list and the FROM clause, so the statements put it
// after their key columns and add their own WHERE and GROUP BY. The LEFT JOIN keeps persons
// without an identity row: of 10 persons, 6 with cin_kod 1, 3 with 2 and one with no pnk row give
// 10, 6 and 3. The bare functions return the units or titles plus a fixed number, so the grouped
// rows are read but not counted.
const QString sex_sums = QStringLiteral(
    "COUNT(*), SUM(CASE WHEN n.cin_kod = 1 THEN 1 ELSE 0 END), SUM(CASE WHEN n.cin_kod = 2 THEN 1 ELSE 0 END) "
    "FROM fpkad p LEFT JOIN pnk n ON n.sic_num = p.sic_num");

qint64 fakcin_whole_university(db::Database& db) {
  return qint64(headcount::fakcin_rows(db, bench::university_clerk(db).code_lists.get(), {1, 1, 1, false}).size());
}

qint64 fakcin_bare(db::Database& db) {
  const qint64 units = bench::bare(
      db, QStringLiteral("SELECT ana_h, alt_h, abd_h, hiz_adi FROM fhiz WHERE alt_h = 0 AND abd_h = 0 AND akt = 1 AND uni = 1 "
                         "ORDER BY ana_hx, alt_h, abd_h, ana_h"));
  // The BETWEEN-like test takes 101 and 109 themselves, and a null gor_unv fails it.
  bench::bare(db,
              QStringLiteral("SELECT p.gor_ana, p.gor_unv, %1 WHERE p.gor_unv >= 101 AND p.gor_unv <= 109 AND p.cal_kod = :cal "
                             "GROUP BY p.gor_ana, p.gor_unv")
                  .arg(sex_sums),
              {{QStringLiteral(":cal"), 1}});
  return units + 1;
}

qint64 cinbir_whole_university(db::Database& db) { return qint64(headcount::cinbir_rows(db, 0, false).rows.size()); }

qint64 cinbir_bare(db::Database& db) {
  const qint64 titles = bench::bare(
      db, QStringLiteral("SELECT unv_kod, gen_kod, unv_adi, sin_adi FROM funv WHERE xyz_kod > 0 AND xyz_kod < 3000 "
                         "ORDER BY xyz_kod, unv_kod"));
  // There is no WHERE here, so fpkad rows count whatever their cal_kod, unlike in the fakcin and
  // akdyas reads.
  bench::bare(db, QStringLiteral("SELECT p.kad_unv, %1 GROUP BY p.kad_unv").arg(sex_sums));
  return titles + 2;
}

qint64 akdyas_every_title_and_unit(db::Database& db) {
  return qint64(headcount::akdyas_rows(db, {0, 99999, 1, 3999, 1, false, 0}).rows.size());
}

qint64 akdyas_bare(db::Database& db) {
  // For whole numbers the strict bounds mean 1 to 3999, the same two numbers the typed side
  // passes; its 0 and 99999 return below as :a1 and :a2.
  const qint64 titles = bench::bare(
      db, QStringLiteral("SELECT unv_kod, gen_kod, unv_adi, sin_adi FROM funv WHERE xyz_kod > 0 AND xyz_kod < 4000 "
                         "ORDER BY xyz_kod, unv_kod"));
  bench::bare(db,
              QStringLiteral("SELECT p.kad_unv, %1 WHERE p.cal_kod = :cal AND p.kad_ana >= :a1 AND p.kad_ana <= :a2 "
                             "GROUP BY p.kad_unv")
                  .arg(sex_sums),
              {{QStringLiteral(":cal"), 1}, {QStringLiteral(":a1"), 0}, {QStringLiteral(":a2"), 99999}});
  return titles + 1;
}

const QDate period_end(2026, 12, 31);
// Gives 31 December 2016. It must stay below period_end, since constants in one file are
// initialised in order. The bare statement includes both end days.
const QDate period_start = period_end.addYears(-10);

qint64 gen147_every_main_unit(db::Database& db) {
  cadre::CountMatrix m;
  (void)headcount::gen147_matrix(db, {period_start, period_end, 1, 1}, m);
  return m.rows();
}

qint64 gen147_bare(db::Database& db) {
  // Unlike the fakcin read, this one has no test on akt or uni, so it returns main units whatever
  // those columns hold.
  const qint64 units = bench::bare(
      db, QStringLiteral("SELECT ana_h, alt_h, abd_h, hiz_adi FROM fhiz WHERE alt_h = 0 AND abd_h = 0 "
                         "ORDER BY ana_hx, alt_h, abd_h, ana_h"));
  // The sexes are not needed, so this counts fpkad alone without joining pnk. It filters on
  // gor_unv but groups by kad_ana as well.
  bench::bare(db,
              QStringLiteral("SELECT p.kad_ana, p.gor_unv, COUNT(*) FROM fpkad p WHERE p.gor_unv >= 101 AND p.gor_unv <= 109 "
                             "AND p.cal_kod = 1 AND p.unv_tar >= :d1 AND p.unv_tar <= :d2 GROUP BY p.kad_ana, p.gor_unv"),
              {{QStringLiteral(":d1"), period_start}, {QStringLiteral(":d2"), period_end}});
  return units + 1;
}

// The && chain stops at the first pair that returns false, and those after it are then not
// registered.
const bool registered = bench::pair("fakcin_whole_university", fakcin_whole_university, fakcin_bare) &&
                        bench::pair("cinbir_whole_university", cinbir_whole_university, cinbir_bare) &&
                        bench::pair("akdyas_every_title_and_unit", akdyas_every_title_and_unit, akdyas_bare) &&
                        bench::pair("gen147_every_main_unit", gen147_every_main_unit, gen147_bare);

}  // namespace
