#pragma once
// Staff lists of the headcount reports with their prints and outputs: the
// staff holding an education level (`egicindu`), the education status list
// with its diskette file (`egihiztr`), the staff waiting in their degree
// (`maho2`) and the staff by birthplace (`dogyer`). Each search reads with one
// statement, values bound; names come from the login's lists.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "person/person_list_print.h"
#include "platform/db/database.h"
#include "platform/sheet/workbook.h"

namespace headcount {

// ---------------------------------------------------------------- egicindu

struct EgcqRow {
  qint64 SIC_NUM = 0;
  QString UNV_ADI, ADSOY, HIZ_ADI, CIN, EGI;
  QDate BIT_TAR;
  QString OKU_ADI, FAK_ADI, BOL_ADI;
  int EGI_KOD = 0;
};

struct EgicinduChoice {
  int unv1 = 0, unv2 = 0, fak1 = 0, fak2 = 0;
  int level1 = 1, level2 = 0;
  int title_basis = 1;  // 1 cadre, 2 duty
  int unit_basis = 1;   // 1 cadre, 2 duty
  int sex = 3;          // 1 " Bay", 2 " Bayan", 3 " Tümü"
  QString school, faculty, department;  // name prefixes, compared exactly
};

// A person with a cadre record in the ranges and an education row in the level
// range: the row with the latest graduation date among those, kept only when
// its names begin with the prefixes given.
// `read`: the rows the statement gave.
std::vector<EgcqRow> egicindu_rows(db::Database& db, const frame::CodeLists* lists, const EgicinduChoice& choice,
                                   int* code = nullptr, qint64* read = nullptr);
QString egicindu_statement(db::Database& db, const EgicinduChoice& choice);
db::Binds egicindu_binds(const EgicinduChoice& choice);

inline constexpr int egicindu_rows_per_page = 40;
const person::ListPrintLayout& egicindu_print_layout();
std::vector<report::Values> egicindu_print_rows(const std::vector<EgcqRow>& rows);

// ---------------------------------------------------------------- egihiztr

struct EgihiztrRow {
  qint64 SIC_NUM = 0;
  QString AD_SOY, UNV_ADI, OGR_DUR, HIZ_ADI;
  QDate TARIH;
  int KAD_DER = 0;
};

// Every cadre record whose duty title and duty main unit lie in the ranges,
// whatever its status; the education status is the faculty of the person's
// latest education row.
std::vector<EgihiztrRow> egihiztr_rows(db::Database& db, const frame::CodeLists* lists, int unv1, int unv2, int fak1,
                                       int fak2, int* code = nullptr, qint64* read = nullptr);
QString egihiztr_statement(db::Database& db);

inline constexpr int egihiztr_rows_per_page = 48;
const person::ListPrintLayout& egihiztr_print_layout();
std::vector<report::Values> egihiztr_print_rows(const std::vector<EgihiztrRow>& rows);
// The lines of "adsoy.dat": name, title, status and unit at 30 each, the date at
// 129, the degree at 141, two blanks between.
QString egihiztr_line(const EgihiztrRow& row);
QStringList egihiztr_lines(const std::vector<EgihiztrRow>& rows);

// ---------------------------------------------------------------- maho2

struct Maho2Row {
  int SS = 0;
  qint64 SIC_NUM = 0;
  QString ADSOY, UNV_ADI;
  int KAD_DER = 0;
  QString EME, KAZ, ODE, ANA_ADI;
  QDate EME_TAR, KAZ_TAR, ODE_TAR;
  QString ALT_ADI;
};

// The cadre records in the ranges (cadre unit and title) with a pay-track
// degree below the cadre degree, in unit order, numbered from 1.
std::vector<Maho2Row> maho2_rows(db::Database& db, const frame::CodeLists* lists, int fak1, int fak2, int unv1,
                                 int unv2, int* code = nullptr);
QString maho2_statement(db::Database& db);
sheet::Workbook maho2_sheet(const std::vector<Maho2Row>& rows);

// ---------------------------------------------------------------- dogyer

struct NqRow {
  qint64 SIC_NUM = 0;
  QString ST, UNV_ADI, HIZ_ADI, ADSOY, CIN, DOG_YER;
  QDate DOG_TAR;
  QString BAB_ADI, NUF_IL;
};

struct DogyerChoice {
  QString birthplace;        // a prefix, as stored; blank: every place
  bool working_only = true;  // " Çalışanları göster"
  int fak1 = 0, fak2 = 0, unv1 = 0, unv2 = 0;
  int title_place = 1, unit_place = 1;  // names shown: 1 cadre, 2 duty
  bool dates = false;
  QDate tr1, tr2;
  int sex = 3;
};

// Persons of pnk whose cadre title and unit (the active record's, else the
// leaver's, else 0) lie in the ranges; leavers marked "*".
std::vector<NqRow> dogyer_rows(db::Database& db, const frame::CodeLists* lists, const DogyerChoice& choice,
                               int* code = nullptr);
QString dogyer_statement(db::Database& db, const DogyerChoice& choice);
db::Binds dogyer_binds(const DogyerChoice& choice);
inline constexpr int dogyer_rows_per_page = 40;
const person::ListPrintLayout& dogyer_print_layout();
std::vector<report::Values> dogyer_print_rows(const std::vector<NqRow>& rows);

// The screens.
void egicindu(frame::ScreenContext& context);
void egihiztr(frame::ScreenContext& context);
void maho2(frame::ScreenContext& context);
void dogyer(frame::ScreenContext& context);

}  // namespace headcount
