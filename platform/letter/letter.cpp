/*
 * Fills Word templates with the values of a letter and reads filled letters back. A .docx is a zip
 * of XML parts: read_package loads it whole, the parts are changed in memory, and write_over puts
 * a result on disk in one step. fill_template is the main path; it sets fields, text boxes,
 * footer, picture, table and title, and returns a reason instead of writing when the template
 * lacks a field or box the fill names. The filled_ functions go the other way. Declared forms are
 * compared with their templates by check_form, whose results check_report puts into text.
 */
#include "platform/letter/letter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>
#include <zip.h>

#include "platform/letter/drawing.h"
#include "platform/letter/template_source.h"
#include "platform/sys/owner_only.h"
#include "platform/sys/settings.h"
#include "platform/text/text_utils.h"
#include "platform/sys/templates.h"
#include "platform/ui/output.h"

namespace letter {


namespace {

// The limit, 32 MiB, holds for each part read and for a picture added. A larger picture would
// produce a letter that read_package itself refuses to open.
constexpr qint64 part_cap = 32ll * 1024 * 1024;
// By default pugixml drops text made only of blanks. A run holding a single space between two
// words would then vanish when the part is saved again.
constexpr unsigned parse_flags = pugi::parse_default | pugi::parse_ws_pcdata;

QString shown_path(const QString& p) { return QDir::toNativeSeparators(p); }

// The whole package in memory, in its own order: templates are small.
struct Package {
  std::vector<PackedPart> parts;
  QString error;

  // The search ignores case. The result points into the vector, so adding a part can invalidate
  // it; look the part up again after a push_back.
  PackedPart* part(const QString& name) {
    for (PackedPart& p : parts)
      if (p.name.compare(name, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
  }
};

// On failure error is set and parts may hold the entries read so far, so a caller must look at
// error before it uses any part.
Package read_package(const QString& path) {
  Package pkg;
  const QString shown = QFileInfo(path).completeBaseName();
  if (!QFileInfo(path).isFile()) {
    pkg.error = QStringLiteral("Şablon bulunamadı: %1 (%2)").arg(shown, shown_path(path));
    return pkg;
  }
  int zerr = 0;
  zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &zerr);
  if (!z) {
    pkg.error = QStringLiteral("Şablon okunamadı: %1 (%2)").arg(shown, shown_path(path));
    return pkg;
  }
  const zip_int64_t n = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    // The size has to be known and within the limit before the read, because it decides how large
    // a buffer is allocated.
    if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > zip_uint64_t(part_cap)) {
      pkg.error = QStringLiteral("Şablon okunamadı: %1 (%2)").arg(shown, shown_path(path));
      break;
    }
    zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
    QByteArray data(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t got = f ? zip_fread(f, data.data(), st.size) : -1;
    if (f) zip_fclose(f);
    // A short read counts as a failure, as does an entry that could not be opened, which leaves
    // got at -1. The rest of the buffer would be uninitialised bytes.
    if (got != zip_int64_t(st.size)) {
      pkg.error = QStringLiteral("Şablon okunamadı: %1 (%2)").arg(shown, shown_path(path));
      break;
    }
    pkg.parts.push_back({QString::fromUtf8(st.name), std::move(data)});
  }
  // Closes the archive without writing to it. It runs after the breaks above as well, so the
  // handle is released on the error paths too.
  zip_discard(z);
  // Once error is empty the main part is known to exist. Callers rely on this when they use the
  // result of part("word/document.xml") without a null test.
  if (pkg.error.isEmpty() && !pkg.part(QStringLiteral("word/document.xml")))
    pkg.error = QStringLiteral("Şablon bir Word belgesi değil: %1 (%2)").arg(shown, shown_path(path));
  return pkg;
}

bool load_xml(pugi::xml_document& doc, const QByteArray& data) {
  return bool(doc.load_buffer(data.constData(), std::size_t(data.size()), parse_flags));
}

// The raw format adds no indentation, which matters because blanks between elements would be kept
// as text on the next load. The XML declaration was dropped by the parser, and save writes a new
// one.
QByteArray save_xml(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw);
  return QByteArray::fromStdString(out.str());
}

// pugixml does not resolve namespaces, so the prefix is compared as written. A document that binds
// the same namespace to a prefix other than w: is not recognised.
bool named(const pugi::xml_node& n, const char* qname) { return std::strcmp(n.name(), qname) == 0; }

const QString core_part = QStringLiteral("docProps/core.xml");

// Sets dc:title in the core properties, adding the part (with its content type and
// relationship) to a package that has none.
bool set_title(Package& pkg, const QString& title) {
  pugi::xml_document core;
  PackedPart* part = pkg.part(core_part);
  if (!part) {
    pugi::xml_document types, rels;
    PackedPart* types_part = pkg.part(QStringLiteral("[Content_Types].xml"));
    PackedPart* rels_part = pkg.part(QStringLiteral("_rels/.rels"));
    // Both parts are loaded before either is changed, so a false return here leaves the package as
    // it was.
    if (!types_part || !rels_part || !load_xml(types, types_part->data) || !load_xml(rels, rels_part->data)) return false;
    // A part needs both entries: the override tells its content type, and the relationship is how
    // a reader finds it from the root of the package.
    pugi::xml_node o = types.child("Types").append_child("Override");
    o.append_attribute("PartName") = "/docProps/core.xml";
    o.append_attribute("ContentType") = "application/vnd.openxmlformats-package.core-properties+xml";
    pugi::xml_node r = rels.child("Relationships").append_child("Relationship");
    r.append_attribute("Id") = "rIdCore";
    r.append_attribute("Type") = "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
    r.append_attribute("Target") = "docProps/core.xml";
    types_part->data = save_xml(types);
    rels_part->data = save_xml(rels);
    pugi::xml_node root = core.append_child("cp:coreProperties");
    root.append_attribute("xmlns:cp") = "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
    root.append_attribute("xmlns:dc") = "http://purl.org/dc/elements/1.1/";
    // Added only after the types and relationships are stored, since growing the vector may move
    // the parts those two pointers refer to.
    pkg.parts.push_back({core_part, {}});
    part = &pkg.parts.back();
  } else if (!load_xml(core, part->data)) {
    return false;
  }
  pugi::xml_node root = core.first_child();
  // A core part may exist without ever having used dc:, and a dc:title without the declaration
  // would not be well-formed for a namespace-aware reader.
  if (!root.attribute("xmlns:dc")) root.append_attribute("xmlns:dc") = "http://purl.org/dc/elements/1.1/";
  pugi::xml_node t = root.child("dc:title");
  if (!t) t = root.append_child("dc:title");
  t.text().set(title.toUtf8().constData());
  part->data = save_xml(core);
  return true;
}

// A form field as the runs of its parts: begin, the instruction, separate, the result, end.
struct FieldSpan {
  QString name;
  pugi::xml_node begin_run, separate_run, end_run;
  std::vector<pugi::xml_node> result_runs;
};

// Gives the runs in document order, looking inside paragraphs, tables and other containers. It
// does not look inside a run, so the text of a box, which sits in a run's drawing, is not mixed
// with the body's fields.
void collect_runs(pugi::xml_node n, std::vector<pugi::xml_node>& runs) {
  for (pugi::xml_node c : n.children()) {
    if (named(c, "w:r")) runs.push_back(c);
    else if (c.type() == pugi::node_element) collect_runs(c, runs);
  }
}

// Walks the runs with a nesting depth, because a field is not one element but a stretch between
// marker runs. Only the outermost field gets a span. With field B inside the result of field A,
// the runs of B, markers included, become result runs of A and go when A is set.
std::vector<FieldSpan> find_fields(pugi::xml_node root) {
  std::vector<pugi::xml_node> runs;
  collect_runs(root, runs);
  std::vector<FieldSpan> out;
  FieldSpan current;
  int depth = 0;
  bool in_result = false;
  for (pugi::xml_node r : runs) {
    pugi::xml_node fc = r.child("w:fldChar");
    if (!fc) {
      if (depth >= 1 && in_result) current.result_runs.push_back(r);
      continue;
    }
    const char* type = fc.attribute("w:fldCharType").value();
    if (std::strcmp(type, "begin") == 0) {
      if (++depth == 1) {
        current = FieldSpan();
        current.begin_run = r;
        // Only form fields carry w:ffData. For others, such as a page number, the name stays empty
        // and the field is left out at its end.
        current.name = QString::fromUtf8(fc.child("w:ffData").child("w:name").attribute("w:val").value());
        in_result = false;
      } else if (in_result) {
        current.result_runs.push_back(r);
      }
    } else if (std::strcmp(type, "separate") == 0) {
      if (depth == 1) {
        current.separate_run = r;
        in_result = true;
      } else if (in_result) {
        current.result_runs.push_back(r);
      }
    } else if (std::strcmp(type, "end") == 0) {
      if (depth == 1) {
        current.end_run = r;
        // Without a separate marker there is no place for a result, so such a field is not offered
        // for filling either.
        if (!current.name.isEmpty() && current.separate_run) out.push_back(current);
        in_result = false;
      } else if (in_result) {
        current.result_runs.push_back(r);
      }
      // A stray end must not take the depth below 0. From -1 the next begin would only reach 0,
      // and that field would be missed.
      if (depth > 0) --depth;
    }
  }
  return out;
}

// A table row counts as filled when any of its fields is set by the fill; rows without fields stay.
void drop_unfilled_rows(const std::vector<FieldSpan>& spans, const Fill& fill) {
  // The rows are judged first and removed afterwards, as a later field in the same row may still
  // mark it as filled.
  std::vector<std::pair<pugi::xml_node, bool>> rows;  // row, filled
  for (const FieldSpan& s : spans) {
    // Climbs to the nearest row. A field outside any table ends at a null node and has no say in
    // what is dropped.
    pugi::xml_node tr = s.begin_run;
    while (tr && !named(tr, "w:tr")) tr = tr.parent();
    if (!tr) continue;
    // What counts is that the fill names the field, not what it holds: a field set to an empty
    // text keeps its row.
    const bool set = std::any_of(fill.fields.begin(), fill.fields.end(), [&](const auto& f) { return f.first == s.name; });
    auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == tr; });
    if (it == rows.end()) rows.emplace_back(tr, set);
    else it->second = it->second || set;
  }
  for (const auto& [tr, filled] : rows)
    if (!filled) tr.parent().remove_child(tr);
}

