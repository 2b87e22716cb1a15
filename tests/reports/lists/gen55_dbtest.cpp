// The date-range list over a small university, on both engines: the date
// tests, ranges and bases as a table of cases, the statement budget, the
// window with its real buttons, the pages, the sheet and the file.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "frame/screen_registry.h"
#include "person/person_list_frame.h"
#include "person/person_list_print.h"
#include "platform/sheet/reader.h"
#include "platform/sys/settings.h"
#include "platform/ui/list_box.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"
#include "reports/lists/gen55.h"
#include "tests/support/file_bytes.h"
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

// Fixture for the list's tests: a temporary folder for the exports, two titles and three units. A
// test adds cadre records with staff() or dated(), then calls load_lists(), and only then reads
// code_lists() or opens the window, so that the lists in hand match the tables.
class Gen55List : public PersonRecords {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no test runs with the export
  // settings half made.
  void SetUp() override {
    PersonRecords::SetUp();
    // Both export folders lie under `dir`. The window test looks for its file at c/tap55 there, so
    // the values must keep pointing into this folder.
    ASSERT_TRUE(sys::set_setting(sys::key::export_a, dir.filePath("a") + "/"));
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, dir.filePath("c") + "/"));
    // The window test expects these codes as its starting limits: titles 110 to 250 and units 3 to
    // 9. A lower or higher code added here changes those expectations.
    add_title(110, "Profesör");
    add_title(250, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 2, 1);
    add_unit(9, 0, 0, "Dervin MYO", 3, 2);
  }
  // Cadre unit 3 and title 110, duty unit 5 and title 250; `change` sets the dates.
  void staff(qint64 sic, const std::function<void(schema::Fpkad&)>& change = {}, bool identity = true) {
    // The identity row is separate from the cadre record. With `identity` false only the cadre
    // record exists, and the list shows "---" for the name.
    if (identity) add_person(sic, QString::number(10000000000 + sic), "Kişi", "NO" + QString::number(sic));
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = 3;
    c.KAD_UNV = 110;
    c.GOR_ANA = 5;
    c.GOR_UNV = 250;
    c.KAD_DER = 4;
    // Runs after the defaults, so a test can override each of them. An empty std::function
    // converts to false and is skipped.
    if (change) change(c);
    // ASSERT in a helper returns from the helper only. The calling test goes on, but is marked
    // failed with the driver's text.
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // Sets the one date that the choice from every() tests, as it leaves the date kind at its
  // default.
  void dated(qint64 sic, const QDate& unv_tar) {
    staff(sic, [&](schema::Fpkad& c) { c.UNV_TAR = unv_tar; });
  }
  // The widest limits: units 1 to 99 and titles 1 to 999 take in each code of the fixture. A case
  // therefore narrows only what it sets itself; the other fields keep the defaults of Gen55Choice.
  static Gen55Choice every() {
    Gen55Choice c;
    c.fak1 = 1;
    c.fak2 = 99;
    c.unv1 = 1;
    c.unv2 = 999;
    return c;
  }
  // Keeps the order of the rows, so comparing the result checks the sorting as well as the
  // selection.
  static std::vector<qint64> numbers_of(const std::vector<TsqRow>& rows) {
    std::vector<qint64> out;
    for (const TsqRow& r : rows) out.push_back(r.SIC_NUM);
    return out;
  }
  // A borrowed pointer that `state` owns. The tests fetch it anew for each call instead of holding
  // it across load_lists().
  const frame::CodeLists* code_lists() const { return state.code_lists.get(); }
  // Deleted with its contents when the fixture is destroyed, so exported files do not pass from
  // one test to the next.
  QTemporaryDir dir;
};

