/*
 * Runs two count reports, gen112e and dilo2, over a small set of units in a test database and
 * reads back what they write. The fixture seeds units and titles and loads the lists; the report
 * tests then add position counts, press the window's buttons and compare the saved sheet and the
 * drawn pages with sums worked out by hand. Buttons keep their state between the cases of one
 * window, so in the gen112e table the order of the cases matters. The last test measures the
 * statements sent for a small data set and holds a large one to that number.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/report/page_view.h"
#include "platform/text/pictures.h"
#include "reports/cadre/dilo2.h"
#include "reports/cadre/gen112e.h"
#include "tests/support/cadre_records.h"
#include "tests/support/office.h"
#include "tests/support/page_texts.h"
#include "tests/support/session_printer.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Units of both campuses, main unit 99 with its sub-units, a closed faculty.
class Campuses : public CadreRecords {
 protected:
  // The first three numbers of add_unit are the unit's key (main unit, sub-unit, department), with
  // 0 for a level not reached. The last two are its place in the lists and its campus, which is
  // why Tıp with place 1 comes before Fen with place 2 in the expected rows.
  void SetUp() override {
    CadreRecords::SetUp();
    add_unit(1, 0, 0, "Fen Fakültesi", 2, 1);
    add_unit(1, 1, 0, "Fizik Bölümü", 2, 1);
    add_unit(1, 1, 1, "Katı Hal ABD", 2, 1);
    add_unit(2, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(3, 0, 0, "Dervin MYO", 3, 2);
    add_unit(3, 1, 0, "Dervin Bölümü", 3, 2);
    add_unit(4, 0, 0, "Kapalı Fakülte", 4, 1);
    add_unit(99, 0, 0, "Rektörlük", 9, 1);
    add_unit(99, 1, 0, "Genel Sekreterlik", 9, 1);
    add_unit(99, 1, 1, "Yazı İşleri", 9, 1);
    ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Fhiz::def()) + " SET AKT = 0 WHERE ANA_H = 4"), 0);
    // Stored with two trailing blanks, which dilo2's heading must not show. Title 102 is not
    // added, so a dilo2 run from 101 to 103 has to pass over it.
    add_title(101, "Profesör  ");
    add_title(103, "Yardımcı Doçent");
    load_lists();
  }
  // The sheet's column A from row `from` down to the first empty cell.
  static QStringList names_from(const sheet::Grid& g, int from) {
    // Stopping at the first empty cell lets the comparison of names also show that the totals row
    // ends its run: another row right below it would lengthen the list.
    QStringList out;
    for (int row = from; !g.text(row, 1).isEmpty(); ++row) out << g.text(row, 1);
    return out;
  }
  ui::ScriptedPrompts prompts;
};

TEST_F(Campuses, Gen112eLevelsKindsAndSources) {
  // After title and degree come the total, the filled and the empty count, then the article 35
  // holders. Fen itself so has 2 - 1 = 1 filled and 1 empty in title 101; with the 3 and 2 of its
  // sub-unit the faculty row shows 4 and 3.
  add_fkad(1, 0, 101, 1, 0, 2, 1, 1);
  add_fkad(1, 1, 101, 1, 0, 3, 2);
  add_book(book_row(1, 1, 1, 102, 1, 0, 1, 0));
  add_fkad(3, 0, 101, 1, 0, 4, 4);
  add_fkad(2, 0, 103, 1, 0, 0, 5);
  add_fkad(4, 0, 101, 1, 0, 9, 9);  // a closed faculty
  // The second and third numbers are the cadre place and the duty place. Person 41 holds a cadre
  // in unit 1 and serves in unit 2, person 42 has both in unit 1: by cadre Fen shows 2, by duty
  // Fen and Tıp show 1 apiece.
  add_staff(41, 1, 2, 101, 101, {}, {}, 2);  // not working, counted all the same
  add_staff(42, 1, 1, 101, 101, {}, {}, 1, 1);
  struct Cell {
    QString unit;
    int column;
    QString text;
  };
  // The presses of a case come on top of those before it, as one window serves the whole table.
  // Campus 2 therefore presses PIPI_1 to leave the level of the case above it, and the case below
  // returns with UNI_1. Moving a case changes what the later ones run.
  struct Case {
    const char* what;
    std::vector<const char*> presses;
    QStringList units;  // the sheet's rows, totals last
    std::vector<Cell> cells;
    QString title, row5;
  };
  const QString both = "AKADEMİK PERSONELİN DOLU - BOŞ DAĞILIMI";
  // Columns 20 and 21 hold the row totals: in the first case 4 + 1 = 5 filled and 3 + 5 = 8 empty.
  // Where one kind alone is asked for, its count stands in the first column of the title's pair
  // and the second stays blank.
  const Case cases[] = {
      {"faculties, the book less article 35", {}, {"Tıp Fakültesi", "Fen Fakültesi", "Rektörlük", "TOPLAM .:"},
       {{"Fen Fakültesi", first(101), "4"}, {"Fen Fakültesi", first(101) + 1, "3"}, {"Fen Fakültesi", first(102), "1"},
        {"Tıp Fakültesi", first(103) + 1, "5"}, {"TOPLAM .:", 20, "5"}, {"TOPLAM .:", 21, "8"}},
       both, "D"},
      {"a faculty's departments without a faculty", {"PIPI_2"}, {"TOPLAM .:"}, {{"TOPLAM .:", 20, ""}}, both, "D"},
      {"every unit, own rows only", {"PIPI_3"},
       {"Tıp Fakültesi", "Fen Fakültesi", "Fizik Bölümü", "Katı Hal ABD", "Rektörlük", "Genel Sekreterlik", "Yazı İşleri", "TOPLAM .:"},
       {{"Fen Fakültesi", first(101), "1"}, {"Fizik Bölümü", first(101), "3"}, {"Katı Hal ABD", first(102), "1"},
        {"Fen Fakültesi", first(102), ""}, {"TOPLAM .:", first(101), "4"}, {"TOPLAM .:", 20, "5"}},
       both, "D"},
      {"campus 2", {"PIPI_1", "UNI_2"}, {"Dervin MYO", "TOPLAM .:"}, {{"Dervin MYO", first(101), "4"}, {"Dervin MYO", first(101) + 1, "4"}},
       both, "D"},
      {"filled only", {"UNI_1", "CECE_2"}, {"Tıp Fakültesi", "Fen Fakültesi", "Rektörlük", "TOPLAM .:"},
       {{"Fen Fakültesi", first(101), "4"}, {"Fen Fakültesi", first(101) + 1, ""}, {"TOPLAM .:", 21, ""}},
       "AKADEMİK PERSONELİN DOLU DAĞILIMI", "Dolu"},
      {"empty only", {"CECE_3"}, {"Tıp Fakültesi", "Fen Fakültesi", "Rektörlük", "TOPLAM .:"},
       {{"Fen Fakültesi", first(101), "3"}, {"Tıp Fakültesi", first(103), "5"}, {"Tıp Fakültesi", first(103) + 1, ""}},
       "AKADEMİK PERSONELİN BOŞ DAĞILIMI", "Boş"},
      {"records, empty only: the book's empty counts", {"OOX"}, {"Tıp Fakültesi", "Fen Fakültesi", "Rektörlük", "TOPLAM .:"},
       {{"Fen Fakültesi", first(101), "3"}, {"Fen Fakültesi", first(101) + 1, ""}},
       "AKADEMİK PERSONELİN SERBEST - KULLANILAN DAĞILIMI", "Boş"},
      {"records by cadre place, working or not", {"CECE_1"}, {"Tıp Fakültesi", "Fen Fakültesi", "Rektörlük", "TOPLAM .:"},
       {{"Fen Fakültesi", first(101), "2"}, {"Fen Fakültesi", first(101) + 1, "3"}, {"Tıp Fakültesi", first(101), ""}},
       "AKADEMİK PERSONELİN SERBEST - KULLANILAN DAĞILIMI", "D"},
      {"records by duty place", {"OO_2"}, {"Tıp Fakültesi", "Fen Fakültesi", "Rektörlük", "TOPLAM .:"},
       {{"Fen Fakültesi", first(101), "1"}, {"Tıp Fakültesi", first(101), "1"}},
       "AKADEMİK PERSONELİN SERBEST - KULLANILAN DAĞILIMI", "D"},
  };
  with_screen([](frame::ScreenContext& c) { cadre::gen112e(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "   DERECESİZ DOLU - BOŞ, DOLU, BOŞ DAĞILIM ( 96 - gen112e )");
    // The output buttons stay off until a run has given them something to put out.
    for (const char* out : {"BEXCEL", "BYAZ", "BSS", "BOS"}) EXPECT_FALSE(child<QWidget>(d, out)->isEnabled()) << out;
    for (const Case& c : cases) {
      for (const char* p : c.presses) press(d, p);
      press(d, "BKABUL");
      press(d, "BEXCEL");
      const sheet::Grid g = saved_sheet("gen112e");
      const QStringList names = names_from(g, 6);
      EXPECT_EQ(names, c.units) << c.what;
      EXPECT_EQ(g.text(2, 1), c.title) << c.what;
      EXPECT_EQ(g.text(5, 2), c.row5) << c.what;
      EXPECT_EQ(g.text(5, 3), c.row5 == "D" ? "B" : "") << c.what;
      for (const Cell& cell : c.cells)
        EXPECT_EQ(g.text(6 + int(names.indexOf(cell.unit)), cell.column), cell.text) << c.what << ": " << cell.unit.toStdString();
      const auto texts = page_texts(child<report::PageView>(d, "")->pages());
      EXPECT_TRUE(find_text(texts, c.title)) << c.what;
      EXPECT_TRUE(find_text(texts, c.row5 == "D" ? "D     B" : c.row5 == "Dolu" ? "DOLU" : "BOŞ")) << c.what;
    }
    screenshot(d, "gen112e.png");
  });
}

TEST_F(Campuses, Gen112eMergesTheSingleCountsAndPrintsAsItLeaves) {
  add_fkad(1, 0, 101, 1, 0, 2, 1);
  cadre::CountMatrix m(cadre::academic_shape());
  cadre::Gen112eChoice choice;
  choice.kind = 2;
  cadre::gen112e_matrix(t.db(), choice, m);
  const sheet::Workbook book = cadre::gen112e_workbook(m, choice, QDate(2024, 5, 6));
  // With one kind of count the two columns of a pair are joined. Three faculties take rows 6 to 8
  // and the totals row 9, so the joins must reach row 9 and stop there.
  for (const char* range : {"B6:C6", "T6:U6", "B9:C9", "T9:U9"}) EXPECT_TRUE(merged(book.sheet(), range)) << range;
  EXPECT_FALSE(merged(book.sheet(), "B10:C10")) << "below the totals row";

  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  QTemporaryDir dir;
  SessionPrinter keep;
  keep.to_pdf(dir.filePath("gen112e.pdf"));
  bool left = false;
  with_screen([](frame::ScreenContext& c) { cadre::gen112e(c); }, [&](QDialog* d) {
    press(d, "BKABUL");
    press(d, "BYAZ");
    left = !d->isVisible();
  });
  EXPECT_TRUE(left) << "printing ends the screen";
  EXPECT_EQ(pdf_page_count(dir.filePath("gen112e.pdf")), 1);
  EXPECT_TRUE(pdf_page_text(dir.filePath("gen112e.pdf"), 1).contains("Fen Fakültesi"));
}

// Blocks are stacked in one sheet: four heading rows, a row per unit with a count for the title, a
// totals row, then two empty rows. The first block fills rows 5 to 9 with names, so the one for
// 103 starts at row 12. Title 102 gives no block in spite of its counts.
TEST_F(Campuses, Dilo2BlocksPerTitle) {
  add_fkad(1, 1, 101, 3, 0, 2, 0);                  // 2 filled in degree 3, through a sub-unit
  add_fkad(2, 0, 101, 14, 0, 0, 1);
  add_fkad(2, 0, 101, 15, 0, 7, 7);                 // beyond degree 14
  add_fkad(99, 0, 101, 1, 0, 1, 0);
  add_book(book_row(99, 1, 1, 101, 2, 0, 0, 3));    // a department of a sub-unit of 99
  add_fkad(3, 0, 101, 1, 0, 5, 0);                  // campus 2
  add_fkad(1, 0, 102, 1, 0, 9, 9);                  // no such title
  add_fkad(1, 0, 103, 1, 0, 0, 1);
  struct Case {
    const char* what;
    int first, last, left_out;
    const char* campus;
    std::vector<std::pair<int, QStringList>> blocks;  // first row, unit names (totals last)
  };
  const QString totals = "TOPLAM .. : ";
  const Case cases[] = {
      {"101 to 103", 101, 103, 0, "UNI_1",
       {{1, {"Tıp Fakültesi", "Fen Fakültesi", "**Rektörlük", "**Genel Sekreterlik", totals}}, {12, {"Fen Fakültesi", totals}}}},
      {"99 left out", 101, 101, 99, "UNI_1", {{1, {"Tıp Fakültesi", "Fen Fakültesi", totals}}}},
      {"campus 2", 101, 101, 0, "UNI_2", {{1, {"Dervin MYO", totals}}}},
      {"first above last", 103, 101, 0, "UNI_1", {}},
  };
  for (const Case& c : cases) {
    // A sheet left by the case before would break the check below that no file is written yet, and
    // could pass for this case's result.
    QFile::remove(output_folder() + "dilo2.xlsx");
    with_screen([](frame::ScreenContext& ctx) { cadre::dilo2(ctx); }, [&](QDialog* d) {
      EXPECT_EQ(d->windowTitle(), "             ÜNVAN-BİRİM DOLU-BOŞ SAYILARI ( 84 - dilo2 )");
      pick_row(d, "UNVAD1", c.first);
      press(d, "BEXCEL");
      EXPECT_FALSE(QFile::exists(output_folder() + "dilo2.xlsx")) << c.what << ": nothing without the last title";
      pick_row(d, "UNVAD2", c.last);
      pick_row(d, "FAD", c.left_out);
      press(d, c.campus);
      press(d, "BEXCEL");
      if (c.first == 103) screenshot(d, "dilo2.png");
    });
    if (c.blocks.empty()) {
      EXPECT_TRUE(QFile::exists(output_folder() + "dilo2.xlsx")) << c.what << ": a workbook without blocks";
      continue;
    }
    const sheet::Grid g = saved_sheet("dilo2");
    int end = 1;
    for (const auto& [row, names] : c.blocks) {
      EXPECT_EQ(g.text(row, 1), "T.C. VELMORA ÜNİVERSİTESİ") << c.what;
      EXPECT_EQ(g.text(row + 2, 1), "DERECELER") << c.what;
      EXPECT_EQ(names_from(g, row + 4), names) << c.what << " block at " << row;
      end = row + 4 + int(names.size());
    }
    EXPECT_LE(g.row_count(), end) << c.what << ": nothing below the last block";
  }

  // The first block of 101 to 103, cell by cell.
  QFile::remove(output_folder() + "dilo2.xlsx");
  with_screen([](frame::ScreenContext& ctx) { cadre::dilo2(ctx); }, [&](QDialog* d) {
    pick_row(d, "UNVAD1", 101);
    pick_row(d, "UNVAD2", 103);
    press(d, "BEXCEL");
    EXPECT_EQ(text_of(d, "SCR_UNV"), "Yardımcı Doçent");
  });
  const sheet::Grid g = saved_sheet("dilo2");
  EXPECT_EQ(g.text(2, 1), "Unvan Adı ..Profesör");
  EXPECT_EQ(g.text(2, 10), "UNVANA GÖRE BİRİMDEKİ DOLU - BOŞ DAĞILIMI");
  EXPECT_EQ(g.text(2, 29), QDate::currentDate().toString("dd/MM/yyyy"));
  // Degree d has its filled count in column 2d and its empty count in 2d + 1, so degree 14 is
  // headed in column 28. The row totals follow in 30 and 31.
  EXPECT_EQ(g.number(3, 2), 1);
  EXPECT_EQ(g.number(3, 28), 14);
  EXPECT_EQ(g.text(3, 30), "TOPLAM");
  EXPECT_EQ(g.text(4, 2), "D");
  EXPECT_EQ(g.text(4, 31), "B");
  const int tip = 5, fen = 6, rektorluk = 7, genel = 8, sum = 9;
  EXPECT_EQ(g.text(fen, 6), "2") << "degree 3 filled in column F";
  EXPECT_EQ(g.text(fen, 7), "");
  EXPECT_EQ(g.text(fen, 30), "2");
  EXPECT_EQ(g.text(fen, 31), "");
  EXPECT_EQ(g.text(tip, 29), "1") << "degree 14 empty";
  EXPECT_EQ(g.text(tip, 31), "1") << "degree 15 is in no column";
  EXPECT_EQ(g.text(rektorluk, 2), "1") << "99's own row only";
  EXPECT_EQ(g.text(genel, 5), "3") << "a sub-unit of 99 with its departments";
  // Filled: 2 from Fen and 1 from unit 99. Empty, below: 1 from Tıp and 3 from the sub-unit of 99.
  EXPECT_EQ(g.text(sum, 30), "3");
  EXPECT_EQ(g.text(sum, 31), "4");
  EXPECT_EQ(g.text(10, 1), "");
  EXPECT_EQ(g.text(11, 1), "") << "two empty rows between the blocks";

  const sheet::Workbook book = cadre::dilo2_workbook({}, QDate(2024, 1, 2));
  EXPECT_EQ(book.sheet().page().zoom, 85);
  EXPECT_EQ(book.sheet().width_of(1), 15);
  EXPECT_NEAR(book.sheet().width_of(31), 2.5, 1e-9);
}

TEST_F(Campuses, SameStatementsForFewAndManyUnits) {
  add_fkad(1, 0, 101, 1, 0, 1, 1);
  cadre::CountMatrix m(cadre::academic_shape());
  // Covers gen112e at its three levels, the last from the personnel records, and dilo2 over titles
  // 101 to 109. A statement sent per unit or per title would push the second measurement above the
  // first.
  auto all = [&] {
    for (int level = 1; level <= 3; ++level) {
      cadre::Gen112eChoice c;
      c.level = level;
      c.main_unit = 1;
      c.from_records = level == 3;
      cadre::gen112e_matrix(t.db(), c, m);
    }
    cadre::dilo2_blocks(t.db(), {101, 109, 0, 1});
  };
  const qint64 few = statements_of(t.db(), all);
  // Codes from 200 and sub-units from 10 keep clear of the keys in SetUp. The remainders spread
  // the counts over nine titles and fourteen degrees: i = 13 gives title 105 and degree 14.
  for (int i = 0; i < 400; ++i) {
    add_unit(200 + i, 0, 0, "Birim " + QString::number(i), 10 + i, 1);
    add_unit(1, 10 + i, 0, "Bölüm " + QString::number(i), 2, 1);
    add_fkad(200 + i, 0, 101 + i % 9, 1 + i % 14, 2, 1, 1);
    add_fkad(1, 10 + i, 101 + i % 9, 1 + i % 14, 2, 1, 1);
    add_staff(1000 + i, 200 + i, 200 + i, 101 + i % 9, 101 + i % 9);
  }
  for (int title : {102, 104, 105, 106, 107, 108, 109}) add_title(title, "Ünvan " + QString::number(title));
  EXPECT_TRUE(sends_at_most(t.db(), few, all));
}

}  // namespace
