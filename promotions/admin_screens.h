#pragma once
// The administrative step-promotion lists: the period list with its options and one
// working copy, and the month list with one stored list per month.
#include <QDate>

#include "frame/screen_registry.h"
#include "platform/sheet/workbook.h"
#include "promotions/promotion_list.h"

namespace promotions {

sheet::Workbook idater_sheet(const std::vector<PromotionRow>& rows, const QDate& today);
sheet::Workbook xidater_sheet(const std::vector<PromotionRow>& rows, const QDate& today);

// The period's arrows: one month on or back, never across a year's end.
Period period_moved(const Period& p, int months);

void idater(frame::ScreenContext& context);
void xidater(frame::ScreenContext& context);

}  // namespace promotions
