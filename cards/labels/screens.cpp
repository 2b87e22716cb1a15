#include "cards/labels/screens.h"

#include "frame/screen_registry.h"

namespace labels {

void register_screens() {}

}  // namespace labels
