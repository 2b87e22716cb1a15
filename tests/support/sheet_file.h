#pragma once
// The first worksheet of a written .xlsx as its parts store it: merges, column
// widths, row heights, the format of each cell and the page set-up, for tests
// that check what the file holds rather than what the program meant to write.
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace testing_support {

struct FileFormat {
  QString font;
  double size = 0;
  bool bold = false;
  QString h_align;                 // "" general, "center", "right", "left" ...
  std::array<bool, 4> edges{};     // left, top, bottom, right: a line of any style
  bool text_format = false;        // the format "@"
};

struct FilePage {
  bool landscape = false;
  bool gridlines = true;
  bool centred_horizontally = false, centred_vertically = false;
  int scale = 100;
  int fit_wide = -1, fit_tall = -1;  // -1 when the sheet does not fit to pages
  std::array<double, 4> margins{-1, -1, -1, -1};  // left, right, top, bottom, in inches
  QString footer;                                 // as stored ("&L...")
};

class SheetFile {
 public:
  SheetFile() = default;
  explicit SheetFile(const QString& path);
  bool ok() const { return ok_; }

  // The width the file stores for a column (1 up), 0 when it gives none.
  double width(int column) const;
  // A row's height, 0 when the file leaves it at the default.
  double height(int row) const;
  const std::vector<QString>& merges() const { return merges_; }
  bool merged(const QString& range) const;
  // The format of a cell; a cell the file does not hold has the default format.
  FileFormat format(int row, int column) const;
  const FilePage& page() const { return page_; }
  // What a spreadsheet program stores for a width given in characters (Calibri 11:
  // whole pixels at seven a digit, and five of padding).
  static double stored_width(double characters);

 private:
  struct Impl;
  std::shared_ptr<const Impl> impl_;
  std::vector<QString> merges_;
  FilePage page_;
  bool ok_ = false;
};


}  // namespace testing_support
