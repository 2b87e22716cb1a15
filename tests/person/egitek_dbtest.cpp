/*
 * Tests the education register: the query egitek_rows, the screen person::egitek with its add and
 * change form, and egitek_form, which opens that form alone. Saving through the form can touch
 * three places, the education row in Fegi, a message in Pog and, for level 15, the title fields of
 * the person's cadre record. The fixture stores persons with differing cadre records, the tests
 * act through the dialogs or the query, and committed<> then reads the tables back.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "person/egitek.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// The titles sit around the border at 200: 120 below it, 250 above it and 200 on it, so person 43
// counts as both academic and administrative. The false given for person 43 makes a leaver, whose
// record is found in Fterk instead of Fpkad.
class Egitek : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(2, 13, "Lisans");
    add_code(2, 15, "Doktora");
    add_title(50, "Memur");
    add_title(120, "Profesör");
    add_title(200, "Uzman");
    add_person(41, "41414141410", "Ada", "Işık");
    add_cadre(41, 5, 5, 120);
    add_person(42, "42424242420", "Ege", "Tan");
    add_cadre(42, 5, 5, 250);
    add_person(43, "43434343430", "İnci", "Ay");
    add_cadre(43, 5, 5, 200, false);
    add_person(44, "44444444440", "Oya", "Er");  // no cadre record
    // The first two school names differ by little more than the quote, so a search that dropped
    // the quote would find the wrong person.
    add_education(41, QDate(1995, 6, 30), 13, "O'Neil Koleji", 1);
    add_education(42, QDate(1996, 6, 30), 13, "ONeil Lisesi", 0);
    add_education(43, QDate(1997, 6, 30), 13, "Ankara Üniversitesi", 0);
    load_lists();
  }
  // Stores the row without the form: no message goes to Pog and SAT_NUM keeps its 0, and the tests
  // for changing a row rely on both. An ASSERT that fails here ends this helper and not the
  // calling test.
  void add_education(qint64 sic, const QDate& end, int level, const QString& school, int abroad) {
    schema::Fegi e;
    e.SIC_NUM = sic;
    e.BIT_TAR = end;
    e.EGI_KOD = level;
    e.OKU_ADI = school;
    e.YURT = abroad;
    ASSERT_EQ(t->add(e), 0);
  }
  static std::vector<qint64> numbers(const std::vector<person::PersonRow>& rows) {
    std::vector<qint64> out;
    for (const auto& r : rows) out.push_back(r.row.value("SIC_NUM").toLongLong());
    return out;
  }
  // Adds a row through the screen's form.
  void add_through_the_form(qint64 sic, const char* end, int level) {
    // The handlers are nested because the form opens from the register screen: the inner one must
    // be waiting before BEKLE is pressed. An accepted form closes itself; a refused one stays open
    // and is rejected here, otherwise the call to person::egitek would not return.
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      on_next_dialog([&](QDialog* f) {
        type(f, "SIC_NUM", QString::number(sic));
        type(f, "BIT_TAR", end);
        auto* c = child<QComboBox>(f, "EGI_KOD");
        // The combo box is set by position, so findData first turns the level code into its index;
        // a code missing from the list gives -1, which selects nothing.
        c->setCurrentIndex(c->findData(level));
        press(f, "BKABUL");
        if (f->isVisible()) f->reject();
      });
      press(d, "BEKLE");
      d->reject();
    });
    person::egitek(ctx, 0);
  }
};

TEST_F(Egitek, ListsBySchoolStaffKindAbroadAndWorkingStaff) {
  // The filter values stand in this order: person, level, school prefix, staff kind, abroad only,
  // working staff only. 0 or an empty text sets no limit, and values left out keep their defaults.
  // In the quote case a school prefix outweighs the person: 42 is given, yet 41 is found.
  struct Case {
    const char* what;
    person::EgitekFilter f;
    std::vector<qint64> expected;
  };
  using K = person::StaffKind;
  const Case cases[] = {
      {"one person, whoever the school", {41}, {41}},
      {"all working staff by school", {0, 0, {}, K::all, false, true}, {41, 42}},
      {"leavers too", {0, 0, {}, K::all, false, false}, {43, 41, 42}},
      {"a school prefix with a quote, for every person", {42, 0, "O'N"}, {41}},
      {"a wildcard is matched literally", {0, 0, "O%", K::all, false, false}, {}},
      {"academic: titles up to 200", {0, 0, {}, K::academic, false, false}, {43, 41}},
      {"administrative: titles from 200", {0, 0, {}, K::administrative, false, false}, {43, 42}},
      {"abroad only", {0, 0, {}, K::all, true, false}, {41}},
      {"a level", {0, 15, {}, K::all, false, false}, {}},
  };
  // The vectors are compared in order, so the sorting by school is checked as well: Ankara,
  // O'Neil, ONeil puts 43 before 41 and 42. Person 44 has no education row and appears nowhere.
  for (const Case& c : cases) EXPECT_EQ(numbers(person::egitek_rows(t.db(), state, c.f)), c.expected) << c.what;
}

TEST_F(Egitek, AcademicLevelsRecordTheTitleInTheCadreRecord) {
  ui::ScriptedPrompts prompts;
  add_through_the_form(41, "30.06.2005", 15);
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
  schema::Fpkad c;
  c.SIC_NUM = 41;
  // The size is asserted before element 0 is taken, since indexing an empty vector is undefined.
  ASSERT_EQ(committed<schema::Fpkad>("WHERE SIC_NUM = 41").size(), 1u);
  c = committed<schema::Fpkad>("WHERE SIC_NUM = 41")[0];
  EXPECT_EQ(c.EGI_UNV, 102);
  EXPECT_EQ(c.EGI_TAR, QDate(2005, 6, 30));

  add_through_the_form(42, "30.06.2005", 13);
  EXPECT_EQ(committed<schema::Fpkad>("WHERE SIC_NUM = 42")[0].EGI_UNV, 0) << "level 13 leaves the cadre alone";

  // Person 43 has no working cadre record, so the title has to land in Fterk.
  add_through_the_form(43, "30.06.2006", 15);
  EXPECT_EQ(committed<schema::Fterk>("WHERE SIC_NUM = 43")[0].EGI_UNV, 102) << "a leaver's record";

  // With neither an Fpkad nor an Fterk record there is no place for the title. The user is told,
  // but the education row is kept.
  add_through_the_form(44, "30.06.2005", 15);
  EXPECT_EQ(prompts.texts(), QStringList{"Kişiye ait kadro bilgileri fpkad ve fterk de yoktur.."});
  EXPECT_EQ(committed<schema::Fegi>("WHERE SIC_NUM = 44").size(), 1u) << "the row stays";

  const auto pog = committed<schema::Pog>("ORDER BY SATNUM");
  // Each of the four adds leaves a message, also the one at level 13 and the one without a cadre
  // record.
  ASSERT_EQ(pog.size(), 4u);
  EXPECT_EQ(pog[0].PROG, "220-fegi-ADD");
  EXPECT_EQ(pog[0].ISLEM, 33);
  // The message text opens with the token, a $ and the person's identity number, and it closes
  // with the same 33 that stands in ISLEM.
  EXPECT_TRUE(pog[0].STR.startsWith(test_token + "$41414141410@")) << pog[0].STR.toStdString();
  EXPECT_TRUE(pog[0].STR.endsWith("@@@@$33"));
  const auto rows = committed<schema::Fegi>("WHERE SIC_NUM = 41 ORDER BY BIT_TAR");
  ASSERT_EQ(rows.size(), 2u);
  // Sorted by end date, rows[1] is the 2005 row from the form, which took a row number; rows[0] is
  // the 1995 row from the fixture.
  EXPECT_GT(rows[1].SAT_NUM, 0);
}

TEST_F(Egitek, ChangeSendsItsMessageDeleteNoneAndDuplicatesFail) {
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  auto ctx = context();
  on_next_dialog([&](QDialog* d) {
    auto* s = static_cast<person::PersonRegisterScreen*>(d);
    EXPECT_EQ(s->list()->list()->size(), 1);
    click_row(s->list(), 0);
    // Registered before the double click, because the form opens during that call.
    on_next_dialog([&](QDialog* f) {
      type(f, "DURUM", "Onaylandı");
      press(f, "BKABUL");
      if (f->isVisible()) f->reject();
    });
    double_click_row(s->list(), 0);  // a double click changes
    EXPECT_EQ(s->list()->list()->display_text(0, 13), "Onaylandı");
    click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_EQ(s->list()->list()->size(), 0);
    d->reject();
  });
  person::egitek(ctx, 41);
  const auto pog = committed<schema::Pog>();
  ASSERT_EQ(pog.size(), 1u) << "the delete writes no message";
  EXPECT_EQ(pog[0].PROG, "220-fegi-UPD");
  EXPECT_EQ(pog[0].ISLEM, 34);
  EXPECT_TRUE(committed<schema::Fegi>("WHERE SIC_NUM = 41").empty());

  // Forgets the prompts of the first half, so that the count below covers the duplicate alone.
  prompts.clear();
  // Same person, end date and level as the row the form adds next. School X does not make the two
  // differ, so the key collides.
  add_education(42, QDate(2001, 1, 1), 13, "X", 0);
  add_through_the_form(42, "01.01.2001", 13);
  ASSERT_EQ(prompts.texts().size(), 1);
  EXPECT_EQ(prompts.texts()[0], db::error_message(db::status::duplicate_key));
}

TEST_F(Egitek, AMissingRowNumberOrATakenOutboxNumberWritesNothing) {
  ui::ScriptedPrompts prompts;
  // Without the sequence the new row cannot get its number. The checks below show that the add
  // then fails as a whole: no second education row, no message and no title in the cadre record.
  drop_sequence("FEGISATNUM");
  add_through_the_form(41, "30.06.2005", 15);
  EXPECT_FALSE(prompts.texts().isEmpty());
  EXPECT_EQ(committed<schema::Fegi>("WHERE SIC_NUM = 41").size(), 1u);
  EXPECT_TRUE(committed<schema::Pog>().empty());
  EXPECT_EQ(committed<schema::Fpkad>("WHERE SIC_NUM = 41")[0].EGI_UNV, 0);
}

TEST_F(Egitek, TheFormAloneOpensARowToChange) {
  auto ctx = context();
  on_next_dialog([&](QDialog* f) {
    EXPECT_EQ(text_of(f, "BIT_TAR"), "30.06.1995");
    // The person's number is locked during a change, so the row cannot move to somebody else.
    EXPECT_FALSE(child<QLineEdit>(f, "SIC_NUM")->isEnabled());
    type(f, "FAK_ADI", "Fen");
    press(f, "BKABUL");
  });
  EXPECT_TRUE(person::egitek_form(ctx, 2, QDate(1995, 6, 30), 13, 41));
  EXPECT_EQ(committed<schema::Fegi>("WHERE SIC_NUM = 41")[0].FAK_ADI, "Fen");
  // No handler is waiting for this call, so it has to return false without showing a dialog.
  EXPECT_FALSE(person::egitek_form(ctx, 2, QDate(1990, 1, 1), 13, 41)) << "no such row: nothing opens";
}

TEST_F(Egitek, AChangeReplacesTheRowWithItsNumbers) {
  schema::Fegi e;
  e.SIC_NUM = 41;
  e.BIT_TAR = QDate(1995, 6, 30);
  ASSERT_EQ(t->get(e), 0);
  schema::Fegi numbered = e;
  // The steps below do not touch this field. That it is still 77 at the end shows that the change
  // carries over values nobody edited.
  numbered.HKAY_NUM = 77;  // a row taken over without a row number
  ASSERT_EQ(t->put(e, numbered), 0);
  drop_sequence("FEGISATNUM");  // a change that asked for a number would fail
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  on_next_dialog([&](QDialog* f) {
    type(f, "FAK_ADI", "Fen");
    press(f, "BKABUL");
    if (f->isVisible()) f->reject();  // a refused change keeps the form open
  });
  EXPECT_TRUE(person::egitek_form(ctx, 2, QDate(1995, 6, 30), 13, 41));
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
  const auto rows = committed<schema::Fegi>("WHERE SIC_NUM = 41");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].FAK_ADI, "Fen");
  EXPECT_EQ(rows[0].HKAY_NUM, 77);
  // A change gives no number to a row that had none, so the 0 stays.
  EXPECT_EQ(rows[0].SAT_NUM, 0);
}

TEST_F(Egitek, StaffChoiceAbroadBoxAndSchoolOnTheScreen) {
  auto ctx = context();
  on_next_dialog([&](QDialog* d) {
    auto* s = static_cast<person::PersonRegisterScreen*>(d);
    auto listed = [s] {
      std::vector<qint64> out;
      for (const auto& r : person::shown_rows(*s)) out.push_back(r.value("SIC_NUM").toLongLong());
      return out;
    };
    // The expected value is asked from the program itself, so the check holds whether or not the
    // qpr screen exists.
    EXPECT_EQ(child<QPushButton>(d, "BKADRO")->isEnabled(), frame::screen_exists("qpr"));
    EXPECT_FALSE(child<QPushButton>(d, "BSICOZ")->isEnabled()) << "its screen is not built yet";
    // With this box off, leavers such as person 43 are listed too.
    child<QCheckBox>(d, "CALISAN")->setChecked(false);
    child<QRadioButton>(d, "AKADEMIK")->click();
    press(d, "BBUL");
    EXPECT_EQ(listed(), (std::vector<qint64>{43, 41}));
    child<QRadioButton>(d, "IDARI")->click();
    press(d, "BBUL");
    EXPECT_EQ(listed(), (std::vector<qint64>{43, 42}));
    child<QRadioButton>(d, "TUMU")->click();
    child<QCheckBox>(d, "YURT")->setChecked(true);
    press(d, "BBUL");
    EXPECT_EQ(listed(), (std::vector<qint64>{41}));
    // The abroad filter also yields person 41 alone, so it is switched off first; the next result
    // then comes from the school text.
    child<QCheckBox>(d, "YURT")->setChecked(false);
    child<QComboBox>(d, "OKU_ADI")->setEditText("O'Neil");
    press(d, "BBUL");
    EXPECT_EQ(listed(), (std::vector<qint64>{41}));
    d->reject();
  });
  person::egitek(ctx, 0);
}

}  // namespace
