/*
 * Lays a list of card rows out as a one-sheet workbook ready for printing, then saves and opens
 * it. The builder sets fonts, page and widths first, then writes the headings and one row per
 * entry; the export passes its result on and hands back only the error text.
 */
#include "cards/printed_card_sheet.h"

namespace cards {

namespace {

constexpr int columns = 8;
constexpr int formatted = 7;  // the last column keeps the spreadsheet's default width and font

}  // namespace

sheet::Workbook printed_card_sheet(const std::vector<CardRow>& entries) {
  sheet::Workbook book;
  book.set_caption(QStringLiteral("KİMLİK BASIM LİSTESİ"));
  sheet::Worksheet& ws = book.sheet(1);
  // Row 1 holds the headings, so three entries give 4, and an empty list still formats the heading
  // row.
  const int last = int(entries.size()) + 1;
  const sheet::Range all(1, 1, last, formatted);
  ws.font_name(all, QStringLiteral("Tahoma"));
  ws.font_size(all, 7);
  sheet::PageSetup& page = ws.page();
  page.orientation = sheet::Orientation::Landscape;
  page.set_margins(0);
  page.center_horizontally = true;
  page.center_vertically = false;
  ws.show_gridlines(false);
  const double widths[formatted] = {6, 8, 20, 14, 14, 20, 20};
  for (int c = 1; c <= formatted; ++c) ws.column_width(sheet::Range(1, c), widths[c - 1]);
  const char* const headings[columns] = {"Sicil No", "TC No", "Kadro Unvanı", "Görev Unvanı",
                                         "Adı ",     "Soyadı", "Birimi",       "Bölümü"};
  for (int c = 1; c <= columns; ++c) ws.set(1, c, QString::fromUtf8(headings[c - 1]));
  // Must stay in the order of the headings, since the same column number indexes both arrays.
  const F fields[columns] = {F::SIC_NUM, F::TC_NUM, F::KAD_UNV, F::GOR_UNV, F::PER_ADI, F::SOY_ADI, F::HIZ_ADI, F::BOL_ADI};
  for (size_t i = 0; i < entries.size(); ++i)
    for (int c = 1; c <= columns; ++c) ws.set(int(i) + 2, c, entries[i][fields[c - 1]]);
  return book;
}

QString export_printed_cards(const std::vector<CardRow>& entries) {
  return sheet::save_and_open(printed_card_sheet(entries), QStringLiteral("kimidabo")).error;
}

}  // namespace cards
