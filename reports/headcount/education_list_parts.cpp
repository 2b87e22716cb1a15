/*
 * Building blocks for the staff education lists: cached names, worksheet tables and page setup,
 * and the range, option and close controls of the windows. A row builder creates one RunNames per
 * run and asks it for titles, units and code texts while it walks the staff. The sheet builders
 * call list_page and title_line, and those with a flat table pass prepared cells to list_table,
 * whose returned row tells them where the data ended. The widget helpers keep no state and work on
 * the parent, layout or screen handed to them.
 */
#include "reports/headcount/education_list_parts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "person/person_list_frame.h"
#include "person/person_register.h"
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"

namespace headcount {

// Searches before emplacing, so the lookup runs on a miss alone; an empty name is cached too. The
// returned reference stays valid through later insertions, since std::map does not move its nodes,
// but not beyond the life of this RunNames.
const QString& RunNames::title(int code) {
  auto it = titles_.find(code);
  if (it == titles_.end()) it = titles_.emplace(code, lookups_.title_name(code)).first;
  return it->second;
}

// The key needs all three codes, because the cached UnitNames holds the names of the whole path.
const frame::UnitNames& RunNames::unit(int main, int sub, int department) {
  const auto key = std::make_tuple(main, sub, department);
  auto it = units_.find(key);
  if (it == units_.end()) it = units_.emplace(key, lookups_.unit_name_path_simple(main, sub, department)).first;
  return it->second;
}

const QString& RunNames::code_text(int system, int group, int code) {
  const auto key = std::make_tuple(system, group, code);
  auto it = codes_.find(key);
  if (it == codes_.end()) it = codes_.emplace(key, lookups_.code_text(system, group, code)).first;
  return it->second;
}

QString dmy(const QDate& d) { return text::report_date(d); }

sheet::CellValue text_cell(const QString& s) { return s.isEmpty() ? sheet::CellValue() : sheet::CellValue(s); }

void title_line(sheet::Worksheet& ws, int row, int last_column, const QString& text) {
  const sheet::Range line(row, 1, row, last_column);
  ws.merge(line);
  ws.h_align(line, sheet::HAlign::Center);
  ws.set(row, 1, text);
}

// Rows may hold fewer cells than the header. With no rows the result is header_row itself, so a
// caller must check before it formats a range that starts at header_row + 1.
int list_table(sheet::Worksheet& ws, int header_row, const QStringList& header, bool edge_every_header_cell,
               int header_right, const std::vector<std::vector<sheet::CellValue>>& rows, int data_right) {
  const int width = int(header.size());
  for (int c = 1; c <= width; ++c) {
    ws.set(header_row, c, header[c - 1]);
    if (edge_every_header_cell || c == 1) ws.border(sheet::Range(header_row, c), sheet::Edge::Left);
  }
  ws.border(sheet::Range(header_row, header_right), sheet::Edge::Right);
  ws.border(sheet::Range(header_row, 1, header_row, width), sheet::Edge::Bottom);
  int row = header_row;
  for (const auto& cells : rows) {
    ++row;
    // Empty cells are skipped, so they are never written to the sheet; the edges below are set
    // whether or not their cell has content.
    for (int c = 1; c <= int(cells.size()); ++c)
      if (!cells[size_t(c - 1)].is_empty()) ws.set(row, c, cells[size_t(c - 1)]);
    ws.border(sheet::Range(row, 1), sheet::Edge::Left);
    ws.border(sheet::Range(row, data_right), sheet::Edge::Right);
  }
  ws.border(sheet::Range(row, 1, row, width), sheet::Edge::Bottom);
  return row;
}

void list_page(sheet::Worksheet& ws, sheet::Orientation orientation) {
  ws.page().orientation = orientation;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().center_vertically = false;
}

void choose_code(QComboBox* drop, int code, const QString& text) {
  // findData gives -1 for a code the drop lacks; the new entry goes to the end, so its index is
  // count() - 1.
  int i = drop->findData(code);
  if (i < 0) {
    drop->addItem(QStringLiteral("%1 %2").arg(code).arg(text), code);
    i = drop->count() - 1;
  }
  drop->setCurrentIndex(i);
}

RangeDrops range_drops(QWidget* parent, QBoxLayout* into, const frame::CodeLists* lists, const QString& unit_label,
                       const QString& title_label) {
  // Static, so the references below have a list to bind to when there is no login list.
  static const frame::CodeList none;
  RangeDrops d;
  const frame::CodeList& units = lists ? lists->ANAQ : none;
  const frame::CodeList& titles = lists ? lists->UNVQ : none;
  d.unit_low = frame::code_filter(parent, QStringLiteral("FAKADI1"), units);
  d.unit_high = frame::code_filter(parent, QStringLiteral("FAKADI2"), units);
  d.title_low = frame::code_filter(parent, QStringLiteral("UNV_ADI1"), titles);
  d.title_high = frame::code_filter(parent, QStringLiteral("UNV_ADI2"), titles);
  // From the second and the last entries of the lists (the first is blank).
  auto preset = [](QComboBox* drop, const frame::CodeList& list, int entry, const QString& name) {
    // Entry 0 is the blank one, so a list needs two entries to offer a preset. With exactly two,
    // low and high both land on entry 1.
    if (list.size() < 2) return;
    choose_code(drop, int(list.number(entry, QStringLiteral("KOD"))), list.text(entry, name));
  };
  // The unit drops are filled from ANAQ but preset from FAKQ; choose_code adds an entry if the
  // FAKQ code is not among those offered.
  if (lists) {
    preset(d.unit_low, lists->FAKQ, 1, QStringLiteral("AD"));
    preset(d.unit_high, lists->FAKQ, lists->FAKQ.size() - 1, QStringLiteral("AD"));
    preset(d.title_low, lists->UNVQ, 1, QStringLiteral("AD"));
    preset(d.title_high, lists->UNVQ, lists->UNVQ.size() - 1, QStringLiteral("AD"));
  }
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(unit_label, parent), 0, 0);
  grid->addWidget(d.unit_low, 0, 1);
  grid->addWidget(d.unit_high, 0, 2);
  grid->addWidget(new QLabel(title_label, parent), 1, 0);
  grid->addWidget(d.title_low, 1, 1);
  grid->addWidget(d.title_high, 1, 2);
  grid->setColumnStretch(3, 1);
  into->addLayout(grid);
  return d;
}

QWidget* titled_options(QWidget* parent, const QString& use_label, const QString& title, const QStringList& texts,
                        int initial, std::function<void(int)> chosen, const QString& tip) {
  QGroupBox* box = ui::option_group(parent, use_label, texts, initial, std::move(chosen));
  box->setTitle(title);
  box->setToolTip(tip);
  return box;
}

void name_close_button(person::PersonListScreen& screen, const QString& text) {
  // Found by object name, so the button must already exist; without one nothing happens. After the
  // rename a search for the old name no longer finds this button.
  if (auto* close = screen.findChild<QPushButton*>(QStringLiteral("BCIKIS"))) {
    close->setObjectName(QStringLiteral("BIPTAL"));
    close->setText(text);
  }
}

}  // namespace headcount
