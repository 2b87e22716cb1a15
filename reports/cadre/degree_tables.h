#pragma once
// The academic cadres of the cadre book fkad counted by unit, title and
// degree: filled (KUL_SAY) and empty (BOS_SAY) side by side for the seven
// titles and their degrees (`gen11`), one of the two (`gen21`), both for the
// degrees 1 to 14 of one chosen title (`gen60`), and the monthly table of
// every teaching title by degree 1 to 7 over the whole campus (`unvder2`).
// Each run reads its rows and its sums in two bound statements.
#include <QDate>
#include <vector>

#include "reports/cadre/cadre_counts.h"
#include "reports/cadre/matrix_output.h"
#include "reports/cadre/report_frame.h"

namespace cadre {

// A title of a degree table and the degrees it has columns for, with its
// heading in the status line, in print (a long and a short form) and on the sheet.
struct TitleDegrees {
  int title = 0;
  int first_degree = 0, last_degree = 0;
  QString status, printed, printed_short, sheet;
};
// One column of such a table: a title's degree, its title's texts.
struct DegreeColumn {
  int title = 0, degree = 0;
  const TitleDegrees* of = nullptr;
};
std::vector<DegreeColumn> degree_columns(const std::vector<TitleDegrees>& titles);

// 101: 1; 102: 1-3; 103: 1-5; 104, 105: 1-7; 106: 4-7; 107: 1-6; 33 columns.
const std::vector<TitleDegrees>& academic_degree_titles();

// `gen11`: two counts a column, filled (less article 35's when ticked) then empty.
MatrixShape gen11_shape();
int gen11_matrix(db::Database& db, const ReportChoices& choice, CountMatrix& m, const ReportStep& step = {});
report::Pages gen11_pages(const CountMatrix& m);
sheet::Workbook gen11_workbook(const CountMatrix& m, int paper, const QDate& today);
ReportDecl gen11_decl();

// `gen21`: one count a column, filled for `title_kind` 1, empty for 2.
MatrixShape gen21_shape(int figure);
int gen21_matrix(db::Database& db, const ReportChoices& choice, CountMatrix& m, const ReportStep& step = {});
report::Pages gen21_pages(const CountMatrix& m, int figure);
sheet::Workbook gen21_workbook(const CountMatrix& m, int figure, const QDate& today);
ReportDecl gen21_decl();

// `gen60`: the chosen title's degrees 1 to 14, filled and empty, units of both campuses.
MatrixShape gen60_shape();
int gen60_matrix(db::Database& db, const ReportChoices& choice, CountMatrix& m, const ReportStep& step = {});
report::Pages gen60_pages(const CountMatrix& m, const QString& title_name);
ReportDecl gen60_decl();

// `unvder2`: a row per title of XYZ_KOD 1 to 1999 in that order, degrees 1 to 7,
// the cadre rows of the campus by their own UNI.
MatrixShape unvder2_shape();
int unvder2_matrix(db::Database& db, const ReportChoices& choice, CountMatrix& m, const ReportStep& step = {});
report::Pages unvder2_pages(const CountMatrix& m);
// `m` null: the sheet before any run, its heading and footnote only.
sheet::Workbook unvder2_workbook(const CountMatrix* m, const QString& left_footer, const QDate& today);
ReportDecl unvder2_decl();

}  // namespace cadre
