/*
 * Checks the version table's functions and its screen against a test database. When a change would
 * make the highest stored number differ from this program's own version, 5, saving and deleting
 * ask first; the tests script the answers and then compare the numbers left in the table.
 */
#include <gtest/gtest.h>

#include "frame/screen_registry.h"
#include "frame/ver_screen.h"
#include "platform/db/ddl.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "tests/support/rights.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;
using namespace frame;

namespace {

class Versions : public ::testing::Test {
 protected:
  // The day of the date is the number itself, so num must lie between 1 and 31 for January.
  void add(double num) {
    schema::Ver v;
    v.NUM = num;
    v.TARIH = QDate(2024, 1, int(num));
    ASSERT_EQ(t->add(v), 0);
  }
  std::vector<double> numbers() {
    std::vector<double> out;
    for (const auto& v : load_version_list(t.db())) out.push_back(v.NUM);
    return out;
  }
  schema::Ver row(double num) {
    schema::Ver v;
    v.NUM = num;
    v.TARIH = QDate(2025, 6, 1);
    return v;
  }
  void SetUp() override { op.rights = all_rights(); }
  TestDb t;
  LoginState op;
  ScreenContext ctx{t.db(), op, nullptr};
};

TEST_F(Versions, TheNextNumberFollowsTheHighest) {
  EXPECT_EQ(next_version_number(t.db()), 1);
  add(5);
  add(4);
  // The highest is 5 although 4 was added last, hence 6 and not 5.
  EXPECT_EQ(next_version_number(t.db()), 6);
}

TEST_F(Versions, AChangeThatLocksOutThisVersionAsksNamingTheNumber) {
  add(4);
  add(5);
  // No stops the first save of version 6, Yes lets the second one through.
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes});
  schema::Ver six = row(6);
  EXPECT_EQ(save_version(t.db(), op, nullptr, six), -1);
  EXPECT_EQ(numbers(), (std::vector<double>{4, 5}));
  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_EQ(prompts.shown()[0].kind, ui::PromptKind::YesNo);
  EXPECT_TRUE(prompts.last_text().contains("versiyonu 6 olacak")) << prompts.last_text().toStdString();
  EXPECT_TRUE(prompts.last_text().contains("Versiyonu 5 olan")) << prompts.last_text().toStdString();
  EXPECT_EQ(save_version(t.db(), op, nullptr, six), 0);
  EXPECT_EQ(numbers(), (std::vector<double>{4, 5, 6}));

  prompts.clear();
  schema::Ver six_read = load_version_list(t.db()).back();
  // The false skips the usual delete question, so a prompt here could only be the version
  // question.
  EXPECT_EQ(delete_version(t.db(), op, six_read, false), 0) << "back to this version: no question";
  EXPECT_EQ(save_version(t.db(), op, nullptr, row(3)), 0) << "below the highest: no question";
  EXPECT_TRUE(prompts.shown().empty());

  // Deleting this version's row lets the highest fall to 4.
  prompts.answer_next(ui::Answer::Yes);
  // Yes answers the delete question and No the version question after it, so the row stays.
  prompts.answer_next(ui::Answer::No);
  // The list comes back in number order, 3, 4, 5, so index 2 is version 5 although 3 was saved
  // last.
  schema::Ver five = load_version_list(t.db())[2];
  EXPECT_EQ(delete_version(t.db(), op, five), -1);
  EXPECT_EQ(prompts.texts().first(), "Silinmesinden Eminmisiniz..!");
  EXPECT_TRUE(prompts.last_text().contains("versiyonu 4 olacak"));
  EXPECT_EQ(numbers(), (std::vector<double>{3, 4, 5}));
}

TEST_F(Versions, ADuplicateNumberShowsTheBareCode) {
  add(5);
  ui::ScriptedPrompts prompts;
  EXPECT_EQ(save_version(t.db(), op, nullptr, row(5)), 40);
  EXPECT_EQ(prompts.texts(), QStringList{"40"});
  EXPECT_EQ(numbers(), std::vector<double>{5});
}

TEST_F(Versions, TheScreenMakesAMissingTableAndProposesTheNextRow) {
  ASSERT_EQ(t->exec("DROP TABLE " + t->table_ref(schema::Ver::def())), 0);
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  on_next_dialog([&](QDialog* d) {
    auto* list = child<ui::ListBox>(d, "VERLST");
    press(d, "BBUL");
    EXPECT_EQ(list->list()->size(), 0);
    on_next_dialog([&](QDialog* form) {
      EXPECT_EQ(text_of(form, "NUM"), "1");
      EXPECT_EQ(text_of(form, "TARIH"), QDate::currentDate().toString("dd.MM.yyyy"));
      // The proposed 1 would make the highest number differ from 5 and bring up the version
      // question; typing 5 avoids it.
      type(form, "NUM", "5");
      press(form, "BKABUL");
    });
    press(d, "BEKLE");
    ASSERT_EQ(list->list()->size(), 1);
    EXPECT_EQ(list->list()->display_text(0, 1), "5");
    press(d, "BCIKIS");
  });
  ver(ctx);
  EXPECT_EQ(prompts.texts(), QStringList{"VER YARATILDI.."}) << "5 is this program's own version";
  EXPECT_EQ(numbers(), std::vector<double>{5});
}

}  // namespace
