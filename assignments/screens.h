#pragma once
// The screens of the assignments and administrative duties.

namespace assignments {

void register_screens();
// The letters of the assignments, for the template check.
void declare_letters();

}  // namespace assignments
