#include "assignments/screens.h"

#include "assignments/pgor13b.h"
#include "assignments/qidgor.h"
#include "frame/screen_registry.h"
#include "registers/screens.h"

namespace assignments {

void register_every_screen() {
  registers::register_every_screen();
  register_screens();
}

void register_screens() {
  frame::register_screen(QStringLiteral("qidgor"), qidgor);
  frame::register_screen(QStringLiteral("pgor13b"), pgor13b);
}

}  // namespace assignments
