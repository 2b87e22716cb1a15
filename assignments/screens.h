#pragma once
// The screens of the assignments and administrative duties.

namespace assignments {

void register_screens();
// Every subsystem's screens, these included, as the program registers them at start.
void register_every_screen();

}  // namespace assignments
