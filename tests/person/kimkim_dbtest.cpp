/*
 * Runs the kimkim dialog, its upper-casing of names and its capped school list against database
 * rows. A dialog test first stores education or identity rows, then hands its steps to run(),
 * which drives the dialog and closes it; afterwards the test reads the rows back to see what was
 * really written. School names live in education rows found by person number and end date,
 * birthplaces in the person's identity row, and the two have separate save buttons and rights
 * groups.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "person/egitek.h"
#include "person/kimkim.h"
#include "person/pnk.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Kimkim : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_person(41, "41414141410", "Ada", "Işık");
    add_person(42, "42424242420", "Ege", "Tan");
  }
  // ASSERT_EQ leaves this helper, not the calling test, and it needs a void function; school_of
  // returns a value and so uses EXPECT_EQ.
  void add_school(qint64 sic, const QDate& end, const QString& school) {
    schema::Fegi e;
    e.SIC_NUM = sic;
    e.BIT_TAR = end;
    e.OKU_ADI = school;
    ASSERT_EQ(t->add(e), 0);
  }
  QString school_of(qint64 sic, const QDate& end) {
    schema::Fegi e;
    e.SIC_NUM = sic;
    e.BIT_TAR = end;
    EXPECT_EQ(t->get(e), 0);
    return e.OKU_ADI;
  }
  void run(const std::function<void(QDialog*, ui::ListBox*)>& steps) {
    auto ctx = context();
    // Registered before the call below, because the steps run inside person::kimkim while the
    // dialog is open.
    on_next_dialog([&](QDialog* d) {
      steps(d, child<ui::ListBox>(d, "LST"));
      press(d, "BCIKIS");
    });
    person::kimkim(ctx);
  }
};

TEST(KimkimCase, EveryFormOfANameComesOutInTurkishUpperCase) {
  struct Case {
    const char* typed;
    const char* written;
  } cases[] = {
      {"ANKARA ÜNİVERSİTESİ", "ANKARA ÜNİVERSİTESİ"},  // already upper case: unchanged
      {"ankara üniversitesi", "ANKARA ÜNİVERSİTESİ"},  // lower case, initials too
      {"Ankara Üniversitesi", "ANKARA ÜNİVERSİTESİ"},
      {"ışık lisesi", "IŞIK LİSESİ"},                   // ı and i apart
      {"  Orta   Doğu  Teknik ", "ORTA DOĞU TEKNİK"},    // blanks run together
  };
  for (const auto& c : cases)
    EXPECT_EQ(person::upper_cleaned(QString::fromUtf8(c.typed), 45), QString::fromUtf8(c.written)) << c.typed;
  EXPECT_EQ(person::upper_cleaned(QStringLiteral("abcdef"), 4), "ABCD") << "cut to the column";
}

TEST_F(Kimkim, ADoubleClickWritesTheUpperCaseSchoolNameBack) {
  add_school(41, QDate(1995, 6, 30), "ankara üniversitesi");
  add_school(42, QDate(1996, 6, 30), "Işık Lisesi");
  ui::ScriptedPrompts prompts;
  run([&](QDialog* d, ui::ListBox* list) {
    press(d, "BOKUL");
    ASSERT_EQ(list->list()->size(), 2);
    list->show();
    // Row order is not assumed: column 0 holds the person number, and with two rows the other one
    // is 1 - row.
    const int row = list->list()->display_text(0, 0) == "41" ? 0 : 1;
    list->select_row(row);
    EXPECT_EQ(text_of(d, "AD2"), "ANKARA ÜNİVERSİTESİ");
    double_click_row(list, row);
    EXPECT_EQ(list->list()->display_text(row, 1), "ANKARA ÜNİVERSİTESİ") << "the entry shows what was written";
    kept_screenshot(d, "kimkim.png");
    list->select_row(1 - row);
    press(d, "BKAYDETOKUL");  // the button does what the double click does
  });
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(school_of(41, QDate(1995, 6, 30)), "ANKARA ÜNİVERSİTESİ");
  EXPECT_EQ(school_of(42, QDate(1996, 6, 30)), "IŞIK LİSESİ");
}

TEST_F(Kimkim, OnlyTheFirstHundredSchoolsInNameOrderAreListed) {
  for (int i = 0; i < 101; ++i) add_school(41, QDate(1990, 1, 1).addDays(i), QStringLiteral("Okul %1").arg(i, 3, 10, QLatin1Char('0')));
  add_school(42, QDate(1990, 1, 1), "Çankaya Koleji");  // Ç sorts after C and before D: among the first
  std::vector<person::CaseEntry> entries;
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { entries = person::school_name_entries(t.db()); }));
  // 102 rows exist. Çankaya takes the first place and Okul 000 to Okul 098 the other 99, so Okul
  // 099 and Okul 100 drop out. Sorting by byte value would put Ç behind O and fail both checks
  // below.
  ASSERT_EQ(entries.size(), 100u);
  EXPECT_EQ(entries.front().PER_ADI, "Çankaya Koleji");
  EXPECT_EQ(entries.back().PER_ADI, "Okul 098");
}

TEST_F(Kimkim, BirthplacesAreNoEducationRowsAndKeepTheirOwnSave) {
  schema::Pnk p;
  p.SIC_NUM = 41;
  ASSERT_EQ(t->get(p), 0);
  schema::Pnk changed = p;
  changed.DOG_YER = "eskişehir";
  ASSERT_EQ(t->put(p, changed), 0);
  ui::ScriptedPrompts prompts;
  run([&](QDialog* d, ui::ListBox* list) {
    press(d, "BDOGYER");
    ASSERT_EQ(list->list()->size(), 2);
    int row = -1;
    for (int i = 0; i < 2; ++i)
      if (list->list()->display_text(i, 0) == "41") row = i;
    ASSERT_GE(row, 0);
    list->select_row(row);
    EXPECT_EQ(text_of(d, "AD2"), "ESKİŞEHİR");
    // The selected entry stands for a birthplace, so the school save finds no education row and
    // reports that instead of writing.
    press(d, "BKAYDETOKUL");
    EXPECT_EQ(prompts.texts(), QStringList{"Kayda ulaşılamadı..."});
    press(d, "BKAYDETDOG");  // the edit field goes to the identity row
    EXPECT_EQ(list->list()->display_text(row, 1), "ESKİŞEHİR");
  });
  p.SIC_NUM = 41;
  ASSERT_EQ(t->get(p), 0);
  EXPECT_EQ(p.DOG_YER, "ESKİŞEHİR");
}

TEST_F(Kimkim, EachWriteNeedsItsScreensChangeFlag) {
  add_school(41, QDate(1995, 6, 30), "ankara üniversitesi");
  struct Case {
    int group;
    const char* button;
    const char* save;
  } cases[] = {{person::egitek_rights_group, "BOKUL", "BKAYDETOKUL"}, {person::pnk_rights_group, "BDOGYER", "BKAYDETDOG"}};
  for (const auto& c : cases) {
    // The third flag is the change right; 1101 withholds just that one from the group under test.
    set_rights(c.group, "1101");
    ui::ScriptedPrompts prompts;
    run([&](QDialog* d, ui::ListBox* list) {
      press(d, c.button);
      list->select_row(0);
      type(d, "AD2", "YOZGAT");
      press(d, c.save);
    });
    EXPECT_EQ(prompts.texts(), QStringList{"Kayıt düzeltme hakkınız yok.."}) << c.save;
  }
  EXPECT_EQ(school_of(41, QDate(1995, 6, 30)), "ankara üniversitesi");
  // Row 0 of the birthplace list may be either person, so the whole table is searched for the
  // typed name.
  EXPECT_TRUE(t->rows<schema::Pnk>("WHERE DOG_YER = 'YOZGAT'").empty());
}

}  // namespace
