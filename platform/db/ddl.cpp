/*
 * Brings a database up to the table definitions of the catalogue, for SQLite and PostgreSQL alike.
 * create_schema drives the work inside one transaction: a missing table is built from table_ddl,
 * while an existing one gets its absent columns and then has its keys compared with the indexes
 * the database holds. The helpers in the unnamed namespace turn a key into index text, and that
 * text serves both to create an index and to recognise a current one. A recorded failure stops the
 * later changes, and the report lists additions only after a successful commit.
 */
#include "platform/db/ddl.h"

#include <QSet>

namespace db {

// The length matters only to PostgreSQL: a Text column of length 30 becomes VARCHAR(30) there and
// plain TEXT in SQLite, where the database itself refuses no longer value. New tables and added
// columns both get their type here, so a column is the same whichever way it came.
QString column_sql_type(Engine e, const ColumnDef& c) {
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
  // Reached only by a value outside the enum, since each ColType returns above.
  return {};
}

namespace {


// Key names repeat across tables (several are called KEY); index names must not.
QString index_name(const TableDef& t, const KeyDef& k) { return (t.name + QLatin1Char('_') + k.name).toLower(); }

// The indexed expressions of a key. An empty date is NULL, and a unique index takes two
// NULLs as different; SQLite indexes IFNULL(date, '') instead, the way row lookups
// compare it, and PostgreSQL says NULLS NOT DISTINCT.
QStringList key_expressions(Engine e, const TableDef& t, const KeyDef& k) {
  QStringList out;
  for (const QString& name : k.columns) {
    const ColumnDef* c = t.column(name);
    // Only a unique key needs the wrapping, as a plain index has no duplicates to refuse. A unique
    // key over a number NO and a date GUN gives "NO, IFNULL(GUN, '')" in SQLite and "NO, GUN" in
    // PostgreSQL. A name the table does not know goes in as it is.
    if (e == Engine::Sqlite && k.unique && c && c->type == ColType::Date)
      out << QStringLiteral("IFNULL(") + name + QStringLiteral(", '')");
    else
      out << name;
  }
  return out;
}

// index_is_current looks for exactly this text at the end of the stored definition. Changing its
// spacing or wording therefore makes existing indexes look outdated, and the next run rebuilds
// them.
QString key_body(Engine e, const TableDef& t, const KeyDef& k) {
  QString body = QLatin1Char('(') + key_expressions(e, t, k).join(QStringLiteral(", ")) + QLatin1Char(')');
  if (e == Engine::Postgres && k.unique) body += QStringLiteral(" NULLS NOT DISTINCT");
  return body;
}

// The index's name as CREATE and DROP take it.
QString qualified_index(const Database& db, const TableDef& t, const KeyDef& k) {
  // SQLite names an index of an attached database by its schema, PostgreSQL puts it beside its table.
  if (db.engine() == Engine::Sqlite && t.schema == SchemaKind::Personel) return index_name(t, k);
  return db.schema_name(t.schema) + QLatin1Char('.') + index_name(t, k);
}

// The two engines want the schema in opposite places. SQLite takes it on the index name and
// accepts only a bare table name after ON; PostgreSQL takes a bare index name and a qualified
// table.
QString index_ddl(const Database& db, const TableDef& t, const KeyDef& k) {
  QString idx = db.engine() == Engine::Sqlite ? qualified_index(db, t, k) : index_name(t, k);
  QString on = db.engine() == Engine::Sqlite && t.schema != SchemaKind::Personel ? t.name : db.table_ref(t);
  return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 %4")
      .arg(k.unique ? QStringLiteral("UNIQUE ") : QString(), idx, on, key_body(db.engine(), t, k));
}

// The definition the database holds for the key's index; empty when there is none.
QString stored_index(Database& db, const TableDef& t, const KeyDef& k) {
  int st = 0;
  QVariant v;
  if (db.engine() == Engine::Postgres) {
    // The exact comparison works because index_name gives lower case, the form in which PostgreSQL
    // keeps unquoted names. SQLite keeps a name as it was written, hence NOCASE in the other
    // branch.
    v = db.value(QStringLiteral("SELECT indexdef FROM pg_indexes WHERE schemaname = :s AND indexname = :i"),
                 {{QStringLiteral(":s"), db.schema_name(t.schema)}, {QStringLiteral(":i"), index_name(t, k)}}, &st);
  } else {
    QString schema = t.schema == SchemaKind::Personel ? QStringLiteral("main") : db.schema_name(t.schema);
    v = db.value(QStringLiteral("SELECT sql FROM ") + schema +
                     QStringLiteral(".sqlite_master WHERE type = 'index' AND name = :i COLLATE NOCASE"),
                 {{QStringLiteral(":i"), index_name(t, k)}}, &st);
  }
  return st == status::ok ? v.toString() : QString();
}

bool index_is_current(Engine e, const TableDef& t, const KeyDef& k, QString stored) {
  // PostgreSQL gives names folded to lower case, quoted where they need it.
  stored = stored.simplified().remove(QLatin1Char('"'));
  // Uniqueness is tested apart from the columns: in SQLite a key without a date has the same body
  // whether it is unique or not, so the body alone would miss the change.
  if (stored.startsWith(QLatin1String("CREATE UNIQUE INDEX"), Qt::CaseInsensitive) != k.unique) return false;
  // Only the end is compared, because the engines word the middle differently; PostgreSQL, for
  // one, adds "USING btree" before the columns.
  return stored.endsWith(key_body(e, t, k), Qt::CaseInsensitive);
}

// Rows that share a key the index is about to make unique, as a text for the administrator.
QString duplicate_keys(Database& db, const TableDef& t, const KeyDef& k, int* code) {
  // Grouping by the index's own expressions finds what the index would refuse. In SQLite a NULL
  // date and '' fall into one group through IFNULL, and in PostgreSQL GROUP BY puts NULLs together
  // as NULLS NOT DISTINCT does.
  const QString exprs = key_expressions(db.engine(), t, k).join(QStringLiteral(", "));
  Cursor c = db.query(QStringLiteral("SELECT ") + exprs + QStringLiteral(", COUNT(*) FROM ") + db.table_ref(t) +
                      QStringLiteral(" GROUP BY ") + exprs + QStringLiteral(" HAVING COUNT(*) > 1"));
  QStringList groups;
  int st;
  while ((st = c.next()) == status::ok) {
    // Five groups are spelled out and a sixth only adds "...". The break leaves st at ok instead
    // of end_of_data, which is why both count as success below.
    if (groups.size() == 5) {
      groups << QStringLiteral("...");
      break;
    }
    QStringList values;
    for (int i = 0; i < int(k.columns.size()); ++i) {
      QString v = c.value(i).toString();
      values << (v.isEmpty() ? QStringLiteral("empty") : v);
    }
    // The count follows the key columns in the SELECT, so for a key of two columns it is value 2.
    groups << values.join(QStringLiteral(", ")) + QStringLiteral(" (%1 rows)").arg(c.value(int(k.columns.size())).toLongLong());
  }
  *code = st == status::end_of_data || st == status::ok ? status::ok : st;
  if (groups.isEmpty()) return {};
  return db.external_name(t) + QStringLiteral(": key ") + k.name + QStringLiteral(" (") +
         k.columns.join(QStringLiteral(", ")) + QStringLiteral(") is held by more than one row: ") +
         groups.join(QStringLiteral("; ")) + QStringLiteral(". Remove the extra rows and run init again.");
}

// The names are returned in upper case, and a caller must look them up that way: PostgreSQL
// reports its folded lower-case names, SQLite the spelling used at creation.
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
  // The value read is of no interest. A status of ok means the catalogue returned a row, and any
  // other outcome reads as absent.
  return st == status::ok;
}

// The order of the list is the order of execution: the indexes can only be created once the table
// in the first statement exists.
QStringList table_ddl(const Database& db, const TableDef& t) {
  QStringList cols;
  for (const auto& c : t.columns) {
    QString col = c.name + QLatin1Char(' ') + column_sql_type(db.engine(), c);
    // A count named ADET becomes "ADET BIGINT CHECK (ADET >= 0)" in PostgreSQL. A NULL passes such
    // a check in SQL; only a negative number is refused.
    if (t.not_negative.contains(c.name)) col += QStringLiteral(" CHECK (") + c.name + QStringLiteral(" >= 0)");
    cols << col;
  }
  QStringList out;
  out << QStringLiteral("CREATE TABLE IF NOT EXISTS ") + db.table_ref(t) + QStringLiteral(" (") +
             cols.join(QStringLiteral(", ")) + QLatin1Char(')');
  for (const auto& k : t.keys) out << index_ddl(db, t, k);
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
  // Once rep.code holds an error this does nothing and returns false. The loops below can
  // therefore run on without tests of their own, and the first error is the one reported.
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

  // An index of an older installation is built again when its definition differs from
  // the catalogue's (keys that took empty dates as different among them).
  auto upgrade_key = [&](const TableDef& t, const KeyDef& k) {
    if (rep.code != status::ok) return;
    if (k.unique) {
      // Older installations stored an empty text as NULL, which is not equal to ''.
      for (const QString& name : k.columns) {
        const ColumnDef* c = t.column(name);
        // Only texts are filled in. An empty date must stay NULL, since key_expressions is built
        // around that.
        if (!c || c->type != ColType::Text) continue;
        int n = 0;
        int st = db.exec(QStringLiteral("UPDATE ") + db.table_ref(t) + QStringLiteral(" SET ") + name +
                             QStringLiteral(" = '' WHERE ") + name + QStringLiteral(" IS NULL"),
                         {}, &n);
        if (st != status::ok) {
          rep.code = st;
          rep.error = db.external_name(t) + QStringLiteral(": ") + db.driver_text();
          return;
        }
        if (n > 0) rep.created << QStringLiteral("%1.%2: %3 empty values stored as ''").arg(db.external_name(t), name).arg(n);
      }
    }
    const QString stored = stored_index(db, t, k);
    if (!stored.isEmpty() && index_is_current(db.engine(), t, k, stored)) return;
    if (k.unique) {
      // Done after NULL texts have become '', because two rows that differed only in that now
      // share a key, and before the old index is dropped. The user then reads which rows collide
      // instead of a driver message from CREATE UNIQUE INDEX.
      int st = 0;
      QString dup = duplicate_keys(db, t, k, &st);
      if (st != status::ok || !dup.isEmpty()) {
        rep.code = st != status::ok ? st : status::duplicate_key;
        rep.error = st != status::ok ? db.driver_text() : dup;
        return;
      }
    }
    // The old index has to go first. The new one bears the same name, so IF NOT EXISTS would
    // otherwise skip it without an error and keep the outdated definition.
    if (!stored.isEmpty() && !run(QStringLiteral("DROP INDEX ") + qualified_index(db, t, k))) return;
    if (run(index_ddl(db, t, k)))
      rep.created << db.external_name(t) + QStringLiteral(": key ") + k.name +
                         (stored.isEmpty() ? QStringLiteral(" created") : QStringLiteral(" rebuilt"));
  };

  if (db.engine() == Engine::Postgres) {
    // The schemas come before the collation and the sequences, which are created inside personel.
    for (SchemaKind k : {SchemaKind::Personel, SchemaKind::Salary, SchemaKind::Payroll})
      run(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + db.schema_name(k));
    int present = 0;
    db.value(QStringLiteral("SELECT 1 FROM pg_collation c JOIN pg_namespace n ON n.oid = c.collnamespace "
                            "WHERE n.nspname = 'personel' AND c.collname = 'tr'"),
             {}, &present);
    // In spite of its name, present holds the status of the lookup, so ok means the collation was
    // found.
    if (present != status::ok) {
      run(QStringLiteral("CREATE COLLATION IF NOT EXISTS personel.tr (provider = icu, locale = 'tr-TR')"));
      rep.created << QStringLiteral("collation tr");
    }
  }

  for (const TableDef* t : tables) {
    if (!table_exists(db, *t)) {
      // table_ddl already contains the indexes, so a new table skips the column and key steps
      // below.
      for (const QString& sql : table_ddl(db, *t)) run(sql);
      rep.created << db.external_name(*t);
      continue;
    }
    // A table of an older installation gets the columns added since.
    QSet<QString> have = existing_columns(db, *t);
    for (const auto& c : t->columns) {
      if (have.contains(c.name.toUpper())) continue;
      if (run(QStringLiteral("ALTER TABLE ") + db.table_ref(*t) + QStringLiteral(" ADD COLUMN ") + c.name +
              QLatin1Char(' ') + column_sql_type(db.engine(), c)))
        rep.created << db.external_name(*t) + QLatin1Char('.') + c.name;
    }
    // Keys wait until the columns are complete, as a key may name a column added just above.
    for (const auto& k : t->keys) upgrade_key(*t, k);
  }

  if (db.engine() == Engine::Postgres) {
    for (const QString& s : sequences) run(QStringLiteral("CREATE SEQUENCE IF NOT EXISTS personel.") + s.toLower());
  } else {
    // SQLite has no sequences, so each one is a row of this table, named in upper case and
    // starting at 0.
    run(QStringLiteral("CREATE TABLE IF NOT EXISTS personel_sequences (name TEXT PRIMARY KEY, value INTEGER NOT NULL)"));
    for (const QString& s : sequences) {
      // INSERT OR IGNORE leaves an existing row and its value alone and then reports n as 0, so a
      // sequence is listed as created only when its row is new.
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
  // The list was filled while the transaction was still open. After a failure it is emptied, so
  // that it never names something that was not committed.
  if (rep.code != status::ok) rep.created.clear();
  return rep;
}

}  // namespace db
