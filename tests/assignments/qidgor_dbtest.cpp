/*
 * Exercises the administrative-duty screen against a seeded database: its filters, its derived
 * columns, its add, change and delete forms, the outbox messages that go with writes, and its two
 * spreadsheets. One fixture seeds six people whose duties differ in unit, title, manner, dates and
 * university, and the expected lists are read off those rows. Query tests go through fill(), which
 * turns records into entries; write tests drive a Register or the real screen and then compare
 * committed duties and outbox rows. Dates are mostly offsets from the current day, so changing a
 * seed row can shift expectations in several tests.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "assignments/qidgor.h"
#include "frame/screen_registry.h"
#include "person/registry_number.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/style.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/office.h"
#include "tests/support/golden.h"
#include "tests/support/person_records.h"
#include "tests/support/person_screens.h"
#include "tests/support/statement_count.h"
#include "tests/support/drop_lists.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Read once at start-up, so the seeded dates and the expectations computed from them agree even
// when a run passes midnight.
const QDate today = QDate::currentDate();

// The tests share these rows, and the full set is eight duties. An ASSERT inside a helper such as
// duty() returns from that helper only, so SetUp carries on after a failed insert and later
// expectations may fail as a consequence.
class Qidgor : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    ASSERT_TRUE(sys::set_setting(sys::key::position_id, "POZ9"));
    // Group 23 holds the texts for the manner of a duty: manner 2 is expected to come out as
    // "Vekaleten" in the ATA column.
    add_code(23, 1, "Asaleten");
    add_code(23, 2, "Vekaleten");
    for (auto [code, name] : std::initializer_list<std::pair<int, const char*>>{
             {102, "Profesör"}, {103, "Doçent"}, {120, "Öğretim Görevlisi"}, {403, "Bölüm Başkanı"}, {500, "Dekan Yrd."}})
      add_title(code, name);
    // Duty titles have a class code in the duty ranges.
    ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Funv::def()) +
                      " SET XYZ_KOD = CASE WHEN UNV_KOD = 403 THEN 2003 ELSE 4500 END, SEN = CASE WHEN UNV_KOD = 500 THEN 1 ELSE 0 END WHERE UNV_KOD IN (403, 500)"),
              0);
    add_unit(12, 0, 0, "Tıp Fakültesi");
    add_unit(30, 0, 0, "Fen Fakültesi");
    add_unit(30, 2, 0, "Fizik Bölümü");
    add_unit(40, 0, 0, "Rektörlük");
    add_person(1, "11111111110", "AYŞE", "Çelik");
    // Persons 1 and 2 mirror each other: 1 belongs to unit 12 but holds a duty in 30, while 2
    // belongs to 40 and holds a duty in 12. That shows whether a user's unit is matched against
    // the cadre or against the duty.
    add_cadre(1, 12, 12, 120);
    add_person(2, "22222222220", "Dilek", "Demir");
    add_cadre(2, 40, 40, 120);
    add_person(3, "33333333330", "Cem", "Arslan");
    add_cadre(3, 30, 30, 103);
    add_person(4, "44444444440", "Ece", "Kaya");
    add_cadre(4, 30, 30, 120, false);
    add_person(5, "55555555550", "Can", "Ak");
    add_cadre(5, 30, 30, 120);
    add_cadre(6, 30, 30, 120);  // no identity row
    // Education row for person 3, whose cadre title is 103. The expected GORUNV for that person,
    // "Profesör Dr.", is tied to the code 17 stored here.
    schema::Fegi e;
    e.SIC_NUM = 3;
    e.EGI_KOD = 17;
    e.BIT_TAR = QDate(2000, 1, 1);
    ASSERT_EQ(t->add(e), 0) << t->driver_text().toStdString();
    add_union(5, today.addYears(-3), QDate(), 1);
    add_union(5, today.addYears(-1), QDate(), 2);  // the latest membership gives the branch
    add_certificate(5, today.addDays(-10), today.addDays(100));
    // This certificate starts ten days from now and still supplies the expected EIM_TAR, today
    // plus 1000 days, rather than the 100 days of the one already running.
    add_certificate(5, today.addDays(10), today.addDays(1000));
    add_certificate(3, today.addYears(-4), today.addDays(-1));  // expired
    // Every cadre of this university but the sixth person's.
    for (const auto* table : {&schema::Fpkad::def(), &schema::Fterk::def()})
      ASSERT_EQ(t->exec("UPDATE " + t->table_ref(*table) + " SET UNI = CASE WHEN SIC_NUM = 6 THEN 2 ELSE 1 END"), 0);
    // The end dates sit on the edges of the row styles: ending today expects style 3, tomorrow
    // style 2, in 31 days style 1. Moving a date by a day can change its style or drop the duty
    // from the active list.
    duty(1, 120, 30, 0, today.addYears(-1), today);
    duty(2, 403, 12, 0, today.addYears(-1), today.addDays(100));
    duty(3, 500, 30, 2, today.addYears(-1), today.addDays(1));
    duty(4, 500, 30, 0, today.addYears(-1), today.addDays(31));
    duty(5, 403, 30, 0, today.addYears(-1), today.addDays(200));
    duty(5, 500, 30, 0, today.addYears(-1), today.addDays(200));
    // Person 6 gets fixed dates so that the 2023 filter has known answers, and manner 2 so that
    // the manner filter has rows to find. The cadre's university is 2, which keeps these duties
    // out of the list by titles.
    duty(6, 500, 30, 0, QDate(2022, 6, 1), QDate(2024, 6, 1), 2);
    duty(6, 403, 30, 0, QDate(2021, 1, 1), QDate(2022, 12, 31), 2);
    load_lists();
  }
  void add_union(qint64 sic, QDate from, QDate to, int branch) {
    schema::Fsen s;
    s.SIC_NUM = sic;
    s.UYE_TAR = from;
    s.SON_TAR = to;
    s.AD = "Eğitim Sen";
    s.UYE_NO = "77";
    s.KOL = branch;
    ASSERT_EQ(t->add(s), 0) << t->driver_text().toStdString();
  }
  void add_certificate(qint64 sic, QDate from, QDate to) {
    schema::Eimz e;
    e.SIC_NUM = sic;
    e.BAS_TAR = from;
    e.BIT_TAR = to;
    ASSERT_EQ(t->add(e), 0) << t->driver_text().toStdString();
  }
  // Unit and title names are built from the numbers, as in "Birim 30", so they differ from the
  // names in the unit and title tables. A test expecting "Fen Fakültesi" therefore proves that the
  // name was looked up, not copied from the duty.
  void duty(qint64 sic, int title, int ana, int alt, QDate from, QDate to, int manner = 1) {
    schema::Fidgor d;
    d.SIC_NUM = sic;
    d.UNV_KOD = title;
    d.UNV_ADI = "Görev " + QString::number(title);
    d.ANA = ana;
    d.ALT = alt;
    d.HIZ_ADI = "Birim " + QString::number(ana);
    d.BAS_TAR = from;
    d.BIT_TAR = to;
    d.ASA_VEK = manner;
    d.USRNAME = "memur";
    ASSERT_EQ(t->add(d), 0) << t->driver_text().toStdString();
  }
  // Builds a new input for every call, so a change to state, such as another user unit, applies to
  // the next fill. The query comes from duty_rows(), take() fetches the records, and entry()
  // derives the display columns record by record.
  std::vector<assignments::DutyEntry> fill(const assignments::DutyFilter& f) {
    auto in = std::make_shared<assignments::QidgorInput>(t.db(), state, today);
    in->filter = f;
    std::vector<assignments::DutyEntry> out;
    for (const db::Record& r : in->take(assignments::duty_rows(*in))) out.push_back(in->entry(r));
    return out;
  }
  // Reduces rows to person and title. No two seeded duties share that pair, so it identifies one
  // duty in the filter expectations.
  static std::vector<std::pair<qint64, qint64>> keys(const std::vector<assignments::DutyEntry>& rows) {
    std::vector<std::pair<qint64, qint64>> out;
    for (const auto& e : rows) out.emplace_back(e.row.SIC_NUM, e.row.UNV_KOD);
    return out;
  }
  // Opens the screen for a person and runs the steps on it. With 0 it opens for nobody in
  // particular, which the tests use for searching and adding; with a number it lists that person's
  // duties.
  void run(qint64 sic, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    run_person_screen([&] { assignments::qidgor(ctx, sic); }, steps);
  }
  static std::vector<qint64> listed(person::PersonRegisterScreen* s) { return listed_numbers(s); }
  std::vector<schema::Pog> outbox() { return committed<schema::Pog>("ORDER BY SATNUM"); }
  // The stored texts carry the word TOKEN where the message has a token, and it is replaced here
  // by the token of the test run before comparing.
  QString golden(const char* name) {
    return golden_text(QStringLiteral("tests/fixtures/assignments/outbox/%1.txt").arg(name)).replace("TOKEN", test_token);
  }
};

using Keys = std::vector<std::pair<qint64, qint64>>;

TEST_F(Qidgor, TheFiltersAndTheUnitRule) {
  // User unit 99 is used where the unit rule should not narrow the result: those cases return
  // duties of people from units 12, 30 and 40.
  struct Case {
    const char* what;
    int user_unit;
    assignments::DutyFilter f;
    Keys expected;
  };
  // The range test is for overlap, not containment. The duty from 2022-06-01 to 2024-06-01 starts
  // before and ends after 2023 and is expected, while the one ending 2022-12-31 misses the range
  // by one day.
  assignments::DutyFilter year;
  year.in_range = true;
  year.from = QDate(2023, 1, 1);
  year.to = QDate(2023, 12, 31);
  assignments::DutyFilter active;
  active.active_only = true;
  assignments::DutyFilter vekaleten;
  vekaleten.manner = 2;
  assignments::DutyFilter fizik;
  fizik.unit_on = true;
  fizik.ana = 30;
  fizik.alt = 2;
  assignments::DutyFilter titles;
  titles.by_titles = true;
  titles.titles = {403};
  assignments::DutyFilter second_university;
  second_university.university_on = true;
  second_university.university = 2;
  assignments::DutyFilter one;
  // Naming a person lifts both other limits seen here: person 6's duties are over and belong to
  // university 2, yet both are expected.
  one.sic_num = 6;
  const Case cases[] = {
      {"unit 12 sees its cadre's duty held in 30, not 12's duty of an outsider", 12, {}, {{1, 120}}},
      {"a year overlapped from either side; ended the year before is out", 99, year, {{6, 500}}},
      {"running today", 99, active, {{1, 120}, {2, 403}, {3, 500}, {4, 500}, {5, 403}, {5, 500}}},
      {"manner", 99, vekaleten, {{6, 403}, {6, 500}}},
      {"unit with sub-unit", 99, fizik, {{3, 500}}},
      {"marked titles, of this university only", 99, titles, {{2, 403}, {5, 403}}},
      {"the university option", 99, second_university, {{6, 403}, {6, 500}}},
      {"one person, running or not", 99, one, {{6, 403}, {6, 500}}},
  };
  for (const Case& c : cases) {
    state.user_main_unit = c.user_unit;
    Keys got = keys(fill(c.f));
    // Sorted by person and then title, because the order of the query is not what this test
    // checks; the expected lists are written in that same order.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

TEST_F(Qidgor, TheDerivedColumns) {
  struct Case {
    qint64 sic, title;
    const char* gorunv;
    int style;
    const char* kol;
    const char* eimz;
    QDate eim_tar;
  };
  // Person 5 appears twice to show that KOL depends on the title as well as the person: with 403
  // the branch is "2", taken from the later membership, and with 500 it is empty. EIMZ is "X" for
  // people without a usable certificate and empty for person 5.
  const Case cases[] = {
      {1, 120, "Öğretim Görevlisi", 3, "", "X", {}},                  // ends today
      {3, 500, "Profesör Dr.", 2, "", "X", {}},                        // 103 with code 17; tomorrow; expired certificate
      {4, 500, "????", 1, "", "X", {}},                                // a leaver; in 31 days
      {5, 403, "Öğretim Görevlisi", 1, "2", "", today.addDays(1000)},  // a branch title of a member
      {5, 500, "Öğretim Görevlisi", 1, "", "", today.addDays(1000)},   // not a branch title
  };
  const auto rows = fill({});
  for (const Case& c : cases) {
    // Matching needs both person and title, since person 5 holds two duties with different
    // expected columns.
    auto it = std::find_if(rows.begin(), rows.end(),
                           [&](const auto& e) { return e.row.SIC_NUM == c.sic && e.row.UNV_KOD == c.title; });
    ASSERT_NE(it, rows.end()) << c.sic;
    EXPECT_EQ(it->GORUNV, c.gorunv) << c.sic;
    EXPECT_EQ(it->STY1, c.style) << c.sic;
    EXPECT_EQ(it->KOL, c.kol) << c.sic << "/" << c.title;
    EXPECT_EQ(it->EIMZ, c.eimz) << c.sic;
    EXPECT_EQ(it->EIM_TAR, c.eim_tar) << c.sic;
  }
  // Person 6 has a cadre but no identity row, so the duty must still be listed, with the identity
  // columns left empty. Either of this person's duties will do, as both have manner 2.
  auto six = std::find_if(rows.begin(), rows.end(), [](const auto& e) { return e.row.SIC_NUM == 6; });
  ASSERT_NE(six, rows.end());
  EXPECT_EQ(six->TC_NUM, "");
  EXPECT_EQ(six->CINS, "");
  EXPECT_EQ(six->ATA, "Vekaleten");
  // Used without a check against end() because the loop above has already asserted that 3/500 is
  // present, and it is person 3's single duty. Its unit 30/2/0 gives a faculty and a department
  // name but no third level.
  auto three = std::find_if(rows.begin(), rows.end(), [](const auto& e) { return e.row.SIC_NUM == 3; });
  EXPECT_EQ(three->ANA_ADI, "Fen Fakültesi");
  EXPECT_EQ(three->ALT_ADI, "Fizik Bölümü");
  EXPECT_EQ(three->ABD_ADI, "");
}

TEST_F(Qidgor, FillingFiveOrFiveHundredDutiesSendsTheSameStatements) {
  // entry() runs inside the counted block, so a lookup sent while deriving a row would count too,
  // not just the statements that fetch the list.
  auto count = [&] {
    auto in = std::make_shared<assignments::QidgorInput>(t.db(), state, today);
    return statements_of(t.db(), [&] {
      for (const db::Record& r : in->take(assignments::duty_rows(*in))) in->entry(r);
    });
  };
  // The first run is thrown away so that one-time preparation does not end up in the baseline.
  count();  // the connection prepares the statement once
  const qint64 few = count();
  for (int i = 0; i < 500; ++i) duty(100 + i, 500, 30, 0, today, today.addDays(i));
  EXPECT_EQ(count(), few);
}

// ---------------------------------------------------------------- messages

TEST_F(Qidgor, TheRequestTextsOfAddChangeAndDelete) {
  // The four writes form a chain: each one starts from the row the previous one left, so a failure
  // early on makes the later ones meaningless. That is why every write is asserted to return 0.
  auto in = std::make_shared<assignments::QidgorInput>(t.db(), state, today);
  const frame::RegisterDecl decl = assignments::qidgor_decl(in);
  frame::Register reg(decl, t.db(), state);
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  // A holder without an identity row.
  db::Record row = reg.new_row();
  schema::Fidgor d;
  d.SIC_NUM = 6;
  d.UNV_KOD = 403;
  d.ANA = 5;
  d.ALT = 2;
  d.ABD = 1;
  d.BAS_TAR = QDate(2024, 1, 2);
  d.BIT_TAR = QDate(2027, 1, 1);
  d.ASA_VEK = 1;
  row = d.record();
  ASSERT_EQ(reg.add(row), 0);
  // Moved to another unit.
  db::Record moved = row;
  // Only the unit changes here, from 5/2/1 to 30/0/0, and the next step changes only the end date.
  // Both have message code 8 but are compared with different texts.
  moved.set("ANA", 30);
  moved.set("ALT", 0);
  moved.set("ABD", 0);
  ASSERT_EQ(reg.change(row, moved), 0);
  // Only the end date.
  db::Record longer = moved;
  longer.set("BIT_TAR", QDate(2028, 1, 1));
  ASSERT_EQ(reg.change(moved, longer), 0);
  ASSERT_EQ(reg.remove(longer), 0);
  const auto rows = outbox();
  ASSERT_EQ(rows.size(), 4u);
  const char* files[] = {"duty_added_without_identity", "duty_moved", "duty_end_date", "duty_deleted"};
  // Add is 7, both changes are 8 and delete is 9, in the order of the writes. The growing SATNUM
  // checked below confirms that the messages keep that order.
  const int codes[] = {7, 8, 8, 9};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i].STR, golden(files[i])) << files[i] << "\n" << rows[i].STR.toStdString();
    EXPECT_EQ(rows[i].ISLEM, codes[i]);
    EXPECT_EQ(rows[i].SIC_NUM, 6);
    EXPECT_EQ(rows[i].KONTROL, "I:0@H:0@");
    if (i) EXPECT_GT(rows[i].SATNUM, rows[i - 1].SATNUM);
  }
  EXPECT_EQ(rows[0].PROG, "10-qidgor-ADD");
  EXPECT_EQ(rows[3].PROG, "10-qidgor-DEL");
}

TEST_F(Qidgor, AFailedMessageTakesTheWriteBack) {
  auto in = std::make_shared<assignments::QidgorInput>(t.db(), state, today);
  const frame::RegisterDecl decl = assignments::qidgor_decl(in);
  frame::Register reg(decl, t.db(), state);
  // Person 1's single duty, which ends today. The change below would move the end two years on, so
  // finding today afterwards proves that the change did not stick.
  const db::Record stored = committed<schema::Fidgor>("WHERE SIC_NUM = 1").at(0).record();
  schema::Fidgor fresh;
  fresh.SIC_NUM = 1;
  fresh.UNV_KOD = 500;
  fresh.BAS_TAR = today;
  fresh.BIT_TAR = today.addYears(1);
  db::Record changed = stored;
  changed.set("BIT_TAR", today.addYears(2));
  struct Case {
    const char* what;
    std::function<int()> write;
  };
  // The writes work on local copies where the register takes a modifiable record, so the second
  // round starts from the same values as the first.
  const Case writes[] = {
      {"add", [&] { db::Record r = fresh.record(); return reg.add(r); }},
      {"change", [&] { db::Record r = changed; return reg.change(stored, r); }},
      {"delete", [&] { return reg.remove(stored); }},
  };
  const size_t duties = committed<schema::Fidgor>().size();
  // The sequence's next number taken ahead (before every write), then the sequence gone.
  for (const bool ahead : {true, false}) {
    if (!ahead) drop_sequence("POGSATNUM");
    for (const Case& c : writes) {
      if (ahead) take_next_outbox_number();
      // Counted after the number has been taken, so that whatever this step leaves in the outbox
      // is part of the baseline and not mistaken for a message of the failed write.
      const size_t messages = outbox().size();
      ui::ScriptedPrompts prompts({ui::Answer::Yes});
      EXPECT_NE(c.write(), 0) << c.what << ahead;
      EXPECT_TRUE(prompts.last_text().startsWith("Hata..")) << c.what << ": " << prompts.last_text().toStdString();
      EXPECT_EQ(committed<schema::Fidgor>().size(), duties) << c.what;
      EXPECT_EQ(committed<schema::Fidgor>("WHERE SIC_NUM = 1").at(0).BIT_TAR, today) << c.what;
      EXPECT_EQ(outbox().size(), messages) << c.what;
    }
  }
}

// ---------------------------------------------------------------- the screen

TEST_F(Qidgor, OpeningForAPersonListsAllOfTheDuties) {
  // Both duties of person 6 have ended and belong to the other university, yet opening the screen
  // for that person lists them.
  run(6, [&](person::PersonRegisterScreen* s) {
    EXPECT_TRUE(s->windowTitle().startsWith("  İDARİ GÖREVLER (10 - qidgor) IEDS:")) << s->windowTitle().toStdString();
    EXPECT_EQ(listed(s), (std::vector<qint64>{6, 6}));
    expect_fits_screen(s);
  });
}

TEST_F(Qidgor, ARowNamesItsPersonAndAChangeLeavesTheUnionTextEmpty) {
  run(0, [&](person::PersonRegisterScreen* s) { EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "Bul"); });
  run(5, [&](person::PersonRegisterScreen* s) {
    ASSERT_EQ(listed(s), (std::vector<qint64>{5, 5}));
    click_row(s->list(), 0);
    EXPECT_EQ(child<QLabel>(s, "ADSOYAD")->text(), "Can Ak - 55555555550");
    // Person 5 is a union member, which the add form shows; a change does not.
    bool opened = false;
    // The handler has to be set before the button is pressed, because the dialog runs within the
    // press. The opened flag catches the case where no dialog appears and the checks inside would
    // silently be skipped.
    on_next_dialog([&](QDialog* f) {
      opened = true;
      EXPECT_FALSE(child<QLabel>(f, "ADSOY")->text().isEmpty());
      EXPECT_EQ(child<QLabel>(f, "SENDIKA")->text(), "");
      f->reject();
    });
    press(s, "BDUZELT");
    EXPECT_TRUE(opened);
  });
}

TEST_F(Qidgor, ESignatureOpensOnlyWithItsProgramRight) {
  const frame::ScreenProcedure* real = frame::find_screen("eimz");
  const frame::ScreenProcedure kept = real ? *real : frame::ScreenProcedure{};
  qint64 opened = -1;
  frame::register_screen("eimz", [&](frame::ScreenContext&, qint64 n) { opened = n; });
  const struct {
    QChar right_246;
    qint64 opened;
  } cases[] = {{'0', -1}, {'1', 5}};  // the e-signature group's open flag is "1" in both
  for (const auto& c : cases) {
    QString hak(frame::Rights::groups * 4, '1'), programs(frame::Rights::programs, '1');
    // Rights are numbered from 1 and the string from 0, so right 246 is at index 245. Every other
    // flag is "1", which leaves this one as the sole difference between the two cases.
    programs[246 - 1] = c.right_246;
    state.rights = frame::Rights::from_strings(&hak, &programs);
    // Reset for each case: -1 means that the screen was not opened, and a leftover 5 would hide a
    // button that did nothing.
    opened = -1;
    run(5, [&](person::PersonRegisterScreen* s) {
      click_row(s->list(), 0);
      press(s, "BEIMZA");
    });
    EXPECT_EQ(opened, c.opened) << "right 246 " << c.right_246.toLatin1();
  }
  if (kept) frame::register_screen("eimz", kept);
}

TEST_F(Qidgor, TheDropListsShowTheirHeadingsAndColumns) {
  run(0, [&](person::PersonRegisterScreen* s) {
    EXPECT_EQ(drop_headings(child<QComboBox>(s, "SIC_NUM")),
              (QStringList{"SICIL", "", "AD - SOYAD", "UNVAN", "KAD", "BİRİM", "GOR", "BİRİM"}));
    bool opened = false;
    on_next_dialog([&](QDialog* f) {
      opened = true;
      auto* title = child<QComboBox>(f, "UNV_KOD");
      EXPECT_EQ(drop_headings(title), (QStringList{"ÜNVAN", "KOD", "SEN"}));
      const int vice_dean = title->findData(500);
      ASSERT_GE(vice_dean, 0);
      // mid(1) skips the name column. A SEN of 1 is shown as "1", while the 0 of title 403 is
      // shown as an empty cell.
      EXPECT_EQ(drop_row(title, vice_dean).mid(1), (QStringList{"500", "1"})) << "its code and union flag";
      EXPECT_EQ(drop_row(title, title->findData(403)).mid(1), (QStringList{"403", ""}));
      f->reject();
    });
    press(s, "BEKLE");
    EXPECT_TRUE(opened);
  });
}

TEST_F(Qidgor, OutsideTheDepartmentNothingIsTypedOrEdited) {
  state.user_main_unit = 30;
  state.user_sub_unit = 0;
  run(0, [&](person::PersonRegisterScreen* s) {
    EXPECT_TRUE(s->registry_number()->read_only());
    for (const char* b : {"BEKLE", "BDUZELT", "BSIL"}) EXPECT_FALSE(child<QPushButton>(s, b)->isEnabled()) << b;
    // The list is filled first, and asserted not to be empty, so that the double click lands on a
    // real row; on an empty list no dialog would open whatever the user's rights.
    child<QRadioButton>(s, "TUMU")->setChecked(true);
    press(s, "BBUL");
    ASSERT_FALSE(listed(s).empty());
    EXPECT_FALSE(opens_a_dialog([&] { double_click_row(s->list(), 0); }));
  });
}

TEST_F(Qidgor, WithoutAMarkedTitleTheListStays) {
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    child<QRadioButton>(s, "TUMU")->setChecked(true);
    press(s, "BBUL");
    const auto before = listed(s);
    ASSERT_EQ(before.size(), 8u);
    child<QRadioButton>(s, "LISTEDEN")->setChecked(true);
    press(s, "BBUL");
    // A search by titles with nothing marked gives a message and leaves the eight rows in place
    // instead of emptying the list.
    EXPECT_EQ(prompts.last_text(), assignments::no_title_marked);
    EXPECT_EQ(listed(s), before);
    auto* titles = child<QTreeWidget>(s, "IDGORQ");
    for (int i = 0; i < titles->topLevelItemCount(); ++i)
      if (titles->topLevelItem(i)->text(1) == "403") titles->topLevelItem(i)->setCheckState(2, Qt::Checked);
    prompts.clear();
    press(s, "BBUL");
    EXPECT_EQ(prompts.texts(), QStringList{}) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(listed(s), (std::vector<qint64>{2, 5}));
  });
}

TEST_F(Qidgor, TheFormWarnsStoresAndKeepsADuplicate) {
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    on_next_dialog([&](QDialog* f) {
      expect_fits_screen(f);
      // Accepting number 0 is refused but leaves the form open, so the same dialog goes on with
      // person 5.
      type(f, "SIC_NUM", "0");
      press(f, "BKABUL");
      EXPECT_EQ(prompts.last_text(), assignments::number_refusal);
      type(f, "SIC_NUM", "5");
      auto* title = child<QComboBox>(f, "UNV_KOD");
      ASSERT_NE(title, nullptr);
      type(f, "BAS_TAR", "01.01.2024");
      prompts.clear();
      title->setCurrentIndex(title->findData(qint64(500)));
      // Setting the index from code does not make a QComboBox emit activated, which is reserved
      // for a user's choice, so the signal is sent by hand to trigger the union check.
      emit title->activated(title->currentIndex());
      EXPECT_EQ(prompts.texts(), QStringList{assignments::union_warning}) << "a member picks a union-free duty";
      EXPECT_TRUE(child<QLabel>(f, "SENDIKA")->text().contains("Eğitim Sen  Üye-No  : 77"));
      title->setCurrentIndex(title->findData(qint64(403)));
      prompts.clear();
      emit title->activated(title->currentIndex());
      EXPECT_EQ(prompts.texts(), QStringList{}) << "403 is free for members";
      press(f, "BKABUL");
      // No end date was typed. The form warns about it but stores the duty all the same and
      // closes, so this message is a notice and not a refusal.
      EXPECT_EQ(prompts.texts(), QStringList{assignments::end_before_start}) << prompts.texts().join("|").toStdString();
      EXPECT_FALSE(f->isVisible());
    });
    press(s, "BEKLE");
    // Two rows: the seeded 403 duty, which began a year ago, and the one just stored with a start
    // of 01.01.2024. The start date therefore takes part in telling duties apart.
    EXPECT_EQ(committed<schema::Fidgor>("WHERE SIC_NUM = 5 AND UNV_KOD = 403").size(), 2u);
    EXPECT_EQ(outbox().size(), 1u);
    // The same key again: the form stays with what was typed.
    prompts.clear();
    // Person, title and start date repeat the stored duty and only the end date differs, which is
    // still rejected as a duplicate. The outbox stays at one message, so the refused add leaves
    // none behind.
    on_next_dialog([&](QDialog* f) {
      type(f, "SIC_NUM", "5");
      type(f, "BAS_TAR", "01.01.2024");
      type(f, "BIT_TAR", "01.01.2025");
      auto* title = child<QComboBox>(f, "UNV_KOD");
      title->setCurrentIndex(title->findData(qint64(403)));
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      EXPECT_TRUE(prompts.last_text().startsWith("Hata..")) << prompts.last_text().toStdString();
      EXPECT_EQ(text_of(f, "BIT_TAR"), "01.01.2025");
      f->reject();
    });
    press(s, "BEKLE");
  });
  EXPECT_EQ(outbox().size(), 1u);
}

TEST_F(Qidgor, AFailedMessageKeepsTheFormAndItsInput) {
  // Without the sequence the message cannot be numbered, so the add fails although the duty itself
  // is valid. The start date 2024-01-01 is not among person 5's seeded duties, which lets the
  // final query tell a leftover row from the seed.
  drop_sequence("POGSATNUM");
  ui::ScriptedPrompts prompts;
  run(0, [&](person::PersonRegisterScreen* s) {
    on_next_dialog([&](QDialog* f) {
      type(f, "SIC_NUM", "5");
      type(f, "BAS_TAR", "01.01.2024");
      type(f, "BIT_TAR", "01.01.2025");
      auto* title = child<QComboBox>(f, "UNV_KOD");
      title->setCurrentIndex(title->findData(qint64(500)));
      press(f, "BKABUL");
      EXPECT_TRUE(f->isVisible());
      EXPECT_TRUE(prompts.last_text().startsWith("Hata..")) << prompts.last_text().toStdString();
      EXPECT_EQ(text_of(f, "BAS_TAR"), "01.01.2024");
      f->reject();
    });
    press(s, "BEKLE");
  });
  EXPECT_TRUE(committed<schema::Fidgor>("WHERE SIC_NUM = 5 AND BAS_TAR = '2024-01-01'").empty());
  EXPECT_TRUE(outbox().empty());
}

TEST_F(Qidgor, DeleteAsksAndAGoneRowShowsTheCode) {
  // The answers are used in order across both screens: No keeps person 1's row, the first Yes
  // deletes it, and the second Yes confirms the delete of person 2's row that is already gone.
  ui::ScriptedPrompts prompts({ui::Answer::No, ui::Answer::Yes, ui::Answer::Yes});
  run(1, [&](person::PersonRegisterScreen* s) {
    ASSERT_EQ(listed(s), (std::vector<qint64>{1}));
    s->list()->select_row(0);
    press(s, "BSIL");
    EXPECT_EQ(prompts.texts(), QStringList{"Silinecek Eminmisin ..!"});
    EXPECT_EQ(listed(s).size(), 1u);
    press(s, "BSIL");
    EXPECT_TRUE(listed(s).empty());
    EXPECT_EQ(outbox().size(), 1u);
  });
  run(2, [&](person::PersonRegisterScreen* s) {
    s->list()->select_row(0);
    // The row is removed behind the open screen, so the list still shows it. The delete then has
    // nothing to remove, which must appear as an error, and the row stays listed.
    ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(schema::Fidgor::def()) + " WHERE SIC_NUM = 2"), 0);
    press(s, "BSIL");
    EXPECT_TRUE(prompts.last_text().startsWith("Hata..")) << prompts.last_text().toStdString();
    EXPECT_EQ(listed(s).size(), 1u);
  });
}

// ---------------------------------------------------------------- sheets

TEST_F(Qidgor, TheListSheetCellByCell) {
  auto rows = fill({});
  // Two rows are enough to fix the layout: title in row 2, headings in row 3 and data in rows 4
  // and 5, so the borders must stop before row 6 and column 15.
  rows.resize(2);
  sheet::Workbook wb = assignments::duty_list_sheet(rows, QDate(2024, 3, 9));
  const sheet::Worksheet& s = wb.sheet();
  EXPECT_EQ(wb.caption(), "İDARİ GÖREVLER LİSTESİ");
  EXPECT_TRUE(s.page().center_vertically);
  EXPECT_EQ(s.page().orientation, sheet::Orientation::Landscape);
  ASSERT_EQ(s.merges().size(), 2u);
  const double widths[] = {5, 2, 10, 18, 10, 20, 10, 10, 7, 7, 8, 20, 2, 8};
  for (int c = 1; c <= 14; ++c) EXPECT_EQ(s.width_of(c), widths[c - 1]) << c;
  EXPECT_EQ(s.value(2, 1).text(), "İDARİ GÖREVLER LİSTESİ (09/03/2024)");
  EXPECT_EQ(s.value(3, 9).text(), "BAŞ.TAR");
  EXPECT_EQ(s.value(4, 1).number(), 1);
  // Column 10 is the end date. Person 1's duty is the one seeded to end today, so this also pins
  // which duty comes first.
  EXPECT_EQ(s.value(4, 10).text(), today.toString("dd/MM/yyyy"));
  EXPECT_EQ(s.style_at(4, 10).h_align, sheet::HAlign::Right);
  EXPECT_EQ(s.style_at(4, 4).h_align, sheet::HAlign::General);
  EXPECT_EQ(s.style_at(3, 2).h_align, sheet::HAlign::Center);
  // Borders down to the last row written and no further.
  EXPECT_NE(s.style_at(5, 14).edges[2].style, sheet::LineStyle::None);
  EXPECT_EQ(s.style_at(6, 1).edges[0].style, sheet::LineStyle::None);
  EXPECT_EQ(s.style_at(5, 15).edges[0].style, sheet::LineStyle::None);
  sheet::SaveResult saved = wb.save("qidgor", output_folder());
  ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
  // The saved file is read back to check that the cell text survives the trip through the file,
  // not just that it was set in memory.
  sheet::ReadResult back = sheet::read_first_sheet(saved.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.text(4, 4), rows[0].AD_SOY);
  expect_office_pages(saved.path, 1, "the list of two");
}

TEST_F(Qidgor, TheContactSheetAndAnEmptyList) {
  // With no rows the sheet still gets its thirteen headings in row 3, row 4 stays empty, and the
  // borders end with the headings at column 13. The saved file must still come out as one page.
  sheet::Workbook wb = assignments::duty_contact_sheet({}, QDate(2024, 3, 9));
  const sheet::Worksheet& s = wb.sheet();
  EXPECT_FALSE(s.page().center_vertically);
  const char* heads[] = {"FAKÜLTE", "BÖLÜM", "ABD", "GÖREVİ", "SICIL", "C", "TC NUM", "UNVAN", "PER_ADI", "SOY_ADI",
                         "BAŞ.TAR", "BİT.TAR", "EMAİL ADRES"};
  for (int c = 1; c <= 13; ++c) EXPECT_EQ(s.value(3, c).text(), heads[c - 1]) << c;
  EXPECT_TRUE(s.value(4, 1).is_empty());
  EXPECT_NE(s.style_at(3, 13).edges[3].style, sheet::LineStyle::None);
  EXPECT_EQ(s.style_at(3, 14).edges[0].style, sheet::LineStyle::None);
  EXPECT_TRUE(s.style_at(1, 1).bold);
  EXPECT_EQ(s.style_at(3, 1).font_size, 7);
  sheet::SaveResult saved = wb.save("qidgor-iletisim", output_folder());
  ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
  expect_office_pages(saved.path, 1, "the empty contact list");
}

}  // namespace
