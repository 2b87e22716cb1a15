#pragma once
// A PostgreSQL server of one test's own, in a temporary folder, for tests that stop
// and restart the server (the shared test server must stay up for everybody else).
// Uses the newest server binaries under /usr/lib/postgresql, as scripts/test does.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testing_support {

class OwnPostgres {
 public:
  OwnPostgres();  // creates the cluster and starts it; see ok()
  ~OwnPostgres();
  OwnPostgres(const OwnPostgres&) = delete;
  OwnPostgres& operator=(const OwnPostgres&) = delete;

  bool ok() const { return error_.isEmpty(); }
  const QString& error() const { return error_; }
  // Trust authentication, user personel, database postgres.
  QString connection_text() const;
  bool stop();  // fast shutdown: every session is ended
  bool start();
  // The server's main process, which takes new connections (0 when it is not running).
  qint64 server_pid() const;

 private:
  bool run(const QString& program, const QStringList& args);
  QString bin_;
  QTemporaryDir dir_;
  int port_ = 0;
  bool as_postgres_ = false;
  QString error_;
};

}  // namespace testing_support
