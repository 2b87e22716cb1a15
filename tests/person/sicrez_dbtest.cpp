/*
 * Tests the screen of reserved registry numbers from its query up to its dialogs: what is listed,
 * and what adding, changing, deleting and missing rights lead to. The add and change tests nest
 * two dialogs: run opens the list and passes it to the steps, and with_form, called within those
 * steps, handles the form a button opens. A ScriptedPrompts object has to exist before a step that
 * raises a message or question. Results are then read from the list on the screen and from the
 * committed rows.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "person/sicrez.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Sicrez : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    // 32 characters, longer than the 25 that AD_SOY keeps, so saving through the screen must show
    // the cut after "Dair".
    state.UAD_SOY = "Memur Hanım Personel Dairesinden";
    add_title(50, "Memur");
    add_unit(12, 0, 0, "Eğitim Fakültesi");
    add_unit(12, 1, 0, "Eğitim Bölümü");
    add_unit(3, 0, 0, "Hukuk Fakültesi");
    // Comes after the titles and units are added, so that the loaded lists can contain them.
    load_lists();
  }
  // Adds the row straight to the table with a fixed old user name and date, so that a later save
  // through the screen can be told apart. A failed ASSERT_EQ leaves only this helper; the calling
  // test goes on.
  void reserve(qint64 sic, const QString& surname = "Yılmaz") {
    schema::Sicrez r;
    r.SIC_NUM = sic;
    r.PER_ADI = "Ali";
    r.SOY_ADI = surname;
    r.UNV_KOD = 50;
    r.ANA_H = 12;
    r.ALT_H = 1;
    r.AD_SOY = "Eski Kullanıcı";
    r.KAY_TAR = QDate(2020, 5, 6);
    ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString();
  }
  // The steps run inside the call to sicrez, so the handler is set first. With close false the
  // steps have to close the screen themselves. The cast is unchecked: the next dialog to open must
  // be the register screen.
  void run(const std::function<void(person::PersonRegisterScreen*)>& steps, bool close = true) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      if (close && d->isVisible()) d->reject();
    });
    person::sicrez(ctx, 0);
  }
  // The handler is set before the press because the form opens from within the click. A form the
  // steps leave open is rejected, so that control returns to the list screen.
  void with_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& form) {
    on_next_dialog([&](QDialog* f) {
      form(f);
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
  // Keeps the order shown on the screen, so callers check the sorting along with the content.
  static std::vector<qint64> listed(person::PersonRegisterScreen* s) {
    std::vector<qint64> out;
    for (const auto& r : person::shown_rows(*s)) out.push_back(r.value("SIC_NUM").toLongLong());
    return out;
  }
  static std::vector<qint64> numbers(const std::vector<person::PersonRow>& rows) {
    std::vector<qint64> out;
    for (const auto& r : rows) out.push_back(r.row.value("SIC_NUM").toLongLong());
    return out;
  }
};

TEST_F(Sicrez, TheHundredHighestReservationsUnderTheUnitRule) {
  for (qint64 n = 1001; n <= 1150; ++n) reserve(n);
  // Cadre records of some reserved persons: 1150 has a cadre of unit 12, 1100 works in
  // unit 12, 1060 has left unit 12, 1149 is of unit 3, 1050 is of unit 12 but not among the 100.
  add_cadre(1150, 12, 3, 50);
  // The second argument is the unit of the cadre and the third the unit worked in: 1150 matches
  // unit 12 by the former, 1100 by the latter.
  add_cadre(1100, 3, 12, 50);
  add_cadre(1060, 12, 12, 50, false);
  add_cadre(1149, 3, 3, 50);
  add_cadre(1050, 12, 12, 50);
  int code = -1;
  const auto all = numbers(person::sicrez_rows(t.db(), state, &code));
  EXPECT_EQ(code, 0);
  ASSERT_EQ(all.size(), 100u);
  EXPECT_EQ(all.front(), 1150);
  // 1001 to 1150 are 150 reservations; the highest hundred end at 1051.
  EXPECT_EQ(all.back(), 1051);
  state.user_main_unit = 12;
  state.user_sub_unit = 0;
  // The unit rule goes by the cadre records, not by the unit in the reservation: reserve gives all
  // 150 rows ANA_H 12, yet three remain. A cadre already left still counts, as for 1060. 1050
  // would match but lies below the hundred highest, so the limit applies before the unit rule.
  EXPECT_EQ(numbers(person::sicrez_rows(t.db(), state)), (std::vector<qint64>{1150, 1100, 1060}));
  state.user_main_unit = 4;
  EXPECT_TRUE(person::sicrez_rows(t.db(), state).empty()) << "a unit nobody reserved for";

  // With main unit 99 and sub unit 2 the list is not narrowed: the screen below shows the full
  // hundred again.
  state.user_main_unit = 99;
  state.user_sub_unit = 2;
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { person::sicrez_rows(t.db(), state); }));
  run([&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "REZERVE EDİLEN SİCİL NUMARALARI ( 243 - sicrez )");
    EXPECT_EQ(s->list()->list()->size(), 100) << "filled at opening";
    EXPECT_EQ(s->list()->current_row(), 99) << "the last row is selected";
    EXPECT_EQ(s->list()->list()->display_text(0, 5), "Memur");
    // The stored date is 6 May, shown day first and without leading zeros.
    EXPECT_EQ(s->list()->list()->display_text(0, 11), "6/5/2020");
    EXPECT_TRUE(s->list()->list()->display_text(0, 9).contains("Eğitim Bölümü"))
        << s->list()->list()->display_text(0, 9).toStdString();
    screenshot(s, "sicrez_list.png");
  });
}

TEST_F(Sicrez, AddingStaysInTheFormAndANumberReservedTwiceIsRefused) {
  reserve(500);
  ui::ScriptedPrompts prompts;
  run([&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      type(f, "SIC_NUM", "501");
      type(f, "PER_ADI", "Veli");
      type(f, "SOY_ADI", "Şahin");
      type(f, "TC_NUM", "12345678901");
      auto* title = child<QComboBox>(f, "UNV_KOD");
      title->setCurrentIndex(title->findData(qint64(50)));
      auto* unit = child<QComboBox>(f, "BIRIM");
      // The text begins with the three unit codes, so this picks main unit 12, sub unit 1 and no
      // third level, which the committed row must hold as ANA_H, ALT_H and ABD_H.
      unit->setCurrentIndex(unit->findText("12 01 00", Qt::MatchStartsWith));
      // Rules out both -1, which findText returns when nothing matches, and the first entry.
      ASSERT_GT(unit->currentIndex(), 0);
      press(f, "BKABUL");
      ASSERT_TRUE(f->isVisible()) << "stays open for the next reservation: " << prompts.texts().join("|").toStdString();
      EXPECT_EQ(text_of(f, "SIC_NUM"), "");
      EXPECT_EQ(text_of(f, "PER_ADI"), "");
      screenshot(f, "sicrez_form.png");
      type(f, "SIC_NUM", "500");
      type(f, "PER_ADI", "Başka");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible()) << "a failed add closes the form";
    });
    // The new row stands below the old one, although a newly opened screen lists the highest
    // number first: adding does not sort the list again.
    EXPECT_EQ(listed(s), (std::vector<qint64>{500, 501}));
    EXPECT_TRUE(s->list()->list()->display_text(1, 9).contains("Eğitim Bölümü"));
  });
  EXPECT_EQ(prompts.texts(), QStringList{db::error_message(db::status::duplicate_key)});
  const auto rows = committed<schema::Sicrez>("ORDER BY SIC_NUM");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].PER_ADI, "Ali") << "the first reservation stands";
  EXPECT_EQ(rows[1].SOY_ADI, "Şahin");
  EXPECT_EQ(rows[1].UNV_KOD, 50);
  EXPECT_EQ((std::vector<qint64>{rows[1].ANA_H, rows[1].ALT_H, rows[1].ABD_H}), (std::vector<qint64>{12, 1, 0}));
  EXPECT_EQ(rows[1].AD_SOY, "Memur Hanım Personel Dair") << "the user's full name, cut to 25";
  EXPECT_EQ(rows[1].KAY_TAR, QDate::currentDate());
}

TEST_F(Sicrez, ChangingClosesTheFormAndNoToTheDeleteQuestionClosesTheScreen) {
  reserve(500);
  reserve(600);
  // The answers are taken in order: Yes for the first deletion, No for the second.
  ui::ScriptedPrompts prompts({ui::Answer::Yes, ui::Answer::No});
  bool closed_by_no = false;
  run([&](person::PersonRegisterScreen* s) {
    ASSERT_EQ(listed(s), (std::vector<qint64>{600, 500}));
    // Row 1 is number 500, because 600 is listed above it.
    click_row(s->list(), 1);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      EXPECT_EQ(text_of(f, "PER_ADI"), "Ali");
      type(f, "SOY_ADI", "Kara");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible()) << "a change closes the form";
    });
    EXPECT_EQ(s->list()->list()->display_text(1, 2), "Kara");
    // Saving a change also replaces the user name that reserve stored.
    EXPECT_EQ(s->list()->list()->display_text(1, 10), "Memur Hanım Personel Dair");
    click_row(s->list(), 0);
    press(s, "BSIL");  // Yes
    EXPECT_EQ(listed(s), (std::vector<qint64>{500}));
    EXPECT_TRUE(s->isVisible());
    click_row(s->list(), 0);
    press(s, "BSIL");  // No
    // Read within the steps, while the screen still exists. run gets close = false, so that a
    // closed screen here can only be the effect of the answer No.
    closed_by_no = !s->isVisible();
  }, false);
  EXPECT_TRUE(closed_by_no);
  EXPECT_EQ(prompts.texts(), (QStringList{"Silinmesinden Eminmisiniz..!", "Silinmesinden Eminmisiniz..!"}));
  const auto rows = committed<schema::Sicrez>();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].SIC_NUM, 500);
  EXPECT_EQ(rows[0].SOY_ADI, "Kara");
  EXPECT_EQ(rows[0].AD_SOY, "Memur Hanım Personel Dair");
}

TEST_F(Sicrez, RightsFlagsRefuseBeforeAnyForm) {
  reserve(500);
  // Each digit of flags is one right: a 0 in the second place refuses adding, in the third
  // changing, in the fourth deleting. Changing is tried twice, by the button and by a double
  // click, since both ways must be refused.
  struct Case {
    const char* flags;
    std::function<void(person::PersonRegisterScreen*)> act;
    const char* message;
  };
  const Case cases[] = {
      {"1011", [](auto* s) { press(s, "BEKLE"); }, "Kayıt ekleme hakkınız yok.."},
      {"1101", [](auto* s) { press(s, "BDUZELT"); }, "Kayıt düzeltme hakkınız yok.."},
      {"1101", [](auto* s) { double_click_row(s->list(), 0); }, "Kayıt düzeltme hakkınız yok.."},
      {"1110", [](auto* s) { press(s, "BSIL"); }, "Kayıt silme hakkınız yok.."},
  };
  for (const Case& c : cases) {
    // Set before run, so that the screen opens with the flags of this case.
    set_rights(person::sicrez_rights_group, c.flags);
    ui::ScriptedPrompts prompts;
    run([&](person::PersonRegisterScreen* s) {
      click_row(s->list(), 0);
      EXPECT_FALSE(opens_a_dialog([&] { c.act(s); })) << c.flags;
    });
    EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.flags;
  }
  EXPECT_EQ(committed<schema::Sicrez>().size(), 1u);
}

}  // namespace
