#include "reports/headcount/screens.h"

#include "frame/screen_registry.h"
#include "reports/headcount/staff_lists.h"

namespace headcount {

void register_screens() {
  frame::register_screen(QStringLiteral("egicindu"), [](frame::ScreenContext& c, qint64) { egicindu(c); });
  frame::register_screen(QStringLiteral("egihiztr"), [](frame::ScreenContext& c, qint64) { egihiztr(c); });
  frame::register_screen(QStringLiteral("maho2"), [](frame::ScreenContext& c, qint64) { maho2(c); });
  frame::register_screen(QStringLiteral("dogyer"), [](frame::ScreenContext& c, qint64) { dogyer(c); });
}

}  // namespace headcount
