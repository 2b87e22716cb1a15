/*
 * Checks the list that derives each person's additional indicator and marks where it differs from
 * the recorded one. The derived value comes from title, degree, education class and time in the
 * title, with an indicator table and some fixed cases. The tests compare the in-memory result with
 * expected values and with the per-person lookups, then cover the filters, the number of
 * statements, the education sheet and the window. SetUp stores codes, titles and table rows before
 * it loads the code lists; each test adds its own people and schools.
 */
#include <gtest/gtest.h>

#include "frame/lookups.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/ui_driver.h"
#include <QCheckBox>
#include <QPushButton>
#include "service/ekgoshes.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"

using namespace testing_support;

namespace {

// A fixed day handed to the check, so that the limit on days in the title does not move with the
// clock. The window takes no such day, and its test counts from the current date.
const QDate today(2026, 12, 17);

class Ekgoshes : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(2, 13, "Lisans");
    add_code(2, 17, "Doktora");
    for (auto [code, name] : {std::pair{101, "Profesör"}, {102, "Doçent"}, {103, "Dr. Öğr. Üyesi"}, {50, "Memur"}})
      add_title(code, name);
    // The indicator table: title, degree, year and the three classes; the latest year counts.
    add_indicator(101, 1, 1995, 4800, 5800, 6400);
    // Title 102 has two years on purpose: the expected 3100 and 4100 come from 2006, while 1995
    // would give 3000 and 4000.
    add_indicator(102, 1, 1995, 3000, 3600, 4000);
    add_indicator(102, 1, 2006, 3100, 3700, 4100);
    add_indicator(103, 1, 2006, 2200, 2900, 3600);
    add_indicator(50, 3, 2006, 0, 1100, 2200);
    load_lists();
  }
  void add_indicator(int title, int degree, int year, double e1, double e2, double e3) {
    schema::Pekgos p;
    p.KAD_UNV = title;
    p.DER = degree;
    p.YIL = year;
    p.EKGOS1 = e1;
    p.EKGOS2 = e2;
    p.EKGOS3 = e3;
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  }
  void add_staff(qint64 sic, int title, int unit, int degree, double recorded, QDate title_date = {}, int status = 1) {
    add_person(sic, QString::number(10000000000LL + sic), "Ada", "Er");
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = status;
    // Duty and cadre get the same title and unit, so no expectation here depends on which of the
    // two is read.
    c.KAD_UNV = c.GOR_UNV = title;
    c.KAD_ANA = c.GOR_ANA = unit;
    c.ODE_DER = degree;
    c.KHA_GOS = recorded;
    c.UNV_TAR = title_date;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  void add_school(qint64 sic, QDate end, int level, int klass, int dkkt = 0, int entitlement = 0) {
    schema::Fegi e;
    e.SIC_NUM = sic;
    e.BIT_TAR = end;
    e.EGI_KOD = level;
    e.EKGS = klass;
    e.DKKT = dkkt;
    e.UNV_HAK = entitlement;
    e.OKU_ADI = "Okul " + QString::number(sic);
    ASSERT_EQ(t->add(e), 0);
  }
  // The widest filter, except that the status keeps its default, which lets through status 1 and
  // not 2.
  service::IndicatorFilter everybody() const {
    service::IndicatorFilter f;
    f.title_from = 1, f.title_to = 9999, f.unit_from = 1, f.unit_to = 99;
    f.recorded_only = false;
    return f;
  }
  // Keys the entries by number for easy access, so the tests that use it see neither the order of
  // the list nor a repeated person.
  std::map<qint64, service::IndicatorEntry> check(const service::IndicatorFilter& f) {
    std::map<qint64, service::IndicatorEntry> out;
    for (auto& e : service::check_additional_indicators(t.db(), state.code_lists.get(), f, today)) out[e.SIC_NUM] = e;
    return out;
  }
};

