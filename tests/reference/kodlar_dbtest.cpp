/*
 * Drives the code table screen against a test database the way a user would, by pressing its
 * buttons and typing in its form. The fixture stores two small groups of codes. run_screen then
 * opens the screen, loads the list, hands it to the test's steps and closes it. Dialogs are modal,
 * so what is to happen in one is queued with on_next_dialog before the press or exec that opens
 * it. Messages and questions go to ScriptedPrompts, whose texts are compared afterwards, and the
 * rows are read back from the database. The last test does without the fixture and loads the full
 * seeded code table.
 */
#include <gtest/gtest.h>

#include "tests/support/rights.h"
#include "frame/code_table_seed.h"
#include "frame/seed_data.h"
#include "platform/ui/prompt.h"
#include "reference/kodlar.h"
#include "schema/catalogue.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Builds a row of the code table with PKOD fixed at 1. KOD1 is the group and KOD2 the code in it;
// 0 in KOD2 makes the group's header row.
schema::Kodlar code(qint64 kod1, qint64 kod2, const QString& mana, double deg3 = 0) {
  schema::Kodlar k;
  k.PKOD = 1;
  k.KOD1 = kod1;
  k.KOD2 = kod2;
  k.MANA = mana;
  k.DEG3 = deg3;
  return k;
}

// run_screen reads state when it builds the screen, so a test that needs other rights or another
// level must set them before that call.
class KodlarScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    state.UAD = "tester";
    state.user_level = 88;
    // The four flags belong to rights group 24. The refusal cases below show that the second
    // governs adding, the third changing and the fourth deleting.
    state.rights = rights_with(24, "1111");
    // Five rows: a header with two codes in group 13, and a header with one code in group 90. At
    // level 88 the list shows only the three of group 13, the count that the size checks start
    // from.
    for (const auto& k : {code(13, 0, "İZİN TÜRLERİ"), code(13, 1, "Yıllık izin"), code(13, 6, "Ücretsiz izin"),
                          code(90, 0, "EKRANLAR"), code(90, 1, "Kadro")})
      ASSERT_EQ(t->add(k), 0);
  }
  // Opens the screen, loads the list and runs `steps` on it.
  void run_screen(const std::function<void(frame::RegisterScreen*)>& steps) {
    // The declaration is built once and shared by the tests of this fixture; the screen is made
    // anew in each run, so no selection or list carries over.
    static const frame::RegisterDecl decl = reference::kodlar_decl();
    frame::RegisterScreen screen(decl, t.db(), state);
    // Queued before exec, which returns only when the screen closes. A failed ASSERT inside steps
    // leaves steps alone, so BCIKIS is still pressed and exec comes back.
    on_next_dialog([&](QDialog* d) {
      auto* s = static_cast<frame::RegisterScreen*>(d);
      press(s, "BBUL");
      steps(s);
      press(s, "BCIKIS");
    });
    screen.exec();
  }
  // Looks the code up by its key, because the position of a row depends on what is loaded. Returns
  // the row number that record_at and display_text take, or reports a failure and returns -1.
  int select(frame::RegisterScreen* s, qint64 kod1, qint64 kod2) {
    for (int i = 0; i < s->list()->list()->size(); ++i) {
      const db::Record* r = s->record_at(i);
      if (r->value("KOD1").toLongLong() == kod1 && r->value("KOD2").toLongLong() == kod2) {
        s->list()->select_row(i);
        return i;
      }
    }
    ADD_FAILURE() << "no row " << kod1 << "/" << kod2;
    return -1;
  }
  // Reads the database and not the list, so it shows what was really written. The text is copied
  // out even when the row is missing; check the result before relying on it.
  bool stored(qint64 kod1, qint64 kod2, QString* mana = nullptr) {
    schema::Kodlar k = code(kod1, kod2, "");
    bool found = t->get(k) == 0;
    if (mana) *mana = k.MANA;
    return found;
  }
  TestDb t;
  frame::LoginState state;
};

TEST_F(KodlarScreen, AddsCodesOneAfterAnotherInTheSameGroup) {
  ui::ScriptedPrompts prompts;
  run_screen([&](frame::RegisterScreen* s) {
    EXPECT_TRUE(s->windowTitle().endsWith("( 237 - kodlar ) - IEDS:1111"));
    on_next_dialog([&](QDialog* form) {
      type(form, "KOD1", "13");
      type(form, "KOD2", "7");
      type(form, "MANA", "Sağlık izni");
      type(form, "DEG1", "5");
      type(form, "DEG3", "9");
      // Accepting stores 13/7 and leaves the form open for the next code, so one opening of the
      // form adds two rows. BIPTAL ends the series.
      press(form, "BKABUL");
      // The form offers the next code of the group with empty texts and DEG3 kept.
      EXPECT_EQ(text_of(form, "KOD1"), "13");
      EXPECT_EQ(text_of(form, "KOD2"), "8");
      EXPECT_EQ(text_of(form, "MANA"), "");
      EXPECT_EQ(text_of(form, "DEG1"), "");
      EXPECT_EQ(text_of(form, "DEG3"), "9");
      type(form, "MANA", "Doğum izni");
      press(form, "BKABUL");
      press(form, "BIPTAL");
    });
    press(s, "BEKLE");
    EXPECT_EQ(s->list()->list()->size(), 5);  // three of group 13 loaded, two added; group 90 hidden
  });
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
  QString mana;
  ASSERT_TRUE(stored(13, 8, &mana));
  EXPECT_EQ(mana, "Doğum izni");
  EXPECT_TRUE(stored(13, 7));
}

