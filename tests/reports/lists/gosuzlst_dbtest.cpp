// The term extension proposal over a small university, on both engines: the
// fills by unit and by number as tables of cases, the number text, the
// statement budget, the sheet read back cell by cell and the window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>

#include "frame/screen_registry.h"
#include "person/person_list_frame.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reports/lists/gosuzlst.h"
#include "tests/support/person_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

// Fixture for the proposal list: seven titles, articles for two of them, and two faculties, one
// with a department and a branch below it. university() adds the people and loads the code lists,
// so a test calls it first. The tests of the number text and of the sheet do without the fixture
// and need no database.
class Gosuzlst : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    // The fill by unit keeps titles 103 to 107, so 102 and 108 give one title just outside each
    // end.
    for (int t = 102; t <= 108; ++t) add_title(t, QStringLiteral("Unvan %1").arg(t));
    // Articles are kept by title code. Only 103 and 107 have one, so a row with another title
    // shows an empty article.
    add_code(42, 103, "2547/33-a");
    add_code(42, 107, "2547/31");
    // Three levels of one branch: faculty 5, department 5/1 and 5/1/2 below it. A row's unit text
    // joins the names of the lower two, not the faculty's.
    add_unit(5, 0, 0, "Fen Fakültesi", 1, 1);
    add_unit(5, 1, 0, "Fizik Bölümü", 2, 1);
    add_unit(5, 1, 2, "Katıhal ABD", 3, 1);
    add_unit(6, 0, 0, "Hukuk Fakültesi", 4, 1);
  }
  // Working, of this university, in 5/1/2, title 103, degree 3; `change` the rest.
  void staff(qint64 sic, int title, const QDate& son_tar, const std::function<void(schema::Fpkad&)>& change = {},
             bool identity = true) {
    if (identity) add_person(sic, QString::number(20000000000 + sic), "Kişi", "SOY" + QString::number(sic));
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.UNI = 1;
    c.KAD_ANA = 5;
    c.KAD_ALT = 1;
    c.KAD_ABD = 2;
    c.KAD_UNV = title;
    c.KAD_DER = 3;
    c.SON_TAR = son_tar;
    // Comes last, so a case can take a person out of the unit fill by changing a single field.
    if (change) change(c);
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // The staff of the cases: 11, 12, 18 by unit; the others only by number.
  void university() {
    // 11 and 12 end exactly on the bounds of first_half, 10 January and 30 June, and so prove that
    // both are included.
    staff(11, 103, QDate(2025, 1, 10));
    staff(12, 107, QDate(2025, 6, 30));
    // 13 to 17 each miss the unit fill for one reason: title 102, title 108, CAL_KOD 2, UNI 2 and
    // unit 6. By number all five can be listed.
    staff(13, 102, QDate(2025, 3, 1));
    staff(14, 108, QDate(2025, 3, 1));
    staff(15, 104, QDate(2025, 3, 1), [](schema::Fpkad& c) { c.CAL_KOD = 2; });
    staff(16, 105, QDate(2025, 3, 1), [](schema::Fpkad& c) { c.UNI = 2; });
    staff(17, 106, QDate(2025, 3, 1), [](schema::Fpkad& c) { c.KAD_ANA = 6; });
    // No end date: listed while no range is set, dropped as soon as one is.
    staff(18, 104, QDate());
    // One day before first_half; 21 below ends one day after it.
    staff(19, 105, QDate(2025, 1, 9));
    // A cadre record without an identity, so the row has its title and unit but "---" for the
    // name.
    staff(21, 103, QDate(2025, 7, 1), {}, false);
    add_person(20, "20202020200", "Aday", "YOK");  // an identity without a cadre record
    add_person(22, "22222222220", "Ayrılan", "ESKİ");
    // This person's details are in an Fterk record and not in Fpkad. The fill by number still
    // finds title, degree and end date there. KAD_ALT and KAD_ABD are not set, which leaves the
    // unit text without names.
    schema::Fterk leaver;
    leaver.SIC_NUM = 22;
    leaver.KAD_ANA = 5;
    leaver.KAD_UNV = 103;
    leaver.KAD_DER = 5;
    leaver.SON_TAR = QDate(2025, 2, 2);
    ASSERT_EQ(t->add(leaver), 0);
    // Last, once all records are in, so callers can use code_lists() at once.
    load_lists();
  }
  // Order and repeats are kept, as the fill by number must follow the typed text exactly.
  static std::vector<qint64> numbers_of(const std::vector<GosuzRow>& rows) {
    std::vector<qint64> out;
    for (const GosuzRow& r : rows) out.push_back(r.SIC_NUM);
    return out;
  }
  const frame::CodeLists* code_lists() const { return state.code_lists.get(); }
};