TEST_F(Ekgoshes, DerivesTheIndicatorByTheTableAndTheFixedCases) {
  // 1461 days is 4 * 365 + 1. Up to and including that day the class 2 value of 5800 holds;
  // persons 1 and 2 differ only in this one day.
  add_staff(1, 101, 5, 1, 5800, today.addDays(-1461));  // exactly 1461 days: the table's value
  add_school(1, QDate(1990, 6, 30), 13, 2);
  add_staff(2, 101, 5, 1, 5800, today.addDays(-1462));  // one day more: 6400
  add_school(2, QDate(1990, 6, 30), 13, 2);
  // The class 3 value of title 103 would be 3600. The later row of level 17 brings 4800 instead,
  // and its own class 0 is what the entry shows.
  add_staff(3, 103, 5, 1, 0);  // level 17 last: 4800
  add_school(3, QDate(1990, 6, 30), 13, 3);
  add_school(3, QDate(2001, 6, 30), 17, 0);
  add_staff(4, 103, 5, 1, 3600);  // the only class row has DKKT 1: class 0
  add_school(4, QDate(1990, 6, 30), 13, 3, 1);
  // Entitlement 102 with class 3 and degree 1 gives 4100; the cadre title 103 would give 3600.
  add_staff(5, 103, 5, 1, 4100);  // the entitlement's table, not the cadre title's
  add_school(5, QDate(1990, 6, 30), 13, 3, 0, 102);
  add_staff(6, 103, 5, 1, 0);  // no education at all: never 4800
  add_staff(7, 50, 5, 3, 1100);
  add_school(7, QDate(1990, 6, 30), 13, 2);
  struct Case {
    qint64 sic;
    double derived;
    const char* mark;
    // The mark is X when derived and recorded values differ and a blank when they agree, also when
    // both are 0 as for person 6. The style is the education class in use, and 0 if there is none.
    int style;
  } cases[] = {{1, 5800, " ", 2}, {2, 6400, "X", 2}, {3, 4800, "X", 0}, {4, 0, "X", 0},
               {5, 4100, " ", 3}, {6, 0, " ", 0},    {7, 1100, " ", 2}};
  auto got = check(everybody());
  ASSERT_EQ(got.size(), std::size(cases));
  for (const auto& c : cases) {
    const auto& e = got[c.sic];
    EXPECT_EQ(e.KHA_GOS2, c.derived) << c.sic;
    EXPECT_EQ(e.DURUM, c.mark) << c.sic;
    EXPECT_EQ(e.STY1, c.style) << c.sic;
  }
  EXPECT_EQ(got[3].EGI_KOD, 17) << "the last row in graduation order shows";
  EXPECT_EQ(got[3].MANA, "Doktora");
  EXPECT_EQ(got[4].OKU_ADI, "") << "a row with DKKT 1 is not shown";
  EXPECT_EQ(got[1].UNV_ADI, "Profesör");
  // The rules in memory are those of the per-person lookups.
  frame::Lookups lookups(t.db());
  // Both ways must agree: person 5 by the entitlement of the last title, 4100, and person 1 by the
  // cadre title, 5800.
  EXPECT_EQ(lookups.additional_indicator(lookups.last_title_entitlement(5), 1, 3), got[5].KHA_GOS2);
  EXPECT_EQ(lookups.additional_indicator(101, 1, 2), got[1].KHA_GOS2);
}

TEST_F(Ekgoshes, TheFiltersAndTheirInclusiveBounds) {
  add_staff(11, 101, 4, 1, 4800);
  add_staff(12, 102, 5, 1, 3000);
  add_staff(13, 103, 6, 1, 0);
  add_staff(14, 103, 5, 1, 2200, {}, 2);  // another status
  auto numbers = [&](const service::IndicatorFilter& f) {
    std::vector<qint64> out;
    for (const auto& [sic, e] : check(f)) out.push_back(sic);
    return out;
  };
  service::IndicatorFilter f = everybody();
  EXPECT_EQ(numbers(f), (std::vector<qint64>{11, 12, 13}));
  f.unit_from = f.unit_to = 5;
  EXPECT_EQ(numbers(f), (std::vector<qint64>{12}));
  f = everybody();
  f.title_from = 102, f.title_to = 103;
  EXPECT_EQ(numbers(f), (std::vector<qint64>{12, 13}));
  f = everybody();
  // Person 13 has a recorded 0 and drops out; with status 2 set as well, just person 14 with 2200
  // is left.
  f.recorded_only = true;  // a recorded 0 is left out whatever is derived
  EXPECT_EQ(numbers(f), (std::vector<qint64>{11, 12}));
  f.status = 2;
  EXPECT_EQ(numbers(f), (std::vector<qint64>{14}));
  // A number passes over the other filters.
  f.sic_num = 13;
  f.recorded_only = false;
  f.unit_from = f.unit_to = 1;
  EXPECT_EQ(numbers(f), (std::vector<qint64>{13}));
}

TEST_F(Ekgoshes, OneListTakesThreeStatements) {
  // Twenty people with two schools each: the allowance of three statements would be passed at once
  // if the check asked the database person by person.
  for (qint64 sic = 20; sic < 40; ++sic) {
    add_staff(sic, 102, 5, 1, 3100);
    add_school(sic, QDate(1990, 6, 30), 13, 1);
    add_school(sic, QDate(1995, 6, 30), 17, 3);
  }
  std::vector<service::IndicatorEntry> got;
  EXPECT_TRUE(sends_at_most(t.db(), 3, 6, [&] {
    got = service::check_additional_indicators(t.db(), state.code_lists.get(), everybody(), today);
  }));
  EXPECT_EQ(got.size(), 20u);
}

