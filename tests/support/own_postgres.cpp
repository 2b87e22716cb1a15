/*
 * Creates a throwaway PostgreSQL cluster in a temporary folder and drives it through initdb and
 * pg_ctl. The constructor finds the binaries, picks a port, settles which user runs the server,
 * and then creates and starts the cluster; each step relies on the ones before it. Every command
 * goes through run(), which records a failure in error_, the text ok() looks at. Folder and port
 * stay the same for the object's life, so stop() and start() bring back the same data at the same
 * address.
 */
#include "tests/support/own_postgres.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

namespace {

QString newest_server_bin() {
  QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  QCollator numeric;
  numeric.setNumericMode(true);
  // Numeric order is needed because plain text order would put "9.6" after "16". The list is then
  // walked from its end, passing over version folders that have no pg_ctl.
  std::sort(versions.begin(), versions.end(), [&](const QString& a, const QString& b) { return numeric.compare(a, b) < 0; });
  for (auto it = versions.rbegin(); it != versions.rend(); ++it) {
    QString bin = QStringLiteral("/usr/lib/postgresql/") + *it + QStringLiteral("/bin");
    if (QFileInfo::exists(bin + QStringLiteral("/pg_ctl"))) return bin;
  }
  return {};
}

int free_port() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return 0;
  // The port is left at 0, so bind lets the kernel choose a free one and getsockname reads it
  // back. The socket is closed before returning, as the server has to bind that number itself. 0
  // means failure.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  int port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
    port = ntohs(a.sin_port);
  ::close(s);
  return port;
}

}  // namespace

OwnPostgres::OwnPostgres() {
  bin_ = newest_server_bin();
  port_ = free_port();
  if (bin_.isEmpty() || port_ == 0 || !dir_.isValid()) {
    error_ = QStringLiteral("no PostgreSQL server binaries or no free port");
    return;
  }
  // The server refuses to run as root; the folder then belongs to postgres.
  if (::geteuid() == 0) {
    const passwd* pg = ::getpwnam("postgres");
    if (!pg || ::chown(dir_.path().toLocal8Bit().constData(), pg->pw_uid, pg->pw_gid) != 0) {
      error_ = QStringLiteral("cannot hand the folder to user postgres");
      return;
    }
    // Must be set before the first run(), since initdb refuses root just as the server does, and
    // the folder must already belong to postgres by then.
    as_postgres_ = true;
  }
  if (!run(bin_ + QStringLiteral("/initdb"),
           {QStringLiteral("-D"), dir_.path() + QStringLiteral("/data"), QStringLiteral("-U"), QStringLiteral("personel"),
            QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
            QStringLiteral("--locale=C.UTF-8")}))
    return;
  start();
}

OwnPostgres::~OwnPostgres() {
  // postmaster.pid is there while the server runs, so nothing is done after a test's own stop().
  // An immediate stop skips the clean shutdown, which costs nothing as the data is thrown away.
  // This body runs before dir_ is destroyed, so the server is gone before its folder is removed.
  if (!bin_.isEmpty() && QFileInfo::exists(dir_.path() + QStringLiteral("/data/postmaster.pid")))
    run(bin_ + QStringLiteral("/pg_ctl"),
        {QStringLiteral("-D"), dir_.path() + QStringLiteral("/data"), QStringLiteral("-m"), QStringLiteral("immediate"),
         QStringLiteral("stop")});
}

qint64 OwnPostgres::server_pid() const {
  QFile f(dir_.path() + QStringLiteral("/data/postmaster.pid"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  // The first line of postmaster.pid holds the process number.
  return QString::fromLatin1(f.readLine()).trimmed().toLongLong();
}

QString OwnPostgres::connection_text() const {
  return QStringLiteral("postgresql://personel@127.0.0.1:%1/postgres").arg(port_);
}

bool OwnPostgres::stop() {
  return run(bin_ + QStringLiteral("/pg_ctl"), {QStringLiteral("-D"), dir_.path() + QStringLiteral("/data"),
                                                QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"),
                                                QStringLiteral("stop")});
}

bool OwnPostgres::start() {
  // -w waits until the server accepts connections, so a test can connect as soon as this returns
  // true. The Unix socket goes into the temporary folder, away from the system's shared socket
  // folder, and fsync is off because the data need not survive a crash.
  return run(bin_ + QStringLiteral("/pg_ctl"),
             {QStringLiteral("-D"), dir_.path() + QStringLiteral("/data"), QStringLiteral("-l"),
              dir_.path() + QStringLiteral("/server.log"), QStringLiteral("-w"), QStringLiteral("-o"),
              QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off").arg(port_).arg(dir_.path()),
              QStringLiteral("start")});
}

bool OwnPostgres::run(const QString& program, const QStringList& args) {
  QProcess p;
  // The "--" ends runuser's own options, so that -D and the rest reach the program.
  if (as_postgres_)
    p.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} + args);
  else
    p.start(program, args);
  // A program that cannot start, takes over two minutes, crashes or returns non-zero counts as
  // failed. error_ is not cleared by a later success, so ok() stays false after any failed
  // command.
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    error_ = program + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAllStandardError());
    return false;
  }
  return true;
}

}  // namespace testing_support
