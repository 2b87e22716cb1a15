/*
 * Reads a template's source line by line, where the first word of a line says what it adds, and
 * builds the body and footer as XML trees in memory. ParagraphWriter turns inline marks into runs
 * and form fields, while tables and text boxes are built around the same paragraph helper. Font
 * and size are only collected on the way and go into the styles after the last line. The trees are
 * then serialized into named parts, which write_package() puts into a zip file. The first bad line
 * ends the work, so no half-built document comes out.
 */
#include "platform/letter/template_source.h"

#include "platform/letter/drawing.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>
#include <zip.h>

namespace letter {

namespace {

// pugixml treats a prefix as part of the element's name and checks nothing, so every prefix used
// below has to be declared on its part's root by hand. All but w and r are declared on the
// document only; the footer's root does not know them.
constexpr const char* w_ns = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* r_ns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* wp_ns = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr const char* a_ns = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* wps_ns = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";

// Raw format adds no indentation or line breaks between elements. The declaration is written by
// hand to carry encoding and standalone, so pugixml must not add its own.
QByteArray to_bytes(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n") +
         QByteArray::fromStdString(out.str());
}

QByteArray utf8(const QString& s) { return s.toUtf8(); }

// Builds runs of a paragraph from the inline marks of a source text.
class ParagraphWriter {
 public:
  // The counter belongs to the caller and is shared by the writers of body, cells and footer, so
  // bookmark ids do not repeat within the document. Bold and underline belong to one writer: a
  // mark left open ends with its paragraph.
  ParagraphWriter(pugi::xml_node p, int* bookmark) : p_(p), bookmark_(bookmark) {}

  // Plain characters are gathered until a mark comes, then flushed with the look in force before
  // that mark. "No **{no=5}** of" gives the run "No ", a bold field showing 5 and the run " of".
  // `error` must not be null. On false the paragraph is left partly written, so the caller has to
  // drop the document.
  bool write(const QString& text, QString* error) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar ch = text[i];
      if (ch == QLatin1Char('*') && i + 1 < text.size() && text[i + 1] == QLatin1Char('*')) {
        flush(plain);
        bold_ = !bold_;
        ++i;
      } else if (ch == QLatin1Char('_') && i + 1 < text.size() && text[i + 1] == QLatin1Char('_')) {
        flush(plain);
        underline_ = !underline_;
        ++i;
      } else if (ch == QLatin1Char('\\') && i + 1 < text.size() && text[i + 1] == QLatin1Char('t')) {
        // The source holds a backslash and the letter t, two characters, so `i` moves one further
        // here and the loop passes the other.
        flush(plain);
        run().append_child("w:tab");
        ++i;
      } else if (ch == QLatin1Char('{')) {
        // The field reaches to the nearest closing brace, and the marks inside it are not
        // interpreted.
        const qsizetype close = text.indexOf(QLatin1Char('}'), i);
        if (close < 0) {
          *error = QStringLiteral("kapanmayan alan: ") + text.mid(i);
          return false;
        }
        flush(plain);
        QString inner = text.mid(i + 1, close - i - 1);
        // Without "=" the field shows five en spaces, as Word does for an empty text field. Only
        // the first "=" splits: "{no=1=2}" is the field "no" showing "1=2", and "{no=}" shows
        // nothing.
        QString shown = QString(5, QChar(0x2002));
        if (const qsizetype eq = inner.indexOf(QLatin1Char('=')); eq >= 0) {
          shown = inner.mid(eq + 1);
          inner = inner.left(eq);
        }
        // One letter and up to 19 more characters keep within the 20 that Word allows for a form
        // field's name. Letters outside ASCII are refused.
        static const QRegularExpression valid(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,19}$"));
        if (!valid.match(inner).hasMatch()) {
          *error = QStringLiteral("geçersiz alan adı: ") + inner;
          return false;
        }
        field(inner, shown);
        // Stops on the closing brace; the loop's own step then goes past it.
        i = close;
      } else {
        plain += ch;
      }
    }
    flush(plain);
    return true;
  }

