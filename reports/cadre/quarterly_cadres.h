#pragma once
// The quarterly cadre table of a main unit (`gen44b`): a row per unit and
// administrative cadre title (funv XYZ_KOD 2001 to 2999) that has filled or
// empty cadres in degrees 1 to 14, a pair of figures per degree and the row
// total pair, the column totals under the rows. The mode chooses the figures:
// 1 filled and empty, 2 filled only, 3 empty only (the second of each pair).
#include <QDate>

#include "reports/cadre/count_matrix.h"
#include "reports/cadre/report_frame.h"

namespace cadre {

inline constexpr int quarterly_degrees = 14;

// The captions hold the unit's name in the first 30 characters and the title's after them.
struct QuarterlyTable {
  int mode = 1;
  CountMatrix m;
};

QString quarterly_unit(const CountMatrix& m, int row);
QString quarterly_title(const CountMatrix& m, int row);

// Units of `main_unit` with a department code up to 90; one statement for
// them and one for the cadre rows.
// `step` hears each kept row's degrees in the order read: the unit's name,
// "---", the title's code, "---", its name, "-", the degree.
int gen44b_table(db::Database& db, int main_unit, int mode, QuarterlyTable& t, const ReportStep& step = {});
report::Pages gen44b_pages(const QuarterlyTable& t);
sheet::Workbook gen44b_workbook(const QuarterlyTable& t, const QString& left_footer, const QDate& today);
ReportDecl gen44b_decl();
// The window; its pages leave the print queue as it closes.
void gen44b(frame::ScreenContext& context);

}  // namespace cadre
