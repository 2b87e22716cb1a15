#pragma once
// The cadres of one unit with their holders (`gen6`): every cadre-book row of
// the unit in a range of titles and degrees with its free, used, empty and
// blocked counts, and under it the staff whose cadre unit, title and degree
// are the row's. Two bound statements: the cadre rows, and the holders with
// their names.
#include <QDate>
#include <vector>

#include "reports/cadre/count_matrix.h"
#include "reports/cadre/report_frame.h"

namespace cadre {

struct UnitHoldersChoice {
  UnitKey unit;  // 0, 0, 0 until one is picked
  int first_title = 0, last_title = 0;
  int first_degree = 1, last_degree = 15;
};

struct CadreHolder {
  qint64 sic_num = 0;
  QString name;  // "---" without an identity record
};
struct HeldCadre {
  int title = 0;
  QString title_name;  // 20 characters
  int degree = 0;
  qint64 free = 0, used = 0, empty = 0, blocked = 0;
  std::vector<CadreHolder> holders;
};
struct UnitHolders {
  UnitKey unit;
  QString unit_name;  // the department's, 30 characters
  std::vector<HeldCadre> cadres;
  qint64 persons = 0;
};

// `step` is called once per holder.
int unit_holders(db::Database& db, const frame::CodeLists* lists, const UnitHoldersChoice& choice, UnitHolders& out,
                 const std::function<void()>& step = {});
report::Pages gen6_pages(const UnitHolders& list, const QDate& today);

// The opening title range: entries 11 and 97 of `UNVQ` (the last when it is shorter).
std::pair<int, int> gen6_opening_titles(const frame::CodeList& unvq);

ReportDecl gen6_decl();

}  // namespace cadre
