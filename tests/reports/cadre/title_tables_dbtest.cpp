/*
 * Checks the title tables of the cadre reports from stored records to finished spreadsheets. The
 * fixture stores a small set of units, titles and cadres, and the expected figures are sums over
 * that set, so changing one record shifts numbers in several tests. The figures are checked at
 * three levels: rows taken straight from the query functions, workbooks built from such rows and
 * read back, and files saved by the report windows after button presses. The marks on main units
 * live in the loaded lists of the shared screen state, so records are stored first, the lists
 * loaded next and the marks set last.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPicture>
#include <set>
#include <QTableView>

#include "platform/report/pages.h"
#include "frame/lookups.h"
#include "platform/sheet/reader.h"
#include "platform/sys/settings.h"
#include "reports/cadre/house_sheet.h"
#include "reports/cadre/title_tables.h"
#include "tests/support/person_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Fixture whose records give the edge cases known figures: a title without a general code, one
// without cadres, a degree above 13, a sub-unit, a second campus and an academic title. Tests that
// need other marks call mark_only again.
class TitleTables : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    // The report windows print this setting on their sheets: cell C4 of the unsider sheets must
    // read ": 38.01".
    ASSERT_TRUE(sys::set_setting(sys::key::institution_code, "38.01"));
    add_unit(1, 0, 0, "Rektörlük", 1, 1);
    add_unit(1, 2, 0, "Daire", 1, 1);
    add_unit(2, 0, 0, "Fen Fakültesi", 2, 1);
    add_unit(3, 0, 0, "Tıp Fakültesi", 3, 1);
    titled(2101, 5101, "Şef", "GİH", 2101);
    // A general code of 0 is shown in two ways: the gen30 list leaves the code cell blank, while
    // the Tablo 2 sheet prints the digit 0.
    titled(2102, 0, "Memur", "GİH", 2102);
    titled(2201, 5201, "Teknisyen", "TH", 2201);
    titled(2301, 5301, "Hizmetli", "YHS", 2301);  // no cadres anywhere
    titled(101, 6101, "Profesör", "ÖY", 1101);
    // With the next two records Şef has 4 + 2 = 6 filled and 1 empty in degree 1, and 1 filled and
    // 2 empty in degree 13. That makes 7 filled, 3 empty and 10 in all, the figures the tests
    // below expect.
    cadres(1, 0, 2101, 1, 0, 4, 1);
    cadres(1, 2, 2101, 1, 0, 2, 0);  // a sub-unit summed into its main unit
    cadres(2, 0, 2101, 13, 0, 1, 2);
    cadres(2, 0, 2102, 5, 0, 3, 0);    // filled, no empty
    cadres(1, 0, 2201, 14, 0, 9, 9);   // degree 14: counted nowhere in the degree tables
    cadres(3, 0, 2201, 3, 0, 7, 7);    // a unit left unmarked
    // Degree 3 with 5 free, 1 filled and 1 empty. A free-filled table shows 5 and 1 here and a
    // filled-empty table 1 and 1, so a mix-up of the two choices is visible.
    cadres(1, 0, 2201, 3, 5, 1, 1, 2);  // the second campus
    // An academic title in a marked unit. Its 6 filled and 1 empty must stay out of the
    // administrative tables, whose totals remain 11 and 4.
    cadres(2, 0, 101, 2, 0, 6, 1);
    // Loading comes after the records so that the lists hold the units, and marking comes after
    // loading because mark_only writes into the loaded list.
    load_lists();
    mark_only({1, 2});
  }
  // Stores one title. The code links it to its cadres, while gen is the general code the tables
  // print, so Şef is stored under 2101 but appears as 5101. It returns void because ASSERT_EQ
  // needs that.
  void titled(int code, qint64 gen, const QString& name, const QString& cls, int list_group) {
    schema::Funv u;
    u.UNV_KOD = code;
    u.GEN_KOD = gen;
    u.UNV_ADI = name;
    u.SIN_ADI = cls;
    u.XYZ_KOD = list_group;
    ASSERT_EQ(t->add(u), 0) << t->driver_text().toStdString();
  }
  // Adds cadres of one title and degree to a main unit or, with alt above 0, to a sub-unit. The
  // figures ser, kul and bos are what the tables show as free, filled and empty; the campus is 1
  // unless given.
  void cadres(int ana, int alt, int title, int der, int ser, int kul, int bos, int uni = 1) {
    add_fkad(ana, alt, title, der, ser, kul, bos, 0, 0, uni);
  }
  // Writes the flag of all rows, 0 as well as 1, so earlier marks do not survive and an empty set
  // unmarks every unit.
  void mark_only(const std::set<int>& units) {
    frame::CodeList& q = state.code_lists->main_unit_flag_queue;
    const int flg = q.field_index("FLG");
    for (int r = 0; r < q.size(); ++r) q.set_value(r, flg, units.count(int(q.number(r, "ANA_H"))) ? 1 : 0);
  }
  // Reads the list at the moment of the call, so a result taken before mark_only or a click in a
  // window does not show the new marks.
  std::vector<cadre::MarkedUnit> marked() { return cadre::marked_main_units(state.code_lists.get()); }
  // The sheet a report window saves after the presses and its run, as the file holds it.
  SheetFile run_and_save(cadre::ReportDecl (*decl)(), const std::vector<const char*>& presses, const char* name) {
    // The declaration is made when the window opens. The extra presses come before BKABUL because
    // they choose what that run counts, and BEXCEL comes last because it saves the run's result.
    // The name must equal the file name the window writes, or the returned file is not the one
    // just saved.
    with_screen([&](frame::ScreenContext& c) { cadre::open_report(c, decl()); }, [&](QDialog* d) {
      for (const char* p : presses) press(d, p);
      press(d, "BKABUL");
      press(d, "BEXCEL");
    });
    return SheetFile(output_folder() + name + ".xlsx");
  }
  // A failed read is reported here with the file's name, and the grid is still returned, so the
  // caller's own cell checks go on.
  sheet::Grid saved_sheet(const QString& name) {
    sheet::ReadResult r = sheet::read_first_sheet(output_folder() + name + ".xlsx");
    EXPECT_TRUE(r.ok()) << name.toStdString();
    return r.grid;
  }
  ui::ScriptedPrompts prompts;
};

// A print source of one blank page, whatever index is asked for. Its count of 1 is what makes the
// print queue non-empty.
struct OnePage : report::PageSource {
  QPicture page;
  int count() const override { return 1; }
  const QPicture& picture(int) const override { return page; }
};

// Returns the first row with this name, or null when there is none, which the tests also use to
// prove a title absent. The pointer leads into the caller's vector and dies when that vector is
// reassigned, so rows are looked up again after a new query.
const cadre::ClassRow* row_named(const std::vector<cadre::ClassRow>& rows, const QString& name) {
  for (const cadre::ClassRow& r : rows)
    if (r.name == name) return &r;
  return nullptr;
}


// The day a sheet was built on: `before` the run began, or today when midnight fell between.
QString sheet_day(const QDate& before, const QString& written) {
  // Say the run begins on 31/12/2024 and the sheet is written after midnight: its text starts with
  // 01/01/2025, equal to today, and that is expected. If midnight falls after the writing, the
  // text does not match today and the day before the run is expected. A sheet with some third date
  // matches neither and fails.
  const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  return written.startsWith(today) ? today : before.toString(QStringLiteral("dd/MM/yyyy"));
}

// Checks the list first as data, then as a sheet. The list takes a unit and a campus directly and
// does not depend on the marks.
TEST_F(TitleTables, Gen30ListsTheUnitsTitlesOfOneCampus) {
  struct Case {
    const char* what;
    int unit, uni;
    QStringList names;  // the total entry last
    qint64 filled, empty;
  };
  // Unit 1 on the first campus has Şef with 6 filled and 1 empty and Teknisyen with 9 and 9, hence
  // 15 and 10. Degree 14 counts here, unlike in the degree tables. Unit 4 does not exist among the
  // records and still gives a total entry.
  const Case cases[] = {
      {"titles with cadres, GEN_KOD 0 among them", 2, 1, {"Şef", "Memur", "TOPLAM ......"}, 4, 2},
      {"sub-units summed, degree 14 too", 1, 1, {"Şef", "Teknisyen", "TOPLAM ......"}, 15, 10},
      {"the second campus only", 1, 2, {"Teknisyen", "TOPLAM ......"}, 1, 1},
      {"no civil-servant cadres", 4, 1, {"TOPLAM ......"}, 0, 0},
  };
  for (const Case& c : cases) {
    const auto lines = cadre::gen30_list(t.db(), c.unit, c.uni);
    QStringList names;
    // Comparing the whole list of names also fixes the order and shows that titles without cadres
    // in the unit, such as Hizmetli, get no entry.
    for (const auto& l : lines) names << l.UNV_ADI;
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_EQ(lines.back().DOL, c.filled) << c.what;
    EXPECT_EQ(lines.back().BOS, c.empty) << c.what;
    EXPECT_EQ(lines.back().TOP(), c.filled + c.empty) << c.what;
  }
  const auto lines = cadre::gen30_list(t.db(), 2, 1);
  // UNV_KOD of a list entry carries the general code, not the 2101 the title is stored under.
  EXPECT_EQ(lines[0].UNV_KOD, 5101);
  EXPECT_EQ(lines[0].SINIF, "GİH");
  EXPECT_EQ(lines[1].UNV_KOD, 0);

  // The workbook is written out and read back, so the checks below see what survives in the file
  // and not just what was set in memory.
  const BuiltSheet s = written_and_read(cadre::gen30_workbook(lines, "Fen Fakültesi", "38.01"));
  const sheet::Worksheet& ws = s.book.sheet();
  EXPECT_EQ(s.book.caption(), "MEMUR KADROLARINA İLİŞKİN (I) SAYILI CETVEL");
  const std::vector<std::vector<QString>> cells = {
      {"657 SAYILI DEVLET MEMURLARI KANUNA TABİ"},
      {"MEMUR KADROLARINA İLİŞKİN (I) SAYILI CETVEL"},
      {"ÜNİVERSİTE ADI ............", ": T.C.  VELMORA  ÜNİVERSİTESİ"},
      {"TEŞKİLATI .................", ":  MERKEZ"},
      {"ÜNİVERSİTE KODU ...........", ":  38.01"},
      {"BİRİMİ ....................", ":  Fen Fakültesi"},
      {"UNVAN ADI", "KOD", "SINIF", "DOLU", "BOŞ", "TOP"},
      {"Şef", "5101", "GİH", "1", "2", "3"},
      {"Memur", "", "GİH", "3", "", "3"},
      {"TOPLAM ......", "", "", "4", "2", "6"},
  };
  // Rows given with fewer than six texts are checked to the full width: the missing ones must read
  // back empty, so a stray value in columns C to F of the heading fails as well.
  for (size_t r = 0; r < cells.size(); ++r)
    for (size_t c = 0; c < 6; ++c) EXPECT_EQ(s.grid.text(int(r) + 1, int(c) + 1), (c < cells[r].size() ? cells[r][c] : QString())) << r + 1 << "," << c + 1;
  EXPECT_TRUE(merged(ws, "A1:F1") && merged(ws, "A2:F2"));
  EXPECT_EQ(ws.width_of(1), 25);
  EXPECT_EQ(ws.width_of(6), 6);
  EXPECT_TRUE(ws.style_at(7, 1).bold);
  EXPECT_FALSE(ws.style_at(8, 1).bold);
  EXPECT_EQ(ws.style_at(8, 4).h_align, sheet::HAlign::Right);
  // Format 0 is the general one, so any other value in the figure columns shows that a format was
  // set, while column C keeps the general one.
  EXPECT_NE(ws.style_at(8, 4).number_format, 0) << "text format in D to F";
  EXPECT_EQ(ws.style_at(8, 3).number_format, 0);
  EXPECT_TRUE(has_edge(ws, 6, 1, bottom) && has_edge(ws, 7, 6, bottom) && has_edge(ws, 10, 3, bottom));
  EXPECT_TRUE(has_edge(ws, 10, 7, left)) << "G closes F on the right down to the last row";
  EXPECT_FALSE(has_edge(ws, 11, 7, left));
  // Three entries end in row 10, but the font reaches N + 10 = 13 and column L, so L11 lies
  // outside the table and still has size 7.
  EXPECT_EQ(ws.style_at(11, 12).font_size, 7) << "the font over A1:L(N+10)";

  const BuiltSheet empty = written_and_read(cadre::gen30_workbook(cadre::gen30_list(t.db(), 4, 1), "Tıp", ""));
  EXPECT_EQ(empty.grid.text(8, 1), "TOPLAM ......");
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(empty.grid.text(8, c), "") << "one row, code and figures empty";
}

// In a row's n, degree d has its first figure at 2(d - 1) and its second at the next index: degree
// 13 sits at 24 and 25. Then come the two sums at 26 and 27 and their total at 28.
TEST_F(TitleTables, Tablo2CountsTheMarkedUnitsByDegree) {
  // Group 1 holds the administrative titles, campus 0 means both campuses, and the final true adds
  // a blank row and a total row after the titles of a class.
  auto rows = cadre::tablo2_rows(t.db(), 1, cadre::Figures::filled_empty, marked(), 0, true);
  const cadre::ClassRow* sef = row_named(rows, "Şef");
  ASSERT_TRUE(sef);
  EXPECT_EQ(sef->n[0], 6) << "degree 1 filled, the sub-unit summed in";
  EXPECT_EQ(sef->n[1], 1);
  EXPECT_EQ(sef->n[24], 1) << "degree 13";
  EXPECT_EQ(sef->n[25], 2);
  const cadre::ClassRow* tech = row_named(rows, "Teknisyen");
  ASSERT_TRUE(tech);
  EXPECT_EQ(tech->n[4], 1) << "both campuses, unmarked unit 3 left out";
  EXPECT_EQ(tech->n[26], 1) << "degree 14 counted nowhere";
  EXPECT_EQ(rows.back().n[28], 10 + 3 + 2) << "Şef, Memur, Teknisyen";
  EXPECT_FALSE(row_named(rows, "Profesör"));

  // Free and filled of the second campus; the academic group; all titles.
  rows = cadre::tablo2_rows(t.db(), 1, cadre::Figures::free_filled, marked(), 2, true);
  EXPECT_EQ(row_named(rows, "Teknisyen")->n[4], 5);
  EXPECT_EQ(row_named(rows, "Teknisyen")->n[5], 1);
  EXPECT_EQ(rows.back().n[28], 6);
  rows = cadre::tablo2_rows(t.db(), 2, cadre::Figures::filled_empty, marked(), 0, true);
  // Profesör, a blank row, the class total and the grand total. Its 6 filled in degree 2 stand at
  // index 2.
  EXPECT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows.back().n[2], 6);
  // Group 3 takes in both kinds of title: five titles and the grand total, with no class rows
  // because the last argument is false.
  EXPECT_EQ(cadre::tablo2_rows(t.db(), 3, cadre::Figures::filled_empty, marked(), 0, false).size(), 6u);

  // An empty set of marks must count nothing; it must not be taken as a table without a unit
  // filter. The grand total row is still there to read.
  mark_only({});
  rows = cadre::tablo2_rows(t.db(), 1, cadre::Figures::filled_empty, marked(), 0, true);
  EXPECT_EQ(rows.back().n[28], 0) << "no unit marked";
}

// Builds the sheet directly with a fixed date and a hand-made declaration, so the zoom and summary
// choices can be tested apart from the windows.
TEST_F(TitleTables, Tablo2SheetWithApprovalAndSummary) {
  const auto rows = cadre::tablo2_rows(t.db(), 1, cadre::Figures::filled_empty, marked(), 0, true);
  const int g = int(rows.size());
  ASSERT_EQ(g, 11) << "Şef Memur _ GİH, TH _ TH, YHS YHS _ GENEL";
  cadre::Tablo2Decl decl{"UNVAN, SINIF VE DERECELER İTİBARİYLE KADROLARIN DOLU-BOŞ DURUMUNA İLİŞKİN TABLO", "DOLU", "BOŞ", true, false};
  // The trailing space in the name is deliberate: the approval block must print it trimmed.
  const BuiltSheet s = written_and_read(cadre::tablo2_workbook(rows, decl, "Ayşe Kaya ", "Daire Başkanı", "38.01", QDate(2024, 3, 5)));
  const sheet::Worksheet& ws = s.book.sheet();
  const sheet::Grid& gr = s.grid;
  EXPECT_EQ(gr.text(1, 1), "TABLO 2");
  EXPECT_EQ(gr.text(2, 1), decl.title);
  EXPECT_EQ(gr.text(3, 1), "05/03/2024 tarihi itibariyledir");
  EXPECT_EQ(gr.text(4, 1), "KURUM KODU");
  EXPECT_EQ(gr.text(4, 3), ": 38.01");
  EXPECT_EQ(gr.text(7, 3), ": ÖZEL");
  EXPECT_EQ(gr.text(8, 4), "DERECELER");
  EXPECT_EQ(gr.text(9, 1), "ÜNVAN");
  EXPECT_EQ(gr.text(10, 1), "KODU");
  EXPECT_EQ(gr.text(8, 2), "UNVANI");
  EXPECT_EQ(gr.text(9, 4), "1");
  EXPECT_EQ(gr.text(9, 28), "13");
  EXPECT_EQ(gr.text(9, 30), "GENEL TOPLAM");
  EXPECT_EQ(gr.text(10, 4), "DOLU");
  EXPECT_EQ(gr.text(10, 31), "BOŞ");
  EXPECT_EQ(gr.text(10, 32), "TOP.");
  for (const char* m : {"A1:AD1", "A2:AD2", "A3:AF3", "A4:B4", "A7:B7", "D8:AF8", "B8:B10", "C8:C10", "D9:E9", "AB9:AC9", "AD9:AF9"})
    EXPECT_TRUE(merged(ws, m)) << m;
  // Table row r stands in sheet row 11 + r and figure n[i] in column 4 + i. So Şef's 6 filled in
  // degree 1 are in column 4, the total n[28] in column 32, and the last of g rows in sheet row g
  // + 10.
  EXPECT_EQ(gr.text(11, 1), "5101");
  EXPECT_EQ(gr.text(11, 2), "Şef");
  EXPECT_EQ(gr.text(11, 3), "GİH");
  EXPECT_EQ(gr.text(11, 4), "6");
  EXPECT_EQ(gr.text(11, 6), "") << "zeros empty";
  EXPECT_EQ(gr.text(11, 32), "10");
  EXPECT_EQ(gr.text(12, 1), "0") << "the general code as digits";
  EXPECT_EQ(gr.text(13, 2), "");
  EXPECT_EQ(gr.text(14, 2), "GİH TOPLAMI");
  EXPECT_EQ(gr.text(g + 10, 2), "GENEL TOPLAM");
  EXPECT_EQ(gr.text(g + 10, 32), "15");
  EXPECT_TRUE(has_edge(ws, g + 10, 32, bottom));
  EXPECT_FALSE(has_edge(ws, g + 11, 1, bottom)) << "borders end with the grand total";
  const QString approval[] = {"Kayıtlarımıza uygundur", "KURUM YETKİLİSİNİN", "ADI-SOYADI : Ayşe Kaya", "UNVANI : Daire Başkanı"};
  // The approval block starts three rows below the grand total: with g = 11 it fills rows 24 to
  // 27, each line merged over U to Z.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(gr.text(g + 13 + i, 21), approval[i]);
    EXPECT_TRUE(merged(ws, QString("U%1:Z%1").arg(g + 13 + i)));
  }
  EXPECT_EQ(ws.page().zoom, 85);
  EXPECT_EQ(ws.page().orientation, sheet::Orientation::Landscape);
  EXPECT_EQ(ws.width_of(2), 18);
  EXPECT_EQ(ws.width_of(30), 5);

  // The summary block: zeros as 0, no zoom.
  const auto plain = cadre::tablo2_rows(t.db(), 1, cadre::Figures::filled_empty, marked(), 0, false);
  decl.zoom = false;
  decl.summary = true;
  const BuiltSheet u = written_and_read(cadre::tablo2_workbook(plain, decl, "", "", "", QDate(2024, 3, 5)));
  const int pg = int(plain.size());
  ASSERT_EQ(pg, 5);
  // The block's header is two rows under the grand total, row 17 for five table rows. The sum
  // heading spans F and G, but the sums themselves are read from F.
  EXPECT_EQ(u.grid.text(pg + 12, 4), "DOLU");
  EXPECT_EQ(u.grid.text(pg + 12, 6), "TOPLAM");
  EXPECT_TRUE(merged(u.book.sheet(), QString("F%1:G%1").arg(pg + 12)));
  // GİH is Şef's 7 and 3 plus Memur's 3 and 0, giving 10, 3 and 13. TH has just the second
  // campus's 1 and 1, and YHS keeps its line although it has no cadres.
  const std::vector<std::vector<QString>> lines = {
      {"GİH TOPLAMI", "10", "3", "13"}, {"TH  TOPLAMI", "1", "1", "2"}, {"YHS TOPLAMI", "0", "0", "0"},
      {"GENEL TOPLAM ..... ", "11", "4", "15"}};
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(u.grid.text(pg + 13 + int(i), 2), lines[i][0]);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(u.grid.text(pg + 13 + int(i), 4 + c), lines[i][size_t(c + 1)]) << i;
  }
  EXPECT_EQ(u.book.sheet().page().zoom, 100);
}

// A chart row has 32 figures: thirteen degree pairs at 0 to 25, the pairs headed (1-13) and (3-12)
// at 26 to 29, and the two sums at 30 and 31.
TEST_F(TitleTables, ChartsByDegree) {
  const cadre::Chart both = cadre::title_chart(t.db(), 0, marked());
  ASSERT_EQ(both.rows.size(), 5u) << "every administrative title, then the total";
  EXPECT_EQ(both.rows[3].name, "Hizmetli") << "a title without cadres keeps its row";
  EXPECT_EQ(both.rows[3].n, (std::array<qint64, 32>{}));
  EXPECT_EQ(both.rows.back().name, "TOPLAM ................ : ");
  // The sums must equal the thirteen degree pairs added up here, for the total row too. A cadre of
  // degree 14 slipping into a sum but into no pair would break this.
  for (const cadre::ChartRow& r : both.rows) {
    for (int p = 26; p < 30; ++p) EXPECT_EQ(r.n[size_t(p)], 0) << "(1-13) and (3-12) empty";
    qint64 first = 0, second = 0;
    for (int d = 0; d < 13; ++d) {
      first += r.n[size_t(2 * d)];
      second += r.n[size_t(2 * d + 1)];
    }
    EXPECT_EQ(r.n[30], first);
    EXPECT_EQ(r.n[31], second);
  }
  EXPECT_EQ(both.rows[2].n[30], 1) << "Teknisyen: degree 14 counted nowhere";
  EXPECT_EQ(both.rows.back().n[30], 11);
  EXPECT_EQ(both.rows.back().n[31], 4);

  // Kind 2 counts empty cadres alone. The single figure takes the first place of its pair and the
  // second stays 0, so the sum is at 30 and not at 31.
  const cadre::Chart empty = cadre::title_chart(t.db(), 2, marked());
  EXPECT_EQ(empty.title, "UNVAN DERECE BOŞ DAĞILIMI");
  EXPECT_EQ(empty.rows[0].n[0], 1) << "Şef's empty in degree 1";
  EXPECT_EQ(empty.rows[0].n[1], 0);
  EXPECT_EQ(empty.rows.back().n[30], 4);

  // Figure i goes to column 3 + i, so the first sum at 30 is in column 33. The five chart rows
  // fill sheet rows 5 to 9.
  const BuiltSheet d = written_and_read(cadre::undedb_workbook(both, QDate(2024, 3, 5)));
  const sheet::Grid& g = d.grid;
  EXPECT_EQ(d.book.caption(), "İDARİ PERSONEL UNVAN-DERECE DOLU-BOŞ DAĞILIMI");
  EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(g.text(2, 31), "05/03/2024");
  EXPECT_EQ(g.text(3, 1), "DERECELER");
  EXPECT_EQ(g.text(4, 2), "SNF");
  EXPECT_EQ(g.text(3, 3), "1");
  EXPECT_EQ(g.text(3, 29), "(1-13)");
  EXPECT_EQ(g.text(3, 33), "TOPLAM");
  EXPECT_EQ(g.text(4, 33), "D");
  EXPECT_EQ(g.text(4, 34), "B");
  EXPECT_EQ(g.text(5, 1), "Şef");
  EXPECT_EQ(g.text(5, 2), "GİH");
  EXPECT_EQ(g.text(5, 3), "6");
  EXPECT_EQ(g.text(9, 33), "11");
  EXPECT_EQ(g.text(9, 29), "");
  for (const char* m : {"A1:AD1", "A2:AD2", "AE2:AH2", "C3:D3", "AG3:AH3"}) EXPECT_TRUE(merged(d.book.sheet(), m)) << m;
  EXPECT_EQ(d.book.sheet().width_of(1), 17);
  EXPECT_EQ(d.book.sheet().width_of(34), 4);
  EXPECT_TRUE(has_edge(d.book.sheet(), 9, 34, bottom));

  // The footer is joined from these three codes. The spaces after the first are there to be
  // trimmed: three spaces separate it from the next text, as they do the other two.
  add_code(70, 1, "Adres satırı  ");
  add_code(70, 2, "Telefon");
  add_code(70, 3, "Faks");
  load_lists();
  frame::Lookups lookups(t.db(), state.code_lists.get());
  // This layout has one column a degree, so the date stands in column 17 and the sum in 18,
  // against 31 and 33 in the paired layout.
  const BuiltSheet v = written_and_read(cadre::unvder_workbook(empty, cadre::letter_footer(lookups), QDate(2024, 3, 5)));
  EXPECT_EQ(v.grid.text(2, 1), "UNVAN DERECE BOŞ DAĞILIMI");
  EXPECT_EQ(v.grid.text(2, 17), "05/03/2024");
  EXPECT_EQ(v.grid.text(4, 2), "SINIFI");
  EXPECT_EQ(v.grid.text(4, 3), "Boş");
  EXPECT_EQ(v.grid.text(3, 18), "TOPLAM");
  EXPECT_EQ(v.grid.text(5, 3), "1");
  EXPECT_EQ(v.grid.text(9, 18), "4");
  EXPECT_EQ(v.book.sheet().page().left_footer, "Adres satırı   Telefon   Faks");
  EXPECT_TRUE(merged(v.book.sheet(), "Q2:R2"));

  // Before any run: the header alone, no title.
  const BuiltSheet none = written_and_read(cadre::undedb_workbook({}, QDate(2024, 3, 5)));
  EXPECT_EQ(none.grid.text(2, 1), "");
  EXPECT_EQ(none.grid.text(4, 1), "KADRO UNVANI");
  EXPECT_EQ(none.grid.text(5, 1), "");
}

// Checks the ranges of formats at two list lengths, because most of them end at a row worked out
// from the number of entries.
TEST_F(TitleTables, Gen30SheetReadsBackItsRanges) {
  struct Case {
    const char* what;
    int unit;
    std::vector<Laid> laid;
    std::vector<Fixed> cells;
  };
  // With N entries the last is in row 7 + N and the fonts reach row N + 10. Three entries give
  // rows 10 and 13; the total alone gives 8 and 11.
  const Case cases[] = {
      {"three entries",
       2,
       {{Laid::font, "A1:L13", 0, "Tahoma"}, {Laid::size, "G1:L13", 7}, {Laid::size, "A8:F13", 7}, {Laid::size, "A1:F7", 8},
        {Laid::bold, "A1:F7"}, {Laid::plain, "A8:F10"}, {Laid::width, "A1", 25}, {Laid::width, "B1", 7},
        {Laid::width, "C1:F1", 6}, {Laid::height, "A1:A3", 14}, {Laid::height, "A7", 14}, {Laid::merge, "A1:F1"},
        {Laid::merge, "A2:F2"}, {Laid::centre, "A1"}, {Laid::centre, "A2"}, {Laid::bottom_edge, "A6:F10"},
        {Laid::left_edge, "A7:G10"}, {Laid::text_format, "D8:F10"}, {Laid::right, "D8:F10"}, {Laid::general, "A8:C10"}},
       {{"B6", ":  Fen Fakültesi"}, {"A8", "Şef"}, {"F8", "3"}, {"B9", ""}, {"A10", "TOPLAM ......"}, {"D10", "4"}}},
      {"the total entry alone",
       4,
       {{Laid::font, "A1:L11", 0, "Tahoma"}, {Laid::size, "A8:L11", 7}, {Laid::bottom_edge, "A6:F8"},
        {Laid::left_edge, "A7:G8"}, {Laid::text_format, "D8:F8"}, {Laid::right, "D8:F8"}},
       {{"A8", "TOPLAM ......"}, {"D8", ""}, {"F8", ""}}},
  };
  for (const Case& c : cases) {
    const BuiltSheet s = written_and_read(cadre::gen30_workbook(cadre::gen30_list(t.db(), c.unit, 1), "Fen Fakültesi", "38.01"));
    expect_laid_out(s.file, c.laid, c.what);
    expect_fixed_cells(s.grid, c.cells, c.what);
    // The first row past the data must have no lines. Column 7 is tested as well because its left
    // edge is what draws the right border of column F.
    const int after = s.grid.row_count() + 1;  // the row under the total entry
    EXPECT_FALSE(s.file.format(after, 1).edge(bottom)) << c.what << ": no line under the last entry's row";
    EXPECT_FALSE(s.file.format(after, 7).edge(left)) << c.what;
    EXPECT_FALSE(s.file.page().landscape) << c.what;
    EXPECT_FALSE(s.file.page().gridlines) << c.what;
    EXPECT_FALSE(s.file.page().centre_horizontally || s.file.page().centre_vertically) << c.what;
    EXPECT_EQ(s.file.page().margins, (std::array<double, 4>{0, 0, 0, 0})) << c.what;
  }
}

// Runs three windows over the same layout, so the expected ranges are built from g, the number of
// table rows, and a member lists just what differs: presses, headings, scale and figures.
TEST_F(TitleTables, Tablo2SheetsReadBackTheirRanges) {
  struct Member {
    const char* name;
    cadre::ReportDecl (*decl)();
    std::vector<const char*> presses;  // before the run
    int g;                             // the grand total row of the table
    const char* title;
    const char* first_head;
    const char* second_head;
    int scale;
    std::vector<Fixed> figures;
  };
  // The second member takes the second campus with free and filled: Teknisyen shows 5 and 1. Şef
  // has nothing there but keeps row 11 with empty figures, so the row numbers match those of the
  // first member.
  const Member members[] = {
      {"unsider2", cadre::unsider2_decl, {"TMT_1"}, 11, "UNVAN, SINIF VE DERECELER İTİBARİYLE KADROLARIN DOLU-BOŞ DURUMUNA İLİŞKİN TABLO",
       "DOLU", "BOŞ", 85,
       {{"B11", "Şef"}, {"D11", "6"}, {"E11", "1"}, {"AD11", "7"}, {"AE11", "3"}, {"AF11", "10"}, {"B14", "GİH TOPLAMI"},
        {"B21", "GENEL TOPLAM"}, {"AF21", "15"}}},
      {"unsider3", cadre::unsider3_decl, {"TMT_1", "UNI_2"}, 11,
       "UNVAN, SINIF VE DERECELER İTİBARİYLE KADROLARIN SER-DOL DURUMUNA İLİŞKİN TABLO", "SER", "DOL", 85,
       {{"B15", "Teknisyen"}, {"H15", "5"}, {"I15", "1"}, {"AF15", "6"}, {"D11", ""}, {"AF21", "6"}}},
      {"unsider", cadre::unsider_decl, {}, 5, "UNVAN, SINIF VE DERECELER İTİBARİYLE KADROLARIN DOLU-BOŞ DURUMUNA İLİŞKİN TABLO",
       "DOLU", "BOŞ", 100,
       {{"B13", "Teknisyen"}, {"B15", "GENEL TOPLAM"}, {"AF15", "15"}, {"D17", "DOLU"}, {"E17", "BOŞ"}, {"F17", "TOPLAM"},
        {"B18", "GİH TOPLAMI"}, {"D18", "10"}, {"F20", "0"}}},
  };
  for (const Member& m : members) {
    RangeTexts at;
    const int g = m.g;
    std::vector<Laid> laid = {
        {Laid::font, at(QString("A1:AF%1").arg(g + 20)), 0, "Tahoma"}, {Laid::size, at(QString("A1:AF%1").arg(g + 20)), 8},
        {Laid::width, "A1", 5}, {Laid::width, "B1", 18}, {Laid::width, "C1", 4}, {Laid::width, "D1:AC1", 4},
        {Laid::width, "AD1:AF1", 5}, {Laid::height, "A1:A100", 10},
        {Laid::merge, "A1:AD1"}, {Laid::merge, "A2:AD2"}, {Laid::merge, "A3:AF3"}, {Laid::merge, "A4:B4"},
        {Laid::merge, "A5:B5"}, {Laid::merge, "A6:B6"}, {Laid::merge, "A7:B7"}, {Laid::merge, "D8:AF8"},
        {Laid::merge, "B8:B10"}, {Laid::merge, "C8:C10"}, {Laid::merge, "AD9:AF9"},
        {Laid::centre, "A1:A3"}, {Laid::centre, "D8"}, {Laid::centre, "A8:C8"}, {Laid::centre, "AD9"},
        {Laid::centre, "D10:AF10"},
        {Laid::boxed, "D8:AF8"}, {Laid::boxed, "A8:A10"}, {Laid::boxed, "B8:C10"}, {Laid::boxed, "D9:AF9"},
        {Laid::boxed, at(QString("A10:AF%1").arg(g + 10))}};
    // Thirteen degree headings, each merged over its two figure columns: c = 4 gives D9:E9 and c =
    // 28 gives AB9:AC9. The grand total heading from AD on spans three columns and is listed
    // above.
    for (int c = 4; c <= 28; c += 2) {
      laid.push_back({Laid::merge, at(sheet::Range(9, c, 9, c + 1).address())});
      laid.push_back({Laid::centre, at(sheet::Range(9, c).address())});
    }
    // With g = 5 these lines are in rows 18 to 21, the same rows as the summary's sums, which stay
    // to the left of column U.
    for (int i = 0; i < 4; ++i) laid.push_back({Laid::merge, at(QString("U%1:Z%1").arg(g + 13 + i))});
    std::vector<Fixed> cells = {
        {"A1", "TABLO 2"}, {"A2", m.title}, {"A4", "KURUM KODU"}, {"A5", "KURUM ADI"}, {"A6", "TEŞKİLATI"},
        {"A7", "BÜTÇE TÜRÜ"}, {"C4", ": 38.01"}, {"C5", ": VELMORA ÜNİVERSİTESİ"}, {"C6", ": MERKEZ"}, {"C7", ": ÖZEL"},
        {"D8", "DERECELER"}, {"A9", "ÜNVAN"}, {"A10", "KODU"}, {"B8", "UNVANI"}, {"C8", "SINIF"}, {"D9", "1"},
        {"F9", "2"}, {"AB9", "13"}, {"AD9", "GENEL TOPLAM"}, {"D10", m.first_head}, {"E10", m.second_head},
        {"AB10", m.first_head}, {"AC10", m.second_head}, {"AD10", m.first_head}, {"AE10", m.second_head},
        {"AF10", "TOP."}};
    const char* approval[] = {"Kayıtlarımıza uygundur", "KURUM YETKİLİSİNİN", "ADI-SOYADI : ", "UNVANI : "};
    for (int i = 0; i < 4; ++i) cells.push_back({at(QString("U%1").arg(g + 13 + i)), approval[i]});
    cells.insert(cells.end(), m.figures.begin(), m.figures.end());
    // Only unsider prints the summary, whose sum heading is in row g + 12 = 17.
    if (std::string(m.name) == "unsider") laid.push_back({Laid::merge, "F17:G17"});

    // The day is taken before the run, since sheet_day needs it when midnight passes between the
    // run and the check.
    const QDate before = QDate::currentDate();
    const SheetFile file = run_and_save(m.decl, m.presses, m.name);
    ASSERT_TRUE(file.ok()) << m.name;
    expect_laid_out(file, laid, m.name);
    expect_fixed_cells(saved_sheet(m.name), cells, m.name);
    const QString dated = saved_sheet(m.name).text(3, 1);
    EXPECT_EQ(dated, sheet_day(before, dated) + " tarihi itibariyledir") << m.name;
    EXPECT_TRUE(saved_sheet(m.name).at(g + 10, 32).is_text()) << m.name << ": the table's figures as texts of their picture";
    // Cell F20 is the YHS sum, 0 written as a number, where the table above would leave a zero
    // empty.
    if (std::string(m.name) == "unsider") EXPECT_TRUE(saved_sheet(m.name).at(20, 6).is_number()) << "the summary's sums as numbers";
    EXPECT_FALSE(file.format(g + 11, 1).edge(bottom)) << m.name << ": the lines end with the grand total";
    EXPECT_TRUE(file.page().landscape) << m.name;
    EXPECT_FALSE(file.page().gridlines) << m.name;
    EXPECT_TRUE(file.page().centre_horizontally && file.page().centre_vertically) << m.name;
    EXPECT_EQ(file.page().margins, (std::array<double, 4>{0, 0, 0, 0})) << m.name;
    EXPECT_EQ(file.page().scale, m.scale) << m.name;
    expect_office_pages(output_folder() + m.name + ".xlsx", 1, m.name);
  }
}

// Compares the saved sheets of the two chart windows, one with a pair of columns for a degree and
// one with a single column.
TEST_F(TitleTables, ChartSheetsReadBackTheirRanges) {
  add_code(70, 1, "Adres satırı  ");
  add_code(70, 2, "Telefon");
  add_code(70, 3, "Faks");
  load_lists();
  // The marks belong to the list that was just loaded again for the footer codes, so they are set
  // once more before the windows count by them.
  mark_only({1, 2});
  struct Member {
    const char* name;
    cadre::ReportDecl (*decl)();
    std::vector<const char*> presses;
    std::vector<Laid> laid;  // five chart rows: sheet rows 5 to 9
    std::vector<Fixed> cells;
    const char* footer;
  };
  std::vector<Laid> pairs = {
      {Laid::merge, "A1:AD1"}, {Laid::merge, "A2:AD2"}, {Laid::merge, "AE2:AH2"}, {Laid::width, "A1", 17},
      {Laid::width, "B1:AF1", 3}, {Laid::width, "AG1:AH1", 4}, {Laid::centre, "A1:AH4"}, {Laid::centre, "B5:B9"},
      {Laid::font, "A1:AH9", 0, "Tahoma"}, {Laid::size, "A1:AH9", 7}, {Laid::boxed, "A3:AH9"}, {Laid::height, "A5:A9", 10}};
  RangeTexts at;
  // Sixteen pairs: thirteen degrees, the two range headings and the total, from C3:D3 at k = 1 to
  // AG3:AH3 at k = 16. The loop must finish before the members are built, because the first one
  // copies this vector.
  for (int k = 1; k <= 16; ++k) pairs.push_back({Laid::merge, at(sheet::Range(3, 2 * k + 1, 3, 2 * k + 2).address())});
  // Şef's 2 empty cadres of degree 13 appear in AB5 of the paired sheet and in O5 of the other,
  // where PEPE_2 picks the empty ones.
  const Member members[] = {
      {"undedb", cadre::undedb_decl, {}, pairs,
       {{"A1", "T.C. VELMORA ÜNİVERSİTESİ"}, {"A2", "İDARİ PERSONEL UNVAN-DERECE DOLU-BOŞ DAĞILIMI"}, {"A3", "DERECELER"},
        {"A4", "KADRO UNVANI"}, {"B4", "SNF"}, {"C3", "1"}, {"AA3", "13"}, {"AC3", "(1-13)"}, {"AE3", "(3-12)"},
        {"AG3", "TOPLAM"}, {"C4", "D"}, {"D4", "B"}, {"AH4", "B"}, {"A5", "Şef"}, {"B5", "GİH"}, {"C5", "6"}, {"D5", "1"},
        {"AA5", "1"}, {"AB5", "2"}, {"AG5", "7"}, {"AH5", "3"}, {"A8", "Hizmetli"}, {"C8", ""},
        {"A9", "TOPLAM ................ : "}, {"AC9", ""}, {"AG9", "11"}, {"AH9", "4"}},
       ""},
      {"unvder", cadre::unvder_decl, {"PEPE_2"},
       {{Laid::merge, "A1:P1"}, {Laid::merge, "A2:P2"}, {Laid::merge, "Q2:R2"}, {Laid::width, "A1", 18},
        {Laid::width, "B1:R1", 4}, {Laid::centre, "A1:R4"}, {Laid::centre, "B5:B9"}, {Laid::general, "C5:R9"},
        {Laid::font, "A1:R9", 0, "Tahoma"}, {Laid::size, "A1:R9", 6}, {Laid::boxed, "A3:R9"}, {Laid::height, "A5:A9", 11}},
       {{"A1", "T.C. VELMORA ÜNİVERSİTESİ"}, {"A2", "UNVAN DERECE BOŞ DAĞILIMI"}, {"A3", "DERECELER"},
        {"A4", "KADRO UNVANI"}, {"B4", "SINIFI"}, {"C3", "1"}, {"O3", "13"}, {"P3", "(1-13)"}, {"Q3", "(3-12)"},
        {"R3", "TOPLAM"}, {"C4", "Boş"}, {"R4", "Boş"}, {"C5", "1"}, {"O5", "2"}, {"R5", "3"}, {"P9", ""}, {"R9", "4"}},
       "&LAdres satırı   Telefon   Faks"},
  };
  for (const Member& m : members) {
    const QDate before = QDate::currentDate();
    const SheetFile file = run_and_save(m.decl, m.presses, m.name);
    ASSERT_TRUE(file.ok()) << m.name;
    expect_laid_out(file, m.laid, m.name);
    const sheet::Grid grid = saved_sheet(m.name);
    expect_fixed_cells(grid, m.cells, m.name);
    // The date is read from the first cell of its merged block, AE2 in one sheet and Q2 in the
    // other.
    const int date_column = std::string(m.name) == "undedb" ? 31 : 17;
    EXPECT_EQ(grid.text(2, date_column), sheet_day(before, grid.text(2, date_column))) << m.name;
    EXPECT_TRUE(grid.at(5, 3).is_text()) << m.name << ": figures as texts of their picture";
    EXPECT_FALSE(file.format(10, 1).edge(bottom) || file.format(10, 1).edge(left)) << m.name << ": the lines end with the total";
    // The three merges are the two title lines and the date. Counting them catches a merge that a
    // check of listed ranges would pass over.
    if (std::string(m.name) == "unvder") EXPECT_EQ(file.merges().size(), 3u) << "one column a degree, no pairs merged";
    EXPECT_EQ(file.page().footer, QString::fromUtf8(m.footer)) << m.name;
    EXPECT_TRUE(file.page().landscape) << m.name;
    EXPECT_FALSE(file.page().gridlines) << m.name;
    EXPECT_TRUE(file.page().centre_horizontally && file.page().centre_vertically) << m.name;
    EXPECT_EQ(file.page().margins, (std::array<double, 4>{0, 0, 0, 0})) << m.name;
    expect_office_pages(output_folder() + m.name + ".xlsx", 1, m.name);
  }
}

// Follows one user's path through three windows that share the screen state: unit marks made in
// the first are seen in the second, and the third opens on the shared main unit.
TEST_F(TitleTables, WindowsMarkUnitsPickTheOfficialAndWriteTheirSheets) {
  schema::Kodlar k;
  k.PKOD = 1;
  k.KOD1 = 25;
  k.KOD2 = 1;
  // MANA ends up in the approval block as the office and MANA2 as the person's name; picking the
  // entry in AD shows the office in UN.
  k.MANA = "Daire Başkanı";
  k.MANA2 = "Ayşe Kaya";
  ASSERT_EQ(t->add(k), 0);
  load_lists();
  // Unit 3 starts marked here so that the click below has something to take away.
  mark_only({1, 2, 3});
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::unsider2_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "İDARİ ÜNVAN-DERECE DOLU-BOŞ ÇİZELGESİ ( 68 - unsider2 )");
    EXPECT_FALSE(child<QWidget>(d, "BEXCEL")->isEnabled()) << "no sheet before the first run";
    auto* units = child<QTableView>(d, "FCQLST");
    // Makes sure the third row really is unit 3 before it is clicked.
    EXPECT_EQ(units->model()->index(2, 0).data().toString(), "03");
    click_row(units, 2);  // Tıp unmarked
    pick_index(d, "AD", 1);
    EXPECT_EQ(text_of(d, "UN"), "Daire Başkanı");
    press(d, "BKABUL");
    // After the run the status line shows the last step: the last title, degree 13 and unit 2.
    // Unit 2 being the last unit shows that the clicked one was left out.
    EXPECT_TRUE(text_of(d, "DURUM").startsWith("2301 - Hizmetli...Der.:13...2 - Fen Fakültesi...dolu.:0...boş.:0"))
        << text_of(d, "DURUM").toStdString();
    // Another choice is run in between, so the sheet saved afterwards must hold the table of the
    // last run, with Şef back in row 11.
    press(d, "TMT_2");
    press(d, "BKABUL");
    press(d, "TMT_1");
    press(d, "BKABUL");
    press(d, "BEXCEL");
    const sheet::Grid g = saved_sheet("unsider2");
    EXPECT_EQ(g.text(11, 2), "Şef");
    EXPECT_EQ(g.text(15, 2), "Teknisyen");
    // Column 8 is the filled figure of degree 3. With unit 3 still marked it would be 1 + 7 = 8.
    EXPECT_EQ(g.text(15, 8), "1") << "degree 3 without unit 3, unmarked by the click";
    EXPECT_EQ(g.text(26, 21), "ADI-SOYADI : Ayşe Kaya");
    EXPECT_EQ(g.text(27, 21), "UNVANI : Daire Başkanı");
    // Puts a page in the queue, since otherwise the count of 0 after closing would hold even if
    // closing did nothing.
    report::print_page_queue().source = std::make_shared<OnePage>();
  });
  EXPECT_EQ(report::print_page_queue().count(), 0) << "closing empties the print queue";
  EXPECT_EQ(marked().size(), 2u) << "the mark outlasts the window";

  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::unvder_decl()); }, [&](QDialog* d) {
    auto* units = child<QTableView>(d, "FCQLST");
    EXPECT_EQ(units->model()->index(2, 2).data().toString(), "0") << "the mark made in the other window";
    // Unlike unsider2, this window lets the sheet be saved before a run.
    EXPECT_TRUE(child<QWidget>(d, "BEXCEL")->isEnabled());
    press(d, "PEPE_2");
    press(d, "BKABUL");
    press(d, "BEXCEL");
    const sheet::Grid g = saved_sheet("unvder");
    EXPECT_EQ(g.text(4, 3), "Boş");
    EXPECT_EQ(g.text(9, 18), "4");
  });

  // Set before opening, because the window takes its first unit from the shared state.
  state.report.chosen_main_unit = 2;
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, cadre::gen30_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "ANA BİRİMDE MEMUR KODLARINA GÖRE DOLU-BOŞ DAĞILIMI ( 63 - gen30 )");
    EXPECT_TRUE(child<QComboBox>(d, "FAK_ADI1")->currentText().contains("Fen Fakültesi")) << "the shared unit at opening";
    press(d, "BKABUL");
    auto* list = child<QTableView>(d, "LST");
    // Şef, Memur and the total. The current row after the run is the last one, the total.
    ASSERT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(list->model()->index(1, 1).data().toString(), "") << "GEN_KOD 0";
    EXPECT_EQ(list->model()->index(1, 4).data().toString(), "") << "no empty cadres";
    EXPECT_EQ(list->currentIndex().row(), 2);
    // Picking another unit changes the shared state at once but does not make the list again, so
    // the sheet saved next must still name the unit whose figures it holds.
    pick_row(d, "FAK_ADI1", 1);
    EXPECT_EQ(state.report.chosen_main_unit, 1);
    press(d, "BEXCEL");
    EXPECT_EQ(saved_sheet("gen30").text(6, 2), ":  Fen Fakültesi") << "the unit the list was made for";
  });
}

// Keeps the number of database statements of a run independent of how many titles there are.
TEST_F(TitleTables, TwoStatementsARun) {
  // Forty more titles make a query sent once for each title go far over the limit; with the
  // fixture's five it would stand out less.
  for (int i = 0; i < 40; ++i) titled(2400 + i, 0, "Ek " + QString::number(i), "EK", 2400 + i);
  auto rows = [&] { (void)cadre::tablo2_rows(t.db(), 3, cadre::Figures::filled_empty, marked(), 0, true); };
  auto chart = [&] { (void)cadre::title_chart(t.db(), 0, marked()); };
  auto list = [&] { (void)cadre::gen30_list(t.db(), 1, 1); };
  // The three lambdas have different types, so they are wrapped in std::function to fit in one
  // braced list.
  for (const auto& run : {std::function<void()>(rows), std::function<void()>(chart), std::function<void()>(list)})
    EXPECT_TRUE(sends_at_most(t.db(), 2, 4, run));
}

}  // namespace
