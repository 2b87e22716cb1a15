/*
 * Exercises the register of earlier workplaces through its screen, its entry form and its search
 * function. Each screen test stores Fonc rows, registers the steps for the next dialog and then
 * opens it; forms opened from that screen are handled the same way, one level deeper. Scripted
 * prompts stand in for the user's answers and collect the messages. The results are read from the
 * list, from the committed rows or from the saved sheet.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "person/registry_number.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "service/qonce.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class Qonce : public PersonRecords {
 protected:
  // Only person 31 gets a cadre row, and its title 50 is what the form later shows as "Memur".
  // Reason 404 has the end flag BIT, which leads to the hint about the end date.
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(50, "Memur");
    add_person(31, "31313131310", "Can", "Öz");
    add_cadre(31, 5, 5, 50);
    add_person(32, "32323232320", "Ela", "Su");
    schema::Hickod h;
    h.KOD = 404;
    h.MANA = QStringLiteral("NAKLEN ATANMA");
    h.BIT = 1;
    ASSERT_EQ(t->add(h), 0);
    add_code(40, 7, "Naklen");
    load_lists();
  }
  // Only builds the row; store() writes it. Person and start date form the key, so a test that
  // stores several rows for one person must vary the date.
  schema::Fonc period(qint64 sic, const QDate& start, const QString& place, qint64 seb_kod = 7) {
    schema::Fonc r;
    r.SIC_NUM = sic;
    r.BAS_TAR = start;
    r.BIT_TAR = start.addYears(1);
    r.ONC_YER = place;
    r.GOREV = QStringLiteral("Memur");
    r.SEB_KOD = seb_kod;
    r.SEBEP = QStringLiteral("Naklen");
    return r;
  }
  void store(const schema::Fonc& r) { ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString(); }
  // The handler has to be in place before qonce() opens the screen. It rejects a screen that the
  // steps left open, so that qonce() returns; a number of 0 opens it without a person.
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      if (d->isVisible()) d->reject();
    });
    service::qonce(ctx, sic);
  }
  // Does for a form what run() does for the screen: the handler is registered first, since
  // pressing the button is what opens the form.
  void with_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& form) {
    on_next_dialog([&](QDialog* f) {
      form(f);
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
  static ui::ListModel* model(person::PersonRegisterScreen* s) { return s->list()->list(); }
};

TEST_F(Qonce, AddsChangesAndDeletesWithTheRights) {
  store(period(31, QDate(1990, 1, 1), "Ziraat Bankası"));
  // The Yes is for the question that BSIL asks before deleting.
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  run(31, [&](person::PersonRegisterScreen* s) {
    ASSERT_EQ(model(s)->size(), 1) << "opened for a person, the list is filled at once";
    EXPECT_EQ(s->windowTitle(), "DAHA ÖNCE ÇALIŞILAN YERLER (qonce)");
    with_form(s, "BEKLE", [&](QDialog* f) {
      EXPECT_EQ(f->windowTitle(), "   DAHA ÖNCE ÇALIŞILAN YERLER");
      // The new row starts from the last listed one.
      EXPECT_EQ(text_of(f, "SIC_NUM"), "31");
      EXPECT_EQ(text_of(f, "ONC_YER"), "Ziraat Bankası");
      type(f, "BAS_TAR", "01.01.1992");
      type(f, "ONC_YER", "Sümerbank");
      type(f, "SEB_KOD", "404");
      // A line edit emits editingFinished on Enter or when it loses focus. Emitting it here makes
      // the form look up code 404 and put its text into SEBEP.
      child<QLineEdit>(f, "SEB_KOD")->editingFinished();
      EXPECT_EQ(child<QComboBox>(f, "SEBEP")->currentText(), "NAKLEN ATANMA");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible()) << "the form stays open for the next row";
      // After a row is added the form keeps the person number and empties the workplace, ready for
      // the person's next row. BTEMIZLE further down empties the number too.
      EXPECT_EQ(text_of(f, "SIC_NUM"), "31");
      EXPECT_EQ(text_of(f, "ONC_YER"), "");
      // The same person and start date again: the key refuses it, the form keeps the values.
      type(f, "BAS_TAR", "01.01.1992");
      type(f, "ONC_YER", "Maliye");
      press(f, "BKABUL");
      ASSERT_FALSE(prompts.texts().isEmpty());
      EXPECT_TRUE(prompts.last_text().endsWith("fonc")) << prompts.last_text().toStdString();
      EXPECT_EQ(text_of(f, "ONC_YER"), "Maliye");
      press(f, "BTEMIZLE");
      EXPECT_EQ(text_of(f, "SIC_NUM"), "");
      EXPECT_EQ(text_of(f, "ONC_YER"), "");
      EXPECT_TRUE(f->isVisible());
      screenshot(f, "qonce_form.png");
    });
    // The stored row and the one added: the refused duplicate left nothing behind.
    ASSERT_EQ(model(s)->size(), 2);
    // Row 1 is the 1992 entry, which is changed here; row 0, the 1990 one, is then deleted. So the
    // single committed row at the end must carry the changed workplace and code 404.
    click_row(s->list(), 1);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      type(f, "ONC_YER", "Sümerbank Nazilli");
      press(f, "BKABUL");
      // Accepting a change closes the form, unlike accepting a new row.
      EXPECT_FALSE(f->isVisible());
    });
    click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_EQ(model(s)->size(), 1);
  });
  const auto rows = committed<schema::Fonc>();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].ONC_YER, "Sümerbank Nazilli");
  EXPECT_EQ(rows[0].SEB_KOD, 404);
  EXPECT_EQ(rows[0].SEBEP, "NAKLEN ATANMA");
  EXPECT_TRUE(prompts.texts().contains("Silinecek Eminmisin ..!"));
}

TEST_F(Qonce, WithoutTheAddFlagTheFormOpensButStoresNothing) {
  // The zero in second place is the only right withheld, and adding is what gets refused.
  set_rights(8, "1011");
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    EXPECT_TRUE(child<QPushButton>(s, "BEKLE")->isEnabled());
    // Shows that the form really opened; without it the test could not tell a refused row from a
    // form that never appeared.
    bool opened = false;
    with_form(s, "BEKLE", [&](QDialog* f) {
      opened = true;
      type(f, "SIC_NUM", "31");
      type(f, "BAS_TAR", "01.01.1992");
      press(f, "BKABUL");
    });
    EXPECT_TRUE(opened);
  });
  // Comparing the whole list also proves that no other message came up.
  EXPECT_EQ(prompts.texts(), QStringList{"Kayıt ekleme hakkınız yok.."});
  EXPECT_TRUE(committed<schema::Fonc>().empty());
}

TEST_F(Qonce, EveryUserEditsAndOnlyBulSearches) {
  store(period(31, QDate(1990, 1, 1), "Ziraat Bankası"));
  state.user_main_unit = 5;  // a unit's clerk, not the personnel department
  state.user_sub_unit = 0;
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_TRUE(child<QPushButton>(s, b)->isEnabled()) << b;
    // Entering a number does not start a search; the list stays empty until BBUL is pressed.
    enter(s, "SIC_NUM", "31");
    EXPECT_EQ(model(s)->size(), 0) << "accepting the number does not search";
    press(s, "BBUL");
    ASSERT_EQ(model(s)->size(), 1);
    bool opened = false;
    // Registered directly, because with_form() opens a form by a button and here a double click
    // does it.
    on_next_dialog([&](QDialog* f) {
      opened = true;
      f->reject();
    });
    double_click_row(s->list(), 0);
    EXPECT_TRUE(opened) << "a double click changes the row for every user";
  });
}

TEST_F(Qonce, TheFormShowsTheCadreTitleTheStaffGroupAndOrdersTheTitles) {
  add_title(60, "Aşçı", "YHS");
  schema::Hickod h;
  h.KOD = 405;
  h.MANA = QStringLiteral("AÇIKTAN ATANMA");
  h.AKD = 1;
  h.BAS = 1;
  ASSERT_EQ(t->add(h), 0);
  // Needed a second time: the call in SetUp ran before title 60 and reason 405 were added.
  load_lists();
  store(period(31, QDate(1990, 1, 1), "Ziraat Bankası"));
  ui::ScriptedPrompts prompts;
  bool opened = false;
  run(31, [&](person::PersonRegisterScreen* s) {
    ASSERT_EQ(model(s)->size(), 1);
    click_row(s->list(), 0);
    with_form(s, "BDUZELT", [&](QDialog* f) {
      opened = true;
      EXPECT_EQ(child<QLabel>(f, "KADUNV_ADI")->text(), "Memur");
      EXPECT_EQ(child<QLabel>(f, "KADUNV_KOD")->text(), "50");
      const struct {
        const char* code;
        const char* group;
        const char* date;
      } reasons[] = {
          {"405", "Bu sebep kodu akademik personelde kullanılmaktadır..", "Bu sebep kodunda başlama tarihi zorunludur.."},
          {"404", "", "Bu sebep kodunda bitiş tarihi zorunludur.."},
          {"999", "", ""},
      };
      // The order matters. 405 has AKD and BAS and sets both hints, 404 has only BIT and must
      // clear the group hint, and 999 is not in the table and must clear both.
      for (const auto& r : reasons) {
        type(f, "SEB_KOD", r.code);
        child<QLineEdit>(f, "SEB_KOD")->editingFinished();
        EXPECT_EQ(child<QLabel>(f, "GRUP_IPUCU")->text(), QString::fromUtf8(r.group)) << r.code;
        EXPECT_EQ(child<QLabel>(f, "TARIH_IPUCU")->text(), QString::fromUtf8(r.date)) << r.code;
      }
      auto* titles = child<QComboBox>(f, "GOREV");
      // Skips blank entries and trims the rest, so that only the titles themselves are compared.
      auto order = [titles] {
        QStringList out;
        for (int i = 0; i < titles->count(); ++i)
          if (!titles->itemText(i).trimmed().isEmpty()) out << titles->itemText(i).trimmed();
        return out;
      };
      const QStringList first = order();
      press(f, "BUNVSIRA");
      EXPECT_EQ(order(), (QStringList{"Memur", "Aşçı"})) << "by title code";
      const int cook = titles->findText("Aşçı", Qt::MatchStartsWith);
      ASSERT_GE(cook, 0);
      titles->setCurrentIndex(cook);
      // Qt emits activated only when a user chooses an entry, not on setCurrentIndex, so the test
      // emits it itself.
      emit titles->activated(cook);
      EXPECT_EQ(text_of(f, "SIN_ADI"), "YHS") << "the chosen entry's class, whatever the order";
      press(f, "BUNVSIRA");
      // The button switches between two orders: a second press brings back the first.
      EXPECT_EQ(order(), first);
    });
  });
  EXPECT_TRUE(opened);
}

// Each row rules out one mistake: "T.C. Ziraat Bankası" contains the text but does not begin with
// it, "Zir%at" holds a wildcard character, and person 100001 lies above the limit of 99999.
TEST_F(Qonce, TheWorkplaceSearchFindsRowsThatBeginWithTheText) {
  store(period(31, QDate(1990, 1, 1), "Ziraat Bankası"));
  store(period(32, QDate(1991, 1, 1), "T.C. Ziraat Bankası"));
  store(period(32, QDate(1992, 1, 1), "Zir%at"));
  store(period(100001, QDate(1992, 1, 1), "Ziraat"));
  service::QonceInput in(t.db(), state);
  auto places = [&](const QString& text) {
    in.workplace = text;
    QStringList out;
    for (const auto& r : service::list_old_service_rows(t.db(), in)) out << r.row.value("ONC_YER").toString();
    return out;
  };
  EXPECT_EQ(places("Ziraat"), QStringList{"Ziraat Bankası"});
  EXPECT_EQ(places("Zir%"), QStringList{"Zir%at"});
  // Taken as a wildcard, the underscore would match both "Zir%at" and "Ziraat Bankası"; taken
  // literally it matches nothing.
  EXPECT_EQ(places("Zir_at"), QStringList{});
  // The same input object serves all searches, so the last workplace must go before the reason is
  // tried alone. All four rows have reason 7, and three are within the limit.
  in.workplace.clear();
  in.reason = 7;
  EXPECT_EQ(service::list_old_service_rows(t.db(), in).size(), 3u) << "a reason over all staff up to 99999";
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    EXPECT_EQ(model(s)->size(), 0) << "without a person, workplace or reason nothing is listed";
    type(s, "ONC_YER", "Ziraat");
    press(s, "BBUL");
    EXPECT_EQ(model(s)->size(), 1);
    EXPECT_EQ(prompts.last_text(), "Arama işlemi bitti..");
    screenshot(s, "qonce.png");
  });
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { EXPECT_EQ(service::list_old_service_rows(t.db(), in).size(), 3u); }));
}

TEST_F(Qonce, TheListSheetHoldsTheRowsAsListed) {
  store(period(31, QDate(1990, 1, 1), "Ziraat Bankası"));
  schema::Fonc titled = period(31, QDate(1992, 1, 1), "Sümerbank");
  // Gives this row a general title code, so the SECIM6 search passes over it and lists the two
  // others, one of them person 32's.
  titled.UNV_KOD = 50;
  titled.ONC_DER = 7;
  store(titled);
  store(period(32, QDate(1991, 1, 1), "Maliye"));
  ui::ScriptedPrompts prompts;
  run(31, [&](person::PersonRegisterScreen* s) {
    ASSERT_EQ(model(s)->size(), 2);
    // Saved before the next search replaces the list, so the sheet holds person 31's two rows in
    // rows 4 and 5, and row 6 stays empty.
    press(s, "BEXCEL");
    // The check of rows without a general title code, over all staff.
    child<QRadioButton>(s, "SECIM6")->setChecked(true);
    press(s, "BBUL");
    EXPECT_EQ(model(s)->size(), 2);
  });
  const QString file = output_folder() + "eski_sicil_ozeti_listesi.xlsx";
  EXPECT_EQ(prompts.texts(), QStringList{"Dosya kaydedildi: " + file});
  const sheet::ReadResult back = sheet::read_first_sheet(file);
  ASSERT_TRUE(back.ok()) << back.message.toStdString();
  const sheet::Grid& g = back.grid;
  EXPECT_EQ(g.text(2, 1), "PERSONEL SİCİL ÖZETİ");
  EXPECT_EQ(g.text(4, 3), "Memur");
  EXPECT_EQ(g.text(4, 11), "01/01/1990");
  EXPECT_EQ(g.text(4, 14), "Ziraat Bankası");
  EXPECT_EQ(g.text(5, 11), "01/01/1992");
  EXPECT_EQ(g.number(5, 7), 7);
  EXPECT_EQ(g.text(5, 13), "Naklen");
  EXPECT_EQ(g.text(5, 14), "Sümerbank");
  EXPECT_TRUE(g.at(6, 3).is_empty()) << "only the listed rows";
}

}  // namespace
