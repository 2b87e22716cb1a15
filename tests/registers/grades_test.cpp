/*
 * Feeds small hand-built grade lists to the registers functions and compares what is left in the
 * same vector, since those functions work in place. A list holds one person's entries together in
 * rising years, then the next person's. The helpers build such lists and boil the result down to a
 * string of marks or a list of years. The averages and the six-grade window are checked first,
 * then the four step options: option 1 removes marked entries, 2 and 3 remove entries by their own
 * rule, and 4 removes nothing but writes marks.
 */
#include <gtest/gtest.h>

#include "registers/grades.h"

using registers::GradeEntry;

namespace {

// One person's years from `first`, a grade each; "X" in `marks` at a position stores that mark.
std::vector<GradeEntry> years_of(qint64 sic, int first, std::vector<int> grades, const QString& marks = {}) {
  std::vector<GradeEntry> out;
  for (size_t i = 0; i < grades.size(); ++i) {
    GradeEntry e;
    e.SIC_NUM = sic;
    e.YIL = first + int(i);
    e.NOTT = grades[i];
    // The length test comes first because marks may be shorter than grades; entries past its end
    // keep an empty IM. With "...X" and ten grades only the fourth entry is marked.
    if (qsizetype(i) < marks.size() && marks[qsizetype(i)] == QLatin1Char('X')) e.IM = QStringLiteral("X");
    out.push_back(e);
  }
  return out;
}

// One character per entry in list order, so the length of the string also shows whether entries
// were removed. An IM other than exactly "X" reads as a dot.
QString marks_of(const std::vector<GradeEntry>& v) {
  QString s;
  for (const auto& e : v) s += e.IM == QLatin1String("X") ? QLatin1Char('X') : QLatin1Char('.');
  return s;
}

// A sic of 0 stands for everybody, so 0 can't be used as a person's number in these lists.
std::vector<int> years(const std::vector<GradeEntry>& v, qint64 sic = 0) {
  std::vector<int> y;
  for (const auto& e : v)
    if (sic == 0 || e.SIC_NUM == sic) y.push_back(e.YIL);
  return y;
}

void append(std::vector<GradeEntry>& to, std::vector<GradeEntry> more) {
  to.insert(to.end(), more.begin(), more.end());
}

TEST(RunningAverages, RoundUpOverEveryGradeOfThePerson) {
  struct Case {
    std::vector<int> grades;
    std::vector<double> averages;
  };
  // Each average is the sum so far divided by the entries so far, rounded up to a whole number:
  // 90, 0, 95 gives 90, then 90/2 = 45, then 185/3 = 61.67, stored as 62.
  const Case cases[] = {
      {{90, 0, 95}, {90, 45, 62}},  // 0 lowers the average
      {{80, 85, 86}, {80, 83, 84}},  // a whole quotient stays as it is
      {{0}, {0}},
      {{100, 100, 99}, {100, 100, 100}},
  };
  for (const Case& c : cases) {
    auto v = years_of(7, 2000, c.grades);
    append(v, years_of(8, 2000, {50}));  // the next person starts afresh
    registers::running_averages(v);
    for (size_t i = 0; i < c.averages.size(); ++i) EXPECT_EQ(v[i].ORT_NOT, c.averages[i]) << c.grades[0] << " #" << i;
    EXPECT_EQ(v.back().ORT_NOT, 50);
  }
}

// A year is marked when the mean of the last six counted grades is above 89, not equal to it:
// 534/6 = 89 stays clear, 535/6 = 89.17 marks. A mark ends the run, so twelve grades of 95 give
// marks at the sixth and twelfth years and none between.
TEST(SixGradeWindow, MarksTheYearsWhoseLastSixPass89) {
  struct Case {
    const char* what;
    std::vector<int> grades;
    QString stored;    // marks as read
    QString expected;  // marks after the window
  };
  const std::vector<int> eight80_then95 = {80, 80, 80, 80, 80, 80, 80, 80, 95, 95, 95, 95};
  const Case cases[] = {
      {"89 then five 90 (89.833)", {89, 90, 90, 90, 90, 90}, "", ".....X"},
      {"six 89", {89, 89, 89, 89, 89, 89}, "", "......"},
      {"535 over six", {89, 89, 89, 89, 89, 90}, "", ".....X"},
      {"fewer than six never mark", {100, 100, 100, 100, 100}, "", "....."},
      {"a stored X restarts the run", {90, 90, 90, 50, 90, 90, 90, 90, 90, 90}, "...X", "...X.....X"},
      {"a 0 neither counts nor breaks", {90, 90, 0, 90, 90, 90, 90}, "", "......X"},
      {"eight 80 then 95", eight80_then95, "", "...........X"},
      {"counting starts afresh after a mark", {95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95}, "",
       ".....X.....X"},
  };
  for (const Case& c : cases) {
    auto v = years_of(3, 2000, c.grades, c.stored);
    registers::apply_six_grade_window(v);
    EXPECT_EQ(marks_of(v), c.expected) << c.what;
  }
  // The window also leaves its mean in ORT_NOT. At v[8] it holds five 80s and one 95, 495/6 =
  // 82.50; each further 95 replaces an 80 and adds 2.50, until v[11] reaches 90.00 and is the
  // first to be marked. v[1] shows that a run shorter than six still gets the mean of what it has.
  auto v = years_of(3, 2000, eight80_then95);
  registers::apply_six_grade_window(v);
  EXPECT_EQ(v[8].ORT_NOT, 82.50);
  EXPECT_EQ(v[9].ORT_NOT, 85.00);
  EXPECT_EQ(v[10].ORT_NOT, 87.50);
  EXPECT_EQ(v[11].ORT_NOT, 90.00);
  EXPECT_EQ(v[1].ORT_NOT, 80.00);

  // A 0 is skipped rather than averaged in, unlike in running_averages: the third year gets (90 +
  // 92) / 2 = 91, and the year with the 0 gets 0.
  auto z = years_of(3, 2000, {90, 0, 92});
  registers::apply_six_grade_window(z);
  EXPECT_EQ(z[1].ORT_NOT, 0) << "outside any run";
  EXPECT_EQ(z[2].ORT_NOT, 91);
}

TEST(SixGradeWindow, EveryPersonOfTheListTheLastIncluded) {
  std::vector<GradeEntry> v = years_of(1, 2000, {95, 95, 95, 95, 95, 95});
  // The second person's mean is 525/6 = 87.5, so no mark ends that run. Were it carried on, the
  // third person's first year would complete six 95s and be marked there instead of at the sixth.
  append(v, years_of(2, 2000, {50, 95, 95, 95, 95, 95}));
  append(v, years_of(3, 2000, {95, 95, 95, 95, 95, 95}));
  registers::mark_positive_report_years(v);
  EXPECT_EQ(marks_of(v), ".....X" "......" ".....X") << "runs do not cross persons";
}

// Positions are counted within one person's entries. A report at position 8 takes the five before
// it and the three after it along, 3 to 11, so only the years at 1, 2 and 12 remain.
TEST(StepOptions, OptionTwoDropsTheNinePositionsAroundAPositiveReport) {
  for (const registers::StepYears y : {registers::StepYears{}, registers::StepYears{2012, 2014, 2011, 2014}}) {
    // Moves the entries by as much as the range moved, so that v[7] falls in the first year of the
    // range in both rounds: 2008, then 2012 with a shift of 4.
    const int shift = y.positive_from - 2008;
    // Twelve entries of person 5 from 2001; a positive report in the first year of the range (position 8 of 12).
    auto v = years_of(5, 2001 + shift, std::vector<int>(12, 70));
    v[7].OLS = "X";
    append(v, years_of(6, 2001 + shift, {70, 70}));  // the next person's entries lie past them and stay
    registers::mark_positive_years(v, y);
    EXPECT_EQ(years(v, 5), (std::vector<int>{2001 + shift, 2002 + shift, 2012 + shift}))
        << "positions 3 to 11 go, the rest stay";
    EXPECT_EQ(years(v, 6).size(), 2u);
  }
  // A positive report outside the years leaves everything.
  auto v = years_of(5, 2001, std::vector<int>(4, 70));
  // This report lies in 2003, before the default range begins in 2008.
  v[2].OLS = "X";
  registers::mark_positive_years(v, {});
  EXPECT_EQ(v.size(), 4u);
}

// The comparison is strict: a penalty dated on the day itself keeps the person, one a day later
// drops both years. An entry without a penalty date stays, whatever the limit.
TEST(StepOptions, OptionThreeDropsPenaltiesAfterTheDate) {
  struct Case {
    QDate penalty;
    QDate after;
    bool dropped;
  };
  const Case cases[] = {
      {QDate(2011, 1, 1), QDate(2010, 12, 31), true},
      {QDate(2010, 12, 31), QDate(2010, 12, 31), false},
      {QDate(), QDate(2010, 12, 31), false},
      {QDate(2013, 6, 1), QDate(2013, 6, 1), false},
      {QDate(2013, 6, 2), QDate(2013, 6, 1), true},
  };
  for (const Case& c : cases) {
    auto v = years_of(5, 2008, {70, 80});
    for (auto& e : v) e.CZT = c.penalty;
    append(v, years_of(6, 2008, {70}));
    registers::StepYears y;
    y.penalty_after = c.after;
    registers::mark_penalised_after_date(v, y);
    EXPECT_EQ(years(v, 5).empty(), c.dropped) << c.penalty.toString().toStdString();
    EXPECT_EQ(years(v, 6).size(), 1u);
  }
}

// One year missing from the range is enough to mark the person, but the marks reach back over the
// last five entries only. With 2001 to 2007 on file, 2008 to 2010 are missing, so 2003 to 2007 are
// marked and 2001 and 2002 are not.
TEST(StepOptions, OptionFourMarksThoseMissingAYearOfTheRange) {
  struct Case {
    const char* what;
    std::vector<int> years;
    QString expected;
  };
  const Case cases[] = {
      {"2007, 2009, 2010 without 2008", {2006, 2007, 2009, 2010}, "XXXX"},
      {"all four", {2006, 2007, 2008, 2009, 2010}, "....."},
      {"2006 does not count", {2006, 2008, 2009, 2010}, "XXXX"},
      {"only the last five", {2001, 2002, 2003, 2004, 2005, 2006, 2007}, "..XXXXX"},
  };
  for (int shift : {0, 3}) {
    registers::StepYears y;
    y.complete_from = 2007 + shift;
    y.complete_to = 2010 + shift;
    for (const Case& c : cases) {
      std::vector<GradeEntry> v;
      for (int year : c.years) append(v, years_of(9, year + shift, {70}));
      // The next person has the whole range and must stay clear, which shows that the check starts
      // again with each person.
      append(v, years_of(10, 2007 + shift, {70, 70, 70, 70}));
      registers::mark_missing_years(v, y);
      EXPECT_EQ(marks_of(v), c.expected + "....") << c.what << " shift " << shift;
    }
  }
}

// An option opens once the one before it has been accepted, ticked or not. The order of the calls
// matters here, since each expectation depends on the state the earlier calls left in o and v.
TEST(StepOptions, OpenOneAfterAnotherAndRefuseAnEmptyList) {
  registers::StepOptions o;
  std::vector<GradeEntry> none;
  auto v = years_of(1, 2008, {90}, "X");
  append(v, years_of(2, 2008, {90}));
  EXPECT_FALSE(o.enabled(1));
  // The argument says whether the loaded list is empty, so true keeps option 1 closed.
  o.list_loaded(true);
  EXPECT_FALSE(o.enabled(1)) << "an empty list opens nothing";
  o.list_loaded(false);
  EXPECT_TRUE(o.enabled(1));
  EXPECT_FALSE(o.enabled(2));
  EXPECT_EQ(o.accept(1, true, none, {}), registers::empty_list_text);
  EXPECT_FALSE(o.enabled(2)) << "nothing changes on an empty list";
  EXPECT_EQ(o.accept(1, false, v, {}), "");
  EXPECT_EQ(v.size(), 2u) << "a box left clear does not run";
  EXPECT_TRUE(o.enabled(2)) << "the next opens either way";
  // Option 1 may be accepted again after it has opened option 2; ticked this time, it removes the
  // entry marked X and one of the two is left.
  EXPECT_EQ(o.accept(1, true, v, {}), "");
  EXPECT_EQ(v.size(), 1u);
  EXPECT_EQ(o.accept(3, true, v, {}), "") << "a closed option does nothing";
  EXPECT_FALSE(o.enabled(4));
  o.accept(2, false, v, {});
  o.accept(3, false, v, {});
  EXPECT_TRUE(o.enabled(4));
}

// The captions are made from the same StepYears the options work with. Option 3 lists the four
// years after the year of penalty_after, so 31 December 2014 gives 2015 to 2018, while 2 and 4
// spell out their ranges with both ends included.
TEST(StepOptions, CaptionsShowTheYears) {
  const registers::StepYears d;
  EXPECT_EQ(registers::option_caption(1, d), "1)   IM : X olanları sil");
  EXPECT_EQ(registers::option_caption(2, d), "2)   2008-2009-2010 yılında olumlu sicil alanları çıkar");
  EXPECT_EQ(registers::option_caption(3, d), "3)   2011,2012,2013,2014 disiplin cezası olanları listeden çıkar .....");
  EXPECT_EQ(registers::option_caption(4, d), "4)   2007-2008-2009-2010 notları eksik olanları listeden çıkar");
  const registers::StepYears typed{2012, 2013, 2011, 2014, QDate(2014, 12, 31)};
  EXPECT_EQ(registers::option_caption(2, typed), "2)   2012-2013 yılında olumlu sicil alanları çıkar");
  EXPECT_EQ(registers::option_caption(3, typed), "3)   2015,2016,2017,2018 disiplin cezası olanları listeden çıkar .....");
  EXPECT_EQ(registers::option_caption(4, typed), "4)   2011-2012-2013-2014 notları eksik olanları listeden çıkar");
}

}  // namespace
