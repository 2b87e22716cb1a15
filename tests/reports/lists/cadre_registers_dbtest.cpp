// The cadre registers over a small university, on both engines: the rows of
// each register, their statement budget, and the windows with their real
// buttons (the unit tree, the fill, the sheet, the ledger button).
#include <gtest/gtest.h>

#include <QFile>
#include <array>
#include <QLineEdit>
#include <QPushButton>

#include "frame/screen_registry.h"
#include "platform/ui/prompt.h"
#include "reports/lists/cadre_registers.h"
#include "reports/lists/screens.h"
#include "tests/support/cadre_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace lists;

namespace {

class CadreRegisters : public CadreRecords {
 protected:
  void SetUp() override {
    CadreRecords::SetUp();
    lists::register_screens();
    add_code(1, 1, "Çalışıyor");
    add_code(1, 2, "Aylıksız İzinde");
    add_title(101, "Profesör", "ÖE");
    add_title(103, "Doçent", "ÖE");
    add_title(250, "Memur", "GİH");
    add_title(255, "Şoför", "YHS");
    add_unit(3, 0, 0, "Tıp Fakültesi", 1);
    add_unit(3, 1, 0, "Dahili Bilimler", 2);
    add_unit(3, 1, 2, "Kardiyoloji", 3);
    add_unit(3, 2, 0, "Cerrahi Bilimler", 4);
    add_unit(3, 2, 1, "Üroloji", 5);
    add_unit(30, 0, 0, "Rektörlük", 6);
    add_unit(31, 0, 0, "Hukuk Fakültesi", 7);
    ASSERT_EQ(t->exec("UPDATE fhiz SET IDR = 1, AKD = 1"), 0);
  }
  // A member of staff: cadre triple, title and degree, working status, duty main unit.
  void holder(qint64 sic, const char* first, const char* surname, std::array<int, 3> cadre, int title, int degree,
              int status = 1, int duty_ana = -1, const char* opener = "") {
    if (first) add_person(sic, QString::number(10000000000 + sic), first, surname);
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = status;
    c.KAD_ANA = cadre[0];
    c.KAD_ALT = cadre[1];
    c.KAD_ABD = cadre[2];
    c.GOR_ANA = duty_ana < 0 ? cadre[0] : duty_ana;
    if (duty_ana < 0) {
      c.GOR_ALT = cadre[1];
      c.GOR_ABD = cadre[2];
    }
    c.KAD_UNV = c.GOR_UNV = title;
    c.KAD_DER = degree;
    c.EME_DER = 3;
    c.EME_KAD = 2;
    c.KAZ_DER = 4;
    c.KAZ_KAD = 1;
    c.KAZ_TAR = QDate(2001, 2, 3);
    c.ODE_DER = 5;
    c.ODE_KAD = 3;
    c.KIM_ACI = opener;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  void ledger(std::array<int, 5> cadre, int position, qint64 sic, qint64 previous, const char* opener, const char* basis) {
    schema::Pdef p;
    p.ANA_K = cadre[0];
    p.ALT_K = cadre[1];
    p.ABD_K = cadre[2];
    p.UNV_KOD = cadre[3];
    p.KAD_DER = cadre[4];
    p.SIR_NUM = position;
    p.SIC_NUM = sic;
    p.SIC_KIM = previous;
    p.AD_KIM = opener;
    p.DAYANAK = basis;
    p.KTS = ++kts_;
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  }
  // The academic units: in Kardiyoloji an unused cadre with three empty posts, a used
  // one held only by someone on leave, one with two holders (one with two ledger rows)
  // and one whose holder has no identity; in Üroloji one holder; a professor on the
  // faculty itself.
  void academic_staff() {
    add_book(book_row(3, 1, 2, 101, 1, 3, 0, 3));
    add_book(book_row(3, 1, 2, 103, 2, 3, 2, 1));
    add_book(book_row(3, 1, 2, 103, 3, 2, 2, 0));
    add_book(book_row(3, 1, 2, 103, 4, 1, 1, 0));
    add_book(book_row(3, 2, 1, 101, 1, 1, 1, 0));
    add_book(book_row(3, 0, 0, 101, 1, 1, 1, 0));
    holder(11, "Can", "Uzak", {3, 1, 2}, 103, 2, 2);
    holder(12, "Ayşe", "Kaya", {3, 1, 2}, 103, 3, 1, -1, "Kendi kaydı");
    holder(15, "Zeki", "Ün", {3, 1, 2}, 103, 3);
    holder(13, nullptr, nullptr, {3, 1, 2}, 103, 4);
    holder(16, "Deniz", "Er", {3, 2, 1}, 101, 1, 1, -1, "Ahmet Bey");
    holder(17, "Fakülte", "Hocası", {3, 0, 0}, 101, 1);
    ledger({3, 1, 2, 103, 3}, 1, 12, 0, "Eski Bir", "Karar 1");
    ledger({3, 1, 2, 103, 3}, 2, 12, 0, "Eski İki", "Karar 2");
    load_lists();
  }
  // Rektörlük: 250/5 with three empty posts and two holders (one working in another
  // main unit), 255/5 used but held by nobody, 250/7 unused though two people hold it;
  // someone of Hukuk's cadre works here on 250/5.
  void administrative_staff() {
    add_book(book_row(30, 0, 0, 250, 5, 5, 2, 3));
    add_book(book_row(30, 0, 0, 255, 5, 5, 2, 3));
    add_book(book_row(30, 0, 0, 250, 7, 3, 0, 3));
    holder(21, "Ali", "Veli", {30, 0, 0}, 250, 5);
    holder(22, "Berk", "Can", {30, 0, 0}, 250, 5, 1, 31, "Kendi Açtı");
    holder(23, "Cem", "Demir", {30, 0, 0}, 250, 7, 1, 31);
    holder(24, "Ece", "Şen", {30, 0, 0}, 250, 7, 1, 31);
    holder(25, "Fuat", "Gül", {31, 0, 0}, 250, 5, 1, 30);
    ledger({30, 0, 0, 250, 5}, 1, 21, 901, "Önceki Bir", "");
    ledger({30, 0, 0, 250, 5}, 2, 21, 902, "Önceki İki", "");
    ledger({30, 0, 0, 250, 5}, 3, 22, 903, "Yok sayılır", "");
    ledger({31, 0, 0, 250, 5}, 1, 25, 0, "Öncesiz", "");
    load_lists();
  }
  RegisterFill run(Register r, RegisterChoice c) { return fill_register(t.db(), state.code_lists.get(), r, c); }
  int kts_ = 0;
};

QStringList academic_lines(const RegisterFill& f) {
  QStringList out;
  for (const RegisterRow& w : f.rows)
    out << QStringList{QString::number(w.SIC_NUM), QString::number(w.KAD_DER), w.UNV_ADI, w.AD_SOY, w.EME, w.EME_TAR,
                       w.KAZ, w.KAZ_TAR, w.KIM_ACI, w.DAYANAK, QString::number(w.KAD_UNV)}
               .join('|');
  return out;
}

TEST_F(CadreRegisters, TheAcademicRegisterListsEveryPostOfTheUnitInTitleOrder) {
  academic_staff();
  const QStringList expected = {
      // the used cadre nobody of this status holds, and the holder without identity: title 0, first
      "0|2|Doçent||||||||0",
      "0|4|Doçent|---|---|---|---|---|---|---|0",
      "0|1|Profesör||||||||101",
      "0|1|Profesör||||||||101",
      "0|1|Profesör||||||||101",
      "0|2|Doçent||||||||103",
      // the ledger's last row wins; the cadre record's own origin is not used; no ledger row: blank
      "12|3|Doçent|Ayşe Kaya|3/2||4/1|03/02/2001|Eski İki|Karar 2|103",
      "15|3|Doçent|Zeki Ün|3/2||4/1|03/02/2001|||103",
  };
  RegisterFill f;
  EXPECT_TRUE(sends_at_most(t.db(), 3, 6, [&] { f = run(Register::akddef, {3, 1, 2, 1}); }));
  EXPECT_EQ(academic_lines(f).join('\n'), expected.join('\n'));
  EXPECT_EQ(f.level3, "Kardiyoloji");
  // The faculty itself lists only the cadre recorded on it; another status finds the one on leave.
  EXPECT_EQ(academic_lines(run(Register::akddef, {3, 0, 0, 1})),
            QStringList{"17|1|Profesör|Fakülte Hocası|3/2||4/1|03/02/2001|||101"});
  const QStringList on_leave = academic_lines(run(Register::akddef, {3, 1, 2, 2}));
  EXPECT_TRUE(on_leave.contains("11|2|Doçent|Can Uzak|3/2||4/1|03/02/2001|||103")) << on_leave.join('\n').toStdString();
  EXPECT_TRUE(run(Register::akddef, {3, 1, 9, 1}).rows.empty());
}

TEST_F(CadreRegisters, TheMainUnitsRegisterHeadsEachDepartmentInDatabaseOrder) {
  academic_staff();
  RegisterFill f;
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { f = run(Register::akddeftu, {3, 1, 2, 1}); }));
  QStringList lines;
  for (const RegisterRow& w : f.rows)
    lines << QStringList{QString::number(int(w.kind)), w.SIC, QString::number(w.KAD_DER), w.UNV_ADI, w.AD_SOY,
                         w.KIM_ACI, w.HIZ_ADI}
                 .join('|');
  // kinds: 0 post, 1 holder, 2 blank, 3 heading
  const QStringList expected = {
      "2||0||||", "3||0|Tıp Fakültesi|Tıp Fakültesi||",
      "1|17|1|Profesör|Fakülte Hocası||Tıp Fakültesi",
      "2||0||||Tıp Fakültesi", "3||0|Dahili Bilimler|Kardiyoloji||Tıp Fakültesi",
      "0| |1|Profesör|||Tıp Fakültesi", "0| |1|Profesör|||Tıp Fakültesi", "0| |1|Profesör|||Tıp Fakültesi",
      "0| |2|Doçent|||Tıp Fakültesi", "0| |2|Doçent|||Tıp Fakültesi",
      "1|12|3|Doçent|Ayşe Kaya|Kendi kaydı|Kardiyoloji", "1|15|3|Doçent|Zeki Ün||Kardiyoloji",
      "1|---|4|Doçent|---|---|Kardiyoloji",
      "2||0||||Kardiyoloji", "3||0|Cerrahi Bilimler|Üroloji||Kardiyoloji",
      "1|16|1|Profesör|Deniz Er|Ahmet Bey|Üroloji"};
  EXPECT_EQ(lines.join('\n'), expected.join('\n'));
}

