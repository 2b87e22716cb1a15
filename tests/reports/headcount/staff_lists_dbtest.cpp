// The staff lists of the headcount reports over a small university, on both
// engines: the rows and their statement budgets, the windows with their real
// buttons, the pages read back, the diskette file and the sheet.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "frame/sonuc_export.h"
#include "platform/report/pages.h"
#include "platform/sheet/reader.h"
#include "platform/sys/settings.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reports/headcount/staff_lists.h"
#include "tests/support/file_bytes.h"
#include "tests/support/office.h"
#include "tests/support/page_texts.h"
#include "tests/support/person_records.h"
#include "tests/support/session_printer.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/source_path.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace headcount;

namespace {

// Shared ground for the database tests. SetUp stores the titles, units and code names that the row
// functions turn into words, and the helpers add staff on top. A test adds its records first and
// then calls load_lists(), since the row functions take their names from lists() rather than from
// the helpers. A title or unit added after that call may be missing from the names.
class StaffLists : public PersonRecords {
 protected:
  // The base class sets up first, because the setting and the add_ calls below need its session
  // and database.
  void SetUp() override {
    PersonRecords::SetUp();
    // The diskette folder is pointed at a temporary directory, so an export in a test lands where
    // the test can read it back and goes away with the fixture.
    ASSERT_TRUE(sys::set_setting(sys::key::export_a, dir_a.path() + "/"));
    add_title(110, "Profesör");
    add_title(250, "Memur");
    // Unit 3 also gets a sub unit, 3/1. The rows are expected to carry the main unit's name, "Tıp
    // Fakültesi", not "Dahiliye".
    add_unit(3, 0, 0, "Tıp Fakültesi", 1, 1);
    add_unit(3, 1, 0, "Dahiliye", 0, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 2, 1);
    add_unit(30, 0, 0, "Rektörlük", 3, 1);
    // Code list 9 names the sexes and list 2 the education levels. A row with CIN_KOD 1 therefore
    // reads "Bay", and one with level 3 reads "Lise".
    add_code(9, 1, "Bay");
    add_code(9, 2, "Bayan");
    add_code(2, 3, "Lise");
    add_code(2, 8, "Doktora");
    add_code(2, 9, "Diğer");
  }
  // A member of staff of cadre unit `ana` and title `unv` (duty the same), sex `cin`.
  schema::Fpkad staff(qint64 sic, int ana, int unv, int cin = 1, std::function<void(schema::Fpkad&)> change = {}) {
    // The identity record goes in first and the cadre record follows through cadre_only. The
    // change function reaches the cadre record alone, so the identity fields stay as set here. The
    // surname carries the number, which keeps names distinct and, for numbers of equal length, in
    // the same order as the numbers.
    schema::Pnk p;
    p.SIC_NUM = sic;
    p.PER_ADI = "Kişi";
    p.SOY_ADI = "NO" + QString::number(sic);
    p.CIN_KOD = cin;
    EXPECT_EQ(t->add(p), 0) << t->driver_text().toStdString();
    return cadre_only(sic, ana, unv, change);
  }
  // Adds a cadre record without touching the identity, for tests that write their own Pnk record
  // or want a person who has none. The returned copy includes whatever the change function did.
  schema::Fpkad cadre_only(qint64 sic, int ana, int unv, std::function<void(schema::Fpkad&)> change = {}) {
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    // Cadre and duty start out equal, so choosing one or the other as the basis makes no
    // difference until a test splits them through change.
    c.KAD_ANA = c.GOR_ANA = ana;
    c.KAD_UNV = c.GOR_UNV = unv;
    c.KAD_DER = 5;
    // The three tracks stand on the cadre degree, 5, so a person made with the defaults does not
    // qualify for the maho2 list. A test has to lower one of them.
    c.EME_DER = c.KAZ_DER = c.ODE_DER = 5;
    c.EME_KAD = c.KAZ_KAD = c.ODE_KAD = 2;
    c.MEM_TAR = QDate(2001, 2, 3);
    // The change runs after the defaults and before the insert, so it can override any of them and
    // the stored record matches the returned one.
    if (change) change(c);
    EXPECT_EQ(t->add(c), 0) << t->driver_text().toStdString();
    return c;
  }
  // The widest choice: titles 100 to 999, units 1 to 99, levels 1 to 9. The values are positional,
  // so they depend on the order of the fields in EgicinduChoice. The fields left out keep their
  // defaults.
  EgicinduChoice every() const { return {100, 999, 1, 99, 1, 9}; }
  // Keeps the order of the rows, so comparing the result with a list checks the sorting as well as
  // the membership.
  static std::vector<qint64> numbers_of(const auto& rows) {
    std::vector<qint64> out;
    for (const auto& r : rows) out.push_back(r.SIC_NUM);
    return out;
  }
  // Read from the state at each call, so a test gets the lists that its own load_lists() produced.
  // The pointer is borrowed from the state and must not be deleted.
  const frame::CodeLists* lists() const { return state.code_lists.get(); }
  QTemporaryDir dir_a;
};

// ---------------------------------------------------------------- egicindu

TEST_F(StaffLists, EgicinduKeepsTheLatestRowOfTheLevelRange) {
  staff(11, 3, 110);
  add_education(11, "Ankara Lisesi", "", "", QDate(1990, 6, 1), 3);
  add_education(11, "Velmora Üniversitesi", "Tıp", "Dahiliye", QDate(2000, 6, 1), 8);
  load_lists();
  struct Case {
    int level1, level2, level;
    const char* school;
  };
  // The level range is applied before the latest row is picked. With 1 to 5 the 1990 school of
  // level 3 is listed although the 2000 doctorate is newer; with 1 to 9 the doctorate wins; 4 to 7
  // holds neither level, so the person drops out.
  const Case cases[] = {{1, 5, 3, "Ankara Lisesi"}, {1, 9, 8, "Velmora Üniversitesi"}, {4, 7, 0, nullptr}};
  for (const Case& c : cases) {
    EgicinduChoice ch = every();
    ch.level1 = c.level1;
    ch.level2 = c.level2;
    const std::vector<EgcqRow> rows = egicindu_rows(t.db(), lists(), ch);
    // A null school marks the case that expects no row. It has to leave the loop here, before
    // rows[0] is read.
    if (!c.school) {
      EXPECT_TRUE(rows.empty()) << c.level1 << "-" << c.level2;
      continue;
    }
    ASSERT_EQ(rows.size(), 1u) << c.level1 << "-" << c.level2;
    EXPECT_EQ(rows[0].EGI_KOD, c.level);
    EXPECT_EQ(rows[0].OKU_ADI, c.school);
    EXPECT_EQ(rows[0].EGI, c.level == 3 ? "Lise" : "Doktora");
    EXPECT_EQ(rows[0].UNV_ADI, "Profesör");
    EXPECT_EQ(rows[0].HIZ_ADI, "Tıp Fakültesi");
    EXPECT_EQ(rows[0].CIN, "Bay");
  }
}

TEST_F(StaffLists, EgicinduPrefixesCompareExactlyOnTheKeptRow) {
  staff(11, 3, 110);
  add_education(11, "Ankara Lisesi", "Fen", "Biyoloji", QDate(1990, 6, 1), 3);
  load_lists();
  struct Case {
    const char *school, *faculty, *department;
    bool listed;
  };
  // The match is by prefix and keeps case: "Ank" finds "Ankara Lisesi" and "ank" does not. Text
  // longer than the stored value fails, as "Biyolojik" does against "Biyoloji". Blanks at the end
  // of the typed text are ignored, and the three fields must all match together.
  const Case cases[] = {{"", "", "", true},          {"Ank", "", "", true},         {"ank", "", "", false},
                        {"Ankara Lisesi Fen", "", "", false}, {"Ankara Lisesi  ", "Fe", "Biyo", true},
                        {"", "fen", "", false},      {"", "", "Biyolojik", false}};
  for (const Case& c : cases) {
    EgicinduChoice ch = every();
    ch.school = c.school;
    ch.faculty = c.faculty;
    ch.department = c.department;
    EXPECT_EQ(egicindu_rows(t.db(), lists(), ch).size(), c.listed ? 1u : 0u)
        << c.school << "|" << c.faculty << "|" << c.department;
  }
}

TEST_F(StaffLists, EgicinduSexAndBasesAndAPersonWithoutIdentity) {
  staff(11, 3, 110, 1);
  // Person 12 has cadre 3/110 but duty 5/250, the one record here on which the two bases disagree.
  staff(12, 3, 110, 2, [](schema::Fpkad& c) {
    c.GOR_ANA = 5;
    c.GOR_UNV = 250;
  });
  // Person 13 has a cadre record and no identity, so there is no sex and no name to read.
  cadre_only(13, 3, 110);
  for (qint64 sic : {11, 12, 13}) add_education(sic, "Okul", "", "", QDate(1995, 1, 1), 3);
  load_lists();
  struct Case {
    int sex, title_basis, unit_basis, fak;
    std::vector<qint64> listed;
  };
  // Basis 1 reads the cadre and 2 the duty. By duty unit, faculty 5 holds person 12 alone; by duty
  // title, 12 has 250, outside 100 to 200, and leaves 11 and 13. Sex 3 takes everybody, while 1
  // and 2 both leave out person 13, whose sex is unknown.
  const Case cases[] = {{3, 1, 1, 3, {11, 12, 13}}, {1, 1, 1, 3, {11}}, {2, 1, 1, 3, {12}},
                        {3, 1, 2, 5, {12}},         {3, 2, 1, 3, {11, 13}}};
  for (const Case& c : cases) {
    EgicinduChoice ch = every();
    ch.sex = c.sex;
    ch.title_basis = c.title_basis;
    ch.unit_basis = c.unit_basis;
    ch.fak1 = ch.fak2 = c.fak;
    // The range 100 to 200 admits title 110 and shuts out 250. With the wide range of every() the
    // title basis would not change the result.
    ch.unv1 = 100;
    ch.unv2 = 200;
    EXPECT_EQ(numbers_of(egicindu_rows(t.db(), lists(), ch)), c.listed) << c.sex << c.title_basis << c.unit_basis;
  }
  const std::vector<EgcqRow> all = egicindu_rows(t.db(), lists(), every());
  ASSERT_EQ(all.size(), 3u);
  // A missing identity does not drop the row: the sex comes back empty and the name as dashes.
  EXPECT_EQ(all[2].CIN, "");
  EXPECT_EQ(all[2].ADSOY, "---");
}

TEST_F(StaffLists, EgicinduSendsOneStatementWhateverTheRows) {
  staff(11, 3, 110);
  add_education(11, "Okul", "", "", QDate(1995, 1, 1), 3);
  load_lists();
  egicindu_rows(t.db(), lists(), every());  // the connection's first use of the statement is not the search's
  const qint64 few = statements_of(t.db(), [&] { egicindu_rows(t.db(), lists(), every()); });
  // Twenty more people in two units, with two educations apiece, so a lookup made per person, per
  // unit or per education would raise the count.
  for (qint64 sic = 20; sic < 40; ++sic) {
    staff(sic, sic % 2 ? 3 : 5, 110);
    add_education(sic, "Okul", "", "", QDate(1995, 1, 1), 3);
    add_education(sic, "Okul", "", "", QDate(1999, 1, 1), 8);
  }
  const qint64 many = statements_of(t.db(), [&] { egicindu_rows(t.db(), lists(), every()); });
  // The fixed number matters as well as the equality below: two counts could agree and still both
  // be too high.
  EXPECT_EQ(many, 1);
  EXPECT_EQ(few, many);
}

TEST_F(StaffLists, EgicinduWindowOfAUnitUserAndOfTheDepartment) {
  for (qint64 sic : {11, 12}) {
    staff(sic, sic == 11 ? 5 : 3, 110);
    add_education(sic, "Okul", "", "", QDate(1995, 1, 1), 3);
  }
  load_lists();
  // The user's unit has to be in the state before the window opens, as the window works from that
  // state.
  state.user_main_unit = 5;
  state.user_sub_unit = 0;
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { egicindu(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), ".....EĞİTİMİNİ ALMIŞ KİŞİLERİN BİLGİLERİ ( 24 - egicindu )");
    // The title bounds open on the lowest and highest titles that SetUp stored, 110 and 250.
    EXPECT_EQ(text_of(d, "UNV1"), "110");
    EXPECT_EQ(text_of(d, "UNV2"), "250");
    EXPECT_EQ(text_of(d, "EGI_KOD1"), "1");
    EXPECT_EQ(text_of(d, "EGI_KOD2"), "9");
    // The user of unit 5 asks for units 1 to 30. The search pulls both fields back to 5, so person
    // 12 of unit 3 stays out and one row is left.
    type(d, "FAK1", "1");
    type(d, "FAK2", "30");
    press(d, "BBUL");
    EXPECT_EQ(text_of(d, "FAK1"), "5");
    EXPECT_EQ(text_of(d, "FAK2"), "5");
    auto* list = child<ui::ListBox>(d, "LST");
    ASSERT_EQ(list->list()->size(), 1);
    EXPECT_EQ(list->list()->display_text(0, 0).trimmed(), "11");
    // After a search the button's own caption shows the number of rows found.
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "1");
    EXPECT_EQ(prompts.texts(), QStringList{"Sorgulama bitti.."});
    for (const char* b : {"BDOSYA", "BGOR", "BYAZ", "BDUZELT"}) EXPECT_FALSE(child<QPushButton>(d, b)->isEnabled()) << b;
    EXPECT_TRUE(child<QPushButton>(d, "BKIMGOS")->isEnabled());
    expect_fits_screen(d);
  });
  // The narrowed bounds, not the typed ones, are what remains in the shared report state once the
  // window has closed.
  EXPECT_EQ(state.report.FAK1, 5);
  EXPECT_EQ(state.report.FAK2, 5);
}

