/*
 * Runs the university generator on small fresh databases with a fixed day, and checks that its
 * rows are repeatable and agree with each other. Each test makes its own database through
 * options() and generate(), then counts the rows that break a rule and expects zero, often beside
 * a check that the table has rows at all. Repeatability is tested by hashing whole tables in a
 * fixed order. Other tests cover identity numbers, the cadre book and its ledger, sequences,
 * portraits and the refusal to fill a database twice.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <set>

#include "bench/demo_photos.h"
#include "bench/generator.h"
#include "schema/catalogue.h"
#include "tests/support/test_db.h"

using testing_support::TestDb;

namespace {

// The day is fixed so that the rows do not change with the date of the run. The check for dates
// after the generation day binds the same 1 March 2024, so the two must change together.
demo::GeneratorOptions options(std::uint64_t seed, int staff = 150) {
  demo::GeneratorOptions o;
  o.seed = seed;
  o.staff_count = staff;
  o.today = QDate(2024, 3, 1);
  return o;
}

// A helper of its own because ASSERT needs a function returning void. A failure leaves only this
// helper; the calling test goes on to its next line.
void generate(db::Database& db, const demo::GeneratorOptions& o) {
  demo::GeneratorResult r = demo::generate_university(db, o);
  ASSERT_EQ(r.code, 0) << r.error.toStdString();
}

// Every value of every row, in key order, as the catalogue reads it back.
QByteArray digest(db::Database& db, const db::TableDef& t, const QString& order) {
  QCryptographicHash h(QCryptographicHash::Sha256);
  // The hash depends on the order of the rows, so the sort must be fixed by the caller; tables
  // with the same rows in another order would give another digest.
  db::Cursor c = db.select(t, QStringLiteral("ORDER BY ") + order);
  db::Record r;
  // A separator follows each value, so that moving text between neighbours changes the hash: "ab",
  // "c" and "a", "bc" would otherwise both feed in "abc".
  while (c.next(r) == db::status::ok)
    for (const QVariant& v : r.values) h.addData((v.toString() + QChar(0x1f)).toUtf8());
  return h.result().toHex();
}

// For queries that return one number. A MAX over an empty table is NULL and reads as 0.
qint64 count(db::Database& db, const char* sql) { return db.value(QString::fromLatin1(sql)).toLongLong(); }

// A table and the columns to sort it by for digest(). Rows that tie on these columns may come back
// in either order, so the columns should tell apart rows that differ.
struct Keyed {
  const db::TableDef* def;
  const char* order;
};

const Keyed tables[] = {
    {&schema::Pnk::def(), "SIC_NUM"},
    {&schema::Fpkad::def(), "SIC_NUM"},
    {&schema::Fterk::def(), "SIC_NUM"},
    {&schema::Fegi::def(), "SIC_NUM, BIT_TAR"},
    {&schema::Fask::def(), "SIC_NUM"},
    {&schema::Fsb::def(), "SIC_NUM, BAS_TAR"},
    {&schema::Fborc::def(), "SIC_NUM, BOR_KOD, BAS_TAR"},
    {&schema::Fizin::def(), "SIC_NUM, BAS_TAR, IZI_KOD"},
    {&schema::Fist::def(), "SIC_NUM, BAS_TAR"},
    {&schema::Fkad::def(), "ANA_K, ALT_K, ABD_K, UNV_KOD, KAD_DER"},
    {&schema::Pdef::def(), "KTS"},
    {&schema::Fhiz::def(), "ANA_H, ALT_H, ABD_H"},
};

// Databases a and b share seed 7 and must match in every listed table; the third has seed 8 and
// must differ in pnk, which shows that the seed is really used.
TEST(Generator, SameSeedAndSizeGiveTheSameRows) {
  TestDb a, b, other;
  generate(a.db(), options(7));
  generate(b.db(), options(7));
  generate(other.db(), options(8));
  for (const Keyed& t : tables)
    EXPECT_EQ(digest(a.db(), *t.def, QString::fromLatin1(t.order)), digest(b.db(), *t.def, QString::fromLatin1(t.order)))
        << t.def->name.toStdString();
  EXPECT_NE(digest(a.db(), schema::Pnk::def(), "SIC_NUM"), digest(other.db(), schema::Pnk::def(), "SIC_NUM"));
  // staff_count is the exact number of civil servants in fpkad; guests come on top of it.
  EXPECT_EQ(count(a.db(), "SELECT COUNT(*) FROM fpkad WHERE SIC_NUM < 100000"), 150);
}

// Recomputes both check digits of each identity number. With 100000001 as the first nine digits,
// the odd places add up to 2 and the even ones to 0, so the tenth digit is 2 * 7 - 0 = 14, modulo
// 10 = 4. The first ten digits then add up to 6, which is the eleventh.
TEST(Generator, IdentityNumbersAreValidAndUnique) {
  TestDb t;
  generate(t.db(), options(3));
  std::set<QString> seen;
  int rows = 0;
  db::Cursor c = t->query(QStringLiteral("SELECT TC_NUM FROM pnk"));
  while (c.next() == db::status::ok) {
    const QString tc = c.value(0).toString();
    ++rows;
    // Must stop the test here, as the loop below reads exactly eleven characters.
    ASSERT_EQ(tc.size(), 11) << tc.toStdString();
    int d[11];
    for (int i = 0; i < 11; ++i) {
      // digitValue() gives -1 for a character that is no digit, which would spoil the sums.
      ASSERT_TRUE(tc[i].isDigit()) << tc.toStdString();
      d[i] = tc[i].digitValue();
    }
    EXPECT_NE(d[0], 0) << tc.toStdString();
    // Odd and even count places from 1, so d[0] is in an odd place. d[9] and d[10] are the check
    // digits and belong to neither sum.
    const int odd = d[0] + d[2] + d[4] + d[6] + d[8], even = d[1] + d[3] + d[5] + d[7];
    // The remainder in C++ keeps the sign of the dividend. With odd 1 and even 36 the difference
    // is -29 and the remainder -9; adding 10 and reducing again gives 1.
    EXPECT_EQ(((odd * 7 - even) % 10 + 10) % 10, d[9]) << tc.toStdString();
    int sum = 0;
    // The tenth digit is part of this sum, so the eleventh covers the other check digit as well.
    for (int i = 0; i < 10; ++i) sum += d[i];
    EXPECT_EQ(sum % 10, d[10]) << tc.toStdString();
    seen.insert(tc);
  }
  EXPECT_GT(rows, 150);
  // The set keeps one copy of each number, so equal sizes mean that no two persons share one.
  EXPECT_EQ(int(seen.size()), rows);
  // The cadre records carry the identity number of their person.
  EXPECT_EQ(count(t.db(), "SELECT COUNT(*) FROM fpkad f JOIN pnk p ON p.SIC_NUM = f.SIC_NUM "
                          "WHERE p.TC_NUM <> f.TC_NUM"),
            0);
}

// Compares three records of the same facts: the holders in fpkad, the counts in the cadre book
// fkad, and the single positions in pdef. A cadre is identified by five columns, the three unit
// codes, title and degree, and each join must use all five.
TEST(Generator, CadreCountsAndLedgerMatchTheHolders) {
  TestDb t;
  generate(t.db(), options(5, 400));
  db::Database& db = t.db();
  // Every civil servant holds a cadre of the book; guests from 100000 hold none.
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM fpkad f WHERE f.SIC_NUM < 100000 AND NOT EXISTS (SELECT 1 FROM fkad k "
                      "WHERE k.ANA_K = f.KAD_ANA AND k.ALT_K = f.KAD_ALT AND k.ABD_K = f.KAD_ABD AND k.UNV_KOD = f.KAD_UNV "
                      "AND k.KAD_DER = f.KAD_DER)"),
            0);
  // The used counts drifted from the holders by one in a few rows of the book only.
  const qint64 drifted = count(db, "SELECT COUNT(*) FROM fkad k WHERE k.KUL_SAY <> (SELECT COUNT(*) FROM fpkad f WHERE "
                                   "k.ANA_K = f.KAD_ANA AND k.ALT_K = f.KAD_ALT AND k.ABD_K = f.KAD_ABD AND "
                                   "k.UNV_KOD = f.KAD_UNV AND k.KAD_DER = f.KAD_DER)");
  // Fewer than one row in 20, written as a product to stay in whole numbers. Of 300 book rows 14
  // may have drifted, as 280 < 300, but not 15.
  EXPECT_LT(drifted * 20, count(db, "SELECT COUNT(*) FROM fkad"));
  // With 5 holders the book may say 4, 5 or 6.
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM fkad k WHERE ABS(k.KUL_SAY - (SELECT COUNT(*) FROM fpkad f WHERE "
                      "k.ANA_K = f.KAD_ANA AND k.ALT_K = f.KAD_ALT AND k.ABD_K = f.KAD_ABD AND k.UNV_KOD = f.KAD_UNV "
                      "AND k.KAD_DER = f.KAD_DER)) > 1"),
            0);
  // Unlike KUL_SAY, the MD35 count may not drift: it must equal the number of holders whose own
  // MD35 is 1.
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM fkad k WHERE k.MD35 <> (SELECT COUNT(*) FROM fpkad f WHERE "
                      "k.ANA_K = f.KAD_ANA AND k.ALT_K = f.KAD_ALT AND k.ABD_K = f.KAD_ABD AND k.UNV_KOD = f.KAD_UNV "
                      "AND k.KAD_DER = f.KAD_DER AND f.MD35 = 1)"),
            0);
  // Allocated equals used plus free in every row, the drifted ones included: 5 allocated with 3
  // used leaves 2 free.
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM fkad WHERE SER_SAY <> KUL_SAY + BOS_SAY OR BOS_SAY < 0"), 0);
  // The join gives a holder one row for each matching book row. Each holder is known from above to
  // match at least one, so a total of exactly 400 shows that the book does not list a held cadre
  // twice.
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM fpkad f JOIN fkad k ON k.ANA_K = f.KAD_ANA AND k.ALT_K = f.KAD_ALT AND "
                      "k.ABD_K = f.KAD_ABD AND k.UNV_KOD = f.KAD_UNV AND k.KAD_DER = f.KAD_DER"),
            400);
  // The ledger numbers every allocated position and puts each holder on one of his cadre.
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM fkad k WHERE k.SER_SAY <> (SELECT COUNT(*) FROM pdef d WHERE "
                      "d.ANA_K = k.ANA_K AND d.ALT_K = k.ALT_K AND d.ABD_K = k.ABD_K AND d.UNV_KOD = k.UNV_KOD "
                      "AND d.KAD_DER = k.KAD_DER)"),
            0);
  // Counting the positions and comparing with 1 catches a holder without a position as well as one
  // with two.
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM fpkad f WHERE f.SIC_NUM < 100000 AND (SELECT COUNT(*) FROM pdef d WHERE d.SIC_NUM = f.SIC_NUM "
                      "AND d.ANA_K = f.KAD_ANA AND d.ALT_K = f.KAD_ALT AND d.ABD_K = f.KAD_ABD "
                      "AND d.UNV_KOD = f.KAD_UNV AND d.KAD_DER = f.KAD_DER) <> 1"),
            0);
  // SIC_NUM 0 marks a position without a holder. The 400 civil servants take one each, so this
  // total leaves none for anybody else.
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM pdef WHERE SIC_NUM <> 0"), 400);
  // The free cadres of the latest date add up to the allocated cadres of each title and degree.
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM fser s WHERE s.TARIH = (SELECT MAX(TARIH) FROM fser) AND s.SER_SAY <> "
                      "(SELECT SUM(k.SER_SAY) FROM fkad k WHERE k.UNV_KOD = s.UNV_KOD AND k.KAD_DER = s.KAD_DER)"),
            0);
}

TEST(Generator, RowsBelongToPlausiblePersons) {
  TestDb t;
  generate(t.db(), options(11, 300));
  db::Database& db = t.db();
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM pnk WHERE SIC_NUM <= 0 OR SIC_NUM >= (SELECT MAX(DEG2) FROM kodlar WHERE "
                      "PKOD = 1 AND KOD1 = 92)"),
            0);
  // Nobody is active and departed at once, so a person's cadre record is in one table only.
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM fpkad f JOIN fterk t ON t.SIC_NUM = f.SIC_NUM"), 0);
  // Without leavers the next check, that each has a row in fayri, would pass on an empty table.
  EXPECT_GT(count(db, "SELECT COUNT(*) FROM fterk"), 0);
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM fterk t WHERE NOT EXISTS (SELECT 1 FROM fayri a WHERE a.SIC_NUM = t.SIC_NUM)"),
            0);
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM fask a JOIN pnk p ON p.SIC_NUM = a.SIC_NUM WHERE p.CIN_KOD <> 1"), 0);
  EXPECT_GT(count(db, "SELECT COUNT(*) FROM fask"), 0);
  EXPECT_GT(count(db, "SELECT COUNT(*) FROM psak"), 0);
  for (const char* sql : {"SELECT COUNT(*) FROM fegi x WHERE NOT EXISTS (SELECT 1 FROM pnk p WHERE p.SIC_NUM = x.SIC_NUM)",
                          "SELECT COUNT(*) FROM fsb x WHERE NOT EXISTS (SELECT 1 FROM pnk p WHERE p.SIC_NUM = x.SIC_NUM)",
                          "SELECT COUNT(*) FROM fizin x WHERE NOT EXISTS (SELECT 1 FROM pnk p WHERE p.SIC_NUM = x.SIC_NUM)",
                          "SELECT COUNT(*) FROM fborc x WHERE NOT EXISTS (SELECT 1 FROM pnk p WHERE p.SIC_NUM = x.SIC_NUM)",
                          "SELECT COUNT(*) FROM psak x WHERE NOT EXISTS (SELECT 1 FROM pnk p WHERE p.SIC_NUM = x.SIC_NUM)"})
    EXPECT_EQ(count(db, sql), 0) << sql;
  // Periods end after they start, and nothing lies after the generation's day but the
  // unpaid leave of those on it now.
  for (const char* table : {"fegi", "fsb", "fborc", "fizin", "fist"}) {
    const bool leave = QLatin1String(table) == QLatin1String("fizin");
    // %2 stands right after :d, and its text is empty or begins with a space, so the bind name
    // stays :d. The exemption applies to the future end date only; a leave that ends before it
    // starts is still counted. An open period has a NULL end, for which neither comparison is
    // true. The two-argument arg() fills both markers in one pass.
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 x WHERE x.BIT_TAR < x.BAS_TAR OR (x.BIT_TAR > :d%2)")
                            .arg(QLatin1String(table),
                                 leave ? QStringLiteral(" AND NOT (x.IZI_KOD = 6 AND EXISTS (SELECT 1 FROM fpkad f WHERE "
                                                        "f.SIC_NUM = x.SIC_NUM AND f.CAL_KOD = 2))")
                                       : QString());
    EXPECT_EQ(db.value(sql, {{QStringLiteral(":d"), QDate(2024, 3, 1)}}).toLongLong(), 0) << table;
  }
  // Unit and title codes of the cadre records exist, but in the two edge rows: a title the
  // title table lacks, and a duty title 0.
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM fpkad f WHERE NOT EXISTS (SELECT 1 FROM fhiz h WHERE h.ANA_H = f.GOR_ANA "
                      "AND h.ALT_H = f.GOR_ALT AND h.ABD_H = f.GOR_ABD)"),
            0);
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM fpkad f WHERE NOT EXISTS (SELECT 1 FROM funv u WHERE u.UNV_KOD = f.GOR_UNV)"), 2);
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM fpkad f WHERE f.GOR_UNV = 0"), 1);
  // A later number from a sequence never repeats a generated row number.
  EXPECT_GT(db.next_sequence_value(QStringLiteral("SICSATNUM")), count(db, "SELECT MAX(KTS) FROM pdef"));
  EXPECT_GT(db.next_sequence_value(QStringLiteral("FEGISATNUM")), count(db, "SELECT MAX(SAT_NUM) FROM fegi"));
}

// Each listed table must have at least one row. The second list of queries wants zero: accounts
// and initials without an active person, messages whose number and identity do not match one
// person, and account names used twice.
TEST(Generator, FillsTheTablesOfEveryBuiltScreen) {
  TestDb t;
  generate(t.db(), options(5, 300));
  db::Database& db = t.db();
  for (const char* table : {"pekgos", "pude", "kadtlp", "eusr", "pprf", "pog", "memmaas", "m_sabit", "fidgor",
                            "pgor13b", "fser", "pdef", "grv", "grvkis", "prv", "fgor"}) {
    // The table is found in the schema catalogue and named in the SQL through table_ref. The
    // ASSERT below comes before the pointer is followed.
    const db::TableDef* def = schema::find_table(QString::fromLatin1(table));
    ASSERT_NE(def, nullptr) << table;
    EXPECT_GT(db.value(QStringLiteral("SELECT COUNT(*) FROM ") + db.table_ref(*def)).toLongLong(), 0) << table;
  }
  // Accounts, initials and messages belong to active staff; the outbox has rows still waiting.
  for (const char* sql : {"SELECT COUNT(*) FROM eusr x WHERE NOT EXISTS (SELECT 1 FROM fpkad p WHERE p.SIC_NUM = x.SIC_NUM)",
                          "SELECT COUNT(*) FROM pprf x WHERE NOT EXISTS (SELECT 1 FROM fpkad p WHERE p.SIC_NUM = x.SIC_NUM)",
                          "SELECT COUNT(*) FROM pog x WHERE NOT EXISTS (SELECT 1 FROM pnk p WHERE p.SIC_NUM = x.SIC_NUM "
                          "AND p.TC_NUM = x.TC_NUM)",
                          "SELECT COUNT(*) FROM (SELECT AD FROM eusr GROUP BY AD HAVING COUNT(*) > 1) d"})
    EXPECT_EQ(count(db, sql), 0) << sql;
  EXPECT_GT(count(db, "SELECT COUNT(*) FROM pog WHERE KONTROL = 'I:0@H:0@'"), 0);
  EXPECT_GT(db.next_sequence_value(QStringLiteral("POGSATNUM")), count(db, "SELECT MAX(SATNUM) FROM pog"));
}

TEST(Generator, DrawsAPortraitForEveryThirdPerson) {
  TestDb t;
  generate(t.db(), options(3, 60));
  // Removes itself and the portraits when the test ends.
  QTemporaryDir dir;
  demo::PhotoResult r = demo::write_demo_photos(t.db(), dir.filePath("vesika"));
  ASSERT_EQ(r.code, 0);
  ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
  const qint64 persons = count(t.db(), "SELECT COUNT(*) FROM pnk");
  // Division rounded up, as the first person gets a portrait and then every third: 60 persons give
  // 62 / 3 = 20, and 61 give 63 / 3 = 21.
  EXPECT_EQ(r.written, (persons + 2) / 3);
  const qint64 first = t->value(QStringLiteral("SELECT MIN(SIC_NUM) FROM pnk")).toLongLong();
  // The file name is the registry number padded with zeros to six digits: 42 becomes 000042.JPG.
  QImage img(dir.filePath(QStringLiteral("vesika/%1.JPG").arg(first, 6, 10, QLatin1Char('0'))));
  // An image that cannot be loaded is null and has size 0 x 0, so this also proves that the file
  // exists and can be read.
  EXPECT_EQ(img.size(), QSize(240, 300));
  // Nothing but the counted portraits may lie in the folder.
  EXPECT_EQ(QDir(dir.filePath("vesika")).entryList(QDir::Files).size(), r.written);
}

TEST(Generator, RefusesADatabaseThatHoldsPersons) {
  TestDb t;
  generate(t.db(), options(1, 50));
  const qint64 before = count(t.db(), "SELECT COUNT(*) FROM pnk");
  // Another seed, so the refusal cannot depend on the new rows being the same as the old ones.
  demo::GeneratorResult again = demo::generate_university(t.db(), options(2, 50));
  EXPECT_EQ(again.code, db::status::duplicate_key);
  // The refusal must leave the number of persons as it was.
  EXPECT_EQ(count(t.db(), "SELECT COUNT(*) FROM pnk"), before);
}

TEST(Generator, RelativesAndWorkerPeriods) {
  TestDb t;
  generate(t.db(), options(5));
  // Two relatives of every civil servant (guests from 100000 have none recorded).
  EXPECT_EQ(count(t.db(), "SELECT COUNT(*) FROM pakr"), 2 * count(t.db(), "SELECT COUNT(*) FROM pnk WHERE SIC_NUM < 100000"));
  // The cast lets the identity numbers be compared as text. No digits are lost by it, as a valid
  // number does not begin with 0.
  EXPECT_EQ(count(t.db(), "SELECT COUNT(*) FROM pakr r JOIN pnk n ON n.SIC_NUM = r.SIC_NUM "
                          "WHERE CAST(r.TC_NUM AS VARCHAR(20)) = n.TC_NUM"),
            count(t.db(), "SELECT COUNT(*) FROM pakr"))
      << "each relative row carries its staff member's identity number";
  const qint64 workers = count(t.db(), "SELECT COUNT(DISTINCT SIC_NUM) FROM fisci");
  EXPECT_GT(workers, 0);
  // A person may have several rows in fisci, but only the current one has SEB_KOD 0: 3 workers
  // with 7 rows need 3 such rows.
  EXPECT_EQ(count(t.db(), "SELECT COUNT(*) FROM fisci WHERE SEB_KOD = 0"), workers) << "one current period each";
}

}  // namespace

TEST(Generator, PersonnelRegistersHaveRowsOfRealPersonsAndBranches) {
  TestDb t;
  generate(t.db(), options(9, 600));  // enough academics in the departments with science branches
  db::Database& db = t.db();
  for (const char* table : {"fdil", "eimz", "fkurs", "fpbd", "fder"}) {
    // The byte array made by toLatin1() lives until the end of the whole expression, so the
    // pointer from constData() stays valid while count() runs. Rows are required first, since an
    // empty table would pass the check for unknown persons.
    EXPECT_GT(count(db, (QStringLiteral("SELECT COUNT(*) FROM ") + table).toLatin1().constData()), 0) << table;
    EXPECT_EQ(count(db, (QStringLiteral("SELECT COUNT(*) FROM %1 r WHERE NOT EXISTS (SELECT 1 FROM pnk n WHERE "
                                        "n.SIC_NUM = r.SIC_NUM)").arg(table)).toLatin1().constData()), 0) << table;
  }
  // The science branch must match on the unit's three codes and its own number. Rows of fbd with
  // BD_H 0 do not count as a branch, so a person recorded under 0 would fail.
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM fpbd p WHERE NOT EXISTS (SELECT 1 FROM fbd b WHERE b.ANA_H = p.ANA_H AND "
                      "b.ALT_H = p.ALT_H AND b.ABD_H = p.ABD_H AND b.BD_H = p.BD_H AND b.BD_H <> 0)"),
            0);
}
