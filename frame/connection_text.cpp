/*
 * Converts the connection text to and from its stored groups and picks the text the program
 * connects with. Encoding and decoding share shift() and marker(), which both depend on the
 * character's position, so a change to either makes stored texts unreadable.
 */
#include "frame/connection_text.h"

#include <QStringList>

#include "platform/sys/settings.h"

namespace frame {

namespace {

constexpr int max_connection_text = 2000;
const QString markers = QStringLiteral("KLMNPRSTVYZ");

struct Key {
  qint64 offset = 73, stride = 29, modulus = 1301;
};

// An empty text means the key from the settings; one that is not three whole numbers with a
// positive modulus gives the built-in key.
Key parse_key(const QString& text) {
  QString k = text.isEmpty() ? sys::setting(sys::key::scramble_key) : text;
  QStringList parts = k.split(QLatin1Char('-'));
  Key key;
  if (parts.size() == 3) {
    bool a, b, c;
    qint64 o = parts[0].toLongLong(&a), s = parts[1].toLongLong(&b), m = parts[2].toLongLong(&c);
    if (a && b && c && m > 0) key = {o, s, m};
  }
  return key;
}

qint64 shift(const Key& k, int position) { return k.offset + (qint64(position) * k.stride) % k.modulus; }

QChar marker(qint64 v, int position) { return markers.at(int((v + position) % markers.size())); }

// Undoes one encoded group: with the built-in key "A" (65) at position 0 is 65 * 7 + 73 = 528, and
// 528 % 11 = 0 picks "K", so "528K" gives back (528 - 73) / 7 = 65.
QString decode_char(const QString& group, int position, const Key& k) {
  if (group.size() < 2) return {};
  QChar m = group.back();
  bool ok = false;
  qint64 v = group.left(group.size() - 1).toLongLong(&ok);
  if (!ok || v < 0 || m != marker(v, position)) return {};
  qint64 u = v - shift(k, position);
  if (u < 0 || u % 7 != 0 || u / 7 > 0xffff) return {};
  return QString(QChar(char16_t(u / 7)));
}

}  // namespace

QString decode_connection_char(const QString& group, int position, const QString& key) {
  return decode_char(group, position, parse_key(key));
}

QString decode_connection_string(const QString& scrambled, const QString& key) {
  Key k = parse_key(key);
  QString text = scrambled;
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  QString out;
  QString group;
  int position = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar c = text.at(i);
    bool last = i == text.size() - 1;
    if (c != QLatin1Char('/')) group += c;
    if (c == QLatin1Char('/') || last) {
      // The position advances for an unreadable group too, so the groups after it still decode.
      out += decode_char(group, position++, k);
      group.clear();
    }
  }
  return out.left(max_connection_text);
}

QString encode_connection_string(const QString& plain, const QString& key) {
  Key k = parse_key(key);
  QStringList groups;
  QString text = plain.left(max_connection_text);
  for (int i = 0; i < text.size(); ++i) {
    qint64 v = qint64(text.at(i).unicode()) * 7 + shift(k, i);
    groups << QString::number(v) + marker(v, i);
  }
  return groups.join(QLatin1Char('/'));
}

QString configured_connection_text() {
  // The environment value is taken as plain text, without decoding.
  if (qEnvironmentVariableIsSet("PERSONEL_CONNECTION")) return qEnvironmentVariable("PERSONEL_CONNECTION");
  return decode_connection_string(sys::setting(sys::key::connection));
}

}  // namespace frame
