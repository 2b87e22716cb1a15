/*
 * Checks assignment queries, numbering, deletion, the assignment screen with its entry form, and
 * the two printed sheets. Apart from the sheet test, each test runs on records that the fixture
 * stores just before it, so the expected numbers, names and counts can be traced back to SetUp.
 * The helpers take one path for reading: a GrvFilter goes in, the query runs on the test
 * connection, and the rows are reduced to short lists that compare easily. Screen tests drive real
 * dialogs by widget name and then read the tables again. Records go in before load_lists, because
 * the texts shown for codes come from the loaded lists.
 */
#include <gtest/gtest.h>

#include "assignments/assignment_sheets.h"
#include "assignments/grv.h"
#include "assignments/screens.h"
#include "platform/ui/columned_drop.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/ui_driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <numeric>
#include <thread>
#include "platform/sheet/style.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"

using namespace testing_support;
using assignments::GrvFilter;

namespace {

// Holds a small set of records in which each row exists for an edge: a person who has left, a
// person without a cadre row, an assignment without an end date, one from another year, and a
// person row whose assignment does not exist. Changing a row here shifts expected values in
// several tests, so trace its number through them first.
class Grv : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(50, "Memur", "GİH", "Genel Memur");
    add_title(120, "Profesör", "GİH", "Prof. Dr.");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(7, 0, 0, "Rektörlük");
    add_code(16, 1, "Yurtiçi");
    add_code(16, 2, "Yurtdışı");
    add_code(17, 3, "Yolluklu");
    add_code(46, 2, "Gündelikli");
    add_person(11, "11111111110", "AYŞE", "Çelik");
    add_cadre(11, 5, 5, 50);
    add_person(12, "22222222220", "Dilek", "Demir");
    add_cadre(12, 7, 7, 120);
    add_person(13, "33333333330", "Cem", "Arslan");
    add_cadre(13, 5, 5, 120, false);  // has left
    add_person(14, "44444444440", "Ece", "Kaya");  // in neither cadre table
    // The spans are chosen for the day filter: 1 to 5 March is 4 days and 1 to 11 April is 10, so
    // a limit of 4 keeps both and a limit of 5 keeps just the second.
    store(2024, 1, QDate(2024, 3, 1), QDate(2024, 3, 5), "Ankara", "TÜRKİYE", 1);
    store(2024, 2, QDate(2024, 4, 1), QDate(2024, 4, 11), "Antalya", "TÜRKİYE", 1);
    // The lower-case city shows that the prefix filter "Ank" respects case, and the absent end
    // date gives a row that has no duration to compare.
    store(2024, 4, QDate(2024, 5, 1), QDate(), "ankara", "", 2);
    store(2023, 7, QDate(2023, 6, 1), QDate(2023, 6, 2), "", "Fransa", 2);
    // Person 14 is attached like the others but must not turn up in the person view, since that
    // view needs a cadre row, current or left.
    for (qint64 sic : {11, 12, 13, 14}) attach(2024, 1, sic);
    attach(2024, 9, 12);  // an assignment row that is missing
    attach(2023, 7, 11);
    // Comes after the add_code calls because the display names are resolved from state.code_lists;
    // a code added later needs another load_lists, as the form test does.
    load_lists();
  }
  // Stores one assignment whose record date equals its start date, so the record-date filter can
  // be checked with the same dates. KIS_SAY is not set here, and attach does not raise it either;
  // tests that need a count write it by SQL. The ASSERT ends this helper alone, not the calling
  // test.
  void store(int year, int number, QDate from, QDate to, const QString& city, const QString& country, int kind) {
    schema::Grv g;
    g.YIL = year;
    g.GRV_NUM = number;
    g.BAS_TAR = from;
    g.BIT_TAR = to;
    g.KAY_TAR = from;
    g.IL = city;
    g.ULKE = country;
    g.GOR_KOD = kind;
    g.YOL_KOD = 3;
    g.ODE_SEK = 2;
    g.KONU = "Toplantı " + QString::number(number);
    ASSERT_EQ(t->add(g), 0) << t->driver_text().toStdString();
  }
  void attach(int year, int number, qint64 sic) {
    schema::Grvkis k;
    k.YIL = year;
    k.GRV_NUM = number;
    k.SIC_NUM = sic;
    ASSERT_EQ(t->add(k), 0) << t->driver_text().toStdString();
  }
  // Reduces the assignment view to its numbers in query order. The code starts at -1, so a query
  // that never reports a status fails the check just as a database error does.
  std::vector<int> numbers(const GrvFilter& f) {
    person::DisplayNames names(t.db(), state.code_lists.get());
    int code = -1;
    std::vector<int> out;
    for (const auto& l : assignments::assignment_lines(t.db(), names, f, &code)) out.push_back(int(l.row.GRV_NUM));
    EXPECT_EQ(code, 0);
    return out;
  }
  // Runs the person view. Unlike the assignment query it is also handed the state, because the
  // user's own main unit narrows the rows; a test can therefore change state.user_main_unit and
  // call this again.
  std::vector<assignments::AssignmentPerson> persons(const GrvFilter& f) {
    person::DisplayNames names(t.db(), state.code_lists.get());
    int code = -1;
    auto out = assignments::assignment_persons(t.db(), names, state, f, &code);
    EXPECT_EQ(code, 0);
    return out;
  }
  // "year/number/person" of each row.
  std::vector<QString> keys(const GrvFilter& f) {
    std::vector<QString> out;
    for (const auto& p : persons(f)) out.push_back(QStringLiteral("%1/%2/%3").arg(p.year).arg(p.number).arg(p.sic_num));
    return out;
  }
  // Opens the screen and runs the steps inside it. A registry number opens the person view already
  // filled for that person, while 0 opens it for the assignment view. The cast is unchecked, so it
  // holds just as long as grv opens a PersonRegisterScreen.
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    with_screen([&](frame::ScreenContext& c) { assignments::grv(c, sic); },
                [&](QDialog* d) { steps(static_cast<person::PersonRegisterScreen*>(d)); });
  }
  static int rows(person::PersonRegisterScreen* s) { return s->list()->list()->size(); }
  static QString cell(person::PersonRegisterScreen* s, int row, int column) {
    return s->list()->list()->display_text(row, column);
  }
  // Picks the entry as a click would.
  static void choose(QWidget* form, const QString& name, int index) {
    auto* c = child<QComboBox>(form, name);
    ASSERT_TRUE(c);
    c->setCurrentIndex(index);
    // Qt sends activated for a user's choice but not for setCurrentIndex, so it is emitted by
    // hand; without it, form reactions tied to activated would not run.
    emit c->activated(index);
  }
  static GrvFilter year(int y) {
    GrvFilter f;
    f.year = y;
    return f;
  }
};

