/*
 * Checks the unit register and the science branch register: their tree lists, forms, rights,
 * delete rules, exported sheet and printed list. The base fixture stores seven units on three
 * levels, and the branch fixture adds five branch rows on top of them. Tests drive the modal
 * screens through a queued handler, or call the register, export and print functions directly with
 * rows loaded in display order. Written files are read back as a sheet package, as a cell grid or
 * as text taken from a PDF, and compared with literal values.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/sheet/reader.h"
#include "platform/ui/output.h"
#include "platform/ui/prompt.h"
#include "reference/hizmet.h"
#include "tests/fixtures/reference/support.h"
#include "tests/support/session_printer.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using reference_tests::rights_with;

namespace {

// AKD is the opposite of `idr`, so a test unit is either administrative or academic, never both.
// In the fixture's SetUp all units of one main unit share the same `order`, for example 20 for
// everything under 3.
schema::Fhiz unit(qint64 a, qint64 b, qint64 c, const QString& name, qint64 order, qint64 idr = 0, qint64 akt = 1) {
  schema::Fhiz u;
  u.ANA_H = a;
  u.ALT_H = b;
  u.ABD_H = c;
  u.HIZ_ADI = name;
  u.ANA_HX = order;
  u.IDR = idr;
  u.AKD = 1 - idr;
  u.AKT = akt;
  u.UNI = 1;
  return u;
}

// simplified() turns each run of blanks and line breaks into one space, so callers compare the
// words in reading order and not the layout. If pdftotext cannot be started the result is empty,
// which is why callers test have_pdftotext() first.
QString pdf_text(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}
// Each row's code with the codes of the nodes above it: "a/b/c".
QStringList tree_paths(const ui::ListModel& list) {
  // Climbs from each row to the root through parent(), putting codes in front as it goes. Unit
  // 3/1/2 gives "030000/030100/030102"; the climb ends at the invalid index above the top level.
  QStringList out;
  for (int i = 0; i < list.size(); ++i) {
    QStringList path;
    for (QModelIndex at = list.index_of_row(i); at.isValid(); at = at.parent())
      path.prepend(list.display_text(list.row_of_index(at), 0));
    out << path.join('/');
  }
  return out;
}
// Tests that read a PDF skip themselves when the tool is not on the search path.
bool have_pdftotext() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

class UnitScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    state.UAD = "tester";
    state.user_main_unit = 99;
    // With this sub-unit the write buttons are enabled; the rights test sets it to 0 and finds
    // them disabled.
    state.user_sub_unit = 2;
    // This date appears in the heading of the printed list as 05/03/2024.
    state.DOK_TAR = QDate(2024, 3, 5);
    state.rights = rights_with({});
    // Listed in display order: 1, 1/2, 3, 3/0/5, 3/1, 3/1/2, 7.
    for (const auto& u : {unit(3, 0, 0, "MÜHENDİSLİK FAKÜLTESİ", 20), unit(3, 1, 0, "Bilgisayar Mühendisliği Bölümü", 20),
                          unit(3, 1, 2, "Yazılım Ana Bilim Dalı", 20), unit(3, 0, 5, "Dekanlık Ana Bilim Dalı", 20),
                          unit(1, 0, 0, "REKTÖRLÜK", 10, 1), unit(1, 2, 0, "Personel Daire Başkanlığı", 10, 1),
                          unit(7, 0, 0, "ESKİ YÜKSEKOKUL", 30, 0, 0)})
      ASSERT_EQ(t->add(u), 0) << t->driver_text().toStdString();
  }
  // Opens `hizmet` and runs `steps` on it.
  void run_screen(const std::function<void(frame::RegisterScreen*)>& steps) {
    // Queued before hizmet() is called, which returns only once BCIKIS has closed the screen.
    // Locals captured by `steps` are therefore filled in when run_screen returns.
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<frame::RegisterScreen*>(d));
      press(d, "BCIKIS");
    });
    reference::hizmet(t.db(), state);
  }
  // Finds a unit by its codes because list positions shift as units are added and deleted. Returns
  // the row it selected. If there is no such unit it records a failure and returns -1, leaving the
  // earlier selection as it was.
  int select(frame::RegisterScreen* s, qint64 a, qint64 b, qint64 c) {
    for (int i = 0; i < s->list()->list()->size(); ++i) {
      const db::Record* r = s->record_at(i);
      if (r->value("ANA_H").toLongLong() == a && r->value("ALT_H").toLongLong() == b &&
          r->value("ABD_H").toLongLong() == c) {
        s->list()->select_row(i);
        return i;
      }
    }
    ADD_FAILURE() << "no unit " << a << "/" << b << "/" << c;
    return -1;
  }
  // Reads by the three key codes. Any nonzero result counts as "not stored", so callers that
  // dereference the result at once rely on the unit being there.
  std::optional<schema::Fhiz> stored(qint64 a, qint64 b, qint64 c) {
    schema::Fhiz u;
    u.ANA_H = a, u.ALT_H = b, u.ABD_H = c;
    if (t->get(u) != 0) return std::nullopt;
    return u;
  }
  // Loads through the same function and login state that the register offers, so the export tests
  // get the rows in display order and not in the order SetUp added them.
  std::vector<schema::Fhiz> listed() {
    int code = 0;
    std::vector<schema::Fhiz> out;
    for (const auto& r : reference::load_unit_list(t.db(), state, &code)) out.push_back(schema::Fhiz::from(r));
    EXPECT_EQ(code, 0);
    return out;
  }
  reference_tests::OwnSettings settings;
  TestDb t;
  frame::LoginState state;
};

TEST_F(UnitScreens, ListsEveryUnitInDisplayOrderAsATree) {
  run_screen([&](frame::RegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "BİRİM LİSTESİ ( 227 - hizmet )");
    auto* list = s->list()->list();
    QStringList codes;
    for (int i = 0; i < list->size(); ++i) codes << list->display_text(i, 0);
    // A code is three pairs of digits for ANA_H, ALT_H and ABD_H, so 3/0/5 becomes "030005". The
    // list is already filled on opening, without a press of BBUL.
    EXPECT_EQ(codes, (QStringList{"010000", "010200", "030000", "030005", "030100", "030102", "070000"}));
    // 030005 has no sub-unit, so it hangs directly under 030000, while 030102 hangs under 030100.
    EXPECT_EQ(tree_paths(*list), (QStringList{"010000", "010000/010200", "030000", "030000/030005", "030000/030100",
                                               "030000/030100/030102", "070000"}))
        << "each unit under the nearest unit above it of a higher level";
    // The button carries the number of listed units as its text.
    EXPECT_EQ(s->findChild<QPushButton*>("BBUL")->text(), "7");
    int rektorluk = select(s, 1, 0, 0);
    EXPECT_EQ(list->display_text(rektorluk, 2), "X");  // İDARİ
    EXPECT_EQ(list->display_text(rektorluk, 3), "");   // AKD.
    int passive = select(s, 7, 0, 0);
    EXPECT_EQ(list->display_text(passive, 12), "0") << "a passive unit is listed with 0 in AKT";
    // Only A1 starts ticked. The test of the spreadsheet button depends on this, as it changes A1
    // and A2 and leaves A3 alone.
    EXPECT_TRUE(child<QCheckBox>(s, "A1")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(s, "A2")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(s, "A3")->isChecked());
  });
}

TEST_F(UnitScreens, AddsAUnitWithItsDefaultsAndChangesOneKeepingWhatTheFormDoesNotShow) {
  // SEFER does not appear on the form, so it is written directly to the table here. The change
  // made through the form further down must leave it as it is; a form that built a blank row would
  // wipe it.
  schema::Fhiz r = *stored(1, 0, 0);
  // put() takes the row as it was and the row as it should be, so a copy is kept before the edit.
  schema::Fhiz before = r;
  r.SEFER = "Seferberlik metni";
  ASSERT_EQ(t->put(before, r), 0);
  ui::ScriptedPrompts prompts;
  run_screen([&](frame::RegisterScreen* s) {
    on_next_dialog([&](QDialog* form) {
      type(form, "ANA_H", "4");
      type(form, "HIZ_ADI", "EĞİTİM FAKÜLTESİ");
      type(form, "KISAD", "EĞT");
      // Checked before anything touches these buttons, so the ticks are the defaults of a new
      // unit.
      EXPECT_TRUE(child<QRadioButton>(form, "AKT_1")->isChecked()) << "a new unit is active";
      EXPECT_TRUE(child<QRadioButton>(form, "UNI_1")->isChecked());
      EXPECT_EQ(child<QLabel>(form, "AKD_NOT")->text(),
                "( Bazı dökümlerde sadece idari veya akademik birimler istenebilir...)");
      EXPECT_EQ(child<QLabel>(form, "ST1_NOT")->text(),
                "1 ve 2 sayılı cetvel dökümünde kullan (İşaretli ise listede çıksın)");
      child<QCheckBox>(form, "IDR")->setChecked(true);
      press(form, "BKABUL");
    });
    press(s, "BEKLE");
    // Seven units plus the new one, which also becomes the current row without a reload.
    EXPECT_EQ(s->list()->list()->size(), 8);
    EXPECT_EQ(s->list()->list()->display_text(s->list()->current_row(), 0), "040000");

    // The row is looked up again because the add has changed the list. It stays valid after the
    // change below, since neither the codes nor the order of the unit are altered.
    int row = select(s, 1, 0, 0);
    on_next_dialog([&](QDialog* form) {
      EXPECT_EQ(text_of(form, "HIZ_ADI"), "REKTÖRLÜK");
      EXPECT_TRUE(child<QCheckBox>(form, "IDR")->isChecked());
      EXPECT_FALSE(child<QCheckBox>(form, "AKD")->isChecked());
      type(form, "HIZ_ADI", "REKTÖRLÜK MAKAMI");
      // The second button stores 0 in AKT, as the check after the screen closes shows.
      child<QRadioButton>(form, "AKT_2")->setChecked(true);  // Pasif
      press(form, "BKABUL");
    });
    press(s, "BDUZELT");
    EXPECT_EQ(s->list()->list()->display_text(row, 1), "REKTÖRLÜK MAKAMI");
  });
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
  auto added = stored(4, 0, 0);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->AKT, 1);
  EXPECT_EQ(added->UNI, 1);
  EXPECT_EQ(added->IDR, 1);
  EXPECT_EQ(added->KISAD, "EĞT");
  // A field the form does not show is stored empty for a new unit.
  EXPECT_EQ(added->SEFER, "");
  auto changed = stored(1, 0, 0);
  EXPECT_EQ(changed->HIZ_ADI, "REKTÖRLÜK MAKAMI");
  EXPECT_EQ(changed->AKT, 0);
  EXPECT_EQ(changed->SEFER, "Seferberlik metni");
}

TEST_F(UnitScreens, AChangeOntoAnotherUnitsCodesIsRefusedAndOntoFreeCodesMovesTheUnit) {
  ui::ScriptedPrompts prompts;
  run_screen([&](frame::RegisterScreen* s) {
    select(s, 1, 2, 0);
    // One form serves both attempts. 3/1/0 belongs to another unit and is refused; then only ALT_H
    // is corrected, and as ANA_H still holds 3 the second try goes to the free 3/4/0.
    on_next_dialog([&](QDialog* form) {
      type(form, "ANA_H", "3");
      type(form, "ALT_H", "1");
      press(form, "BKABUL");
      EXPECT_TRUE(form->isVisible()) << "the form stays open for a correction";
      type(form, "ALT_H", "4");
      press(form, "BKABUL");
    });
    press(s, "BDUZELT");
  });
  EXPECT_EQ(prompts.texts(), QStringList{"40"}) << "the unit form shows the bare code";
  EXPECT_EQ(stored(3, 1, 0)->HIZ_ADI, "Bilgisayar Mühendisliği Bölümü");
  // The old key is gone, so changing the codes moves the row and does not leave a copy behind.
  EXPECT_FALSE(stored(1, 2, 0));
  ASSERT_TRUE(stored(3, 4, 0));
  EXPECT_EQ(stored(3, 4, 0)->HIZ_ADI, "Personel Daire Başkanlığı");
}

TEST_F(UnitScreens, TheFormRefusesCodesOutsideTwoDigitsAndAMissingNameOrMainUnit) {
  static const frame::RegisterDecl decl = reference::hizmet_decl();
  frame::Register reg(decl, t.db(), state);
  // 100 and -1 lie just outside the range and are tried in different positions. 0/1/0 is a
  // sub-unit without a main unit, and a name made only of blanks counts as empty.
  struct Case {
    qint64 a, b, c;
    const char* name;
    const char* message;
  } cases[] = {
      {100, 0, 0, "YÜZ", "Birim kodları 0 ile 99 arasında olmalıdır.."},
      {4, 100, 0, "YÜZ", "Birim kodları 0 ile 99 arasında olmalıdır.."},
      {4, 0, -1, "EKSİ", "Birim kodları 0 ile 99 arasında olmalıdır.."},
      {0, 1, 0, "SIFIR", "Ana hizmet birimi boş olamaz.."},
      {4, 0, 0, "   ", "Hizmet adı boş olamaz.."},
  };
  for (const auto& c : cases) {
    ui::ScriptedPrompts prompts;
    db::Record row = schema::Fhiz(unit(c.a, c.b, c.c, c.name, 0)).record();
    EXPECT_NE(reg.add(row), 0);
    EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.a << "/" << c.b << "/" << c.c;
    EXPECT_FALSE(stored(c.a, c.b, c.c));
  }
  ui::ScriptedPrompts prompts;
  // The upper limit itself must be accepted in all three codes at once.
  db::Record ninety_nine = schema::Fhiz(unit(99, 99, 99, "SINIR", 0)).record();
  EXPECT_EQ(reg.add(ninety_nine), 0);
}

TEST_F(UnitScreens, ADeleteOfAUnitInUseNamesWhatUsesItAndKeepsTheUnit) {
  // These main units are not among those of SetUp. Each gets its own kind of user below: persons
  // for 4 and 9, a cadre for 5, a position for 6 and branches for 8.
  for (const auto& u : {unit(4, 0, 0, "DÖRT", 40), unit(4, 0, 6, "DÖRT/0/6", 40), unit(5, 0, 0, "BEŞ", 50), unit(5, 1, 0, "BEŞ/1", 50),
                        unit(6, 0, 0, "ALTI", 60), unit(8, 0, 0, "SEKİZ", 80), unit(8, 2, 3, "SEKİZ/2/3", 80),
                        unit(9, 0, 0, "DOKUZ", 90), unit(9, 4, 0, "DOKUZ/4", 90), unit(9, 5, 0, "DOKUZ/5", 90)})
    ASSERT_EQ(t->add(u), 0);
  schema::Fpkad cadre_unit, duty_unit, other_department;
  cadre_unit.SIC_NUM = 1, cadre_unit.KAD_ANA = 4;
  // This person belongs to 4/1/6. That counts against main unit 4, but not against 4/0/6, where
  // only the department number is the same.
  other_department.SIC_NUM = 3, other_department.KAD_ANA = 4, other_department.KAD_ALT = 1,
  other_department.KAD_ABD = 6;
  // A person counts through the duty fields as well as the cadre fields: this one blocks 9/0/0 and
  // 9/4/0 by duty. The cadre fields name main unit 1 alone, so 1/2/0 stays free.
  duty_unit.SIC_NUM = 2, duty_unit.KAD_ANA = 1, duty_unit.GOR_ANA = 9, duty_unit.GOR_ALT = 4;
  schema::Fkad cadre;
  cadre.ANA_K = 5, cadre.ALT_K = 1, cadre.UNV_KOD = 105;
  schema::Pdef position;
  position.ANA_K = 6, position.UNV_KOD = 105, position.SIR_NUM = 1;
  schema::Fbd branch;
  branch.ANA_H = 8, branch.ALT_H = 2, branch.ABD_H = 3, branch.BD_H = 1, branch.HIZ_ADI = "Bilim Dalı";
  schema::Fbd branch_level = branch;
  branch_level.BD_H = 0;  // a row naming the unit level above the branches is no branch
  ASSERT_EQ(t->add(cadre_unit), 0);
  ASSERT_EQ(t->add(duty_unit), 0);
  ASSERT_EQ(t->add(other_department), 0);
  ASSERT_EQ(t->add(cadre), 0);
  ASSERT_EQ(t->add(position), 0);
  ASSERT_EQ(t->add(branch), 0);
  ASSERT_EQ(t->add(branch_level), 0);

  // Every case really deletes, so the order matters. 4/0/0 is tried while 4/0/6 still exists and
  // counts one sub-unit; 9/0/0 counts two because 9/5/0 goes only later. 8/0/0 counts 8/2/3 as a
  // sub-unit although it lies two levels down.
  struct Case {
    qint64 a, b, c;
    const char* refusal;  // empty: the unit goes
  } cases[] = {
      {4, 0, 0, "Birim kullanılıyor, silinemez: 2 personel, 1 alt birim.."},
      {4, 0, 6, ""},  // department 6 of sub-unit 1 is another unit
      {5, 1, 0, "Birim kullanılıyor, silinemez: 1 kadro.."},
      {5, 0, 0, "Birim kullanılıyor, silinemez: 1 kadro, 1 alt birim.."},
      {6, 0, 0, "Birim kullanılıyor, silinemez: 1 kadro pozisyonu.."},
      {8, 2, 3, "Birim kullanılıyor, silinemez: 1 bilim dalı.."},
      {8, 0, 0, "Birim kullanılıyor, silinemez: 1 alt birim, 1 bilim dalı.."},
      {9, 0, 0, "Birim kullanılıyor, silinemez: 1 personel, 2 alt birim.."},
      {9, 4, 0, "Birim kullanılıyor, silinemez: 1 personel.."},
      {9, 5, 0, ""},
      {1, 2, 0, ""},  // the person of main unit 1 works in no sub-unit
  };
  static const frame::RegisterDecl decl = reference::hizmet_decl();
  frame::Register reg(decl, t.db(), state);
  for (const auto& c : cases) {
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    // The unit must still exist when its case comes up, because the result of stored() is
    // dereferenced without a test.
    int st = reg.remove(stored(c.a, c.b, c.c)->record());
    QStringList expected{"Silinmesinden Eminmisiniz..!"};
    // The confirmation comes first and the check for users after it, so a refused delete shows two
    // texts and a successful one shows only the question.
    if (*c.refusal) expected << QString::fromUtf8(c.refusal);
    EXPECT_EQ(prompts.texts(), expected) << c.a << "/" << c.b << "/" << c.c;
    EXPECT_EQ(st == 0, !*c.refusal);
    // The unit must remain exactly when a refusal was expected.
    EXPECT_EQ(bool(stored(c.a, c.b, c.c)), bool(*c.refusal));
  }
}

TEST_F(UnitScreens, DeletesAFreeUnitOnlyAfterYesAndKeepsAUsedOneInTheList) {
  schema::Fpkad p;
  // Puts one person into 3/1/2, which is what blocks the third delete.
  p.SIC_NUM = 1, p.KAD_ANA = 3, p.KAD_ALT = 1, p.KAD_ABD = 2;
  ASSERT_EQ(t->add(p), 0);
  // One answer for each press of BSIL, used in this order.
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes, ui::Answer::Yes});
  run_screen([&](frame::RegisterScreen* s) {
    select(s, 7, 0, 0);
    press(s, "BSIL");  // No
    EXPECT_EQ(s->list()->list()->size(), 7);
    // After "No" the same unit is still selected, so it is not chosen again.
    press(s, "BSIL");  // Yes
    EXPECT_EQ(s->list()->list()->size(), 6);
    select(s, 3, 1, 2);
    press(s, "BSIL");  // Yes, but a person works there
    EXPECT_EQ(s->list()->list()->size(), 6);
  });
  // Three presses give four texts, since texts() also holds plain messages such as the final
  // refusal.
  EXPECT_EQ(prompts.texts(), (QStringList{"Silinmesinden Eminmisiniz..!", "Silinmesinden Eminmisiniz..!",
                                          "Silinmesinden Eminmisiniz..!",
                                          "Birim kullanılıyor, silinemez: 1 personel.."}));
  EXPECT_FALSE(stored(7, 0, 0));
  EXPECT_TRUE(stored(3, 1, 2));
}

TEST_F(UnitScreens, RefusesEachWriteWithoutItsFlagAndOffersNoneOutsideTheWholeUniversity) {
  // The second flag governs adding, the third changing and the fourth deleting. "11" ends before
  // the fourth, and a missing flag counts as a right not given.
  struct Case {
    const char* flags;
    const char* button;
    const char* message;
  } cases[] = {
      {"1011", "BEKLE", "Kayıt ekleme hakkınız yok.."},
      {"1101", "BDUZELT", "Kayıt düzeltme hakkınız yok.."},
      {"1110", "BSIL", "Kayıt silme hakkınız yok.."},
      {"11", "BSIL", "Kayıt silme hakkınız yok.."},
  };
  for (const auto& c : cases) {
    state.rights = rights_with({{2, c.flags}});
    // The "Yes" is there in case the delete asks. The expected texts hold only the refusal, so the
    // right is checked before the confirmation.
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    run_screen([&](frame::RegisterScreen* s) {
      select(s, 7, 0, 0);
      // A delete opens no form, so a handler is queued only for the other two buttons.
      if (QString(c.button) != "BSIL") {
        on_next_dialog([&](QDialog* form) {
          type(form, "ABD_H", "9");
          type(form, "HIZ_ADI", "YENİ");
          press(form, "BKABUL");
          EXPECT_TRUE(form->isVisible());
          // The refused form stays open, so it must be cancelled here before the press that opened
          // it can return.
          press(form, "BIPTAL");
        });
      }
      press(s, c.button);
    });
    EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.flags << " " << c.button;
    EXPECT_TRUE(stored(7, 0, 0));
    // 7/0/9 is where a change typed into this form would have moved the unit.
    EXPECT_FALSE(stored(7, 0, 9));
  }
  state.rights = rights_with({});
  // The rights are the same as in SetUp, where writing works, so the sub-unit alone disables the
  // buttons. The export stays available because it changes no unit.
  state.user_sub_unit = 0;
  run_screen([&](frame::RegisterScreen* s) {
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_FALSE(child<QPushButton>(s, b)->isEnabled()) << b;
    EXPECT_TRUE(child<QPushButton>(s, "BEXCEL")->isEnabled());
  });
}

// ---------------------------------------------------------------- the sheet

TEST_F(UnitScreens, TheSheetCarriesTheTitleRowsAndEachLevelInItsOwnColumn) {
  QTemporaryDir dir;
  const QString file = dir.filePath("birim.xlsx");
  ASSERT_EQ(reference::export_unit_list(listed(), {true, true, true}, QDate(2024, 3, 5)).write_xlsx(file), "");
  sheet_xml::Package p(file);
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.title(), " ÜNİVERSİTE BİRİM LİSTESİ");
  EXPECT_EQ(p.orientation(), "portrait");
  EXPECT_EQ(p.margins(), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_TRUE(p.centred_horizontally());
  EXPECT_FALSE(p.gridlines());
  // Columns A to C hold the codes, and D and E are just as narrow.
  for (int c = 1; c <= 5; ++c) EXPECT_DOUBLE_EQ(p.width(c), sheet_xml::stored_width(3)) << c;
  EXPECT_DOUBLE_EQ(p.width(6), sheet_xml::stored_width(30));
  EXPECT_TRUE(p.merges().empty());

  EXPECT_EQ(p.text("F1"), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(p.text("F2"), "BİRİM LİSTESİ");
  EXPECT_EQ(p.text("F3"), "05/03/2024");
  EXPECT_EQ(p.format("F3").h_align, "right");
  EXPECT_EQ(p.text("A4"), "KODLAR");
  EXPECT_EQ(p.text("F4"), "BİRİM ADI");
  for (int r = 1; r <= 4; ++r) {
    EXPECT_DOUBLE_EQ(p.height(r), 17.75) << r;
    EXPECT_TRUE(p.format("F" + std::to_string(r)).bold) << r;
  }
  for (const char* c : {"A3", "C3", "F3"}) EXPECT_EQ(p.format(c).bottom, "thin") << c;
  // A box round every header cell: each line between two cells is kept on the left one.
  EXPECT_EQ(p.format("A4").left, "thin");
  for (const char* c : {"A4", "B4", "C4", "D4", "E4", "F4"}) {
    sheet_xml::Format f = p.format(c);
    // Joining the three borders lets one comparison demand that each of them is thin.
    EXPECT_EQ(f.top + f.bottom + f.right, "thinthinthin") << c;
  }

  // One row per unit; the name stands in D, E or F by the unit's level.
  struct Row {
    const char *a, *b, *c, *name_cell, *name;
  } rows[] = {
      {"01", "00", "00", "D", "REKTÖRLÜK"},
      {"01", "02", "00", "E", "Personel Daire Başkanlığı"},
      {"03", "00", "00", "D", "MÜHENDİSLİK FAKÜLTESİ"},
      {"03", "00", "05", "F", "Dekanlık Ana Bilim Dalı"},
      {"03", "01", "00", "E", "Bilgisayar Mühendisliği Bölümü"},
      {"03", "01", "02", "F", "Yazılım Ana Bilim Dalı"},
      {"07", "00", "00", "D", "ESKİ YÜKSEKOKUL"},
  };
  // Units start in sheet row 5, below three title rows and the header, and end in row 11. That is
  // why A12 must be empty at the end.
  for (int i = 0; i < 7; ++i) {
    const std::string n = std::to_string(5 + i);
    const Row& w = rows[i];
    EXPECT_EQ(p.text("A" + n), w.a) << n;
    EXPECT_EQ(p.text("B" + n), w.b) << n;
    EXPECT_EQ(p.text("C" + n), w.c) << n;
    EXPECT_FALSE(p.is_number("A" + n)) << "codes are texts, so they keep their zero";
    EXPECT_EQ(p.format("A" + n).h_align, "right");
    EXPECT_EQ(p.text(w.name_cell + n), w.name) << n;
    // The two other name columns must be truly empty: a spreadsheet lets a long text run on only
    // over empty cells, and D and E are far too narrow for a name.
    for (const char* col : {"D", "E", "F"}) {
      if (std::string(col) != w.name_cell) {
        EXPECT_FALSE(p.filled(col + n)) << col << n;
      }
    }
    sheet_xml::Format name = p.format(w.name_cell + n);
    // Only names of main units, in column D, are bold and of size 8; the lower levels use 7.
    EXPECT_EQ(name.bold, std::string(w.name_cell) == "D") << n;
    EXPECT_DOUBLE_EQ(name.size, std::string(w.name_cell) == "D" ? 8 : 7) << n;
    EXPECT_EQ(name.font, "Tahoma");
    EXPECT_EQ(p.format("A" + n).left, "thin");
    EXPECT_EQ(p.format("D" + n).left, "thin");
    EXPECT_EQ(p.format("F" + n).right, "thin");
    EXPECT_EQ(p.format("B" + n).left, "");
    for (const char* col : {"A", "C", "E", "F"}) EXPECT_EQ(p.format(col + n).bottom, "hair") << col << n;
  }
  EXPECT_FALSE(p.filled("A12"));
}

TEST_F(UnitScreens, TheSheetConvertsToPdfInLibreOffice) {
  QTemporaryDir dir;
  const QString file = dir.filePath("birim.xlsx");
  ASSERT_EQ(reference::export_unit_list(listed(), {true, true, true}, QDate(2024, 3, 5)).write_xlsx(file), "");
  const QString pdf = sheet_xml::soffice_pdf(file, dir.path());
  // Keeps the test from failing on a machine that has no LibreOffice.
  if (pdf.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  EXPECT_EQ(pdf, "ok");
}

TEST_F(UnitScreens, TheTickedLevelsChooseTheRowsOfTheSheet) {
  // Levels are given in the order main units, sub-units, departments. The second case therefore
  // takes 010200 and 030100, with 030005 added because it hangs straight under its main unit.
  struct Case {
    reference::UnitLevels levels;
    QStringList codes;  // column A-C of the rows below the header
  } cases[] = {
      {{true, false, false}, {"010000", "030000", "030005", "070000"}},
      {{false, true, false}, {"010200", "030005", "030100"}},
      {{false, false, true}, {"030005", "030102"}},
      // A department straight under its main unit is written whatever is ticked.
      {{false, false, false}, {"030005"}},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const QString file = dir.filePath("levels.xlsx");
    ASSERT_EQ(reference::export_unit_list(listed(), c.levels, QDate(2024, 3, 5)).write_xlsx(file), "");
    sheet_xml::Package p(file);
    QStringList codes;
    // Skips the title and header rows 1 to 4. The three code cells of a unit are then joined, so
    // "01", "02" and "00" give "010200".
    for (int r : p.filled_rows())
      if (r > 4) {
        const std::string n = std::to_string(r);
        codes << p.text("A" + n) + p.text("B" + n) + p.text("C" + n);
      }
    EXPECT_EQ(codes, c.codes) << c.levels.main_units << c.levels.sub_units << c.levels.departments;
  }
}

TEST_F(UnitScreens, TheSpreadsheetButtonWritesTheTickedLevelsIntoTheOutputFolder) {
  ui::ScriptedPrompts prompts;
  run_screen([&](frame::RegisterScreen* s) {
    // A3 is left unticked from the start, so this asks for sub-units only. The result is the same
    // three units as in the second case of the test above.
    child<QCheckBox>(s, "A1")->setChecked(false);
    child<QCheckBox>(s, "A2")->setChecked(true);
    press(s, "BEXCEL");
  });
  EXPECT_EQ(prompts.texts(), QStringList{ui::saved_file_text(settings.output() + "birim_listesi.xlsx")});
  sheet::ReadResult r = sheet::read_first_sheet(settings.output() + "birim_listesi.xlsx");
  ASSERT_TRUE(r.ok()) << r.message.toStdString();
  // Four rows of title and header and three units. Names of sub-units stand in column 5 and the
  // department's name in column 6, which are E and F of the sheet.
  EXPECT_EQ(r.grid.row_count(), 7);
  EXPECT_EQ(r.grid.text(5, 5), "Personel Daire Başkanlığı");
  EXPECT_EQ(r.grid.text(6, 6), "Dekanlık Ana Bilim Dalı") << "a department of the main unit itself is always written";
  EXPECT_EQ(r.grid.text(7, 5), "Bilgisayar Mühendisliği Bölümü");
}

// ---------------------------------------------------------------- the printed list

TEST_F(UnitScreens, ThePrintedListTakesTheRangeOfListPositions) {
  if (!have_pdftotext()) GTEST_SKIP() << "poppler-utils missing";
  // Positions count from 1 in list order and both ends are printed, so 2 to 3 gives two units.
  // Empty fields mean the whole list, an end of 99 stops at the seventh unit, and 5 to 2 prints
  // the heading alone.
  struct Case {
    const char *from, *to;
    QStringList lines;
  } cases[] = {
      {"", "", {"01 00 00 REKTÖRLÜK", "01 02 00 Personel Daire Başkanlığı", "03 00 00 MÜHENDİSLİK FAKÜLTESİ",
                "03 00 05 Dekanlık Ana Bilim Dalı", "03 01 00 Bilgisayar Mühendisliği Bölümü",
                "03 01 02 Yazılım Ana Bilim Dalı", "07 00 00 ESKİ YÜKSEKOKUL"}},
      {"2", "3", {"01 02 00 Personel Daire Başkanlığı", "03 00 00 MÜHENDİSLİK FAKÜLTESİ"}},
      {"6", "99", {"03 01 02 Yazılım Ana Bilim Dalı", "07 00 00 ESKİ YÜKSEKOKUL"}},
      {"5", "2", {}},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    std::vector<reference::PrintLine> lines;
    run_screen([&](frame::RegisterScreen* s) {
      type(s, "SAT1", c.from);
      type(s, "SAT2", c.to);
      // The lines have to be collected while the screen is open, as they are taken from its list
      // and its two fields. The PDF is made from them after it has closed.
      lines = reference::unit_print_lines(*s);
    });
    const QString pdf = dir.filePath("birimler.pdf");
    ASSERT_TRUE(report::write_pdf(reference::print_unit_list(lines, state.DOK_TAR), pdf));
    const QString text = pdf_text(pdf);
    EXPECT_TRUE(text.startsWith("T.C. VELMORA ÜNİVERSİTESİ BİRİMLER 05/03/2024 BİRİM KOD BİRİM ADI")) << text.toStdString();
    // Cuts off the heading by its length, which is right only if the check above has passed. The
    // units that remain are one line of text, hence the join with a single space.
    QString body = text.mid(QString("T.C. VELMORA ÜNİVERSİTESİ BİRİMLER 05/03/2024 BİRİM KOD BİRİM ADI").size()).trimmed();
    EXPECT_EQ(body, c.lines.join(' ')) << c.from << "-" << c.to;
  }
}

TEST_F(UnitScreens, ThePrintButtonPrintsStraightOnTheSessionPrinter) {
  if (!have_pdftotext()) GTEST_SKIP() << "poppler-utils missing";
  QTemporaryDir dir;
  const QString pdf = dir.filePath("birimler.pdf");
  SessionPrinter printer;
  // Must be set before BYAZ is pressed, so that the print job ends up in a file that can be read.
  printer.to_pdf(pdf);
  bool dialog = false;
  run_screen([&](frame::RegisterScreen* s) {
    // With the end left empty the range runs to the last unit, so only the seventh is printed.
    type(s, "SAT1", "7");
    dialog = opens_a_dialog([&] { press(s, "BYAZ"); });
  });
  // The button must print at once, without putting a preview or printer dialog in between.
  EXPECT_FALSE(dialog) << "no preview";
  EXPECT_TRUE(pdf_text(pdf).endsWith("07 00 00 ESKİ YÜKSEKOKUL")) << pdf_text(pdf).toStdString();
}

TEST_F(UnitScreens, LooksLikeAScreenAClerkUses) {
  run_screen([&](frame::RegisterScreen* s) {
    // Opens all branches of the tree so that the selected department on the third level can be
    // seen in the picture.
    s->list()->expandAll();
    select(s, 3, 1, 2);
    screenshot(s, "hizmet.png");
  });
}

// ---------------------------------------------------------------- science branches

class BranchScreen : public UnitScreens {
 protected:
  // The base SetUp runs first, since it supplies the login state. Of the rows added here only the
  // one with BD_H 1 is a branch; the others name the levels above it. 3/0/4 is stored last but
  // must be listed second, which shows that the list sorts.
  void SetUp() override {
    UnitScreens::SetUp();
    struct B {
      qint64 a, b, c, d;
      const char* name;
    };
    for (const B& b : {B{3, 0, 0, 0, "MÜHENDİSLİK FAKÜLTESİ"}, B{3, 1, 0, 0, "Bilgisayar Mühendisliği"},
                       B{3, 1, 2, 0, "Yazılım Ana Bilim Dalı"}, B{3, 1, 2, 1, "Yazılım Mühendisliği Bilim Dalı"},
                       B{3, 0, 4, 0, "Temel Bilimler"}}) {
      schema::Fbd r;
      r.ANA_H = b.a, r.ALT_H = b.b, r.ABD_H = b.c, r.BD_H = b.d, r.HIZ_ADI = QString::fromUtf8(b.name);
      ASSERT_EQ(t->add(r), 0);
    }
  }
  // Works like run_screen of the base class, but opens bd() in place of hizmet().
  void run_bd(const std::function<void(frame::RegisterScreen*)>& steps) {
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<frame::RegisterScreen*>(d));
      press(d, "BCIKIS");
    });
    reference::bd(t.db(), state);
  }
};

TEST_F(BranchScreen, LoadsOnAskingAddsBranchesAndPrintsTheirUnitCodes) {
  // Group 2, which governs the unit screen, is denied everything here. The add below can succeed
  // only if this screen takes its rights from group 42.
  state.rights = rights_with({{2, "0000"}, {42, "1111"}});
  ui::ScriptedPrompts prompts;
  std::vector<reference::PrintLine> lines;
  run_bd([&](frame::RegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "BİLİM DALLARI ( 228 - bd )");
    EXPECT_EQ(s->list()->list()->size(), 0) << "the list is read when the user asks";
    press(s, "BBUL");
    auto* list = s->list()->list();
    QStringList codes;
    for (int i = 0; i < list->size(); ++i) codes << list->display_text(i, 0);
    // A fourth pair of digits for BD_H follows the three of a unit code, so a row that is no
    // branch ends in 00.
    EXPECT_EQ(codes, (QStringList{"03000000", "03000400", "03010000", "03010200", "03010201"}));
    EXPECT_EQ(tree_paths(*list), (QStringList{"03000000", "03000000/03000400", "03000000/03010000",
                                               "03000000/03010000/03010200", "03000000/03010000/03010200/03010201"}));
    on_next_dialog([&](QDialog* form) {
      type(form, "ANA_H", "3");
      type(form, "ALT_H", "1");
      type(form, "ABD_H", "2");
      type(form, "BD_H", "2");
      type(form, "HIZ_ADI", "Bilgisayar Yazılımı Bilim Dalı Bölümü");
      press(form, "BKABUL");
    });
    press(s, "BEKLE");
    // The list now has six rows, and with no end given positions 4 to 6 are printed: 03010200,
    // 03010201 and the new 03010202.
    type(s, "SAT1", "4");
    lines = reference::unit_print_lines(*s);
  });
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
  schema::Fbd added;
  added.ANA_H = 3, added.ALT_H = 1, added.ABD_H = 2, added.BD_H = 2;
  ASSERT_EQ(t->get(added), 0);
  // The table keeps the full name; it is cut only for printing.
  EXPECT_EQ(added.HIZ_ADI, "Bilgisayar Yazılımı Bilim Dalı Bölümü");
  // An ASSERT, because the next two checks index into the vector.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].code, "03 01 02") << "a branch prints the codes of its department";
  EXPECT_EQ(lines[2].name, "Bilgisayar Yazılımı Bilim Dalı") << "thirty characters of the name";
}

TEST_F(BranchScreen, TakesItsRightsFromGroup42) {
  // The reverse of the test above: group 2 allows everything and group 42 withholds only the
  // delete, so the refusal must come from group 42.
  state.rights = rights_with({{2, "1111"}, {42, "1110"}});
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  run_bd([&](frame::RegisterScreen* s) {
    press(s, "BBUL");
    s->list()->select_row(0);
    press(s, "BSIL");
    EXPECT_EQ(s->list()->list()->size(), 5);
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Kayıt silme hakkınız yok.."});
}

}  // namespace
