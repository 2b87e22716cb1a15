// The form on appointed assistant professors over a small university, on both
// engines: who is listed by date and campus, the three lines by the education
// rows, the two statements, the sheet of 30 persons read back and the window.
#include <gtest/gtest.h>

#include "platform/ui/controls.h"
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "frame/screen_registry.h"
#include "person/person_list_frame.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reports/headcount/yokydc.h"
#include "tests/support/person_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace headcount;

namespace {

// A fixed day for the tests below the window; the window test uses the current date, because the
// window derives its first date from it.
const QDate day(2024, 3, 15);

class Yokydc : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_unit(1, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(1, 2, 0, "Dahili Bilimler", 2, 1);
    add_unit(1, 2, 3, "Kardiyoloji", 3, 1);
    add_unit(5, 0, 0, "Fen Fakültesi", 4, 1);
    // These units get the same last argument as the others, and the campus test on_second_campus()
    // is given nothing but the unit number.
    for (int u : second_campus_units) add_unit(u, 0, 0, QStringLiteral("Dervin %1").arg(u), 10 + u, 1);
  }
  struct Study {
    int code, year;
    const char* field;
  };
  // Title 103 on `title_day` in unit `ana` (/2/3 for unit 1), with its studies in that order.
  void assistant(qint64 sic, const QDate& title_day, int ana, std::vector<Study> studies = {}, int title = 103,
                 bool identity = true, int cal_kod = 1) {
    // Without an identity row the person still has a cadre row, which is how the report comes to
    // name somebody in without_identity.
    if (identity) {
      schema::Pnk p;
      p.SIC_NUM = sic;
      p.TC_NUM = QString::number(40000000000 + sic);
      p.PER_ADI = "Ad" + QString::number(sic);
      p.SOY_ADI = "SOY" + QString::number(sic);
      p.DOG_TAR = QDate(1980, 1, 1).addDays(int(sic));
      ASSERT_EQ(t->add(p), 0);
    }
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = cal_kod;
    c.KAD_UNV = title;
    c.KAD_ANA = ana;
    // The comma keeps both assignments under the condition. Units other than 1 stay without
    // sub-units.
    if (ana == 1) c.KAD_ALT = 2, c.KAD_ABD = 3;
    c.UNV_TAR = title_day;
    // One day before the title date, so a test can tell the two apart: the range selects by
    // UNV_TAR, while the rows show KAD_TAR.
    c.KAD_TAR = title_day.addDays(-1);
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
    // Each study becomes an education row dated 1 June of its year, with a school name holding the
    // year, so Üniv2003 / 2003 shows which row was taken.
    for (const Study& s : studies)
      add_education(sic, QStringLiteral("Üniv%1").arg(s.year), "Fak", s.field, QDate(s.year, 6, 1), s.code);
  }
  YokydcList list(const QDate& from, const QDate& to, int campus = 1) {
    return yokydc_rows(t.db(), state.code_lists.get(), {from, to, campus});
  }
  // Each person takes three rows in a block, so every third row, from the first, names the next
  // person.
  static std::vector<qint64> persons(const YokydcList& l) {
    std::vector<qint64> out;
    for (size_t i = 0; i < l.rows.size(); i += 3) out.push_back(l.rows[i].SIC_NUM);
    return out;
  }
};

TEST_F(Yokydc, TheDateRangeAndTheCampus) {
  assistant(11, day, 5);
  assistant(12, day.addDays(-1), 5);
  assistant(13, day.addDays(1), 5);
  assistant(14, day, 5, {}, 102);
  assistant(15, day, 5, {}, 103, true, 2);  // not working: listed all the same
  // One person per unit of the second campus, numbered from 20; the expected 20 to 26 below stand
  // for seven units and change with that list.
  for (int i = 0; i < int(std::size(second_campus_units)); ++i) assistant(20 + i, day, second_campus_units[i]);
  assistant(30, day, 1);
  assistant(31, day, 5, {}, 103, false);
  load_lists();
  struct Case {
    const char* what;
    QDate from, to;
    int campus;
    std::vector<qint64> listed;
  };
  // Person 14 never appears because the title is 102, and person 31 is missing here for want of an
  // identity row. Person 12 joins when the range opens a day earlier, person 13 when it closes a
  // day later.
  const Case cases[] = {
      {"equal dates: that day alone", day, day, 1, {11, 15, 30}},
      {"both bounds included", day.addDays(-1), day.addDays(1), 1, {11, 12, 13, 15, 30}},
      {"every unit of the second campus", day, day, 2, {20, 21, 22, 23, 24, 25, 26}},
      {"nobody in the range", day.addDays(2), day.addDays(9), 2, {}},
  };
  for (const Case& c : cases) {
    const YokydcList l = list(c.from, c.to, c.campus);
    EXPECT_EQ(persons(l), c.listed) << c.what;
    EXPECT_EQ(l.persons, int(c.listed.size())) << c.what;
    EXPECT_EQ(l.rows.size(), 3 * c.listed.size()) << c.what;
  }
  // Person 31 belongs to unit 5, so the report names the number for the first campus and not for
  // the second.
  EXPECT_EQ(list(day, day).without_identity, std::vector<qint64>{31});
  EXPECT_TRUE(list(day, day, 2).without_identity.empty());
  for (int u : second_campus_units) EXPECT_TRUE(on_second_campus(u)) << u;
  for (int u : {1, 5, 12, 16, 99}) EXPECT_FALSE(on_second_campus(u)) << u;
}

