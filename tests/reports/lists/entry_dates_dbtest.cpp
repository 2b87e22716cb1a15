// The starters' printed list (`gorbas`) and the four key dates by main unit
// (`gen25`) over a small university, on both engines: the periods, ranges and
// orders as tables of cases, the pages read back, the paper, the paging
// round both ends and the window's real buttons.
#include <gtest/gtest.h>

#include <QDateEdit>

#include "platform/report/page_view.h"
#include "platform/text/pictures.h"
#include "reports/lists/gen25.h"
#include "reports/lists/gorbas.h"
#include "tests/support/office.h"
#include "tests/support/page_lines.h"
#include "tests/support/person_records.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

// Two units are main ones (3 and 5), while Anatomi hangs under 3 as 3/1/2, so a person can sit on
// a main unit or below it. Title 301 lies just past the 101 to 300 range the gen25 cases ask for.
class EntryDates : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(101, "Profesör");
    add_title(250, "Memur");
    add_title(301, "İşçi");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(3, 1, 2, "Anatomi", 1, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 2, 1);
  }
  // Cadre and duty place differ on purpose: cadre unit 3 with the given title, duty unit 5 with
  // title 250, so a list that reads the wrong pair shows another unit or title. `change` runs
  // last, just before the insert, and can override whatever was set here, `UNI_TAR` included. A
  // failed ASSERT leaves this helper only, not the calling test.
  void staff(qint64 sic, const QDate& entered, int title = 101, const std::function<void(schema::Fpkad&)>& change = {}) {
    add_person(sic, QString::number(10000000000 + sic), "Kişi", "NO" + QString::number(sic));
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.KAD_ANA = 3;
    c.KAD_UNV = title;
    c.GOR_ANA = 5;
    c.GOR_UNV = 250;
    c.UNI_TAR = entered;
    if (change) change(c);
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  const frame::CodeLists* lists() const { return state.code_lists.get(); }
  // Keeps the rows in the order they came, so one comparison with a case's `listed` checks both
  // who was selected and how they were sorted.
  template <class Row>
  static std::vector<qint64> numbers_of(const std::vector<Row>& rows) {
    std::vector<qint64> out;
    for (const Row& r : rows) out.push_back(r.SIC_NUM);
    return out;
  }
};

// An empty second date is counted from the first one, not from today: 1 January 2020 plus 15000
// days is 25 January 2061. With both empty the count starts at 28 December 1800 and ends on 22
// January 1842, before any real entry date used in these tests.
TEST(GorbasPeriod, EmptyDatesStandForDayZeroAndFifteenThousandDaysOn) {
  struct Case {
    QDate first, second, from, to;
  };
  const Case cases[] = {
      {{}, {}, QDate(1800, 12, 28), QDate(1800, 12, 28).addDays(15000)},
      {QDate(2020, 1, 1), {}, QDate(2020, 1, 1), QDate(2020, 1, 1).addDays(15000)},
      {QDate(2020, 1, 1), QDate(2020, 2, 1), QDate(2020, 1, 1), QDate(2020, 2, 1)},
  };
  for (const Case& c : cases) {
    GorbasChoice ch;
    ch.tar1 = c.first;
    ch.tar2 = c.second;
    EXPECT_EQ(gorbas_period(ch), std::make_pair(c.from, c.to)) << c.first.toString().toStdString();
  }
  EXPECT_EQ(QDate(1800, 12, 28).addDays(15000).year(), 1842) << "both empty reach into 1842 only";
}

