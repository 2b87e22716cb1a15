#pragma once
// The monthly cover letter of the list of staff changes sent to the Council of
// Higher Education: no person, the month of the list picked from a list.
#include <QStringList>

#include "letters/letter_window.h"

namespace letters {

// "OCAK/" .. "ARALIK/", each followed by the year.
QStringList month_list(int year);

LetterDecl degcet_decl();

}  // namespace letters
