/*
 * Turns the listed rows and the marked catalogue entries into a worksheet or into text lines, and
 * writes the text lines to a file. Both outputs first collect the marked columns in catalogue
 * order and then fetch each cell by field number from the row. The text form drops marked fields
 * beyond its last permitted one, so the two outputs can differ in columns.
 */
#include "exchange/listing_outputs.h"

#include "frame/sonuc_export.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"

namespace exchange {

int marked_count(const std::vector<CatalogueEntry>& catalogue) {
  int n = 0;
  for (const CatalogueEntry& e : catalogue) n += e.marked ? 1 : 0;
  return n;
}

sheet::Workbook listing_workbook(const std::vector<ListingRow>& rows, const std::vector<CatalogueEntry>& catalogue) {
  sheet::Workbook book;
  book.set_caption(listing_caption);
  sheet::Worksheet& s = book.sheet();
  s.page().orientation = sheet::Orientation::Portrait;
  std::vector<const CatalogueEntry*> marked;
  for (const CatalogueEntry& e : catalogue)
    if (e.marked) marked.push_back(&e);
  // At least one column, so that the ranges below stay valid when nothing is marked.
  const int last = std::max<int>(1, int(marked.size()));
  // Three heading rows come first: 10 persons end at row 13, none at row 3.
  const int last_row = int(rows.size()) + 3;
  s.font_name(sheet::Range(1, 1, last_row, last), QStringLiteral("Tahoma"));
  s.font_size(sheet::Range(1, 1, last_row, last), 7);
  s.h_align(sheet::Range(1, 1), sheet::HAlign::Left);
  s.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  s.h_align(sheet::Range(2, 1), sheet::HAlign::Left);
  s.set(2, 1, QStringLiteral("PERSONEL DAİRE BAŞKANLIĞI"));
  s.border(sheet::Range(2, 1, 2, last), sheet::Edge::Bottom);
  s.border(sheet::Range(3, 1, 3, last), sheet::Edge::Bottom);
  for (int c = 0; c < int(marked.size()); ++c) {
    s.wrap(sheet::Range(3, c + 1));
    s.set(3, c + 1, marked[size_t(c)]->heading.trimmed());
  }
  // The cell counter runs across rows, as the department's sheets have always been ruled.
  int k = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    const int row = int(r) + 4;
    for (int c = 0; c < int(marked.size()); ++c) {
      const CatalogueEntry& e = *marked[size_t(c)];
      // The text format is set before the value, so that "5/3" is not taken for a date.
      if (e.text_cell) s.number_format(sheet::Range(row, c + 1), QStringLiteral("@"));
      s.set(row, c + 1, rows[r].text(e.number));
      // With three marked columns the 5th, 10th and 15th cells fall in the 2nd, 4th and 5th
      // person's rows, so the edges go under sheet rows 5, 7 and 8.
      if (++k == 5) {
        s.border(sheet::Range(row, 1, row, last), sheet::Edge::Bottom);
        k = 0;
      }
    }
  }
  return book;
}

QStringList listing_text_lines(const std::vector<ListingRow>& rows, const std::vector<CatalogueEntry>& catalogue) {
  std::vector<const ListingColumn*> written;
  for (const CatalogueEntry& e : catalogue)
    if (e.marked && e.number <= listing_text_last_field) written.push_back(&listing_column(e.number));
  QStringList out;
  QString heading;
  for (const ListingColumn* c : written) heading += QString::fromUtf8(c->name) + QStringLiteral(" *");
  out << heading;
  for (const ListingRow& r : rows) {
    QString line;
    for (const ListingColumn* c : written) {
      const QString v = r.text(c->number);
      // Pads or cuts to the width: at width 7, "123" gives "123" and four blanks before the "*".
      line += (c->width > 0 ? v.leftJustified(c->width, QLatin1Char(' '), true) : v) + QLatin1Char('*');
    }
    out << line;
  }
  return out;
}

textfile::Outcome export_listing_text(const std::vector<ListingRow>& rows, const std::vector<CatalogueEntry>& catalogue,
                                      const QString& base, const textfile::ReplaceQuestion& replace) {
  // Into the output folder, never the folder a photo made current; no diskette to ask for.
  const textfile::Outcome done =
      frame::export_sonuc(listing_text_lines(rows, catalogue), sys::folder_setting(sys::key::output_folder),
                          textfile::export_folder(textfile::ExportTarget::c), replace, base.trimmed() + ".dat");
  // The clerk chose to keep the old file, so no message follows.
  if (done.status == textfile::Outcome::Status::kept_existing) return done;
  ui::message(done.ok() ? listing_text_done : done.message());
  return done;
}

}  // namespace exchange