TEST_F(CadreRegisters, TheAdministrativeRegisterByCadreAndByDutyPlace) {
  administrative_staff();
  struct Case {
    Place place;
    QStringList rows;  // SIC|KY|GY|KD|SNF|UNVANI|ADI|EME|EME_TAR|KIM_ACI
  };
  const QString empty5 = "0|||5|GİH|Memur||||", empty5s = "0|||5|YHS|Şoför||||", empty7 = "0|||7|GİH|Memur||||";
  const Case cases[] = {
      {Place::cadre,
       {empty5, empty5, empty5, "21|*|*|5|GİH|Memur|Ali Veli|3/2||*(902) Önceki İki",
        "22|*||5|GİH|Memur|Berk Can|3/2||Kendi Açtı", empty5s, empty5s, empty5s, empty5s, empty7, empty7, empty7}},
      {Place::duty,
       {empty5, empty5, empty5, "21|*|*|5|GİH|Memur|Ali Veli|3/2||*(902) Önceki İki",
        "25||*|5|GİH|Memur|Fuat Gül|3/2||", empty5s, empty5s, empty5s, empty5s, empty7, empty7, empty7}},
  };
  for (const Case& c : cases) {
    RegisterFill f;
    EXPECT_TRUE(sends_at_most(t.db(), 3, 6, [&] { f = run(Register::idadef, {30, 0, 0, 1, c.place}); }));
    QStringList lines;
    for (const RegisterRow& w : f.rows)
      lines << QStringList{QString::number(w.SIC_NUM), w.KY, w.GY, QString::number(w.KAD_DER), w.SIN_ADI, w.UNV_ADI,
                           w.AD_SOY, w.EME, w.EME_TAR, w.KIM_ACI}
                   .join('|');
    EXPECT_EQ(lines.join('\n'), c.rows.join('\n')) << int(c.place);
  }
}

