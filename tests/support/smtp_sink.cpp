/*
 * Runs the Python sink as a child process and learns its port from the first line it prints.
 * start() must succeed before port() means anything. Messages travel as files in a temporary
 * folder, which take() reads and deletes.
 */
#include "tests/support/smtp_sink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include "tests/support/source_path.h"

namespace testing_support {

bool SmtpSink::start(const QStringList& options) {
  const QString script = source_path(QStringLiteral("tests/support/smtp_sink.py"));
  // Debian's interpreter first: that is where the server package goes.
  const QString python = QFileInfo::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3")
                                                               : QStringLiteral("python3");
  // Errors go straight to the test's own output, so standard output carries the port line unmixed.
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(python, QStringList{script, "--folder", folder_.path(), "--lifetime", "120"} + options);
  if (!process_.waitForStarted(5000)) return false;
  // Waits for a whole line, as output may come in pieces; a silent or ended process fails the
  // start.
  while (!process_.canReadLine())
    if (!process_.waitForReadyRead(10000)) return false;
  const QByteArray line = process_.readLine().trimmed();
  if (!line.startsWith("PORT ")) return false;
  // "PORT 2525" gives 2525; text that is not a number gives 0 and fails the start.
  port_ = line.mid(5).toInt();
  return port_ > 0;
}

// The process is ended here, before the members are destroyed, so the folder outlives its writer.
SmtpSink::~SmtpSink() {
  process_.closeWriteChannel();  // the sink ends when its input closes
  if (!process_.waitForFinished(5000)) {
    process_.kill();
    process_.waitForFinished(2000);
  }
}

QList<QJsonObject> SmtpSink::take() {
  QList<QJsonObject> out;
  QDir dir(folder_.path());
  for (const QString& name : dir.entryList({"*.json"}, QDir::Files, QDir::Name)) {
    QFile f(dir.filePath(name));
    if (f.open(QIODevice::ReadOnly)) out << QJsonDocument::fromJson(f.readAll()).object();
    // Removing each file is what makes the next call return new messages only.
    f.remove();
  }
  return out;
}

QStringList strings(const QJsonValue& v) {
  QStringList out;
  for (const auto& x : v.toArray()) out << x.toString();
  return out;
}

}  // namespace testing_support
