#pragma once
// The workbook model that spreadsheet exports build, then save as .xlsx.
//
// Screens apply operations in the order they always have (values, fonts over
// ranges, borders per edge, merges, widths, page setup ...). Each cell keeps the
// composed result: a later operation replaces only the property it sets. Any
// misuse (an address that is not one, a width that is not a number, a name that
// cannot be defined) is kept and makes save() fail with its text, so a broken
// export never passes for a finished one.
#include <QPointF>
#include <QString>

class QImage;
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sheet/cell.h"
#include "platform/sheet/style.h"

namespace sheet {

enum class Orientation { Portrait, Landscape };

struct PageSetup {
  Orientation orientation = Orientation::Portrait;
  // In points, as the program gives them ("30"); unset keeps the default margins.
  std::optional<double> top_margin, bottom_margin, left_margin, right_margin;
  bool center_horizontally = false;
  bool center_vertically = false;
  int zoom = 100;             // print scale in percent, 10 to 400
  // Printed on at most this many pages across and down, shrunk as needed; 0 = as many as it
  // takes (both 0 and no zoom of its own: one page across; a negative width: not even that).
  int fit_pages_wide = 0, fit_pages_tall = 0;
  int paper_size = 9;         // the program's paper codes: 9 A4 (what the department prints on), 1 Letter ...
  int first_page_number = 0;  // 0 = automatic
  // Header and footer sections in the program's codes ("&P / &N": page of pages).
  QString left_header, center_header, right_header;
  QString left_footer, center_footer, right_footer;

  void set_margins(double points) { top_margin = bottom_margin = left_margin = right_margin = points; }
};

// A text for a header or footer section printed as it stands: each "&" doubled,
// so the spreadsheet program reads it as the letter and not as a code.
QString section_text(const QString& plain);

// A width or height given as a number or as the program's text ("4,5", "17,75").
class Measure {
 public:
  Measure(double v) : value_(v >= 0 ? std::optional<double>(v) : std::nullopt), text_(QString::number(v)) {}
  Measure(int v) : Measure(double(v)) {}
  Measure(const QString& text) : value_(measure(text)), text_(text) {}
  Measure(const char* text) : Measure(QString::fromUtf8(text)) {}
  const std::optional<double>& value() const { return value_; }
  const QString& text() const { return text_; }

 private:
  std::optional<double> value_;
  QString text_;
};

// The size of a picture in points. A side left 0 follows the other in the
// picture's proportions; both 0 keep the picture's own size.
struct PictureSize {
  double width = 0;
  double height = 0;
};

// A chart as the program made it from a selected range (Charts.Add): the
// range's first column holds the categories, each further column a series
// named by its heading in the first row. It stands on a chart sheet of its own
// after the worksheets, shown when the file opens.
struct ChartSeries {
  QString name;  // the heading, as the sheet held it when the chart was made
  Range name_cell{1, 1}, categories{1, 1}, values{1, 1};
  int color_index = 0;  // 1..56 of the palette; 0 keeps the chart's own colour
  bool value_labels = false;
  double label_points = 0;  // the labels' font size; 0 the default
};

struct Chart {
  int type = 52;  // the program's chart type codes; 52 is stacked columns, the one written
  std::vector<ChartSeries> series;
  std::optional<double> value_axis_max, value_axis_major_unit;
  int plot_area_color_index = 0;  // 0 keeps the default
};

class Workbook;

class Worksheet {
 public:
  const QString& name() const { return name_; }

  // Values. A text stays a text ("03" keeps its zero); numbers stay numbers.
  void set(int row, int column, CellValue value);
  void set(const Range& cell, CellValue value);  // the range's first cell
  const CellValue& value(int row, int column) const;

