#pragma once
// Files that hold the connection text, credentials, the records themselves or
// outputs with personal data (letters, workbooks, text exports) must never be
// readable by others, not even for the moment between their creation and a
// later chmod.
#include <QString>

namespace sys {

// While it lives, files and folders the process creates are its owner's alone
// (umask 077). The umask is the process's, so keep the scope short.
class OwnerOnlyCreation {
 public:
  OwnerOnlyCreation();
  ~OwnerOnlyCreation();
  OwnerOnlyCreation(const OwnerOnlyCreation&) = delete;
  OwnerOnlyCreation& operator=(const OwnerOnlyCreation&) = delete;

 private:
  unsigned previous_ = 0;
};

// Makes the folder and its missing parents, each new one the owner's alone (0700).
// A folder that exists already is left as its owner set it.
bool make_owner_only_folder(const QString& path);

// A finished output file made the owner's alone (0600): a file written over an
// older one keeps that one's mode otherwise.
bool keep_to_owner(const QString& path);

}  // namespace sys
