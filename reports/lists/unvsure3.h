#pragma once
// The time from taking the title to taking the cadre (`unvsure3`): the active
// staff of a main-unit and title range, by cadre or duty unit and title, who
// took their title between two dates, in a sortable list `SR3Q` with the
// average of that time after each fill and each removal, printed straight to
// the chosen printer, 51 rows a page. The read is one bound statement with
// the identity rows; names come from the login's lists.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/report/pages.h"
#include "reports/lists/range_choice.h"

namespace lists {

struct Sr3Choice {
  UnitTitleRange range;  // both ends included
  int unit_basis = 1;    // `XHIZ`: 1 cadre unit, 2 duty unit
  int title_basis = 1;   // `XUNV`: 1 cadre title, 2 duty title
  QDate tar1, tar2;      // title dates, both included; an empty end is open
};

// An empty upper bound of the window's ranges.
inline constexpr int sr3_unit_top = 99, sr3_title_top = 999;

// A row of `SR3Q`.
struct Sr3Row {
  qint64 SIC_NUM = 0;
  QString AD_SOY, UNV_ADI, HIZ_ADI;  // full name, the chosen title, the chosen main unit
  int KAD_DER = 0;
  QDate UNV_TAR, KAD_TAR;
  int GUN = 0, AY = 0, YIL = 0;  // title to cadre; 0 when the cadre date is earlier or a date is empty
};

QString sr3_statement(db::Database& db, const Sr3Choice& choice);
db::Binds sr3_binds(const Sr3Choice& choice);
// By registry number. A failed read ends the rows there; `code` tells why.
std::vector<Sr3Row> sr3_rows(db::Database& db, const frame::CodeLists* lists, const Sr3Choice& choice,
                             int* code = nullptr);

// The rows' average time counted in days of 365 a year and 30 a month, and
// the rows it is taken over (each part at most 99).
struct Sr3Average {
  int count = 0;
  int years = 0, months = 0, days = 0;
  bool operator==(const Sr3Average&) const = default;
};
Sr3Average sr3_average(const std::vector<Sr3Row>& rows);

inline constexpr int unvsure3_rows_per_page = 51;
report::Pages unvsure3_pages(const std::vector<Sr3Row>& rows, const Sr3Average& average, const QDate& tar1,
                             const QDate& tar2, const QDate& today);

void unvsure3(frame::ScreenContext& context);

}  // namespace lists
