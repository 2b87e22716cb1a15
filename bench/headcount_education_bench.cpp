// The education reports over the whole university: egicin's and memeg's counts
// of the civil servants, ek10 over every academic title and unit, egisin with
// every main unit marked, each beside the same persons' and education rows
// read bare. Both sides give the persons (or staff and duty rows) read.
#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "frame/login_state.h"
#include "reports/headcount/education_classes.h"
#include "reports/headcount/education_rows.h"
#include "reports/headcount/egisin.h"
#include "reports/headcount/ek10.h"
#include "schema/catalogue.h"

namespace {

// Registers four timing pairs through the initialisers of the namespace constants, which run from
// top to bottom. The setup lambda asks for the clerk whose code lists egicin, ek10 and egisin hand
// to their reports. In each pair the typed function runs the report, and the bare one reads the
// person rows and then the education rows by plain statements. The bare education read goes
// uncounted, since the pairs compare persons, or staff and duty rows for egisin.
const bool lists_loaded = bench::setup("headcount/", [](db::Database& db) { bench::university_clerk(db); });

const frame::CodeLists* lists(db::Database& db) { return bench::university_clerk(db).code_lists.get(); }

// The civil servants with their identity, then their education rows.
qint64 servants_bare(db::Database& db, bool working_only) {
  // Both bounds are strict, so with :lo 200 and :hi 300 the whole numbers 201 to 299 pass. The
  // same text serves the person read and the education subquery, so it may use only the alias p.
  const QString where = working_only ? QStringLiteral("p.KAD_UNV > :lo AND p.KAD_UNV < :hi AND p.CAL_KOD = :cal")
                                     : QStringLiteral("p.KAD_UNV > :lo AND p.KAD_UNV < :hi");
  db::Binds binds{{QStringLiteral(":lo"), 200}, {QStringLiteral(":hi"), 300}};
  // :cal is bound only when the condition names it, which keeps binds and placeholders in step.
  if (working_only) binds.push_back({QStringLiteral(":cal"), 1});
  const qint64 persons = bench::bare(
      db,
      QStringLiteral("SELECT p.SIC_NUM, p.KAD_UNV, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, n.SIC_NUM, n.CIN_KOD, n.PER_ADI, "
                     "n.SOY_ADI FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE %3 ORDER BY p.KAD_UNV, p.SIC_NUM")
          .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), where),
      binds);
  bench::bare(db,
              headcount::education_statement(
                  db, QStringLiteral("SELECT p.SIC_NUM FROM %1 p WHERE %2").arg(db.table_ref(schema::Fpkad::def()), where)),
              binds);
  return persons;
}

qint64 egicin_typed(db::Database& db) {
  const headcount::EgicinCount c = headcount::egicin_count(db, lists(db));
  return qint64(c.counted.size() + c.missing.size());
}
// egicin is set against the rows with CAL_KOD 1, while memeg below takes the same title range
// whatever its CAL_KOD.
qint64 egicin_bare(db::Database& db) { return servants_bare(db, true); }
const bool egicin = bench::pair("headcount/egicin", egicin_typed, egicin_bare);

qint64 memeg_typed(db::Database& db) {
  const headcount::MemegCount m = headcount::memeg_count(db);
  // The typed side also lays out the pages and draws picture 0, which has no counterpart in the
  // bare read.
  headcount::memeg_pages(m.table, QDate(2025, 1, 15)).picture(0);
  return m.read;
}
qint64 memeg_bare(db::Database& db) { return servants_bare(db, false); }
const bool memeg = bench::pair("headcount/memeg", memeg_typed, memeg_bare);

headcount::Ek10Filter every_academic() {
  headcount::Ek10Filter f;
  f.status = 0;
  f.unit_low = 0;
  f.unit_high = 999;
  f.title_low = 101;
  f.title_high = 199;
  return f;
}

qint64 ek10_typed(db::Database& db) { return qint64(headcount::ek10_rows(db, lists(db), every_academic()).size()); }
qint64 ek10_bare(db::Database& db) {
  db::Binds binds;
  const qint64 persons = bench::bare(db, headcount::ek10_persons_statement(db, every_academic(), &binds), binds);
  // The binds filled for the person statement are used again here, so the placeholder names must
  // stay the same in both. Taking 1 off the low bound and adding 1 to the high one makes the
  // strict tests inclusive: with :tl at 101 the test is KAD_UNV > 100, which keeps 101.
  bench::bare(db,
              headcount::education_statement(
                  db, QStringLiteral("SELECT p.SIC_NUM FROM %1 p JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE p.KAD_ANA > :ul - 1 "
                                     "AND p.KAD_ANA < :uh + 1 AND p.KAD_UNV > :tl - 1 AND p.KAD_UNV < :th + 1")
                          .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()))),
              binds);
  return persons;
}
const bool ek10 = bench::pair("headcount/ek10", ek10_typed, ek10_bare);

std::vector<int> every_unit(db::Database& db) {
  std::vector<int> out;
  const frame::CodeList& q = lists(db)->main_unit_flag_queue;
  // Values are taken in list order and duplicates are kept; an empty list gives an empty
  // selection.
  for (int r = 0; r < q.size(); ++r) out.push_back(int(q.number(r, QStringLiteral("ANA_H"))));
  return out;
}

// A fixed day instead of the clock's, used by both sides, so that runs on different days ask for
// the same dates.
const QDate today(2025, 1, 15);

qint64 egisin_typed(db::Database& db) {
  return headcount::egisin_rows(db, lists(db), every_unit(db), QStringLiteral("SH"), today).read;
}
qint64 egisin_bare(db::Database& db) {
  const db::Binds days{{QStringLiteral(":t1"), today}, {QStringLiteral(":t2"), today}};
  // The duty and person statements share the two dates but each needs one more bind, so each
  // starts from its own copy of days.
  db::Binds duty = days;
  duty.push_back({QStringLiteral(":snf"), QStringLiteral("SH")});
  db::Binds persons = days;
  persons.push_back({QStringLiteral(":uni"), 1});
  qint64 rows = bench::bare(db, headcount::egisin_staff_statement(db), {{QStringLiteral(":uni"), 1}});
  rows += bench::bare(db, headcount::egisin_duty_statement(db), duty);
  bench::bare(db, headcount::education_statement(db, headcount::egisin_persons_subquery(db)), persons);
  return rows;
}
const bool egisin = bench::pair("headcount/egisin", egisin_typed, egisin_bare);

}  // namespace
