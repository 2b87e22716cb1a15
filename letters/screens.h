#pragma once
// The letters of the YAZI menu.
#include <vector>

#include "letters/letter_window.h"

namespace letters {

void register_screens();
void declare_letters();
// The letters that are declarations on the letter window alone.
std::vector<LetterDecl> window_letters();

}  // namespace letters
