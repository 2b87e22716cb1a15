#pragma once
// One connection to the records database, SQLite or PostgreSQL, and every
// operation the screens use on it: get by key, fetch until end of data, add,
// put, delete, transactions, sequences. Every call reports the runtime's
// status codes (platform/db/status.h) and the name of the failing table.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/db/status.h"
#include "platform/db/table_def.h"

class QSqlError;

namespace db {

enum class Engine { Sqlite, Postgres };

struct ConnectionDecl {
  Engine engine = Engine::Sqlite;
  QString path;  // SQLite file
  QString host, user, password, database, options;
  int port = 5432;
  QString error;  // set when the text cannot be understood
  bool valid() const { return error.isEmpty(); }
};

// "sqlite:PATH" or "postgresql://user:password@host:port/database?option=value".
// PostgreSQL texts get a connect time-out and TCP keepalives unless they name their own.
ConnectionDecl parse_connection_text(const QString& text);

// What a lost server connection is reported with, once per loss.
QString connection_lost_text();

// Named values bound into a statement (":name" placeholders).
using Binds = std::vector<std::pair<QString, QVariant>>;

class Database;
class RowReader;
class CallWatch;

// Rows of a query, fetched one at a time. next() gives 0 for a row, 33 at the end
// and the mapped code when the fetch fails; a failed fetch is never repeated.
// Values are read by position straight from the driver's row: a typed row of the
// catalogue converts each of its fields once, with no list of values in between.
class Cursor {
 public:
  Cursor() = default;
  Cursor(Cursor&& o) noexcept { take(o); }
  Cursor& operator=(Cursor&& o) noexcept;
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;
  ~Cursor();
  int next();
  int next(Record& r);  // only for cursors over a catalogue table
  template <class Row>
  int next(Row& row) {
    int c = next();
    if (c == status::ok) row.read(*this);
    return c;
  }
  // The value of a column of the current row; over a catalogue table in the column's canonical form.
  QVariant value(int column) const;
  const QVariantList& row() const;
  int status() const { return status_; }
  int columns() const { return columns_; }

  // The rows of the result when the driver already holds them all (a buffered PostgreSQL
  // result), else -1: room for a list can be made once.
  qint64 size_hint() const;
  // Whether the driver's value of a column of the current row is NULL, without converting it.
  bool is_null(int column) const;

  // A column of the current row converted as the catalogue converts it (normalized()); a column
  // the query does not have reads as the empty value.
  qint64 int_at(int column) const;
  double real_at(int column) const;
  QString text_at(int column, int length) const;
  QDate date_at(int column) const;
  QByteArray blob_at(int column) const;

 private:
  friend class Database;
  friend class RowReader;
  QVariant raw(int column) const;
  void take(Cursor& o);
  void release();
  // A PostgreSQL stream holds its connection until it is read to the end; before any
  // other statement goes out on it, the stream's remaining rows (and its current one)
  // are taken into memory, and the cursor reads on from there.
  void hold_rest();
  int next_held();
  struct Held {
    std::vector<QVariant> cells;  // the current row first, then the rest, row after row
    qsizetype at = -1;            // first cell of the current row
    int end = status::end_of_data;
    QString file, text;           // of a fetch that failed while the rows were taken
  };
  std::unique_ptr<Held> held_;
  bool registered_ = false;  // among the connection's open streams
  Database* db_ = nullptr;
  const TableDef* def_ = nullptr;
  std::shared_ptr<QSqlQuery> query_;
  std::shared_ptr<RowReader> reader_;  // for next(Record&), made with its first row
  mutable QVariantList row_;   // built only for callers that ask for the whole row
  mutable bool row_built_ = false;
  int columns_ = -1;  // read from the result once, not for every row
  int status_ = 0;
};

// Reads a catalogue table's columns, at the start of each row of a list's statement,
// into records of canonical values. A text that recurs down a long list (a city, a user's
// name) is kept once: such a list holds tens of thousands of rows, and every copy is memory
// to fill; a short one is read without the look-ups that cost more than they save.
class RowReader {
 public:
  explicit RowReader(const TableDef& table);
  // Reads only `columns` of the table, as wire_columns(db, expressions(alias)) sends them:
  // a list that shows a few columns of wide rows leaves the rest on the server, and the
  // row is read whole when it is opened. The columns left out hold what an empty column
  // reads as. No blob column can be among them.
  RowReader(const Database& db, const TableDef& table, const QStringList& columns);
  // `extra`: room for values the caller appends after the table's.
  void read(const Cursor& c, Record& r, int extra = 0);
  // The chosen columns over the table's alias, for wire_columns().
  QStringList expressions(const QString& alias) const;
  // The statement's columns the chosen ones take (one when packed).
  int wire_width() const;
  // The chosen columns from the statement's column `at` on.
  void read_some(const Cursor& c, int at, Record& r, int extra = 0);

