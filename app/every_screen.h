#pragma once
// Registers the screens of every subsystem, as the program opens them.
namespace app {
void register_every_screen();
}
