#pragma once
// The label and check-sheet layouts: every detail band is one page of its own
// paper, drawn from the paper's edge, in "MS Sans Serif" 8.
#include "platform/report/report.h"

namespace labels {

inline report::Report band_page_report(const QPageSize& paper, report::Mils band_height) {
  report::Report r;
  r.page.paper = paper;
  r.page.margins = QMarginsF(0, 0, 0, 0);
  r.font = report::Font{QStringLiteral("MS Sans Serif"), 8};
  r.detail.height = band_height;
  r.detail.ends_page = true;
  return r;
}

}  // namespace labels
