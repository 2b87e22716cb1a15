#include "reports/headcount/screens.h"

#include "frame/screen_registry.h"

namespace headcount {

void register_screens() {}

}  // namespace headcount
