#pragma once
// The staff who entered the university in a period (`gorbas`), cadre titles in
// a range, in one of four orders, printed on 11 by 15 inch continuous paper
// and shown a page at a time in the window: one bound statement.
#include <QDate>
#include <vector>

#include "frame/code_lists.h"
#include "platform/db/database.h"
#include "platform/report/pages.h"
#include "reports/cadre/report_frame.h"

namespace lists {

struct GorbasChoice {
  QDate tar1, tar2;  // empty: day 0; an empty second one is the first plus 15000 days
  int unv1 = 101, unv2 = 300;
  int order = 1;  // ?SECO: 1 entry date, 2 registry number, 3 title, 4 unit
};

struct GorbasRow {
  qint64 SIC_NUM = 0;
  QString AD_SOY, UNV_ADI, BIRIM;
  QDate UNI_TAR;
};

// The system's day 0, which an empty date stands for.
QDate day_zero();
// The period the choice reads, its empty dates filled in.
std::pair<QDate, QDate> gorbas_period(const GorbasChoice& choice);

std::vector<GorbasRow> gorbas_rows(db::Database& db, const frame::CodeLists* lists, const GorbasChoice& choice,
                                   int* code = nullptr);
QString gorbas_statement(db::Database& db, const GorbasChoice& choice);
db::Binds gorbas_binds(const GorbasChoice& choice);

QPageSize gorbas_paper();
report::Pages gorbas_pages(const std::vector<GorbasRow>& rows, const QDate& print_date);

cadre::ReportDecl gorbas_decl();

}  // namespace lists
