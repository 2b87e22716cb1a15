#include "frame/session_values.h"

#include "platform/ui/prompt.h"

namespace frame {

namespace {

// Any fixed key will do as long as nothing else in the program takes it.
constexpr qint64 leaver_number_lock = 0x7065726c61797269;  // "perlayri"

QString clipped(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
  return s.left(n);
}

ServerNumber failed(int code) {
  ui::message(server_failure_text(code));
  return {code, 0};
}

ServerNumber next_number_of(db::Database& db, const char* sequence) {
  int code = db::status::ok;
  qint64 v = db.next_sequence_value(QString::fromLatin1(sequence), &code);
  if (code != db::status::ok) return failed(code);
  return {db::status::ok, v};
}

}  // namespace

QString server_failure_text(int code) {
  if (code == db::status::driver_error) return QStringLiteral("90 Hatası..");
  return QString::number(code);
}

ServerNumber SICSATNUMBUL(db::Database& db) { return next_number_of(db, "SICSATNUM"); }
ServerNumber next_data_flow_number(db::Database& db) { return next_number_of(db, "POGSATNUM"); }
ServerNumber next_education_number(db::Database& db) { return next_number_of(db, "FEGISATNUM"); }
ServerNumber next_military_number(db::Database& db) { return next_number_of(db, "FASKSATNUM"); }

ServerNumber next_leaver_number(db::Database& db) {
  int code = db::status::ok;
  if (db.engine() == db::Engine::Postgres) {
    // Held to the end of the caller's transaction. A separate statement, so that the
    // MAX below is read after the other station's row is committed.
    code = db.exec(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(:k AS BIGINT))"),
                   {{QStringLiteral(":k"), leaver_number_lock}});
    if (code != db::status::ok) return failed(code);
  }
  // SQLite: the caller's transaction already holds the only write lock.
  QVariant v = db.value(QStringLiteral("SELECT MAX(AYR_NUM) FROM fayri"), {}, &code);
  if (code != db::status::ok) return failed(code);
  return {db::status::ok, (v.isNull() ? 0 : v.toLongLong()) + 1};
}

QString client_ip_address(db::Database& db) {
  if (db.engine() == db::Engine::Sqlite) return QStringLiteral("127.0.0.1");
  int code = db::status::ok;
  QVariant v = db.value(QStringLiteral("SELECT host(inet_client_addr())"), {}, &code);
  if (code != db::status::ok) {
    ui::message(server_failure_text(code));
    return QStringLiteral("0");
  }
  // A Unix-socket connection has no address: it comes from this machine.
  if (v.isNull() || v.toString().isEmpty()) return QStringLiteral("127.0.0.1");
  return v.toString();
}

QString contains_like_pattern(const QString& fragment) {
  QString p;
  p.reserve(fragment.size() * 2 + 2);
  p += QLatin1Char('%');
  for (QChar c : fragment) {
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('!')) p += QLatin1Char('!');
    p += c;
  }
  p += QLatin1Char('%');
  return p;
}

QString prefix_like_pattern(const QString& text) {
  QString p = contains_like_pattern(text);
  p.remove(0, 1);  // no wildcard in front: the text must stand at the start
  return p;
}

TcFragmentCount count_persons_by_tc_fragment(db::Database& db, const QString& fragment) {
  TcFragmentCount out;
  db::Cursor c = db.query(QStringLiteral("SELECT COUNT(*), MAX(SIC_NUM) FROM pnk WHERE TC_NUM LIKE :p ESCAPE '!'"),
                          {{QStringLiteral(":p"), contains_like_pattern(clipped(fragment))}});
  int st = c.next();
  if (st != db::status::ok) {
    out.code = st == db::status::end_of_data ? db::status::not_found : st;
    return out;
  }
  out.count = c.value(0).toLongLong();
  if (out.count > 0 && !c.value(1).isNull()) out.last_sic_num = c.value(1).toLongLong();
  return out;
}

}  // namespace frame
