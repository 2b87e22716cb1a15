/*
 * Sends one message over SMTP with libcurl and prepares the pieces that need care on the wire.
 * Every input is checked first, so a bad address, host, port, subject or attachment returns a
 * readable error before any connection is tried. The envelope, the headers and the MIME tree are
 * then built as separate objects and handed to one easy handle by pointer, so they have to stay
 * alive until the transfer has run. A failure at any stage comes back as a Result with its text.
 */
#include "platform/mail/mail.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <memory>
#include <mutex>

namespace mail {

namespace {

constexpr int line_limit = 76;  // of a header line holding encoded words

// Covers 0x00 to 0x1F and 0x7F, so tabs and line ends count as control characters too.
bool has_control(const QString& s) {
  for (QChar c : s)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
  return false;
}

// Envelope addresses go inside <...>; anything that could end the bracket
// or the command line is refused rather than passed on.
bool plausible_address(const QString& a) {
  if (a.isEmpty() || has_control(a)) return false;
  for (QChar c : a)
    if (c.isSpace() || c == u'<' || c == u'>' || c == u',' || c == u';') return false;
  return true;
}

// A colon is allowed because send() puts an IPv6 address in brackets. The refused characters would
// end the host part of the URL or change its meaning.
bool plausible_host(const QString& h) {
  if (h.isEmpty() || has_control(h)) return false;
  for (QChar c : h)
    if (c.isSpace() || QStringView(u"/@?#\\").contains(c)) return false;
  return true;
}

QString domain_of(const QString& address) {
  const qsizetype at = address.lastIndexOf(u'@');
  return at >= 0 && at + 1 < address.size() ? address.mid(at + 1) : QStringLiteral("localhost");
}

// The order matters: all line ends become a single LF before any LF becomes CR LF. Without the
// first step the pair in "a\r\nb" would count as two line ends and add an empty line.
QByteArray with_crlf(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(u'\r', u'\n');
  t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return t.toUtf8();
}

// One overload for each libcurl type, so the same deleter serves every Owned<T>.
struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
  void operator()(curl_mime* m) const { curl_mime_free(m); }
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
template <class T>
using Owned = std::unique_ptr<T, CurlDeleter>;

// libcurl copies the string, so callers may pass temporaries.
void append(Owned<curl_slist>& list, const QByteArray& line) {
  // The head stays the same once there is one; a failed append changes nothing.
  if (curl_slist* head = curl_slist_append(list.get(), line.constData()); head && !list) list.reset(head);
}

Result failure(const QString& why) { return {false, why}; }

}  // namespace

QStringList split_addresses(const QString& list) {
  static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
  return list.split(separators, Qt::SkipEmptyParts);
}

// Text holding "=?" is encoded even when it is ASCII, since a mail reader could take it for an
// encoded word. Plain text is returned as it is, without folding.
QByteArray encode_header_text(const QString& text, int header_name_length) {
  bool plain = !text.contains(QStringLiteral("=?"));
  for (QChar c : text)
    if (c.unicode() > 0x7E) plain = false;
  if (plain) return text.toLatin1();

  static const QByteArray open = "=?UTF-8?B?", close = "?=";
  const QByteArray utf8 = text.toUtf8();
  QByteArray out;
  qsizetype pos = 0;
  // For "Subject: " the budget is 76 - 9 = 67; less 12 for the markers that leaves 13 base64
  // groups, or 39 bytes. The line is then at most 9 + 12 + 52 = 73 characters long.
  int budget = line_limit - header_name_length;
  while (pos < utf8.size()) {
    // Whole base64 groups only, and never half a character in one word.
    qsizetype take = qMax(1, (budget - int(open.size() + close.size())) / 4) * 3;
    take = qMin(take, utf8.size() - pos);
    while (take > 1 && pos + take < utf8.size() && (uchar(utf8[pos + take]) & 0xC0) == 0x80) --take;
    if (!out.isEmpty()) out += "\r\n ";
    out += open + utf8.mid(pos, take).toBase64() + close;
    pos += take;
    // Later lines lose one character to the space that marks them as a continuation, which leaves
    // room for 45 bytes each.
    budget = line_limit - 1;
  }
  return out;
}

Result send(const Message& message, const Server& server) {
  if (!plausible_host(server.host))
    return failure(server.host.isEmpty() ? QStringLiteral("SMTP sunucusu belirtilmedi.")
                                         : QStringLiteral("Geçersiz SMTP sunucusu: ") + server.host);
  if (server.port <= 0 || server.port > 65535) return failure(QStringLiteral("Geçersiz port: %1").arg(server.port));
  if (!plausible_address(message.from)) return failure(QStringLiteral("Geçersiz gönderen adresi: ") + message.from);
  if (message.bcc.isEmpty()) return failure(QStringLiteral("Alıcı belirtilmedi."));
  for (const QString& to : message.bcc)
    if (!plausible_address(to)) return failure(QStringLiteral("Geçersiz alıcı adresi: ") + to);
  // A plain subject goes into its header unchanged, so a line end in it would start another
  // header.
  if (has_control(message.subject)) return failure(QStringLiteral("Konu tek satır olmalı."));
  for (const QString& path : message.attachments) {
    if (has_control(path)) return failure(QStringLiteral("Geçersiz ek dosyası adı."));
    if (!QFileInfo(path).isReadable() || !QFileInfo(path).isFile())
      return failure(QStringLiteral("Ek dosyası okunamıyor: ") + path);
  }

  // The global set-up must run once in the process, even when several threads send their first
  // message together.
  static std::once_flag global;
  std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  Owned<CURL> curl(curl_easy_init());
  if (!curl) return failure(QString::fromUtf8(curl_easy_strerror(CURLE_FAILED_INIT)));
  CURL* c = curl.get();
  char error_buffer[CURL_ERROR_SIZE] = {};

  // The URL needs brackets to tell the colons of an IPv6 address from the one before the port:
  // "::1" becomes "[::1]".
  const QString host = server.host.contains(u':') ? u'[' + server.host + u']' : server.host;
  const QByteArray url = QStringLiteral("smtp://%1:%2").arg(host).arg(server.port).toUtf8();
  const QByteArray from = "<" + message.from.toUtf8() + ">";
  Owned<curl_slist> recipients;
  for (const QString& to : message.bcc) append(recipients, "<" + to.toUtf8() + ">");

  Owned<curl_slist> headers;
  append(headers, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
  append(headers, "From: " + message.from.toUtf8());
  // Without a To header some servers add one listing the envelope.
  append(headers, "To: undisclosed-recipients:;");
  append(headers, "Subject: " + encode_header_text(message.subject, int(qstrlen("Subject: "))));
  append(headers, "Message-ID: <" + QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + "." +
                      QByteArray::number(QRandomGenerator::global()->generate64(), 36) + "@" +
                      domain_of(message.from).toUtf8() + ">");

  const QByteArray text = with_crlf(message.text);
  const QByteArray html = with_crlf(message.html);
  Owned<curl_mime> mime(curl_mime_init(c));
  auto add_text_part = [](curl_mime* into, const QByteArray& body, const char* type) {
    curl_mimepart* part = curl_mime_addpart(into);
    curl_mime_data(part, body.constData(), size_t(body.size()));
    curl_mime_type(part, type);
    curl_mime_encoder(part, "quoted-printable");
  };
  if (html.isEmpty()) {
    add_text_part(mime.get(), text, "text/plain; charset=UTF-8");
  } else {
    // Not held in Owned, because the part frees it and a second owner would free it twice.
    curl_mime* alternatives = curl_mime_init(c);
    // The plain text comes first: in multipart/alternative the later part is the preferred one.
    add_text_part(alternatives, text, "text/plain; charset=UTF-8");
    add_text_part(alternatives, html, "text/html; charset=UTF-8");
    curl_mimepart* part = curl_mime_addpart(mime.get());
    curl_mime_subparts(part, alternatives);  // the part owns them from here
    curl_mime_type(part, "multipart/alternative");
  }
  for (const QString& path : message.attachments) {
    curl_mimepart* part = curl_mime_addpart(mime.get());
    const QByteArray local = QFile::encodeName(path);
    curl_mime_filedata(part, local.constData());
    // curl_mime_filedata also sets a name taken from the local path, so this call has to follow it
    // to put the UTF-8 name in its place.
    curl_mime_filename(part, QFileInfo(path).fileName().toUtf8().constData());
    curl_mime_encoder(part, "base64");
  }

  const long timeout_ms = long(server.timeout.count());
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error_buffer);
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
  curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
  const QByteArray ca_file = QFile::encodeName(server.ca_file);
  if (!ca_file.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca_file.constData());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeout_ms);
  // Keeps libcurl from using signals for its timeouts, which is needed when the call runs outside
  // the main thread.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);

  const CURLcode code = curl_easy_perform(c);
  if (code == CURLE_OK) return {true, {}};
  // The buffer stays empty when libcurl has no detail to add; the general text for the code is
  // used then.
  const QString detail = QString::fromUtf8(error_buffer).trimmed();
  return failure(detail.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : detail);
}

}  // namespace mail
