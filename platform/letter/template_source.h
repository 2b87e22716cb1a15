#pragma once
// Letter templates are kept as short text sources and packed into .docx when
// the program is built, so that changes to them can be read in a diff.
//
// One line is one paragraph:  p text  (left), c text (centred), r text (right),
// j text (justified); an empty line is an empty paragraph. In a text, {name} is
// a form field, {name=shown} one with a text shown until it is filled, ** turns
// bold on and off, __ underline and \t is a tab. "row W1 W2 .. | cell | cell .." lines make
// one bordered table (widths in twentieths of a point), "cols .." lines the same
// without rules; "compact" makes the empty paragraphs half a line high. "footer text" is the
// footer's paragraph; "font Name" and "size N" set the document's font and its
// size in points; "textbox name left top width height" is a text box of that
// name floating over the page (points from its top-left corner); "page" starts a new page; lines starting with # are comments.
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace letter {

struct PackedPart {
  QString name;  // path inside the package
  QByteArray data;
};

// The parts of the package, or empty with `error` set (line number and reason).
std::vector<PackedPart> pack_template_source(const QString& source, QString* error);
// Writes parts into a zip package at `path`; false with `error` set.
bool write_package(const QString& path, const std::vector<PackedPart>& parts, QString* error);

}  // namespace letter
