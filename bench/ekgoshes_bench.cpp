// The additional-indicator check over all active staff beside the bare read of
// the same rows: the indicator table, the education rows and the cadre rows with their names.
#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "service/ekgoshes.h"

namespace {

const frame::CodeLists* lists_of(db::Database& db) { return bench::university_clerk(db).code_lists.get(); }

service::IndicatorFilter all_active() {
  service::IndicatorFilter f;
  f.title_from = 0;
  f.title_to = 99999;
  f.unit_from = 0;
  f.unit_to = 999;
  f.status = 1;
  f.recorded_only = false;
  return f;
}

qint64 check(db::Database& db) {
  return qint64(service::check_additional_indicators(db, lists_of(db), all_active(), QDate::currentDate()).size());
}

// The check must read the indicator table and the staff's education rows besides the
// cadre rows, so the cheapest fetch of the same rows drains those too.
qint64 check_bare(db::Database& db) {
  const db::Binds filter = {{QStringLiteral(":st"), 1},
                            {QStringLiteral(":u1"), 0},
                            {QStringLiteral(":u2"), 999},
                            {QStringLiteral(":t1"), 0},
                            {QStringLiteral(":t2"), 99999}};
  const QString where = QStringLiteral(
      "p.CAL_KOD = :st AND p.KAD_ANA >= :u1 AND p.KAD_ANA <= :u2 AND p.KAD_UNV >= :t1 AND p.KAD_UNV <= :t2");
  bench::bare(db, QStringLiteral("SELECT KAD_UNV, DER, EKGOS1, EKGOS2, EKGOS3 FROM pekgos ORDER BY KAD_UNV, DER, YIL"));
  bench::bare(db,
              QStringLiteral("SELECT f.SIC_NUM, f.BIT_TAR, f.EGI_KOD, f.EKGS, f.DKKT, f.UNV_HAK, f.OKU_ADI, f.FAK_ADI, "
                             "f.BOL_ADI FROM fegi f JOIN fpkad p ON p.SIC_NUM = f.SIC_NUM WHERE %1 "
                             "ORDER BY f.SIC_NUM, f.BIT_TAR NULLS FIRST")
                  .arg(where),
              filter);
  return bench::bare(db,
                     QStringLiteral("SELECT p.SIC_NUM, p.KAD_UNV, p.ODE_DER, p.KHA_GOS, p.UNV_TAR, n.SIC_NUM, n.PER_ADI, "
                                    "n.SOY_ADI, t.UNV_KOD, t.UNV_ADI FROM fpkad p LEFT JOIN pnk n ON n.SIC_NUM = p.SIC_NUM "
                                    "LEFT JOIN funv t ON t.UNV_KOD = p.GOR_UNV WHERE %1 ORDER BY p.SIC_NUM")
                         .arg(where),
                     filter);
}

const bool registered = bench::pair("ekgoshes/all_active", check, check_bare);

}  // namespace
