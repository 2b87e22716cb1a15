/*
 * Loads, edits, renumbers and prints the ledger of positions in table pdef. LedgerScreen gathers
 * the user's choices in one LedgerSelection; ledger_load turns that into SQL plus in-memory
 * filters, and ledger_rows joins titles, unit names and degree records into LedgerEntry values
 * that become list rows. Adding and changing go through LedgerForm, which calls ledger_add or
 * ledger_change and hands the stored row back through a callback, so the list is patched instead
 * of reloaded. Deleting also renumbers the remaining positions of the same cadre (unit, title and
 * degree) in the same transaction. A list row's id is its index in the window's entries, and that
 * link must hold across sorting and removal.
 */
#include "platform/ui/controls.h"
#include "reference/pdef.h"
#include "platform/text/pictures.h"

#include <QBoxLayout>
#include <algorithm>
#include <map>
#include <unordered_map>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QAbstractItemView>
#include <QSpinBox>

#include "frame/lookups.h"
#include "platform/text/text_utils.h"
#include "frame/popup_menu.h"
#include "frame/user_admin.h"
#include "platform/ui/photo.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "reference/cadre_screens.h"
#include "reference/katelist.h"
#include "reference/pdef_listings.h"

namespace reference {

namespace {

// The text is sized exactly before it is filled: degree 7 and step 12 give 1 + 1 + 2 = 4
// characters, "7/12". The characters start out uninitialized, so the two copies and the slash
// together must write every one of them.
QString track(qint64 degree, qint64 step) {
  const QString d = text::decimal(degree), s = text::decimal(step);
  QString t(d.size() + 1 + s.size(), Qt::Uninitialized);
  QChar* out = std::copy(d.cbegin(), d.cend(), t.data());
  *out++ = QLatin1Char('/');
  std::copy(s.cbegin(), s.cend(), out);
  return t;
}

// A ledger of thousands of positions has a few dozen degree/step pairs: each text is made
// once and shared by the positions that show it.
class Tracks {
 public:
  // The result refers into made_, whose nodes stay put as more pairs are added, so it remains
  // valid while this object lives. Callers assign it to a QString, which shares the text without
  // copying its characters.
  const QString& of(qint64 degree, qint64 step) {
    auto [it, added] = made_.try_emplace({degree, step});
    if (added) it->second = track(degree, step);
    return it->second;
  }

