/*
 * Checks a report that counts academic staff per main unit within a date range, first through its
 * matrix and then through its window. The fixture sets known title dates around the year 2020, so
 * both tests can expect the same Fen Fakültesi row of 2, 1, 1 and a total of 4. The matrix test
 * turns each row into one line of text and varies the dates and kinds; the window test reads the
 * laid-out pages back after each press of BKABUL.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include "platform/ui/controls.h"
#include <QKeyEvent>

#include "platform/report/page_view.h"
#include "reports/headcount/gen147.h"
#include "reports/headcount/sex_counts.h"
#include "tests/support/headcount_staff.h"
#include "tests/support/page_texts.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Gen147 : public HeadcountStaff {
 protected:
  // The base fixture goes first, because the updates below need its connection and its staff rows.
  // A failed ASSERT here ends the set-up, and the test body is then not run.
  void SetUp() override {
    HeadcountStaff::SetUp();
    // Title dates: on both bounds of 2020, inside it, before it and none.
    const std::pair<int, const char*> dates[] = {{1, "2020-01-01"}, {2, "2020-12-31"}, {4, "2020-06-01"},
                                                 {5, "2020-06-01"}, {6, "2020-06-01"}, {9, "2019-12-31"},
                                                 {8, "2020-06-01"}};
    for (const auto& [sic, day] : dates)
      ASSERT_EQ(t->exec("UPDATE fpkad SET UNV_TAR = :d WHERE SIC_NUM = :n",
                        {{":d", QDate::fromString(day, Qt::ISODate)}, {":n", sic}}),
                0);
  }
  // The counts of each row, "-" for a blank cell, the caption first.
  static QStringList rows_of(const cadre::CountMatrix& m) {
    QStringList out;
    for (int r = 0; r < m.rows(); ++r) {
      QStringList cells{m.caption(r)};
      // A zero becomes "-", so a row keeps its ten cells and a count in the wrong column shows up:
      // "2 1 - - - 1 - - - 4" is 2 + 1 + 1 with the total 4 last.
      for (int c = 0; c < m.columns(); ++c) cells << (m.at(r, c) ? QString::number(m.at(r, c)) : "-");
      out << cells.join(' ');
    }
    return out;
  }
};

TEST_F(Gen147, CountsWorkingAcademicStaffByTheChosenDate) {
  const QDate from(2020, 1, 1), to(2020, 12, 31);
  struct Case {
    const char* what;
    // First date, last date, date kind, title kind. Changing the title kind from 1 to 2 moves one
    // count from the first column to the second, and the total stays 4.
    headcount::Gen147Choice choice;
    QString fen;  // Fen Fakültesi's row; the totals row holds the same
  };
  const Case cases[] = {
      {"title dates on either bound count, an empty or earlier one not", {from, to, 1, 1}, "2 1 - - - 1 - - - 4"},
      {"cadre titles", {from, to, 1, 2}, "1 2 - - - 1 - - - 4"},
      {"a date kind nobody has", {from, to, 4, 1}, "- - - - - - - - - -"},
      {"a first date after the last", {to, from, 1, 1}, "- - - - - - - - - -"},
  };
  for (const Case& c : cases) {
    cadre::CountMatrix m;
    // An inverted range or a kind without dates still returns 0: the rows are all there, with
    // blank cells.
    ASSERT_EQ(headcount::gen147_matrix(t.db(), c.choice, m), 0) << c.what;
    const QStringList rows = rows_of(m);
    // Fatal on a mismatch, since rows[4] is read below.
    ASSERT_EQ(rows.size(), 5) << "every main unit, inactive and second campus too, then the totals";
    EXPECT_EQ(rows[0], "Rektörlük - - - - - - - - - -") << c.what << ": 110 and status 2 never count";
    EXPECT_EQ(rows[1], "Fen Fakültesi " + c.fen) << c.what;
    // The caption itself ends in one space and the join adds another, hence two after the colon.
    EXPECT_EQ(rows[4], "TOPLAM  ..... :  " + c.fen) << c.what;
  }
  EXPECT_EQ(headcount::gen147_period({from, to, 5, 1}), "(ÜNİV.GİRİŞ 01/01/2020 - 31/12/2020 TARİHLERİ ARALIĞINDA)");
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] {
    cadre::CountMatrix m;
    (void)headcount::gen147_matrix(t.db(), {from, to, 1, 1}, m);
  }));
}

TEST_F(Gen147, WindowLaysOutThePagesOfTheChosenPeriod) {
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, headcount::gen147_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "AKADEMİK PERSONEL TARİH ARALIKLARINDAKİ TOPLAM SAYILAR ( 112 - gen147 )");
    auto* from = child<ui::DateField>(d, "TAR1");
    auto* to = child<ui::DateField>(d, "TAR2");
    EXPECT_EQ(from->date(), QDate::currentDate().addDays(-365));
    EXPECT_EQ(to->date(), QDate::currentDate());
    EXPECT_EQ(child<QAbstractButton>(d, "SX2_2")->text(), " Asalet Alış") << "the kinds in the window's order";
    // The window opens on the last 365 days, which do not reach the fixture's dates, so the bounds
    // are set by hand.
    from->set_date(QDate(2020, 1, 1));
    to->set_date(QDate(2020, 12, 31));
    press(d, "BKABUL");
    const auto texts = page_texts(child<report::PageView>(d, "")->pages());
    EXPECT_TRUE(find_text(texts, "AKADEMİK PERSONEL SAYILARI  (ÜNVAN ALIŞI 01/01/2020 - 31/12/2020 TARİHLERİ ARALIĞINDA)"));
    EXPECT_TRUE(find_text(texts, "E.ÖĞ.PL.") && find_text(texts, "ANA BİLİM DALI"));
    QStringList fen = row_texts(texts, "Fen Fakültesi");
    // Blank cells come back as empty or one-space texts. Without them 2, 1, 1 and 4 remain, the
    // same figures as in the matrix.
    fen.removeAll(QString());
    fen.removeAll(" ");
    EXPECT_EQ(fen, (QStringList{"2", "1", "1", "4"}));
    EXPECT_EQ(text_of(d, "HIZO"), "SUTUN TOPLAMI");
    press(d, "SX2_2");  // tenure dates: nobody has one
    press(d, "BKABUL");
    const auto again = page_texts(child<report::PageView>(d, "")->pages());
    // The 2020 bounds still stand from the first run; only the date kind changed, so the totals
    // row must lose all its figures.
    QStringList total = row_texts(again, "TOPLAM  ..... : ");
    total.removeAll(QString());
    total.removeAll(" ");
    EXPECT_TRUE(total.isEmpty()) << total.join('|').toStdString();
    EXPECT_TRUE(find_text(again, "AKADEMİK PERSONEL SAYILARI  (ASALET ALIŞI 01/01/2020 - 31/12/2020 TARİHLERİ ARALIĞINDA)"));
    // The arrow keys stay with the date entry: they step its date, not the focus.
    from->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // sendEvent delivers at once and does not take the event over, so a local event will do and
    // the focus can be read on the next line.
    QApplication::sendEvent(from, &down);
    EXPECT_EQ(d->focusWidget(), from);
  });
}

}  // namespace