  // Formats over a range; each sets one property of every cell in it.
  void font_name(const Range& r, const QString& name);
  void font_size(const Range& r, double points);
  void bold(const Range& r, bool on = true);
  void italic(const Range& r, bool on = true);
  void underline(const Range& r, Underline u = Underline::Single);
  void font_color(const Range& r, int color_index);      // 1..56; -4105 or -4142 automatic
  void interior_color(const Range& r, int color_index);  // 1..56; -4142 none
  void h_align(const Range& r, HAlign a);
  void v_align(const Range& r, VAlign a);
  void wrap(const Range& r, bool on = true);
  void number_format(const Range& r, const QString& format);  // "@" text, "" General
  // Borders(edge).LineStyle and Borders(edge).Weight: the edge of the range, not of each cell.
  void border(const Range& r, Edge edge, LineStyle style = LineStyle::Continuous);
  void border_weight(const Range& r, Edge edge, Weight weight);
  // Borders().LineStyle: the four edges and the inside lines.
  void borders(const Range& r, LineStyle style = LineStyle::Continuous);
  // Borders().ColorIndex: the colour of the four edges and the inside lines (1..56).
  void border_color(const Range& r, int color_index);
  // MergeCells: a new merge replaces the merges it overlaps; off removes them.
  void merge(const Range& r, bool on = true);
  // In place of a text box: the range merged, wrapped, text from the top left.
  void text_box(const Range& r, const QString& text);

  void row_height(int row, Measure points);
  void row_height(const Range& rows, Measure points);  // every row of the range ("1:80")
  void column_width(const Range& columns, Measure width);  // every column of the range ("B1:K1")
  // A manual page break above the row.
  void page_break_before(int row);

  void show_gridlines(bool on) { gridlines_ = on; }
  // The cells selected when the file opens (the last Select wins).
  void select(const Range& r);
  PageSetup& page() { return page_; }
  const PageSetup& page() const { return page_; }

  // A picture with its top left corner in the cell, moved by offset (points).
  // False, with nothing inserted, when the file cannot be read as a picture.
  bool insert_picture(const Range& cell, const QString& file, PictureSize size = {}, QPointF offset = {});
  // A picture the program draws (a drawn shape's place), kept as PNG under `description`.
  bool insert_picture(const Range& cell, const QImage& image, const QString& description, PictureSize size = {},
                      QPointF offset = {});

  // A chart over `source`, which must be at least two columns wide and two rows
  // high. The reference stays valid until the next chart is added.
  Chart& add_chart(const Range& source, int type = 52);
  // Settings that take colour indexes check them here, so a wrong one fails the save.
  void chart_series_color(Chart& chart, int series, int color_index);
  void chart_plot_area_color(Chart& chart, int color_index);
  const std::vector<Chart>& charts() const { return charts_; }

  // The first misuse of this sheet, empty when there was none.
  const QString& error() const { return error_; }

  // The model as it stands, for checks.
  int row_count() const { return int(rows_.size()); }
  Style style_at(int row, int column) const;
  QString font_name_at(int row, int column) const;  // empty for the default font
  const std::vector<Range>& merges() const { return merges_; }
  // The width set for a column, negative when it keeps the default.
  double width_of(int column) const {
    return column >= 1 && column <= int(column_widths_.size()) ? column_widths_[size_t(column - 1)] : -1;
  }
  // The height set for a row, negative when it keeps the default.
  double height_of(int row) const { return row >= 1 && row <= int(rows_.size()) ? rows_[size_t(row - 1)].height : -1; }
  bool gridlines() const { return gridlines_; }
  // The rows a manual page break stands above, ascending.
  const std::vector<int>& page_breaks() const { return breaks_; }
  int picture_count() const { return int(pictures_.size()); }
  // A picture's place: its cell, offset and size in points, and its description.
  struct PicturePlace {
    int row = 1, column = 1;
    QPointF offset;
    PictureSize size;
    QString description;
  };
  PicturePlace picture_place(int index) const;

