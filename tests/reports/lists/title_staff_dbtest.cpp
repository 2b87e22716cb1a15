// The holders of a cadre title in a unit and the staff of a service class,
// over a small university on both engines: the selections as tables of cases,
// the statement budget, the windows with their real buttons and the sheets.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "frame/screen_registry.h"
#include "person/person_list_frame.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reports/lists/title_staff.h"
#include "tests/support/person_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

// The cadre place and title come first, then those of the duty. The two groups may differ, which
// is how a test tells the one a selection reads. Status is 1 unless a test gives another.
struct Member {
  qint64 sic;
  int kad_ana, kad_alt, kad_abd, kad_unv;
  int gor_ana, gor_alt, gor_abd, gor_unv;
  int status = 1;
};

// Holds the units, titles and codes shared by all the tests, with two sets of staff: holders() for
// the cadre title list and classed() for the service class list. A test adds one of them before it
// selects.
class TitleStaff : public PersonRecords {
 protected:
  // The override replaces the base class's SetUp, so that one has to be called explicitly, and
  // before the rows are added.
  void SetUp() override {
    PersonRecords::SetUp();
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(3, 1, 0, "Temel Bilimler", 2, 1);
    add_unit(3, 1, 2, "Anatomi", 3, 1);
    // A department directly below the main unit, with sub-unit 0. Both lists treat such a choice
    // as a special case, so it has to exist as a row.
    add_unit(3, 0, 5, "Yetim", 4, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 5, 1);
    // The only unit code of three digits. It shows that the code is read whole and sorted as a
    // number.
    add_unit(100, 0, 0, "Yüzüncü Birim", 6, 1);
    add_title(101, "Profesör", "AKD");
    add_title(201, "Şef", "GİH");
    add_title(250, "Memur", "GİH");
    add_title(275, "Öğretmen", "EOH");
    add_title(276, "Eğitimci", "EOH");
    add_title(277, "Avukat", "AHS");
    // The education levels that the last argument of add_education() refers to.
    add_code(2, 4, "Lise");
    add_code(2, 8, "Lisans");
  }
  // With identity = false the staff row stands alone, and the lists show "---" for the name.
  void member(const Member& m, bool identity = true) {
    if (identity) add_person(m.sic, QString::number(10000000000 + m.sic), "Ad" + QString::number(m.sic), "Soyad");
    schema::Fpkad c;
    c.SIC_NUM = m.sic;
    c.CAL_KOD = m.status;
    c.KAD_ANA = m.kad_ana;
    c.KAD_ALT = m.kad_alt;
    c.KAD_ABD = m.kad_abd;
    c.KAD_UNV = m.kad_unv;
    c.GOR_ANA = m.gor_ana;
    c.GOR_ALT = m.gor_alt;
    c.GOR_ABD = m.gor_abd;
    c.GOR_UNV = m.gor_unv;
    c.KAD_DER = 3;
    // Ends this helper only, so a failed insert is reported while the test goes on with one row
    // less.
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // The holders of the cadre titles: every status, one in unit 100, one without an identity row.
  void holders() {
    member({11, 3, 0, 0, 101, 3, 0, 0, 101});
    // Two graduations for one person, the older one first. The list must show the level of the
    // later one, 8, and still only one row for the person.
    add_education(11, "Lisesi", "", "", QDate(1995, 6, 1), 4);
    add_education(11, "Üniversite", "Tıp", "", QDate(2001, 6, 1), 8);
    member({12, 3, 1, 0, 250, 3, 1, 0, 250});
    member({13, 3, 1, 2, 101, 3, 1, 2, 101, 2});
    member({14, 100, 0, 0, 101, 100, 0, 0, 101, 3});
    member({15, 3, 0, 5, 250, 3, 0, 5, 250});
    member({16, 5, 0, 0, 101, 5, 0, 0, 101}, false);
    load_lists();
  }
  // Duty and cadre differ in title and place.
  void classed() {
    // Cadre in unit 5 with title 201, duty in sub-unit 3/1 with title 275: each mix of cadre and
    // duty gives a different answer for this person. Person 23 is split the other way, with cadre
    // title 275 and duty title 277.
    member({21, 5, 0, 0, 201, 3, 1, 0, 275});
    member({22, 3, 1, 2, 276, 3, 1, 2, 276});
    member({23, 3, 0, 0, 275, 5, 0, 0, 277});
    member({24, 3, 0, 0, 299, 3, 0, 0, 299});  // a title without a funv row
    member({25, 3, 0, 0, 101, 3, 0, 0, 101});
    load_lists();
  }
  // Works for the row types that carry SIC_NUM and keeps their order, so comparing the result
  // checks the sorting too.
  template <class Row>
  static std::vector<qint64> numbers_of(const std::vector<Row>& rows) {
    std::vector<qint64> out;
    for (const Row& r : rows) out.push_back(r.SIC_NUM);
    return out;
  }
  const frame::CodeLists* code_lists() const { return state.code_lists.get(); }
  // Reads the rows the window holds at present, in their displayed order, after any sorting or
  // removal.
  static std::vector<qint64> shown(const person::PersonListScreen& s) {
    std::vector<qint64> out;
    for (const person::PersonListRow& r : s.shown_rows()) out.push_back(r.sic_num);
    return out;
  }
  // Picks the unit entry of these codes in the window's unit drop.
  static void pick_unit(QDialog* d, int ana, int alt, int abd) {
    // The drop's key packs the three codes in steps of a thousand: 3, 0, 5 becomes 3000005. The
    // cast makes the whole sum 64-bit, so the QVariant holds a qint64.
    pick_row(d, "HIZ_KOD", QVariant(qint64(ana) * 1000000 + alt * 1000 + abd));
  }
};

TEST_F(TitleStaff, KadperSelectsByTheUnitLevelOrByTheTitle) {
  holders();
  struct Case {
    const char* what;
    KadperChoice choice;
    KadperSelection selection;
    std::vector<qint64> listed;
  };
  // The choice is whether a unit is given, the three unit codes and the title. By title alone the
  // order is that of the cadre units as numbers, 3, 3, 5, 100; sorted as text, 100 would come
  // first. Persons 13 and 14 have statuses 2 and 3 and are listed all the same.
  const Case cases[] = {
      {"a main unit with title 0: every title, every status", {true, 3, 0, 0, 0}, KadperSelection::unit, {11, 12, 13, 15}},
      {"a sub-unit", {true, 3, 1, 0, 0}, KadperSelection::unit, {12, 13}},
      {"a department", {true, 3, 1, 2, 0}, KadperSelection::unit, {13}},
      {"a unit and a title", {true, 3, 0, 0, 101}, KadperSelection::unit, {11, 13}},
      {"unit code 100 read whole", {true, 100, 0, 0, 0}, KadperSelection::unit, {14}},
      {"no unit: the title's holders by cadre unit", {false, 0, 0, 0, 101}, KadperSelection::title, {11, 13, 16, 14}},
      {"a department without a sub-unit selects nothing", {true, 3, 0, 5, 0}, KadperSelection::unchanged, {}},
      {"neither unit nor title", {false, 0, 0, 0, 0}, KadperSelection::nothing, {}},
  };
  for (const Case& c : cases) {
    // The kind is checked besides the rows because two kinds give no rows: `unchanged` makes the
    // window keep its list, while `nothing` has neither a unit nor a title to select by.
    EXPECT_EQ(kadper_selection(c.choice), c.selection) << c.what;
    EXPECT_EQ(numbers_of(kadper_rows(t.db(), code_lists(), c.choice)), c.listed) << c.what;
  }
  const std::vector<KdpqRow> rows = kadper_rows(t.db(), code_lists(), {false, 0, 0, 0, 101});
  // Guards the indexing of the four expected rows below.
  ASSERT_EQ(rows.size(), 4u);
  struct Shown {
    const char *title, *name, *main, *own, *education;
  };
  // `main` is always the main unit, `own` the deepest level given: person 13 in 3/1/2 shows
  // Anatomi. Persons 11, 16 and 14 have no lower level, so both columns repeat the main unit.
  const Shown want[] = {{"Profesör", "Ad11 Soyad", "Tıp Fakültesi", "Tıp Fakültesi", "Lisans"},
                        {"Profesör", "Ad13 Soyad", "Tıp Fakültesi", "Anatomi", ""},
                        {"Profesör", "---", "Hukuk Fakültesi", "Hukuk Fakültesi", ""},
                        {"Profesör", "Ad14 Soyad", "Yüzüncü Birim", "Yüzüncü Birim", ""}};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].UNV_ADI, want[i].title) << i;
    EXPECT_EQ(rows[i].AD_SOY, want[i].name) << i;
    EXPECT_EQ(rows[i].ANA_HIZ, want[i].main) << i;
    EXPECT_EQ(rows[i].ABD_HIZ, want[i].own) << i;
    EXPECT_EQ(rows[i].EGI_DUR, want[i].education) << i << ": the latest graduation's level, blank without a row";
    EXPECT_EQ(rows[i].KAD_DER, 3);
  }
}

