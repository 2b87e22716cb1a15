#pragma once
// `sicnumko`: every registry number from 1 to 10000 with what the identity,
// active cadre and leavers' tables hold for it, so the clerks see which
// numbers are taken and which are free.
#include <vector>

#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/sheet/workbook.h"

namespace person {

inline constexpr int sicnumko_last = 10000;

struct SicnumkoEntry {
  qint64 number = 0;
  qint64 sicil = 0;  // the number when pnk holds it, else 0
  QString name;      // first name, a blank and surname, 30 characters
  QString fpkad, fterk;  // "X" when the table holds the number
};

// The numbers 1 to `last` in one pass over the three tables (one statement).
// `read` counts the rows the statement gave.
std::vector<SicnumkoEntry> sicnumko_rows(db::Database& db, int last = sicnumko_last, int* code = nullptr,
                                         qint64* read = nullptr);
QString sicnumko_statement(db::Database& db);

sheet::Workbook sicnumko_sheet(const std::vector<SicnumkoEntry>& entries);

void sicnumko(frame::ScreenContext& context, qint64 sic_num);

}  // namespace person
