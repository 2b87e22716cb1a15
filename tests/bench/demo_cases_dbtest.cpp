// The synthetic university at the benchmarks' size holds what a real personnel
// department holds: education in the codes the program reads, each kind of
// staff in its numbering range, and the uneven cases the lists and checks exist for.
#include <gtest/gtest.h>

#include <memory>

#include "bench/generator.h"
#include "frame/code_table_seed.h"
#include "frame/lookups.h"
#include "frame/seed_data.h"
#include "person/fihrist.h"
#include "person/person_views.h"
#include "platform/text/turkish.h"
#include "tests/support/test_db.h"

using testing_support::TestDb;

namespace {

// Active staff and leavers with their cadre titles and units, civil servants only.
constexpr const char* staff =
    "(SELECT SIC_NUM, KAD_UNV, KAD_ANA, UNV_TAR, ESK_KAD_UNV FROM fpkad WHERE SIC_NUM < 100000 UNION ALL "
    "SELECT SIC_NUM, KAD_UNV, KAD_ANA, UNV_TAR, ESK_KAD_UNV FROM fterk WHERE SIC_NUM < 100000)";
// The holders counted once per cadre, not once per row of the book.
constexpr const char* drifted =
    "SELECT COUNT(*) FROM fkad k LEFT JOIN (SELECT KAD_ANA, KAD_ALT, KAD_ABD, KAD_UNV, KAD_DER, COUNT(*) AS N FROM fpkad "
    "GROUP BY KAD_ANA, KAD_ALT, KAD_ABD, KAD_UNV, KAD_DER) f ON f.KAD_ANA = k.ANA_K AND f.KAD_ALT = k.ALT_K AND "
    "f.KAD_ABD = k.ABD_K AND f.KAD_UNV = k.UNV_KOD AND f.KAD_DER = k.KAD_DER WHERE k.KUL_SAY <> COALESCE(f.N, 0)";
// Scalar subquery for one numbering bound. Its %1 is the range's number in KOD2, not the staff
// subquery that %1 means in a case. The bound of range 1 ends the administrative numbers and
// starts the academic ones; the bound of range 2 ends those. Both are exclusive at the top.
constexpr const char* range_bound = "(SELECT DEG2 FROM kodlar WHERE PKOD = 1 AND KOD1 = 92 AND KOD2 = %1)";

class DemoUniversity : public ::testing::Test {
 protected:
  // One university of the benchmarks' size for the whole suite, made as bench/run makes it:
  // the shipped code table first, then the generator.
  static void SetUpTestSuite() {
    t_ = std::make_unique<TestDb>();
    // ASSERT leaves this function at once, so the generator does not start when seeding the code
    // table fails.
    ASSERT_TRUE(frame::seed_code_table(t_->db(), frame::code_table_seed_text()).ok());
    demo::GeneratorOptions o;
    o.staff_count = 20000;
    const demo::GeneratorResult r = demo::generate_university(t_->db(), o);
    ASSERT_EQ(r.code, 0) << r.error.toStdString();
    // The generation day comes from the options, not from the clock here, so "running today" in
    // the queries means the same day the generator worked with.
    today_ = o.today;
  }
  // Frees the database when the suite ends, rather than at the destruction of statics at program
  // exit.
  static void TearDownTestSuite() { t_.reset(); }
  static db::Database& db() { return t_->db(); }
  // Runs a query that yields one number. An empty result converts to 0, which would satisfy every
  // case wanting none, so the status code is checked as well and a failed query reports its own
  // SQL text.
  static qint64 count(const QString& sql, const db::Binds& binds = {}) {
    int code = 0;
    const qint64 n = db().value(sql, binds, &code).toLongLong();
    EXPECT_EQ(code, 0) << sql.toStdString();
    return n;
  }
  // Civil servants in fpkad only; guests are numbered from 100000. This is the base of the
  // percentages, so counting the guests would lower each share.
  static qint64 active() { return count(QStringLiteral("SELECT COUNT(*) FROM fpkad WHERE SIC_NUM < 100000")); }