// The window: a unit picked in the tree with the mouse, the fill by a double click,
// the sheet by its button without a statement, the ledger only for a holder and a
// clerk who may change the ledger.
TEST_F(CadreRegisters, TheAdministrativeWindowFillsExportsAndOpensTheLedger) {
  administrative_staff();
  ui::ScriptedPrompts prompts;
  struct LedgerCase {
    const char* ledger_flags;
    int row;  // 3: Ali Veli, 0: an empty post
    bool opens;
  };
  const LedgerCase ledger_cases[] = {{"1100", 3, true}, {"1000", 3, false}, {"1111", 0, false}};
  for (const LedgerCase& lc : ledger_cases) {
    set_rights(45, lc.ledger_flags);
    with_screen([](frame::ScreenContext& c) { frame::open_screen("idadef", c); }, [&](QDialog* d) {
      auto* units = child<ui::ListBox>(d, "HLST");
      auto* list = child<ui::ListBox>(d, "KLST");
      const int rektorluk = 5;
      ASSERT_EQ(units->list()->row(rektorluk).value(0).toString(), "Rektörlük");
      double_click_row(units, rektorluk);
      ASSERT_EQ(list->list()->size(), 12);
      EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "(12)");
      click_row(list, lc.row);
      EXPECT_EQ(opens_a_dialog([&] { press(d, "BPDEF"); }), lc.opens) << lc.ledger_flags << " row " << lc.row;
    });
  }
  set_rights(0, {});
  with_screen([](frame::ScreenContext& c) { frame::open_screen("idadef", c); }, [&](QDialog* d) {
    auto* list = child<ui::ListBox>(d, "KLST");
    press(d, "BEXCEL");  // nothing listed yet: nothing saved
    EXPECT_FALSE(QFile::exists(output_folder() + "idadef.xlsx"));
    click_row(child<ui::ListBox>(d, "HLST"), 5);
    press(d, "BBUL");
    ASSERT_EQ(list->list()->size(), 12);
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BEXCEL"); }));
    const sheet::Grid g = saved_sheet("idadef");
    EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
    EXPECT_TRUE(g.text(3, 1).startsWith("Rektörlük  ( ")) << g.text(3, 1).toStdString();
    EXPECT_EQ(g.text(8, 2), "21");
    EXPECT_EQ(g.text(8, 13), "*(902) Önceki İki");
    EXPECT_EQ(g.text(24, 1), "20");  // filled up to 20
  });
}

