#pragma once
// The service-class distributions of the civil-servant cadres: filled and
// empty by class over the marked main units (`gen3`), by class and degree
// over the marked units of one campus (`gen4`), free and used by six fixed
// classes of their own over a unit scope (`gen32`). A class is a band of
// title codes, both ends inclusive; each is a column of a count matrix, filled
// from one grouped statement per source and run.
#include <QDate>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "reports/cadre/count_matrix.h"
#include "reports/cadre/report_frame.h"

namespace cadre {

struct ServiceClass {
  QString code;
  int first = 0, last = 0;
};

// Where a table's filled (or used) figures come from: the cadre book, or head
// counts of the cadre records by cadre or duty place, classed by cadre title.
struct ClassSource {
  enum Counted { book, cadre_place, duty_place } filled = book;
  std::optional<int> status;  // the head counts: only this CAL_KOD
};

// ---------------------------------------------------------------- gen3

inline constexpr int gen3_classes = 7;

// Slots 1 to 7 of the shared class ranges, as the login or `gen4` left them.
std::vector<ServiceClass> shared_classes(const frame::CodeLists* lists, int count);

// Filled (first of a pair) and empty by class for the units given: both from
// the book, or the filled as head counts by cadre or duty place; the empty
// always from the book. The totals row is "TOPLAM ..... : ".
int gen3_table(db::Database& db, std::vector<MatrixRowHead> units, const std::vector<ServiceClass>& classes,
               const ClassSource& source, CountMatrix& m, const ReportStep& step = {});
// The class headers of `SINDIMQ`, up to ten, six characters each.
QStringList gen3_headers(const frame::CodeLists* lists);
// The portrait sheet; `m` null before the first run (the header alone).
sheet::Workbook gen3_workbook(const CountMatrix* m, const QStringList& headers, const QString& left_footer,
                              const QDate& today);
ReportDecl gen3_decl();

// ---------------------------------------------------------------- gen4

inline constexpr int class_degrees = 14;

// The classes of code list 1/98 (KOD2 other than 0) in code order, read now.
std::vector<ServiceClass> read_service_classes(db::Database& db, int* code = nullptr);
// A row per class read, degrees 1 to 14 in pairs over the units given on one
// campus; the classes read replace the shared class ranges of `lists`.
int gen4_table(db::Database& db, frame::CodeLists* lists, const std::vector<MatrixRowHead>& units, int uni,
               CountMatrix& m, const ReportStep& step = {});
sheet::Workbook gen4_workbook(const CountMatrix* m, const QDate& today);
ReportDecl gen4_decl();

// ---------------------------------------------------------------- gen32

const std::array<ServiceClass, 6>& gen32_classes();
// Free (first of a pair) and used by class for the units of the scope; the
// used as head counts of every status by cadre or duty place when asked.
int gen32_table(db::Database& db, int scope, int main_unit, ClassSource::Counted used, CountMatrix& m,
                const ReportStep& step = {});
sheet::Workbook gen32_workbook(const CountMatrix* m, const QString& left_footer, const QDate& today);
ReportDecl gen32_decl();

}  // namespace cadre
