// Values of a packed list column: the hand-read forms must agree with the general
// conversions for every text a server can send, and fall back to them otherwise.
#include <gtest/gtest.h>

#include "platform/db/database.h"

namespace {

TEST(PackedValues, WholeNumbersReadAsTheirColumnsWould) {
  struct Case {
    const char* text;
    qint64 want;
  } const cases[] = {
      {"", 0},           {"0", 0},     {"7", 7},          {"-3", -3},   {"123456789012", 123456789012},
      {"-", 0},          {"12.6", 13}, {"1e3", 1000},     {"x", 0},
      {"9223372036854775807", std::numeric_limits<qint64>::max()},  // too long for the hand-read form
  };
  for (const Case& c : cases) EXPECT_EQ(db::packed_int(QString::fromLatin1(c.text)), c.want) << c.text;
}

TEST(PackedValues, DatesReadAsTheirColumnsWould) {
  struct Case {
    const char* text;
    QDate want;
  } const cases[] = {
      {"", QDate()},
      {"2024-02-29", QDate(2024, 2, 29)},
      {"1975-01-01", QDate(1975, 1, 1)},
      {"2021-02-30", QDate()},           // no such day
      {"2021-0a-01", QDate()},           // not digits: the general reading refuses it too
      {"04.03.2021", QDate(2021, 3, 4)},  // the clerk's form, through the general reading
  };
  for (const Case& c : cases) EXPECT_EQ(db::packed_date(QString::fromLatin1(c.text)), c.want) << c.text;
}

}  // namespace
