#include "reports/headcount/screens.h"

#include "frame/screen_registry.h"
#include "reports/headcount/education_lists.h"
#include "reports/headcount/ogrhiz.h"

namespace headcount {

void register_screens() {
  frame::register_screen(QStringLiteral("gen7"), [](frame::ScreenContext& c, qint64) { gen7(c); });
  frame::register_screen(QStringLiteral("gen8"), [](frame::ScreenContext& c, qint64) { gen8(c); });
  frame::register_screen(QStringLiteral("gen15"), [](frame::ScreenContext& c, qint64) { gen15(c); });
  frame::register_screen(QStringLiteral("ogrhiz"), [](frame::ScreenContext& c, qint64) { ogrhiz(c); });
}

}  // namespace headcount
