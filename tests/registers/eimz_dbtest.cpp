/*
 * Tests a register of certificates held by persons, at three levels: the row query with its
 * filter, the screen with its add form, and the exported sheet. SetUp stores one certificate for
 * each of three persons, and the tests filter, extend or export those rows. Screen tests pass
 * their steps to run(), which installs them before opening the register for one person, or for
 * none when the number is 0. The query and sheet tests work without a dialog and call the
 * register's functions directly.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/eimz.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// The persons differ where the filters look: 11 has cadre unit 5 but duty unit 7, 12 has title 120
// and duty unit 5, and 13 has left. Units are added as 5, 7, 3, out of order, so a default range
// of 3 to 7 cannot come from insertion order.
class Eimz : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(210, 1, "Yeni");
    add_code(210, 2, "Yenileme");
    add_code(211, 1, "USB");
    add_code(212, 1, "Nitelikli");
    add_code(212, 2, "Mühür");
    add_title(50, "Memur");
    add_title(120, "Profesör");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(7, 0, 0, "Rektörlük");
    add_unit(3, 0, 0, "Fen Fakültesi");
    add_person(11, "11111111110", "AYŞE", "Çelik");
    add_cadre(11, 5, 7, 50);
    add_person(12, "22222222220", "Dilek", "Demir");
    add_cadre(12, 3, 5, 120);
    add_person(13, "33333333330", "Çağla", "Arslan");
    add_cadre(13, 5, 5, 50, false);
    ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Pnk::def()) + " SET INT_ADR = 'ayse@velmora.edu.tr' WHERE SIC_NUM = 11"), 0);
    for (qint64 sic : {11, 12, 13}) store(sic, QDate(2022, 1, int(sic)));
    load_lists();
  }
  // Start days follow the number, so person 11 starts on 11 January 2022 and ends on 11 January
  // 2025. The form test reuses that day to provoke a refusal, and the sheet test expects both
  // dates.
  void store(qint64 sic, QDate start) {
    schema::Eimz e;
    e.SIC_NUM = sic;
    e.BAS_TAR = start;
    e.BIT_TAR = start.addYears(3);
    e.SURE = 3;
    e.BAS_NED = 1;
    e.OKU_TIP = 1;
    e.SER_TUR = 2;
    e.USRNAME = "memur";
    ASSERT_EQ(t->add(e), 0) << t->driver_text().toStdString();
  }
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    registers::eimz(ctx, sic);
  }
  static std::vector<qint64> listed(person::PersonRegisterScreen* s) {
    std::vector<qint64> out;
    for (const auto& r : person::shown_rows(*s)) out.push_back(r.value("SIC_NUM").toLongLong());
    return out;
  }
  static void choose(QWidget* w, const char* name, int code) {
    auto* c = child<QComboBox>(w, name);
    if (c) c->setCurrentIndex(c->findData(code));
  }
  // Returns 0 both when nothing is chosen and when the box does not exist, so an expected 0 does
  // not prove that the box is there.
  static int chosen(QWidget* w, const char* name) {
    auto* c = child<QComboBox>(w, name);
    return c && c->currentIndex() >= 0 ? c->currentData().toInt() : 0;
  }
};

TEST_F(Eimz, RangesAndTheActiveBox) {
  struct Case {
    const char* what;
    registers::EimzFilter f;
    std::vector<qint64> expected;
  };
  // The filter holds the person, then the unit pair, the title pair and the working flag. Units 7
  // to 7 find only person 11, whose duty unit is 7 while the cadre unit is 5. Titles 100 to 120
  // find person 12 exactly on the upper bound.
  const Case cases[] = {
      {"active staff", {0, {}, true}, {11, 12}},
      {"leavers too", {0, {}, false}, {11, 12, 13}},
      {"duty unit, bounds included", {0, {7, 7, 0, 0}, false}, {11}},
      {"a unit bound of 0 switches the pair off", {0, {0, 7, 0, 0}, false}, {11, 12, 13}},
      {"duty title", {0, {0, 0, 100, 120}, false}, {12}},
      {"one person", {12, {}, true}, {12}},
  };
  for (const Case& c : cases) {
    std::vector<qint64> got;
    for (const auto& r : registers::eimz_rows(t.db(), state, c.f)) got.push_back(r.row.value("SIC_NUM").toLongLong());
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

TEST_F(Eimz, LeaversAreMarkedOrHiddenAndTheDefaultsCoverTheLists) {
  run(0, [&](person::PersonRegisterScreen* s) {
    EXPECT_TRUE(s->windowTitle().startsWith(" EİMZA ( 246 - eimz ) İEDS:")) << s->windowTitle().toStdString();
    EXPECT_EQ(chosen(s, "ANA1"), 3);
    EXPECT_EQ(chosen(s, "ANA2"), 7);
    EXPECT_EQ(chosen(s, "UNV1"), 50);
    EXPECT_EQ(chosen(s, "UNV2"), 120);
    press(s, "BBUL");
    EXPECT_EQ(listed(s), (std::vector<qint64>{11, 12}));
    child<QCheckBox>(s, "CALISAN")->setChecked(false);
    press(s, "BBUL");
    EXPECT_EQ(listed(s), (std::vector<qint64>{11, 12, 13}));
    const ui::ListModel* m = s->list()->list();
    EXPECT_EQ(m->display_text(2, 1), "X");
    EXPECT_EQ(m->display_text(0, 1), "");
    EXPECT_EQ(m->display_text(0, 3), "AYŞE Çelik");
    EXPECT_EQ(m->display_text(0, 8), "Yeni");
    EXPECT_EQ(m->display_text(0, 12), "Mühür");
    EXPECT_EQ(m->display_text(0, 17), "ayse@velmora.edu.tr");
    EXPECT_EQ(m->display_text(0, 18), "Memur");
    EXPECT_EQ(m->display_text(0, 19), "Tıp Fakültesi");
    screenshot(s, "eimz.png");
  });
}

TEST_F(Eimz, AfterAnAddTheFormKeepsWhatTheBoxSays) {
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    on_next_dialog([&](QDialog* f) {
      EXPECT_TRUE(child<QCheckBox>(f, "TASI")->isChecked());
      EXPECT_EQ(text_of(f, "SURE"), "") << "the first certificate starts with duration 0";
      auto* sure = child<QLineEdit>(f, "SURE");
      // Two keys are sent and only the first is kept. The 1 stays in the form and is the duration
      // stored by the first successful add.
      type_keys(sure, "10");
      EXPECT_EQ(sure->text(), "1") << "one digit";
      press(f, "BKABUL");
      EXPECT_EQ(prompts.texts(), QStringList{"Sicil Numarası giriniz.."});
      type(f, "SIC_NUM", "12");
      type(f, "BAS_TAR", "01.06.2023");
      type(f, "BIT_TAR", "01.06.2026");
      choose(f, "BAS_NED", 2);
      choose(f, "OKU_TIP", 1);
      choose(f, "SER_TUR", 1);
      // With the TASI box ticked, an add clears the number, the name and both dates but keeps the
      // three code choices. The duration does not keep the typed 1; it goes to 3, while the stored
      // row checked at the end has the 1.
      press(f, "BKABUL");
      ASSERT_TRUE(f->isVisible());
      screenshot(f, "eimz_form.png");
      EXPECT_EQ(text_of(f, "SIC_NUM"), "");
      EXPECT_EQ(text_of(f, "BAS_TAR"), "");
      EXPECT_EQ(text_of(f, "BIT_TAR"), "");
      EXPECT_EQ(child<QLabel>(f, "SIC_NUM_ADI")->text(), "");
      EXPECT_EQ(chosen(f, "BAS_NED"), 2);
      EXPECT_EQ(chosen(f, "OKU_TIP"), 1);
      EXPECT_EQ(chosen(f, "SER_TUR"), 1);
      EXPECT_EQ(text_of(f, "SURE"), "3");
      // Cleared box: everything goes.
      child<QCheckBox>(f, "TASI")->setChecked(false);
      type(f, "SIC_NUM", "11");
      type(f, "BAS_TAR", "01.07.2023");
      press(f, "BKABUL");
      ASSERT_TRUE(f->isVisible());
      EXPECT_EQ(text_of(f, "SIC_NUM"), "");
      EXPECT_EQ(chosen(f, "BAS_NED"), 0);
      EXPECT_EQ(chosen(f, "SER_TUR"), 0);
      EXPECT_EQ(text_of(f, "SURE"), "3");
      // A certificate starting on a stored one's day is refused; the form closes.
      type(f, "SIC_NUM", "11");
      type(f, "BAS_TAR", "11.01.2022");
      // Drops the earlier message about the missing number, so that the count of 1 below belongs
      // to the refusal alone.
      prompts.clear();
      press(f, "BKABUL");
      EXPECT_EQ(prompts.texts().size(), 1);
      EXPECT_FALSE(f->isVisible());
    });
    press(s, "BEKLE");
    // No search was made, so the list holds just the two added rows in the order they were added.
    // With the three from SetUp that makes the 5 stored rows counted at the end.
    EXPECT_EQ(listed(s), (std::vector<qint64>{12, 11}));
  });
  // The date condition leaves out the certificate SetUp stored for person 12, which starts on 12
  // January 2022.
  const auto stored = committed<schema::Eimz>("WHERE SIC_NUM = 12 AND BAS_TAR > '2023-01-01'");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].SURE, 1);
  EXPECT_EQ(stored[0].BAS_NED, 2);
  EXPECT_EQ(stored[0].USRNAME, "memur");
  EXPECT_EQ(committed<schema::Eimz>().size(), 5u);
}

TEST_F(Eimz, AnEmptyListExportsNothingAndAFullOneIsReadBack) {
  run(0, [&](person::PersonRegisterScreen* s) {
    press(s, "BEXCEL");
    EXPECT_FALSE(QDir(output_folder()).exists() && !QDir(output_folder()).entryList(QDir::Files).isEmpty());
  });
  auto in = std::make_shared<registers::EimzInput>(t.db(), state);
  auto rows = registers::eimz_rows(t.db(), state, {11, {}, true});
  std::vector<db::Record> shown;
  // The records must be copied before take() below, because the vector is moved into it and cannot
  // be relied on afterwards.
  for (auto& p : rows) shown.push_back(p.row);
  in->take(std::move(rows));
  sheet::SaveResult r = registers::eimz_sheet(*in, shown, QDate(2024, 3, 9)).build().save("eimz", output_folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  sheet::ReadResult back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.text(2, 1), "EİMZA LİSTESİ  -  09/03/2024");
  const char* heads[] = {"SİCİL", "TC NO", "AD-SOYAD", "E-MAİL", "KADRO BİRİMİ", "KADRO UNVANI", "GOREV BİRİMİ",
                         "GOREV UNVANI", "İMZ BAŞTAR", "İMZ BİTTAR", "SÜRE", "OKU TİP", "BAŞV.NED.", "SERT.TÜRÜ"};
  for (int c = 0; c < 14; ++c) EXPECT_EQ(back.grid.text(3, c + 1), heads[c]) << c;
  EXPECT_EQ(back.grid.text(3, 15), "");
  const char* cells[] = {"", "11111111110", "AYŞE Çelik", "ayse@velmora.edu.tr", "Tıp Fakültesi", "Memur",
                         "Rektörlük", "Memur", "11/01/2022", "11/01/2025", "", "USB", "Yeni", "Mühür"};
  // Entries 0 and 10 are left blank in the table because the number and the duration are numeric
  // cells, read with number() below. Headings are in row 3, so the person's data is in row 4.
  for (int c = 1; c < 14; ++c)
    if (c != 10) EXPECT_EQ(back.grid.text(4, c + 1), cells[c]) << c;
  EXPECT_EQ(back.grid.number(4, 1), 11);
  EXPECT_EQ(back.grid.number(4, 11), 3);
}

TEST_F(Eimz, TheListLoadsInOneStatement) {
  auto in = std::make_shared<registers::EimzInput>(t.db(), state);
  in->filter.working_only = false;
  const frame::RegisterDecl decl = registers::eimz_decl(in);
  frame::Register reg(decl, t.db(), state);
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
    const auto rows = reg.load(nullptr);
    ASSERT_EQ(rows.size(), 3u);
    // Reads each column of each row inside the counted call, through its function where it has
    // one. A column that queried the database while being shown would then exceed the limit; the
    // values themselves are not needed.
    for (const auto& r : rows)
      for (const auto& c : decl.columns) (void)(c.value ? c.value(r) : r.value(c.column));
  }));
}

}  // namespace
