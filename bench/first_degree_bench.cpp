// The first-degree check list over every unit and title and the promotion-date
// control list of its opening period, each beside the cheapest fetch of the same
// cadre rows (and, for the first, the service-record rows its ninth box reads).
#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "promotions/date_control.h"
#include "promotions/first_degree.h"

namespace {

// Shared by the build and the bare read so that both cover one range. The bare statements test
// both bounds inclusively, FAK against kad_ana and UNV against kad_unv, so a code above 999 or
// 9999 would drop out.
promotions::DtdParams every_unit_and_title() {
  promotions::DtdParams p;
  p.FAK1 = 0;
  p.FAK2 = 999;
  p.UNV1 = 0;
  p.UNV2 = 9999;
  return p;
}

// The result is the count that build_dtd writes through its last argument, not the size of the
// list, which is discarded here.
qint64 dtd_build(db::Database& db) {
  qint64 read = 0;
  promotions::build_dtd(db, bench::university_clerk(db).code_lists.get(), every_unit_and_title(), &read);
  return read;
}

qint64 dtd_bare(db::Database& db) {
  const promotions::DtdParams p = every_unit_and_title();
  // The :u pair carries the title bounds and the :f pair the unit bounds; swapping them would
  // still run but select other rows.
  const db::Binds binds{{":u1", p.UNV1}, {":u2", p.UNV2}, {":f1", p.FAK1}, {":f2", p.FAK2}};
  const qint64 rows = bench::bare(
      db,
      QStringLiteral("SELECT p.sic_num, p.kad_unv, p.gor_unv, p.kad_ana, p.kad_alt, p.kad_abd, p.kad_der, p.mem_tar, "
                     "p.ode_der, p.ode_kad, p.ode_tar, p.kaz_der, p.kaz_kad, p.kaz_tar, p.eme_der, p.eme_kad, p.eme_tar, "
                     "n.sic_num, n.per_adi, n.soy_adi FROM fpkad p LEFT JOIN pnk n ON n.sic_num = p.sic_num "
                     "WHERE p.kad_unv >= :u1 AND p.kad_unv <= :u2 AND p.kad_ana >= :f1 AND p.kad_ana <= :f2"),
      binds);
  // Run for its cost only: its count stays out of the result, which counts cadre rows. Two records
  // sharing a person's latest bas_tar both come back.
  bench::bare(db,
              QStringLiteral("SELECT s.sic_num, s.bas_tar, s.bit_tar, s.xseb_kod FROM sicoz s JOIN fpkad p ON p.sic_num = s.sic_num "
                             "WHERE p.kad_unv >= :u1 AND p.kad_unv <= :u2 AND p.kad_ana >= :f1 AND p.kad_ana <= :f2 "
                             "AND s.bas_tar = (SELECT MAX(x.bas_tar) FROM sicoz x WHERE x.sic_num = s.sic_num)"),
              binds);
  return rows;
}

// The window's opening: this year, every date, titles 101 to 300, units 1 to 50.
promotions::TekoliParams opening_period() {
  promotions::TekoliParams p;
  const int year = QDate::currentDate().year();
  // Month first, then year: January to December of the current year. The title and unit bounds
  // keep the defaults of TekoliParams.
  p.start = {1, year};
  p.end = {12, year};
  return p;
}

qint64 tekoli_build(db::Database& db) {
  qint64 read = 0;
  promotions::build_tekoli(db, bench::university_clerk(db).code_lists.get(), opening_period(), nullptr, &read);
  return read;
}

// The period is not part of this statement, so the count takes in every cadre row within the title
// and unit bounds, whatever its dates.
qint64 tekoli_bare(db::Database& db) {
  const promotions::TekoliParams p = opening_period();
  return bench::bare(
      db,
      QStringLiteral("SELECT p.sic_num, p.trf_lst, p.kad_unv, p.gor_unv, p.kad_ana, p.kad_alt, p.kad_abd, p.gor_ana, "
                     "p.gor_alt, p.gor_abd, p.eme_der, p.eme_kad, p.eme_tar, p.kaz_der, p.kaz_kad, p.kaz_tar, p.ode_der, "
                     "p.ode_kad, p.ode_tar, p.mem_tar, n.sic_num, n.per_adi, n.soy_adi FROM fpkad p LEFT JOIN pnk n "
                     "ON n.sic_num = p.sic_num WHERE p.kad_unv >= :u1 AND p.kad_unv <= :u2 AND p.kad_ana >= :f1 "
                     "AND p.kad_ana <= :f2 ORDER BY p.sic_num"),
      {{":u1", p.UNV1}, {":u2", p.UNV2}, {":f1", p.FAK1}, {":f2", p.FAK2}});
}

// The && short-circuits: the second pair is registered only if the first call returns true.
const bool registered = bench::pair("promotions/dtd_build", dtd_build, dtd_bare) &&
                        bench::pair("promotions/tekoli_build", tekoli_build, tekoli_bare);

}  // namespace