// No range: even a person without an end date is listed.
const TermRange all{};
// The leading true switches the range on; both dates belong to it.
const TermRange first_half{true, QDate(2025, 1, 10), QDate(2025, 6, 30)};

TEST(GosuzlstNumbers, ItemsBetweenCommasTheLastWithOrWithoutItsComma) {
  struct Case {
    const char* text;
    std::vector<qint64> numbers;
    QStringList not_numbers;
  };
  // Blank items vanish silently and other text is reported: "12,,x,34," gives 12 and 34 and names
  // x. Spaces around a number are ignored, repeats stay, and a minus sign or a decimal point makes
  // the item no number.
  const Case cases[] = {{"1234", {1234}, {}},
                        {"12,,x,34,", {12, 34}, {"x"}},
                        {" 11, 12 ,13,  ", {11, 12, 13}, {}},
                        {"5,5,-3,1.5,", {5, 5}, {"-3", "1.5"}},
                        {"   ", {}, {}}};
  for (const Case& c : cases) {
    const TypedNumbers t = gosuzlst_numbers(c.text);
    EXPECT_EQ(t.numbers, c.numbers) << c.text;
    EXPECT_EQ(t.not_numbers, c.not_numbers) << c.text;
  }
}

TEST_F(Gosuzlst, ByUnitAndByNumbers) {
  university();
  struct Case {
    const char* what;
    // The null pointer chooses the fill, so an empty string here would mean the fill by number
    // with nothing typed.
    const char* numbers;  // nullptr: by unit 5
    TermRange range;
    std::vector<qint64> listed;
  };
  // By unit the titles set the order: 103 for 11 and 21, 104 for 18, 105 for 19, 107 for 12. In
  // the range case by number, 19 is a day early, 21 a day late and 18 has no date, which leaves
  // 11, 12 and 13. Without a range a number with no record at all, such as 999, still gets its
  // row.
  const Case cases[] = {
      {"working, this university, titles 103 to 107, in title order", nullptr, all, {11, 21, 18, 19, 12}},
      {"the range keeps both bounds and drops an empty end", nullptr, first_half, {11, 12}},
      {"any title and status by number, in the order typed", "13,14,15,16,17,11,", all, {13, 14, 15, 16, 17, 11}},
      {"a number twice is listed twice", "12,11,12", all, {12, 11, 12}},
      {"the range by number", "19,11,12,21,18,13", first_half, {11, 12, 13}},
      {"nobody's number and an identity without cadre", "999,20,22", all, {999, 20, 22}},
  };
  // The typed text passes through gosuzlst_numbers first, so these cases cover the parser and the
  // fill together.
  for (const Case& c : cases) {
    const std::vector<GosuzRow> rows =
        c.numbers ? gosuzlst_by_numbers(t.db(), code_lists(), gosuzlst_numbers(c.numbers).numbers, c.range)
                  : gosuzlst_by_unit(t.db(), code_lists(), 5, c.range);
    EXPECT_EQ(numbers_of(rows), c.listed) << c.what;
  }
}

