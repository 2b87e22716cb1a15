#include "platform/sys/owner_only.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace sys {

#ifndef Q_OS_WIN
OwnerOnlyCreation::OwnerOnlyCreation() : previous_(::umask(077)) {}
OwnerOnlyCreation::~OwnerOnlyCreation() { ::umask(mode_t(previous_)); }
#else
// The registry and the user's profile folders carry their own access lists.
OwnerOnlyCreation::OwnerOnlyCreation() {}
OwnerOnlyCreation::~OwnerOnlyCreation() {}
#endif

}  // namespace sys
