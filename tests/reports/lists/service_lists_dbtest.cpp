// The service-length list and the academic information list over a small
// university, on both engines: dates, ranges and duties as tables of cases,
// one statement a fill, the pages, the files byte for byte, the windows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "frame/sonuc_export.h"
#include "platform/report/pages.h"
#include "platform/sys/settings.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reports/lists/service_lists.h"
#include "tests/support/file_bytes.h"
#include "tests/support/page_lines.h"
#include "tests/support/person_records.h"
#include "tests/support/registry_numbers.h"
#include "tests/support/source_path.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

// Follows two lists, akdgf with the time served and apib with academic staff and their current
// duty, from records to rows, pages, files and windows. Tests add staff and duties, call
// load_lists and then pass the database, the code lists and a date to the row functions. The date
// is a parameter, so results can be checked for a fixed day as well as for today. Page and file
// tests use hand-made rows, and the window tests run the whole chain with scripted prompts and
// both export folders in a temporary directory.
class ServiceLists : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    ASSERT_TRUE(sys::set_setting(sys::key::export_a, dir.filePath("a") + "/"));
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, dir.filePath("c") + "/"));
    add_title(110, "Profesör");
    add_title(150, "Araştırma Görevlisi");
    add_title(250, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(3, 1, 0, "Temel Bilimler", 0, 1);
    add_unit(3, 1, 2, "Anatomi", 0, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 2, 1);
  }
  // Cadre in unit 3/1/2 with `unv`, duty in unit 5 with title 150.
  void staff(qint64 sic, int unv, const QDate& uni_tar, bool identity = true) {
    // With `identity` false only the cadre record exists, and the lists have to cope with a person
    // who has no name.
    if (identity) add_person(sic, QString::number(10000000000 + sic), "Kişi", "NO" + QString::number(sic));
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = 3;
    c.KAD_ALT = 1;
    c.KAD_ABD = 2;
    c.KAD_UNV = unv;
    // Duty and cadre differ in unit, and for most persons in title, so a row read from the wrong
    // side shows: the duty unit is named "Hukuk Fakültesi", the cadre one "Temel Bilimler".
    c.GOR_ANA = 5;
    c.GOR_UNV = 150;
    c.UNI_TAR = uni_tar;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // An empty `to` stands for a duty without end. Several duties of one person are given different
  // title codes.
  void duty(qint64 sic, const QDate& from, const QDate& to, const QString& name, int title = 1) {
    schema::Fidgor d;
    d.SIC_NUM = sic;
    d.BAS_TAR = from;
    d.BIT_TAR = to;
    d.UNV_KOD = title;
    d.UNV_ADI = name;
    ASSERT_EQ(t->add(d), 0) << t->driver_text().toStdString();
  }
  const frame::CodeLists* lists() const { return state.code_lists.get(); }
  // Titles 1 to 999 and units 1 to 99 let all seeded staff through, which leaves the dates to
  // decide. The last value 1 takes the unit from the duty side, 2 from the cadre side.
  static AkdgfChoice every(const QDate& from, const QDate& to) { return {from, to, 1, 999, 1, 99, 1}; }
  QTemporaryDir dir;
  // Read once per test, so the seeded dates and the expectations refer to the same day.
  const QDate today = QDate::currentDate();
};

// A title the code lists lack is looked up while the list streams: every row is still
// there, named "---", on the server engine as on the embedded one.
TEST_F(ServiceLists, AkdgfListsEveryRowWhenATitleIsMissing) {
  const QDate y2000(2000, 1, 1);
  staff(21, 110, y2000);
  staff(22, 777, y2000);  // no such title
  staff(23, 0, y2000);
  staff(24, 250, y2000);
  load_lists();
  // Starting at -1 shows that the call really wrote the 0.
  int code = -1;
  // The title range starts at 0 to admit person 23, whose title code is 0. The final 2 selects the
  // cadre side, where the titles 777 and 0 were stored.
  const std::vector<AkdgfRow> rows = akdgf_rows(t.db(), lists(), {y2000, y2000, 0, 999, 1, 99, 2}, today, &code);
  EXPECT_EQ(code, 0) << t->driver_text().toStdString();
  EXPECT_EQ(registry_numbers(rows), (std::vector<qint64>{21, 22, 23, 24}));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].UNV_ADI, "---");
  EXPECT_EQ(rows[2].UNV_ADI, "---");
  EXPECT_EQ(rows[3].UNV_ADI, "Memur");
}

