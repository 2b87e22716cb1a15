/*
 * Tests the screen that keeps the initialling officials of each registry number, together with the
 * list of officials it offers. The fixture stores one person, 4711, with a single initials row.
 * Most tests open the screen through pprf with their steps registered beforehand, nest a second
 * set of steps for the edit form, and then reread the table to see what was written. Refused
 * writes have to leave the form open with its entries, so those steps cancel it themselves before
 * closing the list.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "frame/pprf_screen.h"
#include "frame/screen_registry.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

// Lets GoogleTest print a QString as text; it must be in the global namespace, as QString is, to
// be found.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;
using namespace frame;

namespace {

class Initials : public ::testing::Test {
 protected:
  void SetUp() override {
    op.UAD = "admin";
    op.user_main_unit = 99;
    op.user_sub_unit = 2;
    QString all = QString(252, '1');
    op.rights = Rights::from_strings(&all, nullptr);
    // Code 4 has a title and no name, so it must be missing from the officials. The order of the
    // codes differs from the order of the names, so the sorting can be seen.
    for (auto [kod2, title, name] : std::vector<std::tuple<int, QString, QString>>{
             {4, "Genel Sekreter", ""}, {12, "Daire Başkanı", "Fatma Çelik"}, {20, "Şube Müdürü", "Hasan Öztürk"},
             {21, "Şef", "Cem Ak"}, {22, "Şef", "Çetin Bal"}}) {
      schema::Kodlar k;
      k.PKOD = 1;
      k.KOD1 = 25;
      k.KOD2 = kod2;
      k.MANA = title;
      k.MANA2 = name;
      ASSERT_EQ(t->add(k), 0);
    }
    for (auto [a, b, name] : std::vector<std::tuple<int, int, QString>>{{12, 0, "MÜHENDİSLİK FAKÜLTESİ"},
                                                                         {12, 3, "BİLGİSAYAR MÜHENDİSLİĞİ"}}) {
      schema::Fhiz f;
      f.ANA_H = a;
      f.ALT_H = b;
      f.HIZ_ADI = name;
      ASSERT_EQ(t->add(f), 0);
    }
    schema::Pnk p;
    p.SIC_NUM = 4711;
    p.PER_ADI = "ALİ";
    p.SOY_ADI = "YILMAZ";
    ASSERT_EQ(t->add(p), 0);
    // The duty unit 12/3 comes from this row, while the initials row below stores just the main
    // unit 12. The path shown on the screen therefore names the department as well.
    schema::Fpkad f;
    f.SIC_NUM = 4711;
    f.GOR_ANA = 12;
    f.GOR_ALT = 3;
    ASSERT_EQ(t->add(f), 0);
    schema::Pprf r;
    r.SIC_NUM = 4711;
    r.BOL_KOD = 12;
    r.PRF1 = 20;
    r.SAYI = "B.30.2.VLM.0.70";
    ASSERT_EQ(t->add(r), 0);
  }
  TestDb t;
  LoginState op;
  ScreenContext ctx{t.db(), op, nullptr};
};

// The name starting with Ç belongs between C and F. A comparison by character code would put it
// last, so this checks the Turkish order. Each entry keeps its code: the fourth one is 12.
TEST_F(Initials, OfficialsComeSortedByNameAfterABlankEntry) {
  std::vector<Choice> o = initialling_officials(t.db());
  QStringList names;
  for (const auto& c : o) names << c.text;
  EXPECT_EQ(names, (QStringList{"", "Cem Ak", "Çetin Bal", "Fatma Çelik", "Hasan Öztürk"}));
  EXPECT_EQ(o[0].code.toLongLong(), 0);
  EXPECT_EQ(o[3].code.toLongLong(), 12);
}

TEST_F(Initials, TheListIsReadOnRequestAndShowsNameAndUnit) {
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* d) {
    auto* list = child<ui::ListBox>(d, "LST");
    // Opening the screen loads nothing; the rows come with the search button, which then shows
    // their number as its text.
    EXPECT_EQ(list->list()->size(), 0);
    press(d, "BBUL");
    ASSERT_EQ(list->list()->size(), 1);
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "1");
    EXPECT_EQ(list->list()->display_text(0, 1), "Ali YILMAZ");
    EXPECT_EQ(list->list()->display_text(0, 3), "MÜHENDİSLİK FAKÜLTESİ BİLGİSAY");
    EXPECT_EQ(list->list()->display_text(0, 5), "20");
    EXPECT_EQ(list->list()->display_text(0, 6), "") << "no second official";
    on_next_dialog([&](QDialog* form) {
      type(form, "SIC_NUM", "4712");
      auto* p3 = child<QComboBox>(form, "PRF3");
      EXPECT_EQ(p3->itemText(0), "");
      // Picks the official by code, so the test does not depend on the position in the sorted
      // list. The officials left alone are stored as 0.
      p3->setCurrentIndex(p3->findData(qint64(12)));
      press(form, "BKABUL");
    });
    press(d, "BEKLE");
    EXPECT_EQ(list->list()->size(), 2);
    // 4712 has no identity record, so dashes take the place of the name and the row is still
    // accepted.
    EXPECT_EQ(list->list()->display_text(1, 1), "---");
    press(d, "BCIKIS");
  });
  pprf(ctx);
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
  schema::Pprf r;
  r.SIC_NUM = 4712;
  ASSERT_EQ(t->get(r), 0);
  EXPECT_EQ(r.PRF3, 12);
  EXPECT_EQ(r.PRF1, 0);
}

// Open, add, change and delete are the four flags of a group, in that order. Each case clears one
// of the last three and presses the matching button.
TEST_F(Initials, EachWriteNeedsItsFlagAndASecondRowOfANumberIsRefused) {
  struct Case {
    const char* flags;
    const char* button;
    QString message;
  } cases[] = {{"1011", "BEKLE", "Kayıt ekleme hakkınız yok.."},
               {"1101", "BDUZELT", "Kayıt düzeltme hakkınız yok.."},
               {"1110", "BSIL", "Kayıt silme hakkınız yok.."}};
  for (const auto& c : cases) {
    QString hak = QString(252, '1');
    // A group starts at four times its number less one: group 3 would cover indexes 8 to 11.
    // Overwriting just these four leaves the rights of the other screens granted.
    hak.replace((pprf_rights_group - 1) * 4, 4, c.flags);
    op.rights = Rights::from_strings(&hak, nullptr);
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    on_next_dialog([&](QDialog* d) {
      auto* list = child<ui::ListBox>(d, "LST");
      press(d, "BBUL");
      list->select_row(0);
      // Deleting opens no form, so the form steps are registered for the other two buttons.
      if (QString(c.button) != "BSIL") {
        // The flag is tested at "Kabül": the form stays open with what was typed.
        on_next_dialog([&](QDialog* form) {
          type(form, "SAYI", "B.30.9");
          // A free number, so that the missing right is the one reason for the refusal and not a
          // duplicate key.
          if (QString(c.button) == "BEKLE") type(form, "SIC_NUM", "4713");
          press(form, "BKABUL");
          EXPECT_TRUE(form->isVisible()) << c.flags;
          EXPECT_EQ(text_of(form, "SAYI"), "B.30.9");
          press(form, "BIPTAL");
        });
      }
      press(d, c.button);
      press(d, "BCIKIS");
    });
    pprf(ctx);
    EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.flags;
    EXPECT_EQ(t->rows<schema::Pprf>().size(), 1u) << c.flags;
  }
  EXPECT_EQ(t->rows<schema::Pprf>().front().SAYI, "B.30.2.VLM.0.70");

  // A second row for 4711: the key refuses it, with the code, "..." and the table.
  QString all = QString(252, '1');
  // The loop ended with the delete flag cleared; full rights make sure that the refusal below
  // comes from the key.
  op.rights = Rights::from_strings(&all, nullptr);
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* d) {
    on_next_dialog([&](QDialog* form) {
      type(form, "SIC_NUM", "4711");
      type(form, "SAYI", "B.30.9");
      press(form, "BKABUL");
      EXPECT_TRUE(form->isVisible()) << "what was typed stays";
      press(form, "BIPTAL");
    });
    press(d, "BEKLE");
    press(d, "BCIKIS");
  });
  pprf(ctx);
  EXPECT_EQ(prompts.texts(), QStringList{"40...pprf"});
  EXPECT_EQ(t->rows<schema::Pprf>().size(), 1u);
}

// The name is looked up when a stored row is opened and again when a number is entered. Changing
// the number clears the name at once, so the name of the previous person cannot stand beside a new
// number.
TEST_F(Initials, TheFormShowsThePersonsNameAfterTheRegistryNumber) {
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* d) {
    press(d, "BBUL");
    child<ui::ListBox>(d, "LST")->select_row(0);
    on_next_dialog([&](QDialog* form) {
      EXPECT_EQ(child<QLabel>(form, "SIC_NUM_ADI")->text(), "Ali YILMAZ") << "looked up when the row is shown";
      press(form, "BIPTAL");
    });
    press(d, "BDUZELT");
    on_next_dialog([&](QDialog* form) {
      auto* sic = child<QLineEdit>(form, "SIC_NUM");
      auto* name = child<QLabel>(form, "SIC_NUM_ADI");
      EXPECT_EQ(name->text(), "");
      enter(form, "SIC_NUM", "4711");  // accepted with Enter
      EXPECT_EQ(name->text(), "Ali YILMAZ");
      sic->setText("4712");
      EXPECT_EQ(name->text(), "") << "until the entry is left again";
      press(form, "BIPTAL");
    });
    press(d, "BEKLE");
    press(d, "BCIKIS");
  });
  pprf(ctx);
}

TEST_F(Initials, AChangedRowShowsTheDutyUnitPathUntilAnotherUnitIsChosen) {
  ui::ScriptedPrompts prompts;
  // Opens the screen once, applies the steps to the unit field of the first row, accepts, and
  // returns the unit reread from the database. Both calls work on the same row, so the second
  // starts from what the first stored.
  auto change_once = [&](const std::function<void(QComboBox*)>& steps) {
    on_next_dialog([&](QDialog* d) {
      press(d, "BBUL");
      child<ui::ListBox>(d, "LST")->select_row(0);
      on_next_dialog([&](QDialog* form) {
        steps(child<QComboBox>(form, "BOL_KOD"));
        press(form, "BKABUL");
      });
      press(d, "BDUZELT");
      press(d, "BCIKIS");
    });
    pprf(ctx);
    schema::Pprf r;
    r.SIC_NUM = 4711;
    // EXPECT_EQ is used because the lambda returns a value, and ASSERT_EQ can stand only in a
    // function returning void.
    EXPECT_EQ(t->get(r), 0);
    return r.BOL_KOD;
  };
  // The path stands in the field, and the stored unit stays what it was.
  EXPECT_EQ(change_once([](QComboBox* unit) {
              // The path is not an entry of the drop list, so the field must be editable to show
              // it. Accepting without a choice has to keep 12 and not turn the displayed text into
              // a unit.
              EXPECT_TRUE(unit->isEditable());
              EXPECT_EQ(unit->currentText(), "MÜHENDİSLİK FAKÜLTESİ BİLGİSAY");
            }),
            12);
  // Choosing the blank entry stores 0 and the field shows the choice.
  EXPECT_EQ(change_once([](QComboBox* unit) {
              unit->setCurrentIndex(0);
              EXPECT_EQ(unit->currentText(), "");
            }),
            0);
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
}

}  // namespace
