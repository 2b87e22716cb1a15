#include "reports/headcount/screens.h"

#include "frame/screen_registry.h"
#include "reports/headcount/gen147.h"
#include "reports/headcount/graduates.h"
#include "reports/headcount/waiting_education.h"
#include "reports/headcount/sex_counts.h"

namespace headcount {

namespace {

void report_screen(const char* name, cadre::ReportDecl (*decl)()) {
  frame::register_screen(QLatin1String(name), [decl](frame::ScreenContext& c, qint64) { cadre::open_report(c, decl()); });
}

}  // namespace

void register_screens() {
  report_screen("fakcin", fakcin_decl);
  report_screen("fbircin", fbircin_decl);
  report_screen("cinbir", cinbir_decl);
  report_screen("akdyas", akdyas_decl);
  report_screen("gen147", gen147_decl);
  report_screen("fakegi", fakegi_decl);
  report_screen("maho", maho_decl);
}

}  // namespace headcount
