/*
 * Builds the ordered field lists that describe duty and assignment messages for the outbox. The
 * three duty layouts are put together from a shared head and tail with one field between them that
 * differs by kind, while the assignment layout is written in full. The entries either reach a
 * value in the message or carry only a fixed word, and the accessors hand the lists out by
 * constant reference.
 */
#include "assignments/messages.h"

namespace assignments {

namespace {

using DF = frame::outbox::Fields<DutyMessage>;
using AF = frame::outbox::Fields<AssignmentMessage>;

// The fields every duty message starts with, up to the manner field.
frame::outbox::Layout<DutyMessage> duty_head() {
  return {DF::text(&DutyMessage::tc), DF::date([](const DutyMessage& m) { return m.row.BAS_TAR; }),
          DF::date([](const DutyMessage& m) { return m.row.BIT_TAR; }), DF::word(QStringLiteral("OrganizasyonPozisyonId"))};
}

// Appended to a list whose middle field is already in place, since push order is field order.
// Calling it earlier would shift the fields after the head.
void duty_tail(frame::outbox::Layout<DutyMessage>& l) {
  l.push_back(DF::word(QStringLiteral("Aktifmi")));
  l.push_back(DF::word(QStringLiteral("GorevPozisyonu")));
  l.push_back(DF::position_id());
  l.push_back(DF::unit([](const DutyMessage& m) { return m.row.ANA; }, [](const DutyMessage& m) { return m.row.ALT; },
                       [](const DutyMessage& m) { return m.row.ABD; }));
  l.push_back(DF::number([](const DutyMessage& m) { return m.row.UNV_KOD; }));
}

frame::outbox::Layout<DutyMessage> duty_layout(bool changed) {
  frame::outbox::Layout<DutyMessage> l = duty_head();
  l.push_back(DF::number([](const DutyMessage& m) { return m.row.ASA_VEK; }));
  duty_tail(l);
  // The old start date, title and unit go after the tail, so an added and a changed message agree
  // in the fields before them.
  if (changed) {
    l.push_back(DF::date(&DutyMessage::old_start));
    l.push_back(DF::zero_padded(&DutyMessage::old_title, 5));
    l.push_back(DF::zero_padded(&DutyMessage::old_ana, 3));
    l.push_back(DF::zero_padded(&DutyMessage::old_alt, 3));
    l.push_back(DF::zero_padded(&DutyMessage::old_abd, 3));
  }
  return l;
}

}  // namespace

const frame::outbox::Layout<DutyMessage>& duty_added_layout() {
  static const auto l = duty_layout(false);
  return l;
}

const frame::outbox::Layout<DutyMessage>& duty_changed_layout() {
  static const auto l = duty_layout(true);
  return l;
}

const frame::outbox::Layout<DutyMessage>& duty_deleted_layout() {
  // Same head and tail as the others, but a word stands where they have the ASA_VEK number. Built
  // once, at the first call, and shared by all later ones.
  static const auto l = [] {
    frame::outbox::Layout<DutyMessage> l = duty_head();
    l.push_back(DF::word(QStringLiteral("GorevdeBulunmaTipSozlukID")));
    duty_tail(l);
    return l;
  }();
  return l;
}

const frame::outbox::Layout<AssignmentMessage>& assignment_layout() {
  static const frame::outbox::Layout<AssignmentMessage> l = {
      AF::text(&AssignmentMessage::tc),
      AF::date([](const AssignmentMessage& m) { return m.row.BAS_TAR; }),
      AF::date([](const AssignmentMessage& m) { return m.row.BIT_TAR; }),
      AF::word(QStringLiteral("OrganizasyonPozisyonId")),
      AF::word(QStringLiteral("GorevdeBulunmaTipSozlukID")),
      AF::word(QStringLiteral("Aktifmi")),
      AF::word(QStringLiteral("GorevPozisyonu")),
      AF::position_id(),
      AF::unit([](const AssignmentMessage& m) { return m.row.GOR_ANA; },
               [](const AssignmentMessage& m) { return m.row.GOR_ALT; },
               [](const AssignmentMessage& m) { return m.row.GOR_ABD; }),
      AF::number(&AssignmentMessage::duty_title),
  };
  return l;
}

}  // namespace assignments
