#pragma once
// The letter constants: the signatories, the letter profile and the initialling
// officials every letter copies when it opens, edited in the login state itself.
// Nothing is written to the database.
#include "frame/screen_registry.h"

namespace letters {

void yazsab(frame::ScreenContext& context);

}  // namespace letters
