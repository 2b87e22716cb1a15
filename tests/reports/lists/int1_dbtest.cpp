// The e-mail list over active staff and leavers on both engines: the tables,
// the "?" of a number in both, the ranges and the address choices as cases,
// the statement budget, the window and its sheet.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>

#include "frame/screen_registry.h"
#include "person/person_list_frame.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reports/lists/int1.h"
#include "tests/support/person_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

// Checks the address list on four people, each a special case: 31 is active but not working, 32 is
// in both tables with a blank address, 33 has no identity row, and 34 is a leaver only. The tests
// put choices to int1_rows() first, then press the same choices in the window, and at last read
// back the sheet it exports. The expected numbers all rest on these four rows, so a change to one
// of them reaches every test that names it.
class Int1List : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 2, 1);
    add_title(101, "Profesör");
    add_title(250, "Memur");
    addressed(31, "ali@velmora.edu.tr");
    add_cadre(31, 3, 3, 101);
    // CAL_1 and the value 1 choose the table, not this status, so 31 is still expected among the
    // active.
    ASSERT_EQ(t->exec("UPDATE fpkad SET CAL_KOD = 2 WHERE SIC_NUM = 31"), 0);  // not working
    addressed(32, "   ");  // blanks only: no address
    add_cadre(32, 5, 5, 250);
    add_cadre(32, 5, 5, 250, false);  // in both tables
    add_cadre(33, 5, 5, 101);         // no identity row
    addressed(34, "veli@velmora.edu.tr");
    add_cadre(34, 3, 3, 250, false);
    load_lists();
  }
  // add_person() takes no address, so the identity row has to be there before the update can fill
  // INT_ADR.
  void addressed(qint64 sic, const QString& address) {
    add_person(sic, QString::number(10000000000 + sic), "Ad" + QString::number(sic), "Soyad");
    ASSERT_EQ(t->exec("UPDATE pnk SET INT_ADR = :a WHERE SIC_NUM = :s", {{":a", address}, {":s", sic}}), 0);
  }
  // Ranges wide enough for all units and titles used here. Mind the order: the choice holds the
  // address option before the table, the arguments come the other way round, so every(1, 3) is the
  // active table without an address.
  static Int1Choice every(int cal = 1, int ia = 1) { return {1, 99, 1, 999, ia, cal}; }
  std::vector<qint64> listed(const Int1Choice& c) {
    std::vector<qint64> out;
    for (const Int1Row& r : int1_rows(t.db(), state.code_lists.get(), c)) out.push_back(r.SIC_NUM);
    return out;
  }
};

TEST_F(Int1List, TablesRangesAndAddressChoices) {
  struct Case {
    const char* what;
    Int1Choice choice;
    std::vector<qint64> listed;
  };
  const Case cases[] = {
      {"the active table, any status", every(1), {31, 32, 33}},
      {"the leavers", every(2), {32, 34}},
      {"a lower unit above the upper", {5, 3, 1, 999, 1, 1}, {}},
      {"a lower title above the upper", {1, 99, 250, 101, 1, 1}, {}},
      {"one unit", {5, 5, 1, 999, 1, 1}, {32, 33}},
      {"with an address", every(1, 2), {31}},
      {"without one (blanks and no identity row)", every(1, 3), {32, 33}},
      {"leavers with an address", every(2, 2), {34}},
      {"leavers without one", every(2, 3), {32}},
  };
  for (const Case& c : cases) EXPECT_EQ(listed(c.choice), c.listed) << c.what;

  const std::vector<Int1Row> active = int1_rows(t.db(), state.code_lists.get(), every(1));
  ASSERT_EQ(active.size(), 3u);
  EXPECT_EQ(active[0].ST, "");
  // The mark works from either side: 32 carries it in the active list and again among the leavers,
  // while 31 and 34, each in one table, have none.
  EXPECT_EQ(active[1].ST, "?") << "32 is a leaver too";
  EXPECT_EQ(active[0].INT_ADR, "ali@velmora.edu.tr");
  EXPECT_EQ(active[0].ADSOY, "Ad31 Soyad");
  EXPECT_EQ(active[0].UNV_ADI, "Profesör");
  EXPECT_EQ(active[0].HIZ_ADI, "Tıp Fakültesi");
  EXPECT_EQ(active[0].KAD_ANA, 3);
  EXPECT_EQ(active[2].ADSOY, "") << "no identity row: blank name and address";
  const std::vector<Int1Row> leavers = int1_rows(t.db(), state.code_lists.get(), every(2));
  ASSERT_EQ(leavers.size(), 2u);
  EXPECT_EQ(leavers[0].ST, "?") << "32 is active too";
  EXPECT_EQ(leavers[1].ST, "");
}

