/*
 * Runs the fkarolr decree screen and its form against a test database and reads the outcome from
 * widgets, scripted prompts, a printed sheet and committed rows. The fixture seeds people, units,
 * codes and four decrees, then loads the lists that the forms draw on. A test opens the screen
 * through run, lists decrees for one person or for everybody, and drives the form with typed
 * values and button presses. Cases in a table share one database and one login state, so what a
 * case adds, deletes or drops is still so for the cases after it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "decrees/fkarolr.h"
#include "person/registry_number.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/decree_registers.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/drop_lists.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Seeded decrees and expected date texts both take the year from here, so they agree in whatever
// year the tests run.
const int this_year = QDate::currentDate().year();
using Screen = person::PersonRegisterScreen;

// The people cover different situations: 10 and 30 work in units 3 and 5 and have decrees, 20 has
// left, and 1234 has no decree, so a new one for it is number 1. Decrees of kind 0 sit beside
// kinds 2 and 3 to show what a kind filter keeps.
class Fkarolr : public DecreeRegisterRecords {
 protected:
  // decrees::fkarolr needs the context alone, so the lambda accepts and drops the number that the
  // base's opener signature carries.
  Fkarolr() : DecreeRegisterRecords([](frame::ScreenContext& c, qint64) { decrees::fkarolr(c); }) {}
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(55, 2, "Atama");
    add_code(55, 3, "Naklen Atama");
    // The blank ending this code and the one ending user_number_prefix below must both be gone
    // from the letter number, which the tests expect as B.30.2.VLM.0.70-903.02.
    add_code(95, 10, "903.02 ");
    add_unit(3, 0, 0, "Hukuk Fakültesi");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    // Written by SQL because the add_unit calls above pass no letter heading. Unit 5 is left
    // without one, which gives the form tests an addressee that must stay empty.
    ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Fhiz::def()) +
                      " SET EVRAD = 'HUKUK FAKÜLTESİ DEKANLIĞINA' WHERE ANA_H = 3"),
              0);
    add_person(10, "11111111110", "Ali", "Kaya");
    add_person(20, "22222222220", "Ayşe", "Demir");
    add_person(30, "33333333330", "Can", "Öz");
    add_person(1234, "12341234120", "Ece", "Su");
    add_cadre(10, 3, 3, 50);
    add_cadre(20, 3, 3, 50, false);  // has left
    add_cadre(30, 5, 5, 50);
    add_cadre(1234, 3, 3, 50);
    decree(10, 1, 2, 3);
    decree(20, 1, 0, 3);
    decree(30, 1, 3, 5);
    decree(30, 2, 0, 5);
    for (int n = 1; n <= 8; ++n) {
      // Names under 26 and titles under 25 share the number n, and the 101 rows below hold 1 to 8
      // as text. Picking profile 101 therefore puts number k into slot k: AD3 shows Ad3 and UN3
      // shows Unvan3.
      add_code(26, n, QStringLiteral("Ad%1").arg(n));
      add_code(25, n, QStringLiteral("Unvan%1").arg(n));
    }
    add_code(101, 0, "Sekiz kişi");
    for (int n = 1; n <= 8; ++n) add_code(101, n, QString::number(n));
    state.user_number_prefix = "B.30.2.VLM.0.70 ";
    // Comes last because the lists are built from the rows written above. A test that adds codes
    // later has to call it again before it opens the screen.
    load_lists();
  }
  // Adds one decree of the current year. The optional callback runs after the defaults, so it can
  // overwrite any of them. A failed ASSERT here returns from this helper and marks the test
  // failed, but the calling code goes on.
  void decree(qint64 sic, qint64 knum, int kind, int unit, const std::function<void(schema::Fkar&)>& more = {}) {
    schema::Fkar k;
    k.SIC_NUM = sic;
    k.KNUM = knum;
    k.YIL = this_year;
    k.KAR_TUR = kind;
    k.GOR_ANA = unit;
    k.YKAD = "Memur";
    if (more) more(k);
    ASSERT_EQ(t->add(k), 0) << t->driver_text().toStdString();
  }
  static void list_person(Screen* s, qint64 n) {
    s->registry_number()->set_value(n);
    press(s, "BBUL");
  }
  static void list_all(Screen* s) {
    child<QRadioButton>(s, "OPTX2")->setChecked(true);
    press(s, "BBUL");
  }
  // A form opened otherwise than by a button (a double click).
  static void with_opened(const std::function<void()>& open, const std::function<void(QDialog*)>& form) {
    // The handler has to be registered before open() runs, since the dialog appears during that
    // call. A form that the callback left visible is rejected, so that it does not stay open
    // behind the rest of the test.
    on_next_dialog([&](QDialog* f) {
      form(f);
      if (f->isVisible()) f->reject();
    });
    open();
  }
  static QString combo_text(QWidget* w, const QString& name) { return child<QComboBox>(w, name)->currentText(); }
};

TEST_F(Fkarolr, TheBrowseAndTheFormDoWhatTheRegisterDoesOtherwise) {
  struct Case {
    const char* what;
    std::function<void(Screen*)> steps;
    // Left empty, it still checks something: the whole list is compared after the run, so an
    // unexpected prompt fails the case.
    QStringList messages = {};
  };
  // The order matters. The third case counts five decrees because the first one added (10, 2); the
  // twelve rows for 40 would spoil that count if they came earlier; and the last case drops a
  // table that is not put back.
  const Case cases[] = {
      {"a user outside unit 99/2 adds a decree",
       [this](Screen* s) {
         // The loop at the end sets the user to unit 3/0 before the screen opens, so these buttons
         // are enabled for an ordinary unit.
         for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_TRUE(child<QPushButton>(s, b)->isEnabled()) << b;
         list_person(s, 10);
         with_form(s, "BEKLE", [&](QDialog* f) {
           EXPECT_TRUE(f->windowTitle().startsWith(decrees::approval_form_title));
           type(f, "KAR_NUM", "88");
           press(f, "BKABUL");
           EXPECT_FALSE(f->isVisible());
         });
         EXPECT_EQ(committed<schema::Fkar>("WHERE SIC_NUM = 10 AND KNUM = 2").size(), 1u);
       }},
      {"a double click opens the change form for every user",
       [](Screen* s) {
         list_person(s, 10);
         // A failed ASSERT leaves this lambda only, which is enough to keep the double click from
         // going to a row that does not exist.
         ASSERT_FALSE(listed(s).empty());
         bool opened = false;
         with_opened([&] { double_click_row(s->list(), 0); }, [&](QDialog* f) {
           opened = f->windowTitle().startsWith(decrees::approval_form_title);
         });
         EXPECT_TRUE(opened);
       }},
      {"the kind box on with no kind lists every kind, a leaver of kind 0 and the rows after it",
       [](Screen* s) {
         child<QCheckBox>(s, "KT")->setChecked(true);
         list_all(s);
         // (10, 2) is the decree the first case added.
         EXPECT_EQ(listed(s), (std::vector<Key>{{10, 1}, {10, 2}, {20, 1}, {30, 1}, {30, 2}}));
         // Row 2 is (20, 1), and 20 is the person who has left. Choosing kind 3 further down
         // leaves (30, 1), the one decree seeded with that kind.
         EXPECT_EQ(cell(s, 2, 5), "X");
         EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "5") << "a plain count";
         pick(s, "KAR_TUR_ADI", 3);
         press(s, "BBUL");
         EXPECT_EQ(listed(s), (std::vector<Key>{{30, 1}}));
       }},
      {"twelve rows read 12",
       [this](Screen* s) {
         for (int n = 1; n <= 12; ++n) decree(40, n, 2, 3);
         list_person(s, 40);
         EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "12");
       }},
      {"adding for 1234 numbers the letter with it, a new number rebuilds it, a change keeps the opening text",
       [](Screen* s) {
         list_person(s, 1234);
         with_form(s, "BEKLE", [&](QDialog* f) {
           EXPECT_EQ(text_of(f, "ESAYI"), "Sayı  : B.30.2.VLM.0.70-903.02-[1234]");
           type(f, "SIC_NUM", "30");
           emit child<QLineEdit>(f, "SIC_NUM")->editingFinished();  // the entry is left
           EXPECT_EQ(text_of(f, "ESAYI"), "Sayı  : B.30.2.VLM.0.70-903.02-[30]");
           EXPECT_EQ(text_of(f, "TARIH"), ".../.../" + QString::number(this_year));
         });
         list_person(s, 30);
         with_opened([&] { double_click_row(s->list(), 0); }, [&](QDialog* f) {
           // An add appends the registry number in brackets, first 1234 and then the 30 typed over
           // it. Opening an existing decree of the same person 30 must show the number without
           // that part.
           EXPECT_EQ(text_of(f, "ESAYI"), "Sayı  : B.30.2.VLM.0.70-903.02");
           EXPECT_EQ(text_of(f, "EKONU"), "Konu  : Naklen Atama");
           EXPECT_EQ(combo_text(f, "NER1"), "") << "unit 5 has no letter heading";
         });
         list_person(s, 10);
         with_opened([&] { double_click_row(s->list(), 0); }, [&](QDialog* f) {
           EXPECT_EQ(combo_text(f, "NER1"), "HUKUK FAKÜLTESİ DEKANLIĞINA");
         });
       }},
      {"a change keeps the columns the form has no field for",
       [this](Screen* s) {
         add_person(50, "55555555550", "Su", "Ak");
         // Sets six columns that the form cannot edit. Saving a record built from the form's
         // fields alone would blank them, and the comparisons after BKABUL would fail.
         decree(50, 1, 2, 3, [](schema::Fkar& k) {
           k.HIT_KOD = 7;
           k.EGI_D5 = "beşinci";
           k.DEK_TEK = "teklif";
           k.NOT4 = "dört";
           k.NOT5 = "beş";
           k.NOT6 = "altı";
         });
         list_person(s, 50);
         with_opened([&] { double_click_row(s->list(), 0); }, [&](QDialog* f) {
           EXPECT_EQ(f->findChild<QWidget*>("HIT_KOD"), nullptr);
           EXPECT_EQ(f->findChild<QWidget*>("NOT4"), nullptr);
           type(f, "YKAD", "Şef");
           press(f, "BKABUL");
           EXPECT_FALSE(f->isVisible());
         });
         const auto rows = committed<schema::Fkar>("WHERE SIC_NUM = 50");
         ASSERT_EQ(rows.size(), 1u);
         EXPECT_EQ(rows[0].YKAD, "Şef");
         EXPECT_EQ(rows[0].HIT_KOD, 7);
         EXPECT_EQ(rows[0].EGI_D5, "beşinci");
         EXPECT_EQ(rows[0].DEK_TEK, "teklif");
         EXPECT_EQ((QStringList{rows[0].NOT4, rows[0].NOT5, rows[0].NOT6}), (QStringList{"dört", "beş", "altı"}));
       }},
      {"without the add right no transaction stays open and a deletion runs its own",
       [this](Screen* s) {
         // The second flag is the add right, here 0, while the fourth, for deletion, stays 1.
         // BEKLE is refused, yet BSIL on row 1 removes (30, 2) and leaves one decree. Checking
         // in_transaction after both steps shows that neither the refusal nor the deletion leaves
         // a transaction behind.
         set_rights(decrees::decree_rights_group, "1011");
         list_person(s, 30);
         EXPECT_FALSE(opens_a_dialog([&] { press(s, "BEKLE"); }));
         EXPECT_FALSE(t->in_transaction());
         click_row(s->list(), 1);
         press(s, "BSIL");
         EXPECT_EQ(committed<schema::Fkar>("WHERE SIC_NUM = 30").size(), 1u);
         EXPECT_FALSE(t->in_transaction());
         // The rights outlast this case, so the full set is restored before later cases press
         // BEKLE.
         set_rights(decrees::decree_rights_group, "1111");
       },
       {"Kayıt ekleme hakkınız yok..", "Eminmisiniz..!"}},
      {"a profile of eight fills six slots, profile 0 empties them, and P_RA starts as the rector's",
       [this](Screen* s) {
         // Both values are planted in the login state. On opening, the form must replace the first
         // with its fixed text but show the second in the name slots until a profile is picked.
         state.P_RA = "başka";
         for (int k = 1; k <= 6; ++k) state.PAD[k] = "eski";
         list_person(s, 10);
         with_form(s, "BEKLE", [&](QDialog* f) {
           EXPECT_EQ(text_of(f, "P_RA"), "Rektör a.");
           EXPECT_EQ(combo_text(f, "AD6"), "eski");
           pick(f, "KULAD", 101);
           EXPECT_EQ(text_of(f, "KUL_KOD"), "101");
           for (int k = 1; k <= 6; ++k) {
             EXPECT_EQ(combo_text(f, QStringLiteral("AD%1").arg(k)), QStringLiteral("Ad%1").arg(k));
             EXPECT_EQ(text_of(f, QStringLiteral("UN%1").arg(k)), QStringLiteral("Unvan%1").arg(k));
           }
           pick(f, "KULAD", 0);
           for (int k = 1; k <= 6; ++k) EXPECT_EQ(combo_text(f, QStringLiteral("AD%1").arg(k)), "") << k;
         });
         EXPECT_EQ(state.P_RA, "Rektör a.");
       }},
      {"the objectionable check by surname alone matches an apostrophe as typed",
       [this](Screen* s) {
         // The search text O'Br is the start of O'Brien and O'Bri but not of OBrien, so the
         // expected count is 2. Dropping the apostrophe, or letting it break the query, would give
         // another result.
         for (auto [first, last] : {std::pair{"Ali", "O'Brien"}, {"Veli", "O'Bri"}, {"Can", "OBrien"}}) {
           schema::Fsak r;
           r.PER_ADI = first;
           r.SOY_ADI = last;
           r.TC_NUM = QString::number(qHash(QString(first)));
           ASSERT_EQ(t->add(r), 0);
         }
         list_person(s, 10);
         with_form(s, "BEKLE", [&](QDialog* f) {
           type(f, "AD", "");
           type(f, "SOY_AD", "O'Br");
           press(f, "BSAKKON");
         });
       },
       {"2 tane sakıncalı personel mevcut"}},
      {"a failed read of the objectionable staff gives its message and no count",
       [this](Screen* s) {
         // Makes the read fail for real. The expected list holds the error text alone, so a count
         // reported after the error would fail the case.
         ASSERT_EQ(t->exec("DROP TABLE " + t->table_ref(schema::Fsak::def())), 0);
         list_person(s, 10);
         with_form(s, "BEKLE", [&](QDialog* f) { press(f, "BSAKKON"); });
       },
       {db::error_message(db::status::file_not_found)}},
  };
  for (const Case& c : cases) {
    state.user_main_unit = 3;
    state.user_sub_unit = 0;
    ui::ScriptedPrompts prompts({ui::Answer::Yes, ui::Answer::Yes});
    run(0, [&](Screen* s) { c.steps(s); });
    EXPECT_EQ(prompts.texts(), c.messages) << c.what;
    EXPECT_FALSE(t->in_transaction()) << c.what;
  }
}

TEST_F(Fkarolr, TheFormHasTwoTabsAndItsSheetPrintsWhatItHolds) {
  ui::ScriptedPrompts prompts;
  run(0, [&](Screen* s) {
    EXPECT_TRUE(s->windowTitle().startsWith(decrees::fkarolr_title));
    auto* finder = child<QPushButton>(s, "BPERBUL");
    EXPECT_EQ(finder->toolTip(), "personel bulma");
    EXPECT_EQ(finder->text(), "Ekle");
    expect_fits_screen(s);
    list_person(s, 1234);
    with_form(s, "BEKLE", [&](QDialog* f) {
      auto* tabs = child<QTabWidget>(f, "TABS");
      ASSERT_EQ(tabs->count(), 2);
      EXPECT_EQ(tabs->tabText(0), "BİLGİ   ");
      EXPECT_EQ(tabs->tabText(1), "DÖKÜM   ");
      EXPECT_EQ(child<QPushButton>(f, "BSAKINCA")->text(), "SAKINCALI PERSONEL");
      for (const char* absent : {"BEGITIM", "BKADRO", "BNUFUS", "BSICOZ", "BUSTYAZI", "HIT_KOD", "EGI_D5", "DEK_TEK", "PGEN_ACI",
                                 "NOT4", "NOT6", "NER2"})
        EXPECT_EQ(f->findChild<QWidget*>(absent), nullptr) << absent;
      expect_fits_screen(f);
      tabs->setCurrentIndex(1);
      expect_fits_screen(f);
      screenshot(f, "fkarolr_form.png");
      // Typed but not accepted: BKARARNAME prints the form's current fields. The sheet must
      // contain this text although no decree of 1234 is stored at the end.
      type(f, "YKAD", "Yazılmadı");
      child<QCheckBox>(f, "RA")->setChecked(true);
      type(f, "POL_UNV", "Rektör Yardımcısı");
      type(f, "UN2", "Şef");
      press(f, "BKARARNAME");
    });
  });
  // The value typed into the form reaches the shared login state without BKABUL, so later forms in
  // the same login see it too.
  EXPECT_EQ(state.POL_UNV, "Rektör Yardımcısı") << "the letter constant itself";
  // The file name carries the registry number and the decree number: 1234 had no decree, hence the
  // 1.
  const sheet::ReadResult r = sheet::read_first_sheet(output_folder() + "olurlu_kararname-1234-1.xlsx");
  ASSERT_TRUE(r.ok()) << prompts.texts().join("|").toStdString();
  EXPECT_EQ(r.grid.text(9, 4), "Yazılmadı");
  // With no kind chosen nothing stands between "geçenin" and "ni", where the sentence would name
  // it.
  EXPECT_EQ(r.grid.text(29, 1), "Yukarıda durumu açık olan adı geçenin ni olurlarınıza arz ederim.") << "kind 0";
  EXPECT_EQ(r.grid.text(38, 4), "Rektör a.");
  EXPECT_EQ(r.grid.text(39, 4), "Rektör Yardımcısı");
  EXPECT_EQ(r.grid.text(43, 1), "Sayı  : B.30.2.VLM.0.70-903.02-[1234]");
  EXPECT_EQ(r.grid.text(57, 1), ".../.../" + QString::number(this_year) + " Şef");
  EXPECT_TRUE(committed<schema::Fkar>("WHERE SIC_NUM = 1234").empty()) << "nothing stored";
}

TEST_F(Fkarolr, TheLawArticleAndTheProposersListsShowTheirColumns) {
  add_code(32, 4, "2547 S.K. 26. madde");
  add_code(25, 9, "Genel Sekreter", "Ad Dokuz");  // an official: title, name
  // Adding codes after SetUp makes the second load_lists necessary; without it the form would
  // offer the lists as they were loaded before.
  load_lists();
  run(0, [&](Screen* s) {
    list_person(s, 1234);
    with_form(s, "BEKLE", [&](QDialog* f) {
      auto* law = child<QComboBox>(f, "KAN_MAD");
      EXPECT_EQ(drop_headings(law), (QStringList{"KANUN ADI", "KOD"}));
      EXPECT_EQ(drop_row(law, law->findText("2547 S.K. 26. madde")), (QStringList{"2547 S.K. 26. madde", "4"}));
      auto* proposer = child<QComboBox>(f, "PGEN_ADI");
      EXPECT_EQ(drop_headings(proposer), (QStringList{" AD - SOYAD", "UNVAN", "KOD"}));
      const int ninth = proposer->findText("Ad Dokuz");
      ASSERT_GE(ninth, 0);
      EXPECT_EQ(drop_row(proposer, ninth), (QStringList{"Ad Dokuz", "Genel Sekreter", "9"}));
      // A pick brings the title, as in the plain lists.
      proposer->setCurrentIndex(ninth);
      // QComboBox emits activated for a user's choice and not for setCurrentIndex, so the signal
      // is sent by hand to let the form fill in the title.
      emit proposer->activated(ninth);
      EXPECT_EQ(text_of(f, "PGEN_UNV"), "Genel Sekreter");
      for (const char* name_only : {"POL_ADI", "PON_ADI"})
        EXPECT_EQ(drop_headings(child<QComboBox>(f, name_only)), QStringList{}) << name_only;
      // The addressees are the units' letter headings with the unit's codes.
      expect_drops_show(f, {{"NER1", {"BİRİM ADI", "ANA", "ALT", "ABD"}, "HUKUK FAKÜLTESİ DEKANLIĞINA",
                             {"HUKUK FAKÜLTESİ DEKANLIĞINA", "3", "", ""}}});
    });
  });
}

TEST_F(Fkarolr, AFailedWriteStoresNothingAndKeepsTheForm) {
  struct Case {
    const char* what;
    std::function<void()> spoil, mend;
  };
  // Declared before the cases because their lambdas capture it by reference, and the second
  // connection must live from spoil until mend.
  std::unique_ptr<db::Database> other;
  const Case cases[] = {
      // SQLite: the unit cannot begin; PostgreSQL: the add waits for the other's row and gives up.
      {"another station holds the table",
       [&] {
         other = t.connect_again();
         ASSERT_EQ(other->begin(), 0);
         schema::Fkar k;
         // Person 10 has one decree, so the form will propose number 2. This uncommitted row
         // claims the very key that the form is about to insert.
         k.SIC_NUM = 10;
         k.KNUM = 2;
         ASSERT_EQ(other->add(k), 0);
       },
       [&] {
         other->rollback();
         other.reset();
       }},
      {"the add is refused", [&] { refuse_writes("INSERT", "fkar"); }, [&] { allow_writes("fkar"); }},
  };
  for (const Case& c : cases) {
    ui::ScriptedPrompts prompts;
    run(0, [&](Screen* s) {
      list_person(s, 10);
      with_form(s, "BEKLE", [&](QDialog* f) {
        type(f, "KAR_NUM", "kalsın");
        // The fault is set up once the form is open and filled, so it strikes the save and not the
        // reads that open the form. It is lifted again before the committed rows are counted.
        c.spoil();
        press(f, "BKABUL");
        EXPECT_TRUE(f->isVisible()) << c.what;
        EXPECT_EQ(text_of(f, "KAR_NUM"), "kalsın") << c.what;
        EXPECT_FALSE(t->in_transaction()) << c.what;
        c.mend();
      });
    });
    EXPECT_EQ(prompts.texts().size(), 1) << c.what;
    EXPECT_EQ(committed<schema::Fkar>("WHERE SIC_NUM = 10").size(), 1u) << c.what;
  }
}

TEST_F(Fkarolr, TheListCostsTheSameStatementsForFiveOrFiveHundredDecrees) {
  decrees::DecreeFilter f;
  f.one_person = false;
  // A kind filter without a chosen kind narrows nothing when no_kind_lists_all is set, and the
  // year filter is off, so the four seeded decrees are all returned.
  f.kind_on = true;
  f.no_kind_lists_all = true;
  f.year_on = false;
  const qint64 few = statements_of(t.db(), [&] { EXPECT_EQ(decrees::load_decree_list(t.db(), f).size(), 4u); });
  // Person 30 already has decrees 1 and 2. Numbers 3 to 498 add 496 rows, which makes 500 with the
  // four seeded ones. Equal counts for 4 and 500 rows show that no statement is run per decree.
  for (qint64 n = 3; n <= 498; ++n) decree(30, n, 3, 5);
  const qint64 many = statements_of(t.db(), [&] { EXPECT_EQ(decrees::load_decree_list(t.db(), f).size(), 500u); });
  EXPECT_EQ(few, many);
  EXPECT_LE(many, 2);
}

}  // namespace
