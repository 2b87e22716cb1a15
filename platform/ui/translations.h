#pragma once
// Qt's own texts (the buttons of message boxes, the file and printer dialogs)
// in Turkish, from the translations Qt ships.
#include <QString>

namespace ui {

// Installs Qt's Turkish translations into the running application; false
// (and English dialogs) when the translation files are not installed.
bool install_qt_translations();

// The folder the translations are read from.
QString qt_translations_folder();

}  // namespace ui