 private:
  struct Texts {
    QHash<QString, QVariant> seen;
    bool sharing = true;  // off once the column proves to hold mostly distinct texts
  };
  void keep(int column, QVariant& v, bool share);
  const TableDef& table_;
  std::vector<Texts> texts_;  // by column
  qint64 rows_ = 0;           // read so far
  std::vector<int> chosen_;   // read_some's columns, by index
  std::vector<int> slot_;     // by column: its place among the chosen, -1 when left out
  QVariantList empty_row_;
  bool packed_ = false;
  std::vector<QStringView> views_;
  QString packed_text_;
};

enum class OpenMode { Existing, MayCreate };

class Database {
 public:
  // Opens a connection. A SQLite file that does not exist is created only with
  // MayCreate; otherwise the open fails with code 2.
  static std::unique_ptr<Database> open(const QString& connection_text, OpenMode mode, int* code,
                                        QString* error_text);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  Engine engine() const { return engine_; }
  QSqlDatabase& sql() { return sql_; }
  const ConnectionDecl& connection() const { return params_; }

  // The name of a table in statements, and its external name in messages ("personel.fser").
  QString table_ref(const TableDef& t) const;
  QString external_name(const TableDef& t) const;
  QString schema_name(SchemaKind k) const;
  // The month (1 to 12) of a date column in a statement; NULL for an empty date.
  QString month_of(const QString& date_column) const;

  // A set of whole numbers sent as one bound value, however many it holds:
  //   "WHERE " + db.one_of(QStringLiteral("SIC_NUM"), QStringLiteral(":persons")), {{":persons", db.number_set(v)}}
  // The statement's text stays the same for any set, and the set is read by the index on `column`.
  QString one_of(const QString& column, const QString& placeholder) const;
  QVariant number_set(const std::vector<qint64>& numbers) const;

  // Outcome of the last record operation or statement. Beginning, committing and
  // rolling back a unit leave it alone when they succeed, so the code and file of a
  // failed write can still be shown after its unit has ended.
  int code() const { return code_; }
  const QString& failing_file() const { return failing_file_; }
  const QString& driver_text() const { return driver_text_; }
  // The engine's own code of the last failure: the SQLSTATE on PostgreSQL, the
  // extended result code on SQLite; empty when the failure was not the engine's.
  const QString& native_code() const { return native_code_; }

  // Record operations through the table's first unique key (or the key named).
  int get(Record& r, const QString& key_name = {});
  int add(const Record& r);
  // Writes `changed` over the row only if it is still as `as_read`; otherwise 89.
  int put(const Record& as_read, const Record& changed);
  int del(const Record& as_read);

  template <class Row>
  int get(Row& row, const QString& key_name = {}) {
    Record r = row.record();
    int c = get(r, key_name);
    if (c == status::ok) row.set_values(r.values);
    return c;
  }
  template <class Row>
  int add(const Row& row) {
    return add(row.record());
  }
  template <class Row>
  int put(const Row& as_read, const Row& changed) {
    return put(as_read.record(), changed.record());
  }
  template <class Row>
  int del(const Row& as_read) {
    return del(as_read.record());
  }

  // SELECT of all columns of a table followed by `tail` (WHERE / ORDER BY with bound values).
  Cursor select(const TableDef& t, const QString& tail = {}, const Binds& binds = {});
  // The same read for a loop that sends nothing else until the cursor is done (see stream()).
  Cursor stream_select(const TableDef& t, const QString& tail = {}, const Binds& binds = {});
  template <class Row>
  std::vector<Row> rows(const QString& tail = {}, const Binds& binds = {}, int* code = nullptr) {
    std::vector<Row> out;
    Cursor c = stream_select(Row::def(), tail, binds);
    int st;
    while ((st = c.next()) == status::ok) out.emplace_back().read(c);
    if (code) *code = st == status::end_of_data ? status::ok : st;
    return out;
  }
  // Any statement; table names in it are plain (the search path or main database finds them).
  Cursor query(const QString& sql, const Binds& binds = {});
  // A read whose loop sends no other statement on this connection until the cursor is done:
  // PostgreSQL hands the rows over as they come instead of holding the whole result first.
  // Inside a unit it is an ordinary query (each statement there runs under a savepoint).
  Cursor stream(const QString& sql, const Binds& binds = {});
  int exec(const QString& sql, const Binds& binds = {}, int* rows_affected = nullptr);
  // The first column of the first row, or an invalid value (code 35 when no row).
  QVariant value(const QString& sql, const Binds& binds = {}, int* code = nullptr);