  static std::unique_ptr<TestDb> t_;
  static QDate today_;
};
std::unique_ptr<TestDb> DemoUniversity::t_;
QDate DemoUniversity::today_;

// One expectation about the generated rows. The query must return a single count, and the text in
// what is printed when the count is not as wanted.
struct Case {
  const char* what;
  const char* sql;  // %1 is the staff of both cadre tables, %2 and %3 the bounds of ranges 1 and 2
  // none wants exactly 0 rows, some at least 1, and percent_of_active at least the given
  // percentage of active().
  enum { none, some, percent_of_active } expect;
  // Read only for percent_of_active, as a lower bound: 1 with 20,000 active staff needs 200 rows.
  // The default lets the other cases leave it out.
  double percent = 0;
};

// In these queries a smaller degree number is the higher degree. The last step is 4 in degree 1, 6
// in degree 2, 8 in degree 3 and 9 in the rest. With a post of degree 3 and ODE_DER also 3,
// ODE_KAD 8 is the last step, while 9 is past the ceiling and must not occur.
TEST_F(DemoUniversity, HoldsTheCasesOfARealDepartment) {
  // A rule is written as a count of the rows that break it and wants none; a situation that must
  // occur wants some or a share. The case of titles 108, 109 and 200 counts down from 3: were only
  // two of them held, 3 - 2 = 1 would fail it. In SQL a comparison with NULL is not true, so the
  // track dates need their IS NULL arm to count an empty ODE_TAR beside a filled KAZ_TAR.
  const Case cases[] = {
      // Education in the codes of list 1/2.
      {"an education code outside list 1/2",
       "SELECT COUNT(*) FROM fegi e WHERE NOT EXISTS (SELECT 1 FROM kodlar k WHERE k.PKOD = 1 AND k.KOD1 = 2 "
       "AND k.KOD2 = e.EGI_KOD AND k.KOD2 <> 0)",
       Case::none},
      {"a senior academic without a doctorate, speciality or art proficiency",
       "SELECT COUNT(*) FROM %1 x WHERE x.KAD_UNV BETWEEN 101 AND 103 AND NOT EXISTS (SELECT 1 FROM fegi e "
       "WHERE e.SIC_NUM = x.SIC_NUM AND e.EGI_KOD IN (13, 15, 16))",
       Case::none},
      {"a professor or associate professor without an associate professorship before the title",
       "SELECT COUNT(*) FROM %1 x WHERE x.KAD_UNV IN (101, 102) AND NOT EXISTS (SELECT 1 FROM fegi e "
       "WHERE e.SIC_NUM = x.SIC_NUM AND e.EGI_KOD = 17 AND e.BIT_TAR < x.UNV_TAR)",
       Case::none},
      {"an associate professorship of someone never an associate professor or professor",
       "SELECT COUNT(*) FROM fegi e WHERE e.EGI_KOD = 17 AND NOT EXISTS (SELECT 1 FROM %1 x WHERE "
       "x.SIC_NUM = e.SIC_NUM AND (x.KAD_UNV IN (101, 102) OR x.ESK_KAD_UNV IN (101, 102)))",
       Case::none},
      {"a medical degree or speciality outside the physicians and the medical faculty",
       "SELECT COUNT(*) FROM fegi e JOIN %1 x ON x.SIC_NUM = e.SIC_NUM WHERE e.EGI_KOD IN (11, 13) AND "
       "NOT (x.KAD_UNV IN (250, 251) OR (x.KAD_UNV < 200 AND x.KAD_ANA = 10))",
       Case::none},
      {"education still in progress", "SELECT COUNT(*) FROM fegi WHERE BIT_TAR IS NULL", Case::some},
      // Numbering ranges.
      {"a person at or above the last range",
       "SELECT COUNT(*) FROM (SELECT SIC_NUM FROM fpkad UNION ALL SELECT SIC_NUM FROM fterk) x WHERE x.SIC_NUM >= "
       "(SELECT MAX(DEG2) FROM kodlar WHERE PKOD = 1 AND KOD1 = 92)",
       Case::none},
      {"an academic outside the academic range",
       "SELECT COUNT(*) FROM %1 x WHERE x.KAD_UNV < 200 AND NOT (x.SIC_NUM >= %2 AND x.SIC_NUM < %3)", Case::none},
      {"administrative staff outside the administrative range",
       "SELECT COUNT(*) FROM %1 x WHERE x.KAD_UNV >= 200 AND x.SIC_NUM >= %2", Case::none},
      // Staff not at work, with the rows that go with their status.
      {"on unpaid leave", "SELECT COUNT(*) FROM fpkad WHERE CAL_KOD = 2", Case::percent_of_active, 1},
      {"in military service", "SELECT COUNT(*) FROM fpkad WHERE CAL_KOD = 3", Case::percent_of_active, 1},
      {"seconded", "SELECT COUNT(*) FROM fpkad WHERE CAL_KOD = 4", Case::percent_of_active, 1},
      {"suspended or abroad", "SELECT COUNT(*) FROM fpkad WHERE CAL_KOD IN (5, 6)", Case::some},
      {"on unpaid leave without a leave running today",
       "SELECT COUNT(*) FROM fpkad f WHERE f.CAL_KOD = 2 AND NOT EXISTS (SELECT 1 FROM fizin z WHERE "
       "z.SIC_NUM = f.SIC_NUM AND z.IZI_KOD = 6 AND z.BAS_TAR <= :today AND z.BIT_TAR >= :today2)",
       Case::none},
      {"in military service without a service running today",
       "SELECT COUNT(*) FROM fpkad f WHERE f.CAL_KOD = 3 AND NOT EXISTS (SELECT 1 FROM fask a WHERE "
       "a.SIC_NUM = f.SIC_NUM AND a.BAS_TAR <= :today AND a.BIT_TAR >= :today2)",
       Case::none},
      {"seconded or abroad and at work in the own unit",
       "SELECT COUNT(*) FROM fpkad WHERE CAL_KOD IN (4, 6) AND GOR_ANA = KAD_ANA AND GOR_ALT = KAD_ALT AND "
       "GOR_ABD = KAD_ABD",
       Case::none},
      {"persons with several unpaid leaves",
       "SELECT COUNT(*) FROM (SELECT SIC_NUM FROM fizin WHERE IZI_KOD = 6 GROUP BY SIC_NUM HAVING COUNT(*) > 1) x",
       Case::some},
      // Pay tracks.
      {"a track date apart from the others",
       "SELECT COUNT(*) FROM fpkad WHERE SIC_NUM < 100000 AND (EME_TAR <> KAZ_TAR OR ODE_TAR <> KAZ_TAR OR "
       "(ODE_TAR IS NULL AND KAZ_TAR IS NOT NULL))",
       Case::percent_of_active, 5},
      {"an empty track date", "SELECT COUNT(*) FROM fpkad WHERE SIC_NUM < 100000 AND ODE_TAR IS NULL", Case::some},
      {"an acquired right above the cadre degree", "SELECT COUNT(*) FROM fpkad WHERE KAZ_DER < KAD_DER", Case::some},
      {"a step above 4", "SELECT COUNT(*) FROM fpkad WHERE KAZ_KAD > 4 OR EME_KAD > 4 OR ODE_KAD > 4", Case::some},
      {"step 4 below degree 1", "SELECT COUNT(*) FROM fpkad WHERE ODE_KAD = 4 AND ODE_DER > 1", Case::some},
      {"all tracks waiting at the post's degree and its last step",
       "SELECT COUNT(*) FROM fpkad WHERE KAD_DER BETWEEN 2 AND 7 AND KAZ_DER = KAD_DER AND EME_DER = KAD_DER AND "
       "ODE_DER = KAD_DER AND KAZ_KAD = EME_KAD AND EME_KAD = ODE_KAD AND ODE_KAD = CASE KAD_DER WHEN 2 THEN 6 "
       "WHEN 3 THEN 8 ELSE 9 END",
       Case::some},
      {"a step past the ceiling of the post's degree",
       "SELECT COUNT(*) FROM fpkad WHERE ODE_DER = KAD_DER AND ODE_KAD > CASE ODE_DER WHEN 1 THEN 4 WHEN 2 THEN 6 "
       "WHEN 3 THEN 8 ELSE 9 END",
       Case::none},
      // Units, titles and the cadre book.
      {"sub-units of main unit 99", "SELECT COUNT(*) FROM fhiz WHERE ANA_H = 99 AND ALT_H <> 0", Case::some},
      {"a department above 90", "SELECT COUNT(*) FROM fhiz WHERE ABD_H > 90", Case::some},
      {"a listed department holding academic cadres",
       "SELECT COUNT(*) FROM fhiz h WHERE h.ST1 = 1 AND h.ABD_H <> 0 AND EXISTS (SELECT 1 FROM fkad k WHERE "
       "k.ANA_K = h.ANA_H AND k.ALT_K = h.ALT_H AND k.ABD_K = h.ABD_H AND k.UNV_KOD < 200)",
       Case::some},
      {"a title of 108, 109 and 200 without cadres or holders",
       "SELECT 3 - COUNT(DISTINCT f.KAD_UNV) FROM fpkad f JOIN fkad k ON k.UNV_KOD = f.KAD_UNV WHERE "
       "f.KAD_UNV IN (108, 109, 200)",
       Case::none},
      {"a title-103 cadre in degree 1 or 2", "SELECT COUNT(*) FROM fkad WHERE UNV_KOD = 103 AND KAD_DER <= 2",
       Case::some},
      {"an academic whose duty title is not the cadre's",
       "SELECT COUNT(*) FROM fpkad WHERE KAD_UNV < 200 AND GOR_UNV <> KAD_UNV", Case::some},
      {"a cadre-book row whose used count drifted from the holders", drifted, Case::some},
      // The registers a demonstration account opens.
      {"reserved numbers", "SELECT COUNT(*) FROM sicrez", Case::some},
      {"cadre snapshots", "SELECT COUNT(*) FROM ptpkad", Case::some},
      {"objectionable persons", "SELECT COUNT(*) FROM fsak", Case::some},
      {"hospital referrals", "SELECT COUNT(*) FROM psevk", Case::some},
      {"guest staff", "SELECT COUNT(*) FROM fpkad f JOIN pnk n ON n.SIC_NUM = f.SIC_NUM WHERE f.SIC_NUM >= 100000",
       Case::some},
      {"a reserved number a person holds",
       "SELECT COUNT(*) FROM sicrez s JOIN pnk n ON n.SIC_NUM = s.SIC_NUM", Case::none},
      // The edge rows every list must meet.
      {"a cadre of a title the title table lacks",
       "SELECT COUNT(*) FROM fpkad f WHERE NOT EXISTS (SELECT 1 FROM funv u WHERE u.UNV_KOD = f.KAD_UNV) AND EXISTS "
       "(SELECT 1 FROM fkad k WHERE k.UNV_KOD = f.KAD_UNV AND k.KUL_SAY = 1)",
       Case::some},
      {"a duty title 0", "SELECT COUNT(*) FROM fpkad WHERE GOR_UNV = 0", Case::some},
      {"an assistant professor with a doctorate and an education still in progress",
       "SELECT COUNT(*) FROM fpkad f WHERE f.KAD_UNV = 103 AND EXISTS (SELECT 1 FROM fegi e WHERE e.SIC_NUM = "
       "f.SIC_NUM AND e.EGI_KOD = 15 AND e.BIT_TAR IS NOT NULL) AND EXISTS (SELECT 1 FROM fegi e WHERE e.SIC_NUM = "
       "f.SIC_NUM AND e.BIT_TAR IS NULL)",
       Case::some},
      {"a departed academic with a doctorate and an education still in progress",
       "SELECT COUNT(*) FROM fterk f WHERE EXISTS (SELECT 1 FROM fegi e WHERE e.SIC_NUM = f.SIC_NUM AND "
       "e.EGI_KOD = 15 AND e.BIT_TAR IS NOT NULL) AND EXISTS (SELECT 1 FROM fegi e WHERE e.SIC_NUM = f.SIC_NUM "
       "AND e.BIT_TAR IS NULL)",
       Case::some},
      {"a leaver without degrees and steps",
       "SELECT COUNT(*) FROM fterk WHERE KAD_DER IS NULL AND EME_DER IS NULL AND KAZ_KAD IS NULL AND ODE_KAD IS NULL",
       Case::some},
      {"a buy-back of a billion old lira or more", "SELECT COUNT(*) FROM fborc WHERE TL >= 1000000000", Case::some},
      {"a six-digit registry number", "SELECT COUNT(*) FROM pnk WHERE SIC_NUM >= 100000", Case::some},
  };
  const double staff_now = double(active());
  // Stops before the cases when the staff is far below the 20,000 asked for. On a nearly empty
  // database the cases wanting none would pass without proving anything, and the shares would be
  // divided by almost nothing.
  ASSERT_GT(staff_now, 19000);
  const QString sql_staff = QString::fromLatin1(staff);
  // Fills the range number first, so the two texts hold no marker of their own when they go into a
  // case.
  const QString first = QString::fromLatin1(range_bound).arg(1), second = QString::fromLatin1(range_bound).arg(2);
  for (const Case& c : cases) {
    QString sql = QString::fromLatin1(c.sql);
    // replace() changes every occurrence and does nothing where a marker is absent, which suits
    // cases that use one, several or none of them. QString::arg would warn about a missing marker.
    sql.replace(QStringLiteral("%1"), sql_staff).replace(QStringLiteral("%2"), first).replace(QStringLiteral("%3"), second);
    db::Binds binds;
    // The same day is bound under two names, one for each place in the query. The test for
    // ":today" also matches ":today2", and both are bound together, so a case that uses one must
    // use the other.
    if (sql.contains(QStringLiteral(":today"))) binds = {{QStringLiteral(":today"), today_}, {QStringLiteral(":today2"), today_}};
    const qint64 n = count(sql, binds);
    // EXPECT rather than ASSERT, so one run reports every case that fails, each by its
    // description.
    switch (c.expect) {
      case Case::none: EXPECT_EQ(n, 0) << c.what; break;
      case Case::some: EXPECT_GT(n, 0) << c.what; break;
      // With 20,000 active staff, 1,000 rows give exactly 5 percent and pass a case that wants 5;
      // 999 give 4.995 and fail it.
      case Case::percent_of_active: EXPECT_GE(100.0 * double(n) / staff_now, c.percent) << c.what; break;
    }
  }
  // A drifted cadre book is the exception, not the rule.
  EXPECT_LT(count(QString::fromLatin1(drifted)) * 20, count(QStringLiteral("SELECT COUNT(*) FROM fkad")));
}

// Checks that some KAZ_TAR falls on a 29 February, that names are stored in capitals, and that
// more than 8 in 10 leave rows were entered by unit 99.
TEST_F(DemoUniversity, LeapDayAndCapitals) {
  db::Binds leap_days;
  QStringList marks;
  // Every fourth year from 1972 is a leap year up to 2096, so each QDate made here is valid; 2100
  // would not be.
  for (int y = 1972; y <= today_.year(); y += 4) {
    // One named marker for each year, :d1972, :d1976 and so on. The list of names goes into the IN
    // clause and the same name goes into the binds, which keeps the two in step.
    marks << QStringLiteral(":d%1").arg(y);
    leap_days.emplace_back(marks.back(), QDate(y, 2, 29));
  }
  EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM fpkad WHERE KAZ_TAR IN (%1)").arg(marks.join(u',')), leap_days), 0);
  // The finder asks for capitals: names are stored so.
  db::Cursor c = db().query(QStringLiteral("SELECT PER_ADI, SOY_ADI FROM pnk"));
  // rows shows that the loop really read the table. It ends at any status other than ok, so
  // without this count a read that stopped early would leave lower at 0 and pass.
  int rows = 0, lower = 0;
  while (c.next() == db::status::ok) {
    // A name is in capitals when turkish_upper gives it back unchanged. Both columns are tested,
    // so one row can add two to lower.
    ++rows;
    for (int i = 0; i < 2; ++i)
      if (const QString name = c.value(i).toString(); name != text::turkish_upper(name)) ++lower;
  }
  // More than the 20,000 civil servants, as pnk holds the guests too.
  EXPECT_GT(rows, 20000);
  EXPECT_EQ(lower, 0);
  // The department's own unit entered the leave rows, so its account may change them.
  EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM fizin WHERE FAK = 99")) * 10,
            count(QStringLiteral("SELECT COUNT(*) FROM fizin")) * 8);
}

