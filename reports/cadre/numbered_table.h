#pragma once
// The official numbered table (II) of one main unit's academic cadres under
// law 2914: a line per sub-unit and per department with the filled and empty
// positions of the titles 101 to 109 booked on that unit itself, the
// institution code of the installation on its title band.
#include "reports/cadre/cadre_counts.h"
#include "reports/cadre/matrix_output.h"
#include "reports/cadre/report_frame.h"

namespace cadre {

MatrixShape gen35_shape();
// The main unit's own row gives no line; a department counts on its own line.
int gen35_matrix(db::Database& db, const ReportChoices& choice, CountMatrix& m, const ReportStep& step = {});
report::Pages gen35_pages(const CountMatrix& m, const QString& institution_code);
ReportDecl gen35_decl();

}  // namespace cadre
