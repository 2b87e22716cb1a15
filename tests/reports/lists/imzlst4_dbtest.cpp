// The signature list over a small faculty, on both engines: who is listed and
// with which form of address, the surname initial, the order, the statement
// budget; the pages read back (ranges, ten a page, photos) and the window.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "person/person_list_frame.h"
#include "platform/report/page_view.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/printer.h"
#include "reports/lists/imzlst4.h"
#include "tests/support/office.h"
#include "tests/support/page_lines.h"
#include "tests/support/person_records.h"
#include "tests/support/photos.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

// Tests the signature list in three layers: the rows read from the database, the pages made from
// rows, and the window that joins the two. The fixture adds only the units; a test adds its people
// through member() or faculty() and then has load_lists() called before it reads rows. The page
// tests mostly do without the database and use rows made by numbered(), so that page breaks can be
// checked for any length of list.
class Imzlst4 : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_unit(5, 0, 0, "Fen Fakültesi", 1, 1);
    add_unit(5, 1, 0, "Fizik Bölümü", 2, 1);
    add_unit(5, 1, 2, "Katıhal", 3, 1);
  }
  // Working in 5/1/2 under `title`; each study a code graduated in a year, in that order.
  void member(qint64 sic, int title, const QString& surname, std::vector<std::pair<int, int>> studies = {},
              bool identity = true, int cal_kod = 1) {
    // Without identity the person has only a cadre row. Such a person is still expected in the
    // list, with "?" for a name.
    if (identity) add_person(sic, QString::number(30000000000 + sic), "Ad" + QString::number(sic), surname);
    schema::Fpkad c;
    c.SIC_NUM = sic;
    // With a code other than 1 the person counts as not working: 43 has title 101 but code 2 and
    // must not be listed.
    c.CAL_KOD = cal_kod;
    c.KAD_ANA = 5;
    c.KAD_ALT = 1;
    c.KAD_ABD = 2;
    c.KAD_UNV = title;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
    // The studies are stored in the order given, not by year. 38 has 2015 before 2005, so the last
    // education has to be found by date and not by position.
    for (const auto& [code, year] : studies) add_education(sic, "Okul", "Fak", "Bölüm", QDate(year, 6, 30), code);
  }
  // One person for each rule. 31 to 34, 37 to 39 and 44 are to be listed. 35 and 36 drop out
  // because their last education is 11 or 13 under title 103, 40 to 42 because of their titles,
  // and 43 because of the working code. A person added here also changes the expected lists in the
  // tests of the rows and of the initials.
  void faculty() {
    member(31, 101, "ŞAHİN", {{12, 2000}, {15, 2010}});
    member(32, 101, "SARI", {{15, 2010}});
    member(33, 102, "IŞIK");
    member(34, 103, "İNCE", {{14, 2001}, {15, 2009}});
    member(35, 103, "ÖZ", {{15, 2001}, {11, 2009}});
    member(36, 103, "UÇAR", {{13, 2009}});
    member(37, 103, "ÇELİK", {{15, 2001}, {17, 2012}});
    member(38, 103, "CAN", {{17, 2015}, {12, 2005}});
    member(39, 103, "DEMİR", {{15, 2001}, {12, 2011}});
    member(40, 104, "AKSU");
    member(41, 106, "AKSOY");
    member(42, 107, "AKAR");
    member(43, 101, "AKIN", {}, true, 2);
    member(44, 101, "", {}, false);
    load_lists();
  }
  std::vector<Lst4Row> rows(const QString& initial = {}) {
    return imzlst4_rows(t.db(), state.code_lists.get(), initial);
  }
};

TEST_F(Imzlst4, WhoIsListedWithWhichFormOfAddress) {
  faculty();
  const std::vector<Lst4Row> all = rows();
  struct Want {
    qint64 sic;
    const char* prefix;
    int egi;
    const char* name;
  };
  // Surname order, Turkish: the person without identity ("?", no surname) first.
  const Want want[] = {{44, "Prof.Dr.", 0, "?"},
                       {38, "Yrd.Doç.", 17, "Ad38 CAN"},
                       {37, "Doç.Dr.", 17, "Ad37 ÇELİK"},
                       {39, "Yrd.Doç.", 12, "Ad39 DEMİR"},
                       {33, "Doç.Dr.", 0, "Ad33 IŞIK"},
                       {34, "Yrd.Doç.Dr.", 15, "Ad34 İNCE"},
                       {32, "Prof.Dr.", 0, "Ad32 SARI"},
                       {31, "Prof.", 0, "Ad31 ŞAHİN"}};
  // Has to stop the test on a mismatch, since the loop indexes want by the size of all.
  ASSERT_EQ(all.size(), std::size(want));
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].SIC_NUM, want[i].sic) << i;
    // Numbers run from 1 in the final order, so they are given after sorting by surname.
    EXPECT_EQ(all[i].NUM, int(i) + 1);
    EXPECT_EQ(all[i].UNV_ADI, want[i].prefix) << want[i].sic;
    // The last education is filled in for title 103 only: 31 has studies up to code 15 and still
    // shows 0, though his code 12 does turn "Prof.Dr." into "Prof.".
    EXPECT_EQ(all[i].EGI, want[i].egi) << want[i].sic;
    EXPECT_EQ(all[i].AD_SOY, want[i].name) << want[i].sic;
    EXPECT_EQ(all[i].FAK_ADI, "Fen Fakültesi");
    EXPECT_EQ(all[i].BOL_ADI, "Fizik Bölümü");
    EXPECT_EQ(all[i].ABD_ADI, "Katıhal");
  }
}

