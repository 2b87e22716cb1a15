#pragma once
// The service-record row (`sicoz`): the rules every writer of the table keeps
// (a person, a reason, at least one date; a row number from SICSATNUM that a
// failed draw never replaces with 0; the stamps of the last write), the date
// marker a reason gives, and the change messages that report the rows to the
// pension service through the outbox (12 add, 13 change, 14 delete).
#include <QDate>
#include <QString>

#include "frame/login_state.h"
#include "frame/outbox.h"
#include "frame/service_record_outbox.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"

namespace service {

// Positions 29 to 32 of the rights text.
inline constexpr int sicoz_rights_group = 8;
inline constexpr int sicoz_program_right = 223;

// Which date of the period a reason dates: 2 the end (it wins when both flags
// are set), 1 the start, 0 neither.
int ttar_of_reason(double bas_flag, double bit_flag);
// The reason's text and marker into the row; a code missing from `hickod`
// leaves the text empty and the marker 0.
void apply_reason(db::Database& db, schema::Sicoz& row, int* code = nullptr);

// The refusal of a row that may not be written, empty when it may.
QString service_row_refusal(const schema::Sicoz& row);

// The stamps of the last write: label, user, day and the change flag.
void stamp_service_row(schema::Sicoz& row, bool adding, const QString& user, const QDate& today);

// Adds a row: checks it, draws its number, stamps it and writes it, and with
// `message` its add message, in one unit of work. Refusals and failures are
// shown; a failed draw stores nothing. The code of the first failure (-1 for
// a refusal) is returned; `row` holds the row as written.
int add_service_row(db::Database& db, const frame::LoginState& state, schema::Sicoz& row, bool message);

using ServiceRecordMessage = frame::ServiceRecordMessage;
// Adds and changes: 25 fields. The cadre screen's rows use the same layout with field 15 empty.
inline const frame::outbox::Layout<ServiceRecordMessage>& service_record_layout() {
  return frame::service_record_layout();
}
// Deletes: 23 fields, the workplace padded to 60, field 15 empty.
inline const frame::outbox::Layout<ServiceRecordMessage>& service_record_delete_layout() {
  return frame::service_record_delete_layout();
}

// The message of a written row, from the row (a delete: the row as listed).
ServiceRecordMessage service_record_message(const schema::Sicoz& row, const QString& tc_11,
                                            const schema::Sicoz* as_read = nullptr);
// Appends it to the outbox inside the open unit of work ("Hata.." shown on
// failure); `writer` is one of outbox::sicoz_add, sicoz_change, sicoz_delete.
int append_service_record_message(db::Database& db, const frame::LoginState& state,
                                  const frame::OutboxWriter& writer, const ServiceRecordMessage& m);

}  // namespace service
