#include "exchange/screens.h"

#include "exchange/hitap/screens.h"
#include "exchange/mrncek.h"
#include "exchange/tlf.h"
#include "frame/screen_registry.h"

namespace exchange {

void register_screens() {
  hitap::register_screens();
  frame::register_screen(QStringLiteral("tlf"), [](frame::ScreenContext& c, qint64 n) { tlf(c, n); });
  frame::register_screen(QStringLiteral("mrncek"), [](frame::ScreenContext& c, qint64 n) { mrncek(c, n); });
  frame::register_screen(QStringLiteral("tlflst"), [](frame::ScreenContext& c, qint64 n) { tlflst(c, n); });
}

}  // namespace exchange
