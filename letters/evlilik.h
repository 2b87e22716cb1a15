#pragma once
// The notices of a changed name: evlilik after a marriage (first name, new and
// old surname), soydeg after a change of surname.
#include "letters/letter_window.h"

namespace letters {

LetterSpec evlilik_spec();
LetterSpec soydeg_spec();

}  // namespace letters
