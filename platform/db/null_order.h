#pragma once
// ORDER BY terms over a column that may hold NULL (an empty date, an empty
// number): the empty value sorts where day 0 or 0 would, first ascending and
// last descending. SQLite does so by itself, PostgreSQL only when told, so
// both engines return the same rows in the same order.
#include <QString>

namespace db {

inline QString ascending(const QString& column) { return column + QStringLiteral(" ASC NULLS FIRST"); }
inline QString descending(const QString& column) { return column + QStringLiteral(" DESC NULLS LAST"); }

}  // namespace db
