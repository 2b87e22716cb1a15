// No call waits without bound: held rows and tables, slow statements and a server
// that goes away while the program runs.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <optional>
#include <thread>

#include "platform/db/ddl.h"
#include "platform/sys/settings.h"
#include "tests/support/own_postgres.h"
#include "tests/support/own_settings.h"
#include "tests/support/test_db.h"

using namespace db;
using testing_support::OwnPostgres;
using testing_support::OwnSettings;
using testing_support::TestDb;

namespace {

const TableDef& held() {
  // Built once on first use and kept until the program ends, so the returned reference stays valid
  // for the records made on it.
  static const TableDef t = [] {
    TableDef d;
    d.label = "HELD";
    d.name = "held";
    d.columns = {{"NUM", ColType::Int, 0}, {"AD", ColType::Text, 10}};
    d.keys = {{"HELD_K", true, {"NUM"}}};
    return d;
  }();
  return t;
}

// How long `sql` took when the server process `backend` was stopped 200 ms into it.
qint64 ms_of_call_stopped_under_way(Database& db, pid_t backend, const char* sql, int* code) {
  // The signal needs a thread of its own because db.value blocks this one. The 200 ms let the
  // statement reach the server first. The process is left stopped, so the caller has to send
  // SIGCONT itself.
  std::thread stopper([backend] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(backend, SIGSTOP);
  });
  QElapsedTimer clock;
  clock.start();
  db.value(sql, {}, code);
  // Read before join(), so waiting for the thread is not counted; join() then makes sure that the
  // signal has been sent before the result is used.
  const qint64 waited = clock.elapsed();
  stopper.join();
  return waited;
}

Record held_row(qint64 num, const QString& ad = {}) {
  Record r(held());
  r.set("NUM", num);
  r.set("AD", ad);
  return r;
}

QList<qint64> numbers(Database& db) {
  QList<qint64> out;
  // The loop ends on any code but ok, so a failed read shows up as a list that is too short.
  for (Cursor c = db.query("SELECT NUM FROM held ORDER BY NUM"); c.next() == status::ok;) out << c.value(0).toLongLong();
  return out;
}

enum class Op { add, put, del, get, list };
enum class Hold { row, table };

// One connection holds a row or the whole table in an open transaction while another tries a
// single call. The expected code is given per engine; 43 is status::held_by_another and 0 is ok.
TEST(HeldByAnotherSession, CallsOutsideAUnitGiveUpWithinTheLockTimeOut) {
  TestDb t;
  ASSERT_EQ(create_schema(t.db(), {&held()}, {}).code, 0);
  for (qint64 n : {1, 2}) ASSERT_EQ(t->add(held_row(n, "ilk")), status::ok);
  auto other = t.connect_again();
  // On PostgreSQL a plain read does not wait for a changed row, so get and list give 0 there,
  // while an ACCESS EXCLUSIVE table lock stops reads too.
  ASSERT_TRUE(other);
  // SQLite holds the whole file for a writer and lets readers read the last commit.
  const struct {
    const char* what;
    Hold hold;
    Op op;
    int sqlite, postgres;
  } cases[] = {
      {"row held: change", Hold::row, Op::put, 43, 43},    {"row held: delete", Hold::row, Op::del, 43, 43},
      {"row held: get", Hold::row, Op::get, 0, 0},         {"row held: list", Hold::row, Op::list, 0, 0},
      {"table held: add", Hold::table, Op::add, 43, 43},   {"table held: change", Hold::table, Op::put, 43, 43},
      {"table held: get", Hold::table, Op::get, 0, 43},    {"table held: list", Hold::table, Op::list, 0, 43},
  };
  for (const auto& c : cases) {
    // A new holding transaction for each case; its rollback at the end gives row 1 its text
    // \"ilk\" back for the next one.
    Transaction holding(*other);
    ASSERT_EQ(holding.status(), status::ok) << c.what;
    if (c.hold == Hold::row) {
      Record r = held_row(1);
      ASSERT_EQ(other->get(r), status::ok);
      Record mine = r;
      mine.set("AD", "tutulan");
      ASSERT_EQ(other->put(r, mine), status::ok) << c.what;
    } else if (t.postgres()) {
      // SQLite needs no statement here: the open transaction alone has to keep other writers out,
      // as the 43 expected for an add shows.
      ASSERT_EQ(other->exec("LOCK TABLE held IN ACCESS EXCLUSIVE MODE"), status::ok) << c.what;
    }

    // Carries the stored text, because put and del take the row as it was last read and compare it
    // with the table.
    Record r = held_row(1, "ilk");
    Record changed = held_row(1, "benim");
    QElapsedTimer clock;
    clock.start();
    int code = -1;
    switch (c.op) {
      case Op::add: code = t->add(held_row(3)); break;
      case Op::put: code = t->put(r, changed); break;
      case Op::del: code = t->del(r); break;
      case Op::get: code = t->get(r); break;
      case Op::list: {
        Cursor cur = t->select(held(), "ORDER BY NUM");
        // Reads to the end with nothing to do per row. The code left over is then end_of_data,
        // turned into ok so that the table can expect 0, or the failure itself.
        while ((code = cur.next()) == status::ok) {
        }
        if (code == status::end_of_data) code = status::ok;
        break;
      }
    }
    const qint64 ms = clock.elapsed();
    EXPECT_EQ(code, t.postgres() ? c.postgres : c.sqlite) << c.what;
    EXPECT_LT(ms, 5000) << c.what;
    // The lower limit applies to refused calls only: with a lock time-out of 1 s, an answer in
    // under 500 ms would mean that the call never waited.
    if (code == status::held_by_another) {
      EXPECT_GE(ms, 500) << c.what << ": gave up without waiting";
    }
    // A refused call must not leave a transaction of its own open.
    EXPECT_FALSE(t->in_transaction()) << c.what;
    holding.rollback();
  }
  EXPECT_EQ(numbers(t.db()), (QList<qint64>{1, 2}));
}

