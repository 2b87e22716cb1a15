/*
 * Exercises the values a session asks the server for: sequence numbers, the station's address, the
 * next leaver number, counts by identity number fragment and the identity registry's answer. The
 * calls return a result with a code and, where a prompt is expected, show a message through the
 * prompt service, so the tests check both sides. Tests about competing stations open a second
 * connection to the same database. Registry tests install the registry first, store or define an
 * answer, and then fetch it with the clerk's login and the shared account.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "frame/identity_registry.h"
#include "frame/session_values.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "tests/support/registry_answers.h"
#include "tests/support/test_db.h"

using testing_support::add_registry_answer;
using testing_support::TestDb;

namespace {

using SequenceProcedure = frame::ServerNumber (*)(db::Database&);

// Lets one loop run the same checks on four procedures. The name is used only to label a failed
// check.
struct NamedSequence {
  const char* name;
  SequenceProcedure next;
};

const NamedSequence sequences[] = {
    {"SICSATNUM", frame::SICSATNUMBUL},
    {"POGSATNUM", frame::next_data_flow_number},
    {"FEGISATNUM", frame::next_education_number},
    {"FASKSATNUM", frame::next_military_number},
};

void add_person(db::Database& db, qint64 sic_num, const QString& tc) {
  schema::Pnk p;
  p.SIC_NUM = sic_num;
  p.TC_NUM = tc;
  ASSERT_EQ(db.add(p), 0) << db.driver_text().toStdString();
}

void add_leaver(db::Database& db, qint64 sic_num, qint64 number) {
  schema::Fayri f;
  f.SIC_NUM = sic_num;
  // The date moves with the number, so leavers with different numbers also get different dates.
  f.AYR_TAR = QDate(2024, 1, 1).addDays(number);
  f.AYR_NUM = number;
  ASSERT_EQ(db.add(f), 0) << db.driver_text().toStdString();
}

// Builds v1&v2&...&vN. The value at place n carries n in its text, so a value that lands in the
// wrong place shows where it came from.
QString values_answer(int count, const QString& prefix = "v") {
  QStringList v;
  for (int i = 1; i <= count; ++i) v << prefix + QString::number(i);
  return v.join('&');
}

// Breaks what a call needs on the server, so that it fails with a code of its own.
void drop_sequences(TestDb& t) {
  // On PostgreSQL four separate sequences have to go; on SQLite dropping one table makes the four
  // procedures fail together.
  if (t.postgres())
    ASSERT_EQ(t->exec("DROP SEQUENCE personel.sicsatnum, personel.pogsatnum, personel.fegisatnum, personel.fasksatnum"),
              0);
  else
    ASSERT_EQ(t->exec("DROP TABLE personel_sequences"), 0);
}

// The identity number and address given here travel to the registry as its fourth and fifth
// arguments.
frame::LoginState clerk() {
  frame::LoginState s;
  s.UAD = "memur";
  s.user_tc_number = "10000000146";
  s.client_ip = "127.0.0.1";
  return s;
}

// The password is longer than the 12 characters that place 3 of an answer holds, so a test that
// echoes it there sees it cut.
const frame::RegistryAccount account{"personel", "Gizli-Parola-42"};

}  // namespace

TEST(Sequence, NumbersAreDistinctAndIncreasingAcrossStations) {
  TestDb t;
  auto other = t.connect_again();
  ASSERT_TRUE(other);
  ui::ScriptedPrompts prompts;
  for (const auto& s : sequences) {
    std::vector<qint64> got;
    // The stations take turns on purpose. If each connection reserved a block of 20 numbers, the
    // result could be 1, 21, 2, 22, which fails the order check below.
    for (db::Database* station : {&t.db(), other.get(), &t.db(), other.get()}) {
      frame::ServerNumber n = s.next(*station);
      ASSERT_TRUE(n.ok()) << s.name << " " << n.code;
      got.push_back(n.value);
    }
    EXPECT_TRUE(std::is_sorted(got.begin(), got.end())) << s.name;
    // is_sorted accepts equal neighbours, so distinctness needs this separate check: a set drops
    // duplicates and would come out smaller.
    EXPECT_EQ(std::set<qint64>(got.begin(), got.end()).size(), got.size()) << s.name;
    EXPECT_GT(got.front(), 0) << s.name;
  }
  EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join(" | ").toStdString();
}

TEST(Sequence, TwoStationsAtTheSameMomentNeverShareANumber) {
  TestDb t;
  if (!t.postgres()) GTEST_SKIP() << "one writer at a time on SQLite";
  constexpr int per_station = 200;
  std::vector<qint64> got[2];
  auto station = [&](std::vector<qint64>* out) {
    int code = 0;
    QString error;
    // Each thread opens a connection of its own instead of sharing the one in t, and closes it
    // when the lambda returns.
    auto db = db::Database::open(t.connection_text(), db::OpenMode::Existing, &code, &error);
    if (!db) return;
    // Straight to the database: a failure must not reach the prompt service from this thread.
    for (int i = 0; i < per_station; ++i) {
      qint64 v = db->next_sequence_value("POGSATNUM", &code);
      // Leaving early makes the vector too short, and the size check after the joins reports that
      // on the main thread.
      if (code != 0) return;
      out->push_back(v);
    }
  };
  // Each thread writes to its own vector and the main thread reads them only after both joins, so
  // no lock is needed.
  std::thread a(station, &got[0]), b(station, &got[1]);
  a.join();
  b.join();
  std::set<qint64> all;
  for (auto& g : got) {
    ASSERT_EQ(g.size(), size_t(per_station));
    EXPECT_TRUE(std::is_sorted(g.begin(), g.end()));
    all.insert(g.begin(), g.end());
  }
  // 2 stations with 200 numbers each must give 400 different values; one shared number would leave
  // 399.
  EXPECT_EQ(all.size(), size_t(2 * per_station));
  // And the procedure continues above both.
  ui::ScriptedPrompts prompts;
  frame::ServerNumber next = frame::next_data_flow_number(t.db());
  ASSERT_TRUE(next.ok());
  // The set is ordered, so its last element is the highest number either station received.
  EXPECT_GT(next.value, *all.rbegin());
}

TEST(Sequence, AFailureIsShownAndGivesNoNumber) {
  struct Case {
    const char* what;
    void (*breaks)(TestDb&);
    int code;
    const char* message;
  };
  const Case cases[] = {
      {"sequence missing", drop_sequences, db::status::file_not_found, "2"},
      {"connection lost", [](TestDb& t) { t->sql().close(); }, db::status::driver_error, "90 Hatası.."},
  };
  for (const auto& c : cases) {
    for (const auto& s : sequences) {
      // A database of its own for each number: a lost connection is opened again by the next call.
      TestDb t;
      // The damage is done before the prompts object exists, so the list checked below covers the
      // call to the procedure alone.
      c.breaks(t);
      ui::ScriptedPrompts prompts;
      frame::ServerNumber n = s.next(t.db());
      EXPECT_FALSE(n.ok()) << c.what << " " << s.name;
      EXPECT_EQ(n.code, c.code) << c.what << " " << s.name;
      EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(c.message)}) << c.what << " " << s.name;
    }
  }
}

TEST(ClientAddress, IsTheServersViewOfTheStationOrZero) {
  TestDb t;
  ui::ScriptedPrompts prompts;
  // The tests reach PostgreSQL over TCP on the loopback address.
  EXPECT_EQ(frame::client_ip_address(t.db()), "127.0.0.1");
  EXPECT_TRUE(prompts.shown().empty());
  // On a closed PostgreSQL connection the address falls back to the text "0", and the failure is
  // shown once.
  if (t.postgres()) {
    t->sql().close();
    EXPECT_EQ(frame::client_ip_address(t.db()), "0");
    EXPECT_EQ(prompts.texts(), QStringList{"90 Hatası.."});
  }
}

TEST(LeaverNumber, IsOneAboveTheHighest) {
  TestDb t;
  ui::ScriptedPrompts prompts;
  frame::ServerNumber first = frame::next_leaver_number(t.db());
  ASSERT_TRUE(first.ok());
  // With no leaver stored the numbering starts at 1.
  EXPECT_EQ(first.value, 1);
  // The highest number is stored neither first nor last. Counting the rows or taking the last one
  // stored would give 4 as the next number, not 18.
  add_leaver(t.db(), 1, 5);
  add_leaver(t.db(), 2, 17);
  add_leaver(t.db(), 3, 3);
  EXPECT_EQ(frame::next_leaver_number(t.db()).value, 18);
  ASSERT_EQ(t->exec("DROP TABLE fayri"), 0);
  frame::ServerNumber failed = frame::next_leaver_number(t.db());
  EXPECT_FALSE(failed.ok());
  // The prompts cover the whole test, so this also shows that the successful calls before the drop
  // displayed nothing.
  EXPECT_EQ(prompts.texts(), QStringList{"2"});
}

TEST(LeaverNumber, AStationWaitsForTheOneThatTookTheNumberBeforeIt) {
  TestDb t;
  add_leaver(t.db(), 1, 41);
  auto other = t.connect_again();
  ASSERT_TRUE(other);
  ui::ScriptedPrompts prompts;
  {
    db::Transaction first(t.db());
    ASSERT_EQ(first.status(), 0);
    frame::ServerNumber n = frame::next_leaver_number(t.db());
    ASSERT_TRUE(n.ok());
    EXPECT_EQ(n.value, 42);
    // 42 is now used but not yet committed. A station that simply read the committed rows would
    // still see 41 as the highest and take 42 again.
    add_leaver(t.db(), 2, n.value);
    {
      db::Transaction second(*other, 1);
      // The refusal may come at either of two points: the transaction starts and the number is
      // refused, or the transaction itself cannot start. Both must report the same code.
      if (second.status() == 0) {
        frame::ServerNumber m = frame::next_leaver_number(*other);
        EXPECT_FALSE(m.ok()) << "got " << m.value << " while 42 is not committed";
        EXPECT_EQ(m.code, db::status::held_by_another);
      } else {
        EXPECT_EQ(second.status(), db::status::held_by_another);  // SQLite: one writer
      }
    }
    // The second transaction has already ended with its block. Only after this commit can the
    // other station see 42 and go on to 43.
    ASSERT_EQ(first.commit(), 0);
  }
  db::Transaction again(*other, 1);
  ASSERT_EQ(again.status(), 0);
  frame::ServerNumber m = frame::next_leaver_number(*other);
  ASSERT_TRUE(m.ok());
  EXPECT_EQ(m.value, 43);
}

TEST(TcFragment, CountsTheIdentityNumbersContainingTheTextAsTyped) {
  TestDb t;
  add_person(t.db(), 10, "11122233344");
  // This number and the one of person 40 contain characters with a meaning in LIKE patterns or as
  // escapes. They make a difference between a pattern and plain text visible.
  add_person(t.db(), 20, "50%_1234567");
  add_person(t.db(), 30, "12345600000");
  add_person(t.db(), 40, "9!8\\7654321");
  struct Case {
    const char* fragment;
    qint64 count;
    std::optional<qint64> last;
  };
  // The fragment is matched literally: 1_3 finds nobody, although as a pattern it would match the
  // 123 in persons 20 and 30. Blanks at the end are dropped, so "123  " counts the same two. An
  // empty fragment matches all four persons, and with no match last stays empty.
  const Case cases[] = {
      {"123", 2, 30}, {"123  ", 2, 30}, {"%", 1, 20}, {"_", 1, 20},           {"0%", 1, 20},
      {"1_3", 0, {}}, {"%_1", 1, 20},   {"!", 1, 40}, {"\\", 1, 40},          {"!8\\", 1, 40},
      {"777", 0, {}}, {"2223", 1, 10},  {"", 4, 40},  {"' OR 1=1 --", 0, {}},
  };
  for (const auto& c : cases) {
    frame::TcFragmentCount r = frame::count_persons_by_tc_fragment(t.db(), QString::fromUtf8(c.fragment));
    EXPECT_EQ(r.code, 0) << c.fragment;
    EXPECT_EQ(r.count, c.count) << c.fragment;
    EXPECT_EQ(r.last_sic_num, c.last) << c.fragment;
  }
}

TEST(Registry, SplitsTheAnswerByPosition) {
  TestDb t;
  QStringList created;
  ASSERT_EQ(frame::install_identity_registry(t.db(), &created), 0) << t->driver_text().toStdString();
  // On PostgreSQL the first install reports what it created; on SQLite the list stays empty.
  EXPECT_EQ(created.isEmpty(), !t.postgres());
  created.clear();
  ASSERT_EQ(frame::install_identity_registry(t.db(), &created), 0);
  EXPECT_TRUE(created.isEmpty()) << "the second install must change nothing";

  // mr_str is the expected raw text, which gets && added at its end; values holds the expected
  // split values by place, counted from 1.
  struct Case {
    QString what, answer, mr_str;
    std::map<int, QString> values;  // every other position is empty
  };
  std::vector<Case> cases;
  {
    Case c{"60 values", values_answer(60), values_answer(60) + "&&", {}};
    // Of the 60 values, places 1 to 51 come through except 25, which stays empty, as does place
    // 52. The raw text still keeps all 60.
    for (int i = 1; i <= 51; ++i)
      if (i != 25) c.values[i] = "v" + QString::number(i);
    cases.push_back(c);
  }
  const QString forty = QString(40, 'A');
  cases.push_back({"cut to 30", forty + "&YILMAZ", forty + "&YILMAZ&&", {{1, QString(30, 'A')}, {2, "YILMAZ"}}});
  cases.push_back({"empty value keeps the places", "AHMET&&KAYA&", "AHMET&&KAYA&&&", {{1, "AHMET"}, {3, "KAYA"}}});
  cases.push_back({"blanks at the end", "AHMET&YILMAZ   ", "AHMET&YILMAZ&&", {{1, "AHMET"}, {2, "YILMAZ"}}});
  cases.push_back({"narrow position 3",
                   "A&B&12345678901234567890",
                   "A&B&12345678901234567890&&",
                   {{1, "A"}, {2, "B"}, {3, "123456789012"}}});
  cases.push_back({"Turkish letters",
                   "ÇİĞDEM&ŞAHİN&&&GÜLŞEN",
                   "ÇİĞDEM&ŞAHİN&&&GÜLŞEN&&",
                   {{1, "ÇİĞDEM"}, {2, "ŞAHİN"}, {5, "GÜLŞEN"}}});
  {
    // Only the first 1199 characters count: 38 whole values of 30, then 21 characters.
    QStringList v;
    for (int i = 0; i < 45; ++i) v << QString(30, QChar('a' + i % 26));
    const QString answer = v.join('&');
    // 45 values of 30 with 44 separators make 1394 characters, more than the limit. The first 38
    // values with their separators take 38 * 31 = 1178, which leaves 1199 - 1178 = 21 for value
    // 39.
    Case c{"long answer", answer, answer.left(1199) + "&&", {}};
    for (int i = 1; i <= 38; ++i)
      if (i != 25) c.values[i] = v[i - 1].left(i == 3 || i == 32 ? 12 : 30);
    c.values[39] = v[38].left(21);
    cases.push_back(c);
  }

  frame::DatabaseIdentityRegistry registry(t.db());
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // A number of its own for each case keeps the stored answers apart in the one database that
    // the loop shares.
    const QString tc = QString::number(20000000000LL + qint64(i));
    add_registry_answer(t.db(), tc, c.answer);
    ui::ScriptedPrompts prompts;
    // With 0 as the registry number the lookup goes by the typed identity number.
    frame::IdentityLookup got = frame::fetch_identity_from_registry(t.db(), registry, clerk(), 0, tc, account);
    ASSERT_TRUE(got.ok()) << c.what.toStdString() << " " << got.code << " " << prompts.last_text().toStdString();
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(got.answer.MR_STR, c.mr_str) << c.what.toStdString();
    // Walks all 52 places, not just those in values, so a value that slipped into a place meant to
    // be empty is caught.
    for (int p = 1; p <= 52; ++p) {
      auto it = c.values.find(p);
      EXPECT_EQ(got.answer.at(p).toStdString(), it == c.values.end() ? "" : it->second.toStdString())
          << c.what.toStdString() << " position " << p;
    }
  }
}

TEST(Registry, NamedFieldsSitAtTheirPositions) {
  // Splitting works on the text alone and needs no database. Since place n holds "v" and n, each
  // accessor's result names the place it reads.
  const frame::IdentityRegistryAnswer a = frame::split_identity_answer(values_answer(51));
  using Field = const QString& (frame::IdentityRegistryAnswer::*)() const;
  const std::pair<Field, int> named[] = {
      {&frame::IdentityRegistryAnswer::MR_AD, 1},          {&frame::IdentityRegistryAnswer::MR_SOYAD, 2},
      {&frame::IdentityRegistryAnswer::MR_ANNE, 5},        {&frame::IdentityRegistryAnswer::MR_BABA, 7},
      {&frame::IdentityRegistryAnswer::MR_KIZAD, 9},       {&frame::IdentityRegistryAnswer::MR_DOGYER, 10},
      {&frame::IdentityRegistryAnswer::MR_AIL_NUM, 17},    {&frame::IdentityRegistryAnswer::MR_BIR_NUM, 18},
      {&frame::IdentityRegistryAnswer::MR_MAH_KOY, 19},    {&frame::IdentityRegistryAnswer::MR_CILT, 20},
      {&frame::IdentityRegistryAnswer::MR_IL, 21},         {&frame::IdentityRegistryAnswer::MR_ILCE, 22},
      {&frame::IdentityRegistryAnswer::MR_SER_NUM, 26},    {&frame::IdentityRegistryAnswer::MR_KAY_NUM, 27},
      {&frame::IdentityRegistryAnswer::MR_VER_ILC_AD, 29}, {&frame::IdentityRegistryAnswer::MR_VER_NED, 31},
  };
  for (const auto& [field, position] : named) EXPECT_EQ((a.*field)(), "v" + QString::number(position)) << position;
}

TEST(Registry, AFailureAfterASuccessLeavesNoStaleAnswer) {
  TestDb t;
  ASSERT_EQ(frame::install_identity_registry(t.db()), 0);
  add_person(t.db(), 7, "30000000001");
  add_person(t.db(), 8, "30000000002");  // the registry does not know this one
  // Empty values hold their places: the name is at 1, the surname at 2, FATMA at 5 and ALİ at 7.
  add_registry_answer(t.db(), "30000000001", "AYŞE&DEMİR&&&FATMA&&ALİ");
  frame::DatabaseIdentityRegistry registry(t.db());

  struct Case {
    const char* what;
    qint64 sic_num;
    const char* tc;
    void (*breaks)(TestDb&);
    frame::IdentityOutcome outcome;
    const char* message;
  };
  // The cases share one database and the last one destroys the registry for good. It has to stay
  // last, because each round begins with a lookup that must succeed.
  const Case cases[] = {
      {"nothing typed", 0, "   ", nullptr, frame::IdentityOutcome::nothing_to_ask, "Sicil No veya TC NO gerekli.."},
      {"unknown registry number", 999, "", nullptr, frame::IdentityOutcome::person_not_found,
       "999 nolu kişi personel sistemine kayıtlı değil.."},
      {"number unknown to the registry", 8, "", nullptr, frame::IdentityOutcome::lookup_failed, "35"},
      {"typed number unknown", 0, "39999999999", nullptr, frame::IdentityOutcome::lookup_failed, "35"},
      {"registry gone", 7, "",
       [](TestDb& t) {
         ASSERT_EQ(t->exec(t.postgres() ? "DROP FUNCTION personel.get_tckimlik44" : "DROP TABLE nufus_kayit"), 0);
       },
       frame::IdentityOutcome::lookup_failed, nullptr},
  };
  for (const auto& c : cases) {
    ui::ScriptedPrompts prompts;
    // Fills an answer right before the failing call, so that anything carried over from it would
    // show up in after.
    frame::IdentityLookup before = frame::fetch_identity_from_registry(t.db(), registry, clerk(), 7, "", account);
    ASSERT_TRUE(before.ok()) << c.what;
    EXPECT_EQ(before.answer.MR_AD(), "AYŞE");
    EXPECT_EQ(before.answer.MR_ANNE(), "FATMA");
    EXPECT_EQ(before.answer.MR_BABA(), "ALİ");
    if (c.breaks) c.breaks(t);
    frame::IdentityLookup after =
        frame::fetch_identity_from_registry(t.db(), registry, clerk(), c.sic_num, QString::fromUtf8(c.tc), account);
    EXPECT_FALSE(after.ok()) << c.what;
    EXPECT_EQ(after.outcome, c.outcome) << c.what;
    EXPECT_TRUE(after.answer.empty()) << c.what << ": " << after.answer.MR_STR.toStdString();
    // A case without a message of its own fails with a code that depends on the database, so the
    // expected text is chosen here.
    const QString expected = c.message ? QString::fromUtf8(c.message) : t.postgres() ? "90 Hatası.." : "2";
    EXPECT_EQ(prompts.texts(), QStringList{expected}) << c.what;
  }
}

TEST(Registry, SendsTheFiveArgumentsInOrderAndKeepsThePasswordOutOfErrors) {
  TestDb t;
  if (!t.postgres()) GTEST_SKIP() << "the registry function is a PostgreSQL one";
  // Stands for the real function already on the server: installing must leave it alone.
  ASSERT_EQ(
      t->exec("CREATE FUNCTION personel.get_tckimlik44(a TEXT, b TEXT, c TEXT, d TEXT, e TEXT) RETURNS TEXT "
              "LANGUAGE sql AS $$ SELECT '[' || a || ']&[' || b || ']&[' || c || ']&[' || d || ']&[' || e || ']' $$"),
      0)
      << t->driver_text().toStdString();
  QStringList created;
  ASSERT_EQ(frame::install_identity_registry(t.db(), &created), 0);
  EXPECT_TRUE(created.isEmpty());

  frame::DatabaseIdentityRegistry registry(t.db());
  frame::LoginState login = clerk();
  login.client_ip = "10.1.2.3";
  ui::ScriptedPrompts prompts;
  frame::IdentityLookup got = frame::fetch_identity_from_registry(t.db(), registry, login, 0, "12345678901", account);
  // The function returns its arguments in order, each in brackets and separated by &. Place n of
  // the answer therefore shows argument n, and the brackets make blanks at its ends visible.
  ASSERT_TRUE(got.ok()) << prompts.last_text().toStdString();
  EXPECT_EQ(got.answer.at(1), "[12345678901]");
  EXPECT_EQ(got.answer.at(2), "[personel]");
  EXPECT_EQ(got.answer.at(3), "[Gizli-Parol");  // a 12-character place
  EXPECT_EQ(got.answer.at(4), "[10000000146]");
  EXPECT_EQ(got.answer.at(5), "[10.1.2.3            ]");

  // A server that quotes the password back in its error.
  ASSERT_EQ(t->exec("DROP FUNCTION personel.get_tckimlik44"), 0);
  ASSERT_EQ(t->exec("CREATE FUNCTION personel.get_tckimlik44(a TEXT, b TEXT, c TEXT, d TEXT, e TEXT) RETURNS TEXT "
                    "LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'giriş reddedildi: %', c; END $$"),
            0);
  // Asked directly first, because the server's error text is visible only in this answer. The call
  // through fetch_identity_from_registry further down shows what reaches the user.
  frame::RegistryAnswer refused =
      registry.fetch("12345678901", account.name, account.password, login.user_tc_number, login.client_ip);
  EXPECT_EQ(refused.code, db::status::driver_error);
  // The password is replaced by *** while the rest of the server's text stays, so the error can
  // still be understood.
  EXPECT_TRUE(refused.error.contains("giriş reddedildi: ***")) << refused.error.toStdString();
  EXPECT_FALSE(refused.error.contains(account.password)) << refused.error.toStdString();
  prompts.clear();
  frame::IdentityLookup failed =
      frame::fetch_identity_from_registry(t.db(), registry, login, 0, "12345678901", account);
  EXPECT_FALSE(failed.ok());
  EXPECT_TRUE(failed.answer.empty());
  // The user sees only the code, none of the server's own wording.
  EXPECT_EQ(prompts.texts(), QStringList{"90 Hatası.."});
}
