// The cadre and duty difference lists and the degree list over a small
// university, on both engines: who is listed as a table of cases, one
// statement a fill, the sheets read back cell by cell, the windows with their
// real buttons.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "frame/screen_registry.h"
#include "person/person_list_frame.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reports/lists/cadre_duty_lists.h"
#include "tests/support/office.h"
#include "tests/support/page_lines.h"
#include "tests/support/person_records.h"
#include "tests/support/registry_numbers.h"
#include "tests/support/session_printer.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

// One side of a staff record, cadre or duty. Parts left out keep their defaults: {} is 3/0/0 with
// title 110, {5} is main unit 5 with title 110, and {3, 1, 2} changes only the place.
struct Post {
  int ana = 3, alt = 0, abd = 0, unv = 110;
};

// Fixture with titles and units only. Each test adds its own staff and then calls load_lists
// before using lists() or opening a window; difference_people does both.
class CadreDutyLists : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(110, "Profesör");
    add_title(250, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(3, 1, 0, "Temel Bilimler", 0, 1);
    add_unit(3, 1, 2, "Anatomi", 0, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 2, 1);
  }
  // A member of staff: cadre and duty as given, degrees `der` on all three tracks unless set.
  void staff(qint64 sic, Post kad, Post gor, int cal_kod = 1, bool identity = true,
             const std::function<void(schema::Fpkad&)>& change = {}) {
    // Without identity only the cadre record is written, which gives the lists a person who has no
    // name to join.
    if (identity) add_person(sic, QString::number(10000000000 + sic), "Kişi", "NO" + QString::number(sic));
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = cal_kod;
    c.KAD_ANA = kad.ana;
    c.KAD_ALT = kad.alt;
    c.KAD_ABD = kad.abd;
    c.KAD_UNV = kad.unv;
    c.GOR_ANA = gor.ana;
    c.GOR_ALT = gor.alt;
    c.GOR_ABD = gor.abd;
    c.GOR_UNV = gor.unv;
    c.KAD_DER = 4;
    // The three tracks start alike at 4, so a test that changes one of them can tell which track a
    // search really read.
    c.ODE_DER = c.KAZ_DER = c.EME_DER = 4;
    // Runs after all the defaults and just before the insert, so whatever it sets wins.
    if (change) change(c);
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  const frame::CodeLists* lists() const { return state.code_lists.get(); }
  // The people of the difference lists: 11 differs in the department only,
  // 12 in its title only, 13 is alike, 14 is not working, 15 differs in the
  // main unit and has no identity row, 100016 differs in both.
  void difference_people() {
    // Cadre comes first, duty second. 11 keeps title 110 on both sides and only its last unit code
    // changes, from 2 to 0.
    staff(11, {3, 1, 2}, {3, 1, 0});
    staff(12, {3, 1, 2, 110}, {3, 1, 2, 250});
    staff(13, {}, {});
    staff(14, {3}, {5}, 2);
    // The duty side {5} falls back to title 110 against the cadre's 250, so 15 differs in title as
    // well as in place and turns up under both choices of gen47.
    staff(15, {3, 0, 0, 250}, {5}, 1, false);
    // The number lies above 100000 on purpose: gen22 lists this person, gen47 leaves them out.
    staff(100016, {3}, {5, 0, 0, 250});
    load_lists();
  }
};

