// The printed lists paged in the window over the synthetic university, each
// beside the bare fetch of the same rows: men and women by title over the
// whole title table, the staff directory over everybody, the YÖK names of
// the unit with the most staff, the title seniority list and the title-to-cadre
// list over every range.
#include "bench/bench_support.h"
#include "reports/headcount/unvcin.h"
#include "reports/lists/gen20.h"
#include "reports/lists/title_seniority.h"
#include "reports/lists/unvsure3.h"
#include "reports/lists/yoklist.h"

namespace {

// Times five list builders against the plainest fetch of the same rows. Each builder returns a row
// count, and its partner sends hand-written SQL through bench::bare and returns a count to set
// beside it; bench::pair joins the two under one name. Ranges from 0 to 99999 leave the selection
// open, and the limits are repeated in the binds of the bare side, so a changed limit has to
// change in both. The yoklist pair shares the unit kept by largest_unit, and the two seniority
// pairs share every_range.
qint64 unvcin_whole_table(db::Database& db) { return qint64(headcount::unvcin_rows(db).rows.size()); }

qint64 unvcin_bare(db::Database& db) {
  const qint64 titles = bench::bare(
      db, QStringLiteral("SELECT unv_kod, gen_kod, unv_adi, sin_adi FROM funv WHERE xyz_kod > 0 ORDER BY xyz_kod, unv_kod"));
  // The left join keeps cadre holders without an identity row: they count in COUNT(*) but fall to
  // ELSE 0 in both sums. Ten holders of a title, six with code 1, three with code 2 and one
  // without a pnk row, give 10, 6 and 3.
  bench::bare(db, QStringLiteral("SELECT p.kad_unv, COUNT(*), SUM(CASE WHEN n.cin_kod = 1 THEN 1 ELSE 0 END), "
                                 "SUM(CASE WHEN n.cin_kod = 2 THEN 1 ELSE 0 END) FROM fpkad p LEFT JOIN pnk n "
                                 "ON n.sic_num = p.sic_num GROUP BY p.kad_unv"));
  // The grouped rows are fetched for their cost but not counted. The result is the title rows plus
  // a fixed two, so 150 titles give 152, to be set beside rows.size() of the other side.
  return titles + 2;
}

qint64 gen20_everybody(db::Database& db) {
  return qint64(lists::gen20_rows(db, bench::university_clerk(db).code_lists.get(), {0, 99999, 0, 99999}).size());
}

qint64 gen20_bare(db::Database& db) {
  // The inner join drops cadre records that have no identity row, where the other staff lists here
  // use a left join. Sorting under the tr collation is part of the measured cost, and sic_num
  // settles the order of namesakes.
  return bench::bare(db,
                     QStringLiteral("SELECT p.sic_num, n.eme_num, n.per_adi, n.soy_adi, p.kad_unv, p.kad_ana FROM pnk n "
                                    "JOIN fpkad p ON p.sic_num = n.sic_num WHERE p.kad_ana BETWEEN :a1 AND :a2 AND "
                                    "p.kad_unv BETWEEN :u1 AND :u2 ORDER BY n.per_adi COLLATE tr, n.soy_adi COLLATE tr, "
                                    "p.sic_num"),
                     {{QStringLiteral(":a1"), 0}, {QStringLiteral(":a2"), 99999}, {QStringLiteral(":u1"), 0},
                      {QStringLiteral(":u2"), 99999}});
}

// The duty unit with the most staff, found once and kept for both sides.
cadre::UnitKey largest_unit(db::Database& db) {
  // Kept for the whole process: the first call decides the unit, and later calls ignore the
  // database they are given.
  static cadre::UnitKey unit;
  static bool found = false;
  if (!found) {
    // Equal counts are settled by the key, so the choice is repeatable: of units (3, 1, 0) and (2,
    // 5, 0) with 40 staff each, (2, 5, 0) wins.
    db::Cursor c = db.query(QStringLiteral("SELECT gor_ana, gor_alt, gor_abd FROM fpkad GROUP BY gor_ana, gor_alt, gor_abd "
                                           "ORDER BY COUNT(*) DESC, gor_ana, gor_alt, gor_abd"),
                            {});
    if (c.next() == db::status::ok) unit = {int(c.int_at(0)), int(c.int_at(1)), int(c.int_at(2))};
    // Set even when no row came back, so the search runs only once and the unit then keeps its
    // initial value.
    found = true;
  }
  return unit;
}

qint64 yoklist_largest_unit(db::Database& db) {
  const cadre::UnitKey unit = largest_unit(db);
  return lists::yok_list(db, bench::university_clerk(db).code_lists.get(), {unit, 1, 1}).read;
}

qint64 yoklist_bare(db::Database& db) {
  const cadre::UnitKey unit = largest_unit(db);
  // Filters on the duty unit columns gor_ana, gor_alt and gor_abd, the same three that
  // largest_unit groups by. The cadre unit columns would select other people.
  return bench::bare(db,
                     QStringLiteral("SELECT p.sic_num, n.sic_num, n.per_adi, n.soy_adi, p.kad_der, p.gor_unv, p.kad_unv "
                                    "FROM fpkad p LEFT JOIN pnk n ON n.sic_num = p.sic_num WHERE p.gor_ana = :a AND "
                                    "p.gor_alt = :b AND p.gor_abd = :c ORDER BY p.sic_num"),
                     {{QStringLiteral(":a"), unit.ana}, {QStringLiteral(":b"), unit.alt}, {QStringLiteral(":c"), unit.abd}});
}

qint64 unvsure_all_ranges(db::Database& db) {
  lists::SeniorityChoice c;
  c.range = {0, 99999, 0, 99999};
  return qint64(lists::seniority_rows(db, bench::university_clerk(db).code_lists.get(), c, QDate::currentDate()).size());
}

// The names must match the placeholders of both seniority statements: a1 and a2 bound kad_ana, u1
// and u2 bound kad_unv.
const db::Binds every_range{{QStringLiteral(":a1"), 0}, {QStringLiteral(":a2"), 99999}, {QStringLiteral(":u1"), 0},
                            {QStringLiteral(":u2"), 99999}};

qint64 unvsure_bare(db::Database& db) {
  return bench::bare(db,
                     QStringLiteral("SELECT p.sic_num, n.sic_num, n.per_adi, n.soy_adi, p.kad_ana, p.kad_unv, p.kad_der, "
                                    "p.eme_der, p.eme_kad, p.ode_der, p.ode_kad, p.mem_tar, p.unv_tar, p.kad_tar FROM fpkad p "
                                    "LEFT JOIN pnk n ON n.sic_num = p.sic_num WHERE p.kad_ana BETWEEN :a1 AND :a2 AND "
                                    "p.kad_unv BETWEEN :u1 AND :u2 ORDER BY p.kad_ana, p.kad_unv, p.sic_num"),
                     every_range);
}

// Every title date, from the earliest a record can hold to the latest.
qint64 unvsure3_all_ranges(db::Database& db) {
  return qint64(
      lists::sr3_rows(db, bench::university_clerk(db).code_lists.get(), {{0, 99999, 0, 99999}, 1, 1, {}, {}}).size());
}

qint64 unvsure3_bare(db::Database& db) {
  // A copy, because the two date limits belong to this statement alone and every_range also serves
  // unvsure_bare.
  db::Binds binds = every_range;
  binds.push_back({QStringLiteral(":t1"), QDate(1, 1, 1)});
  // Both limits are inclusive, yet a record whose unv_tar is NULL fails the comparisons and is not
  // fetched.
  binds.push_back({QStringLiteral(":t2"), QDate(9999, 12, 31)});
  return bench::bare(db,
                     QStringLiteral("SELECT p.sic_num, n.sic_num, n.per_adi, n.soy_adi, p.kad_ana, p.kad_unv, p.kad_der, "
                                    "p.unv_tar, p.kad_tar FROM fpkad p LEFT JOIN pnk n ON n.sic_num = p.sic_num "
                                    "WHERE p.kad_ana BETWEEN :a1 AND :a2 AND p.kad_unv BETWEEN :u1 AND :u2 AND "
                                    "p.unv_tar >= :t1 AND p.unv_tar <= :t2 ORDER BY p.sic_num"),
                     binds);
}

// The pairs are registered as this constant is initialised, so nothing has to call it. The &&
// chain runs in order and stops at the first pair that returns false, leaving the later ones
// unregistered.
const bool registered = bench::pair("unvcin_whole_table", unvcin_whole_table, unvcin_bare) &&
                        bench::pair("gen20_everybody", gen20_everybody, gen20_bare) &&
                        bench::pair("yoklist_largest_unit", yoklist_largest_unit, yoklist_bare) &&
                        bench::pair("unvsure_all_ranges", unvsure_all_ranges, unvsure_bare) &&
                        bench::pair("unvsure3_all_ranges", unvsure3_all_ranges, unvsure3_bare);

}  // namespace
