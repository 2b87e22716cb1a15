#pragma once
// Rights for tests: every group "1111" except the one given.
#include "frame/login_state.h"

namespace testing_support {

inline frame::Rights rights_with(int group, const QString& flags) {
  QString hak = QString(frame::Rights::groups * 4, QLatin1Char('1'));
  hak.replace((group - 1) * 4, 4, flags.leftJustified(4, QLatin1Char(' ')));
  return frame::Rights::from_strings(&hak, nullptr);
}

inline frame::Rights all_rights() { return rights_with(1, QStringLiteral("1111")); }

}  // namespace testing_support
