/*
 * Limits access to the owner in two ways: a scoped umask covers what is being created, and an
 * explicit mode covers files already there.
 */
#include "platform/sys/owner_only.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace sys {

#ifndef Q_OS_WIN
// umask returns the mask it replaces, so nested scopes unwind correctly.
OwnerOnlyCreation::OwnerOnlyCreation() : previous_(::umask(077)) {}
OwnerOnlyCreation::~OwnerOnlyCreation() { ::umask(mode_t(previous_)); }
#else
// The registry and the user's profile folders carry their own access lists.
OwnerOnlyCreation::OwnerOnlyCreation() {}
OwnerOnlyCreation::~OwnerOnlyCreation() {}
#endif

bool make_owner_only_folder(const QString& path) {
  if (QFileInfo(path).isDir()) return true;
  OwnerOnlyCreation owner_only;
  // Runs before owner_only is destroyed: 0777 & ~077 gives 0700.
  return QDir().mkpath(path);
}

bool keep_to_owner(const QString& path) {
#ifndef Q_OS_WIN
  // Replaces the whole mode, execute bits included; false if the file is missing.
  return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#else
  Q_UNUSED(path);
  return true;
#endif
}

}  // namespace sys