TEST_F(TitleStaff, SinperClassesTitlesAndPlaces) {
  classed();
  struct Case {
    const char* what;
    SinperChoice choice;
    std::vector<qint64> listed;
  };
  // The choice is the class, the place (1 duty, 2 cadre), the title read (1 duty, 2 cadre) and
  // then the unit codes, which stay 0 for no unit. Class 5 by cadre title loses person 21, whose
  // cadre title is 201, and gains 23 with 275. In class 9 person 25 falls out because 101 is below
  // 201.
  const Case cases[] = {
      {"class 5 by duty title keeps 275 and 276", {5, 1, 1}, {21, 22}},
      {"class 5 by cadre title", {5, 1, 2}, {22, 23}},
      {"class 9 keeps 201 to 299", {9, 1, 1}, {21, 22, 23, 24}},
      {"class 1, the academic titles", {1, 1, 1}, {25}},
      {"a main unit of duty", {9, 1, 1, 3, 0, 0}, {21, 22, 24}},
      {"a sub-unit of duty", {9, 1, 1, 3, 1, 0}, {21, 22}},
      {"a department of duty", {9, 1, 1, 3, 1, 2}, {22}},
      {"a department without a sub-unit: no unit filter", {9, 1, 1, 3, 0, 5}, {21, 22, 23, 24}},
      {"a main unit of cadre", {9, 2, 1, 5, 0, 0}, {21}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(numbers_of(sinper_rows(t.db(), code_lists(), c.choice)), c.listed) << c.what;

  const std::vector<SinperRow> rows = sinper_rows(t.db(), code_lists(), {9, 1, 1});
  ASSERT_EQ(rows.size(), 4u);
  struct Shown {
    const char *cls, *unit, *title;
    int code;
  };
  // One row mixes both sides: for person 21 the class, unit and code come from the duty, title 275
  // in 3/1, but the title name is that of cadre title 201. Title 299 has no row of its own, so
  // person 24 keeps the code and shows an empty class and "---".
  const Shown want[] = {{"EOH", "Temel Bilimler", "Şef", 275},
                        {"EOH", "Anatomi", "Eğitimci", 276},
                        {"AHS", "Hukuk Fakültesi", "Öğretmen", 277},
                        {"", "Tıp Fakültesi", "---", 299}};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].SIN_ADI, want[i].cls) << i << ": class 9 shows the title's own class";
    EXPECT_EQ(rows[i].HIZ_ADI, want[i].unit) << i;
    EXPECT_EQ(rows[i].UNV_ADI, want[i].title) << i << ": the cadre title's name";
    EXPECT_EQ(rows[i].UNV_KOD, want[i].code) << i;
    // A text in this row type, while the cadre title list holds the same grade as a number.
    EXPECT_EQ(rows[i].KAD_DER, "3");
  }
  EXPECT_EQ(sinper_rows(t.db(), code_lists(), {5, 1, 1})[0].SIN_ADI, "EOH") << "a fixed class names itself";
}

