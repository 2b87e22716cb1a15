/*
 * Writes the listed rows of a book into a spreadsheet: two merged title rows, the headings on row
 * 4 and the records from row 5 down. A layout per book names the columns and marks how each is
 * read; the marks are resolved to positions once, and a single loop then fills the cells for every
 * book. The date text and the collecting of listed rows are also used by the printing code and the
 * screens.
 */
#include "letters/books/books.h"

#include <unordered_map>

#include "platform/sheet/workbook.h"
#include "platform/text/pictures.h"
#include "platform/ui/list_box.h"

namespace letters::books {

namespace {

// Headings, widths and values are matched by position from column A, so a column put in the middle
// of one list must be put in the other two as well.
struct SheetLayout {
  const char* caption;
  const char* last_title_column;
  std::vector<const char*> headings;
  std::vector<double> widths;
  int font_last_column;
  int font_extra_rows;
  // The values of a row, column A onwards: a column name, or a date column after "d:".
  std::vector<const char*> values;
};

// Besides "d:" for dates, a value may begin with "t:", a decree kind's code that is written out as
// its text.
SheetLayout layout_of(BookKind book) {
  switch (book) {
    case BookKind::incoming:
      return {"GELEN EVRAK LİSTESİ", "G",
              {"SIRA NO", "GELDİĞİ YER", "EVRAK NO", "EVRAK TAR.", "EK", "OZ", "KAY-TAR"},
              {5, 25, 7, 8, 15, 28, 8}, 8, 6,
              {"SIR_NUM", "GEL_YER", "EVR_NUM", "d:EVR_TAR", "EK", "OZ", "d:KAY_TAR"}};
    case BookKind::outgoing:
      return {"GİDEN EVRAK LİSTESİ", "F",
              {"SIRA NO", "GİTTİĞİ YER", "İLİŞİK", "OZ", "KAY-TAR"},
              {4, 23, 25, 28, 8}, 12, 4,
              {"SIR_NUM", "GID_YER", "EK", "OZ", "d:KAY_TAR"}};
    case BookKind::decrees: break;
  }
  return {"KARARNAME LİSTESİ", "F",
          {"SIRA NO", "SİCİL", "UNVAN", "AD-SOYAD", "KAR.TÜRÜ", "TARİH"},
          {4, 5, 15, 20, 20, 7}, 12, 4,
          {"SIR_NUM", "SIC_NUM", "UNV_ADI", "AD_SOY", "t:KAR_TUR", "d:KAR_TAR", "d:KAY_TAR"}};
}

}  // namespace

// Shared by the printed list, the label and the sheet's title, so a date reads alike in all of
// them.
QString book_date_text(const QVariant& v) { return text::day_month_year(v.toDate()); }

// Gives copies in the order of the list, which stay valid when the screen reloads. Positions that
// have no record are left out.
std::vector<db::Record> listed_rows(const frame::RegisterScreen& screen) {
  std::vector<db::Record> rows;
  for (int i = 0; i < screen.list()->list()->size(); ++i)
    if (const db::Record* r = screen.record_at(i)) rows.push_back(*r);
  return rows;
}

sheet::Workbook book_sheet(BookKind book, const std::vector<db::Record>& rows, const QDate& today,
                           const std::function<QString(int)>& kind_text) {
  using sheet::Range;
  const SheetLayout l = layout_of(book);
  const int n = int(rows.size());
  sheet::Workbook wb;
  sheet::Worksheet& s = wb.sheet();
  wb.set_caption(QString::fromUtf8(l.caption));
  s.page().orientation = sheet::Orientation::Portrait;
  s.page().set_margins(0);
  s.page().center_horizontally = true;
  s.page().center_vertically = false;
  s.show_gridlines(false);
  const QString last = QString::fromLatin1(l.last_title_column);
  s.merge(QStringLiteral("A1:%1%2").arg(last).arg(1));
  s.merge(QStringLiteral("A2:%1%2").arg(last).arg(2));
  s.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  s.set(2, 1, QString::fromUtf8(l.caption) + QStringLiteral(" (") + book_date_text(today) + QLatin1Char(')'));
  s.h_align("A1:A2", sheet::HAlign::Center);
  for (size_t c = 0; c < l.headings.size(); ++c) s.set(4, int(c) + 1, QString::fromUtf8(l.headings[c]));
  // The rows counted from the top include the four above the data: with 10 records, 4 extra rows
  // end the font at row 14, the last record, and 6 extra rows end it at row 16.
  const Range font(1, 1, n + l.font_extra_rows, l.font_last_column);
  s.font_name(font, QStringLiteral("Tahoma"));
  s.font_size(font, 7);
  for (size_t c = 0; c < l.widths.size(); ++c) s.column_width(Range(1, int(c) + 1), l.widths[c]);
  // The outgoing book's text columns stay text, whatever is typed in them.
  if (book == BookKind::outgoing && n > 0) s.number_format(Range(5, 5, n + 4, 11), QStringLiteral("@"));
  // How each column is read, worked out once rather than per cell.
  enum class As { text, number, date, kind };
  // The position in the record's values and the way to read them. A negative position, or one past
  // the end, leads to the empty value below.
  struct Cell {
    int index;
    As as;
  };
  std::vector<Cell> cells;
  const db::TableDef& table = table_of(book);
  for (const char* value : l.values) {
    QString name = QString::fromLatin1(value);
    As as = As::text;
    // The two-letter mark is cut off, since column_index must be asked for the bare column name.
    if (name.startsWith(QLatin1String("d:"))) as = As::date, name = name.mid(2);
    else if (name.startsWith(QLatin1String("t:"))) as = As::kind, name = name.mid(2);
    else if (name == QLatin1String("SIR_NUM") || name == QLatin1String("SIC_NUM")) as = As::number;
    cells.push_back({table.column_index(name), as});
  }
  // A year's book has a few hundred days among its thousands of dates: each day is
  // written out once and its text shared by every cell of it.
  std::unordered_map<qint64, QString> day_texts;
  // The returned reference stays good while the map grows, because an unordered_map does not move
  // its elements when it rehashes. Null dates all have one Julian day value, so they share one
  // entry too.
  auto day_text = [&day_texts](const QDate& d) -> const QString& {
    // For a new day this puts in an empty text and says so through "fresh"; the date is then
    // formatted that one time.
    auto [at, fresh] = day_texts.try_emplace(d.toJulianDay());
    if (fresh) at->second = text::day_month_year(d);
    return at->second;
  };
  // A named empty value, so that the choice in the loop yields a reference rather than a temporary
  // copy.
  static const QVariant none;
  for (int i = 0; i < n; ++i) {
    const QVariantList& values = rows[size_t(i)].values;
    for (size_t c = 0; c < cells.size(); ++c) {
      const Cell& cell = cells[c];
      const int row = i + 5, column = int(c) + 1;
      // Read where it lies: both branches name a value, so none is copied.
      const QVariant& v = cell.index >= 0 && cell.index < values.size() ? values[cell.index] : none;
      switch (cell.as) {
        case As::date: s.set(row, column, day_text(v.toDate())); break;
        // Without a kind_text function the cell is left empty.
        case As::kind: s.set(row, column, kind_text ? kind_text(v.toInt()) : QString()); break;
        case As::number:
          s.set(row, column, v.metaType().id() == QMetaType::LongLong ? double(*static_cast<const qlonglong*>(v.constData()))
                                                                     : v.toDouble());
          break;
        // A stored text is taken as it is; only another kind of value is converted.
        case As::text:
          if (v.metaType().id() == QMetaType::QString) s.set(row, column, *static_cast<const QString*>(v.constData()));
          else s.set(row, column, v.toString());
          break;
      }
    }
  }
  return wb;
}

// The same short names under which the screens are registered.
QString book_sheet_name(BookKind book) {
  switch (book) {
    case BookKind::incoming: return QStringLiteral("evgel");
    case BookKind::outgoing: return QStringLiteral("evgid");
    case BookKind::decrees: break;
  }
  return QStringLiteral("evkar");
}

}  // namespace letters::books
