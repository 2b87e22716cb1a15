#pragma once
// Text helpers shared by the decree routines.
#include <QString>

namespace decrees {

// The text without its trailing blanks.
inline QString rtrim(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1).isSpace()) --n;
  return s.left(n);
}

}  // namespace decrees