  // The next number of one of the catalogue's sequences; 0 with a non-zero code on failure.
  qint64 next_sequence_value(const QString& name, int* code = nullptr);

  // Transactions. begin() inside an open unit opens a savepoint: its rollback undoes
  // only what was written since. On PostgreSQL a failed statement inside a unit is
  // undone alone, so the unit goes on as it does on SQLite.
  bool in_transaction() const { return depth_ > 0; }
  int depth() const { return depth_; }
  int begin(int lock_timeout_seconds = 1);
  int commit();
  int rollback();

  // PostgreSQL: how long a statement may run before it is cancelled (code 90), in
  // milliseconds; a lock is waited for at most the unit's lock time-out (code 43).
  int statement_timeout_ms() const { return statement_ms_; }
  // How long a call may hold a screen's window, all told: a call still unanswered is
  // cancelled (code 90) and, when the server does not answer that either, counts as
  // a lost connection by this bound. Calls inside a BatchPass have the statement
  // time-out and its margins instead.
  int screen_call_timeout_ms() const { return screen_ms_; }
  // The longest a call waits now, in milliseconds.
  int call_bound_ms() const;

  // A lost server connection fails the call that met it with 90, tells `notice` once
  // and is opened again by the next call outside a unit. Nothing is retried. A call the
  // server leaves unanswered counts as lost once it has waited the statement time-out
  // and call_margin_ms() twice: cancelled after the first margin, cut after the second.
  static constexpr int call_margin_ms() { return 2000; }
  void set_connection_lost_notice(std::function<void(const QString&)> notice) { lost_notice_ = std::move(notice); }
  bool connection_lost() const { return lost_; }

  // Value conversions between C++ and the engine.
  QVariant to_engine(const QVariant& v) const;
  static QVariant from_engine(ColType t, int length, QVariant v) { return normalized(t, length, std::move(v)); }

  int map_error(const class QSqlError& e) const;

  // Statements sent on this connection so far: on SQLite every statement the engine
  // starts (trigger bodies not counted), on PostgreSQL every round trip to the server
  // (a new prepared statement costs one more). Budget tests and benchmarks read it.
  qint64 statements_sent() const { return statements_sent_; }

 private:
  Database() = default;
  friend class Cursor;
  friend class Transaction;
  friend class BoundedCall;
  friend class BatchPass;
  void install_statement_counter();
  // Called before every round trip on the connection.
  void sent(int n = 1) {
    if (engine_ != Engine::Postgres) return;
    statements_sent_ += n;
    if (!streams_.empty()) hold_streams();
  }
  void hold_streams();
  Cursor run_query(const QString& sql, const Binds& binds, bool streaming);
  Cursor run_select(const TableDef& t, const QString& tail, const Binds& binds, bool streaming);
  bool prepare_exec(std::shared_ptr<QSqlQuery>& q, const QString& sql, const Binds& binds, bool streaming = false);
  int run_statement(std::shared_ptr<QSqlQuery>& q, const QString& sql, const Binds& binds, bool streaming = false);
  bool control(const QString& sql, QSqlError* error = nullptr);
  bool begin_on_server();
  int failed(const QSqlError& e, const QString& file);
  int refuse_while_lost();
  bool connect_postgres(QString* error);
  void close_connection();
  bool set_lock_timeout(int ms, QSqlError* error = nullptr);
  void end_unit();
  QString key_condition(const ColumnDef& c, const QVariant& value, const QString& ph, Binds& binds) const;
  // A prepared statement for the text, reused while no other use of it is open.
  std::shared_ptr<QSqlQuery> prepared(const QString& sql, bool* ok, bool streaming = false);
  bool forward_only() const;
  int fail(int code, const QString& file, const QString& text);
  int ok();
  QString where_key(const TableDef& t, const KeyDef* k, const Record& r, Binds& binds, const QString& prefix) const;
  int locate_for_update(const Record& as_read, const KeyDef* k);
  void register_collation();

