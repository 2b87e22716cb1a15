// The date-range list's text file through the chosen-name export: its bytes,
// the question before a file is replaced, the names refused and a target that
// cannot be written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "frame/sonuc_export.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "reports/lists/gen55.h"
#include "tests/support/file_bytes.h"
#include "tests/support/own_settings.h"
#include "tests/support/source_path.h"

using namespace testing_support;
using lists::TsqRow;

namespace {

// The first two rows pair a short number with a six-digit one and a one-digit code with a
// two-digit one, so the line test sees each field both padded and fuller. The third has a null
// QDate and reaches only the tests that write whole lists.
const std::vector<TsqRow> golden_rows = {
    {42, "Profesör", "Şükrü Işıkçı", "1", "Tıp Fakültesi", QDate(2001, 2, 3)},
    {123456, "Öğretim Görevlisi", "Ayşe Gül Öztürk", "12", "Hukuk Fakültesi", QDate(1999, 12, 31)},
    {7, "Uzman", "Çağrı Ünal", "3", "İktisadi ve İdari Bilimler Fakültesi", QDate()},
};

class Tap55 : public ::testing::Test {
 protected:
  // Both drives become folders below the temporary directory, so an export touches no real disk. A
  // failed ASSERT here keeps the test body from running with other target folders.
  void SetUp() override {
    ASSERT_TRUE(sys::set_setting(sys::key::export_a, dir.filePath("a") + "/"));
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, dir.filePath("c") + "/"));
  }
  // Written as the diskette button writes it, to `drive` (1 A:, 2 C:).
  textfile::Outcome write(const std::vector<TsqRow>& rows, const QString& name, int drive = 2) {
    frame::SonucChoice choice(nullptr, name, drive);
    return frame::sonuc_to_chosen(lists::tap55_lines(rows), choice, "Kopyalama Tamamlandı", true);
  }
  // Here `drive` is the folder's letter, "a" or "c", while write() takes the number 1 or 2.
  QByteArray written(const QString& drive, const QString& name) { return file_bytes(dir.filePath(drive + "/" + name)); }

  OwnSettings settings;
  QTemporaryDir dir;
};

TEST(Tap55Line, KeepsEveryFieldInItsPlace) {
  const QString five = lists::tap55_line(golden_rows[0]);
  const QString six = lists::tap55_line(golden_rows[1]);
  struct Case {
    int from, length;
    const char *five, *six;
  };
  // `from` counts columns from 1, hence the c.from - 1 for mid(): 40 with length 31 reads columns
  // 40 to 70. Two columns lie between 70 and the next field at 73. Both sides are trimmed, so this
  // pins the place of a field and not its padding.
  const Case cases[] = {{1, 7, "00042  ", "123456 "}, {8, 30, "Profesör", "Öğretim Görevlisi"},
                        {40, 31, "Şükrü Işıkçı", "Ayşe Gül Öztürk"}, {73, 2, "1 ", "12"},
                        {77, 30, "Tıp Fakültesi", "Hukuk Fakültesi"}, {109, 10, "03/02/2001", "31/12/1999"}};
  for (const Case& c : cases) {
    EXPECT_EQ(five.mid(c.from - 1, c.length).trimmed(), QString(c.five).trimmed()) << c.from;
    EXPECT_EQ(six.mid(c.from - 1, c.length).trimmed(), QString(c.six).trimmed()) << c.from;
  }
  // The last field starts at column 109 and takes 10, so the line ends at 118.
  EXPECT_EQ(six.size(), 118);
}

TEST_F(Tap55, MatchesTheGoldenFileAndAsksBeforeReplacingIt) {
  ui::ScriptedPrompts prompts({ui::Answer::No});
  ASSERT_TRUE(write(golden_rows, "tap55").ok());
  const QByteArray golden = file_bytes(source_path("tests/fixtures/reports/lists/tap55"));
  // An empty fixture would turn the comparison below into a check against nothing.
  ASSERT_FALSE(golden.isEmpty());
  EXPECT_EQ(written("c", "tap55"), golden);
  EXPECT_EQ(prompts.texts(), QStringList{"Kopyalama Tamamlandı"}) << "C: asks for no diskette";
  // The second export of that name asks; No keeps the first file and says nothing more.
  prompts.clear();
  // One row instead of three: had the file been replaced, its bytes would differ from the golden
  // ones.
  EXPECT_EQ(write({golden_rows[0]}, "tap55").status, textfile::Outcome::Status::kept_existing);
  EXPECT_EQ(prompts.texts(), QStringList{"tap55 dosyası mevcut. Üzerine yazılsın mı?"});
  EXPECT_EQ(written("c", "tap55"), golden);
}

TEST_F(Tap55, AnEmptyListWritesTheEmptyLineToTheDiskette) {
  ui::ScriptedPrompts prompts;
  ASSERT_TRUE(write({}, "bos", 1).ok());
  EXPECT_EQ(written("a", "bos"), "\r\n");
  EXPECT_EQ(prompts.texts(), (QStringList{"Lütfen.. Disketi yerleştirin..", "Kopyalama Tamamlandı"}));
}

TEST_F(Tap55, NamesThatLeaveTheFolderAreRefusedWithTheCheckersText) {
  for (const char* bad : {"../x", "CON", ""}) {
    ui::ScriptedPrompts prompts;
    QString problem;
    // The checker supplies the expected text, so the export must show the same wording for each
    // bad name.
    ASSERT_TRUE(textfile::checked_file_name(bad, &problem).isEmpty()) << bad;
    EXPECT_EQ(write(golden_rows, bad).status, textfile::Outcome::Status::bad_name) << bad;
    EXPECT_EQ(prompts.texts(), QStringList{problem}) << bad;
  }
  // "../x" joined to the folder of C: would land here, one level up.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("x")));
  EXPECT_TRUE(QDir(dir.filePath("c")).entryList(QDir::Files).isEmpty());
}

TEST_F(Tap55, ATargetThatCannotBeWrittenSaysWhyAndNotThatItIsDone) {
  // A file where the folder should be: nothing can be written below it, root or not.
  QFile blocker(dir.filePath("kilitli"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // Replaces the folder set in SetUp, so it has to come before the write.
  ASSERT_TRUE(sys::set_setting(sys::key::export_c, dir.filePath("kilitli") + "/"));
  ui::ScriptedPrompts prompts;
  EXPECT_EQ(write(golden_rows, "tap55").status, textfile::Outcome::Status::failed);
  // Exactly one text means that the completion message did not follow the error.
  ASSERT_EQ(prompts.texts().size(), 1);
  EXPECT_TRUE(prompts.texts()[0].contains("tap55") && prompts.texts()[0].contains("**")) << prompts.texts()[0].toStdString();
}

}  // namespace
