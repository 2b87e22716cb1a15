#pragma once
// The grouped reads behind the cadre distribution screens: unit rows of fhiz,
// sums of the cadre book fkad and counts of the personal cadre records fpkad,
// each in one bound statement over the academic titles 101 to 109, grouped by
// main unit or by the whole unit triple.
#include <functional>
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
  int campus = 0;     // the units whose UNI is this; every unit when 0
  bool display_order = false;  // of_main_unit in display order too
  std::vector<int> left_out;
};
// The screens' unit levels: 1 main units, 2 the units of one, 3 every unit.
inline UnitQuery::Kind unit_level(int level) {
  return level == 1 ? UnitQuery::main_units : level == 2 ? UnitQuery::of_main_unit : UnitQuery::all_units;
}
std::vector<MatrixRowHead> unit_rows(db::Database& db, const UnitQuery& q, int* code = nullptr);

// Sums of fkad per unit and title: the three columns named, by main unit (its
// sub-units summed in, key {ana, 0, 0}) or by exact unit. Only units of
// `main_unit` when it is not 0.
enum class FkadSum { used, empty, article35, allocated, free_and_blocked };
GroupedCounts fkad_sums(db::Database& db, bool by_main_unit, const std::vector<FkadSum>& sums, int main_unit = 0,
                        int* code = nullptr);

// The same over any title range, grouped by main unit, by main and sub-unit or
// by exact unit, and by degree when asked: a degree's code is then
// degree_code(title, degree). `fold` may move a read unit into another
// (sub-units into their main unit for all but a few).
enum class Grouping { main_unit, sub_unit, unit };
struct FkadQuery {
  Grouping grouping = Grouping::main_unit;
  bool by_degree = false;
  int first_title = 101, last_title = 109;
  int main_unit = 0;  // only its units when not 0
  std::function<UnitKey(const UnitKey&)> fold;
};
GroupedCounts fkad_sums(db::Database& db, const FkadQuery& q, const std::vector<FkadSum>& sums, int* code = nullptr);
constexpr int degree_code(int title, int degree) { return title * 100 + degree; }

// Personal cadre records per unit and cadre title, counted by their cadre place
// (KAD_) or duty place (GOR_), by main unit or by exact unit; only working staff
// (CAL_KOD 1) when `working_only`.
enum class Place { cadre, duty };
GroupedCounts fpkad_counts(db::Database& db, Place place, bool by_main_unit, bool working_only, int main_unit = 0,
                           int* code = nullptr);

}  // namespace cadre
