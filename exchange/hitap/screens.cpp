#include "exchange/hitap/screens.h"

#include "exchange/hitap/hitap_screen.h"
#include "frame/screen_registry.h"

namespace hitap {

void register_screens() {
  frame::register_screen(QStringLiteral("hitap"), [](frame::ScreenContext& c, qint64) { hitap_screen(c); });
}

}  // namespace hitap
