/*
 * Builds a notice about a staff record, puts it into a small window and mails it from a worker
 * thread. compose_notification() reads the settings and fills a Notification; the window copies
 * that into its fields, and send() reads the fields back, so edits made there count. The first
 * showing of the window clicks the send button by itself. sending_ ties send(), sent() and done()
 * together: it is set while a message is on its way, and the method that clears it also restores
 * the cursor.
 */
#include "frame/mailgnd.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <memory>

#include "frame/lookups.h"
#include "platform/text/text_utils.h"
#include "platform/ui/prompt.h"

namespace frame {

namespace {

constexpr int subject_limit = 150;
// Counts the whole body, with the preamble and the line ends.
constexpr int text_limit = 500;

// Cuts white space at the end only; leading blanks stay. A text of nothing but blanks becomes
// empty.
QString clipped(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1).isSpace()) --n;
  return s.left(n);
}

// A stored value that goes into one line of the message: line breaks and
// other control characters would end the header or split the line.
QString one_line(const QString& s) {
  QString out = s;
  // Each control character becomes one blank, so a line break of CR and LF leaves two blanks
  // inside the text.
  for (QChar& c : out)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
  return clipped(out);
}

// mana counts from 0, so the setting is the row's second text, MANA2.
QString setting_text(Lookups& lookups, int row) { return clipped(lookups.load_code_texts(1, 200, row).mana[1]); }

// Falls back to port 25 for a text that is no number or lies outside 1 to 65535: "587" gives 587,
// while an empty text, "abc" and "70000" give 25.
int port_of(const QString& text) {
  bool ok = false;
  int port = text.trimmed().toInt(&ok);
  return ok && port > 0 && port <= 65535 ? port : default_smtp_port;
}

}  // namespace

Notification compose_notification(db::Database& db, const LoginState& state, const MailArgs& a) {
  // Made without the loaded lists, so the settings come from the database and not from what was
  // read at login.
  Lookups lookups(db);
  Notification n;
  n.from = one_line(state.user_email);
  n.server = one_line(setting_text(lookups, 1));
  n.port = port_of(setting_text(lookups, 2));
  // Modes 10 and 11 write to the recipients in row 20, modes 1 to 3 to those in row 4.
  n.recipients = setting_text(lookups, a.mode >= 10 ? 20 : 4);

  const QString duty_unit = clipped(text::ascii_transliterate(a.duty_unit));
  const QString duty_title = clipped(text::ascii_transliterate(a.duty_title));
  const QString cadre_unit = clipped(text::ascii_transliterate(a.cadre_unit));
  const QString cadre_title = clipped(text::ascii_transliterate(a.cadre_title));
  const QString name = one_line(text::ascii_transliterate(a.name));
  const QString user_name = clipped(text::ascii_transliterate(state.UAD_SOY));
  const QString person_email = one_line(a.person_email);
  const QString sic = QString::number(a.sic_num);
  const QString tc = one_line(a.tc_num);

  QString mode_line;
  QString subject;
  const QString with_email = QStringLiteral("   Email : ") + person_email;
  switch (a.mode) {
    case 1:
      mode_line = QStringLiteral("** Personel Ekleme      ");
      subject = QStringLiteral("Per.Ekle ") + sic + QStringLiteral("   ") + name + with_email;
      break;
    case 2:
      mode_line = QStringLiteral("** Personel Duzeltme  ");
      subject = QStringLiteral("Per.Duzeltme ") + sic + QStringLiteral("   ") + name;
      break;
    case 3:
      mode_line = QStringLiteral("** Personel Silme     ");
      subject = QStringLiteral("Per.Sil ") + sic + QStringLiteral("   ") + name + with_email;
      break;
    case 10:
      mode_line = QStringLiteral("** Personel kimlik ekleme      ");
      subject = QStringLiteral("Per.Ekle ") + sic + QStringLiteral("   ") + name;
      break;
    case 11:
      mode_line = QStringLiteral("** Personel kadro silinmesi      ");
      subject = QStringLiteral("Per.Sil ") + sic + QStringLiteral("   ") + name + with_email;
      break;
    // An unknown mode leaves mode_line and subject empty; the rest of the body is still written.
    default: break;
  }
  n.subject = one_line(subject).left(subject_limit);

  const QString crlf = QStringLiteral("\r\n");
  QString body = clipped(a.preamble);
  body += crlf + mode_line + user_name + QStringLiteral("  Email : ") + n.from;
  body += crlf + QStringLiteral(" Sicil No : ") + sic + QStringLiteral("  TC No : ") + tc +
          QStringLiteral("   Ad-Soyad : ") + name + with_email;
  body += crlf + QStringLiteral(" Kadro Unvan-Birim  : ") + cadre_title + QStringLiteral("  - ") + cadre_unit;
  body += crlf + QStringLiteral(" Gorev Unvan-Birim  : ") + duty_title + QStringLiteral("  - ") + duty_unit;
  // The cut takes the end of the body, so a long preamble pushes out the person's lines: after 480
  // characters of preamble only the line break and the 18 characters "** Personel Ekleme" fit in
  // mode 1.
  n.text = body.left(text_limit);
  return n;
}

