/*
 * Checks the list of people who received a title in a date range, with the span from title date to
 * cadre date and the average of those spans. The tests go from the inside out: the averaging rule
 * on bare rows, the row selection against the database, the window with its sorting and removing,
 * and the printed pages. People are inserted first and the code lists loaded after them, then
 * sr3_rows or the window reads both. The window tests use dates relative to today because the
 * window opens on the last 365 days.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QTemporaryDir>

#include "platform/report/pages.h"
#include "platform/text/pictures.h"
#include "platform/ui/list_box.h"
#include "reports/lists/unvsure3.h"
#include "tests/support/office.h"
#include "tests/support/page_lines.h"
#include "tests/support/person_records.h"
#include "tests/support/printed_lists.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

QString d06(const QDate& d) { return text::day_month_year(d); }

class Unvsure3 : public ListUniversity {
 protected:
  // Cadre unit and title, duty unit and title, title and cadre dates.
  void staff(qint64 sic, int kad_ana, int kad_unv, int gor_ana, int gor_unv, const QDate& unv_tar, const QDate& kad_tar) {
    add_person(sic, QString::number(10000000000 + sic), "Ad" + QString::number(sic), "Soyad");
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = kad_ana;
    c.KAD_UNV = kad_unv;
    c.GOR_ANA = gor_ana;
    c.GOR_UNV = gor_unv;
    // The same degree for everyone; the printed row further down expects this 4 in its DER column.
    c.KAD_DER = 4;
    c.UNV_TAR = unv_tar;
    c.KAD_TAR = kad_tar;
    // A failed ASSERT leaves only this helper, not the calling test, so the driver's text is put
    // in the message to show why later counts differ.
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // Fills only the three span parts, so the averaging cases depend on no other field of a row.
  static Sr3Row span(int y, int m, int d) {
    Sr3Row r;
    r.YIL = y;
    r.AY = m;
    r.GUN = d;
    return r;
  }
  // The first of last month: inside the default dates, and a span from it counts as the calendar says.
  static QDate took() { return QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1).addMonths(-1); }
  // Gives a span of 1 year, 7 months and 25 days, counted as 365 + 7 * 30 + 25 = 600 days whatever
  // the calendar distance is. The start must be the first of a month, as took() gives it, so that
  // adding 25 days stays inside the month.
  static QDate after_600_days(const QDate& d) { return d.addYears(1).addMonths(7).addDays(25); }
};

TEST_F(Unvsure3, TheAverageCountsYearsOf365AndMonthsOf30Days) {
  struct Case {
    const char* what;
    std::vector<Sr3Row> rows;
    Sr3Average average;
  };
  // The expected average reads people, years, months, days. A span of 0 days still counts as a
  // person: 600 / 2 = 300 days, or 10 months. 597.5 goes up to 598 = 365 + 7 * 30 + 23. The row
  // with 100 years drops out of both the sum and the count, and an empty list gives zeros.
  const Case cases[] = {
      {"600 days", {span(1, 7, 25)}, {1, 1, 7, 25}},
      {"an earlier cadre date counts as 0 days", {span(1, 7, 25), span(0, 0, 0)}, {2, 0, 10, 0}},
      {"to the nearest day: 1195 / 2 = 597.5", {span(0, 0, 0), span(3, 3, 10)}, {2, 1, 7, 23}},
      {"a part above 99 is left out", {span(1, 7, 25), span(100, 0, 0)}, {1, 1, 7, 25}},
      {"no rows", {}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(sr3_average(c.rows), c.average) << c.what;
}

TEST_F(Unvsure3, UnitsTitlesAndTitleDatesChosen) {
  const QDate d(2025, 3, 1);
  staff(1, 3, 110, 9, 250, d, QDate(2026, 9, 26));       // 1 year 6 months 25 days
  staff(2, 3, 110, 3, 110, d, d.addDays(-1));             // cadre before title
  staff(3, 5, 250, 3, 110, QDate(2025, 1, 1), {});        // no cadre date
  staff(4, 3, 110, 3, 110, QDate(2024, 12, 31), d);       // before the dates
  staff(5, 3, 110, 3, 110, {}, d);                        // no title date
  load_lists();
  struct Case {
    const char* what;
    Sr3Choice choice;
    std::vector<qint64> rows;
  };
  // A choice holds the unit range, the title range, then 1 for cadre or 2 for duty, first for the
  // unit and then for the title, and last the title date range. Person 3 has cadre unit 5 but duty
  // unit 3, so only the duty choice finds that row in unit 3. Person 5 has no title date and stays
  // out even when the first date is open.
  const Case cases[] = {
      {"cadre unit and title", {{3, 3, 101, 999}, 1, 1, QDate(2025, 1, 1), QDate(2025, 12, 31)}, {1, 2}},
      {"duty unit", {{3, 3, 101, 999}, 2, 1, QDate(2025, 1, 1), QDate(2025, 12, 31)}, {2, 3}},
      {"duty title", {{1, 99, 250, 250}, 1, 2, QDate(2025, 1, 1), QDate(2025, 12, 31)}, {1}},
      {"both dates included", {{1, 99, 101, 999}, 1, 1, QDate(2025, 1, 1), d}, {1, 2, 3}},
      {"an empty first date is open", {{1, 99, 101, 999}, 1, 1, {}, QDate(2024, 12, 31)}, {4}},
  };
  for (const Case& c : cases) {
    int code = -1;
    std::vector<qint64> got;
    for (const Sr3Row& r : sr3_rows(t.db(), state.code_lists.get(), c.choice, &code)) got.push_back(r.SIC_NUM);
    EXPECT_EQ(code, 0) << c.what;
    EXPECT_EQ(got, c.rows) << c.what;
  }
  // A range of one day still finds its day. Person 1 has cadre unit 3 and duty unit 9, so the
  // names below show that the printed unit and title follow the choice.
  const std::vector<Sr3Row> r = sr3_rows(t.db(), state.code_lists.get(), {{1, 99, 250, 250}, 2, 2, d, d});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].SIC_NUM, 1);
  EXPECT_EQ(r[0].HIZ_ADI, "Dervin MYO") << "the duty unit's name";
  EXPECT_EQ(r[0].UNV_ADI, "Memur") << "the duty title's name";
  EXPECT_EQ(r[0].AD_SOY, "Ad1 Soyad");
  EXPECT_EQ((std::vector<int>{r[0].YIL, r[0].AY, r[0].GUN}), (std::vector<int>{1, 6, 25}));
  const std::vector<Sr3Row> earlier = sr3_rows(t.db(), state.code_lists.get(), {{3, 3, 110, 110}, 1, 1, d, d});
  ASSERT_EQ(earlier.size(), 2u);
  EXPECT_EQ((std::vector<int>{earlier[1].YIL, earlier[1].AY, earlier[1].GUN}), (std::vector<int>{0, 0, 0}))
      << "a cadre date before the title date";
}

TEST_F(Unvsure3, TheWindowFillsSortsRemovesAndAveragesAgain) {
  const QDate d = took();
  staff(1, 3, 110, 3, 110, d, after_600_days(d));
  staff(2, 3, 110, 3, 110, d, d.addDays(-10));   // 0 days
  staff(3, 5, 250, 5, 250, d, d.addMonths(3));   // 90 days
  // 400 days back is before the default first date, so this person never reaches the list of
  // three.
  staff(4, 3, 110, 3, 110, QDate::currentDate().addDays(-400), d);
  load_lists();
  std::vector<qint64> opened;
  // Stands behind BKIMGOS and only notes the number handed over.
  frame::register_screen("kimgos", [&](frame::ScreenContext&, qint64 sic) { opened.push_back(sic); });
  with_screen([](frame::ScreenContext& c) { unvsure3(c); }, [&](QDialog* d3) {
    EXPECT_EQ(d3->windowTitle(), "BELİRLİ BİR TARİHTEN İTİBAREN ÜNVAN ALIŞ SÜRELERİNİN DOKÜMÜ ( 89 - unvsure3 )");
    EXPECT_EQ(text_of(d3, "TAR1"), d06(QDate::currentDate().addDays(-365)));
    EXPECT_EQ(text_of(d3, "TAR2"), d06(QDate::currentDate()));
    EXPECT_EQ(printer_choice_title(d3), "Yazıcı Seçimi ( Kabul tuşundan önce yapılmalıdır..)");
    auto* list = child<ui::ListBox>(d3, "SR3QLISTE");
    ASSERT_NE(list, nullptr);
    // Both buttons are pressed while the list is still empty and must do nothing.
    press(d3, "BSIL");
    press(d3, "BKIMGOS");
    EXPECT_TRUE(opened.empty()) << "nothing without a row";
    EXPECT_EQ(text_of(d3, "ORT_KIS"), "0");
    type(d3, "FAK2", "");
    type(d3, "UNV2", "");
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d3, "BKABUL"); }));
    EXPECT_EQ(text_of(d3, "FAK2"), "99") << "an empty upper unit bound";
    EXPECT_EQ(text_of(d3, "UNV2"), "999") << "an empty upper title bound";
    ASSERT_EQ(list->list()->size(), 3);
    EXPECT_EQ(child<QLabel>(d3, "KISI")->text(), "3");
    // (600 + 0 + 90) / 3 = 230 days.
    EXPECT_EQ((QStringList{text_of(d3, "ORT_KIS"), text_of(d3, "OYIL"), text_of(d3, "OAY"), text_of(d3, "OGUN")}),
              (QStringList{"3", "0", "7", "20"}));
    // By span the order is 0, 90 and 600 days, that is persons 2, 3 and 1.
    press(d3, "BSURE");
    EXPECT_EQ(list->list()->row(0).value(0).toLongLong(), 2) << "the shortest first";
    EXPECT_EQ(list->list()->row(2).value(0).toLongLong(), 1);
    press(d3, "BADSOY");
    EXPECT_EQ(list->list()->row(0).value(0).toLongLong(), 1);
    // In name order row 1 is person 2, the one with 0 days; the same selected row is opened and
    // then removed.
    click_row(list, 1);
    press(d3, "BKIMGOS");
    EXPECT_EQ(opened, std::vector<qint64>{2});
    press(d3, "BSIL");
    ASSERT_EQ(list->list()->size(), 2);
    // (600 + 90) / 2 = 345 days.
    EXPECT_EQ((QStringList{text_of(d3, "ORT_KIS"), text_of(d3, "OYIL"), text_of(d3, "OAY"), text_of(d3, "OGUN")}),
              (QStringList{"2", "0", "11", "15"}));
    screenshot(d3, "unvsure3.png");
    EXPECT_NE(child<QWidget>(d3, "BIPTAL"), nullptr);
  });
}

TEST_F(Unvsure3, PrintsStraightToThePrinter51RowsAPage) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  const QDate d = took();
  // One person more than a page holds, so that the last row and the average move to page 2.
  for (int i = 1; i <= 52; ++i) staff(i, 3, 110, 3, 110, d, after_600_days(d));
  load_lists();
  QTemporaryDir dir;
  SessionPrinter keep;
  const QString pdf = dir.filePath("unvsure3.pdf");
  with_screen([](frame::ScreenContext& c) { unvsure3(c); }, [&](QDialog* d3) {
    // The printer is set before BKABUL, as the window's own printer heading asks.
    keep.to_pdf(pdf);
    press(d3, "BKABUL");
    EXPECT_EQ(child<QLabel>(d3, "KISI")->text(), "52");
    // Printing must work from the rows BKABUL has read, so no statement is allowed here.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d3, "BYAZ"); }));
    EXPECT_TRUE(d3->isVisible());
  });
  EXPECT_EQ(pdf_page_count(pdf), 2);
  // The PDF is checked only by its page count. The text is checked on pages built here from the
  // window's default choice.
  const QDate tar1 = QDate::currentDate().addDays(-365), tar2 = QDate::currentDate();
  const std::vector<Sr3Row> rows = sr3_rows(t.db(), state.code_lists.get(), {{1, 99, 101, 999}, 1, 1, tar1, tar2});
  const report::Pages pages = unvsure3_pages(rows, sr3_average(rows), tar1, tar2, tar2);
  ASSERT_EQ(pages.count(), 2);
  const QStringList first = page_lines(pages, 0), second = page_lines(pages, 1);
  ASSERT_EQ(first.size(), 4 + 51);
  EXPECT_EQ(first[1], d06(tar1) + " - " + d06(tar2) + " TARİHLERİ ARASINDA ÜNVAN ALANLARIN KADRO - ÜNVAN SÜRELERİ");
  EXPECT_EQ(first[3], "SIC-NUM | ADI-SOYADI | ÜNVANI | ÇALIŞTIĞI BİRİM | DER | ÜNV-TAR | KAD-TAR | YIL | AY | GÜN");
  EXPECT_EQ(first[4], "1 | Ad1 Soyad | Profesör | Tıp Fakültesi | 4 | " + d06(d) + " | " + d06(after_600_days(d)) +
                          " | 1 | 7 | 25");
  EXPECT_EQ(second.mid(0, 1), QStringList{"T.C.  VELMORA  ÜNİVERSİTESİ"}) << "the heading on each page";
  // Four heading lines, one row and the average line. Rows run by number; by name, Ad9 would come
  // last instead of Ad52.
  ASSERT_EQ(second.size(), 4 + 1 + 1);
  EXPECT_TRUE(second[4].startsWith("52 | Ad52 Soyad")) << "the 52nd row on page 2";
  EXPECT_EQ(second[5], "ORTALAMA ...... : | 1 YIL | 7 AY | 25 GÜN");
}

}  // namespace
