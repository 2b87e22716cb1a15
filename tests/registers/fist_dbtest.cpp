/*
 * Drives the fist register, which records the time between a resignation and a return to service,
 * through its screen and against a database. The fixture stores persons and gaps, run() opens the
 * screen and plays the test's steps inside it, and the tests then compare the screen, the prompts
 * and the committed rows. Steps have to be registered before the dialog opens, and the user's unit
 * and rights have to be set before run() builds its context. The last test skips the screen and
 * loads the register directly to count its statements.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "person/registry_number.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/fist.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Types into an entry and leaves it, as a user tabs out of a field (Enter would also press "Kabül").
void accept_field(QWidget* form, const QString& name, const QString& text) {
  type(form, name, text);
  // The form's name lookup and length calculation answer to editingFinished, so it is emitted by
  // hand. A name that finds no QLineEdit is typed into but not left.
  if (auto* e = child<QLineEdit>(form, name)) emit e->editingFinished();
}

// Person 11 has a cadre in unit 5 and person 12 in unit 3. The unit rule test depends on that
// split: a user of unit 3 may see 12 but not 11.
class Fist : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_person(11, "11111111110", "AYŞE", "Çelik");
    add_cadre(11, 5, 7, 50);
    add_person(12, "22222222220", "Dilek", "Demir");
    add_cadre(12, 3, 3, 50);
    load_lists();
  }
  // Adds a gap straight to the table, past the form, so YIL, AY and GUN are not calculated. Person
  // and start date are the key, so several gaps of one person need different starts. A failed
  // ASSERT_EQ leaves only this helper; the calling test goes on.
  void gap(qint64 sic, const QDate& from, const QDate& to) {
    schema::Fist f;
    f.SIC_NUM = sic;
    f.BAS_TAR = from;
    f.BIT_TAR = to;
    f.AD_SOY = "stored name";
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  }
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    // The steps are registered first because registers::fist holds control while its dialog is
    // open. The reject() after them closes the screen and lets the call return.
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    registers::fist(ctx, sic);
  }
  void with_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& form) {
    on_next_dialog([&](QDialog* f) {
      form(f);
      // A form that has saved a change closes itself, so only one that is still open is rejected.
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
};

TEST_F(Fist, LengthsFollowTheEndDateAndAnAddLeavesTheFormReady) {
  struct Case {
    const char* from;
    const char* to;
    const char* y;
    const char* m;
    const char* d;
  };
  // A missing start and an end before the start both give zeros. 15.03.2000 plus 3 years and 1
  // month is 15.04.2003; from there to 10.05.2003 is 25 days, or 26 with both end days counted.
  // The valid pair stands last because its dates stay in the form and are the ones saved below.
  const Case cases[] = {
      {"", "10.05.2003", "0", "0", "0"},
      {"10.05.2003", "15.03.2000", "0", "0", "0"},
      {"15.03.2000", "10.05.2003", "3", "1", "26"},
  };
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "  İSTİFA - GÖREVE BAŞLAMA ARASINDA GEÇEN SÜRELER ( 183 - fist ) HK:1111");
    with_form(s, "BEKLE", [&](QDialog* f) {
      EXPECT_EQ(child<QLabel>(f, "BASLIK")->text(), "İSTİFA SÜRELERİ");
      for (const char* c : {"AD_SOY", "YIL", "AY", "GUN"}) EXPECT_TRUE(child<QLineEdit>(f, c)->isReadOnly()) << c;
      for (const Case& c : cases) {
        type(f, "BAS_TAR", c.from);
        accept_field(f, "BIT_TAR", c.to);
        EXPECT_EQ(text_of(f, "YIL"), c.y) << c.from << "-" << c.to;
        EXPECT_EQ(text_of(f, "AY"), c.m) << c.from << "-" << c.to;
        EXPECT_EQ(text_of(f, "GUN"), c.d) << c.from << "-" << c.to;
      }
      // The registry number is still empty, so the save is refused with a prompt and the dates
      // stay.
      press(f, "BKABUL");
      EXPECT_EQ(prompts.texts(), QStringList{"Sicil numarası giriniz.."});
      // Emptied here so that the later check for no prompts speaks only of the successful add.
      prompts.clear();
      accept_field(f, "SIC_NUM", "11");
      EXPECT_EQ(text_of(f, "AD_SOY"), "Ayşe Çelik");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible()) << "the form stays for the next gap";
      for (const char* c : {"SIC_NUM", "AD_SOY", "BAS_TAR", "BIT_TAR", "YIL"}) EXPECT_EQ(text_of(f, c), "") << c;
      EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
      kept_screenshot(f, "fist_form.png");
      // The same start again is refused by the key: the file and the driver's text.
      accept_field(f, "SIC_NUM", "11");
      // The add emptied the form, so the dates are typed again. Person 11 with start 15.03.2000 is
      // now a stored key, and the second add must fail.
      type(f, "BAS_TAR", "15.03.2000");
      accept_field(f, "BIT_TAR", "10.05.2003");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      ASSERT_EQ(prompts.texts().size(), 1);
      EXPECT_TRUE(prompts.texts()[0].contains("fist...")) << prompts.texts()[0].toStdString();
      EXPECT_EQ(text_of(f, "SIC_NUM"), "11") << "the values stay";
    });
    ASSERT_EQ(s->list()->list()->size(), 1) << "the list shows the new row without a refill";
    EXPECT_EQ(s->list()->list()->display_text(0, 1), "Ayşe Çelik");
    kept_screenshot(s, "fist.png");
  });
  const auto stored = committed<schema::Fist>();
  // One row, although the form was accepted three times: the first had no person and the last
  // repeated the key.
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].YIL, 3);
  EXPECT_EQ(stored[0].AY, 1);
  EXPECT_EQ(stored[0].GUN, 26);
  EXPECT_EQ(stored[0].AD_SOY, "Ayşe Çelik");
}

TEST_F(Fist, ProgressWrapsPastSixtyAndTheUnitRuleApplies) {
  // Each gap starts one day later than the one before, which keeps the sixty keys of person 11
  // apart.
  for (int i = 0; i < 60; ++i) gap(11, QDate(1990, 1, 1).addDays(i), QDate(1991, 1, 1));
  run(0, [&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 60);
    EXPECT_EQ(s->progress()->value(), 60);
    press(s, "BBUL");
    EXPECT_EQ(s->progress()->value(), 60) << "each fill starts the bar at 0";
    gap(12, QDate(2000, 1, 1), QDate(2001, 1, 1));
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 61);
    // 60 rows leave the bar at 60 and the 61st takes it back to 0, so a value of 0 does not mean
    // an empty list.
    EXPECT_EQ(s->progress()->value(), 0);
  });
  // Set between two runs because each run() builds its own context. From here on the user belongs
  // to unit 3 and gets a screen that only reads.
  state.user_main_unit = 3;
  state.user_sub_unit = 1;
  run(0, [&](person::PersonRegisterScreen* s) {
    EXPECT_TRUE(s->registry_number()->read_only());
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_FALSE(child<QPushButton>(s, b)->isEnabled()) << b;
    press(s, "BBUL");
    ASSERT_EQ(s->list()->list()->size(), 1);
    EXPECT_EQ(person::shown_rows(*s)[0].value("SIC_NUM").toLongLong(), 12);
  });
}

TEST_F(Fist, ChangeKeepsTheKeyAndAFailedDeleteKeepsRowAndList) {
  gap(11, QDate(1990, 1, 1), QDate(1991, 1, 1));
  // The answers are used in order: No for the first delete, Yes for the second.
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes});
  run(11, [&](person::PersonRegisterScreen* s) {
    ASSERT_EQ(s->list()->list()->size(), 1);
    click_row(s->list(), 0);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      EXPECT_FALSE(child<QWidget>(f, "SIC_NUM")->isEnabled());
      EXPECT_FALSE(child<QWidget>(f, "BAS_TAR")->isEnabled());
      accept_field(f, "BIT_TAR", "01.03.1992");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible());
    });
    // The gap was stored without lengths, so the 2 comes from the form: 01.01.1990 to 01.03.1992
    // is 2 years and 2 months.
    EXPECT_EQ(s->list()->list()->display_text(0, 6), "2");
    click_row(s->list(), 0);
    press(s, "BSIL");  // No
    EXPECT_EQ(s->list()->list()->size(), 1);
    ASSERT_EQ(t.postgres() ? t->exec("CREATE FUNCTION personel.refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                     "$$ BEGIN RAISE EXCEPTION 'refused'; END $$")
                           : 0,
              0);
    // A trigger makes the delete fail inside the database while the row itself stays intact.
    // PostgreSQL needs the separate function created above; the other dialect takes the RAISE
    // within the trigger.
    ASSERT_EQ(t->exec(t.postgres() ? "CREATE TRIGGER refuse BEFORE DELETE ON personel.fist FOR EACH ROW "
                                     "EXECUTE FUNCTION personel.refuse()"
                                   : "CREATE TRIGGER refuse BEFORE DELETE ON fist BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              0)
        << t->driver_text().toStdString();
    press(s, "BSIL");  // Yes, and the delete fails
    EXPECT_EQ(s->list()->list()->size(), 1);
  });
  // Three texts: the question answered No, the question answered Yes, and the error code. toInt()
  // fails on any surrounding words, so it proves that the code stands alone.
  ASSERT_EQ(prompts.texts().size(), 3);
  EXPECT_EQ(prompts.texts()[0], "Silinmesinden Eminmisiniz..!");
  bool is_number = false;
  prompts.texts()[2].toInt(&is_number);
  EXPECT_TRUE(is_number) << "the bare code: " << prompts.texts()[2].toStdString();
  const auto stored = committed<schema::Fist>();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].BIT_TAR, QDate(1992, 3, 1));
  EXPECT_EQ(stored[0].YIL, 2);
  EXPECT_EQ(stored[0].AY, 2);
}

TEST_F(Fist, RightsAndTheShortPopup) {
  gap(11, QDate(1990, 1, 1), QDate(1991, 1, 1));
  set_rights(registers::fist_rights_group, "1000");
  ui::ScriptedPrompts prompts;
  run(11, [&](person::PersonRegisterScreen* s) {
    click_row(s->list(), 0);
    // Missing rights do not disable the buttons, as the unit rule does. Each press is answered
    // with its own refusal, and no form opens.
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL"})
      EXPECT_FALSE(opens_a_dialog([&] { press(s, b); })) << b;
  });
  EXPECT_EQ(prompts.texts(), (QStringList{"Kayıt ekleme hakkınız yok..", "Kayıt düzeltme hakkınız yok..",
                                          "Kayıt silme hakkınız yok.."}));
}

TEST_F(Fist, TheListLoadsInOneStatement) {
  // The ten rows alternate between persons 11 and 12, so a name lookup for each row would go past
  // the allowed statement count.
  for (int i = 0; i < 10; ++i) gap(11 + i % 2, QDate(1990, 1, 1).addDays(i), QDate(1991, 1, 1));
  auto in = std::make_shared<registers::FistInput>(t.db(), state);
  const frame::RegisterDecl decl = registers::fist_decl(in);
  frame::Register reg(decl, t.db(), state);
  int code = -1;
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { EXPECT_EQ(reg.load(&code).size(), 10u); }));
}

}  // namespace
