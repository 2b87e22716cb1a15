#pragma once
// Passwords of the accounts are kept as Argon2id hashes; nothing else of a
// password is stored or kept in memory longer than the check needs.
#include <QString>

namespace frame {

// The hash to store for a password; empty if hashing failed.
QString hash_password(const QString& password);
// True when `typed` is the password whose hash is `stored`. A stored value that
// is not a hash (an account from before hashing) never matches.
bool verify_password(const QString& stored, const QString& typed);
bool looks_like_hash(const QString& stored);

}  // namespace frame
