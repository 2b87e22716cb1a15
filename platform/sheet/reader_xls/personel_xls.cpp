// personel-xls PATH ROW_LIMIT COLUMN_LIMIT CELL_LIMIT: reads the first sheet of
// an .xls file with freexl and writes its cells to standard output (see
// reader_xls_protocol.h). The program's own reader starts it, so that a
// malformed file that misleads freexl harms nothing but this short-lived
// process, whose memory and time are capped here.
#include <freexl.h>

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTime>
#include <algorithm>

#include "platform/sheet/reader.h"
#include "platform/sheet/reader_xls_protocol.h"

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

namespace {

using sheet::ReadError;
namespace protocol = sheet::xls_protocol;

// Memory and processor time of this process; elsewhere than POSIX the parent's time-out remains.
void cap_resources() {
#ifndef Q_OS_WIN
  auto cap = [](int resource, rlim_t value) {
    rlimit l{value, value};
    setrlimit(resource, &l);
  };
  cap(RLIMIT_AS, rlim_t(1536) * 1024 * 1024);
  cap(RLIMIT_CPU, 30);
  cap(RLIMIT_CORE, 0);
  cap(RLIMIT_FSIZE, 0);
#endif
}

// freexl keeps every cell of a sheet, filled or not, in one block; refuse
// sheets whose block alone would take more than this many cells.
constexpr quint64 max_xls_cells = 20'000'000;

double serial_of(const QDate& d, const QTime& t = QTime(0, 0)) {
  return double(QDate(1899, 12, 30).daysTo(d)) + t.msecsSinceStartOfDay() / 86400000.0;
}

struct Handle {
  const void* h = nullptr;
  ~Handle() {
    if (h) freexl_close(h);
  }
};

int answer(QDataStream& out, ReadError e, const char* detail = "") {
  out << protocol::magic << qint32(e) << QString::fromUtf8(detail);
  if (e == ReadError::None) out << qint32(0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  cap_resources();
  QFile stdout_file;
  if (argc != 5 || !stdout_file.open(stdout, QIODevice::WriteOnly)) return 2;
  QDataStream out(&stdout_file);
  out.setVersion(protocol::stream_version);
  const QByteArray path = argv[1];
  const unsigned row_limit = unsigned(QByteArray(argv[2]).toUInt());
  const unsigned column_limit = unsigned(QByteArray(argv[3]).toUInt());
  const qint64 cell_limit = QByteArray(argv[4]).toLongLong();

  // A first, short pass reads only the sheet's dimensions, so an oversize
  // sheet is refused before its cells are loaded.
  unsigned int rows = 0;
  unsigned short columns = 0;
  {
    Handle info;
    if (freexl_open_info(path.constData(), &info.h) != FREEXL_OK) return answer(out, ReadError::NotAWorkbook);
    unsigned int value = 0;
    if (freexl_get_info(info.h, FREEXL_BIFF_PASSWORD, &value) == FREEXL_OK && value == FREEXL_BIFF_OBFUSCATED)
      return answer(out, ReadError::Unreadable, "dosya şifreli");
    if (freexl_get_info(info.h, FREEXL_BIFF_SHEET_COUNT, &value) != FREEXL_OK || value == 0)
      return answer(out, ReadError::Empty);
    if (freexl_select_active_worksheet(info.h, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(info.h, &rows, &columns) != FREEXL_OK)
      return answer(out, ReadError::Unreadable, "sayfa boyutları");
    if (rows > row_limit) return answer(out, ReadError::TooLarge, protocol::too_many_rows);
    if (quint64(rows) * columns > max_xls_cells) return answer(out, ReadError::TooLarge, protocol::too_many_cells);
  }
  Handle book;
  if (freexl_open(path.constData(), &book.h) != FREEXL_OK) return answer(out, ReadError::Unreadable, "çalışma kitabı açılamadı");
  if (freexl_select_active_worksheet(book.h, 0) != FREEXL_OK ||
      freexl_worksheet_dimensions(book.h, &rows, &columns) != FREEXL_OK)
    return answer(out, ReadError::Unreadable, "sayfa boyutları");
  if (rows > row_limit) return answer(out, ReadError::TooLarge, protocol::too_many_rows);

  // The cells are gathered first, so that a failure half-way answers with its error alone.
  QByteArray cells;
  QDataStream body(&cells, QIODevice::WriteOnly);
  body.setVersion(protocol::stream_version);
  qint64 count = 0;
  const unsigned short read_columns = (unsigned short)std::min<unsigned>(columns, column_limit);
  for (unsigned int r = 0; r < rows; ++r) {
    for (unsigned short c = 0; c < read_columns; ++c) {
      FreeXL_CellValue v;
      if (freexl_get_cell_value(book.h, r, c, &v) != FREEXL_OK) return answer(out, ReadError::Unreadable, "hücre");
      bool is_text = false;
      double number = 0;
      QString text;
      switch (v.type) {
        case FREEXL_CELL_INT: number = double(v.value.int_value); break;
        case FREEXL_CELL_DOUBLE: number = v.value.double_value; break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
          if (!v.value.text_value || !*v.value.text_value) continue;
          is_text = true;
          text = QString::fromUtf8(v.value.text_value);
          break;
        case FREEXL_CELL_DATE:
          number = serial_of(QDate::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd")));
          break;
        case FREEXL_CELL_DATETIME: {
          QDateTime dt =
              QDateTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
          number = serial_of(dt.date(), dt.time());
          break;
        }
        case FREEXL_CELL_TIME:
          number = QTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("HH:mm:ss"))
                       .msecsSinceStartOfDay() /
                   86400000.0;
          break;
        default: continue;
      }
      if (++count > cell_limit) return answer(out, ReadError::TooLarge, protocol::too_many_cells);
      body << qint32(r + 1) << qint32(c + 1);
      if (is_text) body << protocol::text << text;
      else body << protocol::number << number;
    }
  }
  if (count == 0) return answer(out, ReadError::Empty);
  out << protocol::magic << qint32(ReadError::None) << QString();
  stdout_file.write(cells);
  out << qint32(0);
  return 0;
}