TEST_F(Gosuzlst, RowsNameTheCadreUnitTitleAndArticle) {
  university();
  const std::vector<GosuzRow> rows =
      gosuzlst_by_numbers(t.db(), code_lists(), {11, 21, 22, 20, 999, 17}, all);
  // The loop below indexes `want` by the rows' count, so a seventh row would read past its end.
  ASSERT_EQ(rows.size(), 6u);
  struct Want {
    const char *name, *title, *unit, *article;
    int degree;
    QDate end;
  };
  // The unit text tells two cases apart. A single space means a cadre record whose lower units
  // have no names: 22 has none set, and 17 has 6/1/2, which is not in the table. An empty text
  // means no cadre record, as for 20 and 999, which also show "---" as title, degree 0 and no
  // date.
  const Want want[] = {{"Kişi SOY11", "Unvan 103", "Fizik Bölümü Katıhal ABD", "2547/33-a", 3, QDate(2025, 1, 10)},
                       {"---", "Unvan 103", "Fizik Bölümü Katıhal ABD", "2547/33-a", 3, QDate(2025, 7, 1)},
                       {"Ayrılan ESKİ", "Unvan 103", " ", "2547/33-a", 5, QDate(2025, 2, 2)},
                       {"Aday YOK", "---", "", "", 0, QDate()},
                       {"---", "---", "", "", 0, QDate()},
                       {"Kişi SOY17", "Unvan 106", " ", "", 3, QDate(2025, 3, 1)}};
  for (size_t i = 0; i < rows.size(); ++i) {
    const GosuzRow& r = rows[i];
    EXPECT_EQ(r.ADSOY, want[i].name) << i;
    EXPECT_EQ(r.UNV_ADI, want[i].title) << i;
    EXPECT_EQ(r.KAD_ADI, want[i].unit) << i;
    EXPECT_EQ(r.KAN_MAD, want[i].article) << i;
    EXPECT_EQ(r.KAD_DER, want[i].degree) << i;
    EXPECT_EQ(r.SON_TAR, want[i].end) << i;
  }
}

TEST_F(Gosuzlst, EachFillSendsOneStatement) {
  university();
  // Both ranges are measured, as the budget must hold with the date condition and without it.
  for (const TermRange& range : {all, first_half}) {
    gosuzlst_by_unit(t.db(), code_lists(), 5, range);  // the connection's first use of the statement
    EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { gosuzlst_by_unit(t.db(), code_lists(), 5, range); }));
    // A repeat, a leaver, an identity without cadre and an unknown number together: none of them
    // may cost a statement of its own.
    const std::vector<qint64> numbers = {11, 12, 13, 999, 22, 20, 11};
    // The first call is left out of the count, as for the fill by unit above.
    gosuzlst_by_numbers(t.db(), code_lists(), numbers, range);
    EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { gosuzlst_by_numbers(t.db(), code_lists(), numbers, range); }));
  }
}

// The result is filled by position: the unit, three pairs of office and name, then the two DAG and
// two BIL texts. `dag1` has no default because the sheet test varies it.
GosuzSheetTexts texts(const QString& dag1, const QString& dag2 = "İKİNCİ", const QString& bil1 = "BİLGİ1") {
  return {"Fen Fakültesi", "Genel Sekreter", "Ali Veli", "Rektör Yardımcısı", "Prof.Dr. Can Ak", "Rektör",
          "Prof.Dr. Ece Su", dag1, dag2, bil1, "BİLGİ2"};
}

// The third row has the blank values: a unit of one space, no end date and no article. Its cells
// must come out empty and not shift the columns.
std::vector<GosuzRow> three_rows() {
  return {{11, "Kişi Bir", "Dr.Öğr.Üyesi", "Fizik Katıhal", 3, QDate(2025, 1, 10), "2547/33-a"},
          {12, "Kişi İki", "Öğr.Gör.", "Kimya ", 5, QDate(2025, 6, 30), "2547/31"},
          {13, "Kişi Üç", "Arş.Gör.", " ", 7, QDate(), ""}};
}

