#pragma once
// `ek10`: the YÖK form EK-10, the staff of a unit and title range with the
// fields of study of their bachelor or master programme, doctorate and
// associate professorship, each from the latest education row of its group.
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/sheet/workbook.h"

namespace headcount {

struct Ek10Filter {
  int status = 1;  // `CAL_KOD`; 0 every status
  int unit_low = 0, unit_high = 0, title_low = 0, title_high = 0;
  int unit_basis = 1, title_basis = 1;  // 1 cadre, 2 duty
  int sex = 1;                          // 1 all, 2 male, 3 female
};

struct Ek10Row {
  qint64 SIC_NUM = 0;
  QString TC_NUM, UNV_ADI, PER_ADI, SOY_ADI, ANA_ADI, ALT_ADI, ABD_ADI, ACI1, ACI2, ACI3;
  int gor_ana = 0, kad_ana = 0;
};

// The column (1 `ACI1`, 2 `ACI2`, 3 `ACI3`) a level fills; 0 for the others.
int ek10_group(int level);

// Persons without an identity row are never listed; title and unit shown are
// the cadre ones whichever basis chose the rows. Two statements.
std::vector<Ek10Row> ek10_rows(db::Database& db, const frame::CodeLists* lists, const Ek10Filter& filter,
                               int* code = nullptr);
// The persons' statement and its values, for the benchmark's bare fetch.
QString ek10_persons_statement(db::Database& db, const Ek10Filter& filter, db::Binds* binds);
sheet::Workbook ek10_workbook(const std::vector<Ek10Row>& rows);

void ek10(frame::ScreenContext& context);

}  // namespace headcount
