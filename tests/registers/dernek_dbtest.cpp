/*
 * Checks the register of association memberships: which rows a user sees, how the form adds and
 * refuses entries, the registry number list, deletion, the popup menu and the number of
 * statements. The fixture stores one membership each for persons 11 and 12, who differ in cadre
 * and duty unit. Most tests open the screen through run(), set a handler for the next form and
 * then press the button that opens it, so the form's steps stand above the press that triggers
 * them. Stored rows are read back with committed() after the screen has closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "person/registry_number.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "registers/dernek.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Dernek : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(14, 1, "Rektörlük");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(7, 0, 0, "Rektörlük");
    add_person(11, "11111111110", "AYŞE", "Çelik");
    // Cadre unit 5 and duty unit 7 differ, so 11 can be found through either; 12 has 3 for both.
    add_cadre(11, 5, 7, 50);
    add_person(12, "22222222220", "Dilek", "Demir");
    add_cadre(12, 3, 3, 50);
    store(11, QDate(2015, 1, 1), "Velmora Dağcılık ve Doğa Sporları");
    store(12, QDate(2016, 1, 1), "Satranç");
    load_lists();
  }
  void store(qint64 sic, QDate start, const QString& name) {
    schema::Fder d;
    d.SIC_NUM = sic;
    d.BAS_TAR = start;
    // Cuts the name to 25 characters: the long one is stored as "Velmora Dağcılık ve Doğa " and
    // "Satranç" is unchanged.
    d.DER_ADI = name.left(25);
    ASSERT_EQ(t->add(d), 0) << t->driver_text().toStdString();
  }
  // The handler is set before registers::dernek opens the screen, and it closes the screen when
  // the steps are done, so run() can return.
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    registers::dernek(ctx, sic);
  }
};

TEST_F(Dernek, AUnitBoundUserSeesTheUnitsMemberships) {
  struct Case {
    qint64 main, sub;
    // With main unit 99 the sub-unit makes no difference. Any other main unit is compared with
    // both units of the person: 7 finds 11 by duty, 5 finds 11 by cadre, 3 finds 12, and 8 gives
    // an empty list.
    std::vector<qint64> expected;
  } cases[] = {{99, 2, {11, 12}}, {99, 5, {11, 12}}, {7, 1, {11}}, {5, 1, {11}}, {3, 1, {12}}, {8, 1, {}}};
  for (const Case& c : cases) {
    state.user_main_unit = c.main;
    state.user_sub_unit = c.sub;
    std::vector<qint64> got;
    for (const auto& r : registers::dernek_rows(t.db(), state, 0)) got.push_back(r.row.value("SIC_NUM").toLongLong());
    EXPECT_EQ(got, c.expected) << c.main << "/" << c.sub;
  }
}

TEST_F(Dernek, ChoosingARowOnlySelectsIt) {
  QImage img(20, 20, QImage::Format_RGB32);
  img.fill(Qt::blue);
  // QImage::save does not create folders. Both steps are asserted because without a stored photo
  // the check below would pass for the wrong reason.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(ui::photo_path(11)).absolutePath()));
  ASSERT_TRUE(img.save(ui::photo_path(11), "JPG"));
  run(0, [&](person::PersonRegisterScreen* s) {
    s->show();
    s->reload();  // every membership, 11's among them
    ASSERT_EQ(s->list()->list()->size(), 2);
    // Both rows are clicked, so the one that has a photo on disk is covered whatever the order of
    // the list.
    for (int row : {0, 1}) {
      click_row(s->list(), row);
      EXPECT_FALSE(s->photo()->has_photo()) << "row " << row;
    }
  });
}

TEST_F(Dernek, ASecondMembershipOnTheSameDayIsRefused) {
  ui::ScriptedPrompts prompts;
  run(11, [&](person::PersonRegisterScreen* s) {
    ASSERT_EQ(s->list()->list()->size(), 1);
    EXPECT_EQ(s->list()->list()->display_text(0, 0), "00011");
    EXPECT_EQ(s->list()->list()->display_text(0, 2), "Velmora Dağcılı") << "the first 15 characters";
    // Runs inside the press of "BEKLE" further down. The form asks for one missing field at a
    // time, the number before the date, and keeps what was typed between presses.
    on_next_dialog([&](QDialog* f) {
      press(f, "BKABUL");
      EXPECT_EQ(prompts.texts(), QStringList{"Sicil Numarası giriniz.."});
      type(f, "SIC_NUM", "11");
      press(f, "BKABUL");
      EXPECT_EQ(prompts.last_text(), "Başlama Tarihi giriniz..");
      type(f, "BAS_TAR", "01.03.2020");
      type(f, "DER_ADI", "Kızılay");
      screenshot(f, "dernek_form.png");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible()) << "open for the next membership";
      EXPECT_EQ(text_of(f, "DER_ADI"), "");
      // Leaves just the message of the refused entry to be counted.
      prompts.clear();
      type(f, "SIC_NUM", "11");
      // The day of the membership stored by the fixture. The name is empty this time, so the
      // refusal rests on person and start date, not on the name.
      type(f, "BAS_TAR", "01.01.2015");
      press(f, "BKABUL");
      EXPECT_EQ(prompts.texts().size(), 1);
      EXPECT_FALSE(f->isVisible()) << "the form closes after the message";
    });
    press(s, "BEKLE");
    EXPECT_EQ(s->list()->list()->size(), 2);
    screenshot(s, "dernek.png");
  });
  // The fixture's membership and the one from 2020; the refused entry has left nothing behind.
  EXPECT_EQ(committed<schema::Fder>("WHERE SIC_NUM = 11").size(), 2u);
}

TEST_F(Dernek, TheRegistryNumberIsChosenFromTheStaffList) {
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    on_next_dialog([&](QDialog* f) {
      auto* drop = child<person::RegistryNumberCombo>(f, "SIC_NUM_LISTE");
      // The pointer is used in the next lines, so a missing list has to end the steps here.
      ASSERT_TRUE(drop);
      EXPECT_GE(drop->staff_model()->rowCount(), 2);
      // One choice in the list must fill both the number field and the name label, since the form
      // is then saved without typing a number.
      enter(f, "SIC_NUM_LISTE", "12");
      EXPECT_EQ(text_of(f, "SIC_NUM"), "12");
      EXPECT_EQ(child<QLabel>(f, "SIC_NUM_ADI")->text(), "Dilek Demir");
      type(f, "BAS_TAR", "01.03.2020");
      press(f, "BKABUL");
      EXPECT_EQ(drop->value(), 0) << "cleared with the form for the next";
      f->reject();
    });
    press(s, "BEKLE");
    // Loads the memberships of both people, which puts 11 in the first row for the change form.
    s->reload();
    click_row(s->list(), 0);
    on_next_dialog([&](QDialog* f) {
      EXPECT_EQ(child<person::RegistryNumberCombo>(f, "SIC_NUM_LISTE")->value(), 11) << "a change shows its row's number";
      f->reject();
    });
    press(s, "BDUZELT");
  });
  // "Satranç" and the new entry, which was accepted without a name. The change form was rejected
  // and adds nothing.
  EXPECT_EQ(committed<schema::Fder>("WHERE SIC_NUM = 12").size(), 2u) << prompts.texts().join("|").toStdString();
}

TEST_F(Dernek, PopupYazDoesNothingAndSilNeedsYes) {
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes});
  bool had_yaz = false, opened = false;
  run(11, [&](person::PersonRegisterScreen* s) {
    // Set before the right click, because the open menu holds up the test until it is closed. The
    // timer fires while the menu is up, triggers "Yaz" and closes the menu so that the click can
    // return.
    QTimer::singleShot(50, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* a : menu->actions())
          if (a->text().trimmed() == "Yaz") {
            had_yaz = true;
            opened = opens_a_dialog([&] { a->trigger(); });
          }
        menu->close();
      }
    });
    right_click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_EQ(s->list()->list()->size(), 1) << "No keeps the row";
    press(s, "BSIL");
    EXPECT_EQ(s->list()->list()->size(), 0);
  });
  // Without this check a menu that never opened, or had no "Yaz", would also leave opened false
  // and pass.
  EXPECT_TRUE(had_yaz) << "no menu opened";
  EXPECT_FALSE(opened);
  EXPECT_TRUE(QDir(output_folder()).entryList(QDir::Files).isEmpty()) << "no sheet either";
  EXPECT_EQ(prompts.texts(), (QStringList{"Eminmisiniz..!", "Eminmisiniz..!"}));
  EXPECT_TRUE(committed<schema::Fder>("WHERE SIC_NUM = 11").empty());
}

TEST_F(Dernek, TheListLoadsInOneStatement) {
  auto in = std::make_shared<registers::DernekInput>(t.db(), state);
  const frame::RegisterDecl decl = registers::dernek_decl(in);
  frame::Register reg(decl, t.db(), state);
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
    const auto rows = reg.load(nullptr);
    ASSERT_EQ(rows.size(), 2u);
    // The values are thrown away; working them out inside the counted block is what reveals a
    // column with a query of its own.
    for (const auto& r : rows)
      for (const auto& c : decl.columns) (void)(c.value ? c.value(r) : r.value(c.column));
  }));
}

}  // namespace
