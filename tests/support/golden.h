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

// A text beside its golden file. With PERSONEL_WRITE_GOLDEN=1 the file is
// written instead, to be read and committed.
inline void expect_golden(const QString& relative, const QString& actual) {
  if (qEnvironmentVariable("PERSONEL_WRITE_GOLDEN") == QLatin1String("1")) {
    QFile f(source_path(relative));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative.toStdString();
    f.write(actual.toUtf8());
    return;
  }
  QString want = golden_text(relative);
  QString got = actual;
  if (got.endsWith(QLatin1Char('\n'))) got.chop(1);
  EXPECT_EQ(got.toStdString(), want.toStdString()) << relative.toStdString();
}

}  // namespace testing_support
