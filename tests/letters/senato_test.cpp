/*
 * Checks how senate documents are listed, copied for opening and turned to landscape, first
 * through the functions and then through the dialog. Each test works in a temporary folder that is
 * removed when the test ends. The path is the same throughout: a file in the source folder is
 * copied into an output folder, and it is the copy that is opened or changed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "letters/senato.h"
#include "platform/letter/letter.h"
#include "platform/letter/template_source.h"
#include "platform/sys/settings.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "tests/support/ui_driver.h"

namespace {

// The file is closed, and so flushed, when f goes out of scope. A failed open ends this helper but
// not the test that called it.
void write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// EXPECT is used because the function returns a value. If the file cannot be opened, the bytes
// come back empty.
QByteArray read(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  return f.readAll();
}

TEST(Senato, ListsDocumentsAndTheirFoldersFoldersFirstThenByName) {
  QTemporaryDir dir;
  const QString long_name = "2024-senato-karar-no-117.doc";  // 28 characters
  write(dir.filePath(long_name), "karar");
  write(dir.filePath("Çalışma.docx"), "x");
  write(dir.filePath("Cetvel.doc"), "yy");
  write(dir.filePath("notlar.txt"), "z");
  // A folder is listed when its own name ends like a document, so eski.doc appears and baska does
  // not.
  ASSERT_TRUE(QDir(dir.path()).mkdir("eski.doc"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("baska"));
  std::vector<QString> names;
  for (const auto& e : letters::senate_entries(dir.path())) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<QString>{"eski.doc", long_name, "Cetvel.doc", "Çalışma.docx"}));
  // The last entry is Çalışma.docx, written with the single byte "x".
  EXPECT_EQ(letters::senate_entries(dir.path()).back().size, 1);
  EXPECT_TRUE(letters::senate_entries(dir.filePath("yok")).empty()) << "no folder, empty list";
}

TEST(Senato, EachOpeningIsANewCopyAndTheOriginalStays) {
  QTemporaryDir dir;
  const QString name = "2024-senato-karar-no-117.doc";
  // These bytes are no document package, yet the copy must succeed and stay identical: a file that
  // cannot be turned is still opened as it is.
  write(dir.filePath(name), "karar");
  const QString out = dir.filePath("cikti");
  const QString first = letters::senate_copy(dir.path(), name, out);
  const QString second = letters::senate_copy(dir.path(), name, out);
  ASSERT_FALSE(first.isEmpty());
  ASSERT_FALSE(second.isEmpty());
  EXPECT_NE(first, second);
  EXPECT_EQ(read(first), "karar");
  EXPECT_EQ(read(second), "karar");
  EXPECT_EQ(read(dir.filePath(name)), "karar");
  EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), 2);
  EXPECT_TRUE(letters::senate_copy(dir.path(), "../" + name, out).isEmpty()) << "only files of the folder";
  EXPECT_TRUE(letters::senate_copy(dir.path(), "yok.doc", out).isEmpty());
}

TEST(Senato, ADocumentCopyIsTurnedToLandscapeAndTheOriginalStaysStanding) {
  QTemporaryDir dir;
  QString why;
  const auto parts = letter::pack_template_source("p Senato kararı\n", &why);
  ASSERT_FALSE(parts.empty()) << why.toStdString();
  // Both names get the same package, so turning the page depends on the content and not on the
  // ending.
  for (const QString name : {"karar.docx", "eski-adli.doc"}) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(letter::write_package(dir.filePath(name), parts, &why)) << why.toStdString();
    const QByteArray original = read(dir.filePath(name));
    // Lying down swaps width and height and sets the flag: 11906 by 16838 becomes 16838 by 11906.
    const letter::PageSize standing{11906, 16838, false}, lying{16838, 11906, true};
    ASSERT_EQ(letter::page_sizes(dir.filePath(name)), std::vector<letter::PageSize>{standing});
    const QString copy = letters::senate_copy(dir.path(), name, dir.filePath("cikti"));
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_EQ(letter::page_sizes(copy), std::vector<letter::PageSize>{lying});
    EXPECT_EQ(read(dir.filePath(name)), original);
    // An empty string means no error. The page already lies, so a second call must not swap the
    // sides back.
    EXPECT_EQ(letter::make_landscape(copy), "");
    EXPECT_EQ(letter::page_sizes(copy), std::vector<letter::PageSize>{lying}) << "turning twice keeps it lying";
  }
}

TEST(Senato, TheListCutsALongNameAndOpensItWhole) {
  QTemporaryDir dir;
  // The variable must point to the temporary file before any setting is written, or the settings
  // would land elsewhere. The old value is put back at the end, where a null value means it was
  // not set at all.
  const QByteArray previous = qgetenv("PERSONEL_SETTINGS");
  qputenv("PERSONEL_SETTINGS", dir.filePath("settings.ini").toUtf8());
  const QString folder = dir.filePath("senato"), out = dir.filePath("out");
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(sys::set_setting(sys::key::senate_folder, folder));
  ASSERT_TRUE(sys::set_setting(sys::key::output_folder, out));
  const QString name = "senato-karar-2024-01.docx";  // 25 characters
  write(QDir(folder).filePath(name), "karar");
  ui::ScriptedPrompts prompts;
  // The steps are registered first because the senato call below returns only after the dialog is
  // closed, which reject does.
  testing_support::on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "     SENATO KARARLARI (senato)");
    auto* list = testing_support::child<ui::ListBox>(d, "DIZINLISTE");
    ASSERT_EQ(list->list()->size(), 1);
    // The 25 characters are cut to senato-karar-2024-01 for display. The copy is nevertheless
    // named from the whole name, with -1 put before the ending.
    EXPECT_EQ(list->list()->display_text(0, 0), name.left(20));
    testing_support::press(d, "BAC");
    EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty()) << "no row chosen, nothing opened";
    list->select_row(0);
    testing_support::press(d, "BAC");
    d->reject();
  });
  letters::senato(nullptr);
  EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{"senato-karar-2024-01-1.docx"});
  if (previous.isNull()) qunsetenv("PERSONEL_SETTINGS");
  else qputenv("PERSONEL_SETTINGS", previous);
}

}  // namespace
