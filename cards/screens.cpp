/*
 * Makes the card screens reachable by procedure name. It first has the label and typed card
 * modules register their own, then adds the remaining ones here, each through a small lambda that
 * passes on the screen context and drops the number the registry supplies.
 */
#include "cards/screens.h"

#include "cards/faculty_cards.h"
#include "cards/identity_cards.h"
#include "cards/labels/screens.h"
#include "cards/typed_cards.h"
#include "frame/screen_registry.h"

namespace cards {

void register_screens() {
  // The qualifier is needed: plain register_screens() would find this very function and call
  // itself without end.
  labels::register_screens();
  register_typed_cards();
  frame::register_screen(QStringLiteral("kimbasaka"), [](frame::ScreenContext& c, qint64) { kimbasaka(c); });
  frame::register_screen(QStringLiteral("kimbasida"), [](frame::ScreenContext& c, qint64) { kimbasida(c); });
  frame::register_screen(QStringLiteral("kimbas2"), [](frame::ScreenContext& c, qint64) { kimbas2(c); });
  frame::register_screen(QStringLiteral("kimbas5"), [](frame::ScreenContext& c, qint64) { kimbas5(c); });
  frame::register_screen(QStringLiteral("girbas"), [](frame::ScreenContext& c, qint64) { girbas(c); });
  frame::register_screen(QStringLiteral("emebas"), [](frame::ScreenContext& c, qint64) { emebas(c); });
  frame::register_screen(QStringLiteral("kimidabo"), [](frame::ScreenContext& c, qint64) { kimidabo(c); });
  frame::register_screen(QStringLiteral("zakd"), [](frame::ScreenContext& c, qint64) { zakd(c); });
  frame::register_screen(QStringLiteral("zida"), [](frame::ScreenContext& c, qint64) { zida(c); });
}

}  // namespace cards
