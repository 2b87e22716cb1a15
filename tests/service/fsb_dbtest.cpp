/*
 * Drives the register of insurance periods and the one of buy-back periods through their dialogs,
 * then checks the rows left in the database. Saving an insurance period also writes an entry to
 * the Pog table, whose text is compared piece by piece for add, change and delete. Other tests
 * call the row, sheet and register functions directly, without a window. Dialogs run inside the
 * call that opens them, so each test hands over its steps first and opens the dialog afterwards.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "person/registry_number.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "service/borc.h"
#include "service/fsb.h"
#include "service/screens.h"
#include "person/screens.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Fsb : public PersonRecords {
 protected:
  // Person 31 works in unit 5; person 32 is a leaver of unit 7, because its cadre row is added
  // with false. The list tests depend on both differences.
  void SetUp() override {
    PersonRecords::SetUp();
    for (auto [k, text] : {std::pair{1, "SSK-KAMU"}, {2, "SSK-ÖZEL"}, {3, "BAĞ-KUR"}, {4, "DİĞER"}}) add_code(7, k, text);
    add_code(15, 1, "Askerlik");
    add_code(15, 2, "Doğum");
    add_title(50, "Memur");
    add_person(31, "31313131310", "Can", "Öz");
    add_cadre(31, 5, 5, 50);
    add_person(32, "32323232320", "Ela", "Su");
    add_cadre(32, 7, 7, 50, false);
    load_lists();
  }
  // Opens the register for one person, or for no particular one with 0, and runs the steps while
  // it is open. Rejecting the dialog at the end lets service::fsb() return. The cast requires that
  // the dialog opened is a PersonRegisterScreen.
  void run_fsb(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    service::fsb(ctx, sic);
  }
  // The handler has to be in place before the press, since the form opens during it. A form that
  // closed itself after saving, as a change does, must not be rejected again, hence the visibility
  // check.
  void with_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& form) {
    on_next_dialog([&](QDialog* f) {
      form(f);
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
  // Selects by the stored code, not by position or text. An unknown code makes findData() return
  // -1, which leaves the box without a selection.
  static void choose(QWidget* w, const QString& name, int code) {
    if (auto* c = child<QComboBox>(w, name)) c->setCurrentIndex(c->findData(code));
  }
  static void fill(QDialog* f, const char* sic, const char* start, int kind, const char* gun) {
    type(f, "SIC_NUM", sic);
    type(f, "BAS_TAR", start);
    choose(f, "KUR_KOD", kind);
    type(f, "GUN", gun);
  }
  void add_period(qint64 sic, const QDate& start, int kind, int y18 = 0) {
    schema::Fsb p;
    p.SIC_NUM = sic;
    p.BAS_TAR = start;
    p.KUR_KOD = kind;
    p.GUN = 1;
    p.Y18 = y18;
    p.HIZ_YER = "Fabrika";
    ASSERT_EQ(t->add(p), 0);
  }
};

// Packs person and kind into one number for short comparisons: person 31 with kind 3 gives 313.
// This stays unambiguous while kinds have one digit.
std::vector<qint64> numbers(const std::vector<person::PersonRow>& rows) {
  std::vector<qint64> out;
  for (const auto& r : rows) out.push_back(r.row.value("SIC_NUM").toLongLong() * 10 + r.row.value("KUR_KOD").toInt());
  return out;
}

TEST_F(Fsb, KindAndAcquiredRightRulesTwoAddsInOneFormAndTheirMessages) {
  ui::ScriptedPrompts prompts;
  run_fsb(0, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      fill(f, "31", "01.01.1990", 4, "");
      press(f, "BKABUL");
      EXPECT_EQ(prompts.last_text(), "Gün, ay, yıl değerlerinden en az birisi sıfırdan farklı olması gerekir..");
      EXPECT_EQ(text_of(f, "BAS_TAR"), "01.01.1990") << "a refusal keeps the input";
      fill(f, "31", "01.01.1990", 2, "5");
      child<QCheckBox>(f, "KIDDKT")->setChecked(true);
      press(f, "BKABUL");
      EXPECT_EQ(prompts.last_text(), "KHA dikkate al tuşu sadece SSK-Kamu da geçerlidir..");
      // Just the kind changes here. Start, days and the ticked box are still there from the
      // refused attempt, so this press shows that kind 1 may carry the box.
      choose(f, "KUR_KOD", 1);
      press(f, "BKABUL");
      ASSERT_TRUE(f->isVisible()) << "the form stays open for the next period";
      EXPECT_EQ(text_of(f, "SIC_NUM"), "") << "and is empty";
      // Kind 3 is accepted without any length, while kind 4 was refused for that above.
      fill(f, "31", "01.01.1992", 3, "");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
    });
    ASSERT_EQ(s->list()->list()->size(), 2);
    EXPECT_EQ(s->list()->list()->display_text(0, 14), "*");
    EXPECT_EQ(s->list()->list()->display_text(1, 10), "BAĞ-KUR");
    EXPECT_EQ(s->list()->list()->display_text(1, 3), "Can Öz");
  });
  // The two texts are the two refusals; a successful add shows no message.
  EXPECT_EQ(prompts.texts().size(), 2) << prompts.texts().join("|").toStdString();
  const auto rows = committed<schema::Fsb>("ORDER BY BAS_TAR");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].UPD, 0);
  EXPECT_EQ(rows[0].USRNAME, "memur");
  const auto pog = committed<schema::Pog>("ORDER BY SATNUM");
  ASSERT_EQ(pog.size(), 2u);
  for (const auto& p : pog) {
    EXPECT_EQ(p.ISLEM, 15);
    EXPECT_EQ(p.PROG, "196-fsb-ADD");
    // The text begins with the token and the person's identity number and ends with the same 15
    // that stands in ISLEM. A change ends with 16 and a delete with 17.
    EXPECT_TRUE(p.STR.startsWith(test_token + "$31313131310@@")) << p.STR.toStdString();
    EXPECT_TRUE(p.STR.endsWith("@@$15")) << "an add has fields 19 and 20 empty: " << p.STR.toStdString();
  }
  EXPECT_TRUE(pog[0].STR.contains("@1@SSK31@01/01/1990@"));
}

TEST_F(Fsb, ChangeCarriesTheOldDatesAndDeleteItsEntry) {
  add_period(31, QDate(1990, 1, 1), 1);
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  run_fsb(31, [&](person::PersonRegisterScreen* s) {
    ASSERT_EQ(s->list()->list()->size(), 1);
    click_row(s->list(), 0);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      EXPECT_FALSE(child<QLineEdit>(f, "BAS_TAR")->isEnabled()) << "the key stays";
      type(f, "BIT_TAR", "31.12.1990");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible());
    });
    click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_EQ(s->list()->list()->size(), 0);
  });
  const auto pog = committed<schema::Pog>("ORDER BY SATNUM");
  ASSERT_EQ(pog.size(), 2u);
  // The old dates close the text of a change. The period had a start but no end, so 01/01/1990 is
  // followed by an empty field before $16. The new dates stand earlier, with the end just typed.
  EXPECT_TRUE(pog[0].STR.endsWith("@01/01/1990@$16")) << pog[0].STR.toStdString();
  EXPECT_TRUE(pog[0].STR.contains("@01/01/1990@31/12/1990@")) << pog[0].STR.toStdString();
  EXPECT_EQ(pog[1].PROG, "196-fsb-DEL");
  // Text fields of the delete entry are filled with blanks to 61 characters, so the 7 letters of
  // Fabrika are followed by 54 blanks.
  const QString padded = QString("Fabrika").leftJustified(61);
  EXPECT_TRUE(pog[1].STR.contains("@" + padded + "@" + padded + "@@@" + padded + "@")) << pog[1].STR.toStdString();
  EXPECT_TRUE(pog[1].STR.endsWith("@" + QDate::currentDate().toString("dd/MM/yyyy") + "$17"));
  EXPECT_TRUE(committed<schema::Fsb>().empty());
}

TEST_F(Fsb, WithoutTheAddFlagTheFormOpensAndRefusesOnSaving) {
  // The flags differ from full rights in the second place, and adding is what gets refused. The
  // check comes on saving, so the form can still be opened and filled.
  set_rights(service::fsb_rights_group, "1011");
  ui::ScriptedPrompts prompts;
  run_fsb(0, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      fill(f, "31", "01.01.1990", 1, "5");
      press(f, "BKABUL");
    });
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Kayıt ekleme hakkınız yok.."});
  EXPECT_TRUE(committed<schema::Fsb>().empty());
}

// From 15.03.2000 three years lead to 15.03.2003 and one month to 15.04.2003; the rest up to
// 10.05.2003 is expected as 26 days. The total is the plain distance between the dates: 1095 days
// to 15.03.2003 and 56 more give 1151.
TEST_F(Fsb, LengthFoundFromTheDates) {
  run_fsb(0, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      type(f, "BAS_TAR", "15.03.2000");
      type(f, "BIT_TAR", "10.05.2003");
      press(f, "BSUREBUL");
      EXPECT_EQ(text_of(f, "YIL"), "3");
      EXPECT_EQ(text_of(f, "AY"), "1");
      EXPECT_EQ(text_of(f, "GUN"), "26");
      EXPECT_EQ(text_of(f, "GUN_TOP"), "1151");
      type(f, "BIT_TAR", "10.05.1999");
      press(f, "BSUREBUL");
      EXPECT_EQ(text_of(f, "YIL"), "");
      EXPECT_EQ(text_of(f, "GUN"), "");
      EXPECT_EQ(text_of(f, "GUN_TOP"), "1151") << "kept when the end lies before the start";
    });
  });
}

TEST_F(Fsb, ListsByKindWorkingStaffAndDaysBefore18) {
  add_period(31, QDate(1990, 1, 1), 1);
  add_period(31, QDate(1991, 1, 1), 3, 20);
  add_period(32, QDate(1985, 1, 1), 2, 40);
  struct Case {
    const char* what;
    service::FsbFilter f;
    std::vector<qint64> expected;  // registry number * 10 + kind
  };
  // The filter values are person, kind, working staff and days before 18, where 0 or false means
  // no restriction. 322 is missing under working staff because 32 is a leaver, and 311 is missing
  // under the last filter because its Y18 is 0.
  const Case cases[] = {
      {"working staff", {0, 0, true, false}, {311, 313}},
      {"everybody", {0, 0, false, false}, {311, 313, 322}},
      {"a kind", {0, 3, false, false}, {313}},
      {"before 18, one person", {31, 0, false, true}, {313}},
  };
  for (const Case& c : cases) EXPECT_EQ(numbers(service::fsb_rows(t.db(), state, c.f)), c.expected) << c.what;
  // Sorted before comparing, so this check covers which rows come back and not their order.
  auto y18 = numbers(service::fsb_rows(t.db(), state, {0, 0, false, true}));
  std::sort(y18.begin(), y18.end());
  EXPECT_EQ(y18, (std::vector<qint64>{313, 322}));
}

TEST_F(Fsb, SheetPutsTheDateInItsOwnCell) {
  add_period(31, QDate(1990, 1, 1), 1);
  auto in = std::make_shared<service::FsbInput>(t.db(), state);
  auto rows = service::fsb_rows(t.db(), state, {});
  std::vector<db::Record> shown;
  for (auto& r : rows) shown.push_back(r.row);
  // The records were copied into shown first, because rows is moved from here and must not be read
  // afterwards.
  in->take(std::move(rows));
  sheet::SaveResult r = service::fsb_sheet(*in, shown, QDate(2024, 3, 9)).build().save("fsb", output_folder());
  ASSERT_TRUE(r.ok());
  sheet::ReadResult back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.text(2, 1), "SSK VE BAĞKUR HİZMETLERİ");
  EXPECT_EQ(back.grid.text(2, 11), "09/03/2024");
  EXPECT_EQ(back.grid.text(3, 6), "KURUM ADI");
  EXPECT_EQ(back.grid.text(4, 2), "31313131310");
  EXPECT_EQ(back.grid.text(4, 3), "Can Öz");
  EXPECT_EQ(back.grid.text(4, 6), "SSK-KAMU");
  EXPECT_EQ(back.grid.text(4, 12), "01/09/1999");
}

TEST_F(Fsb, BuyBackPeriodsKeepKindsApartAndStayOpenForTheNext) {
  state.user_main_unit = 99;
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  on_next_dialog([&](QDialog* d) {
    on_next_dialog([&](QDialog* f) {
      // The form stays open and is filled anew for each period. Two starts of kind 1 and the first
      // start again with kind 2 are all accepted, so the kind is part of the key; the fourth save
      // repeats the third and is refused.
      for (const char* start : {"01.01.1990", "01.01.1991"}) {
        type(f, "SIC_NUM", "31");
        choose(f, "BOR_KOD", 1);
        type(f, "BAS_TAR", start);
        press(f, "BKABUL");
      }
      type(f, "SIC_NUM", "31");
      choose(f, "BOR_KOD", 2);
      type(f, "BAS_TAR", "01.01.1990");
      press(f, "BKABUL");
      type(f, "SIC_NUM", "31");
      choose(f, "BOR_KOD", 2);
      type(f, "BAS_TAR", "01.01.1990");
      press(f, "BKABUL");
      EXPECT_EQ(prompts.texts().size(), 1) << "the same kind and start twice fails on the key";
      f->reject();
    });
    press(d, "BEKLE");
    auto* s = static_cast<person::PersonRegisterScreen*>(d);
    EXPECT_EQ(s->list()->list()->size(), 3);
    EXPECT_EQ(s->list()->list()->display_text(0, 3), "Askerlik");
    d->reject();
  });
  service::borc(ctx, 0);
  const auto rows = committed<schema::Fborc>();
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& r : rows) {
    EXPECT_EQ(r.USRNAME, "memur");
    EXPECT_EQ(r.KAY_TAR, QDate::currentDate());
  }
  // A user of main unit 7 sees the rows of the persons of unit 7 only.
  state.user_main_unit = 7;
  state.user_sub_unit = 1;
  schema::Fborc other;
  other.SIC_NUM = 32;
  ASSERT_EQ(t->add(other), 0);
  // The three rows of person 31 are left out because that person belongs to unit 5. The row of 32
  // is returned although 32 is a leaver.
  auto seen = service::borc_rows(t.db(), state, {});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].row.value("SIC_NUM").toLongLong(), 32);
}

TEST_F(Fsb, TheBuyBackFormShowsThePersonAndOffersTheLaws) {
  // These codes are added after SetUp has loaded the lists, so the lists are loaded once more.
  add_code(24, 1, "3201");
  add_code(24, 2, "5510");
  load_lists();
  schema::Pnk p;
  p.SIC_NUM = 31;
  ASSERT_EQ(t->get(p), 0);
  schema::Pnk pensioned = p;
  pensioned.EME_NUM = "12345678";
  ASSERT_EQ(t->put(p, pensioned), 0);
  schema::Fpkad c;
  c.SIC_NUM = 31;
  ASSERT_EQ(t->get(c), 0);
  schema::Fpkad graded = c;
  graded.KAD_DER = 3;
  graded.KAZ_KAD = 2;
  graded.KHA_GOS = 1100;
  ASSERT_EQ(t->put(c, graded), 0);
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  on_next_dialog([&](QDialog* d) {
    on_next_dialog([&](QDialog* f) {
      type(f, "SIC_NUM", "31");
      // QLineEdit emits editingFinished on Enter or on losing the focus. The test emits it by
      // hand, so that the person's labels are filled before they are read.
      emit child<QLineEdit>(f, "SIC_NUM")->editingFinished();
      const std::pair<const char*, const char*> shown[] = {
          {"TC_NUM", "31313131310"}, {"EME_NUM", "12345678"}, {"KAD_DER", "3"}, {"KAZ_KAD", "2"}, {"KHA_GOS", "1100"}};
      for (const auto& [name, value] : shown) EXPECT_EQ(child<QLabel>(f, name)->text(), value) << name;
      auto* laws = child<QComboBox>(f, "KANUN");
      EXPECT_GE(laws->findText("3201"), 0);
      EXPECT_GE(laws->findText("5510"), 0);
      choose(f, "BOR_KOD", 1);
      type(f, "BAS_TAR", "01.01.1990");
      // The law is picked by its text, and the saved row holds that text, 5510, rather than its
      // code 2.
      laws->setCurrentIndex(laws->findText("5510"));
      press(f, "BKABUL");
      f->reject();
    });
    press(d, "BEKLE");
    d->reject();
  });
  service::borc(ctx, 0);
  const auto rows = committed<schema::Fborc>();
  ASSERT_EQ(rows.size(), 1u) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(rows[0].KANUN, "5510");
}

TEST_F(Fsb, TheListWithItsNamesLoadsInOneStatement) {
  add_period(31, QDate(1990, 1, 1), 1);
  add_period(31, QDate(1991, 1, 1), 3);
  add_period(32, QDate(1985, 1, 1), 2);
  auto in = std::make_shared<service::FsbInput>(t.db(), state);
  in->filter.working_only = false;
  const frame::RegisterDecl decl = service::fsb_decl(in);
  frame::Register reg(decl, t.db(), state);
  // One statement; a new prepared statement costs PostgreSQL one round trip more.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
    // Reading the value of each column is part of the measured block, so a name fetched separately
    // for a row would exceed the limit.
    const auto rows = reg.load(nullptr);
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& r : rows)
      for (const auto& c : decl.columns) (void)(c.value ? c.value(r) : r.value(c.column));
  }));
}

TEST_F(Fsb, TheLongPopupOffersThePersonScreensThatAreBuilt) {
  add_period(31, QDate(1990, 1, 1), 1);
  // Screens are registered before the register opens, because the popup enables entries according
  // to the screens that exist.
  person::register_screens();
  service::register_screens();
  QMap<QString, bool> enabled;
  run_fsb(31, [&](person::PersonRegisterScreen* s) {
    // The menu blocks inside right_click_row(), so a timer started beforehand reads the entries
    // while it is open. Closing the menu lets the click return; if no menu is found, the map stays
    // empty and the assertion below reports it.
    QTimer::singleShot(50, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* a : menu->actions())
          if (!a->isSeparator()) enabled[a->text()] = a->isEnabled();
        menu->close();
      }
    });
    right_click_row(s->list(), 0);
  });
  ASSERT_FALSE(enabled.isEmpty()) << "no menu opened";
  EXPECT_TRUE(enabled.value("Ekle"));
  EXPECT_TRUE(enabled.value("Yaz"));
  EXPECT_EQ(enabled.value("Kadro"), frame::screen_exists("qpr")) << "only once its screen is built";
  EXPECT_EQ(enabled.value("Sicil Özeti"), frame::screen_exists("sicoz")) << "only once its screen is built";
  EXPECT_TRUE(enabled.value("Askerlik"));
  // value() gives false for an unknown key as well, so contains() has to show first that the entry
  // is really there.
  EXPECT_TRUE(enabled.contains("SSK-BAGKUR"));
  EXPECT_FALSE(enabled.value("SSK-BAGKUR")) << "the screen's own entry does nothing";
}

}  // namespace
