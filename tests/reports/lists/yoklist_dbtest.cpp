/*
 * Checks the lists that put the people of one unit into seven columns, one for each title code
 * from 101 to 107. The tests follow the data from yok_list, which reads and sorts people into
 * columns, through yok_lines, which turns columns into page lines, to the two windows built from
 * yoklist_decl and yoklist2_decl. The first window can also show the columns in a list box, the
 * second has only the pages. Each test inserts its people before it loads the code lists and asks
 * for a unit.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/report/page_view.h"
#include "platform/ui/list_box.h"
#include "reports/lists/yoklist.h"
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

class YokLists : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_unit(2, 0, 0, "Fen Fakültesi", 1, 1);
    add_unit(2, 1, 0, "Fizik Bölümü", 2, 1);
    add_unit(2, 1, 1, "Katıhal", 3, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 4, 1);
  }
  // Duty unit and title, cadre unit and title.
  void staff(qint64 sic, cadre::UnitKey duty, int gor_unv, cadre::UnitKey cadre_unit, int kad_unv, bool identity = true) {
    // Without the identity row the person exists only as a cadre record, and the list shows --- in
    // place of the name.
    if (identity) add_person(sic, QString::number(10000000000 + sic), "Ad" + QString::number(sic), "Soyad");
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = sic % 3 == 0 ? 2 : 1;  // every status is listed
    c.GOR_ANA = duty.ana;
    c.GOR_ALT = duty.alt;
    c.GOR_ABD = duty.abd;
    c.GOR_UNV = gor_unv;
    c.KAD_ANA = cadre_unit.ana;
    c.KAD_ALT = cadre_unit.alt;
    c.KAD_ABD = cadre_unit.abd;
    c.KAD_UNV = kad_unv;
    // The degree follows from the number, so expected lines can be worked out: person 1 gets 1 % 7
    // + 1 = 2, person 128 gets 128 % 7 + 1 = 3.
    c.KAD_DER = int(sic % 7) + 1;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // Writes the filled columns as title code and names, such as "101:Ad2 Soyad,Ad3 Soyad 107:---".
  // Empty columns are left out, so a name in a wrong column changes the text.
  static QString columns(const YokList& l) {
    QStringList out;
    for (int k = 0; k < yok_columns; ++k)
      if (!l.columns[size_t(k)].empty()) out << QString::number(101 + k) + ":" + QStringList(l.columns[size_t(k)].begin(), l.columns[size_t(k)].end()).join(",");
    return out.join(" ");
  }
};

const cadre::UnitKey katihal{2, 1, 1}, hukuk{5, 0, 0};

TEST_F(YokLists, UnitsAndTitlesByDutyOrCadre) {
  staff(1, katihal, 103, hukuk, 102);
  staff(2, hukuk, 101, katihal, 101);
  staff(3, katihal, 101, katihal, 101);
  staff(4, katihal, 110, katihal, 110);        // another title: counted, listed nowhere
  staff(5, katihal, 107, katihal, 107, false);  // no identity row
  load_lists();
  struct Case {
    const char* what;
    YokChoice choice;
    QString columns;
    qint64 read;
  };
  // After the unit come 1 for duty or 2 for cadre, first for the unit and then for the title.
  // Person 1 has duty title 103 and cadre title 102, so the name moves between those columns with
  // the second choice. The last number counts the people read: persons 1, 3, 4 and 5 for the duty
  // unit make 4, though person 4 has title 110 and no column.
  const Case cases[] = {
      {"duty unit, duty title", {katihal, 1, 1}, "101:Ad3 Soyad 103:Ad1 Soyad 107:---", 4},
      {"duty unit, cadre title", {katihal, 1, 2}, "101:Ad3 Soyad 102:Ad1 Soyad 107:---", 4},
      {"cadre unit, duty title", {katihal, 2, 1}, "101:Ad2 Soyad,Ad3 Soyad 107:---", 4},
      {"the degree before the name", {hukuk, 2, 2, true}, "102:2 | Ad1 Soyad", 1},
      {"no unit picked", {}, "", 0},
  };
  for (const Case& c : cases) {
    // Starts at -1 so that the check for 0 fails if the call never sets it; with no unit picked
    // the code must still be 0.
    int code = -1;
    const YokList l = yok_list(t.db(), state.code_lists.get(), c.choice, &code);
    EXPECT_EQ(code, 0) << c.what;
    EXPECT_EQ(columns(l), c.columns) << c.what;
    EXPECT_EQ(l.read, c.read) << c.what;
  }
  const YokList l = yok_list(t.db(), state.code_lists.get(), {katihal, 1, 1});
  EXPECT_EQ(QStringList({l.A1, l.A2, l.A3}), QStringList({"Fen Fakültesi", "Fizik Bölümü", "Katıhal"}));
}

TEST_F(YokLists, PagesOf28LinesTheLastFilledWithEmptyLines) {
  struct Case {
    int names;
    int pages;
  };
  // The longest column sets the number of pages: 28 names fit on one, 29 need two and so 56 lines.
  // With no names there, the single entry in column 0 still gives one page.
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{28, 1}, Case{29, 2}, Case{56, 2}}) {
    YokList l;
    for (int i = 0; i < c.names; ++i) l.columns[3].push_back("Ad" + QString::number(i));
    l.columns[0].push_back("Tek");
    const auto lines = yok_lines(l);
    ASSERT_EQ(int(lines.size()), c.pages * yok_lines_per_page) << c.names;
    if (c.names > 0) EXPECT_EQ(lines[size_t(c.names - 1)][3], "Ad" + QString::number(c.names - 1)) << c.names;
    for (size_t i = size_t(std::max(c.names, 1)); i < lines.size(); ++i)
      for (const QString& s : lines[i]) EXPECT_TRUE(s.isEmpty()) << c.names << " line " << i;
    const report::Pages pages = yok_pages(l, false, QDate(2026, 3, 4));
    EXPECT_EQ(pages.count(), c.pages) << c.names;
  }
}

// yoklist's own list: its button shows the chosen unit's columns as read, line by line, without the pages' empty lines.
TEST_F(YokLists, TheNameListShowsTheColumnsOfTheChosenUnit) {
  staff(1, katihal, 103, hukuk, 102);
  staff(3, katihal, 101, katihal, 101);
  staff(6, katihal, 101, katihal, 101);
  staff(5, katihal, 107, katihal, 107, false);
  load_lists();
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, yoklist_decl()); }, [&](QDialog* d) {
    auto* names = child<ui::ListBox>(d, "LST");
    QStringList heads;
    for (const ui::ListColumn& c : names->list()->columns()) heads << c.header;
    EXPECT_EQ(heads, (QStringList{"PROFESÖR", "DOÇENT", "YRD.DOÇ", "OGR. GOR", "OKUTMAN", "ARŞ.GOR", "UZMAN"}));
    // Row 2 of HQUE, counted from 0, is Katıhal, and row 3 is Hukuk Fakültesi.
    pick_text(d, "BIRIM", state.code_lists->HQUE.text(2, "HIZ_KOD"));
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BLST"); }));
    // Two rows, the length of the longest column: persons 3 and 6 share title 101. The list is not
    // filled up to 28 lines as a page is.
    ASSERT_EQ(names->list()->size(), 2);
    QStringList lines;
    for (int r = 0; r < 2; ++r) {
      QStringList cells;
      for (int c = 0; c < 7; ++c) cells << names->list()->display_text(r, c).trimmed();
      lines << cells.join('|');
    }
    // Person 1 stands under the third heading, so the window opens on duty unit and duty title.
    EXPECT_EQ(lines, (QStringList{"Ad3 Soyad||Ad1 Soyad||||---", "Ad6 Soyad||||||"}));
    EXPECT_TRUE(child<report::PageView>(d, "")->pages().empty()) << "the button prints nothing";
    expect_fits_screen(d);
  });
  // The second window must have neither the list nor its button; findChild gives null for a
  // missing widget.
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, yoklist2_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->findChild<ui::ListBox*>("LST"), nullptr);
    EXPECT_EQ(d->findChild<QPushButton*>("BLST"), nullptr);
  });
}

TEST_F(YokLists, TheWindowListsTheChosenUnitAndPrintsWithoutClosing) {
  if (!have_poppler()) GTEST_SKIP() << "poppler-utils missing";
  // 29 names in one column, numbered 100 to 128, leave just Ad128 for the second page.
  for (int i = 0; i < 29; ++i) staff(100 + i, katihal, 104, katihal, 104);
  staff(1, hukuk, 101, hukuk, 101);
  load_lists();
  QTemporaryDir dir;
  SessionPrinter keep;
  const QString pdf = dir.filePath("yoklist.pdf");
  with_screen([](frame::ScreenContext& c) { cadre::open_report(c, yoklist2_decl()); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), " YÖK AD-SOYAD ( Prof - Uzman ) LİSTESİ ( 108 - yoklist2 )");
    EXPECT_EQ(printer_choice_title(d), "Yazıcı Seçimi ( Kabul tuşundan önce yapılmalıdır..)");
    keep.to_pdf(pdf);
    pick_text(d, "BIRIM", state.code_lists->HQUE.text(2, "HIZ_KOD"));
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { press(d, "BKABUL"); }));
    EXPECT_EQ(text_of(d, "KISI"), "29");
    EXPECT_EQ(text_of(d, "TOPSAY"), "2");
    const report::Pages& pages = child<report::PageView>(d, "")->pages();
    const QStringList second = page_lines(pages, 1);
    ASSERT_GE(second.size(), 3);
    EXPECT_EQ(second[1], "PROFESOR | DOCENT | YRD. DOCENT | OGR. -GOR. | OKUTMAN | ARAS. GOR. | UZMAN");
    // In the page's line order the names come before the institution line and the three unit
    // names, so these stand at the end although the column headings are at the top.
    EXPECT_EQ(second.mid(2), (QStringList{"3 | Ad128 Soyad", "T.C.  VELMORA  UNIVERSITESI DOLU KADROLAR (MEVCUT ÇALIŞANLAR)",
                                          "Fen Fakültesi", "Fizik Bölümü", "Katıhal"}));
    expect_two_pages_wrap(d, t.db());
    screenshot(d, "yoklist2.png");
    press(d, "YAZDIR");
    EXPECT_TRUE(d->isVisible()) << "Yaz leaves the window open";
    EXPECT_EQ(pdf_page_count(pdf), 2);
    // The same window is used again for another unit. People and pages must start afresh, not add
    // to the 29 and 2 of the first list.
    pick_text(d, "BIRIM", state.code_lists->HQUE.text(3, "HIZ_KOD"));
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "KISI"), "1") << "a new unit, a new list";
    EXPECT_EQ(text_of(d, "TOPSAY"), "1");
    EXPECT_EQ(page_lines(child<report::PageView>(d, "")->pages(), 0).mid(2, 3),
              (QStringList{"2 | Ad1 Soyad", "T.C.  VELMORA  UNIVERSITESI DOLU KADROLAR (MEVCUT ÇALIŞANLAR)", "Hukuk Fakültesi"}));
  });
}

}  // namespace
