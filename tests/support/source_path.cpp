/*
 * Prefixes a relative path with the source folder fixed at compile time.
 */
#include "tests/support/source_path.h"

namespace testing_support {
QString source_path(const QString& relative) {
  return QStringLiteral(PERSONEL_SOURCE_DIR) + QLatin1Char('/') + relative;
}
}  // namespace testing_support
