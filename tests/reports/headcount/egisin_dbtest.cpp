/*
 * Runs the list of staff by education class against a test database, then its workbook and its
 * window. The fixture inserts people, studies and duties; egisin_rows turns the chosen units and a
 * class into rows, unit by unit, and egisin_workbook lays those rows out. For each unit the list
 * holds its staff, a separator row with number 0, and then those who hold a running duty there.
 * The row tests come first, and the sheet and window tests rest on the same people, so a change to
 * the fixture shifts the expected numbers in all of them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QHeaderView>
#include <QPlainTextEdit>

#include "platform/ui/list_box.h"
#include "reports/headcount/egisin.h"
#include "tests/support/education_staff.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"

using namespace testing_support;

namespace {

// The people are picked so that each rule has someone who meets it and someone who fails it:
// another campus, a duty that is over, a missing cadre row, a missing health row. run and numbers
// keep the tests down to units, class and expected order.
class Egisin : public EducationStaff {
 protected:
  void SetUp() override {
    EducationStaff::SetUp();
    add_unit(5, 0, 0, "Fakülte", 1, 1);
    add_unit(6, 0, 0, "Hastane", 2, 1);
    add_title(201, "Şef");
    add_title(243, "Hemşire", "SH");
    add_title(205, "Müdür");
    add_title(210, "Şube Müdürü");
    add_code(98, 1, "1  GİH");
    add_code(98, 2, "SH Sağlık");
    // Duty periods are laid around the current date because run asks about that same day; fixed
    // dates would sooner or later fall out of range.
    const QDate today = QDate::currentDate();
    // Two class 1 rows and a later SH row: class 1 must yield level 14 and not the newer 15, and
    // the same person must turn up under SH too.
    servant(30, 201, 1,
            {{8, QDate(2000, 6, 1), "Tarih", "1"}, {14, QDate(2005, 6, 1), "İşletme", "1"}, {15, QDate(2010, 6, 1), "Tıp", "SH"}});
    servant(31, 243, 2, {{8, QDate(2001, 6, 1), "Hemşirelik", "SH"}});
    servant(32, 201, 1, {{4, QDate(1990, 6, 1), "Lise", ""}});
    servant(33, 201, 1, {{8, QDate(1999, 6, 1), "Başka", "1"}}, 1, 5, 5, 2);  // the second campus
    servant(34, 243, 1, {{8, QDate(2002, 6, 1), "Ebelik", "SH"}}, 1, 6, 6);
    // Duty holders of unit 5: a member of staff, a leaver, one with no cadre row at all.
    servant(40, 201, 1, {{8, QDate(1998, 6, 1), "Hukuk", "1"}, {15, QDate(2003, 6, 1), "Sağlık Yön.", "SH"}}, 1, 6, 6);
    // Two duties of 40 in unit 5 run today, with titles 210 and 205, so the row has to choose
    // between them.
    duty(40, 5, 210, today.addYears(-1), today.addYears(1));
    duty(40, 5, 205, today.addDays(-10), today.addDays(10));
    duty(40, 6, 210, today.addYears(-3), today.addYears(-2));  // over
    add_person(41, "41414141410", "Eda", "Ak");
    add_cadre(41, 6, 6, 201, false);
    studied(41, {{8, QDate(1990, 6, 1), "Kamu", "1"}, {12, QDate(1995, 6, 1), "Halk Sağlığı", "SH"}});
    duty(41, 5, 210, today.addYears(-1), today.addYears(1));
    // Person 42 gets studies and a duty but no identity or cadre, which shows what the row falls
    // back to.
    studied(42, {{8, QDate(1990, 6, 1), "Fizik", "1"}, {8, QDate(1991, 6, 1), "Kimya", "SH"}});
    duty(42, 5, 210, today.addYears(-1), today.addYears(1));
    servant(43, 201, 1, {{8, QDate(1990, 6, 1), "Matematik", "1"}});  // no health row: not a duty holder here
    duty(43, 5, 210, today.addYears(-1), today.addYears(1));
    // Stays after the inserts, since the tests read state.code_lists and expect the units and
    // titles added above.
    load_lists();
  }
  headcount::EgisinList run(const std::vector<int>& units, const QString& cls) {
    return headcount::egisin_rows(t.db(), state.code_lists.get(), units, cls, QDate::currentDate());
  }
  // A separator appears in the result as 0, so the expected vectors also show where each unit's
  // staff end.
  static std::vector<qint64> numbers(const headcount::EgisinList& l) {
    std::vector<qint64> out;
    for (const auto& r : l.rows) out.push_back(r.SIC_NUM);
    return out;
  }
  ui::ScriptedPrompts prompts;
};

TEST_F(Egisin, StaffThenDutyHoldersOfEachMarkedUnit) {
  // With no unit marked the answer must be empty without a single statement being sent.
  EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { EXPECT_TRUE(run({}, "1").rows.empty()) << "no unit marked"; }));
  headcount::EgisinList l;
  EXPECT_TRUE(sends_at_most(t.db(), 3, 6, [&] { l = run({5, 6}, "1"); }));
  ASSERT_EQ(l.code, 0);
  // Unit 5 gives staff 30 and 43, the separator, then holders 40, 41 and 42; unit 6 gives staff 40
  // and a separator with no one after it. 31 and 34 have only SH rows, 32 has an empty class, and
  // 43 is missing among the holders for want of a health row.
  EXPECT_EQ(numbers(l), (std::vector<qint64>{30, 43, 0, 40, 41, 42, 40, 0})) << "40 is staff of unit 6, its duty there over";
  EXPECT_EQ(numbers(run({5, 6}, "SH")), (std::vector<qint64>{30, 31, 0, 40, 41, 42, 34, 40, 0}));
  // The separator is written even when no duty holder follows: 40, 41 and 42 have no study row
  // with an empty class.
  EXPECT_EQ(numbers(run({5}, "   ")), (std::vector<qint64>{32, 0})) << "no class: empty classes match";

  const headcount::EgisinRow& staff = l.rows[0];
  EXPECT_EQ(staff.EGI_KOD, 14) << "the latest of the matching rows, once";
  EXPECT_EQ(staff.BIT_TAR, QDate(2005, 6, 1));
  EXPECT_EQ(staff.BOL_ADI, "İşletme");
  EXPECT_EQ(staff.BRNS, "İşletme");
  EXPECT_EQ(staff.SNF, "Genel_İdari_Hizmetleri_Sınıfı");
  EXPECT_EQ(staff.KTGR, "Diğer_Sağlık_Personeli");
  EXPECT_EQ(staff.DRM, "Aktif Çalışıyor");
  EXPECT_EQ(staff.UNV_ADI, "Şef");
  EXPECT_EQ(staff.AKD, "Şef");
  EXPECT_EQ(staff.HIZ_ANA, "Fakülte");
  EXPECT_EQ(staff.HIZ_ALT, "Fakülte") << "sub-unit 0 reads the main unit's row, as the lookup does";
  EXPECT_EQ(staff.KAD_DER, 3);
  EXPECT_EQ(staff.MEM_TAR, QDate(2001, 2, 3));
  // Index 6 is 40 again, this time as staff of unit 6. The duties running in unit 5 must not show
  // on that row.
  for (int i : {0, 1, 6}) {
    EXPECT_EQ(l.rows[size_t(i)].IDRK, 0) << i << ": staff rows carry no duty title";
    EXPECT_TRUE(l.rows[size_t(i)].IDR_UNV.isEmpty()) << i;
  }
  // Index 3 is 40 as duty holder of unit 5. The study shown is the class 1 row, yet the class
  // wording is the health one, and HIZ_ANA is the holder's own unit 6, not the unit of the duty.
  const headcount::EgisinRow& holder = l.rows[3];
  EXPECT_EQ(holder.IDRK, 205) << "the lowest title of the duties running today";
  EXPECT_EQ(holder.IDR_UNV, "Müdür");
  EXPECT_EQ(holder.SNF, "Sağlık_Hizmetleri_Sınıfı");
  EXPECT_EQ(holder.BOL_ADI, "Hukuk") << "the row of the chosen class";
  EXPECT_EQ(holder.HIZ_ANA, "Hastane");
  const headcount::EgisinRow& leaver = l.rows[4];
  EXPECT_EQ(leaver.PER_ADI, "Eda");
  EXPECT_EQ(leaver.AKD, "Şef") << "from the leavers' table";
  EXPECT_EQ(leaver.HIZ_ANA, "Hastane");
  // With no identity or cadre row the holder is still listed, with placeholder texts and zero
  // instead of being dropped.
  const headcount::EgisinRow& nobody = l.rows[5];
  EXPECT_EQ(nobody.PER_ADI, "?");
  EXPECT_EQ(nobody.KAD_DER, 0);
  EXPECT_EQ(nobody.AKD, "---");
  EXPECT_TRUE(nobody.HIZ_ANA.isEmpty());
  EXPECT_TRUE(l.statement.contains(":snf = SH")) << l.statement.toStdString();

  struct Wording {
    const char* cls;
    const char* text;
  };
  // Codes 1, 3 and 7 have wordings of their own; the other values tried here, the empty one
  // included, give the health wording. Only the first element names its type, and the braces after
  // it take theirs from it.
  for (const Wording& w : {Wording{"1", "Genel_İdari_Hizmetleri_Sınıfı"}, {"2", "Sağlık_Hizmetleri_Sınıfı"},
                           {"3", "Teknik_Hizmetleri_Sınıfı"}, {"7", "Yardımcı_Hizmetleri_Sınıfı"},
                           {"SH", "Sağlık_Hizmetleri_Sınıfı"}, {"GİH", "Sağlık_Hizmetleri_Sınıfı"}, {"", "Sağlık_Hizmetleri_Sınıfı"}})
    EXPECT_EQ(headcount::class_wording(w.cls), w.text) << w.cls;
}

TEST_F(Egisin, Sheet) {
  // Six rows fill sheet rows 4 to 9: 30, 43, the separator in row 6, then 40, 41 and 42.
  const headcount::EgisinList l = run({5}, "1");
  const BuiltSheet s = written_and_read(headcount::egisin_workbook(l.rows));
  const sheet::Worksheet& ws = s.book.sheet();
  EXPECT_EQ(s.book.caption(), "PERSONEL EĞİTİM LİSTESİ");
  EXPECT_EQ(s.grid.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(s.grid.text(2, 1), "PERSONEL EĞİTİM LİSTESİ");
  // The space at the end of "KADRO BÖLÜM " is part of the heading, and the comparison is exact.
  const QStringList heads = {"SİCİL", "TC NUM", "AD", "SOYAD", "SINIF", "KATEGORİ", "BRANŞ", "AKADEMİK UNVAN",
                             "İDARİ UNVAN", "DURUM", "GÖREV UNVAN", "KD", "KADRO BİRİM", "KADRO BÖLÜM ", "KADRO ABD",
                             "EGİ_KOD", "MEZ.TAR", "OKU ADI", "FAK ADI", "BOL ADI", "MEM TAR", "UNİ TAR"};
  const QStringList staff = {"30", "10000000030", "ad30", "SOY30", "Genel_İdari_Hizmetleri_Sınıfı", "Diğer_Sağlık_Personeli",
                             "İşletme", "Şef", "", "Aktif Çalışıyor", "Şef", "3", "Fakülte", "Fakülte", "Fakülte", "14", "01/06/2005",
                             "Okul14", "", "İşletme", "03/02/2001", ""};
  for (int c = 0; c < 22; ++c) {
    EXPECT_EQ(s.grid.text(3, c + 1), heads[c]) << c;
    EXPECT_EQ(s.grid.text(4, c + 1), staff[c]) << c;
    EXPECT_EQ(s.grid.text(6, c + 1), "") << c << ": the separator row";
  }
  // The duty title column is empty for staff in row 4 and filled for the holder 40 in row 7.
  EXPECT_EQ(s.grid.text(7, 9), "Müdür");
  EXPECT_TRUE(merged(ws, "A1:J1") && merged(ws, "A2:J2"));
  EXPECT_EQ(ws.style_at(4, 17).h_align, sheet::HAlign::Right);
  EXPECT_EQ(ws.style_at(4, 22).h_align, sheet::HAlign::Right);
  const int last = 3 + int(l.rows.size());
  EXPECT_TRUE(has_edge(ws, 3, 1, left) && has_edge(ws, 4, 10, right) && has_edge(ws, last, 10, bottom));
  EXPECT_FALSE(has_edge(ws, 4, 11, left) && has_edge(ws, 4, 12, left)) << "edges on A to J only";
  EXPECT_EQ(ws.style_at(4, 1).font_size, 7);
  EXPECT_TRUE(ws.style_at(1, 1).bold);
}

// The sheet read back from its file: the staff of unit 5, the separator and its three duty holders.
TEST_F(Egisin, SheetReadsBackItsRanges) {
  const headcount::EgisinList l = run({5}, "1");
  // The ranges below count on data ending at row 3 + 6 = 9, so another row count stops the test
  // here.
  ASSERT_EQ(l.rows.size(), 6u);
  const BuiltSheet b = written_and_read(headcount::egisin_workbook(l.rows));
  expect_laid_out(
      b,
      {{Laid::font, "A1:V9", 0, "Tahoma"}, {Laid::size, "A3:V9", 7}, {Laid::size, "A1:J2", 8}, {Laid::bold, "A1:J2"},
       {Laid::width, "A1", 5}, {Laid::width, "B1", 8}, {Laid::width, "C1:E1", 14}, {Laid::width, "F1:H1", 15},
       {Laid::width, "I1", 17}, {Laid::width, "J1", 13}, {Laid::height, "A1:A3", 14},
       {Laid::merge, "A1:J1"}, {Laid::merge, "A2:J2"}, {Laid::centre, "A1:A2"}, {Laid::bottom_edge, "A2:J3"},
       {Laid::left_edge, "A3:J9"}, {Laid::right_edge, "J3:J9"}, {Laid::bottom_edge, "A9:J9"}, {Laid::bare, "K3:V9"},
       {Laid::bare, "A10:J10"}, {Laid::right, "Q4:Q9"}, {Laid::right, "U4:V9"},
       {Laid::holds, "A1", 0, "T.C. VELMORA ÜNİVERSİTESİ"}, {Laid::holds, "A2", 0, "PERSONEL EĞİTİM LİSTESİ"},
       {Laid::holds, "A3", 0, "SİCİL"}, {Laid::holds, "E3", 0, "SINIF"}, {Laid::holds, "J3", 0, "DURUM"},
       {Laid::holds, "K3", 0, "GÖREV UNVAN"}, {Laid::holds, "N3", 0, "KADRO BÖLÜM "}, {Laid::holds, "V3", 0, "UNİ TAR"},
       {Laid::holds, "A4", 0, "30"}, {Laid::holds, "Q4", 0, "01/06/2005"}, {Laid::holds, "U4", 0, "03/02/2001"},
       {Laid::holds, "A5", 0, "43"}, {Laid::holds, "A6:V6", 0, ""}, {Laid::holds, "A7", 0, "40"},
       {Laid::holds, "I7", 0, "Müdür"}, {Laid::holds, "E7", 0, "Sağlık_Hizmetleri_Sınıfı"}, {Laid::holds, "A10", 0, ""}},
      "egisin");
  expect_page(b, {false, 0, 0, 0, 0, false, false, "PERSONEL EĞİTİM LİSTESİ"}, "egisin");
}

TEST_F(Egisin, Window) {
  std::vector<std::pair<QString, qint64>> opened;
  // A recorder stands in for the qpr screen, so the test sees which number the window passes on.
  frame::register_screen("qpr", [&opened](frame::ScreenContext&, qint64 n) { opened.push_back({"qpr", n}); });
  mark_only({6});
  with_screen([](frame::ScreenContext& c) { headcount::egisin(c); },
              [&](QDialog* d) {
                EXPECT_EQ(d->windowTitle(), "   EĞİTİM - SINIF ( 251 - egisin ) ");
                press(d, "OPTXX_1");
                press(d, "BBUL");
                auto* list = child<ui::ListBox>(d, "LST");
                EXPECT_EQ(list->list()->size(), 0) << "every mark cleared";
                press(d, "OPTXX_2");
                // Eight rows are what class 1 gives for units 5 and 6 together, two of them
                // separators; class SH would give nine.
                pick_index(d, "SINIF", 1);
                press(d, "BBUL");
                EXPECT_EQ(list->list()->size(), 8);
                EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "8");
                EXPECT_TRUE(child<QPlainTextEdit>(d, "STRF")->toPlainText().contains("fidgor"));
                const QString first = list->list()->display_text(0, 0);
                click_header(list->header(), 15);
                EXPECT_EQ(list->list()->display_text(0, 0), first) << "\"BÖLÜM ADI\" and after do not sort";
                // Sorting by number brings both separators to the top and 43 to the end, and the
                // row click and the saved sheet below rely on that.
                click_header(list->header(), 0);
                EXPECT_EQ(list->list()->display_text(list->list()->size() - 1, 0), "43");
                click_row(list, list->list()->size() - 1);
                press(d, "BQPR");
                // The choice is set before the right click that opens the menu.
                choose_in_next_menu("Yaz");
                right_click_row(list, 0);
                expect_fits_screen(d);
              });
  EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"qpr", 43}}));
  const sheet::Grid g = saved_sheet("egisin");
  // Heading row 3 plus eight list rows makes row 11 the last one.
  EXPECT_EQ(g.text(3, 1), "SİCİL");
  EXPECT_EQ(g.text(11, 1), "43") << "the sheet as the list is sorted";
  EXPECT_EQ(state.code_lists->main_unit_flag_queue.number(0, "FLG"), 1) << "the marks outlast the window";
  EXPECT_EQ(prompts.texts().size(), 1) << "only the sheet's saving: " << prompts.texts().join("|").toStdString();
}

}  // namespace
