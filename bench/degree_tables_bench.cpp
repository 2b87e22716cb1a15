// The degree tables of the cadre book over every active unit of the campus
// (filled and empty, filled only) and the monthly title and degree table,
// each beside the bare fetch of the same rows: the rows' heads and one
// grouped sum. The tables are measured, not the painting.
#include "bench/bench_support.h"
#include "reports/cadre/degree_tables.h"

namespace {

qint64 gen11_every_unit(db::Database& db) {
  cadre::CountMatrix m(cadre::gen11_shape());
  cadre::gen11_matrix(db, {3, 0, 1, 1}, m);
  return m.unit_rows();
}

qint64 gen21_every_unit(db::Database& db) {
  cadre::CountMatrix m(cadre::gen21_shape(1));
  cadre::gen21_matrix(db, {3, 0, 1, 1}, m);
  return m.unit_rows();
}

qint64 unvder2_campus(db::Database& db) {
  cadre::CountMatrix m(cadre::unvder2_shape());
  cadre::unvder2_matrix(db, {1, 0, 1, 1}, m);
  return m.unit_rows();
}

qint64 bare_pair(db::Database& db, const QString& heads, const QString& sums) {
  const qint64 rows = bench::bare(db, heads);
  bench::bare(db, sums);
  return rows;
}

const QString unit_sums = QStringLiteral(
    "SELECT ana_k, alt_k, abd_k, unv_kod, kad_der, SUM(kul_say), SUM(bos_say), SUM(md35) FROM fkad "
    "WHERE unv_kod >= 101 AND unv_kod <= 107 GROUP BY ana_k, alt_k, abd_k, unv_kod, kad_der");

qint64 gen11_bare(db::Database& db) {
  return bare_pair(db, QStringLiteral("SELECT ana_h, alt_h, abd_h, hiz_adi FROM fhiz WHERE akt = 1 AND uni = 1 "
                                      "ORDER BY ana_hx, alt_h, abd_h, ana_h"),
                   unit_sums);
}

qint64 gen21_bare(db::Database& db) {
  return bare_pair(db, QStringLiteral("SELECT ana_h, alt_h, abd_h, hiz_adi FROM fhiz WHERE uni = 1 ORDER BY ana_hx, alt_h, abd_h, ana_h"),
                   unit_sums);
}

qint64 unvder2_bare(db::Database& db) {
  return bare_pair(db, QStringLiteral("SELECT unv_kod, unv_adi FROM funv WHERE xyz_kod > 0 AND xyz_kod < 2000 ORDER BY xyz_kod, unv_kod"),
                   QStringLiteral("SELECT unv_kod, kad_der, SUM(kul_say), SUM(bos_say), SUM(md35) FROM fkad WHERE uni = 1 AND "
                                  "kad_der >= 1 AND kad_der <= 7 GROUP BY unv_kod, kad_der"));
}

const bool registered = bench::pair("gen11_every_unit", gen11_every_unit, gen11_bare) &&
                        bench::pair("gen21_every_unit", gen21_every_unit, gen21_bare) &&
                        bench::pair("unvder2_campus", unvder2_campus, unvder2_bare);

}  // namespace
