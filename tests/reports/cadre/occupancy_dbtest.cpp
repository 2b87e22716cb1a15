/*
 * Checks two cadre reports: akdgra, the graph of filled and empty academic cadres with its
 * spreadsheet and chart, and bkf, the form that lists empty cadres. The graph tests open the
 * window and read the drawn items by position, first as they stand on opening and then after
 * BKABUL. The form tests start from a richer fixture and follow one list through the window, the
 * rows behind it and the saved sheet. Rows must be in the database before the step that reads
 * them: for the graph, opening already reads, as its grid depends on the largest total.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>

#include "platform/sheet/reader.h"
#include "platform/sys/settings.h"
#include "platform/text/pictures.h"
#include "platform/ui/drawing.h"
#include "platform/ui/list_box.h"
#include "reports/cadre/akdgra.h"
#include "reports/cadre/bkf.h"
#include "tests/support/golden.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Occupancy : public PersonRecords {
 protected:
  // A cadre whose allocated positions are its used and empty ones.
  void add_counts(int ana, int alt, int title, int der, int kul, int bos) { add_fkad(ana, alt, title, der, kul + bos, kul, bos); }
  // The spreadsheet chooses and orders titles by XYZ_KOD, so the group is set on the row that
  // add_title has just made.
  void add_listed_title(int code, const QString& name, int list_group) {
    add_title(code, name);
    ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Funv::def()) + " SET XYZ_KOD = " + QString::number(list_group) +
                      " WHERE UNV_KOD = " + QString::number(code)),
              0);
  }
  sheet::Grid saved_sheet(const QString& name) {
    sheet::ReadResult r = sheet::read_first_sheet(output_folder() + name + ".xlsx");
    EXPECT_TRUE(r.ok()) << name.toStdString();
    return r.grid;
  }
  ui::ScriptedPrompts prompts;
};

// ---------------------------------------------------------------- the graph

std::vector<ui::DrawnItem> of_kind(const ui::DrawingSurface* s, ui::DrawnItem::Kind kind) {
  std::vector<ui::DrawnItem> out;
  for (const ui::DrawnItem& i : s->items())
    if (i.kind == kind) out.push_back(i);
  return out;
}

// The grid lines (blue, from x 16) as heights above the axis, and the labels beside them.
std::vector<int> grid_heights(const ui::DrawingSurface* s) {
  // y grows downward and the axis lies at 280, so a line at y 240 is 40 high.
  std::vector<int> out;
  for (const ui::DrawnItem& i : of_kind(s, ui::DrawnItem::line))
    if (i.x == 16) out.push_back(int(280 - i.y));
  return out;
}
QStringList grid_labels(const ui::DrawingSurface* s) {
  QStringList out;
  for (const ui::DrawnItem& i : of_kind(s, ui::DrawnItem::text))
    if (i.x == 2) out << i.string;
  return out;
}
// The text drawn at a point, empty when none.
QString text_at(const ui::DrawingSurface* s, double x, double y) {
  QString out;
  for (const ui::DrawnItem& i : of_kind(s, ui::DrawnItem::text))
    if (i.x == x && i.y == y) out = i.string;
  return out;
}

// With 300 the largest total, the axis of 240 gives 0.8 a cadre: title 101 with 150 + 75 gets a
// yellow box of 180 and a red one of 120, and the line for 50 stands at 40. With 20 a cadre takes
// 12, so 5 filled of 20 give 60 and 240, and no line appears because 50 is not reached.
TEST_F(Occupancy, GraphScaleGridAndBarsFollowTheLargestTotal) {
  struct Bar {
    int title;
    int kul, bos;
  };
  struct Case {
    const char* what;
    std::vector<Bar> rows;
    std::vector<int> grid;
    QStringList labels;
    int title;           // the bar looked at
    int yellow, red;     // its heights; -1 when no box is drawn
  };
  const Case cases[] = {
      {"largest 300", {{101, 150, 75}, {102, 200, 100}}, {40, 80, 120, 160, 200, 240},
       {"50", "100", "150", "200", "250", "300"}, 101, 180, 120},
      {"largest 120: two units a cadre", {{103, 60, 60}}, {120, 240}, {"50", "100"}, 103, 240, 120},
      {"largest 20: bars, no grid", {{105, 5, 15}}, {}, {}, 105, 240, 60},
      {"no cadres: no bars, no grid", {}, {}, {}, 101, -1, -1},
  };
  for (const Case& c : cases) {
    // The cases share one database, so each first clears the cadre rows of the one before.
    ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(schema::Fkad::def())), 0);
    for (const Bar& b : c.rows) add_counts(1, 0, b.title, 1, b.kul, b.bos);
    // Its 1,800 would be the largest total in each case, so counting it would change the scale of
    // the bars and the grid.
    add_counts(1, 0, 250, 1, 900, 900);  // not an academic title: not on the graph
    with_screen([](frame::ScreenContext& ctx) { cadre::akdgra(ctx); }, [&](QDialog* d) {
      EXPECT_EQ(d->windowTitle(), "AKD. PERSONELIN ÜNİVERSİTEDEKİ DOLU - BOŞ GRAFİKSEL DAĞILIMI ( 106 - akdgra )");
      auto* s = child<ui::DrawingSurface>(d, "GRAFIK");
      // The axes and labels whatever the counts.
      const auto lines = of_kind(s, ui::DrawnItem::line);
      ASSERT_GE(lines.size(), 2u) << c.what;
      EXPECT_TRUE(lines[0].x == 15 && lines[0].y == 280 && lines[0].width == 355 && lines[0].height == 0) << c.what;
      EXPECT_TRUE(lines[1].x == 15 && lines[1].y == 280 && lines[1].width == 0 && lines[1].height == -240) << c.what;
      EXPECT_EQ(text_at(s, 25, 281), "PROF.") << c.what;
      EXPECT_EQ(text_at(s, 345, 281), "EÖP") << c.what;
      EXPECT_EQ(text_at(s, 1, 298), "BOŞ.:") << c.what;
      // The grid is compared before BKABUL, so its scale must come from a read made while the
      // window opens.
      EXPECT_EQ(grid_heights(s), c.grid) << c.what;
      EXPECT_EQ(grid_labels(s), c.labels) << c.what;
      EXPECT_TRUE(of_kind(s, ui::DrawnItem::box).empty()) << c.what << ": no bars before Kabul";

      press(d, "BKABUL");
      const auto first = of_kind(s, ui::DrawnItem::box);
      EXPECT_EQ(text_of(d, "UNVAN"), "109 - EG.OG.PLAN.") << c.what;
      EXPECT_EQ(child<QProgressBar>(d, "PB")->value(), 9) << c.what;
      // Bars stand 40 apart from x 25 in the order of the title codes: 103 is at 105, and 108 at
      // 305, the x used for its zeros below.
      const double x = 25 + 40 * (c.title - 101);
      int yellow = -1, red = -1;
      for (const ui::DrawnItem& b : first) {
        if (b.x != x) continue;
        EXPECT_EQ(b.y, 280) << c.what;
        EXPECT_EQ(b.width, 15) << c.what;
        // Bars rise from the axis with a negative height; the sign is turned so that the expected
        // values can be plain heights.
        if (b.fill == QColor(255, 255, 128)) yellow = int(-b.height);
        if (b.fill == QColor(255, 128, 128)) red = int(-b.height);
      }
      EXPECT_EQ(yellow, c.yellow) << c.what;
      EXPECT_EQ(red, c.red) << c.what;
      // Title 108 has no rows in any case.
      for (double y : {290.0, 298.0, 306.0}) EXPECT_EQ(text_at(s, 305, y), "0") << c.what;

      // A second press draws the same bars over the first.
      press(d, "BKABUL");
      // The surface keeps the first picture's items, so the second half of the list must repeat
      // the first.
      const auto all = of_kind(s, ui::DrawnItem::box);
      ASSERT_EQ(all.size(), 2 * first.size()) << c.what;
      for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(all[first.size() + i].height, first[i].height) << c.what;
        EXPECT_EQ(all[first.size() + i].fill, first[i].fill) << c.what;
      }
      if (QString(c.what) == "largest 300") screenshot(d, "akdgra.png");
    });
  }
}

// Under a bar stand filled at y 290, empty at 298 and total at 306: 100 + 50 = 150, 20 + 55 = 75,
// and 225 together. Title 104 is the fourth bar, at 25 + 3 * 40 = 145.
TEST_F(Occupancy, GraphNumbersUnderEachBar) {
  add_counts(1, 0, 101, 1, 100, 20);
  add_counts(2, 0, 101, 3, 50, 55);  // every unit and degree counts
  add_counts(1, 0, 104, 1, 7, 0);
  with_screen([](frame::ScreenContext& ctx) { cadre::akdgra(ctx); }, [&](QDialog* d) {
    press(d, "BKABUL");
    auto* s = child<ui::DrawingSurface>(d, "GRAFIK");
    EXPECT_EQ(text_at(s, 25, 290), "150");
    EXPECT_EQ(text_at(s, 25, 298), "75");
    EXPECT_EQ(text_at(s, 25, 306), "225");
    EXPECT_EQ(text_at(s, 145, 306), "7");
    // The axes and labels in the default pen, what follows in blue; one font throughout.
    for (const ui::DrawnItem& i : s->items()) {
      EXPECT_EQ(i.font_family, "MS Sans Serif");
      EXPECT_EQ(i.font_points, 8);
    }
    EXPECT_EQ(of_kind(s, ui::DrawnItem::line)[0].pen, QColor(Qt::black));
    EXPECT_EQ(of_kind(s, ui::DrawnItem::text)[0].pen, QColor(Qt::black)) << "PROF.";
    // y from 290 leaves out the title names at 281, and x from 25 leaves out line labels such as
    // BOŞ.: at x 1, so what remains are the figures.
    for (const ui::DrawnItem& i : of_kind(s, ui::DrawnItem::text))
      if (i.y >= 290 && i.x >= 25) EXPECT_EQ(i.pen, QColor(0, 0, 255)) << i.string.toStdString();
  });
}

// Opening, drawing and the spreadsheet each have a limit of one statement, so none of the three
// may query title by title although all nine academic titles have cadres.
TEST_F(Occupancy, GraphStatementBudgets) {
  for (int title = 101; title <= 109; ++title) add_counts(1, 0, title, 1, title, 1);
  add_listed_title(101, "PROFESÖR", 901);
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { with_screen([](frame::ScreenContext& ctx) { cadre::akdgra(ctx); }, [](QDialog*) {}); }));
  with_screen([](frame::ScreenContext& ctx) { cadre::akdgra(ctx); }, [&](QDialog* d) {
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BKABUL"); }));
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BEXCEL"); }));
  });
}

// List groups above 900 and below 2000 are taken, in group order: 901, 950, 1999, which puts
// DOÇENT before YARDIMCI DOÇENT although it was added later. Title 110 has cadres, so its absence
// comes from group 900 and not from missing rows. PROFESÖR sums both units and degrees: 40 + 5
// filled, 10 + 5 empty.
TEST_F(Occupancy, GraphSpreadsheetListsTheAcademicTitlesWithAChart) {
  add_listed_title(101, "PROFESÖR", 901);
  add_listed_title(103, "YARDIMCI DOÇENT", 1999);
  add_listed_title(102, "DOÇENT", 950);
  add_listed_title(110, "SINIR ALTI", 900);
  add_listed_title(111, "SINIR ÜSTÜ", 2000);
  add_counts(1, 0, 101, 1, 40, 10);
  add_counts(2, 0, 101, 2, 5, 5);
  add_counts(1, 0, 110, 1, 3, 3);
  with_screen([](frame::ScreenContext& ctx) { cadre::akdgra(ctx); }, [&](QDialog* d) { press(d, "BEXCEL"); });
  const sheet::Grid g = saved_sheet("akdgra");
  const QStringList heads{"Unvan Adı", "DOLU", "BOŞ", "TOP"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(g.text(1, c + 2), heads[c]);
  struct Row {
    const char* name;
    double filled, empty;
  };
  const Row rows[] = {{"PROFESÖR", 45, 15}, {"DOÇENT", 0, 0}, {"YARDIMCI DOÇENT", 0, 0}};
  EXPECT_EQ(g.row_count(), 4) << "list groups 900 and 2000 are left out";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(g.text(i + 2, 2), rows[i].name);
    EXPECT_EQ(g.number(i + 2, 3), rows[i].filled) << rows[i].name;
    EXPECT_EQ(g.number(i + 2, 4), rows[i].empty) << rows[i].name;
    EXPECT_EQ(g.number(i + 2, 5), rows[i].filled + rows[i].empty) << rows[i].name;
    EXPECT_TRUE(g.at(i + 2, 3).is_number());
  }

  const sheet::Workbook wb = cadre::akdgra_workbook(cadre::listed_academic_titles(t.db()));
  EXPECT_EQ(wb.caption(), "AKADEMİK PERSONEL DOLU-BOŞ DURUMU");
  ASSERT_EQ(wb.sheet().charts().size(), 1u);
  const sheet::Chart& chart = wb.sheet().charts()[0];
  EXPECT_EQ(chart.type, 52);
  ASSERT_EQ(chart.series.size(), 2u);
  EXPECT_EQ(chart.series[0].name, "DOLU");
  EXPECT_EQ(chart.series[1].name, "BOŞ");
  EXPECT_EQ(chart.series[0].categories, sheet::Range("B2:B4"));
  // The ranges must end with the last title: three titles under the heading row make rows 2 to 4.
  EXPECT_EQ(chart.series[0].values, sheet::Range("C2:C4"));
  EXPECT_EQ(chart.series[1].values, sheet::Range("D2:D4"));
  EXPECT_EQ(chart.series[0].color_index, 46);
  EXPECT_EQ(chart.series[1].color_index, 40);
  for (const auto& s : chart.series) {
    EXPECT_TRUE(s.value_labels);
    EXPECT_EQ(s.label_points, 8);
  }
  EXPECT_EQ(chart.value_axis_max, 1000);
  EXPECT_EQ(chart.value_axis_major_unit, 100);
  EXPECT_EQ(chart.plot_area_color_index, 2);

  if (office_available()) {
    // The data sheet and the chart sheet, to be looked at.
    QDir().mkpath("screenshots");
    // QFile::copy does not overwrite, so a file left by an earlier run would make the copy fail.
    QFile::remove("screenshots/akdgra.xlsx");
    ASSERT_TRUE(QFile::copy(output_folder() + "akdgra.xlsx", "screenshots/akdgra.xlsx"));
    QString error;
    const QString pdf = convert_to_pdf(QDir("screenshots").absoluteFilePath("akdgra.xlsx"), QDir("screenshots").absolutePath(), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    if (have_poppler()) EXPECT_EQ(pdf_page_count(pdf), 2);
  }
}

// Up to a stack of 1000 the axis stays at 1000. Beyond that it ends at the next hundred strictly
// above the stack: 1001 gives 1100, 2488 + 515 = 3003 gives 3100, and 1200, itself a full hundred,
// gives 1300.
TEST(OccupancyChartAxis, RisesAboveTheLargestStackOnly) {
  struct Case {
    qint64 filled, empty;
    double max;
  };
  // 2,488 filled and 515 empty: title 106 of the 20,000-staff university.
  const Case cases[] = {{0, 0, 1000}, {600, 400, 1000}, {600, 401, 1100}, {2488, 515, 3100}, {1200, 0, 1300}};
  for (const Case& c : cases) {
    // The small first title shows that the largest stack is looked for over the whole list and not
    // taken from the first entry.
    const std::vector<cadre::ListedTitle> titles{{101, "A", {10, 10}}, {102, "B", {c.filled, c.empty}}};
    EXPECT_EQ(cadre::chart_axis_max(titles), c.max) << c.filled << " + " << c.empty;
  }
}

// ---------------------------------------------------------------- the EK-1 form

class EmptyCadreForm : public Occupancy {
 protected:
  // Seven cadre rows, of which six have empty cadres: 2 + 4 + 1 + 7 + 3 + 1 = 18, the sum the
  // tests expect for all kinds. The two rows of unit 99 are added with sub-unit 3 first, so the
  // expected list, with sub-unit 0 first, cannot come from the order of insertion.
  void SetUp() override {
    Occupancy::SetUp();
    // The last argument is the display order: Tıp, code 6, comes before Fen, code 5. The bounds
    // open by display order but compare by code, and this pair keeps the two apart.
    add_unit(5, 0, 0, "Fen Fakültesi", 2);
    add_unit(6, 0, 0, "Tıp Fakültesi", 1);
    add_unit(99, 0, 0, "Rektörlük", 3);
    add_unit(99, 3, 0, "Genel Sekreterlik", 3);
    add_title(101, "PROFESÖR", "EÖH");
    add_title(250, "MEMUR", "GİH");
    add_title(260, "TEKNİKER", "THS");
    add_title(270, "DOKTOR", "SHS");
    add_title(280, "İMAM", "DHS");
    // Gives MEMUR the GEN_KOD 2500 and respells its class with a plain I, so the class code must
    // be found for that spelling too.
    ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Funv::def()) + " SET GEN_KOD = UNV_KOD * 10, SIN_ADI = 'GIH' "
                      "WHERE UNV_KOD = 250"),
              0);
    add_counts(5, 0, 101, 1, 0, 2);
    add_counts(5, 0, 250, 3, 1, 4);
    add_counts(5, 0, 260, 5, 1, 0);  // nothing empty: not listed
    add_counts(6, 0, 260, 5, 0, 1);
    add_counts(6, 0, 290, 4, 0, 7);  // a title missing from funv
    add_counts(99, 3, 280, 2, 0, 1);
    add_counts(99, 0, 270, 1, 0, 3);
    load_lists();
  }
  // The listed rows as "unit/title" keys, with TTT and ATT.
  static QString listed(QWidget* d) {
    // Puts rows, order, row count and sum into one string, so a case checks them together. Column
    // 10 is the unit and column 1 the title; the title missing from funv has both blank and shows
    // as a bare "/".
    auto* list = child<ui::ListBox>(d, "BKFLST")->list();
    QStringList keys;
    for (int r = 0; r < list->size(); ++r) keys << list->display_text(r, 10) + "/" + list->display_text(r, 1);
    return keys.join(", ") + " | " + text_of(d, "TTT") + " " + text_of(d, "ATT");
  }
};

// SCC_2 lists the academic titles, SCC_1 the others and SCC_3 both. The title missing from funv
// goes with the others: SCC_1 from 5 to 6 finds MEMUR 4, TEKNİKER 1 and the missing one 7, which
// makes 3 rows and 12 cadres.
TEST_F(EmptyCadreForm, FindsTheEmptyCadresOfTheKindWithinTheBounds) {
  with_screen([](frame::ScreenContext& ctx) { cadre::bkf(ctx); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "  BOŞ KADRO FORMU ( 95 - bkf )");
    // The bounds open on the first and last main units of the list (ordered by display order).
    EXPECT_EQ(child<QComboBox>(d, "ANA_ADI1")->currentData().toInt(), 6);
    EXPECT_EQ(child<QComboBox>(d, "ANA_ADI2")->currentData().toInt(), 99);
    struct Case {
      const char* kind;
      int lower, upper;
      const char* want;
    };
    // Bounds are codes: from 6 (first in display order) to 99 leaves unit 5 out.
    const Case cases[] = {
        {"SCC_1", 6, 99,
         "Tıp Fakültesi/TEKNİKER, /, Rektörlük-Rektörlük/DOKTOR, Rektörlük-Genel Sekreterlik/İMAM | 4 12"},
        {"SCC_3", 5, 5, "Fen Fakültesi/PROFESÖR, Fen Fakültesi/MEMUR | 2 6"},
        {"SCC_2", 5, 99, "Fen Fakültesi/PROFESÖR | 1 2"},
        {"SCC_1", 5, 6, "Fen Fakültesi/MEMUR, Tıp Fakültesi/TEKNİKER, / | 3 12"},
        {"SCC_3", 0, 99,
         "Fen Fakültesi/PROFESÖR, Fen Fakültesi/MEMUR, Tıp Fakültesi/TEKNİKER, /, Rektörlük-Rektörlük/DOKTOR, "
         "Rektörlük-Genel Sekreterlik/İMAM | 6 18"},
    };
    for (const Case& c : cases) {
      // One window serves the cases, so each sets the kind and both bounds anew; otherwise a
      // choice from the case before would carry over.
      press(d, c.kind);
      // 0 takes the box's first entry instead of looking for a unit, and with it unit 5 lies
      // within the bounds again.
      if (c.lower == 0) child<QComboBox>(d, "ANA_ADI1")->setCurrentIndex(0);
      else pick_row(d, "ANA_ADI1", c.lower);
      pick_row(d, "ANA_ADI2", c.upper);
      press(d, "BBUL");
      EXPECT_EQ(listed(d), c.want) << c.kind << " " << c.lower << "-" << c.upper;
    }
  });
}

TEST_F(EmptyCadreForm, RowsCarryTheFormsCodesAndNames) {
  ASSERT_TRUE(sys::set_setting(sys::key::province_code, "07"));
  const cadre::EmptyCadreList all =
      cadre::empty_cadres(t.db(), state.code_lists.get(), {0, 99, cadre::StaffKind::all}, "07");
  ASSERT_EQ(all.rows.size(), 6u);
  EXPECT_EQ(all.sum, 18);
  // The rows run by unit code and then title, so after PROFESÖR and MEMUR of unit 5 and TEKNİKER
  // of unit 6 the missing title is row 3.
  const cadre::EmptyCadreRow& memur = all.rows[1];
  EXPECT_EQ(memur.GEN_KOD, 2500);
  EXPECT_EQ(memur.UNV_ADI, "MEMUR");
  EXPECT_EQ(memur.SIN_KOD, 1);
  EXPECT_EQ(memur.SIN_ADI, "GIH");
  EXPECT_EQ(memur.KAD_DER, 3);
  EXPECT_EQ(memur.ADET, 4);
  EXPECT_EQ(memur.TES_KOD, 1);
  EXPECT_EQ(memur.TES_ADI, "Merkez");
  EXPECT_EQ(memur.IL_KOD, "07");
  EXPECT_EQ(memur.IL_ADI, "Norvest");
  EXPECT_EQ(memur.HIZ_ADI, "Fen Fakültesi");
  // The title missing from funv: its degree and its empty cadres, blanks and zeros besides.
  const cadre::EmptyCadreRow& missing = all.rows[3];
  EXPECT_EQ(missing.KAD_DER, 4);
  EXPECT_EQ(missing.ADET, 7);
  EXPECT_TRUE(missing.UNV_ADI.isEmpty() && missing.HIZ_ADI.isEmpty() && missing.IL_KOD.isEmpty());
  EXPECT_EQ(missing.TES_KOD + missing.SIN_KOD + missing.GEN_KOD, 0);

  struct Class {
    const char* name;
    int code;
  };
  const Class classes[] = {{"GIH", 1}, {"GİH", 1}, {"SHS", 3}, {"THS", 4}, {"AHS", 6}, {"YHS", 9}, {"DHS", 0}, {"", 0}, {"EÖH", 0}};
  // Both spellings of GIH give 1. An empty class, EÖH and DHS give 0, and the list shows that 0 as
  // a blank.
  for (const Class& c : classes) EXPECT_EQ(cadre::service_class_code(c.name), c.code) << c.name;

  with_screen([](frame::ScreenContext& ctx) { cadre::bkf(ctx); }, [&](QDialog* d) {
    press(d, "SCC_3");
    pick_row(d, "ANA_ADI1", 5);
    // One statement has to bring all six rows, so title and unit names may not cost a query for
    // each row.
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BBUL"); }));
    auto* list = child<ui::ListBox>(d, "BKFLST")->list();
    ASSERT_EQ(list->size(), 6);
    EXPECT_EQ(child<ui::ListBox>(d, "BKFLST")->current_row(), 5) << "the last row is selected";
    const QStringList heads{"GEN_KOD", "UNVAN", "SİN_KOD", "SINIF", "DER.", "ADET", "TEŞ.", "", "İL", "İL ADI", "BİRİMİ"};
    for (int c = 0; c < 11; ++c) EXPECT_EQ(list->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), heads[c]);
    EXPECT_EQ(list->display_text(1, 0), "2500");
    EXPECT_EQ(list->display_text(0, 0), "") << "GEN_KOD 0 shows blank";
    EXPECT_EQ(list->display_text(1, 2), "1");
    EXPECT_EQ(list->display_text(5, 2), "") << "class DHS shows blank";
    EXPECT_EQ(list->display_text(3, 5), "7") << "the missing title keeps its empty cadres";
    screenshot(d, "bkf.png");
  });
}

TEST_F(EmptyCadreForm, TheFormLaysOutTheList) {
  // The window takes the institution code from the settings, so it is stored before opening; the
  // workbook built directly gets the same code as an argument.
  ASSERT_TRUE(sys::set_setting(sys::key::institution_code, "38.01"));
  const cadre::EmptyCadreList found =
      cadre::empty_cadres(t.db(), state.code_lists.get(), {0, 99, cadre::StaffKind::all}, "07");
  const sheet::Workbook wb = cadre::ek1_workbook(found.rows, "38.01", QDate(2026, 3, 5));
  EXPECT_EQ(wb.caption(), "BOŞ KADRO FORMU");
  // The form fills rows 1 to 12 and columns A to K; the dump takes one more of each, so anything
  // written past the edge shows in the comparison. The fixed date keeps the stored text valid on
  // any day.
  EXPECT_EQ(sheet_dump(wb, nullptr,
                       {.rows = 13, .columns = 12, .model_values = true, .orientation = true, .font = true,
                        .styled_cells = true}), golden_text("tests/fixtures/reports/cadre/ek1.txt"));

  // BEXCEL before Bul: the headings and rules only; after it the rows from row 7, as numbers and texts.
  with_screen([](frame::ScreenContext& ctx) { cadre::bkf(ctx); }, [&](QDialog* d) {
    // Without a list the sheet ends with its six heading rows. The list then starts at row 7, so
    // MEMUR, the second entry, is at row 8 and the sixth ends the sheet at 12.
    press(d, "BEXCEL");
    const sheet::Grid empty = saved_sheet("bkf");
    EXPECT_EQ(empty.row_count(), 6);
    EXPECT_EQ(empty.text(3, 1), "KURUM KODU : 38.01");
    EXPECT_EQ(empty.text(4, 11), text::format_picture(QDate::currentDate(), "d6"));
    press(d, "SCC_3");
    pick_row(d, "ANA_ADI1", 5);
    press(d, "BBUL");
    press(d, "BEXCEL");
    const sheet::Grid g = saved_sheet("bkf");
    EXPECT_EQ(g.row_count(), 12);
    EXPECT_EQ(g.number(8, 1), 2500);
    EXPECT_TRUE(g.at(8, 6).is_number());
    EXPECT_EQ(g.text(12, 11), "Rektörlük-Genel Sekreterlik");
  });

  const testing_support::BuiltSheet built = written_and_read(cadre::ek1_workbook(found.rows, "38.01", QDate(2026, 3, 5)));
  // Names in unit 99 join main unit and sub-unit with a dash, even for its own row 99/0, while
  // units 5 and 6 show a single name.
  EXPECT_EQ(built.grid.text(11, 11), "Rektörlük-Rektörlük");
  if (office_available()) {
    QDir().mkpath("screenshots");
    const QString xlsx = QDir("screenshots").absoluteFilePath("bkf_ek1.xlsx");
    ASSERT_EQ(built.book.write_xlsx(xlsx), "");
    QString error;
    const QString pdf = convert_to_pdf(xlsx, QDir("screenshots").absolutePath(), &error);
    EXPECT_FALSE(pdf.isEmpty()) << error.toStdString();
    // Without the form's fonts the office's wider stand-in may carry column K onto a second page.
    if (have_poppler()) EXPECT_GE(pdf_page_count(pdf), 1);
  }
}

}  // namespace
