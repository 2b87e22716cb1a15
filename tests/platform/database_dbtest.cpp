/*
 * Pins down how db::Database behaves on PostgreSQL and SQLite: reading and changing rows with
 * their status codes, nested units, schema upgrades, sequences, Turkish text, streamed reads and
 * block inserts. Rows travel as Record objects that row() and dated_row() build for two small
 * tables, which the fixture creates in a TestDb of its own for each of its tests. put and del need
 * the record as it was last read, so a change starts with get and a copy. A Transaction that
 * leaves scope without a commit rolls back, and several tests use a bare block for just that.
 */
#include <gtest/gtest.h>

#include <QThread>
#include <functional>
#include <thread>

#include "platform/db/block_insert.h"
#include "platform/db/ddl.h"
#include "tests/support/statement_count.h"
#include "tests/support/test_db.h"

using namespace db;
using testing_support::TestDb;

namespace {

const TableDef& probe() {
  static const TableDef t = [] {
    TableDef d;
    d.label = "PROBE";
    d.name = "probe";
    d.columns = {{"SIC_NUM", ColType::Int, 0},
                 {"YIL", ColType::Int, 0},
                 {"AD", ColType::Text, 10},
                 {"TARIH", ColType::Date, 0},
                 {"TUTAR", ColType::Real, 0}};
    // SIC_NUM with YIL must be unique, while PROBE_AD is a plain index, so several rows may share
    // a text. The width of 10 for AD is what the tests on cut texts count with.
    d.keys = {{"PROBE_K", true, {"SIC_NUM", "YIL"}}, {"PROBE_AD", false, {"AD"}}};
    return d;
  }();
  return t;
}

// A key holding a date and a text, either of which may be empty.
const TableDef& dated() {
  static const TableDef t = [] {
    TableDef d;
    d.label = "DATED";
    d.name = "dated";
    d.columns = {{"SIC_NUM", ColType::Int, 0},
                 {"BIT_TAR", ColType::Date, 0},
                 {"KOD", ColType::Text, 5},
                 {"AD", ColType::Text, 10}};
    // All three columns belong to the unique key, so a row with an empty date or text needs a rule
    // for when two keys are equal.
    d.keys = {{"DATED_K", true, {"SIC_NUM", "BIT_TAR", "KOD"}}};
    return d;
  }();
  return t;
}

Record dated_row(qint64 sic, QDate bit, const QString& kod, const QString& ad = {}) {
  Record r(dated());
  r.set("SIC_NUM", sic);
  r.set("BIT_TAR", bit);
  r.set("KOD", kod);
  r.set("AD", ad);
  return r;
}

// An invalid QDate stands for an empty date and is stored as NULL. Calls that only need a key pass
// \"\" for the text, and get() fills in the rest.
Record row(qint64 sic, qint64 yil, const QString& ad, QDate tarih = {}, double tutar = 0) {
  Record r(probe());
  r.set("SIC_NUM", sic);
  r.set("YIL", yil);
  r.set("AD", ad);
  r.set("TARIH", tarih);
  r.set("TUTAR", tutar);
  return r;
}

class DatabaseTest : public ::testing::Test {
 protected:
  // Without both tables no test can run, and gtest skips the body after a fatal failure here.
  void SetUp() override {
    ASSERT_EQ(create_schema(t.db(), {&probe(), &dated()}, {}).code, 0);
  }
  // The years stored in probe, in rising order, used to see which adds survived a run of nested
  // units.
  QList<qint64> years() {
    QList<qint64> out;
    for (Cursor c = t->query("SELECT YIL FROM probe ORDER BY YIL"); c.next() == status::ok;)
      out << c.value(0).toLongLong();
    return out;
  }
  TestDb t;
};

TEST_F(DatabaseTest, AddGetFetchPutDeleteWithTheRuntimeCodes) {
  Database& db = t.db();
  ASSERT_EQ(db.add(row(7, 2000, "Ayşe  ", QDate(2000, 3, 15), 12.5)), status::ok);
  ASSERT_EQ(db.add(row(7, 2001, "Ömer")), status::ok);
  // Same number and year as the first row: the different text does not matter, since only the key
  // counts.
  EXPECT_EQ(db.add(row(7, 2000, "Başka")), status::duplicate_key);
  // The name carries the schema \"personel\" on both engines.
  EXPECT_EQ(db.failing_file(), "personel.probe");

  // Only the key columns matter for the lookup; the empty text is replaced by the stored one.
  Record key = row(7, 2000, "");
  ASSERT_EQ(db.get(key), status::ok);
  EXPECT_EQ(key.value("AD").toString(), "Ayşe");  // trailing blanks do not count
  EXPECT_EQ(key.value("TARIH").toDate(), QDate(2000, 3, 15));
  EXPECT_DOUBLE_EQ(key.value("TUTAR").toDouble(), 12.5);

  Record empty_date = row(7, 2001, "");
  ASSERT_EQ(db.get(empty_date), status::ok);
  EXPECT_FALSE(empty_date.value("TARIH").toDate().isValid());
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM probe WHERE TARIH IS NULL").toInt(), 1);

  Record missing = row(8, 2000, "");
  EXPECT_EQ(db.get(missing), status::not_found);

  Cursor c = db.select(probe(), "WHERE SIC_NUM = :s ORDER BY YIL", {{":s", 7}});
  Record r;
  QList<qint64> years;
  int st;
  while ((st = c.next(r)) == status::ok) years << r.value("YIL").toLongLong();
  EXPECT_EQ(st, status::end_of_data);
  EXPECT_EQ(years, (QList<qint64>{2000, 2001}));
  EXPECT_EQ(c.next(r), status::end_of_data);  // a finished cursor stays finished

  // The untouched `key` goes along as the old row, so put can tell whether the stored row is still
  // the one that was read.
  Record changed = key;
  changed.set("AD", "Ayşegül Çağlayan");  // longer than the column: cut to 10
  ASSERT_EQ(db.put(key, changed), status::ok);
  Record again = row(7, 2000, "");
  ASSERT_EQ(db.get(again), status::ok);
  // Ten characters are kept, counting the blank and each Turkish letter as one, not ten bytes.
  EXPECT_EQ(again.value("AD").toString(), "Ayşegül Ça");

  // Changing the key onto another row's key is a duplicate, never an overwrite.
  Record onto = again;
  onto.set("YIL", 2001);
  EXPECT_EQ(db.put(again, onto), status::duplicate_key);

  ASSERT_EQ(db.del(again), status::ok);
  EXPECT_EQ(db.get(again), status::not_found);
}

// Two connections read the same row and the other one saves first. Both put and del must then
// refuse the outdated copy, and the first change must stay.
TEST_F(DatabaseTest, ARowChangedOrDeletedByAnotherStationIsNotOverwritten) {
  auto other = t.connect_again();
  ASSERT_TRUE(other);
  Database& db = t.db();
  ASSERT_EQ(db.add(row(1, 1, "ilk")), status::ok);
  Record mine = row(1, 1, "");
  ASSERT_EQ(db.get(mine), status::ok);

  Record theirs = mine;
  // Read again through the other connection, so its change starts from its own view of the row.
  ASSERT_EQ(other->get(theirs), status::ok);
  Record their_change = theirs;
  their_change.set("AD", "onların");
  ASSERT_EQ(other->put(theirs, their_change), status::ok);

  Record my_change = mine;
  my_change.set("AD", "benim");
  EXPECT_EQ(db.put(mine, my_change), status::changed_by_another);
  EXPECT_EQ(db.del(mine), status::changed_by_another);
  Record now = row(1, 1, "");
  ASSERT_EQ(db.get(now), status::ok);
  EXPECT_EQ(now.value("AD").toString(), "onların");

  // A row that has vanished counts as changed by another too: put reports it with that code and
  // not with not_found.
  ASSERT_EQ(other->del(their_change), status::ok);
  EXPECT_EQ(db.put(now, my_change), status::changed_by_another);
}

TEST_F(DatabaseTest, ARowHeldByAnotherTransactionGives43AfterTheLockTimeOut) {
  auto other = t.connect_again();
  ASSERT_TRUE(other);
  Database& db = t.db();
  ASSERT_EQ(db.add(row(2, 1, "a")), status::ok);
  Record r = row(2, 1, "");
  ASSERT_EQ(db.get(r), status::ok);
  Transaction holding(*other);
  ASSERT_EQ(holding.status(), status::ok);
  Record held = r;
  held.set("AD", "b");
  ASSERT_EQ(other->put(r, held), status::ok);  // inside the open transaction: the row stays locked

  Record mine = r;
  mine.set("AD", "c");
  EXPECT_EQ(db.put(r, mine), status::held_by_another);
  // The rollback restores the row as `r` holds it, so the same put that was refused now goes
  // through without a new read.
  holding.rollback();
  EXPECT_EQ(db.put(r, mine), status::ok);
}

TEST_F(DatabaseTest, TransactionsCommitOrLeaveNothing) {
  Database& db = t.db();
  {
    Transaction tx(db);
    ASSERT_EQ(tx.status(), status::ok);
    ASSERT_EQ(db.add(row(3, 1, "gider")), status::ok);
    tx.rollback();
  }
  {
    Transaction tx(db);
    ASSERT_EQ(db.add(row(3, 2, "gider")), status::ok);
    // leaves scope uncommitted
  }
  // The unit that left its block without a commit must be closed by now, or the count below would
  // still run inside it.
  EXPECT_FALSE(db.in_transaction());
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM probe").toInt(), 0);
  {
    Transaction outer(db);
    {
      Transaction inner(db);
      ASSERT_EQ(db.add(row(3, 3, "kalır")), status::ok);
      // Committing the inner unit keeps its row for the outer one but ends nothing: the connection
      // is still in a transaction until the outer commit.
      inner.commit();
    }
    EXPECT_TRUE(db.in_transaction());
    ASSERT_EQ(outer.commit(), status::ok);
  }
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM probe").toInt(), 1);
}

// SQL takes two NULLs as different in a unique index and in a comparison with =. Here an empty
// date must equal another empty date, both for refusing duplicates and for finding the row again.
TEST_F(DatabaseTest, AnEmptyKeyValueMatchesItselfAndIsUnique) {
  Database& db = t.db();
  const struct {
    const char* what;
    QDate bit;
    const char* kod;
  } cases[] = {
      {"open period", {}, "A"},
      {"empty text", QDate(2020, 1, 31), ""},
      {"both empty", {}, ""},
  };
  // Each round adds, finds, changes and deletes its row under the same key. The cases share the
  // number 5, and the count after the loop shows that none left a row behind.
  for (const auto& c : cases) {
    Record r = dated_row(5, c.bit, c.kod, "ilk");
    ASSERT_EQ(db.add(r), status::ok) << c.what;
    EXPECT_EQ(db.add(dated_row(5, c.bit, c.kod, "ikinci")), status::duplicate_key) << c.what;
    EXPECT_EQ(db.failing_file(), "personel.dated") << c.what;

    Record found = dated_row(5, c.bit, c.kod);
    ASSERT_EQ(db.get(found), status::ok) << c.what;
    EXPECT_EQ(found.value("AD").toString(), "ilk") << c.what;
    Record changed = found;
    changed.set("AD", "değişti");
    ASSERT_EQ(db.put(found, changed), status::ok) << c.what;
    Record again = dated_row(5, c.bit, c.kod);
    ASSERT_EQ(db.get(again), status::ok) << c.what;
    EXPECT_EQ(again.value("AD").toString(), "değişti") << c.what;
    ASSERT_EQ(db.del(again), status::ok) << c.what;
    EXPECT_EQ(db.get(again), status::not_found) << c.what;
  }
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM dated").toInt(), 0);
  // An empty text is stored as '', not as NULL.
  ASSERT_EQ(db.add(dated_row(6, {}, "")), status::ok);
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM dated WHERE KOD = ''").toInt(), 1);
}

// The index of an older installation, which took empty dates as different.
void make_old_index(Database& db) {
  // The index name is the table's name and the key's name joined. PostgreSQL needs the schema in
  // front of it, SQLite has none.
  ASSERT_EQ(db.exec(db.engine() == Engine::Postgres ? "DROP INDEX personel.dated_dated_k" : "DROP INDEX dated_dated_k"),
            status::ok);
  // Plain columns, so rows whose date or text is NULL never clash, and the copies added by the
  // test get in.
  ASSERT_EQ(db.exec("CREATE UNIQUE INDEX dated_dated_k ON dated (SIC_NUM, BIT_TAR, KOD)"), status::ok);
}

TEST_F(DatabaseTest, CreatingTheSchemaAgainRebuildsAnOlderKey) {
  Database& db = t.db();
  make_old_index(db);
  // Written the way the older version did: empty texts as NULL.
  for (int sic : {1, 2})
    ASSERT_EQ(db.exec("INSERT INTO dated (SIC_NUM, BIT_TAR, KOD, AD) VALUES (:s, NULL, NULL, 'eski')", {{":s", sic}}),
              status::ok);
  // A second row with the key of number 1, which the old index lets through.
  ASSERT_EQ(db.exec("INSERT INTO dated (SIC_NUM, BIT_TAR, KOD, AD) VALUES (1, NULL, NULL, 'kopya')"), status::ok);

  // Rows that share a key stop the upgrade, name the key and change nothing.
  SchemaReport refused = create_schema(db, {&dated()}, {});
  EXPECT_EQ(refused.code, status::duplicate_key);
  EXPECT_TRUE(refused.error.contains("DATED_K")) << refused.error.toStdString();
  EXPECT_TRUE(refused.error.contains("1, empty, empty (2 rows)")) << refused.error.toStdString();
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM dated WHERE KOD IS NULL").toInt(), 3);

  ASSERT_EQ(db.exec("DELETE FROM dated WHERE AD = 'kopya'"), status::ok);
  // With the copy gone, rows 1 and 2 remain, which gives the 2 converted texts in the report,
  // followed by the rebuilt key.
  SchemaReport upgraded = create_schema(db, {&dated()}, {});
  ASSERT_EQ(upgraded.code, status::ok) << upgraded.error.toStdString();
  EXPECT_EQ(upgraded.created,
            (QStringList{"personel.dated.KOD: 2 empty values stored as ''", "personel.dated: key DATED_K rebuilt"}));
  // The new index takes the empty date and text of row 1 as equal to these, which the old one did
  // not.
  EXPECT_EQ(db.add(dated_row(1, {}, "", "yeni")), status::duplicate_key);
  Record old = dated_row(2, {}, "");
  ASSERT_EQ(db.get(old), status::ok);
  EXPECT_EQ(old.value("AD").toString(), "eski");
  // A further run finds nothing left to do, so the upgrade can be repeated.
  EXPECT_TRUE(create_schema(db, {&dated()}, {}).created.isEmpty());
}

// Steps: B begin, C commit, R roll back, +N add year N, !N add year N again (a duplicate).
TEST_F(DatabaseTest, InnerUnitsAreSavepoints) {
  Database& db = t.db();
  // For \"B +1 B +2 B +3 C R +4 C\", the third unit commits 3 into the second, R then undoes 2 and
  // 3 together, and 4 goes into the first unit, so 1 and 4 are kept.
  const struct {
    const char* what;
    const char* steps;
    QList<qint64> kept;
  } cases[] = {
      {"inner rollback, outer commit", "B +1 B +2 R +3 C", {1, 3}},
      {"inner commit, outer rollback", "B +1 B +2 C R", {}},
      {"both commit", "B +1 B +2 C C", {1, 2}},
      {"a failed write ends its inner unit only", "B +1 B +2 !1 R +3 C", {1, 3}},
      {"a failed write does not spoil the unit", "B +1 !1 +2 C", {1, 2}},
      {"a failed write in a committed inner unit", "B B +1 !1 +2 C +3 C", {1, 2, 3}},
      {"rolling back the middle unit undoes the innermost", "B +1 B +2 B +3 C R +4 C", {1, 4}},
      {"a unit after a rolled back one", "B B +1 R B +2 C C", {2}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(db.exec("DELETE FROM probe"), status::ok);
    // Used as a stack: B pushes a unit, while C and R act on the last one, which is the innermost.
    // Each is removed as soon as it has ended, before the one around it can end.
    std::vector<std::unique_ptr<Transaction>> units;
    for (const QString& step : QString::fromLatin1(c.steps).split(' ')) {
      // For B, C and R the rest of the step is empty and gives 0, which those cases do not use.
      const qint64 year = step.mid(1).toLongLong();
      switch (step.at(0).toLatin1()) {
        case 'B':
          units.push_back(std::make_unique<Transaction>(db));
          ASSERT_EQ(units.back()->status(), status::ok) << c.what << " " << step.toStdString();
          break;
        case 'C':
          ASSERT_EQ(units.back()->commit(), status::ok) << c.what << " " << step.toStdString();
          units.pop_back();
          break;
        case 'R':
          units.back()->rollback();
          units.pop_back();
          break;
        case '+': ASSERT_EQ(db.add(row(30, year, "x")), status::ok) << c.what << " " << step.toStdString(); break;
        // Must fail, and the steps after it must still work in the same unit.
        case '!': ASSERT_EQ(db.add(row(30, year, "x")), status::duplicate_key) << c.what << " " << step.toStdString(); break;
      }
    }
    // A depth other than 0 would mean that a unit stayed open and years() read its uncommitted
    // rows.
    EXPECT_EQ(db.depth(), 0) << c.what;
    EXPECT_EQ(years(), c.kept) << c.what;
  }
}

TEST_F(DatabaseTest, TheCodeAndFileOfAFailedWriteOutliveItsUnit) {
  Database& db = t.db();
  ASSERT_EQ(db.add(row(40, 1, "a")), status::ok);
  // Whether the outer unit commits or rolls back, the statements that end the units succeed. They
  // must not replace the code and file of the failed add, which a caller may ask for only
  // afterwards.
  for (bool commit : {false, true}) {
    {
      Transaction outer(db);
      {
        Transaction inner(db);
        EXPECT_EQ(db.add(row(40, 1, "b")), status::duplicate_key);
      }  // rolled back
      if (commit) {
        EXPECT_EQ(outer.commit(), status::ok);
      }
    }
    EXPECT_EQ(db.code(), status::duplicate_key) << commit;
    EXPECT_EQ(db.failing_file(), "personel.probe") << commit;
  }
}

TEST_F(DatabaseTest, AFailedRowUnderASavepointLeavesTheRestOfTheUnitToCommit) {
  // A run that reports a failed row and goes on: on PostgreSQL the failure would
  // otherwise refuse every later statement of the transaction.
  Database& db = t.db();
  // Row 41 is stored outside the units, so that adding it again inside one is bound to fail.
  ASSERT_EQ(db.add(row(41, 1, "var")), status::ok);
  for (Transaction::Kind kind : {Transaction::step_by_step, Transaction::all_or_nothing}) {
    // Removes what the previous kind left, keeping 41, so both rounds start from the same single
    // row.
    db.exec("DELETE FROM probe WHERE SIC_NUM <> 41");
    {
      Transaction outer(db, 1, kind);
      ASSERT_EQ(db.add(row(42, 1, "önce")), status::ok);
      {
        // Inside the outer unit even an all-or-nothing one is a savepoint, so its rollback clears
        // the failure without touching row 42.
        Transaction inner(db, 1, Transaction::all_or_nothing);
        ASSERT_EQ(db.add(row(43, 1, "geri")), status::ok);
        EXPECT_EQ(db.add(row(41, 1, "aynı")), status::duplicate_key);
      }  // rolled back: 43 goes with it
      ASSERT_EQ(db.add(row(44, 1, "sonra")), status::ok) << db.driver_text().toStdString();
      ASSERT_EQ(outer.commit(), status::ok) << db.driver_text().toStdString();
    }
    // 41, 42 and 44 remain; 43 was undone with its inner unit although its own add had worked.
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM probe").toInt(), 3) << kind;
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM probe WHERE SIC_NUM = 43").toInt(), 0) << kind;
  }
}

TEST_F(DatabaseTest, MissingTableIsFileNotFound) {
  Database& db = t.db();
  // The failure is kept in the cursor: next() gives the same code as status(), so a read loop
  // simply ends and its caller can still see why.
  Cursor c = db.query("SELECT * FROM no_such_table");
  EXPECT_EQ(c.status(), status::file_not_found);
  EXPECT_EQ(c.next(), status::file_not_found);
  EXPECT_FALSE(table_exists(db, [] {
    TableDef d;
    d.name = "no_such_table";
    return d;
  }()));
  EXPECT_TRUE(table_exists(db, probe()));
}

TEST_F(DatabaseTest, TextSortsTurkishAndLikeIsCaseSensitive) {
  Database& db = t.db();
  const QStringList names = {"Demir", "Çelik", "Cem", "ılgın", "İnce", "Irmak", "inci"};
  for (int i = 0; i < names.size(); ++i) ASSERT_EQ(db.add(row(10, i, names[i])), status::ok);
  Cursor c = db.query("SELECT AD FROM probe ORDER BY AD COLLATE tr");
  QStringList sorted;
  while (c.next() == status::ok) sorted << c.value(0).toString();
  EXPECT_EQ(sorted, (QStringList{"Cem", "Çelik", "Demir", "ılgın", "Irmak", "İnce", "inci"}));

  // SQLite's LIKE ignores the case of ASCII letters by default and PostgreSQL's does not, so
  // \"c%\" has to find nothing on both. \"C%\" finds Cem alone, as Ç is another letter.
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM probe WHERE AD LIKE :p", {{":p", "c%"}}).toInt(), 0);
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM probe WHERE AD LIKE :p", {{":p", "C%"}}).toInt(), 1);
}

TEST_F(DatabaseTest, BoundTextNeverBecomesSql) {
  Database& db = t.db();
  const QString hostile = "x'); DROP TABLE probe; --";
  ASSERT_EQ(db.add(row(11, 1, hostile)), status::ok);
  // The column keeps the first 10 characters, the tenth is a blank and is dropped, so the stored
  // text is the 9 characters compared here.
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM probe WHERE AD = :a", {{":a", "x'); DROP"}}).toInt(), 1);
  EXPECT_TRUE(table_exists(db, probe()));
}

TEST(Sequences, GiveDistinctIncreasingValuesAcrossConnections) {
  TestDb t;
  ASSERT_EQ(create_schema(t.db(), {}, {"POGSATNUM"}).code, 0);
  auto other = t.connect_again();
  ASSERT_TRUE(other);
  QList<qint64> seen;
  // The two connections take turns, so the 40 values must rise across both and not just within
  // each. Gaps are allowed.
  for (int i = 0; i < 20; ++i) {
    int c1 = -1, c2 = -1;
    seen << t->next_sequence_value("POGSATNUM", &c1);
    seen << other->next_sequence_value("POGSATNUM", &c2);
    ASSERT_EQ(c1, 0);
    ASSERT_EQ(c2, 0);
  }
  for (int i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i - 1], seen[i]);
  int code = 0;
  // An unknown sequence gives 0 as its value, so callers have to look at the code.
  EXPECT_EQ(t->next_sequence_value("NOSUCHSEQ", &code), 0);
  EXPECT_NE(code, 0);
}

TEST(Schema, CreatingTwiceChangesNothing) {
  TestDb t;
  SchemaReport first = create_schema(t.db(), {&probe()}, {"SICSATNUM"});
  ASSERT_EQ(first.code, 0);
  EXPECT_FALSE(first.created.isEmpty());
  // The same description a second time must report nothing as created.
  SchemaReport second = create_schema(t.db(), {&probe()}, {"SICSATNUM"});
  ASSERT_EQ(second.code, 0) << second.error.toStdString();
  EXPECT_TRUE(second.created.isEmpty()) << second.created.join(", ").toStdString();

  // A column added to the description later reaches an existing table.
  TableDef wider = probe();
  // Works on a copy, so the shared probe() description stays as the other tests expect it.
  wider.columns.push_back({"EK", ColType::Text, 5});
  SchemaReport third = create_schema(t.db(), {&wider}, {});
  ASSERT_EQ(third.code, 0) << third.error.toStdString();
  EXPECT_EQ(third.created, QStringList{"personel.probe.EK"});
}

}  // namespace

