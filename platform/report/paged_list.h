#pragma once
// A printed list: the title band, then a detail band per row; after every
// `per_page` rows the page ends and, when `title_on_each_page`, the title band
// opens the next one. A full page ends only when a row follows, so no empty
// page closes the list. A `summary` band with items follows the last row.
#include <vector>

#include "platform/report/report.h"

namespace report {

Pages paged_list(const Report& r, const Band& title, const Values& title_values, const Band& detail,
                 const std::vector<Values>& rows, int per_page, bool title_on_each_page = true,
                 const Band& summary = {}, const Values& summary_values = {});

}  // namespace report