TEST_F(CadreDutyLists, WhoDiffersAndWhoIsListed) {
  difference_people();
  struct Case {
    const char* what;
    int unv1, unv2;
    std::vector<qint64> listed;
  };
  // gen22: working staff whose places differ, in cadre-unit order (3/0/0 before 3/1/2).
  const Case gen22_cases[] = {{"every title", 101, 300, {100016, 15, 11}},
                              {"the cadre title range", 250, 300, {15}},
                              {"a bound of 0", 0, 300, {}},
                              {"the bounds reversed", 300, 101, {}}};
  // The vectors are compared in order, not just by content. The title range applies to the cadre
  // title: 250 to 300 keeps 15, whose cadre title is 250, and drops 100016, who has 250 only as
  // duty title.
  for (const Case& c : gen22_cases)
    EXPECT_EQ(registry_numbers(gen22_rows(t.db(), lists(), c.unv1, c.unv2)), c.listed) << "gen22: " << c.what;

  struct Gen47Case {
    const char* what;
    Gen47Choice choice;
    std::vector<qint64> listed;
  };
  // A choice holds the main unit bounds, the title bounds and the kind of difference. Choice 1
  // passes over 14, whose titles are both 110, while choice 2 lists 14 although they are not
  // working, unlike gen22.
  const Gen47Case gen47_cases[] = {
      {"choice 1: titles differ, places alike or not", {1, 99, 1, 999, 1}, {12, 15}},
      {"choice 2: places differ, below 100000 only", {1, 99, 1, 999, 2}, {11, 14, 15}},
      {"the cadre title range", {1, 99, 250, 250, 2}, {15}},
      {"a lower main unit above the upper", {5, 3, 1, 999, 2}, {}},
  };
  for (const Gen47Case& c : gen47_cases)
    EXPECT_EQ(registry_numbers(gen47_rows(t.db(), lists(), c.choice)), c.listed) << "gen47: " << c.what;

  // In the order checked above, index 1 is 15 and index 2 is 11. Places are spelled out here from
  // the main unit downwards, where gen47 gives the last unit alone.
  const std::vector<Gen22Row> rows = gen22_rows(t.db(), lists(), 101, 300);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].PER_ADI, "") << "no identity row: empty name cells";
  EXPECT_EQ(rows[2].PER_ADI, "Kişi");
  EXPECT_EQ(rows[2].SOY_ADI, "NO11");
  EXPECT_EQ(rows[2].KAD_YER, "Tıp Fakültesi Temel Bilimler Anatomi");
  EXPECT_EQ(rows[2].GOR_YER, "Tıp Fakültesi Temel Bilimler");
  // The title shown is the cadre's; the duty title of 15 is Profesör.
  EXPECT_EQ(rows[1].UNV_ADI, "Memur");

  const std::vector<KgRow> kg = gen47_rows(t.db(), lists(), {1, 99, 1, 999, 2});
  ASSERT_EQ(kg.size(), 3u);
  EXPECT_EQ(kg[0].AD_SOY, "Kişi NO11");
  EXPECT_EQ(kg[0].KAD_YER, "Anatomi") << "the unit itself";
  EXPECT_EQ(kg[0].GOR_YER, "Temel Bilimler");
  // A missing identity shows as two dashes here, as empty cells in gen22 and as three dashes in
  // gen53.
  EXPECT_EQ(kg[2].AD_SOY, "--");
  EXPECT_EQ(kg[2].KAD_UNV, "Memur");
  EXPECT_EQ(kg[2].GOR_UNV, "Profesör");
}

// Four people whose degrees, titles and units are set so that each switch of the choice picks out
// a different set.
TEST_F(CadreDutyLists, DegreesOfTheChosenTrackTitleAndUnit) {
  staff(21, {3}, {5, 0, 0, 250}, 2, true, [](schema::Fpkad& c) {
    c.ODE_DER = 1;
    c.KAZ_DER = 2;
    c.EME_DER = 3;
  });
  staff(22, {3}, {3}, 1, true, [](schema::Fpkad& c) { c.KAZ_DER = 1; });
  staff(23, {5}, {3}, 1, false, [](schema::Fpkad& c) { c.ODE_DER = 16; });
  staff(24, {3}, {3}, 1, true, [](schema::Fpkad& c) { c.ODE_DER = 0; });  // a degree 0, as no kept record has
  load_lists();
  struct Case {
    const char* what;
    Gen53Choice choice;
    std::vector<qint64> listed;
    int degree;  // of the first row listed
  };
  // After the unit, title and degree bounds come three switches: title from cadre or duty (1 or
  // 2), unit from cadre or duty (1 or 2), and the track öde, kaz or eme (1 to 3). Person 21 has 1,
  // 2 and 3 on the tracks, so kaz_der 1 to 1 passes them over and finds 22. Main unit 5 is the
  // duty unit of 21 but the cadre unit of 23, so the last two rows swap the result.
  const Case cases[] = {
      {"the degrees as the window opens: inclusive, the degree 0 alone", {1, 99, 101, 300, 0, 0, 1, 1, 1}, {24}, 0},
      {"kaz_der 0 to 0: a degree not recorded is none", {1, 99, 101, 300, 0, 0, 1, 1, 2}, {}, 0},
      {"kaz_der 1 to 1, every cal_kod", {1, 99, 101, 300, 1, 1, 1, 1, 2}, {22}, 1},
      {"öde_der 1 to 16", {1, 99, 101, 300, 1, 16, 1, 1, 1}, {21, 22, 23}, 1},
      {"eme_der 3 and the duty title", {1, 99, 250, 250, 3, 3, 2, 1, 3}, {21}, 3},
      {"the duty unit", {5, 5, 101, 300, 1, 16, 1, 2, 1}, {21}, 1},
      {"the cadre unit", {5, 5, 101, 300, 1, 16, 1, 1, 1}, {23}, 16},
  };
  for (const Case& c : cases) {
    const std::vector<AyRow> rows = gen53_rows(t.db(), lists(), c.choice);
    EXPECT_EQ(registry_numbers(rows), c.listed) << c.what;
    // The degree shown must come from the track searched; guarded because some cases list nobody.
    if (!rows.empty()) EXPECT_EQ(rows[0].DER, c.degree) << c.what;
  }
  // With both switches on duty, the title and unit columns follow the duty side as well: 21 is
  // Profesör in unit 3 by cadre but shows as Memur in Hukuk Fakültesi.
  const std::vector<AyRow> duty = gen53_rows(t.db(), lists(), {1, 99, 101, 300, 1, 16, 2, 2, 1});
  ASSERT_EQ(duty.size(), 3u);
  EXPECT_EQ(duty[0].UNV_ADI, "Memur");
  EXPECT_EQ(duty[0].HIZ_ADI, "Hukuk Fakültesi");
  EXPECT_EQ(duty[2].AD_SOY, "---");
  // On paper the degree is padded to two digits, so 1 prints as 01.
  EXPECT_EQ(page_lines(person::list_print_pages(gen53_print_layout(), gen53_print_rows(duty), QDate(2024, 1, 2)), 0)
                .filter("21 |")
                .value(0),
            "21 | 01 | Hukuk Fakültesi | Memur | Kişi NO21");
}

