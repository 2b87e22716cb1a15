/*
 * Builds the two administrative promotion lists. read_cadres fetches the cadre rows of the chosen
 * units and titles in one statement and sorts them; each row then goes through the rules of the
 * list, and compose joins each result with the person's name, title and unit. The month list adds
 * the current tracks and passes its rows through add_admin_month_row, whose name style depends on
 * the row before, so rows have to be appended in sorted order.
 */
#include "promotions/admin_list.h"

#include <algorithm>

#include "frame/lookups.h"

namespace promotions {

namespace {

// One cadre row as read. The order array is the sort key, compared from the left, and its second
// and third values also find the unit's name in compose.
struct Read {
  std::array<qint64, 5> order;  // ANA_HX, KAD_ANA, KAD_ALT, KAD_ABD, SIC_NUM
  AdminCadre cadre;
  int title = 0;
  bool has_identity = false;
  QString first_name, surname;
};

// The columns of a cadre row, in the order the statement sends them.
const QStringList cadre_columns = {
    "p.sic_num", "p.kad_unv", "p.kad_der", "p.kad_ana", "p.trf_lst", "p.son_tar", "p.eme_der", "p.eme_kad",
    "p.eme_tar", "p.kaz_der", "p.kaz_kad", "p.kaz_tar", "p.ode_der", "p.ode_kad", "p.ode_tar", "p.mem_tar",
    "n.sic_num", "n.per_adi", "n.soy_adi", "h.ana_hx",  "p.kad_alt", "p.kad_abd"};

// The cadre rows of the selection in list order, read in one statement; the program
// sorts them, which both engines' plans make cheaper than a sort by the server. The
// columns cross as the wire carries them best: some ten thousand rows of twenty-two
// numbers and dates cost more to convert one by one than to read.
std::vector<Read> read_cadres(db::Database& db, const AdminBuildParams& p, bool listed_only, int* code, QString* error) {
  // The join to pnk is a left one, so a cadre without an identity record still comes through and
  // is known by its null n.sic_num. With :all at 1 the trf_lst test lets every row pass.
  db::Cursor c = db.query(QStringLiteral(
      "SELECT %1 "
      "FROM fhiz h JOIN fpkad p ON p.kad_ana = h.ana_h LEFT JOIN pnk n ON n.sic_num = p.sic_num "
      "WHERE h.ana_h >= :fak1 AND h.ana_h <= :fak2 AND h.alt_h = 0 AND h.abd_h = 0 "
      "AND p.kad_unv >= :unv1 AND p.kad_unv <= :unv2 AND (p.trf_lst <> 0 OR :all = 1)").arg(db::wire_columns(db, cadre_columns)),
      {{":fak1", p.FAK1}, {":fak2", p.FAK2}, {":unv1", p.UNV1}, {":unv2", p.UNV2}, {":all", listed_only ? 0 : 1}});
  std::vector<Read> out;
  db::WireRow w(db, int(cadre_columns.size()));
  // Takes three neighbouring columns as degree, step and date: track(6) reads eme_der, eme_kad and
  // eme_tar. Moving a name in cadre_columns means changing the positions used below.
  auto track = [&w](int at) { return Track{int(w.number(at)), int(w.number(at + 1)), w.date(at + 2)}; };
  auto name = [&w](int at) { return db::text_value(QVariant(w.text(at)), 45); };
  int st;
  while ((st = c.next()) == db::status::ok) {
    w.read(c, 0);
    Read r;
    AdminCadre& t = r.cadre;
    t.sic_num = w.number(0);
    t.post_degree = int(w.number(2));
    t.trf_lst = w.real(4);
    t.son_tar = w.date(5);
    t.em = track(6);
    t.kha = track(9);
    t.ga = track(12);
    t.mem_tar = w.date(15);
    r.has_identity = !w.empty(16);
    if (r.has_identity) {
      r.first_name = name(17);
      r.surname = name(18);
    }
    r.title = int(w.number(1));
    r.order = {w.number(19), w.number(3), w.number(20), w.number(21), t.sic_num};
    out.push_back(std::move(r));
  }
  std::sort(out.begin(), out.end(), [](const Read& a, const Read& b) { return a.order < b.order; });
  // Reaching the end counts as success. After another status the rows read so far are still
  // returned, so the caller has to look at the code.
  const int result = st == db::status::end_of_data ? db::status::ok : st;
  if (code) *code = result;
  if (error) *error = result ? db.driver_text() : QString();
  return out;
}

PromotionRow compose(const Read& r, const AdminRuleRow& rule, ListNames& names) {
  PromotionRow row;
  row.SIC_NUM = r.cadre.sic_num;
  row.UNVAN = names.title(r.title);
  row.AD_SOY = r.has_identity ? frame::person_full_name(r.first_name, r.surname).left(45) : QStringLiteral("---");
  row.DER = r.cadre.post_degree;
  const int ana = int(r.order[1]);
  row.BIRIM = names.unit_of_lists(ana, int(r.order[2]));
  row.ANA_H = int(r.order[1]);
  row.ODE1 = rule.ode1;
  row.KAZ1 = rule.kaz1;
  row.EME1 = rule.eme1;
  row.ODE2 = rule.ode2;
  row.KAZ2 = rule.kaz2;
  row.EME2 = rule.eme2;
  row.TAR = rule.tar;
  return row;
}

}  // namespace

std::vector<PromotionRow> build_admin_promotion_list(db::Database& db, const frame::CodeLists* lists,
                                                     const AdminBuildParams& params, const RowsAdded& row_added,
                                                     int* code, QString* error, qint64* read) {
  ListNames names(db, lists);
  std::vector<PromotionRow> out;
  const std::vector<Read> cadres = read_cadres(db, params, params.options.TRF, code, error);
  // Counts the cadre rows read, before the rules drop those not due.
  if (read) *read = qint64(cadres.size());
  for (const Read& r : cadres)
    for (const AdminRuleRow& rule : admin_period_rows(r.cadre, params.period, params.options, params.today)) {
      out.push_back(compose(r, rule, names));
      if (row_added) row_added(out);
    }
  return out;
}

void add_admin_month_row(std::vector<PromotionRow>& list, PromotionRow row) {
  // The name style flips between 1 and 2 when the person changes: numbers 10, 10, 12, 15 give 1,
  // 1, 2, 1.
  if (list.empty()) row.STY1 = 1;
  else row.STY1 = list.back().SIC_NUM == row.SIC_NUM ? list.back().STY1 : 3 - list.back().STY1;
  // 2 marks a text the promotion changes, 1 one that stays.
  row.STY2 = row.ODE2 != row.ODE1 ? 2 : 1;
  row.STY3 = row.KAZ2 != row.KAZ1 ? 2 : 1;
  row.STY4 = row.EME2 != row.EME1 ? 2 : 1;
  list.push_back(std::move(row));
}

std::vector<PromotionRow> build_admin_month_list(db::Database& db, const frame::CodeLists* lists,
                                                 const AdminBuildParams& params, const RowsAdded& row_added,
                                                 int* code, QString* error, qint64* read) {
  ListNames names(db, lists);
  std::vector<PromotionRow> out;
  const std::vector<Read> cadres = read_cadres(db, params, true, code, error);
  if (read) *read = qint64(cadres.size());
  for (const Read& r : cadres)
    for (const AdminRuleRow& rule : admin_month_rows(r.cadre, params.month, params.today)) {
      PromotionRow row = compose(r, rule, names);
      const AdminCadre& c = r.cadre;
      // These come from the cadre as read, whereas ODE1 and KAZ1 can already be the advanced texts
      // in a person's second row.
      row.ODE = degree_step_text(c.ga.degree, c.ga.step);
      row.KAZ = degree_step_text(c.kha.degree, c.kha.step);
      row.EME = degree_step_text(c.em.degree, c.em.step);
      row.ODE_TAR = c.ga.date;
      row.KAZ_TAR = c.kha.date;
      row.EME_TAR = c.em.date;
      add_admin_month_row(out, std::move(row));
      if (row_added) row_added(out);
    }
  return out;
}

}  // namespace promotions
