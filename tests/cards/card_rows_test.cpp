#include <gtest/gtest.h>

#include "cards/identity_cards.h"
#include "frame/code_lists.h"

using namespace cards;

namespace {

CardPerson person(qint64 sic, CardPerson::Source source, int kad_unv, int gor_unv) {
  CardPerson p;
  p.SIC_NUM = sic;
  p.identity = true;
  p.source = source;
  p.KAD_UNV = kad_unv;
  p.GOR_UNV = gor_unv;
  return p;
}

constexpr auto active = CardPerson::Source::active;

TEST(CardRows, RegistryTextsPadToTheirDigitsAndLongerNumbersStayWhole) {
  struct Case {
    qint64 sic;
    int digits;
    const char* text;
  };
  const Case cases[] = {{7, 6, "VLM - 000007"},  {12345, 6, "VLM - 012345"}, {123456, 6, "VLM - 123456"},
                        {42, 5, "VLM - 00042"},   {12345, 5, "VLM - 12345"},  {123456, 5, "VLM - 123456"}};
  for (const Case& c : cases) EXPECT_EQ(registry_text(c.sic, c.digits), c.text) << c.sic << " " << c.digits;
}

TEST(CardRows, PositionLinesFollowTheDutyTitle) {
  const CardNames names(nullptr);  // no lists: every title is "---"
  struct Case {
    int duty;
    const char* academic;
    const char* retired;
  };
  const Case cases[] = {{0, "Öğretim Üyesi", "Öğretim Üyesi"},      {101, "Öğretim Üyesi", "Öğretim Üyesi"},
                        {103, "Öğretim Üyesi", "Öğretim Üyesi"},    {104, "Öğretim Elemanı", "Öğretim Elemanı"},
                        {105, "Öğretim Elemanı", "Öğretim Elemanı"}, {110, "Öğretim Elemanı", "Öğretim Elemanı"},
                        {230, "Öğretim Elemanı", "---"}};
  for (const Case& c : cases) {
    CardRow a, r;
    kimbasaka_row(person(1, active, 101, c.duty), names, a);
    emebas_row(person(1, active, 101, c.duty), names, r);
    EXPECT_EQ(a[F::GOR_UNV], c.academic) << c.duty;
    EXPECT_EQ(r[F::GOR_UNV], c.retired) << c.duty;
  }
}

TEST(CardRows, EmptyDatesAndBloodGroupLeaveTheirFieldsBlank) {
  const CardNames names(nullptr);
  CardPerson p = person(5, active, 104, 104);
  p.DOG_YER = "Konya   ";
  p.NUF_IL = "Konya ";
  p.NUF_ILC = "Meram";
  CardRow row;
  kimbasaka_row(p, names, row);
  EXPECT_EQ(row[F::DOG_YER_YIL], "Konya");
  EXPECT_EQ(row[F::VER_TAR], "");
  EXPECT_EQ(row[F::KAN_GUR], "");
  EXPECT_EQ(row[F::NUF_IL_ILC], "Konya - Meram");
  p.DOG_TAR = QDate(1970, 3, 5);
  p.VER_TAR = QDate(2001, 11, 30);
  kimbasaka_row(p, names, row);
  EXPECT_EQ(row[F::DOG_YER_YIL], "Konya  - 05/03/1970");
  EXPECT_EQ(row[F::VER_TAR], "30/11/2001");
}

TEST(CardRows, DatesAreDayMonthAndFourDigitYear) {
  const struct {
    QDate date;
    const char* text;
  } cases[] = {{QDate(1999, 12, 31), "31/12/1999"}, {QDate(2000, 1, 9), "09/01/2000"},
               {QDate(950, 10, 1), "01/10/0950"},   {QDate(1, 1, 1), "01/01/0001"},
               {QDate(9999, 12, 31), "31/12/9999"}, {QDate(), ""}};
  for (const auto& c : cases) EXPECT_EQ(card_date(c.date), QString::fromLatin1(c.text)) << c.text;
}

TEST(CardRows, TheLongNamesAreCutToTheirCards) {
  const CardNames names(nullptr);
  CardPerson p = person(5, active, 104, 104);
  p.PER_ADI = "Abdurrahmanşerafettin Ali";  // 25 letters
  p.SOY_ADI = "Karamehmetoğullarıç";
  CardRow a, r, b;
  kimbasaka_row(p, names, a);
  emebas_row(p, names, r);
  kimbas2_row(p, names, b);
  EXPECT_EQ(a[F::PER_ADI], p.PER_ADI.left(25));
  EXPECT_EQ(r[F::PER_ADI], "Abdurrahmanşeraf");
  EXPECT_EQ(r[F::SOY_ADI], "Karamehmetoğulla");
  EXPECT_EQ(b[F::PER_ADI], "Abdurrahmanşer");
  EXPECT_EQ(b[F::SOY_ADI], "Karamehmetoğulla");
}

TEST(CardRows, PrintRangesChooseRowsInListOrder) {
  std::vector<CardRow> rows(5);
  for (int i = 0; i < 5; ++i) rows[size_t(i)].SS = i + 1;
  rows[1].FLG = rows[3].FLG = true;
  struct Case {
    PrintRange range;
    int ss1, ss2;
    std::vector<int> chosen;
  };
  const Case cases[] = {{PrintRange::all, 0, 0, {0, 1, 2, 3, 4}}, {PrintRange::between, 3, 99, {2, 3, 4}},
                        {PrintRange::between, 4, 2, {}},          {PrintRange::between, 0, 1, {0}},
                        {PrintRange::marked, 0, 0, {1, 3}},       {PrintRange::none, 1, 5, {}}};
  for (const Case& c : cases) EXPECT_EQ(chosen_cards(rows, c.range, c.ss1, c.ss2), c.chosen) << int(c.range);
  for (CardRow& r : rows) r.FLG = false;
  EXPECT_TRUE(chosen_cards(rows, PrintRange::marked, 0, 0).empty());
}

TEST(CardRows, TheAcademicBoundAdmitsTitlesUpTo109) {
  EXPECT_TRUE(academic_titles(100, 109));
  EXPECT_FALSE(academic_titles(100, 110));
  EXPECT_FALSE(academic_titles(110, 100));
}

}  // namespace