TEST_F(StaffLists, EgicinduDuzeltNeedsTheChangeRight) {
  staff(11, 3, 110);
  add_education(11, "Okul", "", "", QDate(1995, 1, 1), 3);
  load_lists();
  set_rights(7, "11 1");
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { egicindu(c); }, [&](QDialog* d) {
    press(d, "BBUL");
    // Drops the message of the finished search, so that the single prompt counted below can only
    // come from the refused change.
    prompts.clear();
    EXPECT_FALSE(opens_a_dialog([&] { press(d, "BDUZELT"); }));
    EXPECT_EQ(prompts.shown().size(), 1u);
  });
  // The same steps under other rights: the press that ended in a prompt now has to open a dialog.
  set_rights(0, {});
  with_screen([](frame::ScreenContext& c) { egicindu(c); }, [&](QDialog* d) {
    press(d, "BBUL");
    EXPECT_TRUE(opens_a_dialog([&] { press(d, "BDUZELT"); })) << "the education form on the row's fegi row";
  });
}

TEST_F(StaffLists, EgicinduPagesBreakAfterFortyAndPrintAfterThePreview) {
  // Forty-one people, one more than a page holds, so the last number, 100041, must stand alone on
  // page two.
  for (qint64 sic = 100001; sic <= 100041; ++sic) {
    staff(sic, 3, 110);
    add_education(sic, "Okul", "", "Bölüm", QDate(1995, 1, 2), 3);
  }
  load_lists();
  QTemporaryDir out;
  SessionPrinter keep;
  // The printer is redirected before the window opens, so that BYAZ writes a PDF the test can
  // count.
  keep.to_pdf(out.filePath("egitim.pdf"));
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { egicindu(c); }, [&](QDialog* d) {
    press(d, "BBUL");
    // A budget of zero statements means the pages are laid out from the rows already in the
    // window, without going back to the database.
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BDOSYA"); })) << "the pages come from the list";
    const report::Pages& pages = report::preview_page_queue();
    ASSERT_EQ(pages.count(), 2);
    const auto first = page_texts(pages, 0);
    EXPECT_TRUE(find_text(first, "T.C.  VELMORA  ÜNİVERSİTESİ"));
    EXPECT_TRUE(find_text(first, "EĞİTİM LİSTESİ"));
    EXPECT_TRUE(find_text(first, QDate::currentDate().toString("dd/MM/yyyy")));
    EXPECT_TRUE(find_text(first, "02/01/1995."));
    EXPECT_TRUE(find_text(first, "100040"));
    const auto second = page_texts(pages, 1);
    const PageText* head = find_text(second, "SICIL");
    const PageText* row = find_text(second, "100041");
    ASSERT_TRUE(head && row) << "the 41st row under the repeated heading, its number whole";
    EXPECT_GT(row->at.y(), head->at.y());
    // The row before the break must not be repeated on the next page.
    EXPECT_FALSE(find_text(second, "100040"));
    EXPECT_TRUE(opens_a_dialog([&] { press(d, "BGOR"); }));
    EXPECT_EQ(report::preview_page_queue().count(), 2) << "closing the preview keeps the pages";
    press(d, "BYAZ");
  });
  // Checked over the whole run: laying out, previewing and printing added no message to the one
  // from the search.
  EXPECT_TRUE(prompts.texts() == QStringList{"Sorgulama bitti.."}) << prompts.texts().join("|").toStdString();
  // Without poppler the pages of the PDF cannot be counted, so the test settles for the file being
  // there.
  if (have_poppler()) EXPECT_EQ(pdf_page_count(out.filePath("egitim.pdf")), 2);
  else EXPECT_TRUE(QFile::exists(out.filePath("egitim.pdf")));
}

