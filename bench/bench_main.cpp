// The operations measured on the synthetic university, each beside its bare SQL.
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "frame/login.h"
#include "frame/login_state.h"
#include "frame/passwords.h"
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

// A set of persons, as a per-person screen or total over a chosen list reads them: every tenth
// active person.
std::vector<qint64> sample(db::Database& db) {
  std::vector<qint64> out;
  const auto& staff = bench::active_staff(db);
  for (size_t i = 0; i < staff.size(); i += 10) out.push_back(staff[i]);
  return out;
}

qint64 period_rows(const frame::PersonPeriods& p) {
  return qint64(p.insurance.size() + p.debts.size() + p.leaves.size() + p.gaps.size()) + (p.cadre ? 1 : 0) +
         (p.military ? 1 : 0);
}

qint64 person_periods_typed(db::Database& db) {
  qint64 rows = 0;
  for (const auto& [sic, p] : frame::read_periods_of(db, sample(db))) rows += period_rows(p);
  return rows;
}

// The same registers' fields of the same persons, one bare statement a register.
qint64 person_periods_bare(db::Database& db) {
  const QString set = QStringLiteral(":persons");
  const db::Binds binds = {{set, db.number_set(sample(db))}};
  qint64 rows = 0;
  for (const db::TableDef* t : frame::period_reads())
    rows += bench::bare(db, select_all(db, *t, QStringLiteral("WHERE ") + db.one_of(QStringLiteral("SIC_NUM"), set)),
                        binds);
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
    rows += period_rows(p);
  }
  benchmark::DoNotOptimize(guard);
  return rows;
}

// The same registers' fields the totals read, each fetched bare in one statement.
qint64 service_totals_bare(db::Database& db) {
  qint64 rows = 0;
  for (const db::TableDef* t : frame::period_reads()) rows += bench::bare(db, select_all(db, *t));
  return rows;
}

const bool totals = bench::pair("service_totals/all_staff", service_totals_typed, service_totals_bare);
const bool all_periods = bench::pair("service_periods/all_staff", all_periods_typed, all_periods_bare);
const bool person_periods = bench::pair("service_periods/by_person", person_periods_typed, person_periods_bare);

// ---------------------------------------------------------------- code lists

// A clerk of the engineering faculty: the login's lists plus the staff list of their unit.
constexpr qint64 clerk_main_unit = 13, clerk_sub_unit = 0;

qint64 all_loaders_typed(db::Database& db) {
  frame::LoginState state;
  state.user_main_unit = clerk_main_unit;
  state.user_sub_unit = clerk_sub_unit;
  frame::CodeLists lists;
  for (const frame::LoaderStep& s : frame::code_list_loaders(lists, db, state)) s.run();
  frame::load_unit_staff_queue(lists, db, state);
  return lists.rows_read;
}

// The staff list's one joined query: status 0 for staff, 1 for leavers, names, titles and unit names with them.
QString staff_list_sql(const QString& staff_condition, const QString& leaver_condition) {
  return QStringLiteral(
             "SELECT s.STAT, s.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, t.UNV_KOD, t.UNV_ADI, s.KAD_ANA, s.GOR_ANA, "
             "ka.HIZ_ADI, kb.HIZ_ADI, ga.HIZ_ADI, gb.HIZ_ADI, s.KAD_ALT, s.GOR_ALT "
             "FROM (SELECT 0 AS STAT, %1 FROM fpkad WHERE %2 UNION ALL SELECT 1 AS STAT, %1 FROM fterk WHERE %3) s "
             "LEFT JOIN pnk n ON n.SIC_NUM = s.SIC_NUM "
             "LEFT JOIN funv t ON t.UNV_KOD = s.KAD_UNV "
             "LEFT JOIN fhiz ka ON ka.ANA_H = s.KAD_ANA AND ka.ALT_H = 0 AND ka.ABD_H = 0 "
             "LEFT JOIN fhiz kb ON kb.ANA_H = s.KAD_ANA AND kb.ALT_H = s.KAD_ALT AND kb.ABD_H = 0 "
             "LEFT JOIN fhiz ga ON ga.ANA_H = s.GOR_ANA AND ga.ALT_H = 0 AND ga.ABD_H = 0 "
             "LEFT JOIN fhiz gb ON gb.ANA_H = s.GOR_ANA AND gb.ALT_H = s.GOR_ALT AND gb.ABD_H = 0")
      .arg(QStringLiteral("SIC_NUM, KAD_UNV, KAD_ANA, KAD_ALT, GOR_ANA, GOR_ALT"), staff_condition, leaver_condition);
}

