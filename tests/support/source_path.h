#pragma once
// Files of the source tree (fixtures, the SMTP sink, templates) wherever the build runs.
#include <QString>

namespace testing_support {
// An absolute path to `relative` below the project's source folder.
QString source_path(const QString& relative);
}  // namespace testing_support
