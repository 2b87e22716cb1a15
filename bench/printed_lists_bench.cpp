// The printed lists with their preview and the administrative cadre graph,
// each beside the bare fetch of the same rows: the cadres of the unit with
// most cadre rows and their holders (every title and degree), the graduates
// of every school and of schools containing "Üniversite" (no school name of
// the synthetic university holds "Fakülte") over the whole unit and title
// lists, the staff waiting in degree 3, 5 or 7 with their education, and the
// sums of the graph. The rows the lists print are measured, not the pages.
#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "reports/cadre/idagra.h"
#include "reports/cadre/unit_holders.h"
#include "reports/headcount/graduates.h"
#include "reports/headcount/waiting_education.h"

namespace {

// Compares five report builders with bare statements that fetch the rows behind them. A setup step
// fills this shared choice with the unit that has the most cadre rows; gen6_busiest_unit passes it
// to the builder and unit_binds turns it into the bare binds, so the setup has to run before
// either. The graduates pairs share every_graduate in the same way, once without a school and once
// with a name fragment. Several builders also need the clerk's code lists, reached through lists.
cadre::UnitHoldersChoice busiest_unit;

const bool found = bench::setup([](db::Database& db) {
  // The key columns after the count settle ties, so repeated runs over the same data choose the
  // same unit.
  db::Cursor c = db.query(QStringLiteral("SELECT ana_k, alt_k, abd_k FROM fkad GROUP BY ana_k, alt_k, abd_k "
                                         "ORDER BY COUNT(*) DESC, ana_k, alt_k, abd_k"));
  // A status of 0 means a row was read. With an empty fkad the unit keeps its initial value, while
  // the title limits below are set regardless.
  if (c.next() == 0) busiest_unit.unit = {int(c.int_at(0)), int(c.int_at(1)), int(c.int_at(2))};
  // Starting at 1 leaves title code 0 out. The degree limits are not set here, so unit_binds
  // passes on their defaults.
  busiest_unit.first_title = 1;
  busiest_unit.last_title = 99999;
});

const frame::CodeLists* lists(db::Database& db) { return bench::university_clerk(db).code_lists.get(); }

qint64 gen6_busiest_unit(db::Database& db) {
  cadre::UnitHolders out;
  cadre::unit_holders(db, lists(db), busiest_unit, out);
  // Twelve cadre rows and nine holders give 21, the same sum gen6_bare forms from its two
  // statements.
  return qint64(out.cadres.size()) + out.persons;
}

db::Binds unit_binds() {
  const cadre::UnitHoldersChoice& c = busiest_unit;
  // One set of seven binds serves both statements of gen6_bare, so each of them has to use all
  // seven placeholders.
  return {{QStringLiteral(":a"), c.unit.ana},    {QStringLiteral(":b"), c.unit.alt},   {QStringLiteral(":c"), c.unit.abd},
          {QStringLiteral(":t1"), c.first_title}, {QStringLiteral(":t2"), c.last_title}, {QStringLiteral(":d1"), c.first_degree},
          {QStringLiteral(":d2"), c.last_degree}};
}

// The unit's cadre rows, then the holders in the ranges with their names.
qint64 gen6_bare(db::Database& db) {
  const qint64 cadres = bench::bare(
      db, QStringLiteral("SELECT unv_kod, kad_der, ser_say, kul_say, bos_say, blo_say FROM fkad WHERE ana_k = :a AND "
                         "alt_k = :b AND abd_k = :c AND unv_kod >= :t1 AND unv_kod <= :t2 AND kad_der >= :d1 AND "
                         "kad_der <= :d2 ORDER BY ana_k, alt_k, abd_k, unv_kod, kad_der"),
      unit_binds());
  // The holders are matched by the unit, title and degree of their own cadre record, within the
  // same limits as the cadre rows above. The left join keeps a holder who has no identity row.
  return cadres + bench::bare(
                      db, QStringLiteral("SELECT p.kad_unv, p.kad_der, p.sic_num, n.per_adi, n.soy_adi FROM fpkad p "
                                         "LEFT JOIN pnk n ON n.sic_num = p.sic_num WHERE p.kad_ana = :a AND p.kad_alt = :b "
                                         "AND p.kad_abd = :c AND p.kad_unv >= :t1 AND p.kad_unv <= :t2 AND p.kad_der >= :d1 "
                                         "AND p.kad_der <= :d2 ORDER BY p.kad_unv, p.kad_der, p.sic_num"),
                      unit_binds());
}

// The window's opening ranges: the lists' second and last entries.
headcount::GraduatesChoice every_graduate(db::Database& db, const QString& school) {
  const frame::CodeList& units = lists(db)->FAKQ;
  const frame::CodeList& titles = lists(db)->UNVQ;
  headcount::GraduatesChoice c;
  c.school = school;
  // Position 1 is the second entry and size() - 1 the last, so a list of five entries uses
  // positions 1 and 4. The list must hold at least two entries for position 1 to exist.
  c.first_unit = int(units.number(1, QStringLiteral("KOD")));
  c.last_unit = int(units.number(units.size() - 1, QStringLiteral("KOD")));
  c.first_title = int(titles.number(1, QStringLiteral("KOD")));
  c.last_title = int(titles.number(titles.size() - 1, QStringLiteral("KOD")));
  return c;
}

qint64 graduates_of(db::Database& db, const QString& school) {
  return qint64(headcount::graduates(db, lists(db), every_graduate(db, school)).size());
}

qint64 graduates_bare(db::Database& db, const QString& school) {
  const headcount::GraduatesChoice c = every_graduate(db, school);
  db::Binds binds{{QStringLiteral(":u1"), c.first_unit}, {QStringLiteral(":u2"), c.last_unit},
                  {QStringLiteral(":t1"), c.first_title}, {QStringLiteral(":t2"), c.last_title}};
  // Bound only when the statement below carries the LIKE clause; both tests on school have to
  // agree, or a bind and its placeholder no longer match. The fragment Üniversite becomes
  // %Üniversite% and matches anywhere in the school name.
  if (!school.isEmpty()) binds.emplace_back(QStringLiteral(":p"), QStringLiteral("%") + school + QStringLiteral("%"));
  // A row is an education record, not a person: someone with two matching schools gives two rows.
  // The inner join leaves out people without a cadre record.
  return bench::bare(db,
                     QStringLiteral("SELECT f.sic_num, f.oku_adi, p.kad_ana, p.kad_unv, n.per_adi, n.soy_adi FROM fegi f "
                                    "JOIN fpkad p ON p.sic_num = f.sic_num LEFT JOIN pnk n ON n.sic_num = f.sic_num "
                                    "WHERE p.kad_ana >= :u1 AND p.kad_ana <= :u2 AND p.kad_unv >= :t1 AND p.kad_unv <= :t2%1 "
                                    "ORDER BY f.sic_num, %2")
                         .arg(school.isEmpty() ? QString() : QStringLiteral(" AND f.oku_adi LIKE :p"), frame::graduation_order),
                     binds);
}

// The default-constructed school is empty, which drops the name condition from the bare statement.
qint64 fakegi_every_school(db::Database& db) { return graduates_of(db, {}); }
qint64 fakegi_every_school_bare(db::Database& db) { return graduates_bare(db, {}); }
qint64 fakegi_fragment(db::Database& db) { return graduates_of(db, QStringLiteral("Üniversite")); }
qint64 fakegi_fragment_bare(db::Database& db) { return graduates_bare(db, QStringLiteral("Üniversite")); }

qint64 maho_waiting(db::Database& db) { return qint64(headcount::waiting_for_education(db, lists(db)).size()); }

qint64 maho_bare(db::Database& db) {
  // Shared by both statements below, each of which must therefore name fpkad as p. Title 201 in
  // degree 5, step 4 qualifies; title 200 or step 3 does not.
  const QString staff = QStringLiteral("p.kad_unv > 200 AND p.kaz_der IN (3, 5, 7) AND p.kaz_kad >= 4");
  const qint64 rows = bench::bare(db, QStringLiteral("SELECT p.sic_num, p.kad_unv, p.kaz_der, p.kaz_kad, p.kad_ana, "
                                                     "n.per_adi, n.soy_adi FROM fpkad p LEFT JOIN pnk n ON "
                                                     "n.sic_num = p.sic_num WHERE %1 ORDER BY p.kad_ana, p.kad_alt, "
                                                     "p.kad_abd, p.sic_num")
                                          .arg(staff));
  // The education rows are fetched but not counted, because the total is per person: someone with
  // three education records still adds one.
  bench::bare(db, QStringLiteral("SELECT f.sic_num, f.egi_kod FROM fegi f JOIN fpkad p ON p.sic_num = f.sic_num WHERE %1 "
                                 "ORDER BY f.sic_num, %2")
                      .arg(staff, frame::graduation_order));
  return rows;
}

qint64 idagra_titles(db::Database& db) { return qint64(cadre::administrative_title_sums(db).size()); }

qint64 idagra_bare(db::Database& db) {
  // The sums are formed per title before the join, so cadre rows cannot multiply the titles. The
  // left join keeps a title without cadre rows, with NULL sums, and the result stays one row per
  // title.
  return bench::bare(db, QStringLiteral("SELECT t.unv_kod, t.unv_adi, s.f, s.e FROM funv t LEFT JOIN (SELECT unv_kod, "
                                        "SUM(kul_say) AS f, SUM(bos_say) AS e FROM fkad GROUP BY unv_kod) s ON "
                                        "s.unv_kod = t.unv_kod WHERE t.xyz_kod > 2000 ORDER BY t.xyz_kod, t.unv_kod"));
}

// Evaluated from left to right as the constant is initialised; a pair that returns false keeps
// those after it from being registered.
const bool registered = bench::pair("gen6_busiest_unit", gen6_busiest_unit, gen6_bare) &&
                        bench::pair("fakegi_every_school", fakegi_every_school, fakegi_every_school_bare) &&
                        bench::pair("fakegi_fragment", fakegi_fragment, fakegi_fragment_bare) &&
                        bench::pair("maho_waiting", maho_waiting, maho_bare) &&
                        bench::pair("idagra_titles", idagra_titles, idagra_bare);

}  // namespace
