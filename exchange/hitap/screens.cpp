#include "exchange/hitap/screens.h"

#include "frame/screen_registry.h"

namespace hitap {

void register_screens() {}

}  // namespace hitap