// Starts every case from a filter for 2024 and changes one condition, so a wrong list points at
// that condition. The expected lists are ordered, which also fixes the sort: by year first, so 7
// of 2023 comes before 1 of 2024.
TEST_F(Grv, AssignmentFilters) {
  struct Case {
    const char* what;
    std::function<void(GrvFilter&)> set;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"the year", [](auto&) {}, {1, 2, 4}},
      {"every year", [](auto& f) { f.year = 0; }, {7, 1, 2, 4}},
      {"a number", [](auto& f) { f.number = 2; }, {2}},
      {"exactly four days pass 4", [](auto& f) { f.days = 4; }, {1, 2}},
      {"four days fail 5; no end date fails any", [](auto& f) { f.days = 5; }, {2}},
      {"three letters, case kept", [](auto& f) { f.city = "Ank"; }, {1}},
      {"a blank city keeps all", [](auto& f) { f.city = "   "; }, {1, 2, 4}},
      {"country prefix", [](auto& f) { f.country = "TÜR"; }, {1, 2}},
      {"kind", [](auto& f) { f.kind = 2; }, {4}},
      {"start inside the range, bounds included",
       [](auto& f) {
         // Assignments 1 and 2 start exactly on the two bounds, so an exclusive comparison at
         // either end would lose one of them. Number 4 starts on 1 May and falls outside.
         f.dates = true;
         f.from = QDate(2024, 3, 1);
         f.to = QDate(2024, 4, 1);
       },
       {1, 2}},
      {"record date range",
       [](auto& f) {
         // The record date equals the start date in this data. Number 2 was recorded on 1 April,
         // one day before the range, so number 4 of 1 May is the one that remains.
         f.recorded = true;
         f.recorded_from = QDate(2024, 4, 2);
         f.recorded_to = QDate(2024, 12, 31);
       },
       {4}},
  };
  for (const Case& c : cases) {
    // A fresh filter for each case keeps one case's settings from leaking into the next.
    GrvFilter f = year(2024);
    c.set(f);
    EXPECT_EQ(numbers(f), c.expected) << c.what;
  }
  person::DisplayNames names(t.db(), state.code_lists.get());
  const auto lines = assignments::assignment_lines(t.db(), names, year(2024));
  ASSERT_EQ(lines.size(), 3u);
  // From 1 to 5 March gives 4: the difference between the dates, not a count that includes both
  // end days.
  EXPECT_EQ(lines[0].days, 4);
  EXPECT_EQ(lines[0].kind_text, "Yurtiçi");
  EXPECT_EQ(lines[0].payment_text, "Gündelikli");
  EXPECT_EQ(lines[2].days, 0) << "no end date";
}

