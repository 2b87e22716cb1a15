#pragma once
// The monthly list (`aylik`): the active staff whose cadre-taking, title or
// cadre-degree date falls in a month of a year, then that month's leavers,
// in ranges of main units and titles (0 and 0 for all): the active staff in
// one bound statement, the leavers from the month's leaving events.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/sheet/list_export.h"
#include "reports/lists/leaving_events.h"

namespace lists {

struct AylikChoice {
  int month = 1, year = 2000;
  bool kadt = true, unvt = true, kdert = true;  // ?KADT, ?UNVT, ?KDERT
  int fak1 = 0, fak2 = 0, unv1 = 0, unv2 = 0;   // 0 and 0: all
};

struct AylikRow {
  qint64 SIC_NUM = 0;
  QString TC_NUM, ADSOY, BIRIM, UNVAN;
  int KAD_DER = 0;
  QDate KAD_DER_TAR, KAD_TAR, UNV_TAR, AYR_TAR;  // AYR_TAR empty for active staff
  int gor_ana = 0, kad_ana = 0;
};

// The ranges' refusal, "Birim aralığı yanlış seçildi...." or "Ünvan aralığı
// yanlış seçildi....", or empty when both are good.
QString aylik_range_problem(const AylikChoice& choice);

struct Aylik {
  std::vector<AylikRow> rows;
  std::vector<qint64> without_record;  // leavers without a leaver's record, left out
};
// The list of a good choice (aylik_range_problem empty).
Aylik aylik_rows(db::Database& db, const frame::CodeLists* lists, const AylikChoice& choice, int* code = nullptr);
// The active staff's statement; empty when no box is ticked.
QString aylik_statement(db::Database& db, const AylikChoice& choice);
db::Binds aylik_binds(const AylikChoice& choice);

sheet::ListExport aylik_sheet(const std::vector<AylikRow>& rows, const QDate& today);

void aylik(frame::ScreenContext& context);

}  // namespace lists