// Puts the recipients into the blind copies and sets no open recipient. Server and port are not
// part of the message; send() hands them over in mail::Server.
mail::Message notification_message(const Notification& n, const QStringList& attachments, const QString& html) {
  mail::Message m;
  m.from = n.from;
  m.bcc = mail::split_addresses(n.recipients);
  m.subject = one_line(n.subject);
  m.text = clipped(n.text);
  m.html = clipped(html);
  m.attachments = attachments;
  return m;
}

// ---------------------------------------------------------------- window

MailScreen::MailScreen(const Notification& n, QWidget* parent)
    : ui::Screen(QStringLiteral("    Email Gönderme Ekranı"), parent) {
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  auto entry = [this](const char* name, int length, const QString& text) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    // Set before the text, so that the limit also holds for the value put in here. Length 0 keeps
    // the default limit of QLineEdit.
    if (length > 0) e->setMaxLength(length);
    e->setText(text);
    return e;
  };
  // A recipient list is never cut: a cut address would go to somebody else.
  bcc_ = entry("MYBCC", 0, n.recipients);
  server_ = entry("MYSERVER", 255, n.server);
  from_ = entry("MYFROM", 255, n.from);
  subject_ = entry("MYSUBJECT", 150, n.subject);
  attachments_ = entry("ATTACHMENTLIST", 1024, QString());
  form->addRow(QStringLiteral("Kime:"), bcc_);
  form->addRow(QStringLiteral("SMTP Server:"), server_);
  form->addRow(QStringLiteral("Kimden:"), from_);
  form->addRow(QStringLiteral("Subject:"), subject_);
  auto* attach_row = new QHBoxLayout;
  attach_row->addWidget(attachments_, 1);
  auto* browse = make_button(QStringLiteral("EMAILLOOKUPFILES"), QStringLiteral("..."));
  browse->setToolTip(QStringLiteral("Browse for file(s)"));
  attach_row->addWidget(browse);
  form->addRow(QStringLiteral("Ek:"), attach_row);
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("MYTEXT"));
  text_->setPlainText(n.text);
  form->addRow(QStringLiteral("Text:"), text_);
  html_ = new QPlainTextEdit(this);
  html_->setObjectName(QStringLiteral("MYHTML"));
  html_->setMaximumHeight(QFontMetrics(html_->font()).lineSpacing() * 3 + 12);
  form->addRow(QStringLiteral("HTML:"), html_);
  port_ = entry("MYPORT", 5, QString::number(n.port));
  port_->setMaximumWidth(QFontMetrics(port_->font()).horizontalAdvance(QLatin1Char('0')) * 7 + 12);
  form->addRow(QStringLiteral("Port ..."), port_);
  layout->addLayout(form);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  send_ = make_button(QStringLiteral("SENDMAIL"), QStringLiteral("Gönder"));
  buttons->addWidget(send_);
  layout->addLayout(buttons);
  auto* bar = new QStatusBar(this);
  bar->setSizeGripEnabled(false);
  // The empty label takes the left half of the bar, which keeps the status text on the right.
  bar->addWidget(new QLabel(this), 1);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("STATUS2"));
  bar->addWidget(status_, 1);
  layout->addWidget(bar);
  connect(send_, &QPushButton::clicked, this, [this] { send(); });
  connect(browse, &QPushButton::clicked, this, &MailScreen::choose_attachments);
  resize(640, 480);
}

