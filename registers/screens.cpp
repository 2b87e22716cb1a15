#include "registers/screens.h"

#include "frame/screen_registry.h"

namespace registers {

void register_screens() {
}

}  // namespace registers
