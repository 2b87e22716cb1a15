// The operations measured on the synthetic university, each beside its bare SQL.
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "frame/code_table_seed.h"
#include "frame/login_state.h"
#include "frame/seed_data.h"
#include "frame/service_totals.h"
#include "schema/catalogue.h"

namespace {

using bench::drain;
using bench::select_all;

// ---------------------------------------------------------------- service periods
// Every table the combined service totals read, in the order the totals want them.

template <class R>
struct PeriodTable {
  using Row = R;
  const char* order;
};

template <class Row>
qint64 typed_all(db::Database& db, const char* order) {
  return qint64(db.rows<Row>(QStringLiteral("ORDER BY ") + QString::fromLatin1(order)).size());
}

template <class Row>
qint64 bare_all(db::Database& db, const char* order) {
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.exec(select_all(db, Row::def(), QStringLiteral("ORDER BY ") + QString::fromLatin1(order)));
  return drain(q);
}

template <class F>
qint64 each_period_table(F&& f) {
  return f(PeriodTable<schema::Fpkad>{"SIC_NUM"}) + f(PeriodTable<schema::Fsb>{"SIC_NUM, BAS_TAR"}) +
         f(PeriodTable<schema::Fborc>{"SIC_NUM, BOR_KOD, BAS_TAR"}) +
         f(PeriodTable<schema::Fizin>{"SIC_NUM, BAS_TAR"}) + f(PeriodTable<schema::Fist>{"SIC_NUM, BAS_TAR"}) +
         f(PeriodTable<schema::Fask>{"SIC_NUM"});
}

qint64 all_periods_typed(db::Database& db) {
  return each_period_table([&](auto t) { return typed_all<typename decltype(t)::Row>(db, t.order); });
}

qint64 all_periods_bare(db::Database& db) {
  return each_period_table([&](auto t) { return bare_all<typename decltype(t)::Row>(db, t.order); });
}

// One person at a time, as a per-person screen or total reads them: every tenth active person.
std::vector<qint64> sample(db::Database& db) {
  std::vector<qint64> out;
  const auto& staff = bench::active_staff(db);
  for (size_t i = 0; i < staff.size(); i += 10) out.push_back(staff[i]);
  return out;
}

qint64 person_periods_typed(db::Database& db) {
  qint64 rows = 0;
  for (qint64 sic : sample(db)) {
    const db::Binds b = {{QStringLiteral(":s"), sic}};
    rows += each_period_table([&](auto t) {
      using Row = typename decltype(t)::Row;
      return qint64(
          db.rows<Row>(QStringLiteral("WHERE SIC_NUM = :s ORDER BY ") + QString::fromLatin1(t.order), b).size());
    });
  }
  return rows;
}

qint64 person_periods_bare(db::Database& db) {
  // Prepared once per table and reused: the least a hand-written loop would do.
  std::vector<std::unique_ptr<QSqlQuery>> queries;
  each_period_table([&](auto t) {
    using Row = typename decltype(t)::Row;
    auto q = std::make_unique<QSqlQuery>(db.sql());
    q->setForwardOnly(true);
    q->prepare(select_all(db, Row::def(), QStringLiteral("WHERE SIC_NUM = :s ORDER BY ") + QString::fromLatin1(t.order)));
    queries.push_back(std::move(q));
    return qint64(0);
  });
  qint64 rows = 0;
  for (qint64 sic : sample(db)) {
    for (auto& q : queries) {
      q->bindValue(0, sic);
      q->exec();
      rows += drain(*q);
    }
  }
  return rows;
}

// The combined service totals of every person, against the bare reads of the same rows.
qint64 service_totals_typed(db::Database& db) {
  const QDate today(2025, 1, 15);
  auto all = frame::read_all_periods(db);
  const QString excluded = frame::excluded_military_codes(db);
  qint64 rows = 0;
  double guard = 0;
  for (const auto& [sic, p] : all) {
    guard += frame::combined_service_totals(p, excluded, today).XKHA_GTOP;
    rows += qint64(p.insurance.size() + p.debts.size() + p.leaves.size() + p.gaps.size()) + (p.cadre ? 1 : 0) +
            (p.military ? 1 : 0);
  }
  benchmark::DoNotOptimize(guard);
  return rows;
}

const bool totals = bench::pair("service_totals/all_staff", service_totals_typed, all_periods_bare);
const bool all_periods = bench::pair("service_periods/all_staff", all_periods_typed, all_periods_bare);
const bool person_periods = bench::pair("service_periods/by_person", person_periods_typed, person_periods_bare);

// ---------------------------------------------------------------- code lists
// The generated university has no code table; the shipped rows go in once, as a new installation gets them.
void ensure_code_table(db::Database& db) {
  static bool checked = false;
  if (checked) return;
  checked = true;
  if (db.value(QStringLiteral("SELECT COUNT(*) FROM kodlar")).toLongLong() > 0) return;
  const frame::SeedResult r = frame::seed_code_table(db, frame::code_table_seed_text());
  if (!r.ok()) std::fprintf(stderr, "code table seed failed (%d): %s\n", r.code, qPrintable(r.error));
  else std::printf("seeded %d code rows\n", r.added);
}

// A clerk of the engineering faculty: the login's lists plus the staff list of their unit.
constexpr qint64 clerk_main_unit = 13, clerk_sub_unit = 0;

qint64 all_loaders_typed(db::Database& db) {
  ensure_code_table(db);
  frame::LoginState state;
  state.user_main_unit = clerk_main_unit;
  state.user_sub_unit = clerk_sub_unit;
  frame::CodeLists lists;
  for (const frame::LoaderStep& s : frame::code_list_loaders(lists, db, state)) s.run();
  frame::load_unit_staff_queue(lists, db, state);
  return lists.rows_read;
}

struct Statement {
  const db::TableDef* table;  // nullptr: `sql` is the whole text
  QString sql;
  db::Binds binds;
  QString columns = {};  // blank: all of the table's
};

// Each statement prepared as it comes, as a hand-written login would.
qint64 run_bare(db::Database& db, const std::vector<Statement>& statements) {
  qint64 rows = 0;
  for (const Statement& s : statements) {
    QSqlQuery q(db.sql());
    q.setForwardOnly(true);
    QString text = s.sql;
    if (s.table && s.columns.isEmpty()) text = select_all(db, *s.table, s.sql);
    else if (s.table) text = QStringLiteral("SELECT %1 FROM %2 %3").arg(s.columns, db.table_ref(*s.table), s.sql);
    if (s.binds.empty()) {
      q.exec(text);
    } else {
      q.prepare(text);
      for (const auto& [name, value] : s.binds) q.bindValue(name, value);
      q.exec();
    }
    rows += drain(q);
  }
  return rows;
}

// The staff list's one joined query: status 0 for staff, 1 for leavers, names, titles and unit names with them.
QString staff_list_sql(const QString& staff_condition, const QString& leaver_condition) {
  return QStringLiteral(
             "SELECT s.STAT, s.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, t.UNV_KOD, t.UNV_ADI, s.KAD_ANA, s.GOR_ANA, "
             "ka.HIZ_ADI, kb.HIZ_ADI, ga.HIZ_ADI, gb.HIZ_ADI "
             "FROM (SELECT 0 AS STAT, %1 FROM fpkad WHERE %2 UNION ALL SELECT 1 AS STAT, %1 FROM fterk WHERE %3) s "
             "LEFT JOIN pnk n ON n.SIC_NUM = s.SIC_NUM "
             "LEFT JOIN funv t ON t.UNV_KOD = s.KAD_UNV "
             "LEFT JOIN fhiz ka ON ka.ANA_H = s.KAD_ANA AND ka.ALT_H = 0 AND ka.ABD_H = 0 "
             "LEFT JOIN fhiz kb ON kb.ANA_H = s.KAD_ANA AND kb.ALT_H = s.KAD_ALT AND kb.ABD_H = 0 "
             "LEFT JOIN fhiz ga ON ga.ANA_H = s.GOR_ANA AND ga.ALT_H = 0 AND ga.ABD_H = 0 "
             "LEFT JOIN fhiz gb ON gb.ANA_H = s.GOR_ANA AND gb.ALT_H = s.GOR_ALT AND gb.ABD_H = 0")
      .arg(QStringLiteral("SIC_NUM, KAD_UNV, KAD_ANA, KAD_ALT, GOR_ANA, GOR_ALT"), staff_condition, leaver_condition);
}

// What the loaders send, in login order.
const std::vector<Statement>& login_statements() {
  static const std::vector<Statement> t = [] {
    const db::TableDef* kodlar = &schema::Kodlar::def();
    const db::TableDef* fhiz = &schema::Fhiz::def();
    const db::TableDef* funv = &schema::Funv::def();
    const db::TableDef* hickod = &schema::Hickod::def();
    std::vector<Statement> s;
    auto code_group = [&](int pkod, int group) {
      s.push_back({kodlar, QStringLiteral("WHERE PKOD = :p AND KOD1 = :g ORDER BY KOD2"),
                   {{QStringLiteral(":p"), pkod}, {QStringLiteral(":g"), group}}});
    };
    auto units = [&](const char* where = nullptr, const char* order = "ANA_HX, ALT_H, ABD_H") {
      QString tail = QStringLiteral("WHERE AKT <> 0");
      if (where) tail += QStringLiteral(" AND ") + QLatin1String(where);
      s.push_back({fhiz, tail + QStringLiteral(" ORDER BY ") + QLatin1String(order), {}});
    };
    auto titles = [&](const char* where) {
      s.push_back({funv, QStringLiteral("WHERE %1 ORDER BY XYZ_KOD, UNV_KOD").arg(QLatin1String(where)), {}});
    };
    auto reasons = [&] { s.push_back({hickod, QStringLiteral("ORDER BY KOD"), {}}); };
    const char* main_units = "ALT_H = 0 AND ABD_H = 0";

    code_group(1, 26);        // ADQUE
    units("AKD = 1");         // AKDQUE
    units("AKD = 1");         // AKDQUE2
    units(main_units, "ANA_HX, ANA_H");  // ANAQ
    code_group(1, 36);        // BASNEDQ
    code_group(1, 84);        // BIRIMKHQ
    code_group(1, 52);        // BOLQ
    code_group(1, 88);        // DAYQ
    code_group(1, 83);        // EKQ
    units();                  // EVRADQ
    units(main_units);        // FAKQ
    code_group(1, 51);        // KODFAKQ
    code_group(1, 43);        // FBQ
    s.push_back({kodlar, QStringLiteral("WHERE PKOD = 1 ORDER BY KOD1, KOD2"), {}});  // QQ
    code_group(1, 63);
    code_group(1, 67);
    code_group(1, 78);
    s.push_back({kodlar, QStringLiteral("WHERE PKOD = 1 AND KOD1 IN (25, :g) ORDER BY KOD1, KOD2"),
                 {{QStringLiteral(":g"), 79}}});  // QQ79 with its officials
    code_group(1, 89);
    code_group(1, 150);
    code_group(1, 56);        // GBYQ
    code_group(1, 68);        // GORDAYQ
    code_group(1, 41);        // GOREVQ
    code_group(1, 72);        // GRVACIQ
    units(main_units);        // HANAQUE
    units(main_units);        // HANAKODQUE
    reasons();                // HICKODQ
    reasons();                // HICQ
    reasons();                // HICTUMQ
    units();                  // HIZ123Q
    units();                  // HIZADQUE
    s.push_back({fhiz, QStringLiteral("ORDER BY ANA_HX, ALT_H, ABD_H"), {}});  // HIZMETQUE
    units("ST3 = 1");         // HISCQUE
    units();                  // HQUE
    units();                  // HXQ
    units(main_units);        // main_unit_flag_queue
    units("IDR = 1");         // IDAQUE
    units("IDR = 1");         // IDAQUE2
    titles("(XYZ_KOD > 2000 AND XYZ_KOD < 2150) OR (XYZ_KOD > 4000 AND XYZ_KOD < 5000)");  // IDGORQ
    code_group(1, 13);        // IZIQUE
    code_group(1, 13);        // IZKODQ
    code_group(1, 71);        // KATSEKQ
    s.push_back({&schema::Fkad::def(), QStringLiteral("ORDER BY ANA_K, ALT_K, ABD_K, UNV_KOD, KAD_DER"), {},
                 QStringLiteral("ANA_K, ALT_K, ABD_K, UNV_KOD, KAD_DER, SER_SAY, KUL_SAY, BOS_SAY, BLO_SAY")});  // KQ
    s.push_back({kodlar, QStringLiteral("WHERE PKOD = 1 AND KOD1 > 100 AND KOD1 < 130 AND KOD2 = 0 ORDER BY KOD1"),
                 {}});        // KULPRFQ
    code_group(1, 19);        // KURQUE
    code_group(1, 22);        // KURQ
    units("ST1 = 1");         // MYOQ
    code_group(1, 49);        // NSAQ
    code_group(1, 46);        // ODESEKQ
    code_group(1, 26);        // ONAYQUE
    code_group(1, 25);        // officials_queue
    code_group(50, 1);        // PKODQ
    code_group(1, 95);        // SDPQ
    code_group(1, 39);        // SENQ
    code_group(1, 11);        // SEVQUE
    code_group(1, 98);        // SINDIMQ
    code_group(1, 31);        // KIMQ
    s.push_back({funv, QStringLiteral("ORDER BY XYZ_KOD, UNV_KOD"), {}});  // UNVANQUE
    titles("XYZ_KOD > 0 AND XYZ_KOD < 4000");  // UNVQ
    titles("XYZ_KOD > 0");    // UNVQUE
    titles("XYZ_KOD <> 0");   // title code bounds
    code_group(1, 25);        // UNVADIQUE
    code_group(50, 2);        // USRSTQ
    code_group(1, 19);        // YAKQ
    code_group(1, 94);        // YAZSAYQ
    // ADSOYQUE of the clerk's unit.
    const QString unit = QStringLiteral("CAL_KOD = 1 AND (GOR_ANA = %1 OR KAD_ANA = %1)");
    s.push_back({nullptr, staff_list_sql(unit.arg(QStringLiteral(":m0")), unit.arg(QStringLiteral(":m1"))),
                 {{QStringLiteral(":m0"), clerk_main_unit}, {QStringLiteral(":m1"), clerk_main_unit}}});
    return s;
  }();
  return t;
}

qint64 all_loaders_bare(db::Database& db) {
  ensure_code_table(db);
  return run_bare(db, login_statements());
}

// The main window's list of the whole university, for a user of unit 99/2.
qint64 staff_list_typed(db::Database& db) {
  frame::CodeLists lists;
  frame::load_staff_queue(lists, db, 99, 2, true);
  return lists.rows_read;
}

qint64 staff_list_bare(db::Database& db) {
  static const std::vector<Statement> t = {
      {nullptr, staff_list_sql(QStringLiteral("CAL_KOD = 1"), QStringLiteral("CAL_KOD = 1")), {}}};
  return run_bare(db, t);
}

const bool loaders = bench::pair("code_lists/all_loaders", all_loaders_typed, all_loaders_bare);
const bool staff_list = bench::pair("main_window/staff_list", staff_list_typed, staff_list_bare);

}  // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
