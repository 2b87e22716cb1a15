#include "platform/db/database.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QCollator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/sys/owner_only.h"
#include "platform/sys/settings.h"
#include "platform/sys/socket_cut.h"
#include "platform/text/text_utils.h"

namespace db {

namespace {

std::atomic<int> connection_counter{0};

bool valid_identifier(const QString& s) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
  return re.match(s).hasMatch();
}

// The driver's handle of a PostgreSQL connection; Qt names its type by the struct behind PGconn.
bool is_pg_handle(const QVariant& h) {
  return h.isValid() && (qstrcmp(h.typeName(), "PGconn*") == 0 || qstrcmp(h.typeName(), "pg_conn*") == 0);
}

PGconn* pg_handle(const QSqlDatabase& sql) {
  if (!sql.isValid() || !sql.driver()) return nullptr;
  QVariant h = sql.driver()->handle();
  if (!is_pg_handle(h)) return nullptr;
  return *static_cast<PGconn* const*>(h.constData());
}

// A PostgreSQL connection whose socket is gone: nothing sent on it can succeed.
bool pg_connection_bad(const QSqlDatabase& sql) {
  if (!sql.isValid() || !sql.driver() || !is_pg_handle(sql.driver()->handle())) return false;
  PGconn* c = pg_handle(sql);
  return !c || PQstatus(c) == CONNECTION_BAD;
}

// The driver words a server that does not answer in English; the clerk reads it in Turkish.
QString connect_failure_text(const QSqlError& e, const ConnectionDecl& conn) {
  const QString text = e.text();
  if (text.contains(QLatin1String("timeout expired"), Qt::CaseInsensitive) ||
      text.contains(QLatin1String("timed out"), Qt::CaseInsensitive))
    return QStringLiteral("Veritabanı sunucusu (%1) bağlantı süresi içinde yanıt vermedi; sunucuya ulaşılamıyor..")
        .arg(conn.host.isEmpty() ? conn.database : conn.host);
  return text;
}

int seconds_setting_ms(const char* key, int fallback_seconds) {
  bool ok = false;
  int s = sys::setting(key).trimmed().toInt(&ok);
  return (ok && s > 0 ? s : fallback_seconds) * 1000;
}

class ScopedValue {
 public:
  ScopedValue(int& slot, int value) : slot_(slot), was_(slot) { slot_ = value; }
  ~ScopedValue() { slot_ = was_; }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  int& slot_;
  int was_;
};

// Savepoint names: one per open inner unit, one for the statement being guarded.
QString unit_savepoint(int depth) { return QStringLiteral("personel_u%1").arg(depth); }
const QString statement_savepoint = QStringLiteral("personel_s");

// Counts what the engine runs; the statements of a trigger body come as "--" comments.
int count_statement(unsigned, void* context, void*, void* x) {
  const char* text = static_cast<const char*>(x);
  if (text && text[0] == '-' && text[1] == '-') return 0;
  ++*static_cast<qint64*>(context);
  return 0;
}

int turkish_collate(void*, int n1, const void* s1, int n2, const void* s2) {
  static QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
  return collator.compare(QString::fromUtf8(static_cast<const char*>(s1), n1),
                          QString::fromUtf8(static_cast<const char*>(s2), n2));
}

}  // namespace

// Bounds every call on a PostgreSQL connection on the client side. A server process
// that stops answering while its kernel still acknowledges leaves the statement
// time-out, the keepalives and tcp_user_timeout without effect: the call would wait
// for ever. A call still waiting after the statement time-out and a margin is
// cancelled; after a second margin its socket is shut, so the driver returns with
// the connection lost. Starting and ending a call only store a time: the watch looks
// a few times a second, and nothing is sent or woken per statement.
class CallWatch {
 public:
  using Clock = std::chrono::steady_clock;

  // A screen's call is cut a little before its bound, so the driver's return and the
  // message still fall within it; it is cancelled one margin before that.
  CallWatch(int statement_ms, int screen_ms)
      : batch_{ms(statement_ms + Database::call_margin_ms()), ms(statement_ms + 2 * Database::call_margin_ms())},
        screen_{std::min(batch_.cancel, std::max(screen_cut(screen_ms) / 2, screen_cut(screen_ms) - ms(Database::call_margin_ms()))),
                std::min(batch_.cut, screen_cut(screen_ms))},
        thread_([this] { run(); }) {}
  ~CallWatch() {
    {
      std::lock_guard l(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
    forget();
  }
  CallWatch(const CallWatch&) = delete;
  CallWatch& operator=(const CallWatch&) = delete;

  // The connection now watched; its socket and cancel key are taken while it is idle.
  void connected(PGconn* conn) {
    std::lock_guard l(mutex_);
    forget_locked();
    if (!conn) return;
    socket_ = sys::hold_socket(PQsocket(conn));
    cancel_ = std::shared_ptr<PGcancel>(PQgetCancel(conn), [](PGcancel* c) {
      if (c) PQfreeCancel(c);
    });
  }
  void forget() {
    std::lock_guard l(mutex_);
    forget_locked();
  }

  // Calls begin and end under the watch's lock, so the watch never acts on a call that
  // has ended: a cut or cancel meant for one statement must not reach the next.
  void start() {
    std::lock_guard l(mutex_);
    started_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
  }
  void set_batch(bool batch) { batch_pass_.store(batch, std::memory_order_relaxed); }
  int bound_ms() const {
    const Bounds& b = batch_pass_.load(std::memory_order_relaxed) ? batch_ : screen_;
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(b.cut).count());
  }
  void end() {
    std::shared_ptr<CancelRequest> pending;
    {
      std::lock_guard l(mutex_);
      started_.store(0, std::memory_order_relaxed);
      pending.swap(pending_cancel_);
    }
    // The server cancels whatever the session runs when the request arrives; a request
    // still on its way when its call has ended would cancel the next statement instead.
    if (pending) pending->wait(ms(Database::call_margin_ms()));
  }

 private:
  void forget_locked() {
    sys::release_socket(socket_);
    socket_ = -1;
    cancel_.reset();
  }

  void run() {
    std::unique_lock l(mutex_);
    Clock::rep seen = 0;  // the call already cancelled
    while (!wake_.wait_for(l, std::chrono::milliseconds(50), [this] { return stop_; })) {
      const Clock::rep started = started_.load(std::memory_order_relaxed);
      if (started == 0) continue;
      const auto waited = Clock::now() - Clock::time_point(Clock::duration(started));
      const Bounds& b = batch_pass_.load(std::memory_order_relaxed) ? batch_ : screen_;
      if (waited >= b.cut) {
        sys::shut_socket(socket_);
        Clock::rep cut = started;
        started_.compare_exchange_strong(cut, 0);  // once; a call begun since is watched anew
      } else if (waited >= b.cancel && seen != started && cancel_) {
        seen = started;
        // The cancel request is a connection of its own to the server, which may not
        // answer either: it must not hold up the cut.
        auto request = std::make_shared<CancelRequest>();
        pending_cancel_ = request;
        std::thread([cancel = cancel_, request] {
          char why[256];
          PQcancel(cancel.get(), why, sizeof why);
          request->finish();
        }).detach();
      }
    }
  }

  struct Bounds {
    Clock::duration cancel, cut;
  };
  // PQcancel returns once the server has taken the request.
  struct CancelRequest {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    void finish() {
      std::lock_guard l(m);
      done = true;
      cv.notify_all();
    }
    void wait(Clock::duration at_most) {
      std::unique_lock l(m);
      cv.wait_for(l, at_most, [this] { return done; });
    }
  };
  static Clock::duration ms(int n) { return std::chrono::milliseconds(n); }
  static Clock::duration screen_cut(int screen_ms) { return ms(std::max(1000, screen_ms - 500)); }
  Bounds batch_, screen_;
  std::atomic<bool> batch_pass_{false};
  std::atomic<Clock::rep> started_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::intptr_t socket_ = -1;
  std::shared_ptr<PGcancel> cancel_;
  std::shared_ptr<CancelRequest> pending_cancel_;
  std::thread thread_;
};

// One call to the server under the watch; nothing on SQLite.
class BoundedCall {
 public:
  explicit BoundedCall(Database& db) : watch_(db.watch_.get()) {
    if (watch_) watch_->start();
  }
  ~BoundedCall() {
    if (watch_) watch_->end();
  }
  BoundedCall(const BoundedCall&) = delete;
  BoundedCall& operator=(const BoundedCall&) = delete;