TEST_F(Yokydc, ThreeLinesByTheEducationRows) {
  // Unit 1: no bachelor line even with a bachelor row; 12 and 13. Elsewhere the
  // latest matching row wins, and a missing master's leaves its line empty.
  assistant(11, day, 1, {{8, 1998, "Tıp"}, {12, 2003, "Fizyoloji"}, {13, 2008, "Kardiyoloji"}});
  // The bachelor row of 1999 beats that of 1997 although it was inserted earlier, and of the two
  // rows with code 15 the one of 2010 wins.
  assistant(12, day, 5, {{9, 1999, "Fizik"}, {15, 2005, "Katıhal"}, {15, 2010, "Yarıiletken"}, {8, 1997, "Kimya"}});
  // Code 16 belongs to none of the three lines, so the doctorate line stays empty although the row
  // is the latest.
  assistant(13, day, 5, {{10, 1995, "Diş"}, {14, 2000, "Ortodonti"}, {16, 2004, "Sanat"}});
  load_lists();
  const YokydcList l = list(day, day);
  ASSERT_EQ(l.rows.size(), 9u);
  struct Line {
    const char *name, *degree, *field, *school, *department;
  };
  // The lines of a person carry the first name, the surname and nothing. The degree label stands
  // even where no education row was found. The department is on the first line alone: the lowest
  // unit for person 11, the main unit for the others.
  const Line want[] = {{"Ad11", "Lisans", "", "", "Kardiyoloji"},
                       {"SOY11", "Yük.Lis.", "Fizyoloji", "Üniv2003 / 2003", ""},
                       {"", "Uzmanlık", "Kardiyoloji", "Üniv2008 / 2008", ""},
                       {"Ad12", "Lisans", "Fizik", "Üniv1999 / 1999", "Fen Fakültesi"},
                       {"SOY12", "Yük.Lis.", "", "", ""},
                       {"", "Doktora", "Yarıiletken", "Üniv2010 / 2010", ""},
                       {"Ad13", "Lisans", "Diş", "Üniv1995 / 1995", "Fen Fakültesi"},
                       {"SOY13", "Yük.Lis.", "Ortodonti", "Üniv2000 / 2000", ""},
                       {"", "Doktora", "", "", ""}};
  for (size_t i = 0; i < 9; ++i) {
    const YokRow& r = l.rows[i];
    EXPECT_EQ(r.AD_SOY, want[i].name) << i;
    EXPECT_EQ(r.DERECE, want[i].degree) << i;
    EXPECT_EQ(r.BOL_ADI, want[i].field) << i;
    EXPECT_EQ(r.OKUADI_YIL, want[i].school) << i;
    EXPECT_EQ(r.ABD_ADI, want[i].department) << i;
    EXPECT_EQ(r.GEL_YER, "") << i;
    // The printed texts of the dates stand on the first line of each person and are empty on the
    // other two.
    EXPECT_EQ(r.SDOG_TAR, i % 3 == 0 ? r.DOG_TAR.toString("dd/MM/yyyy") : QString()) << i;
    EXPECT_EQ(r.SKAD_TAR, i % 3 == 0 ? day.addDays(-1).toString("dd/MM/yyyy") : QString()) << i;
    // The date values themselves are on all three lines, unlike their texts, so a sort by date can
    // treat the lines of a person alike.
    EXPECT_EQ(r.KAD_TAR, day.addDays(-1)) << "the dates on every line: " << i;
    EXPECT_TRUE(r.DOG_TAR.isValid()) << i;
  }
}

TEST_F(Yokydc, TheFillSendsTwoStatements) {
  // 29 persons with three studies each make 87 rows, so a statement per person would be far over
  // the budget.
  for (qint64 sic = 11; sic < 40; ++sic) assistant(sic, day, 5, {{8, 2000, "A"}, {14, 2004, "B"}, {15, 2009, "C"}});
  load_lists();
  // This first call runs outside the budget, so the check below measures a repeated fill.
  list(day, day);
  EXPECT_TRUE(sends_at_most(t.db(), 2, [&] { list(day, day); }));
}

