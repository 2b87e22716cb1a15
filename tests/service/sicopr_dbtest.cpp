/*
 * Exercises the screen that repairs stored service periods, and the functions behind its buttons:
 * filtered listing, splitting rows by reason, numbering rows, setting date markers and deriving
 * new reason codes. The fixture builds periods with predictable numbers; the tests store them, run
 * steps in the dialog or call a function, and compare the list with the rows read back from the
 * database. Failures are provoked with a trigger on one row number, and statement counts keep the
 * bulk passes from sending one query per row. The numbers depend on how often period was called,
 * so the order of those calls matters.
 */
#include <gtest/gtest.h>

#include <map>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <set>

#include "frame/screen_registry.h"
#include "person/registry_number.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "person/screens.h"
#include "reference/screens.h"
#include "service/screens.h"
#include "service/sicopr.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Person 31 has a cadre record; 32 has none and is therefore marked with a star in the list.
// Person 100001 lies above the highest number the screen lists or converts, so the tests can check
// that its row is left alone.
class Sicopr : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    add_title(50, "Memur");
    add_person(31, "31313131310", "Can", "Öz");
    add_cadre(31, 5, 5, 50);
    add_person(32, "32323232320", "Ela", "Su");
    add_person(100001, "10000100010", "Ali", "Uzak");
    // 500 dates the start, 501 the end, 502 both; 503 neither.
    for (auto [k, bas, bit] : {std::tuple{500, 1, 0}, {501, 0, 1}, {502, 1, 1}, {503, 0, 0}, {112, 0, 0}, {309, 0, 0}})
      add_reason(k, bas, bit);
    load_lists();
  }
  // The text is built from the code, for example "Sebep 309". Codes 112 and 309 are stored because
  // the conversion derives them and the tests expect the text from this table.
  void add_reason(qint64 k, int bas, int bit) {
    schema::Hickod h;
    h.KOD = k;
    h.MANA = QStringLiteral("Sebep %1").arg(k);
    h.BAS = bas;
    h.BIT = bit;
    ASSERT_EQ(t->add(h), 0) << t->driver_text().toStdString();
  }
  // Builds a period of one year without storing it: a start of 01.01.2001 ends on 31.12.2001.
  // Every call uses up a number, whether the row is stored or not.
  schema::Sicoz period(qint64 sic, const QDate& start, qint64 seb_kod, qint64 unv_kod = 1000) {
    schema::Sicoz r;
    r.SIC_NUM = sic;
    r.BAS_TAR = start;
    r.BIT_TAR = start.addYears(1).addDays(-1);
    r.SEB_KOD = seb_kod;
    r.SEBEP = QStringLiteral("eski %1").arg(seb_kod);
    r.UNV_KOD = unv_kod;
    r.UNV_ADI = QStringLiteral("Memur");
    r.ONC_YER = QStringLiteral("Velmora Üniv.");
    // The counter goes up here and is read again for SATNUM below, so the two assignments must
    // keep this order. The first period of a test gets reason 901 and row number 1001, the second
    // 902 and 1002; tests rely on these values.
    r.XSEB_KOD = 900 + (++satnum_);  // a stored new reason
    r.XSEBEP = QStringLiteral("saklı");
    r.SATNUM = 1000 + satnum_;  // above what the sequence gives
    r.TTAR = 1;
    return r;
  }
  void store(const schema::Sicoz& r) { ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString(); }
  // Ordered by start and then by end, so a split copy, which ends one day earlier than its source,
  // comes before it.
  std::vector<schema::Sicoz> stored(qint64 sic) {
    return committed<schema::Sicoz>(QStringLiteral("WHERE SIC_NUM = %1 ORDER BY BAS_TAR, BIT_TAR").arg(sic));
  }
  // Queues the steps, then opens the screen with number 0. The exit button is pressed here after
  // the steps, so a test must not close the dialog itself.
  void run(const std::function<void(QDialog*, ui::ListBox*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(d, child<ui::ListBox>(d, "LST"));
      press(d, "BCIKIS");
    });
    service::sicopr(ctx, 0);
  }
  static QString caption(QDialog* d, const char* button) {
    auto* b = child<QPushButton>(d, QString::fromLatin1(button));
    return b ? b->text() : QString();
  }
  static void choose(QDialog* d, qint64 sic) { child<person::RegistryNumberCombo>(d, "SIC_NUM")->set_value(sic); }
  // An empty cell converts to 0, so a 0 in the result means either a blank or a stored zero.
  static std::vector<qint64> column_of(ui::ListBox* l, int column) {
    std::vector<qint64> out;
    for (int i = 0; i < l->list()->size(); ++i) out.push_back(l->list()->row(i).value(column).toLongLong());
    return out;
  }
  // Makes writes of the rows numbered `satnum` fail.
  void refuse_writes_of(qint64 satnum, const char* event) {
    // The event is pasted into the statement as text and the condition reads NEW, so it has to be
    // INSERT or UPDATE; a deleted row has no NEW. Writes of rows with other numbers pass.
    const QString e = QString::fromLatin1(event);
    if (t.postgres()) {
      // PostgreSQL needs the function to exist before the trigger can name it, while SQLite takes
      // the raising statement inside the trigger itself.
      ASSERT_EQ(t->exec("CREATE FUNCTION personel.refuse() RETURNS trigger LANGUAGE plpgsql AS "
                        "$$ BEGIN RAISE EXCEPTION 'refused'; END $$"),
                0);
      ASSERT_EQ(t->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON personel.sicoz FOR EACH ROW WHEN "
                                       "(NEW.SATNUM = %2) EXECUTE FUNCTION personel.refuse()")
                            .arg(e)
                            .arg(satnum)),
                0)
          << t->driver_text().toStdString();
    } else {
      ASSERT_EQ(t->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON sicoz WHEN NEW.SATNUM = %2 BEGIN "
                                       "SELECT RAISE(ABORT, 'refused'); END")
                            .arg(e)
                            .arg(satnum)),
                0)
          << t->driver_text().toStdString();
    }
  }
  // GoogleTest makes a new fixture object for each test, so the numbering starts again from 1001
  // every time.
  qint64 satnum_ = 0;
};

