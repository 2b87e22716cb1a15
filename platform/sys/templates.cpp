/*
 * Collects the places where a template may lie, in order of preference, and returns the first that
 * is an existing file.
 */
#include "platform/sys/templates.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "platform/sys/settings.h"

namespace sys {

QString built_templates_folder() {
#ifdef PERSONEL_BUILT_TEMPLATES
  return QStringLiteral(PERSONEL_BUILT_TEMPLATES);
#else
  return {};
#endif
}

QString find_template(const QString& folder, const QString& relative) {
  QStringList candidates;
  if (!folder.trimmed().isEmpty()) candidates << QDir(folder.trimmed()).filePath(relative);
  candidates << QDir(folder_setting(key::template_folder)).filePath(relative);
  if (const QString built = built_templates_folder(); !built.isEmpty()) candidates << QDir(built).filePath(relative);
  for (const QString& c : candidates)
    if (QFileInfo(c).isFile()) return c;
  // The setting's path is added unconditionally, so the list has a front entry even with a blank
  // `folder`.
  return candidates.front();
}

}  // namespace sys