TEST_F(Grv, AssignmentListCellsAndPersonTotal) {
  // Gives number 2 a count of 3 and a long explanation; the next statement gives number 4 a count
  // of 4. Number 1 adds nothing to the sum, so the total of 7 comes from the stored KIS_SAY values
  // and not from the four persons attached to number 1.
  ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Grv::def()) +
                    " SET KIS_SAY = 3, MAKAM = 0, ACIK = 'Rektörlük oluru ile, yolluk ve gündelik ödenerek görevli sayılmıştır'"
                    " WHERE YIL = 2024 AND GRV_NUM = 2"),
            0);
  ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Grv::def()) + " SET KIS_SAY = 4 WHERE YIL = 2024 AND GRV_NUM = 4"), 0);
  auto in = std::make_shared<assignments::GrvInput>(t.db(), state, QDate(2024, 6, 1));
  const frame::RegisterDecl decl = assignments::grv_decl(in);
  int code = -1;
  qint64 persons = -1;
  const std::vector<db::Record> rows = assignments::assignment_records(t.db(), year(2024), &code, &persons);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(persons, 7) << "the person counts of the year's rows";
  ASSERT_EQ(rows.size(), 3u);
  // Builds a row the way the column declarations describe it: a column with its own value function
  // supplies the cell through it, and any other column reads the stored field of that name.
  auto cells = [&](const db::Record& r) {
    QStringList out;
    for (const frame::RegisterColumn& c : decl.columns) out << (c.value ? c.value(r) : r.value(c.column)).toString();
    return out;
  };
  // The ten days are 1 to 11 April. The explanation is cut to its first 50 characters, in the
  // middle of a word, and the raw codes 2, 1 and 3 stand in their own cells besides the texts they
  // resolve to.
  EXPECT_EQ(cells(rows[1]), QStringList({"2024", "2", "3", "Yurtiçi", "2024-04-01", "2024-04-11", "10", "Yolluklu",
                                         "Antalya", "TÜRKİYE", "Toplantı 2", "Gündelikli", "",
                                         "Rektörlük oluru ile, yolluk ve gündelik ödenerek g", "", "", "", "", "2", "1",
                                         "3", "", "2024-04-01", ""}));
  // Takes five cells from the third on: person count, kind, start, end and days. Without an end
  // date, both the end and the days are blank here, although the query's days field holds 0.
  EXPECT_EQ(cells(rows[2]).mid(2, 5), QStringList({"4", "Yurtdışı", "2024-05-01", "", ""})) << "no end: no days";
}

// Checks who appears in the person view and in what order: year, number, then registry number. A
// row needs a cadre entry but not an assignment, which is why 2024/9/12 is listed with empty
// assignment fields while person 14 is absent.
TEST_F(Grv, PersonView) {
  struct Case {
    const char* what;
    std::function<void(GrvFilter&)> set;
    std::vector<QString> expected;
  };
  const Case cases[] = {
      {"a person in the year", [](auto& f) { f.sic_num = 11; }, {"2024/1/11"}},
      {"a person in every year",
       [](auto& f) {
         f.sic_num = 11;
         f.year = 0;
       },
       {"2023/7/11", "2024/1/11"}},
      {"nobody's rows never, a leaver with the missing assignment", [](auto&) {}, {"2024/1/11", "2024/1/12", "2024/1/13", "2024/9/12"}},
      {"leavers left out", [](auto& f) { f.no_leavers = true; }, {"2024/1/11", "2024/1/12", "2024/9/12"}},
      {"duty title range; the number filter does not apply",
       [](auto& f) {
         // The number 2 has no persons attached and no city begins with X, so either filter would
         // empty the list if it were applied. Getting the three rows with title 120 shows that
         // this view ignores both.
         f.titles = true;
         f.title_low = f.title_high = 120;
         f.number = 2;
         f.city = "X";
       },
       {"2024/1/12", "2024/1/13", "2024/9/12"}},
      {"duty unit range", [](auto& f) { f.units = true; f.unit_low = f.unit_high = 7; }, {"2024/1/12", "2024/9/12"}},
      {"a duration leaves out the missing assignment", [](auto& f) { f.days = 1; }, {"2024/1/11", "2024/1/12", "2024/1/13"}},
  };
  for (const Case& c : cases) {
    GrvFilter f = year(2024);
    c.set(f);
    EXPECT_EQ(keys(f), c.expected) << c.what;
  }
  const auto rows = persons(year(2024));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].title, "Genel Memur") << "the title's second wording";
  EXPECT_EQ(rows[0].unit, "Tıp Fakültesi");
  EXPECT_EQ(rows[0].city, "Ankara");
  EXPECT_EQ(rows[0].days, 4);
  EXPECT_EQ(rows[0].kind_text, "Yurtiçi");
  // Row 2 is person 13, whose cadre entry is the one marked as left; the title still resolves from
  // it.
  EXPECT_EQ(rows[2].title, "Prof. Dr.") << "a leaver by the duty title";
  EXPECT_FALSE(rows[3].start.isValid()) << "the missing assignment's fields are empty";
  EXPECT_TRUE(rows[3].city.isEmpty());
  EXPECT_EQ(rows[3].kind, 0);
  EXPECT_TRUE(rows[3].kind_text.isEmpty());
  // With the user tied to main unit 7, person 12 is the one attached person whose duty unit
  // matches, so both of that person's rows stay and the rows of unit 5 go.
  state.user_main_unit = 7;
  EXPECT_EQ(keys(year(2024)), (std::vector<QString>{"2024/1/12", "2024/9/12"})) << "the user's unit only";
}