TEST_F(ServiceLists, AkdgfRangesDatesAndTheTimeServed) {
  staff(11, 110, today);
  staff(12, 250, QDate(2000, 1, 1));
  // Persons 13 and 14 stand on either side of the limit, at exactly 15000 days and one day later.
  // Person 15 has no start date and appears in none of the ranges below.
  staff(13, 110, QDate(2000, 1, 1).addDays(15000));
  staff(14, 110, QDate(2000, 1, 1).addDays(15001));
  staff(15, 110, QDate());
  load_lists();
  struct Case {
    const char* what;
    AkdgfChoice choice;
    std::vector<qint64> listed;
  };
  const QDate y2000(2000, 1, 1);
  // With the second date empty the range ends 15000 days after the first, in 2041, so person 11,
  // who starts today, is inside, 13 is on the last day and 14 is out. The title range finds person
  // 12 by cadre title 250 although the unit side is duty, so titles are compared with the cadre in
  // either case. All staff have duty unit 5 and cadre unit 3, which explains the last two results.
  const Case cases[] = {
      {"the second date cleared: the first + 15000 days", every(y2000, QDate()), {11, 12, 13}},
      {"both dates kept", every(y2000, y2000), {12}},
      {"the title range", {y2000, QDate(2100, 1, 1), 250, 250, 1, 99, 1}, {12}},
      {"the duty unit", {y2000, QDate(2100, 1, 1), 1, 999, 3, 3, 1}, {}},
      {"the cadre unit", {y2000, QDate(2100, 1, 1), 1, 999, 3, 3, 2}, {11, 12, 13, 14}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(registry_numbers(akdgf_rows(t.db(), lists(), c.choice, today)), c.listed) << c.what;

  const std::vector<AkdgfRow> rows = akdgf_rows(t.db(), lists(), every(today, today), today);
  ASSERT_EQ(rows.size(), 1u);
  // Someone who started today has served zero days, months and years, and the text still spells
  // out all three.
  EXPECT_EQ((std::vector<int>{rows[0].GUN, rows[0].AY, rows[0].YIL}), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(rows[0].HIZ_SUR, "0 Gün 0 AY 0 Yıl");
  EXPECT_EQ(rows[0].BIRIM, "Hukuk Fakültesi") << "the duty unit's sub-unit level";
  // A fixed day keeps the expected text stable: from 1 January 2000 to 6 April 2023 is 23 years, 3
  // months and 5 days.
  const std::vector<AkdgfRow> cadre = akdgf_rows(t.db(), lists(), {y2000, y2000, 1, 999, 1, 99, 2}, QDate(2023, 4, 6));
  ASSERT_EQ(cadre.size(), 1u);
  // The name comes from the sub-unit level, not from the department "Anatomi" in which the person
  // is placed.
  EXPECT_EQ(cadre[0].BIRIM, "Temel Bilimler");
  EXPECT_EQ(cadre[0].HIZ_SUR, "5 Gün 3 AY 23 Yıl");
  EXPECT_EQ(cadre[0].UNV_ADI, "Memur");
}

TEST_F(ServiceLists, ApibTakesTheDutyCurrentToday) {
  const QDate d = today;
  staff(21, 110, d);  // a duty ending today, one starting today, one without end
  // Both limits are exclusive: a duty must have started before today and end after it. The first
  // ends today, the second starts today and the third has no end, so person 21 gets a blank duty.
  duty(21, d.addYears(-1), d, "Dekan");
  duty(21, d, d.addYears(1), "Bölüm Başkanı", 2);
  duty(21, d.addYears(-1), QDate(), "Müdür", 3);
  staff(22, 150, d);  // two current duties: the later start holds
  // All three span today, and their starts are two years, one day and three years back, so the one
  // begun yesterday is shown. Adding it second keeps the result from following the insertion
  // order.
  duty(22, d.addYears(-2), d.addYears(2), "Dekan Yardımcısı");
  duty(22, d.addDays(-1), d.addDays(1), "Bölüm Başkanı", 2);
  duty(22, d.addYears(-3), d.addYears(3), "Anabilim Dalı Başkanı", 3);
  staff(23, 110, d, false);
  staff(24, 250, d);  // not academic
  load_lists();
  const std::vector<ApibRow> rows = apib_rows(t.db(), lists(), d);
  // Person 24 is missing because of cadre title 250. The duty title 150 is the same as the
  // others', so the cadre title decides who is academic.
  ASSERT_EQ(registry_numbers(rows), (std::vector<qint64>{21, 22, 23}));
  struct Case {
    int row;
    const char* duty;
  };
  for (const Case& c : {Case{0, ""}, Case{1, "Bölüm Başkanı"}, Case{2, ""}})
    EXPECT_EQ(rows[size_t(c.row)].IDR_GRV, c.duty) << rows[size_t(c.row)].SIC_NUM;
  EXPECT_EQ(rows[2].PER_ADI, "") << "no identity row: blank names";
  EXPECT_EQ(rows[0].PER_ADI, "Kişi");
  // The title shown is that of the duty, 150, although the cadre title of person 21 is 110.
  EXPECT_EQ(rows[0].UNV_ADI, "Araştırma Görevlisi");
  EXPECT_EQ(rows[0].BIRIM, "Hukuk Fakültesi");
  EXPECT_EQ(rows[0].KAD_ANA, 3);
  EXPECT_EQ(rows[1].KAD_UNV, 150);
  // Both statements are run once unmeasured, and the second round repeats the count with the
  // connection already warmed up.
  for (int n = 0; n < 2; ++n) {
    // The connection's first use of a statement is not the fill's.
    apib_rows(t.db(), lists(), d);
    akdgf_rows(t.db(), lists(), every(d, d), d);
    EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { apib_rows(t.db(), lists(), d); }));
    EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { akdgf_rows(t.db(), lists(), every(d, d), d); }));
  }
}

