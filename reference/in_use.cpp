/*
 * Finds the rows of other tables that refer to a title, a reason code or a code of the code table,
 * and turns them into the text that refuses a delete or a key change. The refusal methods give
 * table, group and key to in_use_refusal, which has rows_using count the references the catalogue
 * marks. An empty text means nothing stands in the way; a failed read gives its error text, so it
 * refuses too.
 */
#include "reference/in_use.h"

#include <QStringList>

#include "schema/catalogue.h"

namespace reference {

// Builds one SELECT with a COUNT subquery per referring table, so tables[i] and result column i
// must stay in step. The matching columns of a table are joined with OR, which counts a row
// holding the key in two columns once.
std::vector<RowUse> rows_using(db::Database& db, const QString& table, int code_group, qint64 key, int* code) {
  std::vector<const db::TableDef*> tables;
  QStringList counts;
  db::Binds binds;
  for (const db::TableDef* t : schema::all_tables()) {
    QStringList held;
    for (const db::ColumnRef& r : t->refs) {
      if (r.table != table || r.code_group != code_group) continue;
      // The running bind count keeps the names unique across all tables: :k0, :k1 and so on.
      const QString name = QStringLiteral(":k%1").arg(binds.size());
      held << r.column + QStringLiteral(" = ") + name;
      binds.push_back({name, key});
    }
    if (held.isEmpty()) continue;
    tables.push_back(t);
    counts << QStringLiteral("(SELECT COUNT(*) FROM ") + db.table_ref(*t) + QStringLiteral(" WHERE ") +
                  held.join(QStringLiteral(" OR ")) + QLatin1Char(')');
  }
  std::vector<RowUse> out;
  if (code) *code = db::status::ok;
  // Without a referring table the select list would be empty, so no statement is sent and the code
  // stays ok.
  if (tables.empty()) return out;
  db::Cursor c = db.query(QStringLiteral("SELECT ") + counts.join(QStringLiteral(", ")), binds);
  int st = c.status() == db::status::ok ? c.next() : c.status();
  if (code) *code = st;
  if (st != db::status::ok) return out;
  for (size_t i = 0; i < tables.size(); ++i)
    if (qint64 n = c.value(int(i)).toLongLong()) out.push_back({tables[i], n});
  return out;
}

QString in_use_refusal(db::Database& db, const QString& opening, const QString& table, int code_group, qint64 key) {
  int code = 0;
  const std::vector<RowUse> uses = rows_using(db, table, code_group, key, &code);
  if (code != db::status::ok) return db::error_message(code);
  if (uses.empty()) return {};
  QStringList what;
  for (const RowUse& u : uses) what << QStringLiteral("%1 %2").arg(u.rows).arg(u.table->noun.isEmpty() ? u.table->name : u.table->noun);
  return opening + what.join(QStringLiteral(", ")) + QStringLiteral("..");
}

QString title_delete_refusal(db::Database& db, const db::Record& funv) {
  return in_use_refusal(db, QStringLiteral("Ünvan kullanılıyor, silinemez: "), QStringLiteral("funv"), 0,
                        funv.value(QStringLiteral("UNV_KOD")).toLongLong());
}

QString reason_code_delete_refusal(db::Database& db, const db::Record& hickod) {
  return in_use_refusal(db, QStringLiteral("Sebep kodu kullanılıyor, silinemez: "), QStringLiteral("hickod"), 0,
                        hickod.value(QStringLiteral("KOD")).toLongLong());
}

namespace {

QString code_refusal(db::Database& db, const QString& opening, const db::Record& kodlar) {
  // Only codes of system 1 are stored in the person tables; a header row (code 0) names its group.
  const qint64 kod2 = kodlar.value(QStringLiteral("KOD2")).toLongLong();
  if (kodlar.value(QStringLiteral("PKOD")).toLongLong() != 1 || kod2 == 0) return {};
  return in_use_refusal(db, opening, QStringLiteral("kodlar"), int(kodlar.value(QStringLiteral("KOD1")).toLongLong()),
                        kod2);
}

}  // namespace

QString code_delete_refusal(db::Database& db, const db::Record& kodlar) {
  return code_refusal(db, QStringLiteral("Kod kullanılıyor, silinemez: "), kodlar);
}

// Checks use under the key as read, since that is the key other rows hold: moving KOD2 from 5 to 7
// asks who uses 5. An unchanged key is not checked.
QString code_key_change_refusal(db::Database& db, const db::Record& as_read, const db::Record& row) {
  for (const char* k : {"PKOD", "KOD1", "KOD2"})
    if (as_read.value(QString::fromLatin1(k)).toLongLong() != row.value(QString::fromLatin1(k)).toLongLong())
      return code_refusal(db, QStringLiteral("Kod kullanılıyor, kodu değiştirilemez: "), as_read);
  return {};
}

}  // namespace reference
