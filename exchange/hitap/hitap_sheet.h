#pragma once
// The HITAP sheet the clerks look a category over in before its file is sent:
// the personal-data and education records as a list, every other category
// the sheet with its title cell only.
#include <QDate>
#include <vector>

#include "exchange/hitap/records.h"
#include "platform/sheet/workbook.h"

namespace hitap {

// The sheet of `category` with `records` in the order the list shows them.
sheet::Workbook hitap_workbook(int category, const std::vector<Record>& records, const QDate& today);

}  // namespace hitap
