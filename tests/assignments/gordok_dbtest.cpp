/*
 * Checks the assignment listing at three levels: the rows gathered from the database, the pages
 * laid out from those rows, and the dialog that shows and prints them. The fixture stores five
 * assignments whose people differ in cadre and identity data, and the tests compare rows, counts
 * and page numbers with that set. Row tests call the query directly, while dialog tests press the
 * Kabul button first, since the counters and pages they read come from it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "assignments/gordok.h"
#include "platform/report/page_view.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// The tests count on exactly these five rows: a sixth in SetUp would break the size of 5, the "6"
// on the dialog and the total of 500.
class Gordok : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(50, "Memur");
    add_title(120, "Profesör");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(7, 0, 0, "Rektörlük");
    add_person(11, "11111111110", "Ayşe", "Çelik");
    add_cadre(11, 5, 5, 50);
    add_person(12, "22222222220", "Dilek", "Demir");
    add_cadre(12, 7, 7, 120);
    add_person(13, "33333333330", "Cem", "Arslan");
    add_cadre(13, 5, 5, 120, false);  // has left
    add_cadre(14, 7, 7, 50);          // no identity row
    // 15: in neither cadre table nor in pnk
    store(11, 1, QDate(2020, 3, 1), QDate(2020, 3, 5), "Ankara");
    // An invalid QDate stands for an assignment with no end date, which the end bound lets
    // through.
    store(12, 2, QDate(2020, 1, 10), QDate(), "Berlin");
    store(13, 1, QDate(2020, 2, 1), QDate(2020, 2, 3), "İzmir");
    store(14, 1, QDate(2020, 4, 1), QDate(2020, 4, 10), "Bursa");
    store(15, 2, QDate(2020, 5, 1), QDate(2020, 5, 2), "Konya");
    load_lists();
  }
  void store(qint64 sic, int kind, QDate from, QDate to, const QString& city) {
    schema::Fgor g;
    g.SIC_NUM = sic;
    g.GOR_KOD = kind;
    g.BAS_TAR = from;
    g.BIT_TAR = to;
    g.IL = city;
    g.ULKE = "TÜRKİYE";
    g.KONU = "Toplantı " + city;
    // A fatal assertion leaves only this helper, which must therefore return void; the calling
    // test carries on.
    ASSERT_EQ(t->add(g), 0) << t->driver_text().toStdString();
  }
  std::vector<assignments::GordokLine> lines(const assignments::GordokFilter& f) {
    // Starts at -1 so that a query which never sets the code fails the check for 0.
    int code = -1;
    auto out = assignments::gordok_lines(t.db(), state.code_lists.get(), f, &code);
    EXPECT_EQ(code, 0) << t->driver_text().toStdString();
    return out;
  }
  // Keeps the order of the rows, so comparing the result checks the sorting as well as the
  // filtering.
  static std::vector<qint64> numbers(const std::vector<assignments::GordokLine>& lines) {
    std::vector<qint64> out;
    for (const auto& l : lines) out.push_back(l.sic_num);
    return out;
  }
  void with_gordok(const std::function<void(QDialog*)>& steps) {
    with_screen([](frame::ScreenContext& c) { assignments::gordok(c); }, steps);
  }
};

TEST_F(Gordok, FiltersByKindDatesUnitAndTitle) {
  struct Case {
    const char* what;
    std::function<void(assignments::GordokFilter&)> set;
    std::vector<qint64> expected;
  };
  // Number 15 has no cadre, so unit and title ranges never drop it. In the last case 14 passes
  // with unit 7 and title 50, 12 fails on title 120, and 11 and 13 fail on unit 5.
  const Case cases[] = {
      {"everything by start date", [](auto&) {}, {12, 13, 11, 14, 15}},
      {"start bound alone, the day itself kept", [](auto& f) { f.from = QDate(2020, 3, 1); }, {11, 14, 15}},
      {"end bound alone; no end passes", [](auto& f) { f.to = QDate(2020, 3, 5); }, {12, 13, 11}},
      {"both bounds", [](auto& f) { f.from = QDate(2020, 2, 1); f.to = QDate(2020, 4, 10); }, {13, 11, 14}},
      {"kind", [](auto& f) { f.kind = 2; }, {12, 15}},
      {"cadre main unit, a leaver's too", [](auto& f) { f.unit_low = 5; f.unit_high = 5; }, {13, 11, 15}},
      {"cadre title", [](auto& f) { f.title_low = 120; f.title_high = 120; }, {12, 13, 15}},
      {"unit from 6, title to 60", [](auto& f) { f.unit_low = 6; f.title_high = 60; }, {14, 15}},
  };
  for (const Case& c : cases) {
    // A fresh filter for each case keeps one case's bounds out of the next; fields left unset do
    // not restrict.
    assignments::GordokFilter f;
    c.set(f);
    EXPECT_EQ(numbers(lines(f)), c.expected) << c.what;
  }
}

TEST_F(Gordok, LeaversAndMissingNames) {
  const auto all = lines({});
  ASSERT_EQ(all.size(), 5u);
  struct Expected {
    QString first, surname, title, unit;
  };
  // In start date order: 12, 13, 11, 14, 15. The star marks a person without a current cadre, so
  // 15, who has none at all, gets the star with an empty title.
  const Expected expected[] = {
      {"Dilek", "Demir", "Profesör", "Rektörlük"},
      {"Cem", "Arslan", "* Profesör", "Tıp Fakültesi"},
      {"Ayşe", "Çelik", "Memur", "Tıp Fakültesi"},
      {"--------", "--------", "Memur", "Rektörlük"},
      {"--------", "--------", "* ", ""},
  };
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].first_name, expected[i].first) << i;
    EXPECT_EQ(all[i].surname, expected[i].surname) << i;
    EXPECT_EQ(all[i].title, expected[i].title) << i;
    EXPECT_EQ(all[i].unit, expected[i].unit) << i;
  }
  EXPECT_EQ(all[0].city, "Berlin");
  EXPECT_FALSE(all[0].end.isValid());
}

TEST_F(Gordok, PagesAreOnTheWideFormPaperAndWrap) {
  std::vector<assignments::GordokLine> many(150, lines({}).front());
  const report::Pages pages = assignments::gordok_pages(many, QDate(2024, 5, 6));
  // The page is 1000 units to the inch: 15000 by 11000 is 15 by 11 inches, or 381 by 279.4 mm.
  EXPECT_EQ(pages.setup.size(), QSize(15000, 11000));
  const QSizeF mm = pages.setup.paper.size(QPageSize::Millimeter);
  EXPECT_NEAR(mm.width(), 381, 0.1);
  EXPECT_NEAR(mm.height(), 279.4, 0.1);
  // With two pages, previous and next from page 1 would both land on page 2, so three are needed
  // to tell them apart.
  ASSERT_GE(pages.count(), 3);
  EXPECT_EQ(assignments::gordok_pages({}, QDate(2024, 5, 6)).count(), 1) << "the heading alone";

  report::PageView view(QSize(200, 150));
  view.set_pages(pages);
  EXPECT_EQ(view.page(), 1);
  view.previous_page();
  EXPECT_EQ(view.page(), pages.count()) << "back from the first page to the last";
  view.next_page();
  EXPECT_EQ(view.page(), 1) << "on from the last page to the first";
  view.next_button()->click();
  EXPECT_EQ(view.page(), 2);
}

TEST_F(Gordok, KabulListsEveryRowAndAgainFromPageOne) {
  add_cadre(16, 9, 9, 999);  // title and unit outside the lists: the open ends still list it
  store(16, 1, QDate(2020, 6, 1), QDate(), "Van");
  with_gordok([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "       GÖREVLENDİRME DÖKÜMÜ ( 46 - gordok )");
    EXPECT_EQ(printer_choice_title(child(d, "GOR_KOD")), "Yazıcı Seçimi ( Kabul tuşundan önce yapılmalıdır..)");
    auto* view = d->findChild<report::PageView*>();
    ASSERT_TRUE(view);
    press(d, "BKABUL");
    // The five rows of SetUp and number 16.
    EXPECT_EQ(text_of(d, "KISI"), "6");
    EXPECT_EQ(text_of(d, "TOPSAY"), "1");
    EXPECT_EQ(text_of(d, "SAYFA"), "1");
    // The bytes are copied out because the second press replaces the pages; equal lists show that
    // nothing from the first run was carried over.
    std::vector<QByteArray> first;
    for (int i = 0; i < view->count(); ++i) first.emplace_back(view->pages().picture(i).data(), int(view->pages().picture(i).size()));
    press(d, "BKABUL");
    std::vector<QByteArray> second;
    for (int i = 0; i < view->count(); ++i) second.emplace_back(view->pages().picture(i).data(), int(view->pages().picture(i).size()));
    EXPECT_EQ(first, second);
    EXPECT_EQ(view->page(), 1);

    // The unit range restricts on the cadre main unit.
    pick_row(d, "FAK1", 7);
    press(d, "BKABUL");
    // FAK1 sets the lower end only: 16 in unit 9 stays, while 11 and 13 in unit 5 drop out.
    EXPECT_EQ(text_of(d, "KISI"), "4") << "12, 14, 15 and 16";
  });
}

TEST_F(Gordok, YazPrintsEveryPageAndCloses) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  // With the five from SetUp this makes 125 rows, enough for at least three pages.
  for (int i = 0; i < 120; ++i) store(100 + i, 3, QDate(2021, 1, 1).addDays(i), QDate(), "Sivas");
  QTemporaryDir dir;
  SessionPrinter keep;
  keep.to_pdf(dir.filePath("gordok.pdf"));
  int pages = 0;
  bool closed = false;
  with_gordok([&](QDialog* d) {
    press(d, "BKABUL");
    pages = text_of(d, "TOPSAY").toInt();
    // Must be set up before BYAZ is pressed, because the print dialog opens during that press.
    on_next_dialog([](QDialog* print) { press(print, "BKABUL"); });
    press(d, "BYAZ");
    closed = !d->isVisible();
  });
  EXPECT_TRUE(closed);
  // Text that is not a number converts to 0, so this also catches an unfilled page counter before
  // the PDF is compared with it.
  ASSERT_GE(pages, 3);
  EXPECT_EQ(pdf_page_count(dir.filePath("gordok.pdf")), pages);
}

TEST_F(Gordok, OneStatementWhateverTheRows) {
  // The count for five rows becomes the ceiling for 500, so a lookup made per row would exceed it.
  const qint64 few = statements_of(t.db(), [&] { lines({}); });
  for (int i = 0; i < 495; ++i) store(100 + i, 3, QDate(2021, 1, 1).addDays(i), QDate(), "Sivas");
  EXPECT_TRUE(sends_at_most(t.db(), few, [&] { EXPECT_EQ(lines({}).size(), 500u); }));
}

}  // namespace
