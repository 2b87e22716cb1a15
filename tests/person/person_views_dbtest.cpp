/*
 * Checks the read-only person views, both as loaded data and as the kimgos and terkgos windows.
 * The fixture stores one active person, 11, and one leaver, 12, and each test loads them through
 * either kind of view. Crossing person and kind shows which parts come from the cadre table of
 * that view and which are common to both. Access tests change the user's units in the shared state
 * before loading. Window tests register a handler first and then open the screen, and the handler
 * has to close it.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "person/person_views.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

using person::ViewKind;

// Keeps the two persons' records different on purpose: other units, degrees, military dates and
// numbers of educations, so that a value taken from the wrong table or person shows up in a test.
class PersonViews : public PersonRecords {
 protected:
  void SetUp() override {
    // Has to come first, since the helpers below write through the base fixture's connection.
    PersonRecords::SetUp();
    add_code(6, 1, "A Rh+");
    add_code(12, 18, "Er");
    add_code(2, 4, "Lisans");
    add_code(2, 5, "Yüksek Lisans");
    add_code(2, 6, "Doktora");
    add_title(50, "Memur");
    add_title(120, "Profesör");
    add_unit(3, 0, 0, "Rektörlük");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 2, 0, "Dahiliye Bölümü");
    add_unit(5, 2, 7, "Kardiyoloji ABD");

    // 11 works: degree 3 step 2, no additional indicator, cadre degree 0; born
    // on 1900-01-01; military service without an end; three educations.
    identity(11, "Ayşe", "Kaya");
    schema::Fpkad a;
    a.SIC_NUM = 11;
    a.CAL_KOD = 1;
    a.KAD_UNV = 120;
    a.GOR_UNV = 50;
    // The cadre unit 5/2/7 and the duty unit 3 differ, which lets the tests tell KAD_YER from
    // GOR_YER and gives the access test two units that may see this person.
    a.KAD_ANA = 5;
    a.KAD_ALT = 2;
    a.KAD_ABD = 7;
    a.GOR_ANA = 3;
    a.EME_DER = 3;
    a.EME_KAD = 2;
    a.MEM_TAR = QDate(1999, 9, 1);
    a.ASA_TAR = QDate(1900, 1, 1);
    ASSERT_EQ(t->add(a), 0);
    military(11, QDate(1995, 3, 1), QDate());
    // Added out of date order, so the order by graduation in the tests can't come from the order
    // of insertion.
    education(11, QDate(2004, 6, 30), 5, "Hacettepe");
    education(11, QDate(1998, 6, 30), 4, "Ankara");
    education(11, QDate(2010, 6, 30), 6, "ODTÜ");

    // 12 has left, from the department 5/2/7, with an additional indicator.
    identity(12, "Mehmet", "Demir");
    schema::Fterk l;
    l.SIC_NUM = 12;
    l.KAD_UNV = 50;
    l.GOR_UNV = 50;
    l.KAD_ANA = 5;
    l.KAD_ALT = 2;
    l.KAD_ABD = 7;
    // Duty unit 5/2 without a department, while the cadre unit goes down to department 7. The
    // leaver's view has to name the sub-unit for one and the department for the other.
    l.GOR_ANA = 5;
    l.GOR_ALT = 2;
    l.KAD_DER = 4;
    l.KHA_GOS = 1500;
    ASSERT_EQ(t->add(l), 0);
    military(12, QDate(1990, 1, 1), QDate(1991, 1, 1));
    education(12, QDate(1985, 6, 30), 4, "Gazi");
    // Runs last, once all codes, titles and units are stored.
    load_lists();
  }
  // An ASSERT in this helper ends the helper alone; the SetUp that called it goes on with the next
  // record.
  void identity(qint64 sic, const QString& first, const QString& surname) {
    schema::Pnk p;
    p.SIC_NUM = sic;
    // The two blanks after the first name must not reach the screen: ADSOY is expected as "Ayşe
    // Kaya" with a single blank.
    p.PER_ADI = first + "  ";
    p.SOY_ADI = surname;
    // Gives an eleven-digit number: 11 * 1000000000 + 1 is 11000000001.
    p.TC_NUM = QString::number(sic * 1000000000 + 1);
    p.INT_ADR = "kisi" + QString::number(sic) + "@velmora.edu.tr";
    p.DOG_TAR = QDate(1900, 1, 1);
    p.KAN_KOD = 1;
    ASSERT_EQ(t->add(p), 0);
  }
  void military(qint64 sic, QDate from, QDate to) {
    schema::Fask f;
    f.SIC_NUM = sic;
    f.ASK_KOD = 18;
    f.BAS_TAR = from;
    f.BIT_TAR = to;
    ASSERT_EQ(t->add(f), 0);
  }
  void education(qint64 sic, QDate graduated, int level, const QString& school) {
    schema::Fegi e;
    e.SIC_NUM = sic;
    e.BIT_TAR = graduated;
    // The start is derived as four years before graduation, so 30/06/2010 begins on 30/06/2006.
    e.BAS_TAR = graduated.addYears(-4);
    e.EGI_KOD = level;
    e.OKU_ADI = school;
    ASSERT_EQ(t->add(e), 0);
  }
  // Reads the state at each call, so a test can change the user's units and load again.
  person::PersonView view(qint64 sic, ViewKind kind) { return person::load_person_view(t.db(), state, sic, kind); }
};

TEST_F(PersonViews, AnActivePersonShowsEveryPart) {
  const person::PersonView v = view(11, ViewKind::active);
  struct Expect {
    const char* field;
    const char* text;
  } expected[] = {
      {"SIC_NUM", "11"},      {"ADSOY", "Ayşe Kaya"},   {"TC_NUM", "11000000001"},
      {"INT_ADR", "kisi11@velmora.edu.tr"},             {"DOG_TAR", ""},  // 1900-01-01
      {"KAN_GUR", "A Rh+"},   {"KAD_UNV", "Profesör"},  {"GOR_UNV", "Memur"},
      {"KAD_DER", ""},        {"EK_GOS", ""},           {"EME", "3/2"},
      {"KAZ", "0/0"},         {"MEM_TAR", "01/09/1999"}, {"ASA_TAR", ""},
      {"GOR_YER", "Rektörlük"}, {"ASK_DUR", "Er"},      {"BAS_TAR", "01/03/1995"},
      {"BIT_TAR", ""},
  };
  // The blanks in this table matter as much as the texts: a birth or ASA_TAR date of 1900-01-01, a
  // zero cadre degree or indicator and a missing end of service all show as empty, yet a zero pair
  // under KAZ shows as "0/0".
  for (const auto& e : expected) EXPECT_EQ(v.field(e.field), e.text) << e.field;
  // The active view puts the faculty in front of the department, unlike the leaver's view, which
  // names the department alone.
  EXPECT_TRUE(v.field("KAD_YER").startsWith("Tıp Fakültesi")) << v.field("KAD_YER").toStdString();
  EXPECT_TRUE(v.field("KAD_YER").contains("Kardiyoloji ABD"));
  // Oldest graduation first.
  ASSERT_EQ(v.education.size(), 3u);
  EXPECT_EQ(v.education[0].OKU_ADI, "Ankara");
  EXPECT_EQ(v.education[2].OKU_ADI, "ODTÜ");
  EXPECT_EQ(v.education[2].MANA, "Doktora");
}

TEST_F(PersonViews, EachViewLeavesTheCadrePartOfTheOtherTableBlank) {
  struct Case {
    qint64 sic;
    ViewKind kind;
    bool cadre;
  } cases[] = {{11, ViewKind::active, true},
               {12, ViewKind::active, false},  // a leaver in kimgos
               {11, ViewKind::leaver, false},  // an active person in terkgos
               {12, ViewKind::leaver, true}};
  // Name and military status must appear in all four combinations; the title and EME only where
  // the person has a row in the table that the view reads. Education is a list in the active view
  // and plain fields in the other.
  for (const auto& c : cases) {
    const person::PersonView v = view(c.sic, c.kind);
    EXPECT_FALSE(v.field("ADSOY").isEmpty()) << c.sic;
    EXPECT_EQ(v.field("ASK_DUR"), "Er") << c.sic;
    EXPECT_EQ(!v.field("KAD_UNV").isEmpty(), c.cadre) << c.sic;
    EXPECT_EQ(!v.field("EME").isEmpty(), c.cadre) << c.sic;
    if (c.kind == ViewKind::active) EXPECT_FALSE(v.education.empty()) << c.sic;
    else EXPECT_FALSE(v.field("OKU_ADI").isEmpty()) << c.sic;
  }
}

TEST_F(PersonViews, TheLeaversViewShowsTheUnitItselfAndTheLatestEducation) {
  const person::PersonView v = view(12, ViewKind::leaver);
  EXPECT_EQ(v.field("KAD_YER"), "Kardiyoloji ABD");
  EXPECT_EQ(v.field("GOR_YER"), "Dahiliye Bölümü") << "department 0: the sub-unit";
  EXPECT_EQ(v.field("KAD_DER"), "4");
  EXPECT_EQ(v.field("EK_GOS"), "1500") << "no leading zeros";
  EXPECT_EQ(v.field("TC_NUM"), "") << "terkgos has no identity number";
  EXPECT_EQ(v.field("BIT_TAR"), "01/01/1991");

  // Person 11 has three educations and the leaver's view has room for one, so this shows which of
  // them is picked.
  const person::PersonView a = view(11, ViewKind::leaver);
  EXPECT_EQ(a.field("OKU_ADI"), "ODTÜ") << "the latest of three";
  EXPECT_EQ(a.field("EGI_DUR"), "Doktora");
  EXPECT_EQ(a.field("EGI_TAR1"), "30/06/2006");
  EXPECT_EQ(a.field("EGI_TAR2"), "30/06/2010");
}

TEST_F(PersonViews, NumberZeroAndUnknownNumbersShowNothing) {
  // 0 stands for no person chosen and 999 for a number without records. Both give an empty view
  // that still counts as allowed, so no refusal is shown for them.
  for (qint64 sic : {0, 999}) {
    const person::PersonView v = view(sic, ViewKind::active);
    EXPECT_EQ(v.sic_num, 0);
    EXPECT_TRUE(v.allowed);
    for (const auto& [name, text] : v.fields) EXPECT_TRUE(text.isEmpty()) << sic << " " << name.toStdString();
    EXPECT_TRUE(v.education.empty());
  }
}

TEST_F(PersonViews, AUserOutsideThePersonsUnitsIsRefused) {
  struct Case {
    qint64 unit;
    qint64 sic;
    bool allowed;
  } cases[] = {{3, 11, true}, {5, 11, true}, {4, 11, false}, {5, 12, true}, {3, 12, false}, {99, 12, true}};
  // Person 11 has cadre unit 5 and duty unit 3, so either unit may look and 4 may not. Person 12
  // has 5 for both, which shuts out 3. Main unit 99 gets through although it matches neither.
  for (const auto& c : cases) {
    state.user_main_unit = c.unit;
    state.user_sub_unit = c.unit == 99 ? 2 : 0;
    for (ViewKind kind : {ViewKind::active, ViewKind::leaver}) {
      const person::PersonView v = view(c.sic, kind);
      EXPECT_EQ(v.allowed, c.allowed) << c.unit << "/" << c.sic;
      // A refused view also comes back without the name, so the caller has nothing to show by
      // mistake.
      EXPECT_EQ(v.field("ADSOY").isEmpty(), !c.allowed) << c.unit << "/" << c.sic;
    }
  }
  state.user_main_unit = 4;
  state.user_sub_unit = 0;
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  // The window still opens after a refusal, with empty fields, and has to be closed here before
  // kimgos can return.
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(child<QLineEdit>(d, "ADSOY")->text(), "");
    d->reject();
  });
  person::kimgos(ctx, "11");
  EXPECT_EQ(prompts.texts(), QStringList{"11 sicil nolu personelin bilgilerine erişim hakkınız yoktur.."});
}

TEST_F(PersonViews, OneReadPerTable) {
  // Person 11 has three educations, so a lookup added for each row would raise the number of
  // statements.
  EXPECT_TRUE(sends_at_most(t.db(), 4, 8, [&] { view(11, ViewKind::active); }));
  EXPECT_TRUE(sends_at_most(t.db(), 4, 8, [&] { view(12, ViewKind::leaver); }));
}

TEST_F(PersonViews, TheEducationCodeIsBlankWhenZero) {
  // Graduation in 2012 puts this row last, at index 3, behind the doctorate at index 2.
  education(11, QDate(2012, 6, 30), 0, "Kurs");
  auto ctx = context();
  on_next_dialog([&](QDialog* d) {
    auto* list = child<ui::ListBox>(d, "EGQ");
    ASSERT_EQ(list->list()->size(), 4);
    EXPECT_EQ(list->list()->display_text(2, 5), "6");
    EXPECT_EQ(list->list()->display_text(3, 5), "") << "level 0";
    press(d, "BCIKIS");
  });
  person::kimgos(ctx, "11");
}

TEST_F(PersonViews, TheWindowsShowTheFieldsAndSelectTheLatestEducation) {
  auto ctx = context();
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "PERSONEL BİLGİSİ");
    EXPECT_EQ(child<QLineEdit>(d, "ADSOY")->text(), "Ayşe Kaya");
    auto* list = child<ui::ListBox>(d, "EGQ");
    EXPECT_EQ(list->list()->size(), 3);
    // The oldest comes first, so the latest education is the last row, index 2 of three.
    EXPECT_EQ(list->current_row(), 2);
    EXPECT_EQ(list->list()->display_text(2, 1), "30/06/2010");
    kept_screenshot(d, "kimgos.png");
    press(d, "BCIKIS");
  });
  person::kimgos(ctx, "11");
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(child<QLineEdit>(d, "KAD_YER")->text(), "Kardiyoloji ABD");
    // The leaver's window has no education list at all, only the fields of the latest one.
    EXPECT_EQ(d->findChild<ui::ListBox*>("EGQ"), nullptr);
    kept_screenshot(d, "terkgos.png");
    key(d, Qt::Key_Escape);
  });
  person::terkgos(ctx, "12");
}

}  // namespace
