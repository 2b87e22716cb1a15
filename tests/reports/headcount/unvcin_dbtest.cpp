/*
 * Checks the report that counts men and women by title, from the database rows to the printed
 * pages. printed() reads the rows, lays them out and returns the text lines, leaving the number of
 * persons read in a shared field. The last test drives the window through two runs, page turning
 * and printing to a PDF.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QTemporaryDir>

#include "platform/report/page_view.h"
#include "reports/headcount/unvcin.h"
#include "tests/support/headcount_staff.h"
#include "tests/support/office.h"
#include "tests/support/page_lines.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Unvcin : public HeadcountStaff {
 protected:
  // Sets read as a side effect, so read may be compared only after this call, as the loop over the
  // cases does.
  QStringList printed() {
    int code = -1;
    const headcount::TitleSexList l = headcount::unvcin_rows(t.db(), &code);
    EXPECT_EQ(code, 0);
    read = l.read;
    return all_page_lines(headcount::unvcin_pages(l.rows));
  }
  qint64 read = 0;
};

const QStringList heading{"T.C.  VELMORA  ÜNİVERSİTESİ", "ÜNVANLARA GÖRE BAY - BAYAN SAYILARI",
                          "ÜNVAN ADI | SINIF | BAY | BAYAN"};

TEST_F(Unvcin, EveryTitleOfAGroupCodeWithTheTotals) {
  struct Case {
    const char* what;
    const char* change;  // a statement run on the fixture first, none when empty
    QStringList lines;
    qint64 read;
  };
  // The persons read exceed those in the totals by two: 3+2+2+1 = 8 against 10 in the first case,
  // 3+2 = 5 against 7 in the second. Without titles above 109 there is no academic total line.
  const Case cases[] = {
      {"the whole table, the groups from 3000 too; a sex code 3 and no identity row in KISI only", "",
       {"Profesör | ÖY | 1 | 1", "Doçent | ÖY | 1 | 0", "Öğretim Görevlisi | ÖY | 1 | 0",
        "Araştırma Görevlisi | ÖY | 0 | 1", "AKADEMİK TOPLAM | 3 | 2", "Uzman Hekim | SH | 0 | 1",
        "Eğitim Planlamacısı | ÖY | 0 | 0", "Şef | GİH | 1 | 0", "Sözleşmeli | SÖZ | 1 | 0", "İDARİ TOPLAM | 2 | 1"},
       10},
      {"no title above 109: the administrative total holds them all",
       "UPDATE funv SET XYZ_KOD = 0 WHERE UNV_KOD > 109",
       {"Profesör | ÖY | 1 | 1", "Doçent | ÖY | 1 | 0", "Öğretim Görevlisi | ÖY | 1 | 0",
        "Araştırma Görevlisi | ÖY | 0 | 1", "Eğitim Planlamacısı | ÖY | 0 | 0", "İDARİ TOPLAM | 3 | 2"},
       7},
  };
  for (const Case& c : cases) {
    // The cases share one database and a change stays in it, so the case without a change has to
    // come first.
    if (*c.change) ASSERT_EQ(t->exec(c.change), 0);
    EXPECT_EQ(printed(), heading + c.lines) << c.what;
    EXPECT_EQ(read, c.read) << c.what;
  }
}

TEST_F(Unvcin, CountsBeyondFourDigitsPrintWhole) {
  // The row is built by hand, so the width of the count column is tested without the database.
  const QStringList lines = all_page_lines(headcount::unvcin_pages({{101, 0, "ÖY", "Profesör", 12345, 7}}));
  EXPECT_EQ(lines.last(), "Profesör | ÖY | 12345 | 7");
}

TEST_F(Unvcin, TheWindowPagesRoundAndPrintsAsItCloses) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  // Titles enough for a second page: the heading stands on the first only.
  for (int i = 0; i < 50; ++i) titled(4000 + i, 0, "Ek Ünvan " + QString::number(i), "EK", 4000 + i);
  QTemporaryDir dir;
  SessionPrinter keep;
  const QString pdf = dir.filePath("unvcin.pdf");
  keep.to_pdf(pdf);
  bool left = false;
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, headcount::unvcin_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "ÜNVANLARA GÖRE BAY-BAYAN SAYISI ( 52 - unvcin )");
    EXPECT_EQ(text_of(d, "TOPSAY"), "0") << "an opening starts without pages";
    EXPECT_FALSE(opens_a_dialog([&] { key(d, Qt::Key_Y, Qt::ControlModifier); })) << "no printer key";
    // Appended pages would show as 4 in TOPSAY after the second run.
    for (int run = 0; run < 2; ++run) {
      EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { press(d, "BKABUL"); }));
      EXPECT_EQ(text_of(d, "KISI"), "10");
      EXPECT_EQ(text_of(d, "TOPSAY"), "2") << "a second run replaces the pages";
      EXPECT_EQ(text_of(d, "SAYFA"), "1");
    }
    const report::Pages& pages = child<report::PageView>(d, "")->pages();
    EXPECT_EQ(page_lines(pages, 0).mid(0, 3), heading);
    EXPECT_EQ(page_lines(pages, 0).size(), 3 + headcount::unvcin_rows_per_page);
    // The 50 added titles have no staff, so the total stays at 2 and 1.
    EXPECT_EQ(page_lines(pages, 1).last(), "İDARİ TOPLAM | 2 | 1");
    // Turning pages works on the pages already built and may send nothing.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] {
      press(d, "ONCESAYFA");
      EXPECT_EQ(text_of(d, "SAYFA"), "2") << "back from the first to the last";
      press(d, "SONRASAYFA");
      EXPECT_EQ(text_of(d, "SAYFA"), "1") << "on from the last to the first";
    }));
    screenshot(d, "unvcin.png");
    press(d, "YAZDIR");
    // Noted here, while the dialog can still be asked, and judged after the window has gone.
    left = !d->isVisible();
  });
  EXPECT_TRUE(left) << "printing ends the window";
  EXPECT_EQ(pdf_page_count(pdf), 2);
}

}  // namespace