TEST_F(CadreDutyLists, EachFillSendsOneStatement) {
  // Thirty people make a query per row stand out against the limit of one. All differ in place,
  // but only the 15 with even numbers have duty title 250 against cadre title 110, which gives the
  // 15 and 30 rows of the two gen47 fills.
  for (qint64 sic = 30; sic < 60; ++sic) staff(sic, {3, 1, 2}, {5, 0, 0, sic % 2 ? 110 : 250});
  load_lists();
  const Gen53Choice all{1, 99, 101, 300, 0, 16, 1, 1, 1};
  const std::function<void()> fills[] = {
      [&] { EXPECT_EQ(gen22_rows(t.db(), lists(), 101, 300).size(), 30u); },
      [&] { EXPECT_EQ(gen47_rows(t.db(), lists(), {1, 99, 1, 999, 1}).size(), 15u); },
      [&] { EXPECT_EQ(gen47_rows(t.db(), lists(), {1, 99, 1, 999, 2}).size(), 30u); },
      [&] { EXPECT_EQ(gen53_rows(t.db(), lists(), all).size(), 30u); },
  };
  for (const auto& fill : fills) {
    fill();  // the connection's first use of the statement is not the fill's
    EXPECT_TRUE(sends_at_most(t.db(), 1, fill));
  }
}