// Persons 14 and 12 stand exactly on the two bounds of 2020, and 11 one day before the first.
// Person 15 has a date inside the year but title 301, and is expected in none of the cases, so the
// title alone keeps the row out.
TEST_F(EntryDates, GorbasByPeriodTitlesAndOrder) {
  staff(14, QDate(2020, 1, 1), 250, [](schema::Fpkad& c) { c.KAD_ANA = 5; });
  staff(12, QDate(2020, 12, 31), 101);
  staff(13, QDate(2020, 6, 1), 101, [](schema::Fpkad& c) { c.KAD_ANA = 5; });
  staff(11, QDate(2019, 12, 31), 101);
  staff(15, QDate(2020, 6, 2), 301);
  staff(16, {}, 101);
  load_lists();
  struct Case {
    const char* what;
    QDate first, second;
    int order;
    std::vector<qint64> listed;
  };
  // By title, 12 and 13 (101) come before 14 (250); by unit, 12 (unit 3) comes before 13 and 14
  // (unit 5). Only the date order turns the sequence round, since 14 started on 1 January, 13 on 1
  // June and 12 on 31 December. In the last case 16 is listed because its empty entry date falls
  // inside the period that begins at day zero.
  const Case cases[] = {
      {"by date, both bounds in", QDate(2020, 1, 1), QDate(2020, 12, 31), 1, {14, 13, 12}},
      {"by registry number", QDate(2020, 1, 1), QDate(2020, 12, 31), 2, {12, 13, 14}},
      {"by title", QDate(2020, 1, 1), QDate(2020, 12, 31), 3, {12, 13, 14}},
      {"by unit", QDate(2020, 1, 1), QDate(2020, 12, 31), 4, {12, 13, 14}},
      {"an empty second date runs 15000 days on", QDate(2019, 12, 31), {}, 2, {11, 12, 13, 14}},
      {"both empty: the empty entry and nothing after 1842", {}, {}, 2, {16}},
  };
  for (const Case& c : cases) {
    GorbasChoice ch;
    ch.tar1 = c.first;
    ch.tar2 = c.second;
    ch.order = c.order;
    EXPECT_EQ(numbers_of(gorbas_rows(t.db(), lists(), ch)), c.listed) << c.what;
  }
  GorbasChoice ch;
  ch.tar1 = QDate(2020, 1, 1);
  // This read runs outside the count, so the limit of one statement applies to a repeated read
  // with the lists already loaded.
  gorbas_rows(t.db(), lists(), ch);
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { gorbas_rows(t.db(), lists(), ch); }));
}

TEST_F(EntryDates, GorbasPagesOnContinuousPaperWrapBothWaysAndPrint) {
  // Entry dates rise with the registry numbers, from 10 April 2020 for 100 to 26 October 2020 for
  // 299. Ordering by date or by number therefore gives the same sequence, and the first and last
  // printed lines can be foretold.
  for (qint64 sic = 100; sic < 300; ++sic) staff(sic, QDate(2020, 1, 1).addDays(int(sic)));
  load_lists();
  QTemporaryDir out;
  SessionPrinter keep;
  keep.to_pdf(out.filePath("gorbas.pdf"));
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, gorbas_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "GÖREVE BAŞLIYANLAR ( 82 - gorbas ))");
    // QDateEdit has no null date: it shows the special value text while it stands on its minimum
    // date, and an empty text would turn that feature off. A single blank at the minimum is thus
    // how an empty field looks.
    EXPECT_EQ(child<QDateEdit>(d, "TAR1")->specialValueText(), " ");
    EXPECT_EQ(child<QDateEdit>(d, "TAR1")->date(), child<QDateEdit>(d, "TAR1")->minimumDate()) << "empty";
    child<QDateEdit>(d, "TAR1")->setDate(QDate(2020, 1, 1));
    press(d, "SECO_2");
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BKABUL"); }));
    EXPECT_EQ(text_of(d, "KISI"), "200");
    const report::Pages& pages = child<report::PageView>(d, "")->pages();
    const QSizeF paper = pages.setup.paper.size(QPageSize::Millimeter);
    // 279.4 by 381 mm is 11 by 15 inches. The tolerance of 0.2 mm allows for the rounding between
    // page units.
    EXPECT_NEAR(paper.width(), 279.4, 0.2);
    EXPECT_NEAR(paper.height(), 381, 0.2);
    // The page count is taken from the view itself and then compared with the TOPSAY field, the
    // wrap below and the PDF, so the test doesn't depend on how many rows fit a page. Two pages
    // are the least with which paging shows anything.
    const int total = pages.count();
    ASSERT_GE(total, 2);
    EXPECT_EQ(text_of(d, "TOPSAY"), QString::number(total));
    const QStringList first = page_lines(pages, 0);
    EXPECT_EQ(first.mid(0, 4), (QStringList{"T.C.  VELMORA  ÜNİVERSİTESİ", "GÖREVE BAŞLAYANLARIN LİSTESİ",
                                           text::day_month_year(QDate::currentDate()),
                                           "NUM | ADI - SOYADI | ÜNVANI | ÇALIŞTIĞI BİRİM | TARİH"}));
    EXPECT_EQ(first[4], "100 | Kişi NO100 | Profesör | Tıp Fakültesi | " + text::day_month_year(QDate(2020, 1, 1).addDays(100)));
    EXPECT_TRUE(all_page_lines(pages).last().startsWith("299 | Kişi NO299"));
    screenshot(d, "gorbas.png");

    EXPECT_EQ(text_of(d, "SAYFA"), "1");
    press(d, "ONCESAYFA");
    EXPECT_EQ(text_of(d, "SAYFA"), QString::number(total)) << "before the first, the last";
    press(d, "SONRASAYFA");
    EXPECT_EQ(text_of(d, "SAYFA"), "1") << "after the last, the first";
    press(d, "SONRASAYFA");
    EXPECT_EQ(text_of(d, "SAYFA"), "2");
    press(d, "YAZDIR");
    EXPECT_TRUE(d->isVisible()) << "printing leaves the window open";
    if (have_poppler()) EXPECT_EQ(pdf_page_count(out.filePath("gorbas.pdf")), total);
  });
}

