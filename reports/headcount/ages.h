#pragma once
// The ages of the active staff of the first campus, taken at the day's date:
// the persons of an age range (yasbul) and the men and women of each age
// (yasmem). Each is one statement; the age window is a pair of birth-date
// bounds in it.
#include <QDate>
#include <QStringList>
#include <vector>

#include "frame/screen_registry.h"
#include "platform/sheet/workbook.h"
#include "reports/cadre/report_frame.h"

namespace frame {
class CodeLists;
}

namespace headcount {

struct AgeListChoice {
  int first_unit = 0, last_unit = 0;    // cadre main units, both included
  int first_title = 0, last_title = 0;  // cadre titles, both included
  int status = 0;                       // 0: status 1 within the ranges; else every person of it
  int from_age = 17, to_age = 65;       // both included
  bool title_since = false;             // CAA: a title date on or after `UATAR`
  QDate UATAR;
  int order = 1;                        // SECIM1: 1 units, 2 cadre title, 3 registry number
};

struct AgeListRow {
  qint64 SIC_NUM = 0;
  QString CAL, AD_SOY, UNV_ADI, HIZ_ADI;
  QDate DOG_TAR;
  int YAS = 0;
  QDate UNV_TAR;
  int gor_ana = 0, kad_ana = 0;
};

struct AgeList {
  std::vector<AgeListRow> rows;
  QStringList messages;  // a line a person without identity row
};

AgeList yasbul_rows(db::Database& db, const frame::CodeLists* lists, const AgeListChoice& c, const QDate& today,
                    int* code = nullptr);
sheet::Workbook yasbul_workbook(const std::vector<AgeListRow>& rows, const QDate& today);

struct AgeCountChoice {
  int first_unit = 0, last_unit = 0;
  int first_title = 0, last_title = 0;
  int status = 0;
  bool article35 = true;  // MD35 = 1 left out
  int left_out = 0;       // FAH: a cadre main unit left out when not 0
};

struct AgeCountRow {
  int age = 0;
  qint64 women = 0, men = 0;
};

struct AgeCounts {
  std::vector<AgeCountRow> rows;  // ages with a man or a woman, ascending
  qint64 persons = 0;             // KISI: every person with a birth date, whatever the sex code
};

AgeCounts yasmem_counts(db::Database& db, const AgeCountChoice& c, const QDate& today, int* code = nullptr);
// Age rows from row 6, women before men; "TOPLAM" on row 60, or under the
// last age row when they reach it.
sheet::Workbook yasmem_workbook(const AgeCounts& counts, const QDate& today);

void yasbul(frame::ScreenContext& context);
cadre::ReportDecl yasmem_decl();
void yasmem(frame::ScreenContext& context);

}  // namespace headcount