// ---------------------------------------------------------------- egihiztr

TEST_F(StaffLists, EgihiztrShowsTheLatestFacultyAndEveryStatus) {
  staff(11, 3, 110);
  // Status 4 instead of 1: this list, unlike a list of working staff, must still show person 12.
  staff(12, 3, 110, 1, [](schema::Fpkad& c) { c.CAL_KOD = 4; });
  // Two educations for one person must give one row, with the faculty of the later date: "Tıp
  // Fakültesi" of 2000, not "Fen Fakültesi" of 1990.
  add_education(12, "Okul", "Fen Fakültesi", "", QDate(1990, 1, 1), 3);
  add_education(12, "Okul", "Tıp Fakültesi", "", QDate(2000, 1, 1), 8);
  staff(13, 5, 250);
  load_lists();
  const std::vector<EgihiztrRow> rows = egihiztr_rows(t.db(), lists(), 101, 300, 1, 4);
  ASSERT_EQ(numbers_of(rows), (std::vector<qint64>{11, 12}));
  // Person 11 has no education record, and is listed with the field empty.
  EXPECT_EQ(rows[0].OGR_DUR, "");
  EXPECT_EQ(rows[1].OGR_DUR, "Tıp Fakültesi");
  EXPECT_EQ(rows[1].TARIH, QDate(2001, 2, 3));
  EXPECT_EQ(rows[1].HIZ_ADI, "Tıp Fakültesi");
  // Ranges of a single value, title 250 and unit 5, find person 13 only if both ends count as
  // inside.
  EXPECT_EQ(numbers_of(egihiztr_rows(t.db(), lists(), 250, 250, 5, 5)), std::vector<qint64>{13}) << "bounds included";
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { egihiztr_rows(t.db(), lists(), 101, 300, 1, 32); }));
}

