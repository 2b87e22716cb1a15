// The elapsed-time list over a small university, on both engines: its ranges,
// bases, date kinds and leave marks as a table of cases, the statement budget,
// and the window's hand edits through its real buttons and row form, with the
// printed list and the sheet following the edited order.
#include <gtest/gtest.h>

#include <QCheckBox>
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "person/person_list_frame.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reports/lists/gen41.h"
#include "tests/support/office.h"
#include "tests/support/page_lines.h"
#include "tests/support/person_records.h"
#include "tests/support/session_printer.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

// A fixed day for the elapsed times, so that the expected texts don't change with the calendar.
// The window test uses the real current date instead.
const QDate today(2023, 12, 20);

// Unit 3 is given at all three levels, so a printed unit path shows which levels it names: for
// Anatomi it is the main unit and the last level, without Temel Bilimler between them.
class Gen41List : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(110, "Profesör");
    add_title(250, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(3, 1, 0, "Temel Bilimler", 2, 1);
    add_unit(3, 1, 2, "Anatomi", 3, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 4, 1);
  }
  // Cadre Anatomi and title 110, duty Hukuk and title 250, on this campus.
  void staff(qint64 sic, const std::function<void(schema::Fpkad&)>& change = {}) {
    add_person(sic, QString::number(10000000000 + sic), "Kişi", "NO" + QString::number(sic));
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.UNI = 1;
    c.KAD_ANA = 3;
    c.KAD_ALT = 1;
    c.KAD_ABD = 2;
    c.KAD_UNV = 110;
    c.GOR_ANA = 5;
    c.GOR_UNV = 250;
    c.KHA_GOS = 7;
    if (change) change(c);
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // Kind 6 is the one that earns the mark in these tests; the case with kind 1 lies inside the
  // range and stays unmarked.
  void leave(qint64 sic, const QDate& from, const QDate& to, int kind = 6) {
    schema::Fizin l;
    l.SIC_NUM = sic;
    l.BAS_TAR = from;
    l.BIT_TAR = to;
    l.IZI_KOD = kind;
    ASSERT_EQ(t->add(l), 0) << t->driver_text().toStdString();
  }
  // Ranges wide enough to take in every unit and title used here, 190 included. The dates cover
  // 2020 and serve two ends: they bound the leaves that give a mark and, when `in_range_only` is
  // set, the listed dates as well.
  static Gen41Choice every() {
    Gen41Choice c;
    c.fak1 = 1;
    c.fak2 = 99;
    c.unv1 = 1;
    c.unv2 = 999;
    c.tar1 = QDate(2020, 1, 1);
    c.tar2 = QDate(2020, 12, 31);
    return c;
  }
  std::vector<Gen41Row> rows(const Gen41Choice& c) { return gen41_rows(t.db(), state.code_lists.get(), c, today); }
};

