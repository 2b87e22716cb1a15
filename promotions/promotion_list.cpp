/*
 * Builds the monthly promotion list from the cadre records and keeps saved copies of it in two
 * tables. The builder reads the joined rows through one cursor, puts each through the promotion
 * rule, sorts those that pass and only then looks up names and fills the display rows. Saving
 * deletes the rows of a key and inserts the new ones in one transaction; loading selects by the
 * same key. A saved month takes each registry number once, so duplicates must be dropped before a
 * save. Columns are addressed by position, which ties the code to the SELECT text and to the table
 * definitions.
 */
#include "promotions/promotion_list.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>

#include "frame/lookups.h"
#include "promotions/list_names.h"
#include "schema/catalogue.h"

namespace promotions {

// One list for the whole program, made on the first call. The reference stays valid, but its
// contents change whenever a screen that uses it opens, builds or edits.
std::vector<PromotionRow>& DERTERQUE() {
  static std::vector<PromotionRow> queue;
  return queue;
}

std::vector<PromotionRow>& ADTQ2() {
  static std::vector<PromotionRow> queue;
  return queue;
}

namespace {

const db::TableDef& table_of(SavedList which) {
  return which == SavedList::academic ? schema::Fatl::def() : schema::Fitl::def();
}

// The list row as a row of fatl; fitl takes its first 13 columns.
QVariantList saved_values(qint64 key, const PromotionRow& r, int columns) {
  schema::Fatl f;
  f.AYYIL = key;
  // The number is stored as text; read_monthly_promotion_list trims it and parses it back.
  f.SIC_NUM = QString::number(r.SIC_NUM);
  f.AD_SOY = r.AD_SOY;
  f.UNVAN = r.UNVAN;
  f.BIRIM = r.BIRIM;
  f.DER = r.DER;
  f.ODE1 = r.ODE1;
  f.KAZ1 = r.KAZ1;
  f.EME1 = r.EME1;
  f.ODE2 = r.ODE2;
  f.KAZ2 = r.KAZ2;
  f.EME2 = r.EME2;
  f.TAR = r.TAR;
  f.EME_GOS = r.EME_GOS;
  f.KHA_GOS = r.KHA_GOS;
  f.ODE_GOS = r.ODE_GOS;
  f.EME_GOS2 = r.EME_GOS2;
  f.KHA_GOS2 = r.KHA_GOS2;
  f.ODE_GOS2 = r.ODE_GOS2;
  QVariantList v = f.record().values;
  // The values meet the table's columns by position in insert_rows, so both must keep one order.
  // For fitl the cut drops the six indicators, which follow TAR.
  return v.mid(0, columns);
}

// Rows to one INSERT: well below the bound values either engine takes in a statement.
constexpr int rows_per_insert = 250;

// Writes the rows in batches: 600 rows make statements of 250, 250 and 100. No rows make no
// statement and count as success, which lets an empty list clear a month. A failing batch ends the
// work with the earlier ones already written, so the caller must roll back.
int insert_rows(db::Database& db, SavedList which, qint64 key, const std::vector<PromotionRow>& rows) {
  const db::TableDef& t = table_of(which);
  const int columns = int(t.columns.size());
  QStringList names;
  for (const auto& c : t.columns) names << c.name;
  const QString head = QStringLiteral("INSERT INTO ") + db.table_ref(t) + QStringLiteral(" (") +
                       names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ");
  for (size_t from = 0; from < rows.size(); from += rows_per_insert) {
    const size_t to = std::min(rows.size(), from + rows_per_insert);
    QStringList tuples;
    db::Binds binds;
    binds.reserve((to - from) * size_t(columns));
    for (size_t i = from; i < to; ++i) {
      const QVariantList values = saved_values(key, rows[i], columns);
      QStringList phs;
      for (int c = 0; c < columns; ++c) {
        // The names count from the start of the batch, so each statement begins at :r0c0 again:
        // row 251 of the list, in the batch from 250, binds its third column as :r1c2.
        const QString ph = QStringLiteral(":r%1c%2").arg(i - from).arg(c);
        phs << ph;
        const db::ColumnDef& col = t.columns[size_t(c)];
        binds.emplace_back(ph, db::Database::from_engine(col.type, col.length, values.value(c)));
      }
      tuples << QLatin1Char('(') + phs.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    if (int st = db.exec(head + tuples.join(QStringLiteral(", ")), binds)) return st;
  }
  return db::status::ok;
}

}  // namespace

std::vector<PromotionRow> build_monthly_promotion_list(db::Database& db, const frame::CodeLists* lists,
                                                       const BuildParams& params,
                                                       const std::function<void(const std::vector<PromotionRow>&)>& row_added,
                                                       int* code, QString* error, qint64* read) {
  std::vector<PromotionRow> out;
  ListNames names(db, lists);
  const RuleParams rule{params.period, params.TER_AY, params.switches};
  // The main units of this university with their staff in the ranges. The order (unit
  // display order, the cadre unit triple, then the registry number: one order on both
  // engines) is made here rather than by the server, which sorts the joined rows far
  // slower than the program sorts the few numbers of each.
  db::Cursor c = db.query(QStringLiteral(
      "SELECT p.sic_num, p.kad_unv, p.kad_der, p.kad_ana, p.trf_lst, p.son_tar, p.eme_der, p.eme_kad, p.eme_tar, "
      "p.kaz_der, p.kaz_kad, p.kaz_tar, p.ode_der, p.ode_kad, p.ode_tar, n.sic_num, n.per_adi, n.soy_adi, "
      "h.ana_hx, p.kad_alt, p.kad_abd, p.ode_gos, p.kha_gos, p.eme_gos "
      "FROM fhiz h JOIN fpkad p ON p.kad_ana = h.ana_h LEFT JOIN pnk n ON n.sic_num = p.sic_num "
      "WHERE h.ana_h >= :fak1 AND h.ana_h <= :fak2 AND h.uni = 1 AND h.alt_h = 0 AND h.abd_h = 0 "
      "AND p.kad_unv >= :unv1 AND p.kad_unv <= :unv2 AND p.trf_lst <> 0"),
      {{":fak1", params.FAK1}, {":fak2", params.FAK2}, {":unv1", params.UNV1}, {":unv2", params.UNV2}});
  // A row that passed the rule, held until all are read and sorted. The push_back below fills it
  // by position, so its members must keep this order.
  struct Due {
    std::array<qint64, 5> order;  // ANA_HX, KAD_ANA, KAD_ALT, KAD_ABD, SIC_NUM
    RuleRow rule;
    int title, post_degree;
    bool has_identity;
    QString first_name, surname;
    std::array<double, 3> indicators;  // ODE_GOS, KHA_GOS, EME_GOS
  };
  std::vector<Due> due;
  int st;
  qint64 seen = 0;
  while ((st = c.next()) == db::status::ok) {
    // Counted before the rule is applied, so the number handed back through `read` includes rows
    // that do not get into the list.
    ++seen;
    CadreTracks t;
    t.sic_num = c.int_at(0);
    t.post_degree = int(c.int_at(2));
    t.trf_lst = c.real_at(4);
    t.son_tar = c.date_at(5);
    // Columns 6 to 14 of the SELECT: eme, then kaz, then ode, three each.
    read_tracks(c, 6, t.em, t.kha, t.ga);
    std::optional<RuleRow> r = apply_rule(t, rule);
    if (!r) continue;
    // The LEFT JOIN keeps a cadre row without an identity record; its registry number from pnk is
    // then null and the name is shown as "---".
    const bool has_identity = !c.is_null(15);
    due.push_back({{c.int_at(18), c.int_at(3), c.int_at(19), c.int_at(20), t.sic_num},
                   std::move(*r),
                   int(c.int_at(1)),
                   t.post_degree,
                   has_identity,
                   has_identity ? c.text_at(16, 45) : QString(),
                   has_identity ? c.text_at(17, 45) : QString(),
                   {c.real_at(21), c.real_at(22), c.real_at(23)}});
  }
  // Arrays compare from the first element on, so {5, 12, 0, 0, 900} comes before {5, 12, 3, 0,
  // 100}: the registry number decides only within one cadre unit.
  std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.order < b.order; });
  out.reserve(due.size());
  for (const Due& d : due) {
    PromotionRow row;
    // The sort key doubles as storage: element 4 is the registry number, and element 1, used for
    // BIRIM below, the main unit.
    row.SIC_NUM = d.order[4];
    row.UNVAN = names.title(d.title);
    row.AD_SOY = d.has_identity ? frame::person_full_name(d.first_name, d.surname).left(45) : QStringLiteral("---");
    row.DER = d.post_degree;
    row.ODE1 = d.rule.ode1;
    row.KAZ1 = d.rule.kaz1;
    row.EME1 = d.rule.eme1;
    row.ODE2 = d.rule.ode2;
    row.KAZ2 = d.rule.kaz2;
    row.EME2 = d.rule.eme2;
    row.TAR = d.rule.tar;
    row.BIRIM = names.unit(int(d.order[1]));
    if (params.indicators) {
      row.ODE_GOS = d.indicators[0];
      row.KHA_GOS = d.indicators[1];
      row.EME_GOS = d.indicators[2];
    }
    out.push_back(std::move(row));
    // Reading and sorting are over by now, so a caller showing the rows so far sees them in their
    // final order.
    if (row_added) row_added(out);
  }
  if (read) *read = seen;
  // Running out of rows is the normal end and becomes ok; any other status is a failure and is
  // passed on.
  const int result = st == db::status::end_of_data ? db::status::ok : st;
  if (code) *code = result;
  if (error) *error = result ? db.driver_text() : QString();
  return out;
}

