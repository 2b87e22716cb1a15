#pragma once
// The directory of the active staff (`gen20`): registry and pension number,
// first name, surname, title and main unit, for a main-unit and a title range,
// in the order of first name then surname as the database sorts Turkish.
// One bound statement with the identity rows.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "platform/db/database.h"
#include "reports/cadre/report_frame.h"
#include "reports/lists/range_choice.h"

namespace lists {

struct DirectoryRow {
  qint64 SIC_NUM = 0;
  QString EME_NUM, PER_ADI, SOY_ADI, UNV_ADI, BIR_ADI;
};

// The cadre unit and title of `range`, both ends included. A failed read ends the rows there; `code` tells why.
std::vector<DirectoryRow> gen20_rows(db::Database& db, const frame::CodeLists* lists, const UnitTitleRange& range,
                                     int* code = nullptr);

inline constexpr int gen20_rows_per_page = 64;
report::Pages gen20_pages(const std::vector<DirectoryRow>& rows, const QDate& today);

cadre::ReportDecl gen20_decl();

}  // namespace lists