TEST(EgihiztrFile, MatchesItsGoldenLayout) {
  QTemporaryDir dir;
  EgihiztrRow a{11, "Şükrü Işıkçı", "Profesör", "Tıp Fakültesi", "Tıp Fakültesi", QDate(2001, 2, 3), 1};
  EgihiztrRow b{123456, "Ayşe Gül Öztürk", "Memur", "", "Hukuk Fakültesi", QDate(1999, 12, 31), 12};
  const QString line = egihiztr_line(b);
  // Positions count characters, not bytes, which matters with Turkish letters in the names. The
  // date takes 128 to 137, and the degree starts at 140 after a gap of two.
  EXPECT_EQ(line.mid(128, 10), "31/12/1999");
  EXPECT_EQ(line.mid(140), "12");
  // The degree ends the line and is not padded: one digit gives a line one character shorter than
  // two digits.
  EXPECT_EQ(egihiztr_line(a).mid(140), "1");
  const textfile::Outcome done =
      frame::export_sonuc(egihiztr_lines({a, b}), dir.filePath("out"), dir.filePath("a"), frame::replace_always);
  ASSERT_TRUE(done.ok()) << done.message().toStdString();
  const QByteArray golden = file_bytes(source_path("tests/fixtures/reports/headcount/adsoy.dat"));
  // An empty golden file would mean that the fixture was not read, and an empty export would then
  // pass the comparison.
  ASSERT_FALSE(golden.isEmpty());
  EXPECT_EQ(file_bytes(dir.filePath("out/adsoy.dat")), golden);
  EXPECT_EQ(file_bytes(dir.filePath("a/adsoy.dat")), golden);
}

TEST_F(StaffLists, EgihiztrWindowExportsPrintsAndSorts) {
  // The degree varies from 0 to 12 with the number, so it does not follow the row order: 100001
  // gets 5, 100008 gets 12 and 100009 gets 0. Forty-nine rows are one more than a printed page
  // holds.
  for (qint64 sic = 100001; sic <= 100049; ++sic)
    staff(sic, 3, 110, 1, [sic](schema::Fpkad& c) { c.KAD_DER = int(sic % 13); });
  load_lists();
  QTemporaryDir out;
  SessionPrinter keep;
  keep.to_pdf(out.filePath("liste.pdf"));
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { egihiztr(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "ÖĞR.DUR - GÖR_BİR  - TARİH - KADDER ( 29 - egihiztr )");
    EXPECT_EQ(text_of(d, "UNV1"), "101");
    EXPECT_EQ(text_of(d, "UNV2"), "300");
    EXPECT_EQ(text_of(d, "FAK1"), "1");
    EXPECT_EQ(text_of(d, "FAK2"), "32");
    press(d, "BKABUL");
    auto* list = child<ui::ListBox>(d, "KIMLST");
    ASSERT_EQ(list->list()->size(), 49);
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "49");
    // First names are all alike and the surnames end in numbers of equal length, so sorting by
    // name also puts 100001 on top.
    press(d, "BAD_SOY");
    EXPECT_EQ(list->list()->display_text(0, 0).trimmed(), "100001");
    press(d, "BSIC_NUM");
    EXPECT_EQ(list->list()->display_text(48, 0).trimmed(), "100049");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BDISK"); })) << "the file comes from the list";
    EXPECT_EQ(prompts.texts(), (QStringList{"Lütfen.. Disketi yerleştirin..", "Transfer Completed"}));
    // The export resets the head count on the window, which is why the test searches again before
    // the second export.
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "0");
    // One line break per row, so 49 breaks mean that no row was lost and no heading line was
    // added.
    EXPECT_EQ(file_bytes(dir_a.path() + "/adsoy.dat").count('\n'), 49);
    // A second export replaces the file; a diskette that cannot be written says why.
    press(d, "BKABUL");
    prompts.clear();
    press(d, "BDISK");
    EXPECT_EQ(file_bytes(dir_a.path() + "/adsoy.dat").count('\n'), 49);
    // An ordinary file takes the place of the diskette folder. Nothing can be written beneath it,
    // which forces a failure without needing special permissions.
    QFile blocker(out.filePath("kilitli"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(sys::set_setting(sys::key::export_a, out.filePath("kilitli") + "/"));
    prompts.clear();
    press(d, "BDISK");
    ASSERT_EQ(prompts.texts().size(), 2);
    // The second prompt takes the place of the completion message and has to name the target that
    // could not be written.
    EXPECT_TRUE(prompts.texts()[1].contains("kilitli") && prompts.texts()[1].contains("**")) << prompts.texts()[1].toStdString();
    EXPECT_FALSE(prompts.texts().contains("Transfer Completed"));
    EXPECT_EQ(file_bytes(output_folder() + "adsoy.dat").count('\n'), 49) << "the file stays in the output folder";
    // Printing waits for the report's close.
    press(d, "YAZDIR");
    // Checked while the window is still open: YAZDIR has been pressed, but the PDF may not exist
    // yet. The page count follows after with_screen returns.
    EXPECT_FALSE(QFile::exists(out.filePath("liste.pdf")));
  });
  if (have_poppler()) EXPECT_EQ(pdf_page_count(out.filePath("liste.pdf")), 2);
  else EXPECT_TRUE(QFile::exists(out.filePath("liste.pdf")));
}

TEST(EgihiztrPages, TheFortyNinthRowStartsPageTwoUnderTheHeading) {
  std::vector<EgihiztrRow> rows;
  for (int i = 1; i <= 49; ++i) rows.push_back({i, QStringLiteral("Kişi %1").arg(i), "Memur", "", "Birim", QDate(2000, 1, 1), 3});
  // Laid out straight from rows made in memory, without database or window. The null date will do
  // because this list prints no date.
  const report::Pages pages = person::list_print_pages(egihiztr_print_layout(), egihiztr_print_rows(rows), QDate());
  ASSERT_EQ(pages.count(), 2);
  EXPECT_TRUE(find_text(page_texts(pages, 0), "Kişi 48"));
  const auto second = page_texts(pages, 1);
  // These headings are looked for on the second page, so they prove the repetition and not just
  // the first heading.
  for (const char* head : {"ADI - SOYADI", "GÖREV ÜNVANI", "ÖĞRENİM DURUMU", "BİRİMİ", "İŞE.BAŞ.TAR", "DERECE", "T.C. "})
    EXPECT_TRUE(find_text(second, QString::fromUtf8(head))) << head;
  const PageText* row = find_text(second, "Kişi 49");
  ASSERT_TRUE(row);
  EXPECT_GT(row->at.y(), find_text(second, "DERECE")->at.y());
}