// Walks one filter through the refusals in turn. A range is examined only when its flag is on, and
// an empty text means that the filter may run.
TEST_F(Grv, DateRangeRefusals) {
  GrvFilter f;
  EXPECT_TRUE(assignments::grv_date_refusal(f).isEmpty()) << "ranges off";
  f.dates = true;
  f.from = QDate(2024, 2, 1);
  f.to = QDate(2024, 1, 1);
  EXPECT_EQ(assignments::grv_date_refusal(f), assignments::range_order_refusal);
  // A missing end date gets the same refusal as a missing start, rather than the one about the
  // order of the dates.
  f.to = QDate();
  EXPECT_EQ(assignments::grv_date_refusal(f), assignments::start_zero_refusal);
  // Switches off the first range, which is still incomplete, so that the refusal can come from the
  // record dates alone.
  f.dates = false;
  f.recorded = true;
  f.recorded_from = QDate();
  f.recorded_to = QDate(2024, 1, 1);
  EXPECT_EQ(assignments::grv_date_refusal(f), assignments::recorded_zero_refusal);
}

// Each year counts from 1 by itself. 2024 holds 1, 2 and 4, so the next is 5 and the gap at 3 is
// not filled. add_assignment overwrites the number it is given and writes the real one back into
// the record, which the caller has to read afterwards.
TEST_F(Grv, NumberingPerYear) {
  EXPECT_EQ(assignments::next_assignment_number(t.db(), 2025), 1);
  EXPECT_EQ(assignments::next_assignment_number(t.db(), 2024), 5) << "the highest plus one over a gap";
  schema::Grv g;
  g.YIL = 2025;
  g.GRV_NUM = 99;  // whatever the form showed
  ASSERT_EQ(assignments::add_assignment(t.db(), g), 0);
  EXPECT_EQ(g.GRV_NUM, 1);
  schema::Grv h;
  h.YIL = 2025;
  ASSERT_EQ(assignments::add_assignment(t.db(), h), 0);
  EXPECT_EQ(h.GRV_NUM, 2);
  EXPECT_EQ(committed<schema::Grv>("WHERE YIL = 2025").size(), 2u);
}

// Two stations adding in the same year at once: each number taken inside the add's own unit
// of work, a station that loses the race to the unique key takes the next one.
TEST_F(Grv, TwoStationsAddingAtOnceGetDifferentNumbers) {
  constexpr int each = 12;
  std::vector<int> mine, theirs;
  int their_failure = 0;
  // The second station needs a connection of its own. Its connection text is captured by value
  // here, on the main thread, so the new thread does not reach into the shared fixture for it.
  std::thread other([&, text = t.connection_text()] {
    int code = 0;
    QString error;
    auto station = db::Database::open(text, db::OpenMode::Existing, &code, &error);
    if (!station) {
      // An open that fails without a code is turned into -1; a plain 0 would look like success to
      // the check after the join.
      their_failure = code ? code : -1;
      return;
    }
    for (int i = 0; i < each && !their_failure; ++i) {
      schema::Grv g;
      g.YIL = 2030;
      their_failure = assignments::add_assignment(*station, g);
      theirs.push_back(int(g.GRV_NUM));
    }
  });
  int my_failure = 0;
  for (int i = 0; i < each && !my_failure; ++i) {
    schema::Grv g;
    g.YIL = 2030;
    my_failure = assignments::add_assignment(t.db(), g);
    mine.push_back(int(g.GRV_NUM));
  }
  // The other thread's vector and failure code may be read only from here on, since nothing else
  // synchronises them.
  other.join();
  ASSERT_EQ(my_failure, 0) << t->driver_text().toStdString();
  ASSERT_EQ(their_failure, 0);
  std::vector<int> all = mine;
  all.insert(all.end(), theirs.begin(), theirs.end());
  std::sort(all.begin(), all.end());
  // Two stations with 12 adds each must together give 1 to 24. Which station got which number
  // depends on timing, so the two lists are merged and sorted before they are compared.
  std::vector<int> expected(2 * each);
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_EQ(all, expected) << "no number twice, none skipped";
  std::vector<int> stored;
  for (const auto& g : committed<schema::Grv>("WHERE YIL = 2030 ORDER BY GRV_NUM")) stored.push_back(int(g.GRV_NUM));
  EXPECT_EQ(stored, expected);
}