TEST(StatementTimeOut, EndsAStatementTheServerDoesNotFinishAndTheUnitGoesOn) {
  TestDb t;
  if (!t.postgres()) GTEST_SKIP() << "a PostgreSQL setting";
  ASSERT_EQ(create_schema(t.db(), {&held()}, {}).code, 0);
  // The defaults a connection gets without any setting: 1 s for locks, 30 s for a statement.
  EXPECT_EQ(t->value("SHOW lock_timeout").toString(), "1s");
  EXPECT_EQ(t->value("SHOW statement_timeout").toString(), "30s");

  OwnSettings settings;
  // Set before connect_again(), so that the new connection starts with it; the connection in `t`
  // already has its 30 s.
  ASSERT_TRUE(sys::set_setting(sys::key::statement_timeout, "1"));
  auto db = t.connect_again();
  ASSERT_TRUE(db);
  EXPECT_EQ(db->value("SHOW statement_timeout").toString(), "1s");
  for (bool in_unit : {false, true}) {
    Transaction tx(*db);
    // For the first round the unit is ended at once, so the same statements run outside a
    // transaction.
    if (!in_unit) tx.rollback();
    QElapsedTimer clock;
    clock.start();
    int code = 0;
    db->value("SELECT pg_sleep(4)", {}, &code);
    EXPECT_EQ(code, status::driver_error) << in_unit;
    // The sleep would last 4 s and the time-out is 1 s, so a call that ends below 3 s was cut
    // short.
    EXPECT_LT(clock.elapsed(), 3000) << in_unit;
    // PostgreSQL refuses every later statement of a transaction after an error unless a savepoint
    // is rolled back. That this add works inside the unit shows that the cancelled statement was
    // kept apart from it.
    ASSERT_EQ(db->add(held_row(in_unit ? 11 : 10)), status::ok) << in_unit;
    if (in_unit) {
      EXPECT_EQ(tx.commit(), status::ok);
    }
  }
  EXPECT_EQ(numbers(*db), (QList<qint64>{10, 11}));
}

TEST(LostConnection, IsReportedOnceAndOpenedAgainByTheNextCall) {
  if (testing_support::test_engine() != "postgresql") GTEST_SKIP() << "stops a PostgreSQL server";
  // A server of the test's own, because it is stopped and started under the open connection.
  OwnPostgres server;
  ASSERT_TRUE(server.ok()) << server.error().toStdString();
  int code = 0;
  QString error;
  auto db = Database::open(server.connection_text(), OpenMode::Existing, &code, &error);
  ASSERT_TRUE(db) << error.toStdString();
  ASSERT_EQ(create_schema(*db, {&held()}, {}).code, 0);
  QStringList notices;
  db->set_connection_lost_notice([&](const QString& text) { notices << text; });
  ASSERT_EQ(db->add(held_row(1)), status::ok);

  ASSERT_TRUE(server.stop()) << server.error().toStdString();
  QElapsedTimer clock;
  clock.start();
  // The first call to meet the dead connection reports the loss and gives the one notice.
  EXPECT_EQ(db->add(held_row(2)), status::driver_error);
  EXPECT_TRUE(db->connection_lost()) << db->driver_text().toStdString();
  EXPECT_TRUE(db->driver_text().startsWith(connection_lost_text()));
  Record r = held_row(1);
  EXPECT_EQ(db->get(r), status::driver_error);  // still down: one more try, no second notice
  EXPECT_LT(clock.elapsed(), 10000);
  EXPECT_EQ(notices, QStringList{connection_lost_text()});

  ASSERT_TRUE(server.start()) << server.error().toStdString();
  // The same Database object connects again within this call, and the lock time-out checked below
  // must be set again on the new session.
  EXPECT_EQ(db->add(held_row(2)), status::ok);
  EXPECT_FALSE(db->connection_lost());
  EXPECT_EQ(db->value("SHOW lock_timeout").toString(), "1s");

  // A unit the loss cuts off leaves nothing behind, and nothing is sent again.
  {
    Transaction tx(*db);
    ASSERT_EQ(db->add(held_row(3)), status::ok);
    ASSERT_TRUE(server.stop());
    EXPECT_EQ(db->add(held_row(4)), status::driver_error);
    // The commit has to fail as well: reporting ok on a fresh connection would hide that row 3 is
    // gone.
    EXPECT_EQ(tx.commit(), status::driver_error);
  }
  EXPECT_EQ(notices.size(), 2);
  ASSERT_TRUE(server.start());
  // Row 3 was never committed and row 4 never arrived, so only 1 and 2 remain. The count of 2
  // notices is one for each stop of the server.
  EXPECT_EQ(numbers(*db), (QList<qint64>{1, 2}));
  EXPECT_EQ(notices.size(), 2);
}

