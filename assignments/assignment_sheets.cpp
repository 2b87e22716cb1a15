/*
 * Builds the assignment lists as worksheets from tables of columns. A layout function gives each
 * column its width, headings and one or two functions that turn a person into a cell, and
 * assignment_sheet walks that table for the headings and then for each person. Everything that
 * differs between the lists lies in the layout, so the drawing code has no list of its own to
 * know. Rows 1 and 2 hold the common heading, row 3 the date, and the column headings start at row
 * 4.
 */
#include "assignments/assignment_sheets.h"
#include "platform/text/text_utils.h"

#include "platform/text/pictures.h"

namespace assignments {

namespace {

using sheet::CellValue;
using sheet::Edge;
using sheet::HAlign;
using sheet::Range;

QString dmy(const QDate& d) { return text::day_month_year(d); }

// Makes a cell function from a pointer to a text field. A blank field gives an empty value, which
// assignment_sheet doesn't write.
PersonCell text(QString AssignmentPerson::*m) {
  return [m](const AssignmentPerson& p) {
    const QString t = text::clip_blanks(p.*m);
    return t.isEmpty() ? CellValue() : CellValue(t);
  };
}
// The date goes into the sheet as text, not as a date value; an invalid date leaves the cell
// empty.
PersonCell date(QDate AssignmentPerson::*m) {
  return [m](const AssignmentPerson& p) { return (p.*m).isValid() ? CellValue(dmy(p.*m)) : CellValue(); };
}
CellValue number(qint64 v) { return CellValue(double(v)); }

}  // namespace

SheetLayout single_line_layout() {
  SheetLayout l;
  // Of the 13 columns the heading rows merge all but the narrow closing one. Centring stops at
  // column 11, where the default would be 12. Both counts must follow when a column is added or
  // removed.
  l.merged = 12;
  l.centred_heading = 11;
  const PersonCell none;
  l.columns = {
      {"3,5", "SİCİL", {}, [](const AssignmentPerson& p) { return number(p.sic_num); }, none, HAlign::Right},
      {7, "ÜNVAN", {}, text(&AssignmentPerson::title), none},
      {9, "AD-SOYAD", {},
       [](const AssignmentPerson& p) { return CellValue(text::clip_blanks(p.first_name) + " " + text::clip_blanks(p.surname)); }, none},
      {13, "BİRİMİ", {}, text(&AssignmentPerson::unit), none},
      {5, "BAŞ-TAR", {}, date(&AssignmentPerson::start), none, HAlign::Right},
      {5, "BİT-TAR", {}, date(&AssignmentPerson::end), none, HAlign::Right},
      {5, "SÜRE", {}, [](const AssignmentPerson& p) { return number(p.days); }, none, HAlign::Right},
      {5, "GÖREV YERİ", {},
       [](const AssignmentPerson& p) {
         const QString city = text::clip_blanks(p.city), country = text::clip_blanks(p.country);
         if (city.isEmpty() && country.isEmpty()) return CellValue();
         return CellValue(city.isEmpty() ? country : city + " - " + country);
       },
       none, HAlign::Right},
      {6, "YOLLUK", {}, text(&AssignmentPerson::travel_text), none},
      {13, "KONU", {}, text(&AssignmentPerson::subject), none},
      {18, {}, {}, none, none},
      {58, {}, {}, none, none},
      {"0,4", {}, {}, none, none},
  };
  return l;
}

SheetLayout double_line_layout() {
  SheetLayout l;
  // Nine columns, two rows a person. The font covers columns 1 to 8 and ends on the last person
  // row, so the closing column, with its dot on each first line, keeps the sheet's own font. The
  // first heading row is centred over all nine.
  l.double_line = true;
  l.merged = 8;
  l.font_columns = 8;
  l.font_rows_past = 0;
  l.centred_heading = 9;
  const PersonCell none;
  l.columns = {
      {"3,5", "SİCİL", {}, [](const AssignmentPerson& p) { return number(p.sic_num); }, none, HAlign::Right},
      {9, "ÜNVAN", {}, text(&AssignmentPerson::title), none},
      {9, "AD", "SOYAD", text(&AssignmentPerson::first_name), text(&AssignmentPerson::surname)},
      {13, "BİRİMİ", {}, text(&AssignmentPerson::unit), none},
      {6, "BAŞ.TAR.", "BİT.TAR.", date(&AssignmentPerson::start), date(&AssignmentPerson::end), HAlign::Right,
       HAlign::Right},
      {7, "GÖREV YERİ", {}, text(&AssignmentPerson::city), text(&AssignmentPerson::country)},
      {23, "YOLLUK", "ÖDEME ŞEKLİ", text(&AssignmentPerson::travel_text), text(&AssignmentPerson::payment_text)},
      {65, "KONU", {}, text(&AssignmentPerson::subject), none},
      {"0,6", {}, {}, [](const AssignmentPerson&) { return CellValue(QStringLiteral(".")); }, none},
  };
  return l;
}

SheetLayout person_list_layout() {
  // The double-line list without its closing column, the whole name over an empty second line.
  SheetLayout l = double_line_layout();
  // With this set, assignment_sheet ignores the font_columns, font_rows_past and centred_heading
  // copied from the double-line layout. After the closing column is removed 8 are left, and the
  // font reaches to column 9.
  l.closed_last = true;
  l.columns.pop_back();
  // Columns are changed by position: 1 is the title and 2 the name in double_line_layout, so
  // reordering that table means changing these indexes.
  l.columns[1].head1 = QStringLiteral("UNVAN");
  l.columns[2] = {9, "ADI", "SOYADI", text(&AssignmentPerson::first_name), PersonCell()};
  return l;
}

sheet::Worksheet& open_list_sheet(sheet::Workbook& wb, const QString& caption, int merged) {
  sheet::Worksheet& s = wb.sheet();
  s.page().orientation = sheet::Orientation::Landscape;
  wb.set_caption(caption);
  s.page().set_margins(0);
  s.show_gridlines(false);
  for (int r = 1; r <= 2; ++r) s.merge(Range(r, 1, r, merged));
  s.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  s.set(2, 1, caption);
  // Aligning the first cell of each row is enough, as the merged area shows that cell.
  s.h_align(Range(1, 1, 2, 1), HAlign::Center);
  return s;
}

sheet::Workbook assignment_sheet(const SheetLayout& layout, const std::vector<AssignmentPerson>& rows,
                                 const QDate& today, const QString& caption) {
  sheet::Workbook wb;
  sheet::Worksheet& s = open_list_sheet(wb, caption, layout.merged);
  const int n = int(rows.size());
  const int width = int(layout.columns.size());
  const int lines = layout.double_line ? 2 : 1;
  const int heads = layout.double_line ? 2 : 1;
  const int first = 4 + heads;  // the first person row
  // With three persons in a double-line layout, first is 6 and last is 6 + 2 * 3 - 1 = 11. Without
  // persons last is 5, the second heading row, so the ranges below still cover the headings.
  const int last = first + lines * n - 1;
  const bool closed = layout.closed_last;
  const Range font = closed ? Range(1, 1, last, width + 1)
                            : Range(1, 1, last + layout.font_rows_past, layout.font_columns ? layout.font_columns : width);
  s.font_name(font, QStringLiteral("Tahoma"));
  s.font_size(font, 6);
  s.merge(Range(3, 1, 3, layout.merged));
  for (int c = 1; c <= width; ++c) s.column_width(Range(1, c), layout.columns[size_t(c - 1)].width);
  s.set(3, 1, dmy(today));
  s.h_align(Range(3, 1), closed ? HAlign::Right : HAlign::Left);
  s.border(Range(3, 1, 3, width), Edge::Bottom);
  // Headers: centred, a left edge on each column and the right edge of the last.
  for (int h = 0; h < heads; ++h) {
    const int r = 4 + h;
    // The last column centred. A closed layout of 8 columns gives 9 in the first heading row and 8
    // in the second; the open double-line one gives 9, then 8 from width - 1.
    const int centred = closed ? width + (h == 0 ? 1 : 0)
                        : h == 0 && layout.centred_heading ? layout.centred_heading
                                                           : width - 1;
    s.h_align(Range(r, 1, r, centred), HAlign::Center);
    for (int c = 1; c <= width; ++c) {
      const SheetColumn& col = layout.columns[size_t(c - 1)];
      const QString& head = h == 0 ? col.head1 : col.head2;
      if (!head.isEmpty()) s.set(r, c, head);
      if (c < width || closed) s.border(Range(r, c), Edge::Left);
      if (c == width) s.border(Range(r, c), Edge::Right);
    }
    if (closed && h == 1) s.border(Range(r, width + 1), Edge::Left);
  }
  s.border(Range(4 + heads - 1, 1, 4 + heads - 1, width), Edge::Bottom);
  for (int k = 0; k < n; ++k) {
    const AssignmentPerson& p = rows[size_t(k)];
    for (int line = 0; line < lines; ++line) {
      // For the second person (k = 1) of a double-line list the rows are 6 + 2 = 8 and 9.
      const int r = first + k * lines + line;
      for (int c = 1; c <= width; ++c) {
        const SheetColumn& col = layout.columns[size_t(c - 1)];
        const PersonCell& cell = line == 0 ? col.line1 : col.line2;
        // A column without a function for this line is skipped, since calling an empty
        // std::function throws. Alignment and edges are still set, so the grid has no gaps at
        // empty cells.
        if (cell) {
          CellValue v = cell(p);
          if (!v.is_empty()) s.set(r, c, std::move(v));
        }
        s.h_align(Range(r, c), line == 0 ? col.align1 : col.align2);
        // A person's second line is closed by the left edge of the column past the last, not the
        // last column's right edge: the printed sheets the office files are drawn that way.
        if (c < width || closed) s.border(Range(r, c), Edge::Left);
        if (c < width) continue;
        if (line == 1) s.border(Range(r, c + 1), Edge::Left);
        else s.border(Range(r, c), Edge::Right);
      }
      // Only a person's last line is underlined, which keeps the two rows of a double-line entry
      // together.
      if (line == lines - 1) s.border(Range(r, 1, r, width), Edge::Bottom);
    }
  }
  return wb;
}

QString assignment_sheet_name(bool double_line) {
  return double_line ? QStringLiteral("grv_liste2") : QStringLiteral("grv_liste1");
}

}  // namespace assignments
