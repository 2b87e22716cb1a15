// The HITAP builds of the largest unit, working staff and leavers, each beside one bare
// join that fetches the same rows: personal data and service documents, and education,
// postgraduate education, titles, military service, other institutions and buy-back.
// The leavers have no service lines, so their service documents and titles, which build
// from nothing but those, are not measured.
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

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
// Leavers by the reasons of the category: categories 2 to 7 take fewer than 1 and 8.
QString persons_where(db::Database& db, bool leavers) {
  return leavers ? QStringLiteral(" WHERE %1 AND a.AYR_TAR >= :ayrtar AND t.KAD_ANA = :ana")
                       .arg(db.one_of(QStringLiteral("a.SEB_KOD"), QStringLiteral(":reasons")))
                 : QStringLiteral(" WHERE p.CAL_KOD = 1 AND p.KAD_ANA = :ana");
}
db::Binds binds(db::Database& db, bool leavers, int category = 1) {
  db::Binds b{{QStringLiteral(":ana"), largest_unit(db)}};
  if (leavers) {
    const std::vector<int>& reasons = hitap::leaving_reasons(category);
    b.push_back({QStringLiteral(":ayrtar"), QDate(2012, 4, 14)});
    b.push_back({QStringLiteral(":reasons"), db.number_set({reasons.begin(), reasons.end()})});
  }
  return b;
}
// The run's persons as one derived table `x`, identity columns included.
QString persons(db::Database& db, bool leavers) {
  return QStringLiteral("(%1%2) x").arg(persons_join(db, leavers), persons_where(db, leavers));
}

qint64 personal_bare(db::Database& db, bool leavers) {
  const QString key = leavers ? QStringLiteral("a.SIC_NUM") : QStringLiteral("p.SIC_NUM");
  const QString sql =
      QStringLiteral("SELECT x.*, c.MEM_TAR, l.MEM_TAR, f.MEZ_TAR, k.GIR_DUR FROM (%1%2) x "
                     "LEFT JOIN %3 c ON c.SIC_NUM = x.SIC_NUM LEFT JOIN %4 l ON l.SIC_NUM = x.SIC_NUM "
                     "LEFT JOIN %5 f ON f.SIC_NUM = x.SIC_NUM AND f.ASK_KOD = 1 "
                     "LEFT JOIN %6 k ON k.SIC_NUM = x.SIC_NUM AND k.YAK_DER = 1 ORDER BY x.SIC_NUM")
          .arg(persons_join(db, leavers), persons_where(db, leavers), db.table_ref(schema::Fpkad::def()),
               db.table_ref(schema::Fterk::def()), db.table_ref(schema::Fask::def()), db.table_ref(schema::Psak::def()));
  return bench::bare(db, sql, binds(db, leavers));
}

qint64 service_bare(db::Database& db, bool leavers) {
  const QString sql =
      QStringLiteral("SELECT x.*, s.BAS_TAR, s.BIT_TAR, s.ONC_YER, s.UNV_KOD, s.SIN_ADI, s.KAD_DER, s.EME_DER, "
                     "s.EME_KAD, s.EME_GOS, s.GOR_DER, s.GOR_KAD, s.KAZ_DER, s.KAZ_KAD, s.KHA_GOS, s.XSEB_KOD, "
                     "s.KON_TAR, h.BAS, h.BIT FROM (%1%2) x JOIN %3 s ON s.SIC_NUM = x.SIC_NUM "
                     "LEFT JOIN %4 h ON h.KOD = s.XSEB_KOD WHERE s.UNV_KOD NOT IN (22522, 22533, 0, 9999) "
                     "ORDER BY x.SIC_NUM, s.BAS_TAR NULLS FIRST")
          .arg(persons_join(db, leavers), persons_where(db, leavers), db.table_ref(schema::Sicoz::def()),
               db.table_ref(schema::Hickod::def()));
  return bench::bare(db, sql, binds(db, leavers));
}

// The education codes below 31 a list takes, as one bound set (the education list takes every
// code from 31 on): the rows it passes over stay on the server.
QVariant education_codes(db::Database& db, bool postgraduate) {
  return db.number_set(hitap::taken_education_codes(postgraduate));
}

qint64 education_bare(db::Database& db, bool leavers, bool postgraduate) {
  const int category = postgraduate ? 3 : 2;
  const QString sql =
      QStringLiteral("SELECT x.*, e.EGI_KOD, e.BIT_TAR, e.KIB_TAR, e.DENK_TAR, e.OKU_ADI, e.BOL_ADI, e.OKU_DENK, "
                     "e.BOL_DENK, e.YURT, e.HAZ FROM %1 JOIN %2 e ON e.SIC_NUM = x.SIC_NUM WHERE (%3) "
                     "ORDER BY x.SIC_NUM, CASE WHEN e.BIT_TAR IS NULL THEN 0 ELSE 1 END, e.BIT_TAR NULLS FIRST")
          .arg(persons(db, leavers), db.table_ref(schema::Fegi::def()),
               db.one_of(QStringLiteral("e.EGI_KOD"), QStringLiteral(":codes")) +
                   (postgraduate ? QString() : QStringLiteral(" OR e.EGI_KOD >= 31")));
  db::Binds b = binds(db, leavers, category);
  b.push_back({QStringLiteral(":codes"), education_codes(db, postgraduate)});
  return bench::bare(db, sql, b);
}

