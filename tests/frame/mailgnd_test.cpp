/*
 * Follows a personnel notification from its stored settings to the mail server, with a local SMTP
 * sink as the receiver. SetUp writes server, port and recipient lists to the rows of code 200,
 * from which compose_notification() builds the message that MailScreen sends. frame::mailgnd()
 * returns only when that window has closed, so a test that has to act on the open window does so
 * from a polling QTimer. The sink is shared by the suite and emptied by take(), and
 * ScriptedPrompts records the messages shown and supplies answers.
 */
#include "tests/support/smtp_sink.h"
#include "tests/support/source_path.h"
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QLabel>
#include <QTimer>
#include <memory>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "frame/mailgnd.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

using testing_support::SmtpSink;
using testing_support::strings;

namespace {



// A loopback port that nobody listens on.
int refused_port() {
  // The port field stays 0 from the initialiser, so bind() lets the system pick a free port and
  // getsockname() tells which. The socket is closed without listen(), so a connection is refused
  // at once. If a call fails the result is 0.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = 0;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  if (fd >= 0) ::close(fd);
  return port;
}

// Takes the text by value because replace() changes it in place; line ends become uniform before
// the split, so no line keeps a trailing carriage return.
QStringList lines(QString text) { return text.replace("\r\n", "\n").split('\n'); }

// Closes whatever window a test left open, so a broken send cannot hang the run.
struct WindowGuard {
  WindowGuard() {
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [] {
      ADD_FAILURE() << "the window did not close";
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    // Runs only while an event loop does, which the modal window provides. The timer is a member,
    // so a test that finishes within the 20 seconds cancels it by leaving the scope.
    timer.start(20000);
  }
  QTimer timer;
};

class Mailgnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sink_ = std::make_unique<SmtpSink>();
    // A sink that cannot start is dropped, and the empty pointer then makes SetUp fail each test
    // with a message that names the requirement.
    if (!sink_->start()) sink_.reset();
  }
  static void TearDownTestSuite() { sink_.reset(); }
  void SetUp() override {
    ASSERT_TRUE(sink_) << "the SMTP sink did not start (python3 with aiosmtpd, see scripts/setup)";
    // Throws away what an earlier test left behind, so the counts below cover one test only.
    sink_->take();
    set_code(1, "127.0.0.1");
    set_code(2, QString::number(sink_->port()));
    // Row 4 serves modes 1 to 3 and row 20 serves modes 10 and 11. The semicolon and blank must
    // split into two clean addresses.
    set_code(4, "ozluk@velmora.edu.tr; maas@velmora.edu.tr");
    set_code(20, "kimlik@velmora.edu.tr");
    state.UAD = "zkaya";
    state.UAD_SOY = "Zeynep Kaya Çağlayan";
    // The trailing blank is deliberate: the sender the sink receives must come without it.
    state.user_email = "zkaya@velmora.edu.tr ";
  }
  // Adds the row or updates the existing one, so a test can call it again after SetUp, for example
  // to point row 2 at another port.
  void set_code(qint64 row, const QString& mana2) {
    schema::Kodlar k;
    k.PKOD = 1;
    k.KOD1 = 200;
    k.KOD2 = row;
    bool exists = t->get(k) == 0;
    schema::Kodlar changed = k;
    changed.MANA2 = mana2;
    ASSERT_EQ(exists ? t->put(k, changed) : t->add(changed), 0);
  }
  // The texts hold Turkish letters that must arrive as plain ASCII, such as "Ali Şen" as "Ali
  // Sen".
  static frame::MailArgs person(int mode) {
    frame::MailArgs a;
    a.sic_num = 20117;
    a.mode = mode;
    a.person_email = "ali.sen@velmora.edu.tr";
    a.duty_unit = "Mühendislik Fakültesi Bilgisayar Mühendisliği";
    a.duty_title = "Öğretim Görevlisi";
    a.cadre_unit = "Eğitim Fakültesi";
    a.cadre_title = "Araştırma Görevlisi";
    a.name = "Ali Şen";
    a.tc_num = "12345678901";
    return a;
  }
  static std::unique_ptr<SmtpSink> sink_;
  TestDb t;
  frame::LoginState state;
};
std::unique_ptr<SmtpSink> Mailgnd::sink_;

