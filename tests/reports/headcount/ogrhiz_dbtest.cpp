/*
 * Tests a list of staff with their length of service, credit and latest education, from the query
 * to the saved spreadsheet. The fixture adds seven people, each there for one edge: a missing
 * date, a missing identity, a unit or title beyond the opening ranges, another status and campus.
 * The query tests go through rows(), which measures service up to a fixed day, and expect people
 * in order of registry number. The last test drives the window, where a header click changes the
 * order and the sheet must follow it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include "frame/periods.h"
#include "person/person_list_frame.h"
#include "reports/headcount/ogrhiz.h"
#include "tests/support/education_list_staff.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"

using namespace testing_support;

namespace {

class Ogrhiz : public EducationListStaff {
 protected:
  // People are added before load_lists(). Those given no unit or title range of their own rely on
  // the defaults of add_member, which lie inside the opening ranges.
  void SetUp() override {
    EducationListStaff::SetUp();
    // 3001 and 3002 served 10 years, 11 months and 20 days by `today` with a credit of 0/1/15; 3002 bought a year back.
    for (qint64 sic : {3001, 3002}) {
      add_member({.sic = sic, .gor_unv = 101, .mem_tar = entered, .sig_yil = 0, .sig_ay = 1, .sig_gun = 15});
      add_identity(sic, "Ali", "Yılmaz", 1);
    }
    add_buy_back(3002, QDate(1990, 1, 1), 1, 0, 0);
    // Two levels on different dates; the list must show the one from 2008.
    add_education(3001, "Okul", "Fakülte", "Bölüm", QDate(2000, 6, 30), 8);
    add_education(3001, "Okul", "Fakülte", "Bölüm", QDate(2008, 6, 30), 15);
    add_member({.sic = 3003, .gor_unv = 250, .mem_tar = QDate()});  // no civil-service start
    add_identity(3003, "Can", "Demir", 1);
    add_member({.sic = 3004, .gor_ana = 40, .gor_unv = 250});       // the rectorate
    add_identity(3004, "Eda", "Ak", 2);
    add_member({.sic = 3005, .gor_unv = 301});                      // above the titles at opening
    add_identity(3005, "Ece", "Su", 2);
    // Neither the status nor the campus may keep this person off the list.
    add_member({.sic = 3006, .gor_ana = 6, .gor_unv = 102, .status = 2, .campus = 2});
    add_identity(3006, "Deniz", "Ay", 1);
    add_member({.sic = 3007, .gor_unv = 102});                      // no identity row
    load_lists();
  }
  // Runs the query for the fixed day, so the expected service lengths do not change with the
  // calendar. The code starts at -1, so a query that leaves it unset fails.
  std::vector<headcount::OgrhizRow> rows(const headcount::OgrhizChoice& c) {
    int code = -1;
    auto out = headcount::ogrhiz_rows(t.db(), state.code_lists.get(), 1, c, today, &code);
    EXPECT_EQ(code, 0);
    return out;
  }
  // Titles come first, then units. A default choice, written {}, stands for titles 101 to 300 and
  // units 1 to 32.
  static headcount::OgrhizChoice range(int t1, int t2, int u1, int u2) { return {t1, t2, u1, u2}; }
  const QDate today{2024, 6, 30};
  const QDate entered{2013, 7, 10};
};

TEST_F(Ogrhiz, TheRangesOfDutyTitlesAndUnitsWithEveryStatusAndCampus) {
  struct Case {
    const char* what;
    headcount::OgrhizChoice choice;
    std::vector<qint64> listed;
  } cases[] = {
      {"titles 101-300 and units 1-32 at opening", {}, {3001, 3002, 3003, 3006, 3007}},
      {"a unit-40 person once the range reaches 40", range(101, 300, 1, 40), {3001, 3002, 3003, 3004, 3006, 3007}},
      {"an inverted title range", range(300, 101, 1, 32), {}},
      {"an inverted unit range", range(101, 300, 32, 1), {}},
      {"one title", range(301, 301, 1, 99), {3005}},
  };
  // Both bounds are included, and an inverted range gives an empty list with code 0, which rows()
  // checks.
  for (const Case& c : cases) EXPECT_EQ(numbers_of(rows(c.choice)), c.listed) << c.what;
}

TEST_F(Ogrhiz, ServiceLengthCreditAndEducation) {
  // Confirms the starting figure: ten years lead to 10/07/2023, eleven months to 10/06/2024 and 20
  // days to 30/06/2024.
  ASSERT_EQ(frame::date_difference(entered, today), (frame::Span{10, 11, 20}));
  // 3004 and 3005 fall outside the opening ranges, so r[0] to r[4] are 3001, 3002, 3003, 3006 and
  // 3007.
  const auto r = rows({});
  // The credit is added with a 30-day month: 20 + 15 days make 35, so 5 stay and one month
  // carries; 11 + 1 + 1 months make 13, so 1 stays and one year carries; 10 + 1 gives 11 years.
  EXPECT_EQ(r[0].HIZ_SUR, "5 Gün 1 AY 11 Yıl");
  EXPECT_EQ(r[0].SIG_SUR, "0/1/15");
  EXPECT_EQ(r[1].HIZ_SUR, "5 Gün 1 AY 12 Yıl") << "a bought-back year added";
  EXPECT_EQ(r[2].HIZ_SUR, "0 Gün 0 AY 0 Yıl") << "no MEM_TAR";
  EXPECT_FALSE(r[2].TARIH.isValid());
  EXPECT_EQ(r[0].TARIH, entered);
  EXPECT_EQ(r[0].OGR_DUR, "Doktora") << "the latest level";
  EXPECT_EQ(r[2].OGR_DUR, "") << "no education";
  EXPECT_EQ(r[0].UNV_ADI, "Profesör");
  EXPECT_EQ(r[3].UNV_ADI, "Doçent") << "the duty title";
  EXPECT_EQ(r[0].AD_SOY, "Ali Yılmaz");
  // Someone without an identity row is still listed, with dashes for the name.
  EXPECT_EQ(r[4].AD_SOY, "---");
}

TEST_F(Ogrhiz, ARunSendsThreeStatementsWhateverThePersons) {
  rows({});  // the statements prepared once
  const qint64 before = statements_of(t.db(), [&] { rows({}); });
  EXPECT_LE(before, 3);
  // Units 1 to 30 and title 101 keep all 30 inside the opening ranges. Each also has an identity,
  // an education and a buy-back, so a lookup made per person would raise the count.
  for (int i = 0; i < 30; ++i) {
    add_member({.sic = 4000 + i, .gor_ana = 1 + i, .gor_unv = 101, .mem_tar = QDate(1990 + i, 1, 1)});
    add_identity(4000 + i, "Ad", "Soyad", 1);
    add_education(4000 + i, "Okul", "", "", QDate(2001, 1, 1), 8);
    add_buy_back(4000 + i, QDate(1990, 1, 1), 0, 6, 0);
  }
  rows({});
  // Equal to the earlier count, not merely under three, so growth with the number of people fails
  // the test.
  EXPECT_EQ(statements_of(t.db(), [&] { rows({}); }), before);
}

TEST_F(Ogrhiz, TheSheetCellByCell) {
  // The date passed here is the one printed in the heading; service still runs to the fixture's
  // own day.
  const BuiltSheet s = written_and_read(headcount::ogrhiz_sheet(rows({}), QDate(2024, 3, 5)));
  const sheet::Grid& g = s.grid;
  EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(g.text(2, 1), "Öğr.Dur-Gör.Baş.Tar - Hiz.Sür");
  EXPECT_EQ(g.text(2, 7), "05/03/2024");
  const QStringList header = {"SİCİL", "UNVANI", "AD-SOYAD", "ÖĞRENİM", "TARİH", "HİZ", "SİG"};
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(g.text(3, c), header[c - 1]) << c;
  const QStringList first = {"3001", "Profesör", "Ali Yılmaz", "Doktora", "10/07/2013", "5 Gün 1 AY 11 Yıl", "0/1/15"};
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(g.text(4, c), first[c - 1]) << c;
  EXPECT_EQ(g.number(4, 1), 3001);
  // Row 6 is the third person, 3003, after two title rows and one row of column names.
  EXPECT_EQ(g.text(6, 5), "") << "no date";
  // Three heading rows and five people.
  EXPECT_EQ(g.row_count(), 8);
  const sheet::Worksheet& ws = s.book.sheet();
  EXPECT_TRUE(merged(ws, "A1:F1"));
  EXPECT_TRUE(merged(ws, "A2:F2"));
  EXPECT_EQ(ws.style_at(2, 7).h_align, sheet::HAlign::Right);
  EXPECT_TRUE(has_edge(ws, 2, 7, bottom));
  EXPECT_TRUE(has_edge(ws, 3, 4, left));
  EXPECT_TRUE(has_edge(ws, 4, 7, right));
  EXPECT_TRUE(has_edge(ws, 8, 3, bottom));
  EXPECT_EQ(ws.style_at(5, 5).h_align, sheet::HAlign::Right);
  EXPECT_EQ(ws.width_of(1), 4.5);
  // Column 10 lies outside the seven used, so the font must be set beyond the table as well.
  EXPECT_EQ(ws.font_name_at(8, 10), "Tahoma");
  EXPECT_TRUE(ws.style_at(2, 6).bold);
  EXPECT_EQ(ws.style_at(2, 6).font_size, 8);
  EXPECT_EQ(ws.style_at(4, 6).font_size, 7);
}

TEST_F(Ogrhiz, TheWindowOpensOnItsRangesAndSortsButOnTheSeventhColumn) {
  with_screen([](frame::ScreenContext& c) { headcount::ogrhiz(c); },
              [&](QDialog* d) {
                // An unchecked cast: it relies on ogrhiz() opening a PersonListScreen.
                auto* s = static_cast<person::PersonListScreen*>(d);
                const std::pair<const char*, const char*> opening[] = {
                    {"UNV1", "101"}, {"UNV2", "300"}, {"FAK1", "1"}, {"FAK2", "32"}};
                for (const auto& [name, code] : opening) EXPECT_EQ(child<QComboBox>(d, name)->currentText(), code) << name;
                // Raising the last unit to 40 brings in 3004, which makes six people.
                pick_row(d, "FAK2", 40);
                EXPECT_EQ(child<QComboBox>(d, "FAK2")->currentText(), "40") << "picking takes the code";
                press(d, "BKABUL");
                EXPECT_EQ(s->size(), 6);
                EXPECT_EQ(text_of(d, "KISI"), "6");
                EXPECT_EQ(s->find_button()->text(), " Kabul");
                QHeaderView* header = s->list()->header();
                auto first = [&] { return s->row_at(0)->sic_num; };
                // Compared as text, the day figure comes first, and "0 Gün 0 AY 0 Yıl" is the
                // lowest value the column can hold.
                click_header(header, 5);  // HİZ - SÜR, as a text
                EXPECT_EQ(first(), 3003) << "\"0 Gün 0 AY 0 Yıl\" first";
                click_header(header, 6);
                // The order left by the previous click must still stand.
                EXPECT_EQ(first(), 3003) << "the seventh header does nothing";
                click_header(header, 2);  // AD - SOY
                EXPECT_EQ(first(), 3007) << "\"---\" before the names";
                // Has to exist before the button is pressed, to take the message that saving
                // brings up.
                ui::ScriptedPrompts told;  // where the sheet went
                press(d, "BEXCEL");
                const sheet::Grid g = saved_sheet("ogrhiz");
                EXPECT_EQ(g.number(4, 1), 3007) << "in the order shown";
                // Three heading rows and the six people now listed.
                EXPECT_EQ(g.row_count(), 9);
                expect_fits_screen(d);
              });
}

}  // namespace