TEST_F(Gen55List, DateTestsRangesAndBases) {
  // 11 and 12 lie exactly on the bounds of the first case, 13 and 14 fall in February of two
  // different years, and 15 has no date.
  dated(11, QDate(2020, 1, 1));
  dated(12, QDate(2020, 12, 31));
  dated(13, QDate(2019, 2, 15));
  dated(14, QDate(2021, 2, 1));
  dated(15, QDate());
  // Differs from the others in its cadre unit only; its duty unit is still 5, which the last case
  // relies on.
  staff(16, [](schema::Fpkad& c) {
    c.KAD_ANA = 9;  // the second campus is listed too
    c.UNV_TAR = QDate(2020, 6, 1);
  });
  // The one record whose cadre title is 250. The duty title is 250 for all seven, so the two bases
  // give different lists.
  staff(17, [](schema::Fpkad& c) {
    c.KAD_UNV = 250;
    c.UNV_TAR = QDate(2020, 6, 2);
  });
  load_lists();
  // `set` edits a fresh copy of every(), and `what` is printed when the expected numbers differ.
  struct Case {
    const char* what;
    std::function<void(Gen55Choice&)> set;
    std::vector<qint64> listed;
  };
  const Case cases[] = {
      {"test 1 keeps both bound dates, no empty one",
       [](Gen55Choice& c) {
         c.tr1 = QDate(2020, 1, 1);
         c.tr2 = QDate(2020, 12, 31);
       },
       {11, 12, 16, 17}},
      {"a lower date above the upper",
       [](Gen55Choice& c) {
         // Reversed bounds are not swapped: no date is both from 2021 on and up to the start of
         // 2020, so the list is empty.
         c.tr1 = QDate(2021, 1, 1);
         c.tr2 = QDate(2020, 1, 1);
       },
       {}},
      {"a lower unit above the upper",
       [](Gen55Choice& c) {
         // These dates alone would let six of the seven records through, all but the undated 15,
         // so the empty result comes from the reversed units 5 to 3.
         c.tr1 = QDate(2000, 1, 1);
         c.tr2 = QDate(2030, 1, 1);
         c.fak1 = 5;
         c.fak2 = 3;
       },
       {}},
      {"test 2: month 2 of any year",
       [](Gen55Choice& c) {
         // 15 February 2019 and 1 February 2021 both match because the year plays no part. The
         // undated record 15 has no month to match.
         c.date_test = 2;
         c.month = 2;
       },
       {13, 14}},
      {"test 3 keeps the date itself and the empty dates",
       [](Gen55Choice& c) {
         c.date_test = 3;
         // 11 is on the date, 13 before it and 15 empty, so all three stay; 12, 14, 16 and 17 are
         // later and drop out.
         c.trsur = QDate(2020, 1, 1);
       },
       {11, 13, 15}},
      {"the cadre title range",
       [](Gen55Choice& c) {
         c.date_test = 3;
         // A date later than all the records, and test 3 keeps empty ones too, so the title range
         // alone decides.
         c.trsur = QDate(2030, 1, 1);
         c.unv1 = c.unv2 = 250;
       },
       {17}},
      {"the duty title and unit",
       [](Gen55Choice& c) {
         c.date_test = 3;
         c.trsur = QDate(2030, 1, 1);
         // With basis 2 the limits apply to the duty unit and title, 5 and 250 for each record. 16
         // and 17, set apart only by their cadre, are therefore listed as well.
         c.title_basis = c.unit_basis = 2;
         c.fak1 = c.fak2 = 5;
         c.unv1 = c.unv2 = 250;
       },
       {11, 12, 13, 14, 15, 16, 17}},
  };
  for (const Case& c : cases) {
    // A new choice for each case, so the settings of one cannot leak into the next.
    Gen55Choice ch = every();
    c.set(ch);
    EXPECT_EQ(numbers_of(gen55_rows(t.db(), code_lists(), ch)), c.listed) << c.what;
  }
}

