#pragma once
// The identity data check screen `kimkont` (139): the staff of a range of duty
// main units listed, sorted and thinned, and the check sheets of a range of
// its rows sent straight to the session's printer.
#include "frame/screen_registry.h"

namespace labels {

void open_kimkont(frame::ScreenContext& context);

}  // namespace labels
