#pragma once
// Small pieces the register screens share beside the person register frame.
#include <QDate>
#include <QString>

#include "person/person_register.h"

class QComboBox;
class QDateEdit;

namespace registers {

// The code of a list's entry at `row` (negative: from the end), 0 when there is none.
int list_code(const frame::CodeList& list, int row, const QString& field);
// A drop list of a code list (code_filter) that starts on `code`.
QComboBox* bound_drop(QWidget* parent, const QString& use_label, const frame::CodeList& list, int code);
// A date entry on `d`, an empty date shown blank.
QDateEdit* date_entry(QWidget* parent, const QString& use_label, const QDate& d);
// A date entry's date; the blank entry is no date.
QDate entered_date(const QDateEdit* e);
// Inclusive bounds where an empty date is the earliest of all.
bool date_within(const QDate& d, const QDate& low, const QDate& high);
// The clipped text, cut to `width`.
QString clip(const QString& s, int width = -1);

}  // namespace registers