TEST_F(DemoUniversity, TheDirectoryListsEveryPerson) {
  // Starts at -1, so the check for 0 passes only if fihrist_rows sets the code itself.
  int code = -1;
  const auto rows = person::fihrist_rows(db(), nullptr, person::fihrist_everybody, &code);
  EXPECT_EQ(code, 0);
  // A person dropped by a join, or listed twice, would make the two counts differ.
  EXPECT_EQ(qint64(rows.size()), count(QStringLiteral("SELECT COUNT(*) FROM pnk")));
}

TEST_F(DemoUniversity, DoctorsAndAssociateProfessorsShowAsSuch) {
  frame::LoginState state;
  state.user_main_unit = 99;
  state.user_sub_unit = 2;
  // A professor's view lists the doctorate and the associate professorship.
  const qint64 professor = count(QStringLiteral(
      "SELECT MIN(f.SIC_NUM) FROM fpkad f WHERE f.KAD_UNV = 101 AND EXISTS (SELECT 1 FROM fegi e WHERE "
      "e.SIC_NUM = f.SIC_NUM AND e.EGI_KOD = 15)"));
  // MIN over no rows is NULL and reads as 0, so this stops the test when no professor has a
  // doctorate row.
  ASSERT_GT(professor, 0);
  QStringList levels;
  for (const person::EducationLine& l : person::load_person_view(db(), state, professor, person::ViewKind::active).education)
    levels << l.MANA.trimmed();
  // The query above asked only for the doctorate. The associate professorship can be expected too,
  // because the cases want an earlier row of code 17 for every holder of title 101.
  EXPECT_TRUE(levels.contains(QStringLiteral("Doktora"))) << levels.join(u'|').toStdString();
  EXPECT_TRUE(levels.contains(QStringLiteral("Doçentlik"))) << levels.join(u'|').toStdString();
  // The title's " Dr." follows the rows of a medical degree, a speciality or a doctorate, every 40th person.
  std::map<qint64, bool> doctor;
  {
    // The block ends the cursor's life before the lookups below query the same database. Sorting
    // by SIC_NUM makes the sample the same on each run over the same rows.
    db::Cursor c = db().query(QStringLiteral(
        "SELECT f.SIC_NUM, CASE WHEN EXISTS (SELECT 1 FROM fegi e WHERE e.SIC_NUM = f.SIC_NUM AND e.EGI_KOD IN (11, 13, 15)) "
        "THEN 1 ELSE 0 END FROM fpkad f WHERE f.SIC_NUM < 100000 ORDER BY f.SIC_NUM"));
    // Takes rows 0, 40, 80 and so on, which makes 500 persons out of 20,000.
    for (int i = 0; c.next() == db::status::ok; ++i)
      if (i % 40 == 0) doctor[c.value(0).toLongLong()] = c.value(1).toInt() == 1;
  }
  frame::Lookups lookups(db());
  int doctors = 0;
  for (const auto& [sic, is_doctor] : doctor) {
    // Compares both ways: a missing " Dr." fails for a doctor, and a needless one fails for
    // anybody else.
    EXPECT_EQ(lookups.title_with_doctorate(sic).endsWith(QStringLiteral(" Dr.")), is_doctor) << sic;
    doctors += is_doctor ? 1 : 0;
  }
  // The sample must hold both kinds. If all were doctors, or none, a lookup that gave every title
  // the same ending would pass.
  EXPECT_GT(doctors, 0);
  EXPECT_LT(doctors, int(doctor.size()));
}

}  // namespace
