// The cadre tables by title over the synthetic university, each beside the
// bare fetch of the same rows: the titles of the group and one grouped sum of
// the cadre book. TABLO 2 of all titles and the chart count every main unit
// (all are marked at login); the table (I) is of the main unit with most cadre rows.
#include "bench/bench_support.h"
#include "reports/cadre/title_tables.h"
#include "schema/catalogue.h"

namespace {

const std::vector<cadre::MarkedUnit>& every_unit(db::Database& db) {
  static const std::vector<cadre::MarkedUnit> units = cadre::marked_main_units(bench::university_clerk(db).code_lists.get());
  return units;
}

int largest_main_unit(db::Database& db) {
  static int unit = -1;
  if (unit < 0) {
    db::Cursor c = db.query(QStringLiteral("SELECT ANA_K FROM %1 GROUP BY ANA_K ORDER BY COUNT(*) DESC, ANA_K")
                                .arg(db.table_ref(schema::Fkad::def())));
    unit = c.next() == db::status::ok ? int(c.int_at(0)) : 0;
  }
  return unit;
}

qint64 title_rows(const std::vector<cadre::ClassRow>& rows) {
  qint64 n = 0;
  for (const cadre::ClassRow& r : rows) n += r.unv_kod.isEmpty() ? 0 : 1;
  return n;
}

qint64 unsider2_all_titles(db::Database& db) {
  return title_rows(cadre::tablo2_rows(db, 3, cadre::Figures::filled_empty, every_unit(db), 0, true));
}

qint64 undedb_every_unit(db::Database& db) { return qint64(cadre::title_chart(db, 0, every_unit(db)).rows.size()) - 1; }

qint64 gen30_largest_unit(db::Database& db) { return qint64(cadre::gen30_list(db, largest_main_unit(db), 1).size()); }

// The titles between the bounds, then their sums by title and degree over every unit.
qint64 bare_degree_table(db::Database& db, int above, int below) {
  const qint64 titles = bench::bare(
      db, QStringLiteral("SELECT unv_kod, gen_kod, unv_adi, sin_adi FROM funv WHERE xyz_kod > :a AND xyz_kod < :b "
                         "ORDER BY xyz_kod, unv_kod"),
      {{QStringLiteral(":a"), above}, {QStringLiteral(":b"), below}});
  QString units;
  db::Binds binds{{QStringLiteral(":a"), above}, {QStringLiteral(":b"), below}};
  for (size_t i = 0; i < every_unit(db).size(); ++i) {
    units += (i ? QStringLiteral(", :u") : QStringLiteral(":u")) + QString::number(i);
    binds.emplace_back(QStringLiteral(":u") + QString::number(i), every_unit(db)[i].ANA_H);
  }
  bench::bare(db,
              QStringLiteral("SELECT f.unv_kod, f.kad_der, SUM(f.kul_say), SUM(f.bos_say) FROM fkad f WHERE f.kad_der >= 1 "
                             "AND f.kad_der <= 13 AND f.unv_kod IN (SELECT unv_kod FROM funv WHERE xyz_kod > :a AND "
                             "xyz_kod < :b) AND f.ana_k IN (%1) GROUP BY f.unv_kod, f.kad_der")
                  .arg(units),
              binds);
  return titles;
}

qint64 unsider2_bare(db::Database& db) { return bare_degree_table(db, 1000, 3000); }
qint64 undedb_bare(db::Database& db) { return bare_degree_table(db, 2000, 3000); }

qint64 gen30_bare(db::Database& db) {
  bench::bare(db, QStringLiteral("SELECT unv_kod, gen_kod, unv_adi, sin_adi FROM funv WHERE xyz_kod > 2000 ORDER BY xyz_kod, unv_kod"));
  // The titles with cadres of the unit, and the total entry.
  return 1 + bench::bare(db,
                         QStringLiteral("SELECT f.unv_kod, SUM(f.kul_say), SUM(f.bos_say) FROM fkad f WHERE f.ana_k = :ana "
                                        "AND f.uni = 1 AND f.unv_kod IN (SELECT unv_kod FROM funv WHERE xyz_kod > 2000) "
                                        "GROUP BY f.unv_kod HAVING SUM(f.kul_say) <> 0 OR SUM(f.bos_say) <> 0"),
                         {{QStringLiteral(":ana"), largest_main_unit(db)}});
}

const bool registered = bench::pair("unsider2_all_titles", unsider2_all_titles, unsider2_bare) &&
                        bench::pair("undedb_every_unit", undedb_every_unit, undedb_bare) &&
                        bench::pair("gen30_largest_unit", gen30_largest_unit, gen30_bare);

}  // namespace
