// Typed rows of the catalogue read straight from the cursor: each field must come out as
// the general conversion of a record gives it, whatever form the stored value has.
#include <gtest/gtest.h>

#include "platform/db/ddl.h"
#include "schema/catalogue.h"
#include "tests/support/statement_count.h"
#include "tests/support/test_db.h"

using testing_support::TestDb;

namespace {

// The three columns in two forms: ask_kod, bas_tar and sin_no are SQL literals pasted as they
// stand into the INSERT, so a text carries its own quotes and NULL stands bare, while the want_
// fields hold what a typed read must give.
struct Stored {
  const char* what;
  bool sqlite_only;  // a value PostgreSQL's typed columns would refuse
  const char* ask_kod;
  const char* bas_tar;
  const char* sin_no;
  qint64 want_ask_kod;
  QDate want_bas_tar;
  const char* want_sin_no;
};

// Order matters here: SetUp numbers the entries from 1, and a later test reads key 1 and expects
// the 7 of the first entry. The odd cases show the conversion rules: 3.6 rounds to 4, '12' becomes
// 12, 30 February gives an invalid date, and a text of 24 digits is cut to 20.
const Stored stored[] = {
    {"plain values", false, "7", "'2020-01-05'", "'A-12'", 7, QDate(2020, 1, 5), "A-12"},
    {"empty values", false, "NULL", "NULL", "NULL", 0, QDate(), ""},
    {"trailing blanks are not part of a text", false, "1", "'1999-12-31'", "'AB   '", 1, QDate(1999, 12, 31), "AB"},
    {"a full-length text ending in blanks", false, "2", "NULL", "'12345678901234567   '", 2, QDate(),
     "12345678901234567"},
    {"a date kept with a time", true, "3", "'2021-03-04 00:00:00'", "''", 3, QDate(2021, 3, 4), ""},
    {"a date kept as the clerk typed it", true, "4", "'04.03.2021'", "''", 4, QDate(2021, 3, 4), ""},
    {"a date with a leading blank", true, "5", "' 2021-03-04'", "''", 5, QDate(2021, 3, 4), ""},
    {"an impossible date", true, "6", "'2021-02-30'", "''", 6, QDate(), ""},
    {"an empty date text", true, "8", "''", "''", 8, QDate(), ""},
    {"a whole number kept as a fraction", true, "3.6", "NULL", "''", 4, QDate(), ""},
    {"a whole number kept as text", true, "'12'", "NULL", "''", 12, QDate(), ""},
    {"a text too long for its column", true, "9", "NULL", "'123456789012345678901234'", 9, QDate(),
     "12345678901234567890"},
};

class TypedRows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(db::create_schema(t.db(), {&schema::Fask::def()}, {}).code, 0);
    qint64 sic = 0;
    for (const Stored& s : stored) {
      // Counting before the skip ties each key to the entry's place in the table on both engines.
      // PostgreSQL stores keys 1 to 4, since the later entries are all marked sqlite_only.
      ++sic;
      if (s.sqlite_only && t.postgres()) continue;
      // The key is filled in first, then the three literals in one call, which replaces its places
      // in a single pass, so a percent sign inside a literal would not be taken for another place.
      ASSERT_EQ(t->exec(QStringLiteral("INSERT INTO fask (SIC_NUM, ASK_KOD, BAS_TAR, SIN_NO) VALUES (%1, %2, %3, %4)")
                            .arg(sic)
                            .arg(QLatin1String(s.ask_kod), QLatin1String(s.bas_tar), QLatin1String(s.sin_no))),
                db::status::ok)
          << s.what;
      // The pointer stays valid because the table it points into is a constant that lives as long
      // as the program.
      cases.push_back({sic, &s});
    }
  }
  TestDb t;
  // The entries really inserted, each with its key, in rising key order. Tests pair cases[i] with
  // the i-th row of a result, so their queries must be ordered by SIC_NUM.
  std::vector<std::pair<qint64, const Stored*>> cases;
};

TEST_F(TypedRows, ComeOutAsTheRecordConversionGivesThem) {
  const std::vector<schema::Fask> rows = t->rows<schema::Fask>(QStringLiteral("ORDER BY SIC_NUM"));
  // Must stop the test on a mismatch, as the loop below uses one index for both lists.
  ASSERT_EQ(rows.size(), cases.size());
  // A second read of the same rows, taken as general records and advanced one step per typed row,
  // so both conversions are compared on the same stored value.
  db::Cursor records = t->select(schema::Fask::def(), QStringLiteral("ORDER BY SIC_NUM"));
  for (size_t i = 0; i < rows.size(); ++i) {
    const Stored& s = *cases[i].second;
    const schema::Fask& r = rows[i];
    EXPECT_EQ(r.SIC_NUM, cases[i].first) << s.what;
    EXPECT_EQ(r.ASK_KOD, s.want_ask_kod) << s.what;
    EXPECT_EQ(r.BAS_TAR, s.want_bas_tar) << s.what;
    EXPECT_EQ(r.SIN_NO, QString::fromLatin1(s.want_sin_no)) << s.what;
    EXPECT_EQ(r.SAY_GUN, 0) << s.what;  // columns never written
    EXPECT_FALSE(r.BIT_TAR.isValid()) << s.what;
    db::Record rec;
    ASSERT_EQ(records.next(rec), db::status::ok) << s.what;
    EXPECT_EQ(schema::Fask::from(rec), r) << s.what;
  }
  db::Record past;
  // One more step than there are rows: the record cursor must end exactly where the typed list
  // did.
  EXPECT_EQ(records.next(past), db::status::end_of_data);
}

