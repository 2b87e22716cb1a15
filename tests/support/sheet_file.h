#pragma once
// A written .xlsx read back as the file holds it, for what the value reader does
// not give: the format of each cell (font, size, bold, alignment, the four edges),
// column widths, row heights, merges and the page. What a test expects of a sheet is
// then checked against the file, not against the workbook that wrote it.
#include <QString>
#include <array>
#include <map>
#include <vector>

#include "platform/sheet/cell.h"

namespace testing_support {

struct FileFormat {
  QString font;
  double size = 0;
  bool bold = false;
  QString h_align;               // "" general, "left", "center", "right" ...
  std::array<QString, 4> edges;  // left, top, bottom, right: "" none, "thin", "hair" ...
  bool edge(int side) const { return !edges[size_t(side)].isEmpty(); }
  QString number_format;         // "" general, "@" text ...
};

struct FilePage {
  bool landscape = false;
  int paper = 0;  // the program's paper codes, 0 when the file gives none
  std::array<double, 4> margins{-1, -1, -1, -1};  // top, bottom, left, right in points; -1 missing
  bool centre_horizontally = false;
  bool centre_vertically = false;
  bool gridlines = true;
  int scale = 100;
  int fit_wide = -1, fit_tall = -1;  // -1 when the sheet does not fit to pages
  QString footer;                    // as stored ("&L...")
};

class SheetFile {
 public:
  SheetFile() = default;
  explicit SheetFile(const QString& path);
  bool ok() const { return ok_; }

  // The cell's own format, else its row's or its column's.
  FileFormat format(int row, int column) const;
  // The width as stored (what the program turns a width in characters into); 0 when none is given.
  double width(int column) const;
  double height(int row) const;  // 0 when the row keeps the default height
  const std::vector<sheet::Range>& merges() const { return merges_; }
  bool merged(const sheet::Range& r) const;
  bool merged(const QString& range) const { return merged(sheet::Range(range)); }
  const FilePage& page() const { return page_; }
  const QString& caption() const { return caption_; }  // the workbook's title

  // What a spreadsheet program stores for a width given in characters.
  static double stored_width(double characters);

 private:
  struct Col {
    int first, last;
    double width;
    int style;
  };
  std::vector<FileFormat> formats_;  // by style index
  std::map<std::pair<int, int>, int> cell_styles_;
  std::map<int, int> row_styles_;
  std::map<int, double> heights_;
  std::vector<Col> cols_;
  std::vector<sheet::Range> merges_;
  FilePage page_;
  QString caption_;
  bool ok_ = false;
};

}  // namespace testing_support
