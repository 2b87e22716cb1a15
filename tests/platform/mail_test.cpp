/*
 * Checks mail::send() by speaking SMTP to a sink on the loopback address, and
 * mail::split_addresses() on plain strings. The fixture starts one sink for the suite and shares
 * it between tests, so a test sends first and then empties the sink with take() to see what
 * arrived: envelope, decoded headers and bodies, and the raw message. The tests for refusals and
 * dead servers look at the returned result, which must carry an error text.
 */
#include "tests/support/loopback_port.h"
#include "tests/support/smtp_sink.h"
#include "tests/support/source_path.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <ostream>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/mail/mail.h"

// googletest looks for PrintTo() in the namespace of the argument's type. QString is a global
// type, so this stays outside the unnamed namespace; otherwise failures would not show it as text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using testing_support::SmtpSink;
using testing_support::strings;

namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

using testing_support::LoopbackPort;

class Mail : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sink_ = std::make_unique<SmtpSink>();
    // A sink that fails to start is dropped, and the null pointer then makes SetUp() stop each
    // test with the hint about what to install.
    if (!sink_->start()) sink_.reset();
  }
  static void TearDownTestSuite() { sink_.reset(); }
  void SetUp() override {
    ASSERT_TRUE(sink_) << "the SMTP sink did not start (python3 with aiosmtpd, see scripts/setup)";
    // Drops mail left by a test that stopped at an ASSERT before its own take(); the expected
    // counts of one message depend on it.
    sink_->take();
  }
  static mail::Server server() { return {QStringLiteral("127.0.0.1"), sink_->port(), std::chrono::seconds(10)}; }
  // Valid in itself, so a test can spoil or replace one part. It sets blind recipients and no
  // visible ones, and its last text line begins with a dot, which SMTP doubles on the way and the
  // receiver must undo.
  static mail::Message notification() {
    mail::Message m;
    m.from = QStringLiteral("personel@velmora.edu.tr");
    m.bcc = {QStringLiteral("ozluk@velmora.edu.tr"), QStringLiteral("maas@velmora.edu.tr")};
    m.subject = QStringLiteral("Per.Ekle 1234   ALI VELI   Email : ali@velmora.edu.tr");
    m.text = QStringLiteral("\r\n** Personel Ekleme      ZEYNEP KAYA  Email : personel@velmora.edu.tr"
                            "\r\n Sicil No : 1234  TC No : 12345678901   Ad-Soyad : ALI VELI   Email : ali@velmora.edu.tr"
                            "\r\n.nokta ile baslayan satir");
    return m;
  }
  static std::unique_ptr<SmtpSink> sink_;
};
std::unique_ptr<SmtpSink> Mail::sink_;

TEST_F(Mail, DeliversToTheEnvelopeRecipientsOnly) {
  const mail::Message m = notification();
  const mail::Result r = mail::send(m, server());
  ASSERT_TRUE(r.ok) << r.error.toStdString();

  const auto got = sink_->take();
  ASSERT_EQ(got.size(), 1);
  const QJsonObject msg = got[0];
  EXPECT_EQ(msg["mail_from"].toString(), m.from);
  EXPECT_EQ(strings(msg["rcpt_tos"]), m.bcc);
  const QJsonObject headers = msg["headers"].toObject();
  EXPECT_EQ(strings(headers["from"]), QStringList{m.from});
  EXPECT_EQ(strings(headers["subject"]), QStringList{m.subject});
  EXPECT_EQ(strings(headers["to"]), QStringList{"undisclosed-recipients:;"});
  EXPECT_FALSE(headers.contains("cc"));
  EXPECT_FALSE(headers.contains("bcc"));
  const QString raw = msg["raw"].toString();
  // Neither recipient occurs in the subject or text of notification(), so finding one in the raw
  // message means the headers give it away.
  for (const QString& rcpt : m.bcc) EXPECT_FALSE(raw.contains(rcpt)) << "in the message: " << rcpt.toStdString();
  EXPECT_TRUE(headers.contains("date"));
  EXPECT_TRUE(headers.contains("message-id"));

  auto lines = [](QString text) { return text.replace("\r\n", "\n").split('\n'); };
  EXPECT_EQ(lines(msg["text"].toString()), lines(m.text));
}

TEST_F(Mail, SubjectArrivesExactlyAsWritten) {
  // The subject shaped like an encoded word must itself be encoded, or a reader would decode it.
  // The emoji takes two UTF-16 units, which must stay together.
  const char* subjects[] = {
      "Per.Sil 12   ŞÜKRÜ ÖĞÜTÇÜ   Email : sukru@velmora.edu.tr",
      // 150 characters, Turkish letters throughout: several encoded words
      ("Per.Duzeltme 20117   ĞÜŞİÖÇ ğüşıöç İıIi ĞÜŞİÖÇ ğüşıöç İıIi ĞÜŞİÖÇ ğüşıöç İıIi ĞÜŞİÖÇ ğüşıöç "
       "İıIi ĞÜŞİÖÇ ğüşıöç İıIi ĞÜŞİÖÇ ğüşıöç xyz"),
      "=?UTF-8?B?bm90IGVuY29kZWQ=?= stays as typed",
      "Ünvan 😀 ve €",
      "",
  };
  for (const char* s : subjects) {
    mail::Message m = notification();
    m.subject = q(s);
    const mail::Result r = mail::send(m, server());
    ASSERT_TRUE(r.ok) << s << ": " << r.error.toStdString();
    const auto got = sink_->take();
    ASSERT_EQ(got.size(), 1) << s;
    EXPECT_EQ(strings(got[0]["headers"].toObject()["subject"]), QStringList{q(s)}) << s;

    // Lines with encoded words are limited to 76 characters, and each word
    // must be whole UTF-8 on its own (readers decode word by word).
    const QString raw = got[0]["raw"].toString();
    const QString head = raw.left(raw.indexOf("\r\n\r\n"));
    for (const QString& line : head.split("\r\n"))
      if (line.contains("=?UTF-8?")) {
        EXPECT_LE(line.size(), 76) << line.toStdString();
      }
    static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?="));
    for (auto it = word.globalMatch(head); it.hasNext();) {
      const QByteArray bytes = QByteArray::fromBase64(it.next().captured(1).toLatin1());
      // A word cut inside a character changes on this round trip: Ş is C5 9E, and a lone C5 comes
      // back as the replacement character EF BF BD.
      EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << s;
    }
  }
}