TEST_F(Int1List, TheFillSendsOneStatement) {
  // Thirty more people, so that a statement sent for each person would break the budget.
  for (qint64 sic = 100; sic < 130; ++sic) {
    addressed(sic, "x@y");
    add_cadre(sic, 3, 3, 101);
  }
  load_lists();
  for (int cal : {1, 2}) {
    // Run once uncounted for each table, so that the first use of a statement is not measured.
    int1_rows(t.db(), state.code_lists.get(), every(cal));
    EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { int1_rows(t.db(), state.code_lists.get(), every(cal)); })) << cal;
  }
}

TEST_F(Int1List, WindowListsFlagsAndWritesTheSheet) {
  std::vector<qint64> viewed;
  // A recorder takes the place of the real screen, so the test sees which person would be opened.
  // It holds a reference to viewed.
  frame::register_screen("kimgos", [&](frame::ScreenContext&, qint64 sic) { viewed.push_back(sic); });
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { int1(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "PERSONEL İNTERNET ADRESLERİ ( 17 - int1)");
    // The ranges open on the lowest and highest unit and title that exist here, 3 to 5 and 101 to
    // 250.
    EXPECT_EQ(text_of(d, "FAK1"), "3");
    EXPECT_EQ(text_of(d, "FAK2"), "5");
    EXPECT_EQ(text_of(d, "UNV1"), "101");
    EXPECT_EQ(text_of(d, "UNV2"), "250");
    EXPECT_TRUE(child<QRadioButton>(d, "IA_1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(d, "CAL_1")->isChecked());
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BKABUL"); }));
    auto* list = child<ui::ListBox>(d, "LST");
    ASSERT_EQ(list->list()->size(), 3);
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "3");
    EXPECT_EQ(list->list()->display_text(1, 1).trimmed(), "?");
    expect_fits_screen(d);
    screenshot(d, "int1.png");
    double_click_row(list, 1);
    press(d, "BKIMGOS");
    // The double click and the button must both open the person of the chosen row, hence 32 twice.
    EXPECT_EQ(viewed, (std::vector<qint64>{32, 32}));

    child<QRadioButton>(d, "CAL_2")->click();
    press(d, "BKABUL");
    ASSERT_EQ(list->list()->size(), 2);
    // Back to the active table, because the sheet below is checked against its three rows.
    child<QRadioButton>(d, "CAL_1")->click();
    press(d, "BKABUL");

    auto* s = static_cast<person::PersonListScreen*>(d);
    // The export works from the rows in the window and may send nothing.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BEXCEL"); }));
    const BuiltSheet back = written_and_read(s->decl().sheet(*s));
    const sheet::Worksheet& ws = back.book.sheet();
    EXPECT_EQ(back.book.caption(), "EMAİL ADRESLERİ");
    EXPECT_EQ(back.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
    EXPECT_EQ(back.grid.text(2, 1), "EMAİL ADRESLERİ");
    EXPECT_TRUE(merged(ws, "A1:F1"));
    EXPECT_TRUE(merged(ws, "A2:F2"));
    EXPECT_EQ(back.grid.text(3, 6), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(ws.style_at(3, 6).h_align, sheet::HAlign::Right);
    EXPECT_TRUE(has_edge(ws, 3, 1, bottom));
    const QStringList heads = {"SİCİL", "", "UNVAN", "AD-SOYAD", "BİRİM", "EMAİL"};
    const double widths[] = {5, 1, 20, 20, 18, 25};
    // Sheet columns count from 1, the arrays from 0. Row 4 holds the headings and rows 5 to 7 the
    // people 31, 32 and 33, which makes the row count 7. The second heading is blank, over the
    // column of the "?".
    for (int c = 1; c <= 6; ++c) {
      EXPECT_EQ(back.grid.text(4, c), heads[c - 1]) << c;
      EXPECT_DOUBLE_EQ(ws.width_of(c), widths[c - 1]) << c;
      EXPECT_TRUE(edge_before(ws, 5, c)) << c;
    }
    EXPECT_TRUE(has_edge(ws, 5, 6, right));
    EXPECT_TRUE(has_edge(ws, 7, 1, bottom));
    // The registry number is stored as a number, so it is read apart and the text loop starts at
    // column 2.
    EXPECT_EQ(back.grid.number(6, 1), 32);
    const QStringList flagged = {"", "?", "Memur", "Ad32 Soyad", "Hukuk Fakültesi", ""};
    for (int c = 2; c <= 6; ++c) EXPECT_EQ(back.grid.text(6, c), flagged[c - 1]) << c;
    EXPECT_EQ(back.grid.text(5, 6), "ali@velmora.edu.tr");
    EXPECT_EQ(back.grid.row_count(), 7);
    EXPECT_EQ(ws.font_name_at(7, 6), "Tahoma");
    EXPECT_EQ(ws.page().orientation, sheet::Orientation::Portrait);
  });
  // The recorder must not outlive viewed, which ends with this test, so a screen that does nothing
  // replaces it.
  frame::register_screen("kimgos", [](frame::ScreenContext&, qint64) {});
}

}  // namespace