 private:
  CallWatch* watch_;
};

ConnectionDecl parse_connection_text(const QString& raw) {
  ConnectionDecl s;
  QString text = raw.trimmed();
  if (text.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive)) {
    s.engine = Engine::Sqlite;
    s.path = text.mid(7);
    if (s.path.startsWith(QLatin1String("//"))) s.path = s.path.mid(2);
    if (s.path.isEmpty()) s.error = QStringLiteral("SQLite dosya yolu eksik");
    return s;
  }
  if (text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
      text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive)) {
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
      s.error = QStringLiteral("Geçersiz bağlantı metni");
      return s;
    }
    s.engine = Engine::Postgres;
    s.host = url.host();
    s.port = url.port(5432);
    s.user = url.userName(QUrl::FullyDecoded);
    s.password = url.password(QUrl::FullyDecoded);
    s.database = url.path(QUrl::FullyDecoded).mid(1);
    QUrlQuery q(url);
    QStringList opts;
    QStringList named;
    for (const auto& [k, v] : q.queryItems(QUrl::FullyDecoded)) {
      if (k == QLatin1String("host")) {
        s.host = v;  // a socket folder
        continue;
      }
      named << k;
      opts << k + QLatin1Char('=') + v;
    }
    // A server that is down or has gone silent must not keep the clerk waiting:
    // connecting gives up after 5 s, a dead peer is noticed within about 30 s.
    const std::pair<const char*, const char*> defaults[] = {
        {"connect_timeout", "5"},     {"keepalives", "1"},      {"keepalives_idle", "15"},
        {"keepalives_interval", "5"}, {"keepalives_count", "3"}, {"tcp_user_timeout", "30000"}};
    for (const auto& [k, v] : defaults)
      if (!named.contains(QLatin1String(k))) opts << QLatin1String(k) + QLatin1Char('=') + QLatin1String(v);
    s.options = opts.join(QLatin1Char(';'));
    if (s.database.isEmpty()) s.error = QStringLiteral("Veritabanı adı eksik");
    return s;
  }
  s.error = QStringLiteral("Bilinmeyen bağlantı metni");
  return s;
}

QString connection_lost_text() {
  return QStringLiteral(
      "Veritabanı sunucusuyla bağlantı kesildi. Son işlemin kaydedilip kaydedilmediğini kontrol ediniz; "
      "bir sonraki işlemde yeniden bağlanılacak..");
}

// ---------------------------------------------------------------- Cursor

Cursor::~Cursor() { release(); }

void Cursor::release() {
  if (registered_) {
    auto& open = db_->streams_;
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    registered_ = false;
  }
  // Lets the prepared statement serve the next query of the same text.
  if (query_ && query_->isActive()) query_->finish();
}

void Cursor::take(Cursor& o) {
  db_ = o.db_;
  def_ = o.def_;
  query_ = std::move(o.query_);
  reader_ = std::move(o.reader_);
  row_ = std::move(o.row_);
  row_built_ = o.row_built_;
  columns_ = o.columns_;
  status_ = o.status_;
  held_ = std::move(o.held_);
  registered_ = o.registered_;
  o.registered_ = false;
  if (registered_) std::replace(db_->streams_.begin(), db_->streams_.end(), &o, this);
}

Cursor& Cursor::operator=(Cursor&& o) noexcept {
  if (this != &o) {
    release();
    take(o);
  }
  return *this;
}

void Cursor::hold_rest() {
  registered_ = false;
  if (!query_ || !query_->isActive()) return;
  auto h = std::make_unique<Held>();
  if (columns_ < 0) columns_ = query_->record().count();
  const auto take_row = [&] {
    for (int i = 0; i < columns_; ++i) h->cells.push_back(query_->value(i));
  };
  // Before the first row nothing is current; after the last, the end is known.
  if (status_ == status::ok && query_->isValid()) {
    take_row();
    h->at = 0;
  }
  {
    BoundedCall call(*db_);
    while (query_->next()) take_row();
  }
  const QSqlError e = query_->lastError();
  if (e.type() != QSqlError::NoError) {
    h->file = def_ ? db_->external_name(*def_) : QString();
    h->end = db_->failed(e, h->file);
    h->text = db_->driver_text();
  }
  query_->finish();
  query_.reset();  // the prepared statement can serve again
  held_ = std::move(h);
}

int Cursor::next_held() {
  Held& h = *held_;
  const qsizetype next_at = h.at < 0 ? 0 : h.at + columns_;
  if (columns_ > 0 && next_at + columns_ <= qsizetype(h.cells.size())) {
    h.at = next_at;
    return status::ok;
  }
  h.at = qsizetype(h.cells.size());
  status_ = h.end;
  // The failure is reported where the caller meets it, as an unheld read reports it.
  if (status_ != status::end_of_data) db_->fail(status_, h.file, h.text);
  return status_;
}

int Cursor::next() {
  if (status_ != status::ok) return status_;  // never repeat a failed or finished fetch
  row_built_ = false;
  if (held_) return next_held();
  bool fetched = false;
  if (query_) {
    // A streamed read fetches from the server as it goes; a buffered one has its rows.
    std::optional<BoundedCall> call;
    if (query_->isForwardOnly() && db_->engine_ == Engine::Postgres) call.emplace(*db_);
    fetched = query_->next();
  }
  if (!fetched) {
    QSqlError e = query_ ? query_->lastError() : QSqlError();
    if (query_) query_->finish();
    status_ = e.type() == QSqlError::NoError ? status::end_of_data
                                              : db_->failed(e, def_ ? db_->external_name(*def_) : QString());
    return status_;
  }
  if (columns_ < 0) columns_ = query_->record().count();
  return status::ok;
}

QVariant Cursor::raw(int column) const {
  if (status_ != status::ok || column < 0 || column >= columns_) return {};
  if (held_) return held_->at < 0 ? QVariant() : held_->cells[size_t(held_->at + column)];
  return query_->value(column);
}