void MailScreen::showEvent(QShowEvent* e) {
  ui::Screen::showEvent(e);
  // A window can be shown more than once, for instance after being hidden; without this the
  // message would go again.
  if (sent_once_) return;
  sent_once_ = true;
  // The message goes as soon as the window is up, without the user's action.
  QTimer::singleShot(0, send_, &QPushButton::click);
}

void MailScreen::choose_attachments() {
  const QStringList files = QFileDialog::getOpenFileNames(this, QStringLiteral("Choose File to Attach"), QString(),
                                                          QStringLiteral("All (*.*);;Text (*.txt);;Zip (*.zip)"));
  // A new choice replaces the list, and a cancelled dialog leaves it alone. The semicolon is what
  // send() splits at.
  if (!files.isEmpty()) attachments_->setText(files.join(QLatin1Char(';')));
}

void MailScreen::send() {
  // The button is disabled during a send, but send() is public and can be called without it.
  if (sending_) return;
  Notification n;
  n.from = from_->text();
  n.server = server_->text().trimmed();
  n.port = port_of(port_->text());
  n.recipients = bcc_->text();
  n.subject = subject_->text();
  n.text = text_->toPlainText();
  QStringList attachments;
  for (const QString& f : attachments_->text().split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (!f.trimmed().isEmpty()) attachments << f.trimmed();
  const mail::Message m = notification_message(n, attachments, html_->toPlainText());
  mail::Server server;
  server.host = n.server;
  server.port = n.port;
  server.ca_file = ca_file_;
  sending_ = true;
  send_->setEnabled(false);
  status_->setText(QStringLiteral("Sending 1 email(s)"));
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // The exchange may take up to the server's time-out; the window goes on
  // answering meanwhile. The worker holds copies only, so a window closed in
  // between leaves it nothing to touch.
  auto result = std::make_shared<mail::Result>();
  // Worker and finished handler share the result, so it lives until the later of the two lets go
  // of it.
  QThread* worker = QThread::create([m, server, result] { *result = mail::send(m, server); });
  // The thread has no parent to delete it, so it deletes itself once it has finished.
  connect(worker, &QThread::finished, worker, &QObject::deleteLater);
  // With the window as context the handler runs in the window's thread, and is dropped when the
  // window no longer exists.
  connect(worker, &QThread::finished, this, [this, result] { sent(*result); });
  worker->start();
}

void MailScreen::sent(const mail::Result& r) {
  if (!sending_) return;  // the user closed the window meanwhile
  // Cleared before accept(), which goes through done(): with the flag still set, done() would ask
  // whether to leave a message that has already gone.
  sending_ = false;
  QApplication::restoreOverrideCursor();
  status_->clear();
  send_->setEnabled(true);
  if (!r.ok) {
    ui::message(QStringLiteral("Mesaj gönderilemedi : ") + r.error);
    return;  // the window stays for another try
  }
  accept();
}

// Saying yes closes the window but does not stop the worker, so the message may still arrive.
void MailScreen::done(int result) {
  if (sending_) {
    if (!ui::ask_yes_no(QStringLiteral("Mesaj hala gönderiliyor.\nÇıkmak istediğinizden eminmisiniz?"),
                        QStringLiteral("NetKit Send Email ")))
      return;
    // Makes a late sent() return at once; the cursor is therefore restored here.
    sending_ = false;
    QApplication::restoreOverrideCursor();
  }
  ui::Screen::done(result);
}

// The database is read before the window opens and not again while it is up.
void mailgnd(db::Database& db, const LoginState& state, const MailArgs& args, QWidget* parent) {
  MailScreen screen(compose_notification(db, state, args), parent);
  screen.exec();
}

}  // namespace frame
