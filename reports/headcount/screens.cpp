/*
 * Ties screen names to the code behind them, in one function that does all the registering for
 * these reports. There are two routes. A report that gives a declaration function goes to the
 * cadre report registry, through the small helper. A screen that opens itself goes to the frame's
 * registry as a callback, which passes the screen context on to it.
 */
#include "reports/headcount/screens.h"

#include "frame/screen_registry.h"
#include "reports/cadre/report_registry.h"
#include "reports/headcount/education_classes.h"
#include "reports/headcount/education_lists.h"
#include "reports/headcount/egisin.h"
#include "reports/headcount/ek10.h"
#include "reports/headcount/gen147.h"
#include "reports/headcount/graduates.h"
#include "reports/headcount/ogrhiz.h"
#include "reports/headcount/riko.h"
#include "reports/headcount/sex_counts.h"
#include "reports/headcount/staff_lists.h"
#include "reports/headcount/title_degree_counts.h"
#include "reports/headcount/ages.h"
#include "reports/headcount/waiting_education.h"
#include "reports/headcount/unvcin.h"
#include "reports/headcount/yokydc.h"

namespace headcount {

namespace {

// Hands on the pointer to the declaration function without calling it, so no declaration is built
// here. QLatin1String only views its characters, which suits the string literals passed below.
void report_screen(const char* name, cadre::ReportDecl (*decl)()) { cadre::register_report(QLatin1String(name), decl); }

}  // namespace

void register_screens() {
  report_screen("fakcin", fakcin_decl);
  report_screen("fbircin", fbircin_decl);
  report_screen("cinbir", cinbir_decl);
  report_screen("akdyas", akdyas_decl);
  report_screen("gen147", gen147_decl);
  // The registry's callback also gets a number, which these screens do not take, so the lambda
  // drops it. The lambda keeps nothing of its own: the context reaches the screen only when the
  // callback is run.
  frame::register_screen(QStringLiteral("egicin"), [](frame::ScreenContext& c, qint64) { egicin(c); });
  report_screen("memeg", memeg_decl);
  frame::register_screen(QStringLiteral("ek10"), [](frame::ScreenContext& c, qint64) { ek10(c); });
  frame::register_screen(QStringLiteral("yokydc"), [](frame::ScreenContext& c, qint64) { yokydc(c); });
  frame::register_screen(QStringLiteral("egisin"), [](frame::ScreenContext& c, qint64) { egisin(c); });
  frame::register_screen(QStringLiteral("gen7"), [](frame::ScreenContext& c, qint64) { gen7(c); });
  frame::register_screen(QStringLiteral("gen8"), [](frame::ScreenContext& c, qint64) { gen8(c); });
  frame::register_screen(QStringLiteral("gen15"), [](frame::ScreenContext& c, qint64) { gen15(c); });
  frame::register_screen(QStringLiteral("ogrhiz"), [](frame::ScreenContext& c, qint64) { ogrhiz(c); });
  report_screen("fakegi", fakegi_decl);
  report_screen("maho", maho_decl);
  report_screen("unvcin", unvcin_decl);
  frame::register_screen(QStringLiteral("egicindu"), [](frame::ScreenContext& c, qint64) { egicindu(c); });
  frame::register_screen(QStringLiteral("egihiztr"), [](frame::ScreenContext& c, qint64) { egihiztr(c); });
  frame::register_screen(QStringLiteral("maho2"), [](frame::ScreenContext& c, qint64) { maho2(c); });
  frame::register_screen(QStringLiteral("dogyer"), [](frame::ScreenContext& c, qint64) { dogyer(c); });
  frame::register_screen(QStringLiteral("riko"), [](frame::ScreenContext& c, qint64) { riko(c); });
  report_screen("udbb", udbb_decl);
  report_screen("usekdb", usekdb_decl);
  frame::register_screen(QStringLiteral("yasbul"), [](frame::ScreenContext& c, qint64) { yasbul(c); });
  report_screen("yasmem", yasmem_decl);
}

}  // namespace headcount
