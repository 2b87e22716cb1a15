/*
 * Loads a text file whole and hands it out as decoded lines. open() checks the file, fills bytes_
 * and settles the encoding; next_line() then moves pos_ through the buffer. After a failed open()
 * the buffer is empty, so next_line() gives nullopt at once.
 */
#include "platform/textfile/text_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/textfile/code_page.h"

namespace textfile {

TextReader::TextReader(const QString& path, int line_width, qint64 max_bytes)
    : path_(path), line_width_(line_width), max_bytes_(max_bytes) {}

QString TextReader::path() const { return QDir::toNativeSeparators(path_); }

bool TextReader::open() {
  error_.clear();
  bytes_.clear();
  pos_ = 0;
  const QFileInfo info(path_);
  if (!info.exists()) {
    error_ = QStringLiteral("Dosya bulunamadı");
    return false;
  }
  if (!info.isFile()) {
    error_ = QStringLiteral("Okunabilir bir dosya değil (klasör, aygıt ya da boru)");
    return false;
  }
  const QString too_large = QStringLiteral("Dosya çok büyük, en çok %1 bayt okunabilir").arg(max_bytes_);
  if (info.size() > max_bytes_) {
    error_ = too_large;
    return false;
  }
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) {
    error_ = file.errorString();
    return false;
  }
  // The size can be wrong (a file still growing, a file of /proc): read one byte past the cap to tell.
  bytes_ = file.read(max_bytes_ + 1);
  if (bytes_.size() > max_bytes_) {
    error_ = too_large;
    bytes_.clear();
    return false;
  }
  if (file.error() != QFileDevice::NoError) {
    error_ = file.errorString();
    bytes_.clear();
    return false;
  }
  // The first mark cuts the file even in the middle. In UTF-8 this byte is never part of a longer
  // character, so the search works before the encoding is known.
  const qsizetype eof_mark = bytes_.indexOf('\x1A');
  if (eof_mark >= 0) bytes_.truncate(eof_mark);
  // A byte-order mark says the file is UTF-8; it is no part of the first line.
  utf8_ = bytes_.startsWith("\xEF\xBB\xBF");
  if (utf8_) pos_ = 3;
  return true;
}

std::optional<QString> TextReader::next_line() {
  // A final line end starts no further line: "a" CR LF gives "a" and then nullopt.
  if (pos_ >= bytes_.size()) return std::nullopt;
  qsizetype end = pos_;
  while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
  const QByteArrayView bytes = QByteArrayView(bytes_).sliced(pos_, end - pos_);
  QString line = utf8_ ? QString::fromUtf8(bytes) : decode_1254(bytes);
  pos_ = end;
  // CR LF is passed as one end; LF CR counts as two, with an empty line between.
  if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
  if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  // Cutting after decoding makes the width count characters of the text and not bytes.
  if (line_width_ > 0) line.truncate(line_width_);
  return line;
}

}  // namespace textfile
