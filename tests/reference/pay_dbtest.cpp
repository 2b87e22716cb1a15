/*
 * Drives the pay and cadre register screens through their dialogs and checks what ends up in the
 * test database. Each fixture seeds rows and a rights string in the login state; a test then
 * queues a handler with on_next_dialog and calls the screen function, whose dialog the handler
 * works by pressing named buttons. An entry form is a second dialog, so its handler is queued
 * inside the first, before the button that opens it. ScriptedPrompts answers questions and
 * collects messages, which are compared with the expected ones along with the stored rows. The
 * cadre request loader and the sheet export are also called directly, without a dialog.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <set>

#include "tests/support/rights.h"
#include "platform/ui/prompt.h"
#include "reference/pay_reference.h"
#include "reference/pay_screens.h"
#include "schema/catalogue.h"
#include "platform/sys/settings.h"
#include "platform/ui/photo.h"
#include "tests/support/own_settings.h"
#include "tests/support/photos.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Picks by the item data and not by the label, so tests name a code such as 102. A missing code
// fails here, but ASSERT_GE returns from this helper only and the calling test goes on with the
// old choice.
void choose(QWidget* form, const QString& name, qint64 code) {
  auto* c = child<QComboBox>(form, name);
  if (!c) return;
  const int i = c->findData(code);
  ASSERT_GE(i, 0) << "no choice " << code << " in " << name.toStdString();
  c->setCurrentIndex(i);
}

// The cast is unchecked: d must really be a frame::RegisterScreen. It is applied to the outer
// dialog of a screen call, not to the entry forms.
frame::RegisterScreen* as_register(QDialog* d) { return static_cast<frame::RegisterScreen*>(d); }

// Selects the first row in list order whose record satisfies match. When none does, the failure is
// non-fatal: the selection stays as it was, -1 comes back and the test carries on, so a later
// button press works on whatever was selected before.
int select_where(frame::RegisterScreen* s, const std::function<bool(const db::Record&)>& match) {
  for (int i = 0; i < s->list()->list()->size(); ++i)
    if (match(*s->record_at(i))) {
      s->list()->select_row(i);
      return i;
    }
  ADD_FAILURE() << "no such row in the list";
  return -1;
}

class PayScreens : public ::testing::Test {
 protected:
  // A derived SetUp calls this first. An ASSERT failing in here returns from this function only,
  // so the derived SetUp still runs on, but the fatal failure makes Google Test skip the test
  // body.
  void SetUp() override {
    state.UAD = "memur";
    // Main unit 99 counts as the whole university: under it the request list shows everybody and
    // the pekgos rows can be written, while unit 5 narrows the list and finds the write buttons
    // disabled.
    state.user_main_unit = 99;
    state.user_sub_unit = 2;
    // Each tuple is title code, name, general code and group. The general code matters later:
    // adding a pekgos row for title 102 must store 1002 with it.
    for (auto [code, name, gen, group] : {std::tuple{101, "Profesör", 1001, 10}, std::tuple{102, "Doçent", 1002, 20},
                                          std::tuple{300, "Memur", 3000, 500}}) {
      schema::Funv f;
      f.UNV_KOD = code;
      f.UNV_ADI = name;
      f.GEN_KOD = gen;
      f.XYZ_KOD = group;
      ASSERT_EQ(t->add(f), 0);
    }
    // Rows with PKOD 1 and KOD1 2 supply the education names, so code 5 reads "Lisans" and code 3
    // "Lise" in the duty pay list.
    for (auto [code, name] : {std::pair{3, "Lise"}, std::pair{5, "Lisans"}}) {
      schema::Kodlar k;
      k.PKOD = 1;
      k.KOD1 = 2;
      k.KOD2 = code;
      k.MANA = name;
      ASSERT_EQ(t->add(k), 0);
    }
  }
  TestDb t;
  frame::LoginState state;
};

// ---------------------------------------------------------------- pekgos

class Pekgos : public PayScreens {
 protected:
  void SetUp() override {
    PayScreens::SetUp();
    // In a rights string the second character allows adding, the third changing and the fourth
    // deleting; the refusal tests clear them to show it.
    state.rights = rights_with(reference::pekgos_rights_group, "1111");
    // The 2009 row goes in before the 2005 ones, so a list that shows 2005 first has been sorted
    // by year and does not just repeat the order of insertion.
    for (auto [yil, unv, der, e1, e2, e3] : {std::tuple{2009, 101, 1, 0, 0, 3600}, std::tuple{2005, 101, 1, 0, 0, 3000},
                                             std::tuple{2005, 300, 1, 1500, 2200, 3000}}) {
      schema::Pekgos p;
      p.YIL = yil;
      p.KAD_UNV = unv;
      p.DER = der;
      p.EKGOS1 = e1;
      p.EKGOS2 = e2;
      p.EKGOS3 = e3;
      ASSERT_EQ(t->add(p), 0);
    }
  }
  // The handler is queued before the call because the call opens the dialog. BCIKIS is pressed
  // even when an ASSERT fails inside steps, since that returns from the steps lambda alone. A
  // title of 0 opens an empty list; a title such as 101 loads its rows at once.
  void run(double title, const std::function<void(frame::RegisterScreen*)>& steps) {
    on_next_dialog([&](QDialog* d) {
      steps(as_register(d));
      press(d, "BCIKIS");
    });
    reference::pekgos(t.db(), state, 0, title, 0);
  }
  // Reads the keys in list order, so one comparison covers both which rows are shown and how they
  // are sorted.
  std::vector<std::tuple<qint64, qint64, qint64>> keys(frame::RegisterScreen* s) {
    std::vector<std::tuple<qint64, qint64, qint64>> out;
    for (int i = 0; i < s->list()->list()->size(); ++i) {
      const db::Record* r = s->record_at(i);
      out.emplace_back(r->value("YIL").toLongLong(), r->value("KAD_UNV").toLongLong(), r->value("DER").toLongLong());
    }
    return out;
  }
  // Looks a row up by its full key. A status other than 0 becomes nullopt, so a driver error reads
  // the same as a missing row.
  std::optional<schema::Pekgos> stored(qint64 yil, qint64 unv, qint64 der) {
    schema::Pekgos p;
    p.YIL = yil;
    p.KAD_UNV = unv;
    p.DER = der;
    if (t->get(p) != 0) return std::nullopt;
    return p;
  }
};

TEST_F(Pekgos, ListsOneTitleAtOnceOrEveryRowOnRequest) {
  using K = std::vector<std::tuple<qint64, qint64, qint64>>;
  run(101, [&](frame::RegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "EK GÖSTERGELER ( 240 - pekgos )");
    EXPECT_EQ(keys(s), (K{{2005, 101, 1}, {2009, 101, 1}}));
    EXPECT_EQ(s->list()->list()->display_text(0, 3), "Profesör");
    EXPECT_EQ(text_of(s, "UNV_KOD"), "101");
  });
  run(0, [&](frame::RegisterScreen* s) {
    EXPECT_EQ(s->list()->list()->size(), 0);
    press(s, "BBUL");
    EXPECT_EQ(keys(s), (K{{2005, 101, 1}, {2005, 300, 1}, {2009, 101, 1}}));
    type(s, "UNV_KOD", "300");  // the limit takes effect at the next load
    EXPECT_EQ(s->list()->list()->size(), 3);
    press(s, "BBUL");
    EXPECT_EQ(keys(s), (K{{2005, 300, 1}}));
    EXPECT_EQ(s->list()->list()->display_text(0, 5), "1500");
    EXPECT_EQ(s->list()->list()->display_text(0, 0), "2005");
  });
}

TEST_F(Pekgos, AddsDegreeAfterDegreeWithTheTitlesGeneralCode) {
  ui::ScriptedPrompts prompts;
  run(0, [&](frame::RegisterScreen* s) {
    on_next_dialog([&](QDialog* form) {
      EXPECT_EQ(text_of(form, "YIL"), "1995");
      type(form, "YIL", "2010");
      EXPECT_EQ(text_of(form, "KAD_UNV_KOD"), "");
      choose(form, "KAD_UNV", 102);
      EXPECT_EQ(text_of(form, "KAD_UNV_KOD"), "102") << "the chosen title's code beside it";
      type(form, "DER", "1");
      type(form, "EKGOS1", "1200");
      type(form, "EKGOS2", "1600");
      type(form, "EKGOS3", "2200");
      press(form, "BKABUL");
      // A saved row leaves the form open for the next one: the year goes back to 1995, the degree
      // and the first two indicators are blanked, and the third indicator stays. The title stays
      // too, which is why it is chosen only once in this test.
      EXPECT_TRUE(form->isVisible());
      EXPECT_EQ(text_of(form, "YIL"), "1995");
      EXPECT_EQ(text_of(form, "DER"), "");
      EXPECT_EQ(text_of(form, "EKGOS1"), "");
      EXPECT_EQ(text_of(form, "EKGOS2"), "");
      EXPECT_EQ(text_of(form, "EKGOS3"), "2200");
      // The same year, title and degree again: the key refuses it.
      type(form, "YIL", "2010");
      type(form, "DER", "1");
      press(form, "BKABUL");
      type(form, "YIL", "2010");
      type(form, "DER", "2");
      press(form, "BKABUL");
      press(form, "BIPTAL");
    });
    press(s, "BEKLE");
    // The screen was opened without a title and never searched, so these are the two rows saved
    // here; the refused attempt between them adds none.
    EXPECT_EQ(s->list()->list()->size(), 2);
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Kayıt ekleme hatası..40"});
  auto first = stored(2010, 102, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GEN_KOD, 1002);
  EXPECT_EQ(first->EKGOS1, 1200);
  EXPECT_EQ(first->EKGOS3, 2200);
  auto second = stored(2010, 102, 2);
  ASSERT_TRUE(second);
  // EKGOS1 was left blank for the second degree and is stored as 0, while the 2200 below was
  // carried over by the form.
  EXPECT_EQ(second->EKGOS1, 0);
  EXPECT_EQ(second->EKGOS3, 2200);
}

TEST_F(Pekgos, ChangesAndDeletesTheHighlightedRow) {
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  run(101, [&](frame::RegisterScreen* s) {
    select_where(s, [](const db::Record& r) { return r.value("YIL").toLongLong() == 2009; });
    on_next_dialog([&](QDialog* form) {
      EXPECT_EQ(text_of(form, "EKGOS3"), "3600");
      type(form, "EKGOS3", "3800");
      press(form, "BKABUL");
    });
    press(s, "BDUZELT");
    select_where(s, [](const db::Record& r) { return r.value("YIL").toLongLong() == 2005; });
    press(s, "BSIL");
    EXPECT_EQ(s->list()->list()->size(), 1);
  });
  EXPECT_EQ(stored(2009, 101, 1)->EKGOS3, 3800);
  EXPECT_FALSE(stored(2005, 101, 1));
  // This row shares year 2005 and degree 1 with the deleted one, so it would go as well if the
  // delete left the title out of its key.
  EXPECT_TRUE(stored(2005, 300, 1));
}

// Each case takes away one flag and tries the button it governs, so a flag read at the wrong
// position would give another message or none. The last part keeps all flags but moves the user to
// unit 5, where the buttons themselves are disabled.
TEST_F(Pekgos, OnlyTheWholeUniversityWritesAndOnlyWithItsFlags) {
  struct Case {
    const char* flags;
    const char* button;
    const char* message;
  } cases[] = {
      {"1011", "BEKLE", "Kayıt ekleme hakkınız yok.."},
      {"1101", "BDUZELT", "Kayıt düzeltme hakkınız yok.."},
      {"1110", "BSIL", "Kayıt silme hakkınız yok.."},
  };
  for (const auto& c : cases) {
    state.rights = rights_with(reference::pekgos_rights_group, c.flags);
    // Built anew for each case, so texts() holds the messages of that case alone. For BSIL the
    // refusal must be the only one: the flag is tested before the delete question is asked.
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    run(101, [&](frame::RegisterScreen* s) {
      select_where(s, [](const db::Record& r) { return r.value("YIL").toLongLong() == 2009; });
      // Adding and changing open a form, deleting does not, so a handler queued for BSIL would
      // wait for a dialog that does not come.
      if (QString(c.button) != "BSIL")
        on_next_dialog([&](QDialog* form) {
          choose(form, "KAD_UNV", 101);
          type(form, "YIL", "2011");
          type(form, "DER", "3");
          type(form, "EKGOS3", "9999");
          press(form, "BKABUL");
          // The refusal comes at BKABUL and not when the form opens, and it leaves the form up, so
          // BIPTAL has to close it.
          EXPECT_TRUE(form->isVisible());
          press(form, "BIPTAL");
        });
      press(s, c.button);
    });
    EXPECT_EQ(prompts.texts(), QStringList{c.message}) << c.flags;
    EXPECT_FALSE(stored(2011, 101, 3));
    EXPECT_EQ(stored(2009, 101, 1)->EKGOS3, 3600);
  }
  state.rights = rights_with(reference::pekgos_rights_group, "1111");
  state.user_main_unit = 5;
  state.user_sub_unit = 0;
  run(101, [&](frame::RegisterScreen* s) {
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_FALSE(child<QPushButton>(s, b)->isEnabled()) << b;
  });
}

// ---------------------------------------------------------------- pude

class Pude : public PayScreens {
 protected:
  void SetUp() override {
    PayScreens::SetUp();
    state.rights = rights_with(reference::pude_rights_group, "1111");
    // Without this row the screen would list nothing while its CALISAN box is checked, as it is on
    // opening.
    schema::Fpkad holder;  // a professor at work: title 101 is held
    holder.SIC_NUM = 7;
    holder.KAD_UNV = 101;
    holder.GOR_UNV = 101;
    ASSERT_EQ(t->add(holder), 0);
  }
  void run(const std::function<void(frame::RegisterScreen*)>& steps) {
    on_next_dialog([&](QDialog* d) {
      steps(as_register(d));
      press(d, "BCIKIS");
    });
    reference::pude(t.db(), state);
  }
  std::vector<schema::Pude> rows() { return t->rows<schema::Pude>("ORDER BY UNV_KOD, GA_DER, TARIH"); }
  // A stamped row of degree 1 for the title, stored.
  schema::Pude stored(qint64 title) {
    schema::Pude p;
    p.UNV_KOD = title;
    p.GA_DER = 1;
    p.TARIH = QDate(2020, 1, 1);
    p.EK_GOS = 3000;
    p.KTS = reference::new_row_stamp();
    // EXPECT_EQ and not ASSERT_EQ: the ASSERT macros contain a plain return, which does not
    // compile in a function that returns a value. A failed add is therefore reported and the row
    // is returned all the same.
    EXPECT_EQ(t->add(p), 0);
    return p;
  }
};

TEST_F(Pude, EveryAddedRowGetsAStampOfItsOwn) {
  ui::ScriptedPrompts prompts;
  run([&](frame::RegisterScreen* s) {
    EXPECT_EQ(s->list()->list()->size(), 0);
    on_next_dialog([&](QDialog* form) {
      // Three rows saved in quick succession from one open form put the stamps to the test. The
      // degrees differ, so the key lets all three in, and the set below must still count three
      // different stamps.
      for (int degree : {1, 2, 3}) {
        choose(form, "UNV_KOD", 101);
        child<QSpinBox>(form, "GA_DER")->setValue(degree);
        type(form, "EK_GOS", QString::number(3000 + degree * 100));
        choose(form, "EGI_KOD", 5);
        type(form, "TARIH", "01.01.2024");
        press(form, "BKABUL");
        EXPECT_EQ(child<QSpinBox>(form, "GA_DER")->value(), 0) << "the form is cleared for the next row";
      }
      // An indicator of 0 is not accepted, and nothing is said.
      choose(form, "UNV_KOD", 102);
      // EK_GOS is not typed this time; the cleared form leaves it at what counts as 0.
      child<QSpinBox>(form, "GA_DER")->setValue(4);
      type(form, "TARIH", "01.01.2024");
      press(form, "BKABUL");
      EXPECT_TRUE(form->isVisible());
      press(form, "BIPTAL");
    });
    press(s, "BEKLE");
    EXPECT_EQ(s->list()->list()->size(), 3);
    EXPECT_EQ(s->list()->list()->display_text(0, 1), "Profesör");
    EXPECT_EQ(s->list()->list()->display_text(0, 5), "Lisans");
    EXPECT_EQ(s->list()->list()->display_text(0, 6), "01/01/2024");
  });
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join('|').toStdString();
  const auto got = rows();
  ASSERT_EQ(got.size(), 3u);
  std::set<QString> stamps;
  for (const auto& r : got) {
    EXPECT_EQ(r.KTS.size(), 12);
    stamps.insert(r.KTS);
  }
  EXPECT_EQ(stamps.size(), 3u);
}

// The title, degree and date are the row's key: the stamp never lets a second row
// of the same three in, and the failed write says the duplicate code alone.
TEST_F(Pude, TheSameTitleDegreeAndDateTwiceIsRefusedAsADuplicate) {
  ui::ScriptedPrompts prompts;
  run([&](frame::RegisterScreen* s) {
    // The two passes differ only in the indicator, 3100 and then 3101. Finding 3100 at the end
    // shows that the refused write did not overwrite the first row.
    for (int i = 0; i < 2; ++i) {
      on_next_dialog([&](QDialog* form) {
        choose(form, "UNV_KOD", 101);
        child<QSpinBox>(form, "GA_DER")->setValue(2);
        type(form, "EK_GOS", QString::number(3100 + i));
        type(form, "TARIH", "01.01.2024");
        press(form, "BKABUL");
        if (form->isVisible()) press(form, "BIPTAL");
      });
      press(s, "BEKLE");
    }
    EXPECT_EQ(s->list()->list()->size(), 1);
  });
  EXPECT_EQ(prompts.texts(), QStringList{QString::number(db::status::duplicate_key)});
  const auto got = rows();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].EK_GOS, 3100);
}

TEST_F(Pude, ChangesOneEntryInPlaceAndDeletesWithTheQuestion) {
  for (int degree : {1, 2}) {
    schema::Pude p;
    p.UNV_KOD = 101;
    p.GA_DER = degree;
    p.TARIH = QDate(2020, 1, 1);
    p.EK_GOS = 3000;
    p.EGI_KOD = 5;
    p.KTS = degree == 1 ? QString() : reference::new_row_stamp();  // the first as older data left it
    ASSERT_EQ(t->add(p), 0);
  }
  // The answers are used in order: No keeps both rows at the first BSIL, Yes removes one at the
  // second. Nothing is selected again in between, so a declined delete must also keep the
  // selection.
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes});
  run([&](frame::RegisterScreen* s) {
    press(s, "BBUL");
    // The index is kept to check after the change that the same line of the list carries the new
    // values.
    const int row = select_where(s, [](const db::Record& r) { return r.value("GA_DER").toLongLong() == 1; });
    on_next_dialog([&](QDialog* form) {
      // The codes stand beside the drop lists and follow the choice.
      EXPECT_EQ(text_of(form, "UNV_KOD_KOD"), "101");
      EXPECT_EQ(text_of(form, "EGI_KOD_KOD"), "5");
      type(form, "EK_GOS", "3500");
      choose(form, "EGI_KOD", 3);
      EXPECT_EQ(text_of(form, "EGI_KOD_KOD"), "3");
      press(form, "BKABUL");
    });
    press(s, "BDUZELT");
    EXPECT_EQ(s->list()->list()->size(), 2);
    EXPECT_EQ(s->list()->list()->display_text(row, 3), "3500");
    EXPECT_EQ(s->list()->list()->display_text(row, 5), "Lise");
    select_where(s, [](const db::Record& r) { return r.value("GA_DER").toLongLong() == 2; });
    press(s, "BSIL");
    EXPECT_EQ(s->list()->list()->size(), 2);
    press(s, "BSIL");
    EXPECT_EQ(s->list()->list()->size(), 1);
  });
  const auto got = rows();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].GA_DER, 1);
  EXPECT_EQ(got[0].EK_GOS, 3500);
  EXPECT_EQ(got[0].EGI_KOD, 3);
  EXPECT_EQ(got[0].KTS.size(), 12) << "the old row got its stamp with the change";
}

TEST_F(Pude, AFormWithoutAnIndicatorStaysSilentAndAChangeFindsItsRowByTheStamp) {
  const schema::Pude p = stored(101);
  ui::ScriptedPrompts prompts;
  run([&](frame::RegisterScreen* s) {
    press(s, "BBUL");
    on_next_dialog([&](QDialog* form) {
      choose(form, "UNV_KOD", 102);
      child<QSpinBox>(form, "GA_DER")->setValue(1);
      press(form, "BKABUL");  // no indicator
      EXPECT_TRUE(form->isVisible());
      press(form, "BIPTAL");
    });
    press(s, "BEKLE");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    // The row keeps its key but another station gave it a new stamp: it is not the row listed.
    schema::Pude restamped = p;
    restamped.KTS = reference::new_row_stamp();
    ASSERT_EQ(t->put(p, restamped), 0);
    s->list()->select_row(0);
    // The list was loaded before the new stamp was written, so its record still carries the old
    // one. The change looks for that stamp, finds no row, reports 35 and opens no form, although
    // title, degree and date still match.
    EXPECT_FALSE(opens_a_dialog([&] { press(s, "BDUZELT"); }));
  });
  EXPECT_EQ(prompts.texts(), QStringList{"35"});
  EXPECT_EQ(rows().size(), 1u);
}

TEST_F(Pude, ListsTheTitlesOfStaffAtWorkUnlessTheBoxIsCleared) {
  for (qint64 title : {101, 102}) stored(title);
  run([&](frame::RegisterScreen* s) {
    auto* working = child<QCheckBox>(s, "CALISAN");
    EXPECT_TRUE(working->isChecked());
    press(s, "BBUL");
    ASSERT_EQ(s->list()->list()->size(), 1) << "nobody at work holds 102";
    EXPECT_EQ(s->record_at(0)->value("UNV_KOD").toLongLong(), 101);
    EXPECT_EQ(text_of(s, "KAYIT"), "1");
    working->click();
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 2);
    EXPECT_EQ(text_of(s, "KAYIT"), "2");
  });
}

TEST_F(Pude, RefusesWritesWithoutTheFlags) {
  // Only the first flag is set, so adding, changing and deleting are refused one after the other
  // in a single run, and the messages must come in the order of the buttons pressed.
  state.rights = rights_with(reference::pude_rights_group, "1000");
  stored(101);
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  run([&](frame::RegisterScreen* s) {
    press(s, "BBUL");
    s->list()->select_row(0);
    on_next_dialog([&](QDialog* form) {
      choose(form, "UNV_KOD", 102);
      child<QSpinBox>(form, "GA_DER")->setValue(1);
      // The indicator is not 0, so the message expected here cannot be lost to the silent
      // rejection of a form without one.
      type(form, "EK_GOS", "100");
      press(form, "BKABUL");
      press(form, "BIPTAL");
    });
    press(s, "BEKLE");
    on_next_dialog([&](QDialog* form) {
      type(form, "EK_GOS", "100");
      press(form, "BKABUL");
      press(form, "BIPTAL");
    });
    press(s, "BDUZELT");
    press(s, "BSIL");
  });
  EXPECT_EQ(prompts.texts(),
            (QStringList{"Kayıt ekleme hakkınız yok..", "Kayıt düzeltme hakkınız yok..", "Kayıt silme hakkınız yok.."}));
  const auto got = rows();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].EK_GOS, 3000);
}

TEST_F(Pude, ExportsTheListWithItsHeadInTahoma7) {
  // These rows go straight to the export and are never stored; the local name hides the fixture's
  // rows(). The database supplies the title and education names through PayNames.
  std::vector<schema::Pude> rows;
  for (int i = 1; i <= 12; ++i) {
    schema::Pude p;
    p.UNV_KOD = i % 2 ? 101 : 102;
    p.GA_DER = i;
    p.EK_GOS = 1000 + i;
    p.EGI_KOD = 5;
    rows.push_back(p);
  }
  reference::PayNames names;
  names.load(t.db(), state);
  const sheet::Workbook wb = reference::export_duty_pay_list(rows, names, QDate(2024, 5, 6));
  const sheet::Worksheet& ws = wb.sheet();
  EXPECT_TRUE(wb.error().isEmpty()) << wb.error().toStdString();
  EXPECT_EQ(wb.caption(), "GÖREV AYLIĞI DERECE VE EK GÖSTERGESİ");
  EXPECT_EQ(ws.value(1, 1), sheet::CellValue("T.C. VELMORA ÜNİVERSİTESİ"));
  EXPECT_EQ(ws.value(2, 1), sheet::CellValue("GÖREV AYLIĞI DERECE VE EK GÖSTERGESİ (06/05/2024)"));
  EXPECT_EQ(ws.value(4, 6), sheet::CellValue("EĞİTİM"));
  EXPECT_EQ(ws.value(5, 2), sheet::CellValue("Profesör"));
  // Data starts at sheet row 5, under the heads in row 4, so entry i lands in row 4 + i. Entry 12
  // is in row 16, with 1000 + 12 = 1012.
  EXPECT_EQ(ws.value(16, 4), sheet::CellValue(1012));
  EXPECT_EQ(ws.value(16, 6), sheet::CellValue("Lisans"));
  // Covers the heads and all twelve entries over six columns. ASSERT stops at the first cell that
  // differs instead of reporting up to 96 of them.
  for (int r = 1; r <= 16; ++r)
    for (int c = 1; c <= 6; ++c) ASSERT_EQ(ws.style_at(r, c).font_size, 7) << r << "," << c;
  // Row 17 lies below the last entry and must not have taken the font: the formatting ends with
  // the data.
  EXPECT_NE(ws.style_at(17, 1).font_size, 7);
  EXPECT_EQ(ws.style_at(16, 3).edges[2].style, sheet::LineStyle::Continuous);
}

// ---------------------------------------------------------------- kadtlp

class Kadtlp : public PayScreens {
 protected:
  void SetUp() override {
    PayScreens::SetUp();
    state.rights = rights_with(frame::rights_group::kadtlp, "1111");
    // 11 works in unit 5 (duty) with a cadre in 7; 12 left from unit 5; 13 is in unit 6; 0 is from outside.
    add_cadre<schema::Fpkad>(11, 7, 5);
    // Person 12 stands in Fterk only, and unit 5 must still see that request, so the list has to
    // consult both tables.
    add_cadre<schema::Fterk>(12, 5, 5);
    add_cadre<schema::Fpkad>(13, 6, 6);
    add_request(10000000001, 11, "Ayşe", QDate(2020, 1, 1));
    add_request(10000000002, 12, "Bora", QDate(2019, 1, 1));
    add_request(10000000003, 13, "Cem", QDate(2018, 1, 1));
    add_request(10000000004, 0, "Dilek", QDate(2017, 1, 1));
    add_request(10000000005, 11, "Ayşe", QDate(2021, 6, 1));
    schema::Fhiz h;
    h.ANA_H = 3;
    h.HIZ_ADI = "Tıp Fakültesi";
    h.AKT = 1;
    ASSERT_EQ(t->add(h), 0);
    // The same object is reused: ANA_H 3 and AKT 1 carry over, and ALT_H 2 makes this row a
    // sub-unit of the first.
    h.ALT_H = 2;
    h.HIZ_ADI = "Temel Tıp Bilimleri";
    ASSERT_EQ(t->add(h), 0);
  }
  // Serves Fpkad and Fterk alike, as both have these columns. The sub-units 4 and 9 differ from
  // the 3 that the unit 5 login uses, so a list that compared sub-units would come back empty
  // there.
  template <class Cadre>
  void add_cadre(qint64 sic, qint64 kad_ana, qint64 gor_ana) {
    Cadre c;
    c.SIC_NUM = sic;
    c.KAD_ANA = kad_ana;
    c.GOR_ANA = gor_ana;
    c.KAD_ALT = 4;
    c.GOR_ALT = 9;
    ASSERT_EQ(t->add(c), 0);
  }
  void add_request(qint64 tc, qint64 sic, const QString& name, QDate start) {
    schema::Kadtlp k;
    k.TC_NUM = tc;
    k.SIC_NUM = sic;
    k.PER_ADI = name;
    k.BAS_TAR = start;
    k.DURUM = "Beklemede";
    ASSERT_EQ(t->add(k), 0);
  }
  // Calls the list loader directly, without a screen. code starts at -1, so the 0 checked at the
  // end must have been written by the loader. A sic of 0 sets no limit to one person.
  std::vector<qint64> listed(qint64 sic = 0) {
    int code = -1;
    std::vector<qint64> out;
    for (const auto& r : reference::load_cadre_request_list(t.db(), state, sic, &code))
      out.push_back(r.value("TC_NUM").toLongLong());
    EXPECT_EQ(code, 0);
    return out;
  }
};

TEST_F(Kadtlp, AUnitSeesTheRequestsOfItsOwnStaffOnly) {
  // Unit 99 sees all five, in the order of SIC_NUM: 0, 11, 11, 12, 13.
  EXPECT_EQ(listed(), (std::vector<qint64>{10000000004, 10000000001, 10000000005, 10000000002, 10000000003}));
  state.user_main_unit = 5;
  state.user_sub_unit = 3;  // the sub-unit is not compared
  // Person 11 comes in through the duty unit and 12 through Fterk. 13 belongs to unit 6, and the
  // outsider with number 0 has no cadre row to match, so both drop out.
  EXPECT_EQ(listed(), (std::vector<qint64>{10000000001, 10000000005, 10000000002}));
  state.user_main_unit = 7;
  // Unit 7 is the cadre unit of person 11 but not the duty unit, so a match on either column is
  // enough.
  EXPECT_EQ(listed(), (std::vector<qint64>{10000000001, 10000000005}));
  // Asking for one person does not lift the unit limit: 12 belongs to unit 5 and stays hidden from
  // unit 7.
  EXPECT_EQ(listed(12), (std::vector<qint64>{}));
}

TEST_F(Kadtlp, AChosenRequestShowsThePersonsPhoto) {
  OwnSettings own;
  ASSERT_TRUE(sys::set_setting(sys::key::photo_folder, own.folder() + "/vesika"));
  ASSERT_TRUE(save_photo(13));
  on_next_dialog([&](QDialog* d) {
    auto* s = as_register(d);
    auto* photo = child<ui::PhotoControl>(s, "RESIM");
    press(d, "BBUL");
    // The order matters: 13 has a photo and the next two have none, so the control must drop the
    // picture it was showing and not merely load new ones.
    for (auto [sic, shown] : {std::pair{13, true}, std::pair{0, false}, std::pair{11, false}}) {
      // The init capture makes a plain copy, because C++17 does not let a lambda capture a
      // structured binding by its name.
      select_where(s, [sic = sic](const db::Record& r) { return r.value("SIC_NUM").toLongLong() == sic; });
      EXPECT_EQ(photo->has_photo(), shown) << sic;
    }
    press(d, "BCIKIS");
  });
  reference::kadtlp(t.db(), state, 0);
}

TEST_F(Kadtlp, OpensOnOnePersonAndChangesTheChosenRequest) {
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* d) {
    auto* s = as_register(d);
    EXPECT_EQ(s->windowTitle(), "KADRO TALEPLERİ ( 244 - kadtlp )");
    ASSERT_EQ(s->list()->list()->size(), 2);
    select_where(s, [](const db::Record& r) { return r.value("TC_NUM").toLongLong() == 10000000005; });
    on_next_dialog([&](QDialog* form) {
      EXPECT_FALSE(child<QLineEdit>(form, "SIC_NUM")->isEnabled());
      EXPECT_FALSE(child<QLineEdit>(form, "BAS_TAR")->isEnabled());
      type(form, "DURUM", "Onaylandı");
      // 302 is main unit 3 and sub-unit 2, as 3 * 100 + 2. The saved row gets KAD_ANA 3 and
      // KAD_ALT 2, and HIZ_ADI joins the two unit names with a space.
      choose(form, "HIZ_KOD", 302);  // the unit list gives both codes
      press(form, "BKABUL");
    });
    press(s, "BDUZELT");
    // Everybody's requests once the blank person is chosen.
    auto* staff = child<QComboBox>(s, "SIC_NUM");
    staff->setCurrentIndex(0);
    // QComboBox sends activated for a choice made by the user and not for setCurrentIndex, so the
    // test has to send it by hand.
    emit staff->activated(0);
    EXPECT_EQ(s->list()->list()->size(), 5);
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 5);
    press(s, "BCIKIS");
  });
  reference::kadtlp(t.db(), state, 11);
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
  const auto rows = t->rows<schema::Kadtlp>("ORDER BY TC_NUM");
  ASSERT_EQ(rows.size(), 5u);
  // Sorted by TC_NUM, index 4 is the changed request. Index 0 is the other request of the same
  // person and must keep its old status, so a change keyed by person alone would fail here.
  EXPECT_EQ(rows[4].DURUM, "Onaylandı");
  EXPECT_EQ(rows[4].KAD_ANA, 3);
  EXPECT_EQ(rows[4].KAD_ALT, 2);
  EXPECT_EQ(rows[4].HIZ_ADI, "Tıp Fakültesi Temel Tıp Bilimleri");
  EXPECT_EQ(rows[0].DURUM, "Beklemede");
}

TEST_F(Kadtlp, AddsARequestThroughItsDropLists) {
  for (auto [code, name] : {std::pair{1, "Ankara Üniversitesi"}, std::pair{2, "Sağlık Bakanlığı"}}) {
    schema::Kodlar k;
    k.PKOD = 1;
    // Group 50 fills the institution list KUR_ADI; the fixture's group 2 holds the education
    // names.
    k.KOD1 = 50;
    k.KOD2 = code;
    k.MANA = name;
    ASSERT_EQ(t->add(k), 0);
  }
  ui::ScriptedPrompts prompts;
  on_next_dialog([&](QDialog* d) {
    auto* s = as_register(d);
    on_next_dialog([&](QDialog* form) {
      EXPECT_EQ(form->windowTitle(), "KADRO TALEBİ");
      type(form, "TC_NUM", "10000000009");
      type(form, "PER_ADI", "Emre");
      choose(form, "ONC_UNV", 102);
      choose(form, "ATA_UNV", 101);
      choose(form, "HIZ_KOD", 302);
      auto* institution = child<QComboBox>(form, "KUR_ADI");
      ASSERT_TRUE(institution->isEditable());
      EXPECT_GE(institution->findText("Sağlık Bakanlığı"), 0);
      institution->setEditText("Dervin Belediyesi");  // not in the list: typed
      press(form, "BKABUL");
      if (form->isVisible()) press(form, "BIPTAL");
    });
    press(s, "BEKLE");
    // Opened with person 0 and never searched, the list holds just the new request and none of the
    // five from the fixture.
    EXPECT_EQ(s->list()->list()->size(), 1);
    press(s, "BCIKIS");
  });
  reference::kadtlp(t.db(), state, 0);
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();
  schema::Kadtlp k;
  k.TC_NUM = 10000000009;
  ASSERT_EQ(t->get(k), 0);
  EXPECT_EQ(k.ONC_UNV, 102);
  EXPECT_EQ(k.ATA_UNV, 101);
  EXPECT_EQ(k.KAD_ANA, 3);
  EXPECT_EQ(k.KAD_ALT, 2);
  EXPECT_EQ(k.HIZ_ADI, "Tıp Fakültesi Temel Tıp Bilimleri");
  EXPECT_EQ(k.KUR_ADI, "Dervin Belediyesi");
}

TEST_F(Kadtlp, DeletesWithTheQuestionAndRefusesWithoutTheFlag) {
  // One object covers both runs, so its texts show the refusal of the first and then the question
  // of the second. The refused run must not get as far as the question.
  ui::ScriptedPrompts prompts({ui::Answer::Yes, ui::Answer::Yes});
  auto run = [&] {
    on_next_dialog([&](QDialog* d) {
      auto* s = as_register(d);
      press(s, "BBUL");
      select_where(s, [](const db::Record& r) { return r.value("TC_NUM").toLongLong() == 10000000003; });
      press(s, "BSIL");
      press(s, "BCIKIS");
    });
    reference::kadtlp(t.db(), state, 0);
  };
  state.rights = rights_with(frame::rights_group::kadtlp, "1110");
  run();
  EXPECT_EQ(t->rows<schema::Kadtlp>().size(), 5u);
  state.rights = rights_with(frame::rights_group::kadtlp, "1111");
  run();
  EXPECT_EQ(prompts.texts(), (QStringList{"Kayıt silme hakkınız yok..", "Silinmesinden Eminmisiniz..!"}));
  EXPECT_EQ(t->rows<schema::Kadtlp>().size(), 4u);
  schema::Kadtlp gone;
  gone.TC_NUM = 10000000003;
  EXPECT_NE(t->get(gone), 0);
}

// ---------------------------------------------------------------- m_sabit

class MSabit : public PayScreens {
 protected:
  void SetUp() override {
    PayScreens::SetUp();
    state.rights = rights_with(frame::rights_group::salary, "1111");
    // Both months carry the same figures, so a check on a listed value does not depend on which
    // comes first. KAY_TAR is an old date that a change must replace with today's.
    for (auto [yil, ay] : {std::pair{2023, 11}, std::pair{2023, 12}}) {
      schema::MSabit m;
      m.YIL = yil;
      m.AY = ay;
      m.MAS_KAD = 0.354507;
      m.TAB_AY_KAT_SAY = 4.864342;
      m.AILE_YRD = 273;
      m.GELIR_VER = 15;
      m.MESAI_KAT = 1.5;
      m.KAY_TAR = QDate(2023, 1, 2);
      ASSERT_EQ(t->add(m), 0) << t->driver_text().toStdString();
    }
  }
  void run(const std::function<void(frame::RegisterScreen*)>& steps) {
    on_next_dialog([&](QDialog* d) {
      steps(as_register(d));
      press(d, "BCIKIS");
    });
    reference::m_sabit(t.db(), state);
  }
  std::optional<schema::MSabit> stored(qint64 yil, qint64 ay) {
    schema::MSabit m;
    m.YIL = yil;
    m.AY = ay;
    if (t->get(m) != 0) return std::nullopt;
    return m;
  }
};

TEST_F(MSabit, AddsTheCurrentMonthOfAnyYearOnce) {
  const QDate today = QDate::currentDate();
  ui::ScriptedPrompts prompts;
  run([&](frame::RegisterScreen* s) {
    EXPECT_EQ(s->list()->list()->size(), 0);
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 2);
    EXPECT_EQ(s->list()->list()->display_text(0, 2), "0.354507");
    // No month is typed: the row takes the current one, so both attempts aim at the same month of
    // 2030. The second is refused with a single prompt, and the list grows from 2 to 3, not to 4.
    for (int attempt = 0; attempt < 2; ++attempt) {
      on_next_dialog([&](QDialog* form) {
        EXPECT_EQ(text_of(form, "YIL"), QString::number(today.year()));
        type(form, "YIL", "2030");
        // Decimals are typed with a comma and must be stored as 0.1126 and 33678.2, while the list
        // shows its figures with a point.
        type(form, "YAN_ODE_KAT_SAY", "0,1126");
        type(form, "EN_YKS_DEV_MEM_GOS", "33678,2");
        press(form, "BKABUL");
        if (form->isVisible()) press(form, "BIPTAL");
      });
      press(s, "BEKLE");
    }
    EXPECT_EQ(s->list()->list()->size(), 3);
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Hata-40 : Kayıt mevcut ..!"});
  auto added = stored(2030, today.month());
  ASSERT_TRUE(added);
  EXPECT_DOUBLE_EQ(added->YAN_ODE_KAT_SAY, 0.1126);
  EXPECT_DOUBLE_EQ(added->EN_YKS_DEV_MEM_GOS, 33678.2);
  EXPECT_EQ(added->KAY_TAR, today);
}

TEST_F(MSabit, AChangeKeepsTheSalarySystemsColumnsAndDeleteTakesOneMonth) {
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  run([&](frame::RegisterScreen* s) {
    press(s, "BBUL");
    select_where(s, [](const db::Record& r) { return r.value("AY").toLongLong() == 12; });
    on_next_dialog([&](QDialog* form) {
      type(form, "DAMGA_VER", "7,59");
      type(form, "EME_KISI_KSN", "16");
      press(form, "BKABUL");
    });
    press(s, "BDUZELT");
    select_where(s, [](const db::Record& r) { return r.value("AY").toLongLong() == 11; });
    press(s, "BSIL");
  });
  EXPECT_FALSE(stored(2023, 11));
  auto changed = stored(2023, 12);
  ASSERT_TRUE(changed);
  EXPECT_DOUBLE_EQ(changed->DAMGA_VER, 7.59);
  EXPECT_DOUBLE_EQ(changed->EME_KISI_KSN, 16);
  // Only two fields were typed. These five must come through the update with the fixture's values,
  // so a write that started from an empty record would fail here.
  EXPECT_DOUBLE_EQ(changed->MAS_KAD, 0.354507);
  EXPECT_DOUBLE_EQ(changed->TAB_AY_KAT_SAY, 4.864342);
  EXPECT_DOUBLE_EQ(changed->AILE_YRD, 273);
  EXPECT_DOUBLE_EQ(changed->GELIR_VER, 15);
  EXPECT_DOUBLE_EQ(changed->MESAI_KAT, 1.5);
  EXPECT_EQ(changed->KAY_TAR, QDate::currentDate());
}

// The constants decide every payslip: their writes take the salary group's flags, and
// a flag that is not "1" refuses at "Kabul" and at "Sil" with nothing written.
TEST_F(MSabit, WritesOnlyWithTheSalaryGroupsFlagsAndANewRowShowsTodayAsItsDate) {
  struct Case {
    const char* flags;
    QStringList prompts;
    size_t rows;
  };
  // The row count is 2, plus 1 if adding is allowed, minus 1 if deleting is: "1001" gives 2 - 1 =
  // 1, "1110" gives 2 + 1 = 3 and "1111" gives 2 + 1 - 1 = 2.
  const Case cases[] = {
      {"1000", {"Kayıt ekleme hakkınız yok..", "Kayıt silme hakkınız yok.."}, 2},
      {"1001", {"Kayıt ekleme hakkınız yok..", "Silinmesinden Eminmisiniz..!"}, 1},
      {"1110", {"Kayıt silme hakkınız yok.."}, 3},
      {"1111", {"Silinmesinden Eminmisiniz..!"}, 2},
  };
  for (const Case& c : cases) {
    // Each case starts from the two months of the fixture.
    if (auto row = stored(2030, QDate::currentDate().month())) ASSERT_EQ(t->del(*row), 0);
    // A case that may delete takes November 2023 away, so the next one needs it back. Key and date
    // are enough, as no case here reads the other figures.
    if (!stored(2023, 11)) {
      schema::MSabit first;
      first.YIL = 2023;
      first.AY = 11;
      first.KAY_TAR = QDate(2023, 1, 2);
      ASSERT_EQ(t->add(first), 0) << c.flags;
    }
    state.rights = rights_with(frame::rights_group::salary, c.flags);
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    run([&](frame::RegisterScreen* s) {
      press(s, "BBUL");
      on_next_dialog([&](QDialog* form) {
        // The date stands in the form before anything is typed, and also when the add flag is
        // missing, since the refusal comes only at BKABUL.
        EXPECT_EQ(text_of(form, "KAY_TAR"), QDate::currentDate().toString("dd.MM.yyyy")) << c.flags;
        type(form, "YIL", "2030");
        press(form, "BKABUL");
        if (form->isVisible()) press(form, "BIPTAL");
      });
      press(s, "BEKLE");
      select_where(s, [](const db::Record& r) { return r.value("AY").toLongLong() == 11; });
      press(s, "BSIL");
    });
    EXPECT_EQ(prompts.texts(), c.prompts) << c.flags;
    // Index 1 of the flags is adding and index 3 deleting. Index 2, changing, plays no part here,
    // as BDUZELT is not pressed.
    const bool added = c.flags[1] == '1', deleted = c.flags[3] == '1';
    EXPECT_EQ(t->rows<schema::MSabit>("ORDER BY YIL, AY").size(), c.rows) << c.flags;
    EXPECT_EQ(stored(2023, 11).has_value(), !deleted) << c.flags;
    const auto row = stored(2030, QDate::currentDate().month());
    EXPECT_EQ(row.has_value(), added) << c.flags;
    if (row) EXPECT_EQ(row->KAY_TAR, QDate::currentDate()) << c.flags;
  }
}

}  // namespace
