#pragma once
// The house list export: the sheet every list screen gives out. Title lines
// merged and centred over the table, the date after the last of them, a
// bordered header row, one bordered row per list row, the column widths, and
// the page set up for printing with "&P / &N" in the footer.
//
//   sheet::ListExport list{{"T.C. VELMORA ÜNİVERSİTESİ", "EİMZA LİSTESİ"},
//                          {{"SİCİL", "6", sheet::HAlign::Right, "@"}, {"ADI SOYADI", "25"}},
//                          rows};
//   list.date = QDate::currentDate();
//   sheet::save_and_open(list.build(), "eimz");
#include <QDate>
#include <QStringList>
#include <vector>

#include "platform/sheet/workbook.h"

namespace sheet {

struct ListColumn {
  ListColumn(QString header, Measure width = 10, HAlign align = HAlign::General, QString number_format = {})
      : header(std::move(header)), width(std::move(width)), align(align), number_format(std::move(number_format)) {}

  QString header;
  Measure width;          // "4,5" or a number, in characters
  HAlign align;           // header and data cells
  QString number_format;  // "@" keeps codes and registry numbers as they are
  bool joined = false;    // no edge between it and the column before on the header row: the two read as one box
};

struct ListExport {
  ListExport(QStringList title_lines, std::vector<ListColumn> columns, std::vector<std::vector<CellValue>> rows = {})
      : title_lines(std::move(title_lines)), columns(std::move(columns)), rows(std::move(rows)) {}

  QStringList title_lines;  // first "T.C. VELMORA ÜNİVERSİTESİ", then the list's title
  std::vector<ListColumn> columns;
  std::vector<std::vector<CellValue>> rows;

  QDate date;                        // when valid: "  -  " and the date (dd/mm/yyyy) after the last title line
  int date_column = 0;               // set: the date alone in this column of the last title line, merged up to it
  QString caption;                   // the window caption; the last title line with text when empty
  Orientation orientation = Orientation::Landscape;
  bool center_horizontally = true;
  int title_width = 0;     // columns the title lines are merged over; every column when 0
  bool title_bold = true;  // the title lines with text, in title_font_size
  int title_font_columns = 0;  // columns the titles' size and bold span; the bordered width when 0
  bool header_in_title_font = false;  // the header row in the titles' size and bold, over the same columns
  bool first_head_centred = false;    // the first heading alone centred
  int bordered_width = 0;  // columns inside the borders; every column when 0 (later ones stand outside)
  int title_rule_width = 0;  // columns the line under the title lines spans; the bordered width when 0
  bool bold_centred_header = false;  // the header row bold and centred, as the titles
  bool grid = false;       // every cell edge of the header and data rows drawn
  bool header_sides_only = false;  // the side edges on the header row alone, the data rows open
  bool side_edges = true;          // false: no side edges at all, only the rules under the titles, header and last row
  bool align_heads_only = false;   // the columns' alignment on the header row alone, the data in the sheet's own
  bool rules_under_rows = false;   // a line under every data row
  bool heads_font_only = false;    // the list's font on the title and header rows; the data keep the sheet's own
  bool data_outer_sides = false;   // the data rows boxed on the outside only, no edges between their cells
  int data_box_width = 0;          // with data_outer_sides: the columns the data rows' box spans; the bordered width when 0
  int font_columns = 0;      // the list's font over this many columns; every column when 0
  int font_rows_margin = -1;  // the font to row (data rows + this); to the last row when below 0
  double left_margin = 0, right_margin = 0, top_margin = 0, bottom_margin = 0;  // in points
  bool center_vertically = false;
  QString font_name = QStringLiteral("Tahoma");
  double font_size = 7;
  double title_font_size = 8;
  Measure title_row_height = 14;
  Measure header_row_height = 14;
  Measure data_row_height = -1;  // the sheet's own height when none is given
  QString footer = QStringLiteral("&P / &N");  // centre footer

  // Sheet rows of the parts: titles from 1, then the header, then the data.
  int header_row() const { return int(title_lines.size()) + 1; }
  int first_data_row() const { return header_row() + 1; }

  Workbook build() const;
};

}  // namespace sheet