// Built from literal rows without a database, so only the workbook and its reading back are under
// test.
TEST(CadreDutySheets, Gen22ReadBackCellByCell) {
  const QDate today(2024, 5, 6);
  const BuiltSheet b = written_and_read(gen22_workbook(
      {{42, "Ali", "Öz", "Tıp Fakültesi Temel Bilimler Anatomi", "Tıp Fakültesi", "Profesör"},
       {123456, "", "", "Hukuk Fakültesi", "Tıp Fakültesi", "Memur"}},
      today));
  const sheet::Worksheet& ws = b.book.sheet();
  EXPECT_EQ(b.book.caption(), "KADRO VE GÖREV YERİ FARKLI PERSONEL LİSTESİ");
  // The whole grid is compared as text, and empty cells are left out of it: row 5 has no B5 or C5
  // because that person has no name.
  EXPECT_EQ(cell_lines(b.grid),
            "A1=\"T.C. VELMORA ÜNİVERSİTESİ\"\n"
            "A2=\"KADRO VE GÖREV YERİ FARKLI PERSONEL LİSTESİ\"\n"
            "F2=\"06/05/2024\"\n"
            "A3=\"SİCİL\"\nB3=\"AD\"\nC3=\"SOYAD\"\nD3=\"KADRO YERİ\"\nE3=\"GÖREV YERİ\"\nF3=\"UNVANI\"\n"
            "A4=\"42\"\nB4=\"Ali\"\nC4=\"Öz\"\nD4=\"Tıp Fakültesi Temel Bilimler Anatomi\"\nE4=\"Tıp Fakültesi\"\n"
            "F4=\"Profesör\"\n"
            "A5=\"123456\"\nD5=\"Hukuk Fakültesi\"\nE5=\"Tıp Fakültesi\"\nF5=\"Memur\"")
      << cell_lines(b.grid).toStdString();
  // The text comparison reads the same for a number and for digits stored as text, so the type of
  // the cell is checked apart.
  EXPECT_EQ(b.grid.number(5, 1), 123456) << "the registry number a number";
  // Title, date and column heads take rows 1 to 3 and the people start at row 4. Ranges ending in
  // row 5 depend on there being two people and move if a row is added above.
  expect_laid_out(ws,
                  {{Laid::merge, "A1:E1"}, {Laid::merge, "A2:E2"}, {Laid::width, "A1:A1", 5},
                   {Laid::width, "B1:B1", 10}, {Laid::width, "C1:C1", 12}, {Laid::width, "D1:D1", 48},
                   {Laid::width, "E1:E1", 42}, {Laid::width, "F1:F1", 15}, {Laid::bold, "A3:F3"},
                   {Laid::size, "A1:F5", 8}, {Laid::right, "A3:A5"}, {Laid::right, "F2:F2"},
                   {Laid::bottom_edge, "A2:F2"}, {Laid::bottom_edge, "A3:F3"},
                   {Laid::right_edge, "F3:F5"}, {Laid::left_edge, "A4:A5"}, {Laid::bottom_edge, "A5:F5"}},
                  "gen22");
  for (int c = 1; c <= 6; ++c) EXPECT_TRUE(edge_before(ws, 3, c)) << c;
  EXPECT_EQ(ws.page().orientation, sheet::Orientation::Landscape);
  EXPECT_TRUE(ws.page().center_horizontally);
  EXPECT_EQ(ws.font_name_at(4, 1), "") << "no font name set";
}

// Same frame as the gen22 sheet but its own look: portrait and not centred, in Tahoma, with
// heading lines of size 8 over rows of size 7.
TEST(CadreDutySheets, Gen47ReadBackCellByCell) {
  const BuiltSheet b = written_and_read(gen47_workbook(
      {{42, "Ali Öz", "Profesör", "Memur", "Anatomi", "Hukuk Fakültesi"}, {7, "--", "Memur", "Profesör", "", ""}},
      QDate(2024, 5, 6)));
  const sheet::Worksheet& ws = b.book.sheet();
  EXPECT_EQ(b.book.caption(), "KADRO, GÖREV YERLERİ VE UNVANLARI LİSTESİ");
  // The second person has empty places, so E5 and F5 must not appear.
  EXPECT_EQ(cell_lines(b.grid),
            "A1=\"T.C. VELMORA ÜNİVERSİTESİ\"\n"
            "A2=\"KADRO, GÖREV YERLERİ VE UNVANLARI LİSTESİ\"\n"
            "F2=\"06/05/2024\"\n"
            "A3=\"SİCİL\"\nB3=\"AD-SOYAD\"\nC3=\"KAD_UNV\"\nD3=\"GOR_UNV\"\nE3=\"KAD_YER\"\nF3=\"GOR_YER\"\n"
            "A4=\"42\"\nB4=\"Ali Öz\"\nC4=\"Profesör\"\nD4=\"Memur\"\nE4=\"Anatomi\"\nF4=\"Hukuk Fakültesi\"\n"
            "A5=\"7\"\nB5=\"--\"\nC5=\"Memur\"\nD5=\"Profesör\"")
      << cell_lines(b.grid).toStdString();
  EXPECT_EQ(b.grid.number(5, 1), 7) << "the registry number a number";
  expect_laid_out(ws,
                  {{Laid::merge, "A1:F1"}, {Laid::merge, "A2:E2"}, {Laid::width, "A1:A1", 4},
                   {Laid::width, "B1:F1", 18}, {Laid::bold, "A1:F2"}, {Laid::size, "A1:F2", 8},
                   {Laid::size, "A3:F5", 7}, {Laid::font, "A1:F5", 0, "Tahoma"}, {Laid::bottom_edge, "A2:F2"},
                   {Laid::right_edge, "F3:F5"}, {Laid::bottom_edge, "A5:F5"}},
                  "gen47");
  for (int c = 1; c <= 6; ++c) EXPECT_TRUE(edge_before(ws, 3, c)) << c;
  EXPECT_EQ(ws.page().orientation, sheet::Orientation::Portrait);
  EXPECT_FALSE(ws.page().center_horizontally);
}

