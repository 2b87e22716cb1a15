#include "service/screens.h"

#include "frame/screen_registry.h"
#include "service/borc.h"
#include "service/faksicoz.h"
#include "service/fsb.h"
#include "service/istirak.h"

namespace service {

void register_screens() {
  frame::register_screen(QStringLiteral("fsb"), [](frame::ScreenContext& c, qint64 n) { fsb(c, n); });
  frame::register_screen(QStringLiteral("faksicoz"), [](frame::ScreenContext& c, qint64 n) { faksicoz(c, n); });
  frame::register_screen(QStringLiteral("istirak"), [](frame::ScreenContext& c, qint64 n) { istirak(c, n); });
  frame::register_screen(QStringLiteral("borc"), [](frame::ScreenContext& c, qint64 n) { borc(c, n); });
}

}  // namespace service
