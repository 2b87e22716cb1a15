/*
 * Exercises the register screen over schema::Tzmnt rows against a test database, from the row
 * query up to clicks, typed forms and the stored result. The fixture seeds three people and four
 * rows; the tests change the user's unit in `state`, then either call the row functions directly
 * or open the screen through run(), and from there a form through with_form(). Both helpers hand
 * their steps to on_next_dialog before the call that opens the dialog, so the steps run while it
 * is open. What the screen shows is checked through listed() and the list box, what was stored
 * through committed().
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "person/registry_number.h"
#include "person/tzmnt.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Tzmnt : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(50, "Memur");
    add_title(120, "Profesör");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(7, 0, 0, "Rektörlük");
    // 11 has a cadre of unit 5 and works in 7, 12 works in unit 7 only, 13 has left unit 5.
    add_person(11, "11111111110", "AYŞE", "Çelik");
    add_cadre(11, 5, 7, 50);
    add_person(12, "22222222220", "Dilek", "Demir");
    add_cadre(12, 7, 7, 120);
    add_person(13, "33333333330", "Çağla", "Arslan");
    // The final false marks a cadre that has ended. Person 13 keeps title 120 and unit 5 through
    // it, and the tests expect both to still count for a leaver.
    add_cadre(13, 5, 5, 120, false);
    // Stored out of order, so the list's order is the statement's.
    for (auto [sic, yil] : {std::pair{12, 2021}, {11, 2021}, {13, 2019}, {11, 2020}}) store(sic, yil, 100.0 * sic);
    // Comes after the titles, units, people and rows, so whatever it reads from the tables already
    // includes them.
    load_lists();
  }
  // Stores one row directly, past the screen. The amount is 100 times the number at the call in
  // SetUp, so 1100 marks a row of person 11. A failed ASSERT returns only from this helper, but
  // gtest then skips the test body because SetUp had a fatal failure.
  void store(qint64 sic, int yil, double igz) {
    schema::Tzmnt z;
    z.SIC_NUM = sic;
    z.YIL = yil;
    z.IGZ = igz;
    // The old user name and date differ from what the screen writes, so a test can tell a row it
    // stamped from one it left alone.
    z.USRNAME = "eski";
    z.KAY_TAR = QDate(2001, 1, 1);
    ASSERT_EQ(t->add(z), 0) << t->driver_text().toStdString();
  }
  // Opens the screen for `sic` and plays `steps` on it. With 0 it opens with an empty list, with a
  // person's number that person's rows are already listed. The hook holds `steps` by reference and
  // casts without a check, so the next dialog must be the register screen. A failed ASSERT inside
  // `steps` leaves only that lambda, and reject() still closes the screen.
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    person::tzmnt(ctx, sic);
  }
  void with_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& form) {
    on_next_dialog([&](QDialog* f) {
      form(f);
      // A form may have closed itself, as after a failed add or an accepted change, so it is
      // rejected only when it is still open.
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
  // Takes the rows in the order the screen shows them, so comparing with a Keys value checks the
  // order as well as the content.
  static std::vector<std::pair<qint64, int>> listed(person::PersonRegisterScreen* s) {
    std::vector<std::pair<qint64, int>> out;
    for (const auto& r : person::shown_rows(*s))
      out.emplace_back(r.value("SIC_NUM").toLongLong(), r.value("YIL").toInt());
    return out;
  }
  using Keys = std::vector<std::pair<qint64, int>>;
};

TEST_F(Tzmnt, ListsByNumberAndYearUnderTheUnitRule) {
  struct Case {
    const char* what;
    qint64 main, sub, sic;
    Keys expected;
  };
  // Unit 99 sees everything whatever the sub-unit. Person 11 appears under both 5 and 7, through
  // the cadre in one and the duty in the other; 12 belongs to 7 only, and 13 stays visible to 5
  // after leaving.
  const Case cases[] = {
      {"main unit 99, every row", 99, 2, 0, {{11, 2020}, {11, 2021}, {12, 2021}, {13, 2019}}},
      {"main unit 99 of another sub-unit", 99, 4, 0, {{11, 2020}, {11, 2021}, {12, 2021}, {13, 2019}}},
      {"one person", 99, 2, 11, {{11, 2020}, {11, 2021}}},
      {"main unit 5: cadre or duty unit 5, a leaver too", 5, 1, 0, {{11, 2020}, {11, 2021}, {13, 2019}}},
      {"main unit 7", 7, 0, 0, {{11, 2020}, {11, 2021}, {12, 2021}}},
  };
  for (const Case& c : cases) {
    state.user_main_unit = c.main;
    state.user_sub_unit = c.sub;
    // Starts at -1, so the 0 expected below must have been written by the call.
    int code = -1;
    Keys got;
    for (const auto& r : person::tzmnt_rows(t.db(), state, c.sic, &code))
      got.emplace_back(r.row.value("SIC_NUM").toLongLong(), r.row.value("YIL").toInt());
    EXPECT_EQ(got, c.expected) << c.what;
    EXPECT_EQ(code, 0) << c.what;
  }
}

TEST_F(Tzmnt, TheWholeUniversityClerkListsEveryRowWithTheNames) {
  run(0, [&](person::PersonRegisterScreen* s) {
    EXPECT_TRUE(s->windowTitle().startsWith("   TAZMİNAT ( 253 - tzmnt ) IEDS:")) << s->windowTitle().toStdString();
    EXPECT_EQ(s->list()->list()->size(), 0) << "opened from the menu, nothing is listed yet";
    press(s, "BBUL");
    EXPECT_EQ(listed(s), (Keys{{11, 2020}, {11, 2021}, {12, 2021}, {13, 2019}}));
    // The search button carries the number of rows found.
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "4");
    auto* l = s->list()->list();
    EXPECT_EQ(l->display_text(0, 1), "11111111110");
    EXPECT_EQ(l->display_text(0, 2), "Memur");
    EXPECT_EQ(l->display_text(0, 3), "AYŞE Çelik");
    // Column 5 shows IGZ, seeded as 100 * 11.
    EXPECT_EQ(l->display_text(0, 5), "1100");
    EXPECT_EQ(l->display_text(0, 7), "") << "an amount of 0 is blank";
    EXPECT_EQ(l->display_text(0, 17), "01/01/2001");
    EXPECT_EQ(l->display_text(3, 2), "Profesör") << "a leaver's cadre title";
    screenshot(s, "tzmnt_list.png");
  });
}

// A user of unit 5 may still search and sees the rows of that unit, but the registry number and
// the three changing buttons are locked.
TEST_F(Tzmnt, OutsideThePersonnelDepartmentNothingCanBeChanged) {
  state.user_main_unit = 5;
  state.user_sub_unit = 0;
  run(0, [&](person::PersonRegisterScreen* s) {
    EXPECT_TRUE(s->registry_number()->read_only());
    press(s, "BBUL");
    EXPECT_EQ(listed(s), (Keys{{11, 2020}, {11, 2021}, {13, 2019}}));
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_FALSE(child<QPushButton>(s, b)->isEnabled()) << b;
    // The double click is a way into the form of its own, so the disabled buttons alone would not
    // prove that it is closed.
    EXPECT_FALSE(opens_a_dialog([&] { double_click_row(s->list(), 0); })) << "a double click does nothing";
  });
}

TEST_F(Tzmnt, ASecondRowOfTheSameYearIsRefusedAndTheFormCloses) {
  ui::ScriptedPrompts prompts;
  run(11, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      type(f, "SIC_NUM", "11");
      type(f, "YIL", "2020");
      type(f, "IGZ", "5");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible()) << "a failed add closes the form";
    });
    EXPECT_EQ(listed(s), (Keys{{11, 2020}, {11, 2021}}));
  });
  EXPECT_EQ(prompts.texts(), QStringList{db::error_message(db::status::duplicate_key)});
  // Reads the table instead of the screen: the typed 5 must not have replaced the seeded 1100.
  const auto rows = committed<schema::Tzmnt>("WHERE SIC_NUM = 11 AND YIL = 2020");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].IGZ, 1100.0) << "the stored row is untouched";
}

TEST_F(Tzmnt, TwoAddsInOneFormAreBothStoredAndListed) {
  ui::ScriptedPrompts prompts;
  const int this_year = QDate::currentDate().year();
  run(0, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      EXPECT_EQ(text_of(f, "YIL"), QString::number(this_year));
      type(f, "SIC_NUM", "12");
      // The signal is emitted by hand to start the lookup that fills the title and number labels
      // before anything is saved.
      child<QLineEdit>(f, "SIC_NUM")->editingFinished();
      EXPECT_EQ(child<QLabel>(f, "KAD_UNV_ADI")->text(), "Profesör");
      EXPECT_EQ(child<QLabel>(f, "TC_NUM")->text(), "22222222220");
      type(f, "YIL", "2022");
      // The decimal comma is the entry's format; the row must hold 250.5.
      type(f, "IGZ", "250,5");
      type(f, "DIG_TAZ", "12");
      press(f, "BKABUL");
      ASSERT_TRUE(f->isVisible()) << prompts.texts().join("|").toStdString();
      EXPECT_EQ(text_of(f, "SIC_NUM"), "") << "emptied for the next row";
      EXPECT_EQ(text_of(f, "YIL"), QString::number(this_year));
      EXPECT_EQ(child<QLabel>(f, "TC_NUM")->text(), "");
      EXPECT_EQ(child<QLabel>(f, "ADSOY")->text(), "") << "the previous person's name goes too";
      screenshot(f, "tzmnt_form.png");
      // This time no editingFinished is sent, yet the row must be stored and listed with its name.
      type(f, "SIC_NUM", "13");
      type(f, "YIL", "2022");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
    });
    // The list holds just the two rows added in the form: 12's seeded row of 2021 is not among
    // them.
    EXPECT_EQ(listed(s), (Keys{{12, 2022}, {13, 2022}}));
    EXPECT_EQ(s->list()->list()->display_text(0, 3), "Dilek Demir");
    EXPECT_EQ(s->list()->list()->display_text(1, 3), "Çağla Arslan");
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
  const auto rows = committed<schema::Tzmnt>("WHERE YIL = 2022 ORDER BY SIC_NUM");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_DOUBLE_EQ(rows[0].IGZ, 250.5);
  EXPECT_DOUBLE_EQ(rows[0].DIG_TAZ, 12);
  EXPECT_EQ(rows[1].SIC_NUM, 13);
  EXPECT_EQ(rows[1].USRNAME, "memur");
}

TEST_F(Tzmnt, AChangeKeepsNumberAndYearAndStampsTheUserAndToday) {
  ui::ScriptedPrompts prompts;
  run(11, [&](person::PersonRegisterScreen* s) {
    // Index 1 is the row of 2021, since the list runs by year.
    click_row(s->list(), 1);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      EXPECT_FALSE(child<QWidget>(f, "SIC_NUM")->isEnabled());
      EXPECT_FALSE(child<QWidget>(f, "YIL")->isEnabled());
      EXPECT_EQ(child<QLabel>(f, "PER_ADI")->text(), "AYŞE");
      type(f, "SIC_NUM", "12");  // a locked entry cannot move the row
      type(f, "YIL", "1999");
      type(f, "OHT", "77");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible());
    });
    EXPECT_EQ(listed(s), (Keys{{11, 2020}, {11, 2021}}));
    EXPECT_EQ(s->list()->list()->display_text(1, 12), "77");
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
  const auto rows = committed<schema::Tzmnt>("WHERE SIC_NUM = 11 ORDER BY YIL");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].YIL, 2021);
  EXPECT_DOUBLE_EQ(rows[1].OHT, 77);
  // Only OHT was typed with effect, so the seeded amount has to survive the save.
  EXPECT_DOUBLE_EQ(rows[1].IGZ, 1100);
  EXPECT_EQ(rows[1].USRNAME, "memur");
  EXPECT_EQ(rows[1].KAY_TAR, QDate::currentDate());
  EXPECT_EQ(rows[0].USRNAME, "eski") << "the other year is untouched";
  EXPECT_TRUE(committed<schema::Tzmnt>("WHERE SIC_NUM = 12 AND YIL <> 2021").empty());
}

TEST_F(Tzmnt, TheListWithItsNamesLoadsInOneStatement) {
  auto in = std::make_shared<person::TzmntInput>(t.db(), state);
  const frame::RegisterDecl decl = person::tzmnt_decl(in);
  frame::Register reg(decl, t.db(), state);
  int code = -1;
  QStringList names;
  // The column getters run inside the counted block, so a getter that looked up a name for each of
  // the four rows would push the count over the limit.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
    const auto rows = reg.load(&code);
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& r : rows) names << decl.columns[3].value(r).toString() + decl.columns[2].value(r).toString();
  }));
  EXPECT_EQ(names, (QStringList{"AYŞE ÇelikMemur", "AYŞE ÇelikMemur", "Dilek DemirProfesör", "Çağla ArslanProfesör"}));
}

}  // namespace
