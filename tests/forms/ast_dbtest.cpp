/*
 * Opens the "ast" window against a test database, works its widgets as a user would and compares
 * the fields and the written files with fixed texts. AstScreen stores codes, units and people
 * before each test; `run` opens the window and passes it to the test's steps, and `proposal` adds
 * the press of BEXCEL and reads the workbook back from the output folder. The expected texts
 * derive from the rows stored in SetUp, so a change there moves the assertions and golden files
 * with it. AstSheet needs no database: it calls the two form builders directly and checks widths,
 * fonts, merges and lines.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QRadioButton>

#include "forms/ast.h"
#include "forms/form_window.h"
#include "forms/screens.h"
#include "frame/popup_menu.h"
#include "person/asker.h"
#include "person/egitek.h"
#include "person/pnk.h"
#include "person/qpr.h"
#include "platform/letter/letter.h"
#include "platform/sheet/reader.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "tests/support/captions.h"
#include "tests/support/golden.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"
#include "tests/support/photos.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison, so it has
// to stand in the global namespace, as QString does, and not in the unnamed one below.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace testing_support;

namespace {

// The text kind 3 puts into IPT_NED. The comparison is exact, so the leading blank and the full
// stop count.
const QString cancellation = " tarihi mesai bitimi itibariyle naklen Sağlık Bakanlığına atandı.";

// Four people cover the cases of a find: 100001 has all parts filled, 32 has a mobile number but
// no address or education, 40 has a cadre without an identity row, and 33 has an identity row but
// no active cadre.
class AstScreen : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    // Its "903.45" becomes the tail of ESAYI: the user's prefix "B.30.2.VLM" gives
    // "B.30.2.VLM-903.45".
    add_code(95, 45, "903.45", "Askerlik Sevk Tehiri Dosyası");
    // The trailing blanks are deliberate: KAN_MAD is expected without them, so the window has to
    // trim code names.
    add_code(48, 6, "1111 sayılı Kanun 35/e   ");
    add_code(48, 7, "Tıp Fakültesi");
    // Codes 14, 16 and 18 of group 48 hold the TEXT1 bodies of kinds 1, 2 and 3; the tooltip of
    // SSC3 names its pair as "48,18".
    add_code(48, 14, "Tehir metni");
    add_code(48, 16, "Uzatma metni");
    add_code(48, 18, "İptal metni");
    add_code(2, 4, "Lisans");
    add_code(2, 5, "Yüksek Lisans  ");
    add_code(94, 1, "B.30.2.VLM.0.70.71.00/ASKERLİK");
    add_title(50, "Araştırma Görevlisi");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 1, 0, "Temel Bilimler");
    add_unit(5, 1, 2, "Anatomi");

    schema::Pnk all = person(100001, "10000100010", "Ali", "Yılmaz");
    all.EV_TEL = "2221111";
    all.IS_TEL = "2222222";
    all.IS_DAH = "345";
    all.CEP_TLF = "5321234567";
    all.BAB_ADI = "Veli";
    all.DOG_TAR = QDate(1980, 3, 5);
    all.NUF_IL = "Norvest";
    all.NUF_ILC = "Merkez";
    all.MAH_KOY = "Çarşı";
    // Trailing blanks again: IKA_ADR joins ADR1, ADR2 and EV_IL with single blanks into "Gül Sok.
    // 5 Kat 2 NORVEST".
    all.ADR1 = "Gül Sok. 5  ";
    all.ADR2 = "Kat 2";
    all.EV_IL = "NORVEST";
    all.ADR_MAH = "Yeni Mah.";
    all.ADR_CAD = "Lale Cad.";
    all.ADR_KAP = "12";
    all.ADR_ILC = "Merkez";
    all.ADR_IL = "Norvest";
    ASSERT_EQ(t->add(all), 0) << t->driver_text().toStdString();
    add_cadre(100001, 5, 5, 50);
    // Points the duty unit at 5/1/2, which gives "Anatomi A.B.D.", and sets the date that
    // EGI_BAS_TAR shows as 01/09/2010. Without this the department part stays 0, as it does for
    // 32.
    ASSERT_EQ(t->exec("UPDATE fpkad SET GOR_ALT = 1, GOR_ABD = 2, UNI_TAR = :d WHERE SIC_NUM = 100001",
                      {{":d", QDate(2010, 9, 1)}}),
              0);
    // The 2001 row is stored before the 1995 one, and EG1 to EG3 expect the 2001 row, so taking
    // the last row stored would fail.
    add_education(100001, "Velmora Ünv.", "Tıp Fak.", "Tıp", QDate(2001, 6, 30), 5);
    add_education(100001, "Norvest Lisesi", "", "Fen", QDate(1995, 6, 15), 4);

    schema::Pnk mobile = person(32, "32323232320", "Berk", "Can");
    mobile.CEP_TLF = "5559998877";
    ASSERT_EQ(t->add(mobile), 0);
    add_cadre(32, 5, 5, 50);
    add_cadre(40, 5, 5, 50);  // no identity row
    add_person(33, "33333333330", "Ayrılan", "Kişi");
    add_cadre(33, 5, 5, 50, false);
    ASSERT_TRUE(save_photo(100001));

    state.user_number_prefix = "B.30.2.VLM";
    state.PKULAD = "Personel";
    state.PKUL_KOD = "7";
    // Pairs 1 and 3 are set and pair 2 is not, so the proposal form shows whether a gap between
    // pairs leaves an empty row.
    state.PAD[1] = "Paraf Bir";
    state.PUN[1] = "Şube Müdürü";
    state.PAD[3] = "Paraf Üç";
    state.PUN[3] = "Daire Başkanı";
    frame::build_popup_menu_texts(state);
    forms::register_screens();
    // Comes after the codes are stored. A test that adds a code later has to call it again before
    // it opens the window.
    load_lists();
  }
  // Sets the four identity fields and leaves the others at their defaults; the blank BAB_ADI
  // expected for 32 rests on that.
  static schema::Pnk person(qint64 sic, const QString& tc, const QString& first, const QString& surname) {
    schema::Pnk p;
    p.SIC_NUM = sic;
    p.TC_NUM = tc;
    p.PER_ADI = first;
    p.SOY_ADI = surname;
    return p;
  }
  // The steps run while the dialog is open. The static_cast is unchecked, so the screen registered
  // as "ast" has to remain a forms::FormWindow.
  void run(const std::function<void(forms::FormWindow*)>& steps) {
    with_screen([](frame::ScreenContext& c) { EXPECT_TRUE(frame::open_screen("ast", c)); },
                [&](QDialog* d) { steps(static_cast<forms::FormWindow*>(d)); });
  }
  // Uses click() and not setChecked(), because click() emits clicked even when the button is
  // already checked, as SSC1 is on opening.
  static void kind(QWidget* w, int k) { child<QRadioButton>(w, QStringLiteral("SSC%1").arg(k))->click(); }
  // The proposal form of the window as `steps` leave it, read back.
  sheet::Grid proposal(const std::function<void(forms::FormWindow*)>& steps, qint64 sic = 0) {
    // `sic` must be the number the steps enter in SIC_NUM, as it names the file read back; 0
    // stands for a window without a person and gives "ast-0.xlsx".
    run([&](forms::FormWindow* w) {
      steps(w);
      // No statement may go to the database here: the form is built from what the window already
      // holds.
      EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BEXCEL"); }));
    });
    const QString file = output_folder() + QStringLiteral("ast-%1.xlsx").arg(sic);
    sheet::ReadResult r = sheet::read_first_sheet(file);
    // An EXPECT, since GoogleTest's ASSERT macros return without a value and can't be used in a
    // function that returns a grid.
    EXPECT_TRUE(r.ok()) << file.toStdString();
    return r.grid;
  }
  // Masks the current year so that the golden files outlast it. The replacement covers the whole
  // text, so a fixture value containing the same four digits would be masked too.
  static QString golden_lines(const sheet::Grid& g) {
    return cell_lines(g).replace(QString::number(QDate::currentDate().year()), "YYYY");
  }
};

TEST_F(AstScreen, OpensWithKindOneAndTheKindsOverwriteTheirFields) {
  run([&](forms::FormWindow* w) {
    EXPECT_EQ(w->windowTitle(), "ASKERLİK  SEVK TEHİRİ ( 1 - ast)");
    EXPECT_TRUE(child<QRadioButton>(w, "SSC1")->isChecked());
    EXPECT_EQ(child<QRadioButton>(w, "SSC3")->toolTip(), "Text bilgisi 48,18");
    const std::pair<const char*, QString> opening[] = {
        {"EKONU", "Sevk Tehiri"}, {"TEXT1", "Tehir metni"}, {"TEK_NED", "İhtisas (Tıpta Uzmanlık Eğitimi)"},
        {"UZA_NED", ""}, {"IPT_NED", ""}, {"NER1", "MSB ASKERALMA DAİRESİ BAŞKANLIĞINA"}, {"NER2", "ANKARA"},
        {"KUR_IL", "NORVEST"}, {"KUR_ADI", "Tıp Fakültesi"}, {"KAN_MAD", "1111 sayılı Kanun 35/e"},
        {"VARSA", "gün ve ASAL D.Yd.Sb.Ert.Ks.sayılı yazı."}, {"ESAYI", "B.30.2.VLM-903.45"}, {"KUL_KOD", "7"},
        {"UN1", "Şube Müdürü"}, {"AD3", "Paraf Üç"}};
    for (const auto& [name, value] : opening) EXPECT_EQ(text_of(w, name), value) << name;
    EXPECT_EQ(w->findChild<QWidget*>("TARIH"), nullptr) << "no output reads a date";
    EXPECT_EQ(caption_of(w, "KULAD"), "Kullanıcı Paraf");
    EXPECT_EQ(caption_of(w, "AD1"), "PARAF");

    kind(w, 2);
    EXPECT_EQ(text_of(w, "UZA_NED"), "Eğitimini Tamamlayamadı");
    EXPECT_EQ(text_of(w, "TEXT1"), "Uzatma metni");
    // Typed while kind 2 is selected, so that the change to kind 3 has something to overwrite. The
    // same is done with UZA_NED before the return to kind 1.
    type(w, "TEK_NED", "elle yazılan");
    kind(w, 3);
    EXPECT_EQ(text_of(w, "EKONU"), "Sevk Tehiri İptal");
    EXPECT_EQ(text_of(w, "TEK_NED"), "");
    EXPECT_EQ(text_of(w, "UZA_NED"), "");
    EXPECT_EQ(text_of(w, "IPT_NED"), cancellation);
    type(w, "UZA_NED", "elle yazılan");
    kind(w, 1);
    EXPECT_EQ(text_of(w, "TEK_NED"), "İhtisas (Tıpta Uzmanlık Eğitimi)");
    EXPECT_EQ(text_of(w, "UZA_NED"), "");
    EXPECT_EQ(text_of(w, "IPT_NED"), "");
    expect_fits_screen(w);
    screenshot(w, "ast.png");
  });
}

TEST_F(AstScreen, TheSelectionFillsFromTheRecordsAndLeavesNothingOfTheLastPerson) {
  add_code(94, 2, "B.30.2.VLM.0.70.71.00/BAŞKA");
  load_lists();
  ui::ScriptedPrompts prompts;
  run([&](forms::FormWindow* w) {
    pick_index(w, "ESAYI", 2);
    // The picked entry is longer than the part used: "B.30.2.VLM.0.70.71.00/BAŞKA" is cut after 23
    // characters, which ends it at "/B", and the file number follows.
    EXPECT_EQ(text_of(w, "ESAYI"), "B.30.2.VLM.0.70.71.00/B-903.45");
    type(w, "SIC_NUM", "100001");
    EXPECT_TRUE(sends_at_most(t.db(), 4, [&] { press(w, "BBUL"); }));
    EXPECT_TRUE(child<ui::PhotoControl>(w, "RESIM")->has_photo());
    // The two dates differ in form: DOG_TAR has no leading zeros (5/3/1980), while EGI_BAS_TAR and
    // EG3 are padded (01/09/2010).
    const std::pair<const char*, QString> all[] = {
        {"ESAYI", "B.30.2.VLM-903.45[100001]-"},  // the user's own prefix, not the one picked
        {"TC_NUM", "10000100010"}, {"AD", "Ali"}, {"SOYAD", "Yılmaz"}, {"BAB_ADI", "Veli"}, {"DOG_TAR", "5/3/1980"},
        {"NUF_IL", "Norvest"}, {"NUF_ILC", "Merkez"}, {"KOY_MAH", "Çarşı"}, {"ABD_ADI", "Anatomi A.B.D."},
        {"EGI_BAS_TAR", "01/09/2010"}, {"IKA_ADR", "Gül Sok. 5 Kat 2 NORVEST"},
        {"MRN_ADR", "Yeni Mah. Lale Cad. 12   Merkez / Norvest"},
        {"TEL_NUM", "Ev Tlf : 2221111  İş Tlf : 2222222/345  Cep Tlf : 5321234567"},
        {"EG1", "Velmora Ünv. Tıp Fak. Tıp"}, {"EG2", "Yüksek Lisans"}, {"EG3", "30/06/2001"}};
    for (const auto& [name, value] : all) EXPECT_EQ(text_of(w, name), value) << name;
    type(w, "VARSA", "elle yazılan");

    // Entering the number runs the find without BBUL. Person 32 comes after the full record of
    // 100001, so a field the find forgets to reset would still show the older value.
    enter(w, "SIC_NUM", "32");
    // The two leading blanks belong to the mobile part itself, so they stay when the home and
    // office parts are missing.
    EXPECT_EQ(text_of(w, "TEL_NUM"), "  Cep Tlf : 5559998877");
    EXPECT_EQ(text_of(w, "ABD_ADI"), " A.B.D.") << "department 0 has no name";
    EXPECT_EQ(text_of(w, "EG1") + text_of(w, "EG2") + text_of(w, "EG3"), "") << "no education row";
    EXPECT_EQ(text_of(w, "BAB_ADI"), "");
    EXPECT_EQ(text_of(w, "VARSA"), "elle yazılan") << "typed fields stay";

    enter(w, "SIC_NUM", "40");
    for (const char* name : {"TC_NUM", "AD", "SOYAD", "BAB_ADI", "DOG_TAR", "NUF_IL", "NUF_ILC", "KOY_MAH"})
      EXPECT_EQ(text_of(w, name), "????") << name;
    EXPECT_EQ(text_of(w, "TEL_NUM"), "");
    EXPECT_TRUE(prompts.texts().isEmpty());

    // Fills the window again first, so that the blanks expected after 33 prove a reset and not
    // fields that were empty anyway.
    enter(w, "SIC_NUM", "100001");
    enter(w, "SIC_NUM", "33");
    EXPECT_EQ(prompts.texts(), QStringList{"Kişiye ait kadro kaydı bulunamadı.."});
    EXPECT_EQ(text_of(w, "ABD_ADI"), " A.B.D.") << "the leaver's duty unit has no department";
    for (const char* name : {"TC_NUM", "AD", "EGI_BAS_TAR", "TEL_NUM", "IKA_ADR", "EG1"})
      EXPECT_EQ(text_of(w, name), "") << name;
  });
}

TEST_F(AstScreen, ThePersonScreenButtons) {
  std::vector<std::pair<QString, qint64>> opened;
  // Replaces the four person screens with recorders that note the procedure name and the number
  // passed. `procedure` is captured by value because the loop variable changes; `opened` by
  // reference, so it must outlive the presses.
  for (const char* procedure : {"pnk", "egitek", "qpr", "asker"})
    frame::register_screen(procedure, [&opened, procedure](frame::ScreenContext&, qint64 n) {
      opened.push_back({QString::fromLatin1(procedure), n});
    });
  const std::pair<const char*, int> buttons[] = {{"BNUFUS", person::pnk_rights_group},
                                                 {"BEGITIM", person::egitek_rights_group},
                                                 {"BKADRO", person::qpr_rights_group},
                                                 {"BASKER", person::asker_rights_group}};
  // Runs parallel to `buttons`: index i in both belongs to the same screen, so the order must
  // match.
  const char* procedures[] = {"pnk", "egitek", "qpr", "asker"};
  for (int i = 0; i < 4; ++i) {
    // "1000" sets the first right alone and "0111" all but the first, which shows that the first
    // decides whether the button opens the screen.
    for (const char* flags : {"1000", "0111"}) {
      set_rights(buttons[i].second, flags);
      opened.clear();
      run([&](forms::FormWindow* w) {
        // This press must open nothing. With "1000" the expected list holds one entry, such as
        // ("pnk", 100001), so a call from here would make it two.
        press(w, buttons[i].first);  // without a person
        enter(w, "SIC_NUM", "100001");
        press(w, buttons[i].first);
      });
      const auto want = flags[0] == '1' ? std::vector<std::pair<QString, qint64>>{{procedures[i], 100001}}
                                        : std::vector<std::pair<QString, qint64>>{};
      EXPECT_EQ(opened, want) << buttons[i].first << " " << flags;
    }
  }
}

TEST_F(AstScreen, TheProposalFormPerKind) {
  ui::ScriptedPrompts prompts;
  // The last case enters no person, so its golden file shows the bare form of kind 1.
  struct Case {
    int kind;
    qint64 sic;
    const char* golden;
  } cases[] = {{1, 100001, "kind1"}, {2, 100001, "kind2"}, {3, 100001, "kind3"}, {1, 0, "empty"}};
  for (const Case& c : cases) {
    const sheet::Grid g = proposal(
        [&](forms::FormWindow* w) {
          if (c.sic) enter(w, "SIC_NUM", QString::number(c.sic));
          kind(w, c.kind);
          type(w, "PAD", "Personel Amiri");
          type(w, "OAD", "Onay Amiri");
        },
        c.sic);
    EXPECT_EQ(golden_lines(g), golden_text(QStringLiteral("tests/fixtures/forms/ast/%1.txt").arg(c.golden))) << c.golden;
    // The sentence is split over two rows: row 15 ends in the words of the kind, and row 16 goes
    // on with the same text for all kinds.
    EXPECT_TRUE(g.text(15, 2).endsWith(c.kind == 3 ? "sevkin iptal" : "sevkinin tehir")) << c.golden;
    EXPECT_EQ(g.text(16, 1), "edilmesini arz ederim.");
    // Values carry a leading blank, so an empty field leaves " " and not an empty cell.
    EXPECT_EQ(g.text(24, 3), c.sic ? " 10000100010" : " ");
    EXPECT_EQ(g.text(36, 3), c.kind == 2 ? " Eğitimini Tamamlayamadı" : " ");
  }
  // Pairs 1 and 3 give rows 54 and 55; no titles, no row after 53.
  sheet::Grid g = proposal([](forms::FormWindow*) {});
  const QString year = QString::number(QDate::currentDate().year());
  EXPECT_EQ(g.text(54, 1), ".../.../" + year + "  Şube Müdürü");
  EXPECT_EQ(g.text(54, 5), "Paraf Bir");
  EXPECT_EQ(g.text(55, 1), ".../.../" + year + "  Daire Başkanı");
  EXPECT_EQ(g.row_count(), 55);
  // Titles of blanks alone count as missing: the rows 54 and 55 seen above have to disappear
  // although the names in AD1 and AD3 remain.
  g = proposal([](forms::FormWindow* w) {
    for (int k = 1; k <= 6; ++k) type(w, QStringLiteral("UN%1").arg(k), "   ");
  });
  EXPECT_LE(g.row_count(), 53);
  look_at(output_folder() + "ast-0.xlsx", output_folder());
}

TEST(AstSheet, TheFormsLayout) {
  // Holds a single field, so the layout is checked with nearly all values missing.
  forms::AstFields f;
  f.insert("TC_NUM", "12345678901");
  const sheet::Workbook form = forms::ast_proposal_form(f, 1, 2026);
  const sheet::Worksheet& ws = form.sheet();
  EXPECT_EQ(form.caption(), "ASKERLİK SEVK TEHİRİ");
  EXPECT_EQ(ws.width_of(4), 9.7);
  EXPECT_EQ(ws.width_of(11), 5);
  EXPECT_EQ(ws.font_name_at(30, 1), "Tahoma");
  EXPECT_EQ(ws.style_at(30, 1).font_size, 10);
  EXPECT_FALSE(ws.gridlines());
  EXPECT_EQ(ws.page().top_margin, 0);
  EXPECT_TRUE(ws.style_at(3, 1).bold);
  for (const char* range : {"A3:K3", "A5:K5", "A10:K10", "A13:K13", "A16:K16", "C24:D24", "A33:K33"})
    EXPECT_TRUE(merged(ws, range)) << range;
  EXPECT_FALSE(merged(ws, "B15:K15"));
  // Each entry names a cell, a side and whether a line is expected there. The false entries matter
  // as much: cell 28/1 has a right edge but no bottom one, while 28/2 beside it has the bottom
  // line.
  struct Line {
    int row, column, side;
    bool on;
  } lines[] = {{23, 1, bottom, true},  {24, 1, left, true},   {50, 11, right, true}, {25, 3, left, true},
               {28, 1, right, true},   {28, 1, bottom, false}, {28, 2, bottom, true}, {30, 1, bottom, true},
               {34, 6, left, true},    {38, 1, bottom, false}, {38, 3, bottom, true}, {44, 5, left, true},
               {45, 1, bottom, false}, {50, 1, bottom, true},  {51, 1, left, false}};
  for (const Line& l : lines) EXPECT_EQ(has_edge(ws, l.row, l.column, l.side), l.on) << l.row << "/" << l.column;

  const sheet::Workbook table = forms::ast_letter_table(f);
  const sheet::Worksheet& lt = table.sheet();
  EXPECT_EQ(lt.font_name_at(2, 1), "Calibri");
  EXPECT_EQ(lt.width_of(2), 4.5);
  EXPECT_TRUE(has_edge(lt, 1, 6, bottom));
  EXPECT_TRUE(has_edge(lt, 27, 1, bottom));
  // The line left of F in rows 12 and 13 also sets how far "ANKARA" reaches in the Word table,
  // where the cell spans A to E.
  EXPECT_TRUE(has_edge(lt, 12, 6, left) && has_edge(lt, 13, 6, left));
  EXPECT_FALSE(has_edge(lt, 12, 1, bottom));
  EXPECT_EQ(lt.value(2, 3).text(), " 12345678901");
  EXPECT_EQ(lt.value(13, 1).text(), "ANKARA");
  EXPECT_TRUE(merged(lt, "A11:K11"));
}

TEST_F(AstScreen, TheTableInTheDocument) {
  ui::ScriptedPrompts prompts;
  run([&](forms::FormWindow* w) {
    enter(w, "SIC_NUM", "100001");
    kind(w, 2);
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(w, "BWORD"); }));
  });
  // Headless, both files are named as saved in place of being opened.
  EXPECT_EQ(prompts.texts(), (QStringList{"Dosya kaydedildi: " + output_folder() + "ast-tablo-100001.xlsx",
                                          "Dosya kaydedildi: " + output_folder() + "ast-tablo-100001.docx"}));
  const sheet::ReadResult sheet = sheet::read_first_sheet(output_folder() + "ast-tablo-100001.xlsx");
  ASSERT_TRUE(sheet.ok());
  EXPECT_EQ(sheet.grid.text(15, 3), " Eğitimini Tamamlayamadı");
  const QString docx = output_folder() + "ast-tablo-100001.docx";
  QString error;
  const auto rows = letter::filled_table(docx, &error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  // The document starts at row 2 of the sheet, so rows[i] is sheet row i + 2: rows[11] is row 13
  // with "ANKARA", rows[13] is row 15, and rows[25] is row 27, the last.
  ASSERT_EQ(rows.size(), 26u);
  auto texts = [](const std::vector<letter::TableCell>& row) {
    QStringList out;
    for (const letter::TableCell& c : row) out << c.text;
    return out;
  };
  EXPECT_EQ(texts(rows[0]), (QStringList{"T.C. Kimlik Num.", " 10000100010", "", "Doğum Tarihi", " 5/3/1980"}));
  // The merge C:D; texts spill over empty cells up to a line, as the sheet shows them.
  auto spans = [](const std::vector<letter::TableCell>& row) {
    std::vector<int> out;
    for (const letter::TableCell& c : row) out.push_back(c.span);
    return out;
  };
  // The spans of a row add up to the 11 columns A to K: here 2 + 2 + 1 + 1 + 5, in the next check
  // 5 + 6.
  EXPECT_EQ(spans(rows[0]), (std::vector<int>{2, 2, 1, 1, 5}));
  EXPECT_EQ(spans(rows[11]), (std::vector<int>{5, 6})) << "ANKARA up to the line of F";
  EXPECT_FALSE(rows[0][0].top) << "the line under row 1 stays outside";
  EXPECT_TRUE(rows[0][0].left && rows[0].back().right && rows[0][0].bottom);
  ASSERT_EQ(rows[9].size(), 1u);
  EXPECT_EQ(rows[9][0].span, 11);
  EXPECT_EQ(rows[9][0].text, "T e k l i f  Y a p ı l a n  M a k a m");
  EXPECT_EQ(rows[9][0].align, letter::TableCell::Align::center);
  EXPECT_EQ(texts(rows[13]), (QStringList{"Uzatma Nedeni", " Eğitimini Tamamlayamadı"}));
  EXPECT_TRUE(rows[25][0].bottom && rows[25].back().bottom);
  EXPECT_FALSE(rows[22][0].bottom) << "the address row has no line";
  look_at(docx, output_folder());
}

}  // namespace
