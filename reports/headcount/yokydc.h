#pragma once
// The Council's table on the assistant professors appointed in a period
// (`yokydc`, "TABLO 2.1.d"): every person of cadre title 103 whose title date
// lies in the range, on the chosen campus, in three lines (bachelor's,
// master's, doctorate or specialisation) read in two statements, shown and
// given out as the table's sheet.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/sheet/workbook.h"

namespace headcount {

struct YokRow {
  qint64 SIC_NUM = 0;
  QString AD_SOY, SDOG_TAR, DERECE, BOL_ADI, OKUADI_YIL, GEL_YER, ABD_ADI, SKAD_TAR;
  QDate DOG_TAR, KAD_TAR;
};

// The main units of the second campus; every other one is the main campus.
inline constexpr int second_campus_units[] = {13, 14, 15, 28, 36, 47, 50};
bool on_second_campus(int main_unit);

struct YokydcChoice {
  QDate tr1, tr2;
  int campus = 1;  // 1 the main campus, 2 the second
};

struct YokydcList {
  std::vector<YokRow> rows;  // three a person
  int persons = 0;
  std::vector<qint64> without_identity;  // in title range and campus, but no identity row: not listed
  qint64 rows_read = 0;                   // person and education rows read
};

QString yokydc_person_statement(db::Database& db, int campus);
QString yokydc_education_statement(db::Database& db, int campus);
db::Binds yokydc_binds(const YokydcChoice& choice);
// A failed read ends the rows there; `code` tells why.
YokydcList yokydc_rows(db::Database& db, const frame::CodeLists* lists, const YokydcChoice& choice,
                       int* code = nullptr);

inline constexpr int yokydc_first_page_persons = 13, yokydc_page_persons = 14;
sheet::Workbook yokydc_sheet(const std::vector<YokRow>& rows);

void yokydc(frame::ScreenContext& context);

}  // namespace headcount
