#pragma once
// Band reports: a page set-up, bands of items, and the composer that lays
// printed bands out into pages.
//
// Item positions are thousandths of an inch from the top left corner of their
// band, the unit the report layouts are drawn in; paper sizes and margins are
// millimetres. A report either gives its rows to `render`, which prints the
// title, group, detail and summary bands itself, or prints its own bands one at
// a time through a `Composer`, as most report screens do (heading band, detail
// per row, a page-break band every n rows).
#include <QColor>
#include <QHash>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "platform/report/pages.h"

namespace report {

using Mils = int;

// Millimetres in thousandths of an inch, rounded.
constexpr Mils mm(double millimetres) {
  const double v = millimetres * 1000.0 / 25.4;
  return static_cast<Mils>(v >= 0 ? v + 0.5 : v - 0.5);
}

// An empty family or a size of 0 stands for the report's own font.
struct Font {
  QString family;
  double points = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

enum class ItemKind { text, line, box, picture, barcode };

struct Item {
  ItemKind kind = ItemKind::text;
  // A line runs from the top left corner to the bottom right one, so a
  // horizontal rule has height 0 and a vertical one width 0.
  QRect rect;
  // Fixed text; "&P" becomes the page number and "&N" the number of pages.
  // For a picture, the image file; for a barcode, the text it encodes.
  QString text;
  // When set, the value of this field is shown instead of `text`; a picture
  // field holds a QImage or the name of an image file, a barcode field the text.
  QString field;
  // How a field's value is written; `value_text` when empty.
  std::function<QString(const QVariant&)> format;
  Font font;
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
  bool frame = false;  // a box drawn round a text
  bool wrap = false;   // a long text breaks into lines inside its rectangle
  Mils line_width = 10;
  QColor fill;  // background of a box or a framed text; none when invalid
  QColor color;  // colour of a text; black when invalid
};

Item text_item(QRect rect, const QString& text, Font font = {},
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
Item field_item(QRect rect, const QString& field, Font font = {},
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
Item line_item(QRect rect, Mils width = 10);
Item box_item(QRect rect, Mils width = 10);
Item picture_item(QRect rect, const QString& file);
// A Code 39 barcode of `text` (or of the field's value when `field` is set):
// its bars fill the rectangle's height and are spread over its width. A text
// Code 39 cannot carry draws nothing.
Item barcode_item(QRect rect, const QString& text, const QString& field = {});

struct Band {
  Mils height = 0;
  std::vector<Item> items;
  // The page ends after this band; a band with no height and no items only
  // ends the page (the reports' page-break band).
  bool ends_page = false;
  // Moves every item of the band, so one layout can be placed elsewhere on a preprinted card.
  QPoint offset;
};

// Rows with equal values in `key` form one group; its header comes before the
// group's first row and its footer (with the last row's values) after its last.
struct Group {
  QStringList key;
  Band header;
  Band footer;
  bool new_page = false;  // each group after the first starts on a new page
};

struct Report {
  PageSetup page;
  Font font{QStringLiteral("Times New Roman"), 10};
  Band title;        // once, at the top of the first page, above the page header
  Band page_header;  // at the top of every page
  std::vector<Group> groups;  // outermost first
  Band detail;       // once per row
  Band summary;      // once, after the last row
  Band page_footer;  // at the bottom of every page
};

using Values = QHash<QString, QVariant>;

// Rows for `render`: the column names, and a reader that fills the next row
// and gives false at the end.
struct DataSource {
  QStringList columns;
  std::function<bool(QVariantList& row)> next;

  static DataSource from_rows(QStringList columns, std::vector<QVariantList> rows);
};

// Default text of a value: dates as day/month/year, whole numbers without a
// decimal point, nothing for an empty value.
QString value_text(const QVariant& value);

// Lays printed bands out page by page. The page header of the report is
// placed at the top of each page when the first band lands on it, the page
// footer at the bottom when the page ends; a band that does not fit in what
// is left of the page goes whole to the next page.
class Composer {
 public:
  explicit Composer(const Report& report);
  ~Composer();
  Composer(const Composer&) = delete;
  Composer& operator=(const Composer&) = delete;

  // Field items of the band take their values from `values`; the page header
  // of a page it opens takes them too, the page footer those of the page's
  // last band.
  void print(const Band& band, const Values& values = {});
  // Ends the current page; nothing happens when no band stands on it.
  void end_page();
  // Ends the current page and begins the next one with its page header.
  void start_page(const Values& values = {});
  // Pages ended or begun so far.
  int page_count() const;
  // Ends the last page and paints every page, now that their number is known.
  // The composer starts afresh afterwards.
  Pages finish();

 private:
  struct State;
  std::unique_ptr<State> d;
};

// The title band, the groups' headers and footers, a detail band per row and
// the summary band.
Pages render(const Report& report, DataSource data);

}  // namespace report
