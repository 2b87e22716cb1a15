// The HITAP builds of the personal-data, service-document, education, title,
// other-institution and buy-back records for the largest unit, working staff
// and leavers, each beside one bare join that fetches the same rows.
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
    return QStringLiteral("SELECT a.SIC_NUM, a.SEB_KOD, a.AYR_TAR, %4 FROM %1 a JOIN %2 t ON t.SIC_NUM = a.SIC_NUM "
                          "LEFT JOIN %3 n ON n.SIC_NUM = a.SIC_NUM")
        .arg(db.table_ref(schema::Fayri::def()), db.table_ref(schema::Fterk::def()), db.table_ref(schema::Pnk::def()),
             identity);
  return QStringLiteral("SELECT p.SIC_NUM, p.MD35, p.UNI_TAR, p.BAS_NED, %3 FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), identity);
}
QString persons_where(bool leavers, bool narrow = false) {
  if (leavers && narrow) return QStringLiteral(" WHERE a.SEB_KOD IN (10, 15, 35) AND a.AYR_TAR >= :ayrtar AND t.KAD_ANA = :ana");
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

// Categories 2 to 7: the persons joined with a source table their build reads; `joined` is
// "columns FROM %1 JOIN ..." with %1 the persons.
qint64 source_bare(db::Database& db, bool leavers, const QString& joined) {
  const QString persons = QStringLiteral("(%1%2) x").arg(persons_join(db, leavers), persons_where(leavers, true));
  return bench::bare(db, QStringLiteral("SELECT x.*, ") + joined.arg(persons), binds(db, leavers));
}

qint64 education_bare(db::Database& db, bool leavers) {
  return source_bare(db, leavers,
                     QStringLiteral("e.EGI_KOD, e.BIT_TAR, e.KIB_TAR, e.DENK_TAR, e.OKU_ADI, e.BOL_ADI, e.OKU_DENK, "
                                    "e.BOL_DENK, e.YURT, e.HAZ FROM %1 JOIN ") +
                         db.table_ref(schema::Fegi::def()) +
                         QStringLiteral(" e ON e.SIC_NUM = x.SIC_NUM WHERE e.EGI_KOD NOT IN (12, 13, 14, 15, 16, 17, 18, "
                                        "19, 27) ORDER BY x.SIC_NUM, e.BIT_TAR"));
}
qint64 lines_bare(db::Database& db, bool leavers, const char* columns) {
  return source_bare(db, leavers,
                     QString::fromLatin1(columns) + QStringLiteral(" FROM %1 JOIN ") + db.table_ref(schema::Sicoz::def()) +
                         QStringLiteral(" s ON s.SIC_NUM = x.SIC_NUM ORDER BY x.SIC_NUM, s.BAS_TAR"));
}
qint64 title_bare(db::Database& db, bool leavers) {
  return lines_bare(db, leavers, "s.BAS_TAR, s.BIT_TAR, s.UNV_KOD, s.SIN_ADI");
}
qint64 other_institution_bare(db::Database& db, bool leavers) {
  return source_bare(db, leavers,
                     QStringLiteral("f.BAS_TAR, f.BIT_TAR, f.KUR_KOD, f.GUN_TOP, f.HIZ_YER, m.SSK_NUM, m.BAG_NUM FROM %1 JOIN ") +
                         db.table_ref(schema::Fsb::def()) + QStringLiteral(" f ON f.SIC_NUM = x.SIC_NUM LEFT JOIN ") +
                         db.table_ref(schema::Pnk::def()) +
                         QStringLiteral(" m ON m.SIC_NUM = f.SIC_NUM ORDER BY x.SIC_NUM, f.BAS_TAR"));
}
// The buy-back rows and the service lines they take their basis from.
qint64 buyback_bare(db::Database& db, bool leavers) {
  return source_bare(db, leavers,
                     QStringLiteral("b.BAS_TAR, b.BIT_TAR, b.GUN, b.AY, b.YIL, b.TL, b.YTL FROM %1 JOIN ") +
                         db.table_ref(schema::Fborc::def()) +
                         QStringLiteral(" b ON b.SIC_NUM = x.SIC_NUM ORDER BY x.SIC_NUM, b.BAS_TAR")) +
         lines_bare(db, leavers, "s.BAS_TAR, s.EME_DER, s.EME_KAD, s.EME_GOS, s.ONC_YER");
}

const bool registered =
    bench::pair("hitap/personal_data_working", [](db::Database& db) { return build(db, 1, false); },
                [](db::Database& db) { return personal_bare(db, false); }) &&
    bench::pair("hitap/personal_data_leavers", [](db::Database& db) { return build(db, 1, true); },
                [](db::Database& db) { return personal_bare(db, true); }) &&
    bench::pair("hitap/service_documents_working", [](db::Database& db) { return build(db, 8, false); },
                [](db::Database& db) { return service_bare(db, false); }) &&
    bench::pair("hitap/service_documents_leavers", [](db::Database& db) { return build(db, 8, true); },
                [](db::Database& db) { return service_bare(db, true); }) &&
    bench::pair("hitap/education_working", [](db::Database& db) { return build(db, 2, false); },
                [](db::Database& db) { return education_bare(db, false); }) &&
    bench::pair("hitap/education_leavers", [](db::Database& db) { return build(db, 2, true); },
                [](db::Database& db) { return education_bare(db, true); }) &&
    bench::pair("hitap/titles_working", [](db::Database& db) { return build(db, 4, false); },
                [](db::Database& db) { return title_bare(db, false); }) &&
    bench::pair("hitap/titles_leavers", [](db::Database& db) { return build(db, 4, true); },
                [](db::Database& db) { return title_bare(db, true); }) &&
    bench::pair("hitap/other_institutions_working", [](db::Database& db) { return build(db, 6, false); },
                [](db::Database& db) { return other_institution_bare(db, false); }) &&
    bench::pair("hitap/other_institutions_leavers", [](db::Database& db) { return build(db, 6, true); },
                [](db::Database& db) { return other_institution_bare(db, true); }) &&
    bench::pair("hitap/buyback_working", [](db::Database& db) { return build(db, 7, false); },
                [](db::Database& db) { return buyback_bare(db, false); }) &&
    bench::pair("hitap/buyback_leavers", [](db::Database& db) { return build(db, 7, true); },
                [](db::Database& db) { return buyback_bare(db, true); });

}  // namespace
