// The education lists over the whole university: gen7 with every education
// row of every unit and title, gen8 for the commonest education level, gen15
// over all units and ogrhiz on its opening ranges, each beside the same
// statements read bare. Both sides give the rows the list is made of.
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "frame/education_levels.h"
#include "reports/headcount/education_lists.h"
#include "reports/headcount/ogrhiz.h"

namespace {

// Registers four list reports beside bare reads of their staff, education and further rows. Small
// builders make one StaffChoice per report, and staff_condition turns it into the WHERE text and
// binds of each bare statement, so a report's bare reads all select the same staff. The setup
// finds the commonest education level and leaves it here for both sides of gen8, so it has to run
// before they do. The value stays 0 when fegi has no rows, and education_sql takes 0 as no level
// filter.
int commonest_level = 0;

const bool found = bench::setup("headcount/", [](db::Database& db) {
  bench::university_clerk(db);
  // The second sort key settles ties: if codes 5 and 7 both have 40 rows, 5 comes first and is
  // taken. Without it the level could change from run to run.
  db::Cursor c = db.query(QStringLiteral("SELECT EGI_KOD FROM fegi GROUP BY EGI_KOD ORDER BY COUNT(*) DESC, EGI_KOD"));
  if (c.next() == 0) commonest_level = int(c.int_at(0));
});

const frame::CodeLists* lists(db::Database& db) { return bench::university_clerk(db).code_lists.get(); }

// The widest ranges, on campus 1; fields not set here keep their defaults. working_on_duty starts
// from this choice, so a change here moves gen7, gen8 and gen15 together.
headcount::StaffChoice everything() {
  headcount::StaffChoice c;
  c.unit_low = 0;
  c.unit_high = 999;
  c.title_low = 0;
  c.title_high = 9999;
  c.campus = 1;
  return c;
}

// The cadre rows with the identity rows, as the lists read them.
QString staff_sql(const headcount::StaffChoice& c, db::Binds& binds, const QString& order) {
  // staff_condition adds its binds to the caller's list while it writes the condition, and the
  // statements it is used in give fpkad the alias p. The LEFT JOIN keeps cadre rows that have no
  // identity row.
  return QStringLiteral(
             "SELECT p.SIC_NUM, p.KAD_DER, p.KAD_UNV, p.GOR_UNV, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.GOR_ANA, p.GOR_ALT, "
             "p.GOR_ABD, p.MEM_TAR, p.UNI_TAR, p.ODE_TAR, p.SIG_GUN, p.SIG_AY, p.SIG_YIL, n.SIC_NUM, n.PER_ADI, "
             "n.SOY_ADI, n.TC_NUM, n.CIN_KOD, n.DOG_TAR FROM fpkad p LEFT JOIN pnk n ON n.SIC_NUM = p.SIC_NUM WHERE ") +
         headcount::staff_condition(c, binds) + QStringLiteral(" ORDER BY ") + order;
}

QString education_sql(const headcount::StaffChoice& c, db::Binds& binds, int level) {
  QString sql = QStringLiteral(
                    "SELECT f.SIC_NUM, f.EGI_KOD, f.BIT_TAR, f.OKU_ADI, f.FAK_ADI, f.BOL_ADI FROM fegi f "
                    "JOIN fpkad p ON p.SIC_NUM = f.SIC_NUM WHERE ") +
                headcount::staff_condition(c, binds);
  // The level condition and its bind are added together or not at all; a placeholder without its
  // value would break the statement.
  if (level != 0) {
    sql += QStringLiteral(" AND f.EGI_KOD = :lvl");
    binds.emplace_back(QStringLiteral(":lvl"), level);
  }
  // SIC_NUM leads the order because bare_persons counts a person at each change of the first
  // column.
  return sql + QStringLiteral(" ORDER BY f.SIC_NUM, ") + frame::education::graduation_order(QStringLiteral("f"));
}

qint64 bare_of(db::Database& db, const std::function<QString(db::Binds&)>& make) {
  db::Binds binds;
  // The statement is made in a step of its own because make also fills the binds, which must be
  // complete before they are passed on.
  const QString sql = make(binds);
  return bench::bare(db, sql, binds);
}

// The persons of a statement ordered by them: every value touched, a person counted once.
qint64 bare_persons(db::Database& db, const QString& sql, const db::Binds& binds) {
  QSqlQuery q(db.sql());
  // Set before exec, as Qt requires; the rows are then stepped through once and need not be kept
  // for going back.
  q.setForwardOnly(true);
  q.prepare(sql);
  for (const auto& [name, value] : binds) q.bindValue(name, db.to_engine(value));
  q.exec();
  const int n = q.record().count();
  qint64 persons = 0, valid = 0;
  QVariant last;
  while (q.next()) {
    // Every value is fetched and tested, so the cost of reading the columns is part of the time;
    // DoNotOptimize below keeps the compiler from dropping this work.
    for (int i = 0; i < n; ++i) valid += q.value(i).isNull() ? 0 : 1;
    // Compares with the row before only: 7, 7, 9 gives 2 persons, but an unsorted 7, 9, 7 would
    // give 3. The first row always differs from the empty QVariant when its number is not null.
    if (q.value(0) != last) ++persons;
    last = q.value(0);
  }
  benchmark::DoNotOptimize(valid);
  return persons;
}

const QString by_cadre_unit = QStringLiteral("p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.KAD_UNV, p.KAD_DER, p.SIC_NUM");

qint64 gen7_typed(db::Database& db) { return qint64(headcount::gen7_rows(db, lists(db), everything(), true).size()); }

qint64 gen7_bare(db::Database& db) {
  bare_of(db, [](db::Binds& b) { return staff_sql(everything(), b, by_cadre_unit); });
  return bare_of(db, [](db::Binds& b) { return education_sql(everything(), b, 0); });
}

headcount::Gen8Choice commonest() {
  headcount::Gen8Choice c;
  c.staff = everything();
  // Read at the time of the call, not when the pair is registered, so the level found by the setup
  // is the one used.
  c.level = commonest_level;
  return c;
}

qint64 gen8_typed(db::Database& db) { return qint64(headcount::gen8_rows(db, lists(db), commonest()).size()); }

qint64 gen8_bare(db::Database& db) {
  bare_of(db, [](db::Binds& b) { return staff_sql(everything(), b, by_cadre_unit); });
  db::Binds binds;
  const QString sql = education_sql(everything(), binds, commonest_level);
  // Persons are counted instead of rows, since one person may have several education rows of the
  // same level.
  return bare_persons(db, sql, binds);
}

headcount::StaffChoice working_on_duty() {
  headcount::StaffChoice c = everything();
  c.duty_units = c.duty_titles = true;
  c.status = 1;
  return c;
}

qint64 gen15_typed(db::Database& db) {
  return qint64(headcount::gen15_rows(db, lists(db), working_on_duty(), 0).size());
}

qint64 gen15_bare(db::Database& db) {
  // Only this first read gives the count; the education and fpbd reads that follow add their time
  // but not their rows. The order goes by the GOR columns, in line with the duty flags of the
  // choice.
  const qint64 staff = bare_of(db, [](db::Binds& b) {
    return staff_sql(working_on_duty(), b, QStringLiteral("p.GOR_ANA, p.GOR_ALT, p.GOR_ABD, p.GOR_UNV, p.SIC_NUM"));
  });
  bare_of(db, [](db::Binds& b) { return education_sql(working_on_duty(), b, 0); });
  // The LEFT JOIN on all four unit keys keeps fpbd rows that have no matching fbd row.
  bare_of(db, [](db::Binds& b) {
    return QStringLiteral(
               "SELECT b.SIC_NUM, b.BAS_TAR, b.BIT_TAR, d.ANA_H, d.HIZ_ADI FROM fpbd b JOIN fpkad p ON p.SIC_NUM = "
               "b.SIC_NUM LEFT JOIN fbd d ON d.ANA_H = b.ANA_H AND d.ALT_H = b.ALT_H AND d.ABD_H = b.ABD_H AND "
               "d.BD_H = b.BD_H WHERE ") +
           headcount::staff_condition(working_on_duty(), b) +
           QStringLiteral(" ORDER BY b.SIC_NUM, CASE WHEN b.BAS_TAR IS NULL THEN 0 ELSE 1 END, b.BAS_TAR NULLS FIRST");
  });
  return staff;
}

headcount::StaffChoice opening_ranges() {
  // The ranges come from a default-made OgrhizChoice, so a changed default carries over to the
  // bare side. Campus and status keep StaffChoice's own defaults, unlike in everything().
  const headcount::OgrhizChoice o;
  headcount::StaffChoice c;
  c.unit_low = o.unit_low;
  c.unit_high = o.unit_high;
  c.title_low = o.title_low;
  c.title_high = o.title_high;
  c.duty_units = c.duty_titles = true;
  return c;
}

qint64 ogrhiz_typed(db::Database& db) {
  return qint64(headcount::ogrhiz_rows(db, lists(db), 1, {}, QDate(2025, 1, 15)).size());
}

qint64 ogrhiz_bare(db::Database& db) {
  const qint64 staff = bare_of(db, [](db::Binds& b) { return staff_sql(opening_ranges(), b, QStringLiteral("p.SIC_NUM")); });
  bare_of(db, [](db::Binds& b) { return education_sql(opening_ranges(), b, 0); });
  bare_of(db, [](db::Binds& b) {
    return QStringLiteral(
               "SELECT b.SIC_NUM, b.BOR_KOD, b.GUN, b.AY, b.YIL FROM fborc b JOIN fpkad p ON p.SIC_NUM = b.SIC_NUM "
               "WHERE ") +
           headcount::staff_condition(opening_ranges(), b);
  });
  return staff;
}

// Four separate constants, so each pair is registered whatever the call before it returned.
const bool gen7 = bench::pair("headcount/gen7_every_education", gen7_typed, gen7_bare);
const bool gen8 = bench::pair("headcount/gen8_commonest_level", gen8_typed, gen8_bare);
const bool gen15 = bench::pair("headcount/gen15_all_units", gen15_typed, gen15_bare);
const bool ogrhiz = bench::pair("headcount/ogrhiz_opening", ogrhiz_typed, ogrhiz_bare);

}  // namespace
