/*
 * Tests the import of person rows from an Excel workbook, from opening the file to committed
 * records and the window around it. A fixture writes a fresh workbook and two known persons for
 * each test, then keeps the grid read back from disk. A row range of that grid becomes a preview
 * of lines, and storing the preview writes it whole or not at all. The last test drives the same
 * path through the window's buttons.
 */
#include <gtest/gtest.h>

#include <QSpinBox>
#include <QTemporaryDir>

#include "assignments/p13bakt.h"
#include "platform/sheet/workbook.h"
#include "tests/support/hostile_workbooks.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using reference::SheetImport;

namespace {

class P13bakt : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_person(11, "11111111110", "AYŞE", "Çelik");
    add_cadre(11, 5, 5, 50);
    add_person(13, "33333333330", "Cem", "Arslan");
    add_cadre(13, 8, 8, 120, false);  // has left
    // Row 1 holds headings; row r from 2 the person 1000 + r, but 11 in row 2 and 13 in row 3.
    sheet::Workbook wb;
    wb.sheet().set(1, 1, QStringLiteral("SİCİL"));
    // Rows 2 to 201 give 200 persons, of whom just 11 and 13 are in the database, so the others
    // test unknown numbers.
    for (int r = 2; r <= 201; ++r) {
      const qint64 sic = r == 2 ? 11 : r == 3 ? 13 : 1000 + r;
      wb.sheet().set(r, 1, double(sic));
      // Pads to 11 characters with 7s, so 1004 becomes 77777771004. For 11 and 13 the result
      // differs from the number registered above, so a match on them has to come from column 1.
      wb.sheet().set(r, 2, QStringLiteral("%1").arg(sic, 11, 10, QLatin1Char('7')));
      wb.sheet().set(r, 3, QStringLiteral("okunmaz"));
      // The blanks around the name and after the surname must be gone in the preview: row 2 is
      // expected as "Ad2 Soyad".
      wb.sheet().set(r, 4, QStringLiteral(" Ad%1 ").arg(r));
      wb.sheet().set(r, 5, QStringLiteral("Soyad "));
    }
    path_ = files_.filePath("liste.xlsx");
    ASSERT_EQ(wb.write_xlsx(path_), "");
    sheet::ReadResult file = assignments::open_13b_import_sheet(path_);
    // A fatal failure here keeps the test body from running on an empty grid.
    ASSERT_TRUE(file.ok()) << file.message.toStdString();
    grid_ = std::move(file.grid);
  }
  SheetImport read(int first, int last) {
    return assignments::read_13b_import_rows(t.db(), grid_, first, last, {});
  }
  // Takes the preview by non-const reference because the tests read refused() from it after the
  // call.
  reference::ImportOutcome store(SheetImport& s) { return assignments::store_13b_import_rows(t.db(), state, s); }
  size_t stored() { return committed<schema::Pgor13b>().size(); }

  // Each test gets its own directory, deleted with its workbooks when the fixture is destroyed.
  QTemporaryDir files_;
  QString path_;
  sheet::Grid grid_;
};

TEST_F(P13bakt, RowRanges) {
  // Both ends count, so 2-41 gives 41 - 2 + 1 = 40 lines. Equal ends are refused, making two rows
  // the shortest range. The case 2-0 is also in the wrong order but must report the zero, so that
  // check has to win.
  struct Case {
    int first, last;
    QString error;
    size_t lines;
  } cases[] = {
      {5, 5, "Başlangıç sayısı >= bitiş sayısı olamaz..", 0},
      {9, 4, "Başlangıç sayısı >= bitiş sayısı olamaz..", 0},
      {0, 10, "Başlangıç ve bitiş satır nosu sıfır olamaz..", 0},
      {2, 0, "Başlangıç ve bitiş satır nosu sıfır olamaz..", 0},
      {2, 41, "", 40},
      {2, 200, "", 199},
  };
  for (const Case& c : cases) {
    const SheetImport s = read(c.first, c.last);
    EXPECT_EQ(s.error, c.error) << c.first << "-" << c.last;
    EXPECT_EQ(s.lines.size(), c.lines) << c.first << "-" << c.last;
  }
}

