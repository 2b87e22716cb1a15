#pragma once
// The older filled and empty distribution of the academic cadres: one count
// per cell (filled and empty, filled only or empty only), by faculty, by the
// departments of one faculty or by every unit of one campus, the filled
// counts from the cadre book or counted from the personal cadre records.
#include <QDate>

#include "frame/screen_registry.h"
#include "reports/cadre/academic_titles.h"

namespace cadre {

struct Gen112eChoice {
  int level = 1;      // `PIPI`: 1 main units, 2 the units of `main_unit`, 3 every unit
  int main_unit = 0;  // `ANA`
  int place = 1;      // `OO`: records counted by 1 cadre place, 2 duty place
  int kind = 1;       // `CECE`: 1 filled and empty, 2 filled, 3 empty
  bool from_records = false;  // `OOX`: filled counts from the personal cadre records
  int campus = 1;     // `UNI`
  bool article35 = true;      // `MD35`: the book's filled counts less article 35
};

// Active units of the campus only; the counts themselves are not filtered by
// campus, and counted records count whatever their employment status.
void gen112e_matrix(db::Database& db, const Gen112eChoice& choice, CountMatrix& m,
                    const std::function<void(const QString&)>& status = {});
report::Pages gen112e_pages(const CountMatrix& m, const Gen112eChoice& choice);
sheet::Workbook gen112e_workbook(const CountMatrix& m, const Gen112eChoice& choice, const QDate& today);

void gen112e(frame::ScreenContext& context);

}  // namespace cadre
