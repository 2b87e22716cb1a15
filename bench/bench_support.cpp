#include "bench/bench_support.h"

#include "frame/register_frame.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlRecord>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <regex>
#include <memory>

#include "bench/generator.h"
#include "bench/lan_link.h"
#include "frame/code_lists.h"
#include "frame/code_table_seed.h"
#include "frame/seed_data.h"
#include "frame/login_state.h"
#include "platform/db/ddl.h"
#include "platform/sys/machine.h"
#include "schema/catalogue.h"

namespace bench {

namespace {

struct Pair {
  std::string name;
  Operation operation, bare_sql;
  qint64 statements = 0, bare_statements = 0;  // sent by one run of each side
};

std::vector<Pair>& pairs() {
  static std::vector<Pair> p;
  return p;
}

// PostgreSQL counts only what goes through the data layer, so the bare side shows none there.
bool bare_statements_counted = true;

std::vector<std::pair<std::string, std::string>>& notes() {
  static std::vector<std::pair<std::string, std::string>> n;
  return n;
}

const std::string bare_suffix = "/bare_sql";

// Collects the measurements and prints one line per operation at the end.
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      // One progress line per benchmark: its median, or its only run.
      if ((r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") ||
          (r.run_type == Run::RT_Iteration && r.repetitions <= 1)) {
        std::printf("  measured %s\n", r.run_name.function_name.c_str());
        std::fflush(stdout);
      }
      if (r.error_occurred) {
        errors_[r.run_name.function_name] = r.error_message;
        continue;
      }
      if (r.run_type != Run::RT_Iteration) continue;
      Measured& m = measured_[r.run_name.function_name];
      auto counter = [&](const char* name, double fallback) {
        auto c = r.counters.find(name);
        return c == r.counters.end() ? fallback : double(c->second.value);
      };
      if (auto rows = r.counters.find("rows"); rows != r.counters.end()) m.rows = qint64(rows->second.value);
      // A pair measured in turns brings both sides' times of its middle turn.
      if (r.counters.count("bare_ms")) {
        m.ms = counter("op_ms", 0);
        m.bare_ms = counter("bare_ms", 0);
        m.paired = m.seen = true;
        continue;
      }
      // An operation alone: of its repetitions the fastest stands, since what the
      // machine's other work adds to a run is never taken off again.
      const double ms = r.GetAdjustedRealTime() * milliseconds_per(r.time_unit);
      if (m.seen && ms >= m.ms) continue;
      m.ms = ms;
      m.seen = true;
    }
  }
  void Finalize() override {
    std::printf("\n%-40s %12s %12s %8s %10s %12s\n", "operation", "time", "cheapest", "ratio", "rows", "statements");
    for (const Pair& p : pairs()) {
      const Measured& op = measured_[p.name];
      if (auto e = errors_.find(p.name); e != errors_.end()) {
        std::printf("%-40s failed: %s\n", p.name.c_str(), e->second.c_str());
        continue;
      }
      if (!op.seen) continue;  // filtered out
      const std::string statements =
          std::to_string(p.statements) + (bare_statements_counted ? " / " + std::to_string(p.bare_statements) : "");
      if (!p.bare_sql || !op.paired || op.bare_ms <= 0) {
        std::printf("%-40s %9.2f ms %12s %8s %10lld %12lld\n", p.name.c_str(), op.ms, "-", "-", (long long)op.rows,
                    (long long)p.statements);
        continue;
      }
      std::printf("%-40s %9.2f ms %9.2f ms %8.2f %10lld %12s\n", p.name.c_str(), op.ms, op.bare_ms, op.ms / op.bare_ms,
                  (long long)op.rows, statements.c_str());
    }
    for (const auto& [name, text] : notes()) std::printf("%-40s %s\n", name.c_str(), text.c_str());
    std::fflush(stdout);
  }

 private:
  struct Measured {
    double ms = 0, bare_ms = 0;
    qint64 rows = 0;
    bool seen = false, paired = false;
  };
  static double milliseconds_per(benchmark::TimeUnit u) {
    switch (u) {
      case benchmark::kNanosecond: return 1e-6;
      case benchmark::kMicrosecond: return 1e-3;
      case benchmark::kMillisecond: return 1;
      case benchmark::kSecond: return 1e3;
    }
    return 1;
  }
  std::map<std::string, Measured> measured_;
  std::map<std::string, std::string> errors_;
};

