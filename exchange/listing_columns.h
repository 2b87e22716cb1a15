#pragma once
// The general listing's 77 row fields as one table: the heading the column
// catalogue shows (and the spreadsheet writes), the heading of the list
// column that shows the field (none past 59), the field's width, its name for
// the text file's heading line, and whether its sheet cell is text. The row,
// the catalogue, the list and both outputs read their columns from here.
#include <QString>
#include <QStringList>
#include <vector>

namespace sys::key {
// User names (blank- or comma-separated) who may list the IBAN column; none by default.
inline constexpr const char* iban_column_users = "personel/iban_column_users";
}  // namespace sys::key

namespace exchange {

inline constexpr int listing_fields = 77;
inline constexpr int listing_iban_field = 77;

struct ListingColumn {
  int number;           // field number, 1..77
  const char* name;     // field name, the text file's heading
  const char* heading;  // catalogue heading
  const char* list;     // heading of the list column showing it; nullptr: not shown
  int width;            // characters of a text field; 0 for a number
  bool text_cell;       // the sheet cell is formatted as text before the value ("5/3")
};

// All 77, in field order: entry n - 1 describes field n.
const std::vector<ListingColumn>& listing_columns();
const ListingColumn& listing_column(int number);

// One catalogue entry: a column the user may mark for output.
struct CatalogueEntry {
  int number = 0;
  QString heading;
  bool text_cell = false;
  bool marked = false;
};

bool sees_iban_column(const QString& user, const QString& iban_users);
// Fields 1..76, and 77 for a user named in `iban_users`; nothing marked.
std::vector<CatalogueEntry> build_column_catalogue(const QString& user, const QString& iban_users);
void mark_all(std::vector<CatalogueEntry>& catalogue, bool marked);

}  // namespace exchange
