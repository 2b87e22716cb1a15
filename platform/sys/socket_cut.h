#pragma once
// Ending a connection from beside the call that waits on it: shutting its socket
// makes the waiting read return at once, whatever the peer does.
#include <cstdint>

namespace sys {

// A handle of its own on a connection's socket, valid until released even when the
// connection closes its own; -1 when none could be had.
std::intptr_t hold_socket(int socket);
void shut_socket(std::intptr_t held);
void release_socket(std::intptr_t held);

}  // namespace sys