TEST_F(Gen41List, RangesBasesDatesAndLeaveMarks) {
  staff(11, [](schema::Fpkad& c) { c.MEM_TAR = QDate(2020, 1, 1); });    // on the first bound
  staff(12, [](schema::Fpkad& c) { c.MEM_TAR = QDate(2020, 12, 31); });  // on the last
  staff(13);                                                             // no date
  staff(14, [](schema::Fpkad& c) {
    c.MEM_TAR = QDate(2019, 12, 31);
    c.KAD_UNV = 190;  // no funv row: named after the read, on both engines
  });
  // The date lies within 2020 and the units and title are the usual ones, so campus 2 is all that
  // can keep this person out.
  staff(15, [](schema::Fpkad& c) {
    c.UNI = 2;  // the second campus is never listed
    c.MEM_TAR = QDate(2020, 6, 1);
  });
  // Cadre and duty are exchanged against the others: cadre unit 5 with title 250, duty unit 3 with
  // title 110. This is the row that tells the two bases apart in the cases below.
  staff(16, [](schema::Fpkad& c) {
    c.KAD_UNV = 250;
    c.GOR_UNV = 110;
    c.KAD_ANA = 5;
    c.KAD_ALT = c.KAD_ABD = 0;
    c.GOR_ANA = 3;
    c.UNV_TAR = QDate(2000, 1, 15);
  });
  // The leaves try each edge of 2020. One shared day is enough for a mark, as with 12 on 31
  // December, while a leave that ends or starts one day outside gives none. That of 16 begins
  // before the range and ends after it, so neither end falls inside.
  leave(11, QDate(2019, 5, 1), QDate(2019, 12, 31));     // ends the day before the range
  leave(12, QDate(2020, 12, 31), QDate(2021, 3, 1));     // its first day the range's last
  leave(13, QDate(2020, 3, 1), QDate(2020, 4, 1), 1);    // another kind
  leave(14, QDate(2021, 1, 1), QDate(2021, 2, 1));       // starts the day after
  leave(16, QDate(2019, 1, 1), QDate(2021, 1, 1));       // covers it
  load_lists();
  struct Case {
    const char* what;
    std::function<void(Gen41Choice&)> set;
    std::vector<qint64> listed;
  };
  // Titles are chosen by duty and units by cadre unless a case changes the basis. For title 110
  // that gives 16 by duty but 11, 12 and 13 by cadre, since 14 has 190. With the duty unit as
  // basis 16 comes first, as its unit 3 precedes the 5 of the rest.
  const Case cases[] = {
      {"every unit and title, cadre order", [](Gen41Choice&) {}, {11, 12, 13, 14, 16}},
      {"the range kept: its bounds inside, the empty date out", [](Gen41Choice& c) { c.in_range_only = true; }, {11, 12}},
      {"the duty title selects", [](Gen41Choice& c) { c.unv1 = c.unv2 = 110; }, {16}},
      {"the cadre title selects", [](Gen41Choice& c) { c.title_basis = 1; c.unv1 = c.unv2 = 110; }, {11, 12, 13}},
      {"the duty unit selects and orders", [](Gen41Choice& c) { c.unit_basis = 2; }, {16, 11, 12, 13, 14}},
      {"a lower title above the upper", [](Gen41Choice& c) { c.unv1 = 300; c.unv2 = 101; }, {}},
  };
  for (const Case& c : cases) {
    Gen41Choice ch = every();
    c.set(ch);
    std::vector<qint64> got;
    for (const Gen41Row& r : rows(ch)) got.push_back(r.SIC_NUM);
    EXPECT_EQ(got, c.listed) << c.what;
  }

  Gen41Choice ch = every();
  // Kind 6 reads `UNV_TAR`, which only 16 has, whereas the range case above went by `MEM_TAR`. The
  // marks don't depend on the date kind: 12 has no date of this kind and still gets its X.
  ch.date_kind = 6;
  std::map<qint64, Gen41Row> by;
  for (const Gen41Row& r : rows(ch)) by[r.SIC_NUM] = r;
  const std::map<qint64, QString> marks = {{11, ""}, {12, "X"}, {13, ""}, {14, ""}, {16, "X"}};
  for (const auto& [sic, mark] : marks) EXPECT_EQ(by[sic].UI, mark) << sic;
  // The reference stays valid through the later `by[...]` calls, because std::map doesn't move its
  // elements.
  const Gen41Row& moved = by[16];
  EXPECT_EQ(moved.UNVAN, "Memur") << "the cadre title whatever selected the row";
  EXPECT_EQ(moved.BIRIM, "Hukuk Fakültesi - Hukuk Fakültesi") << "the cadre unit, its own name as the last level";
  EXPECT_EQ(by[11].BIRIM, "Tıp Fakültesi - Anatomi");
  // From 15 January 2000, 23 years lead to 15 January 2023, 11 months to 15 December, and 5 days
  // to the fixed 20 December. The text gives days first.
  EXPECT_EQ(gen41_elapsed_text(moved), "05 / 11 / 23");
  EXPECT_EQ(moved.TAR, QDate(2000, 1, 15));
  EXPECT_EQ(by[11].KHA_GOS, 7);
  EXPECT_EQ(by[14].UNVAN, "---");
  EXPECT_EQ(gen41_elapsed_text(by[13]), "00 / 00 / 00") << "an empty date";
  EXPECT_FALSE(by[13].TAR.isValid());
}