// Runs the same checks with three rows and with none, so each position below the table has to
// follow the row count.
TEST(GosuzlstSheet, ThreeRowsAndNoneWithTheSignaturesAndTheDistribution) {
  struct Case {
    const char* what;
    std::vector<GosuzRow> rows;
    GosuzSheetTexts texts;
    bool distribution;
  };
  const Case cases[] = {{"three rows with the distribution", three_rows(), texts("DEKANLIĞA"), true},
                        {"no row; DAG1 blank with the rest set", {}, texts("  "), false}};
  for (const Case& c : cases) {
    const BuiltSheet b = written_and_read(gosuzlst_sheet(c.rows, c.texts));
    const sheet::Worksheet& ws = b.book.sheet();
    // `d` is the last row of the table: 11 for three rows, and 8, the second heading row, for
    // none. Everything under the table is placed from it.
    const int n = int(c.rows.size()), d = 8 + n;
    const std::string what = c.what;
    EXPECT_EQ(b.grid.text(4, 1), "T.C. VELMORA ÜNİVERSİTESİ") << what;
    EXPECT_EQ(b.grid.text(5, 1), "GÖREV SÜRESİ UZATIM LİSTESİ") << what;
    EXPECT_EQ(b.grid.text(6, 1), "Fen Fakültesi") << what;
    // Column 1 has no heading because it holds the running number. Columns 9 and 10 are empty
    // since the heading in column 8 covers three columns, divided in row 8 into Gün, Ay and Yıl.
    const QStringList heads = {"", "SİCİL", "AD-SOYAD", "KADRO UNVAN", "KADRO BİRİMİ", "KD",
                               "SON TAR", "UZA.SÜRE", "", "", "UZ.TARİH", "ATAMA MADDESİ"};
    for (int col = 1; col <= 12; ++col) EXPECT_EQ(b.grid.text(7, col), heads[col - 1]) << what << col;
    EXPECT_EQ(QStringList({b.grid.text(8, 8), b.grid.text(8, 9), b.grid.text(8, 10)}), QStringList({"Gün", "Ay", "Yıl"}));
    for (int i = 0; i < n; ++i) {
      const GosuzRow& r = c.rows[size_t(i)];
      const int row = 9 + i;
      EXPECT_EQ(b.grid.number(row, 1), i + 1);
      EXPECT_EQ(b.grid.number(row, 2), r.SIC_NUM);
      EXPECT_EQ(b.grid.text(row, 3), r.ADSOY);
      EXPECT_EQ(b.grid.text(row, 4), r.UNV_ADI);
      EXPECT_EQ(b.grid.text(row, 5), r.KAD_ADI);
      EXPECT_EQ(b.grid.number(row, 6), r.KAD_DER);
      // A missing end date must give an empty cell, not a formatted null date.
      EXPECT_EQ(b.grid.text(row, 7), r.SON_TAR.isValid() ? r.SON_TAR.toString("dd/MM/yyyy") : QString());
      EXPECT_EQ(b.grid.text(row, 8), "_") << "the days cell is the clerk's to fill";
      for (int col : {9, 10, 11}) EXPECT_EQ(b.grid.text(row, col).trimmed(), "") << row << col;
      EXPECT_EQ(b.grid.text(row, 12), r.KAN_MAD);
      EXPECT_TRUE(has_edge(ws, row, 12, right)) << row;
    }
    EXPECT_TRUE(b.grid.text(d + 1, 1).endsWith("görev sürelerinin karşılarında belirtilen tarihlere kadar")) << what;
    EXPECT_EQ(b.grid.text(d + 2, 1), " uzatılmasını olurlarınıza arz ve teklif ederim.") << what;
    struct Cell {
      int row, column;
      const char* text;
    };
    // Rows count from `d`: with three rows "Ali Veli" stands in row 17, without rows in row 14.
    // Each name stands directly above its office.
    const Cell signs[] = {{5, 11, "e-imzalıdır"},    {6, 3, "Uygun görüşle arz ederim"}, {6, 11, "Ali Veli"},
                          {7, 3, "e-imzalıdır"},    {7, 11, "Genel Sekreter"},          {8, 3, "Prof.Dr. Can Ak"},
                          {9, 3, "Rektör Yardımcısı"}, {10, 5, "e-imzalıdır"},          {11, 5, "UYGUNDUR"},
                          {12, 5, "Prof.Dr. Ece Su"}, {13, 5, "Rektör"}};
    for (const Cell& s : signs) {
      EXPECT_EQ(b.grid.text(d + s.row, s.column), s.text) << what << " D+" << s.row;
      EXPECT_EQ(ws.style_at(d + s.row, s.column).h_align, sheet::HAlign::Center) << "D+" << s.row;
    }
    EXPECT_EQ(b.grid.text(d + 19, 1), "Bilgilerinizi ve gereğini rica ederim.");
    // The two headings and four texts of the distribution, read together because DAG1 decides over
    // the whole block. When it is only spaces, nothing appears, even with the other three filled.
    const QStringList block = {b.grid.text(d + 21, 1), b.grid.text(d + 22, 1), b.grid.text(d + 22, 5),
                               b.grid.text(d + 23, 1), b.grid.text(d + 23, 5), b.grid.text(d + 24, 1),
                               b.grid.text(d + 24, 5)};
    if (c.distribution)
      EXPECT_EQ(block, QStringList({"DAĞITIM", "Gereğine", "Bilgisine", "DEKANLIĞA", "BİLGİ1", "İKİNCİ", "BİLGİ2"}));
    else
      EXPECT_EQ(block.join("").trimmed(), "") << "no part of the block without DAG1";

    expect_laid_out(ws,
                    {{Laid::merge, "A4:L4"},
                     {Laid::merge, "A5:L5"},
                     {Laid::bold, "A4:L6"},
                     {Laid::height, "A4:A7", 17.75},
                     {Laid::bottom_edge, "A6:L6"},
                     {Laid::bottom_edge, "H7:J7"},
                     {Laid::bottom_edge, "A8:L8"},
                     {Laid::width, "A1", 2},
                     {Laid::width, "E1", 20},
                     {Laid::width, "L1", 15}},
                    what);
    // The font reaches ten rows past the last distribution row and two columns past the table: for
    // three rows it ends at row 37, column N.
    for (int col = 1; col <= 14; ++col) EXPECT_EQ(ws.font_name_at(n + 34, col), "Tahoma") << col;
    EXPECT_NE(ws.font_name_at(n + 35, 1), "Tahoma");
    // The line before column 13 is the right side of the table, so the loop goes one column
    // further than the headings.
    for (int row = 7; row <= d; ++row)
      for (int col = 1; col <= 13; ++col) EXPECT_TRUE(edge_before(ws, row, col)) << what << " row " << row << " col " << col;
    // The lines stop with the table; the text below it is unboxed.
    EXPECT_FALSE(edge_before(ws, d + 1, 1));
    for (int col = 1; col <= 12; ++col) EXPECT_TRUE(has_edge(ws, d, col, bottom)) << col;
    EXPECT_EQ(ws.page().orientation, sheet::Orientation::Portrait);
    EXPECT_EQ(ws.page().left_margin, 10);
    EXPECT_EQ(ws.page().top_margin, 0);
    EXPECT_FALSE(ws.gridlines());
  }
}

