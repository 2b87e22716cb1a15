#pragma once
// `fihrist`: the persons of the identity table grouped by the ranges of
// registry numbers of code list 1/92, highest number first, with their
// employment status, cadre title and duty unit.
#include <QString>
#include <vector>

#include "frame/lookups.h"
#include "frame/screen_registry.h"

namespace person {

inline constexpr int fihrist_last_ten = 1;  // " En son 10 personel": the eleven highest numbers of each range, as it always listed
inline constexpr int fihrist_last_count = 11;
inline constexpr int fihrist_everybody = 2;  // " Tüm personel"

struct FihristRow {
  bool blank = false;  // the two rows after a range in the first mode
  qint64 SIC_NUM = 0;
  QString TC_NUM, EME_NUM, STAT, CAL, PER_ADI, SOY_ADI, SOY_AD1, UNV_ADI, HIZ_ADI, BOL_ADI, ABD_ADI, ANA_ADI;
  int ANA = 0, ALT = 0;
  int KAD_ANA = 0;  // for the unit rule of the popup's screens
};

// The range bounds (DEG2 of list 1/92, kod2 not 0, in kod2 order).
std::vector<qint64> fihrist_bounds(db::Database& db, int* code = nullptr);

// The one statement of the persons (bound :top, the highest range bound).
QString fihrist_statement(db::Database& db);

// The rows of the list. Each range runs from the previous range's bound (0
// for the first) up to its own, so a person is listed under one range only.
// Two statements whatever the number of persons.
std::vector<FihristRow> fihrist_rows(db::Database& db, const frame::CodeLists* lists, int mode, int* code = nullptr);

void fihrist(frame::ScreenContext& context, qint64 argument);

}  // namespace person
