#pragma once
// `sfib`: one chosen file stored byte for byte as a record of a local store, the
// SQLite file BLOBSTOR in the output folder: one table, a 64-character name and the
// bytes, no key, a record added per run. Nothing in the program reads it back.
#include <QString>

#include "frame/screen_registry.h"
#include "platform/db/table_def.h"

namespace exchange {

inline const QString blob_store_name = QStringLiteral("BLOBSTOR");
// Larger files are refused: the whole file is held in memory on its way into the store.
inline constexpr qint64 blob_store_limit = 64ll * 1024 * 1024;

// The store's one table (STO: FILENAME, FILE).
const db::TableDef& blob_store_table();
QString blob_store_path();

struct BlobStored {
  bool stored = false;
  qint64 size = -1;  // the file's size, once it was read
  QString message;   // why nothing was stored: "Dosfile.." or "BlobStorage.." and the reason
};
// Reads `file` first, so a file that is gone creates nothing; then adds its record to the store
// at `store` (created when missing, owner-only).
BlobStored store_file(const QString& store, const QString& file);

void sfib(frame::ScreenContext& context);

}  // namespace exchange
