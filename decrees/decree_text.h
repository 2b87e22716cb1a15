#pragma once
// Text helpers shared by the decree routines.
#include <QString>

#include "platform/text/text_utils.h"

namespace decrees {

// A track's degree and step as the decree writes them: "3/2", no leading zeros.
inline QString degree_step(qint64 degree, qint64 step) { return text::degree_step(degree, step); }

}  // namespace decrees
