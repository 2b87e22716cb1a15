#pragma once
// Filled posts by unit and title code 101 to 109, counted from the personal
// cadre records over their cadre unit, by duty or cadre title: printed for
// every status of employment, and as a sheet of the working academic staff.
#include <QDate>

#include "reports/cadre/cadre_counts.h"
#include "reports/cadre/matrix_output.h"
#include "reports/cadre/report_frame.h"

namespace cadre {

// Nine title columns and their total, the totals row "TOPLAM ( DOLU ) ..... : ".
MatrixShape filled_posts_shape();

// Every record whatever `CAL_KOD`; main units 86, 87 and 89 give no row.
int gen145_matrix(db::Database& db, const ReportChoices& choice, CountMatrix& m, const ReportStep& step = {});
report::Pages gen145_pages(const CountMatrix& m);
ReportDecl gen145_decl();

// Working staff only (`CAL_KOD` 1) of the chosen university's units, article-35
// staff left out when the box is ticked; main units 86, 87 and 89 give no row.
int gen144_matrix(db::Database& db, const ReportChoices& choice, CountMatrix& m, const ReportStep& step = {});
sheet::Workbook gen144_workbook(const CountMatrix& m, const QDate& today);
ReportDecl gen144_decl();

}  // namespace cadre
