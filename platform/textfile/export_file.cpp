/*
 * Writes lines of text to a named file through a QSaveFile, so the file under that name changes
 * only at commit(). The order is open(), then write_line() or write_lines(), then commit(). The
 * write calls return nothing: their first error waits in write_error_ and comes out as the result
 * of commit(). A typed name passes checked_file_name() before a path is built from it for writing,
 * and an existing target passes settle_existing() before it can be replaced.
 */
#include "platform/textfile/export_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

#include "platform/sys/owner_only.h"
#include "platform/sys/settings.h"
#include "platform/textfile/code_page.h"

namespace textfile {

namespace {

bool is_device_name(const QString& name) {
  // Windows opens the device whatever the extension: "nul.txt" is NUL.
  const QString stem = name.section(u'.', 0, 0).trimmed().toUpper();
  static const QStringList fixed = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL")};
  if (fixed.contains(stem)) return true;
  // Exactly four characters ending in 1 to 9: "com1.log" has the stem COM1 and matches, while COM0
  // and COM10 do not.
  return stem.size() == 4 && (stem.startsWith(u"COM") || stem.startsWith(u"LPT")) && stem.at(3) >= u'1' &&
         stem.at(3) <= u'9';
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// The replace question for a file that is there: nullopt to go on, or
// the outcome that stops.
std::optional<Outcome> settle_existing(const QString& path, const ReplaceQuestion& ask, bool asking) {
  const QFileInfo info(path);
  // exists() follows a symbolic link and is false when the link's target is gone. The second test
  // keeps such a link from passing for a free name; it then fails as not being a file.
  if (!info.exists() && !info.isSymLink()) return std::nullopt;
  if (!info.isFile()) return Outcome{Outcome::Status::failed, native(path), QStringLiteral("Bir dosya değil.")};
  // An empty callback counts as a no. With asking false the file goes through without a question,
  // but only after it has proved to be a regular file.
  if (asking && !(ask && ask(native(path)))) return Outcome{Outcome::Status::kept_existing, native(path), {}};
  return std::nullopt;
}

}  // namespace

QString export_folder(ExportTarget target) {
  return sys::folder_setting(target == ExportTarget::a ? sys::key::export_a : sys::key::export_c);
}

QString export_place(ExportTarget target) {
  return (target == ExportTarget::a ? QStringLiteral("A:") : QStringLiteral("C:")) +
         QStringLiteral(" sürücüsü bu bilgisayarda : ") + QDir::toNativeSeparators(export_folder(target));
}

QString checked_file_name(const QString& typed, QString* problem) {
  qsizetype n = typed.size();
  while (n > 0 && typed.at(n - 1) == u' ') --n;
  const QString name = typed.left(n);
  // The empty text is the sign of refusal that open() tests for; the reason travels in *problem.
  auto refuse = [&](const QString& why) {
    if (problem) *problem = why;
    return QString();
  };
  if (name.isEmpty()) return refuse(QStringLiteral("Dosya adı girilmedi."));
  bool only_dots = true;
  for (QChar c : name) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c))
      return refuse(QStringLiteral("Geçersiz dosya adı: ") + name);
    if (c != u'.' && c != u' ') only_dots = false;
  }
  // only_dots also catches dots mixed with blanks, such as ". .".
  if (only_dots || is_device_name(name)) return refuse(QStringLiteral("Geçersiz dosya adı: ") + name);
  if (problem) problem->clear();
  return name;
}

ExportFile::ExportFile(const QString& folder, const QString& typed_name, WriteOptions options)
    : folder_(folder), typed_name_(typed_name), options_(options) {}

ExportFile::ExportFile(ExportTarget target, const QString& typed_name, WriteOptions options)
    : ExportFile(export_folder(target), typed_name, options) {}

ExportFile::~ExportFile() = default;  // an uncommitted file is discarded

// Dropping the QSaveFile without a commit discards what was written so far. With save_ empty,
// later write calls do nothing.
Outcome ExportFile::fail(const QString& error) {
  save_.reset();
  return {Outcome::Status::failed, native(path_), error};
}

Outcome ExportFile::open(const ReplaceQuestion& ask) {
  // An earlier attempt is discarded and its error and count are cleared, so the same object can be
  // opened again.
  save_.reset();
  write_error_.clear();
  unmapped_ = 0;
  QString problem;
  const QString name = checked_file_name(typed_name_, &problem);
  // The typed name is joined to the folder for the report only; path_ is set once the name has
  // passed.
  if (name.isEmpty()) return {Outcome::Status::bad_name, native(QDir(folder_).filePath(typed_name_)), problem};
  path_ = QDir(folder_).filePath(name);

  // A failure here shows up, with the system's reason, when the file opens.
  sys::make_owner_only_folder(folder_);
  const bool appending = options_.when_exists == WhenExists::append;
  if (auto stop = settle_existing(path_, ask, !appending)) return *stop;

  QByteArray kept;
  // QSaveFile starts from an empty file, so appending means reading the old bytes and writing them
  // back ahead of the new lines. They are never decoded, so they return unchanged.
  if (appending && QFileInfo::exists(path_)) {
    QFile old(path_);
    if (!old.open(QIODevice::ReadOnly)) return fail(old.errorString());
    kept = old.readAll();
    // readAll() returns what it got even when reading broke off. Without this test a partial copy
    // would replace the whole old file at commit().
    if (old.error() != QFileDevice::NoError) return fail(old.errorString());
    // An unfinished last line is closed first: "abc" becomes "abc" CR LF, or the first new line
    // would run on from it. An empty file gets nothing, as that would make a blank first record.
    if (!kept.isEmpty() && !kept.endsWith('\n')) kept += "\r\n";
  }
  save_ = std::make_unique<QSaveFile>(path_);
  bool opened = false;
  {
    // The block ends the guard's life right after open(), so it does not reach into the writing
    // that follows.
    sys::OwnerOnlyCreation owner_only;
    opened = save_->open(QIODevice::WriteOnly);
  }
  if (!opened) return fail(save_->errorString());
  if (!kept.isEmpty() && save_->write(kept) != kept.size()) return fail(save_->errorString());
  return {Outcome::Status::ok, native(path_), {}};
}

