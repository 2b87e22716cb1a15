// The academic cadre tables by degree and the title by unit workbook over the
// whole university, each beside the cheapest fetch of the rows it reads: the
// unit rows and the cadre book grouped by unit, title and degree.
#include "bench/bench_support.h"
#include "schema/catalogue.h"
#include "reports/cadre/campus_degree_tables.h"
#include "reports/cadre/dilo2.h"

namespace {

// Both sides of the cetvel1 pair read this value, so they cover the same units. It stays 0 when
// the setup step does not run or fhiz has no rows.
int largest_faculty = 0;

// Runs before the timing and only when a cetvel1 operation is measured, so neither side pays for
// the search. Size means rows in fhiz, and ANA_H settles a tie: with 40 rows each under 3 and 7, 3
// is taken.
const bool found = bench::setup("cetvel1", [](db::Database& db) {
  db::Cursor c = db.query(QStringLiteral("SELECT ANA_H, COUNT(*) FROM %1 GROUP BY ANA_H ORDER BY COUNT(*) DESC, ANA_H")
                              .arg(db.table_ref(schema::Fhiz::def())));
  if (c.next() == db::status::ok) largest_faculty = int(c.int_at(0));
});

// The matrix is new on each call, so no run adds to the counts of an earlier one. The pages are
// built for their cost alone; the result is the unit rows, which must match the fhiz rows of the
// bare side.
qint64 gen11z_every_unit(db::Database& db) {
  cadre::CountMatrix m(cadre::gen11z_shape());
  cadre::gen11z_matrix(db, 3, 0, m);
  cadre::gen11z_pages(m);
  return m.unit_rows();
}

qint64 gen11z_bare(db::Database& db) {
  const qint64 rows = bench::bare(db, QStringLiteral("SELECT ana_h, alt_h, abd_h, hiz_adi FROM fhiz ORDER BY ana_hx, alt_h, abd_h, ana_h"));
  // Fetched for its cost; its row count is dropped because the pair is matched on unit rows.
  bench::bare(db, QStringLiteral("SELECT ana_k, alt_k, abd_k, unv_kod, kad_der, SUM(kul_say), SUM(bos_say) FROM fkad WHERE unv_kod >= 101 "
                                 "AND unv_kod <= 107 GROUP BY ana_k, alt_k, abd_k, unv_kod, kad_der"));
  return rows;
}

qint64 cetvel1_largest_faculty(db::Database& db) {
  cadre::CountMatrix m(cadre::cetvel1_shape());
  cadre::cetvel1_matrix(db, largest_faculty, m);
  cadre::cetvel1_pages(m);
  return m.unit_rows();
}

qint64 cetvel1_bare(db::Database& db) {
  const qint64 rows = bench::bare(db, QStringLiteral("SELECT ana_h, alt_h, abd_h, hiz_adi FROM fhiz WHERE ana_h = :a ORDER BY ana_hx, "
                                                     "alt_h, abd_h, ana_h"),
                                  {{":a", largest_faculty}});
  bench::bare(db, QStringLiteral("SELECT ana_k, alt_k, abd_k, unv_kod, kad_der, SUM(ser_say + blo_say) FROM fkad WHERE unv_kod >= 101 "
                                 "AND unv_kod <= 107 AND ana_k = :a GROUP BY ana_k, alt_k, abd_k, unv_kod, kad_der"),
              {{":a", largest_faculty}});
  return rows;
}

// Titles 101 to 109 with their workbook model (the file is not written).
qint64 dilo2_academic_titles(db::Database& db) {
  // The harness compares the number of blocks with the funv rows of the bare side, so both must
  // keep the same title range, 101 to 109.
  const auto blocks = cadre::dilo2_blocks(db, {101, 109, 0, 1});
  cadre::dilo2_workbook(blocks, QDate(2024, 1, 2));
  return qint64(blocks.size());
}

qint64 dilo2_bare(db::Database& db) {
  const qint64 titles = bench::bare(db, QStringLiteral("SELECT unv_kod, unv_adi FROM funv WHERE unv_kod >= 101 AND unv_kod <= 109"));
  bench::bare(db, QStringLiteral("SELECT ana_h, alt_h, abd_h, hiz_adi FROM fhiz WHERE uni = 1 ORDER BY ana_hx, alt_h, abd_h, ana_h"));
  bench::bare(db, QStringLiteral("SELECT ana_k, alt_k, unv_kod, kad_der, SUM(kul_say), SUM(bos_say) FROM fkad WHERE unv_kod >= 101 "
                                 "AND unv_kod <= 109 GROUP BY ana_k, alt_k, unv_kod, kad_der"));
  return titles;
}

// The chain stops at the first false, so a pair that fails to register leaves the later ones out.
const bool registered = found && bench::pair("gen11z_every_unit", gen11z_every_unit, gen11z_bare) &&
                        bench::pair("cetvel1_largest_faculty", cetvel1_largest_faculty, cetvel1_bare) &&
                        bench::pair("dilo2_academic_titles", dilo2_academic_titles, dilo2_bare);

}  // namespace
