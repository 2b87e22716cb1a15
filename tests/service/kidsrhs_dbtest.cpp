/*
 * Checks the seniority list from database rows to sheet and screen. The fixture writes staff,
 * cadre and register rows; find_seniority_staff then turns a filter and the user's state into
 * entries, and compute_seniority_periods fills the periods of those entries in place for a
 * reference date. The tests compare the results with the per-person calculation, with hand-worked
 * day counts, with cells read back from a saved sheet and with the rows shown in the dialog.
 * Values are addressed by field number throughout.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "frame/service_totals.h"
#include "person/person_list_frame.h"
#include "platform/sheet/reader.h"
#include "service/kidsrhs.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Field numbers start at 1, so names and list columns are read at number - 1. Fields 5 to 56 are
// groups of four (days, months, years, total), which is why these totals all fall on multiples of
// 4.
constexpr int EGT = 8, IGT = 12, KGT = 16, AGT = 40, UGT = 44, YGT = 48, ZGT = 52, SGT = 56;
constexpr int SKDG = 57, O75 = 60;

class Kidsrhs : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(1, 1, "Memur");
    add_title(50, "Memur");
    add_title(120, "Profesör");
    // 21 and 22 of unit 7 with every kind of register row; 23 of unit 7 has
    // none; 24 entered after the reference date; 25 is of unit 8; 26 has status 2.
    for (qint64 sic : {21, 22, 23, 24, 25, 26}) add_person(sic, QString::number(sic) + "000000000", "Ad", "Soyad");
    cadre(21, 7, 50, 1, QDate(1990, 3, 15));
    cadre(22, 7, 120, 1, QDate(2001, 11, 30));
    cadre(23, 7, 50, 1, QDate(2010, 1, 1));
    cadre(24, 7, 50, 1, QDate(2030, 1, 1));
    cadre(25, 8, 50, 1, QDate(2005, 5, 5));
    cadre(26, 7, 50, 2, QDate(2005, 5, 5));
    // Both persons get identical register rows, so what separates their totals is the entry date
    // in their cadre rows.
    for (qint64 sic : {21, 22}) {
      // The only insurance row with KIDDKT 1. The expected SKDG is built from it alone: 400 - 30 -
      // 10 = 360.
      insurance(sic, QDate(1985, 1, 1), 1, 400, 30, 10, 0, 1);
      // G75 of 360 days is the source of the expected O75: 75 % of it is 270.
      insurance(sic, QDate(1986, 6, 1), 2, 700, 0, 0, 360, 0);
      insurance(sic, QDate(1987, 1, 1), 3, 200, 0, 0, 0, 0);
      insurance(sic, QDate(1988, 1, 1), 7, 90, 0, 0, 0, 0);
      schema::Fborc b;
      b.SIC_NUM = sic;
      b.BOR_KOD = 1;
      b.BAS_TAR = QDate(1980, 1, 1);
      b.GUN = 10;
      b.AY = 3;
      b.YIL = 1;
      ASSERT_EQ(t->add(b), 0);
      schema::Fist g;
      g.SIC_NUM = sic;
      g.BAS_TAR = QDate(1995, 1, 1);
      g.GUN = 5;
      g.AY = 2;
      ASSERT_EQ(t->add(g), 0);
      schema::Fizin l;
      l.SIC_NUM = sic;
      l.IZI_KOD = 6;
      l.BAS_TAR = QDate(2000, 1, 1);
      l.BIT_TAR = QDate(2000, 4, 11);
      ASSERT_EQ(t->add(l), 0);
      schema::Fask a;
      a.SIC_NUM = sic;
      a.ASK_KOD = 18;
      a.BAS_TAR = QDate(1982, 2, 1);
      a.BIT_TAR = QDate(1983, 8, 1);
      ASSERT_EQ(t->add(a), 0);
    }
    load_lists();
  }
  // The unit goes into both KAD_ANA and GOR_ANA and the title into both KAD_UNV and GOR_UNV, so a
  // search finds the person whichever of the pair it reads. A failed ASSERT leaves only this
  // helper; the set-up goes on with the test already marked as failed.
  void cadre(qint64 sic, int unit, int title, int status, QDate mem_tar) {
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = status;
    c.KAD_ANA = unit;
    c.GOR_ANA = unit;
    c.KAD_UNV = title;
    c.GOR_UNV = title;
    c.MEM_TAR = mem_tar;
    ASSERT_EQ(t->add(c), 0);
  }
  // Splits the day total with a 360-day year and 30-day months, so the parts add up to GUN_TOP
  // again: 400 gives 1 year, 1 month, 10 days, and 700 gives 1 year, 11 months, 10 days.
  void insurance(qint64 sic, QDate from, int kind, int days, int y18, int aogs, int g75, int counts) {
    schema::Fsb f;
    f.SIC_NUM = sic;
    f.BAS_TAR = from;
    f.KUR_KOD = kind;
    f.GUN_TOP = days;
    f.YIL = days / 360;
    f.AY = days % 360 / 30;
    f.GUN = days % 30;
    f.Y18 = y18;
    f.AOGS = aogs;
    f.G75 = g75;
    f.KIDDKT = counts;
    ASSERT_EQ(t->add(f), 0);
  }
  // Status and person number keep the filter's defaults, under which person 26 with status 2 is
  // not listed.
  service::SeniorityFilter all_of(int unit_low, int unit_high) {
    service::SeniorityFilter f;
    f.unit_low = unit_low;
    f.unit_high = unit_high;
    f.title_low = 1;
    f.title_high = 999;
    return f;
  }
  // Finding must come first, because the computation works on the entries it is handed. EXPECT is
  // used since a fatal ASSERT cannot stand in a function that returns a value.
  std::vector<service::SeniorityEntry> computed(const QDate& day, const service::SeniorityFilter& f) {
    auto entries = service::find_seniority_staff(t.db(), state, f);
    EXPECT_EQ(service::compute_seniority_periods(t.db(), entries, day), 0);
    return entries;
  }
  static std::vector<qint64> numbers(const std::vector<service::SeniorityEntry>& e) {
    std::vector<qint64> out;
    for (const auto& x : e) out.push_back(x.SIC_NUM);
    return out;
  }
  const QDate day{2024, 6, 30};
};

TEST_F(Kidsrhs, EveryValueIsThePersonsCombinedTotals) {
  const auto entries = computed(day, all_of(1, 99));
  ASSERT_EQ(numbers(entries), (std::vector<qint64>{21, 22, 23, 24, 25}));
  const QString excluded = frame::excluded_military_codes(t.db());
  for (const auto& e : entries) {
    // The copy keeps the person's own data while set_periods puts in the periods worked out for
    // this one person, so the calculation over the whole list is held against the single one.
    service::SeniorityEntry expected = e;
    service::set_periods(expected, frame::combined_service_totals(frame::read_person_periods(t.db(), e.SIC_NUM),
                                                                  excluded, day));
    EXPECT_EQ(e.periods, expected.periods) << e.SIC_NUM;
  }
  // The rows of 21 reach every category.
  const auto& full = entries.front();
  for (int f : {EGT, IGT, KGT, AGT, UGT, YGT, ZGT, SGT, SKDG, O75})
    EXPECT_NE(full.field(f).toDouble(), 0) << service::seniority_field_names()[size_t(f - 1)];
  EXPECT_EQ(full.field(O75).toDouble(), 270) << "75 % of 360 days";
  EXPECT_EQ(full.field(SKDG).toDouble(), 400 - 30 - 10);
  // A day total splits as years, months and days.
  for (int g = 0; g < 13; ++g) {
    // g = 0 covers fields 5 to 8 and g = 12 covers 53 to 56; fields 57 to 60 lie outside the
    // groups.
    const int at = 5 + 4 * g;
    const double days = full.field(at).toDouble(), months = full.field(at + 1).toDouble(),
                 years = full.field(at + 2).toDouble(), total = full.field(at + 3).toDouble();
    EXPECT_EQ(years * 360 + months * 30 + days, total) << service::seniority_field_names()[size_t(at - 1)];
  }
}

TEST_F(Kidsrhs, WithoutRegisterRowsTheTotalsAreTheGrossPeriod) {
  const auto entries = computed(day, all_of(7, 7));
  // Positions 2 and 3 rely on the list running 21, 22, 23, 24; the SIC_NUM checks stop the test if
  // that order changes.
  const auto& none = entries[2];
  ASSERT_EQ(none.SIC_NUM, 23);
  EXPECT_EQ(none.field(EGT).toDouble(), frame::day_total(frame::date_difference(QDate(2010, 1, 1), day)));
  // Guards against both sides of the comparison above being zero: 2010 to mid-2024 is more than 14
  // years, or 5040 days.
  EXPECT_GT(none.field(EGT).toDouble(), 14 * 360);
  for (int f : {YGT, ZGT, SGT}) EXPECT_EQ(none.field(f), none.field(EGT)) << f;
  const auto& later = entries[3];
  ASSERT_EQ(later.SIC_NUM, 24);
  EXPECT_EQ(later.field(EGT).toDouble(), 0) << "entered after the reference date";
}

TEST_F(Kidsrhs, APastReferenceDateChangesOnlyTheGrossPeriodAndTheTotalsBuiltOnIt) {
  const auto now = computed(day, all_of(7, 7));
  const auto again = computed(day, all_of(7, 7));
  const auto before = computed(QDate(2015, 1, 1), all_of(7, 7));
  ASSERT_EQ(now.size(), before.size());
  for (size_t i = 0; i < now.size(); ++i) {
    EXPECT_EQ(now[i].periods, again[i].periods) << "two runs, same values";
    for (int f = 5; f <= 60; ++f) {
      // Fields 5 to 8 are the gross group; 45 to 56 are the three groups ending in YGT, ZGT and
      // SGT, which include the gross period. Everything else must not depend on the reference
      // date.
      const bool on_gross = (f >= 5 && f <= 8) || (f >= 45 && f <= 56);
      if (!on_gross) EXPECT_EQ(now[i].field(f), before[i].field(f)) << now[i].SIC_NUM << " field " << f;
    }
  }
  // Checked on person 21, who entered in 1990. Person 24 enters in 2030 and has a gross period of
  // 0 on both dates.
  EXPECT_LT(before[0].field(EGT).toDouble(), now[0].field(EGT).toDouble());
}

TEST_F(Kidsrhs, TheSearchKeepsToStatusRangesAndTheUsersUnit) {
  struct Case {
    const char* what;
    service::SeniorityFilter f;
    qint64 unit;
    std::vector<qint64> listed;
  };
  // A person number of 0 means no choice by person; any other number makes the unit and title
  // ranges irrelevant, as the cases with 0 to 0 show.
  auto f = [&](int u1, int u2, int t1, int t2, int status = 1, qint64 sic = 0) {
    service::SeniorityFilter x = all_of(u1, u2);
    x.title_low = t1;
    x.title_high = t2;
    x.status = status;
    x.sic_num = sic;
    return x;
  };
  const Case cases[] = {
      {"one unit", f(7, 7, 1, 999), 99, {21, 22, 23, 24}},
      {"one unit and one title", f(7, 7, 100, 199), 99, {22}},
      {"bounds the wrong way round", f(8, 7, 1, 999), 99, {}},
      {"status 2", f(1, 99, 1, 999, 2), 99, {26}},
      {"one person, whatever the ranges", f(0, 0, 0, 0, 1, 25), 99, {25}},
      {"a user of unit 8 sees unit 8 only", f(1, 99, 1, 999), 8, {25}},
      {"nor another unit's person by number", f(0, 0, 0, 0, 1, 21), 8, {}},
  };
  for (const auto& c : cases) {
    state.user_main_unit = c.unit;
    // Main unit 99 goes with sub unit 2 and sees all units; unit 8 goes with sub unit 0 and is
    // held to its own.
    state.user_sub_unit = c.unit == 99 ? 2 : 0;
    // Starts at -1 so that a 0 proves the search wrote it. Finding nobody, as with the bounds 8 to
    // 7, still counts as success.
    int code = -1;
    EXPECT_EQ(numbers(service::find_seniority_staff(t.db(), state, c.f, &code)), c.listed) << c.what;
    EXPECT_EQ(code, 0) << c.what;
  }
}

TEST_F(Kidsrhs, FindIsOneStatementAndComputingOnePerRegister) {
  std::vector<service::SeniorityEntry> entries;
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { entries = service::find_seniority_staff(t.db(), state, all_of(1, 99)); }));
  ASSERT_EQ(entries.size(), 5u);
  // Six registers and the excluded military codes, whatever the number of staff.
  EXPECT_TRUE(sends_at_most(t.db(), 7, 14, [&] { service::compute_seniority_periods(t.db(), entries, day); }));
}

TEST_F(Kidsrhs, TheSheetHasTheGroupsTheNamesAndTheValuesWithZerosEmpty) {
  const auto entries = computed(day, all_of(7, 7));
  sheet::SaveResult r = service::seniority_sheet(entries, QDate(2024, 7, 1)).save("kidsrhs", output_folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  sheet::ReadResult back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  const sheet::Grid& g = back.grid;
  EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(g.text(2, 1), "KIDEM SÜRESİ LİSTESİ ( 1/7/2024 )");
  EXPECT_EQ(g.text(3, 5), "Brüt Süre");
  EXPECT_EQ(g.text(3, 53), "TOPLAM SİGORTA");
  EXPECT_EQ(g.text(3, 62), "TC-NUM");
  // Column and field number are the same in the sheet, up to 62. Row 3 holds the group headings,
  // row 4 the names, and the entries start at row 5.
  for (int c = 1; c <= 62; ++c) EXPECT_EQ(g.text(4, c), service::seniority_field_names()[size_t(c - 1)]) << c;
  EXPECT_TRUE(g.text(4, 63).isEmpty()) << "MEM_TAR stays out of the sheet";
  ASSERT_EQ(g.row_count(), 4 + int(entries.size()));
  for (size_t i = 0; i < entries.size(); ++i) {
    const int row = 5 + int(i);
    const auto& e = entries[i];
    EXPECT_EQ(g.number(row, 1), double(e.SIC_NUM));
    EXPECT_EQ(g.text(row, 2), e.UNV_ADI);
    EXPECT_FALSE(e.UNV_ADI.isEmpty());
    EXPECT_EQ(g.text(row, 3), "Ad Soyad");
    for (int c = 5; c <= 60; ++c) {
      // A zero must leave the cell without text, not show "0". Person 24 with a gross period of 0
      // reaches this branch at column 8.
      const double v = e.field(c).toDouble();
      if (v == 0) EXPECT_TRUE(g.at(row, c).text().isEmpty() && g.number(row, c) == 0) << row << "/" << c;
      else EXPECT_EQ(g.number(row, c), v) << row << "/" << c;
    }
    EXPECT_EQ(g.text(row, 62), e.TC_NUM);
  }
}

TEST_F(Kidsrhs, FindAndComputeThroughTheButtons) {
  auto ctx = context();
  // The steps are registered before kidsrhs() opens the dialog, and they end with reject() so that
  // the call can return.
  on_next_dialog([&](QDialog* d) {
    auto* s = static_cast<person::PersonListScreen*>(d);
    for (const char* bound : {"ANA1", "ANA2"}) {
      auto* c = child<QComboBox>(d, bound);
      c->addItem("7", 7);  // the faculty list of this fixture is empty
      c->setCurrentIndex(c->count() - 1);
    }
    // The same date as the fixture's day, so the screen's value can be compared with computed()
    // below.
    type(d, "BUGUN", "30.06.2024");
    press(d, "BBUL");
    EXPECT_EQ(s->find_button()->text(), "4");
    ASSERT_EQ(s->size(), 4);
    EXPECT_EQ(s->list()->list()->display_text(0, EGT - 1), "");  // not computed yet
    press(d, "BHESAP");
    const auto rows = s->shown_rows();
    EXPECT_EQ(rows[0].values.value(EGT - 1).toDouble(), computed(day, all_of(7, 7))[0].field(EGT).toDouble());
    kept_screenshot(d, "kidsrhs.png");
    d->reject();
  });
  service::kidsrhs(ctx, 0);
}

}  // namespace
