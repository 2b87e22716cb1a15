/*
 * Reads the first worksheet of an Excel file into a sparse Grid, or returns a ReadResult with an
 * error and a message for the user. read_first_sheet() picks the reader by the file's first bytes:
 * a ZIP package goes to read_xlsx(), which streams the sheet's XML in this process, the other
 * signature to read_xls(), which starts a helper program and decodes its answer. Both work under
 * the caller's ReadLimits and store their values through Grid::set(). In a package the shared
 * strings have to be loaded before the sheet, because its cells refer to them by index.
 */
#include "platform/sheet/reader.h"

#include <zip.h>

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <pugixml.hpp>

#include "platform/sheet/reader_xls_protocol.h"

namespace sheet {

// Each row is a vector sorted by column, so the cell is found by binary search. A position that
// holds nothing, even row 0, gives one shared empty value. The reference is good only until the
// next set(), which may move the cells.
const CellValue& Grid::at(int row, int column) const {
  static const CellValue empty;
  if (row < 1 || row > int(rows_.size())) return empty;
  const auto& r = rows_[size_t(row - 1)];
  auto it = std::lower_bound(r.begin(), r.end(), column, [](const auto& cell, int c) { return cell.first < c; });
  return it != r.end() && it->first == column ? it->second : empty;
}

// Inserts at the sorted place that at() relies on. Positions below 1 are ignored. The rows grow up
// to the one asked for, so setting row 100 in an empty grid creates 100 row vectors. Writing to an
// occupied cell replaces its value and leaves the count as it is.
void Grid::set(int row, int column, CellValue value) {
  if (row < 1 || column < 1) return;
  if (int(rows_.size()) < row) rows_.resize(size_t(row));
  auto& r = rows_[size_t(row - 1)];
  auto it = std::lower_bound(r.begin(), r.end(), column, [](const auto& cell, int c) { return cell.first < c; });
  if (it != r.end() && it->first == column) {
    it->second = std::move(value);
    return;
  }
  r.insert(it, {column, std::move(value)});
  ++cells_;
  columns_ = std::max(columns_, column);
}

namespace {

ReadResult failure(ReadError e, const QString& message) {
  ReadResult r;
  r.error = e;
  r.message = message;
  return r;
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

ReadResult too_large(const QString& path, int row_limit) {
  return failure(ReadError::TooLarge,
                 QStringLiteral("Dosya çok büyük, en çok %1 satır okunabilir: %2").arg(row_limit).arg(shown(path)));
}

ReadResult too_many_cells(const QString& path, qint64 cell_limit) {
  return failure(ReadError::TooLarge,
                 QStringLiteral("Sayfada çok fazla hücre var, en çok %1 hücre okunabilir: %2").arg(cell_limit).arg(shown(path)));
}

ReadResult unpacks_too_far(const QString& path, const QString& part) {
  return failure(ReadError::TooLarge,
                 QStringLiteral("Dosya açıldığında aşırı büyüyor (%1), okunmadı: %2").arg(part, shown(path)));
}

ReadResult unreadable(const QString& path, const QString& why) {
  return failure(ReadError::Unreadable, QStringLiteral("Dosya okunamadı (%1): %2").arg(why, shown(path)));
}

ReadResult not_a_workbook(const QString& path) {
  return failure(ReadError::NotAWorkbook, QStringLiteral("Dosya bir Excel çalışma kitabı değil: %1").arg(shown(path)));
}

ReadResult empty_workbook(const QString& path) {
  return failure(ReadError::Empty, QStringLiteral("Çalışma kitabının ilk sayfası boş: %1").arg(shown(path)));
}

// Day serial of the spreadsheet (day 1 = 1 January 1900, as it counts from
// 1 March 1900 on) for a date and time.
double serial_of(const QDate& d, const QTime& t = QTime(0, 0)) {
  // Counting from 30 December 1899 makes 1 March 1900 day 61, as in the spreadsheet, which also
  // counts a 29 February 1900. The time is the fraction of the day: noon adds 0.5.
  return double(QDate(1899, 12, 30).daysTo(d)) + t.msecsSinceStartOfDay() / 86400000.0;
}

// zip_open() takes a narrow string: UTF-8 on Windows, the file system's own encoding elsewhere.
QByteArray native_path(const QString& path) {
#ifdef Q_OS_WIN
  return path.toUtf8();
#else
  return QFile::encodeName(path);
#endif
}

// --- .xls -------------------------------------------------------------------

// freexl reads what a malformed file says without checking all of it, so it
// runs in a program of its own, with its memory and time capped: whatever a
// file does to it cannot reach this process.
constexpr int xls_time_limit_ms = 60'000;

// Hands the path and the limits to the helper as arguments and, once it has ended, decodes its
// standard output: a header of magic, error code and detail, then one record per cell (row,
// column, kind, value), closed by a row number of 0.
ReadResult read_xls(const QString& path, const ReadLimits& limits) {
  const QString helper = xls_helper_program();
  if (helper.isEmpty()) return unreadable(path, QStringLiteral("yardımcı program personel-xls bulunamadı"));
  QProcess child;
  child.setProgram(helper);
  child.setArguments({path, QString::number(limits.rows), QString::number(limits.columns),
                      QString::number(limits.cells)});
  // The null device gives end of file at once, so the helper cannot hang waiting for input.
  child.setStandardInputFile(QProcess::nullDevice());
  child.setProcessChannelMode(QProcess::SeparateChannels);
  child.start();
  if (!child.waitForStarted(10'000)) return unreadable(path, QStringLiteral("yardımcı program başlatılamadı"));
  // QProcess keeps buffering the output while it waits, so a long answer does not block the helper
  // on a full pipe.
  if (!child.waitForFinished(xls_time_limit_ms)) {
    child.kill();
    // kill() returns at once; this waits for the process to be gone.
    child.waitForFinished(5'000);
    return unreadable(path, QStringLiteral("okuma zaman aşımına uğradı"));
  }
  // After a crash or a non-zero exit code the output is not looked at, so half a sheet is not
  // returned as a whole one.
  if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
    return unreadable(path, QStringLiteral("dosya bozuk, okunurken okuyucu durdu"));

  const QByteArray bytes = child.readAllStandardOutput();
  QDataStream in(bytes);
  // Writer and reader must agree on the stream version, since it decides how strings and numbers
  // are laid out.
  in.setVersion(xls_protocol::stream_version);
  quint32 magic = 0;
  qint32 error = 0;
  QString detail;
  in >> magic >> error >> detail;
  if (in.status() != QDataStream::Ok || magic != xls_protocol::magic)
    return unreadable(path, QStringLiteral("okuyucunun yanıtı anlaşılamadı"));
  switch (ReadError(error)) {
    case ReadError::None: break;
    case ReadError::NotAWorkbook: return not_a_workbook(path);
    case ReadError::Empty: return empty_workbook(path);
    case ReadError::TooLarge:
      // The one error code covers two limits; the detail text tells which of them was passed.
      return detail == QLatin1String(xls_protocol::too_many_cells) ? too_many_cells(path, limits.cells)
                                                                    : too_large(path, limits.rows);
    default: return unreadable(path, detail);
  }
  ReadResult result;
  for (;;) {
    qint32 row = 0, column = 0;
    quint8 kind = 0;
    in >> row;
    if (in.status() != QDataStream::Ok) return unreadable(path, QStringLiteral("okuyucunun yanıtı eksik"));
    // Only this mark ends the list properly. An answer that runs out before it is reported as
    // incomplete above.
    if (row == 0) break;
    in >> column >> kind;
    CellValue value;
    if (kind == xls_protocol::number) {
      double d = 0;
      in >> d;
      value = d;
    } else {
      QString s;
      in >> s;
      value = std::move(s);
    }
    // The helper was given the same limits, but its answer is checked again before it reaches the
    // grid: one record with a huge row number would make Grid::set() create that many row vectors.
    if (in.status() != QDataStream::Ok || row < 0 || row > limits.rows || column < 1 || column > limits.columns ||
        result.grid.cell_count() >= limits.cells)
      return unreadable(path, QStringLiteral("okuyucunun yanıtı geçersiz"));
    result.grid.set(row, column, std::move(value));
  }
  if (result.grid.cell_count() == 0) return empty_workbook(path);
  return result;
}

// --- .xlsx ------------------------------------------------------------------

enum class Entry { Ok, Missing, TooLarge, Broken, Stopped };

// A part that unpacks to more than this many times its packed size, beyond a
// few megabytes, is a zip bomb, not a worksheet (real sheets pack 5 to 50 to 1).
constexpr zip_uint64_t bomb_ratio = 500;
// Up to this size the ratio is not looked at. A part of 10 MiB packed into 10 KiB is 1024 to 1 and
// is refused; one of 3 MiB passes at the same ratio.
constexpr zip_uint64_t bomb_floor = 4 * 1024 * 1024;

// Finds the part without regard to case and checks the size stated in the package before anything
// is unpacked. On success the caller owns the handle and must close it with zip_fclose(); on null,
// `e` says why. An entry that states no size passes, which is why read_entry() and stream_entry()
// count the bytes themselves.
zip_file_t* open_entry(zip_t* z, const QString& name, qint64 max_bytes, Entry* e) {
  zip_int64_t index = zip_name_locate(z, name.toUtf8().constData(), ZIP_FL_NOCASE);
  if (index < 0) {
    *e = Entry::Missing;
    return nullptr;
  }
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(z, zip_uint64_t(index), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
    const bool packed = (st.valid & ZIP_STAT_COMP_SIZE) != 0;
    // A stated packed size of 0 is taken as 1, so the division holds.
    if (st.size > zip_uint64_t(max_bytes) ||
        (packed && st.size > bomb_floor && st.size / std::max<zip_uint64_t>(st.comp_size, 1) > bomb_ratio)) {
      *e = Entry::TooLarge;
      return nullptr;
    }
  }
  zip_file_t* f = zip_fopen_index(z, zip_uint64_t(index), 0);
  *e = f ? Entry::Ok : Entry::Broken;
  return f;
}

// Reads a small part whole, at most max_bytes of it, whatever its header claims.
Entry read_entry(zip_t* z, const QString& name, qint64 max_bytes, QByteArray* out) {
  Entry e;
  zip_file_t* f = open_entry(z, name, max_bytes, &e);
  if (!f) return e;
  out->clear();
  char buffer[64 * 1024];
  zip_int64_t n;
  while ((n = zip_fread(f, buffer, sizeof buffer)) > 0) {
    // Checked before the append, so `out` does not grow past max_bytes. After a failure it may
    // hold the beginning of the part; only Ok means it is complete.
    if (out->size() + n > max_bytes) {
      zip_fclose(f);
      return Entry::TooLarge;
    }
    out->append(buffer, qsizetype(n));
  }
  zip_fclose(f);
  // zip_fread() ends the loop with 0 at the end of the part and with a negative number on a read
  // or checksum error.
  return n < 0 ? Entry::Broken : Entry::Ok;
}

// What went wrong in a part, in the clerk's words: the parser's own texts are English.
QString xml_problem(const QXmlStreamReader& xml) {
  // These are places in the XML part, not rows and columns of the sheet.
  const QString where = QStringLiteral(" (satır %1, sütun %2)").arg(xml.lineNumber()).arg(xml.columnNumber());
  switch (xml.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError: return QStringLiteral("bölüm yarıda kesilmiş") + where;
    case QXmlStreamReader::UnexpectedElementError: return QStringLiteral("beklenmeyen bir öğe var") + where;
    case QXmlStreamReader::NotWellFormedError: return QStringLiteral("bölümün yapısı bozuk") + where;
    default: return QStringLiteral("bölüm okunamadı") + where;
  }
}

// Feeds a part to `token` one XML token at a time, unpacking 64 KiB at a time,
// so that a large sheet never lies in memory whole; at most max_bytes are
// unpacked, whatever the package's header claims. `token` returns false to stop.
Entry stream_entry(zip_t* z, const QString& name, qint64 max_bytes, const std::function<bool(QXmlStreamReader&)>& token,
                   QString* xml_error) {
  Entry e;
  zip_file_t* f = open_entry(z, name, max_bytes, &e);
  if (!f) return e;
  // Closes the part on every way out, including the early return when `token` stops.
  struct Closer {
    zip_file_t* f;
    ~Closer() { zip_fclose(f); }
  } closer{f};
  QXmlStreamReader xml;
  char buffer[64 * 1024];
  qint64 total = 0;
  for (;;) {
    const zip_int64_t n = zip_fread(f, buffer, sizeof buffer);
    if (n < 0) return Entry::Broken;
    if (n == 0) break;
    total += n;
    if (total > max_bytes) return Entry::TooLarge;
    xml.addData(QByteArray(buffer, qsizetype(n)));
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.hasError()) break;
      // Stopped carries no reason of its own; the callback has to leave one where its caller finds
      // it.
      if (!token(xml)) return Entry::Stopped;
    }
    // Running out of data in the middle of the document only means that the next 64 KiB are
    // needed: the reader picks up again after addData(). Other errors are final.
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
      *xml_error = xml_problem(xml);
      return Entry::Broken;
    }
  }
  // No more data will come, so the premature end forgiven inside the loop now means that the part
  // is cut off.
  if (xml.hasError() || !xml.atEnd()) {
    *xml_error = xml.hasError() ? xml_problem(xml) : QStringLiteral("eksik");
    return Entry::Broken;
  }
  return Entry::Ok;
}

// Element names compared without their namespace prefix ("x:row" is "row").
bool named(const pugi::xml_node& n, const char* local) {
  const char* name = n.name();
  const char* colon = std::strchr(name, ':');
  return std::strcmp(colon ? colon + 1 : name, local) == 0;
}

// Gives a null node when nothing matches. pugixml accepts calls on a null node, so lookups can be
// nested without a check in between.
pugi::xml_node child(const pugi::xml_node& n, const char* local) {
  for (pugi::xml_node c : n.children())
    if (named(c, local)) return c;
  return {};
}

// The whole local name is compared, so "id" finds "r:id" but not "sheetId".
pugi::xml_attribute attribute(const pugi::xml_node& n, const char* local) {
  for (pugi::xml_attribute a : n.attributes()) {
    const char* name = a.name();
    const char* colon = std::strchr(name, ':');
    if (std::strcmp(colon ? colon + 1 : name, local) == 0) return a;
  }
  return {};
}

// An attribute of the current element by its local name, whatever its prefix.
QString attr(const QXmlStreamReader& xml, QLatin1StringView local) {
  // name() already comes without the prefix. A missing attribute and an empty one both give an
  // empty string.
  const QXmlStreamAttributes attributes = xml.attributes();
  for (const QXmlStreamAttribute& a : attributes)
    if (a.name() == local) return a.value().toString();
  return {};
}

// Control characters are stored as "_x000D_".
QString unescape(QString s) {
  if (!s.contains(QLatin1String("_x"))) return s;
  static const QRegularExpression re(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
  QString out;
  qsizetype last = 0;
  // "A_x000D_B" becomes "A", a carriage return and "B". What has been replaced is not scanned
  // again, so an escaped underscore works: "_x005F_x000D_" gives the plain text "_x000D_".
  for (auto it = re.globalMatch(s); it.hasNext();) {
    auto m = it.next();
    out += QStringView(s).mid(last, m.capturedStart() - last);
    out += QChar(char16_t(m.captured(1).toUShort(nullptr, 16)));
    last = m.capturedEnd();
  }
  out += QStringView(s).mid(last);
  return out;
}

constexpr unsigned parse_flags = pugi::parse_default | pugi::parse_ws_pcdata_single;

// "B12" into column 2 and row 12; false for anything else.
bool parse_reference(QStringView s, int* row, int* column) {
  int c = 0, r = 0;
  qsizetype i = 0;
  for (; i < s.size() && s[i] >= u'A' && s[i] <= u'Z'; ++i) {
    // Letters count in base 26 without a zero: "AB" is 1 * 26 + 2 = 28. Checking the bound at each
    // letter keeps a long run from overflowing; the digits below are handled the same way.
    c = c * 26 + (s[i].unicode() - 'A' + 1);
    if (c > max_columns) return false;
  }
  // Letters alone, digits alone and an empty string are no reference; lower case letters and "$"
  // fail as well.
  if (i == 0 || i == s.size()) return false;
  for (; i < s.size(); ++i) {
    if (s[i] < u'0' || s[i] > u'9') return false;
    r = r * 10 + (s[i].unicode() - '0');
    if (r > max_rows) return false;
  }
  // "A0" is refused here. The results are written only after this last check, so a failed call
  // leaves the caller's values alone.
  if (r < 1) return false;
  *row = r;
  *column = c;
  return true;
}

// The text of string items (<si> of the shared strings, <is> of a cell): one
// <t>, or the runs' <t>s; the phonetic hints (<rPh>) left out.
struct StringItem {
  // Number of "rPh" elements now open; a "t" that starts while it is above 0 is passed over.
  int phonetic = 0;
  bool in_text = false;
  QString text;
  void start(QStringView name) {
    if (name == u"rPh") ++phonetic;
    else if (name == u"t" && phonetic == 0) in_text = true;
  }
  void end(QStringView name) {
    if (name == u"rPh") --phonetic;
    else if (name == u"t") in_text = false;
  }
  void characters(QStringView s) {
    // Appended, because a text may be spread over several runs and the XML reader may deliver one
    // text in pieces: "Ad" and "ı" give "Adı".
    if (in_text) text += s;
  }
};

// Follows the parts as they depend on each other: workbook.xml lists the sheets, its relationships
// turn a sheet's id into a part name, then the shared strings are loaded and the sheet is
// streamed. When a token callback refuses the file, it leaves the result in `refused` and returns
// false; stream_entry() then gives Entry::Stopped and `refused` is returned.
ReadResult read_xlsx(const QString& path, const ReadLimits& limits) {
  int zerr = 0;
  zip_t* z = zip_open(native_path(path).constData(), ZIP_RDONLY, &zerr);
  if (!z) return not_a_workbook(path);
  struct Closer {
    zip_t* z;
    // zip_discard() closes the package without writing anything back.
    ~Closer() { zip_discard(z); }
  } closer{z};

  // The parts a sheet within the limits can reasonably need; anything bigger
  // is refused before or while it is unpacked. The sheet itself is streamed;
  // the shared strings are kept, so their part has the smaller cap.
  const qint64 small_part = 8ll * 1024 * 1024;
  // Multiplied as qint64: at 1,048,576 rows the product is 2,147,483,648, one more than a 32-bit
  // int holds. A limit of 10,000 rows adds about 20 MB here and 2.5 MB for the strings.
  const qint64 sheet_bytes = 64ll * 1024 * 1024 + qint64(limits.rows) * 2048;
  const qint64 strings_bytes = 16ll * 1024 * 1024 + qint64(limits.rows) * 256;

  QByteArray workbook_xml, rels_xml;
  Entry e = read_entry(z, QStringLiteral("xl/workbook.xml"), small_part, &workbook_xml);
  if (e == Entry::TooLarge) return unpacks_too_far(path, QStringLiteral("workbook.xml"));
  if (e != Entry::Ok) return not_a_workbook(path);
  // Parsed in place: the nodes point into workbook_xml, which must stay unchanged for as long as
  // `workbook` is used.
  pugi::xml_document workbook;
  if (!workbook.load_buffer_inplace(workbook_xml.data(), std::size_t(workbook_xml.size()), parse_flags))
    return unreadable(path, QStringLiteral("workbook.xml"));

  QHash<QString, std::pair<QString, QString>> rels;  // id -> (type, target)
  e = read_entry(z, QStringLiteral("xl/_rels/workbook.xml.rels"), small_part, &rels_xml);
  if (e == Entry::TooLarge) return unpacks_too_far(path, QStringLiteral("workbook.xml.rels"));
  // Missing or broken relationships do not end the read here. `rels` then stays empty, no sheet
  // part is found, and the workbook is reported as empty.
  if (e == Entry::Ok) {
    pugi::xml_document doc;
    if (doc.load_buffer_inplace(rels_xml.data(), std::size_t(rels_xml.size()), parse_flags)) {
      for (pugi::xml_node r : child(doc, "Relationships").children()) {
        if (!named(r, "Relationship")) continue;
        QString target = QString::fromUtf8(r.attribute("Target").value());
        // A target with a leading slash counts from the package's root, others from xl/:
        // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml". cleanPath() then resolves
        // any "..".
        target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
        rels.insert(QString::fromUtf8(r.attribute("Id").value()),
                    {QString::fromUtf8(r.attribute("Type").value()), QDir::cleanPath(target)});
      }
    }
  }

  // The usual name stands in when no relationship names the shared strings.
  QString sheet_part, strings_part = QStringLiteral("xl/sharedStrings.xml");
  for (auto it = rels.cbegin(); it != rels.cend(); ++it)
    if (it->first.endsWith(QLatin1String("/sharedStrings"))) strings_part = it->second;
  // Takes the first entry, in the workbook's order, whose relationship is a worksheet; chart
  // sheets and ids without a relationship are passed over.
  for (pugi::xml_node s : child(child(workbook, "workbook"), "sheets").children()) {
    if (!named(s, "sheet")) continue;
    auto rel = rels.value(QString::fromUtf8(attribute(s, "id").value()));
    if (rel.first.endsWith(QLatin1String("/worksheet"))) {
      sheet_part = rel.second;
      break;
    }
  }
  if (sheet_part.isEmpty()) return empty_workbook(path);

  // The shared strings come first: the sheet's cells point into them.
  std::vector<QString> strings;
  ReadResult refused;
  QString xml_error;
  {
    StringItem item;
    bool in_item = false;
    e = stream_entry(z, strings_part, strings_bytes, [&](QXmlStreamReader& xml) {
      switch (xml.tokenType()) {
        case QXmlStreamReader::StartElement:
          if (xml.name() == u"si") {
            in_item = true;
            item = StringItem();
          } else if (in_item) {
            item.start(xml.name());
          }
          break;
        case QXmlStreamReader::EndElement:
          if (xml.name() == u"si") {
            in_item = false;
            strings.push_back(unescape(std::move(item.text)));
            // The strings are kept in memory whole, so they fall under the cell limit too.
            if (qint64(strings.size()) > limits.cells) {
              refused = too_many_cells(path, limits.cells);
              return false;
            }
          } else if (in_item) {
            item.end(xml.name());
          }
          break;
        case QXmlStreamReader::Characters:
          if (in_item) item.characters(xml.text());
          break;
        default: break;
      }
      return true;
    }, &xml_error);
    // Entry::Missing passes: a workbook need not have shared strings. A cell that refers to one
    // all the same is refused in finish_cell().
    if (e == Entry::Stopped) return refused;
    if (e == Entry::TooLarge) return unpacks_too_far(path, strings_part);
    if (e == Entry::Broken) return unreadable(path, strings_part + (xml_error.isEmpty() ? QString() : QStringLiteral(": ") + xml_error));
  }

  ReadResult result;
  std::optional<Range> declared;  // the used range the sheet states, when it is a range
  qint64 cells = 0, valued = 0;  // every cell; those with a value
  int row = 0, column = 0;
  bool in_cell = false, in_value = false, in_inline = false;
  int cell_row = 0, cell_column = 0;
  QString type, value_text;
  StringItem inline_item;

  // Runs at the end tag of each cell, turns the collected type and text into a value and stores
  // it. False refuses the whole file, with the reason in `refused`.
  auto finish_cell = [&]() -> bool {
    // Cells without a value count as well, so a sheet of formatted blanks also meets the limit.
    if (++cells > limits.cells) {
      refused = too_many_cells(path, limits.cells);
      return false;
    }
    if (cell_row > limits.rows) {
      refused = too_large(path, limits.rows);
      return false;
    }
    CellValue value;
    if (type == u"s") {
      const QString index_text = value_text.trimmed();
      bool ok = false;
      const qulonglong index = index_text.toULongLong(&ok);
      // With three shared strings only 0 to 2 pass. An empty, negative or non-numeric index fails
      // in the conversion.
      if (!ok || index >= strings.size()) {
        refused = unreadable(path, QStringLiteral("%1 hücresi olmayan bir ortak metne (%2) başvuruyor")
                                       .arg(column_letters(cell_column) + QString::number(cell_row), index_text));
        return false;
      }
      value = strings[size_t(index)];
    } else if (type == u"inlineStr") {
      value = unescape(std::move(inline_item.text));
    } else if (type == u"str" || type == u"e") {
      // Formula results that are text, and error values such as "#N/A", are kept as text.
      value = unescape(value_text);
    } else if (type == u"d") {
      // Dates are stored as serials, like date cells saved as numbers: 2024-01-01T12:00 gives
      // 45292.5. A text that is no date leaves the cell empty.
      QDateTime dt = QDateTime::fromString(value_text, Qt::ISODate);
      if (!dt.isValid()) dt = QDateTime(QDate::fromString(value_text, Qt::ISODate), QTime(0, 0));
      if (dt.isValid()) value = serial_of(dt.date(), dt.time());
    } else if (!value_text.isEmpty()) {
      // Everything else is read as a number, so a boolean cell gives 1 or 0. from_chars() expects
      // the decimal point whatever the system's locale.
      const QByteArray v = value_text.toLatin1();
      double d = 0;
      auto [end, ec] = std::from_chars(v.constData(), v.constData() + v.size(), d);
      if (ec == std::errc()) value = d;
    }
    // An empty text counts as no value, so it neither fills the grid nor makes the sheet count as
    // filled.
    if (const QString* t = value.text_ptr(); t && t->isEmpty()) value = CellValue();
    if (value.is_empty()) return true;
    // Only cells with a value are held to the declared range: with A1:C10 declared, a value in D4
    // refuses the file, while a blank D4 has already returned above.
    if (declared && !declared->contains(cell_row, cell_column)) {
      refused = unreadable(path, QStringLiteral("sayfanın bildirdiği alan %1, ama %2 hücresinde değer var")
                                     .arg(declared->address(), column_letters(cell_column) + QString::number(cell_row)));
      return false;
    }
    ++valued;
    // Columns past the limit are left out without an error, whereas a row past its limit refuses
    // the file.
    if (cell_column <= limits.columns) result.grid.set(cell_row, cell_column, std::move(value));
    return true;
  };

  e = stream_entry(z, sheet_part, sheet_bytes, [&](QXmlStreamReader& xml) {
    const QStringView name = xml.name();
    switch (xml.tokenType()) {
      case QXmlStreamReader::StartElement:
        // While a cell is open only its value and inline text matter; other elements in it, such
        // as a formula, are passed over.
        if (in_cell) {
          if (in_inline) inline_item.start(name);
          else if (name == u"v") in_value = true;
          else if (name == u"is") in_inline = true;
        } else if (name == u"c") {
          in_cell = true;
          int r = 0, c = 0;
          // Only the column is taken from the reference; the row comes from the enclosing row
          // element. A cell without a readable reference stands right of the one before: after
          // "C5" comes column 4.
          if (parse_reference(attr(xml, QLatin1StringView("r")), &r, &c)) column = c;
          else ++column;
          cell_row = row;
          cell_column = column;
          type = attr(xml, QLatin1StringView("t"));
          value_text.clear();
          inline_item = StringItem();
        } else if (name == u"row") {
          bool ok = false;
          const int rn = attr(xml, QLatin1StringView("r")).toInt(&ok);
          // A row without a usable number follows the one before it; the column starts again from
          // 0, so its first unnumbered cell is in column A.
          row = ok && rn > 0 ? rn : row + 1;
          column = 0;
        } else if (name == u"dimension") {
          // A used range the sheet declares is believed before any row is read.
          const Range r(attr(xml, QLatin1StringView("ref")));
          // With a limit of 50,000 rows, a declared A1:D90000 ends the read here, before its rows
          // are unpacked.
          if (r.valid() && r.last_row() > limits.rows) {
            refused = too_large(path, limits.rows);
            return false;
          }
          // A range of one cell is not kept, so a bare "A1" does not bind the cells that follow.
          if (r.valid() && !r.single_cell()) declared = r;
        }
        break;
      case QXmlStreamReader::EndElement:
        if (!in_cell) break;
        if (in_inline) {
          if (name == u"is") in_inline = false;
          else inline_item.end(name);
        } else if (name == u"v") {
          in_value = false;
        } else if (name == u"c") {
          in_cell = false;
          // The cell is complete only now, with its value or inline text fully collected.
          return finish_cell();
        }
        break;
      case QXmlStreamReader::Characters:
        if (in_value) value_text += xml.text();
        else if (in_inline) inline_item.characters(xml.text());
        break;
      default: break;
    }
    return true;
  }, &xml_error);
  if (e == Entry::Stopped) return refused;
  if (e == Entry::TooLarge) return unpacks_too_far(path, sheet_part);
  // Unlike the shared strings, the sheet's own part may not be missing.
  if (e != Entry::Ok) return unreadable(path, sheet_part + (xml_error.isEmpty() ? QString() : QStringLiteral(": ") + xml_error));
  // Values only to the right of what the caller reads leave an empty grid, not an empty sheet.
  if (valued == 0) return empty_workbook(path);
  return result;
}

}  // namespace

// Goes by the content, so a file with the wrong extension still reaches the right reader. A folder
// is reported as not found, and a file too short for either signature as not a workbook.
ReadResult read_first_sheet(const QString& path, const ReadLimits& limits) {
  QFileInfo info(path);
  if (!info.exists() || !info.isFile())
    return failure(ReadError::MissingFile, QStringLiteral("Dosya bulunamadı: %1").arg(shown(path)));
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return unreadable(path, QStringLiteral("dosya açılamadı, erişim izni olmayabilir"));
  QByteArray magic = f.read(8);
  // Closed first, since the readers open the file again by its path.
  f.close();
  if (magic.startsWith("PK\x03\x04")) return read_xlsx(path, limits);
  if (magic == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) return read_xls(path, limits);
  return not_a_workbook(path);
}

}  // namespace sheet