 private:
  friend class Workbook;
  struct Cell {
    CellValue value;
    std::uint32_t style = 0;
  };
  struct Picture {
    int row = 1, column = 1;
    QByteArray data;
    double x_scale = 1, y_scale = 1;
    double x_offset = 0, y_offset = 0;  // pixels at 96 per inch, as the writer wants them
    double width = 0, height = 0;       // points
    QString description;
  };
  struct Row {
    std::vector<Cell> cells;
    double height = -1;
  };
  Worksheet(QString name, StyleTable* styles) : name_(std::move(name)), styles_(styles) {}
  void fail(const QString& message);
  bool usable(const Range& r, bool cells = true);
  Cell& cell(int row, int column);
  template <class Change>
  void restyle(const Range& r, Change change);
  template <class Change>
  void restyle_edge(int r1, int c1, int r2, int c2, int side, Change change);
  void apply_edge(const Range& r, Edge edge, const std::function<void(EdgeLine&)>& change);
  bool insert_picture_data(const Range& at, QByteArray data, const QString& description, PictureSize size,
                           QPointF offset);

  QString name_;
  StyleTable* styles_;
  std::vector<Row> rows_;
  std::vector<double> column_widths_;  // index column - 1; negative: default
  std::vector<Range> merges_;
  std::vector<int> breaks_;
  std::vector<Picture> pictures_;
  std::vector<Chart> charts_;
  PageSetup page_;
  bool gridlines_ = true;
  std::optional<Range> selection_;
  QString error_;
};

// Where save() put the file, or why it did not.
struct SaveResult {
  QString path;
  QString error;
  bool ok() const { return error.isEmpty(); }
};

class Workbook {
 public:
  // A workbook with one sheet, "Sayfa1".
  Workbook();
  Workbook(Workbook&&) noexcept;
  Workbook& operator=(Workbook&&) noexcept;
  ~Workbook();

  // Worksheets(n) of the program: 1 is the first. A number without a sheet
  // gives the first sheet and fails the save.
  Worksheet& sheet(int number = 1);
  const Worksheet& sheet(int number = 1) const;
  int sheet_count() const { return int(sheets_.size()); }
  Worksheet& add_sheet(const QString& name);

  // The window caption of the original; kept as the document's title.
  void set_caption(const QString& caption) { caption_ = caption; }
  const QString& caption() const { return caption_; }

  // A workbook-level name for a range of a sheet, for forms filled by name.
  void define_name(const QString& name, const Range& range, int sheet_number = 1);
  // Writes into the first cell of a defined name; false when there is no such name.
  bool set_named(const QString& name, CellValue value);

  // The first misuse recorded on the workbook or one of its sheets.
  QString error() const;

  // Saves as file_name in the output folder setting, or in folder. The name
  // must be a bare file name; ".xlsx" is put in place of ".xls" or added. An
  // existing file of that name is replaced only once the new one is complete.
  SaveResult save(const QString& file_name) const;
  SaveResult save(const QString& file_name, const QString& folder) const;
  // Writes the .xlsx file at path; an error text, empty on success.
  QString write_xlsx(const QString& path) const;

 private:
  struct Name {
    QString name;
    int sheet;
    Range range;
  };
  std::unique_ptr<StyleTable> styles_;
  std::vector<std::unique_ptr<Worksheet>> sheets_;
  std::vector<Name> names_;
  QString caption_;
  QString error_;
};

// The name a workbook is saved under: ".xlsx" in place of ".xls" or added.
QString xlsx_file_name(const QString& name);

// A bare file name that stays in its folder: no separators, no "..", no drive,
// nothing the file systems refuse. The error text, empty when the name is good.
QString check_file_name(const QString& file_name);

// Opens the file with the desktop's default program, or says where it was
// saved when that cannot be done (ui::open_output). True when it was opened.
bool open_with_desktop(const QString& path);

// The usual end of an export: saved into the output folder, then opened.
SaveResult save_and_open(const Workbook& workbook, const QString& file_name);

}  // namespace sheet