// Both printed staff lists read back page by page: the heading on every page with its
// column heads between two rules, the rows each page holds below them, the fields of a
// row on its line, and what the list does not print.
TEST(StaffListPages, ReadBackTheirHeadingsAndRows) {
  // A fixed day, so that the expected text "04/03/2026" does not depend on when the test runs.
  const QDate day(2026, 3, 4);
  std::vector<EgcqRow> educated;
  // 41 rows at 40 to a page give pages of 40 and 1.
  for (int i = 1; i <= 41; ++i)
    educated.push_back({100000 + i, "Profesör", QStringLiteral("Kişi %1").arg(i), "Tıp Fakültesi", "Bay", "Lise",
                        QDate(1995, 1, 2), "Okul", "Fakülte", "Bölüm", 3});
  std::vector<EgihiztrRow> listed;
  // 97 rows at 48 to a page give 48, 48 and 1, so there is also a full page in the middle.
  for (int i = 1; i <= 97; ++i)
    listed.push_back({500 + i, QStringLiteral("Kişi %1").arg(i), "Memur", "Fen Fakültesi", "Birim", QDate(2000, 1, 1), 3});
  // One case per list, holding its finished pages and what must be read back from them. The texts
  // in never include fields of the row that have no column, such as the faculty, and "10000",
  // which is what a number cut to five digits would leave. That check relies on find_text not
  // accepting "100001" for "10000".
  struct Case {
    const char* name;
    report::Pages pages;
    std::vector<int> rows;  // on each page
    QStringList university, heads;
    bool dated;         // the print date beside the title
    QStringList first;  // the other texts on the line of "Kişi 1"
    QStringList never;
  };
  const Case cases[] = {
      {"egicindu",
       person::list_print_pages(egicindu_print_layout(), egicindu_print_rows(educated), day),
       {40, 1},
       {"T.C.  VELMORA  ÜNİVERSİTESİ", "EĞİTİM LİSTESİ"},
       {"SICIL", "ÜNVANI", "ADI - SOYADI", "BİRİM", "CIN", "MEZ-TAR", "OKUL ADI", "BOLUM ADI"},
       true,
       {"100001", "Profesör", "Tıp Fakültesi", "Bay", "02/01/1995.", "Okul", "Bölüm"},
       {"Fakülte", "Lise", "10000"}},
      {"egihiztr",
       person::list_print_pages(egihiztr_print_layout(), egihiztr_print_rows(listed), day),
       {48, 48, 1},
       {"T.C. ", " VELMORA  ÜNİVERSİTESİ"},
       {"ADI - SOYADI", "GÖREV ÜNVANI", "ÖĞRENİM DURUMU", "BİRİMİ", "İŞE.BAŞ.TAR", "DERECE"},
       false,
       {"Memur", "Fen Fakültesi", "Birim", "01/01/2000", "3"},
       {"501"}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.pages.count(), int(c.rows.size())) << c.name;
    for (int p = 0; p < c.pages.count(); ++p) {
      const std::string where = std::string(c.name) + " page " + std::to_string(p + 1);
      const auto texts = page_texts(c.pages, p);
      // Starts below zero so that the first heading line passes at any height. Equal heights are
      // allowed too, since a heading may be printed in two pieces on one line.
      double above = -1;  // the heading's lines one under the other
      for (const QString& t : c.university) {
        const PageText* line = find_text(texts, t);
        ASSERT_TRUE(line) << where << ": " << t.toStdString();
        EXPECT_GE(line->at.y(), above) << where << ": " << t.toStdString();
        above = line->at.y();
      }
      // Tested both ways: a dated list must show the day, and the other must not.
      EXPECT_EQ(find_text(texts, "04/03/2026") != nullptr, c.dated) << where << ": the print date";
      std::vector<double> rules;
      for (const QLineF& l : page_rules(c.pages, p))
        if (l.dy() == 0) rules.push_back(l.y1());
      ASSERT_GE(rules.size(), 2u) << where;
      // The order in which the rules were drawn is not relied on. Sorted by height, the first two
      // are the ones that enclose the column heads; any further rules lie lower and are not looked
      // at.
      std::sort(rules.begin(), rules.end());
      for (const QString& h : c.heads) {
        const PageText* head = find_text(texts, h);
        ASSERT_TRUE(head) << where << ": " << h.toStdString();
        EXPECT_GT(head->at.y(), rules[0]) << where << ": " << h.toStdString();
        EXPECT_LT(head->at.y(), rules[1]) << where << ": " << h.toStdString();
      }
      int rows = 0;
      for (const PageText& t : texts)
        if (t.text.startsWith("Kişi ")) {
          ++rows;
          EXPECT_GT(t.at.y(), rules[1]) << where << ": " << t.text.toStdString();
        }
      // Rows are counted by the start of the name, "Kişi ", so a row moved to the wrong page shows
      // up here even if the total is right.
      EXPECT_EQ(rows, c.rows[size_t(p)]) << where;
      for (const QString& t : c.never) EXPECT_FALSE(find_text(texts, t)) << where << ": " << t.toStdString();
    }
    EXPECT_EQ(row_texts(page_texts(c.pages, 0), "Kişi 1"), c.first) << c.name;
    // The second page must go on with the next row: 41 for the first list and 49 for the second.
    EXPECT_TRUE(find_text(page_texts(c.pages, 1), "Kişi " + QString::number(c.rows[0] + 1))) << c.name << ": the next page goes on";
  }
}

// ---------------------------------------------------------------- maho2

