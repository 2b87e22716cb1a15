#include "frame/service_totals.h"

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
  if (!p.cadre) sum_debt_service(t, p.debts);  // seniority sums them itself for active staff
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

InsurancePeriod insurance_of(const schema::Fsb& r) {
  InsurancePeriod p;
  p.kur_kod = double(r.KUR_KOD);
  p.gun_top = double(r.GUN_TOP);
  p.gun = double(r.GUN);
  p.ay = double(r.AY);
  p.yil = double(r.YIL);
  p.y18 = double(r.Y18);
  p.aogs = double(r.AOGS);
  p.g75 = double(r.G75);
  p.m4b = double(r.M4B);
  p.kiddkt = double(r.KIDDKT);
  return p;
}
DebtPeriod debt_of(const schema::Fborc& r) { return {int(r.BOR_KOD), int(r.GUN), int(r.AY), int(r.YIL)}; }
LeavePeriod leave_of(const schema::Fizin& r) { return {r.BAS_TAR, r.BIT_TAR, int(r.IZI_KOD)}; }
ResignationGap gap_of(const schema::Fist& r) { return {double(r.GUN), double(r.AY), double(r.YIL)}; }
MilitaryRecord military_of(const schema::Fask& r) { return {int(r.ASK_KOD), r.BAS_TAR, r.BIT_TAR}; }
CadreEntry cadre_of(const schema::Fpkad& r) {
  return {r.MEM_TAR, int(r.SIG_GUN), int(r.SIG_AY), int(r.SIG_YIL)};
}

// Reads every row of a register (or one person's) and hands each to `put`.
template <class Row, class Put>
int each_row(db::Database& db, const QString& tail, const db::Binds& binds, Put put) {
  // Nothing else is sent while the rows come.
  db::Cursor c = db.stream_select(Row::def(), tail, binds);
  Row r;
  int st;
  while ((st = c.next(r)) == db::status::ok) put(r);
  return st == db::status::end_of_data ? db::status::ok : st;
}

template <class Fill>
int read_registers(db::Database& db, const QString& tail, const db::Binds& binds, Fill&& person) {
  int st = each_row<schema::Fpkad>(db, tail, binds, [&](const schema::Fpkad& r) { person(r.SIC_NUM).cadre = cadre_of(r); });
  int s2 = each_row<schema::Fsb>(db, tail, binds, [&](const schema::Fsb& r) { person(r.SIC_NUM).insurance.push_back(insurance_of(r)); });
  int s3 = each_row<schema::Fborc>(db, tail, binds, [&](const schema::Fborc& r) { person(r.SIC_NUM).debts.push_back(debt_of(r)); });
  int s4 = each_row<schema::Fizin>(db, tail, binds, [&](const schema::Fizin& r) { person(r.SIC_NUM).leaves.push_back(leave_of(r)); });
  int s5 = each_row<schema::Fist>(db, tail, binds, [&](const schema::Fist& r) { person(r.SIC_NUM).gaps.push_back(gap_of(r)); });
  int s6 = each_row<schema::Fask>(db, tail, binds, [&](const schema::Fask& r) { person(r.SIC_NUM).military = military_of(r); });
  for (int s : {s2, s3, s4, s5, s6})
    if (st == db::status::ok) st = s;
  return st;
}

}  // namespace

PersonPeriods read_person_periods(db::Database& db, qint64 sic_num, int* code) {
  PersonPeriods p;
  int st = read_registers(db, QStringLiteral("WHERE SIC_NUM = :s"), {{QStringLiteral(":s"), sic_num}},
                          [&](qint64) -> PersonPeriods& { return p; });
  if (code) *code = st;
  return p;
}

ServiceTotals service_totals(db::Database& db, qint64 sic_num, const QDate& today, int* code) {
  PersonPeriods p = read_person_periods(db, sic_num, code);
  return combined_service_totals(p, excluded_military_codes(db), today);
}

std::map<qint64, PersonPeriods> read_all_periods(db::Database& db, int* code) {
  std::map<qint64, PersonPeriods> all;
  int st = read_registers(db, QString(), {}, [&](qint64 sic) -> PersonPeriods& { return all[sic]; });
  if (code) *code = st;
  return all;
}

}  // namespace frame