// Makes the removal of the assignment row fail and expects the persons to be still there, so both
// deletions must belong to one transaction. After the refusal is lifted, the same call removes
// both.
TEST_F(Grv, DeleteTakesPersonsAndAssignmentTogether) {
  EXPECT_EQ(assignments::delete_question(3), "Görevlendirme ve 3 kişinin kaydı silinecek Eminmisin ..!");
  refuse_writes("DELETE", "grv");
  EXPECT_NE(assignments::delete_assignment(t.db(), 2024, 1), 0);
  EXPECT_EQ(committed<schema::Grvkis>("WHERE YIL = 2024 AND GRV_NUM = 1").size(), 4u) << "the persons stay";
  EXPECT_EQ(committed<schema::Grv>("WHERE YIL = 2024 AND GRV_NUM = 1").size(), 1u);
  allow_writes("grv");
  ASSERT_EQ(assignments::delete_assignment(t.db(), 2024, 1), 0);
  EXPECT_TRUE(committed<schema::Grvkis>("WHERE YIL = 2024 AND GRV_NUM = 1").empty());
  EXPECT_TRUE(committed<schema::Grv>("WHERE YIL = 2024 AND GRV_NUM = 1").empty());
  // SetUp attaches six persons in all; four belong to 2024/1, so the rows of 2024/9 and 2023/7
  // remain.
  EXPECT_EQ(committed<schema::Grvkis>().size(), 2u) << "other assignments' persons stay";
}

TEST_F(Grv, PersonViewIsOneStatementForFiveOrFiveHundred) {
  // One statement on SQLite; on PostgreSQL the rows come in a few fetches of the one statement.
  auto within_budget = [&] { return sends_at_most(t.db(), 1, 3, [&] { (void)persons(year(2025)); }); };
  // Adds persons in one transaction. Each gets a cadre row, because without it the view would not
  // list them, and an 11-digit identity number made from the registry number, such as 10000001000
  // for 1000.
  auto attach_many = [&](qint64 from, qint64 count) {
    db::Transaction tx(t.db());
    for (qint64 s = from; s < from + count; ++s) {
      add_person(s, QString::number(10000000000 + s), "Ad", "Soyad");
      add_cadre(s, 5, 5, 50);
      attach(2025, 1, s);
    }
    ASSERT_EQ(tx.commit(), 0);
  };
  attach_many(1000, 5);
  EXPECT_TRUE(within_budget());
  // Starts at 2000 to keep clear of 1000 to 1004 from the first call; 5 and 495 make the 500 rows
  // expected below. An unchanged budget shows that the statements do not grow with the persons.
  attach_many(2000, 495);
  EXPECT_EQ(persons(year(2025)).size(), 500u);
  EXPECT_TRUE(within_budget());
}

