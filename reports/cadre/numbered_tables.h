#pragma once
// The numbered tables of academic cadres: free and blocked cadres (table 1)
// or blocked ones only (table 2) of the cadre book, a column for every title
// 101 to 109 and each of its degrees, a row per unit and the column totals.
// `sayceta` counts the flagged units of one main unit by their own triple,
// `saycetb` and `saycetc` the marked entries of a list by their whole main unit.
#include <QDate>

#include "reports/cadre/cadre_counts.h"
#include "reports/cadre/matrix_output.h"
#include "reports/cadre/report_frame.h"

namespace cadre {

// The title and degree of every column, in order; table B counts 103 only in degrees 3 to 5.
ColumnSet numbered_columns(bool table_b);

struct NumberedChoice {
  int table = 1;          // 1 free + blocked, 2 blocked
  bool article35 = false; // article-35 cadres taken off the free ones (A and C)
  int uni = 0;            // the campus; 0 none chosen
};

QString numbered_title(int table);

// One column per title and degree, no totals group, the totals row "TOPLAM.....".
MatrixShape numbered_shape(bool table_b);

// `sayceta`: units of `main_unit` on the campus (fhiz UNI) with ST1 set, each by its own triple.
int sayceta_matrix(db::Database& db, int main_unit, const NumberedChoice& c, CountMatrix& m);
// `saycetb` (table B, no article-35 option) and `saycetc`: `rows` counted by
// their whole main unit, the campus matched on the cadre rows.
int numbered_list_matrix(db::Database& db, std::vector<MatrixRowHead> rows, bool table_b, const NumberedChoice& c,
                         CountMatrix& m);

// The bar's steps of a run: one per cell placed, then one per cell added into
// the totals; with `with_status` (table A) each also names its cell.
void numbered_steps(const CountMatrix& m, bool table_b, bool with_status, const ReportStep& step);

report::Pages numbered_pages(const CountMatrix& m, int table, bool table_b);
// The sheet of tables A and C; `caption` heads it ("... DERECELİ DAĞILIMI" or "... BİRİMLERDEKİ SAYILARI").
sheet::Workbook numbered_workbook(const CountMatrix& m, int table, const QString& caption, bool sayceta,
                                  const QDate& today);

ReportDecl sayceta_decl();
ReportDecl saycetb_decl();
ReportDecl saycetc_decl();

}  // namespace cadre
