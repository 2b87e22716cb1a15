#pragma once
// The staff of a range of duty titles and duty main units with their latest
// education, the start of their civil service, their service length and their
// insured-service credit (ogrhiz). A run reads the cadre rows with the identity
// rows joined, the education rows and the buy-backs of the same persons: three
// bound statements, whatever the number of staff.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/sheet/workbook.h"

namespace frame {
class CodeLists;
}

namespace headcount {

struct OgrhizChoice {
  int title_low = 101, title_high = 300;  // duty titles
  int unit_low = 1, unit_high = 32;       // duty main units
};

struct OgrhizRow {
  qint64 SIC_NUM = 0;
  QString UNV_ADI, AD_SOY, OGR_DUR;
  QDate TARIH;
  QString HIZ_SUR, SIG_SUR;
};

// "5 Gün 1 AY 11 Yıl".
QString service_length_text(int days, int months, int years);

// By registry number; every status and campus. `program_number` is the first
// key of the education level's code text; `today` ends the service.
std::vector<OgrhizRow> ogrhiz_rows(db::Database& db, const frame::CodeLists* lists, int program_number,
                                   const OgrhizChoice& choice, const QDate& today, int* code = nullptr);
sheet::Workbook ogrhiz_sheet(const std::vector<OgrhizRow>& rows, const QDate& today);

void ogrhiz(frame::ScreenContext& context);

}  // namespace headcount
