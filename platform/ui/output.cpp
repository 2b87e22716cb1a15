#include "platform/ui/output.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"

namespace ui {

QString saved_file_text(const QString& path) {
  return QStringLiteral("Dosya kaydedildi: ") + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

bool open_output(const QString& path) {
  if (!sys::headless() && QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
    return true;
  // Silence would leave the clerk looking for a file nobody showed.
  message(saved_file_text(path));
  return false;
}

}  // namespace ui
