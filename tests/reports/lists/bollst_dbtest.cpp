// The unit photo board on both engines: the trees, the search by place and
// title kind in one statement, and the window's pages, counts and photos.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "frame/screen_registry.h"
#include "person/screens.h"
#include "platform/ui/photo.h"
#include "reports/lists/bollst.h"
#include "reports/lists/screens.h"
#include "tests/support/person_records.h"
#include "tests/support/photos.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

// Fixture behind all three tests. The cases, counts and captions below are worked out from the
// units and staff set up here, so a person added to one of the searched units changes several
// expectations at once.
class PhotoBoard : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    lists::register_screens();
    person::register_screens();
    add_title(105, "Öğretim Görevlisi");
    add_title(250, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1);
    add_unit(3, 1, 0, "Dahili Bilimler", 2);
    add_unit(3, 1, 2, "Kardiyoloji", 3);
    add_unit(30, 0, 0, "Rektörlük", 4);
    add_unit(40, 0, 0, "Kapalı Birim", 5);
    // The flags decide which tree holds a unit. All three units of 3 become academic; 3/0/0, 30
    // and 40 become administrative, so the faculty stands in both trees. Unit 40 also has the
    // administrative flag, which leaves AKT = 0 as the only thing keeping it out.
    ASSERT_EQ(t->exec("UPDATE fhiz SET AKD = 1 WHERE ANA_H = 3"), 0);
    ASSERT_EQ(t->exec("UPDATE fhiz SET IDR = 1 WHERE ANA_H <> 3 OR ALT_H = 0"), 0);
    ASSERT_EQ(t->exec("UPDATE fhiz SET AKT = 0 WHERE ANA_H = 40"), 0);
    // 23 clerks in Rektörlük; in Kardiyoloji a lecturer working as a clerk, whose
    // faculty has a clerk of its own.
    for (int i = 1; i <= 23; ++i) staff(100 + i, {30, 0, 0}, 250, 250, "Memur", QString("No%1").arg(i));
    staff(7, {3, 1, 2}, 105, 250, "Ayşe", "Kaya");
    staff(8, {3, 0, 0}, 250, 250, "Berk", "Can");
    load_lists();
  }
  // Cadre and duty get the same unit but may get different titles, so a search by either place
  // finds the same people and only the title kind can tell them apart.
  void staff(qint64 sic, std::array<int, 3> unit, int cadre_title, int duty_title, const QString& first, const QString& surname) {
    add_person(sic, QString::number(20000000000 + sic), first, surname);
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = sic == 123 ? 2 : 1;  // whatever the working status
    c.KAD_ANA = c.GOR_ANA = unit[0];
    c.KAD_ALT = c.GOR_ALT = unit[1];
    c.KAD_ABD = c.GOR_ABD = unit[2];
    c.KAD_UNV = cadre_title;
    c.GOR_UNV = duty_title;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  std::vector<BoardPerson> find(BoardChoice c) { return board_persons(t.db(), state.code_lists.get(), c); }
};

TEST_F(PhotoBoard, TreesHoldTheActiveUnitsOfEachKind) {
  BoardTrees trees;
  // Both trees are filled inside the one counted call, so a fetch per unit or per level would go
  // over the bound.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { trees = board_trees(t.db()); }));
  QStringList academic, administrative;
  for (const BoardUnit& u : trees.academic) academic << u.name + "|" + u.colour.name();
  for (const BoardUnit& u : trees.administrative) administrative << u.name;
  // Depth shows in the name and the colour: no indent and red for a main unit, three spaces and
  // blue below it, six spaces and black for the third level.
  EXPECT_EQ(academic, (QStringList{"Tıp Fakültesi|#ff0000", "   Dahili Bilimler|#0000ff", "      Kardiyoloji|#000000"}));
  EXPECT_EQ(administrative, (QStringList{"Tıp Fakültesi", "Rektörlük"}));
}

TEST_F(PhotoBoard, TheSearchMatchesTheUnitExactlyAndTheTitleRangeOnTheChosenKind) {
  struct Case {
    BoardChoice choice;
    std::vector<qint64> found;
  };
  // The first three numbers are the unit, the flag after them picks the academic or administrative
  // range, Place picks cadre or duty unit, and the last flag switches from cadre title to duty
  // title. The last row proves the exact unit match: person 7 has the academic cadre title 105 but
  // sits in 3/1/2, so a search of 3/0/0 that took in the units below would find them.
  const Case cases[] = {
      {{3, 1, 2, true, Place::cadre, false}, {7}},   // cadre title 105 in the academic range
      {{3, 1, 2, false, Place::cadre, true}, {7}},   // duty title 250 in the administrative range
      {{3, 1, 2, false, Place::cadre, false}, {}},   // its cadre title is not administrative
      {{3, 0, 0, false, Place::duty, false}, {8}},   // the main unit: only who is recorded on it
      {{3, 0, 0, true, Place::cadre, false}, {}},
  };
  for (const Case& c : cases) {
    std::vector<BoardPerson> found;
    EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { found = find(c.choice); }));
    std::vector<qint64> numbers;
    for (const BoardPerson& p : found) numbers.push_back(p.SIC_NUM);
    EXPECT_EQ(numbers, c.found) << c.choice.ana << "/" << c.choice.alt << " academic " << c.choice.academic;
    for (const BoardPerson& p : found)
      if (p.SIC_NUM == 7) {
        EXPECT_EQ(p.UNVAN, "Öğretim Görevlisi");  // the cadre title's, whichever title was searched
        EXPECT_EQ(p.ADSOY, "7 - Ayşe Kaya");
      }
  }
}

