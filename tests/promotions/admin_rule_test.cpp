/*
 * Tests the rules that decide whether an administrative cadre is listed and what its three tracks
 * become, with no database or screen involved. A case starts from one neutral cadre and changes
 * only what it needs, then passes through the period rule or the month rule. The day is handed in
 * as a fixed `today`, so the results do not depend on the clock. The remaining tests cover the row
 * styles of the month list and the arrows that shift a period.
 */
#include <gtest/gtest.h>

#include <functional>

#include "promotions/admin_list.h"
#include "promotions/admin_rule.h"
#include "promotions/admin_screens.h"

using namespace promotions;

namespace {

const QDate today(2024, 4, 1);
const Period april{QDate(2024, 3, 15), QDate(2024, 4, 14)};
// `due` matches the April period by day and month although its year is 2020; 1 August falls
// outside it.
const QDate due(2020, 4, 10), not_due(2019, 8, 1);

// A post of degree 3 with every track at 3/2, none due, long in service.
AdminCadre cadre(const std::function<void(AdminCadre&)>& change = {}) {
  // Neutral on purpose of every rule below: trf_lst is 1, son_tar lies in 2030 and service began
  // in 2000. Left unchanged it yields no row, because none of its tracks is due.
  AdminCadre c;
  c.sic_num = 7;
  c.post_degree = 3;
  c.trf_lst = 1;
  c.son_tar = QDate(2030, 1, 1);
  c.mem_tar = QDate(2000, 1, 1);
  c.em = c.kha = c.ga = {3, 2, not_due};
  // An empty std::function is skipped, which is what the default argument relies on.
  if (change) change(c);
  return c;
}

Track at(int degree, int step, const QDate& date = due) { return {degree, step, date}; }

// The three expected texts are given only for listed cases. In the others they stay null, so they
// must not be read before `listed` has been checked.
struct PeriodCase {
  const char* what;
  AdminCadre c;
  bool listed;
  const char *ode2, *kaz2, *eme2;
};

TEST(AdminRule, PeriodListSteps) {
  // Shows how the post's degree steers a track. On a post of degree 3, GA at 5/3 goes to 4/1: one
  // degree up, with the step starting again at 1. EM at 5/2 only gains a step and becomes 5/3, and
  // KHA at 2/9, above the post, reaches 2/10. EM or KHA at 5/3 leaves the whole person out, even
  // when GA could move.
  const PeriodCase cases[] = {
      {"GA 5/3 below the post becomes 4/1", cadre([](AdminCadre& c) { c.ga = at(5, 3); }), true, "4/1", "3/2", "3/2"},
      {"EM 5/3 below the post leaves the person out though GA moves",
       cadre([](AdminCadre& c) { c.em = at(5, 3); c.ga = at(3, 2); }), false},
      {"KHA 5/3 below the post leaves the person out", cadre([](AdminCadre& c) { c.kha = at(5, 3); c.ga = at(3, 2); }), false},
      {"post 2, EM due at 2/3: out", cadre([](AdminCadre& c) { c.post_degree = 2; c.em = at(2, 3); }), false},
      {"post 2, EM due at 2/6: stays and is listed",
       cadre([](AdminCadre& c) { c.post_degree = 2; c.em = at(2, 6); c.kha = c.ga = {2, 5, not_due}; }), true, "2/5", "2/5", "2/6"},
      {"below the post at 1 or 2 moves one step", cadre([](AdminCadre& c) { c.em = at(5, 2); }), true, "3/2", "3/2", "5/3"},
      {"EM below the post at step 4 stays", cadre([](AdminCadre& c) { c.em = at(5, 4); }), true, "3/2", "3/2", "5/4"},
      {"above the post: no ceiling", cadre([](AdminCadre& c) { c.kha = at(2, 9); }), true, "3/2", "2/10", "3/2"},
      {"at the post's ceiling: unchanged", cadre([](AdminCadre& c) { c.ga = at(3, 8); }), true, "3/8", "3/2", "3/2"},
      {"1/4 never moves", cadre([](AdminCadre& c) { c.post_degree = 1; c.ga = at(1, 4); }), true, "1/4", "3/2", "3/2"},
      {"KHA dated as GA with other steps moves before the post rule",
       cadre([](AdminCadre& c) { c.kha = at(3, 3); c.ga = {3, 4, due}; }), true, "3/5", "3/4", "3/2"},
      {"all three due at the post at 3: EM leaves the person out",
       cadre([](AdminCadre& c) { c.em = c.kha = c.ga = at(3, 3); }), false},
      {"KHA at the post at 3 with EM and GA at 3/3: unchanged",
       cadre([](AdminCadre& c) { c.em = c.ga = {3, 3, not_due}; c.kha = at(3, 3); }), true, "3/3", "3/3", "3/3"},
      {"KHA at the post at 3 alone due: out", cadre([](AdminCadre& c) { c.kha = at(3, 3); }), false},
      {"GA at the post at 3 with EM and KHA at 3 not due: unchanged",
       cadre([](AdminCadre& c) { c.em = c.kha = {3, 3, not_due}; c.ga = at(3, 3); }), true, "3/3", "3/3", "3/3"},
      {"GA in the month of EM and KHA, of another degree: unchanged",
       cadre([](AdminCadre& c) { c.em = c.kha = {4, 2, QDate(2019, 4, 2)}; c.ga = at(3, 2); }), true, "3/2", "4/3", "4/3"},
      {"the later rule sees the earlier one's step", cadre([](AdminCadre& c) { c.em = c.kha = at(3, 2); c.ga = {3, 2, due}; }),
       true, "3/3", "3/3", "3/3"},
      {"nothing due", cadre(), false},
  };
  for (const PeriodCase& k : cases) {
    const auto rows = admin_period_rows(k.c, april, AdminOptions{}, today);
    ASSERT_EQ(rows.size(), k.listed ? 1u : 0u) << k.what;
    if (!k.listed) continue;
    EXPECT_EQ(rows[0].ode2, k.ode2) << k.what;
    EXPECT_EQ(rows[0].kaz2, k.kaz2) << k.what;
    EXPECT_EQ(rows[0].eme2, k.eme2) << k.what;
  }
}

TEST(AdminRule, RowDateIsTheLastAdvancedTrackOneYearOn) {
  auto rows = admin_period_rows(cadre([](AdminCadre& c) { c.em = at(3, 2, QDate(2020, 3, 20)); c.ga = at(3, 2, QDate(2021, 4, 2)); }),
                                april, AdminOptions{}, today);
  ASSERT_EQ(rows.size(), 1u);
  // Both EM and GA advance. The row takes GA's 2 April 2021 plus one year, not the date that EM
  // would give.
  EXPECT_EQ(rows[0].tar, QDate(2022, 4, 2));
  // GA stands at the ceiling for degree 3, so it is due but cannot move; the row is listed without
  // a date.
  rows = admin_period_rows(cadre([](AdminCadre& c) { c.ga = at(3, 8); }), april, AdminOptions{}, today);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FALSE(rows[0].tar.isValid()) << "listed though nothing moved";
}

// Each option skips its person when ticked and skips nothing when not.
TEST(AdminRule, EveryOptionOnAndOff) {
  // `set` switches the option under test. ODET and KAZT switch SOKE along with them, as their
  // person's son_tar of 10 April 2020 already lies before `today`, like the one in the SOKE case.
  const struct {
    const char* what;
    std::function<void(AdminOptions&, bool)> set;
    AdminCadre c;
  } cases[] = {
      {"TRF", [](AdminOptions& o, bool on) { o.TRF = on; }, cadre([](AdminCadre& c) { c.ga = at(3, 2); c.trf_lst = 0; })},
      {"SOKE", [](AdminOptions& o, bool on) { o.SOKE = on; }, cadre([](AdminCadre& c) { c.ga = at(3, 2); c.em.date = c.son_tar = QDate(2018, 1, 1); })},
      {"DK14", [](AdminOptions& o, bool on) { o.DK14 = on; },
       cadre([](AdminCadre& c) { c.post_degree = 1; c.em = c.kha = {1, 4, not_due}; c.ga = at(1, 4); })},
      {"ODET", [](AdminOptions& o, bool on) { o.ODET = o.SOKE = on; }, cadre([](AdminCadre& c) { c.ga = at(3, 2); c.son_tar = due; })},
      {"KAZT", [](AdminOptions& o, bool on) { o.KAZT = o.SOKE = on; }, cadre([](AdminCadre& c) { c.kha = at(3, 2); c.son_tar = due; })},
      {"MEMT 364 days", [](AdminOptions& o, bool on) { o.MEMT = on; },
       cadre([](AdminCadre& c) { c.ga = at(3, 2); c.mem_tar = today.addDays(-364); })},
      {"GASEKO", [](AdminOptions& o, bool on) { o.GASEKO = on; },
       cadre([](AdminCadre& c) { c.em = c.kha = c.ga = at(3, 2, QDate(2020, 4, 10)); c.son_tar = QDate(2031, 4, 10); })},
  };
  for (const auto& k : cases)
    for (bool on : {true, false}) {
      // Starts again from the defaults, so one case cannot carry its switches into the next.
      AdminOptions o;
      k.set(o, on);
      EXPECT_EQ(admin_period_rows(k.c, april, o, today).size(), on ? 0u : 1u) << k.what << (on ? " on" : " off");
    }
  for (int n = 2; n <= 7; ++n) {
    // The three tracks stand at the top step of degree n, with GA due, so only the KDR option for
    // that degree decides whether the person is listed.
    const int top = admin_step_ceiling(n);
    const AdminCadre c = cadre([&](AdminCadre& c) {
      c.post_degree = n;
      c.em = c.kha = {n, top, not_due};
      c.ga = at(n, top);
    });
    for (bool on : {true, false}) {
      AdminOptions o;
      // The array starts at degree 2: KDR2 is element 0 and KDR7 is element 5.
      o.KDR[size_t(n - 2)] = on;
      EXPECT_EQ(admin_period_rows(c, april, o, today).size(), on ? 0u : 1u) << "KDR" << n << (on ? " on" : " off");
    }
  }
}

TEST(AdminRule, CivilServiceEntryDays) {
  const struct {
    int days;
    // The limits differ by one day. The period list accepts 365 days of service, while the month
    // list needs 366.
    size_t period, month;
  } cases[] = {{364, 0, 0}, {365, 1, 0}, {366, 1, 1}};
  for (const auto& k : cases) {
    const AdminCadre c = cadre([&](AdminCadre& c) {
      c.em = c.kha = c.ga = at(3, 2);
      c.mem_tar = today.addDays(-k.days);
    });
    EXPECT_EQ(admin_period_rows(c, april, AdminOptions{}, today).size(), k.period) << k.days;
    EXPECT_EQ(admin_month_rows(c, 4, today).size(), k.month) << k.days;
  }
}

TEST(AdminRule, MonthCases) {
  // Three days of the same month. Tracks belong together only when their day is equal, so EM on
  // the 3rd with KHA on the 5th matches no case and gives no row.
  const QDate d3(2020, 4, 3), d20(2020, 4, 20), d5(2020, 4, 5);
  const struct {
    const char* what;
    AdminCadre c;
    size_t rows;
  } cases[] = {
      {"A: all three on one day", cadre([&](AdminCadre& c) { c.em = c.kha = c.ga = at(3, 2, d3); }), 1},
      {"D: EM and KHA on one day, GA on another", cadre([&](AdminCadre& c) { c.em = c.kha = at(3, 2, d3); c.ga = at(3, 2, d20); }), 1},
      {"C: only EM", cadre([&](AdminCadre& c) { c.em = at(3, 2, d3); }), 1},
      {"only GA", cadre([&](AdminCadre& c) { c.ga = at(3, 2, d3); }), 0},
      {"only KHA", cadre([&](AdminCadre& c) { c.kha = at(3, 2, d3); }), 0},
      {"EM with KHA alone", cadre([&](AdminCadre& c) { c.em = at(3, 2, d3); c.kha = at(3, 2, d5); }), 0},
      {"another month", cadre([&](AdminCadre& c) { c.em = at(3, 2, QDate(2020, 5, 3)); }), 0},
      {"TRF_LST 0", cadre([&](AdminCadre& c) { c.em = at(3, 2, d3); c.trf_lst = 0; }), 0},
      {"post 3, all at 3/8", cadre([&](AdminCadre& c) { c.em = c.kha = c.ga = at(3, 8, d3); }), 0},
      {"C left out by EM", cadre([&](AdminCadre& c) { c.em = at(5, 3, d3); }), 0},
  };
  for (const auto& k : cases) EXPECT_EQ(admin_month_rows(k.c, 4, today).size(), k.rows) << k.what;
}

TEST(AdminRule, MonthCaseBGivesTwoRowsOfOneNameStyle) {
  const AdminCadre c = cadre([](AdminCadre& c) {
    c.em = at(3, 2, QDate(2020, 4, 3));
    c.kha = c.ga = at(3, 2, QDate(2020, 4, 20));
  });
  const auto rows = admin_month_rows(c, 4, today);
  ASSERT_EQ(rows.size(), 2u);
  // The first row moves KHA and GA, dated the 20th, although EM's 3rd comes earlier in the month.
  // The second row takes 3/3 as its starting point for them and moves EM, so the order of the two
  // rows matters.
  EXPECT_EQ(rows[0].kaz2, "3/3");
  EXPECT_EQ(rows[0].ode2, "3/3");
  EXPECT_EQ(rows[0].eme2, "3/2") << "EM unchanged in the first row";
  EXPECT_EQ(rows[0].tar, QDate(2021, 4, 20));
  EXPECT_EQ(rows[1].ode1, "3/3");
  EXPECT_EQ(rows[1].kaz1, "3/3");
  EXPECT_EQ(rows[1].eme1, "3/2");
  EXPECT_EQ(rows[1].eme2, "3/3");
  EXPECT_EQ(rows[1].tar, QDate(2021, 4, 3));
  std::vector<PromotionRow> list;
  // The name style turns over when the number differs from the row before: 7, 7, 8, 9, 9 gives 1,
  // 1, 2, 1, 1. The ODE style is 2 only where the texts before and after differ, which here is
  // person 8.
  for (qint64 sic : {7, 7, 8, 9, 9}) {
    PromotionRow r;
    r.SIC_NUM = sic;
    r.ODE1 = "3/2";
    r.ODE2 = sic == 8 ? "3/3" : "3/2";
    add_admin_month_row(list, r);
  }
  std::vector<int> names, ode;
  for (const auto& r : list) {
    names.push_back(r.STY1);
    ode.push_back(r.STY2);
  }
  EXPECT_EQ(names, (std::vector<int>{1, 1, 2, 1, 1}));
  EXPECT_EQ(ode, (std::vector<int>{1, 1, 2, 1, 1}));
}

TEST(AdminRule, PeriodArrowsNeverCrossAYear) {
  const struct {
    // A period that already spans two years does not move either way, and a step that would make
    // it span two years is refused. Only January to February, moved forward, gives a new period.
    Period from;
    int by;
    Period to;
  } cases[] = {
      {{QDate(2023, 12, 15), QDate(2024, 1, 14)}, 1, {QDate(2023, 12, 15), QDate(2024, 1, 14)}},
      {{QDate(2023, 12, 15), QDate(2024, 1, 14)}, -1, {QDate(2023, 12, 15), QDate(2024, 1, 14)}},
      {{QDate(2024, 1, 15), QDate(2024, 2, 14)}, -1, {QDate(2024, 1, 15), QDate(2024, 2, 14)}},
      {{QDate(2024, 1, 15), QDate(2024, 2, 14)}, 1, {QDate(2024, 2, 15), QDate(2024, 3, 14)}},
  };
  for (const auto& k : cases) {
    const Period p = period_moved(k.from, k.by);
    EXPECT_EQ(p.start, k.to.start);
    EXPECT_EQ(p.end, k.to.end);
  }
}

}  // namespace