TEST_F(TypedRows, ReadFromTheirOwnColumnsOfAJoinedStatement) {
  QStringList cols;
  for (const QString& c : schema::Fask::def().column_names()) cols << QStringLiteral("f.") + c;
  // Two leading columns of another row, then the table's own, then one more after them.
  db::Cursor c = t->query(QStringLiteral("SELECT 99, 'x', %1, 42 FROM fask f ORDER BY f.SIC_NUM").arg(cols.join(", ")));
  const std::vector<schema::Fask> whole = t->rows<schema::Fask>(QStringLiteral("ORDER BY SIC_NUM"));
  size_t i = 0;
  while (c.next() == db::status::ok) {
    schema::Fask r;
    // The 2 skips the leading 99 and 'x', which are columns 0 and 1. With N columns in the table,
    // its own run from 2 to N+1, the 42 sits at N+2, and N+3 is past the end, where int_at must
    // give 0.
    r.read(c, 2);
    ASSERT_LT(i, whole.size());
    EXPECT_EQ(r, whole[i]) << cases[i].second->what;
    EXPECT_EQ(c.int_at(int(cols.size()) + 2), 42);
    EXPECT_EQ(c.int_at(int(cols.size()) + 3), 0) << "a column the statement does not have";
    ++i;
  }
  // The loop stops on every status but ok, an error included, so the count is what shows that it
  // reached the last row.
  EXPECT_EQ(i, whole.size());
}

TEST_F(TypedRows, AWholeTableIsOneStatementAndARowReadsAlikeWholeOrByColumn) {
  // Keys 1000 to 1199 stay clear of the small ones SetUp gave out.
  for (int i = 0; i < 200; ++i)
    ASSERT_EQ(t->exec(QStringLiteral("INSERT INTO fask (SIC_NUM, ASK_KOD) VALUES (:s, 1)"), {{":s", 1000 + i}}),
              db::status::ok);
  size_t n = 0;
  // The size leaves the counted call through n, because a low statement count alone would not show
  // that all the rows arrived.
  EXPECT_TRUE(testing_support::sends_at_most(t.db(), 1, 2, [&] { n = t->rows<schema::Fask>().size(); }));
  EXPECT_EQ(n, cases.size() + 200);

  // A row's values and the row as a list agree, and asking twice changes nothing.
  db::Cursor c = t->select(schema::Fask::def(), QStringLiteral("WHERE SIC_NUM = :s"), {{":s", 1}});
  ASSERT_EQ(c.next(), db::status::ok);
  const QVariantList row = c.row();
  ASSERT_EQ(row.size(), qsizetype(schema::Fask::def().columns.size()));
  EXPECT_EQ(row, c.row());
  for (int i = 0; i < row.size(); ++i) EXPECT_EQ(c.value(i), row.at(i)) << i;
  EXPECT_EQ(row.at(1), QVariant::fromValue<qint64>(7));
  EXPECT_EQ(c.next(), db::status::end_of_data);
}

TEST_F(TypedRows, SomeColumnsReadAsTheWholeRowGivesThemAndTheRestAsEmpty) {
  // A text with the separator the packed form uses and Turkish letters, beside the stored cases.
  ASSERT_EQ(t->exec(QStringLiteral("INSERT INTO fask (SIC_NUM, ASK_KOD, SIN_NO, SICIL, MUAF) VALUES (500, -3, :a, 'x', 'y')"),
                    {{":a", QStringLiteral("Çağ\x1fİş")}}),
            db::status::ok);
  // Row 500 holds 'x' and 'y' in SICIL and MUAF, which are not chosen and so must come out empty.
  // ASK_KOD is asked for last although it is the table's second column, so values have to be
  // placed by column and not by the order of asking.
  const QStringList chosen = {QStringLiteral("SIC_NUM"), QStringLiteral("BAS_TAR"), QStringLiteral("SIN_NO"),
                              QStringLiteral("ASK_KOD")};
  db::RowReader reader(t.db(), schema::Fask::def(), chosen);
  db::Cursor whole = t->select(schema::Fask::def(), QStringLiteral("ORDER BY SIC_NUM"));
  // One column of another value before the chosen ones, as a list's statement has.
  db::Cursor some = t->query(QStringLiteral("SELECT 7, %1 FROM fask f ORDER BY f.SIC_NUM")
                                 .arg(db::wire_columns(t.db(), reader.expressions(QStringLiteral("f")))));
  // A default row as a record gives the expected value, and its type, for the columns that were
  // not chosen.
  const db::Record empty = schema::Fask().record();
  int rows = 0;
  while (some.next() == db::status::ok) {
    db::Record w, r;
    ASSERT_EQ(whole.next(w), db::status::ok);
    reader.read_some(some, 1, r);
    // The last row is the one added above and has no entry in cases, so it needs a label of its
    // own to avoid indexing past the end.
    const QString what = rows < int(cases.size()) ? QString::fromLatin1(cases[size_t(rows)].second->what)
                                                  : QStringLiteral("separator and letters");
    ASSERT_EQ(r.values.size(), w.values.size()) << qPrintable(what);
    for (int i = 0; i < int(w.values.size()); ++i) {
      const QString& name = schema::Fask::def().columns[size_t(i)].name;
      const QVariant want = chosen.contains(name) ? w.values[i] : empty.values[i];
      EXPECT_EQ(r.values[i], want) << qPrintable(what) << " " << qPrintable(name);
      // Checked apart from the value, since QVariant finds numbers of different types equal: an
      // int 4 would pass for a qint64 4.
      EXPECT_EQ(r.values[i].metaType(), want.metaType()) << qPrintable(what) << " " << qPrintable(name);
    }
    ++rows;
  }
  EXPECT_EQ(rows, int(cases.size()) + 1);
}

}  // namespace
