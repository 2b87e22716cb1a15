#pragma once
// Statement budgets: how many statements (SQLite) or round trips (PostgreSQL) an
// operation sends, so a query per row fails the test that guards the operation.
//   EXPECT_TRUE(sends_at_most(db, 15, [&] { frame::complete_login(db, state, {}); }));
#include <gtest/gtest.h>

#include <functional>

#include "platform/db/database.h"

namespace testing_support {

// The statements `operation` sends on the connection.
qint64 statements_of(db::Database& db, const std::function<void()>& operation);

// Passes when `operation` sends at most `budget` statements; the failure names the count.
::testing::AssertionResult sends_at_most(db::Database& db, qint64 budget, const std::function<void()>& operation);

// A budget per engine: SQLite counts statements, PostgreSQL round trips.
::testing::AssertionResult sends_at_most(db::Database& db, qint64 sqlite_budget, qint64 postgres_budget,
                                         const std::function<void()>& operation);

}  // namespace testing_support