void read_tracks(const db::Cursor& c, int from, Track& em, Track& kha, Track& ga) {
  Track* tracks[] = {&em, &kha, &ga};
  // With `from` = 6, i = 1 takes columns 9, 10 and 11.
  for (int i = 0; i < 3; ++i)
    *tracks[i] = {int(c.int_at(from + 3 * i)), int(c.int_at(from + 3 * i + 1)), c.date_at(from + 3 * i + 2)};
}

// A number is reported at its second appearance and `told` holds back the later ones, so {7, 5, 5,
// 7, 7} gives {5, 7}.
std::vector<qint64> repeated_registry_numbers(const std::vector<PromotionRow>& rows) {
  std::set<qint64> seen, told;
  std::vector<qint64> out;
  for (const PromotionRow& r : rows)
    if (!seen.insert(r.SIC_NUM).second && told.insert(r.SIC_NUM).second) out.push_back(r.SIC_NUM);
  return out;
}

// Keeps the order of the list: of the numbers {7, 5, 7} the first two rows remain.
std::vector<PromotionRow> first_of_each(const std::vector<PromotionRow>& rows) {
  std::set<qint64> seen;
  std::vector<PromotionRow> out;
  for (const PromotionRow& r : rows)
    if (seen.insert(r.SIC_NUM).second) out.push_back(r);
  return out;
}