TEST(ServiceListPages, AkdgfFortyOneRowsOnTwoPagesApibThirtyAPage) {
  std::vector<AkdgfRow> rows;
  // At 40 rows a page, the 41st is alone on page two, which shows that the break comes neither
  // early nor late.
  for (int i = 1; i <= 41; ++i)
    rows.push_back({100000 + i, QStringLiteral("Kişi %1").arg(i), "Memur", "Hukuk", QDate(2000, 1, 2), 5, 3, 23, ""});
  const report::Pages pages = person::list_print_pages(akdgf_print_layout(), akdgf_print_rows(rows), QDate(2024, 5, 6));
  ASSERT_EQ(pages.count(), 2);
  const QStringList first = page_lines(pages, 0), second = page_lines(pages, 1);
  for (const QStringList* page : {&first, &second}) {
    EXPECT_TRUE(page->contains(" VELMORA  ÜNİVERSİTESİ")) << page->join("\n").toStdString();
    EXPECT_TRUE(page->contains("SICIL | ADI - SOYADI | ÜNVANI | ÇALIŞTIĞI BİRİM | GÜN | AY | YIL"));
  }
  EXPECT_TRUE(first.contains("100040 | Kişi 40 | Memur | Hukuk | 02/01/2000 | 5 | 3 | 23"));
  EXPECT_FALSE(first.join("\n").contains("Kişi 41"));
  EXPECT_TRUE(second.contains("100041 | Kişi 41 | Memur | Hukuk | 02/01/2000 | 5 | 3 | 23"));

  // The rows are identical, so they are told apart by count and not by content: 31 of them at 30 a
  // page leave one for the second.
  std::vector<ApibRow> academic(31, ApibRow{"Ali", "Öz", "a@b", "", "Profesör", "Tıp", "Anatomi", 1, 3, 110});
  const report::Pages ap = person::list_print_pages(apib_print_layout(), apib_print_rows(academic), QDate(2024, 5, 6));
  ASSERT_EQ(ap.count(), 2);
  // This text is printed in every row, so counting its lines counts the rows on the page.
  EXPECT_EQ(page_lines(ap, 0).filter("Velmora Univ.").size(), 30);
  // The blank duty leaves no field of its own in the printed line, so the title follows the mail
  // address directly.
  EXPECT_TRUE(page_lines(ap, 1).contains("Ali | Öz | a@b | Profesör | Velmora Univ. | Tıp | Anatomi | NORVEST"));
}

