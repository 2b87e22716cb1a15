// The salary accrual view m_tahak: "Ara" for a faculty, every payroll row of its
// staff with names, units and the month constants, beside the same statement bare.
#include "bench/bench_support.h"
#include "frame/login_state.h"
#include "reference/pay_reference.h"
#include "schema/catalogue.h"

namespace {

// Times the accrual search for one faculty against a hand-built join over the same tables. The
// typed side hands a selection and a login state to reference::accrual_search; the bare side
// assembles its columns and table names from the schema definitions and binds the same faculty
// constant. Both return the number of rows.
constexpr qint64 faculty = 13;

frame::LoginState whole_university() {
  frame::LoginState s;
  s.user_main_unit = 99;
  s.user_sub_unit = 2;
  return s;
}

qint64 accrual_search_typed(db::Database& db) {
  // Built on the first call only, so later timed calls do not pay for it.
  static const frame::LoginState state = whole_university();
  reference::AccrualSelection s;
  s.kind = reference::AccrualKind::unit;
  s.unit = faculty;
  return qint64(reference::accrual_search(db, state, s).size());
}

qint64 accrual_search_bare(db::Database& db) {
  QStringList cols{"p.SIC_NUM", "p.KAD_DER", "u.UNV_ADI", "h1.HIZ_ADI", "h2.HIZ_ADI", "h3.HIZ_ADI", "p.GOR_ALT",
                   "p.GOR_ABD", "n.PER_ADI", "n.SOY_ADI", "n.TC_NUM", "n.EME_NUM", "s.EN_YKS_DEV_MEM_GOS", "s.MAS_KAD",
                   "s.TAB_AY_KAT_SAY", "s.YAN_ODE_KAT_SAY"};
  const db::TableDef& m = schema::Memmaas::def();
  // Taken from the table definition, so a column added to Memmaas is fetched here without an edit.
  for (const auto& c : m.columns) cols << QStringLiteral("m.") + c.name;
  const QString fhiz = db.table_ref(schema::Fhiz::def());
  // The unit table is joined three times, once per level: for duty unit (13, 2, 4), h1 reads (13,
  // 0, 0), h2 reads (13, 2, 0) and h3 reads (13, 2, 4). The inner join on the payroll table gives
  // a row per payroll record and leaves out staff without one.
  const QString sql =
      QStringLiteral("SELECT %1 FROM %2 p JOIN %3 m ON m.SICILNO = p.SIC_NUM "
                     "LEFT JOIN %4 u ON u.UNV_KOD = p.KAD_UNV "
                     "LEFT JOIN %5 h1 ON h1.ANA_H = p.GOR_ANA AND h1.ALT_H = 0 AND h1.ABD_H = 0 "
                     "LEFT JOIN %5 h2 ON h2.ANA_H = p.GOR_ANA AND h2.ALT_H = p.GOR_ALT AND h2.ABD_H = 0 "
                     "LEFT JOIN %5 h3 ON h3.ANA_H = p.GOR_ANA AND h3.ALT_H = p.GOR_ALT AND h3.ABD_H = p.GOR_ABD "
                     "LEFT JOIN %6 n ON n.SIC_NUM = p.SIC_NUM "
                     "LEFT JOIN %7 s ON s.YIL = m.YIL AND s.AY = m.AY "
                     "WHERE p.KAD_ANA = :sel ORDER BY p.SIC_NUM, m.YIL, m.AY, m.KAYTIP")
          .arg(cols.join(QStringLiteral(", ")), db.table_ref(schema::Fpkad::def()), db.table_ref(m),
               db.table_ref(schema::Funv::def()), fhiz, db.table_ref(schema::Pnk::def()),
               db.table_ref(schema::MSabit::def()));
  return bench::bare(db, sql, {{QStringLiteral(":sel"), faculty}});
}

const bool accruals = bench::pair("m_tahak/faculty_search", accrual_search_typed, accrual_search_bare);

}  // namespace
