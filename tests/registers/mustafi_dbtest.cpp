/*
 * Drives two registers of names, mustafi and sakinca, through their screens and add forms. run()
 * opens a register and add() opens a form from within it; each queues its handler before the call
 * that brings up the dialog. ScriptedPrompts collects the messages shown, while sakinca_row()
 * writes rows directly so that a test can start with people already stored. The two registers
 * differ in what a refused add does to the form and in who may list, and the tests hold them to
 * those differences.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/mustafi.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class NameLists : public PersonRecords {
 protected:
  void run(void (*screen)(frame::ScreenContext&), const std::function<void(frame::RegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<frame::RegisterScreen*>(d));
      // The steps may already have closed the screen, so it is rejected only while still open.
      if (d->isVisible()) d->reject();
    });
    screen(ctx);
  }
  // Opens the add form, types the fields, presses "Kabul"; `after` looks at the form before it is closed.
  void add(frame::RegisterScreen* s, const std::vector<std::pair<QString, QString>>& fields,
           const std::function<void(QDialog*)>& after = {}) {
    // `after` runs before the form is closed here, so it can tell whether BKABUL closed it. The
    // handler captures the arguments by reference and therefore has to run before add() returns.
    on_next_dialog([&](QDialog* f) {
      for (const auto& [name, text] : fields) type(f, name, text);
      press(f, "BKABUL");
      if (after) after(f);
      if (f->isVisible()) f->reject();
    });
    press(s, "BEKLE");
  }
  // Goes past the form, so none of its warnings or refusals apply to these rows.
  void sakinca_row(const QString& tc, const QString& first, const QString& last, QDate born) {
    schema::Fsak f;
    f.TC_NUM = tc;
    f.PER_ADI = first;
    f.SOY_ADI = last;
    f.DOG_TAR = born;
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  }
  static QStringList first_names(frame::RegisterScreen* s) {
    QStringList out;
    for (int i = 0; i < s->list()->list()->size(); ++i) out << s->record_at(i)->value("PER_ADI").toString();
    return out;
  }
};

TEST_F(NameLists, MustafiRefusesASecondPersonOfTheSameNamesAndBirthDate) {
  ui::ScriptedPrompts prompts;
  const std::vector<std::pair<QString, QString>> ahmet = {
      {"PER_ADI", "Ahmet"}, {"SOY_ADI", "Yılmaz"}, {"DOG_TAR", "01.02.1970"}, {"KURUM", "Maliye"}};
  run(registers::mustafi, [&](frame::RegisterScreen* s) {
    // A successful add empties the form and leaves it open, which the second, refused add does
    // not.
    add(s, ahmet, [&](QDialog* f) {
      EXPECT_TRUE(f->isVisible()) << "open for the next person";
      EXPECT_EQ(text_of(f, "PER_ADI"), "");
    });
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
    add(s, ahmet, [&](QDialog* f) { EXPECT_FALSE(f->isVisible()) << "a failed add closes the form"; });
    // The prompts are not cleared between the adds, so this one message belongs to the second add,
    // the first having given none.
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(s->list()->list()->size(), 1);
    // Without a birth date the person cannot be told apart from a namesake, so the add is refused
    // before a second row is stored; the table still holds one afterwards.
    add(s, {{"PER_ADI", "Ahmet"}, {"SOY_ADI", "Yılmaz"}});
    EXPECT_EQ(prompts.last_text(), "Adı, soyadı ve doğum tarihi giriniz..");
  });
  EXPECT_EQ(committed<schema::Fmus>().size(), 1u);

  // Every user may list; only the department may write.
  state.user_main_unit = 5;
  run(registers::mustafi, [&](frame::RegisterScreen* s) {
    EXPECT_TRUE(child<QPushButton>(s, "BBUL")->isEnabled());
    press(s, "BBUL");
    EXPECT_EQ(first_names(s), QStringList{"Ahmet"});
    screenshot(s, "mustafi.png");
    EXPECT_FALSE(child<QPushButton>(s, "BEKLE")->isEnabled());
  });
}

TEST_F(NameLists, SakincaWarnsOfAShortIdentityNumberAndKeepsIt) {
  struct Case {
    const char* tc;
    bool warns;
  };
  // An empty number is accepted silently, 1 and 10 digits bring the warning, and 11 digits pass.
  const Case cases[] = {{"", false}, {"1", true}, {"1234567890", true}, {"12345678901", false}};
  ui::ScriptedPrompts prompts;
  run(registers::sakinca, [&](frame::RegisterScreen* s) {
    int day = 0;
    for (const Case& c : cases) {
      prompts.clear();
      // The birth date moves on with each case, from 1 to 4 January 1980. Otherwise the same Ali
      // Kaya would come up again and could be refused as a repeated person, hiding what the number
      // does.
      add(s, {{"TC_NUM", c.tc}, {"PER_ADI", "Ali"}, {"SOY_ADI", "Kaya"},
              {"DOG_TAR", QDate(1980, 1, ++day).toString("dd.MM.yyyy")}},
          [&](QDialog* f) {
            EXPECT_EQ(text_of(f, "TC_NUM"), c.tc) << "the next entry starts with the same number";
            EXPECT_EQ(text_of(f, "PER_ADI"), "");
          });
      EXPECT_EQ(prompts.texts(), c.warns ? QStringList{"TC nosu hatalı , kontrol ediniz.."} : QStringList{}) << c.tc;
    }
    // Four rows for four cases: the warning does not stop the save.
    EXPECT_EQ(s->list()->list()->size(), 4);
  });
  EXPECT_EQ(committed<schema::Fsak>("WHERE TC_NUM = '1'").size(), 1u) << "saved after the warning";
}

TEST_F(NameLists, SakincaKeepsTheTypedPersonAfterARefusedAdd) {
  // Has the names, the birth date and the empty number that the form is about to send, so the add
  // must collide with it.
  sakinca_row("", "Ali", "Kaya", QDate(1980, 1, 1));
  ui::ScriptedPrompts prompts;
  run(registers::sakinca, [&](frame::RegisterScreen* s) {
    add(s, {{"PER_ADI", "Ali"}, {"SOY_ADI", "Kaya"}, {"DOG_TAR", "01.01.1980"}, {"BAB_ADI", "Veli"}},
        [&](QDialog* f) {
          EXPECT_EQ(prompts.texts().size(), 1) << "refused by the key";
          // Unlike mustafi, a refused add leaves this form open and filled; BTEMIZLE is what
          // empties it.
          EXPECT_TRUE(f->isVisible());
          EXPECT_EQ(text_of(f, "BAB_ADI"), "Veli") << "nothing typed is lost";
          screenshot(f, "sakinca_form.png");
          press(f, "BTEMIZLE");
          EXPECT_EQ(text_of(f, "BAB_ADI"), "");
        });
  });
  EXPECT_EQ(committed<schema::Fsak>().size(), 1u);
}

TEST_F(NameLists, SakincaSearches) {
  sakinca_row("11111111110", "Ali", "Kaya", QDate(1980, 1, 1));
  sakinca_row("22222222220", "Alper", "O'Hara", QDate(1981, 1, 1));
  sakinca_row("11122222220", "Can", "Alkan", QDate(1982, 1, 1));
  sakinca_row("33333333330", "%Ali", "Kaya", QDate(1983, 1, 1));
  struct Case {
    registers::SakincaFilter filter;
    QStringList expected;
  };
  // Names match from their beginning, so "Al" finds Ali and Alper but neither "%Ali" nor the
  // surname Alkan. The characters % and _ stand for themselves: "%" finds just "%Ali", and "_li"
  // finds nothing. "O'" shows that a quote in the search text does no harm to the statement.
  const Case cases[] = {
      {{"", "Al", ""}, {"Ali", "Alper"}},
      {{"", "", "O'"}, {"Alper"}},
      {{"", "Al", "Ka"}, {"Ali"}},
      {{"111", "Can", ""}, {"Can"}},  // the name wins over the number
      {{"111", "", ""}, {"Ali", "Can"}},
      {{"", "%", ""}, {"%Ali"}},
      {{"", "_li", ""}, {}},
      {{"", "", ""}, {"%Ali", "Ali", "Alper", "Can"}},
  };
  for (const Case& c : cases) {
    QStringList got;
    // Starts at -1, so the 0 expected below must have been set by the call.
    int code = -1;
    for (const auto& r : registers::sakinca_rows(t.db(), c.filter, &code)) got << r.value("PER_ADI").toString();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(got, c.expected) << c.filter.tc_number.toStdString() << "/" << c.filter.first_name.toStdString() << "/"
                               << c.filter.surname.toStdString();
  }
  run(registers::sakinca, [&](frame::RegisterScreen* s) {
    type(s, "ARA_TC", "111");
    type(s, "ARA_AD", "Can");
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(s, "BBUL"); }));
    EXPECT_EQ(first_names(s), QStringList{"Can"});
    // After a search the button shows the number of rows found in place of its caption.
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "1");
    screenshot(s, "sakinca.png");
  });
  // The same unit that may still list mustafi cannot even search here.
  state.user_main_unit = 5;
  run(registers::sakinca, [&](frame::RegisterScreen* s) {
    EXPECT_FALSE(child<QPushButton>(s, "BBUL")->isEnabled()) << "outside 99/2 nobody lists";
  });
}

}  // namespace
