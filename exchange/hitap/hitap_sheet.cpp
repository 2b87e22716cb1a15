/*
 * Turns the records of one category into a single printable sheet: a title row, a dated list
 * title, headings and one row per record. Categories 1 and 2 have a heading list here; for any
 * other number the sheet holds only the title row. The workbook is returned to the caller, which
 * does the saving.
 */
#include "exchange/hitap/hitap_sheet.h"
#include "platform/text/pictures.h"

#include <QStringList>

namespace hitap {

namespace {

// The sheet's 14 columns take the record's fields 3 to 16.
constexpr int first_field = 2;
// Each heading list and the width table must have this many entries, because the loops below index
// them up to it without a check.
constexpr int columns = 14;

struct SheetList {
  QString title;
  QStringList headings;
};

// Returns null for a category without a list. The lists are static, so the pointer stays valid
// after the call.
const SheetList* sheet_list(int category) {
  static const SheetList personal{
      QStringLiteral("ÖZLÜK BİLGİLERİ LİSTESİ"),
      {QStringLiteral("TC NUM"), QStringLiteral("EME_NUM"), QStringLiteral("AD"), QStringLiteral("SOYAD"),
       QStringLiteral("İLK SOYAD"), QStringLiteral("DOG_TAR"), QStringLiteral("CİNS"), QStringLiteral("MEM_TAR"),
       QStringLiteral("SİC_NUM"), QStringLiteral("MAL_KOD"), QStringLiteral("YS"), QStringLiteral("SEBEP"),
       QStringLiteral("ACİK"), QStringLiteral("DURUM")}};
  static const SheetList education{
      QStringLiteral("EĞİTİM BİLGİLERİ LİSTESİ"),
      {QStringLiteral("TC NUM"), QStringLiteral("AD"), QStringLiteral("SOYAD"), QStringLiteral("OGR_DUR"),
       QStringLiteral("MEZ_TAR"), QStringLiteral("OKU_ADI"), QStringLiteral("BOL_ADI"), QStringLiteral("OS"),
       QStringLiteral("OY"), QStringLiteral("DENK_TAR"), QStringLiteral("DENK_OKU"), QStringLiteral("DENK_BOL"),
       QStringLiteral("HAZ"), QStringLiteral("KİB_TAR")}};
  if (category == 1) return &personal;
  if (category == 2) return &education;
  return nullptr;
}

// Double and 64-bit integer values become numeric cells; everything else goes in as text, so
// digits held as a string keep their leading zeros. Empty text gives an empty cell.
sheet::CellValue cell_of(const QVariant& v) {
  if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong) return v.toDouble();
  const QString t = v.toString();
  if (t.isEmpty()) return {};
  return t;
}

}  // namespace

sheet::Workbook hitap_workbook(int category, const std::vector<Record>& records, const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  sheet::PageSetup& page = ws.page();
  page.orientation = sheet::Orientation::Portrait;
  page.set_margins(0);
  page.center_horizontally = true;
  page.center_vertically = false;
  ws.show_gridlines(false);
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  static const double widths[columns] = {8, 17, 17, 17, 4, 4, 4, 4, 4, 4, 4, 7, 7, 7};
  for (int c = 0; c < columns; ++c) ws.column_width(sheet::Range(1, c + 1), widths[c]);

  int last_row = 1;
  if (const SheetList* list = sheet_list(category)) {
    book.set_caption(list->title);
    ws.set(2, 1, list->title + QStringLiteral(" (") + text::day_month_year(today) + QLatin1Char(')'));
    for (int c = 0; c < columns; ++c) ws.set(4, c + 1, list->headings[c]);
    // Headings are on row 4 and row 3 stays blank, so three records fill rows 5 to 7 and last_row
    // becomes 7; without records it is 4.
    int row = 4;
    for (const Record& r : records) {
      ++row;
      // A record with fewer fields ends its row early: one with 10 fields fills 8 cells, from
      // fields 2 to 9 counted from 0.
      for (int c = 0; c < columns && first_field + c < r.size(); ++c) ws.set(row, c + 1, cell_of(r[first_field + c]));
    }
    last_row = row;
  }
  // The font covers the rows written, whatever an earlier build or write counted.
  const sheet::Range used(1, 1, last_row, columns);
  ws.font_name(used, QStringLiteral("Tahoma"));
  ws.font_size(used, 8);
  return book;
}

}  // namespace hitap
