#include "platform/ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

QString qt_translations_folder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool install_qt_translations() {
  auto* app = QCoreApplication::instance();
  if (!app) return false;
  // Owned by the application, so the texts live as long as the windows that use them.
  auto* base = new QTranslator(app);
  if (!base->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                  qt_translations_folder())) {
    delete base;
    return false;
  }
  QCoreApplication::installTranslator(base);
  return true;
}

}  // namespace ui