TEST_F(StaffLists, Maho2ListsATrackBelowTheCadreDegree) {
  struct Case {
    qint64 sic;
    int ana, unv, eme, kaz, ode;
    bool listed;
  };
  // With cadre degree 5, one lower track is enough: 13 is listed for its 4 although the other two
  // are 6 and 7. Person 11 has all three equal to 5 and is left out. 201 and 299 are the ends of
  // the title range and count; 16 fails on title 200 and 17 on unit 30, though all their tracks
  // are lower.
  const Case cases[] = {{11, 3, 250, 5, 5, 5, false}, {12, 3, 250, 5, 4, 5, true}, {13, 3, 250, 6, 7, 4, true},
                        {14, 5, 201, 4, 5, 5, true},  {15, 5, 299, 5, 5, 3, true}, {16, 5, 200, 4, 4, 4, false},
                        {17, 30, 250, 4, 4, 4, false}};
  for (const Case& c : cases)
    staff(c.sic, c.ana, c.unv, 1, [&c](schema::Fpkad& f) {
      f.EME_DER = c.eme;
      f.KAZ_DER = c.kaz;
      f.ODE_DER = c.ode;
    });
  // These titles come after the staff but before load_lists(), which is what the names on the rows
  // depend on.
  add_title(201, "Şef");
  add_title(299, "Şoför");
  add_title(200, "Tekniker");
  load_lists();
  std::vector<qint64> expected;
  for (const Case& c : cases)
    if (c.listed) expected.push_back(c.sic);
  const std::vector<Maho2Row> rows = maho2_rows(t.db(), lists(), 1, 5, 201, 299);
  EXPECT_EQ(numbers_of(rows), expected);
  // The first row is person 12. Degree 4 and step 2 of the KAZ track are joined as "4/2", and the
  // running number starts at 1.
  EXPECT_EQ(rows[0].KAZ, "4/2");
  EXPECT_EQ(rows[0].SS, 1);
  EXPECT_EQ(rows[0].ANA_ADI, "Tıp Fakültesi");
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { maho2_rows(t.db(), lists(), 1, 99, 1, 999); }));
}

TEST_F(StaffLists, Maho2TakesRowsOutAndWritesTheRestToTheSheet) {
  // Track ODE at 4 under cadre degree 5 puts all three people on the list. The ODE date is the
  // only track date set, so the other two stay blank in the sheet.
  for (qint64 sic : {11, 12, 13})
    staff(sic, 3, 250, 1, [](schema::Fpkad& f) {
      f.ODE_DER = 4;
      f.ODE_TAR = QDate(2020, 3, 4);
    });
  load_lists();
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { maho2(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "---- BEKLEMELİ PERSONEL  ( 45 - maho2 )----");
    EXPECT_EQ(text_of(d, "UNV1"), "201");
    EXPECT_EQ(text_of(d, "UNV2"), "299");
    press(d, "BKABUL");
    auto* list = child<ui::ListBox>(d, "LST");
    ASSERT_EQ(list->list()->size(), 3);
    std::vector<qint64> viewed;
    // A replacement for the identity screen that records the number it was opened with.
    frame::register_screen("kimgos", [&](frame::ScreenContext&, qint64 sic) { viewed.push_back(sic); });
    double_click_row(list, 2);
    // The recorder refers to the local vector viewed, so it is replaced by an empty screen before
    // that vector goes out of scope.
    frame::register_screen("kimgos", [](frame::ScreenContext&, qint64) {});
    EXPECT_EQ(viewed, std::vector<qint64>{13}) << "a double click shows the row's identity";
    click_row(list, 0);
    press(d, "BSATSIL");
    ASSERT_EQ(list->list()->size(), 2);
    // Taking out person 11 moves 12 to the top and numbers the rows anew from 1.
    EXPECT_EQ(list->list()->display_text(0, 1).trimmed(), "1");
    EXPECT_EQ(list->list()->display_text(0, 2).trimmed(), "12");
    // The head count still shows what the search found, 3, not the two rows left.
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "3");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BEXCEL"); })) << "the sheet comes from the list";
    const sheet::ReadResult back = sheet::read_first_sheet(output_folder() + "maho2.xlsx");
    ASSERT_TRUE(back.ok()) << back.message.toStdString();
    const sheet::Grid& g = back.grid;
    EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
    EXPECT_EQ(g.text(2, 1), "BEKLEMELİ PERSONEL");
    const QStringList heads = {"SİCİL", "UNVAN", "AD-SOYAD", "BİRİM", "KD", "EME", "", "KAZ", "", "ODE", ""};
    for (int c = 1; c <= 11; ++c) EXPECT_EQ(g.text(3, c), heads[c - 1]) << c;
    // Sheet row 4 is the first under two title rows and the heads. It belongs to person 12, since
    // the removed 11 must not reach the sheet.
    const QStringList first = {"12",  "Memur", frame::person_full_name("Kişi", "NO12"), "Tıp Fakültesi", "5", "5/2", "",
                               "5/2", "",      "4/2", "04/03/2020"};
    for (int c = 1; c <= 11; ++c) EXPECT_EQ(g.text(4, c), first[c - 1]) << c;
    // The staff number is stored as a number, not merely as text that looks like one.
    EXPECT_EQ(g.number(4, 1), 12);
    EXPECT_EQ(g.text(5, 1), "13");
    // Two titles, one row of heads and the two remaining people: nothing is written below.
    EXPECT_EQ(g.row_count(), 5);
  });
}

