#include "service/sicoz_row.h"

#include "frame/session_values.h"
#include "person/person_register.h"
#include "platform/ui/prompt.h"

namespace service {

namespace {

const QString add_label = QString::fromLatin1(frame::outbox::sicoz_add.prog);
const QString change_label = QString::fromLatin1(frame::outbox::sicoz_change.prog);

using F = frame::outbox::Fields<ServiceRecordMessage>;
using M = ServiceRecordMessage;

template <class T>
auto of(T schema::Sicoz::*member) {
  return [member](const M& m) { return m.row.*member; };
}
auto as_number(qint64 schema::Sicoz::*member) {
  return [member](const M& m) { return double(m.row.*member); };
}
auto as_number(double schema::Sicoz::*member) {
  return [member](const M& m) { return m.row.*member; };
}

// Fields 1 to 23; the delete pads the workplace and leaves the HITAP number out.
frame::outbox::Layout<M> common_fields(bool deleting) {
  return {
      F::text(&M::tc_11),
      F::number(as_number(&schema::Sicoz::TTAR)),
      F::date(of(&schema::Sicoz::BAS_TAR)),
      F::date(of(&schema::Sicoz::BIT_TAR)),
      F::trim_so_far(),
      F::number(as_number(&schema::Sicoz::EME_DER)),
      F::number(as_number(&schema::Sicoz::EME_GOS)),
      F::number(as_number(&schema::Sicoz::EME_KAD)),
      deleting ? F::padded(of(&schema::Sicoz::ONC_YER), 60) : F::text(of(&schema::Sicoz::ONC_YER)),
      F::clipped(of(&schema::Sicoz::SIN_ADI)),
      F::trim_so_far(),
      F::number(as_number(&schema::Sicoz::KAD_DER)),
      F::number(as_number(&schema::Sicoz::KAZ_DER)),
      F::number(as_number(&schema::Sicoz::KHA_GOS)),
      F::number(as_number(&schema::Sicoz::KAZ_KAD)),
      F::date(of(&schema::Sicoz::KON_TAR)),
      F::trim_so_far(),
      deleting ? F::empty() : F::number(as_number(&schema::Sicoz::HKAY_NUM)),
      F::number(as_number(&schema::Sicoz::GOR_DER)),
      F::number(as_number(&schema::Sicoz::KHA_GOS)),
      F::number(as_number(&schema::Sicoz::GOR_KAD)),
      F::clipped(&M::tc_11),
      F::trim_so_far(),
      F::empty(),
      F::number(as_number(&schema::Sicoz::UNV_KOD)),
      F::empty(),
      F::number(as_number(&schema::Sicoz::XSEB_KOD)),
  };
}

}  // namespace

int ttar_of_reason(double bas_flag, double bit_flag) {
  if (bit_flag == 1) return 2;
  if (bas_flag == 1) return 1;
  return 0;
}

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
    st = append_service_record_message(db, state, frame::outbox::sicoz_add, service_record_message(row, p.tc_11()));
    if (st != db::status::ok) return st;
  }
  st = tx.commit();
  if (st != db::status::ok) ui::message(QStringLiteral("Ekleme hatası ..(sicoz)...") + QString::number(st));
  return st;
}

const frame::outbox::Layout<ServiceRecordMessage>& service_record_layout() {
  static const frame::outbox::Layout<M> layout = [] {
    auto l = common_fields(false);
    l.push_back(F::date(&M::old_start));
    l.push_back(F::date(&M::old_end));
    return l;
  }();
  return layout;
}

const frame::outbox::Layout<ServiceRecordMessage>& service_record_delete_layout() {
  static const frame::outbox::Layout<M> layout = common_fields(true);
  return layout;
}

ServiceRecordMessage service_record_message(const schema::Sicoz& row, const QString& tc_11,
                                            const schema::Sicoz* as_read) {
  ServiceRecordMessage m;
  m.row = row;
  m.tc_11 = tc_11.leftJustified(11, QLatin1Char(' '), true);
  if (as_read) {
    m.old_start = as_read->BAS_TAR;
    m.old_end = as_read->BIT_TAR;
  }
  return m;
}

int append_service_record_message(db::Database& db, const frame::LoginState& state,
                                  const frame::OutboxWriter& writer, const ServiceRecordMessage& m) {
  if (m.row.SIC_NUM == 0) return db::status::ok;  // nobody to report
  const bool deleting = writer.code == frame::outbox::sicoz_delete.code;
  return frame::append_outbox_row(db, state, m.row.SIC_NUM, writer,
                                  deleting ? service_record_delete_layout() : service_record_layout(), m);
}

}  // namespace service