TEST_F(Grv, ScreenViewsAndRefusals) {
  // The screen opens on the current year, so the row it should list at once has to be stored in
  // whatever year the test runs.
  const int now = QDate::currentDate().year();
  store(now, 3, QDate::currentDate(), QDate(), "", "", 1);
  attach(now, 3, 11);
  // Number 2 is the sole 2024 row with a person count. The total label, the question before
  // deletion and the total of 0 afterwards all depend on this 3.
  ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Grv::def()) + " SET KIS_SAY = 3 WHERE YIL = 2024 AND GRV_NUM = 2"), 0);
  ui::ScriptedPrompts prompts({ui::Answer::No});
  // Opening with a number lists that person's year at once, in the person view.
  run(11, [&](person::PersonRegisterScreen* s) {
    EXPECT_TRUE(s->windowTitle().startsWith("   GÖREV TANIMLAMA  ( 201 - grv ) IEDS:")) << s->windowTitle().toStdString();
    ASSERT_EQ(rows(s), 1);
    // The header of the third column tells the two views apart: SICIL here, KS in the assignment
    // view. The button text does the same with FQ2 and FQ1, followed by the number of rows.
    EXPECT_EQ(s->list()->list()->columns()[2].header, "SICIL");
    EXPECT_EQ(cell(s, 0, 0), QString::number(now));
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "FQ2: 1");
    type(s, "YIL", "0");
    press(s, "BBUL");
    // The three rows are 2023/7, 2024/1 and the one stored above for the current year.
    EXPECT_EQ(rows(s), 3) << "every year of the person";
    EXPECT_FALSE(child<QPushButton>(s, "BGRVKIS")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(s, "BLISTE")->isEnabled());
    click_row(s->list(), 0);
    press(s, "BSIL");
    EXPECT_EQ(prompts.last_text(), assignments::person_delete_refusal);
  });
  assignments::register_screens();
  run(0, [&](person::PersonRegisterScreen* s) {
    type(s, "YIL", "2024");
    press(s, "BBUL");
    ASSERT_EQ(rows(s), 3);
    EXPECT_EQ(s->list()->list()->columns()[2].header, "KS");
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "FQ1: 3");
    EXPECT_EQ(child<QLabel>(s, "KIS_TOP")->text(), "3");
    EXPECT_TRUE(child<QPushButton>(s, "BGRVKIS")->isEnabled()) << "the persons screen of the chosen assignment";
    EXPECT_FALSE(child<QPushButton>(s, "BLISTE")->isEnabled()) << "no persons in the assignment view";
    // The rows are 1, 2 and 4 in that order, so index 1 is assignment 2, the one with three
    // persons.
    click_row(s->list(), 1);
    press(s, "BSIL");  // No
    EXPECT_EQ(prompts.last_text(), assignments::delete_question(3));
    EXPECT_EQ(rows(s), 3);
    // The same row is still chosen after the No, so the second press needs no new click.
    prompts.answer_next(ui::Answer::Yes);
    press(s, "BSIL");
    EXPECT_EQ(rows(s), 2);
    s->reload();  // a fill no button asked for keeps the view's counts too
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "FQ1: 2");
    EXPECT_EQ(child<QLabel>(s, "KIS_TOP")->text(), "0") << "the deleted assignment's persons left the total";
    // The dates are checked before anything is read.
    child<QCheckBox>(s, "TRH")->setChecked(true);
    type(s, "TRH1", "");
    press(s, "BBUL");
    EXPECT_EQ(prompts.last_text(), assignments::start_zero_refusal);
    // The refused search leaves the list empty instead of keeping the two earlier rows, which
    // would no longer match the dates on the form.
    EXPECT_EQ(rows(s), 0);
  });
  EXPECT_TRUE(committed<schema::Grv>("WHERE YIL = 2024 AND GRV_NUM = 2").empty());
  EXPECT_EQ(committed<schema::Grv>("WHERE YIL = 2024").size(), 2u) << "only the chosen one went";
}

