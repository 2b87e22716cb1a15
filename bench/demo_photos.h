#pragma once
// Portraits for the demonstration university: drawn, not photographed, one
// JPEG per chosen person, named as the photo folder expects.
#include <QString>

#include "platform/db/database.h"

namespace demo {

struct PhotoResult {
  int code = 0;  // a status code of the database read; 0 when it went through
  int written = 0;
  QString error;  // the file that could not be written
};

// A portrait for every `every`-th person of pnk in registry order: folder +
// six-digit registry number + ".JPG". The folder is created when missing.
PhotoResult write_demo_photos(db::Database& db, const QString& folder, int every = 3);

}  // namespace demo
