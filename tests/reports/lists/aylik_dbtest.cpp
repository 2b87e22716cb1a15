// The monthly list over a small university, on both engines: the ranges'
// refusals, the month's dates by the ticked boxes, the leavers of the month,
// the statement budget, the sheet read back and the window's own buttons.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

#include "frame/screen_registry.h"
#include "person/person_list_frame.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reports/lists/aylik.h"
#include "tests/support/person_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

// active() writes an identity row and the active cadre, left() the leaver's record and the leaving
// row. A person may be given to both and is then listed on each side.
class MonthlyList : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(110, "Profesör");
    add_title(250, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 2, 1);
  }
  // The three dates go to KAD_TAR, UNV_TAR and KAD_DER_TAR in this order, one for each tick box of
  // the choice; {} leaves a date empty, so its box does not find the person.
  void active(qint64 sic, const QDate& kad, const QDate& unv, const QDate& der, int ana = 3, int title = 110) {
    add_person(sic, QString::number(10000000000 + sic), "Kişi", "NO" + QString::number(sic));
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.KAD_ANA = ana;
    c.KAD_UNV = title;
    c.KAD_DER = 3;
    c.KAD_TAR = kad;
    c.UNV_TAR = unv;
    c.KAD_DER_TAR = der;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // With record false the Fterk row is left out and the leaving itself stays, the state in which
  // the list reports a number instead of showing a row.
  void left(qint64 sic, const QDate& day, bool record = true, int ana = 3) {
    if (record) {
      schema::Fterk c;
      c.SIC_NUM = sic;
      c.KAD_ANA = ana;
      c.KAD_UNV = 250;
      c.KAD_DER = 7;
      // A cadre date in 1999 lies outside the months asked for, so a leaver gets into the list
      // through the leaving day and not through this date.
      c.KAD_TAR = QDate(1999, 1, 1);
      ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
    }
    add_leaving(sic, day, "Ankara", "Emekli");
  }
  // Boxes and ranges keep the defaults of AylikChoice; the case table relies on them meaning three
  // ticked boxes and no limit on unit or title.
  static AylikChoice march(int year = 2020) {
    AylikChoice c;
    c.month = 3;
    c.year = year;
    return c;
  }
  static std::vector<qint64> numbers_of(const Aylik& a) {
    std::vector<qint64> out;
    for (const AylikRow& r : a.rows) out.push_back(r.SIC_NUM);
    return out;
  }
  const frame::CodeLists* lists() const { return state.code_lists.get(); }
};

TEST(MonthlyRanges, OneBoundZeroOrAReversedRangeIsRefused) {
  struct Case {
    int fak1, fak2, unv1, unv2;
    const char* problem;
  };
  // A range is accepted with both bounds 0, which sets no limit, or with two set bounds that do
  // not fall; 3 to 3 shows that equal bounds pass. An empty text means no problem.
  const Case cases[] = {{0, 0, 0, 0, ""},
                        {3, 3, 110, 250, ""},
                        {0, 5, 0, 0, "Birim aralığı yanlış seçildi...."},
                        {5, 0, 0, 0, "Birim aralığı yanlış seçildi...."},
                        {5, 3, 0, 0, "Birim aralığı yanlış seçildi...."},
                        {0, 0, 110, 0, "Ünvan aralığı yanlış seçildi...."},
                        {0, 0, 250, 110, "Ünvan aralığı yanlış seçildi...."}};
  for (const Case& c : cases) {
    AylikChoice ch;
    ch.fak1 = c.fak1;
    ch.fak2 = c.fak2;
    ch.unv1 = c.unv1;
    ch.unv2 = c.unv2;
    EXPECT_EQ(aylik_range_problem(ch), c.problem) << c.fak1 << " " << c.fak2 << " " << c.unv1 << " " << c.unv2;
  }
}

