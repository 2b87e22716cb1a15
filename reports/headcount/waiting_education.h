#pragma once
// The administrative staff waiting in degree 3, 5 or 7 with their education
// (`maho`): cadre titles above 200 whose acquired-right degree is 3, 5 or 7
// and step 4 or more, in cadre-unit order, each with the code and level of
// his last education. Two statements: the staff with their names, and the
// education rows of the same staff.
#include <QDate>
#include <vector>

#include "reports/cadre/report_frame.h"

namespace headcount {

struct WaitingRow {
  qint64 sic_num = 0;
  QString title_name;  // 20
  QString name;        // 30
  int degree = 0, step = 0;
  QString unit_name;   // 25
  int education_code = 0;
  QString education;   // 30; blank for code 0
};

// `step` once per row.
std::vector<WaitingRow> waiting_for_education(db::Database& db, const frame::CodeLists* lists, int* code = nullptr,
                                              const std::function<void()>& step = {});
// The heading on every page.
report::Pages maho_pages(const std::vector<WaitingRow>& rows, const QDate& today);

cadre::ReportDecl maho_decl();

}  // namespace headcount
