#pragma once
// The login window's hidden checks that the spreadsheet and letter sides work:
// a workbook and a letter with a person's photo, opened on the desktop.
#include "platform/letter/letter.h"
#include "platform/sheet/workbook.h"

namespace frame {

inline const char* excel_photo_test_caption = "Personel Foto Testi";

// The photo is the file the setting names, or the photo of registry number 1.
QString excel_photo_test_file();
sheet::SaveResult excel_photo_test(const QString& photo_file, const QString& folder = {});

// Ctrl+Alt+W: the test letter (the template the setting names, "foto_test" when
// none) from the template folder, with the photo 225 points high, saved into
// `folder` (the output folder when empty).
inline const char* word_photo_test_template = "foto_test";
QString word_photo_test_template_name();
letter::Result word_photo_test(const QString& template_folder, const QString& photo_file, const QString& folder = {});

}  // namespace frame