// The rows the login's lists are made of, fetched once each: the four source tables whole,
// the cadre counts and the clerk's staff list.
qint64 login_lists_bare(db::Database& db) {
  qint64 rows = 0;
  rows += bench::bare(db, select_all(db, schema::Kodlar::def(), QStringLiteral("ORDER BY PKOD, KOD1, KOD2")));
  rows += bench::bare(db, select_all(db, schema::Fhiz::def(), QStringLiteral("ORDER BY ANA_HX, ALT_H, ABD_H, ANA_H")));
  rows += bench::bare(db, select_all(db, schema::Funv::def(), QStringLiteral("ORDER BY XYZ_KOD, UNV_KOD")));
  rows += bench::bare(db, select_all(db, schema::Hickod::def(), QStringLiteral("ORDER BY KOD")));
  rows += bench::bare(db, QStringLiteral("SELECT ANA_K, ALT_K, ABD_K, UNV_KOD, KAD_DER, SER_SAY, KUL_SAY, BOS_SAY, "
                                         "BLO_SAY FROM fkad ORDER BY ANA_K, ALT_K, ABD_K, UNV_KOD, KAD_DER"));
  const QString unit = QStringLiteral("CAL_KOD = 1 AND (GOR_ANA = %1 OR KAD_ANA = %1)");
  rows += bench::bare(db, staff_list_sql(unit.arg(QStringLiteral(":m0")), unit.arg(QStringLiteral(":m1"))),
                      {{QStringLiteral(":m0"), clerk_main_unit}, {QStringLiteral(":m1"), clerk_main_unit}});
  return rows;
}

// ---------------------------------------------------------------- the login
// From the accepted password to the main window's lists; the password hash is timed apart.

frame::LoginState clerk_state(db::Database& db) {
  frame::LoginState state;
  state.user_main_unit = clerk_main_unit;
  state.user_sub_unit = clerk_sub_unit;
  state.UAD = QStringLiteral("bench");
  state.USIC_NUM = bench::active_staff(db).front();
  return state;
}

qint64 complete_login_typed(db::Database& db) {
  frame::LoginState state = clerk_state(db);
  frame::complete_login(db, state, {});
  return state.code_lists->rows_read;
}

// The same statements, each sent once bare: the table check, the lists' rows, the rights,
// the initials, the client address and the identity number.
qint64 complete_login_bare(db::Database& db) {
  const qint64 sic = bench::active_staff(db).front();
  if (db.engine() == db::Engine::Postgres) {
    bench::bare(db, QStringLiteral("SELECT n.nspname, c.relname, has_table_privilege(c.oid, 'SELECT') FROM pg_class c "
                                   "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind IN ('r', 'p', 'v') "
                                   "AND n.nspname IN (:s0)"),
                {{QStringLiteral(":s0"), QStringLiteral("personel")}});
  } else {
    bench::bare(db, QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table'"));
  }
  const qint64 rows = login_lists_bare(db);
  bench::bare(db, select_all(db, schema::Phak::def(), QStringLiteral("WHERE AD = :a")), {{QStringLiteral(":a"), QStringLiteral("bench")}});
  bench::bare(db, select_all(db, schema::Phprg::def(), QStringLiteral("WHERE AD = :a")), {{QStringLiteral(":a"), QStringLiteral("bench")}});
  bench::bare(db, select_all(db, schema::Pprf::def(), QStringLiteral("WHERE SIC_NUM = :s")), {{QStringLiteral(":s"), sic}});
  if (db.engine() == db::Engine::Postgres) bench::bare(db, QStringLiteral("SELECT host(inet_client_addr())"));
  bench::bare(db, select_all(db, schema::Pnk::def(), QStringLiteral("WHERE SIC_NUM = :s")), {{QStringLiteral(":s"), sic}});
  return rows;
}

qint64 password_check(db::Database&) {
  static const QString hash = frame::hash_password(QStringLiteral("Gizli-1"));
  return frame::verify_password(hash, QStringLiteral("Gizli-1")) ? 1 : 0;
}

const bool login = bench::pair("login/complete_login", complete_login_typed, complete_login_bare);
const bool argon = bench::single("login/argon2id_verify", password_check);

// The main window's list of the whole university, for a user of unit 99/2.
qint64 staff_list_typed(db::Database& db) {
  frame::CodeLists lists;
  frame::load_staff_queue(lists, db, 99, 2, true);
  return lists.rows_read;
}

qint64 staff_list_bare(db::Database& db) {
  return bench::bare(db, staff_list_sql(QStringLiteral("CAL_KOD = 1"), QStringLiteral("CAL_KOD = 1")));
}

const bool loaders = bench::pair("code_lists/all_loaders", all_loaders_typed, login_lists_bare);
const bool staff_list = bench::pair("main_window/staff_list", staff_list_typed, staff_list_bare);

}  // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