 private:
  // Each call appends a new run at the paragraph's end, so the order of calls is the order in the
  // text. The properties have to be the run's first child, which is why they are added before the
  // caller puts content in.
  pugi::xml_node run() {
    pugi::xml_node r = p_.append_child("w:r");
    if (bold_ || underline_) {
      pugi::xml_node pr = r.append_child("w:rPr");
      if (bold_) pr.append_child("w:b");
      if (underline_) pr.append_child("w:u").append_attribute("w:val") = "single";
    }
    return r;
  }
  // Does nothing for empty text, so neighbouring marks leave no empty runs. Without xml:space the
  // blanks at the ends of a run would be lost, and words on both sides of a mark would run
  // together.
  void flush(QString& plain) {
    if (plain.isEmpty()) return;
    pugi::xml_node t = run().append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    t.text() = utf8(plain).constData();
    plain.clear();
  }
  // A legacy field is a chain of runs in fixed order: begin with the field's data, the
  // instruction, separate, the shown result, end. Leaving one out or moving it breaks the field.
  // The name stands both in the field's data and in the bookmark around the chain, and the
  // bookmark's start and end are paired by the same id. Each run takes the current bold and
  // underline, so a filled result can keep them.
  void field(const QString& name, const QString& shown) {
    const QByteArray n = utf8(name);
    const int id = (*bookmark_)++;
    pugi::xml_node bs = p_.append_child("w:bookmarkStart");
    bs.append_attribute("w:id") = id;
    bs.append_attribute("w:name") = n.constData();
    pugi::xml_node fc = run().append_child("w:fldChar");
    fc.append_attribute("w:fldCharType") = "begin";
    pugi::xml_node ff = fc.append_child("w:ffData");
    ff.append_child("w:name").append_attribute("w:val") = n.constData();
    ff.append_child("w:enabled");
    ff.append_child("w:calcOnExit").append_attribute("w:val") = "0";
    ff.append_child("w:textInput");
    pugi::xml_node it = run().append_child("w:instrText");
    it.append_attribute("xml:space") = "preserve";
    it.text() = " FORMTEXT ";
    run().append_child("w:fldChar").append_attribute("w:fldCharType") = "separate";
    pugi::xml_node t = run().append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    t.text() = utf8(shown).constData();
    run().append_child("w:fldChar").append_attribute("w:fldCharType") = "end";
    p_.append_child("w:bookmarkEnd").append_attribute("w:id") = id;
  }

  pugi::xml_node p_;
  int* bookmark_;
  bool bold_ = false;
  bool underline_ = false;
};

// Spacing is set to 0 in every paragraph, so the height of the text depends on its lines alone.
// The properties come first in the paragraph, before any run. A null `jc` writes no alignment and
// leaves the default.
pugi::xml_node paragraph(pugi::xml_node parent, const char* jc) {
  pugi::xml_node p = parent.append_child("w:p");
  pugi::xml_node ppr = p.append_child("w:pPr");
  pugi::xml_node sp = ppr.append_child("w:spacing");
  sp.append_attribute("w:before") = "0";
  sp.append_attribute("w:after") = "0";
  if (jc) ppr.append_child("w:jc").append_attribute("w:val") = jc;
  return p;
}

// Border sizes are in eighths of a point, so 4 draws a line of half a point. The insideH and
// insideV entries draw the lines between cells; the other four draw only the table's outer frame.
void border_set(pugi::xml_node borders) {
  for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
    pugi::xml_node b = borders.append_child(side);
    b.append_attribute("w:val") = "single";
    b.append_attribute("w:sz") = "4";
    b.append_attribute("w:space") = "0";
    b.append_attribute("w:color") = "000000";
  }
}

pugi::xml_node root(pugi::xml_document& doc, const char* name) {
  pugi::xml_node n = doc.append_child(name);
  n.append_attribute("xmlns:w") = w_ns;
  n.append_attribute("xmlns:r") = r_ns;
  return n;
}

QByteArray fixed_part(const char* text) { return QByteArray(text); }

