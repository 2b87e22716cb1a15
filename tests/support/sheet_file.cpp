/*
 * Copies three XML parts out of the .xlsx zip, parses them with pugixml and flattens them into
 * tables that the lookups search. All reading happens in the constructor; later calls work from
 * memory. A style index joins the parts: cells, rows and columns each hold a position in formats_,
 * which keeps the cellXfs entries in file order. ok_ is set last, so an archive that does not
 * open, or a sheet or style part that does not parse, leaves it false and the lookups on their
 * defaults.
 */
#include "tests/support/sheet_file.h"

#include <zip.h>

#include <QFile>
#include <cmath>
#include <pugixml.hpp>
#include <string>

namespace testing_support {

namespace {

// Gives an empty string for an entry that is missing or cannot be read, so callers see no
// difference from an entry without content.
std::string entry(zip_t* z, const char* name) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(z, name, 0, &st) != 0) return {};
  zip_file_t* f = zip_fopen(z, name, 0);
  if (!f) return {};
  std::string data(size_t(st.size), '\0');
  const zip_int64_t n = zip_fread(f, data.data(), st.size);
  zip_fclose(f);
  if (n < 0) return {};
  // A read that ends early leaves fewer bytes than the stated size; the padding zeros are cut off.
  data.resize(size_t(n));
  return data;
}

// Counts from 0, as fontId and borderId do. Past the last child it gives a null node, whose
// attributes pugixml reads as empty, so a bad index yields blank values instead of a crash.
pugi::xml_node nth(pugi::xml_node parent, int i) {
  pugi::xml_node n = parent.first_child();
  while (i-- > 0 && n) n = n.next_sibling();
  return n;
}

QString text(const pugi::xml_attribute& a) { return QString::fromUtf8(a.value()); }

// "B12" as row 12, column 2.
std::pair<int, int> cell_of(const char* ref) {
  const sheet::Range r{QString::fromUtf8(ref)};
  return {r.first_row(), r.first_column()};
}

}  // namespace

// Rounds w * 7 to a whole number, adds 5, and cuts the result down to a multiple of 1/256. For 10:
// 70 + 5 = 75, 75 / 7 * 256 = 2742.86, cut to 2742, which gives 10.7109375.
double SheetFile::stored_width(double w) { return std::floor((std::floor(w * 7 + 0.5) + 5) / 7 * 256) / 256; }