TEST_F(KodlarScreen, ChangesAndDeletesWithTheQuestion) {
  // The answers are used in order: No for the first press of BSIL, Yes for the second. The change
  // before them asks nothing, which the two texts expected at the end confirm.
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes});
  run_screen([&](frame::RegisterScreen* s) {
    int row = select(s, 13, 1);
    on_next_dialog([&](QDialog* form) {
      EXPECT_EQ(text_of(form, "MANA"), "Yıllık izin");
      type(form, "MANA", "Yıllık ücretli izin");
      press(form, "BKABUL");
    });
    press(s, "BDUZELT");
    EXPECT_EQ(s->list()->list()->display_text(row, 1), "Yıllık ücretli izin");

    select(s, 13, 6);
    press(s, "BSIL");  // answered No
    EXPECT_TRUE(stored(13, 6));
    // No second select is needed: after the No the row is still there and still selected.
    press(s, "BSIL");  // answered Yes
    EXPECT_FALSE(stored(13, 6));
    EXPECT_EQ(s->list()->list()->size(), 2);
  });
  EXPECT_EQ(prompts.texts(), (QStringList{"Silinmesinden Eminmisiniz..!", "Silinmesinden Eminmisiniz..!"}));
  QString mana;
  stored(13, 1, &mana);
  EXPECT_EQ(mana, "Yıllık ücretli izin");
}

// A flag counts as missing when it is 0, when it is blank as in "1 11", and when the string ends
// before it: "11" has no third flag and "111" no fourth.
TEST_F(KodlarScreen, RefusesEachWriteWithoutItsFlag) {
  struct Case {
    const char* flags;
    const char* button;
    const char* message;
  } cases[] = {
      {"1011", "BEKLE", "Kayıt ekleme hakkınız yok.."},
      {"1 11", "BEKLE", "Kayıt ekleme hakkınız yok.."},
      {"1101", "BDUZELT", "Kayıt düzeltme hakkınız yok.."},
      {"11", "BDUZELT", "Kayıt düzeltme hakkınız yok.."},
      {"1110", "BSIL", "Kayıt silme hakkınız yok.."},
      {"111", "BSIL", "Kayıt silme hakkınız yok.."},
  };
  for (const auto& c : cases) {
    state.rights = rights_with(24, c.flags);
    // A Yes is ready, but the refusal must come without a question: the texts may hold only the
    // refusal message.
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    run_screen([&](frame::RegisterScreen* s) {
      select(s, 13, 1);
      // Deleting opens no form, so a dialog step is queued only for adding and changing. With 44
      // typed in, an accepted write would store 13/44, and a change would also take 13/1 away;
      // both are checked below.
      if (QString(c.button) != "BSIL") {
        on_next_dialog([&](QDialog* form) {
          type(form, "KOD2", "44");
          type(form, "MANA", "Yeni");
          press(form, "BKABUL");
          EXPECT_TRUE(form->isVisible()) << "a refused form stays open";
          press(form, "BIPTAL");
        });
      }
      press(s, c.button);
    });
    EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.flags << " " << c.button;
    EXPECT_FALSE(stored(13, 44));
    EXPECT_TRUE(stored(13, 1));
    QString mana;
    stored(13, 1, &mana);
    EXPECT_EQ(mana, "Yıllık izin");
  }
}

