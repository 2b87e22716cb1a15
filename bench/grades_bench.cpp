// The report grades over the whole university (the list, the window averages and
// the running averages written back), the penalties list and the positive-report
// steps, each beside the bare statement of the same rows.
#include <QSqlQuery>

#include "bench/bench_support.h"
#include "frame/code_lists.h"
#include "person/person_register.h"
#include "registers/discipline.h"
#include "registers/folsic.h"
#include "registers/qfsic.h"
#include "schema/catalogue.h"

namespace {

// The object is built on the first call, from the database passed then; later calls return that
// same object and ignore their argument, so one process must keep to one database.
person::DisplayNames& names(db::Database& db) {
  static person::DisplayNames n(db, bench::university_clerk(db).code_lists.get());
  return n;
}

qint64 grade_list(db::Database& db) { return qint64(registers::load_grade_list(db, names(db)).size()); }
qint64 grade_list_bare(db::Database& db) {
  return bench::bare(db, registers::grade_list_statement(db, registers::GradeColumns::cadre));
}

qint64 window(db::Database& db) { return qint64(registers::positive_report_list(db, names(db)).size()); }
qint64 window_bare(db::Database& db) {
  return bench::bare(db, registers::grade_list_statement(db, registers::GradeColumns::duty));
}

qint64 averages(db::Database& db) {
  const registers::AverageRun run = registers::recompute_grade_averages(db, names(db));
  // A run that fails or leaves any message gives 0 in place of its row count.
  return run.code == db::status::ok && run.messages.isEmpty() ? qint64(run.entries.size()) : 0;
}

// The least a hand-written pass does: the rows read, then one prepared UPDATE per
// block of rows (a VALUES list joined in) in one transaction, with the values the
// pass would compute (computed once).
qint64 averages_bare(db::Database& db) {
  // Filled on the first call, which alone pays for loading and averaging. Later calls write the
  // same values again.
  static std::vector<std::tuple<qint64, int, double>> values;
  if (values.empty()) {
    std::vector<registers::GradeEntry> e = registers::load_grade_list(db, names(db), nullptr, registers::GradeColumns::duty);
    // Works on the entries in place, so ORT_NOT may be copied out only after it.
    registers::running_averages(e);
    for (const auto& g : e) values.emplace_back(g.SIC_NUM, g.YIL, g.ORT_NOT);
  }
  // Read on every call although the values are cached, because the pass being matched reads its
  // rows too. The count is also the target for the rows written.
  const qint64 read = bench::bare(db, registers::grade_list_statement(db, registers::GradeColumns::duty));
  const bool pg = db.engine() == db::Engine::Postgres;
  auto statement = [&](size_t rows) {
    // PostgreSQL would take bare placeholders in a VALUES list as text; typing the first tuple
    // settles the column types for the tuples after it.
    QString list = pg ? QStringLiteral("(CAST(? AS BIGINT), CAST(? AS BIGINT), CAST(? AS DOUBLE PRECISION))")
                      : QStringLiteral("(?, ?, ?)");
    for (size_t i = 1; i < rows; ++i) list += QStringLiteral(", (?, ?, ?)");
    // Both engines name the columns of a VALUES list column1, column2 and column3, here person,
    // year and average. Three rows make three tuples and nine placeholders.
    return QStringLiteral("UPDATE %1 AS t SET ORT_NOT = v.column3 FROM (VALUES %2) AS v "
                          "WHERE t.SIC_NUM = v.column1 AND t.YIL = v.column2")
        .arg(db.table_ref(schema::Fsic::def()), list);
  };
  QSqlQuery begin(db.sql());
  begin.exec(pg ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
  QSqlQuery q(db.sql());
  size_t prepared_for = 0;
  qint64 written = 0;
  const size_t block = registers::grade_average_block_rows;
  for (size_t from = 0; from < values.size(); from += block) {
    const size_t n = std::min(block, values.size() - from);
    // The text depends only on the number of rows, so full blocks share one prepared statement.
    // With blocks of 500, 1200 rows run as 500, 500 and 200 and are prepared twice.
    if (n != prepared_for) {
      q.prepare(statement(n));
      prepared_for = n;
    }
    for (size_t i = 0; i < n; ++i) {
      const auto& [sic, year, avg] = values[from + i];
      // Positions run on across tuples: the row at i = 2 binds 6, 7 and 8, in the column order the
      // statement relies on.
      q.bindValue(int(3 * i), sic);
      q.bindValue(int(3 * i + 1), year);
      q.bindValue(int(3 * i + 2), avg);
    }
    // Rows matched count as affected even when the average is unchanged, so repeated calls still
    // reach the full number. A failed block adds nothing and the result becomes -1.
    if (q.exec()) written += q.numRowsAffected();
  }
  begin.exec(QStringLiteral("COMMIT"));
  return written == read ? read : -1;
}

qint64 step_sheet(db::Database& db) {
  const auto v = registers::load_grade_list(db, names(db));
  const sheet::Workbook book = registers::step_candidates_sheet(v, QDate(2024, 3, 9));
  // Returns the grades loaded, not the sheet's rows, so that it counts what the bare list fetches;
  // an empty sheet gives 0.
  return book.sheet().row_count() > 0 ? qint64(v.size()) : 0;
}

struct Penalties {
  std::shared_ptr<registers::FcezInput> in;
};
Penalties& penalties(db::Database& db) {
  static Penalties p;
  if (!p.in) {
    p.in = std::make_shared<registers::FcezInput>(db, bench::university_clerk(db));
    p.in->working_only = false;
  }
  return p;
}
qint64 penalty_list(db::Database& db) {
  auto& in = *penalties(db).in;
  const std::vector<db::Record> rows = in.take(registers::penalty_rows(db, in));
  return qint64(registers::penalty_book_rows(in, rows).size());
}
qint64 penalty_list_bare(db::Database& db) {
  // NULLS FIRST is spelled out because SQLite and PostgreSQL place nulls differently by default.
  return bench::bare(db, person::person_rows_statement(db, schema::Fcez::def(), QStringLiteral("ORDER BY r.SIC_NUM, r.KAR_TAR NULLS FIRST")));
}

qint64 folsic_list(db::Database& db) { return qint64(registers::load_folsic_list(db, {}).size()); }
qint64 folsic_bare(db::Database& db) {
  return bench::bare(db, bench::select_all(db, schema::Folsic::def(), QStringLiteral("ORDER BY SIC_NUM, ODE_TAR NULLS FIRST, YIL, NUM")));
}
// Called only to build the two static objects, so that the measured functions find them ready. The
// cached averages are not among them.
const bool prepared = bench::setup([](db::Database& db) {
  names(db);
  penalties(db);
});
const bool list_registered = bench::pair("qfsic/load_grade_list", grade_list, grade_list_bare);
const bool window_registered = bench::pair("qfsic/ort_hesap", window, window_bare);
const bool islem_registered = bench::pair("qfsic/islem", averages, averages_bare);
const bool sheet_registered = bench::pair("qfsic/export_step_candidates", step_sheet, grade_list_bare);
const bool fcez_registered = bench::pair("fcez/list_and_book", penalty_list, penalty_list_bare);
const bool folsic_registered = bench::pair("folsic/load_list", folsic_list, folsic_bare);

}  // namespace
