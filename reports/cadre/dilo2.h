#pragma once
// Filled and empty cadres of each title of a range by unit and degree: one
// spreadsheet block per title with a title row, the units with a count in
// degrees 1 to 14 (main units; the rows of unit 99 without department, marked
// "**"), their row totals and a totals row.
#include <QDate>

#include "frame/screen_registry.h"
#include "platform/sheet/workbook.h"
#include "reports/cadre/count_matrix.h"

namespace cadre {

struct Dilo2Choice {
  int first_title = 0, last_title = 0;  // `UNVAD1`, `UNVAD2`
  int left_out = 0;                     // `FAH`: a main unit and all its rows left out
  int campus = 1;                       // `UNI`
};

struct Dilo2Block {
  int title = 0;
  QString name;      // UNV_ADI
  CountMatrix units; // D and B of degrees 1 to 14, the totals last
};

// One block per title of the range with a funv row, in code order; three
// statements whatever the range and the number of units.
std::vector<Dilo2Block> dilo2_blocks(db::Database& db, const Dilo2Choice& choice,
                                     const std::function<void(const QString& title, const QString& unit)>& status = {});
sheet::Workbook dilo2_workbook(const std::vector<Dilo2Block>& blocks, const QDate& today);

void dilo2(frame::ScreenContext& context);

}  // namespace cadre
