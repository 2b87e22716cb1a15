/*
 * Hashes and checks passwords with libsodium. Both directions go through ready() first and turn
 * the text into UTF-8 the same way, so a password typed later gives the bytes that were hashed.
 */
#include "frame/passwords.h"

#include <sodium.h>

#include <QByteArray>

namespace frame {

namespace {
bool ready() {
  // The static runs sodium_init once and remembers its outcome; 1 means already initialised, hence
  // the test for 0 or more.
  static const bool ok = sodium_init() >= 0;
  return ok;
}
}  // namespace

bool looks_like_hash(const QString& stored) { return stored.startsWith(QLatin1String("$argon2id$")); }

QString hash_password(const QString& password) {
  if (!ready()) return {};
  QByteArray p = password.toUtf8();
  char out[crypto_pwhash_STRBYTES];
  int rc = crypto_pwhash_str(out, p.constData(), quint64(p.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                             crypto_pwhash_MEMLIMIT_INTERACTIVE);
  sodium_memzero(p.data(), size_t(p.size()));
  return rc == 0 ? QString::fromLatin1(out) : QString();
}

bool verify_password(const QString& stored, const QString& typed) {
  if (!ready() || !looks_like_hash(stored)) return false;
  QByteArray h = stored.toLatin1();
  QByteArray p = typed.toUtf8();
  bool ok = crypto_pwhash_str_verify(h.constData(), p.constData(), quint64(p.size())) == 0;
  sodium_memzero(p.data(), size_t(p.size()));
  return ok;
}

}  // namespace frame
