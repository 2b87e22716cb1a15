#pragma once
// The grouped reads behind the cadre distribution screens: unit rows of fhiz,
// sums of the cadre book fkad and counts of the personal cadre records fpkad,
// each in one bound statement over the academic titles 101 to 109, grouped by
// main unit or by the whole unit triple.
#include <functional>
#include <map>
#include <optional>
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
  bool without_main_row = false;  // of_main_unit: its sub-units and departments only
  int uni = 0;        // only units of this university (fhiz UNI) when not 0
  bool st1_only = false;  // only units whose ST1 flag is set
  bool display_order = false;  // of_main_unit in display order too
  bool administrative_only = false;  // only units whose IDR is 1
  // 1: units outside the revolving fund (department code other than 99), 2: its units only.
  int revolving_fund = 0;
  int name_chars = 30;  // the captions cut to this
  std::vector<int> left_out;
};
std::vector<MatrixRowHead> unit_rows(db::Database& db, const UnitQuery& q, int* code = nullptr);

// Sums of fkad per unit and title: the three columns named, by main unit (its
// sub-units summed in, key {ana, 0, 0}) or by exact unit. Only units of
// `main_unit` when it is not 0.
enum class FkadSum { used, empty, article35, allocated, blocked, free_and_blocked };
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
// The same statement's rows handed over one at a time, as it gives them (a unit and code
// come more than once where `fold` joins units), for a caller that puts them straight
// where they go; the read's status.
int each_fkad_sum(db::Database& db, const FkadQuery& q, const std::vector<FkadSum>& sums,
                  const std::function<void(const UnitKey& key, int code, const GroupedCounts::Values& values)>& row);
constexpr int degree_code(int title, int degree) { return title * 100 + degree; }

// Personal cadre records per unit and cadre title, counted by their cadre place
// (KAD_) or duty place (GOR_), by main unit or by exact unit; only working staff
// (CAL_KOD 1) when `working_only`.
enum class Place { cadre, duty };
GroupedCounts fpkad_counts(db::Database& db, Place place, bool by_main_unit, bool working_only, int main_unit = 0,
                           int* code = nullptr);

// Filled (KUL_SAY) and empty (BOS_SAY) cadres of each title code from `first`
// to `last`, summed over the whole book: every unit, degree and campus. A title
// without rows is not in the map.
struct TitleSums {
  qint64 filled = 0, empty = 0;
  qint64 total() const { return filled + empty; }
  bool operator==(const TitleSums&) const = default;
};
std::map<int, TitleSums> title_sums(db::Database& db, int first, int last, int* code = nullptr);
// A column of a count matrix as data: the title codes it counts (one code, a
// range, or a class as a band of codes), and where the report splits so, one
// degree and one sex (0 any). `sum` picks which of the source's sums it shows,
// less the sum `minus` when that is not -1 (used positions less article 35's).
struct MatrixColumn {
  int first_title = 0, last_title = 0;
  int degree = 0;
  int sex = 0;
  int sum = 0;
  // A sum taken from the cell and a second one added to it, when not -1.
  int minus_sum = -1;
  int plus_sum = -1;
};
using ColumnSet = std::vector<MatrixColumn>;
// One column per title code from `first` to `last`.
ColumnSet title_columns(int first, int last, int sum = 0);

// What a matrix counts: head counts of fpkad (by cadre or duty title, over the
// cadre or duty place) or sums of fkad columns, with the conditions a report
// puts on them. The columns and conditions are fixed names, never input text.
struct CountSource {
  enum Table { staff, book } table = staff;
  enum Title { cadre_title, duty_title } title = cadre_title;  // staff: KAD_UNV or GOR_UNV
  Place place = Place::cadre;      // staff: the unit columns (KAD_ or GOR_)
  bool working_only = false;       // staff: CAL_KOD 1 only
  std::optional<int> status;       // staff: only this CAL_KOD when set
  bool without_article35 = false;  // staff: MD35 = 1 left out
  bool by_degree = false;          // the columns name a degree (KAD_DER)
  bool by_sex = false;             // staff: split by pnk.CIN_KOD
  std::vector<FkadSum> sums;       // book: the sums, in `MatrixColumn::sum` order
  int uni = 0;                     // book: only cadre rows of this university (fkad UNI) when not 0
};

// The rows of a report's unit scope: 1 the main units in `ana_hx` order, each
// counted over its whole tree; 2 `main_unit` itself, its sub-units and
// departments; 3 every unit in `ana_hx` order.
UnitQuery scope_query(int scope, int main_unit, int uni = 0, std::vector<int> left_out = {});

// Fills `m` (shape: its groups × group size columns are `columns` in order)
// with one row per unit of `q` and the counts of `source`, then totals it: one
// statement for the units and one grouped statement for the counts. `cell`
// is called for every unit row and column as the matrix is filled (the
// screens' status line and progress). The first failing status; 0 when both
// reads ended well.
int fill_matrix(db::Database& db, const UnitQuery& q, const ColumnSet& columns, const CountSource& source,
                CountMatrix& m, const std::function<void(int row, const MatrixColumn& column)>& cell = {});

// The same over rows given by the caller (entries of a list): one grouped
// statement, by main unit or by exact unit, only of `main_unit` when not 0.
// Rows of one key get the same counts.
int fill_counts(db::Database& db, std::vector<MatrixRowHead> rows, bool by_main_unit, int main_unit,
                const ColumnSet& columns, const CountSource& source, CountMatrix& m,
                const std::function<void(int row, const MatrixColumn& column)>& cell = {});

}  // namespace cadre