// A man, or a person without identity, gets a record with his row or without one.
qint64 military_bare(db::Database& db, bool leavers) {
  const QString sql =
      QStringLiteral("SELECT x.*, f.ASK_KOD, f.BAS_TAR, f.BIT_TAR, f.MEZ_TAR, f.TEG_NAS, f.SAY_GUN, f.SIN_NO, f.MUAF, "
                     "f.GOR_YER FROM %1 LEFT JOIN %2 f ON f.SIC_NUM = x.SIC_NUM "
                     "WHERE x.CIN_KOD IS NULL OR x.CIN_KOD <> 2 ORDER BY x.SIC_NUM")
          .arg(persons(db, leavers), db.table_ref(schema::Fask::def()));
  return bench::bare(db, sql, binds(db, leavers, 5));
}

qint64 other_institutions_bare(db::Database& db, bool leavers) {
  const QString sql =
      QStringLiteral("SELECT x.*, f.BAS_TAR, f.BIT_TAR, f.KUR_KOD, f.GUN_TOP, f.HIZ_YER, m.SSK_NUM, m.BAG_NUM "
                     "FROM %1 JOIN %2 f ON f.SIC_NUM = x.SIC_NUM LEFT JOIN %3 m ON m.SIC_NUM = x.SIC_NUM "
                     "ORDER BY x.SIC_NUM, CASE WHEN f.BAS_TAR IS NULL THEN 0 ELSE 1 END, f.BAS_TAR NULLS FIRST")
          .arg(persons(db, leavers), db.table_ref(schema::Fsb::def()), db.table_ref(schema::Pnk::def()));
  return bench::bare(db, sql, binds(db, leavers, 6));
}

QString service_lines(db::Database& db, bool leavers, const char* columns) {
  return QStringLiteral("SELECT x.SIC_NUM, %1 FROM %2 JOIN %3 s ON s.SIC_NUM = x.SIC_NUM "
                        "ORDER BY x.SIC_NUM, CASE WHEN s.BAS_TAR IS NULL THEN 0 ELSE 1 END, s.BAS_TAR NULLS FIRST, s.SATNUM")
      .arg(QString::fromLatin1(columns), persons(db, leavers), db.table_ref(schema::Sicoz::def()));
}

// The buy-back periods and, for the service line each was paid on, the persons' service lines.
qint64 buyback_bare(db::Database& db, bool leavers) {
  const QString sql = QStringLiteral("SELECT x.*, b.BAS_TAR, b.BIT_TAR, b.GUN, b.AY, b.YIL, b.TL, b.YTL FROM %1 "
                                     "JOIN %2 b ON b.SIC_NUM = x.SIC_NUM ORDER BY x.SIC_NUM, b.BOR_KOD, b.BAS_TAR NULLS FIRST")
                          .arg(persons(db, leavers), db.table_ref(schema::Fborc::def()));
  const qint64 rows = bench::bare(db, sql, binds(db, leavers, 7));
  bench::bare(db, service_lines(db, leavers, "s.BAS_TAR, s.EME_DER, s.EME_KAD, s.EME_GOS, s.ONC_YER"),
              binds(db, leavers, 7));
  return rows;
}

// A title period is a run of one title's lines (lines of title 0 between them passed over); the bare
// side counts the runs as it steps through the lines, the two dropped titles' runs left out.
qint64 titles_bare(db::Database& db) {
  QSqlQuery q = bench::bare_query(db, service_lines(db, false, "s.BAS_TAR, s.BIT_TAR, s.UNV_KOD, s.SIN_ADI"),
                                  binds(db, false, 4));
  const int n = q.record().count();
  qint64 periods = 0, valid = 0, person = -1;
  double title = 0;
  while (q.next()) {
    for (int i = 0; i < n; ++i) valid += q.value(i).isNull() ? 0 : 1;
    const qint64 sic = q.value(0).toLongLong();
    const double line_title = q.value(3).toDouble();
    if (sic != person) {
      person = sic;
      title = 0;
    }
    if (line_title == 0 || line_title == title) continue;
    title = line_title;
    if (title != 22522 && title != 22533) ++periods;
  }
  benchmark::DoNotOptimize(valid);
  return periods;
}

// Each build over working staff and, where the synthetic leavers have rows for it, over leavers.
struct Category {
  const char* name;
  int number;
  qint64 (*bare)(db::Database&, bool leavers);
  bool leavers;
};
const Category categories[] = {
    {"education", 2, [](db::Database& db, bool l) { return education_bare(db, l, false); }, true},
    {"postgraduate", 3, [](db::Database& db, bool l) { return education_bare(db, l, true); }, true},
    {"titles", 4, [](db::Database& db, bool) { return titles_bare(db); }, false},
    {"military", 5, military_bare, true},
    {"other_institutions", 6, other_institutions_bare, true},
    {"buyback", 7, buyback_bare, true},
};

bool register_categories() {
  bool ok = true;
  for (const Category& c : categories) {
    for (bool leavers : {false, true}) {
      if (leavers && !c.leavers) continue;
      const std::string name = std::string("hitap/") + c.name + (leavers ? "_leavers" : "_working");
      ok = bench::pair(
               name, [c, leavers](db::Database& db) { return build(db, c.number, leavers); },
               [c, leavers](db::Database& db) { return c.bare(db, leavers); }) &&
           ok;
    }
  }
  return ok;
}

const bool registered =
    bench::pair("hitap/personal_data_working", [](db::Database& db) { return build(db, 1, false); },
                [](db::Database& db) { return personal_bare(db, false); }) &&
    bench::pair("hitap/personal_data_leavers", [](db::Database& db) { return build(db, 1, true); },
                [](db::Database& db) { return personal_bare(db, true); }) &&
    bench::pair("hitap/service_documents_working", [](db::Database& db) { return build(db, 8, false); },
                [](db::Database& db) { return service_bare(db, false); }) &&
    register_categories();

}  // namespace
