/*
 * Makes the bands of the printed lists, their headings and text or field lines, and sets up the
 * window and choice rows that go with them. Everything is placed on a grid of fixed character and
 * line measures, not by measuring the font. A list normally prints one heading and then either
 * refills one text line per row or declares a field line once.
 */
#include "reports/cadre/listing.h"

#include <QGridLayout>
#include <QLabel>

#include "platform/text/pictures.h"

namespace cadre {

namespace {

// A cell at column 10 starts 600 mils from the left edge, whatever texts stand before it.
constexpr report::Mils char_mils = 60, line_mils = 170;
const QString university = QStringLiteral("T.C.  VELMORA  ÜNİVERSİTESİ");

}  // namespace

report::Report listing_report() {
  report::Report r;
  r.font = report::Font{QStringLiteral("MS Sans Serif"), 8};
  return r;
}

report::Band listing_heading(const QStringList& lines, const QDate& day, report::Mils width) {
  return listing_heading(university, lines, day, width);
}

report::Band listing_heading(const QString& university_line, const QStringList& lines, const QDate& day,
                             report::Mils width) {
  if (width <= 0) width = listing_report().page.body().width();
  const report::Font bold{QString(), 0, true};
  report::Band b;
  int y = 0;
  for (const QString& text : QStringList{university_line} + lines) {
    b.items.push_back(report::text_item(QRect(0, y, width, line_mils), text, bold, Qt::AlignHCenter | Qt::AlignVCenter));
    y += line_mils;
  }
  // Without a date its line stays blank but keeps its height, so the rule does not move. With the
  // university and two more lines the date stands at 510, the rule at 720, and the band is 780
  // high.
  if (day.isValid())
    b.items.push_back(report::text_item(QRect(0, y, width, line_mils), text::report_date(day), {},
                                        Qt::AlignRight | Qt::AlignVCenter));
  y += line_mils + 40;
  b.items.push_back(report::line_item(QRect(0, y, width, 0)));
  b.height = y + 60;
  return b;
}

report::Band listing_line(const std::vector<ListingCell>& cells) {
  report::Band b;
  refill_listing_line(b, cells);
  return b;
}

void refill_listing_line(report::Band& line, const std::vector<ListingCell>& cells) {
  // A band made here before keeps its items' looks; only their places and texts change.
  const bool made = line.items.size() == cells.size() && line.height == line_mils;
  // A changed number of cells discards the old items. The height test also catches a fresh band
  // when there are no cells, which would otherwise keep the height it came with.
  if (!made) {
    line = report::Band{};
    line.height = line_mils;
    line.items.reserve(cells.size());
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    const ListingCell& c = cells[i];
    QString text = c.chars > 0 ? c.text.left(c.chars) : c.text;
    // Room for the widest letters and digits: a text is clipped to its rectangle.
    const int room = (std::max(int(text.size()), 1) * char_mils * 5) / 4 + char_mils;
    // Ten characters get 810 mils, although they take 600 on the grid, so a rectangle may reach
    // over the next cell's. Only the column decides where a text starts.
    const QRect rect(c.column * char_mils, 0, room, line_mils);
    if (!made) {
      line.items.push_back(report::text_item(rect, text));
    } else {
      line.items[i].rect = rect;
      line.items[i].text = std::move(text);
    }
  }
}

report::Band listing_field_line(const std::vector<ListingCell>& cells) {
  report::Band b;
  b.height = line_mils;
  b.items.reserve(cells.size());
  for (const ListingCell& c : cells) {
    // The row's value is not known yet, so the room comes from the declared width. A width of 0
    // counts as one character here, 135 mils, and does not mean the whole text.
    const int room = (std::max(c.chars, 1) * char_mils * 5) / 4 + char_mils;
    b.items.push_back(report::field_item(QRect(c.column * char_mils, 0, room, line_mils), c.text));
  }
  return b;
}

ReportDecl listing_decl(const QString& procedure, const QString& title) {
  ReportDecl d;
  d.procedure = procedure;
  d.title = title;
  d.variant = ReportDecl::A;
  d.scope = false;
  d.main_units = ReportDecl::no_main_units;
  d.status_line = false;
  return d;
}

void add_choice_row(QGridLayout* grid, const QString& caption, QWidget* first, QWidget* second) {
  // An empty QGridLayout already reports one row. Looking at its first cell tells it from a grid
  // with one row filled; otherwise the first choice would land in row 1.
  const int row = grid->rowCount() == 1 && !grid->itemAtPosition(0, 0) ? 0 : grid->rowCount();
  grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 0);
  if (second) {
    grid->addWidget(first, row, 1);
    grid->addWidget(second, row, 2);
  } else {
    grid->addWidget(first, row, 1, 1, 2);
  }
}

QString two_digits(qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace cadre
