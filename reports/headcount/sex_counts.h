#pragma once
// Men and women of the staff: by unit and academic title (fakcin for the main
// units of this university, fbircin for the units of one faculty) and by title
// (cinbir for the titles below the group 3000, akdyas for a title range). Each
// run is two statements: the units or titles, then one grouped count.
#include <QDate>
#include <array>
#include <memory>
#include <vector>

#include "reports/cadre/report_frame.h"

namespace frame {
class CodeLists;
}

namespace headcount {

// ---------------------------------------------------------------- by unit and academic title

// A unit's row: a male and a female count for each of the titles 101 to 109,
// then the two row totals (BY101, BYN101 ... BYTOP, BYNTOP).
struct SexRow {
  QString HIZ_ADI;
  std::array<qint64, 20> n{};
  qint64 staff = 0;  // the staff rows counted into the row, of any sex (none for a total row)
};

struct FakcinChoice {
  int status = 1;           // CAL_KOD
  int title_kind = 1;       // 1 duty title, 2 cadre title
  int unit_kind = 1;        // 1 duty main unit, 2 cadre main unit
  bool article35 = false;   // MD35 = 1 left out
};
// The active main units of campus 1 in their display order, then "   TOPLAM ....: ".
std::vector<SexRow> fakcin_rows(db::Database& db, const frame::CodeLists* lists, const FakcinChoice& c,
                                int* code = nullptr);
// The units of one main unit (itself, its sub-units, their departments), each
// counted over what lies under it; no total row.
std::vector<SexRow> fbircin_rows(db::Database& db, const frame::CodeLists* lists, int main_unit, int* code = nullptr);
// The one sheet of both.
sheet::Workbook sex_rows_workbook(const std::vector<SexRow>& rows, const QDate& today);

cadre::ReportDecl fakcin_decl();
cadre::ReportDecl fbircin_decl();

// ---------------------------------------------------------------- by title

struct TitleSexRow {
  int UNV_KOD = 0;
  qint64 GEN_KOD = 0;
  QString SIN_ADI, UNV_ADI;
  qint64 ERKEK = 0, KADIN = 0;
  qint64 TOPLAM() const { return ERKEK + KADIN; }
};

struct TitleSexList {
  std::vector<TitleSexRow> rows;
  qint64 read = 0;  // the persons read
};
// The titles of 0 < XYZ_KOD < `group_below` (no upper bound when 0) over the
// whole university (`main_unit` 0) or one main unit, every status:
// "AKADEMİK TOPLAM" before the first title coded above 109, "İDARİ TOPLAM" last.
TitleSexList cinbir_rows(db::Database& db, int main_unit, bool article35, int* code = nullptr, int group_below = 3000);
sheet::Workbook cinbir_workbook(const std::vector<TitleSexRow>& rows, const QString& unit_name, const QDate& today);
cadre::ReportDecl cinbir_decl();

struct AkdyasChoice {
  int first_unit = 0, last_unit = 0;      // main-unit codes, both included
  int first_group = 0, last_group = 0;    // the titles' XYZ_KOD, both included
  int status = 0;
  bool article35 = false;
  int left_out = 0;                       // a main unit left out when not 0
};
// The titles of the range with the counts of the units, then "TOPLAM".
TitleSexList akdyas_rows(db::Database& db, const AkdyasChoice& c, const cadre::ReportStep& step = {},
                         int* code = nullptr);
sheet::Workbook akdyas_workbook(const std::vector<TitleSexRow>& rows, const QDate& today);
cadre::ReportDecl akdyas_decl();

}  // namespace headcount
