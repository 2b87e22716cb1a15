#pragma once
// The two degree-table screens: their pages are shown inside the window one
// at a time (`RESIM`, `TOPSAY`, `SAYFA`, `SONRASAYFA`, `ONCESAYFA`); `YAZDIR`
// prints them on the printer chosen with Ctrl+Y and leaves, `BIPTAL` leaves
// without printing.
#include "frame/screen_registry.h"
#include "reports/cadre/report_frame.h"

namespace cadre {

ReportDecl cetvel1_decl();
ReportDecl gen11z_decl();
void cetvel1(frame::ScreenContext& context);
void gen11z(frame::ScreenContext& context);

}  // namespace cadre