TEST_F(Mail, CarriesHtmlAlternativeAndAttachment) {
  QTemporaryDir dir;
  const QString path = dir.filePath(q("kadro_listesi.txt"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The length is given because the text holds a zero byte: four raw bytes, a space, five letters
  // and CR LF make 12.
  const QByteArray content("\xDD\xFE\x00\xFF satir\r\n", 12);
  f.write(content);
  f.close();

  mail::Message m = notification();
  m.html = q("<p>Kadro değişikliği</p>");
  m.attachments = {path};
  const mail::Result r = mail::send(m, server());
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  const auto got = sink_->take();
  ASSERT_EQ(got.size(), 1);
  EXPECT_EQ(got[0]["html"].toString().trimmed(), m.html);
  EXPECT_FALSE(got[0]["text"].toString().isEmpty());
  const QJsonArray attachments = got[0]["attachments"].toArray();
  ASSERT_EQ(attachments.size(), 1);
  EXPECT_EQ(attachments[0]["filename"].toString(), q("kadro_listesi.txt"));
  EXPECT_EQ(QByteArray::fromBase64(attachments[0]["content"].toString().toLatin1()), content);
}

TEST_F(Mail, RefusesLineBreaksAndBadAddressesBeforeSending) {
  struct Case {
    const char* label;
    void (*spoil)(mail::Message&, mail::Server&);
  };
  // Each entry spoils one thing in a message that would otherwise be accepted, so a refusal can
  // come from that alone.
  const Case cases[] = {
      {"CR LF in subject", [](mail::Message& m, mail::Server&) { m.subject += "\r\nBcc: dis@example.com"; }},
      {"LF in subject", [](mail::Message& m, mail::Server&) { m.subject += "\nX-Injected: 1"; }},
      {"CR in sender", [](mail::Message& m, mail::Server&) { m.from += "\rRCPT TO:<dis@example.com>"; }},
      {"LF in recipient", [](mail::Message& m, mail::Server&) { m.bcc << "a@b.tr\nRCPT TO:<dis@example.com>"; }},
      {"bracket in recipient", [](mail::Message& m, mail::Server&) { m.bcc << "a@b.tr> <dis@example.com"; }},
      {"no recipient", [](mail::Message& m, mail::Server&) { m.bcc.clear(); }},
      {"empty sender", [](mail::Message& m, mail::Server&) { m.from.clear(); }},
      {"no server", [](mail::Message&, mail::Server& s) { s.host.clear(); }},
      {"path in server", [](mail::Message&, mail::Server& s) { s.host += "/x"; }},
      {"missing attachment", [](mail::Message& m, mail::Server&) { m.attachments << "/yok/dosya.txt"; }},
  };
  for (const auto& c : cases) {
    mail::Message m = notification();
    mail::Server s = server();
    c.spoil(m, s);
    const mail::Result r = mail::send(m, s);
    EXPECT_FALSE(r.ok) << c.label;
    EXPECT_FALSE(r.error.isEmpty()) << c.label;
  }
  // One look after the loop is enough: a message accepted in any case above would still be waiting
  // here.
  EXPECT_TRUE(sink_->take().isEmpty());
}

TEST_F(Mail, ReportsAServerThatCannotBeReached) {
  LoopbackPort closed;
  ASSERT_GT(closed.port(), 0);
  // The port number was free a moment ago and has no listener now, so there is nothing to connect
  // to.
  closed.close();
  mail::Server s = server();
  s.port = closed.port();
  const mail::Result r = mail::send(notification(), s);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.isEmpty());
}

TEST_F(Mail, GivesUpOnASilentServerAfterItsTimeout) {
  LoopbackPort silent;  // connects, never greets
  ASSERT_GT(silent.port(), 0);
  mail::Server s{QStringLiteral("127.0.0.1"), silent.port(), std::chrono::milliseconds(700)};
  QElapsedTimer clock;
  clock.start();
  const mail::Result r = mail::send(notification(), s);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.isEmpty());
  // Well above the 700 ms limit to allow for a slow machine, yet below the 10 seconds of server().
  EXPECT_LT(clock.elapsed(), 5000);
}

TEST(MailAddresses, SplitsARecipientList) {
  // Semicolon, comma and line break all separate; blanks are trimmed and the empty pieces from ",;
  // " vanish.
  EXPECT_EQ(mail::split_addresses(q(" a@x.tr; b@y.tr,c@z.tr\r\nd@w.tr  ,; ")),
            (QStringList{"a@x.tr", "b@y.tr", "c@z.tr", "d@w.tr"}));
  EXPECT_TRUE(mail::split_addresses(q("   ")).isEmpty());
}

}  // namespace
