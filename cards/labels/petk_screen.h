#pragma once
// The label screen `petk` (146): its list of labels built, loaded and saved,
// the label form, the workbook, and on the tab "DÖKÜM" the A4 sheets.
#include "frame/screen_registry.h"

namespace labels {

void open_petk(frame::ScreenContext& context);

}  // namespace labels
