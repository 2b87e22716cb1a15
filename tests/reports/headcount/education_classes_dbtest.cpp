/*
 * Checks two reports on the education of civil servants: egicin counts persons by level and sex,
 * and memeg spreads them over service classes and education bands. The counts are tested first as
 * plain structures, then in the sheet or page built from them, and last through the dialogs. The
 * tests share one set of ten servants, many of them edge cases, so changing one servant shifts the
 * expected figures in several tests at once.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "platform/ui/list_box.h"
#include "reports/headcount/education_classes.h"
#include "tests/support/education_staff.h"
#include "tests/support/page_texts.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"

using namespace testing_support;

namespace {

// Gives each test the same ten servants on top of what the base fixture prepares. A test that
// needs more adds them itself.
class EducationClasses : public EducationStaff {
 protected:
  void SetUp() override {
    EducationStaff::SetUp();
    add_unit(5, 0, 0, "Fakülte", 1, 1);
    // The four titles from 201 up fall into four different memeg classes, rows 1, 2, 3 and 7.
    // Title 101 lies outside the range 201 to 299, so servant 8, who holds it, must drop out of
    // both reports.
    add_title(201, "Şef");
    add_title(243, "Hemşire", "SH");
    add_title(265, "Tekniker", "TH");
    add_title(281, "Hizmetli", "YH");
    add_title(101, "Profesör", "ÖY");
    // Level codes with a gap: there is no 4.
    for (auto [k, name] : {std::pair{1, "İLKOKUL"}, {2, "ORTAOKUL"}, {3, "LİSE"}, {5, "MESLEK LİSESİ"}, {8, "LİSANS"}})
      add_code(2, k, name);
    // The latest dated row decides the level: servant 1 has level 1 from 1980 and level 3 from
    // 1985, and so counts under 3 alone.
    servant(1, 201, 1, {{1, QDate(1980, 6, 1)}, {3, QDate(1985, 6, 1)}});
    servant(2, 243, 2, {{3, QDate(1990, 6, 1)}});
    servant(3, 201, 1);                               // sex, no education
    servant(4, 265, -1, {{1, QDate(1980, 6, 1)}});     // education, no identity row
    servant(5, 281, -1);                              // neither
    servant(6, 201, 3, {{2, QDate(1970, 6, 1)}});      // a sex code other than 1 and 2
    servant(7, 265, 1, {{4, QDate(1975, 6, 1)}});      // a level the list does not hold
    servant(8, 101, 1, {{8, QDate(1990, 6, 1)}});      // not a civil servant
    servant(9, 281, 2, {{8, QDate(1999, 6, 1)}}, 2);   // not working: memeg only
    servant(10, 243, 2, {{1, QDate(2001, 6, 1)}, {14, {}}});  // the unfinished row is not the latest
    // Comes last, so that the lists handed to egicin_count already hold the units, titles and
    // levels added above.
    load_lists();
  }
  // As a member it is in place before a dialog opens and outlives it. The window tests read from
  // it which messages came up.
  ui::ScriptedPrompts prompts;
};

// Finds a level's row by its code and passes over the total, which sits in the same vector. The
// pointer leads into c.levels, so it is stale once c is assigned again. A code without a row gives
// null.
const headcount::EgicinLevel* level(const headcount::EgicinCount& c, int code) {
  for (const auto& l : c.levels)
    if (l.KOD == code && l.MANA != " TOPLAM") return &l;
  return nullptr;
}

TEST_F(EducationClasses, EgicinCountsByLevelAndSex) {
  headcount::EgicinCount c;
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { c = headcount::egicin_count(t.db(), state.code_lists.get()); }));
  ASSERT_EQ(c.code, 0);
  ASSERT_EQ(c.levels.size(), 6u) << "five levels and the total";
  EXPECT_EQ(c.levels.back().MANA, " TOPLAM");
  struct Case {
    int code;
    qint64 bay, bayan;
  };
  // Servant 1 is the man at level 3, servant 2 the woman there and servant 10 the woman at level
  // 1. Level 2 stays at zero although servant 6 has it, because sex code 3 belongs to neither
  // column. Levels without anyone still keep their row.
  for (const Case& k : {Case{1, 0, 1}, {2, 0, 0}, {3, 1, 1}, {5, 0, 0}, {8, 0, 0}}) {
    const auto* l = level(c, k.code);
    ASSERT_TRUE(l) << k.code;
    EXPECT_EQ(l->BAY, k.bay) << k.code;
    EXPECT_EQ(l->BAYAN, k.bayan) << k.code;
    EXPECT_EQ(l->TOP, k.bay + k.bayan) << k.code;
  }
  EXPECT_EQ(c.levels.back().BAY, 1);
  EXPECT_EQ(c.levels.back().BAYAN, 2);
  EXPECT_EQ(c.levels.back().TOP, 3);

  struct Missing {
    qint64 sic;
    const char *name, *cins, *egi;
  };
  // An X marks what is not known, first the sex, then the education. Servant 7 has an education
  // row, but of level 4, which the list lacks, and that counts as none. The order agrees with the
  // title codes 201, 265, 265 and 281.
  const Missing missing[] = {{3, "ad3 SOY3", "", "X"}, {4, "---", "X", ""}, {7, "ad7 SOY7", "", "X"}, {5, "---", "X", "X"}};
  // Has to stop the test on a mismatch, since the loop below indexes both sequences with the same
  // i.
  ASSERT_EQ(c.missing.size(), std::size(missing));
  for (size_t i = 0; i < std::size(missing); ++i) {
    EXPECT_EQ(c.missing[i].SIC_NUM, missing[i].sic) << i;
    EXPECT_EQ(c.missing[i].AD_SOY, missing[i].name) << i;
    EXPECT_EQ(c.missing[i].CINS, missing[i].cins) << i;
    EXPECT_EQ(c.missing[i].EGI, missing[i].egi) << i;
  }
  // Sex code 3 is listed under its level all the same.
  const auto two = headcount::egicin_level_persons(c, 2);
  ASSERT_EQ(two.size(), 1u);
  EXPECT_EQ(two[0].SIC_NUM, 6);
  const auto three = headcount::egicin_level_persons(c, 3);
  ASSERT_EQ(three.size(), 2u);
  EXPECT_EQ(three[0].UNV_ADI, "Şef");
  EXPECT_EQ(three[0].HIZ_ADI, "Fakülte");
  EXPECT_EQ(three[1].UNV_KOD, 243);
  EXPECT_TRUE(headcount::egicin_level_persons(c, 8).empty()) << "the professor and the non-working are left out";

  // More persons, more units and titles: the same two statements.
  add_unit(6, 0, 0, "Hastane", 2, 1);
  // Ten persons, five of each sex, with a dated row of level 3 and an undated one of level 8. The
  // dated row wins, so level 3 grows from 2 to 12.
  for (qint64 sic = 50; sic < 60; ++sic) servant(sic, std::array{201, 243, 265, 281}[size_t(sic % 4)], 1 + int(sic % 2), {{3, QDate(2000, 1, 1)}, {8, {}}}, 1, 6, 6);
  // Loaded again because the lists from SetUp were read before unit 6 existed.
  load_lists();
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { c = headcount::egicin_count(t.db(), state.code_lists.get()); }));
  EXPECT_EQ(level(c, 3)->TOP, 12);
}

TEST_F(EducationClasses, EgicinSheet) {
  const headcount::EgicinCount c = headcount::egicin_count(t.db(), state.code_lists.get());
  const BuiltSheet s = written_and_read(headcount::egicin_workbook(c.levels, QDate(2024, 3, 5)));
  const sheet::Worksheet& ws = s.book.sheet();
  EXPECT_EQ(s.book.caption(), "İDARİ PERSONEL EĞİTİM CİNSİYET DAĞILIMI");
  // Four heading rows come first, so level 1 sits in row 5 and the total in row 10. A count of
  // zero is expected as an empty cell, not as 0.
  const std::vector<QStringList> cells = {
      {"T.C. VELMORA ÜNİVERSİTESİ", "", "", "", ""},
      {"İDARİ PERSONEL EĞİTİM CİNSİYET DAĞILIMI", "", "", "", "05/03/2024"},
      {"", "", "CİNSİYET", "", ""},
      {"KOD", "EĞİTİM DÜZEYİ", "BAY", "BAYAN", "TOPLAM"},
      {"1", "İLKOKUL", "", "1", "1"},
      {"2", "ORTAOKUL", "", "", ""},
      {"3", "LİSE", "1", "1", "2"},
      {"5", "MESLEK LİSESİ", "", "", ""},
      {"8", "LİSANS", "", "", ""},
      {"", " TOPLAM", "1", "2", "3"},
  };
  for (size_t r = 0; r < cells.size(); ++r)
    for (int c2 = 0; c2 < 5; ++c2) EXPECT_EQ(s.grid.text(int(r) + 1, c2 + 1), cells[r][c2]) << r + 1 << "," << c2 + 1;
  EXPECT_TRUE(merged(ws, "A1:E1") && merged(ws, "A2:E2") && merged(ws, "C3:D3"));
  EXPECT_EQ(ws.width_of(2), 20);
  EXPECT_TRUE(has_edge(ws, 4, 1, bottom) && has_edge(ws, 3, 1, left) && has_edge(ws, 4, 5, right));
  EXPECT_TRUE(has_edge(ws, 10, 5, bottom) && has_edge(ws, 10, 5, right) && has_edge(ws, 7, 3, left));
  EXPECT_EQ(ws.style_at(10, 2).font_size, 7);
  EXPECT_EQ(ws.page().orientation, sheet::Orientation::Portrait);

  // Without levels the heading remains and nothing follows it, not even the label of the total.
  const BuiltSheet empty = written_and_read(headcount::egicin_workbook({}, QDate(2024, 3, 5)));
  EXPECT_EQ(empty.grid.text(4, 2), "EĞİTİM DÜZEYİ");
  EXPECT_EQ(empty.grid.text(5, 2), "");
}

TEST_F(EducationClasses, EgicinWindow) {
  with_screen([](frame::ScreenContext& c) { headcount::egicin(c); },
              [&](QDialog* d) {
                EXPECT_EQ(d->windowTitle(), "****** MEMURLARIN EĞİTİM - CİNSİYET DAĞILIMI ( 94 - egicin )******");
                press(d, "BBUL");
                // Servants 1, 2, 6 and 10 make 4, one more than the 3 in the total row, which has
                // no column for servant 6.
                EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "4") << "the persons counted, sex code 3 among them";
                auto* levels = child<ui::ListBox>(d, "EGDLST");
                auto* missing = child<ui::ListBox>(d, "EKOLST");
                auto* persons = child<ui::ListBox>(d, "KIMLST");
                EXPECT_EQ(levels->list()->size(), 6);
                EXPECT_EQ(missing->list()->size(), 4);
                // Row 3, counted from 0, is servant 5, who lacks both sex and education.
                EXPECT_EQ(missing->list()->display_text(3, 2), "X");
                EXPECT_EQ(persons->list()->size(), 0);
                // The persons stay empty until BKIM is pressed for a selected level. Row 2,
                // counted from 0, is level 3, held by servants 1 and 2.
                click_row(levels, 2);
                press(d, "BKIM");
                ASSERT_EQ(persons->list()->size(), 2);
                EXPECT_EQ(persons->list()->display_text(0, 1), "ad1 SOY1");
                EXPECT_EQ(persons->list()->display_text(1, 2), "Hemşire");
                EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "4");
                press(d, "BEXCEL");
                expect_fits_screen(d);
              });
  // Row 7 is level 3 and column 3 the men, so the 1 is servant 1.
  EXPECT_EQ(saved_sheet("egicin").text(7, 3), "1");
  EXPECT_EQ(prompts.texts().size(), 1) << "only the sheet's saving: " << prompts.texts().join("|").toStdString();
}

TEST_F(EducationClasses, MemegClassesAndBands) {
  struct Class {
    int title, row;
  };
  // The codes sit at the edges of the classes: 242 is still row 1 and 243 already row 2. Row 0
  // means no class, as for 200 and 300 on either side.
  for (const Class& c : {Class{200, 0}, {201, 1}, {242, 1}, {243, 2}, {264, 2}, {265, 3}, {274, 3}, {275, 4}, {276, 4},
                         {277, 5}, {279, 6}, {280, 6}, {281, 7}, {299, 7}, {300, 0}})
    EXPECT_EQ(headcount::memeg_class(c.title), c.row) << c.title;
  // Edges alone would not show a hole inside a class, so each code from 201 to 299 must get some
  // row.
  for (int t = 201; t <= 299; ++t) EXPECT_NE(headcount::memeg_class(t), 0) << t;
  struct Band {
    int level, band;
  };
  // Levels 4 to 9 share band 4 and levels 10 to 16 share band 5. Band 0 means that the level is
  // not counted.
  for (const Band& b : {Band{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {9, 4}, {10, 5}, {16, 5}, {17, 0}, {18, 0}})
    EXPECT_EQ(headcount::education_band(b.level), b.band) << b.level;
}

// Servant 9 counts here though egicin leaves that status out. Servant 7 counts too, because the
// band follows from the level code and memeg_count is given no level list.
TEST_F(EducationClasses, MemegCountsEveryStatus) {
  servant(11, 201, 1, {{17, QDate(2010, 1, 1)}});  // associate professorship: no band
  servant(12, 201, 3, {{8, QDate(2010, 1, 1)}});   // sex 3: nowhere (it would land in the next band)
  headcount::MemegCount m;
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { m = headcount::memeg_count(t.db()); }));
  ASSERT_EQ(m.code, 0);
  // Counted: 1 (GIH lise E), 2 (SH lise K), 7 (TH yüksek E), 9 (YH yüksek K), 10 (SH ilkokul K).
  EXPECT_EQ(m.persons, 5);
  const cadre::CountMatrix& n = m.table;
  // Turns row and band, counted from 1 here, into the matrix's indexes from 0. Position 0 holds
  // the women, 1 the men and 2 their sum, and band 6 is the total over the five bands.
  auto at = [&](int row, int band, int position) { return n.at(row - 1, n.column(band - 1, position)); };
  EXPECT_EQ(at(1, 3, 1), 1);
  EXPECT_EQ(at(2, 3, 0), 1);
  EXPECT_EQ(at(2, 1, 0), 1);
  EXPECT_EQ(at(2, 1, 2), 1);
  EXPECT_EQ(at(3, 4, 1), 1) << "265 is TH";
  EXPECT_EQ(at(7, 4, 0), 1) << "281 is YH, every status";
  // Servant 12 has level 8, which is band 4 of row 1, so a spill into the next band would show up
  // in band 5.
  EXPECT_EQ(at(1, 5, 0) + at(1, 5, 1), 0) << "sex 3 reaches no band";
  EXPECT_EQ(at(2, 6, 0), 2);
  EXPECT_EQ(at(2, 6, 2), 2);
  // This corner is the sum over all classes and bands and has to agree with m.persons. The next
  // check is band 4, where servant 9 is the only woman.
  EXPECT_EQ(n.at(n.totals_row(), n.column(5, 2)), 5);
  EXPECT_EQ(n.at(n.totals_row(), n.column(3, 0)), 1);

  const report::Pages pages = headcount::memeg_pages(n, QDate(2024, 3, 5));
  ASSERT_EQ(pages.count(), 1);
  EXPECT_NEAR(pages.setup.paper.size(QPageSize::Inch).width(), 14, 0.01);
  EXPECT_NEAR(pages.setup.paper.size(QPageSize::Inch).height(), 11, 0.01);
  const auto texts = page_texts(pages);
  for (const char* s : {"T.C.  VELMORA  ÜNİVERSİTESİ", "MEMURLARIN ÖĞRENİM DURUMLARI İTİBARİYLE HİZMET SINIFLARINA DAĞILIMI",
                        "05/03/2024", "HİZMET", "SINIFLARI", "ÖĞRENİM DURUMLARI", "İLKOKUL", "LİS.ÜSTÜ ÖĞRENİM", "GIH", "EOH"})
    EXPECT_TRUE(find_text(texts, QString::fromUtf8(s))) << s;
  // Zero cells print nothing, which leaves six numbers: women and sum in band 1, the same in band
  // 3, then 2 and 2 in the totals.
  EXPECT_EQ(row_texts(texts, "SH"), (QStringList{"1", "1", "1", "1", "2", "2"}));
  EXPECT_EQ(row_texts(texts, "YH"), (QStringList{"1", "1", "1", "1"}));
  EXPECT_TRUE(row_texts(texts, "AH").isEmpty());
}

TEST_F(EducationClasses, MemegWindow) {
  with_screen([](frame::ScreenContext& c) { headcount::memeg(c); },
              [&](QDialog* d) {
                EXPECT_EQ(d->windowTitle(),
                          "****** MEMURLARIN HİZMET SINIFLARINA GÖRE EĞİTİM DAĞILIMI ( 93 - memeg )******");
                // No count has been made yet, so there is nothing to print.
                EXPECT_FALSE(child<QPushButton>(d, "YAZDIR")->isEnabled());
                press(d, "BBUL");
                EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "5");
                EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "5");
                press(d, "BBUL");
                EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "5") << "a second run replaces the first";
                expect_fits_screen(d);
              });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
}

}  // namespace