// Every value a letter shows is written here, so nothing XML cannot hold reaches a part.
void put_text(pugi::xml_node run, const QString& value) {
  // A line break or tab inside w:t would not be shown as such, so they become elements. The value
  // "a\tb\nc" is written as text a, w:tab, text b, w:br, text c.
  const QStringList lines = text::xml_text(value).split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    if (i > 0) run.append_child("w:br");
    const QStringList pieces = lines[i].split(QLatin1Char('\t'));
    for (int k = 0; k < pieces.size(); ++k) {
      if (k > 0) run.append_child("w:tab");
      // An empty piece needs no element, since the tab or break beside it is already written. An
      // empty value therefore leaves the run without text.
      if (pieces[k].isEmpty()) continue;
      pugi::xml_node t = run.append_child("w:t");
      // Without this attribute Word strips blanks at either end of the text.
      t.append_attribute("xml:space") = "preserve";
      t.text() = pieces[k].toUtf8().constData();
    }
  }
}

// The new run goes directly behind the separate marker, so find_fields sees it as the field's
// result when the letter is read back. Afterwards result_runs holds only this run, which is the
// one the underline step in fill_template works on.
void set_result(FieldSpan& f, const QString& value) {
  pugi::xml_node props = (f.result_runs.empty() ? f.begin_run : f.result_runs.front()).child("w:rPr");
  for (pugi::xml_node r : f.result_runs) r.parent().remove_child(r);
  f.result_runs.clear();
  pugi::xml_node run = f.separate_run.parent().insert_child_after("w:r", f.separate_run);
  if (props) run.append_copy(props);
  put_text(run, value);
  f.result_runs.push_back(run);
}

// Reads back what put_text wrote, turning tabs and breaks into characters again. Other children,
// such as the run's properties or a field's instruction, add nothing.
QString run_text(pugi::xml_node r) {
  QString s;
  for (pugi::xml_node c : r.children()) {
    if (named(c, "w:t")) s += QString::fromUtf8(c.text().get());
    else if (named(c, "w:tab")) s += QLatin1Char('\t');
    else if (named(c, "w:br")) s += QLatin1Char('\n');
  }
  return s;
}

