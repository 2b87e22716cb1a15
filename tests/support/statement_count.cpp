/*
 * Reads the connection's running counter before and after an operation and turns the difference
 * into a googletest result. The form with two budgets picks one by engine and passes it on.
 */
#include "tests/support/statement_count.h"

namespace testing_support {

// Whatever else is sent on this connection while the operation runs is counted too.
qint64 statements_of(db::Database& db, const std::function<void()>& operation) {
  const qint64 before = db.statements_sent();
  operation();
  return db.statements_sent() - before;
}

::testing::AssertionResult sends_at_most(db::Database& db, qint64 budget, const std::function<void()>& operation) {
  const qint64 n = statements_of(db, operation);
  const char* unit = db.engine() == db::Engine::Postgres ? " round trips" : " statements";
  // The budget itself still passes: with 15, a count of 15 succeeds and 16 fails.
  if (n <= budget) return ::testing::AssertionSuccess() << n << unit;
  return ::testing::AssertionFailure() << "sent " << n << unit << ", the budget is " << budget;
}

::testing::AssertionResult sends_at_most(db::Database& db, qint64 sqlite_budget, qint64 postgres_budget,
                                         const std::function<void()>& operation) {
  return sends_at_most(db, db.engine() == db::Engine::Postgres ? postgres_budget : sqlite_budget, operation);
}

}  // namespace testing_support
