#include "frame/service_totals.h"

#include <algorithm>

#include "platform/text/day_numbers.h"
#include "schema/catalogue.h"

namespace frame {

ServiceTotals combined_service_totals(const PersonPeriods& p, const QString& excluded, const QDate& today) {
  ServiceTotals t;
  clear_date_difference(t);
  sum_leave_kind6(t, p.leaves);
  sum_insurance_service_days(t, p.insurance);
  military_service_duration(t, p.military, excluded);
  sum_resignation_gaps(t, p.gaps);
  sum_insurance_years_months_days(t, p.insurance);
  compute_seniority(t, p.cadre, p.debts, today);
  // Seniority sums the buy-back itself, but only from a civil-service start.
  if (!p.cadre || text::day_number(p.cadre->mem_tar) == 0) sum_debt_service(t, p.debts);
  sum_insurance_m4b_days(t, p.insurance);
  if (p.cadre) set_gross_service(t, p.cadre->mem_tar, today);
  total_service_duration1(t);
  total_service_duration2(t);
  total_service_duration3(t);
  return t;
}

QString excluded_military_codes(db::Database& db) {
  schema::Kodlar k;
  k.PKOD = 1;
  k.KOD1 = 96;
  k.KOD2 = 7;
  return db.get(k) == db::status::ok ? k.MANA2.left(50) : QString();
}

namespace {

// Only the fields the totals use are read (the cadre row alone has sixty), by position in
// the order listed, each converted as the typed row converts it. The narrowed table keeps
// the register's name, so a failed read names the register as a whole read does.
db::TableDef narrowed(const db::TableDef& t, std::initializer_list<const char*> columns) {
  db::TableDef d;
  d.label = t.label;
  d.name = t.name;
  d.schema = t.schema;
  d.noun = t.noun;
  for (const char* name : columns) d.columns.push_back(*t.column(QLatin1String(name)));
  return d;
}

InsurancePeriod insurance_of(const db::Cursor& c) {
  InsurancePeriod p;
  p.kur_kod = double(c.int_at(1));
  p.gun_top = double(c.int_at(2));
  p.gun = double(c.int_at(3));
  p.ay = double(c.int_at(4));
  p.yil = double(c.int_at(5));
  p.y18 = double(c.int_at(6));
  p.aogs = double(c.int_at(7));
  p.g75 = double(c.int_at(8));
  p.m4b = double(c.int_at(9));
  p.kiddkt = double(c.int_at(10));
  return p;
}
DebtPeriod debt_of(const db::Cursor& c) {
  return {int(c.int_at(1)), int(c.int_at(2)), int(c.int_at(3)), int(c.int_at(4))};
}
LeavePeriod leave_of(const db::Cursor& c) { return {c.date_at(1), c.date_at(2), int(c.int_at(3))}; }
ResignationGap gap_of(const db::Cursor& c) {
  return {double(c.int_at(1)), double(c.int_at(2)), double(c.int_at(3))};
}
MilitaryRecord military_of(const db::Cursor& c) { return {int(c.int_at(1)), c.date_at(2), c.date_at(3)}; }
CadreEntry cadre_of(const db::Cursor& c) {
  return {c.date_at(1), int(c.int_at(2)), int(c.int_at(3)), int(c.int_at(4))};
}

// Reads every row of a register (or one person's) and hands each to `put` with its registry number.
template <class Put>
int each_row(db::Database& db, const db::TableDef& t, const QString& tail, const db::Binds& binds, Put put) {
  // Nothing else is sent while the rows come.
  db::Cursor c = db.stream_select(t, tail, binds);
  int st;
  while ((st = c.next()) == db::status::ok) put(c.int_at(0), c);
  return st == db::status::end_of_data ? db::status::ok : st;
}

struct Reads {
  db::TableDef cadre, insurance, debts, leaves, gaps, military;
};
const Reads& reads() {
  static const Reads r{
      narrowed(schema::Fpkad::def(), {"SIC_NUM", "MEM_TAR", "SIG_GUN", "SIG_AY", "SIG_YIL"}),
      narrowed(schema::Fsb::def(),
               {"SIC_NUM", "KUR_KOD", "GUN_TOP", "GUN", "AY", "YIL", "Y18", "AOGS", "G75", "M4B", "KIDDKT"}),
      narrowed(schema::Fborc::def(), {"SIC_NUM", "BOR_KOD", "GUN", "AY", "YIL"}),
      narrowed(schema::Fizin::def(), {"SIC_NUM", "BAS_TAR", "BIT_TAR", "IZI_KOD"}),
      narrowed(schema::Fist::def(), {"SIC_NUM", "GUN", "AY", "YIL"}),
      narrowed(schema::Fask::def(), {"SIC_NUM", "ASK_KOD", "BAS_TAR", "BIT_TAR"})};
  return r;
}

// The same for a register of many rows per person: a person's run of rows is gathered and
// stored in one go, so each list is allocated once at its size instead of growing row by row.
template <class Item, class Fill, class Make>
int each_list(db::Database& db, const db::TableDef& t, const QString& tail, const db::Binds& binds, Fill& person,
              std::vector<Item> PersonPeriods::*list, Make make) {
  std::vector<Item> run;
  qint64 run_of = 0;
  auto store = [&] {
    if (run.empty()) return;
    std::vector<Item>& to = person(run_of).*list;
    to.insert(to.end(), run.begin(), run.end());
    run.clear();
  };
  const int st = each_row(db, t, tail, binds, [&](qint64 sic, const db::Cursor& c) {
    if (sic != run_of) store();
    run_of = sic;
    run.push_back(make(c));
  });
  store();
  return st;
}

// `cadre_person` takes the cadre register's rows, `person` the others'.
template <class CadreFill, class Fill>
int read_registers(db::Database& db, const QString& tail, const db::Binds& binds, CadreFill&& cadre_person,
                   Fill&& person) {
  const auto& [cadre, insurance, debts, leaves, gaps, military] = reads();
  using C = const db::Cursor&;
  int st = each_row(db, cadre, tail, binds, [&](qint64 sic, C c) { cadre_person(sic).cadre = cadre_of(c); });
  int s2 = each_list(db, insurance, tail, binds, person, &PersonPeriods::insurance, insurance_of);
  int s3 = each_list(db, debts, tail, binds, person, &PersonPeriods::debts, debt_of);
  int s4 = each_list(db, leaves, tail, binds, person, &PersonPeriods::leaves, leave_of);
  int s5 = each_list(db, gaps, tail, binds, person, &PersonPeriods::gaps, gap_of);
  int s6 = each_row(db, military, tail, binds, [&](qint64 sic, C c) { person(sic).military = military_of(c); });
  for (int s : {s2, s3, s4, s5, s6})
    if (st == db::status::ok) st = s;
  return st;
}

}  // namespace

std::vector<const db::TableDef*> period_reads() {
  const Reads& r = reads();
  return {&r.cadre, &r.insurance, &r.debts, &r.leaves, &r.gaps, &r.military};
}

PersonPeriods read_person_periods(db::Database& db, qint64 sic_num, int* code) {
  PersonPeriods p;
  auto one = [&](qint64) -> PersonPeriods& { return p; };
  int st = read_registers(db, QStringLiteral("WHERE SIC_NUM = :s"), {{QStringLiteral(":s"), sic_num}}, one, one);
  if (code) *code = st;
  return p;
}

std::vector<DebtPeriod> read_person_debts(db::Database& db, qint64 sic_num, int* code) {
  PersonPeriods p;
  auto one = [&](qint64) -> PersonPeriods& { return p; };
  const int st = each_list(db, reads().debts, QStringLiteral("WHERE SIC_NUM = :s"), {{QStringLiteral(":s"), sic_num}},
                           one, &PersonPeriods::debts, debt_of);
  if (code) *code = st;
  return std::move(p.debts);
}

ServiceTotals service_totals(db::Database& db, qint64 sic_num, const QDate& today, int* code) {
  PersonPeriods p = read_person_periods(db, sic_num, code);
  return combined_service_totals(p, excluded_military_codes(db), today);
}

namespace {

// The rows the tail chooses of every register, grouped by registry number.
std::map<qint64, PersonPeriods> read_periods(db::Database& db, const QString& tail, const db::Binds& binds, int* code) {
  // The cadre register names nearly everybody: its persons are kept in a flat list in registry
  // order while the other registers are read, and each of their runs of rows finds its person by
  // walking on from the last one's place (the rows come in registry order), or else by a search.
  // Persons found only in the other registers are kept apart; the map is made once at the end.
  using Entry = std::pair<qint64, PersonPeriods>;
  std::vector<Entry> staff;
  std::map<qint64, PersonPeriods> others;
  bool ordered = false;
  size_t at = 0;
  auto cadre_person = [&](qint64 sic) -> PersonPeriods& { return staff.emplace_back(sic, PersonPeriods{}).second; };
  auto order_staff = [&] {
    ordered = true;
    auto by_number = [](const Entry& a, const Entry& b) { return a.first < b.first; };
    if (!std::is_sorted(staff.begin(), staff.end(), by_number)) std::stable_sort(staff.begin(), staff.end(), by_number);
    // A registry number read twice keeps its last row, as one entry per person does.
    auto kept = std::unique(staff.rbegin(), staff.rend(), [](const Entry& a, const Entry& b) { return a.first == b.first; });
    staff.erase(staff.begin(), kept.base());
  };
  auto person = [&](qint64 sic) -> PersonPeriods& {
    if (!ordered) order_staff();
    for (int step = 0; at < staff.size() && staff[at].first < sic && step < 16; ++step) ++at;
    if (at < staff.size() && staff[at].first == sic) return staff[at].second;
    auto it = std::lower_bound(staff.begin(), staff.end(), sic, [](const Entry& e, qint64 n) { return e.first < n; });
    if (it != staff.end() && it->first == sic) {
      at = size_t(it - staff.begin());
      return it->second;
    }
    return others[sic];
  };
  int st = read_registers(db, tail, binds, cadre_person, person);
  if (!ordered) order_staff();
  std::map<qint64, PersonPeriods> all = std::move(others);
  auto hint = all.begin();
  for (Entry& e : staff) {
    while (hint != all.end() && hint->first < e.first) ++hint;
    hint = std::next(all.emplace_hint(hint, e.first, std::move(e.second)));
  }
  if (code) *code = st;
  return all;
}

}  // namespace

std::map<qint64, PersonPeriods> read_all_periods(db::Database& db, int* code) { return read_periods(db, {}, {}, code); }

std::map<qint64, PersonPeriods> read_periods_of(db::Database& db, const std::vector<qint64>& persons, int* code) {
  if (code) *code = db::status::ok;
  if (persons.empty()) return {};
  const QString set = QStringLiteral(":persons");
  return read_periods(db, QStringLiteral("WHERE ") + db.one_of(QStringLiteral("SIC_NUM"), set),
                      {{set, db.number_set(persons)}}, code);
}

}  // namespace frame