QString rels_target(Package& pkg, const QString& id) {
  PackedPart* rels = pkg.part(QStringLiteral("word/_rels/document.xml.rels"));
  if (!rels) return {};
  pugi::xml_document doc;
  if (!load_xml(doc, rels->data)) return {};
  for (pugi::xml_node r : doc.first_child().children()) {
    if (QString::fromUtf8(r.attribute("Id").value()) != id) continue;
    QString target = QString::fromUtf8(r.attribute("Target").value());
    // A target is relative to the word folder unless it starts with a slash: "footer1.xml" and
    // "/word/footer1.xml" both give "word/footer1.xml", the form in which the package names its
    // parts.
    return target.startsWith(QLatin1Char('/')) ? target.mid(1) : QDir::cleanPath(QStringLiteral("word/") + target);
  }
  return {};
}

// The part of the footer the body's last section shows on its pages.
QString footer_part(Package& pkg, const pugi::xml_document& doc) {
  // Only the section properties directly under the body are looked at, and only the default
  // footer. Footers for first or even pages, and those of earlier sections, are not used.
  pugi::xml_node sect = doc.child("w:document").child("w:body").child("w:sectPr");
  for (pugi::xml_node c : sect.children("w:footerReference")) {
    if (std::strcmp(c.attribute("w:type").value(), "default") == 0)
      return rels_target(pkg, QString::fromUtf8(c.attribute("r:id").value()));
  }
  return {};
}

