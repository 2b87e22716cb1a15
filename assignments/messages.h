#pragma once
// The change messages of the administrative duties and of the 13/b-4
// assignments: one outbox row per add, change and delete, written in the
// unit of work of the change itself.
#include <QDate>
#include <QString>

#include "frame/outbox.h"
#include "schema/catalogue.h"

namespace assignments {

// A duty as its messages report it: the row, the holder's identity number and,
// for a change, the key of the row as it was read.
struct DutyMessage {
  schema::Fidgor row;
  QString tc;  // 11 characters, blanks without an identity row
  QDate old_start;
  qint64 old_title = 0, old_ana = 0, old_alt = 0, old_abd = 0;
};

// An assignment as its messages report it: the row, the identity number and
// the duty title of the person's active cadre record.
struct AssignmentMessage {
  schema::Pgor13b row;
  QString tc;
  qint64 duty_title = 0;
};

const frame::outbox::Layout<DutyMessage>& duty_added_layout();    // 7
const frame::outbox::Layout<DutyMessage>& duty_changed_layout();  // 8
const frame::outbox::Layout<DutyMessage>& duty_deleted_layout();  // 9
const frame::outbox::Layout<AssignmentMessage>& assignment_layout();  // 10 to 12

}  // namespace assignments
