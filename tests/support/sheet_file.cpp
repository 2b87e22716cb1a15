#include "tests/support/sheet_file.h"

#include <QFile>
#include <cmath>
#include <pugixml.hpp>
#include <string>
#include <zip.h>

#include "platform/sheet/cell.h"

namespace testing_support {

struct SheetFile::Impl {
  pugi::xml_document sheet, styles;
  std::map<std::pair<int, int>, int> style_of;  // (row, column) -> cellXfs index
  std::map<int, double> heights;
  pugi::xml_node ws() const { return sheet.child("worksheet"); }
};

namespace {

std::string entry(zip_t* z, const char* name) {
  zip_stat_t st;
  if (zip_stat(z, name, 0, &st) != 0) return {};
  zip_file_t* f = zip_fopen(z, name, 0);
  if (!f) return {};
  std::string data(st.size, '\0');
  zip_fread(f, data.data(), st.size);
  zip_fclose(f);
  return data;
}

pugi::xml_node nth(pugi::xml_node parent, int i) {
  pugi::xml_node n = parent.first_child();
  while (i-- > 0 && n) n = n.next_sibling();
  return n;
}

}  // namespace

SheetFile::SheetFile(const QString& path) {
  auto impl = std::make_shared<Impl>();
  int err = 0;
  zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
  if (!z) return;
  const std::string sheet = entry(z, "xl/worksheets/sheet1.xml"), styles = entry(z, "xl/styles.xml");
  zip_discard(z);
  if (!impl->sheet.load_string(sheet.c_str()) || !impl->styles.load_string(styles.c_str())) return;
  const pugi::xml_node ws = impl->ws();
  for (pugi::xml_node row : ws.child("sheetData").children("row")) {
    const int r = row.attribute("r").as_int();
    if (row.attribute("customHeight").as_bool()) impl->heights[r] = row.attribute("ht").as_double();
    for (pugi::xml_node c : row.children("c")) {
      const sheet::Range at{QString::fromUtf8(c.attribute("r").value())};
      impl->style_of[{at.first_row(), at.first_column()}] = c.attribute("s").as_int(0);
    }
  }
  for (pugi::xml_node m : ws.child("mergeCells").children("mergeCell"))
    merges_.push_back(QString::fromUtf8(m.attribute("ref").value()));
  const pugi::xml_node setup = ws.child("pageSetup");
  page_.landscape = std::string(setup.attribute("orientation").value()) == "landscape";
  page_.scale = setup.attribute("scale").as_int(100);
  if (ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").as_bool()) {
    page_.fit_wide = setup.attribute("fitToWidth").as_int(1);
    page_.fit_tall = setup.attribute("fitToHeight").as_int(1);
  }
  page_.gridlines = ws.child("sheetViews").child("sheetView").attribute("showGridLines").as_int(1) != 0;
  const pugi::xml_node print = ws.child("printOptions");
  page_.centred_horizontally = print.attribute("horizontalCentered").as_bool();
  page_.centred_vertically = print.attribute("verticalCentered").as_bool();
  const pugi::xml_node margins = ws.child("pageMargins");
  int i = 0;
  for (const char* side : {"left", "right", "top", "bottom"}) page_.margins[size_t(i++)] = margins.attribute(side).as_double(-1);
  page_.footer = QString::fromUtf8(ws.child("headerFooter").child("oddFooter").child_value());
  impl_ = std::move(impl);
  ok_ = true;
}

double SheetFile::width(int column) const {
  if (!impl_) return 0;
  for (pugi::xml_node c : impl_->ws().child("cols").children("col"))
    if (c.attribute("min").as_int() <= column && column <= c.attribute("max").as_int()) return c.attribute("width").as_double();
  return 0;
}

double SheetFile::height(int row) const {
  if (!impl_) return 0;
  const auto it = impl_->heights.find(row);
  return it == impl_->heights.end() ? 0 : it->second;
}

bool SheetFile::merged(const QString& range) const {
  const sheet::Range want(range);
  for (const QString& m : merges_) {
    const sheet::Range r(m);
    if (r.first_row() == want.first_row() && r.first_column() == want.first_column() && r.last_row() == want.last_row() &&
        r.last_column() == want.last_column())
      return true;
  }
  return false;
}

FileFormat SheetFile::format(int row, int column) const {
  FileFormat f;
  if (!impl_) return f;
  const auto it = impl_->style_of.find({row, column});
  const pugi::xml_node ss = impl_->styles.child("styleSheet");
  const pugi::xml_node xf = nth(ss.child("cellXfs"), it == impl_->style_of.end() ? 0 : it->second);
  const pugi::xml_node font = nth(ss.child("fonts"), xf.attribute("fontId").as_int());
  f.font = QString::fromUtf8(font.child("name").attribute("val").value());
  f.size = font.child("sz").attribute("val").as_double();
  f.bold = bool(font.child("b")) && font.child("b").attribute("val").as_bool(true);
  f.h_align = QString::fromUtf8(xf.child("alignment").attribute("horizontal").value());
  if (f.h_align == QLatin1String("general")) f.h_align.clear();
  const pugi::xml_node border = nth(ss.child("borders"), xf.attribute("borderId").as_int());
  int i = 0;
  for (const char* side : {"left", "top", "bottom", "right"}) {
    const std::string style = border.child(side).attribute("style").value();
    f.edges[size_t(i++)] = !style.empty() && style != "none";
  }
  f.text_format = xf.attribute("numFmtId").as_int() == 49;
  for (pugi::xml_node n : ss.child("numFmts").children("numFmt"))
    if (n.attribute("numFmtId").as_int() == xf.attribute("numFmtId").as_int() &&
        std::string(n.attribute("formatCode").value()) == "@")
      f.text_format = true;
  return f;
}

double SheetFile::stored_width(double w) { return std::floor((std::floor(w * 7 + 0.5) + 5) / 7 * 256) / 256; }

}  // namespace testing_support