// Puts the picture into the package: its file under word/media, its relationship,
// its content type and an inline drawing in a paragraph before the section's
// properties. Empty on success, else the reason.
QString add_picture(Package& pkg, pugi::xml_document& doc, const Picture& pic) {
  QFile file(pic.file);
  const QString unreadable = QStringLiteral("Fotoğraf okunamadı: ") + shown_path(pic.file);
  if (!file.open(QIODevice::ReadOnly) || file.size() > part_cap) return unreadable;
  const QByteArray bytes = file.readAll();
  QImage image;
  // Decoded to prove the file is a picture and to learn its proportions; the original bytes go
  // into the package. The height is a divisor below and so must not be 0.
  if (!image.loadFromData(bytes) || image.height() <= 0) return unreadable;
  const QString suffix = QFileInfo(pic.file).suffix().toLower();
  const bool png = suffix == QLatin1String("png");
  const char* ext = png ? "png" : "jpeg";
  // Takes the first free number, so a template that already holds picture1.png keeps it and the
  // new file becomes picture2.png. The same number goes into the relationship id.
  int n = 1;
  while (pkg.part(QStringLiteral("word/media/picture%1.%2").arg(n).arg(QLatin1String(ext)))) ++n;
  const QString media = QStringLiteral("media/picture%1.%2").arg(n).arg(QLatin1String(ext));
  const QByteArray rid = QStringLiteral("rIdPicture%1").arg(n).toUtf8();
  pkg.parts.push_back({QStringLiteral("word/") + media, bytes});

  // Looked up only after the picture was pushed, because the push may have moved the parts.
  PackedPart* rels = pkg.part(QStringLiteral("word/_rels/document.xml.rels"));
  PackedPart* types = pkg.part(QStringLiteral("[Content_Types].xml"));
  pugi::xml_document rels_doc, types_doc;
  if (!rels || !types || !load_xml(rels_doc, rels->data) || !load_xml(types_doc, types->data))
    return QStringLiteral("Şablonun paketi eksik");
  pugi::xml_node rel = rels_doc.first_child().append_child("Relationship");
  rel.append_attribute("Id") = rid.constData();
  rel.append_attribute("Type") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
  rel.append_attribute("Target") = media.toUtf8().constData();
  rels->data = save_xml(rels_doc);
  // A package may declare an extension only once, so the default is added only if the template has
  // none for this kind of picture.
  bool typed = false;
  for (pugi::xml_node d : types_doc.first_child().children("Default"))
    typed = typed || std::strcmp(d.attribute("Extension").value(), ext) == 0;
  if (!typed) {
    pugi::xml_node d = types_doc.first_child().prepend_child("Default");
    d.append_attribute("Extension") = ext;
    d.append_attribute("ContentType") = png ? "image/png" : "image/jpeg";
    types->data = save_xml(types_doc);
  }

  pugi::xml_node root = doc.child("w:document");
  // The drawing uses both prefixes, and a template without any drawing may not declare them at its
  // root.
  for (auto [prefix, ns] : {std::pair{"xmlns:wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
                            std::pair{"xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"}})
    if (!root.attribute(prefix)) root.append_attribute(prefix) = ns;
  pugi::xml_node body = root.child("w:body");
  pugi::xml_node sect = body.child("w:sectPr");
  pugi::xml_node p = sect ? body.insert_child_before("w:p", sect) : body.append_child("w:p");
  // Only the height is given; the width follows from the picture's proportions. A height of 100
  // points is 1270000 EMU, and an image of 300 by 400 pixels then gets a width of 952500.
  const long long cy = emu(pic.height);
  const long long cx = llround(double(cy) * image.width() / image.height());
  pugi::xml_node inline_ = p.append_child("w:r").append_child("w:drawing").append_child("wp:inline");
  pugi::xml_node extent = inline_.append_child("wp:extent");
  extent.append_attribute("cx") = cx;
  extent.append_attribute("cy") = cy;
  pugi::xml_node pr = inline_.append_child("wp:docPr");
  pr.append_attribute("id") = 1000 + n;
  pr.append_attribute("name") = "Fotoğraf";
  pugi::xml_node graphic = inline_.append_child("a:graphic");
  graphic.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
  pugi::xml_node data = graphic.append_child("a:graphicData");
  data.append_attribute("uri") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
  pugi::xml_node picture = data.append_child("pic:pic");
  picture.append_attribute("xmlns:pic") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
  pugi::xml_node nv = picture.append_child("pic:nvPicPr");
  pugi::xml_node c_nv = nv.append_child("pic:cNvPr");
  c_nv.append_attribute("id") = 0;
  c_nv.append_attribute("name") = QFileInfo(pic.file).fileName().toUtf8().constData();
  nv.append_child("pic:cNvPicPr");
  pugi::xml_node fill = picture.append_child("pic:blipFill");
  // The drawing names the relationship, not the file, so this id must equal the one added to the
  // relationships above.
  fill.append_child("a:blip").append_attribute("r:embed") = rid.constData();
  fill.append_child("a:stretch").append_child("a:fillRect");
  rectangle_geometry(picture.append_child("pic:spPr"), cx, cy);
  return {};
}

// Two empty paragraphs, then the table, before the section properties.
void add_table(pugi::xml_document& doc, const Table& t) {
  pugi::xml_node body = doc.child("w:document").child("w:body");
  pugi::xml_node sect = body.child("w:sectPr");
  // The section properties have to remain the last child of the body, so new content goes in front
  // of them, or at the end when there are none.
  auto before_sect = [&](const char* tag) { return sect ? body.insert_child_before(tag, sect) : body.append_child(tag); };
  before_sect("w:p");
  before_sect("w:p");
  pugi::xml_node tbl = before_sect("w:tbl");
  pugi::xml_node tpr = tbl.append_child("w:tblPr");
  pugi::xml_node tw = tpr.append_child("w:tblW");
  tw.append_attribute("w:w") = 0;
  tw.append_attribute("w:type") = "auto";
  // The fixed layout makes Word keep the given widths. With an automatic one it would fit the
  // columns to their contents.
  tpr.append_child("w:tblLayout").append_attribute("w:type") = "fixed";
  pugi::xml_node grid = tbl.append_child("w:tblGrid");
  for (int w : t.widths) grid.append_child("w:gridCol").append_attribute("w:w") = w;
  const QByteArray font = t.font.toUtf8();
  for (const auto& row : t.rows) {
    pugi::xml_node tr = tbl.append_child("w:tr");
    size_t column = 0;
    for (const TableCell& c : row) {
      pugi::xml_node tc = tr.append_child("w:tc");
      // The properties are appended in the order the format's schema demands: width, span,
      // vertical merge, borders. Keep it when adding one.
      pugi::xml_node pr = tc.append_child("w:tcPr");
      int width = 0;
      // A cell is as wide as the columns it spans. With widths 1000, 2000 and 3000, a first cell
      // of span 2 gets 3000 and the next starts at column 2. Columns beyond the list of widths add
      // nothing.
      for (int k = 0; k < c.span && column + size_t(k) < t.widths.size(); ++k) width += t.widths[column + size_t(k)];
      column += size_t(c.span);
      pugi::xml_node w = pr.append_child("w:tcW");
      w.append_attribute("w:w") = width;
      w.append_attribute("w:type") = "dxa";
      if (c.span > 1) pr.append_child("w:gridSpan").append_attribute("w:val") = c.span;
      // In a vertical merge the top cell says "restart" and the cells below carry the bare
      // element. Those must still be present in their rows, or the columns would shift.
      if (c.join == TableCell::Join::first) pr.append_child("w:vMerge").append_attribute("w:val") = "restart";
      if (c.join == TableCell::Join::below) pr.append_child("w:vMerge");
      pugi::xml_node borders = pr.append_child("w:tcBorders");
      for (auto [tag, on] : {std::pair{"w:top", c.top}, std::pair{"w:left", c.left}, std::pair{"w:bottom", c.bottom},
                             std::pair{"w:right", c.right}}) {
        pugi::xml_node b = borders.append_child(tag);
        // A missing line is written as "nil" and not left out, so that it is stated for the cell
        // itself. filled_table reads it as no line.
        b.append_attribute("w:val") = on ? "single" : "nil";
        if (on) {
          // The width is in eighths of a point, so 4 draws a line of half a point.
          b.append_attribute("w:sz") = 4;
          b.append_attribute("w:space") = 0;
          b.append_attribute("w:color") = "000000";
        }
      }
      pugi::xml_node p = tc.append_child("w:p");
      pugi::xml_node ppr = p.append_child("w:pPr");
      pugi::xml_node spacing = ppr.append_child("w:spacing");
      spacing.append_attribute("w:before") = 0;
      spacing.append_attribute("w:after") = 0;
      if (c.align != TableCell::Align::left)
        ppr.append_child("w:jc").append_attribute("w:val") = c.align == TableCell::Align::center ? "center" : "right";
      // Leaves only after the paragraph was added, since a table cell without a paragraph is not
      // valid in Word.
      if (c.text.isEmpty()) continue;
      pugi::xml_node run = p.append_child("w:r");
      pugi::xml_node rpr = run.append_child("w:rPr");
      if (!font.isEmpty()) {
        pugi::xml_node f = rpr.append_child("w:rFonts");
        for (const char* a : {"w:ascii", "w:hAnsi", "w:cs"}) f.append_attribute(a) = font.constData();
      }
      if (c.bold) rpr.append_child("w:b");
      // Word counts font sizes in half points, so 11 is written as 22. With a size of 0 or less
      // the document's own size applies.
      if (t.size > 0)
        for (const char* tag : {"w:sz", "w:szCs"}) rpr.append_child(tag).append_attribute("w:val") = int(std::lround(t.size * 2));
      pugi::xml_node text = run.append_child("w:t");
      text.append_attribute("xml:space") = "preserve";
      text.text().set(c.text.toUtf8().constData());
    }
  }
}

// The text boxes of a part: each drawing's anchor by the name of its properties.
void collect_boxes(pugi::xml_node n, std::vector<std::pair<QString, pugi::xml_node>>& out) {
  for (pugi::xml_node c : n.children()) {
    if (c.type() != pugi::node_element) continue;
    // An anchor counts as a text box only if there is box content somewhere below it, so anchored
    // pictures are passed by. A found box is not searched further, and a box inside it is not
    // listed.
    if (named(c, "wp:anchor") && c.find_node([](pugi::xml_node x) { return named(x, "w:txbxContent"); }))
      out.emplace_back(QString::fromUtf8(c.child("wp:docPr").attribute("name").value()), c);
    else collect_boxes(c, out);
  }
}

pugi::xml_node box_content(pugi::xml_node anchor) {
  return anchor.find_node([](pugi::xml_node x) { return named(x, "w:txbxContent"); });
}

// Gives a null node if the drawing has no such shape. pugixml ignores calls on a null node, so
// callers can go on without a test.
pugi::xml_node box_shape_properties(pugi::xml_node anchor) {
  return anchor.find_node([](pugi::xml_node x) { return named(x, "wps:spPr"); });
}

// Removing the attribute first leaves exactly one, whether or not the template had it. 72 points
// are stored as 914400.
void set_emu(pugi::xml_node n, const char* attribute, double points) {
  n.remove_attribute(attribute);
  n.append_attribute(attribute) = emu(points);
}

void set_box(pugi::xml_node anchor, const TextBox& box) {
  anchor.child("wp:positionH").child("wp:posOffset").text() = emu(box.left);
  anchor.child("wp:positionV").child("wp:posOffset").text() = emu(box.top);
  set_emu(anchor.child("wp:extent"), "cx", box.width);
  set_emu(anchor.child("wp:extent"), "cy", box.height);
  pugi::xml_node sp = box_shape_properties(anchor);
  // The size is stored twice, in the anchor's extent and in the shape itself, and the two must
  // agree.
  if (pugi::xml_node ext = sp.child("a:xfrm").child("a:ext")) {
    set_emu(ext, "cx", box.width);
    set_emu(ext, "cy", box.height);
  }
  pugi::xml_node ln = sp.child("a:ln");
  // The line may hold a colour or dash from the template. It is emptied first so that the noFill
  // is its only content, which hides the border.
  if (!ln) ln = sp.append_child("a:ln");
  while (ln.first_child()) ln.remove_child(ln.first_child());
  ln.append_child("a:noFill");
  pugi::xml_node content = box_content(anchor);
  // The first paragraph's run look is kept for the new text.
  pugi::xml_node props = content.child("w:p").child("w:r").child("w:rPr");
  // Held in a document of its own, because clearing the content below destroys the paragraph these
  // properties belong to.
  pugi::xml_document keep;
  if (props) keep.append_copy(props);
  while (content.first_child()) content.remove_child(content.first_child());
  QString text = box.text;
  // The three kinds of line end are made one before the split, so "a\r\nb\rc" gives three
  // paragraphs and no empty one between them. An empty text still gives one paragraph, which the
  // box content needs.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    pugi::xml_node p = content.append_child("w:p");
    p.append_child("w:pPr").append_child("w:jc").append_attribute("w:val") = "both";
    pugi::xml_node run = p.append_child("w:r");
    if (keep.first_child()) run.append_copy(keep.first_child());
    put_text(run, line);
  }
}

