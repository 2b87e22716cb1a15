#pragma once
// The staff whose chosen date of the cadre record lies in a range, falls in a
// month or lies on or before a date (`gen55`), in ranges of main units and
// titles of both campuses: the list read in one statement, values bound, the
// names from the login's lists; its printed list, sheet and text file "tap55".
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "person/person_list_print.h"
#include "platform/db/database.h"

namespace lists {

struct Gen55Choice {
  int fak1 = 0, fak2 = 0, unv1 = 0, unv2 = 0;
  int title_basis = 1;  // ?XS1: 1 cadre title, 2 duty title (range and name shown)
  int unit_basis = 1;   // ?XS2: 1 cadre unit, 2 duty unit
  int date_kind = 1;    // ?XS3: 1 title ... 9 payment basis
  int date_test = 1;    // ?TRX: 1 from tr1 to tr2, 2 in `month` of any year, 3 on or before trsur (or empty)
  QDate tr1, tr2;
  int month = 1;
  QDate trsur;
};

struct TsqRow {
  qint64 SIC_NUM = 0;
  QString UNV_ADI, AD_SOY, KAD_DER, HIZ_ADI;
  QDate TARIH, EME_TAR, KAZ_TAR, ODE_TAR;
};

inline constexpr int gen55_date_kinds = 9;
// The radio text of a date kind (1 to 9) and the subtitle of its printed list.
QString gen55_date_kind_text(int kind);
QString gen55_subtitle(int kind);

QString gen55_statement(db::Database& db, const Gen55Choice& choice);
db::Binds gen55_binds(const Gen55Choice& choice);
// The rows in registry-number order. A failed read ends the rows there; `code` tells why.
std::vector<TsqRow> gen55_rows(db::Database& db, const frame::CodeLists* lists, const Gen55Choice& choice,
                               int* code = nullptr);

inline constexpr int gen55_rows_per_page = 44;
person::ListPrintLayout gen55_print_layout(int date_kind);
std::vector<report::Values> gen55_print_rows(const std::vector<TsqRow>& rows);

// A line of "tap55": the registry number in five places with leading zeros (a
// sixth digit takes the blank after them), title, name, degree, unit and the
// chosen date dd/mm/yyyy at fixed places.
QString tap55_line(const TsqRow& row);
QStringList tap55_lines(const std::vector<TsqRow>& rows);

void gen55(frame::ScreenContext& context);

}  // namespace lists