SheetFile::SheetFile(const QString& path) {
  int err = 0;
  zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
  if (!z) return;
  const std::string sheet_xml = entry(z, "xl/worksheets/sheet1.xml");
  const std::string styles_xml = entry(z, "xl/styles.xml");
  const std::string core_xml = entry(z, "docProps/core.xml");
  // The parts are already copied, so the archive can go before parsing, and the early return below
  // has nothing to free.
  zip_discard(z);
  // The title is optional: if this part does not parse, the caption stays empty and reading goes
  // on.
  pugi::xml_document core;
  if (core.load_string(core_xml.c_str()))
    caption_ = QString::fromUtf8(core.child("cp:coreProperties").child("dc:title").child_value());
  pugi::xml_document sheet_doc, styles_doc;
  // A missing part arrives as an empty string, which pugixml rejects for lack of a root element,
  // so it ends here too.
  if (!sheet_doc.load_string(sheet_xml.c_str()) || !styles_doc.load_string(styles_xml.c_str())) return;

  const pugi::xml_node ss = styles_doc.child("styleSheet");
  // Built-in ids are not listed in numFmts, so these two are seeded first. An id found in neither
  // place reads as an empty string further down.
  std::map<int, QString> number_formats = {{0, ""}, {49, "@"}};
  for (pugi::xml_node f : ss.child("numFmts").children("numFmt"))
    number_formats[f.attribute("numFmtId").as_int()] = text(f.attribute("formatCode"));
  // Each xf is pushed, even one with nothing set, because the position in formats_ must equal the
  // index that cells refer to.
  for (pugi::xml_node xf : ss.child("cellXfs").children("xf")) {
    FileFormat f;
    const pugi::xml_node font = nth(ss.child("fonts"), xf.attribute("fontId").as_int());
    f.font = text(font.child("name").attribute("val"));
    f.size = font.child("sz").attribute("val").as_double();
    // A bare <b/> means bold, hence the default of 1; val="0" switches it off.
    f.bold = !font.child("b").empty() && font.child("b").attribute("val").as_int(1) != 0;
    f.h_align = text(xf.child("alignment").attribute("horizontal"));
    // An explicit "general" and a missing alignment both end up as the empty string.
    if (f.h_align == QLatin1String("general")) f.h_align.clear();
    const pugi::xml_node border = nth(ss.child("borders"), xf.attribute("borderId").as_int());
    int side = 0;
    // This order is the index order of FileFormat::edges, whatever order the file lists the sides
    // in.
    for (const char* name : {"left", "top", "bottom", "right"}) {
      QString& edge = f.edges[size_t(side++)];
      edge = text(border.child(name).attribute("style"));
      if (edge == QLatin1String("none")) edge.clear();
    }
    f.number_format = number_formats[xf.attribute("numFmtId").as_int()];
    formats_.push_back(f);
  }

  const pugi::xml_node ws = sheet_doc.child("worksheet");
  // A span without customWidth is kept with width 0, since its style still counts for format().
  for (pugi::xml_node c : ws.child("cols").children("col"))
    cols_.push_back({c.attribute("min").as_int(), c.attribute("max").as_int(),
                     c.attribute("customWidth").as_int() ? c.attribute("width").as_double() : 0.0, c.attribute("style").as_int()});
  for (pugi::xml_node row : ws.child("sheetData").children("row")) {
    const int r = row.attribute("r").as_int();
    if (row.attribute("customHeight").as_int()) heights_[r] = row.attribute("ht").as_double();
    if (row.attribute("customFormat").as_int()) row_styles_[r] = row.attribute("s").as_int();
    // A cell without "s" is stored with style 0, so it still takes precedence over its row's
    // style.
    for (pugi::xml_node c : row.children("c")) cell_styles_[cell_of(c.attribute("r").value())] = c.attribute("s").as_int();
  }
  for (pugi::xml_node m : ws.child("mergeCells").children("mergeCell")) merges_.emplace_back(text(m.attribute("ref")));

  const pugi::xml_node setup = ws.child("pageSetup");
  page_.landscape = std::string(setup.attribute("orientation").value()) == "landscape";
  page_.paper = setup.attribute("paperSize").as_int(0);
  page_.scale = setup.attribute("scale").as_int(100);
  // The page counts are read only when fitting is switched on; otherwise both stay -1, even if
  // pageSetup carries them. With fitting on, a missing count means 1.
  if (ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").as_bool()) {
    page_.fit_wide = setup.attribute("fitToWidth").as_int(1);
    page_.fit_tall = setup.attribute("fitToHeight").as_int(1);
  }
  page_.footer = QString::fromUtf8(ws.child("headerFooter").child("oddFooter").child_value());
  const pugi::xml_node m = ws.child("pageMargins");
  int side = 0;
  // The file gives inches: 0.75 becomes 54 points. A missing margin is -1, to tell it from a real
  // 0.
  for (const char* name : {"top", "bottom", "left", "right"})
    page_.margins[size_t(side++)] = m.attribute(name) ? m.attribute(name).as_double() * 72 : -1;
  page_.centre_horizontally = ws.child("printOptions").attribute("horizontalCentered").as_int() == 1;
  page_.centre_vertically = ws.child("printOptions").attribute("verticalCentered").as_int() == 1;
  page_.gridlines = ws.child("sheetViews").child("sheetView").attribute("showGridLines").as_int(1) != 0;
  ok_ = true;
}

// Falls from cell to row to column, then to style 0. The column loop runs to the end, so the last
// span that matches decides. An index outside formats_ gives a default FileFormat.
FileFormat SheetFile::format(int row, int column) const {
  int style = 0;
  if (auto c = cell_styles_.find({row, column}); c != cell_styles_.end()) style = c->second;
  else if (auto r = row_styles_.find(row); r != row_styles_.end()) style = r->second;
  else
    for (const Col& c : cols_)
      if (column >= c.first && column <= c.last) style = c.style;
  return style >= 0 && style < int(formats_.size()) ? formats_[size_t(style)] : FileFormat{};
}

double SheetFile::width(int column) const {
  for (const Col& c : cols_)
    if (column >= c.first && column <= c.last) return c.width;
  return 0;
}

double SheetFile::height(int row) const {
  auto h = heights_.find(row);
  return h == heights_.end() ? 0 : h->second;
}

// All four corners must agree: with A1:C2 merged, A1:B2 is not reported as merged.
bool SheetFile::merged(const sheet::Range& r) const {
  for (const sheet::Range& m : merges_)
    if (m.first_row() == r.first_row() && m.first_column() == r.first_column() && m.last_row() == r.last_row() &&
        m.last_column() == r.last_column())
      return true;
  return false;
}

}  // namespace testing_support
