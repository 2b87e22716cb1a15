#pragma once
// The notification e-mail that the person screens send when a person is
// added, changed or leaves: composed from the caller's values and the
// settings of code group 1/200, shown in a small window and sent at once
// with the logged-in user as sender and the recipients as blind copies.
#include <QString>

#include "frame/login_state.h"
#include "platform/db/database.h"
#include "platform/mail/mail.h"
#include "platform/ui/screen.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace frame {

// What the caller gives, in the caller's order.
struct MailArgs {
  qint64 sic_num = 0;
  int mode = 1;  // 1 add, 2 change, 3 delete, 10 identity added, 11 cadre deleted
  QString person_email;
  QString preamble;
  QString duty_unit, duty_title, cadre_unit, cadre_title;
  QString name;
  QString tc_num;
};

// What the window shows and sends.
struct Notification {
  QString server;
  int port = 25;
  QString from;
  QString recipients;  // the list as code 1/200/4 or 1/200/20 holds it
  QString subject;     // at most 150 characters, one line
  QString text;        // at most 500 characters
};

inline constexpr int default_smtp_port = 25;

Notification compose_notification(db::Database& db, const LoginState& state, const MailArgs& args);
// The message and server of what the window holds.
mail::Message notification_message(const Notification& n, const QStringList& attachments = {},
                                   const QString& html = {});

class MailScreen : public ui::Screen {
  Q_OBJECT
 public:
  MailScreen(const Notification& n, QWidget* parent = nullptr);
  // "Gönder": sends what the window holds off the window's thread, so the window
  // keeps answering; it closes itself when the message has gone.
  void send();
  bool sending() const { return sending_; }
  // The server the next send uses (tests point it at their own certificates).
  void set_ca_file(const QString& file) { ca_file_ = file; }
  // Closing while the message is on its way asks first.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void choose_attachments();
  void sent(const mail::Result& r);

  QLineEdit *bcc_ = nullptr, *server_ = nullptr, *from_ = nullptr, *subject_ = nullptr, *attachments_ = nullptr,
            *port_ = nullptr;
  QPlainTextEdit *text_ = nullptr, *html_ = nullptr;
  QPushButton* send_ = nullptr;
  QLabel* status_ = nullptr;
  bool sent_once_ = false;
  bool sending_ = false;
  QString ca_file_;
};

// Opens the window, sends at once and returns when the window has closed;
// the caller learns nothing of the outcome.
void mailgnd(db::Database& db, const LoginState& state, const MailArgs& args, QWidget* parent = nullptr);

}  // namespace frame
