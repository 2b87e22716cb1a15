#pragma once
// Working academic staff of every main unit by academic title whose chosen
// date of the cadre record lies in a period: printed, one row per main unit
// and the column totals. Two statements a run: the units and one grouped count.
#include <QDate>

#include "reports/cadre/count_matrix.h"
#include "reports/cadre/report_frame.h"

namespace headcount {

struct Gen147Choice {
  QDate from, to;       // both included
  int date_kind = 1;    // 1 title, 2 cadre, 3 end of term, 4 tenure, 5 university, 6 civil service
  int title_kind = 1;   // 1 duty title, 2 cadre title
};
// The period line of the printout: the date kind's opening, the two dates and
// " TARİHLERİ ARALIĞINDA)".
QString gen147_period(const Gen147Choice& c);
// `m` becomes the rows of every main unit (cadre main unit, status 1), the totals row last.
int gen147_matrix(db::Database& db, const Gen147Choice& c, cadre::CountMatrix& m, const cadre::ReportStep& step = {});
report::Pages gen147_pages(const cadre::CountMatrix& m, const Gen147Choice& c);
cadre::ReportDecl gen147_decl();

}  // namespace headcount