// A text box floating over the first page at a place from the page's corner, with
// a frame line and one empty paragraph: the letter that fills it sets its text,
// place and look.
void text_box(pugi::xml_node body, const QString& name, const std::array<double, 4>& at, int id) {
  // The children of an anchor have an order fixed by the format: simplePos, the positions, extent,
  // effectExtent, wrapping, docPr, frame properties, graphic. Word may refuse the document if they
  // are rearranged.
  pugi::xml_node anchor = paragraph(body, nullptr).append_child("w:r").append_child("w:drawing").append_child("wp:anchor");
  for (auto [k, v] : {std::pair{"distT", "0"}, {"distB", "0"}, {"distL", "0"}, {"distR", "0"}, {"simplePos", "0"},
                      {"relativeHeight", "1"}, {"behindDoc", "0"}, {"locked", "0"}, {"layoutInCell", "1"},
                      {"allowOverlap", "1"}})
    anchor.append_attribute(k) = v;
  pugi::xml_node simple = anchor.append_child("wp:simplePos");
  simple.append_attribute("x") = 0;
  simple.append_attribute("y") = 0;
  // Offsets and sizes in drawings are in English Metric Units, 12700 to a point. With relativeFrom
  // set to "page" they count from the paper's edge and not from the margin.
  for (auto [tag, value] : {std::pair{"wp:positionH", at[0]}, std::pair{"wp:positionV", at[1]}}) {
    pugi::xml_node pos = anchor.append_child(tag);
    pos.append_attribute("relativeFrom") = "page";
    pos.append_child("wp:posOffset").text() = emu(value);
  }
  pugi::xml_node extent = anchor.append_child("wp:extent");
  extent.append_attribute("cx") = emu(at[2]);
  extent.append_attribute("cy") = emu(at[3]);
  pugi::xml_node effect = anchor.append_child("wp:effectExtent");
  for (const char* k : {"l", "t", "r", "b"}) effect.append_attribute(k) = 0;
  anchor.append_child("wp:wrapNone");
  pugi::xml_node pr = anchor.append_child("wp:docPr");
  pr.append_attribute("id") = id;
  pr.append_attribute("name") = utf8(name).constData();
  anchor.append_child("wp:cNvGraphicFramePr");
  pugi::xml_node data = anchor.append_child("a:graphic").append_child("a:graphicData");
  data.append_attribute("uri") = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";
  pugi::xml_node shape = data.append_child("wps:wsp");
  shape.append_child("wps:cNvSpPr").append_attribute("txBox") = "1";
  pugi::xml_node sp = shape.append_child("wps:spPr");
  // The shape repeats the size given in the anchor's extent; change both together.
  rectangle_geometry(sp, emu(at[2]), emu(at[3]));
  sp.append_child("a:solidFill").append_child("a:srgbClr").append_attribute("val") = "FFFFFF";
  pugi::xml_node ln = sp.append_child("a:ln");
  // 9525 units are three quarters of a point.
  ln.append_attribute("w") = 9525;
  ln.append_child("a:solidFill").append_child("a:srgbClr").append_attribute("val") = "000000";
  // The content of a text box needs at least one paragraph, even when there is no text yet.
  paragraph(shape.append_child("wps:txbx").append_child("w:txbxContent"), nullptr);
  pugi::xml_node body_pr = shape.append_child("wps:bodyPr");
  body_pr.append_attribute("rot") = 0;
  body_pr.append_attribute("vert") = "horz";
  body_pr.append_attribute("wrap") = "square";
}

}  // namespace

