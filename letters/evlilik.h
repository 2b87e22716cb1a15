#pragma once
// The notices of a changed name: evlilik after a marriage (first name, new and
// old surname), soydeg after a change of surname.
#include "letters/letter_window.h"

namespace letters {

LetterDecl evlilik_decl();
LetterDecl soydeg_decl();

}  // namespace letters
