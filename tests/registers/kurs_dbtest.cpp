/*
 * Exercises the course register against a test database, from the search screen and its filters to
 * bulk entry, the exported sheet and the number of statements sent. SetUp stores three people and
 * five course rows placed around the current date, and the expected lists in the tests follow from
 * those rows. Screen tests pass their steps to run(), which queues them before opening the screen,
 * and they reach the widgets by object name. The other tests call the row, sheet and declaration
 * functions directly.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/kurs.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Kurs : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(22, 1, "Hizmet içi");
    add_code(22, 2, "Yabancı dil");
    add_title(50, "Memur");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(7, 0, 0, "Rektörlük");
    add_unit(3, 0, 0, "Fen Fakültesi");
    add_person(11, "11111111110", "AYŞE", "Çelik");
    // The cadre unit comes before the duty unit. Person 11 has 5 and 7, person 12 has 3 and 5, so
    // a filter on duty unit 5 must find 12, and one that looked at the cadre unit would find 11
    // instead.
    add_cadre(11, 5, 7, 50);
    add_person(12, "22222222220", "Dilek", "Demir");
    add_cadre(12, 3, 5, 50);
    add_person(13, "33333333330", "Çağla", "Arslan");
    add_cadre(13, 5, 5, 50, false);
    today = QDate::currentDate();
    store(11, today.addDays(-365), 1);  // the first day of the range
    store(11, today, 2);                // the last
    store(11, today.addDays(-366), 1);  // a day too early
    store(12, today.addDays(-10), 2);
    store(13, today.addDays(-10), 1);  // a leaver
    // Kept after the seeding, so that what it loads can include the codes, titles and units added
    // above.
    load_lists();
  }
  // The end date is five days after the start, which the sheet test relies on. A failed ASSERT
  // here leaves this helper but not the calling test.
  void store(qint64 sic, QDate start, int kind) {
    schema::Fkurs k;
    k.SIC_NUM = sic;
    k.BAS_TAR = start;
    k.BIT_TAR = start.addDays(5);
    k.KUR_KOD = kind;
    k.KONU = "Excel";
    k.KRLS = "Valilik";
    k.IL = "Velmora";
    ASSERT_EQ(t->add(k), 0) << t->driver_text().toStdString();
  }
  // The steps are queued first because the screen opens inside registers::kurs(). A failed ASSERT
  // in steps returns from steps alone, so reject() still closes the screen. The cast holds as long
  // as the next dialog to open is the register screen itself.
  void run(const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    registers::kurs(ctx, 0);
  }
  // Gives the rows in shown order as "person:kind", so "11:2" is person 11 on a course of kind 2.
  static std::vector<QString> listed(person::PersonRegisterScreen* s) {
    std::vector<QString> out;
    for (const auto& r : person::shown_rows(*s))
      out.push_back(QStringLiteral("%1:%2").arg(r.value("SIC_NUM").toLongLong()).arg(r.value("KUR_KOD").toLongLong()));
    return out;
  }
  QDate today;
};

// Keeps order and repeats: a person with three matching courses appears three times.
std::vector<qint64> numbers(const std::vector<person::PersonRow>& rows) {
  std::vector<qint64> out;
  for (const auto& r : rows) out.push_back(r.row.value("SIC_NUM").toLongLong());
  return out;
}

TEST_F(Kurs, TheFirstSearchListsTheLastYearOfActiveStaff) {
  run([&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(s->list()->list()->size(), 0) << "the screen opens empty";
    press(s, "BBUL");
    // Of the five stored rows, the one from 366 days ago falls outside the dates and that of
    // person 13 is dropped as a leaver, which leaves three.
    EXPECT_EQ(listed(s), (std::vector<QString>{"11:1", "11:2", "12:2"}));
    const ui::ListModel* m = s->list()->list();
    EXPECT_EQ(m->display_text(0, 1), "Memur");
    EXPECT_EQ(m->display_text(0, 3), "Tıp Fakültesi");
    EXPECT_EQ(m->display_text(0, 4), "Rektörlük");
    EXPECT_EQ(m->display_text(0, 5), "Hizmet içi");
    // Leavers with "???" and no units once the box is cleared.
    child<QCheckBox>(s, "CALISAN")->setChecked(false);
    press(s, "BBUL");
    // Clearing the box adds the leaver's row to the three, last at index 3; the row that is a day
    // too early stays out.
    ASSERT_EQ(s->list()->list()->size(), 4);
    EXPECT_EQ(m->display_text(3, 0), "13");
    EXPECT_EQ(m->display_text(3, 1), "???");
    EXPECT_EQ(m->display_text(3, 3), "");
    EXPECT_EQ(m->display_text(3, 4), "");
    screenshot(s, "kurs.png");
    // A kind code typed beside the kind list filters as a chosen kind does.
    child<QCheckBox>(s, "CALISAN")->setChecked(true);
    enter(s, "KUR_KOD", "2");
    // The combo box carries the kind code as item data, so typing a code selects the kind, and
    // choosing a kind further down fills in the code.
    EXPECT_EQ(child<QComboBox>(s, "KUR_ACI")->currentData().toInt(), 2);
    press(s, "BBUL");
    EXPECT_EQ(listed(s), (std::vector<QString>{"11:2", "12:2"}));
    child<QComboBox>(s, "KUR_ACI")->setCurrentIndex(1);
    EXPECT_EQ(text_of(s, "KUR_KOD"), "1") << "a chosen kind shows its code";
  });
}

TEST_F(Kurs, KindDatesAndUnitRange) {
  struct Case {
    const char* what;
    std::function<void(registers::KursFilter&)> set;
    std::vector<qint64> expected;
  };
  // Dates and working_only stay on unless a case turns them off. The unit range needs both ends to
  // be non-zero: with 0 and 5 the result is {11, 11, 12}, the same as with no range.
  const Case cases[] = {
      {"no filter", [](auto& f) { f.dates = false; f.working_only = false; }, {11, 11, 11, 12, 13}},
      {"kind", [](auto& f) { f.dates = false; f.kind = 2; }, {11, 12}},
      {"duty unit range, bounds included", [](auto& f) { f.unit_low = f.unit_high = 5; }, {12}},
      {"FAK1 0: the range is off", [](auto& f) { f.unit_low = 0; f.unit_high = 5; }, {11, 11, 12}},
      {"FAK2 0: the range is off", [](auto& f) { f.unit_low = 6; f.unit_high = 0; }, {11, 11, 12}},
      {"a leaver is not held back by the unit range", [](auto& f) { f.unit_low = f.unit_high = 7; f.working_only = false; }, {11, 11, 13}},
  };
  for (const Case& c : cases) {
    // Starts from fresh defaults, so no setting leaks from one case into the next.
    registers::KursFilter f = registers::kurs_defaults(state.code_lists.get(), today);
    c.set(f);
    EXPECT_EQ(numbers(registers::kurs_rows(t.db(), state, f)), c.expected) << c.what;
  }
  // A user of main unit 7 gets just person 11, whose duty unit is 7. Persons 12 and 13 stay hidden
  // although the date and working filters are off.
  state.user_main_unit = 7;
  state.user_sub_unit = 1;
  registers::KursFilter f;
  f.dates = false;
  f.working_only = false;
  EXPECT_EQ(numbers(registers::kurs_rows(t.db(), state, f)), (std::vector<qint64>{11, 11, 11})) << "a unit-bound user";
}

TEST_F(Kurs, BulkEntryStoresEachNumberOnItsOwn) {
  ui::ScriptedPrompts prompts;
  run([&](person::PersonRegisterScreen* s) {
    // Queued before BEKLE is pressed, since that press opens the entry form.
    on_next_dialog([&](QDialog* f) {
      EXPECT_FALSE(child<QLineEdit>(f, "LSIC_NUM")->isEnabled());
      child<QRadioButton>(f, "SECIM2")->setChecked(true);
      type(f, "BAS_TAR", "01.02.2024");
      type(f, "KONU", "Yangın eğitimi");
      // Accepting with an empty list is refused with a message and leaves the form open. The
      // prompts are then cleared so that the later check sees new messages alone.
      press(f, "BKABUL");
      EXPECT_EQ(prompts.texts(), QStringList{"Liste boşken kayıt yapılamaz"});
      EXPECT_TRUE(f->isVisible());
      prompts.clear();
      // 12 from the staff list twice, 11 typed.
      press(f, "BHAZIRLA");
      auto* staff = child<ui::ListBox>(f, "PERLST");
      ASSERT_EQ(staff->list()->size(), 2) << "active staff only";
      EXPECT_EQ(staff->list()->display_text(1, 1), "Dilek Demir");
      // Row 1 is person 12. Moving it twice and typing 11 and 13 gives 12, 12, 11, 13; removing
      // row 3 takes 13 out again and leaves the repeated 12 in place on purpose.
      staff->select_row(1);
      press(f, "BTASI");
      press(f, "BTASI");
      type(f, "LSIC_NUM", "11");
      press(f, "BLEKLE");
      type(f, "LSIC_NUM", "13");
      press(f, "BLEKLE");
      auto* chosen = child<ui::ListBox>(f, "SECLST");
      ASSERT_EQ(chosen->list()->size(), 4);
      chosen->select_row(3);
      press(f, "BLSIL");
      ASSERT_EQ(chosen->list()->size(), 3);
      screenshot(f, "kurs_form.png");
      EXPECT_EQ(child<QLabel>(f, "BASLIK")->text(), "KATILINAN  KURSLAR");
      expect_fits_screen(f);
      press(f, "BKABUL");
      // The repeated 12 fails with a bare code as its message, yet the form closes because the run
      // through the list is finished.
      EXPECT_EQ(prompts.texts(), QStringList{"40"}) << "the second 12 by its code alone";
      EXPECT_FALSE(f->isVisible());
    });
    press(s, "BEKLE");
    // The new rows show in the order they were entered, with kind 0 because none was chosen.
    EXPECT_EQ(listed(s), (std::vector<QString>{"12:0", "11:0"}));
  });
  // Person 11 came after the failed 12 and is stored all the same, so one refusal neither stops
  // the rest nor undoes what went before.
  const auto stored = committed<schema::Fkurs>("WHERE BAS_TAR = '2024-02-01' ORDER BY SIC_NUM");
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].SIC_NUM, 11);
  EXPECT_EQ(stored[1].SIC_NUM, 12);
  EXPECT_EQ(stored[1].KONU, "Yangın eğitimi");
}

TEST_F(Kurs, SheetIsReadBackCellByCell) {
  auto in = std::make_shared<registers::KursInput>(t.db(), state);
  registers::KursFilter f;
  f.sic_num = 13;
  f.dates = false;
  f.working_only = false;
  auto rows = registers::kurs_rows(t.db(), state, f);
  std::vector<db::Record> shown;
  // The records must be copied before take() receives the rows by move; afterwards the vector can
  // no longer be relied on.
  for (auto& p : rows) shown.push_back(p.row);
  in->take(std::move(rows));
  // The date is passed in, so the heading checked below does not depend on the day of the run.
  sheet::SaveResult r = registers::kurs_sheet(*in, shown, QDate(2024, 3, 9)).build().save("kurs", output_folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  sheet::ReadResult back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(back.grid.text(2, 1), "KURS LİSTESİ");
  EXPECT_EQ(back.grid.text(2, 9), "09/03/2024");
  const char* heads[] = {"SİCİL", "UNVANI", "AD-SOYAD", "KADRO BİRİMİ", "GOREV BİRİMİ", "KURS TÜRÜ", "BAS-TAR", "BİT-TAR",
                         "VEREN KURULUŞ", "SÜRESİ", "KONU", "KATILIMCILAR", "EĞİTMEN", "ADRES", "İL"};
  for (int c = 0; c < 15; ++c) EXPECT_EQ(back.grid.text(3, c + 1), heads[c]) << c;
  EXPECT_EQ(back.grid.number(4, 1), 13);
  EXPECT_EQ(back.grid.text(4, 2), "???");
  EXPECT_EQ(back.grid.text(4, 3), "Çağla Arslan");
  EXPECT_EQ(back.grid.text(4, 4), "");
  EXPECT_EQ(back.grid.text(4, 6), "Hizmet içi");
  EXPECT_EQ(back.grid.text(4, 7), today.addDays(-10).toString("dd/MM/yyyy"));
  // The course began 10 days ago and store() adds 5, so it ended 5 days ago.
  EXPECT_EQ(back.grid.text(4, 8), today.addDays(-5).toString("dd/MM/yyyy"));
  EXPECT_EQ(back.grid.text(4, 9), "Valilik");
  EXPECT_EQ(back.grid.text(4, 11), "Excel");
  EXPECT_EQ(back.grid.text(4, 15), "Velmora");
  EXPECT_EQ(back.grid.row_count(), 4);
}

TEST_F(Kurs, ListsLoadInOneStatement) {
  auto in = std::make_shared<registers::KursInput>(t.db(), state);
  in->filter.dates = false;
  in->filter.working_only = false;
  const frame::RegisterDecl decl = registers::kurs_decl(in);
  frame::Register reg(decl, t.db(), state);
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
    const auto rows = reg.load(nullptr);
    ASSERT_EQ(rows.size(), 5u);
    // Reads each column of each row inside the counted block, so a column that queried the
    // database per row would raise the count. The values themselves are thrown away.
    for (const auto& r : rows)
      for (const auto& c : decl.columns) (void)(c.value ? c.value(r) : r.value(c.column));
  }));
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { EXPECT_EQ(registers::list_all_staff_names(t.db()).size(), 2u); }));
}

}  // namespace
