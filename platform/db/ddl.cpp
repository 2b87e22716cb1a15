#include "platform/db/ddl.h"

#include <QSet>

namespace db {

namespace {

QString column_type(Engine e, const ColumnDef& c) {
  switch (c.type) {
    case ColType::Int: return e == Engine::Postgres ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER");
    case ColType::Real: return e == Engine::Postgres ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
    case ColType::Text:
      if (e == Engine::Postgres)
        return c.length > 0 ? QStringLiteral("VARCHAR(%1)").arg(c.length) : QStringLiteral("TEXT");
      return QStringLiteral("TEXT");
    case ColType::Date: return e == Engine::Postgres ? QStringLiteral("DATE") : QStringLiteral("TEXT");
    case ColType::Blob: return e == Engine::Postgres ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
  }
  return {};
}

// Key names repeat across tables (several are called KEY); index names must not.
QString index_name(const TableDef& t, const KeyDef& k) { return (t.name + QLatin1Char('_') + k.name).toLower(); }

QSet<QString> existing_columns(Database& db, const TableDef& t) {
  QSet<QString> out;
  Cursor c = db.engine() == Engine::Postgres
                 ? db.query(QStringLiteral("SELECT column_name FROM information_schema.columns "
                                           "WHERE table_schema = :s AND table_name = :t"),
                            {{QStringLiteral(":s"), db.schema_name(t.schema)}, {QStringLiteral(":t"), t.name.toLower()}})
                 : db.query(QStringLiteral("SELECT name FROM pragma_table_info(:t, :s)"),
                            {{QStringLiteral(":t"), t.name},
                             {QStringLiteral(":s"), t.schema == SchemaKind::Personel ? QStringLiteral("main")
                                                                                     : db.schema_name(t.schema)}});
  while (c.next() == status::ok) out.insert(c.value(0).toString().toUpper());
  return out;
}

}  // namespace

bool table_exists(Database& db, const TableDef& t) {
  // Asked of the system catalogue: a failing probe would spoil an open PostgreSQL transaction.
  int st = 0;
  if (db.engine() == Engine::Postgres) {
    db.value(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = :s AND table_name = :t"),
             {{QStringLiteral(":s"), db.schema_name(t.schema)}, {QStringLiteral(":t"), t.name.toLower()}}, &st);
  } else {
    QString schema = t.schema == SchemaKind::Personel ? QStringLiteral("main") : db.schema_name(t.schema);
    db.value(QStringLiteral("SELECT 1 FROM ") + schema +
                 QStringLiteral(".sqlite_master WHERE type = 'table' AND name = :t COLLATE NOCASE"),
             {{QStringLiteral(":t"), t.name}}, &st);
  }
  return st == status::ok;
}

QStringList table_ddl(const Database& db, const TableDef& t) {
  QStringList cols;
  for (const auto& c : t.columns) cols << c.name + QLatin1Char(' ') + column_type(db.engine(), c);
  QStringList out;
  out << QStringLiteral("CREATE TABLE IF NOT EXISTS ") + db.table_ref(t) + QStringLiteral(" (") +
             cols.join(QStringLiteral(", ")) + QLatin1Char(')');
  for (const auto& k : t.keys) {
    QString idx = index_name(t, k);
    // SQLite names an index of an attached database by its schema, PostgreSQL puts it beside its table.
    QString on = db.table_ref(t);
    if (db.engine() == Engine::Sqlite && t.schema != SchemaKind::Personel) {
      idx = db.schema_name(t.schema) + QLatin1Char('.') + idx;
      on = t.name;
    }
    out << QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
               .arg(k.unique ? QStringLiteral("UNIQUE ") : QString(), idx, on, k.columns.join(QStringLiteral(", ")));
  }
  return out;
}

SchemaReport create_schema(Database& db, const std::vector<const TableDef*>& tables, const QStringList& sequences) {
  SchemaReport rep;
  // One unit: a half-created schema is never left behind, and SQLite syncs once.
  Transaction tx(db, 30);
  if (tx.status() != status::ok) {
    rep.code = tx.status();
    rep.error = db.driver_text();
    return rep;
  }
  auto run = [&](const QString& sql) {
    if (rep.code != status::ok) return false;
    int st = db.exec(sql);
    if (st != status::ok) {
      rep.code = st;
      rep.error = sql + QStringLiteral(": ") + db.driver_text();
      return false;
    }
    return true;
  };

  if (db.engine() == Engine::Postgres) {
    for (SchemaKind k : {SchemaKind::Personel, SchemaKind::Salary, SchemaKind::Payroll})
      run(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + db.schema_name(k));
    int present = 0;
    db.value(QStringLiteral("SELECT 1 FROM pg_collation c JOIN pg_namespace n ON n.oid = c.collnamespace "
                            "WHERE n.nspname = 'personel' AND c.collname = 'tr'"),
             {}, &present);
    if (present != status::ok) {
      run(QStringLiteral("CREATE COLLATION IF NOT EXISTS personel.tr (provider = icu, locale = 'tr-TR')"));
      rep.created << QStringLiteral("collation tr");
    }
  }

  for (const TableDef* t : tables) {
    bool existed = table_exists(db, *t);
    for (const QString& sql : table_ddl(db, *t)) run(sql);
    if (!existed) {
      rep.created << db.external_name(*t);
      continue;
    }
    // A table of an older installation gets the columns added since.
    QSet<QString> have = existing_columns(db, *t);
    for (const auto& c : t->columns) {
      if (have.contains(c.name.toUpper())) continue;
      if (run(QStringLiteral("ALTER TABLE ") + db.table_ref(*t) + QStringLiteral(" ADD COLUMN ") + c.name +
              QLatin1Char(' ') + column_type(db.engine(), c)))
        rep.created << db.external_name(*t) + QLatin1Char('.') + c.name;
    }
  }

  if (db.engine() == Engine::Postgres) {
    for (const QString& s : sequences) run(QStringLiteral("CREATE SEQUENCE IF NOT EXISTS personel.") + s.toLower());
  } else {
    run(QStringLiteral("CREATE TABLE IF NOT EXISTS personel_sequences (name TEXT PRIMARY KEY, value INTEGER NOT NULL)"));
    for (const QString& s : sequences) {
      int n = 0;
      if (rep.code == status::ok &&
          db.exec(QStringLiteral("INSERT OR IGNORE INTO personel_sequences (name, value) VALUES (:n, 0)"),
                  {{QStringLiteral(":n"), s.toUpper()}}, &n) == status::ok &&
          n > 0)
        rep.created << QStringLiteral("sequence ") + s;
    }
  }
  if (rep.code == status::ok) {
    rep.code = tx.commit();
    if (rep.code != status::ok) rep.error = db.driver_text();
  }
  if (rep.code != status::ok) rep.created.clear();
  return rep;
}

}  // namespace db
