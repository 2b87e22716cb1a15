#pragma once
// The graduates of a given school (`fakegi`): the education rows of active
// staff whose school name contains a text, within a range of main units and
// of titles taken from the cadre or from the duty, one printed line per row.
// One statement over the education rows joined to the cadre records.
#include <QDate>
#include <vector>

#include "reports/cadre/report_frame.h"

namespace headcount {

inline constexpr int school_text_chars = 20;

struct GraduatesChoice {
  QString school;  // trailing blanks are dropped; empty lists every row
  int first_unit = 0, last_unit = 0;
  int first_title = 0, last_title = 0;
  int unit_kind = 1;   // `XHIZ`: 1 cadre (KAD_ANA), 2 duty (GOR_ANA)
  int title_kind = 1;  // `XUNV`: 1 cadre (KAD_UNV), 2 duty (GOR_UNV)
};

struct GraduateRow {
  qint64 sic_num = 0;
  QString title_name;  // 20
  QString name;        // 30
  QString school;      // 30
  QString unit_name;   // 30
};

// By registry number, then graduation date; `step` once per row.
std::vector<GraduateRow> graduates(db::Database& db, const frame::CodeLists* lists, const GraduatesChoice& choice,
                                   int* code = nullptr, const std::function<void()>& step = {});
report::Pages fakegi_pages(const std::vector<GraduateRow>& rows, const QDate& today);

cadre::ReportDecl fakegi_decl();

}  // namespace headcount
