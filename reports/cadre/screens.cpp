/*
 * Ties procedure names to the code that opens them, and must run before a screen is looked up by
 * name. Some names go straight to a function that gets the frame's context; the others hand
 * `register_report` a declaration maker, which puts them in the shared report list as well as in
 * the screen registry.
 */
#include "reports/cadre/screens.h"

#include "frame/screen_registry.h"
#include "reports/cadre/report_registry.h"
#include "reports/cadre/degree_screens.h"
#include "reports/cadre/dilo2.h"
#include "reports/cadre/akdgra.h"
#include "reports/cadre/bkf.h"
#include "reports/cadre/gen112.h"
#include "reports/cadre/gen112e.h"
#include "reports/cadre/gen113.h"
#include "reports/cadre/cadre_moves.h"
#include "reports/cadre/filled_posts.h"
#include "reports/cadre/title_tables.h"
#include "reports/cadre/numbered_tables.h"
#include "reports/cadre/quarterly_cadres.h"
#include "reports/cadre/degree_tables.h"
#include "reports/cadre/numbered_table.h"
#include "reports/cadre/service_classes.h"
#include "reports/cadre/unit_degrees.h"
#include "reports/cadre/unit_holders.h"
#include "reports/cadre/idagra.h"

namespace cadre {

void register_screens() {
  // These seven bypass `register_report`, so they are not put in the list behind
  // `registered_reports()`. The second argument the frame passes is ignored.
  frame::register_screen(QStringLiteral("gen112"), [](frame::ScreenContext& c, qint64) { gen112(c); });
  frame::register_screen(QStringLiteral("gen113"), [](frame::ScreenContext& c, qint64) { gen113(c); });
  frame::register_screen(QStringLiteral("gen112e"), [](frame::ScreenContext& c, qint64) { gen112e(c); });
  frame::register_screen(QStringLiteral("dilo2"), [](frame::ScreenContext& c, qint64) { dilo2(c); });
  frame::register_screen(QStringLiteral("akdgra"), [](frame::ScreenContext& c, qint64) { akdgra(c); });
  frame::register_screen(QStringLiteral("bkf"), [](frame::ScreenContext& c, qint64) { bkf(c); });
  frame::register_screen(QStringLiteral("idagra"), [](frame::ScreenContext& c, qint64) { idagra(c); });
  // Plain function pointers: no declaration is built here, since the maker runs at each opening.
  // The order of the pairs becomes their order in `registered_reports()`.
  const std::pair<const char*, ReportDecl (*)()> reports[] = {
      {"cetvel1", cetvel1_decl}, {"gen11z", gen11z_decl},     {"gen145", gen145_decl},     {"gen144", gen144_decl},
      {"gen30", gen30_decl},     {"unsider2", unsider2_decl}, {"unsider3", unsider3_decl}, {"unsider", unsider_decl},
      {"undedb", undedb_decl},   {"unvder", unvder_decl},     {"sayceta", sayceta_decl},   {"saycetb", saycetb_decl},
      {"saycetc", saycetc_decl}, {"kadharek", kadharek_decl}, {"gen11", gen11_decl},       {"gen21", gen21_decl},
      {"gen60", gen60_decl},     {"gen35", gen35_decl},       {"unvder2", unvder2_decl},   {"gen3", gen3_decl},
      {"gen4", gen4_decl},       {"gen32", gen32_decl},       {"sinhizde", sinhizde_decl}, {"gen6", gen6_decl}};
  // The names are read as Latin-1, so an entry here must stay within that set.
  for (const auto& [name, decl] : reports) register_report(QLatin1String(name), decl);
  // The quarterly table prints through the shared page queue, emptied as the window is left.
  register_report(QStringLiteral("gen44b"), gen44b_decl, [] { report::print_page_queue().clear(); });
}

}  // namespace cadre
