/*
 * Checks the register of language levels and other exams: its filters and their defaults, the
 * screen for users of different units, the entry form, the sheet and the number of statements. The
 * fixture stores five results for four people who differ in unit, title and working status. Filter
 * tests start from wide(), narrow it and compare short keys made by keys(), with the user's unit
 * set in the shared state beforehand. Screen tests go through run(), which sets its handler before
 * the register opens.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/dil.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Dil : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(10, 1, "İngilizce");
    add_code(10, 2, "Almanca");
    add_code(21, 1, "KPDS");
    add_code(21, 2, "YDS");
    add_title(50, "Memur");
    add_title(120, "Profesör");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(7, 0, 0, "Rektörlük");
    add_unit(3, 0, 0, "Fen Fakültesi");
    // 11 works in unit 7 (cadre 5), 12 in unit 5, 13 has left unit 5, 14 has no cadre record.
    add_person(11, "11111111110", "AYŞE", "Çelik");
    // The cadre unit is 5 and the duty unit 7. The list shows the first, the unit range tests the
    // second, and a unit-bound user matches on either.
    add_cadre(11, 5, 7, 50);
    add_person(12, "22222222220", "Dilek", "Demir");
    add_cadre(12, 3, 5, 120);
    add_person(13, "33333333330", "Çağla", "Arslan");
    add_cadre(13, 5, 5, 50, false);
    store(11, 1, "A", QDate(2020, 1, 1), 1, 85.5);
    store(11, 2, "B", QDate(2021, 1, 1), 2, 60);
    store(12, 1, "B", QDate(2019, 6, 1), 1, 70);
    store(13, 1, "A", QDate(2018, 1, 1), 2, 90);
    // With no cadre record the unit and title of 14 count as 0, so the row stays out of a range
    // that starts at 1.
    store(14, 1, "C", QDate(2017, 1, 1), 1, 50);
    // Has to follow the codes, titles and units above, because dil_defaults takes its bounds from
    // the loaded lists.
    load_lists();
  }
  // Stores a result directly, without the form's checks. Person, date and exam kind must not
  // repeat, or the insert is refused and the ASSERT reports the driver's text.
  void store(qint64 sic, int lang, const char* level, QDate d, int exam, double score) {
    schema::Fdil f;
    f.SIC_NUM = sic;
    f.DIL_KOD = lang;
    f.DIL_DUZ = QString::fromLatin1(level);
    f.BAS_TAR = d;
    f.SIN_TUR = exam;
    f.PUAN = score;
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  }
  // A filter wide enough for everybody with a cadre record, leavers included. Its lower bounds of
  // 1 still keep out 14, so four of the five results remain.
  registers::DilFilter wide() {
    registers::DilFilter f;
    f.unit_low = 1;
    f.unit_high = 99;
    f.title_low = 1;
    f.title_high = 999;
    f.from = QDate(2000, 1, 1);
    f.to = QDate(2030, 1, 1);
    f.working_only = false;
    return f;
  }
  // Opens the register for one person, or with 0 for a general search, and closes it after the
  // steps so that the call returns.
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    registers::dil(ctx, sic);
  }
};

// Turns each row into number and year, such as "11/2020", in the order the query gave. The year is
// enough because no person in the fixture has two results in one year.
std::vector<QString> keys(const std::vector<person::PersonRow>& rows) {
  std::vector<QString> out;
  for (const auto& r : rows)
    out.push_back(QStringLiteral("%1/%2").arg(r.row.value("SIC_NUM").toLongLong()).arg(r.row.value("BAS_TAR").toDate().year()));
  return out;
}

TEST_F(Dil, FiltersApplyInTheirOrder) {
  struct Case {
    const char* what;
    qint64 main = 99, sub = 2;
    std::function<void(registers::DilFilter&)> set;
    std::vector<QString> expected;
  };
  // The unit range 7 to 7 finds 11 by duty unit although the cadre unit is 5. Bounds of 0 are real
  // limits and not "no limit", so they leave only 14. The user of unit 5 gets 11 and 13 by cadre
  // and 12 by duty, even with unit bounds of 0 and empty dates, which shows that those ranges are
  // skipped for a unit-bound user.
  const Case cases[] = {
      {"everything, leavers too", 99, 2, [](auto&) {}, {"11/2020", "11/2021", "12/2019", "13/2018"}},
      {"language", 99, 2, [](auto& f) { f.language = 2; }, {"11/2021"}},
      {"exam kind", 99, 2, [](auto& f) { f.exam = 2; }, {"11/2021", "13/2018"}},
      {"level", 99, 2, [](auto& f) { f.level = "B"; }, {"11/2021", "12/2019"}},
      {"unit range by the duty unit, bounds included", 99, 2, [](auto& f) { f.unit_low = f.unit_high = 7; }, {"11/2020", "11/2021"}},
      {"title range, bounds included", 99, 2, [](auto& f) { f.title_low = f.title_high = 120; }, {"12/2019"}},
      {"date range, bounds included", 99, 2, [](auto& f) { f.from = QDate(2019, 6, 1); f.to = QDate(2020, 1, 1); }, {"11/2020", "12/2019"}},
      {"bounds of 0 are applied: only unit and title 0", 99, 2,
       [](auto& f) { f.unit_low = f.unit_high = f.title_low = f.title_high = 0; }, {"14/2017"}},
      {"active staff only", 99, 2, [](auto& f) { f.working_only = true; }, {"11/2020", "11/2021", "12/2019"}},
      {"one person", 99, 2, [](auto& f) { f.sic_num = 12; }, {"12/2019"}},
      {"unit 99 of another sub-unit sees all units", 99, 1, [](auto&) {}, {"11/2020", "11/2021", "12/2019", "13/2018"}},
      {"a unit-bound user: cadre or duty unit, ranges not applied", 5, 1,
       [](auto& f) { f.unit_low = f.unit_high = 0; f.from = f.to = QDate(); }, {"11/2020", "11/2021", "12/2019", "13/2018"}},
      {"another unit-bound user", 7, 1, [](auto&) {}, {"11/2020", "11/2021"}},
  };
  for (const Case& c : cases) {
    state.user_main_unit = c.main;
    state.user_sub_unit = c.sub;
    // Each case starts from a fresh filter, so the narrowing of one does not carry over into the
    // next.
    registers::DilFilter f = wide();
    c.set(f);
    // Begins at -1, so the check for 0 also fails when the query leaves the code unset.
    int code = -1;
    EXPECT_EQ(keys(registers::dil_rows(t.db(), state, f, &code)), c.expected) << c.what;
    EXPECT_EQ(code, 0) << c.what;
  }
}

TEST_F(Dil, DefaultsCoverTheFacultiesTitlesAndThirtyYears) {
  const QDate today(2024, 3, 9);
  const registers::DilFilter f = registers::dil_defaults(state.code_lists.get(), today);
  // 10950 is 30 times 365 with leap days left out, so from 09.03.2024 the range starts on
  // 17.03.1994 and not on the 9th.
  EXPECT_EQ(f.from, today.addDays(-10950));
  EXPECT_EQ(f.to, today);
  // The lowest and highest values in the lists: units 3, 5 and 7 give 3 and 7, titles 50 and 120
  // give themselves.
  EXPECT_EQ(f.unit_low, 3);
  EXPECT_EQ(f.unit_high, 7);
  EXPECT_EQ(f.title_low, 50);
  EXPECT_EQ(f.title_high, 120);
  EXPECT_TRUE(f.working_only);
}

TEST_F(Dil, AUserOfAnotherSubUnitSeesAllUnitsButCannotEdit) {
  // Set before run(), because the screen decides about its buttons when it opens. The main unit is
  // left as the fixture has it.
  state.user_sub_unit = 1;
  run(0, [&](person::PersonRegisterScreen* s) {
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_FALSE(child<QPushButton>(s, b)->isEnabled()) << b;
    EXPECT_TRUE(child<QCheckBox>(s, "CALISAN")->isChecked());
    press(s, "BBUL");
    std::vector<qint64> listed;
    for (const auto& r : person::shown_rows(*s)) listed.push_back(r.value("SIC_NUM").toLongLong());
    // 13 has left and 14 has no cadre record, so the ticked "CALISAN" box and the default ranges
    // leave three rows.
    EXPECT_EQ(listed, (std::vector<qint64>{11, 11, 12})) << "both units, active staff";
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "3");
    const ui::ListModel* m = s->list()->list();
    // Stored as "AYŞE"; the list shows it with a single capital.
    EXPECT_EQ(m->display_text(0, 3), "Ayşe Çelik");
    EXPECT_EQ(m->display_text(0, 4), "Tıp Fakültesi") << "the cadre main unit";
    EXPECT_EQ(m->display_text(0, 5), "İngilizce");
    EXPECT_EQ(m->display_text(0, 6), "KPDS");
    EXPECT_EQ(m->display_text(0, 9), "01/01/2020");
    screenshot(s, "dil.png");
    // The disabled buttons are not the only way to the change form, so a double click must be
    // refused as well.
    EXPECT_FALSE(opens_a_dialog([&] { double_click_row(s->list(), 0); }));
  });
}

TEST_F(Dil, KabulNeedsALanguageAndADuplicateShowsTheBareCode) {
  ui::ScriptedPrompts prompts;
  run(11, [&](person::PersonRegisterScreen* s) {
    ASSERT_EQ(s->list()->list()->size(), 2);
    on_next_dialog([&](QDialog* f) {
      type(f, "SIC_NUM", "12");
      type(f, "BAS_TAR", "02.03.2022");
      press(f, "BKABUL");
      // The press is ignored without a message and the typed fields stay, so only the language has
      // to be added before the next press.
      EXPECT_TRUE(f->isVisible()) << "language 0: nothing happens";
      EXPECT_TRUE(prompts.texts().isEmpty());
      auto* lang = child<QComboBox>(f, "DIL_KOD");
      // Picks the language by its code and not by its position or text.
      lang->setCurrentIndex(lang->findData(2));
      screenshot(f, "dil_form.png");
      press(f, "BKABUL");  // exam kind 0 is accepted
      EXPECT_TRUE(f->isVisible()) << "the form stays open for the next entry";
      EXPECT_EQ(text_of(f, "SIC_NUM"), "");
      // The same person, date and exam kind again.
      type(f, "SIC_NUM", "12");
      type(f, "BAS_TAR", "02.03.2022");
      // A different language from the first entry, with the exam kind still 0. The refusal shows
      // that the language is no part of the key.
      lang->setCurrentIndex(lang->findData(1));
      press(f, "BKABUL");
      // The user sees the bare status number, and unlike a refusal for missing rights or fields
      // there is no sentence with it.
      EXPECT_EQ(prompts.texts(), QStringList{"40"});
      EXPECT_TRUE(f->isVisible()) << "the form keeps what was typed";
      EXPECT_EQ(text_of(f, "SIC_NUM"), "12");
      f->reject();
    });
    press(s, "BEKLE");
    // The list was opened for 11 with two rows, and the new row of 12 is added to it all the same.
    EXPECT_EQ(s->list()->list()->size(), 3) << "the added row joins the list";
  });
  const auto stored = committed<schema::Fdil>("WHERE SIC_NUM = 12 ORDER BY BAS_TAR");
  // Sorted by date, so index 0 is the 2019 result of the fixture and index 1 the new one. Language
  // 2 there confirms that the refused entry with language 1 did not overwrite it.
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1].DIL_KOD, 2);
  EXPECT_EQ(stored[1].SIN_TUR, 0);
}

TEST_F(Dil, TheTitleAndAChosenRowDeletedElsewhere) {
  run(11, [&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "  YABANCI DİL DÜZEYLERİ VE DİĞER SINAVLAR  ( 190 - dil ) IEDS:1111");
    s->list()->select_row(0);
    // Needs the row chosen just above. The expected message is again a bare status number, here
    // the one for a row not found.
    expect_change_of_a_deleted_row(s, schema::Fdil::def(), QString::number(db::status::not_found));
  });
}

TEST_F(Dil, SheetIsReadBackCellByCell) {
  auto in = std::make_shared<registers::DilInput>(t.db(), state);
  const QDate day(2024, 3, 9);
  registers::DilFilter f = wide();
  f.sic_num = 11;
  auto rows = registers::dil_rows(t.db(), state, f);
  std::vector<db::Record> shown;
  // The records are copied before rows is moved into the input on the next line; after that rows
  // can no longer be read.
  for (auto& p : rows) shown.push_back(p.row);
  in->take(std::move(rows));
  sheet::SaveResult r = registers::dil_sheet(*in, shown, day).build().save("dil", output_folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  sheet::ReadResult back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(back.grid.text(2, 1), "PERSONEL YABANCI DİL DÜZEYLERİ (09/03/2024)");
  // The third row stays blank, so the heads stand in row 4 and the data begins in row 5.
  EXPECT_EQ(back.grid.text(3, 1), "");
  const char* heads[] = {"SİCİL", "UNVAN", "AD-SOYAD", "BİRİMİ", "DİL", "SINAV", "PUAN", "DUZ", "TARİH"};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(back.grid.text(4, c + 1), heads[c]);
  EXPECT_EQ(back.grid.number(5, 1), 11);
  EXPECT_EQ(back.grid.text(5, 3), "Ayşe Çelik");
  EXPECT_EQ(back.grid.text(5, 4), "Tıp Fakültesi");
  EXPECT_EQ(back.grid.text(5, 5), "İngilizce");
  EXPECT_EQ(back.grid.text(5, 6), "KPDS");
  EXPECT_DOUBLE_EQ(back.grid.number(5, 7), 85.5);
  EXPECT_EQ(back.grid.text(5, 8), "A");
  EXPECT_EQ(back.grid.text(5, 9), "01/01/2020");
  // The identity number is in a tenth column, while the sheet has only nine heads.
  EXPECT_EQ(back.grid.text(5, 10), "11111111110");
  EXPECT_EQ(back.grid.text(6, 5), "Almanca");
  // Four rows above the data and one for each of the two results of 11.
  EXPECT_EQ(back.grid.row_count(), 6);

  // An empty list gives the title and header rows.
  r = registers::dil_sheet(*in, {}, day).build().save("dil0", output_folder());
  back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.row_count(), 4);
}

TEST_F(Dil, TheListLoadsInOneStatement) {
  auto in = std::make_shared<registers::DilInput>(t.db(), state);
  // Replaces the input's own filter before the load, so that the leaver 13 is included and four
  // rows are expected.
  in->filter = wide();
  const frame::RegisterDecl decl = registers::dil_decl(in);
  frame::Register reg(decl, t.db(), state);
  int cells = 0;
  // Loading and working out the columns are counted together, so names and units looked up row by
  // row would break the limit.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
    const auto rows = reg.load(nullptr);
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& r : rows)
      for (const auto& c : decl.columns) cells += (c.value ? c.value(r) : r.value(c.column)).isValid() ? 1 : 0;
  }));
  // Guards against a pass in which not one column gave a value.
  EXPECT_GT(cells, 0);
}

}  // namespace
