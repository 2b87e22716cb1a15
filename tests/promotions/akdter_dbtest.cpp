/*
 * Covers the monthly promotion list of academic staff from building to storing, together with the
 * approval list that shares its stored rows. The fixture creates twelve people, of whom six belong
 * in the April 2024 list; the others each miss it for a reason of their own. Screen tests queue
 * steps for the next dialog and drive it by its field and button names, and scripted prompts
 * answer the questions and record the texts. Storage is checked by reading committed rows back
 * under the key of month followed by year. Further tests cover the row editor's check, the sheets
 * and the approval text.
 */
#include <gtest/gtest.h>

#include <QProgressBar>

#include <QCheckBox>
#include <QComboBox>
#include "platform/ui/controls.h"
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "promotions/akdter.h"
#include "promotions/promotion_list_frame.h"
#include "tests/support/person_records.h"
#include "tests/support/promotion_staff.h"
#include "tests/support/statement_count.h"
#include "platform/ui/printer.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using promotions::PromotionListScreen;
using promotions::PromotionRow;

namespace {

// Fixture whose `built_order` is the expected April list for the ranges set by `choose_april`. A
// change to a person, unit or date in SetUp has to be carried into that list and into the counts
// of 6 used throughout.
class Akdter : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(110, "Profesör");
    add_title(120, "Doçent");
    add_title(300, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 2, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 1, 1);
    // University flag 0. This keeps 107 off the academic list although its title and date fit.
    add_unit(7, 0, 0, "Başka Üniversite", 3, 0);
    add_unit(3, 1, 0, "Dahiliye", 0, 1);
    const QDate due(2020, 4, 10), june(2020, 6, 1);
    staff(101, 3, 2, 110, due);
    // 20 March is inside the period that starts on 15 March. Its year, 2019, makes this row's
    // promotion date earlier than the others, which the sorting test uses.
    staff(102, 3, 1, 120, QDate(2019, 3, 20));
    staff(103, 5, 0, 110, due);
    staff(104, 5, 0, 110, due);
    // Due like the others, but TRF_LST 0 keeps it off the list while the screen's switches are on.
    staff(105, 3, 0, 110, due, [](schema::Fpkad& c) { c.TRF_LST = 0; });
    staff(106, 3, 0, 110, june);
    staff(107, 7, 0, 110, due);
    // Title 300 lies above the 100 to 200 range that `choose_april` sets.
    staff(108, 3, 0, 300, due);
    // GA stands at 3/3 while the post is of degree 2, and the person does not appear in
    // `built_order`.
    staff(109, 3, 2, 110, due, [](schema::Fpkad& c) { c.KAD_DER = 2; c.ODE_DER = 3; c.ODE_KAD = 3; });
    // A number of six digits, which shows whether numbers are kept whole and are sorted as
    // numbers.
    staff(100110, 5, 1, 120, due);
    // SON_TAR equal to the GA date takes this person off the list while the switches are on.
    staff(111, 3, 2, 110, due, [](schema::Fpkad& c) { c.SON_TAR = c.ODE_TAR; });
    // Has a cadre but no identity row, so the list shows "---" for the name instead of dropping
    // the person.
    staff(112, 3, 3, 110, due, {}, false);
    // Comes after the titles and units, so that the loaded code lists include them.
    load_lists();
  }
  // An academic at 3/2 on every track of a post of degree 3, GA dated `ga`.
  void staff(qint64 sic, int ana, int alt, int title, const QDate& ga, std::function<void(schema::Fpkad&)> change = {},
             bool identity = true) {
    if (identity) add_person(sic, QString::number(sic), "KİŞİ", "No" + QString::number(sic));
    schema::Fpkad c = cadre_at_3_2(sic, ana, alt, title);
    c.ODE_TAR = ga;
    // `change` may be empty, and calling an empty std::function would throw. It runs after the GA
    // date is set and may therefore read or replace it.
    if (change) change(c);
    // A failed ASSERT leaves this helper only; SetUp carries on with the next person.
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  static PromotionListScreen* screen(QDialog* d) { return dynamic_cast<PromotionListScreen*>(d); }
  // The screen's fields for April 2024 over titles 100 to 200 and every unit.
  static void choose_april(QDialog* d, int month = 4, int year = 2024) {
    // The period stays that of April whatever the arguments are. `month` and `year` set only the
    // fields that name the stored month, so a test can save the same six rows under another key.
    child<ui::DateField>(d, "TR1")->set_date(QDate(2024, 3, 15));
    child<ui::DateField>(d, "TR2")->set_date(QDate(2024, 4, 14));
    type(d, "UNV1", "100");
    type(d, "UNV2", "200");
    type(d, "FAK1", "1");
    type(d, "FAK2", "99");
    child<QSpinBox>(d, "TER_AY")->setValue(month);
    child<QSpinBox>(d, "TER_YIL")->setValue(year);
  }
  static std::vector<qint64> numbers(const std::vector<PromotionRow>& rows) {
    std::vector<qint64> out;
    for (const auto& r : rows) out.push_back(r.SIC_NUM);
    return out;
  }
  // Runs the screen; `steps` drive it once it is open.
  void run(const std::function<void(QDialog*)>& steps) {
    // Guards against a procedure that returns without opening its dialog, in which case the steps
    // and their checks would never run.
    bool ran = false;
    on_next_dialog([&](QDialog* d) {
      steps(d);
      ran = true;
      d->reject();
    });
    // The steps are queued above because the dialog opens, runs and closes within the call to the
    // procedure.
    frame::ScreenContext c = context();
    promotions::akdter(c);
    EXPECT_TRUE(ran);
  }
  std::vector<schema::Fatl> stored(qint64 key) {
    return committed<schema::Fatl>(QStringLiteral("WHERE ayyil = %1").arg(key));
  }
  // Unit 5 precedes unit 3 by display order. Within a main unit the sub-unit decides before the
  // registry number: 102 in 3/1 comes before 101 in 3/2, and 100110 in 5/1 follows 104 in 5/0.
  const std::vector<qint64> built_order = {103, 104, 100110, 102, 101, 112};
};