TEST_F(Mailgnd, SendsOneMessagePerModeToTheBlindCopiesOfItsList) {
  const QStringList staff{"ozluk@velmora.edu.tr", "maas@velmora.edu.tr"};
  const QStringList identity{"kimlik@velmora.edu.tr"};
  // Modes 1, 3 and 11 append the person's address to the subject, while 2 and 10 leave it out.
  struct Case {
    int mode;
    const char* subject;
    const char* mode_line;
    QStringList recipients;
  } cases[] = {
      {1, "Per.Ekle 20117   Ali Sen   Email : ali.sen@velmora.edu.tr", "** Personel Ekleme      ", staff},
      {2, "Per.Duzeltme 20117   Ali Sen", "** Personel Duzeltme  ", staff},
      {3, "Per.Sil 20117   Ali Sen   Email : ali.sen@velmora.edu.tr", "** Personel Silme     ", staff},
      {10, "Per.Ekle 20117   Ali Sen", "** Personel kimlik ekleme      ", identity},
      {11, "Per.Sil 20117   Ali Sen   Email : ali.sen@velmora.edu.tr", "** Personel kadro silinmesi      ", identity},
  };
  for (const auto& c : cases) {
    ui::ScriptedPrompts prompts;
    WindowGuard guard;
    frame::mailgnd(t.db(), state, person(c.mode));  // sends at once and closes itself
    EXPECT_TRUE(prompts.shown().empty()) << c.mode << ": " << prompts.texts().join("|").toStdString();

    const auto got = sink_->take();
    ASSERT_EQ(got.size(), 1) << c.mode;
    const QJsonObject msg = got[0];
    const QJsonObject headers = msg["headers"].toObject();
    EXPECT_EQ(strings(headers["subject"]), QStringList{c.subject}) << c.mode;
    EXPECT_EQ(msg["mail_from"].toString(), "zkaya@velmora.edu.tr");
    EXPECT_EQ(strings(headers["from"]), QStringList{"zkaya@velmora.edu.tr"});
    EXPECT_EQ(strings(msg["rcpt_tos"]), c.recipients) << c.mode;
    EXPECT_EQ(strings(headers["to"]), QStringList{"undisclosed-recipients:;"});
    EXPECT_FALSE(headers.contains("cc"));
    // Searches the whole raw message, headers included, because a blind copy may appear only in
    // the envelope.
    for (const QString& r : c.recipients) EXPECT_FALSE(msg["raw"].toString().contains(r));
    // Trimming removes the blank lines around the body; the line break put back in front accounts
    // for the empty first entry of the expected list.
    EXPECT_EQ(lines(msg["text"].toString().trimmed().prepend('\n')),
              (QStringList{"",
                           QString(c.mode_line) + "Zeynep Kaya Caglayan  Email : zkaya@velmora.edu.tr",
                           " Sicil No : 20117  TC No : 12345678901   Ad-Soyad : Ali Sen   Email : ali.sen@velmora.edu.tr",
                           " Kadro Unvan-Birim  : Arastirma Gorevlisi  - Egitim Fakultesi",
                           " Gorev Unvan-Birim  : Ogretim Gorevlisi  - Muhendislik Fakultesi Bilgisayar Muhendisligi"}))
        << c.mode;
  }
}

TEST_F(Mailgnd, AServerThatRefusesLeavesTheWindowOpenWithTheError) {
  set_code(2, QString::number(refused_port()));
  ui::ScriptedPrompts prompts;
  WindowGuard guard;
  bool stayed_open = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // Waits for the error message to be recorded, then looks at the window from inside its own
    // event loop. The reject() below is what lets mailgnd() return.
    if (prompts.shown().empty()) return;
    poll.stop();
    auto* w = qobject_cast<frame::MailScreen*>(QApplication::activeModalWidget());
    stayed_open = w && w->isVisible();
    if (w) w->reject();
  });
  poll.start(10);
  frame::mailgnd(t.db(), state, person(2));
  EXPECT_TRUE(stayed_open);
  ASSERT_EQ(prompts.shown().size(), 1u);
  const QString text = prompts.last_text();
  EXPECT_TRUE(text.startsWith("Mesaj gönderilemedi : ")) << text.toStdString();
  EXPECT_GT(text.size(), QString("Mesaj gönderilemedi : ").size()) << "the error text follows";
  EXPECT_TRUE(sink_->take().isEmpty());
}