TEST_F(P13bakt, RowsTakeTheBatchTheNameAndTheCadreUnit) {
  const SheetImport s = read(2, 4);
  ASSERT_EQ(s.lines.size(), 3u);
  // Person 13 has left yet still supplies a name and unit 8. The unknown 1004 stays in the preview
  // with an empty held name and unit 0.
  struct Expected {
    qint64 sic;
    QString written, held;
    qint64 kad_ana;
  } expected[] = {{11, "Ad2 Soyad", "Ayşe Çelik", 5}, {13, "Ad3 Soyad", "Cem Arslan", 8}, {1004, "Ad4 Soyad", "", 0}};
  for (size_t i = 0; i < 3; ++i) {
    const reference::ImportLine& l = s.lines[i];
    EXPECT_EQ(l.sheet_row, int(i) + 2);
    EXPECT_EQ(l.row.value("SIC_NUM").toLongLong(), expected[i].sic);
    EXPECT_EQ(l.shown.value(2).toString(), expected[i].written);
    EXPECT_EQ(l.shown.value(3).toString(), expected[i].held);
    EXPECT_EQ(l.row.value("KAD_ANA").toLongLong(), expected[i].kad_ana);
    // The sheet has no columns for these values, so they must be the same on every line whatever
    // the row holds.
    EXPECT_EQ(l.row.value("BAS_TAR").toDate(), QDate(2015, 1, 1));
    EXPECT_EQ(l.row.value("BIT_TAR").toDate(), QDate(2018, 12, 31));
    EXPECT_EQ(l.row.value("OLR_TAR").toDate(), QDate(2017, 9, 5));
    EXPECT_EQ(l.row.value("OLR_SAY").toString(), "109737");
    EXPECT_EQ(l.row.value("GOR_ANA").toLongLong(), 86);
    EXPECT_EQ(l.row.value("AGU").toLongLong(), 1);
    EXPECT_EQ(l.row.value("TZ").toLongLong(), 0);
  }
  // With 199 rows, a lookup per row would break the limit at once. The inner check proves that the
  // full range was really read.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { EXPECT_EQ(read(2, 200).lines.size(), 199u); }))
      << "the names and units of all rows in one statement";
}

TEST_F(P13bakt, StoresAllOrNothing) {
  SheetImport s = read(2, 41);
  reference::ImportOutcome done = store(s);
  EXPECT_TRUE(done.ok) << done.message.toStdString();
  EXPECT_EQ(stored(), 40u);
  EXPECT_TRUE(committed<schema::Pgor13b>("WHERE SIC_NUM = 1004").size() == 1) << "an unknown number is written";

  // Storing the same preview again makes all 40 lines clash with the records just written, and the
  // count must stay at 40.
  done = store(s);
  EXPECT_FALSE(done.ok);
  EXPECT_EQ(s.refused(), 40);
  EXPECT_TRUE(done.message.contains("Satır 2: 11 sicil nolu kişinin 01.01.2015 başlama tarihli kaydı mevcut"))
      << done.message.toStdString();
  EXPECT_EQ(stored(), 40u);
}