// The waiting staff's sheet as it is laid out, for an empty list and for two rows:
// bold title rows of 17,75, the rules down the columns over the rows written, the page.
TEST(Maho2Sheet, KeepsItsRangesAndPage) {
  Maho2Row a;
  a.SS = 1;
  a.SIC_NUM = 12;
  a.UNV_ADI = "Memur";
  a.KAD_DER = 5;
  a.EME = "5/2";
  a.ODE_TAR = QDate(2020, 3, 4);
  Maho2Row b = a;
  b.SS = 2;
  b.SIC_NUM = 13;
  struct Case {
    const char* what;
    std::vector<Maho2Row> rows;
    const char* ruled;  // the columns' left rules end on the last row written
    const char* right_rule;
  };
  // The heads are on row 3, so the column rules end on row 3 + n: at F3 for the empty list and F5
  // for two rows.
  const Case cases[] = {{"empty", {}, "A3:F3", "K3"}, {"two rows", {a, b}, "A3:F5", "K3:K5"}};
  for (const Case& c : cases) {
    const BuiltSheet s = written_and_read(maho2_sheet(c.rows));
    const sheet::Worksheet& ws = s.book.sheet();
    const int n = int(c.rows.size());
    // The font range reaches one row below the data and two columns past K: A1:M4 for the empty
    // list, A1:M6 for two rows. These range strings are kept in named variables because the checks
    // below take pointers into them.
    const std::string all = "A1:M" + std::to_string(n + 4);
    const std::string rules_h = "H3:H" + std::to_string(n + 3), rules_j = "J3:J" + std::to_string(n + 3);
    // The row right under the last one written, A4:K4 when empty and A6:K6 with two rows, which
    // must stay bare.
    const std::string after = "A" + std::to_string(n + 4) + ":K" + std::to_string(n + 4);
    expect_laid_out(s,
                    {{Laid::holds, "A1", 0, "T.C. VELMORA ÜNİVERSİTESİ"}, {Laid::holds, "A2", 0, "BEKLEMELİ PERSONEL"},
                     {Laid::holds, "A3", 0, "SİCİL"}, {Laid::holds, "B3", 0, "UNVAN"}, {Laid::holds, "C3", 0, "AD-SOYAD"},
                     {Laid::holds, "D3", 0, "BİRİM"}, {Laid::holds, "E3", 0, "KD"}, {Laid::holds, "F3", 0, "EME"},
                     {Laid::holds, "G3", 0, ""}, {Laid::holds, "H3", 0, "KAZ"}, {Laid::holds, "I3", 0, ""},
                     {Laid::holds, "J3", 0, "ODE"}, {Laid::holds, "K3", 0, ""}, {Laid::bare, after.c_str()}},
                    c.what);
    // The ranges inside are written for exactly two rows, 4 and 5. The empty list has no data rows
    // to check.
    if (n > 0)
      expect_laid_out(s,
                      {{Laid::text_format, "F4:F5"}, {Laid::text_format, "H4:H5"}, {Laid::text_format, "J4:J5"}, {Laid::right, "G4:G5"},
                       {Laid::right, "I4:I5"}, {Laid::right, "K4:K5"}, {Laid::hairline_bottom, "A4:K5"},
                       {Laid::holds, "B4", 0, "Memur"}, {Laid::holds, "E4", 0, "5"}, {Laid::holds, "F4", 0, "5/2"},
                       {Laid::holds, "K4", 0, "04/03/2020"}, {Laid::holds, "A5", 0, "13"}},
                      c.what);
    expect_page(s, {true, 0, 0, 90, 0, false, false, "BEKLEMELİ PERSONEL"}, c.what);
    expect_laid_out(s,
                    {{Laid::merge, "A1:K1"}, {Laid::merge, "A2:K2"}, {Laid::bold, "A1:K3"},
                     {Laid::height, "A1:A3", 17.75}, {Laid::centre, "A1:A2"}, {Laid::bottom_edge, "A2:K3"},
                     {Laid::left_edge, c.ruled}, {Laid::left_edge, rules_h.c_str()}, {Laid::left_edge, rules_j.c_str()},
                     {Laid::right_edge, c.right_rule}, {Laid::font, all.c_str(), 0, "Tahoma"}, {Laid::size, all.c_str(), 7},
                     {Laid::width, "A1", 5}, {Laid::width, "B1", 12}, {Laid::width, "C1:D1", 18}, {Laid::width, "E1:F1", 3},
                     {Laid::width, "G1", 7}, {Laid::width, "H1", 3}, {Laid::width, "I1", 7}, {Laid::width, "J1", 3},
                     {Laid::width, "K1", 7}},
                    c.what);
    EXPECT_FALSE(has_edge(ws, n + 4, 1, left)) << c.what << ": no rule under the last row";
    // Column 7 is G, which holds the date belonging to F. The left rules stop at F and resume at
    // H, so the pair reads as one column.
    EXPECT_FALSE(has_edge(ws, 3, 7, left)) << c.what << ": G has no rule of its own";
    EXPECT_EQ(ws.page().orientation, sheet::Orientation::Landscape) << c.what;
    EXPECT_EQ(ws.page().left_margin.value_or(-1), 90) << c.what;
    EXPECT_EQ(ws.page().top_margin.value_or(-1), 0) << c.what;
    EXPECT_FALSE(ws.page().center_horizontally || ws.page().center_vertically) << c.what;
    EXPECT_FALSE(ws.gridlines()) << c.what;
    EXPECT_EQ(s.grid.text(3, 10), "ODE") << c.what;
    // Row r of the list lies on sheet row r + 4, below the titles and the heads.
    for (int r = 0; r < n; ++r) {
      EXPECT_EQ(s.grid.number(r + 4, 1), double(c.rows[size_t(r)].SIC_NUM)) << c.what;
      EXPECT_EQ(s.grid.text(r + 4, 6), "5/2") << c.what << ": a text, not a date";
      EXPECT_EQ(s.grid.text(r + 4, 11), "04/03/2020") << c.what;
      EXPECT_EQ(ws.style_at(r + 4, 11).h_align, sheet::HAlign::Right) << c.what;
    }
  }
}

TEST_F(StaffLists, Maho2SatirSilWithoutASelectionDoesNothing) {
  staff(11, 3, 250, 1, [](schema::Fpkad& f) { f.ODE_DER = 4; });
  load_lists();
  with_screen([](frame::ScreenContext& c) { maho2(c); }, [&](QDialog* d) {
    // Pressed once before any search, when the list is still empty, and again below with one row
    // but neither a selection nor a current row. Neither press may remove anything.
    press(d, "BSATSIL");
    press(d, "BKABUL");
    auto* list = child<ui::ListBox>(d, "LST");
    list->selectionModel()->clear();
    list->setCurrentIndex({});
    press(d, "BSATSIL");
    EXPECT_EQ(list->list()->size(), 1);
  });
}

// ---------------------------------------------------------------- dogyer

