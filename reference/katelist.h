#pragma once
// The cadres-by-unit screen `katelist` ("KADRO KODLARI"): the cadres of one
// unit, narrowed to a title and a degree, with the reserved ledger positions of
// each, their holders, a spreadsheet, and the add, change and delete of cadre
// rows through the twin of the cadre form. Also the transfer screen `kadroakt`.
#include <QDate>
#include <QStringList>
#include <map>

#include "frame/register_frame.h"
#include "frame/screen_registry.h"
#include "platform/sheet/workbook.h"
#include "reference/cadre_counts.h"
#include "reference/kadro.h"

namespace reference {

struct KatelistChoice {
  UnitSelection passed;  // given by the caller; when its main unit is not 0 every fill uses it
  UnitSelection unit;    // chosen in the unit drop list
  qint64 title = 0;      // 0: any
  qint64 degree = 0;     // 0: any
  qint64 campus = 1;
  bool with_holders = false;  // "Personel Bilgisinide Ekle"
};

struct KatelistFill {
  std::vector<CadreEntry> entries;
  // "pdef de kadro kimden açıldı.." for each reserved ledger position, in list order.
  QStringList reservation_notes;
};

// `load_katelist_cadres`: the chosen unit's own cadres of the campus (every
// cadre when no unit is chosen; nothing for a department without a sub-unit).
KatelistFill load_katelist_cadres(db::Database& db, KatelistChoice& choice, int* code = nullptr);

// `export_cadre_list`: the list in its present order; with holders, one row per
// holder with the cadre repeated, one row for a cadre without holders.
sheet::Workbook export_cadre_list(const std::vector<CadreEntry>& entries,
                                  const std::map<CadreKey, std::vector<CadreHolder>>* holders, const QDate& today);

frame::RegisterDecl katelist_decl(db::Database& db, KatelistChoice& choice, CadreListEntries& entries);

// Opened with a unit: its cadres are listed at once when the main unit is not 0.
void katelist(frame::ScreenContext& c, qint64 ana, qint64 alt, qint64 abd);
void kadroakt(frame::ScreenContext& c);

}  // namespace reference
