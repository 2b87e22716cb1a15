#pragma once
// A person's photo for a test: a small picture where the photo folder setting
// puts the person's file.
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "platform/ui/photo.h"

namespace testing_support {

inline bool save_photo(qint64 sic_num, QColor colour = Qt::darkBlue) {
  const QString path = ui::photo_path(sic_num);
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QImage img(30, 40, QImage::Format_RGB32);
  img.fill(colour);
  return img.save(path, "JPG");
}

}  // namespace testing_support