void time_operation(benchmark::State& state, db::Database& db, const Operation& op) {
  qint64 rows = 0;
  for (auto _ : state) {
    rows = op(db);
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = double(rows);
}

// How a pair is measured: in `turns` turns, each side runs back to back for at least
// `turn_seconds` right after the other, and the side that goes first changes from turn
// to turn, so both meet the same spell of the machine. The turn with the middle ratio
// stands for the pair.
int turns = 3;
double turn_seconds = 0.2;

using Clock = std::chrono::steady_clock;

// Milliseconds per run of `op`, run until `turn_seconds` have passed.
double run_for_a_turn(db::Database& db, const Operation& op, qint64& rows) {
  const Clock::time_point start = Clock::now();
  qint64 runs = 0;
  std::chrono::duration<double> spent{};
  do {
    rows = op(db);
    benchmark::DoNotOptimize(rows);
    ++runs;
    spent = Clock::now() - start;
  } while (spent.count() < turn_seconds);
  return spent.count() * 1000.0 / double(runs);
}

void time_in_turns(benchmark::State& state, db::Database& db, const Operation& op, const Operation& bare) {
  struct Turn {
    double op_ms, bare_ms;
  };
  std::vector<Turn> done;
  qint64 rows = 0;
  for (auto _ : state) {
    for (int t = 0; t < turns; ++t) {
      Turn turn{};
      qint64 bare_rows = 0;
      if (t % 2 == 0) {
        turn.op_ms = run_for_a_turn(db, op, rows);
        turn.bare_ms = run_for_a_turn(db, bare, bare_rows);
      } else {
        turn.bare_ms = run_for_a_turn(db, bare, bare_rows);
        turn.op_ms = run_for_a_turn(db, op, rows);
      }
      done.push_back(turn);
    }
    std::sort(done.begin(), done.end(),
              [](const Turn& a, const Turn& b) { return a.op_ms * b.bare_ms < b.op_ms * a.bare_ms; });
    const Turn& middle = done[done.size() / 2];
    state.SetIterationTime(middle.op_ms / 1000.0);
    state.counters["op_ms"] = middle.op_ms;
    state.counters["bare_ms"] = middle.bare_ms;
  }
  state.counters["rows"] = double(rows);
}

// The server's upkeep statements wait for their table's lock (the server's own upkeep may
// hold it) and take as long as the table is big: the session's time-outs of a clerk's step
// (1 s, 30 s) are lifted for them and put back after. They are sent past the data layer,
// whose watch would cut a call that outlasts the statement time-out. 0, or 1 after a message.
int upkeep(db::Database& db, const std::vector<QString>& statements) {
  QSqlQuery q(db.sql());
  auto run = [&](const QString& sql) {
    if (q.exec(sql)) return true;
    std::fprintf(stderr, "personel_bench: %s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
  };
  auto shown = [&](const char* setting) {
    return q.exec(QStringLiteral("SHOW %1").arg(QLatin1String(setting))) && q.next() ? q.value(0).toString() : QString();
  };
  const QString lock = shown("lock_timeout"), statement = shown("statement_timeout");
  bool ok = run(QStringLiteral("SET lock_timeout = '10min'")) && run(QStringLiteral("SET statement_timeout = 0"));
  for (const QString& sql : statements) {
    if (!ok) break;
    ok = run(sql);
  }
  // The session goes on measuring: its time-outs must be the clerk's again.
  for (const auto& [setting, value] : {std::pair{"lock_timeout", lock}, std::pair{"statement_timeout", statement}})
    if (value.isEmpty() || !run(QStringLiteral("SET %1 = '%2'").arg(QLatin1String(setting), value))) ok = false;
  return ok ? 0 : 1;
}

// A university written in one go has no statistics and no map of its all-visible pages
// until the server's own upkeep gets round to it, which a run that starts the server and
// stops it again never waits for: PostgreSQL then plans every join for a handful of rows
// and reads the table behind every index. A department's server has had its upkeep for
// long: it is done once here.
int gather_statistics(db::Database& db) {
  if (db.engine() != db::Engine::Postgres) return 0;
  if (db.value(QStringLiteral("SELECT COUNT(*) FROM pg_stats WHERE schemaname = 'personel' AND tablename = 'sicoz'"))
              .toLongLong() > 0 &&
      db.value(QStringLiteral("SELECT relallvisible FROM pg_class WHERE oid = CAST('personel.sicoz' AS regclass)"))
              .toLongLong() > 0)
    return 0;
  return upkeep(db, {QStringLiteral("VACUUM ANALYZE")});
}

// The batch benchmarks write a table's rows and roll them back hundreds of times a
// minute; PostgreSQL keeps every version they leave in the table's file, so a later
// benchmark would scan ten times the pages a department's server, whose passes run a
// few times a year, ever holds. A table grown past four times its rows is rewritten.
int compact_grown_tables(db::Database& db) {
  if (db.engine() != db::Engine::Postgres) return 0;
  std::vector<QString> grown;
  db::Cursor c = db.query(QStringLiteral(
      "SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
      "WHERE n.nspname = 'personel' AND c.relkind = 'r' AND c.reltuples > 0 AND pg_relation_size(c.oid) > 8 * 1048576 "
      "AND pg_relation_size(c.oid) > 4 * c.reltuples * (SELECT SUM(s.avg_width) + 28 FROM pg_stats s "
      "WHERE s.schemaname = n.nspname AND s.tablename = c.relname)"));
  while (c.next() == db::status::ok)
    grown.push_back(QStringLiteral("VACUUM (FULL, ANALYZE) personel.%1").arg(c.value(0).toString()));
  return grown.empty() ? 0 : upkeep(db, grown);
}

// Returns 0 with the database ready, or an exit code.
int prepare_database(const QString& path, int staff, std::unique_ptr<db::Database>& out) {
  int code = 0;
  QString error;
  out = db::Database::open(path, db::OpenMode::MayCreate, &code, &error);
  if (!out) {
    std::fprintf(stderr, "personel_bench: cannot open %s (%d): %s\n", qPrintable(path), code, qPrintable(error));
    return 1;
  }
  db::SchemaReport rep = db::create_schema(*out, schema::all_tables(), schema::sequence_names());
  if (rep.code != 0) {
    std::fprintf(stderr, "personel_bench: schema (%d): %s\n", rep.code, qPrintable(rep.error));
    return 1;
  }
  // The generated university has no code table; the shipped rows go in once, as a new
  // installation gets them, before any operation is timed or counted.
  if (out->value(QStringLiteral("SELECT COUNT(*) FROM kodlar")).toLongLong() == 0) {
    const frame::SeedResult r = frame::seed_code_table(*out, frame::code_table_seed_text());
    if (!r.ok()) {
      std::fprintf(stderr, "personel_bench: code table seed failed (%d): %s\n", r.code, qPrintable(r.error));
      return 1;
    }
  }
  // An interrupted generation rolls back to an empty schema, which is simply filled again.
  const qint64 persons = out->value(QStringLiteral("SELECT COUNT(*) FROM pnk")).toLongLong();
  if (persons > 0) {
    std::printf("database %s (%lld persons)\n", qPrintable(path), (long long)persons);
    if (const int rc = gather_statistics(*out)) return rc;
    return compact_grown_tables(*out);
  }
  std::printf("generating %d staff into %s ...\n", staff, qPrintable(path));
  std::fflush(stdout);
  QElapsedTimer t;
  t.start();
  demo::GeneratorOptions o;
  o.staff_count = staff;
  demo::GeneratorResult r = demo::generate_university(*out, o);
  if (r.code != 0) {
    std::fprintf(stderr, "personel_bench: generation failed (%d): %s\n", r.code, qPrintable(r.error));
    return 1;
  }
  std::printf("generated in %.1f s\n", double(t.elapsed()) / 1000.0);
  if (const int rc = gather_statistics(*out)) return rc;
  return compact_grown_tables(*out);
}

// What one statement's round trip costs on the connection, in milliseconds.
double round_trip_ms(db::Database& db) {
  constexpr int trips = 20;
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  q.exec(QStringLiteral("SELECT 1"));
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < trips; ++i) q.exec(QStringLiteral("SELECT 1"));
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / trips;
}

std::string link_note(const LinkShape& shape, double through, double direct) {
  char text[200];
  std::snprintf(text, sizeof text, "%.2f ms each way, %.0f Mbit/s; one statement's round trip %.2f ms, %.2f ms without it",
                shape.delay_ms, shape.bits_per_second / 1e6, through, direct);
  return text;
}

}  // namespace

