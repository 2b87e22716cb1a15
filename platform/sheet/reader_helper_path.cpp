// Where the .xls reader's child program is: named by PERSONEL_XLS_HELPER, beside
// the running program, where the installation put it, or in the build tree.
#include <QCoreApplication>
#include <QFileInfo>

#include "platform/sheet/reader.h"

namespace sheet {

QString xls_helper_program() {
  QStringList candidates;
  if (const QString named = qEnvironmentVariable("PERSONEL_XLS_HELPER"); !named.isEmpty()) candidates << named;
  if (QCoreApplication::instance()) candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/personel-xls");
#ifdef PERSONEL_XLS_HELPER_INSTALLED
  candidates << QStringLiteral(PERSONEL_XLS_HELPER_INSTALLED);
#endif
#ifdef PERSONEL_XLS_HELPER_BUILT
  candidates << QStringLiteral(PERSONEL_XLS_HELPER_BUILT);
#endif
  for (const QString& c : candidates) {
    const QFileInfo f(c);
    if (f.isFile() && f.isExecutable()) return f.absoluteFilePath();
  }
  return {};
}

}  // namespace sheet
