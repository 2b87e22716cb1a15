/*
 * Builds the messages that report data changes, stores them in `pog` and maintains the stored
 * rows. A payload, its fields written by encode_field, is wrapped with token and code by
 * outbox_request_text, and append_outbox_payload saves it as a numbered row.
 * write_with_outbox_payload runs the data change first in the same transaction, so a failure of
 * either keeps both out. The other functions search the rows, reset or retire their delivery flags
 * and renumber them; those that write check the operator's right first.
 */
#include "frame/outbox.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

#include "platform/text/text_utils.h"
#include "frame/lookups.h"
#include "platform/sys/settings.h"
#include "platform/text/day_numbers.h"
#include "platform/text/pictures.h"
#include "platform/ui/prompt.h"

namespace frame {


namespace {

void show_failure(db::Database& db, int code) {
  ui::message(QStringLiteral("Hata..") + QString::number(code) + db.failing_file());
}

}  // namespace

QString outbox_number(double v) {
  // 120.0 gives "120" and 2.5 gives "2.50". The bound keeps the conversion to qint64 within range;
  // a whole number of 1e15 or more goes out with two decimals.
  if (v == std::floor(v) && std::abs(v) < 1e15) return QString::number(qint64(v));
  return QString::number(v, 'f', 2);
}

namespace outbox {

QString PayloadContext::institution_id_setting() { return sys::setting(sys::key::institution_id).trimmed(); }
QString PayloadContext::position_id_setting() { return sys::setting(sys::key::position_id).trimmed(); }

QString encode_field(Encoding e, const QVariant& v, int width, const QString& word, const PayloadContext& c) {
  switch (e) {
    case Encoding::empty:
    case Encoding::trim_so_far:
      return {};
    case Encoding::text:
      return v.toString();
    case Encoding::clipped:
      return text::clip_blanks(v.toString());
    case Encoding::padded:
      return v.toString().leftJustified(width, QLatin1Char(' '), true);
    case Encoding::whole_number:
      return outbox_number(v.toDouble());
    case Encoding::date:
      return text::day_month_year(v.toDate());
    case Encoding::date_d6:
      return text::format_picture(v.toDate(), QStringLiteral("@d6"));
    case Encoding::day_number: {
      const QDate d = v.toDate();
      return d.isValid() ? QString::number(text::day_number(d)) : QString();
    }
    // Codes 5, 1 and 2 give "050102"; without the leading zeros the borders between the codes
    // would be lost.
    case Encoding::unit: {
      QString s;
      for (const QVariant& code : v.toList()) s += text::zero_padded(qRound64(code.toDouble()), 2);
      return s;
    }
    case Encoding::word:
      return word;
    case Encoding::institution_id:
      return c.institution_id;
    case Encoding::position_id:
      return c.position_id;
    case Encoding::zero_padded:
      return text::zero_padded(qRound64(v.toDouble()), width);
    case Encoding::today:
      return text::day_month_year(c.today);
  }
  return {};
}

}  // namespace outbox

QString outbox_request_text(const QString& token, const QString& payload, const OutboxWriter& writer) {
  const QString dollar = writer.at_before_dollar ? QStringLiteral("@$") : QStringLiteral("$");
  // Blanks are clipped before the code is added, as afterwards they would no longer be at the end.
  // Token T, payload "1@a  " and code 7 give "T$1@a$7", or "T@$1@a@$7" with at_before_dollar.
  QString s = text::clip_blanks(token + dollar + payload);
  s += dollar + QString::number(writer.code);
  s.truncate(outbox::text_limit);
  return s;
}

QString outbox_token() { return sys::setting(sys::key::outbox_token).trimmed(); }

QString mask_outbox_token(const QString& text) {
  // "A@B@C@D$1" becomes "********$1" and "A@B@C@D@$1" becomes "********@$1". There are eight
  // asterisks whatever the token's length, so the length does not show. Text without a "$" is
  // returned as it is.
  qsizetype dollar = text.indexOf(QLatin1Char('$'));
  if (dollar < 0) return text;
  // The token is four groups joined by "@"; an "@" right before the "$" belongs to the form.
  qsizetype end = dollar > 0 && text.at(dollar - 1) == QLatin1Char('@') ? dollar - 1 : dollar;
  return QString(8, QLatin1Char('*')) + text.mid(end);
}

int append_outbox_payload(db::Database& db, const LoginState& state, qint64 sic_num, const OutboxWriter& writer,
                          const QString& payload) {
  // Under write_with_outbox_payload this joins the transaction already open, so the commit further
  // down does not make the row final by itself; the outer commit does.
  db::Transaction tx(db);
  int st = tx.status();
  if (st != db::status::ok) {
    show_failure(db, st);
    return st;
  }
  schema::Pog row;
  row.SATNUM = db.next_sequence_value(QStringLiteral("POGSATNUM"), &st);
  // A row numbered 0 would collide with the next one that failed the same way.
  if (st == db::status::ok && row.SATNUM <= 0) st = db::status::driver_error;
  if (st != db::status::ok) {
    show_failure(db, st);
    return st;
  }
  // Read once, so that ZAMAN and TARIH belong to the same moment; two readings could fall on
  // either side of midnight.
  const QDateTime now = QDateTime::currentDateTime();
  row.SIC_NUM = sic_num;
  row.TC_NUM = Lookups(db).person_tc_number(sic_num);
  row.STR = outbox_request_text(outbox_token(), payload, writer);
  // ISLEM below holds the code for every writer, DRM just for some: fsb_add stores 15 in both,
  // pnk_add stores 0 here and 1 there.
  row.DRM = writer.drm_carries_code ? writer.code : 0;
  row.ZAMAN = now.time().toString(QStringLiteral("hh:mm:ss"));
  row.TARIH = now.date();
  row.USRNAME = state.UAD;
  row.KONTROL = outbox::waiting;
  row.ISLEM = writer.code;
  row.PROG = QString::fromLatin1(writer.prog);
  st = db.add(row);
  if (st == db::status::ok) st = tx.commit();
  if (st != db::status::ok) show_failure(db, st);
  return st;
}

int write_with_outbox_payload(db::Database& db, const LoginState& state, const std::function<int()>& change,
                              qint64 sic_num, const OutboxWriter& writer, const QString& payload) {
  db::Transaction tx(db);
  int st = tx.status();
  if (st != db::status::ok) {
    ui::message(db::error_message(st));
    return st;
  }
  // The payload was finished before `change` runs, even when write_with_outbox builds it from a
  // row, so that row must already hold the values to report. What `change` fills in later does not
  // reach the message.
  st = change();
  if (st != db::status::ok) return st;
  st = append_outbox_payload(db, state, sic_num, writer, payload);
  if (st != db::status::ok) return st;
  st = tx.commit();
  if (st != db::status::ok) show_failure(db, st);
  return st;
}

// ---------------------------------------------------------------- browser

QString check_outbox_search(const OutboxSearch& s) {
  switch (s.kind) {
    case OutboxSearchKind::by_sic_num:
      if (s.sic_num == 0) return QStringLiteral("Sicil numarası giriniz..");
      break;
    case OutboxSearchKind::by_tc_num:
      if (s.tc_num.size() != 11) return QStringLiteral("11 Haneli TC numarası giriniz..");
      break;
    case OutboxSearchKind::by_date:
      if (!s.from.isValid() || !s.to.isValid()) return QStringLiteral("Sıfırdan farklı tarih giriniz..");
      // Equal dates pass and search a single day, as search_outbox includes both ends.
      if (s.to < s.from) return QStringLiteral("tarih1 , tarih2 den büyük olamaz..");
      break;
  }
  return {};
}

std::vector<OutboxEntry> search_outbox(db::Database& db, const OutboxSearch& s, int* code) {
  const db::TableDef& t = schema::Pog::def();
  QStringList cols;
  // The prefix is needed because SIC_NUM is in both joined tables. The reading loop relies on this
  // column order to pair each value with its type.
  for (const auto& c : t.columns) cols << QStringLiteral("o.") + c.name;
  db::Binds binds;
  QString where;
  switch (s.kind) {
    case OutboxSearchKind::by_sic_num:
      where = QStringLiteral("o.SIC_NUM = :sic");
      binds.emplace_back(QStringLiteral(":sic"), s.sic_num);
      break;
    case OutboxSearchKind::by_tc_num:
      where = QStringLiteral("o.TC_NUM = :tc");
      binds.emplace_back(QStringLiteral(":tc"), s.tc_num);
      break;
    case OutboxSearchKind::by_date:
      where = QStringLiteral("o.TARIH >= :d1 AND o.TARIH <= :d2");
      binds.emplace_back(QStringLiteral(":d1"), s.from);
      binds.emplace_back(QStringLiteral(":d2"), s.to);
      break;
  }
  if (s.method != 0) {
    where += QStringLiteral(" AND o.ISLEM = :islem");
    binds.emplace_back(QStringLiteral(":islem"), s.method);
  }
  const QString user = s.user.trimmed();
  if (!user.isEmpty()) {
    // LIKE's own wild cards in the typed text stand for themselves.
    QString pattern = user;
    // Backslashes are doubled first; done later, this would also double those put before "%" and
    // "_". A typed "a_b" is bound as "%a\_b%" and does not find "axb".
    pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    where += QStringLiteral(" AND o.USRNAME LIKE :usr ESCAPE '\\'");
    binds.emplace_back(QStringLiteral(":usr"), QLatin1Char('%') + pattern + QLatin1Char('%'));
  }
  const QString sql = QStringLiteral("SELECT %1, n.PER_ADI, n.SOY_ADI FROM %2 o LEFT JOIN %3 n ON n.SIC_NUM = o.SIC_NUM "
                                     "WHERE %4 ORDER BY o.TARIH NULLS FIRST, o.ZAMAN, o.SATNUM")
                          .arg(cols.join(QStringLiteral(", ")), db.table_ref(t), db.table_ref(schema::Pnk::def()),
                               where);
  std::vector<OutboxEntry> out;
  db::Cursor c = db.query(sql, binds);
  const int n = int(t.columns.size());
  int st;
  while ((st = c.next()) == db::status::ok) {
    OutboxEntry e;
    QVariantList values;
    values.reserve(n);
    for (int i = 0; i < n; ++i) {
      const auto& col = t.columns[size_t(i)];
      values << db::Database::from_engine(col.type, col.length, c.value(i));
    }
    e.row.set_values(values);
    // The left join keeps a message without a matching person, whose names are then null. A null
    // PER_ADI alone leads here too, even if SOY_ADI is filled.
    if (c.value(n).isNull()) {
      e.AD_SOY = QStringLiteral("---");
    } else {
      e.AD_SOY = person_full_name(c.value(n).toString(), c.value(n + 1).toString());
    }
    out.push_back(std::move(e));
  }
  // Running out of rows is the normal end and is reported as ok. With another code, `out` holds
  // the rows read up to the failure.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

QString passive_note(const QDateTime& at) {
  return text::day_month_year(at.date()) + QStringLiteral("..") +
         at.time().toString(QStringLiteral("hh:mm:ss"));
}

namespace {

int mark_outbox_row(db::Database& db, qint64 satnum, const QString& flags, const QString* note, schema::Pog* out) {
  // The stored row is read first, so that the changed copy keeps the other columns and put gets
  // both versions. A null `note` leaves ACIKLAMA alone, and `out` is written on success only.
  schema::Pog row;
  row.SATNUM = satnum;
  int st = db.get(row);
  if (st != db::status::ok) {
    ui::message(QString::number(st));
    return st;
  }
  schema::Pog changed = row;
  changed.KONTROL = flags;
  if (note) changed.ACIKLAMA = *note;
  st = db.put(row, changed);
  if (st != db::status::ok) {
    ui::message(QStringLiteral("PUT(pog) hatası..") + QString::number(st));
    return st;
  }
  if (out) *out = changed;
  return st;
}

}  // namespace

int resend_outbox_row(db::Database& db, const LoginState& op, qint64 satnum, schema::Pog* row) {
  if (!check_change_right(op, outbox_rights_group)) return -1;
  // No note is passed, so a row retired earlier keeps its text in ACIKLAMA while its flags return
  // to waiting.
  return mark_outbox_row(db, satnum, outbox::waiting, nullptr, row);
}

int retire_outbox_row(db::Database& db, const LoginState& op, qint64 satnum, schema::Pog* row) {
  if (!check_change_right(op, outbox_rights_group)) return -1;
  const QString note = passive_note(QDateTime::currentDateTime());
  return mark_outbox_row(db, satnum, outbox::passive, &note, row);
}

// ---------------------------------------------------------------- renumbering

RenumberResult renumber_outbox(db::Database& db, const LoginState& op) {
  RenumberResult r;
  if (!check_change_right(op, outbox_rights_group)) {
    r.code = -1;
    return r;
  }
  const QString pog = db.table_ref(schema::Pog::def());
  db::Transaction tx(db, 5);
  r.code = tx.status();
  if (r.code != db::status::ok) return r;
  db::Cursor c = db.query(QStringLiteral("SELECT MIN(SATNUM), MAX(SATNUM), COUNT(*) FROM ") + pog);
  r.code = c.next();
  if (r.code != db::status::ok) return r;
  const qint64 low = c.value(0).toLongLong(), high = c.value(1).toLongLong(), count = c.value(2).toLongLong();
  if (count == 0) {
    r.code = tx.commit();
    return r;
  }
  // The key is checked row by row while a statement runs, so the rows first
  // move below both the old numbers and 1..n, where no new number can meet them.
  const qint64 shift = std::max(high - low + 1, high);
  // Old numbers 3 to 10 give a shift of max(8, 10) = 10 and move to -7 to 0, clear of 1..n. With
  // -5 to 2 it is max(8, 2) = 8, giving -13 to -6, below the old lowest.
  r.code = db.exec(QStringLiteral("UPDATE %1 SET SATNUM = SATNUM - :k").arg(pog), {{QStringLiteral(":k"), shift}});
  if (r.code != db::status::ok) return r;
  int renumbered = 0;
  // Rows without a date are numbered last here, though search_outbox lists them first. The shift
  // was the same for each row, so SATNUM still breaks ties in the old order.
  r.code = db.exec(QStringLiteral("UPDATE %1 AS p SET SATNUM = n.rn FROM (SELECT SATNUM AS old, ROW_NUMBER() OVER "
                                  "(ORDER BY CASE WHEN TARIH IS NULL THEN 1 ELSE 0 END, TARIH NULLS FIRST, ZAMAN, SATNUM) AS rn "
                                  "FROM %1) AS n WHERE p.SATNUM = n.old")
                       .arg(pog),
                   {}, &renumbered);
  if (r.code != db::status::ok) return r;
  r.code = tx.commit();
  if (r.code == db::status::ok) r.rows = renumbered;
  return r;
}

}  // namespace frame
