/*
 * Follows address labels from the staff records to paper. The database tests store people, run
 * load_lists, build a list with build_label_list, then save it under a name and load it again,
 * checking which fields survive. The last two tests fill Label rows by hand and look at what
 * label_workbook and label_sheets make of them. A row marked with X in ST stays in the workbook
 * but is left off the printed sheets.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "cards/labels/label_lists.h"
#include "tests/support/page_lines.h"
#include "tests/support/person_records.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"

using namespace testing_support;
using namespace labels;

namespace {

class LabelLists : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(102, "Doçent");
    add_title(110, "Öğretim Görevlisi");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(3, 1, 4, "Anatomi ABD", 2, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 3, 1);
  }
  // Title and unit are given separately for cadre and duty, so a test can cross them. A cal other
  // than the default 1 makes someone who is not working.
  void staff(qint64 sic, const QString& first, int kad_unv, int kad_ana, int gor_unv, int gor_ana, int cal = 1) {
    add_person(sic, QString::number(10000000000 + sic), first, "SOYAD");
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = cal;
    c.KAD_UNV = kad_unv;
    c.KAD_ANA = kad_ana;
    c.GOR_UNV = gor_unv;
    c.GOR_ANA = gor_ana;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // Any error code fails the test here, so the callers look only at the rows. Starting from -1
  // also catches a code that was never set.
  std::vector<Label> built(LabelChoice c) {
    int code = -1;
    auto out = build_label_list(t.db(), state.code_lists.get(), c, &code);
    EXPECT_EQ(code, 0);
    return out;
  }
  std::vector<Label> loaded(const QString& name) {
    int code = -1;
    auto out = load_label_list(t.db(), name, &code);
    EXPECT_EQ(code, 0);
    return out;
  }
  // Keeps order and repeats, so one comparison shows missing, extra and doubled people.
  static QStringList numbers(const std::vector<Label>& rows) {
    QStringList out;
    for (const Label& l : rows) out << QString::number(l.SIC_NUM);
    return out;
  }
};

TEST_F(LabelLists, CadreOrDutyDecidesTitleAndUnit) {
  // Ali and Can mirror each other: the cadre title and unit of one are the duty title and unit of
  // the other. Mixing up the two kinds therefore changes the person or the title found.
  staff(1, "Ali", 102, 3, 110, 5);
  staff(2, "Can", 110, 5, 102, 3);
  staff(3, "Ece", 102, 3, 102, 3, 2);  // not working
  load_lists();
  struct Case {
    const char* what;
    int title_kind, unit_kind, fak1, fak2;
    QStringList rows;
    const char* first_title;
  };
  // Kind 1 reads the cadre and kind 2 the duty. In the third case Ali is found by cadre unit 3 but
  // shows the title of duty code 110. Title 102 is stored as Doçent and appears on the label as
  // Doçent Dr.
  const Case cases[] = {
      {"cadre title and unit", 1, 1, 3, 3, {"1"}, "Doçent Dr."},
      {"duty title and unit", 2, 2, 3, 3, {"2"}, "Doçent Dr."},
      {"duty title, cadre unit", 2, 1, 3, 3, {"1"}, "Öğretim Görevlisi"},
      {"cadre title, duty unit", 1, 2, 5, 5, {"1"}, "Doçent Dr."},
  };
  for (const Case& c : cases) {
    const auto rows = built({c.fak1, c.fak2, 101, 300, c.title_kind, c.unit_kind, 0});
    EXPECT_EQ(numbers(rows), c.rows) << c.what;
    // The comparison above does not stop the test, so rows[0] must not be read from an empty list.
    if (!rows.empty()) {
      EXPECT_EQ(rows[0].UNV_ADI, c.first_title) << c.what;
      EXPECT_EQ(rows[0].SN, "Sayın");
      EXPECT_EQ(rows[0].ADRES, "Kampus/NORVEST");
      EXPECT_EQ(rows[0].EAD, "") << "a built row has no list name";
    }
  }
  const auto both = built({1, 9, 101, 300, 1, 1, 0});
  // Ece's unit 3 is within 1 to 9 as well, so a count of two shows that she was dropped for not
  // working.
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[1].FAK_ADI, "Hukuk Fakültesi");
  EXPECT_EQ(both[1].PER_ADI, "Can");
}

TEST_F(LabelLists, AnEducationLevelTakesWhoeverHoldsItOnAnyRow) {
  staff(1, "Ali", 102, 3, 102, 3);
  staff(2, "Can", 102, 3, 102, 3);
  staff(3, "Ece", 102, 3, 102, 3);
  // Ali holds levels 4 and 6. He must be found under 4 although he also has a higher one, and
  // level 0 asks for no education at all.
  add_education(1, "Lise", "", "", QDate(1990, 6, 1), 4);
  add_education(1, "Üniversite", "", "", QDate(1995, 6, 1), 6);
  add_education(2, "Lise", "", "", QDate(1990, 6, 1), 4);
  load_lists();
  EXPECT_EQ(numbers(built({1, 9, 101, 300, 1, 1, 6})), QStringList{"1"});
  EXPECT_EQ(numbers(built({1, 9, 101, 300, 1, 1, 4})), (QStringList{"1", "2"}));
  EXPECT_EQ(numbers(built({1, 9, 101, 300, 1, 1, 0})), (QStringList{"1", "2", "3"}));
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { built({1, 9, 101, 300, 1, 1, 6}); })) << "one statement";
}

TEST_F(LabelLists, SavingTwiceOverwritesTheTextsAndKeepsMarkAndUnits) {
  staff(1, "Ali", 102, 3, 102, 3);
  staff(2, "Can", 102, 3, 102, 3);
  load_lists();
  std::vector<Label> rows = built({1, 9, 101, 300, 1, 1, 0});
  SaveOutcome s = save_label_list(t.db(), "DEKAN", rows);
  ASSERT_EQ(s.code, 0) << t->driver_text().toStdString();
  EXPECT_EQ(s.saved, 2);
  // Changes the stored row behind the list's back. The list in memory then gets a different ANA
  // and an empty ST, so the next save shows which side wins for each field.
  ASSERT_EQ(t->exec("UPDATE petk SET ST = 'X', ANA = 77 WHERE SIC_NUM = 1"), 0);
  rows[0].AD = "Dekanlık";
  rows[0].ANA = 3;
  rows[0].ST = "";
  staff(4, "Dilek", 102, 3, 102, 3);
  // Dilek has the highest number, so she is the last row of a fresh build and the only one not yet
  // saved.
  rows.push_back(built({1, 9, 101, 300, 1, 1, 0}).back());
  EXPECT_TRUE(sends_at_most(t.db(), 6, 8, [&] { s = save_label_list(t.db(), "DEKAN", rows); })) << "a fixed handful";
  ASSERT_EQ(s.code, 0) << t->driver_text().toStdString();
  const auto back = loaded("DEKAN");
  // Three rows and not five: the second save updated persons 1 and 2 in place and added 4.
  ASSERT_EQ(numbers(back), (QStringList{"1", "2", "4"}));
  EXPECT_EQ(back[0].AD, "Dekanlık") << "the texts are the list's";
  EXPECT_EQ(back[0].ST, "X") << "the mark stays as stored";
  EXPECT_EQ(back[0].ANA, 77) << "so do the unit codes";
  // A built row has an empty EAD; the name comes from the save.
  EXPECT_EQ(back[2].EAD, "DEKAN");
}

TEST_F(LabelLists, ASaveFailingMidWayKeepsNothing) {
  staff(1, "Ali", 102, 3, 102, 3);
  staff(2, "Can", 102, 3, 102, 3);
  staff(3, "Ece", 102, 3, 102, 3);
  load_lists();
  // Person 1 comes before the refused row, so an insert that had already succeeded must be undone
  // as well.
  refuse_writes("INSERT", "petk", "NEW.SIC_NUM = 2");
  const SaveOutcome s = save_label_list(t.db(), "L1", built({1, 9, 101, 300, 1, 1, 0}));
  EXPECT_NE(s.code, 0);
  EXPECT_EQ(s.saved, 0);
  // Counts the whole table, so a leftover row under any list name would show.
  EXPECT_EQ(t->value("SELECT COUNT(*) FROM " + t->table_ref(schema::Petk::def())).toInt(), 0);
}

TEST_F(LabelLists, LoadingMatchesPartsOfNamesButNotWildcards) {
  staff(1, "Ali", 102, 3, 102, 3);
  staff(2, "Can", 102, 3, 102, 3);
  load_lists();
  const auto rows = built({1, 9, 101, 300, 1, 1, 0});
  ASSERT_EQ(save_label_list(t.db(), "AB", {rows[0]}).code, 0);
  ASSERT_EQ(save_label_list(t.db(), "XBY", {rows[1]}).code, 0);
  // Three lists now exist: AB holds person 1, XBY holds person 2 and A% holds both.
  ASSERT_EQ(save_label_list(t.db(), "A%", rows).code, 0);
  EXPECT_EQ(loaded("B").size(), 2u) << "every list whose name holds the letter";
  // One row from AB and two from A% make three.
  EXPECT_EQ(loaded("A").size(), 3u);
  EXPECT_EQ(loaded("%").size(), 2u) << "a typed % is a letter, not a wildcard";
  // No name contains an underscore. As a wildcard it would have matched every list.
  EXPECT_EQ(loaded("_").size(), 0u);
  // Saving what "B" loaded copies the rows of both lists into it; the person of both comes once.
  const SaveOutcome s = save_label_list(t.db(), "B", loaded("B"));
  EXPECT_EQ(s.code, 0);
  // The new list B matches its own name too, so its two rows come on top of the two they were
  // copied from.
  EXPECT_EQ(numbers(loaded("B")), (QStringList{"1", "1", "2", "2"})) << "AB, B itself twice, XBY";
}

TEST_F(LabelLists, TheWorkbookHoldsEveryRowMarkedOnesToo) {
  std::vector<Label> rows(2);
  rows[0].ST = "X";
  rows[0].SN = "Sayın";
  rows[0].UNV_ADI = "Doçent Dr.";
  rows[0].PER_ADI = "Ali";
  rows[0].SOY_ADI = "ER";
  rows[0].FAK_ADI = "Tıp Fakültesi";
  rows[0].ABD_ADI = "Anatomi ABD";
  rows[1].SN = "Sayın";
  rows[1].PER_ADI = "Can";
  const BuiltSheet b = written_and_read(label_workbook(rows), 0);
  // Columns run from mark, salutation and title through first name and surname to the two units.
  // Fields never filled must come out as empty cells.
  const char* const expected[2][7] = {{"X", "Sayın", "Doçent Dr.", "Ali", "ER", "Tıp Fakültesi", "Anatomi ABD"},
                                      {"", "Sayın", "", "Can", "", "", ""}};
  // Cells count from 1 and the array from 0. With no heading, the first person is in row 1.
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(b.grid.text(r, c), expected[r - 1][c - 1]) << r << "," << c;
  EXPECT_EQ(b.grid.row_count(), 2) << "no heading row";
  const sheet::Worksheet& ws = b.book.sheet(1);
  const double widths[] = {1, 5, 17, 17, 17, 15, 15};
  for (int c = 1; c <= 7; ++c) EXPECT_NEAR(ws.width_of(c), widths[c - 1], 0.01) << c;
  const QString dump = sheet_dump(b, {.rows = 2, .columns = 7, .caption = true, .orientation = true, .font = true});
  EXPECT_TRUE(dump.contains("caption ETİKET LİSTESİ\ngridlines 0\npage portrait=1 margins 0 0 0 0 centred 1 0")) << dump.toStdString();
  EXPECT_TRUE(dump.contains("A1 \"X\" Tahoma 8")) << dump.toStdString();
}

TEST_F(LabelLists, TwentyFiveLabelsGiveTwoSheetsTheMarkedOnesLeftOff) {
  std::vector<Label> rows;
  // 27 labels less the two marked ones leave 25. A sheet takes 24, three across and eight down, so
  // one label goes over to the second page.
  for (int i = 1; i <= 27; ++i) {
    Label l;
    l.SIC_NUM = i;
    l.SN = "Sayın";
    l.UNV_ADI = "Dr.";
    l.PER_ADI = QString("Ad%1").arg(i);
    l.SOY_ADI = "ER";
    l.FAK_ADI = "Tıp";
    l.ABD_ADI = "Anatomi";
    l.ADRES = "Kampus/NORVEST";
    if (i == 2) l.AD = "Dekanlık";
    if (i == 3 || i == 4) l.ST = "X";
    rows.push_back(l);
  }
  const report::Pages pages = label_sheets(rows);
  ASSERT_EQ(pages.count(), 2);
  const QStringList first = page_lines(pages, 0), second = page_lines(pages, 1);
  ASSERT_FALSE(first.isEmpty());
  EXPECT_EQ(first[0], "Sayın | Sayın | Sayın");
  // Labels 3 and 4 are marked, so label 5 takes the third place in the top row.
  EXPECT_EQ(first[1], "Dr. Ad1 ER | Dr. Ad2 ER | Dr. Ad5 ER") << "marked rows leave no gap";
  EXPECT_EQ(first[2], "Tıp | Tıp | Tıp");
  EXPECT_EQ(first[4], "Kampus/NORVEST | Dekanlık | Kampus/NORVEST") << "the address moves up a blank line 5";
  // A single text on this line: labels 1 and 5 have already printed their address one line higher.
  EXPECT_EQ(first[5], "Kampus/NORVEST") << "line 6 only where line 5 has its own text";
  // Label 27 is the 25th one kept.
  EXPECT_EQ(second, (QStringList{"Sayın", "Dr. Ad27 ER", "Tıp", "Anatomi", "Kampus/NORVEST"})) << "one slot, top left";
  // An empty list gives no page at all, not a blank one.
  EXPECT_EQ(label_sheets({}).count(), 0);
}

}  // namespace