// Follows one entry form from its first number to the stored row. Choices in the combo boxes fill
// other fields, a refused insert must not lose the input, and the number shown when the form opens
// is only a proposal.
TEST_F(Grv, FormReactionsAndNumbering) {
  add_code(16, 3, "Kurs");
  add_code(25, 7, "Rektör", "Prof. Ali Veli");  // an official: title, name
  add_code(79, 5, "Dekanlık", "1234  ", 7);     // an addressee: correspondence number, its official
  add_code(79, 97, "BAP");
  load_lists();
  const int now = QDate::currentDate().year();
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    // The handler is registered before BEKLE is pressed, because that press opens the dialog in
    // which these steps run.
    on_next_dialog([&](QDialog* f) {
      EXPECT_EQ(text_of(f, "GRV_NUM"), "1") << "the first of the year";
      auto* kind = child<QComboBox>(f, "GOR_KOD");
      // Entries are looked up by their code and not by position, so the order of the list does not
      // matter. Kind 1 fills in the country and kind 3 empties it again.
      choose(f, "GOR_KOD", kind->findData(1));
      EXPECT_EQ(child<QComboBox>(f, "ULKE")->currentText(), "TÜRKİYE");
      choose(f, "GOR_KOD", kind->findData(3));
      EXPECT_EQ(child<QComboBox>(f, "ULKE")->currentText(), "");
      auto* to = child<QComboBox>(f, "NER1");
      EXPECT_EQ(ui::columned_headings(to), (QStringList{"BİRİM", "ESAYİ", "ONAY KİŞİ", "ONAY GÖREV", "MAKAM"}));
      const int dean = to->findText("Dekanlık");
      ASSERT_GE(dean, 0);
      // The addressee's row carries 7, which leads to the official stored under 25/7; the name in
      // this column comes from that second row.
      EXPECT_EQ(to->model()->index(dean, 2).data().toString(), "Prof. Ali Veli") << "the addressee's approving official";
      EXPECT_EQ(ui::columned_headings(kind), QStringList{"GOREV TURU"});
      EXPECT_EQ(ui::columned_headings(child<QComboBox>(f, "OAD")), (QStringList{" AD - SOYAD", "UNVAN", "KOD"}));
      choose(f, "NER1", to->findText("Dekanlık"));
      // The correspondence number was stored as "1234" with two trailing blanks, and they must be
      // gone before the slash.
      EXPECT_EQ(text_of(f, "ILGI1"), "İlgi :  a ) gün ve 1234/ sayılı yazı");
      EXPECT_EQ(child<QComboBox>(f, "OAD")->currentText(), "Prof. Ali Veli");
      EXPECT_EQ(text_of(f, "OUNV"), "Rektör");
      choose(f, "NER2", to->findText("BAP"));
      EXPECT_EQ(text_of(f, "ILGI2"),
                "b )  /  /" + QString::number(now) + " tarihli Bilimsel Araştırma Projeleri Yönetim Birimi maili.");
      choose(f, "NER3", to->findText("Dekanlık"));
      EXPECT_EQ(text_of(f, "ILGI2"), "") << "the third rewrites the second line";
      type(f, "KONU", "Kongre");
      // A failed add keeps the form and its input.
      refuse_writes("INSERT", "grv");
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      EXPECT_EQ(prompts.texts().size(), 1);
      EXPECT_EQ(text_of(f, "KONU"), "Kongre");
      allow_writes("grv");
      // Another station takes number 1 meanwhile: this one stores 2.
      store(now, 1, QDate(), QDate(), "", "", 0);
      // The second press reuses the form as it stands. Its proposed number 1 has been taken by
      // now, so the add has to draw the number afresh and stores 2.
      press(f, "BKABUL");
      EXPECT_FALSE(f->isVisible());
    });
    press(s, "BEKLE");
  });
  const auto stored = committed<schema::Grv>("WHERE YIL = " + QString::number(now) + " ORDER BY GRV_NUM");
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1].GRV_NUM, 2);
  EXPECT_EQ(stored[1].KONU, "Kongre");
  EXPECT_EQ(stored[1].NER1, "Dekanlık");
  EXPECT_EQ(stored[1].OUNV, "Rektör");
}