// Columns of the list.
constexpr int islem_col = 0, mark_col = 1, sic_col = 2, seb_col = 9, xseb_col = 11, ttar_col = 25;

// Of the eight periods of person 31, four go by their reason, two with reason 6 go by their title
// code, and 5 and 8 remain. The rows of 32 and 100001 show that the list is cut by person and by
// the upper limit.
TEST_F(Sicopr, BulListsThePersonWithTheFiltersOn) {
  store(period(31, QDate(2001, 1, 1), 5));
  store(period(31, QDate(2002, 1, 1), 7777));
  store(period(31, QDate(2003, 1, 1), 6, 22522));
  store(period(31, QDate(2004, 1, 1), 9999));
  store(period(31, QDate(2005, 1, 1), 7766));
  store(period(31, QDate(2006, 1, 1), 6, 22533));
  store(period(31, QDate(2007, 1, 1), 7755));
  store(period(31, QDate(2008, 1, 1), 8));
  store(period(32, QDate(2001, 1, 1), 5));
  store(period(100001, QDate(2001, 1, 1), 5));
  ui::ScriptedPrompts prompts;
  run([&](QDialog* d, ui::ListBox* l) {
    choose(d, 32);
    press(d, "BBUL");
    ASSERT_EQ(l->list()->size(), 1);
    EXPECT_EQ(l->list()->row(0).value(mark_col).toString(), "*");  // no active cadre record
    // Zero counts as no choice and leaves the list of person 32 standing, while a number above the
    // limit, tried next, empties it although a row is stored.
    choose(d, 0);
    press(d, "BBUL");
    EXPECT_EQ(l->list()->size(), 1) << "Bul without a number leaves the list";
    choose(d, 100001);
    press(d, "BBUL");
    EXPECT_EQ(l->list()->size(), 0);
    choose(d, 31);
    press(d, "BBUL");
    EXPECT_EQ(column_of(l, seb_col), (std::vector<qint64>{5, 8}));
    EXPECT_EQ(column_of(l, xseb_col), (std::vector<qint64>{0, 0})) << "the new reason is listed empty";
    EXPECT_EQ(l->list()->row(0).value(mark_col).toString(), "");
    EXPECT_EQ(caption(d, "BBUL"), "2");
    EXPECT_EQ(l->current_row(), 1);
    EXPECT_EQ(text_of(d, "ADSOY"), "Can Öz");
    // With the three boxes off the same button lists all eight rows, which shows that the earlier
    // gaps came from the filters and not from the query for the person.
    for (const char* box : {"CSSK", "CASKER", "C9999"}) child<QCheckBox>(d, box)->setChecked(false);
    press(d, "BBUL");
    EXPECT_EQ(l->list()->size(), 8);
    press(d, "BSATIRKAYDIRMA");  // as stored: the stored reasons, 9999 too
    EXPECT_EQ(l->list()->size(), 8);
    EXPECT_EQ(l->list()->row(0).value(xseb_col).toLongLong(), 901);
    screenshot(d, "sicopr.png");
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
}

TEST_F(Sicopr, SplitThenKaydetAddsTheNumberedCopies) {
  store(period(31, QDate(2001, 1, 1), 503));
  store(period(32, QDate(2002, 1, 1), 503));
  store(period(31, QDate(2003, 1, 1), 5));
  ui::ScriptedPrompts prompts;
  run([&](QDialog* d, ui::ListBox* l) {
    // Either value being zero refuses the search. The second pass leaves 503 in the code field, so
    // the successful search below needs just the other field filled in.
    for (auto [code, islem] : {std::pair{"0", "4"}, {"503", "0"}}) {
      type(d, "SKOD", code);
      type(d, "SISLEM", islem);
      press(d, "BKODBUL");
      EXPECT_EQ(prompts.last_text(), "İşlem ve kod sıfırdan farklı olacak...");
      EXPECT_EQ(l->list()->size(), 0);
    }
    type(d, "SISLEM", "4");
    press(d, "BKODBUL");
    ASSERT_EQ(l->list()->size(), 4);
    // Each source is followed at once by its copy, which carries the typed value 4; the row with
    // reason 5 is not picked up.
    EXPECT_EQ(column_of(l, islem_col), (std::vector<qint64>{0, 4, 0, 4}));
    EXPECT_EQ(column_of(l, sic_col), (std::vector<qint64>{31, 31, 32, 32}));
    EXPECT_EQ(text_of(d, "SSAYI"), "4");
    press(d, "BKAYDET");
    // Four rows are in the list but the counter falls to 2, because the sources are already stored
    // and just the copies are added.
    EXPECT_EQ(text_of(d, "SSAYI"), "2");
  });
  EXPECT_EQ(prompts.texts().size(), 2) << prompts.texts().join("|").toStdString();
  const auto rows = stored(31);
  ASSERT_EQ(rows.size(), 3u);
  // The copy ends one day before its source; the source is untouched.
  const schema::Sicoz& copy = rows[0];
  const schema::Sicoz& source = rows[1];
  EXPECT_EQ(copy.BIT_TAR, source.BIT_TAR.addDays(-1));
  EXPECT_EQ(copy.ISLEM, 4);
  EXPECT_EQ(source.ISLEM, 0);
  EXPECT_EQ(copy.XSEB_KOD, source.XSEB_KOD);
  EXPECT_EQ(copy.PROG, "sicopr-ADD");
  EXPECT_EQ(copy.USRNAME, "memur");
  EXPECT_EQ(copy.KAY_TAR, QDate::currentDate());
  EXPECT_EQ(copy.UPD, 0);
  std::set<qint64> numbers;
  for (qint64 s : {31, 32})
    for (const auto& r : stored(s)) numbers.insert(r.SATNUM);
  // Three stored rows and two copies give five different numbers, none of them 0: a copy draws its
  // own number and does not keep that of its source.
  EXPECT_EQ(numbers.size(), 5u);
  EXPECT_EQ(numbers.count(0), 0u);
}

TEST_F(Sicopr, KaydetReportsAFailingRowAndWritesTheOthers) {
  for (int i = 0; i < 3; ++i) store(period(31, QDate(2001 + i, 1, 1), 503));
  // The second copy takes the key of its stored source.
  auto rows = service::split_rows_of_reason(t.db(), 503, 4);
  // Sources stand at the even positions and copies at the odd ones, so position 3 is the copy of
  // the second period.
  ASSERT_EQ(rows.size(), 6u);
  rows[3].BIT_TAR = rows[2].BIT_TAR;  // its key is the stored row's: refused
  ui::ScriptedPrompts prompts;
  // The result still counts the refused copy: three were tried, two were written, and with the
  // three sources the person ends up with five rows.
  EXPECT_EQ(service::save_split_rows(t.db(), state, rows), 3);
  EXPECT_EQ(prompts.texts(), QStringList{"31 hata var..40"});
  EXPECT_EQ(stored(31).size(), 5u);
}

TEST_F(Sicopr, KeyDoldurNumbersEveryRowWithoutANumber) {
  // Older databases hold rows without numbers: the key on the number is not there yet.
  ASSERT_EQ(t->exec(t.postgres() ? "DROP INDEX personel.sicoz_sicoz_kk" : "DROP INDEX sicoz_sicoz_kk"), 0)
      << t->driver_text().toStdString();
  // Two persons take turns, so the starts of one person lie 80 days apart. The rows share the
  // number 0, which the unique index dropped above would not allow.
  for (int i = 0; i < 250; ++i) {
    schema::Sicoz r = period(31 + i % 2, QDate(1980, 1, 1).addDays(i * 40), 5);
    r.SATNUM = 0;
    store(r);
  }
  store(period(31, QDate(2030, 1, 1), 5));  // numbered already
  ui::ScriptedPrompts prompts;
  run([&](QDialog* d, ui::ListBox*) {
    press(d, "BKEYDOLDUR");
    // The row numbered beforehand is not counted. Afterwards the 251 rows have 251 different
    // numbers, so none of the drawn numbers met the existing one.
    EXPECT_EQ(caption(d, "BKEYDOLDUR"), "250");
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
  std::set<qint64> numbers;
  for (qint64 s : {31, 32})
    for (const auto& r : stored(s)) numbers.insert(r.SATNUM);
  EXPECT_EQ(numbers.size(), 251u);
  EXPECT_EQ(numbers.count(0), 0u);
}

TEST_F(Sicopr, KeyDoldurStopsAtAFailedDraw) {
  schema::Sicoz r = period(31, QDate(2001, 1, 1), 5);
  r.SATNUM = 0;
  store(r);
  // Without the sequence no number can be drawn. The pass has to report it, return 0 and leave the
  // row at 0 instead of storing a made-up number.
  drop_sequence("SICSATNUM");
  ui::ScriptedPrompts prompts;
  EXPECT_EQ(service::fill_missing_row_numbers(t.db()), 0);
  EXPECT_FALSE(prompts.texts().isEmpty());
  EXPECT_EQ(stored(31).at(0).SATNUM, 0);
}

TEST_F(Sicopr, TtarComesFromTheReasonsFlags) {
  // Marker 1 means the start and 2 the end. A reason with both flags gives 2, so the end wins; a
  // reason with neither flag, or one that is not stored such as 4711, keeps whatever marker the
  // row had.
  struct Case {
    qint64 seb_kod, stored_ttar, ttar;
  } cases[] = {{500, 0, 1}, {501, 1, 2}, {502, 1, 2}, {503, 2, 2}, {503, 0, 0}, {4711, 1, 1}};
  // Each case gets a later year, so the rows come back in the order of the table and can be
  // compared by index.
  int year = 2000;
  for (const Case& c : cases) {
    schema::Sicoz r = period(31, QDate(++year, 1, 1), c.seb_kod);
    r.TTAR = c.stored_ttar;
    store(r);
  }
  store(period(32, QDate(2001, 1, 1), 501));
  ui::ScriptedPrompts prompts;
  run([&](QDialog* d, ui::ListBox*) {
    choose(d, 31);
    press(d, "BTTAR");
    // The caption counts the rows gone through and not the changed ones: the three rows whose
    // marker was right or had to stay are part of the 6.
    EXPECT_EQ(caption(d, "BTTAR"), "6");
  });
  const auto rows = stored(31);
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].TTAR, cases[i].ttar) << cases[i].seb_kod;
  EXPECT_EQ(stored(32).at(0).TTAR, 1) << "only the chosen person";
  frame::Lookups lookups(t.db());
  auto reasons = [&](qint64 k) { return lookups.load_service_reason_code(double(k)); };
  EXPECT_EQ(service::fill_date_markers(t.db(), reasons, 0), 7);
  EXPECT_EQ(stored(32).at(0).TTAR, 2) << "0: every row";
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
}

TEST_F(Sicopr, TtarReportsAFailingRowAndWritesTheOthers) {
  for (int i = 0; i < 4; ++i) {
    schema::Sicoz r = period(31, QDate(2001 + i, 1, 1), 501);
    r.TTAR = 0;
    store(r);
  }
  // The trigger is set after the four rows are stored and hits the second of them, numbered 1002.
  // One report and the markers 2, 0, 2, 2 show that the failure did not undo or stop the other
  // rows.
  refuse_writes_of(1002, "UPDATE");
  frame::Lookups lookups(t.db());
  auto reasons = [&](qint64 k) { return lookups.load_service_reason_code(double(k)); };
  ui::ScriptedPrompts prompts;
  service::fill_date_markers(t.db(), reasons, 31);
  ASSERT_EQ(prompts.texts().size(), 1);
  EXPECT_TRUE(prompts.texts()[0].startsWith("31 ...noda hata..")) << prompts.texts()[0].toStdString();
  const auto rows = stored(31);
  std::vector<qint64> ttar;
  for (const auto& r : rows) ttar.push_back(r.TTAR);
  EXPECT_EQ(ttar, (std::vector<qint64>{2, 0, 2, 2}));
}

TEST_F(Sicopr, TtarSendsTheSameStatementsForAnyNumberOfRowsAndMarksARowWithoutAValue) {
  frame::Lookups lookups(t.db());
  auto reasons = [&](qint64 k) { return lookups.load_service_reason_code(double(k)); };
  qint64 first_sent = -1;
  // The second size is about nine times the first. If the number of statements grew with the rows,
  // the comparison with the first run would fail.
  for (const int rows : {30, 275}) {
    ASSERT_EQ(t->exec("DELETE FROM sicoz"), 0) << t->driver_text().toStdString();
    // Every eleventh row already right, the first of them with no marker at all.
    int to_write = 1;
    qint64 unmarked = 0;
    for (int i = 0; i < rows; ++i) {
      schema::Sicoz r = period(31 + i % 2, QDate(1980, 1, 1).addDays(i * 40), i % 3 ? 501 : 500);
      // Rows at positions 0, 11, 22 and so on already have the marker their reason gives. With 30
      // rows that makes three, so 27 are counted here and the starting 1 brings the total to 28.
      r.TTAR = i % 11 == 0 ? (i % 3 ? 2 : 1) : 0;
      to_write += i % 11 == 0 ? 0 : 1;
      if (i == 0) unmarked = r.SATNUM;
      store(r);
    }
    // The first row was counted as right but loses its marker here, which is why the count started
    // at 1. A comparison in SQL that treats NULL as equal would leave it unmarked.
    ASSERT_EQ(t->exec(QStringLiteral("UPDATE sicoz SET TTAR = NULL WHERE SATNUM = %1").arg(unmarked)), 0)
        << t->driver_text().toStdString();
    ui::ScriptedPrompts prompts;
    int written = 0;
    const qint64 sent = statements_of(t.db(), [&] {
      // The return value counts every row gone through, whereas the callback runs once for each
      // row that is written.
      EXPECT_EQ(service::fill_date_markers(t.db(), reasons, 0, [&](int) { ++written; }), rows);
    });
    // The read, each reason once (remembered by the second size) and one write per marker.
    EXPECT_LE(sent, t.postgres() ? 10 : 5) << rows;
    if (first_sent < 0) first_sent = sent;
    EXPECT_LE(sent, first_sent) << rows;
    EXPECT_EQ(written, to_write) << rows;
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
    for (qint64 s : {31, 32})
      for (const auto& r : stored(s)) EXPECT_EQ(r.TTAR, r.SEB_KOD == 500 ? 1 : 2) << r.SATNUM;
  }
}

TEST_F(Sicopr, AciktanListsTheOpenAppointmentsOfTheLaw2547Titles) {
  // The rows share reason 9999, so the title code and the reason text alone decide what is listed.
  auto open = [&](qint64 sic, const QDate& start, qint64 title, const char* text) {
    schema::Sicoz r = period(sic, start, 9999, title);
    r.SEBEP = QString::fromUtf8(text);
    store(r);
  };
  open(31, QDate(2001, 1, 1), 1550, "Açıktan atama");
  // Starts with a small letter to check that the search for the word does not depend on its case.
  open(31, QDate(2005, 1, 1), 1575, "açıktan");
  open(32, QDate(2006, 1, 1), 1000, "Açıktan atama");  // not a law-2547 title
  open(32, QDate(2007, 1, 1), 1550, "Naklen");
  ui::ScriptedPrompts prompts;
  run([&](QDialog* d, ui::ListBox* l) {
    press(d, "BACIKTAN");
    EXPECT_EQ(l->list()->size(), 2);
    EXPECT_EQ(caption(d, "BACIKTAN"), "Açıktan 2");
    // The date sets the earliest start: the period of 2001 falls out and that of 2005 stays.
    type(d, "TTAR", "01.01.2003");
    press(d, "BACIKTAN");
    ASSERT_EQ(l->list()->size(), 1);
    EXPECT_EQ(l->list()->row(0).value(7).toDate(), QDate(2005, 1, 1));
  });
}

TEST_F(Sicopr, SatirKoyDerivesInTheListOnly) {
  store(period(31, QDate(2001, 1, 1), 7000));
  store(period(31, QDate(2002, 1, 1), 5));
  store(period(31, QDate(2003, 1, 1), 6));
  store(period(31, QDate(2004, 1, 1), 10000));
  ui::ScriptedPrompts prompts;
  run([&](QDialog* d, ui::ListBox* l) {
    choose(d, 31);
    press(d, "BBUL");
    press(d, "BSATIRKOY");
    // The first pass fills the last two rows, reasons 6 and 10000, and leaves 7000 and 5 alone.
    // The second button does the reverse, turning 7000 into 142 and 5 into 309.
    EXPECT_EQ(column_of(l, xseb_col), (std::vector<qint64>{0, 0, 5, 1}));
    EXPECT_EQ(column_of(l, islem_col), (std::vector<qint64>{0, 0, 0, 10}));
    EXPECT_EQ(caption(d, "BBUL"), "3") << "the last row the pass set";
    // Listing again clears what the first pass derived, so the second button starts from blank
    // reasons.
    press(d, "BBUL");
    press(d, "BSATIRKOY2");
    EXPECT_EQ(column_of(l, xseb_col), (std::vector<qint64>{142, 309, 0, 0}));
  });
  for (const auto& r : stored(31)) EXPECT_GT(r.XSEB_KOD, 900) << "nothing is written";
}

TEST_F(Sicopr, ButtonsOpenTheScreensForTheRightPerson) {
  store(period(32, QDate(2001, 1, 1), 5));
  std::vector<std::pair<QString, qint64>> opened;
  for (const char* p : {"egitek", "qpr", "asker", "sicoz", "unvan", "hickod"})
    frame::register_screen(p, [&opened, p](frame::ScreenContext&, qint64 n) { opened.emplace_back(p, n); });
  set_rights(7, "0111");  // no education screen
  run([&](QDialog* d, ui::ListBox* l) {
    choose(d, 32);
    press(d, "BBUL");
    click_row(l, 0);
    for (const char* b : {"BEGITIM", "BKADRO", "BASKERLIK", "BSICOZ", "BUNVAN", "BSEBEPKOD"}) press(d, b);
  });
  // The title and reason screens are not about a person and are opened with 0. The education
  // screen is missing because its right was taken away above.
  EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{
                        {"qpr", 32}, {"asker", 32}, {"sicoz", 32}, {"unvan", 0}, {"hickod", 0}}));
  opened.clear();
  set_rights(0, {});
  run([&](QDialog* d, ui::ListBox*) {
    // This button needs a selected row, whereas the education button below needs just a chosen
    // number.
    press(d, "BASKERLIK");  // no row: nothing
    press(d, "BEGITIM");    // no number: nothing
    choose(d, 32);
    press(d, "BEGITIM");
  });
  EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"egitek", 32}}));
  person::register_screens();
  reference::register_screens();
  service::register_screens();
}