// The main part of a document, for reading it back.
bool read_document(const QString& path, pugi::xml_document& doc, QString* error) {
  Package pkg = read_package(path);
  // The main part can be used without a null test here, because read_package reports an error when
  // it is absent.
  if (pkg.error.isEmpty() && !load_xml(doc, pkg.part(QStringLiteral("word/document.xml"))->data))
    pkg.error = QStringLiteral("Belge okunamadı: ") + shown_path(path);
  if (pkg.error.isEmpty()) return true;
  if (error) *error = pkg.error;
  return false;
}

// The temporary file lies in the target's own folder so that the later rename stays on one volume.
// The random part keeps two writers of the same letter from sharing a file.
QString temp_beside(const QDir& dir, const QString& name) {
  return dir.absoluteFilePath(
      QStringLiteral(".~%1.%2").arg(QString::number(QRandomGenerator::global()->generate(), 36), name));
}

// Writes the package beside `name` in `dir` and moves it over the file only
// when complete, owner-only; the reason when it could not.
QString write_over(const Package& pkg, const QDir& dir, const QString& name) {
  // Until the rename the target is not touched, so a failure while writing leaves an earlier
  // letter whole. Both failure branches remove the temporary file.
  const QString target = dir.absoluteFilePath(name);
  const QString temp = temp_beside(dir, name);
  QString e;
  bool written = false;
  {
    // The guard lives only for this block, so it covers the creation of the temporary file and
    // nothing after it.
    sys::OwnerOnlyCreation owner_only;
    written = write_package(temp, pkg.parts, &e);
  }
  if (!written || !sys::keep_to_owner(temp)) {
    QFile::remove(temp);
    return QStringLiteral("Dosya yazılamadı: %1").arg(shown_path(target));
  }
  std::error_code ec;
  // Replaces an existing target in one step. A file that cannot be replaced, perhaps because
  // another program holds it open, is reported through ec and not by an exception.
  std::filesystem::rename(std::filesystem::path(temp.toStdU16String()), std::filesystem::path(target.toStdU16String()), ec);
  if (ec) {
    QFile::remove(temp);
    return QStringLiteral("Dosya yazılamadı (başka bir programda açık olabilir): %1").arg(shown_path(target));
  }
  return {};
}

// Returns the reason a name cannot be used, or an empty text. The rules are those of Windows and
// apply on every platform. Slashes are refused, so the name cannot lead out of the output folder.
QString check_name(const QString& n) {
  const QString shown = QStringLiteral("Geçersiz dosya adı \"%1\"").arg(n);
  if (n.trimmed().isEmpty()) return QStringLiteral("Dosya adı boş");
  if (n.size() > 200 || n == QLatin1String(".") || n == QLatin1String("..")) return shown;
  for (QChar ch : n)
    if (ch.unicode() < 32 || QStringView(u"/\\:<>\"|?*").contains(ch)) return shown;
  if (n.startsWith(QLatin1Char(' ')) || n.endsWith(QLatin1Char(' ')) || n.endsWith(QLatin1Char('.'))) return shown;
  // Windows reserves the device names with any extension too: "con.docx" and "COM1.docx" are
  // refused, while "console.docx" passes.
  static const QRegularExpression device(QStringLiteral("^(con|prn|aux|nul|com[0-9]|lpt[0-9])(\\..*)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
  if (device.match(n).hasMatch()) return shown;
  return {};
}

// The list is built at the first call, so declare can be used from the initialisers of other
// static objects whatever their order.
std::vector<Form>& forms() {
  static std::vector<Form> all;
  return all;
}

}  // namespace

// A second value for a name replaces the first and keeps its place, so fields set through here
// hold a name only once.
void Fill::set(const QString& name, const QString& v) {
  for (auto& [n, value] : fields) {
    if (n == name) {
      value = v;
      return;
    }
  }
  fields.emplace_back(name, v);
}

// An unknown name and a field set to an empty text both read as empty; names tells them apart.
QString Fill::value(const QString& name) const {
  for (const auto& [n, v] : fields)
    if (n == name) return v;
  return {};
}

QStringList Fill::names() const {
  QStringList out;
  for (const auto& f : fields) out << f.first;
  return out;
}

QString template_path(const QString& folder, const QString& template_name) {
  const QString file = template_name + QStringLiteral(".docx");
  // The code table's folder may hold the templates themselves, as it did on the original, or their letters/ folder.
  const QString direct = folder.trimmed().isEmpty() ? QString() : QDir(folder.trimmed()).filePath(file);
  // A template lying directly in the given folder wins over the one in a letters folder.
  if (!direct.isEmpty() && QFileInfo(direct).isFile()) return direct;
  const QString found = sys::find_template(folder, QStringLiteral("letters/") + file);
  // If neither place has the file, the path in the user's own folder is returned, so the error
  // that follows names the folder they set. Without a folder it is whatever the search gave.
  return direct.isEmpty() || QFileInfo(found).isFile() ? found : direct;
}

// Lists the fields first and the text boxes after them, as a fill may name either. Only the main
// part is searched, and a name used twice appears twice. An empty list may also be a failure,
// which only error shows.
QStringList template_fields(const QString& path, QString* error) {
  Package pkg = read_package(path);
  if (!pkg.error.isEmpty()) {
    if (error) *error = pkg.error;
    return {};
  }
  pugi::xml_document doc;
  if (!load_xml(doc, pkg.part(QStringLiteral("word/document.xml"))->data)) {
    if (error) *error = QStringLiteral("Şablon okunamadı: ") + shown_path(path);
    return {};
  }
  QStringList out;
  for (const FieldSpan& f : find_fields(doc)) out << f.name;
  std::vector<std::pair<QString, pugi::xml_node>> boxes;
  collect_boxes(doc, boxes);
  for (const auto& b : boxes) out << b.first;
  return out;
}

// "izin" and "izin.doc" both become "izin.docx". An extension other than these two is taken as
// part of the name, so "a.b" gives "a.b.docx".
QString docx_file_name(const QString& name) {
  if (name.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive)) return name;
  if (name.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive)) return name + QLatin1Char('x');
  return name + QStringLiteral(".docx");
}

