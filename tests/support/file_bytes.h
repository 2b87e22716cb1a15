#pragma once
// The bytes of a written file, empty when it cannot be read.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace testing_support {

inline QByteArray file_bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace testing_support