QVariant Cursor::value(int column) const {
  if (row_built_) return row_.value(column);
  if (def_ && column >= 0 && column < int(def_->columns.size())) {
    const auto& c = def_->columns[size_t(column)];
    return normalized(c.type, c.length, raw(column));
  }
  return raw(column);
}

const QVariantList& Cursor::row() const {
  if (row_built_) return row_;
  const int n = status_ == status::ok ? columns_ : 0;
  if (row_.size() != n) row_.resize(n);
  for (int i = 0; i < n; ++i) row_[i] = value(i);
  row_built_ = true;
  return row_;
}

qint64 Cursor::size_hint() const {
  if (held_) return -1;
  if (!query_ || !query_->isActive() || query_->isForwardOnly()) return -1;
  return query_->size();
}

bool Cursor::is_null(int column) const {
  if (status_ != status::ok || column < 0 || column >= columns_) return true;
  if (held_) return raw(column).isNull();
  return query_->isNull(column);
}
qint64 Cursor::int_at(int column) const { return int_value(raw(column)); }
double Cursor::real_at(int column) const {
  const QVariant v = raw(column);
  return v.isNull() ? 0.0 : v.toDouble();
}
QString Cursor::text_at(int column, int length) const { return text_value(raw(column), length); }
QDate Cursor::date_at(int column) const { return date_value(raw(column)); }
QByteArray Cursor::blob_at(int column) const {
  const QVariant v = raw(column);
  return v.isNull() ? QByteArray() : v.toByteArray();
}

int Cursor::next(Record& r) {
  int c = next();
  if (c == status::ok) {
    if (def_ && columns_ == int(def_->columns.size())) {
      if (!reader_) reader_ = std::make_shared<RowReader>(*def_);
      reader_->read(*this, r);
      return c;
    }
    QVariantList v;
    v.reserve(columns_);
    for (int i = 0; i < columns_; ++i) v.append(value(i));
    r.def = def_;
    r.values = std::move(v);
  }
  return c;
}

QDate to_date(const QVariant& v) { return date_value(v); }

namespace {
// The unit separator: no stored text holds it, and one that did has it blanked.
constexpr char16_t value_separator = 0x1f;
}  // namespace

QString once_per_key(const QString& expression, const QString& key, const QString& order) {
  return QStringLiteral("CASE WHEN ROW_NUMBER() OVER (PARTITION BY %1%2) = 1 THEN %3 END")
      .arg(key, order.isEmpty() ? QString() : QLatin1Char(' ') + order, expression);
}

QString packed_columns(const Database& db, const QStringList& expressions) {
  const QString sep = db.engine() == Engine::Postgres ? QStringLiteral("chr(31)") : QStringLiteral("char(31)");
  QStringList parts;
  parts.reserve(expressions.size());
  for (const QString& e : expressions)
    parts << QStringLiteral("REPLACE(COALESCE(CAST(%1 AS TEXT), ''), %2, ' ')").arg(e, sep);
  return parts.join(QStringLiteral(" || ") + sep + QStringLiteral(" || "));
}

void unpack_columns(const QString& packed, QStringView* out, int count) {
  const QStringView text(packed);
  qsizetype from = 0;
  for (int i = 0; i < count; ++i) {
    if (from > text.size()) {
      out[i] = {};
      continue;
    }
    qsizetype to = text.indexOf(QChar(value_separator), from);
    if (to < 0) to = text.size();
    out[i] = text.sliced(from, to - from);
    from = to + 1;
  }
}

QString wire_columns(const Database& db, const QStringList& expressions) {
  return db.engine() == Engine::Postgres ? packed_columns(db, expressions) : expressions.join(QStringLiteral(", "));
}

WireRow::WireRow(const Database& db, int count)
    : packed_(db.engine() == Engine::Postgres), views_(packed_ ? size_t(count) : 0) {}

void WireRow::read(const Cursor& c, int at) {
  cursor_ = &c;
  at_ = at;
  if (!packed_) return;
  packed_text_ = c.value(at).toString();
  unpack_columns(packed_text_, views_.data(), int(views_.size()));
}

QString WireRow::text(int i) const {
  return packed_ ? views_[size_t(i)].toString() : cursor_->value(at_ + i).toString();
}

qint64 WireRow::number(int i) const { return packed_ ? packed_int(views_[size_t(i)]) : cursor_->int_at(at_ + i); }

double WireRow::real(int i) const {
  if (!packed_) return cursor_->value(at_ + i).toDouble();
  return views_[size_t(i)].isEmpty() ? 0.0 : views_[size_t(i)].toDouble();
}

QDate WireRow::date(int i) const { return packed_ ? packed_date(views_[size_t(i)]) : to_date(cursor_->value(at_ + i)); }

bool WireRow::empty(int i) const { return packed_ ? views_[size_t(i)].isEmpty() : cursor_->is_null(at_ + i); }

qint64 packed_int(QStringView v) {
  if (v.isEmpty()) return 0;
  // Plain digits, read by hand: a long list carries a dozen numbers a row, and the
  // general conversion costs more than the rest of reading them.
  if (v.size() < 19) {
    qsizetype k = v[0] == u'-' ? 1 : 0;
    qint64 n = 0;
    bool digits = k < v.size();
    for (; k < v.size() && digits; ++k) {
      const char16_t ch = v[k].unicode();
      digits = ch >= u'0' && ch <= u'9';
      n = n * 10 + (ch - u'0');
    }
    if (digits) return v[0] == u'-' ? -n : n;
  }
  bool ok = false;
  const qint64 n = v.toLongLong(&ok);
  // A whole number kept as a double by an older row reads as it does from its column.
  return ok ? n : qint64(qRound64(v.toDouble()));
}

QDate packed_date(QStringView v) { return v.isEmpty() ? QDate() : date_of_text(v); }

RowReader::RowReader(const TableDef& table) : table_(table), texts_(table.columns.size()) {}

void RowReader::keep(int i, QVariant& v, bool share) {
  // Past this many different texts a column is taken to be one of addresses or notes.
  constexpr qsizetype distinct_limit = 256;
  const ColumnDef& col = table_.columns[size_t(i)];
  normalize(col.type, col.length, v);
  Texts& t = texts_[size_t(i)];
  if (!share || col.type != ColType::Text || !t.sharing) return;
  const QString& text = *static_cast<const QString*>(v.constData());
  if (text.isEmpty()) return;  // nothing to share
  if (auto it = t.seen.constFind(text); it != t.seen.constEnd()) {
    v = *it;
    return;
  }
  if (t.seen.size() < distinct_limit) t.seen.insert(text, v);
  else t.sharing = false;
}

namespace {
// Texts are shared from this row on: below it, the copies are little memory.
constexpr qint64 share_from = 4096;
}  // namespace

void RowReader::read(const Cursor& c, Record& r, int extra) {
  const bool share = ++rows_ > share_from;
  const int n = int(table_.columns.size());
  r.def = &table_;
  r.values = QVariantList();  // a list of its own: the caller keeps the last one
  r.values.reserve(n + extra);
  for (int i = 0; i < n; ++i) keep(i, r.values.emplace_back(c.raw(i)), share);
}

