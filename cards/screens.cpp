#include "cards/screens.h"

#include "cards/labels/screens.h"
#include "cards/typed_cards.h"
#include "frame/screen_registry.h"

namespace cards {

void register_screens() {
  labels::register_screens();
  register_typed_cards();
}

}  // namespace cards