TEST_F(Akdter, OpensWithItsDefaultsAndBuildsInUnitOrder) {
  run([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "                    AKADEMİK PERSONEL TERFİ LİSTESİ ( 40 - akdter )");
    for (const QString& name : promotions::switch_names()) EXPECT_TRUE(child<QCheckBox>(d, name)->isChecked()) << name.toStdString();
    // This default and the next follow the current date, so they are compared with today's values
    // and not with fixed ones.
    EXPECT_EQ(child<QSpinBox>(d, "TER_AY")->value(), QDate::currentDate().month());
    EXPECT_EQ(child<ui::DateField>(d, "TR2")->date(), promotions::default_period(QDate::currentDate()).end);
    const frame::CodeList& units = state.code_lists->FAKQ;
    EXPECT_EQ(text_of(d, "FAK1"), QString::number(qint64(units.number(1, "KOD")))) << "the first unit of the list";
    EXPECT_EQ(text_of(d, "FAK2"), QString::number(qint64(units.number(units.size() - 1, "KOD"))));
    // Replaces the defaults just checked, since the expected rows hold only for these ranges.
    choose_april(d);
    press(d, "BBUL");
    const std::vector<PromotionRow> rows = screen(d)->rows();
    EXPECT_EQ(numbers(rows), built_order);
    // The number of rows found is shown in three places: on the build button, in the KISI label
    // and in the progress bar.
    EXPECT_EQ(child<QPushButton>(d, "BBUL")->text(), "6");
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "6");
    EXPECT_EQ(child<QProgressBar>(d, "PB")->value(), 6);
    EXPECT_EQ(printer_choice_title(screen(d)->list()), QString::fromUtf8(ui::printer_choice_caption));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].AD_SOY, frame::person_full_name("KİŞİ", "No103"));
    EXPECT_EQ(rows[0].UNVAN, "Profesör");
    EXPECT_EQ(rows[0].BIRIM, "Hukuk Fakültesi");
    EXPECT_EQ(rows[0].ODE2, "3/3");
    EXPECT_EQ(rows[0].TAR, QDate(2021, 4, 10));
    EXPECT_EQ(rows[3].EME2, "3/2") << "EM not due";
    EXPECT_EQ(rows[3].TAR, QDate(2020, 3, 20)) << "GA dated 20 March 2019";
    EXPECT_EQ(rows[5].AD_SOY, "---");
    // Reads what the view shows and not the row itself, so a number cut or grouped for display
    // would be noticed.
    EXPECT_EQ(screen(d)->list()->list()->data(screen(d)->list()->list()->index(2, 1), Qt::DisplayRole).toString(), "100110");
    kept_screenshot(d, "akdter.png");
  });
}

TEST_F(Akdter, TheListGrowsOnTheScreenWhileItIsBuilt) {
  run([&](QDialog* d) {
    choose_april(d);
    // With no waiting time between refreshes, each row found causes its own model reset, which
    // makes the sequence below exact.
    screen(d)->set_refresh_interval(0);
    std::vector<int> shown;
    QAbstractItemModel* model = screen(d)->list()->list();
    // `d` is the context object, so the connection ends with the dialog and cannot write to
    // `shown` later.
    QObject::connect(model, &QAbstractItemModel::modelReset, d, [&] { shown.push_back(model->rowCount()); });
    press(d, "BBUL");
    // The list emptied, one showing per row found, then the finished list.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 6}));
  });
}