// Fonts, heights, merges, alignment and lines as the file holds them: rules under
// the titles, the header and the last row, and no line beside any cell.
TEST(MonthlySheet, ReadsBackCellByCell) {
  // The three rows differ only in number and dates: a has neither a leaving nor a degree date, b
  // adds the first and c the second. Empty and filled cells can so be compared in one column, J4
  // with J5 and G4 with G6.
  AylikRow a;
  a.SIC_NUM = 11;
  a.TC_NUM = "10000000011";
  a.ADSOY = "Kişi NO11";
  a.BIRIM = "Tıp Fakültesi";
  a.UNVAN = "Profesör";
  a.KAD_DER = 3;
  a.KAD_TAR = QDate(2020, 3, 1);
  AylikRow b = a;
  b.SIC_NUM = 21;
  b.AYR_TAR = QDate(2020, 3, 31);
  AylikRow c = a;
  c.SIC_NUM = 22;
  c.KAD_DER_TAR = QDate(2020, 3, 9);
  // With three persons the data fills rows 4 to 6, so row 6 is where the closing line and the end
  // of the font are expected. The second argument is the date printed in J2.
  const BuiltSheet s = written_and_read(aylik_sheet({a, b, c}, QDate(2020, 4, 2)).build(), 0);
  expect_fixed_cells(s.grid,
                     {{"A1", "T.C. VELMORA ÜNİVERSİTESİ"}, {"A2", "AYLIK LİSTE"}, {"J2", "02/04/2020"},
                      {"A3", "SİCİL"}, {"F3", "KD"}, {"G3", "KADDERTAR"}, {"J3", "AYR_TAR"}, {"A4", "11"},
                      {"C4", "Kişi NO11"}, {"F4", "3"}, {"G4", ""}, {"H4", "01/03/2020"}, {"J4", ""},
                      {"J5", "31/03/2020"}, {"G6", "09/03/2020"}},
                     "aylik");
  expect_laid_out(s,
                  {{Laid::font, "A1:K6", 0, "Tahoma"},
                   {Laid::size, "A3:K6", 7},
                   {Laid::size, "A1:J2", 8},
                   {Laid::bold, "A1:J2"},
                   {Laid::plain, "A3:J6"},
                   {Laid::merge, "A1:I1"},
                   {Laid::merge, "A2:I2"},
                   {Laid::centre, "A1:A2"},
                   {Laid::height, "A1:A3", 14},
                   {Laid::right, "G3:J3"},
                   {Laid::general, "A3:F3"},
                   {Laid::general, "A4:J6"},
                   {Laid::bottom_edge, "A2:J2"},
                   {Laid::bottom_edge, "A3:J3"},
                   {Laid::bottom_edge, "A6:J6"},
                   {Laid::bare, "A4:K5"},
                   {Laid::width, "A1", 4},
                   {Laid::width, "B1", 8},
                   {Laid::width, "C1:E1", 18},
                   {Laid::width, "F1", 2},
                   {Laid::width, "G1", 10},
                   {Laid::width, "H1:I1", 8},
                   {Laid::width, "J1", 10}},
                  "aylik");
  // Column 11 takes in K, one past the last data column, because a left line there would look like
  // a right line on J.
  for (int row = 1; row <= 6; ++row)
    for (int col = 1; col <= 11; ++col)
      for (Side side : {left, right})
        EXPECT_FALSE(s.file.format(row, col).edge(side)) << "no side line at row " << row << " column " << col;
  EXPECT_NE(s.file.format(6, 12).font, "Tahoma") << "the font stops at K";
  EXPECT_NE(s.file.format(7, 1).font, "Tahoma") << "the font stops at row n + 3";
  expect_page(s, {true, 0, 0, 0, 0, false, false, "AYLIK LİSTE"}, "aylik");
}

