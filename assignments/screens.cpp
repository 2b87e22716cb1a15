#include "assignments/screens.h"

#include "assignments/qidgor.h"
#include "frame/screen_registry.h"

namespace assignments {

void register_screens() { frame::register_screen(QStringLiteral("qidgor"), qidgor); }

}  // namespace assignments