TEST_F(Gen41List, OneStatementMarksEveryPerson) {
  for (qint64 sic = 11; sic < 60; ++sic) {
    // The remainder plus one runs from 1 to 28, so each day exists in January.
    staff(sic, [&](schema::Fpkad& c) { c.MEM_TAR = QDate(2001, 1, int(sic % 28) + 1); });
    leave(sic, QDate(2020, 2, 1), QDate(2020, 2, 10));
  }
  load_lists();
  const Gen41Choice ch = every();
  // An uncounted first read. The counted one must then bring all 49 people, 11 to 59, with their
  // leave marks in one statement, so the marks can't cost a query per person.
  rows(ch);
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { EXPECT_EQ(rows(ch).size(), 49u); }));
}

TEST(Gen41Pages, TheElapsedTimeAndTheHeadingsOnEveryPage) {
  std::vector<Gen41Row> rows;
  // One row more than a page holds puts row 51 alone on the second page. The counts are given by
  // hand and don't match the date, which would be 18 days, 11 months and 23 years back; the print
  // must show the 5, 11 and 23 stored in the row.
  for (int i = 1; i <= gen41_rows_per_page + 1; ++i)
    rows.push_back({100000 + i, "Memur", QStringLiteral("Kişi %1").arg(i), "Hukuk - Hukuk", 0, "", QDate(2000, 1, 2), 5,
                    11, 23});
  const report::Pages pages = person::list_print_pages(gen41_print_layout(5), gen41_print_rows(rows), today);
  ASSERT_EQ(pages.count(), 2);
  for (int p = 0; p < 2; ++p) {
    const QStringList lines = page_lines(pages, p);
    EXPECT_TRUE(lines.contains("GEÇEN ZAMAN (KADRO ALIŞ TARİHİ)")) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("SİCİL | ÜNVANI | AD - SOYAD | BİRİM | TARİH | GÜN / AY / YIL"));
  }
  EXPECT_TRUE(page_lines(pages, 1).contains("100051 | Memur | Kişi 51 | Hukuk - Hukuk | 02/01/2000 | 05 / 11 / 23"));
}

