#pragma once
// Files that hold the connection text, credentials or the records themselves
// must never be readable by others, not even for the moment between their
// creation and a later chmod.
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

}  // namespace sys