TEST_F(PhotoBoard, TheWindowPagesTenAtATimeAndCountsTheSearchedTabOnly) {
  // With ten to a page in number order, these three are the first person of pages 1, 2 and 3,
  // which lets expect_page ask for a photo in place 1 every time.
  for (qint64 n : {101, 111, 121}) ASSERT_TRUE(save_photo(n));
  with_screen([](frame::ScreenContext& c) { frame::open_screen("bollst", c); }, [&](QDialog* d) {
    auto* tabs = child<QTabWidget>(d, "SHEET1");
    auto* administrative = child<ui::ListBox>(d, "IDALIST");
    auto* academic = child<ui::ListBox>(d, "AKDLIST");
    auto* next = child<QPushButton>(d, "BSONRA");
    auto* previous = child<QPushButton>(d, "BONCE");
    auto place = [&](int i) { return child<ui::PhotoControl>(d, QString("RES%1").arg(i)); };
    auto caption = [&](const char* line, int i) { return child<QLabel>(d, QString("%1_%2").arg(line).arg(i))->text(); };
    EXPECT_EQ(text_of(d, "KISI1"), "");
    // Rows count from 0 and follow the tree, where the faculty comes first.
    double_click_row(administrative, 1);  // Rektörlük
    // Person 123 has working status 2 and is still among the 23.
    EXPECT_EQ(text_of(d, "KISI1"), "23");
    tabs->setCurrentIndex(2);
    struct Page {
      int first, shown;
      bool previous, next;
    };
    // Checks a whole page: both buttons, all ten captions and the first photo. Place i shows
    // person 100 + first + i - 1, so place 1 of the page starting at 11 reads "111 - Memur No11";
    // places past the number shown must be blank, not left over from the page before.
    auto expect_page = [&](const Page& p) {
      EXPECT_EQ(previous->isEnabled(), p.previous);
      EXPECT_EQ(next->isEnabled(), p.next);
      for (int i = 1; i <= 10; ++i) {
        const bool filled = i <= p.shown;
        EXPECT_EQ(caption("ADSOY", i), filled ? QString("%1 - Memur No%2").arg(100 + p.first + i - 1).arg(p.first + i - 1) : "")
            << "place " << i;
        EXPECT_EQ(caption("UNVAN", i), filled ? "Memur" : "");
      }
      EXPECT_TRUE(place(1)->has_photo());  // numbers 101, 111 and 121 have photos
    };
    expect_page({1, 10, false, true});
    screenshot(d, "bollst.png");
    press(d, "BSONRA");
    expect_page({11, 10, true, true});
    press(d, "BSONRA");
    // 23 people less two full pages leave 3, so places 4 to 10 are cleared.
    expect_page({21, 3, true, false});
    EXPECT_FALSE(place(4)->has_photo());  // the placeholder, which has no file here
    press(d, "BONCE");
    expect_page({11, 10, true, true});
    press(d, "BONCE");
    expect_page({1, 10, false, true});
    // A double click between the pictures does nothing; on a picture it opens the person.
    QWidget* board = tabs->currentWidget();
    EXPECT_FALSE(opens_a_dialog([&] { QTest::mouseDClick(board, Qt::LeftButton, {}, QPoint(2, 2)); }));
    EXPECT_TRUE(opens_a_dialog([&] { QTest::mouseDClick(place(1), Qt::LeftButton, {}, QPoint(5, 5)); }));

    tabs->setCurrentIndex(1);
    // Searched while the board still shows the first page of clerks, so the captions and button
    // checked below must come from the new result.
    double_click_row(academic, 2);  // Kardiyoloji
    EXPECT_EQ(text_of(d, "KISI2"), "1");
    // The count of the earlier search on the other tab is cleared, not kept beside the new one.
    EXPECT_EQ(text_of(d, "KISI1"), "");
    EXPECT_EQ(caption("ADSOY", 1), "7 - Ayşe Kaya");
    EXPECT_EQ(caption("ADSOY", 2), "");
    EXPECT_FALSE(next->isEnabled());
    // An empty place offers no person.
    EXPECT_FALSE(opens_a_dialog([&] { QTest::mouseDClick(place(2), Qt::LeftButton, {}, QPoint(5, 5)); }));
  });
}

}  // namespace