TEST_F(MonthlyList, TheMonthsDatesByTheBoxesThenTheMonthsLeavers) {
  active(11, QDate(2020, 3, 1), QDate(2020, 3, 31), {});  // two dates in the month, listed once
  active(12, {}, QDate(2020, 3, 15), {});
  active(13, {}, {}, QDate(2020, 3, 10));
  // The other two dates miss March 2020 by a single day, 29 February and 1 April, so both ends of
  // the month are checked.
  active(14, QDate(2019, 3, 5), QDate(2020, 2, 29), QDate(2020, 4, 1));  // March of another year
  // Unit 5 and title 250 set this person apart from the other active ones, which gives the range
  // cases something to pick out.
  active(15, QDate(2020, 3, 5), {}, {}, 5, 250);
  left(21, QDate(2020, 3, 31));
  left(22, QDate(2021, 3, 1));
  active(23, QDate(2020, 3, 20), {}, {});
  left(23, QDate(2020, 3, 2));  // active again and leaving in the month: twice
  left(24, QDate(2020, 3, 3), false);
  load_lists();
  struct Case {
    const char* what;
    std::function<void(AylikChoice&)> set;
    std::vector<qint64> listed;
  };
  // The active come first in the order of their numbers, then the leavers by leaving day: 23 left
  // on 2 March and 21 on 31 March, hence 23 twice in a row and 21 last. The boxes act on the
  // active only. Person 23 is active with title 110 but left with title 250, so the title range
  // lists that number once, as a leaver.
  const Case cases[] = {
      {"every box, every unit and title", [](AylikChoice&) {}, {11, 12, 13, 15, 23, 23, 21}},
      {"the cadre-taking date alone",
       [](AylikChoice& c) { c.unvt = c.kdert = false; },
       {11, 15, 23, 23, 21}},
      {"the degree date alone", [](AylikChoice& c) { c.kadt = c.unvt = false; }, {13, 23, 21}},
      {"no box: the leavers by their date alone",
       [](AylikChoice& c) { c.kadt = c.unvt = c.kdert = false; },
       {23, 21}},
      {"a unit range", [](AylikChoice& c) { c.fak1 = c.fak2 = 5; }, {15}},
      {"a title range", [](AylikChoice& c) { c.unv1 = c.unv2 = 250; }, {15, 23, 21}},
      {"the same month of the next year", [](AylikChoice& c) { c.year = 2021; }, {22}},
  };
  for (const Case& c : cases) {
    AylikChoice ch = march();
    c.set(ch);
    const Aylik a = aylik_rows(t.db(), lists(), ch);
    EXPECT_EQ(numbers_of(a), c.listed) << c.what;
    // Number 24 comes back in each case for 2020, whatever the boxes, units or titles, so the
    // filters do not hide a missing record.
    EXPECT_EQ(a.without_record, (ch.year == 2020 ? std::vector<qint64>{24} : std::vector<qint64>{})) << c.what;
  }
  const Aylik a = aylik_rows(t.db(), lists(), march());
  // The last row is person 21, whose degree, title and unit come from the Fterk row that left()
  // wrote: 7, 250 and 3.
  const AylikRow& leaver = a.rows.back();
  EXPECT_EQ(leaver.AYR_TAR, QDate(2020, 3, 31));
  EXPECT_EQ(leaver.KAD_DER, 7);
  EXPECT_EQ(leaver.UNVAN, "Memur");
  EXPECT_EQ(leaver.BIRIM, "Tıp Fakültesi");
  EXPECT_EQ(a.rows[0].ADSOY, "Kişi NO11");
  EXPECT_EQ(a.rows[0].TC_NUM, "10000000011");
  EXPECT_FALSE(a.rows[0].AYR_TAR.isValid());
}

TEST_F(MonthlyList, AFillSendsAFixedFewStatements) {
  for (qint64 sic = 100; sic < 140; ++sic) {
    // sic % 28 + 1 gives a day from 1 to 28: number 100 falls on 17 March, and no number runs past
    // the month's end.
    active(sic, QDate(2020, 3, int(sic % 28) + 1), {}, {});
    left(sic + 1000, QDate(2020, 3, int(sic % 28) + 1));
  }
  load_lists();
  // This first call is kept out of the count, because the connection prepares on its first use.
  aylik_rows(t.db(), lists(), march());
  // 40 active and 40 leavers must come back within three statements, a budget that a query per
  // person would break at once.
  EXPECT_TRUE(sends_at_most(t.db(), 3, [&] { EXPECT_EQ(aylik_rows(t.db(), lists(), march()).rows.size(), 80u); }));
}

