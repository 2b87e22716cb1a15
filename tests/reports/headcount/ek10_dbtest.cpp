/*
 * Checks the list of academic staff with their fields of study, from the database through the
 * workbook to the window. An Ek10Filter carries status, sex and ranges of units and titles;
 * ek10_rows applies it and gives each person one field for each of three study groups, and
 * ek10_workbook prints the result as a form. The fixture holds three people, one of whom can never
 * be listed, so each filter case comes down to which of 20 and 22 remains. The window test drives
 * the same path through the controls, then the popup menu and the sheet.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "frame/popup_menu.h"
#include "platform/ui/list_box.h"
#include "reports/headcount/ek10.h"
#include "reports/headcount/screens.h"
#include "tests/support/education_staff.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"

using namespace testing_support;

namespace {

// 20 and 22 differ in status, title, sex, cadre unit and duty unit, so a single changed filter
// value is enough to tell them apart.
class Ek10 : public EducationStaff {
 protected:
  void SetUp() override {
    EducationStaff::SetUp();
    add_unit(5, 0, 0, "Fakülte", 1, 1);
    add_unit(5, 1, 0, "Bölüm", 1, 1);
    add_unit(5, 1, 2, "Anabilim", 1, 1);
    add_unit(6, 0, 0, "Başka", 2, 1);
    add_title(101, "Profesör", "ÖY");
    add_title(102, "Doçent", "ÖY");
    // The level 16 row is the newest of all, so a choice by date alone would pick "Sanat". Each
    // group must look for its latest row among its own levels.
    servant(20, 101, 1,
            {{8, QDate(1990, 6, 1), "Fizik"},
             {9, QDate(1995, 6, 1), "Kimya"},  // the later bachelor row wins
             {15, QDate(2000, 6, 1), "Optik"},
             {17, QDate(2008, 6, 1), "Fotonik"},
             {16, QDate(2010, 6, 1), "Sanat"}},  // level 16: no group
            1, 5, 6);
    // Puts the cadre of 20 into sub-unit 1 and department 2, the codes added above, so that all
    // three unit names can be read. The ASSERT stops the setup if the update fails.
    ASSERT_EQ(t->exec("UPDATE fpkad SET KAD_ALT = 1, KAD_ABD = 2 WHERE SIC_NUM = 20"), 0);
    servant(21, 101, -1, {{8, QDate(1990, 6, 1), "Yok"}});  // no identity row: never listed
    servant(22, 102, 2, {{12, QDate(1999, 6, 1), "Tarih"}}, 2, 6, 5);
    load_lists();
  }
  // Wide ranges that take in each unit and title of the fixture. Status, sex and the two bases
  // keep the defaults of Ek10Filter, and with these only status 1 is listed.
  static headcount::Ek10Filter all() {
    headcount::Ek10Filter f;
    f.unit_low = 1;
    f.unit_high = 99;
    f.title_low = 1;
    f.title_high = 999;
    return f;
  }
  std::vector<qint64> listed(const headcount::Ek10Filter& f) {
    std::vector<qint64> out;
    // Starts at -1 so that the check for 0 passes only if ek10_rows has really written a result
    // code.
    int code = -1;
    for (const auto& r : headcount::ek10_rows(t.db(), state.code_lists.get(), f, &code)) out.push_back(r.SIC_NUM);
    EXPECT_EQ(code, 0);
    return out;
  }
  ui::ScriptedPrompts prompts;
};

TEST_F(Ek10, FieldsFromEachGroupsLatestRow) {
  std::vector<headcount::Ek10Row> rows;
  // The call without the last argument shows that the result code is optional.
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { rows = headcount::ek10_rows(t.db(), state.code_lists.get(), all()); }));
  ASSERT_EQ(rows.size(), 1u) << "status 1 only; 21 has no identity";
  const headcount::Ek10Row& r = rows[0];
  EXPECT_EQ(r.SIC_NUM, 20);
  EXPECT_EQ(r.TC_NUM, "10000000020");
  EXPECT_EQ(r.UNV_ADI, "Profesör");
  EXPECT_EQ(r.PER_ADI, "ad20");
  EXPECT_EQ(r.ANA_ADI, "Fakülte");
  EXPECT_EQ(r.ALT_ADI, "Bölüm");
  EXPECT_EQ(r.ABD_ADI, "Anabilim");
  EXPECT_EQ(r.ACI1, "Kimya");
  EXPECT_EQ(r.ACI2, "Optik");
  EXPECT_EQ(r.ACI3, "Fotonik");
  // Levels 7, 16 and 18 belong to no group and give 0. Groups are not plain ranges: 14 falls in
  // group 1 although 12, 13 and 15 fall in group 2.
  for (auto [level, group] : {std::pair{7, 0}, {8, 1}, {11, 1}, {14, 1}, {12, 2}, {13, 2}, {15, 2}, {16, 0}, {17, 3}, {18, 0}})
    EXPECT_EQ(headcount::ek10_group(level), group) << level;
}

TEST_F(Ek10, StatusSexAndBases) {
  struct Case {
    const char* what;
    // Status 0 means no limit; the unit basis is 1 for cadre and 2 for duty; sex is 1 for both, 2
    // for male and 3 for female. The order here differs from that of Ek10Filter.
    int status, unit_low, unit_high, unit_basis, title_low, title_high, title_basis, sex;
    std::vector<qint64> sic;
  };
  const Case cases[] = {
      {"every status, by cadre unit", 0, 1, 99, 1, 1, 999, 1, 1, {20, 22}},
      {"status 2", 2, 1, 99, 1, 1, 999, 1, 1, {22}},
      {"cadre unit 5", 0, 5, 5, 1, 1, 999, 1, 1, {20}},
      {"duty unit 5", 0, 5, 5, 2, 1, 999, 1, 1, {22}},
      {"title 102", 0, 1, 99, 1, 102, 102, 1, 1, {22}},
      {"male", 0, 1, 99, 1, 1, 999, 1, 2, {20}},
      {"female", 0, 1, 99, 1, 1, 999, 1, 3, {22}},
      {"nobody", 0, 7, 9, 1, 1, 999, 1, 1, {}},
  };
  for (const Case& c : cases) {
    // Filled by position: the filter wants both ranges first and the two bases after them, so the
    // case's fields are put in a new order here. Swapped integers would still compile.
    headcount::Ek10Filter f{c.status, c.unit_low, c.unit_high, c.title_low, c.title_high, c.unit_basis, c.title_basis, c.sex};
    EXPECT_EQ(listed(f), c.sic) << c.what;
  }
  // Chosen by duty unit, shown with the cadre unit.
  headcount::Ek10Filter f = all();
  // Person 22 has status 2, so the default status would hide the one row this part is about.
  f.status = 0;
  f.unit_low = f.unit_high = 5;
  f.unit_basis = 2;
  const auto rows = headcount::ek10_rows(t.db(), state.code_lists.get(), f);
  ASSERT_EQ(rows.size(), 1u);
  // The basis decides who is chosen, not what is shown: 22 is found through duty unit 5 and still
  // shows the name of cadre unit 6.
  EXPECT_EQ(rows[0].ANA_ADI, "Başka");
  EXPECT_EQ(rows[0].ACI2, "Tarih");
  // Her only study row is level 12, which is group 2, so the other two fields stay empty.
  EXPECT_TRUE(rows[0].ACI1.isEmpty() && rows[0].ACI3.isEmpty());
}

TEST_F(Ek10, Sheet) {
  auto rows = headcount::ek10_rows(t.db(), state.code_lists.get(), all());
  const BuiltSheet s = written_and_read(headcount::ek10_workbook(rows));
  const sheet::Worksheet& ws = s.book.sheet();
  EXPECT_EQ(s.book.caption(), "EK!= - YÖK EĞİTİM DÜZEYLERİ");
  EXPECT_EQ(ws.page().orientation, sheet::Orientation::Landscape);
  // Three title rows, a blank fourth, headings in row 5 and data from row 6.
  EXPECT_EQ(s.grid.text(1, 1), "EK-10");
  EXPECT_EQ(s.grid.text(2, 1), "ÜNİVERSİTENİN ADI :  VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(s.grid.text(3, 1), "ÖĞRETİM ELEMANLARININ GİRDİKLERİ DERSLER VE UZMANLIK ALANLARI");
  const QStringList heads = {"SİCİL", "TC NUM", "UNVAN", "AD", "SOYAD", "BİRİM", "BOLUM", "ABD",
                             "LİSANS/LİSANSÜSTÜ PROGRAM", "DOKTORA YAPTIĞI ALAN", "DOÇENTLİK ALANI"};
  const QStringList row = {"20", "10000000020", "Profesör", "ad20", "SOY20", "Fakülte", "Bölüm", "Anabilim", "Kimya", "Optik", "Fotonik"};
  for (int c = 0; c < 11; ++c) {
    EXPECT_EQ(s.grid.text(5, c + 1), heads[c]) << c;
    EXPECT_EQ(s.grid.text(6, c + 1), row[c]) << c;
  }
  EXPECT_TRUE(merged(ws, "A1:K1") && merged(ws, "A3:K3"));
  EXPECT_TRUE(ws.style_at(1, 1).bold && !ws.style_at(6, 1).bold);
  EXPECT_EQ(ws.style_at(6, 4).font_size, 7);
  // The line above the headings is drawn as the bottom edge of the blank row 4.
  EXPECT_TRUE(has_edge(ws, 4, 11, bottom) && has_edge(ws, 5, 1, left) && has_edge(ws, 6, 11, right) && has_edge(ws, 6, 3, bottom));
  EXPECT_EQ(ws.width_of(3), 13);
  // With no rows the form still has its headings, and their bottom line closes the table.
  const BuiltSheet empty = written_and_read(headcount::ek10_workbook({}));
  EXPECT_EQ(empty.grid.text(5, 1), "SİCİL");
  EXPECT_TRUE(has_edge(empty.book.sheet(), 5, 6, bottom));
  EXPECT_EQ(empty.grid.text(6, 1), "");
}

// The form read back from its file, with the fixture's one person and with none.
TEST_F(Ek10, SheetReadsBackItsRanges) {
  const auto rows = headcount::ek10_rows(t.db(), state.code_lists.get(), all());
  ASSERT_EQ(rows.size(), 1u);
  // Shared by both cases: titles, widths and the heading row must not depend on whether anyone is
  // listed. The body of each case then covers only row 6 and, with one person, the bare row 7
  // after it.
  const std::vector<Laid> heading = {
      {Laid::width, "A1", 5}, {Laid::width, "B1", 8}, {Laid::width, "C1", 13}, {Laid::width, "D1:K1", 14},
      {Laid::font, "A1:K4", 0, "Tahoma"}, {Laid::size, "A1:K4", 8}, {Laid::bold, "A1:K4"},
      {Laid::merge, "A1:K1"}, {Laid::merge, "A2:K2"}, {Laid::merge, "A3:K3"}, {Laid::centre, "A1:A3"},
      {Laid::holds, "A1", 0, "EK-10"}, {Laid::holds, "A2", 0, "ÜNİVERSİTENİN ADI :  VELMORA ÜNİVERSİTESİ"},
      {Laid::holds, "A3", 0, "ÖĞRETİM ELEMANLARININ GİRDİKLERİ DERSLER VE UZMANLIK ALANLARI"},
      {Laid::bottom_edge, "A4:K5"}, {Laid::left_edge, "A5"}, {Laid::right_edge, "K5"},
      {Laid::holds, "A5", 0, "SİCİL"}, {Laid::holds, "B5", 0, "TC NUM"}, {Laid::holds, "C5", 0, "UNVAN"},
      {Laid::holds, "D5", 0, "AD"}, {Laid::holds, "E5", 0, "SOYAD"}, {Laid::holds, "F5", 0, "BİRİM"},
      {Laid::holds, "G5", 0, "BOLUM"}, {Laid::holds, "H5", 0, "ABD"}, {Laid::holds, "I5", 0, "LİSANS/LİSANSÜSTÜ PROGRAM"},
      {Laid::holds, "J5", 0, "DOKTORA YAPTIĞI ALAN"}, {Laid::holds, "K5", 0, "DOÇENTLİK ALANI"}};
  struct Case {
    const char* what;
    std::vector<headcount::Ek10Row> rows;
    std::vector<Laid> body;
  };
  const Case cases[] = {
      {"one person",
       rows,
       {{Laid::left_edge, "A6"}, {Laid::right_edge, "K6"}, {Laid::bottom_edge, "A6:K6"}, {Laid::font, "A6:K6", 0, "Tahoma"},
        {Laid::size, "A6:K6", 7}, {Laid::bare, "A7:K7"}, {Laid::holds, "A6", 0, "20"}, {Laid::holds, "C6", 0, "Profesör"},
        {Laid::holds, "F6", 0, "Fakülte"}, {Laid::holds, "H6", 0, "Anabilim"}, {Laid::holds, "I6", 0, "Kimya"},
        {Laid::holds, "J6", 0, "Optik"}, {Laid::holds, "K6", 0, "Fotonik"}}},
      {"no one", {}, {{Laid::bare, "A6:K6"}, {Laid::holds, "A6:K6", 0, ""}}},
  };
  for (const Case& c : cases) {
    const BuiltSheet b = written_and_read(headcount::ek10_workbook(c.rows));
    expect_laid_out(b, heading, c.what);
    expect_laid_out(b, c.body, c.what);
    expect_page(b, {true, 0, 0, 0, 0, true, false, "EK!= - YÖK EĞİTİM DÜZEYLERİ"}, c.what);
  }
}

TEST_F(Ek10, WindowAndPersonPopup) {
  std::vector<std::pair<QString, qint64>> opened;
  // Each person screen gets a recorder that notes its procedure and the number passed. The name is
  // captured by value because it is local to one turn of the loop.
  for (const frame::PersonEntry& e : frame::person_entries()) {
    const QString procedure = QString::fromUtf8(e.procedure);
    frame::register_screen(procedure, [&opened, procedure](frame::ScreenContext&, qint64 n) { opened.push_back({procedure, n}); });
  }
  QString programs(frame::Rights::programs, '1');
  // Flags count from 1 and the string from 0, so flag 211 sits at index 210. All other programs
  // and groups stay allowed, which leaves pnk as the one refused screen.
  programs[210] = '0';  // flag 211, pnk
  QString hak(frame::Rights::groups * 4, '1');
  state.rights = frame::Rights::from_strings(&hak, &programs);
  with_screen([](frame::ScreenContext& c) { headcount::ek10(c); },
              [&](QDialog* d) {
                EXPECT_EQ(d->windowTitle(), "YÖK EĞİTİM DÜZEYLERİ ( 90 - ek10 )");
                EXPECT_EQ(text_of(d, "CAL_KOD"), "1");
                EXPECT_EQ(child<QComboBox>(d, "FAKADI1")->currentData().toInt(), 5) << "first and last of FAKQ";
                EXPECT_EQ(child<QComboBox>(d, "FAKADI2")->currentData().toInt(), 6);
                EXPECT_EQ(child<QComboBox>(d, "UNV_ADI2")->currentData().toInt(), 102);
                // The window starts with status 1, so the first search finds 20 alone and the
                // button shows the count.
                press(d, "BBUL");
                EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "1");
                // Status 0 lifts the limit and CN_3 narrows the list to women, which leaves 22.
                type(d, "CAL_KOD", "0");
                press(d, "CN_3");
                press(d, "BBUL");
                auto* list = child<ui::ListBox>(d, "EK10LST");
                ASSERT_EQ(list->list()->size(), 1);
                EXPECT_EQ(list->list()->display_text(0, 0), "22");
                EXPECT_EQ(list->list()->display_text(0, 5), "Başka");
                for (const char* caption : {"Kadro", "Nufus", "Egitim", "Sicil Özeti", "Yaz", "Istifa"}) {
                  // Each caption is set first and used up by the right click after it, so the six
                  // turns open six menus.
                  choose_in_next_menu(caption);
                  right_click_row(list, 0);
                }
                press(d, "BEXCEL");
                expect_fits_screen(d);
              });
  // Six choices leave three records, in the order of the captions, each with the number of the row
  // clicked.
  EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"qpr", 22}, {"egitek", 22}, {"sicoz", 22}}))
      << "pnk without its program right; Yaz and Istifa do nothing";
  // The sheet holds the second search, not the first: its first data row is 22. The single prompt
  // comes from BEXCEL, as "Yaz" in this menu saves nothing.
  EXPECT_EQ(saved_sheet("ek10").text(6, 1), "22");
  EXPECT_EQ(prompts.texts().size(), 1) << "only the sheet's saving: " << prompts.texts().join("|").toStdString();
}

}  // namespace
