#include "cards/screens.h"

#include "cards/labels/screens.h"
#include "frame/screen_registry.h"

namespace cards {

void register_screens() {
  labels::register_screens();
}

}  // namespace cards