TEST_F(Gen55List, RowsShowTheChosenBasisAndKind) {
  // Four different dates, so a kind that picked the wrong column would show a wrong TARIH.
  staff(11, [](schema::Fpkad& c) {
    c.UNV_TAR = QDate(2020, 1, 1);
    c.EME_TAR = QDate(2018, 3, 4);
    c.KAZ_TAR = QDate(2017, 5, 6);
    c.ODE_TAR = QDate(2016, 7, 8);
  });
  // Has only UNV_TAR. It still appears for kinds 7 to 9 because test 3 keeps empty dates, which is
  // why two rows are expected throughout.
  staff(123456, [](schema::Fpkad& c) { c.UNV_TAR = QDate(2020, 1, 1); }, false);
  load_lists();
  struct Case {
    int basis, kind;
    const char *title, *unit;
    QDate date;
  };
  const Case cases[] = {{1, 1, "Profesör", "Tıp Fakültesi", QDate(2020, 1, 1)},
                        {2, 7, "Memur", "Hukuk Fakültesi", QDate(2018, 3, 4)},
                        {1, 8, "Profesör", "Tıp Fakültesi", QDate(2017, 5, 6)},
                        {2, 9, "Memur", "Hukuk Fakültesi", QDate(2016, 7, 8)}};
  for (const Case& c : cases) {
    Gen55Choice ch = every();
    ch.title_basis = ch.unit_basis = c.basis;
    ch.date_kind = c.kind;
    ch.date_test = 3;
    ch.trsur = QDate(2030, 1, 1);
    const std::vector<TsqRow> rows = gen55_rows(t.db(), code_lists(), ch);
    // ASSERT, because the lines below index rows 0 and 1.
    ASSERT_EQ(rows.size(), 2u) << c.kind;
    EXPECT_EQ(rows[0].UNV_ADI, c.title) << c.kind;
    EXPECT_EQ(rows[0].HIZ_ADI, c.unit) << c.kind;
    EXPECT_EQ(rows[0].KAD_DER, "4");
    EXPECT_EQ(rows[0].TARIH, c.date) << c.kind;
    // Kinds 7, 8 and 9 map to positions 0, 1 and 2, so kind 8 reads KAZ_TAR. Kind 1 would give -6,
    // hence the test before the index is used.
    const QDate own[] = {rows[0].EME_TAR, rows[0].KAZ_TAR, rows[0].ODE_TAR};
    if (c.kind >= 7) EXPECT_EQ(own[c.kind - 7], c.date) << "the date twice: its own column and TARİH";
    EXPECT_EQ(rows[1].SIC_NUM, 123456);
    EXPECT_EQ(rows[1].AD_SOY, "---") << "a cadre record without an identity row";
  }
  // A title name longer than its field is held at 30, as the list, the sheet and the file give it.
  ASSERT_EQ(t->exec("UPDATE funv SET UNV_ADI = :n WHERE UNV_KOD = 110", {{":n", QString(35, u'Ş')}}), 0);
  // Loaded again so that the lists handed to gen55_rows hold the name just changed.
  load_lists();
  Gen55Choice ch = every();
  ch.date_test = 3;
  ch.trsur = QDate(2030, 1, 1);
  const std::vector<TsqRow> rows = gen55_rows(t.db(), code_lists(), ch);
  ASSERT_FALSE(rows.empty());
  // The limit counts characters, not bytes: 30 of the 35 letters remain, though each takes two
  // bytes in UTF-8.
  EXPECT_EQ(rows[0].UNV_ADI, QString(30, u'Ş'));
}

TEST_F(Gen55List, TheFillSendsOneStatementWhateverTheRows) {
  // The remainder plus 1 stays within 1 to 28, so each date is a valid day of January: 27 gives
  // the 28th, 28 gives the 1st.
  for (qint64 sic = 11; sic < 40; ++sic) dated(sic, QDate(2020, 1, int(sic % 28) + 1));
  load_lists();
  Gen55Choice ch = every();
  ch.date_test = 3;
  ch.trsur = QDate(2030, 1, 1);
  for (int test : {1, 2, 3}) {
    ch.date_test = test;
    gen55_rows(t.db(), code_lists(), ch);  // the connection's first use of the statement is not the fill's
    // Under test 3 all 29 records pass, so a lookup for each row would go far beyond the one
    // statement allowed.
    EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { gen55_rows(t.db(), code_lists(), ch); })) << test;
  }
}

TEST(Gen55Pages, FortyFiveRowsGiveTwoPagesUnderTheRepeatedHeading) {
  std::vector<TsqRow> rows;
  // The braces fill TsqRow by position: number, title, name, degree, unit, date. Reordering its
  // fields would put these values in the wrong columns.
  for (int i = 1; i <= 45; ++i)
    rows.push_back({100000 + i, "Memur", QStringLiteral("Kişi %1").arg(i), "3", "Hukuk", QDate(2000, 1, 2)});
  // The print date is passed in, so the heading reads 06/05/2024, day first, on whatever day the
  // test runs.
  const report::Pages pages = person::list_print_pages(gen55_print_layout(4), gen55_print_rows(rows), QDate(2024, 5, 6));
  ASSERT_EQ(pages.count(), 2);
  const QStringList first = page_lines(pages, 0), second = page_lines(pages, 1);
  for (const QStringList* page : {&first, &second}) {
    EXPECT_TRUE(page->contains("BELİRLİ BİR TARİHTEN İTİBAREN PERSONEL LİSTESİ")) << page->join("\n").toStdString();
    EXPECT_TRUE(page->contains("06/05/2024"));
    EXPECT_TRUE(page->contains("( ÜNİVERSİTEYE GİRİŞ TARİHİNE GÖRE )"));
    EXPECT_TRUE(page->contains("SİCİL | ADI-SOYADI | ÜNVAN | TARİH | BİRİM | DER"));
  }
  EXPECT_TRUE(first.contains("100044 | Kişi 44 | Memur | 02/01/2000 | Hukuk | 3"));
  // contains() on a QStringList matches whole lines only. Joining the page first finds the name
  // anywhere in a line, so this absence check is the stricter one.
  EXPECT_FALSE(first.join("\n").contains("Kişi 45"));
  EXPECT_TRUE(second.contains("100045 | Kişi 45 | Memur | 02/01/2000 | Hukuk | 3"));
}

