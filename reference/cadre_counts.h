#pragma once
// The cadre counts (fkad): per unit, title and degree, the allocated, used,
// empty and blocked positions. Every screen that moves a person into or out
// of a cadre goes through the moves below, so the counts keep
//   SER_SAY = KUL_SAY + BOS_SAY, and no count below zero,
// whoever moves the person. The moves join the caller's transaction: the
// person's row and the count it changes are committed together or not at all.
// The cadre screens themselves store counts as typed (the checks report rows
// that do not add up).
#include <QString>
#include <compare>
#include <vector>

#include "platform/db/database.h"
#include "platform/text/text_utils.h"
#include "schema/catalogue.h"

namespace reference {

struct CadreKey {
  qint64 ana = 0, alt = 0, abd = 0, unv = 0, der = 0;
  auto operator<=>(const CadreKey&) const = default;
};

CadreKey key_of(const schema::Fkad& f);
CadreKey cadre_of(const schema::Fpkad& p);  // KAD_ANA .. KAD_DER
schema::Fkad fkad_with_key(const CadreKey& k);

// ---------------------------------------------------------------- degree rule

// The academic titles 101 to 107 allow only some degrees. The cadre-count form
// keeps 103 to degrees 3-5; the cadres-by-unit form and the ledger allow 1-5.
enum class DegreeRule { cadre_counts, cadre_ledger };
bool degree_allowed(qint64 title, qint64 degree, DegreeRule rule);
// "101 ünvan kodunda 2 derecesi hatalıdır.."
QString degree_refusal(qint64 title, qint64 degree);

// The first refusal of the cadre forms before rights are tested (degree, unit,
// campus); empty when the row may be written.
// Counts below 0, or more used positions than allocated ones (the rest of the sum may
// be off: the cadre checks report it).
QString cadre_count_refusal(const schema::Fkad& row);
QString cadre_form_refusal(db::Database& db, const schema::Fkad& row, DegreeRule rule);

// ---------------------------------------------------------------- moves

enum class CadreMoveKind {
  into,     // appointment into a cadre
  out,      // leaving, or the cadre record deleted
  back,     // return from the leavers
  between,  // the cadre of a working person changed
};

enum class MoveOutcome {
  moved,         // counts written
  unchanged,     // nothing to count: not a civil servant, article 35, or the same cadre
  no_cadre,      // the cadre has no fkad row
  no_room,       // SER_SAY is not above KUL_SAY
  counts_wrong,  // room by SER_SAY but BOS_SAY already 0: the row does not add up
  none_used,     // KUL_SAY is already 0
  failed,        // the database refused; code holds the status
};

struct CadreMove {
  CadreMoveKind kind = CadreMoveKind::into;
  MoveOutcome outcome = MoveOutcome::unchanged;
  int code = 0;         // status of the failing call for `failed`
  bool old_side = false;  // for `between`: the refusal concerns the cadre left
  schema::Fkad counts;  // the row as stored after a move, as read for a refusal

  bool ok() const { return outcome == MoveOutcome::moved || outcome == MoveOutcome::unchanged; }
  // The refusal as the person screens show it; empty when ok.
  QString message() const;
};

// Only working civil servants (status 1) outside article 35 take a counted position.
bool moves_cadre_counts(const schema::Fpkad& person);

CadreMove move_into_cadre(db::Database& db, const schema::Fpkad& person);
CadreMove move_out_of_cadre(db::Database& db, const schema::Fpkad& person);
// Return from the leavers: as an appointment, and BOS_SAY is set right to SER_SAY - KUL_SAY.
CadreMove return_into_cadre(db::Database& db, const schema::Fpkad& person);
// `before` as the person's cadre record was, `after` as it is written.
CadreMove move_between_cadres(db::Database& db, const schema::Fpkad& before, const schema::Fpkad& after);

// ---------------------------------------------------------------- holders and lists

// A person holding a cadre (fpkad row whose five cadre fields are the cadre's).
struct CadreHolder {
  qint64 SIC_NUM = 0;
  QString TC_NUM;
  QString UNV_ADI;  // title name of KAD_UNV
  QString PER_ADI, SOY_ADI;
  QString AD_SOY;  // full name as the person lookups give it, "---" without an identity record
  qint64 KAD_DER = 0;
  qint64 MD35 = 0;
  QString HIZ_ADI;  // name of the person's cadre unit (the department level)
  QString KIM_ACI;  // from whom the post was opened, as the cadre record says
  CadreKey cadre;
};

// Holders of one cadre, in registry-number order.
std::vector<CadreHolder> cadre_holders(db::Database& db, const CadreKey& k, int* code = nullptr);
// Holders of every cadre of a main unit (0: all), for exports that list many cadres.
std::vector<CadreHolder> holders_of_main_unit(db::Database& db, qint64 main_unit, int* code = nullptr);
// fpkad rows of the cadre; with leave_out_article35 those with MD35 = 1 are not counted.
qint64 cadre_holder_count(db::Database& db, const CadreKey& k, bool leave_out_article35 = false, int* code = nullptr);

// "Bu kadroda çalışan personel var..Kadro silinemez" while the cadre has holders.
QString cadre_delete_refusal(db::Database& db, const schema::Fkad& row);

// A cadre row with the names the lists show beside it (the KQ entry).
struct CadreEntry {
  schema::Fkad row;
  QString UNV_ADI;                    // title name
  QString HIZ_ADI;                    // the three level names joined (kadro's "FAK")
  QString ANA_ADI, ALT_ADI, ABD_ADI;  // names of the three levels; blank for a level 0
  qint64 REZ = 0;                     // reserved ledger positions (cadres by unit only)
};

struct UnitSelection {
  qint64 ana = 0, alt = 0, abd = 0;
};

// The cadres of a campus in key order, optionally of one unit only (the unit's
// own cadres, not those of the units below it).
std::vector<CadreEntry> load_cadres(db::Database& db, qint64 campus, const UnitSelection* unit, int* code = nullptr);
// The entry of one stored row, built as the lists build theirs.
CadreEntry cadre_entry(db::Database& db, const schema::Fkad& row);

// Names as the shared lookups compose them, from the three level names read.
QString listed_title_name(const QVariant& stored_name);  // "---" when the title is missing
QString unit_name_path_of(qint64 alt, qint64 abd, const QString& main, const QString& sub, const QString& department);
QString unit_name_path_simple_of(qint64 alt, qint64 abd, const QString& main, const QString& sub, const QString& department);
QString listed_person_name(const QVariant& first_name, const QVariant& surname);  
// ---------------------------------------------------------------- joined statements

// The columns of a catalogue table in a joined statement: "k.ANA_K, k.ALT_K, ...".
QString joined_columns(const db::TableDef& t, const QString& alias);
// A catalogue row from consecutive columns of a joined statement, as the table reads it.
template <class Row>
Row joined_row(const db::Cursor& c, int first) {
  Row row;
  row.read(c, first);
  return row;
}

}  // namespace reference
