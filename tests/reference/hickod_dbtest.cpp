/*
 * Checks the reason code table end to end: the register screen and its form, the rules for adding,
 * changing and deleting, the exported sheet and the import from a workbook. The fixture stores the
 * same four rows before each test, which then either drives the modal screens or calls the
 * register, export and import functions directly. A handler for a dialog has to be queued before
 * the call that opens it. Results are read back from the table, the prompt texts or the written
 * file.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <QComboBox>
#include <QFileDialog>
#include <QRadioButton>
#include <QTemporaryDir>

#include "platform/ui/output.h"
#include "platform/ui/prompt.h"
#include "reference/hickod.h"
#include "tests/fixtures/reference/support.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using reference_tests::fixture;
using reference_tests::rights_with;

namespace {

// Builds both stored rows and expected values. With the defaults, reason(2, "Naklen atama", 1, 0)
// has AKD set and IDA, BAS, BIT and NEV at 0.
schema::Hickod reason(qint64 kod, const QString& mana, qint64 akd, qint64 ida, qint64 bas = 0, qint64 bit = 0,
                      qint64 nev = 0) {
  schema::Hickod h;
  h.KOD = kod, h.MANA = mana, h.AKD = akd, h.IDA = ida, h.BAS = bas, h.BIT = bit, h.NEV = nev;
  return h;
}

// Puts rows[r][c] into cell (r + 1, c + 1), because sheet cells count from 1. Empty values are
// skipped, so a gap in a row leaves no cell behind.
void write_sheet(const QString& path, const std::vector<std::vector<sheet::CellValue>>& rows) {
  sheet::Workbook wb;
  for (int r = 0; r < int(rows.size()); ++r)
    for (int c = 0; c < int(rows[size_t(r)].size()); ++c)
      if (!rows[size_t(r)][size_t(c)].is_empty()) wb.sheet().set(r + 1, c + 1, rows[size_t(r)][size_t(c)]);
  // A failed ASSERT returns from this helper only; the calling test is marked as failed but runs
  // on.
  ASSERT_EQ(wb.write_xlsx(path), "");
}

class ReasonCodes : public ::testing::Test {
 protected:
  void SetUp() override {
    state.UAD = "tester";
    state.user_main_unit = 99;
    state.user_sub_unit = 2;
    state.rights = rights_with({});
    for (const auto& h : seed) ASSERT_EQ(t->add(h), 0) << t->driver_text().toStdString();
  }
  // The handler is queued first because hickod() comes back only after BCIKIS has closed the
  // screen. For the same reason `steps` may capture the caller's locals by reference.
  void run_screen(const std::function<void(frame::RegisterScreen*)>& steps) {
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<frame::RegisterScreen*>(d));
      press(d, "BCIKIS");
    });
    reference::hickod(t.db(), state);
  }
  std::vector<schema::Hickod> all() { return t->rows<schema::Hickod>("ORDER BY KOD"); }
  // Looks a row up by KOD alone. Any nonzero result of get reads as "not there", so a database
  // error looks the same as a missing row.
  std::optional<schema::Hickod> stored(qint64 kod) {
    schema::Hickod h;
    h.KOD = kod;
    if (t->get(h) != 0) return std::nullopt;
    return h;
  }
  QStringList column(frame::RegisterScreen* s, int col) {
    QStringList out;
    for (int i = 0; i < s->list()->list()->size(); ++i) out << s->list()->list()->display_text(i, col);
    return out;
  }

  // Kept in ascending KOD order, since all() sorts by KOD and is compared with this vector as it
  // stands. The four rows cover all combinations of AKD and IDA.
  const std::vector<schema::Hickod> seed{reason(1, "Açıktan atama", 1, 1, 1, 0, 1), reason(2, "Naklen atama", 1, 0),
                                         reason(3, "Görevden uzaklaştırma", 0, 1, 1, 1),
                                         reason(4, "Eski kod", 0, 0, 0, 1)};
  reference_tests::OwnSettings settings;
  TestDb t;
  frame::LoginState state;
};

TEST_F(ReasonCodes, EachOptionListsItsCodesAndUnusedCodesStandInRed) {
  run_screen([&](frame::RegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "HİZMET CETVELİ SEBEP KODLARI ( 230 - hickod )");
    EXPECT_TRUE(column(s, 0).isEmpty());
    // KD2 lists codes with AKD or IDA set, KD3 those with AKD, KD4 those with IDA, and KD5 those
    // with neither, which leaves only code 4.
    struct Case {
      const char* option;
      QStringList codes;
    } cases[] = {{"KD1", {"1", "2", "3", "4"}}, {"KD2", {"1", "2", "3"}}, {"KD3", {"1", "2"}},
                 {"KD4", {"1", "3"}},           {"KD5", {"4"}}};
    for (const auto& c : cases) {
      child<QRadioButton>(s, c.option)->setChecked(true);
      press(s, "BBUL");
      EXPECT_EQ(column(s, 0), c.codes) << c.option;
    }
    child<QRadioButton>(s, "KD1")->setChecked(true);
    press(s, "BBUL");
    EXPECT_EQ(column(s, 1), (QStringList{"*", "*", "", ""}));  // AKD
    EXPECT_EQ(column(s, 2), (QStringList{"*", "", "*", ""}));  // İDA
    // Code 3 has both BAS and BIT and shows 2, code 1 has BAS alone and shows 1, and code 2 has
    // neither and stays blank.
    EXPECT_EQ(column(s, 8), (QStringList{"1", "", "2", "2"})) << "an end date outranks a start date";
    auto* list = s->list()->list();
    // The arguments are row and column: row 3 is code 4, the one with neither AKD nor IDA. An
    // invalid colour means that the cell has none of its own.
    EXPECT_EQ(list->foreground(3, 3), QColor(213, 0, 0));
    EXPECT_FALSE(list->foreground(1, 3).isValid());
    EXPECT_FALSE(list->foreground(3, 0).isValid()) << "only the text takes the colour";
  });
}

TEST_F(ReasonCodes, AddsChangesAndDeletesThroughTheForm) {
  // One answer is enough, because only the delete asks; the add and the change go through without
  // a prompt.
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  // Chooses by the data behind an item, not by its text. A value the box lacks gives index -1,
  // which clears the choice.
  auto choose = [](QWidget* form, const char* name, qint64 v) {
    auto* box = child<QComboBox>(form, name);
    box->setCurrentIndex(box->findData(v));
  };
  run_screen([&](frame::RegisterScreen* s) {
    press(s, "BBUL");
    // Must be queued before BEKLE is pressed, since that press opens the form and the handler has
    // to fill and close it.
    on_next_dialog([&](QDialog* form) {
      type(form, "KOD", "55");
      type(form, "MANA", "Aylıksız izin");
      choose(form, "IDA", 1);
      choose(form, "BIT", 1);
      type(form, "NEV", "3");
      press(form, "BKABUL");
    });
    press(s, "BEKLE");
    EXPECT_EQ(column(s, 0).last(), "55");
    EXPECT_EQ(column(s, 8).last(), "2");

    s->list()->select_row(1);
    on_next_dialog([&](QDialog* form) {
      // KOD is the key of the row, so a change may not touch it.
      EXPECT_FALSE(child<QWidget>(form, "KOD")->isEnabled());
      EXPECT_EQ(text_of(form, "MANA"), "Naklen atama");
      type(form, "MANA", "Naklen tayin");
      choose(form, "IDA", 1);
      press(form, "BKABUL");
    });
    press(s, "BDUZELT");
    EXPECT_EQ(s->list()->list()->display_text(1, 2), "*");

    // Row 3 is still code 4: the added code 55 went to the end and moved nothing above it.
    s->list()->select_row(3);
    press(s, "BSIL");
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Eminmisiniz..!"});
  EXPECT_EQ(*stored(55), reason(55, "Aylıksız izin", 0, 1, 0, 1, 3));
  EXPECT_EQ(*stored(2), reason(2, "Naklen tayin", 1, 1));
  EXPECT_FALSE(stored(4));
}

TEST_F(ReasonCodes, RefusalsOfTheFormAndOfTheRights) {
  const frame::RegisterDecl decl = reference::hickod_decl(std::make_shared<reference::ReasonOption>());
  frame::Register reg(decl, t.db(), state);
  // Calls the register without a form. Code 2 is already stored, 0 and 100000 lie just outside the
  // range, and the second flag of "1011" withholds adding.
  struct Case {
    const char* flags;
    qint64 kod;
    const char* mana;
    const char* message;
  } cases[] = {
      {"1111", 2, "Yeniden", "Hata-40 : Kayıt mevcut ..!hickod"},  // the text, then the table
      {"1111", 0, "Kodsuz", "Kod 1 ile 99999 arasında olmalıdır.."},
      {"1111", 100000, "Büyük", "Kod 1 ile 99999 arasında olmalıdır.."},
      {"1111", 60, "", "Açıklama boş olamaz.."},
      {"1011", 60, "Hakkı yok", "Kayıt ekleme hakkınız yok.."},
  };
  for (const auto& c : cases) {
    state.rights = rights_with({{24, c.flags}});
    // Made anew for each case, so texts() holds the messages of that case alone.
    ui::ScriptedPrompts prompts;
    db::Record row = reason(c.kod, c.mana, 1, 0).record();
    EXPECT_NE(reg.add(row), 0);
    EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.kod;
  }
  EXPECT_EQ(all(), seed);
  // The rights are reset first, so the sub-unit is the only thing left that can disable the three
  // buttons. Loading the list still works.
  state.rights = rights_with({});
  state.user_sub_unit = 1;
  run_screen([&](frame::RegisterScreen* s) {
    press(s, "BBUL");
    EXPECT_EQ(column(s, 0).size(), 4);
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_FALSE(child<QPushButton>(s, b)->isEnabled()) << b;
  });
}

TEST_F(ReasonCodes, TheSheetTakesTheFrameOfTheTitleList) {
  QTemporaryDir dir;
  const QString file = dir.filePath("sebep.xlsx");
  ASSERT_EQ(reference::export_reason_code_list(all(), QDate(2024, 1, 31)).write_xlsx(file), "");
  sheet_xml::Package p(file);
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.title(), " HİZMET CETVELİ SEBEP KODLARI");
  EXPECT_EQ(p.orientation(), "portrait");
  EXPECT_EQ(p.margins(), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_TRUE(p.centred_horizontally());
  EXPECT_FALSE(p.gridlines());
  EXPECT_EQ(p.merges(), (std::vector<std::string>{"A1:B1", "A2:B2"}));
  EXPECT_EQ(p.text("A1"), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(p.text("A2"), "HİZMET CETVELİ SEBEP KODLARI (31/01/2024)");
  EXPECT_EQ(p.text("A4"), "KOD");
  EXPECT_EQ(p.text("B4"), "AÇIKLAMA");
  EXPECT_DOUBLE_EQ(p.width(1), sheet_xml::stored_width(5));
  EXPECT_DOUBLE_EQ(p.width(2), sheet_xml::stored_width(70));
  // Rows 1 and 2 hold the title, row 3 is blank, row 4 is the header and the four codes fill rows
  // 5 to 8. B7 is therefore the third code.
  EXPECT_EQ(p.filled_rows(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8}));
  EXPECT_EQ(p.text("A5"), "1");
  EXPECT_TRUE(p.is_number("A5"));
  EXPECT_EQ(p.text("B7"), "Görevden uzaklaştırma");
  EXPECT_EQ(p.format("B8").font, "Tahoma");
  EXPECT_DOUBLE_EQ(p.format("B8").size, 7);
}

TEST_F(ReasonCodes, TheSheetConvertsToPdfInLibreOffice) {
  QTemporaryDir dir;
  const QString file = dir.filePath("sebep.xlsx");
  ASSERT_EQ(reference::export_reason_code_list(all(), QDate(2024, 1, 31)).write_xlsx(file), "");
  // An empty result skips the test, "ok" passes, and any other text fails and is shown.
  const QString pdf = sheet_xml::soffice_pdf(file, dir.path());
  if (pdf.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  EXPECT_EQ(pdf, "ok");
}

TEST_F(ReasonCodes, TheSpreadsheetButtonWritesTheListAsLoadedAndTheListHasNoPopupMenu) {
  ui::ScriptedPrompts prompts;
  bool menu = false;
  run_screen([&](frame::RegisterScreen* s) {
    child<QRadioButton>(s, "KD3")->setChecked(true);
    press(s, "BBUL");
    // Started before the right click so that a menu, should one open, is noticed and closed and
    // cannot block the test. The wait of 100 ms lets the 50 ms timer fire.
    QTimer::singleShot(50, [&] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        menu = true;
        popup->close();
      }
    });
    right_click_row(s->list(), 0);
    QTest::qWait(100);
    press(s, "BEXCEL");
  });
  EXPECT_FALSE(menu);
  EXPECT_EQ(prompts.texts(), QStringList{ui::saved_file_text(settings.output() + "sebep_kodlari.xlsx")});
  sheet::ReadResult r = sheet::read_first_sheet(settings.output() + "sebep_kodlari.xlsx");
  ASSERT_TRUE(r.ok()) << r.message.toStdString();
  // Four rows of title and header plus the two codes that KD3 loaded; code 2 is the last, in row
  // 6.
  EXPECT_EQ(r.grid.row_count(), 6);
  EXPECT_EQ(r.grid.text(6, 2), "Naklen atama");
}

// ---------------------------------------------------------------- the import

TEST_F(ReasonCodes, AGoodSheetImportsEveryRowWithItsDateFlags) {
  QTemporaryDir dir;
  const QString xlsx = dir.filePath("sebcet.xlsx");
  // The third column sets BAS or BIT and the fourth NEV. A trailing blank in "Bitiş Tarihi " does
  // no harm, but the lower-case "başlama tarihi" matches neither text, so row 3 is stored without
  // a date flag.
  write_sheet(xlsx, {{1, "Naklen atama", "Başlama Tarihi", 2},
                     {2, "İstifa", "Bitiş Tarihi "},
                     {3, "Kademe ilerlemesi", "başlama tarihi", 1}});
  for (const QString& file : {xlsx, fixture("sebcet_good.xls")}) {
    // The fixture's own database already holds codes 1 to 3, which would be refused as duplicates,
    // and each file needs an empty table.
    TestDb fresh;
    reference::ImportOutcome done = reference::import_reason_codes(fresh.db(), state, file);
    EXPECT_EQ(done.message, "3 satır aktarıldı..") << file.toStdString();
    EXPECT_EQ(fresh->rows<schema::Hickod>("ORDER BY KOD"),
              (std::vector<schema::Hickod>{reason(1, "Naklen atama", 0, 0, 1, 0, 2), reason(2, "İstifa", 0, 0, 0, 1),
                                           reason(3, "Kademe ilerlemesi", 0, 0, 0, 0, 1)}))
        << file.toStdString();
  }
}

TEST_F(ReasonCodes, ARowRangeTakesOnlyItsRowsAndIsCheckedFirst) {
  QTemporaryDir dir;
  const QString file = dir.filePath("basli.xlsx");
  write_sheet(file, {{"KOD", "AÇIKLAMA"}, {70, "Yetmiş"}, {71, "Yetmiş bir"}, {72, "Yetmiş iki"}});
  // Rows count from 1 and both ends belong to the range, so 2-3 takes codes 70 and 71. A single
  // zero is refused, and 2-0 gets the zero message although 2 >= 0. 0-0 means the whole sheet: the
  // header fails as a code, and the good rows below it are not stored either.
  struct Case {
    int first, last;
    const char* message;
  } cases[] = {
      {5, 5, "Başlangıç sayısı >= bitiş sayısı olamaz.."},
      {4, 2, "Başlangıç sayısı >= bitiş sayısı olamaz.."},
      {0, 3, "Başlangıç ve bitiş satır nosu sıfır olamaz.."},
      {2, 0, "Başlangıç ve bitiş satır nosu sıfır olamaz.."},
      {0, 0, "1 satır hatalı, hiçbir satır aktarılmadı..\nSatır 1: Kod sayı değil: KOD"},
      {2, 3, "2 satır aktarıldı.."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(reference::import_reason_codes(t.db(), state, file, c.first, c.last).message, c.message)
        << c.first << "-" << c.last;
  EXPECT_TRUE(stored(70) && stored(71));
  EXPECT_FALSE(stored(72));
}

TEST_F(ReasonCodes, AFileThatCannotBeTakenWholeImportsNothingAndSaysWhy) {
  QTemporaryDir dir;
  const QString bad = dir.filePath("hatali.xlsx");
  // Row 1 is good; the other four each break one rule: empty text, a fourth column that is no
  // number, a stored code, and code 0. Code 10 must stay out as well.
  write_sheet(bad, {{10, "On"}, {11, ""}, {12, "On iki", {}, "çok"}, {3, "Var olan"}, {0, "Sıfır"}});
  const QString empty = dir.filePath("bos.xlsx");
  write_sheet(empty, {});
  const QString huge = dir.filePath("buyuk.xlsx");
  {
    std::vector<std::vector<sheet::CellValue>> rows;
    // One row more than the limit of 99999.
    for (int r = 1; r <= 100000; ++r) rows.push_back({r, QStringLiteral("Kod %1").arg(r)});
    write_sheet(huge, rows);
  }
  const QString text = dir.filePath("metin.xlsx");
  {
    // The enclosing block closes the file, which flushes the text to disk before the import reads
    // it.
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("KOD;MANA\n1;Atama\n");
  }
  struct Case {
    QString file;
    QString message;
  } cases[] = {
      {fixture("sebcet_bad.xls"),
       "3 satır hatalı, hiçbir satır aktarılmadı..\nSatır 1: Kod 1 veritabanında mevcut\n"
       "Satır 2: Kod 2 veritabanında mevcut\nSatır 3: Kod 1. satırda da var"},
      {bad,
       "4 satır hatalı, hiçbir satır aktarılmadı..\nSatır 2: Açıklama boş\nSatır 3: Nevi sayı değil: çok\n"
       "Satır 4: Kod 3 veritabanında mevcut\nSatır 5: Kod 1 ile 99999 arasında bir tam sayı olmalı: 0"},
      {empty, "Çalışma kitabının ilk sayfası boş: " + empty},
      {dir.filePath("yok.xls"), "Dosya bulunamadı: " + dir.filePath("yok.xls")},
      {text, "Dosya bir Excel çalışma kitabı değil: " + text},
      {huge, "Dosya çok büyük, en çok 99999 satır okunabilir: " + huge},
  };
  for (const auto& c : cases) {
    reference::ImportOutcome done = reference::import_reason_codes(t.db(), state, c.file);
    EXPECT_FALSE(done.ok);
    EXPECT_EQ(done.message, c.message) << c.file.toStdString();
    EXPECT_EQ(all(), seed) << c.file.toStdString();
  }
  // The codes of this file are already stored, yet the message is about the rights, so the right
  // to add is checked before the rows are judged.
  state.rights = rights_with({{24, "1011"}});
  EXPECT_EQ(reference::import_reason_codes(t.db(), state, fixture("sebcet_good.xls")).message,
            "Kayıt ekleme hakkınız yok..");
  EXPECT_EQ(all(), seed);
}

TEST_F(ReasonCodes, TheImportWindowReadsTheChosenFileAndRefusesTheTablesOwnRows) {
  QTemporaryDir dir;
  const QString file = dir.filePath("sebcet.xlsx");
  write_sheet(file, {{60, "Atama"}, {61, "İstifa", "Bitiş Tarihi"}, {62, "Emeklilik"}});
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "HİZMET CETVELİ KOD AKTARMA (hicakt)");
    auto* list = static_cast<reference::ImportScreen*>(d)->list()->list();
    // Nested handler for the file dialog, queued before BEXAC opens it.
    on_next_dialog([&](QDialog* f) {
      static_cast<QFileDialog*>(f)->selectFile(file);
      f->accept();
    });
    press(d, "BEXAC");
    QStringList notes;
    for (auto* l : d->findChildren<QLabel*>()) notes << l->text();
    EXPECT_TRUE(notes.contains("( 1 .... 40 )")) << notes.join('|').toStdString();
    type(d, "BASSAY", "1");
    type(d, "BITSAY", "2");
    press(d, "BEXQUE");
    EXPECT_EQ(list->size(), 2);
    EXPECT_EQ(list->display_text(1, 4), "İstifa");
    press(d, "BQVT");
    press(d, "BFQ");
    // BFQ fills the list from the table: four seed rows plus the two just imported.
    EXPECT_EQ(list->size(), 6);
    press(d, "BQVT");  // the table's own rows are no import
    // The handler has to close the window itself, or hicakt() below would not return.
    press(d, "BCIKIS");
  });
  reference::hicakt(t.db(), state);
  EXPECT_EQ(prompts.texts(), (QStringList{"2 satır aktarıldı..", "Aktarılacak satır yok.."}));
  EXPECT_EQ(stored(61)->BIT, 1);
  EXPECT_FALSE(stored(62)) << "row 3 lies outside the range";
  EXPECT_EQ(all().size(), seed.size() + 2);
}

}  // namespace
