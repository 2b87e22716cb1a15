/*
 * Drives the screen opened by open_petk through its widgets and checks both what it shows and what
 * it leaves in the Petk table. The fixture stores 26 people of one unit and title, so a build, a
 * save and a reload have a known count. Each test loads the code lists, then opens the screen with
 * scripted prompts, whose recorded texts show what the screen refused or confirmed. BKABUL carries
 * out the mode chosen last with a SECO_ button, so the order of the presses matters.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QSpinBox>
#include <QTabWidget>

#include "cards/labels/label_lists.h"
#include "cards/labels/petk_screen.h"
#include "frame/register_frame.h"
#include "platform/report/page_view.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace labels;

namespace {

class PetkScreen : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(102, "Doçent");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    // Names run from Ad01 to Ad26, padded to two digits so that text order and number order agree.
    // Unit 3 and title 102 fall inside the report range set below, which is why a build finds all
    // 26.
    for (int i = 1; i <= 26; ++i) {
      add_person(i, QString::number(10000000000 + i), QString("Ad%1").arg(i, 2, 10, QChar('0')), "SOYAD");
      schema::Fpkad c;
      c.SIC_NUM = i;
      c.CAL_KOD = 1;
      c.KAD_UNV = c.GOR_UNV = 102;
      c.KAD_ANA = c.GOR_ANA = 3;
      ASSERT_EQ(t->add(c), 0);
    }
    state.report = {1, 9, 101, 300, 0};
  }
  // Counts in the database itself, so a test can tell a saved row from one that only the list
  // holds.
  int stored() { return t->value("SELECT COUNT(*) FROM " + t->table_ref(schema::Petk::def())).toInt(); }
};

TEST_F(PetkScreen, BuildSaveLoadAndTheSheetsOfTheList) {
  load_lists();
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { open_petk(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "AKADEMİK  PERSONEL  ETİKET  DÖKÜMÜ  ( 146 - petk )");
    expect_fits_screen(d);
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "KISI"), "26");
    auto* list = child<ui::ListBox>(d, "LST");
    ASSERT_EQ(list->list()->size(), 26);
    press(d, "SECO_3");  // "Listeyi Kaydet"
    // A save without a name has to stop at the prompt, hence the count of 0 in the table.
    press(d, "BKABUL");
    EXPECT_EQ(prompts.last_text(), "Liste adını giriniz..");
    EXPECT_EQ(stored(), 0);
    type(d, "EAD", "DEKAN");
    press(d, "BKABUL");
    EXPECT_EQ(prompts.last_text(), "Kayıt işlemi tamamlandı..");
    EXPECT_EQ(stored(), 26);
    press(d, "SECO_2");  // "Listeyi ekrana getir"
    // The list was saved as DEKAN; the first three letters are enough to bring all 26 rows back.
    type(d, "EAD", "DEK");
    press(d, "BKABUL");
    ASSERT_EQ(list->list()->size(), 26);
    click_row(list, 0);
    press(d, "BSIL");
    EXPECT_EQ(stored(), 25) << "no question asked";
    EXPECT_EQ(text_of(d, "KISI"), "25");
    child<QTabWidget>(d, "")->setCurrentIndex(1);
    press(d, "BHAZIRLA");
    auto* view = child<report::PageView>(d, "");
    EXPECT_EQ(view->count(), 2) << "25 labels, two sheets";
    EXPECT_EQ(text_of(d, "SAYFA_DUR"), "2 - 1");
    EXPECT_EQ(child<QSpinBox>(d, "SAYFAYA")->value(), 2);
    // The text gives the page count first and the current page second: stepping back from page 1
    // of 2 wraps round to page 2.
    press(d, "ONCESAYFA");
    EXPECT_EQ(text_of(d, "SAYFA_DUR"), "2 - 2");
    screenshot(d, "petk.png");
    press(d, "BIPTAL");
  });
}

TEST_F(PetkScreen, RightsOfZeroRefuseWithTheirTexts) {
  load_lists();
  // With these rights the build still fills the list, but saving and deleting are both refused.
  set_rights(48, "1000");
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { open_petk(c); }, [&](QDialog* d) {
    press(d, "BKABUL");
    press(d, "SECO_3");
    type(d, "EAD", "L");
    press(d, "BKABUL");
    EXPECT_EQ(prompts.last_text(), "Kayıt ekleme hakkınız yok..");
    EXPECT_EQ(stored(), 0);
    click_row(child<ui::ListBox>(d, "LST"), 0);
    press(d, "BSIL");
    EXPECT_EQ(prompts.last_text(), "Kayıt silme hakkınız yok..");
    // A refused delete must leave the list row as well as the table.
    EXPECT_EQ(child<ui::ListBox>(d, "LST")->list()->size(), 26);
    press(d, "BIPTAL");
  });
}

TEST_F(PetkScreen, AChangeOfAnUnsavedRowShowsNotFoundAndOpensNoForm) {
  load_lists();
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { open_petk(c); }, [&](QDialog* d) {
    press(d, "BKABUL");
    auto* list = child<ui::ListBox>(d, "LST");
    EXPECT_FALSE(opens_a_dialog([&] { press(d, "BDUZELT"); }));
    EXPECT_TRUE(prompts.texts().isEmpty()) << "no row chosen since the screen opened: nothing happens";
    click_row(list, list->list()->size() - 1);  // the row the build left selected
    // The rows were built but never saved, so there is no stored record to edit.
    EXPECT_FALSE(opens_a_dialog([&] { press(d, "BDUZELT"); }));
    EXPECT_EQ(prompts.texts(), QStringList{"35"});
    press(d, "BSIL");
    EXPECT_EQ(list->list()->size(), 25) << "only the list row goes";
    press(d, "BIPTAL");
  });
}

}  // namespace
