#pragma once
// `pfoto`: the picture files of the workstation's photo folder, at most six, each
// with the person its name gives, and the chosen one's picture. It stores nothing.
#include <QString>
#include <vector>

#include "frame/screen_registry.h"

namespace exchange {

inline constexpr int folder_photo_limit = 6;

// The workstation's photo folder: the local_photo_folder setting, else the photo folder.
QString local_photo_folder();

// The registry number a photo's file name gives: its leading digits ("012345.JPG": 12345); 0 for none.
qint64 number_in_file_name(const QString& name);

struct FolderPhoto {
  QString name;  // the file name
  qint64 sic_num = 0;
  qint64 size = 0;
  QString name_of_person;  // "---" without a pnk row
};
// The folder's entries in the order it gives them, "." and ".." and names of 8 characters
// or fewer left out, up to the first six; the persons' names in one statement.
std::vector<FolderPhoto> folder_photos(db::Database& db, const QString& folder, int* code = nullptr);

void pfoto(frame::ScreenContext& context);

}  // namespace exchange
