#pragma once
// The proposal to extend the terms of duty of academic staff (`gosuzlst`): the
// working staff of a main unit in the titles 103 to 107, or the persons typed
// by registry number, with the end of their term and their appointment
// article, optionally only those whose term ends in a range; given out as the
// proposal sheet with the signatures and the distribution.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/sheet/workbook.h"

namespace lists {

struct GosuzRow {
  qint64 SIC_NUM = 0;
  QString ADSOY, UNV_ADI, KAD_ADI;
  int KAD_DER = 0;
  QDate SON_TAR;
  QString KAN_MAD;
};

// The range of term end dates, both days included; off lists every end date.
struct TermRange {
  bool on = false;
  QDate from, to;
};

// The registry numbers of the number text, in the order typed: the items
// between commas, the last one with or without its comma. Empty items are
// passed over; items that are no registry number are passed over and named.
struct TypedNumbers {
  std::vector<qint64> numbers;
  QStringList not_numbers;
};
TypedNumbers gosuzlst_numbers(const QString& text);

// The working staff of this university in the unit's cadre, titles 103 to 107,
// in title order, in one statement. A failed read ends the rows there; `code` tells why.
std::vector<GosuzRow> gosuzlst_by_unit(db::Database& db, const frame::CodeLists* lists, int unit,
                                       const TermRange& range, int* code = nullptr);
// A row per number, in the order given, from the active cadre record, else the
// leaver's (empty columns without either), of any title, in one statement.
std::vector<GosuzRow> gosuzlst_by_numbers(db::Database& db, const frame::CodeLists* lists,
                                          const std::vector<qint64>& numbers, const TermRange& range,
                                          int* code = nullptr);

// The statements the fills send (the benchmarks read them bare).
QString gosuzlst_unit_statement(db::Database& db, bool range);
db::Binds gosuzlst_unit_binds(int unit, const TermRange& range);
// The statement for `numbers` distinct numbers, and its values for them.
QString gosuzlst_numbers_statement(db::Database& db, size_t numbers);
db::Binds gosuzlst_numbers_binds(const std::vector<qint64>& distinct);

// What the sheet writes beside the rows: the unit's name, the signatories of
// the login and the addressees.
struct GosuzSheetTexts {
  QString unit_name;
  QString PGEN_UNV, PGEN_ADI, RYD_UNV, RYD_ADI, POL_UNV, POL_ADI;
  QString DAG1, DAG2, BIL1, BIL2;
};
sheet::Workbook gosuzlst_sheet(const std::vector<GosuzRow>& rows, const GosuzSheetTexts& texts);

void gosuzlst(frame::ScreenContext& context);

}  // namespace lists
