/*
 * Tables of cases pin down the calendar arithmetic behind service periods: day numbers, date
 * differences, ages and the totals kept in ServiceTotals. The sum functions read lists of rows and
 * write years, months and days, mostly with a day total that takes a year as 360 days and a month
 * as 30. The rules for carrying days into months and months into years differ between the groups
 * of fields, so their limits are tested one by one. The combined totals read what earlier calls
 * filled in, which one test shows by running the whole sequence for a single person.
 */
#include "frame/periods.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/text/day_numbers.h"

namespace frame {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of Span;
// without it a failed comparison could print only raw bytes.
void PrintTo(const Span& s, std::ostream* os) { *os << s.years << "y " << s.months << "m " << s.days << "d"; }
}  // namespace frame

namespace {

using namespace frame;
using namespace Qt::StringLiterals;

// A null text stands for a missing date and gives a null QDate, as does a text that does not fit
// the pattern.
QDate d(const char* text) { return text ? QDate::fromString(QString::fromLatin1(text), u"dd.MM.yyyy") : QDate(); }

struct Ymd {
  double y, m, d;
};

// ----------------------------------------------------------------------------

TEST(Period, DayNumbersFollowTheOriginalCount) {
  struct Case {
    const char* date;
    qint64 number;
  };
  // Day 1 is 29.12.1800, so 01.01.1801 is day 4 (29, 30, 31, 1), and 0 is kept for the missing
  // date.
  const Case cases[] = {
      {"29.12.1800", 1}, {"01.01.1801", 4}, {"01.01.1900", 36163}, {"01.01.2000", 72687}, {nullptr, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::day_number(d(c.date)), c.number) << (c.date ? c.date : "no date");
    EXPECT_EQ(text::date_of_day_number(c.number), d(c.date)) << c.number;
  }
  EXPECT_TRUE(text::date_of_day_number(0).isNull());
}

// ----------------------------------------------------------------------------

TEST(DateDifference, CountsOnTheCalendar) {
  struct Case {
    const char* from;
    const char* to;
    int y, m, d;
  };
  // When the end's day is below the start's, the expected days match borrowing the length of the
  // start's month: 15.03 to 10.05 gives 10 - 15 + 31 = 26 days and one month less. Thirty days
  // left over become a month and twelve months a year, so 01.01 to 31.12 ends as one year. A
  // missing date on either side, or an end before the start, gives zero.
  const Case cases[] = {
      {"15.03.2000", "10.05.2003", 3, 1, 26},
      {"10.03.2000", "15.05.2003", 3, 2, 5},
      {"20.12.2000", "15.02.2003", 2, 1, 25},
      {"15.12.2000", "20.02.2003", 2, 2, 5},
      {"01.12.2000", "01.02.2003", 2, 2, 0},
      {"01.01.2003", "31.12.2003", 1, 0, 0},
      {"31.01.2003", "01.03.2003", 0, 1, 1},
      {"29.02.2000", "28.02.2001", 0, 11, 28},
      {"30.11.2003", "01.12.2003", 0, 0, 1},
      {"31.12.2003", "01.01.2004", 0, 0, 0},  // a December start counts its month as 30 days
      {"01.09.1990", "31.08.2024", 34, 0, 0},
      {"20.03.2000", "19.02.2003", 2, 11, 0},
      {"01.09.1990", "31.08.1991", 1, 0, 0},
      {"01.12.2000", "31.01.2001", 0, 2, 0},
      {"01.03.2000", "30.04.2000", 0, 1, 29},
      {"10.03.2000", "15.03.2003", 3, 0, 5},
      {"05.07.2010", "28.07.2010", 0, 0, 23},
      {"07.04.2011", "07.04.2011", 0, 0, 0},
      {nullptr, "07.04.2011", 0, 0, 0},
      {"01.01.1900", "01.01.2000", 0, 0, 0},  // the old empty-date placeholder
      {"02.01.1900", "02.01.2000", 100, 0, 0},
      {"08.04.2011", "07.04.2011", 0, 0, 0},
      {"07.04.2011", nullptr, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(date_difference(d(c.from), d(c.to)), (Span{c.y, c.m, c.d}))
        << (c.from ? c.from : "-") << " .. " << (c.to ? c.to : "-");
  }
}

TEST(DateDifference, DurationTextLeavesOutZeroParts) {
  struct Case {
    const char* from;
    const char* to;
    QString text;
  };
  // A text without years starts with a blank, one with years does not, and a zero or reversed span
  // gives an empty text.
  const Case cases[] = {
      {"10.03.2003", "15.05.2003", u" 2 Ay 5 Gün"_s}, {"15.03.2000", "10.05.2003", u"3 Yıl 1 Ay 26 Gün"_s},
      {"10.03.2000", "15.03.2003", u"3 Yıl 5 Gün"_s}, {"01.01.2003", "31.12.2003", u"1 Yıl"_s},
      {"05.07.2010", "28.07.2010", u" 23 Gün"_s},     {"07.04.2011", "07.04.2011", QString()},
      {"08.04.2011", "07.04.2011", QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(duration_text(d(c.from), d(c.to)), c.text) << c.from << " .. " << c.to;
}

// ----------------------------------------------------------------------------

TEST(ServiceTotals, SeniorityCarriesOnlyBeyondThirtyDaysAndTwelveMonths) {
  // 01.01.2000 to 21.12.2005 is 5 years 11 months 20 days.
  struct Case {
    // Listed as year, month, day, whereas CadreEntry takes day, month, year after its date, so the
    // call below turns them round.
    int sig_yil, sig_ay, sig_gun;
    std::vector<DebtPeriod> debts;
    Span net;
  };
  // On top of 11 months 20 days, 10 more days make 30, which stay, and 15 make 35, which become a
  // month and 5 days; the resulting 12 months stay as well. Thirteen added months make 24, which
  // turn into two years with none left, unlike the 90 days. Negative debts borrow: 20 - 25 + 30 =
  // 25 days and one month less.
  const Case cases[] = {
      {0, 0, 10, {}, {5, 11, 30}},
      {0, 0, 15, {}, {5, 12, 5}},
      {0, 1, 15, {}, {6, 1, 5}},
      {0, 0, 70, {}, {6, 1, 30}},  // 90 days: two months out, 30 stay
      {0, 13, 0, {}, {7, 0, 20}},
      {0, 0, 0, {{2, 10, 0, 0}}, {5, 11, 30}},
      {0, 0, 0, {{2, -25, 0, 0}}, {5, 10, 25}},
      {0, 0, 0, {{2, 0, -13, 0}}, {4, 10, 20}},
  };
  for (const Case& c : cases) {
    ServiceTotals t;
    compute_seniority(t, CadreEntry{d("01.01.2000"), c.sig_gun, c.sig_ay, c.sig_yil}, c.debts, d("21.12.2005"));
    EXPECT_EQ((Span{t.NET_YIL, t.NET_AY, t.NET_GUN}), c.net) << c.sig_yil << "/" << c.sig_ay << "/" << c.sig_gun;
    EXPECT_EQ((Span{int(t.BRUT_YIL), int(t.BRUT_AY), int(t.BRUT_GUN)}), (Span{5, 11, 20}));
  }
}

TEST(ServiceTotals, SeniorityOfSomeoneWithoutCadreRowOrEntryDate) {
  ServiceTotals before;
  before.NET_YIL = 1, before.NET_AY = 2, before.NET_GUN = 3;
  before.BRUT_YIL = 4, before.BRUT_AY = 4, before.BRUT_GUN = 4;
  before.BORC_YIL = 1, before.BORC_AY = 1, before.BORC_GUN = 1, before.BORC_GTOP = 391;
  const std::vector<DebtPeriod> debts{{1, 0, 6, 0}};

  ServiceTotals t = before;
  compute_seniority(t, std::nullopt, debts, d("21.12.2005"));
  EXPECT_EQ(t, before);

  // A row without an entry date clears the years, months and days of all three groups, although it
  // brings five years and there is a debt of six months. BORC_GTOP is not cleared and keeps its
  // 391. With no row at all, as above, nothing is written.
  ServiceTotals cleared = before;
  cleared.NET_YIL = cleared.NET_AY = cleared.NET_GUN = 0;
  cleared.BRUT_YIL = cleared.BRUT_AY = cleared.BRUT_GUN = 0;
  cleared.BORC_YIL = cleared.BORC_AY = cleared.BORC_GUN = 0;
  compute_seniority(t, CadreEntry{QDate(), 0, 0, 5}, debts, d("21.12.2005"));
  EXPECT_EQ(t, cleared);
}

// Bought-back service and Bağ-Kur periods share one carry.
TEST(ServiceTotals, BoughtBackAndBagKurSumsCarryOnlyBelowTheLimit) {
  struct Case {
    int gun, ay, yil;
    Span carried;
  };
  // Days carry only while their sum is below 300 and months only below 120: 299 days are 9 months
  // 29 days, but 300 stay 300 days. In {45, 11, 1} the 45 days give a month and leave 15, and the
  // 12 months then give a second year. A negative sum stays in days.
  const Case cases[] = {
      {29, 0, 0, {0, 0, 29}},   {30, 0, 0, {0, 1, 0}},    {299, 0, 0, {0, 9, 29}},
      {300, 0, 0, {0, 0, 300}}, {0, 119, 0, {9, 11, 0}},  {0, 120, 0, {0, 120, 0}},
      {45, 11, 1, {2, 0, 15}},  {-10, 0, 0, {0, 0, -10}}, {0, 0, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Splitting the amounts over two rows, with the odd remainder in the second (45 as 22 + 23),
    // shows that the rows are added before anything is carried.
    const std::vector<DebtPeriod> debts{{2, c.gun / 2, c.ay / 2, c.yil / 2},
                                        {3, c.gun - c.gun / 2, c.ay - c.ay / 2, c.yil - c.yil / 2}};
    std::vector<InsurancePeriod> bag(2);
    for (size_t i = 0; i < 2; ++i) {
      bag[i].kur_kod = 3;
      bag[i].gun = debts[i].gun, bag[i].ay = debts[i].ay, bag[i].yil = debts[i].yil;
    }
    // The day total ignores the carry limits: {45, 11, 1} gives 360 + 330 + 45 = 735.
    const int total = c.yil * 360 + c.ay * 30 + c.gun;

    ServiceTotals t;
    sum_debt_service(t, debts);
    sum_insurance_years_months_days(t, bag);
    EXPECT_EQ((Span{t.BORC_YIL, t.BORC_AY, t.BORC_GUN}), c.carried) << c.gun << "/" << c.ay << "/" << c.yil;
    EXPECT_EQ(t.BORC_GTOP, total);
    EXPECT_EQ(t.BORC_ASK_GTOP, 0);
    EXPECT_EQ((Span{int(t.BAG_YIL), int(t.BAG_AY), int(t.BAG_GUN)}), c.carried) << c.gun << "/" << c.ay;
    EXPECT_EQ(t.BAG_GTOP, total);
  }
}

TEST(ServiceTotals, InsuranceDaysSplitOnlyBelowThirtyYears) {
  struct Case {
    double days;
    Ymd split;
  };
  // The limit is 10800, which is 30 years of 360 days: 10799 splits into 29 years (10440), 11
  // months (330) and 29 days, while 10800 and more stay in the day field, as do negative days.
  const Case cases[] = {
      {10800, {0, 0, 10800}}, {10799, {29, 11, 29}}, {11000, {0, 0, 11000}}, {360, {1, 0, 0}},
      {359, {0, 11, 29}},     {0, {0, 0, 0}},        {-10, {0, 0, -10}},
  };
  for (const Case& c : cases) {
    std::vector<InsurancePeriod> rows(3);
    rows[0].kur_kod = 1, rows[1].kur_kod = 2, rows[2].kur_kod = 5;
    for (auto& r : rows) r.gun_top = c.days;
    ServiceTotals t;
    sum_insurance_service_days(t, rows);
    const Ymd got[] = {{t.SSK_KAM_YIL, t.SSK_KAM_AY, t.SSK_KAM_GUN},
                       {t.SSK_OZE_YIL, t.SSK_OZE_AY, t.SSK_OZE_GUN},
                       {t.DIG_YIL, t.DIG_AY, t.DIG_GUN}};
    for (const Ymd& g : got) {
      EXPECT_EQ(g.y, c.split.y) << c.days;
      EXPECT_EQ(g.m, c.split.m) << c.days;
      EXPECT_EQ(g.d, c.split.d) << c.days;
    }
  }
}

TEST(ServiceTotals, UnpaidLeaveCarriesOnlyBeyondThirtyDaysAndTwelveMonths) {
  struct Case {
    const char* name;
    std::vector<LeavePeriod> leaves;
    Ymd carried;
    double gtop;
  };
  // Carrying begins above the full unit: 30 days and 12 months stay as they are, 31 days become 1
  // month 1 day and 14 months 1 year 2 months. The row of kind 1 does not count.
  const Case cases[] = {
      {"15 + 15 days", {{d("01.03.2015"), d("16.03.2015"), 6}, {d("01.04.2015"), d("16.04.2015"), 6}}, {0, 0, 30}, 30},
      {"15 + 16 days", {{d("01.03.2015"), d("16.03.2015"), 6}, {d("01.05.2015"), d("17.05.2015"), 6}}, {0, 1, 1}, 31},
      {"6 + 6 months", {{d("01.01.2015"), d("01.07.2015"), 6}, {d("01.01.2016"), d("01.07.2016"), 6}}, {0, 12, 0}, 360},
      {"7 + 7 months", {{d("01.01.2015"), d("01.08.2015"), 6}, {d("01.01.2016"), d("01.08.2016"), 6}}, {1, 2, 0}, 420},
      {"other leave kinds",
       {{d("01.03.2015"), d("16.03.2015"), 6}, {d("01.04.2015"), d("21.04.2015"), 1}},
       {0, 0, 15},
       15},
      {"no rows", {}, {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    ServiceTotals t;
    // A leftover total shows that the function overwrites it, even when there are no rows.
    t.UCR_GTOP = 99;
    sum_leave_kind6(t, c.leaves);
    EXPECT_EQ(t.UCR_YIL, c.carried.y) << c.name;
    EXPECT_EQ(t.UCR_AY, c.carried.m) << c.name;
    EXPECT_EQ(t.UCR_GUN, c.carried.d) << c.name;
    EXPECT_EQ(t.UCR_GTOP, c.gtop) << c.name;
  }
}

TEST(ServiceTotals, ResignationGapsCarryOnlyWhenThereAreSeveral) {
  struct Case {
    std::vector<ResignationGap> gaps;
    Ymd shown;
    double gtop;
  };
  // Gaps are given as days, months, years. A single row is shown as stored, so 45 days stay. With
  // several rows the sum is carried, and here 30 days already make a month: 10 + 10 + 10 days and
  // 11 months become exactly one year.
  const Case cases[] = {
      {{{45, 0, 0}}, {0, 0, 45}, 45},
      {{{0, 14, 0}}, {0, 14, 0}, 420},
      {{{20, 0, 0}, {25, 0, 0}}, {0, 1, 15}, 45},
      {{{10, 0, 0}, {10, 0, 0}, {10, 11, 0}}, {1, 0, 0}, 360},
      {{}, {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    ServiceTotals t;
    t.IST_GTOP = t.IST_GUN = 99;
    sum_resignation_gaps(t, c.gaps);
    EXPECT_EQ(t.IST_YIL, c.shown.y) << c.gaps.size() << " rows, " << c.gtop;
    EXPECT_EQ(t.IST_AY, c.shown.m) << c.gaps.size() << " rows, " << c.gtop;
    EXPECT_EQ(t.IST_GUN, c.shown.d) << c.gaps.size() << " rows, " << c.gtop;
    EXPECT_EQ(t.IST_GTOP, c.gtop) << c.gaps.size() << " rows";
  }
}

TEST(ServiceTotals, MilitaryServiceOfExcludedStatusesDoesNotCount) {
  struct Case {
    std::optional<MilitaryRecord> record;
    const char* excluded;
    Ymd span;
    double gtop;
  };
  // The status code is compared in two digits, since a bare 1 would be found inside the "10" of
  // the list. From 15.02.2005 to 10.05.2006 the days borrow February's 28: 10 - 15 + 28 = 23, with
  // a total of 360 + 60 + 23 = 443.
  const Case cases[] = {
      {MilitaryRecord{3, d("01.03.2005"), d("01.03.2006")}, "03,05", {0, 0, 0}, 0},
      {MilitaryRecord{5, d("01.03.2005"), d("01.03.2006")}, "03,05", {0, 0, 0}, 0},
      {MilitaryRecord{1, d("01.03.2005"), d("01.03.2006")}, "03,05", {1, 0, 0}, 360},
      {MilitaryRecord{1, d("01.03.2005"), d("01.03.2006")}, "10,05", {1, 0, 0}, 360},  // written "01"
      {MilitaryRecord{1, d("15.02.2005"), d("10.05.2006")}, "", {1, 2, 23}, 443},
      {std::nullopt, "03,05", {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    ServiceTotals t;
    // Filled beforehand, so that the zeros expected for excluded or missing records prove the
    // fields are written and not just left at their defaults.
    t.ASK_YIL = t.ASK_AY = t.ASK_GUN = t.ASK_GTOP = 7;
    t.ASK_IKZ = u"E"_s;
    military_service_duration(t, c.record, QString::fromLatin1(c.excluded));
    const int code = c.record ? c.record->ask_kod : -1;
    EXPECT_EQ(t.ASK_YIL, c.span.y) << code << " in " << c.excluded;
    EXPECT_EQ(t.ASK_AY, c.span.m) << code << " in " << c.excluded;
    EXPECT_EQ(t.ASK_GUN, c.span.d) << code << " in " << c.excluded;
    EXPECT_EQ(t.ASK_GTOP, c.gtop) << code << " in " << c.excluded;
    EXPECT_TRUE(t.ASK_IKZ.isEmpty());
  }
}

TEST(ServiceTotals, CombinedTotalsSplitByTheFloor) {
  struct Case {
    double total;
    Ymd split;
  };
  // Years are rounded down, so a negative total gives negative years with months and days still
  // counted upwards: -370 is -2 years (-720) plus 350 days, or 11 months 20 days. There is no
  // thirty-year limit here.
  const Case cases[] = {
      {0, {0, 0, 0}}, {-10, {-1, 11, 20}}, {-370, {-2, 11, 20}}, {10800, {30, 0, 0}}, {389, {1, 0, 29}},
  };
  for (const Case& c : cases) {
    ServiceTotals t;
    // The other registers stay at zero, so all three totals come down to this one value.
    t.MBRUT_GTOP = c.total;
    total_service_duration1(t);
    total_service_duration2(t);
    total_service_duration3(t);
    const Ymd got[] = {
        {t.QSIG_YIL, t.QSIG_AY, t.QSIG_GUN}, {t.XEKE_YIL, t.XEKE_AY, t.XEKE_GUN}, {t.XKHA_YIL, t.XKHA_AY, t.XKHA_GUN}};
    for (const Ymd& g : got) {
      EXPECT_EQ(g.y, c.split.y) << c.total;
      EXPECT_EQ(g.m, c.split.m) << c.total;
      EXPECT_EQ(g.d, c.split.d) << c.total;
    }
    EXPECT_EQ(t.QSIG_GTOP, c.total);
    EXPECT_EQ(t.XEKE_GTOP, c.total);
    EXPECT_EQ(t.XKHA_GTOP, c.total);
  }
}

// One person with rows of every kind, run in the cadre screen's order.
TEST(ServiceTotals, CombinesAPersonsRegisters) {
  auto ins = [](double kur, double gun_top, double gun, double ay, double yil, double y18, double aogs, double g75,
                double m4b,
                double kiddkt) { return InsurancePeriod{kur, gun_top, gun, ay, yil, y18, aogs, g75, m4b, kiddkt}; };
  const std::vector<InsurancePeriod> insurance{
      ins(1, 400, 10, 1, 1, 20, 30, 0, 0, 1),  // public sector, counts for seniority
      ins(1, 200, 0, 0, 0, 0, 0, 0, 200, 0),   // 4/B contract
      ins(2, 500, 20, 4, 1, 5, 0, 101, 0, 0),  // private sector
      ins(3, 535, 25, 8, 1, 0, 0, 0, 0, 0),    // Bağ-Kur
      ins(3, 160, 10, 5, 0, 0, 0, 0, 0, 0),    // Bağ-Kur
      ins(7, 180, 0, 6, 0, 0, 0, 0, 0, 0),     // deducted kind
      ins(4, 100, 10, 3, 0, 0, 0, 0, 0, 0),    // other
  };
  const std::vector<DebtPeriod> debts{{1, 0, 6, 0}, {2, 15, 2, 1}};
  const std::vector<LeavePeriod> leaves{{d("01.03.2015"), d("20.04.2015"), 6},
                                        {d("10.01.2018"), d("25.01.2018"), 6},
                                        {d("01.07.2019"), d("31.07.2019"), 1}};
  const std::vector<ResignationGap> gaps{{20, 0, 0}, {25, 1, 0}};
  const MilitaryRecord military{1, d("01.03.2005"), d("01.03.2006")};
  const CadreEntry cadre{d("01.09.2010"), 20, 3, 0};
  const QDate today = d("15.06.2024");

  // One object passes through all the calls. The registers have to be filled before the three
  // combined totals, which would otherwise add zeros; compute_seniority also supplies the debt
  // sums, as no separate debt call is made.
  ServiceTotals t;
  set_gross_service(t, cadre.mem_tar, today);
  sum_leave_kind6(t, leaves);
  sum_insurance_service_days(t, insurance);
  military_service_duration(t, military, u"03,05"_s);
  sum_resignation_gaps(t, gaps);
  sum_insurance_years_months_days(t, insurance);
  compute_seniority(t, cadre, debts, today);
  sum_insurance_m4b_days(t, insurance);
  total_service_duration3(t);
  total_service_duration2(t);
  total_service_duration1(t);

  struct Expect {
    const char* field;
    double got, want;
  };
  // QSIG is 4964 gross + 400 + 500 + 280 + 785 + 200 insurance + 615 debt - 64 leave - 75
  // resignation gaps = 7605; the 360 military days are not in it. XEKE is 55 less, the 25 of XY18
  // and the 30 of XAOGS. Net seniority adds 14 + 20 + 15 = 49 days, carried to 1 month 19 days.
  const Expect expected[] = {
      {"MBRUT_YIL", t.MBRUT_YIL, 13},
      {"MBRUT_AY", t.MBRUT_AY, 9},
      {"MBRUT_GUN", t.MBRUT_GUN, 14},
      {"MBRUT_GTOP", t.MBRUT_GTOP, 4964},
      {"BRUT_YIL", t.BRUT_YIL, 13},
      {"BRUT_AY", t.BRUT_AY, 9},
      {"BRUT_GUN", t.BRUT_GUN, 14},
      {"NET_YIL", double(t.NET_YIL), 15},
      {"NET_AY", double(t.NET_AY), 9},
      {"NET_GUN", double(t.NET_GUN), 19},
      {"BORC_YIL", double(t.BORC_YIL), 1},
      {"BORC_AY", double(t.BORC_AY), 8},
      {"BORC_GUN", double(t.BORC_GUN), 15},
      {"BORC_GTOP", t.BORC_GTOP, 615},
      {"BORC_ASK_GTOP", t.BORC_ASK_GTOP, 180},
      {"UCR_YIL", t.UCR_YIL, 0},
      {"UCR_AY", t.UCR_AY, 2},
      {"UCR_GUN", t.UCR_GUN, 4},
      {"UCR_GTOP", t.UCR_GTOP, 64},
      {"IST_YIL", t.IST_YIL, 0},
      {"IST_AY", t.IST_AY, 2},
      {"IST_GUN", t.IST_GUN, 15},
      {"IST_GTOP", t.IST_GTOP, 75},
      {"ASK_YIL", t.ASK_YIL, 1},
      {"ASK_GTOP", t.ASK_GTOP, 360},
      {"SSK_KAM_YIL", t.SSK_KAM_YIL, 1},
      {"SSK_KAM_AY", t.SSK_KAM_AY, 1},
      {"SSK_KAM_GUN", t.SSK_KAM_GUN, 10},
      {"SSK_KAM_GTOP", t.SSK_KAM_GTOP, 400},
      {"KAMDKTAL", t.KAMDKTAL, 350},
      {"SSK_OZE_YIL", t.SSK_OZE_YIL, 1},
      {"SSK_OZE_AY", t.SSK_OZE_AY, 4},
      {"SSK_OZE_GUN", t.SSK_OZE_GUN, 20},
      {"SSK_OZE_GTOP", t.SSK_OZE_GTOP, 500},
      {"SSK_OZE_G75_TOP", t.SSK_OZE_G75_TOP, 75},
      {"DIG_YIL", t.DIG_YIL, 0},
      {"DIG_AY", t.DIG_AY, 9},
      {"DIG_GUN", t.DIG_GUN, 10},
      {"DIG_GTOP", t.DIG_GTOP, 280},
      {"XY18_GTOP", t.XY18_GTOP, 25},
      {"XAOGS_GTOP", t.XAOGS_GTOP, 30},
      {"BAG_YIL", t.BAG_YIL, 2},
      {"BAG_AY", t.BAG_AY, 2},
      {"BAG_GUN", t.BAG_GUN, 5},
      {"BAG_GTOP", t.BAG_GTOP, 785},
      {"XAS_BAG_GTOP", t.XAS_BAG_GTOP, 180},
      {"M4B_YIL", t.M4B_YIL, 0},
      {"M4B_AY", t.M4B_AY, 6},
      {"M4B_GUN", t.M4B_GUN, 20},
      {"M4B_GTOP", t.M4B_GTOP, 200},
      {"QSIG_YIL", t.QSIG_YIL, 21},
      {"QSIG_AY", t.QSIG_AY, 1},
      {"QSIG_GUN", t.QSIG_GUN, 15},
      {"QSIG_GTOP", t.QSIG_GTOP, 7605},
      {"XEKE_YIL", t.XEKE_YIL, 20},
      {"XEKE_AY", t.XEKE_AY, 11},
      {"XEKE_GUN", t.XEKE_GUN, 20},
      {"XEKE_GTOP", t.XEKE_GTOP, 7550},
      {"XKHA_YIL", t.XKHA_YIL, 16},
      {"XKHA_AY", t.XKHA_AY, 1},
      {"XKHA_GUN", t.XKHA_GUN, 20},
      {"XKHA_GTOP", t.XKHA_GTOP, 5810},
  };
  for (const Expect& e : expected) EXPECT_EQ(e.got, e.want) << e.field;
}

}  // namespace

TEST(AgeInYears, CompletesAYearOnTheBirthday) {
  struct Case {
    QDate birth, day;
    int age;
  };
  // The difference of the years counts in full only once the month and day are reached: on
  // 14.06.2024 it is 44 - 1 = 43. A day before the birth gives 0 and not a negative age, and so
  // does a missing birth date.
  const Case cases[] = {
      {QDate(1980, 6, 15), QDate(2024, 6, 15), 44},   // the birthday itself
      {QDate(1980, 6, 15), QDate(2024, 6, 14), 43},
      {QDate(1980, 2, 29), QDate(2023, 2, 28), 42},   // a common year: not yet
      {QDate(1980, 2, 29), QDate(2023, 3, 1), 43},
      {QDate(1980, 2, 29), QDate(2024, 2, 29), 44},
      {QDate(1980, 12, 31), QDate(2024, 1, 1), 43},
      {QDate(2024, 1, 2), QDate(2024, 1, 1), 0},      // not born yet
      {QDate(), QDate(2024, 1, 1), 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(frame::age_in_years(c.birth, c.day), c.age) << c.birth.toString().toStdString() << " " << c.day.toString().toStdString();
}

// Ties the two functions together: the birth date returned gives exactly the age asked for and the
// next day one year less, so they cannot drift apart around 29 February unnoticed.
TEST(AgeInYears, TheLatestBirthDateIsTheBoundOfTheAge) {
  // Around every day of a leap and a common year, both sides of the bound.
  for (QDate day(2023, 1, 1); day <= QDate(2024, 12, 31); day = day.addDays(1))
    for (int years : {1, 17, 65}) {
      // For 29.02.2024 and 17 years this is 28.02.2007, as 2007 has no 29 February; someone born
      // on 01.03.2007 is still 16.
      const QDate latest = frame::latest_birth_for_age(day, years);
      EXPECT_EQ(frame::age_in_years(latest, day), years) << day.toString().toStdString();
      EXPECT_EQ(frame::age_in_years(latest.addDays(1), day), years - 1) << day.toString().toStdString();
    }
}
