/*
 * Tests the register of assignments held in schema::Pgor13b against a test database, from the
 * query up to the screen, the entry form, the outbox messages and the exported sheet. The fixture
 * seeds titles, units, four persons and five assignments whose dates are counted from one shared
 * day. Some tests call the input object or the register directly, others drive the screen with
 * scripted steps and prompts, and writes are read back as committed rows. The expected lists
 * depend on the exact seeds, so a new seed row changes several results.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "assignments/pgor13b.h"
#include "platform/sheet/style.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/golden.h"
#include "tests/support/person_records.h"
#include "tests/support/person_screens.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Taken once for the whole run, so that seeded dates, filters and expected dates are counted from
// the same day.
const QDate today = QDate::currentDate();

class Pgor13b : public PersonRecords {
 protected:
  // The base class goes first, as the seeding needs the database it prepares; load_lists comes
  // last, when the titles, units and persons are stored.
  void SetUp() override {
    PersonRecords::SetUp();
    ASSERT_TRUE(sys::set_setting(sys::key::position_id, "POZ9"));
    add_title(50, "Memur");
    add_title(120, "Profesör");
    add_title(130, "Şoför");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(7, 0, 0, "Rektörlük");
    add_unit(7, 1, 0, "Genel Sekreterlik");
    add_person(11, "11111111110", "AYŞE", "Çelik");
    add_cadre(11, 5, 5, 50);
    add_person(12, "22222222220", "Dilek", "Demir");
    add_cadre(12, 5, 5, 120);
    add_person(13, "33333333330", "Cem", "Arslan");
    add_cadre(13, 5, 5, 120, false);  // has left
    add_person(14, "44444444440", "Ece", "Kaya");
    add_cadre(14, 5, 5, 130);  // outside the default title range? no: the last entry
    // Only the second row lies wholly in the past, from 100 days ago to yesterday; the other four
    // end after today. The two rows of person 11 need different first days, because the same
    // person and start are refused as a duplicate.
    store(11, today.addDays(-30), today.addDays(9), 7, 1, true);
    store(11, today.addDays(-100), today.addDays(-1), 7, 0, false);
    store(12, today.addDays(-10), today.addDays(10), 7, 1, false);
    store(13, today.addDays(-300), today.addDays(200), 5, 0, true);
    store(14, today.addDays(-20), today.addDays(400), 7, 0, false);
    load_lists();
  }
  // The cadre unit is 5 and the day count 3 whatever the dates say; the sheet test relies on that
  // 3. On failure ASSERT_EQ leaves only this helper, so the caller goes on with the failure
  // recorded.
  void store(qint64 sic, QDate from, QDate to, int ana, int alt, bool full_time) {
    schema::Pgor13b g;
    g.SIC_NUM = sic;
    g.BAS_TAR = from;
    g.BIT_TAR = to;
    g.KAD_ANA = 5;
    g.GOR_ANA = ana;
    g.GOR_ALT = alt;
    g.TZ = full_time ? 1 : 0;
    g.GUN = 3;
    g.OLR_SAY = "123";
    ASSERT_EQ(t->add(g), 0) << t->driver_text().toStdString();
  }
  // Runs the query without a screen. A new input object for each call keeps one filter from
  // leaking into the next; the rows pass through take before entry turns a record into the typed
  // row with its titles and marks.
  std::vector<assignments::AssignmentEntry> fill(const assignments::AssignmentFilter& f) {
    auto in = std::make_shared<assignments::Pgor13bInput>(t.db(), state, today);
    in->filter = f;
    std::vector<assignments::AssignmentEntry> out;
    for (const db::Record& r : in->take(assignments::assignment_rows(*in))) out.push_back(in->entry(r));
    return out;
  }
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    run_person_screen([&] { assignments::pgor13b(ctx, sic); }, steps);
  }
  static std::vector<qint64> listed(person::PersonRegisterScreen* s) { return listed_numbers(s); }
  std::vector<schema::Pog> outbox() { return committed<schema::Pog>("ORDER BY SATNUM"); }
  // The range 1 to 999 takes in the seeded titles 50, 120 and 130, so a case is narrowed only by
  // what it sets itself.
  static assignments::AssignmentFilter all_titles() {
    assignments::AssignmentFilter f;
    f.title_low = 1;
    f.title_high = 999;
    return f;
  }
};

TEST_F(Pgor13b, FiltersStylesAndLeavers) {
  struct Case {
    const char* what;
    std::function<void(assignments::AssignmentFilter&)> set;
    std::vector<qint64> expected;
  };
  // The numbers are given per assignment, so person 11 stands twice when both rows match. Title
  // 120 finds 12 and also 13, whose cadre row is no longer active: leaving does not take an
  // assignment off this list.
  const Case cases[] = {
      {"everything", [](auto&) {}, {11, 11, 12, 13, 14}},
      {"duty unit with sub-unit", [](auto& f) { f.ana = 7; f.alt = 1; }, {11, 12}},
      {"full time", [](auto& f) { f.full_time = true; }, {11, 13}},
      {"both dates inside the range",
       [](auto& f) {
         // Both dates must fall between 365 days ago and today. The row of 11 from day -100 to day
         // -1 does; the other begins at day -30 but ends at day +9 and is left out.
         f.dates = true;
         f.from = today.addDays(-365);
         f.to = today;
       },
       {11}},
      {"cadre title range, ends included", [](auto& f) { f.title_low = 120; f.title_high = 120; }, {12, 13}},
  };
  for (const Case& c : cases) {
    assignments::AssignmentFilter f = all_titles();
    c.set(f);
    std::vector<qint64> got;
    for (const auto& e : fill(f)) got.push_back(e.row.SIC_NUM);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.expected) << c.what;
  }
  struct Style {
    QDate end;
    int style;
  };
  // The limit lies between nine and ten days: an end at day +9 gives style 2, at day +10 style 1.
  // An end today is still style 2, one yesterday is 3, and a null date is treated like one that
  // has passed.
  for (const Style& s : {Style{today.addDays(9), 2}, Style{today.addDays(10), 1}, Style{today.addDays(-1), 3},
                         Style{today, 2}, Style{QDate(), 3}})
    EXPECT_EQ(assignments::assignment_style(s.end, today), s.style) << s.end.toString().toStdString();
  const auto rows = fill(all_titles());
  auto leaver = std::find_if(rows.begin(), rows.end(), [](const auto& e) { return e.row.SIC_NUM == 13; });
  // Stops here if the row is missing, because the checks below dereference the iterator.
  ASSERT_NE(leaver, rows.end());
  EXPECT_EQ(leaver->ST, "X");
  EXPECT_EQ(leaver->UNV_ADI, "Profesör") << "the leaver's cadre title";
  EXPECT_EQ(leaver->TZ, "X");
  EXPECT_EQ(leaver->GOR_HIZ, "Tıp Fakültesi");
  EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const auto& e) { return e.row.SIC_NUM != 13 && !e.ST.isEmpty(); }));
}

TEST_F(Pgor13b, AllAssignmentsInOneStatement) {
  // Calls entry on the rows inside the measured block, so a look-up made row by row would raise
  // the count. The input is new each time, so nothing it holds from an earlier listing can hide a
  // statement.
  auto count = [&] {
    auto in = std::make_shared<assignments::Pgor13bInput>(t.db(), state, today);
    in->filter = all_titles();
    return statements_of(t.db(), [&] {
      for (const db::Record& r : in->take(assignments::assignment_rows(*in))) in->entry(r);
    });
  };
  count();  // the connection prepares the statement once
  const qint64 few = count();
  // First days run from day +1 to day +200, so none repeats and none meets the seeded starts at
  // day -30 and day -100, which the key would refuse.
  for (int i = 0; i < 200; ++i) store(11, today.addDays(i + 1), today.addDays(i + 30), 7, 0, false);
  EXPECT_EQ(count(), few);
}

TEST_F(Pgor13b, OpeningForAPersonUsesTheDefaultTitleRange) {
  run(12, [&](person::PersonRegisterScreen* s) {
    EXPECT_TRUE(s->windowTitle().startsWith("  GÖREVLENDİRME ( 202 - pgor13b ) HK:")) << s->windowTitle().toStdString();
    EXPECT_EQ(child<QComboBox>(s, "UNV1")->currentData().toInt(), 50);
    EXPECT_EQ(child<QComboBox>(s, "UNV2")->currentData().toInt(), 130);
    EXPECT_EQ(listed(s), (std::vector<qint64>{12}));
    const auto* bar = child<QProgressBar>(s, "PROGRESS");
    EXPECT_EQ(bar->value(), 1) << "one step a row";
    EXPECT_EQ(bar->value(), bar->maximum()) << "the finished fill shows its bar at the end";
    const ui::ListModel* m = s->list()->list();
    EXPECT_EQ(m->display_text(0, 5), "Profesör");
    const auto labels = s->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* l) { return l->text() == "Sicil  ......"; }));
    expect_fits_screen(s);
  });
  // Past the range's last title the person is not listed.
  ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Fpkad::def()) + " SET KAD_UNV = 140 WHERE SIC_NUM = 12"), 0);
  // Title 140 is above the upper limit of 130, so opening for a person does not switch the title
  // range off.
  run(12, [&](person::PersonRegisterScreen* s) { EXPECT_TRUE(listed(s).empty()); });
}

// The date range shows its dates whole and takes them as typed; one that is no date is
// named and the list is left as it was.
TEST_F(Pgor13b, TheDateRangeIsShownWholeAndReadOrRefused) {
  struct Case {
    const char* from;
    const char* said;  // empty: read
  };
  // Digits without dots and a single-digit day and month are both read; 31 February has the right
  // form but is no day of the calendar.
  const Case cases[] = {{"01012000", ""}, {"1.1.2000", ""}, {"31.02.2026", "Tarih hatalı : başlangıç tarihi"}};
  for (const Case& c : cases) {
    ui::ScriptedPrompts prompts;
    run(0, [&](person::PersonRegisterScreen* s) {
      for (const char* name : {"TAR1", "TAR2"}) {
        auto* e = child<QLineEdit>(s, name);
        EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(e->text()) + 8) << name << ": the whole date shows";
      }
      child<QCheckBox>(s, "TARIH")->setChecked(true);
      type(s, "TAR1", "");  // the whole list first: no range
      child<QCheckBox>(s, "TARIH")->setChecked(false);
      press(s, "BBUL");
      const std::vector<qint64> before = listed(s);
      // The list must hold something, or an emptied list would pass as unchanged below.
      ASSERT_FALSE(before.empty());
      child<QCheckBox>(s, "TARIH")->setChecked(true);
      type(s, "TAR1", c.from);
      type(s, "TAR2", today.toString("dd.MM.yyyy"));
      press(s, "BBUL");
      if (*c.said) EXPECT_EQ(listed(s), before) << c.from << ": the list as it was";
    });
    EXPECT_EQ(prompts.texts(), *c.said ? QStringList{c.said} : QStringList{}) << c.from;
  }
}

TEST_F(Pgor13b, TheFormKeepsTheBatchAndADuplicate) {
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    // The steps must be waiting before BEKLE is pressed further down, because that press opens the
    // form they work on.
    on_next_dialog([&](QDialog* f) {
      expect_fits_screen(f);
      auto* how = child<QCheckBox>(f, "TZ")->parentWidget();
      ASSERT_TRUE(qobject_cast<QGroupBox*>(how));
      EXPECT_EQ(qobject_cast<QGroupBox*>(how)->title(), "Ne Şekilde Görevlendirildi ");
      EXPECT_EQ(child<QCheckBox>(f, "HBG")->parentWidget(), how);
      type(f, "SIC_NUM", "14");
      child<QLineEdit>(f, "SIC_NUM")->editingFinished();
      // A unit is kept in the lists as one number: main unit times 1000000, plus sub-unit times
      // 1000, plus the third level. Unit 5/0/0 is 5000000, and 7/1/0 is the 7001000 chosen below.
      EXPECT_EQ(child<QComboBox>(f, "KAD_ANA")->currentData().toLongLong(), 5000000) << "the cadre unit of the person";
      EXPECT_EQ(child<QLabel>(f, "ADSOY")->text(), "Ece Kaya");
      EXPECT_EQ(child<QLabel>(f, "UNVAN")->text(), "Şoför");
      type(f, "BAS_TAR", "01.02.2025");
      type(f, "BIT_TAR", "01.01.2025");  // stored as typed
      type(f, "OLR_SAY", "4711");
      auto* duty = child<QComboBox>(f, "GOR_ANA");
      duty->setCurrentIndex(duty->findData(qint64(7001000)));
      const auto codes = [&](const char* unit) {
        QStringList c;
        for (const char* level : {"_ANA_KOD", "_ALT_KOD", "_ABD_KOD"})
          c << child<QLineEdit>(f, QString::fromLatin1(unit) + QString::fromLatin1(level))->text();
        return c;
      };
      EXPECT_EQ(codes("KAD"), (QStringList{"5", "0", "0"}));
      EXPECT_EQ(codes("GOR"), (QStringList{"7", "1", "0"}));
      press(f, "BKABUL");
      // An accepted entry leaves the form open with the person cleared and the rest kept, so the
      // same assignment can be entered for the next person.
      ASSERT_TRUE(f->isVisible());
      EXPECT_EQ(prompts.texts(), QStringList{});
      EXPECT_EQ(text_of(f, "SIC_NUM"), "");
      EXPECT_EQ(text_of(f, "BAS_TAR"), "01.02.2025");
      EXPECT_EQ(text_of(f, "OLR_SAY"), "4711");
      EXPECT_EQ(duty->currentData().toLongLong(), 7001000);
      // The same person and start again: the error, and the form keeps the input.
      type(f, "SIC_NUM", "14");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      EXPECT_EQ(prompts.texts().size(), 1);
      EXPECT_EQ(text_of(f, "SIC_NUM"), "14");
      f->reject();
    });
    press(s, "BEKLE");
    const auto shown = person::shown_rows(*s);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(s->list()->list()->display_text(s->list()->list()->size() - 1, 5), "Şoför") << "as a fill shows it";
  });
  const auto stored = committed<schema::Pgor13b>("WHERE SIC_NUM = 14 AND BAS_TAR = '2025-02-01'");
  // One row here and one message below: the refused second press left neither.
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].BIT_TAR, QDate(2025, 1, 1));
  EXPECT_EQ(stored[0].GOR_ANA, 7);
  EXPECT_EQ(stored[0].GOR_ALT, 1);
  const auto messages = outbox();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].STR, golden_text("tests/fixtures/assignments/outbox/assignment_added.txt").replace("TOKEN", test_token));
  EXPECT_EQ(messages[0].PROG, "202-p13b-ADD");
}

TEST_F(Pgor13b, AFailedMessageTakesEveryWriteBack) {
  auto in = std::make_shared<assignments::Pgor13bInput>(t.db(), state, today);
  const frame::RegisterDecl decl = assignments::pgor13b_decl(in);
  frame::Register reg(decl, t.db(), state);
  const db::Record stored = committed<schema::Pgor13b>("WHERE SIC_NUM = 12").at(0).record();
  db::Record changed = stored;
  changed.set("BIT_TAR", today.addYears(2));
  schema::Pgor13b fresh;
  fresh.SIC_NUM = 12;
  fresh.BAS_TAR = today;
  // Add and change work on copies made inside the lambda, so the second round starts from the same
  // records as the first.
  const std::pair<const char*, std::function<int()>> writes[] = {
      {"add", [&] { db::Record r = fresh.record(); return reg.add(r); }},
      {"change", [&] { db::Record r = changed; return reg.change(stored, r); }},
      {"delete", [&] { return reg.remove(stored); }},
  };
  // The round that takes outbox numbers goes first, because the second drops the sequence and
  // nothing here puts it back.
  for (const bool ahead : {true, false}) {
    if (!ahead) drop_sequence("POGSATNUM");
    for (const auto& [what, write] : writes) {
      if (ahead) take_next_outbox_number();
      const size_t messages = outbox().size();
      ui::ScriptedPrompts prompts({ui::Answer::Yes});
      EXPECT_NE(write(), 0) << what << ahead;
      EXPECT_TRUE(prompts.last_text().startsWith("Hata..")) << what;
      // Person 12 has one row ending at day +10. A surviving add would make two rows, a delete
      // none, and a change would show an end two years ahead.
      const auto rows = committed<schema::Pgor13b>("WHERE SIC_NUM = 12");
      ASSERT_EQ(rows.size(), 1u) << what;
      EXPECT_EQ(rows[0].BIT_TAR, today.addDays(10)) << what;
      EXPECT_EQ(outbox().size(), messages) << what;
    }
  }
}

TEST_F(Pgor13b, DeleteAndChangeAnnounceTheCadreDutyTitle) {
  auto in = std::make_shared<assignments::Pgor13bInput>(t.db(), state, today);
  const frame::RegisterDecl decl = assignments::pgor13b_decl(in);
  frame::Register reg(decl, t.db(), state);
  const db::Record stored = committed<schema::Pgor13b>("WHERE SIC_NUM = 12").at(0).record();
  db::Record changed = stored;
  changed.set("BIT_TAR", today.addDays(20));
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  ASSERT_EQ(reg.change(stored, changed), 0);
  // The row now holds the new end date, so the delete is given changed and not stored.
  ASSERT_EQ(reg.remove(changed), 0);
  const auto rows = outbox();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].ISLEM, 11);
  EXPECT_EQ(rows[1].ISLEM, 12);
  EXPECT_GT(rows[1].SATNUM, rows[0].SATNUM);
  // The tail holds the position from SetUp, the duty unit 7/1/0 written with two digits a level as
  // 070100, and the cadre title 120.
  EXPECT_TRUE(rows[0].STR.endsWith("@POZ9@070100@120@$11")) << rows[0].STR.toStdString();
  EXPECT_TRUE(rows[1].STR.contains("@" + today.addDays(20).toString("dd/MM/yyyy") + "@OrganizasyonPozisyonId@"));
}

TEST_F(Pgor13b, TheSheetCellByCell) {
  auto rows = fill(all_titles());
  ASSERT_EQ(rows.size(), 5u);
  rows[0].row.GUN = 0;
  sheet::Workbook wb = assignments::assignment13b_sheet(rows, QDate(2024, 3, 9));
  const sheet::Worksheet& s = wb.sheet();
  EXPECT_EQ(wb.caption(), "13B GÖREVLENDİRME LİSTESİ");
  EXPECT_FALSE(s.page().center_horizontally);
  EXPECT_EQ(s.value(3, 10).text(), "09/03/2024");
  EXPECT_EQ(s.value(4, 10).text(), "GÖREVLENDİRİLDİĞİ BİRİMİ");
  EXPECT_EQ(s.width_of(10), 33);
  EXPECT_TRUE(s.value(5, 6).is_empty()) << "0 days is empty";
  EXPECT_EQ(s.value(6, 6).number(), 3);
  EXPECT_EQ(s.value(5, 4).text(), rows[0].row.BAS_TAR.toString("dd/MM/yyyy"));
  EXPECT_EQ(s.style_at(5, 4).h_align, sheet::HAlign::Right);
  EXPECT_EQ(s.style_at(5, 3).h_align, sheet::HAlign::Left);
  // Headings stand in row 4 and the five entries fill rows 5 to 9, so the closing line belongs to
  // row 9 and row 8 has none.
  EXPECT_NE(s.style_at(9, 5).edges[2].style, sheet::LineStyle::None) << "closed under the last row";
  EXPECT_EQ(s.style_at(8, 5).edges[2].style, sheet::LineStyle::None);
  EXPECT_NE(s.style_at(9, 10).edges[3].style, sheet::LineStyle::None);
  sheet::Workbook empty = assignments::assignment13b_sheet({}, QDate(2024, 3, 9));
  EXPECT_EQ(empty.sheet().value(4, 1).text(), "SİCİL");
  EXPECT_TRUE(empty.sheet().value(5, 1).is_empty());
}

}  // namespace
