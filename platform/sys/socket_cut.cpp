#include "platform/sys/socket_cut.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace sys {

#ifdef Q_OS_WIN
// A duplicate needs the owning process's cooperation there; the socket itself is used.
std::intptr_t hold_socket(int socket) { return socket; }
void shut_socket(std::intptr_t held) {
  if (held >= 0) ::shutdown(SOCKET(held), SD_BOTH);
}
void release_socket(std::intptr_t) {}
#else
// Not inherited by the programs the process starts (the office program, the mail helper).
std::intptr_t hold_socket(int socket) { return socket < 0 ? -1 : ::fcntl(socket, F_DUPFD_CLOEXEC, 0); }
void shut_socket(std::intptr_t held) {
  if (held >= 0) ::shutdown(int(held), SHUT_RDWR);
}
void release_socket(std::intptr_t held) {
  if (held >= 0) ::close(int(held));
}
#endif

}  // namespace sys
