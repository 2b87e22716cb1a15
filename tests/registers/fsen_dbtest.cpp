/*
 * Drives the union membership screen, its row query, its entry form and its spreadsheet against a
 * test database, and checks what each one shows or stores. The fixture fills the tables before
 * each test; a test then adds memberships and either opens the screen through run() or calls the
 * row query directly. Screen steps live in a handler that is armed before the dialog opens,
 * because the call that opens it returns only after the dialog is closed. Checks made after run()
 * read committed rows, so they see what reached the database and not what the list displays.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>

#include "person/registry_number.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/fsen.h"
#include "tests/registers/union_staff.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// The tests count on three people from UnionStaff: 11 and 12, who still serve and have sex 2 and
// 1, and 13, who has left.
class Fsen : public UnionStaff {
 protected:
  void SetUp() override {
    UnionStaff::SetUp();
    add_union(1, "Eğitim-Bir-Sen", 2);
    add_union(2, "Sağlık-Sen", 1);
    // The quote, the percent sign and the underscore in this name are there for the name filter
    // test, which must find them as plain characters.
    add_union(3, "Tüm Bel'Sen %_ Şube", 2);
    add_union_staff();
    // Follows the inserts, since lists read earlier could not hold the unions just added.
    load_lists();
    // Read once, so that dates such as "ended yesterday" and the day passed to the row query agree
    // within a test.
    today = QDate::currentDate();
  }
  // Stores a union as a code row of group 39. The branch goes into DEG3, and the screen and the
  // form are expected to take it from there when the union is chosen. A failed ASSERT returns from
  // this helper only; the test body goes on.
  void add_union(int code, const QString& name, int branch) {
    schema::Kodlar k;
    k.PKOD = 1;
    k.KOD1 = 39;
    k.KOD2 = code;
    k.MANA = name;
    k.DEG3 = branch;
    ASSERT_EQ(t->add(k), 0) << t->driver_text().toStdString();
  }
  // Inserts a membership directly, past the screen. Name and branch are stored as given, without a
  // look at the union codes, so a test can use a name that has no code row. A null end date stands
  // for a membership that goes on. The member number is derived from the person: 11 gives "N11".
  void member(qint64 sic, QDate joined, const QString& name, int branch, QDate ended = {}) {
    schema::Fsen f;
    f.SIC_NUM = sic;
    f.UYE_TAR = joined;
    f.SON_TAR = ended;
    f.AD = name;
    f.KOL = branch;
    f.UYE_NO = "N" + QString::number(sic);
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  }
  // Opens the screen for one person, or with no person chosen when sic is 0, and runs the steps
  // inside it. The handler must reject the dialog, or the call below would not return. A failed
  // ASSERT in the steps leaves only that lambda, so reject() is still reached. The cast holds only
  // as long as the register screen is the next dialog to open.
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    registers::fsen(ctx, sic);
  }
  static std::vector<qint64> listed(person::PersonRegisterScreen* s) {
    std::vector<qint64> out;
    for (const auto& r : person::shown_rows(*s)) out.push_back(r.value("SIC_NUM").toLongLong());
    return out;
  }
  // Translates the list row into the model's row before asking for the background. A cell without
  // a colour of its own gives an invalid QColor, which callers test with isValid().
  static QColor cell_colour(person::PersonRegisterScreen* s, int row, int column) {
    ui::ListModel* m = s->list()->list();
    return m->data(m->index(m->index_of_row(row).row(), column), Qt::BackgroundRole).value<QColor>();
  }
  QDate today;
};

TEST_F(Fsen, EndedMembershipsAreLightRedAndTheContinuingBoxHidesThem) {
  // The two end dates sit on either side of the limit: yesterday counts as ended, today does not.
  member(11, QDate(2010, 1, 1), "Eğitim-Bir-Sen", 2, today.addDays(-1));
  member(12, QDate(2011, 1, 1), "Sağlık-Sen", 1, today);
  run(0, [&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    ASSERT_EQ(listed(s), (std::vector<qint64>{11, 12}));
    const int sicil = 0, end = 12, other = 9;
    EXPECT_EQ(cell_colour(s, 0, sicil), registers::union_light_red);
    EXPECT_EQ(cell_colour(s, 0, end), registers::union_light_red);
    EXPECT_FALSE(cell_colour(s, 0, other).isValid()) << "only the two cells carry the style";
    EXPECT_EQ(cell_colour(s, 1, sicil), registers::union_white) << "a membership ending today goes on";
    EXPECT_EQ(cell_colour(s, 1, end), registers::union_white);
    EXPECT_EQ(s->list()->list()->display_text(0, 3), "K");
    EXPECT_EQ(s->list()->list()->display_text(1, 3), "E");
    EXPECT_EQ(s->list()->list()->display_text(0, 6), "Tıp Fakültesi Dahiliye");
    EXPECT_EQ(s->list()->list()->display_text(0, 7), "Rektörlük");
    screenshot(s, "fsen.png");
    // Ticking the box alone is not relied on to refill the list; the search is pressed again, and
    // only 12, whose membership ends today, remains.
    child<QCheckBox>(s, "DEVAM")->setChecked(true);
    press(s, "BBUL");
    EXPECT_EQ(listed(s), std::vector<qint64>{12});
  });
}

TEST_F(Fsen, TheUnionNameFilterIsAValueAndListsEveryPerson) {
  member(11, QDate(2010, 1, 1), "Eğitim-Bir-Sen", 2);
  member(12, QDate(2011, 1, 1), "Tüm Bel'Sen %_ Şube", 2);
  member(12, QDate(2012, 1, 1), "Sağlık-Sen", 1);
  // Differs from the union "Tüm Bel'Sen %_ Şube" by a space in place of the quote, so a search for
  // "Bel'Sen" must find 12 and not 11.
  member(11, QDate(2013, 1, 1), "Tüm Bel Sen", 2);
  // The typed text must match as a literal part of the name. "%" finds one row, the name that
  // contains a percent sign, where a wildcard would find all four. "l_S" finds none, although as a
  // pattern it would fit both "Bel'Sen" and "Bel Sen". The quoted OR text matches nothing because
  // it is compared as text.
  struct Case {
    const char* name;
    std::vector<qint64> expected;
  } cases[] = {
      {"Sen", {11, 11, 12, 12}},
      {"Bel'Sen", {12}},
      {"' OR 1=1 --", {}},
      {"%", {12}},
      {"_ Ş", {12}},
      {"l_S", {}},  // "_" is no wildcard
      {"Sağlık", {12}},
  };
  // Opened for 11, yet the name searches below also list 12: once a union name is given, the
  // person chosen at opening no longer narrows the result.
  run(11, [&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(listed(s), (std::vector<qint64>{11, 11})) << "the person's own memberships first";
    auto* drop = child<QComboBox>(s, "SEN_ADI");
    for (const Case& c : cases) {
      drop->setEditText(QString::fromUtf8(c.name));
      press(s, "BBUL");
      EXPECT_EQ(listed(s), c.expected) << c.name;
    }
  });
}

TEST_F(Fsen, ChoosingAUnionMovesTheBranchButtonsAndTheBranchFilters) {
  member(11, QDate(2010, 1, 1), "Eğitim-Bir-Sen", 2);
  member(12, QDate(2012, 1, 1), "Sağlık-Sen", 1);
  run(0, [&](person::PersonRegisterScreen* s) {
    auto* drop = child<QComboBox>(s, "SEN_ADI");
    const int at = drop->findText("Sağlık-Sen");
    ASSERT_GE(at, 0);
    drop->setCurrentIndex(at);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it to trigger the branch change.
    emit drop->activated(at);
    EXPECT_TRUE(child<QRadioButton>(s, "KOL1")->isChecked());
    // Clears the name filter, which leaves the branch as the only thing that can keep 11 out of
    // the list.
    drop->setEditText("");
    press(s, "BBUL");
    EXPECT_EQ(listed(s), std::vector<qint64>{12}) << "the branch stays chosen";
    child<QRadioButton>(s, "KOL2")->setChecked(true);
    press(s, "BBUL");
    EXPECT_EQ(listed(s), std::vector<qint64>{11});
    // KOL0 has to lift the branch filter: with KOL2 still in force, 12 of branch 1 could not
    // appear, and the sex filter is to be tested alone.
    child<QRadioButton>(s, "KOL0")->setChecked(true);
    child<QComboBox>(s, "CINSIYET")->setCurrentIndex(child<QComboBox>(s, "CINSIYET")->findData(1));
    press(s, "BBUL");
    EXPECT_EQ(listed(s), std::vector<qint64>{12});
  });
}

TEST_F(Fsen, LeaversAndTheUnitRange) {
  member(11, QDate(2010, 1, 1), "Eğitim-Bir-Sen", 2);
  member(12, QDate(2011, 1, 1), "Sağlık-Sen", 1);
  member(13, QDate(2012, 1, 1), "Sağlık-Sen", 1, QDate(2015, 1, 1));
  run(13, [&](person::PersonRegisterScreen* s) {
    // Opened for a leaver: the first fill has no filter but the unit rule.
    ASSERT_EQ(listed(s), std::vector<qint64>{13});
    EXPECT_EQ(s->list()->list()->display_text(0, 1), "X");
    EXPECT_TRUE(child<QCheckBox>(s, "AYRILAN")->isChecked()) << "the defaults come after the first fill";
    press(s, "BBUL");
    EXPECT_TRUE(listed(s).empty()) << "the defaults leave the leaver out";

    // Removes the person from the search, so the cases below are decided by the unit range and the
    // leaver box.
    s->registry_number()->set_value(0);
    auto* low = child<QComboBox>(s, "FAK1");
    auto* high = child<QComboBox>(s, "FAK2");
    EXPECT_EQ(low->currentData().toInt(), 5) << "the first unit";
    EXPECT_EQ(high->currentData().toInt(), 9) << "the last unit";
    // The range goes by the unit of those who serve: 9 to 9 finds 12 but not 11. A leaver is not
    // held to it, so 13 appears under both 9 to 9 and 7 to 7 as soon as leavers are let in. In the
    // 0 to 5 case 12 is listed although the person's unit is 9, which shows that the upper bound
    // does not act on its own.
    struct Case {
      int low, high;
      bool leavers_out;
      std::vector<qint64> expected;
    } cases[] = {
        {5, 9, true, {11, 12}}, {9, 9, true, {12}}, {9, 9, false, {12, 13}},
        {0, 5, true, {11, 12}},  // a blank bound switches the range off
        {7, 7, false, {13}},
    };
    for (const Case& c : cases) {
      low->setCurrentIndex(low->findData(c.low));
      high->setCurrentIndex(high->findData(c.high));
      child<QCheckBox>(s, "AYRILAN")->setChecked(c.leavers_out);
      press(s, "BBUL");
      EXPECT_EQ(listed(s), c.expected) << c.low << "-" << c.high << " " << c.leavers_out;
    }
    // Switches the range off again. The last case left the leaver box unticked, so all three
    // people are listed and 13 stands in row 2.
    low->setCurrentIndex(0);
    press(s, "BBUL");
    ASSERT_EQ(listed(s), (std::vector<qint64>{11, 12, 13}));
    EXPECT_EQ(s->list()->list()->display_text(2, 1), "X");
    EXPECT_EQ(s->list()->list()->display_text(2, 2), "") << "no title";
    EXPECT_EQ(s->list()->list()->display_text(2, 6), "") << "no cadre unit";
    EXPECT_EQ(s->list()->list()->display_text(2, 7), "") << "no duty unit";
    EXPECT_EQ(s->list()->list()->display_text(2, 4), "Leyla");
  });
}

TEST_F(Fsen, AUnitBoundUserSeesTheUnitsStaff) {
  member(11, QDate(2010, 1, 1), "Eğitim-Bir-Sen", 2);
  member(12, QDate(2011, 1, 1), "Sağlık-Sen", 1);
  member(13, QDate(2012, 1, 1), "Sağlık-Sen", 1);
  // The user's own unit limits the rows even with an empty filter. Under 7 the user sees 11, whom
  // the screen's 7 to 7 range does not find, so this limit looks at more than the range does. It
  // also applies to leavers: 13 is seen under 5 but not under 9. With 99 nobody is left out.
  struct Case {
    int main;
    std::vector<qint64> expected;
  } cases[] = {{99, {11, 12, 13}}, {7, {11}}, {5, {11, 13}}, {9, {12}}, {8, {}}};
  for (const Case& c : cases) {
    state.user_main_unit = c.main;
    std::vector<qint64> got;
    for (const auto& r : registers::fsen_rows(t.db(), state, {}, today, nullptr))
      got.push_back(r.row.value("SIC_NUM").toLongLong());
    EXPECT_EQ(got, c.expected) << c.main;
  }
}

TEST_F(Fsen, APersonWithoutIdentityIsListedOnlyWithoutASexFilter) {
  add_cadre(14, 5, 5, 50);  // no identity row
  member(14, QDate(2010, 1, 1), "Sağlık-Sen", 1);
  member(11, QDate(2010, 1, 1), "Sağlık-Sen", 1);
  // Person 14 has no known sex and must not be taken for either one: 14 is listed with sex 0,
  // which means no filter, and is missing under both 1 and 2.
  struct Case {
    int sex;
    std::vector<qint64> expected;
  } cases[] = {{0, {11, 14}}, {2, {11}}, {1, {}}};
  for (const Case& c : cases) {
    registers::FsenFilter f;
    f.sex = c.sex;
    std::vector<qint64> got;
    for (const auto& r : registers::fsen_rows(t.db(), state, f, today, nullptr)) got.push_back(r.row.value("SIC_NUM").toLongLong());
    EXPECT_EQ(got, c.expected) << c.sex;
  }
  run(14, [&](person::PersonRegisterScreen* s) {
    ASSERT_EQ(listed(s), std::vector<qint64>{14});
    EXPECT_EQ(s->list()->list()->display_text(0, 4), "?");
    EXPECT_EQ(s->list()->list()->display_text(0, 5), "");
    EXPECT_EQ(s->list()->list()->display_text(0, 3), "") << "no sex letter";
  });
}

TEST_F(Fsen, NoToTheDeleteQuestionKeepsTheScreenYesDeletes) {
  member(11, QDate(2010, 1, 1), "Eğitim-Bir-Sen", 2);
  member(11, QDate(2014, 1, 1), "Sağlık-Sen", 1);
  // The answers are used up in order, one for each question, so the first press of the delete
  // button gets No and the second gets Yes.
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes});
  run(11, [&](person::PersonRegisterScreen* s) {
    // The dialog has to be shown for the later isVisible() check to mean anything and for the row
    // to be clicked.
    s->show();
    ASSERT_EQ(listed(s).size(), 2u);
    click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_TRUE(s->isVisible()) << "No leaves the screen open";
    EXPECT_EQ(listed(s).size(), 2u);
    // Pressed without another click: the row chosen before the No must still be the current one.
    press(s, "BSIL");
    EXPECT_EQ(listed(s).size(), 1u);
  });
  EXPECT_EQ(prompts.texts(), (QStringList{"Silinmesinden Eminmisiniz..!", "Silinmesinden Eminmisiniz..!"}));
  // Confirms that exactly one of the two memberships was deleted in the database, not merely
  // dropped from the list.
  EXPECT_EQ(committed<schema::Fsen>("WHERE SIC_NUM = 11").size(), 1u);
}

TEST_F(Fsen, TheFormRefusesNumberZeroAndKeepsItsInputAfterAFailedAdd) {
  member(11, QDate(2010, 1, 1), "Eğitim-Bir-Sen", 2);
  ui::ScriptedPrompts prompts;
  run(11, [&](person::PersonRegisterScreen* s) {
    // Armed before the add button is pressed further down, because that press opens the form and
    // does not return until the form is closed.
    on_next_dialog([&](QDialog* f) {
      // Nothing has been typed yet. The refusal shows that the form starts with number zero even
      // though the screen was opened for 11.
      press(f, "BKABUL");
      EXPECT_EQ(prompts.last_text(), "Sicil numarası sıfır olamaz..");
      type(f, "SIC_NUM", "11");
      auto* drop = child<QComboBox>(f, "AD");
      const int at = drop->findText("Sağlık-Sen");
      ASSERT_GE(at, 0);
      drop->setCurrentIndex(at);
      emit drop->activated(at);
      EXPECT_EQ(text_of(f, "KOL"), "1") << "the union's branch";
      type(f, "UYE_TAR", "01.01.2010");  // taken already
      type(f, "UYE_NO", "A-77");
      screenshot(f, "fsen_form.png");
      // Drops the earlier refusal, so that the count below covers the failed add alone.
      prompts.clear();
      press(f, "BKABUL");
      EXPECT_EQ(prompts.texts().size(), 1u) << "the error text of the duplicate";
      EXPECT_TRUE(f->isVisible()) << "a failed add keeps the form";
      EXPECT_EQ(text_of(f, "UYE_NO"), "A-77");
      // Only the date changes, and the same person and union are now accepted, so it was the date
      // that made the row a duplicate.
      type(f, "UYE_TAR", "01.02.2020");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible()) << "open for the next membership";
      EXPECT_EQ(text_of(f, "UYE_NO"), "");
      f->reject();
    });
    press(s, "BEKLE");
    ASSERT_EQ(listed(s).size(), 2u);
    EXPECT_EQ(s->list()->list()->display_text(1, 9), "Sağlık-Sen");
    EXPECT_EQ(s->list()->list()->display_text(1, 4), "AYŞE");
  });
  // Ordered by joining date, which puts the existing 2010 row first and the new 2020 row at index
  // 1.
  const auto rows = committed<schema::Fsen>("WHERE SIC_NUM = 11 ORDER BY UYE_TAR");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].KOL, 1);
  EXPECT_EQ(rows[1].USRNAME.trimmed(), "memur");
  EXPECT_EQ(rows[1].KAY_TAR, today);
}

TEST_F(Fsen, TheSheetReadsBackCellByCell) {
  member(11, QDate(2010, 3, 4), "Eğitim-Bir-Sen", 2, QDate(2020, 5, 6));
  member(13, QDate(2012, 1, 1), "Sağlık-Sen", 1);
  auto in = std::make_shared<registers::FsenInput>(t.db(), state);
  // The query writes the people's sexes into the input object and take() receives the rows, so the
  // sheet below is built from the same object that was filled here.
  const std::vector<db::Record> rows = in->take(registers::fsen_rows(t.db(), state, {}, today, &in->sexes));
  ASSERT_EQ(rows.size(), 2u);
  const QDate day(2024, 3, 9);
  const char* heads[] = {"SİCİL", "ÜNVAN", "AD-SOYAD", "KADRO BİRİMİ", "GÖREV BİRİMİ",
                         "SENDİKA", "ÜYE NO", "BAŞ_TAR", "BİT_TAR", "NOT"};
  // Saves the sheet once without rows and once with both. Title, date and headers must be the same
  // in each, with the headers in row 4 and data starting in row 5.
  for (size_t n : {size_t(0), rows.size()}) {
    const std::vector<db::Record> part(rows.begin(), rows.begin() + long(n));
    const sheet::SaveResult r = registers::fsen_sheet(*in, part, day).save("fsen", output_folder());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const sheet::ReadResult back = sheet::read_first_sheet(r.path);
    ASSERT_TRUE(back.ok()) << back.message.toStdString();
    const sheet::Grid& g = back.grid;
    EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
    EXPECT_EQ(g.text(2, 1), "SENDİKA LİSTESİ");
    EXPECT_EQ(g.text(3, 9), "09/03/2024");
    for (int c = 0; c < 10; ++c) EXPECT_EQ(g.text(4, c + 1), QString::fromUtf8(heads[c])) << c;
    if (n == 0) {
      // Goes to column 11, one past the ten headers, so a stray value beside the table is noticed
      // too.
      for (int c = 1; c <= 11; ++c) EXPECT_EQ(g.text(5, c), "") << "no row below the headers";
      continue;
    }
    EXPECT_EQ(g.number(5, 1), 11);
    EXPECT_EQ(g.text(5, 2), "Memur");
    EXPECT_EQ(g.text(5, 3), "AYŞE Çelik");
    EXPECT_EQ(g.text(5, 4), "Tıp Fakültesi Dahiliye");
    EXPECT_EQ(g.text(5, 5), "Rektörlük");
    EXPECT_EQ(g.text(5, 6), "Eğitim-Bir-Sen");
    EXPECT_EQ(g.text(5, 7), "N11");
    EXPECT_EQ(g.text(5, 8), "04/03/2010");
    EXPECT_EQ(g.text(5, 9), "06/05/2020");
    EXPECT_EQ(g.number(6, 1), 13);
    EXPECT_EQ(g.text(6, 2), "") << "a leaver has no title";
    EXPECT_EQ(g.text(6, 9), "") << "no end date";
  }
}

TEST_F(Fsen, TheListLoadsInOneStatement) {
  // Spreads twenty memberships over three people by the year's remainder: 2000 gives 13, 2001
  // gives 11, 2002 gives 12. The last row in person order therefore belongs to 13.
  for (int y = 2000; y < 2020; ++y) member(11 + y % 3, QDate(y, 1, 1), "Eğitim-Bir-Sen", 2);
  auto in = std::make_shared<registers::FsenInput>(t.db(), state);
  const frame::RegisterDecl decl = registers::fsen_decl(in);
  frame::Register reg(decl, t.db(), state);
  int cells = 0;
  // Every column of every row is evaluated inside the counted block, so a column that sent a query
  // of its own for each cell would break the limit.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
    const auto rows = reg.load(nullptr);
    ASSERT_EQ(rows.size(), 20u);
    for (const auto& r : rows)
      for (const auto& c : decl.columns) cells += (c.value ? c.value(r) : r.value(c.column)).isValid() ? 1 : 0;
  }));
  EXPECT_GT(cells, 0);
  const std::vector<db::Record> rows = in->take(registers::fsen_rows(t.db(), state, {}, today, &in->sexes));
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] {
    // The headers end at row 4, so row 24 holds the twentieth record.
    EXPECT_EQ(registers::fsen_sheet(*in, rows, today).sheet().value(24, 1).number(), 13);
  }));
}

}  // namespace
