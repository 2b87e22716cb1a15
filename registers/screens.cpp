#include "registers/screens.h"

#include "frame/screen_registry.h"
#include "registers/fist.h"
#include "registers/izin.h"

namespace registers {

void register_screens() {
  frame::register_screen(QStringLiteral("izin"), [](frame::ScreenContext& c, qint64 n) { izin(c, n); });
  frame::register_screen(QStringLiteral("fist"), [](frame::ScreenContext& c, qint64 n) { fist(c, n); });
}

}  // namespace registers
