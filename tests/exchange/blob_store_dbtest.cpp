/*
 * Exercises storing files as database blobs, first by calling the store function directly and then
 * through the screen that picks a file. The fixture writes random files, remembers their bytes by
 * path, and reads the store back through a separately opened database. Each test compares those
 * rows with the remembered bytes, so the files must be written before anything is stored.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QRandomGenerator>

#include "exchange/blob_store.h"
#include "tests/support/person_records.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class BlobStore : public PersonRecords {
 protected:
  // Fills the file with random bytes over the full 0 to 255 range, so content handled as text
  // would show up as a difference. The file is closed when f goes out of scope, before the caller
  // can use the returned path, which is also the key into contents.
  QString write(const QString& name, qsizetype size) {
    QDir().mkpath(output_folder() + "in");
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i) bytes[i] = char(QRandomGenerator::global()->bounded(256));
    QFile f(output_folder() + "in/" + name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    contents[f.fileName()] = bytes;
    return f.fileName();
  }
  // Opens the store as Existing, so it has to have been created by an earlier store_file call. A
  // failed open is reported and gives an empty list.
  std::vector<db::Record> stored() {
    int code = 0;
    QString error;
    auto db = db::Database::open("sqlite:" + exchange::blob_store_path(), db::OpenMode::Existing, &code, &error);
    EXPECT_TRUE(db) << error.toStdString();
    std::vector<db::Record> out;
    if (!db) return out;
    db::Cursor c = db->select(exchange::blob_store_table());
    db::Record r;
    while (c.next(r) == 0) out.push_back(r);
    return out;
  }
  std::map<QString, QByteArray> contents;
};

TEST_F(BlobStore, StoresFilesByteForByteARecordPerRun) {
  const QString a = write("a.bin", 4500), b = write("b.bin", 2000), e = write("e.bin", 0);
  // Storing a twice must give two rows, four in all, and not replace the first.
  for (const QString& f : {a, b, e, a}) {
    const exchange::BlobStored r = exchange::store_file(exchange::blob_store_path(), f);
    EXPECT_TRUE(r.stored) << r.message.toStdString();
    EXPECT_EQ(r.size, contents[f].size());
  }
  const auto rows = stored();
  ASSERT_EQ(rows.size(), 4u);
  const QStringList order = {a, b, e, a};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].value("FILENAME").toString(), order[qsizetype(i)].left(64));
    EXPECT_EQ(rows[i].value("FILE").toByteArray(), contents[order[qsizetype(i)]]) << i;
  }
  EXPECT_EQ(QFile::permissions(exchange::blob_store_path()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
  // The empty file's record holds an empty blob, not NULL.
  int code = 0;
  QString error;
  auto db = db::Database::open("sqlite:" + exchange::blob_store_path(), db::OpenMode::Existing, &code, &error);
  ASSERT_TRUE(db);
  // An empty and a null QByteArray compare equal, so the byte comparison above cannot tell them
  // apart and SQL has to.
  db::Cursor c = db->query("SELECT COUNT(*) FROM blobstor WHERE FILE IS NULL", {});
  ASSERT_EQ(c.next(), 0);
  EXPECT_EQ(c.int_at(0), 0);
}

TEST_F(BlobStore, ALongPathIsCutTo64Characters) {
  // The name alone is 70 characters, so the path passes the 64 limit whatever the folder is.
  const QString f = write(QString(70, 'k'), 10);
  ASSERT_GT(f.size(), 70);
  ASSERT_TRUE(exchange::store_file(exchange::blob_store_path(), f).stored);
  const auto rows = stored();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].value("FILENAME").toString(), f.left(64));
}

TEST_F(BlobStore, AVanishedFileAddsNothingAndCreatesNothing) {
  const QString f = write("gone.bin", 10);
  ASSERT_TRUE(QFile::remove(f));
  const exchange::BlobStored r = exchange::store_file(exchange::blob_store_path(), f);
  EXPECT_FALSE(r.stored);
  EXPECT_TRUE(r.message.startsWith("Dosfile..")) << r.message.toStdString();
  EXPECT_FALSE(QFile::exists(f));
  EXPECT_FALSE(QFile::exists(exchange::blob_store_path()));
}

TEST_F(BlobStore, TheScreenAsksForTheFileAndShowsItsSize) {
  const QString f = write("a.bin", 4500);
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  // The handler is set before sfib runs, since it answers the dialog that sfib opens.
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Choose File to Store");
    auto* dialog = qobject_cast<QFileDialog*>(d);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    dialog->selectFile(f);
    d->accept();
  });
  exchange::sfib(ctx);
  EXPECT_EQ(prompts.texts(), QStringList{"4500"});
  EXPECT_EQ(stored().size(), 1u);
}

}  // namespace