TEST_F(CadreDutyLists, Gen22WindowWritesANewSheetEachBul) {
  difference_people();
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { gen22(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "        KADRO VE GÖREV YERİ DEĞİŞİK KİŞİLER  ( 79 - gen22 )");
    EXPECT_EQ(text_of(d, "UNV1"), "101");
    EXPECT_EQ(text_of(d, "UNV2"), "300");
    expect_fits_screen(d);
    type(d, "UNV1", "0");
    // Has to come before the successful search: once that one has written the file, its absence
    // would prove nothing.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BBUL"); }));
    EXPECT_FALSE(QFile::exists(output_folder() + "gen22.xlsx")) << "a bound of 0 does nothing";
    type(d, "UNV1", "101");
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BBUL"); }));
    // The button takes the number of people found as its caption.
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "3");
    const sheet::ReadResult saved = sheet::read_first_sheet(output_folder() + "gen22.xlsx");
    ASSERT_TRUE(saved.ok()) << saved.message.toStdString();
    // Sheet row 6 is the third person, since data starts at row 4, and that is 11 in cadre-unit
    // order.
    EXPECT_EQ(saved.grid.number(6, 1), 11);
    EXPECT_EQ(saved.grid.text(6, 4), "Tıp Fakültesi Temel Bilimler Anatomi");
    screenshot(d, "gen22.png");
  });
}

TEST_F(CadreDutyLists, Gen47WindowListsPrintsAndExports) {
  difference_people();
  std::vector<qint64> viewed;
  // Stands in for the person window and records the number it is asked to open.
  frame::register_screen("kimgos", [&](frame::ScreenContext&, qint64 sic) { viewed.push_back(sic); });
  QTemporaryDir out;
  // Declared after the temporary folder, so it is destroyed before the folder that holds its PDF.
  SessionPrinter keep;
  keep.to_pdf(out.filePath("gen47.pdf"));
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { gen47(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "  KADRO VE GÖREV ÜNVANLARI DEĞİŞİK KİŞİLER ( 55 - gen47 )");
    // The bounds open on the codes the fixture really has, units 3 and 5 and titles 110 and 250,
    // whereas gen22 opens on the fixed titles 101 and 300.
    EXPECT_EQ(text_of(d, "FAK1"), "3") << "the first real main unit";
    EXPECT_EQ(text_of(d, "FAK2"), "5");
    EXPECT_EQ(text_of(d, "UNV1"), "110");
    EXPECT_EQ(text_of(d, "UNV2"), "250");
    EXPECT_TRUE(child<QRadioButton>(d, "SECO_1")->isChecked());
    // Pressed on an empty list; the check further down that nothing was viewed covers this press
    // too.
    press(d, "BKIMGOS");
    child<QRadioButton>(d, "SECO_2")->click();
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BBUL"); }));
    auto* list = child<ui::ListBox>(d, "LST");
    ASSERT_EQ(list->list()->size(), 3);
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "3");
    expect_fits_screen(d);
    screenshot(d, "gen47.png");
    // Idle until a row is chosen, though the fill highlights the last.
    press(d, "BKIMGOS");
    press(d, "BSIL");
    EXPECT_TRUE(viewed.empty());
    EXPECT_EQ(list->list()->size(), 3);
    click_row(list, 0);
    press(d, "BKIMGOS");
    EXPECT_EQ(viewed, std::vector<qint64>{11});
    // Takes the chosen row, 11, out of the list, leaving 14 and 15.
    press(d, "BSIL");
    ASSERT_EQ(list->list()->size(), 2);
    EXPECT_EQ(list->list()->display_text(0, 0).trimmed(), "14");

    // Printing and exporting send no statement: they work from the rows in the window, so the row
    // just removed must be missing from the sheet read back below.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "YAZDIR"); }));
    // Pages can be counted only where the poppler tools are present; elsewhere the file merely has
    // to exist.
    if (have_poppler()) EXPECT_EQ(pdf_page_count(out.filePath("gen47.pdf")), 1);
    else EXPECT_TRUE(QFile::exists(out.filePath("gen47.pdf")));
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BEXCEL"); }));
    const sheet::ReadResult saved = sheet::read_first_sheet(output_folder() + "gen47.xlsx");
    ASSERT_TRUE(saved.ok()) << saved.message.toStdString();
    EXPECT_EQ(saved.grid.number(4, 1), 14);
    EXPECT_EQ(saved.grid.text(5, 2), "--");
    // Three heading rows and the two people left.
    EXPECT_EQ(saved.grid.row_count(), 5);
  });
  // The recorder holds a reference to the local vector, which dies with this test, so it must not
  // stay registered. A failed ASSERT inside the window's lambda leaves only that lambda, so this
  // line is still reached.
  frame::register_screen("kimgos", [](frame::ScreenContext&, qint64) {});
  // The window lists only numbers below 100000, so the print layout is given a six-digit one
  // directly to show that the column does not cut it.
  const QStringList page = page_lines(person::list_print_pages(gen47_print_layout(),
                                                               gen47_print_rows({{123456, "Ali Öz", "Profesör", "Memur", "A", "B"}}),
                                                               QDate(2024, 5, 6)),
                                      0);
  EXPECT_TRUE(page.contains("ANA BIRIMLERDE BULUNAN AKADEMIK PERSONELLER")) << page.join("\n").toStdString();
  EXPECT_TRUE(page.contains("123456 | Ali Öz | Profesör | Memur | A | B")) << "the number whole";
}

