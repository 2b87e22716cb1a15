// The numbered cadre table C over every active main unit, the quarterly
// cadre table of the main unit with most administrative cadre rows and the
// movements of the title with most cadre rows, each beside the bare fetch of
// the same rows. The tables are measured, not the painting; both sides give
// the rows read.
#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "reports/cadre/cadre_moves.h"
#include "reports/cadre/numbered_tables.h"
#include "reports/cadre/quarterly_cadres.h"
#include "reports/cadre/unit_marks.h"

namespace {

int largest_main_unit = 0;
int busiest_title = 0;

int first_of(db::Database& db, const QString& sql) {
  db::Cursor c = db.query(sql, {});
  return c.next() == 0 ? int(c.int_at(0)) : 0;
}

const bool found = bench::setup([](db::Database& db) {
  frame::load_main_unit_flag_queue(*bench::university_clerk(db).code_lists, db);
  largest_main_unit = first_of(db, QStringLiteral(
      "SELECT f.ana_k FROM fkad f JOIN funv u ON u.unv_kod = f.unv_kod WHERE u.xyz_kod > 2000 AND u.xyz_kod < 3000 "
      "GROUP BY f.ana_k ORDER BY COUNT(*) DESC, f.ana_k"));
  busiest_title = first_of(db, QStringLiteral("SELECT unv_kod FROM fkad GROUP BY unv_kod ORDER BY COUNT(*) DESC, unv_kod"));
});

qint64 saycetc_every_main_unit(db::Database& db) {
  const frame::CodeList& mains = bench::university_clerk(db).code_lists->main_unit_flag_queue;
  cadre::CountMatrix m(cadre::numbered_shape(false));
  cadre::numbered_list_matrix(db, cadre::marked_units(mains, true), false, {1, true, 1}, m);
  return m.unit_rows();
}

qint64 saycetc_bare(db::Database& db) {
  bench::bare(db, QStringLiteral("SELECT ana_k, unv_kod, kad_der, SUM(ser_say), SUM(blo_say), SUM(md35) FROM fkad "
                                 "WHERE unv_kod >= 101 AND unv_kod <= 109 AND uni = 1 GROUP BY ana_k, unv_kod, kad_der"));
  return bench::university_clerk(db).code_lists->main_unit_flag_queue.size();
}

qint64 gen44b_largest(db::Database& db) {
  cadre::QuarterlyTable t;
  cadre::gen44b_table(db, largest_main_unit, 1, t);
  return t.m.unit_rows();
}

// The units, then the table's rows grouped by unit and title, those with cadres only.
qint64 gen44b_bare(db::Database& db) {
  const db::Binds ana{{QStringLiteral(":ana"), largest_main_unit}};
  bench::bare(db, QStringLiteral("SELECT ana_h, alt_h, abd_h, hiz_adi FROM fhiz WHERE ana_h = :ana AND abd_h <= 90 "
                                 "ORDER BY ana_h, alt_h, abd_h"),
              ana);
  return bench::bare(db,
                     QStringLiteral("SELECT f.alt_k, f.abd_k, u.xyz_kod, f.unv_kod, SUM(f.kul_say), SUM(f.bos_say) "
                                    "FROM fkad f JOIN funv u ON u.unv_kod = f.unv_kod JOIN fhiz h ON h.ana_h = f.ana_k "
                                    "AND h.alt_h = f.alt_k AND h.abd_h = f.abd_k WHERE f.ana_k = :ana AND h.abd_h <= 90 "
                                    "AND u.xyz_kod > 2000 AND u.xyz_kod < 3000 AND f.kad_der >= 1 AND f.kad_der <= 14 "
                                    "GROUP BY f.alt_k, f.abd_k, u.xyz_kod, f.unv_kod "
                                    "HAVING SUM(f.kul_say) <> 0 OR SUM(f.bos_say) <> 0"),
                     ana);
}

qint64 kadharek_busiest(db::Database& db) {
  cadre::CountMatrix m;
  cadre::kadharek_matrix(db, busiest_title, m);
  return m.unit_rows() - 1;  // the empty line is no unit
}

// The title's cadre sums by main unit and degree, then the main units that hold any.
qint64 kadharek_bare(db::Database& db) {
  const db::Binds title{{QStringLiteral(":t"), busiest_title}};
  bench::bare(db, QStringLiteral("SELECT ana_k, kad_der, SUM(kul_say), SUM(bos_say) FROM fkad WHERE unv_kod = :t "
                                 "AND kad_der >= 1 AND kad_der <= 14 GROUP BY ana_k, kad_der"),
              title);
  return bench::bare(db, QStringLiteral("SELECT h.ana_h, h.hiz_adi FROM fhiz h WHERE h.alt_h = 0 AND h.abd_h = 0 AND EXISTS "
                                        "(SELECT 1 FROM fkad f WHERE f.ana_k = h.ana_h AND f.unv_kod = :t AND f.kad_der >= 1 "
                                        "AND f.kad_der <= 14) ORDER BY h.ana_hx, h.ana_h"),
                     title);
}

const bool registered = found && bench::pair("saycetc_every_main_unit", saycetc_every_main_unit, saycetc_bare) &&
                        bench::pair("gen44b_largest_main_unit", gen44b_largest, gen44b_bare) &&
                        bench::pair("kadharek_busiest_title", kadharek_busiest, kadharek_bare);

}  // namespace
