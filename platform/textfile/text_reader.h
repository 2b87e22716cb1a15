#pragma once
// Reading plain-text import files in code page 1254, one line at a time.
// Lines may end in CR LF, LF or CR; a last line without an end counts; a
// DOS end-of-file mark (Ctrl+Z) ends the file. A file that starts with the
// UTF-8 byte-order mark is read as UTF-8, the mark dropped.
#include <QByteArray>
#include <QString>
#include <optional>

namespace textfile {

// Import files are a few megabytes at most; anything larger is refused.
inline constexpr qint64 default_text_limit = 64ll * 1024 * 1024;

class TextReader {
 public:
  // line_width: lines cut to this many characters (the record width of
  // the file); 0 keeps them whole. max_bytes: larger files are refused.
  explicit TextReader(const QString& path, int line_width = 0, qint64 max_bytes = default_text_limit);

  // Reads the file; false with the reason in error(). Import files are
  // small, so the whole file is read here. Only a regular file is read:
  // a folder, a device or a pipe (which may never end) is refused.
  bool open();
  // The next line without its end, or nullopt after the last one.
  std::optional<QString> next_line();
  const QString& error() const { return error_; }
  // The file in the system's notation, for messages.
  QString path() const;

 private:
  QString path_;
  int line_width_;
  qint64 max_bytes_;
  QByteArray bytes_;
  qsizetype pos_ = 0;
  QString error_;
  bool utf8_ = false;
};

}  // namespace textfile
