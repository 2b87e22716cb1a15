/*
 * Tests a register of specialisation periods and the letters written from it. A period is a start
 * date with years, months and days, and much of what is checked follows from the end date these
 * give: the month search, the list columns and the letter panel. Screen tests pass their steps to
 * run_fiht(), which installs them before opening the register, and forms are handled by a nested
 * callback. Letter tests let the screen write a document, then read its filled fields back and
 * compare them with a golden text. The last test needs no database and checks the declared
 * templates.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "frame/code_lists.h"
#include "person/registry_number.h"
#include "platform/letter/letter.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/fiht.h"
#include "registers/fiht_letters.h"
#include "registers/screens.h"
#include "tests/support/golden.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Person 41 is working and 42 has left, both in unit 3 with title 152. The codes stored here
// reappear in the expected texts, such as the "İHT" in the letter number and the four lines of the
// footer, so changing them also changes the golden files' input.
class Fiht : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    const char* units[] = {"bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
    // Words for the digits 1 to 9, from which the panel spells durations: 6 months become "6(altı)
    // Ay".
    for (int i = 0; i < 9; ++i) add_code(65, i + 1, QString::fromUtf8(units[i]));
    add_code(66, 1, "on");
    add_code(66, 2, "yirmi");
    add_code(95, 92, "İHT");
    for (int k = 1; k <= 4; ++k) add_code(70, k, QStringLiteral("Alt%1").arg(k));
    add_title(152, "Araştırma Görevlisi");
    add_unit(3, 0, 0, "Tıp Fakültesi");
    add_unit(3, 1, 0, "Dahili Tıp Bilimleri");
    add_unit(3, 1, 4, "Kardiyoloji ABD");
    add_person(41, "41414141410", "Deniz", "Kaya");
    add_cadre(41, 3, 3, 152);
    add_person(42, "42424242420", "Ece", "Tan");
    add_cadre(42, 3, 3, 152, false);  // has left
    state.user_number_prefix = "B.30.2.VLM";
    registers::register_screens();
  }
  // Fills in the title date and the lower duty units. Together with main unit 3 the values 1 and 4
  // point to "Kardiyoloji ABD", the name expected in the panel. The cadre row must already exist,
  // since this is an UPDATE.
  void set_cadre_details(qint64 sic) {
    ASSERT_EQ(t->exec("UPDATE fpkad SET UNV_TAR = :d, GOR_ALT = 1, GOR_ABD = 4 WHERE SIC_NUM = :s",
                      {{":d", t->to_engine(QDate(2018, 9, 3))}, {":s", sic}}),
              0)
        << t->driver_text().toStdString();
  }
  // The name is stored with the period itself, so a period for anyone but person 41 has to pass
  // its own.
  void add_period(qint64 sic, const QDate& start, int y, int m, int g, const QString& name = "Deniz Kaya") {
    schema::Fiht f;
    f.SIC_NUM = sic;
    f.BAS_TAR = start;
    f.YIL = y;
    f.AY = m;
    f.GUN = g;
    f.AD_SOY = name;
    f.HIZ_ADI = "Kardiyoloji ABD";
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  }
  void run_fiht(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      d->reject();
    });
    registers::fiht(ctx, sic);
  }
  // Columns used by the tests: 1 is the leaver's mark, 2 the running number, 3 the person's
  // number, 10 the end date and 11 the duration in words.
  static QString cell(person::PersonRegisterScreen* s, int row, int col) {
    return s->list()->list()->display_text(row, col);
  }
};

// Reduces rows to their start dates, which are enough to tell the periods of one test apart.
std::vector<QDate> starts(const std::vector<person::PersonRow>& rows) {
  std::vector<QDate> out;
  for (const auto& r : rows) out.push_back(r.row.value("BAS_TAR").toDate());
  return out;
}

TEST_F(Fiht, MonthSearch) {
  const QDate today = QDate::currentDate();
  // Counting from the first of the month keeps the test independent of the day it runs on: one
  // year and 5 days from the first always ends on the 6th, inside this month.
  const QDate this_month(today.year(), today.month(), 1);
  add_period(41, this_month.addYears(-1), 1, 0, 5);          // ends this month
  add_period(41, this_month.addYears(-2).addMonths(1), 1, 0, 0);  // next month, last year
  add_period(41, this_month.addYears(-3).addMonths(2), 1, 0, 0);
  load_lists();
  registers::FihtFilter f;
  EXPECT_EQ(registers::fiht_rows(t.db(), state, f).size(), 3u) << "both 0 and unticked: everything";
  f.ending_in_month = true;
  f.year = today.year();
  f.month = today.month();
  EXPECT_EQ(starts(registers::fiht_rows(t.db(), state, f)), std::vector<QDate>{this_month.addYears(-1)});
  f.month = 0;
  // This is the year in which the second period ends. Other periods may end in it too: run in
  // December, the second ends on 1 January of this year and the first ends this year as well. So
  // the loop checks the end year of each row instead of expecting a fixed list.
  f.year = this_month.addYears(-1).addMonths(1).year();
  const auto of_year = registers::fiht_rows(t.db(), state, f);
  for (const auto& r : of_year)
    EXPECT_EQ(registers::specialisation_end(r.row.value("BAS_TAR").toDate(), int(r.row.value("YIL").toLongLong()), 0, 0).year(),
              f.year);
  EXPECT_FALSE(of_year.empty());
  f.year = 0;
  EXPECT_EQ(registers::fiht_rows(t.db(), state, f).size(), 3u);

  // The screen searches with this month and year by default once the box is ticked.
  run_fiht(0, [&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(child<QSpinBox>(s, "ARA_YIL")->value(), today.year());
    EXPECT_EQ(child<QSpinBox>(s, "ARA_AY")->value(), today.month());
    EXPECT_EQ(s->list()->list()->size(), 0) << "opened without a person the list waits";
    child<QCheckBox>(s, "BITENLER")->setChecked(true);
    press(s, "BBUL");
    ASSERT_EQ(s->list()->list()->size(), 1);
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "1");
    EXPECT_EQ(cell(s, 0, 10), registers::specialisation_end(this_month.addYears(-1), 1, 0, 5).toString("dd/MM/yyyy"));
    EXPECT_EQ(cell(s, 0, 11), "1 Yıl 5 Gün");
  });
}

TEST_F(Fiht, LeaversAreMarkedAndTheRunningNumberIsAByte) {
  // Consecutive start days keep the 300 periods of person 41 distinct. With the one for person 42
  // the list passes 256 rows, so the running number wraps: the 255th row shows 255, the 256th
  // shows 0 and the 257th shows 1.
  for (int i = 0; i < 300; ++i) add_period(41, QDate(1990, 1, 1).addDays(i), 0, 6, 0);
  add_period(42, QDate(2001, 1, 1), 3, 0, 0, "Ece Tan");
  load_lists();
  run_fiht(0, [&](person::PersonRegisterScreen* s) {
    // The limit stays this small with 301 rows, so a lookup per row would exceed it.
    EXPECT_TRUE(sends_at_most(t.db(), 4, 6, [&] { press(s, "BBUL"); }));
    ASSERT_EQ(s->list()->list()->size(), 301);
    EXPECT_EQ(cell(s, 0, 2), "1");
    EXPECT_EQ(cell(s, 254, 2), "255");
    EXPECT_EQ(cell(s, 255, 2), "0");
    EXPECT_EQ(cell(s, 256, 2), "1");
    EXPECT_EQ(cell(s, 0, 1), "");
    EXPECT_EQ(cell(s, 300, 1), "X");
    EXPECT_EQ(cell(s, 300, 3), "42");
  });
}

TEST_F(Fiht, AUnitBoundUserSeesItsUnitsRowsAndCannotEdit) {
  add_person(43, "43434343430", "Oya", "Er");
  add_cadre(43, 7, 7, 152);
  add_period(41, QDate(2019, 1, 1), 4, 0, 0);
  add_period(43, QDate(2019, 1, 1), 4, 0, 0, "Oya Er");
  // The user is bound to unit 3 before the screen opens; person 43 is in unit 7, so that period
  // must not be listed.
  state.user_main_unit = 3;
  state.user_sub_unit = 0;
  load_lists();
  run_fiht(0, [&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    ASSERT_EQ(s->list()->list()->size(), 1);
    EXPECT_EQ(cell(s, 0, 3), "41");
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_FALSE(child<QPushButton>(s, b)->isEnabled()) << b;
  });
}

TEST_F(Fiht, AnAddedRowGetsTheNextNumberAndTheFormStaysOpen) {
  add_period(41, QDate(2019, 10, 15), 2, 5, 20);
  load_lists();
  ui::ScriptedPrompts prompts;
  run_fiht(41, [&](person::PersonRegisterScreen* s) {
    ASSERT_EQ(s->list()->list()->size(), 1);
    // Years and months are added first and the days last: 15 October 2019 plus 2 years and 5
    // months is 15 March 2022, and 20 more days give 4 April.
    EXPECT_EQ(cell(s, 0, 10), "04/04/2022");
    on_next_dialog([&](QDialog* f) {
      type(f, "SIC_NUM", "41");
      // Leaving the entry accepts the number (Return would accept the form).
      emit child<QLineEdit>(f, "SIC_NUM")->editingFinished();
      EXPECT_EQ(text_of(f, "AD_SOY"), "Deniz Kaya");
      EXPECT_EQ(text_of(f, "TUNVAN"), "Araştırma Görevlisi");
      type(f, "BAS_TAR", "05.04.2022");
      child<QSpinBox>(f, "YIL")->setValue(1);
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible()) << "the form stays for the next period";
      EXPECT_EQ(text_of(f, "SIC_NUM"), "");
      EXPECT_EQ(text_of(f, "TSAYI"), "") << "the letter's fields are cleared with the others";
      f->reject();
    });
    press(s, "BEKLE");
    ASSERT_EQ(s->list()->list()->size(), 2);
    // The new row carries on the numbering without another search. One year from 5 April 2022 ends
    // on 5 April 2023, with no day taken off.
    EXPECT_EQ(cell(s, 1, 2), "2");
    EXPECT_EQ(cell(s, 1, 10), "05/04/2023");
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "2");
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(committed<schema::Fiht>().size(), 2u);
}

TEST_F(Fiht, ProfilesFillTheInitialsSlots) {
  for (int n = 1; n <= 4; ++n) {
    add_code(26, n, QStringLiteral("Ad%1").arg(n));
    add_code(25, n, QStringLiteral("Unvan%1").arg(n));
  }
  // Profile 101: its header row and three rows naming officials 3, 1 and 2.
  add_code(101, 0, "Profil");
  // Rows 1 to 3 of the profile give the slot order, and their text is the official's code. Slot 1
  // therefore takes official 3, with the name from list 26 and the title from list 25.
  add_code(101, 1, "3");
  add_code(101, 2, "1");
  add_code(101, 3, "2");
  frame::Lookups lookups(t.db());
  registers::LetterPanel p;
  // Old text in all six slots shows what a choice touches: a profile of three rows leaves slots 4
  // to 6 alone, while profile 0 empties all of them.
  for (int k = 1; k <= 6; ++k) p.initials_name[k] = p.initials_title[k] = "eski";
  EXPECT_EQ(registers::choose_profile(p, t.db(), lookups, 101, "Profil"), 0);
  EXPECT_EQ(p.initials_name[1], "Ad3");
  EXPECT_EQ(p.initials_title[1], "Unvan3");
  EXPECT_EQ(p.initials_name[3], "Ad2");
  for (int k = 4; k <= 6; ++k) EXPECT_EQ(p.initials_name[k], "eski") << k;
  EXPECT_EQ(p.profile_code, 101);
  registers::choose_profile(p, t.db(), lookups, 0, "");
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(p.initials_name[k].isEmpty() && p.initials_title[k].isEmpty()) << k;
}

TEST_F(Fiht, ThePanelFollowsTheClickedRowsPerson) {
  set_cadre_details(41);
  add_period(41, QDate(2015, 1, 1), 4, 0, 0);
  add_period(41, QDate(2019, 1, 1), 1, 6, 0);
  add_period(42, QDate(2016, 3, 1), 3, 0, 0, "Ece Tan");
  add_period(42, QDate(2019, 3, 1), 0, 0, 8, "Ece Tan");
  load_lists();
  run_fiht(0, [&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    ASSERT_EQ(s->list()->list()->size(), 4);
    // The clicked row is the 2015 period, yet the start date and the extension come from the 2019
    // one, so a click selects the person and not just the row. PSURE still shows the 4 years of
    // the earlier period.
    click_row(s->list(), 0);
    EXPECT_EQ(text_of(s, "PSIC_NUM"), "41");
    EXPECT_EQ(text_of(s, "PADSOY"), "Deniz Kaya");
    EXPECT_EQ(text_of(s, "PSURE"), "4 Yıl");
    EXPECT_EQ(text_of(s, "PBAS_TAR"), "01/01/2019") << "the person's latest period, not the list's last row";
    EXPECT_EQ(text_of(s, "PUZAT"), "1(bir) Yıl-6(altı) Ay");
    EXPECT_EQ(text_of(s, "PUNV_TAR"), "03/09/2018");
    EXPECT_EQ(text_of(s, "PHIZ_ADI"), "Tıp Fakültesi Kardiyoloji ABD");
    EXPECT_EQ(text_of(s, "PTC_NUM"), "41414141410");
    EXPECT_EQ(child<QComboBox>(s, "ESAYI")->currentText(), "B.30.2.VLM-İHT[41]-");
    // Moving to person 42 must replace what was shown for 41. The period from 1 March 2019 lasts 8
    // days, hence the end on 9 March, and the same wording goes into the letter text.
    click_row(s->list(), 2);
    EXPECT_EQ(text_of(s, "PSIC_NUM"), "42");
    EXPECT_EQ(text_of(s, "PBAS_TAR"), "01/03/2019");
    EXPECT_EQ(text_of(s, "PBIT_TAR"), "09/03/2019");
    EXPECT_EQ(text_of(s, "PUZAT"), "8(sekiz) Gün");
    EXPECT_EQ(text_of(s, "PUNV_TAR"), "") << "a leaver's title date is not read from the active cadre";
    EXPECT_TRUE(text_of(s, "TXT1").contains("ihtisas süresinin 8(sekiz) Gün uzatılması"));
    auto* tabs = child<QTabWidget>(s, "TABS");
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->tabText(0), "SORGU");
    EXPECT_EQ(tabs->tabText(1), "YAZI");
    screenshot(s, "fiht_sorgu.png");
    tabs->setCurrentIndex(1);
    screenshot(s, "fiht_yazi.png");
  });
}

TEST_F(Fiht, TheBrowseLetterOfAPersonWithFivePeriods) {
  set_cadre_details(41);
  // The first period lasts 4 years from 2014; the next four start a year apart and last 6 months
  // plus 1 to 4 days, so each has a different length in the letter.
  for (int i = 0; i < 5; ++i) add_period(41, QDate(2014 + i, 1, 1), i == 0 ? 4 : 0, i == 0 ? 0 : 6, i);
  add_period(42, QDate(2030, 1, 1), 1, 0, 0, "Ece Tan");  // another person's row last in the list
  load_lists();
  state.POL_ADI = "Prof. Dr. Onay Veren";
  state.POL_UNV = "Rektör Yardımcısı";
  state.PAD[1] = "Paraf Bir";
  state.PUN[1] = "Şube Müdürü";
  ui::ScriptedPrompts prompts;
  run_fiht(0, [&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    // A middle row of person 41 is clicked, while the last row belongs to person 42. The letter
    // must still be about 41, as its file name shows.
    click_row(s->list(), 1);
    press(s, "BWORD");
  });
  const QString file = output_folder() + "ihtisas-41-Deniz Kaya.docx";
  ASSERT_TRUE(QFile::exists(file)) << prompts.texts().join("|").toStdString();
  QString error;
  auto fields = letter::filled_fields(file, &error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  // The initials date carries the current year; the golden has YYYY there.
  QString text = field_lines(fields).replace(QString::number(QDate::currentDate().year()), "YYYY");
  EXPECT_EQ(text, golden_text("tests/registers/golden/ihtisas.txt"));
  const letter::Footer footer = letter::filled_footer(file);
  // The footer joins the four texts of list 70 from SetUp with spaces.
  EXPECT_EQ(footer.text, "Alt1 Alt2 Alt3 Alt4");
  EXPECT_EQ(footer.size, 10);
  look_at(file, output_folder());
}

TEST_F(Fiht, TheFormLetterOfAChange) {
  set_cadre_details(41);
  add_period(41, QDate(2019, 10, 15), 2, 5, 20);
  load_lists();
  ui::ScriptedPrompts prompts;
  run_fiht(41, [&](person::PersonRegisterScreen* s) {
    on_next_dialog([&](QDialog* f) {
      EXPECT_EQ(text_of(f, "TBITIS"), "04/04/2022");
      EXPECT_EQ(text_of(f, "HIZ_ADI"), "Kardiyoloji ABD");
      // Initials typed into the form, not the ones in state, are meant to reach the letter. It is
      // written by BTIS while the form is open, and the form is then rejected without accepting
      // the change.
      child<QComboBox>(f, "TPAD2")->setEditText("Paraf İki");
      type(f, "TPUN2", "Şef");
      press(f, "BTIS");
      f->reject();
    });
    click_row(s->list(), 0);
    press(s, "BDUZELT");
  });
  const QString file = output_folder() + "tis-41.docx";
  ASSERT_TRUE(QFile::exists(file)) << prompts.texts().join("|").toStdString();
  QString text = field_lines(letter::filled_fields(file)).replace(QString::number(QDate::currentDate().year()), "YYYY");
  EXPECT_EQ(text, golden_text("tests/registers/golden/tis.txt"));
  look_at(file, output_folder());
}

TEST_F(Fiht, AMissingTemplateIsReportedByName) {
  add_period(41, QDate(2019, 10, 15), 2, 5, 20);
  load_lists();
  QTemporaryDir empty;
  state.template_folder = empty.path();
  // The folder is emptied in both places that hold it, the state and the stored setting, so
  // neither leads to a real template.
  ASSERT_TRUE(sys::set_setting(sys::key::template_folder, empty.path()));
  // Only the templates the build packed are left to find: hide them by name.
  registers::LetterPanel p;
  frame::Lookups lookups(t.db());
  letter::Fill fill = registers::ihtisas_fill(p, lookups);
  fill.template_name = "ihtisas-yok";
  const letter::Result r = letter::make_letter(state.template_folder, fill, "x.doc");
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.error.startsWith("Şablon bulunamadı: ihtisas-yok")) << r.error.toStdString();
}

TEST(LetterTemplates, EveryTemplatePassesTheChecker) {
  registers::declare_letters();
  // Without a minimum, an empty list of declarations would let the loop below pass without
  // checking a template.
  ASSERT_GE(letter::declared().size(), 2u);
  for (const letter::Form& f : letter::declared()) {
    const letter::Check c = letter::check_form(f, {});
    EXPECT_TRUE(c.ok()) << letter::check_report({c}).toStdString();
    EXPECT_TRUE(c.unused.isEmpty()) << f.letter.toStdString() << ": " << c.unused.join(",").toStdString();
  }
}

}  // namespace