TEST_F(TitleStaff, EachFillSendsOneStatement) {
  holders();
  // Thirty more people, each with an education row, so that a query sent per person would go far
  // over the budget.
  for (qint64 sic = 40; sic < 70; ++sic) {
    member({sic, 3, 1, 0, 275, 3, 1, 0, 275});
    add_education(sic, "Okul", "", "", QDate(2000, 1, 1), 8);
  }
  load_lists();
  const KadperChoice kadper_choices[] = {{true, 3, 0, 0, 0}, {false, 0, 0, 0, 275}};
  for (const KadperChoice& c : kadper_choices) {
    kadper_rows(t.db(), code_lists(), c);  // PostgreSQL prepares on the first use
    // The size is checked inside the counted call, so that an empty result cannot pass as a cheap
    // one.
    EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { EXPECT_GE(kadper_rows(t.db(), code_lists(), c).size(), 30u); }));
  }
  // An uncounted first call here too, for the same reason as above.
  sinper_rows(t.db(), code_lists(), {9, 1, 1});
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { EXPECT_GE(sinper_rows(t.db(), code_lists(), {9, 1, 1}).size(), 30u); }));
  // With neither unit nor title the answer is known beforehand, and not even one statement may be
  // sent.
  EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { kadper_rows(t.db(), code_lists(), {false, 0, 0, 0, 0}); }));
}