// Person 31 gets six old reasons with row numbers 1001 to 1006 and stored new reasons 901 to 906;
// person 32 follows with 907 and person 100001 with 908. A value above 900 after a conversion
// therefore means the row was not rewritten.
class SicoprConversion : public Sicopr {
 protected:
  void SetUp() override {
    Sicopr::SetUp();
    const qint64 old[] = {7000, 5, 7109, 7777, 6, 1234};
    for (int i = 0; i < 6; ++i) store(period(31, QDate(1990 + i, 1, 1), old[i]));
    store(period(32, QDate(1990, 1, 1), 8481, 1575));
    store(period(100001, QDate(1990, 1, 1), 5));
  }
  static std::vector<std::pair<qint64, QString>> reasons_of(const std::vector<schema::Sicoz>& rows) {
    std::vector<std::pair<qint64, QString>> out;
    for (const auto& r : rows) out.emplace_back(r.XSEB_KOD, r.XSEBEP);
    return out;
  }
};

TEST_F(SicoprConversion, StoresWhatThePassesDeriveAndKeepsTheRest) {
  ui::ScriptedPrompts prompts;
  run([&](QDialog* d, ui::ListBox* l) {
    press(d, "BOPERASYON");
    EXPECT_EQ(caption(d, "BOPERASYON"), "Kimlik bilgisinden yararlan, sicil özeti operasyon yap **32");
    EXPECT_EQ(text_of(d, "KX"), "2");
    // The list shows the person handled last, here 32 with its one row, while the counter beside
    // it says that two persons were gone through.
    ASSERT_EQ(l->list()->size(), 1);
    EXPECT_EQ(l->list()->row(0).value(xseb_col).toLongLong(), 481);
  });
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
  using R = std::vector<std::pair<qint64, QString>>;
  EXPECT_EQ(reasons_of(stored(31)), (R{{142, "SÖZLEŞMELİ OLARAK ATANMA (5434 TABİ)"},
                                       {309, "Sebep 309"},
                                       {112, "Sebep 112"},
                                       {904, "saklı"},  // hidden by the filter: untouched
                                       {88, "???"},
                                       {906, "saklı"}}));  // no pass fills it: kept
  EXPECT_EQ(reasons_of(stored(32)),
            (R{{481, "AÇIKTAN ATANMA (5434 S.K. EK 18. MAD. GEREĞİ HİZMET DEĞERLENDİRİLDİ)"}}));
  EXPECT_EQ(reasons_of(stored(100001)), (R{{908, "saklı"}})) << "numbers above 99999 are never converted";
}

