#pragma once
// Registers the screens of the person registers (leave, leavers, unions, discipline, courses ...).
namespace registers {
void register_screens();
// The letters of the registers, for the template checker (register_screens() declares them too).
void declare_letters();
}
