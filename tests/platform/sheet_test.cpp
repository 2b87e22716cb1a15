/*
 * Checks the sheet library from cell addresses to printed pages. File tests mostly build a
 * Workbook or a ListExport, save it in the fixture's temporary folder and look at the result in
 * two ways: Package unzips it and exposes the raw XML, while read_first_sheet returns the values
 * as a Grid. Two helpers supply input made by hand: write_zip packs XML parts written in the test,
 * and make_xls assembles a small binary .xls byte by byte. Misuse of the model is expected to
 * surface when the workbook is written, as a reason in text. The PDF tests at the end skip
 * themselves when the programs they need are not installed.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <ostream>
#include <pugixml.hpp>
#include <string>

#include "tests/support/hostile_workbooks.h"
#include "tests/support/office.h"
#include "platform/sheet/list_export.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/workbook.h"
#include "platform/sys/settings.h"
#include "platform/ui/output.h"
#include "platform/ui/prompt.h"

// GoogleTest finds PrintTo through the namespace of the argument's type, so this overload sits in
// the global namespace beside QString. Inside the unnamed namespace below it would not be found,
// and a failed comparison would fall back to a generic print.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace sheet {
// Placed in namespace sheet for the same lookup by type. The kind is printed with the text because
// two unequal values can look alike: CellValue(12) appears as number 12 and CellValue("12") as
// text "12".
static void PrintTo(const CellValue& v, std::ostream* os) {
  *os << (v.is_number() ? "number " : v.is_text() ? "text \"" : "empty") << v.text().toStdString()
      << (v.is_text() ? "\"" : "");
}
}  // namespace sheet

namespace {

using namespace sheet;

// Decodes literals that hold Turkish letters. Read as Latin-1 instead, a letter such as ş, two
// bytes in UTF-8, would become two wrong characters.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// --- reading a written package back ----------------------------------------

// The parts of an .xlsx (or any zip) by name.
std::map<std::string, std::string> unzip(const QString& path) {
  // Returned empty when the archive does not open. Package then holds empty documents, which is
  // why tests assert that the save succeeded before they look inside.
  std::map<std::string, std::string> parts;
  int err = 0;
  zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
  if (!z) return parts;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(z, zip_uint64_t(i), 0, &st);
    zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
    // The entry's uncompressed size is known from zip_stat_index, so a single read into a buffer
    // of that size takes the whole part.
    std::string data(st.size, '\0');
    zip_fread(f, data.data(), st.size);
    zip_fclose(f);
    // st.name points at memory owned by the archive. Using it as a map key copies the characters,
    // so the name survives the zip_discard below.
    parts[st.name] = data;
  }
  // Closes the archive and drops any changes, which suits one opened for reading.
  zip_discard(z);
  return parts;
}

// Packs the given parts into a new archive. The ASSERT macros return from this helper alone: a
// failure is recorded, but the calling test carries on with its next statement.
void write_zip(const QString& path, const std::map<std::string, std::string>& parts) {
  int err = 0;
  // ZIP_CREATE allows a path that does not exist yet and ZIP_TRUNCATE ignores the entries of one
  // that does, so the archive holds exactly the parts passed in.
  zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  for (const auto& [name, data] : parts) {
    // The last argument, 0, leaves the buffer with the caller: libzip neither copies nor frees it.
    // The strings must therefore outlive zip_close, which they do because parts belongs to the
    // caller.
    zip_source_t* s = zip_source_buffer(z, data.data(), data.size(), 0);
    zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE);
  }
  // libzip reads the sources and writes the file here, not in zip_file_add, so this is the call
  // that reveals a failed write.
  ASSERT_EQ(zip_close(z), 0);
}

// A written workbook, its parts parsed.
struct Package {
  // Loads the parts most tests ask about. A part the package lacks, such as a drawing in a
  // workbook with no pictures, leaves its document empty, and pugixml then answers queries with
  // null nodes and empty strings instead of failing.
  explicit Package(const QString& path) : parts(unzip(path)) {
    load(sheet, "xl/worksheets/sheet1.xml");
    load(styles, "xl/styles.xml");
    load(workbook, "xl/workbook.xml");
    load(core, "docProps/core.xml");
    load(drawing, "xl/drawings/drawing1.xml");
    load(strings, "xl/sharedStrings.xml");
  }
  // Also called from outside, by the chart test, to parse a part that the constructor does not
  // load.
  void load(pugi::xml_document& doc, const std::string& name) {
    auto it = parts.find(name);
    // pugixml by default drops text made of white space alone. The extra flag keeps it when it is
    // an element's only content, so a cell text of one space is not read back as empty.
    if (it != parts.end()) doc.load_string(it->second.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  }
  pugi::xml_node ws() const { return sheet.child("worksheet"); }
  // Searches sheetData depth first for the c element with this address and gives a null node when
  // there is none. The address is compared exactly, so it must be in capitals and without dollar
  // signs. The search is linear, which is noticeable near the end of a 40,000-row sheet.
  pugi::xml_node cell(const char* ref) const {
    return ws().child("sheetData").find_node([&](const pugi::xml_node& n) {
      return std::strcmp(n.name(), "c") == 0 && std::strcmp(n.attribute("r").value(), ref) == 0;
    });
  }
  // Returns what the cell shows as text. A cell of type "s" holds an index into the shared
  // strings; other kinds give the content of their v element. An inlineStr cell keeps its text
  // under another element and yields an empty string here, so the large-sheet test checks its
  // values through the reader.
  std::string text(const char* ref) const {
    pugi::xml_node c = cell(ref);
    std::string v = c.child("v").child_value();
    if (std::string(c.attribute("t").value()) != "s") return v;
    int i = std::stoi(v);
    // Indexes count from 0, so 2 means two steps on from the first si. The plain t child is read;
    // text split into formatted runs would come back empty.
    pugi::xml_node si = strings.child("sst").first_child();
    while (i-- > 0) si = si.next_sibling();
    return si.child("t").child_value();
  }

  // The format of a cell as styles.xml tells it.
  struct Format {
    // Empty strings, zero and false mean that the styles say nothing about the property. num stays
    // empty for a built-in number format other than the text format handled below.
    std::string font, underline, fill, left, top, bottom, right, h, v, num;
    double size = 0;
    bool bold = false, italic = false, wrap = false;
  };
  // Follows the indirection of styles.xml: the cell's s attribute picks an entry of cellXfs, whose
  // fontId, fillId and borderId pick entries of their own lists. A cell that is not in the file
  // counts as style 0, so a check that D4 has no border holds whether or not D4 was written.
  Format format(const char* ref) const {
    Format f;
    int xf_index = cell(ref).attribute("s").as_int(0);
    pugi::xml_node ss = styles.child("styleSheet");
    // Finds a child by its position, counted from 0. Past the end it returns a null node, so a
    // wrong id shows up as empty properties instead of a crash.
    auto nth = [](pugi::xml_node parent, int i) {
      pugi::xml_node n = parent.first_child();
      while (i-- > 0 && n) n = n.next_sibling();
      return n;
    };
    pugi::xml_node xf = nth(ss.child("cellXfs"), xf_index);
    pugi::xml_node font = nth(ss.child("fonts"), xf.attribute("fontId").as_int());
    f.font = font.child("name").attribute("val").value();
    f.size = font.child("sz").attribute("val").as_double();
    // The element's presence decides for bold and italic; a val attribute on it is not looked at.
    f.bold = font.child("b");
    f.italic = font.child("i");
    // A u element without a val attribute means a single underline in this format, so the absence
    // is translated into the word the tests compare with.
    if (font.child("u")) f.underline = font.child("u").attribute("val").empty() ? "single" : font.child("u").attribute("val").value();
    pugi::xml_node fill = nth(ss.child("fills"), xf.attribute("fillId").as_int()).child("patternFill");
    // In a solid pattern the visible colour is the foreground one. It is stored with the alpha
    // byte in front, so C0C0C0 is read back as FFC0C0C0.
    if (std::string(fill.attribute("patternType").value()) == "solid") f.fill = fill.child("fgColor").attribute("rgb").value();
    pugi::xml_node border = nth(ss.child("borders"), xf.attribute("borderId").as_int());
    f.left = border.child("left").attribute("style").value();
    f.top = border.child("top").attribute("style").value();
    f.bottom = border.child("bottom").attribute("style").value();
    f.right = border.child("right").attribute("style").value();
    f.h = xf.child("alignment").attribute("horizontal").value();
    f.v = xf.child("alignment").attribute("vertical").value();
    f.wrap = xf.child("alignment").attribute("wrapText").as_bool();
    int num = xf.attribute("numFmtId").as_int();
    // 49 is the built-in text format. Built-in formats are not listed under numFmts, so the loop
    // below would not find it.
    if (num == 49) f.num = "@";
    for (pugi::xml_node n : ss.child("numFmts").children())
      if (n.attribute("numFmtId").as_int() == num) f.num = n.attribute("formatCode").value();
    return f;
  }
  // The stored width of a column (1-based), 0 when it has none.
  double column_width(int column) const {
    // One col element can cover a span of columns: min 1 and max 5 answers for columns 1 to 5. The
    // first span that contains the column wins.
    for (pugi::xml_node c : ws().child("cols").children())
      if (c.attribute("min").as_int() <= column && column <= c.attribute("max").as_int()) return c.attribute("width").as_double();
    return 0;
  }
  std::vector<std::string> merges() const {
    // Kept in the order of the file, so tests that compare this list also check the order in which
    // merges are written.
    std::vector<std::string> m;
    for (pugi::xml_node n : ws().child("mergeCells").children()) m.push_back(n.attribute("ref").value());
    return m;
  }

  std::map<std::string, std::string> parts;
  // Nodes returned by the methods above point into these documents and are usable only as long as
  // the Package they came from.
  pugi::xml_document sheet, styles, workbook, core, drawing, strings;
};

// What the spreadsheet program stores for a column width given in characters
// (Calibri 11: whole pixels at seven a digit, and five of padding).
double stored_width(double w) { return std::floor((std::floor(w * 7 + 0.5) + 5) / 7 * 256) / 256; }

// --- a tiny .xls (BIFF8 in a compound file) for the reader -----------------

using Bytes = std::vector<unsigned char>;
// Appends the low 16 bits with the low byte first: 0x0809 goes in as 09 08. Higher bits are
// dropped without notice.
void put16(Bytes& b, unsigned v) {
  b.push_back(v & 0xff);
  b.push_back((v >> 8) & 0xff);
}
// Keeps the low-byte-first order across both halves by writing the lower half before the upper
// one.
void put32(Bytes& b, unsigned v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}
// Frames a payload as type, length and data, four bytes of header in all. The length has 16 bits
// and long data is not divided over several records, so the texts given to make_xls must stay
// short.
void record(Bytes& b, unsigned type, const Bytes& data) {
  put16(b, type);
  put16(b, unsigned(data.size()));
  b.insert(b.end(), data.begin(), data.end());
}
// Overwrites four bytes that are already there, low byte first. It does not grow the buffer, so at
// + 3 must lie inside it.
void patch32(Bytes& b, std::size_t at, unsigned v) {
  for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xff;
}

// An empty text marks a number cell, so a cell holding an empty text cannot be expressed. The
// reader's addresses start at 1: {2, 3} here is row 3, column 4 of the Grid.
struct XlsCell {
  int row, column;  // 0-based, as the format counts
  std::u16string text;
  double number = 0;
};

// One sheet with its cells: texts through the shared string table, numbers as NUMBER records.
QByteArray make_xls(const std::vector<XlsCell>& cells, int rows, int columns) {
  // The workbook stream: first the records about the workbook as a whole, then those of its single
  // sheet. It is wrapped in the compound file at the end.
  Bytes s;
  Bytes bof;
  put16(bof, 0x0600), put16(bof, 0x0005), put16(bof, 0x0DBB), put16(bof, 0x07CC), put32(bof, 0), put32(bof, 6);
  record(s, 0x0809, bof);
  record(s, 0x0042, {0xB0, 0x04});  // code page: UTF-16
  // Remembers where the sheet's offset will lie. The next record starts at s.size() and its header
  // takes four bytes, so the payload's first four bytes begin at s.size() + 4.
  std::size_t sheet_offset_at = s.size() + 4;
  // The first four zeros are the place for the sheet's offset, patched once it is known. The 6 is
  // the length of the name added below and must change with it; the 0 after it announces one byte
  // per character, where the shared strings use 1 for two bytes.
  Bytes sheet{0, 0, 0, 0, 0, 0, 6, 0};
  for (char c : std::string("Sayfa1")) sheet.push_back(c);
  record(s, 0x0085, sheet);
  Bytes sst;
  unsigned texts = 0;
  // Adds one for each cell that has a text.
  for (const auto& c : cells) texts += !c.text.empty();
  // The table states both the number of uses and the number of distinct entries. Repeated texts
  // are not merged here, so the two are the same number.
  put32(sst, texts), put32(sst, texts);
  for (const auto& c : cells) {
    if (c.text.empty()) continue;
    // The length counts UTF-16 units, not bytes: u"İğdır" gives 5 although ten bytes follow.
    put16(sst, unsigned(c.text.size()));
    sst.push_back(1);
    for (char16_t ch : c.text) put16(sst, ch);
  }
  record(s, 0x00FC, sst);
  record(s, 0x000A, {});
  // The workbook's own records are complete, so the stream's current size is the position at which
  // the sheet's first record will start.
  patch32(s, sheet_offset_at, unsigned(s.size()));
  Bytes sheet_bof = bof;
  // Byte 2 is the low byte of the second field, which was 0x0005 for the workbook part and becomes
  // 0x0010 for the sheet part. The remaining fields are the same in both.
  sheet_bof[2] = 0x10;
  record(s, 0x0809, sheet_bof);
  Bytes dim;
  // The declared size comes from the caller and is not derived from the cells. The row-limit test
  // passes 3 rows to go with its three cells.
  put32(dim, 0), put32(dim, rows), put16(dim, 0), put16(dim, columns), put16(dim, 0);
  record(s, 0x0200, dim);
  // Counts texts in the same cell order, with the same test for emptiness, as the loop that filled
  // the table. The n-th text cell therefore points at the n-th entry; a change to one loop has to
  // be made in the other.
  unsigned next_string = 0;
  for (const auto& c : cells) {
    Bytes d;
    put16(d, c.row), put16(d, c.column), put16(d, 0);
    if (!c.text.empty()) {
      put32(d, next_string++);
      record(s, 0x00FD, d);
    } else {
      // The double is copied in the byte order of the host, which is the file's order on a
      // little-endian machine.
      unsigned char raw[8];
      std::memcpy(raw, &c.number, 8);
      d.insert(d.end(), raw, raw + 8);
      record(s, 0x0203, d);
    }
  }
  record(s, 0x000A, {});

  // The compound file: header, one FAT sector, one directory sector, then the
  // stream, at least 4096 bytes so that it lives in ordinary sectors.
  std::size_t size = std::max<std::size_t>(s.size(), 4096);
  // Rounds up to whole sectors of 512 bytes: 4096 stays 4096, while 4097 becomes 4608.
  s.resize((size + 511) / 512 * 512, 0);
  unsigned n = unsigned(s.size() / 512);
  // Three sectors come before the stream. With the smallest stream n is 8, so the file has 11
  // sectors, or 5632 bytes.
  Bytes f(512 * (3 + n), 0);
  const unsigned char signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::memcpy(f.data(), signature, 8);
  auto at16 = [&](std::size_t at, unsigned v) { f[at] = v & 0xff, f[at + 1] = (v >> 8) & 0xff; };
  at16(24, 0x3E), at16(26, 3), at16(28, 0xFFFE), at16(30, 9), at16(32, 6);
  patch32(f, 44, 1), patch32(f, 48, 1), patch32(f, 56, 4096), patch32(f, 60, 0xFFFFFFFE), patch32(f, 68, 0xFFFFFFFE);
  // The header's list of FAT sectors starts at byte 76. Its first entry names sector 0, and the
  // loop marks the other 108 as unused.
  patch32(f, 76, 0);
  for (int i = 1; i < 109; ++i) patch32(f, 76 + 4 * i, 0xFFFFFFFF);
  // One FAT sector has 128 entries of four bytes. Two go to the FAT and the directory, so a stream
  // may take at most 126 sectors, or 64,512 bytes.
  for (int i = 0; i < 128; ++i) patch32(f, 512 + 4 * i, 0xFFFFFFFF);
  // Sector numbers start after the header, so sector k lies at byte (k + 1) * 512. Sector 0 is the
  // FAT itself and sector 1 the directory, a chain of one sector.
  patch32(f, 512, 0xFFFFFFFD), patch32(f, 516, 0xFFFFFFFE);
  // Each entry names the sector that follows it. With n = 8, sector 2 points to 3 and so on up to
  // 8, which points to 9, and 9 carries the end mark.
  for (unsigned i = 0; i < n; ++i) patch32(f, 512 + 4 * (2 + i), i + 1 < n ? 3 + i : 0xFFFFFFFE);
  // Fills one directory entry of 128 bytes. Sector 1 begins at byte 1024 and has room for four
  // entries, so index runs from 0 to 3.
  auto entry = [&](int index, const std::u16string& name, int type, unsigned child, unsigned start, unsigned bytes) {
    std::size_t at = 1024 + 128 * index;
    for (std::size_t i = 0; i < name.size(); ++i) at16(at + 2 * i, name[i]);
    // The stored length counts bytes and includes a closing null: "Workbook" has 8 letters, so (8
    // + 1) * 2 = 18.
    if (!name.empty()) at16(at + 64, unsigned(name.size() + 1) * 2);
    f[at + 66] = type, f[at + 67] = 1;
    patch32(f, at + 68, 0xFFFFFFFF), patch32(f, at + 72, 0xFFFFFFFF), patch32(f, at + 76, child);
    patch32(f, at + 116, start), patch32(f, at + 120, bytes);
  };
  // The root names entry 1 as its child, and through it a reader reaches the stream.
  entry(0, u"Root Entry", 5, 1, 0xFFFFFFFE, 0);
  // The stream starts in sector 2, right after the directory. Its length is the size before
  // rounding up to a sector, though at least 4096.
  entry(1, u"Workbook", 2, 0xFFFFFFFF, 2, unsigned(size));
  // The directory sector is filled with two unused entries, of type 0 and without a name.
  entry(2, u"", 0, 0xFFFFFFFF, 0, 0);
  entry(3, u"", 0, 0xFFFFFFFF, 0, 0);
  // Byte 1536 is the start of sector 2: the header, the FAT and the directory take 512 bytes each.
  std::memcpy(f.data() + 1536, s.data(), s.size());
  return QByteArray(reinterpret_cast<const char*>(f.data()), qsizetype(f.size()));
}

// Opening for writing empties an existing file. QFile closes when it goes out of scope, so the
// bytes are on disk before the caller reads the path.
void write_file(const QString& path, const QByteArray& data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

// GoogleTest builds a new fixture for each test, so each gets a folder of its own, which
// QTemporaryDir removes afterwards. Tests may therefore reuse a name such as liste.xlsx.
class SheetFiles : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  QString folder() const { return dir_.path(); }
  QTemporaryDir dir_;
};

// --- addresses, measures and the program's codes ---------------------------

TEST(SheetAddress, ReadsTheProgramsRangeTexts) {
  // Corners given in any order are sorted: "F4:B1" becomes rows 1 to 4 and columns 2 to 6. A range
  // of whole rows or columns reaches to the sheet's limit. "XFE1" is refused because XFE is 24*676
  // + 6*26 + 5 = 16385, one column too many, and "A1048577" is one row too many.
  struct Case { const char* text; bool valid; int r1 = 0, c1 = 0, r2 = 0, c2 = 0; };
  const Case cases[] = {
      {"A1", true, 1, 1, 1, 1},           {"B3:F3", true, 3, 2, 3, 6},       {"F4:B1", true, 1, 2, 4, 6},
      {"$A$1:$L$20004", true, 1, 1, 20004, 12}, {"CL90", true, 90, 90, 90, 90}, {"xfd1048576", true, 1048576, 16384, 1048576, 16384},
      {"1:80", true, 1, 1, 80, max_columns}, {"B:K", true, 1, 2, max_rows, 11},
      {"", false}, {"A0", false}, {"XFE1", false}, {"1A", false}, {"A1:", false}, {"A1048577", false}, {"Ç1", false},
  };
  for (const auto& c : cases) {
    Range r{QString::fromUtf8(c.text)};
    // Stops the test at a mismatch, since the coordinates compared next mean something only for a
    // valid range.
    ASSERT_EQ(r.valid(), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(r, Range(c.r1, c.c1, c.r2, c.c2)) << c.text;
    }
  }
  // Corners given as numbers are sorted as well: columns 6 and 2 come out as B to F.
  EXPECT_EQ(Range(3, 6, 3, 2).address(), "B3:F3");
  EXPECT_FALSE(Range(0, 1).valid());
}

TEST(SheetAddress, NamesColumnsByLetters) {
  // The values sit where the number of letters changes. Letters count from 1 with no zero digit,
  // so CL is 3*26 + 12 = 90, ZZ is 26*26 + 26 = 702, and 703 needs a third letter.
  const std::pair<int, const char*> cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {90, "CL"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
  for (const auto& [n, letters] : cases) {
    EXPECT_EQ(column_letters(n), letters);
    EXPECT_EQ(column_number(QString::fromLatin1(letters)), n);
  }
  // Out of range is answered with an empty string in one direction and 0 in the other, so callers
  // can test for it.
  EXPECT_EQ(column_letters(0), "");
  EXPECT_EQ(column_number(u"XFE"), 0);
}

TEST(SheetAddress, ReadsMeasuresWithADecimalComma) {
  // Comma and point both mark the decimals, and blanks around the number are ignored. Empty text,
  // a second comma, a minus sign or letters give no value instead of zero, so a bad measure can be
  // told from a real 0.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"4,5", 4.5}, {"17,75", 17.75}, {"30", 30.0}, {"7.2", 7.2}, {" 2,2 ", 2.2}, {"", std::nullopt}, {"4,5,1", std::nullopt},
      {"-1", std::nullopt}, {"abc", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(measure(QString::fromLatin1(text)), value) << text;
}

TEST(SheetCodes, MapsTheProgramsCodes) {
  // Two codes, -4108 and 3, both mean centred. A code outside the table gives nullopt, not a
  // default, so the caller has to decide what to do with it.
  EXPECT_EQ(h_align_from_code(-4108), HAlign::Center);
  EXPECT_EQ(h_align_from_code(3), HAlign::Center);
  EXPECT_EQ(h_align_from_code(-4152), HAlign::Right);
  EXPECT_EQ(h_align_from_code(-4131), HAlign::Left);
  EXPECT_EQ(h_align_from_code(1), HAlign::General);
  EXPECT_EQ(h_align_from_code(99), std::nullopt);
  EXPECT_EQ(v_align_from_code(-4160), VAlign::Top);
  EXPECT_EQ(edge_from_index(7), Edge::Left);
  EXPECT_EQ(edge_from_index(9), Edge::Bottom);
  EXPECT_EQ(edge_from_index(12), Edge::InsideHorizontal);
  EXPECT_EQ(edge_from_index(5), std::nullopt);
  EXPECT_EQ(line_style_from_code(1), LineStyle::Continuous);
  EXPECT_EQ(line_style_from_code(-4142), LineStyle::None);
  EXPECT_EQ(weight_from_code(1), Weight::Hairline);
  EXPECT_EQ(weight_from_code(-4138), Weight::Medium);
  EXPECT_EQ(underline_from_code(2), Underline::Single);
  // The colours the registers use, and the ends of the palette.
  const std::pair<int, std::optional<std::uint32_t>> colours[] = {
      {1, 0x000000}, {2, 0xFFFFFF}, {3, 0xFF0000}, {15, 0xC0C0C0}, {35, 0xCCFFCC}, {40, 0xFFCC99}, {56, 0x333333},
      {0, std::nullopt}, {57, std::nullopt},
  };
  // The palette runs from 1 to 56; 0 and 57 lie just outside and give no colour.
  for (const auto& [index, rgb] : colours) EXPECT_EQ(palette_color(index), rgb) << index;
}

TEST(SheetValue, ShowsAndReadsNumbersAsTheSheetDoes) {
  EXPECT_EQ(CellValue(12).text(), "12");
  EXPECT_EQ(CellValue(2.5).text(), "2.5");
  // Nine digits are printed in full, without an exponent or grouping.
  EXPECT_EQ(CellValue(123456789.0).text(), "123456789");
  EXPECT_EQ(CellValue("03").text(), "03");
  // number() trims blanks and accepts a decimal comma, but a text stays a text: "03" keeps its
  // zero. Text that is no number gives 0, so 0 alone does not prove that a cell held a number.
  EXPECT_EQ(CellValue(" 12 ").number(), 12);
  EXPECT_EQ(CellValue("2,5").number(), 2.5);
  EXPECT_EQ(CellValue(q("Başlama Tarihi")).number(), 0);
  EXPECT_EQ(CellValue().text(), "");
}

// --- the model: composing formats ------------------------------------------

TEST(SheetModel, LaterOperationsReplaceOnlyTheirOwnProperty) {
  Workbook wb;
  Worksheet& ws = wb.sheet();
  // The ranges overlap on purpose. F2 ends up with Tahoma and bold from the wide ranges and size 8
  // from its own call, while F3 gains an alignment and F4 loses its bold.
  ws.font_name("A1:F20", "Tahoma");
  ws.font_size("A1:F20", 7);
  ws.bold("A1:F4");
  ws.font_size("F2", 8);
  ws.h_align("F3", HAlign::Right);
  ws.bold("F4", false);

  EXPECT_EQ(ws.style_at(20, 6).font_size, 7);
  EXPECT_FALSE(ws.style_at(20, 6).bold);
  const Style f2 = ws.style_at(2, 6);
  EXPECT_EQ(f2.font_size, 8);
  EXPECT_TRUE(f2.bold);
  EXPECT_EQ(f2.h_align, HAlign::General);
  EXPECT_EQ(ws.style_at(3, 6).h_align, HAlign::Right);
  EXPECT_EQ(ws.style_at(3, 6).font_size, 7);
  EXPECT_FALSE(ws.style_at(4, 6).bold);
  EXPECT_TRUE(ws.style_at(4, 5).bold);
  // Row 21 is just below the formatted range and must still compare equal to a default style.
  EXPECT_EQ(ws.style_at(21, 1), Style{});
}

TEST(SheetModel, BordersGoOnTheEdgesOfTheRange) {
  Workbook wb;
  Worksheet& ws = wb.sheet();
  // Applies to the outline of the range, so column A of rows 3 to 5 gets the line and B and C do
  // not.
  ws.border("A3:C5", Edge::Left);
  ws.border("A3:C5", Edge::Right);
  // Lines between rows are kept as the bottom edge of the upper row: rows 3 and 4 get one, and row
  // 5, with nothing of the range beneath it, does not.
  ws.border("A3:C5", Edge::InsideHorizontal);
  ws.border_weight("A6:C6", Edge::Bottom, Weight::Hairline);  // weight alone draws a hairline
  ws.border("B3:B5", Edge::InsideVertical);                    // one column: nothing inside

  auto edge = [&](int r, int c, int side) { return ws.style_at(r, c).edges[side]; };
  const EdgeLine thin{LineStyle::Continuous, Weight::Thin}, none{};
  // The order must match the positions in Style::edges, because these names are used as indexes
  // into it.
  enum { left, top, bottom, right };
  for (int r = 3; r <= 5; ++r) {
    EXPECT_EQ(edge(r, 1, left), thin) << r;
    EXPECT_EQ(edge(r, 2, left), none) << r;
    EXPECT_EQ(edge(r, 3, right), thin) << r;
    EXPECT_EQ(edge(r, 2, right), none) << r;
  }
  EXPECT_EQ(edge(3, 2, bottom), thin);
  EXPECT_EQ(edge(4, 3, bottom), thin);
  EXPECT_EQ(edge(5, 2, bottom), none);
  EXPECT_EQ(edge(6, 2, bottom), (EdgeLine{LineStyle::Continuous, Weight::Hairline}));

  // Clearing one edge leaves the cell's others alone: A3 loses its bottom line and keeps its left
  // one.
  ws.border("A3:C3", Edge::Bottom, LineStyle::None);
  EXPECT_EQ(edge(3, 2, bottom), none);
  EXPECT_EQ(edge(3, 1, left), thin);

  // All borders: each line between two cells is drawn once, on the right or bottom of the first.
  ws.borders("E1:F2");
  for (auto [r, c] : {std::pair{1, 5}, {1, 6}, {2, 5}, {2, 6}}) {
    EXPECT_EQ(edge(r, c, right), thin) << r << "," << c;
    EXPECT_EQ(edge(r, c, bottom), thin) << r << "," << c;
  }
  // The outer left and top lines have no neighbour inside the range to carry them, so column E
  // holds its own left edges and row 1 its own top edges.
  EXPECT_EQ(edge(1, 5, left), thin);
  EXPECT_EQ(edge(2, 5, left), thin);
  EXPECT_EQ(edge(1, 5, top), thin);
  EXPECT_EQ(edge(1, 6, top), thin);
}

TEST(SheetModel, AMergeReplacesTheMergesItOverlaps) {
  Workbook wb;
  Worksheet& ws = wb.sheet();
  ws.merge("A1:F1");
  ws.merge("A2:F2");
  // E1:H1 shares E1 and F1 with A1:F1, so the older merge goes and the new one is added at the
  // end. A2:F2 lies on another row and stays.
  ws.merge("E1:H1");
  ws.merge("C5");  // one cell: no merge
  EXPECT_EQ(ws.merges(), (std::vector<Range>{Range("A2:F2"), Range("E1:H1")}));
  // Passing false removes the merges that the range touches: naming two cells of A2:F2 is enough
  // to undo all of it.
  ws.merge("A2:B2", false);
  EXPECT_EQ(ws.merges(), (std::vector<Range>{Range("E1:H1")}));
}

TEST_F(SheetFiles, MisuseFailsTheSaveWithItsReason) {
  // Each misuse is a call that returns normally, and its complaint comes out at the save. The
  // third field is the part of the message that tells the user which argument was wrong, such as
  // the bad address, the measure as typed or the sheet's number.
  struct Case { const char* what; std::function<void(Workbook&)> misuse; const char* says; };
  const Case cases[] = {
      {"address", [](Workbook& wb) { wb.sheet().bold("A0:B2"); }, "A0:B2"},
      {"width", [](Workbook& wb) { wb.sheet().column_width("E1", "4;5"); }, "4;5"},
      {"colour", [](Workbook& wb) { wb.sheet().interior_color("A1", 57); }, "57"},
      {"huge range", [](Workbook& wb) { wb.sheet().font_name("A:XFD", "Tahoma"); }, "XFD1048576"},
      {"number", [](Workbook& wb) { wb.sheet().set(1, 1, std::nan("")); }, "A1"},
      {"cell", [](Workbook& wb) { wb.sheet().set(0, 3, "x"); }, "R0C3"},
      {"name", [](Workbook& wb) { wb.define_name("TAB1", "A1"); }, "TAB1"},
      {"sheet", [](Workbook& wb) { wb.sheet(2).set(1, 1, "x"); }, "2. sayfa"},
      {"footer", [](Workbook& wb) { wb.sheet().page().left_footer = QString(300, QLatin1Char('x')); }, "alt bilgi"},
  };
  for (const auto& c : cases) {
    Workbook wb;
    // One good value is set first, so the save has something to write and the misuse is the only
    // reason for its failure.
    wb.sheet().set(1, 2, "veri");
    c.misuse(wb);
    SaveResult r = wb.save(QStringLiteral("bozuk"), folder());
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.says))) << c.what << ": " << r.error.toStdString();
    EXPECT_FALSE(QFile::exists(path("bozuk.xlsx"))) << c.what;
  }
  // Hidden files are listed too, so a temporary file left behind by a refused save would be
  // noticed.
  EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// --- writing: every operation read back from the file ----------------------

TEST_F(SheetFiles, WritesEveryOperationIntoTheFile) {
  Workbook wb;
  Worksheet& ws = wb.sheet();
  wb.set_caption(q(" ÜNİVERSİTE BİRİM LİSTESİ"));
  ws.font_name("A1:F14", "Tahoma");
  ws.font_size("A1:F14", 7);
  ws.column_width("A1:E1", 3);
  ws.column_width("F1", "30");
  // A width may come as a number or as text with a decimal comma; this one must be stored as 4.5.
  ws.column_width("G1", "4,5");
  ws.row_height(Range("1:4"), "17,75");
  ws.row_height(13, 15);  // the writer's own default, kept all the same
  ws.bold("A1:F4");
  ws.set("F1", q("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.set(3, 6, "15/03/2024");
  ws.h_align("F3", HAlign::Right);
  ws.border("A3:F3", Edge::Bottom);
  ws.set(5, 1, "03");
  // The text format covers A5 to C5, but B5 and C5 receive numbers next. The checks below expect
  // them to remain numbers, so a format must not change a value's kind.
  ws.number_format("A5:C5", "@");
  ws.set(5, 2, 7);
  ws.set(5, 3, 2.5);
  ws.border("A5:F5", Edge::Left);
  ws.border("A5:F5", Edge::Right);
  ws.border_weight("A5:F5", Edge::Bottom, Weight::Hairline);
  ws.merge("A7:F7");
  ws.h_align("A7", HAlign::Center);
  ws.set("A7", "ORTADA");
  ws.underline("A8", Underline::Single);
  ws.italic("A8");
  ws.interior_color("B8", 15);
  ws.font_color("C8", 3);
  ws.wrap("D8");
  ws.v_align("D8", VAlign::Top);
  // A text box is written as cells: the range is merged, and its first cell holds the text,
  // wrapped and aligned to the top.
  ws.text_box("A10:F12", q("Kutu metni, birkaç satır."));
  ws.page_break_before(9);
  ws.page_break_before(13);
  // The break before row 9 is asked for twice and must be written once, in order with the one
  // before row 13.
  ws.page_break_before(9);
  ws.select("A6");
  ws.show_gridlines(false);
  PageSetup& pg = ws.page();
  pg.orientation = Orientation::Landscape;
  pg.top_margin = pg.bottom_margin = pg.right_margin = 0;
  // Margins are set in points and stored in inches, so 30 is read back below as 30 / 72. The
  // result of measure is an optional, dereferenced here because "30" is known to parse.
  pg.left_margin = *measure(u"30");
  pg.center_horizontally = true;
  pg.zoom = 90;
  pg.paper_size = 9;
  pg.first_page_number = 3;
  pg.left_footer = q("Velmora Üniversitesi");
  pg.center_footer = "&P / &N";
  wb.define_name("ZAMAN", "B2");
  wb.define_name("SICILNO", Range(3, 3, 3, 4));
  // Names are matched without regard to case, so "zaman" reaches ZAMAN and fills B2. An unknown
  // name returns false and, unlike the misuses tested earlier, does not make the save fail.
  EXPECT_TRUE(wb.set_named("zaman", "15/03/2024 - 10:30"));
  EXPECT_FALSE(wb.set_named("YOKBOYLE", 1));

  SaveResult r = wb.save(q("birim listesi"), folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  EXPECT_EQ(r.path, path(q("birim listesi.xlsx")));
  Package p(r.path);
  // Guards what follows: with no sheet part the lookups would return empty values, and the checks
  // that expect nothing would pass for the wrong reason.
  ASSERT_TRUE(p.ws());

  // Values: texts stay texts, numbers stay numbers.
  EXPECT_EQ(p.text("F1"), "T.C. VELMORA ÜNİVERSİTESİ");
  EXPECT_EQ(p.text("A5"), "03");
  // Type "s" marks a shared text, and a number carries no type at all. Together the two lines show
  // that "03" was not turned into 3.
  EXPECT_STREQ(p.cell("A5").attribute("t").value(), "s");
  EXPECT_STREQ(p.cell("B5").attribute("t").value(), "");
  EXPECT_EQ(p.text("B5"), "7");
  EXPECT_EQ(p.text("C5"), "2.5");
  EXPECT_EQ(p.text("B2"), "15/03/2024 - 10:30");

  // Formats composed per cell.
  auto f1 = p.format("F1");
  EXPECT_EQ(f1.font, "Tahoma");
  EXPECT_EQ(f1.size, 7);
  EXPECT_TRUE(f1.bold);
  auto f3 = p.format("F3");
  EXPECT_EQ(f3.h, "right");
  EXPECT_EQ(f3.bottom, "thin");
  EXPECT_EQ(p.format("A3").bottom, "thin");
  // The line under row 3 belongs to the cells of row 3 and is not repeated on row 4.
  EXPECT_EQ(p.format("A4").bottom, "");
  auto a5 = p.format("A5"), c5 = p.format("C5"), d5 = p.format("D5"), f5 = p.format("F5");
  EXPECT_EQ(a5.num, "@");
  EXPECT_EQ(c5.num, "@");
  EXPECT_EQ(d5.num, "");
  EXPECT_EQ(a5.left, "thin");
  EXPECT_EQ(d5.left, "");
  EXPECT_EQ(f5.right, "thin");
  // The weight was given for the bottom edge alone, so D5, in the middle of the row, has a
  // hairline below and nothing on its sides.
  EXPECT_EQ(d5.bottom, "hair");
  EXPECT_FALSE(a5.bold);
  auto a8 = p.format("A8");
  EXPECT_EQ(a8.underline, "single");
  EXPECT_TRUE(a8.italic);
  EXPECT_EQ(p.format("B8").fill, "FFC0C0C0");
  EXPECT_EQ(p.format("D8").v, "top");
  EXPECT_TRUE(p.format("D8").wrap);
  EXPECT_EQ(p.format("A7").h, "center");
  auto box = p.format("A10");
  EXPECT_TRUE(box.wrap);
  EXPECT_EQ(box.v, "top");
  EXPECT_EQ(p.text("A10"), "Kutu metni, birkaç satır.");

  // Merges, widths, heights.
  EXPECT_EQ(p.merges(), (std::vector<std::string>{"A7:F7", "A10:F12"}));
  // For width 3: 21 pixels plus 5 make 26, then 26 / 7 * 256 = 950.86 is cut to 950, and 950 / 256
  // = 3.7109375 is the stored width. The same rule turns 4.5 into 1353 / 256 = 5.28515625.
  EXPECT_DOUBLE_EQ(p.column_width(1), stored_width(3));
  EXPECT_DOUBLE_EQ(p.column_width(5), stored_width(3));
  EXPECT_DOUBLE_EQ(p.column_width(6), stored_width(30));
  EXPECT_DOUBLE_EQ(p.column_width(7), stored_width(4.5));
  // No width was set for H, so no col element covers it and the helper returns 0.
  EXPECT_EQ(p.column_width(8), 0);
  pugi::xml_node row4 = p.ws().child("sheetData").find_child_by_attribute("row", "r", "4");
  EXPECT_DOUBLE_EQ(row4.attribute("ht").as_double(), 17.75);
  // Row 5 was given no height, so the attribute must be absent, not filled with a default.
  EXPECT_FALSE(p.ws().child("sheetData").find_child_by_attribute("row", "r", "5").attribute("ht"));
  pugi::xml_node row13 = p.ws().child("sheetData").find_child_by_attribute("row", "r", "13");
  EXPECT_DOUBLE_EQ(row13.attribute("ht").as_double(), 15);
  EXPECT_STREQ(row13.attribute("customHeight").value(), "1");

  // Page setup, footer, view.
  pugi::xml_node setup = p.ws().child("pageSetup");
  EXPECT_STREQ(setup.attribute("orientation").value(), "landscape");
  EXPECT_EQ(setup.attribute("paperSize").as_int(), 9);
  EXPECT_EQ(setup.attribute("scale").as_int(), 90);
  EXPECT_EQ(setup.attribute("firstPageNumber").as_int(), 3);
  pugi::xml_node margins = p.ws().child("pageMargins");
  EXPECT_DOUBLE_EQ(margins.attribute("left").as_double(), 30.0 / 72);
  // The fallback of -1 tells an attribute that is not there from one that says 0.
  EXPECT_EQ(margins.attribute("top").as_double(-1), 0);
  EXPECT_EQ(margins.attribute("right").as_double(-1), 0);
  EXPECT_TRUE(p.ws().child("printOptions").attribute("horizontalCentered").as_bool());
  EXPECT_FALSE(p.ws().child("printOptions").attribute("verticalCentered").as_bool());
  // Each section begins with its letter code. The right section was left unset, so no &R appears.
  EXPECT_EQ(std::string(p.ws().child("headerFooter").child("oddFooter").child_value()), "&LVelmora Üniversitesi&C&P / &N");
  pugi::xml_node view = p.ws().child("sheetViews").child("sheetView");
  EXPECT_STREQ(view.attribute("showGridLines").value(), "0");
  EXPECT_STREQ(view.child("selection").attribute("sqref").value(), "A6");
  std::vector<int> breaks;
  for (pugi::xml_node b : p.ws().child("rowBreaks").children()) breaks.push_back(b.attribute("id").as_int());
  EXPECT_EQ(breaks, (std::vector<int>{8, 12}));  // above rows 9 and 13

  // Workbook: names and the caption.
  std::map<std::string, std::string> names;
  for (pugi::xml_node n : p.workbook.child("workbook").child("definedNames").children())
    names[n.attribute("name").value()] = n.child_value();
  // Names are stored with the sheet's name in quotes and with absolute addresses; a single cell is
  // not written as a range.
  EXPECT_EQ(names["ZAMAN"], "'Sayfa1'!$B$2");
  EXPECT_EQ(names["SICILNO"], "'Sayfa1'!$C$3:$D$3");
  EXPECT_EQ(std::string(p.core.child("cp:coreProperties").child("dc:title").child_value()), " ÜNİVERSİTE BİRİM LİSTESİ");
}

// The "Dikey Döküm" printout has a page break every 20 rows: more than the
// format holds keeps the first 1023 and still saves every row.
TEST_F(SheetFiles, KeepsTheFirstManualBreaksTheFormatHolds) {
  Workbook wb;
  Worksheet& ws = wb.sheet();
  // Puts a value in rows 20, 40 and so on to 40000, with a break after each. That asks for 2000
  // breaks, of which 1023 are kept, while the value in A40000 must still be there.
  for (int r = 1; r <= 2000; ++r) {
    ws.set(r * 20, 1, r);
    ws.page_break_before(r * 20 + 1);
  }
  SaveResult r = wb.save("defter", folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  Package p(r.path);
  EXPECT_EQ(p.ws().child("rowBreaks").attribute("count").as_int(), 1023);
  EXPECT_EQ(p.text("A40000"), "2000");
}

// --- pictures ---------------------------------------------------------------

TEST_F(SheetFiles, PicturesGetTheSizeAskedForWhateverTheirResolution) {
  // The photo and the logo claim different resolutions, 300 and 72 per inch. If those were used
  // for the size, the measurements below would come out differently.
  QImage photo(300, 400, QImage::Format_RGB32);
  photo.fill(Qt::darkCyan);
  photo.setDotsPerMeterX(11811);  // 300 per inch
  photo.setDotsPerMeterY(11811);
  ASSERT_TRUE(photo.save(path("000123.jpg"), "JPEG"));
  QImage logo(120, 60, QImage::Format_ARGB32);
  logo.fill(Qt::red);
  logo.setDotsPerMeterX(2835);  // 72 per inch
  logo.setDotsPerMeterY(2835);
  ASSERT_TRUE(logo.save(path("vlm90.png"), "PNG"));
  ASSERT_TRUE(logo.save(path("vlm90.bmp"), "BMP"));
  write_file(path("bozuk.jpg"), "not a picture");

  Workbook wb;
  Worksheet& ws = wb.sheet();
  // A width of 0 means: take it from the picture's proportions. The logo at height 100 becomes 100
  // * 120 / 60 = 200 points wide, the photo 100 * 300 / 400 = 75.
  EXPECT_TRUE(ws.insert_picture("B2", path("vlm90.png"), {0, 100}));
  EXPECT_TRUE(ws.insert_picture("R2", path("000123.jpg"), {0, 100}));
  EXPECT_TRUE(ws.insert_picture("A1", path("000123.jpg"), {60, 80}, {10, 30}));  // the photo test's place and size
  EXPECT_TRUE(ws.insert_picture("D20", path("vlm90.bmp")));
  // A file that is no picture and one that does not exist both return false and place nothing. The
  // save still succeeds, with four pictures counted below.
  EXPECT_FALSE(ws.insert_picture("C3", path("bozuk.jpg"), {0, 100}));
  EXPECT_FALSE(ws.insert_picture("C3", path("yok.jpg"), {0, 100}));
  SaveResult r = wb.save("resim", folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  Package p(r.path);

  // Where the pictures lie and how big they are, in EMU from the sheet's corner.
  struct Placed { int col, row; long long x, y, cx, cy; };
  std::vector<Placed> placed;
  // The children of the drawing's root are the anchors, in the order of the insert_picture calls,
  // so placed[i] belongs to the i-th call that succeeded.
  for (pugi::xml_node a : p.drawing.first_child().children()) {
    pugi::xml_node from = a.child("xdr:from"), xfrm = a.child("xdr:pic").child("xdr:spPr").child("a:xfrm");
    placed.push_back({from.child("xdr:col").text().as_int(), from.child("xdr:row").text().as_int(),
                      xfrm.child("a:off").attribute("x").as_llong(), xfrm.child("a:off").attribute("y").as_llong(),
                      xfrm.child("a:ext").attribute("cx").as_llong(), xfrm.child("a:ext").attribute("cy").as_llong()});
  }
  ASSERT_EQ(placed.size(), 4u);
  // An inch has 914,400 EMU and 72 points, which makes 12,700 per point. A pixel at 96 per inch is
  // 9525.
  const long long emu_per_point = 12700;
  auto near = [](long long a, long long b) { return std::llabs(a - b) <= 9525; };  // within a pixel
  // Height 100 points, width in the picture's proportions.
  EXPECT_TRUE(near(placed[0].cy, 100 * emu_per_point)) << placed[0].cy;
  EXPECT_TRUE(near(placed[0].cx, 200 * emu_per_point)) << placed[0].cx;
  // Columns and rows count from 0 in the drawing: B2 is 1 and 1, and column R is 17.
  EXPECT_EQ(placed[0].col, 1);
  EXPECT_EQ(placed[0].row, 1);
  EXPECT_TRUE(near(placed[1].cy, 100 * emu_per_point)) << placed[1].cy;
  EXPECT_TRUE(near(placed[1].cx, 75 * emu_per_point)) << placed[1].cx;
  EXPECT_EQ(placed[1].col, 17);
  // 60 by 80 points at 10, 30 from the sheet's corner.
  EXPECT_TRUE(near(placed[2].cx, 60 * emu_per_point)) << placed[2].cx;
  EXPECT_TRUE(near(placed[2].cy, 80 * emu_per_point)) << placed[2].cy;
  EXPECT_TRUE(near(placed[2].x, 10 * emu_per_point)) << placed[2].x;
  EXPECT_TRUE(near(placed[2].y, 30 * emu_per_point)) << placed[2].y;
  // Its own size: 120 by 60 pixels at 96 per inch.
  EXPECT_TRUE(near(placed[3].cx, 90 * emu_per_point)) << placed[3].cx;
  EXPECT_TRUE(near(placed[3].cy, 45 * emu_per_point)) << placed[3].cy;
}

// --- saving -------------------------------------------------------------------

// A chart made over a range goes on a chart sheet of its own, read from the data
// sheet: categories, named series, colours, labels, axis and plot area.
TEST_F(SheetFiles, WritesAStackedColumnChartOverARange) {
  Workbook wb;
  Worksheet& ws = wb.sheet();
  ws.set(1, 2, q("Unvan Adı"));
  ws.set(1, 3, q("DOLU"));
  ws.set(1, 4, q("BOŞ"));
  for (int r = 2; r <= 4; ++r) {
    ws.set(r, 2, QString("T%1").arg(r));
    ws.set(r, 3, r * 10);
    ws.set(r, 4, r);
  }
  // Row 1 of the range gives the series names, its first column the categories, and each further
  // column a series: B1:D4 makes two series of three points.
  Chart& chart = ws.add_chart(Range("B1:D4"), 52);
  // Stops here when the count is wrong, because the lines below index the series directly.
  ASSERT_EQ(chart.series.size(), 2u);
  EXPECT_EQ(chart.series[1].name, q("BOŞ"));
  // This call counts series from 1, unlike chart.series, which starts at 0. Number 1 is series[0],
  // checked below as FF6600.
  ws.chart_series_color(chart, 1, 46);
  ws.chart_series_color(chart, 2, 40);
  chart.series[0].value_labels = true;
  // Given in points but stored in hundredths of a point, so 8 appears in the chart part as 800.
  chart.series[0].label_points = 8;
  chart.value_axis_max = 1000;
  chart.value_axis_major_unit = 100;
  ws.chart_plot_area_color(chart, 2);
  // write_xlsx takes the exact path and returns the reason for a failure, or an empty text on
  // success.
  ASSERT_EQ(wb.write_xlsx(path("grafik.xlsx")), "");
  Package p(path("grafik.xlsx"));
  pugi::xml_document xml;
  p.load(xml, "xl/charts/chart1.xml");
  pugi::xml_node plot = xml.child("c:chartSpace").child("c:chart").child("c:plotArea");
  pugi::xml_node bar = plot.child("c:barChart");
  EXPECT_STREQ(bar.child("c:barDir").attribute("val").value(), "col");
  EXPECT_STREQ(bar.child("c:grouping").attribute("val").value(), "stacked");
  std::vector<pugi::xml_node> series;
  for (pugi::xml_node s : bar.children("c:ser")) series.push_back(s);
  ASSERT_EQ(series.size(), 2u);
  EXPECT_STREQ(series[0].child("c:tx").child("c:strRef").child_value("c:f"), "Sayfa1!$C$1");
  EXPECT_STREQ(series[0].child("c:cat").child("c:strRef").child_value("c:f"), "Sayfa1!$B$2:$B$4");
  EXPECT_STREQ(series[1].child("c:val").child("c:numRef").child_value("c:f"), "Sayfa1!$D$2:$D$4");
  auto fill = [](pugi::xml_node n) { return std::string(n.child("c:spPr").child("a:solidFill").child("a:srgbClr").attribute("val").value()); };
  EXPECT_EQ(fill(series[0]), "FF6600");
  EXPECT_EQ(fill(series[1]), "FFCC99");
  EXPECT_TRUE(series[0].child("c:dLbls").child("c:showVal"));
  EXPECT_FALSE(series[1].child("c:dLbls"));
  EXPECT_STREQ(series[0].child("c:dLbls").child("c:txPr").child("a:p").child("a:pPr").child("a:defRPr").attribute("sz").value(), "800");
  pugi::xml_node value_axis = plot.child("c:valAx");
  EXPECT_STREQ(value_axis.child("c:scaling").child("c:max").attribute("val").value(), "1000");
  EXPECT_STREQ(value_axis.child("c:majorUnit").attribute("val").value(), "100");
  EXPECT_EQ(fill(plot), "FFFFFF");
  EXPECT_TRUE(p.parts.count("xl/chartsheets/sheet1.xml"));
  // The data stays the first sheet, where readers look.
  EXPECT_EQ(read_first_sheet(path("grafik.xlsx")).grid.number(4, 3), 40);

  Workbook bad;
  bad.sheet().add_chart(Range("B1:B4"));
  Chart& other = bad.sheet().add_chart(Range("B1:C4"));
  bad.sheet().chart_series_color(other, 1, 57);
  EXPECT_NE(bad.write_xlsx(path("kotu.xlsx")), "") << "a one-column chart and a colour off the palette fail the save";
}

TEST(SheetSave, RefusesFileNamesThatLeaveTheirFolder) {
  // check_file_name returns the reason for refusing, or an empty text. Refused are names with a
  // folder or drive part, blank names, characters such as ? and a tab, device names even with an
  // extension, and a final dot. "a..b" is accepted further down, since dots inside a name lead
  // nowhere.
  const char* refused[] = {"../liste", "..", ".", "alt/liste", "alt\\liste", "/tmp/liste", "c:liste", "C:\\perdok\\liste",
                           "", "   ", "liste?", "a\tb", "con", "NUL.xlsx", "liste."};
  for (const char* n : refused) EXPECT_FALSE(check_file_name(QString::fromUtf8(n)).isEmpty()) << n;
  for (const char* n : {"liste", "unv.xls", "a..b", "kadro (2024)", "SİCİL ÖZETİ LİSTESİ"})
    EXPECT_EQ(check_file_name(QString::fromUtf8(n)), "") << n;
}

TEST_F(SheetFiles, ReplacesAnExistingFileAndOnlyWhenTheNewOneIsComplete) {
  Workbook first;
  first.sheet().set(1, 1, "ilk");
  // An old .xls ending is replaced, not added to, so "unv.xls", "unv" and "unv.xlsx" all aim at
  // the same file in this test.
  SaveResult r1 = first.save("unv.xls", folder());
  ASSERT_TRUE(r1.ok()) << r1.error.toStdString();
  EXPECT_EQ(r1.path, path("unv.xlsx"));

  Workbook broken;
  broken.sheet().set(1, 1, "bozuk");
  // A width that is no measure makes the save fail. The file from the first save must then still
  // hold its old content.
  broken.sheet().column_width("A1", "geniş");
  EXPECT_FALSE(broken.save("unv", folder()).ok());
  EXPECT_EQ(read_first_sheet(path("unv.xlsx")).grid.text(1, 1), "ilk");

  Workbook second;
  second.sheet().set(1, 1, "ikinci");
  SaveResult r2 = second.save("unv.xlsx", folder());
  ASSERT_TRUE(r2.ok()) << r2.error.toStdString();
  EXPECT_EQ(read_first_sheet(path("unv.xlsx")).grid.text(1, 1), "ikinci");
  // The exact list shows two things: the second save replaced the file under its own name, and
  // neither it nor the failed one left a temporary file.
  EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"unv.xlsx"});
}

TEST_F(SheetFiles, MakesTheFolderAndReportsOneItCannotMake) {
  Workbook wb;
  wb.sheet().set(1, 1, 1);
  // Neither perdok nor alt exists yet, so the save has to create both levels.
  SaveResult r = wb.save("liste", path(q("perdok/alt")));
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  EXPECT_TRUE(QFile::exists(path("perdok/alt/liste.xlsx")));

  // A plain file stands where a folder is needed, so alt cannot be created below it.
  write_file(path("dosya"), "x");
  SaveResult bad = wb.save("liste", path("dosya/alt"));
  EXPECT_FALSE(bad.ok());
  EXPECT_TRUE(bad.path.isEmpty());
  // Here a folder already has the name of the target file, so the finished workbook cannot take
  // its place.
  QDir().mkpath(path("klasor/liste.xlsx"));
  EXPECT_FALSE(wb.save("liste", path("klasor")).ok());
}

TEST(SheetSave, OpensNothingWhenHeadlessAndSaysWhereTheFileIs) {
  // Stops at once when a desktop is in use, since open_with_desktop could otherwise start a real
  // program.
  ASSERT_TRUE(sys::headless()) << "the tests run with PERSONEL_HEADLESS";
  // Collects the messages that would have been shown, so the test can compare their texts.
  ui::ScriptedPrompts prompts;
  EXPECT_FALSE(open_with_desktop(QStringLiteral("/tmp/yok.xlsx")));
  EXPECT_EQ(prompts.texts(), QStringList{"Dosya kaydedildi: /tmp/yok.xlsx"});

  // The usual end of an export names the full path of the file it wrote.
  QTemporaryDir dir;
  Workbook wb;
  wb.sheet().set(1, 1, QStringLiteral("x"));
  prompts.clear();
  // The folder is given relative to the current one on purpose: the saved path, and the message
  // built from it, must still be absolute.
  const QString relative = QDir::current().relativeFilePath(dir.path());
  SaveResult r = wb.save(QStringLiteral("liste"), relative);
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  EXPECT_FALSE(open_with_desktop(r.path));
  EXPECT_EQ(prompts.texts(), QStringList{ui::saved_file_text(dir.path() + "/liste.xlsx")});
  EXPECT_TRUE(prompts.last_text().startsWith("Dosya kaydedildi: /")) << "a full path, whatever the folder was given as";
}

// --- the house list export ----------------------------------------------------

ListExport sample_list(int rows) {
  // Titles come first, then the columns with heading, width, alignment and number format, then the
  // rows, which start out empty.
  ListExport list{{q("T.C. VELMORA ÜNİVERSİTESİ"), q("EİMZA LİSTESİ")},
                  {{"SICIL", "6", HAlign::Right, "@"}, {"ADI SOYADI", "25"}, {"DERECE", "4,5", HAlign::Center}},
                  {}};
  // The code is padded to six digits, so 1 becomes 000001, and is a text whose zeros must survive.
  // The third value runs from 0 to 14 and is a number.
  for (int i = 1; i <= rows; ++i) list.rows.push_back({QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), q("Ayşe Çelik %1").arg(i), i % 15});
  // A fixed date, because it is printed in the list and the tests compare it as text.
  list.date = QDate(2024, 3, 15);
  return list;
}

TEST_F(SheetFiles, ListExportWritesTheHouseList) {
  ListExport list = sample_list(3);
  list.rows[1][1] = CellValue();  // an empty value leaves its cell empty
  SaveResult r = list.build().save("eimz", folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();

  ReadResult back = read_first_sheet(r.path);
  ASSERT_TRUE(back.ok()) << back.message.toStdString();
  const Grid& g = back.grid;
  // The date is appended to the last title line. Two title lines and one heading row put the first
  // record in row 4, and three records make six rows.
  const std::vector<std::vector<CellValue>> expected = {
      {q("T.C. VELMORA ÜNİVERSİTESİ"), {}, {}},
      {q("EİMZA LİSTESİ  -  15/03/2024"), {}, {}},
      {"SICIL", "ADI SOYADI", "DERECE"},
      {"000001", q("Ayşe Çelik 1"), 1},
      {"000002", {}, 2},
      {"000003", q("Ayşe Çelik 3"), 3},
  };
  ASSERT_EQ(g.row_count(), 6);
  EXPECT_EQ(g.column_count(), 3);
  for (int row = 1; row <= 6; ++row)
    for (int col = 1; col <= 3; ++col) EXPECT_EQ(g.at(row, col), expected[row - 1][col - 1]) << row << "," << col;

  Package p(r.path);
  // Each title line is merged across the list's three columns.
  EXPECT_EQ(p.merges(), (std::vector<std::string>{"A1:C1", "A2:C2"}));
  EXPECT_DOUBLE_EQ(p.column_width(1), stored_width(6));
  EXPECT_DOUBLE_EQ(p.column_width(3), stored_width(4.5));
  EXPECT_EQ(std::string(p.ws().child("headerFooter").child("oddFooter").child_value()), "&C&P / &N");
  EXPECT_STREQ(p.ws().child("pageSetup").attribute("orientation").value(), "landscape");
  EXPECT_STREQ(p.ws().child("sheetViews").child("sheetView").attribute("showGridLines").value(), "0");
  EXPECT_TRUE(p.ws().child("printOptions").attribute("horizontalCentered").as_bool());
  EXPECT_EQ(std::string(p.core.child("cp:coreProperties").child("dc:title").child_value()), "EİMZA LİSTESİ");

  auto title = p.format("A2");
  EXPECT_TRUE(title.bold);
  EXPECT_EQ(title.size, 8);
  EXPECT_EQ(title.h, "center");
  EXPECT_EQ(title.bottom, "thin");
  auto header = p.format("A3");
  EXPECT_EQ(header.size, 7);
  EXPECT_FALSE(header.bold);
  EXPECT_EQ(header.left, "thin");
  EXPECT_EQ(header.bottom, "thin");
  EXPECT_EQ(header.h, "right");
  // The column's text format starts with the records; its alignment already applies to the
  // heading.
  EXPECT_EQ(header.num, "");
  auto code = p.format("A4"), name = p.format("B5"), degree = p.format("C5"), last = p.format("C6");
  EXPECT_EQ(code.num, "@");
  EXPECT_EQ(code.h, "right");
  EXPECT_EQ(code.font, "Tahoma");
  EXPECT_EQ(code.left, "thin");
  // Records have no line between them; the last row alone closes the frame at the bottom.
  EXPECT_EQ(code.bottom, "");
  EXPECT_EQ(name.left, "");
  // A line between two columns belongs to the right edge of the left one, so C5 has no left edge
  // to look for.
  EXPECT_EQ(name.right, "thin");  // the line between B and C
  EXPECT_EQ(degree.h, "center");
  EXPECT_EQ(degree.right, "thin");
  EXPECT_EQ(last.bottom, "thin");
  EXPECT_EQ(p.format("D4").right, "");
}


TEST_F(SheetFiles, ALargeSheetWithOneRowMergesIsWrittenRowByRowWithTheSameContent) {
  // 40,000 rows of three cells: large enough for the row-by-row mode.
  ListExport list = sample_list(40000);
  SaveResult r = list.build().save("buyuk", folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  Package p(r.path);
  // Row by row, texts go inline rather than through the shared table.
  EXPECT_STREQ(p.cell("B4").attribute("t").value(), "inlineStr");
  EXPECT_EQ(p.merges(), (std::vector<std::string>{"A1:C1", "A2:C2"}));
  EXPECT_TRUE(p.format("A2").bold);
  EXPECT_EQ(p.format("A2").bottom, "thin");
  EXPECT_EQ(p.format("A40003").left, "thin");
  EXPECT_EQ(p.format("C40003").bottom, "thin");
  EXPECT_DOUBLE_EQ(p.column_width(1), stored_width(6));

  ReadResult back = read_first_sheet(r.path);
  ASSERT_TRUE(back.ok()) << back.message.toStdString();
  const Grid& g = back.grid;
  // 40,000 records after two titles and a heading, so the last record is in row 40003.
  ASSERT_EQ(g.row_count(), 40003);
  EXPECT_EQ(g.at(1, 1), CellValue(q("T.C. VELMORA ÜNİVERSİTESİ")));
  EXPECT_EQ(g.at(3, 2), CellValue("ADI SOYADI"));
  EXPECT_EQ(g.at(4, 1), CellValue("000001"));
  EXPECT_EQ(g.at(40003, 2), CellValue(q("Ayşe Çelik 40000")));
  EXPECT_EQ(g.at(40003, 3), CellValue(40000 % 15));
}

TEST_F(SheetFiles, ListExportCanGiveTheDateACellOfItsOwn) {
  ListExport list = sample_list(1);
  // The added line is empty and becomes the last title row. With a date column set, the date goes
  // into that row's cell in column 3 instead of being joined to a title, and the headings move
  // down to row 4.
  list.title_lines << QString();  // a date row under the titles
  list.date_column = 3;
  SaveResult r = list.build().save("tarihli", folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  ReadResult back = read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.grid.text(2, 1), q("EİMZA LİSTESİ")) << "the title keeps its text";
  EXPECT_EQ(back.grid.text(3, 3), "15/03/2024");
  EXPECT_EQ(back.grid.text(4, 1), "SICIL");
  Package p(r.path);
  EXPECT_EQ(p.merges(), (std::vector<std::string>{"A1:C1", "A2:C2"})) << "the date row is no title to merge";
  EXPECT_EQ(p.format("C3").h, "right");
  EXPECT_EQ(p.format("C3").bottom, "thin");
}

TEST_F(SheetFiles, ListExportOfAnEmptyListHasItsHeadings) {
  SaveResult r = sample_list(0).build().save("bos", folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  ReadResult back = read_first_sheet(r.path);
  ASSERT_TRUE(back.ok());
  // Two titles and the headings remain. The heading row then also closes the frame, which the
  // borders checked below show.
  EXPECT_EQ(back.grid.row_count(), 3);
  EXPECT_EQ(back.grid.text(3, 2), "ADI SOYADI");
  Package p(r.path);
  EXPECT_EQ(p.format("B3").bottom, "thin");
  EXPECT_EQ(p.format("A3").left, "thin");
  EXPECT_EQ(p.format("B3").right, "thin");
}

// Writing 20,000 rows of 15 columns is the largest export the screens make.
TEST_F(SheetFiles, ListExportOfALargeListIsQuick) {
  ListExport list{{q("T.C. VELMORA ÜNİVERSİTESİ"), q("PERSONEL LİSTESİ")}, {}, {}};
  for (int c = 0; c < 15; ++c) list.columns.push_back({QStringLiteral("S%1").arg(c), "8", c % 3 ? HAlign::General : HAlign::Right, c == 0 ? "@" : ""});
  list.rows.reserve(20000);
  for (int r = 0; r < 20000; ++r) {
    std::vector<CellValue> row;
    // Even columns hold texts and odd ones numbers, counted from 0. This decides which kind the
    // checks on the last row expect.
    for (int c = 0; c < 15; ++c) row.push_back(c % 2 ? CellValue(r * 15 + c) : CellValue(q("Kayıt %1/%2").arg(r).arg(c)));
    list.rows.push_back(std::move(row));
  }
  QElapsedTimer timer;
  timer.start();
  SaveResult r = list.build().save("buyuk", folder());
  qint64 ms = timer.elapsed();
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  // The time is printed for the reader of the log and is not checked, so a slow machine does not
  // fail the test.
  std::cout << "[ timing ] 20000 x 15 list export: " << ms << " ms\n";
  ReadResult back = read_first_sheet(r.path);
  ASSERT_TRUE(back.ok()) << back.message.toStdString();
  EXPECT_EQ(back.grid.row_count(), 20003);
  EXPECT_EQ(back.grid.text(20003, 1), q("Kayıt 19999/0"));
  // Column 15 is c = 14, an even one: its text is no number, so number() gives 0. Column 14 is c =
  // 13 and holds 19999 * 15 + 13 = 299998.
  EXPECT_EQ(back.grid.number(20003, 15), 0);
  EXPECT_EQ(back.grid.number(20003, 14), 19999 * 15 + 13);
  // One format per distinct set of properties, not one per cell.
  Package p(r.path);
  EXPECT_LT(p.styles.child("styleSheet").child("cellXfs").attribute("count").as_int(), 20);
}

// --- reading ------------------------------------------------------------------

TEST_F(SheetFiles, ReadsAWrittenWorkbook) {
  Workbook wb;
  Worksheet& ws = wb.sheet();
  ws.set(1, 1, 1234);
  ws.set(1, 2, q("Başlama Tarihi  "));
  ws.set(3, 4, q("İğdır"));
  ws.set(2, 1, 45366.5);
  ws.set(2, 3, "=A1");                        // a text, never a formula
  ws.set(2, 4, "a\tb\r\nc_x0041_ & <d>");     // controls and the format's own escapes survive
  // The format reaches F10, but the size read back must stay at 3 rows and 4 columns, the extent
  // of the values.
  ws.bold("A1:F10");  // formats alone are no values
  ASSERT_TRUE(wb.save("okunan", folder()).ok());
  ReadResult r = read_first_sheet(path("okunan.xlsx"));
  ASSERT_TRUE(r.ok()) << r.message.toStdString();
  EXPECT_EQ(r.grid.row_count(), 3);
  EXPECT_EQ(r.grid.column_count(), 4);
  EXPECT_EQ(r.grid.at(1, 1), CellValue(1234));
  EXPECT_EQ(r.grid.at(1, 2), CellValue(q("Başlama Tarihi  ")));
  EXPECT_EQ(r.grid.at(3, 4), CellValue(q("İğdır")));
  EXPECT_EQ(r.grid.at(2, 1), CellValue(45366.5));
  EXPECT_EQ(r.grid.at(2, 3), CellValue("=A1"));
  // _x0041_ is the format's way of writing the letter A. The writer has to escape it, or the
  // reader would return "cA" in place of the text that was set.
  EXPECT_EQ(r.grid.at(2, 4), CellValue("a\tb\r\nc_x0041_ & <d>"));
  EXPECT_TRUE(r.grid.at(2, 2).is_empty());
  // An address far outside the grid gives an empty value, not an error, so callers need no bounds
  // check first.
  EXPECT_TRUE(r.grid.at(99, 99).is_empty());
}

// What other programs write: inline and rich strings, booleans, formula
// results, dates, cells and rows without addresses, a first sheet that is not
// the first part, prefixed element names.
TEST_F(SheetFiles, ReadsTheCellKindsOfOtherPrograms) {
  const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  // The first sheet is the first one listed in workbook.xml, here Veri. It is reached through the
  // relationship rId7, whose target is an absolute path, although sheet1.xml belongs to the other
  // sheet.
  write_zip(path("baska.xlsx"), {
      {"xl/workbook.xml", "<workbook xmlns=\"" + ns + "\" xmlns:r=\"" + rel + "\"><sheets>"
                          "<sheet name=\"Veri\" sheetId=\"2\" r:id=\"rId7\"/><sheet name=\"Diger\" sheetId=\"1\" r:id=\"rId1\"/>"
                          "</sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels",
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
       "<Relationship Id=\"rId7\" Type=\"" + rel + "/worksheet\" Target=\"/xl/worksheets/data.xml\"/>"
       "<Relationship Id=\"rId9\" Type=\"" + rel + "/sharedStrings\" Target=\"strings.xml\"/></Relationships>"},
      {"xl/strings.xml", "<sst xmlns=\"" + ns + "\"><si><t>düz</t></si><si><r><t>zengin </t></r><r><rPr><b/></rPr><t>metin</t></r>"
                         "<rPh><t>x</t></rPh></si><si><t xml:space=\"preserve\"> </t></si><si><t>a_x000D_b</t></si></sst>"},
      {"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + ns + "\"><sheetData><row r=\"1\"><c r=\"A1\"><v>9</v></c></row></sheetData></worksheet>"},
      {"xl/worksheets/data.xml",
       "<x:worksheet xmlns:x=\"" + ns + "\"><x:sheetData>"
       "<x:row r=\"2\"><x:c r=\"A2\" t=\"s\"><x:v>0</x:v></x:c><x:c t=\"s\"><x:v>1</x:v></x:c><x:c r=\"E2\" t=\"inlineStr\"><x:is><x:t>satır içi</x:t></x:is></x:c></x:row>"
       "<x:row><x:c r=\"A3\" t=\"b\"><x:v>1</x:v></x:c><x:c r=\"B3\" t=\"str\"><x:f>A1&amp;\"\"</x:f><x:v>formül</x:v></x:c>"
       "<x:c r=\"C3\" t=\"d\"><x:v>2024-03-15T12:00:00</x:v></x:c><x:c r=\"D3\"><x:v>1.5E3</x:v></x:c><x:c r=\"E3\" t=\"e\"><x:v>#N/A</x:v></x:c>"
       "<x:c r=\"F3\" t=\"s\"><x:v>2</x:v></x:c><x:c r=\"G3\" t=\"s\"><x:v>3</x:v></x:c><x:c r=\"H3\" s=\"4\"/></x:row>"
       "</x:sheetData></x:worksheet>"},
  });
  ReadResult r = read_first_sheet(path("baska.xlsx"));
  ASSERT_TRUE(r.ok()) << r.message.toStdString();
  const Grid& g = r.grid;
  EXPECT_EQ(g.row_count(), 3);
  // sheet1.xml has 9 in A1, so a value here would mean that the wrong part was read.
  EXPECT_TRUE(g.at(1, 1).is_empty());  // the other sheet's value
  EXPECT_EQ(g.at(2, 1), CellValue(q("düz")));
  // The cell has no address and takes the column after A2. Its text is joined from two formatted
  // runs, and the phonetic "x" is left out. The next row has no number either and counts as row 3.
  EXPECT_EQ(g.at(2, 2), CellValue("zengin metin"));
  EXPECT_EQ(g.at(2, 5), CellValue(q("satır içi")));
  EXPECT_EQ(g.at(3, 1), CellValue(1));
  EXPECT_EQ(g.at(3, 2), CellValue(q("formül")));
  // The date becomes a day count: 15 March 2024 is day 45366, and noon adds a half.
  EXPECT_EQ(g.at(3, 3), CellValue(45366.5));
  EXPECT_EQ(g.at(3, 4), CellValue(1500));
  EXPECT_EQ(g.at(3, 5), CellValue("#N/A"));
  EXPECT_EQ(g.at(3, 6), CellValue(" "));
  EXPECT_EQ(g.at(3, 7), CellValue("a\rb"));
  // H3 has a style but no value, so it counts as empty.
  EXPECT_TRUE(g.at(3, 8).is_empty());
}

TEST_F(SheetFiles, ReadsAnXlsFile) {
  // make_xls counts from 0, so {2, 3} must arrive in row 3, column 4.
  write_file(path("sebcet.xls"), make_xls({{0, 0, u"", 1234},
                                           {0, 1, u"Başlama Tarihi"},
                                           {2, 0, u"", 2.5},
                                           {2, 3, u"İğdır"}},
                                          3, 4));
  ReadResult r = read_first_sheet(path("sebcet.xls"));
  ASSERT_TRUE(r.ok()) << r.message.toStdString();
  EXPECT_EQ(r.grid.row_count(), 3);
  EXPECT_EQ(r.grid.at(1, 1), CellValue(1234));
  EXPECT_EQ(r.grid.at(1, 2), CellValue(q("Başlama Tarihi")));
  EXPECT_EQ(r.grid.at(3, 1), CellValue(2.5));
  EXPECT_EQ(r.grid.at(3, 4), CellValue(q("İğdır")));
  EXPECT_TRUE(r.grid.at(2, 1).is_empty());

  // The kind is told by the content: an .xlsx named .xls reads too.
  Workbook wb;
  wb.sheet().set(2, 2, "xlsx");
  ASSERT_TRUE(wb.write_xlsx(path("unv.xls")).isEmpty());
  EXPECT_EQ(read_first_sheet(path("unv.xls")).grid.text(2, 2), "xlsx");
}

TEST_F(SheetFiles, ReportsFilesItCannotRead) {
  // One file for each way of not being a readable workbook: plain text named .xls, a file of no
  // bytes, a zip without workbook parts, workbooks with no values in both formats, and a folder
  // with a workbook's name.
  write_file(path("metin.xls"), "KOD;ADI\n1;Profesör\n");
  write_file(path("bos.xls"), "");
  write_zip(path("belge.xlsx"), {{"word/document.xml", "<document/>"}});
  Workbook formats_only;
  formats_only.sheet().bold("A1:C3");
  ASSERT_TRUE(formats_only.write_xlsx(path("bos.xlsx")).isEmpty());
  write_file(path("bos_sayfa.xls"), make_xls({}, 0, 0));
  QDir().mkpath(path("klasor.xlsx"));

  struct Case { const char* file; ReadError error; };
  const Case cases[] = {
      {"yok.xlsx", ReadError::MissingFile}, {"klasor.xlsx", ReadError::MissingFile}, {"metin.xls", ReadError::NotAWorkbook},
      {"bos.xls", ReadError::NotAWorkbook}, {"belge.xlsx", ReadError::NotAWorkbook}, {"bos.xlsx", ReadError::Empty},
      {"bos_sayfa.xls", ReadError::Empty},
  };
  for (const auto& c : cases) {
    ReadResult r = read_first_sheet(path(c.file));
    EXPECT_EQ(r.error, c.error) << c.file;
    // The message must name the file in the platform's own path style, and no partial grid may
    // come with an error.
    EXPECT_TRUE(r.message.contains(QDir::toNativeSeparators(path(c.file)))) << c.file << ": " << r.message.toStdString();
    EXPECT_EQ(r.grid.row_count(), 0) << c.file;
  }
}

TEST_F(SheetFiles, RefusesSheetsLongerThanTheLimit) {
  Workbook wb;
  // Fifty rows, read with limits of 49 and 50 below: a sheet exactly as long as the limit is
  // accepted.
  for (int r = 1; r <= 50; ++r) wb.sheet().set(r, 1, r);
  ASSERT_TRUE(wb.write_xlsx(path("elli.xlsx")).isEmpty());
  // Without the dimension the rows themselves tell.
  const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  write_zip(path("boyutsuz.xlsx"), {
      {"xl/workbook.xml", "<workbook xmlns=\"" + ns + "\" xmlns:r=\"" + rel + "\"><sheets><sheet name=\"a\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                     "<Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
      {"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + ns + "\"><sheetData><row r=\"1\"><c><v>1</v></c></row><row r=\"2\"><c><v>2</v></c></row>"
                                   "<row r=\"3\"><c><v>3</v></c></row></sheetData></worksheet>"},
  });
  // A used range the sheet declares is believed before any row is read.
  write_zip(path("genis.xlsx"), {
      {"xl/workbook.xml", "<workbook xmlns=\"" + ns + "\" xmlns:r=\"" + rel + "\"><sheets><sheet name=\"a\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                     "<Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
      {"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + ns + "\"><dimension ref=\"A1:B200\"/><sheetData><row r=\"1\"><c><v>1</v></c></row></sheetData></worksheet>"},
  });
  // Three rows in the binary format, so the limit is tested there as well.
  write_file(path("uc.xls"), make_xls({{0, 0, u"", 1}, {1, 0, u"", 2}, {2, 0, u"", 3}}, 3, 1));

  struct Case { const char* file; int limit; ReadError error; };
  const Case cases[] = {
      {"elli.xlsx", 49, ReadError::TooLarge}, {"elli.xlsx", 50, ReadError::None},
      {"boyutsuz.xlsx", 2, ReadError::TooLarge}, {"boyutsuz.xlsx", 3, ReadError::None},
      {"genis.xlsx", 100, ReadError::TooLarge}, {"genis.xlsx", 200, ReadError::None},
      {"uc.xls", 2, ReadError::TooLarge}, {"uc.xls", 3, ReadError::None},
  };
  for (const auto& c : cases) {
    ReadResult r = read_first_sheet(path(c.file), c.limit);
    EXPECT_EQ(r.error, c.error) << c.file << " " << c.limit << ": " << r.message.toStdString();
    if (c.error == ReadError::TooLarge) {
      // The message has to state the limit, so the user knows how many rows are allowed.
      EXPECT_TRUE(r.message.contains(QString::number(c.limit))) << r.message.toStdString();
    }
  }
}

// Workbooks made to hurt the reader: each refused with its reason and nothing of
// it handed on, in bounded memory and time.
TEST_F(SheetFiles, RefusesHostileWorkbooks) {
  testing_support::write_far_column_sheet(path("uzak.xlsx"));
  testing_support::write_zip_bomb(path("bomba.xlsx"));
  testing_support::write_bad_shared_string(path("metin_no.xlsx"));
  testing_support::write_lying_dimension(path("boyut.xlsx"));
  // The XML ends inside an open row, which the reader must report as broken structure together
  // with the place.
  testing_support::write_sheet_xml(path("kirik.xlsx"), "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c>");
  Workbook wb;
  // Eleven cells, to be read with limits of 10 and 11 cells.
  for (int r = 1; r <= 11; ++r) wb.sheet().set(r, 1, r);
  ASSERT_TRUE(wb.write_xlsx(path("on_bir.xlsx")).isEmpty());
  // A correct compound-file signature followed by filler. The start identifies it as an .xls, so
  // it gets past the check of the content before it fails. The filler comes from a formula, so the
  // bytes are the same on each run.
  QByteArray ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  for (int i = 0; i < 4096; ++i) ole += char((i * 7919) & 0xFF);
  write_file(path("bozuk.xls"), ole);

  // The peak is measured over the reading alone: the earlier tests and the files'
  // making are forgotten (Linux resets the high-water mark on "5" to clear_refs).
  auto status_mb = [](const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0.0;
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith(field)) return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0.0;
  };
  {
    // The inner block closes the file, and so writes the "5", before the first measurement is
    // taken.
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
  }
  // The baseline is what the process holds now; the peak taken later is compared with it.
  const double before_mb = status_mb("VmRSS:");
  struct Case {
    const char* file;
    int columns;
    qint64 cells;
    ReadError error;
    const char* says;  // part of the message
  } cases[] = {
      {"bomba.xlsx", max_columns, default_cell_limit, ReadError::TooLarge, "aşırı büyüyor"},
      {"metin_no.xlsx", max_columns, default_cell_limit, ReadError::Unreadable, "B2 hücresi olmayan bir ortak metne (7)"},
      {"boyut.xlsx", 2, default_cell_limit, ReadError::Unreadable, "bildirdiği alan A1:B2, ama A40"},
      // The XML parser's own texts are English: the clerk reads what is wrong in Turkish.
      {"kirik.xlsx", max_columns, default_cell_limit, ReadError::Unreadable, "sheet1.xml: bölümün yapısı bozuk (satır 1"},
      {"on_bir.xlsx", max_columns, 10, ReadError::TooLarge, "en çok 10 hücre"},
      {"on_bir.xlsx", max_columns, 11, ReadError::None, ""},
      {"bozuk.xls", max_columns, default_cell_limit, ReadError::NotAWorkbook, "Excel"},
  };
  for (const auto& c : cases) {
    // The limits differ per case. With columns at 2, boyut.xlsx is judged by its declared area,
    // and the two readings of on_bir.xlsx differ only in the number of cells allowed.
    ReadLimits limits;
    limits.columns = c.columns;
    limits.cells = c.cells;
    ReadResult r = read_first_sheet(path(c.file), limits);
    EXPECT_EQ(r.error, c.error) << c.file << ": " << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(QString::fromUtf8(c.says))) << c.file << ": " << r.message.toStdString();
    // A refused workbook must hand over no cells, even when some had been read before the fault
    // was found.
    if (!r.ok()) EXPECT_EQ(r.grid.cell_count(), 0) << c.file;
  }

  // The far column: kept as the 30,000 cells it is when every column is read; an
  // import of columns A and B gets an empty grid, which it reports as nothing to import.
  ReadResult all = read_first_sheet(path("uzak.xlsx"));
  ASSERT_TRUE(all.ok()) << all.message.toStdString();
  // One value in each of 30,000 rows, in the last column. The count is of cells that exist, not of
  // the rectangle around them, which would be 30,000 times max_columns.
  EXPECT_EQ(all.grid.cell_count(), 30000);
  EXPECT_EQ(all.grid.column_count(), max_columns);
  EXPECT_EQ(all.grid.at(30000, max_columns), CellValue(30000));
  ReadLimits two;
  // Cells beyond column 2 are ignored, not refused: the reading succeeds with nothing in the grid.
  two.columns = 2;
  ReadResult first_two = read_first_sheet(path("uzak.xlsx"), two);
  ASSERT_TRUE(first_two.ok()) << first_two.message.toStdString();
  EXPECT_EQ(first_two.grid.cell_count(), 0);

  const double peak_mb = status_mb("VmHWM:");
  // Without this check a field that could not be read would count as 0, and the comparison below
  // would pass without measuring anything.
  ASSERT_GT(peak_mb, 0);
  std::cout << "[ resident before reading " << before_mb << " MB, peak while reading the hostile workbooks "
            << peak_mb << " MB; far-column file "
            << QFileInfo(path("uzak.xlsx")).size() / 1024 << " KB, bomb " << QFileInfo(path("bomba.xlsx")).size() / 1024
            << " KB ]" << std::endl;
  // Above what the process held already: the allocator keeps what the earlier tests freed.
  EXPECT_LT(peak_mb - before_mb, 200);
}

// A malformed .xls that brings freexl down ends only the reader's child program.
TEST_F(SheetFiles, AnXlsThatCrashesTheReaderIsReported) {
  // The workbook itself is valid, so the failure can only come from the helper program put in
  // place below.
  write_file(path("sebcet.xls"), make_xls({{0, 0, u"", 1234}}, 1, 1));
  const QString crashing = path("cokuyor.sh");
  write_file(crashing, "#!/bin/sh\nkill -SEGV $$\n");
  // The script must be executable, or it would fail to start instead of dying from a signal.
  ASSERT_TRUE(QFile::setPermissions(crashing, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  // The variable belongs to the whole process. It is put back right after the reading and before
  // the checks, so later tests use the real helper whatever happens here.
  const QByteArray previous = qgetenv("PERSONEL_XLS_HELPER");
  qputenv("PERSONEL_XLS_HELPER", QFile::encodeName(crashing));
  ReadResult r = read_first_sheet(path("sebcet.xls"));
  qputenv("PERSONEL_XLS_HELPER", previous);
  EXPECT_EQ(r.error, ReadError::Unreadable);
  EXPECT_TRUE(r.message.contains("dosya bozuk")) << r.message.toStdString();
  EXPECT_EQ(r.grid.cell_count(), 0);
  EXPECT_EQ(read_first_sheet(path("sebcet.xls")).grid.at(1, 1), CellValue(1234)) << "the real reader again";
}

// Damaged .xls files go to the reader's own program, whatever they do to the library
// inside it: each comes back refused with its reason, and the program reads on.
TEST_F(SheetFiles, ADamagedXlsIsRefusedByTheReadersProgramAndTheNextOneReads) {
  const QByteArray intact = make_xls({{0, 0, u"Profesör"}, {1, 0, u"", 7}}, 2, 1);
  // The first text of the shared string table, and the first cell that points into it.
  // The stream starts after the compound file's header, FAT and directory sectors.
  const int stream = 3 * 512;
  // Finds a record by its type, low byte first. The search begins at the stream, so equal bytes in
  // the sectors before it are not matched.
  const int sst = intact.indexOf(QByteArray("\xFC\x00", 2), stream);
  const int label = intact.indexOf(QByteArray("\xFD\x00", 2), stream);
  ASSERT_GT(sst, 0);
  ASSERT_GT(label, 0);
  struct Case {
    const char* file;
    std::function<void(QByteArray&)> damage;
  };
  // Offsets count from the record's type. In the string table, 4 bytes of header and 8 of counts
  // put the first text's length at 12, which becomes 0x7FFF = 32767. In the cell, the header, row,
  // column and format take 10 bytes, and the text's index becomes 0x1F40 = 8000 in a table of one
  // entry. The last case cuts the file 60 bytes into the stream.
  const Case cases[] = {
      // A text far longer than its record: the library's text conversion would read past it.
      {"uzun_metin.xls", [&](QByteArray& b) { b[sst + 12] = char(0xFF), b[sst + 13] = char(0x7F); }},
      {"yok_metin.xls", [&](QByteArray& b) { b[label + 10] = char(0x40), b[label + 11] = char(0x1F); }},
      {"kesik.xls", [&](QByteArray& b) { b.truncate(stream + 60); }},
  };
  for (const Case& c : cases) {
    // Damages a fresh copy, so the cases do not add up and the intact bytes remain for the last
    // reading.
    QByteArray bytes = intact;
    c.damage(bytes);
    write_file(path(c.file), bytes);
    const ReadResult r = read_first_sheet(path(c.file));
    // Either error will do, because the kind of damage decides whether the file is still
    // recognised as a workbook.
    EXPECT_TRUE(r.error == ReadError::Unreadable || r.error == ReadError::NotAWorkbook)
        << c.file << ": " << int(r.error) << " " << r.message.toStdString();
    EXPECT_TRUE(r.message.startsWith("Dosya okunamadı (") || r.message.startsWith("Dosya bir Excel çalışma kitabı değil"))
        << c.file << ": " << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(c.file)) << r.message.toStdString();
    EXPECT_EQ(r.grid.cell_count(), 0) << c.file;
  }
  // Read after the damaged files, to show that they left nothing behind that disturbs the next
  // reading.
  write_file(path("saglam.xls"), intact);
  const ReadResult good = read_first_sheet(path("saglam.xls"));
  ASSERT_TRUE(good.ok()) << good.message.toStdString();
  EXPECT_EQ(good.grid.text(1, 1), "Profesör");
  EXPECT_EQ(good.grid.at(2, 1), CellValue(7));
}

// --- the file opens in an office program ------------------------------------

TEST_F(SheetFiles, AWrittenWorkbookConvertsToPdf) {
  if (!testing_support::office_available()) GTEST_SKIP() << "soffice is not installed; the PDF conversion check is skipped";
  ListExport list = sample_list(40);
  Workbook wb = list.build();
  SaveResult r = wb.save("pdf_icin", folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  QString error;
  const QString pdf_path = testing_support::convert_to_pdf(r.path, folder(), &error);
  ASSERT_FALSE(pdf_path.isEmpty()) << error.toStdString();
  QFile pdf(pdf_path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // The first five bytes of a PDF file, enough to show that the conversion produced one.
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(SheetFiles, AListWiderThanThePaperPrintsAcrossOneA4Page) {
  if (!testing_support::office_available() || !testing_support::have_poppler())
    GTEST_SKIP() << "soffice or poppler-utils is not installed";
  ListExport list = sample_list(3);
  list.orientation = Orientation::Portrait;
  // Eight more columns of width 20 bring the total to 6 + 25 + 4.5 + 160 = 195.5 characters, far
  // more than a portrait A4 page holds at full size.
  for (int i = 0; i < 8; ++i) list.columns.push_back({q("SÜTUN%1").arg(i), "20"});
  // A heading found nowhere else in the list, so finding it on page 1 proves that the last column
  // was printed there.
  list.columns.back().header = q("SONSÜTUN");
  // Gives the three-value rows as many cells as there are columns; the added ones are empty.
  for (auto& row : list.rows) row.resize(list.columns.size());
  SaveResult r = list.build().save("genis_liste", folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  QString error;
  const QString pdf = testing_support::convert_to_pdf(r.path, folder(), &error);
  ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
  EXPECT_EQ(testing_support::pdf_page_count(pdf), 1);
  // A4 is 210 mm wide: 210 / 25.4 * 72 is about 595 points, with 2 allowed for rounding.
  EXPECT_NEAR(testing_support::pdf_page_points(pdf).width(), 595, 2) << "A4, portrait";
  const QString page = testing_support::pdf_page_text(pdf, 1);
  EXPECT_TRUE(page.contains(q("EİMZA LİSTESİ"))) << page.toStdString();
  EXPECT_TRUE(page.contains(q("SONSÜTUN"))) << page.toStdString();
}

// A footer's text is printed as it stands: an "&" in it is no code.
TEST_F(SheetFiles, AFooterKeepsItsAmpersandInPrint) {
  if (!testing_support::office_available() || !testing_support::have_poppler())
    GTEST_SKIP() << "soffice or poppler-utils is not installed";
  Workbook wb;
  wb.sheet().set(1, 1, q("İÇERİK"));
  // section_text makes the text literal, so its "&" is not taken for a code. The centre section is
  // set without it, because there the codes are meant.
  wb.sheet().page().left_footer = section_text(q("Adres & Telefon"));
  wb.sheet().page().center_footer = "&P / &N";
  SaveResult r = wb.save("alt_bilgi", folder());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  QString error;
  const QString pdf = testing_support::convert_to_pdf(r.path, folder(), &error);
  ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
  const QString page = testing_support::pdf_page_text(pdf, 1);
  EXPECT_TRUE(page.contains(q("Adres & Telefon"))) << page.toStdString();
  // Text taken from a PDF may have blanks between the pieces, so they are removed before looking
  // for page 1 of 1.
  EXPECT_TRUE(QString(page).remove(QLatin1Char(' ')).contains(q("1/1"))) << "the codes beside it still work: " << page.toStdString();
}

}  // namespace
