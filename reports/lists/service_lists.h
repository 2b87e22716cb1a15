#pragma once
// The service length since the university start (`akdgf`) and the academic
// staff with their e-mail and current administrative duty (`apib`): each read
// in one statement, values bound, with its printed list and its text file.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "person/person_list_print.h"
#include "platform/db/database.h"

namespace lists {

// ---------------------------------------------------------------- akdgf

struct AkdgfChoice {
  QDate tar1, tar2;  // an empty second date is the first + 15000 days
  int unv1 = 0, unv2 = 0, fak1 = 0, fak2 = 0;
  int basis = 1;  // 1 the duty unit, 2 the cadre unit
};

struct AkdgfRow {
  qint64 SIC_NUM = 0;
  QString AD_SOY, UNV_ADI, BIRIM;
  QDate UNI_TAR;
  int GUN = 0, AY = 0, YIL = 0;
  QString HIZ_SUR;  // days + " Gün " + months + " AY " + years + " Yıl"
};

inline constexpr int akdgf_default_span = 20000;  // days before today of the first date
inline constexpr int akdgf_open_span = 15000;     // days after the first date when the second is empty

// The second date as the fill takes it.
QDate akdgf_last_date(const AkdgfChoice& choice);
QString akdgf_period_text(int days, int months, int years);
QString akdgf_statement(db::Database& db, int basis);
db::Binds akdgf_binds(const AkdgfChoice& choice);
// In registry-number order; the time served runs to `today`.
std::vector<AkdgfRow> akdgf_rows(db::Database& db, const frame::CodeLists* lists, const AkdgfChoice& choice,
                                 const QDate& today, int* code = nullptr);

inline constexpr int akdgf_rows_per_page = 40;
person::ListPrintLayout akdgf_print_layout();
std::vector<report::Values> akdgf_print_rows(const std::vector<AkdgfRow>& rows);
// A line of "adsoy.dat", 128 characters.
QString akdgf_line(const AkdgfRow& row);
QStringList akdgf_lines(const std::vector<AkdgfRow>& rows);

void akdgf(frame::ScreenContext& context);

// ---------------------------------------------------------------- apib

struct ApibRow {
  QString PER_ADI, SOY_ADI, INT_ADR;  // blank without an identity row
  QString IDR_GRV;  // the administrative duty current on the day, blank for none
  QString UNV_ADI;  // the duty title
  QString BIRIM, ABD;  // the main unit and the department of the duty unit
  qint64 SIC_NUM = 0;
  int KAD_ANA = 0, KAD_UNV = 0;
};

// Cadre titles below this one are the academic staff.
inline constexpr int apib_title_limit = 200;

QString apib_statement(db::Database& db);
db::Binds apib_binds(const QDate& today);
// By registry number; of two duties current on `today` the later start holds.
std::vector<ApibRow> apib_rows(db::Database& db, const frame::CodeLists* lists, const QDate& today,
                               int* code = nullptr);

inline constexpr int apib_rows_per_page = 30;
person::ListPrintLayout apib_print_layout();
std::vector<report::Values> apib_print_rows(const std::vector<ApibRow>& rows);
// A line of the file, 244 characters.
QString apib_line(const ApibRow& row);
QStringList apib_lines(const std::vector<ApibRow>& rows);

void apib(frame::ScreenContext& context);

}  // namespace lists
