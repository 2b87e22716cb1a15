// Files that hold the connection text or the records are never readable by others.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/db/database.h"
#include "platform/letter/letter.h"
#include "platform/letter/template_source.h"
#include "platform/sheet/workbook.h"
#include "platform/sys/settings.h"
#include "platform/textfile/export_file.h"

namespace {

// Returns just the nine rwx bits, so a regular file made 0600 gives 0600 without the file-type
// bits. A path that can't be read is recorded as a failure and yields 0, because the struct starts
// zeroed.
mode_t mode_of(const QString& path) {
  struct stat st {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
  return st.st_mode & 0777;
}

// The process's own umask lets others read what it makes, as a desktop session's does.
class FileModes : public ::testing::Test {
 protected:
  // Under 022 a file requested as 0666 ends up 0644 and a folder requested as 0777 ends up 0755. A
  // tighter mode seen in a test must therefore come from the tested code, not from the
  // environment. Umask and environment belong to the whole process, so both are saved here for
  // TearDown.
  void SetUp() override {
    previous_umask_ = ::umask(022);
    previous_settings_ = qgetenv("PERSONEL_SETTINGS");
  }
  void TearDown() override {
    ::umask(previous_umask_);
    qputenv("PERSONEL_SETTINGS", previous_settings_);
  }
  mode_t previous_umask_ = 0;
  QByteArray previous_settings_;
  QTemporaryDir dir_;
};

TEST_F(FileModes, TheSettingsFileIsTheOwnersAlone) {
  const QString file = dir_.filePath("yeni/personel.ini");  // its folder is made with it
  qputenv("PERSONEL_SETTINGS", QFile::encodeName(file));
  ASSERT_TRUE(sys::set_setting(sys::key::photo_folder, "/srv/vesika/"));
  // The expected mode depends on the machine: 0640 where a "personel" group exists, 0600 where it
  // doesn't. Others get nothing either way.
  const mode_t group_read = getgrnam("personel") ? S_IRGRP : 0;
  EXPECT_EQ(mode_of(file), S_IRUSR | S_IWUSR | group_read);
  EXPECT_EQ(mode_of(dir_.filePath("yeni")), mode_t(0755)) << "others reach the file, they cannot read it";
  // A second key goes through the same file, to show that rewriting it doesn't fall back to the
  // 0644 that the umask would give.
  ASSERT_TRUE(sys::set_setting(sys::key::output_folder, "/srv/perdok/"));
  EXPECT_EQ(mode_of(file), S_IRUSR | S_IWUSR | group_read) << "rewritten";
}

TEST_F(FileModes, ADatabaseMadeHereIsTheOwnersAlone) {
  // The settings go into the temporary folder under a name outside the "personel*" pattern below,
  // so that file is never counted or checked as one of the database's.
  qputenv("PERSONEL_SETTINGS", QFile::encodeName(dir_.filePath("ayar.ini")));
  const QString file = dir_.filePath("personel.db");
  int code = 0;
  QString error;
  auto db = db::Database::open("sqlite:" + file, db::OpenMode::MayCreate, &code, &error);
  ASSERT_TRUE(db) << error.toStdString();
  ASSERT_EQ(db->exec("CREATE TABLE deneme (a INTEGER)"), 0);
  ASSERT_EQ(db->exec("INSERT INTO deneme VALUES (1)"), 0);
  const QStringList files = QDir(dir_.path()).entryList({"personel*"}, QDir::Files);
  // Guards the loop below, which would pass without checking anything if the list came back empty.
  ASSERT_GE(files.size(), 3) << "the database and its two salary files";
  // Masking with 077 leaves the owner's bits free and fails on any bit for group or others: 0640 &
  // 077 is 040, 0600 & 077 is 0.
  for (const QString& f : files) EXPECT_EQ(mode_of(dir_.filePath(f)) & 077, 0u) << f.toStdString();
}

TEST_F(FileModes, AnEmptyFileIsNoDatabase) {
  qputenv("PERSONEL_SETTINGS", QFile::encodeName(dir_.filePath("ayar.ini")));
  const QString file = dir_.filePath("bos.db");
  {
    // The inner scope closes the file before the database opens it, leaving an existing file of
    // zero bytes.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // Even permission to create must not make an existing empty file count as a new database, so
  // both modes have to give the same refusal.
  for (db::OpenMode mode : {db::OpenMode::MayCreate, db::OpenMode::Existing}) {
    int code = 0;
    QString error;
    EXPECT_FALSE(db::Database::open("sqlite:" + file, mode, &code, &error));
    EXPECT_EQ(code, db::status::driver_error);
    EXPECT_TRUE(error.contains("boş (0 bayt)")) << error.toStdString();
  }
  EXPECT_EQ(QFileInfo(file).size(), 0) << "nothing was written into it";
  // The refusal comes before the salary file is made beside the database, so a failed open leaves
  // no stray file.
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath("bos-maas.db")));
}

// Each output with personal data, written into an output folder the program makes, and
// again over a copy others could read.
TEST_F(FileModes, OutputsAndTheOutputFolderAreTheOwnersAlone) {
  const QString templates = dir_.filePath("sablon");
  ASSERT_TRUE(QDir().mkpath(templates));
  QString error;
  const auto parts = letter::pack_template_source("p {adsoy}\n", &error);
  ASSERT_TRUE(letter::write_package(templates + "/mektup.docx", parts, &error)) << error.toStdString();

  struct Output {
    const char* what;
    const char* file;
    std::function<QString(const QString& folder)> write;  // the written path, empty on failure
  };
  // Each entry runs the real writer and reports its path. The name in the second column is what
  // must be found on disk: the letter is asked for as "mektup-1.doc" but arrives as
  // "mektup-1.docx".
  const Output outputs[] = {
      {"letter", "mektup-1.docx",
       [&](const QString& folder) {
         letter::Fill fill;
         fill.set("adsoy", "Ayşe Işık");
         return letter::fill_template(templates + "/mektup.docx", fill, "mektup-1.doc", folder).path;
       }},
      {"workbook", "liste.xlsx",
       [](const QString& folder) {
         sheet::Workbook book;
         book.add_sheet("Liste").set(1, 1, sheet::CellValue(QStringLiteral("Ayşe Işık")));
         const sheet::SaveResult r = book.save("liste", folder);
         EXPECT_TRUE(r.ok()) << r.error.toStdString();
         return r.path;
       }},
      {"text export", "aktar.txt",
       [](const QString& folder) {
         const auto r = textfile::write_export(folder, "aktar.txt", {"000123 AYSE ISIK"}, [](const QString&) { return true; });
         return r.ok() ? r.path : QString();
       }},
  };
  for (const Output& o : outputs) {
    // Neither level of this path exists yet, as in "cikti-letter/perdok", so the writer has to
    // make the folder itself. The mode check below looks at the innermost level.
    const QString folder = dir_.filePath(QString("cikti-%1/perdok").arg(o.what));
    ASSERT_FALSE(o.write(folder).isEmpty()) << o.what;
    const QString file = QDir(folder).filePath(o.file);
    EXPECT_EQ(mode_of(file), mode_t(0600)) << o.what;
    EXPECT_EQ(mode_of(folder), mode_t(0700)) << o.what;
    // Loosens the file from 0600 to 0644. Without this the second write would start from a private
    // file, and a writer that merely kept the old mode would pass too.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::permissions(file) | QFile::ReadOther | QFile::ReadGroup));
    ASSERT_FALSE(o.write(folder).isEmpty()) << o.what << ", again";
    EXPECT_EQ(mode_of(file), mode_t(0600)) << o.what << ": written over a file others could read";
  }
}

}  // namespace
