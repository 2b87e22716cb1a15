#pragma once
// Text helpers shared by the decree routines.
#include <QString>

#include "platform/text/text_utils.h"

namespace decrees {

// The text without its trailing blanks.
inline QString rtrim(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1).isSpace()) --n;
  return s.left(n);
}

// A track's degree and step as the decree writes them: "3/2", no leading zeros.
inline QString degree_step(qint64 degree, qint64 step) { return text::degree_step(degree, step); }

}  // namespace decrees
