/*
 * Tests, on plain values, the step rules of the three tracks, the run that applies them for one
 * month, and the lists drawn from a person's record. The rules and the run take RunTracks, the
 * three tracks with the post degree, because the KHA and GA rules look at the other tracks as
 * well. The lists take a CadreTracks built by cadre and answer with a number of rows, the months
 * or a yes or no, while style numbers come back through a marks pointer. The larger tables are
 * walked by one loop each, and a failure prints the text of its case.
 */
#include <gtest/gtest.h>

#include "promotions/step_check.h"

using namespace promotions;

namespace {

// The day comes first, and the year falls back to 2020 because the due tests go by day and month.
QDate d(int day, int month, int year = 2020) { return QDate(year, month, day); }

// A record of post degree `post` with the three tracks given.
CadreTracks cadre(Track em, Track kha, Track ga, int post = 5, QDate son = {}) {
  CadreTracks c;
  c.sic_num = 1;
  c.post_degree = post;
  // Needed for the person to be listed at all: the same record with 0 gives no rows.
  c.trf_lst = 1;
  c.son_tar = son;
  c.em = em;
  c.kha = kha;
  c.ga = ga;
  return c;
}

// The rule is a function pointer, so the three track rules share one table. degree and step are
// the place expected afterwards, which for unchanged and degree_due is the place the track started
// from.
struct RuleCase {
  const char* what;
  NextStep (*rule)(const RunTracks&);
  RunTracks in;
  NextStep::Kind kind;
  int degree, step;
};

// Post 5 with a track at 6 means below the post, as the larger number is the lower degree. There,
// step 3 splits the tracks: EM and KHA report degree_due, while GA moves straight to 5/1. The
// other tracks can decide too: KHA at 5/9 stays when GA has the same step and date, but goes to
// 5/10 when GA is at 5/8. Three tracks alike at 5/3 stay; with EM at 5/2 KHA becomes degree_due,
// and with EM and KHA at 5/2 GA moves to 5/4.
TEST(ControlRules, FirstLineThatAppliesDecides) {
  const QDate t = d(10, 4);
  const Track top{1, 4, t};
  const auto rt = [&](Track em, Track kha, Track ga, int post) { return RunTracks{em, kha, ga, post}; };
  // Fills the tracks that the rule under test should not depend on.
  const Track plain{6, 2, t};
  const RuleCase cases[] = {
      {"EM at 1/4", next_em_step, rt(top, plain, plain, 1), NextStep::unchanged, 1, 4},
      {"EM below, step 2", next_em_step, rt({6, 2, t}, plain, plain, 5), NextStep::moves, 6, 3},
      {"EM below, step 3", next_em_step, rt({6, 3, t}, plain, plain, 5), NextStep::degree_due, 6, 3},
      {"EM below, step 4", next_em_step, rt({6, 4, t}, plain, plain, 5), NextStep::unchanged, 6, 4},
      {"EM above", next_em_step, rt({4, 8, t}, plain, plain, 5), NextStep::moves, 4, 9},
      {"EM ceiling 1", next_em_step, rt({1, 3, t}, plain, plain, 1), NextStep::moves, 1, 4},
      {"EM ceiling 2", next_em_step, rt({2, 6, t}, plain, plain, 2), NextStep::unchanged, 2, 6},
      {"EM ceiling 3", next_em_step, rt({3, 8, t}, plain, plain, 3), NextStep::unchanged, 3, 8},
      {"EM ceiling 5", next_em_step, rt({5, 9, t}, plain, plain, 5), NextStep::unchanged, 5, 9},
      {"EM ceiling 9", next_em_step, rt({9, 9, t}, plain, plain, 9), NextStep::unchanged, 9, 9},
      {"EM below ceiling 5", next_em_step, rt({5, 8, t}, plain, plain, 5), NextStep::moves, 5, 9},
      {"EM at post 2 step 3", next_em_step, rt({2, 3, t}, plain, plain, 2), NextStep::degree_due, 2, 3},
      {"EM at post 1 step 3", next_em_step, rt({1, 3, t}, plain, plain, 1), NextStep::moves, 1, 4},
      {"KHA below step 3", next_kha_step, rt(plain, {6, 3, t}, plain, 5), NextStep::degree_due, 6, 3},
      {"KHA on GA's date, other step", next_kha_step, rt(plain, {5, 9, t}, {5, 8, t}, 5), NextStep::moves, 5, 10},
      {"KHA below step 5", next_kha_step, rt(plain, {6, 5, t}, plain, 5), NextStep::moves, 6, 6},
      {"KHA ceiling", next_kha_step, rt(plain, {5, 9, t}, {5, 9, t}, 5), NextStep::unchanged, 5, 9},
      {"KHA three alike at 3", next_kha_step, rt({5, 3, t}, {5, 3, t}, {5, 3, t}, 5), NextStep::unchanged, 5, 3},
      {"KHA at post 3", next_kha_step, rt({5, 2, t}, {5, 3, t}, {5, 3, t}, 5), NextStep::degree_due, 5, 3},
      {"GA below step 3: next degree", next_ga_step, rt(plain, plain, {6, 3, t}, 5), NextStep::moves, 5, 1},
      {"GA below step 4", next_ga_step, rt(plain, plain, {6, 4, t}, 5), NextStep::moves, 6, 5},
      {"GA at 1/4", next_ga_step, rt(plain, plain, top, 1), NextStep::unchanged, 1, 4},
      {"GA three alike at 3", next_ga_step, rt({5, 3, t}, {5, 3, t}, {5, 3, t}, 5), NextStep::unchanged, 5, 3},
      {"GA at post 3, tracks differ", next_ga_step, rt({5, 2, t}, {5, 2, t}, {5, 3, t}, 5), NextStep::moves, 5, 4},
      {"GA ceiling 6", next_ga_step, rt(plain, plain, {2, 6, t}, 2), NextStep::unchanged, 2, 6},
  };
  for (const RuleCase& c : cases) {
    const NextStep s = c.rule(c.in);
    EXPECT_EQ(s.kind, c.kind) << c.what;
    EXPECT_EQ(s.degree, c.degree) << c.what;
    EXPECT_EQ(s.step, c.step) << c.what;
    // A date comes only with a move, one year after the track's own; the other kinds must leave it
    // invalid.
    EXPECT_EQ(s.date, s.kind == NextStep::moves ? d(10, 4, 2021) : QDate()) << c.what;
  }
}

TEST(ControlRules, TheRunLeavesARowWithADegreeDueAsItWas) {
  const QDate april = d(10, 4), may = d(3, 5);
  // GA below the post at step 3 moves to the next degree; EM there stops the whole row.
  RunResult r = run_promotion({{5, 2, april}, {5, 2, may}, {6, 3, april}, 5}, 4);
  EXPECT_FALSE(r.degree_due);
  // Month 4 is run: EM, dated 10 April, moves and gets its new date, while KHA, dated in May,
  // keeps its step and returns without a date.
  EXPECT_EQ(std::tuple(r.em.degree, r.em.step, r.em.date), std::tuple(5, 3, d(10, 4, 2021)));
  EXPECT_EQ(std::tuple(r.kha.degree, r.kha.step, r.kha.date), std::tuple(5, 2, QDate())) << "not due in April";
  EXPECT_EQ(std::tuple(r.ga.degree, r.ga.step), std::tuple(5, 1));
  r = run_promotion({{6, 3, april}, {5, 2, april}, {6, 3, april}, 5}, 4);
  EXPECT_TRUE(r.degree_due);
  // GA is the same 6/3 that went to 5/1 in the run above. Here EM's due degree stops the row, so
  // GA keeps its place and no track carries a date.
  for (const Track* t : {&r.em, &r.kha, &r.ga}) EXPECT_FALSE(t->date.isValid());
  EXPECT_EQ(std::tuple(r.ga.degree, r.ga.step), std::tuple(6, 3));
  // A single track at 1/4 never moves.
  r = run_promotion({{1, 4, april}, {1, 3, april}, {1, 3, april}, 1}, 4);
  EXPECT_EQ(std::tuple(r.em.degree, r.em.step, r.em.date.isValid()), std::tuple(1, 4, false));
  EXPECT_EQ(r.kha.step, 4);
}

TEST(CheckList, RangeDefaultsAndArrows) {
  // The range starts on the 15th of the asked day's own month, even when that lies ahead: 3
  // January gives 15 January to 14 February. From December it ends in the next year.
  EXPECT_EQ(check_period(d(3, 1, 2024)).start, d(15, 1, 2024));
  EXPECT_EQ(check_period(d(3, 1, 2024)).end, d(14, 2, 2024));
  EXPECT_EQ(check_period(d(31, 12, 2024)).start, d(15, 12, 2024));
  EXPECT_EQ(check_period(d(31, 12, 2024)).end, d(14, 1, 2025));
  const Period nov{d(15, 11), d(14, 12)};
  // One month on would end on 14 January of the next year, so the range stays. In the same way 15
  // January moved back would start in December, and it stays too.
  EXPECT_EQ(shifted_period(nov, 1).start, nov.start) << "never across the year";
  EXPECT_EQ(shifted_period(nov, -1).start, d(15, 10));
  EXPECT_EQ(shifted_period({d(15, 1), d(14, 2)}, -1).end, d(14, 2));
}

struct RowsCase {
  const char* what;
  CadreTracks c;
  CheckChoice choice;
  // The number of rows returned. At 0 the style numbers after it are not compared and only fill
  // the columns.
  int rows;
  int sic, title, em_date;
};

// A record gives one row for each different day among its due tracks: EM on the 21st with KHA and
// GA on the 20th makes two. The year does not count, so KHA in 2020 and GA in 2019 on the same day
// share a row. With DT a record is listed once, however many of its tracks are in range.
TEST(CheckList, RowsAndMarks) {
  const Period march{d(15, 3), d(14, 4)};
  // Begins and ends in March, and EM on the 31st is still listed: within one month the range
  // reaches to the month's end, past its own end day.
  const Period in_march{d(1, 3), d(10, 3)};
  const Period long_range{d(15, 1), d(14, 4)};
  // After the period come the range box, DK14 and DT, as the cases that switch them show.
  const CheckChoice std_choice{march, true, true, false};
  // 1 June lies outside the three ranges, so a track set to this is never the one in range.
  const Track out{5, 2, d(1, 6)};
  const RowsCase cases[] = {
      {"only EM", cadre({5, 2, d(20, 3)}, out, out), std_choice, 1, 1, 1, 1},
      {"KHA and GA one day", cadre(out, {5, 2, d(20, 3)}, {5, 2, d(20, 3, 2019)}), std_choice, 1, 1, 1, 1},
      {"KHA and GA two days", cadre(out, {5, 2, d(20, 3)}, {5, 2, d(2, 4)}), std_choice, 2, 1, 1, 1},
      {"all three alike", cadre({5, 2, d(20, 3)}, {5, 2, d(20, 3)}, {5, 2, d(20, 3)}), std_choice, 1, 1, 1, 1},
      {"all three, EM apart", cadre({5, 2, d(21, 3)}, {5, 2, d(20, 3)}, {5, 2, d(20, 3)}), std_choice, 2, 1, 5, 1},
      {"three days", cadre({5, 2, d(21, 3)}, {5, 2, d(20, 3)}, {5, 2, d(1, 4)}), std_choice, 3, 1, 5, 1},
      {"one-month range to month end", cadre({5, 2, d(31, 3)}, out, out), {in_march, true, true, false}, 1, 1, 1, 1},
      {"months between not counted", cadre({5, 2, d(20, 2)}, out, out), {long_range, true, true, false}, 0, 1, 1, 1},
      {"all 1/4 with DK14", cadre({1, 4, d(20, 3)}, {1, 4, d(20, 3)}, {1, 4, d(20, 3)}), std_choice, 0, 1, 1, 1},
      {"all 1/4 without DK14", cadre({1, 4, d(20, 3)}, {1, 4, d(20, 3)}, {1, 4, d(20, 3)}), {march, true, false, false},
       1, 1, 1, 1},
      {"DT, out of range, degree due", cadre(out, out, {6, 3, d(1, 8)}), {march, false, true, true}, 1, 3, 1, 1},
      {"DT, in range twice, once", cadre({6, 3, d(20, 3)}, {6, 3, d(2, 4)}, out), {march, false, true, true}, 1, 3, 1, 1},
      {"DT, nothing due", cadre({5, 2, d(20, 3)}, out, out), {march, false, true, true}, 0, 1, 1, 1},
      {"neither box, out of range", cadre(out, out, {6, 3, d(1, 8)}), {march, false, true, false}, 0, 3, 1, 1},
      {"degree 1 step 3 not grey", cadre({1, 3, d(20, 3)}, {1, 2, d(20, 3)}, {1, 2, d(20, 3)}, 1), std_choice, 1, 1, 1, 1},
      {"EM on the term end", cadre({5, 2, d(20, 3)}, out, out, 5, d(20, 3, 2030)), std_choice, 1, 1, 1, 4},
  };
  for (const RowsCase& c : cases) {
    CheckMarks m;
    EXPECT_EQ(check_rows(c.c, c.choice, &m), c.rows) << c.what;
    if (c.rows == 0) continue;
    // sic turns 3 when a track stands at step 3 below its post, such as 6/3 against 5, and degree
    // is expected to carry the same style. title turns 5 when all three tracks are due but not on
    // one day. em_date turns 4 when the term ends on EM's day and month, even ten years later.
    EXPECT_EQ(m.sic, c.sic) << c.what;
    EXPECT_EQ(m.degree, c.sic) << c.what;
    EXPECT_EQ(m.title, c.title) << c.what;
    EXPECT_EQ(m.em_date, c.em_date) << c.what;
  }
  CadreTracks left = cadre({5, 2, d(20, 3)}, out, out);
  left.trf_lst = 0;
  EXPECT_EQ(check_rows(left, std_choice), 0);
}

TEST(YearlyList, MonthsOfARecord) {
  // Without a date the track adds no month.
  const Track none{5, 2, {}};
  EXPECT_EQ(yearly_months(cadre({5, 2, d(3, 2)}, {5, 2, d(3, 5)}, {5, 2, d(3, 9)}), 1, 31, false),
            (std::vector<int>{2, 5, 9}));
  EXPECT_TRUE(yearly_months(cadre({5, 2, d(3, 2)}, none, none), 20, 10, false).empty()) << "G1 above G2";
  // KHA and EM in one month on different days: twice, though the KHA day lies outside the days.
  EXPECT_EQ(yearly_months(cadre({5, 2, d(3, 2)}, {5, 2, d(25, 2)}, none), 1, 10, false), (std::vector<int>{2, 2}));
  // KHA's 6/3 below post 5 is the degree due here. EM and KHA both fall in February, which would
  // count twice without DT.
  EXPECT_EQ(yearly_months(cadre({5, 2, d(3, 2)}, {6, 3, d(25, 2)}, {5, 2, d(3, 7)}), 1, 31, true),
            (std::vector<int>{2, 7}))
      << "once a month with DT";
  EXPECT_TRUE(yearly_months(cadre({1, 4, d(3, 2)}, {1, 4, d(3, 2)}, {1, 4, d(3, 2)}), 1, 31, false).empty());
}

struct ControlCase {
  const char* what;
  CadreTracks c;
  int education;
  ControlChoice choice;
  bool listed;
  int education_style, degree_style, em, ga;
};

// A term end on a track's date drops the person altogether. The education style 2 goes by where a
// track stands and not by whether it is due: KHA at 7/3 dated in June still sets it. A degree due
// takes precedence, leaving education at 1 and setting degree to 3, with 4 on EM or 6 on GA to
// show the track concerned.
TEST(ControlList, SkipsAndMarks) {
  // Month, first day, last day and DT. A track of 10 April is in with days 1 to 31 and out with 11
  // to 31.
  const ControlChoice april{4, 1, 31, false};
  const Track out{5, 2, d(1, 6)};
  const ControlCase cases[] = {
      {"term ends on a track date", cadre({5, 2, d(10, 4)}, out, out, 5, d(10, 4)), 0, april, false, 1, 1, 1, 1},
      {"two tracks due, one row", cadre({5, 2, d(10, 4)}, out, {5, 2, d(12, 4)}), 0, april, true, 1, 1, 1, 1},
      {"days outside", cadre({5, 2, d(10, 4)}, out, out), 0, {4, 11, 31, false}, false, 1, 1, 1, 1},
      {"G1 above G2", cadre({5, 2, d(10, 4)}, out, out), 0, {4, 20, 10, false}, false, 1, 1, 1, 1},
      {"all 1/4", cadre({1, 4, d(10, 4)}, {1, 4, d(10, 4)}, {1, 4, d(10, 4)}), 0, april, false, 1, 1, 1, 1},
      {"education short at 7/3 elsewhere", cadre({7, 2, d(10, 4)}, {7, 3, d(1, 6)}, out), 1, april, true, 2, 1, 1, 1},
      {"degree due: no education mark", cadre({7, 3, d(10, 4)}, out, out, 5), 1, april, true, 1, 3, 4, 1},
      {"GA mark", cadre(out, out, {6, 3, d(10, 4)}), 3, april, true, 1, 3, 1, 6},
      {"education 3 at degree 3", cadre({3, 3, d(1, 6)}, {5, 2, d(10, 4)}, out), 3, april, true, 2, 1, 1, 1},
      {"DT without a degree due", cadre({5, 2, d(10, 4)}, out, out), 0, {4, 1, 31, true}, false, 1, 1, 1, 1},
  };
  for (const ControlCase& c : cases) {
    ControlMarks m;
    // ASSERT ends the test here, since the marks below mean something only when the listing itself
    // is right.
    ASSERT_EQ(control_row(c.c, c.education, c.choice, &m), c.listed) << c.what;
    if (!c.listed) continue;
    EXPECT_EQ(m.education, c.education_style) << c.what;
    EXPECT_EQ(m.degree, c.degree_style) << c.what;
    EXPECT_EQ(m.em, c.em) << c.what;
    EXPECT_EQ(m.ga, c.ga) << c.what;
  }
}

}  // namespace