TEST_F(Gen41List, HandEditsThroughTheButtonsReachThePrintAndTheSheet) {
  // The day of each date equals the registry number, so a date can be traced to its person after
  // rows have moved. The single leave gives 12 the only X, which the edits below follow.
  for (qint64 sic : {11, 12, 13}) staff(sic, [&](schema::Fpkad& c) { c.MEM_TAR = QDate(2001, 3, int(sic)); });
  leave(12, QDate(2020, 1, 1), QDate(2020, 1, 2));
  load_lists();
  QTemporaryDir out;
  SessionPrinter keep;
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { gen41(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "PERSONEL TARİH SÜRELERİNİN HESAPLANMASI ( 86 - gen41 )");
    // Read once and used again for the date on the sheet. The first bound is ten years of 365 days
    // back, so leap days make it fall a little after the same calendar day.
    const QDate now = QDate::currentDate();
    EXPECT_EQ(child<ui::DateField>(d, "TAR1")->date(), now.addDays(-3650));
    EXPECT_EQ(text_of(d, "UNV1"), "101");
    EXPECT_EQ(text_of(d, "UNV2"), "300");
    EXPECT_TRUE(child<QRadioButton>(d, "XS2_2")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(d, "XS1_1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(d, "SECIM1_1")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(d, "AA")->isChecked());
    // Duty title 250 lies in 101 to 300.
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BBUL"); }));
    auto* list = child<ui::ListBox>(d, "KLST");
    // The cast isn't checked at run time: `gen41` must open a PersonListScreen, or the calls
    // through `screen` are undefined.
    auto* screen = static_cast<person::PersonListScreen*>(d);
    auto order = [&] {
      std::vector<qint64> o;
      for (const auto& r : screen->shown_rows()) o.push_back(r.sic_num);
      return o;
    };
    ASSERT_EQ(order(), (std::vector<qint64>{11, 12, 13}));
    expect_fits_screen(d);
    screenshot(d, "gen41.png");

    // The row form accepted unchanged changes nothing, a unit text past the form's 30 letters
    // included; a date that does not exist keeps the form open, named.
    click_row(list, 1);
    QVariantList long_unit = screen->shown_rows()[1].values;
    long_unit[3] = QStringLiteral("İktisadi ve İdari Bilimler Fakültesi - İşletme");
    ASSERT_GT(long_unit.value(3).toString().size(), 30) << "a unit text longer than the form's field";
    // A unit path as the fill writes it, longer than the form's field.
    ASSERT_TRUE(screen->replace_selected({screen->shown_rows()[1].sic_num, long_unit}));
    // Taken after the replacement, so it holds the 46-letter unit text. Comparing whole rows with
    // it catches a form that hands back only what its field can hold.
    const QVariantList as_filled = screen->shown_rows()[1].values;
    // The handler has to be in place before the press that opens the form, as the result is
    // checked as soon as that press returns.
    on_next_dialog([](QDialog* f) { press(f, "BKABUL"); });
    press(d, "BDUZELT");
    EXPECT_EQ(screen->shown_rows()[1].values, as_filled);
    // February has no 31st day. BKABUL must leave the form open with one message, so the handler
    // itself closes it with BIPTAL, and the row has to come out as it was.
    on_next_dialog([&](QDialog* f) {
      auto* date = child<QLineEdit>(f, "TARIH");
      date->clear();
      type_keys(date, "31.02.2026");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      EXPECT_EQ(prompts.texts(), QStringList{"Tarih hatalı : Tarih"});
      press(f, "BIPTAL");
    });
    press(d, "BDUZELT");
    EXPECT_EQ(screen->shown_rows()[1].values, as_filled);
    prompts.clear();

    // No statement is allowed for the whole block: moving, changing and adding rows work on the
    // list in memory. The order goes from 11, 12, 13 to 11, 13, 12, then 12 becomes 123456 in its
    // place, and 99 is added at the end and selected.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] {
      click_row(list, 0);
      press(d, "BUP");
      EXPECT_EQ(order(), (std::vector<qint64>{11, 12, 13})) << "up on the first row";
      click_row(list, 2);
      press(d, "BDOWN");
      EXPECT_EQ(order(), (std::vector<qint64>{11, 12, 13})) << "down on the last row";
      click_row(list, 1);
      press(d, "BDOWN");
      EXPECT_EQ(order(), (std::vector<qint64>{11, 13, 12}));
      EXPECT_EQ(screen->selected_sic_num(), 12) << "the selection follows the row";
      EXPECT_EQ(list->list()->display_text(2, 5).trimmed(), "X") << "the mark moves with its row";

      on_next_dialog([](QDialog* f) {
        EXPECT_EQ(text_of(f, "SIC_NUM"), "12");
        type(f, "SIC_NUM", "123456");
        type(f, "AD_SOY", "Elle Düzeltilmiş");
        child<QSpinBox>(f, "YIL")->setValue(40);
        press(f, "BKABUL");
      });
      press(d, "BDUZELT");
      on_next_dialog([](QDialog* f) {
        EXPECT_EQ(text_of(f, "SIC_NUM"), "") << "Ekle opens an empty form";
        type(f, "SIC_NUM", "99");
        type(f, "AD_SOY", "Eklenen");
        press(f, "BIPTAL");
      });
      press(d, "BEKLE");
      EXPECT_EQ(order(), (std::vector<qint64>{11, 13, 123456})) << "İptal adds nothing";
      on_next_dialog([](QDialog* f) {
        type(f, "SIC_NUM", "99");
        type(f, "AD_SOY", "Eklenen");
        press(f, "BKABUL");
      });
      press(d, "BEKLE");
    }));
    ASSERT_EQ(order(), (std::vector<qint64>{11, 13, 123456, 99}));
    EXPECT_EQ(screen->selected_sic_num(), 99);
    // "Iptal" of the window after the edits asks; "Hayır" keeps the rows.
    prompts.clear();
    // The prompts were cleared just before, so the leave question must be the only text recorded
    // here.
    press(d, "BCIKIS");
    EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(ui::Screen::leave_question)});
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(order(), (std::vector<qint64>{11, 13, 123456, 99}));
    EXPECT_EQ(list->list()->display_text(2, 5).trimmed(), "X") << "the form leaves the mark as it was";
    EXPECT_EQ(list->list()->display_text(2, 9).trimmed(), "40") << "the years as typed";

    keep.to_pdf(out.filePath("gen41.pdf"));
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BYAZ"); }));
    if (have_poppler()) {
      const QString page = pdf_page_text(out.filePath("gen41.pdf"), 1);
      EXPECT_LT(page.indexOf("NO13"), page.indexOf("Elle Düzeltilmiş")) << page.toStdString();
      EXPECT_LT(page.indexOf("Elle Düzeltilmiş"), page.indexOf("Eklenen"));
    }

    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BEXCEL"); }));
    const sheet::ReadResult saved = sheet::read_first_sheet(output_folder() + "gen41.xlsx");
    ASSERT_TRUE(saved.ok()) << saved.message.toStdString();
    // The same screen is built into a second sheet, written and read back. Once its cells equal
    // those of the saved file, the checks of merges, borders and page setup are made on this copy.
    const BuiltSheet back = written_and_read(screen->decl().sheet(*screen));
    EXPECT_EQ(cell_lines(saved.grid), cell_lines(back.grid));
    const sheet::Worksheet& ws = back.book.sheet();
    EXPECT_EQ(back.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
    EXPECT_EQ(back.grid.text(2, 1), "GEÇEN ZAMAN");
    EXPECT_EQ(back.grid.text(2, 6), now.toString("dd/MM/yyyy"));
    // A merged range keeps its text in its first cell, which is why the date is read from row 2,
    // column 6, the F2 of F2:H2.
    for (const char* m : {"A1:E1", "A2:E2", "F2:H2"}) EXPECT_TRUE(merged(ws, m)) << m;
    const QStringList heads = {"SİCİL", "UNVAN", "AD-SOYAD", "BİRİM", "TARİH", "GUN", "AY", "YIL"};
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(back.grid.text(3, c), heads[c - 1]) << c;
    const double sics[] = {11, 13, 123456, 99};
    // Three heading rows come first, so the people stand in rows 4 to 7: 13 in row 5, the edited
    // one in row 6 and the added one in row 7. No counts were typed for 99, so its day cell is
    // blank.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(back.grid.number(4 + i, 1), sics[i]) << i;
    EXPECT_EQ(back.grid.text(6, 3), "Elle Düzeltilmiş");
    EXPECT_EQ(back.grid.number(6, 8), 40);
    EXPECT_EQ(back.grid.text(5, 5), "13/03/2001");
    EXPECT_EQ(back.grid.text(7, 6), "") << "a zero count leaves its cell empty";
    // Eight columns have nine vertical lines; the ninth closes the table on the right of YIL.
    for (int c = 1; c <= 9; ++c) EXPECT_TRUE(edge_before(ws, 5, c)) << c;
    EXPECT_TRUE(has_edge(ws, 7, 8, bottom));
    EXPECT_EQ(ws.page().orientation, sheet::Orientation::Portrait);
    EXPECT_FALSE(ws.gridlines());
    EXPECT_EQ(back.book.caption(), "GEÇEN ZAMAN");
  });
}

}  // namespace
