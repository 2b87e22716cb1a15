/*
 * Keeps the position counts of fkad in step with the people recorded in fpkad, and reads both
 * tables for lists and forms. A move reduces the person's row to a CadreKey; shift then changes
 * one fkad row with a guarded UPDATE and reads it back to explain the outcome. A change of cadre
 * wraps two such shifts in one outer transaction. The list readers run one joined SELECT and pick
 * columns by position, so statement text and reading loop must change together. Refusals travel as
 * message strings, where an empty string means no objection.
 */
#include "reference/cadre_counts.h"

#include "platform/text/text_utils.h"

namespace reference {

namespace {

// The width is measured on the string as given, blanks included; the clipping works on what the
// cut leaves.
QString fit(const QString& s, int width) { return text::clip_blanks(s.left(width)); }

QString n(qint64 v) { return QString::number(v); }

// The key of fkad, for a statement about one cadre.
const QString fkad_key_where = QStringLiteral(
    "ANA_K = :ka AND ALT_K = :kb AND ABD_K = :kc AND UNV_KOD = :ku AND KAD_DER = :kd");
// The columns carry the alias p, so a statement using this condition must name fpkad as p.
const QString fpkad_key_where = QStringLiteral(
    "p.KAD_ANA = :ka AND p.KAD_ALT = :kb AND p.KAD_ABD = :kc AND p.KAD_UNV = :ku AND p.KAD_DER = :kd");

// The placeholder names are shared by both key conditions above and by the one spelled out in
// cadre_entry; renaming one here means renaming it in all three.
db::Binds key_binds(const CadreKey& k) {
  return {{QStringLiteral(":ka"), k.ana}, {QStringLiteral(":kb"), k.alt}, {QStringLiteral(":kc"), k.abd},
          {QStringLiteral(":ku"), k.unv}, {QStringLiteral(":kd"), k.der}};
}

// Both ends are inclusive: {103, 3, 5} admits degrees 3, 4 and 5.
struct DegreeRange {
  qint64 title, low, high;
};

// One position of a cadre taken or given back, with the condition that keeps the
// counts sound in the same statement, so two stations cannot both take the last one.
CadreMove shift(db::Database& db, CadreMoveKind kind, const CadreKey& k, bool taking) {
  CadreMove m;
  m.kind = kind;
  // Only the guard decides whether the row changes. A missing cadre and a failed guard both leave
  // zero rows changed, which is why the row is read afterwards to tell them apart.
  QString set, guard;
  if (!taking) {
    set = QStringLiteral("KUL_SAY = KUL_SAY - 1, BOS_SAY = BOS_SAY + 1");
    guard = QStringLiteral("KUL_SAY > 0");
  } else if (kind == CadreMoveKind::back) {
    // A return also sets an out-of-step empty count right.
    set = QStringLiteral("KUL_SAY = KUL_SAY + 1, BOS_SAY = SER_SAY - KUL_SAY - 1");
    // A negative BOS_SAY passes here, since the SET overwrites it: with SER_SAY 5, KUL_SAY 3 and
    // BOS_SAY -1 the row becomes 5, 4, 1. The formula counts on KUL_SAY being the value before the
    // update. Exactly 0 is refused even when SER_SAY leaves room.
    guard = QStringLiteral("SER_SAY > KUL_SAY AND BOS_SAY <> 0");
  } else {
    // Here BOS_SAY is only stepped down, so an existing difference in the sum stays as it was: 5,
    // 3, 1 becomes 5, 4, 0.
    set = QStringLiteral("KUL_SAY = KUL_SAY + 1, BOS_SAY = BOS_SAY - 1");
    guard = QStringLiteral("SER_SAY > KUL_SAY AND BOS_SAY > 0");
  }
  // Within move_between_cadres this transaction runs inside the one opened there, so its commit is
  // not yet the last word on the change.
  db::Transaction tx(db, 1);
  int changed = 0;
  int st = tx.status();
  if (st == db::status::ok)
    st = db.exec(QStringLiteral("UPDATE fkad SET ") + set + QStringLiteral(" WHERE ") + fkad_key_where +
                     QStringLiteral(" AND ") + guard,
                 key_binds(k), &changed);
  if (st != db::status::ok) {
    m.outcome = MoveOutcome::failed;
    m.code = st;
    return m;
  }
  // Read inside the transaction, so after a successful update the counts handed back already
  // include this move.
  m.counts = fkad_with_key(k);
  int read = db.get(m.counts);
  if (changed > 0) {
    // If the read back fails the commit is skipped, so the move is reported as failed and the
    // update is not kept.
    if (read == db::status::ok) read = tx.commit();
    m.outcome = read == db::status::ok ? MoveOutcome::moved : MoveOutcome::failed;
    m.code = read;
    return m;
  }
  if (read == db::status::not_found) {
    m.outcome = MoveOutcome::no_cadre;
  } else if (read != db::status::ok) {
    m.outcome = MoveOutcome::failed;
    m.code = read;
  } else if (!taking) {
    m.outcome = MoveOutcome::none_used;
  } else {
    // Nothing changed although the cadre exists, so one half of the guard failed. 5 allocated and
    // 5 used gives no_room; 5 allocated, 3 used and 0 empty gives counts_wrong, because only
    // BOS_SAY can have stopped it.
    m.outcome = m.counts.SER_SAY <= m.counts.KUL_SAY ? MoveOutcome::no_room : MoveOutcome::counts_wrong;
  }
  return m;
}

// The default outcome is unchanged, so the result counts as ok, has no message, and its counts
// hold no row that was read.
CadreMove nothing_to_move(CadreMoveKind kind) {
  CadreMove m;
  m.kind = kind;
  return m;
}

}  // namespace

// Both conversions fill CadreKey by position, in the order ana, alt, abd, unv, der. All five are
// qint64, so a swapped pair would still compile and address another cadre.
CadreKey key_of(const schema::Fkad& f) { return {f.ANA_K, f.ALT_K, f.ABD_K, f.UNV_KOD, f.KAD_DER}; }
CadreKey cadre_of(const schema::Fpkad& p) { return {p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.KAD_UNV, p.KAD_DER}; }

// Only the key fields are set; the row is meant to be completed by db.get, as shift does.
schema::Fkad fkad_with_key(const CadreKey& k) {
  schema::Fkad f;
  f.ANA_K = k.ana;
  f.ALT_K = k.alt;
  f.ABD_K = k.abd;
  f.UNV_KOD = k.unv;
  f.KAD_DER = k.der;
  return f;
}

// ---------------------------------------------------------------- degree rule

bool degree_allowed(qint64 title, qint64 degree, DegreeRule rule) {
  // A title outside this table is not restricted at all. For 103 the ledger rule lowers the bottom
  // end to 1, so degree 2 passes there and is refused under cadre_counts.
  static const DegreeRange ranges[] = {{101, 1, 1}, {102, 1, 3}, {103, 3, 5}, {104, 1, 7},
                                       {105, 1, 7}, {106, 4, 7}, {107, 1, 6}};
  for (const auto& r : ranges) {
    if (r.title != title) continue;
    qint64 low = title == 103 && rule == DegreeRule::cadre_ledger ? 1 : r.low;
    return degree >= low && degree <= r.high;
  }
  return true;
}

QString degree_refusal(qint64 title, qint64 degree) {
  return n(title) + QStringLiteral(" ünvan kodunda ") + n(degree) + QStringLiteral(" derecesi hatalıdır..");
}

// The sum is not tested: SER_SAY 5, KUL_SAY 3, BOS_SAY 1 passes, while 5 allocated with 6 used is
// refused.
QString cadre_count_refusal(const schema::Fkad& row) {
  for (qint64 v : {row.SER_SAY, row.KUL_SAY, row.BOS_SAY, row.BLO_SAY, row.MD35})
    if (v < 0) return QStringLiteral("Kadro sayıları eksi olamaz..");
  if (row.KUL_SAY > row.SER_SAY) return QStringLiteral("Kullanılan sayı serbest sayıdan büyük olamaz..");
  return {};
}

// The first objection wins, and the degree comes first because it needs no database access. The
// unit must be found in fhiz with all three levels equal, so a main unit is looked up with zeros
// for the lower two.
QString cadre_form_refusal(db::Database& db, const schema::Fkad& row, DegreeRule rule) {
  if (!degree_allowed(row.UNV_KOD, row.KAD_DER, rule)) return degree_refusal(row.UNV_KOD, row.KAD_DER);
  schema::Fhiz unit;
  unit.ANA_H = row.ANA_K;
  unit.ALT_H = row.ALT_K;
  unit.ABD_H = row.ABD_K;
  if (db.get(unit) != db::status::ok)
    return n(row.ANA_K) + QLatin1Char('-') + n(row.ALT_K) + QLatin1Char('-') + n(row.ABD_K) +
           QStringLiteral(" birimi üniversitede mevcut değildir..");
  if (row.UNI == 0) return QStringLiteral("Üniversite seçiniz...");
  return cadre_count_refusal(row);
}

// ---------------------------------------------------------------- moves

QString CadreMove::message() const {
  switch (outcome) {
    case MoveOutcome::moved:
    case MoveOutcome::unchanged: return {};
    case MoveOutcome::failed: return db::error_message(code);
    case MoveOutcome::none_used: return QStringLiteral("Kadro Kullanılan Negatif Kontrol Ediniz");
    case MoveOutcome::counts_wrong: return QStringLiteral("Kadroda yer yok veya Kadro hatası var..!!");
    case MoveOutcome::no_cadre:
      // old_side matters only for a change of cadre: the same missing row reads differently
      // depending on whether the cadre left or the cadre entered has no fkad row.
      if (kind == CadreMoveKind::out || old_side) return QStringLiteral("Kadro bilgisi bulunamadı..");
      if (kind == CadreMoveKind::back) return QStringLiteral("Kadroda yer yok veya Kadro hatası var..!!");
      return QStringLiteral("Kadro Hatasi");
    case MoveOutcome::no_room:
      if (kind == CadreMoveKind::back) return QStringLiteral("Kadroda yer yok veya Kadro hatası var..!!");
      if (kind == CadreMoveKind::between)
        return QStringLiteral("Yeni Kadroda Yer Yok...Serbest.:.") + n(counts.SER_SAY) +
               QStringLiteral(" Kullanilan.:.") + n(counts.KUL_SAY);
      return QStringLiteral("Kadro Uygun Değil.Serbest.:") + n(counts.SER_SAY) + QStringLiteral(" Kullanılan.:") +
             n(counts.KUL_SAY);
  }
  return {};
}

// Taking and giving back use this same test, so a person gives back only what the same fields
// would have taken. A change of CAL_KOD or MD35 can therefore move a count even when the cadre
// stays the same.
bool moves_cadre_counts(const schema::Fpkad& person) { return person.CAL_KOD == 1 && person.MD35 != 1; }

CadreMove move_into_cadre(db::Database& db, const schema::Fpkad& person) {
  if (!moves_cadre_counts(person)) return nothing_to_move(CadreMoveKind::into);
  return shift(db, CadreMoveKind::into, cadre_of(person), true);
}

// Pass the row as it was while the person still worked: once CAL_KOD is no longer 1, nothing is
// given back and the result is unchanged.
CadreMove move_out_of_cadre(db::Database& db, const schema::Fpkad& person) {
  if (!moves_cadre_counts(person)) return nothing_to_move(CadreMoveKind::out);
  return shift(db, CadreMoveKind::out, cadre_of(person), false);
}

// Pass the row with the working status already set, otherwise the return is treated as nothing to
// count.
CadreMove return_into_cadre(db::Database& db, const schema::Fpkad& person) {
  if (!moves_cadre_counts(person)) return nothing_to_move(CadreMoveKind::back);
  return shift(db, CadreMoveKind::back, cadre_of(person), true);
}

CadreMove move_between_cadres(db::Database& db, const schema::Fpkad& before, const schema::Fpkad& after) {
  const bool leaves = moves_cadre_counts(before), takes = moves_cadre_counts(after);
  if (!leaves && !takes) return nothing_to_move(CadreMoveKind::between);
  // Without this exit a person staying in a full cadre, say 5 of 5 used, would be refused, because
  // the new position is taken before the old one is given back.
  if (leaves && takes && cadre_of(before) == cadre_of(after)) return nothing_to_move(CadreMoveKind::between);
  // Both cadres change or neither: a refusal on one side rolls back the other.
  db::Transaction tx(db, 1);
  CadreMove m = nothing_to_move(CadreMoveKind::between);
  if (tx.status() != db::status::ok) {
    m.outcome = MoveOutcome::failed;
    m.code = tx.status();
    return m;
  }
  // The new cadre goes first, so its refusal is the one reported when both sides would refuse.
  // When only one side counts, only that shift runs, for example when a person comes under article
  // 35.
  if (takes) {
    m = shift(db, CadreMoveKind::between, cadre_of(after), true);
    if (!m.ok()) return m;
  }
  if (leaves) {
    CadreMove left = shift(db, CadreMoveKind::between, cadre_of(before), false);
    // Returning before the outer commit also undoes the position just taken in the new cadre.
    if (!left.ok()) {
      left.old_side = true;
      return left;
    }
    // The result carries the new cadre's counts when one was taken; the old cadre's counts are
    // returned only when the person just leaves.
    if (!takes) m = left;
  }
  int st = tx.commit();
  if (st != db::status::ok) {
    m.outcome = MoveOutcome::failed;
    m.code = st;
  }
  return m;
}

// ---------------------------------------------------------------- holders

namespace {

// The outer joins keep a holder whose identity, title or unit row is missing. t.UNV_KOD and
// n.SIC_NUM are selected only to show whether the joined row exists, which an empty name could not
// tell.
const QString holder_select = QStringLiteral(
    "SELECT p.SIC_NUM, n.TC_NUM, t.UNV_KOD, t.UNV_ADI, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_DER, p.MD35, u.HIZ_ADI, "
    "p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.KAD_UNV, p.KIM_ACI FROM fpkad p "
    "LEFT JOIN pnk n ON n.SIC_NUM = p.SIC_NUM "
    "LEFT JOIN funv t ON t.UNV_KOD = p.KAD_UNV "
    "LEFT JOIN fhiz u ON u.ANA_H = p.KAD_ANA AND u.ALT_H = p.KAD_ALT AND u.ABD_H = p.KAD_ABD ");

std::vector<CadreHolder> read_holders(db::Database& db, const QString& where, const db::Binds& binds, int* code) {
  std::vector<CadreHolder> out;
  db::Cursor c = db.query(holder_select + where, binds);
  int st;
  while ((st = c.next()) == db::status::ok) {
    CadreHolder h;
    h.SIC_NUM = c.value(0).toLongLong();
    h.TC_NUM = text::clip_blanks(c.value(1).toString());
    h.UNV_ADI = c.value(2).isNull() ? QStringLiteral("---") : listed_title_name(c.value(3));
    const bool person = !c.value(4).isNull();
    h.PER_ADI = text::clip_blanks(c.value(5).toString());
    h.SOY_ADI = text::clip_blanks(c.value(6).toString());
    h.AD_SOY = person ? listed_person_name(c.value(5), c.value(6)) : QStringLiteral("---");
    h.KAD_DER = c.value(7).toLongLong();
    h.MD35 = c.value(8).toLongLong();
    h.HIZ_ADI = fit(c.value(9).toString(), 30);
    // The degree comes from h.KAD_DER, so that field must be filled before the key is built.
    h.cadre = {c.value(10).toLongLong(), c.value(11).toLongLong(), c.value(12).toLongLong(), c.value(13).toLongLong(),
               h.KAD_DER};
    h.KIM_ACI = text::clip_blanks(c.value(14).toString());
    out.push_back(std::move(h));
  }
  // Running out of rows is the normal end and is reported as ok. After any other status the rows
  // read so far are still returned, so only the code tells a partial list from a whole one.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

}  // namespace

std::vector<CadreHolder> cadre_holders(db::Database& db, const CadreKey& k, int* code) {
  return read_holders(db, QStringLiteral("WHERE ") + fpkad_key_where + QStringLiteral(" ORDER BY p.SIC_NUM"),
                      key_binds(k), code);
}

std::vector<CadreHolder> holders_of_main_unit(db::Database& db, qint64 main_unit, int* code) {
  if (main_unit == 0) return read_holders(db, QStringLiteral("ORDER BY p.SIC_NUM"), {}, code);
  return read_holders(db, QStringLiteral("WHERE p.KAD_ANA = :a ORDER BY p.SIC_NUM"), {{QStringLiteral(":a"), main_unit}},
                      code);
}

// A failed count also returns 0, so a caller that acts on an empty cadre has to look at the code
// first.
qint64 cadre_holder_count(db::Database& db, const CadreKey& k, bool leave_out_article35, int* code) {
  QString sql = QStringLiteral("SELECT COUNT(*) FROM fpkad p WHERE ") + fpkad_key_where;
  if (leave_out_article35) sql += QStringLiteral(" AND p.MD35 <> 1");
  int st = 0;
  QVariant v = db.value(sql, key_binds(k), &st);
  if (code) *code = st;
  return st == db::status::ok ? v.toLongLong() : 0;
}

QString cadre_delete_refusal(db::Database& db, const schema::Fkad& row) {
  int st = 0;
  // Article 35 holders are included here: they take no counted position, so KUL_SAY can be 0 while
  // people still hold the cadre. A failed count blocks the deletion with the database's message.
  qint64 holders = cadre_holder_count(db, key_of(row), false, &st);
  if (st != db::status::ok) return db::error_message(st);
  return holders > 0 ? QStringLiteral("Bu kadroda çalışan personel var..Kadro silinemez") : QString();
}

// ---------------------------------------------------------------- cadre lists

namespace {

// %1 becomes the full fkad column list. For a cadre directly under main unit 5, with both lower
// levels 0, u2 and u3 match the main unit's own row and bring back its name.
const QString cadre_select = QStringLiteral(
    "SELECT %1, t.UNV_KOD, t.UNV_ADI, u1.HIZ_ADI, u2.HIZ_ADI, u3.HIZ_ADI FROM fkad k "
    "LEFT JOIN funv t ON t.UNV_KOD = k.UNV_KOD "
    "LEFT JOIN fhiz u1 ON u1.ANA_H = k.ANA_K AND u1.ALT_H = 0 AND u1.ABD_H = 0 "
    "LEFT JOIN fhiz u2 ON u2.ANA_H = k.ANA_K AND u2.ALT_H = k.ALT_K AND u2.ABD_H = 0 "
    "LEFT JOIN fhiz u3 ON u3.ANA_H = k.ANA_K AND u3.ALT_H = k.ALT_K AND u3.ABD_H = k.ABD_K ");

std::vector<CadreEntry> read_cadres(db::Database& db, const QString& where, const db::Binds& binds, int* code = nullptr) {
  const db::TableDef& def = schema::Fkad::def();
  // The joined columns start right after those of fkad, so their positions shift with the table
  // definition instead of being fixed numbers.
  const int names = int(def.columns.size());
  std::vector<CadreEntry> out;
  db::Cursor c = db.query(cadre_select.arg(joined_columns(def, QStringLiteral("k"))) + where, binds);
  int st;
  while ((st = c.next()) == db::status::ok) {
    CadreEntry e;
    e.row = joined_row<schema::Fkad>(c, 0);
    e.UNV_ADI = c.value(names).isNull() ? QStringLiteral("---") : listed_title_name(c.value(names + 1));
    const QString main = c.value(names + 2).toString(), sub = c.value(names + 3).toString(),
                  dept = c.value(names + 4).toString();
    e.ANA_ADI = fit(main, 60);
    // A level 0 is blanked here, since its join would otherwise repeat the name of the level
    // above.
    e.ALT_ADI = e.row.ALT_K == 0 ? QString() : fit(sub, 60);
    e.ABD_ADI = e.row.ABD_K == 0 ? QString() : fit(dept, 60);
    e.HIZ_ADI = unit_name_path_simple_of(e.row.ALT_K, e.row.ABD_K, main, sub, dept);
    out.push_back(std::move(e));
  }
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

}  // namespace

std::vector<CadreEntry> load_cadres(db::Database& db, qint64 campus, const UnitSelection* unit, int* code) {
  QString where = QStringLiteral("WHERE k.UNI = :uni");
  db::Binds binds{{QStringLiteral(":uni"), campus}};
  if (unit) {
    where += QStringLiteral(" AND k.ANA_K = :a AND k.ALT_K = :b AND k.ABD_K = :c");
    // All three levels must be equal, so choosing 5-0-0 lists only cadres attached to the main
    // unit itself.
    binds.insert(binds.end(), {{QStringLiteral(":a"), unit->ana}, {QStringLiteral(":b"), unit->alt},
                               {QStringLiteral(":c"), unit->abd}});
  }
  return read_cadres(db, where + QStringLiteral(" ORDER BY k.ANA_K, k.ALT_K, k.ABD_K, k.UNV_KOD, k.KAD_DER"), binds,
                     code);
}

CadreEntry cadre_entry(db::Database& db, const schema::Fkad& row) {
  std::vector<CadreEntry> one = read_cadres(
      db,
      QStringLiteral("WHERE k.ANA_K = :ka AND k.ALT_K = :kb AND k.ABD_K = :kc AND k.UNV_KOD = :ku AND k.KAD_DER = :kd"),
      key_binds(key_of(row)));
  // When no row comes back the names stay empty, and the caller still gets the counts it passed
  // in.
  CadreEntry e = one.empty() ? CadreEntry{} : one.front();
  e.row = row;  // as written, whatever was read back
  return e;
}

// ---------------------------------------------------------------- names

QString joined_columns(const db::TableDef& t, const QString& alias) {
  QStringList cols;
  for (const auto& c : t.columns) cols << alias + QLatin1Char('.') + c.name;
  return cols.join(QStringLiteral(", "));
}

// A null name gives no "---" here; the reading loops put that in themselves when the joined title
// row is missing.
QString listed_title_name(const QVariant& stored_name) { return fit(stored_name.toString(), 31); }

// With main and sub-unit both "A" and department "B" the path is "A B". The names are compared
// after cutting to 60 characters, so two that differ only beyond that count as equal.
QString unit_name_path_of(qint64 alt, qint64 abd, const QString& main, const QString& sub, const QString& department) {
  const QString m = fit(main, 60), s = alt == 0 ? QString() : fit(sub, 60),
                d = abd == 0 ? QString() : fit(department, 60);
  QString path = m;
  // A sub-unit named as its main unit is not named twice.
  if (alt != 0 && m != s) path = text::clip_blanks(path) + QLatin1Char(' ') + s;
  if (abd != 0) path = text::clip_blanks(path) + QLatin1Char(' ') + d;
  return fit(path, 120);
}

// Unlike unit_name_path_of this repeats equal names, giving "A A B" for the same input. Three full
// names with their blanks reach 182 characters, so the end of the path can be lost at 120.
QString unit_name_path_simple_of(qint64 alt, qint64 abd, const QString& main, const QString& sub, const QString& department) {
  QString path = fit(main, 60);
  if (alt != 0) path += QLatin1Char(' ') + fit(sub, 60);
  if (abd != 0) path += QLatin1Char(' ') + fit(department, 60);
  return fit(path, 120);
}

// Only the first name is put in proper case; the surname keeps its stored case. One missing name
// is treated as blank, and only when both are null does "---" appear.
QString listed_person_name(const QVariant& first_name, const QVariant& surname) {
  if (first_name.isNull() && surname.isNull()) return QStringLiteral("---");
  return fit(text::turkish_proper_case(first_name.toString()) + QLatin1Char(' ') + text::clip_blanks(surname.toString()), 50);
}

}  // namespace reference
