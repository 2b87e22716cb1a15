/*
 * Gives each test its own database and removes it afterwards. SQLite gets a file in a temporary
 * folder and has the schema created there; PostgreSQL gets a copy of a template, made and later
 * dropped over a separate administrative connection. Failures are recorded in googletest without
 * throwing, so a test can go on with no open database.
 */
#include "tests/support/test_db.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QUrl>
#include <atomic>

#include "platform/db/ddl.h"
#include "schema/catalogue.h"

namespace testing_support {

namespace {
// Together with the process id this keeps names apart, within one process and between parallel
// ones: t_4711_0, t_4711_1.
std::atomic<int> counter{0};

// Returns null after recording the failure, so callers check before use.
std::unique_ptr<db::Database> must_open(const QString& text, db::OpenMode mode) {
  int code = 0;
  QString error;
  auto d = db::Database::open(text, mode, &code, &error);
  if (!d) ADD_FAILURE() << "cannot open " << text.toStdString() << ": " << code << " " << error.toStdString();
  return d;
}

// Swaps only the path of the URL; host, user and options stay as given.
QString with_database(const QString& base, const QString& name) {
  QUrl u(base);
  u.setPath(QLatin1Char('/') + name);
  return u.toString();
}
}  // namespace

QString test_engine() {
  QString e = qEnvironmentVariable("PERSONEL_TEST_ENGINE");
  return e.isEmpty() ? QStringLiteral("sqlite") : e;
}

TestDb::TestDb(const QString& engine) {
  // Any name other than "postgresql" is treated as SQLite.
  postgres_ = engine == QLatin1String("postgresql");
  if (!postgres_) {
    dir_ = std::make_unique<QTemporaryDir>();
    connection_ = QStringLiteral("sqlite:") + dir_->path() + QStringLiteral("/test.db");
    db_ = must_open(connection_, db::OpenMode::MayCreate);
    if (db_) {
      db::SchemaReport rep = db::create_schema(*db_, schema::all_tables(), schema::sequence_names());
      if (rep.code != 0) ADD_FAILURE() << "schema: " << rep.error.toStdString();
    }
    return;
  }
  QString base = qEnvironmentVariable("PERSONEL_TEST_PG");
  if (base.isEmpty()) {
    ADD_FAILURE() << "PERSONEL_TEST_PG is not set: run the tests through scripts/test";
    return;
  }
  pg_admin_ = with_database(base, QStringLiteral("postgres"));
  pg_name_ = QStringLiteral("t_%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetch_add(1));
  {
    // The block closes this connection before the test's own is opened.
    auto admin = must_open(pg_admin_, db::OpenMode::Existing);
    if (!admin) return;
    // The name is built from numbers only; identifiers cannot be bound.
    if (admin->exec(QStringLiteral("CREATE DATABASE ") + pg_name_ + QStringLiteral(" TEMPLATE personel_template")) != 0)
      ADD_FAILURE() << "create database: " << admin->driver_text().toStdString();
  }
  connection_ = with_database(base, pg_name_);
  db_ = must_open(connection_, db::OpenMode::Existing);
}

TestDb::~TestDb() {
  // The test's connection must close first, ahead of the drop or the removal of the folder. FORCE
  // then ends sessions still open, such as one from connect_again(), and IF EXISTS covers a
  // creation that failed.
  db_.reset();
  if (postgres_ && !pg_name_.isEmpty()) {
    auto admin = must_open(pg_admin_, db::OpenMode::Existing);
    if (admin) admin->exec(QStringLiteral("DROP DATABASE IF EXISTS ") + pg_name_ + QStringLiteral(" WITH (FORCE)"));
  }
}

std::unique_ptr<db::Database> TestDb::connect_again() const { return must_open(connection_, db::OpenMode::Existing); }

}  // namespace testing_support