TEST_F(SicoprConversion, AFailingRowIsReportedAndTheOthersWritten) {
  refuse_writes_of(1003, "UPDATE");
  ui::ScriptedPrompts prompts;
  frame::Lookups lookups(t.db());
  auto reasons = [&](qint64 k) { return lookups.load_service_reason_code(double(k)); };
  // The result counts persons and not rows, so it is 2 even though one row of person 31 was
  // refused.
  EXPECT_EQ(service::convert_all_reasons(t.db(), {}, reasons), 2);
  EXPECT_EQ(prompts.texts(), QStringList{"31 sicil numarasında put hatası oldu.."});
  const auto rows = stored(31);
  // The refused row, third in order, keeps its stored reason, while the rows before and after it
  // and the next person are converted.
  EXPECT_EQ(rows[2].XSEB_KOD, 903);
  EXPECT_EQ(rows[0].XSEB_KOD, 142);
  EXPECT_EQ(rows[4].XSEB_KOD, 88);
  EXPECT_EQ(stored(32).at(0).XSEB_KOD, 481);
}

TEST_F(SicoprConversion, ARowGoneSinceTheListingIsReported) {
  frame::Lookups lookups(t.db());
  auto reasons = [&](qint64 k) { return lookups.load_service_reason_code(double(k)); };
  // The rows are read and derived in memory first and deleted behind their back, so the store step
  // has to notice that its target is gone. The message names the person and both dates of the
  // period.
  auto rows = service::sicopr_person_rows(t.db(), 32, {});
  service::derive_new_reasons(rows, reasons);
  ASSERT_EQ(t->exec("DELETE FROM sicoz WHERE SIC_NUM = 32"), 0);
  ui::ScriptedPrompts prompts;
  EXPECT_EQ(service::store_derived_reasons(t.db(), rows), 0);
  EXPECT_EQ(prompts.texts(), QStringList{"32 get hatası..01/01/1990 -- 31/12/1990"});
}

