/*
 * Checks the listing of numbers 1 to 10000 against the identity and cadre records, first as plain
 * rows and a saved sheet read back, then through the dialog. The fixture's persons each lack or
 * double a record, or lie past the end of the range. The listing has no gaps, so number n is at
 * index n - 1 in the rows and the list, and in row n of the sheet.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "person/sicnumko.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "platform/sheet/reader.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Sicnumko : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    // The trailing blanks must vanish when the name is joined: the result is "Ali Kaya" with a
    // single space.
    add_person(5, "5", "Ali ", "Kaya  ");  // identity, no cadre record
    add_person(9, "9", "Büşra", "Çelik");    // in both cadre tables (an interrupted move)
    add_cadre(9, 3, 3, 50);
    add_cadre(9, 3, 3, 50, false);
    add_cadre(12, 3, 3, 50);  // cadre rows, no identity
    add_cadre(12, 3, 3, 50, false);
    add_person(10001, "x", "Dış", "Sayı");  // beyond the last number
    add_cadre(10001, 3, 3, 50);
  }
};

TEST_F(Sicnumko, EveryNumberWithWhatTheThreeTablesHold) {
  std::vector<person::SicnumkoEntry> rows;
  int code = -1;
  // The limit on statements has to hold for all 10000 numbers, so one query per number would fail
  // here.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { rows = person::sicnumko_rows(t.db(), person::sicnumko_last, &code); }));
  EXPECT_EQ(code, 0);
  // Numbers without any record still get a row, and 10001 gets none although it has records.
  ASSERT_EQ(rows.size(), 10000u);
  EXPECT_EQ(rows.front().number, 1);
  EXPECT_EQ(rows.back().number, 10000);
  struct Case {
    qint64 n, sicil;
    const char *name, *fpkad, *fterk;
  };
  const Case cases[] = {
      {5, 5, "Ali Kaya", "", ""},
      {9, 9, "Büşra Çelik", "X", "X"},
      {12, 0, "", "X", "X"},
      {1, 0, "", "", ""},
  };
  for (const Case& c : cases) {
    const auto& e = rows[size_t(c.n - 1)];
    EXPECT_EQ(e.number, c.n);
    EXPECT_EQ(e.sicil, c.sicil) << c.n;
    EXPECT_EQ(e.name, c.name) << c.n;
    EXPECT_EQ(e.fpkad, c.fpkad) << c.n;
    EXPECT_EQ(e.fterk, c.fterk) << c.n;
  }

  sheet::SaveResult saved = person::sicnumko_sheet(rows).save("sicnumko", output_folder());
  ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
  sheet::ReadResult back = sheet::read_first_sheet(saved.path, 20000);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.row_count(), 10000);
  for (const Case& c : cases) {
    const int row = int(c.n);
    EXPECT_EQ(back.grid.text(row, 1), QString::number(c.n));
    // The sheet writes 0 for a missing identity, as for number 12, while the list on the screen
    // leaves that cell blank.
    EXPECT_EQ(back.grid.text(row, 2), QString::number(c.sicil)) << row;
    EXPECT_EQ(back.grid.text(row, 3), c.name) << row;
    EXPECT_EQ(back.grid.text(row, 4), c.fpkad) << row;
    EXPECT_EQ(back.grid.text(row, 5), c.fterk) << row;
  }
}

TEST_F(Sicnumko, TheScreenListsTheNumbersAndWritesTheSheet) {
  auto ctx = context();
  // Registered before sicnumko is called, because the steps run while that call has the dialog
  // open.
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "sicnumko");
    press(d, "BBUL");
    auto* list = child<ui::ListBox>(d, "LST");
    ASSERT_EQ(list->list()->size(), 10000);
    EXPECT_EQ(list->current_row(), 9999);
    EXPECT_EQ(list->list()->display_text(4, 2), "Ali Kaya");
    EXPECT_EQ(list->list()->display_text(11, 1), "") << "no identity row: blank SICIL";
    EXPECT_EQ(list->list()->display_text(11, 3), "X");
    screenshot(d, "sicnumko.png");
    ui::ScriptedPrompts prompts;
    press(d, "BEXCEL");
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith("Dosya kaydedildi")) << prompts.texts()[0].toStdString();
    d->reject();
  });
  person::sicnumko(ctx, 0);
  sheet::ReadResult back = sheet::read_first_sheet(output_folder() + "sicnumko.xlsx", 20000);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.text(9, 3), "Büşra Çelik");
  EXPECT_EQ(back.grid.text(9, 5), "X");
}

}  // namespace
