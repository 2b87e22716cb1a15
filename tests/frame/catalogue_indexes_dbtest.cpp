// What the schema of a new installation holds, asked of the database itself: an
// index for every key of the catalogue, unique exactly where the key is.
#include <gtest/gtest.h>

#include "platform/db/database.h"
#include "schema/catalogue.h"
#include "tests/support/test_db.h"

using namespace testing_support;

TEST(CatalogueIndexes, EveryKeyHasItsIndexUniqueOrAllowingDuplicatesAsTheCatalogueSays) {
  TestDb t;
  int unique = 0, duplicates = 0;
  for (const db::TableDef* table : schema::all_tables()) {
    for (const db::KeyDef& key : table->keys) {
      // Index names are built as table, underscore, key, in lower case: table Abc with key K1 is
      // looked up as abc_k1. pg_indexes is compared by exact case, while the SQLite query ignores
      // case.
      const QString name = (table->name + QLatin1Char('_') + key.name).toLower();
      int st = 0;
      QVariant definition;
      if (t.postgres()) {
        definition = t->value(QStringLiteral("SELECT indexdef FROM pg_indexes WHERE schemaname = :s AND indexname = :i"),
                              {{QStringLiteral(":s"), t->schema_name(table->schema)}, {QStringLiteral(":i"), name}}, &st);
      } else {
        // Each SQLite database has its own sqlite_master, so the query must name the one that
        // holds the table; the Personel tables are in main.
        const QString schema =
            table->schema == db::SchemaKind::Personel ? QStringLiteral("main") : t->schema_name(table->schema);
        definition = t->value(QStringLiteral("SELECT sql FROM ") + schema +
                                  QStringLiteral(".sqlite_master WHERE type = 'index' AND name = :i COLLATE NOCASE"),
                              {{QStringLiteral(":i"), name}}, &st);
      }
      ASSERT_EQ(st, 0) << "no index " << name.toStdString();
      // simplified() turns line breaks and runs of blanks into single blanks, so the prefix test
      // below does not depend on how the statement was laid out.
      const QString sql = definition.toString().simplified();
      EXPECT_EQ(sql.startsWith(QStringLiteral("CREATE UNIQUE INDEX"), Qt::CaseInsensitive), key.unique)
          << name.toStdString() << ": " << sql.toStdString();
      for (const QString& column : key.columns)
        EXPECT_TRUE(sql.contains(column, Qt::CaseInsensitive)) << name.toStdString() << " lacks " << column.toStdString();
      (key.unique ? unique : duplicates) += 1;
    }
  }
  // Both kinds are there to check.
  EXPECT_GT(unique, 0);
  EXPECT_GT(duplicates, 0);
}

TEST(CatalogueIndexes, CountsTheCatalogueMarksCannotGoBelowZero) {
  TestDb t;
  int marked = 0;
  for (const db::TableDef* table : schema::all_tables()) {
    for (const QString& column : table->not_negative) {
      ASSERT_TRUE(table->column(column)) << table->name.toStdString() << "." << column.toStdString();
      // The same record is tried with -1 and then with 0, so the count is all that differs between
      // refusal and acceptance.
      db::Record r(*table);
      r.set(column, -1);
      EXPECT_NE(t->add(r), 0) << table->name.toStdString() << "." << column.toStdString();
      r.set(column, 0);
      EXPECT_EQ(t->add(r), 0) << table->name.toStdString() << "." << column.toStdString() << " 0 is a count";
      // The row must go again, or the next marked column of the same table could be refused for a
      // duplicate key instead of its value.
      ASSERT_EQ(t->del(r), 0);
      ++marked;
    }
  }
  // Keeps the test from passing because hardly any column was marked.
  EXPECT_GE(marked, 6);
}
