#pragma once
// Registers the screens of the person registers (leave, leavers, unions, discipline, courses ...).
namespace registers {
void register_screens();
// Every subsystem's screens, these included, as the program registers them at start.
void register_every_screen();
// The letters of the registers, for the template checker (register_screens() declares them too).
void declare_letters();
}
