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

// The approval paragraph of the list for approval: code rows 1/58/51 and 52 around the
// period, then row 53; `shown` is what the screen shows of it.
struct ApprovalText {
  QString part_one, part_two, shown;
};
ApprovalText approval_text(const QString& c51, const QString& c52, const QString& c53, const QDate& from,
                           const QDate& to);

struct Signatories {
  QString pgen_adi, pgen_unv, ryd_adi, ryd_unv, pol_adi, pol_unv;
};
// The approval sheet: the list with its indicators, the paragraph and the signature blocks.
sheet::Workbook akterlst_sheet(const std::vector<PromotionRow>& rows, const QDate& today, const ApprovalText& text,
                               const Signatories& sign);

void akterlst(frame::ScreenContext& context);

}  // namespace promotions