TEST_F(ServiceLists, FilesMatchTheirGoldenBytes) {
  const std::vector<AkdgfRow> ak = {
      {42, "Şükrü Işıkçı", "Profesör", "Tıp Fakültesi", QDate(2001, 2, 3), 5, 3, 23, "5 Gün 3 AY 23 Yıl"},
      {7, "Ayşe Gül Öztürk", "Öğretim Görevlisi", "İktisadi ve İdari Bilimler Fakültesi", QDate(1999, 12, 31), 0, 0, 0,
       "0 Gün 0 AY 0 Yıl"}};
  // Lines have a fixed width whatever their content: the short name and the long faculty name both
  // give 128 characters.
  for (const AkdgfRow& r : ak) EXPECT_EQ(akdgf_line(r).size(), 128);
  ui::ScriptedPrompts prompts;
  ASSERT_TRUE(frame::sonuc_to_diskette(akdgf_lines(ak), frame::replace_always).ok());
  EXPECT_EQ(prompts.texts(), (QStringList{"Lütfen.. Disketi yerleştirin..", "Transfer Completed"}));
  const QByteArray adsoy = file_bytes(source_path("tests/fixtures/reports/lists/adsoy.dat"));
  // Guards the two comparisons below, which an empty golden file would let pass with empty output.
  ASSERT_FALSE(adsoy.isEmpty());
  EXPECT_EQ(file_bytes(dir.filePath("a/adsoy.dat")), adsoy) << "copied to A:";
  EXPECT_EQ(file_bytes(output_folder() + "adsoy.dat"), adsoy) << "written in the output folder first";

  const std::vector<ApibRow> ap = {
      {"Çağrı", "Ünal", "cagri.unal@velmora.edu.tr", "Bölüm Başkanı", "Profesör", "Tıp Fakültesi", "Anatomi", 42, 3, 110},
      {"", "", "", "", "Araştırma Görevlisi", "İktisadi ve İdari Bilimler Fakültesi",
       "İktisadi ve İdari Bilimler Fakültesi", 123456, 5, 150}};
  // The second row has four blank fields and still fills the full 244 characters, so blanks keep
  // their column width.
  for (const ApibRow& r : ap) EXPECT_EQ(apib_line(r).size(), 244);
  prompts.clear();
  // Choice 0 means no drive was picked, and the file is then expected in the C: folder.
  frame::SonucChoice none(nullptr, "apib", 0);
  ASSERT_TRUE(frame::sonuc_to_chosen(apib_lines(ap), none, "İşlem Tamamlandı", true, frame::replace_always, true).ok());
  EXPECT_EQ(prompts.texts(), QStringList{"İşlem Tamamlandı"});
  EXPECT_EQ(file_bytes(dir.filePath("c/apib")), file_bytes(source_path("tests/fixtures/reports/lists/apib")))
      << "no drive chosen: C:";
}

