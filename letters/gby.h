#pragma once
// The start-of-duty letters: gby for a newly appointed person, gbyh after a
// change of duty place or title.
#include <QString>
#include <utility>
#include <vector>

#include "letters/letter_window.h"

namespace letters {

// "top_hiz": empty when all three are 0, else the caption and each non-zero
// total in the order days, months, years.
QString total_service_line(int days, int months, int years);

LetterDecl gby_decl();

// gbyh's comparison of the old and new duty values: caption "a1".."a4" and
// ": " + value "b1".."b4"; the rows follow which new values are given.
std::vector<std::pair<QString, QString>> comparison_block(const QString& old_title, const QString& new_title,
                                                          const QString& old_unit, const QString& new_unit);
LetterDecl gbyh_decl();

}  // namespace letters