namespace {
TEST_F(DatabaseTest, AnotherStatementMayRunInsideAReadLoop) {
  Database& db = t.db();
  for (int i = 0; i < 5; ++i) ASSERT_EQ(db.add(row(20, i, QString("r%1").arg(i))), status::ok);
  Cursor c = db.select(probe(), "WHERE SIC_NUM = :s ORDER BY YIL", {{":s", 20}});
  Record r;
  int seen = 0, st;
  while ((st = c.next(r)) == status::ok) {
    ++seen;
    // Looks up the years from the other end, 4 for 0 and so on, so the inner read is mostly on a
    // different row than the loop's.
    Record other = row(20, 4 - r.value("YIL").toLongLong(), "");
    EXPECT_EQ(db.get(other), status::ok);  // a lookup per row, as screens do
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM probe").toInt(), 5);
  }
  // The loop must end because the rows ran out, not because an inner statement broke the cursor.
  EXPECT_EQ(st, status::end_of_data);
  EXPECT_EQ(seen, 5);
}

TEST_F(DatabaseTest, StreamedReadsGiveEveryRowAndPlainStatementsAreCounted) {
  Database& db = t.db();
  for (int i = 0; i < 300; ++i) ASSERT_EQ(db.add(row(30, i, QString("s%1").arg(i))), status::ok);
  // Outside a unit the rows come as the server sends them; inside one the read is buffered,
  // so a statement in its loop (each one under its own savepoint there) does not spoil it.
  for (bool in_unit : {false, true}) {
    Transaction tx(db);
    // Ends the unit at once for the first round, so the stream runs outside a transaction there.
    if (!in_unit) tx.commit();
    int seen = 0, st;
    qint64 sum = 0;
    Cursor c = db.stream("SELECT YIL FROM probe WHERE SIC_NUM = :s ORDER BY YIL", {{":s", 30}});
    while ((st = c.next()) == status::ok) {
      sum += c.value(0).toLongLong();
      // Counts every row but sends a statement only at rows 100, 200 and 300. The order of the
      // test matters: outside a unit ++seen is not reached here, and the next line counts instead.
      if (in_unit && ++seen % 100 == 0) EXPECT_EQ(db.value("SELECT COUNT(*) FROM probe").toInt(), 300);
      if (!in_unit) ++seen;
    }
    EXPECT_EQ(st, status::end_of_data) << in_unit;
    EXPECT_EQ(seen, 300) << in_unit;
    // The years run from 0 to 299, so a lost or repeated row would change the sum of 44850 or the
    // count.
    EXPECT_EQ(sum, 299 * 300 / 2) << in_unit;
  }
  // One statement for a read of 300 rows; a lookup per row is 300 more.
  EXPECT_TRUE(testing_support::sends_at_most(db, 1, 2, [&] {
    for (Cursor c = db.query("SELECT YIL FROM probe WHERE SIC_NUM = :s", {{":s", 30}}); c.next() == status::ok;) {
    }
  }));
  const qint64 per_row = testing_support::statements_of(db, [&] {
    for (Cursor c = db.query("SELECT YIL FROM probe WHERE SIC_NUM = :s", {{":s", 30}}); c.next() == status::ok;)
      db.value("SELECT AD FROM probe WHERE SIC_NUM = :s AND YIL = :y", {{":s", 30}, {":y", c.value(0)}});
  });
  // One statement for the loop and one lookup for each of the 300 rows.
  EXPECT_GE(per_row, 301);
}

// A lookup the login's lists lack, a second read or a write inside a streamed read: the
// stream keeps every row and the current row its values, whatever the engine.
TEST_F(DatabaseTest, AnyStatementMayRunInsideAStreamedRead) {
  Database& db = t.db();
  // 50 rows under number 50 for the stream and a single one under 51 for the statements inside it,
  // so their results cannot be mistaken for the stream's.
  for (int i = 0; i < 50; ++i) ASSERT_EQ(db.add(row(50, i, QString("s%1").arg(i))), status::ok);
  ASSERT_EQ(db.add(row(51, 7, "other")), status::ok);
  // One kind of statement to run in the middle of a stream. It is given the year of the current
  // row, or 0 when no row has been taken yet.
  struct Inside {
    const char* what;
    std::function<void(Database&, qint64 year)> run;
  };
  const Inside cases[] = {
      {"get",
       [](Database& d, qint64 y) {
         Record r = row(50, y, "");
         EXPECT_EQ(d.get(r), status::ok);
         EXPECT_EQ(r.value("AD").toString(), QString("s%1").arg(y));
       }},
      {"value", [](Database& d, qint64) { EXPECT_EQ(d.value("SELECT AD FROM probe WHERE SIC_NUM = 51").toString(), "other"); }},
      {"fetch",
       [](Database& d, qint64) {
         int n = 0;
         for (Cursor c = d.query("SELECT YIL FROM probe WHERE SIC_NUM = :s", {{":s", 51}}); c.next() == status::ok;) ++n;
         EXPECT_EQ(n, 1);
       }},
      {"stream",
       [](Database& d, qint64) {
         int n = 0;
         for (Cursor c = d.stream("SELECT YIL FROM probe WHERE SIC_NUM = :s", {{":s", 51}}); c.next() == status::ok;) ++n;
         EXPECT_EQ(n, 1);
       }},
      {"exec",
       [](Database& d, qint64 y) {
         EXPECT_EQ(d.exec("UPDATE probe SET TUTAR = :t WHERE SIC_NUM = 51", {{":t", double(y)}}), status::ok);
       }},
      {"unit",
       [](Database& d, qint64 y) {
         Transaction tx(d);
         EXPECT_EQ(d.exec("UPDATE probe SET TUTAR = :t WHERE SIC_NUM = 51", {{":t", double(y)}}), status::ok);
         EXPECT_EQ(tx.commit(), status::ok);
       }},
  };
  for (const auto& k : cases) {
    // The first round runs the statement after every row. The second runs it once before the first
    // row and once after it, then reads the remaining 49 undisturbed.
    for (bool first_row_only : {false, true}) {
      Cursor c = db.stream("SELECT YIL, AD FROM probe WHERE SIC_NUM = :s ORDER BY YIL", {{":s", 50}});
      if (first_row_only) k.run(db, 0);  // before the first row is taken
      int seen = 0, st;
      qint64 sum = 0;
      while ((st = c.next()) == status::ok) {
        const qint64 y = c.value(0).toLongLong();
        if (!first_row_only || seen == 0) k.run(db, y);
        // Read again after the inner statement: the cursor's current row must not have been
        // replaced by that statement's result.
        EXPECT_EQ(c.value(0).toLongLong(), y) << k.what;
        EXPECT_EQ(c.value(1).toString(), QString("s%1").arg(y)) << k.what;
        EXPECT_FALSE(c.is_null(1)) << k.what;
        sum += y;
        ++seen;
      }
      EXPECT_EQ(st, status::end_of_data) << k.what;
      EXPECT_EQ(db.code(), status::ok) << k.what;
      EXPECT_EQ(seen, 50) << k.what << " " << first_row_only;
      // The years 0 to 49 add up to 1225.
      EXPECT_EQ(sum, 49 * 50 / 2) << k.what;
    }
  }
  // Typed rows read through the table's columns survive the same.
  Cursor c = db.stream_select(probe(), "WHERE SIC_NUM = :s ORDER BY YIL", {{":s", 50}});
  Record r;
  int seen = 0;
  while (c.next(r) == status::ok) {
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM probe").toInt(), 51);
    // The counter doubles as the expected year, since the rows come in order from 0.
    EXPECT_EQ(r.value("YIL").toLongLong(), seen++);
  }
  EXPECT_EQ(seen, 50);
}

TEST_F(DatabaseTest, AnAllOrNothingUnitNeedsNoSavepointsAndStillRollsBack) {
  Database& db = t.db();
  ASSERT_EQ(db.add(row(40, 1, "a")), status::ok);
  ASSERT_EQ(db.exec("UPDATE probe SET AD = :a WHERE SIC_NUM = 40", {{":a", "a"}}), status::ok);  // prepared once
  // The default kind of unit. It ends without a commit, so the second count starts from the same
  // row, and the statements that open and end the unit are counted on both sides.
  const qint64 guarded = testing_support::statements_of(db, [&] {
    Transaction tx(db);
    db.exec("UPDATE probe SET AD = :a WHERE SIC_NUM = 40", {{":a", "b"}});
    db.exec("UPDATE probe SET AD = :a WHERE SIC_NUM = 40", {{":a", "c"}});
  });
  const qint64 whole = testing_support::statements_of(db, [&] {
    Transaction tx(db, 1, Transaction::all_or_nothing);
    db.exec("UPDATE probe SET AD = :a WHERE SIC_NUM = 40", {{":a", "b"}});
    db.exec("UPDATE probe SET AD = :a WHERE SIC_NUM = 40", {{":a", "c"}});
  });
  // Two updates with two extra statements each make 4. SQLite goes on with a transaction after a
  // failed statement, so both kinds send the same number there.
  if (t.postgres())
    EXPECT_EQ(guarded - whole, 4);  // a savepoint and its release around each statement
  else
    EXPECT_EQ(guarded, whole);
  Record r = row(40, 1, "");
  ASSERT_EQ(db.get(r), status::ok);
  EXPECT_EQ(r.value("AD").toString(), "a");  // both units were rolled back
  {
    // A unit inside it is still a savepoint.
    Transaction outer(db, 1, Transaction::all_or_nothing);
    ASSERT_EQ(db.exec("UPDATE probe SET AD = 'o' WHERE SIC_NUM = 40"), status::ok);
    {
      // Leaves scope uncommitted, so 'i' is undone and the outer unit commits its own 'o'.
      Transaction inner(db);
      ASSERT_EQ(db.exec("UPDATE probe SET AD = 'i' WHERE SIC_NUM = 40"), status::ok);
    }
    ASSERT_EQ(outer.commit(), status::ok);
  }
  ASSERT_EQ(db.get(r), status::ok);
  EXPECT_EQ(r.value("AD").toString(), "o");
}

}  // namespace

