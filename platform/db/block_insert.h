#pragma once
// Many rows of one catalogue table added by one statement: the rows travel as one
// bound JSON value that the statement unpacks, so a file of twenty thousand rows
// costs one round trip instead of twenty thousand. A column that is empty in every
// row is written as its empty value by the statement itself and does not travel.
#include <vector>

#include "platform/db/database.h"

namespace db {

// Adds `rows` (all of table `t`, no blob column set) with one statement; the status of
// the statement, `rows_added` the rows it added. A row failing a key fails the whole
// statement, and nothing of it stays.
int add_rows(Database& db, const TableDef& t, const std::vector<Record>& rows, int* rows_added = nullptr);

}  // namespace db
