#pragma once
// The step-promotion list sheet the academic and administrative lists share: the
// university's line, the title with today's date, the BULUNDUĞU / YÜKSELECEĞİ
// heads and one row per list row.
#include <QDate>
#include <vector>

#include "platform/sheet/workbook.h"
#include "promotions/promotion_list.h"

namespace promotions {

enum class StepSheet {
  academic,        // the monthly academic list
  administrative,  // the period list: the date column left-aligned from its head down
  month,           // the month list: "TARİH" and both head groups centred in one range
};

// Portrait, no grid lines, no margins, centred across the page.
void step_sheet_page(sheet::Worksheet& ws);

// `title` is the window caption and the second line (with today's date).
sheet::Workbook step_list_sheet(const std::vector<PromotionRow>& rows, const QDate& today, const QString& title,
                                StepSheet form);

}  // namespace promotions
