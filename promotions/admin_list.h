#pragma once
// The administrative promotion lists: the period list and the month list, each
// drawn from the cadre records in one statement, in the units' display order.
#include <QDate>
#include <functional>
#include <vector>

#include "frame/code_lists.h"
#include "platform/db/database.h"
#include "promotions/admin_rule.h"
#include "promotions/promotion_list.h"

namespace promotions {

struct AdminBuildParams {
  int FAK1 = 0, FAK2 = 0, UNV1 = 0, UNV2 = 0;
  Period period;          // the period list
  AdminOptions options;   // the period list
  int month = 0;          // the month list
  QDate today = QDate::currentDate();
};

using RowsAdded = std::function<void(const std::vector<PromotionRow>&)>;

// The period list: every member of staff of the main units FAK1..FAK2 (any university
// flag) and titles UNV1..UNV2 with a track due in the period and not skipped.
std::vector<PromotionRow> build_admin_promotion_list(db::Database& db, const frame::CodeLists* lists,
                                                     const AdminBuildParams& params, const RowsAdded& row_added = {},
                                                     int* code = nullptr, QString* error = nullptr,
                                                     qint64* read = nullptr);

// The month list: rows with the current tracks and the cell styles.
std::vector<PromotionRow> build_admin_month_list(db::Database& db, const frame::CodeLists* lists,
                                                 const AdminBuildParams& params, const RowsAdded& row_added = {},
                                                 int* code = nullptr, QString* error = nullptr,
                                                     qint64* read = nullptr);

// Appends one month-list row: the styles from the previous row added (the name's
// style changes with the person) and from the row's own texts.
void add_admin_month_row(std::vector<PromotionRow>& list, PromotionRow row);

}  // namespace promotions