TEST_F(TitleStaff, KadperWindowFillsOpensThePersonAndWritesTheSheet) {
  holders();
  std::vector<std::pair<QString, qint64>> opened;
  for (const char* name : {"kimgos", "qpr"})
    frame::register_screen(name, [&opened, name](frame::ScreenContext&, qint64 sic) { opened.push_back({name, sic}); });
  QString hak(frame::Rights::groups * 4, '1'), programs(frame::Rights::programs, '1');
  // Program rights are numbered from 1 and the string from 0, so right 212 is at index 211. All
  // the others stay granted, and a refusal further down can come only from this one.
  programs[212 - 1] = '0';
  state.rights = frame::Rights::from_strings(&hak, &programs);
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { kadper(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "    KADRODA BULUNAN PERSONELİN LİSTESİ ( 20 - KADPER)");
    // The cast gives access to the rows and to the sheet declaration, which QDialog does not
    // offer.
    auto* s = static_cast<person::PersonListScreen*>(d);
    pick_unit(d, 3, 0, 0);
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BBUL"); }));
    EXPECT_EQ(shown(*s), (std::vector<qint64>{11, 12, 13, 15}));
    // The button shows the number of rows found as its own text after a fill. It is looked up by
    // object name, so it can still be pressed.
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "4");
    expect_fits_screen(d);
    screenshot(d, "kadper.png");

    pick_unit(d, 3, 0, 5);
    press(d, "BBUL");
    EXPECT_EQ(shown(*s).size(), 4u) << "a department without a sub-unit leaves the list";
    // The unit has to be cleared first. With unit 3 still chosen, title 101 would list only 11 and
    // 13.
    pick_unit(d, 0, 0, 0);
    type(d, "UNV_KOD", "101");
    press(d, "BBUL");
    EXPECT_EQ(shown(*s), (std::vector<qint64>{11, 13, 16, 14}));

    // Sorted by the name column, the degree column stays as it is.
    auto* list = child<ui::ListBox>(d, "LST");
    click_header(list->header(), 3);
    EXPECT_EQ(shown(*s), (std::vector<qint64>{11, 13, 16, 14}));
    click_header(list->header(), 4);
    // Names in alphabetical order: Hukuk, Tıp, Tıp, Yüzüncü. Persons 11 and 13 share a main unit
    // and stay in their earlier order.
    EXPECT_EQ(shown(*s), (std::vector<qint64>{16, 11, 13, 14})) << "by main unit";

    // Rows count from 0, so after the sort row 2 is person 13. The double click opens that person
    // and the button opens the same one again, hence two equal entries.
    double_click_row(list, 2);
    press(d, "BKIMGOS");
    EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"kimgos", 13}, {"kimgos", 13}}));
    opened.clear();
    // The menu choice is prepared before the right click, because the click is what brings up the
    // menu it applies to.
    choose_in_next_menu("Kadro");
    right_click_row(list, 0);
    EXPECT_TRUE(opened.empty()) << "program right 212 is not 1";

    choose_in_next_menu("Yaz");
    right_click_row(list, 0);
    const sheet::ReadResult saved = sheet::read_first_sheet(output_folder() + "kadper.xlsx");
    ASSERT_TRUE(saved.ok()) << "Yaz writes the sheet: " << saved.message.toStdString();
    // The sheet is built a second time from the window so that its borders, widths and page setup
    // can be examined. Comparing the cells first ties the texts checked below to the saved file as
    // well.
    const BuiltSheet back = written_and_read(s->decl().sheet(*s));
    EXPECT_EQ(cell_lines(saved.grid), cell_lines(back.grid));
    const sheet::Worksheet& ws = back.book.sheet();
    EXPECT_EQ(back.book.caption(), "KADRODA BULUNAN PERSONELLER");
    EXPECT_EQ(back.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
    EXPECT_EQ(back.grid.text(2, 1), "PERSONEL LİSTESİ");
    EXPECT_TRUE(merged(ws, "A1:F1"));
    EXPECT_TRUE(merged(ws, "A2:F2"));
    const QStringList heads = {"SİCİL", "UNVANI", "AD-SOYAD", "BİRİMİ", "ANA BİLİM DALI", "EĞİTİMİ"};
    const double widths[] = {4, 14, 20, 14, 14, 14};
    for (int c = 1; c <= 6; ++c) {
      EXPECT_EQ(back.grid.text(3, c), heads[c - 1]) << c;
      EXPECT_DOUBLE_EQ(ws.width_of(c), widths[c - 1]) << c;
      EXPECT_TRUE(edge_before(ws, 4, c)) << "a left border on every data cell: " << c;
    }
    // The frame closes at the right of the last column and below the last row: four people from
    // row 4 end in row 7.
    EXPECT_TRUE(has_edge(ws, 4, 6, right));
    EXPECT_TRUE(has_edge(ws, 7, 1, bottom));
    // The sheet follows the order on the screen, so person 16 leads after the sort by main unit.
    // Column 1 holds a real number and is checked apart, which is why the loop starts at 2.
    const QStringList row1 = {"16", "Profesör", "---", "Hukuk Fakültesi", "Hukuk Fakültesi", ""};
    const QStringList row2 = {"11", "Profesör", "Ad11 Soyad", "Tıp Fakültesi", "Tıp Fakültesi", "Lisans"};
    for (int c = 2; c <= 6; ++c) {
      EXPECT_EQ(back.grid.text(4, c), row1[c - 1]) << c;
      EXPECT_EQ(back.grid.text(5, c), row2[c - 1]) << c;
    }
    EXPECT_EQ(back.grid.number(4, 1), 16);
    EXPECT_EQ(back.grid.number(5, 1), 11);
    EXPECT_EQ(back.grid.row_count(), 7);
    EXPECT_EQ(ws.page().orientation, sheet::Orientation::Portrait);
    EXPECT_FALSE(ws.page().center_horizontally);
    // Column 12 is outside the six columns of the table, so the font applies beyond the written
    // cells.
    EXPECT_EQ(ws.font_name_at(7, 12), "Tahoma");
  });
  // The screens registered above refer to the local `opened`. They are replaced by empty ones
  // before it goes out of scope, as a later call would otherwise write to a dead object.
  for (const char* name : {"kimgos", "qpr"}) frame::register_screen(name, [](frame::ScreenContext&, qint64) {});
}

