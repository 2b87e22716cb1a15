#pragma once
// Filled and empty cadres of one title by main unit and degree (`kadharek`):
// a row for every main unit, in `ana_hx` order, that has cadre rows of the
// title in degrees 1 to 14, a pair (filled, empty) per degree and the unit's
// total pair, an empty line, then the totals row. Printed on 15 × 11 inch paper.
#include "reports/cadre/count_matrix.h"
#include "reports/cadre/report_frame.h"

namespace cadre {

// One statement for the main units and one grouped statement for the title's cadre rows.
// `step` hears every main unit's degrees in the order read: the degree, a tab, the unit's name.
int kadharek_matrix(db::Database& db, int title, CountMatrix& m, const ReportStep& step = {});
report::Pages kadharek_pages(const CountMatrix& m, const QString& title_name);
ReportDecl kadharek_decl();

}  // namespace cadre
