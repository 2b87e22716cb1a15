/*
 * Checks that a title range is refused when exactly one end is 0 or the first end exceeds the
 * last, while two zeros or equal ends pass.
 */
#include <gtest/gtest.h>

#include "reports/cadre/unit_degrees.h"

namespace {

TEST(TitleRange, RefusesOneBlankCodeOrAReversedRange) {
  struct Case {
    int first, last;
    bool refused;
  };
  const Case cases[] = {{0, 250, true}, {250, 0, true}, {260, 250, true}, {0, 0, false}, {250, 250, false}, {250, 260, false}};
  for (const Case& c : cases)
    EXPECT_EQ(cadre::title_range_refusal(c.first, c.last),
              c.refused ? QString("Ünvan aralığı yanlış seçildi....") : QString())
        << c.first << " - " << c.last;
}

}  // namespace
