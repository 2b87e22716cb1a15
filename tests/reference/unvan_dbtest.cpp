/*
 * Drives the title register from its screen down to the stored rows, then its spreadsheet export
 * and import. Each test starts from four seeded titles in a database of its own. Screen tests
 * queue a function that presses buttons while the dialog is open, and look at the database and the
 * collected prompts after it has closed. Import tests write small workbooks, or take .xls
 * fixtures, and check the message together with the stored rows, because an import either writes
 * its whole sheet or nothing. Handlers, scripted answers and file choices must be in place before
 * the press that needs them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>

#include <QComboBox>
#include <QFileDialog>
#include <QRadioButton>
#include <QTemporaryDir>

#include "platform/ui/output.h"
#include "platform/ui/prompt.h"
#include "frame/code_lists.h"
#include "reference/unvan.h"
#include "tests/fixtures/reference/support.h"
#include "tests/support/hostile_workbooks.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using reference_tests::fixture;
using reference_tests::rights_with;

namespace {

// Builds a title whose remaining fields follow from the arguments. Codes below 200 get class "AH",
// others "GİH", and UNV_ADI2 is the first word of the name: 250 "Şube Müdürü" becomes "GİH" with
// "Şube". The list and sheet checks rely on these derived values.
schema::Funv title(qint64 code, const QString& name, qint64 st, qint64 gen = 0, qint64 xyz = 0, qint64 sen = 0) {
  schema::Funv t;
  t.UNV_KOD = code;
  t.UNV_ADI = name;
  t.SIN_ADI = code < 200 ? "AH" : "GİH";
  t.ST = st;
  t.GEN_KOD = gen;
  t.XYZ_KOD = xyz;
  t.SEN = sen;
  t.UNV_ADI2 = name.section(QLatin1Char(' '), 0, 0);
  return t;
}

// A workbook of the given rows (from row 1; an empty value leaves the cell empty).
void write_sheet(const QString& path, const std::vector<std::vector<sheet::CellValue>>& rows) {
  sheet::Workbook wb;
  // Vector indexes start at 0 and sheet cells at 1. An empty inner vector writes no cell but still
  // uses up its row number, so the entry after it lands one row further down.
  for (int r = 0; r < int(rows.size()); ++r)
    for (int c = 0; c < int(rows[size_t(r)].size()); ++c)
      if (!rows[size_t(r)][size_t(c)].is_empty()) wb.sheet().set(r + 1, c + 1, rows[size_t(r)][size_t(c)]);
  // write_xlsx returns an error text; an empty one means the file was written.
  ASSERT_EQ(wb.write_xlsx(path), "");
}

// gtest builds a new fixture object for each test, so the database, login state and settings are
// not carried from one test to another.
class Titles : public ::testing::Test {
 protected:
  void SetUp() override {
    state.UAD = "tester";
    state.user_main_unit = 99;
    state.user_sub_unit = 2;
    state.rights = rights_with({});
    // The loop variable t hides the member t, hence this->t for the database.
    for (const auto& t : seed) ASSERT_EQ(this->t->add(t), 0) << this->t->driver_text().toStdString();
  }
  // Queues the steps, then opens the screen, which runs them. The screen is closed through its own
  // exit button afterwards, so the caller can check what closing did as soon as this returns.
  void run_screen(const std::function<void(frame::RegisterScreen*)>& steps) {
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<frame::RegisterScreen*>(d));
      press(d, "BCIKIS");
    });
    reference::unvan(t.db(), state);
  }
  std::vector<schema::Funv> all() { return t->rows<schema::Funv>("ORDER BY UNV_KOD"); }
  // Reads the row by its key from the database, not from the screen's list. A non-zero result from
  // get is reported as no value.
  std::optional<schema::Funv> stored(qint64 code) {
    schema::Funv f;
    f.UNV_KOD = code;
    if (t->get(f) != 0) return std::nullopt;
    return f;
  }
  // Searches the records behind the list, not the displayed text, and returns the list index so
  // callers can read that row's columns. An absent code is recorded as a failure and gives -1.
  int select(frame::RegisterScreen* s, qint64 code) {
    for (int i = 0; i < s->list()->list()->size(); ++i)
      if (s->record_at(i)->value("UNV_KOD").toLongLong() == code) {
        s->list()->select_row(i);
        return i;
      }
    ADD_FAILURE() << "no title " << code;
    return -1;
  }
  // Takes the first column in list order, so comparing the result checks the sorting as well as
  // the contents.
  QStringList codes(frame::RegisterScreen* s) {
    QStringList out;
    for (int i = 0; i < s->list()->list()->size(); ++i) out << s->list()->list()->display_text(i, 0);
    return out;
  }

  // Three titles have ST 1 and one has ST 0, which separates the load options. The name of 900 is
  // longer than the list shows. The entries are in code order, so all() can be compared with seed
  // directly.
  const std::vector<schema::Funv> seed{title(101, "Profesör", 1, 253, 1010), title(102, "Doçent", 1, 254, 1020),
                                       title(250, "Şube Müdürü", 1, 600, 2010, 1),
                                       title(900, "Araştırma Görevlisi (Eski Kadro Karşılığı)", 0)};
  reference_tests::OwnSettings settings;
  TestDb t;
  frame::LoginState state;
};

TEST_F(Titles, LoadsTheChosenOptionOnAskingAndShowsEveryColumn) {
  run_screen([&](frame::RegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "ÜNİVERSİTEDE KULLANILAN ÜNVANLAR ( 229 - unvan )");
    EXPECT_TRUE(codes(s).isEmpty()) << "nothing is read before the load button";
    EXPECT_TRUE(child<QRadioButton>(s, "KMT1")->isChecked());
    // KMT1 lists the titles with ST 1, KMT2 those with ST 0 and KMT3 both. Going from three codes
    // to 900 alone also shows that a load replaces the earlier rows and does not append to them.
    struct Case {
      const char* option;
      QStringList codes;
    } cases[] = {{"KMT1", {"101", "102", "250"}}, {"KMT2", {"900"}}, {"KMT3", {"101", "102", "250", "900"}}};
    for (const auto& c : cases) {
      child<QRadioButton>(s, c.option)->setChecked(true);
      press(s, "BBUL");
      EXPECT_EQ(codes(s), c.codes) << c.option;
    }
    auto* list = s->list()->list();
    QStringList old, director;
    // Works because the loop ended on KMT3, so both 900 and 250 are listed.
    for (int col = 0; col < 9; ++col) old << list->display_text(select(s, 900), col);
    for (int col = 0; col < 9; ++col) director << list->display_text(select(s, 250), col);
    // The name is cut to 30 characters. A zero is blank in column 3 (GEN_KOD) and column 8 (SEN),
    // but appears as "0" in column 6 (XYZ_KOD) and column 7 (ST).
    EXPECT_EQ(old, (QStringList{"900", "GİH", "Araştırma Görevlisi (Eski Kadr", "", "Araştırma", "", "0", "0", ""}));
    EXPECT_EQ(director, (QStringList{"250", "GİH", "Şube Müdürü", "600", "Şube", "", "2010", "1", "1"}));
  });
}

TEST_F(Titles, OpensOnWhatTheLoginReadUntilTheScreenHasBeenClosedOnce) {
  // The test keeps its own pointer to the lists, so it can see what the screen did to them after
  // closing.
  auto lists = std::make_shared<frame::CodeLists>();
  // The values are code, class, name, general code and group. ST, SEN and the second name are not
  // among them.
  lists->UNVANQUE.append({qint64(101), QStringLiteral("AH"), QStringLiteral("Profesör"), qint64(253), qint64(1010)});
  lists->UNVANQUE.append({qint64(102), QStringLiteral("AH"), QStringLiteral("Doçent"), qint64(254), qint64(1020)});
  state.code_lists = lists;
  run_screen([&](frame::RegisterScreen* s) {
    EXPECT_EQ(codes(s), (QStringList{"101", "102"}));
    QStringList shown;
    for (int col = 0; col < 9; ++col) shown << s->list()->list()->display_text(0, col);
    // The database has ST 1 and a second name for 101, yet column 7 shows "0" and column 4 is
    // blank: the row comes from the login's list and nothing has been loaded yet.
    EXPECT_EQ(shown, (QStringList{"101", "AH", "Profesör", "253", "", "", "1010", "0", ""}));
  });
  EXPECT_TRUE(lists->UNVANQUE.empty()) << "closing empties the shared list";
  // The list is now empty and the screen does not read the database by itself, so the second
  // opening shows no rows until a load.
  run_screen([&](frame::RegisterScreen* s) { EXPECT_TRUE(codes(s).isEmpty()); });
}

TEST_F(Titles, AddsAtTheEndWithGroupZeroAndChangesKeepingTheGroupAndTheCode) {
  ui::ScriptedPrompts prompts;
  run_screen([&](frame::RegisterScreen* s) {
    press(s, "BBUL");
    // XYZ_KOD is not typed in, so the stored group of 0 checked below is what the register itself
    // supplies.
    on_next_dialog([&](QDialog* form) {
      type(form, "UNV_KOD", "300");
      type(form, "SIN_ADI", "TH");
      type(form, "UNV_ADI", "Tekniker");
      type(form, "GEN_KOD", "777");
      type(form, "ST", "0");
      press(form, "BKABUL");
    });
    press(s, "BEKLE");
    EXPECT_EQ(codes(s), (QStringList{"101", "102", "250", "300"})) << "shown until the next load though not in use";

    select(s, 101);
    on_next_dialog([&](QDialog* form) {
      // The code is the key of the row, so the change form shows it locked.
      EXPECT_FALSE(child<QWidget>(form, "UNV_KOD")->isEnabled());
      type(form, "UNV_ADI", "Profesör Doktor");
      EXPECT_FALSE(child<QCheckBox>(form, "SEN")->isChecked());
      child<QCheckBox>(form, "SEN")->setChecked(true);
      press(form, "BKABUL");
    });
    press(s, "BDUZELT");
  });
  // Neither saving the new title nor saving the change may bring up a message.
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
  auto added = stored(300);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->XYZ_KOD, 0);
  EXPECT_EQ(added->GEN_KOD, 777);
  EXPECT_EQ(added->ST, 0);
  auto changed = stored(101);
  EXPECT_EQ(changed->UNV_ADI, "Profesör Doktor");
  // The group is not entered in the form either; 1010 must come through the change from the stored
  // row.
  EXPECT_EQ(changed->XYZ_KOD, 1010);
  EXPECT_EQ(changed->SEN, 1);
}

// Adds straight through the register, without screen or form, so the checks are shown to belong to
// the declaration. A refused add returns non-zero and gives one message.
TEST_F(Titles, TheFormRefusesDuplicatesAndCodesOrFlagsOutOfRange) {
  const frame::RegisterDecl decl = reference::unvan_decl(std::make_shared<reference::TitleOption>());
  frame::Register reg(decl, t.db(), state);
  // Each row has a single thing wrong, so exactly one message is expected. 0 and 32768 lie just
  // outside the range 1 to 32767, and a name of one space counts as empty.
  struct Case {
    qint64 code;
    const char* name;
    qint64 st;
    const char* message;
  } cases[] = {
      {101, "Yeni Profesör", 1, "40funv"},  // the code and the table run together
      {0, "Kodsuz", 1, "Ünvan kodu 1 ile 32767 arasında olmalıdır.."},
      {32768, "Büyük", 1, "Ünvan kodu 1 ile 32767 arasında olmalıdır.."},
      {400, " ", 1, "Ünvan adı boş olamaz.."},
      {400, "Memur", 2, "Kullanılan kod 0 veya 1 olmalıdır.."},
  };
  for (const auto& c : cases) {
    ui::ScriptedPrompts prompts;
    db::Record row = title(c.code, c.name, c.st).record();
    EXPECT_NE(reg.add(row), 0);
    EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.code;
  }
  EXPECT_EQ(all(), seed);
}

TEST_F(Titles, RefusesEachWriteWithoutItsFlagBeforeAnyFormAndOffersNoneOutsideTheWholeUniversity) {
  // A 0 in the second place of the flags refuses "BEKLE", in the third "BDUZELT" and in the fourth
  // "BSIL".
  struct Case {
    const char* flags;
    const char* button;
    const char* message;
    bool chosen = true;  // a row is selected first
  } cases[] = {
      {"1011", "BEKLE", "Kayıt ekleme hakkınız yok.."},
      {"1101", "BDUZELT", "Kayıt düzeltme hakkınız yok.."},
      {"1101", "BDUZELT", "Kayıt düzeltme hakkınız yok..", false},  // the right before the row
      {"1110", "BSIL", "Kayıt silme hakkınız yok.."},
  };
  for (const auto& c : cases) {
    state.rights = rights_with({{3, c.flags}});
    // The scripted Yes makes the check strict: if the delete question were asked in spite of the
    // missing right, the row would go and the comparison with seed would fail.
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    run_screen([&](frame::RegisterScreen* s) {
      press(s, "BBUL");
      if (c.chosen) {
        select(s, 102);
      } else {
        // Clears the selection. The message must still be about the right and not about a missing
        // row, which fixes the order of the two checks.
        s->list()->select_row(-1);
      }
      EXPECT_FALSE(opens_a_dialog([&] { press(s, c.button); })) << c.button;
      if (QString(c.button) == "BDUZELT" && c.chosen) {
        // A double click is "Düzelt": the same refusal, no form.
        EXPECT_FALSE(opens_a_dialog([&] { emit s->list()->row_activated(s->list()->current_row()); }));
      }
    });
    // The button and the double click each give the refusal, so the change case with a chosen row
    // expects it twice.
    QStringList expected{c.message};
    if (QString(c.button) == "BDUZELT" && c.chosen) expected << c.message;
    EXPECT_EQ(prompts.texts(), expected) << c.flags;
    EXPECT_EQ(all(), seed);
  }
  state.rights = rights_with({});
  // With this main unit in place of 99 the three write buttons are disabled although the rights
  // are unchanged. Loading and the Excel export still work.
  state.user_main_unit = 12;
  ui::ScriptedPrompts prompts;
  run_screen([&](frame::RegisterScreen* s) {
    press(s, "BBUL");
    EXPECT_EQ(codes(s).size(), 3);
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_FALSE(child<QPushButton>(s, b)->isEnabled()) << b;
    select(s, 101);
    emit s->list()->row_activated(0);  // a double click opens nothing
    // The screen itself is still the topmost modal window, so no form was opened over it.
    EXPECT_EQ(QApplication::activeModalWidget(), s);
    press(s, "BEXCEL");
  });
  EXPECT_TRUE(QFileInfo::exists(settings.output() + "unvan_listesi.xlsx"));
  // The saved-file message is the sole prompt, so the double click did not produce a refusal
  // either.
  EXPECT_EQ(prompts.texts(), QStringList{ui::saved_file_text(settings.output() + "unvan_listesi.xlsx")});
}

TEST_F(Titles, DeletesAfterTheQuestion) {
  // The first press of the delete button gets No and the second gets Yes. The row is not selected
  // again in between, so it must stay selected after the No.
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes});
  run_screen([&](frame::RegisterScreen* s) {
    // Title 900 has ST 0, so it is not in the list that KMT1 loads.
    child<QRadioButton>(s, "KMT3")->setChecked(true);
    press(s, "BBUL");
    select(s, 900);
    press(s, "BSIL");
    press(s, "BSIL");
    EXPECT_EQ(codes(s), (QStringList{"101", "102", "250"}));
  });
  // One question for each press and no further message after the deletion.
  EXPECT_EQ(prompts.shown().size(), 2u);
  EXPECT_FALSE(stored(900));
}

// ---------------------------------------------------------------- the sheet

TEST_F(Titles, TheSheetHasTheTitleRowsTheHeadersAndOneRowPerEntry) {
  QTemporaryDir dir;
  const QString file = dir.filePath("unvan.xlsx");
  ASSERT_EQ(reference::export_title_list(all(), QDate(2024, 11, 7)).write_xlsx(file), "");
  // Reads the saved file back, so the checks are on what was written to disk and not on the
  // workbook in memory.
  sheet_xml::Package p(file);
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.title(), " UNVAN LİSTESİ");
  EXPECT_EQ(p.orientation(), "portrait");
  EXPECT_EQ(p.margins(), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_TRUE(p.centred_horizontally());
  EXPECT_FALSE(p.centred_vertically());
  EXPECT_FALSE(p.gridlines());
  EXPECT_EQ(p.merges(), (std::vector<std::string>{"A1:F1", "A2:F2"}));
  EXPECT_EQ(p.text("A1"), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(p.text("A2"), "UNVAN LİSTESİ (07/11/2024)");
  for (const char* c : {"A1", "A2"}) EXPECT_EQ(p.format(c).h_align, "center") << c;
  const double widths[] = {4, 4, 25, 4, 22, 22};
  const char* headers[] = {"KOD", "SINIF", "UNVAN ADI", "GENEL KOD", "AD1", "AD2"};
  for (int c = 0; c < 6; ++c) {
    // The width stored in the file differs from the one asked for, so the expected value goes
    // through the same conversion. Columns count from 1 here, while the letters below start at 'A'
    // + 0.
    EXPECT_DOUBLE_EQ(p.width(c + 1), sheet_xml::stored_width(widths[c])) << c;
    EXPECT_EQ(p.text(std::string(1, char('A' + c)) + "4"), headers[c]);
  }
  // Rows 1 and 2 are titles, row 3 stays blank, row 4 has the headers and rows 5 to 8 hold the
  // four seeded titles.
  EXPECT_EQ(p.filled_rows(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8}));
  EXPECT_EQ(p.text("A5"), "101");
  EXPECT_TRUE(p.is_number("A5"));
  EXPECT_EQ(p.text("B5"), "AH");
  EXPECT_EQ(p.text("C5"), "Profesör");
  EXPECT_EQ(p.text("D5"), "253");
  EXPECT_EQ(p.text("E5"), "Profesör");
  // The sheet carries the full name, unlike the screen's list, which cuts it to 30 characters.
  EXPECT_EQ(p.text("C8"), "Araştırma Görevlisi (Eski Kadro Karşılığı)");
  EXPECT_FALSE(p.filled("D8")) << "a general code of 0 is left blank";
  // L8 lies outside the six columns of the table, so the font must apply to the sheet beyond the
  // filled cells.
  for (const char* c : {"A1", "C5", "F8", "L8"}) {
    EXPECT_EQ(p.format(c).font, "Tahoma") << c;
    EXPECT_DOUBLE_EQ(p.format(c).size, 7) << c;
  }
  // The two border styles are joined, so the result is empty only if neither border is set.
  EXPECT_EQ(p.format("C5").left + p.format("C5").bottom, "") << "the list has no borders";

  const QString empty = dir.filePath("bos.xlsx");
  // A list without entries still gives a valid sheet with its titles and headers.
  ASSERT_EQ(reference::export_title_list({}, QDate(2024, 11, 7)).write_xlsx(empty), "");
  EXPECT_EQ(sheet_xml::Package(empty).filled_rows(), (std::vector<int>{1, 2, 4}));
}

TEST_F(Titles, TheSheetConvertsToPdfInLibreOffice) {
  QTemporaryDir dir;
  const QString file = dir.filePath("unvan.xlsx");
  ASSERT_EQ(reference::export_title_list(all(), QDate(2024, 11, 7)).write_xlsx(file), "");
  const QString pdf = sheet_xml::soffice_pdf(file, dir.path());
  // An empty result stands for a missing LibreOffice and skips the test. Any other text than "ok"
  // is a failure.
  if (pdf.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  EXPECT_EQ(pdf, "ok");
}

// ---------------------------------------------------------------- the import

TEST_F(Titles, AGoodSheetImportsEveryRowThatHoldsData) {
  QTemporaryDir dir;
  const QString xlsx = dir.filePath("unv.xlsx");
  // As the .xls fixture: row 3 empty, so its code 1003 stays free.
  write_sheet(xlsx, {{253, "Profesör"}, {"254", "Doçent"}, {}, {255, "  Araştırma Görevlisi "}});
  // The workbook written here and the .xls fixture must give the same rows, so both formats are
  // held to one set of expectations.
  for (const QString& file : {xlsx, fixture("unv_good.xls")}) {
    // The codes come from the row numbers, so importing the second file into the same database
    // would collide with the first.
    TestDb fresh;
    ui::ScriptedPrompts prompts;
    reference::ImportOutcome done = reference::import_titles(fresh.db(), state, file);
    EXPECT_TRUE(done.ok) << done.message.toStdString();
    EXPECT_EQ(done.message, "3 satır aktarıldı..");
    auto rows = fresh->rows<schema::Funv>("ORDER BY UNV_KOD");
    ASSERT_EQ(rows.size(), 3u) << file.toStdString();
    schema::Funv expected;
    expected.UNV_KOD = 1001, expected.GEN_KOD = 253, expected.UNV_ADI = "Profesör";
    EXPECT_EQ(rows[0], expected) << "class, wordings, flags and group all empty";
    // A code is 1000 plus the sheet row: row 2 gives 1002 and row 4 gives 1004, with the empty row
    // 3 leaving a gap. The general code in row 2 was written as text and is still read as 254.
    EXPECT_EQ(rows[1].UNV_KOD, 1002);
    EXPECT_EQ(rows[1].GEN_KOD, 254);
    EXPECT_EQ(rows[2].UNV_KOD, 1004);
    // The spaces around the name in the sheet are trimmed.
    EXPECT_EQ(rows[2].UNV_ADI, "Araştırma Görevlisi");
    EXPECT_TRUE(prompts.shown().empty());
  }
}

TEST_F(Titles, AFileThatCannotBeTakenWholeImportsNothingAndSaysWhy) {
  QTemporaryDir dir;
  const QString bad_rows = dir.filePath("hatali.xlsx");
  // Rows 1 and 5 are good. Row 2 has a word for a number, row 3 repeats the general code of row 1
  // and row 4 has a fraction. Three faulty rows out of five must keep the good ones out too.
  write_sheet(bad_rows, {{253, "Profesör"}, {"iki", "Doçent"}, {253, "Tekrar"}, {12.5, "Kesirli"}, {7, "Yedi"}});
  const QString existing = dir.filePath("mevcut.xlsx");
  write_sheet(existing, {{301, "Yeni"}, {302, "Mevcut kodun satırı"}});
  // Row 2 of the sheet would get code 1000 + 2 = 1002, which is taken here beforehand. Row 1 would
  // be free, but must not be written either.
  ASSERT_EQ(t->add(title(1002, "Önceden var", 0)), 0);
  const QString empty = dir.filePath("bos.xlsx");
  write_sheet(empty, {});
  const QString no_titles = dir.filePath("baska_sutun.xlsx");
  // Data stands in column C alone. The sheet is not empty, so the message differs from that for an
  // empty one.
  write_sheet(no_titles, {{{}, {}, "yalnızca C sütunu"}});
  // Plain text under an .xls name: the content decides, not the extension.
  const QString text = dir.filePath("metin.xls");
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("KOD;ADI\n1;Profesör\n");
  }
  const QString huge = dir.filePath("buyuk.xlsx");
  {
    std::vector<std::vector<sheet::CellValue>> rows;
    // The limit of 31767 rows in the message fits the codes: 1000 + 31767 = 32767, the highest
    // code a title may have.
    for (int r = 1; r <= 100000; ++r) rows.push_back({r, QStringLiteral("Ünvan %1").arg(r)});
    write_sheet(huge, rows);
  }
  struct Case {
    QString file;
    QString message;
  } cases[] = {
      {fixture("unv_bad.xls"), "1 satır hatalı, hiçbir satır aktarılmadı..\nSatır 2: Ünvan adı boş"},
      {bad_rows,
       "3 satır hatalı, hiçbir satır aktarılmadı..\nSatır 2: Genel kod sayı değil: iki\n"
       "Satır 3: Genel kod 1. satırda da var\nSatır 4: Genel kod 1 ile 999999 arasında bir tam sayı olmalı: 12.5"},
      {existing, "1 satır hatalı, hiçbir satır aktarılmadı..\nSatır 2: Ünvan kodu 1002 veritabanında mevcut"},
      {empty, "Çalışma kitabının ilk sayfası boş: " + empty},
      {no_titles, "Dosyada aktarılacak satır yok.."},
      {dir.filePath("yok.xlsx"), "Dosya bulunamadı: " + dir.filePath("yok.xlsx")},
      {text, "Dosya bir Excel çalışma kitabı değil: " + text},
      {huge, "Dosya çok büyük, en çok 31767 satır okunabilir: " + huge},
  };
  // Taken after 1002 was added, so it holds five rows and seed would not do for the comparison.
  const auto before = all();
  for (const auto& c : cases) {
    reference::ImportOutcome done = reference::import_titles(t.db(), state, c.file);
    EXPECT_FALSE(done.ok);
    EXPECT_EQ(done.written, 0);
    EXPECT_EQ(done.message, c.message) << c.file.toStdString();
    EXPECT_EQ(all(), before) << c.file.toStdString();
  }
}

TEST_F(Titles, AHostileWorkbookImportsNothing) {
  QTemporaryDir dir;
  const QString far = dir.filePath("uzak.xlsx"), bomb = dir.filePath("bomba.xlsx"),
                strings = dir.filePath("metin_no.xlsx"), dimension = dir.filePath("boyut.xlsx");
  testing_support::write_far_column_sheet(far);
  testing_support::write_zip_bomb(bomb);
  testing_support::write_bad_shared_string(strings);
  testing_support::write_lying_dimension(dimension);
  // The first file is read but has nothing in the columns the import uses. The other three are
  // refused during reading, with the reason and the path in the message.
  struct Case {
    QString file;
    QString message;
  } cases[] = {
      {far, "Dosyada aktarılacak satır yok.."},
      {bomb, "Dosya açıldığında aşırı büyüyor (xl/worksheets/sheet1.xml), okunmadı: " + bomb},
      {strings, "Dosya okunamadı (B2 hücresi olmayan bir ortak metne (7) başvuruyor): " + strings},
      {dimension, "Dosya okunamadı (sayfanın bildirdiği alan A1:B2, ama A40 hücresinde değer var): " + dimension},
  };
  const auto before = all();
  for (const auto& c : cases) {
    reference::ImportOutcome done = reference::import_titles(t.db(), state, c.file);
    EXPECT_FALSE(done.ok);
    EXPECT_EQ(done.written, 0);
    EXPECT_EQ(done.message, c.message) << c.file.toStdString();
    EXPECT_EQ(all(), before) << c.file.toStdString();
  }
}

TEST_F(Titles, TheImportNeedsTheAddRightAndTakesBackEveryRowWhenOneFailsToWrite) {
  QTemporaryDir dir;
  const QString file = dir.filePath("unv.xlsx");
  write_sheet(file, {{253, "Profesör"}, {254, "Doçent"}, {255, "Uzman"}});
  // Without the add right the import ends with the same message as the add button, and the good
  // sheet is not written.
  state.rights = rights_with({{3, "1011"}});
  reference::ImportOutcome refused = reference::import_titles(t.db(), state, file);
  EXPECT_EQ(refused.message, "Kayıt ekleme hakkınız yok..");
  EXPECT_EQ(all(), seed);

  // A code taken by another station between the check and the write.
  state.rights = rights_with({});
  // Reading and writing are called separately here to open a gap between them. The codes 1001 to
  // 1003 are free at the time of the check.
  reference::SheetImport read = reference::read_title_sheet(t.db(), file);
  ASSERT_TRUE(read.ready()) << read.refusal_text().toStdString();
  // A second connection plays the other station. It takes 1003, the code meant for row 3, so rows
  // 1 and 2 come before the failure.
  auto other = t.connect_again();
  ASSERT_EQ(other->add(title(1003, "Başka istasyon", 0)), 0);
  reference::ImportOutcome done = reference::write_import(t.db(), state, 3, read);
  EXPECT_FALSE(done.ok);
  // Only the beginning and end of the message are fixed; the text between them is left open.
  EXPECT_TRUE(done.message.startsWith("Satır 3 yazılamadı: Hata-40 : Kayıt mevcut ..!")) << done.message.toStdString();
  EXPECT_TRUE(done.message.endsWith("Hiçbir satır aktarılmadı..")) << done.message.toStdString();
  // 1001 and 1002 are absent because the failure on row 3 undoes the whole import. The other
  // station's 1003 stays as it was.
  EXPECT_FALSE(stored(1001));
  EXPECT_FALSE(stored(1002));
  EXPECT_EQ(stored(1003)->UNV_ADI, "Başka istasyon");
}

TEST_F(Titles, TheImportWindowShowsTheRowsReadAndWritesThemOnce) {
  QTemporaryDir dir;
  const QString file = dir.filePath("unv.xlsx");
  write_sheet(file, {{253, "Profesör"}, {254, ""}, {255, "Uzman"}});
  const QString good = dir.filePath("iyi.xlsx");
  write_sheet(good, {{253, "Profesör"}, {255, "Uzman"}});
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "UNVAN KODLARI AKTARMA");
    auto* list = static_cast<reference::ImportScreen*>(d)->list()->list();
    // The file choice has to be queued before "BEQ" is pressed, since that press asks for the
    // file.
    pick_file(file);
    press(d, "BEQ");
    ASSERT_EQ(list->size(), 3);
    EXPECT_EQ(list->display_text(1, 0), "2");  // the sheet row
    // Column 8 gives the reason for a faulty row. The faulty row is coloured red, while a good one
    // keeps the default colour.
    EXPECT_EQ(list->display_text(1, 8), "Ünvan adı boş");
    EXPECT_EQ(list->foreground(1, 3), QColor(213, 0, 0));
    EXPECT_FALSE(list->foreground(0, 3).isValid());
    // The refusal was already shown when the sheet was read and appears a second time here, which
    // is why it stands twice in the expected prompts.
    press(d, "BQVT");  // refused: nothing written

    pick_file(good);
    press(d, "BEQ");
    press(d, "BQVT");
    press(d, "BQVT");  // the rows are written once
    press(d, "BFQ");
    // The four seeded titles and the two imported ones. 1002 has the highest code and comes last,
    // at index 5.
    EXPECT_EQ(list->size(), 6);
    EXPECT_EQ(list->display_text(5, 1), "1002");
    press(d, "BCIKIS");
  });
  reference::unvakt(t.db(), state);
  const QString refusal = "1 satır hatalı, hiçbir satır aktarılmadı..\nSatır 2: Ünvan adı boş";
  // Reading the good sheet brings no prompt. The first write reports two rows and the second finds
  // nothing left to write.
  EXPECT_EQ(prompts.texts(), (QStringList{refusal, refusal, "2 satır aktarıldı..", "Aktarılacak satır yok.."}));
  EXPECT_EQ(stored(1002)->UNV_ADI, "Uzman");
  EXPECT_EQ(all().size(), seed.size() + 2);
}

}  // namespace
