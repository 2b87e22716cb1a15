#pragma once
// The screens of the assignments and administrative duties.

namespace assignments {

void register_screens();

}  // namespace assignments
