#pragma once
// What the tests of the printed lists paged in the window share: a small
// university of two titles and three main units (the last one of the second
// campus), and the check that a window of two pages pages round both ways
// without a statement.
#include <gtest/gtest.h>

#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

namespace testing_support {

class ListUniversity : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(110, "Profesör");
    add_title(250, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 2, 1);
    add_unit(9, 0, 0, "Dervin MYO", 3, 2);
  }
};

// On page 1 of two: on past the last page to the first, back past the first to the last.
inline void expect_two_pages_wrap(QWidget* window, db::Database& db) {
  EXPECT_TRUE(sends_at_most(db, 0, [&] {
    press(window, "SONRASAYFA");
    press(window, "SONRASAYFA");
  }));
  EXPECT_EQ(text_of(window, "SAYFA"), "1") << "on from the last to the first";
  press(window, "ONCESAYFA");
  EXPECT_EQ(text_of(window, "SAYFA"), "2") << "back from the first to the last";
}

}  // namespace testing_support