// Returns six parts, or none with `error` giving the source line, counted from 1, and the reason;
// `error` may be null. Font and size hold for the whole document wherever they stand, and the last
// value wins.
std::vector<PackedPart> pack_template_source(const QString& source, QString* error) {
  pugi::xml_document doc;
  pugi::xml_node document = root(doc, "w:document");
  for (auto [prefix, ns] : {std::pair{"xmlns:wp", wp_ns}, std::pair{"xmlns:a", a_ns}, std::pair{"xmlns:wps", wps_ns}})
    document.append_attribute(prefix) = ns;
  pugi::xml_node body = document.append_child("w:body");
  pugi::xml_document footer_doc;
  pugi::xml_node ftr = root(footer_doc, "w:ftr");
  bool footer = false;
  QString font = QStringLiteral("Times New Roman");
  int size = 12;
  bool compact = false;  // blank lines half a line high, for a letter of three parts on one page
  int bookmark = 0;
  // The table still open for more rows; a null node means that the next row starts a new one.
  // `table_word` and `widths` describe this table and have meaning only while it is open.
  pugi::xml_node table;
  QString table_word;
  std::vector<int> widths;

  const QStringList lines = source.split(QLatin1Char('\n'));
  for (int n = 0; n < lines.size(); ++n) {
    QString line = lines[n];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    auto fail = [&](const QString& why) {
      if (error) *error = QStringLiteral("satır %1: %2").arg(n + 1).arg(why);
      return std::vector<PackedPart>{};
    };
    // Skipped before the check that closes a table, so a comment line between two rows does not
    // split their table.
    if (line.startsWith(QLatin1Char('#'))) continue;
    // Only the first blank separates the word from the rest; further blanks stay in the text. A
    // line that begins with a blank has an empty word and, unless it is blank throughout, is
    // refused as not understood.
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    const QString word = blank < 0 ? line : line.left(blank);
    const QString rest = blank < 0 ? QString() : line.mid(blank + 1);
    // Any other word, and a blank line too, closes the open table. A change from "row" to "cols"
    // does so as well, since one is ruled and the other is not.
    if (word != table_word) table = pugi::xml_node();
    QString why;
    if (line.trimmed().isEmpty()) {
      pugi::xml_node p = paragraph(body, nullptr);
      // An empty paragraph is as high as its mark's letters.
      if (compact) p.child("w:pPr").append_child("w:rPr").append_child("w:sz").append_attribute("w:val") = size;
    } else if (word == QLatin1String("compact")) {
      // Run sizes are in half points, so blank lines write `size` undoubled to get half the
      // height: 12 gives 6 points. This takes the size known at that line, so "size" and "compact"
      // belong above the blank lines they are to affect.
      compact = true;
    } else if (word == QLatin1String("font")) {
      font = rest.trimmed();
    } else if (word == QLatin1String("size")) {
      bool ok = false;
      size = rest.trimmed().toInt(&ok);
      // Both limits are allowed. A word that is no number fails through `ok`, and the whole source
      // with it.
      if (!ok || size < 4 || size > 72) return fail(QStringLiteral("yazı boyu: ") + rest);
    } else if (word == QLatin1String("page")) {
      paragraph(body, nullptr).append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
    } else if (word == QLatin1String("footer")) {
      // Each such line adds a paragraph to the one footer, wherever it stands in the source. The
      // flag keeps the empty stand-by paragraph from being added at the end.
      footer = true;
      ParagraphWriter w(paragraph(ftr, nullptr), &bookmark);
      if (!w.write(rest, &why)) return fail(why);
    } else if (word == QLatin1String("p") || word == QLatin1String("c") || word == QLatin1String("r") ||
               word == QLatin1String("j")) {
      const char* jc = word == QLatin1String("c")   ? "center"
                       : word == QLatin1String("r") ? "right"
                       : word == QLatin1String("j") ? "both"
                                                    : nullptr;
      ParagraphWriter w(paragraph(body, jc), &bookmark);
      if (!w.write(rest, &why)) return fail(why);
    } else if (word == QLatin1String("textbox")) {
      const QStringList parts = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      // Box names may have 40 characters, twice as many as field names, since they are not form
      // fields.
      static const QRegularExpression valid(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,39}$"));
      if (parts.size() != 5 || !valid.match(parts[0]).hasMatch()) return fail(QStringLiteral("metin kutusu: ") + rest);
      std::array<double, 4> at{};
      for (int i = 0; i < 4; ++i) {
        bool ok = false;
        at[std::size_t(i)] = parts[i + 1].toDouble(&ok);
        if (!ok || at[std::size_t(i)] < 0 || at[std::size_t(i)] > 2000) return fail(QStringLiteral("metin kutusu: ") + rest);
      }
      // A line makes at most one box, so its index gives each box an id of its own: the box on the
      // tenth line gets 109.
      text_box(body, parts[0], at, 100 + n);
    } else if (word == QLatin1String("row") || word == QLatin1String("cols")) {
      // "row" lines make a ruled table, "cols" lines columns without rules.
      QStringList cells = rest.split(QLatin1Char('|'));
      // The widths stand before the first bar and the cells after it: "row 3000 6000|Name|{name}"
      // gives the widths 3000 and 6000 and the cells "Name" and "{name}". Every bar separates, so
      // a cell's text cannot contain one.
      const QStringList ws = cells.takeFirst().split(QLatin1Char(' '), Qt::SkipEmptyParts);
      std::vector<int> row_widths;
      for (const QString& s : ws) {
        bool ok = false;
        row_widths.push_back(s.toInt(&ok));
        if (!ok || row_widths.back() <= 0) return fail(QStringLiteral("sütun genişliği: ") + s);
      }
      // Checked before anything is added to the body; the loop over the cells below relies on
      // equal counts to index them.
      if (row_widths.size() != std::size_t(cells.size())) return fail(QStringLiteral("sütun sayısı tutmuyor"));
      // The first row opens the table and its widths become the grid. Later rows have to repeat
      // the same widths exactly.
      if (!table) {
        table = body.append_child("w:tbl");
        pugi::xml_node pr = table.append_child("w:tblPr");
        pugi::xml_node tw = pr.append_child("w:tblW");
        tw.append_attribute("w:w") = "0";
        tw.append_attribute("w:type") = "auto";
        if (word == QLatin1String("row")) border_set(pr.append_child("w:tblBorders"));
        table_word = word;
        pugi::xml_node grid = table.append_child("w:tblGrid");
        for (int wd : row_widths) grid.append_child("w:gridCol").append_attribute("w:w") = wd;
        widths = row_widths;
      } else if (row_widths != widths) {
        return fail(QStringLiteral("tablonun sütunları değişti"));
      }
      pugi::xml_node tr = table.append_child("w:tr");
      for (std::size_t i = 0; i < row_widths.size(); ++i) {
        pugi::xml_node tc = tr.append_child("w:tc");
        // "dxa" means twentieths of a point, the unit of the grid's columns, so 3000 is 150
        // points.
        pugi::xml_node tcw = tc.append_child("w:tcPr").append_child("w:tcW");
        tcw.append_attribute("w:w") = row_widths[i];
        tcw.append_attribute("w:type") = "dxa";
        // Each cell has its own writer, so bold does not run on into the next cell. A cell must
        // hold a paragraph, and an empty text still leaves one.
        ParagraphWriter w(paragraph(tc, nullptr), &bookmark);
        if (!w.write(cells[int(i)].trimmed(), &why)) return fail(why);
      }
    } else {
      return fail(QStringLiteral("anlaşılmadı: ") + line);
    }
  }
  // Word wants a paragraph after a table that ends the body.
  paragraph(body, nullptr);
  // The section below always refers to the footer part, and a footer needs a paragraph, so one
  // without text is added when the source names none.
  if (!footer) paragraph(ftr, nullptr);

  // The section's properties have to be the last child of the body, so nothing may be appended to
  // the body after this.
  pugi::xml_node sect = body.append_child("w:sectPr");
  pugi::xml_node fref = sect.append_child("w:footerReference");
  fref.append_attribute("w:type") = "default";
  // Has to equal the footer's Id in the document's relationships below, or the footer is not
  // found.
  fref.append_attribute("r:id") = "rIdFooter1";
  // A standing A4 page in twentieths of a point. With the side margins of 1418 and 1134 below,
  // 9354 remain for the text.
  pugi::xml_node pg = sect.append_child("w:pgSz");
  pg.append_attribute("w:w") = "11906";
  pg.append_attribute("w:h") = "16838";
  pugi::xml_node mar = sect.append_child("w:pgMar");
  for (auto [k, v] : {std::pair{"w:top", "1134"}, {"w:right", "1134"}, {"w:bottom", "1134"}, {"w:left", "1418"},
                      {"w:header", "709"}, {"w:footer", "567"}, {"w:gutter", "0"}})
    mar.append_attribute(k) = v;

  pugi::xml_document styles;
  pugi::xml_node rpr =
      root(styles, "w:styles").append_child("w:docDefaults").append_child("w:rPrDefault").append_child("w:rPr");
  pugi::xml_node fonts = rpr.append_child("w:rFonts");
  const QByteArray f = utf8(font);
  // Word chooses among these four by the kind of character, so all get the same font and letters
  // outside ASCII do not fall back to another.
  for (const char* a : {"w:ascii", "w:hAnsi", "w:cs", "w:eastAsia"}) fonts.append_attribute(a) = f.constData();
  // Sizes are in half points: 12 is written as 24. szCs is the same size for complex scripts.
  rpr.append_child("w:sz").append_attribute("w:val") = size * 2;
  rpr.append_child("w:szCs").append_attribute("w:val") = size * 2;
  rpr.append_child("w:lang").append_attribute("w:val") = "tr-TR";

  std::vector<PackedPart> parts;
  // Every part needs a content type: the relationship files and plain XML by extension, the three
  // Word parts by their full names. A new part has to be entered here, in a relationships file and
  // in the list of parts.
  parts.push_back({QStringLiteral("[Content_Types].xml"),
                   fixed_part("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                              "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                              "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                              "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                              "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
                              "<Override PartName=\"/word/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
                              "<Override PartName=\"/word/footer1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
                              "</Types>")});
  parts.push_back({QStringLiteral("_rels/.rels"),
                   fixed_part("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                              "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
                              "</Relationships>")});
  // Targets are relative to the word folder. Styles are found by the relationship's type alone,
  // while the footer's Id is referred to from the section.
  parts.push_back({QStringLiteral("word/_rels/document.xml.rels"),
                   fixed_part("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                              "<Relationship Id=\"rIdStyles\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
                              "<Relationship Id=\"rIdFooter1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" Target=\"footer1.xml\"/>"
                              "</Relationships>")});
  parts.push_back({QStringLiteral("word/document.xml"), to_bytes(doc)});
  parts.push_back({QStringLiteral("word/styles.xml"), to_bytes(styles)});
  parts.push_back({QStringLiteral("word/footer1.xml"), to_bytes(footer_doc)});
  return parts;
}

