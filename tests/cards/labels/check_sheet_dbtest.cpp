/*
 * Checks the identity check sheets twice, first through the functions and then through the window.
 * The CheckSheet tests store people, ask check_rows for a list, put it in order with
 * sort_check_rows and read back the texts of the pages that check_sheets makes. The CheckWindow
 * tests reuse the same fixture but press the buttons of the dialog that open_kimkont opens, ending
 * in a printed PDF. In each test the people are stored first and load_lists runs next, since the
 * row and page builders are handed state.code_lists.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QSpinBox>

#include "cards/labels/check_screen.h"
#include "cards/labels/check_sheet.h"
#include "tests/support/office.h"
#include "tests/support/page_texts.h"
#include "tests/support/person_records.h"
#include "tests/support/session_printer.h"
#include "tests/support/statement_count.h"

using namespace testing_support;
using namespace labels;

namespace {

class CheckSheet : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(102, "Doçent");
    add_title(250, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 2, 1);
    // Code 1 of group 12 is what a military record with ASK_KOD 1 prints, and code 2 of group 8 is
    // what MED_KOD 2 prints. The military dates test relies on both.
    add_code(12, 1, "Yedek Subay");
    add_code(8, 2, "Evli");
  }
  // Stores a person and the matching post row. The identity number is 10000000000 plus sic, so it
  // has eleven digits and differs for each sic: 1 gives 10000000001.
  void staff(qint64 sic, const QString& first, int title, int kad_ana, int gor_ana) {
    add_person(sic, QString::number(10000000000 + sic), first, "SOYAD");
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    // Cadre and duty share one title here, so only the main unit can tell the two apart in these
    // tests.
    c.KAD_UNV = c.GOR_UNV = title;
    c.KAD_ANA = kad_ana;
    c.GOR_ANA = gor_ana;
    // A failed ASSERT leaves only this helper; the calling test goes on and then fails on its own
    // counts.
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // The code starts at -1, so a call that never sets it fails the check just as an error would.
  std::vector<CheckRow> rows(bool units, int f1, int f2) {
    int code = -1;
    auto out = check_rows(t.db(), state.code_lists.get(), units, f1, f2, &code);
    EXPECT_EQ(code, 0);
    return out;
  }
  // Joins whatever stands on the label's row after it. When a second label shares that row, its
  // text and value come along too.
  static QString field(const report::Pages& p, int page, const QString& label) {
    return row_texts(page_texts(p, page), label).join(" ");
  }
};

TEST_F(CheckSheet, TheDutyMainUnitDecidesWhenUnitsCount) {
  staff(1, "Ali", 102, 3, 5);
  staff(2, "Can", 102, 5, 3);
  staff(3, "Ece", 250, 5, 5);
  load_lists();
  EXPECT_EQ(rows(true, 5, 5).size(), 2u);
  // The count alone proves little: by cadre unit the range 5 to 5 would also give two people, Can
  // and Ece. Ali in first place shows that the duty unit was used.
  EXPECT_EQ(rows(true, 5, 5)[0].SIC_NUM, 1) << "the cadre unit is not asked";
  EXPECT_EQ(rows(false, 5, 5).size(), 3u) << "unticked, the range is ignored";
  const auto all = rows(false, 0, 0);
  // The rows come in number order, so index 1 is Can, whose duty unit is 3 and cadre unit 5.
  EXPECT_EQ(all[1].HIZ_ADI, "Tıp Fakültesi");
  EXPECT_EQ(all[2].UNV_ADI, "Memur");
  // All three duty units lie between 1 and 9, so a further query for each person would go over the
  // limit.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { rows(true, 1, 9); }));
}

TEST_F(CheckSheet, SortsRenumberAndPrintingTakesTheRowsInTheirNewOrder) {
  // Ç and İ have character codes above Z, so a plain comparison of codes would put Çelik and İlker
  // last. The Turkish order wants Çelik after Cem and İlker between Hakan and Kaya.
  const char* const names[] = {"Kaya", "Ali", "Zeki", "Cem", "Çelik", "Deniz", "Ece", "Fuat", "Gül", "Hakan", "İlker", "Oya"};
  for (int i = 0; i < 12; ++i) staff(i + 1, names[i], 102, 3, 3);
  load_lists();
  std::vector<CheckRow> list = rows(false, 0, 0);
  // Key 2 sorts by AD_SOY. SS must be given out afresh afterwards, because the print range counts
  // rows in their new order.
  sort_check_rows(list, 2);
  QStringList order, numbers;
  for (const CheckRow& r : list) {
    order << r.AD_SOY.section(' ', 0, 0);
    numbers << QString::number(r.SS);
  }
  EXPECT_EQ(order.mid(0, 5), (QStringList{"Ali", "Cem", "Çelik", "Deniz", "Ece"}));
  EXPECT_EQ(numbers.first(), "1");
  EXPECT_EQ(numbers.last(), "12");
  int code = -1;
  report::Pages pages;
  // Ten people are printed, so reading any detail one person at a time would break this limit.
  EXPECT_TRUE(sends_at_most(t.db(), 3, 6, [&] { pages = check_sheets(t.db(), state.code_lists.get(), list, 1, 10, &code); }));
  ASSERT_EQ(code, 0);
  ASSERT_EQ(pages.count(), 10);
  EXPECT_EQ(field(pages, 0, "AD SOYAD ... :"), "Ali SOYAD");
  EXPECT_EQ(field(pages, 8, "AD SOYAD ... :"), "İlker SOYAD");
  EXPECT_EQ(field(pages, 9, "AD SOYAD ... :"), "Kaya SOYAD") << "rows 1 to 10 after the sort: İ before K";
  // Ten rows remain, so a range of 9 to 15 leaves just rows 9 and 10.
  list.erase(list.begin() + 10, list.end());
  EXPECT_EQ(check_sheets(t.db(), state.code_lists.get(), list, 9, 15, &code).count(), 2) << "rows past the end are not printed";
}

TEST_F(CheckSheet, MilitaryDatesOf1900AreEmptyAndNoRecordGivesZero) {
  staff(1, "Ali", 102, 3, 3);
  staff(2, "Can", 102, 3, 5);
  schema::Fask f;
  f.SIC_NUM = 1;
  f.ASK_KOD = 1;
  f.BAS_TAR = QDate(1900, 1, 1);
  f.BIT_TAR = QDate(1985, 3, 4);
  ASSERT_EQ(t->add(f), 0);
  // staff() does not fill these columns, so they are set directly. The sheet joins the series and
  // number with a slash.
  ASSERT_EQ(t->exec("UPDATE pnk SET MED_KOD = 2, NUF_SER = 'A12', NUF_NUM = '123456' WHERE SIC_NUM = 1"), 0);
  load_lists();
  int code = -1;
  // Page 0 is Ali, who has a military record, and page 1 is Can, who has none.
  const report::Pages p = check_sheets(t.db(), state.code_lists.get(), rows(false, 0, 0), 1, 2, &code);
  ASSERT_EQ(p.count(), 2);
  EXPECT_EQ(field(p, 0, "RÜTBESİ .................."), "Yedek Subay");
  // Both dates share a row, so the text after the first label is its value, then the second label
  // and value. An empty start date adds nothing before BİTİŞ, while a missing record adds a 0.
  EXPECT_EQ(field(p, 0, "BAŞLAMA  TARİHİ ..."), "BİTİŞ TARİHİ ................ 04/03/1985") << "no start date";
  EXPECT_EQ(field(p, 1, "BAŞLAMA  TARİHİ ..."), "0 BİTİŞ TARİHİ ................ 0");
  EXPECT_EQ(field(p, 0, "SİCİL NO ...:"), "00001");
  EXPECT_EQ(field(p, 0, "MEDENİ  HALİ ...."), "Evli");
  EXPECT_EQ(field(p, 0, "CUZDAN SERİ NO ..."), "A12/123456");
  // Can's cadre unit is 3, so printing Tıp Fakültesi here would mean the wrong unit was taken.
  EXPECT_EQ(field(p, 1, "GOREV ( UNV-BİRİM ) :"), "Doçent Hukuk Fakültesi");
  EXPECT_TRUE(find_text(page_texts(p, 0), "?")) << "no photo: the question mark";
  // The long labels are printed whole: their values begin past their ends, further right than the others'.
  QFont font("MS Sans Serif");
  // 8/72 of an inch is 0.111 inch, or 111 units. With the font in page units, text widths can be
  // compared directly with positions on the page.
  font.setPixelSize(111);  // 8 points in thousandths of an inch
  const QFontMetricsF metrics(font);
  const std::vector<PageText> texts = page_texts(p, 0);
  // The value beside a short label marks the usual value column, against which the long labels are
  // measured.
  const double value_x = texts_beside(texts, "SİCİL NO ...:").at(0).at.x();
  for (const char* label : {"AD SOYAD ... :", "KADRO ( UNV-BİRİM ) :", "GOREV ( UNV-BİRİM ) :"}) {
    const PageText* l = find_text(texts, label);
    ASSERT_NE(l, nullptr) << label;
    const std::vector<PageText> beside = texts_beside(texts, label);
    ASSERT_FALSE(beside.empty()) << label;
    EXPECT_GT(beside[0].at.x(), l->at.x() + metrics.horizontalAdvance(label)) << label;
    EXPECT_GT(beside[0].at.x(), value_x + 300) << label;
  }
}

// ---- the window

class CheckWindow : public CheckSheet {
 protected:
  static ui::ListBox* list(QDialog* d) { return child<ui::ListBox>(d, "EKSIKLISTE"); }
  // Reads the texts as displayed, so it follows the list through sorting and removal.
  static QStringList column(QDialog* d, int c) {
    QStringList out;
    for (int r = 0; r < list(d)->list()->size(); ++r) out << list(d)->list()->display_text(r, c);
    return out;
  }
  static int value(QDialog* d, const QString& name) { return child<QSpinBox>(d, name)->value(); }
  static void set(QDialog* d, const QString& name, int v) { child<QSpinBox>(d, name)->setValue(v); }
  void with_window(const std::function<void(QDialog*)>& steps) {
    with_screen([](frame::ScreenContext& c) { open_kimkont(c); }, steps);
  }
};

TEST_F(CheckWindow, TheUnitRangeAndTheTickDecideWhoIsListed) {
  staff(1, "Ali", 102, 3, 5);
  staff(2, "Can", 102, 5, 3);
  staff(3, "Ece", 250, 5, 5);
  load_lists();
  struct Case {
    bool ticked;
    int fak1, fak2;
    QStringList numbers;
  } const cases[] = {
      {true, 5, 5, {"00001", "00003"}},  // the duty main unit, not the cadre one
      {true, 3, 3, {"00002"}},
      {false, 5, 5, {"00001", "00002", "00003"}},
  };
  with_window([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "   KIMLIK KONTROL  ( 139 - kimkont )");
    EXPECT_TRUE(child<QCheckBox>(d, "BIRIM")->isChecked());
    // The window opens with the range set from the first to the last main unit.
    EXPECT_EQ(child<QComboBox>(d, "FAK1")->currentData().toInt(), state.code_lists->main_unit_code_first);
    EXPECT_EQ(child<QComboBox>(d, "FAK2")->currentData().toInt(), state.code_lists->main_unit_code_last);
    EXPECT_EQ(value(d, "ST1"), 0);
    EXPECT_EQ(value(d, "ST2"), 0);
    // The unticked case has to stay last: the checks after the loop read the three rows it leaves
    // in the list.
    for (const Case& c : cases) {
      child<QCheckBox>(d, "BIRIM")->setChecked(c.ticked);
      pick_row(d, "FAK1", c.fak1);
      pick_row(d, "FAK2", c.fak2);
      EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BBUL"); }));
      EXPECT_EQ(column(d, 1), c.numbers) << c.ticked << " " << c.fak1;
      EXPECT_EQ(text_of(d, "KISI"), QString::number(c.numbers.size()));
      // Each search resets the print range to the whole result, from 1 to the number of people
      // found.
      EXPECT_EQ(value(d, "ST1"), 1);
      EXPECT_EQ(value(d, "ST2"), c.numbers.size());
    }
    EXPECT_EQ(column(d, 3), (QStringList{"Doçent", "Doçent", "Memur"}));
    EXPECT_EQ(column(d, 4), (QStringList{"Hukuk Fakültesi", "Tıp Fakültesi", "Hukuk Fakültesi"})) << "the duty main unit";
    expect_fits_screen(d);
    EXPECT_LE(d->height(), 690);
    screenshot(d, "kimkont.png");
  });
}

TEST_F(CheckWindow, SortRemoveAndPrintRowsOneToTenStraightToThePrinter) {
  const char* const names[] = {"Kaya", "Ali", "Zeki", "Cem", "Çelik", "Deniz", "Ece", "Fuat", "Gül", "Hakan", "İlker", "Oya"};
  for (int i = 0; i < 12; ++i) staff(i + 1, names[i], 102, 3, 3);
  load_lists();
  SessionPrinter printer;
  ASSERT_TRUE(QDir().mkpath(output_folder()));
  const QString pdf = output_folder() + "kimkont.pdf", none = output_folder() + "kimkont_none.pdf";
  with_window([&](QDialog* d) {
    press(d, "BBUL");
    ASSERT_EQ(list(d)->list()->size(), 12);
    press(d, "BAD_SOY");
    EXPECT_EQ(column(d, 2).mid(0, 3), (QStringList{"Ali SOYAD", "Cem SOYAD", "Çelik SOYAD"}));
    EXPECT_EQ(column(d, 0).first(), "1");
    EXPECT_EQ(column(d, 0).last(), "12");

    // "Satır Sil" on Cem: the rows after it move up and are renumbered; the range stays.
    click_row(list(d), 1);
    // The choice is lined up before the right click, because the menu opens during that click.
    choose_in_next_menu("Satır Sil");
    right_click_row(list(d), 1);
    ASSERT_EQ(list(d)->list()->size(), 11);
    EXPECT_EQ(column(d, 2).mid(0, 2), (QStringList{"Ali SOYAD", "Çelik SOYAD"}));
    EXPECT_EQ(column(d, 0).mid(0, 3), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(d, 0).last(), "11");
    // The upper end now lies one past the last row, as 11 rows are left.
    EXPECT_EQ(value(d, "ST2"), 12) << "removing leaves the range";

    // A range of nothing prints nothing.
    printer.to_pdf(none);
    set(d, "ST1", 0);
    set(d, "ST2", 0);
    // An empty range must stop before any query is sent; the absence of its file is checked once
    // the window is done.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BYAZ"); }));

    printer.to_pdf(pdf);
    set(d, "ST1", 1);
    set(d, "ST2", 10);
    // Has to exist before the button is pressed, so that a message shown while printing is
    // recorded.
    ui::ScriptedPrompts prompts;
    EXPECT_FALSE(opens_a_dialog([&] {
      EXPECT_TRUE(sends_at_most(t.db(), 3, 6, [&] { press(d, "BYAZ"); }));
    })) << "no preview";
    EXPECT_TRUE(prompts.shown().empty()) << prompts.last_text().toStdString();
  });
  EXPECT_FALSE(QFile::exists(none));
  ASSERT_TRUE(QFile::exists(pdf));
  // Only the page checks need the PDF tools; that the file exists has been asserted by now.
  if (!have_poppler()) GTEST_SKIP() << "no pdfinfo to count the pages";
  EXPECT_EQ(pdf_page_count(pdf), 10);
  EXPECT_TRUE(pdf_page_text(pdf, 1).contains("Ali SOYAD"));
  EXPECT_TRUE(pdf_page_text(pdf, 2).contains("Çelik SOYAD")) << "Cem was removed";
  // PDF pages count from 1. Without Cem the order is Ali, Çelik, Deniz, Ece, Fuat, Gül, Hakan,
  // İlker, Kaya, Oya, Zeki, which puts Kaya on page 9.
  EXPECT_TRUE(pdf_page_text(pdf, 9).contains("Kaya SOYAD"));
  EXPECT_TRUE(pdf_page_text(pdf, 10).contains("Oya SOYAD")) << "row 10 after the removal; Zeki, row 11, not printed";
}

}  // namespace
