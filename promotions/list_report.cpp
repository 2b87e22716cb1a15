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

report::Pages paged_list(const report::Report& r, const report::Band& title, const report::Values& title_values,
                         const report::Band& detail, const std::vector<report::Values>& rows, int per_page,
                         bool title_on_each_page) {
  report::Band page_end;
  page_end.ends_page = true;
  report::Composer composer(r);
  composer.print(title, title_values);
  for (size_t i = 0; i < rows.size(); ++i) {
    // A full page ends when a line follows, so no empty page closes the list.
    if (i > 0 && i % size_t(per_page) == 0) {
      composer.print(page_end);
      if (title_on_each_page) composer.print(title, title_values);
    }
    composer.print(detail, rows[i]);
  }
  return composer.finish();
}

}  // namespace promotions