bool pair(const std::string& name, Operation operation, Operation bare_sql) {
  pairs().push_back({name, std::move(operation), std::move(bare_sql)});
  return true;
}

struct Setup {
  std::string prefix;  // empty: every run
  std::function<void(db::Database&)> step;
};

std::vector<Setup>& setups() {
  static std::vector<Setup> s;
  return s;
}

bool setup(std::function<void(db::Database&)> step) {
  setups().push_back({{}, std::move(step)});
  return true;
}

bool setup(const std::string& prefix, std::function<void(db::Database&)> step) {
  setups().push_back({prefix, std::move(step)});
  return true;
}

bool single(const std::string& name, Operation operation) {
  pairs().push_back({name, std::move(operation), nullptr});
  return true;
}

void note(const std::string& name, const std::string& text) {
  for (auto& n : notes())
    if (n.first == name) {
      n.second = text;
      return;
    }
  notes().emplace_back(name, text);
}

frame::LoginState& university_clerk(db::Database& db) {
  static frame::LoginState s;
  if (!s.code_lists) {
    s.UAD = QStringLiteral("bench");
    s.user_main_unit = 99;
    s.user_sub_unit = 2;
    // The department's clerk holds every screen's rights, as the operations measured need.
    const QString screens(frame::Rights::groups * 4, QLatin1Char('1')), programs(frame::Rights::programs, QLatin1Char('1'));
    s.rights = frame::Rights::from_strings(&screens, &programs);
    auto lists = std::make_shared<frame::CodeLists>();
    for (const frame::LoaderStep& step : frame::code_list_loaders(*lists, db, s)) step.run();
    s.code_lists = lists;
  }
  return s;
}

