/*
 * Checks the "ek4form" window: its defaults, the fields a person or a union fills in, the
 * notification workbook and the cover letter. Ek4Screen stores the codes and people, and each test
 * opens the window by name, enters a number and reads the widgets or the files written. The
 * outputs must come from the window's fields without a statement to the database, so a selection
 * has to precede BEXCEL or BWORD. The last test opens no window; it checks three letter forms
 * against the template folder.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QFile>
#include <QRadioButton>

#include "forms/ek4form.h"
#include "forms/emek.h"
#include "forms/senuye.h"
#include "platform/sheet/reader.h"
#include "platform/ui/prompt.h"
#include "tests/support/form_screens.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Person 61 has an active cadre, 62 has left, 63 has an identity row and nothing else, and 64
// isn't stored at all, which gives four different outcomes of a selection.
class Ek4Screen : public FormScreens {
 protected:
  void SetUp() override {
    FormScreens::SetUp();
    add_code(95, 27, "903.27", "Sendika Bildirimi");
    add_code(39, 1, "Eğitim-Bir-Sen", "Genel Merkez ANKARA", 12);
    ASSERT_EQ(t->exec("UPDATE kodlar SET DEG2 = 20105 WHERE KOD1 = 39 AND KOD2 = 1"), 0);  // five digits
    add_code(2, 2, "Ortaokul");
    add_code(2, 3, "Lise");
    add_code(2, 6, "Lisans");
    add_code(9, 1, "Erkek");
    add_code(9, 2, "Kadın");
    add_code(78, 1, "EK-4 Formu");
    add_code(78, 2, "Üye kaydı");
    add_title(50, "Memur");
    ASSERT_EQ(t->exec("UPDATE funv SET GEN_KOD = 1234 WHERE UNV_KOD = 50"), 0);
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 1, 0, "Temel Bilimler");
    add_unit(5, 1, 2, "Anatomi");
    add_person(61, "61616161610", "Ayşe", "Kadın");
    ASSERT_EQ(t->exec("UPDATE pnk SET CIN_KOD = 2, BAB_ADI = 'Ali', ANA_ADI = 'Fatma', DOG_YER = 'Norvest', "
                      "EME_NUM = '61000', DOG_TAR = '1980-04-05' WHERE SIC_NUM = 61"),
              0);
    add_cadre(61, 5, 5, 50);
    // The duty unit 5/1/2 supplies HIZ_ADI from its top level and ABD_ADI from its lowest,
    // "Anatomi".
    ASSERT_EQ(t->exec("UPDATE fpkad SET GOR_ALT = 1, GOR_ABD = 2 WHERE SIC_NUM = 61"), 0);
    add_education(61, "Norvest Lisesi", "", "", QDate(1998, 6, 1), 3);
    add_education(61, "Velmora Üniversitesi", "Tıp", "Tıp", QDate(2004, 6, 1), 6);
    add_person(62, "62626262620", "Ayrılan", "Erkek");
    ASSERT_EQ(t->exec("UPDATE pnk SET CIN_KOD = 1 WHERE SIC_NUM = 62"), 0);
    add_cadre(62, 5, 5, 50, false);
    // The later leaving is stored first; the test expects 02/05/2024 and "Emeklilik", so the last
    // row stored must not win.
    add_leaving(62, QDate(2024, 5, 2), "Ankara", "Emeklilik");
    add_leaving(62, QDate(2023, 1, 10), "Ankara", "Naklen atama");
    // Levels 2 and 3: the higher and later one has to be chosen, which marks option 2.
    add_education(62, "Ortaokulu", "", "", QDate(1990, 6, 1), 2);
    add_education(62, "Lisesi", "", "", QDate(1993, 6, 1), 3);
    add_person(63, "63636363630", "Hiç", "Kayıtsız");
    load_lists();
  }
  // QButtonGroup::checkedId() gives -1 when no button is checked; this turns it into 0, the value
  // ek4_education_option returns for level 0.
  static int option(QDialog* w, const char* group) {
    const int id = child<QButtonGroup>(w, group)->checkedId();
    return id < 0 ? 0 : id;
  }
  void select(QDialog* w, qint64 n) { enter(w, "SIC_NUM", QString::number(n)); }
};

TEST_F(Ek4Screen, OpensWithItsDefaults) {
  run("ek4form", [&](QDialog* w) {
    EXPECT_EQ(w->windowTitle(), "  EK 4 - KAMU GÖREVLİLERİ SENDİKALARI FORMU ( 155 - ek4form )");
    EXPECT_EQ(text_of(w, "KUR_ADI"), "VELMORA ÜNİVERSİTESİ");
    EXPECT_EQ(text_of(w, "IL_ADI"), "NORVEST");
    EXPECT_EQ(text_of(w, "ILC_ADI"), "MERKEZ");
    EXPECT_EQ(text_of(w, "TARIH"), "..../..../" + QString::number(QDate::currentDate().year()));
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.27");
    EXPECT_EQ(text_of(w, "NER1"), "");
    // Pins the length of the built-in text, counted with its "\r\n" line ends. The widget holds
    // "\n" alone, hence the replacement in the next comparison.
    EXPECT_EQ(forms::ek4_cover_text().size(), 648);
    EXPECT_EQ(text_of(w, "TEXT1"), QString(forms::ek4_cover_text()).replace("\r\n", "\n"));
    expect_fits_screen(w);
    screenshot(w, "ek4form.png");
  });
}

TEST_F(Ek4Screen, TheSelectionOfAWomanALeaverAndNobody) {
  run("ek4form", [&](QDialog* w) {
    // Picks another prefix before the find, so that the ESAYI check below can show the find
    // putting the user's own back.
    pick_index(w, "ESAYI", 1);
    type(w, "SIC_NUM", "61");
    EXPECT_TRUE(sends_at_most(t.db(), 5, [&] { key(child<QWidget>(w, "SIC_NUM"), Qt::Key_Return); }));
    EXPECT_EQ(text_of(w, "UYARI"), "");
    EXPECT_EQ(text_of(w, "CIN_ADI"), "Kadın");
    EXPECT_EQ(text_of(w, "DOG_TAR"), "5/4/1980");
    EXPECT_EQ(text_of(w, "EG1"), "Velmora Üniversitesi Tıp Tıp");
    EXPECT_EQ(text_of(w, "EG2"), "Lisans");
    EXPECT_EQ(text_of(w, "EG3"), "01/06/2004");
    // Education levels map to three options: level 2 gives 1, level 3 gives 2, level 6 gives 3,
    // and level 0 marks none.
    EXPECT_EQ(option(w, "EGI"), 3) << "level 6";
    EXPECT_EQ(text_of(w, "GEN_KOD"), "1234");
    EXPECT_EQ(text_of(w, "UNV_ADI"), "Memur");
    EXPECT_EQ(text_of(w, "HIZ_ADI"), "Tıp Fakültesi");
    EXPECT_EQ(text_of(w, "ABD_ADI"), "Anatomi");
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM-903.27[61]-") << "the user's own prefix replaces the picked one";

    select(w, 62);
    EXPECT_EQ(text_of(w, "UYARI"), "62 numaralı personel görevinden ayrılmıştır..");
    EXPECT_EQ(text_of(w, "AYR_TAR"), "02/05/2024");
    EXPECT_EQ(text_of(w, "ACIK"), "Emeklilik");
    // The note is put together from the date and the reason of the leaving row, the same values
    // AYR_TAR and ACIK show.
    EXPECT_EQ(text_of(w, "NOTT"), "NOT : 02/05/2024 tarihinde Üniversitemizdeki görevinden Emeklilik ayrılmıştır.");
    EXPECT_EQ(option(w, "EGI"), 2) << "level 3";

    // Follows the leaver, so the fields that 63 has no rows for would show the values of 62 if the
    // selection didn't clear them. The name still appears, as the identity row exists.
    select(w, 63);
    EXPECT_EQ(text_of(w, "UYARI"), "63 numaralı personel sistemde kayıtlı değildir..");
    for (const char* f : {"UNV_ADI", "GEN_KOD", "HIZ_ADI", "ABD_ADI", "AYR_TAR", "ACIK"})
      EXPECT_EQ(text_of(w, f), "") << f << " of the person before";
    EXPECT_EQ(text_of(w, "PER_ADI"), "Hiç");

    select(w, 64);
    for (const char* f : {"TC_NUM", "PER_ADI", "SOY_ADI", "EME_NUM", "CIN_ADI"}) EXPECT_EQ(text_of(w, f), "????") << f;
  });
  EXPECT_EQ(forms::ek4_education_option(2), 1);
  EXPECT_EQ(forms::ek4_education_option(0), 0);
}

TEST_F(Ek4Screen, TheUnionPick) {
  run("ek4form", [&](QDialog* w) {
    pick_index(w, "SEN_ADI", 1);
    EXPECT_EQ(text_of(w, "DOS_NUM"), "12");
    EXPECT_EQ(text_of(w, "SEN_ADR1"), "Genel Merkez ANKARA");
    // The stored number 20105 is padded to six digits and then cut in pairs: "02", "01" and "05"
    // fill the three fields that follow.
    EXPECT_EQ(text_of(w, "SSS"), "020105");
    EXPECT_EQ(text_of(w, "SEN_HIZ_KOL"), "02");
    EXPECT_EQ(text_of(w, "KUR_HIZ_KOL"), "01");
    EXPECT_EQ(text_of(w, "KUR_KOD"), "05");
    EXPECT_EQ(text_of(w, "NER1"), "Eğitim-Bir-Sen");
    EXPECT_EQ(text_of(w, "NER2"), "SENDİKASI GENEL MERKEZİNE");
    EXPECT_EQ(text_of(w, "NER3"), "Genel Merkez ANKARA");
  });
}

// Every written cell of the first sheet as "row,column=value" lines.
QString cell_lines(const sheet::Grid& g) {
  QStringList out;
  for (int r = 1; r <= g.row_count(); ++r)
    for (int c = 1; c <= g.column_count(); ++c)
      if (!g.text(r, c).isEmpty()) out << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(g.text(r, c));
  return out.join('\n');
}

TEST_F(Ek4Screen, TheNotificationForm) {
  ui::ScriptedPrompts prompts;
  run("ek4form", [&](QDialog* w) {
    select(w, 61);
    pick_index(w, "SEN_ADI", 1);
    type(w, "NOTT", "Kurum içi nakil notu");
    // Pressed before a leaving reason is marked: the window has to prompt and write no file.
    // DIGER4 is pressed afterwards, and the same button then writes it.
    press(w, "BEXCEL");
    EXPECT_EQ(prompts.texts(), QStringList{"Ayrılma sebebini işaretleyin.."});
    EXPECT_FALSE(QFile::exists(output_folder() + "ek4form-61.xlsx"));
    press(w, "DIGER4");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BEXCEL"); }));
  });
  const QString file = output_folder() + "ek4form-61.xlsx";
  ASSERT_TRUE(QFile::exists(file)) << prompts.texts().join("|").toStdString();
  const sheet::ReadResult r = sheet::read_first_sheet(file);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(cell_lines(r.grid).replace(QString::number(QDate::currentDate().year()), "YYYY"),
            golden_text("tests/fixtures/forms/ek4form/sheet.txt"));
  // Column 1 of rows 33 to 37 holds the marks of the reasons. DIGER4 marks row 36, and the loop
  // below makes sure the other four stay empty.
  EXPECT_EQ(r.grid.text(36, 1), "X") << "diger4";
  for (int row : {33, 34, 35, 37}) EXPECT_EQ(r.grid.text(row, 1), "") << row;
  EXPECT_EQ(r.grid.text(25, 3), "") << "erkek";
  EXPECT_EQ(r.grid.text(25, 5), "X") << "kadin";

  // The note box stands where its points fall, the cursor on A57.
  const sheet::Workbook book = forms::ek4_workbook({{}, "not", "", ""});
  bool box = false;
  for (const sheet::Range& m : book.sheet(1).merges())
    box |= m.first_row() == 41 && m.first_column() == 1 && m.last_row() == 44 && m.last_column() == 5;
  EXPECT_TRUE(box);
  // The conversion to PDF runs where an office program is available; elsewhere the test ends with
  // the checks above.
  if (office_available()) {
    QString error;
    const QString pdf = convert_to_pdf(file, output_folder(), &error);
    EXPECT_FALSE(pdf.isEmpty()) << error.toStdString();
    QDir().mkpath("screenshots");
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf, "screenshots/ek4form-sheet"});
  }
}

TEST_F(Ek4Screen, TheCoverLetterStopsAtTheFirstEmptyAttachment) {
  ui::ScriptedPrompts prompts;
  run("ek4form", [&](QDialog* w) {
    select(w, 62);
    pick_index(w, "SEN_ADI", 1);
    pick_index(w, "EK1", 1);
    // EK2 stays empty between EK1 and EK3, the gap whose effect on the attachment list the golden
    // text fixes.
    type(w, "EK3", "Üçüncü ek");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
  });
  // Accepts save messages alone, so a warning raised by BWORD fails the test with its own text.
  for (const QString& shown : prompts.texts()) EXPECT_TRUE(shown.startsWith("Dosya kaydedildi")) << shown.toStdString();
  EXPECT_EQ(document("ek4form-62-Ayrılan Erkek.docx"), golden_text("tests/fixtures/forms/ek4form/document.txt"));
  look_at(output_folder() + "ek4form-62-Ayrılan Erkek.docx", output_folder());
}

TEST_F(Ek4Screen, TheTemplatesPassTheChecker) {
  for (const letter::Form& f : {forms::emek_form(), forms::senuye_form(), forms::ek4form_form()}) {
    const letter::Check c = letter::check_form(f, state.template_folder);
    EXPECT_TRUE(c.ok()) << letter::check_report({c}).toStdString();
    // Tested apart from ok(), so that an entry in the unused list fails under the name of its
    // template.
    EXPECT_TRUE(c.unused.isEmpty()) << f.template_name.toStdString() << ": " << c.unused.join(",").toStdString();
  }
}

}  // namespace
