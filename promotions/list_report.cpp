/*
 * Lays out a printed list: each column adds a field to a new detail band and, when it has a head,
 * a caption at the same x and width to the caller's title band.
 */
#include "promotions/list_report.h"

namespace promotions {

report::Band column_bands(report::Band& title, int head_y, const std::vector<ReportColumn>& columns) {
  report::Band detail;
  detail.height = 200;
  for (const ReportColumn& c : columns) {
    if (c.head)
      title.items.push_back(report::text_item(QRect(c.x, head_y, c.width, 200), QString::fromUtf8(c.head), {QString(), 8, true}));
    detail.items.push_back(report::field_item(QRect(c.x, 0, c.width, 190), QString::fromLatin1(c.field)));
  }
  return detail;
}

}  // namespace promotions
