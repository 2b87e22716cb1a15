#pragma once
// The degree distribution of the administrative units over a title range
// (`sinhizde`): a row per administrative unit (IDR 1), ordinary or of the
// revolving fund (department 99), the filled cadres and the free less the
// filled of each degree 1 to 14 in pairs, the row totals, the column totals
// under the units. One statement for the units, one grouped for the cadres.
#include <QDate>
#include <functional>

#include "reports/cadre/count_matrix.h"
#include "reports/cadre/report_frame.h"

namespace cadre {

inline constexpr int unit_degrees = 14;

// "Ünvan aralığı yanlış seçildi...." when exactly one code is 0 or the last is
// below the first; empty when the range passes (two codes of 0 pass).
QString title_range_refusal(int first, int last);

// `kind` 1: units outside the revolving fund, 2: its units. `step` gets each
// unit's name and degree as they are placed.
int sinhizde_table(db::Database& db, int first, int last, int kind, CountMatrix& m,
                   const std::function<void(const QString& unit, int degree)>& step = {});
sheet::Workbook sinhizde_workbook(const CountMatrix& m, const QString& left_footer, const QDate& today);
ReportDecl sinhizde_decl();

}  // namespace cadre
