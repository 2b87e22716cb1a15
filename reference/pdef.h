#pragma once
// The cadre ledger `pdef` ("KADRO DEFTERİ"): one row per numbered position of a
// cadre, with its holder, the person it was opened from, its legal basis and
// its reservation. The screen is the only writer of the table; it reads the
// cadre counts and the holders but never changes them.
#include <QString>
#include <optional>
#include <vector>

#include "frame/login_state.h"
#include "frame/screen_registry.h"
#include "reference/cadre_counts.h"

namespace reference {

inline constexpr int ledger_rights_group = 45;

// A list row (PDEFQ entry): the stored position and what the list shows beside it.
struct LedgerEntry {
  schema::Pdef row;
  bool separator = false;  // blank entry between the units of a faculty listing
  QString HIZ_ADI;         // unit path
  QString UNV_ADI;         // title name
  QString EME, KAZ, ODE;   // degree/step of the holder's three pay tracks
  QString EME_TAR, KAZ_TAR, ODE_TAR;

  bool reserved() const;    // a non-blank reservation note
  QString REZ_SBT() const;  // "X" when reserved
  QString DEG_MARK() const;  // "X" when sent for a cadre change
  int STY1() const { return row.IZI == 1 ? 1 : 3; }  // title code, name and degree cells
  int STY6() const { return reserved() ? 2 : 3; }    // registry number and name cells
};

// The screen's selection values, applied at the next "Bul".
struct LedgerSelection {
  qint64 ana = 0, alt = 0, abd = 0;      // chosen unit
  qint64 title_low = 0, title_high = 0;  // title range; filters only with both bounds
  qint64 degree = 0;
  qint64 sic_num = 0;        // a registry number lists that person's positions anywhere
  qint64 excluded_main = 0;  // ?BKG
  qint64 campus = 1;
  bool DEG = false;   // only those sent for a cadre change
  bool DEG2 = false;  // leave those out
  bool RKG = false;   // leave reserved ones out
  bool RZV = false;   // only reserved ones
  bool IZI = false;   // only those bound to a person on leave
  bool BOS = false;   // only those without a holder name
  bool faculty_units = false;  // " Fakulte ABD lerini dök"
};

enum class LedgerMode { all, main_unit, sub_unit, department, none };
LedgerMode ledger_mode(const LedgerSelection& s);

// Tests 1 and 2 (degree, title range) and tests 3 to 9 (the check boxes and the excluded unit).
bool ledger_rank_kept(const LedgerSelection& s, const schema::Pdef& row);
bool ledger_flags_kept(const LedgerSelection& s, const schema::Pdef& row);

// `ledger_load`: nullopt when the selection reads nothing and the list keeps its rows.
std::optional<std::vector<LedgerEntry>> ledger_load(db::Database& db, const LedgerSelection& s, int* code = nullptr);
// Ledger rows with their names and pay tracks, in one statement; `where` uses alias p and
// orders the rows unit by unit, then by title, degree and position (a unit's names come
// on its first row only).
QString ledger_statement(const db::Database& db, const QString& where);
std::vector<LedgerEntry> ledger_rows(db::Database& db, const QString& where, const db::Binds& binds, int* code = nullptr);
// One stored row built as the list builds its rows.
LedgerEntry ledger_entry(db::Database& db, const schema::Pdef& row);
// The 26 list columns of an entry.
QVariantList ledger_row_values(const LedgerEntry& e);

// `ledger_counts`: SER_SAY, KUL_SAY, BOS_SAY of the cadre, 0 each without an fkad row.
schema::Fkad ledger_counts(db::Database& db, const CadreKey& k);
CadreKey cadre_of(const schema::Pdef& row);

// `title_degree_valid`: the academic-title rule of the ledger.
bool title_degree_valid(qint64 title, qint64 degree);
// Empty when the form may write the row; step 1 (no unit, title or degree) refuses silently.
bool ledger_form_complete(const schema::Pdef& row);
QString ledger_form_refusal(const schema::Pdef& row);

struct LedgerWrite {
  int code = 0;     // -1 refused (the message was shown), else the status
  QString message;  // shown on failure
  schema::Pdef stored;
  bool ok() const { return code == 0; }
};
// Add takes KTS from the sequence SICSATNUM. Rights refusals are shown here.
LedgerWrite ledger_add(db::Database& db, const frame::LoginState& state, schema::Pdef row);
LedgerWrite ledger_change(db::Database& db, const frame::LoginState& state, const schema::Pdef& as_read,
                          schema::Pdef row);

struct LedgerDelete {
  int code = 0;  // -1 refused or answered No
  QString message;
  // The positions left in the cadre, with the numbers they now have.
  std::vector<schema::Pdef> renumbered;
  bool ok() const { return code == 0; }
};
// Deletes a position and numbers every remaining position of its cadre from 1
// in their order, listed or not, in one transaction: a failure keeps all as it was.
LedgerDelete ledger_delete(db::Database& db, const frame::LoginState& state, const schema::Pdef& row, bool ask = true);

// F5: the "KİMDEN AÇILDI" text becomes the legal basis, blank or not, and the
// opener text blank; `stored` is the row as written. A repair, not a change of
// the cadre: no right of the ledger's group is asked for.
LedgerWrite ledger_move_opener_to_basis(db::Database& db, const schema::Pdef& row);

// Opens the ledger; with a title and a degree the cadre is listed at once.
void pdef(frame::ScreenContext& c, const CadreKey& cadre);

}  // namespace reference