bool write_package(const QString& path, const std::vector<PackedPart>& parts, QString* error) {
  int zerr = 0;
  // An existing file's contents are ignored and replaced. libzip writes the package only in
  // zip_close(), so giving up before that leaves nothing half-written at `path`.
  zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &zerr);
  if (!z) {
    if (error) *error = QStringLiteral("Dosya oluşturulamadı: ") + path;
    return false;
  }
  for (const PackedPart& part : parts) {
    // The last argument, 0, tells libzip not to free the buffer; it keeps a pointer to the part's
    // bytes and makes no copy.
    zip_source_t* src = zip_source_buffer(z, part.data.constData(), zip_uint64_t(part.data.size()), 0);
    const zip_int64_t idx = src ? zip_file_add(z, part.name.toUtf8().constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
    if (idx < 0) {
      // A successful zip_file_add() takes over the source; after a failed one it is still ours to
      // free. The discard then drops the entries added so far.
      if (src) zip_source_free(src);
      zip_discard(z);
      if (error) *error = QStringLiteral("Dosya yazılamadı: ") + path;
      return false;
    }
    // A fixed time, so the same parts always give the same bytes.
    zip_file_set_mtime(z, zip_uint64_t(idx), 315532800, 0);
  }
  // The buffers must live until the package is closed: they do (parts outlives the call).
  if (zip_close(z) != 0) {
    if (error) *error = QStringLiteral("Dosya yazılamadı: ") + path;
    // A failed close leaves the archive open, so it has to be discarded to release it. The message
    // is made first and does not depend on it.
    zip_discard(z);
    return false;
  }
  return true;
}

}  // namespace letter
