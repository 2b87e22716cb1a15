// The administration tool as an installer runs it: no password on its command
// line, and names and passwords as the login compares them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "frame/connection_text.h"
#include "frame/passwords.h"
#include "platform/letter/template_source.h"
#include "platform/db/database.h"
#include "platform/sys/settings.h"
#include "schema/catalogue.h"
#include "tests/support/source_path.h"

namespace {

struct ToolRun {
  int code = -1;
  QString err;
  QString out;
};

class AdminTool : public ::testing::Test {
 protected:
  void SetUp() override {
    tool_ = QCoreApplication::applicationDirPath() + "/../app/personel-admin";
    if (!QFileInfo(tool_).isExecutable()) GTEST_SKIP() << "personel-admin is not built beside the tests";
    previous_ = qgetenv("PERSONEL_SETTINGS");
    qputenv("PERSONEL_SETTINGS", QFile::encodeName(settings()));
  }
  void TearDown() override { qputenv("PERSONEL_SETTINGS", previous_); }
  QString settings() const { return dir_.filePath("personel.ini"); }
  // Runs the tool with `input` on its standard input (not a terminal).
  ToolRun run(const QStringList& args, const QByteArray& input = {}, const QString& connection = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PERSONEL_SETTINGS", settings());
    if (!connection.isEmpty()) env.insert("PERSONEL_CONNECTION", connection);
    p.setProcessEnvironment(env);
    p.start(tool_, args);
    EXPECT_TRUE(p.waitForStarted());
    p.write(input);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()), QString::fromUtf8(p.readAllStandardOutput())};
  }
  // The account as stored.
  static schema::Usr stored_user(const QString& connection, const QString& name) {
    int code = 0;
    QString error;
    auto db = db::Database::open(connection, db::OpenMode::Existing, &code, &error);
    EXPECT_TRUE(db) << error.toStdString();
    schema::Usr u;
    u.PKOD = 1;
    u.AD = name;
    if (db) EXPECT_EQ(db->get(u), 0) << name.toStdString();
    return u;
  }
  QString tool_;
  QByteArray previous_;
  QTemporaryDir dir_;
};

TEST_F(AdminTool, APostgreSQLPasswordIsAskedForNeverTakenFromTheCommandLine) {
  for (const QStringList& args : {QStringList{"connect", "postgresql://personel:gizli@dbhost/personel"},
                                  QStringList{"init", "postgresql://personel:gizli@127.0.0.1:1/personel"}}) {
    ToolRun r = run(args);
    EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains("~/.pgpass")) << r.err.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(settings())) << "nothing stored";

  ToolRun r = run({"connect", "postgresql://personel@dbhost/personel"}, "sifre@1:x  \n");
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const db::ConnectionDecl stored = db::parse_connection_text(frame::configured_connection_text());
  EXPECT_EQ(stored.user, "personel");
  EXPECT_EQ(stored.host, "dbhost");
  EXPECT_EQ(stored.password, "sifre@1:x") << "read from standard input, trailing blanks dropped";

  // Which file was written, since the machine's and scripts/run's differ.
  r = run({"setting", "personel/output_folder", "/srv/perdok/"});
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.out.contains(settings())) << r.out.toStdString();

  EXPECT_EQ(run({"setting", "personel/share_password", "gizli"}).code, 2);
  ASSERT_EQ(run({"setting", "personel/share_password"}, "paylasim-1\n").code, 0);
  EXPECT_EQ(sys::setting(sys::key::share_password), "paylasim-1");
}

TEST_F(AdminTool, UserAddDropsTrailingBlanksAsTheLoginDoes) {
  const QString connection = "sqlite:" + dir_.filePath("personel.db");
  ASSERT_EQ(run({"init", "--bare", connection}).code, 0);
  ToolRun r = run({"user", "add", "ali   "}, "Parola-1   \n", connection);
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  ASSERT_EQ(run({"user", "passwd", "ali  "}, "Yeni-2 \n", connection).code, 0);
  EXPECT_TRUE(frame::verify_password(stored_user(connection, "ali").PAS, "Yeni-2")) << "stored without the blanks";
}

TEST_F(AdminTool, UserAddNamesTheAddressItGaveWhenNoneWasTyped) {
  const QString connection = "sqlite:" + dir_.filePath("personel.db");
  ASSERT_EQ(run({"init", "--bare", connection}).code, 0);
  ASSERT_EQ(run({"setting", "personel/mail_domain", "velmora.edu.tr"}).code, 0);
  struct Case {
    QStringList args;
    const char* stored;
    bool named;
  };
  const Case cases[] = {{{"user", "add", "veli"}, "veli@velmora.edu.tr", true},
                        {{"user", "add", "ayse", "--email", "ayse@example.org"}, "ayse@example.org", false}};
  for (const Case& c : cases) {
    const ToolRun r = run(c.args, "Parola-1\n", connection);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.contains(QStringLiteral("E-mail address: ") + c.stored), c.named) << r.out.toStdString();
    EXPECT_EQ(stored_user(connection, c.args[2]).EMAIL.trimmed(), c.stored);
  }
}

TEST_F(AdminTool, TemplatesCheckReadsEveryShippedTemplateAndFailsOnAFieldRemoved) {
  ToolRun r = run({"templates", "check"});
  EXPECT_EQ(r.code, 0) << r.out.toStdString();
  const QStringList sources = QDir(testing_support::source_path("templates/letters")).entryList({"*.txt"}, QDir::Files);
  ASSERT_FALSE(sources.isEmpty());
  for (const QString& source : sources) {
    const QString docx = QFileInfo(source).completeBaseName() + ".docx): tamam";
    EXPECT_TRUE(r.out.contains("/" + docx)) << docx.toStdString();
  }
  EXPECT_FALSE(r.out.contains("hiçbir yazı doldurmuyor")) << "every shipped template has its letter";

  // The start-of-duty letter's template without its degree field, in a folder of its own.
  QFile file(testing_support::source_path("templates/letters/gby.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QString source = QString::fromUtf8(file.readAll());
  ASSERT_TRUE(source.contains("{kad_der}"));
  source.replace("{kad_der}", "");
  QString error;
  const auto parts = letter::pack_template_source(source, &error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(letter::write_package(dir_.filePath("gby.docx"), parts, &error)) << error.toStdString();
  r = run({"templates", "check", dir_.path()});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.out.contains("gby.docx): HATALI")) << r.out.toStdString();
  EXPECT_TRUE(r.out.contains("kad_der ŞABLONDA YOK"));
}

// A first run of scripts/run keeps every folder the program writes into under its data
// folder, and the shipped templates hold none of the tests' own files.
TEST(RunScript, EveryWrittenFolderLiesUnderTheDataFolderAndNoFixtureShips) {
  QFile script(testing_support::source_path("scripts/run"));
  ASSERT_TRUE(script.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(script.readAll());
  for (const char* key : {sys::key::output_folder, sys::key::photo_folder, sys::key::export_a, sys::key::export_c})
    EXPECT_TRUE(text.contains(QStringLiteral("setting %1 \"$data/").arg(QLatin1String(key)))) << key;
  const QStringList shipped = QDir(testing_support::source_path("templates/letters")).entryList({"*test*"}, QDir::Files);
  EXPECT_TRUE(shipped.isEmpty()) << shipped.join(' ').toStdString();
}

}  // namespace