// A server process that stops answering while its kernel still acknowledges: neither
// the server's statement time-out nor the keepalives can end the call; the client does.
TEST(StoppedServer, ACallReturnsWithinItsBoundAsALostConnectionAndTheNextStepWorks) {
  if (testing_support::test_engine() != "postgresql") GTEST_SKIP() << "stops a PostgreSQL server process";
  OwnPostgres server;
  ASSERT_TRUE(server.ok()) << server.error().toStdString();
  OwnSettings settings;
  ASSERT_TRUE(sys::set_setting(sys::key::statement_timeout, "1"));
  int code = 0;
  QString error;
  auto db = Database::open(server.connection_text(), OpenMode::Existing, &code, &error);
  ASSERT_TRUE(db) << error.toStdString();
  QStringList notices;
  db->set_connection_lost_notice([&](const QString& text) { notices << text; });
  // The process serving this connection belongs to the test's own server.
  const pid_t backend = pid_t(db->value("SELECT pg_backend_pid()").toLongLong());
  ASSERT_GT(backend, 0);

  // The sleep of 0.6 s is shorter than the 1 s time-out, so a running server would have answered.
  // Stopped after 200 ms, it can neither finish nor cancel.
  const qint64 waited = ms_of_call_stopped_under_way(*db, backend, "SELECT pg_sleep(0.6)", &code);
  ::kill(backend, SIGCONT);

  EXPECT_EQ(code, status::driver_error);
  EXPECT_TRUE(db->connection_lost()) << db->driver_text().toStdString();
  const int bound = db->call_bound_ms();
  EXPECT_LT(waited, bound + 1500) << "the call waited past its bound";
  // The lower limit keeps the client from giving up too early: until the statement time-out has
  // passed, the server might still answer.
  EXPECT_GE(waited, db->statement_timeout_ms()) << "a call the server may still answer was given up";
  EXPECT_EQ(notices, QStringList{connection_lost_text()});

  EXPECT_EQ(db->value("SELECT 41 + 1", {}, &code).toInt(), 42);
  EXPECT_EQ(code, status::ok) << db->driver_text().toStdString();
  EXPECT_FALSE(db->connection_lost());
  // The new session must carry the setting again, not the server's own default.
  EXPECT_EQ(db->value("SHOW statement_timeout").toString(), "1s");
}

// A screen's call has a bound of its own, shorter than a batch pass's: the same slow
// statement is cancelled from a screen and runs to its end inside a batch pass.
TEST(CallBounds, AScreensCallIsCutShortWhereABatchPassWaitsForItsStatement) {
  TestDb t;
  if (!t.postgres()) GTEST_SKIP() << "the bounds of server calls";
  OwnSettings settings;
  ASSERT_TRUE(sys::set_setting(sys::key::screen_call_timeout, "2"));
  ASSERT_TRUE(sys::set_setting(sys::key::statement_timeout, "5"));
  auto db = t.connect_again();
  ASSERT_TRUE(db);
  // The screen limit is 2 s and the statement limit 5 s, with a sleep of 3 s between them. The
  // screen's call must fail before 2 s, the batch pass must finish between 3 and 5 s.
  EXPECT_EQ(db->screen_call_timeout_ms(), 2000);
  struct Case {
    bool batch;
    int code;
    qint64 at_least_ms, below_ms;
  };
  const Case cases[] = {{false, status::driver_error, 0, 2000}, {true, status::ok, 3000, 5000}};
  for (const Case& c : cases) {
    // Lives for one round of the loop, so the batch bound ends with it and the last check finds
    // the screen's 1500 ms again.
    std::optional<BatchPass> pass;
    if (c.batch) pass.emplace(*db);
    QElapsedTimer clock;
    clock.start();
    int code = -1;
    db->value("SELECT pg_sleep(3)", {}, &code);
    EXPECT_EQ(code, c.code) << c.batch;
    EXPECT_GE(clock.elapsed(), c.at_least_ms) << c.batch;
    EXPECT_LT(clock.elapsed(), c.below_ms) << c.batch;
    // Unlike a stopped server, this one replies to the cancel, so the connection stays usable.
    EXPECT_FALSE(db->connection_lost()) << c.batch << ": the server answered the cancel";
  }
  EXPECT_EQ(db->call_bound_ms(), 1500) << "back to the screen's bound";
  EXPECT_EQ(db->value("SELECT 41 + 1").toInt(), 42);
}