RowReader::RowReader(const Database& db, const TableDef& table, const QStringList& columns)
    : table_(table), texts_(table.columns.size()), packed_(db.engine() == Engine::Postgres) {
  for (const QString& name : columns) {
    const int i = table.column_index(name);
    Q_ASSERT(i >= 0 && table.columns[size_t(i)].type != ColType::Blob);
    if (i >= 0) chosen_.push_back(i);
  }
  empty_row_.reserve(qsizetype(table.columns.size()));
  for (const ColumnDef& col : table.columns) empty_row_.push_back(normalized(col.type, col.length, QVariant()));
  views_.resize(chosen_.size());
  slot_.assign(table.columns.size(), -1);
  for (size_t k = 0; k < chosen_.size(); ++k) slot_[size_t(chosen_[k])] = int(k);
}

namespace {
// A packed text keeps its own separators, escaped: the row is compared with the stored
// one before a delete, so it must arrive as stored.
constexpr char16_t escape_mark = 30;
}  // namespace

QStringList RowReader::expressions(const QString& alias) const {
  QStringList out;
  for (int i : chosen_) {
    const ColumnDef& col = table_.columns[size_t(i)];
    const QString e = alias + QLatin1Char('.') + col.name;
    if (packed_ && col.type == ColType::Text)
      out << QStringLiteral("REPLACE(REPLACE(%1, chr(30), chr(30) || '0'), chr(31), chr(30) || '1')").arg(e);
    else if (packed_ && col.type == ColType::Date)
      out << QStringLiteral("(%1 - DATE '2000-01-01')").arg(e);  // days: half the bytes of the date's text
    else
      out << e;
  }
  return out;
}

namespace {
QString unescaped(QStringView w) {
  if (!w.contains(QChar(escape_mark))) return w.toString();
  QString out;
  out.reserve(w.size());
  for (qsizetype k = 0; k < w.size(); ++k) {
    if (w[k] == QChar(escape_mark) && k + 1 < w.size()) {
      out += QChar(w[++k] == u'1' ? char16_t(value_separator) : escape_mark);
      continue;
    }
    out += w[k];
  }
  return out;
}
}  // namespace

int RowReader::wire_width() const { return packed_ ? 1 : int(chosen_.size()); }

void RowReader::read_some(const Cursor& c, int at, Record& r, int extra) {
  static const QDate day_zero(2000, 1, 1);
  const bool share = ++rows_ > share_from;
  const int n = int(table_.columns.size());
  r.def = &table_;
  r.values = QVariantList();
  r.values.reserve(n + extra);
  if (packed_) {
    packed_text_ = c.value(at).toString();
    unpack_columns(packed_text_, views_.data(), int(views_.size()));
  }
  // Each value made once in its place: a long list builds a few million of them.
  for (int i = 0; i < n; ++i) {
    const int k = slot_[size_t(i)];
    if (k < 0) {
      r.values.push_back(empty_row_[i]);
      continue;
    }
    if (!packed_) {
      keep(i, r.values.emplace_back(c.raw(at + k)), share);
      continue;
    }
    const QStringView w = views_[size_t(k)];
    switch (table_.columns[size_t(i)].type) {
      case ColType::Int: r.values.emplace_back(QVariant(qlonglong(packed_int(w)))); break;
      case ColType::Real: r.values.emplace_back(QVariant(w.isEmpty() ? 0.0 : w.toDouble())); break;
      case ColType::Date:
        r.values.emplace_back(QVariant(w.isEmpty() ? QDate() : day_zero.addDays(packed_int(w))));
        break;
      case ColType::Text: keep(i, r.values.emplace_back(QVariant(unescaped(w))), share); break;
      case ColType::Blob: r.values.push_back(empty_row_[i]); break;
    }
  }
}

// ---------------------------------------------------------------- Database

std::unique_ptr<Database> Database::open(const QString& connection_text, OpenMode mode, int* code,
                                         QString* error_text) {
  auto set = [&](int c, const QString& t) {
    if (code) *code = c;
    if (error_text) *error_text = t;
  };
  ConnectionDecl decl = parse_connection_text(connection_text);
  if (!decl.valid()) {
    set(status::driver_error, decl.error);
    return nullptr;
  }
  std::unique_ptr<Database> db(new Database);
  db->params_ = decl;
  db->engine_ = decl.engine;
  db->salary_schema_ = sys::setting(sys::key::salary_schema);
  db->payroll_schema_ = sys::setting(sys::key::payroll_schema);
  if (!valid_identifier(db->salary_schema_) || !valid_identifier(db->payroll_schema_)) {
    set(status::driver_error, QStringLiteral("Maaş şeması ayarı geçersiz"));
    return nullptr;
  }
  db->statement_ms_ = seconds_setting_ms(sys::key::statement_timeout, 30);
  db->screen_ms_ = seconds_setting_ms(sys::key::screen_call_timeout, 10);

  if (decl.engine == Engine::Sqlite) {
    db->connection_name_ = QStringLiteral("personel-%1").arg(connection_counter.fetch_add(1));
    bool memory = decl.path == QLatin1String(":memory:");
    const QFileInfo file_info(decl.path);
    if (!memory && mode == OpenMode::Existing && !file_info.exists()) {
      set(status::file_not_found, QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(decl.path));
      return nullptr;
    }
    // SQLite takes an empty file for an empty database and would build the
    // schema into whatever was meant to be there (a truncated copy, a wrong path).
    if (!memory && file_info.exists() && file_info.isFile() && file_info.size() == 0) {
      set(status::driver_error,
          QStringLiteral("Veritabanı dosyası boş (0 bayt), bir SQLite veritabanı değil: %1").arg(decl.path));
      return nullptr;
    }
    // A database made here holds the records: owner-only from its first byte,
    // as are the salary files beside it and the journal files SQLite derives from it.
    std::optional<sys::OwnerOnlyCreation> owner_only;
    if (!memory && mode == OpenMode::MayCreate) owner_only.emplace();
    db->sql_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), db->connection_name_);
    db->sql_.setDatabaseName(decl.path);
    if (!db->sql_.open()) {
      set(status::driver_error, db->sql_.lastError().text());
      return nullptr;
    }
    db->register_collation();
    db->install_statement_counter();
    // Reads go through the memory map and a 64 MB page cache: the login and the large lists
    // read whole tables. A unit inside another is a savepoint, whose copy of every page it
    // changes would otherwise go to a temporary file: dating a few thousand rows wrote each
    // page twice, once for nothing that outlives the session.
    for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", "PRAGMA foreign_keys = OFF",
                               "PRAGMA case_sensitive_like = ON", "PRAGMA mmap_size = 268435456",
                               "PRAGMA cache_size = -65536", "PRAGMA temp_store = MEMORY"}) {
      QSqlQuery q(db->sql_);
      q.exec(QString::fromLatin1(pragma));
    }
    db->control(QStringLiteral("PRAGMA busy_timeout = %1").arg(db->session_lock_ms_));
    // The salary schemas are databases of their own beside the main file.
    if (!memory) {
      QFileInfo fi(decl.path);
      for (const QString& schema : {db->salary_schema_, db->payroll_schema_}) {
        QString file = fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() + QLatin1Char('-') + schema +
                       QLatin1String(".db");
        if (mode == OpenMode::Existing && !QFileInfo::exists(file)) continue;
        QSqlQuery q(db->sql_);
        q.prepare(QStringLiteral("ATTACH DATABASE :f AS ") + schema);
        q.bindValue(QStringLiteral(":f"), file);
        q.exec();
      }
    } else {
      for (const QString& schema : {db->salary_schema_, db->payroll_schema_}) {
        QSqlQuery q(db->sql_);
        q.exec(QStringLiteral("ATTACH DATABASE ':memory:' AS ") + schema);
      }
    }
  } else {
    QString why;
    if (!db->connect_postgres(&why)) {
      set(status::driver_error, why);
      return nullptr;
    }
  }
  set(status::ok, {});
  return db;
}

