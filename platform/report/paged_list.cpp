/*
 * Feeds a Composer the title, one detail band per row and the page breaks between them, then hands
 * back its finished pages.
 */
#include "platform/report/paged_list.h"

#include <algorithm>

namespace report {

Pages paged_list(const Report& r, const Band& title, const Values& title_values, const Band& detail,
                 const std::vector<Values>& rows, int per_page, bool title_on_each_page, const Band& summary,
                 const Values& summary_values) {
  Band page_end;
  page_end.ends_page = true;
  Composer composer(r);
  composer.print(title, title_values);
  const size_t n = size_t(std::max(1, per_page));
  for (size_t i = 0; i < rows.size(); ++i) {
    // With n = 3 and seven rows, the breaks come before rows 3 and 6 (0 up); the page's last row
    // is never followed by one.
    if (i > 0 && i % n == 0) {
      composer.print(page_end);
      if (title_on_each_page) composer.print(title, title_values);
    }
    composer.print(detail, rows[i]);
  }
  if (!summary.items.empty()) composer.print(summary, summary_values);
  return composer.finish();
}

}  // namespace report
