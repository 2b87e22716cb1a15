#include "person/screens.h"

#include "frame/screen_registry.h"

namespace person {

// Each group of screens adds its own registration call here.
void register_screens() {}

}  // namespace person