TEST_F(Mailgnd, StoredTextsCannotBreakTheHeaderOrTheLimits) {
  frame::MailArgs a = person(1);
  // The line break would start a header of its own if it reached the subject unchanged.
  a.person_email = "ali@velmora.edu.tr\r\nBcc: disari@example.com";
  a.name = QString(200, QChar(0x15F));  // ş
  a.preamble = "Önsöz";
  const frame::Notification n = frame::compose_notification(t.db(), state, a);
  EXPECT_FALSE(n.subject.contains('\r') || n.subject.contains('\n'));
  EXPECT_EQ(n.subject.size(), 150);
  EXPECT_TRUE(n.subject.startsWith("Per.Ekle 20117   sss"));
  // Name and address together exceed both limits, so the subject is cut to exactly 150 characters
  // and the text to 500. The preamble comes first and keeps its Turkish letters, while the name is
  // turned into ASCII.
  EXPECT_EQ(n.text.size(), 500);
  EXPECT_TRUE(n.text.startsWith("Önsöz\r\n** Personel Ekleme      "));
  EXPECT_EQ(n.port, sink_->port());
  EXPECT_EQ(n.server, "127.0.0.1");

  // Without the rows of 1/200 nothing is preset, and the port is the usual one.
  ASSERT_EQ(t->exec("DELETE FROM kodlar WHERE KOD1 = 200"), 0);
  const frame::Notification bare = frame::compose_notification(t.db(), state, person(11));
  EXPECT_TRUE(bare.server.isEmpty());
  EXPECT_TRUE(bare.recipients.isEmpty());
  EXPECT_EQ(bare.port, 25);
  EXPECT_TRUE(bare.text.startsWith("\r\n** Personel kadro silinmesi      "));
}

}  // namespace

TEST_F(Mailgnd, TheWindowAnswersWhileTheMessageIsOnItsWayAndAsksBeforeClosing) {
  SmtpSink slow;
  // The delay keeps the message on its way long enough for the 10 ms poll to catch the window
  // while it is sending.
  ASSERT_TRUE(slow.start({"--delay", "1.5"}));
  set_code(2, QString::number(slow.port()));
  ui::ScriptedPrompts prompts({ui::Answer::No});
  WindowGuard guard;
  QString status;
  bool send_enabled = true, stayed_open = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* w = qobject_cast<frame::MailScreen*>(QApplication::activeModalWidget());
    if (!w || !w->sending()) return;
    // Stopped before the key presses, so they happen once even if the question runs an event loop
    // of its own.
    poll.stop();
    status = w->findChild<QLabel*>("STATUS2")->text();
    send_enabled = w->findChild<QPushButton*>("SENDMAIL")->isEnabled();
    press(w, "SENDMAIL");                 // no second message
    key(w, Qt::Key_Escape);   // closing asks; No keeps the window
    stayed_open = w->isVisible();
  });
  poll.start(10);
  frame::mailgnd(t.db(), state, person(2));  // returns when the message has gone
  EXPECT_EQ(status, "Sending 1 email(s)");
  EXPECT_FALSE(send_enabled);
  EXPECT_TRUE(stayed_open);
  EXPECT_EQ(prompts.shown().size(), 1u);
  EXPECT_EQ(prompts.last_text(), QString::fromUtf8("Mesaj hala gönderiliyor.\nÇıkmak istediğinizden eminmisiniz?"));
  EXPECT_EQ(prompts.shown().front().caption, "NetKit Send Email ");
  EXPECT_EQ(slow.take().size(), 1);
}

TEST_F(Mailgnd, AServerThatOffersStartTlsGetsTheMessageEncryptedAndAForgedOneNothing) {
  QTemporaryDir dir;
  const QString cert = dir.filePath("cert.pem"), key = dir.filePath("key.pem");
  QProcess openssl;
  openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                            "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
  if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) GTEST_SKIP() << "openssl cannot make a certificate";
  SmtpSink tls;
  ASSERT_TRUE(tls.start({"--tls-cert", cert, "--tls-key", key}));
  set_code(2, QString::number(tls.port()));
  const frame::Notification n = frame::compose_notification(t.db(), state, person(1));
  for (bool trusted : {true, false}) {
    ui::ScriptedPrompts prompts;
    WindowGuard guard;
    // Opened directly instead of through mailgnd(), so that the authority file can be set before
    // exec() starts the sending.
    frame::MailScreen screen(n);
    if (trusted) screen.set_ca_file(cert);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!prompts.shown().empty()) screen.reject();  // the failure was told: the window stays
    });
    poll.start(10);
    screen.exec();
    const auto got = tls.take();
    if (trusted) {
      EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
      ASSERT_EQ(got.size(), 1);
      EXPECT_TRUE(got[0]["tls"].toBool()) << "the message went after STARTTLS";
    } else {
      // A certificate nobody vouches for: nothing goes out in clear or otherwise.
      EXPECT_TRUE(got.isEmpty());
      ASSERT_EQ(prompts.shown().size(), 1u);
      EXPECT_TRUE(prompts.last_text().startsWith(QString::fromUtf8("Mesaj gönderilemedi : ")));
    }
  }
}
