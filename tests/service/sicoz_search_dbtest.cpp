/*
 * Runs the searches over service records against a small seeded staff and compares the person
 * numbers they list. ServiceChecks seeds persons who trip the checks and, above 99999, persons the
 * numbered checks must pass over; ServiceRowSearch adds rows for searches by reason, workplace and
 * date. The search values start from search(), while the user's unit limits sit in state, which a
 * test changes before the call. Expected lists name the seeded persons outright, so a person added
 * in a SetUp can alter several of them. The last test drives the searches through the browse
 * window.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "service/sicoz.h"
#include "service/sicoz_search.h"
#include "tests/support/ui_driver.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"

using namespace testing_support;

namespace {

const QDate entry(2000, 1, 1);
const QDate today(2026, 6, 1);

// One person per case; every number the checks must not touch is above 99999.
class ServiceChecks : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    staff(101);                                          // no rows
    staff(102), row(102, entry, QDate(2026, 3, 1)), row(102, QDate(2026, 3, 2), {});  // in order
    staff(103), row(103, entry.addDays(10), {});         // first row not at entry
    // 2001-06-01 is 517 days after entry (366 + 151), so options 3 and 4 both list 104; the ten
    // days of 103 trip only option 3.
    staff(104), row(104, QDate(2001, 6, 1), {});         // first row a year and more late
    staff(105, 5, {}), row(105, QDate(2003, 1, 1), {});  // no entry date
    // Option 5 looks at the last row that has an end date: here 2010-01-01, although an open row
    // follows.
    staff(106), row(106, entry, QDate(2010, 1, 1)), row(106, QDate(2010, 1, 2), {});  // old end date
    staff(107), row(107, entry, QDate(2005, 1, 1)), row(107, QDate(2005, 1, 2), QDate(2026, 5, 1));  // closed
    staff(108), row(108, entry, {}, 0);                  // no title code
    add_person(109, "10900000000", "ESKİ", "Kişi");
    add_cadre(109, 5, 5, 50, false);
    row(109, entry, {}, 0);                              // a leaver without title code
    staff(111, 7);                                       // another unit, no rows
    // Person 100001 would trip options 3 to 7 and 100002 option 2, so losing the upper limit of
    // 99999 would show in each of those lists.
    staff(100001), row(100001, QDate(2001, 6, 1), QDate(2001, 7, 1), 0);
    staff(100002);
  }
  // The main unit goes into both KAD_ANA and GOR_ANA. Passing {} for mem stores no entry date,
  // which options 3 and 4 report as well once the person has a row.
  void staff(qint64 sic, int ana = 5, QDate mem = entry) {
    add_person(sic, QString::number(sic).rightJustified(11, '0'), "AD", "Soyad");
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = ana;
    c.GOR_ANA = ana;
    c.MEM_TAR = mem;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // Passing {} leaves a date empty, so an end of {} is an open period. SATNUM rises with each
  // call: of two rows with one start date, the one added later counts as the last.
  void row(qint64 sic, QDate start, QDate end, int unv = 12345, int reason = 101,
           const QString& yer = "Velmora Üniv.") {
    schema::Sicoz r;
    r.SIC_NUM = sic;
    r.BAS_TAR = start;
    r.BIT_TAR = end;
    r.UNV_KOD = unv;
    r.XSEB_KOD = reason;
    r.ONC_YER = yer;
    r.SATNUM = ++satnum_;
    ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString();
  }
  static std::vector<qint64> numbers(const service::ServiceSearchResult& r) {
    std::vector<qint64> out;
    for (const auto& x : r.rows) out.push_back(x.row.value("SIC_NUM").toLongLong());
    return out;
  }
  service::ServiceSearch search() {
    service::ServiceSearch s;
    s.today = today;
    s.from = today.addDays(-365);
    s.to = today;
    return s;
  }
  qint64 satnum_ = 0;
};

TEST_F(ServiceChecks, EachCheckListsExactlyItsPersons) {
  // Options 2 and 3 end with the closing message, the others with an empty one. The leaver 109
  // appears only under option 6, which covers people who have left too.
  const struct {
    int option;
    std::vector<qint64> listed;
    bool closing;
  } cases[] = {
      {2, {101, 111}, true},
      {3, {103, 104, 105}, true},
      {4, {104, 105}, false},
      {5, {106}, false},
      {6, {108, 109}, false},
      {7, {107}, false},
  };
  for (const auto& c : cases) {
    const auto r = service::run_service_search(t.db(), service::sicoz_table(), state, search(), c.option);
    EXPECT_EQ(r.code, 0) << c.option;
    EXPECT_EQ(numbers(r), c.listed) << "option " << c.option;
    EXPECT_EQ(r.closing, c.closing ? service::search_finished : QString()) << c.option;
  }
}

TEST_F(ServiceChecks, TheLastRowIsTheLatestStartThenTheHighestRowNumber) {
  // Two rows of one start date: the later numbered one, with an old end, is the last.
  staff(112), row(112, entry, QDate(2010, 1, 1)), row(112, QDate(2015, 1, 1), QDate(2026, 4, 1)),
      row(112, QDate(2015, 1, 1), QDate(2012, 1, 1));
  // A row without a start date comes before every dated one.
  staff(113), row(113, {}, QDate(2011, 1, 1)), row(113, entry, QDate(2026, 5, 15));
  // Person 112 is under option 5 because the row numbered last ended in 2012; its twin ended on
  // 2026-04-01 and would have passed. Person 113 trips option 3 through the undated row, which
  // counts as first, and option 7 through the row closed on 2026-05-15, which counts as last.
  const struct {
    int option;
    std::vector<qint64> listed;
  } cases[] = {{3, {103, 104, 105, 113}}, {5, {106, 112}}, {7, {107, 112, 113}}};
  for (const auto& c : cases)
    EXPECT_EQ(numbers(service::run_service_search(t.db(), service::sicoz_table(), state, search(), c.option)), c.listed)
        << "option " << c.option;
}

TEST_F(ServiceChecks, ChecksCarryTheirTextsAndMarks) {
  auto r = service::list_first_row_late_after_entry(t.db(), service::sicoz_table(), state, search());
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[0].row.value("XSEBEP").toString(), "Mem.Tar.:01/01/2000 Fark > 365 gün");
  EXPECT_EQ(r.rows[0].row.value("BAS_TAR").toDate(), QDate(2001, 6, 1));
  EXPECT_EQ(r.rows[1].row.value("XSEBEP").toString(), "Mem.Tar.: Fark > 365 gün") << "no entry date";
  EXPECT_EQ(r.rows[0].row.value("SATNUM").toLongLong(), 0) << "only what the check names";

  r = service::list_staff_with_old_end_date(t.db(), service::sicoz_table(), state, search());
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(r.rows[0].row.value("BIT_TAR").toDate(), QDate(2010, 1, 1));
  EXPECT_EQ(r.rows[0].row.value("XSEBEP").toString(), "01/06/2026 - 01/01/2010 Fark > 365 gün");
  // last_examined is the last person looked at, not the last one listed: the only hit here is 106.
  EXPECT_EQ(r.last_examined, 111) << "the last active person up to 99999";

  r = service::list_rows_without_title_code(t.db(), service::sicoz_table(), state, search());
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[1].ST, "*") << "the leaver";
  auto working = search();
  working.working_only = true;
  EXPECT_EQ(numbers(service::list_rows_without_title_code(t.db(), service::sicoz_table(), state, working)),
            (std::vector<qint64>{108}));

  r = service::list_staff_with_closed_last_period(t.db(), service::sicoz_table(), state, search());
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(r.rows[0].row.value("BAS_TAR").toDate(), QDate(2005, 1, 2)) << "the whole last row";
  EXPECT_EQ(r.rows[0].row.value("BIT_TAR").toDate(), QDate(2026, 5, 1));
}

TEST_F(ServiceChecks, AUserOfOneUnitSeesOnlyItsStaff) {
  state.user_main_unit = 5;
  state.user_sub_unit = 1;
  EXPECT_EQ(numbers(service::list_staff_without_service_rows(t.db(), service::sicoz_table(), state, search())),
            (std::vector<qint64>{101}));
  state.user_main_unit = 7;
  EXPECT_EQ(numbers(service::list_staff_without_service_rows(t.db(), service::sicoz_table(), state, search())),
            (std::vector<qint64>{111}));
  EXPECT_TRUE(numbers(service::list_staff_with_old_end_date(t.db(), service::sicoz_table(), state, search())).empty());
  state.user_main_unit = 5;
  EXPECT_EQ(service::list_staff_with_old_end_date(t.db(), service::sicoz_table(), state, search()).last_examined, 108)
      << "the last of the unit's staff";
}

TEST_F(ServiceChecks, EachCheckIsOneStatement) {
  for (int option = 2; option <= 7; ++option)
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
      service::run_service_search(t.db(), service::sicoz_table(), state, search(), option);
    })) << option;
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { service::list_staff_by_reason_codes(t.db(), state, search()); }));
  auto place = search();
  place.workplace = "Velmora";
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
    // The seeded rows with the default workplace are two each for 102, 106 and 107 and one each
    // for 103, 104, 105, 108, 109 and 100001, 12 in all. This search therefore takes in the leaver
    // 109 and a number above 99999.
    EXPECT_EQ(service::list_service_rows(t.db(), service::sicoz_table(), state, place).rows.size(), 12u);
  }));
}

TEST_F(ServiceChecks, TheOldRecordTakesTheSameSearchesWithoutTheUnitRule) {
  auto old = [&](qint64 sic, QDate start, const QString& yer, int unv) {
    schema::Fonc f;
    f.SIC_NUM = sic;
    f.BAS_TAR = start;
    f.ONC_YER = yer;
    f.UNV_KOD = unv;
    f.SEB_KOD = 40;
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  };
  old(103, entry, "Rektörlük Yapı", 0);
  old(104, QDate(2001, 6, 1), "Eski Rektörlük", 5);
  old(100001, entry, "Rektörlük B", 0);
  state.user_main_unit = 7;  // no unit rule for the old record
  const auto& fonc = service::fonc_table();
  auto s = search();
  s.workplace = "Rektörlük";
  // Of the three old rows, 104 has the word only at the end and 100001 is above the limit, which
  // leaves 103.
  EXPECT_EQ(numbers(service::list_service_rows(t.db(), fonc, state, s)), (std::vector<qint64>{103}))
      << "the text at the start, numbers up to 99999";
  // Only rows of the old table count here: 103 and 104 have one, while the others are listed
  // whatever they have in the newer table. The leaver 109 is left out.
  EXPECT_EQ(numbers(service::list_staff_without_service_rows(t.db(), fonc, state, search())),
            (std::vector<qint64>{101, 102, 105, 106, 107, 108, 111}));
  const auto first = service::list_first_row_not_at_entry_date(t.db(), fonc, state, search());
  ASSERT_EQ(numbers(first), (std::vector<qint64>{104}));
  EXPECT_EQ(first.rows[0].row.value("SEBEP").toString(), "Mem.Tar.:01/01/2000");
  EXPECT_EQ(numbers(service::list_rows_without_title_code(t.db(), fonc, state, search())), (std::vector<qint64>{103}));
}

// ---------------------------------------------------------------- the row search

class ServiceRowSearch : public ServiceChecks {
 protected:
  void SetUp() override {
    ServiceChecks::SetUp();
    // The two workplaces of 120 differ in "%50" against "150", so a percent sign taken as a
    // wildcard would match both.
    staff(120), row(120, QDate(2025, 6, 1), QDate(2025, 8, 1), 1, 202, "Rektörlük %50 Birim");
    row(120, QDate(2025, 9, 1), {}, 1, 101, "Rektörlük 150 Birim");
    staff(121, 7), row(121, QDate(2024, 1, 1), QDate(2024, 2, 1), 1, 202, "Başka Rektörlük");
  }
};

TEST_F(ServiceRowSearch, TheLaterChoiceWinsAndTheUnitRuleHolds) {
  auto s = search();
  s.sic_num = 120;
  auto r = service::list_service_rows(t.db(), service::sicoz_table(), state, s);
  EXPECT_EQ(numbers(r), (std::vector<qint64>{120, 120}));
  EXPECT_TRUE(r.closing.isEmpty()) << "a person's rows end without the message";
  EXPECT_TRUE(r.rows[0].date_styles);
  EXPECT_EQ(r.rows[0].AD_SOY(), "Ad Soyad");

  // sic_num is still 120 here. The reason, once set, takes the place of the person filter, so 121
  // comes in.
  s.reason = 202;
  s.reason_text = "Atama";
  r = service::list_service_rows(t.db(), service::sicoz_table(), state, s);
  EXPECT_EQ(numbers(r), (std::vector<qint64>{120, 121})) << "the reason over all staff";
  EXPECT_EQ(r.closing, service::search_finished);

  state.user_main_unit = 5;
  EXPECT_EQ(numbers(service::list_service_rows(t.db(), service::sicoz_table(), state, s)),
            (std::vector<qint64>{120}));
}

TEST_F(ServiceRowSearch, TheWorkplaceTextMatchesItselfAnywhere) {
  // The text is searched for as typed and anywhere in the workplace, so "Başka Rektörlük" matches
  // by its second word. "_" finds nothing, since no workplace contains one. Code 0 shows that the
  // text with the quote did not break the statement.
  const struct {
    const char* text;
    std::vector<qint64> listed;
  } cases[] = {
      {"%50", {120}},           // the percent sign is no wildcard
      {"50", {120, 120}},
      {"Rektörlük", {120, 120, 121}},
      {"_", {}},
      {"' OR 1=1 --", {}},
  };
  for (const auto& c : cases) {
    auto s = search();
    s.workplace = QString::fromUtf8(c.text);
    const auto r = service::list_service_rows(t.db(), service::sicoz_table(), state, s);
    EXPECT_EQ(r.code, 0) << c.text;
    EXPECT_EQ(numbers(r), c.listed) << c.text;
    EXPECT_EQ(r.closing, service::search_finished);
  }
}

TEST_F(ServiceRowSearch, TheDateRangeKeepsDatesStrictlyInside) {
  auto s = search();
  s.sic_num = 120;
  s.use_dates = true;
  // One date strictly inside is enough. The row from 2025-06-01 to 2025-08-01 starts on the bound
  // of the first range, but its end lies inside, so it is listed; in the second range both dates
  // sit on the bounds and it drops out. The open row is judged by its start, 2025-09-01.
  const struct {
    QDate from, to;
    std::vector<QDate> starts;
  } cases[] = {
      {QDate(2025, 6, 1), QDate(2025, 12, 1), {QDate(2025, 6, 1), QDate(2025, 9, 1)}},  // the end inside
      {QDate(2025, 6, 1), QDate(2025, 8, 1), {}},                       // both dates on the bounds
      {QDate(2025, 8, 15), QDate(2025, 12, 1), {QDate(2025, 9, 1)}},
  };
  for (const auto& c : cases) {
    s.from = c.from;
    s.to = c.to;
    std::vector<QDate> got;
    for (const auto& r : service::list_service_rows(t.db(), service::sicoz_table(), state, s).rows)
      got.push_back(r.row.value("BAS_TAR").toDate());
    EXPECT_EQ(got, c.starts) << c.from.toString().toStdString();
  }
}

TEST_F(ServiceRowSearch, TheCheckButtonMarksByTheLastRow) {
  staff(130, 5, QDate(2026, 3, 1)), row(130, QDate(2026, 3, 1), {});  // entered after the range start
  staff(131), row(131, entry, QDate(2001, 1, 1), 1, 77), row(131, QDate(2001, 1, 2), {});
  const auto r = service::list_staff_by_reason_codes(t.db(), state, search());
  std::vector<qint64> all;
  for (const auto& x : r.rows) all.push_back(x.row.value("SIC_NUM").toLongLong());
  // Each person appears once, even 120 with its two rows. Numbers above 99999 are in, the leaver
  // 109 is out, and so is 130, whose entry on 2026-03-01 falls after the range start, 2025-06-01.
  EXPECT_EQ(all, (std::vector<qint64>{101, 102, 103, 104, 105, 106, 107, 108, 111, 120, 121, 131, 100001, 100002}));
  for (const auto& x : r.rows) {
    const qint64 n = x.row.value("SIC_NUM").toLongLong();
    // 131 is the one person here with a row of reason 77; the row listed for it is still its last
    // one, which has reason 101.
    EXPECT_EQ(x.ST, n == 131 ? "X" : "") << n;
    if (n == 131) EXPECT_EQ(x.row.value("BAS_TAR").toDate(), QDate(2001, 1, 2)) << "the last row";
    if (n == 101) {
      EXPECT_EQ(x.AD_SOY(), "Ad Soyad") << "a working person without rows: number and name";
      EXPECT_FALSE(x.row.value("BAS_TAR").toDate().isValid());
    }
  }
}

TEST_F(ServiceRowSearch, OnlyTheNamedUsersSeeTheCheckButton) {
  // The setting is a list of names parted by commas, and the space after a comma is ignored. A
  // name has to match whole, so "memurx" does not admit memur, and an empty setting admits nobody.
  const struct {
    const char* setting;
    bool sees;
  } cases[] = {{"", false}, {"ahmet", false}, {"ahmet, memur", true}, {"memur", true}, {"memurx", false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(sys::set_setting("personel/service_check_users", c.setting));
    EXPECT_EQ(service::may_run_reason_check(state), c.sees) << c.setting;
  }
}

TEST_F(ServiceRowSearch, TheBrowseRunsTheChecksAndAppendsTheCheckButtonsRows) {
  ASSERT_TRUE(sys::set_setting("personel/service_check_users", "memur"));
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  on_next_dialog([&](QDialog* d) {
    // The cast is unchecked, so it relies on service::sicoz opening a PersonRegisterScreen as the
    // next dialog.
    auto* s = static_cast<person::PersonRegisterScreen*>(d);
    child<QRadioButton>(s, "SECENEK2")->click();
    press(s, "BBUL");
    std::vector<qint64> listed;
    for (const auto& r : person::shown_rows(*s)) listed.push_back(r.value("SIC_NUM").toLongLong());
    EXPECT_EQ(listed, (std::vector<qint64>{101, 111}));
    EXPECT_EQ(prompts.texts(), QStringList{service::search_finished});
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "2");
    auto* check = child<QPushButton>(s, "BKONTROL");
    ASSERT_TRUE(check && check->isVisible());
    press(s, "BKONTROL");
    press(s, "BKONTROL");
    const size_t working = service::list_staff_by_reason_codes(t.db(), state, search()).rows.size();
    EXPECT_EQ(person::shown_rows(*s).size(), 2 + 2 * working) << "appended, never emptied";
    screenshot(s, "sicoz_checks.png");
    child<QRadioButton>(s, "SECENEK5")->click();
    press(s, "BBUL");
    // The hit of option 5 is 106, but the examined staff run on to 121, the last active person not
    // above 99999.
    EXPECT_EQ(s->sic_num(), 121) << "the selector holds the last person examined";
    d->reject();
  });
  service::sicoz(ctx, 0);
}

}  // namespace
