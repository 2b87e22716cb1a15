#pragma once
// The four key dates of the active staff's cadre records (civil service,
// university, cadre and title) by main unit (`gen25`), in ranges of main units
// and titles of the cadre or, by choice 3, of the duty place: one bound
// statement, printed into the window's page view.
#include <QDate>
#include <vector>

#include "frame/code_lists.h"
#include "platform/db/database.h"
#include "platform/report/pages.h"
#include "reports/cadre/report_frame.h"

namespace lists {

struct Gen25Choice {
  int fak1 = 0, fak2 = 0, unv1 = 101, unv2 = 300;
  int secim = 1;  // ?SECIM1: 1 units, 2 cadre title, 3 duty title, 4 registry number
};

struct Gen25Row {
  qint64 SIC_NUM = 0;
  QString AD_SOY, BIRIM, UNV_ADI;  // the cadre unit and title whatever the choice
  QDate MEM_TAR, UNI_TAR, KAD_TAR, UNV_TAR;
};

std::vector<Gen25Row> gen25_rows(db::Database& db, const frame::CodeLists* lists, const Gen25Choice& choice,
                                 int* code = nullptr);
QString gen25_statement(db::Database& db, const Gen25Choice& choice);
db::Binds gen25_binds(const Gen25Choice& choice);

report::Pages gen25_pages(const std::vector<Gen25Row>& rows, const QDate& print_date);

cadre::ReportDecl gen25_decl();

}  // namespace lists
