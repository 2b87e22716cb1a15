/*
 * Builds a workbook from a text of one command per line, with fields separated by "|". Lines are
 * applied in order to a single sheet, the first field choosing the action and the rest being its
 * arguments. The first line that fails ends the work: the half-built workbook is dropped and the
 * caller gets an empty optional, with a message if it passed a place for one. The file variant
 * only reads the text and hands it on.
 */
#include "platform/sheet/layout.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace sheet {

namespace {
const QString amount_format = QStringLiteral("#,##0.00");
const QString rate_format = QStringLiteral("0.000000");

// Names match exactly, in lower case; an unknown one gives no value, which the caller reports as
// an error.
std::optional<HAlign> alignment(const QString& s) {
  if (s == QLatin1String("left")) return HAlign::Left;
  if (s == QLatin1String("center")) return HAlign::Center;
  if (s == QLatin1String("right")) return HAlign::Right;
  return std::nullopt;
}
}  // namespace

std::optional<Workbook> workbook_from_layout(const QString& layout_text, const QString& what, QString* error) {
  Workbook wb;
  Worksheet& ws = wb.sheet();
  const QStringList lines = layout_text.split(QLatin1Char('\n'));
  for (int n = 0; n < lines.size(); ++n) {
    // Trimming also removes the "\r" of Windows line ends, which splitting at "\n" leaves behind.
    const QString line = lines[n].trimmed();
    // Skipped lines still advance n, so the number in a message matches the line in the text.
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    QStringList f = line.split(QLatin1Char('|'));
    for (QString& x : f) x = x.trimmed();
    // A split gives at least one field, so f[0] exists even on a line without "|".
    const QString& cmd = f[0];
    // Returns nullopt, so `return fail(...)` both fills the message and leaves the function.
    auto fail = [&](const QString& why) {
      if (error) *error = QStringLiteral("%1, satır %2: %3").arg(what).arg(n + 1).arg(why);
      return std::nullopt;
    };
    // Counts arguments without the command: "text | B3 | Total" has arity 2. A wrong count matches
    // no branch and ends in the final else, which quotes the whole line.
    auto arity = [&](int k) { return f.size() == k + 1; };
    if (cmd == QLatin1String("page") && arity(1)) {
      if (f[1] != QLatin1String("portrait") && f[1] != QLatin1String("landscape")) return fail(f[1]);
      ws.page().orientation = f[1] == QLatin1String("portrait") ? Orientation::Portrait : Orientation::Landscape;
    } else if (cmd == QLatin1String("margins") && arity(1)) {
      const auto m = measure(f[1]);
      if (!m) return fail(f[1]);
      ws.page().set_margins(*m);
    } else if (cmd == QLatin1String("center") && arity(0)) {
      ws.page().center_horizontally = true;
    } else if (cmd == QLatin1String("gridlines") && arity(1)) {
      ws.show_gridlines(f[1] != QLatin1String("off"));
    } else if (cmd == QLatin1String("font") && arity(3)) {
      bool ok = false;
      // Unlike the measures, a font size takes only a decimal point: "10.5" is read, "10,5" is
      // refused.
      const double size = f[3].toDouble(&ok);
      if (!ok) return fail(f[3]);
      ws.font_name(Range(f[1]), f[2]);
      ws.font_size(Range(f[1]), size);
    } else if (cmd == QLatin1String("bold") && arity(1)) {
      ws.bold(Range(f[1]));
    } else if (cmd == QLatin1String("width") && arity(2)) {
      ws.column_width(Range(f[1]), Measure(f[2]));
    } else if (cmd == QLatin1String("height") && arity(2)) {
      ws.row_height(Range(f[1]), Measure(f[2]));
    } else if (cmd == QLatin1String("merge") && arity(1)) {
      ws.merge(Range(f[1]));
    } else if (cmd == QLatin1String("align") && arity(2)) {
      const auto a = alignment(f[2]);
      if (!a) return fail(f[2]);
      ws.h_align(Range(f[1]), *a);
    } else if (cmd == QLatin1String("box") && arity(1)) {
      for (auto e : {Edge::Left, Edge::Top, Edge::Bottom, Edge::Right}) ws.border(Range(f[1]), e);
    } else if (cmd == QLatin1String("line") && arity(1)) {
      ws.border(Range(f[1]), Edge::Bottom);
    } else if (cmd == QLatin1String("text") && arity(2)) {
      ws.set(Range(f[1]), f[2]);
    } else if ((cmd == QLatin1String("name") || cmd == QLatin1String("amount") || cmd == QLatin1String("rate")) &&
               arity(2)) {
      // All three commands name the range; amount and rate also give it a number format and align
      // it right.
      wb.define_name(f[1], Range(f[2]));
      if (cmd != QLatin1String("name")) {
        ws.number_format(Range(f[2]), cmd == QLatin1String("amount") ? amount_format : rate_format);
        ws.h_align(Range(f[2]), HAlign::Right);
      }
    } else {
      return fail(QStringLiteral("anlaşılmadı: ") + line);
    }
    // The sheet calls above return nothing that is looked at here, so the workbook's error is read
    // after each line, while n still points at the line that caused it.
    if (QString e = wb.error(); !e.isEmpty()) return fail(e);
  }
  return wb;
}

std::optional<Workbook> workbook_from_layout_file(const QString& path, const QString& what, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = what + QStringLiteral(" okunamadı: ") + QDir::toNativeSeparators(path);
    return std::nullopt;
  }
  return workbook_from_layout(QString::fromUtf8(f.readAll()), what, error);
}

}  // namespace sheet