TEST_F(Akdter, BuildSendsOneStatementWhateverTheRows) {
  promotions::BuildParams p;
  p.period = {QDate(2024, 3, 15), QDate(2024, 4, 14)};
  p.FAK1 = 1;
  p.FAK2 = 99;
  p.UNV1 = 100;
  p.UNV2 = 200;
  p.TER_AY = 4;
  std::vector<PromotionRow> rows;
  // Six rows within three statements leave no room for a query per person, unit or title.
  EXPECT_TRUE(sends_at_most(t.db(), 3, [&] { rows = promotions::build_monthly_promotion_list(t.db(), state.code_lists.get(), p); }));
  EXPECT_EQ(numbers(rows), built_order);
  // No unit has the code 6, so the range is valid but matches nobody and the list is empty.
  p.FAK1 = 6;
  p.FAK2 = 6;
  EXPECT_TRUE(promotions::build_monthly_promotion_list(t.db(), state.code_lists.get(), p).empty());
}

TEST_F(Akdter, RowButtons) {
  run([&](QDialog* d) {
    choose_april(d);
    press(d, "BBUL");
    PromotionListScreen* s = screen(d);
    ui::ListBox* list = s->list();
    // An invalid index clears the current row. The row buttons must then do nothing: no question,
    // no editor and no change of order.
    list->setCurrentIndex(QModelIndex());
    for (const char* button : {"BSIL", "BUP", "BDOWN"}) press(d, button);
    EXPECT_FALSE(opens_a_dialog([&] { press(d, "BDUZELT"); })) << "no row selected";
    EXPECT_EQ(numbers(s->rows()), built_order);
    list->select_row(0);
    press(d, "BUP");
    list->select_row(5);
    press(d, "BDOWN");
    EXPECT_EQ(numbers(s->rows()), built_order) << "up on the first, down on the last";
    // Row 2 is 100110. Moving it up swaps it with 104, and the current row follows to 1, so
    // pressing BDOWN moves the same person back.
    list->select_row(2);
    press(d, "BUP");
    EXPECT_EQ(numbers(s->rows()), (std::vector<qint64>{103, 100110, 104, 102, 101, 112}));
    EXPECT_EQ(list->current_row(), 1) << "the selection stays on the moved person";
    press(d, "BDOWN");
    EXPECT_EQ(numbers(s->rows()), built_order);
    EXPECT_EQ(list->current_row(), 2);
    {
      ui::ScriptedPrompts prompts({ui::Answer::Yes});
      // The current row is still 2, so this removes 100110.
      press(d, "BSIL");
      EXPECT_EQ(prompts.texts().size(), 1) << "a row is removed only when the clerk says so";
    }
    EXPECT_EQ(numbers(s->rows()), (std::vector<qint64>{103, 104, 102, 101, 112}));
    // The new row is appended at the end, and fields left alone in the editor stay at their
    // defaults.
    on_next_dialog([](QDialog* e) {
      EXPECT_EQ(e->windowTitle(), "AKADEMİK TERFİ");
      type(e, "SIC_NUM", "123456");
      type(e, "ODE2", "4/5");
      press(e, "BKABUL");
    });
    press(d, "BEKLE");
    ASSERT_EQ(s->rows().size(), 5u + 1);
    EXPECT_EQ(s->rows().back().SIC_NUM, 123456) << "six digits kept";
    EXPECT_EQ(s->rows().back().ODE2, "4/5");
    list->select_row(0);
    on_next_dialog([](QDialog* e) {
      EXPECT_EQ(text_of(e, "SIC_NUM"), "103");
      type(e, "KAZ2", "9/9");
      press(e, "BKABUL");
    });
    press(d, "BDUZELT");
    EXPECT_EQ(s->rows()[0].KAZ2, "9/9");
    EXPECT_EQ(s->rows()[0].ODE2, "3/3");
    // BIPTAL must throw away what was typed: KAZ2 keeps the 9/9 accepted before and does not
    // become 1/1.
    on_next_dialog([](QDialog* e) {
      type(e, "KAZ2", "1/1");
      press(e, "BIPTAL");
    });
    press(d, "BDUZELT");
    EXPECT_EQ(s->rows()[0].KAZ2, "9/9");
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "6") << "only build, load and save change the count";
  });
}

TEST(PromotionRowEditor, TakesOnlyADegreeAndAStepInRange) {
  struct Case {
    const char* text;
    bool taken;
  };
  // A degree runs from 1 to 15 and a step from 1 to 9, so 15/9 is the largest accepted pair and
  // 16/1 and 1/10 fall just outside. An empty text is accepted, as a track may be left blank, and
  // so is a leading space.
  const Case cases[] = {{"", true},      {"3/2", true},   {"15/9", true}, {" 1/1", true}, {"ab/c", false},
                        {"16/1", false}, {"0/3", false},  {"3/0", false}, {"3", false},   {"3/", false},
                        {"/2", false},   {"3-2", false}, {"1/10", false}};
  for (const Case& c : cases)
    EXPECT_EQ(promotions::degree_step_problem(c.text).isEmpty(), c.taken) << c.text;
}