TEST_F(Gen55List, WindowFillsPrintsExportsAndWritesTheFile) {
  // The remainders run from 101 to 145, so these 45 dates lie 101 to 145 days back, inside the
  // window's default range of 365 days.
  for (qint64 sic = 100001; sic <= 100045; ++sic) dated(sic, QDate::currentDate().addDays(-int(sic % 300)));
  // Dated on the upper bound itself. It has the lowest number, so it must come first in the list.
  dated(42, QDate::currentDate());
  load_lists();
  QTemporaryDir out;
  SessionPrinter keep;
  ui::ScriptedPrompts prompts;
  // The first function opens the screen and the second drives it, finding the controls by their
  // object names.
  with_screen([](frame::ScreenContext& c) { gen55(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "TARİH ARALIKLARINDAKİ PERSONELLER ( 57 - gen55 )");
    const QDate today = QDate::currentDate();
    EXPECT_EQ(child<QDateEdit>(d, "TR1")->date(), today.addDays(-365));
    EXPECT_EQ(child<QDateEdit>(d, "TR2")->date(), today);
    EXPECT_EQ(child<QDateEdit>(d, "TRSUR")->date(), today.addDays(30));
    EXPECT_EQ(child<QSpinBox>(d, "TRAY")->value(), today.month());
    EXPECT_EQ(text_of(d, "FAK1"), "3");
    EXPECT_EQ(text_of(d, "FAK2"), "9");
    EXPECT_EQ(text_of(d, "UNV1"), "110");
    EXPECT_EQ(text_of(d, "UNV2"), "250");
    EXPECT_EQ(text_of(d, "DOS_ADI"), "tap55");
    EXPECT_TRUE(child<QRadioButton>(d, "SSS2")->isChecked());
    for (const char* on : {"XS1_1", "XS2_1", "XS3_1", "TRX_1"}) EXPECT_TRUE(child<QRadioButton>(d, on)->isChecked()) << on;
    EXPECT_EQ(printer_choice_title(d), ui::printer_choice_caption);
    keep.to_pdf(out.filePath("gen55.pdf"));

    // One statement; PostgreSQL prepares it on its first use.
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BBUL"); }));
    auto* list = child<ui::ListBox>(d, "LST");
    // The 45 records plus number 42.
    ASSERT_EQ(list->list()->size(), 46);
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "46");
    expect_fits_screen(d);
    screenshot(d, "gen55.png");
    EXPECT_EQ(list->list()->display_text(0, 0).trimmed(), "42");
    EXPECT_EQ(list->list()->display_text(0, 5).trimmed(), today.toString("dd/MM/yyyy"));

    // Printed without preview: the pages go to the printer at once.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BYAZ"); }));
    // 46 rows at 44 to a page make two pages. Without poppler the pages cannot be counted, so only
    // the file's existence is checked.
    if (have_poppler()) EXPECT_EQ(pdf_page_count(out.filePath("gen55.pdf")), 2);
    else EXPECT_TRUE(QFile::exists(out.filePath("gen55.pdf")));

    // Sil takes the selected row out of the list alone.
    click_row(list, 0);
    press(d, "BSIL");
    // 46 less the removed 42. The sheet and the file below are made from these 45 rows, so their
    // row counts depend on this step.
    ASSERT_EQ(list->list()->size(), 45);
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "45");
    EXPECT_EQ(list->list()->display_text(0, 0).trimmed(), "100001");

    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BEXCEL"); }));
    // An unchecked cast: it holds as long as gen55 opens a PersonListScreen.
    auto* screen = static_cast<person::PersonListScreen*>(d);
    // Builds the sheet a second time from the screen's own declaration. Its cells must equal those
    // of the saved workbook, and the layout checks then use this copy.
    const BuiltSheet back = written_and_read(screen->decl().sheet(*screen), 0);
    const sheet::ReadResult saved = sheet::read_first_sheet(output_folder() + "gen55.xlsx");
    ASSERT_TRUE(saved.ok()) << saved.message.toStdString();
    EXPECT_EQ(cell_lines(saved.grid), cell_lines(back.grid)) << "the saved sheet is the list's";
    const sheet::Worksheet& ws = back.book.sheet();
    EXPECT_EQ(back.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
    EXPECT_EQ(back.grid.text(2, 1), "TARİH ARALIKLARINDAKİ PERSONELLER");
    EXPECT_EQ(back.grid.text(2, 9), today.toString("dd/MM/yyyy"));
    EXPECT_TRUE(merged(ws, "A1:I1"));
    // The title is merged over A to H only, which leaves I2 free for the date.
    EXPECT_TRUE(merged(ws, "A2:H2"));
    const QStringList heads = {"SİCİL", "UNVANI", "AD-SOYAD", "KD", "BİRİM", "TARİH", "EME", "KAZ", "ODE"};
    const double widths[] = {5, 14, 17, 3, 17, 8, 8, 8, 8};
    for (int c = 1; c <= 9; ++c) {
      EXPECT_EQ(back.grid.text(3, c), heads[c - 1]) << c;
      EXPECT_DOUBLE_EQ(ws.width_of(c), widths[c - 1]) << c;
      EXPECT_TRUE(edge_before(ws, 3, c)) << c;
      EXPECT_EQ(edge_before(ws, 4, c), c == 1) << "the data rows boxed outside only: " << c;
    }
    EXPECT_TRUE(has_edge(ws, 4, 9, right));
    // Headings stand in row 3, so 45 data rows fill rows 4 to 48, and the box closes under row 48.
    EXPECT_TRUE(has_edge(ws, 48, 1, bottom));
    EXPECT_EQ(back.grid.number(4, 1), 100001);
    EXPECT_EQ(back.grid.text(4, 2), "Profesör");
    EXPECT_EQ(back.grid.text(4, 5), "Tıp Fakültesi");
    EXPECT_EQ(back.grid.row_count(), 48);
    EXPECT_EQ(back.book.caption(), "TARİH ARALIKLARINDAKİ PERSONELLER");
    EXPECT_EQ(ws.page().orientation, sheet::Orientation::Landscape);
    EXPECT_TRUE(ws.page().center_horizontally);
    EXPECT_EQ(ws.font_name_at(48, 12), "Tahoma") << "the font over A to L down to the rows and three";
    EXPECT_TRUE(QFile::exists(output_folder() + "gen55.xlsx"));

    // The file: its name refused, then written to C: with one line more than the list.
    prompts.clear();
    type(d, "DOS_ADI", "../x");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BDISKET"); }));
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_NE(prompts.texts()[0], "Kopyalama Tamamlandı");
    // Seen from folder c, "../x" is x in the folder above, so a file written in spite of the
    // refusal would be found here.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x")));
    prompts.clear();
    type(d, "DOS_ADI", "tap55");
    press(d, "BDISKET");
    EXPECT_EQ(prompts.texts(), QStringList{"Kopyalama Tamamlandı"});
    const QByteArray file = file_bytes(dir.filePath("c/tap55"));
    // 45 rows and one empty line at the top, which the next check sees as the leading line break.
    EXPECT_EQ(file.count('\n'), 46);
    // Stops before the "ö" of the title, so the comparison does not depend on the file's encoding.
    EXPECT_TRUE(file.startsWith("\r\n100001 Profes"));
  });
}