TEST_F(ServiceLists, AReadOnlyTargetGivesTheFailureAndNoCompletion) {
  // A plain file takes the place of the folder. Nothing can be created beneath it, whatever rights
  // the test runs under, so the copy fails reliably.
  QFile blocker(dir.filePath("kilitli"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ASSERT_TRUE(sys::set_setting(sys::key::export_a, dir.filePath("kilitli") + "/"));
  ui::ScriptedPrompts prompts;
  EXPECT_FALSE(frame::sonuc_to_diskette({QStringLiteral("x")}, frame::replace_always).ok());
  // The request for the disk comes first and the failure second. The count has to be asserted
  // before element 1 is read.
  ASSERT_EQ(prompts.texts().size(), 2);
  EXPECT_TRUE(prompts.texts()[1].contains("adsoy.dat") && prompts.texts()[1].contains("**"))
      << prompts.texts()[1].toStdString();
  EXPECT_FALSE(prompts.texts().contains("Transfer Completed"));
}

TEST_F(ServiceLists, AkdgfWindowFillsTwiceSortsAndWritesTheFile) {
  staff(31, 110, today.addYears(-3));
  staff(32, 150, today.addYears(-1));
  load_lists();
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { akdgf(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "                GÖR_BAŞ_TAR  HİZMET SÜRESİ ( 27 - AKDGF)");
    // The window opens with a start 20000 days back, which covers both persons.
    EXPECT_EQ(text_of(d, "TAR1"), today.addDays(-20000).toString("dd/MM/yyyy"));
    EXPECT_EQ(text_of(d, "TAR2"), today.toString("dd/MM/yyyy"));
    EXPECT_EQ(text_of(d, "UNV1"), QString::number(state.code_lists->title_code_bounds.first));
    EXPECT_EQ(text_of(d, "FAK2"), QString::number(state.code_lists->main_unit_code_last));
    EXPECT_TRUE(child<QRadioButton>(d, "BRM_1")->isChecked());
    auto* list = child<ui::ListBox>(d, "LIST");
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BBUL"); }));
    ASSERT_EQ(list->list()->size(), 2);
    // The empty end date is filled in from the start: 14000 days back plus 15000 days gives 1000
    // days ahead, as read back below.
    type(d, "TAR1", today.addDays(-14000).toString("dd/MM/yyyy"));
    type(d, "TAR2", "");
    press(d, "BBUL");
    EXPECT_EQ(list->list()->size(), 4) << "a second fill appends";
    EXPECT_EQ(text_of(d, "TAR2"), today.addDays(1000).toString("dd/MM/yyyy"));
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "4");
    press(d, "BYIL");
    // After the second fill both persons are listed twice. Sorted by years, person 32 with one
    // year comes before 31 with three.
    EXPECT_EQ(list->list()->display_text(0, 0).trimmed(), "32");
    EXPECT_EQ(list->list()->display_text(0, 8), "0 Gün 0 AY 1 Yıl");
    press(d, "BSIC");
    // By registry number the rows are 31, 31, 32, 32, so the last one is 32.
    EXPECT_EQ(list->list()->display_text(3, 0).trimmed(), "32");
    expect_fits_screen(d);
    screenshot(d, "akdgf.png");
    // Both buttons work on the four rows already listed, so no statement may be sent.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] {
      press(d, "BDOSYA");
      press(d, "BDISKET");
    }));
    EXPECT_EQ(report::preview_page_queue().count(), 1);
    EXPECT_EQ(prompts.texts(), (QStringList{"Lütfen.. Disketi yerleştirin..", "Transfer Completed"}));
    const QByteArray adsoy = file_bytes(dir.filePath("a/adsoy.dat"));
    // One line end per row and none in front, unlike the apib file.
    EXPECT_EQ(adsoy.count("\r\n"), 4);
    // Splitting at the line feed leaves the carriage return on each piece, hence 128 + 1, and an
    // empty piece after the last line, which is skipped.
    for (const QByteArray& line : adsoy.split('\n'))
      if (!line.isEmpty()) EXPECT_EQ(line.size(), 128 + 1) << "the last field at its width, then CR: " << line.constData();
  });
}

TEST_F(ServiceLists, ApibWindowFillsAndWritesToTheChosenDrive) {
  // The duty runs from five days ago to five days ahead, clear of the exclusive limits. Person 42
  // has title 250 and is not listed, which leaves one row.
  staff(41, 110, today);
  duty(41, today.addDays(-5), today.addDays(5), "Dekan");
  staff(42, 250, today);
  load_lists();
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { apib(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "AKADEMİK PERSONELE İLİŞKİN BİLGİLER ( 115 - apib )");
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BKABUL"); }));
    auto* list = child<ui::ListBox>(d, "LIST");
    ASSERT_EQ(list->list()->size(), 1);
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "1");
    EXPECT_EQ(list->list()->display_text(0, 3), "Dekan");
    expect_fits_screen(d);
    screenshot(d, "apib.png");
    // The name and the drive are set before the press, and together they decide that the file
    // becomes a/akd.
    type(d, "DOS_ADI", "akd");
    child<QRadioButton>(d, "SSS1")->click();
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BDISKET"); }));
    EXPECT_EQ(prompts.texts(), (QStringList{"Lütfen.. Disketi yerleştirin..", "İşlem Tamamlandı"}));
    const QByteArray file = file_bytes(dir.filePath("a/akd"));
    EXPECT_TRUE(file.startsWith("\r\nKi")) << file.left(10).toStdString();
    // A leading line end, 244 characters and a closing line end. The name contains a Turkish
    // letter and the sum still holds, so each character is written as one byte.
    EXPECT_EQ(file.size(), 2 + 244 + 2);
  });
}

}  // namespace
