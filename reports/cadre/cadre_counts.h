#pragma once
// The grouped reads behind the cadre distribution screens: unit rows of fhiz,
// sums of the cadre book fkad and counts of the personal cadre records fpkad,
// each in one bound statement over the academic titles 101 to 109, grouped by
// main unit or by the whole unit triple.
#include <vector>

#include "platform/db/database.h"
#include "reports/cadre/count_matrix.h"

namespace cadre {

inline constexpr int first_academic_title = 101;
inline constexpr int academic_titles = 9;

// The unit rows a screen lists: main units only (active ones when `active_only`),
// the units of one main unit, or every unit; main units in `left_out` and all
// their sub-units give no row.
struct UnitQuery {
  enum Kind { main_units, of_main_unit, all_units } kind = main_units;
  bool active_only = false;
  int main_unit = 0;  // of_main_unit
  std::vector<int> left_out;
};
std::vector<MatrixRowHead> unit_rows(db::Database& db, const UnitQuery& q, int* code = nullptr);

// Sums of fkad per unit and title: the three columns named, by main unit (its
// sub-units summed in, key {ana, 0, 0}) or by exact unit. Only units of
// `main_unit` when it is not 0.
enum class FkadSum { used, empty, article35, allocated };
GroupedCounts fkad_sums(db::Database& db, bool by_main_unit, const std::vector<FkadSum>& sums, int main_unit = 0,
                        int* code = nullptr);

// Personal cadre records per unit and cadre title, counted by their cadre place
// (KAD_) or duty place (GOR_), by main unit or by exact unit; only working staff
// (CAL_KOD 1) when `working_only`.
enum class Place { cadre, duty };
GroupedCounts fpkad_counts(db::Database& db, Place place, bool by_main_unit, bool working_only, int main_unit = 0,
                           int* code = nullptr);

}  // namespace cadre