// Builds the rows by hand, three per person as the report does, so the sheet is tested without the
// database. The sheet takes the date texts, and the date values stay unset.
std::vector<YokRow> thirty_persons() {
  std::vector<YokRow> rows;
  for (int p = 1; p <= 30; ++p)
    for (int line = 1; line <= 3; ++line) {
      YokRow r;
      r.SIC_NUM = 1000 + p;
      r.AD_SOY = line == 1 ? QStringLiteral("Ad%1").arg(p) : line == 2 ? QStringLiteral("SOY%1").arg(p) : QString();
      r.SDOG_TAR = line == 1 ? "01/02/1980" : "";
      r.DERECE = line == 1 ? "Lisans" : line == 2 ? "Yük.Lis." : "Doktora";
      r.BOL_ADI = QStringLiteral("Alan%1").arg(line);
      r.OKUADI_YIL = "Üniv / 2000";
      r.ABD_ADI = line == 1 ? "Fen Fakültesi" : "";
      r.SKAD_TAR = line == 1 ? "03/04/2020" : "";
      rows.push_back(r);
    }
  return rows;
}

TEST(YokydcSheet, ThirtyPersonsOnThreePages) {
  const std::vector<YokRow> rows = thirty_persons();
  const BuiltSheet b = written_and_read(yokydc_sheet(rows), 3);  // 13 persons, 14, then 3
  const sheet::Worksheet& ws = b.book.sheet();
  // Five heading rows and 30 x 3 = 90 lines.
  const int last = 95;
  EXPECT_EQ(b.book.caption(), "ATANAN ÖĞRETİM ELEMANLARININ KADRO DEĞİŞİKLİK CETVELİ");
  EXPECT_EQ(b.grid.text(1, 1), "TABLO 2.1.d");
  EXPECT_EQ(b.grid.text(2, 1), "d ) ATANAN YARDIMCI DOÇENTLERE İLİŞKİN BİLGİ FORMU");
  EXPECT_EQ(b.grid.text(3, 1), "VELMORA ÜNİVERSİTESİ");
  const QStringList four = {"Adı", "Doğum", "Öğrenim Durumu", "", "", "Geldiği Kurum, Üniversite",
                            "Atandığı Bölüm / Anabilim Dalı ", "Atandığı"};
  const QStringList five = {"Soyadı", "Tarihi", "Derece", "Alan", "Üniversite/Yıl", "/ Diğer Kurumlar", "", "Tarih"};
  for (int c = 1; c <= 8; ++c) {
    EXPECT_EQ(b.grid.text(4, c), four[c - 1]) << c;
    EXPECT_EQ(b.grid.text(5, c), five[c - 1]) << c;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const int r = int(i) + 6;
    const YokRow& y = rows[i];
    const QString want[] = {y.AD_SOY, y.SDOG_TAR, y.DERECE, y.BOL_ADI, y.OKUADI_YIL, y.GEL_YER, y.ABD_ADI, y.SKAD_TAR};
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(b.grid.text(r, c), want[c - 1]) << r << "," << c;
    for (int c = 3; c <= 5; ++c) EXPECT_TRUE(has_edge(ws, r, c, bottom)) << r;
    // Row 8 is the first with i = 2 and closes the first person; rows 6 and 7 have no bottom edge
    // in column 1. Columns 3 to 5 are ruled under every line.
    EXPECT_EQ(has_edge(ws, r, 1, bottom), (i + 1) % 3 == 0) << "the bottom edge of every third row: " << r;
    EXPECT_EQ(ws.style_at(r, 2).h_align, sheet::HAlign::Right);
    EXPECT_EQ(ws.style_at(r, 8).h_align, sheet::HAlign::Right);
  }
  // A break names the first row of the new page: 6 + 13 x 3 = 45 and 45 + 14 x 3 = 87, so no
  // person is split between pages.
  EXPECT_EQ(ws.page_breaks(), (std::vector<int>{45, 87}));
  expect_laid_out(ws,
                  {{Laid::merge, "A1:H1"},
                   {Laid::merge, "A2:H2"},
                   {Laid::merge, "A3:H3"},
                   {Laid::merge, "C4:E4"},
                   {Laid::bottom_edge, "A3:H3"},
                   {Laid::bottom_edge, "C4:E4"},
                   {Laid::bottom_edge, "A5:H5"},
                   {Laid::bottom_edge, "A95:H95"},
                   {Laid::width, "A1", 15},
                   {Laid::width, "B1", 6.6},
                   {Laid::width, "C1", 5.5},
                   {Laid::width, "D1", 27},
                   {Laid::width, "H1", 6.6},
                   {Laid::font, "A1:H95", 0, "Tahoma"}},
                  "yokydc");
  // Column 9 is outside the table and stands for its right border. In row 4 the cells before
  // columns 4 and 5 have no edge, because they lie inside the merged C4:E4.
  for (int r = 4; r <= last; ++r)
    for (int c = 1; c <= 9; ++c)
      EXPECT_EQ(edge_before(ws, r, c), r >= 5 || (c != 4 && c != 5)) << r << "," << c;
  EXPECT_EQ(ws.page().orientation, sheet::Orientation::Landscape);
  EXPECT_TRUE(ws.page().center_horizontally);
}

