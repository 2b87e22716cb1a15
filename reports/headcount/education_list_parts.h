#pragma once
// What the education lists share: the names of a run's codes, each looked up
// once, the tables of their sheets, and the controls of their windows.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "frame/lookups.h"
#include "person/person_list_frame.h"
#include "platform/sheet/workbook.h"

class QBoxLayout;
class QComboBox;
class QWidget;

namespace frame {
class CodeList;
class CodeLists;
}  // namespace frame


namespace headcount {

// Titles, units and code texts from the login's lists; a code they lack is read
// once per run, not once per row.
class RunNames {
 public:
  RunNames(db::Database& db, const frame::CodeLists* lists) : lookups_(db, lists) {}
  const QString& title(int code);
  const frame::UnitNames& unit(int main, int sub, int department);
  const QString& code_text(int system, int group, int code);

 private:
  frame::Lookups lookups_;
  std::map<int, QString> titles_;
  std::map<std::tuple<int, int, int>, frame::UnitNames> units_;
  std::map<std::tuple<int, int, int>, QString> codes_;
};

// Day/month/four-digit year, empty for no date.
QString dmy(const QDate& d);
// A text cell, empty for an empty text.
sheet::CellValue text_cell(const QString& s);

// A title line of a sheet: `text` in column A of `row`, merged over A to
// `last_column` and centred.
void title_line(sheet::Worksheet& ws, int row, int last_column, const QString& text);

// The table of a list sheet: the header texts in `header_row` with a left edge
// on each of their cells (`edge_every_header_cell`) or on the first alone, and a
// right edge on `header_right`; one row per list row under it with a left edge
// on A and a right edge on `data_right`; a line under the header and under the
// last row written, across the header's width. Gives the last row written.
int list_table(sheet::Worksheet& ws, int header_row, const QStringList& header, bool edge_every_header_cell,
               int header_right, const std::vector<std::vector<sheet::CellValue>>& rows, int data_right);

// The page of the list sheets: no grid, no margins, centred across.
void list_page(sheet::Worksheet& ws, sheet::Orientation orientation);

// A drop list of a login list (code and text, the blank entry first) set on
// `code`; a code the list lacks gets an entry of its own with `text`.
void choose_code(QComboBox* drop, int code, const QString& text = {});

// The range drops of the education lists: first and last main unit over ANAQ,
// first and last title over UNVQ, preset from the second and the last entries
// of FAKQ and UNVQ.
struct RangeDrops {
  QComboBox *unit_low = nullptr, *unit_high = nullptr, *title_low = nullptr, *title_high = nullptr;
};
RangeDrops range_drops(QWidget* parent, QBoxLayout* into, const frame::CodeLists* lists,
                       const QString& unit_label = QStringLiteral("BİRİM ADI"),
                       const QString& title_label = QStringLiteral("UNVAN ADI"));
// A titled option group (ui::option_group) with its tip.
QWidget* titled_options(QWidget* parent, const QString& use_label, const QString& title, const QStringList& texts,
                        int initial, std::function<void(int)> chosen, const QString& tip = {});

// The list rows of the rows a run built: `values` gives a row's columns, and
// each list row carries its place in `built` last, so the rows can be taken
// back in the order the list shows them.
template <class Row, class Values>
std::vector<person::PersonListRow> list_rows(const std::vector<Row>& built, Values values) {
  std::vector<person::PersonListRow> out;
  out.reserve(built.size());
  for (size_t i = 0; i < built.size(); ++i) {
    QVariantList v = values(built[i]);
    v.push_back(qint64(i));
    out.push_back({built[i].SIC_NUM, std::move(v)});
  }
  return out;
}
template <class Row>
std::vector<Row> in_shown_order(const person::PersonListScreen& screen, const std::vector<Row>& built) {
  std::vector<Row> out;
  for (const person::PersonListRow& r : screen.shown_rows()) out.push_back(built[size_t(r.values.last().toLongLong())]);
  return out;
}

// The list window's close button as these windows name it.
void name_close_button(person::PersonListScreen& screen, const QString& text);

}  // namespace headcount
