/*
 * Runs a table of degree and step pairs through decrees::degree_step_conversion and compares the
 * text of each result, with nullptr standing for pairs that must yield no value, such as 1/5 above
 * the accepted steps and 5/3 below them.
 */
#include <gtest/gtest.h>

#include "decrees/decree_calc.h"

namespace {

struct Case {
  int degree, step;
  const char* result;  // nullptr: outside the table
};

const Case cases[] = {
    {1, 1, "1/4"}, {1, 4, "1/4"}, {1, 5, nullptr}, {2, 4, "1/1"}, {2, 5, "1/2"}, {2, 6, "1/3"}, {2, 7, nullptr},
    {3, 4, "2/1"}, {3, 6, "2/3"}, {3, 7, "1/1"}, {3, 8, "1/2"}, {3, 9, nullptr}, {4, 4, "3/1"}, {4, 7, "2/1"},
    {4, 9, "2/3"}, {5, 5, "4/2"}, {5, 9, "3/3"},   {5, 3, nullptr}, {6, 4, nullptr}, {0, 0, nullptr},
};

TEST(DegreeStepConversion, FollowsTheAssociateProfessorTable) {
  for (const Case& c : cases) {
    const auto got = decrees::degree_step_conversion(c.degree, c.step);
    if (c.result) {
      // Stops the test here, because the next line dereferences the optional.
      ASSERT_TRUE(got.has_value()) << c.degree << "/" << c.step;
      EXPECT_EQ(got->toStdString(), c.result) << c.degree << "/" << c.step;
    } else {
      EXPECT_FALSE(got.has_value()) << c.degree << "/" << c.step;
    }
  }
}

}  // namespace
