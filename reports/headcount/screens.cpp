#include "reports/headcount/screens.h"

#include "frame/screen_registry.h"
#include "reports/cadre/report_frame.h"
#include "reports/headcount/graduates.h"
#include "reports/headcount/waiting_education.h"

namespace headcount {

void register_screens() {
  frame::register_screen(QStringLiteral("fakegi"), [](frame::ScreenContext& c, qint64) { cadre::open_report(c, fakegi_decl()); });
  frame::register_screen(QStringLiteral("maho"), [](frame::ScreenContext& c, qint64) { cadre::open_report(c, maho_decl()); });
}

}  // namespace headcount