const std::vector<qint64>& active_staff(db::Database& db) {
  static std::vector<qint64> staff;
  if (staff.empty()) {
    db::Cursor c = db.query(QStringLiteral("SELECT SIC_NUM FROM fpkad ORDER BY SIC_NUM"));
    while (c.next() == db::status::ok) staff.push_back(c.value(0).toLongLong());
  }
  return staff;
}

QString select_all(db::Database& db, const db::TableDef& t, const QString& tail) {
  QString sql = QStringLiteral("SELECT ") + t.column_names().join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                db.table_ref(t);
  if (!tail.isEmpty()) sql += u' ' + tail;
  return sql;
}

qint64 drain(QSqlQuery& q, qint64 limit) {
  qint64 rows = 0;
  qint64 valid = 0;
  const int n = q.record().count();
  while (rows != limit && q.next()) {
    for (int i = 0; i < n; ++i) valid += q.value(i).isNull() ? 0 : 1;
    ++rows;
  }
  benchmark::DoNotOptimize(valid);
  return rows;
}

QSqlQuery bare_query(db::Database& db, const QString& sql, const db::Binds& binds) {
  QSqlQuery q(db.sql());
  q.setForwardOnly(true);
  if (binds.empty()) {
    q.exec(sql);
  } else {
    q.prepare(sql);
    for (const auto& [name, value] : binds) q.bindValue(name, db.to_engine(value));
    q.exec();
  }
  return q;
}

qint64 bare(db::Database& db, const QString& sql, const db::Binds& binds) {
  QSqlQuery q = bare_query(db, sql, binds);
  return drain(q);
}

