#include "reports/lists/screens.h"

#include "frame/screen_registry.h"
#include "reports/lists/gen55.h"

namespace lists {

void register_screens() {
  frame::register_screen(QStringLiteral("gen55"), [](frame::ScreenContext& c, qint64) { gen55(c); });
}

}  // namespace lists