TEST_F(StaffLists, DogyerFindsThePlaceAsStoredAndNamesTheLeaversUnit) {
  // Adds the identity only, so that each person below can get a working record, a leaver's record
  // or neither. A failed ASSERT in here leaves the lambda, not the test.
  auto person = [&](qint64 sic, const char* place, int cin) {
    schema::Pnk p;
    p.SIC_NUM = sic;
    p.PER_ADI = "Ad";
    p.SOY_ADI = "SOYAD" + QString::number(sic);
    p.DOG_YER = QString::fromUtf8(place);
    p.CIN_KOD = cin;
    p.DOG_TAR = QDate(1980, 5, 6);
    p.BAB_ADI = "Baba";
    p.NUF_IL = "Konya";
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  };
  person(11, "Ankara", 1);
  cadre_only(11, 3, 110);
  // Differs from person 11 only in the small first letter, which is enough to keep it out of a
  // search for "Ank".
  person(12, "ankara", 1);
  cadre_only(12, 3, 110);
  person(13, "Ankara", 2);
  add_cadre(13, 5, 5, 250, false);  // a leaver, of unit 5
  person(14, "Ankara", 1);           // neither record: title and unit 0
  load_lists();
  struct Case {
    const char* place;
    bool working;
    int sex;
    int fak1, fak2, unv1, unv2;
    std::vector<qint64> listed;
  };
  // Without the working filter, the leaver 13 joins 11 and is found under unit 5, the unit of the
  // leaver's own record. Person 14 has unit and title 0, so it appears only in the case whose
  // lower bounds are 0; there the empty place also lets in "ankara". "Ankaraa" is longer than any
  // stored place and finds nobody.
  const Case cases[] = {{"Ank", true, 3, 1, 99, 1, 999, {11}},       {"Ank", false, 3, 1, 99, 1, 999, {11, 13}},
                        {"", false, 3, 0, 99, 0, 999, {11, 12, 13, 14}}, {"Ank", false, 2, 1, 99, 1, 999, {13}},
                        {"Ankaraa", false, 3, 1, 99, 1, 999, {}},    {"Ank", false, 3, 5, 5, 1, 999, {13}}};
  for (const Case& c : cases) {
    DogyerChoice ch;
    ch.birthplace = c.place;
    ch.working_only = c.working;
    ch.sex = c.sex;
    ch.fak1 = c.fak1;
    ch.fak2 = c.fak2;
    ch.unv1 = c.unv1;
    ch.unv2 = c.unv2;
    EXPECT_EQ(numbers_of(dogyer_rows(t.db(), lists(), ch)), c.listed) << c.place << c.working << c.sex << c.fak1;
  }
  // A fresh choice, with sex and dates left at their defaults. It finds persons 11 and 13, the
  // working one first.
  DogyerChoice ch;
  ch.birthplace = "Ank";
  ch.working_only = false;
  ch.fak1 = 1;
  ch.fak2 = 99;
  ch.unv1 = 1;
  ch.unv2 = 999;
  const std::vector<NqRow> rows = dogyer_rows(t.db(), lists(), ch);
  ASSERT_EQ(rows.size(), 2u);
  // The mark column holds a blank for working staff and a star for a leaver.
  EXPECT_EQ(rows[0].ST, " ");
  EXPECT_EQ(rows[1].ST, "*");
  EXPECT_EQ(rows[1].HIZ_ADI, "Hukuk Fakültesi");
  EXPECT_EQ(rows[1].UNV_ADI, "Memur");
  EXPECT_EQ(rows[1].CIN, "Bayan");
  EXPECT_EQ(rows[1].DOG_TAR, QDate(1980, 5, 6));
  EXPECT_EQ(rows[1].NUF_IL, "Konya");
  // Birth dates when asked.
  ch.dates = true;
  // One day after the birth date of 6 May 1980 excludes both people. Setting the start to that
  // very day below brings them back, so the lower end is included.
  ch.tr1 = QDate(1980, 5, 7);
  ch.tr2 = QDate(2000, 1, 1);
  EXPECT_TRUE(dogyer_rows(t.db(), lists(), ch).empty());
  ch.tr1 = QDate(1980, 5, 6);
  EXPECT_EQ(dogyer_rows(t.db(), lists(), ch).size(), 2u);
  EXPECT_TRUE(sends_at_most(t.db(), 1, [&] { dogyer_rows(t.db(), lists(), ch); }));
}

TEST_F(StaffLists, DogyerWindowOfAUnitUserAndItsPages) {
  for (qint64 sic = 100001; sic <= 100041; ++sic) {
    schema::Pnk p;
    p.SIC_NUM = sic;
    p.PER_ADI = "Ad";
    p.SOY_ADI = "SOYAD";
    p.DOG_YER = "Ankara";
    ASSERT_EQ(t->add(p), 0);
    // Forty people in unit 5 and the last, 100041, in unit 3. The first window must therefore
    // count 41 and the unit user's window 40.
    cadre_only(sic, sic == 100041 ? 3 : 5, 110);
  }
  load_lists();
  with_screen([](frame::ScreenContext& c) { dogyer(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "  PERSONEL DOĞUM YERLERİ ( 22 - DOGYER )");
    EXPECT_TRUE(child<QCheckBox>(d, "CAL")->isChecked());
    // The unit bounds open on the lowest and highest main units that SetUp stored, 3 and 30.
    EXPECT_EQ(text_of(d, "FAK1"), "3");
    EXPECT_EQ(text_of(d, "FAK2"), "30");
    type(d, "DOG_YER", "Ank");
    press(d, "BBUL");
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "41");
    press(d, "BDOSYA");
    const report::Pages& pages = report::preview_page_queue();
    // Again 41 rows at 40 to a page, so 100041 stands alone on the second one.
    ASSERT_EQ(pages.count(), 2);
    const auto second = page_texts(pages, 1);
    EXPECT_TRUE(find_text(second, "AD - SOYAD LİSTESİ"));
    EXPECT_TRUE(find_text(second, "DOĞUM TARİHİ"));
    EXPECT_TRUE(find_text(second, "100041"));
    EXPECT_FALSE(find_text(second, "100040"));
    expect_fits_screen(d);
  });
  // Changed between the two windows, so the second one opens for a user bound to unit 5 and
  // narrows the typed 1 to 30 to that unit.
  state.user_main_unit = 5;
  state.user_sub_unit = 0;
  with_screen([](frame::ScreenContext& c) { dogyer(c); }, [&](QDialog* d) {
    type(d, "FAK1", "1");
    type(d, "FAK2", "30");
    press(d, "BBUL");
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "40");
    EXPECT_EQ(text_of(d, "FAK1"), "5");
    EXPECT_EQ(text_of(d, "FAK2"), "5");
    for (const char* b : {"BDOSYA", "BGOR", "BYAZ"}) EXPECT_FALSE(child<QPushButton>(d, b)->isEnabled()) << b;
  });
  // Only the users of 99/2 lay out and print the lists.
  const std::pair<int, int> users[] = {{1, 0}, {99, 1}, {99, 2}};
  for (const auto& [main_unit, sub_unit] : users) {
    state.user_main_unit = main_unit;
    state.user_sub_unit = sub_unit;
    // Both windows follow the same rule. No search is run here, so the buttons depend on the user
    // and not on there being rows to print.
    for (void (*open)(frame::ScreenContext&) : {&dogyer, &egicindu})
      with_screen([open](frame::ScreenContext& c) { open(c); }, [&](QDialog* d) {
        for (const char* b : {"BDOSYA", "BGOR", "BYAZ"})
          EXPECT_EQ(child<QPushButton>(d, b)->isEnabled(), main_unit == 99 && sub_unit == 2) << b << main_unit << sub_unit;
      });
  }
}

}  // namespace