// Makes a piece of text usable within a file name: "1/2 A." becomes "1_2 A". The result may be
// empty and may still be a reserved word, so it does not replace the check of the whole name in
// fill_template.
QString file_name_part(const QString& text) {
  QString s;
  for (QChar ch : text) s += (ch.unicode() < 32 || QStringView(u"/\\:<>\"|?*").contains(ch)) ? QChar(u'_') : ch;
  s = s.trimmed();
  while (s.endsWith(QLatin1Char('.'))) s.chop(1);
  return s;
}

Result fill_template(const QString& path, const Fill& fill, const QString& file_name, const QString& folder) {
  if (file_name.trimmed().isEmpty()) return {{}, QStringLiteral("Dosya adı boş")};
  const QString name = docx_file_name(file_name);
  // The name is checked with its extension added, before the template is read, so a bad name costs
  // no work.
  if (QString e = check_name(name); !e.isEmpty()) return {{}, e};
  Package pkg = read_package(path);
  if (!pkg.error.isEmpty()) return {{}, pkg.error};
  const QString shown = fill.template_name.isEmpty() ? QFileInfo(path).completeBaseName() : fill.template_name;

  PackedPart* main = pkg.part(QStringLiteral("word/document.xml"));
  pugi::xml_document doc;
  if (!load_xml(doc, main->data)) return {{}, QStringLiteral("Şablon okunamadı: ") + shown_path(path)};
  std::vector<FieldSpan> spans = find_fields(doc);
  // Unknown names are gathered over the fields, underlines and boxes, so one message lists them
  // all and not just the first.
  QStringList missing;
  for (const auto& [field, value] : fill.fields) {
    bool found = false;
    for (FieldSpan& s : spans) {
      if (s.name != field) continue;
      // No break after a match: a template may use the same name in several places, and each gets
      // the value.
      set_result(s, value);
      found = true;
    }
    if (!found && !missing.contains(field)) missing << field;
  }
  // Runs after the values are set, because set_result replaces the result runs. An underline
  // applied earlier would be lost with the old ones.
  for (const auto& [field, on] : fill.underline) {
    bool found = false;
    for (FieldSpan& s : spans) {
      if (s.name != field) continue;
      for (pugi::xml_node r : s.result_runs) {
        pugi::xml_node props = r.child("w:rPr");
        if (!props) props = r.prepend_child("w:rPr");
        // The old underline always goes first. Switching it on then leaves a single element, and
        // switching it off clears one that came from the template.
        props.remove_child("w:u");
        if (on) props.append_child("w:u").append_attribute("w:val") = "single";
      }
      found = true;
    }
    if (!found && !missing.contains(field)) missing << field;
  }
  std::vector<std::pair<QString, pugi::xml_node>> anchors;
  collect_boxes(doc, anchors);
  for (const TextBox& box : fill.boxes) {
    bool found = false;
    for (auto& [name, anchor] : anchors) {
      if (name != box.name) continue;
      set_box(anchor, box);
      found = true;
    }
    if (!found && !missing.contains(box.name)) missing << box.name;
  }
  if (!missing.isEmpty())
    return {{}, QStringLiteral("Şablonda bu alanlar yok: %1: %2").arg(shown, missing.join(QStringLiteral(", ")))};
  // This must stay the last use of spans. Dropped rows take their field runs with them, and the
  // spans of those fields then refer to removed nodes.
  if (fill.drop_unfilled_rows) drop_unfilled_rows(spans, fill);

  if (fill.footer) {
    const QString part_name = footer_part(pkg, doc);
    PackedPart* part = part_name.isEmpty() ? nullptr : pkg.part(part_name);
    pugi::xml_document ftr;
    pugi::xml_node p;
    if (part && load_xml(ftr, part->data)) p = ftr.child("w:ftr").child("w:p");
    // One test covers several cases: no default footer, a part that is absent or unreadable, and a
    // footer without a paragraph all leave p null.
    if (!p) return {{}, QStringLiteral("Şablonun alt bilgisi yok: ") + shown};
    auto size_into = [&](pugi::xml_node rpr) {
      if (fill.footer->size <= 0) return;
      for (const char* tag : {"w:sz", "w:szCs"}) {
        pugi::xml_node n = rpr.child(tag);
        if (!n) n = rpr.append_child(tag);
        n.remove_attribute("w:val");
        // Stored in half points, so a size of 8 becomes 16. filled_footer halves it again.
        n.append_attribute("w:val") = fill.footer->size * 2;
      }
    };
    pugi::xml_node ppr = p.child("w:pPr");
    if (!ppr) ppr = p.prepend_child("w:pPr");
    pugi::xml_node mark = ppr.child("w:rPr");
    if (!mark) mark = ppr.append_child("w:rPr");
    // The paragraph mark has a size of its own that counts towards the line's height, so it is set
    // even if no text is added.
    size_into(mark);
    if (!fill.footer->text.isEmpty()) {
      // Placed directly behind the paragraph's properties and so in front of anything the
      // template's footer already shows, such as a page number.
      pugi::xml_node run = p.insert_child_after("w:r", ppr);
      size_into(run.append_child("w:rPr"));
      put_text(run, fill.footer->text);
    }
    part->data = save_xml(ftr);
  }
  if (fill.picture)
    if (QString e = add_picture(pkg, doc, *fill.picture); !e.isEmpty()) return {{}, e};
  if (fill.table) add_table(doc, *fill.table);
  main->data = save_xml(doc);
  if (!fill.title.isEmpty() && !set_title(pkg, fill.title))
    return {{}, QStringLiteral("Şablonun özellikleri okunamadı: ") + shown};

  if (folder.trimmed().isEmpty()) return {{}, QStringLiteral("Çıktı klasörü belirtilmemiş")};
  QDir dir(folder);
  // The folder is made only now, so a template that cannot be filled leaves no empty folder
  // behind.
  if (!sys::make_owner_only_folder(dir.absolutePath()))
    return {{}, QStringLiteral("Klasör oluşturulamadı: %1").arg(shown_path(dir.absolutePath()))};
  const QString target = dir.absoluteFilePath(name);
  // Tested here because the rename could not put a file in place of a folder, and its message
  // would wrongly speak of another program.
  if (QFileInfo(target).isDir()) return {{}, QStringLiteral("Bu adda bir klasör var: %1").arg(shown_path(target))};
  if (QString e = write_over(pkg, dir, name); !e.isEmpty()) return {{}, e};
  return {target, {}};
}

