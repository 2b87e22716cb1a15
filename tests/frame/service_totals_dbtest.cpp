/*
 * Stores rows in the service registers, reads them back as PersonPeriods and feeds those to the
 * service arithmetic. The same data is read in three ways, for one person, for everybody and for a
 * chosen set, and the results are compared with each other, so the one-person reader serves as the
 * yardstick for the two bulk readers. Fixed expected numbers anchor the arithmetic itself. The
 * date of the day is passed in as a constant, which keeps the totals independent of the clock.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/service_totals.h"
#include "schema/catalogue.h"
#include "tests/support/statement_count.h"
#include "tests/support/test_db.h"

using testing_support::TestDb;

namespace {

// One person with a row in every register, another with only insurance periods.
void fixture(db::Database& db) {
  schema::Fpkad c;
  c.SIC_NUM = 10;
  c.MEM_TAR = QDate(1995, 9, 1);
  c.SIG_GUN = 10;
  c.SIG_AY = 2;
  ASSERT_EQ(db.add(c), 0);
  schema::Fsb s;
  s.SIC_NUM = 10;
  s.BAS_TAR = QDate(1990, 1, 1);
  s.KUR_KOD = 2;
  s.GUN_TOP = 700;
  s.G75 = 400;
  s.Y18 = 20;
  ASSERT_EQ(db.add(s), 0);
  // The record is reused for the second person: fields not assigned again, such as BAS_TAR and
  // G75, are not reset here.
  s.SIC_NUM = 11;
  s.KUR_KOD = 3;
  s.GUN_TOP = 0;
  s.GUN = 5;
  s.AY = 4;
  s.YIL = 2;
  ASSERT_EQ(db.add(s), 0);
  schema::Fborc b;
  b.SIC_NUM = 10;
  b.BOR_KOD = 1;
  b.BAS_TAR = QDate(1993, 1, 1);
  b.GUN = 20;
  b.AY = 11;
  ASSERT_EQ(db.add(b), 0);
  schema::Fizin i;
  i.SIC_NUM = 10;
  i.BAS_TAR = QDate(2001, 3, 1);
  i.BIT_TAR = QDate(2001, 7, 15);
  i.IZI_KOD = 6;
  ASSERT_EQ(db.add(i), 0);
  i.BAS_TAR = QDate(2002, 3, 1);
  i.IZI_KOD = 1;  // paid leave: not counted
  ASSERT_EQ(db.add(i), 0);
  schema::Fist g;
  g.SIC_NUM = 10;
  g.BAS_TAR = QDate(1999, 1, 1);
  g.GUN = 12;
  g.AY = 1;
  ASSERT_EQ(db.add(g), 0);
  schema::Fask a;
  a.SIC_NUM = 10;
  a.ASK_KOD = 2;
  a.BAS_TAR = QDate(1993, 1, 1);
  a.BIT_TAR = QDate(1994, 6, 1);
  ASSERT_EQ(db.add(a), 0);
  schema::Kodlar k;
  k.PKOD = 1;
  k.KOD1 = 96;
  k.KOD2 = 7;
  k.MANA2 = "06 07";
  ASSERT_EQ(db.add(k), 0);
}

TEST(ServiceTotalsFromRegisters, ReadEveryRegisterIntoTheArithmetic) {
  TestDb t;
  fixture(t.db());
  const QDate today(2026, 12, 16);
  // Starts at -1 so that a 0 afterwards shows that the reader itself reported success.
  int code = -1;
  frame::PersonPeriods p = frame::read_person_periods(t.db(), 10, &code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(p.cadre);
  EXPECT_EQ(p.cadre->mem_tar, QDate(1995, 9, 1));
  EXPECT_EQ(p.cadre->sig_gun, 10);
  ASSERT_EQ(p.insurance.size(), 1u);
  EXPECT_EQ(p.insurance[0].g75, 400);
  EXPECT_EQ(p.insurance[0].y18, 20);
  ASSERT_EQ(p.debts.size(), 1u);
  EXPECT_EQ(p.debts[0].ay, 11);
  // Both leaves are read, the paid one too. Leaving out the paid one is up to the arithmetic, as
  // the 4 months below show.
  EXPECT_EQ(p.leaves.size(), 2u);
  ASSERT_EQ(p.gaps.size(), 1u);
  EXPECT_EQ(p.gaps[0].gun, 12);
  ASSERT_TRUE(p.military);
  EXPECT_EQ(p.military->bit_tar, QDate(1994, 6, 1));
  EXPECT_EQ(frame::excluded_military_codes(t.db()), "06 07");

  frame::ServiceTotals one = frame::service_totals(t.db(), 10, today);
  EXPECT_EQ(one, frame::combined_service_totals(p, "06 07", today));
  // Unpaid leave 01.03.2001-15.07.2001 is 4 months 14 days; the paid row is not counted.
  EXPECT_EQ(one.UCR_AY, 4);
  // 1 March to 1 July makes the 4 months and 1 July to 15 July the 14 days, so the end date itself
  // is not counted.
  EXPECT_EQ(one.UCR_GUN, 14);
  EXPECT_EQ(one.SSK_OZE_GTOP, 700);
  EXPECT_GT(one.XKHA_GTOP, 0);

  // Everybody at once gives what one person at a time gives.
  auto all = frame::read_all_periods(t.db(), &code);
  ASSERT_EQ(code, 0);
  // Checked before the lookups with [], which would quietly add an empty entry for a missing
  // person.
  ASSERT_EQ(all.size(), 2u);
  for (qint64 sic : {10, 11})
    EXPECT_EQ(frame::combined_service_totals(all[sic], "06 07", today), frame::service_totals(t.db(), sic, today)) << sic;
  EXPECT_FALSE(all[11].cadre);
  EXPECT_EQ(frame::service_totals(t.db(), 11, today).BAG_YIL, 2);
}

// Rows stored in no order of persons, one person's rows apart from each other: everybody at
// once still gives each person exactly their own rows.
TEST(ServiceTotalsFromRegisters, EverybodyAtOnceWhateverTheOrderOfTheRows) {
  TestDb t;
  db::Database& db = t.db();
  struct Leave { qint64 sic; int year; int kind; };
  const Leave leaves[] = {{50, 2001, 6}, {20, 2002, 6}, {40, 2003, 1}, {20, 2004, 6}, {10, 2005, 6},
                          {30, 2006, 6}, {60, 2007, 6}, {10, 2008, 1}, {20, 2009, 6}};
  for (const Leave& l : leaves) {
    schema::Fizin i;
    i.SIC_NUM = l.sic;
    i.BAS_TAR = QDate(l.year, 1, 1);
    i.BIT_TAR = QDate(l.year, 3, 10);
    i.IZI_KOD = l.kind;
    ASSERT_EQ(db.add(i), 0);
  }
  // Person 70 has a cadre row but no leave, 10 and 40 have both, and 20, 30, 50 and 60 have leaves
  // only. Everybody's list must therefore be the union of the registers, not the persons of one of
  // them.
  for (qint64 sic : {40, 10, 70}) {
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.MEM_TAR = QDate(1990, 1, 1);
    ASSERT_EQ(db.add(c), 0);
  }
  const QDate today(2026, 12, 16);
  int code = -1;
  auto all = frame::read_all_periods(db, &code);
  ASSERT_EQ(code, 0);
  std::vector<qint64> persons;
  // The keys are not sorted before the comparison, so ascending order of persons is checked as
  // well.
  for (const auto& [sic, p] : all) persons.push_back(sic);
  EXPECT_EQ(persons, (std::vector<qint64>{10, 20, 30, 40, 50, 60, 70}));
  auto years = [](const frame::PersonPeriods& p) {
    std::vector<int> y;
    for (const auto& l : p.leaves) y.push_back(l.bas_tar.year());
    // The order of one person's leaves is not part of the check, so the years are sorted before
    // they are compared.
    std::sort(y.begin(), y.end());
    return y;
  };
  EXPECT_EQ(years(all[20]), (std::vector<int>{2002, 2004, 2009}));
  for (const auto& [sic, p] : all) {
    const frame::PersonPeriods one = frame::read_person_periods(db, sic);
    EXPECT_EQ(years(p), years(one)) << sic;
    EXPECT_EQ(p.cadre.has_value(), one.cadre.has_value()) << sic;
    EXPECT_EQ(frame::combined_service_totals(p, QString(), today), frame::combined_service_totals(one, QString(), today))
        << sic;
  }
  EXPECT_EQ(all[20].leaves.size(), 3u);
  // 1 January to 10 March is 2 months 9 days. Three of them make 6 months 27 days, and the days do
  // not fill another month.
  EXPECT_EQ(frame::combined_service_totals(all[20], QString(), today).UCR_AY, 6);  // three leaves of 2 months 9 days

  // A chosen set of persons: their own rows only, a number without rows absent, and one
  // query per register whatever the set's size.
  struct Chosen {
    std::vector<qint64> asked, found;
  } sets[] = {{{40}, {40}}, {{70, 20, 99, 10}, {10, 20, 70}}, {{}, {}}};
  for (const Chosen& c : sets) {
    std::map<qint64, frame::PersonPeriods> some;
    const qint64 sent = testing_support::statements_of(db, [&] { some = frame::read_periods_of(db, c.asked, &code); });
    ASSERT_EQ(code, 0);
    // An empty set must send nothing at all. Otherwise the limit is the same for one person and
    // for four, so a query per person would break it as the set grows.
    EXPECT_LE(sent, c.asked.empty() ? 0 : t.postgres() ? 12 : 6) << c.asked.size();
    std::vector<qint64> found;
    for (const auto& [sic, p] : some) {
      found.push_back(sic);
      // Looking up sic in all cannot hide a wrong person: an extra one would fail the comparison
      // of found below.
      EXPECT_EQ(years(p), years(all[sic])) << sic;
      EXPECT_EQ(p.cadre.has_value(), all[sic].cadre.has_value()) << sic;
    }
    EXPECT_EQ(found, c.found);
  }
}

}  // namespace
