#pragma once
// Counts the statements a connection sends, for the statement budgets of the
// lists. SQLite only (its trace hook); on another engine available() is false.
#include <QStringList>

namespace db {
class Database;
}

namespace testing_support {

class StatementCounter {
 public:
  explicit StatementCounter(db::Database& db);
  ~StatementCounter();
  StatementCounter(const StatementCounter&) = delete;
  StatementCounter& operator=(const StatementCounter&) = delete;

  bool available() const { return handle_ != nullptr; }
  int count() const { return int(statements_.size()); }
  const QStringList& statements() const { return statements_; }
  void reset() { statements_.clear(); }

 private:
  static int traced(unsigned kind, void* self, void* statement, void* text);
  void* handle_ = nullptr;
  QStringList statements_;
};

}  // namespace testing_support
