#pragma once
// The start-of-duty letters: gby for a newly appointed person, gbyh after a
// change of duty place or title.
#include <QString>

#include "letters/letter_window.h"

namespace letters {

// "top_hiz": empty when all three are 0, else the caption and each non-zero
// total in the order days, months, years.
QString total_service_line(int days, int months, int years);

LetterSpec gby_spec();

}  // namespace letters