TEST_F(Gosuzlst, WindowFillsByUnitThenByNumbersAndGivesTheSheet) {
  university();
  // Set before the window opens, because the signatory box takes its first text from here.
  state.PGEN_ADI = "Eski Ad";
  state.PGEN_UNV = "Genel Sekreter";
  ui::ScriptedPrompts prompts;
  std::vector<qint64> viewed;
  frame::register_screen("kimgos", [&](frame::ScreenContext&, qint64 sic) { viewed.push_back(sic); });
  with_screen([](frame::ScreenContext& c) { gosuzlst(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "GÖREV SÜRESİ UZATIM LİSTESİ  ( 9 - gosuzlst )");
    const QDate today = QDate::currentDate();
    EXPECT_EQ(child<QDateEdit>(d, "ODT1")->date(), today);
    EXPECT_EQ(child<QDateEdit>(d, "ODT2")->date(), today.addDays(365));
    EXPECT_FALSE(child<QCheckBox>(d, "TR")->isChecked());
    EXPECT_EQ(child<QComboBox>(d, "PGEN_ADI")->currentText(), "Eski Ad");
    auto* list = child<ui::ListBox>(d, "LST");

    // With neither choice made the fill leaves the list empty and, as the prompt count further
    // down shows, asks nothing.
    press(d, "BBUL");
    EXPECT_EQ(list->list()->size(), 0) << "neither a unit nor numbers";
    pick_row(d, "FAK_ADI", 5);
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BBUL"); }));
    ASSERT_EQ(list->list()->size(), 5);
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "5");
    // The last of the five rows: 12 has the highest title, 107.
    EXPECT_EQ(list->list()->display_text(4, 1).trimmed(), "12");
    EXPECT_EQ(list->list()->display_text(4, 6).trimmed(), "30/06/2025");
    expect_fits_screen(d);
    screenshot(d, "gosuzlst.png");

    // The numbers win over the unit; what is no number is told once, after the fill.
    type(d, "SICXX", "13,x,,14,y,11");
    press(d, "BBUL");
    // Three rows instead of five, although the unit is still picked. The order is the typed one,
    // with 11 last.
    ASSERT_EQ(list->list()->size(), 3);
    EXPECT_EQ(list->list()->display_text(0, 1).trimmed(), "13");
    EXPECT_EQ(list->list()->display_text(2, 1).trimmed(), "11");
    EXPECT_EQ(child<ui::ListBox>(d, "LSTX")->list()->size(), 3);
    // The prompts are not cleared in this test, so a count of one also proves that the earlier
    // presses showed none.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].endsWith("x, y")) << prompts.texts()[0].toStdString();

    double_click_row(list, 1);
    EXPECT_EQ(viewed, std::vector<qint64>{14});
    EXPECT_EQ(d->findChild<QPushButton*>("BKIMGOS"), nullptr) << "the double click is the way to the person view";

    // A signatory typed changes the login's constant, and the sheet shows it.
    child<QComboBox>(d, "PGEN_ADI")->setEditText("Yeni Ad");
    // The edit reaches the shared state at once, before the sheet is asked for.
    EXPECT_EQ(state.PGEN_ADI, "Yeni Ad");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BEXCEL"); }));
    const sheet::ReadResult saved = sheet::read_first_sheet(output_folder() + "gosuzlst.xlsx");
    ASSERT_TRUE(saved.ok()) << saved.message.toStdString();
    // The unit's name still heads the sheet, though the rows came from the typed numbers.
    EXPECT_EQ(saved.grid.text(6, 1), "Fen Fakültesi");
    EXPECT_EQ(saved.grid.number(9, 2), 13);
    // 11 is the table's last row for three people, 8 + 3, so the name is in row 17 and the office
    // in row 18.
    EXPECT_EQ(saved.grid.text(11 + 6, 11), "Yeni Ad");
    EXPECT_EQ(saved.grid.text(11 + 7, 11), "Genel Sekreter");
  });
  // Removes the recorder, which refers to the local `viewed` and must not outlive this test.
  frame::register_screen("kimgos", [](frame::ScreenContext&, qint64) {});
}

}  // namespace