TEST_F(CadreRegisters, TheAcademicWindowFillsTheChosenUnitOnly) {
  academic_staff();
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { frame::open_screen("akddef", c); }, [&](QDialog* d) {
    auto* units = child<ui::ListBox>(d, "HLST");
    auto* list = child<ui::ListBox>(d, "KLST");
    press(d, "BBUL");  // no unit chosen: nothing
    EXPECT_EQ(list->list()->size(), 0);
    EXPECT_EQ(child<QLineEdit>(d, "CAL_KOD")->text(), "1");
    int kardiyoloji = -1;
    for (int i = 0; i < units->list()->size(); ++i)
      if (units->list()->row(i).value(0).toString().trimmed() == "Kardiyoloji") kardiyoloji = i;
    ASSERT_GE(kardiyoloji, 0);
    EXPECT_EQ(units->list()->background(0, 0), QColor(255, 134, 134));
    EXPECT_EQ(units->list()->background(1, 0), QColor(255, 255, 185));
    EXPECT_EQ(units->list()->background(kardiyoloji, 0), QColor(Qt::white));
    click_row(units, kardiyoloji);
    press(d, "BBUL");
    ASSERT_EQ(list->list()->size(), 8);
    EXPECT_EQ(list->list()->display_text(6, 3), "Ayşe Kaya");
    EXPECT_EQ(list->list()->display_text(0, 0), "");  // no holder: blank
    screenshot(d, "akddef.png");
    EXPECT_TRUE(sends_at_most(t.db(), 0, [&] { press(d, "BEXCEL"); }));
    const sheet::Grid g = saved_sheet("akddef");
    EXPECT_EQ(g.text(1, 2), "Tıp Fakültesi");
    EXPECT_EQ(g.text(3, 2), "Kardiyoloji");
    EXPECT_EQ(g.text(11, 7), "Ayşe Kaya");
    EXPECT_EQ(g.text(11, 6), "Eski İki");
    EXPECT_EQ(g.text(24, 1), "20");
  });
}

}  // namespace
