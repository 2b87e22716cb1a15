/*
 * Checks the title seniority lists at two levels: the row selection called directly, and the
 * report windows driven through their fields and buttons. Each test inserts its staff, calls
 * load_lists() so that codes can be shown as names, and then either compares the registry numbers
 * returned or opens a window and reads the text of its pages. The expected order of rows matters
 * throughout, since the choice decides both what is selected and how it is sorted. Tests that
 * count PDF pages skip themselves when poppler is missing.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/report/page_view.h"
#include "platform/text/pictures.h"
#include "platform/ui/prompt.h"
#include "reports/lists/title_seniority.h"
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

class TitleSeniority : public ListUniversity {
 protected:
  // Only number, unit, title and title date have to be given. The other two dates default to null,
  // and identity = false leaves the person without an identity row, which the lists must still
  // show.
  struct Staff {
    qint64 sic;
    int unit, title;
    QDate unv_tar, kad_tar = {}, mem_tar = {};
    bool identity = true;
  };
  // Derives the grades from the number, so an expected line can be worked out by hand: 100001
  // gives KAD_DER 100001 % 9 + 1 = 3 and ODE_KAD 100001 % 4 = 1, printed as "3" and "4/1".
  void staff(const Staff& s) {
    // Adding the number to 10000000000 gives each person a distinct identity number of eleven
    // digits.
    if (s.identity) add_person(s.sic, QString::number(10000000000 + s.sic), "Ad" + QString::number(s.sic), "Soyad");
    schema::Fpkad c;
    c.SIC_NUM = s.sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = s.unit;
    c.GOR_ANA = 9;  // the duty unit is never the one read
    c.KAD_UNV = s.title;
    c.GOR_UNV = 250;
    c.KAD_DER = int(s.sic % 9) + 1;
    c.EME_DER = 3;
    c.EME_KAD = 2;
    c.ODE_DER = 4;
    c.ODE_KAD = int(s.sic % 4);
    c.UNV_TAR = s.unv_tar;
    c.KAD_TAR = s.kad_tar;
    c.MEM_TAR = s.mem_tar;
    // ASSERT returns from this helper only. The calling test is marked as failed but runs on
    // without the row.
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // The default date is fixed so that lengths of service do not change with the day of the run.
  std::vector<SeniorityRow> rows(const SeniorityChoice& c, const QDate& today = QDate(2026, 6, 15)) {
    // Starts at -1 so that a selection which leaves the code unset fails the check for 0.
    int code = -1;
    std::vector<SeniorityRow> out = seniority_rows(t.db(), state.code_lists.get(), c, today, &code);
    EXPECT_EQ(code, 0);
    return out;
  }
  std::vector<qint64> numbers(const SeniorityChoice& c) {
    std::vector<qint64> out;
    for (const SeniorityRow& r : rows(c)) out.push_back(r.SIC_NUM);
    return out;
  }
  static SeniorityChoice all(SeniorityOrder order = SeniorityOrder::units) {
    SeniorityChoice c;
    // First and last unit, then first and last title. These bounds take in every row the tests
    // add.
    c.range = {1, 9, 101, 300};
    c.order = order;
    return c;
  }
  // Sorted by registry number, so a dated case shows only the effect of the date. A null date is
  // allowed and still drops the rows without a title date.
  static SeniorityChoice after(const QDate& d) {
    SeniorityChoice c = all(SeniorityOrder::registry);
    c.dated = true;
    c.after = d;
    return c;
  }
};

// Person 3 has no title date and person 5 no identity row. Both belong in the undated lists, and
// only person 3 drops out once a date or a year is asked for.
TEST_F(TitleSeniority, RangesOrdersAndTitleDates) {
  staff({1, 5, 110, QDate(2020, 3, 1)});
  staff({2, 3, 250, QDate(2021, 1, 1)});
  staff({3, 3, 110, {}});
  staff({4, 5, 250, QDate(2020, 3, 2)});
  staff({5, 9, 110, QDate(2019, 12, 31), {}, {}, false});
  load_lists();
  struct Case {
    const char* what;
    SeniorityChoice choice;
    std::vector<qint64> rows;
  };
  SeniorityChoice tip_only = all();
  tip_only.range = {3, 3, 101, 300};
  SeniorityChoice between_titles = all();
  between_titles.range = {1, 9, 111, 249};
  // In the first case unit 3 gives 3 (title 110) and 2 (250), unit 5 gives 1 and 4, and unit 9
  // gives 5. By title first, the 110s come in unit order as 3, 1, 5 and the 250s as 2, 4. Persons
  // 1 and 4 are one day apart, so the date 1 March 2020 separates them: 1 is left out and 4 kept.
  const Case cases[] = {
      {"unit then title", all(), {3, 2, 1, 4, 5}},
      {"title then unit", all(SeniorityOrder::titles), {3, 1, 5, 2, 4}},
      {"registry number", all(SeniorityOrder::registry), {1, 2, 3, 4, 5}},
      {"bounds equal to a unit", tip_only, {3, 2}},
      {"a title range without a title", between_titles, {}},
      {"strictly after a date", after(QDate(2020, 3, 1)), {2, 4}},
      {"an empty date: every title date that is set", after({}), {1, 2, 4, 5}},
      {"one year, both ends included", unval_choice({1, 9, 101, 300}, 1, 2020, 2020), {1, 4}},
      {"the years in title order", unval_choice({1, 9, 101, 300}, 2, 2019, 2021), {1, 5, 2, 4}},
      {"no first year: open below", unval_choice({1, 9, 101, 300}, 1, 0, 2019), {5}},
      {"no last year: open above", unval_choice({1, 9, 101, 300}, 1, 2021, 0), {2}},
      {"reversed years", unval_choice({1, 9, 101, 300}, 1, 2021, 2020), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(numbers(c.choice), c.rows) << c.what;
  // The year's ends themselves.
  staff({6, 3, 110, QDate(2024, 1, 1)});
  // Persons 6 and 7 sit on the first and last day of 2024, while 8 and 9 lie one day outside on
  // either side. Unit 3 also holds 2 and 3 from above, which fall out by their year and their
  // missing date.
  staff({7, 3, 110, QDate(2024, 12, 31)});
  staff({8, 3, 110, QDate(2025, 1, 1)});
  staff({9, 3, 110, QDate(2023, 12, 31)});
  EXPECT_EQ(numbers(unval_choice({3, 3, 101, 300}, 1, 2024, 2024)), (std::vector<qint64>{6, 7}));
}

TEST_F(TitleSeniority, ServiceLengthTracksAndNames) {
  const QDate today(2026, 6, 15);
  // Three different dates on one person show which one the service is counted from: only MEM_TAR,
  // 15 June 2016, gives exactly ten years on 15 June 2026.
  staff({11, 3, 110, QDate(2020, 3, 1), QDate(2021, 4, 2), QDate(2016, 6, 15)});
  staff({12, 5, 250, QDate(2021, 1, 1), {}, QDate(2023, 3, 10)});
  staff({13, 5, 250, QDate(2021, 1, 1), {}, {}, false});
  load_lists();
  const std::vector<SeniorityRow> r = rows(all(SeniorityOrder::registry), today);
  ASSERT_EQ(r.size(), 3u);
  struct Expect {
    QString name, unit, title;
    int y, m, d;
  };
  // For person 12, 10 March 2023 to 10 June 2026 is 3 years and 3 months, and 5 more days reach
  // the 15th. Without an entry date all three parts are 0, and without an identity row the name is
  // "---".
  const Expect e[] = {{"Ad11 Soyad", "Tıp Fakültesi", "Profesör", 10, 0, 0},
                      {"Ad12 Soyad", "Hukuk Fakültesi", "Memur", 3, 3, 5},
                      {"---", "Hukuk Fakültesi", "Memur", 0, 0, 0}};  // no identity row, no entry date
  for (size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r[i].AD_SOY, e[i].name) << i;
    EXPECT_EQ(r[i].BIRIM, e[i].unit) << i;
    EXPECT_EQ(r[i].UNV_ADI, e[i].title) << i;
    EXPECT_EQ((std::vector<int>{r[i].BRUT_YIL, r[i].BRUT_AY, r[i].BRUT_GUN}), (std::vector<int>{e[i].y, e[i].m, e[i].d})) << i;
  }
  EXPECT_EQ(r[0].KAD_TAR, QDate(2021, 4, 2));
  EXPECT_EQ(track_text(r[0].EME_DER, r[0].EME_KAD), "3/2");
  // The second part is ODE_KAD, 11 % 4 = 3.
  EXPECT_EQ(track_text(r[0].ODE_DER, r[0].ODE_KAD), "4/3");
  EXPECT_EQ(track_text(15, 12), "15/12");
}

TEST_F(TitleSeniority, UnvalPrintsAUnitOnceThenTheDitto) {
  // Rows are built by hand here, as the unit texts depend on the list alone and need no query.
  auto row = [](qint64 sic, int unit, const char* name) {
    SeniorityRow r;
    r.SIC_NUM = sic;
    r.KAD_ANA = unit;
    r.BIRIM = name;
    return r;
  };
  // Unit 3 returns after unit 5. Its name must be printed again there, so a row is compared with
  // the one just before it and not with all units already seen.
  const std::vector<SeniorityRow> rows{row(1, 3, "Tıp"), row(2, 3, "Tıp"), row(3, 5, "Hukuk"), row(4, 3, "Tıp"),
                                       row(5, 3, "Tıp")};
  EXPECT_EQ(unval_unit_texts(rows), (QStringList{"Tıp", unval_ditto, "Hukuk", "Tıp", unval_ditto}));
  // Four spaces, two backquotes and three spaces, nine characters in all.
  EXPECT_EQ(unval_ditto, QString(4, ' ') + QChar(96) + QChar(96) + QString(3, ' '));
  EXPECT_EQ(unval_unit_texts({rows[1]}), QStringList{"Tıp"}) << "each list starts with the name";
}

TEST_F(TitleSeniority, UnvsurePagesTheListOnWidePaperAndPrintsAtOnce) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  // The window takes no date from the test, so the expected service is tied to the real current
  // day: ten years back gives 10, 0, 0.
  const QDate today = QDate::currentDate();
  // The highest number is in the lowest unit, so finding it on the first line proves that the
  // window sorts by unit and not by number.
  staff({100001, 3, 110, QDate(2020, 3, 1), {}, today.addYears(-10)});
  // Eighty more rows bring the list to 81, enough to spill over to a second page.
  for (int i = 0; i < 80; ++i) staff({200 + i, 5, 250, QDate(2021, 1, 1)});
  load_lists();
  QTemporaryDir dir;
  SessionPrinter keep;
  const QString pdf = dir.filePath("unvsure.pdf");
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, unvsure_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "ÜNVAN ALIŞ SÜRELERİNİN DOKÜMÜ ( 87 - unvsure )");
    EXPECT_EQ(text_of(d, "FAK1"), "1");
    EXPECT_EQ(text_of(d, "FAK2"), "9");
    EXPECT_EQ(text_of(d, "UNV1"), "101");
    EXPECT_EQ(text_of(d, "UNV2"), "300");
    EXPECT_EQ(text_of(d, "SAYFA"), "0");
    EXPECT_EQ(child<QPushButton>(d, "BKABUL")->text(), " Kabül");
    EXPECT_EQ(printer_choice_title(d), "Yazıcı Seçimi ( Kabul tuşundan önce yapılmalıdır..)");
    keep.to_pdf(pdf);
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BKABUL"); }));
    EXPECT_EQ(text_of(d, "KISI"), "81");
    const report::Pages& pages = child<report::PageView>(d, "")->pages();
    EXPECT_EQ(text_of(d, "TOPSAY"), QString::number(pages.count()));
    ASSERT_EQ(pages.count(), 2) << "81 rows of the wide paper";
    // 381 by 279.4 mm is 15 by 11 inches.
    EXPECT_NEAR(pages.setup.paper.size(QPageSize::Millimeter).width(), 381, 0.1);
    EXPECT_NEAR(pages.setup.paper.size(QPageSize::Millimeter).height(), 279.4, 0.1);
    const QStringList first = page_lines(pages, 0);
    // The lines below are read by index, so a short page has to stop the checks here. ASSERT
    // leaves only this lambda.
    ASSERT_GE(first.size(), 6);
    EXPECT_EQ(first.mid(0, 2), (QStringList{"T.C.  VELMORA  ÜNİVERSİTESİ", "HİZMET SÜRELERİ  LİSTESİ"}));
    EXPECT_EQ(first[2], d06(today));
    EXPECT_EQ(first[3], "SİC-NUM | ADI-SOYADI | ÇALIŞTIĞI BİRİM | ÜNVANI | ÜNV-TAR | YIL | AY | GÜN | EMEK | ÖDE | DER");
    EXPECT_EQ(first[4], "100001 | Ad100001 Soyad | Tıp Fakültesi | Profesör | 01/03/2020 | 10 | 0 | 0 | 3/2 | 4/1 | 3");
    EXPECT_EQ(first[5], "200 | Ad200 Soyad | Hukuk Fakültesi | Memur | 01/01/2021 | 0 | 0 | 0 | 3/2 | 4/0 | 3");
    EXPECT_FALSE(page_lines(pages, 1).first().startsWith("T.C.")) << "the heading opens the list only";
    expect_two_pages_wrap(d, t.db());
    screenshot(d, "unvsure.png");
    press(d, "YAZDIR");
    EXPECT_TRUE(d->isVisible()) << "the window stays for the next run";
    EXPECT_EQ(pdf_page_count(pdf), 2) << "the pages shown go out at once";
    // With units 1 to 3 only person 100001 is left. The pages must be replaced and not added to,
    // so both the page count and the current page become 1.
    type(d, "FAK2", "3");
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "KISI"), "1") << "a new range replaces the pages";
    EXPECT_EQ(text_of(d, "TOPSAY"), "1");
    EXPECT_EQ(text_of(d, "SAYFA"), "1");
  });
}

TEST_F(TitleSeniority, Unvsure2NamesTheDateAndRefusesOneThatIsNone) {
  staff({1, 3, 110, QDate(2020, 3, 1)});
  staff({2, 3, 110, QDate(2020, 3, 2)});
  staff({3, 3, 110, {}});
  load_lists();
  // Lives outside the window's block so that its texts can be checked after the window has closed.
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, unvsure2_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "BELİRLİ BİR TARİHTEN İTİBAREN ÜNVAN ALIŞ SÜRELERİNİN DOKÜMÜ ( 88 - unvsure2 )");
    EXPECT_EQ(text_of(d, "EKRTAR"), "");
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "KISI"), "2") << "an empty date: every title date that is set";
    // The date itself is excluded: person 1 holds the title from that very day and drops out,
    // which leaves person 2.
    type(d, "EKRTAR", "01.03.2020");
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "KISI"), "1");
    const QStringList lines = page_lines(child<report::PageView>(d, "")->pages(), 0);
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[1], "01/03/2020 TARİHİNDEN İTİBAREN ÜNVAN ALANLARIN ÜNVAN SÜRELERİ");
    EXPECT_TRUE(lines[3].startsWith("SIC-NUM | ADI-SOYADI")) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith("2 | Ad2 Soyad")) << lines[4].toStdString();
    // 31 February has the right form but is no calendar day. It has to be refused before the fill,
    // or the list of one person would be lost.
    type(d, "EKRTAR", "31.02.2020");
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "KISI"), "1") << "the list stays as it was";
  });
  // A single text also shows that the run with the empty date raised no question.
  EXPECT_EQ(prompts.texts(), QStringList{"Tarih hatalı : 31.02.2020"});
}

TEST_F(TitleSeniority, UnvalStartsEachRunWithTheUnitAndHidesYazBelowProgramCode40) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  staff({1, 3, 110, QDate(2024, 1, 1), QDate(2024, 2, 1)});
  staff({2, 3, 250, QDate(2024, 12, 31)});
  staff({3, 5, 110, QDate(2024, 6, 1)});
  staff({4, 3, 110, QDate(2025, 1, 1)});
  load_lists();
  // Set before the window opens, as is the 40 further down; the button's visibility is then read
  // from a newly opened window each time.
  state.user_program_code = 1;
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, unval_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "ÜNVAN ALAN PERSONEL LİSTESİ  ( 47 - unval )");
    EXPECT_FALSE(child<QPushButton>(d, "YAZDIR")->isVisible()) << "the login's program code 1";
  });
  state.user_program_code = 40;
  QTemporaryDir dir;
  SessionPrinter keep;
  const QString pdf = dir.filePath("unval.pdf");
  // Set as the last step in the window. If an ASSERT ends the lambda early it stays false, and the
  // check after the window fails as well.
  bool left = false;
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, unval_decl()); }, [&](QDialog* d) {
    EXPECT_TRUE(child<QPushButton>(d, "YAZDIR")->isVisible());
    EXPECT_EQ(child<QPushButton>(d, "YAZDIR")->text(), "Yaz");
    type(d, "SENE1", "2024");
    type(d, "SENE2", "2024");
    // The second run repeats the first with the same years. A unit remembered from the run before
    // would turn the first name into a ditto.
    for (int run = 0; run < 2; ++run) {
      press(d, "BKABUL");
      EXPECT_EQ(text_of(d, "KISI"), "3");
      const QStringList lines = page_lines(child<report::PageView>(d, "")->pages(), 0);
      // Four lines of heading and three persons; person 4 took the title on 1 January 2025 and is
      // outside the year. Persons 2 and 3 have no cadre date, so their lines end with the title
      // date.
      ASSERT_EQ(lines.size(), 7) << run;
      EXPECT_EQ(lines[1], "ÜNVAN ALIŞ TARİHLERİ");
      EXPECT_EQ(lines[3], "SİCİL NO | ADI - SOYADI | ÇALIŞTIĞI BİRİM | ÜNVANI | ÜNV-ALI-TAR | KAD-ALI-TAR");
      EXPECT_EQ(lines.mid(4), (QStringList{"1 | Ad1 Soyad | Tıp Fakültesi | Profesör | 01/01/2024 | 01/02/2024",
                                           "2 | Ad2 Soyad | " + unval_ditto + " | Memur | 31/12/2024",
                                           "3 | Ad3 Soyad | Hukuk Fakültesi | Profesör | 01/06/2024"}))
          << "run " << run;
    }
    keep.to_pdf(pdf);
    screenshot(d, "unval.png");
    press(d, "YAZDIR");
    left = !d->isVisible();
  });
  EXPECT_TRUE(left) << "Yaz ends the screen";
  EXPECT_EQ(pdf_page_count(pdf), 1);
}

}  // namespace
