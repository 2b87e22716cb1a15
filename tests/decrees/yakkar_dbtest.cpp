/*
 * Drives the academic decree register and its entry form against a database: finding by filter,
 * adding, changing, deleting, the popup menu, the number and visibility queries, and the count of
 * statements sent. A shared fixture stores two persons and four decrees before each test. The
 * screen tests open the register in a callback and press its buttons by name while scripted
 * prompts answer the questions; where storage matters they then read the committed rows. A second
 * connection plays another station when a conflict is needed. Rights and the user's unit live in a
 * shared login state, which some tests change on the way.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include "decrees/fkar.h"
#include "decrees/ykar_screens.h"
#include "person/registry_number.h"
#include "person/screens.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/decree_registers.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Read once when the program starts, before the tests run. The screen's default year filter is
// expected to match it.
const int this_year = QDate::currentDate().year();
constexpr int group = frame::rights_group::yakkar_yidkar;

// Person 10 has three decrees, two of this year and one of last year; person 20 has left and has
// one. The numbers in the tests below rest on this, for instance 4 as the next free decree number
// of person 10.
class Yakkar : public DecreeRegisterRecords {
 protected:
  Yakkar() : DecreeRegisterRecords(decrees::yakkar) {}
  void SetUp() override {
    PersonRecords::SetUp();
    add_code(55, 2, "Naklen atama");
    add_code(55, 3, "Yeniden atama");
    add_unit(3, 0, 0, "Hukuk Fakültesi");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_person(10, "11111111110", "Ali", "Kaya");
    add_person(20, "22222222220", "Ayşe", "Demir");
    add_cadre(10, 3, 3, 50);
    add_cadre(20, 3, 3, 50, false);  // has left
    // The row as read is kept beside the changed copy, because put takes both.
    schema::Fpkad read;
    read.SIC_NUM = 10;
    ASSERT_EQ(t->get(read), 0);
    schema::Fpkad c = read;
    // The three tracks get steps 2, 3 and 4 of degree 5, so a new decree of kind 3 meets different
    // rules: 5/2 becomes 5/3, while 5/3 and 5/4 both become 4/1.
    c.ODE_DER = 5, c.ODE_KAD = 2, c.KAZ_DER = 5, c.KAZ_KAD = 3, c.EME_DER = 5, c.EME_KAD = 4, c.KAD_DER = 5;
    ASSERT_EQ(t->put(read, c), 0);
    decree(10, 1, this_year, 2, 3);
    decree(10, 2, this_year, 0, 5);
    decree(10, 3, this_year - 1, 3, 4);
    decree(20, 1, this_year, 2, 3);
    // Runs after the codes and units are stored. Tests that add units later call it again before
    // they build a form.
    load_lists();
  }
  // The user "eski" and the fixed 5 January let a later test tell an untouched stamp from a new
  // one. When the assertion fails it leaves only this helper, not the calling test.
  void decree(qint64 sic, qint64 knum, int year, int kind, int unit) {
    schema::Ykar k;
    k.SIC_NUM = sic;
    k.KNUM = knum;
    k.YIL = year;
    k.KAR_TUR = kind;
    k.GOR_ANA = unit;
    k.YKADUNV = "Memur";
    k.USRNAME = "eski";
    k.KAY_TAR = QDate(year, 1, 5);
    ASSERT_EQ(t->add(k), 0) << t->driver_text().toStdString();
  }
};

TEST_F(Yakkar, FindFollowsTheFilters) {
  struct Case {
    const char* what;
    std::function<void(QWidget*)> set;
    std::vector<Key> rows;
  };
  const Case cases[] = {
      {"this year's decrees", {}, {{10, 1}, {10, 2}}},
      {"every year", [](QWidget* s) { child<QCheckBox>(s, "YL")->setChecked(false); }, {{10, 1}, {10, 2}, {10, 3}}},
      {"a year without decrees", [](QWidget* s) { child<QSpinBox>(s, "YIL")->setValue(1990); }, {}},
      {"kind 0",
       [](QWidget* s) {
         // Index 0 of the list has to find the decree of kind 0, so 0 is a real kind here and not
         // a sign for "no filter".
         child<QCheckBox>(s, "KT")->setChecked(true);
         child<QComboBox>(s, "KAR_TUR_ADI")->setCurrentIndex(0);
       },
       {{10, 2}}},
      {"bounds are inclusive",
       [](QWidget* s) {
         // The bounds apply to the unit in the decree. With both at 3, decree 1 of unit 3 is found
         // and decree 2 of unit 5 is not.
         child<QCheckBox>(s, "BR")->setChecked(true);
         pick(s, "FAK_ADI1", 3);
         pick(s, "FAK_ADI2", 3);
       },
       {{10, 1}}},
      {"lower above upper",
       [](QWidget* s) {
         // From 5 to 3 is an empty range: the bounds are not swapped, and the empty list comes
         // without a prompt.
         child<QCheckBox>(s, "BR")->setChecked(true);
         pick(s, "FAK_ADI1", 5);
         pick(s, "FAK_ADI2", 3);
       },
       {}},
  };
  for (const Case& c : cases) {
    ui::ScriptedPrompts prompts;
    run(10, [&](person::PersonRegisterScreen* s) {
      // Without a set function the list is checked as the screen opened it, before BBUL is
      // pressed, so the first case covers the default filters.
      if (c.set) {
        c.set(s);
        press(s, "BBUL");
      }
      EXPECT_EQ(listed(s), c.rows) << c.what;
      // The button shows the number of rows found, so an empty result reads "(0)".
      EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "(" + QString::number(c.rows.size()) + ")") << c.what;
    });
    EXPECT_TRUE(prompts.texts().isEmpty()) << c.what;
  }
}

TEST_F(Yakkar, ColumnsLeaverMarkAndAFindWithoutNumber) {
  ui::ScriptedPrompts prompts;
  // Opened with 0, the screen starts without a person, and the number set before each press
  // decides what BBUL does: 20 lists one decree, 0 gives the prompt and leaves the rows already
  // shown.
  run(0, [&](person::PersonRegisterScreen* s) {
    expect_fits_screen(s);
    s->registry_number()->set_value(20);
    press(s, "BBUL");
    ASSERT_EQ(listed(s), (std::vector<Key>{{20, 1}}));
    EXPECT_EQ(cell(s, 0, 1), "22222222220");
    EXPECT_EQ(cell(s, 0, 4), "Naklen atama");
    EXPECT_EQ(cell(s, 0, 5), "X") << "a leaver";
    EXPECT_EQ(cell(s, 0, 11), "Hukuk Fakültesi");
    EXPECT_EQ(cell(s, 0, 12), "eski");
    s->registry_number()->set_value(0);
    press(s, "BBUL");
    EXPECT_EQ(listed(s).size(), 1u) << "the list stays";
    // Outside the personnel department a double click opens nothing.
    state.user_main_unit = 3;
    EXPECT_FALSE(opens_a_dialog([&] { double_click_row(s->list(), 0); }));
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Sicil Numarası giriniz...."});
}

TEST_F(Yakkar, AddComputesTheKindAndStoresOnKabul) {
  ui::ScriptedPrompts prompts;
  // The form shows what the calculation proposes before anything is saved. KNUM is 4 although the
  // list shows only two decrees, because decree 3 of last year counts too. The saved row belongs
  // to this year, so it passes the filter and the list grows to three.
  run(10, [&](person::PersonRegisterScreen* s) {
    // Looks the kind up by its stored number, since its position in the list need not be the same.
    child<QComboBox>(s, "KAR_TUR_ADI")->setCurrentIndex(child<QComboBox>(s, "KAR_TUR_ADI")->findData(3));
    with_form(s, "BEKLE", [&](QDialog* f) {
      EXPECT_EQ(f->windowTitle(), "KARARNAME KAYDI (200 - yakkar)");
      expect_fits_screen(f);
      screenshot(f, "yakkar_form.png");
      EXPECT_EQ(text_of(f, "KNUM"), "4");
      EXPECT_EQ(text_of(f, "YODE_KAD"), "3") << "step 2 goes on";
      EXPECT_EQ(text_of(f, "YKAZ_DER"), "4") << "step 3 goes a degree up";
      EXPECT_EQ(text_of(f, "YEME_KAD"), "1");
      EXPECT_TRUE(child<QPushButton>(f, "BEXCEL")->isEnabled());
      type(f, "KIM_AC", "Kendi kadrosu yerine");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible()) << prompts.texts().join("|").toStdString();
    });
    ASSERT_EQ(listed(s).size(), 3u);
    EXPECT_EQ(listed(s).back(), (Key{10, 4}));
  });
  const auto rows = committed<schema::Ykar>("WHERE SIC_NUM = 10 AND KNUM = 4");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].KAR_TUR, 3);
  EXPECT_EQ(rows[0].KIM_AC, "Kendi kadrosu yerine");
  EXPECT_EQ(rows[0].USRNAME, state.UAD);
  EXPECT_EQ(rows[0].YIL, this_year);
  EXPECT_EQ(rows[0].YKAZ_DER, 4);
  // One prompt for each track that goes up a degree; the track from 5/2 to 5/3 gives none.
  EXPECT_EQ(prompts.texts().size(), 2) << "the two track hints";
}

TEST_F(Yakkar, TheFormRefusesAndKeepsItsInput) {
  struct Case {
    const char* what;
    const char* flags;
    std::function<void(QDialog*)> act;
    QString message;
  };
  // Each case has to leave the form open with the typed text, show exactly one prompt and store
  // nothing of it. The second of the four flags is the right to add, so "1011" withholds just that
  // one.
  const Case cases[] = {
      {"no registry number", "1111", [](QDialog* f) { type(f, "SIC_NUM", ""); },
       "Sicil No ve Kararname numarası sıfırdan farklı olması gerekir.."},
      {"no add right", "1011", {}, "Kayıt ekleme hakkınız yok.."},
      {"a number taken meanwhile", "1111",
       [this](QDialog*) {
         // The second connection takes number 4 after the form has already proposed it, so the add
         // meets an existing key. The case leaves its message empty, which means that the one
         // prompt may have any text.
         schema::Ykar other;
         other.SIC_NUM = 10;
         other.KNUM = 4;
         ASSERT_EQ(t.connect_again()->add(other), 0);
       },
       {}},
  };
  for (const Case& c : cases) {
    set_rights(group, c.flags);
    ui::ScriptedPrompts prompts;
    run(10, [&](person::PersonRegisterScreen* s) {
      with_form(s, "BEKLE", [&](QDialog* f) {
        type(f, "KIM_AC", "kalsın");
        if (c.act) c.act(f);
        press(f, "BKABUL");
        EXPECT_TRUE(f->isVisible()) << c.what;
        EXPECT_EQ(text_of(f, "KIM_AC"), "kalsın") << c.what;
      });
      EXPECT_EQ(listed(s).size(), 2u) << c.what;
    });
    ASSERT_EQ(prompts.texts().size(), 1) << c.what;
    if (!c.message.isEmpty()) EXPECT_EQ(prompts.texts().front(), c.message) << c.what;
    EXPECT_EQ(committed<schema::Ykar>("WHERE KIM_AC = 'kalsın'").size(), 0u) << c.what;
    // Clears decree 4 again, so that one case cannot change the number the next one is offered.
    t->exec("DELETE FROM " + t->table_ref(schema::Ykar::def()) + " WHERE KNUM = 4", {});
  }
}

TEST_F(Yakkar, AChangeKeepsTheStampsAndDeleteAsks) {
  // The answers are used in order: the first press of BSIL is declined and keeps both rows, the
  // second is confirmed.
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes});
  run(10, [&](person::PersonRegisterScreen* s) {
    click_row(s->list(), 0);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      EXPECT_FALSE(child<QPushButton>(f, "BYAR")->isEnabled());
      type(f, "YKADUNV", "Şef");
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible()) << prompts.texts().join("|").toStdString();
    });
    EXPECT_EQ(cell(s, 0, 6), "Şef") << "the row written";
    click_row(s->list(), 1);
    press(s, "BSIL");
    EXPECT_EQ(listed(s).size(), 2u);
    // Pressed again without a new click, so the row has to stay selected after a No.
    press(s, "BSIL");
    EXPECT_EQ(listed(s), (std::vector<Key>{{10, 1}}));
  });
  const auto rows = committed<schema::Ykar>("WHERE SIC_NUM = 10 AND KNUM = 1");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].YKADUNV, "Şef");
  // A change must not rewrite who entered the decree and when; both values come from the fixture.
  EXPECT_EQ(rows[0].USRNAME, "eski");
  EXPECT_EQ(rows[0].KAY_TAR, QDate(this_year, 1, 5));
  // Decrees 1 and 3 remain. The list above shows only decree 1, because decree 3 is of last year.
  EXPECT_EQ(committed<schema::Ykar>("WHERE SIC_NUM = 10").size(), 2u);
  EXPECT_EQ(prompts.texts(), (QStringList{"Eminmisiniz..!", "Eminmisiniz..!"}));
}

TEST_F(Yakkar, AFailedChangeKeepsTheFormAndTheList) {
  ui::ScriptedPrompts prompts;
  run(10, [&](person::PersonRegisterScreen* s) {
    click_row(s->list(), 0);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      type(f, "YKADUNV", "Şef");
      // Another station deletes the decree meanwhile.
      ASSERT_EQ(t.connect_again()->exec("DELETE FROM " + t->table_ref(schema::Ykar::def()) +
                                            " WHERE SIC_NUM = 10 AND KNUM = 1",
                                        {}),
                0);
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      EXPECT_EQ(text_of(f, "YKADUNV"), "Şef");
    });
    EXPECT_EQ(cell(s, 0, 6), "Memur") << "the list keeps what was read";
  });
  ASSERT_EQ(prompts.texts().size(), 1);
  EXPECT_FALSE(prompts.texts().front().isEmpty());
  EXPECT_TRUE(committed<schema::Ykar>("WHERE SIC_NUM = 10 AND KNUM = 1").empty()) << "nothing written back";
}

TEST_F(Yakkar, TheYearsOfTheNewCadrePlaceFollowTheLastFill) {
  add_unit(3, 1, 0, "Kamu Hukuku Bölümü");
  add_unit(3, 1, 2, "İdare Hukuku");
  ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Fpkad::def()) + " SET KAD_ALT = 1, KAD_ABD = 2 WHERE SIC_NUM = 10",
                    {}),
            0);
  load_lists();
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  // The form is built directly here: request 1 is a new decree, 3 is its kind, 10 the person, and
  // there is no record to change.
  decrees::YkarDecreeForm form(decrees::yakkar_variant, ctx, 1, 3, 10, std::nullopt);
  const QString place = "Hukuk Fakültesi Kamu Hukuku Bölümü İdare Hukuku A.B.D.";
  // Two years put the term in brackets behind the new place, and choosing four afterwards gives
  // the plain text again, so the text has to be rebuilt and not extended.
  form.choose_years(2);
  EXPECT_EQ(text_of(&form, "YKADBIR"), place + " (2 Yıl için)");
  EXPECT_EQ(form.calculation().cadre_unit_texts[5], "İdare Hukuku A.B.D. (2 Yıl için)");
  form.choose_years(4);
  EXPECT_EQ(text_of(&form, "YKADBIR"), place);
  EXPECT_EQ(text_of(&form, "EKADBIR"), "Hukuk Fakültesi Kamu Hukuku Bölümü İdare Hukuku") << "the old place keeps its text";
}

TEST_F(Yakkar, TheChangeFormNamesAUnitWithoutSubUnitOnce) {
  add_unit(3, 1, 0, "Kamu Hukuku Bölümü");
  // The person now works in a sub-unit; the decree was drawn for the faculty itself.
  ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Fpkad::def()) + " SET GOR_ALT = 1 WHERE SIC_NUM = 10",
                    {}),
            0);
  load_lists();
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  schema::Ykar k;
  k.SIC_NUM = 10;
  k.KNUM = 1;
  ASSERT_EQ(t->get(k), 0);
  ASSERT_EQ(k.GOR_ALT, 0);
  // Request 2 changes the record passed last. Its GOR_ALT is 0 while the person's cadre row now
  // has 1, and the label has to follow the decree, with the faculty's name standing there once.
  decrees::YkarDecreeForm form(decrees::yakkar_variant, ctx, 2, int(k.KAR_TUR), 10, k.record());
  EXPECT_EQ(child<QLabel>(&form, "GOR_ANA_ADI")->text(), "Hukuk Fakültesi");
}

TEST_F(Yakkar, AFailedDeleteKeepsTheEntry) {
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  auto other = t.connect_again();
  run(10, [&](person::PersonRegisterScreen* s) {
    click_row(s->list(), 0);
    // Another station holds the row past the delete's one-second wait.
    ASSERT_EQ(other->begin(), 0);
    ASSERT_EQ(other->exec("UPDATE " + other->table_ref(schema::Ykar::def()) + " SET AD = 'x' WHERE SIC_NUM = 10", {}), 0);
    press(s, "BSIL");
    other->rollback();
    EXPECT_EQ(listed(s).size(), 2u);
  });
  // The first prompt is the question, the second the error, which ends with the table's name.
  ASSERT_EQ(prompts.texts().size(), 2);
  EXPECT_TRUE(prompts.texts().at(1).endsWith("ykar")) << prompts.texts().at(1).toStdString();
  EXPECT_EQ(committed<schema::Ykar>("WHERE SIC_NUM = 10").size(), 3u);
}

TEST_F(Yakkar, ThePopupsPersonEntriesNeedARowAndTheirRight) {
  person::register_screens();
  decrees::register_screens();
  // The timer is set before the click, because the menu has to be inspected while it is open. Its
  // callback copies the enabled state of the entries and closes the menu; an empty map means that
  // no menu was up after 50 ms.
  auto entries = [&](qint64 n) {
    QMap<QString, bool> enabled;
    run(n, [&](person::PersonRegisterScreen* s) {
      QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
          for (QAction* a : menu->actions())
            if (!a->isSeparator()) enabled[a->text().trimmed()] = a->isEnabled();
          menu->close();
        }
      });
      if (s->list()->list()->size() > 0) {
        right_click_row(s->list(), 0);
      } else {  // on the empty list's ground
        const QPoint at(5, 5);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, s->list()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(s->list()->viewport(), &e);
      }
    });
    return enabled;
  };
  const QMap<QString, bool> with_row = entries(10);
  ASSERT_FALSE(with_row.isEmpty()) << "no menu opened";
  EXPECT_TRUE(with_row.value("Ekle"));
  // Whether this entry can be used depends on the registered screens, so the expectation asks the
  // same register instead of fixing true.
  EXPECT_EQ(with_row.value("Nufus"), frame::screen_exists("pnk"));
  EXPECT_FALSE(with_row.value("Kadro defteri")) << "idle here";
  const QMap<QString, bool> without_row = entries(0);
  EXPECT_FALSE(without_row.value("Nufus"));
  // One digit per right: four for each group and one for each program. Programs count from 1, so
  // program 211 is at index 210.
  QString hak(frame::Rights::groups * 4, '1'), programs(frame::Rights::programs, '1');
  programs[211 - 1] = '0';
  state.rights = frame::Rights::from_strings(&hak, &programs);
  EXPECT_FALSE(entries(10).value("Nufus")) << "without program right 211";
}

TEST_F(Yakkar, Operations) {
  // The registry number is the highest any person table holds, + 1.
  for (const db::TableDef* table : {&schema::Ykar::def(), &schema::Fkar::def(), &schema::Pnk::def(),
                                    &schema::Fpkad::def(), &schema::Fterk::def(), &schema::Sicrez::def()}) {
    // Each table in turn is the one that holds 9999, as the row is deleted before the next pass; a
    // table left out of the search would therefore show. The successor falls outside the range,
    // which gives number 0 and the refusal text.
    db::Record r(*table);
    r.set("SIC_NUM", 9999);
    if (table == &schema::Ykar::def() || table == &schema::Fkar::def()) r.set("KNUM", 1);
    ASSERT_EQ(t->add(r), 0) << table->name.toStdString() << t->driver_text().toStdString();
    const decrees::RegistryNumber n = decrees::next_registry_number(t.db(), decrees::RegistryRange::cadre);
    EXPECT_EQ(n.number, 0) << table->name.toStdString();
    EXPECT_EQ(n.refusal, decrees::registry_range_full) << table->name.toStdString();
    ASSERT_EQ(t->del(r), 0);
  }
  decree(30, 1, this_year, 2, 3);
  decree(30, 2, this_year, 2, 3);
  // Numbers 3 and 4 are left open: the next number is the highest plus one, so 5 leads to 6 and
  // the gap stays. The year 2001 tells this decree from the other two.
  decree(30, 5, 2001, 3, 5);
  schema::Ykar scr;
  scr.SIC_NUM = 30;
  ASSERT_TRUE(decrees::copy_last_decree(t.db(), scr));
  EXPECT_EQ(scr.KNUM, 6);
  EXPECT_EQ(scr.YIL, 2001) << "decree 5 copied";
  EXPECT_EQ(decrees::next_decree_number(t.db(), 30, nullptr, schema::Ykar::def()), 6);
  // A quote must not end the SQL text, and a percent sign must stand for itself. Hence the search
  // for "%" alone finds nothing, although one of the names ends in it.
  for (const char* name : {"O'Neil", "Yüzde%"}) {
    schema::Fsak r;
    r.PER_ADI = name;
    r.TC_NUM = name;
    ASSERT_EQ(t->add(r), 0);
  }
  EXPECT_EQ(decrees::count_objectionable_staff(t.db(), "O'N", ""), 1);
  EXPECT_EQ(decrees::count_objectionable_staff(t.db(), "Yüzde%", ""), 1);
  EXPECT_EQ(decrees::count_objectionable_staff(t.db(), "%", ""), 0);
  // A user outside the personnel department sees the decrees of the own unit's persons only.
  decrees::DecreeFilter f;
  f.sic_num = 10;
  f.year_on = false;
  // Decree 2 names unit 5, yet a user of unit 5 gets nothing, while one of unit 3 gets all three:
  // the person's own place decides, not the unit in the decree.
  state.user_main_unit = 5;
  state.user_sub_unit = 0;
  EXPECT_TRUE(decrees::load_visible_decrees(t.db(), state, schema::Ykar::def(), f).empty());
  state.user_main_unit = 3;
  EXPECT_EQ(decrees::load_visible_decrees(t.db(), state, schema::Ykar::def(), f).size(), 3u);
}

TEST_F(Yakkar, StatementBudgets) {
  // These 28 decrees make 31 for the person. The find may still send at most two statements, so a
  // further read per row would fail the test.
  for (qint64 n = 4; n <= 31; ++n) decree(10, n, this_year, 2, 3);
  decrees::DecreeFilter f;
  f.sic_num = 10;
  f.year_on = false;
  const qint64 find = statements_of(t.db(), [&] {
    EXPECT_EQ(decrees::load_visible_decrees(t.db(), state, schema::Ykar::def(), f).size(), 31u);
  });
  EXPECT_LE(find, 2);
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  // On PostgreSQL a first read by key is a round trip more than its statement.
  EXPECT_TRUE(sends_at_most(t.db(), 8, 13, [&] {
    decrees::YkarDecreeForm form(decrees::yakkar_variant, ctx, 1, 3, 10, std::nullopt);
  }));
}

}  // namespace
