#include "exchange/screens.h"

#include "exchange/diskette_lists.h"
#include "exchange/hitap/screens.h"
#include "exchange/sgk.h"
#include "frame/screen_registry.h"

namespace exchange {

void register_screens() {
  hitap::register_screens();
  frame::register_screen(QStringLiteral("yok1"), [](frame::ScreenContext& c, qint64) { yok1(c); });
  frame::register_screen(QStringLiteral("asklst"), [](frame::ScreenContext& c, qint64) { asklst(c); });
  frame::register_screen(QStringLiteral("email"), [](frame::ScreenContext& c, qint64) { email(c); });
  frame::register_screen(QStringLiteral("sgk"), [](frame::ScreenContext& c, qint64) { sgk(c); });
}

}  // namespace exchange