int saved_row_count(db::Database& db, SavedList which, qint64 key) {
  return db.value(QStringLiteral("SELECT COUNT(*) FROM ") + db.table_ref(table_of(which)) +
                      QStringLiteral(" WHERE ayyil = :k"),
                  {{":k", key}})
      .toInt();
}

int store_monthly_promotion_list(db::Database& db, SavedList which, qint64 key, const std::vector<PromotionRow>& rows) {
  db::Transaction unit(db, 1, db::Transaction::all_or_nothing);
  // When the transaction did not start, nothing has been touched and there is nothing to roll
  // back.
  if (int st = unit.status()) return st;
  if (int st = db.exec(QStringLiteral("DELETE FROM ") + db.table_ref(table_of(which)) + QStringLiteral(" WHERE ayyil = :k"),
                       {{":k", key}})) {
    unit.rollback();
    return st;
  }
  // The rollback also brings back the rows deleted just above.
  if (int st = insert_rows(db, which, key, rows)) {
    unit.rollback();
    return st;
  }
  // A failing commit is reported to the caller like a failing statement.
  return unit.commit();
}

std::vector<PromotionRow> read_monthly_promotion_list(db::Database& db, SavedList which, qint64 key, int* code) {
  std::vector<PromotionRow> out;
  db::Cursor c = db.select(table_of(which), QStringLiteral("WHERE ayyil = :k"), {{":k", key}});
  int st;
  while ((st = c.next()) == db::status::ok) {
    PromotionRow r;
    // Column 0 is the key, so the row's fields start at 1. Parsing the text to a number makes the
    // sort below numeric: 900 comes before 1000, which text order would reverse.
    r.SIC_NUM = c.text_at(1, 9).trimmed().toLongLong();
    r.AD_SOY = c.text_at(2, 45);
    r.UNVAN = c.text_at(3, 45).left(30);
    r.BIRIM = c.text_at(4, 45).left(30);
    r.DER = int(c.int_at(5));
    r.ODE1 = c.text_at(6, 4);
    r.KAZ1 = c.text_at(7, 4);
    r.EME1 = c.text_at(8, 4);
    r.ODE2 = c.text_at(9, 4);
    r.KAZ2 = c.text_at(10, 4);
    r.EME2 = c.text_at(11, 4);
    r.TAR = c.date_at(12);
    // fitl ends at column 12, so its rows keep indicators of 0.
    if (which == SavedList::academic) {
      r.EME_GOS = c.real_at(13);
      r.KHA_GOS = c.real_at(14);
      r.ODE_GOS = c.real_at(15);
      r.EME_GOS2 = c.real_at(16);
      r.KHA_GOS2 = c.real_at(17);
      r.ODE_GOS2 = c.real_at(18);
    }
    out.push_back(std::move(r));
  }
  // The key makes the numbers of a month distinct.
  std::sort(out.begin(), out.end(), [](const PromotionRow& a, const PromotionRow& b) { return a.SIC_NUM < b.SIC_NUM; });
  // After a failure the rows read so far are still returned, and only the code tells that they are
  // incomplete.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

}  // namespace promotions