 private:
  std::map<std::pair<qint64, qint64>, QString> made_;
};
QString dmy(const QDate& d) { return text::day_month_year(d); }

// Column names carry no table alias because the same clause serves a DELETE, a SELECT and two
// UPDATE statements. Its five placeholders must stay in step with cadre_binds; statements with
// further conditions append their own binds to that list.
const QString cadre_where = QStringLiteral(
    "WHERE ANA_K = :ka AND ALT_K = :kb AND ABD_K = :kc AND UNV_KOD = :ku AND KAD_DER = :kd");

db::Binds cadre_binds(const CadreKey& k) {
  return {{QStringLiteral(":ka"), k.ana}, {QStringLiteral(":kb"), k.alt}, {QStringLiteral(":kc"), k.abd},
          {QStringLiteral(":ku"), k.unv}, {QStringLiteral(":kd"), k.der}};
}

// Code 0 goes with the stored row, -1 marks a refused right and carries no message, and other
// codes are database statuses. The form shows a message only for codes above 0, so a -1 ends there
// without one.
LedgerWrite written(int code, const QString& message = {}, const schema::Pdef& stored = {}) {
  LedgerWrite w;
  w.code = code;
  w.message = message;
  w.stored = stored;
  return w;
}

// Carries the failures of ledger_delete only; a successful delete returns a LedgerDelete that
// holds the renumbered positions.
LedgerDelete deleted(int code, const QString& message = {}) {
  LedgerDelete d;
  d.code = code;
  d.message = message;
  return d;
}

}  // namespace

// Reservation has no flag of its own: it is any non-blank text in REZ, so a value of spaces counts
// as not reserved. ledger_flags_kept and ledger_form_refusal apply the same trimmed test and must
// change together with this one.
bool LedgerEntry::reserved() const { return !row.REZ.trimmed().isEmpty(); }
QString LedgerEntry::REZ_SBT() const { return reserved() ? QStringLiteral("X") : QString(); }
QString LedgerEntry::DEG_MARK() const { return row.DEG == 1 ? QStringLiteral("X") : QString(); }

// The five fields that make up a cadre. SIR_NUM numbers the positions within it, and KTS
// identifies the single row.
CadreKey cadre_of(const schema::Pdef& row) { return {row.ANA_K, row.ALT_K, row.ABD_K, row.UNV_KOD, row.KAD_DER}; }

// The order of the tests matters, since each relies on the ones before. For example ana 5, alt 0,
// abd 0 is main_unit; 5, 2, 0 is sub_unit; 5, 2, 3 is department. A department without a sub unit,
// 5, 0, 3, gives none, which loads nothing. With ana 0 the other two codes are ignored.
LedgerMode ledger_mode(const LedgerSelection& s) {
  if (s.ana == 0) return LedgerMode::all;
  if (s.alt == 0 && s.abd == 0) return LedgerMode::main_unit;
  if (s.abd == 0) return LedgerMode::sub_unit;
  if (s.alt == 0) return LedgerMode::none;
  return LedgerMode::department;
}

// A degree of 0 means no degree filter. The title range is inclusive and works only when both ends
// are set: 100 to 200 keeps 100, 150 and 200, while 100 with an empty upper end keeps every title.
bool ledger_rank_kept(const LedgerSelection& s, const schema::Pdef& r) {
  if (s.degree != 0 && r.KAD_DER != s.degree) return false;
  if (s.title_low != 0 && s.title_high != 0 && (r.UNV_KOD < s.title_low || r.UNV_KOD > s.title_high)) return false;
  return true;
}

// Each flag can only remove rows, so they combine as "and". DEG with DEG2, or RZV with RKG, are
// opposites, and ticking both leaves an empty list. BOS goes by the blank name alone and does not
// look at the personnel number.
bool ledger_flags_kept(const LedgerSelection& s, const schema::Pdef& r) {
  const bool reserved = !r.REZ.trimmed().isEmpty();
  if (s.DEG && r.DEG != 1) return false;
  if (s.DEG2 && r.DEG == 1) return false;
  if (s.RZV && !reserved) return false;
  if (s.RKG && reserved) return false;
  if (s.excluded_main != 0 && r.ANA_K == s.excluded_main) return false;
  if (s.IZI && r.IZI != 1) return false;
  if (s.BOS && !r.AD_SOY.trimmed().isEmpty()) return false;
  return true;
}

// Callers pass the WHERE and ORDER BY text, written with the alias p. The column order is a
// contract with ledger_rows, which reads by position: first the pdef columns, then title code and
// name, the packed unit names, and ten columns of fpkad.
QString ledger_statement(const db::Database& db, const QString& where) {
  // A unit's names come on the first of its rows only, the rows coming unit by unit.
  const QString unit_names = db::once_per_key(
      db::packed_columns(db, {QStringLiteral("u1.HIZ_ADI"), QStringLiteral("u2.HIZ_ADI"), QStringLiteral("u3.HIZ_ADI")}),
      QStringLiteral("p.ANA_K, p.ALT_K, p.ABD_K"), QStringLiteral("ORDER BY p.UNV_KOD, p.KAD_DER, p.SIR_NUM"));
  // All joins are LEFT joins, so a position whose title, unit or degree record is missing still
  // appears. The unit is joined three times, once per level, with the lower codes set to 0 for the
  // higher levels. The test p.SIC_NUM <> 0 keeps empty positions from matching an fpkad row
  // numbered 0.
  return QStringLiteral("SELECT ") + joined_columns(schema::Pdef::def(), QStringLiteral("p")) +
         QStringLiteral(", t.UNV_KOD, t.UNV_ADI, ") + unit_names +
         QStringLiteral(", f.SIC_NUM, f.EME_DER, f.EME_KAD, "
                        "f.EME_TAR, f.KAZ_DER, f.KAZ_KAD, f.KAZ_TAR, f.ODE_DER, f.ODE_KAD, f.ODE_TAR FROM pdef p "
                        "LEFT JOIN funv t ON t.UNV_KOD = p.UNV_KOD "
                        "LEFT JOIN fhiz u1 ON u1.ANA_H = p.ANA_K AND u1.ALT_H = 0 AND u1.ABD_H = 0 "
                        "LEFT JOIN fhiz u2 ON u2.ANA_H = p.ANA_K AND u2.ALT_H = p.ALT_K AND u2.ABD_H = 0 "
                        "LEFT JOIN fhiz u3 ON u3.ANA_H = p.ANA_K AND u3.ALT_H = p.ALT_K AND u3.ABD_H = p.ABD_K "
                        "LEFT JOIN fpkad f ON f.SIC_NUM = p.SIC_NUM AND p.SIC_NUM <> 0 ") +
         where;
}

// Rows must arrive grouped by unit and, inside a unit, in the order given to once_per_key, because
// the packed unit names are present on a unit's first row only. A caller that sorts differently
// would give later rows a blank or wrong path. A null `code` is allowed and drops the status.
std::vector<LedgerEntry> ledger_rows(db::Database& db, const QString& where, const db::Binds& binds, int* code) {
  // The number of pdef columns, hence the index of the first joined column: k is the title code, k
  // + 1 its name, k + 2 the packed unit names, k + 3 the fpkad number, and k + 4 to k + 12 three
  // groups of degree, step and date. A column added to the statement shifts these.
  const int k = int(schema::Pdef::def().columns.size());
  const QString sql = ledger_statement(db, where);
  std::vector<LedgerEntry> out;
  // Nothing else is sent while the rows come.
  db::Cursor c = db.stream(sql, binds);
  // The rows come unit by unit: a unit's path is made once for its run of rows.
  qint64 unit[3] = {-1, -1, -1};
  // Holds the path of the current unit between rows; rows after the first of a unit take it from
  // here because their own names column is not filled.
  QString path;
  Tracks tracks;
  int st;
  // Title names too are made once each and shared.
  std::map<qint64, QString> titles;
  const QString no_title = QStringLiteral("---");
  while ((st = c.next()) == db::status::ok) {
    LedgerEntry& e = out.emplace_back();
    e.row.read(c, 0);
    // A null title code means the join found no funv row, and the position then shows dashes in
    // place of a name.
    if (const QVariant title = c.value(k); title.isNull()) {
      e.UNV_ADI = no_title;
    } else {
      auto [it, added] = titles.try_emplace(title.toLongLong());
      if (added) it->second = listed_title_name(c.value(k + 1));
      e.UNV_ADI = it->second;
    }
    // Compares all three codes, since sub unit 2 of main unit 5 and sub unit 2 of main unit 6 are
    // different units. The stored codes begin at -1, so a first row with codes of 0 or more counts
    // as a change and builds its path.
    if (e.row.ANA_K != unit[0] || e.row.ALT_K != unit[1] || e.row.ABD_K != unit[2]) {
      unit[0] = e.row.ANA_K;
      unit[1] = e.row.ALT_K;
      unit[2] = e.row.ABD_K;
      QStringView names[3];
      // The names are views that own no characters, so this string has to stay alive until
      // toString has copied them below.
      const QString packed = c.value(k + 2).toString();
      db::unpack_columns(packed, names, 3);
      path = unit_name_path_of(e.row.ALT_K, e.row.ABD_K, names[0].toString(), names[1].toString(), names[2].toString());
    }
    e.HIZ_ADI = path;
    // The joined personnel number is null for an empty position and for a holder without an fpkad
    // row. The six degree and date texts then stay empty.
    if (!c.value(k + 3).isNull()) {
      e.EME = tracks.of(c.value(k + 4).toLongLong(), c.value(k + 5).toLongLong());
      e.EME_TAR = dmy(db::to_date(c.value(k + 6)));
      e.KAZ = tracks.of(c.value(k + 7).toLongLong(), c.value(k + 8).toLongLong());
      e.KAZ_TAR = dmy(db::to_date(c.value(k + 9)));
      e.ODE = tracks.of(c.value(k + 10).toLongLong(), c.value(k + 11).toLongLong());
      e.ODE_TAR = dmy(db::to_date(c.value(k + 12)));
    }
  }
  // Running out of rows is the normal end and is reported as ok. After a failure part way, the
  // rows already read are still returned, so a caller that must tell a short list from a full one
  // has to look at the code.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Unit and campus are selected in SQL, while degree, title range and the tick boxes are applied
// afterwards in memory. The campus limits only the three unit modes; neither a search by personnel
// number nor the whole ledger looks at it.
std::optional<std::vector<LedgerEntry>> ledger_load(db::Database& db, const LedgerSelection& s, int* code) {
  QString where;
  db::Binds binds;
  // A personnel number replaces the unit choice entirely, so the person is found in whatever unit
  // they stand. The rank and flag filters below still apply and can hide the position.
  if (s.sic_num != 0) {
    where = QStringLiteral("WHERE p.SIC_NUM = :s");
    binds = {{QStringLiteral(":s"), s.sic_num}};
  } else {
    switch (ledger_mode(s)) {
      case LedgerMode::none:
        // No value is different from an empty vector: here no query was made, and the window
        // leaves its present list alone, whereas an empty result clears it. The status is ok
        // because nothing failed.
        if (code) *code = db::status::ok;
        return std::nullopt;
      case LedgerMode::all: break;
      case LedgerMode::main_unit:
        where = QStringLiteral("WHERE p.ANA_K = :a AND p.ALT_K = 0 AND p.ABD_K = 0 AND p.UNI = :u");
        binds = {{QStringLiteral(":a"), s.ana}, {QStringLiteral(":u"), s.campus}};
        break;
      case LedgerMode::sub_unit:
        where = QStringLiteral("WHERE p.ANA_K = :a AND p.ALT_K = :b AND p.ABD_K = 0 AND p.UNI = :u");
        binds = {{QStringLiteral(":a"), s.ana}, {QStringLiteral(":b"), s.alt}, {QStringLiteral(":u"), s.campus}};
        break;
      case LedgerMode::department:
        where = QStringLiteral("WHERE p.ANA_K = :a AND p.ALT_K = :b AND p.ABD_K = :c AND p.UNI = :u");
        binds = {{QStringLiteral(":a"), s.ana}, {QStringLiteral(":b"), s.alt}, {QStringLiteral(":c"), s.abd},
                 {QStringLiteral(":u"), s.campus}};
        break;
    }
  }
  where += QStringLiteral(" ORDER BY p.ANA_K, p.ALT_K, p.ABD_K, p.UNV_KOD, p.KAD_DER, p.SIR_NUM");
  // The ORDER BY just added groups the rows by unit and then follows UNV_KOD, KAD_DER and SIR_NUM,
  // the same order in which ledger_statement places the unit names. The two orders have to be
  // changed together.
  std::vector<LedgerEntry> rows = ledger_rows(db, where, binds, code);
  // Filtered where they stand: a "Bul" without filters moves none of its thousands of entries.
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [&](const LedgerEntry& e) { return !(ledger_rank_kept(s, e.row) && ledger_flags_kept(s, e.row)); }),
             rows.end());
  return rows;
}

// Builds the list entry of one position after a write by reading its joined texts afresh through
// KTS. The position's own fields come from the given row. When the query returns nothing, the
// entry still holds that row, only with empty titles, paths and dates.
LedgerEntry ledger_entry(db::Database& db, const schema::Pdef& row) {
  std::vector<LedgerEntry> one = ledger_rows(db, QStringLiteral("WHERE p.KTS = :k"), {{QStringLiteral(":k"), row.KTS}});
  LedgerEntry e = one.empty() ? LedgerEntry{} : one.front();
  e.row = row;
  return e;
}

// The order of these 26 values is the order of the list columns set up in LedgerScreen::build,
// whose sort keys and colours use the same indexes: 0 to 2 unit codes, 3 path, 7 title code, 9
// degree, 11 personnel number, 23 KTS. Adding a value in the middle means shifting all of those.
QVariantList ledger_row_values(const LedgerEntry& e) {
  const schema::Pdef& r = e.row;
  // A separator gives 26 null values, so it takes a full-width blank row in the list.
  if (e.separator) return QVariantList(26);
  // Built in place: the whole ledger is some 30,000 rows of 26 values.
  QVariantList v;
  v.reserve(26);
  for (qint64 n : {r.ANA_K, r.ALT_K, r.ABD_K}) v.emplace_back(n);
  v.emplace_back(e.HIZ_ADI);
  v.emplace_back(e.REZ_SBT());
  v.emplace_back(e.DEG_MARK());
  v.emplace_back(r.SIN_ADI);
  v.emplace_back(r.UNV_KOD);
  v.emplace_back(e.UNV_ADI);
  for (qint64 n : {r.KAD_DER, r.SIR_NUM, r.SIC_NUM}) v.emplace_back(n);
  v.emplace_back(r.AD_SOY);
  v.emplace_back(r.SIC_KIM);
  for (const QString* t : {&r.AD_KIM, &r.DAYANAK, &e.EME, &e.EME_TAR, &e.KAZ, &e.KAZ_TAR, &e.ODE, &e.ODE_TAR, &r.REZ})
    v.emplace_back(*t);
  for (qint64 n : {r.KTS, r.IZI, r.UNI}) v.emplace_back(n);
  return v;
}

