/*
 * Gathers the subsystem's screen registrations into one call: it registers "kodlar" itself and
 * leaves the others to two group functions.
 */
#include "reference/screens.h"

#include "frame/screen_registry.h"
#include "reference/cadre_screens.h"
#include "reference/kodlar.h"
#include "reference/reference_screens2.h"

namespace reference {

void register_screens() {
  frame::register_screen(QStringLiteral("kodlar"), [](frame::ScreenContext& c, qint64) {
    kodlar(c.db, c.state, c.parent);
  });
  register_unit_title_screens();
  register_cadre_screens();
}

}  // namespace reference
