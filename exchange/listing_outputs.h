#pragma once
// The general listing's two outputs over the columns the clerk marked: the
// sheet "PERSONEL LİSTE DÖKÜMÜ" (every marked column) and the '*'-separated
// text file (the marked columns among the first 53).
#include <QStringList>
#include <vector>

#include "exchange/general_listing.h"
#include "exchange/listing_columns.h"
#include "platform/sheet/workbook.h"
#include "platform/textfile/export_file.h"

namespace exchange {

inline constexpr int listing_text_last_field = 53;
inline const QString listing_caption = QStringLiteral("PERSONEL LİSTE DÖKÜMÜ");
inline const QString listing_text_done = QStringLiteral("Kopyalama İşlemi Tamamlandı...");

int marked_count(const std::vector<CatalogueEntry>& catalogue);

// The sheet: two heading lines, the headings of the marked columns wrapped in
// row 3, one row per listed person from row 4, an edge under the row in which
// every fifth written cell falls.
sheet::Workbook listing_workbook(const std::vector<ListingRow>& rows, const std::vector<CatalogueEntry>& catalogue);

// The text file's lines: the field names each followed by " *", then per person
// every value at its field's full width followed by "*".
QStringList listing_text_lines(const std::vector<ListingRow>& rows, const std::vector<CatalogueEntry>& catalogue);

// The file `base` + ".dat" written into the output folder and copied to the
// export target C. The clerk sees the completion text after a good copy, or
// the failing file, "**" and the reason.
textfile::Outcome export_listing_text(const std::vector<ListingRow>& rows, const std::vector<CatalogueEntry>& catalogue,
                                      const QString& base, const textfile::ReplaceQuestion& replace);

}  // namespace exchange