TEST_F(Gen55List, PersonViewAndSilNeedARow) {
  dated(11, QDate::currentDate());
  dated(12, QDate::currentDate());
  load_lists();
  std::vector<qint64> viewed;
  // Stands in for the person view and records which number each call asks for.
  frame::register_screen("kimgos", [&](frame::ScreenContext&, qint64 sic) { viewed.push_back(sic); });
  with_screen([](frame::ScreenContext& c) { gen55(c); }, [&](QDialog* d) {
    press(d, "BKIMGOS");
    press(d, "BSIL");
    EXPECT_TRUE(viewed.empty()) << "nothing without a row";
    press(d, "BBUL");
    auto* list = child<ui::ListBox>(d, "LST");
    ASSERT_EQ(list->list()->size(), 2);
    // Qt tracks the current row apart from the selection, so both are cleared to leave the buttons
    // with no row at all.
    list->selectionModel()->clear();
    list->setCurrentIndex({});
    press(d, "BKIMGOS");
    press(d, "BSIL");
    EXPECT_TRUE(viewed.empty());
    EXPECT_EQ(list->list()->size(), 2);
    double_click_row(list, 0);
    press(d, "BKIMGOS");
    // One entry from the double click and one from the button, which uses the row the double click
    // made current.
    EXPECT_EQ(viewed, (std::vector<qint64>{11, 11}));
  });
  // The recorder holds a reference to the local `viewed`. It must be replaced before the test
  // returns, or a later call would write to a dead object.
  frame::register_screen("kimgos", [](frame::ScreenContext&, qint64) {});
}

}  // namespace
