/*
 * Finds a person's picture by number and shows it scaled in a label. The number becomes a path
 * under the photo folder, and the picture found there is loaded through one shared routine. Both
 * ways of showing empty the label first, so a failed load leaves no earlier face.
 */
#include "platform/ui/photo.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

#include "platform/sys/settings.h"
#include "platform/text/pictures.h"

namespace ui {

// Number 34 gives 000034.JPG.
QString photo_file_name(qint64 sic_num) { return text::zero_padded(sic_num, 6) + QStringLiteral(".JPG"); }

QString photo_path(qint64 sic_num) { return sys::folder_setting(sys::key::photo_folder) + photo_file_name(sic_num); }

PhotoPaths::PhotoPaths() : folder_(sys::folder_setting(sys::key::photo_folder)) {}

PhotoControl::PhotoControl(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setMinimumSize(90, 120);
  setFrameShape(QFrame::StyledPanel);
}

void PhotoControl::clear_photo() {
  clear();
  has_photo_ = false;
}

bool PhotoControl::show_person(qint64 sic_num) {
  clear_photo();
  if (sic_num <= 0) return false;
  QString path = photo_path(sic_num);
  if (!QFileInfo::exists(path)) {
    // The share may hold the name in lower case.
    QString lower = path.left(path.size() - 4) + QStringLiteral(".jpg");
    if (!QFileInfo::exists(lower)) return false;
    path = lower;
  }
  return show_file(path);
}

bool PhotoControl::show_file(const QString& path) {
  clear_photo();
  QImageReader reader(path);
  // Must be set before read(), which then applies the orientation stored in the picture.
  reader.setAutoTransform(true);
  QImage img = reader.read();
  if (img.isNull()) return false;
  // Fits the 90 by 120 minimum, not the current size: 600 by 600 becomes 90 by 90.
  setPixmap(QPixmap::fromImage(img.scaled(minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  has_photo_ = true;
  return true;
}

}  // namespace ui
