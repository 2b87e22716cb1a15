#pragma once
// The working academic staff (cadre titles 101 to 199) with the administrative
// duties each holds at the day of the listing (`akigor`): the staff in one
// statement, their current duties in one more; a person row, then one
// continuation row per further duty; the sheet one line per person.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/sheet/workbook.h"

namespace lists {

struct AkigorRow {
  qint64 SIC_NUM = 0;  // 0 on a continuation row
  QString TC_NUM, UNV_ADI, AD_SOY, HIZ_ADI;  // blank on a continuation row
  QString GOR_ADI;
  QDate BAS_TAR, BIT_TAR;
  int ANA = 0, ALT = 0, ABD = 0, UNV_KOD = 0;
  qint64 SIC_NUM2 = 0;  // the person, on every row
};

struct AkigorFill {
  std::vector<AkigorRow> rows;
  int KISI = 0;  // the staff listed without a current duty
};

inline constexpr int akigor_stop_rows = 40;

QString akigor_staff_statement(db::Database& db);
// A duty is current from its start up to today + 1 and to its end from today - 1 on.
QString akigor_duties_statement(db::Database& db);
db::Binds akigor_duty_binds(const QDate& today);
// `at_most_40`: the fill ends at the first person without a duty whose row
// brings the table above 40 rows. A failed read ends the rows there.
AkigorFill akigor_rows(db::Database& db, const frame::CodeLists* lists, const QDate& today, bool at_most_40,
                       int* code = nullptr);

sheet::Workbook akigor_workbook(const std::vector<AkigorRow>& rows, const QDate& today);

void akigor(frame::ScreenContext& context);

}  // namespace lists
