/*
 * Pins the promotion rule on plain values, with no database: the default period, the due test, the
 * next step of one track, and then the whole row that apply_rule builds or withholds. The row
 * cases start from due_person, on whom GA alone is due, and change the fields the case is about,
 * so a failure points at one rule. The period and the switches travel together in RuleParams,
 * filled by params or one_month. The exclusion cases ask exclusion and apply_rule about the same
 * person, because a nonzero test number and a missing row must go together.
 */
#include <gtest/gtest.h>

#include "promotions/promotion_rule.h"

using namespace promotions;

namespace {

// The year 2024 plays no part in the due test, which goes by day and month, so track dates of 2018
// to 2020 can fall due in this period.
const Period april{QDate(2024, 3, 15), QDate(2024, 4, 14)};

// A day in January has to step back over the year: 20 January 2025 gives 15 December 2024 to 14
// January 2025. The day of the month asked for makes no difference, the 3rd and the 20th both
// counting from the 15th before.
TEST(PromotionRule, DefaultPeriodRunsFromThe15thOfThePreviousMonth) {
  EXPECT_EQ(default_period(QDate(2025, 1, 20)).start, QDate(2024, 12, 15));
  EXPECT_EQ(default_period(QDate(2025, 1, 20)).end, QDate(2025, 1, 14));
  EXPECT_EQ(default_period(QDate(2024, 7, 3)).start, QDate(2024, 6, 15));
  EXPECT_EQ(default_period(QDate(2024, 7, 3)).end, QDate(2024, 7, 14));
}

TEST(PromotionRule, DueByDayAndMonthOfTheTwoEnds) {
  // Touches three calendar months. 20 April lies between the two ends and is still not due, as the
  // test compares with the start day in the start's month and with the end day in the end's month.
  // An invalid date must come out as not due.
  const Period wide{QDate(2024, 3, 15), QDate(2024, 5, 14)};
  const struct {
    QDate date;
    Period period;
    bool due;
  } cases[] = {
      {QDate(2019, 4, 14), april, true},   // the end day, any year
      {QDate(2019, 4, 15), april, false},  // a day past the end
      {QDate(2019, 3, 15), april, true},   // the start day
      {QDate(2019, 3, 14), april, false},
      {QDate(2019, 4, 20), wide, false},   // the month between the ends is not looked at
      {QDate(2019, 5, 14), wide, true},
      {QDate(), april, false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_due(c.date, c.period), c.due) << c.date.toString().toStdString();
}

TEST(PromotionRule, NextStep) {
  // A larger degree number is the lower degree, so 5 against post 3 stands below the post: steps 1
  // and 2 move on, step 3 gives leave_out and step 4 stays. Above the post, 2/9 against post 4
  // still moves to 2/10. The text holds four characters, so 15/12 moving to step 13 reads 15/1 and
  // not 15/13.
  const struct {
    int degree, step, post;
    StepResult::Kind kind;
    const char* text;
  } cases[] = {
      {1, 4, 1, StepResult::unchanged, ""},  {1, 4, 3, StepResult::unchanged, ""},
      {1, 3, 1, StepResult::moves, "1/4"},   {2, 5, 2, StepResult::moves, "2/6"},
      {2, 6, 2, StepResult::unchanged, ""},  {9, 9, 9, StepResult::moves, "9/10"},
      {7, 9, 7, StepResult::unchanged, ""},  {5, 1, 3, StepResult::moves, "5/2"},
      {5, 2, 3, StepResult::moves, "5/3"},   {5, 3, 3, StepResult::leave_out, ""},
      {5, 4, 3, StepResult::unchanged, ""},  {2, 9, 4, StepResult::moves, "2/10"},
      {12, 3, 14, StepResult::moves, "12/4"}, {15, 12, 15, StepResult::moves, "15/1"},  // cut to 4
  };
  for (const auto& c : cases) {
    const StepResult r = next_step({c.degree, c.step, QDate(2020, 4, 1)}, c.post);
    SCOPED_TRACE(testing::Message() << c.degree << "/" << c.step << " post " << c.post);
    EXPECT_EQ(r.kind, c.kind);
    if (c.kind == StepResult::moves) {
      EXPECT_EQ(r.text, QString::fromUtf8(c.text));
      EXPECT_EQ(r.date, QDate(2021, 4, 1));
    }
  }
  // 29 February has no match in 2025, so the year added ends on the 28th.
  EXPECT_EQ(one_year_later(QDate(2024, 2, 29)), QDate(2025, 2, 28));
}

// A person due on GA alone, standing at 3/2 on each track of a post of degree 3.
CadreTracks due_person() {
  CadreTracks c;
  c.sic_num = 7;
  c.post_degree = 3;
  c.trf_lst = 1;
  c.em = {3, 2, QDate(2020, 1, 10)};
  c.kha = {3, 2, QDate(2020, 2, 10)};
  c.ga = {3, 2, QDate(2020, 4, 10)};
  // The term end shares neither day nor month with the three tracks, so the exclusions by term end
  // stay quiet until a case moves it.
  c.son_tar = QDate(2027, 8, 30);
  return c;
}

RuleParams params(Switches s = {}) { return {april, 4, s}; }
// A period within one month: the always-applied test 3 then spares an EM dated in it.
RuleParams one_month(Switches s = {}) { return {{QDate(2024, 4, 1), QDate(2024, 4, 30)}, 4, s}; }

TEST(PromotionRule, RowTextsAndDate) {
  const auto r = apply_rule(due_person(), params());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->ode1, "3/2");
  EXPECT_EQ(r->ode2, "3/3");
  EXPECT_EQ(r->kaz2, "3/2");  // not due
  EXPECT_EQ(r->tar, QDate(2021, 4, 10));

  CadreTracks em_and_kha = due_person();
  em_and_kha.em.date = QDate(2018, 4, 1);
  em_and_kha.kha.date = QDate(2019, 3, 20);
  // GA goes to June, outside the period, so that the row's date must come from the other two:
  // KHA's 20 March 2019 gives 20 March 2020, where EM's would give 1 April 2019.
  em_and_kha.ga.date = QDate(2020, 6, 1);
  const auto k = apply_rule(em_and_kha, params());
  ASSERT_TRUE(k);
  EXPECT_EQ(k->tar, QDate(2020, 3, 20)) << "KHA's date over EM's";
  EXPECT_EQ(k->eme2, "3/3");

  CadreTracks none = due_person();
  none.trf_lst = 0;
  EXPECT_FALSE(apply_rule(none, params())) << "TRF_LST 0";
  none = due_person();
  none.ga.date = QDate(2020, 6, 1);
  EXPECT_FALSE(apply_rule(none, params())) << "nothing due";

  CadreTracks below = due_person();
  below.post_degree = 2;
  below.em = {3, 3, QDate(2020, 3, 20)};  // a degree promotion is due on EM
  EXPECT_FALSE(apply_rule(below, params())) << "step 3 below the post leaves the person out though GA moves";

  // At the ceilings with E8 cleared: listed unchanged, no date.
  CadreTracks top = due_person();
  top.em = {3, 8, QDate(2020, 4, 1)};
  top.kha = {3, 8, QDate(2020, 4, 1)};
  top.ga = {3, 8, QDate(2020, 4, 1)};
  Switches no_e8;
  no_e8.KDR = {};
  const auto same = apply_rule(top, params(no_e8));
  ASSERT_TRUE(same);
  EXPECT_EQ(same->ode1, same->ode2);
  EXPECT_EQ(same->eme1, "3/8");
  EXPECT_EQ(same->eme2, "3/8");
  EXPECT_FALSE(same->tar.isValid());
  EXPECT_FALSE(apply_rule(top, params())) << "E8 for degree 3 set";
}

// Each entry builds a person its test should catch and names the switches that must go off before
// the row comes back. Several go off where more than one exclusion holds for the same person.
TEST(PromotionRule, EachExclusionOnAndOff) {
  using Set = std::function<void(CadreTracks&)>;
  using Off = std::function<void(Switches&)>;
  const QDate d(2020, 4, 10);
  const struct {
    int test;
    Set person;
    Off off;
  } cases[] = {
      {1, [&](CadreTracks& c) { c.em.date = c.kha.date = c.ga.date = d; c.son_tar = QDate(2021, 4, 10); },
       [](Switches& s) { s.OKES = false; s.EMSO = false; s.SONX = false; }},
      {2, [&](CadreTracks& c) { c.em.date = d; c.son_tar = QDate(2021, 4, 10); }, [](Switches& s) { s.EMSO = false; }},
      {4, [&](CadreTracks& c) { c.son_tar = c.kha.date; }, [](Switches& s) { s.SOKE = false; s.STKT = false; }},
      {5, [](CadreTracks& c) { c.em = {1, 4, c.em.date}; c.kha = {1, 4, c.kha.date}; c.ga = {1, 4, c.ga.date}; },
       [](Switches& s) { s.DK14 = false; }},
      {6, [](CadreTracks& c) { c.son_tar = c.ga.date; }, [](Switches& s) { s.STOT = false; s.SOKE = false; }},
      {7, [](CadreTracks& c) { c.son_tar = c.kha.date; }, [](Switches& s) { s.STKT = false; s.SOKE = false; }},
      {8, [](CadreTracks& c) { c.post_degree = 5; c.em = {5, 9, c.em.date}; c.kha = {5, 9, c.kha.date}; c.ga = {5, 9, c.ga.date}; },
       [](Switches& s) { s.KDR[3] = false; }},
      {9, [](CadreTracks& c) {
         c.em.date = QDate(2020, 4, 1); c.kha.date = QDate(2020, 4, 1); c.ga.date = QDate(2020, 4, 1);
         c.son_tar = QDate(2021, 4, 1); },
       [](Switches& s) { s.SONX = false; s.OKES = false; s.EMSO = false; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "E" << c.test);
    // Each round starts from a fresh person, so one case's changes cannot reach the next.
    CadreTracks p = due_person();
    c.person(p);
    EXPECT_FALSE(apply_rule(p, one_month()));
    // Asks for some exclusion and not for the entry's own number: cases 4 and 7 build the same
    // person, with the term end on KHA's date, so one call could not return both.
    EXPECT_NE(exclusion(p, one_month()), 0);
    Switches s;
    c.off(s);
    EXPECT_EQ(exclusion(p, one_month(s)), 0);
    EXPECT_TRUE(apply_rule(p, one_month(s)));
  }
  // E3 has no switch: GA and KHA on the term end's day a year before, EM outside the period.
  CadreTracks e3 = due_person();
  e3.kha.date = d;
  e3.ga.date = d;
  e3.son_tar = QDate(2021, 4, 10);
  // With each switch off, a 3 can come only from the test that has none. The tracks' 10 April 2020
  // plus one year meets the term end of 2021; moved to 2022 it no longer does and the result is 0.
  Switches all_off{false, false, false, false, false, false, false, {}};
  EXPECT_EQ(exclusion(e3, params(all_off)), 3);
  e3.son_tar = QDate(2022, 4, 10);
  EXPECT_EQ(exclusion(e3, params(all_off)), 0);
}

}  // namespace
