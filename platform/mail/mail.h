#pragma once
// Sending one e-mail over SMTP. The call blocks until the server has taken
// the message or the attempt failed, so screens make it off their thread. Recipients travel only in the envelope (blind copies), so no
// recipient sees the others.
#include <QString>
#include <QStringList>
#include <chrono>

namespace mail {

struct Server {
  QString host;
  int port = 25;
  // For the whole exchange, connecting included.
  std::chrono::milliseconds timeout{60'000};
  // Certificates that vouch for the server when it offers STARTTLS; the system's when empty.
  QString ca_file;
};

struct Message {
  QString from;        // the sender's address, also the envelope sender
  QStringList bcc;     // the recipients' addresses
  QString subject;     // one line
  QString text;        // plain-text body; line ends become CR LF
  QString html;        // an HTML alternative of the body, when not empty
  QStringList attachments;  // paths of files to attach
};

struct Result {
  bool ok = false;
  QString error;  // why not, in the words of the mail library where it failed
};

Result send(const Message& message, const Server& server);

// The addresses of a recipient list as the code table holds it, separated
// by commas, semicolons, blanks or line ends.
QStringList split_addresses(const QString& list);

// A header value as it goes on the wire: ASCII text as it is, anything
// else as UTF-8 encoded words, folded so no line passes 76 characters
// with the header name of header_name_length characters before it.
QByteArray encode_header_text(const QString& text, int header_name_length);

}  // namespace mail
