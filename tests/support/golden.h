#pragma once
// Golden texts of the change outbox: one request text per file, "TOKEN" in
// place of the installation's token, ended by one line break.
#include <gtest/gtest.h>

#include <QFile>

#include "tests/support/source_path.h"

namespace testing_support {

inline QString golden_text(const QString& relative) {
  QFile f(source_path(relative));
  if (!f.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "no golden file " << relative.toStdString();
    return {};
  }
  QString s = QString::fromUtf8(f.readAll());
  if (s.endsWith(QLatin1Char('\n'))) s.chop(1);
  return s;
}

}  // namespace testing_support
