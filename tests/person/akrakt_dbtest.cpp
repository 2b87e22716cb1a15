/*
 * Checks how relatives recorded under more than one staff member are found, first through
 * person::repeat_rows and person::mark_repeats, then through the akrakt window. Rows come ordered
 * by the staff member's number and then the relative's, and a row is flagged when its relative's
 * number equals that of the row just before it. The tests add records through add_relative or
 * directly, and compare the flags in list order.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "person/akrakt.h"
#include "platform/ui/list_box.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Akrakt : public PersonRecords {
 protected:
  void add_relative(qint64 sic, qint64 tc, qint64 tc1, const QString& name) {
    schema::Pakr r;
    r.SIC_NUM = sic;
    r.TC_NUM = tc;
    r.TC_NUM1 = tc1;
    r.AD = name;
    r.SOYAD = "Yılmaz";
    ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString();
  }
  static std::vector<int> flags(const std::vector<person::RepeatEntry>& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r.flag);
    return out;
  }
};

// The code starts at -1, so the 0 proves that the call reported success and did not merely leave
// the variable alone.
TEST_F(Akrakt, AnEmptyTableGivesAnEmptyList) {
  int code = -1;
  EXPECT_TRUE(person::repeat_rows(t.db(), &code).empty());
  EXPECT_EQ(code, 0);
}

TEST_F(Akrakt, MarksOnlyAdjacentRepeatsOfTheRelative) {
  add_person(11, "11111111110", "AYŞE", "Çelik");
  add_person(12, "22222222220", "Dilek", "Demir");
  // 90000000005 is the relative of 11 and 12, adjacent in the order of the two numbers;
  // 90000000001 is that of 11 and 13, with 12's row between them.
  add_relative(11, 11111111110, 90000000001, "Ali");
  add_relative(11, 11111111110, 90000000005, "Can");
  add_relative(12, 22222222220, 90000000005, "Can");
  add_relative(13, 33333333330, 90000000001, "Ali");
  // The order is 11 with ...01, 11 with ...05, 12 with ...05, 13 with ...01. Only the third row
  // follows an equal number; the fourth repeats the first, but not next to it, and stays 0.
  std::vector<person::RepeatEntry> rows;
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { rows = person::repeat_rows(t.db()); }));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(flags(rows), (std::vector<int>{0, 0, 1, 0}));
  EXPECT_EQ(rows[0].tc_num, "11111111110");
  EXPECT_EQ(rows[0].tc_num1, "90000000001");
  // The stored first name is "AYŞE", so this also checks the change of case with a Turkish letter.
  EXPECT_EQ(rows[0].staff_name, "Ayşe Çelik");
  EXPECT_EQ(rows[0].relative_name, "Ali Yılmaz");
  EXPECT_EQ(rows[3].staff_name, "---") << "a staff member without identity record";
}

// The values differ from one another, so two columns read in the wrong order would show. The
// identity numbers are stored as integers and arrive as text, and the Turkish letters must come
// through unchanged.
TEST_F(Akrakt, EveryValueOfARowArrives) {
  add_person(11, "11111111110", "AYŞE", "Çelik");
  schema::Pakr r;
  r.SIC_NUM = 11;
  r.TC_NUM = 11111111110;
  r.TC_NUM1 = 90000000005;
  r.CLT_KOD = 3;
  r.CLT_AD = "Cilt Ünye";
  r.AIL_NUM = 41;
  r.BRY_NUM = 7;
  r.ILC_KOD = 1234;
  r.ILC_AD = "Çankaya";
  r.AD = "Gül";
  r.SOYAD = "Şahin";
  r.CNSYT = "KADIN";
  r.MDNYT = "EVLİ";
  r.ANA_AD = "Ümran";
  r.ANA_SYD = "Öz";
  r.BAB_AD = "İsmail";
  r.BAB_SYD = "Işık";
  r.DOG_YER = "Iğdır";
  r.KZ_SYD = "Kaya";
  r.DOG_TAR = QDate(1971, 2, 28);
  r.OZR_ORA = 12.5;
  r.EV_TAR = QDate(1995, 12, 31);
  r.YAKINLIK = "EŞİ";
  r.KAY_TAR = QDate(2020, 1, 2);
  ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString();
  const std::vector<person::RepeatEntry> rows = person::repeat_rows(t.db());
  ASSERT_EQ(rows.size(), 1u);
  const person::RepeatEntry& e = rows[0];
  EXPECT_EQ(e.sic_num, 11);
  EXPECT_EQ(e.tc_num, "11111111110");
  EXPECT_EQ(e.tc_num1, "90000000005");
  EXPECT_EQ(e.staff_name, "Ayşe Çelik");
  EXPECT_EQ(e.relative_name, "Gül Şahin");
  EXPECT_EQ(e.kinship, "EŞİ");
  EXPECT_EQ(e.birth_date, QDate(1971, 2, 28));
  EXPECT_EQ(e.sex, "KADIN");
  EXPECT_EQ(e.marital, "EVLİ");
  EXPECT_EQ(e.volume, 3);
  EXPECT_EQ(e.volume_name, "Cilt Ünye");
  EXPECT_EQ(e.family, 41);
  EXPECT_EQ(e.individual, 7);
  EXPECT_EQ(e.district, 1234);
  EXPECT_EQ(e.district_name, "Çankaya");
  EXPECT_EQ(e.mother, "Ümran");
  EXPECT_EQ(e.mother_surname, "Öz");
  EXPECT_EQ(e.father, "İsmail");
  EXPECT_EQ(e.father_surname, "Işık");
  EXPECT_EQ(e.birthplace, "Iğdır");
  EXPECT_EQ(e.maiden_surname, "Kaya");
  EXPECT_DOUBLE_EQ(e.disability, 12.5);
  EXPECT_FALSE(e.death.isValid()) << "an empty date stays empty";
  EXPECT_EQ(e.marriage, QDate(1995, 12, 31));
  EXPECT_FALSE(e.divorce.isValid());
  EXPECT_EQ(e.entry, QDate(2020, 1, 2));
}

// Feeds mark_repeats with rows made in memory, so its rule is tested without the database order.
// Two empty numbers count as equal, and a "9" that returns after an "8" is not a repeat.
TEST_F(Akrakt, TheFirstEntryIsNeverMarked) {
  struct Case {
    std::vector<QString> relatives;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {{"9"}, {0}},
      {{"9", "9"}, {0, 1}},
      {{"9", "9 ", "8", "9"}, {0, 1, 0, 0}},  // trailing blanks do not count
      {{"", ""}, {0, 1}},
  };
  for (const Case& c : cases) {
    std::vector<person::RepeatEntry> rows(c.relatives.size());
    for (size_t i = 0; i < rows.size(); ++i) rows[i].tc_num1 = c.relatives[i];
    // Each case has at least one entry, so index 0 exists. The first row has nothing before it to
    // compare with, yet its old flag must still be reset.
    rows[0].flag = 1;  // a mark left from before is cleared
    person::mark_repeats(rows);
    EXPECT_EQ(flags(rows), c.expected) << c.relatives.size();
  }
}

// The first pass runs on an empty table and the second after three relatives were added. In the
// second, rows 1 and 2 share 90000000006, so the last row shows "1".
TEST_F(Akrakt, ScreenFindsTheRepeatsAndCountsTheRows) {
  auto ctx = context();
  const std::vector<int> sizes = {0, 3};
  for (int expected : sizes) {
    if (expected) {
      add_person(11, "11111111110", "AYŞE", "Çelik");
      add_relative(11, 11111111110, 90000000005, "Can");
      add_relative(11, 11111111110, 90000000006, "Ece");
      add_relative(12, 22222222220, 90000000006, "Ece");
    }
    // The steps are handed over before person::akrakt is called, because they act on the window
    // that this call opens.
    on_next_dialog([&](QDialog* d) {
      EXPECT_EQ(d->windowTitle(), "  PERSONEL AKRABA KAYITLARI DUPLİCATE (pakr)");
      press(d, "BCIFT");
      auto* list = child<ui::ListBox>(d, "PXXQ");
      ASSERT_EQ(list->list()->size(), expected);
      EXPECT_EQ(child<QLabel>(d, "SAYAC")->text(), QString::number(expected));
      if (expected) {
        EXPECT_EQ(list->list()->display_text(2, 0), "1");
        EXPECT_EQ(list->list()->display_text(0, 4), "Ayşe Çelik");
        screenshot(d, "akrakt.png");
      }
      press(d, "BCIKIS");
    });
    person::akrakt(ctx, 0);
  }
}

}  // namespace
