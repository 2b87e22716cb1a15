/*
 * Drives the decree list, its entry form and the decree queries against a database seeded by the
 * fixture. A typical screen test scripts the prompt answers, opens the list through run, presses
 * buttons by object name, fills the form inside with_form, and then compares the stored rows with
 * what was typed. The fixture's state object carries the user's unit, the rights and the letter
 * texts, so a test sets those before the screen opens. Codes and units reach the combo boxes
 * through load_lists, which has to follow any change to them. A few tests skip the screens and
 * call the decree functions directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include "decrees/fkar.h"
#include "frame/popup_menu.h"
#include "person/screens.h"
#include "registers/screens.h"
#include "person/registry_number.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "tests/support/decree_registers.h"
#include "tests/support/drop_lists.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Read once, so the seeded decrees and the expected rows agree on what counts as the current year.
const int this_year = QDate::currentDate().year();

// Seeds three persons with four decrees: 10/1, 20/1 and 30/1 from this year and 10/2 from last
// year. Many expected counts below rest on these four rows, so adding a decree here shifts them.
class Fkar : public DecreeRegisterRecords {
 protected:
  Fkar() : DecreeRegisterRecords(decrees::fkar) {}
  static QString button_text(QWidget* s) { return child<QPushButton>(s, "BBUL")->text(); }
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(55, 2, "Atama");
    // Groups 55 and 49 both hold a code 3 with different wording, so a test can tell the name of a
    // decree's kind from the wording picked in SUR_ATA.
    add_code(55, 3, "Naklen Atama");
    add_code(49, 3, "Naklen Atanması");
    add_unit(3, 0, 0, "Hukuk Fakültesi");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_person(10, "11111111110", "Ali", "Kaya");
    add_person(20, "22222222220", "Ayşe", "Demir");
    add_person(30, "33333333330", "Can", "Öz");
    add_cadre(10, 3, 3, 50);
    add_cadre(20, 3, 3, 50, false);  // has left
    add_cadre(30, 5, 5, 50);
    decree(10, 1, this_year, 2, 3, "123");
    decree(10, 2, this_year - 1, 2, 3, "124");
    // The letter keeps this decree number from being a plain number; the list shows an empty cell
    // for it.
    decree(20, 1, this_year, 2, 3, "12/A");
    decree(30, 1, this_year, 3, 5, "77");
    // Comes last, after the codes and units above are stored. Tests that add more of them call it
    // again.
    load_lists();
  }
  // Stores one decree with fixed wording, so tests can recognise values that were kept or copied.
  // The assertion at the end leaves only this helper on failure; the calling test carries on.
  void decree(qint64 sic, qint64 knum, int year, int kind, int unit, const QString& kar_num) {
    schema::Fkar k;
    k.SIC_NUM = sic;
    k.KNUM = knum;
    k.YIL = year;
    k.KAR_TUR = kind;
    k.GOR_ANA = unit;
    k.KAR_NUM = kar_num;
    k.YKAD = "Memur";
    k.SUR_ATA = "Atanması";
    k.ATA1 = "Eski alt yazı";
    k.KAY_TAR = QDate(year, 1, 5);
    ASSERT_EQ(t->add(k), 0) << t->driver_text().toStdString();
  }
};

TEST_F(Fkar, TheListFollowsItsFilters) {
  struct Case {
    const char* what;
    qint64 opened_with;
    // Left empty, the list is checked just as it opened, without a press on BBUL.
    std::function<void(QWidget*)> set;
    std::vector<std::pair<qint64, qint64>> rows;
  };
  // The year filter is on unless a case clears YL. That is why 10/2, a decree of unit 3 from last
  // year, is missing from the unit range result.
  const Case cases[] = {
      {"from the cadre screen: this year's decrees of the person", 10, {}, {{10, 1}}},
      {"all persons, every year, in number order", 0,
       [](QWidget* s) {
         child<QRadioButton>(s, "OPTX2")->setChecked(true);
         child<QCheckBox>(s, "YL")->setChecked(false);
       },
       {{10, 1}, {10, 2}, {20, 1}, {30, 1}}},
      {"a kind", 0,
       [](QWidget* s) {
         child<QRadioButton>(s, "OPTX2")->setChecked(true);
         child<QCheckBox>(s, "KT")->setChecked(true);
         pick(s, "KAR_TUR_ADI", 3);
       },
       {{30, 1}}},
      {"a unit range", 0,
       [](QWidget* s) {
         child<QRadioButton>(s, "OPTX2")->setChecked(true);
         child<QCheckBox>(s, "BR")->setChecked(true);
         pick(s, "FAK_ADI1", 3);
         pick(s, "FAK_ADI2", 3);
       },
       {{10, 1}, {20, 1}}},
      {"a lower unit above the upper one", 0,
       [](QWidget* s) {
         child<QRadioButton>(s, "OPTX2")->setChecked(true);
         child<QCheckBox>(s, "BR")->setChecked(true);
         // Bounds in the wrong order are not swapped: 5 to 3 matches nothing, and the check after
         // the run shows that no message appears either.
         pick(s, "FAK_ADI1", 5);
         pick(s, "FAK_ADI2", 3);
       },
       {}},
  };
  for (const Case& c : cases) {
    ui::ScriptedPrompts prompts;
    run(c.opened_with, [&](person::PersonRegisterScreen* s) {
      if (c.set) {
        c.set(s);
        press(s, "BBUL");
      }
      EXPECT_EQ(listed(s), c.rows) << c.what;
      // The count is compared only when rows are expected, because a search without a match leaves
      // the previous text on the button.
      if (!c.rows.empty()) EXPECT_EQ(button_text(s), "(" + QString::number(c.rows.size()) + ")") << c.what;
    });
    EXPECT_TRUE(prompts.texts().isEmpty()) << c.what << ": " << prompts.texts().join("|").toStdString();
  }
}

TEST_F(Fkar, RowsShowLeaversNumbersAndNamesAndANoMatchKeepsTheCount) {
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    // Opened with 0 there is no person to search for, so the search asks for a registry number
    // until OPTX2 widens it to all persons.
    EXPECT_EQ(prompts.texts(), QStringList{"Sicil Numarası giriniz...."});
    child<QRadioButton>(s, "OPTX2")->setChecked(true);
    press(s, "BBUL");
    // Guards the cell checks below, which rely on this row order: row 0 is 10/1, active staff, and
    // row 1 is 20/1, a leaver.
    ASSERT_EQ(listed(s), (std::vector<Key>{{10, 1}, {20, 1}, {30, 1}}));
    EXPECT_EQ(cell(s, 0, 1), "11111111110");
    EXPECT_EQ(cell(s, 0, 4), "Atama");
    EXPECT_EQ(cell(s, 0, 5), "") << "active staff";
    EXPECT_EQ(cell(s, 1, 5), "X") << "a leaver";
    EXPECT_EQ(cell(s, 0, 11), "Hukuk Fakültesi");
    EXPECT_EQ(cell(s, 0, 14), "123");
    EXPECT_EQ(cell(s, 1, 14), "") << "a decree number that is no number";
    EXPECT_EQ(button_text(s), "(3)");
    // No seeded decree is from 1900, so the list empties while the button still shows the 3 of the
    // search before.
    child<QSpinBox>(s, "YIL")->setValue(1900);
    press(s, "BBUL");
    EXPECT_TRUE(listed(s).empty());
    EXPECT_EQ(button_text(s), "(3)") << "no match keeps the text";
  });
}

TEST_F(Fkar, OutsideThePersonnelDepartmentNothingIsEdited) {
  // The rights are left alone here; the user's unit by itself has to switch off the three buttons
  // and the double click.
  state.user_main_unit = 3;
  state.user_sub_unit = 0;
  ui::ScriptedPrompts prompts;
  run(10, [&](person::PersonRegisterScreen* s) {
    expect_fits_screen(s);
    screenshot(s, "fkar.png");
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_FALSE(child<QPushButton>(s, b)->isEnabled()) << b;
    // The row must be there first, or a double click that opens nothing would prove nothing.
    ASSERT_EQ(s->list()->list()->size(), 1);
    EXPECT_FALSE(opens_a_dialog([&] { double_click_row(s->list(), 0); }));
  });
  EXPECT_EQ(committed<schema::Fkar>().size(), 4u);
}

TEST_F(Fkar, DeleteAsksAndRemovesOnYesOnly) {
  // Answers are used in order: the first press is refused and must leave the row, the second is
  // confirmed. The row is not clicked again in between, so the selection has to survive the
  // refusal.
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes});
  run(10, [&](person::PersonRegisterScreen* s) {
    click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_EQ(listed(s).size(), 1u);
    press(s, "BSIL");
    // The list is empty although 10/2 is still stored, because the year filter hides last year's
    // decree.
    EXPECT_TRUE(listed(s).empty());
  });
  EXPECT_EQ(prompts.texts(), (QStringList{"Eminmisiniz..!", "Eminmisiniz..!"}));
  EXPECT_EQ(committed<schema::Fkar>("WHERE SIC_NUM = 10").size(), 1u) << "only decree 1 went";
  // The four flags stand for opening, adding, changing and deleting, in that order. Here only
  // deleting is withheld, so the press ends in a refusal instead of a question.
  set_rights(decrees::decree_rights_group, "1110");
  ui::ScriptedPrompts refused;
  run(30, [&](person::PersonRegisterScreen* s) {
    click_row(s->list(), 0);
    press(s, "BSIL");
  });
  EXPECT_EQ(refused.texts(), QStringList{"Kayıt silme hakkınız yok.."});
  // Four seeded decrees less the confirmed deletion; the refused one took nothing.
  EXPECT_EQ(committed<schema::Fkar>().size(), 3u);
}

// Guards against a query per row: the statement count must be the same for 4 decrees as for 503,
// and no more than two.
TEST_F(Fkar, OneStatementForFiveOrFiveHundredDecrees) {
  decrees::DecreeFilter f;
  f.one_person = false;
  // With the year filter off, last year's 10/2 counts too, which gives the 4 rows expected below.
  f.year_on = false;
  qint64 few = 0, many = 0;
  few = statements_of(t.db(), [&] { EXPECT_EQ(decrees::load_decree_list(t.db(), f).size(), 4u); });
  // Starts at 2 because 30/1 is already seeded. Numbers 2 to 500 add 499 rows, and 499 + 4 = 503.
  for (qint64 n = 2; n <= 500; ++n) decree(30, n, this_year, 3, 5, "1");
  many = statements_of(t.db(), [&] { EXPECT_EQ(decrees::load_decree_list(t.db(), f).size(), 503u); });
  EXPECT_EQ(few, many);
  EXPECT_LE(many, 2);
}

TEST_F(Fkar, NumbersOfDecreesAndOfNewPersons) {
  decree(40, 1, this_year, 2, 3, "");
  decree(40, 4, this_year, 2, 3, "");  // 2 and 3 were deleted
  // The next number is one above the highest, not the first gap: with 1 and 4 stored it is 5.
  // Reusing 2 or 3 would give a deleted decree's number to a new one.
  EXPECT_EQ(decrees::next_decree_number(t.db(), 40), 5);
  // A person without decrees starts at 1.
  EXPECT_EQ(decrees::next_decree_number(t.db(), 99), 1);
  using R = decrees::RegistryRange;
  EXPECT_EQ(decrees::next_registry_number(t.db(), R::staff).number, 80000) << "an empty range";
  // The next two decrees fall one into each range, so each result must ignore the other: 9412
  // leads to 9413 for cadre, and 80231 to 80232 for staff.
  decree(9412, 1, this_year, 2, 3, "");
  decree(80231, 1, this_year, 2, 3, "");
  add_person(95000, "", "Dış", "Aralık");  // outside both ranges
  EXPECT_EQ(decrees::next_registry_number(t.db(), R::cadre).number, 9413);
  EXPECT_EQ(decrees::next_registry_number(t.db(), R::staff).number, 80232);
  // Persons count as well as decrees, so 9500 outranks the decree holder 9412 and the next number
  // becomes 9501. Looking at decrees alone would hand out numbers already in use.
  add_person(9500, "", "Yeni", "Kişi");  // a person without a decree holds a higher number
  EXPECT_EQ(decrees::next_registry_number(t.db(), R::cadre).number, 9501);
  // 9999 is the last cadre number. The range does not run on to 10000; the result is number 0
  // together with the text of the refusal.
  add_person(9999, "", "Son", "Kişi");
  const decrees::RegistryNumber full = decrees::next_registry_number(t.db(), R::cadre);
  EXPECT_EQ(full.number, 0);
  EXPECT_EQ(full.refusal, decrees::registry_range_full);
}

TEST_F(Fkar, TheLastDecreeIsCopiedWhole) {
  // The highest decree number makes a decree the last one, not its year: decree 3 is two years
  // old, yet it is the one copied, ahead of this year's decree 1.
  decree(10, 3, this_year - 2, 3, 5, "999");
  schema::Fkar scr;
  scr.SIC_NUM = 10;
  scr.YKAD = "doldurulmuş";
  ASSERT_TRUE(decrees::copy_last_decree(t.db(), scr));
  // The copy is numbered as a new decree, 3 + 1 = 4, while the other fields checked come from
  // decree 3 and replace what was filled in before.
  EXPECT_EQ(scr.KNUM, 4);
  EXPECT_EQ(scr.KAR_NUM, "999");
  EXPECT_EQ(scr.YIL, this_year - 2) << "the year too";
  EXPECT_EQ(scr.YKAD, "Memur");
  schema::Fkar first;
  first.SIC_NUM = 77;
  first.AD = "kalır";
  // Having no decree to copy still counts as success: the number becomes 1 and the fields already
  // filled in stay.
  ASSERT_TRUE(decrees::copy_last_decree(t.db(), first));
  EXPECT_EQ(first.KNUM, 1);
  EXPECT_EQ(first.AD, "kalır");
}

TEST_F(Fkar, ObjectionableStaffAreCountedByNamePrefixes) {
  auto sak = [&](const QString& first, const QString& last) {
    schema::Fsak r;
    r.PER_ADI = first;
    r.SOY_ADI = last;
    // Derived from the names, so the rows get differing identity numbers without listing them by
    // hand.
    r.TC_NUM = QString::number(qHash(first + last));
    ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString();
  };
  sak("Ali", "Yılmaz");
  sak("Veli", "Yıldız");
  sak("Ali", "Kara");
  // Holds the SQL wildcards as ordinary characters, to show that the search takes them literally.
  sak("Ali%", "Kar_");
  struct Case {
    const char *first, *last;
    int count;
  };
  // An empty prefix does not restrict. "Ali%" finds only the row that really contains the percent
  // sign, and "Ka_" finds none, though as a pattern it would also match "Kara" and "Kar_". "Ali"
  // with "Kar" needs both prefixes and finds 2.
  const Case cases[] = {{"", "Yıl", 2}, {"", "", 4}, {"Ali", "", 3}, {"Ali%", "", 1}, {"", "Ka_", 0}, {"Ali", "Kar", 2}};
  for (const Case& c : cases) {
    // Starts at a value other than success, so the 0 checked below must have been written by the
    // call.
    int code = -1;
    EXPECT_EQ(decrees::count_objectionable_staff(t.db(), c.first, c.last, &code), c.count) << c.first << "/" << c.last;
    EXPECT_EQ(code, 0);
  }
  EXPECT_EQ(decrees::objectionable_staff_text(2), "2 tane sakıncalı personel mevcut");
  EXPECT_EQ(decrees::objectionable_staff_text(0), "Ad ve Soyad bilgilerine dayalı sakıncalı personel bulunamadı");
}

// The number shown in the form is only a proposal; the one stored is settled when the form is
// saved.
TEST_F(Fkar, AnAddTakesTheNextNumberInItsUnitOfWork) {
  ui::ScriptedPrompts prompts;
  run(10, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      EXPECT_EQ(f->windowTitle().left(22), decrees::decree_form_title);
      EXPECT_EQ(text_of(f, "SIC_NUM"), "10");
      EXPECT_EQ(text_of(f, "KNUM"), "3");
      expect_fits_screen(f);
      screenshot(f, "fkar_form.png");
      // Another station stores decree 3 meanwhile.
      schema::Fkar other;
      other.SIC_NUM = 10;
      other.KNUM = 3;
      // A second connection takes number 3 while the form still shows it. Saving must then move on
      // to 4 instead of failing on, or overwriting, the other station's row.
      ASSERT_EQ(t.connect_again()->add(other), 0);
      // Picking the wording also sets the decree's kind, which is why KAR_TUR is 3 in the stored
      // row although the kind was never picked.
      pick(f, "SUR_ATA", 3);
      type(f, "KAR_NUM", "555");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible()) << prompts.texts().join("|").toStdString();
    });
    ASSERT_EQ(listed(s).size(), 2u);
    EXPECT_EQ(listed(s).back(), (Key{10, 4}));
    EXPECT_EQ(cell(s, 1, 4), "Naklen Atanması") << "the decree's own wording";
  });
  const auto rows = committed<schema::Fkar>("WHERE SIC_NUM = 10 AND KNUM = 4");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].KAR_TUR, 3) << "the wording's kind";
  EXPECT_EQ(rows[0].KAR_NUM, "555");
  EXPECT_EQ(rows[0].YIL, this_year);
  EXPECT_EQ(rows[0].KAY_TAR, QDate::currentDate());
}

TEST_F(Fkar, AChangeRewritesTheRowAndItsListLine) {
  ui::ScriptedPrompts prompts;
  run(10, [&](person::PersonRegisterScreen* s) {
    click_row(s->list(), 0);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      // BYARAR2 copies the previous decree over the form, which suits an add; in a change both
      // BYARAR buttons are off.
      EXPECT_FALSE(child<QPushButton>(f, "BYARAR1")->isEnabled());
      EXPECT_FALSE(child<QPushButton>(f, "BYARAR2")->isEnabled());
      type(f, "YKAD", "Şef");
      enter(f, "NOT2", "not");
      EXPECT_EQ(text_of(f, "ATA1"), "Eski alt yazı") << "a change keeps the closing text";
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible());
    });
    // Read without pressing BBUL again, so saving itself has to refresh the line.
    EXPECT_EQ(cell(s, 0, 6), "Şef");
  });
  const auto rows = committed<schema::Fkar>("WHERE SIC_NUM = 10 AND KNUM = 1");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].YKAD, "Şef");
  EXPECT_EQ(rows[0].NOT2, "not");
  EXPECT_EQ(committed<schema::Fkar>().size(), 4u);
}

TEST_F(Fkar, AChangeNamesTheDutyUnitWithItsSubUnit) {
  add_unit(3, 1, 0, "Kamu Hukuku Bölümü");
  // The decree helper sets no sub-unit, so it is written straight into the row. The combo box must
  // then show the main unit's name followed by the sub-unit's.
  ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Fkar::def()) + " SET GOR_ALT = 1 WHERE SIC_NUM = 10 AND KNUM = 1"), 0);
  // Unit 3/1 was added after SetUp had loaded the lists, so they are loaded again.
  load_lists();
  ui::ScriptedPrompts prompts;
  run(10, [&](person::PersonRegisterScreen* s) {
    click_row(s->list(), 0);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      EXPECT_EQ(child<QComboBox>(f, "GOR_ANA_ADI")->currentText(), "Hukuk Fakültesi Kamu Hukuku Bölümü");
      f->reject();
    });
  });
}

TEST_F(Fkar, TheUnitAndLawArticleListsShowTheirColumns) {
  add_code(32, 4, "2547 S.K. 26. madde");
  load_lists();
  ui::ScriptedPrompts prompts;
  run(10, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      // Each entry names a combo box, its column headings, a text to look for and the cells of
      // that text's row. The codes 5 and 4 come from add_unit in SetUp and add_code above.
      expect_drops_show(f, {{"GOR_ANA_ADI", {"BİRİM", "KOD"}, "Tıp Fakültesi", {"Tıp Fakültesi", "5"}},
                            {"KAN_MAD", {"KANUN ADI", "KOD"}, "2547 S.K. 26. madde", {"2547 S.K. 26. madde", "4"}}});
      f->reject();
    });
  });
}

TEST_F(Fkar, TheFormRefusesAndKeepsWhatWasTyped) {
  struct Case {
    const char* what;
    const char* flags;
    const char* button;
    std::function<void(QDialog*)> act;
    const char* message;
  };
  // All four rights are granted, so the refusals come from the form's own check of the emptied
  // registry number. Saving complains about both numbers, the two other buttons about the registry
  // number alone.
  const Case cases[] = {
      {"no registry number", "1111", "BEKLE", [](QDialog* f) { type(f, "SIC_NUM", ""); press(f, "BKABUL"); },
       "Sicil No ve Kararname numarası sıfırdan farklı olması gerekir.."},
      {"a person's data without a number", "1111", "BEKLE",
       [](QDialog* f) { type(f, "SIC_NUM", ""); press(f, "BYARAR2"); }, "Sicil No sıfırdan farklı olması gerekir.."},
      {"the education screen without a number", "1111", "BEKLE",
       [](QDialog* f) { type(f, "SIC_NUM", ""); press(f, "BEGITIM"); }, "Sicil No sıfırdan farklı olması gerekir.."},
  };
  for (const Case& c : cases) {
    set_rights(decrees::decree_rights_group, c.flags);
    ui::ScriptedPrompts prompts;
    run(10, [&](person::PersonRegisterScreen* s) {
      click_row(s->list(), 0);
      with_form(s, c.button, [&](QDialog* f) {
        type(f, "KAR_NUM", "kalsın");
        c.act(f);
        EXPECT_TRUE(f->isVisible()) << c.what;
        // KAR_NUM was typed before the refused press, so it shows that a refusal does not reset
        // the form.
        EXPECT_EQ(text_of(f, "KAR_NUM"), "kalsın") << c.what;
      });
    });
    EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.what;
  }
  EXPECT_EQ(committed<schema::Fkar>().size(), 4u);
}

// A half-filled form is not lost to Escape or the window's close button without a question.
TEST_F(Fkar, LeavingATypedFormAsksFirst) {
  struct Case {
    const char* what;
    const char* typed;  // empty: the form as it opened
    bool by_escape;     // else the window's close button
    ui::Answer answer;
    bool stays;
  };
  // The untouched case has an answer scripted too, but no question may be asked, so it goes
  // unused.
  const Case cases[] = {
      {"untouched, Escape", "", true, ui::Answer::No, false},
      {"typed, Escape, Hayır", "yeni", true, ui::Answer::No, true},
      {"typed, Escape, Evet", "yeni", true, ui::Answer::Yes, false},
      {"typed, close button, Hayır", "yeni", false, ui::Answer::No, true},
  };
  for (const Case& c : cases) {
    ui::ScriptedPrompts prompts({c.answer});
    run(10, [&](person::PersonRegisterScreen* s) {
      click_row(s->list(), 0);
      with_form(s, "BDUZELT", [&](QDialog* f) {
        const QString before = text_of(f, "KAR_NUM");
        // Escape is sent as the key that ends the typing, while the text is still being entered in
        // the field. For the close button the typing ends with Tab and the window is closed on the
        // line after.
        if (*c.typed) type_into_focus(f, "KAR_NUM", c.typed, c.by_escape ? Qt::Key_Escape : Qt::Key_Tab);
        else key(f, Qt::Key_Escape);
        if (!c.by_escape) f->close();
        EXPECT_EQ(f->isVisible(), c.stays) << c.what;
        // The typing is added to the stored text, so "123" becomes "123yeni" and must remain after
        // Hayır.
        if (c.stays) EXPECT_EQ(text_of(f, "KAR_NUM"), before + c.typed) << c.what << ": the typing is kept";
      });
    });
    const QStringList asked = *c.typed ? QStringList{QString::fromUtf8(ui::Screen::leave_question)} : QStringList{};
    EXPECT_EQ(prompts.texts(), asked) << c.what;
  }
}

TEST_F(Fkar, WithoutTheRightNoFormOpens) {
  struct Case {
    const char *flags, *button, *message;
  };
  // Each flag string withholds just the one right its button needs: the second flag for adding,
  // the third for changing.
  const Case cases[] = {{"1011", "BEKLE", "Kayıt ekleme hakkınız yok.."}, {"1101", "BDUZELT", "Kayıt düzeltme hakkınız yok.."}};
  for (const Case& c : cases) {
    set_rights(decrees::decree_rights_group, c.flags);
    ui::ScriptedPrompts prompts;
    run(10, [&](person::PersonRegisterScreen* s) {
      click_row(s->list(), 0);
      EXPECT_FALSE(opens_a_dialog([&] { press(s, c.button); })) << c.flags;
    });
    EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.flags;
  }
}

TEST_F(Fkar, NewRegistryNumberAndObjectionableCheckOnTheForm) {
  ui::ScriptedPrompts prompts;
  run(10, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      child<QRadioButton>(f, "DRM2")->setChecked(true);
      // No person or decree lies in the staff range yet, so its first number is proposed.
      EXPECT_EQ(text_of(f, "SIC_NUM"), "80000");
      child<QRadioButton>(f, "DRM1")->setChecked(true);
      // The highest seeded registry number in the cadre range is 30, so the next is 31. Switching
      // the choice replaces the number already shown.
      EXPECT_EQ(text_of(f, "SIC_NUM"), "31");
      // No objectionable staff are stored in this test, so the check reports that none were found.
      type(f, "AD", "Zz");
      press(f, "BSAKKON");
    });
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Ad ve Soyad bilgilerine dayalı sakıncalı personel bulunamadı"});
}

TEST_F(Fkar, TheSheetShowsTheFormAsItStandsAndTheApprovalFieldsAreTheLettersOwn) {
  ui::ScriptedPrompts prompts;
  run(10, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      type(f, "YKAD", "Yazılmadı");
      // An approval name is written through to the shared state even though the form is never
      // saved; the check after the run relies on that.
      child<QComboBox>(f, "POL_ADI")->setCurrentText("Ayşe Kara");
      child<QLineEdit>(f, "PGEN_ACI")->setText("Vekil");  // the form's own third line
      press(f, "BKARARNAME");
    });
  });
  EXPECT_EQ(state.POL_ADI, "Ayşe Kara") << "the letter constant itself";
  // The file name is built from person 10 and the proposed decree number 3. Reading the file back
  // shows that the sheet takes the unsaved text from the form, not from the table.
  const sheet::ReadResult r = sheet::read_first_sheet(output_folder() + "kararname-10-3.xlsx");
  ASSERT_TRUE(r.ok()) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(r.grid.text(10, 4), "Yazılmadı");
  EXPECT_EQ(r.grid.text(37, 4), "Ayşe Kara");
  EXPECT_EQ(r.grid.text(35, 6), "Vekil");
  EXPECT_EQ(committed<schema::Fkar>().size(), 4u) << "nothing stored";
}

TEST_F(Fkar, AChosenRowAddressesTheLetterAndRowsAreMarked) {
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    auto* tabs = child<QTabWidget>(s, "TABS");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "SORGU");
    EXPECT_EQ(tabs->tabText(1), "Döküm Dosyası");
    child<QRadioButton>(s, "OPTX2")->setChecked(true);
    child<QCheckBox>(s, "YL")->setChecked(false);
    press(s, "BBUL");
    ASSERT_EQ(listed(s).size(), 4u);
    // With the year filter off the rows are 10/1, 10/2, 20/1 and 30/1, so row 3 is the decree of
    // unit 5 and the letter is addressed to that unit.
    click_row(s->list(), 3);
    EXPECT_EQ(text_of(s, "NER1"), "Tıp Fakültesi");
    EXPECT_EQ(text_of(s, "NER2"), "İDARİ VE MALİ İŞLER DAİRE BAŞKANLIĞINA");
    // Column 16 holds the mark, read row by row in the order shown, so the same helper serves
    // before and after sorting.
    auto marks = [&] {
      QStringList m;
      for (int i = 0; i < 4; ++i) m << cell(s, i, 16);
      return m;
    };
    // There are two ways to mark: Ctrl with a click, and Space on the current row. The plain click
    // in between must move the current row without clearing the mark on row 1.
    click_row(s->list(), 1, Qt::ControlModifier);
    click_row(s->list(), 2);
    key(s->list(), Qt::Key_Space);
    EXPECT_EQ(marks(), (QStringList{"", "1", "1", ""}));
    click_row(s->list(), 1, Qt::ControlModifier);
    EXPECT_EQ(marks(), (QStringList{"", "", "1", ""})) << "a second mark takes it off";
    // Before sorting, the mark is on 20/1 in row 2. Sorted by decree number that decree moves to
    // row 1, and the mark has to move with it.
    click_header(s->list()->header(), 2);  // by decree number: 10/1, 20/1, 30/1, 10/2
    EXPECT_EQ(marks(), (QStringList{"", "1", "", ""})) << "the mark goes with its row";
    press(s, "BBUL");
    EXPECT_EQ(marks(), (QStringList{"", "", "", ""})) << "a new list starts unmarked";
    // The exit button on the second tab closes the whole screen, not just its tab.
    press(tabs->widget(1), "BCIKIS");
    EXPECT_FALSE(s->isVisible());
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
}

TEST_F(Fkar, ThePopupIsTheLongOneWithItsRights) {
  person::register_screens();
  frame::build_popup_menu_texts(state);
  const QStringList entries = {"Ekle",         "Düzelt",         "Sil",    "Yaz",     "Kadro",
                               "Nufus",        "Egitim",         "Askerlik", "Borçlanma", "Yabanci Dil",
                               "SSK-BAGKUR",   "Idari Görev",    "Sicil Özeti", "Sendika", "13b4 Görevlendirme",
                               "Kadro defteri", "Akraba",        "Ihtisas", "Görev"};
  struct Case {
    const char* what;
    int unit;
    int program_off;
    QStringList on, off;
  };
  const Case cases[] = {
      {"the personnel department", 99, 0, {"Ekle", "Düzelt", "Sil", "Kadro", "Nufus", "Egitim"}, {"Yaz", "Kadro defteri"}},
      {"without the cadre screen's right", 99, 212, {"Nufus"}, {"Kadro"}},
      {"another unit", 3, 0, {"Kadro"}, {"Ekle", "Düzelt", "Sil"}},
  };
  for (const Case& c : cases) {
    state.user_main_unit = c.unit;
    // The first string has one flag per program, the second four per group. Both start fully
    // granted, so what a case finds disabled comes from its unit, its one withdrawn program or the
    // menu itself.
    QString programs(frame::Rights::programs, '1'), hak(frame::Rights::groups * 4, '1');
    // Program numbers count from 1 and string positions from 0, so program 212 is at index 211.
    if (c.program_off) programs[c.program_off - 1] = '0';
    state.rights = frame::Rights::from_strings(&hak, &programs);
    QStringList shown;
    QMap<QString, bool> enabled;
    run(10, [&](person::PersonRegisterScreen* s) {
      // Set before the right click, because an open menu may hold up the code after it. The timer
      // reads the entries and closes the menu so that the run can go on. If no menu is up, the
      // list stays empty and the comparison with the entries fails.
      QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
          for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            shown << a->text().trimmed();
            enabled[a->text().trimmed()] = a->isEnabled();
          }
          menu->close();
        }
      });
      right_click_row(s->list(), 0);
    });
    EXPECT_EQ(shown, entries) << c.what;
    for (const QString& e : c.on) EXPECT_TRUE(enabled.value(e)) << c.what << ": " << e.toStdString();
    // The default is true so that an entry missing from the menu fails here; in the loop above,
    // the default false does the same.
    for (const QString& e : c.off) EXPECT_FALSE(enabled.value(e, true)) << c.what << ": " << e.toStdString();
  }
}

TEST_F(Fkar, TheFormHoldsEveryAreaAndStoresWhatWasTyped) {
  // The person's education record; its school, faculty and department make up the line the form
  // proposes in EGI_D1.
  schema::Fegi e;
  e.SIC_NUM = 10;
  e.OKU_ADI = "Velmora Üniversitesi";
  e.FAK_ADI = "Hukuk";
  e.BOL_ADI = "Kamu";
  e.BIT_TAR = QDate(2001, 6, 30);
  ASSERT_EQ(t->add(e), 0);
  add_title(50, "Memur");
  add_code(25, 1, "Genel Sekreter", "Veli Yıldız");  // a title, and an official with it
  add_code(26, 1, "Prof. Dr. Ayşe Kara");             // a name
  add_code(32, 7, "657 S.K. 68/B");
  // Set before the form opens, since AD1 and UN1 show these two values right away.
  state.PAD[1] = "Can Öz";
  state.PUN[1] = "Şef";
  load_lists();
  ui::ScriptedPrompts prompts;
  run(10, [&](person::PersonRegisterScreen* s) {
    with_form(s, "BEKLE", [&](QDialog* f) {
      // Kind 0: the number, date and year, the education lines, nothing calculated.
      EXPECT_EQ(text_of(f, "KNUM"), "3");
      EXPECT_EQ(text_of(f, "KAY_TAR"), QDate::currentDate().toString("dd.MM.yyyy"));
      EXPECT_EQ(text_of(f, "YIL"), QString::number(this_year));
      EXPECT_TRUE(child<QComboBox>(f, "YKAD")->currentText().isEmpty());
      EXPECT_TRUE(child<QComboBox>(f, "EGI_D1")->currentText().startsWith("Velmora Üniversitesi Hukuk Kamu"))
          << child<QComboBox>(f, "EGI_D1")->currentText().toStdString();
      EXPECT_GE(child<QComboBox>(f, "EGI_D2")->findText(child<QComboBox>(f, "EGI_D1")->currentText()), 0);
      // The letter's inputs and the approval lists: names over names, titles over titles.
      EXPECT_EQ(text_of(f, "ESAYI"), "Sayı  : B.30.2.VLM.0.70.71.00/");
      EXPECT_EQ(text_of(f, "EKONU"), "Konu  : ");
      EXPECT_EQ(child<QComboBox>(f, "AD1")->currentText(), "Can Öz");
      EXPECT_EQ(text_of(f, "UN1"), "Şef");
      EXPECT_GE(child<QComboBox>(f, "POL_ADI")->findText("Prof. Dr. Ayşe Kara"), 0);
      EXPECT_GE(child<QComboBox>(f, "POL_UNV")->findText("Genel Sekreter"), 0);
      // Names and titles must not mix: the title from group 25 is offered in POL_UNV but not in
      // POL_ADI.
      EXPECT_LT(child<QComboBox>(f, "POL_ADI")->findText("Genel Sekreter"), 0);
      pick_text(f, "AD2", "Veli Yıldız");
      EXPECT_EQ(text_of(f, "UN2"), "Genel Sekreter") << "an official brings the title";
      // The order matters: the wording first sets kind 3, then the kind list changes it to 2. The
      // subject line still follows the wording, and the stored kind is the one picked last.
      pick(f, "SUR_ATA", 3);
      pick(f, "KAR_TUR_ADI", 2);
      EXPECT_EQ(text_of(f, "EKONU"), "Konu  : Naklen Atanması");
      pick(f, "GOR_ANA_ADI", 5);
      child<QComboBox>(f, "YKAD")->setCurrentText("Memur");
      child<QComboBox>(f, "KAN_MAD")->setCurrentText("657 S.K. 68/B");
      // The dates are typed day first, so 01.02.2020 must be stored as 1 February 2020 and
      // 03.04.2019 as 3 April 2019.
      for (auto [field, value] : {std::pair{"AC1", "Kadro Alış Tarihi"}, {"YGA_TAR", "01.02.2020"}, {"EKH_TAR", "03.04.2019"},
                                  {"KHAGOS_Y", "1100"}, {"EMEGOS_E", "900"}, {"DEK_TEK", "Dekanlık yazısı"},
                                  {"YON_KUR", "Kurul kararı"}, {"NOT6", "son not"}})
        type(f, field, value);
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible()) << prompts.texts().join("|").toStdString();
    });
  });
  const auto rows = committed<schema::Fkar>("WHERE SIC_NUM = 10 AND KNUM = 3");
  ASSERT_EQ(rows.size(), 1u);
  const schema::Fkar& r = rows[0];
  EXPECT_EQ(r.KAR_TUR, 2) << "the kind picked last";
  EXPECT_EQ(r.GOR_ANA, 5);
  // The unit was picked as 5 without a sub-unit, so 0 is stored beside it.
  EXPECT_EQ(r.GOR_ALT, 0);
  EXPECT_EQ(r.YKAD, "Memur");
  EXPECT_EQ(r.KAN_MAD, "657 S.K. 68/B");
  EXPECT_TRUE(r.EGI_D1.startsWith("Velmora Üniversitesi"));
  EXPECT_EQ(r.AC1, "Kadro Alış Tarihi");
  EXPECT_EQ(r.YGA_TAR, QDate(2020, 2, 1));
  EXPECT_EQ(r.EKH_TAR, QDate(2019, 4, 3));
  EXPECT_EQ(r.KHAGOS_Y, "1100");
  EXPECT_EQ(r.EMEGOS_E, "900");
  EXPECT_EQ(r.DEK_TEK, "Dekanlık yazısı");
  EXPECT_EQ(r.YON_KUR, "Kurul kararı");
  EXPECT_EQ(r.NOT6, "son not");
}

TEST_F(Fkar, AFailedWriteStoresNothingAndKeepsTheForm) {
  struct Case {
    const char* what;
    const char* operation;
    const char* button;
  };
  const Case cases[] = {{"an add", "INSERT", "BEKLE"}, {"a change", "UPDATE", "BDUZELT"}};
  for (const Case& c : cases) {
    // Makes the database reject this one kind of write on the table, so the failure arises while
    // saving and not in a check on the form.
    refuse_writes(c.operation, "fkar");
    ui::ScriptedPrompts prompts;
    run(10, [&](person::PersonRegisterScreen* s) {
      click_row(s->list(), 0);
      with_form(s, c.button, [&](QDialog* f) {
        type(f, "KAR_NUM", "kalsın");
        press(f, "BKABUL");
        EXPECT_TRUE(f->isVisible()) << c.what;
        EXPECT_EQ(text_of(f, "KAR_NUM"), "kalsın") << c.what;
      });
      EXPECT_EQ(listed(s).size(), 1u) << c.what;
    });
    // Exactly one message must appear. Its wording is left open; it only may not be blank.
    ASSERT_EQ(prompts.texts().size(), 1) << c.what;
    EXPECT_FALSE(prompts.texts()[0].trimmed().isEmpty());
    // Lifts the refusal before the next case, which sets up its own.
    allow_writes("fkar");
    const auto rows = committed<schema::Fkar>("WHERE SIC_NUM = 10 ORDER BY KNUM");
    ASSERT_EQ(rows.size(), 2u) << c.what;
    // After a failed change the old number is still stored, and the count above shows that a
    // failed add left no row.
    EXPECT_EQ(rows[0].KAR_NUM, "123") << c.what;
  }
}

TEST_F(Fkar, TheFormsScreensPassTheirProgramRights) {
  person::register_screens();
  registers::register_screens();
  struct Case {
    const char* button;
    int program;
  };
  const Case cases[] = {{"BEGITIM", 220}, {"BKADRO", 212}, {"BNUFUS", 211}, {"BSAKINCA", 191}};
  for (const Case& c : cases)
    for (bool allowed : {false, true}) {
      // No screen group opens: the program right alone decides.
      QString programs(frame::Rights::programs, '1'), hak = QString("0111").repeated(frame::Rights::groups);
      // Withdraws only the program under test. Running each button both ways shows that this flag
      // makes the difference.
      if (!allowed) programs[c.program - 1] = '0';
      state.rights = frame::Rights::from_strings(&hak, &programs);
      ui::ScriptedPrompts prompts;
      bool opened = false;
      run(10, [&](person::PersonRegisterScreen* s) {
        with_form(s, "BEKLE", [&](QDialog* f) { opened = opens_a_dialog([&] { press(f, c.button); }); });
      });
      EXPECT_EQ(opened, allowed) << c.button << " " << allowed;
    }
}

TEST_F(Fkar, AnAddTakesTheFiltersKindAndThePreviousDecree) {
  // Gives person 10 a last decree whose year and number differ from the values a new form
  // proposes, so the copy can be recognised.
  decree(10, 3, this_year - 2, 3, 5, "999");
  for (bool kind_on : {false, true}) {
    ui::ScriptedPrompts prompts;  // whatever the calculation warns of
    run(10, [&](person::PersonRegisterScreen* s) {
      child<QCheckBox>(s, "KT")->setChecked(kind_on);
      pick(s, "KAR_TUR_ADI", 3);
      with_form(s, "BEKLE", [&](QDialog* f) {
        // Checked before the copy, since decree 3 is of kind 3 as well and would hide a filter
        // kind that was not taken over. The kind is passed on whether or not its filter is
        // switched on.
        EXPECT_EQ(text_of(f, "KAR_TUR_ADI_KOD"), "3") << kind_on;
        EXPECT_EQ(text_of(f, "KNUM"), "4");
        press(f, "BYARAR2");
        EXPECT_EQ(text_of(f, "KNUM"), "4") << "the copy of decree 3, numbered on";
        EXPECT_EQ(text_of(f, "KAR_NUM"), "999");
        EXPECT_EQ(text_of(f, "YIL"), QString::number(this_year - 2)) << "the copy's year too";
      });
    });
  }
}

}  // namespace
