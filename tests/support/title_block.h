#pragma once
// The title block of the university's report sheets, read back: the caption,
// the university in A1, the title in A2 and the date where the sheet puts it.
#include <gtest/gtest.h>

#include "tests/support/sheet_checks.h"

namespace testing_support {

inline void expect_title_block(const BuiltSheet& s, const QString& title, int date_row, int date_column,
                               const QString& date) {
  EXPECT_EQ(s.book.caption(), title);
  EXPECT_EQ(s.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(s.grid.text(2, 1), title);
  EXPECT_EQ(s.grid.text(date_row, date_column), date);
}

}  // namespace testing_support