  Engine engine_ = Engine::Sqlite;
  ConnectionDecl params_;
  QSqlDatabase sql_;
  QString connection_name_;
  QHash<QString, std::shared_ptr<QSqlQuery>> statements_;
  QString salary_schema_, payroll_schema_;
  int depth_ = 0;
  std::vector<int> lock_ms_;  // lock time-out of each open unit, innermost last
  int session_lock_ms_ = 1000;
  int statement_ms_ = 30000;
  int screen_ms_ = 10000;
  int batch_depth_ = 0;
  int unguarded_depth_ = -1;  // a unit that rolls back on any failure needs no statement savepoints
  bool lost_ = false;
  bool lost_noticed_ = false;
  std::function<void(const QString&)> lost_notice_;
  int code_ = 0;
  QString failing_file_;
  QString driver_text_;
  QString native_code_;
  qint64 statements_sent_ = 0;
  std::vector<Cursor*> streams_;  // open PostgreSQL streams on this connection
  std::unique_ptr<CallWatch> watch_;  // PostgreSQL only
};

// A pass that shows its progress and may run long statements (a month's creation, a
// year's conversion, a whole list's check): while it lives, the calls on `db` are
// bounded by the statement time-out and its margins, not by the screen's bound. Nests.
class BatchPass {
 public:
  explicit BatchPass(Database& db);
  ~BatchPass();
  BatchPass(const BatchPass&) = delete;
  BatchPass& operator=(const BatchPass&) = delete;

 private:
  Database& db_;
};

// RAII unit of work: begins on construction, rolls back when it goes out of scope
// uncommitted. Inside another unit it is a savepoint: its commit keeps its writes for
// the outer unit to decide on, its rollback undoes them and the outer unit goes on.
class Transaction {
 public:
  // An all-or-nothing unit is rolled back whole by its caller when any statement in it
  // fails, so its statements need no savepoints of their own (PostgreSQL: two round trips
  // fewer per statement). Units opened inside it are still savepoints.
  enum Kind { step_by_step, all_or_nothing };
  explicit Transaction(Database& db, int lock_timeout_seconds = 1, Kind kind = step_by_step);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  int status() const { return status_; }
  int commit();
  void rollback();

 private:
  void close();
  Database& db_;
  bool open_ = false;
  int status_ = 0;
  int outer_unguarded_ = -1;
  bool unguarded_ = false;
};

// Converts a value read by a plain query (SQLite keeps dates as text) to a date.
QDate to_date(const QVariant& v);

// `expression` on one row of each value of `key` (columns over the statement's rows),
// NULL on the others; `order` (an ORDER BY over the rows) makes it the first of them in
// that order. A joined name repeated down a list so crosses the network once.
QString once_per_key(const QString& expression, const QString& key, const QString& order = {});

// Several values as one text column. A list repeats its person's columns on each of the
// person's rows; sent once in one column, NULL on the other rows, they cost four bytes
// a row instead of a few hundred, which over a department's network is most of a list.
// A NULL value travels as the empty text.
QString packed_columns(const Database& db, const QStringList& expressions);
// The values of such a column's text, as views into it: `out` gets `count` of them, the
// empty view for a NULL value (all of them when the column was NULL).
void unpack_columns(const QString& packed, QStringView* out, int count);
// The values of a long list's rows as they best cross to the client: packed in one
// column on a server engine, where every column costs its bytes on the wire; column by
// column on an embedded one, where packing costs more than it saves. `WireRow` reads
// either back as texts.
QString wire_columns(const Database& db, const QStringList& expressions);
class WireRow {
 public:
  WireRow(const Database& db, int count);
  // The values of the current row, from column `at` on; the cursor stays on that row while they are read.
  void read(const Cursor& c, int at);
  // A value as the column's types read it; NULL as the empty text, 0 and the invalid date.
  QString text(int i) const;
  qint64 number(int i) const;
  double real(int i) const;
  QDate date(int i) const;
  bool empty(int i) const;  // NULL (or, packed, the empty text)

 private:
  bool packed_;
  const Cursor* cursor_ = nullptr;
  int at_ = 0;
  QString packed_text_;
  std::vector<QStringView> views_;
};
// A packed whole number or date; 0 and the invalid date for the empty view.
qint64 packed_int(QStringView v);
QDate packed_date(QStringView v);

}  // namespace db