bool Database::connect_postgres(QString* error) {
  // A fresh name each time: statements still held from a lost connection die with its driver.
  connection_name_ = QStringLiteral("personel-%1").arg(connection_counter.fetch_add(1));
  sql_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_name_);
  sql_.setHostName(params_.host);
  sql_.setPort(params_.port);
  sql_.setDatabaseName(params_.database);
  sql_.setUserName(params_.user);
  sql_.setPassword(params_.password);
  sql_.setConnectOptions(params_.options);
  if (!sql_.open()) {
    *error = connect_failure_text(sql_.lastError(), params_);
    return false;
  }
  sent();  // the driver asks the server for its version and settings on opening
  if (!watch_) watch_ = std::make_unique<CallWatch>(statement_ms_, screen_ms_);
  watch_->set_batch(batch_depth_ > 0);
  watch_->connected(pg_handle(sql_));
  // No call may wait without bound: a held lock gives up after the lock time-out
  // (43), a statement the server cannot finish after the statement time-out (90).
  QSqlError err;
  // Notices such as "already exists, skipping" would go to the client's stderr, where nobody reads them.
  // Prepared statements are kept and run again; a plan made for the values of each run keeps a
  // search by a selective value from falling back to a plan made for any value. The server's
  // compiling of expressions pays only for statements that run for minutes: a whole-university
  // list crosses its cost thresholds and spent a second compiling what it reads in a tenth.
  if (!control(QStringLiteral("SET search_path TO personel, public; SET client_encoding TO 'UTF8'; "
                              "SET client_min_messages TO warning; SET plan_cache_mode = force_custom_plan; SET jit = off; "
                              "SET lock_timeout = %1; SET statement_timeout = %2")
                   .arg(session_lock_ms_)
                   .arg(statement_ms_),
               &err)) {
    *error = err.text();
    return false;
  }
  return true;
}

void Database::close_connection() {
  if (watch_) watch_->forget();
  statements_.clear();
  if (sql_.isValid()) sql_.close();
  sql_ = QSqlDatabase();
  if (!connection_name_.isEmpty()) QSqlDatabase::removeDatabase(connection_name_);
  connection_name_.clear();
}

Database::~Database() {
  for (Cursor* c : streams_) c->registered_ = false;
  streams_.clear();
  if (sql_.isValid() && depth_ > 0 && !lost_) {
    statements_.clear();
    if (engine_ == Engine::Sqlite)
      control(QStringLiteral("ROLLBACK"));
    else
      sql_.rollback();
  }
  close_connection();
}

void Database::install_statement_counter() {
  QVariant h = sql_.driver()->handle();
  if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return;
  sqlite3* handle = *static_cast<sqlite3* const*>(h.constData());
  if (handle) sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, count_statement, &statements_sent_);
}

void Database::register_collation() {
  QVariant h = sql_.driver()->handle();
  if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return;
  sqlite3* handle = *static_cast<sqlite3* const*>(h.constData());
  if (handle) sqlite3_create_collation(handle, "tr", SQLITE_UTF8, nullptr, turkish_collate);
}

QString Database::schema_name(SchemaKind k) const {
  switch (k) {
    case SchemaKind::Personel: return QStringLiteral("personel");
    case SchemaKind::Salary: return salary_schema_;
    case SchemaKind::Payroll: return payroll_schema_;
  }
  return {};
}

QString Database::table_ref(const TableDef& t) const {
  if (engine_ == Engine::Sqlite && t.schema == SchemaKind::Personel) return t.name;
  return schema_name(t.schema) + QLatin1Char('.') + t.name;
}

QString Database::month_of(const QString& date_column) const {
  // Dates are ISO text on SQLite and DATE columns on PostgreSQL.
  if (engine_ == Engine::Sqlite) return QStringLiteral("CAST(strftime('%m', %1) AS INTEGER)").arg(date_column);
  return QStringLiteral("CAST(EXTRACT(MONTH FROM %1) AS INTEGER)").arg(date_column);
}

QString Database::one_of(const QString& column, const QString& placeholder) const {
  // Compared as numbers: a whole-number array matches a REAL column on both engines.
  if (engine_ == Engine::Postgres) return column + QStringLiteral(" = ANY(CAST(") + placeholder + QStringLiteral(" AS BIGINT[]))");
  return column + QStringLiteral(" IN (SELECT value FROM json_each(") + placeholder + QStringLiteral("))");
}

QVariant Database::number_set(const std::vector<qint64>& numbers) const {
  QString text;
  text.reserve(int(numbers.size()) * 7 + 2);
  text += engine_ == Engine::Postgres ? QLatin1Char('{') : QLatin1Char('[');
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += QLatin1Char(',');
    text += QString::number(numbers[i]);
  }
  text += engine_ == Engine::Postgres ? QLatin1Char('}') : QLatin1Char(']');
  return text;
}

QString Database::external_name(const TableDef& t) const { return schema_name(t.schema) + QLatin1Char('.') + t.name; }

int Database::map_error(const QSqlError& e) const {
  const QString native = e.nativeErrorCode();
  const QString text = e.databaseText() + QLatin1Char(' ') + e.driverText();
  if (engine_ == Engine::Postgres) {
    if (native == QLatin1String("23505")) return status::duplicate_key;
    if (native == QLatin1String("42P01") || native == QLatin1String("3F000")) return status::file_not_found;
    if (native == QLatin1String("55P03") || native == QLatin1String("40P01")) return status::held_by_another;
    if (native == QLatin1String("40001")) return status::changed_by_another;
    if (native == QLatin1String("42501")) return status::access_denied;
    return status::driver_error;
  }
  bool okc = false;
  int c = native.toInt(&okc);
  int primary = okc ? (c & 0xff) : -1;
  if (primary == SQLITE_CONSTRAINT && text.contains(QLatin1String("UNIQUE"), Qt::CaseInsensitive))
    return status::duplicate_key;
  if (c == SQLITE_CONSTRAINT_UNIQUE || c == SQLITE_CONSTRAINT_PRIMARYKEY) return status::duplicate_key;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return status::held_by_another;
  if (text.contains(QLatin1String("no such table"), Qt::CaseInsensitive)) return status::file_not_found;
  if (text.contains(QLatin1String("UNIQUE constraint failed"))) return status::duplicate_key;
  if (text.contains(QLatin1String("database is locked"))) return status::held_by_another;
  return status::driver_error;
}