// Checks the two rules on their own, with no database. Code 12 takes the "Dr." away, and under
// title 103 a last education of 17 gives "Doç.Dr." unless code 12 is there too, which leads back
// to "Yrd.Doç.".
TEST(Imzlst4Prefix, TitleLastEducationAndCodeTwelve) {
  struct Case {
    int title, last;
    bool code12, listed;
    const char* prefix;
  };
  const Case cases[] = {{101, 0, false, true, "Prof.Dr."},   {101, 15, true, true, "Prof."},
                        {102, 14, false, true, "Doç.Dr."},   {102, 0, true, true, "Doç."},
                        {103, 12, true, true, "Yrd.Doç."},   {103, 15, false, true, "Yrd.Doç.Dr."},
                        {103, 17, false, true, "Doç.Dr."},   {103, 17, true, true, "Yrd.Doç."},
                        {103, 11, false, false, ""},         {103, 13, true, false, ""},
                        {104, 15, false, false, ""},         {107, 15, false, false, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(imzlst4_listed(c.title, c.last), c.listed) << c.title << "/" << c.last;
    // The prefix is asked for only when the person is listed; the empty prefixes in the table are
    // fillers.
    if (c.listed) EXPECT_EQ(imzlst4_prefix(c.title, c.last, c.code12), c.prefix) << c.title << "/" << c.last;
  }
}

TEST_F(Imzlst4, TheSurnameInitialInTurkishCapitals) {
  faculty();
  struct Case {
    const char* initial;
    std::vector<qint64> listed;
  };
  // Turkish has two pairs of i: "i" goes with "İ" and finds İNCE, "ı" goes with "I" and finds
  // IŞIK. Letters with a mark are letters of their own, so "s" does not find ŞAHİN, nor "c" ÇELİK.
  // A blank means no filter and gives the whole list in its usual order.
  const Case cases[] = {{"ş", {31}}, {"Ş", {31}}, {"s", {32}}, {"I", {33}}, {"ı", {33}},
                        {"i", {34}}, {"İ", {34}}, {"c", {38}}, {"x", {}},   {" ", {44, 38, 37, 39, 33, 34, 32, 31}}};
  for (const Case& c : cases) {
    std::vector<qint64> got;
    for (const Lst4Row& r : rows(c.initial)) got.push_back(r.SIC_NUM);
    EXPECT_EQ(got, c.listed) << c.initial;
  }
}

TEST_F(Imzlst4, TheFillSendsOneStatement) {
  faculty();
  // An uncounted first run, so that the next one measures the fill alone.
  rows();
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { rows(); }));
}

// Rows as the fill would give them, but made in memory. The registry numbers start at 501.
std::vector<Lst4Row> numbered(int n) {
  std::vector<Lst4Row> out;
  for (int i = 1; i <= n; ++i) {
    Lst4Row r;
    r.NUM = i;
    r.SIC_NUM = 500 + i;
    r.UNV_ADI = "Prof.Dr.";
    r.AD_SOY = QStringLiteral("Kişi%1 SOYAD").arg(i);
    r.FAK_ADI = "Fen";
    r.BOL_ADI = "Fizik";
    r.ABD_ADI = "Katıhal";
    out.push_back(r);
  }
  return out;
}

// The row numbers each page shows, page by page.
std::vector<std::vector<int>> numbers_on_pages(const report::Pages& pages, int listed) {
  std::vector<std::vector<int>> out;
  for (int p = 0; p < pages.count(); ++p) {
    const QString text = page_lines(pages, p).join("\n");
    std::vector<int> on;
    // The surname after the number closes it off: "Kişi1 SOYAD" is not found inside "Kişi11
    // SOYAD", as a bare "Kişi1" would be.
    for (int i = 1; i <= listed; ++i)
      if (text.contains(QStringLiteral("Prof.Dr. Kişi%1 SOYAD").arg(i))) on.push_back(i);
    out.push_back(on);
  }
  return out;
}

