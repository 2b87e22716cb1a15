/*
 * Follows the program from its start to the opened tables: connecting, comparing the stored
 * version with the program's, starting the update program, installing the database and stepping
 * through the tables and loaders. run_startup finds its database through an environment variable
 * and hands the open connection to a login callback, so the tests set the variable first and use
 * the callback to see whether the login was reached. Messages are read from ScriptedPrompts.
 * Settings are redirected by a second variable where the update program matters.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTemporaryDir>

#include "frame/installation.h"
#include "frame/login_state.h"
#include "frame/open_all_tables.h"
#include "frame/startup.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "tests/support/test_db.h"

using testing_support::TestDb;

namespace {

// Points run_startup at the test's database while the object lives, and removes the variable at
// the end of the scope, also when an ASSERT leaves the test early.
struct EnvConnection {
  explicit EnvConnection(const QString& text) { qputenv("PERSONEL_CONNECTION", text.toUtf8()); }
  ~EnvConnection() { qunsetenv("PERSONEL_CONNECTION"); }
};

void add_version(db::Database& db, double num, QDate date) {
  schema::Ver v;
  v.NUM = num;
  v.TARIH = date;
  ASSERT_EQ(db.add(v), 0);
}

struct GateCase {
  std::vector<double> rows;
  bool login_expected;
  const char* message;  // first line of the update message
};

TEST(VersionGate, OpensTheLoginOnlyForTheSameVersion) {
  // The highest stored version is compared with the program's 5 and must be equal: a newer 6 and
  // an older 4 both keep the login closed. With no rows the version counts as 0 and the date stays
  // empty.
  const GateCase cases[] = {
      {{1, 2, 3, 4, 5}, true, ""},
      {{5, 6}, false, "Programın yeni versiyonu mevcuttur..06/12/2026 - 6..<>..5"},
      {{3, 4}, false, "Programın yeni versiyonu mevcuttur..04/12/2026 - 4..<>..5"},
      {{}, false, "Programın yeni versiyonu mevcuttur.. - 0..<>..5"},
      {{5, 5.5}, false, "Programın yeni versiyonu mevcuttur..05/12/2026 - 5.5..<>..5"},
  };
  for (const auto& c : cases) {
    TestDb t;
    // The day is the whole part of the version, so the date in the message shows which row was
    // used: 6 gives 06/12/2026, and 5.5 gives day 5.
    for (double n : c.rows) add_version(t.db(), n, QDate(2026, 12, int(n)));
    EnvConnection env(t.connection_text());
    ui::ScriptedPrompts prompts;
    bool login_called = false;
    int rc = frame::run_startup([&](std::unique_ptr<db::Database> db, const QString&) {
      login_called = db != nullptr;
      // An arbitrary value that must come back from run_startup unchanged, which shows that the
      // login's result becomes the program's.
      return 7;
    });
    EXPECT_EQ(login_called, c.login_expected) << c.message;
    if (c.login_expected) {
      EXPECT_EQ(rc, 7);
      EXPECT_TRUE(prompts.shown().empty());
    } else {
      ASSERT_EQ(prompts.shown().size(), 1u);
      EXPECT_EQ(prompts.last_text().split('\n').first(), QString::fromUtf8(c.message));
    }
  }
}

TEST(VersionGate, SaysWhenTheUpdateProgramIsMissing) {
  TestDb t;
  add_version(t.db(), 6, QDate(2026, 1, 2));
  EnvConnection env(t.connection_text());
  // Names a settings file for this test alone, so that an update program set up on the machine
  // plays no part.
  qputenv("PERSONEL_SETTINGS", (QDir::tempPath() + "/personel-gate-test.ini").toUtf8());
  ui::ScriptedPrompts prompts;
  frame::run_startup([](auto, auto&) { return 0; });
  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_TRUE(prompts.last_text().contains("Güncelleme programı bulunamadı: ")) << prompts.last_text().toStdString();
  qunsetenv("PERSONEL_SETTINGS");
}

TEST(VersionGate, StartsTheUpdateProgramWhenItIsThere) {
  QTemporaryDir dir;
  const QString ran = dir.filePath("ran");
  const QString program = dir.filePath("guncelle.sh");
  {
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The script leaves a file behind, which is the only trace by which the test can tell that it
    // ran.
    f.write(("#!/bin/sh\ntouch '" + ran + "'\n").toUtf8());
  }
  // Without the execute permission the system would refuse to start the script.
  ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  TestDb t;
  add_version(t.db(), 6, QDate(2026, 1, 2));
  EnvConnection env(t.connection_text());
  qputenv("PERSONEL_SETTINGS", dir.filePath("settings.ini").toUtf8());
  // Must follow the line that sets PERSONEL_SETTINGS, so that the value goes into the temporary
  // settings file.
  ASSERT_TRUE(sys::set_setting(sys::key::update_program, program));
  ui::ScriptedPrompts prompts;
  bool logged_in = false;
  frame::run_startup([&](auto, auto&) {
    logged_in = true;
    return 0;
  });
  EXPECT_FALSE(logged_in) << "another version: no login";
  // A started program may take its time on a busy machine.
  for (int i = 0; i < 600 && !QFileInfo::exists(ran); ++i) QThread::msleep(50);
  EXPECT_TRUE(QFileInfo::exists(ran)) << "the update program ran";
  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_FALSE(prompts.last_text().contains(QString::fromUtf8("Güncelleme programı"))) << prompts.last_text().toStdString();
  qunsetenv("PERSONEL_SETTINGS");
}

TEST(Startup, AnUnreachableDatabaseEndsWithTheFileAndCode) {
  QTemporaryDir dir;
  // Even the directory is absent. The checks at the end make sure that a failed start creates
  // neither it nor the file.
  const QString missing = dir.path() + "/nowhere/personel.db";
  struct Case {
    QString connection;
    const char* message;
  } cases[] = {
      {"sqlite:" + missing, "personel.VER..2"},
      // A closed port on this machine: the server is down.
      {"postgresql://personel@127.0.0.1:1/personel?connect_timeout=2", "personel.VER..90"},
      {"what is this", "personel.VER..90"},
  };
  // The number that ends each message is the status: 2 for the missing file, 90 for an unreachable
  // server and for a connection text that cannot be understood.
  for (const auto& c : cases) {
    EnvConnection env(c.connection);
    ui::ScriptedPrompts prompts;
    bool login_called = false;
    int rc = frame::run_startup([&](auto, auto&) {
      login_called = true;
      return 0;
    });
    EXPECT_NE(rc, 0);
    EXPECT_FALSE(login_called);
    EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(c.message)}) << c.connection.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(missing));
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "/nowhere"));
}

TEST(Installation, SeedsTheVersionOnceAndIsSafeToRepeat) {
  TestDb t;
  db::SchemaReport first = frame::install_database(t.db());
  ASSERT_EQ(first.code, 0) << first.error.toStdString();
  db::SchemaReport second = frame::install_database(t.db());
  ASSERT_EQ(second.code, 0) << second.error.toStdString();
  EXPECT_TRUE(second.created.isEmpty()) << second.created.join(", ").toStdString();
  auto rows = t->rows<schema::Ver>();
  // Two installs must still leave a single version row, the one that lets this program pass its
  // own version check.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].NUM, frame::program_version);
  // Every table of the catalogue and its keys exist.
  for (const auto* table : schema::all_tables())
    EXPECT_TRUE(db::table_exists(t.db(), *table)) << table->name.toStdString();
}

TEST(OpenAllTables, StepsThroughTheTablesAndLoadersAndReportsAMissingFisci) {
  TestDb t;
  // One missing table must give one message and not stop the run: the loaders checked below come
  // after the tables.
  ASSERT_EQ(t->exec("DROP TABLE fisci"), 0);
  frame::LoginState state;
  state.user_main_unit = 99;
  state.user_sub_unit = 1;  // unit 99 but not the whole university: gets the staff list
  QStringList texts;
  QList<int> values;
  int staff_runs = 0, loader_runs = 0;
  frame::OpenAllTables steps;
  steps.progress = [&](const QString& text, int value) {
    texts << text;
    values << value;
  };
  steps.staff_list_loader = [&] { ++staff_runs; };
  steps.loaders = {{"a", [&] { ++loader_runs; }}, {"b", [&] { ++loader_runs; }}};
  ui::ScriptedPrompts prompts;
  frame::open_all_tables(t.db(), state, steps);

  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_EQ(prompts.last_text(), "personel.fisci........OPEN(fisci)..........2");
  EXPECT_EQ(staff_runs, 1);
  EXPECT_EQ(loader_runs, 2);
  // Reset, 77 tables with a text (fiskim has none), ORACLE, adsoyx, two loaders.
  ASSERT_EQ(texts.size(), 1 + 77 + 1 + 1 + 2);
  EXPECT_EQ(texts[9], "ASKERLİK");
  EXPECT_EQ(texts[26], "İŞÇİ  BİLGİLERİ");
  EXPECT_EQ(texts.mid(78), (QStringList{"ORACLE....", "adsoyx", "a", "b"}));
  EXPECT_EQ(values[0], 0);
  EXPECT_EQ(values[20], 20);
  EXPECT_EQ(values[21], 0);  // past 20 the bar starts again

  state.user_sub_unit = 2;
  texts.clear();
  // staff_runs is not reset between the two runs, so the 2 below means one run of the loader in
  // each.
  frame::open_all_tables(t.db(), state, steps);
  EXPECT_EQ(staff_runs, 2);  // the whole university gets its staff list at login too
  EXPECT_TRUE(texts.contains("adsoyx"));
}

}  // namespace
