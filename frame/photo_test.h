#pragma once
// The login window's hidden check that the spreadsheet side works: a workbook
// with a person's photo, opened on the desktop.
#include "platform/sheet/workbook.h"

namespace frame {

inline const char* excel_photo_test_caption = "Personel Foto Testi";

// The photo is the file the setting names, or the photo of registry number 1.
QString excel_photo_test_file();
sheet::SaveResult excel_photo_test(const QString& photo_file, const QString& folder = {});

}  // namespace frame
