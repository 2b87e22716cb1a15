/*
 * Exercises the fpbd register, which records the periods a person spends in a branch of the unit
 * tree. The fixture builds a small tree and three persons with one period each. Tests open the
 * screen through run(), pick a branch in the tree or type its four codes, and then check list,
 * prompts and stored rows. Other tests call the tree, the query and the sheet directly. A tree row
 * is named by its position in the loaded order, so a new branch in the fixture shifts the row
 * numbers used throughout.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include "frame/code_lists.h"
#include "person/registry_number.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/fpbd.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Persons 11 and 12 share branch 3 but have cadres in units 5 and 7, which separates the branch
// filter from the user's unit rule. Person 123456 is in branch 4 and has a long registry number.
class Fpbd : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(50, "Memur");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 1, 0, "Temel Tıp");
    add_unit(5, 1, 2, "Anatomi ABD");
    add_unit(7, 0, 0, "Rektörlük");
    // These load as rows 0 to 5 in this order: main unit, branch without sub-unit, sub-unit,
    // department, and the department's two branches 3 and 4.
    branch(5, 0, 0, 0, "Tıp Fakültesi");
    branch(5, 0, 4, 0, "Bölümsüz ABD");
    branch(5, 1, 0, 0, "Temel Tıp");
    branch(5, 1, 2, 0, "Anatomi ABD");
    branch(5, 1, 2, 3, "Nöroanatomi");
    branch(5, 1, 2, 4, "Histoloji");
    add_person(11, "11111111110", "AYŞE", "Çelik");
    add_cadre(11, 5, 5, 50);
    add_person(12, "22222222220", "Dilek", "Demir");
    add_cadre(12, 7, 7, 50);
    add_person(123456, "33333333330", "Çağla", "Arslan");
    add_cadre(123456, 5, 5, 50);
    period(11, QDate(2010, 1, 1), 3);
    period(12, QDate(2011, 1, 1), 3);
    period(123456, QDate(2012, 1, 1), 4);
    load_lists();
  }
  void branch(int ana, int alt, int abd, int bd, const QString& name) {
    schema::Fbd b;
    b.ANA_H = ana;
    b.ALT_H = alt;
    b.ABD_H = abd;
    b.BD_H = bd;
    b.HIZ_ADI = name;
    ASSERT_EQ(t->add(b), 0) << t->driver_text().toStdString();
  }
  // Every period lies in department 5/1/2 and lasts two years, so a start of 01.01.2010 ends on
  // 01.01.2012. Person and start date are the key.
  void period(qint64 sic, QDate start, int bd) {
    schema::Fpbd p;
    p.SIC_NUM = sic;
    p.BAS_TAR = start;
    p.BIT_TAR = start.addYears(2);
    p.ANA_H = 5;
    p.ALT_H = 1;
    p.ABD_H = 2;
    p.BD_H = bd;
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  }
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    // Registered before the register is opened, since that call returns only after the dialog has
    // been closed.
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    registers::fpbd(ctx, sic);
  }
  static std::vector<qint64> listed(person::PersonRegisterScreen* s) {
    std::vector<qint64> out;
    for (const auto& r : person::shown_rows(*s)) out.push_back(r.value("SIC_NUM").toLongLong());
    return out;
  }
};

TEST_F(Fpbd, TheBranchTreeHasItsLevels) {
  const std::vector<registers::Branch> tree = registers::load_branch_tree(t.db());
  std::vector<int> levels;
  // Main unit, sub-unit and department have the levels -1, -2 and -3; a branch has 4.
  for (const auto& b : tree) levels.push_back(b.level);
  // 5/0/4/0 (no sub-unit but a department) hangs as a branch.
  EXPECT_EQ(levels, (std::vector<int>{-1, 4, -2, -3, 4, 4}));
  ui::ListBox box;
  registers::show_branch_tree(&box, tree, true);
  const ui::ListModel* m = box.list();
  EXPECT_FALSE(m->index_of_row(0).parent().isValid());
  // Row 1 has no sub-unit to hang under, so it is attached to the main unit, beside the sub-unit
  // in row 2.
  EXPECT_EQ(m->row_of_index(m->index_of_row(1).parent()), 0) << "under the main unit";
  EXPECT_EQ(m->row_of_index(m->index_of_row(3).parent()), 2) << "a department under its sub-unit";
  EXPECT_EQ(m->row_of_index(m->index_of_row(2).parent()), 0) << "a sub-unit under its main unit";
  EXPECT_EQ(m->row_of_index(m->index_of_row(5).parent()), 3) << "a branch under its department";
  EXPECT_EQ(m->display_text(4, 4), "3");
}

TEST_F(Fpbd, TheLoginsUnitTreeStaysAsItWas) {
  const std::vector<QVariantList> before = state.code_lists->HXQ.rows();
  // An empty list would equal itself after any run, so there has to be something that could
  // change.
  ASSERT_FALSE(before.empty());
  run(11, [&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(listed(s), (std::vector<qint64>{11}));
    // The screen fills a tree of its own with the six branches; the login's shared list must not
    // be used for it.
    EXPECT_EQ(child<ui::ListBox>(s, "HXLST")->list()->size(), 6);
  });
  EXPECT_EQ(state.code_lists->HXQ.rows(), before);
}

TEST_F(Fpbd, BirimSecListsTheBranchOrNothing) {
  run(0, [&](person::PersonRegisterScreen* s) {
    EXPECT_FALSE(child<QPushButton>(s, "BEXCEL")->isEnabled());
    // Restricts the list to the chosen branch. As none is chosen yet, the result is empty rather
    // than the full list.
    child<QCheckBox>(s, "BRM")->setChecked(true);
    press(s, "BBUL");
    EXPECT_TRUE(child<QPushButton>(s, "BEXCEL")->isEnabled());
    EXPECT_EQ(s->list()->list()->size(), 0) << "no branch: nothing";
    auto* tree = child<ui::ListBox>(s, "HXLST");
    // Row 4 hangs under the department in row 3, which has to be open before the branch can be
    // double-clicked. The double click writes the codes into the fields that the next search
    // reads.
    tree->expand(tree->list()->index_of_row(3));
    double_click_index(tree, tree->list()->index_of_row(4));
    EXPECT_EQ(text_of(s, "BD_H"), "3");
    EXPECT_EQ(text_of(s, "ANA_H"), "5");
    press(s, "BBUL");
    // Person 123456 is left out because that period is in branch 4.
    EXPECT_EQ(listed(s), (std::vector<qint64>{11, 12}));
    EXPECT_EQ(s->list()->list()->display_text(0, 8), "Nöroanatomi");
    screenshot(s, "fpbd.png");
  });
  // A unit-bound user: the unit's staff only.
  state.user_main_unit = 7;
  state.user_sub_unit = 1;
  // The same branch that listed 11 and 12 above. Of the two, only 12 has a cadre in unit 7.
  registers::FpbdFilter f{0, true, 5, 1, 2, 3};
  std::vector<qint64> got;
  for (const auto& r : registers::fpbd_rows(t.db(), state, f)) got.push_back(r.row.value("SIC_NUM").toLongLong());
  EXPECT_EQ(got, (std::vector<qint64>{12}));
  // A registry number of six digits is looked up whole.
  state.user_main_unit = 99;
  got.clear();
  // Only the registry number is given, so no branch applies. With main unit 99, the person is
  // found although the cadre is in unit 5.
  for (const auto& r : registers::fpbd_rows(t.db(), state, {123456})) got.push_back(r.row.value("SIC_NUM").toLongLong());
  EXPECT_EQ(got, (std::vector<qint64>{123456}));
}

TEST_F(Fpbd, AnOpenPeriodIsToldAndStored) {
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    on_next_dialog([&](QDialog* f) {
      type(f, "SIC_NUM", "12");
      type(f, "BAS_TAR", "01.01.2020");
      press(f, "BKABUL");
      // Without a branch the save stops silently: the form stays and no prompt appears.
      EXPECT_TRUE(f->isVisible()) << "no branch: nothing";
      EXPECT_TRUE(prompts.texts().isEmpty());
      auto* tree = child<ui::ListBox>(f, "HXLST");
      tree->expand(tree->list()->index_of_row(3));
      double_click_index(tree, tree->list()->index_of_row(5));
      EXPECT_EQ(text_of(f, "BD_H"), "4");
      screenshot(f, "fpbd_form.png");
      press(f, "BKABUL");
      // Here the prompt only informs. The empty end date fails the comparison with the start, yet
      // the row is stored and the form closes.
      EXPECT_EQ(prompts.texts(), QStringList{"Bitiş tarihi başlangıç tarihinden küçük olmaması gerekir.."});
      EXPECT_FALSE(f->isVisible());
    });
    press(s, "BEKLE");
    // Person 12 also has a period from 2011, but the list was never filled, so it holds just the
    // new row.
    EXPECT_EQ(listed(s), (std::vector<qint64>{12}));
    EXPECT_EQ(s->list()->list()->display_text(0, 8), "Histoloji");
  });
  const auto stored = committed<schema::Fpbd>("WHERE SIC_NUM = 12 AND BD_H = 4");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_FALSE(stored[0].BIT_TAR.isValid());
}

TEST_F(Fpbd, ChangingOpensTheTreeAlongTheBranchAndAFailedAddKeepsTheForm) {
  ui::ScriptedPrompts prompts;
  run(11, [&](person::PersonRegisterScreen* s) {
    on_next_dialog([&](QDialog* f) {
      // Person and start date identify the row, so a change may not touch them.
      EXPECT_FALSE(child<QLineEdit>(f, "SIC_NUM")->isEnabled());
      EXPECT_FALSE(child<QLineEdit>(f, "BAS_TAR")->isEnabled());
      auto* tree = child<ui::ListBox>(f, "HXLST");
      // Row 4 is branch 3, the one stored for person 11; its department in row 3 has been opened
      // to make it visible.
      EXPECT_EQ(tree->current_row(), 4);
      EXPECT_TRUE(tree->isExpanded(tree->list()->index_of_row(3)));
      f->reject();
    });
    s->list()->select_row(0);
    press(s, "BDUZELT");
    // The same person and start date again.
    on_next_dialog([&](QDialog* f) {
      type(f, "SIC_NUM", "11");
      type(f, "BAS_TAR", "01.01.2010");
      type(f, "BIT_TAR", "01.01.2011");
      type(f, "ANA_H", "5");
      type(f, "ALT_H", "1");
      type(f, "ABD_H", "2");
      // Branch 4 differs from the stored 3, but the add is still refused, because the branch is
      // not part of the key.
      type(f, "BD_H", "4");
      press(f, "BKABUL");
      EXPECT_EQ(prompts.texts(), QStringList{"Hata..40"});
      EXPECT_TRUE(f->isVisible()) << "the form keeps what was typed";
      EXPECT_EQ(text_of(f, "BD_H"), "4");
      f->reject();
    });
    press(s, "BEKLE");
  });
  EXPECT_EQ(committed<schema::Fpbd>("WHERE SIC_NUM = 11").size(), 1u);
}

// A chosen period that can no longer be read: "Düzelt" says the bare code and
// opens no form, "Sil" says "Hata.." and the code and deletes nothing.
TEST_F(Fpbd, AChosenRowThatCannotBeReadIsToldByItsCode) {
  // Each case breaks the data after the screen has listed it. The dropped table has no restore, so
  // that case has to remain last.
  const struct {
    const char* name;
    std::function<void()> inject, restore;
    int code;
  } cases[] = {
      {"row deleted elsewhere",
       [&] { ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(schema::Fpbd::def()) + " WHERE SIC_NUM = 11"), 0); },
       [&] { period(11, QDate(2010, 1, 1), 3); }, db::status::not_found},
      {"table gone", [&] { ASSERT_EQ(t->exec("DROP TABLE " + t->table_ref(schema::Fpbd::def())), 0); }, {},
       db::status::file_not_found},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The single Yes answers the delete question; the error texts need no answer of their own.
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    run(11, [&](person::PersonRegisterScreen* s) {
      s->list()->select_row(0);
      // Must follow the listing and the selection, so that the screen holds a row the database can
      // no longer supply.
      c.inject();
      EXPECT_FALSE(opens_a_dialog([&] { press(s, "BDUZELT"); })) << "no form";
      EXPECT_EQ(prompts.texts(), QStringList{QString::number(c.code)});
      prompts.clear();
      press(s, "BSIL");
      EXPECT_EQ(prompts.texts(), (QStringList{"Silinecek Eminmisin ..!", "Hata.." + QString::number(c.code)}));
      EXPECT_EQ(listed(s), (std::vector<qint64>{11})) << "the row stays listed";
    });
    // An empty std::function is false; calling it would throw.
    if (c.restore) c.restore();
  }
}

TEST_F(Fpbd, SheetIsReadBackCellByCell) {
  auto in = std::make_shared<registers::FpbdInput>(t.db(), state);
  in->tree = registers::load_branch_tree(t.db());
  auto rows = registers::fpbd_rows(t.db(), state, {11});
  std::vector<db::Record> shown;
  // Copied before take(), because the move below gives the rows away.
  for (auto& p : rows) shown.push_back(p.row);
  in->take(std::move(rows));
  sheet::SaveResult r = registers::fpbd_sheet(*in, shown, QDate(2024, 3, 9)).build().save("fpbd", output_folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  sheet::ReadResult back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.text(2, 1), "BİLİM DALLARINDAKİ PERSONELLER (09/03/2024)");
  const char* heads[] = {"SİCİL NO", "AD-SOYAD", "BAŞ.TAR", "BİT.TAR", "ABD ADI", "BD ADI", "TC"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(back.grid.text(3, c + 1), heads[c]) << c;
  EXPECT_EQ(back.grid.number(4, 1), 11);
  EXPECT_EQ(back.grid.text(4, 2), "Ayşe Çelik");
  EXPECT_EQ(back.grid.text(4, 3), "01/01/2010");
  EXPECT_EQ(back.grid.text(4, 4), "01/01/2012");
  // The period stores codes only, 2 and 3 here, but the sheet shows the names that belong to them.
  EXPECT_EQ(back.grid.text(4, 5), "Anatomi ABD");
  EXPECT_EQ(back.grid.text(4, 6), "Nöroanatomi");
  EXPECT_EQ(back.grid.text(4, 7), "11111111110");
  // Title in row 2, headings in row 3 and the one period in row 4, with nothing written after it.
  EXPECT_EQ(back.grid.row_count(), 4);
}

TEST_F(Fpbd, TheListLoadsInOneStatement) {
  auto in = std::make_shared<registers::FpbdInput>(t.db(), state);
  // Loaded outside the counted block, so the statement for the tree is not charged to the list.
  in->tree = registers::load_branch_tree(t.db());
  const frame::RegisterDecl decl = registers::fpbd_decl(in);
  frame::Register reg(decl, t.db(), state);
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
    const auto rows = reg.load(nullptr);
    ASSERT_EQ(rows.size(), 3u);
    // Each column value is worked out inside the counted block as well, so a column that queried
    // the database for its text would be caught, not just load() itself.
    for (const auto& r : rows)
      for (const auto& c : decl.columns) (void)(c.value ? c.value(r) : r.value(c.column));
  }));
}

}  // namespace
