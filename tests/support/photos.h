#pragma once
// A person's photo for a test: a small picture where the photo folder setting
// puts the person's file.
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "platform/ui/photo.h"

namespace testing_support {

// A JPEG picture of one colour, three by four as photos are, at `path`.
inline bool save_picture(const QString& path, QColor colour = Qt::darkBlue, int width = 30) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QImage img(width, width * 4 / 3, QImage::Format_RGB32);
  img.fill(colour);
  return img.save(path, "JPG");
}

inline bool save_photo(qint64 sic_num, QColor colour = Qt::darkBlue) { return save_picture(ui::photo_path(sic_num), colour); }

}  // namespace testing_support
