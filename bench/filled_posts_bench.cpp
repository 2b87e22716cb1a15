// The filled-post counts by unit and title over every unit, each beside the
// bare fetch of the same rows: the units and one grouped count of the records.
// The table is measured, not the painting. Both sides give the unit rows read.
#include "bench/bench_support.h"
#include "reports/cadre/filled_posts.h"

namespace {

qint64 gen145_every_unit(db::Database& db) {
  cadre::CountMatrix m(cadre::filled_posts_shape());
  cadre::gen145_matrix(db, {3, 0, 1}, m);
  return m.unit_rows();
}

qint64 gen144_every_unit(db::Database& db) {
  cadre::CountMatrix m(cadre::filled_posts_shape());
  cadre::gen144_matrix(db, {3, 0, 1, 1}, m);
  return m.unit_rows();
}

qint64 bare_units(db::Database& db, const QString& units, const QString& counts) {
  const qint64 rows = bench::bare(db, units);
  bench::bare(db, counts);
  return rows;
}

qint64 gen145_bare(db::Database& db) {
  return bare_units(db,
                    QStringLiteral("SELECT ana_h, alt_h, abd_h, hiz_adi FROM fhiz WHERE ana_h <> 86 AND ana_h <> 87 AND "
                                   "ana_h <> 89 ORDER BY ana_hx, alt_h, abd_h, ana_h"),
                    QStringLiteral("SELECT kad_ana, kad_alt, kad_abd, gor_unv, COUNT(*) FROM fpkad WHERE gor_unv >= 101 AND "
                                   "gor_unv <= 109 GROUP BY kad_ana, kad_alt, kad_abd, gor_unv"));
}

qint64 gen144_bare(db::Database& db) {
  return bare_units(db,
                    QStringLiteral("SELECT ana_h, alt_h, abd_h, hiz_adi FROM fhiz WHERE uni = 1 AND ana_h <> 86 AND "
                                   "ana_h <> 87 AND ana_h <> 89 ORDER BY ana_hx, alt_h, abd_h, ana_h"),
                    QStringLiteral("SELECT kad_ana, kad_alt, kad_abd, gor_unv, COUNT(*) FROM fpkad WHERE gor_unv >= 101 AND "
                                   "gor_unv <= 109 AND cal_kod = 1 GROUP BY kad_ana, kad_alt, kad_abd, gor_unv"));
}

const bool registered = bench::pair("gen145_every_unit", gen145_every_unit, gen145_bare) &&
                        bench::pair("gen144_every_unit", gen144_every_unit, gen144_bare);

}  // namespace
