#pragma once
// What the list reads and outputs of this folder share: the cadre records with
// their identity rows, the end of a read told apart from its failure, and the
// typed rows turned into printed rows or file lines one by one.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/status.h"
#include "person/person_list_frame.h"
#include "platform/report/report.h"
#include "platform/ui/list_box.h"
#include "schema/catalogue.h"

namespace lists {

// fpkad as p with its identity row n, where there is one.
inline QString fpkad_with_pnk(db::Database& db) {
  return QStringLiteral("FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
}

// The status of a read that went to its end: ok; a failure stays itself.
inline int end_code(int st) { return st == db::status::end_of_data ? db::status::ok : st; }

template <class Row, class Line>
QStringList lines_of(const std::vector<Row>& rows, Line line) {
  QStringList out;
  out.reserve(qsizetype(rows.size()));
  for (const Row& r : rows) out << line(r);
  return out;
}

template <class Row, class Values>
std::vector<report::Values> print_rows_of(const std::vector<Row>& rows, Values values) {
  std::vector<report::Values> out;
  out.reserve(rows.size());
  for (const Row& r : rows) out.push_back(values(r));
  return out;
}

// A button that sorts the list ascending by one of its columns.
struct SortButton {
  const char* label;
  const char* text;
  int column;
};
inline void add_sort_buttons(person::PersonListScreen& s, std::initializer_list<SortButton> buttons) {
  for (const SortButton& b : buttons) {
    const int column = b.column;
    s.add_button(QLatin1String(b.label), QString::fromUtf8(b.text), [&s, column] { s.list()->list()->sort(column); });
  }
}

}  // namespace lists