TEST_F(Yokydc, WindowListsSortsAndOpensThePersonScreens) {
  // Dates count from today, since the window opens with a range that starts 30 days back.
  assistant(11, QDate::currentDate(), 5, {{8, 2000, "Fizik"}});
  assistant(12, QDate::currentDate().addDays(-3), 5);
  assistant(13, QDate::currentDate(), 5, {}, 103, false);
  // By default person 12 would be born a day after person 11, and the birth-date sort would equal
  // the registry order. The earlier year turns the two round.
  ASSERT_EQ(t->exec("UPDATE pnk SET DOG_TAR = '1970-05-05' WHERE SIC_NUM = 12"), 0);
  load_lists();
  QString programs(frame::Rights::programs, '1');
  // Right 220 sits at index 219, as the string counts from zero. All other rights stay granted.
  programs[220 - 1] = '0';
  QString hak(frame::Rights::groups * 4, '1');
  state.rights = frame::Rights::from_strings(&hak, &programs);
  ui::ScriptedPrompts prompts;
  std::vector<std::pair<QString, qint64>> opened;
  for (const char* s : {"kimgos", "egitek"})
    frame::register_screen(s, [&, s](frame::ScreenContext&, qint64 sic) { opened.push_back({s, sic}); });
  with_screen([](frame::ScreenContext& c) { yokydc(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), QString(9, ' ') + "ATANAN YARDIMCI DOÇENTLERE İLİŞKİN BİLGİ FORMU ( 116 - yokydc )");
    EXPECT_EQ(child<ui::DateField>(d, "TR1")->date(), QDate::currentDate().addDays(-30));
    EXPECT_TRUE(child<QRadioButton>(d, "DERVIN_1")->isChecked());
    // A first date after the second has to be refused with a message.
    child<ui::DateField>(d, "TR1")->set_date(QDate::currentDate().addDays(1));
    press(d, "BBUL");
    EXPECT_EQ(prompts.texts(), QStringList{"Tarih1, tarih2 den büyük olamaz.."});
    // Without clearing, the first message would still be in the texts compared after the next run.
    prompts.clear();
    child<ui::DateField>(d, "TR1")->set_date(QDate::currentDate().addDays(-30));
    EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { press(d, "BBUL"); }));
    EXPECT_EQ(prompts.texts(), QStringList{"13 nolu kişinin kimliği yok.."});
    auto* list = child<ui::ListBox>(d, "OCLST");
    // Two persons with three lines each; person 13 is named in the prompt and has no lines.
    ASSERT_EQ(list->list()->size(), 6);
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "2");
    expect_fits_screen(d);
    screenshot(d, "yokydc.png");

    // The birth-date sort keeps each person's three lines together.
    click_header(list->header(), 2);
    std::vector<qint64> order;
    for (int r = 0; r < 6; ++r) order.push_back(list->list()->display_text(r, 0).trimmed().toLongLong());
    EXPECT_EQ(order, (std::vector<qint64>{12, 12, 12, 11, 11, 11}));
    EXPECT_EQ(list->list()->display_text(0, 1), "Ad12");

    // Row 4 is the middle line of person 11, so the screens must find the person from any line of
    // the block and not just the first.
    click_row(list, 4);
    press(d, "BKIMGOS");
    press(d, "BEG");
    EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"kimgos", 11}})) << "no education screen without right 220";
    // The sheet is made from the list as it stands, without a new query.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BEXCEL"); }));
    const sheet::ReadResult saved = sheet::read_first_sheet(output_folder() + "yokydc.xlsx");
    ASSERT_TRUE(saved.ok()) << saved.message.toStdString();
    // The saved sheet follows the sorted list: person 12 starts at row 6, person 11 at row 9,
    // where column 4 holds the field of the bachelor line.
    EXPECT_EQ(saved.grid.text(6, 1), "Ad12");
    EXPECT_EQ(saved.grid.text(9, 4), "Fizik");
  });
  // The recorders refer to a local of this test, so they are replaced before it ends; a later call
  // would otherwise write to a vector that no longer exists.
  for (const char* s : {"kimgos", "egitek"}) frame::register_screen(s, [](frame::ScreenContext&, qint64) {});
}

}  // namespace
