/*
 * Tests three staff promotion check lists, a date range list, a yearly list and a monthly control
 * list, through their dialogs, their row builders and their spreadsheets. A shared fixture stores
 * seven people whose degrees, steps and dates are picked so that each filter changes the expected
 * set of registry numbers. Dialog tests pass a lambda that fills in the fields, presses buttons
 * and reads back the shown rows. The later tests call the row builders directly, count the
 * statements sent, and write the rows to a workbook that is read back cell by cell. Stored dates
 * are in 2020 while some searches use 2024, so those searches match on day and month only.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/style.h"
#include "platform/ui/list_box.h"
#include "promotions/check_lists.h"
#include "tests/support/person_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "platform/ui/controls.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using person::PersonListRow;
using person::PersonListScreen;

namespace {

// Takes day first, the reverse of QDate's own order, and falls back to 2020, the year of the
// stored promotion dates.
QDate d(int day, int month, int year = 2020) { return QDate(year, month, day); }

// Holds the sample people and the helpers that open and read a screen. The expected lists in every
// test depend on the rows stored in SetUp, so a changed date, step or unit there moves results in
// several tests at once.
class CheckLists : public PersonRecords {
 protected:
  // The base SetUp runs first because the add helpers and staff() need the database it prepares.
  // Titles, units and codes go in before load_lists(), which comes last so that the lists are
  // loaded with these rows already stored.
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(110, "Profesör");
    add_title(300, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 2, 1);
    add_code(2, 1, "İlkokul");
    // In unit 3: March dates on the 1st, 12th and 31st; a GA degree promotion due in August.
    staff(201, 3, {5, 2, d(1, 3)}, {5, 2, d(1, 6)}, {5, 2, d(1, 6)});
    staff(202, 3, {5, 2, d(12, 5)}, {5, 2, d(12, 3)}, {5, 2, d(31, 3)});
    staff(203, 3, {5, 2, d(1, 6)}, {5, 2, d(1, 6)}, {6, 3, d(1, 8)});
    staff(204, 3, {1, 4, d(5, 3)}, {1, 4, d(5, 3)}, {1, 4, d(5, 3)}, 1);
    // In unit 5: two tracks in April, the term ending on the third.
    staff(205, 5, {5, 2, d(10, 4)}, {5, 2, d(12, 4)}, {5, 2, d(1, 6)});
    // The term end equals the EM date, 10 April. The control list leaves this person out for it,
    // while the range list still shows them.
    staff(206, 5, {5, 2, d(10, 4)}, {5, 2, d(1, 6)}, {5, 2, d(1, 6)}, 5, d(10, 4, 2020));
    staff(207, 5, {7, 2, d(20, 4)}, {7, 3, d(1, 6)}, {7, 2, d(1, 6)}, 7);
    add_education(207, "Okul", "", "", d(1, 6, 1990), 1);
    load_lists();
  }
  // Stores a person and their cadre row, with one degree, step and date for each of the three
  // tracks. Both unit fields get the same value, and everyone has title 110, inside the 100 to 200
  // range the tests search. Without `son` the term end stays an invalid date.
  void staff(qint64 sic, int ana, promotions::Track em, promotions::Track kha, promotions::Track ga, int post = 5,
             QDate son = {}) {
    add_person(sic, QString::number(sic), "KİŞİ", "No" + QString::number(sic));
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.KAD_ANA = c.GOR_ANA = ana;
    c.KAD_UNV = 110;
    c.KAD_DER = post;
    c.TRF_LST = 1;
    c.UNI = 1;
    c.CAL_KOD = 1;
    c.EME_DER = em.degree, c.EME_KAD = em.step, c.EME_TAR = em.date;
    c.KAZ_DER = kha.degree, c.KAZ_KAD = kha.step, c.KAZ_TAR = kha.date;
    c.ODE_DER = ga.degree, c.ODE_KAD = ga.step, c.ODE_TAR = ga.date;
    c.SON_TAR = son;
    // A failed ASSERT returns from staff() only, so SetUp goes on to the next person after
    // reporting the driver's text.
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // Opens a screen; `steps` drive it.
  void run(void (*open)(frame::ScreenContext&), const std::function<void(QDialog*)>& steps) {
    bool ran = false;
    on_next_dialog([&](QDialog* dlg) {
      steps(dlg);
      ran = true;
      dlg->reject();
    });
    frame::ScreenContext c = context();
    open(c);
    EXPECT_TRUE(ran);
  }
  // Gives null when the dialog is not a PersonListScreen. The callers use the result unchecked, so
  // they are only for the list screens.
  static PersonListScreen* screen(QDialog* dlg) { return dynamic_cast<PersonListScreen*>(dlg); }
  // Keeps the screen's order and its repeats, so comparing the result checks sorting and duplicate
  // rows as well as who is listed.
  static std::vector<qint64> numbers(QDialog* dlg) {
    std::vector<qint64> out;
    for (const PersonListRow& r : screen(dlg)->shown_rows()) out.push_back(r.sic_num);
    return out;
  }
  static void units_and_titles(QDialog* dlg, const char* fak1 = "1", const char* fak2 = "99") {
    type(dlg, "UNV1", "100");
    type(dlg, "UNV2", "200");
    type(dlg, "FAK1", fak1);
    // The yearly screen works on a single unit, so the upper bound is typed only where the field
    // exists.
    if (dlg->findChild<QWidget*>("FAK2")) type(dlg, "FAK2", fak2);
  }
  promotions::CadreFilter every() const { return {100, 200, 1, 99, false}; }
};

TEST_F(CheckLists, RangeListOnTheScreen) {
  run(promotions::itd, [&](QDialog* dlg) {
    EXPECT_EQ(dlg->windowTitle(), "PERSONEL KADEME TERFİSİ KONTROL LİSTESİ ( 36 - itd )");
    EXPECT_EQ(child<ui::DateField>(dlg, "TR1")->date(), promotions::check_period(QDate::currentDate()).start);
    EXPECT_TRUE(child<QCheckBox>(dlg, "OKETAR")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(dlg, "DK14")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(dlg, "DT")->isChecked());
    units_and_titles(dlg);
    // The typed end day, 10 March, does not cut the month short when both dates lie in March:
    // 202's rows for the 12th and 31st are still expected.
    type(dlg, "TR1", "01/03/2024");
    type(dlg, "TR2", "10/03/2024");
    press(dlg, "BBUL");
    // Every March day from the 1st: 202 twice (12th and 31st); 204 all 1/4.
    EXPECT_EQ(numbers(dlg), (std::vector<qint64>{201, 202, 202}));
    EXPECT_EQ(child<QPushButton>(dlg, "BBUL")->text(), "3");
    kept_screenshot(dlg, "itd.png");
    child<QCheckBox>(dlg, "DK14")->setChecked(false);
    press(dlg, "BBUL");
    EXPECT_EQ(numbers(dlg), (std::vector<qint64>{201, 202, 202, 204}));
    // With the date filter off and degree due on, the typed March range no longer matters. 203 has
    // step 3 on GA and 207 has step 3 on KHA; nobody else has a track at step 3.
    child<QCheckBox>(dlg, "OKETAR")->setChecked(false);
    child<QCheckBox>(dlg, "DT")->setChecked(true);
    press(dlg, "BBUL");
    EXPECT_EQ(numbers(dlg), (std::vector<qint64>{203, 207})) << "every degree-due person once";
    // The arrows: a month on, then never past December.
    type(dlg, "TR1", "15/11/2024");
    type(dlg, "TR2", "14/12/2024");
    // Moving right would take the end from 14 December into January, so the start must stay at 15
    // November. Moving left then brings the end to 14 November, which shows that the refused step
    // changed neither date.
    press(dlg, "BSAG");
    EXPECT_EQ(child<ui::DateField>(dlg, "TR1")->date(), d(15, 11, 2024));
    press(dlg, "BSOL");
    EXPECT_EQ(child<ui::DateField>(dlg, "TR2")->date(), d(14, 11, 2024));
    child<QRadioButton>(dlg, "UNVV_IDA")->click();
    EXPECT_EQ(text_of(dlg, "UNV2"), QString::number(qint64(state.code_lists->UNVQ.number(
                                        state.code_lists->UNVQ.size() - 1, "KOD"))))
        << "the last title where the list holds fewer than a hundred";
  });
}

TEST_F(CheckLists, RangeListStylesAndTheUnitBoundUser) {
  run(promotions::itd, [&](QDialog* dlg) {
    units_and_titles(dlg);
    child<QCheckBox>(dlg, "OKETAR")->setChecked(false);
    child<QCheckBox>(dlg, "DT")->setChecked(true);
    press(dlg, "BBUL");
    ui::ListModel* model = screen(dlg)->list()->list();
    ASSERT_EQ(model->size(), 2);
    const auto bg = [&](int r, int c) { return model->data(model->index(r, c), Qt::BackgroundRole).value<QColor>(); };
    EXPECT_EQ(bg(0, 0), QColor(213, 213, 213)) << "degree due: grey registry number";
    EXPECT_EQ(bg(0, 6), QColor(213, 213, 213));
    EXPECT_EQ(bg(1, 2), QColor(255, 255, 0)) << "second person, academic title";
    EXPECT_EQ(model->data(model->index(1, 2), Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    screen(dlg)->list()->setCurrentIndex(QModelIndex());
    EXPECT_FALSE(screen(dlg)->open_for_selected("qpr")) << "no row selected";
  });
  // Set between the two runs because each run takes its own context. The fields then ask for unit
  // 3 only, yet 207 from unit 5 is expected: the user's own unit replaces the typed range.
  state.user_main_unit = 5;
  run(promotions::itd, [&](QDialog* dlg) {
    units_and_titles(dlg, "3", "3");
    child<QCheckBox>(dlg, "OKETAR")->setChecked(false);
    child<QCheckBox>(dlg, "DT")->setChecked(true);
    press(dlg, "BBUL");
    EXPECT_EQ(numbers(dlg), (std::vector<qint64>{207})) << "only the own main unit";
  });
}

TEST_F(CheckLists, PopupEntriesFollowTheRowAndTheRights) {
  QString programs(frame::Rights::programs, '1');
  // Rights are numbered from 1 and the string is indexed from 0, so right 219 sits at index 218.
  // Everything else stays granted, which ties a disabled entry to this one right.
  programs[219 - 1] = '0';
  QString hak(frame::Rights::groups * 4, '1');
  state.rights = frame::Rights::from_strings(&hak, &programs);
  std::map<QString, bool> enabled;
  run(promotions::itd, [&](QDialog* dlg) {
    dlg->show();
    units_and_titles(dlg);
    type(dlg, "TR1", "01/03/2024");
    type(dlg, "TR2", "10/03/2024");
    press(dlg, "BBUL");
    // The timer is started before the right click because an open popup menu can hold up the code
    // that follows. The callback reads the entries from inside the menu's event loop and closes it
    // so that the test can go on.
    QTimer::singleShot(50, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* a : menu->actions()) enabled[a->text().trimmed()] = a->isEnabled();
        menu->close();
      }
    });
    right_click_row(screen(dlg)->list(), 0);
  });
  ASSERT_FALSE(enabled.empty()) << "no menu opened";
  EXPECT_TRUE(enabled["Yaz"]);
  EXPECT_FALSE(enabled["Askerlik"]) << "right 219 off";
}

TEST_F(CheckLists, YearlyListMonthByMonth) {
  run(promotions::itdyil, [&](QDialog* dlg) {
    EXPECT_EQ(dlg->windowTitle(), "  PERSONEL KADEME TERFİSİ KONTROL LİSTESİ ( 37 - itdyil )");
    units_and_titles(dlg, "3");
    press(dlg, "BKABUL");
    // 201: March and June; 202: March and May, twice in May (EM 12/5, KHA 12/3 differ in month: once);
    // 203: June and August.
    std::vector<std::pair<int, qint64>> got;
    for (const PersonListRow& r : screen(dlg)->shown_rows()) got.emplace_back(r.values[0].toInt(), r.sic_num);
    // One row for each person and month, however many tracks fall in it. 202 has KHA on 12 March
    // and GA on 31 March but appears once for March, where the range list shows two rows.
    const std::vector<std::pair<int, qint64>> want = {{3, 201}, {3, 202}, {5, 202}, {6, 201}, {6, 203}, {8, 203}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(child<QLabel>(dlg, "KISI")->text(), "6");
    // A first day after the last day, 20 to 10, is an empty range and must give no rows.
    child<QSpinBox>(dlg, "G1")->setValue(20);
    child<QSpinBox>(dlg, "G2")->setValue(10);
    press(dlg, "BKABUL");
    EXPECT_EQ(screen(dlg)->size(), 0);
  });
}

TEST_F(CheckLists, ControlListAndItsRun) {
  run(promotions::yenter, [&](QDialog* dlg) {
    EXPECT_EQ(dlg->windowTitle(), "PERSONEL TERFİ KONTROL LİSTESİ ( 50 - yenter )");
    units_and_titles(dlg);
    child<QSpinBox>(dlg, "TER_AY")->setValue(4);
    press(dlg, "BKABUL");
    EXPECT_EQ(numbers(dlg), (std::vector<qint64>{205, 207})) << "206's term ends on its EM date";
    EXPECT_EQ(child<QLabel>(dlg, "KISI")->text(), "2");
    ui::ListModel* model = screen(dlg)->list()->list();
    const auto bg = [&](int r, int c) { return model->data(model->index(r, c), Qt::BackgroundRole).value<QColor>(); };
    EXPECT_EQ(bg(1, 7), QColor(255, 255, 185)) << "education 1 with degree 7 and step 3";
    EXPECT_EQ(bg(1, 8), QColor(255, 255, 255)) << "no degree mark";
    EXPECT_EQ(bg(1, 2), QColor(208, 208, 208)) << "second person's name grey";
    // Pressed twice to show that a run does not build on the previous one: 205 goes from 5/2 to
    // 5/3 and stays there.
    press(dlg, "BTERYAP");
    press(dlg, "BTERYAP");
    kept_screenshot(dlg, "yenter.png");  // each run starts from the current values
    const std::vector<PersonListRow> rows = screen(dlg)->shown_rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].values[15].toString(), "5/3");
    // The EM date moves on one year with the step, from 10 April 2020 to 10 April 2021.
    EXPECT_EQ(rows[0].values[16].toDate(), d(10, 4, 2021));
    EXPECT_EQ(rows[0].values[17].toString(), "5/3");
    EXPECT_EQ(rows[0].values[19].toString(), "5/2") << "GA not due in April";
    EXPECT_FALSE(rows[0].values[20].toDate().isValid());
    EXPECT_EQ(rows[1].values[15].toString(), "7/3");
    EXPECT_EQ(model->display_text(0, 20), "");
  });
}

// Guards against a lookup for each row: with six rows, even one query per row would go over the
// limit of three.
TEST_F(CheckLists, EachBuildSendsAtMostThreeStatements) {
  std::vector<PersonListRow> rows;
  EXPECT_TRUE(sends_at_most(t.db(), 3, [&] {
    // Here the range spans two months and its end day does count, so 207's EM date of 20 April
    // falls outside 14 April. 204 is dropped for being at 1/4 on all tracks.
    rows = promotions::itd_rows(t.db(), state.code_lists.get(), every(), {{d(1, 3), d(14, 4)}, true, true, false});
  }));
  // 201 once, 202 and 205 on two days each, 206 once.
  EXPECT_EQ(rows.size(), 6u);
  EXPECT_TRUE(sends_at_most(t.db(), 3, [&] {
    rows = promotions::itdyil_rows(t.db(), state.code_lists.get(), 3, 100, 200, 1, 31, false);
  }));
  EXPECT_EQ(rows.size(), 6u);
  EXPECT_TRUE(sends_at_most(t.db(), 3, [&] {
    rows = promotions::yenter_rows(t.db(), state.code_lists.get(), every(), {4, 1, 31, false});
  }));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].values[7].toString(), "İlkokul") << "the last education code read in the same statement";
}

TEST_F(CheckLists, SheetsCellByCell) {
  // A fixed day keeps the date printed in the sheet titles the same on every run.
  const QDate today(2024, 3, 5);
  std::vector<PersonListRow> rows =
      promotions::itd_rows(t.db(), state.code_lists.get(), every(), {{d(1, 3), d(14, 4)}, false, true, true});
  ASSERT_EQ(rows.size(), 2u);
  // Repeating the two rows gives four, enough to have a third row with another after it. Data
  // starts at sheet row 4, so the third is row 6, which carries the line, and the last is row 7.
  rows.push_back(rows[0]);
  rows.push_back(rows[1]);
  const BuiltSheet itd = written_and_read(promotions::itd_sheet(rows, today));
  const sheet::Worksheet& ws = itd.book.sheet(1);
  EXPECT_EQ(itd.book.error(), "");
  EXPECT_EQ(ws.style_at(4, 1).fill_color, *sheet::palette_color(15)) << "degree due";
  EXPECT_EQ(ws.style_at(4, 2).fill_color, sheet::no_color);
  EXPECT_TRUE(merged(ws, "E2:F2"));
  EXPECT_TRUE(has_edge(ws, 6, 16, bottom)) << "a line under every third row";
  EXPECT_FALSE(has_edge(ws, 5, 16, bottom));
  EXPECT_EQ(ws.page().orientation, sheet::Orientation::Landscape);
  const sheet::Grid& g = itd.grid;
  EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(g.text(2, 5), "PERSONEL TERFİ LİSTESİ (05/03/2024)");
  EXPECT_EQ(g.text(3, 16), "SON-TAR");
  const QStringList row = {"203", frame::person_full_name("KİŞİ", "No203"), "Profesör", "Tıp Fakültesi",
                           "Tıp Fakültesi", "", "5", "", "5/2", "1.6.2020", "", "5/2", "1.6.2020", "6/3", "1.8.2020"};
  for (int c = 1; c <= 15; ++c) EXPECT_EQ(g.text(4, c), row[c - 1]) << c;
  EXPECT_EQ(g.row_count(), 7);

  rows = promotions::yenter_rows(t.db(), state.code_lists.get(), every(), {4, 1, 31, false});
  const BuiltSheet control = written_and_read(promotions::yenter_sheet(rows, today));
  EXPECT_EQ(control.grid.text(2, 1), "PERSONEL TERFİ LİSTESİ (05/03/2024)");
  // Row 5 is the second data row, 207, whose education code 1 was stored as this text in SetUp.
  EXPECT_EQ(control.grid.text(5, 6), "İlkokul");
  EXPECT_EQ(control.grid.text(5, 11), "20.4.2020");
  EXPECT_TRUE(merged(control.book.sheet(1), "A2:O2"));

  rows = promotions::itdyil_rows(t.db(), state.code_lists.get(), 3, 100, 200, 1, 31, false);
  const BuiltSheet yearly = written_and_read(promotions::itdyil_sheet(rows, today));
  EXPECT_EQ(yearly.grid.text(2, 1), "PERSONEL YILLIK KADEME TERFİ LİSTESİ (05/03/2024)");
  EXPECT_EQ(yearly.grid.text(4, 1), "3");
  EXPECT_EQ(yearly.grid.text(4, 8), "01/03/2020");
  // Three heading rows and the six month rows.
  EXPECT_EQ(yearly.grid.row_count(), 9);
  EXPECT_EQ(yearly.book.sheet(1).page().orientation, sheet::Orientation::Portrait);
}

}  // namespace
