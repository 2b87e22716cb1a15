#include "platform/sheet/reader.h"

#include <freexl.h>
#include <zip.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <charconv>
#include <cstring>
#include <functional>
#include <pugixml.hpp>

namespace sheet {

const CellValue& Grid::at(int row, int column) const {
  static const CellValue empty;
  if (row < 1 || row > int(rows_.size())) return empty;
  const auto& r = rows_[row - 1];
  if (column < 1 || column > int(r.size())) return empty;
  return r[column - 1];
}

void Grid::set(int row, int column, CellValue value) {
  if (row < 1 || column < 1) return;
  if (int(rows_.size()) < row) rows_.resize(row);
  auto& r = rows_[row - 1];
  if (int(r.size()) < column) r.resize(column);
  r[column - 1] = std::move(value);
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
  return double(QDate(1899, 12, 30).daysTo(d)) + t.msecsSinceStartOfDay() / 86400000.0;
}

QByteArray native_path(const QString& path) {
#ifdef Q_OS_WIN
  return path.toUtf8();
#else
  return QFile::encodeName(path);
#endif
}

// --- .xls -------------------------------------------------------------------

// freexl keeps every cell of a sheet, filled or not, in one block; refuse
// sheets whose block alone would take more than this many cells.
constexpr quint64 max_xls_cells = 20'000'000;

ReadResult read_xls(const QString& path, int row_limit) {
  const QByteArray native = native_path(path);
  struct Handle {
    const void* h = nullptr;
    ~Handle() {
      if (h) freexl_close(h);
    }
  };
  // A first, short pass reads only the sheet's dimensions, so an oversize
  // sheet is refused before its cells are loaded.
  unsigned int rows = 0;
  unsigned short columns = 0;
  {
    Handle info;
    int rc = freexl_open_info(native.constData(), &info.h);
    if (rc != FREEXL_OK) return not_a_workbook(path);
    unsigned int value = 0;
    if (freexl_get_info(info.h, FREEXL_BIFF_PASSWORD, &value) == FREEXL_OK && value == FREEXL_BIFF_OBFUSCATED)
      return unreadable(path, QStringLiteral("dosya şifreli"));
    if (freexl_get_info(info.h, FREEXL_BIFF_SHEET_COUNT, &value) != FREEXL_OK || value == 0) return empty_workbook(path);
    if (freexl_select_active_worksheet(info.h, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(info.h, &rows, &columns) != FREEXL_OK)
      return unreadable(path, QStringLiteral("sayfa boyutları"));
    if (rows > unsigned(row_limit) || quint64(rows) * columns > max_xls_cells) return too_large(path, row_limit);
  }
  Handle book;
  if (freexl_open(native.constData(), &book.h) != FREEXL_OK) return unreadable(path, QStringLiteral("freexl"));
  if (freexl_select_active_worksheet(book.h, 0) != FREEXL_OK ||
      freexl_worksheet_dimensions(book.h, &rows, &columns) != FREEXL_OK)
    return unreadable(path, QStringLiteral("sayfa boyutları"));
  if (rows > unsigned(row_limit)) return too_large(path, row_limit);

  ReadResult result;
  bool any = false;
  for (unsigned int r = 0; r < rows; ++r) {
    for (unsigned short c = 0; c < columns; ++c) {
      FreeXL_CellValue v;
      if (freexl_get_cell_value(book.h, r, c, &v) != FREEXL_OK) return unreadable(path, QStringLiteral("hücre"));
      CellValue value;
      switch (v.type) {
        case FREEXL_CELL_INT: value = double(v.value.int_value); break;
        case FREEXL_CELL_DOUBLE: value = v.value.double_value; break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
          if (v.value.text_value && *v.value.text_value) value = QString::fromUtf8(v.value.text_value);
          break;
        case FREEXL_CELL_DATE:
          value = serial_of(QDate::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd")));
          break;
        case FREEXL_CELL_DATETIME: {
          QDateTime dt = QDateTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
          value = serial_of(dt.date(), dt.time());
          break;
        }
        case FREEXL_CELL_TIME:
          value = QTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("HH:mm:ss")).msecsSinceStartOfDay() /
                  86400000.0;
          break;
        default: break;
      }
      if (!value.is_empty()) {
        result.grid.set(int(r) + 1, int(c) + 1, std::move(value));
        any = true;
      }
    }
  }
  if (!any) return empty_workbook(path);
  return result;
}

// --- .xlsx ------------------------------------------------------------------

enum class Entry { Ok, Missing, TooLarge, Broken };

// Reads one part of the package, at most max_bytes of it. head_ok sees the
// first 64 KiB before the rest is read and may refuse the part.
Entry read_entry(zip_t* z, const QString& name, qint64 max_bytes, QByteArray* out,
                 const std::function<bool(const QByteArray&)>& head_ok = {}) {
  zip_int64_t index = zip_name_locate(z, name.toUtf8().constData(), ZIP_FL_NOCASE);
  if (index < 0) return Entry::Missing;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(z, zip_uint64_t(index), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && st.size > zip_uint64_t(max_bytes))
    return Entry::TooLarge;
  zip_file_t* f = zip_fopen_index(z, zip_uint64_t(index), 0);
  if (!f) return Entry::Broken;
  constexpr qsizetype head_size = 64 * 1024;
  out->clear();
  if (st.valid & ZIP_STAT_SIZE) out->reserve(qsizetype(std::min<zip_uint64_t>(st.size, zip_uint64_t(max_bytes))));
  bool checked = !head_ok;
  char buffer[head_size];
  zip_int64_t n;
  while ((n = zip_fread(f, buffer, sizeof buffer)) > 0) {
    if (out->size() + n > max_bytes) {
      zip_fclose(f);
      return Entry::TooLarge;
    }
    out->append(buffer, qsizetype(n));
    if (!checked && out->size() >= head_size) {
      checked = true;
      if (!head_ok(*out)) {
        zip_fclose(f);
        return Entry::TooLarge;
      }
    }
  }
  zip_fclose(f);
  if (n < 0) return Entry::Broken;
  if (!checked && !head_ok(*out)) return Entry::TooLarge;
  return Entry::Ok;
}

// Element names compared without their namespace prefix ("x:row" is "row").
bool named(const pugi::xml_node& n, const char* local) {
  const char* name = n.name();
  const char* colon = std::strchr(name, ':');
  return std::strcmp(colon ? colon + 1 : name, local) == 0;
}

pugi::xml_node child(const pugi::xml_node& n, const char* local) {
  for (pugi::xml_node c : n.children())
    if (named(c, local)) return c;
  return {};
}

pugi::xml_attribute attribute(const pugi::xml_node& n, const char* local) {
  for (pugi::xml_attribute a : n.attributes()) {
    const char* name = a.name();
    const char* colon = std::strchr(name, ':');
    if (std::strcmp(colon ? colon + 1 : name, local) == 0) return a;
  }
  return {};
}

// Control characters are stored as "_x000D_".
QString unescape(QString s) {
  if (!s.contains(QLatin1String("_x"))) return s;
  static const QRegularExpression re(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
  QString out;
  qsizetype last = 0;
  for (auto it = re.globalMatch(s); it.hasNext();) {
    auto m = it.next();
    out += QStringView(s).mid(last, m.capturedStart() - last);
    out += QChar(char16_t(m.captured(1).toUShort(nullptr, 16)));
    last = m.capturedEnd();
  }
  out += QStringView(s).mid(last);
  return out;
}

// The text of a string item: one <t>, or the runs' <t>s; phonetic hints left out.
QString item_text(const pugi::xml_node& si) {
  QString s;
  for (pugi::xml_node c : si.children()) {
    if (named(c, "t")) s += QString::fromUtf8(c.child_value());
    else if (named(c, "r")) s += QString::fromUtf8(child(c, "t").child_value());
  }
  return unescape(s);
}

constexpr unsigned parse_flags = pugi::parse_default | pugi::parse_ws_pcdata_single;

// "B12" into column 2 and row 12; false for anything else.
bool parse_reference(const char* s, int* row, int* column) {
  int c = 0, r = 0;
  const char* p = s;
  for (; *p >= 'A' && *p <= 'Z'; ++p) {
    c = c * 26 + (*p - 'A' + 1);
    if (c > max_columns) return false;
  }
  if (p == s) return false;
  auto [end, ec] = std::from_chars(p, p + std::strlen(p), r);
  if (ec != std::errc() || *end != 0 || r < 1) return false;
  *row = r;
  *column = c;
  return true;
}

// The last row of the sheet's <dimension ref="A1:O20001">, 0 when not given.
int dimension_last_row(const QByteArray& head) {
  static const QRegularExpression re(QStringLiteral("<(?:\\w+:)?dimension\\s+ref=\"[A-Z]*([0-9]+)(?::[A-Z]*([0-9]+))?\""));
  auto m = re.match(QString::fromLatin1(head.left(64 * 1024)));
  if (!m.hasMatch()) return 0;
  return (m.hasCaptured(2) ? m.captured(2) : m.captured(1)).toInt();
}

ReadResult read_xlsx(const QString& path, int row_limit) {
  int zerr = 0;
  zip_t* z = zip_open(native_path(path).constData(), ZIP_RDONLY, &zerr);
  if (!z) return not_a_workbook(path);
  struct Closer {
    zip_t* z;
    ~Closer() { zip_discard(z); }
  } closer{z};

  // The parts a sheet of row_limit rows can reasonably need; anything bigger
  // is refused before it is unpacked.
  const qint64 max_bytes = 64ll * 1024 * 1024 + qint64(row_limit) * 2048;

  QByteArray workbook_xml, rels_xml;
  if (read_entry(z, QStringLiteral("xl/workbook.xml"), max_bytes, &workbook_xml) != Entry::Ok) return not_a_workbook(path);
  pugi::xml_document workbook;
  if (!workbook.load_buffer_inplace(workbook_xml.data(), std::size_t(workbook_xml.size()), parse_flags))
    return unreadable(path, QStringLiteral("workbook.xml"));

  QHash<QString, std::pair<QString, QString>> rels;  // id -> (type, target)
  if (read_entry(z, QStringLiteral("xl/_rels/workbook.xml.rels"), max_bytes, &rels_xml) == Entry::Ok) {
    pugi::xml_document doc;
    if (doc.load_buffer_inplace(rels_xml.data(), std::size_t(rels_xml.size()), parse_flags)) {
      for (pugi::xml_node r : child(doc, "Relationships").children()) {
        if (!named(r, "Relationship")) continue;
        QString target = QString::fromUtf8(r.attribute("Target").value());
        target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
        rels.insert(QString::fromUtf8(r.attribute("Id").value()),
                    {QString::fromUtf8(r.attribute("Type").value()), QDir::cleanPath(target)});
      }
    }
  }

  QString sheet_part, strings_part = QStringLiteral("xl/sharedStrings.xml");
  for (auto it = rels.cbegin(); it != rels.cend(); ++it)
    if (it->first.endsWith(QLatin1String("/sharedStrings"))) strings_part = it->second;
  for (pugi::xml_node s : child(child(workbook, "workbook"), "sheets").children()) {
    if (!named(s, "sheet")) continue;
    auto rel = rels.value(QString::fromUtf8(attribute(s, "id").value()));
    if (rel.first.endsWith(QLatin1String("/worksheet"))) {
      sheet_part = rel.second;
      break;
    }
  }
  if (sheet_part.isEmpty()) return empty_workbook(path);

  QByteArray sheet_xml;
  bool dimension_too_large = false;
  Entry e = read_entry(z, sheet_part, max_bytes, &sheet_xml, [&](const QByteArray& head) {
    dimension_too_large = dimension_last_row(head) > row_limit;
    return !dimension_too_large;
  });
  if (e == Entry::TooLarge) return too_large(path, row_limit);
  if (e != Entry::Ok) return unreadable(path, sheet_part);

  std::vector<QString> strings;
  QByteArray strings_xml;
  e = read_entry(z, strings_part, max_bytes, &strings_xml);
  if (e == Entry::TooLarge) return too_large(path, row_limit);
  if (e == Entry::Broken) return unreadable(path, strings_part);
  if (e == Entry::Ok) {
    pugi::xml_document doc;
    if (!doc.load_buffer_inplace(strings_xml.data(), std::size_t(strings_xml.size()), parse_flags))
      return unreadable(path, strings_part);
    for (pugi::xml_node si : child(doc, "sst").children())
      if (named(si, "si")) strings.push_back(item_text(si));
  }

  pugi::xml_document doc;
  if (!doc.load_buffer_inplace(sheet_xml.data(), std::size_t(sheet_xml.size()), parse_flags))
    return unreadable(path, sheet_part);

  ReadResult result;
  bool any = false;
  int row = 0;
  for (pugi::xml_node r : child(child(doc, "worksheet"), "sheetData").children()) {
    if (!named(r, "row")) continue;
    int rn = r.attribute("r").as_int(0);
    row = rn > 0 ? rn : row + 1;
    int column = 0;
    for (pugi::xml_node c : r.children()) {
      if (!named(c, "c")) continue;
      if (row > row_limit) return too_large(path, row_limit);
      int cr = 0, cc = 0;
      if (parse_reference(c.attribute("r").value(), &cr, &cc)) column = cc;
      else ++column;
      std::string_view type = c.attribute("t").value();
      const char* v = child(c, "v").child_value();
      CellValue value;
      if (type == "s") {
        unsigned index = 0;
        auto [end, ec] = std::from_chars(v, v + std::strlen(v), index);
        if (ec == std::errc() && index < strings.size()) value = strings[index];
      } else if (type == "inlineStr") {
        value = item_text(child(c, "is"));
      } else if (type == "str" || type == "e") {
        value = unescape(QString::fromUtf8(v));
      } else if (type == "d") {
        QDateTime dt = QDateTime::fromString(QString::fromLatin1(v), Qt::ISODate);
        if (!dt.isValid()) dt = QDateTime(QDate::fromString(QString::fromLatin1(v), Qt::ISODate), QTime(0, 0));
        if (dt.isValid()) value = serial_of(dt.date(), dt.time());
      } else if (*v) {
        double d = 0;
        auto [end, ec] = std::from_chars(v, v + std::strlen(v), d);
        if (ec == std::errc()) value = d;
      }
      if (const QString* t = value.text_ptr(); t && t->isEmpty()) value = CellValue();
      if (!value.is_empty()) {
        result.grid.set(row, column, std::move(value));
        any = true;
      }
    }
  }
  if (!any) return empty_workbook(path);
  return result;
}

}  // namespace

ReadResult read_first_sheet(const QString& path, int row_limit) {
  QFileInfo info(path);
  if (!info.exists() || !info.isFile())
    return failure(ReadError::MissingFile, QStringLiteral("Dosya bulunamadı: %1").arg(shown(path)));
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return unreadable(path, f.errorString());
  QByteArray magic = f.read(8);
  f.close();
  if (magic.startsWith("PK\x03\x04")) return read_xlsx(path, row_limit);
  if (magic == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) return read_xls(path, row_limit);
  return not_a_workbook(path);
}

}  // namespace sheet
