#pragma once
// The education lists of the staff: by units with the latest or every education
// row (gen7), at one education level (gen8), by unit with the science branch
// (gen15). A run reads the cadre rows of its ranges with the identity rows
// joined in one bound statement and the education rows of the same persons in
// one more (gen15 its science branches in a third); titles, unit names and code
// texts come from the login's lists.
#include <QDate>
#include <QString>
#include <optional>
#include <unordered_map>
#include <vector>

#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/sheet/workbook.h"
#include "reports/headcount/education_rows.h"

namespace frame {
class CodeLists;
}

namespace headcount {

// The cadre rows a list takes: main units and titles from the cadre or the duty
// columns, both bounds inclusive; campus and employment status when set.
struct StaffChoice {
  int unit_low = 0, unit_high = 0;
  int title_low = 0, title_high = 0;
  bool duty_units = false, duty_titles = false;
  std::optional<int> campus;  // fpkad.UNI
  std::optional<int> status;  // fpkad.CAL_KOD
};

// The conditions of a choice over fpkad aliased p, its values put into `binds`:
// reads of other tables for the same persons join fpkad p under them.
QString staff_condition(const StaffChoice& choice, db::Binds& binds);

// The orders of the lists; the registry number last, so both engines agree.
enum class StaffOrder {
  unit_title_degree,  // the chosen unit's three levels, the chosen title, the cadre degree
  unit_duty_title,    // the chosen unit's three levels, the duty title
  registry_number,
};

// A cadre row with the person's identity row beside it.
struct StaffMember {
  qint64 sic_num = 0;
  int kad_der = 0, kad_unv = 0, gor_unv = 0;
  int kad_ana = 0, kad_alt = 0, kad_abd = 0, gor_ana = 0, gor_alt = 0, gor_abd = 0;
  QDate mem_tar, uni_tar, ode_tar;
  int sig_gun = 0, sig_ay = 0, sig_yil = 0;
  bool identity = false;  // the person has a pnk row
  QString first_name, surname, tc_number;  // trailing blanks cut
  int sex = 0;
  QDate birth_date;
};

std::vector<StaffMember> read_staff(db::Database& db, const StaffChoice& choice, StaffOrder order, int* code = nullptr);

// Each person's education rows (education_rows.h), the latest graduation last (undated rows after the dated ones).
// The education rows of the persons `choice` takes, of `level` only when it is not 0.
EducationRows read_education(db::Database& db, const StaffChoice& choice, int level = 0, int* code = nullptr);

// ---------------------------------------------------------------- gen7

struct Gen7Row {
  int FLG = 0;
  int SS = 0;
  qint64 SIC_NUM = 0;
  QString TC_NUM, UNV_ADI, AD_SOY, KAD_DER, ANA_ADI;
  int EGI_KOD = 0;
  QDate MEZ_TAR;
  QString OKU_ADI, FAK_ADI, BOL_ADI, ALT_ADI, ABD_ADI;
  QDate MEM_TAR, UNI_TAR;
};

// `all_education`: a row per education row (" Tüm"), none for a person without;
// else a row per person with the latest row (" Son").
std::vector<Gen7Row> gen7_rows(db::Database& db, const frame::CodeLists* lists, const StaffChoice& choice,
                               bool all_education, int* code = nullptr);
// "İŞARETLE": marks the rows without a faculty (or department) name, keeps only
// the marked ones and numbers them from 1. Marks once set stay set.
void gen7_mark(std::vector<Gen7Row>& rows, bool no_faculty, bool no_department);
// "Sil": the marked rows leave the list; the others keep their numbers.
void gen7_remove_marked(std::vector<Gen7Row>& rows);
sheet::Workbook gen7_sheet(const std::vector<Gen7Row>& rows, const QDate& today);

// ---------------------------------------------------------------- gen8

struct Gen8Choice {
  StaffChoice staff;
  int level = 0;
  int sex = 1;  // 1 " Tümü", 2 " Bay", 3 " Bayan"
  std::optional<QDate> promotion_day;  // only ODE_TAR of this day and month, any year
  std::optional<std::pair<QDate, QDate>> graduation_period;
};

struct Gen8Row {
  qint64 SIC_NUM = 0;
  QString TC_NUM, UNV_ADI, PER_ADI, SOY_ADI, HIZ_ADI, ABD_ADI, MEZ_TAR, EGI_KOD, OKU_ADI;
};

std::vector<Gen8Row> gen8_rows(db::Database& db, const frame::CodeLists* lists, const Gen8Choice& choice,
                               int* code = nullptr);
sheet::Workbook gen8_sheet(const std::vector<Gen8Row>& rows, const QString& level_text, const QDate& today);

// ---------------------------------------------------------------- gen15

struct Gen15Row {
  QString ANA_ADI, ALT_ADI, ABD_ADI, YAN_ADI;
  qint64 SIC_NUM = 0;
  QString UNV_ADI;
  int KAD_DER = 0;
  QString AD_SOY, EGI_ADI;
  QDate DOG_TAR;
  int UNV_KOD = 0, EGI_KOD = 0, ANA = 0, ALT = 0, ABD = 0, YAN = 0;
};

// `level` 0: any, with each person's latest level; else only the persons with a row of it.
std::vector<Gen15Row> gen15_rows(db::Database& db, const frame::CodeLists* lists, const StaffChoice& choice, int level,
                                 int* code = nullptr);
// Grouped under unit headings, no header row; the data from row 6.
sheet::Workbook gen15_sheet(const std::vector<Gen15Row>& rows, const QDate& today);

// ---------------------------------------------------------------- screens

void gen7(frame::ScreenContext& context);
void gen8(frame::ScreenContext& context);
void gen15(frame::ScreenContext& context);

}  // namespace headcount