// A NUL or half a surrogate pair typed or pasted into an entry: PostgreSQL would refuse the
// statement and SQLite store the text changed; both engines store and find it without them.
TEST_F(DatabaseTest, TextsWithANulOrALoneSurrogateAreStoredAlikeOnBothEngines) {
  // Four UTF-8 bytes make one character that a QString holds as two halves; whole, it must be
  // kept, and only a half on its own is dropped.
  const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
  struct Case {
    const char* what;
    QString typed, stored;
  } cases[] = {
      {"a NUL", QString("Ay") + QChar(0) + "şe", "Ayşe"},
      {"a lone high half", QString("Ali") + QChar(0xD83D) + "x", "Alix"},
      {"a lone low half", QString("Ö") + QChar(0xDE00) + "mer", "Ömer"},
      {"a whole pair", "Can" + pair, "Can" + pair},
  };
  qint64 year = 2000;
  // Every case gets its own year, counted up before use, so the keys never clash and the year read
  // back tells which row was found.
  for (const Case& c : cases) {
    ASSERT_EQ(t->add(row(9, ++year, c.typed)), status::ok) << c.what << ": " << t->driver_text().toStdString();
    Record back = row(9, year, "");
    ASSERT_EQ(t->get(back), status::ok) << c.what;
    EXPECT_EQ(back.value("AD").toString(), c.stored) << c.what;
    int code = 0;
    // Searches with the text as typed, not as stored: values bound in a condition have to be
    // cleaned the same way, or the row would never be found by what the user typed.
    EXPECT_EQ(t->value("SELECT YIL FROM probe WHERE AD = :a", {{":a", c.typed}}, &code).toLongLong(), year) << c.what;
    EXPECT_EQ(code, status::ok) << c.what;
  }
}

