/*
 * Checks the two report forms dmsr and oesr from their database reads up to the printed page and
 * the written document. The fixture sets up titles, one unit and the user's own unit; each test
 * adds its people, cadres and duties, calls load_lists once those rows are in, and then calls the
 * reading functions directly or drives the dialog. Dialog steps are queued with on_next_dialog
 * before the form is opened, since they run while it is open. Duty dates are mostly counted from
 * the current day because the forms choose duties by whether they are in force today.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <map>

#include "frame/code_lists.h"
#include "platform/letter/letter.h"
#include "platform/report/pages.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/report_forms.h"
#include "tests/support/golden.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// The user belongs to main unit 5 with sub-unit 0. The staff list takes its unit from this state
// and not from an argument, so people meant to be listed need a cadre there.
class ReportForms : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(50, "Memur");
    add_title(102, "Doçent");
    add_title(103, "Yardımcı Doçent");
    add_title(104, "Öğretim Görevlisi");
    add_unit(5, 0, 0, "Fen Fakültesi");
    state.user_main_unit = 5;
    state.user_sub_unit = 0;
  }
  // Updates an existing row, so add_person must come first. A failed ASSERT leaves just this
  // helper; the calling test carries on with the failure recorded.
  void set_birth(qint64 sic, const QDate& d, const QString& place, const QString& father) {
    ASSERT_EQ(t->exec("UPDATE pnk SET DOG_TAR = :d, DOG_YER = :y, BAB_ADI = :b WHERE SIC_NUM = :s",
                      {{":d", t->to_engine(d)}, {":y", place}, {":b", father}, {":s", sic}}),
              0);
  }
  // Both dates belong to the duty: one that ends today still counts, one that starts tomorrow does
  // not yet.
  void add_duty(qint64 sic, int code, const QDate& from, const QDate& to, const QString& name, int ana = 5) {
    schema::Fidgor d;
    d.SIC_NUM = sic;
    d.UNV_KOD = code;
    d.BAS_TAR = from;
    d.BIT_TAR = to;
    d.ANA = ana;
    d.UNV_ADI = name;
    d.HIZ_ADI = "Fen Fakültesi";
    ASSERT_EQ(t->add(d), 0) << t->driver_text().toStdString();
  }
};

TEST_F(ReportForms, TheUnitsStaffWithTheirMarksInNameOrder) {
  // People are added out of name order, so the expected order can come from the sorting alone.
  add_person(11, "11111111110", "Zeynep", "Ak");
  add_cadre(11, 5, 5, 50);
  add_person(12, "12121212120", "Çağla", "Er");
  add_cadre(12, 5, 5, 50, false);
  add_cadre(13, 5, 5, 50);  // active, no identity row
  add_cadre(14, 5, 6, 50);  // another unit
  add_cadre(15, 5, 5, 50, false);  // a leaver without identity row
  add_person(16, "16161616160", "Cem", "Ay");
  add_cadre(16, 5, 5, 50);
  load_lists();
  std::vector<registers::ReportStaffEntry> staff;
  // The staff, their names and their titles must come from a bounded number of statements, not
  // from one query per person.
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { staff = registers::load_unit_staff_for_report(t.db(), state); }));
  QStringList seen;
  // Number, mark and first name are joined: X is a leaver, a question mark is an active person
  // without an identity row, and no mark is an ordinary active person. Person 15 is both a leaver
  // and without identity, and X wins.
  for (const auto& e : staff) seen << QString::number(e.SIC_NUM) + e.STT + e.PER_ADI;
  // Blank names first, then Cem before Çağla before Zeynep.
  EXPECT_EQ(seen, (QStringList{"13?", "15X", "16Cem", "12XÇağla", "11Zeynep"}));
  EXPECT_EQ(staff[2].UNV_ADI, "Memur");

  // The flag chooses what stands in YIL: false prints the year passed in, true prints ASALET and
  // leaves the year unused. Values carry their leading colon and blanks.
  const auto v = registers::dmsr_page_values(staff[2], false, 2024);
  EXPECT_EQ(v.value("YIL").toString(), ":  2024");
  EXPECT_EQ(v.value("PER_ADI").toString(), ":  Cem");
  EXPECT_EQ(v.value("TC_NUM").toString(), ":  16161616160");
  EXPECT_EQ(registers::dmsr_page_values(staff[2], true, 2024).value("YIL").toString(), ":  ASALET");
}

TEST_F(ReportForms, DmsrPreparesThePageOfTheSelectedEntry) {
  add_person(16, "16161616160", "Cem", "Ay");
  add_cadre(16, 5, 5, 50);
  load_lists();
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  on_next_dialog([&](QDialog* d) {
    // Pressed before the list is filled, so the form has to ask for a choice instead of drawing a
    // page.
    press(d, "BDOKUM");
    EXPECT_EQ(prompts.last_text(), "Listeden bir personel seçiniz..") << "nothing chosen yet";
    press(d, "BBIRIM");
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "1");
    auto* list = child<ui::ListBox>(d, "LST");
    click_row(list, 0);
    child<QRadioButton>(d, "ASALET")->setChecked(true);
    press(d, "BDOKUM");
    EXPECT_FALSE(child<QLabel>(d, "SAYFA")->pixmap().isNull()) << prompts.texts().join("|").toStdString();
    screenshot(d, "dmsr.png");
    d->reject();
  });
  // The steps queued above run inside this call.
  registers::dmsr(ctx);
  // The page itself, as a PDF, to look at.
  registers::ReportStaffEntry e;
  e.SIC_NUM = 16;
  e.PER_ADI = "Cem";
  e.SOY_ADI = "Ay";
  e.UNV_ADI = "Memur";
  // Builds the same page without the window: the report's detail band is printed once with the
  // values, and finishing the composer must give exactly one page.
  const report::Report r = registers::dmsr_report();
  report::Composer c(r);
  c.print(r.detail, registers::dmsr_page_values(e, true, 2024));
  const report::Pages pages = c.finish();
  ASSERT_EQ(pages.count(), 1);
  ASSERT_TRUE(QDir().mkpath(output_folder()));
  ASSERT_TRUE(report::write_pdf(pages, output_folder() + "dmsr.pdf"));
  // The result is ignored, so a machine without pdftoppm still passes; the picture is just for
  // looking at.
  QProcess::execute("pdftoppm", {"-png", "-r", "50", output_folder() + "dmsr.pdf", output_folder() + "dmsr"});
}

TEST_F(ReportForms, OesrDutiesTheirStylesAndTheFirstSuperior) {
  const QDate today = QDate::currentDate();
  add_person(51, "51515151510", "Aslı", "Yıldız");
  add_cadre(51, 5, 5, 103);
  set_birth(51, QDate(1980, 4, 2), "Ankara", "Mehmet");
  // GORUNV and ADSOY are built differently: further down, title 103 shows as "Doçent Dr." on the
  // duty but stays "Yardımcı Doçent" in front of the name.
  schema::Fegi doctorate;
  doctorate.SIC_NUM = 51;
  doctorate.EGI_KOD = 15;
  doctorate.BIT_TAR = QDate(2010, 6, 1);
  ASSERT_EQ(t->add(doctorate), 0);
  add_duty(51, 501, today.addYears(-1), today, "Bölüm Başkanı");                      // ends today: 3
  add_duty(51, 502, today.addYears(-1), today.addDays(30), "Anabilim Dalı Başkanı");  // 2
  add_duty(51, 503, today.addYears(-1), today.addDays(31), "Merkez Müdürü");          // 1
  add_duty(51, 504, today.addDays(1), today.addYears(1), "Yarınki Görev");            // not yet
  add_duty(51, 505, today.addYears(-2), today.addDays(-1), "Dünkü Görev");            // over
  add_person(52, "52525252520", "Okan", "Demir");
  add_cadre(52, 5, 5, 104);
  add_duty(52, 403, today.addYears(-1), today.addYears(1), "Dekan");
  add_duty(52, 433, today.addDays(1), today.addYears(1), "Dekan Yardımcısı");  // from tomorrow: no candidate
  load_lists();
  frame::Lookups lookups(t.db(), state.code_lists.get());
  registers::OesrFields f;
  f.SIC_YIL = "SİCİL YILI : 2024";
  registers::OesrFind found;
  EXPECT_TRUE(sends_at_most(t.db(), 6, 10, [&] { found = registers::find_oesr_person(t.db(), lookups, 51, today, f); }));
  ASSERT_TRUE(found.cadre);
  // Of the five duties, 504 starts tomorrow and 505 ended yesterday, which leaves three.
  ASSERT_EQ(found.duties.size(), 3u);
  // Keyed by duty name so that the order of the duties does not matter. STY1 tells how near the
  // end is: 3 for today, 2 up to 30 days ahead, 1 from 31 days on.
  std::map<QString, int> styles;
  for (const auto& d : found.duties) styles[d.UNV_ADI] = d.STY1;
  EXPECT_EQ(styles["Bölüm Başkanı"], 3);
  EXPECT_EQ(styles["Anabilim Dalı Başkanı"], 2);
  EXPECT_EQ(styles["Merkez Müdürü"], 1);
  EXPECT_EQ(found.duties[0].GORUNV, "Doçent Dr.");
  // Okan's duty 403 is in force and makes him a candidate; 433 begins tomorrow and must not list
  // him a second time.
  ASSERT_EQ(found.candidates.size(), 1u);
  EXPECT_EQ(found.candidates[0].name, "Öğretim Görevlisi Okan Demir");
  EXPECT_EQ(f.AD_SOY1, "Öğretim Görevlisi Okan Demir");
  EXPECT_EQ(f.UNV_ADI1, "Dekan");
  EXPECT_EQ(f.ADSOY, "Yardımcı Doçent Aslı Yıldız");
  EXPECT_EQ(f.KURUM, "Velmora Üniversitesi Fen Fakültesi");
  EXPECT_EQ(f.DOG_YER_YIL, "Ankara - 1980");
  EXPECT_EQ(f.BAB_ADI, "Mehmet");

  EXPECT_EQ(registers::duty_person_title(lookups, 103, false, true), "Yardımcı Doçent Dr.");
  EXPECT_EQ(registers::duty_person_title(lookups, 104, true, true), "Öğretim Görevlisi");
  // With the last flag false the title comes back as question marks, even though 104 is a known
  // title.
  EXPECT_EQ(registers::duty_person_title(lookups, 104, true, false), "????");

  registers::OesrFields none;
  EXPECT_FALSE(registers::find_oesr_person(t.db(), lookups, 99999, today, none).cadre);
}

TEST_F(ReportForms, OesrWritesItsFormAndThePage) {
  const QDate today = QDate::currentDate();
  add_person(51, "51515151510", "Aslı", "Yıldız");
  add_cadre(51, 5, 5, 103);
  set_birth(51, QDate(1980, 4, 2), "Ankara", "Mehmet");
  // A fixed start date, because the form must show it as 01/09/2020; the end stays in the future
  // to keep the duty in force.
  add_duty(51, 501, QDate(2020, 9, 1), today.addYears(1), "Bölüm Başkanı");
  add_person(52, "52525252520", "Okan", "Demir");
  add_cadre(52, 5, 5, 104);
  add_duty(52, 403, today.addYears(-1), today.addYears(1), "Dekan");
  load_lists();
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  on_next_dialog([&](QDialog* d) {
    // Without a person found first, the document must be refused with a prompt.
    press(d, "BWORD");
    EXPECT_EQ(prompts.last_text(), "Önce personeli bulunuz..");
    enter(d, "SIC_NUM", "51");
    EXPECT_EQ(text_of(d, "BAS_TAR"), "01/09/2020");
    EXPECT_EQ(child<QComboBox>(d, "AD_SOY1")->currentText(), "Öğretim Görevlisi Okan Demir");
    // A name typed by hand has to reach the document too, next to the superior the form found
    // itself.
    type(d, "AD_SOY3", "Prof. Dr. Üçüncü Amir");
    press(d, "BDOKUM");
    EXPECT_FALSE(child<QLabel>(d, "SAYFA")->pixmap().isNull());
    screenshot(d, "oesr.png");
    press(d, "BWORD");
    d->reject();
  });
  registers::oesr(ctx);
  // The file name is made of the person's number and the title with the full name.
  const QString file = output_folder() + "emek-51-Yardımcı Doçent Aslı Yıldız.docx";
  ASSERT_TRUE(QFile::exists(file)) << prompts.texts().join("|").toStdString();
  QStringList lines;
  for (const auto& [n, v] : letter::filled_fields(file)) lines << n + "=" + v;
  // The current year is replaced wherever its digits occur, so the golden text does not age with
  // the calendar.
  EXPECT_EQ(lines.join("\n").replace(QString::number(today.year()), "YYYY"), golden_text("tests/registers/golden/oesr.txt"));
  if (office_available()) {
    QString error;
    const QString pdf = convert_to_pdf(file, output_folder(), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
  }
}

}  // namespace