namespace {

// One line as the file holds it, with its CR LF, put after what out holds.
void append_line(const QString& line, const WriteOptions& options, QByteArray& out, qsizetype& unmapped) {
  // The view owns no characters. joined is declared outside the if block because the view may
  // point into it until append_1254() has run.
  QStringView text = line;
  QString joined;
  // Most lines hold no line break: they are encoded where they lie.
  if (text.contains(u'\r') || text.contains(u'\n')) {
    joined = line;
    // The pair goes before the single characters, so CR LF leaves one blank and not two.
    joined.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    joined.replace(u'\r', u' ');
    joined.replace(u'\n', u' ');
    text = joined;
  }
  // The cut comes before the trimming, so blanks that the cut brings to the end go too: "ab  cd"
  // at width 4 becomes "ab".
  if (options.line_width > 0 && text.size() > options.line_width) text = text.first(options.line_width);
  if (options.drop_trailing_blanks) {
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == u' ') --n;
    text = text.first(n);
  }
  qsizetype missing = 0;
  append_1254(text, out, &missing);
  unmapped += missing;
  out.append("\r\n", 2);
}

// Lines are handed to the file in pieces of about this many bytes.
constexpr qsizetype write_piece = 64 * 1024;

}  // namespace

void ExportFile::write_line(const QString& line) {
  // After the first error further lines are dropped, which keeps the first cause for commit().
  if (!save_ || !write_error_.isEmpty()) return;
  QByteArray bytes;
  append_line(line, options_, bytes, unmapped_);
  if (save_->write(bytes) != bytes.size()) write_error_ = save_->errorString();
}

void ExportFile::write_lines(const QStringList& lines) {
  if (!save_ || !write_error_.isEmpty()) return;
  QByteArray bytes;
  // The size is tested only after a line is added, so the extra room is for the line that crosses
  // the limit. A longer one just makes the buffer grow.
  bytes.reserve(write_piece + 1024);
  for (const QString& line : lines) {
    append_line(line, options_, bytes, unmapped_);
    if (bytes.size() >= write_piece) {
      if (save_->write(bytes) != bytes.size()) {
        write_error_ = save_->errorString();
        return;
      }
      bytes.clear();
      // clear() gives up the buffer of a QByteArray, so the room is reserved anew.
      bytes.reserve(write_piece + 1024);
    }
  }
  if (!bytes.isEmpty() && save_->write(bytes) != bytes.size()) write_error_ = save_->errorString();
}

Outcome ExportFile::commit() {
  // save_ is empty before open(), after an open() that did not succeed, and after an earlier
  // commit().
  if (!save_) return {Outcome::Status::failed, native(path_), QStringLiteral("Dosya açılmadı.")};
  if (!write_error_.isEmpty()) return fail(write_error_);
  if (!save_->commit()) return fail(save_->errorString());
  save_.reset();
  if (!sys::keep_to_owner(path_)) return fail(QStringLiteral("Dosyanın izinleri ayarlanamadı."));
  return {Outcome::Status::ok, native(path_), {}};
}

Outcome write_export(const QString& folder, const QString& typed_name, const QStringList& lines,
                     const ReplaceQuestion& ask, WriteOptions options) {
  ExportFile file(folder, typed_name, options);
  Outcome opened = file.open(ask);
  if (!opened.ok()) return opened;
  // Errors need no test here; commit() reports them.
  file.write_lines(lines);
  return file.commit();
}

Outcome copy_to_folder(const QString& file, const QString& folder, const ReplaceQuestion& ask) {
  const QString target = QDir(folder).filePath(QFileInfo(file).fileName());
  QFile source(file);
  if (!source.open(QIODevice::ReadOnly)) return {Outcome::Status::failed, native(file), source.errorString()};
  const QByteArray bytes = source.readAll();
  if (source.error() != QFileDevice::NoError) return {Outcome::Status::failed, native(file), source.errorString()};
  // When both paths lead to the same file there is nothing to copy, and no question is asked.
  // canonicalFilePath() is empty for a missing file, but the source has just been opened, so a
  // missing target does not match it.
  if (QFileInfo(target).canonicalFilePath() == QFileInfo(file).canonicalFilePath())
    return {Outcome::Status::ok, native(target), {}};

  sys::make_owner_only_folder(folder);
  if (auto stop = settle_existing(target, ask, true)) return *stop;
  QSaveFile copy(target);
  bool opened = false;
  {
    sys::OwnerOnlyCreation owner_only;
    opened = copy.open(QIODevice::WriteOnly);
  }
  // The chain stops at the first failure: commit() runs only after a full write, and otherwise the
  // copy is discarded on return.
  if (!opened || copy.write(bytes) != bytes.size() || !copy.commit())
    return {Outcome::Status::failed, native(target), copy.errorString()};
  sys::keep_to_owner(target);
  return {Outcome::Status::ok, native(target), {}};
}

}  // namespace textfile
