#pragma once
// Men and women by title over the whole title table (`unvcin`): every title
// of a grouping code above 0 in that order, the counts of every status and
// campus from the grouped read of the title counts, printed as a paged list
// in the window.
#include <QDate>
#include <vector>

#include "person/person_list_print.h"
#include "reports/cadre/report_frame.h"
#include "reports/headcount/sex_counts.h"

namespace headcount {

inline constexpr int unvcin_rows_per_page = 56;

TitleSexList unvcin_rows(db::Database& db, int* code = nullptr);
person::ListPrintLayout unvcin_layout();
// The pages of `unvcin_page_queue`: the heading once, a line per title and total.
report::Pages unvcin_pages(const std::vector<TitleSexRow>& rows);

cadre::ReportDecl unvcin_decl();

}  // namespace headcount
