/*
 * Checks the service register browse and the functions beneath it against a test database: keys,
 * numbering, listing, deletion with its message, rights, sorting and the screens its buttons open.
 * Some tests call the service functions directly, while others open the browse, press its search
 * button and act on the chosen row. Session state, such as rights and the user's unit, is set
 * before the browse opens or the rows are asked for. Failures are brought about by dropping a
 * sequence or by occupying the next message number, and the tables are then read to see that
 * nothing was half done.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>

#include "person/registry_number.h"
#include "person/screens.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "frame/session_values.h"
#include "reference/screens.h"
#include "service/screens.h"
#include "service/sicoz.h"
#include "tests/support/golden.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Two people with opposite roles: 31 is the ordinary case, and 32 sits in another unit and counts
// as a leaver. Tests of the mark and of what a faculty clerk may see rely on that contrast.
class Sicoz : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(50, "Memur");
    add_person(31, "31313131310", "CAN", "Öz");  // names are stored in capitals
    add_cadre(31, 5, 5, 50);
    add_person(32, "32323232320", "Ela", "Su");
    // The final false makes this person the leaver whose rows show the mark, and 7 in place of 5
    // keeps them out of sight of a clerk of unit 5.
    add_cadre(32, 7, 7, 50, false);
    load_lists();
  }
  // The end date is left empty, so each row is an open period. TTAR is a parameter because it
  // decides how the two date cells are coloured.
  schema::Sicoz period(qint64 sic, const QDate& start, int ttar, qint64 satnum) {
    schema::Sicoz r;
    r.SIC_NUM = sic;
    r.BAS_TAR = start;
    r.TTAR = ttar;
    r.SATNUM = satnum;
    r.XSEB_KOD = 101;
    r.EME_DER = 5;
    r.EME_GOS = 1320;
    r.EME_KAD = 2;
    r.ONC_YER = QStringLiteral("Velmora Üniv. Rektörlük");
    r.SIN_ADI = QStringLiteral("GİH");
    r.KAD_DER = 5;
    r.KAZ_DER = 4;
    r.KHA_GOS = 900;
    r.KAZ_KAD = 3;
    r.KON_TAR = QDate(2001, 3, 2);
    r.HKAY_NUM = 777;
    r.GOR_DER = 6;
    r.GOR_KAD = 1;
    r.UNV_KOD = 12345;
    return r;
  }
  void store(const schema::Sicoz& r) { ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString(); }
  // Unlike its namesake in the form tests, this helper does not press the search button, so a test
  // can look at the list before the search.
  void run_sicoz(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      if (d->isVisible()) d->reject();
    });
    service::sicoz(ctx, sic);
  }
  static ui::ListModel* model(person::PersonRegisterScreen* s) { return s->list()->list(); }
  // A cell without a background gives an invalid colour, which lets a test tell an unstyled cell
  // from a white one.
  static QColor cell_colour(person::PersonRegisterScreen* s, int row, int column) {
    return model(s)->data(model(s)->index(row, column), Qt::BackgroundRole).value<QColor>();
  }
  // The text is taken by value, so the replacement of its first five characters works on a copy.
  static QString with_test_token(QString golden) { return golden.replace(0, 5, test_token); }
};

TEST_F(Sicoz, OpenPeriodsAreReadChangedAndDeletedByTheirKey) {
  schema::Sicoz open = period(31, QDate(2001, 3, 1), 1, 0);
  ui::ScriptedPrompts prompts;
  // The call fills in the number and the program stamp on the row passed to it, which is why both
  // can be checked on the same object.
  ASSERT_EQ(service::add_service_row(t.db(), state, open, false), 0) << prompts.texts().join("|").toStdString();
  EXPECT_GT(open.SATNUM, 0) << "numbered from the sequence";
  EXPECT_EQ(open.PROG, "223-sicoz-ADD");

  schema::Sicoz key;
  key.SIC_NUM = 31;
  key.BAS_TAR = QDate(2001, 3, 1);
  key.XSEB_KOD = 101;
  ASSERT_EQ(t->get(key, "SICOZ_K2"), 0) << "an empty end date finds the open period";
  EXPECT_EQ(key.SATNUM, open.SATNUM);

  schema::Sicoz twin = open;
  // A different number makes sure that the refusal comes from the person, dates and reason, and
  // not from a repeated SATNUM.
  twin.SATNUM = open.SATNUM + 1000;
  EXPECT_EQ(t->add(twin), 40) << "the same open period twice is refused";
  schema::Sicoz other_reason = twin;
  other_reason.XSEB_KOD = 102;
  EXPECT_EQ(t->add(other_reason), 0) << "the same dates with another reason are another row";

  // The row as it was read goes to put beside the changed one, and the delete then takes the
  // changed row. Only the row with reason 102 is left.
  schema::Sicoz changed = key;
  changed.ONC_YER = "Rektörlük";
  ASSERT_EQ(t->put(key, changed), 0);
  ASSERT_EQ(t->del(changed), 0);
  const auto left = committed<schema::Sicoz>();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].XSEB_KOD, 102);
}

TEST_F(Sicoz, AFailedNumberDrawStoresNothing) {
  drop_sequence("SICSATNUM");
  ui::ScriptedPrompts prompts;
  // The row enters with number 0, so a failed draw that went unnoticed would leave a row numbered
  // 0 in the table.
  schema::Sicoz r = period(31, QDate(2001, 3, 1), 1, 0);
  EXPECT_NE(service::add_service_row(t.db(), state, r, true), 0);
  EXPECT_FALSE(prompts.texts().isEmpty()) << "the failure is shown";
  EXPECT_TRUE(committed<schema::Sicoz>().empty()) << "no row numbered 0";
  EXPECT_TRUE(committed<schema::Pog>().empty());
}

TEST_F(Sicoz, ListsAfterTheSearchWithTheDatesThatCountMarked) {
  store(period(31, QDate(2001, 1, 1), 0, 1));
  store(period(31, QDate(2002, 1, 1), 1, 2));
  store(period(31, QDate(2003, 1, 1), 2, 3));
  // A row of someone else, which would make the count 4 if the search did not keep to the chosen
  // person.
  store(period(32, QDate(2003, 1, 1), 2, 4));
  run_sicoz(31, [&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(s->windowTitle(), "   DAHA ÖNCE ÇALIŞILAN YERLER ( 223 - sicoz )");
    EXPECT_EQ(model(s)->size(), 0) << "nothing until the search";
    press(s, "BBUL");
    ASSERT_EQ(model(s)->size(), 3);
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "3") << "the search button counts the rows";
    EXPECT_EQ(s->list()->current_row(), 2) << "the last row is chosen";
    // The name is stored as CAN but shown with only its first letter as a capital.
    EXPECT_EQ(model(s)->display_text(0, 6), "Can Öz");
    EXPECT_EQ(model(s)->display_text(0, 1), "");
    EXPECT_EQ(child<QLabel>(s, "ADSOY")->text(), "Can Öz");
    const QColor white(Qt::white), silver(0xC0, 0xC0, 0xC0), pink(0xFF, 0x8E, 0x8E);
    struct Case {
      int row;
      QColor start, end;
    };
    // Columns 7 and 8 are the start and end dates. TTAR 0 paints both pink, 1 leaves the start
    // white and the end silver, and 2 does the reverse.
    for (const Case& c : {Case{0, pink, pink}, Case{1, white, silver}, Case{2, silver, white}}) {
      EXPECT_EQ(cell_colour(s, c.row, 7), c.start) << c.row;
      EXPECT_EQ(cell_colour(s, c.row, 8), c.end) << c.row;
    }
    EXPECT_FALSE(cell_colour(s, 0, 9).isValid()) << "only the dates carry styles";
    screenshot(s, "sicoz.png");
    // A leaver's rows carry the mark.
    s->registry_number()->set_value(32);
    press(s, "BBUL");
    // The second search replaces the three rows of person 31; it does not add to them.
    ASSERT_EQ(model(s)->size(), 1);
    EXPECT_EQ(model(s)->display_text(0, 1), "*");
  });
}

TEST_F(Sicoz, WithoutAPersonTheSearchDoesNothing) {
  // With a row in the table, an empty list shows that the search stopped for want of a person and
  // not for want of data.
  store(period(31, QDate(2001, 1, 1), 0, 1));
  run_sicoz(0, [&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    EXPECT_EQ(model(s)->size(), 0);
  });
}

TEST_F(Sicoz, DeleteAsksThenTakesTheRowWithItsMessage) {
  store(period(31, QDate(2001, 3, 1), 1, 1));
  // Answers are used in order: the first delete is declined and the second confirmed, so the
  // question must appear twice.
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes});
  run_sicoz(31, [&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_EQ(model(s)->size(), 1) << "No keeps the row";
    press(s, "BSIL");
    EXPECT_EQ(model(s)->size(), 0);
  });
  EXPECT_EQ(prompts.texts(), (QStringList{"Silinecek Eminmisin ..!", "Silinecek Eminmisin ..!"}));
  EXPECT_TRUE(committed<schema::Sicoz>().empty());
  const auto pog = committed<schema::Pog>();
  ASSERT_EQ(pog.size(), 1u);
  EXPECT_EQ(pog[0].STR, with_test_token(golden_text("tests/fixtures/service/outbox/sicoz_delete.txt")));
  // The message carries the person's identity number, which the service row does not hold, so it
  // has to come from the person's record.
  EXPECT_EQ((std::tuple{pog[0].PROG, pog[0].ISLEM, pog[0].DRM, pog[0].TC_NUM, pog[0].KONTROL}),
            (std::tuple{QString("223-sicoz-DEL"), qint64(14), qint64(14), QString("31313131310"),
                        QString("I:0@H:0@")}));
}

TEST_F(Sicoz, AMessageThatCannotBeWrittenKeepsTheRow) {
  // The order of the two passes matters: the first draws from the message sequence, which the
  // second drops.
  for (const bool taken_ahead : {true, false}) {
    SCOPED_TRACE(taken_ahead ? "number taken" : "sequence gone");
    // The first pass leaves its row in place, and storing the same period again would be refused
    // as a duplicate.
    ASSERT_EQ(t->exec("DELETE FROM " + t.db().table_ref(schema::Sicoz::def())), 0);
    store(period(31, QDate(2001, 3, 1), 1, 1));
    if (taken_ahead) {
      // A row already holding the number the sequence gives next.
      const frame::ServerNumber next = frame::next_data_flow_number(t.db());
      ASSERT_TRUE(next.ok());
      ASSERT_EQ(t->exec("DELETE FROM " + t.db().table_ref(schema::Pog::def())), 0);
      schema::Pog ahead;
      // One number was drawn just above, so the delete will draw the next. If 7 was drawn, this
      // row holds 8 and the message cannot be added.
      ahead.SATNUM = next.value + 1;
      ASSERT_EQ(t->add(ahead), 0);
    } else {
      ASSERT_EQ(t->exec("DELETE FROM " + t.db().table_ref(schema::Pog::def())), 0);
      drop_sequence("POGSATNUM");
    }
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    run_sicoz(31, [&](person::PersonRegisterScreen* s) {
      press(s, "BBUL");
      click_row(s->list(), 0);
      press(s, "BSIL");
      EXPECT_EQ(model(s)->size(), 1) << "the row stays listed";
    });
    EXPECT_TRUE(prompts.last_text().startsWith("Hata..")) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(committed<schema::Sicoz>().size(), 1u);
    EXPECT_EQ(committed<schema::Pog>().size(), taken_ahead ? 1u : 0u) << "no message of this delete";
  }
}

TEST_F(Sicoz, WithoutTheDeleteFlagNothingIsDeleted) {
  store(period(31, QDate(2001, 3, 1), 1, 1));
  // The fourth flag is off. The scripted Yes stays unused, because the refusal comes before the
  // question is asked.
  set_rights(service::sicoz_rights_group, "1110");
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  run_sicoz(31, [&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_EQ(model(s)->size(), 1);
  });
  EXPECT_EQ(prompts.texts(), QStringList{"Kayıt silme hakkınız yok.."});
  EXPECT_EQ(committed<schema::Sicoz>().size(), 1u);
}

TEST_F(Sicoz, OutsideThePersonnelDepartmentRowsAreListedNotChanged) {
  store(period(31, QDate(2001, 3, 1), 1, 1));
  store(period(32, QDate(2001, 3, 1), 1, 2));
  state.user_sub_unit = 1;  // unit 99, another office: every person, no edits
  run_sicoz(32, [&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    EXPECT_EQ(model(s)->size(), 1);
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_FALSE(child<QPushButton>(s, b)->isEnabled()) << b;
    EXPECT_TRUE(s->registry_number()->isEnabled());
  });
  state.user_main_unit = 5;  // a faculty's clerk sees the faculty's staff only
  // Person 31 belongs to unit 5 and 32 to unit 7. Both still have a stored row, so the empty
  // result for 32 comes from the unit filter.
  EXPECT_EQ(service::list_service_rows(t.db(), state, 31).size(), 1u);
  EXPECT_TRUE(service::list_service_rows(t.db(), state, 32).empty());
}

TEST_F(Sicoz, ButtonsOpenTheRegisteredScreensForTheRightPerson) {
  store(period(31, QDate(2001, 3, 1), 1, 1));
  std::vector<std::pair<QString, qint64>> opened;
  for (const char* p : {"egitek", "qpr", "asker", "unvan", "hickod", "sicdok"})
    frame::register_screen(p, [&opened, p](frame::ScreenContext&, qint64 n) { opened.emplace_back(p, n); });
  run_sicoz(31, [&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    click_row(s->list(), 0);
    // Clearing the number while the row stays chosen separates the two sources: BEGITIM finds no
    // person and opens nothing, whereas qpr, asker and sicdok get 31 from the row. The unvan and
    // hickod screens get 0.
    s->registry_number()->set_value(0);
    for (const char* b : {"BEGITIM", "BKADRO", "BASKERLIK", "BUNVAN", "BSEBEPKOD"}) press(s, b);
    for (const char* b : {"BLISTE", "BYENISICIL"}) EXPECT_TRUE(child<QPushButton>(s, b)->isEnabled()) << b;
    press(s, "BSICDOK");
  });
  person::register_screens();
  reference::register_screens();
  // No person chosen: no education screen; the cadre screen of the row last fetched.
  EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{
                        {"qpr", 31}, {"asker", 31}, {"unvan", 0}, {"hickod", 0}, {"sicdok", 31}}));
}

TEST_F(Sicoz, APersonsRowsWithTheirNamesInOneStatement) {
  for (int i = 0; i < 6; ++i) store(period(31, QDate(2001 + i, 3, 1), i % 3, i + 1));
  auto in = std::make_shared<service::SicozInput>(t.db(), state);
  in->sic_num = 31;
  const frame::RegisterDecl decl = service::sicoz_decl(in);
  frame::Register reg(decl, t.db(), state);
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] {
    const auto rows = reg.load(nullptr);
    ASSERT_EQ(rows.size(), 6u);
    // Each column's value is worked out inside the counted block, so a column that queried the
    // database row by row would exceed the limit.
    for (const auto& r : rows)
      for (const auto& c : decl.columns) (void)(c.value ? c.value(r) : r.value(c.column));
  }));
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { EXPECT_EQ(service::service_rows_of_reason(t.db(), state, 101).size(), 6u); }));
}

TEST_F(Sicoz, OnlyTheNumberTitleAndWorkplaceSortTheList) {
  const char* places[] = {"Ziraat", "Bakanlık", "Maliye"};
  for (int i = 0; i < 3; ++i) {
    schema::Sicoz r = period(31, QDate(2001 + i, 1, 1), 1, i + 1);
    r.ONC_YER = places[i];
    // KAD_DER runs 3, 2, 1 as the dates rise, and the workplaces are not in alphabetical order
    // either, so a sort by one of them would visibly change the list.
    r.KAD_DER = 3 - i;
    store(r);
  }
  run_sicoz(31, [&](person::PersonRegisterScreen* s) {
    press(s, "BBUL");
    auto order = [s] {
      QStringList out;
      for (int i = 0; i < model(s)->size(); ++i) out << model(s)->display_text(i, 13);
      return out;
    };
    const QStringList by_date = order();
    click_header(s->list()->header(), 15);  // "KD": past the sortable columns
    EXPECT_EQ(order(), by_date);
    click_header(s->list()->header(), 13);  // "ÇAL. YER"
    EXPECT_EQ(order(), (QStringList{"Bakanlık", "Maliye", "Ziraat"}));
  });
}

TEST_F(Sicoz, TheReasonFilterSortsByTextOrCodeFromItsHeader) {
  // Codes chosen to tell orderings apart: as text 101 and 20 would come before 9, and by bare
  // character code Ç would come after D.
  for (auto [kod, text] : {std::pair{9, "Çekilme"}, {101, "Atama"}, {20, "Derece terfi"}}) {
    schema::Hickod h;
    h.KOD = kod;
    h.MANA = QString::fromUtf8(text);
    ASSERT_EQ(t->add(h), 0);
  }
  load_lists();
  run_sicoz(0, [&](person::PersonRegisterScreen* s) {
    auto* reason = child<QComboBox>(s, "XSEBEP");
    // The drop list shows a tree view with a header, so its click signal can be sent without
    // opening the list.
    auto* header = qobject_cast<QTreeView*>(reason->view())->header();
    auto codes = [reason] {
      QList<int> out;
      for (int i = 0; i < reason->count(); ++i)
        if (const int k = reason->itemData(i).toInt()) out << k;
      return out;
    };
    // Chosen before sorting, so the test can see whether the choice follows its reason when the
    // entries change places.
    reason->setCurrentIndex(reason->findData(20.0));
    emit header->sectionClicked(1);
    EXPECT_EQ(codes(), (QList<int>{9, 20, 101})) << "by code, as numbers";
    emit header->sectionClicked(0);
    EXPECT_EQ(codes(), (QList<int>{101, 9, 20})) << "by text, Ç after C";
    EXPECT_EQ(reason->currentText(), "Derece terfi") << "the chosen reason stays chosen";
    EXPECT_EQ(text_of(s, "XSEB_KOD"), "20");
  });
}

TEST_F(Sicoz, ARegistersProgressBarStartsAgainPastItsWrapValue) {
  for (int i = 0; i < 30; ++i) store(period(31, QDate(1990 + i, 1, 1), 1, i + 1));
  store(period(32, QDate(2001, 1, 1), 1, 100));
  auto in = std::make_shared<service::SicozInput>(t.db(), state);
  person::PersonRegisterOptions options;
  options.long_popup = false;
  options.progress_wrap = 30;
  auto ctx = context();
  person::PersonRegisterScreen screen(service::sicoz_decl(in), options, ctx);
  struct Step {
    qint64 person;
    int rows, bar;
  };
  // The bar counts rows across reloads: 30 rows bring it to the wrap value of 30, the next row
  // starts it again at 0, and one more makes it 1.
  for (const Step& step : {Step{31, 30, 30}, Step{32, 1, 0}, Step{32, 1, 1}}) {
    // The declaration shares this input object with the test, so changing the number here changes
    // what the next reload fetches.
    in->sic_num = step.person;
    screen.reload();
    EXPECT_EQ(screen.list()->list()->size(), step.rows);
    EXPECT_EQ(screen.progress()->value(), step.bar) << step.person;
  }
}

}  // namespace
