#pragma once
// The official cadre tables by title: the civil-servant table (I) of one main
// unit, TABLO 2 of titles, classes and degrees with its approval block, and the
// administrative title-by-degree charts. Rows are the titles of funv whose
// list group XYZ_KOD lies between the table's bounds, in that order; the
// figures come from one grouped statement over fkad per run.
#include <QDate>
#include <array>
#include <map>
#include <vector>

#include "reports/cadre/report_frame.h"

namespace cadre {

struct TitleLine {
  int UNV_KOD = 0;
  qint64 GEN_KOD = 0;
  QString UNV_ADI;  // cut to 30
  QString SIN_ADI;
};
// Titles with `above` < XYZ_KOD (and XYZ_KOD < `below` when it is not 0), in XYZ_KOD order.
std::vector<TitleLine> titles_in_group(db::Database& db, int above, int below, int* code = nullptr);

// Which two figures of fkad a table shows for each title and degree.
enum class Figures { filled_empty, free_filled };

// Sums of the two figures by title and degree 1 to 13 over the main units
// given (and one campus when `uni` is not 0); no statement without units.
using DegreeSums = std::map<std::pair<int, int>, std::array<qint64, 2>>;
DegreeSums degree_sums(db::Database& db, int above, int below, Figures figures, const std::vector<int>& main_units,
                       int uni, int* code = nullptr);

// The marked main units of `main_unit_flag_queue`, in queue order: code and name.
struct MarkedUnit {
  int ANA_H = 0;
  QString HIZ_ADI;
};
std::vector<MarkedUnit> marked_main_units(const frame::CodeLists* lists);

// The windows over the marked main units (`FCQLST`): "BUL", the sheet from its
// button, a bar that goes on across runs without wrapping, the long status line.
ReportDecl marked_units_decl(const QString& procedure, const QString& title);

// The status line of a title as its rows are placed: the last degree's sums
// over the marked units, named by the last unit; cut to 100.
QString title_status(const TitleLine& t, int degree, const MarkedUnit& unit, qint64 first, qint64 second,
                     Figures figures);

// ---------------------------------------------------------------- (I) table

struct ServantLine {
  QString UNV_ADI;
  qint64 UNV_KOD = 0;  // GEN_KOD; 0 in the total entry
  QString SINIF;
  qint64 DOL = 0, BOS = 0;
  qint64 TOP() const { return DOL + BOS; }
};
// A line per title with cadres of the unit on the campus, then "TOPLAM ......".
std::vector<ServantLine> gen30_list(db::Database& db, int main_unit, int uni, const ReportStep& step = {},
                                    int* code = nullptr);
// The sheet of `lines` for the unit named (the list's own); no lines before a run.
sheet::Workbook gen30_workbook(const std::vector<ServantLine>& lines, const QString& unit_name,
                               const QString& institution_code);
ReportDecl gen30_decl();

// ---------------------------------------------------------------- TABLO 2

struct ClassRow {
  QString unv_kod, gen_kod, name, cls;  // texts 1 to 4
  std::array<qint64, 29> n{};           // degree pairs 1..26, first and second sums, their total
};
// Titles with a sub-total row per run of one class (and the empty rows this
// order leaves) or titles alone, then the grand total row "GENEL TOPLAM  ".
std::vector<ClassRow> class_table(const std::vector<TitleLine>& titles, const DegreeSums& sums, bool subtotal_rows);

struct SummaryLine {
  QString text;
  qint64 first = 0, second = 0, total = 0;
};
// The class summary of a table without sub-total rows: a line per run of one
// class, then "GENEL TOPLAM ..... ".
std::vector<SummaryLine> class_summary(const std::vector<ClassRow>& rows);

struct Tablo2Decl {
  QString title;
  QString first_head, second_head;  // row 10
  bool zoom = true;
  bool summary = false;
};
sheet::Workbook tablo2_workbook(const std::vector<ClassRow>& rows, const Tablo2Decl& decl, const QString& official_name,
                                const QString& official_title, const QString& institution_code, const QDate& today);

// The title group of `?TMT`: 1 administrative, 2 academic, 3 all.
std::pair<int, int> title_group_bounds(int group);
// The rows of a run: the group's titles over the marked units (and campus).
std::vector<ClassRow> tablo2_rows(db::Database& db, int group, Figures figures, const std::vector<MarkedUnit>& units,
                                  int uni, bool subtotal_rows, const ReportStep& step = {}, int* code = nullptr);
ReportDecl unsider2_decl();
ReportDecl unsider3_decl();
ReportDecl unsider_decl();

// ---------------------------------------------------------------- charts

struct ChartRow {
  QString name, cls;
  std::array<qint64, 32> n{};  // degree pairs 1..13, two pairs left empty, the row totals
};
struct Chart {
  QString title;
  std::array<QString, 16> heads, second_heads;
  std::vector<ChartRow> rows;  // the titles, then "TOPLAM ................ : "
};
// `figure` 0: filled and empty pairs; 1 filled or 2 empty in each pair's first place.
Chart title_chart(db::Database& db, int figure, const std::vector<MarkedUnit>& units, const ReportStep& step = {},
                  int* code = nullptr);
sheet::Workbook undedb_workbook(const Chart& chart, const QDate& today);
sheet::Workbook unvder_workbook(const Chart& chart, const QString& footer, const QDate& today);
ReportDecl undedb_decl();
ReportDecl unvder_decl();

}  // namespace cadre
