#pragma once
// The academic cadre tables by title and degree: the fixed 31 title-degree
// positions, the titles of `academic_degree_titles()` with the assistant
// professor from degree 3 (and the row total as position 32), the numbered table 1 of free
// and blocked cadres of one faculty's units, the filled and empty
// distribution over three unit levels, and their band report.
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/db/database.h"
#include "platform/report/pages.h"
#include "reports/cadre/count_matrix.h"

namespace cadre {

struct DegreePosition {
  int title = 0, degree = 0;
};
// 101 degree 1; 102 1 to 3; 103 3 to 5; 104 and 105 1 to 7; 106 4 to 7; 107 1 to 6.
const std::vector<DegreePosition>& degree_positions();
inline constexpr int degree_position_count = 31;

// The headings of titles 101 to 107 and of the total, as the report prints them;
// `short_forms` gives "PROF" and "TOP".
QStringList degree_headings(bool short_forms);
// The positions of title `title` (the first, how many); {0, 0} for another title.
std::pair<int, int> positions_of(int title);

// One cell per position; the totals row named "TOPLAM (SERBEST + BLOKE)..:".
MatrixShape cetvel1_shape();
// Every fhiz row of `faculty`, active or not; cell = SER_SAY + BLO_SAY of the
// unit's own cadre-book row of the position's title and degree.
void cetvel1_matrix(db::Database& db, int faculty, CountMatrix& m,
                    const std::function<void(const QString&)>& status = {});
report::Pages cetvel1_pages(const CountMatrix& m);

// Two cells per position, D (KUL_SAY) and B (BOS_SAY).
MatrixShape gen11z_shape();
// Mode 1 every main unit with its sub-units summed in; 2 every row of
// `faculty`; 3 every unit; modes 2 and 3 count the unit's own rows only.
void gen11z_matrix(db::Database& db, int mode, int faculty, CountMatrix& m,
                   const std::function<void(const QString&)>& status = {});
report::Pages gen11z_pages(const CountMatrix& m);

}  // namespace cadre