// With the settings' defaults a stopped server holds a screen's window at most 10 s: a
// call under way when its server process stops, and a new connection to a server whose
// main process has stopped, both end with the lost-connection text.
TEST(StoppedServer, HoldsAScreensCallAtMostTenSecondsOnTheStatementAndTheConnectPath) {
  if (testing_support::test_engine() != "postgresql") GTEST_SKIP() << "stops a PostgreSQL server process";
  OwnPostgres server;
  ASSERT_TRUE(server.ok()) << server.error().toStdString();
  OwnSettings settings;
  int code = 0;
  QString error;
  auto db = Database::open(server.connection_text(), OpenMode::Existing, &code, &error);
  ASSERT_TRUE(db) << error.toStdString();
  // No setting is written here, so these are the defaults: 10 s for a screen's call and 30 s for a
  // statement.
  EXPECT_EQ(db->screen_call_timeout_ms(), 10000);
  EXPECT_EQ(db->statement_timeout_ms(), 30000) << "the batch passes keep theirs";
  const pid_t backend = pid_t(db->value("SELECT pg_backend_pid()").toLongLong());
  const pid_t main_process = pid_t(server.server_pid());
  ASSERT_GT(backend, 0);
  ASSERT_GT(main_process, 0);

  // Leaves the connection lost and its server process stopped, so the next call has to open a new
  // connection.
  const qint64 statement_path = ms_of_call_stopped_under_way(*db, backend, "SELECT pg_sleep(1)", &code);
  EXPECT_EQ(code, status::driver_error);
  EXPECT_TRUE(db->connection_lost());
  EXPECT_TRUE(db->driver_text().startsWith(connection_lost_text())) << db->driver_text().toStdString();
  EXPECT_LT(statement_path, 10000);

  ::kill(main_process, SIGSTOP);
  QElapsedTimer clock;
  clock.start();
  // With the main process stopped nobody takes up the new connection, so this call measures the
  // connect path alone.
  db->value("SELECT 1", {}, &code);
  // Taken before the processes continue, so their waking up is not counted.
  const qint64 connect_path = clock.elapsed();
  ::kill(main_process, SIGCONT);
  ::kill(backend, SIGCONT);
  EXPECT_EQ(code, status::driver_error);
  EXPECT_TRUE(db->driver_text().startsWith(connection_lost_text())) << db->driver_text().toStdString();
  EXPECT_LT(connect_path, 10000);

  // Once both processes run again, the next call connects by itself and gets its answer.
  EXPECT_EQ(db->value("SELECT 41 + 1", {}, &code).toInt(), 42);
  EXPECT_EQ(code, status::ok) << db->driver_text().toStdString();
}

// A server that takes the connection but never answers its first words.
TEST(StoppedServer, ANewConnectionThatTimesOutSaysSoInTurkish) {
  if (testing_support::test_engine() != "postgresql") GTEST_SKIP() << "a PostgreSQL connection";
  // A listening socket nobody accepts from: the kernel completes the handshake, nothing answers.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is still 0 here, so the kernel picks a free one; getsockname then reads which it was
  // for the connection text.
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 4), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const QString text =
      QString("postgresql://personel@127.0.0.1:%1/personel?connect_timeout=2").arg(ntohs(address.sin_port));
  int code = 0;
  QString error;
  QElapsedTimer clock;
  clock.start();
  // connect_timeout=2 ends the wait, and the limit of 5 s leaves room for a slow machine but not
  // for an open-ended wait.
  EXPECT_FALSE(Database::open(text, OpenMode::Existing, &code, &error));
  EXPECT_LT(clock.elapsed(), 5000);
  ::close(listener);
  EXPECT_EQ(code, status::driver_error);
  EXPECT_TRUE(error.startsWith("Veritabanı sunucusu")) << error.toStdString();
  // The driver's own English wording must not show through in the message.
  EXPECT_FALSE(error.contains("timeout")) << error.toStdString();
}

}  // namespace