// The server ends the session (shut down, restarted, the connection cut) or its socket is gone.
static bool connection_ended(const QSqlError& e, const QSqlDatabase& sql) {
  const QString state = e.nativeErrorCode();
  return state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") ||
         state == QLatin1String("57P02") || state == QLatin1String("57P03") || pg_connection_bad(sql);
}

int Database::failed(const QSqlError& e, const QString& file) {
  if (engine_ == Engine::Postgres && !lost_ && connection_ended(e, sql_)) {
    lost_ = true;
    fail(status::driver_error, file, connection_lost_text() + QLatin1Char('\n') + e.text());
    if (!lost_noticed_) {
      lost_noticed_ = true;
      if (lost_notice_) lost_notice_(connection_lost_text());
    }
    return status::driver_error;
  }
  const int c = fail(map_error(e), file, e.text());
  native_code_ = e.nativeErrorCode();
  return c;
}

int Database::refuse_while_lost() {
  if (!lost_) return status::ok;
  // Inside a unit the server has already undone its work: the unit can only fail.
  if (depth_ > 0) return fail(status::driver_error, {}, connection_lost_text());
  close_connection();
  QString why;
  if (!connect_postgres(&why)) return fail(status::driver_error, {}, connection_lost_text() + QLatin1Char('\n') + why);
  lost_ = false;
  lost_noticed_ = false;
  return status::ok;
}

bool Database::control(const QString& sql, QSqlError* error) {
  QSqlQuery q(sql_);
  sent();
  BoundedCall call(*this);
  if (q.exec(sql)) return true;
  if (error) *error = q.lastError();
  return false;
}

int Database::fail(int c, const QString& file, const QString& text) {
  code_ = c;
  // A failure passed on with the text it already has (the record operations name
  // their file this way) keeps the engine's code; any other is not the engine's.
  if (&text != &driver_text_) native_code_.clear();
  failing_file_ = file;
  driver_text_ = text;
  return c;
}

int Database::ok() {
  code_ = status::ok;
  failing_file_.clear();
  driver_text_.clear();
  native_code_.clear();
  return status::ok;
}

QVariant Database::to_engine(const QVariant& v) const {
  switch (v.metaType().id()) {
    case QMetaType::QString: {
      // An empty text is stored as '' so that it equals itself in keys; a null one would be NULL.
      const QString s = v.toString();
      if (s.isNull()) return QVariant::fromValue(QString(QLatin1String("")));
      // A NUL or a lone surrogate half from a typed or pasted entry: PostgreSQL refuses the
      // first and SQLite merges the second with its neighbour; both engines store the text without them.
      if (text::has_unstorable_characters(s)) return text::storable_text(s);
      return v;
    }
    case QMetaType::QDate: {
      QDate d = v.toDate();
      if (!d.isValid()) return QVariant();  // an empty date is NULL
      if (engine_ == Engine::Sqlite) return d.toString(Qt::ISODate);
      return d;
    }
    case QMetaType::QDateTime:
      if (engine_ == Engine::Sqlite) return v.toDateTime().toString(Qt::ISODate);
      return v;
    case QMetaType::QByteArray:
      // The bytes of an empty file are an empty blob; a null one would be NULL, no file at all.
      if (v.toByteArray().isNull()) return QVariant::fromValue(QByteArray("", 0));
      return v;
    default: return v;
  }
}

// PostgreSQL streams a forward-only result row by row and then refuses every other
// statement until it is read to the end; screens read other tables inside a read
// loop, so there the whole result is fetched at once unless the read is a stream().
bool Database::forward_only() const { return engine_ == Engine::Sqlite; }

std::shared_ptr<QSqlQuery> Database::prepared(const QString& sql, bool* ok, bool streaming) {
  // A streamed read and a buffered one of the same text are different statements to the driver.
  const QString key = streaming ? QStringLiteral("\x01") + sql : sql;
  auto it = statements_.find(key);
  // Only the cache holds it and no read on it is open: the prepared statement can serve again.
  if (it != statements_.end() && it->use_count() == 1 && !(*it)->isActive()) {
    *ok = true;
    return *it;
  }
  auto q = std::make_shared<QSqlQuery>(sql_);
  q->setForwardOnly(streaming || forward_only());
  sent();
  {
    BoundedCall call(*this);
    *ok = q->prepare(sql);
  }
  if (*ok && it == statements_.end()) {
    if (statements_.size() > 256) statements_.clear();  // texts built per call must not pile up
    statements_.insert(key, q);
  }
  return q;
}

int Database::run_statement(std::shared_ptr<QSqlQuery>& q, const QString& sql, const Binds& binds, bool streaming) {
  if (lost_ && refuse_while_lost() != status::ok) return code_;
  // A failed statement spoils a whole PostgreSQL transaction; inside a unit each one
  // runs under a savepoint of its own that a failure rolls back, as SQLite does by itself.
  const bool guard = engine_ == Engine::Postgres && depth_ > 0 && depth_ != unguarded_depth_;
  QSqlError err;
  if (guard && !control(QStringLiteral("SAVEPOINT ") + statement_savepoint, &err)) return failed(err, {});
  // A streamed result holds the connection until it is read: no savepoint may follow it.
  if (guard) streaming = false;
  if (!prepare_exec(q, sql, binds, streaming)) {
    err = q->lastError();
    if (q->isActive()) q->finish();
    int c = failed(err, {});
    if (guard && !lost_)
      control(QStringLiteral("ROLLBACK TO SAVEPOINT %1; RELEASE SAVEPOINT %1").arg(statement_savepoint));
    return c;
  }
  if (guard && !control(QStringLiteral("RELEASE SAVEPOINT ") + statement_savepoint, &err)) return failed(err, {});
  return ok();
}

bool Database::prepare_exec(std::shared_ptr<QSqlQuery>& q, const QString& sql, const Binds& binds, bool streaming) {
  // The server cannot prepare DDL; a statement without values goes as it is.
  if (binds.empty()) {
    q = std::make_shared<QSqlQuery>(sql_);
    q->setForwardOnly(streaming || forward_only());
    sent();
    BoundedCall call(*this);
    return q->exec(sql);
  }
  bool ok = false;
  q = prepared(sql, &ok, streaming);
  if (!ok) return false;
  for (const auto& [name, value] : binds) q->bindValue(name, to_engine(value));
  sent();
  BoundedCall call(*this);
  return q->exec();
}

Cursor Database::select(const TableDef& t, const QString& tail, const Binds& binds) {
  return run_select(t, tail, binds, false);
}

Cursor Database::stream_select(const TableDef& t, const QString& tail, const Binds& binds) {
  return run_select(t, tail, binds, engine_ == Engine::Postgres);
}

Cursor Database::run_select(const TableDef& t, const QString& tail, const Binds& binds, bool streaming) {
  QString sql = QStringLiteral("SELECT ") + t.column_names().join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                table_ref(t);
  if (!tail.isEmpty()) sql += QLatin1Char(' ') + tail;
  Cursor c = run_query(sql, binds, streaming);
  c.def_ = &t;
  if (c.status_ != status::ok) failing_file_ = external_name(t);
  return c;
}

