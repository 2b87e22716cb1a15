/*
 * Checks the military service register: which rows a user sees, what the buttons allow, what a
 * save writes and what the sheet contains. The fixture gives four people different units, titles
 * and working status, so that each filter picks a different set. Screen tests go through run and
 * with_form, which queue their steps before opening a dialog; others call asker_rows, asker_sheet
 * or a frame::Register built from asker_decl. A save writes the service row together with an
 * outbox row in Pog and, if asked, a buy-back row in Fborc, and these tests check that a failing
 * part stops the save or only brings a message.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "person/asker.h"
#include "person/registry_number.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Asker : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(12, 1, "Yedek subay");
    add_code(12, 18, "Er");
    add_title(50, "Memur");
    add_title(120, "Profesör");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(7, 0, 0, "Rektörlük");
    // 11 works in unit 7 with a cadre of unit 5, 12 works in unit 5, 13 has left
    // from unit 5, 14 has no cadre record at all.
    add_person(11, "11111111110", "AYŞE", "Çelik");
    add_cadre(11, 5, 7, 50);
    add_person(12, "22222222220", "Dilek", "Demir");
    add_cadre(12, 3, 5, 120);
    add_person(13, "33333333330", "Çağla", "Arslan");
    add_cadre(13, 5, 5, 50, false);
    for (qint64 sic : {11, 12, 13, 14}) {
      schema::Fask f;
      f.SIC_NUM = sic;
      // Only 12 gets status 18, so a filter by that status has exactly one match.
      f.ASK_KOD = sic == 12 ? 18 : 1;
      // The day is the registry number: 11 starts on 11/01/1990, a date that the buy-back and
      // sheet tests rely on.
      f.BAS_TAR = QDate(1990, 1, int(sic));
      ASSERT_EQ(t->add(f), 0);
    }
    load_lists();
  }

  // Runs the screen with `steps`, then closes it.
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      // The cast is unchecked, so the next dialog to open has to be the register screen itself.
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    person::asker(ctx, sic);
  }
  // Presses a button of the screen; `form` runs on the form it opens, which is closed after.
  void with_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& form) {
    // Set before the press, because the form opens during it.
    on_next_dialog([&](QDialog* f) {
      form(f);
      // A form accepted by BKABUL is already hidden; reject closes one that refused to save or was
      // only looked at.
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
  // Gives the registry numbers in the order shown, so it also serves to check a sort.
  static std::vector<qint64> listed(person::PersonRegisterScreen* s) {
    std::vector<qint64> out;
    for (const auto& r : person::shown_rows(*s)) out.push_back(r.value("SIC_NUM").toLongLong());
    return out;
  }
  // Picks by the code stored with the item and not by position. An unknown code gives index -1,
  // which clears the choice.
  static void choose(QWidget* w, const QString& name, int code) {
    auto* c = child<QComboBox>(w, name);
    if (c) c->setCurrentIndex(c->findData(code));
  }
  schema::Fask stored(qint64 sic) {
    schema::Fask f;
    f.SIC_NUM = sic;
    // EXPECT and not ASSERT, since ASSERT needs a function returning void. If the row is missing,
    // the caller gets a record with just the number set.
    EXPECT_EQ(t->get(f), 0);
    return f;
  }
};

// Does for rows fetched by asker_rows what listed does for rows on the screen.
std::vector<qint64> numbers(const std::vector<person::PersonRow>& rows) {
  std::vector<qint64> out;
  for (const auto& r : rows) out.push_back(r.row.value("SIC_NUM").toLongLong());
  return out;
}

TEST_F(Asker, ListsByUnitRuleSwitchStatusAndRanges) {
  struct Case {
    const char* what;
    qint64 main, sub;
    person::AskerFilter filter;
    std::vector<qint64> expected;
  };
  // The order is first and last unit, then first and last title. Titles 40 to 60 cover code 50,
  // which 11 and the leaver 13 both hold, yet only 11 is expected. Units 7 to 7 also find 11,
  // whose cadre is in unit 5, so the range goes by the unit of duty.
  person::Ranges title_only{0, 0, 40, 60}, units_7{7, 7, 0, 0}, both{5, 5, 100, 130};
  const Case cases[] = {
      {"all staff", 99, 2, {}, {11, 12, 13, 14}},
      {"main unit 99 of any sub-unit sees all", 99, 1, {}, {11, 12, 13, 14}},
      {"main unit 5: cadre or duty unit 5, leavers too", 5, 1, {}, {11, 12, 13}},
      {"one person", 99, 2, {12}, {12}},
      {"a person of another unit", 7, 0, {12}, {}},
      {"working staff only", 99, 2, {0, 0, {}, true}, {11, 12}},
      {"status", 99, 2, {0, 18}, {12}},
      {"a title range alone", 99, 2, {0, 0, title_only}, {11}},
      {"a unit range alone", 99, 2, {0, 0, units_7}, {11}},
      {"both ranges", 99, 2, {0, 0, both}, {12}},
  };
  for (const Case& c : cases) {
    state.user_main_unit = c.main;
    state.user_sub_unit = c.sub;
    // Starts at -1 so that the 0 checked below must come from the call.
    int code = -1;
    EXPECT_EQ(numbers(person::asker_rows(t.db(), state, c.filter, &code)), c.expected) << c.what;
    EXPECT_EQ(code, 0);
  }
}

TEST_F(Asker, RangeChecksComeBeforeTheFill) {
  EXPECT_EQ(person::range_refusal({7, 5, 0, 0}), "Seçilen birimleri kontrol ediniz....");
  // An end of 0 does not mean open when a start is given: 5 to 0 is refused like 7 to 5. A start
  // of 0 is allowed, as the last of these four calls shows.
  EXPECT_EQ(person::range_refusal({5, 0, 0, 0}), "Seçilen birimleri kontrol ediniz....");
  EXPECT_EQ(person::range_refusal({0, 0, 120, 50}), "Seçilen unvanları kontrol ediniz....");
  EXPECT_EQ(person::range_refusal({0, 7, 0, 120}), "");
  run(0, [&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(s->list()->list()->size(), 0) << "number 0 opens empty";
    press(s, "BBUL");
    ASSERT_EQ(s->list()->list()->size(), 4);
    // One step for each of the four rows. The refused search adds nothing and the next one adds
    // two, which gives the 6 checked further down.
    EXPECT_EQ(s->progress()->value(), 4);
    EXPECT_EQ(s->list()->list()->display_text(0, 4), "Ayşe Çelik");
    EXPECT_EQ(s->list()->list()->display_text(0, 2), "Memur");
    // 11 has a cadre in unit 5 and works in unit 7; the list shows the unit of duty.
    EXPECT_EQ(s->list()->list()->display_text(0, 3), "Rektörlük");
    // Row 2 is 13, who has left; column 1 carries the mark for that.
    EXPECT_EQ(s->list()->list()->display_text(2, 1), "X");
    EXPECT_EQ(s->list()->list()->display_text(3, 4), "---");
    ui::ScriptedPrompts prompts;
    choose(s, "ANA1", 7);
    choose(s, "ANA2", 5);
    press(s, "BBUL");
    EXPECT_EQ(prompts.texts(), QStringList{"Seçilen birimleri kontrol ediniz...."});
    EXPECT_EQ(s->list()->list()->size(), 4) << "the list is left as it was";
    // Both ends go back to 0, or the next search would be refused again.
    choose(s, "ANA1", 0);
    choose(s, "ANA2", 0);
    child<QCheckBox>(s, "CALISAN")->setChecked(true);
    press(s, "BBUL");
    EXPECT_EQ(listed(s), (std::vector<qint64>{11, 12}));
    EXPECT_EQ(s->progress()->value(), 6) << "a new fill goes on from where the bar stands";
    // Sorting by name in Turkish order: Ayşe, Çağla, Dilek.
    child<QCheckBox>(s, "CALISAN")->setChecked(false);
    press(s, "BBUL");
    s->list()->list()->sort(4);
    std::vector<qint64> named = listed(s);
    // 14 has no name, only "---", and its place in the order is not part of this check. By plain
    // character code Çağla would come after Dilek, giving 11, 12, 13.
    std::erase(named, 14);
    EXPECT_EQ(named, (std::vector<qint64>{11, 13, 12}));
  });
}

// The user belongs to unit 5, where 11 has a cadre, so the row is visible. The number field is
// locked and the three buttons are off, and the double click is tried too because it could be
// another way into the form.
TEST_F(Asker, OutsideThePersonnelDepartmentNothingCanBeChanged) {
  state.user_main_unit = 5;
  state.user_sub_unit = 1;
  run(11, [&](person::PersonRegisterScreen* s) {
    EXPECT_TRUE(s->registry_number()->read_only());
    EXPECT_EQ(listed(s), (std::vector<qint64>{11}));
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_FALSE(child<QPushButton>(s, b)->isEnabled()) << b;
    EXPECT_FALSE(opens_a_dialog([&] { double_click_row(s->list(), 0); })) << "a double click does nothing";
  });
}

// The second, third and fourth characters allow adding, changing and deleting. A blank refuses
// just like a 0, and the first character plays no part in deleting: "0111" still reaches the
// question.
TEST_F(Asker, RightsFlagsRefuseUnlessOne) {
  struct Case {
    const char* flags;
    const char* button;
    const char* message;  // empty: allowed
  };
  const Case cases[] = {
      {"1011", "BEKLE", "Kayıt ekleme hakkınız yok.."},
      {"1101", "BDUZELT", "Kayıt düzeltme hakkınız yok.."},
      {"1110", "BSIL", "Kayıt silme hakkınız yok.."},
      {"1 11", "BEKLE", "Kayıt ekleme hakkınız yok.."},
      {"11 1", "BDUZELT", "Kayıt düzeltme hakkınız yok.."},
      {"111 ", "BSIL", "Kayıt silme hakkınız yok.."},
      {"0111", "BSIL", ""},
  };
  for (const Case& c : cases) {
    set_rights(person::asker_rights_group, c.flags);
    // The No is for the last case, the one that gets as far as the question; with it the four rows
    // must remain.
    ui::ScriptedPrompts prompts({ui::Answer::No});
    run(11, [&](person::PersonRegisterScreen* s) {
      // Change and delete work on the chosen row, so one is picked before the button is pressed.
      click_row(s->list(), 0);
      EXPECT_FALSE(opens_a_dialog([&] { press(s, c.button); })) << c.flags << ": refused before any form";
    });
    if (*c.message) EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.flags;
    else EXPECT_EQ(prompts.texts(), QStringList{"Silinmesinden Eminmisiniz..!"}) << "No deletes nothing";
    EXPECT_EQ(t->rows<schema::Fask>().size(), 4u) << c.flags;
  }
}

// Takes one new person through add, change and delete, then reads the three outbox rows. The
// single Yes answers the question before the delete.
TEST_F(Asker, AddChangeAndDeleteSendTheirMessages) {
  add_person(15, "55555555550", "Ece", "Kaya");
  add_cadre(15, 7, 7, 50);
  // SetUp loaded the lists before 15 was added, so they are loaded again.
  load_lists();
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  run(0, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      type(f, "SIC_NUM", "15");
      choose(f, "ASK_KOD", 18);
      type(f, "BAS_TAR", "01.02.2001");
      type(f, "BIT_TAR", "01.08.2001");
      type(f, "SICIL", "A-1");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible()) << prompts.texts().join("|").toStdString();
    });
    // After an add to an empty screen the list holds just the new row, which the later clicks on
    // row 0 depend on.
    ASSERT_EQ(listed(s), (std::vector<qint64>{15}));
    EXPECT_EQ(s->list()->list()->display_text(0, 4), "Ece Kaya");
    EXPECT_EQ(s->list()->list()->display_text(0, 5), "Er");

    click_row(s->list(), 0);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      EXPECT_EQ(child<QLabel>(f, "ADSOY")->text(), "Ece Kaya");
      type(f, "GOR_YER", "Ankara");
      press(f, "BKABUL");
    });
    click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_EQ(s->list()->list()->size(), 0);
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Silinmesinden Eminmisiniz..!"});
  // The outbox number rises with each message, so this order matches add, change and delete.
  const auto pog = committed<schema::Pog>("ORDER BY SATNUM");
  ASSERT_EQ(pog.size(), 3u);
  const char* labels[] = {"219-asker-ADD", "219-asker-UPD", "219-asker-DEL"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pog[i].PROG, labels[i]);
    // The operation codes follow the same order: 21 for add, 22 for change, 23 for delete.
    EXPECT_EQ(pog[i].ISLEM, 21 + i);
    EXPECT_EQ(pog[i].DRM, 21 + i);
    EXPECT_EQ(pog[i].TC_NUM, "55555555550");
    // The start of the text is the same in the three messages, since the change touches only the
    // place of duty, which comes later.
    EXPECT_TRUE(pog[i].STR.startsWith(test_token + "$55555555550@@5@01/02/2001@01/08/2001@0@@@@--A-1@"))
        << pog[i].STR.toStdString();
  }
  EXPECT_TRUE(pog[1].STR.contains("@Ankara@"));
  EXPECT_NE(pog[0].SATNUM, pog[1].SATNUM);
  EXPECT_TRUE(committed<schema::Fask>("WHERE SIC_NUM = 15").empty());
}

// The form does not show HKAY_NUM being typed, and SAT_NUM is 0 from the start. Both must come
// back unchanged, which shows that a change keeps the numbers of the stored row.
TEST_F(Asker, AChangeReplacesTheRowWithItsNumbers) {
  schema::Fask before = stored(11);
  schema::Fask numbered = before;
  numbered.HKAY_NUM = 77;  // a row taken over without a row number
  ASSERT_EQ(t->put(before, numbered), 0);
  // With the sequence gone, asking for a new number fails, so a save that succeeds proves none was
  // drawn.
  drop_sequence("FASKSATNUM");  // a change that asked for a number would fail
  ui::ScriptedPrompts prompts;
  run(11, [&](person::PersonRegisterScreen* s) {
    ASSERT_EQ(listed(s), (std::vector<qint64>{11}));
    click_row(s->list(), 0);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      type(f, "GOR_YER", "Ankara");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible()) << prompts.texts().join("|").toStdString();
    });
  });
  const schema::Fask after = stored(11);
  EXPECT_EQ(after.GOR_YER, "Ankara");
  EXPECT_EQ(after.HKAY_NUM, 77);
  EXPECT_EQ(after.SAT_NUM, 0);
}

TEST_F(Asker, BuyBackPeriodOfTheMilitaryService) {
  ui::ScriptedPrompts prompts;
  // Opens the change form on the first row, ticks the buy-back box and saves; gun, ay and yil are
  // days, months and years. The caller checks the prompts, as a refused form is simply closed by
  // with_form.
  auto save_with_buy_back = [&](person::PersonRegisterScreen* s, const QString& gun, const QString& ay,
                                const QString& yil) {
    click_row(s->list(), 0);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      child<QCheckBox>(f, "BORC")->setChecked(true);
      type(f, "BGUN", gun);
      type(f, "BAY", ay);
      type(f, "BYIL", yil);
      press(f, "BKABUL");
    });
  };
  run(11, [&](person::PersonRegisterScreen* s) {
    save_with_buy_back(s, "0", "0", "0");
    EXPECT_EQ(prompts.texts(), QStringList{"Tüm borçlanma değerleri sıfır olamaz..."});
    EXPECT_TRUE(committed<schema::Pog>().empty()) << "nothing is written";
    // Cleared between saves so that each check sees only the prompts of its own save.
    prompts.clear();
    save_with_buy_back(s, "3", "2", "0");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
    // The same period a second time cannot be stored. The user is told, but the service row is
    // saved and its message sent, hence two outbox rows and one period at the end.
    save_with_buy_back(s, "3", "2", "0");
    EXPECT_EQ(prompts.texts(), QStringList{"Borç kaydı yapılamadı..."});
  });
  const auto periods = committed<schema::Fborc>();
  ASSERT_EQ(periods.size(), 1u);
  EXPECT_EQ(periods[0].BOR_KOD, 1);
  // No start date is typed for the period; it is the start of the service, 11/01/1990 for person
  // 11.
  EXPECT_EQ(periods[0].BAS_TAR, QDate(1990, 1, 11));
  EXPECT_EQ(periods[0].GUN, 3);
  EXPECT_EQ(periods[0].AY, 2);
  EXPECT_EQ(committed<schema::Pog>().size(), 2u) << "both saves sent their message";

  // Without the add flag of the buy-back screen the military row alone is saved.
  set_rights(person::borc_rights_group, "1011");
  prompts.clear();
  run(12, [&](person::PersonRegisterScreen* s) { save_with_buy_back(s, "1", "0", "0"); });
  EXPECT_EQ(prompts.texts(), QStringList{"Borclanma ekleme hakkınız yok.."});
  EXPECT_EQ(committed<schema::Fborc>().size(), 1u);
  // The refused buy-back does not stop the service row, so a third message joins the two from
  // before.
  EXPECT_EQ(committed<schema::Pog>().size(), 3u);
  EXPECT_EQ(stored(12).USRNAME, "memur");
}

// Breaks one write or number at a time and adds a row through the register. Whatever fails, the
// add must return an error, show a prompt and leave neither a service row nor a further outbox
// row.
TEST_F(Asker, AFailedCompanionLeavesTheRowUnwritten) {
  // The declaration is built from this shared input, so buy_back and days can be set later, just
  // before each add.
  auto in = std::make_shared<person::AskerInput>(t.db(), state);
  const frame::RegisterDecl decl = person::asker_decl(in);
  frame::Register reg(decl, t.db(), state);
  struct Case {
    const char* what;
    std::function<void()> inject;
    bool buy_back;
  };
  const Case cases[] = {
      {"taken outbox number",
       [&] {
         int code = 0;
         schema::Pog taken;
         // The call uses up one number, n, so the next save draws n + 1, which this row already
         // holds, and its outbox row is rejected.
         taken.SATNUM = t->next_sequence_value("POGSATNUM", &code) + 1;
         ASSERT_EQ(t->add(taken), 0);
       },
       false},
      {"failing buy-back add", [&] { ASSERT_EQ(t->exec("DROP TABLE fborc"), 0); }, true},
      {"missing FASKSATNUM", [&] { drop_sequence("FASKSATNUM"); }, false},
  };
  // Each case counts up to a fresh number, 21, 22 and 23, so no case meets a row of another. The
  // damage is not undone in between: fborc stays dropped, which is why the last case leaves
  // buy_back off.
  qint64 sic = 20;
  for (const Case& c : cases) {
    c.inject();
    // Counted after inject, because the first case adds an outbox row of its own.
    const auto pog_before = t->rows<schema::Pog>().size();
    ui::ScriptedPrompts prompts;
    in->buy_back = c.buy_back;
    // One day keeps the buy-back from being refused as all zero, so the second case gets as far as
    // the missing table.
    in->days = 1;
    schema::Fask f;
    f.SIC_NUM = ++sic;
    f.BAS_TAR = QDate(2000, 1, 1);
    db::Record r = f.record();
    EXPECT_NE(reg.add(r), 0) << c.what;
    EXPECT_FALSE(prompts.texts().isEmpty()) << c.what;
    schema::Fask back;
    back.SIC_NUM = sic;
    EXPECT_EQ(t->get(back), db::status::not_found) << c.what;
    EXPECT_EQ(t->rows<schema::Pog>().size(), pog_before) << c.what;
  }
}

TEST_F(Asker, SheetOfAnEmptyListHasItsHeadRowsAndHeadings) {
  auto in = std::make_shared<person::AskerInput>(t.db(), state);
  // The day is passed in, so the date in the head does not depend on when the test runs.
  const QDate day(2024, 3, 9);
  sheet::SaveResult r = person::asker_sheet(*in, {}, day).build().save("asker", output_folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  sheet::ReadResult back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  // Three head rows and the row of headings; the first person therefore lands on row 5.
  EXPECT_EQ(back.grid.row_count(), 4);
  EXPECT_EQ(back.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(back.grid.text(2, 1), "ASKERLİK LİSTESİ");
  EXPECT_EQ(back.grid.text(3, 12), "09/03/2024");
  EXPECT_EQ(back.grid.text(4, 1), "SİCİL");
  EXPECT_EQ(back.grid.text(4, 13), "GÖREV YER");

  // With rows: the dates as dd/mm/yyyy, an empty date left empty.
  auto rows = person::asker_rows(t.db(), state, {11});
  std::vector<db::Record> shown;
  for (auto& p : rows) shown.push_back(p.row);
  // The rows are moved from here, so the copies in shown have to be made first.
  in->take(std::move(rows));
  r = person::asker_sheet(*in, shown, day).build().save("asker2", output_folder());
  back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.text(5, 3), "Ayşe Çelik");
  EXPECT_EQ(back.grid.text(5, 5), "Yedek subay");
  EXPECT_EQ(back.grid.text(5, 7), "11/01/1990");
  EXPECT_EQ(back.grid.text(5, 6), "");
}

// Reads each cell inside the measured call, so a column that fetched its name from the database
// for every row would exceed the limit.
TEST_F(Asker, TheListWithItsNamesLoadsInOneStatement) {
  auto in = std::make_shared<person::AskerInput>(t.db(), state);
  const frame::RegisterDecl decl = person::asker_decl(in);
  frame::Register reg(decl, t.db(), state);
  int code = -1;
  int cells = 0;
  // One statement; a new prepared statement costs PostgreSQL one round trip more.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
    const auto rows = reg.load(&code);
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& r : rows)
      for (const auto& c : decl.columns) cells += (c.value ? c.value(r) : r.value(c.column)).isValid() ? 1 : 0;
  }));
  // Makes sure the loop really read some values; otherwise the statement count would prove nothing
  // about the columns.
  EXPECT_GT(cells, 0);
}

}  // namespace
