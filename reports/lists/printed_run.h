#pragma once
// What the printed lists on the report frame share: the box of their own
// choices, and a run that steps the bar per row read, counts the rows and
// lays out today's pages.
#include <QDate>
#include <QGridLayout>
#include <QWidget>
#include <utility>
#include <vector>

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

}  // namespace lists
