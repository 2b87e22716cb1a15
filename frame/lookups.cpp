/*
 * Answers questions about persons, titles, codes and units by their numbers. Title, code,
 * unit-level and reason lookups share one path: the lists in memory if there are any, then the
 * note of keys already found missing, then a database read, whose miss is noted so that a repeat
 * can skip it. Person lookups go to the database, and those that read both staff tables prefer the
 * active record to the leaver's. Texts are cut to a fixed width and clipped. What a miss gives
 * differs by method: "---", an empty text, 0 or a structure left at its defaults.
 */
#include "frame/lookups.h"

#include <QStringBuilder>
#include <cmath>

#include "platform/text/text_utils.h"
#include "frame/code_lists.h"
#include "frame/education_levels.h"
#include "platform/ui/prompt.h"

namespace frame {

// The order names its columns through the alias f, so a query that appends it must call the
// education table f.
const QString graduation_order = education::graduation_order(QStringLiteral("f"));

namespace {

// A stored text at a target width, without trailing blanks.
QString fit(const QString& s, int width) { return text::clip_blanks(s.left(width)); }
// A null value becomes an empty text, which is how a LEFT JOIN without a match ends up as a blank
// name.
QString fit(const QVariant& v, int width) { return fit(v.toString(), width); }

const QString missing = QStringLiteral("---");


// A level whose code is 0 is blanked even if a name was passed, since the lookups find the row
// above it for such a level. A sub-unit named like its main unit is kept in `sub` but not repeated
// in the path: "A", "A", "B" with codes other than 0 give "A B".
UnitNames compose_path(int sub, int department, QString n1, QString n2, QString n3) {
  UnitNames u;
  u.main = fit(n1, 60);
  u.sub = sub == 0 ? QString() : fit(n2, 60);
  u.department = department == 0 ? QString() : fit(n3, 60);
  QString path = u.main;
  if (sub != 0 && text::clip_blanks(u.main) != text::clip_blanks(u.sub)) path = text::clip_blanks(path) + QLatin1Char(' ') + u.sub;
  if (department != 0) path = text::clip_blanks(path) + QLatin1Char(' ') + u.department;
  u.path = fit(path, 120);
  return u;
}

// Cuts toward zero instead of rounding: 12.9 gives 12 and -12.9 gives -12.
qint64 whole(double v) { return qint64(std::trunc(v)); }

// Day order with an empty date before every other date, as the original's day numbers compare.
qint64 day_key(const QDate& d) { return d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min(); }

}  // namespace

// 42 becomes "000042"; a negative number or one of seven digits or more comes back without
// padding.
QString pad_registry_number(qint64 sic_num) {
  if (sic_num < 0 || sic_num >= 1000000) return QString::number(sic_num);
  return QString::number(sic_num).rightJustified(6, QLatin1Char('0'));
}

// ---------------------------------------------------------------- persons

std::optional<schema::Pnk> Lookups::person(qint64 sic_num) {
  schema::Pnk p;
  p.SIC_NUM = sic_num;
  // Any status but ok counts as "no such person", so callers cannot tell a failed read from a
  // missing row.
  if (db_.get(p) != db::status::ok) return std::nullopt;
  return p;
}

// For an unknown number `found` stays false and the first name is "?", so a caller that prints
// without testing `found` shows the question mark.
PersonIdentity Lookups::load_person_identity(qint64 sic_num) {
  PersonIdentity r;
  auto p = person(sic_num);
  if (!p) {
    r.first_name = QStringLiteral("?");
    return r;
  }
  r.found = true;
  r.first_name = fit(p->PER_ADI, 30);
  r.surname = fit(p->SOY_ADI, 30);
  r.maiden_surname = fit(p->SOY_AD1, 30);
  // Two parts of 30 characters and the blank make 61, so long names are cut at 50 here. The stored
  // letter case is kept, unlike in person_full_name.
  r.full_name = fit(text::clip_blanks(r.first_name) + QLatin1Char(' ') + text::clip_blanks(r.surname), 50);
  r.tc_number = fit(p->TC_NUM, 11);
  r.mother_name = fit(p->ANA_ADI, 30);
  r.father_name = fit(p->BAB_ADI, 30);
  r.birthplace = fit(p->DOG_YER, 30);
  r.work_phone = fit(p->IS_TEL, 30);
  r.extension = fit(p->IS_DAH, 30);
  r.mobile_phone = fit(p->CEP_TLF, 40);
  r.ssk_number = fit(p->SSK_NUM, 11);
  r.bagkur_number = fit(p->BAG_NUM, 11);
  r.pension_number = fit(p->EME_NUM, 8);
  r.internet_address = fit(p->INT_ADR, 50);
  r.birth_date = p->DOG_TAR;
  r.sex_code = int(p->CIN_KOD);
  r.marital_code = int(p->MED_KOD);
  r.blood_group_code = int(p->KAN_KOD);
  return r;
}

QString Lookups::person_ssk_number(qint64 sic_num) {
  auto p = person(sic_num);
  return p ? fit(p->SSK_NUM, 15) : QString();
}

QString Lookups::person_tc_number(qint64 sic_num) {
  auto p = person(sic_num);
  return p ? fit(p->TC_NUM, 11) : QString();
}

QString Lookups::person_surname(qint64 sic_num) {
  auto p = person(sic_num);
  return p ? fit(p->SOY_ADI, 50) : missing;
}

QString Lookups::person_first_name_proper(qint64 sic_num) {
  auto p = person(sic_num);
  return p ? fit(text::turkish_proper_case(p->PER_ADI), 50) : missing;
}

QString Lookups::person_full_name(qint64 sic_num) {
  auto p = person(sic_num);
  if (!p) return missing;
  // The qualifier is needed: inside the class the one-argument member hides the free function of
  // the same name.
  return frame::person_full_name(p->PER_ADI, p->SOY_ADI);
}

// Only the first name is recased; the surname stays as stored apart from its clipped blanks.
QString person_full_name(const QString& first_name, const QString& surname) {
  // One concatenation, not a string per part: lists name a person on every row.
  return fit(QString(text::turkish_proper_case(first_name) % QLatin1Char(' ') % text::clip_blanks(surname)), 50);
}

int Lookups::person_sex_code(qint64 sic_num) {
  auto p = person(sic_num);
  return p ? int(p->CIN_KOD) : 0;
}

// ---------------------------------------------------------------- cadre records

PersonCadre Lookups::load_person_cadre(qint64 sic_num) {
  // These columns are not read, so in the returned cadre they hold only what a new record gives
  // them. One column list serves both halves of the union, so every other column of the fpkad
  // definition must exist in fterk under the same name, or the query fails.
  static const QStringList skipped{QStringLiteral("TC_NUM"), QStringLiteral("USRNAME"), QStringLiteral("KAY_TAR"),
                                   QStringLiteral("ODE_GOS")};
  const db::TableDef& def = schema::Fpkad::def();
  QStringList cols;
  for (const auto& c : def.columns)
    if (!skipped.contains(c.name)) cols << c.name;
  // Active staff first, then the leavers' copy of the same columns: one query.
  const QString list = cols.join(QStringLiteral(", "));
  db::Cursor c = db_.query(QStringLiteral("SELECT 1 AS SRC, %1 FROM fpkad WHERE SIC_NUM = :a "
                                          "UNION ALL SELECT 0 AS SRC, %1 FROM fterk WHERE SIC_NUM = :b ORDER BY 1 DESC")
                               .arg(list),
                           {{QStringLiteral(":a"), sic_num}, {QStringLiteral(":b"), sic_num}});
  PersonCadre r;
  // Only the first row is used: descending SRC puts the active record (1) before the leaver's (0),
  // and `source` tells the caller which one it was.
  if (c.next() != db::status::ok) return r;
  db::Record rec(def);
  // Shifted by one because column 0 is SRC.
  for (int i = 0; i < cols.size(); ++i) rec.set(cols[i], c.value(i + 1));
  r.found = true;
  r.source = c.value(0).toInt();
  r.cadre = schema::Fpkad::from(rec);
  return r;
}

namespace {
// `person` and `title` are separate because a staff row can carry a title code that has no funv
// row.
struct DutyTitle {
  bool person = false;  // in fpkad or fterk
  bool title = false;   // the duty title has a funv row
  QString name, short_name;
  bool doctor = false;
};

// Answers title and doctorate with one query. Rows arrive by SRC: 1 the active record, 2 the
// leaver's, 3 a doctorate. The first staff row supplies the title, and the first doctorate row
// ends the loop, as nothing after it could change the result.
DutyTitle duty_title(db::Database& db, qint64 sic_num, bool ask_doctorate) {
  QString sql = QStringLiteral(
      "SELECT x.SRC, f.UNV_KOD, f.UNV_ADI, f.UNV_ADI3 FROM ("
      "SELECT 1 AS SRC, GOR_UNV FROM fpkad WHERE SIC_NUM = :a "
      "UNION ALL SELECT 2 AS SRC, GOR_UNV FROM fterk WHERE SIC_NUM = :b");
  db::Binds binds{{QStringLiteral(":a"), sic_num}, {QStringLiteral(":b"), sic_num}};
  if (ask_doctorate) {
    // The text has three fixed placeholders while the loop below binds one per entry, so
    // doctor_levels must have exactly three. The NULL title code makes the join find no title for
    // these rows.
    sql += QStringLiteral(" UNION ALL SELECT 3 AS SRC, NULL AS GOR_UNV FROM fegi WHERE SIC_NUM = :c AND EGI_KOD IN (:d1, :d2, :d3)");
    binds.emplace_back(QStringLiteral(":c"), sic_num);
    for (size_t i = 0; i < education::doctor_levels.size(); ++i)
      binds.emplace_back(QStringLiteral(":d%1").arg(i + 1), education::doctor_levels[i]);
  }
  sql += QStringLiteral(") x LEFT JOIN funv f ON f.UNV_KOD = x.GOR_UNV ORDER BY x.SRC");
  DutyTitle t;
  db::Cursor c = db.query(sql, binds);
  while (c.next() == db::status::ok) {
    int src = c.value(0).toInt();
    if (src == 3) {
      t.doctor = true;
      break;
    }
    if (t.person) continue;  // the active record wins over the leaver's
    t.person = true;
    // UNV_KOD is taken from the joined title table, not from the staff row, so null here means
    // that no title row matched.
    t.title = !c.value(1).isNull();
    t.name = fit(c.value(2), 31);
    t.short_name = fit(c.value(3), 31);
  }
  return t;
}
}  // namespace

QString Lookups::person_duty_title_short(qint64 sic_num) {
  DutyTitle t = duty_title(db_, sic_num, false);
  return t.title ? t.short_name : missing;
}

QString Lookups::person_duty_title_name(qint64 sic_num) {
  DutyTitle t = duty_title(db_, sic_num, false);
  return t.title ? t.name : missing;
}

QString Lookups::title_with_doctorate(qint64 sic_num) {
  // A doctor is one whatever the cadre tables hold: "--- Dr." for one in neither.
  DutyTitle t = duty_title(db_, sic_num, true);
  QString title = t.title ? t.short_name : missing;
  // A short title "Prof." becomes "Prof. Dr."; without a doctorate the title is returned
  // unchanged.
  return t.doctor ? fit(text::clip_blanks(title) + QStringLiteral(" Dr."), 50) : title;
}

// Reads the active staff only: a leaver gives 0 here, although the title and unit path lookups
// would still find that person.
qint64 Lookups::person_duty_main_unit(qint64 sic_num) {
  int code = 0;
  QVariant v = db_.value(QStringLiteral("SELECT GOR_ANA FROM fpkad WHERE SIC_NUM = :s"), {{QStringLiteral(":s"), sic_num}},
                         &code);
  return code == db::status::ok ? v.toLongLong() : 0;
}

// The prefix selects the duty (GOR) or cadre (KAD) columns of both staff tables. The three joins
// fetch the names of the main unit, sub-unit and department, each with the lower codes at 0, so
// one query yields the whole path.
UnitNames Lookups::person_unit_path(qint64 sic_num, bool duty) {
  const QString p = duty ? QStringLiteral("GOR") : QStringLiteral("KAD");
  const QString sql =
      QStringLiteral(
          "SELECT x.SRC, x.A, x.B, x.C, u1.HIZ_ADI, u2.HIZ_ADI, u3.HIZ_ADI FROM ("
          "SELECT 1 AS SRC, %1_ANA AS A, %1_ALT AS B, %1_ABD AS C FROM fpkad WHERE SIC_NUM = :a "
          "UNION ALL SELECT 2 AS SRC, %1_ANA AS A, %1_ALT AS B, %1_ABD AS C FROM fterk WHERE SIC_NUM = :b) x "
          "LEFT JOIN fhiz u1 ON u1.ANA_H = x.A AND u1.ALT_H = 0 AND u1.ABD_H = 0 "
          "LEFT JOIN fhiz u2 ON u2.ANA_H = x.A AND u2.ALT_H = x.B AND u2.ABD_H = 0 "
          "LEFT JOIN fhiz u3 ON u3.ANA_H = x.A AND u3.ALT_H = x.B AND u3.ABD_H = x.C "
          "ORDER BY x.SRC")
          .arg(p);
  db::Cursor c = db_.query(sql, {{QStringLiteral(":a"), sic_num}, {QStringLiteral(":b"), sic_num}});
  if (c.next() != db::status::ok) return {};
  int a = c.value(1).toInt(), b = c.value(2).toInt(), d = c.value(3).toInt();
  // The first row decides: an active record with all three codes 0 gives empty names even if a
  // leaver's record has a unit.
  if (a == 0 && b == 0 && d == 0) return {};
  return compose_path(b, d, c.value(4).toString(), c.value(5).toString(), c.value(6).toString());
}

UnitNames Lookups::person_duty_unit_path(qint64 sic_num) { return person_unit_path(sic_num, true); }
UnitNames Lookups::person_cadre_unit_path(qint64 sic_num) { return person_unit_path(sic_num, false); }

QDate Lookups::earliest_service_date(qint64 sic_num) {
  db::Cursor c = db_.query(
      QStringLiteral("SELECT 1 AS SRC, MEM_TAR AS D FROM fpkad WHERE SIC_NUM = :a "
                     "UNION ALL SELECT 2 AS SRC, MEM_TAR AS D FROM fterk WHERE SIC_NUM = :b "
                     "UNION ALL SELECT 3 AS SRC, MEZ_TAR AS D FROM fask WHERE SIC_NUM = :c AND ASK_KOD = 1 ORDER BY 1"),
      {{QStringLiteral(":a"), sic_num}, {QStringLiteral(":b"), sic_num}, {QStringLiteral(":c"), sic_num}});
  QDate entry, commission;
  bool have_entry = false;
  while (c.next() == db::status::ok) {
    int src = c.value(0).toInt();
    if (src == 3) {
      commission = db::to_date(c.value(1));
    } else if (!have_entry) {
      // Set by the row and not by its date, so an active record with an empty MEM_TAR still keeps
      // the leaver's date out.
      have_entry = true;
      entry = db::to_date(c.value(1));
    }
  }
  return earlier_service_date(entry, commission);
}

// Empty dates are sorted out first because an invalid QDate compares lower than a valid one and
// std::min would pick it. Two empty dates give an empty one.
QDate earlier_service_date(const QDate& entry, const QDate& commission) {
  if (!entry.isValid()) return commission;
  if (!commission.isValid()) return entry;
  return std::min(entry, commission);
}

// ---------------------------------------------------------------- titles

const schema::Funv* Lookups::title_row(int title, schema::Funv& buffer) {
  // The result points either into the lists or at the caller's buffer, so it may be used only
  // while both are alive and the buffer is not refilled.
  if (lists_)
    if (const schema::Funv* t = lists_->title_row(title)) return t;
  if (known_missing(Source::funv, title)) return nullptr;
  // Reset before the key is set, so that no field of an earlier use remains in the buffer.
  buffer = {};
  buffer.UNV_KOD = title;
  if (db_.get(buffer) == db::status::ok) return &buffer;
  note_missing(Source::funv, title);
  return nullptr;
}

QString Lookups::title_name(int title) {
  schema::Funv b;
  const schema::Funv* t = title_row(title, b);
  return t ? fit(t->UNV_ADI, 31) : missing;
}

QString Lookups::title_name2(int title) {
  schema::Funv b;
  const schema::Funv* t = title_row(title, b);
  return t ? fit(t->UNV_ADI2, 31) : missing;
}

QString Lookups::title_name_short(int title) {
  schema::Funv b;
  const schema::Funv* t = title_row(title, b);
  return t ? fit(t->UNV_ADI3, 31) : missing;
}

QString Lookups::title_class_code(int title) {
  schema::Funv b;
  const schema::Funv* t = title_row(title, b);
  return t ? fit(t->SIN_ADI, 31) : missing;
}

namespace {
std::optional<schema::Funv> last_title_of_gen_code(db::Database& db, const CodeLists* lists, double gen_code) {
  if (gen_code != std::trunc(gen_code)) return std::nullopt;  // general codes are whole numbers
  if (lists)
    if (const schema::Funv* t = lists->title_by_gen_code(qint64(gen_code))) return *t;
  auto rows =
      db.rows<schema::Funv>(QStringLiteral("WHERE GEN_KOD = :g ORDER BY XYZ_KOD, UNV_KOD"), {{QStringLiteral(":g"), qint64(gen_code)}});
  if (rows.empty()) return std::nullopt;
  return rows.back();
}
}  // namespace

// An unknown general code gives an empty text, not the "---" that title_name returns for an
// unknown title.
QString Lookups::title_name_by_gen_code(double gen_code) {
  auto t = last_title_of_gen_code(db_, lists_, gen_code);
  return t ? fit(t->UNV_ADI, 31) : QString();
}

QString Lookups::title_class_by_gen_code(double gen_code) {
  auto t = last_title_of_gen_code(db_, lists_, gen_code);
  return t ? fit(t->SIN_ADI, 31) : QString();
}

int Lookups::last_title_entitlement(qint64 sic_num) {
  // The rows as the table holds them, in the order they were entered (their row
  // numbers), not by graduation: the last entitlement entered wins.
  db::Cursor c = db_.query(
      QStringLiteral("SELECT f.UNV_HAK FROM fegi f WHERE f.SIC_NUM = :s AND f.UNV_HAK <> 0 ORDER BY f.SAT_NUM, ") +
          graduation_order,
      {{QStringLiteral(":s"), sic_num}});
  // Each row overwrites the one before, so the last stands, and 0 means there was none. The query
  // leaves out rows with entitlement 0, so a later row without one does not cancel an earlier one.
  int result = 0;
  while (c.next() == db::status::ok) result = c.value(0).toInt();
  return result;
}

double Lookups::additional_indicator(int title, int degree, int indicator_number) {
  static const char* columns[] = {"EKGOS1", "EKGOS2", "EKGOS3"};
  // Must come before the array access below. A column name cannot be a bind value, so it goes into
  // the text from the fixed list: indicator 2 reads EKGOS2.
  if (indicator_number < 1 || indicator_number > 3) return 0;
  int code = 0;
  // The newest year on record for this title and degree is used, whatever today's date is.
  QVariant v = db_.value(QStringLiteral("SELECT %1 FROM pekgos WHERE KAD_UNV = :t AND DER = :d ORDER BY YIL DESC LIMIT 1")
                             .arg(QLatin1String(columns[indicator_number - 1])),
                         {{QStringLiteral(":t"), title}, {QStringLiteral(":d"), degree}}, &code);
  return code == db::status::ok ? v.toDouble() : 0;
}

// ---------------------------------------------------------------- codes

const schema::Kodlar* Lookups::code_row(int system, int group, int code, schema::Kodlar& buffer) {
  // Follows title_row, including how long the result stays valid; system, group and code are the
  // key fields PKOD, KOD1 and KOD2.
  if (lists_)
    if (const schema::Kodlar* k = lists_->code_row(system, group, code)) return k;
  if (known_missing(Source::kodlar, system, group, code)) return nullptr;
  buffer = {};
  buffer.PKOD = system;
  buffer.KOD1 = group;
  buffer.KOD2 = code;
  if (db_.get(buffer) == db::status::ok) return &buffer;
  note_missing(Source::kodlar, system, group, code);
  return nullptr;
}

QString Lookups::code_text(int system, int group, int code) {
  // Code 0 means "nothing chosen" here and gives an empty text without a lookup, even if a row
  // with code 0 is stored.
  if (code == 0) return {};
  schema::Kodlar b;
  const schema::Kodlar* k = code_row(system, group, code, b);
  return k ? fit(k->MANA, 200) : QString();
}

QString Lookups::code_text2(int system, int group, int code) {
  if (code == 0) return {};
  schema::Kodlar b;
  const schema::Kodlar* k = code_row(system, group, code, b);
  return k ? fit(k->MANA2, 200) : QString();
}

// Unlike code_text, this looks up code 0 like any other and cuts at 254 characters instead of 200.
CodeTexts Lookups::load_code_texts(int system, int group, int code) {
  CodeTexts t;
  schema::Kodlar b;
  const schema::Kodlar* k = code_row(system, group, code, b);
  if (!k) return t;
  t.mana = {fit(k->MANA, 254), fit(k->MANA2, 254), fit(k->MANA3, 254), fit(k->MANA4, 254), fit(k->MANA5, 254)};
  return t;
}

text::CodeTextFn Lookups::code_text_fn() {
  // The function holds a pointer to this object, so it must not be called after the Lookups is
  // gone.
  return [this](int system, int group, int code) { return code_text(system, group, code); };
}

// ---------------------------------------------------------------- units

void Lookups::unit_levels(int main, int sub, int department, UnitLevels& out) {
  // Unit 5/3/2 gives the keys 5/0/0, 5/3/0 and 5/3/2. With sub-unit 0 the first two are equal, so
  // level 1 then repeats the main unit; the callers decide whether to blank it.
  const int keys[3][3] = {{main, 0, 0}, {main, sub, 0}, {main, sub, department}};
  if (lists_) {
    bool all = true;
    for (int i = 0; i < 3; ++i) {
      out.level[i] = lists_->unit_row(keys[i][0], keys[i][1], keys[i][2]);
      all = all && out.level[i];
    }
    // A triple noted as missing returns with the levels the lists did have, the others null, so
    // callers must test each level.
    if (all || known_missing(Source::fhiz, main, sub, department)) return;
  }
  // The three levels in one read.
  auto rows = db_.rows<schema::Fhiz>(
      QStringLiteral("WHERE ANA_H = :a AND ((ALT_H = 0 AND ABD_H = 0) OR (ALT_H = :b1 AND ABD_H = 0) "
                     "OR (ALT_H = :b2 AND ABD_H = :c))"),
      {{QStringLiteral(":a"), main}, {QStringLiteral(":b1"), sub}, {QStringLiteral(":b2"), sub},
       {QStringLiteral(":c"), department}});
  // Replaces whatever the lists gave, so that all three levels come from the same read.
  for (int i = 0; i < 3; ++i) {
    out.level[i] = nullptr;
    for (const auto& r : rows) {
      if (r.ALT_H == keys[i][1] && r.ABD_H == keys[i][2]) {
        // The row is copied because `rows` ends with this function. The pointer then leads into
        // `out` itself, so a copied UnitLevels would still point at the first one's buffer.
        out.buffer[i] = r;
        out.level[i] = &out.buffer[i];
        break;
      }
    }
  }
  bool all = true;
  for (int i = 0; i < 3; ++i) all = all && out.level[i];
  // One missing level marks the whole triple. Without lists nothing is noted, since the note is
  // consulted only in the branch that has them.
  if (lists_ && !all) note_missing(Source::fhiz, main, sub, department);
}

UnitNames Lookups::unit_name_path(int main, int sub, int department) {
  UnitLevels u;
  unit_levels(main, sub, department, u);
  auto name = [&](int i) { return u.level[i] ? u.level[i]->HIZ_ADI : QString(); };
  return compose_path(sub, department, name(0), name(1), name(2));
}

// The same path as unit_name_path, built from the KISAD texts; a level without a row counts as an
// empty name.
UnitNames Lookups::unit_short_path(int main, int sub, int department) {
  UnitLevels u;
  unit_levels(main, sub, department, u);
  auto name = [&](int i) { return u.level[i] ? u.level[i]->KISAD : QString(); };
  return compose_path(sub, department, name(0), name(1), name(2));
}

// Joins the names more plainly than compose_path: a sub-unit named like its main unit is repeated,
// and a missing middle name leaves two blanks. Except with ZeroLevels::blank, a level with code 0
// carries the name of the row above it in its own field, but it stays out of the path either way.
UnitNames Lookups::unit_name_path_simple(int main, int sub, int department, ZeroLevels zero) {
  UnitLevels u;
  unit_levels(main, sub, department, u);
  const bool codes[3] = {true, sub != 0, department != 0};
  auto name = [&](int i) {
    if (zero == ZeroLevels::blank && !codes[i]) return QString();
    return u.level[i] ? fit(u.level[i]->HIZ_ADI, 60) : QString();
  };
  UnitNames n{QString(), name(0), name(1), name(2)};
  QString path = n.main;
  if (sub != 0) path += QLatin1Char(' ') + n.sub;
  if (department != 0) path += QLatin1Char(' ') + n.department;
  n.path = fit(path, 120);
  return n;
}

// Fractions are cut from the codes first. Only the exact unit is asked for: one without a row
// gives an empty text, not the code of the unit above it.
QString Lookups::unit_document_code(double main, double sub, double department) {
  int a = int(whole(main)), b = int(whole(sub)), c = int(whole(department));
  if (lists_)
    if (const schema::Fhiz* u = lists_->unit_row(a, b, c)) return fit(u->EVRAD, 100);
  schema::Fhiz u;
  u.ANA_H = a;
  u.ALT_H = b;
  u.ABD_H = c;
  return db_.get(u) == db::status::ok ? fit(u.EVRAD, 100) : QString();
}

ScienceBranchNames Lookups::science_branch_path(int main, int sub, int department, int branch) {
  // Reads the levels above the branch and the branch itself at once; `name` then searches these
  // rows without going back to the database.
  auto rows = db_.rows<schema::Fbd>(
      QStringLiteral("WHERE ANA_H = :a AND ((ALT_H = 0 AND ABD_H = 0 AND BD_H = 0) "
                     "OR (ALT_H = :b1 AND ABD_H = 0 AND BD_H = 0) OR (ALT_H = :b2 AND ABD_H = :c1 AND BD_H = 0) "
                     "OR (ALT_H = :b3 AND ABD_H = :c2 AND BD_H = :d))"),
      {{QStringLiteral(":a"), main}, {QStringLiteral(":b1"), sub}, {QStringLiteral(":b2"), sub},
       {QStringLiteral(":c1"), department}, {QStringLiteral(":b3"), sub}, {QStringLiteral(":c2"), department},
       {QStringLiteral(":d"), branch}});
  auto name = [&](int b, int c, int d) {
    for (const auto& r : rows)
      if (r.ALT_H == b && r.ABD_H == c && r.BD_H == d) return fit(r.HIZ_ADI, 60);
    return QString();
  };
  ScienceBranchNames n;
  n.main = name(0, 0, 0);
  // With code 0 the search would find the row above and repeat its name, so such a level is left
  // empty.
  if (sub != 0) n.sub = name(sub, 0, 0);
  if (department != 0) n.department = name(sub, department, 0);
  if (branch != 0) n.branch = name(sub, department, branch);
  return n;
}

// ---------------------------------------------------------------- education

namespace {
// Ends in ORDER BY, so the caller has to append an order. The LEFT JOIN keeps education rows whose
// level code has no text.
const QString education_rows = QStringLiteral(
    "SELECT f.EGI_KOD, k.MANA, f.OKU_ADI, f.FAK_ADI, f.BOL_ADI, f.BIT_TAR FROM fegi f "
    "LEFT JOIN kodlar k ON k.PKOD = 1 AND k.KOD1 = 2 AND k.KOD2 = f.EGI_KOD WHERE f.SIC_NUM = :s ORDER BY ");
}

// Every row overwrites all fields, so the last one in graduation order remains. A person without
// education rows gets the structure's defaults.
LastEducation Lookups::load_last_education(qint64 sic_num) {
  LastEducation e;
  db::Cursor c = db_.query(education_rows + graduation_order, {{QStringLiteral(":s"), sic_num}});
  while (c.next() == db::status::ok) {
    e.level_code = c.value(0).toInt();
    e.level_text = e.level_code == 0 ? QString() : fit(fit(c.value(1), 200), 40);
    e.school = fit(c.value(2), 40);
    e.faculty = fit(c.value(3), 40);
    e.department = fit(c.value(4), 40);
    e.graduation = db::to_date(c.value(5));
  }
  return e;
}

int Lookups::last_education_code(qint64 sic_num) {
  db::Cursor c = db_.query(QStringLiteral("SELECT f.EGI_KOD FROM fegi f WHERE f.SIC_NUM = :s ORDER BY ") + graduation_order,
                           {{QStringLiteral(":s"), sic_num}});
  // Remains 0 when the person has no education rows.
  int code = 0;
  while (c.next() == db::status::ok) code = c.value(0).toInt();
  return code;
}

EducationEntryLatest Lookups::education_at_entry_and_latest(const QString& sic_num_text) {
  EducationEntryLatest r;
  // A text that is no number converts to 0 and is then looked up as registry number 0.
  qint64 sic_num = whole(sic_num_text.trimmed().toDouble());
  // The education rows and the entry date in one query; N puts rows without a date last.
  // The typed branch comes first, so the server can match the blank columns to it.
  db::Cursor c = db_.query(
      QStringLiteral(
          "SELECT 2 AS SRC, CASE WHEN f.BIT_TAR IS NULL THEN 1 ELSE 0 END AS N, f.BIT_TAR AS D, f.EGI_KOD, "
          "k.MANA, f.OKU_ADI, f.FAK_ADI, f.BOL_ADI FROM fegi f "
          "LEFT JOIN kodlar k ON k.PKOD = 1 AND k.KOD1 = 2 AND k.KOD2 = f.EGI_KOD WHERE f.SIC_NUM = :c "
          "UNION ALL SELECT 0, 0, MEM_TAR, NULL, NULL, NULL, NULL, NULL FROM fpkad WHERE SIC_NUM = :a "
          "UNION ALL SELECT 1, 0, MEM_TAR, NULL, NULL, NULL, NULL, NULL FROM fterk WHERE SIC_NUM = :b "
          "ORDER BY 1, 2, 3"),
      {{QStringLiteral(":a"), sic_num}, {QStringLiteral(":b"), sic_num}, {QStringLiteral(":c"), sic_num}});
  QDate entry;
  bool have_entry = false, chose_entry = false, chose_latest = false;
  auto fill = [&](EducationHalf& h) {
    h.level_code = c.value(3).toInt();
    h.level_text = h.level_code == 0 ? QString() : fit(c.value(4), 30);
    h.school = fit(c.value(5), 30);
    h.faculty = fit(c.value(6), 30);
    h.department = fit(c.value(7), 30);
    h.graduation = db::to_date(c.value(2));
  };
  // SRC puts the staff rows (0 active, 1 leaver) before the education rows (2), so the entry date
  // is known before the first graduation is compared with it.
  while (c.next() == db::status::ok) {
    int src = c.value(0).toInt();
    if (src < 2) {
      // The first staff row fixes the entry date, even an empty one; a leaver's row after it is
      // ignored.
      if (!have_entry) entry = db::to_date(c.value(2));
      have_entry = true;
      continue;
    }
    // An education row with no staff row before it means the person is in neither staff table, and
    // the message after the loop follows.
    if (!have_entry) break;
    QDate g = db::to_date(c.value(2));
    // Each side keeps its latest graduation. With entry on 2010-09-01 and graduations in 2005,
    // 2008 and 2015, at_entry gets 2008 and latest gets 2015. One on the entry day itself goes to
    // neither. An undated row counts as before a dated entry, but it is read last and fills
    // at_entry only if nothing else has.
    if (day_key(g) < day_key(entry)) {
      if (!chose_entry || day_key(g) > day_key(r.at_entry.graduation)) fill(r.at_entry);
      chose_entry = true;
    } else if (day_key(g) > day_key(entry)) {
      if (!chose_latest || day_key(g) > day_key(r.latest.graduation)) fill(r.latest);
      chose_latest = true;
    }
  }
  if (!have_entry) {
    ui::message(sic_num_text + QStringLiteral(" sicil nolu kişi sistemde yoktur.."));
    return r;
  }
  // Means only that a staff record exists; both halves may still be unfilled.
  r.person_found = true;
  return r;
}

// ---------------------------------------------------------------- reason codes

ServiceReason Lookups::load_service_reason_code(double code) {
  ServiceReason r;
  int k = int(whole(code));
  // Declared outside the branch below because `h` may point at it until the fields have been
  // copied.
  schema::Hickod b;
  const schema::Hickod* h = lists_ ? lists_->reason_row(k) : nullptr;
  if (!h && !known_missing(Source::hickod, k)) {
    b.KOD = k;
    if (db_.get(b) == db::status::ok)
      h = &b;
    else
      note_missing(Source::hickod, k);
  }
  if (!h) return r;
  r.found = true;
  r.text = fit(h->MANA, 90);
  r.AKD = int(h->AKD);
  r.IDA = int(h->IDA);
  r.BAS = int(h->BAS);
  r.BIT = int(h->BIT);
  r.NEV = int(h->NEV);
  return r;
}

int Lookups::service_reason_kind(double code) {
  ServiceReason r = load_service_reason_code(code);
  return service_reason_kind_of(r.BAS, r.BIT);
}

// BIT is tested first, so a reason with both flags set gives 2, not 1. A value other than 1 counts
// as not set.
int service_reason_kind_of(int bas, int bit) {
  if (bit == 1) return 2;
  if (bas == 1) return 1;
  return 0;
}

}  // namespace frame
