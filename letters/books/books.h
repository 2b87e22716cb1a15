#pragma once
// The document books: incoming and outgoing documents and decrees, each
// numbered anew every registration year; a row is known again by its stamp.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/login_state.h"
#include "frame/register_frame.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/report/pages.h"
#include "platform/sheet/workbook.h"

namespace letters::books {

enum class BookKind { incoming, outgoing, decrees };

inline constexpr int incoming_rights_group = 30;
inline constexpr int outgoing_rights_group = 31;
inline constexpr int decrees_rights_group = 32;

const db::TableDef& table_of(BookKind book);

// The next serial number of a registration year: the highest + 1, 1 for a year without rows.
qint64 propose_number(db::Database& db, BookKind book, int year, int* code = nullptr);

// The stamp of a new row: the day number of the date followed by the time of day
// in hundredths of a second, plain digits.
QString book_stamp(const QDate& day, int hundredths);
// The stamp of now, never the same twice in one program run.
QString next_book_stamp();

// What the search controls ask for. Kinds: 1 serial number, 2 place (decrees:
// name), 3 registration dates, 4 the whole year, 5 summary (documents only).
struct BookSearch {
  int kind = 0;
  int year = 0;
  qint64 number = 0;
  QString text;
  QDate from, to;
  int decree_kind = 0;  // decrees only; 0 is every kind
  // Decrees, kind 4: the year in the box when the kind was chosen (0: `year`); a later
  // year in the box keeps this year's range, so it finds nothing until kind 4 is chosen again.
  int whole_year = 0;
};

// One statement per search; no kind reads nothing.
std::vector<db::Record> book_rows(db::Database& db, BookKind book, const BookSearch& search, int* code = nullptr);

// A date as the books print it, dd/mm/yyyy; blank for none.
QString book_date_text(const QVariant& date);
// The rows in the order the screen's list shows them.
std::vector<db::Record> listed_rows(const frame::RegisterScreen& screen);

// The book's list as its spreadsheet; `kind_text` names the decree kinds.
sheet::Workbook book_sheet(BookKind book, const std::vector<db::Record>& rows, const QDate& today,
                           const std::function<QString(int)>& kind_text = {});
// The file the sheet is saved as, without ".xlsx".
QString book_sheet_name(BookKind book);

// The printed list of the documents books: both bounds must be given, whatever
// the choice (the refusal text, empty when they are); choice 1 prints every
// listed row, 2 those numbered from `from` to `to`, anything else none; a
// heading on every page, a new page after every 50 lines.
QString book_print_refusal(qint64 from, qint64 to);
report::Pages book_list_pages(BookKind book, const std::vector<db::Record>& listed, int choice, qint64 from, qint64 to);

// The label of a listed document: the book's texts and its serial number as a
// Code 39 barcode, on one page; the label stands in `book_label_area()` of the
// page's body (thousandths of an inch).
report::Pages book_label_pages(BookKind book, const db::Record& row);
QRect book_label_area();

// The declaration of a book's register screen, reading its search from `search`.
frame::RegisterDecl book_decl(BookKind book, frame::ScreenContext& context, std::shared_ptr<BookSearch> search);

void register_screens();

}  // namespace letters::books
