#pragma once
// The printed lists of the check lists: a title band with the column heads, a
// one-line detail band of fields under them, a page ended after every n lines.
#include <vector>

#include "platform/report/paged_list.h"
#include "platform/report/report.h"

namespace promotions {

struct ReportColumn {
  const char* field;
  int x, width;      // thousandths of an inch
  const char* head;  // nullptr: no head
};

// The heads into `title` at `head_y`; the detail band of the fields.
report::Band column_bands(report::Band& title, int head_y, const std::vector<ReportColumn>& columns);

using report::paged_list;

}  // namespace promotions