TEST_F(EntryDates, Gen25ChoicesSelectAndOrderButPrintTheCadrePlace) {
  // Four different dates, set in the order in which the sheet prints them, so two swapped columns
  // would show. As `staff` calls this after its own assignments, `UNI_TAR` here replaces the empty
  // entry date passed in.
  auto dates = [](schema::Fpkad& c) {
    c.MEM_TAR = QDate(1990, 1, 2);
    c.UNI_TAR = QDate(1995, 3, 4);
    c.KAD_TAR = QDate(2000, 5, 6);
    c.UNV_TAR = QDate(2005, 7, 8);
  };
  staff(21, {}, 250, [&](schema::Fpkad& c) {
    dates(c);
    c.KAD_ALT = 1;
    c.KAD_ABD = 2;
  });
  // The reverse of 33: cadre unit 5 but duty unit 3, with title 101 in both. Choosing unit 3 and
  // title 101 by duty place must find 12 alone, while by cadre place it would find 33.
  staff(12, {}, 101, [](schema::Fpkad& c) { c.KAD_ANA = 5; c.GOR_ANA = 3; c.GOR_UNV = 101; });
  staff(33, {}, 101);
  staff(44, {}, 101, [](schema::Fpkad& c) { c.KAD_ANA = 9; c.GOR_ANA = 9; });  // outside the units
  load_lists();
  struct Case {
    int secim;
    int fak1, fak2, unv1, unv2;
    std::vector<qint64> listed;
  };
  // Choice 1 goes by cadre unit: 33 (3/0/0), 21 (3/1/2), 12 (5). Choice 2 puts the titles first:
  // 33 and 12 with 101, then 21 with 250. Choice 4 goes by registry number. Choice 3 tests the
  // duty unit and title, yet still sorts by cadre unit.
  const Case cases[] = {
      {1, 3, 5, 101, 300, {33, 21, 12}},
      {2, 3, 5, 101, 300, {33, 12, 21}},
      {3, 3, 3, 101, 101, {12}},  // by the duty place
      {3, 3, 5, 250, 250, {33, 21}},
      {4, 3, 5, 101, 300, {12, 21, 33}},
  };
  for (const Case& c : cases) {
    // The choice is filled by position, with both ranges first and `secim` last, unlike the case
    // rows, which begin with it.
    Gen25Choice ch{c.fak1, c.fak2, c.unv1, c.unv2, c.secim};
    EXPECT_EQ(numbers_of(gen25_rows(t.db(), lists(), ch)), c.listed) << c.secim;
  }
  const std::vector<Gen25Row> rows = gen25_rows(t.db(), lists(), {3, 3, 101, 101, 3});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].BIRIM, "Hukuk Fakültesi") << "the cadre unit, not the duty one";
  EXPECT_EQ(rows[0].UNV_ADI, "Profesör");
  const QStringList lines = all_page_lines(gen25_pages(gen25_rows(t.db(), lists(), {3, 5, 250, 250, 3}), QDate(2024, 5, 6)));
  EXPECT_EQ(lines.mid(0, 3), (QStringList{"T.C.  VELMORA ÜNİVERSİTESİ", "06/05/2024",
                                         "ADI-SOYADI | BİRİMİ | SİCİL  | ÜNVANI | MEM-GİR-TAR | ÜNİ-GİR-TAR | "
                                         "KAD-ALI-TAR | ÜNV-ALI-TAR"}));
  // Chosen by the duty title, printed with the cadre one, in the order of the cadre units.
  EXPECT_TRUE(lines[3].startsWith("Kişi NO33 | Tıp Fakültesi | 33 | Profesör")) << lines[3].toStdString();
  EXPECT_EQ(lines[4], "Kişi NO21 | Anatomi | 21 | Memur | 02/01/1990  . | 04/03/1995  . | 06/05/2000  . | 08/07/2005  .");
}