Cursor Database::run_query(const QString& sql, const Binds& binds, bool streaming) {
  Cursor c;
  c.db_ = this;
  c.status_ = run_statement(c.query_, sql, binds, streaming);
  if (c.status_ == status::ok && c.query_ && c.query_->isForwardOnly() && engine_ == Engine::Postgres) {
    streams_.push_back(&c);
    c.registered_ = true;
  }
  return c;
}

void Database::hold_streams() {
  // Taken out first: holding a stream sends nothing, but keeps this from running twice.
  std::vector<Cursor*> open;
  open.swap(streams_);
  for (Cursor* c : open) c->hold_rest();
}

Cursor Database::query(const QString& sql, const Binds& binds) { return run_query(sql, binds, false); }

Cursor Database::stream(const QString& sql, const Binds& binds) {
  return run_query(sql, binds, engine_ == Engine::Postgres);
}

int Database::exec(const QString& sql, const Binds& binds, int* rows_affected) {
  std::shared_ptr<QSqlQuery> q;
  int st = run_statement(q, sql, binds);
  if (st != status::ok) return st;
  if (rows_affected) *rows_affected = q->numRowsAffected();
  q->finish();
  return st;
}

QVariant Database::value(const QString& sql, const Binds& binds, int* code) {
  Cursor c = query(sql, binds);
  int st = c.next();
  if (code) *code = st == status::end_of_data ? status::not_found : st;
  if (st == status::end_of_data) fail(status::not_found, QString(), QString());
  return st == status::ok ? c.value(0) : QVariant();
}

// An empty value matches itself: an empty date is NULL, and "=" never matches NULL.
QString Database::key_condition(const ColumnDef& c, const QVariant& raw, const QString& ph, Binds& binds) const {
  const QVariant v = normalized(c.type, c.length, raw);
  if (c.type == ColType::Date) {
    // SQLite's unique keys index IFNULL(date, ''); the same expression lets the lookup use them.
    if (engine_ == Engine::Sqlite) {
      binds.emplace_back(ph, v.toDate().isValid() ? v : QVariant::fromValue(QString(QLatin1String(""))));
      return QStringLiteral("IFNULL(") + c.name + QStringLiteral(", '') = ") + ph;
    }
    if (!v.toDate().isValid()) return c.name + QStringLiteral(" IS NULL");
  } else if (c.type == ColType::Text && v.toString().isEmpty()) {
    // Rows written before empty texts were stored as '' may hold NULL.
    return QStringLiteral("(") + c.name + QStringLiteral(" = '' OR ") + c.name + QStringLiteral(" IS NULL)");
  }
  binds.emplace_back(ph, v);
  return c.name + QStringLiteral(" = ") + ph;
}

QString Database::where_key(const TableDef& t, const KeyDef* k, const Record& r, Binds& binds,
                            const QString& prefix) const {
  QStringList parts;
  auto add = [&](int i) {
    parts << key_condition(t.columns[size_t(i)], r.values.value(i), QLatin1Char(':') + prefix + QString::number(i),
                           binds);
  };
  if (k) {
    for (const QString& col : k->columns) add(t.column_index(col));
  } else {
    // A table without a unique key: the row is known only by all its values.
    for (size_t i = 0; i < t.columns.size(); ++i) add(int(i));
  }
  return parts.join(QStringLiteral(" AND "));
}

int Database::get(Record& r, const QString& key_name) {
  const TableDef& t = *r.def;
  const KeyDef* k = key_name.isEmpty() ? t.primary_key() : t.key(key_name);
  if (!k) return fail(38, external_name(t), QStringLiteral("no key"));
  Binds binds;
  QString where = where_key(t, k, r, binds, QStringLiteral("k"));
  Cursor c = select(t, QStringLiteral("WHERE ") + where, binds);
  Record found;
  int st = c.next(found);
  if (st == status::end_of_data) return fail(status::not_found, external_name(t), QString());
  if (st != status::ok) return fail(st, external_name(t), driver_text_);
  r.values = found.values;
  return ok();
}

int Database::add(const Record& r) {
  const TableDef& t = *r.def;
  QStringList cols, phs;
  Binds binds;
  for (size_t i = 0; i < t.columns.size(); ++i) {
    const auto& c = t.columns[i];
    cols << c.name;
    QString ph = QStringLiteral(":v") + QString::number(i);
    phs << ph;
    binds.emplace_back(ph, normalized(c.type, c.length, r.values.value(int(i))));
  }
  QString sql = QStringLiteral("INSERT INTO ") + table_ref(t) + QStringLiteral(" (") + cols.join(QStringLiteral(", ")) +
                QStringLiteral(") VALUES (") + phs.join(QStringLiteral(", ")) + QLatin1Char(')');
  int st = exec(sql, binds);
  if (st != status::ok) return fail(st, external_name(t), driver_text_);
  return st;
}

// Reads the row again under a write lock and checks that nobody changed it since it was read.
int Database::locate_for_update(const Record& as_read, const KeyDef* k) {
  const TableDef& t = *as_read.def;
  Binds binds;
  QString tail = QStringLiteral("WHERE ") + where_key(t, k, as_read, binds, QStringLiteral("k"));
  if (engine_ == Engine::Postgres) tail += QStringLiteral(" FOR UPDATE");
  Cursor c = select(t, tail, binds);
  Record now;
  int st = c.next(now);
  if (st == status::end_of_data) return fail(status::changed_by_another, external_name(t), QString());
  if (st != status::ok) return fail(st, external_name(t), driver_text_);
  QVariantList expected;
  for (size_t i = 0; i < t.columns.size(); ++i) {
    const auto& col = t.columns[i];
    expected << normalized(col.type, col.length, as_read.values.value(int(i)));
  }
  if (now.values != expected) return fail(status::changed_by_another, external_name(t), QString());
  return ok();
}

int Database::put(const Record& as_read, const Record& changed) {
  const TableDef& t = *as_read.def;
  const KeyDef* k = t.primary_key();
  Transaction tx(*this);
  if (tx.status() != status::ok) return fail(tx.status(), external_name(t), driver_text_);
  // This unit rolls back on any failure, so its statements need no savepoints of their own.
  ScopedValue unguarded(unguarded_depth_, depth_);
  int st = locate_for_update(as_read, k);
  if (st != status::ok) return st;
  QStringList sets;
  Binds binds;
  for (size_t i = 0; i < t.columns.size(); ++i) {
    const auto& c = t.columns[i];
    QString ph = QStringLiteral(":v") + QString::number(i);
    sets << c.name + QStringLiteral(" = ") + ph;
    binds.emplace_back(ph, normalized(c.type, c.length, changed.values.value(int(i))));
  }
  QString sql = QStringLiteral("UPDATE ") + table_ref(t) + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                QStringLiteral(" WHERE ") + where_key(t, k, as_read, binds, QStringLiteral("k"));
  st = exec(sql, binds);
  if (st != status::ok) return fail(st, external_name(t), driver_text_);
  st = tx.commit();
  if (st != status::ok) return fail(st, external_name(t), driver_text_);
  return ok();
}

