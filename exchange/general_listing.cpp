/*
 * Collects the rows of a general staff list from the cadre table and then, if wanted, from the
 * leavers' table, through one shared walk. Conditions that SQL can test narrow the candidates; the
 * rest are tested on each row read. The same candidate selection also limits two side reads,
 * education and dated records, which are loaded into maps by registry number before the walk
 * starts. A row that passes is laid out by field number and appended to the caller's vector, so
 * the working staff must be collected first: that step empties it.
 */
#include "exchange/general_listing.h"

#include <algorithm>
#include <unordered_map>

#include "frame/education_levels.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/text/pictures.h"
#include "platform/text/turkish.h"
#include "reports/lists/unit_names.h"
#include "schema/catalogue.h"

namespace exchange {

// The ranges are preset but switched off, so they limit nothing until turned on. They reach back
// 365 days, not a calendar year: across a 29 February the start falls one day later than the same
// day last year.
ListingConditions default_listing_conditions(const QDate& today) {
  ListingConditions c;
  const DateRange year{false, today.addDays(-365), today};
  for (DateRange* r : {&c.uni_tar, &c.mem_tar, &c.son_tar, &c.asa_tar, &c.kad_tar, &c.unv_tar, &c.eme_tar,
                       &c.kaz_tar, &c.ode_tar, &c.dog_tar})
    *r = year;
  return c;
}

// 1 January 1900 is treated as no date, like an invalid one, and both give an empty text.
QString listing_date(const QDate& d) {
  if (!d.isValid() || d == QDate(1900, 1, 1)) return {};
  return text::day_month_year(d);
}

// Degree 3 and step 2 give "3/2". Zeros are written too, as "0/0".
QString degree_step(qint64 degree, qint64 step) { return QString::number(degree) + '/' + QString::number(step); }

namespace {

// The candidate statement's columns, in this order.
enum Col {
  // Each name is the position of its column in candidate_columns, counted from 0. A column must be
  // added at the same place in both, or the reads after it take the wrong values. The prefixes
  // follow the table aliases p, n, f and u.
  P_SIC, P_CAL, P_MD35, P_TRF, P_UNI, P_UNI_TAR, P_MEM_TAR, P_SON_TAR, P_ASA_TAR, P_KAD_TAR, P_UNV_TAR, P_EME_DER,
  P_EME_KAD, P_EME_TAR, P_KAZ_DER, P_KAZ_KAD, P_KAZ_TAR, P_ODE_DER, P_ODE_KAD, P_ODE_TAR, P_KAD_DER, P_KHA_GOS,
  P_EME_GOS, P_MEC_HIZ, P_BAS_NED, P_KAD_ANA, P_KAD_ALT, P_KAD_ABD, P_KAD_UNV, P_GOR_ANA, P_GOR_ALT, P_GOR_ABD,
  P_GOR_UNV,
  N_SIC, N_EME_NUM, N_TC_NUM, N_INT_ADR, N_PER_ADI, N_SOY_ADI, N_EV_TEL, N_IS_TEL, N_SAK_DUR, N_ANA_ADI, N_BAB_ADI,
  N_NUF_SER, N_NUF_NUM, N_CILT_NO, N_SIR_NUM, N_AIL_NUM, N_CIN_KOD, N_MED_KOD, N_KAN_KOD, N_DOG_YER, N_DOG_TAR,
  N_NUF_IL, N_NUF_ILC, N_MAH_KOY, N_VER_TAR, N_CEP_TLF, N_ADR1, N_ADR2, N_EV_IL, N_IBN_NUM,
  F_SIC, F_ASK_KOD, F_BAS_TAR, F_BIT_TAR,
  U_SIN_ADI,
};

// N_SIC and F_SIC look redundant beside p.SIC_NUM, but being null is how the walk recognises a
// missing identity or military record after the left joins.
const char* const candidate_columns =
    "p.SIC_NUM, p.CAL_KOD, p.MD35, p.TRF_LST, p.UNI, p.UNI_TAR, p.MEM_TAR, p.SON_TAR, p.ASA_TAR, p.KAD_TAR, "
    "p.UNV_TAR, p.EME_DER, p.EME_KAD, p.EME_TAR, p.KAZ_DER, p.KAZ_KAD, p.KAZ_TAR, p.ODE_DER, p.ODE_KAD, p.ODE_TAR, "
    "p.KAD_DER, p.KHA_GOS, p.EME_GOS, p.MEC_HIZ, p.BAS_NED, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.KAD_UNV, p.GOR_ANA, "
    "p.GOR_ALT, p.GOR_ABD, p.GOR_UNV, "
    "n.SIC_NUM, n.EME_NUM, n.TC_NUM, n.INT_ADR, n.PER_ADI, n.SOY_ADI, n.EV_TEL, n.IS_TEL, n.SAK_DUR, n.ANA_ADI, "
    "n.BAB_ADI, n.NUF_SER, n.NUF_NUM, n.CILT_NO, n.SIR_NUM, n.AIL_NUM, n.CIN_KOD, n.MED_KOD, n.KAN_KOD, n.DOG_YER, "
    "n.DOG_TAR, n.NUF_IL, n.NUF_ILC, n.MAH_KOY, n.VER_TAR, n.CEP_TLF, n.ADR1, n.ADR2, n.EV_IL, n.IBN_NUM, "
    "f.SIC_NUM, f.ASK_KOD, f.BAS_TAR, f.BIT_TAR, "
    "u.SIN_ADI";

// The candidates' condition over the cadre table `p` and its bound values. Only column names
// chosen here by number reach the text; every value is bound.
struct Selection {
  // The text and its values travel together, since a placeholder without a bound value, or the
  // reverse, would break the statement.
  QString where;
  db::Binds binds;
};

// Builds the part of the condition that needs the cadre table alone. Main unit 99 stands for a
// user without a unit limit; for another user the own unit, as cadre or duty, replaces the typed
// unit range.
Selection selection(const ListingConditions& c, const ListingUser& user, bool leavers) {
  Selection s;
  const QString title = c.xs1 == 2 ? QStringLiteral("p.GOR_UNV") : QStringLiteral("p.KAD_UNV");
  const QString unit = c.xs2 == 2 ? QStringLiteral("p.GOR_ANA") : QStringLiteral("p.KAD_ANA");
  QStringList parts;
  if (user.main_unit != 99) {
    parts << QStringLiteral("(p.KAD_ANA = :own OR p.GOR_ANA = :own)");
    s.binds.push_back({QStringLiteral(":own"), user.main_unit});
  }
  // Working staff of another status than 1 are taken whatever the ranges; the leavers keep them.
  const bool ranges = leavers || c.cal_kod == 1 || user.main_unit != 99;
  // With status 2 and main unit 99, working staff get neither a unit nor a title range. A user
  // limited to one unit keeps the title range whatever the status.
  if (ranges) {
    if (user.main_unit == 99) {
      parts << unit + QStringLiteral(" BETWEEN :fak1 AND :fak2");
      s.binds.push_back({QStringLiteral(":fak1"), c.fak1});
      s.binds.push_back({QStringLiteral(":fak2"), c.fak2});
    }
    parts << title + QStringLiteral(" BETWEEN :unv1 AND :unv2");
    s.binds.push_back({QStringLiteral(":unv1"), c.unv1});
    s.binds.push_back({QStringLiteral(":unv2"), c.unv2});
  }
  // This condition is added in every case, so the text is never empty and more can be joined to it
  // with AND.
  parts << QStringLiteral("p.UNI = :uni");
  s.binds.push_back({QStringLiteral(":uni"), c.uni});
  // Status 0 means no condition on the status.
  if (c.cal_kod != 0) {
    parts << QStringLiteral("p.CAL_KOD = :cal");
    s.binds.push_back({QStringLiteral(":cal"), c.cal_kod});
  }
  if (leavers) {
    // Leavers are held to every degree and step bound: those out of them need not be read.
    // An empty degree or step is 0, inside the bounds that reach down to 0.
    const struct {
      const char* column;
      int lo, hi;
    } bounds[] = {{"KAD_DER", c.kad_der1, c.kad_der2}, {"EME_DER", c.eme_der1, c.eme_der2},
                  {"EME_KAD", c.eme_kad1, c.eme_kad2}, {"KAZ_DER", c.kaz_der1, c.kaz_der2},
                  {"KAZ_KAD", c.kaz_kad1, c.kaz_kad2}, {"ODE_DER", c.ode_der1, c.ode_der2},
                  {"ODE_KAD", c.ode_kad1, c.ode_kad2}};
    for (const auto& b : bounds) {
      const QString column = QLatin1String(b.column);
      // The column name also forms the placeholders, KAD_DER giving :KAD_DER_lo and :KAD_DER_hi,
      // so the pairs cannot collide. With bounds 0 to 5 an empty degree passes as 0; with 1 to 5
      // it does not.
      parts << QStringLiteral("COALESCE(p.%1, 0) BETWEEN :%1_lo AND :%1_hi").arg(column);
      s.binds.push_back({QStringLiteral(":%1_lo").arg(column), b.lo});
      s.binds.push_back({QStringLiteral(":%1_hi").arg(column), b.hi});
    }
  }
  s.where = parts.join(QStringLiteral(" AND "));
  return s;
}

// A certificate `s` valid on :today: an empty start is day 0 and lies before it,
// an empty end lies before it too.
const QString valid_on_today =
    QStringLiteral("(s.BAS_TAR IS NULL OR s.BAS_TAR <= :today) AND s.BIT_TAR >= :today");

// What of the identity and e-signature conditions SQL can test, over `p` and the
// identity `n`: the e-signature choice of working staff, and the first letter of
// each place prefix in either case (the whole prefix, in Turkish upper case, is
// tested on the rows read). A person without identity passes the place tests.
Selection narrowing(const ListingConditions& c, bool leavers, const QDate& today, const QString& signatures) {
  // May return an empty condition, which the caller has to test before joining it with AND.
  Selection s;
  QStringList parts;
  // Choice 2 asks for a valid certificate and 3 for none; other values add nothing. Only then is
  // :today bound here.
  if (!leavers && (c.se14 == 2 || c.se14 == 3)) {
    parts << QStringLiteral("%1EXISTS (SELECT 1 FROM %2 s WHERE s.SIC_NUM = p.SIC_NUM AND %3)")
                 .arg(c.se14 == 3 ? QStringLiteral("NOT ") : QString(), signatures, valid_on_today);
    s.binds.push_back({QStringLiteral(":today"), today});
  }
  // The entries refer to the texts in the conditions without copying them, which is fine as the
  // array ends with this call.
  const struct {
    const QString& typed;
    const char* column;
  } places[] = {{c.dog_yer, "DOG_YER"}, {c.nuf_il, "NUF_IL"}, {c.nuf_ilc, "NUF_ILC"}};
  for (const auto& pl : places) {
    const QString t = person::clip(pl.typed);
    if (t.isEmpty()) continue;
    const QString column = QLatin1String(pl.column);
    parts << QStringLiteral("(n.SIC_NUM IS NULL OR substr(n.%1, 1, 1) IN (:%1_u, :%1_l))").arg(column);
    s.binds.push_back({QStringLiteral(":%1_u").arg(column), QString(t.at(0))});
    s.binds.push_back({QStringLiteral(":%1_l").arg(column), QString(text::turkish_lower(t.at(0)))});
  }
  s.where = parts.join(QStringLiteral(" AND "));
  return s;
}

// One education row of a person; level is the code from EGI_KOD, turned into a name only when a
// row is laid out.
struct Education {
  qint64 level = 0;
  QString school, faculty, department;
  QDate graduated;
};

// One leaving of a person, with the reason kept as its code.
struct Leaving {
  QDate day;
  qint64 reason = 0;
};

QString ctext(const db::Cursor& c, int i) { return person::clip(c.value(i).toString()); }

// A range that is off accepts anything, even a missing date; one that is on rejects a missing date
// and includes both ends.
bool in_range(const DateRange& r, const QDate& d) {
  if (!r.on) return true;
  return d.isValid() && r.first <= d && d <= r.last;
}

// Both ends count as inside, and a lower end above the upper one accepts nothing.
bool between(qint64 v, qint64 lo, qint64 hi) { return lo <= v && v <= hi; }

// The place name upper-cased by the Turkish alphabets begins with the text as typed.
bool place_begins(const QString& place, const QString& typed) {
  // An empty typed text is the beginning of any place, so callers test for it first to skip the
  // work.
  const QString t = person::clip(typed);
  return text::turkish_upper(person::clip(place)).startsWith(t);
}

// Upper and lower case differ here, unlike in place_begins. An empty typed text matches any name,
// which the choice of the leavers' shown education row relies on.
bool name_begins(const QString& name, const QString& typed) {
  return person::clip(name).startsWith(person::clip(typed));
}

}  // namespace

// Prepares the statements of one pass without running them. The main read and the two side reads
// share one condition, so the maps built from the side reads cover the people the main read
// returns.
ListingReads listing_reads(db::Database& db, const ListingConditions& c, const ListingUser& user, const QDate& today,
                           bool leavers) {
  const QString cadre = leavers ? db.table_ref(schema::Fterk::def()) : db.table_ref(schema::Fpkad::def());
  Selection sel = selection(c, user, leavers);
  const Selection narrow = narrowing(c, leavers, today, db.table_ref(schema::Eimz::def()));
  // An empty narrowing must be skipped, since it would leave a dangling AND.
  if (!narrow.where.isEmpty()) {
    sel.where += QStringLiteral(" AND ") + narrow.where;
    sel.binds.insert(sel.binds.end(), narrow.binds.begin(), narrow.binds.end());
  }
  // The identity is joined in the inner selection too, because the place conditions refer to n.
  const QString identity = QStringLiteral("%1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM")
                               .arg(cadre, db.table_ref(schema::Pnk::def()));
  const QString candidates = QStringLiteral("SELECT p.SIC_NUM FROM %1 WHERE %2").arg(identity, sel.where);
  ListingReads r;
  r.binds = sel.binds;
  r.columns = QLatin1String(candidate_columns);
  // The title's class follows KAD_UNV even when the ranges go by the duty title.
  r.tables = QStringLiteral("%1 LEFT JOIN %2 f ON f.SIC_NUM = p.SIC_NUM LEFT JOIN %3 u ON u.UNV_KOD = p.KAD_UNV")
                 .arg(identity, db.table_ref(schema::Fask::def()), db.table_ref(schema::Funv::def()));
  r.where = sel.where;
  r.candidates = QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY p.SIC_NUM").arg(r.columns, r.tables, r.where);
  r.education = QStringLiteral(
                    "SELECT e.SIC_NUM, e.EGI_KOD, e.OKU_ADI, e.FAK_ADI, e.BOL_ADI, e.BIT_TAR FROM %1 e "
                    "WHERE e.SIC_NUM IN (%2) ORDER BY e.SIC_NUM, %3")
                    .arg(db.table_ref(schema::Fegi::def()), candidates, frame::education::graduation_order("e"));
  // The dated read has its own copy of the values, as :today may be needed there but not in the
  // other two statements.
  r.dated_binds = sel.binds;
  if (leavers) {
    // Dates ascend with empty ones first, so a reader that keeps overwriting ends with the latest
    // dated leaving.
    r.dated = QStringLiteral("SELECT a.SIC_NUM, a.AYR_TAR, a.SEB_KOD FROM %1 a WHERE a.SIC_NUM IN (%2) "
                             "ORDER BY a.SIC_NUM, a.AYR_TAR NULLS FIRST")
                  .arg(db.table_ref(schema::Fayri::def()), candidates);
  } else {
    // Ordered by start with an empty start first: of several valid certificates the one that began
    // last is read last.
    r.dated = QStringLiteral("SELECT s.SIC_NUM, s.BIT_TAR FROM %1 s WHERE s.SIC_NUM IN (%2) "
                             "AND %3 ORDER BY s.SIC_NUM, s.BAS_TAR NULLS FIRST")
                  .arg(db.table_ref(schema::Eimz::def()), candidates, valid_on_today);
    // The narrowing has already bound :today when the e-signature choice is 2 or 3; it is added
    // here only if absent, to avoid binding it twice.
    if (std::none_of(r.dated_binds.begin(), r.dated_binds.end(),
                     [](const auto& b) { return b.first == QLatin1String(":today"); }))
      r.dated_binds.push_back({QStringLiteral(":today"), today});
  }
  return r;
}

namespace {

// Does one pass over either table. It appends to rows and does not clear them, returns 0 at the
// normal end and otherwise the failing status, and leaves the rows found before a failure in
// place.
int collect(db::Database& db, const frame::CodeLists* lists, const ListingConditions& c, const ListingUser& user,
            const QDate& today, std::vector<ListingRow>& rows, const ListingProgress& progress, bool leavers) {
  const ListingReads reads = listing_reads(db, c, user, today, leavers);

  // One non-zero bound is enough to switch the level test on. The typed names count as set only if
  // something is left after clipping.
  const bool level_on = c.egi_kod1 != 0 || c.egi_kod2 != 0;
  const bool school_on = !person::clip(c.oku_adi).isEmpty();
  const bool faculty_on = !person::clip(c.fak_adi).isEmpty();
  const bool department_on = !person::clip(c.bol_adi).isEmpty();

  // The education rows of all candidates, the latest last.
  std::unordered_map<qint64, std::vector<Education>> educations;
  {
    // Each side read has its own block, so its cursor is gone before the next one opens. A failure
    // here returns before a single row has been appended.
    db::Cursor e = db.stream(reads.education, reads.binds);
    int st;
    while ((st = e.next()) == db::status::ok)
      educations[e.int_at(0)].push_back({e.int_at(1), ctext(e, 2), ctext(e, 3), ctext(e, 4), e.date_at(5)});
    if (st != db::status::end_of_data) return st;
  }
  // Working staff: the end date of the last certificate valid today. Leavers: the latest leaving.
  std::unordered_map<qint64, QDate> signatures;
  // Assignment replaces what an earlier row of the same person stored, so the statement's order
  // decides which one remains. Only one of the two maps is filled in a pass.
  std::unordered_map<qint64, Leaving> leavings;
  {
    db::Cursor s = db.stream(reads.dated, reads.dated_binds);
    int st;
    while ((st = s.next()) == db::status::ok) {
      if (leavers)
        leavings[s.int_at(0)] = {s.date_at(1), s.int_at(2)};
      else
        signatures[s.int_at(0)] = s.date_at(1);
    }
    if (st != db::status::end_of_data) return st;
  }

  person::DisplayNames names(db, lists);
  lists::UnitNameCache units(db, lists);
  // Not streamed: a title or unit missing from the login's lists is read while the rows are walked.
  db::Cursor p = db.query(reads.candidates, reads.binds);
  auto width = [](int field) { return listing_column(field).width; };
  // Clips a text column and cuts it to the width declared for the target field, not for the source
  // column.
  auto copy = [&p, &width](int col, int field) { return ctext(p, col).left(width(field)); };
  auto num = [&p](int col) { return QString::number(p.int_at(col)); };
  // A date condition left off reads no date.
  auto outside = [&p](const DateRange& r, int col) { return r.on && !in_range(r, p.date_at(col)); };
  int st;
  while ((st = p.next()) == db::status::ok) {
    const qint64 sic = p.int_at(P_SIC);
    // Conditions on the cadre row, in their order.
    if (c.se13 && p.int_at(P_MD35) == 0) continue;
    // This condition is ignored for leavers, unlike se13 above it.
    if (!leavers && c.se15 && p.int_at(P_TRF) == 0) continue;
    if (outside(c.uni_tar, P_UNI_TAR) || outside(c.mem_tar, P_MEM_TAR) || outside(c.son_tar, P_SON_TAR) ||
        outside(c.asa_tar, P_ASA_TAR) || outside(c.kad_tar, P_KAD_TAR) || outside(c.unv_tar, P_UNV_TAR))
      continue;
    // Leavers are held to every degree and step bound; working staff only to a non-zero upper one.
    auto bounded = [&](int col, int lo, int hi) { return (!leavers && hi == 0) || between(p.int_at(col), lo, hi); };
    // For working staff an upper bound of 0 switches the test off. With bounds 1 to 4 a degree of
    // 5 is left out in both passes.
    if (!bounded(P_EME_DER, c.eme_der1, c.eme_der2) || !bounded(P_EME_KAD, c.eme_kad1, c.eme_kad2) ||
        outside(c.eme_tar, P_EME_TAR) || !bounded(P_KAZ_DER, c.kaz_der1, c.kaz_der2) ||
        !bounded(P_KAZ_KAD, c.kaz_kad1, c.kaz_kad2) || outside(c.kaz_tar, P_KAZ_TAR) ||
        !bounded(P_ODE_DER, c.ode_der1, c.ode_der2) || !bounded(P_ODE_KAD, c.ode_kad1, c.ode_kad2) ||
        outside(c.ode_tar, P_ODE_TAR))
      continue;
    // The cadre degree has a rule of its own: for working staff both bounds must be non-zero.
    // Bounds 0 to 5 are therefore tested on leavers but not on working staff.
    const bool degree_tested = leavers || (c.kad_der1 != 0 && c.kad_der2 != 0);
    if (degree_tested && !between(p.int_at(P_KAD_DER), c.kad_der1, c.kad_der2)) continue;
    // The indicators have no range: 0 means no condition, another value must match exactly.
    if (c.kha_gos != 0 && p.real_at(P_KHA_GOS) != c.kha_gos) continue;
    if (c.eme_gos != 0 && p.real_at(P_EME_GOS) != c.eme_gos) continue;
    if (c.se11 && ctext(p, P_MEC_HIZ).isEmpty()) continue;
    // Identity conditions: a person without an identity record passes them.
    const bool identity = !p.is_null(N_SIC);
    if (identity) {
      if (c.cin_kod != 0 && p.int_at(N_CIN_KOD) != c.cin_kod) continue;
      if (c.med_kod != 0 && p.int_at(N_MED_KOD) != c.med_kod) continue;
      if (c.kan_kod != 0 && p.int_at(N_KAN_KOD) != c.kan_kod) continue;
      // Completes the first-letter test made in SQL with the whole typed prefix.
      if (!person::clip(c.dog_yer).isEmpty() && !place_begins(p.value(N_DOG_YER).toString(), c.dog_yer)) continue;
      if (outside(c.dog_tar, N_DOG_TAR)) continue;
      if (!person::clip(c.nuf_il).isEmpty() && !place_begins(p.value(N_NUF_IL).toString(), c.nuf_il)) continue;
      if (!person::clip(c.nuf_ilc).isEmpty() && !place_begins(p.value(N_NUF_ILC).toString(), c.nuf_ilc)) continue;
    }
    // Education: working staff by the latest row; leavers by the latest row's level and any row's names.
    const Education* shown = nullptr;
    // A person without education rows skips these tests and stays in the list, with fields 52 to
    // 56 not filled in.
    auto ed = educations.find(sic);
    if (ed != educations.end() && !ed->second.empty()) {
      const std::vector<Education>& all = ed->second;
      const Education& latest = all.back();
      // The level is judged on the latest row in both passes, even where a leaver's older row
      // would fit.
      if (level_on && !between(latest.level, c.egi_kod1, c.egi_kod2)) continue;
      if (!leavers) {
        if ((school_on && !name_begins(latest.school, c.oku_adi)) ||
            (faculty_on && !name_begins(latest.faculty, c.fak_adi)) ||
            (department_on && !name_begins(latest.department, c.bol_adi)))
          continue;
        shown = &latest;
      } else {
        // Takes the member to compare as a pointer, so one search serves the three names. Each
        // name may be met by a different row: the school by one, the faculty by another.
        auto any = [&all](auto member, const QString& typed) {
          for (const Education& e : all)
            if (name_begins(e.*member, typed)) return true;
          return false;
        };
        if ((school_on && !any(&Education::school, c.oku_adi)) ||
            (faculty_on && !any(&Education::faculty, c.fak_adi)) ||
            (department_on && !any(&Education::department, c.bol_adi)))
          continue;
        // Goes from the latest row back to the first that meets at least one name. A blank typed
        // name matches at once, so an older row can be shown only when all three names are typed.
        for (auto it = all.rbegin(); it != all.rend() && !shown; ++it)
          if (name_begins(it->school, c.oku_adi) || name_begins(it->faculty, c.fak_adi) ||
              name_begins(it->department, c.bol_adi))
            shown = &*it;
      }
    }
    const bool military = !p.is_null(F_SIC);
    // The test needs both bounds non-zero. Once it is on, a person without a military record is
    // left out, whereas a missing identity lets a person pass.
    if (c.ask_kod1 != 0 && c.ask_kod2 != 0 && (!military || !between(p.int_at(F_ASK_KOD), c.ask_kod1, c.ask_kod2)))
      continue;
    // Stays invalid when no certificate is in force; both the choice below and field 71 depend on
    // that.
    QDate signature;
    if (!leavers) {
      auto s = signatures.find(sic);
      if (s != signatures.end()) signature = s->second;
      if (c.se14 == 2 && !signature.isValid()) continue;
      if (c.se14 == 3 && signature.isValid()) continue;
    }

    ListingRow r;
    // Gives the fields that have a width an empty text, so those skipped later are still present.
    // Fields 1 and 2 are set right after this.
    for (int f = 3; f <= listing_fields; ++f)
      if (listing_column(f).width > 0) r[f] = QString();
    r[1] = sic;
    // Field 2 tells the passes apart: 1 for working staff, 2 for leavers.
    r[2] = leavers ? 2 : 1;
    if (identity) {
      r[3] = copy(N_EME_NUM, 3);
      r[4] = copy(N_TC_NUM, 4);
      r[5] = copy(N_INT_ADR, 5);
      r[6] = copy(N_PER_ADI, 6);
      r[7] = copy(N_SOY_ADI, 7);
      r[8] = copy(N_EV_TEL, 8);
      // Series and number are joined before the cut, so the width applies to the whole text with
      // its dash.
      r[9] = copy(N_IS_TEL, 9);
      // A zero is not written; the field keeps its empty text.
      if (p.int_at(N_SAK_DUR) != 0) r[10] = num(N_SAK_DUR);
      r[11] = copy(N_ANA_ADI, 11);
      r[12] = copy(N_BAB_ADI, 12);
      r[13] = (ctext(p, N_NUF_SER) + '-' + ctext(p, N_NUF_NUM)).left(width(13));
      if (p.int_at(N_CILT_NO) != 0) r[14] = num(N_CILT_NO);
      r[15] = copy(N_SIR_NUM, 15);
      r[16] = copy(N_AIL_NUM, 16);
      r[17] = names.code_text(9, int(p.int_at(N_CIN_KOD))).left(width(17));
      r[18] = names.code_text(8, int(p.int_at(N_MED_KOD))).left(width(18));
      r[19] = names.code_text(6, int(p.int_at(N_KAN_KOD))).left(width(19));
      r[20] = copy(N_DOG_YER, 20);
      r[21] = listing_date(p.date_at(N_DOG_TAR));
      r[22] = copy(N_NUF_IL, 22);
      r[23] = copy(N_NUF_ILC, 23);
      r[24] = copy(N_MAH_KOY, 24);
      r[25] = listing_date(p.date_at(N_VER_TAR));
      r[57] = copy(N_CEP_TLF, 57);
      r[72] = copy(N_ADR1, 72);
      r[73] = copy(N_ADR2, 73);
      r[74] = copy(N_EV_IL, 74);
      // The account number is filled in only for a user with that permission; otherwise field 77
      // keeps its starting value.
      if (user.iban) r[77] = copy(N_IBN_NUM, 77);
    }
    const qint64 kad_der = p.int_at(P_KAD_DER);
    // The degree is stored twice, as text here and as a number in field 69.
    r[26] = QString::number(kad_der);
    // The order sets the field: P_UNI_TAR goes to 27 and P_UNV_TAR, the sixth, to 32.
    const int dates[] = {P_UNI_TAR, P_MEM_TAR, P_SON_TAR, P_ASA_TAR, P_KAD_TAR, P_UNV_TAR};
    for (int i = 0; i < 6; ++i) r[27 + i] = listing_date(p.date_at(dates[i]));
    r[33] = degree_step(p.int_at(P_EME_DER), p.int_at(P_EME_KAD));
    r[34] = listing_date(p.date_at(P_EME_TAR));
    r[35] = num(P_EME_GOS);
    r[36] = degree_step(p.int_at(P_KAZ_DER), p.int_at(P_KAZ_KAD));
    r[37] = listing_date(p.date_at(P_KAZ_TAR));
    r[38] = num(P_KHA_GOS);
    r[39] = degree_step(p.int_at(P_ODE_DER), p.int_at(P_ODE_KAD));
    r[40] = listing_date(p.date_at(P_ODE_TAR));
    // The cadre and duty places (unit, sub-unit, department, title), each code read once.
    const int codes[] = {P_KAD_ANA, P_KAD_ALT, P_KAD_ABD, P_KAD_UNV, P_GOR_ANA, P_GOR_ALT, P_GOR_ABD, P_GOR_UNV};
    // Places 0 to 3 hold the cadre codes and 4 to 7 the duty codes; the names below and fields 61
    // to 68 both use this order.
    qint64 code[8];
    for (int i = 0; i < 8; ++i) code[i] = p.int_at(codes[i]);
    // Start 0 fills fields 41 to 44 from the cadre codes, start 4 fills 45 to 48 from the duty
    // codes.
    for (int at : {0, 4}) {
      const int ana = int(code[at]), alt = int(code[at + 1]), abd = int(code[at + 2]);
      const int field = at == 0 ? 41 : 45;
      const frame::UnitNames& u = units.of(ana, alt, abd);
      r[field] = u.main.left(40);
      // With code 0 there is no sub-unit, so the name is left empty whatever the lookup returned;
      // the department follows the same rule.
      r[field + 1] = alt ? u.sub.left(40) : QString();
      r[field + 2] = abd ? u.department.left(40) : QString();
      r[field + 3] = names.title_name(int(code[at + 3])).left(40);
    }
    if (military) {
      r[49] = names.code_text(12, int(p.int_at(F_ASK_KOD))).left(width(49));
      r[50] = listing_date(p.date_at(F_BAS_TAR));
      r[51] = listing_date(p.date_at(F_BIT_TAR));
    }
    // For leavers this may be an older row than the one whose level was tested.
    if (shown) {
      r[52] = names.code_text(2, int(shown->level)).left(width(52));
      r[53] = shown->school.left(40);
      r[54] = shown->faculty.left(40);
      r[55] = shown->department.left(40);
      r[56] = listing_date(shown->graduated);
    }
    r[58] = copy(P_MEC_HIZ, 58);
    r[59] = copy(P_BAS_NED, 59);
    r[60] = ctext(p, U_SIN_ADI).left(width(60));
    // The bare codes stand beside the names, so field 61 is the cadre main unit and field 68 the
    // duty title.
    for (int i = 0; i < 8; ++i) r[61 + i] = code[i];
    r[69] = kad_der;
    // Marks the pass a second time with other values: 1 for working staff, 0 for leavers.
    r[70] = leavers ? 0 : 1;
    if (!leavers && signature.isValid()) r[71] = listing_date(signature);
    if (leavers) {
      // A leaver without a leaving record is still listed, only without day and reason.
      auto l = leavings.find(sic);
      if (l != leavings.end()) {
        r[75] = listing_date(l->second.day);
        r[76] = names.code_text(20, int(l->second.reason)).left(width(76));
      }
    }
    rows.push_back(std::move(r));
    // Called after each accepted row with the whole vector, which in the second pass already
    // includes the working staff. An empty callback is skipped.
    if (progress) progress(rows);
  }
  // The normal end becomes 0, so callers can treat a non-zero result as a failure.
  return st == db::status::end_of_data ? 0 : st;
}

}  // namespace

// Empties the vector before collecting, so rows of an earlier search do not remain even if this
// read fails.
int collect_working_staff(db::Database& db, const frame::CodeLists* lists, const ListingConditions& c,
                          const ListingUser& user, const QDate& today, std::vector<ListingRow>& rows,
                          const ListingProgress& progress) {
  rows.clear();
  return collect(db, lists, c, user, today, rows, progress, false);
}

// Adds behind the rows already there; called alone, it needs the caller to clear the vector.
int collect_leavers(db::Database& db, const frame::CodeLists* lists, const ListingConditions& c,
                    const ListingUser& user, const QDate& today, std::vector<ListingRow>& rows,
                    const ListingProgress& progress) {
  return collect(db, lists, c, user, today, rows, progress, true);
}

// The leavers follow the working staff in the same vector. They are left out when the first pass
// fails, whose status is then returned, or when se12 is set.
int search_listing(db::Database& db, const frame::CodeLists* lists, const ListingConditions& c,
                   const ListingUser& user, const QDate& today, std::vector<ListingRow>& rows,
                   const ListingProgress& progress) {
  const int code = collect_working_staff(db, lists, c, user, today, rows, progress);
  if (code != 0 || c.se12) return code;
  return collect_leavers(db, lists, c, user, today, rows, progress);
}

}  // namespace exchange
