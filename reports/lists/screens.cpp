/*
 * Ties the text name of each list in this group to the code that opens it. There are two routes:
 * frame::register_screen takes a callable that receives the screen context and opens a window
 * itself, while cadre::register_report takes the function that supplies a report declaration. No
 * list is opened and no data is read here; a name can be found in the registries only after
 * register_screens() has run.
 */
#include "reports/lists/screens.h"

#include "frame/screen_registry.h"
#include "reports/lists/aylik.h"
#include "reports/lists/basayr.h"
#include "reports/lists/gen25.h"
#include "reports/lists/akigor.h"
#include "reports/lists/change_tables.h"
#include "reports/lists/gen41.h"
#include "reports/lists/bollst.h"
#include "reports/lists/cadre_registers.h"
#include "reports/lists/cadre_duty_lists.h"
#include "reports/lists/gen55.h"
#include "reports/lists/identity_screens.h"
#include "reports/lists/int1.h"
#include "reports/lists/title_staff.h"
#include "reports/lists/payment_lists.h"
#include "reports/lists/service_lists.h"
#include "reports/lists/gen20.h"
#include "reports/lists/yoklist.h"
#include "reports/lists/title_seniority.h"
#include "reports/lists/unvsure3.h"
#include "reports/lists/gosuzlst.h"
#include "reports/lists/imzlst4.h"
#include "reports/lists/gorbas.h"
#include "reports/cadre/report_registry.h"

namespace lists {

// In these lines the string key equals the name of the function behind it, less the _decl ending
// for a report. A key that is changed here must also be changed wherever that name is asked for,
// because the compiler cannot tie the two together.
void register_screens() {
  // The wrapper drops the qint64 the registry passes and forwards the context by reference. It
  // captures nothing, so it depends on no object that could end before the registry does.
  frame::register_screen(QStringLiteral("gen55"), [](frame::ScreenContext& c, qint64) { gen55(c); });
  frame::register_screen(QStringLiteral("gosuzlst"), [](frame::ScreenContext& c, qint64) { gosuzlst(c); });
  frame::register_screen(QStringLiteral("imzlst4"), [](frame::ScreenContext& c, qint64) { imzlst4(c); });
  frame::register_screen(QStringLiteral("basayr"), [](frame::ScreenContext& c, qint64) { basayr(c); });
  frame::register_screen(QStringLiteral("aylik"), [](frame::ScreenContext& c, qint64) { aylik(c); });
  // The declaring function itself is handed over, not its result, so no declaration is built at
  // this point.
  cadre::register_report(QStringLiteral("gorbas"), gorbas_decl);
  cadre::register_report(QStringLiteral("gen25"), gen25_decl);
  frame::register_screen(QStringLiteral("gen41"), [](frame::ScreenContext& c, qint64) { gen41(c); });
  frame::register_screen(QStringLiteral("akigor"), [](frame::ScreenContext& c, qint64) { akigor(c); });
  frame::register_screen(QStringLiteral("ayrcet"), [](frame::ScreenContext& c, qint64) { ayrcet(c); });
  frame::register_screen(QStringLiteral("ogrcet"), [](frame::ScreenContext& c, qint64) { ogrcet(c); });
  frame::register_screen(QStringLiteral("akddef"), [](frame::ScreenContext& c, qint64) { akddef(c); });
  frame::register_screen(QStringLiteral("akddeftu"), [](frame::ScreenContext& c, qint64) { akddeftu(c); });
  frame::register_screen(QStringLiteral("idadef"), [](frame::ScreenContext& c, qint64) { idadef(c); });
  frame::register_screen(QStringLiteral("bollst"), [](frame::ScreenContext& c, qint64) { bollst(c); });
  frame::register_screen(QStringLiteral("kadper"), [](frame::ScreenContext& c, qint64) { kadper(c); });
  frame::register_screen(QStringLiteral("sinper"), [](frame::ScreenContext& c, qint64) { sinper(c); });
  frame::register_screen(QStringLiteral("huviyet"), [](frame::ScreenContext& c, qint64) { huviyet(c); });
  frame::register_screen(QStringLiteral("unvkim"), [](frame::ScreenContext& c, qint64) { unvkim(c); });
  frame::register_screen(QStringLiteral("int1"), [](frame::ScreenContext& c, qint64) { int1(c); });
  frame::register_screen(QStringLiteral("gen22"), [](frame::ScreenContext& c, qint64) { gen22(c); });
  frame::register_screen(QStringLiteral("gen47"), [](frame::ScreenContext& c, qint64) { gen47(c); });
  frame::register_screen(QStringLiteral("gen53"), [](frame::ScreenContext& c, qint64) { gen53(c); });
  // akdgf and apib hold their window on the stack and return when its exec() ends, so whoever
  // opens them waits until the window closes.
  frame::register_screen(QStringLiteral("akdgf"), [](frame::ScreenContext& c, qint64) { akdgf(c); });
  frame::register_screen(QStringLiteral("apib"), [](frame::ScreenContext& c, qint64) { apib(c); });
  frame::register_screen(QStringLiteral("yanodeme"), [](frame::ScreenContext& c, qint64) { yanodeme(c); });
  // yanode and the yanodeme above are separate keys on separate routes: the shorter one is a
  // report, the longer one a screen.
  cadre::register_report(QStringLiteral("yanode"), yanode_decl);
  cadre::register_report(QStringLiteral("yoklist"), yoklist_decl);
  cadre::register_report(QStringLiteral("yoklist2"), yoklist2_decl);
  cadre::register_report(QStringLiteral("gen20"), gen20_decl);
  // unvsure and unvsure2 share one builder and differ by a flag that adds the date field.
  cadre::register_report(QStringLiteral("unvsure"), unvsure_decl);
  cadre::register_report(QStringLiteral("unvsure2"), unvsure2_decl);
  cadre::register_report(QStringLiteral("unval"), unval_decl);
  // Unlike unvsure and unvsure2, this one takes the screen route, so it is given as a function of
  // the context.
  frame::register_screen(QStringLiteral("unvsure3"), [](frame::ScreenContext& c, qint64) { unvsure3(c); });
}

}  // namespace lists