// Turns the pages of a finished document and writes it back over itself. Returns an empty text on
// success, else the reason.
QString make_landscape(const QString& path) {
  Package pkg = read_package(path);
  if (!pkg.error.isEmpty()) return pkg.error;
  PackedPart* main = pkg.part(QStringLiteral("word/document.xml"));
  pugi::xml_document doc;
  if (!load_xml(doc, main->data)) return QStringLiteral("Belge okunamadı: ") + shown_path(path);
  // Every section: the body's last one and those that end earlier paragraphs.
  for (const pugi::xpath_node& found : doc.select_nodes("//w:sectPr")) {
    pugi::xml_node sect = found.node();
    pugi::xml_node size = sect.child("w:pgSz");
    if (!size) {
      // Word's default page, A4 standing.
      size = sect.append_child("w:pgSz");
      size.append_attribute("w:w") = 11906;
      size.append_attribute("w:h") = 16838;
    }
    for (const char* a : {"w:w", "w:h", "w:orient"})
      if (!size.attribute(a)) size.append_attribute(a);
    const unsigned w = size.attribute("w:w").as_uint(), h = size.attribute("w:h").as_uint();
    // Swapped only when the page stands: 11906 by 16838 becomes 16838 by 11906. A page already
    // lying keeps its size, so a second call changes nothing more.
    if (w < h) {
      size.attribute("w:w") = h;
      size.attribute("w:h") = w;
    }
    size.attribute("w:orient") = "landscape";
  }
  main->data = save_xml(doc);
  const QFileInfo file(path);
  return write_over(pkg, file.absoluteDir(), file.fileName());
}

// One entry per section, in document order and in the file's own unit, twentieths of a point. A
// section without a page size gives zeros, not Word's default.
std::vector<PageSize> page_sizes(const QString& path, QString* error) {
  pugi::xml_document doc;
  if (!read_document(path, doc, error)) return {};
  std::vector<PageSize> out;
  for (const pugi::xpath_node& found : doc.select_nodes("//w:sectPr")) {
    const pugi::xml_node size = found.node().child("w:pgSz");
    out.push_back({size.attribute("w:w").as_int(), size.attribute("w:h").as_int(),
                   std::strcmp(size.attribute("w:orient").as_string(), "landscape") == 0});
  }
  return out;
}

Result make_letter(const QString& template_folder, const Fill& fill, const QString& file_name) {
  Result r = fill_template(template_path(template_folder, fill.template_name), fill, file_name,
                           sys::folder_setting(sys::key::output_folder));
  // Opened only after a complete write; on failure the caller has just the reason in the result.
  if (r.ok()) ui::open_output(r.path);
  return r;
}

// Pairs each field with its shown text, in document order. Repeated names stay as separate pairs.
std::vector<std::pair<QString, QString>> filled_fields(const QString& path, QString* error) {
  pugi::xml_document doc;
  if (!read_document(path, doc, error)) return {};
  std::vector<std::pair<QString, QString>> out;
  for (const FieldSpan& f : find_fields(doc)) {
    QString v;
    for (pugi::xml_node r : f.result_runs) v += run_text(r);
    out.emplace_back(f.name, v);
  }
  return out;
}

std::vector<std::vector<TableCell>> filled_table(const QString& path, QString* error) {
  std::vector<std::vector<TableCell>> out;
  pugi::xml_document doc;
  if (!read_document(path, doc, error)) return out;
  // Takes the first table directly under the body. If the template has a table of its own further
  // up, that one is read and not the one add_table put at the end.
  pugi::xml_node tbl = doc.child("w:document").child("w:body").child("w:tbl");
  for (pugi::xml_node tr : tbl.children("w:tr")) {
    auto& row = out.emplace_back();
    for (pugi::xml_node tc : tr.children("w:tc")) {
      TableCell c;
      pugi::xml_node pr = tc.child("w:tcPr");
      if (pugi::xml_node span = pr.child("w:gridSpan")) c.span = span.attribute("w:val").as_int(1);
      if (pugi::xml_node v = pr.child("w:vMerge"))
        c.join = std::strcmp(v.attribute("w:val").value(), "restart") == 0 ? TableCell::Join::first : TableCell::Join::below;
      pugi::xml_node b = pr.child("w:tcBorders");
      auto line = [&](const char* tag) {
        pugi::xml_node e = b.child(tag);
        // An absent border reads as no line, the same as "nil" or "none".
        return e && std::strcmp(e.attribute("w:val").value(), "nil") != 0 && std::strcmp(e.attribute("w:val").value(), "none") != 0;
      };
      c.top = line("w:top");
      c.left = line("w:left");
      c.bottom = line("w:bottom");
      c.right = line("w:right");
      // The paragraphs of a cell are joined without a separator, and one bold run makes the whole
      // cell count as bold.
      for (pugi::xml_node p : tc.children("w:p")) {
        const char* jc = p.child("w:pPr").child("w:jc").attribute("w:val").value();
        if (std::strcmp(jc, "center") == 0) c.align = TableCell::Align::center;
        if (std::strcmp(jc, "right") == 0) c.align = TableCell::Align::right;
        for (pugi::xml_node r : p.children("w:r")) {
          c.bold = c.bold || bool(r.child("w:rPr").child("w:b"));
          c.text += run_text(r);
        }
      }
      row.push_back(c);
    }
  }
  return out;
}

