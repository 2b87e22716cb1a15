// The HITAP builds of the personal-data and service-document records for the
// largest unit, working staff and leavers, each beside one bare join that
// fetches the same rows.
#include "bench/bench_support.h"
#include "exchange/hitap/builders.h"
#include "schema/catalogue.h"

namespace {

qint64 largest_unit(db::Database& db) {
  static qint64 unit = bench::first_number(
      db, QStringLiteral("SELECT KAD_ANA FROM %1 WHERE CAL_KOD = 1 GROUP BY KAD_ANA ORDER BY COUNT(*) DESC, KAD_ANA LIMIT 1")
              .arg(db.table_ref(schema::Fpkad::def())));
  return unit;
}

hitap::RunInputs run(db::Database& db, int category, bool leavers) {
  hitap::RunInputs in;
  in.FKOD1 = largest_unit(db);
  in.SECXX = category;
  in.AYRX = leavers;
  in.AYRTAR = QDate(2012, 4, 14);
  return in;
}

qint64 build(db::Database& db, int category, bool leavers) {
  hitap::BuildProgress progress;
  return qint64(
      hitap::build_records(db, bench::university_clerk(db).code_lists.get(), run(db, category, leavers), progress)
          .records.size());
}

// The persons of a mode joined with their identity, as one statement.
QString persons_join(db::Database& db, bool leavers) {
  const QString identity = QStringLiteral("n.TC_NUM, n.PER_ADI, n.SOY_ADI, n.SOY_AD1, n.EME_NUM, n.DOG_TAR, n.CIN_KOD");
  if (leavers)
    return QStringLiteral("SELECT a.SIC_NUM, a.SEB_KOD, a.AYR_TAR, %4, k.MANA FROM %1 a JOIN %2 t ON t.SIC_NUM = a.SIC_NUM "
                          "LEFT JOIN %3 n ON n.SIC_NUM = a.SIC_NUM "
                          "LEFT JOIN %5 k ON k.PKOD = 1 AND k.KOD1 = 20 AND k.KOD2 = a.SEB_KOD")
        .arg(db.table_ref(schema::Fayri::def()), db.table_ref(schema::Fterk::def()), db.table_ref(schema::Pnk::def()),
             identity, db.table_ref(schema::Kodlar::def()));
  return QStringLiteral("SELECT p.SIC_NUM, p.MD35, p.UNI_TAR, p.BAS_NED, %3 FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), identity);
}
QString persons_where(bool leavers) {
  return leavers ? QStringLiteral(" WHERE a.SEB_KOD IN (10, 15, 20, 35, 45, 55) AND a.AYR_TAR >= :ayrtar AND t.KAD_ANA = :ana")
                 : QStringLiteral(" WHERE p.CAL_KOD = 1 AND p.KAD_ANA = :ana");
}
db::Binds binds(db::Database& db, bool leavers) {
  db::Binds b{{QStringLiteral(":ana"), largest_unit(db)}};
  if (leavers) b.push_back({QStringLiteral(":ayrtar"), QDate(2012, 4, 14)});
  return b;
}

qint64 personal_bare(db::Database& db, bool leavers) {
  const QString key = leavers ? QStringLiteral("a.SIC_NUM") : QStringLiteral("p.SIC_NUM");
  const QString sql =
      QStringLiteral("SELECT x.*, c.MEM_TAR, l.MEM_TAR, f.MEZ_TAR, k.GIR_DUR FROM (%1%2) x "
                     "LEFT JOIN %3 c ON c.SIC_NUM = x.SIC_NUM LEFT JOIN %4 l ON l.SIC_NUM = x.SIC_NUM "
                     "LEFT JOIN %5 f ON f.SIC_NUM = x.SIC_NUM AND f.ASK_KOD = 1 "
                     "LEFT JOIN %6 k ON k.SIC_NUM = x.SIC_NUM AND k.YAK_DER = 1 ORDER BY x.SIC_NUM")
          .arg(persons_join(db, leavers), persons_where(leavers), db.table_ref(schema::Fpkad::def()),
               db.table_ref(schema::Fterk::def()), db.table_ref(schema::Fask::def()), db.table_ref(schema::Psak::def()));
  return bench::bare(db, sql, binds(db, leavers));
}

qint64 service_bare(db::Database& db, bool leavers) {
  const QString sql =
      QStringLiteral("SELECT x.*, s.BAS_TAR, s.BIT_TAR, s.ONC_YER, s.UNV_KOD, s.SIN_ADI, s.KAD_DER, s.EME_DER, "
                     "s.EME_KAD, s.EME_GOS, s.GOR_DER, s.GOR_KAD, s.KAZ_DER, s.KAZ_KAD, s.KHA_GOS, s.XSEB_KOD, "
                     "s.KON_TAR, h.BAS, h.BIT FROM (%1%2) x JOIN %3 s ON s.SIC_NUM = x.SIC_NUM "
                     "LEFT JOIN %4 h ON h.KOD = s.XSEB_KOD WHERE s.UNV_KOD NOT IN (22522, 22533, 0, 9999) "
                     "ORDER BY x.SIC_NUM, s.BAS_TAR")
          .arg(persons_join(db, leavers), persons_where(leavers), db.table_ref(schema::Sicoz::def()),
               db.table_ref(schema::Hickod::def()));
  return bench::bare(db, sql, binds(db, leavers));
}

const bool registered =
    bench::pair("hitap/personal_data_working", [](db::Database& db) { return build(db, 1, false); },
                [](db::Database& db) { return personal_bare(db, false); }) &&
    bench::pair("hitap/personal_data_leavers", [](db::Database& db) { return build(db, 1, true); },
                [](db::Database& db) { return personal_bare(db, true); }) &&
    bench::pair("hitap/service_documents_working", [](db::Database& db) { return build(db, 8, false); },
                [](db::Database& db) { return service_bare(db, false); });

}  // namespace
