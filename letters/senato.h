#pragma once
// The senate's decisions: the word-processor files of a folder, listed and
// opened as copies so the originals stay as they are.
#include <QDateTime>
#include <QString>
#include <vector>

class QWidget;

namespace letters {

struct SenateEntry {
  QString name;  // the long name, without the folder
  QDateTime changed;
  qint64 size = 0;
  int attributes = 0;  // the DOS attribute byte: 0x10 folder, 0x20 file, 0x01 read-only, 0x02 hidden
};

// The "*.doc" and "*.docx" entries of the folder, folders of those names too,
// by attribute byte and then name; a missing folder gives none.
std::vector<SenateEntry> senate_entries(const QString& folder);

// Copies the entry into the output folder under a name of its own (a second
// copy never replaces the first), a .docx or .doc package turned to landscape: the
// copy's path, empty when it failed.
QString senate_copy(const QString& folder, const QString& name, const QString& output_folder);

// The window; it needs neither the database nor the login.
void senato(QWidget* parent);

}  // namespace letters
