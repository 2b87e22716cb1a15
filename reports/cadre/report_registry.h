#pragma once
// The report screens that are declarations of the report frame, kept in one
// list as they are registered: the menu opens each by its procedure name, and
// whatever must hold for every report window can go through them all, so a new
// report cannot be left out.
#include <QString>
#include <functional>
#include <vector>

#include "reports/cadre/report_frame.h"

namespace cadre {

using DeclMaker = std::function<ReportDecl()>;

struct RegisteredReport {
  QString procedure;
  DeclMaker make;
};

// Registers the screen `procedure`: each opening shows the window of a fresh
// declaration from `make`, and `after` runs once it is left. Registering a
// procedure again replaces it.
void register_report(const QString& procedure, DeclMaker make, std::function<void()> after = {});
// In the order first registered.
const std::vector<RegisteredReport>& registered_reports();

}  // namespace cadre
