#pragma once
// A title chosen from a list of titles (UNVQ, UNVTUMQ) beside the entry that
// holds its code: choosing puts the code in the entry, a typed code shows its
// title. Shared by the cadre forms of leavers and of guest staff.
#include <QComboBox>
#include <QLineEdit>

#include "frame/code_lists.h"

namespace person {

// Fills `drop` with the list's titles (data: the code) after an empty entry.
void fill_title_drop(QComboBox* drop, const frame::CodeList* titles);
// Ties a drop to its code entry both ways; `chosen` runs after a choice.
void tie_title_drop(QComboBox* drop, QLineEdit* code, std::function<void(qint64)> chosen = {});
// Shows the title of the code the entry holds.
void show_title_of_entry(QComboBox* drop, const QLineEdit* code);

}  // namespace person
