#pragma once
// The identity data check sheet `kimkont` (139): the staff of a range of duty
// main units in `EKSIKQUE`, sorted and thinned by the user, and one sheet per
// person of a range of its rows, printed without a preview.
#include <QString>
#include <vector>

#include "platform/db/database.h"
#include "platform/report/report.h"

namespace frame {
class CodeLists;
}

namespace labels {

struct CheckRow {  // a row of `EKSIKQUE`
  int SS = 0;
  qint64 SIC_NUM = 0;
  QString AD_SOY, UNV_ADI, HIZ_ADI;
};

QString check_statement(db::Database& db);
db::Binds check_binds(bool by_units, int fak1, int fak2);
// Every cadre row by registry number, whatever its employment; with `by_units`
// only those whose duty main unit lies in fak1..fak2, bounds included.
std::vector<CheckRow> check_rows(db::Database& db, const frame::CodeLists* lists, bool by_units, int fak1, int fak2,
                                 int* code);

// The sorts of the column buttons: 1 registry number, 2 name, 3 title then
// name, 4 unit then title; `SS` runs 1..n afterwards.
void sort_check_rows(std::vector<CheckRow>& rows, int by);
void renumber(std::vector<CheckRow>& rows);

// One page per row numbered first..last (list positions, 1 up) that exists,
// read in a fixed few statements.
report::Pages check_sheets(db::Database& db, const frame::CodeLists* lists, const std::vector<CheckRow>& rows, int first,
                           int last, int* code);

}  // namespace labels
