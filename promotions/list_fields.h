#pragma once
// The selection fields the promotion list screens share: drop lists over the login
// lists with the code entry beside them, dates and spin boxes, each named by its use label.
#include <QDate>
#include <QString>

#include "frame/code_lists.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace promotions {

// A drop list over `list`: the entry shows `text_field` (after `code_field` when
// `code_first`) and carries `code_field`.
QComboBox* code_drop(QWidget* parent, const char* name, const frame::CodeList* list, const QString& text_field,
                     const QString& code_field, bool code_first = false);
// The code beside a drop: choosing an entry sets it.
QLineEdit* code_entry(QWidget* parent, const char* name, QComboBox* drop, int digits);
// Chooses the entry `row` when the drop has it.
void choose(QComboBox* c, int row);
// Chooses the entry carrying `code`; false when none does.
bool choose_code(QComboBox* c, qint64 code);
QSpinBox* spin_field(QWidget* parent, const char* name, int from, int to, int value);

}  // namespace promotions
