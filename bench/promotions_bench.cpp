// The monthly step-promotion list over every academic title and unit beside the
// cheapest fetch of the same cadre rows with the names.
#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "promotions/admin_list.h"
#include "promotions/promotion_list.h"

namespace {

// The title range of the academic list: the login's academic titles, first to last.
std::pair<int, int> academic_titles(const frame::CodeLists& lists) {
  // Zero serves as "nothing found yet", which works because code 0 is skipped in the loop. A list
  // without other codes gives the range 0 to 0.
  int low = 0, high = 0;
  for (int i = 0; i < lists.UNVQ.size(); ++i)
    if (const int k = int(lists.UNVQ.number(i, QStringLiteral("KOD")))) {
      // The first code replaces the zero outright, since std::min would otherwise hold low at 0.
      // Codes 0, 110, 105 and 130 take low from 110 to 105 and high to 130.
      low = low ? std::min(low, k) : k;
      high = std::max(high, k);
    }
  return {low, high};
}

// Parameters shared by both academic builds and by the binds of academic_bare, so a change to a
// range here moves both sides together. Period and month follow the current date, so what the
// builds work out can differ from one day to the next.
promotions::BuildParams every_unit(db::Database& db) {
  const frame::CodeLists& lists = *bench::university_clerk(db).code_lists;
  promotions::BuildParams p;
  p.period = promotions::default_period(QDate::currentDate());
  p.FAK1 = 0;
  p.FAK2 = 999;
  // The pair is unpacked in order, lowest title into UNV1 and highest into UNV2.
  std::tie(p.UNV1, p.UNV2) = academic_titles(lists);
  p.TER_AY = QDate::currentDate().month();
  return p;
}

// The cadre rows the build read (the harness holds the two sides to the same rows).
qint64 build(db::Database& db) {
  qint64 read = 0;
  // The row count comes back through the last argument; the value the build itself returns is not
  // used.
  promotions::build_monthly_promotion_list(db, bench::university_clerk(db).code_lists.get(), every_unit(db), {}, nullptr,
                                           nullptr, &read);
  return read;
}

// The fetch of the academic list's rows, with the indicators the approval list adds when `indicators`.
qint64 academic_bare(db::Database& db, bool indicators) {
  const promotions::BuildParams p = every_unit(db);
  // The inner join on fhiz keeps only staff whose main unit has a heading row, with both lower
  // levels 0 and uni = 1. A trf_lst of zero or NULL drops the record. The indicators add three
  // columns and no condition, so both variants fetch the same number of rows. There is no ORDER
  // BY, so the bare time holds no requested sort.
  return bench::bare(db,
                     QStringLiteral("SELECT p.sic_num, p.kad_unv, p.kad_der, p.kad_ana, p.trf_lst, p.son_tar, p.eme_der, "
                                    "p.eme_kad, p.eme_tar, p.kaz_der, p.kaz_kad, p.kaz_tar, p.ode_der, p.ode_kad, p.ode_tar, "
                                    "n.sic_num, n.per_adi, n.soy_adi, h.ana_hx, p.kad_alt, p.kad_abd") +
                         (indicators ? QStringLiteral(", p.ode_gos, p.kha_gos, p.eme_gos") : QString()) +
                         QStringLiteral(" FROM fpkad p JOIN fhiz h ON h.ana_h = p.kad_ana AND h.uni = 1 "
                                        "AND h.alt_h = 0 AND h.abd_h = 0 LEFT JOIN pnk n ON n.sic_num = p.sic_num "
                                        "WHERE p.kad_ana >= :f1 AND p.kad_ana <= :f2 AND p.kad_unv >= :u1 AND p.kad_unv <= :u2 "
                                        "AND p.trf_lst <> 0"),
                     {{":f1", p.FAK1}, {":f2", p.FAK2}, {":u1", p.UNV1}, {":u2", p.UNV2}});
}
qint64 build_bare(db::Database& db) { return academic_bare(db, false); }

qint64 approval_build(db::Database& db) {
  promotions::BuildParams p = every_unit(db);
  // The one difference from build; the selection stays the same, which lets approval_bare reuse
  // the academic statement with three more columns.
  p.indicators = true;
  qint64 read = 0;
  promotions::build_monthly_promotion_list(db, bench::university_clerk(db).code_lists.get(), p, {}, nullptr, nullptr, &read);
  return read;
}
qint64 approval_bare(db::Database& db) { return academic_bare(db, true); }

// The administrative lists over every non-academic title and every main unit.
promotions::AdminBuildParams every_admin_unit() {
  // Fixed title limits, 200 to 9999, where the academic side derives its own from the code lists.
  // The builds and admin_bare all read them from here.
  promotions::AdminBuildParams p;
  p.FAK1 = 0;
  p.FAK2 = 999;
  p.UNV1 = 200;
  p.UNV2 = 9999;
  p.period = promotions::default_period(QDate::currentDate());
  p.month = QDate::currentDate().month();
  return p;
}

qint64 admin_bare(db::Database& db, bool listed_only) {
  const promotions::AdminBuildParams p = every_admin_unit();
  // Unlike the academic statement, this one sets no condition on h.uni, so a main unit counts
  // whatever its uni value. It also fetches mem_tar.
  return bench::bare(db,
                     QStringLiteral("SELECT p.sic_num, p.kad_unv, p.kad_der, p.kad_ana, p.trf_lst, p.son_tar, p.eme_der, "
                                    "p.eme_kad, p.eme_tar, p.kaz_der, p.kaz_kad, p.kaz_tar, p.ode_der, p.ode_kad, p.ode_tar, "
                                    "p.mem_tar, n.sic_num, n.per_adi, n.soy_adi, h.ana_hx, p.kad_alt, p.kad_abd "
                                    "FROM fpkad p JOIN fhiz h ON h.ana_h = p.kad_ana AND h.alt_h = 0 AND h.abd_h = 0 "
                                    "LEFT JOIN pnk n ON n.sic_num = p.sic_num "
                                    "WHERE p.kad_ana >= :f1 AND p.kad_ana <= :f2 AND p.kad_unv >= :u1 AND p.kad_unv <= :u2") +
                         (listed_only ? QStringLiteral(" AND p.trf_lst <> 0") : QString()),
                     {{":f1", p.FAK1}, {":f2", p.FAK2}, {":u1", p.UNV1}, {":u2", p.UNV2}});
}

qint64 idater_build(db::Database& db) {
  qint64 read = 0;
  promotions::build_admin_promotion_list(db, bench::university_clerk(db).code_lists.get(), every_admin_unit(), {}, nullptr,
                                         nullptr, &read);
  return read;
}
// Keeps to records with a nonzero trf_lst. It is the bare side of both administrative pairs, so a
// changed condition shifts both comparisons.
qint64 idater_bare(db::Database& db) { return admin_bare(db, true); }

qint64 xidater_build(db::Database& db) {
  // Takes the same parameters as idater_build and differs in the builder called, so the two
  // timings can be set side by side.
  qint64 read = 0;
  promotions::build_admin_month_list(db, bench::university_clerk(db).code_lists.get(), every_admin_unit(), {}, nullptr,
                                     nullptr, &read);
  return read;
}

// The last two pairs name the same bare function, and the chain stops registering at the first
// pair that returns false.
const bool registered = bench::pair("promotions/akdter_build", build, build_bare) &&
                        bench::pair("promotions/akterlst_build", approval_build, approval_bare) &&
                        bench::pair("promotions/idater_build", idater_build, idater_bare) &&
                        bench::pair("promotions/xidater_build", xidater_build, idater_bare);

}  // namespace