// What the clerk corrects by hand is checked, and nothing is lost or replaced without a question.
TEST_F(Akdter, HandCorrectionsAreCheckedAndAskedFor) {
  run([&](QDialog* d) {
    choose_april(d);
    press(d, "BBUL");
    {
      // No month is stored yet, so the save asks nothing. The script is still needed to receive
      // the messages that the save shows.
      ui::ScriptedPrompts prompts;
      press(d, "BKAYDET");
    }
    PromotionListScreen* s = screen(d);
    s->list()->select_row(0);
    const QString was = s->rows()[0].ODE2;
    bool stayed = false;
    QStringList said;
    // The refused text is typed while the editor is open. `stayed` and `said` are taken before
    // BIPTAL closes it, and are checked once the press on BDUZELT has returned.
    on_next_dialog([&](QDialog* e) {
      ui::ScriptedPrompts prompts;
      type(e, "ODE2", "ab/c");
      press(e, "BKABUL");
      stayed = e->isVisible();
      said = prompts.texts();
      press(e, "BIPTAL");
    });
    press(d, "BDUZELT");
    EXPECT_TRUE(stayed) << "the editor keeps the row to be put right";
    ASSERT_EQ(said.size(), 1);
    // The message names the field and quotes the text, so the clerk can see what to correct.
    EXPECT_TRUE(said[0].startsWith("Yükseleceği ÖDE: \"ab/c\"")) << said[0].toStdString();
    EXPECT_EQ(s->rows()[0].ODE2, was);

    {
      ui::ScriptedPrompts prompts({ui::Answer::No});
      press(d, "BSIL");
      EXPECT_EQ(prompts.texts().size(), 1);
      EXPECT_EQ(s->size(), 6) << "Hayır keeps the row";
    }
    {
      ui::ScriptedPrompts prompts({ui::Answer::Yes});
      press(d, "BSIL");
      EXPECT_EQ(s->size(), 5);
    }
    {
      ui::ScriptedPrompts prompts({ui::Answer::No});
      press(d, "BKAYDET");
      // The question gives the month and the number of stored rows, 6, and not the 5 now on the
      // screen.
      EXPECT_EQ(prompts.texts(),
                QStringList{"04/2024 için kayıtlı 6 satırlık liste var. Silinip yerine bu liste kaydedilsin mi?"});
      EXPECT_EQ(stored(42024).size(), 6u) << "Hayır keeps the stored month";
    }
    for (const auto& r : stored(42024)) EXPECT_NE(r.ODE2, "ab/c");
    {
      // The deletion above has not been saved, so leaving must ask first; No keeps the dialog
      // open.
      ui::ScriptedPrompts prompts({ui::Answer::No});
      press(d, "BCIKIS");
      EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(ui::Screen::leave_question)});
      EXPECT_TRUE(d->isVisible()) << "a corrected list not saved is not left without a question";
    }
  });
}

TEST_F(Akdter, HeaderClicksSort) {
  run([&](QDialog* d) {
    choose_april(d);
    press(d, "BBUL");
    click_header(screen(d)->list()->header(), 1);
    // Sorted as numbers. Sorted as text, 100110 would come before 101.
    EXPECT_EQ(numbers(screen(d)->rows()), (std::vector<qint64>{101, 102, 103, 104, 112, 100110}));
    click_header(screen(d)->list()->header(), 12);
    const std::vector<PromotionRow> rows = screen(d)->rows();
    EXPECT_EQ(rows.front().SIC_NUM, 102) << "dated 2020";
    // Five rows share one date, so only the order of the dates is checked and not the order among
    // equals.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_LE(rows[i - 1].TAR, rows[i].TAR);
  });
}

TEST_F(Akdter, SavesAndLoadsAMonth) {
  schema::Fatl january;
  // Month 1 followed by 2025. December 2024 is 122024, and saving that month must leave this row
  // alone.
  january.AYYIL = 12025;
  january.SIC_NUM = "101";
  ASSERT_EQ(t->add(january), 0);
  run([&](QDialog* d) {
    choose_april(d, 12, 2024);
    press(d, "BBUL");
    // The first save finds nothing stored and does not use the scripted answer; the second needs
    // it for the replacement question. The message about deleted old rows appears both times.
    for (int i = 0; i < 2; ++i) {
      ui::ScriptedPrompts prompts({ui::Answer::Yes});
      press(d, "BKAYDET");
      QStringList expected{"Eski bilgiler silindi..", "Yeni bilgiler kayıt edildi.."};
      // The second save replaces the month stored by the first, and asks first.
      if (i == 1) expected.prepend("12/2024 için kayıtlı 6 satırlık liste var. Silinip yerine bu liste kaydedilsin mi?");
      EXPECT_EQ(prompts.texts(), expected);
    }
    // A save sets the count label to 0 but leaves the six rows in the list.
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "0");
    EXPECT_EQ(screen(d)->size(), 6);
    EXPECT_EQ(stored(122024).size(), 6u) << "one copy";
    EXPECT_EQ(stored(12025).size(), 1u) << "January 2025 left alone";

    // Nothing is stored for November, so loading empties the list instead of leaving the old rows
    // on the screen.
    child<QSpinBox>(d, "TER_AY")->setValue(11);
    press(d, "BKAYBUL");
    EXPECT_EQ(screen(d)->size(), 0);
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "0");
    child<QSpinBox>(d, "TER_AY")->setValue(12);
    press(d, "BKAYBUL");
    const std::vector<PromotionRow> rows = screen(d)->rows();
    // The stored number is text, yet the loaded rows are in numeric order, with 100110 last. The
    // unit order of the build is not kept.
    EXPECT_EQ(numbers(rows), (std::vector<qint64>{101, 102, 103, 104, 112, 100110})) << "registry-number order";
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "6");
    EXPECT_EQ(rows[2].ODE2, "3/3");
    EXPECT_EQ(rows[2].TAR, QDate(2021, 4, 10));
    EXPECT_EQ(rows[2].BIRIM, "Hukuk Fakültesi");
  });
}

