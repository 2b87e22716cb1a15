#pragma once
// What the academic cadre distributions share: the nine title pairs with
// their labels, the shape of their matrix and its report and sheet layout.
#include <QStringList>

#include "reports/cadre/count_matrix.h"
#include "reports/cadre/matrix_output.h"

namespace cadre {

// The report's labels of the nine titles and the totals ("PROF." .. "TOPLAM").
QStringList academic_report_labels();
// The spreadsheet's ("PROF." .. "EĞİ.ÖĞR.", "TOPLAM").
QStringList academic_sheet_labels();

// Nine pairs and their totals, with `layers` counts per cell.
MatrixShape academic_shape(int layers = 1);

// The report of one layer: the heading, the same pair header under every label,
// pair 106 and the totals 4 characters wide, the others 3.
MatrixReportDecl academic_report(const CountMatrix& m, const QString& title, const QString& pair_header, int layer = 0);

// The sheet of one layer with row 5 `first` and `second` under every pair.
HouseSheetDecl academic_sheet(const QString& title, const QString& first, const QString& second, int layer = 0);

}  // namespace cadre
