#include "tests/support/statement_count.h"

#include <sqlite3.h>

#include <QSqlDriver>

#include "platform/db/database.h"

namespace testing_support {

StatementCounter::StatementCounter(db::Database& db) {
  if (db.engine() != db::Engine::Sqlite) return;
  const QVariant v = db.sql().driver()->handle();
  if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return;
  sqlite3* h = *static_cast<sqlite3* const*>(v.constData());
  if (!h) return;
  handle_ = h;
  sqlite3_trace_v2(h, SQLITE_TRACE_STMT, &StatementCounter::traced, this);
}

StatementCounter::~StatementCounter() {
  if (handle_) sqlite3_trace_v2(static_cast<sqlite3*>(handle_), 0, nullptr, nullptr);
}

int StatementCounter::traced(unsigned kind, void* self, void* statement, void*) {
  if (kind == SQLITE_TRACE_STMT) {
    char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    static_cast<StatementCounter*>(self)->statements_ << QString::fromUtf8(sql ? sql : "");
    sqlite3_free(sql);
  }
  return 0;
}

}  // namespace testing_support
