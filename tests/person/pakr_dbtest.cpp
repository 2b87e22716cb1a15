/*
 * Tests the list of staff members' relatives, first the row queries alone and then the screen with
 * its add, change and delete buttons. Each test starts from two staff members, 11 in unit 5 and 12
 * in unit 7, and four relatives, one of them stored without a registry number. Query tests pass
 * the shared state, whose user unit decides which rows come back. Screen tests hand their steps to
 * run, and what the screen saved is then read back from the database.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "person/pakr.h"
#include "person/registry_number.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// The relatives' identity numbers end in 1 to 4, and the tests name the rows by those digits.
class Pakr : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(7, 0, 0, "Rektörlük");
    add_person(11, "11111111110", "AYŞE", "Çelik");
    add_cadre(11, 5, 5, 50);
    add_person(12, "22222222220", "Dilek", "Demir");
    add_cadre(12, 7, 7, 50);
    add_relative(11, 11111111110, 90000000001, "Ali");
    add_relative(11, 11111111110, 90000000002, "Veli");
    add_relative(12, 22222222220, 90000000003, "Can");
    add_relative(0, 22222222220, 90000000004, "Ece");  // came from the register without a registry number
    load_lists();
  }
  // The first two numbers belong to the staff member and tc1 to the relative. A sic of 0 is stored
  // as it is, for a row that knows its staff member only by identity number.
  void add_relative(qint64 sic, qint64 tc, qint64 tc1, const QString& name) {
    schema::Pakr r;
    r.SIC_NUM = sic;
    r.TC_NUM = tc;
    r.TC_NUM1 = tc1;
    r.AD = name;
    r.YAKINLIK = "Oğlu";
    ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString();
  }
  // Has to run before a pair is stored twice, because the index would refuse the second row.
  // PostgreSQL needs the schema in front of the index name.
  void allow_repeated_pairs() {
    ASSERT_EQ(t->exec(t.postgres() ? "DROP INDEX personel.pakr_pakr_key" : "DROP INDEX pakr_pakr_key"), 0)
        << t->driver_text().toStdString();
  }
  // The steps are queued before the screen opens, and the reject afterwards closes it so that pakr
  // can return. The cast is unchecked: the next dialog has to be the register screen itself.
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    person::pakr(ctx, sic);
  }
  // Keeps the order of the rows and reduces each relative to the last two digits: 90000000003
  // becomes 3.
  static std::vector<qint64> relatives(const std::vector<db::Record>& rows) {
    std::vector<qint64> out;
    for (const auto& r : rows) out.push_back(r.value("TC_NUM1").toLongLong() % 100);
    return out;
  }
};

TEST_F(Pakr, SearchesByChoice) {
  using S = person::PakrSearch;
  struct Case {
    const char* what;
    person::PakrFilter filter;
    std::vector<qint64> expected;  // the relatives' last digits
  };
  // Each filter holds the choice, a registry number and an identity number, and only the chosen
  // one may count. The first case therefore fills in an identity number that has relatives and
  // still expects no row.
  const Case cases[] = {
      {"registry number 0 lists nothing", {S::by_registry, 0, "11111111110"}, {}},
      {"registry number", {S::by_registry, 11, ""}, {1, 2}},
      {"empty identity field lists nothing", {S::by_identity, 11, ""}, {}},
      {"identity number", {S::by_identity, 0, "22222222220"}, {3, 4}},
      {"everything", {S::all, 0, ""}, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    int code = -1;
    EXPECT_EQ(relatives(person::pakr_rows(t.db(), state, c.filter, &code)), c.expected) << c.what;
    EXPECT_EQ(code, 0) << c.what;
  }
  const auto all = person::pakr_rows(t.db(), state, {S::all, 0, ""});
  ASSERT_EQ(all.size(), 4u);
  // Stored as "AYŞE", so the name is put into mixed case on the way out.
  EXPECT_EQ(person::pakr_staff_name(all[0]), "Ayşe Çelik");
  EXPECT_EQ(person::pakr_staff_name(all[3]), "---") << "a row without registry number has no staff name";
}

TEST_F(Pakr, MarksAPairListedTwiceInARow) {
  allow_repeated_pairs();
  // Stored last but expected right behind its twin. The flag goes to the second row of the pair
  // only, hence 0, 0, 1, 0, 0 for the relatives 1, 2, 2, 3, 4.
  add_relative(11, 11111111110, 90000000002, "Veli");
  const auto rows = person::pakr_rows(t.db(), state, {person::PakrSearch::all, 0, ""});
  std::vector<int> flags;
  for (const auto& r : rows) flags.push_back(person::pakr_flag(r));
  EXPECT_EQ(relatives(rows), (std::vector<qint64>{1, 2, 2, 3, 4}));
  EXPECT_EQ(flags, (std::vector<int>{0, 0, 1, 0, 0}));
}

TEST_F(Pakr, ListsAtMostAThousandRows) {
  {
    db::Transaction tx(t.db(), 1);
    // With the four rows of the setup this makes 1005, so both searches below have more to return
    // than the limit lets through.
    for (int i = 0; i < 1001; ++i) {
      schema::Pakr r;
      r.SIC_NUM = 11;
      r.TC_NUM = 11111111110;
      r.TC_NUM1 = 50000000000 + i;
      ASSERT_EQ(t->add(r), 0);
    }
    ASSERT_EQ(tx.commit(), 0);
  }
  EXPECT_EQ(person::pakr_rows(t.db(), state, {person::PakrSearch::all, 0, ""}).size(), 1000u);
  EXPECT_EQ(person::pakr_rows_by_identity(t.db(), state, "").size(), 1000u);
  // The thousand are the user's own: another unit's rows ahead of them take none of the places.
  state.user_main_unit = 7;
  // Only relative 3 is left: 1, 2 and the thousand belong to person 11 of unit 5, and 4 has no
  // registry number to lead to a unit.
  EXPECT_EQ(relatives(person::pakr_rows(t.db(), state, {person::PakrSearch::all, 0, ""})), (std::vector<qint64>{3}));
}

TEST_F(Pakr, FillByIdentityFindsTheStaffMemberInTheSameStatement) {
  std::vector<db::Record> rows;
  // Ten of the eleven digits are enough here, so the number is searched for as a part.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { rows = person::pakr_rows_by_identity(t.db(), state, "2222222222"); }));
  ASSERT_EQ(relatives(rows), (std::vector<qint64>{3, 4}));
  for (const auto& r : rows) {
    EXPECT_EQ(r.value("SIC_NUM").toLongLong(), 12) << "the staff member of the identity number, whatever is stored";
    // Holds for relative 4 as well, which is stored with registry number 0 and has the name "---"
    // in the plain search.
    EXPECT_EQ(person::pakr_staff_name(r), "Dilek Demir");
    EXPECT_EQ(person::pakr_flag(r), 0);
  }
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { rows = person::pakr_rows(t.db(), state, {person::PakrSearch::all, 0, ""}); }));
  EXPECT_EQ(rows.size(), 4u);
}

TEST_F(Pakr, ScreenListsByNumberAndByChoice) {
  run(11, [&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "  PERSONEL AKRABA KAYITLARI  ( 221 - pakr )");
    EXPECT_EQ(relatives(person::shown_rows(*s)), (std::vector<qint64>{1, 2}));
    // The search button shows the number of listed rows as its text.
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "2");
    EXPECT_EQ(s->list()->list()->display_text(0, 3), "Ayşe Çelik");
    child<QRadioButton>(s, "TUMU")->setChecked(true);
    press(s, "BBUL");
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "4");
    child<QRadioButton>(s, "TCNO")->setChecked(true);
    type(s, "TC_NUM", "");
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 0) << "no identity number, no list";
    // Accepting a registry number lists by that person's identity number.
    s->registry_number()->set_value(12);
    emit s->registry_number()->accepted(12);
    EXPECT_EQ(text_of(s, "TC_NUM"), "22222222220");
    EXPECT_EQ(relatives(person::shown_rows(*s)), (std::vector<qint64>{3, 4}));
    // The second row is relative 4: the list shows 12 although the stored number is 0.
    EXPECT_EQ(s->list()->list()->display_text(1, 1), "12");
    screenshot(s, "pakr.png");
  });
}

TEST_F(Pakr, TheFormStaysOpenAndGivesEachRelativeTheStaffNumber) {
  ui::ScriptedPrompts prompts;
  run(12, [&](person::PersonRegisterScreen* s) {
    // Queued before BEKLE is pressed, because the form comes up during that press.
    on_next_dialog([&](QDialog* f) {
      EXPECT_EQ(f->windowTitle(), "  AKRABA KAYDI");
      const struct {
        const char* staff_tc;
        const char* tc1;
        const char* name;
      } typed[] = {{"11111111110", "70000000001", "Zeynep"}, {"33333333330", "70000000002", "Mert"}};
      for (const auto& r : typed) {
        type(f, "TC_NUM", r.staff_tc);
        type(f, "TC_NUM1", r.tc1);
        type(f, "AD", r.name);
        press(f, "BKABUL");
        EXPECT_TRUE(f->isVisible()) << "open for the next relative";
        EXPECT_EQ(text_of(f, "TC_NUM"), "") << "the fields are cleared";
      }
      press(f, "BIPTAL");
      EXPECT_FALSE(f->isVisible());
    });
    press(s, "BEKLE");
    // The list began with relative 3 alone, as relative 4 carries no registry number; the two
    // typed rows make three.
    EXPECT_EQ(s->list()->list()->size(), 3) << "both added rows are listed beside the one of 12";
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
  // The setup's relatives start with 9, so this range holds only what the form saved.
  const auto added = committed<schema::Pakr>("WHERE TC_NUM1 BETWEEN 70000000000 AND 79999999999 ORDER BY TC_NUM1");
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0].SIC_NUM, 11) << "the identity record of the typed staff number";
  EXPECT_EQ(added[1].SIC_NUM, 12) << "no such identity record: the person the screen was opened with";
  EXPECT_EQ(added[0].AD, "Zeynep");
}

TEST_F(Pakr, ChangeAndDeleteByTheTwoIdentityNumbers) {
  // One answer is enough, since only the delete asks; the single text checked below shows that the
  // change went through without a question.
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  run(11, [&](person::PersonRegisterScreen* s) {
    click_row(s->list(), 1);
    on_next_dialog([&](QDialog* f) {
      type(f, "YAKINLIK", "Eşi");
      press(f, "BKABUL");
    });
    press(s, "BDUZELT");
    EXPECT_EQ(s->list()->list()->display_text(1, 5), "Eşi");
    click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_EQ(relatives(person::shown_rows(*s)), (std::vector<qint64>{2}));
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Eminmisiniz..!"});
  const auto left = committed<schema::Pakr>("WHERE SIC_NUM = 11");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].YAKINLIK, "Eşi");
  EXPECT_FALSE(left[0].KAY_TAR.isValid()) << "no stamps";
}

TEST_F(Pakr, OutsideThePersonnelDepartmentOnlyTheOpeningPerson) {
  // Person 11 is in unit 5 too, so the opening person's rows stay visible while those of person 12
  // in unit 7 do not.
  state.user_main_unit = 5;
  state.user_sub_unit = 1;
  run(11, [&](person::PersonRegisterScreen* s) {
    EXPECT_TRUE(s->registry_number()->read_only());
    EXPECT_EQ(relatives(person::shown_rows(*s)), (std::vector<qint64>{1, 2}));
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_FALSE(child<QPushButton>(s, b)->isEnabled()) << b;
    child<QRadioButton>(s, "TUMU")->setChecked(true);
    press(s, "BBUL");
    EXPECT_EQ(relatives(person::shown_rows(*s)), (std::vector<qint64>{1, 2})) << "the persons of other units stay hidden";
  });
}

}  // namespace
