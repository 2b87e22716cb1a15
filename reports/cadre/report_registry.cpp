/*
 * Keeps one process-wide list of report makers and turns each registration into a frame screen
 * that builds its declaration when opened.
 */
#include "reports/cadre/report_registry.h"

#include <algorithm>

#include "frame/screen_registry.h"

namespace cadre {

namespace {

std::vector<RegisteredReport>& reports() {
  static std::vector<RegisteredReport> list;
  return list;
}

}  // namespace

void register_report(const QString& procedure, DeclMaker make, std::function<void()> after) {
  std::vector<RegisteredReport>& list = reports();
  auto it = std::find_if(list.begin(), list.end(), [&](const RegisteredReport& r) { return r.procedure == procedure; });
  // A known procedure keeps its place in the list and only its maker changes; the screen below is
  // registered anew either way.
  if (it == list.end())
    list.push_back({procedure, make});
  else
    it->make = make;
  frame::register_screen(procedure, [make, after](frame::ScreenContext& c, qint64) {
    // The window holds the declaration for as long as it is open.
    const ReportDecl decl = make();
    open_report(c, decl);
    if (after) after();
  });
}

const std::vector<RegisteredReport>& registered_reports() { return reports(); }

}  // namespace cadre
