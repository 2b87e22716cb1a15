#pragma once
// The SMTP server of the mail tests (tests/support/smtp_sink.py), on a free
// loopback port: one JSON file per message received.
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace testing_support {

class SmtpSink {
 public:
  // `options` go to the server: "--delay", "2", "--tls-cert", file, "--tls-key", file.
  bool start(const QStringList& options = {});
  ~SmtpSink();
  int port() const { return port_; }
  // Messages received since the last call, oldest first.
  QList<QJsonObject> take();

 private:
  QTemporaryDir folder_;
  QProcess process_;
  int port_ = 0;
};

// The texts of a JSON array.
QStringList strings(const QJsonValue& v);

}  // namespace testing_support
