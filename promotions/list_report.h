#pragma once
// The printed lists of the check lists: a title band with the column heads, a
// one-line detail band of fields under them, a page ended after every n lines.
#include <vector>

#include "platform/report/report.h"

namespace promotions {

struct ReportColumn {
  const char* field;
  int x, width;      // thousandths of an inch
  const char* head;  // nullptr: no head
};

// The heads into `title` at `head_y`; the detail band of the fields.
report::Band column_bands(report::Band& title, int head_y, const std::vector<ReportColumn>& columns);

// The title band, then a detail band per row; after every `per_page` lines the
// page ends and, when `title_on_each_page`, the title band opens the next one.
report::Pages paged_list(const report::Report& r, const report::Band& title, const report::Values& title_values,
                         const report::Band& detail, const std::vector<report::Values>& rows, int per_page,
                         bool title_on_each_page);

}  // namespace promotions
