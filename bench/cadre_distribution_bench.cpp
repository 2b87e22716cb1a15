// The academic cadre distributions over the whole university, each beside the
// cheapest fetch of the rows it reads: the unit rows and the grouped sums and
// counts (and, for the filled and empty one, the starters and leavers of the
// default range). Both sides give the unit, starter and leaver rows read.
#include "bench/bench_support.h"
#include "frame/lookups.h"
#include "reports/cadre/gen112.h"
#include "reports/cadre/gen113.h"

namespace {

// Filled counts from the personal cadre records, by cadre place.
qint64 gen112_records(db::Database& db) {
  // The range takes in both ends: with today at 29 March it starts on 1 March, 29 dates in all.
  // The bare side repeats the same 28-day offset, and the two must change together or their row
  // counts part.
  const QDate today = QDate::currentDate();
  const cadre::Gen112Choice c{today.addDays(-28), today, 2, 1, true};
  frame::Lookups lookups(db, bench::university_clerk(db).code_lists.get());
  // Both lists are loaded before the matrix, which takes them as input, and their sizes also enter
  // the result.
  const auto starters = cadre::fill_starters(db, lookups, c.from, c.to);
  const auto leavers = cadre::fill_leavers(db, lookups, c.from, c.to);
  cadre::CountMatrix m(cadre::academic_shape(3));
  cadre::gen112_matrix(db, c, starters, leavers, m);
  cadre::gen112_pages(m, cadre::result_layer);
  // Three row sets are added up: 20 units, 5 starters and 2 leavers give 27. The bare side has to
  // reach the same sum.
  return m.unit_rows() + qint64(starters.size() + leavers.size());
}

qint64 gen112_bare(db::Database& db) {
  const QDate today = QDate::currentDate();
  // Main units only, as the two zero codes leave out everything below them. This count starts the
  // total that the starters and leavers are added to.
  qint64 rows = bench::bare(db, QStringLiteral("SELECT ana_h, alt_h, abd_h, hiz_adi FROM fhiz WHERE alt_h = 0 AND abd_h = 0 "
                                               "AND akt = 1 ORDER BY ana_hx"));
  // This grouped read and the next one cost time but stay out of the total, since the typed side
  // does not count them either.
  bench::bare(db, QStringLiteral("SELECT ana_k, unv_kod, SUM(kul_say), SUM(bos_say), SUM(md35) FROM fkad "
                                 "WHERE unv_kod >= 101 AND unv_kod <= 109 GROUP BY ana_k, unv_kod"));
  bench::bare(db, QStringLiteral("SELECT kad_ana, kad_unv, COUNT(*) FROM fpkad WHERE kad_unv >= 101 AND kad_unv <= 109 "
                                 "AND cal_kod = 1 GROUP BY kad_ana, kad_unv"));
  // A record with both dates in the range still comes back once, because the two tests are joined
  // by OR. The left join keeps a starter who has no pnk row.
  rows += bench::bare(db,
                      QStringLiteral("SELECT p.sic_num, p.esk_kad_unv, p.kad_unv, p.kad_ana, p.uni_tar, p.kad_tar, p.bas_ned, "
                                     "p.son_isl, p.not1, n.sic_num, n.per_adi, n.soy_adi FROM fpkad p LEFT JOIN pnk n ON "
                                     "n.sic_num = p.sic_num WHERE p.kad_ana > 0 AND p.kad_ana < 100 AND p.gor_unv > 100 AND "
                                     "p.gor_unv < 111 AND ((p.uni_tar >= :f1 AND p.uni_tar <= :t1) OR (p.kad_tar >= :f2 "
                                     "AND p.kad_tar <= :t2))"),
                      {{":f1", today.addDays(-28)}, {":t1", today}, {":f2", today.addDays(-28)}, {":t2", today}});
  // The IS NULL test keeps leavers without an fterk row; the comparison with 110 alone would drop
  // them, as it is not true for a null.
  rows += bench::bare(db,
                      QStringLiteral("SELECT a.sic_num, a.ayr_tar, a.acik, t.sic_num, t.kad_unv, t.kad_ana, n.sic_num, "
                                     "n.per_adi, n.soy_adi FROM fayri a LEFT JOIN fterk t ON t.sic_num = a.sic_num LEFT JOIN "
                                     "pnk n ON n.sic_num = a.sic_num WHERE a.ayr_tar >= :f AND a.ayr_tar <= :t AND "
                                     "(t.sic_num IS NULL OR t.kad_unv <= 110)"),
                      {{":f", today.addDays(-28)}, {":t", today}});
  return rows;
}

// Every unit, used positions counted from the records by cadre place.
qint64 gen113_every_unit(db::Database& db) {
  cadre::CountMatrix m(cadre::academic_shape());
  cadre::gen113_matrix(db, {3, 0, 2}, m);
  cadre::gen113_pages(m);
  return m.unit_rows();
}

// Only the fhiz rows are returned, to match the matrix's unit rows. The exclusion of 15 and 17
// therefore decides whether the pair can be timed, while the two grouped reads add cost only.
qint64 gen113_bare(db::Database& db) {
  const qint64 rows = bench::bare(db, QStringLiteral("SELECT ana_h, alt_h, abd_h, hiz_adi FROM fhiz WHERE ana_h <> 15 AND "
                                                     "ana_h <> 17 ORDER BY ana_hx, alt_h, abd_h"));
  bench::bare(db, QStringLiteral("SELECT ana_k, alt_k, abd_k, unv_kod, SUM(ser_say), SUM(kul_say) FROM fkad WHERE unv_kod >= 101 "
                                 "AND unv_kod <= 109 GROUP BY ana_k, alt_k, abd_k, unv_kod"));
  // Grouped by the full place, down to kad_abd, and without the cal_kod condition that the gen112
  // count has.
  bench::bare(db, QStringLiteral("SELECT kad_ana, kad_alt, kad_abd, kad_unv, COUNT(*) FROM fpkad WHERE kad_unv >= 101 AND "
                                 "kad_unv <= 109 GROUP BY kad_ana, kad_alt, kad_abd, kad_unv"));
  return rows;
}

const bool registered = bench::pair("gen112_records", gen112_records, gen112_bare) &&
                        bench::pair("gen113_every_unit", gen113_every_unit, gen113_bare);

}  // namespace