QStringList underlined_fields(const QString& path, QString* error) {
  pugi::xml_document doc;
  if (!read_document(path, doc, error)) return {};
  QStringList out;
  for (const FieldSpan& f : find_fields(doc)) {
    // One underlined run is enough for the field to count. An explicit "none" is no underline,
    // though the element is there.
    bool on = false;
    for (pugi::xml_node r : f.result_runs) {
      const pugi::xml_node u = r.child("w:rPr").child("w:u");
      if (u && QLatin1String(u.attribute("w:val").as_string()) != QLatin1String("none")) on = true;
    }
    if (on) out << f.name;
  }
  return out;
}

QString filled_title(const QString& path, QString* error) {
  Package pkg = read_package(path);
  if (!pkg.error.isEmpty()) {
    if (error) *error = pkg.error;
    return {};
  }
  pugi::xml_document core;
  PackedPart* part = pkg.part(core_part);
  // A document without core properties has no title, which is not an error: the result is empty
  // and error stays untouched.
  if (!part || !load_xml(core, part->data)) return {};
  return QString::fromUtf8(core.first_child().child("dc:title").text().get());
}

std::vector<FilledBox> filled_boxes(const QString& path, QString* error) {
  pugi::xml_document doc;
  if (!read_document(path, doc, error)) return {};
  std::vector<std::pair<QString, pugi::xml_node>> anchors;
  collect_boxes(doc, anchors);
  std::vector<FilledBox> out;
  for (const auto& [name, anchor] : anchors) {
    FilledBox b;
    b.name = name;
    // The reverse of emu, with 12700 to the point; dividing by a double keeps fractions of a
    // point.
    b.left = anchor.child("wp:positionH").child("wp:posOffset").text().as_llong() / 12700.0;
    b.top = anchor.child("wp:positionV").child("wp:posOffset").text().as_llong() / 12700.0;
    b.width = anchor.child("wp:extent").attribute("cx").as_llong() / 12700.0;
    b.height = anchor.child("wp:extent").attribute("cy").as_llong() / 12700.0;
    const pugi::xml_node ln = box_shape_properties(anchor).child("a:ln");
    // A box counts as having a line unless its outline says noFill, as set_box writes it. With no
    // outline element at all the answer is still true.
    b.line = !ln || !ln.child("a:noFill");
    pugi::xml_node content = box_content(anchor);
    // Read from the first paragraph only, on the footing that set_box gives all of them the same
    // alignment.
    b.alignment = QString::fromUtf8(content.child("w:p").child("w:pPr").child("w:jc").attribute("w:val").value());
    for (pugi::xml_node p : content.children("w:p")) {
      QString t;
      for (pugi::xml_node r : p.children("w:r")) t += run_text(r);
      b.paragraphs << t;
    }
    out.push_back(b);
  }
  return out;
}

Footer filled_footer(const QString& path, QString* error) {
  Package pkg = read_package(path);
  if (!pkg.error.isEmpty()) {
    if (error) *error = pkg.error;
    return {};
  }
  pugi::xml_document doc, ftr;
  // The result needs no test: if the main part does not parse, footer_part finds no section and
  // the missing footer is reported below.
  load_xml(doc, pkg.part(QStringLiteral("word/document.xml"))->data);
  PackedPart* part = pkg.part(footer_part(pkg, doc));
  if (!part || !load_xml(ftr, part->data)) {
    if (error) *error = QStringLiteral("Alt bilgi yok: ") + shown_path(path);
    return {};
  }
  Footer f;
  pugi::xml_node p = ftr.child("w:ftr").child("w:p");
  bool first = true;
  for (pugi::xml_node r : p.children("w:r")) {
    // The size comes from the first run, where fill_template puts its text. Whole division turns
    // 16 into 8 and would drop an odd half point.
    if (first) f.size = r.child("w:rPr").child("w:sz").attribute("w:val").as_int() / 2;
    first = false;
    f.text += run_text(r);
  }
  return f;
}

// A form declared again under the same letter replaces the earlier one in its place, so the list
// holds a letter once.
void declare(const Form& form) {
  for (Form& f : forms()) {
    if (f.letter == form.letter) {
      f = form;
      return;
    }
  }
  forms().push_back(form);
}

// Refers to the live list. A later declare may move its elements, so pointers into it should not
// be kept.
const std::vector<Form>& declared() { return forms(); }

// Compares in both directions: missing holds the form's fields the template lacks, unused the
// template's names the form does not fill. Each name is listed once even if it occurs several
// times.
Check check_form(const Form& form, const QString& template_folder) {
  Check c;
  c.form = form;
  c.path = template_path(template_folder, form.template_name);
  c.template_has = template_fields(c.path, &c.error);
  // An unreadable template stops here; otherwise the form's fields would be listed as missing and
  // hide the real reason.
  if (!c.error.isEmpty()) return c;
  for (const QString& f : form.fields)
    if (!c.template_has.contains(f) && !c.missing.contains(f)) c.missing << f;
  for (const QString& f : c.template_has)
    if (!form.fields.contains(f) && !c.unused.contains(f)) c.unused << f;
  return c;
}

QStringList undeclared_templates(const std::vector<Check>& checks) {
  QStringList folders, checked, out;
  for (const Check& c : checks) {
    const QFileInfo at(c.path);
    checked << at.absoluteFilePath();
    // Only folders where a checked template really exists are searched, each once. A path that was
    // merely guessed for an absent template adds no folder.
    if (at.isFile() && !folders.contains(at.absolutePath())) folders << at.absolutePath();
  }
  for (const QString& folder : folders)
    for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.docx")}, QDir::Files, QDir::Name))
      if (!checked.contains(f.absoluteFilePath())) out << shown_path(f.absoluteFilePath());
  return out;
}

QString check_report(const std::vector<Check>& checks) {
  QString out;
  for (const Check& c : checks) {
    out += QStringLiteral("%1 (%2): %3\n").arg(c.form.letter, shown_path(c.path), c.ok() ? QStringLiteral("tamam") : QStringLiteral("HATALI"));
    if (!c.error.isEmpty()) {
      out += QStringLiteral("  ") + c.error + QLatin1Char('\n');
      // With an error there are no field lists to show, so the next form follows.
      continue;
    }
    // Lists each name in the template with a note whether the form fills it, then the fields the
    // form names but the template lacks.
    for (const QString& f : c.template_has)
      out += QStringLiteral("  %1 %2\n").arg(f, c.form.fields.contains(f) ? QStringLiteral("dolduruluyor") : QStringLiteral("doldurulmuyor"));
    for (const QString& f : c.missing) out += QStringLiteral("  %1 ŞABLONDA YOK\n").arg(f);
  }
  return out;
}

}  // namespace letter