TEST_F(Akdter, LoadCutsTitlesAndUnitsTo30) {
  schema::Fatl r;
  r.AYYIL = 42024;
  r.SIC_NUM = "100110";
  // Ten characters longer than the limit, so a text passed through whole would fail the
  // comparison.
  r.UNVAN = QString(40, 'U');
  r.BIRIM = QString(40, 'B');
  ASSERT_EQ(t->add(r), 0);
  const auto rows = promotions::read_monthly_promotion_list(t.db(), promotions::SavedList::academic, 42024);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].SIC_NUM, 100110);
  EXPECT_EQ(rows[0].UNVAN, QString(30, 'U'));
  EXPECT_EQ(rows[0].BIRIM, QString(30, 'B'));
}

TEST_F(Akdter, SaveAsksBeforeLosingRows) {
  run([&](QDialog* d) {
    choose_april(d);
    press(d, "BBUL");
    {
      // Stores April first, so that the later saves have a month to replace.
      ui::ScriptedPrompts prompts;
      press(d, "BKAYDET");
    }
    // A second row of 103 by hand.
    on_next_dialog([](QDialog* e) {
      type(e, "SIC_NUM", "103");
      press(e, "BKABUL");
    });
    press(d, "BEKLE");
    {
      ui::ScriptedPrompts prompts({ui::Answer::No});
      press(d, "BKAYDET");
      ASSERT_EQ(prompts.texts().size(), 1);
      EXPECT_TRUE(prompts.texts()[0].contains("103")) << prompts.texts()[0].toStdString();
      EXPECT_EQ(stored(42024).size(), 6u);
    }
    {
      // Two questions are answered: one about the doubled person and one about replacing the
      // stored month.
      ui::ScriptedPrompts prompts({ui::Answer::Yes, ui::Answer::Yes});
      press(d, "BKAYDET");
      const auto rows = stored(42024);
      ASSERT_EQ(rows.size(), 6u);
      // Finding 103 with its 3/3 shows that the earlier row won. Had the later one been stored,
      // ODE2 would be empty.
      const auto first = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.SIC_NUM == "103"; });
      ASSERT_NE(first, rows.end());
      EXPECT_EQ(first->ODE2, "3/3") << "the first row of 103, not the empty one";
    }
    // Each removal asks once, so a fresh script with a single Yes is made for each row.
    while (screen(d)->size() > 0) {
      screen(d)->list()->select_row(0);
      ui::ScriptedPrompts prompts({ui::Answer::Yes});
      press(d, "BSIL");
    }
    {
      // An empty list is still a list that can be saved, and saving it would wipe the month. No
      // must leave the six rows in place.
      ui::ScriptedPrompts prompts({ui::Answer::No});
      press(d, "BKAYDET");
      EXPECT_EQ(prompts.texts().size(), 1);
      EXPECT_EQ(stored(42024).size(), 6u) << "an empty list replaces a stored month only when told";
    }
  });
}