TEST_F(SicoprConversion, ReadsTheRowsOfManyPersonsInTwoStatements) {
  // These persons are numbered 200 to 239. The conversion below starts at 200, which keeps 31 and
  // 32 out and makes the result exactly 40.
  for (int i = 0; i < 40; ++i) add_person(200 + i, QString::number(20000000000LL + i), "Yeni", "Kişi");
  frame::Lookups lookups(t.db());
  auto reasons = [&](qint64 k) { return lookups.load_service_reason_code(double(k)); };
  // Persons without rows write nothing: what is left is the reading.
  EXPECT_TRUE(sends_at_most(t.db(), 2, 4, [&] { EXPECT_EQ(service::convert_all_reasons(t.db(), {}, reasons, {}, 200), 40); }));
  // Five of the six rows, because the filters in force by default hide the one with reason 7777.
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { EXPECT_EQ(service::sicopr_person_rows(t.db(), 31, {}).size(), 5u); }));
}

TEST_F(SicoprConversion, WritesTheRowsOfManyPersonsInOneStatement) {
  const qint64 old[] = {7000, 5, 7109};
  for (int i = 0; i < 40; ++i) {
    add_person(200 + i, QString::number(20000000000LL + i), "Yeni", "Kişi");
    for (int y = 0; y < 3; ++y) store(period(200 + i, QDate(1990 + y, 1, 1), old[y]));
  }
  // The reasons from the login's lists, as the screen has them.
  frame::Lookups lookups(t.db(), state.code_lists.get());
  auto reasons = [&](qint64 k) { return lookups.load_service_reason_code(double(k)); };
  // Filled by the callback with the rows as derived, to be compared afterwards with what reached
  // the database.
  std::map<qint64, std::vector<schema::Sicoz>> derived;
  ui::ScriptedPrompts prompts;
  // The two reads, a reason the lists lack, one statement for every person's rows.
  EXPECT_TRUE(sends_at_most(t.db(), 4, 8, [&] {
    EXPECT_EQ(service::convert_all_reasons(
                  t.db(), {}, reasons, [&](qint64 sic, const std::vector<schema::Sicoz>& rows) { derived[sic] = rows; },
                  200),
              40);
  }));
  EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
  int written = 0;
  for (const auto& [sic, rows] : derived) {
    const auto now = stored(sic);
    // The old reasons used here are not among the filtered ones, so both sides hold all three rows
    // of a person, and in date order they can be compared by index.
    ASSERT_EQ(now.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      // A zero means that no pass filled the row; its stored reason is kept, so there is nothing
      // to compare.
      if (rows[i].XSEB_KOD == 0) continue;
      ++written;
      EXPECT_EQ(now[i].XSEB_KOD, rows[i].XSEB_KOD) << sic;
      // The stored text is cut to 110 characters, so the derived one is cut the same way before
      // the comparison.
      EXPECT_EQ(now[i].XSEBEP, rows[i].XSEBEP.left(110)) << sic;
    }
  }
  EXPECT_GE(written, 40) << "the passes fill rows of every person";
}

}  // namespace
