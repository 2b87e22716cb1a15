#pragma once
// The resignation letters: istifa, the proposal with the approver's block, and
// istolur, the same with the letter that sends the approval to one unit.
#include "letters/letter_window.h"

namespace letters {

LetterDecl istifa_decl();
LetterDecl istolur_decl();

}  // namespace letters