// 13/6 is already stored. The refused form must keep what was typed, and neither the list nor the
// stored text may change.
TEST_F(KodlarScreen, ADuplicateCodeShowsTheErrorTextAndKeepsTheForm) {
  ui::ScriptedPrompts prompts;
  run_screen([&](frame::RegisterScreen* s) {
    on_next_dialog([&](QDialog* form) {
      type(form, "KOD1", "13");
      type(form, "KOD2", "6");
      type(form, "MANA", "Çakışan");
      press(form, "BKABUL");
      EXPECT_TRUE(form->isVisible());
      EXPECT_EQ(text_of(form, "MANA"), "Çakışan");
      press(form, "BIPTAL");
    });
    press(s, "BEKLE");
    EXPECT_EQ(s->list()->list()->size(), 3);
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Hata-40 : Kayıt mevcut ..!"});
  QString mana;
  stored(13, 6, &mana);
  EXPECT_EQ(mana, "Ücretsiz izin");
}

TEST_F(KodlarScreen, ShowsTheRightsGroupOnlyToLevel90AndGroupsAsATree) {
  for (int level : {88, 90}) {
    state.user_level = level;
    int rows = 0, roots = 0;
    run_screen([&](frame::RegisterScreen* s) {
      rows = s->list()->list()->size();
      // size counts the records at both levels of the tree, while rowCount without a parent counts
      // only the top nodes: five records but two nodes at level 90.
      roots = s->list()->list()->rowCount();
      EXPECT_EQ(s->findChild<QPushButton*>("BBUL")->text(), QString::number(rows));
    });
    EXPECT_EQ(rows, level == 90 ? 5 : 3);
    EXPECT_EQ(roots, level == 90 ? 2 : 1);  // one node per header row
  }
}

// 4 falls between the stored codes 1 and 6, so a row merely appended to the group would show up as
// a wrong order.
TEST_F(KodlarScreen, AnAddedCodeTakesItsPlaceInItsGroup) {
  state.user_level = 90;  // two groups, so the bottom of the list is another group's
  ui::ScriptedPrompts prompts;
  run_screen([&](frame::RegisterScreen* s) {
    on_next_dialog([&](QDialog* form) {
      type(form, "KOD1", "13");
      type(form, "KOD2", "4");
      type(form, "MANA", "Mazeret izni");
      press(form, "BKABUL");
      press(form, "BIPTAL");
    });
    press(s, "BEKLE");
    ui::ListModel* m = s->list()->list();
    ASSERT_EQ(m->size(), 6);
    const int row = s->list()->current_row();
    ASSERT_GE(row, 0) << "the added code is the selected row";
    EXPECT_EQ(s->record_at(row)->value("KOD2").toLongLong(), 4);
    // The list numbers its records in one flat sequence, but the tree needs a parent and a
    // position. index_of_row and row_of_index translate between the two, here to find the header
    // above the new row and then its children.
    const QModelIndex at = m->index_of_row(row);
    ASSERT_TRUE(at.parent().isValid());
    EXPECT_EQ(s->record_at(m->row_of_index(at.parent()))->value("KOD1").toLongLong(), 13) << "under its group's node";
    QStringList group;
    for (int i = 0; i < m->rowCount(at.parent()); ++i)
      group << m->display_text(m->row_of_index(m->index(i, 0, at.parent())), 1);
    EXPECT_EQ(group, (QStringList{"Yıllık izin", "Mazeret izni", "Ücretsiz izin"}));
    EXPECT_EQ(s->findChild<QPushButton*>("BBUL")->text(), "6");
  });
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
}

TEST_F(KodlarScreen, ADoubleClickWithoutTheChangeRightDoesNothing) {
  state.rights = rights_with(24, "1101");
  ui::ScriptedPrompts prompts;
  run_screen([&](frame::RegisterScreen* s) {
    int row = select(s, 13, 1);
    // Emits the signal of a double click directly. The screen still being the active modal widget
    // shows that no form opened over it, and the empty prompts that no message came either.
    emit s->list()->row_activated(row);
    EXPECT_EQ(QApplication::activeModalWidget(), s);
  });
  EXPECT_TRUE(prompts.shown().empty());
}

}  // namespace

namespace {
TEST(KodlarSeeded, ShowsTheSeededGroupsAsATree) {
  TestDb t;
  ASSERT_TRUE(frame::seed_code_table(t.db(), frame::code_table_seed_text()).ok());
  frame::LoginState state;
  state.user_level = 90;
  // Each rights group takes four flags, so 252 ones fill 63 groups.
  QString hak = QString(252, '1');
  state.rights = frame::Rights::from_strings(&hak, nullptr);
  static const frame::RegisterDecl decl = reference::kodlar_decl();
  frame::RegisterScreen screen(decl, t.db(), state);
  on_next_dialog([&](QDialog* d) {
    auto* s = static_cast<frame::RegisterScreen*>(d);
    press(s, "BBUL");
    const int rows = s->list()->list()->size();
    EXPECT_GT(rows, 500);
    EXPECT_EQ(s->findChild<QPushButton*>("BBUL")->text(), QString::number(rows));
    // Groups 1, 2, 8 ... are nodes; open the leave kinds and select one.
    for (int i = 0; i < rows; ++i) {
      const db::Record* r = s->record_at(i);
      if (r->value("KOD1").toInt() == 13 && r->value("KOD2").toInt() == 1) {
        s->list()->select_row(i);
        break;
      }
    }
    ASSERT_GE(s->list()->current_row(), 0);
    screenshot(s, "kodlar.png");
    press(s, "BCIKIS");
  });
  screen.exec();
}
}  // namespace
