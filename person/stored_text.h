#pragma once
// Texts as the tables store them: padded with blanks to the column's length.
#include <QString>

namespace person {

// The text without its trailing blanks (any white space).
inline QString clip(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1].isSpace()) --n;
  return s.left(n);
}

}  // namespace person