TEST_F(Akdter, FailedSaveKeepsTheStoredMonth) {
  run([&](QDialog* d) {
    choose_april(d);
    press(d, "BBUL");
    {
      ui::ScriptedPrompts prompts;
      press(d, "BKAYDET");
    }
    // Makes the database refuse person 112, so the save fails on a real insert. PostgreSQL needs a
    // trigger function for this, while the other branch raises the error inside the trigger
    // itself.
    if (t.postgres()) {
      ASSERT_EQ(t->exec("CREATE FUNCTION personel.refuse() RETURNS trigger LANGUAGE plpgsql AS "
                        "$$ BEGIN IF NEW.SIC_NUM = '112' THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$"),
                0)
          << t->driver_text().toStdString();
      ASSERT_EQ(t->exec("CREATE TRIGGER refuse BEFORE INSERT ON personel.fatl FOR EACH ROW EXECUTE FUNCTION personel.refuse()"), 0);
    } else {
      ASSERT_EQ(t->exec("CREATE TRIGGER refuse BEFORE INSERT ON fatl WHEN NEW.SIC_NUM = '112' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
                0);
    }
    // Removes 103, the first row. Person 112 stays in the list, so the insert is bound to be
    // refused.
    screen(d)->list()->select_row(0);
    ui::ScriptedPrompts prompts({ui::Answer::Yes, ui::Answer::Yes});
    press(d, "BSIL");
    press(d, "BKAYDET");
    // The three texts are the question about the deletion, the question about replacing the month,
    // and the message that the save failed.
    ASSERT_EQ(prompts.texts().size(), 3);
    EXPECT_TRUE(prompts.texts()[2].startsWith("Liste kaydedilemedi")) << prompts.texts()[2].toStdString();
    // The old rows must outlive the failed replacement, including 103, which is no longer on the
    // screen.
    EXPECT_EQ(stored(42024).size(), 6u) << "the month as it was stored";
  });
}

TEST_F(Akdter, SaveOfAThousandRowsSendsFewStatements) {
  std::vector<PromotionRow> rows(1000);
  for (size_t i = 0; i < rows.size(); ++i) {
    // Numbers from 1 to 1000, all different, since a person can be stored only once in a month.
    rows[i].SIC_NUM = qint64(i) + 1;
    rows[i].ODE1 = "3/2";
    rows[i].TAR = QDate(2021, 4, 10);
  }
  // Ten statements for a thousand rows are possible only if many rows go into one insert.
  EXPECT_TRUE(sends_at_most(t.db(), 10, [&] {
    EXPECT_EQ(promotions::store_monthly_promotion_list(t.db(), promotions::SavedList::academic, 42024, rows), 0)
        << t->driver_text().toStdString();
  }));
  EXPECT_EQ(stored(42024).size(), 1000u);
  // The administrative lists are kept apart, so the same key finds nothing there.
  EXPECT_EQ(promotions::read_monthly_promotion_list(t.db(), promotions::SavedList::administrative, 42024).size(), 0u);
}

TEST_F(Akdter, SheetReadBack) {
  PromotionRow r;
  r.SIC_NUM = 100110;
  r.AD_SOY = "Ali Kaya";
  r.UNVAN = "Profesör";
  r.BIRIM = "Tıp Fakültesi";
  r.DER = 3;
  r.ODE1 = "3/2";
  r.KAZ1 = "3/2";
  r.EME1 = "3/1";
  r.ODE2 = "3/3";
  r.KAZ2 = "3/3";
  r.EME2 = "3/2";
  r.TAR = QDate(2021, 4, 9);
  const QDate today(2024, 4, 3);
  const QString path = output_folder() + "akdter.xlsx";
  QDir().mkpath(output_folder());
  // The same row twice shows that the builder writes one sheet row per list row: four heading rows
  // plus two make six.
  ASSERT_EQ(promotions::akdter_sheet({r, r}, today).write_xlsx(path), "");
  sheet::ReadResult back = sheet::read_first_sheet(path);
  ASSERT_TRUE(back.ok()) << back.message.toStdString();
  const sheet::Grid& g = back.grid;
  EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(g.text(2, 1), "AKADEMİK PERSONEL KADEME TERFİ LİSTESİ (03/04/2024)");
  EXPECT_EQ(g.text(3, 6), "BULUNDUĞU");
  EXPECT_EQ(g.text(3, 9), "YÜKSELECEĞİ");
  EXPECT_EQ(g.text(3, 12), "TERFİ");
  const QStringList heads = {"SİCİL", "AD-SOYAD", "UNVAN", "BİRİMİ", "DER", "ODE", "KAZ", "EME", "ODE", "KAZ", "EME", "TARİHİ"};
  for (int c = 1; c <= 12; ++c) EXPECT_EQ(g.text(4, c), heads[c - 1]);
  const QStringList row = {"100110", "Ali Kaya", "Profesör", "Tıp Fakültesi", "3", "3/2", "3/2", "3/1", "3/3", "3/3", "3/2", "09/04/2021"};
  for (int c = 1; c <= 12; ++c) EXPECT_EQ(g.text(5, c), row[c - 1]) << c;
  // 3/2 has to be a text cell, as a spreadsheet could otherwise take it for a date.
  EXPECT_TRUE(g.at(5, 6).is_text());
  EXPECT_EQ(g.row_count(), 6);
  const sheet::Workbook empty = promotions::akdter_sheet({}, today);
  EXPECT_EQ(empty.error(), "");
  ASSERT_EQ(empty.write_xlsx(path), "");
  sheet::ReadResult none = sheet::read_first_sheet(path);
  ASSERT_TRUE(none.ok());
  // Without people the sheet still holds its four heading rows and is written without an error.
  EXPECT_EQ(none.grid.row_count(), 4);
}


TEST(ApprovalText, BuiltFromTheCodeRowsAndThePeriod) {
  const QDate from(2024, 3, 15), to(2024, 4, 14);
  // Trailing spaces in the code rows are dropped, and single spaces are put around the dates, so
  // the stored texts may be padded without doubling the gaps.
  const promotions::ApprovalText a = promotions::approval_text("Aşağıda adı geçenlerin  ", "tarihleri arası terfileri ",
                                                               "Olurlarınıza arz ederim.  ", from, to);
  EXPECT_EQ(a.part_one, "Aşağıda adı geçenlerin 15/03/2024 - 14/04/2024 tarihleri arası terfileri");
  EXPECT_EQ(a.part_two, "Olurlarınıza arz ederim.");
  // The screen's text is indented by seven spaces and joins the two parts; the parts themselves
  // are kept for the sheet.
  EXPECT_EQ(a.shown, "       " + a.part_one + " " + a.part_two);
  const promotions::ApprovalText empty = promotions::approval_text({}, {}, {}, from, to);
  EXPECT_EQ(empty.part_one, " 15/03/2024 - 14/04/2024 ") << "the dates and their separators only";
  EXPECT_EQ(empty.part_two, "");
}

TEST_F(Akdter, ApprovalListKeepsItsIndicators) {
  // The three codes supply the opening words, the words after the dates, and the closing sentence
  // of the approval text.
  add_code(58, 51, "Aşağıda adı geçenlerin");
  add_code(58, 52, "terfileri");
  add_code(58, 53, "Olurlarınıza arz ederim.");
  ASSERT_EQ(t->exec("UPDATE " + t.db().table_ref(schema::Fpkad::def()) + " SET ode_gos = 1320 WHERE sic_num = 103"), 0);
  // The codes were added after SetUp had loaded the lists, so they have to be loaded again.
  load_lists();
  promotions::DERTERQUE().assign(1, PromotionRow{});  // the list the other screens share
  bool ran = false;
  // Queued by hand and not through `run`, which opens the monthly list and not this screen.
  on_next_dialog([&](QDialog* d) {
    ran = true;
    EXPECT_EQ(d->windowTitle(), "                    AKADEMİK PERSONEL DERECE TERFİ LİSTESİ OLURLU  ( 8 - akterlst )");
    choose_april(d);
    EXPECT_EQ(text_of(d, "ALTYAZ"), "       Aşağıda adı geçenlerin 15/03/2024 - 14/04/2024 terfileri Olurlarınıza arz ederim.");
    // Setting the date must rebuild the text at once, without a build of the list.
    child<ui::DateField>(d, "TR1")->set_date(QDate(2024, 3, 16));
    EXPECT_TRUE(text_of(d, "ALTYAZ").contains("16/03/2024 - 14/04/2024")) << "rebuilt at once";
    auto* title = child<QComboBox>(d, "PDB_UNV");
    EXPECT_TRUE(title->isEditable());
    EXPECT_EQ(title->toolTip(), "kodlar ( 1, 25, 12 )");
    title->setCurrentText("Daire Başkanı");
    EXPECT_EQ(state.PDB_UNV, "Daire Başkanı") << "the shared text changes";
    press(d, "BBUL");
    ASSERT_EQ(screen(d)->rows().size(), 6u);
    EXPECT_EQ(promotions::ADTQ2().size(), 6u);
    // This screen fills ADTQ2. The single row put into DERTERQUE beforehand must still be alone
    // there.
    EXPECT_EQ(promotions::DERTERQUE().size(), 1u) << "the shared list is not this screen's";
    EXPECT_EQ(screen(d)->rows()[0].ODE_GOS, 1320) << "the cadre's indicator before";
    ui::ListModel* model = screen(d)->list()->list();
    EXPECT_EQ(model->display_text(0, 7).trimmed(), "1320");
    EXPECT_EQ(model->display_text(0, 9).trimmed(), "") << "blank when 0";
    EXPECT_EQ(model->data(model->index(0, 14), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0xBD));
    screen(d)->list()->select_row(0);
    on_next_dialog([](QDialog* e) {
      EXPECT_EQ(e->windowTitle(), "AKADEMİK TERFİ ( aktelst2 )");
      EXPECT_EQ(text_of(e, "ODE_GOS"), "1320");
      // One indicator comes from the cadre and this one is typed by hand, so the save is tested
      // for both sources.
      type(e, "KHA_GOS2", "1500");
      press(e, "BKABUL");
    });
    press(d, "BDUZELT");
    ui::ScriptedPrompts prompts;
    press(d, "BKAYDET");
    d->reject();
  });
  frame::ScreenContext c = context();
  promotions::akterlst(c);
  ASSERT_TRUE(ran);
  // Gives a default row when 103 is missing, so a lost row fails the comparisons below and the end
  // iterator is never dereferenced.
  const auto find = [&] {
    const auto rows = stored(42024);
    const auto at = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.SIC_NUM == "103"; });
    return at == rows.end() ? schema::Fatl{} : *at;
  };
  EXPECT_EQ(find().ODE_GOS, 1320);
  EXPECT_EQ(find().KHA_GOS2, 1500);
  // The monthly list loads the month and saves it again without losing them.
  run([&](QDialog* d) {
    choose_april(d);
    press(d, "BKAYBUL");
    ui::ScriptedPrompts prompts({ui::Answer::Yes});
    press(d, "BKAYDET");
    EXPECT_EQ(prompts.texts().size(), 3) << "the stored month is replaced";
  });
  EXPECT_EQ(find().ODE_GOS, 1320);
  EXPECT_EQ(find().KHA_GOS2, 1500);
}

