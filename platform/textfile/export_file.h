#pragma once
// Writing plain-text exports: lines in code page 1254 ended by CR LF, into
// one of the export targets (the diskette A: and the drive C: of the
// original, both folder settings) or a folder the caller names. The layer
// shows no boxes: whether an existing file may be replaced is asked
// through a callback, and every failure comes back with the system's text.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QSaveFile;

namespace textfile {

enum class ExportTarget { a, c };

// The target's folder from the settings, with a trailing separator.
QString export_folder(ExportTarget target);

// A file name as typed, trailing blanks dropped. Refused (an empty text
// back, the reason in *problem) when it could name something outside its
// folder or no file at all: empty, a path separator, a drive colon, "."
// or "..", a control character, or a device name of Windows (CON, NUL ...).
QString checked_file_name(const QString& typed, QString* problem = nullptr);

struct Outcome {
  enum class Status {
    ok,
    bad_name,       // the name was refused; nothing was touched
    kept_existing,  // the file exists and the answer was not to replace it
    failed,         // the system refused; error holds its text
    refused,        // a value did not fit its field; nothing was touched, error says which
  };
  Status status = Status::ok;
  QString path;   // the file concerned, in the system's notation
  QString error;  // why, when not ok

  bool ok() const { return status == Status::ok; }
  // The original's report of a failed file: the file's name, "**", the reason.
  QString message() const { return status == Status::refused ? error : path + QStringLiteral("**") + error; }
};

// Asked before an existing file is replaced, with its path; true replaces.
using ReplaceQuestion = std::function<bool(const QString& path)>;

enum class WhenExists {
  ask,     // replace only when the question says yes
  append,  // keep the lines already there and add after them
};

struct WriteOptions {
  WhenExists when_exists = WhenExists::ask;
  int line_width = 0;  // lines cut to this many characters; 0: no cut
  bool drop_trailing_blanks = true;
};

// One export file being written. Nothing reaches the named file before
// commit(): a file already there, replaced or appended to, stays as it
// was until then, and stays so when writing fails.
class ExportFile {
 public:
  ExportFile(const QString& folder, const QString& typed_name, WriteOptions options = {});
  ExportFile(ExportTarget target, const QString& typed_name, WriteOptions options = {});
  ~ExportFile();
  ExportFile(const ExportFile&) = delete;
  ExportFile& operator=(const ExportFile&) = delete;

  // Checks the name, asks about an existing file (ask may be empty: then
  // an existing file is kept) and opens. Creates the folder when missing.
  Outcome open(const ReplaceQuestion& ask);
  // A line break inside a line would make two records of one; it is
  // written as a blank.
  void write_line(const QString& line);
  void write_lines(const QStringList& lines);
  // Number of characters written as unmapped_byte so far.
  qsizetype unmapped() const { return unmapped_; }
  // Puts the file in place. The first write error, if any, is the outcome.
  Outcome commit();

  const QString& path() const { return path_; }

 private:
  Outcome fail(const QString& error);

  QString folder_;
  QString typed_name_;
  WriteOptions options_;
  QString path_;
  std::unique_ptr<QSaveFile> save_;
  QString write_error_;
  qsizetype unmapped_ = 0;
};

// Writes the lines in one go.
Outcome write_export(const QString& folder, const QString& typed_name, const QStringList& lines,
                     const ReplaceQuestion& ask, WriteOptions options = {});

// Copies a written file into folder under its own name (the export copied
// to the diskette), replacing a file there only when ask says yes.
Outcome copy_to_folder(const QString& file, const QString& folder, const ReplaceQuestion& ask);

}  // namespace textfile