// Both ends are included, so span(5, 14) has ten numbers, one full page.
std::vector<int> span(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

TEST(Imzlst4Pages, TenAPageNoPageWithoutAPersonAndTheRangeClamped) {
  struct Case {
    int listed, from, to;
    std::vector<std::vector<int>> pages;
  };
  // Ten people fill one page with no empty one after it, and 5 to 15 is eleven people, so the last
  // goes to a second page. 0 to 40 is cut to 1 to 21. A range turned round, 9 to 3, still gives
  // one page, with nobody on it but with the heading and "IMZA".
  const Case cases[] = {{10, 1, 10, {span(1, 10)}},
                        {11, 1, 11, {span(1, 10), {11}}},
                        {21, 5, 15, {span(5, 14), {15}}},
                        {21, 0, 40, {span(1, 10), span(11, 20), {21}}},
                        {21, 9, 3, {{}}}};
  for (const Case& c : cases) {
    const report::Pages pages = imzlst4_pages(numbered(c.listed), c.from, c.to);
    EXPECT_EQ(numbers_on_pages(pages, c.listed), c.pages) << c.listed << " " << c.from << "-" << c.to;
    for (int p = 0; p < pages.count(); ++p) {
      const QStringList lines = page_lines(pages, p);
      EXPECT_TRUE(lines.contains("T.C.  VELMORA  ÜNİVERSİTESİ ÖĞRETİM ÜYELERİ YOKLAMA LİSTESİ")) << p;
      EXPECT_TRUE(lines.join("\n").contains("IMZA")) << p;
    }
  }
  const QString first = page_lines(imzlst4_pages(numbered(1), 1, 1), 0).join("\n");
  EXPECT_TRUE(first.contains("Fizik  Katıhal  ABD")) << first.toStdString();
  EXPECT_TRUE(first.contains("Fen")) << first.toStdString();
}

TEST_F(Imzlst4, APhotoIsDrawnAndAMissingOneLeavesItsPlaceEmpty) {
  std::vector<Lst4Row> two = numbered(2);
  ASSERT_TRUE(save_photo(two[0].SIC_NUM, Qt::darkBlue));
  const report::Pages pages = imzlst4_pages(two, 1, 2);
  // At this size an A4 page has about 100 pixels to the inch, and the points below are counted in
  // these pixels. Another size or a moved photo needs new points.
  const QImage page = report::page_image(pages, 0, QSize(827, 1170));
  // The photo's middle, in the first and the second detail band.
  const QColor drawn = page.pixelColor(122, 179), missing = page.pixelColor(122, 179 + 99);
  // Qt::darkBlue is 0, 0, 128. The limits leave room for small shifts of colour, while white paper
  // would fail on red.
  EXPECT_LT(drawn.red(), 60);
  EXPECT_GT(drawn.blue(), 80);
  EXPECT_EQ(missing, QColor(Qt::white));
}

TEST_F(Imzlst4, WindowFillsPagesAndPrints) {
  // The numbers in the surnames are padded to two digits, because SOY2 would sort after SOY10.
  // This way the surname order is also the registry order, 101 to 121.
  for (int i = 1; i <= 21; ++i) member(100 + i, 101, QStringLiteral("SOY%1").arg(i, 2, 10, QChar('0')));
  load_lists();
  QTemporaryDir out;
  SessionPrinter keep;
  with_screen([](frame::ScreenContext& c) { imzlst4(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), QString(37, ' ') + "YOKLAMA LISTESI ( 51 - imzlst4 )");
    EXPECT_EQ(text_of(d, "SAYFACHR"), "0 - 0");
    EXPECT_EQ(printer_choice_title(d), ui::printer_choice_caption);
    // Set before BYAZ is pressed, so that the print goes to a file the test can look at.
    keep.to_pdf(out.filePath("imzlst4.pdf"));
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BBUL2"); }));
    auto* list = child<ui::ListBox>(d, "LST");
    ASSERT_EQ(list->list()->size(), 21);
    EXPECT_EQ(child<QPushButton>(d, "BBUL2")->text(), "21");
    // The fill also sets the page range to the whole list, here 1 to 21.
    EXPECT_EQ(child<QSpinBox>(d, "NUM1")->value(), 1);
    EXPECT_EQ(child<QSpinBox>(d, "NUM2")->value(), 21);
    child<QSpinBox>(d, "NUM1")->setValue(5);
    child<QSpinBox>(d, "NUM2")->setValue(15);
    // The pages come from the rows already in the window, so no statement is allowed. 5 to 15 is
    // eleven people and makes two pages; the label shows the page count first, then the current
    // page.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BDOKUM"); }));
    EXPECT_EQ(text_of(d, "SAYFACHR"), "2 - 1");
    press(d, "ONCESAYFA");
    EXPECT_EQ(text_of(d, "SAYFACHR"), "2 - 2") << "back from the first page to the last";
    press(d, "SONRASAYFA");
    EXPECT_EQ(text_of(d, "SAYFACHR"), "2 - 1") << "on from the last page to the first";
    expect_fits_screen(d);
    screenshot(d, "imzlst4.png");
    press(d, "BYAZ");
    // The pages can be counted only where poppler is at hand; elsewhere the test is content that
    // the file exists.
    if (have_poppler()) EXPECT_EQ(pdf_page_count(out.filePath("imzlst4.pdf")), 2);
    else EXPECT_TRUE(QFile::exists(out.filePath("imzlst4.pdf")));

    // "SICIL" orders by the form of address, "NUM" by registry number.
    click_header(list->header(), 0);
    EXPECT_EQ(list->list()->display_text(0, 1).trimmed(), "101");
  });
}

}  // namespace