TEST_F(TitleStaff, SinperWindowRemovesOnlyAChosenRowAndKeepsTheCount) {
  classed();
  std::vector<qint64> viewed;
  frame::register_screen("kimgos", [&](frame::ScreenContext&, qint64 sic) { viewed.push_back(sic); });
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { sinper(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "    ÜNVAN SINIFLARINDAKI PERSONEL LİSTESİ ( 21 - sinper)");
    // The window opens with class 9, duty place and duty title. The first fill is therefore the
    // selection {9, 1, 1} and gives the same four people.
    EXPECT_TRUE(child<QRadioButton>(d, "SECO_9")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(d, "YER_1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(d, "UNV_1")->isChecked());
    auto* s = static_cast<person::PersonListScreen*>(d);
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BKABUL"); }));
    EXPECT_EQ(shown(*s), (std::vector<qint64>{21, 22, 23, 24}));
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "4");
    expect_fits_screen(d);
    screenshot(d, "sinper.png");
    press(d, "BSIL");
    EXPECT_EQ(shown(*s).size(), 4u) << "no row chosen since the window opened";
    auto* list = child<ui::ListBox>(d, "SPQLST");
    // Row 1 is person 22. The removal affects the list on the screen, and the count keeps the
    // number that the fill found.
    click_row(list, 1);
    press(d, "BSIL");
    EXPECT_EQ(shown(*s), (std::vector<qint64>{21, 23, 24}));
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "4") << "the count stays";
    press(d, "BKIMGOS");
    // After the removal person 23 has moved up into row 1, and the view opens for that row without
    // a new click.
    EXPECT_EQ(viewed, std::vector<qint64>{23}) << "the view at once";
    EXPECT_TRUE(prompts.texts().isEmpty()) << "no box with the number first";

    // The sheet is made from the rows in the window, so no statement is needed and the removed
    // person stays out.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BEXCEL"); }));
    const BuiltSheet back = written_and_read(s->decl().sheet(*s));
    const sheet::Worksheet& ws = back.book.sheet();
    EXPECT_EQ(back.book.caption(), "HİZMET SINIFINDA BULUNAN PERSONELLER");
    EXPECT_TRUE(merged(ws, "A1:E1"));
    EXPECT_TRUE(merged(ws, "A2:E2"));
    // The date stands in F2, beside the heading merged over A2:E2.
    EXPECT_EQ(back.grid.text(2, 6), QDate::currentDate().toString("dd/MM/yyyy"));
    const QStringList heads = {"SNF", "BİRİM", "SİCİL", "KD", "UNVAN", "AD-SOYAD"};
    const double widths[] = {5, 24, 5, 2, 20, 20};
    for (int c = 1; c <= 6; ++c) {
      EXPECT_EQ(back.grid.text(3, c), heads[c - 1]) << c;
      EXPECT_DOUBLE_EQ(ws.width_of(c), widths[c - 1]) << c;
    }
    EXPECT_EQ(ws.style_at(3, 1).h_align, sheet::HAlign::Right);
    EXPECT_EQ(ws.style_at(4, 5).h_align, sheet::HAlign::Left);
    // Three lines of heading and the three people left.
    EXPECT_EQ(back.grid.row_count(), 6) << "the removed row is not written";
    const QStringList want[] = {{"EOH", "Temel Bilimler", "21", "3", "Şef", "Ad21 Soyad"},
                                {"AHS", "Hukuk Fakültesi", "23", "3", "Öğretmen", "Ad23 Soyad"},
                                {"", "Tıp Fakültesi", "24", "3", "---", "Ad24 Soyad"}};
    for (int r = 0; r < 3; ++r)
      for (int c = 1; c <= 6; ++c) {
        // The registry number is written as a number and the other columns as text, the grade in
        // column 4 included.
        if (c == 3) EXPECT_EQ(back.grid.number(4 + r, c), want[r][c - 1].toDouble()) << r;
        else EXPECT_EQ(back.grid.text(4 + r, c), want[r][c - 1]) << r << "," << c;
      }
    EXPECT_TRUE(edge_before(ws, 4, 1));
    EXPECT_FALSE(edge_before(ws, 4, 3)) << "the data rows boxed outside only";
    EXPECT_TRUE(has_edge(ws, 4, 6, right));
    EXPECT_TRUE(ws.page().center_horizontally);
  });
  // The registered screen refers to the local `viewed`, so it is replaced before the test returns.
  frame::register_screen("kimgos", [](frame::ScreenContext&, qint64) {});
}

}  // namespace
