/*
 * Holds the shared layout of the academic distributions: academic_shape sizes the matrix, and
 * academic_report and academic_sheet describe one layer of it for print and spreadsheet, each with
 * its own spelling of the labels.
 */
#include "reports/cadre/academic_titles.h"

#include "reports/cadre/cadre_counts.h"

namespace cadre {

QStringList academic_report_labels() {
  return {"PROF.", "DOÇ.", "YRD.DOÇ.", "OGR.GOR.", "OKUT.", "ARS.GOR.", "UZMAN", "CEVİR.", "EG.OG.", "TOPLAM"};
}

QStringList academic_sheet_labels() {
  return {"PROF.", "DOÇ.", "YRD.DOÇ.", "ÖĞR.GÖR.", "OKUTMAN", "ARŞ.GÖR.", "UZMAN", "ÇEVİRMEN", "EĞİ.ÖĞR.", "TOPLAM"};
}

MatrixShape academic_shape(int layers) {
  MatrixShape s;
  s.groups = academic_titles;
  s.group_size = 2;
  s.layers = layers;
  return s;
}

MatrixReportDecl academic_report(const CountMatrix& m, const QString& title, const QString& pair_header, int layer) {
  MatrixReportDecl d;
  d.title = title;
  d.group_labels = academic_report_labels();
  // Runs one past the titles because the totals pair needs a header too.
  for (int i = 0; i <= academic_titles; ++i) d.group_headers << pair_header;
  // 106 is turned into a zero-based pair index by subtracting the first title's code.
  d.cell_chars = cell_widths(m, 106 - first_academic_title);
  d.layer = layer;
  return d;
}

HouseSheetDecl academic_sheet(const QString& title, const QString& first, const QString& second, int layer) {
  HouseSheetDecl d;
  d.title = title;
  d.group_labels = academic_sheet_labels();
  d.position_labels = QStringList{first, second};
  d.layer = layer;
  return d;
}

}  // namespace cadre
