#include "person/screens.h"

#include "frame/screen_registry.h"
#include "person/asker.h"
#include "person/egitek.h"
#include "person/fihrist.h"
#include "person/fiskim.h"
#include "person/hizal.h"
#include "person/pnk.h"
#include "person/qpr_screen.h"
#include "person/tophiz.h"

namespace person {

// Each group of screens adds its own registration call here.
void register_screens() {
  register_identity_screens();
  frame::register_screen(QStringLiteral("asker"), [](frame::ScreenContext& c, qint64 n) { asker(c, n); });
  frame::register_screen(QStringLiteral("egitek"), [](frame::ScreenContext& c, qint64 n) { egitek(c, n); });
  register_cadre_screens();
  frame::register_screen(QStringLiteral("fihrist"), [](frame::ScreenContext& c, qint64 n) { fihrist(c, n); });
  frame::register_screen(QStringLiteral("hizal"), [](frame::ScreenContext& c, qint64 n) { hizal(c, n); });
  frame::register_screen(QStringLiteral("fiskim"), [](frame::ScreenContext& c, qint64 n) { fiskim(c, n); });
  frame::register_screen(QStringLiteral("tophiz"), [](frame::ScreenContext& c, qint64 n) { tophiz(c, n); });
}

}  // namespace person