int run(int argc, char** argv) {
  sys::keep_freed_memory();  // as the program's main does
  // Reports lay their text out with fonts, which need a GUI application; no window is shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QString path;
  int staff = 20000;
  bool lan = false;
  QString direct_path;
  std::vector<char*> rest;
  rest.push_back(argv[0]);
  std::string filter;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--benchmark_filter=", 0) == 0) filter = a.substr(19);
    if (a == "--list") {
      for (const Pair& p : pairs()) std::printf("%s\n", p.name.c_str());
      return 0;
    }
    if (a == "--database" && i + 1 < argc) path = QString::fromLocal8Bit(argv[++i]);
    else if (a == "--turns" && i + 1 < argc) turns = std::max(1, std::atoi(argv[++i]));
    else if (a == "--turn_seconds" && i + 1 < argc) turn_seconds = std::max(0.0, std::atof(argv[++i]));
    else if (a == "--staff" && i + 1 < argc) staff = std::atoi(argv[++i]);
    else if (a == "--lan") lan = true;
    else rest.push_back(argv[i]);
  }
  if (staff < 1 || staff > demo::max_staff_count) {
    std::fprintf(stderr, "personel_bench: --staff must be 1..%d\n", demo::max_staff_count);
    return 2;
  }
  if (path.isEmpty()) path = QStringLiteral("/tmp/personel-bench-%1.db").arg(staff);
  if (!path.contains(QLatin1String("://")) && !path.startsWith(QLatin1String("sqlite:"))) path.prepend(QStringLiteral("sqlite:"));
  // A department's workstation reaches its server over a network: the server is
  // reached through the delaying link, and everything below pays for its round trips.
  std::unique_ptr<LanLink> link;
  if (lan) {
    const db::ConnectionDecl conn = db::parse_connection_text(path);
    if (conn.engine != db::Engine::Postgres || !conn.valid()) {
      std::fprintf(stderr, "personel_bench: --lan needs a PostgreSQL server\n");
      return 2;
    }
    direct_path = path;
    link = std::make_unique<LanLink>(conn.host, conn.port);
    if (!link->listening()) {
      std::fprintf(stderr, "personel_bench: the link cannot listen on loopback\n");
      return 1;
    }
    path = through_link(path, *link);
  }
  double direct_trip = 0;
  if (link) {
    int code = 0;
    QString error;
    if (auto direct = db::Database::open(direct_path, db::OpenMode::Existing, &code, &error))
      direct_trip = round_trip_ms(*direct);
  }
  std::unique_ptr<db::Database> db;
  if (int rc = prepare_database(path, staff, db)) return rc;
  if (link) note("lan link", link_note(link->shape(), round_trip_ms(*db), direct_trip));
  bare_statements_counted = db->engine() == db::Engine::Sqlite;
  // Only the pairs that will be timed are prepared and checked, so one benchmark can be
  // run on its own quickly.
  const bool some = !filter.empty() && filter[0] != '-';
  const std::regex chosen(some ? filter : std::string(), std::regex::extended);
  auto timed = [&](const std::string& name) {
    return !some || std::regex_search(name, chosen) || std::regex_search(name + bare_suffix, chosen);
  };
  for (const Setup& s : setups()) {
    const bool wanted = s.prefix.empty() || std::any_of(pairs().begin(), pairs().end(), [&](const Pair& p) {
                          return p.name.rfind(s.prefix, 0) == 0 && timed(p.name);
                        });
    if (wanted) s.step(*db);
  }

  // A pair whose sides disagree on the rows would time two different things.
  for (Pair& p : pairs()) {
    if (!timed(p.name)) continue;
    qint64 before = db->statements_sent();
    const qint64 a = p.operation(*db);
    p.statements = db->statements_sent() - before;
    if (!p.bare_sql) continue;
    before = db->statements_sent();
    const qint64 b = p.bare_sql(*db);
    p.bare_statements = db->statements_sent() - before;
    if (a != b || a == 0) {
      std::fprintf(stderr, "personel_bench: %s fetches %lld rows, its bare SQL %lld\n", p.name.c_str(),
                   (long long)a, (long long)b);
      return 1;
    }
  }
  for (const Pair& p : pairs()) {
    db::Database* d = db.get();
    const Operation* op = &p.operation;
    const Operation* bare = &p.bare_sql;
    if (!p.bare_sql) {
      benchmark::RegisterBenchmark(p.name.c_str(), [d, op](benchmark::State& s) { time_operation(s, *d, *op); })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
      continue;
    }
    // The turns are the repetitions of a pair; its one iteration runs them all.
    benchmark::RegisterBenchmark(p.name.c_str(),
                                 [d, op, bare](benchmark::State& s) { time_in_turns(s, *d, *op, *bare); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(1)
        ->UseManualTime();
  }
  int bargc = int(rest.size());
  benchmark::Initialize(&bargc, rest.data());
  if (benchmark::ReportUnrecognizedArguments(bargc, rest.data())) return 2;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

qint64 shown(const frame::RegisterDecl& decl, const std::vector<db::Record>& rows) {
  // As the screen fills its list: each stored column's place found once per table, the
  // value of every cell copied out.
  qint64 cells = 0;
  const db::TableDef* def = nullptr;
  std::vector<int> places;
  for (const auto& r : rows) {
    if (places.empty() || r.def != def) {
      def = r.def;
      places.clear();
      for (const auto& c : decl.columns) places.push_back(def && !c.value ? def->column_index(c.column) : -1);
    }
    for (size_t k = 0; k < places.size(); ++k) {
      const auto& c = decl.columns[k];
      const QVariant v = c.value ? c.value(r) : places[k] >= 0 ? r.values.value(places[k]) : QVariant();
      cells += v.isValid() ? 1 : 0;
    }
  }
  return cells > 0 ? qint64(rows.size()) : 0;
}

qint64 fill_register(const frame::RegisterDecl& decl, db::Database& db, const frame::LoginState& state) {
  frame::Register reg(decl, db, state);
  return shown(decl, reg.load(nullptr));
}

qint64 first_number(db::Database& db, const QString& sql) {
  QSqlQuery q(db.sql());
  q.exec(sql);
  return q.next() ? q.value(0).toLongLong() : 0;
}

}  // namespace bench
