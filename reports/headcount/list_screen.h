#pragma once
// What the list windows of the reports share beside the person list frame:
// the main-unit and title ranges with their drop lists, the row counter, the
// typed rows a list shows (each list row carries its index among them) and
// the report of a read that ended early.
#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <utility>
#include <vector>

#include "frame/code_lists.h"
#include "frame/login_state.h"
#include "person/person_list_frame.h"
#include "promotions/range_fields.h"

namespace headcount {

// The names a list window's own file takes from the person list frame and its
// list columns, said once: `using namespace headcount::list_names;`.
namespace list_names {
using person::PersonListDecl;
using person::PersonListRow;
using person::PersonListScreen;
using ui::column;
using ui::sorted_by;
using ui::unsorted;
}  // namespace list_names

// Keeps the declaration alive before the list frame is built on it.
struct Held {
  person::PersonListDecl held;
};

// A bound set to a code, whether or not the list holds it (the entry tells the code).
void set_bound(const promotions::RangeBound& b, int code);
// The same, showing `name` when the list lacks the code (added as its own entry, as a default from another list).
void set_bound(const promotions::RangeBound& b, int code, const QString& name);

// Ranges laid out in a grid: a caption, then the first and the last bound.
QGridLayout* range_grid(
    QWidget* parent,
    const std::vector<std::pair<QString, std::pair<promotions::RangeBound*, promotions::RangeBound*>>>& rows);

// A caption and the counter "KISI" beside it, added to `row`.
QLabel* count_label(QWidget* parent, QBoxLayout* row, const QString& caption);

// The names of the range drops and their entries.
struct RangeNames {
  const char *fak1 = "FAK_ADI1", *fak2 = "FAK_ADI2", *unv1 = "UNV_ADI1", *unv2 = "UNV_ADI2";
};

// The main-unit and title ranges: drops over a unit list and a title list (name
// and code fields given), each with its code entry FAK1, FAK2, UNV1, UNV2.
struct Ranges {
  promotions::RangeBound fak1, fak2, unv1, unv2;

  Ranges(QWidget* parent, const frame::CodeList* units, const QString& unit_name, const QString& unit_code,
         const frame::CodeList* titles, const QString& title_name, const QString& title_code,
         const RangeNames& names = {});
  // Over FAKQ and UNVQ, as most lists have them.
  Ranges(QWidget* parent, const frame::CodeLists* lists);
  // Users outside unit 99 list their own main unit only, whatever they chose.
  void own_main_unit_only(const frame::LoginState& state) const;
  // The ranges of the search stay for the next report window.
  void keep(frame::LoginState& state) const;
  // From the first entry after the lists' blank row to their last.
  void first_to_last() const;
  // The four bounds into a list's choice.
  template <class Choice>
  void into(Choice& c) const {
    c.fak1 = fak1.value();
    c.fak2 = fak2.value();
    c.unv1 = unv1.value();
    c.unv2 = unv2.value();
  }
};

// List rows of built rows: `values` of each, then its index among them.
template <class Row, class Values>
std::vector<person::PersonListRow> indexed_rows(const std::vector<Row>& rows, Values values) {
  std::vector<person::PersonListRow> out;
  out.reserve(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    QVariantList v = values(rows[i]);
    v.push_back(qint64(i));
    out.push_back({rows[i].SIC_NUM, std::move(v)});
  }
  return out;
}

// The built rows in the order the list shows them (the last value of a list
// row is its index among them).
template <class Row>
std::vector<Row> shown_of(const person::PersonListScreen& s, const std::vector<Row>& built) {
  std::vector<Row> out;
  for (const person::PersonListRow& r : s.shown_rows()) {
    const qint64 i = r.values.last().toLongLong();
    if (i >= 0 && i < qint64(built.size())) out.push_back(built[size_t(i)]);
  }
  return out;
}

// A read that ended on a failure, not at the end of the rows: the runtime's
// text, so a short list is not taken for the whole one.
void report_read_failure(int code);

}  // namespace headcount
