#pragma once
// A person's photograph: the photo folder setting + six-digit registry number + ".JPG".
// A missing photo leaves the control empty.
#include <QLabel>

namespace ui {

// The file of a person's photo (numbers of a million and more keep all their digits),
// and its name alone.
QString photo_path(qint64 sic_num);
QString photo_file_name(qint64 sic_num);
// The photo folder setting read once, for a run naming the photos of many persons:
// reading the setting opens the settings file.
class PhotoPaths {
 public:
  PhotoPaths();
  QString of(qint64 sic_num) const { return folder_ + photo_file_name(sic_num); }

 private:
  QString folder_;
};

class PhotoControl : public QLabel {
  Q_OBJECT
 public:
  explicit PhotoControl(QWidget* parent = nullptr);
  // Shows the person's photo; false (and an empty control) when there is none.
  bool show_person(qint64 sic_num);
  // Shows the picture file itself; false (and an empty control) when it is none.
  bool show_file(const QString& path);
  void clear_photo();
  bool has_photo() const { return has_photo_; }

 private:
  bool has_photo_ = false;
};

}  // namespace ui