// When the read does not succeed, the record is made again from the key alone, so nothing a failed
// read may have left in it reaches the screen. A missing cadre and a failed read therefore look
// the same to the caller.
schema::Fkad ledger_counts(db::Database& db, const CadreKey& k) {
  schema::Fkad f = fkad_with_key(k);
  if (db.get(f) != db::status::ok) f = fkad_with_key(k);
  return f;
}

bool title_degree_valid(qint64 title, qint64 degree) { return degree_allowed(title, degree, DegreeRule::cadre_ledger); }

// The sub unit and department codes may be 0, as a position can belong directly to a main unit.
// Only main unit, title and degree are required.
bool ledger_form_complete(const schema::Pdef& r) { return r.ANA_K != 0 && r.UNV_KOD != 0 && r.KAD_DER != 0; }

// An empty result means the row may be saved. A holder is a personnel number or a non-blank name,
// either one being enough to rule out a reservation text. That test comes first, so a row breaking
// both rules reports the reservation.
QString ledger_form_refusal(const schema::Pdef& r) {
  const bool holder = r.SIC_NUM != 0 || !r.AD_SOY.trimmed().isEmpty();
  if (holder && !r.REZ.trimmed().isEmpty()) return QStringLiteral("Mevcut sicil no ve ad-soyad varken rezerve yapılamaz");
  if (!title_degree_valid(r.UNV_KOD, r.KAD_DER)) return degree_refusal(r.UNV_KOD, r.KAD_DER);
  return {};
}

// Takes the row by value because KTS is replaced with a new sequence number, whatever the caller
// had in it. Each step runs only while the status is still ok, and the first failing status is
// what comes back. On success the result carries the row with its new KTS, which the caller needs
// for later changes and deletes.
LedgerWrite ledger_add(db::Database& db, const frame::LoginState& state, schema::Pdef row) {
  if (!frame::check_add_right(state, ledger_rights_group)) return written(-1);
  db::Transaction tx(db, 1);
  int st = tx.status();
  if (st == db::status::ok) row.KTS = db.next_sequence_value(QStringLiteral("SICSATNUM"), &st);
  if (st == db::status::ok) st = db.add(row);
  if (st == db::status::ok) st = tx.commit();
  if (st != db::status::ok) return written(st, QString::number(st));
  return written(0, {}, row);
}

// Needs the row as it was read before editing as well as the edited one, since put takes both. KTS
// is copied back from the read row, so an edit cannot turn the row into another position.
LedgerWrite ledger_change(db::Database& db, const frame::LoginState& state, const schema::Pdef& as_read,
                          schema::Pdef row) {
  if (!frame::check_change_right(state, ledger_rights_group)) return written(-1);
  row.KTS = as_read.KTS;
  db::Transaction tx(db, 1);
  int st = tx.status();
  if (st == db::status::ok) st = db.put(as_read, row);
  if (st == db::status::ok) st = tx.commit();
  if (st != db::status::ok) return written(st, QString::number(st));
  return written(0, {}, row);
}

// Removes one position and closes the gap it leaves in its cadre's numbering, both within one
// transaction: each failure returns before the commit. Pass `ask` as false when the user has
// already confirmed. The result lists the cadre's remaining positions with their final numbers,
// for the caller to update what it shows.
LedgerDelete ledger_delete(db::Database& db, const frame::LoginState& state, const schema::Pdef& row, bool ask) {
  if (!frame::check_delete_right(state, ledger_rights_group)) return deleted(-1);
  if (ask && !ui::ask_yes_no(QStringLiteral("Silinmesinden Eminmisiniz..!"))) return deleted(-1);
  const CadreKey cadre = cadre_of(row);
  // The unit fails whole or not at all, so its statements need no savepoints of their own.
  db::Transaction tx(db, 1, db::Transaction::all_or_nothing);
  int st = tx.status();
  if (st != db::status::ok) return deleted(st, db::error_message(st));
  // The listed position by its key and its own number KTS: when another station has
  // renumbered the cadre meanwhile, the position now holding that number is not deleted in its place.
  db::Binds key = cadre_binds(cadre);
  key.emplace_back(QStringLiteral(":sn"), row.SIR_NUM);
  key.emplace_back(QStringLiteral(":kts"), row.KTS);
  int removed = 0;
  st = db.exec(QStringLiteral("DELETE FROM pdef ") + cadre_where + QStringLiteral(" AND SIR_NUM = :sn AND KTS = :kts"),
               key, &removed);
  // A DELETE that matches no row is still a successful statement, so zero removed rows is turned
  // into not_found here. Without this the renumbering would go ahead and the window would drop a
  // row that was never deleted.
  if (st == db::status::ok && removed == 0) st = db::status::not_found;
  if (st != db::status::ok) {
    return deleted(st, frame::failure::code_and_driver_text(db, st));
  }

  // Every position of the cadre, hidden by a filter or not, is numbered from 1
  // in its present order, in two statements for the whole cadre. The positions
  // that move go through numbers below every number held first, so no write
  // meets a number another position still holds.
  LedgerDelete out;
  // Read after the delete and inside the same transaction, so the deleted position is already
  // gone. KTS breaks ties between equal numbers; the ROW_NUMBER below uses the same order, which
  // keeps this list and the table in agreement.
  out.renumbered = db.rows<schema::Pdef>(cadre_where + QStringLiteral(" ORDER BY SIR_NUM, KTS"), cadre_binds(cadre), &st);
  // Starts at 0 and can only go down, so the temporary numbers derived from it are always
  // negative, even when every held number is positive.
  qint64 lowest = 0;
  bool moves = false;
  for (size_t i = 0; i < out.renumbered.size(); ++i) {
    lowest = std::min(lowest, out.renumbered[i].SIR_NUM);
    moves = moves || out.renumbered[i].SIR_NUM != qint64(i) + 1;
  }
  if (st == db::status::ok && moves) {
    // With numbers 1, 2, 4, 5 left, lowest is 0 and the offset is 0 - 4 - 1 = -5. The third and
    // fourth positions are parked at 3 - 5 = -2 and 4 - 5 = -1, then moved to 3 and 4. Parked
    // numbers run from offset + 1 to offset + size, which ends just under lowest.
    const qint64 offset = lowest - qint64(out.renumbered.size()) - 1;
    db::Binds park = cadre_binds(cadre);
    park.emplace_back(QStringLiteral(":off"), offset);
    // Ranks every position of the cadre but writes only those whose number differs from their
    // rank. In the example, positions 1 and 2 are not touched.
    st = db.exec(QStringLiteral("UPDATE pdef SET SIR_NUM = r.N + :off FROM (SELECT KTS AS K, ROW_NUMBER() OVER "
                                "(ORDER BY SIR_NUM, KTS) AS N FROM pdef ") +
                     cadre_where + QStringLiteral(") r WHERE pdef.KTS = r.K AND pdef.SIR_NUM <> r.N"),
                 park);
    if (st == db::status::ok) {
      db::Binds number = cadre_binds(cadre);
      number.emplace_back(QStringLiteral(":off"), offset);
      // The highest number a parked position can have, -5 + 4 = -1 in the example. Positions that
      // kept their place hold numbers from 1 up, so the second statement passes them by.
      number.emplace_back(QStringLiteral(":top"), offset + qint64(out.renumbered.size()));
      st = db.exec(QStringLiteral("UPDATE pdef SET SIR_NUM = SIR_NUM - :off ") + cadre_where +
                       QStringLiteral(" AND SIR_NUM <= :top"),
                   number);
    }
  }
  // Brings the rows in memory to the numbers the two statements wrote, without reading the cadre
  // again. When nothing had to move, this sets the values they already have.
  for (size_t i = 0; i < out.renumbered.size(); ++i) out.renumbered[i].SIR_NUM = qint64(i) + 1;
  if (st == db::status::ok) st = tx.commit();
  if (st != db::status::ok) return deleted(st, QStringLiteral("Yeniden sıra numarası verilemedi PUT(pdef).."));
  return out;
}

