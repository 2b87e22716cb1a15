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

// The bytes of a written file beside its golden file (code page 1254, CR LF, kept
// byte for byte). With PERSONEL_WRITE_GOLDEN=1 the file is written instead.
inline void expect_golden_bytes(const QString& relative, const QByteArray& actual) {
  QFile f(source_path(relative));
  if (qEnvironmentVariable("PERSONEL_WRITE_GOLDEN") == QLatin1String("1")) {
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative.toStdString();
    f.write(actual);
    return;
  }
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no golden file " << relative.toStdString();
  const QByteArray want = f.readAll();
  EXPECT_EQ(actual, want) << relative.toStdString() << "\n got: " << actual.toStdString() << "\nwant: "
                          << want.toStdString();
}

}  // namespace testing_support
