#include "person/screens.h"

#include "frame/screen_registry.h"
#include "person/pnk.h"

namespace person {

// Each group of screens adds its own registration call here.
void register_screens() { register_identity_screens(); }

}  // namespace person