namespace {
// The former basis text is overwritten, not joined to the opener text.
schema::Pdef with_opener_as_basis(schema::Pdef row) {
  row.DAYANAK = row.AD_KIM;
  row.AD_KIM.clear();
  return row;
}
}  // namespace

LedgerWrite ledger_move_opener_to_basis(db::Database& db, const schema::Pdef& row) {
  // A repair of the ledger's texts, open to whoever may open the ledger; a blank
  // opener text is moved as any other and leaves the basis blank.
  schema::Pdef now = row;
  // The row is read again before the move, so the texts moved are those in the table now and not
  // the ones listed earlier. The same fresh row then serves as the "before" image for put.
  int st = db.get(now);
  if (st != db::status::ok) return written(st, QStringLiteral("Kayda ulaşılamadı.."));
  const schema::Pdef moved = with_opener_as_basis(now);
  st = db.put(now, moved);
  if (st != db::status::ok) return written(st, QStringLiteral("PUT hatası.."));
  return written(0, {}, moved);
}

// ---------------------------------------------------------------- the form

namespace {

// The validator accepts zero up to `digits` digits and no sign, so the text converts to a
// non-negative number, with an empty field converting to 0. The width leaves room for two more
// digits than can be typed.
QLineEdit* number_entry(QWidget* parent, const QString& use_label, int digits) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(use_label);
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), e));
  e->setMaximumWidth(QFontMetrics(e->font()).horizontalAdvance(QLatin1Char('0')) * (digits + 2) + 12);
  return e;
}

// Zero stands for "not given" and is shown as an empty field; take_values turns the empty field
// back into 0, so the value survives the round trip. The unit codes do not use this, since 0 is a
// real code for sub unit and department.
QString number_text(qint64 v) { return v == 0 ? QString() : QString::number(v); }

