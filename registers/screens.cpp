#include "registers/screens.h"

#include "frame/screen_registry.h"
#include "registers/discipline.h"
#include "registers/folsic.h"
#include "registers/qfsic.h"

namespace registers {

void register_screens() {
  frame::register_screen(QStringLiteral("fcez"), [](frame::ScreenContext& c, qint64) { fcez(c); });
  frame::register_screen(QStringLiteral("cezdis"), [](frame::ScreenContext& c, qint64) { cezdis(c); });
  frame::register_screen(QStringLiteral("qfsic"), [](frame::ScreenContext& c, qint64) { qfsic(c); });
  frame::register_screen(QStringLiteral("folsic"), [](frame::ScreenContext& c, qint64) { folsic(c); });
}

}  // namespace registers
