#pragma once
// The cadre ledger as a book: the per-faculty listing with a blank entry
// between its units, the proposal "YERLES" of what a main unit's ledger would
// be from its cadre counts and staff, and the "Dikey Döküm" workbook of
// numbered pages of 20 rows.
#include <QStringList>
#include <vector>

#include "platform/sheet/workbook.h"
#include "reference/pdef.h"

namespace reference {

// `ledger_load_faculty`: the positions of a main unit and of every unit below
// it, a separator entry before each unit after the first.
std::vector<LedgerEntry> ledger_load_faculty(db::Database& db, const LedgerSelection& s, int* code = nullptr);

// The proposal is made for this main unit whatever the screen's selection.
inline constexpr qint64 ledger_proposal_main_unit = 86;

struct LedgerProposal {
  std::vector<LedgerEntry> entries;
  QStringList messages;  // "Hata.." with the cadre's codes where holders and used count differ
};
// `ledger_proposal`: per cadre its holders as positions 1 upward, then the
// vacant positions up to the allocated count. Writes nothing.
LedgerProposal ledger_proposal(db::Database& db, qint64 main_unit, int* code = nullptr);

struct LedgerPrintOptions {
  bool unit_chosen = false;  // the names below head each page only then
  QString main_name, sub_name, department_name;
  bool faculty_units = false;  // " Fakulte ABD lerini dök": each unit's page names it
  int first_page = 1;
};

inline constexpr int ledger_page_rows = 20;

// `ledger_print`: the entries in list order under a page header, 20 to a page;
// a separator starts a new page; the last page is filled with numbered rows.
sheet::Workbook ledger_print(const std::vector<LedgerEntry>& entries, const LedgerPrintOptions& options);
// The same over the list's own entries, without copying them.
sheet::Workbook ledger_print(const std::vector<const LedgerEntry*>& entries, const LedgerPrintOptions& options);

}  // namespace reference
