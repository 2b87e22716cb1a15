/*
 * Turns a filled sicoz row into a stored one and reports it through the outbox. add_service_row
 * drives the rest: the refusal and rights checks come before the transaction opens, then the
 * number is drawn, the stamps are set and the row is written. The message comes last because it
 * copies the finished row, number and stamps included.
 */
#include "service/sicoz_row.h"

#include "frame/session_values.h"
#include "person/person_register.h"
#include "platform/ui/prompt.h"

namespace service {

namespace {

const QString add_label = QString::fromLatin1(frame::outbox::sicoz_add.prog);
const QString change_label = QString::fromLatin1(frame::outbox::sicoz_change.prog);

}  // namespace

int ttar_of_reason(double bas_flag, double bit_flag) {
  if (bit_flag == 1) return 2;
  if (bas_flag == 1) return 1;
  return 0;
}

// A reason missing from hickod counts as a normal outcome, so code reports ok for it, while other
// failures pass through unchanged. In both cases the old text and marker are cleared, so the row
// cannot keep those of an earlier reason.
void apply_reason(db::Database& db, schema::Sicoz& row, int* code) {
  schema::Hickod h;
  h.KOD = row.XSEB_KOD;
  const int st = db.get(h);
  if (code) *code = st == db::status::not_found ? db::status::ok : st;
  if (st != db::status::ok) {
    row.XSEBEP.clear();
    row.TTAR = 0;
    return;
  }
  row.XSEBEP = h.MANA.left(110);
  row.TTAR = ttar_of_reason(h.BAS, h.BIT);
}

QString service_row_refusal(const schema::Sicoz& row) {
  if (row.SIC_NUM == 0) return QStringLiteral("Sicil numarası zorunludur...");
  if (row.XSEB_KOD == 0) return QStringLiteral("Sebep kodu zorunludur...");
  if (!row.BAS_TAR.isValid() && !row.BIT_TAR.isValid()) return QStringLiteral("Başlama veya bitiş tarihi zorunludur..");
  return {};
}

void stamp_service_row(schema::Sicoz& row, bool adding, const QString& user, const QDate& today) {
  row.PROG = adding ? add_label : change_label;
  row.UPD = adding ? 0 : 1;
  row.USRNAME = user.left(10);
  row.KAY_TAR = today;
}

int add_service_row(db::Database& db, const frame::LoginState& state, schema::Sicoz& row, bool message) {
  if (const QString why = service_row_refusal(row); !why.isEmpty()) {
    ui::message(why);
    return -1;
  }
  if (!frame::check_add_right(state, sicoz_rights_group)) return -1;
  db::Transaction tx(db, 1);
  int st = tx.status();
  if (st != db::status::ok) {
    ui::message(QStringLiteral("Ekleme hatası ..(sicoz)...") + QString::number(st));
    return st;
  }
  // The draw shows its own failure; without a number nothing is written.
  const frame::ServerNumber n = frame::SICSATNUMBUL(db);
  if (!n.ok()) return n.code;
  row.SATNUM = n.value;
  stamp_service_row(row, true, state.UAD, QDate::currentDate());
  st = db.add(row);
  if (st != db::status::ok) {
    ui::message(QStringLiteral("Ekleme hatası ..(sicoz)...") + QString::number(st));
    return st;
  }
  if (message) {
    const person::PersonColumns p = person::load_person_columns(db, row.SIC_NUM);
    // A failed append returns before the commit, so the row is not committed without the message
    // that was asked for.
    st = append_service_record_message(db, state, frame::outbox::sicoz_add, service_record_message(row, p.tc_11()));
    if (st != db::status::ok) return st;
  }
  st = tx.commit();
  if (st != db::status::ok) ui::message(QStringLiteral("Ekleme hatası ..(sicoz)...") + QString::number(st));
  return st;
}

ServiceRecordMessage service_record_message(const schema::Sicoz& row, const QString& tc_11,
                                            const schema::Sicoz* as_read) {
  ServiceRecordMessage m;
  m.row = row;
  // The field is exactly 11 characters long: a shorter number is padded with blanks on the right,
  // a longer one is cut.
  m.tc_11 = tc_11.leftJustified(11, QLatin1Char(' '), true);
  // Without as_read the old dates stay as ServiceRecordMessage initialises them.
  if (as_read) {
    m.old_start = as_read->BAS_TAR;
    m.old_end = as_read->BIT_TAR;
  }
  return m;
}

int append_service_record_message(db::Database& db, const frame::LoginState& state,
                                  const frame::OutboxWriter& writer, const ServiceRecordMessage& m) {
  if (m.row.SIC_NUM == 0) return db::status::ok;  // nobody to report
  // The writer's code alone picks the layout, so a writer with any code but the delete one gets
  // the longer layout.
  const bool deleting = writer.code == frame::outbox::sicoz_delete.code;
  return frame::append_outbox_row(db, state, m.row.SIC_NUM, writer,
                                  deleting ? service_record_delete_layout() : service_record_layout(), m);
}

}  // namespace service
