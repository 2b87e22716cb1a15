#pragma once
// A fresh database for one test, on the engine named by PERSONEL_TEST_ENGINE
// (sqlite or postgresql). PostgreSQL databases are copies of the template
// database that scripts/test creates; each is dropped when the test ends.
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "platform/db/database.h"

namespace testing_support {

// The engine these tests run on: "sqlite" or "postgresql".
QString test_engine();

class TestDb {
 public:
  TestDb() : TestDb(test_engine()) {}
  // On the engine named ("sqlite" or "postgresql"), whatever the tests run on.
  explicit TestDb(const QString& engine);
  ~TestDb();
  db::Database& db() { return *db_; }
  db::Database* operator->() { return db_.get(); }
  // For a second connection to the same database.
  const QString& connection_text() const { return connection_; }
  std::unique_ptr<db::Database> connect_again() const;
  bool postgres() const { return postgres_; }

 private:
  bool postgres_ = false;
  QString connection_;
  QString pg_admin_;  // connection to the server's maintenance database
  QString pg_name_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<db::Database> db_;
};


}  // namespace testing_support
