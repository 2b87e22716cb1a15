/*
 * Fills and prints two tables of cadre-book sums by unit, title and degree. Both rest on one list
 * of positions, a position being one title and degree pair, with the total standing one past the
 * last. The matrix functions read the units, add each row of sums into the cells of its position
 * and then total the matrix; the page functions describe their layout in a DegreeReport and share
 * one routine that draws it. Headings, cells and totals rows are placed by the same position
 * numbers, so a change to the title list moves them together.
 */
#include "reports/cadre/campus_degree_tables.h"

#include <algorithm>

#include "platform/report/report.h"
#include "reports/cadre/cadre_counts.h"
#include "reports/cadre/degree_tables.h"

namespace cadre {

namespace {

// The titles of these tables are those of the academic degree tables, the
// assistant professor's from degree 3.
const std::vector<TitleDegrees>& campus_titles() {
  // Built on the first call and kept. The list is copied before the change, so the academic tables
  // keep their own first degree for title 103.
  static const std::vector<TitleDegrees> titles = [] {
    std::vector<TitleDegrees> out = academic_degree_titles();
    for (TitleDegrees& t : out)
      if (t.title == 103) t.first_degree = 3;
    return out;
  }();
  return titles;
}
constexpr int first_title = 101, last_title = 107;

// Indexes by distance from title 101, so the list must hold the titles in code order without a
// gap.
const QString& title_text(int title) { return campus_titles()[size_t(title - first_title)].status; }

// The position of a title's degree among the columns; -1 for a degree the tables have no column for.
int position_of(int title, int degree) {
  constexpr int degrees = 10;
  // A flat table of 7 titles by 10 degrees, built once. Title 103 in degree 4 sits at (103 - 101)
  // * 10 + 4 = 24; slots without a column keep -1.
  static const std::vector<int> table = [] {
    std::vector<int> out(size_t((last_title - first_title + 1) * degrees), -1);
    const auto& positions = degree_positions();
    for (size_t p = 0; p < positions.size(); ++p)
      out[size_t((positions[p].title - first_title) * degrees + positions[p].degree)] = int(p);
    return out;
  }();
  // Checked before indexing: a degree of 10 would otherwise read the slot of the next title's
  // degree 0.
  if (title < first_title || title > last_title || degree < 0 || degree >= degrees) return -1;
  return table[size_t((title - first_title) * degrees + degree)];
}

// Units of the chosen level with their cadre-book sums by title and degree, in
// two grouped statements. Each row of the sums goes straight into its unit's
// cells, the i-th sum into the i-th column of the degree's group: one look-up
// per row read, none per cell.
void fill_degree_matrix(db::Database& db, const UnitQuery& units, const FkadQuery& book, const std::vector<FkadSum>& sums,
                        CountMatrix& m) {
  m.reset(unit_rows(db, units));
  std::vector<std::pair<UnitKey, int>> rows;
  rows.reserve(size_t(m.unit_rows()));
  // Pairs of unit key and matrix row, sorted for the binary search below while the matrix keeps
  // its display order.
  for (int row = 0; row < m.unit_rows(); ++row) rows.emplace_back(m.key(row), row);
  std::sort(rows.begin(), rows.end());
  // The smaller of the two, so a sum without a column, or a column without a sum, is not touched.
  const int columns = std::min<int>(m.shape().group_size, int(sums.size()));
  each_fkad_sum(db, book, sums, [&](const UnitKey& key, int code, const GroupedCounts::Values& v) {
    // Undoes degree_code: 10304 gives title 103 and degree 4. A pair without a column is dropped,
    // and so is missing from the totals as well.
    const int p = position_of(code / 100, code % 100);
    if (p < 0) return;
    auto at = std::lower_bound(rows.begin(), rows.end(), key, [](const auto& r, const UnitKey& k) { return r.first < k; });
    // Walks on over equal keys, so a unit listed twice gets the figures in both rows. Adding to
    // the cell instead of overwriting it keeps earlier figures when a key and code come again. A
    // key that is not listed matches nothing.
    for (; at != rows.end() && at->first == key; ++at)
      for (int i = 0; i < columns; ++i) m.set(at->second, m.column(p, i), m.at(at->second, m.column(p, i)) + v[size_t(i)]);
  });
}

// What the two tables differ in: sheet, type sizes, spacing, captions and the extra totals rows.
// The defaults are those of the wider layout; lengths are in report::Mils.
struct DegreeReport {
  report::PageSetup page;
  QString font;
  double points = 8, heading_points = 6;
  QString title, axis_caption;
  bool short_forms = false;
  bool pair_headers = false;  // "D  B" under every degree
  // Rows to a page, with the totals rows counted in.
  int block_rows = 32;
  report::Mils char_width = 100, gap = 15, line_height = 180;
  int total_chars = 3;
  // The rows printed after the units, each a caption and one text per position.
  std::vector<std::pair<QString, std::vector<qint64>>> totals;
  bool unit_rows_only = false;  // the matrix's totals row is not printed as a detail row
};

// Draws the heading, the matrix's rows and the extra totals rows in blocks. The matrix must have a
// group for the total after its degree positions, since the total's heading is measured from that
// group's cells.
report::Pages degree_pages(const CountMatrix& m, const DegreeReport& d) {
  using report::text_item;
  report::Report r;
  r.page = d.page;
  r.font = report::Font{d.font, d.points};
  const report::Font bold{d.font, d.points, true};
  const report::Font small{d.font, d.heading_points};
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter, centre = Qt::AlignCenter;
  const int per_position = m.shape().group_size;
  const report::Mils name_width = 30 * d.char_width, h = d.line_height;
  // Cells 3 characters wide; the total's as wide as its heading needs.
  const int total_column = degree_position_count * per_position;
  auto cell_width = [&](int column) { return (column >= total_column ? d.total_chars : 3) * d.char_width; };
  // Left edges of the cells, plus one entry past the last that gives the full width. With 100 to a
  // character and a gap of 15, the first cell starts at 3015 and the second at 3330.
  std::vector<report::Mils> xs{name_width + d.gap};
  for (int c = 0; c < m.columns(); ++c) xs.push_back(xs.back() + cell_width(c) + d.gap);
  auto x_of = [&](int column) { return xs[size_t(column)]; };
  const report::Mils width = x_of(m.columns());
  // The room of positions [first, first + count) across their cells.
  auto span = [&](int first, int count, report::Mils top, report::Mils height) {
    // Takes off the gap after the last cell, so neighbouring frames do not touch. For a pair of
    // cells 135 wide with a gap of 10, the room is 135 + 10 + 135 = 280.
    return QRect(x_of(first * per_position), top, x_of((first + count) * per_position) - x_of(first * per_position) - d.gap, height);
  };

  report::Band heading;
  heading.items.push_back(text_item(QRect(0, 0, width, h), QStringLiteral("T.C.  VELMORA  ÜNİVERSİTESİ"), bold, centre));
  heading.items.push_back(text_item(QRect(0, h, width, h), d.title, bold, centre));
  // Each part of the heading starts where the one above ends. With a line height of 180 the titles
  // start at 420, the degrees at 780 and the unit caption at 960, and the heading is 1200 high.
  const report::Mils titles_top = 2 * h + 60;
  heading.items.push_back(text_item(QRect(0, titles_top, name_width, 2 * h), d.axis_caption, bold));
  const QStringList headings = degree_headings(d.short_forms);
  for (int t = first_title; t <= last_title; ++t) {
    const auto [first, count] = positions_of(t);
    report::Item item = text_item(span(first, count, titles_top, 2 * h), headings[t - first_title], small, centre);
    item.wrap = true;
    item.frame = true;
    heading.items.push_back(item);
  }
  report::Item total = text_item(span(degree_position_count, 1, titles_top, 2 * h), headings.last(), small, centre);
  total.frame = true;
  heading.items.push_back(total);
  const report::Mils degrees_top = titles_top + 2 * h;
  heading.items.push_back(text_item(QRect(0, degrees_top, name_width, h), QStringLiteral("DERECELER .............................. :"), bold));
  const auto& positions = degree_positions();
  for (int p = 0; p < degree_position_count; ++p)
    heading.items.push_back(text_item(span(p, 1, degrees_top, h), QString::number(positions[size_t(p)].degree), small, centre));
  const report::Mils names_top = degrees_top + h;
  heading.items.push_back(text_item(QRect(0, names_top, name_width, h), QStringLiteral("ANA BİLİM DALI"), bold));
  if (d.pair_headers) {
    for (int p = 0; p < degree_position_count; ++p) heading.items.push_back(text_item(span(p, 1, names_top, h), QStringLiteral("D  B"), small, centre));
    heading.items.push_back(text_item(span(degree_position_count, 1, names_top, h), QStringLiteral("D     B"), small, centre));
  }
  heading.items.push_back(report::line_item(QRect(0, names_top + h + 20, width, 0)));
  heading.height = names_top + h + 60;

  report::Band closing;
  closing.height = 40;
  closing.items.push_back(report::line_item(QRect(0, 20, width, 0)));
  closing.ends_page = true;

  report::Composer composer(r);
  composer.print(heading);
  int printed = 0;
  // A full block is closed and the heading repeated before the next row.
  auto next_row = [&] {
    // Tested before a row is printed, not after it: with blocks of 32, row 33 opens a new page,
    // while a table of exactly 32 rows ends without a bare heading.
    if (printed == d.block_rows) {
      composer.print(closing);
      composer.print(heading);
      printed = 0;
    }
    ++printed;
  };
  report::Band band;
  band.height = h;
  // Leaves out the matrix's own totals row when the report prints its totals separately, which
  // would otherwise show them twice.
  const int detail_rows = d.unit_rows_only ? m.unit_rows() : m.rows();
  for (int row = 0; row < detail_rows; ++row) {
    next_row();
    band.items.clear();
    band.items.push_back(text_item(QRect(0, 0, name_width, h), m.caption(row).left(30)));
    for (int c = 0; c < m.columns(); ++c) {
      const QString text = cell_text(m.at(row, c));
      if (!text.isEmpty()) band.items.push_back(text_item(QRect(x_of(c), 0, cell_width(c), h), text, {}, right));
    }
    band.items.push_back(report::line_item(QRect(0, h, width, 0), 5));
    composer.print(band);
  }
  for (const auto& [caption, cells] : d.totals) {
    next_row();
    band.items.clear();
    band.items.push_back(text_item(QRect(0, 0, name_width, h), caption, bold));
    // Runs up to and including the total's position, so `cells` needs degree_position_count + 1
    // entries. Each figure is centred over its whole group, because filled and empty totals have a
    // row of their own.
    for (int p = 0; p <= degree_position_count; ++p) {
      const QString text = cell_text(cells[size_t(p)]);
      if (!text.isEmpty()) band.items.push_back(text_item(span(p, 1, 0, h), text, {}, centre));
    }
    band.items.push_back(report::line_item(QRect(0, h, width, 0), 5));
    composer.print(band);
  }
  composer.print(closing);
  return composer.finish();
}

}  // namespace

// The order of this list is the column order of both tables; position p here is group p of the
// matrix.
const std::vector<DegreePosition>& degree_positions() {
  static const std::vector<DegreePosition> positions = [] {
    std::vector<DegreePosition> out;
    for (const DegreeColumn& c : degree_columns(campus_titles())) out.push_back({c.title, c.degree});
    return out;
  }();
  return positions;
}

QStringList degree_headings(bool short_forms) {
  // The short forms shorten the professor's and the total's only.
  QStringList out;
  for (const TitleDegrees& t : campus_titles()) out << (short_forms && t.title == 101 ? t.printed_short : t.printed);
  out << (short_forms ? QStringLiteral("TOP") : QStringLiteral("TOPLAM"));
  return out;
}

// First position and number of positions of a title, found by adding up the degree counts of the
// titles before it. Both end degrees count, so degrees 3 to 5 would make 3 positions. A title not
// in the list gives {0, 0}.
std::pair<int, int> positions_of(int title) {
  int first = 0;
  for (const TitleDegrees& t : campus_titles()) {
    const int count = t.last_degree - t.first_degree + 1;
    if (t.title == title) return {first, count};
    first += count;
  }
  return {0, 0};
}

MatrixShape cetvel1_shape() {
  return {.groups = degree_position_count, .group_size = 1, .totals_caption = QStringLiteral("TOPLAM (SERBEST + BLOKE)..:")};
}

void cetvel1_matrix(db::Database& db, int faculty, CountMatrix& m, const std::function<void(const QString&)>& status) {
  UnitQuery units;
  units.kind = UnitQuery::of_main_unit;
  units.main_unit = faculty;
  units.display_order = true;
  FkadQuery book;
  // The unit rows carry exact unit keys, so the sums must be grouped the same way to find their
  // rows.
  book.grouping = Grouping::unit;
  book.by_degree = true;
  book.first_title = first_title;
  book.last_title = last_title;
  book.main_unit = faculty;
  fill_degree_matrix(db, units, book, {FkadSum::free_and_blocked}, m);
  if (status)
    for (int row = 0; row < m.unit_rows(); ++row) status(m.caption(row));
  if (status) status(QStringLiteral("SATIR TOPLAMI....."));
  m.total();
  if (status) status(QStringLiteral("SÜTUN TOPLAMI....."));
}

report::Pages cetvel1_pages(const CountMatrix& m) {
  DegreeReport d;
  // 15 inches wide and 11 high.
  d.page.paper = report::custom_paper(279.4, 381);
  // The paper is given upright, 279.4 by 381 mm, and turned here to lie on its long side.
  d.page.orientation = QPageLayout::Landscape;
  d.font = QStringLiteral("MS Sans Serif");
  d.title = QStringLiteral("1. SAYILI CETVEL");
  d.axis_caption = QStringLiteral("AKADEMİK ÜNVANLAR............... :");
  d.block_rows = 32;
  d.total_chars = 6;
  return degree_pages(m, d);
}

MatrixShape gen11z_shape() { return {.groups = degree_position_count, .group_size = 2}; }

void gen11z_matrix(db::Database& db, int mode, int faculty, CountMatrix& m, const std::function<void(const QString&)>& status) {
  const UnitQuery units = scope_query(mode, faculty);
  FkadQuery book;
  // Must follow the row keys of the scope: mode 1 lists main units with their sub-units summed in,
  // the other modes list exact units. The faculty narrows the read in mode 2 alone.
  book.grouping = mode == 1 ? Grouping::main_unit : Grouping::unit;
  book.by_degree = true;
  book.first_title = first_title;
  book.last_title = last_title;
  book.main_unit = mode == 2 ? faculty : 0;
  // The order of the sums sets the cells of each pair: filled first, empty second. The "D  B"
  // headers and the totals rows of the pages rely on it.
  fill_degree_matrix(db, units, book, {FkadSum::used, FkadSum::empty}, m);
  if (status)
    for (int row = 0; row < m.unit_rows(); ++row)
      for (const DegreePosition& at : degree_positions())
        status(m.caption(row).trimmed() + QStringLiteral("--") + title_text(at.title) + QStringLiteral("--") +
               QString::number(at.degree));
  m.total();
}

report::Pages gen11z_pages(const CountMatrix& m) {
  DegreeReport d;
  d.page.orientation = QPageLayout::Landscape;
  d.font = QStringLiteral("Times New Roman");
  d.points = 6;
  d.heading_points = 5;
  d.char_width = 45;
  d.gap = 10;
  d.line_height = 130;
  d.title = QStringLiteral("AKADEMİK PERSONELİN ÜNİVERSİTEDEKİ DOLU BOŞ SAYILARI");
  d.axis_caption = QStringLiteral("AKADEMIK ÜNVANLAR............... :");
  d.short_forms = true;
  d.pair_headers = true;
  d.block_rows = 30;
  d.unit_rows_only = true;
  std::vector<qint64> filled, empty;
  // Splits the matrix's totals row, which holds pairs, into one row of filled and one of empty
  // figures. The last step, p equal to degree_position_count, takes the grand total's pair, so the
  // matrix must have been totalled before.
  for (int p = 0; p <= degree_position_count; ++p) {
    filled.push_back(m.at(m.totals_row(), m.column(p, 0)));
    empty.push_back(m.at(m.totals_row(), m.column(p, 1)));
  }
  d.totals = {{QStringLiteral("TOPLAM ( DOLU ) ..... : "), filled}, {QStringLiteral("TOPLAM ( BOS  ) ..... : "), empty}};
  return degree_pages(m, d);
}

}  // namespace cadre
