#pragma once
// The change tables of teaching staff, corrected by hand before they go out:
// the leavers of a period and those who moved to an administrative title
// (`ayrcet`), and the appointed teaching staff with their old and new places
// (`ogrcet`). Each fill reads in one or two bound statements; the rows found
// without a cadre record or an identity row are told in one box after it.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/sheet/workbook.h"

namespace lists {

// The check of both screens: a from-date after the to-date is refused; a one-day range is taken.
inline const QString change_table_date_message = QStringLiteral("Tarih1, tarih2 den büyük olamaz..");
bool change_table_dates_ok(const QDate& from, const QDate& to);

struct AyrcetChoice {
  QDate from, to;
  int unv1 = 0, unv2 = 0, fak1 = 0, fak2 = 0;
  bool entirely_only = true;  // ?DDD " Tamamıyla Ayrılanları Bul"
  int unit_place = 1;         // ?BRM: 1 cadre unit, 2 duty unit (names only)
  int title_basis = 1;        // ?UNVV: 1 cadre title, 2 duty title (range only)
};

struct AyrcetRow {
  qint64 SIC_NUM = 0;
  QString TC_NUM, DR, AD_SOY, HIZ_ADI, ABD_ADI;
  int KAD_DER = 0;
  QString UNV_ADI, AYR_TAR, ACIK;
  int ANA = 0, ALT = 0, ABD = 0;
};

struct ChangeTableFill {
  QStringList problems;  // one line per row left out for a missing record
  int code = 0;          // a failed read ends the rows there
};

inline const QString administrative_move_reason = QStringLiteral("İdari ünvana geçti");

QString ayrcet_moves_statement(db::Database& db);
db::Binds ayrcet_moves_binds(const AyrcetChoice& choice);
std::vector<AyrcetRow> ayrcet_rows(db::Database& db, const frame::CodeLists* lists, const AyrcetChoice& choice,
                                   ChangeTableFill* fill = nullptr);
sheet::Workbook ayrcet_workbook(const std::vector<AyrcetRow>& rows, bool with_numbers, const QDate& today);

struct OgrcetRow {
  qint64 SIC_NUM = 0;
  QString TC_NUM, AD_SOY, HIZ_ADI1, HIZ_ADI2, ABD_ADI1, ABD_ADI2;
  int KAD_DER1 = 0;
  QString UNV_ADI1;
  int KAD_DER2 = 0;
  QString UNV_ADI2;
  QDate TARIH;
  int ANA = 0, ALT = 0, ABD = 0;
};

QString ogrcet_statement(db::Database& db);
db::Binds ogrcet_binds(const QDate& from, const QDate& to);
std::vector<OgrcetRow> ogrcet_rows(db::Database& db, const frame::CodeLists* lists, const QDate& from,
                                   const QDate& to, ChangeTableFill* fill = nullptr);
sheet::Workbook ogrcet_workbook(const std::vector<OgrcetRow>& rows, const QDate& today);

void ayrcet(frame::ScreenContext& context);
void ogrcet(frame::ScreenContext& context);

}  // namespace lists
