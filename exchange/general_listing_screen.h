#pragma once
// `ayedek`: the general listing screen on the person list frame: the column
// catalogue the clerk marks, the ranges and the conditions of "SEÇENEKLER",
// the person list on "LİSTE", the sheet and the text file.
#include "frame/screen_registry.h"

namespace exchange {

void ayedek(frame::ScreenContext& context);

}  // namespace exchange
