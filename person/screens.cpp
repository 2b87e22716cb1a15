#include "person/screens.h"

#include "frame/screen_registry.h"
#include "person/pnk.h"
#include "person/qpr_screen.h"

namespace person {

// Each group of screens adds its own registration call here.
void register_screens() {
  register_identity_screens();
  register_cadre_screens();
}

}  // namespace person
