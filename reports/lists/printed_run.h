#pragma once
// What the printed lists on the report frame share: the box of their own
// choices, and a run that steps the bar per row read, counts the rows and
// lays out today's pages.
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QWidget>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame/code_controls.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/db/status.h"
#include "platform/ui/controls.h"
#include "reports/cadre/listing.h"
#include "reports/cadre/report_frame.h"

namespace lists {

// An empty box for the choice rows (cadre::add_choice_row) and its grid.
inline std::pair<QWidget*, QGridLayout*> choice_box(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  return {box, grid};
}

// `pages` lays out the rows for a day: a function or a lambda.
template <class Row, class Layout>
cadre::ReportRun printed_run(int code, const std::vector<Row>& rows, const cadre::ReportStep& step, Layout pages) {
  cadre::ReportRun r;
  r.code = code;
  if (code != 0) return r;
  for (size_t i = 0; i < rows.size(); ++i) step(QString());
  r.count = qint64(rows.size());
  r.pages = pages(rows, QDate::currentDate());
  return r;
}

// The text of each day a list prints, made once: thousands of rows share a few thousand days.
template <class Format>
class DayTexts {
 public:
  explicit DayTexts(Format format) : format_(format) {}
  const QString& operator()(const QDate& day) {
    const auto [at, added] =
        texts_.try_emplace(day.isValid() ? day.toJulianDay() : std::numeric_limits<qint64>::min());
    if (added) at->second = format_(day);
    return at->second;
  }

 private:
  Format format_;
  std::unordered_map<qint64, QString> texts_;
};

// A registry number's cell of a printed line: whole, as six digits and more need.
inline cadre::ListingCell registry_cell(int column, qint64 sic) { return {column, 0, QString::number(sic)}; }

// The pages of a printed list on `r`: its heading (cadre::listing_heading), the column
// heads, then one line per row, `cells` giving a row's.
template <class Row, class Cells>
report::Pages listing_pages(const report::Report& r, const report::Band& heading,
                            const std::vector<cadre::ListingCell>& heads, const std::vector<Row>& rows, Cells cells) {
  report::Composer composer(r);
  composer.print(heading);
  composer.print(cadre::listing_line(heads));
  report::Band line;
  for (const Row& row : rows) {
    cadre::refill_listing_line(line, cells(row));
    composer.print(line);
  }
  return composer.finish();
}

// The title range a printed list offers (`UNV1`, `UNV2`), 101 to 300 at open, on a row of its own.
inline std::pair<QComboBox*, QComboBox*> title_range_row(QWidget* box, QGridLayout* grid,
                                                         const frame::ScreenContext& context, const QString& caption) {
  static const frame::CodeList none;
  const frame::CodeList& titles = context.state.code_lists ? context.state.code_lists->UNVQUE : none;
  QComboBox* first = frame::code_filter(box, QStringLiteral("UNV1"), titles, 101);
  QComboBox* last = frame::code_filter(box, QStringLiteral("UNV2"), titles, 300);
  cadre::add_choice_row(grid, caption, first, last);
  return {first, last};
}

// The codes chosen in a pair of range lists, first and last.
inline std::pair<int, int> chosen_range(const QComboBox* first, const QComboBox* last) {
  return {ui::chosen_code(first), ui::chosen_code(last)};
}

// The order or option chosen in the frame's first option group; 1 when it has none.
inline int chosen_option(const cadre::ReportChoices& choices) { return choices.options.empty() ? 1 : choices.options[0]; }

// A printed list's rows from one statement, `fill` making each from the cursor;
// `code` gets the read's status. Held whole: a name missing from the login's
// lists is read while the rows are walked.
template <class Row, class Fill>
std::vector<Row> listed_rows(db::Database& db, const QString& sql, const db::Binds& binds, int* code, Fill fill) {
  std::vector<Row> out;
  db::Cursor c = db.query(sql, binds);
  int st;
  while ((st = c.next()) == db::status::ok) out.push_back(fill(c));
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// A printed list's run: `choose` reads the window's own choices as the run
// starts, `rows` reads the rows (db, login lists, choice, status) and `pages`
// lays them out.
template <class Choose, class Rows, class Layout>
auto listed_run(Choose choose, Rows rows, Layout pages) {
  return [choose, rows, pages](db::Database& db, const cadre::ReportChoices& choices, const cadre::ReportStep& step) {
    int code = 0;
    const auto found = rows(db, choices.lists, choose(choices), &code);
    return printed_run(code, found, step, pages);
  };
}

}  // namespace lists
