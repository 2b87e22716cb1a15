#pragma once
// The acquired-right additional indicator of active staff checked against the
// one their education and payment-basis degree give by the indicator table.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/login_state.h"
#include "platform/db/database.h"
#include "platform/sheet/workbook.h"

namespace frame {
class CodeLists;
}

namespace service {

struct IndicatorFilter {
  qint64 sic_num = 0;  // one person, whatever the other filters say
  int title_from = 0, title_to = 0;  // cadre title, inclusive
  int unit_from = 0, unit_to = 0;    // cadre main unit, inclusive
  int status = 1;                    // CAL_KOD
  bool recorded_only = true;         // leave out staff whose recorded indicator is 0
};

struct IndicatorEntry {
  qint64 SIC_NUM = 0;
  int KAD_UNV = 0;
  QString UNV_ADI;  // the duty title's name
  int ODE_DER = 0;
  QString AD_SOY;
  double KHA_GOS = 0;   // recorded
  QString DURUM;        // "X" when the derived one differs
  double KHA_GOS2 = 0;  // derived
  int STY1 = 0;         // colour of KHA_GOS2: the education row's indicator class
  QDate BIT_TAR;
  int EGI_KOD = 0;
  QString MANA;  // the education level's text
  int EKGS = 0;
  QString OKU_ADI, FAK_ADI, BOL_ADI;
};

// One query for the cadre rows with names, one for their education rows, one
// for the indicator table: the rules of Lookups::last_title_entitlement and
// Lookups::additional_indicator applied in memory (the entitlement in the order of
// entry, as the lookup reads it), the shown education in graduation order.
std::vector<IndicatorEntry> check_additional_indicators(db::Database& db, const frame::CodeLists* lists,
                                                        const IndicatorFilter& filter, const QDate& today,
                                                        int* code = nullptr);

// "PERSONEL EĞİTİM LİSTESİ": the education columns of the entries, in list order.
sheet::Workbook education_list_sheet(const std::vector<IndicatorEntry>& entries);

}  // namespace service

namespace frame {
struct ScreenContext;
}
namespace service {
void ekgoshes(frame::ScreenContext& context);
}  // namespace service
