/*
 * Copies one chosen file into a local SQLite database as a new record. The dialog function picks
 * the file and reports the outcome, while store_file() does the work in a fixed order: check and
 * read the file, prepare the folder and the database, add the record. The first step that fails
 * ends the run with a message and leaves `stored` false. Since the size is set between reading and
 * storing, a result can carry both a size and a failure.
 */
#include "exchange/blob_store.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "platform/db/database.h"
#include "platform/db/ddl.h"
#include "platform/sys/owner_only.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"

namespace exchange {

// The definition is built at the first call and shared from then on, so the table that is created
// and the record that is added have the same columns.
const db::TableDef& blob_store_table() {
  static const db::TableDef def = [] {
    db::TableDef t;
    t.label = QStringLiteral("STO");
    t.name = QStringLiteral("blobstor");
    t.columns = {{QStringLiteral("FILENAME"), db::ColType::Text, 64}, {QStringLiteral("FILE"), db::ColType::Blob, 0}};
    return t;
  }();
  return def;
}

// No separator is put between the two parts, so the folder setting has to end in one.
QString blob_store_path() { return sys::folder_setting(sys::key::output_folder) + blob_store_name; }

BlobStored store_file(const QString& store, const QString& file) {
  BlobStored out;
  const QString dos = QStringLiteral("Dosfile..");
  const QFileInfo info(file);
  // A folder exists too, so isFile() is needed to refuse it; it gets the same message as a missing
  // file.
  if (!info.exists() || !info.isFile()) {
    out.message = dos + QStringLiteral("Dosya bulunamadı: ") + QDir::toNativeSeparators(file);
    return out;
  }
  // Tested before opening, so an oversized file is not read at all. A file of exactly the limit,
  // 67108864 bytes, passes.
  if (info.size() > blob_store_limit) {
    out.message = dos + QStringLiteral("Dosya çok büyük, en çok %1 bayt saklanabilir").arg(blob_store_limit);
    return out;
  }
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) {
    out.message = dos + f.errorString();
    return out;
  }
  // Asks for one byte more than allowed. If the file has grown since its size was tested, the
  // extra byte shows it, where a read of just the limit would cut the file unnoticed.
  const QByteArray bytes = f.read(blob_store_limit + 1);
  if (f.error() != QFileDevice::NoError || bytes.size() > blob_store_limit) {
    out.message = dos + (f.error() != QFileDevice::NoError ? f.errorString() : QStringLiteral("Dosya okunamadı"));
    return out;
  }
  out.size = bytes.size();

  const QString blob = QStringLiteral("BlobStorage..");
  int code = 0;
  QString error;
  std::unique_ptr<db::Database> db;
  {
    // The store holds the photos of persons: its owner's alone from the first byte.
    if (!sys::make_owner_only_folder(QFileInfo(store).absolutePath())) {
      out.message = blob + QStringLiteral("Klasör oluşturulamadı: ") + QDir::toNativeSeparators(QFileInfo(store).absolutePath());
      return out;
    }
    // Lives to the end of this block, which spans the creation of the file, its opening and the
    // making of the table.
    sys::OwnerOnlyCreation owner_only;
    // Made here as a bare SQLite file, then opened as one that exists: the records' connection
    // would make the salary databases beside a file it creates.
    if (!QFileInfo::exists(store)) {
      const QString name = QStringLiteral("blobstor-create");
      {
        // The connection and its query live in a block of their own because Qt wants no object
        // still using a connection when removeDatabase() is called.
        QSqlDatabase made = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        made.setDatabaseName(store);
        bool ok = made.open();
        if (ok) {
          QSqlQuery q(made);
          ok = q.exec(QStringLiteral("PRAGMA user_version = 1"));  // writes the file's header
        }
        if (!ok) error = made.lastError().text();
        made.close();
      }
      QSqlDatabase::removeDatabase(name);
      if (!error.isEmpty()) {
        // A file left behind here would pass for a finished store at the next run, and the
        // creation step would be skipped.
        QFile::remove(store);
        out.message = blob + error;
        return out;
      }
    }
    db = db::Database::open(QStringLiteral("sqlite:") + store, db::OpenMode::Existing, &code, &error);
    if (db) {
      // Runs for a store that already existed as well as for a new one; its code and error replace
      // those of the opening.
      const db::SchemaReport made = db::create_schema(*db, {&blob_store_table()}, {});
      code = made.code;
      error = made.error;
    }
  }
  if (!db || code != db::status::ok) {
    out.message = blob + (error.isEmpty() ? db::code_shown(code) : error);
    return out;
  }
  db::Record r(blob_store_table());
  // Cut to the column's width from the front: a path of 70 characters loses its last 6.
  r.set(QStringLiteral("FILENAME"), file.left(64));
  r.set(QStringLiteral("FILE"), bytes);
  code = db->add(r);
  if (code != db::status::ok) {
    out.message = blob + db::code_shown(code) + QLatin1Char(' ') + db->driver_text();
    return out;
  }
  out.stored = true;
  return out;
}

void sfib(frame::ScreenContext& context) {
  // The last choice, for as long as the program runs.
  static QString chosen;
  QFileDialog dialog(context.parent, QStringLiteral("Choose File to Store"), chosen);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (!chosen.isEmpty()) dialog.selectFile(chosen);
  // Leaving the dialog without a choice keeps the earlier one for the next time.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  chosen = dialog.selectedFiles().first();
  const BlobStored r = store_file(blob_store_path(), chosen);
  // The size is shown even when storing failed afterwards, followed by the reason. An empty file
  // shows 0; only a file that was not read, at -1, shows no size.
  if (r.size >= 0) ui::message(QString::number(r.size));
  if (!r.stored) ui::message(r.message);
}

}  // namespace exchange
