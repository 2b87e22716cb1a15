#pragma once
// Registers the screens of the person registers (leave, leavers, unions, discipline, courses ...).
namespace registers {
void register_screens();
// The screens of every subsystem up to these (frame, reference, person, service,
// registers); app::register_every_screen() adds the later ones.
void register_every_screen();
// The letters of the registers, for the template checker (register_screens() declares them too).
void declare_letters();
}
