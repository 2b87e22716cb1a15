/*
 * Checks the leavers' register against a database that the fixture fills before each test: its
 * query, search screen, entry form, rights, sheet and number of statements. The tests work at two
 * levels. Some call leaver_rows, ayri_sheet or ayri_decl directly with a filter and the shared
 * state; others open the real screen through run(), press its buttons by name and read the stored
 * rows back with committed(). SetUp stores five leaver records for four people, and the expected
 * lists, counts and next numbers follow from them, so a change there moves results in several
 * tests.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/ayri.h"
#include "tests/support/sheet_file.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Ayri : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(20, 1, "Emeklilik");
    add_code(20, 2, "İstifa");
    add_title(50, "Memur");
    add_title(120, "Profesör");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 1, 0, "Temel Bilimler");
    add_unit(5, 1, 3, "Anatomi");
    add_unit(7, 0, 0, "Rektörlük");
    // 21 and 22 have the leavers' cadre record, 23 none; 24 works in unit 7.
    add_person(21, "21212121210", "Ayşe", "Çelik");
    add_cadre(21, 5, 5, 120, false);
    // These codes complete the unit path 5/1/3, which the list resolves to "Anatomi"; KAD_DER is
    // the "4" expected in the KD column.
    ASSERT_EQ(t->exec("UPDATE fterk SET KAD_ALT = 1, KAD_ABD = 3, KAD_DER = 4 WHERE SIC_NUM = 21"), 0);
    ASSERT_EQ(t->exec("UPDATE pnk SET EME_NUM = 'E21', EV_TEL = '1234567', CEP_TLF = '0555', "
                      "INT_ADR = 'ayse@velmora.edu.tr' WHERE SIC_NUM = 21"),
              0);
    add_person(22, "22222222220", "Dilek", "Demir");
    add_cadre(22, 7, 7, 50, false);
    add_person(23, "23232323230", "Emre", "Kaya");
    add_person(24, "24242424240", "Fikret", "Oral");
    add_cadre(24, 7, 7, 50);
    // The date, number and reason of each record carry expectations. Two records share 10.03.2024
    // and one lies a day before, which tests the date bounds; 57 is the highest number, so the
    // form must propose 58. The second record of 22 has reason code 2 but a text that merely
    // contains "İstifa", so a filter on the code and one on the start of the text give different
    // results.
    leaver(21, QDate(2024, 3, 10), 5, 2, "İstifa", "Ankara");
    leaver(22, QDate(2024, 3, 10), 7, 1, "Emeklilik");
    leaver(22, QDate(2020, 1, 1), 3, 2, "Naklen, İstifa sonrası");
    leaver(23, QDate(2024, 3, 9), 57, 2, "İstifa");
    leaver(24, QDate(2019, 5, 5), 1, 0, "%50 malul");
    // Comes last, after the codes, titles and units it has to pick up are stored.
    load_lists();
  }
  // Stores one leaver record directly, without the form, its rights check or its numbering. A
  // failed ASSERT here leaves just this helper and not the calling test, so the driver's text is
  // added to the message.
  void leaver(qint64 sic, QDate day, int number, int reason, const QString& text, const QString& address = {}) {
    schema::Fayri f;
    f.SIC_NUM = sic;
    f.AYR_TAR = day;
    f.AYR_NUM = number;
    f.SEB_KOD = reason;
    f.ACIK = text;
    f.ADRES = address;
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  }
  // Opens the register for one person, or for nobody in particular with 0, and runs the steps
  // inside it. The handler has to be set before registers::ayri is called, because that call opens
  // the dialog the handler waits for. The reject() afterwards closes the screen even when an
  // ASSERT has cut the steps short, since it leaves only the lambda.
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    registers::ayri(ctx, sic);
  }
  // Does the same for a form opened by a button of the screen. A form may have closed itself after
  // a refusal, so reject() is sent only while it is still visible.
  void with_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& form) {
    on_next_dialog([&](QDialog* f) {
      form(f);
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
  // Pairs the number with the date, because person 22 has two records that the number alone could
  // not tell apart.
  static std::vector<std::pair<qint64, QDate>> listed(person::PersonRegisterScreen* s) {
    std::vector<std::pair<qint64, QDate>> out;
    for (const auto& r : person::shown_rows(*s))
      out.emplace_back(r.value("SIC_NUM").toLongLong(), r.value("AYR_TAR").toDate());
    return out;
  }
  std::vector<qint64> numbers(const registers::AyriFilter& f) {
    std::vector<qint64> out;
    // Starts at -1 so that a query that never sets the code fails the check for 0. The check is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value.
    int code = -1;
    for (const auto& r : registers::leaver_rows(t.db(), state, f, &code)) out.push_back(r.row.value("SIC_NUM").toLongLong());
    EXPECT_EQ(code, 0);
    return out;
  }
};

TEST_F(Ayri, DateRangeBoundsCountAndATurnedRangeKeepsTheList) {
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(s->list()->list()->size(), 0) << "number 0 opens empty";
    child<QCheckBox>(s, "TARIH")->setChecked(true);
    type(s, "TAR1", "10.03.2024");
    // Both bounds are the same day, so a row is found only if each bound is inclusive. The record
    // of 23, dated 09.03.2024, must stay out.
    type(s, "TAR2", "10.03.2024");
    press(s, "BBUL");
    using L = std::vector<std::pair<qint64, QDate>>;
    EXPECT_EQ(listed(s), (L{{21, QDate(2024, 3, 10)}, {22, QDate(2024, 3, 10)}}));
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "2");
    screenshot(s, "ayri.png");
    // Now the range runs from 11.03 back to 10.03. The search must stop at the message before it
    // touches the two rows already listed.
    type(s, "TAR1", "11.03.2024");
    press(s, "BBUL");
    EXPECT_EQ(prompts.texts(), QStringList{"Tarih1, tarih2 den büyük olamaz.."});
    EXPECT_EQ(listed(s).size(), 2u) << "the list is left as it was";
    // Without this the earlier message would still be there for the last check. The dates stay
    // turned round, so five rows and no message show that the unticked box also skips the range
    // check.
    prompts.clear();
    child<QCheckBox>(s, "TARIH")->setChecked(false);
    press(s, "BBUL");
    EXPECT_EQ(listed(s).size(), 5u) << "unticked, the dates are not looked at";
    EXPECT_TRUE(prompts.texts().isEmpty());
  });
}

TEST_F(Ayri, ReasonTitleAndUnitFilters) {
  struct Case {
    const char* what;
    registers::AyriFilter filter;
    // A main unit of 99 sees the leavers of every unit; the last case replaces it with 7.
    qint64 main = 99;
    std::vector<qint64> expected;
  };
  // "İstifa" keeps 21 and 23 and drops the 2020 record of 22, whose text starts with "Naklen". "%"
  // must match just the text "%50 malul" of 24, where a wildcard would match all five. The title
  // range 101 to 199 keeps 21 with title 120 and drops 22 and 24 with title 50, and 23, who has no
  // title. The mixed filter therefore starts from 21 and 23 and ends with 21.
  registers::AyriFilter quit, lower, percent, academic, one, mixed;
  quit.reason = "İstifa";
  lower.reason = "istifa";
  percent.reason = "%";
  academic.titles = true;
  academic.title_low = 101;
  academic.title_high = 199;
  one.sic_num = 22;
  mixed.reason = "İstifa  ";  // trailing blanks are clipped
  mixed.titles = true;
  mixed.title_low = 101;
  mixed.title_high = 199;
  const Case cases[] = {
      {"everybody in registry order", {}, 99, {21, 22, 22, 23, 24}},
      {"the reason begins with the text, not only contains it", quit, 99, {21, 23}},
      {"letter case counts", lower, 99, {}},
      {"a percent sign is a letter", percent, 99, {24}},
      {"titles 101 to 199 skip a leaver without fterk row", academic, 99, {21}},
      {"both", mixed, 99, {21}},
      {"one person", one, 99, {22, 22}},
      {"unit 7 sees cadre or duty unit 7, leavers and staff", {}, 7, {22, 22, 24}},
  };
  for (const Case& c : cases) {
    // leaver_rows reads the user's unit from the shared state and not from the filter, so it is
    // set before each query.
    state.user_main_unit = c.main;
    EXPECT_EQ(numbers(c.filter), c.expected) << c.what;
  }
}

TEST_F(Ayri, TheListShowsTheLeaversCadreAndContacts) {
  run(21, [&](person::PersonRegisterScreen* s) {
    ASSERT_EQ(s->list()->list()->size(), 1) << "opening for a person lists that person at once";
    const ui::ListModel* m = s->list()->list();
    const QStringList expected = {"21", "Profesör", "Ayşe Çelik", "21212121210", "E21", "4", "Tıp Fakültesi",
                                  "Anatomi", "10/03/2024", "2", "İstifa", "Ankara", "5", "1234567", "0555",
                                  "ayse@velmora.edu.tr"};
    // The columns are compared by position, so moving one in the declaration breaks this test.
    // Column 9 is the reason code and column 12 the leaver number.
    for (int c = 0; c < expected.size(); ++c) EXPECT_EQ(m->display_text(0, c), expected[c]) << c;
  });
  registers::AyriFilter f;
  f.sic_num = 23;
  const auto rows = registers::leaver_rows(t.db(), state, f);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].shown.UNV_ADI, "") << "no fterk row: blank cadre columns";
  EXPECT_EQ(rows[0].shown.AD_SOY, "Emre Kaya");
}

TEST_F(Ayri, TheFormProposesTheNextLeaverNumberAndStaysOpen) {
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      EXPECT_EQ(text_of(f, "AYR_NUM"), "58") << "the highest number + 1, gaps below do not matter";
      EXPECT_EQ(text_of(f, "SIC_NUM"), "");
      type(f, "SIC_NUM", "24");
      type(f, "AYR_TAR", "01.06.2024");
      auto* why = child<QComboBox>(f, "ACIK");
      why->setCurrentIndex(why->findText("Emeklilik"));
      // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
      // test sends it itself. The form fills SEB_KOD from it: "Emeklilik" gives 1.
      emit why->activated(why->currentIndex());
      EXPECT_EQ(text_of(f, "SEB_KOD"), "1");
      screenshot(f, "ayri_form.png");
      type(f, "ADRES", "Ev");
      press(f, "BKABUL");
      ASSERT_TRUE(f->isVisible()) << prompts.texts().join("|").toStdString();
      EXPECT_EQ(text_of(f, "AYR_NUM"), "59") << "ready for the next leaver";
      EXPECT_EQ(text_of(f, "SIC_NUM"), "");
      // The same person and day again: refused by the key, the form closes.
      type(f, "SIC_NUM", "24");
      // The form now proposes number 59, so the new record differs from the stored one in its
      // number. The refusal therefore comes from person and day alone.
      type(f, "AYR_TAR", "01.06.2024");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible());
      EXPECT_EQ(prompts.texts().size(), 1);
    });
    ASSERT_EQ(s->list()->list()->size(), 1);
    EXPECT_EQ(s->list()->list()->display_text(0, 0), "24");
    EXPECT_EQ(s->list()->list()->display_text(0, 2), "") << "derived columns wait for the next fill";
  });
  // Person 24 also has the 2019 record, so the number picks out the new one. USRNAME and KAY_TAR
  // were not typed; saving fills them in.
  const auto stored = committed<schema::Fayri>("WHERE SIC_NUM = 24 AND AYR_NUM = 58");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].SEB_KOD, 1);
  EXPECT_EQ(stored[0].ACIK, "Emeklilik");
  EXPECT_EQ(stored[0].USRNAME, "memur");
  EXPECT_EQ(stored[0].KAY_TAR, QDate::currentDate());

  // With no highest number to build on, the count has to start at 1.
  ASSERT_EQ(t->exec("DELETE FROM fayri"), 0);
  run(0, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) { EXPECT_EQ(text_of(f, "AYR_NUM"), "1") << "an empty table"; });
  });
}

// Each case clears one digit: the second for adding, the fourth for deleting, the third for
// changing. Adding and deleting are refused at the button, while a change still opens the form and
// is refused when it is accepted.
TEST_F(Ayri, RightsFlagsRefuse) {
  struct Case {
    const char* flags;
    const char* button;
    bool form;  // the refusal comes at "Kabul"
    const char* message;
  };
  const Case cases[] = {
      {"1011", "BEKLE", false, "Kayıt ekleme hakkınız yok.."},
      {"1110", "BSIL", false, "Kayıt silme hakkınız yok.."},
      {"1101", "BDUZELT", true, "Kayıt düzeltme hakkınız yok.."},
  };
  for (const Case& c : cases) {
    set_rights(registers::ayri_rights_group, c.flags);
    ui::ScriptedPrompts prompts;
    run(21, [&](person::PersonRegisterScreen* s) {
      // Deleting and changing work on the chosen row, so one is chosen before the button is
      // pressed.
      click_row(s->list(), 0);
      if (!c.form) {
        EXPECT_FALSE(opens_a_dialog([&] { press(s, c.button); })) << c.flags;
        return;
      }
      with_form(s, c.button, [&](QDialog* f) {
        // A new address makes a wrongly saved change visible to the query for 'Başka' below; the
        // row count alone would not show it.
        type(f, "ADRES", "Başka");
        press(f, "BKABUL");
        EXPECT_TRUE(f->isVisible()) << "the form stays";
      });
    });
    EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.flags;
    EXPECT_EQ(committed<schema::Fayri>().size(), 5u);
    EXPECT_EQ(committed<schema::Fayri>("WHERE ADRES = 'Başka'").size(), 0u);
  }
  // Delete allowed: No keeps the row, Yes removes it.
  set_rights(0, {});
  // The answers are used up in order, so the first press meets No and the second Yes. The row
  // stays chosen after No and needs no second click.
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes});
  run(21, [&](person::PersonRegisterScreen* s) {
    click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_EQ(s->list()->list()->size(), 1);
    press(s, "BSIL");
    EXPECT_EQ(s->list()->list()->size(), 0);
  });
  EXPECT_EQ(prompts.texts(), (QStringList{"Eminmisiniz..!", "Eminmisiniz..!"}));
  EXPECT_TRUE(committed<schema::Fayri>("WHERE SIC_NUM = 21").empty());
}

TEST_F(Ayri, TheSheetReadsBackCellByCell) {
  auto in = std::make_shared<registers::AyriInput>(t.db(), state);
  registers::AyriFilter f;
  f.sic_num = 21;
  // take() gives back plain records and has to run before ayri_sheet, which is handed both the
  // input and these records.
  std::vector<db::Record> rows = in->take(registers::leaver_rows(t.db(), state, f));
  // A fixed day differs from the leaving day 10/03/2024, so the sheet's own date and the row's
  // date cannot be mistaken for each other.
  const QDate day(2024, 3, 9);
  sheet::SaveResult r = registers::ayri_sheet(*in, rows, day).build().save("ayri", output_folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  sheet::ReadResult back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.row_count(), 4);
  EXPECT_EQ(back.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(back.grid.text(2, 1), "AYRILAN PERSONEL LİSTESİ");
  EXPECT_EQ(back.grid.text(2, 10), "09/03/2024");
  // Fourteen heads against sixteen columns in the list: the reason code and the leaver number are
  // not exported.
  const QStringList heads = {"SİCİL", "UNVANI", "AD-SOYAD", "TC_NUM", "EME_NUM", "KD", "BİRİMİ",
                             "ABD", "TARİH", "NEDENİ", "ADRES", "EV TEL", "CEP TEL", "EMAİL"};
  for (int c = 0; c < heads.size(); ++c) EXPECT_EQ(back.grid.text(3, c + 1), heads[c]) << c;
  EXPECT_EQ(back.grid.number(4, 1), 21);
  // Starts at column 2, since the registry number in column 1 is stored as a number and is read
  // with number().
  const QStringList cells = {"Profesör", "Ayşe Çelik", "21212121210", "E21", "4", "Tıp Fakültesi", "Anatomi",
                             "10/03/2024", "İstifa", "Ankara", "1234567", "0555", "ayse@velmora.edu.tr"};
  for (int c = 0; c < cells.size(); ++c) EXPECT_EQ(back.grid.text(4, c + 2), cells[c]) << c + 2;
  // The header's cells edged one by one over A..N; the data rows one box over A..K.
  {
    // The values are passed to edge() as indexes, so their order must stay as it is.
    enum { left, top, bottom, right };
    const SheetFile file(r.path);
    ASSERT_TRUE(file.ok());
    // The edge on the left of column c, whichever of the two cells carries it.
    auto edge_before = [&](int row, int c) {
      return file.format(row, c).edge(left) || (c > 1 && file.format(row, c - 1).edge(right));
    };
    // Runs one column past N, because the right edge of N is tested as the edge before column 15.
    // For the data row the edges before 1 and 12 are the two sides of the box A..K, and the
    // columns between have none.
    for (int c = 1; c <= 15; ++c) {
      SCOPED_TRACE(c);
      EXPECT_TRUE(edge_before(3, c)) << "the header's edges";
      EXPECT_EQ(edge_before(4, c), c == 1 || c == 12) << "the data rows' box";
      if (c <= 14) EXPECT_EQ(file.format(4, c).edge(bottom), c <= 11);
    }
  }

  // A guest's six-digit registry number is shown whole, in the list and in the sheet.
  leaver(123456, QDate(2024, 1, 2), 60, 0, "Sözleşme bitimi");
  // This number has neither a person nor a cadre record, so the row must also survive without
  // them.
  run(123456, [&](person::PersonRegisterScreen* s) {
    ASSERT_EQ(s->list()->list()->size(), 1);
    EXPECT_EQ(s->list()->list()->display_text(0, 0), "123456");
  });
  f.sic_num = 123456;
  rows = in->take(registers::leaver_rows(t.db(), state, f));
  r = registers::ayri_sheet(*in, rows, day).build().save("ayri2", output_folder());
  back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.number(4, 1), 123456);
}

TEST_F(Ayri, TheListWithItsColumnsLoadsInOneStatement) {
  auto in = std::make_shared<registers::AyriInput>(t.db(), state);
  const frame::RegisterDecl decl = registers::ayri_decl(in);
  frame::Register reg(decl, t.db(), state);
  int cells = 0;
  // The columns are worked out inside the counted block, so a column that sent a query of its own
  // for each row would exceed the limit.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
    const auto rows = reg.load(nullptr);
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& r : rows)
      for (const auto& c : decl.columns) cells += (c.value ? c.value(r) : r.value(c.column)).isValid() ? 1 : 0;
  }));
  // Shows that the loop really produced values and did not pass on blank cells.
  EXPECT_GT(cells, 0);
}

}  // namespace