// The numbers are read back from the laid-out pages, not from the rows, so a column too narrow for
// six digits would show here. The gorbas second date stays empty and reaches 15000 days past 1
// January 2019, into 2060, which takes in the entries of 2020.
TEST_F(EntryDates, BothListsPrintSixDigitRegistryNumbersWhole) {
  for (qint64 sic : {100000, 100001, 100002}) staff(sic, QDate(2020, 1, 1));
  load_lists();
  GorbasChoice g;
  g.tar1 = QDate(2019, 1, 1);
  g.order = 2;
  QStringList printed;
  // The filter asks for four digits only, so a number cut at its end would still be collected and
  // then fail the comparison. The number is the first column here but the third in gen25, hence
  // `section` 2 there.
  for (const QString& l : all_page_lines(gorbas_pages(gorbas_rows(t.db(), lists(), g), QDate(2024, 5, 6))))
    if (l.startsWith("1000")) printed << l.section(" | ", 0, 0);
  EXPECT_EQ(printed, (QStringList{"100000", "100001", "100002"})) << "gorbas";
  printed.clear();
  for (const QString& l : all_page_lines(gen25_pages(gen25_rows(t.db(), lists(), {3, 5, 101, 300, 4}), QDate(2024, 5, 6))))
    if (l.startsWith("Kişi")) printed << l.section(" | ", 2, 2);
  EXPECT_EQ(printed, (QStringList{"100000", "100001", "100002"})) << "gen25";
}

TEST_F(EntryDates, Gen25AcceptedTwiceStartsAfreshAndPrintsAsItEnds) {
  for (qint64 sic = 100; sic < 260; ++sic) staff(sic, QDate(2000, 1, 1));
  load_lists();
  QTemporaryDir out;
  SessionPrinter keep;
  keep.to_pdf(out.filePath("gen25.pdf"));
  // Both results are stored outside the callback, because the checks on them come after the window
  // has been run.
  bool left = false;
  int total = 0;
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, gen25_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "ANA BİRİMLERDE GÖREVE BAŞLAMA-MEMURİYETE-ÜNİV.GİRİŞ TARİHLERİ ( 43 - gen25 )");
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BKABUL"); }));
    total = text_of(d, "TOPSAY").toInt();
    ASSERT_GE(total, 2);
    EXPECT_EQ(text_of(d, "KISI"), "160");
    press(d, "SONRASAYFA");
    EXPECT_EQ(text_of(d, "SAYFA"), "2");
    // Pressed from page 2, so a preview that kept its old position would show. The count must stay
    // 160: rows added to the former ones would give 320.
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "SAYFA"), "1") << "a fresh preview";
    EXPECT_EQ(text_of(d, "TOPSAY"), QString::number(total));
    EXPECT_EQ(text_of(d, "KISI"), "160");
    expect_fits_screen(d);
    screenshot(d, "gen25.png");
    press(d, "YAZDIR");
    left = !d->isVisible();
  });
  EXPECT_TRUE(left) << "Yaz (HP) ends the screen";
  if (have_poppler()) EXPECT_EQ(pdf_page_count(out.filePath("gen25.pdf")), total);
}

}  // namespace
