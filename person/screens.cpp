#include "person/screens.h"

#include "frame/screen_registry.h"
#include "person/asker.h"
#include "person/cuzdan.h"
#include "person/egitek.h"
#include "person/kimkim.h"
#include "person/pnk.h"
#include "person/qpr_screen.h"

namespace person {

// Each group of screens adds its own registration call here.
void register_screens() {
  register_identity_screens();
  frame::register_screen(QStringLiteral("asker"), [](frame::ScreenContext& c, qint64 n) { asker(c, n); });
  frame::register_screen(QStringLiteral("egitek"), [](frame::ScreenContext& c, qint64 n) { egitek(c, n); });
  register_cadre_screens();
  frame::register_screen(QStringLiteral("cuzdan"), [](frame::ScreenContext& c, qint64) { cuzdan(c); });
  frame::register_screen(QStringLiteral("kimkim"), [](frame::ScreenContext& c, qint64) { kimkim(c); });
}

}  // namespace person