TEST_F(MonthlyList, TheWindowRefusesFillsSortsExportsAndOpens) {
  const QDate today = QDate::currentDate();
  // The window starts on the current month, so the days are counted from its first; three days
  // later is still the same month.
  const QDate first(today.year(), today.month(), 1);
  active(11, first, {}, {});
  active(12, {}, first.addDays(1), {});
  left(21, first.addDays(2));
  left(24, first.addDays(3), false);
  load_lists();
  std::vector<std::pair<QString, qint64>> opened;
  // p is captured by value, since the loop variable is gone when a screen opens; opened is
  // captured by reference, so the calls of all three screens are gathered in one order.
  for (const char* p : {"qpr", "qterk", "kimgos"})
    frame::register_screen(p, [&, p](frame::ScreenContext&, qint64 sic) { opened.push_back({p, sic}); });
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { aylik(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "AYLIK LİSTESİ ( 54 - aylik )");
    EXPECT_EQ(child<QSpinBox>(d, "AY")->value(), today.month());
    EXPECT_EQ(child<QSpinBox>(d, "YIL")->value(), today.year());
    for (const char* box : {"KADT", "UNVT", "KDERT"}) EXPECT_TRUE(child<QCheckBox>(d, box)->isChecked()) << box;
    EXPECT_EQ(text_of(d, "FAK1"), "3");
    EXPECT_EQ(text_of(d, "FAK2"), "5");
    press(d, "BKADRO");
    EXPECT_TRUE(opened.empty()) << "no row";

    // FAK2 is still 5, so 0 to 5 is a one-sided range and the button stops at the message.
    type(d, "FAK1", "0");
    press(d, "BBUL");
    EXPECT_EQ(prompts.texts(), QStringList{"Birim aralığı yanlış seçildi...."});
    type(d, "FAK2", "0");
    type(d, "UNV1", "0");
    type(d, "UNV2", "0");
    prompts.clear();
    EXPECT_TRUE(sends_at_most(t.db(), 3, 4, [&] { press(d, "BBUL"); }));
    EXPECT_EQ(prompts.texts(), QStringList{"24numarali kişi ayrılmış fakat terkte kaydı yok"});
    auto* list = child<ui::ListBox>(d, "LST");
    ASSERT_EQ(list->list()->size(), 3);
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "3");
    expect_fits_screen(d);
    screenshot(d, "aylik.png");

    // Row 2 is the leaver 21 and opens qterk, row 0 is the active 11 and opens qpr: one button
    // picks the screen by the kind of row.
    click_row(list, 2);
    press(d, "BKADRO");
    click_row(list, 0);
    press(d, "BKADRO");
    press(d, "BKIMGOS");
    EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"qterk", 21}, {"qpr", 11}, {"kimgos", 11}}));

    // The sheet as the list stands.
    for (int round = 0; round < 2; ++round) {
      // The export works from the list alone, without a statement. The second round must replace
      // the first file and again end with 6 rows, three of headings and three of persons.
      EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BEXCEL"); }));
      const sheet::ReadResult saved = sheet::read_first_sheet(output_folder() + "aylik.xlsx");
      ASSERT_TRUE(saved.ok()) << saved.message.toStdString();
      EXPECT_EQ(saved.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
      EXPECT_EQ(saved.grid.text(2, 1), "AYLIK LİSTE");
      EXPECT_EQ(saved.grid.text(2, 10), today.toString("dd/MM/yyyy"));
      const QStringList heads = {"SİCİL", "TC NUM", "AD-SOYAD", "BİRİM", "UNVAN", "KD", "KADDERTAR", "KAD_TAR", "UNV_TAR", "AYR_TAR"};
      for (int c = 1; c <= 10; ++c) EXPECT_EQ(saved.grid.text(3, c), heads[c - 1]) << c;
      EXPECT_EQ(saved.grid.number(4, 1), 11);
      EXPECT_EQ(saved.grid.text(4, 3), "Kişi NO11");
      EXPECT_EQ(saved.grid.text(4, 8), first.toString("dd/MM/yyyy"));
      EXPECT_EQ(saved.grid.text(4, 10), "") << "no leaving date for the active";
      EXPECT_EQ(saved.grid.text(6, 10), first.addDays(2).toString("dd/MM/yyyy"));
      EXPECT_EQ(saved.grid.row_count(), 6) << round;
    }

    // Its own popup: "Döküm" and "Disket" shown but without action, "Silme" removes the row.
    choose_in_next_menu("Disket");
    // The menu choice is set before this click, so that the popup finds its answer when it opens.
    right_click_row(list, 1);
    EXPECT_EQ(list->list()->size(), 3);
    choose_in_next_menu("Silme");
    right_click_row(list, 1);
    ASSERT_EQ(list->list()->size(), 2);
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "3") << "the count stays";
  });
  // The recorders refer to the local opened, so they are replaced before it goes out of scope.
  for (const char* p : {"qpr", "qterk", "kimgos"}) frame::register_screen(p, [](frame::ScreenContext&, qint64) {});
}

}  // namespace