// One dialog for two tasks. When adding it stays open after each save and prepares the next
// position; when changing it closes after a successful save. The callback runs once per stored
// row. The unit and title vectors are held by reference, so the caller's lists must outlive the
// dialog.
class LedgerForm : public ui::Screen {
 public:
  LedgerForm(frame::ScreenContext& c, bool adding, const schema::Pdef& row, const std::vector<UnitChoice>& units,
             const std::vector<TitleChoice>& titles, std::function<void(const schema::Pdef&)> written, QWidget* parent)
      : ui::Screen(QStringLiteral("   DEFTER  EKRANI"), parent),
        ctx_(c),
        adding_(adding),
        as_read_(row),
        row_(row),
        units_(units),
        titles_(titles),
        written_(std::move(written)) {
    auto* layout = new QVBoxLayout(this);
    auto* head = new QLabel(QStringLiteral("MEVCUT"), this);
    layout->addWidget(head);
    auto* form = new QFormLayout;
    unit_ = unit_drop_list(this, QStringLiteral("HIZ_KOD"), units_);
    ana_ = number_entry(this, QStringLiteral("SCR:ANA_K"), 3);
    alt_ = number_entry(this, QStringLiteral("SCR:ALT_K"), 3);
    abd_ = number_entry(this, QStringLiteral("SCR:ABD_K"), 3);
    // The unit codes can be changed only by choosing from the drop list, so they always belong
    // together as one unit. The title code and class below are read-only for the same reason.
    for (auto* e : {ana_, alt_, abd_}) e->setReadOnly(true);
    auto* unit_row = new QHBoxLayout;
    unit_row->addWidget(unit_, 1);
    unit_row->addWidget(ana_);
    unit_row->addWidget(alt_);
    unit_row->addWidget(abd_);
    form->addRow(QStringLiteral("Birimi .............."), unit_row);

    title_ = new QComboBox(this);
    title_->setObjectName(QStringLiteral("UNV_ADI"));
    // Item data is the index into titles_, and -1 marks the blank first item. Handlers must go by
    // this data and not by the item's position, which is one higher.
    title_->addItem(QString(), -1);
    for (size_t i = 0; i < titles_.size(); ++i)
      title_->addItem(titles_[i].name + QStringLiteral("  ") + QString::number(titles_[i].code), int(i));
    unv_ = number_entry(this, QStringLiteral("SCR:UNV_KOD"), 4);
    unv_->setReadOnly(true);
    sin_ = new QLineEdit(this);
    sin_->setObjectName(QStringLiteral("SCR:SIN_ADI"));
    sin_->setReadOnly(true);
    sin_->setMaximumWidth(60);
    auto* title_row = new QHBoxLayout;
    title_row->addWidget(title_, 1);
    title_row->addWidget(unv_);
    title_row->addWidget(sin_);
    form->addRow(QStringLiteral("Ünvan ................"), title_row);

    der_ = number_entry(this, QStringLiteral("SCR:KAD_DER"), 2);
    form->addRow(QStringLiteral("Derece ..........."), der_);
    sir_ = number_entry(this, QStringLiteral("SCR:SIR_NUM"), 3);
    form->addRow(QStringLiteral("Sıra No .................."), sir_);
    sic_ = number_entry(this, QStringLiteral("SCR:SIC_NUM"), 7);
    ad_ = new QLineEdit(this);
    ad_->setObjectName(QStringLiteral("SCR:AD_SOY"));
    ad_->setMaxLength(30);
    auto* holder_row = new QHBoxLayout;
    holder_row->addWidget(sic_);
    holder_row->addWidget(ad_, 1);
    form->addRow(QStringLiteral("Sicil No ......"), holder_row);
    form->addRow(new QLabel(QStringLiteral("KİMİN YERİNE ATANDI"), this));
    kim_ = number_entry(this, QStringLiteral("SCR:SIC_KIM"), 7);
    ad_kim_ = new QLineEdit(this);
    ad_kim_->setObjectName(QStringLiteral("SCR:AD_KIM"));
    ad_kim_->setMaxLength(75);
    auto* opener_row = new QHBoxLayout;
    opener_row->addWidget(kim_);
    opener_row->addWidget(ad_kim_, 1);
    form->addRow(QStringLiteral("Sicil No ......"), opener_row);

    basis_ = new QComboBox(this);
    basis_->setObjectName(QStringLiteral("SCR:DAYANAK"));
    basis_->setEditable(true);
    basis_->lineEdit()->setMaxLength(89);
    // These entries are suggestions: the box is editable and takes any text up to 89 characters,
    // and take_values saves the text, not the choice.
    for (const auto& k : c.db.rows<schema::Kodlar>(QStringLiteral("WHERE PKOD = 1 AND KOD1 = 88 AND KOD2 <> 0 ORDER BY KOD2")))
      basis_->addItem(text::clip_blanks(k.MANA));
    auto* basis_row = new QHBoxLayout;
    basis_row->addWidget(basis_, 1);
    basis_row->addWidget(new QLabel(QStringLiteral(" (kod.88)"), this));
    form->addRow(QStringLiteral("Dayanak .............."), basis_row);
    rez_ = new QLineEdit(this);
    rez_->setObjectName(QStringLiteral("SCR:REZ"));
    rez_->setMaxLength(80);
    rez_->setToolTip(QStringLiteral("Uzunluk 80 karakter\nMevcut kadroda sicil ve ad soyad mevcut ise \nbu alana bilgi "
                                    "giremezsiniz ... "));
    form->addRow(QStringLiteral("Rezerve .........."), rez_);
    deg_ = new QCheckBox(QStringLiteral(" Kadro değişikliğine gönderildi"), this);
    deg_->setObjectName(QStringLiteral("SCR:DEG"));
    izi_ = new QCheckBox(QStringLiteral(" İzne bağlı kadro"), this);
    izi_->setObjectName(QStringLiteral("SCR:IZI"));
    form->addRow(deg_);
    form->addRow(izi_);
    auto* campus = new QGroupBox(QStringLiteral(" Üniversite"), this);
    campus->setObjectName(QStringLiteral("SCR:UNI"));
    auto* campus_row = new QHBoxLayout(campus);
    campus_ = new QButtonGroup(campus);
    for (auto [id, text] : {std::pair{1, " Velmora"}, std::pair{2, " Dervin"}}) {
      auto* r = new QRadioButton(QString::fromUtf8(text), campus);
      r->setObjectName(QStringLiteral("SCR:UNI_%1").arg(id));
      campus_->addButton(r, id);
      campus_row->addWidget(r);
    }
    form->addRow(campus);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = make_button(QStringLiteral("BKABUL"), QStringLiteral("Kabul"));
    auto* cancel = make_button(QStringLiteral("BIPTAL"), QStringLiteral("İptal"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Going back to the blank item leaves the codes as they are, so a unit once set can be
    // replaced but not emptied.
    connect(unit_, &QComboBox::currentIndexChanged, this, [this](int) {
      int i = chosen_entry(unit_);
      if (i < 0) return;
      ana_->setText(QString::number(units_[size_t(i)].ana));
      alt_->setText(QString::number(units_[size_t(i)].alt));
      abd_->setText(QString::number(units_[size_t(i)].abd));
    });
    connect(title_, &QComboBox::currentIndexChanged, this, [this](int) {
      int i = title_->currentData().toInt();
      if (i < 0) return;
      unv_->setText(QString::number(titles_[size_t(i)].code));
      sin_->setText(titles_[size_t(i)].class_name);
    });
    // Runs when the user leaves the field or presses Enter. A number replaces whatever name was
    // typed with that person's name, cut to the field's 30 characters; an empty number leaves the
    // name alone, so a holder can be entered by name only.
    connect(sic_, &QLineEdit::editingFinished, this, [this] {
      qint64 s = sic_->text().toLongLong();
      if (s != 0) ad_->setText(frame::Lookups(ctx_.db).person_full_name(s).left(30));
    });
    // The same lookup for the person whose departure opened the position, with this field's longer
    // limit of 75.
    connect(kim_, &QLineEdit::editingFinished, this, [this] {
      qint64 s = kim_->text().toLongLong();
      if (s != 0) ad_kim_->setText(frame::Lookups(ctx_.db).person_full_name(s).left(75));
    });
    connect(ok, &QPushButton::clicked, this, &LedgerForm::accept_pressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // A new position starts on campus 1, so that one of the two buttons is ticked from the outset.
    if (adding_) row_.UNI = row_.UNI == 0 ? 1 : row_.UNI;
    show_row();
    if (!adding_) {
      for (size_t i = 0; i < units_.size(); ++i)
        if (units_[i].ana == row_.ANA_K && units_[i].alt == row_.ALT_K && units_[i].abd == row_.ABD_K) {
          // Signals are held back so that choosing the item does not rewrite the code fields
          // already filled by show_row. If the unit is not among the user's choices, no item is
          // selected and the stored codes still stand in the fields and are saved unchanged.
          const QSignalBlocker quiet(unit_);
          unit_->setCurrentIndex(unit_->findData(int(i)));
        }
      for (size_t i = 0; i < titles_.size(); ++i)
        if (titles_[i].code == row_.UNV_KOD) {
          // Here the silence matters for SIN_ADI as well: the handler would replace the stored
          // class with the one from the title list merely because the form was opened.
          const QSignalBlocker quiet(title_);
          title_->setCurrentIndex(title_->findData(int(i)));
          title_->setItemText(title_->currentIndex(), titles_[i].name2 + QStringLiteral("  ") + QString::number(titles_[i].code));
        }
    }
  }

 private:
  void show_row() {
    ana_->setText(QString::number(row_.ANA_K));
    alt_->setText(QString::number(row_.ALT_K));
    abd_->setText(QString::number(row_.ABD_K));
    unv_->setText(number_text(row_.UNV_KOD));
    sin_->setText(row_.SIN_ADI);
    der_->setText(number_text(row_.KAD_DER));
    sir_->setText(number_text(row_.SIR_NUM));
    sic_->setText(number_text(row_.SIC_NUM));
    ad_->setText(row_.AD_SOY);
    kim_->setText(number_text(row_.SIC_KIM));
    ad_kim_->setText(row_.AD_KIM);
    basis_->setEditText(row_.DAYANAK);
    rez_->setText(row_.REZ);
    deg_->setChecked(row_.DEG == 1);
    izi_->setChecked(row_.IZI == 1);
    // A value without a matching button, such as 0, changes no tick.
    if (auto* b = campus_->button(int(row_.UNI))) b->setChecked(true);
  }

  // Copies every editable field into row_, even when the save is refused afterwards. KTS has no
  // field and is left as it was.
  void take_values() {
    row_.ANA_K = ana_->text().toLongLong();
    row_.ALT_K = alt_->text().toLongLong();
    row_.ABD_K = abd_->text().toLongLong();
    row_.UNV_KOD = unv_->text().toLongLong();
    row_.SIN_ADI = sin_->text();
    row_.KAD_DER = der_->text().toLongLong();
    row_.SIR_NUM = sir_->text().toLongLong();
    row_.SIC_NUM = sic_->text().toLongLong();
    row_.AD_SOY = ad_->text();
    row_.SIC_KIM = kim_->text().toLongLong();
    row_.AD_KIM = ad_kim_->text();
    row_.DAYANAK = basis_->currentText();
    row_.REZ = rez_->text();
    row_.DEG = deg_->isChecked() ? 1 : 0;
    row_.IZI = izi_->isChecked() ? 1 : 0;
    // checkedId is -1 when no button is ticked, which is stored as 0.
    row_.UNI = campus_->checkedId() > 0 ? campus_->checkedId() : 0;
  }

  // Checks run from cheap to costly: required codes, then the form's rules, then the database. A
  // row lacking main unit, title or degree is declined without a message, and the dialog stays
  // open with the entries intact. The same holds after a failed write.
  void accept_pressed() {
    take_values();
    if (!ledger_form_complete(row_)) return;
    if (QString why = ledger_form_refusal(row_); !why.isEmpty()) {
      ui::message(why);
      return;
    }
    if (adding_) {
      LedgerWrite w = ledger_add(ctx_.db, ctx_.state, row_);
      if (w.code > 0) ui::message(w.message);
      if (!w.ok()) return;
      written_(w.stored);
      // The next position of the same cadre.
      row_ = w.stored;
      // Person, opener, basis and reservation are emptied, while unit, title, class, degree, the
      // two tick boxes and the campus carry over. The number goes up by one, so after saving
      // position 12 the form offers 13. KTS is zeroed because it belongs to the row just stored.
      row_.KTS = 0;
      row_.SIC_NUM = 0;
      row_.AD_SOY.clear();
      row_.SIC_KIM = 0;
      row_.AD_KIM.clear();
      row_.DAYANAK.clear();
      row_.REZ.clear();
      row_.SIR_NUM += 1;
      show_row();
      sic_->setFocus();
      return;
    }
    LedgerWrite w = ledger_change(ctx_.db, ctx_.state, as_read_, row_);
    if (w.code > 0) ui::message(w.message);
    if (!w.ok()) return;
    written_(w.stored);
    accept();
  }

  frame::ScreenContext& ctx_;
  bool adding_;
  // as_read_ keeps the row as the form received it and is never edited; row_ takes the user's
  // entries. ledger_change needs both.
  schema::Pdef as_read_, row_;
  const std::vector<UnitChoice>& units_;
  const std::vector<TitleChoice>& titles_;
  std::function<void(const schema::Pdef&)> written_;
  QComboBox *unit_, *title_, *basis_;
  QLineEdit *ana_, *alt_, *abd_, *unv_, *sin_, *der_, *sir_, *sic_, *ad_, *kim_, *ad_kim_, *rez_;
  QCheckBox *deg_, *izi_;
  QButtonGroup* campus_;
};

// ---------------------------------------------------------------- the window

class LedgerScreen : public ui::Screen {
 public:
  // A cadre with both title and degree opens the window already filtered and loaded; otherwise the
  // list stays empty until the user searches. The selection is written directly and the controls
  // are then set with their signals blocked, as it already holds their values. Both title bounds
  // get the same code, which makes the range match exactly one title.
  LedgerScreen(frame::ScreenContext& c, const CadreKey& cadre)
      : ui::Screen(QStringLiteral("KADRO DEFTERİ ( 235 - pdef )"), c.parent),
        ctx_(c),
        units_(cadre_unit_choices(c.db, c.state)),
        titles_(cadre_title_choices(c.db, c.state)) {
    build();
    if (cadre.unv != 0 && cadre.der != 0) {
      sel_.ana = cadre.ana;
      sel_.alt = cadre.alt;
      sel_.abd = cadre.abd;
      sel_.title_low = sel_.title_high = cadre.unv;
      sel_.degree = cadre.der;
      for (QComboBox* t : {title_low_, title_high_})
        for (size_t i = 0; i < titles_.size(); ++i)
          if (titles_[i].code == cadre.unv) {
            const QSignalBlocker quiet(t);
            t->setCurrentIndex(t->findData(int(i)));
          }
      const QSignalBlocker quiet(degree_);
      degree_->setValue(int(cadre.der));
      load();
    }
  }

  ui::ListBox* list() const { return list_; }

 private:
  void build() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    unit_ = unit_drop_list(this, QStringLiteral("HIZ_KOD"), units_);
    title_low_ = title_drop_list(this, QStringLiteral("UNV_KOD1"), titles_);
    title_high_ = title_drop_list(this, QStringLiteral("UNV_KOD2"), titles_);
    sic_ = number_entry(this, QStringLiteral("SIC_NUM"), 7);
    excluded_ = number_entry(this, QStringLiteral("BKG"), 3);
    excluded_->setToolTip(QStringLiteral("Girilen birimdeki kadrolari gostermez..."));
    degree_ = new QSpinBox(this);
    degree_->setObjectName(QStringLiteral("KAD_DER"));
    degree_->setRange(0, 99);
    degree_->setSpecialValueText(QStringLiteral(" "));
    // Drop lists as wide as a typical name, their open lists as wide as the
    // longest, so the window fits a laptop's screen whatever the names.
    for (auto [combo, letters] : {std::pair{unit_, 32}, std::pair{title_low_, 16}, std::pair{title_high_, 16}}) {
      combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      combo->setMinimumContentsLength(letters);
      combo->view()->setTextElideMode(Qt::ElideNone);
      combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 24);
    }
    top->addWidget(new QLabel(QStringLiteral("Birimler ...."), this), 0, 0);
    top->addWidget(unit_, 0, 1, 1, 3);
    top->addWidget(new QLabel(QStringLiteral("Ünvan ......."), this), 1, 0);
    top->addWidget(title_low_, 1, 1);
    top->addWidget(title_high_, 1, 2);
    top->addWidget(new QLabel(QStringLiteral("Sicil No ......."), this), 2, 0);
    top->addWidget(sic_, 2, 1);
    top->addWidget(new QLabel(QStringLiteral("Birimindeki kadroları gösterme ...."), this), 3, 0);
    top->addWidget(excluded_, 3, 1);
    top->addWidget(new QLabel(QStringLiteral("Derece ......"), this), 4, 0);
    top->addWidget(degree_, 4, 1);

    auto* campus = ui::option_group(this, QStringLiteral("UNI"), {QStringLiteral(" Velmora Üniv."), QStringLiteral(" Dervin v.s.")}, 1,
                                    [this](int id) { sel_.campus = id; });
    top->addWidget(campus, 5, 0, 1, 2);
    auto* flags = new QVBoxLayout;
    // Ties one tick box to one bool of the selection through a member pointer. Ticking only stores
    // the choice; the list changes at the next search.
    auto flag = [&](const char* name, const char* text, bool LedgerSelection::*member) {
      auto* b = new QCheckBox(QString::fromUtf8(text), this);
      b->setObjectName(QString::fromLatin1(name));
      connect(b, &QCheckBox::toggled, this, [this, member](bool on) { sel_.*member = on; });
      flags->addWidget(b);
    };
    flag("DEG", " Kadro değişikliğine gönderilenleri göster", &LedgerSelection::DEG);
    flag("DEG2", " Kadro değişikliğine gönderilenleri gösterme", &LedgerSelection::DEG2);
    flag("RKG", " Rezerve kadroları gösterme", &LedgerSelection::RKG);
    flag("RZV", " Sadece rezerve kadroları göster", &LedgerSelection::RZV);
    flag("IZI", " İzne bağlı kadroları göster", &LedgerSelection::IZI);
    flag("BOS", " Boş kadroları göster", &LedgerSelection::BOS);
    flag("FABD", " Fakulte ABD lerini dök", &LedgerSelection::faculty_units);
    top->addLayout(flags, 0, 4, 6, 1);

    // Counts of the highlighted cadre and the two photos.
    auto* counts = new QGroupBox(QStringLiteral("FKAD"), this);
    auto* counts_form = new QFormLayout(counts);
    // Each tuple carries the address of a member pointer, so the loop creates the box and also
    // fills ser_, kul_ or bos_ for highlighted to write to.
    for (auto [name, text, field] : {std::tuple{"SER_SAY", "Serbest ....", &ser_}, std::tuple{"KUL_SAY", "Dolu ....", &kul_},
                                     std::tuple{"BOS_SAY", "Boş ....", &bos_}}) {
      auto* e = new QLineEdit(counts);
      e->setObjectName(QString::fromLatin1(name));
      e->setReadOnly(true);
      e->setText(QStringLiteral("0"));
      counts_form->addRow(QString::fromUtf8(text), e);
      *field = e;
    }
    top->addWidget(counts, 0, 5, 6, 1);
    photo_ = new ui::PhotoControl(this);
    photo_->setObjectName(QStringLiteral("RESIM"));
    opener_photo_ = new ui::PhotoControl(this);
    opener_photo_->setObjectName(QStringLiteral("RESIM2"));
    auto* photos = new QGridLayout;
    photos->addWidget(new QLabel(QStringLiteral("Kadrodaki kişi"), this), 0, 0);
    photos->addWidget(new QLabel(QStringLiteral("Kimden açıldı"), this), 0, 1);
    photos->addWidget(photo_, 1, 0);
    photos->addWidget(opener_photo_, 1, 1);
    auto* view = make_button(QStringLiteral("BKIMGOS"), QStringLiteral("Kişi"));
    auto* finder = make_button(QStringLiteral("BPERBUL"), QStringLiteral("Bul"));
    finder->setToolTip(QStringLiteral("personel bulma"));
    // The button works only when a screen of that name is registered, since its handler opens it
    // by name.
    finder->setEnabled(frame::screen_exists(QStringLiteral("perbul")));
    auto* icons = new QHBoxLayout;
    icons->addWidget(view);
    icons->addWidget(finder);
    photos->addLayout(icons, 2, 0);
    top->addLayout(photos, 0, 6, 6, 1);
    layout->addLayout(top);

    // Takes photo_, so the photo controls must be created before this line.
    holders_ = new HolderList(ctx_, HolderList::Shape::names, QStringLiteral("KADCALLISTE"), photo_, this);
    holders_->setMaximumHeight(140);
    layout->addWidget(holders_);

    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("LST"));
    const Qt::Alignment right = Qt::AlignRight;
    std::vector<ui::ListColumn> columns = {{QString(), 3, right},
                                           {QString(), 3, right},
                                           {QString(), 3, right},
                                           {QStringLiteral("BİRİM"), 30},
                                           {QStringLiteral("R"), 2},
                                           {QStringLiteral("D"), 2},
                                           {QStringLiteral("SNF"), 3},
                                           {QString(), 4, right},
                                           {QStringLiteral("UNVAN"), 18},
                                           {QStringLiteral("DER"), 3, right},
                                           {QStringLiteral("SN"), 3, right},
                                           {QString(), 7, right, QStringLiteral("n7b")},
                                           {QStringLiteral("ADI-SOYADI"), 22},
                                           {QString(), 7, right, QStringLiteral("n7b")},
                                           {QStringLiteral("KİMDEN AÇILDI"), 22},
                                           {QStringLiteral("DAYANAK"), 22},
                                           {QString(), 5},
                                           {QStringLiteral("EME"), 10},
                                           {QString(), 5},
                                           {QStringLiteral("KAZ"), 10},
                                           {QString(), 5},
                                           {QStringLiteral("ODE"), 10},
                                           {QStringLiteral("REZERVE"), 22},
                                           {QStringLiteral("KTS"), 7, right},
                                           {QStringLiteral("izi"), 2},
                                           {QStringLiteral("uni"), 2}};
    // Seven headers sort, on a double or right click only, each by its own keys.
    for (auto& c : columns) c = ui::unsorted(c);
    // Replaces one column by a sortable version with the given key columns. The calls have to come
    // before set_columns, which takes the vector away by move.
    const auto sorts = [&](int at, std::vector<int> keys) {
      columns[size_t(at)] = ui::sorted_by(columns[size_t(at)], std::move(keys), ui::SortClick::double_or_right);
    };
    sorts(3, {0, 1, 2});  // the unit path by its codes
    sorts(6, {});
    sorts(7, {7, 9});  // title code, then degree
    sorts(8, {});
    sorts(9, {9, 7});  // degree, then title code
    sorts(11, {});
    sorts(12, {});
    list_->list()->set_columns(std::move(columns));
    list_->list()->foreground = [](int, int column) {
      if (column == 4) return QColor(Qt::red);
      if (column == 5) return QColor(Qt::blue);
      return QColor();
    };
    // The colour is looked up through entry_at and not by row number, so it stays with its
    // position after the list is sorted or a row is removed.
    list_->list()->background = [this](int row, int column) {
      const LedgerEntry* e = entry_at(row);
      if (!e || e->separator) return QColor();
      if ((column == 7 || column == 8 || column == 9) && e->STY1() == 1) return QColor(255, 201, 147);
      if ((column == 11 || column == 12) && e->STY6() == 2) return QColor(255, 255, 155);
      return QColor();
    };
    layout->addWidget(list_, 1);

    auto* buttons = new QHBoxLayout;
    find_ = make_button(QStringLiteral("BBUL"), QStringLiteral("Bul"));
    auto* add = make_button(QStringLiteral("BEKLE"), QStringLiteral("Ekle"));
    auto* change = make_button(QStringLiteral("BDUZELT"), QStringLiteral("Düzelt"));
    auto* del = make_button(QStringLiteral("BSIL"), QStringLiteral("Sil"));
    auto* by_unit = make_button(QStringLiteral("BKATELIST"), QStringLiteral("Listeli Kadro"));
    auto* print = make_button(QStringLiteral("BEXC1"), QStringLiteral("Dikey Döküm"));
    auto* proposal = make_button(QStringLiteral("BYERLES"), QStringLiteral("YERLES"));
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    for (auto* b : {find_, add, change, del, by_unit, print, proposal}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(quit);
    layout->addLayout(buttons);

    connect(unit_, &QComboBox::currentIndexChanged, this, [this](int) {
      int i = chosen_entry(unit_);
      // The blank item yields a null choice and sets all three codes to 0, which ledger_mode reads
      // as the whole ledger.
      const UnitChoice* u = i < 0 ? nullptr : &units_[size_t(i)];
      sel_.ana = u ? u->ana : 0;
      sel_.alt = u ? u->alt : 0;
      sel_.abd = u ? u->abd : 0;
      unit_chosen_ = u != nullptr;
    });
    connect(title_low_, &QComboBox::currentIndexChanged, this, [this](int) {
      int i = chosen_entry(title_low_);
      sel_.title_low = i < 0 ? 0 : titles_[size_t(i)].code;
    });
    // Clearing either title box sets its bound to 0, and that alone switches the title range off.
    connect(title_high_, &QComboBox::currentIndexChanged, this, [this](int) {
      int i = chosen_entry(title_high_);
      sel_.title_high = i < 0 ? 0 : titles_[size_t(i)].code;
    });
    connect(sic_, &QLineEdit::textChanged, this, [this](const QString& t) { sel_.sic_num = t.toLongLong(); });
    connect(excluded_, &QLineEdit::textChanged, this, [this](const QString& t) { sel_.excluded_main = t.toLongLong(); });
    connect(degree_, &QSpinBox::valueChanged, this, [this](int v) { sel_.degree = v; });

    connect(find_, &QPushButton::clicked, this, &LedgerScreen::load);
    connect(add, &QPushButton::clicked, this, &LedgerScreen::on_add);
    connect(change, &QPushButton::clicked, this, &LedgerScreen::on_change);
    connect(del, &QPushButton::clicked, this, &LedgerScreen::on_delete);
    connect(by_unit, &QPushButton::clicked, this, [this] { katelist(ctx_, sel_.ana, sel_.alt, sel_.abd); });
    connect(print, &QPushButton::clicked, this, &LedgerScreen::on_print);
    connect(proposal, &QPushButton::clicked, this, &LedgerScreen::on_proposal);
    connect(view, &QPushButton::clicked, this, [this] {
      // The holder of the highlighted position, whatever the staff list shows.
      if (const LedgerEntry* e = selected()) open_person_view(ctx_, e->row.SIC_NUM);
    });
    connect(finder, &QPushButton::clicked, this, [this] { frame::open_screen(QStringLiteral("perbul"), ctx_, 0); });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    // Counts, holders and photos follow each move of the highlight, so every move costs database
    // reads.
    connect(list_, &ui::ListBox::current_row_changed, this, [this](int) { highlighted(); });
    connect(list_, &ui::ListBox::row_activated, this, [this](int) { on_change(); });
    connect(list_, &ui::ListBox::row_menu, this, [this](int, const QPoint& at) { popup(at); });
    frame::on_function_keys(list_, [this](int key) {
      if (key == 5) on_repair();
    });
    resize(1300, 680);  // within a 1366 x 768 screen with its panel and title bar
  }

  // Translates a displayed row into its entry through the row id, which is the entry's index in
  // entries_. Returns null for rows outside the list and for ids that have no entry.
  const LedgerEntry* entry_at(int row) const {
    if (row < 0 || row >= list_->list()->size()) return nullptr;
    int id = list_->list()->row_id(row);
    return id >= 0 && id < int(entries_.size()) ? &entries_[size_t(id)] : nullptr;
  }
  const LedgerEntry* selected() const {
    // A separator counts as no selection, which spares the actions below from testing for one.
    const LedgerEntry* e = entry_at(list_->current_row());
    return e && !e->separator ? e : nullptr;
  }
  // The entries in list order, separators included, as the printout takes them.
  std::vector<const LedgerEntry*> shown() const {
    std::vector<const LedgerEntry*> out;
    out.reserve(size_t(list_->list()->size()));
    for (int i = 0; i < list_->list()->size(); ++i)
      if (const LedgerEntry* e = entry_at(i)) out.push_back(e);
    return out;
  }

  // Replaces the whole list, so ids start again from 0 and pointers taken earlier from entry_at
  // are no longer valid. The search button shows the number of real positions, for instance 12 for
  // 14 rows of which 2 are separators. The last row is highlighted, unless the list is empty.
  void show_entries(std::vector<LedgerEntry> entries) {
    entries_ = std::move(entries);
    std::vector<QVariantList> rows;
    rows.reserve(entries_.size());
    int real = 0;
    for (const auto& e : entries_) {
      rows.push_back(ledger_row_values(e));
      if (!e.separator) ++real;
    }
    list_->list()->set_rows(std::move(rows));
    if (!entries_.empty()) list_->select_row(list_->list()->size() - 1);
    find_->setText(QString::number(real));
  }

  // The new entry's id is its index, the last one in entries_. Its row is found through that id,
  // because the row it is shown on need not be the last.
  void append_entry(LedgerEntry e) {
    entries_.push_back(std::move(e));
    list_->list()->append_row(ledger_row_values(entries_.back()));
    list_->select_row(list_->list()->row_of_id(int(entries_.size()) - 1));
  }

  // The entry is updated even when its row is no longer listed; only the redraw depends on the
  // row.
  void replace_entry(int id, LedgerEntry e) {
    entries_[size_t(id)] = std::move(e);
    int row = list_->list()->row_of_id(id);
    if (row >= 0) list_->list()->replace_row(row, ledger_row_values(entries_[size_t(id)]));
  }

  void load() {
    holders_->clear();
    int code = 0;
    // The faculty listing applies only when a main unit is chosen without sub unit or department.
    // In every other case the tick box has no effect here and the ordinary search runs.
    if (sel_.faculty_units && sel_.ana != 0 && sel_.alt == 0 && sel_.abd == 0) {
      show_entries(ledger_load_faculty(ctx_.db, sel_, &code));
    } else if (auto rows = ledger_load(ctx_.db, sel_, &code)) {
      show_entries(std::move(*rows));
    }
    // Comes after the rows have been shown, so when a read breaks off the user sees what did
    // arrive together with the error.
    if (code != db::status::ok) ui::message(db::error_message(code));
  }

  // Without a real position under the highlight, everything is reset: zero counts, no holders and
  // photos for person 0. The holder list shares photo_, so the photo is set after the list is
  // filled and ends up on the highlighted position's own holder.
  void highlighted() {
    const LedgerEntry* e = selected();
    schema::Fkad counts = e ? ledger_counts(ctx_.db, cadre_of(e->row)) : schema::Fkad{};
    ser_->setText(QString::number(counts.SER_SAY));
    kul_->setText(QString::number(counts.KUL_SAY));
    bos_->setText(QString::number(counts.BOS_SAY));
    holders_->set_holders(e ? cadre_holders(ctx_.db, cadre_of(e->row)) : std::vector<CadreHolder>{});
    photo_->show_person(e ? e->row.SIC_NUM : 0);
    opener_photo_->show_person(e ? e->row.SIC_KIM : 0);
  }

  // The callback runs for every position saved while the form stays open, so the list behind it
  // grows one row at a time.
  void on_add() {
    LedgerForm form(ctx_, true, schema::Pdef{}, units_, titles_,
                    [this](const schema::Pdef& r) { append_entry(ledger_entry(ctx_.db, r)); }, this);
    form.exec();
  }

  void on_change() {
    const LedgerEntry* e = selected();
    if (!e) return;
    // The callback keeps the row id, not the row number, because the id still names the same entry
    // if the row is shown elsewhere by then.
    const int id = list_->list()->row_id(list_->current_row());
    schema::Pdef fresh = e->row;
    // The position is read again before editing, so the form starts from the table's present
    // contents and not from the list's. If it can no longer be read, no form opens.
    if (ctx_.db.get(fresh) != db::status::ok) return;
    LedgerForm form(ctx_, false, fresh, units_, titles_,
                    [this, id](const schema::Pdef& r) { replace_entry(id, ledger_entry(ctx_.db, r)); }, this);
    form.exec();
  }

  // The choices above the list take the cadre of a row: its unit and degree.
  void choose_cadre_of(const schema::Pdef& r) {
    // The codes are set directly first, because a unit that is not among the choices selects no
    // item and so triggers no handler. The title bounds are left as they were.
    sel_.ana = r.ANA_K;
    sel_.alt = r.ALT_K;
    sel_.abd = r.ABD_K;
    for (size_t i = 0; i < units_.size(); ++i)
      if (units_[i].ana == r.ANA_K && units_[i].alt == r.ALT_K && units_[i].abd == r.ABD_K) {
        unit_->setCurrentIndex(unit_->findData(int(i)));
        break;
      }
    degree_->setValue(int(r.KAD_DER));
  }

  void on_delete() {
    // Checked before the question, so a user without the right is not asked to confirm.
    // ledger_delete checks it once more for its other callers.
    if (!frame::check_delete_right(ctx_.state, ledger_rights_group)) return;
    const LedgerEntry* e = selected();
    if (!e) return;
    if (!ui::ask_yes_no(QStringLiteral("Silinmesinden Eminmisiniz..!"))) return;
    const int row = list_->current_row();
    const schema::Pdef doomed = e->row;
    choose_cadre_of(doomed);  // and so they stay
    // Passes false because the confirmation was already given above.
    LedgerDelete d = ledger_delete(ctx_.db, ctx_.state, doomed, false);
    if (d.code > 0) ui::message(d.message);
    if (!d.ok()) return;
    // Takes the row off the list only; the entry stays in entries_ so that the ids of the others
    // still match their indexes.
    list_->list()->remove_row(row);
    // The listed positions of the cadre take the numbers they now have.
    std::unordered_map<qint64, const schema::Pdef*> now;
    // Indexed by KTS, the one value that renumbering does not change. The map points into
    // d.renumbered, which must stay alive and unmoved through the loop below.
    for (const auto& p : d.renumbered) now.emplace(p.KTS, &p);
    for (size_t id = 0; id < entries_.size(); ++id) {
      if (entries_[id].separator) continue;
      auto it = now.find(entries_[id].row.KTS);
      // Skips positions of other cadres and those whose number did not change, so only rows that
      // really moved are redrawn. After deleting number 3 of 5, that is the former 4 and 5.
      if (it == now.end() || it->second->SIR_NUM == entries_[id].row.SIR_NUM) continue;
      if (list_->list()->row_of_id(int(id)) < 0) continue;
      // A copy keeps the joined title, unit and date texts, and only the table row in it is
      // exchanged, so no query is needed per position.
      LedgerEntry changed = entries_[id];
      changed.row = *it->second;
      replace_entry(int(id), std::move(changed));
    }
    // Counts the listed rows and not entries_, which still contains the deleted position.
    int real = 0;
    for (int i = 0; i < list_->list()->size(); ++i)
      if (const LedgerEntry* x = entry_at(i); x && !x->separator) ++real;
    find_->setText(QString::number(real));
  }

  void on_repair() {
    const LedgerEntry* e = selected();
    if (!e) return;
    const int id = list_->list()->row_id(list_->current_row());
    LedgerWrite w = ledger_move_opener_to_basis(ctx_.db, e->row);
    if (!w.ok()) {
      ui::message(w.message);
      return;
    }
    // Only two texts of the row change, so the joined values are kept from the listed entry. The
    // copy is made before replace_entry overwrites the entry that e points to.
    LedgerEntry changed = *e;
    changed.row = w.stored;
    replace_entry(id, std::move(changed));
  }

  // Prints the entries as they stand in the list, in its present order and with separators, and
  // does not query again. Choices changed since the last search still affect the heading options,
  // as those are read from the controls now.
  void on_print() {
    LedgerPrintOptions o;
    int i = chosen_entry(unit_);
    if (unit_chosen_ && i >= 0) {
      o.unit_chosen = true;
      o.main_name = units_[size_t(i)].main;
      o.sub_name = units_[size_t(i)].sub;
      o.department_name = units_[size_t(i)].department;
    }
    o.faculty_units = sel_.faculty_units;
    sheet::SaveResult saved = sheet::save_and_open(ledger_print(shown(), o), QStringLiteral("kadro_defteri"));
    if (!saved.ok()) ui::message(saved.error);
  }

  // Uses a fixed main unit and ignores the choices above the list. The proposal replaces the
  // listed entries, and its messages come first, before the new list appears.
  void on_proposal() {
    LedgerProposal p = ledger_proposal(ctx_.db, ledger_proposal_main_unit);
    for (const QString& m : p.messages) ui::message(m);
    show_entries(std::move(p.entries));
  }

  void popup(const QPoint& at) {
    frame::PopupHost host;
    host.add = [this] { on_add(); };
    host.change = [this] { on_change(); };
    host.remove = [this] { on_delete(); };
    host.print = [this] { on_print(); };
    // No value means no position is highlighted, while 0 means the highlighted position has no
    // holder.
    host.selected_sic_num = [this]() -> std::optional<qint64> {
      if (const LedgerEntry* e = selected()) return e->row.SIC_NUM;
      return std::nullopt;
    };
    frame::show_popup_menu(ctx_.state.popup_menu_long, host, ctx_.state, &ctx_, at, this);
  }

  frame::ScreenContext& ctx_;
  // Drop list items store indexes into these two vectors and LedgerForm refers to them, so they
  // are filled once at construction and must not be reordered afterwards.
  std::vector<UnitChoice> units_;
  std::vector<TitleChoice> titles_;
  // The current choices, kept up to date by the controls' handlers. Searching reads this and not
  // the controls.
  LedgerSelection sel_;
  bool unit_chosen_ = false;
  std::vector<LedgerEntry> entries_;  // by list row id
  QComboBox *unit_ = nullptr, *title_low_ = nullptr, *title_high_ = nullptr;
  QLineEdit *sic_ = nullptr, *excluded_ = nullptr, *ser_ = nullptr, *kul_ = nullptr, *bos_ = nullptr;
  QSpinBox* degree_ = nullptr;
  ui::PhotoControl *photo_ = nullptr, *opener_photo_ = nullptr;
  HolderList* holders_ = nullptr;
  ui::ListBox* list_ = nullptr;
  QPushButton* find_ = nullptr;
};

}  // namespace

// Runs the window modally and returns when it is closed. The context is held by reference
// throughout, so it must outlive this call.
void pdef(frame::ScreenContext& c, const CadreKey& cadre) {
  LedgerScreen screen(c, cadre);
  screen.exec();
}

}  // namespace reference
