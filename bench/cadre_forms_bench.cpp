// The empty-cadre form over the whole university (every unit, both kinds of
// staff) with its EK-1 workbook, and the occupancy graph's spreadsheet, each
// beside the bare fetch of the rows they read.
#include <string>

#include "bench/bench_support.h"
#include "reports/cadre/akdgra.h"
#include "reports/cadre/bkf.h"

namespace {

qint64 bkf_every_unit(db::Database& db) {
  const cadre::EmptyCadreChoice choice{0, 9999, cadre::StaffKind::all};
  const cadre::EmptyCadreList list =
      cadre::empty_cadres(db, bench::university_clerk(db).code_lists.get(), choice, QStringLiteral("07"));
  [[maybe_unused]] const sheet::Workbook wb = cadre::ek1_workbook(list.rows, QStringLiteral("1234"), QDate::currentDate());
  return qint64(list.rows.size());
}

qint64 bkf_bare(db::Database& db) {
  return bench::bare(db, QStringLiteral("SELECT k.ana_k, k.alt_k, k.unv_kod, k.kad_der, k.bos_say, t.unv_kod, t.gen_kod, "
                                        "t.unv_adi, t.sin_adi FROM fkad k LEFT JOIN funv t ON t.unv_kod = k.unv_kod "
                                        "WHERE k.bos_say <> 0 AND k.ana_k >= :lo AND k.ana_k <= :hi "
                                        "ORDER BY k.ana_k, k.alt_k, k.abd_k, k.unv_kod, k.kad_der"),
                     {{":lo", 0}, {":hi", 9999}});
}

qint64 akdgra_sheet(db::Database& db) {
  const std::vector<cadre::ListedTitle> titles = cadre::listed_academic_titles(db);
  const sheet::Workbook wb = cadre::akdgra_workbook(titles);
  // The chart's value axis rises above 1000 where the university's stacks do.
  if (!wb.sheet().charts().empty())
    bench::note("akdgra_sheet", "akdgra chart: value axis up to " +
                                    std::to_string(qint64(wb.sheet().charts()[0].value_axis_max.value_or(0))));
  return qint64(titles.size());
}

qint64 akdgra_bare(db::Database& db) {
  return bench::bare(db, QStringLiteral("SELECT t.unv_kod, t.unv_adi, s.f, s.e FROM funv t LEFT JOIN (SELECT unv_kod, "
                                        "SUM(kul_say) AS f, SUM(bos_say) AS e FROM fkad GROUP BY unv_kod) s ON s.unv_kod = "
                                        "t.unv_kod WHERE t.xyz_kod > :a AND t.xyz_kod < :b ORDER BY t.xyz_kod, t.unv_kod"),
                     {{":a", 900}, {":b", 2000}});
}

const bool registered =
    bench::pair("bkf_every_unit", bkf_every_unit, bkf_bare) && bench::pair("akdgra_sheet", akdgra_sheet, akdgra_bare);

}  // namespace
