#pragma once
// The change messages of service-record rows (12 add, 13 change, 14 delete):
// one layout over the row as stored, used by the service-record screen and
// by the cadre screen for the rows it adds.
#include <QDate>
#include <QString>

#include "frame/outbox.h"
#include "schema/catalogue.h"

namespace frame {

// What a message carries besides the row.
struct ServiceRecordMessage {
  schema::Sicoz row;
  QString tc_11;             // the identity number, 11 characters, blanks without identity
  QDate old_start, old_end;  // a change's dates as read; none for an add
  bool hitap_number = true;  // field 15: the row's HITAP record number, else empty
};

// Adds and changes: 25 fields, the workplace as stored.
const outbox::Layout<ServiceRecordMessage>& service_record_layout();
// Deletes: 23 fields, the workplace padded to 60, field 15 empty.
const outbox::Layout<ServiceRecordMessage>& service_record_delete_layout();

}  // namespace frame
