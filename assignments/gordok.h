#pragma once
// `gordok` (46): the printed list of the old per-person assignment records
// (table fgor), one line per record with the person's name, cadre title and
// cadre main unit, filtered by kind, dates and the person's unit and title;
// laid out on wide form paper and shown page by page in the window.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/report/report.h"

namespace assignments {

struct GordokFilter {
  int kind = 0;  // GOR_KOD; 0: every kind
  QDate from;    // BAS_TAR on or after; none: no bound
  QDate to;      // BIT_TAR on or before (a row without an end passes); none: no bound
  // The person's cadre main unit and cadre title (a leaver's from fterk), ends
  // included; 0 leaves that end open. A person in neither table always passes.
  int unit_low = 0, unit_high = 0;
  int title_low = 0, title_high = 0;
};

struct GordokLine {
  qint64 sic_num = 0;
  QString first_name, surname, title, unit;
  QDate start, end;
  QString city, country, subject;
};

// The statement of the list: every record the filter admits with its person's
// name and cadre, by start date.
QString gordok_statement(const db::Database& db, const GordokFilter& f, db::Binds& binds);
// The lines of the list in one statement; names of titles and units from the lists.
std::vector<GordokLine> gordok_lines(db::Database& db, const frame::CodeLists* lists, const GordokFilter& f,
                                     int* code = nullptr);

// Report "P1$DOKUM" on its 381 x 279.4 mm paper: the heading band once, a detail line per record.
report::Report gordok_report();
report::Pages gordok_pages(const std::vector<GordokLine>& lines, const QDate& today);

void gordok(frame::ScreenContext& context, qint64 sic_num = 0);

}  // namespace assignments
