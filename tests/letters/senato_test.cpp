#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "letters/senato.h"

namespace {

void write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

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
  ASSERT_TRUE(QDir(dir.path()).mkdir("eski.doc"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("baska"));
  std::vector<QString> names;
  for (const auto& e : letters::senate_entries(dir.path())) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<QString>{"eski.doc", long_name, "Cetvel.doc", "Çalışma.docx"}));
  EXPECT_EQ(letters::senate_entries(dir.path()).back().size, 1);
  EXPECT_TRUE(letters::senate_entries(dir.filePath("yok")).empty()) << "no folder, empty list";
}

TEST(Senato, EachOpeningIsANewCopyAndTheOriginalStays) {
  QTemporaryDir dir;
  const QString name = "2024-senato-karar-no-117.doc";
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

}  // namespace
