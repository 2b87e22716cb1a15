#pragma once
// Texts as the tables store them: padded with blanks to the column's length.
#include <QString>
#include <QVariant>

namespace person {

// The length of the text without its trailing blanks (any white space).
inline qsizetype clipped_size(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1].isSpace()) --n;
  return n;
}

// The text without its trailing blanks.
inline QString clip(const QString& s) { return s.left(clipped_size(s)); }

// The text of a value the caller gives up, taken out of it rather than copied, and cut
// where it lies: lists read a dozen texts a row this way.
inline QString taken_text(QVariant&& v) {
  if (v.metaType().id() != QMetaType::QString) return v.toString();
  return std::move(*static_cast<QString*>(v.data()));
}

// clip() of such a value, then at most `width` characters (0: all).
inline QString clip(QVariant&& v, qsizetype width = 0) {
  QString s = taken_text(std::move(v));
  qsizetype n = clipped_size(s);
  if (width > 0 && n > width) n = width;
  if (n < s.size()) s.truncate(n);
  return s;
}

}  // namespace person
