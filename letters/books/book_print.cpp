/*
 * Turns rows already listed on a book's screen into two printed things: a paged list with its
 * heading repeated, and a one-page label with a barcode. Both are built as bands of items placed
 * in thousandths of an inch, handed to a Composer whose finish() gives back the pages. No database
 * is read here; the caller supplies the records. The test of the row range stands apart from the
 * list builder, so the caller must run it first.
 */
#include "letters/books/books.h"

#include "platform/report/report.h"

namespace letters::books {

namespace {

struct Column {
  const char* heading;
  int x, width;  // thousandths of an inch from the body's left edge
  const char* field;
};

// Columns are 20 thousandths apart: one that starts at 0 and is 800 wide puts the next at 820.
// Widening one means moving those to its right. The field names must match those book_list_pages
// inserts into its values; YER stands for either book's place column.
std::vector<Column> columns_of(BookKind book) {
  if (book == BookKind::incoming)
    return {{"Kayıt Tarihi", 0, 800, "KAY_TAR"}, {"Sıra No", 820, 550, "SIR_NUM"}, {"Gelen Yer", 1390, 2000, "YER"},
            {"Tarih  ", 3410, 800, "EVR_TAR"},     {"Ek", 4230, 300, "EK"},          {"Özü  ", 4550, 1800, "OZ"},
            {"Evrak No  ", 6370, 900, "EVR_NUM"}};
  return {{"Sıra No", 0, 550, "SIR_NUM"}, {"Gittiği Yer", 570, 2400, "YER"}, {"Ek", 2990, 300, "EK"},
          {"Özü  ", 3310, 2400, "OZ"},    {"Kay Tar", 5730, 900, "KAY_TAR"}};
}

}  // namespace

// Zero is also what toLongLong gives for a blank or non-numeric entry, so an unfilled bound is
// refused as well. An empty answer means the range may be used.
QString book_print_refusal(qint64 from, qint64 to) {
  return from == 0 || to == 0 ? QStringLiteral("Satır aralığı yanlış..") : QString();
}

report::Pages book_list_pages(BookKind book, const std::vector<db::Record>& listed, int choice, qint64 from, qint64 to) {
  using report::Band;
  report::Report r;
  r.font = {QStringLiteral("Arial"), 8};
  const report::Font bold{QStringLiteral("Arial"), 10, true};
  Band heading;
  heading.height = 700;
  heading.items.push_back(report::text_item(QRect(0, 0, 7000, 180), QStringLiteral("T.C.  VELMORA  ÜNİVERSİTESİ"), bold, Qt::AlignCenter));
  heading.items.push_back(report::text_item(
      QRect(0, 200, 7000, 180), book == BookKind::incoming ? QStringLiteral("GELEN EVRAK DEFTERİ") : QStringLiteral("GİDEN EVRAK DEFTERİ"),
      bold, Qt::AlignCenter));
  Band line;
  line.height = 170;
  for (const Column& c : columns_of(book)) {
    heading.items.push_back(report::text_item(QRect(c.x, 480, c.width, 170), QString::fromUtf8(c.heading), {QStringLiteral("Arial"), 8, true}));
    line.items.push_back(report::field_item(QRect(c.x, 0, c.width, 170), QString::fromLatin1(c.field)));
  }
  heading.items.push_back(report::line_item(QRect(0, 680, 7000, 0)));
  Band page_break;
  page_break.ends_page = true;

  const QString place = book == BookKind::incoming ? QStringLiteral("GEL_YER") : QStringLiteral("GID_YER");
  report::Composer composer(r);
  composer.print(heading);
  int count = 0;
  for (const db::Record& row : listed) {
    const qint64 number = row.value(QStringLiteral("SIR_NUM")).toLongLong();
    // Choice 1 takes every row and choice 2 the numbers from "from" to "to", both included: 5 to 7
    // prints 5, 6 and 7. With another choice only the heading is printed.
    if (choice != 1 && !(choice == 2 && number >= from && number <= to)) continue;
    report::Values v;
    v.insert(QStringLiteral("SIR_NUM"), number);
    v.insert(QStringLiteral("YER"), row.value(place).toString().left(40));
    v.insert(QStringLiteral("EK"), row.value(QStringLiteral("EK")).toString().left(3));
    v.insert(QStringLiteral("OZ"), row.value(QStringLiteral("OZ")).toString().left(30));
    v.insert(QStringLiteral("KAY_TAR"), book_date_text(row.value(QStringLiteral("KAY_TAR"))));
    if (book == BookKind::incoming) {
      v.insert(QStringLiteral("EVR_TAR"), book_date_text(row.value(QStringLiteral("EVR_TAR"))));
      v.insert(QStringLiteral("EVR_NUM"), row.value(QStringLiteral("EVR_NUM")).toString());
    }
    composer.print(line, v);
    // The page closes after its fiftieth row, and the heading is printed again before row 51; the
    // count restarts for the new page.
    if (++count == 50) {
      composer.print(page_break);
      count = 0;
      composer.print(heading);
    }
  }
  return composer.finish();
}

// show_label cuts this same rectangle out of the page picture, so a new size here changes both the
// print and the preview.
QRect book_label_area() { return {0, 0, 3600, 1400}; }

report::Pages book_label_pages(BookKind book, const db::Record& row) {
  report::Report r;
  r.font = {QStringLiteral("Arial"), 9};
  const report::Font bold{QStringLiteral("Arial"), 10, true};
  const QString number = QString::number(row.value(QStringLiteral("SIR_NUM")).toLongLong());
  QStringList lines;
  if (book == BookKind::incoming) {
    lines = {QStringLiteral("Velmora Üniversitesi"),
             QStringLiteral("Evrak Tarihi ve No :") + book_date_text(row.value(QStringLiteral("EVR_TAR"))) + QStringLiteral(" - ") +
                 row.value(QStringLiteral("EVR_NUM")).toString(),
             QStringLiteral("Sıra No : ") + number};
  } else {
    lines = {QStringLiteral("Personel Daire Başkanlığı"), QStringLiteral("Velmora Üniversitesi"), QStringLiteral("Sıra No : ") + number};
  }
  const QRect area = book_label_area();
  report::Band label;
  label.height = area.height();
  // Each line is 210 high and starts 230 below the last, so the third one ends at 670, clear of
  // the barcode at 740.
  for (int i = 0; i < lines.size(); ++i)
    label.items.push_back(report::text_item(QRect(0, i * 230, area.width(), 210), lines[i], i == 0 ? bold : report::Font{},
                                            Qt::AlignCenter));
  // The serial number alone, so one number carries one barcode in every year.
  label.items.push_back(report::barcode_item(QRect(300, 740, area.width() - 600, 560), number));
  label.ends_page = true;
  report::Composer composer(r);
  composer.print(label);
  return composer.finish();
}

}  // namespace letters::books