TEST_F(Ekgoshes, TheEducationSheetHoldsTheListedEntries) {
  add_staff(1, 101, 5, 1, 5800);
  add_school(1, QDate(1990, 6, 30), 13, 2);
  // No school for this person, who must still get a row in the sheet with the school cells empty.
  add_staff(2, 102, 5, 1, 3000);
  const auto entries = service::check_additional_indicators(t.db(), state.code_lists.get(), everybody(), today);
  const sheet::Workbook wb = service::education_list_sheet(entries);
  const sheet::Worksheet& ws = wb.sheet();
  EXPECT_EQ(wb.caption(), "PERSONEL EĞİTİM LİSTESİ");
  EXPECT_EQ(ws.value(1, 1).text(), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(ws.value(2, 1).text(), "PERSONEL EĞİTİM LİSTESİ");
  const char* heads[] = {"SİCİL", "UNVANI", "AD-SOYAD", "MEZ-TAR", " ", "OKUL ADI", "FAKÜLTE ADI", "BÖLÜM ADI"};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(ws.value(3, c + 1).text(), QString::fromUtf8(heads[c])) << c;
  // Rows and columns count from 1; two title lines and the headings come first, so people start at
  // row 4.
  EXPECT_EQ(ws.value(4, 1).number(), 1);
  EXPECT_EQ(ws.value(4, 2).text(), "Profesör");
  EXPECT_EQ(ws.value(4, 3).text(), "Ada Er");
  EXPECT_EQ(ws.value(4, 4).text(), "30/6/1990");
  EXPECT_EQ(ws.value(4, 5).text(), "Lisans");
  EXPECT_EQ(ws.value(4, 6).text(), "Okul 1");
  EXPECT_EQ(ws.value(5, 1).number(), 2);
  EXPECT_TRUE(ws.value(5, 6).is_empty() || ws.value(5, 6).text().isEmpty()) << "no education row";
  EXPECT_TRUE(wb.error().isEmpty()) << wb.error().toStdString();
}

TEST_F(Ekgoshes, TheScreenListsMarksAndOpensTheIndicatorTable) {
  add_staff(1, 101, 5, 1, 5800, QDate::currentDate().addDays(-10));
  add_school(1, QDate(1990, 6, 30), 13, 2);
  add_staff(2, 102, 5, 1, 9999);
  add_school(2, QDate(1990, 6, 30), 13, 1);
  add_staff(3, 102, 5, 1, 0);
  load_lists();
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  bool table_opened = false;
  // Set before the window is opened, since ekgoshes returns only after the window has closed and
  // the checks must run while it is open.
  on_next_dialog([&](QDialog* d) {
    auto* list = child<ui::ListBox>(d, "LST");
    // Title 50 is stored last in SetUp but comes first here, so the titles run by code.
    EXPECT_EQ(text_of(d, "UNV1"), "50") << "the first title of the list";
    EXPECT_EQ(text_of(d, "UNV2"), "103");
    type(d, "ANA1", "1");
    type(d, "ANA2", "99");
    press(d, "BBUL");
    // The KHA box is on when the window opens, so person 3 is missing until the box is cleared and
    // BBUL pressed again. BBUL also shows the number of rows as its own text.
    ASSERT_EQ(list->list()->size(), 2) << "the recorded 0 is left out";
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "2");
    child<QCheckBox>(d, "KHA")->setChecked(false);
    press(d, "BBUL");
    ASSERT_EQ(list->list()->size(), 3);
    // Row 1 is person 2: 9999 is recorded, the table gives 3100 for title 102 with class 1, and so
    // the mark is set.
    EXPECT_EQ(list->list()->display_text(1, 6), "X");
    EXPECT_EQ(list->list()->display_text(1, 7), "3100");
    EXPECT_EQ(list->list()->background(0, 7), QColor(225, 225, 255)) << "class 2";
    kept_screenshot(d, "ekgoshes.png");
    list->select_row(0);
    // The handler for the inner window must be in place before BEKGOS is pressed; it closes the
    // table again so that BCIKIS can be reached.
    on_next_dialog([&](QDialog* table) {
      table_opened = table->windowTitle().contains("pekgos");
      table->reject();
    });
    press(d, "BEKGOS");
    press(d, "BCIKIS");
  });
  service::ekgoshes(ctx);
  EXPECT_TRUE(table_opened);
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
}

}  // namespace