// Needs no database: one person's values go through both layouts, and text, number, alignment,
// border and font are read back cell by cell. Edge index 2 is the bottom line, 0 the left and 3
// the right.
TEST(AssignmentSheets, BothLayoutsCellByCell) {
  assignments::AssignmentPerson p;
  p.sic_num = 1234;
  p.title = "Memur";
  p.first_name = "Ayşe";
  p.surname = "Çelik";
  p.unit = "Tıp Fakültesi";
  p.start = QDate(2024, 3, 5);
  p.end = QDate(2024, 3, 9);
  p.days = 4;
  p.city = "Ankara";
  p.country = "TÜRKİYE";
  p.travel_text = "Yolluklu";
  p.payment_text = "Gündelikli";
  p.subject = "Toplantı";
  const QDate today(2024, 6, 7);

  // In the single-line layout the headings are on row 4 and each person takes one row from row 5
  // on.
  sheet::Workbook one = assignments::assignment_sheet(assignments::single_line_layout(), {p}, today);
  const sheet::Worksheet& s = one.sheet();
  EXPECT_EQ(one.caption(), "GÖREVLENDİRME LİSTESİ");
  EXPECT_EQ(s.page().orientation, sheet::Orientation::Landscape);
  EXPECT_EQ(s.value(2, 1).text(), "GÖREVLENDİRME LİSTESİ");
  EXPECT_EQ(s.value(3, 1).text(), "07/06/2024");
  EXPECT_EQ(s.value(4, 8).text(), "GÖREV YERİ");
  EXPECT_EQ(s.value(5, 1).number(), 1234);
  EXPECT_EQ(s.value(5, 3).text(), "Ayşe Çelik");
  EXPECT_EQ(s.value(5, 5).text(), "05/03/2024");
  EXPECT_EQ(s.value(5, 7).number(), 4);
  EXPECT_EQ(s.value(5, 8).text(), "Ankara - TÜRKİYE");
  EXPECT_EQ(s.value(5, 10).text(), "Toplantı");
  EXPECT_TRUE(s.value(6, 1).is_empty()) << "one person: rows 1 to 5";
  EXPECT_EQ(s.style_at(5, 8).h_align, sheet::HAlign::Right);
  EXPECT_EQ(s.style_at(5, 9).h_align, sheet::HAlign::Left);
  EXPECT_NE(s.style_at(5, 13).edges[2].style, sheet::LineStyle::None) << "closed under the row";

  // In the double-line layout the headings take rows 4 and 5 and the person rows 6 and 7: first
  // name over surname, start over end, city over country.
  sheet::Workbook two = assignments::assignment_sheet(assignments::double_line_layout(), {p}, today);
  const sheet::Worksheet& d = two.sheet();
  EXPECT_EQ(d.value(4, 3).text(), "AD");
  EXPECT_EQ(d.value(5, 3).text(), "SOYAD");
  EXPECT_EQ(d.value(6, 3).text(), "Ayşe");
  EXPECT_EQ(d.value(7, 3).text(), "Çelik");
  EXPECT_EQ(d.value(6, 5).text(), "05/03/2024");
  EXPECT_EQ(d.value(7, 5).text(), "09/03/2024");
  EXPECT_EQ(d.value(6, 6).text(), "Ankara");
  EXPECT_EQ(d.value(7, 6).text(), "TÜRKİYE");
  EXPECT_EQ(d.value(7, 7).text(), "Gündelikli");
  EXPECT_EQ(d.value(6, 9).text(), ".");
  EXPECT_TRUE(d.value(8, 1).is_empty()) << "one person: rows 6 and 7";
  EXPECT_EQ(d.style_at(6, 6).h_align, sheet::HAlign::Left);
  EXPECT_EQ(d.style_at(7, 5).h_align, sheet::HAlign::Right);
  EXPECT_EQ(d.style_at(6, 9).edges[2].style, sheet::LineStyle::None) << "no bottom between a person's lines";
  EXPECT_NE(d.style_at(7, 9).edges[2].style, sheet::LineStyle::None);
  EXPECT_NE(d.style_at(6, 9).edges[3].style, sheet::LineStyle::None) << "line 1 closes on I's right edge";
  EXPECT_NE(d.style_at(7, 10).edges[0].style, sheet::LineStyle::None) << "line 2 closes on J's left edge";
  EXPECT_EQ(d.style_at(7, 9).edges[3].style, sheet::LineStyle::None);
  // The font and the heading's centring reach the cells the layouts name.
  const struct {
    const sheet::Worksheet* sheet;
    const char* layout;
    int row, column;
    bool tahoma, centred;
  } reach[] = {
      {&s, "single", 5, 13, true, false},  {&s, "single", 6, 13, true, false}, {&s, "single", 7, 1, false, false},
      {&s, "single", 4, 11, true, true},   {&s, "single", 4, 12, true, false},
      {&d, "double", 7, 8, true, false},   {&d, "double", 6, 9, false, false}, {&d, "double", 8, 1, false, false},
      {&d, "double", 4, 9, false, true},   {&d, "double", 5, 9, false, false},
  };
  for (const auto& c : reach) {
    EXPECT_EQ(c.sheet->font_name_at(c.row, c.column) == "Tahoma", c.tahoma) << c.layout << " " << c.row << "," << c.column;
    EXPECT_EQ(c.sheet->style_at(c.row, c.column).h_align == sheet::HAlign::Center, c.centred)
        << c.layout << " " << c.row << "," << c.column;
  }

  // Blank places, no end date, and the rows in the order given.
  assignments::AssignmentPerson q = p, r = p;
  // The row with number 2 is handed over before the one with number 1, so the sheet must keep the
  // caller's order and not sort.
  q.sic_num = 2;
  q.city = q.country = "";
  q.end = QDate();
  q.days = 0;
  r.sic_num = 1;
  r.city = "";
  sheet::Workbook sorted = assignments::assignment_sheet(assignments::single_line_layout(), {q, r}, today);
  const sheet::Worksheet& o = sorted.sheet();
  EXPECT_EQ(o.value(5, 1).number(), 2);
  // With city and country both blank the cell stays empty; a lone country, as in the next row, is
  // written without the " - " that otherwise joins the two.
  EXPECT_TRUE(o.value(5, 8).is_empty());
  EXPECT_TRUE(o.value(5, 6).is_empty());
  EXPECT_EQ(o.value(5, 7).number(), 0);
  EXPECT_EQ(o.value(6, 1).number(), 1);
  EXPECT_EQ(o.value(6, 8).text(), "TÜRKİYE");
  EXPECT_EQ(assignments::assignment_sheet_name(false), "grv_liste1");
  EXPECT_EQ(assignments::assignment_sheet_name(true), "grv_liste2");
}

}  // namespace
