#pragma once
// The end of every produced file (workbook, letter, text file): it is opened in
// the desktop's program for it, or, where none can open it (headless, no
// launcher), the user is told where it went.
#include <QString>

namespace ui {

// Opens `path` with the desktop's default program; when that cannot be done,
// says "Dosya kaydedildi: " and the file's full path. True when it was opened.
bool open_output(const QString& path);

// The text shown when the file could not be opened.
QString saved_file_text(const QString& path);

}  // namespace ui
