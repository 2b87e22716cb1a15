/*
 * Drives the cetvel1 and gen11z report windows against a small set of units and checks the pages
 * they build, the status texts, the paging and the printing. The usual path is to book counts,
 * open a window, pick a faculty, press BKABUL and read the texts back from the built page by
 * caption and position. Two tests do without a window and fill a CountMatrix straight from the
 * database, to check the page break and the number of statements. The expected row counts, breaks
 * and last cell rest on the six units of the fixture, so a change there shifts them.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>

#include "platform/report/page_view.h"
#include "reports/cadre/degree_screens.h"
#include "reports/cadre/campus_degree_tables.h"
#include "tests/support/captions.h"
#include "tests/support/cadre_records.h"
#include "tests/support/office.h"
#include "tests/support/page_texts.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class CampusDegreeTables : public CadreRecords {
 protected:
  void SetUp() override {
    // gtest calls only this override, so the base set-up has to be run by hand, and before the
    // units are added.
    CadreRecords::SetUp();
    // The three codes go from faculty to department to branch, and a zero means the unit stands
    // above that level. The tests count on the last number for the listing order: faculty 12 has 4
    // and faculty 120 has 3, so 12 closes the list although its code is lower.
    add_unit(1, 0, 0, "Fen Fakültesi", 2);
    add_unit(1, 1, 0, "Fizik Bölümü", 2);
    add_unit(1, 1, 1, "Katı Hal ABD", 2);
    add_unit(2, 0, 0, "Tıp Fakültesi", 1);
    // Codes 120 and 12 share their first two digits, so a code cut to two digits would bring up
    // the wrong faculty.
    add_unit(120, 0, 0, "Yüzyirmi Fakültesi", 3);
    add_unit(12, 0, 0, "Oniki Fakültesi", 4);
    // Closed departments are in the numbered table all the same.
    ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Fhiz::def()) + " SET AKT = 0 WHERE ANA_H = 1 AND ABD_H = 1"), 0);
    // Comes after the units are in place. A test that adds units and then opens a window calls it
    // again; those that fill a matrix directly do not need to.
    load_lists();
  }
  static std::vector<PageText> shown_page(QDialog* d) {
    auto* view = child<report::PageView>(d, "");
    // The view counts its pages from 1, page_texts from 0.
    return page_texts(view->pages(), view->page() - 1);
  }
  // The degree numbers of the heading, left to right.
  static std::vector<PageText> degree_numbers(const std::vector<PageText>& texts) {
    // Without the caption the result is empty, so callers check the size before they index into
    // it.
    const PageText* caption = find_text(texts, "DERECELER .............................. :");
    std::vector<PageText> out;
    if (!caption) return out;
    for (const PageText& t : texts) {
      bool number = false;
      t.text.toInt(&number);
      // A number belongs to the heading when it lies less than 40 units above or below the
      // caption; this keeps the counts further down the page out.
      if (number && std::abs(t.at.y() - caption->at.y()) < 40) out.push_back(t);
    }
    // Sorting by x makes the index the column position, whatever order the texts were drawn in.
    std::sort(out.begin(), out.end(), [](const PageText& a, const PageText& b) { return a.at.x() < b.at.x(); });
    return out;
  }
  ui::ScriptedPrompts prompts;
};

// Each window names its page numbers as its users know them, the count first.
TEST_F(CampusDegreeTables, ThePageNumbersStandBesideTheirCaptions) {
  struct Case {
    const char* what;
    std::function<void(frame::ScreenContext&)> open;
    const char *count, *number;
  };
  const Case cases[] = {{"cetvel1", [](frame::ScreenContext& c) { cadre::cetvel1(c); }, "Toplam Sayfa .. :", " Sayfa .... :"},
                        {"gen11z", [](frame::ScreenContext& c) { cadre::gen11z(c); }, "Sayfa  .. :", ""}};
  for (const Case& k : cases)
    with_screen(k.open, [&](QDialog* d) {
      EXPECT_EQ(caption_of(d, "TOPSAY"), k.count) << k.what;
      EXPECT_EQ(caption_of(d, "SAYFA"), k.number) << k.what;
    });
}

// Position 9 (title 104, degree 2) of the department's row, the row total, and the totals row.
TEST_F(CampusDegreeTables, Cetvel1CountsFreeAndBlockedOfTheUnitsOwnRow) {
  // The sixth and the last argument add up in the cell: 3 + 1 gives the 4 expected for the branch.
  add_book(book_row(1, 1, 1, 104, 2, 3, 0, 0, 0, 1));
  add_book(book_row(1, 1, 0, 101, 1, 2, 0, 0));
  add_book(book_row(2, 0, 0, 104, 2, 9, 0, 0));     // another faculty
  add_book(book_row(120, 0, 0, 102, 1, 5, 0, 0));
  with_screen([](frame::ScreenContext& c) { cadre::cetvel1(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "  1. SAYILI CETVEL ( 109 - cetvel1 )");
    pick_row(d, "ANA_ADI", 1);
    press(d, "BKABUL");
    const auto texts = shown_page(d);
    for (const char* s : {"T.C.  VELMORA  ÜNİVERSİTESİ", "1. SAYILI CETVEL", "AKADEMİK ÜNVANLAR............... :",
                          "DERECELER .............................. :", "ANA BİLİM DALI", "PROF.", "ARAŞTIRMA GÖREVLİSİ", "TOPLAM"})
      EXPECT_TRUE(find_text(texts, s)) << s;
    EXPECT_TRUE(find_text(texts, "Fen Fakültesi"));
    // The caption is printed but no number stands beside it: the counts of the department and the
    // branch are not rolled up into the faculty.
    EXPECT_EQ(row_texts(texts, "Fen Fakültesi"), QStringList{}) << "the faculty's own row holds nothing";
    EXPECT_EQ(row_texts(texts, "Fizik Bölümü"), (QStringList{"2", "2"}));
    const auto abd = texts_beside(texts, "Katı Hal ABD");
    // The two texts are the cell and the row total, equal because the branch has a single cell. A
    // failed ASSERT leaves only this lambda, which is enough to guard the indexing below.
    ASSERT_EQ(abd.size(), 2u);
    EXPECT_EQ(abd[0].text, "4");
    EXPECT_EQ(abd[1].text, "4");
    // The count stands under its degree: right of the 9th degree heading, left of the 10th.
    const auto degrees = degree_numbers(texts);
    ASSERT_EQ(degrees.size(), 31u);
    EXPECT_EQ(degrees[8].text, "2");
    EXPECT_GT(abd[0].at.x(), degrees[8].at.x());
    EXPECT_LT(abd[0].at.x(), degrees[9].at.x());
    // Column sums, then the grand total: 2 from title 101, 4 from title 104, together 6. The 9
    // booked on faculty 2 must not show up here.
    EXPECT_EQ(row_texts(texts, "TOPLAM (SERBEST + BLOKE)..:"), (QStringList{"2", "4", "6"}));
    EXPECT_EQ(text_of(d, "HIZ_ADI"), "SÜTUN TOPLAMI.....");
    EXPECT_EQ(text_of(d, "TOPSAY"), "1");
    screenshot(d, "cetvel1.png");

    // The same window is used again, so this also checks that a second BKABUL replaces the earlier
    // page.
    pick_row(d, "ANA_ADI", 120);
    press(d, "BKABUL");
    EXPECT_EQ(row_texts(shown_page(d), "Yüzyirmi Fakültesi"), (QStringList{"5", "5"})) << "a three-digit code is not cut";
    EXPECT_FALSE(find_text(shown_page(d), "Oniki Fakültesi"));
  });
}

TEST_F(CampusDegreeTables, Cetvel1RepeatsTheHeadingAfter32Rows) {
  struct Case {
    int units;  // rows of the faculty
    QString last_on_page_1, first_on_page_2;
  };
  // A page holds 32 unit rows. With 32 units the last one, Birim 31, fills page 1 and the totals
  // row moves to page 2 alone; with 33, Birim 32 opens page 2 and the totals follow it.
  const Case cases[] = {{32, "Birim 31", "TOPLAM (SERBEST + BLOKE)..:"}, {33, "Birim 31", "Birim 32"}};
  // Kept outside the loop because the units stay in the database between cases: the first case
  // adds 31, the second just one more.
  int added = 1;  // the faculty's own row
  add_unit(5, 0, 0, "Birim 0", 6);
  for (const Case& c : cases) {
    for (; added < c.units; ++added) add_unit(5, added, 0, "Birim " + QString::number(added), 6);
    load_lists();
    with_screen([](frame::ScreenContext& ctx) { cadre::cetvel1(ctx); }, [&](QDialog* d) {
      pick_row(d, "ANA_ADI", 5);
      press(d, "BKABUL");
      auto* view = child<report::PageView>(d, "");
      ASSERT_EQ(view->count(), 2) << c.units;
      const auto one = page_texts(view->pages(), 0), two = page_texts(view->pages(), 1);
      EXPECT_TRUE(find_text(one, c.last_on_page_1)) << c.units;
      EXPECT_FALSE(find_text(one, "TOPLAM (SERBEST + BLOKE)..:")) << c.units;
      EXPECT_TRUE(find_text(two, "1. SAYILI CETVEL")) << c.units << ": the heading again";
      EXPECT_TRUE(find_text(two, c.first_on_page_2)) << c.units;
      EXPECT_TRUE(find_text(two, "TOPLAM (SERBEST + BLOKE)..:")) << c.units;
      // Paging wraps round both ways.
      EXPECT_EQ(text_of(d, "SAYFA"), "1");
      // Going back from page 1 lands on the last page, and the next step forward wraps to page 1
      // again.
      press(d, "ONCESAYFA");
      EXPECT_EQ(text_of(d, "SAYFA"), "2");
      press(d, "SONRASAYFA");
      EXPECT_EQ(text_of(d, "SAYFA"), "1");
      press(d, "SONRASAYFA");
      press(d, "SONRASAYFA");
      EXPECT_EQ(text_of(d, "SAYFA"), "1") << "next on the last page";
    });
  }
}

TEST_F(CampusDegreeTables, Gen11zModes) {
  // The seventh argument is the filled count, the eighth the empty one. For faculty 1 with its
  // sub-units, title 101 degree 1 gives 1 + 2 = 3 filled and 0 + 1 = 1 empty, and title 107 degree
  // 6 gives 4 empty. The row therefore reads 3, 1, 4 and ends with its totals 3 and 5; cells with
  // a zero stay blank.
  add_book(book_row(1, 0, 0, 101, 1, 0, 1, 0));
  add_book(book_row(1, 1, 0, 101, 1, 0, 2, 1));
  add_book(book_row(1, 1, 1, 107, 6, 0, 0, 4));
  add_book(book_row(2, 0, 0, 102, 3, 0, 7, 0));
  add_book(book_row(2, 0, 0, 108, 1, 0, 9, 9));  // no degree position
  struct Case {
    const char* what;
    const char* mode;
    int faculty;
    std::vector<std::pair<QString, QStringList>> rows;  // texts beside each caption
  };
  const Case cases[] = {
      {"main units with their sub-units", "PIPI_1", 0,
       {{"Tıp Fakültesi", {"7", "7"}},
        {"Fen Fakültesi", {"3", "1", "4", "3", "5"}},
        {"TOPLAM ( DOLU ) ..... : ", {"3", "7", "10"}},
        {"TOPLAM ( BOS  ) ..... : ", {"1", "4", "5"}}}},
      {"one faculty, own rows", "PIPI_2", 1,
       {{"Fen Fakültesi", {"1", "1"}}, {"Fizik Bölümü", {"2", "1", "2", "1"}}, {"Katı Hal ABD", {"4", "4"}}}},
      {"no faculty: the totals rows alone", "PIPI_2", 0,
       {{"TOPLAM ( DOLU ) ..... : ", {}}, {"TOPLAM ( BOS  ) ..... : ", {}}}},
  };
  with_screen([](frame::ScreenContext& c) { cadre::gen11z(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "          AKADEMİK PERSONELİN DERECELİ  D - B DAĞILIMI (GEN11)");
    EXPECT_EQ(child<QPushButton>(d, "BKABUL")->text(), "Kabül");
    for (const Case& c : cases) {
      press(d, c.mode);
      // The faculty is picked after the mode and before BKABUL; 0 stands for no faculty.
      pick_row(d, "ANA", c.faculty);
      press(d, "BKABUL");
      const auto texts = shown_page(d);
      for (const auto& [caption, cells] : c.rows) {
        EXPECT_TRUE(find_text(texts, caption)) << c.what << ": " << caption.toStdString();
        EXPECT_EQ(row_texts(texts, caption), cells) << c.what << ": " << caption.toStdString();
      }
      // Faculty 2 may appear in the first case only. The third also has faculty 0, but just two
      // expected rows, and the size test tells them apart.
      EXPECT_EQ(find_text(texts, "Tıp Fakültesi") != nullptr, c.faculty == 0 && c.rows.size() > 2) << c.what;
    }
    // This is still the page of the last case, so the headings are checked on a report without
    // unit rows.
    const auto texts = shown_page(d);
    for (const char* s : {"AKADEMİK PERSONELİN ÜNİVERSİTEDEKİ DOLU BOŞ SAYILARI", "AKADEMIK ÜNVANLAR............... :", "PROF", "TOP",
                          "D  B", "D     B"})
      EXPECT_TRUE(find_text(texts, s)) << s;
    press(d, "PIPI_3");
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "DURUM"), "Oniki Fakültesi--UZMAN--6") << "unit--title--degree of the last cell";
    screenshot(d, "gen11z.png");
  });
}

TEST_F(CampusDegreeTables, Gen11zBreaksEvery30Rows) {
  // Order numbers 11 to 40 put the new units behind the four main ones, giving 34 rows. Page 1
  // takes 30 of them, 4 + 26, so Bölüm 27 is the first on page 2.
  for (int i = 1; i <= 30; ++i) add_unit(30 + i, 0, 0, "Bölüm " + QString::number(i), 10 + i);
  cadre::CountMatrix m(cadre::gen11z_shape());
  cadre::gen11z_matrix(t.db(), 1, 0, m);
  ASSERT_EQ(m.unit_rows(), 34);
  const report::Pages pages = cadre::gen11z_pages(m);
  ASSERT_EQ(pages.count(), 2);
  const auto one = page_texts(pages, 0), two = page_texts(pages, 1);
  EXPECT_TRUE(find_text(one, "Bölüm 26"));  // the 30th row after the four main units of the fixture
  EXPECT_FALSE(find_text(one, "Bölüm 27"));
  EXPECT_TRUE(find_text(two, "Bölüm 27"));
  EXPECT_TRUE(find_text(two, "D  B")) << "the heading again";
  EXPECT_TRUE(find_text(two, "TOPLAM ( BOS  ) ..... : "));
}

TEST_F(CampusDegreeTables, PrintedOnTheChosenPrinterAndLeft) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  add_book(book_row(1, 1, 1, 104, 2, 3, 0, 0, 0, 1));
  QTemporaryDir dir;
  // Declared after the directory, so it is destroyed first, while the directory still exists.
  SessionPrinter keep;
  keep.to_pdf(dir.filePath("cetvel1.pdf"));
  bool left = false;
  with_screen([](frame::ScreenContext& c) { cadre::cetvel1(c); }, [&](QDialog* d) {
    EXPECT_EQ(printer_choice_title(child(d, "ANA_ADI")), "Yazıcı Seçimi ( Kabul tuşundan önce yapılmalıdır..)");
    pick_row(d, "ANA_ADI", 1);
    press(d, "BKABUL");
    press(d, "YAZDIR");
    // Read inside the lambda, while the dialog can still be reached; printing is expected to close
    // the window.
    left = !d->isVisible();
  });
  EXPECT_TRUE(left);
  ASSERT_EQ(pdf_page_count(dir.filePath("cetvel1.pdf")), 1);
  const QSizeF points = pdf_page_points(dir.filePath("cetvel1.pdf"));
  // PDF sizes are in points, 72 to the inch: 15 by 11 inches is 1080 by 792, with 2 points of
  // slack for rounding.
  EXPECT_NEAR(points.width(), 15 * 72, 2);
  EXPECT_NEAR(points.height(), 11 * 72, 2);
  EXPECT_TRUE(pdf_page_text(dir.filePath("cetvel1.pdf"), 1).contains("Katı Hal ABD"));

  // The output is redirected before the window opens, so an unwanted print would leave a file at
  // this path.
  keep.to_pdf(dir.filePath("gen11z.pdf"));
  with_screen([](frame::ScreenContext& c) { cadre::gen11z(c); }, [&](QDialog* d) {
    press(d, "BKABUL");
    press(d, "BIPTAL");
  });
  EXPECT_FALSE(QFile::exists(dir.filePath("gen11z.pdf"))) << "leaving prints nothing";
}

TEST_F(CampusDegreeTables, SameStatementsForFewAndManyUnits) {
  add_book(book_row(1, 1, 1, 104, 2, 3, 0, 0, 0, 1));
  cadre::CountMatrix numbered(cadre::cetvel1_shape()), filled(cadre::gen11z_shape());
  auto all = [&] {
    cadre::cetvel1_matrix(t.db(), 1, numbered);
    for (int mode = 1; mode <= 3; ++mode) cadre::gen11z_matrix(t.db(), mode, 1, filled);
  };
  // Measured on the fixture alone. The same calls may not send more statements once 400 units and
  // bookings are added, which rules out a query per unit.
  const qint64 few = statements_of(t.db(), all);
  for (int i = 0; i < 400; ++i) {
    add_unit(1, 10 + i, i % 3, "Bölüm " + QString::number(i), 2);
    add_book(book_row(1, 10 + i, i % 3, 101 + i % 7, 1 + i % 7, 1, 1, 1));
  }
  EXPECT_TRUE(sends_at_most(t.db(), few, all));
  // Mode 3 ran last, so its rows are the ones left in the matrix: 6 from the fixture and 400 new.
  // Faculty 1 was passed, yet the units of the other faculties are counted too.
  EXPECT_EQ(filled.unit_rows(), 406);
}

}  // namespace
