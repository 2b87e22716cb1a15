#pragma once
// The staff whose cadre and duty differ and the staff by pay degree: `gen22`
// (working staff whose cadre unit is not their duty unit, straight into a
// sheet), `gen47` (titles or places differ, a list with its print and sheet)
// and `gen53` (a degree range of the chosen pay track over the chosen title
// and unit). Each list is read in one statement, values bound, the names from
// the login's lists.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "person/person_list_print.h"
#include "platform/db/database.h"
#include "platform/sheet/workbook.h"

namespace lists {

// ---------------------------------------------------------------- gen22

struct Gen22Row {
  qint64 SIC_NUM = 0;
  QString PER_ADI, SOY_ADI;  // as stored; empty without an identity row
  QString KAD_YER, GOR_YER;  // the joined unit paths of the cadre and the duty
  QString UNV_ADI;           // the cadre title
};

// "Bul" does nothing for a bound of 0 or an upper bound below the lower.
bool gen22_may_search(int unv1, int unv2);
QString gen22_statement(db::Database& db);
db::Binds gen22_binds(int unv1, int unv2);
// In cadre-unit, title and degree order.
std::vector<Gen22Row> gen22_rows(db::Database& db, const frame::CodeLists* lists, int unv1, int unv2,
                                 int* code = nullptr);
sheet::Workbook gen22_workbook(const std::vector<Gen22Row>& rows, const QDate& today);

void gen22(frame::ScreenContext& context);

// ---------------------------------------------------------------- gen47

struct Gen47Choice {
  int fak1 = 0, fak2 = 0, unv1 = 0, unv2 = 0;
  int seco = 1;  // 1 the titles differ, 2 the places differ
};

struct KgRow {
  qint64 SIC_NUM = 0;
  QString AD_SOY;  // "--" without an identity row
  QString KAD_UNV, GOR_UNV, KAD_YER, GOR_YER;
};

// Registry numbers from this one on are left out of the list.
inline constexpr qint64 gen47_number_limit = 100000;

QString gen47_statement(db::Database& db, int seco);
db::Binds gen47_binds(const Gen47Choice& choice);
std::vector<KgRow> gen47_rows(db::Database& db, const frame::CodeLists* lists, const Gen47Choice& choice,
                              int* code = nullptr);
person::ListPrintLayout gen47_print_layout();
std::vector<report::Values> gen47_print_rows(const std::vector<KgRow>& rows);
sheet::Workbook gen47_workbook(const std::vector<KgRow>& rows, const QDate& today);

void gen47(frame::ScreenContext& context);

// ---------------------------------------------------------------- gen53

struct Gen53Choice {
  int fak1 = 0, fak2 = 0, unv1 = 0, unv2 = 0;
  // Inclusive like the other bounds: both 0, as the window opens, list only staff whose
  // degree of the chosen kind is 0, which a kept record never has; a degree not recorded matches no bound.
  int der1 = 0, der2 = 0;
  int xs1 = 1;  // title: 1 cadre, 2 duty
  int xs2 = 1;  // unit: 1 cadre, 2 duty
  int xs3 = 1;  // degree: 1 payment basis, 2 acquired right, 3 retirement basis
};

struct AyRow {
  qint64 SIC_NUM = 0;
  int DER = 0;
  QString UNV_ADI, AD_SOY, HIZ_ADI;
};

QString gen53_statement(db::Database& db, const Gen53Choice& choice);
db::Binds gen53_binds(const Gen53Choice& choice);
// In registry-number order.
std::vector<AyRow> gen53_rows(db::Database& db, const frame::CodeLists* lists, const Gen53Choice& choice,
                              int* code = nullptr);
person::ListPrintLayout gen53_print_layout();
std::vector<report::Values> gen53_print_rows(const std::vector<AyRow>& rows);

void gen53(frame::ScreenContext& context);

}  // namespace lists
