#include "reports/cadre/screens.h"

#include "frame/screen_registry.h"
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
  frame::register_screen(QStringLiteral("gen112"), [](frame::ScreenContext& c, qint64) { gen112(c); });
  frame::register_screen(QStringLiteral("gen113"), [](frame::ScreenContext& c, qint64) { gen113(c); });
  frame::register_screen(QStringLiteral("gen112e"), [](frame::ScreenContext& c, qint64) { gen112e(c); });
  frame::register_screen(QStringLiteral("cetvel1"), [](frame::ScreenContext& c, qint64) { cetvel1(c); });
  frame::register_screen(QStringLiteral("gen11z"), [](frame::ScreenContext& c, qint64) { gen11z(c); });
  frame::register_screen(QStringLiteral("dilo2"), [](frame::ScreenContext& c, qint64) { dilo2(c); });
  frame::register_screen(QStringLiteral("akdgra"), [](frame::ScreenContext& c, qint64) { akdgra(c); });
  frame::register_screen(QStringLiteral("bkf"), [](frame::ScreenContext& c, qint64) { bkf(c); });
  frame::register_screen(QStringLiteral("gen145"), [](frame::ScreenContext& c, qint64) { open_report(c, gen145_decl()); });
  frame::register_screen(QStringLiteral("gen144"), [](frame::ScreenContext& c, qint64) { open_report(c, gen144_decl()); });
  const std::pair<const char*, ReportDecl (*)()> title_tables[] = {
      {"gen30", gen30_decl},     {"unsider2", unsider2_decl}, {"unsider3", unsider3_decl},
      {"unsider", unsider_decl}, {"undedb", undedb_decl},     {"unvder", unvder_decl}};
  for (const auto& [name, decl] : title_tables)
    frame::register_screen(QLatin1String(name), [decl](frame::ScreenContext& c, qint64) { open_report(c, decl()); });
  frame::register_screen(QStringLiteral("sayceta"), [](frame::ScreenContext& c, qint64) { open_report(c, sayceta_decl()); });
  frame::register_screen(QStringLiteral("saycetb"), [](frame::ScreenContext& c, qint64) { open_report(c, saycetb_decl()); });
  frame::register_screen(QStringLiteral("saycetc"), [](frame::ScreenContext& c, qint64) { open_report(c, saycetc_decl()); });
  frame::register_screen(QStringLiteral("gen44b"), [](frame::ScreenContext& c, qint64) { gen44b(c); });
  frame::register_screen(QStringLiteral("kadharek"), [](frame::ScreenContext& c, qint64) { open_report(c, kadharek_decl()); });
  frame::register_screen(QStringLiteral("gen11"), [](frame::ScreenContext& c, qint64) { open_report(c, gen11_decl()); });
  frame::register_screen(QStringLiteral("gen21"), [](frame::ScreenContext& c, qint64) { open_report(c, gen21_decl()); });
  frame::register_screen(QStringLiteral("gen60"), [](frame::ScreenContext& c, qint64) { open_report(c, gen60_decl()); });
  frame::register_screen(QStringLiteral("gen35"), [](frame::ScreenContext& c, qint64) { open_report(c, gen35_decl()); });
  frame::register_screen(QStringLiteral("unvder2"), [](frame::ScreenContext& c, qint64) { open_report(c, unvder2_decl()); });
  const std::pair<const char*, ReportDecl (*)()> class_tables[] = {
      {"gen3", gen3_decl}, {"gen4", gen4_decl}, {"gen32", gen32_decl}, {"sinhizde", sinhizde_decl}};
  for (const auto& [name, decl] : class_tables)
    frame::register_screen(QLatin1String(name), [decl](frame::ScreenContext& c, qint64) { open_report(c, decl()); });
  frame::register_screen(QStringLiteral("gen6"), [](frame::ScreenContext& c, qint64) { open_report(c, gen6_decl()); });
  frame::register_screen(QStringLiteral("idagra"), [](frame::ScreenContext& c, qint64) { idagra(c); });
}

}  // namespace cadre
