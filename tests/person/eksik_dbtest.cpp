/*
 * Tests the report of persons whose records are incomplete, from gathering the rows to print,
 * spreadsheet and screen. eksik_rows returns one list with two sections: active staff, then four
 * blank rows and a heading, then persons from the identity table. The fixture's persons() stores
 * people who each lack something different, and photo() writes files into the folder that
 * PhotoFolder::read lists. Persons and photos must be in place before rows() is called, because it
 * reads the folder at that moment.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include "person/eksik.h"
#include "platform/report/pages.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Eksik : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    // QFile does not create missing folders, so the photo folder is made here; the number 1 merely
    // serves to get a path inside it.
    QDir().mkpath(QFileInfo(ui::photo_path(1)).absolutePath());
    add_title(50, "Memur");
    add_unit(3, 0, 0, "Hukuk Fakültesi");
    add_unit(5, 0, 0, "Tıp Fakültesi");
  }
  // Three bytes are enough, because the report asks whether a photo file is there and does not
  // need a picture in it.
  void photo(qint64 sic) {
    QFile f(ui::photo_path(sic));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("jpg");
  }
  void education(qint64 sic) {
    schema::Fegi e;
    e.SIC_NUM = sic;
    e.EGI_KOD = 16;
    e.BIT_TAR = QDate(1995, 6, 1);
    ASSERT_EQ(t->add(e), 0) << t->driver_text().toStdString();
  }
  void service_row(qint64 sic) {
    schema::Sicoz s;
    s.SIC_NUM = sic;
    s.SATNUM = sic;
    s.BAS_TAR = QDate(2000, 1, 1);
    ASSERT_EQ(t->add(s), 0) << t->driver_text().toStdString();
  }
  // An active cadre record with no identity row.
  void cadre_only(qint64 sic, int gor_ana) {
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.GOR_ANA = gor_ana;
    c.KAD_ANA = gor_ana;
    c.KAD_UNV = 50;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // The small university of the report's cases.
  void persons() {
    // 11: everything but a service record (not listed).
    add_person(11, "1", "ALİ", "Kaya");
    add_cadre(11, 3, 3, 50);
    education(11);
    photo(11);
    // 12: identity and photo, no education, no service record.
    add_person(12, "2", "BURCU", "Ak");
    add_cadre(12, 3, 3, 50);
    photo(12);
    // 13: active without identity row, with education, photo and service record.
    cadre_only(13, 3);
    education(13);
    photo(13);
    service_row(13);
    // 14: a leaver with education; 15: a leaver with neither education nor photo.
    add_person(14, "4", "CEM", "Ün");
    add_cadre(14, 3, 3, 50, false);
    education(14);
    photo(14);
    add_person(15, "5", "DENİZ", "Er");
    add_cadre(15, 3, 3, 50, false);
    // 16: identity and education, no cadre record at all.
    add_person(16, "6", "EDA", "Şen");
    education(16);
    photo(16);
    // 17: active in unit 5 without photo.
    add_person(17, "7", "FİLİZ", "Tan");
    add_cadre(17, 5, 5, 50);
    education(17);
    load_lists();
  }
  // Names and the photo listing are built anew on each call, so whatever a test added before is
  // seen. n may be left null when the counts are of no interest.
  std::vector<person::EksikRow> rows(const person::EksikChoice& c, person::EksikCounts* n = nullptr) {
    person::DisplayNames names(t.db(), state.code_lists.get());
    return person::eksik_rows(t.db(), names, c, person::PhotoFolder::read(), n);
  }
  // Joins the ten fields with bars and writes a number of 0 as nothing, so empty rows and missing
  // marks are easy to compare.
  static QString line(const person::EksikRow& r) {
    return QStringList{r.ss ? QString::number(r.ss) : QString(), r.sic_num ? QString::number(r.sic_num) : QString(),
                       r.ad_soy, r.unv_adi, r.hiz_adi, r.pnk, r.egitim, r.album, r.terk, r.sicil}
        .join('|');
  }
  static QStringList lines(const std::vector<person::EksikRow>& rows) {
    QStringList out;
    for (const auto& r : rows) out << line(r);
    return out;
  }
};

// What line() gives for a separator row: ten empty fields leave nine bars.
const QString blank = "|||||||||";

TEST_F(Eksik, BothSectionsMarkWhatIsMissing) {
  persons();
  person::EksikCounts n;
  const QStringList got = lines(rows({3, 3, true}, &n));
  // The last five fields are the marks pnk, egitim, album, terk and sicil. Person 12 has stars in
  // the second and fifth, for the missing education and service record. Person 11 lacks a service
  // record alone and is not listed. Person 13 has no identity row, so the name is --- and section
  // 2 does not reach this person. Person 16 gets the terk mark for having no cadre record.
  const QStringList expected = {
      "1|12|Burcu Ak|Memur|Hukuk Fakültesi||*|||*",
      "2|13|---|Memur|Hukuk Fakültesi|*||||",
      blank, blank, blank, blank,
      "||AYRILAN PERSONELLER|||||||",
      "1|12|Burcu Ak||||*|||",
      "2|15|Deniz Er||||*|*||",
      "3|16|Eda Şen||||||*|",
  };
  EXPECT_EQ(got, expected) << got.join("\n").toStdString();
  EXPECT_EQ(n.examined1, 3) << "unit 3 only: 11, 12, 13";
  EXPECT_EQ(n.listed1, 2);
  // The six are 11, 12, 14, 15, 16 and 17. Person 17 lacks just the photo, which does not bring
  // anyone into this section.
  EXPECT_EQ(n.examined2, 6) << "section 2 examines every identity row";
  EXPECT_EQ(n.listed2, 3);

  // Without the range, unit 5's person without a photo comes in.
  const auto all = rows({3, 3, false}, &n);
  // With the range switched off the two 3s do not count. Row 2 follows persons 12 and 13, and the
  // four examined are 11, 12, 13 and 17.
  EXPECT_EQ(line(all[2]), "3|17|Filiz Tan|Memur|Tıp Fakültesi|||*||*");
  EXPECT_EQ(n.examined1, 4);
  // A range of a unit with nobody leaves section 1 empty, section 2 as it was.
  const auto none = rows({4, 4, true}, &n);
  EXPECT_EQ(n.examined1, 0);
  // The blank rows and the heading come even when section 1 has no rows.
  EXPECT_EQ(lines(none).mid(0, 5), (QStringList{blank, blank, blank, blank, "||AYRILAN PERSONELLER|||||||"}));
  EXPECT_EQ(n.listed2, 3);
}

TEST_F(Eksik, SectionOneEndsAfterItsHundredAndFirstRow) {
  {
    // The adds share one transaction, and the block ends it before the rows are read.
    db::Transaction tx(t.db(), 1);
    for (qint64 sic = 1001; sic <= 1150; ++sic) cadre_only(sic, 3);
    ASSERT_EQ(tx.commit(), 0);
  }
  load_lists();
  person::EksikCounts n;
  const auto r = rows({3, 3, true}, &n);
  // All 150 would qualify, as none has an identity row. Listing stops with the 101st, number 1101
  // at index 100, and the persons from 1102 on are not examined.
  EXPECT_EQ(n.listed1, 101);
  EXPECT_EQ(n.examined1, 101);
  // The 5 are the four blank rows and the heading; section 2 is empty because nobody here has an
  // identity row.
  ASSERT_EQ(r.size(), 101u + 5u);
  EXPECT_EQ(r[100].sic_num, 1101);
  EXPECT_EQ(r[101].sic_num, 0) << "the separator follows at once";
  EXPECT_EQ(r[105].ad_soy, person::eksik_heading);
}

TEST_F(Eksik, TwoStatementsAndOneFolderListingWhateverTheStaff) {
  persons();
  person::DisplayNames names(t.db(), state.code_lists.get());
  const person::PhotoFolder photos = person::PhotoFolder::read();
  // Persons 11, 12, 13, 14 and 16 have a photo; 15 and 17 do not.
  EXPECT_EQ(photos.size(), 5);
  std::vector<person::EksikRow> r;
  // Names and photos are prepared beforehand, so that the count covers what eksik_rows itself
  // sends. The range 0 to 99 takes in both units.
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { r = person::eksik_rows(t.db(), names, {0, 99, true}, photos); }));
  // Persons 12, 13 and 17, the separator block of five, then 12, 15 and 16.
  EXPECT_EQ(r.size(), 3u + 5u + 3u);
}

TEST_F(Eksik, DeletingARowNumbersTheListAgain) {
  std::vector<person::EksikRow> r(10);
  for (int i = 0; i < 10; ++i) r[size_t(i)].sic_num = 100 + i;
  // These start without a number to show that separators and headings are numbered too once a row
  // has been removed.
  r[3].ss = r[4].ss = 0;  // a separator and a heading
  person::remove_and_renumber(r, 4);
  ASSERT_EQ(r.size(), 9u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(r[size_t(i)].ss, i + 1);
  // Positions count from 0: removing index 4 takes out 104 and moves 105 into its place.
  EXPECT_EQ(r[4].sic_num, 105) << "the fifth row went";
  // Nine rows have the indexes 0 to 8, so 9 is the first one past the end.
  person::remove_and_renumber(r, 9);  // beyond the list: nothing
  EXPECT_EQ(r.size(), 9u);
}

TEST_F(Eksik, ThePrintRangeTakesOnlyRowsTheListHolds) {
  struct Case {
    bool range;
    int first, last;
    std::vector<int> expected;
  };
  // first and last are row numbers from 1, the results are indexes from 0: 2 to 4 gives 1, 2, 3.
  // Bounds outside the five rows are cut back, so 0 to 2 gives 0, 1 and 4 to 9 gives 3, 4. A
  // reversed range or one wholly past the end gives nothing.
  const Case cases[] = {
      {false, 0, 0, {0, 1, 2, 3, 4}},
      {false, 4, 2, {0, 1, 2, 3, 4}},  // without the box the fields do not count
      {true, 2, 4, {1, 2, 3}},
      {true, 0, 2, {0, 1}},
      {true, 4, 9, {3, 4}},
      {true, 3, 3, {2}},
      {true, 4, 2, {}},
      {true, 7, 9, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(person::eksik_print_rows(5, c.range, c.first, c.last), c.expected) << c.range << " " << c.first << "-" << c.last;
}

TEST_F(Eksik, PrintAndSheetCarryTheRows) {
  persons();
  cadre_only(1234567, 3);  // a seven-digit number is printed whole
  load_lists();
  const auto r = rows({3, 3, true});
  const report::Pages pages = person::eksik_print(r, person::eksik_print_rows(int(r.size()), false, 0, 0));
  ASSERT_EQ(pages.count(), 1);
  const QString pdf = output_folder() + "eksik.pdf";
  QDir().mkpath(output_folder());
  ASSERT_TRUE(report::write_pdf(pages, pdf));
  QDir().mkpath("screenshots");
  // Removed first, since QFile::copy refuses to overwrite.
  QFile::remove("screenshots/eksik.pdf");
  QFile::copy(pdf, "screenshots/eksik.pdf");
  QProcess text;
  // The pdftotext program has to be installed on the machine. The final - sends the text to
  // standard output, where it is read below.
  text.start("pdftotext", {"-layout", pdf, "-"});
  // waitForFinished is also false when the program could not start, so a missing pdftotext fails
  // here and not in the text checks.
  ASSERT_TRUE(text.waitForFinished(20000) && text.exitCode() == 0);
  {
    const QString all = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(all.contains("1234567")) << all.toStdString();
    EXPECT_TRUE(all.contains("AYRILAN PERSONELLER"));
    EXPECT_TRUE(all.contains("ÇALIŞTIĞI BİRİM"));
  }

  sheet::SaveResult saved = person::eksik_sheet(r, QDate(2024, 3, 9)).build().save("eksik", output_folder());
  ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
  sheet::ReadResult back = sheet::read_first_sheet(saved.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(back.grid.text(2, 1), "EKSİK BİLGİLER");
  EXPECT_EQ(back.grid.text(3, 6), "09/03/2024");
  // SİCİL stands twice: in column 1 over the person's number and in column 9 over the service
  // record mark.
  const QStringList headings = {"SİCİL", "AD-SOYAD", "UNVAN", "BİRİM", "KİM", "EGİ", "FOTO", "TERK", "SİCİL"};
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(back.grid.text(4, c), headings[c - 1]) << c;
  ASSERT_GE(back.grid.row_count(), 4 + int(r.size()));
  for (size_t i = 0; i < r.size(); ++i) {
    // Title, subtitle, date and headings take rows 1 to 4, so the first data row is 5.
    const int row = 5 + int(i);
    // The sheet leaves out the running number ss and shows a person number of 0 as an empty cell,
    // so nine of the ten fields remain.
    const QStringList want = {r[i].sic_num ? QString::number(r[i].sic_num) : QString(), r[i].ad_soy, r[i].unv_adi,
                              r[i].hiz_adi, r[i].pnk, r[i].egitim, r[i].album, r[i].terk, r[i].sicil};
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(back.grid.text(row, c), want[c - 1]) << row << "," << c;
  }
}

TEST_F(Eksik, TheScreenSearchesDeletesARowPrintsAndExports) {
  persons();
  auto ctx = context();
  bool previewed = false;
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "PERSONELİN EKSİK KAYITLARI ( 225 - eksik )");
    auto* fak1 = child<QComboBox>(d, "FAK1");
    auto* fak2 = child<QComboBox>(d, "FAK2");
    // The unit boxes open on the first and the last main unit, so an untouched range spans them
    // all.
    EXPECT_EQ(fak1->currentData().toInt(), state.code_lists->main_unit_code_first);
    EXPECT_EQ(fak2->currentData().toInt(), state.code_lists->main_unit_code_last);
    EXPECT_TRUE(child<QCheckBox>(d, "BIRIM")->isChecked());
    fak1->setCurrentIndex(fak1->findData(3));
    fak2->setCurrentIndex(fak2->findData(3));
    press(d, "BBUL");
    auto* list = child<ui::ListBox>(d, "LST");
    // Two rows of section 1, four blank rows, the heading and three rows of section 2.
    ASSERT_EQ(list->list()->size(), 10);
    EXPECT_EQ(list->list()->display_text(0, 2), "Burcu Ak");
    EXPECT_EQ(list->list()->display_text(2, 0), "") << "the separators carry no number";
    // Two rows of the active staff and three of the identity table; three and six persons examined.
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "5");
    EXPECT_EQ(child<QLabel>(d, "ABO")->text(), "9");
    screenshot(d, "eksik_list.png");

    // "Satır Sil" on the fifth row, from the list's own popup.
    click_row(list, 4);
    QStringList entries;
    // The popup menu blocks right_click_row until it closes, so the timer is armed beforehand and
    // fires while the menu is open. The entry texts are copied inside the handler and checked
    // after the menu has gone.
    QTimer::singleShot(50, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* a : menu->actions()) entries << a->text();
        if (!menu->actions().isEmpty()) menu->actions().first()->trigger();
        menu->close();
      }
    });
    right_click_row(list, 4);
    EXPECT_EQ(entries, QStringList{"Satır Sil"});
    // Index 4 was one of the blank rows, so no person is lost. The heading moves from index 6 to
    // 5, and the remaining blank rows now carry numbers.
    ASSERT_EQ(list->list()->size(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(list->list()->display_text(i, 0), QString::number(i + 1)) << i;
    EXPECT_EQ(list->list()->display_text(5, 2), "AYRILAN PERSONELLER") << "the heading moved up";

    // The print of rows 7 to 9 opens the preview.
    child<QCheckBox>(d, "DD")->setChecked(true);
    // After the deletion, rows 7 to 9 are the three persons of section 2.
    type(d, "ST1", "7");
    type(d, "ST2", "9");
    // Registered before BYAZ is pressed, because the preview opens during that press.
    on_next_dialog([&](QDialog* preview) {
      previewed = true;
      preview->reject();
    });
    press(d, "BYAZ");

    // Catches the message that the export shows, so that it does not stop the test.
    ui::ScriptedPrompts prompts;
    press(d, "BEXCEL");
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith("Dosya kaydedildi")) << prompts.texts()[0].toStdString();
    d->reject();
  });
  person::eksik(ctx, 0);
  EXPECT_TRUE(previewed);
  sheet::ReadResult back = sheet::read_first_sheet(output_folder() + "eksik.xlsx");
  ASSERT_TRUE(back.ok());
  // The export takes the list as it stands on the screen, nine rows after the deletion, below four
  // rows of titles.
  EXPECT_EQ(back.grid.row_count(), 4 + 9);
  // The heading is at index 5 of the list, which is sheet row 10; person 12 follows in row 11.
  EXPECT_EQ(back.grid.text(10, 2), "AYRILAN PERSONELLER");
  EXPECT_EQ(back.grid.text(11, 1), "12");
}

}  // namespace
