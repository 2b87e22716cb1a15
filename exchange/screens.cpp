#include "exchange/screens.h"

#include "exchange/hitap/screens.h"
#include "frame/screen_registry.h"

namespace exchange {

void register_screens() {
  hitap::register_screens();
}

}  // namespace exchange