TEST_F(CadreDutyLists, Gen53WindowNeedsTheDegreesAndSorts) {
  // The lower number has the higher degree, so sorting by degree and sorting by number give
  // opposite orders.
  staff(31, {3}, {3}, 1, true, [](schema::Fpkad& c) { c.ODE_DER = 5; });
  staff(32, {5}, {5}, 1, true, [](schema::Fpkad& c) { c.ODE_DER = 2; });
  load_lists();
  std::vector<qint64> viewed;
  frame::register_screen("kimgos", [&](frame::ScreenContext&, qint64 sic) { viewed.push_back(sic); });
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { gen53(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "ÜNVAN - HİZMET SINIFLARINDA DERECE DAĞILIMI ( 56 - gen53 )");
    EXPECT_EQ(text_of(d, "UNV1"), "101");
    EXPECT_EQ(text_of(d, "UNV2"), "300");
    EXPECT_EQ(text_of(d, "FAK1"), QString::number(state.code_lists->main_unit_code_first));
    EXPECT_EQ(child<QSpinBox>(d, "DER1")->value(), 0);
    auto* list = child<ui::ListBox>(d, "AYLISTE");
    // The degrees open as 0 to 0, and neither person has a degree 0 on the track searched.
    press(d, "BBUL");
    EXPECT_EQ(list->list()->size(), 0) << "nobody until the degrees are set";
    child<QSpinBox>(d, "DER2")->setValue(16);
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BBUL"); }));
    ASSERT_EQ(list->list()->size(), 2);
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "2");
    // Column 1 is the degree, in two digits; 05 in the first row means that the fill puts 31
    // first.
    EXPECT_EQ(list->list()->display_text(0, 1), "05");
    // Degree 2 comes before 5, which brings 32 to the top; the sort by number then puts 31 back.
    press(d, "BDER");
    EXPECT_EQ(list->list()->display_text(0, 0).trimmed(), "32");
    press(d, "BSIC_NUM");
    EXPECT_EQ(list->list()->display_text(0, 0).trimmed(), "31");
    // Neither button may act yet: the list keeps its two rows and nobody is viewed until a row is
    // clicked.
    press(d, "BSIL");
    press(d, "BKIMGOS");
    EXPECT_EQ(list->list()->size(), 2) << "idle before a choice";
    EXPECT_TRUE(viewed.empty());
    click_row(list, 1);
    press(d, "BKIMGOS");
    EXPECT_EQ(viewed, std::vector<qint64>{32});
    expect_fits_screen(d);
    screenshot(d, "gen53.png");
  });
  // Drops the recorder before the vector it refers to goes out of scope.
  frame::register_screen("kimgos", [](frame::ScreenContext&, qint64) {});
}

}  // namespace