TEST_F(P13bakt, ADuplicateAnywhereWritesNone) {
  // Number and start date alone are set, which is enough for row 30 to count as a duplicate. The
  // other 39 lines are good and must still not be written, leaving just this record.
  schema::Pgor13b held;
  held.SIC_NUM = 1030;  // sheet row 30
  held.BAS_TAR = QDate(2015, 1, 1);
  ASSERT_EQ(t->add(held), 0);
  SheetImport s = read(2, 41);
  const reference::ImportOutcome done = store(s);
  EXPECT_FALSE(done.ok);
  EXPECT_EQ(s.refused(), 1);
  EXPECT_TRUE(done.message.contains("Satır 30: ")) << done.message.toStdString();
  EXPECT_EQ(stored(), 1u);

  SheetImport twice = read(2, 4);
  // Adds 13 and 1004 a second time, giving five lines. Neither is in the table, so the clash lies
  // within the preview, and one line of each pair is refused, not both.
  for (const auto& l : read(3, 4).lines) twice.lines.push_back(l);
  EXPECT_FALSE(store(twice).ok);
  EXPECT_EQ(twice.refused(), 2) << "the same person twice in the preview";
  EXPECT_EQ(stored(), 1u);
}

TEST_F(P13bakt, WithoutTheAddRightNothingIsWritten) {
  set_rights(assignments::import13b_rights_group, "1011");
  SheetImport s = read(2, 41);
  const reference::ImportOutcome done = store(s);
  EXPECT_FALSE(done.ok);
  EXPECT_EQ(done.message, "Kayıt ekleme hakkınız yok..");
  EXPECT_EQ(stored(), 0u);
}

TEST_F(P13bakt, HostileWorkbooksAreRefused) {
  const QString far = files_.filePath("uzak.xlsx"), bomb = files_.filePath("bomba.xlsx"),
                strings = files_.filePath("metin_no.xlsx");
  write_far_column_sheet(far);
  write_zip_bomb(bomb);
  write_bad_shared_string(strings);
  // Each file must fail with its own message, not just fail. The first yields no rows to import,
  // while the other two are refused during reading and name the file.
  const std::pair<QString, QString> cases[] = {
      {far, "Dosyada aktarılacak satır yok.."},
      {bomb, "Dosya açıldığında aşırı büyüyor (xl/worksheets/sheet1.xml), okunmadı: " + bomb},
      {strings, "Dosya okunamadı (B2 hücresi olmayan bir ortak metne (7) başvuruyor): " + strings},
  };
  for (const auto& [file, message] : cases) {
    const sheet::ReadResult r = assignments::open_13b_import_sheet(file);
    EXPECT_FALSE(r.ok()) << file.toStdString();
    EXPECT_EQ(r.message, message);
  }
}

TEST_F(P13bakt, TheWindowReadsAppendsAndRefusesADoubleRead) {
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { assignments::p13bakt(c); },
              [&](QDialog* d) {
                auto* list = child<ui::ListBox>(d, "LST");
                // The path is supplied before the press so that BEXCEL has a file to take.
                pick_file(path_);
                press(d, "BEXCEL");
                child<QSpinBox>(d, "BAS")->setValue(5);
                child<QSpinBox>(d, "BIT")->setValue(5);
                press(d, "BQUE");
                // Compares the whole list of prompts, so opening the workbook must have raised
                // none.
                EXPECT_EQ(prompts.texts(), QStringList{"Başlangıç sayısı >= bitiş sayısı olamaz.."});
                child<QSpinBox>(d, "BAS")->setValue(2);
                child<QSpinBox>(d, "BIT")->setValue(11);
                press(d, "BQUE");
                EXPECT_EQ(list->list()->size(), 10);
                press(d, "BQUE");
                EXPECT_EQ(list->list()->size(), 20) << "a second read appends";
                EXPECT_EQ(text_of(d, "SAY2"), "20");
                // Drops the range error, so the text checked next comes from the save.
                prompts.clear();
                press(d, "BVT");
                // Of the 20 lines, 10 repeat persons already in the list. The refusal leaves the
                // window open, and the first ten are not stored either.
                EXPECT_TRUE(prompts.last_text().startsWith("10 satır hatalı")) << prompts.last_text().toStdString();
                EXPECT_TRUE(d->isVisible());
              });
  EXPECT_EQ(stored(), 0u);
}

}  // namespace