TEST_F(Akdter, ApprovalSheetReadBack) {
  PromotionRow zero;
  zero.SIC_NUM = 103;
  zero.AD_SOY = "Ali Kaya";
  zero.DER = 3;
  zero.ODE1 = "3/2";
  zero.ODE2 = "3/3";
  zero.TAR = QDate(2021, 4, 9);
  // Differs from `zero` in one indicator only, so the two sheet rows show side by side what 0 and
  // 1500 look like.
  PromotionRow kha = zero;
  kha.KHA_GOS2 = 1500;
  const promotions::ApprovalText text = promotions::approval_text("Bir", "iki", "Üç", QDate(2024, 3, 15), QDate(2024, 4, 14));
  const promotions::Signatories sign{"Genel Sekreter Adı", "Genel Sekreter", "Rektör Yrd. Adı", "Rektör Yardımcısı",
                                     "Rektör Adı", "Rektör"};
  QDir().mkpath(output_folder());
  const QString path = output_folder() + "akterlst.xlsx";
  sheet::Workbook book = promotions::akterlst_sheet({zero, kha}, QDate(2024, 4, 3), text, sign);
  ASSERT_EQ(book.write_xlsx(path), "");
  sheet::ReadResult back = sheet::read_first_sheet(path);
  ASSERT_TRUE(back.ok()) << back.message.toStdString();
  const sheet::Grid& g = back.grid;
  EXPECT_EQ(g.text(2, 1), "AKADEMİK PERSONEL DERECE TERFİ LİSTESİ (03/04/2024)");
  EXPECT_EQ(g.text(3, 12), "YÜKSELECEĞİ");
  EXPECT_EQ(g.text(4, 18), "TARİHİ");
  EXPECT_EQ(g.text(5, 6), "3/2");
  EXPECT_EQ(g.text(5, 12), "3/3");
  EXPECT_EQ(g.text(5, 18), "09/04/2021");
  // These are the indicator columns, which sit next to the degree and step texts; a 0 is written
  // as an empty cell.
  for (int c : {7, 9, 11, 13, 15, 17}) {
    EXPECT_EQ(g.text(5, c), "") << "zero indicators stay empty, column " << c;
    EXPECT_EQ(g.text(6, c), c == 15 ? "1500" : "") << "only the KHA after, column " << c;
  }
  // The text follows the last person: rows 5 and 6 hold people, and rows 7 and 8 hold the two
  // parts. The sheet keeps the parts in separate rows, whereas the screen joins them.
  EXPECT_EQ(g.text(7, 1), "      " + text.part_one);
  EXPECT_EQ(g.text(8, 1), "Üç");

  sheet::Workbook empty = promotions::akterlst_sheet({}, QDate(2024, 4, 3), promotions::approval_text({}, {}, {}, QDate(2024, 3, 15), QDate(2024, 4, 14)), sign);
  // With no person rows beneath it, the heading has to bring its own bottom border.
  EXPECT_EQ(empty.sheet(1).style_at(4, 1).edges[2].style, sheet::LineStyle::Continuous) << "the head row's bottom border";
  ASSERT_EQ(empty.write_xlsx(path), "");
  sheet::ReadResult none = sheet::read_first_sheet(path);
  ASSERT_TRUE(none.ok());
  const sheet::Grid& e = none.grid;
  EXPECT_EQ(e.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(e.text(4, 1), "SİCİL");
  // Six spaces of indent plus the space that begins the empty first part make seven before the
  // date.
  EXPECT_EQ(e.text(5, 1), "       15/03/2024 - 14/04/2024 ");
  EXPECT_EQ(e.text(6, 1), "");
  const struct {
    int row, column;
    const char* text;
  } signatures[] = {{8, 14, "e-imzalıdır"},    {9, 3, "Uygun görüşle arz ederim"}, {9, 14, "Genel Sekreter Adı"},
                    {10, 3, "e-imzalıdır"},    {10, 14, "Genel Sekreter"},         {11, 3, "Rektör Yrd. Adı"},
                    {12, 3, "Rektör Yardımcısı"}, {13, 6, "e-imzalıdır"},          {14, 6, "UYGUNDUR"},
                    {15, 6, "Rektör Adı"},     {16, 6, "Rektör"}};
  for (const auto& k : signatures) EXPECT_EQ(e.text(k.row, k.column), k.text) << k.row << "," << k.column;
  EXPECT_EQ(e.row_count(), 16);
}

}  // namespace
