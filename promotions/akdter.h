#pragma once
// The monthly step-promotion list of academic staff.
#include <QDate>

#include "frame/screen_registry.h"
#include "platform/sheet/workbook.h"
#include "promotions/promotion_list.h"

namespace promotions {

// The sheet of the list as written: title with `today`, the two heading rows and a row per list row.
sheet::Workbook akdter_sheet(const std::vector<PromotionRow>& rows, const QDate& today);

void akdter(frame::ScreenContext& context);

}  // namespace promotions
