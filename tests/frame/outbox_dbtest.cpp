/*
 * Tests the outbox against a real database: writing request rows, storing them together with a
 * change, searching them, retiring and resending them in the browser, and renumbering them all.
 * The fixture provides a private settings file with a made-up token, a login and person 4711, and
 * the tests put rows in either through the real writer or directly with add_row(). Row numbers
 * come from the POGSATNUM sequence, which several tests use up or break on purpose. For screen
 * tests the dialog callback has to be set before exec(), because it does the typing and must also
 * close the dialog.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <tuple>

#include "frame/outbox.h"
#include "frame/pog_screen.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "tests/support/rights.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Method 0 and an empty user leave those filters off: the plain search for 4711 below returns rows
// of several methods and users.
frame::OutboxSearch by_sic(qint64 sic, int method = 0, const QString& user = {}) {
  frame::OutboxSearch s;
  s.kind = frame::OutboxSearchKind::by_sic_num;
  s.sic_num = sic;
  s.method = method;
  s.user = user;
  return s;
}
frame::OutboxSearch by_tc(const QString& tc) {
  frame::OutboxSearch s;
  s.kind = frame::OutboxSearchKind::by_tc_num;
  s.tc_num = tc;
  return s;
}
// Both end days belong to the range, and the user may be just a part of the name.
frame::OutboxSearch by_date(QDate from, QDate to, const QString& user = {}) {
  frame::OutboxSearch s;
  s.kind = frame::OutboxSearchKind::by_date;
  s.from = from;
  s.to = to;
  s.user = user;
  return s;
}

// The token contains '@', the same character that separates the payload fields, so it has to be
// handled as one piece and not be found by splitting.
const QString token = "QUJDRA==@RUZHSA==@SUpLTA==@TU5PUFFSU1RVVg==XYZ";  // 47 characters, made up

// The token lives in the installation's settings; each test gets a settings file of its own.
class OutboxTest : public ::testing::Test {
 protected:
  // The variable is redirected before the token is stored; the other way round the token would be
  // written to the settings in use outside the test.
  void SetUp() override {
    previous_ = qgetenv("PERSONEL_SETTINGS");
    qputenv("PERSONEL_SETTINGS", (settings_dir_.path() + "/settings.ini").toUtf8());
    ASSERT_TRUE(sys::set_setting(sys::key::outbox_token, token));
    state.UAD = "memur";
    state.rights = testing_support::all_rights();
    // The only person in the table at the start. The writer takes the identity number from here
    // and the search takes the name, while numbers such as 999 and 5000 stand for people without a
    // record.
    schema::Pnk p;
    p.SIC_NUM = 4711;
    p.TC_NUM = "12345678901";
    p.PER_ADI = "Şükrü";
    p.SOY_ADI = "Öztürk";
    ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
  }
  void TearDown() override {
    // A null value means that the variable was not set at all, so it is removed again and not left
    // behind as an empty one.
    if (previous_.isNull()) {
      qunsetenv("PERSONEL_SETTINGS");
    } else {
      qputenv("PERSONEL_SETTINGS", previous_);
    }
  }
  // Ordered by row number, so results can be compared by index with the order in which they were
  // written.
  std::vector<schema::Pog> outbox() { return t->rows<schema::Pog>("ORDER BY SATNUM"); }
  // Stores a row with a number of the caller's choice, past the writer and its sequence. That
  // makes it possible to set up number 0, gaps and collisions.
  void add_row(qint64 satnum, qint64 sic, const QString& tc, QDate day, const QString& time, int islem,
               const QString& user, const QString& str = {}) {
    schema::Pog r;
    r.SATNUM = satnum;
    r.SIC_NUM = sic;
    r.TC_NUM = tc;
    r.TARIH = day;
    r.ZAMAN = time;
    r.ISLEM = islem;
    r.USRNAME = user;
    r.KONTROL = frame::outbox::waiting;
    // The default text begins with the token, as a written one does.
    r.STR = str.isEmpty() ? token + "$x$" + QString::number(islem) : str;
    ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString();
  }

  // Each test gets its own fixture object, so the directory and the database are not shared
  // between tests.
  QTemporaryDir settings_dir_;
  QByteArray previous_;
  TestDb t;
  frame::LoginState state;
};

TEST_F(OutboxTest, EachWriterLeavesItsRequestTextAndCodes) {
  // Payload fields are joined with '@', framed by '$' and followed by the writer's code. Empty
  // fields keep their '@', so positions do not shift, and trailing blanks are dropped: "Şükrü  "
  // becomes "Şükrü". The third writer has an additional '@' straight after the token.
  struct Case {
    frame::OutboxWriter writer;
    QStringList payload;
    QString text;  // after the token
    // Not simply the code again: codes 21 and 31 are repeated here, whereas codes 1 and 7 give 0.
    int drm;
  } cases[] = {
      {frame::outbox::asker_add,
       {"12345678901", "", "3", "01/02/2003", "", "180", "", "", "", "12--A 45", "", "Ankara", "", "", ""},
       "$12345678901@@3@01/02/2003@@180@@@@12--A 45@@Ankara@@@$21", 21},
      {frame::outbox::pnk_add, {"12345678901", "KisiID", "Şükrü  "}, "$12345678901@KisiID@Şükrü$1", 0},
      {frame::outbox::qidgor_add, {"12345678901", "01/09/2024", "", "GorevPozisyonu"},
       "@$12345678901@01/09/2024@@GorevPozisyonu@$7", 0},
      {frame::outbox::hitmah_change, {"12345678901"}, "$12345678901$31", 31},
  };
  ui::ScriptedPrompts prompts;
  // Read before writing. If midnight passes in between, the rows carry the following day, which
  // the date check below allows for.
  const QDate today = QDate::currentDate();
  for (const auto& c : cases) ASSERT_EQ(frame::append_outbox_row(t.db(), state, 4711, c.writer, c.payload), 0);
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join("|").toStdString();

  const auto rows = outbox();
  // Fatal because each row is compared with the case at the same index.
  ASSERT_EQ(rows.size(), std::size(cases));
  static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    const auto& c = cases[i];
    EXPECT_EQ(r.STR, token + c.text) << c.writer.prog;
    EXPECT_EQ(r.ISLEM, c.writer.code) << c.writer.prog;
    EXPECT_EQ(r.DRM, c.drm) << c.writer.prog;
    EXPECT_EQ(r.PROG, QString(c.writer.prog));
    EXPECT_EQ(r.KONTROL, "I:0@H:0@");
    EXPECT_EQ(r.TC_NUM, "12345678901");
    EXPECT_EQ(r.SIC_NUM, 4711);
    EXPECT_EQ(r.USRNAME, "memur");
    EXPECT_TRUE(r.ACIKLAMA.isEmpty());
    EXPECT_TRUE(r.TARIH == today || r.TARIH == today.addDays(1));
    EXPECT_TRUE(time.match(r.ZAMAN).hasMatch()) << r.ZAMAN.toStdString();
    if (i > 0) {
      // Growing numbers are also what makes the order of outbox() equal to the order of writing.
      EXPECT_GT(r.SATNUM, rows[i - 1].SATNUM);
    }
  }
  EXPECT_GT(rows.front().SATNUM, 0);
}

TEST_F(OutboxTest, ALongTextIsCutAndAPersonWithoutIdentityHasNoNumber) {
  // The token, the '$' and 2000 characters come to more than the limit, so the cut at 1300 falls
  // inside the payload and the closing '$' with the code is lost.
  const QString text = frame::outbox_request_text(token, {QString(2000, 'x')}, frame::outbox::egitek_add);
  EXPECT_EQ(text.size(), 1300);
  EXPECT_EQ(text, (token + "$" + QString(2000, 'x')).left(1300));

  ui::ScriptedPrompts prompts;
  // Nobody has number 999. The row is still written without an error and merely lacks an identity
  // number.
  ASSERT_EQ(frame::append_outbox_row(t.db(), state, 999, frame::outbox::egitek_add, {QString(2000, 'x')}), 0);
  const auto rows = outbox();
  ASSERT_EQ(rows.size(), 1u);
  // The stored text is limited a second time by the column. Reading the length from the schema
  // keeps the test right if the column is resized.
  const int capacity = schema::Pog::def().column("STR")->length;
  EXPECT_EQ(rows[0].STR, text.left(capacity));
  EXPECT_TRUE(rows[0].TC_NUM.isEmpty());
}

// A change and its message are stored together or not at all.
TEST_F(OutboxTest, AFailingMessageTakesTheChangeWithIt) {
  // Builds the same record each time, so the change and the check for it use identical keys.
  auto kodlar_row = [] {
    schema::Kodlar k;
    k.PKOD = 1;
    k.KOD1 = 13;
    k.KOD2 = 7;
    k.MANA = "Deneme";
    return k;
  };
  // The change handed to write_with_outbox() reports success as 0, like the database calls.
  auto change = [&] { return t->add(kodlar_row()); };
  auto stored = [&] {
    schema::Kodlar k = kodlar_row();
    return t->get(k) == 0;
  };

  {
    ui::ScriptedPrompts prompts;
    // The plain case comes first, to show that the same call works before something is spoiled.
    ASSERT_EQ(frame::write_with_outbox(t.db(), state, change, 4711, frame::outbox::pnk_add, {"12345678901"}), 0);
    EXPECT_TRUE(stored());
    EXPECT_EQ(outbox().size(), 1u);
    EXPECT_TRUE(prompts.shown().empty());
    schema::Kodlar k = kodlar_row();
    // Takes the change back so that stored() starts out false for the failing cases. The message
    // row stays, which is why the later checks compare with a count taken beforehand.
    ASSERT_EQ(t->del(k), 0);
  }

  struct Case {
    const char* label;
    std::function<void()> spoil;
    QString message;  // the start of it
  } cases[] = {
      {"row number taken",
       [&] {
         int code = 0;
         // Asking for a value uses it up, so the next writer gets the one after. If this returns
         // 7, row 8 is occupied here and the writer's insert runs into a number already taken.
         const qint64 next = t->next_sequence_value("POGSATNUM", &code) + 1;
         ASSERT_EQ(code, 0);
         add_row(next, 1, "", QDate(2020, 1, 1), "10:00:00", 1, "eski");
       },
       "Hata..40"},
      {"sequence missing",
       [&] {
         // On PostgreSQL the numbers come from a real sequence; otherwise they come from a row in
         // personel_sequences, so that row is deleted.
         ASSERT_EQ(t.postgres() ? t->exec("DROP SEQUENCE personel.pogsatnum")
                                : t->exec("DELETE FROM personel_sequences WHERE name = 'POGSATNUM'"),
                   0);
       },
       "Hata.."},
  };
  // The order of the cases matters: the damage adds up, and the first one still needs the sequence
  // that the second one removes.
  for (const auto& c : cases) {
    c.spoil();
    // Counted after the damage, because the first case adds a row of its own.
    const size_t before = outbox().size();
    ui::ScriptedPrompts prompts;
    const int st = frame::write_with_outbox(t.db(), state, change, 4711, frame::outbox::pnk_add, {"12345678901"});
    EXPECT_NE(st, 0) << c.label;
    // The change itself succeeds in both cases; only the message fails. Finding no record proves
    // that the change was rolled back with it.
    EXPECT_FALSE(stored()) << c.label;
    EXPECT_EQ(outbox().size(), before) << c.label;
    ASSERT_EQ(prompts.shown().size(), 1u) << c.label;
    EXPECT_TRUE(prompts.last_text().startsWith(c.message)) << c.label << ": " << prompts.last_text().toStdString();
    // A transaction left open would hold locks and swallow whatever is written next on this
    // connection.
    EXPECT_FALSE(t->in_transaction()) << c.label;
  }
}

TEST_F(OutboxTest, SearchesByNumberIdentityAndDateWithTheirFilters) {
  // Rows lie on, just inside and just outside the searched days, and numbers 12 and 13 run against
  // their times, so sorting by number would give a different result from sorting by date and time.
  const QDate d(2024, 3, 10);
  add_row(10, 4711, "12345678901", d.addDays(-1), "09:00:00", 21, "ayse");
  add_row(11, 4711, "12345678901", d, "08:00:00", 22, "memur");
  add_row(12, 5000, "22222222222", d.addDays(5), "23:59:59", 21, "memur2");
  add_row(13, 5000, "22222222222", d.addDays(5), "00:00:01", 1, "veli");
  add_row(14, 4711, "12345678901", d.addDays(6), "12:00:00", 21, "a_b");

  struct Case {
    const char* label;
    frame::OutboxSearch search;
    std::vector<qint64> satnums;
  } cases[] = {
      {"by number", by_sic(4711), {10, 11, 14}},
      {"by identity", by_tc("22222222222"), {13, 12}},
      {"both boundary days", by_date(d, d.addDays(5)), {11, 13, 12}},
      {"one day", by_date(d.addDays(5), d.addDays(5)), {13, 12}},
      {"method", by_sic(4711, 21), {10, 14}},
      {"part of user name", by_date(d.addDays(-1), d.addDays(6), "memur"), {11, 12}},
      {"wild card typed", by_date(d.addDays(-1), d.addDays(6), "_"), {14}},
      {"user and method", by_sic(5000, 21, "mem"), {12}},
  };
  for (const auto& c : cases) {
    // Starts at a value other than 0, so the check below fails if the search does not report its
    // result.
    int code = -1;
    const auto got = frame::search_outbox(t.db(), c.search, &code);
    EXPECT_EQ(code, 0) << c.label;
    std::vector<qint64> satnums;
    for (const auto& e : got) satnums.push_back(e.row.SATNUM);
    EXPECT_EQ(satnums, c.satnums) << c.label;
  }
  const auto named = frame::search_outbox(t.db(), by_sic(4711));
  ASSERT_FALSE(named.empty());
  EXPECT_EQ(named[0].AD_SOY, "Şükrü Öztürk");
  // Number 5000 has rows but no person, and the name column then shows dashes.
  EXPECT_EQ(frame::search_outbox(t.db(), by_sic(5000))[0].AD_SOY, "---");
  // Names stored in capitals show the first name in proper case, the surname as stored.
  for (auto [sic, first, last, shown] : {std::tuple{6001, "MEHMET ALİ  ", "YILDIRIM ", "Mehmet Ali YILDIRIM"},
                                         std::tuple{6002, "IŞIL", "ÇINAR", "Işıl ÇINAR"}}) {
    schema::Pnk p;
    p.SIC_NUM = sic;
    p.PER_ADI = QString::fromUtf8(first);
    p.SOY_ADI = QString::fromUtf8(last);
    ASSERT_EQ(t->add(p), 0);
    add_row(900 + sic, sic, "", d, "10:00:00", 21, "memur");
    const auto got = frame::search_outbox(t.db(), by_sic(sic));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].AD_SOY, QString::fromUtf8(shown));
  }
}

// Works on the search values alone, without a database. An identity number of ten digits, an unset
// end date and a reversed range are refused, while a range of a single day passes.
TEST(OutboxSearchInput, RefusesWhatCannotBeSearched) {
  const QDate d(2024, 3, 10);
  struct Case {
    frame::OutboxSearch s;
    const char* refusal;
  } cases[] = {
      {by_sic(0), "Sicil numarası giriniz.."},
      {by_tc("1234567890"), "11 Haneli TC numarası giriniz.."},
      {by_date(d, {}), "Sıfırdan farklı tarih giriniz.."},
      {by_date(d, d.addDays(-1)), "tarih1 , tarih2 den büyük olamaz.."},
      {by_date(d, d), ""},
      {by_tc("12345678901"), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(frame::check_outbox_search(c.s), QString::fromUtf8(c.refusal));
}

TEST_F(OutboxTest, TheBrowserRetiresAndResendsRowsAndNeverShowsTheToken) {
  const QDate today = QDate::currentDate();
  add_row(0, 4711, "12345678901", today, "08:00:00", 21, "memur");  // written when the sequence failed
  // Its text repeats the '@' straight after the token, so the masking check below shows that only
  // the token itself is replaced.
  add_row(31, 4711, "12345678901", today, "09:00:00", 7, "memur", token + "@$12345678901@x@$7");
  ui::ScriptedPrompts prompts;
  frame::PogScreen screen(t.db(), state);
  // Runs inside exec() once the dialog is open. The cast holds because the screen started below is
  // the next dialog.
  on_next_dialog([&](QDialog* d) {
    auto* s = static_cast<frame::PogScreen*>(d);
    type(s, "SIC_NUM", "4711");
    press(s, "BBUL");
    // The search button shows the number of rows found as its caption.
    EXPECT_EQ(child<QPushButton>(s, "BBUL")->text(), "2");
    ASSERT_EQ(s->list()->list()->size(), 2);
    // Sends the key straight to the list. sendEvent() returns after the event has been handled, so
    // the database can be read on the next line.
    auto key = [&](int k) {
      QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
      QApplication::sendEvent(s->list(), &e);
    };
    // Reads the row back from the database, so the checks do not depend on what the screen
    // believes it has saved.
    auto stored = [&](qint64 satnum) {
      schema::Pog r;
      r.SATNUM = satnum;
      EXPECT_EQ(t->get(r), 0);
      return r;
    };
    // The selected entry is the last one found.
    EXPECT_EQ(s->entry_at(s->list()->current_row())->row.SATNUM, 31);
    const QString shown = child<QPlainTextEdit>(s, "STRX")->toPlainText();
    // The mask has a fixed width and gives away nothing about the token's length; the rest of the
    // request stays readable.
    EXPECT_EQ(shown, "********@$12345678901@x@$7");
    // The token must not slip through in a column of the list either, so every cell is searched
    // for its beginning.
    for (int row = 0; row < 2; ++row)
      for (int col = 0; col < s->list()->list()->columnCount(); ++col)
        EXPECT_FALSE(s->list()->list()->display_text(row, col).contains("QUJDRA"));

    // F9 retires the row: the part after "H:" turns into "Pasif" and the note receives the date
    // and time. The field and the list cell have to follow without a new search.
    key(Qt::Key_F9);
    const schema::Pog retired = stored(31);
    EXPECT_EQ(retired.KONTROL, "I:0@H:Pasif@");
    static const QRegularExpression note(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d{4})\\.\\.\\d\\d:\\d\\d:\\d\\d$"));
    EXPECT_TRUE(note.match(retired.ACIKLAMA).hasMatch()) << retired.ACIKLAMA.toStdString();
    EXPECT_TRUE(retired.ACIKLAMA.startsWith(today.toString("dd/MM/yyyy")));
    EXPECT_EQ(text_of(s, "ACIKLAMA"), retired.ACIKLAMA);
    EXPECT_EQ(s->list()->list()->display_text(s->list()->current_row(), 7), "I:0@H:Pasif@");

    // F5 puts the row back to waiting but keeps the note, so it remains visible that the row had
    // been retired.
    key(Qt::Key_F5);
    const schema::Pog resent = stored(31);
    EXPECT_EQ(resent.KONTROL, "I:0@H:0@");
    EXPECT_EQ(resent.ACIKLAMA, retired.ACIKLAMA);

    // An entry without a row number is left alone.
    for (int row = 0; row < 2; ++row)
      if (s->entry_at(row)->row.SATNUM == 0) s->list()->select_row(row);
    key(Qt::Key_F9);
    EXPECT_EQ(stored(0).KONTROL, "I:0@H:0@");
    EXPECT_TRUE(stored(0).ACIKLAMA.isEmpty());

    // Switches to the search by date and enters a start one day after the end, which has to be
    // refused.
    child<QRadioButton>(s, "SXX3")->setChecked(true);
    type(s, "TR1", today.toString("dd/MM/yyyy"));
    type(s, "TR2", today.addDays(-1).toString("dd/MM/yyyy"));
    press(s, "BBUL");
    EXPECT_EQ(s->list()->list()->size(), 2) << "a refused search leaves the list";
    // Ends the dialog; without this exec() would not return.
    press(s, "BCIKIS");
  });
  screen.exec();
  // The single message is the refused search. Retiring, resending and leaving the unnumbered entry
  // alone show nothing.
  EXPECT_EQ(prompts.texts(), QStringList{"tarih1 , tarih2 den büyük olamaz.."});
}

TEST_F(OutboxTest, RenumberingTenThousandRowsKeepsTheirOrder) {
  constexpr int n = 10000;
  const QDate base(2023, 1, 1);
  struct Written {
    QDate day;
    QString time;
    qint64 satnum;
  };
  std::vector<Written> written;
  {
    db::Transaction tx(t.db());
    for (int i = 0; i < n; ++i) {
      // Numbers with gaps that follow neither the dates nor each other; one 0; ties of date and time.
      const qint64 satnum = i == 17 ? 0 : 50000 + qint64((i * 7919) % 10007) * 3;
      const QDate day = base.addDays((i * 37) % 400);
      // Every tenth row is set to 01:00:00 and days repeat after 400 rows, so rows 0 and 400 share
      // both date and time. Their old numbers, 50000 and 66164, must then decide the order.
      const int second = (i % 10 == 0) ? 3600 : (i * 104729) % 86400;
      const QString time = QString("%1:%2:%3")
                               .arg(second / 3600, 2, 10, QChar('0'))
                               .arg(second / 60 % 60, 2, 10, QChar('0'))
                               .arg(second % 60, 2, 10, QChar('0'));
      schema::Pog r;
      r.SATNUM = satnum;
      r.TARIH = day;
      r.ZAMAN = time;
      // Keeps the old number in a column that renumbering leaves alone, so each row can be
      // recognised afterwards.
      r.ACIKLAMA = QString::number(satnum);
      r.KONTROL = frame::outbox::waiting;
      ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString();
      written.push_back({day, time, satnum});
    }
    // Committed before the screen starts, so renumbering runs in a transaction of its own.
    ASSERT_EQ(tx.commit(), 0);
  }
  // The expected order: day, then time, then old number. The times are padded with zeros, which
  // makes comparing them as text the same as comparing them as times.
  std::sort(written.begin(), written.end(), [](const Written& a, const Written& b) {
    return std::tie(a.day, a.time, a.satnum) < std::tie(b.day, b.time, b.satnum);
  });
  int code = 0;
  // Reading the sequence moves it on by one. The closing check therefore expects exactly one more;
  // any value drawn by the renumbering would show.
  const qint64 sequence_before = t->next_sequence_value("POGSATNUM", &code);
  ASSERT_EQ(code, 0);

  ui::ScriptedPrompts prompts;
  frame::AktarScreen screen(t.db(), state);
  // The first button does the renumbering and fills in the count, the second closes the dialog.
  on_next_dialog([&](QDialog* d) {
    press(d, "BKABUL");
    EXPECT_EQ(text_of(d, "KISI"), QString::number(n));
    press(d, "BIPTAL");
  });
  screen.exec();
  EXPECT_EQ(prompts.texts(), QStringList{"Aktarılan Kayıt : " + QString::number(n)});

  const auto rows = outbox();
  ASSERT_EQ(rows.size(), size_t(n));
  for (int i = 0; i < n; ++i) {
    // The new numbers run from 1 to n without gaps, and the row that had 0 receives a proper
    // number too.
    ASSERT_EQ(rows[size_t(i)].SATNUM, i + 1);
    ASSERT_EQ(rows[size_t(i)].ACIKLAMA, QString::number(written[size_t(i)].satnum)) << "at " << i + 1;
  }
  EXPECT_EQ(t->next_sequence_value("POGSATNUM", &code), sequence_before + 1) << "the sequence is not touched";
}

TEST_F(OutboxTest, ARenumberingThatFailsLeavesEveryNumber) {
  // Numbers and dates run in opposite directions, so a successful renumbering would change both: 9
  // to 1 and 5 to 2. Unchanged numbers therefore prove that nothing was stored.
  add_row(5, 1, "", QDate(2024, 1, 2), "10:00:00", 1, "a");
  add_row(9, 1, "", QDate(2024, 1, 1), "10:00:00", 1, "a");
  auto other = t.connect_again();
  ASSERT_TRUE(other);
  // Another station holds the table while it writes.
  ASSERT_EQ(other->begin(1), 0);
  // The update is left uncommitted, so its lock is still held while renumber_outbox() tries to
  // write.
  ASSERT_EQ(other->exec("UPDATE " + other->table_ref(schema::Pog::def()) + " SET KONTROL = 'x' WHERE SATNUM = 5"), 0);
  const frame::RenumberResult r = frame::renumber_outbox(t.db(), state);
  // Releases the lock and discards the 'x' before the rows are read again.
  other->rollback();
  EXPECT_NE(r.code, 0);
  // A failure reports no rows at all, not the number handled before it stopped.
  EXPECT_EQ(r.rows, 0);
  const auto rows = outbox();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].SATNUM, 5);
  EXPECT_EQ(rows[1].SATNUM, 9);
}

}  // namespace
