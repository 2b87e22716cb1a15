/*
 * Binds registry names to small lambdas that open the administration screens, so a caller can
 * reach one by its name instead of its function. The registry's callback also carries a number,
 * which the lambdas drop because none of these screens takes one.
 */
#include "frame/admin_screens.h"

#include "frame/eusr_screen.h"
#include "frame/pprf_screen.h"
#include "frame/rights_admin.h"
#include "frame/screen_registry.h"
#include "frame/user_admin.h"
#include "frame/ver_screen.h"

namespace frame {

void register_admin_screens() {
  register_screen(QStringLiteral("user"), [](ScreenContext& c, qint64) { user(c); });
  register_screen(QStringLiteral("change_own_password"), [](ScreenContext& c, qint64) { change_own_password(c); });
  // phak wants a text besides the context. Opened by name it gets an empty one, as the callback
  // has no text to hand over.
  register_screen(QStringLiteral("phak"), [](ScreenContext& c, qint64) { phak(c, QString()); });
  register_screen(QStringLiteral("vthak"), [](ScreenContext& c, qint64) { vthak(c); });
  register_screen(QStringLiteral("prghak"), [](ScreenContext& c, qint64) { prghak(c); });
  register_screen(QStringLiteral("perprghk"), [](ScreenContext& c, qint64) { perprghk(c); });
  register_screen(QStringLiteral("perhak"), [](ScreenContext& c, qint64) { perhak(c); });
  register_screen(QStringLiteral("pprf"), [](ScreenContext& c, qint64) { pprf(c); });
  register_screen(QStringLiteral("ver"), [](ScreenContext& c, qint64) { ver(c); });
  register_screen(QStringLiteral("eusr"), [](ScreenContext& c, qint64) { eusr(c); });
  register_screen(QStringLiteral("meusrst"), [](ScreenContext& c, qint64) { meusrst(c); });
}

}  // namespace frame
