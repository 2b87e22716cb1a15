#pragma once
// The date filters the register screens share beside the person register frame.
#include <QDate>

class QLineEdit;

namespace registers {

// The dates of two typed entries (ui::typed_date_entry; empty text: no date). When
// `checked` (the range is used) and one of them is no date: "Tarih hatalı : " and
// its text, and false.
bool typed_date_range(const QLineEdit* from, const QLineEdit* to, bool checked, QDate* low, QDate* high);
// Inclusive bounds where an empty date is the earliest of all.
bool date_within(const QDate& d, const QDate& low, const QDate& high);

}  // namespace registers
