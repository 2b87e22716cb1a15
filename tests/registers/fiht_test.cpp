#include <gtest/gtest.h>

#include "registers/fiht.h"

namespace {

QDate d(const char* s) { return QDate::fromString(QString::fromLatin1(s), "dd/MM/yyyy"); }

struct EndCase {
  const char* start;
  int y, m, g;
  const char* end;
};

// The words of the code table's number groups, as a test installation holds them.
QString words(int, int group, int code) {
  static const char* units[] = {"", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
  static const char* tens[] = {"", "on", "yirmi", "otuz"};
  if (group == 65 && code > 0 && code < 10) return QString::fromUtf8(units[code]);
  if (group == 66 && code > 0 && code < 4) return QString::fromUtf8(tens[code]);
  return {};
}

}  // namespace

TEST(SpecialisationEnd, FollowsTheCountingRule) {
  const EndCase cases[] = {
      {"15/10/2019", 2, 5, 20, "04/04/2022"},
      {"15/10/2019", 0, 0, 0, "15/10/2019"},   // a length of nothing ends on its start
      {"10/11/2020", 0, 3, 0, "10/02/2021"},   // month 14 carries into the next year
      {"01/12/2020", 1, 12, 0, "01/12/2022"},  // twelve months are a year
      {"01/11/2020", 0, 14, 0, "01/01/2022"},  // a month count past 12 carries every whole year
      {"31/01/2021", 0, 1, 0, "28/02/2021"},   // a day the month lacks is its last day
      {"31/01/2024", 0, 1, 1, "01/03/2024"},   // then the days are added
      {"29/02/2020", 1, 0, 0, "28/02/2021"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(registers::specialisation_end(d(c.start), c.y, c.m, c.g), d(c.end)) << c.start << " " << c.y << "/" << c.m << "/" << c.g;
  EXPECT_FALSE(registers::specialisation_end(QDate(), 1, 0, 0).isValid());
}

TEST(SpecialisationTexts, PeriodAndExtension) {
  EXPECT_EQ(registers::period_text(2, 6, 15), "2 Yıl 6 Ay 15 Gün");
  EXPECT_EQ(registers::period_text(0, 0, 0), "");
  EXPECT_EQ(registers::period_text(0, 5, 0), "5 Ay");
  EXPECT_EQ(registers::extension_text(1, 6, 0, words), "1(bir) Yıl-6(altı) Ay");
  EXPECT_EQ(registers::extension_text(0, 0, 8, words), "8(sekiz) Gün");
  EXPECT_EQ(registers::extension_text(0, 0, 0, words), "");
  EXPECT_EQ(registers::extension_text(2, 0, 21, words, " - "), "2(iki) Yıl - 21(yirmibir) Gün");
}
