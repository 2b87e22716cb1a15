/*
 * Drives two registers, one of penalties given to persons and one of investigations, through their
 * dialogs against a test database. The fixtures hand the test's steps to on_next_dialog before
 * opening a screen, and a form opened from that screen gets its own nested callback in the same
 * way. The steps type and press as a clerk would; afterwards committed<>() reads what was stored,
 * and an SQL tail can filter or order it. The book tests save a workbook, read it back and compare
 * cells by row and column.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "person/person_register.h"
#include "person/registry_number.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/prompt.h"
#include "registers/discipline.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Four penalties cover what the filters must tell apart: 31 and 32 are working with titles 50 and
// 60, 33 has left with title 70, and 34 has a penalty but no person or cadre row. Another penalty
// here would shift the counts and lists expected by the tests below.
class Discipline : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(50, "Memur");
    add_title(60, "Şef");
    add_title(70, "Müdür");
    add_unit(5, 0, 0, "Rektörlük");
    add_person(31, "31313131310", "CAN", "Öz");
    add_cadre(31, 5, 5, 50);
    add_person(32, "32323232320", "ELA", "Su");
    add_cadre(32, 5, 5, 60);
    add_person(33, "33333333330", "ALİ", "Ak");
    add_cadre(33, 5, 5, 70, false);  // a leaver
    // The list shows the second wording of the duty title.
    ASSERT_EQ(t->exec("UPDATE funv SET UNV_ADI2 = 'İkinci ' || UNV_ADI"), 0) << t->driver_text().toStdString();
    add_code(54, 1, "Uyarma");
    add_code(54, 2, "Kınama");
    // Runs once the titles, units and codes are stored, so that the lists are read with them in
    // place.
    load_lists();
    // The day is the number less 20: person 31 gets 11 May 2010 and person 34 gets 14 May. The
    // book test relies on the first of these dates.
    for (qint64 sic : {31, 32, 33, 34}) penalty(sic, QDate(2010, 5, int(sic) - 20), "Uyarma");
  }
  // Stores directly, without the screen. A failed ASSERT leaves only this helper, so the loop in
  // SetUp goes on to the next penalty although the test is already marked as failed.
  void penalty(qint64 sic, const QDate& d, const QString& text) {
    schema::Fcez f;
    f.SIC_NUM = sic;
    f.KAR_TAR = d;
    f.SUC = text;
    ASSERT_EQ(t->add(f), 0) << t->driver_text().toStdString();
  }
  // The callback must be waiting before fcez() opens the screen. Tests read their results as soon
  // as this helper returns, so a screen the steps left open is rejected here.
  void run_fcez(const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      if (d->isVisible()) d->reject();
    });
    registers::fcez(ctx);
  }
  void with_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& form) {
    on_next_dialog([&](QDialog* f) {
      form(f);
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
  // findData() returns -1 for a code the box does not hold, and setting that index leaves nothing
  // chosen, so a wrong code shows up later as a different filter result.
  static void choose(QWidget* w, const QString& name, int code) {
    auto* c = child<QComboBox>(w, name);
    if (c) c->setCurrentIndex(c->findData(code));
  }
  static std::vector<qint64> listed(person::PersonRegisterScreen* s) {
    std::vector<qint64> out;
    for (const auto& r : person::shown_rows(*s)) out.push_back(r.value("SIC_NUM").toLongLong());
    return out;
  }
};

TEST_F(Discipline, TitleBoundsAndTheWorkingBoxChooseThePenalties) {
  run_fcez([&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "   DİSİPLİN CEZALARI ( 145 - fcez ) IEDS:1111");
    struct Case {
      int low, high;
      bool working;
      std::vector<qint64> expected;
      QString marks;
    };
    // Each case gives the two title bounds, the box, the expected numbers and one mark per row. In
    // the case from 0 to 70 the marks are two blanks for 31 and 32, then an X for the leaver 33
    // and another for 34, who has no cadre. From 50 to 70 it is the ticked box that drops 33,
    // since title 70 is within the bounds.
    const Case cases[] = {
        {60, 60, true, {32}, " "},                   // equal bounds: that title
        {70, 50, true, {31, 32}, "  "},              // lower above upper: every title
        {50, 70, true, {31, 32}, "  "},
        {0, 70, false, {31, 32, 33, 34}, "  XX"},    // a bound of 0: no title filter
        {70, 70, false, {33}, "X"},                  // the leaver's duty title counts
    };
    for (const Case& c : cases) {
      choose(s, "UNV1", c.low);
      choose(s, "UNV2", c.high);
      child<QCheckBox>(s, "CALISAN")->setChecked(c.working);
      press(s, "BBUL");
      EXPECT_EQ(listed(s), c.expected) << c.low << "-" << c.high;
      QString marks;
      // An empty mark is padded to one space, so the string keeps one character per row and a mark
      // cannot slide to its neighbour's place.
      for (int i = 0; i < s->list()->list()->size(); ++i) marks += s->list()->list()->display_text(i, 1).leftJustified(1);
      EXPECT_EQ(marks, c.marks) << c.low << "-" << c.high;
    }
    EXPECT_EQ(s->list()->list()->display_text(0, 3), "İkinci Müdür") << "the title's second wording";
    screenshot(s, "fcez.png");
  });
}

TEST_F(Discipline, KabulNeedsANumberAndADateAndTheFormStaysForTheNext) {
  // A clerk outside the department may add too; the flags decide.
  state.user_main_unit = 5;
  state.user_sub_unit = 0;
  ui::ScriptedPrompts prompts;
  run_fcez([&](person::PersonRegisterScreen* s) {
    EXPECT_TRUE(child<QPushButton>(s, "BEKLE")->isEnabled());
    EXPECT_FALSE(s->registry_number()->read_only()) << "the clerk may choose a person too";
    // The first two presses each lack one field, first the date and then the number. The count of
    // 4 shows that neither stored anything.
    with_form(s, "BEKLE", [&](QDialog* f) {
      type(f, "SIC_NUM", "31");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      type(f, "SIC_NUM", "");
      type(f, "KAR_TAR", "01.02.2011");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      EXPECT_TRUE(prompts.texts().isEmpty()) << "nothing is said";
      EXPECT_EQ(committed<schema::Fcez>().size(), 4u);
      // The date from the previous attempt is still in the form, so typing the number completes
      // the entry.
      type(f, "SIC_NUM", "31");
      child<QComboBox>(f, "SUC")->setEditText("Kınama");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible()) << "open for the next penalty";
      EXPECT_EQ(text_of(f, "SIC_NUM"), "");
      // The same person and date again: refused by the key, the form keeps what was typed.
      type(f, "SIC_NUM", "31");
      type(f, "KAR_TAR", "01.02.2011");
      press(f, "BKABUL");
      EXPECT_FALSE(prompts.texts().isEmpty());
      EXPECT_EQ(text_of(f, "KAR_TAR"), "01.02.2011");
      EXPECT_TRUE(f->isVisible());
    });
    // The search button was not pressed, so the list began empty and the stored penalties are not
    // in it. The single row is the one just added.
    EXPECT_EQ(s->list()->list()->size(), 1) << "the added row joins the list";
  });
  // Two rows for person 31 also show that the repeated entry was not stored. By date the SetUp
  // penalty of 2010 comes first, which makes the new one rows[1].
  const auto rows = committed<schema::Fcez>("WHERE SIC_NUM = 31 ORDER BY KAR_TAR");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].SUC, "Kınama");
  EXPECT_EQ(rows[1].USRNAME, "memur");

  // Without the add flag the form refuses at "Kabul".
  set_rights(registers::discipline_rights_group, "1011");
  // The refused duplicate left its message here, and the exact comparison below would include it.
  prompts.clear();
  run_fcez([&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      type(f, "SIC_NUM", "32");
      type(f, "KAR_TAR", "03.03.2012");
      press(f, "BKABUL");
    });
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Kayıt ekleme hakkınız yok.."});
}

TEST_F(Discipline, AChosenRowDeletedElsewhereIsToldByTheBareCode) {
  run_fcez([&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    s->list()->select_row(0);
    expect_change_of_a_deleted_row(s, schema::Fcez::def(), QString::number(db::status::not_found));
  });
}

TEST_F(Discipline, TheBookSheetTakesOneRowPerPenaltyFromRowSix) {
  auto in = std::make_shared<registers::FcezInput>(t.db(), state);
  in->working_only = false;
  std::vector<db::Record> rows;
  // The query and take() are counted together, so names and titles must arrive with the same read.
  // A lookup per penalty would add four statements and break the limit.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 1, [&] { rows = in->take(registers::penalty_rows(t.db(), *in)); }));
  ASSERT_EQ(rows.size(), 4u);
  const sheet::SaveResult r = registers::discipline_book(registers::penalty_book_rows(*in, rows)).save("fcez", output_folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  const sheet::ReadResult back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  const auto& g = back.grid;
  EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(g.text(2, 1), "DİSİPLİN VE CEZA SORUŞTURMA DEFTERİ");
  EXPECT_EQ(g.text(4, 6), "VERİLEN KARARIN");
  EXPECT_EQ(g.text(5, 5), "İSNAD EDİLEN SUÇ");
  // Numbers 31 to 34 fill rows 6 to 9, and the blank row 10 checked below shows that nothing
  // follows the last penalty.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(g.number(6 + k, 1), 31 + k) << k;
  EXPECT_EQ(g.text(6, 2), "Can Öz");
  EXPECT_EQ(g.text(6, 3), "İkinci Memur");
  EXPECT_EQ(g.text(6, 4), "11/05/2010");
  EXPECT_EQ(g.text(9, 5), "Uyarma");
  EXPECT_EQ(g.text(9, 2), "---") << "a number in neither table";
  EXPECT_EQ(g.text(10, 1), "");
  EXPECT_EQ(g.text(6, 6), "") << "the decision and objection stay empty";
}

class Investigations : public PersonRecords {
 protected:
  // The cast holds because the screen is the first dialog cezdis() opens; another dialog shown
  // before it would be mistaken for the screen.
  void run_cezdis(const std::function<void(frame::RegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<frame::RegisterScreen*>(d));
      if (d->isVisible()) d->reject();
    });
    registers::cezdis(ctx);
  }
  void with_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& form) {
    on_next_dialog([&](QDialog* f) {
      form(f);
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
};

TEST_F(Investigations, EachNewInvestigationTakesTheNextNumber) {
  ui::ScriptedPrompts prompts;
  run_cezdis([&](frame::RegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "   DİSİPLİN CEZALARI ( 145 x - cezdis ) IEDS:1111");
    // SATNUM is not typed. Two accepts in one open form must give 1 and then 2, so a number
    // settled once when the form opened would not pass.
    with_form(s, "BEKLE", [&](QDialog* f) {
      type(f, "SIK_YET", "Birinci");
      type(f, "SUP_HEL", "Şüpheli bir");
      type(f, "KARAR", "2");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      EXPECT_EQ(text_of(f, "SIK_YET"), "");
      type(f, "SIK_YET", "İkinci");
      press(f, "BKABUL");
      screenshot(f, "cezdis_form.png");
    });
    ASSERT_EQ(s->list()->list()->size(), 2);
    EXPECT_EQ(s->list()->list()->display_text(0, 0), "1");
    EXPECT_EQ(s->list()->list()->display_text(1, 0), "2");
    screenshot(s, "cezdis.png");
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
  const auto rows = committed<schema::Pcezdis>("ORDER BY SATNUM");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(rows[0].SATNUM, rows[1].SATNUM);
  EXPECT_EQ(rows[0].KARAR, 2);
  EXPECT_EQ(rows[1].SIK_YET, "İkinci");
  EXPECT_EQ(rows[0].USRNAME, "memur");
}

TEST_F(Investigations, FiveDecisionListsStandBesideTheirCodesForReference) {
  add_code(54, 1, "Uyarma");
  add_code(54, 2, "Kınama");
  load_lists();
  ui::ScriptedPrompts prompts;
  run_cezdis([&](frame::RegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      // Each reference box is named after its column with _LISTE added, and an entry reads code,
      // space, wording: code 2 of list 54 becomes "2 Kınama".
      for (const char* column : {"MAKAM", "ITIRAZ", "ITI_MAK", "KARAR", "DAN_KAR"}) {
        auto* ref = child<QComboBox>(f, QString::fromLatin1(column) + "_LISTE");
        ASSERT_TRUE(ref) << column;
        EXPECT_EQ(ref->count(), 2) << column;
        EXPECT_GE(ref->findText("2 Kınama"), 0) << column;
        ref->setCurrentIndex(ref->findText("2 Kınama"));
      }
      type(f, "SIK_YET", "Birinci");
      // The list beside KARAR stands on 2 while 1 is typed, so the stored value tells which one
      // counts. MAKAM has a list choice but nothing typed, and stays 0.
      type(f, "KARAR", "1");
      press(f, "BKABUL");
      expect_fits_screen(f);
    });
  });
  const auto rows = committed<schema::Pcezdis>();
  ASSERT_EQ(rows.size(), 1u) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(rows[0].KARAR, 1) << "the typed code, not the list's choice";
  EXPECT_EQ(rows[0].MAKAM, 0);
}

TEST_F(Investigations, AChosenRowDeletedElsewhereIsToldByTheBareCode) {
  schema::Pcezdis d;
  d.SATNUM = 1;
  d.SIK_YET = "Birinci";
  ASSERT_EQ(t->add(d), 0);
  run_cezdis([&](frame::RegisterScreen* s) {
    press(s, "BBUL");
    s->list()->select_row(0);
    expect_change_of_a_deleted_row(s, schema::Pcezdis::def(), QString::number(db::status::not_found));
  });
}

TEST_F(Investigations, AChangeKeepsTheColumnsTheFormDoesNotShow) {
  schema::Pcezdis d;
  d.SATNUM = 7;
  d.SIK_YET = "Eski";
  d.FIIL = "Görevi ihmal";
  d.GOR_KAR = "Uzaklaştırma";
  d.CEZA = "Kınama";
  d.SUC_TAR = QDate(2011, 4, 5);
  d.AKA_IDA = 3;
  d.HUK_TAR = QDate(2012, 1, 2);
  ASSERT_EQ(t->add(d), 0);
  run_cezdis([&](frame::RegisterScreen* s) {
    press(s, "BBUL");
    ASSERT_EQ(s->list()->list()->size(), 1);
    EXPECT_EQ(s->list()->list()->display_text(0, 4), "Görevi ihmal");
    s->list()->select_row(0);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      EXPECT_EQ(text_of(f, "SATNUM"), "7");
      type(f, "SIK_YET", "Yeni");
      press(f, "BKABUL");
    });
    EXPECT_EQ(s->list()->list()->display_text(0, 1), "Yeni");
  });
  const auto rows = committed<schema::Pcezdis>();
  ASSERT_EQ(rows.size(), 1u);
  // The whole record is compared, so a column emptied by the change would be noticed. USRNAME and
  // KAY_TAR are copied from the stored row because they may differ from d, which is why USRNAME
  // needs its own check afterwards.
  schema::Pcezdis expected = d;
  expected.SIK_YET = "Yeni";
  expected.USRNAME = rows[0].USRNAME;
  expected.KAY_TAR = rows[0].KAY_TAR;
  EXPECT_EQ(rows[0], expected);
  EXPECT_EQ(rows[0].USRNAME, "memur");

  // The book: one bordered row per investigation.
  std::vector<db::Record> recs{rows[0].record()};
  const sheet::SaveResult r = registers::discipline_book(registers::investigation_book_rows(recs)).save("cezdis", output_folder());
  const sheet::ReadResult back = sheet::read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.number(6, 1), 7);
  EXPECT_EQ(back.grid.text(6, 4), "05/04/2011");
  EXPECT_EQ(back.grid.text(6, 5), "Görevi ihmal");
}

}  // namespace
