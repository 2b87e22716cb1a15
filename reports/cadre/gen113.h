#pragma once
// Free and used academic cadres by unit and title ("SER" allocated positions
// of the cadre book beside "KUL" used ones, from the book or counted from the
// personal cadre records by cadre or duty place), at one of three unit levels.
#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "reports/cadre/academic_titles.h"

namespace cadre {

struct Gen113Choice {
  int level = 1;      // 1 main units, 2 the units of `main_unit`, 3 every unit
  int main_unit = 0;
  int source = 1;     // used counts: 1 cadre book, 2 records by cadre place, 3 by duty place
};

// Main units 15 and 17 and everything under them are never listed.
void gen113_matrix(db::Database& db, const Gen113Choice& choice, CountMatrix& m,
                   const std::function<void(const QString&)>& status = {});
report::Pages gen113_pages(const CountMatrix& m);
// `footer`: the three letter-footer lines joined as the sheet's left footer.
sheet::Workbook gen113_workbook(const CountMatrix& m, const QString& footer, const QDate& today);
QString gen113_footer(frame::Lookups& lookups);

void gen113(frame::ScreenContext& context);

}  // namespace cadre
