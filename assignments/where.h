#pragma once
// The WHERE of a list's one statement, built from its filters with every value bound.
#include <QDate>
#include <QStringList>

#include "platform/db/database.h"

namespace assignments {

// Days from the start column to the end column, in the engine's own arithmetic.
inline QString days_expression(const db::Database& db, const QString& start, const QString& end) {
  if (db.engine() == db::Engine::Postgres) return QStringLiteral("(%1 - %2)").arg(end, start);
  return QStringLiteral("CAST(julianday(%1) - julianday(%2) AS INTEGER)").arg(end, start);
}

class Where {
 public:
  explicit Where(db::Binds& binds) : binds_(binds) {}
  void add(const QString& condition) { parts_ << condition; }
  // A placeholder of its own for every value: a name is bound once.
  QString bind(const QVariant& v) {
    const QString name = QStringLiteral(":w%1").arg(binds_.size());
    binds_.emplace_back(name, v);
    return name;
  }
  void equal(const QString& column, qint64 v) {
    if (v != 0) add(QStringLiteral("%1 = %2").arg(column, bind(v)));
  }
  void between(const QString& column, const QDate& from, const QDate& to) {
    add(QStringLiteral("%1 BETWEEN %2 AND %3").arg(column, bind(from), bind(to)));
  }
  void prefix(const QString& column, const QString& typed) {
    QString t = typed;
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    if (t.isEmpty()) return;
    // Compared as stored: the letters' case counts.
    add(QStringLiteral("SUBSTR(%1, 1, %2) = %3").arg(column, bind(qint64(t.size())), bind(t)));
  }
  // Without an end an assignment lasts 0 days and never passes.
  void at_least_days(const db::Database& db, const QString& start, const QString& end, int days) {
    if (days == 0) return;
    add(QStringLiteral("%1 IS NOT NULL AND %2 >= %3").arg(end, days_expression(db, start, end), bind(qint64(days))));
  }
  QString text() const { return parts_.isEmpty() ? QString() : QStringLiteral("WHERE ") + parts_.join(QStringLiteral(" AND ")); }

 private:
  db::Binds& binds_;
  QStringList parts_;
};

}  // namespace assignments