int Database::del(const Record& as_read) {
  const TableDef& t = *as_read.def;
  const KeyDef* k = t.primary_key();
  Transaction tx(*this);
  if (tx.status() != status::ok) return fail(tx.status(), external_name(t), driver_text_);
  // This unit rolls back on any failure, so its statements need no savepoints of their own.
  ScopedValue unguarded(unguarded_depth_, depth_);
  int st = locate_for_update(as_read, k);
  if (st != status::ok) return st;
  Binds binds;
  QString sql = QStringLiteral("DELETE FROM ") + table_ref(t) + QStringLiteral(" WHERE ") +
                where_key(t, k, as_read, binds, QStringLiteral("k"));
  st = exec(sql, binds);
  if (st != status::ok) return fail(st, external_name(t), driver_text_);
  st = tx.commit();
  if (st != status::ok) return fail(st, external_name(t), driver_text_);
  return ok();
}

qint64 Database::next_sequence_value(const QString& name, int* code) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
  if (!re.match(name).hasMatch()) {
    int c = fail(status::file_not_found, name, QStringLiteral("bad sequence name"));
    if (code) *code = c;
    return 0;
  }
  int st = 0;
  QVariant v;
  if (engine_ == Engine::Postgres) {
    v = value(QStringLiteral("SELECT nextval(CAST(:s AS regclass))"),
              {{QStringLiteral(":s"), QStringLiteral("personel.") + name.toLower()}}, &st);
  } else {
    v = value(QStringLiteral("UPDATE personel_sequences SET value = value + 1 WHERE name = :s RETURNING value"),
              {{QStringLiteral(":s"), name.toUpper()}}, &st);
  }
  if (st != status::ok) {
    fail(st, name, driver_text_);
    if (code) *code = st;
    return 0;
  }
  if (code) *code = status::ok;
  ok();
  return v.toLongLong();
}

bool Database::set_lock_timeout(int ms, QSqlError* error) {
  if (engine_ == Engine::Sqlite) return control(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms), error);
  return control(QStringLiteral("SET LOCAL lock_timeout = %1").arg(ms), error);
}

// Closes the innermost unit's bookkeeping and gives the outer unit its own lock time-out back.
void Database::end_unit() {
  const int inner = lock_ms_.back();
  lock_ms_.pop_back();
  --depth_;
  if (lost_) return;
  if (engine_ == Engine::Sqlite) {
    // The busy time-out is the connection's: it outlives the unit that set it.
    if (depth_ == 0 && inner != session_lock_ms_) set_lock_timeout(session_lock_ms_);
    return;
  }
  // SET LOCAL lasts to the end of the transaction, past the savepoint of the unit that set it.
  if (depth_ > 0 && inner != lock_ms_.back()) set_lock_timeout(lock_ms_.back());
}

bool Database::begin_on_server() {
  sent();
  BoundedCall call(*this);
  return sql_.transaction();
}

int Database::begin(int lock_timeout_seconds) {
  if (lost_ && refuse_while_lost() != status::ok) return code_;
  const int ms = qMax(1, lock_timeout_seconds) * 1000;
  const int current = lock_ms_.empty() ? session_lock_ms_ : lock_ms_.back();
  QSqlError err;
  if (depth_ > 0) {
    if (!control(QStringLiteral("SAVEPOINT ") + unit_savepoint(depth_), &err)) return failed(err, {});
  } else if (engine_ == Engine::Sqlite) {
    if (ms != current) set_lock_timeout(ms);
    // IMMEDIATE takes the write lock now, so a read-then-write unit cannot deadlock.
    if (!control(QStringLiteral("BEGIN IMMEDIATE"), &err)) {
      if (ms != current) set_lock_timeout(current);
      return failed(err, {});
    }
  } else if (!begin_on_server()) {
    return failed(sql_.lastError(), {});
  }
  ++depth_;
  lock_ms_.push_back(ms);
  // SQLite takes its one lock when the outermost unit begins.
  if (ms != current && engine_ == Engine::Postgres && !set_lock_timeout(ms, &err)) {
    int c = failed(err, {});
    rollback();
    return c;
  }
  return status::ok;
}

int Database::commit() {
  if (depth_ == 0) return status::ok;
  if (lost_) {
    end_unit();
    return fail(status::driver_error, {}, connection_lost_text());
  }
  QSqlError err;
  bool done;
  if (depth_ > 1) {
    done = control(QStringLiteral("RELEASE SAVEPOINT ") + unit_savepoint(depth_ - 1), &err);
  } else if (engine_ == Engine::Sqlite) {
    done = control(QStringLiteral("COMMIT"), &err);
    if (!done) control(QStringLiteral("ROLLBACK"));
  } else {
    sent();
    BoundedCall call(*this);
    done = sql_.commit();
    err = sql_.lastError();
    if (!done && !pg_connection_bad(sql_)) sql_.rollback();
  }
  int c = done ? status::ok : failed(err, {});
  end_unit();
  return c;
}

int Database::rollback() {
  if (depth_ == 0) return status::ok;
  if (lost_) {  // the server has undone the work already
    end_unit();
    return status::ok;
  }
  QSqlError err;
  bool done;
  if (depth_ > 1) {
    const QString sp = unit_savepoint(depth_ - 1);
    done = control(QStringLiteral("ROLLBACK TO SAVEPOINT ") + sp, &err) &&
           control(QStringLiteral("RELEASE SAVEPOINT ") + sp, &err);
  } else if (engine_ == Engine::Sqlite) {
    done = control(QStringLiteral("ROLLBACK"), &err);
  } else {
    sent();
    BoundedCall call(*this);
    done = sql_.rollback();
    err = sql_.lastError();
  }
  int c = status::ok;
  if (!done) {
    c = failed(err, {});
    if (!lost_) c = fail(65, {}, err.text());
  }
  end_unit();
  return c;
}

int Database::call_bound_ms() const {
  if (watch_) return watch_->bound_ms();
  return batch_depth_ > 0 ? statement_ms_ + 2 * call_margin_ms() : screen_ms_;
}

BatchPass::BatchPass(Database& db) : db_(db) {
  if (db_.batch_depth_++ == 0 && db_.watch_) db_.watch_->set_batch(true);
}

BatchPass::~BatchPass() {
  if (--db_.batch_depth_ == 0 && db_.watch_) db_.watch_->set_batch(false);
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Database& db, int lock_timeout_seconds, Kind kind) : db_(db) {
  status_ = db.begin(lock_timeout_seconds);
  open_ = status_ == status::ok;
  if (open_ && kind == all_or_nothing) {
    outer_unguarded_ = db.unguarded_depth_;
    db.unguarded_depth_ = db.depth_;
    unguarded_ = true;
  }
}

Transaction::~Transaction() {
  if (open_) rollback();
}

void Transaction::close() {
  open_ = false;
  if (unguarded_) db_.unguarded_depth_ = outer_unguarded_;
  unguarded_ = false;
}

int Transaction::commit() {
  if (!open_) return status_;
  close();
  status_ = db_.commit();
  return status_;
}

void Transaction::rollback() {
  if (!open_) return;
  close();
  db_.rollback();
}

}  // namespace db
