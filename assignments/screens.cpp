#include "assignments/screens.h"

#include "assignments/pgor13b.h"
#include "assignments/qidgor.h"
#include "frame/screen_registry.h"

namespace assignments {

void register_screens() {
  frame::register_screen(QStringLiteral("qidgor"), qidgor);
  frame::register_screen(QStringLiteral("pgor13b"), pgor13b);
}

}  // namespace assignments