TEST_F(DatabaseTest, RowsAddedInOneStatementAreStoredAsTheirAddsOneByOneStoreThem) {
  const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
  // Values that are easily changed on the way into one large statement. The letters in the fifth
  // case are 9 characters long, so the pair sits right at the column's limit of 10. The last
  // number is 2^53 + 1, which a double would round to the even number below it.
  struct Case {
    const char* what;
    Record r;
  } cases[] = {
      {"a quote and a backslash", row(1, 0, "a\"b\\c\\\"", QDate(2020, 2, 29), 12.5)},
      {"line breaks and a tab", row(2, 0, "x\r\ny\tz\n", {}, -0.125)},
      {"control characters", row(3, 0, QString("a") + QChar(1) + QChar(0x1f) + "b", QDate(1900, 1, 1), 1e20)},
      {"a NUL and a lone half", row(4, 0, QString("Ay") + QChar(0) + "şe" + QChar(0xD83D), {}, 1.0 / 3)},
      {"Turkish letters and a pair, cut to the column", row(5, 0, "ŞİĞÜÇÖ ığ" + pair, {}, 0)},
      {"trailing blanks and an empty text", row(6, 0, "Ali   ")},
      {"a number past a double's whole numbers", row(9007199254740993ll, 0, "")},
  };
  // Each case is stored twice: with year 2 by add(), one by one, and with year 1 in the block. The
  // pairs are compared afterwards, so add() sets the standard and no expected texts are spelled
  // out.
  std::vector<Record> block;
  for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
    Record r = cases[i].r;
    r.set("YIL", 1);
    block.push_back(r);
    r.set("YIL", 2);
    ASSERT_EQ(t->add(r), status::ok) << cases[i].what << ": " << t->driver_text().toStdString();
  }
  int added = 0;
  // All seven rows go in together, within a limit that one insert per row would exceed.
  ASSERT_TRUE(testing_support::sends_at_most(t.db(), 1, 2, [&] { ASSERT_EQ(add_rows(t.db(), probe(), block, &added), status::ok); }));
  EXPECT_EQ(added, int(block.size()));
  for (const Case& c : cases) {
    Record one = c.r, many = c.r;
    one.set("YIL", 2);
    many.set("YIL", 1);
    ASSERT_EQ(t->get(one), status::ok) << c.what;
    ASSERT_EQ(t->get(many), status::ok) << c.what;
    // YIL is left out, since it is the one column in which the two copies differ.
    for (const char* name : {"SIC_NUM", "AD", "TARIH", "TUTAR"})
      EXPECT_EQ(many.value(name), one.value(name)) << c.what << ": " << name;
    int code = 0;
    // Finds both copies by their values, which also shows that the engine itself takes them as
    // equal. IS NOT DISTINCT FROM lets an empty date match NULL, where = would find neither.
    EXPECT_EQ(t->value("SELECT COUNT(*) FROM probe WHERE SIC_NUM = :s AND AD = :a AND TARIH IS NOT DISTINCT FROM :d",
                       {{":s", one.value("SIC_NUM")}, {":a", one.value("AD")}, {":d", one.value("TARIH")}}, &code)
                  .toInt(),
              2)
        << c.what;
  }
}
