#include "reports/headcount/screens.h"

#include "frame/screen_registry.h"
#include "reports/headcount/education_classes.h"
#include "reports/headcount/egisin.h"
#include "reports/headcount/ek10.h"

namespace headcount {

void register_screens() {
  frame::register_screen(QStringLiteral("egicin"), [](frame::ScreenContext& c, qint64) { egicin(c); });
  frame::register_screen(QStringLiteral("memeg"), [](frame::ScreenContext& c, qint64) { memeg(c); });
  frame::register_screen(QStringLiteral("ek10"), [](frame::ScreenContext& c, qint64) { ek10(c); });
  frame::register_screen(QStringLiteral("egisin"), [](frame::ScreenContext& c, qint64) { egisin(c); });
}

}  // namespace headcount
